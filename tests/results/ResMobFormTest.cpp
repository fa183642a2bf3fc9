// The mobility results forms: a building's table per transport mode for a utility building and a dwelling,
// its trip and distance charts, and a neighbourhood's tables per building with the deduction remark.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResMob_Geb.h"
#include "results/VdFResMob_Wijk.h"
#include "support/ManualViewer.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace ResultFormTest;

namespace {

// Builds a result for one building with figures per transport mode in the order car, public
// transport, cycling, walking. The scale multiplies the car figure in all four lists and the
// public transport share as well, so a design at 1 and a reference at 2 differ in known cells. The
// shares add up to 100 at scale 1, but at scale 2 the car share alone is 120.
std::unique_ptr<TResultDataMobGeb> MakeMobGeb(double scale, double cost)
{
    auto result = std::make_unique<TResultDataMobGeb>();
    result->SetDescription(QStringLiteral("Kantoor Noord"));
    result->SetProvincie(QStringLiteral("Utrecht"));
    result->SetVersted(QStringLiteral("Sterk stedelijk"));
    result->SetAantal(85.5);
    result->SetGebType(QStringLiteral("Rijwoning"));
    result->SetVerdeling({60 * scale, 20 * scale, 15, 5});
    result->SetMobiliteit({1234.567 * scale, 321.5, 0, 0});
    result->SetGemRitten({1.25 * scale, 0.5, 0.75, 0.25});
    result->SetGemAfstand({12.345 * scale, 20, 3.5, 1});
    AddCost(*result, cost);
    return result;
}

// Members are constructed in declaration order and destroyed in reverse, so the price scope exists
// before the form is built and outlives it. Keep prices above form.
class ResMobGebForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResMob_Geb form;
};

} // namespace

