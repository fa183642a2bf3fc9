// The building and neighbourhood results forms: cost rows, indices, the index pair's columns, the
// header texts and the chart of indices per module.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResWijk.h"
#include "support/ManualViewer.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace ResultFormTest;

namespace {

// Decodes the literal as UTF-8, because the euro sign takes several bytes there and would not
// compare equal if each byte became its own character.
QString Euro(const char *text)
{
    return QString::fromUtf8(text);
}

// One material row: the design and reference cost that go in, and the cell texts and the chart
// index that must come out.
struct IndexCase {
    double ontw;
    double ref;
    const char *ontwText;
    const char *refText;
    // The text and the number are kept apart because they differ for an index of zero: the cell
    // then shows a dash while the value list holds 0.
    const char *indexText;
    double indexValue;
};

// Holds no state of its own; each IndexCase gets a fresh form inside the test body.
class ResGebouwIndex : public ::testing::TestWithParam<IndexCase> {};

} // namespace

// Only the material row is set, so the index list must hold exactly one entry. This tests the
// rounding and the dash apart from a complete FillResults.
TEST_P(ResGebouwIndex, ShowsCostsAndTheReferenceAsPercentageOfTheDesign)
{
    const IndexCase &c = GetParam();
    Tfrm_ResGebouw form;
    form.ClearGrid(false);
    form.SetKostenMat(c.ontw, c.ref, 0, 0);
    EXPECT_EQ(form.rzStrGrdGebouw()->Cells(1, 1), Euro(c.ontwText));
    EXPECT_EQ(form.rzStrGrdGebouw()->Cells(2, 1), Euro(c.refText));
    EXPECT_EQ(form.rzStrGrdGebouw()->Cells(3, 1), QString::fromUtf8(c.indexText));
    // An ASSERT, since calling first() on an empty list is not allowed and the test has to stop
    // before it.
    ASSERT_EQ(form.IndexValues().size(), 1);
    EXPECT_EQ(form.IndexValues().first(), c.indexValue);
}

// The index is reference / design * 100, rounded with halves to even. Design 0 gives a dash
// instead of a division. 1 / 400 gives 0.25, which rounds to 0 and also shows a dash. 1005 / 1000
// gives 100.5 and so 100, not 101. With 250.6 the cell shows 251, but the index is taken from the
// unrounded cost: 125.3 gives 125, where 251 would give 125.5 and so 126.
INSTANTIATE_TEST_SUITE_P(Cases, ResGebouwIndex,
                         ::testing::Values(IndexCase{0, 500, "€ 0,-", "€ 500,-", "-", 0},
                                           IndexCase{200, 300, "€ 200,-", "€ 300,-", "150", 150},
                                           IndexCase{400, 1, "€ 400,-", "€ 1,-", "-", 0},
                                           IndexCase{1000, 1005, "€ 1.000,-", "€ 1.005,-", "100", 100},
                                           IndexCase{200, 250.6, "€ 200,-", "€ 251,-", "125", 125}));

// Without an index pair the table has one label column plus design, reference and index. The
// header grid has only three columns, because one caption covers both cost columns. The total row
// lives in a grid of its own, yet its index, 2600 / 3100 = 83.9 and so 84, is the fourth entry of
// the index list.
TEST(ResGebouwForm, FillsTheFourRowsOfABuildingWithoutIndexPair)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("Kantoor Noord"), 1000, 2000, 100, 3100, true);
    auto ref = MakeGebouwResult(QStringLiteral("Referentie"), 1500, 1000, 100, 2600, true);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *table = form.rzStrGrdGebouw();
    EXPECT_EQ(table->ColCount(), 4);
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_EQ(Row(table, 0), (QStringList{"", "Ontwerp", "Referentie", ""}));
    EXPECT_EQ(Row(table, 1), (QStringList{"Materiaal", "€ 1.000,-", "€ 1.500,-", "150"}));
    EXPECT_EQ(Row(table, 2), (QStringList{"Energie", "€ 2.000,-", "€ 1.000,-", "50"}));
    EXPECT_EQ(Row(table, 3), (QStringList{"Water", "€ 100,-", "€ 100,-", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Totaal", "€ 3.100,-", "€ 2.600,-", "84"}));
    EXPECT_EQ(form.rzStrGrdName()->Cells(0, 0), "Kantoor Noord");
    EXPECT_EQ(form.rzStrGrdHeadrs()->ColCount(), 3);
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 0), (QStringList{"", "Milieukosten per jaar", "Milieu"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 1), (QStringList{"", "", "Index"}));
    EXPECT_EQ(form.IndexValues(), (QList<double>{150, 50, 100, 84}));
    EXPECT_TRUE(form.lblOpmerking()->text().isEmpty());
}

// The last argument of MakeGebouwResult picks the caption above the index column: false gives
// "Eigen", true gives "Milieu". The building is its own reference here, as the costs do not
// matter.
TEST(ResGebouwForm, AnOwnIndexIsCaptionedEigen)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("Eigen"), 1, 1, 1, 3, false);
    form.FillResults(*ontw, *ontw);
    EXPECT_EQ(form.rzStrGrdHeadrs()->Cells(2, 0), "Eigen");
}

