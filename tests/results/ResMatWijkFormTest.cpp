// The materials results form of a neighbourhood: rows per dwelling and utility building, the pair
// columns, installations, totals with the neighbourhood index, scrolling and the index chart.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "support/ManualViewer.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace ResultFormTest;

namespace {

// Builds a neighbourhood result from two building lists. The shares and the two subtotals are
// derived from the lists, but total is taken as given: the caller has to pass the sum of all
// yearly costs, or shares and index will not fit the rows.
std::unique_ptr<TResultDataMatWyk> MakeWijk(const TGebInfoArray &won, const TGebInfoArray &ubouw,
                                            double total)
{
    auto result = std::make_unique<TResultDataMatWyk>();
    result->SetDescription(QStringLiteral("Wijk De Hoven"));
    result->SetWonArray(won);
    result->SetUBouwArray(ubouw);
    TDoubleArray verdelingW;
    double wonTotal = 0;
    for (const TGebInfo &info : won) {
        // A share is a percentage of the whole neighbourhood, not of the dwellings: 32.504 /
        // 49.754,75 * 100 = 65,3. A total of 0 gives 0 instead of a division by zero.
        verdelingW.push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        wonTotal += info.KostPJTotaal;
    }
    TDoubleArray verdelingU;
    double ubouwTotal = 0;
    for (const TGebInfo &info : ubouw) {
        verdelingU.push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        ubouwTotal += info.KostPJTotaal;
    }
    result->SetVerdelingW(verdelingW);
    result->SetVerdelingU(verdelingU);
    result->SetWonTotaal(wonTotal);
    result->SetUBouwTotaal(ubouwTotal);
    // Fixed amounts, equal for design and reference. They are not added to total.
    result->SetWijkInstall(1500.4);
    result->SetWijkVerhard(820);
    AddCost(*result, total);
    return result;
}

class ResMatWijkForm : public ::testing::Test {
protected:
    Tfrm_ResMat_Wijk form;
};

} // namespace

