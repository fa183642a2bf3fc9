// VdFResWat_Geb.cpp
#include "results/VdFResWat_Geb.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNumbers.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// Shows one building's drinking-water use, costs and index on two parallel sides, FMIG and FMIB,
// each with its own labels and table. The MIB side carries the ordinary results; the MIG side is
// filled only when an index pair is passed and the design reports an environmental index. The
// building kind has to be set before FillResults, because it decides between household and
// employee wording and whether the WPC row is hidden. FillResults first clears and lays out both
// tables, then writes the figures, and last composes the description lines from the label texts.
QPointer<Tfrm_ResWat_Geb> frm_ResWat_Geb;

namespace {

const QString kTab = QStringLiteral("\t");
const QString kPersonenPerHuishouden = QStringLiteral("Aantal personen per huishouden");
const QString kMedewerkers = QStringLiteral("Aantal medewerkers (fte) + leerlingen");

// Turns a count into text; NaN and the infinities become "-" instead of a number.
QString CountText(double value)
{
    return std::isfinite(value) ? FloatToStr(value) : QStringLiteral("-");
}

} // namespace

// Both sides are built before anything touches their tables, and the MIG page goes first:
// pgcMIGMIBChange counts on MIG at index 0 and MIB at index 1. The grid roles are added after
// CreateGridLists, and the form starts with the MIG/MIB pages switched off.
Tfrm_ResWat_Geb::Tfrm_ResWat_Geb(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResWat_Geb"));
    auto *tabel = new QWidget;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResWatGeb"), tabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    auto *tabelLayout = new QVBoxLayout(tabel);
    tabelLayout->setContentsMargins(0, 0, 0, 0);
    FpgcMIGMIB = CreateMIGMIBPages(tabel, QStringLiteral("pgcMIGMIB"));
    tabelLayout->addWidget(FpgcMIGMIB);
    SetControls(this);
    BuildSide(FMIG, true);
    BuildSide(FMIB, false);

    ResultDescriptions() << FMIB.Overzicht->text();
    LayoutWaterTables(false);
    CreateGridLists();
    for (bool mig : {false, true})
        AddGridRoles(mig, rzStrGrdName(mig), rzStrGrdHeadrs(mig), {rzStrGrdWatGeb(mig), rzStrGrdTotals(mig)});
    connect(FpgcMIGMIB, &QTabWidget::currentChanged, this, [this](int index) { pgcMIGMIBChange(index); });
    MIGMIBshow(false);
}

// The lists made by CreateGridLists go first, while the side tables still exist: members are
// destroyed only after this body has run.
Tfrm_ResWat_Geb::~Tfrm_ResWat_Geb()
{
    DestroyGridLists();
}

// Creates the controls of one side. The suffix "G" or "B" keeps the object names of the two sides
// apart, for example rzPnlPersCntG and rzPnlPersCntB.
void Tfrm_ResWat_Geb::BuildSide(TSide &side, bool mig)
{
    const QString suffix = mig ? QStringLiteral("G") : QStringLiteral("B");
    side.Panel =
        AddMIGMIBPage(FpgcMIGMIB, mig, mig ? QStringLiteral("tbshtMIG") : QStringLiteral("tbshtMIB"),
                      QStringLiteral("pnlTabel") + (mig ? QStringLiteral("MIG") : QStringLiteral("MIB")));

    side.Overzicht = CreateOverviewLabel(side.Panel, QStringLiteral("lblOverzicht") + suffix,
                                         QStringLiteral("Overzicht milieukosten watergebruik"));
    side.AantalHH = new QLabel(QStringLiteral("Aantal huishoudens "), side.Panel);
    side.AantalHH->setObjectName(QStringLiteral("lblAantalHH_") + suffix);
    side.HHCnt = CreateValuePanel(side.Panel, QStringLiteral("rzPnlHHCnt") + suffix);
    side.AantalPers = new QLabel(kPersonenPerHuishouden, side.Panel);
    side.AantalPers->setObjectName(QStringLiteral("lblAantalPers") + suffix);
    side.PersCnt = CreateValuePanel(side.Panel, QStringLiteral("rzPnlPersCnt") + suffix);
    side.Milieukosten = CreateMilieukostenLabel(side.Panel, QStringLiteral("lblMilieukosten") + suffix);
    side.Table = std::make_unique<TResPairedTable>(
        *this, side.Panel, TResPairedTable::TNames::Standard({QStringLiteral("rzStrGrdWatGeb")}, suffix));
    // The lambda keeps a reference to the side itself, which is valid because the sides passed in
    // are members of this form. A copy would not do, as TSide owns its table through a unique_ptr.
    side.Panel->OnResize = [this, &side] { ResizeSide(side); };
}

