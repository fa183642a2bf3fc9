// VdFResEn_Geb.cpp
#include "results/VdFResEn_Geb.h"

#include "controls/C_Memo.h"
#include "controls/C_TOLVERNTable.h"
#include "energy/VdResDataEn.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Shows the yearly energy use, environmental costs and primary energy of one building, design
// (ontw) beside reference (ref), on tabbed pages. Two parallel sides, FMIG and FMIB, each own a
// posts table and a set of EPC grids. FillResults lays out the grids for the building type and
// then sends the posts through SetPost, which writes the posts table, the matching EPC row and the
// chart lists. Layout has to come first, because it clears old values and sets FGebType and
// FMIGResults, which the setters consult. FillGraphs hands over and empties the chart lists;
// ExpExtraGridsToExcel reads the filled EPC grids back as text.
QPointer<Tfrm_ResEn_Geb> frm_ResEn_Geb;

namespace {

const QString kTab = QStringLiteral("\t");
const QString kEpcCaption = QStringLiteral("EPC Resultaten");

// Pages of the outer page control.
constexpr int kPageTabel = 0;
constexpr int kPageEffecten = 1;
constexpr int kPageEpc = 2;
// The chart page sits at 4 because the constructor inserts the EPC page at 2 and the measures page
// at 3, in front of it. ResultFormLayout addresses pages by these numbers, so a change in the
// insert order must be repeated here.
constexpr int kPageGrafiek = 4;

// Rows of the posts table.
constexpr int kRowTotaal = 15;

QString Tabs(int count)
{
    return QString(count, QLatin1Char('\t'));
}

// Every cell of a grid row, each followed by a tab.
QString RowCells(const TtolvernGrid *grid, int row)
{
    // The last cell gets a tab too, so text appended to the result starts in the next free column.
    // The export counts on this when it places a second grid to the right.
    QString line;
    for (int col = 0; col < grid->ColCount(); ++col)
        line += grid->Cells(col, row) + kTab;
    return line;
}

} // namespace

// Builds the pages and both sides first and lays out empty grids last, since MakeLayoutGrids
// dereferences the tables, labels and EPC grids made by BuildSide and BuildEpcSide.
Tfrm_ResEn_Geb::Tfrm_ResEn_Geb(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResEn_Geb"));
    FrzTbshTabel = new QWidget;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResEnGeb"), FrzTbshTabel,
                                     &FpnlMilieuEffctParent, &FpnlGrafiek);
    auto *tabelLayout = new QVBoxLayout(FrzTbshTabel);
    tabelLayout->setContentsMargins(0, 0, 0, 0);
    FpgMIGMIB = CreateMIGMIBPages(FrzTbshTabel, QStringLiteral("pgMIGMIB"));
    tabelLayout->addWidget(FpgMIGMIB);

    FrzTbshQprim = new QWidget;
    FrzTbshQprim->setObjectName(QStringLiteral("rzTbshQprim"));
    auto *qprimLayout = new QVBoxLayout(FrzTbshQprim);
    qprimLayout->setContentsMargins(0, 0, 0, 0);
    FpgMIGMIBEpc = CreateMIGMIBPages(FrzTbshQprim, QStringLiteral("pgMIGMIBEpc"));
    qprimLayout->addWidget(FpgMIGMIBEpc);
    // Inserting at index 2 moves the pages behind it one place up. The pages at 0 and 1 keep their
    // numbers.
    FPageControl->insertTab(kPageEpc, FrzTbshQprim, QStringLiteral("EPC resultaten"));

    FrzTbshMaatreg = new QWidget;
    FrzTbshMaatreg->setObjectName(QStringLiteral("rzTbshMaatreg"));
    auto *maatregLayout = new QVBoxLayout(FrzTbshMaatreg);
    const auto label = [this](const char *name, const QString &text) {
        auto *result = new QLabel(text, FrzTbshMaatreg);
        result->setObjectName(QString::fromLatin1(name));
        result->setWordWrap(true);
        return result;
    };
    auto *maatregTitle = label("lblMaatregelen", QStringLiteral("Energiebesparende maatregelen"));
    QFont bold = maatregTitle->font();
    bold.setBold(true);
    maatregTitle->setFont(bold);
    maatregLayout->addWidget(maatregTitle);
    maatregLayout->addWidget(label(
        "lblMaatregOverwegen", QStringLiteral("Ter verbetering van de energieprestatie van het gebouw kunnen "
                                              "de volgende maatregelen overwogen worden:")));
    FlblOntwMaatreg = label("lblOntwMaatreg", QStringLiteral("Ontwerp gebouw"));
    maatregLayout->addWidget(FlblOntwMaatreg);
    FmmoMaatregOntw = new TtolvernCustomMemo(FrzTbshMaatreg);
    FmmoMaatregOntw->setObjectName(QStringLiteral("mmoMaatregOntw"));
    maatregLayout->addWidget(FmmoMaatregOntw);
    FlblRefMaatreg = label("lblRefMaatreg", QStringLiteral("Referentie gebouw"));
    maatregLayout->addWidget(FlblRefMaatreg);
    FmmoMaatregRef = new TtolvernCustomMemo(FrzTbshMaatreg);
    FmmoMaatregRef->setObjectName(QStringLiteral("mmoMaatregRef"));
    maatregLayout->addWidget(FmmoMaatregRef);
    // With the EPC page already at 2, this takes index 3 and pushes the chart page to 4, the value
    // of kPageGrafiek.
    FPageControl->insertTab(3, FrzTbshMaatreg, QStringLiteral("Maatregelen"));

    SetControls(this);
    FmmoMaatregOntw->SetReadOnly(true);
    FmmoMaatregRef->SetReadOnly(true);
    // The MIG side is added before the MIB side on both inner page controls, which gives MIG index
    // 0 and MIB index 1. pgMIGMIBChange depends on that order.
    BuildSide(FMIG, true);
    BuildSide(FMIB, false);
    BuildEpcSide(FMIG, true);
    BuildEpcSide(FMIB, false);

    ResultDescriptions() << FMIB.Overzicht->text();
    CreateGridLists();
    for (bool mig : {false, true})
        AddGridRoles(mig, rzStrGrdName(mig), rzStrGrdHeadrs(mig), {rzStrGrdEnGeb(mig), rzStrGrdTotals(mig)});
    // The measures page starts hidden. Qt keeps the index of a hidden tab, so the page constants
    // stay valid whether or not it is shown.
    FPageControl->setTabVisible(FPageControl->indexOf(FrzTbshMaatreg), false);
    // Connected only after the sides are built, so the tab changes caused by adding pages do not
    // reach the handler.
    connect(FpgMIGMIB, &QTabWidget::currentChanged, this, [this](int index) { pgMIGMIBChange(index); });
    // Type None still gives the grids a complete, empty layout, so the form can be shown before
    // FillResults has run.
    MakeLayoutGrids(TGebouwType::None, false);
    MIGMIBshow(false);
}