TEST_F(ResMatWijkForm, ShowsEveryBuildingWithItsPairColumns)
{
    // Info takes the name, the number of buildings, the cost per building and the yearly cost of
    // all of them: 40 * 812,60 = 32.504. The last argument is 32.504 + 7.000 + 10.250,75 =
    // 49.754,75.
    auto ontw = MakeWijk({Info("Rijwoning", 40, 812.6, 32504), Info("Vrijstaand", 5, 1400, 7000)},
                         {Info("Kantoor", 1, 10250.75, 10250.75)}, 49754.75);
    auto ref = MakeWijk({Info("Rijwoning", 40, 900, 36000), Info("Vrijstaand", 5, 1400, 7000)},
                        {Info("Kantoor", 1, 12000, 12000)}, 55000);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *won = form.rzStrGrdMatWykW();
    // One caption row, two dwellings and a total row. The three fixed columns are the name and the
    // yearly cost pair.
    ASSERT_EQ(won->RowCount(), 4);
    EXPECT_EQ(won->FixedCols(), 3);
    EXPECT_EQ(Row(won, 0), (QStringList{"Woningbouw", "Ontwerp", "Referentie", "Ontwerp", "Referentie",
                                        "Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    // Dwellings show the cost per building in whole euros, so 812,60 becomes 813. The reference
    // share is 36.000 / 55.000 * 100 = 65,5.
    EXPECT_EQ(Row(won, 1), (QStringList{"1. Rijwoning", U("€ 32.504,--"), U("€ 36.000,--"), U("€ 813,-"),
                                        U("€ 900,-"), "65,3", "65,5", "40", "40"}));
    // The caption is moved to the right with 37 spaces in the text itself, so a change of that
    // number breaks the comparison.
    EXPECT_EQ(won->Cells(0, 3), QString(37, ' ') + "Totaal");
    EXPECT_EQ(won->Cells(1, 3), U("€ 39.504,--"));
    EXPECT_EQ(won->Cells(2, 3), U("€ 43.000,--"));

    const TtolvernGrid *ubouw = form.rzStrGrdMatWykU();
    EXPECT_EQ(Row(ubouw, 0).first(), "Utiliteitsbouw");
    // The dwelling grid above already carries the pair captions, so this grid leaves them blank.
    EXPECT_TRUE(ubouw->Cells(1, 0).isEmpty());
    // Utility buildings show their cost per object with cents.
    EXPECT_EQ(ubouw->Cells(3, 1), U("€ 10.250,75"));
    EXPECT_EQ(Row(form.rzStrGrdInstVer(), 0).mid(0, 3),
              (QStringList{"Wijkinstallaties", U("€ 1.500,-"), U("€ 1.500,-")}));
    EXPECT_EQ(form.rzStrGrdInstVer()->Cells(0, 1), "Wijkverhardingen");
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0),
              (QStringList{"Wijk totaal", U("€ 49.754,75"), U("€ 55.000,--")}));
    // Reference divided by design: 55.000 / 49.754,75 * 100 = 110,5, rounded to 111. A figure
    // above 100 therefore means that the design costs less than the reference.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "111", "100"}));
    EXPECT_EQ(form.rzStrGrdName()->Cells(0, 0), "Wijk De Hoven");
    // The same ratio per building type: 36.000 / 32.504 gives 111 and equal costs give 100. For
    // the office 12.000 / 10.250,75 gives 117.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{111, 100}));
    EXPECT_EQ(form.UBouwIndexList(), (QList<double>{117}));
    EXPECT_EQ(form.WonDescrList(), (QStringList{"Rijwoning", "Vrijstaand"}));
}

// An empty dwelling list leaves no caption or total row behind: the grid shrinks to nothing, and
// the utility grid moves up and takes over the pair captions.
TEST_F(ResMatWijkForm, WithoutDwellingsTheCaptionsMoveToTheUtilityGrid)
{
    auto ontw = MakeWijk({}, {Info("School", 2, 500, 1000)}, 1000);
    form.resize(1400, 600);
    form.FillResults(*ontw, *ontw);
    EXPECT_EQ(form.rzStrGrdMatWykW()->RowCount(), 0);
    EXPECT_EQ(form.rzStrGrdMatWykW()->height(), 0);
    EXPECT_EQ(Row(form.rzStrGrdMatWykU(), 0).mid(0, 3),
              (QStringList{"Utiliteitsbouw", "Ontwerp", "Referentie"}));
    // QRect::bottom() is y + height - 1, so the grid starts on the last pixel row of the headers
    // and not just below it.
    EXPECT_EQ(form.rzStrGrdMatWykU()->y(), form.rzStrGrdHeadrs()->geometry().bottom());
}

// The design total is the divisor of the index. When it is 0 both cells show a dash, the reference
// too, although its own total is 10.
TEST_F(ResMatWijkForm, AZeroTotalGivesNoIndex)
{
    auto ontw = MakeWijk({Info("Rijwoning", 1, 0, 0)}, {}, 0);
    auto ref = MakeWijk({Info("Rijwoning", 1, 10, 10)}, {}, 10);
    form.FillResults(*ontw, *ref);
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "-", "-"}));
    // The building still gets an entry, so the index list stays in step with the list of names.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{0}));
}