void Tfrm_ResWat_Geb::LayoutWaterTables(bool migResults)
{
    // Set before LayoutSide, which reads it to decide on the corner captions.
    FMIGResults = migResults;
    LayoutSide(FMIB, false);
    LayoutSide(FMIG, true);
    ResizeSide(FMIB);
    ResizeSide(FMIG);
}

// The six value columns are three design/reference pairs: costs in 1 and 2, yearly use in 3 and 4,
// use per person per day in 5 and 6. Header cell n covers columns 2n - 1 and 2n. The setters write
// to these fixed positions, so a change of column order here has to be made there too.
void Tfrm_ResWat_Geb::LayoutSide(TSide &side, bool mig)
{
    TResPairedTable &table = *side.Table;
    table.SetColumns(170, {85, 85, 80, 80, 80, 80});
    // Two rows: row 0 takes the pair captions, row 1 the figures.
    table.SetTableRows(0, 2, true);
    TtolvernGrid *water = table.Table();
    water->SetCells(0, 0, QString());
    table.SetPairCaptions(0);
    water->SetCells(0, 1, QStringLiteral("Drinkwatergebruik"));

    TtolvernGrid *headrs = table.Headrs();
    headrs->SetCells(0, 0, FMIGResults ? (mig ? QStringLiteral("MIG") : QStringLiteral("MIB")) : QString());
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Drinkwatergebruik"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar [m\u00B3]"));
    headrs->SetCells(3, 0, QStringLiteral("Drinkwatergebruik per"));
    headrs->SetCells(3, 1, QStringLiteral("persoon per dag [liter]"));

    // Row 0 is for the index, row 1 for the WPC; SetMilieuTotaal, SetWPC and HideWPC rely on these
    // numbers.
    table.SetTotalsRows(2);
    table.Totals()->SetCells(0, 0, QString());
    table.Totals()->SetCells(0, 1, QStringLiteral("WPC"));
    for (TtolvernGrid *grid : {table.Name(), headrs, water, table.Totals()})
        ClearResultGridSelection(grid);
}

void Tfrm_ResWat_Geb::ResizeSide(TSide &side)
{
    const int left = ConvertPixels(10);
    side.Overzicht->adjustSize();
    side.Overzicht->move(left, ConvertPixels(10));
    const int valueLeft = left + ConvertPixels(250);
    int y = ConvertPixels(34);
    // isHidden tests whether the label itself was hidden. isVisible would also be false while the
    // page or form isn't on screen, and the row would then lose its place. When the household row
    // is skipped, y stays at its starting value and the persons row moves up.
    if (!side.AantalHH->isHidden())
        y = PlaceLabelledPanel(*this, side.AantalHH, side.HHCnt, left, valueLeft, 80, y);
    y = PlaceLabelledPanel(*this, side.AantalPers, side.PersCnt, left, valueLeft, 80, y);
    side.Milieukosten->adjustSize();
    side.Milieukosten->move(left, y + ConvertPixels(4));
    // The bottom edge of the arranged table sets the minimum height. The minimum width follows
    // only from the cost label and the persons panel: with a label 300 wide, a panel ending at 340
    // and a margin of 10 it is 340 + 20 = 360.
    const int bottom = side.Table->Arrange(left, side.Milieukosten->geometry().bottom() + ConvertPixels(12));
    side.Panel->setMinimumSize(
        std::max(side.Milieukosten->width(), side.PersCnt->geometry().right()) + 2 * left, bottom + left);
}

