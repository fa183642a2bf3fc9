// The water results forms: a building's table of water use, cost, index and WPC on the MIB and MIG tabs,
// the dwelling and utility variants, and a neighbourhood's tables per building with its index chart.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResWat_Geb.h"
#include "results/VdFResWat_Wijk.h"
#include "support/ManualViewer.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <limits>

using namespace ResultFormTest;

namespace {

// Builds a water result for one building: use per year, use per person per day, WPC, cost, persons
// and households. The defaults, one household and the environmental index switched on, suit most
// of the tests, which then vary just the figures they check.
std::unique_ptr<TResultDataWatGeb> MakeWatGeb(const char *descr, double perYear, double perPersonDay,
                                              double wpc, double cost, double persons, int households = 1,
                                              bool milieuIndex = true)
{
    auto result = std::make_unique<TResultDataWatGeb>();
    result->SetDescription(QString::fromUtf8(descr));
    result->SetMilieuIndex(milieuIndex);
    result->SetDWGpjaar(perYear);
    result->SetDWGpppd(perPersonDay);
    result->SetWPC(wpc);
    result->SetPersCnt(persons);
    result->SetHHCnt(households);
    // The cost enters through one effect category. The totals are calculated before the effect is
    // added to the result, so that they already include this cost.
    TMilieuEffect effect;
    effect.SetKosten(maGlobalWarming, cost);
    effect.CalcTotals();
    result->SumMilieuEffect(effect);
    return result;
}

// As with the mobility fixtures, the price scope is declared first so that it exists before the
// form and is destroyed after it.
class ResWatGebForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResWat_Geb form;
};

} // namespace

// Walks through the dwelling variant. The table holds three pairs, cost, use per year and use per
// person per day, while the index and the WPC stand in a separate totals grid. The boolean passed
// to the accessors picks the tab: false is MIB, true is MIG.
TEST_F(ResWatGebForm, ShowsADwellingsWaterUseCostIndexAndWpc)
{
    auto ontw = MakeWatGeb("Rijwoning", 48230.6, 118.4, 0.8512, 80, 2.4, 1);
    auto ref = MakeWatGeb("Rijwoning", 52000, 125.6, 1.0, 100, 2.4, 1);
    // The type is set before filling, because FillResults lays out the labels, the household
    // fields and the WPC row according to it.
    form.SetGebType(TGebouwType::WN);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *table = form.rzStrGrdWatGeb(false);
    EXPECT_EQ(Row(table, 0),
              (QStringList{"", "Ontwerp", "Referentie", "Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    // Costs and water use are rounded to whole numbers: 48230.6 becomes 48.231, 118.4 becomes 118
    // and 125.6 becomes 126.
    EXPECT_EQ(Row(table, 1), (QStringList{"Drinkwatergebruik", U("€ 80,-"), U("€ 100,-"), "48.231", "52.000",
                                          "118", "126"}));
    // The index is the reference cost over the design cost, times 100: 100 / 80 gives 125.
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 0), (QStringList{"Milieu-index", "125", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 1), (QStringList{"WPC", "0,85", "1,00"}));
    EXPECT_EQ(form.rzStrGrdName(false)->Cells(0, 0), "Rijwoning");
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(false), 0),
              (QStringList{"", "Milieukosten per jaar", "Drinkwatergebruik", "Drinkwatergebruik per"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(false), 1),
              (QStringList{"", "", U("per jaar [m³]"), "persoon per dag [liter]"}));

    // The form is not shown in this test, so isVisible would be false for its children whatever
    // their state. isHidden tells whether the widget itself was hidden.
    EXPECT_FALSE(form.lblAantalHH(false)->isHidden());
    EXPECT_EQ(form.lblAantalPers(false)->text(), "Aantal personen per huishouden");
    EXPECT_EQ(form.rzPnlHHCnt(false)->text(), "1");
    EXPECT_EQ(form.rzPnlPersCnt(false)->text(), "2,4");
    EXPECT_EQ(form.ResultDescriptions(),
              (QStringList{"Overzicht milieukosten watergebruik", "Aantal huishoudens \t1",
                           "Aantal personen per huishouden\t2,4"}));
    // Tab 0 is the MIG tab, which stays away because no MIG pair was passed.
    EXPECT_FALSE(form.pgcMIGMIB()->isTabVisible(0));
    EXPECT_FALSE(form.rzStrGrdTotals(false)->isRowHidden(1));
}

// A utility building has no households and no WPC. The test checks that both disappear from the
// screen, the descriptions and the export, and that they return for a dwelling.
TEST_F(ResWatGebForm, AUtilityBuildingShowsEmployeesAndNoWpc)
{
    auto ontw = MakeWatGeb("Kantoor", 900, 20, 0.5, 50, 120.5);
    auto ref = MakeWatGeb("Kantoor", 1000, 22, 0.6, 50, 120.5);
    form.SetGebType(TGebouwType::UO);
    form.FillResults(*ontw, *ref);

    EXPECT_TRUE(form.lblAantalHH(false)->isHidden());
    EXPECT_TRUE(form.rzPnlHHCnt(false)->isHidden());
    EXPECT_EQ(form.lblAantalPers(false)->text(), "Aantal medewerkers (fte) + leerlingen");
    EXPECT_EQ(form.rzPnlPersCnt(false)->text(), "120,5");
    EXPECT_TRUE(form.rzStrGrdTotals(false)->isRowHidden(1));
    // The grid shrinks to its first row plus one pixel, so the hidden WPC row leaves no gap.
    EXPECT_EQ(form.rzStrGrdTotals(false)->height(), form.rzStrGrdTotals(false)->rowHeight(0) + 1);
    // The household line stays in the list as an empty string, so the persons line keeps its
    // position.
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"Overzicht milieukosten watergebruik", "",
                                                      "Aantal medewerkers (fte) + leerlingen\t120,5"}));
    // Equal costs of 50 on both sides give an index of 100.
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 0), (QStringList{"Milieu-index", "100", "100"}));

    // For a utility building the export blanks the WPC line but keeps its entry, so the number of
    // lines does not change.
    QStringList lines{"a", "WPC\t0,5\t0,6\t"};
    form.ExpExtraGridsToExcel(lines);
    EXPECT_EQ(lines, (QStringList{"a", ""}));

    // A dwelling shown afterwards gets its households and WPC back.
    form.SetGebType(TGebouwType::WO);
    // The results are the same as before and only the type differs, so what comes back on screen
    // follows from the type alone.
    form.FillResults(*ontw, *ref);
    EXPECT_FALSE(form.lblAantalHH(false)->isHidden());
    EXPECT_FALSE(form.rzStrGrdTotals(false)->isRowHidden(1));
    QStringList kept{"a", "b"};
    form.ExpExtraGridsToExcel(kept);
    EXPECT_EQ(kept, (QStringList{"a", "b"}));
}