TEST_F(ResMatWijkForm, ANarrowTabScrollsThePairGroupsBesideTheYearlyCosts)
{
    auto ontw = MakeWijk({Info("Rijwoning", 40, 800, 32000)}, {}, 32000);
    form.FillResults(*ontw, *ontw);
    form.resize(700, 500);
    form.show();
    // isVisible is true only for widgets that are really shown, and the bar depends on the new
    // width. The pending events have to be handled before either can be checked.
    QApplication::processEvents();
    QScrollBar *bar = form.ScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_GE(bar->maximum(), 1);
    // Columns 0 to 2 are fixed, so scrolling starts at column 3. One step of the bar moves a whole
    // design and reference pair: 3 becomes 5.
    EXPECT_EQ(Tfrm_ResMat_Wijk::LeftCol(form.rzStrGrdMatWykW()), 3);
    bar->setValue(1);
    EXPECT_EQ(Tfrm_ResMat_Wijk::LeftCol(form.rzStrGrdMatWykW()), 5);
    EXPECT_EQ(Tfrm_ResMat_Wijk::LeftCol(form.rzStrGrdInstVer()), 5);
    // The header grid scrolls along but has its own column count: it stands at 3 when the data
    // grids stand at 5, so column numbers cannot be exchanged between them.
    EXPECT_EQ(Tfrm_ResMat_Wijk::LeftCol(form.rzStrGrdHeadrs()), 3);
    // The name and yearly-cost columns stay.
    EXPECT_FALSE(form.rzStrGrdMatWykW()->isColumnHidden(1));
    // At this width the columns fit, and the bar has to disappear again without a new fill.
    form.resize(1600, 500);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ResMatWijkForm, TheIndexChartListsDwellingsBeforeUtilityBuildings)
{
    TUnitPriceScope prices;
    auto ontw = MakeWijk({Info("Rijwoning", 40, 800, 32000)}, {Info("Kantoor", 1, 1000, 1000)}, 33000);
    auto ref = MakeWijk({Info("Rijwoning", 40, 880, 35200)}, {Info("Kantoor", 1, 900, 900)}, 36100);
    Tfrm_ResMilieuEffect effects;
    TResultFormHost host{&effects};
    // The charts are docked before FillGraphs, which finds them by name.
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    // The index and name lists are handed over to the chart, and the form keeps none of them.
    EXPECT_TRUE(form.WonIndexList().isEmpty());
    EXPECT_TRUE(form.UBouwDescrList().isEmpty());
    const TTOLVERNGraph *graph = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphIndexGebouwen);
    EXPECT_EQ(graph->HeaderText(), "Index materialen per gebouwtype");
    ASSERT_EQ(graph->ChartSeries().size(), 1);
    // Both building kinds share one serie: 35.200 / 32.000 * 100 = 110 for the dwellings, then 900
    // / 1.000 * 100 = 90 for the office.
    EXPECT_EQ(graph->ChartSeries()[0].Points, (QList<std::optional<double>>{110, 90}));
    EXPECT_EQ(graph->GetAxisLabel(0), "Rijwoning");
    EXPECT_EQ(graph->GetAxisLabel(1), "Kantoor");
}

// The position in role 3 follows the tables from top to bottom, with dwellings first and totals
// last. The count is asserted before the positions are used.
TEST_F(ResMatWijkForm, GridRolesFollowTheTableOrder)
{
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"", "Overzicht milieukosten materialen"}));
    EXPECT_EQ(form.GridType1()->RzGrid(0), form.rzStrGrdName());
    EXPECT_EQ(form.GridType2()->RzGrid(0), form.rzStrGrdHeadrs());
    ASSERT_EQ(form.GridType3()->Count(), 4);
    EXPECT_EQ(form.GridType3()->RzGrid(0), form.rzStrGrdMatWykW());
    EXPECT_EQ(form.GridType3()->RzGrid(2), form.rzStrGrdInstVer());
    EXPECT_EQ(form.GridType3()->RzGrid(3), form.rzStrGrdTotals());
}

// Not a test: shows a filled neighbourhood materials form (run under the screenshot tool with
// VD_SHOW_FORMS=1 and --gtest_filter=ResMatWijkShow.*).
TEST(ResMatWijkShow, ShowsAFilledNeighbourhoodForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResMat_Wijk form;
    Tfrm_ResMilieuEffect effects;
    // The last argument is again the sum of the rows: 32.504 + 13.200 + 10.250,75 + 6.400 =
    // 62.354,75. The second dwelling type costs more than its reference, so the chart also shows
    // an index below 100.
    auto ontw = MakeWijk(
        {Info("Rijwoning tussen", 40, 812.6, 32504), Info("Twee-onder-een-kap", 12, 1100, 13200)},
        {Info("Kantoor Noord", 1, 10250.75, 10250.75), Info("Basisschool", 1, 6400, 6400)}, 62354.75);
    auto ref =
        MakeWijk({Info("Rijwoning tussen", 40, 900, 36000), Info("Twee-onder-een-kap", 12, 1000, 12000)},
                 {Info("Kantoor Noord", 1, 12000, 12000), Info("Basisschool", 1, 7000, 7000)}, 67000);
    // Different seeds give design and reference different effect figures, so their bars can be
    // told apart.
    FillEffect(ontw->GetMilieuEffect(), 10);
    FillEffect(ref->GetMilieuEffect(), 11);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1250, 640, form.PageControl());
}
