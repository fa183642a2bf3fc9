// The materials results form of a building: part costs per m² and year, the credit figure, the MIG tab,
// the chart lists and the extra spreadsheet lines.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMilieuEffecten.h"
#include "support/ManualViewer.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace ResultFormTest;

namespace {

// Members are constructed in order of declaration and destroyed in reverse, so the price scope
// exists before the form and is still there when the form goes. GoogleTest makes a new fixture for
// each test, so no figures carry over.
class ResMatGebForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResMat_Geb form;
    const QStringList parts{"Fundering", "Vloeren", "Daken"};
};

} // namespace

TEST_F(ResMatGebForm, ShowsEachPartPerSquareMetreAndYear)
{
    // 100 m² BVO and 50 years: a part cost of 5.000 is 1 euro per m² per year.
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 12500, 0}, 100, 50);
    auto ref = MakeMatGebResult("Referentie", parts, {6000, 10000, 2500}, 100, 50);
    // The design comes first and the reference second. Without a third and fourth argument there
    // is no index pair, and the parts pair fills both the table and the chart values.
    form.FillResults(*ontw, *ref);

    // Row 0 holds the caption, so part n stands in row n + 1, in the order of the parts list.
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(false), 0),
              (QStringList{"Bouwdeel", "Fundering", "Vloeren", "Daken"}));
    // Cost / area / life: 12.500 / 100 / 50 = 2,50. Whole euros are written with ,-- instead of
    // two zeros.
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(false), 1),
              (QStringList{"", U("€ 1,--"), U("€ 2,50"), U("€ 0,--")}));
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(0, 0), "Totaal");
    // The total is 1 + 2,50 + 0 = 3,50, and the credit panel below shows the same figure.
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(1, 0), U("€ 3,50"));
    EXPECT_EQ(form.pnlSchaduwkostenM2Certavo(false)->text(), U("€ 3,50"));
    EXPECT_EQ(form.rzStrGrdName(false)->Cells(0, 0), "Kantoor");
    EXPECT_EQ(Column(form.rzStrGrdHeadrs(false), 1),
              (QStringList{"Schaduwkosten", "per jaar", U("per m² BVO")}));
    EXPECT_TRUE(form.rzStrGrdHeadrs(false)->Cells(0, 0).isEmpty());
    EXPECT_EQ(form.MilieuIndexTxt(), "Milieu-index");
    // The chart gets the yearly costs, not divided by the floor area.
    EXPECT_EQ(form.MKOntwValues(), (QList<double>{100, 250, 0}));
    // Divided by the 50 years alone: 6.000 / 50 = 120, 10.000 / 50 = 200 and 2.500 / 50 = 50.
    EXPECT_EQ(form.MKRefValues(), (QList<double>{120, 200, 50}));
    // Tab 0 belongs to the index pair. It is hidden, not removed, so the parts table keeps index
    // 1.
    EXPECT_FALSE(form.pgMIGMIB()->isTabVisible(0));
    EXPECT_EQ(form.pgMIGMIB()->currentIndex(), 1);
}

// The floor area is a divisor, so an area of 0 has to give 0 instead of a division by zero, for
// the parts as well as for the total. The false at the end changes the index text to Eigen-index.
TEST_F(ResMatGebForm, ABuildingWithoutFloorAreaShowsZeroForEveryPart)
{
    auto ontw = MakeMatGebResult("Leeg", parts, {5000, 12500, 10}, 0, 50, false);
    form.FillResults(*ontw, *ontw);
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(false), 1),
              (QStringList{"", U("€ 0,--"), U("€ 0,--"), U("€ 0,--")}));
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(1, 0), U("€ 0,--"));
    EXPECT_EQ(form.pnlSchaduwkostenM2Certavo(false)->text(), U("€ 0,--"));
    EXPECT_EQ(form.MilieuIndexTxt(), "Eigen-index");
}

TEST_F(ResMatGebForm, AReferenceWithFewerPartsCountsZeroForTheRest)
{
    // Area and life are both 1, so costs pass through undivided and the list shows directly which
    // entries were filled up with 0.
    auto ontw = MakeMatGebResult("A", parts, {100, 100, 100}, 1, 1);
    auto ref = MakeMatGebResult("B", {"Fundering"}, {50}, 1, 1);
    form.FillResults(*ontw, *ref);
    EXPECT_EQ(form.MKRefValues(), (QList<double>{50, 0, 0}));
}