// Each data row holds a label and five pairs of design and reference: cost, share, mobility, trips
// and distance. The car row proves the pairing, because its reference figures are twice the design
// ones: 1234.567 becomes 1.234,57 and 2469.134 becomes 2.469,13.
TEST_F(ResMobGebForm, AUtilityBuildingShowsEveryModePerEmployee)
{
    auto ontw = MakeMobGeb(1, 812.5);
    auto ref = MakeMobGeb(2, 900);
    form.FillResults(TGebouwType::UN, *ontw, *ref);

    const TtolvernGrid *table = form.rzStrGrdMobGeb();
    EXPECT_EQ(Column(table, 0), (QStringList{"Vervoerswijze", "Auto", "O.V.", "Fiets", "Lopen"}));
    EXPECT_EQ(Row(table, 0).mid(1, 4), (QStringList{"Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    // The share pair shows 120,0 for the reference, so a share is printed as it was set and is not
    // capped at 100.
    EXPECT_EQ(Row(table, 1), (QStringList{"Auto", U("€ 0,--"), U("€ 0,--"), "60,0", "120,0", "1.234,57",
                                          "2.469,13", "1,25", "2,50", "12,35", "24,69"}));
    // Cycling and walking always cost nothing.
    EXPECT_EQ(Row(table, 3).mid(1, 2), (QStringList{U("€ 0,--"), U("€ 0,--")}));
    // Columns 5 and 6 are the mobility pair. A plain zero is printed as 0 without decimals, unlike
    // the two decimals of the car row.
    EXPECT_EQ(Row(table, 4).mid(5, 2), (QStringList{"0", "0"}));
    EXPECT_EQ(form.rzStrGrdTotals()->RowCount(), 1);
    // Whole euro amounts end in a comma and two dashes, other amounts in cents: 900 against 812.5.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Totaal", U("€ 812,50"), U("€ 900,--")}));

    // The header grid has one column for each pair of the table, so header column n stands above
    // table columns 2n-1 and 2n. Header column 3, for example, covers the mobility columns 5 and
    // 6.
    const TtolvernGrid *headrs = form.rzStrGrdHeadrs();
    EXPECT_EQ(Row(headrs, 0),
              (QStringList{"", "Milieukosten per jaar", "Verdeling [%]", "Mobiliteit [MJ primair]",
                           "Gem. aantal ritten", "Gem. verplaatsingsafstand"}));
    EXPECT_EQ(Row(headrs, 1).mid(3), (QStringList{"per medewerker", "per medewerker", "per medewerker"}));
    EXPECT_EQ(Row(headrs, 2).mid(3), (QStringList{"per etmaal", "per etmaal", "per etmaal [km]"}));
    EXPECT_EQ(form.lblMedwOfWType()->text(), "Aantal medewerkers");
    EXPECT_EQ(form.rzPnlVariable()->text(), "85,5");
    EXPECT_EQ(form.lblLetOp()->text(), "Opmerking");
    // Label and value are joined by a tab, and the last line repeats the label and figure of the
    // variable panel.
    EXPECT_EQ(form.ResultDescriptions(),
              (QStringList{"Overzicht milieukosten mobiliteit", "Provincie\tUtrecht",
                           "Verstedelijkingsgraad\tSterk stedelijk", "Aantal medewerkers\t85,5"}));
    EXPECT_EQ(form.RittenOntwValues(), (QList<double>{1.25, 0.5, 0.75, 0.25}));
    // Doubling is exact in binary floating point, so 12.345 * 2 equals the literal 24.69 and the
    // lists can be compared without a tolerance.
    EXPECT_EQ(form.AfstandRefValues(), (QList<double>{24.69, 20, 3.5, 1}));
}

// The building type decides what the variable panel holds: here the dwelling type takes the place
// of the count of 85.5, and the captions change with it. The same result serves as design and
// reference, since the figures themselves are not under test.
TEST_F(ResMobGebForm, ADwellingShowsItsTypeAndFiguresPerHousehold)
{
    auto ontw = MakeMobGeb(1, 500);
    form.FillResults(TGebouwType::WO, *ontw, *ontw);

    EXPECT_EQ(form.lblMedwOfWType()->text(), "Woningtype");
    EXPECT_EQ(form.lblOverzicht()->text(), "Overzicht milieukosten mobiliteit per huishouden");
    EXPECT_EQ(form.rzPnlVariable()->text(), "Rijwoning");
    // The caption lines swap roles compared with a utility building: the period stands in row 1,
    // and row 2 names the household under the mobility column alone.
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 1).mid(3),
              (QStringList{"per etmaal", "per etmaal", "per etmaal [km]"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 2).mid(3), (QStringList{"per huishouden", "", ""}));
    EXPECT_EQ(form.ResultDescriptions().first(), "Overzicht milieukosten mobiliteit per huishouden");
    EXPECT_EQ(form.ResultDescriptions().last(), "Woningtype\tRijwoning");

    // A second fill replaces the chart values instead of adding to them.
    form.FillResults(TGebouwType::WO, *ontw, *ontw);
    // Four values, one per mode, where appending to the first fill would have given eight.
    EXPECT_EQ(form.RittenOntwValues().size(), 4);
}

// Follows the chart values from FillResults, which collects them in the form's lists, to
// FillGraphs, which turns them into series and empties the lists.
TEST_F(ResMobGebForm, TheChartsGetTripsAndDistancesPerModeAndTheListsEmpty)
{
    Tfrm_ResMilieuEffect effects;
    auto ontw = MakeMobGeb(1, 500);
    auto ref = MakeMobGeb(2, 600);
    // The host is declared after the effects form and both results, so it is destroyed before
    // them.
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphGemRittenMob, kGraphGemAfstandMob, kGraphMilieuEffect});
    // FillResults has to run before FillGraphs, because the series are made from the lists it
    // fills.
    form.FillResults(TGebouwType::UN, *ontw, *ref);
    form.FillGraphs(*host.Chart);

    const TTOLVERNGraph *ritten = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphGemRittenMob);
    // Series 0 is the design and series 1 the reference. Only the car point differs, 1.25 against
    // 2.5, since the scale leaves the other trip figures alone.
    ASSERT_EQ(ritten->ChartSeries().size(), 2);
    EXPECT_EQ(ritten->ChartSeries()[0].Points, (QList<std::optional<double>>{1.25, 0.5, 0.75, 0.25}));
    EXPECT_EQ(ritten->ChartSeries()[1].Points, (QList<std::optional<double>>{2.5, 0.5, 0.75, 0.25}));
    const TTOLVERNGraph *afstand = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphGemAfstandMob);
    ASSERT_EQ(afstand->ChartSeries().size(), 2);
    EXPECT_EQ(afstand->GetAxisLabel(1), "O.V.");
    // After charting, the form holds no chart values until the next FillResults.
    EXPECT_TRUE(form.RittenOntwValues().isEmpty());
    EXPECT_TRUE(form.AfstandRefValues().isEmpty());
}