// The MIG pair is optional and is passed as plain pointers, while the test keeps ownership. Use
// and persons differ between the two pairs, so a value that lands on the wrong tab is noticed.
TEST_F(ResWatGebForm, ANewUtilityBuildingWithItsIndexPairShowsTheMigTab)
{
    auto ontw = MakeWatGeb("School", 900, 20, 0.5, 40, 300);
    auto ref = MakeWatGeb("School", 1000, 22, 0.6, 50, 300);
    auto migOntw = MakeWatGeb("School", 700, 15, 0.4, 20, 250);
    auto migRef = MakeWatGeb("School", 800, 16, 0.45, 30, 250);
    form.SetGebType(TGebouwType::UN);
    form.FillResults(*ontw, *ref, migOntw.get(), migRef.get());

    // With the pair present the MIG tab is shown and also becomes the current one.
    EXPECT_TRUE(form.pgcMIGMIB()->isTabVisible(0));
    EXPECT_EQ(form.pgcMIGMIB()->currentIndex(), 0);
    EXPECT_EQ(form.pgcMIGMIB()->tabText(0), "MIG");
    EXPECT_EQ(form.pgcMIGMIB()->tabText(1), "MIB");
    EXPECT_EQ(form.rzStrGrdWatGeb(true)->Cells(3, 1), "700");
    EXPECT_EQ(form.rzStrGrdWatGeb(false)->Cells(3, 1), "900");
    // The MIG index comes from its own pair: 30 / 20 gives 150, whereas the MIB pair would give 50
    // / 40, or 125.
    EXPECT_EQ(Row(form.rzStrGrdTotals(true), 0), (QStringList{"Milieu-index", "150", "100"}));
    EXPECT_EQ(form.rzStrGrdHeadrs(true)->Cells(0, 0), "MIG");
    EXPECT_EQ(form.rzStrGrdHeadrs(false)->Cells(0, 0), "MIB");
    EXPECT_EQ(form.rzPnlPersCnt(true)->text(), "250");
    // Both persons lines share one entry, the MIG one first and the MIB one after a run of tabs.
    EXPECT_EQ(form.ResultDescriptions().last(), "Aantal medewerkers (fte) + leerlingen\t250\t\t\t\t\t\t\t\t"
                                                "Aantal medewerkers (fte) + leerlingen\t300");

    // Without the environmental index the pair stays on its hidden tab.
    ontw->SetMilieuIndex(false);
    form.FillResults(*ontw, *ref, migOntw.get(), migRef.get());
    EXPECT_FALSE(form.pgcMIGMIB()->isTabVisible(0));
    EXPECT_EQ(form.rzStrGrdWatGeb(true)->Cells(3, 1), "");
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(0, 0), "Eigen-index");
}

