// VdFResMat_Geb.cpp
#include "results/VdFResMat_Geb.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdTolerance.h"
#include "results/VdFResGrafiek.h"
#include "results/VdResPairedTable.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows what a building's materials cost per part and in total, on two tabs built alike, FMIG and
// FMIB. A fill first sets the floor area and lays out the tables for the building's parts, then
// turns lifetime costs into costs per year and writes them per m² as euro text. The same yearly
// costs, not divided by area, are collected on the way for the chart and handed over by
// FillGraphs. The area, the part list and FMIGResults must be set before the rows are written,
// since the rows depend on them. The two CERTAVO labels exist once and move to the tab in view.
const QString kTab = QStringLiteral("\t");

// A field of a tab-delimited line between double quotes when it holds a blank, a tab or a quote.
QString DelimitedField(const QString &field)
{
    // Other fields, an empty one included, go out without quotes.
    if (!field.contains(QLatin1Char(' ')) && !field.contains(QLatin1Char('\t')) &&
        !field.contains(QLatin1Char('"')))
        return field;
    QString quoted = field;
    // A quote inside the field is doubled, so that it can't be taken for the closing one: a "b"
    // becomes "a ""b""".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

double CostOf(const TResultDataMatGeb &data, int index)
{
    // A reference with fewer parts than the design has nothing for the extra ones.
    return index < data.GetBouwDeelCostLength() ? data.GetBouwDeelCostList(index) : 0.0;
}

} // namespace