Tfrm_ResEn_Geb::~Tfrm_ResEn_Geb()
{
    // Counterpart of CreateGridLists in the constructor.
    DestroyGridLists();
}

// Creates the widgets of one side of the posts page. Positions are not set here but in ResizeSide,
// which runs on each panel resize and again after the layout or the remark changes.
void Tfrm_ResEn_Geb::BuildSide(TSide &side, bool mig)
{
    // The suffix keeps object names apart, as both sides create the same set of widgets:
    // lblOverzichtG next to lblOverzichtB, for instance.
    const QString suffix = mig ? QStringLiteral("G") : QStringLiteral("B");
    side.Panel =
        AddMIGMIBPage(FpgMIGMIB, mig, mig ? QStringLiteral("tbshtMIG") : QStringLiteral("tbshtMIB"),
                      QStringLiteral("pnlTabel") + (mig ? QStringLiteral("MIG") : QStringLiteral("MIB")));

    side.Overzicht = CreateOverviewLabel(side.Panel, QStringLiteral("lblOverzicht") + suffix,
                                         QStringLiteral("Overzicht milieukosten energiegebruik"));
    side.Opmerking =
        new QLabel(QStringLiteral("Hier wordt de energiemix wijziging melden getoond"), side.Panel);
    side.Opmerking->setObjectName(QStringLiteral("lblOpmerking") + suffix);
    QFont bold = side.Opmerking->font();
    bold.setBold(true);
    side.Opmerking->setFont(bold);
    side.Milieukosten = CreateMilieukostenLabel(side.Panel, QStringLiteral("lblMilieukosten") + suffix);
    side.Table = std::make_unique<TResPairedTable>(
        *this, side.Panel, TResPairedTable::TNames::Standard({QStringLiteral("rzStrGrdEnGeb")}, suffix));
    // The callback holds the side by reference, so BuildSide must be given a member such as FMIG
    // or FMIB, not a local or temporary.
    side.Panel->OnResize = [this, &side] { ResizeSide(side); };
}

// Creates the widgets of one side of the EPC page: a title, the calculation method and four grids
// that ResizeEpcSide stacks so that they read as one table.
void Tfrm_ResEn_Geb::BuildEpcSide(TSide &side, bool mig)
{
    const QString suffix = mig ? QStringLiteral("G") : QStringLiteral("B");
    side.EpcPanel = AddMIGMIBPage(FpgMIGMIBEpc, mig,
                                  mig ? QStringLiteral("tbshtMIG_EPC") : QStringLiteral("tbshtMIB_EPC"),
                                  QStringLiteral("pnlEpc") + suffix);

    side.EnergieBer = CreateOverviewLabel(side.EpcPanel, QStringLiteral("lblEnergieBer") + suffix, QString());
    side.RekenmethodeLabel = new QLabel(QStringLiteral("Rekenmethode"), side.EpcPanel);
    side.RekenmethodeLabel->setObjectName(QStringLiteral("lblRekenmethode") + suffix);
    side.Rekenmethode = CreateValuePanel(side.EpcPanel, QStringLiteral("pnlRekenmethode") + suffix);
    // Placeholder text that stays until SetRekenmethode writes the real method.
    side.Rekenmethode->setText(QStringLiteral("runtime vullen"));
    const auto grid = [&side](const QString &name) {
        auto *result = new TtolvernGrid(side.EpcPanel);
        result->setObjectName(name);
        return result;
    };
    // From top to bottom: the heading over both value columns, the design and reference captions,
    // the rows per post, and the EPC row. They are separate grids because each has its own
    // alignment or weight.
    side.EPHeader = grid(QStringLiteral("rzStrGrdEPHeader") + suffix);
    side.EPCOntRef = grid(QStringLiteral("rzStrGrdEPCOntRef") + suffix);
    side.EPC = grid(QStringLiteral("rzStrGrdEPC") + suffix);
    side.EPCEis = grid(QStringLiteral("rzStrGrdEPCEis") + suffix);
    SetupResultGrid(*this, side.EPHeader, 1, 1, 1, 1);
    SetupResultGrid(*this, side.EPCOntRef, 2, 1, 2, 1);
    SetupResultGrid(*this, side.EPC, 3, 1, 1, 0);
    SetupResultGrid(*this, side.EPCEis, 3, 1, 1, 0);
    SetResultGridBold(side.EPCEis, true);
    side.EPHeader->OnGetAlignment = [](int, int, Qt::Alignment &alignment) {
        alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    };
    side.EPCOntRef->OnGetAlignment = [](int, int, Qt::Alignment &alignment) {
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    // Column 0 holds the captions and is left-aligned; the design and reference numbers in columns
    // 1 and 2 are right-aligned.
    for (TtolvernGrid *values : {side.EPC, side.EPCEis})
        values->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
            alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        };
    side.EpcPanel->OnResize = [this, &side] { ResizeEpcSide(side); };
}