// Mixes zeros with infinite and NaN figures to separate two cases: a real zero is printed as 0,
// while a figure that is not finite, or an index that would divide by zero, becomes a dash.
TEST_F(ResWatGebForm, ZeroAndBrokenFiguresShowDashesNotNumberFaults)
{
    auto ontw = MakeWatGeb("Leeg", 0, 0, 0, 0, 0);
    auto ref = MakeWatGeb("Leeg", 0, 0, 0, 0, 0);
    ontw->SetDWGpppd(std::numeric_limits<double>::infinity());
    ref->SetWPC(std::numeric_limits<double>::quiet_NaN());
    ontw->SetPersCnt(std::numeric_limits<double>::quiet_NaN());
    form.SetGebType(TGebouwType::WN);
    form.FillResults(*ontw, *ref);

    // The last pair shows the difference side by side: the infinite design figure is a dash and
    // the zero reference figure is 0.
    EXPECT_EQ(Row(form.rzStrGrdWatGeb(false), 1),
              (QStringList{"Drinkwatergebruik", U("€ 0,-"), U("€ 0,-"), "0", "0", "-", "0"}));
    // The reference column loses its usual 100 too, because its own cost is 0.
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 0), (QStringList{"Milieu-index", "-", "-"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 1), (QStringList{"WPC", "0", "-"}));
    EXPECT_EQ(form.rzPnlPersCnt(false)->text(), "-");
    EXPECT_TRUE(ShowsNoNumberFault(form.rzStrGrdWatGeb(false)));
    EXPECT_TRUE(ShowsNoNumberFault(form.rzStrGrdTotals(false)));
}

TEST_F(ResWatGebForm, ANarrowPageScrollsTheWaterPairs)
{
    auto ontw = MakeWatGeb("Rijwoning", 48230.6, 118.4, 0.85, 80, 2.4);
    form.SetGebType(TGebouwType::WN);
    form.FillResults(*ontw, *ontw);
    form.resize(1200, 600);
    form.show();
    EXPECT_TRUE(form.ScrollBar(false)->isHidden());
    // Columns 0 to 2, the label and the cost pair, are fixed, so scrolling starts at column 3.
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdWatGeb(false)), 3);

    // Room for the fixed columns and three of the four water columns: one whole pair shows.
    auto *panel = form.findChild<QWidget *>(QStringLiteral("pnlTabelMIB"));
    ASSERT_NE(panel, nullptr);
    // What the form adds around the panel is measured at the wide size and added to the target, so
    // that the panel ends up exactly as wide as calculated.
    const int extra = form.width() - panel->width();
    const int target = form.ConvertPixels(10) + 30 + form.ConvertPixels(170) + 2 * form.ConvertPixels(85) +
                       3 * form.ConvertPixels(80) + 1;
    form.resize(target + extra, 600);
    ASSERT_EQ(panel->width(), target);
    EXPECT_FALSE(form.ScrollBar(false)->isHidden());
    // Two water pairs can scroll and one whole pair fits, which leaves one step.
    EXPECT_EQ(form.ScrollBar(false)->maximum(), 1);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdWatGeb(false)), 3);
    form.ScrollBar(false)->setValue(1);
    // One step moves the table by two columns, from 3 to 5, and the header grid by one, from 2 to
    // 3, so each header stays above its pair.
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdWatGeb(false)), 5);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdHeadrs(false)), 3);
}

