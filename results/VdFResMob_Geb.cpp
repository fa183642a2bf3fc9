// VdFResMob_Geb.cpp
#include "results/VdFResMob_Geb.h"

#include "controls/C_TOLVERNTable.h"
#include "core/VdNumbers.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

// Shows the mobility results of one building as a table with a row per transport mode and pairs of
// design and reference columns. FillResults is the central entry: it picks the wording for the
// building type, passes each set of figures to its own setter and lays the page out again. The
// setters for trips and distance also collect chart values, which FillGraphs hands to the chart
// form and then drops. The pointer here becomes null by itself when the form it points to is
// destroyed.
QPointer<Tfrm_ResMob_Geb> frm_ResMob_Geb;

namespace {

const QString kTab = QStringLiteral("\t");
// The order fixes the table rows: mode 0 is row 1, mode 3 is row 4. The figures in TVervoersData
// are written by the same index, so they must follow this order.
const QStringList kModes = {QStringLiteral("Auto"), QStringLiteral("O.V."), QStringLiteral("Fiets"),
                            QStringLiteral("Lopen")};

} // namespace

// Creates the labels and value panels first, then the table, and lays everything out at the end.
// Until FillResults runs, the page has its fixed captions but no figures.
Tfrm_ResMob_Geb::Tfrm_ResMob_Geb(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResMob_Geb"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResMobGeb"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"),
                                        QStringLiteral("Overzicht milieukosten mobiliteit"));
    const auto label = [this](const char *name, const QString &text) {
        auto *result = new QLabel(text, FTabel);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    FlblProv = label("lblProv", QStringLiteral("Provincie"));
    FrzPnlProv = CreateValuePanel(FTabel, QStringLiteral("rzPnlProv"));
    FlblVersted = label("lblVersted", QStringLiteral("Verstedelijkingsgraad"));
    FrzPnlVersted = CreateValuePanel(FTabel, QStringLiteral("rzPnlVersted"));
    // Starts empty because its text depends on the building type; FillResults sets it.
    FlblMedwOfWType = label("lblMedwOfWType", QString());
    FrzPnlVariable = CreateValuePanel(FTabel, QStringLiteral("rzPnlVariable"));
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
    FlblLetOp = label("lblLetOp", QStringLiteral("Opmerking"));
    QFont bold = FlblLetOp->font();
    bold.setBold(true);
    FlblLetOp->setFont(bold);
    FlblGeenMobIndex = label("lblGeenMobIndex",
                             QStringLiteral("Bovenstaande resultaten voor mobiliteit worden ter informatie "
                                            "weergegeven. Op gebouwniveau wordt geen index berekend voor "
                                            "mobiliteit."));
    // Needed for the layout step, which fixes the width and lets the height follow from the
    // wrapped text.
    FlblGeenMobIndex->setWordWrap(true);
    SetControls(this);
    FTable = std::make_unique<TResPairedTable>(
        *this, FTabel, TResPairedTable::TNames::Standard({QStringLiteral("rzStrGrdMobGeb")}));
    // Connected only now because the handler uses FTable, which does not exist before the
    // statement above.
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    LayoutMobilityTable();
    CreateGridLists();
    AddGridRoles(false, rzStrGrdName(), rzStrGrdHeadrs(), {rzStrGrdMobGeb(), rzStrGrdTotals()});
    rzTbshTabelResize();
}

// Releases what CreateGridLists set up in the constructor.
Tfrm_ResMob_Geb::~Tfrm_ResMob_Geb()
{
    DestroyGridLists();
}