// With a second pair the table grows to 1 + 2 x 3 = 7 columns and the header grid to 1 + 2 x 2 =
// 5. The material costs of the index pair are both 0, to show that its dash does not affect the
// normal pair's 800 / 1000 = 80 in the same row.
TEST(ResGebouwForm, TheIndexPairStandsLeftOfTheNormalPair)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("Kantoor"), 1000, 500, 100, 1600, true);
    auto ref = MakeGebouwResult(QString(), 800, 500, 100, 1400, true);
    auto migOntw = MakeGebouwResult(QString(), 0, 400, 50, 450, true);
    auto migRef = MakeGebouwResult(QString(), 0, 600, 100, 700, true);
    form.FillResults(*ontw, *ref, migOntw.get(), migRef.get());

    const TtolvernGrid *table = form.rzStrGrdGebouw();
    ASSERT_EQ(table->ColCount(), 7);
    EXPECT_EQ(Row(table, 0), (QStringList{"", "Ontwerp", "Referentie", "", "Ontwerp", "Referentie", ""}));
    // Both index-pair costs 0 and a normal pair with index 80.
    EXPECT_EQ(Row(table, 1), (QStringList{"Materiaal", "€ 0,-", "€ 0,-", "-", "€ 1.000,-", "€ 800,-", "80"}));
    EXPECT_EQ(Row(table, 2),
              (QStringList{"Energie", "€ 400,-", "€ 600,-", "150", "€ 500,-", "€ 500,-", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0),
              (QStringList{"Totaal", "€ 450,-", "€ 700,-", "156", "€ 1.600,-", "€ 1.400,-", "88"}));
    // The chart shows the index pair's indices.
    EXPECT_EQ(form.IndexValues(), (QList<double>{0, 150, 200, 156}));

    const TtolvernGrid *headers = form.rzStrGrdHeadrs();
    ASSERT_EQ(headers->ColCount(), 5);
    EXPECT_EQ(Row(headers, 0),
              (QStringList{"", "Milieukosten per jaar", "Milieu", "Milieukosten per jaar", "Milieu"}));
    EXPECT_EQ(Row(headers, 1), (QStringList{"", "MIG", "Index", "MIB", "Index"}));
    EXPECT_EQ(Row(headers, 2), (QStringList{"", "", "Gebouw", "", "Bedrijfsv."}));
}

// Passing an index pair is not enough for the wide layout: with the flag false the pair is
// ignored. The index list shows this too, because mig against itself would give 100 in each row,
// while 80 and 88 (1400 / 1600 = 87.5) come from the normal pair.
TEST(ResGebouwForm, AnIndexPairWithTheIndexOffKeepsThePlainLayout)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("Kantoor"), 1000, 500, 100, 1600, false);
    auto ref = MakeGebouwResult(QString(), 800, 500, 100, 1400, false);
    auto mig = MakeGebouwResult(QString(), 5, 5, 5, 15, false);
    form.FillResults(*ontw, *ref, mig.get(), mig.get());
    EXPECT_EQ(form.rzStrGrdGebouw()->ColCount(), 4);
    EXPECT_EQ(form.rzStrGrdHeadrs()->ColCount(), 3);
    EXPECT_EQ(Row(form.rzStrGrdGebouw(), 1), (QStringList{"Materiaal", "€ 1.000,-", "€ 800,-", "80"}));
    EXPECT_EQ(form.IndexValues(), (QList<double>{80, 100, 100, 88}));
    EXPECT_TRUE(form.rzStrGrdHeadrs()->Cells(1, 1).isEmpty());
}