// The design carries a NaN trip figure and an infinite employee count, while the reference is a
// default result to which nothing was added. Neither may reach the screen as a number fault.
TEST_F(ResMobGebForm, EmptyAndBrokenFiguresShowNoNumberFaults)
{
    TResultDataMobGeb empty;
    auto broken = MakeMobGeb(1, 0);
    broken->SetGemRitten({std::numeric_limits<double>::quiet_NaN(), 0, 0, 0});
    broken->SetAantal(std::numeric_limits<double>::infinity());
    form.FillResults(TGebouwType::UO, *broken, empty);

    EXPECT_TRUE(ShowsNoNumberFault(form.rzStrGrdMobGeb()));
    // Cells takes the column first and then the row. Columns 7 and 8 are the trips of design and
    // reference, so the NaN shows a dash and the missing reference figure a 0.
    EXPECT_EQ(form.rzStrGrdMobGeb()->Cells(7, 1), "-");
    EXPECT_EQ(form.rzStrGrdMobGeb()->Cells(8, 1), "0");
    EXPECT_EQ(form.rzPnlVariable()->text(), "-");
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Totaal", U("€ 0,--"), U("€ 0,--")}));
    // The chart list gets 0 for the same NaN that the table shows as a dash.
    EXPECT_EQ(form.RittenOntwValues().first(), 0.0);
}

TEST_F(ResMobGebForm, ANarrowPageScrollsThePairsOfTheModes)
{
    auto ontw = MakeMobGeb(1, 500);
    form.FillResults(TGebouwType::UN, *ontw, *ontw);
    form.resize(1500, 600);
    form.show();
    // At this width the columns fit, so there is nothing to scroll.
    EXPECT_TRUE(form.ScrollBar()->isHidden());

    auto *panel = form.findChild<QWidget *>(QStringLiteral("rzTbshTabel"));
    ASSERT_NE(panel, nullptr);
    // The form is wider than the table panel by a fixed amount. Adding that difference to the
    // target lets the resize give the panel exactly the wanted width, which the assertion below
    // confirms before the scroll checks rely on it.
    const int extra = form.width() - panel->width();
    // Fixed columns and five of the eight pair columns: two pairs show, the scroll bar moves by pairs.
    const int target = form.ConvertPixels(10) + 30 + form.ConvertPixels(120) + 7 * form.ConvertPixels(85) + 1;
    form.resize(target + extra, 600);
    ASSERT_EQ(panel->width(), target);
    EXPECT_FALSE(form.ScrollBar()->isHidden());
    // Four pairs can scroll and two fit, which leaves two steps. The fifth column that fits is
    // half a pair and does not count.
    EXPECT_EQ(form.ScrollBar()->maximum(), 2);
    form.ScrollBar()->setValue(2);
    // Column 3 is the first that scrolls, so two steps of two columns lead to 3 + 4 = 7. The
    // header grid moves one column per step, from 2 to 4, and so stays above the same pair.
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdMobGeb()), 7);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdHeadrs()), 4);
    // Column 4 belongs to a pair that was scrolled away, while column 2 is part of the fixed cost
    // pair.
    EXPECT_TRUE(form.rzStrGrdMobGeb()->isColumnHidden(4));
    EXPECT_FALSE(form.rzStrGrdMobGeb()->isColumnHidden(2));
    // The remark stands under the totals, as wide as the shown table.
    EXPECT_EQ(form.lblLetOp()->y(), form.rzStrGrdTotals()->geometry().bottom() + 20);
    EXPECT_EQ(form.lblGeenMobIndex()->width(), form.rzStrGrdMobGeb()->width());
}