// Sets the parts of the table that do not depend on a building. ClearGrid runs it again after
// emptying the table, so it must stay repeatable.
void Tfrm_ResMob_Geb::LayoutMobilityTable()
{
    // Wider than the classic 65 pixels: the headings of the mobility, trips and distance pairs fit.
    FTable->SetColumns(120, {85, 85, 85, 85, 85, 85, 85, 85, 85, 85});
    // Five rows: one for the captions and one for each of the four modes.
    FTable->SetTableRows(0, 5, true);
    TtolvernGrid *table = FTable->Table();
    table->SetCells(0, 0, QStringLiteral("Vervoerswijze"));
    for (int mode = 0; mode < kModes.size(); ++mode)
        table->SetCells(0, mode + 1, kModes[mode]);
    FTable->SetPairCaptions(0);
    // Header column h stands above table columns 2h - 1 and 2h, so "Verdeling" in column 2 covers
    // 3 and 4. Columns 3 to 5 are worded per building type and are left to FillResults.
    TtolvernGrid *headrs = FTable->Headrs();
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Verdeling [%]"));
    FTable->SetTotalsRows(1);
    FTable->Totals()->SetCells(0, 0, QStringLiteral("Totaal"));
    for (TtolvernGrid *grid : {FTable->Name(), headrs, table, FTable->Totals()})
        ClearResultGridSelection(grid);
}

// Places everything from top to bottom, each step starting from where the previous one ended. It
// runs on every resize of the panel and whenever texts or table contents have changed.
void Tfrm_ResMob_Geb::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    const int panelLeft = left + ConvertPixels(170);
    int y = ConvertPixels(34);
    // Each call returns the y for the next row, so the three labelled values form a chain and
    // their order here is the order on screen.
    y = PlaceLabelledPanel(*this, FlblProv, FrzPnlProv, left, panelLeft, 160, y);
    y = PlaceLabelledPanel(*this, FlblVersted, FrzPnlVersted, left, panelLeft, 160, y);
    y = PlaceLabelledPanel(*this, FlblMedwOfWType, FrzPnlVariable, left, panelLeft, 160, y);
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, y + ConvertPixels(4));
    const int bottom = FTable->Arrange(left, FlblMilieukosten->geometry().bottom() + ConvertPixels(12));
    // These distances are screen pixels.
    FlblLetOp->adjustSize();
    FlblLetOp->move(left, bottom + 20);
    // The remark is made as wide as the table, so Arrange has to run first. With the width fixed,
    // adjustSize settles the height of the wrapped text.
    FlblGeenMobIndex->setFixedWidth(FTable->ShownWidth());
    FlblGeenMobIndex->adjustSize();
    FlblGeenMobIndex->move(left, FlblLetOp->geometry().bottom() + 15);
    // The width covers the cost label and the value panels, not the table; the height reaches to
    // the end of the remark, the lowest item.
    FTabel->setMinimumSize(std::max(FlblMilieukosten->width(), FrzPnlProv->geometry().right()) + 2 * left,
                           FlblGeenMobIndex->geometry().bottom() + left);
}

void Tfrm_ResMob_Geb::SetProvincie(const QString &value)
{
    FrzPnlProv->setText(value);
}

void Tfrm_ResMob_Geb::SetVersted(const QString &value)
{
    FrzPnlVersted->setText(value);
}

// One panel serves two meanings: the number of employees for utility buildings, the type of
// dwelling otherwise.
void Tfrm_ResMob_Geb::SetVariable(const QString &value)
{
    FrzPnlVariable->setText(value);
}

void Tfrm_ResMob_Geb::SetGebDescr(const QString &value)
{
    FTable->Name()->SetCells(0, 0, value);
}

// Fills columns 1 and 2. Only car and public transport take figures from the caller, and they go
// to rows 1 and 2 as in kModes.
void Tfrm_ResMob_Geb::SetMilieuKosten(double autoOntw, double kAutoRef, double kOVOntw, double kOVRef)
{
    TtolvernGrid *table = FTable->Table();
    table->SetCells(1, 1, ResultEuroText(autoOntw, 7, 2));
    table->SetCells(2, 1, ResultEuroText(kAutoRef, 7, 2));
    table->SetCells(1, 2, ResultEuroText(kOVOntw, 7, 2));
    table->SetCells(2, 2, ResultEuroText(kOVRef, 7, 2));
    // Cycling and walking cost nothing.
    for (int row = 3; row <= 4; ++row) {
        table->SetCells(1, row, ResultEuroText(0.0, 7, 2));
        table->SetCells(2, row, ResultEuroText(0.0, 7, 2));
    }
}