// The form is reused, so a fill must undo the wide layout of the one before, including the "MIG"
// caption in cell (1, 1). The index list must be replaced as well: appending would leave eight
// entries instead of four.
TEST(ResGebouwForm, ARefillAfterAnIndexPairReturnsToFourColumns)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("A"), 100, 100, 100, 300, true);
    form.FillResults(*ontw, *ontw, ontw.get(), ontw.get());
    ASSERT_EQ(form.rzStrGrdGebouw()->ColCount(), 7);
    form.FillResults(*ontw, *ontw);
    EXPECT_EQ(form.rzStrGrdGebouw()->ColCount(), 4);
    EXPECT_EQ(form.rzStrGrdHeadrs()->ColCount(), 3);
    EXPECT_TRUE(form.rzStrGrdHeadrs()->Cells(1, 1).isEmpty());
    EXPECT_EQ(form.IndexValues().size(), 4);
}

// Both fills use the same form and the same result object, so only the changed flag can account
// for the remark disappearing.
TEST(ResGebouwForm, AChangedEnergyMixIsRemarkedAndTheNextFillStartsWithoutIt)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("A"), 100, 100, 100, 300, true);
    ontw->SetIsEnergieMixDefault(false);
    form.FillResults(*ontw, *ontw);
    EXPECT_EQ(form.lblOpmerking()->text(), "Let op! De samenstelling van de energiemix is aangepast.");
    ontw->SetIsEnergieMixDefault(true);
    form.FillResults(*ontw, *ontw);
    EXPECT_TRUE(form.lblOpmerking()->text().isEmpty());
}

// Nothing is filled first: the grid roles must be there as soon as the form is constructed. An
// index past the end, such as 2 in a list of two, and an empty role both give nullptr, so a caller
// can probe without checking Count.
TEST(ResGebouwForm, GridRolesAndDescriptionsServeTheSpreadsheetExport)
{
    Tfrm_ResGebouw form;
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"", "Overzicht milieukosten"}));
    ASSERT_NE(form.GridType1(), nullptr);
    EXPECT_EQ(form.GridType1()->RzGrid(0), form.rzStrGrdName());
    EXPECT_EQ(form.GridType2a()->RzGrid(0), form.rzStrGrdHeadrs());
    EXPECT_EQ(form.GridType3()->Count(), 2);
    EXPECT_EQ(form.GridType3()->RzGrid(0), form.rzStrGrdGebouw());
    EXPECT_EQ(form.GridType3()->RzGrid(1), form.rzStrGrdTotals());
    EXPECT_EQ(form.GridType3()->RzGrid(2), nullptr);
    EXPECT_EQ(form.GridType2()->Count(), 0);
    EXPECT_EQ(form.GridType3MIG()->RzGrid(0), nullptr);
}

TEST(ResGebouwForm, HasTheThreeTabsWithTheirDockPanels)
{
    Tfrm_ResGebouw form;
    QTabWidget *tabs = form.PageControl();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "Tabel");
    EXPECT_EQ(tabs->tabText(1), "Milieu-effecten");
    EXPECT_EQ(tabs->tabText(2), "Grafiek");
    EXPECT_EQ(form.pnlMilieuEffctParent()->objectName(), "pnlMilieuEffctParent");
    EXPECT_EQ(form.pnlGrafiek()->objectName(), "pnlGrafiek");
}

// The index pair is passed to get the wide table, the layout with the most columns to line up.
TEST(ResGebouwForm, TheTablesStackIntoOneBlock)
{
    Tfrm_ResGebouw form;
    form.resize(800, 600);
    auto ontw = MakeGebouwResult(QStringLiteral("A"), 100, 100, 100, 300, true);
    form.FillResults(*ontw, *ontw, ontw.get(), ontw.get());
    // Listed from top to bottom, as the loop compares each grid with the one before it.
    const TtolvernGrid *grids[] = {form.rzStrGrdName(), form.rzStrGrdHeadrs(), form.rzStrGrdGebouw(),
                                   form.rzStrGrdTotals()};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(grids[i]->x(), grids[0]->x());
        EXPECT_EQ(grids[i]->width(), grids[2]->width());
        // QRect::bottom() is y + height - 1, the last pixel row inside the grid. Starting the next
        // grid there makes the two borders overlap by one pixel instead of drawing a double line.
        EXPECT_EQ(grids[i]->y(), grids[i - 1]->geometry().bottom()) << i; // one shared line
    }
    EXPECT_GT(form.lblOpmerking()->y(), form.rzStrGrdTotals()->geometry().bottom());
}