// Chart labels in the order in which FillResults adds values, not the order of the posts table.
// The pump or auxiliary post is set before FillPosts runs, so it comes first here and "Verwarming"
// second. The 14 labels match one SetPost call each; a new or moved post must change both places.
QStringList Tfrm_ResEn_Geb::GetEnGebrXasList() const
{
    return {IsDwelling() ? QStringLiteral("Hulpenergie verwarming") : QStringLiteral("Pompen"),
            QStringLiteral("Verwarming"),
            QStringLiteral("Ventilatoren"),
            QStringLiteral("Tapwater"),
            QStringLiteral("Koeling"),
            QStringLiteral("Bevochtiging"),
            QStringLiteral("Verlichting"),
            QStringLiteral("Apparatuur"),
            QStringLiteral("Opbrengst PV-cellen"),
            QStringLiteral("Opbrengst WKK"),
            QStringLiteral("Opbrengst Wind"),
            QStringLiteral("Correctiepost elektrisch"),
            QStringLiteral("Correctiepost gas"),
            QStringLiteral("Correctiepost warmte")};
}

// Resets both sides for a building type. Everything written to the tables before this call is
// lost, so FillResults calls it before any setter.
void Tfrm_ResEn_Geb::MakeLayoutGrids(TGebouwType gebType, bool migResults)
{
    FMIB.Table->ClearValues();
    FMIG.Table->ClearValues();
    // Both fields are set before the layout calls because LayoutPostsTable reads FMIGResults for
    // its corner caption. Later EpcRow uses FGebType to pick a row and SetPost uses FMIGResults to
    // pick the charted side.
    FGebType = gebType;
    FMIGResults = migResults;
    LayoutPostsTable(FMIB, false);
    LayoutPostsTable(FMIG, true);
    for (TSide *side : {&FMIB, &FMIG}) {
        side->Opmerking->clear();
        ResizeSide(*side);
    }
    // The posts tables are laid out for both sides, but the EPC grids of the MIG side only for
    // type UN with an index pair. The other types use the MIB grids alone.
    switch (gebType) {
    case TGebouwType::WN:
        LayoutEpcGrid(FMIB, TEpcLayout::WN);
        break;
    case TGebouwType::WO:
        LayoutEpcGrid(FMIB, TEpcLayout::WO);
        break;
    case TGebouwType::UN:
        LayoutEpcGrid(FMIB, TEpcLayout::Utility);
        if (migResults)
            LayoutEpcGrid(FMIG, TEpcLayout::Utility);
        break;
    case TGebouwType::UO:
    case TGebouwType::None:
        LayoutEpcGrid(FMIB, TEpcLayout::Utility);
        break;
    }
}

// Writes the fixed captions of one side's posts table. The row order here is the one the Set
// methods rely on through the first argument of SetPost.
void Tfrm_ResEn_Geb::LayoutPostsTable(TSide &side, bool mig)
{
    TResPairedTable &table = *side.Table;
    // One label column and eight value columns, which form four design and reference pairs: costs
    // in 1 and 2, electricity in 3 and 4, gas in 5 and 6, heat in 7 and 8.
    table.SetColumns(170, {85, 85, 70, 70, 70, 70, 70, 70});
    table.SetTableRows(0, 16, true);
    TtolvernGrid *posts = table.Table();
    posts->SetCells(0, 0, QStringLiteral("Energiegebruik per jaar"));
    table.SetPairCaptions(0);
    const QStringList labels = {QStringLiteral("Verwarming"),
                                IsDwelling() ? QStringLiteral("Hulpenergie verwarming")
                                             : QStringLiteral("Pompen"),
                                QStringLiteral("Ventilatoren"),
                                QStringLiteral("Tapwater"),
                                QStringLiteral("Koeling"),
                                QStringLiteral("Bevochtiging"),
                                QStringLiteral("Verlichting"),
                                QStringLiteral("Apparatuur"),
                                QStringLiteral("Opbrengst PV-cellen"),
                                QStringLiteral("Opbrengst WKK"),
                                QStringLiteral("Opbrengst Wind"),
                                QStringLiteral("Correctiepost elektrisch"),
                                QStringLiteral("Correctiepost gas"),
                                QStringLiteral("Correctiepost warmte"),
                                QStringLiteral("Totaal")};
    // Labels start one row down because row 0 is the caption: labels[0], "Verwarming", lands in
    // row 1, which is the row SetVerwarming writes.
    for (int i = 0; i < labels.size(); ++i)
        posts->SetCells(0, i + 1, labels[i]);

    TtolvernGrid *headrs = table.Headrs();
    ClearResultGridRows(headrs, 0);
    // The side is named only when there is a pair to tell apart; pgMIGMIBChange writes the same
    // texts again on a tab change.
    headrs->SetCells(0, 0, FMIGResults ? (mig ? QStringLiteral("MIG") : QStringLiteral("MIB")) : QString());
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Elektriciteitgebruik"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar [kWh]"));
    headrs->SetCells(3, 0, QStringLiteral("Gasgebruik"));
    headrs->SetCells(3, 1, QStringLiteral("per jaar [m\u00B3]"));
    headrs->SetCells(4, 0, QStringLiteral("Warmtegebruik"));
    headrs->SetCells(4, 1, QStringLiteral("per jaar GJ"));

    // Row 0 takes the cost totals from SetMilieuTotaal and row 1 the index, whose caption comes
    // later from SetMilieuIndexTxt.
    table.SetTotalsRows(2);
    ClearResultGridRows(table.Totals(), 0);
    table.Totals()->SetCells(0, 0, QStringLiteral("Totaal"));
    for (TtolvernGrid *grid : {table.Name(), headrs, posts, table.Totals()})
        ClearResultGridSelection(grid);
}