// Writes one pair of columns, the design in col and the reference in col + 1. With col 5, mode 2
// (Fiets) goes to row 3, cells 5 and 6. The design's size limits the loop for both, so ref needs
// at least as many entries.
void Tfrm_ResMob_Geb::SetModes(int col, const TVervoersData &ontw, const TVervoersData &ref, int precision,
                               int digits)
{
    TtolvernGrid *table = FTable->Table();
    for (std::size_t mode = 0; mode < ontw.size(); ++mode) {
        table->SetCells(col, static_cast<int>(mode) + 1, ResultNumberText(ontw[mode], precision, digits));
        table->SetCells(col + 1, static_cast<int>(mode) + 1, ResultNumberText(ref[mode], precision, digits));
    }
}

void Tfrm_ResMob_Geb::SetVerdeling(const TVervoersData &verdelingOntw, const TVervoersData &verdelingRef)
{
    SetModes(3, verdelingOntw, verdelingRef, 7, 1);
}

void Tfrm_ResMob_Geb::SetMobiliteit(const TVervoersData &mobiliteitOntw, const TVervoersData &mobiliteitRef)
{
    SetModes(5, mobiliteitOntw, mobiliteitRef, 7, 2);
}

// Besides filling columns 7 and 8 it appends to the chart lists. It does not clear them, so
// calling it twice without FillResults in between would double the points.
void Tfrm_ResMob_Geb::SetGemRitten(const TVervoersData &gemRittenOntw, const TVervoersData &gemRittenRef)
{
    SetModes(7, gemRittenOntw, gemRittenRef, 5, 2);
    for (std::size_t mode = 0; mode < gemRittenOntw.size(); ++mode) {
        FRittenOntwValues << ResultChartValue(gemRittenOntw[mode]);
        FRittenRefValues << ResultChartValue(gemRittenRef[mode]);
    }
}

// Works as SetGemRitten does, for columns 9 and 10 and the distance lists.
void Tfrm_ResMob_Geb::SetGemAfstand(const TVervoersData &gemAfstandOntw, const TVervoersData &gemAfstandRef)
{
    SetModes(9, gemAfstandOntw, gemAfstandRef, 5, 2);
    for (std::size_t mode = 0; mode < gemAfstandOntw.size(); ++mode) {
        FAfstandOntwValues << ResultChartValue(gemAfstandOntw[mode]);
        FAfstandRefValues << ResultChartValue(gemAfstandRef[mode]);
    }
}

// Shows the totals it is given; they are not added up from the rows above.
void Tfrm_ResMob_Geb::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    FTable->Totals()->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 2));
    FTable->Totals()->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 2));
}

// Empties the table and then writes the fixed captions again. The chart lists are not touched
// here.
void Tfrm_ResMob_Geb::ClearGrid()
{
    FTable->ClearValues();
    LayoutMobilityTable();
    rzTbshTabelResize();
}