namespace {

// Builds a neighbourhood result. The water arrays run parallel to the building arrays, with entry
// i holding the yearly use of building i. The total must be the sum of the yearly costs of the
// buildings, because the shares are taken from it.
std::unique_ptr<TResultDataWatWyk> MakeWatWijk(const TGebInfoArray &won, const TGebInfoArray &ubouw,
                                               const TDoubleArray &waterW, const TDoubleArray &waterU,
                                               double total)
{
    auto result = std::make_unique<TResultDataWatWyk>();
    result->SetDescription(QStringLiteral("Wijk De Hoven"));
    result->GetWatWonArray() = won;
    result->GetWatUBouwArray() = ubouw;
    // As with the building arrays, the getter gives a reference and the assignment fills the
    // result itself.
    result->GetDWGpjaarW() = waterW;
    result->GetDWGpjaarU() = waterU;
    FillWijkShares(*result, won, ubouw, total);
    AddCost(*result, total);
    return result;
}

class ResWatWijkForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResWat_Wijk form;
};

} // namespace

// Each building row has five pairs: cost per year, cost per object, share, water use and number of
// objects. Dwellings and utility buildings have their own tables, and the neighbourhood total and
// index stand in a third.
TEST_F(ResWatWijkForm, ShowsEveryBuildingWithItsPairColumns)
{
    // The total is 504 + 40 + 250.75 = 794.75, and for the reference 560 + 40 + 300 = 900.
    auto ontw = MakeWatWijk({Info("Rijwoning", 40, 12.6, 504), Info("Vrijstaand", 2, 20, 40)},
                            {Info("Kantoor", 1, 250.75, 250.75)}, {4200.4, 300}, {900}, 794.75);
    auto ref = MakeWatWijk({Info("Rijwoning", 40, 14, 560), Info("Vrijstaand", 2, 20, 40)},
                           {Info("Kantoor", 1, 300, 300)}, {4600, 310}, {1000}, 900);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *won = form.rzStrGrdWatWykW();
    // Four rows: the caption, two dwellings and the total.
    ASSERT_EQ(won->RowCount(), 4);
    EXPECT_EQ(won->FixedCols(), 3);
    EXPECT_EQ(Row(won, 0),
              (QStringList{"Woningbouw", "Ontwerp", "Referentie", "Ontwerp", "Referentie", "Ontwerp",
                           "Referentie", "Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    // The design share is 504 / 794.75, or 63,4 percent, and the reference share 560 / 900, or
    // 62,2 percent.
    EXPECT_EQ(Row(won, 1), (QStringList{"1. Rijwoning", U("€ 504,--"), U("€ 560,--"), U("€ 13,-"),
                                        U("€ 14,-"), "63,4", "62,2", "4.200", "4.600", "40", "40"}));
    EXPECT_EQ(won->Cells(0, 3), QString(37, QLatin1Char(' ')) + "Totaal");
    // The total row adds up this table alone, 504 + 40 = 544. The whole neighbourhood follows in
    // the totals grid.
    EXPECT_EQ(Row(won, 3).mid(1, 2), (QStringList{U("€ 544,--"), U("€ 600,--")}));

    const TtolvernGrid *ubouw = form.rzStrGrdWatWykU();
    // The pair captions are left out here because the dwelling table above has them.
    EXPECT_EQ(Row(ubouw, 0).mid(0, 2), (QStringList{"Utiliteitsbouw", ""}));
    EXPECT_EQ(Row(ubouw, 1).mid(0, 5),
              (QStringList{"1. Kantoor", U("€ 250,75"), U("€ 300,--"), U("€ 250,75"), U("€ 300,--")}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Wijk totaal", U("€ 794,75"), U("€ 900,--")}));
    // The index is 900 / 794.75 times 100, rounded to 113.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "113", "100"}));
    EXPECT_EQ(form.rzStrGrdName()->Cells(0, 0), "Wijk De Hoven");
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 0),
              (QStringList{"", "Milieukosten per jaar", "Milieukosten per object", "Verdeling [%]",
                           "Drinkwatergebruik per jaar", "Aantal objecten"}));
    EXPECT_EQ(form.rzStrGrdHeadrs()->Cells(4, 1), U("per object [m³]"));
    EXPECT_EQ(form.WonDescrList(), (QStringList{"Rijwoning", "Vrijstaand"}));
    // Rijwoning gets 14 / 12.6, rounded to 111, and Vrijstaand, which costs the same on both
    // sides, 100. The office follows with 300 / 250.75, rounded to 120.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{111, 100}));
    EXPECT_EQ(form.UBouwIndexList(), (QList<double>{120}));
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"", "Overzicht milieukosten watergebruik"}));
}