// Sizes and labels the EPC grid of one side. The label order fixes the row numbers passed to
// SetPost: "Qprim;bev" is row 6 for WN, row 5 for Utility, and has no row for WO.
void Tfrm_ResEn_Geb::LayoutEpcGrid(TSide &side, TEpcLayout layout)
{
    // The rows the node labels (the totals of the new buildings) keep what it wrote.
    QStringList labels;
    int rows = 0;
    switch (layout) {
    case TEpcLayout::WN:
        // Twelve rows but ten labels: rows 10 and 11 are for the total and the permitted value,
        // and FillResults writes their captions after this layout.
        rows = 12;
        labels = {QStringLiteral("Qprim;verw"), QStringLiteral("Qprim;hulp;verw"),
                  QStringLiteral("Qprim;vent"), QStringLiteral("Qprim;tap"),
                  QStringLiteral("Qprim;koel"), QStringLiteral("Qzom;comf"),
                  QStringLiteral("Qprim;bev"),  QStringLiteral("Qprim;vl"),
                  QStringLiteral("Qprim;pv"),   QStringLiteral("Qprim;wkk")};
        break;
    case TEpcLayout::WO:
        // The sixth entry has no post of its own. It overwrites the caption an earlier layout may
        // have left in row 5, where SetTotaalEnGebr puts the total for this type.
        rows = 6;
        labels = {QStringLiteral("Qprim;verw"), QStringLiteral("Qprim;hulp;verw"),
                  QStringLiteral("Qprim;tap"),  QStringLiteral("Qprim;vl"),
                  QStringLiteral("Qprim;pv"),   QString()};
        break;
    case TEpcLayout::Utility:
        // Nine labels for eleven rows; rows 9 and 10 take the total and the permitted value, which
        // FillResults captions for type UN.
        rows = 11;
        labels = {QStringLiteral("Qprim;verw"), QStringLiteral("Qprim;pomp"), QStringLiteral("Qprim;vent"),
                  QStringLiteral("Qprim;tap"),  QStringLiteral("Qprim;koel"), QStringLiteral("Qprim;bev"),
                  QStringLiteral("Qprim;vl"),   QStringLiteral("Qprim;pv"),   QStringLiteral("Qprim;wkk")};
        break;
    }
    side.EPC->SetRowCount(rows);
    // The value columns are emptied in each row, also in those without a label, so no numbers of a
    // previous building remain.
    for (int row = 0; row < rows; ++row) {
        if (row < labels.size())
            side.EPC->SetCells(0, row, labels[row]);
        side.EPC->SetCells(1, row, QString());
        side.EPC->SetCells(2, row, QString());
    }
    side.EPCEis->SetCells(1, 0, QString());
    side.EPCEis->SetCells(2, 0, QString());
    const int labelWidth = ConvertPixels(150);
    const int valueWidth = ConvertPixels(120);
    for (TtolvernGrid *grid : {side.EPC, side.EPCEis}) {
        grid->setColumnWidth(0, labelWidth);
        grid->setColumnWidth(1, valueWidth);
        grid->setColumnWidth(2, valueWidth);
        SetResultGridRowHeights(*this, grid);
        ClearResultGridSelection(grid);
    }
    side.EPCOntRef->setColumnWidth(0, valueWidth);
    side.EPCOntRef->setColumnWidth(1, valueWidth);
    side.EPCOntRef->SetCells(0, 0, QStringLiteral("Ontwerp"));
    side.EPCOntRef->SetCells(1, 0, QStringLiteral("Referentie"));
    // The heading spans both value columns, hence twice their width.
    side.EPHeader->setColumnWidth(0, 2 * valueWidth);
    side.EPHeader->SetCells(0, 0, QStringLiteral("Primair energiegebruik in MJ"));
    FMIB.EnergieBer->setText(QStringLiteral("Overzicht energieprestatieberekening:"));
    if (layout == TEpcLayout::Utility)
        FMIG.EnergieBer->setText(QStringLiteral("Overzicht energieprestatieberekening:"));
    // Grid heights depend on the row count just set (12, 6 or 11), so the grids below have to be
    // moved again.
    ResizeEpcSide(side);
}

// Stacks title, cost label, posts table and remark, each placed from the bottom of the one above.
// The order matters: adjustSize must precede the reading of a label's geometry, and Arrange
// returns the bottom edge from which the remark is placed.
void Tfrm_ResEn_Geb::ResizeSide(TSide &side)
{
    const int left = ConvertPixels(10);
    side.Overzicht->adjustSize();
    side.Overzicht->move(left, ConvertPixels(10));
    side.Milieukosten->adjustSize();
    side.Milieukosten->move(left, side.Overzicht->geometry().bottom() + ConvertPixels(8));
    const int bottom = side.Table->Arrange(left, side.Milieukosten->geometry().bottom() + ConvertPixels(16));
    side.Opmerking->adjustSize();
    side.Opmerking->move(left, bottom + ConvertPixels(10));
    // The minimum size is taken from the final positions, so it has to be set after all the moves.
    side.Panel->setMinimumSize(side.Milieukosten->width() + 2 * left,
                               side.Opmerking->geometry().bottom() + left);
}