// Replaces everything shown for the previous building. The chart lists must be emptied before the
// setters below append to them.
void Tfrm_ResMob_Geb::FillResults(TGebouwType gebType, const TResultDataMobGeb &ontw,
                                  const TResultDataMobGeb &ref)
{
    FRittenOntwValues.clear(); // only this building's figures go to the charts
    FRittenRefValues.clear();
    FAfstandOntwValues.clear();
    FAfstandRefValues.clear();
    TtolvernGrid *headrs = FTable->Headrs();
    if (gebType == TGebouwType::UN || gebType == TGebouwType::UO) {
        FlblMedwOfWType->setText(QStringLiteral("Aantal medewerkers"));
        FlblOverzicht->setText(QStringLiteral("Overzicht milieukosten mobiliteit"));
        // A NaN or infinite number of employees is shown as a dash.
        SetVariable(std::isfinite(ontw.GetAantal()) ? FloatToStr(ontw.GetAantal()) : QStringLiteral("-"));
        const QStringList cells = {QStringLiteral("Mobiliteit [MJ primair]"),
                                   QStringLiteral("per medewerker"),
                                   QStringLiteral("per etmaal"),
                                   QStringLiteral("Gem. aantal ritten"),
                                   QStringLiteral("per medewerker"),
                                   QStringLiteral("per etmaal"),
                                   QStringLiteral("Gem. verplaatsingsafstand"),
                                   QStringLiteral("per medewerker"),
                                   QStringLiteral("per etmaal [km]")};
        for (int i = 0; i < cells.size(); ++i)
            headrs->SetCells(3 + i / 3, i % 3, cells[i]);
    } else {
        // Every type other than UN and UO is treated as a dwelling, with figures per household.
        FlblMedwOfWType->setText(QStringLiteral("Woningtype"));
        FlblOverzicht->setText(QStringLiteral("Overzicht milieukosten mobiliteit per huishouden"));
        SetVariable(ontw.GetGebType());
        // The empty texts are needed to keep the nine places filled: they wipe the third line a
        // utility building may have left in columns 4 and 5.
        const QStringList cells = {QStringLiteral("Mobiliteit [MJ primair]"),
                                   QStringLiteral("per etmaal"),
                                   QStringLiteral("per huishouden"),
                                   QStringLiteral("Gem. aantal ritten"),
                                   QStringLiteral("per etmaal"),
                                   QString(),
                                   QStringLiteral("Gem. verplaatsingsafstand"),
                                   QStringLiteral("per etmaal [km]"),
                                   QString()};
        for (int i = 0; i < cells.size(); ++i)
            headrs->SetCells(3 + i / 3, i % 3, cells[i]);
    }
    // The descriptive fields come from the design alone; the reference contributes figures only.
    SetProvincie(ontw.GetProvincie());
    SetVersted(ontw.GetVersted());
    SetGebDescr(ontw.GetDescription());
    SetMilieuKosten(ontw.GetKostenPjAuto(), ref.GetKostenPjAuto(), ontw.GetKostenPjOV(), ref.GetKostenPjOV());
    SetVerdeling(ontw.GetVerdeling(), ref.GetVerdeling());
    SetMobiliteit(ontw.GetMobiliteit(), ref.GetMobiliteit());
    SetGemRitten(ontw.GetGemRitten(), ref.GetGemRitten());
    SetGemAfstand(ontw.GetGemAfstand(), ref.GetGemAfstand());
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot());
    // The texts set above can change label sizes and the table, so the positions are worked out
    // again.
    rzTbshTabelResize();
    // Built last because it reads the labels and panels back. Each entry after the title is a
    // label and its value with a tab between them, and the whole list is replaced for each
    // building.
    SetResultDescriptions({FlblOverzicht->text(), FlblProv->text() + kTab + FrzPnlProv->text(),
                           FlblVersted->text() + kTab + FrzPnlVersted->text(),
                           FlblMedwOfWType->text() + kTab + FrzPnlVariable->text()});
}

// Can be used once per FillResults: the lists are emptied after the hand-over, so a second call
// would pass empty series to the chart form.
void Tfrm_ResMob_Geb::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    chartForm.SetMobRitten(FRittenOntwValues, FRittenRefValues);
    chartForm.SetMobAfstand(FAfstandOntwValues, FAfstandRefValues);
    chartForm.SetMilieuEffectSerie(QStringLiteral("mobiliteit"));
    FRittenOntwValues.clear();
    FRittenRefValues.clear();
    FAfstandOntwValues.clear();
    FAfstandRefValues.clear();
}