namespace {

// Builds a neighbourhood result from its dwellings and utility buildings. The total is not derived
// from the arrays, so the caller must pass the sum of their yearly costs, otherwise the shares and
// the index no longer agree with the rows.
std::unique_ptr<TResultDataMobWyk> MakeMobWijk(const TGebInfoArray &won, const TGebInfoArray &ubouw,
                                               double total, bool aftrekPost = false)
{
    auto result = std::make_unique<TResultDataMobWyk>();
    result->SetDescription(QStringLiteral("Wijk De Hoven"));
    result->SetProvincie(QStringLiteral("Gelderland"));
    result->SetVersted(QStringLiteral("Matig stedelijk"));
    result->SetAftrekPost(aftrekPost);
    // The getter returns a reference, so this assignment replaces the array inside the result.
    result->GetMobWonArray() = won;
    result->GetMobUBouwArray() = ubouw;
    FillWijkShares(*result, won, ubouw, total);
    AddCost(*result, total);
    return result;
}

class ResMobWijkForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResMob_Wijk form;
};

} // namespace

TEST_F(ResMobWijkForm, ShowsEveryBuildingAndCaptionsOnlyTheDwellings)
{
    // Info takes the name, the number of objects, the cost per object and the yearly cost: 40 *
    // 812.6 = 32504. With the office at 10250.75 the total is 42754.75.
    auto ontw = MakeMobWijk({Info("Rijwoning", 40, 812.6, 32504)}, {Info("Kantoor", 1, 10250.75, 10250.75)},
                            42754.75);
    auto ref = MakeMobWijk({Info("Rijwoning", 40, 900, 36000)}, {Info("Kantoor", 1, 12000, 12000)}, 48000);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *won = form.rzStrGrdMobWykW();
    ASSERT_EQ(won->ColCount(), 9);
    EXPECT_EQ(Row(won, 0), (QStringList{"Woningbouw", "Ontwerp", "Referentie", "Ontwerp", "Referentie",
                                        "Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    // The cost per object of a dwelling is rounded to whole euros, 812.6 to 813, whereas the
    // utility table keeps the cents. The share is 32504 / 42754.75, or 76,0 percent.
    EXPECT_EQ(Row(won, 1), (QStringList{"1. Rijwoning", U("€ 32.504,--"), U("€ 36.000,--"), U("€ 813,-"),
                                        U("€ 900,-"), "76,0", "75,0", "40", "40"}));
    EXPECT_EQ(Row(won, 2).mid(0, 3),
              (QStringList{QString(37, QLatin1Char(' ')) + "Totaal", U("€ 32.504,--"), U("€ 36.000,--")}));
    // The dwelling table above already names the columns, so here the caption row holds just the
    // table's title.
    EXPECT_EQ(Row(form.rzStrGrdMobWykU(), 0),
              (QStringList{"Utiliteitsbouw", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(form.rzStrGrdMobWykU(), 1).mid(3, 2), (QStringList{U("€ 10.250,75"), U("€ 12.000,--")}));
    // The index is the reference cost divided by the design cost, times 100: 48000 / 42754.75
    // gives 112. A cheaper design therefore scores above 100, and the reference is 100 by
    // definition.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "112", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 0),
              (QStringList{"", "Milieukosten per jaar", "Milieukosten per object", "Verdeling [%]",
                           "Aantal objecten"}));
    EXPECT_EQ(form.rzPnlProv()->text(), "Gelderland");
    EXPECT_EQ(form.ResultDescriptions(),
              (QStringList{"Overzicht milieukosten mobiliteit", "Provincie\tGelderland",
                           "Verstedelijkingsgraad\tMatig stedelijk"}));
    // The chart list holds a rounded index per building, worked out in the same way: 900 / 812.6
    // gives 111, and for the office 12000 / 10250.75 gives 117.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{111}));
    EXPECT_EQ(form.UBouwIndexList(), (QList<double>{117}));
    EXPECT_TRUE(form.lblOpmerking()->isHidden());
    EXPECT_EQ(
        form.lblGeenMobIndex()->text(),
        "Bovenstaande resultaten voor mobiliteit worden ter informatie weergegeven. Mobiliteit wordt niet "
        "meegenomen in de berekening van de wijkindex.");
}

// Only the reference has the deduction here, which is enough to show the remark.
TEST_F(ResMobWijkForm, TheDeductionRemarkShowsWhenEitherSideHasIt)
{
    auto ontw = MakeMobWijk({Info("Rijwoning", 40, 800, 32000)}, {}, 32000);
    auto ref = MakeMobWijk({Info("Rijwoning", 40, 900, 36000)}, {}, 36000, true);
    form.FillResults(*ontw, *ref);
    EXPECT_FALSE(form.lblOpmerking()->isHidden());
    EXPECT_EQ(form.lblOpmerking()->text(),
              "Bij \"Wijk totaal\" zijn de kosten inclusief de aftrekpost ten gevolge "
              "van de dubbele verplaatsing mbt woon-werk verkeer. F1.");
    // Without utility buildings the table has no rows, not even its caption.
    EXPECT_EQ(form.rzStrGrdMobWykU()->RowCount(), 0);

    // Filling again with the flag off must hide the remark, so FillResults sets its visibility
    // both ways.
    ref->SetAftrekPost(false);
    form.FillResults(*ontw, *ref);
    EXPECT_TRUE(form.lblOpmerking()->isHidden());
}

// With both totals at 0 there is nothing to divide by, so the index shows dashes, while the totals
// table keeps its two rows.
TEST_F(ResMobWijkForm, AnEmptyNeighbourhoodShowsDashesForTheIndex)
{
    TResultDataMobWyk ontw;
    TResultDataMobWyk ref;
    form.FillResults(ontw, ref);
    EXPECT_EQ(form.rzStrGrdMobWykW()->RowCount(), 0);
    EXPECT_EQ(form.rzStrGrdMobWykU()->RowCount(), 0);
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Wijk totaal", U("€ 0,--"), U("€ 0,--")}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "-", "-"}));
    EXPECT_TRUE(ShowsNoNumberFault(form.rzStrGrdTotals()));
}

// Not tests: show filled mobility forms (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=ResMobShow.*; VD_SHOW_TAB picks the tab, VD_SHOW_WIDTH the width, VD_SHOW_W a dwelling).
TEST(ResMobShow, ShowsAFilledBuildingForm)
{
    // The gate stands before any form is built, so keep it as the first statement.
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResMob_Geb form;
    Tfrm_ResMilieuEffect effects;
    auto ontw = MakeMobGeb(1, 812.5);
    // At 1.3 the reference has 1.625 car trips against 1.25, which makes the two series
    // distinguishable in the chart.
    auto ref = MakeMobGeb(1.3, 900);
    FillEffect(ontw->GetMilieuEffect(), 1);
    FillEffect(ref->GetMilieuEffect(), 1.2);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphGemRittenMob, kGraphGemAfstandMob, kGraphMilieuEffect});
    // Any non-empty value selects the dwelling variant, even 0.
    form.FillResults(qEnvironmentVariable("VD_SHOW_W").isEmpty() ? TGebouwType::UN : TGebouwType::WN, *ontw,
                     *ref);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1250, 640, form.PageControl());
}

TEST(ResMobShow, ShowsAFilledNeighbourhoodForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResMob_Wijk form;
    Tfrm_ResMilieuEffect effects;
    // The totals match the rows: 32504 + 13200 + 10250.75 = 55954.75, and 60000 for the reference.
    // The flag on the design alone brings up the deduction remark, and the second dwelling costs
    // more than its reference, so its index falls below 100.
    auto ontw =
        MakeMobWijk({Info("Rijwoning tussen", 40, 812.6, 32504), Info("Twee-onder-een-kap", 12, 1100, 13200)},
                    {Info("Kantoor Noord", 1, 10250.75, 10250.75)}, 55954.75, true);
    auto ref =
        MakeMobWijk({Info("Rijwoning tussen", 40, 900, 36000), Info("Twee-onder-een-kap", 12, 1000, 12000)},
                    {Info("Kantoor Noord", 1, 12000, 12000)}, 60000);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1250, 640, form.PageControl());
}