// Stacks the EPC widgets from top to bottom, with y carried along as the next free position.
void Tfrm_ResEn_Geb::ResizeEpcSide(TSide &side)
{
    const int left = ConvertPixels(10);
    side.EnergieBer->adjustSize();
    side.EnergieBer->move(left, ConvertPixels(10));
    // Headings and the method panel start where column 1 of the EPC grid starts, so they line up
    // with the values and not with the captions.
    const int valueLeft = left + side.EPC->columnWidth(0);
    int y = side.EnergieBer->geometry().bottom() + ConvertPixels(12);
    y = PlaceLabelledPanel(*this, side.RekenmethodeLabel, side.Rekenmethode, left, valueLeft, 240, y);
    const int pairWidth = side.EPC->columnWidth(1) + side.EPC->columnWidth(2) + kResultGridLine;
    y += ConvertPixels(8);
    side.EPHeader->setGeometry(valueLeft, y, pairWidth, ResultGridHeight(side.EPHeader));
    // Each following grid is moved up by one grid line, so that touching borders coincide and the
    // four grids look like one table. The same step is repeated for the next two.
    y += side.EPHeader->height() - kResultGridLine;
    side.EPCOntRef->setGeometry(valueLeft, y, pairWidth, ResultGridHeight(side.EPCOntRef));
    y += side.EPCOntRef->height() - kResultGridLine;
    side.EPC->setGeometry(left, y, ResultGridWidth(side.EPC), ResultGridHeight(side.EPC));
    y += side.EPC->height() - kResultGridLine;
    side.EPCEis->setGeometry(left, y, ResultGridWidth(side.EPCEis), ResultGridHeight(side.EPCEis));
    side.EpcPanel->setMinimumSize(
        std::max(side.EPC->geometry().right(), side.Rekenmethode->geometry().right()) + left,
        side.EPCEis->geometry().bottom() + left);
}

// With false only the EPC page remains of these four, and the measures page shows just the design
// memo. With true the EPC page is made visible for any building type, which is why FillResults
// decides on that page after this call.
void Tfrm_ResEn_Geb::ResultFormLayout(bool value)
{
    // The EPC page is selected before the others are hidden, so the current page is not one that
    // disappears and Qt need not choose another.
    if (!value)
        FPageControl->setCurrentIndex(kPageEpc);
    FPageControl->setTabVisible(kPageTabel, value);
    FPageControl->setTabVisible(kPageEffecten, value);
    FPageControl->setTabVisible(kPageGrafiek, value);
    FPageControl->setTabVisible(kPageEpc, true);
    FlblOntwMaatreg->setVisible(value);
    FlblRefMaatreg->setVisible(value);
    FmmoMaatregRef->setVisible(value);
}

void Tfrm_ResEn_Geb::MIGMIBshow(bool show)
{
    ShowMIGMIBPages(FpgMIGMIB, show);
    ShowMIGMIBPages(FpgMIGMIBEpc, show);
}

// Restores the corner caption of the page that becomes visible: index 0 is MIG, index 1 is MIB.
// Without an index pair the corner stays as LayoutPostsTable left it.
void Tfrm_ResEn_Geb::pgMIGMIBChange(int index)
{
    if (!FMIGResults)
        return;
    if (index == 1)
        FMIB.Table->Headrs()->SetCells(0, 0, QStringLiteral("MIB"));
    else if (index == 0)
        FMIG.Table->Headrs()->SetCells(0, 0, QStringLiteral("MIG"));
}

void Tfrm_ResEn_Geb::SetGebDescr(const QString &value)
{
    FMIB.Table->Name()->SetCells(0, 0, value);
    FMIG.Table->Name()->SetCells(0, 0, value);
}

void Tfrm_ResEn_Geb::SetRekenmethode(const QString &value)
{
    FMIB.Rekenmethode->setText(value);
    FMIG.Rekenmethode->setText(value);
}

// Changing the text changes the label's height, and with it the minimum size of the panel. This
// method only fits the label itself; FillResults calls ResizeSide afterwards for the rest.
void Tfrm_ResEn_Geb::SetOpmerking(const QString &value)
{
    for (TSide *side : {&FMIB, &FMIG}) {
        side->Opmerking->setText(value);
        side->Opmerking->adjustSize();
    }
}

// Goes into row 1 of the totals, which LayoutPostsTable clears, so it must follow MakeLayoutGrids.
void Tfrm_ResEn_Geb::SetMilieuIndexTxt(const QString &value)
{
    FMIB.Table->Totals()->SetCells(0, 1, value);
    FMIG.Table->Totals()->SetCells(0, 1, value);
}

// Picks the EPC row for the current building type from three candidates. The result is -1 when the
// post has no row there or no type is set; SetEpcValues skips such a row. Example: SetTapwater
// passes 3, 2, 3, so type WO gives row 2.
int Tfrm_ResEn_Geb::EpcRow(int rowWN, int rowWO, int rowU) const
{
    switch (FGebType) {
    case TGebouwType::WN:
        return rowWN;
    case TGebouwType::WO:
        return rowWO;
    case TGebouwType::UN:
    case TGebouwType::UO:
        return rowU;
    case TGebouwType::None:
        break;
    }
    return -1;
}

void Tfrm_ResEn_Geb::SetEpcValues(bool mig, int row, double ontw, double ref)
{
    TtolvernGrid *epc = Side(mig).EPC;
    // This check lets callers pass -1 for posts without an EPC row, and also drops rows beyond the
    // current layout.
    if (row < 0 || row >= epc->RowCount())
        return;
    epc->SetCells(1, row, ResultNumberText(ontw, 7, 0));
    epc->SetCells(2, row, ResultNumberText(ref, 7, 0));
}