void Tfrm_ResWat_Geb::SetHHCntB(const QString &value)
{
    FMIB.HHCnt->setText(value);
}

void Tfrm_ResWat_Geb::SetPeopleCntB(const QString &value)
{
    FMIB.PersCnt->setText(value);
}

void Tfrm_ResWat_Geb::SetPeopleCntG(const QString &value)
{
    FMIG.PersCnt->setText(value);
}

void Tfrm_ResWat_Geb::SetGebDescr(const QString &value)
{
    FMIB.Table->Name()->SetCells(0, 0, value);
    FMIG.Table->Name()->SetCells(0, 0, value);
}

void Tfrm_ResWat_Geb::SetMilieuIndexTxt(const QString &value)
{
    FMIB.Table->Totals()->SetCells(0, 0, value);
    FMIG.Table->Totals()->SetCells(0, 0, value);
}

// The layout step also writes the captions again and clears the selection, and it covers both
// sides whatever the flag says. Figures and index text must therefore be set after this call.
void Tfrm_ResWat_Geb::ClearGrid(bool migResults)
{
    FMIB.Table->ClearValues();
    if (migResults)
        FMIG.Table->ClearValues();
    LayoutWaterTables(migResults);
}

void Tfrm_ResWat_Geb::SetDWGpj(double dwgPjOntw, double dwgPjRef, bool migResult)
{
    TtolvernGrid *water = Side(migResult).Table->Table();
    water->SetCells(3, 1, ResultNumberText(dwgPjOntw, 7, 0));
    water->SetCells(4, 1, ResultNumberText(dwgPjRef, 7, 0));
}

void Tfrm_ResWat_Geb::SetDWGpppd(double dwgPppdOntw, double dwgPppdRef, bool migResult)
{
    TtolvernGrid *water = Side(migResult).Table->Table();
    water->SetCells(5, 1, ResultNumberText(dwgPppdOntw, 7, 0));
    water->SetCells(6, 1, ResultNumberText(dwgPppdRef, 7, 0));
}

void Tfrm_ResWat_Geb::SetWPC(double wpcOntw, double wpcRef, bool migResult)
{
    TtolvernGrid *totals = Side(migResult).Table->Totals();
    totals->SetCells(1, 1, ResultNumberText(wpcOntw, 7, 2));
    totals->SetCells(2, 1, ResultNumberText(wpcRef, 7, 2));
}

// The two totals are used twice: as euro amounts in the cost columns of the water table and as
// input for the index cells in totals row 0.
void Tfrm_ResWat_Geb::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, bool migResult)
{
    TResPairedTable &table = *Side(migResult).Table;
    table.Table()->SetCells(1, 1, ResultEuroText(milieuTotOntw, 7, 0));
    table.Table()->SetCells(2, 1, ResultEuroText(milieuTotRef, 7, 0));
    SetResultIndexCells(table.Totals(), 0, milieuTotOntw, milieuTotRef);
}

void Tfrm_ResWat_Geb::MIGMIBshow(bool show)
{
    ShowMIGMIBPages(FpgcMIGMIB, show);
}

// Writes the caption of the side that has just come forward. Without an index pair the corner
// cells stay empty, hence the early return; an index other than 0 or 1, such as the -1 Qt reports
// when no page is left, changes nothing.
void Tfrm_ResWat_Geb::pgcMIGMIBChange(int index)
{
    if (!FMIGResults)
        return;
    if (index == 1)
        FMIB.Table->Headrs()->SetCells(0, 0, QStringLiteral("MIB"));
    else if (index == 0)
        FMIG.Table->Headrs()->SetCells(0, 0, QStringLiteral("MIG"));
}

// Switches both sides, so they agree whichever page is in front. Each side is arranged again
// because hiding or showing the household row shifts everything below it.
void Tfrm_ResWat_Geb::HuisHoudenShow(bool hh)
{
    for (TSide *side : {&FMIG, &FMIB}) {
        side->AantalHH->setVisible(hh);
        side->HHCnt->setVisible(hh);
        side->AantalPers->setText(hh ? kPersonenPerHuishouden : kMedewerkers);
        ResizeSide(*side);
    }
}