TEST_F(ResMatGebForm, TheIndexPairGetsItsOwnTabAndFeedsTheChart)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 5000, 5000}, 100, 50);
    auto ref = MakeMatGebResult("Ref", parts, {5000, 5000, 5000}, 100, 50);
    auto migOntw = MakeMatGebResult("MIG", parts, {10000, 0, 0}, 100, 50);
    auto migRef = MakeMatGebResult("MIG ref", parts, {20000, 0, 0}, 100, 50);
    // The pairs are kept apart: the parts pair fills the tables asked for with false, the index
    // pair those asked for with true. MIG part 1 is 10.000 / 100 / 50 = 2 euro.
    form.FillResults(*ontw, *ref, migOntw.get(), migRef.get());

    EXPECT_TRUE(form.pgMIGMIB()->isTabVisible(0));
    EXPECT_EQ(form.pgMIGMIB()->currentIndex(), 0);
    EXPECT_EQ(form.pgMIGMIB()->tabText(0), "MIG");
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(true), 1), (QStringList{"", U("€ 2,--"), U("€ 0,--"), U("€ 0,--")}));
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(false), 1),
              (QStringList{"", U("€ 1,--"), U("€ 1,--"), U("€ 1,--")}));
    EXPECT_EQ(form.rzStrGrdHeadrs(true)->Cells(0, 0), "MIG");
    EXPECT_EQ(form.rzStrGrdHeadrs(false)->Cells(0, 0), "MIB");
    EXPECT_EQ(form.pnlSchaduwkostenM2Certavo(true)->text(), U("€ 2,--"));
    // The chart now takes the index pair in place of the parts pair: 10.000 / 50 = 200, and 20.000
    // / 50 = 400 for the reference.
    EXPECT_EQ(form.MKOntwValues(), (QList<double>{200, 0, 0}));
    EXPECT_EQ(form.MKRefValues(), (QList<double>{400, 0, 0}));
    // The credit labels stand on the tab that shows.
    EXPECT_EQ(form.lblSchaduwkostenCERTAVO()->parentWidget()->objectName(), "pnlTabelMIG");
    // There is one set of credit labels for two tabs, so a tab change has to give them a new
    // parent panel.
    form.pgMIGMIB()->setCurrentIndex(1);
    EXPECT_EQ(form.lblOpmerkCERTAVO()->parentWidget()->objectName(), "pnlTabelMIB");
}

// Passing an index pair is not enough: its results must also have the index on. With it off the
// MIG table stays unfilled, and the chart values do not fall back on the parts pair either.
TEST_F(ResMatGebForm, AnIndexPairWithTheIndexOffStaysHiddenAndLeavesThePartsChartEmpty)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 5000, 5000}, 100, 50, false);
    auto mig = MakeMatGebResult("MIG", parts, {10000, 0, 0}, 100, 50, false);
    form.FillResults(*ontw, *ontw, mig.get(), mig.get());
    EXPECT_FALSE(form.pgMIGMIB()->isTabVisible(0));
    EXPECT_TRUE(form.MKOntwValues().isEmpty());
    EXPECT_TRUE(form.rzStrGrdMatGeb(true)->Cells(1, 1).isEmpty());
}

TEST_F(ResMatGebForm, TheChartsShowPartCostsAndEffectGroups)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 12500, 0}, 100, 50);
    auto ref = MakeMatGebResult("Referentie", parts, {6000, 10000, 2500}, 100, 50);
    // A Qt parent deletes its children, so a docked widget on the stack has to go before the form
    // does. Locals of the test body are destroyed before the fixture's members.
    Tfrm_ResMilieuEffect effects;
    TResultFormHost host{&effects};
    // Docking comes first because it provides the chart form with these two charts; FillGraphs
    // then finds them by name. The null pointers mean there is no index pair.
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphMKPerBouwdeel, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    // FillGraphs hands the values over and leaves the form's own lists empty, so they have to be
    // checked before that call or not at all.
    EXPECT_TRUE(form.MKOntwValues().isEmpty());
    // From here on parts is the chart and hides the fixture's list of part names.
    const TTOLVERNGraph *parts = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphMKPerBouwdeel);
    ASSERT_EQ(parts->ChartSeries().size(), 2);
    EXPECT_EQ(parts->ChartSeries()[0].Points, (QList<std::optional<double>>{100, 250, std::nullopt}));
    EXPECT_EQ(parts->GetAxisLabel(2), "Daken");
    const TTOLVERNGraph *groups = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphMilieuEffect);
    EXPECT_EQ(groups->HeaderText(), "Milieukosten materialen per milieu-effect");
    // The first group carries the whole cost, 5.000 + 12.500 + 0 = 17.500, divided by neither area
    // nor life.
    EXPECT_EQ(groups->ChartSeries()[0].Points.first(), std::optional<double>(17500));
}

TEST_F(ResMatGebForm, ExportsTheCreditFigureAfterTheTables)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 12500, 0}, 100, 50);
    form.FillResults(*ontw, *ontw);
    QStringList lines;
    form.ExpExtraGridsToExcel(lines);
    // Four lines: an empty one to set the block apart, a title, the note (two literals joined into
    // one line) and the figure. Its two leading tabs put the amount in the third column.
    EXPECT_EQ(lines,
              (QStringList{"", U("Schaduwkosten gebouw per m² BVO per jaar ten behoeve van CERTAVO-NL LUMO"),
                           "(Bij utiliteitsgebouwen moet uitgegaan worden van een levensduur van 50 jaar en "
                           "bij woningen van 75 jaar.)",
                           U("\t\t€ 3,50")}));
}