Tfrm_ResMat_Geb::Tfrm_ResMat_Geb(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResMat_Geb"));
    auto *tabel = new QWidget;
    auto *tabelLayout = new QVBoxLayout(tabel);
    tabelLayout->setContentsMargins(0, 0, 0, 0);
    auto *pnlTabel = new QWidget(tabel);
    pnlTabel->setObjectName(QStringLiteral("pnlTabel"));
    tabelLayout->addWidget(pnlTabel);
    auto *pnlLayout = new QVBoxLayout(pnlTabel);
    pnlLayout->setContentsMargins(0, 0, 0, 0);
    FpgMIGMIB = CreateMIGMIBPages(pnlTabel, QStringLiteral("pgMIGMIB"));
    pnlLayout->addWidget(FpgMIGMIB);
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResMatGeb"), tabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);

    // Creates the panels, grids and labels of both tabs; the set-up below works on these pointers.
    BuildTab(FMIG, true);
    BuildTab(FMIB, false);
    // Starts on the MIB panel, the tab that MIGMIBshow(false) brings into view at the end of the
    // constructor.
    FlblSchaduwkostenCERTAVO = new QLabel(
        QStringLiteral("Schaduwkosten gebouw per m\u00B2 BVO per jaar ten behoeve van CERTAVO-NL LUMO"),
        FMIB.Panel);
    FlblSchaduwkostenCERTAVO->setObjectName(QStringLiteral("lblSchaduwkostenCERTAVO"));
    QFont bold = FlblSchaduwkostenCERTAVO->font();
    bold.setBold(true);
    FlblSchaduwkostenCERTAVO->setFont(bold);
    FlblOpmerkCERTAVO = new QLabel(QStringLiteral("Bij utiliteitsgebouwen moet uitgegaan worden van een "
                                                  "levensduur van 50 jaar en bij woningen van 75 jaar."),
                                   FMIB.Panel);
    FlblOpmerkCERTAVO->setObjectName(QStringLiteral("lblOpmerkCERTAVO"));

    SetControls(this);
    for (TTab *tab : {&FMIG, &FMIB}) {
        SetupResultGrid(*this, tab->Name, 2, 1, 0, 0);
        tab->Name->setShowGrid(false);
        SetResultGridBold(tab->Name, true);
        SetupResultGrid(*this, tab->Headrs, 2, 3, 0, 3);
        SetupResultGrid(*this, tab->MatGeb, 2, 1, 1, 1);
        SetupResultGrid(*this, tab->Totals, 2, 1, 1, 0);
        PaintResultLabelsAndValues(tab->MatGeb, 1, false);
        PaintResultLabelsAndValues(tab->Totals, 0, true);
        // Labels in column 0 stand left, money in the columns after it right.
        const auto alignment = [](int, int col, Qt::Alignment &value) {
            value = (col >= 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        };
        tab->Headrs->OnGetAlignment = alignment;
        tab->MatGeb->OnGetAlignment = alignment;
        tab->Totals->OnGetAlignment = alignment;
        // The pointer refers to a member of this form, not to the loop variable, so it remains
        // valid for as long as the form exists.
        tab->Panel->OnResize = [this, tab] { ResizeTab(*tab); };
    }

    // The description lines keep the classic overview caption; the tab shows the newer one.
    ResultDescriptions() << QStringLiteral("Overzicht milieukosten materialengebruik");
    CreateGridLists();
    AddGridRoles(false, FMIB.Name, FMIB.Headrs, {FMIB.MatGeb, FMIB.Totals});
    AddGridRoles(true, FMIG.Name, FMIG.Headrs, {FMIG.MatGeb, FMIG.Totals});
    for (TTab *tab : {&FMIG, &FMIB}) {
        // Replaces the caption from BuildTab on both tabs. The label hidden next to it is still
        // placed by ResizeTab.
        tab->Overzicht->setText(QStringLiteral("Overzicht schaduwkosten materialen"));
        tab->Milieukosten->hide();
    }
    // MIGMIBshow below may already trigger this handler; FMIGResults is still false then and the
    // handler returns at once.
    connect(FpgMIGMIB, &QTabWidget::currentChanged, this, [this](int index) { pgMIGMIBChange(index); });
    // No parts are known yet, so the parts table gets its header row only.
    LayoutTables(false);
    MIGMIBshow(false);
}

Tfrm_ResMat_Geb::~Tfrm_ResMat_Geb()
{
    DestroyGridLists();
}

void Tfrm_ResMat_Geb::BuildTab(TTab &tab, bool mig)
{
    // The suffix keeps the object names of the twin tabs apart, such as rzStrGrdMatGebG and
    // rzStrGrdMatGebB.
    const QString suffix = mig ? QStringLiteral("G") : QStringLiteral("B");
    tab.Panel = AddMIGMIBPage(FpgMIGMIB, mig, mig ? QStringLiteral("tbshtMIG") : QStringLiteral("tbshtMIB"),
                              mig ? QStringLiteral("pnlTabelMIG") : QStringLiteral("pnlTabelMIB"));

    tab.Overzicht = new QLabel(QStringLiteral("Overzicht milieukosten materialengebruik"), tab.Panel);
    tab.Overzicht->setObjectName(QStringLiteral("lblOverzicht") + suffix);
    QFont underlined = tab.Overzicht->font();
    underlined.setUnderline(true);
    underlined.setBold(true);
    tab.Overzicht->setFont(underlined);
    tab.Milieukosten = CreateMilieukostenLabel(tab.Panel, mig ? QStringLiteral("lblMilieukostenG")
                                                              : QStringLiteral("lblMilieukosten"));
    const auto grid = [&](const QString &name) {
        auto *result = new TtolvernGrid(tab.Panel);
        result->setObjectName(QStringLiteral("rzStrGrd") + name + suffix);
        return result;
    };
    tab.Name = grid(QStringLiteral("Name"));
    tab.Headrs = grid(QStringLiteral("Headrs"));
    tab.MatGeb = grid(QStringLiteral("MatGeb"));
    tab.Totals = grid(QStringLiteral("Totals"));
    tab.Figure = new QLabel(tab.Panel);
    tab.Figure->setObjectName(QStringLiteral("pnlSchaduwkostenM2Certavo") + suffix);
    tab.Figure->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    tab.Figure->setAlignment(Qt::AlignCenter);
    tab.Figure->setMargin(4);
    QFont figureFont = tab.Figure->font();
    figureFont.setBold(true);
    figureFont.setPointSizeF(figureFont.pointSizeF() * 1.25);
    tab.Figure->setFont(figureFont);
}

// Must run before costs are written, as it sets the number of rows. The list is kept: FillSide
// takes its loop length from it and FillGraphs the chart labels.
void Tfrm_ResMat_Geb::MakeGrid(const QStringList &bouwDeelList, bool migResults)
{
    FBouwdeelDecrList = bouwDeelList;
    LayoutTables(migResults);
}

void Tfrm_ResMat_Geb::LayoutTables(bool mig)
{
    // Set first because LayoutTable reads it for the header text. Both tabs are laid out even when
    // one stays hidden, so neither keeps the rows of an earlier building.
    FMIGResults = mig;
    LayoutTable(FMIB, false);
    LayoutTable(FMIG, true);
    ResizeTab(FMIB);
    ResizeTab(FMIG);
}

void Tfrm_ResMat_Geb::LayoutTable(TTab &tab, bool mig)
{
    tab.Name->SetColCount(2);
    // The building name takes the whole width of the table below it.
    tab.Name->setColumnWidth(0, ConvertPixels(220 + 125));

    // One row more than there are parts, for the header: five parts give six rows.
    tab.MatGeb->SetRowCount(static_cast<int>(FBouwdeelDecrList.size()) + 1);
    tab.MatGeb->SetColCount(2);
    ClearResultGridRows(tab.MatGeb, 0);
    tab.Totals->SetRowCount(1);
    tab.Totals->SetColCount(2);

    // One label column and one value column: 2 / 2 + 1 = 2.
    tab.Headrs->SetColCount(tab.MatGeb->ColCount() / 2 + 1);
    tab.Headrs->SetRowCount(3);
    // The corner names the side only when there are two sides to tell apart.
    tab.Headrs->SetCells(0, 0,
                         FMIGResults ? (mig ? QStringLiteral("MIG") : QStringLiteral("MIB")) : QString());
    tab.Headrs->SetCells(1, 0, QStringLiteral("Schaduwkosten"));
    tab.Headrs->SetCells(1, 1, QStringLiteral("per jaar"));
    tab.Headrs->SetCells(1, 2, QStringLiteral("per m\u00B2 BVO"));
    for (TtolvernGrid *grid : {tab.Name, tab.Headrs, tab.MatGeb, tab.Totals})
        SetResultGridRowHeights(*this, grid);

    // Part labels.
    tab.MatGeb->SetCells(0, 0, QStringLiteral("Bouwdeel"));
    // Row 0 holds the header, so part i stands in row i + 1, the same shift SetBouwdeelKosten
    // uses.
    for (int i = 0; i < FBouwdeelDecrList.size(); ++i)
        tab.MatGeb->SetCells(0, i + 1, FBouwdeelDecrList[i]);
    tab.Totals->SetCells(0, 0, QStringLiteral("Totaal"));
    // Emptied so that the total of an earlier building does not stay in view.
    tab.Totals->SetCells(0, 1, QString());

    // Wider than the classic 170 and 85 pixels: long part names and money texts fit the desktop's font.
    const int labelWidth = ConvertPixels(220);
    const int valueWidth = ConvertPixels(125); // "Schaduwkosten" in full
    for (TtolvernGrid *grid : {tab.MatGeb, tab.Totals, tab.Headrs})
        grid->setColumnWidth(0, labelWidth);
    tab.MatGeb->setColumnWidth(1, valueWidth);
    tab.Headrs->setColumnWidth(1, valueWidth);
    tab.Totals->setColumnWidth(1, valueWidth);
    // The rest of the table width after column 0. At a scale of 1 that is 220 + 125 - 345 = 0; at
    // other scales it takes up the rounding difference of ConvertPixels.
    tab.Name->setColumnWidth(1, labelWidth + valueWidth - tab.Name->columnWidth(0));
    for (TtolvernGrid *grid : {tab.Name, tab.Headrs, tab.MatGeb, tab.Totals})
        ClearResultGridSelection(grid);
}

// Places everything on a tab from top to bottom, each item starting from the bottom of the one
// before. Column widths and row heights must be set by then, because the grid sizes are derived
// from them.
void Tfrm_ResMat_Geb::ResizeTab(TTab &tab)
{
    const int left = ConvertPixels(10);
    tab.Overzicht->adjustSize();
    tab.Overzicht->move(left, ConvertPixels(10));
    tab.Milieukosten->adjustSize();
    tab.Milieukosten->move(left, ConvertPixels(32));

    // The parts table sets the width for all four grids, so that their edges line up.
    const int width = ResultGridWidth(tab.MatGeb);
    int top = ConvertPixels(50);
    tab.Name->setGeometry(left, top, width, ResultGridHeight(tab.Name));
    // Moves back by one line width, so that grids on top of each other share a border instead of
    // showing a double one.
    top += tab.Name->height() - kResultGridLine;
    for (TtolvernGrid *grid : {tab.Headrs, tab.MatGeb, tab.Totals}) {
        grid->setGeometry(left, top, width, ResultGridHeight(grid));
        top += grid->height() - kResultGridLine;
    }
    int bottom = tab.Totals->geometry().bottom();
    // Only the tab that holds the labels places them; the other leaves a fixed gap above its
    // figure.
    if (FlblSchaduwkostenCERTAVO && FlblSchaduwkostenCERTAVO->parentWidget() == tab.Panel) {
        FlblSchaduwkostenCERTAVO->adjustSize();
        FlblSchaduwkostenCERTAVO->move(left, bottom + ConvertPixels(40));
        FlblOpmerkCERTAVO->adjustSize();
        FlblOpmerkCERTAVO->move(left, FlblSchaduwkostenCERTAVO->geometry().bottom() + ConvertPixels(15));
        bottom = FlblOpmerkCERTAVO->geometry().bottom();
    } else {
        bottom += ConvertPixels(40);
    }
    tab.Figure->adjustSize();
    tab.Figure->setGeometry(left, bottom + ConvertPixels(18),
                            std::max(tab.Figure->width(), ConvertPixels(140)), tab.Figure->height());
    // The width of the remark counts on both tabs, also on the one that does not hold it, so the
    // minimum width does not depend on where the labels are.
    const int right = std::max({width, FlblOpmerkCERTAVO ? FlblOpmerkCERTAVO->width() : 0});
    tab.Panel->setMinimumSize(right + 2 * left, tab.Figure->geometry().bottom() + left);
}

void Tfrm_ResMat_Geb::MoveLabelsTo(TTab &tab)
{
    if (FlblSchaduwkostenCERTAVO->parentWidget() != tab.Panel) {
        FlblSchaduwkostenCERTAVO->setParent(tab.Panel);
        FlblOpmerkCERTAVO->setParent(tab.Panel);
        // Qt hides a widget when it gets a new parent, so both must be shown again.
        FlblSchaduwkostenCERTAVO->show();
        FlblOpmerkCERTAVO->show();
    }
    // Both tabs change: the figure moves down on the tab that receives the labels and up on the
    // one that loses them.
    ResizeTab(FMIB);
    ResizeTab(FMIG);
}

// Takes yearly costs of the whole building. The table shows the design only, per m²: 2000 a year
// on 500 m² gives 4.00. The reference goes to the chart values and not to the table.
void Tfrm_ResMat_Geb::SetBouwdeelKosten(int rowIndex, double costOntw, double costRef, bool mig)
{
    // An area of zero gives 0 instead of a division by zero.
    const double value = SameWithin(FM2BVO, 0.0, 1e-10) ? 0.0 : costOntw / FM2BVO;
    Tab(mig).MatGeb->SetCells(1, rowIndex + 1, FloatToEuroText(value, 7, 2));
    // One side only goes to the chart, the one FMIGResults points at. Taking both would give five
    // parts ten values against five labels.
    if (FMIGResults == mig) {
        FMKOntwValues.append(costOntw);
        FMKRefValues.append(costRef);
    }
}

// The reference total is accepted to match the calls for the parts, but it is not shown.
void Tfrm_ResMat_Geb::SetMilieuTotaal(double milieuTotOntw, double, bool mig)
{
    const double value = SameWithin(FM2BVO, 0.0, 1e-10) ? 0.0 : milieuTotOntw / FM2BVO;
    Tab(mig).Totals->SetCells(1, 0, FloatToEuroText(value, 7, 2));
}

void Tfrm_ResMat_Geb::SetSchaduwKostenM2CERTAVO(bool mig, double sCostM2Ontw)
{
    // Already a cost per m², so it is not divided by the area. The text decides the size of the
    // figure's label, hence the new placing.
    Tab(mig).Figure->setText(FloatToEuroText(sCostM2Ontw, 12, 2));
    ResizeTab(Tab(mig));
}

void Tfrm_ResMat_Geb::SetGebDescr(const QString &value)
{
    FMIB.Name->SetCells(0, 0, value);
    FMIG.Name->SetCells(0, 0, value);
}

// Page 0 is MIG and page 1 is MIB. With a single side the tab bar and the texts go, so the page
// looks like a plain table.
void Tfrm_ResMat_Geb::MIGMIBshow(bool show)
{
    // Before page 0 may be hidden, so that at least one page is visible at any moment.
    FpgMIGMIB->setTabVisible(1, true);
    FpgMIGMIB->setTabVisible(0, show);
    if (show) {
        FpgMIGMIB->setTabText(1, QStringLiteral("MIB"));
        FpgMIGMIB->setTabText(0, QStringLiteral("MIG"));
        FpgMIGMIB->setCurrentIndex(0);
        FpgMIGMIB->tabBar()->show();
        // Called directly because Qt sends no change signal when the page was already the current
        // one.
        MoveLabelsTo(FMIG);
    } else {
        FpgMIGMIB->setTabText(0, QString());
        FpgMIGMIB->setTabText(1, QString());
        FpgMIGMIB->setCurrentIndex(1);
        FpgMIGMIB->tabBar()->hide();
        MoveLabelsTo(FMIB);
    }
}

void Tfrm_ResMat_Geb::pgMIGMIBChange(int index)
{
    // Without a pair of sides MIGMIBshow alone decides where the labels go.
    if (!FMIGResults)
        return;
    if (index == 1) {
        FMIB.Headrs->SetCells(0, 0, QStringLiteral("MIB"));
        MoveLabelsTo(FMIB);
    } else if (index == 0) {
        FMIG.Headrs->SetCells(0, 0, QStringLiteral("MIG"));
        MoveLabelsTo(FMIG);
    }
}

// Adds what stands below the tables to the exported lines: a blank line, the caption, the remark
// in brackets and one line of figures.
void Tfrm_ResMat_Geb::ExpExtraGridsToExcel(QStringList &strList)
{
    strList << QString();
    strList << FlblSchaduwkostenCERTAVO->text();
    strList << QLatin1Char('(') + FlblOpmerkCERTAVO->text() + QLatin1Char(')');
    if (FpgMIGMIB->isTabVisible(0)) {
        // Eight fields put the two names in columns 1 and 6 and their figures in columns 3 and 8.
        const QStringList fields = {
            QStringLiteral("MIG"), QString(), FMIG.Figure->text(), QString(), QString(),
            QStringLiteral("MIB"), QString(), FMIB.Figure->text()};
        QStringList quoted;
        for (const QString &field : fields)
            quoted << DelimitedField(field);
        strList << quoted.join(kTab);
    } else {
        // Two tabs put the single figure in the third column, where the MIG figure stands when
        // both sides are exported.
        strList << kTab + kTab + FMIB.Figure->text();
    }
}

void Tfrm_ResMat_Geb::FillSide(const TResultDataMatGeb &ontw, const TResultDataMatGeb &ref, bool mig)
{
    // The costs are those of the building's whole life; the table shows them per year, as its header says
    // and as the figure below it is.
    const auto perYear = [](const TResultDataMatGeb &data, double value) {
        // A lifetime of zero leaves the cost undivided. Otherwise 150000 over 75 years becomes
        // 2000 a year.
        return SameWithin(data.GetLevensduurGebouw(), 0.0, 1e-10) ? value
                                                                  : value / data.GetLevensduurGebouw();
    };
    // The rows follow the part list of the last MakeGrid, for the MIG side as well; CostOf fills
    // in 0 where a result has fewer parts.
    for (int i = 0; i < FBouwdeelDecrList.size(); ++i)
        SetBouwdeelKosten(i, perYear(ontw, CostOf(ontw, i)), perYear(ref, CostOf(ref, i)), mig);
    SetMilieuTotaal(perYear(ontw, ontw.GetMilieuKostTot()), perYear(ref, ref.GetMilieuKostTot()), mig);
    SetSchaduwKostenM2CERTAVO(mig, ontw.GetSchaduwKosterM2());
}

void Tfrm_ResMat_Geb::FillResults(const TResultDataMatGeb &ontw, const TResultDataMatGeb &ref,
                                  const TResultDataMatGeb *migOntw, const TResultDataMatGeb *migRef)
{
    // The second side needs both its design and its reference; one alone is ignored.
    const bool mig = migOntw && migRef;
    // The credit pop-up hides the chart tab of this shared form; a result node shows it again.
    FPageControl->setTabVisible(FPageControl->indexOf(FpnlGrafiek->parentWidget()), true);
    FMKOntwValues.clear(); // only this building's parts go to the chart
    FMKRefValues.clear();
    // Before FillSide, because each row and the total are divided by this area. The MIG side uses
    // the same area.
    SetM2BVO(ontw.GetBVO());
    SetMilieuIndex(ontw.GetMilieuIndex());
    MakeGrid(ontw.GetBouwDeelDescList(), mig);
    SetMilieuIndex(ontw.GetMilieuIndex());
    // Back to a single side first, so that the MIG tab of an earlier building does not remain when
    // this one has none.
    MIGMIBshow(false);
    SetMilieuIndexTxt(ontw.GetMilieuIndex() ? QStringLiteral("Milieu-index") : QStringLiteral("Eigen-index"));
    SetGebDescr(ontw.GetDescription());
    FillSide(ontw, ref, false);
    // The pair is filled and shown only with the environmental index on. The tab appears after its
    // figures are in.
    if (mig && ontw.GetMilieuIndex()) {
        FillSide(*migOntw, *migRef, true);
        MIGMIBshow(true);
    }
}

// Fills the form from a design alone, on the MIB side: each reference is passed as 0 and the chart
// page is hidden at the end. FillResults makes that page visible again, so the form can serve both
// uses in turn.
void Tfrm_ResMat_Geb::FillLUMOResults(const TResultDataMatGeb &ontw)
{
    FMKOntwValues.clear();
    FMKRefValues.clear();
    SetM2BVO(ontw.GetBVO());
    MakeGrid(ontw.GetBouwDeelDescList(), false);
    SetMilieuIndexTxt(QString());
    SetGebDescr(ontw.GetDescription());
    const double life = ontw.GetLevensduurGebouw();
    const auto perYear = [life](double value) { return SameWithin(life, 0.0, 1e-10) ? value : value / life; };
    for (int i = 0; i < FBouwdeelDecrList.size(); ++i)
        SetBouwdeelKosten(i, perYear(CostOf(ontw, i)), 0, false);
    SetMilieuTotaal(perYear(ontw.GetMilieuKostTot()), 0, false);
    SetSchaduwKostenM2CERTAVO(false, ontw.GetSchaduwKosterM2());
    MIGMIBshow(false);
    FPageControl->setTabVisible(FPageControl->indexOf(FpnlGrafiek->parentWidget()), false);
}

// Call it once after each FillResults, with both charts already added to the form. The effect
// chart is filled only if the chart form has its design and reference results; the part costs come
// from here.
void Tfrm_ResMat_Geb::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    chartForm.SetMatMKPerBouwdeel(FMKOntwValues, FMKRefValues, FBouwdeelDecrList);
    chartForm.SetMilieuEffectSerie(QStringLiteral("materialen"));
    // Emptied after the hand-over, so a second call without a new fill would pass labels without
    // values.
    FMKOntwValues.clear();
    FMKRefValues.clear();
}