// With no dwelling table to carry the pair captions, the utility table has to show them itself.
// The design cost of 0 also tests the index without a usable divisor.
TEST_F(ResWatWijkForm, ANeighbourhoodWithoutDwellingsCaptionsTheUtilityTable)
{
    auto ontw = MakeWatWijk({}, {Info("Kantoor", 1, 0, 0)}, {}, {900}, 0);
    auto ref = MakeWatWijk({}, {Info("Kantoor", 1, 300, 300)}, {}, {1000}, 300);
    form.FillResults(*ontw, *ref);
    form.resize(1400, 600);
    // Showing the form makes isVisible meaningful and lets the layout settle before positions are
    // compared.
    form.show();

    EXPECT_EQ(form.rzStrGrdWatWykW()->RowCount(), 0);
    // The fixed columns go back to 0 along with the rows, as an empty table has nothing to fix.
    EXPECT_EQ(form.rzStrGrdWatWykW()->FixedCols(), 0);
    EXPECT_FALSE(form.rzStrGrdWatWykW()->isVisible());
    EXPECT_EQ(Row(form.rzStrGrdWatWykU(), 0).mid(0, 3),
              (QStringList{"Utiliteitsbouw", "Ontwerp", "Referentie"}));
    // The utility table stands right under the headers.
    EXPECT_EQ(form.rzStrGrdWatWykU()->y(), form.rzStrGrdHeadrs()->geometry().bottom());
    // A design total of 0 gives dashes in both columns, even though the reference costs 300.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "-", "-"}));
    // A design cost per object of 0 charts index 0.
    EXPECT_EQ(form.UBouwIndexList(), (QList<double>{0}));
    EXPECT_TRUE(ShowsNoNumberFault(form.rzStrGrdWatWykU()));
}

// Covers two kinds of mismatch: a second fill that is smaller than the first, and a reference with
// fewer buildings than the design. The rows follow the design, and reference buildings are matched
// by position.
TEST_F(ResWatWijkForm, ARefillWithFewerBuildingsLeavesNoOldRowsAndAShortReferenceCountsZero)
{
    auto big = MakeWatWijk({Info("A", 1, 10, 10), Info("B", 1, 10, 10), Info("C", 1, 10, 10)}, {}, {1, 2, 3},
                           {}, 30);
    form.FillResults(*big, *big);
    // The caption, three dwellings and the total make five rows, so the next fill has a row to
    // lose.
    ASSERT_EQ(form.rzStrGrdWatWykW()->RowCount(), 5);

    auto ontw =
        MakeWatWijk({Info("Rijwoning", 2, 10, 20), Info("Vrijstaand", 1, 30, 30)}, {}, {100, 200}, {}, 50);
    // Both the building and the water array stop after the first entry, so the second dwelling has
    // no counterpart to read.
    auto ref = MakeWatWijk({Info("Rijwoning", 2, 12, 24)}, {}, {110}, {}, 24);
    form.FillResults(*ontw, *ref);
    const TtolvernGrid *won = form.rzStrGrdWatWykW();
    ASSERT_EQ(won->RowCount(), 4);
    EXPECT_EQ(won->Cells(0, 2), "2. Vrijstaand");
    // Each reference cell of the unmatched building is zero, while the design side is complete:
    // its share is 30 / 50, or 60,0 percent.
    EXPECT_EQ(Row(won, 2).mid(1), (QStringList{U("€ 30,--"), U("€ 0,--"), U("€ 30,-"), U("€ 0,-"), "60,0",
                                               "0", "200", "0", "1", "0"}));
    EXPECT_EQ(won->Cells(0, 3), QString(37, QLatin1Char(' ')) + "Totaal");
    EXPECT_EQ(form.WonDescrList(), (QStringList{"Rijwoning", "Vrijstaand"}));
    // The first index is 12 / 10, or 120. For the second the absent reference counts as a cost of
    // 0, which gives 0.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{120, 0}));
}