TEST_F(ResMatGebForm, TheExportedFigureLineQuotesTheMoneyOnlyWithTheIndexPair)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 12500, 0}, 100, 50);
    auto mig = MakeMatGebResult("MIG", parts, {10000, 0, 0}, 100, 50);
    form.FillResults(*ontw, *ontw, mig.get(), mig.get());
    QStringList lines;
    form.ExpExtraGridsToExcel(lines);
    // MIG starts in column 0 with its amount in column 2; MIB starts in column 5 with its amount
    // in column 7.
    EXPECT_EQ(lines.last(), U("MIG\t\t\"€ 2,--\"\t\t\tMIB\t\t\"€ 3,50\""));
}

TEST_F(ResMatGebForm, TheCreditPopUpShowsTheDesignPerYearWithoutChart)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {5000, 12500, 0}, 100, 50);
    form.FillLUMOResults(*ontw);
    EXPECT_EQ(Column(form.rzStrGrdMatGeb(false), 1),
              (QStringList{"", U("€ 1,--"), U("€ 2,50"), U("€ 0,--")}));
    // The pop-up has a design but no reference to compare it with, so the chart tab is hidden.
    // Both uses share the same form, hence FillResults has to bring the tab back.
    EXPECT_FALSE(form.PageControl()->isTabVisible(2));
    EXPECT_TRUE(form.MilieuIndexTxt().isEmpty());
    // The tree's result node shows the chart tab again.
    form.FillResults(*ontw, *ontw);
    EXPECT_TRUE(form.PageControl()->isTabVisible(2));
}

// Zero life is treated differently from zero area: the division by years is skipped, so 500 / 100
// m² leaves 5 euro, not 0.
TEST_F(ResMatGebForm, TheCreditPopUpOfABuildingWithoutLifeShowsUndividedCosts)
{
    auto ontw = MakeMatGebResult("Kantoor", parts, {500, 0, 0}, 100, 0);
    form.FillLUMOResults(*ontw);
    EXPECT_EQ(form.rzStrGrdMatGeb(false)->Cells(1, 1), U("€ 5,--"));
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(1, 0), U("€ 5,--"));
}

// No results are filled in here, so the roles have to be ready once the form is constructed.
// Within role 3 the parts table comes first and the totals second.
TEST_F(ResMatGebForm, GridRolesPairTheMIBAndMIGTables)
{
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"", "Overzicht milieukosten materialengebruik"}));
    EXPECT_EQ(form.findChild<QLabel *>("lblOverzichtB")->text(), "Overzicht schaduwkosten materialen");
    EXPECT_EQ(form.GridType1()->RzGrid(0), form.rzStrGrdName(false));
    EXPECT_EQ(form.GridType1MIG()->RzGrid(0), form.rzStrGrdName(true));
    EXPECT_EQ(form.GridType2()->RzGrid(0), form.rzStrGrdHeadrs(false));
    EXPECT_EQ(form.GridType2MIG()->RzGrid(0), form.rzStrGrdHeadrs(true));
    EXPECT_EQ(form.GridType3()->RzGrid(1), form.rzStrGrdTotals(false));
    EXPECT_EQ(form.GridType3MIG()->RzGrid(0), form.rzStrGrdMatGeb(true));
}

// Not a test: shows a filled materials form (run under the screenshot tool with
// VD_SHOW_FORMS=1 and --gtest_filter=ResMatGebShow.*).
TEST(ResMatGebShow, ShowsAFilledMaterialsForm)
{
    // Stands before the first form is built, so that a normal test run need not open a window.
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResMat_Geb form;
    Tfrm_ResMilieuEffect effects;
    const QStringList parts{"Fundering",    "Vloeren",      "Daken",  "Buitenwanden",
                            "Binnenwanden", "Installaties", "Terrein"};
    auto ontw = MakeMatGebResult("Kantoorgebouw De Linde", parts,
                                 {42000, 81250, 36400, 99800, 28000, 51000, 6500}, 2400, 50);
    auto ref =
        MakeMatGebResult("Referentie", parts, {45000, 90250, 31400, 110800, 29000, 49000, 7500}, 2400, 50);
    auto migOntw = MakeMatGebResult("MIG", parts, {40000, 80000, 36000, 95000, 27000, 50000, 6000}, 2400, 50);
    auto migRef =
        MakeMatGebResult("MIG ref", parts, {44000, 88000, 36000, 105000, 28000, 51000, 7000}, 2400, 50);
    TResultFormHost host{&effects};
    // Tests whether the variable exists, not its value: VD_SHOW_MIG=0 also shows the index pair.
    const bool withMig = qEnvironmentVariableIsSet("VD_SHOW_MIG");
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, withMig ? migOntw.get() : nullptr,
              withMig ? migRef.get() : nullptr, {kGraphMKPerBouwdeel, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref, withMig ? migOntw.get() : nullptr, withMig ? migRef.get() : nullptr);
    form.FillGraphs(*host.Chart);
    // Comes last, since the results, the effects form and the host are locals that must stay alive
    // while the window is open.
    ShowUntilClosed(form, 900, 640, form.PageControl());
}