// Adds one point per carrier to the six lists. Points carry no label: their position alone links
// them to GetEnGebrXasList, so each charted post must be added exactly once and in that order.
void Tfrm_ResEn_Geb::AddChartValues(const TEnGebrArray &ontw, const TEnGebrArray &ref)
{
    FElOntwValues << ResultChartValue(ontw[1]);
    FElRefValues << ResultChartValue(ref[1]);
    FGasOntwValues << ResultChartValue(ontw[2]);
    FGasRefValues << ResultChartValue(ref[2]);
    FWarOntwValues << ResultChartValue(ontw[3]);
    FWarRefValues << ResultChartValue(ref[3]);
}

// Writes one post to all its places. In the arrays, element 0 is the figure for the EPC grid, 1 to
// 3 are electricity, gas and heat, and 4 is the cost. The first argument is the row in the posts
// table; the next three are the EPC rows for WN, WO and utility buildings, with -1 for none.
void Tfrm_ResEn_Geb::SetPost(int row, int epcRowWN, int epcRowWO, int epcRowU, const TEnGebrArray &ontw,
                             const TEnGebrArray &ref, bool mig)
{
    TtolvernGrid *posts = Side(mig).Table->Table();
    posts->SetCells(1, row, ResultEuroText(ontw[4], 7, 0));
    posts->SetCells(2, row, ResultEuroText(ref[4], 7, 0));
    // Maps a carrier to its pair of columns: electricity (1) goes to 3 and 4, gas (2) to 5 and 6,
    // heat (3) to 7 and 8.
    for (int carrier = 1; carrier <= 3; ++carrier) {
        posts->SetCells(2 * carrier + 1, row, ResultNumberText(ontw[carrier], 7, 0));
        posts->SetCells(2 * carrier + 2, row, ResultNumberText(ref[carrier], 7, 0));
    }
    SetEpcValues(mig, EpcRow(epcRowWN, epcRowWO, epcRowU), ontw[0], ref[0]);
    // The charts show the side the tables lead with: the index pair when there is one.
    if (mig == FMIGResults)
        AddChartValues(ontw, ref);
}

void Tfrm_ResEn_Geb::SetVerwarming(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(1, 0, 0, 0, enGebrOntw, enGebrRef, mig);
}