// FillGraphs uses up the indices collected by FillResults and leaves the list empty, so a second
// call without a new fill has none to draw. The graph must be added to the chart under its name
// before FillGraphs is called.
TEST(ResGebouwForm, TheIndexChartShowsTheFourIndicesOnce)
{
    Tfrm_ResGebouw form;
    auto ontw = MakeGebouwResult(QStringLiteral("A"), 200, 100, 100, 400, true);
    auto ref = MakeGebouwResult(QStringLiteral("B"), 300, 100, 50, 450, true);
    form.FillResults(*ontw, *ref);
    Tfrm_ResGrafiek chart;
    chart.AddGraphic(kGraphIndexPerModule);
    form.FillGraphs(chart);
    EXPECT_TRUE(form.IndexValues().isEmpty());
    const TTOLVERNGraph *graph = chart.TOLVERNGraphList().GetTOLVERNGraphByName(kGraphIndexPerModule);
    EXPECT_EQ(graph->HeaderText(), "Index per module");
    EXPECT_FALSE(graph->ShowLegend());
    ASSERT_EQ(graph->ChartSeries().size(), 1);
    const TChartSeriesInfo &series = graph->ChartSeries().first();
    EXPECT_EQ(series.Title, "Ontwerp");
    EXPECT_EQ(series.Color, QColor(255, 0, 0));
    EXPECT_EQ(series.Points, (QList<std::optional<double>>{150, 100, 50, 112})); // 112,5 to even
    EXPECT_EQ(graph->GetAxisLabel(0), "materialen");
    EXPECT_EQ(graph->GetAxisLabel(3), "totaal");
}

TEST(ResWijkForm, FillsMaterialsEnergyAndWaterButNoMobility)
{
    Tfrm_ResWijk form;
    // The total is passed in and shown as given: the three costs add up to 600, but the total row
    // must read 700. Its index is 600 / 700 = 85.7, and so 86.
    auto ontw = MakeGebouwResult(QStringLiteral("Wijk Oost"), 100, 200, 300, 700, true);
    // A mobility cost that occurs nowhere else in the data, so it would be recognisable if it
    // reached the table.
    ontw->SetKostenMob(999);
    auto ref = MakeGebouwResult(QString(), 100, 100, 300, 600, true);
    form.FillResults(*ontw, *ref);
    EXPECT_EQ(form.objectName(), "frm_ResWijk");
    EXPECT_EQ(form.rzStrGrdGebouw()->RowCount(), 4);
    EXPECT_EQ(Row(form.rzStrGrdGebouw(), 3), (QStringList{"Water", "€ 300,-", "€ 300,-", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0), (QStringList{"Totaal", "€ 700,-", "€ 600,-", "86"}));
    EXPECT_EQ(form.rzStrGrdName()->Cells(0, 0), "Wijk Oost");
    EXPECT_EQ(form.IndexValues(), (QList<double>{100, 50, 100, 86}));
    for (int col = 0; col < 4; ++col)
        EXPECT_FALSE(form.rzStrGrdGebouw()->Cells(col, 1).contains("999"));
}

// Not a test: shows a filled building form (run under the screenshot tool with
// VD_SHOW_FORMS=1 and --gtest_filter=ResGebouwShow.*).
TEST(ResGebouwShow, ShowsAFilledBuildingForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    // Declared before effects, so effects is destroyed first. A Qt parent deletes its remaining
    // children, which must not happen to a widget that lives on the stack.
    Tfrm_ResGebouw form;
    Tfrm_ResMilieuEffect effects;
    auto ontw = MakeGebouwResult(QStringLiteral("Kantoorgebouw De Linde"), 18250, 42100, 1230, 61580, true);
    auto ref = MakeGebouwResult(QStringLiteral("Referentie"), 21400, 39800, 1410, 62610, true);
    auto migOntw = MakeGebouwResult(QString(), 16000, 30100, 1100, 47200, true);
    auto migRef = MakeGebouwResult(QString(), 19900, 35800, 1200, 56900, true);
    ontw->SetIsEnergieMixDefault(false);
    FillEffect(ontw->GetMilieuEffect(), 12.5);
    FillEffect(migOntw->GetMilieuEffect(), 10.25);
    // Keeps a pointer to effects and is declared after it, so the pointer stays valid for as long
    // as the host exists.
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, migOntw.get(), migRef.get(),
              {kGraphIndexPerModule});
    form.FillResults(*ontw, *ref, migOntw.get(), migRef.get());
    // Has to follow FillResults, which supplies the indices, and Dock, which is given the name of
    // the graph to draw.
    form.FillGraphs(*host.Chart);
    effects.MIGMIBshow(true);
    ShowUntilClosed(form, 900, 640, form.PageControl());
}