// The row is hidden rather than removed, so SetWPC can still write to row 1. ResizeSide then
// closes the gap.
void Tfrm_ResWat_Geb::HideWPC()
{
    for (TSide *side : {&FMIG, &FMIB}) {
        side->Table->Totals()->setRowHidden(1, true);
        ResizeSide(*side);
    }
}

// The line is blanked, not removed, so the number of exported lines stays the same. The empty
// check is needed because last() requires a non-empty list.
void Tfrm_ResWat_Geb::ExpExtraGridsToExcel(QStringList &strList)
{
    // The last line written is the hidden WPC row, which utility buildings do not have.
    if (IsUtility() && !strList.isEmpty())
        strList.last() = QString();
}

void Tfrm_ResWat_Geb::FillSide(const TResultDataWatGeb &ontw, const TResultDataWatGeb &ref, bool mig)
{
    SetDWGpj(ontw.GetDWGpjaar(), ref.GetDWGpjaar(), mig);
    SetDWGpppd(ontw.GetDWGpppd(), ref.GetDWGpppd(), mig);
    SetWPC(ontw.GetWPC(), ref.GetWPC(), mig);
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot(), mig);
}

// The index pair counts only when both pointers are given; a single one leaves the MIG figures
// unfilled. Both pointers may be null, which is the default.
void Tfrm_ResWat_Geb::FillResults(const TResultDataWatGeb &ontw, const TResultDataWatGeb &ref,
                                  const TResultDataWatGeb *migOntw, const TResultDataWatGeb *migRef)
{
    const bool mig = migOntw && migRef;
    const bool utility = IsUtility();
    if (utility) {
        HuisHoudenShow(false);
        SetPeopleCntB(CountText(ontw.GetPersCnt()));
        SetPeopleCntG(migOntw ? CountText(migOntw->GetPersCnt()) : QString());
    } else {
        HuisHoudenShow(true);
        SetHHCntB(QString::number(ontw.GetHHCnt()));
        SetPeopleCntB(CountText(ontw.GetPersCnt()));
    }
    SetMilieuIndex(ontw.GetMilieuIndex());
    // Precedes the index text, the name and the figures, since it clears the tables they are
    // written to.
    ClearGrid(mig);
    SetMilieuIndex(ontw.GetMilieuIndex());
    MIGMIBshow(false);
    SetMilieuIndexTxt(ontw.GetMilieuIndex() ? QStringLiteral("Milieu-index") : QStringLiteral("Eigen-index"));
    SetGebDescr(ontw.GetDescription());
    FillSide(ontw, ref, false);
    // The second side needs the pair and an environmental index in the design; otherwise the pages
    // stay off as set above.
    if (mig && ontw.GetMilieuIndex()) {
        FillSide(*migOntw, *migRef, true);
        MIGMIBshow(true);
    }
    if (utility) {
        HideWPC();
        // With MIG results both counts share one line, MIG first. Counting tab-separated columns
        // from 0, the MIG label is in 0 and its count in 1; the eight tabs then bring the MIB
        // label to column 9 and its count to 10.
        QString persons = FMIB.AantalPers->text() + kTab + FMIB.PersCnt->text();
        if (migOntw)
            persons = FMIG.AantalPers->text() + kTab + FMIG.PersCnt->text() + QString(8, QLatin1Char('\t')) +
                      persons;
        // The empty second entry takes the place of the household line, so the persons stay third
        // as they are for dwellings.
        SetResultDescriptions({FMIB.Overzicht->text(), QString(), persons});
    } else {
        SetResultDescriptions({FMIB.Overzicht->text(), FMIB.AantalHH->text() + kTab + FMIB.HHCnt->text(),
                               FMIB.AantalPers->text() + kTab + FMIB.PersCnt->text()});
    }
}

// Passes only the name of the series; none of this form's own figures go along.
void Tfrm_ResWat_Geb::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    chartForm.SetMilieuEffectSerie(QStringLiteral("water"));
}