// Shares its table row, EPC row and chart position with SetPompen. FillResults calls this one for
// dwellings and SetPompen for other buildings; calling both for one building would overwrite the
// row and shift all later chart points.
void Tfrm_ResEn_Geb::SetHulpVerw(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(2, 1, 1, 1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetPompen(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(2, 1, 1, 1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetVentilatoren(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(3, 2, -1, 2, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetTapwater(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(4, 3, 2, 3, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetKoeling(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(5, 4, -1, 4, enGebrOntw, enGebrRef, mig);
}

// The WN row is one higher than the utility row because the WN grid has the summer comfort row at
// 5. That shift also holds for lighting, PV and WKK.
void Tfrm_ResEn_Geb::SetBevochtiging(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(6, 6, -1, 5, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetVerlichting(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(7, 7, 3, 6, enGebrOntw, enGebrRef, mig);
}

// Appliances have no row in any EPC layout, so only the posts table and the charts receive them.
// The same goes for wind and the three correction posts.
void Tfrm_ResEn_Geb::SetApparatuur(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(8, -1, -1, -1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetOpbrPVCellen(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(9, 8, 4, 7, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetOpbrWkk(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(10, 9, -1, 8, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetOpbrWind(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(11, -1, -1, -1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetCorrEl(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(12, -1, -1, -1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetCorrGas(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(13, -1, -1, -1, enGebrOntw, enGebrRef, mig);
}

void Tfrm_ResEn_Geb::SetCorrWar(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    SetPost(14, -1, -1, -1, enGebrOntw, enGebrRef, mig);
}

// Does not use SetPost, because a total must not become a chart point. The cost columns of this
// row are left alone too; SetMilieuTotaal writes the total costs to the separate totals grid.
void Tfrm_ResEn_Geb::SetTotaalEnGebr(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig)
{
    TtolvernGrid *posts = Side(mig).Table->Table();
    for (int carrier = 1; carrier <= 3; ++carrier) {
        posts->SetCells(2 * carrier + 1, kRowTotaal, ResultNumberText(enGebrOntw[carrier], 7, 0));
        posts->SetCells(2 * carrier + 2, kRowTotaal, ResultNumberText(enGebrRef[carrier], 7, 0));
    }
    // The total follows the last labelled post: row 10 for WN, 5 for WO, 9 for utility buildings.
    SetEpcValues(mig, EpcRow(10, 5, 9), enGebrOntw[0], enGebrRef[0]);
}

// Only the WN layout has this row. FillResults calls the method for WO as well, where row 5 holds
// the total and would be overwritten without the check.
void Tfrm_ResEn_Geb::SetZomerComfor(double ontw, double ref, bool mig)
{
    if (FGebType == TGebouwType::WN)
        SetEpcValues(mig, 5, ontw, ref);
}

void Tfrm_ResEn_Geb::SetQpresToel(double qpresToelOntw, double qpresToelRef, bool mig)
{
    // The grid of existing dwellings has no such row.
    if (FGebType != TGebouwType::WO)
        SetEpcValues(mig, FGebType == TGebouwType::WN ? 11 : 10, qpresToelOntw, qpresToelRef);
}

void Tfrm_ResEn_Geb::SetEPC(double epcOntw, double epcRef, bool mig)
{
    TtolvernGrid *eis = Side(mig).EPCEis;
    eis->SetCells(1, 0, ResultNumberText(epcOntw, 7, 2));
    eis->SetCells(2, 0, ResultNumberText(epcRef, 7, 2));
}

void Tfrm_ResEn_Geb::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, bool mig)
{
    TtolvernGrid *totals = Side(mig).Table->Totals();
    totals->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 0));
    totals->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 0));
    SetResultIndexCells(totals, 1, milieuTotOntw, milieuTotRef);
}

// Fills the design memo only; the second list is ignored, and the reference memo and its caption
// are left blank. A null or empty design list gives a single line saying there are no measures.
void Tfrm_ResEn_Geb::SetMaatregelen(const QStringList *maatregListOntw, const QStringList *)
{
    FmmoMaatregOntw->clear();
    FmmoMaatregRef->clear();
    QStringList lines;
    if (maatregListOntw && !maatregListOntw->isEmpty()) {
        for (const QString &item : *maatregListOntw)
            lines << item << QString();
    } else {
        lines << QStringLiteral("* er zijn geen maatregelen");
    }
    FmmoMaatregOntw->SetLines(lines);
    FlblRefMaatreg->clear();
}

// Appends the EPC page as tab-separated lines. The block has the same length for each building
// type: 2 blank lines and then 18 more, so whatever is appended after it starts at a fixed row.
void Tfrm_ResEn_Geb::ExpExtraGridsToExcel(QStringList &strList)
{
    strList << QString() << QString();
    const QString method = QStringLiteral("Rekenmethode") + kTab + FMIB.Rekenmethode->text();
    if (FGebType != TGebouwType::WN && FGebType != TGebouwType::UN) {
        strList << method;
        // The method line and 17 blanks make 18 lines, as many as the full block: 3 opening lines,
        // 2 heading lines, 12 grid rows and the EPC row for WN.
        for (int i = 0; i < 17; ++i)
            strList << QString();
        return;
    }
    // With an index pair the MIG grids come first and the MIB grids are added to their right;
    // otherwise this is the MIB side itself.
    const TSide &g = Side(FMIGResults);
    strList << FMIB.EnergieBer->text() << method << QString();
    const QString header = g.EPHeader->Cells(0, 0);
    const QString ontwRef = kTab + g.EPCOntRef->Cells(0, 0) + kTab + g.EPCOntRef->Cells(1, 0);
    if (FMIGResults) {
        // "MIG" stands in column 0 and its heading in column 1; six tabs further "MIB" stands in
        // column 7 and its heading in column 8. The tab counts in the lines below keep the same
        // columns.
        strList << QStringLiteral("MIG") + kTab + header + Tabs(6) + QStringLiteral("MIB") + kTab + header;
        // The first pair fills columns 1 and 2, so six tabs lead to columns 8 and 9, above the MIB
        // values.
        strList << ontwRef + Tabs(6) + g.EPCOntRef->Cells(0, 0) + kTab + g.EPCOntRef->Cells(1, 0);
    } else {
        strList << kTab + header;
        strList << ontwRef;
    }
    for (int row = 0; row < g.EPC->RowCount(); ++row) {
        // Three cells with their tabs end at column 3, and four more tabs bring the MIB caption to
        // column 7. The row index suits both grids, because with a pair both have the 11-row
        // utility layout.
        QString line = RowCells(g.EPC, row);
        if (FMIGResults)
            line += Tabs(4) + RowCells(FMIB.EPC, row);
        strList << line;
    }
    // Type UN has 11 EPC rows against 12 for WN; this blank line makes up the difference and keeps
    // the EPC row at the same place.
    if (FGebType == TGebouwType::UN)
        strList << QString();
    // Joined by hand without a closing tab, so the text ends in column 2 and five tabs, not four,
    // are needed to reach column 7.
    QString eis = g.EPCEis->Cells(0, 0) + kTab + g.EPCEis->Cells(1, 0) + kTab + g.EPCEis->Cells(2, 0);
    if (FMIGResults)
        eis += Tabs(5) + RowCells(FMIB.EPCEis, 0);
    strList << StripDashDecimals(eis);
}

// Copies the posts common to all building types into one side. The call order is the chart order
// and must match GetEnGebrXasList after its first label; the pump or auxiliary post differs per
// type and must be set by the caller beforehand.
void Tfrm_ResEn_Geb::FillPosts(const TResultDataEnGeb &ontw, const TResultDataEnGeb &ref, bool mig)
{
    SetVerwarming(ontw.GetQprimVerw(), ref.GetQprimVerw(), mig);
    SetVentilatoren(ontw.GetQprimVent(), ref.GetQprimVent(), mig);
    SetTapwater(ontw.GetQprimTap(), ref.GetQprimTap(), mig);
    SetKoeling(ontw.GetQprimKoel(), ref.GetQprimKoel(), mig);
    SetBevochtiging(ontw.GetQprimBev(), ref.GetQprimBev(), mig);
    SetVerlichting(ontw.GetQprimVl(), ref.GetQprimVl(), mig);
    SetApparatuur(ontw.GetEnGebrApp(), ref.GetEnGebrApp(), mig);
    SetOpbrPVCellen(ontw.GetQprimPv(), ref.GetQprimPv(), mig);
    SetOpbrWkk(ontw.GetQprimCompWk(), ref.GetQprimCompWk(), mig);
    SetOpbrWind(ontw.GetEnGebrWind(), ref.GetEnGebrWind(), mig);
    SetCorrEl(ontw.GetEnGebrCorrEl(), ref.GetEnGebrCorrEl(), mig);
    SetCorrGas(ontw.GetEnGebrCorrGas(), ref.GetEnGebrCorrGas(), mig);
    SetCorrWar(ontw.GetEnGebrCorrWar(), ref.GetEnGebrCorrWar(), mig);
    SetTotaalEnGebr(ontw.GetQpresTot(), ref.GetQpresTot(), mig);
    SetQpresToel(ontw.GetQpresToel(), ref.GetQpresToel(), mig);
    SetEPC(ontw.GetEPGetal(), ref.GetEPGetal(), mig);
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot(), mig);
}

// Entry point for showing one building. The two mig arguments may be null; they count only when
// both are given and the type is UN.
void Tfrm_ResEn_Geb::FillResults(TGebouwType gebType, const TResultDataEnGeb &ontw,
                                 const TResultDataEnGeb &ref, const TResultDataEnGeb *migOntw,
                                 const TResultDataEnGeb *migRef)
{
    for (QList<double> *values :
         {&FElOntwValues, &FElRefValues, &FGasOntwValues, &FGasRefValues, &FWarOntwValues, &FWarRefValues})
        values->clear(); // only this building's posts go to the charts
    // Only a new utility building keeps an index pair.
    const bool mig = migOntw && migRef && gebType == TGebouwType::UN;
    // Here mig controls the layout, while showMig also needs the environmental index and decides
    // whether the MIG side is filled and its tabs are shown.
    const bool showMig = mig && ontw.GetMilieuIndex();
    const bool dwelling = gebType == TGebouwType::WN || gebType == TGebouwType::WO;
    const bool newBuilding = gebType == TGebouwType::WN || gebType == TGebouwType::UN;
    const int epcPage = FPageControl->indexOf(FrzTbshQprim);

    if (dwelling) {
        ResultFormLayout(true);
        // Must precede the captions below: rows 10 and 11 exist only once the WN layout has set
        // twelve rows, and the layout also clears the values.
        MakeLayoutGrids(gebType, false);
        if (gebType == TGebouwType::WN) {
            FMIB.EPCEis->SetCells(0, 0, QStringLiteral("EPC"));
            FMIB.EPC->SetCells(0, 10, QStringLiteral("Qpres;tot"));
            FMIB.EPC->SetCells(0, 11, QStringLiteral("Qpres;toel"));
        }
        // Set before FillPosts so that its chart point comes first, as the label list expects.
        // SetPompen has the same place for the other buildings.
        SetHulpVerw(ontw.GetQprimHulpVerw(), ref.GetQprimHulpVerw(), false);
        SetZomerComfor(ontw.GetQzomComf(), ref.GetQzomComf(), false);
    } else {
        MakeLayoutGrids(gebType, mig);
        if (gebType == TGebouwType::UN) {
            for (TSide *side : {&FMIB, &FMIG}) {
                side->EPCEis->SetCells(0, 0, QStringLiteral("EPC"));
                side->EPC->SetCells(0, 9, QStringLiteral("Qpres;tot"));
                side->EPC->SetCells(0, 10, QStringLiteral("Qpres;toel"));
            }
        }
        if (showMig) {
            SetPompen(migOntw->GetQprimPomp(), migRef->GetQprimPomp(), true);
            FillPosts(*migOntw, *migRef, true);
        }
        SetMilieuIndex(ontw.GetMilieuIndex());
        ResultFormLayout(true);
        SetPompen(ontw.GetQprimPomp(), ref.GetQprimPomp(), false);
    }

    SetMilieuIndex(ontw.GetMilieuIndex());
    SetGebDescr(ontw.GetDescription());
    // The reference's calculation method serves as a fallback when the design does not name one.
    SetRekenmethode(ontw.GetRekenmethode().isEmpty() ? ref.GetRekenmethode() : ontw.GetRekenmethode());
    MIGMIBshow(false);
    FillPosts(ontw, ref, false);
    SetMaatregVisible();
    SetOpmerking(ontw.GetIsEnergieMixDefault() ? QString() : kEnergieMixAangepast);
    SetMilieuIndexTxt(ontw.GetMilieuIndex() ? QStringLiteral("Milieu-index") : QStringLiteral("Eigen-index"));
    // The pair of tabs is shown only after both sides have been filled; before that
    // MIGMIBshow(false) undoes the state of a previous building.
    if (showMig)
        MIGMIBshow(true);

    // Follows ResultFormLayout(true), which shows the EPC page for each type; existing buildings
    // have it hidden again here.
    FPageControl->setTabVisible(epcPage, newBuilding);
    if (newBuilding)
        FPageControl->setTabText(epcPage, kEpcCaption);
    // The remark and other texts were set after the layout, so positions and minimum sizes are
    // worked out once more.
    for (TSide *side : {&FMIB, &FMIG})
        ResizeSide(*side);
}

// Passes on the points collected by the last FillResults. The lists are emptied afterwards, so a
// second call without a new FillResults would pass empty series.
void Tfrm_ResEn_Geb::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    QStringList labels = GetEnGebrXasList();
    chartForm.SetEnEl(FElOntwValues, FElRefValues, labels);
    // The labels are built anew for each call, so a change made to the list by one call cannot
    // reach the next.
    labels = GetEnGebrXasList();
    chartForm.SetEnGas(FGasOntwValues, FGasRefValues, labels);
    labels = GetEnGebrXasList();
    chartForm.SetEnWar(FWarOntwValues, FWarRefValues, labels);
    chartForm.SetMilieuEffectSerie(QStringLiteral("energie"));
    for (QList<double> *values :
         {&FElOntwValues, &FElRefValues, &FGasOntwValues, &FGasRefValues, &FWarOntwValues, &FWarRefValues})
        values->clear();
}