// Unlike the building chart for mobility, with a design and a reference series, this chart has a
// single series, because an index already compares the two.
TEST_F(ResWatWijkForm, TheChartGetsTheIndexPerBuildingAndTheListsEmpty)
{
    Tfrm_ResMilieuEffect effects;
    auto ontw =
        MakeWatWijk({Info("Rijwoning", 40, 12.6, 504)}, {Info("Kantoor", 1, 250, 250)}, {4200}, {900}, 754);
    auto ref =
        MakeWatWijk({Info("Rijwoning", 40, 14, 560)}, {Info("Kantoor", 1, 300, 300)}, {4600}, {1000}, 860);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    // Needs the lists that FillResults has just filled, and leaves them empty.
    form.FillGraphs(*host.Chart);

    const TTOLVERNGraph *graph = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphIndexGebouwen);
    EXPECT_EQ(graph->HeaderText(), "Index water per gebouwtype");
    ASSERT_EQ(graph->ChartSeries().size(), 1);
    // Dwellings come first and utility buildings after them in the same series: 14 / 12.6 gives
    // 111 and 300 / 250 gives 120. The axis labels follow the same order.
    EXPECT_EQ(graph->ChartSeries()[0].Points, (QList<std::optional<double>>{111, 120}));
    EXPECT_EQ(graph->GetAxisLabel(0), "Rijwoning");
    EXPECT_EQ(graph->GetAxisLabel(1), "Kantoor");
    EXPECT_TRUE(form.WonIndexList().isEmpty());
    EXPECT_TRUE(form.UBouwDescrList().isEmpty());
}

// Not tests: show filled water forms (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=ResWatShow.*; VD_SHOW_TAB picks the tab, VD_SHOW_WIDTH the width, VD_SHOW_MIG the pair).
TEST(ResWatShow, ShowsAFilledBuildingForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResWat_Geb form;
    Tfrm_ResMilieuEffect effects;
    // Any non-empty value turns the MIG pair on.
    const bool mig = !qEnvironmentVariable("VD_SHOW_MIG").isEmpty();
    auto ontw = MakeWatGeb("Kantoor De Hoven", 48230.6, 118.4, 0.85, 80, 120);
    auto ref = MakeWatGeb("Kantoor De Hoven", 52000, 125.6, 1.0, 100, 120);
    auto migOntw = MakeWatGeb("Kantoor De Hoven", 40000, 100, 0.8, 70, 100);
    auto migRef = MakeWatGeb("Kantoor De Hoven", 50000, 120, 1.0, 90, 100);
    FillEffect(ontw->GetMilieuEffect(), 1);
    FillEffect(ref->GetMilieuEffect(), 1.2);
    TResultFormHost host{&effects};
    // Dock and FillResults must be given the same pair, or null in both, so that the docked panels
    // and the tables describe the same results.
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, mig ? migOntw.get() : nullptr,
              mig ? migRef.get() : nullptr, {kGraphMilieuEffect});
    // The pair needs the type UN to get its tab. Without the pair the form shows the dwelling
    // variant, with households and WPC.
    form.SetGebType(mig ? TGebouwType::UN : TGebouwType::WN);
    form.FillResults(*ontw, *ref, mig ? migOntw.get() : nullptr, mig ? migRef.get() : nullptr);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1100, 640, form.PageControl());
}

TEST(ResWatShow, ShowsAFilledNeighbourhoodForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResWat_Wijk form;
    Tfrm_ResMilieuEffect effects;
    // The totals agree with the rows: 504 + 240 + 250.75 = 994.75 here and 560 + 252 + 300 = 1112
    // for the reference, which gives an index of 112. Adjust them together with the buildings.
    auto ontw =
        MakeWatWijk({Info("Rijwoning tussen", 40, 12.6, 504), Info("Twee-onder-een-kap", 12, 20, 240)},
                    {Info("Kantoor Noord", 1, 250.75, 250.75)}, {4200.4, 1300}, {900}, 994.75);
    auto ref = MakeWatWijk({Info("Rijwoning tussen", 40, 14, 560), Info("Twee-onder-een-kap", 12, 21, 252)},
                           {Info("Kantoor Noord", 1, 300, 300)}, {4600, 1350}, {1000}, 1112);
    FillEffect(ontw->GetMilieuEffect(), 1);
    FillEffect(ref->GetMilieuEffect(), 1.2);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1250, 640, form.PageControl());
}
