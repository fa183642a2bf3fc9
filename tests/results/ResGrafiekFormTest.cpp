// The results chart form: named charts stacked in order, the typed setters, dropping of empty energy
// posts and the colours of design and reference.
#include "support/ResultFormData.h"

#include "core/VdStringList.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResGrafiek.h"

#include <QChartView>

#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0);
const QColor kPaleGreen(0xC0, 0xDC, 0xC0);

// The parentheses of this call keep a braced list together as one macro argument; a bare {10,
// std::nullopt, 30} inside EXPECT_EQ would be split at its commas. An entry without a value stands
// for a gap in the serie.
QList<std::optional<double>> Points(std::initializer_list<std::optional<double>> values)
{
    return QList<std::optional<double>>(values);
}

// Dereferences the lookup without a check, so callers name a chart they have added. The reference
// points into the form's list and must not outlive the form.
const TTOLVERNGraph &Graph(const Tfrm_ResGrafiek &form, const QString &name)
{
    return *form.TOLVERNGraphList().GetTOLVERNGraphByName(name);
}

} // namespace

// Positions follow from the heights: the first chart starts at y 43, the next one 30 pixels below
// its end. With a first height of 200 the second would start at 43 + 200 + 30 = 273.
TEST(ResGrafiekForm, ChartsStackDownwardsInTheOrderOfAdding)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMKPerBouwdeel);
    form.AddGraphic(kGraphMilieuEffect);
    const QChartView *first = form.ChartOf(kGraphMKPerBouwdeel);
    const QChartView *second = form.ChartOf(kGraphMilieuEffect);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y(), 43);
    EXPECT_EQ(first->x(), 20);
    EXPECT_EQ(second->y(), 43 + first->height() + 30);
    // Names counts from 0, so index 1 is the second chart added.
    EXPECT_EQ(form.TOLVERNGraphList().Names(1), kGraphMilieuEffect);

    const TTOLVERNGraph &graph = Graph(form, kGraphMKPerBouwdeel);
    EXPECT_TRUE(graph.HeaderVisible());
    EXPECT_TRUE(graph.View3D());
    EXPECT_TRUE(graph.ShowLegend());
    EXPECT_TRUE(graph.HorizontalGridlines());
    // This default is what turns zeros into gaps in the serie tests further down.
    EXPECT_EQ(graph.EmptyValue(), 0.0);
}

// The form holds the effect chart, but SetModuleIndex writes to the module index chart. The setter
// does not skip a missing chart: the error of the list lookup reaches the caller, so AddGraphic
// has to come first.
TEST(ResGrafiekForm, AChartThatWasNeverAddedRaisesTheListIndexError)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMilieuEffect);
    EXPECT_THROW(form.SetModuleIndex({100, 100, 100, 100}), EStringListError);
}

TEST(ResGrafiekForm, PartCostsShowDesignInRedAndReferenceInPaleGreen)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMKPerBouwdeel);
    form.SetMatMKPerBouwdeel({10, 0, 30}, {12, 5, 0}, {"Fundering", "Vloeren", "Daken"});
    const TTOLVERNGraph &graph = Graph(form, kGraphMKPerBouwdeel);
    EXPECT_EQ(graph.HeaderText(), "Milieukosten per bouwdeel");
    EXPECT_EQ(graph.YaxisTitleText(), "Euro");
    // An ASSERT, because the lines below index both series and would read past the end if one were
    // missing.
    ASSERT_EQ(graph.ChartSeries().size(), 2);
    EXPECT_EQ(graph.ChartSeries()[0].Title, "Ontwerp");
    EXPECT_EQ(graph.ChartSeries()[0].Color, kRed);
    // A zero draws nothing: the form's empty value is 0.
    EXPECT_EQ(graph.ChartSeries()[0].Points, Points({10, std::nullopt, 30}));
    EXPECT_EQ(graph.ChartSeries()[1].Title, "Referentie");
    EXPECT_EQ(graph.ChartSeries()[1].Color, kPaleGreen);
    // Axis labels count from 0 like the points, so label 1 belongs to the design's gap: a zero
    // value keeps its place on the axis.
    EXPECT_EQ(graph.GetAxisLabel(1), "Vloeren");
}

// An empty label list makes these setters draw nothing, even though values are passed. The height
// is read before the calls because labels enlarge a chart; without labels it has to stay as it
// was.
TEST(ResGrafiekForm, SettersWithoutLabelsLeaveTheirChartEmpty)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMKPerBouwdeel);
    form.AddGraphic(kGraphIndexGebouwen);
    const int height = form.ChartOf(kGraphMKPerBouwdeel)->height();
    form.SetMatMKPerBouwdeel({1}, {2}, {});
    form.SetIndexGebouwenSerie("water", {80}, {});
    EXPECT_EQ(Graph(form, kGraphMKPerBouwdeel).GraphSerieCount(), 0);
    EXPECT_EQ(Graph(form, kGraphIndexGebouwen).GraphSerieCount(), 0);
    EXPECT_EQ(form.ChartOf(kGraphMKPerBouwdeel)->height(), height);
}

TEST(ResGrafiekForm, TheEffectChartShowsTheFourGroupTotals)
{
    // Both results are declared before the form, which gets plain pointers to them. Locals are
    // destroyed in reverse order, so the results outlive the form that refers to them.
    auto ontw = MakeGebouwResult("A", 0, 0, 0, 0);
    auto ref = MakeGebouwResult("B", 0, 0, 0, 0);
    FillEffect(ontw->GetMilieuEffect(), 1);
    FillEffect(ref->GetMilieuEffect(), 2);
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMilieuEffect);
    form.SetOntwRes(ontw.get());
    form.SetRefRes(ref.get());
    // Comes after both results are set, since the serie is built from them. The argument is also
    // worked into the header text.
    form.SetMilieuEffectSerie("materialen");
    const TTOLVERNGraph &graph = Graph(form, kGraphMilieuEffect);
    EXPECT_EQ(graph.HeaderText(), "Milieukosten materialen per milieu-effect");
    // The expected points are read from the result itself, so the test does not depend on the
    // figures that FillEffect chooses.
    const TMilieuEffect &e = ontw->GetMilieuEffect();
    ASSERT_EQ(graph.ChartSeries().size(), 2);
    // Nuisance has no figures: its total is 0 and draws nothing.
    EXPECT_EQ(graph.ChartSeries()[0].Points,
              Points({e.GetEmissieTot(), e.GetUitputtingTot(), e.GetLandgebruikTot(), std::nullopt}));
    EXPECT_EQ(graph.GetAxisLabel(0), "Emissies");
    EXPECT_EQ(graph.GetAxisLabel(3), "Hinder t.g.v.");
}

// With the design alone the setter stops before it writes anything: neither a serie nor a header
// appears, so no half-filled chart is shown.
TEST(ResGrafiekForm, TheEffectChartStaysEmptyWithoutReference)
{
    auto ontw = MakeGebouwResult("A", 0, 0, 0, 10);
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphMilieuEffect);
    form.SetOntwRes(ontw.get());
    form.SetMilieuEffectSerie("water");
    EXPECT_EQ(Graph(form, kGraphMilieuEffect).GraphSerieCount(), 0);
    EXPECT_TRUE(Graph(form, kGraphMilieuEffect).HeaderText().isEmpty());
}

// One row of the table below: the values passed to the setter and the labels expected at the last
// position and at the one before it.
struct ModuleIndexCase {
    QList<double> values;
    const char *lastLabel;
    const char *secondLast;
};

class ModuleIndexLabels : public ::testing::TestWithParam<ModuleIndexCase> {};

TEST_P(ModuleIndexLabels, FourValuesHaveNoMobilityLabel)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphIndexPerModule);
    form.SetModuleIndex(GetParam().values);
    const TTOLVERNGraph &graph = Graph(form, kGraphIndexPerModule);
    // Label positions follow the number of values: five values give last = 4, so labels 4 and 3
    // are compared.
    const int last = static_cast<int>(GetParam().values.size()) - 1;
    EXPECT_EQ(graph.GetAxisLabel(last), GetParam().lastLabel);
    EXPECT_EQ(graph.GetAxisLabel(last - 1), GetParam().secondLast);
    // The module index has no reference serie beside it, and with a single serie the legend is
    // switched off.
    EXPECT_EQ(graph.GraphSerieCount(), 1);
    EXPECT_FALSE(graph.ShowLegend());
}

// The number of values selects the labels. Four end in water, totaal; a fifth puts mobiliteit
// between those two; three have no total, so they end in energie, water.
INSTANTIATE_TEST_SUITE_P(Cases, ModuleIndexLabels,
                         ::testing::Values(ModuleIndexCase{{90, 100, 110, 95}, "totaal", "water"},
                                           ModuleIndexCase{{90, 100, 110, 120, 95}, "totaal", "mobiliteit"},
                                           ModuleIndexCase{{90, 100, 110}, "water", "energie"}));

// Two setters fill two charts of one form, and each chart keeps its own header and unit. Labels 1
// and 3 are checked to pin the order of the four travel modes.
TEST(ResGrafiekForm, MobilityChartsUseTheTravelModes)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphGemRittenMob);
    form.AddGraphic(kGraphGemAfstandMob);
    form.SetMobRitten({1, 2, 3, 4}, {2, 2, 2, 2});
    form.SetMobAfstand({10, 20, 3, 1}, {11, 21, 4, 2});
    EXPECT_EQ(Graph(form, kGraphGemRittenMob).HeaderText(), "Gemiddeld aantal ritten per etmaal");
    EXPECT_EQ(Graph(form, kGraphGemRittenMob).YaxisTitleText(), "aantal ritten");
    EXPECT_EQ(Graph(form, kGraphGemAfstandMob).YaxisTitleText(), "[km]");
    EXPECT_EQ(Graph(form, kGraphGemAfstandMob).GetAxisLabel(1), "O.V.");
    EXPECT_EQ(Graph(form, kGraphGemAfstandMob).GetAxisLabel(3), "Lopen");
}

TEST(ResGrafiekForm, AnEnergyPostThatIsZeroOnBothSidesLeavesTheChart)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphGasGebruik);
    // Post 1 (Koeling) is 0 in both lists and is dropped. Post 2 is 0 in the design alone and post
    // 3 in the reference alone, so both stay.
    QList<double> ontw{100, 0, 0, 50};
    QList<double> ref{120, 0, 30, 0};
    QStringList labels{"Verwarming", "Koeling", "Tapwater", "Correctie"};
    // The setter shortens its arguments, which is why named lists are passed instead of
    // temporaries.
    form.SetEnGas(ontw, ref, labels);
    // The caller's lists lose the empty post.
    EXPECT_EQ(labels, (QStringList{"Verwarming", "Tapwater", "Correctie"}));
    EXPECT_EQ(ontw, (QList<double>{100, 0, 50}));
    const TTOLVERNGraph &graph = Graph(form, kGraphGasGebruik);
    EXPECT_EQ(graph.HeaderText(), "Gasgebruik per jaar");
    EXPECT_EQ(graph.YaxisTitleText(), QString::fromUtf8("[m³]"));
    ASSERT_EQ(graph.ChartSeries().size(), 2);
    // A post that is zero on one side stays, drawn as a gap.
    EXPECT_EQ(graph.ChartSeries()[0].Points, Points({100, std::nullopt, 50}));
    EXPECT_EQ(graph.ChartSeries()[1].Points, Points({120, 30, std::nullopt}));
}

// All posts are zero on both sides, so nothing is left to draw. The chart is then removed from the
// list instead of being shown empty, and the charts after it are placed again from the top: gas
// moves from second place to y 43.
TEST(ResGrafiekForm, AnEnergyChartWithoutAnyUseDisappearsAndTheOthersMoveUp)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphElektriciteitsGebruik);
    form.AddGraphic(kGraphGasGebruik);
    form.AddGraphic(kGraphWarmteGebruik);
    QList<double> zeros{0, 0};
    // A second list, not the first one passed twice, because the setter takes posts out of both.
    QList<double> zerosRef{0, 0};
    QStringList labels{"Verwarming", "Ventilatoren"};
    form.SetEnEl(zeros, zerosRef, labels);
    EXPECT_EQ(form.TOLVERNGraphList().Count(), 2);
    EXPECT_EQ(form.ChartOf(kGraphElektriciteitsGebruik), nullptr);
    EXPECT_EQ(form.ChartOf(kGraphGasGebruik)->y(), 43);
    const QChartView *gas = form.ChartOf(kGraphGasGebruik);
    EXPECT_EQ(form.ChartOf(kGraphWarmteGebruik)->y(), 43 + gas->height() + 30);
}

// Both posts are used in the reference, so neither is dropped. The design has no use at all and
// gets no serie, instead of one made of gaps.
TEST(ResGrafiekForm, OnlyTheSideWithUseGetsASerie)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphWarmteGebruik);
    QList<double> ontw{0, 0};
    QList<double> ref{5, 7};
    QStringList labels{"Verwarming", "Tapwater"};
    form.SetEnWar(ontw, ref, labels);
    const TTOLVERNGraph &graph = Graph(form, kGraphWarmteGebruik);
    ASSERT_EQ(graph.GraphSerieCount(), 1);
    EXPECT_EQ(graph.GetGraphSerie(0)->Name(), "Referentie");
    // The only serie is the first one, so it is drawn red.
    EXPECT_EQ(graph.ChartSeries()[0].Color, kRed);
}

TEST(ResGrafiekForm, LabelsMakeRoomBelowTheChart)
{
    Tfrm_ResGrafiek form;
    form.AddGraphic(kGraphIndexGebouwen);
    // Measured after adding but before the labels are set. The test asks for more than 10 pixels
    // of growth, not for an exact height.
    const int before = form.ChartOf(kGraphIndexGebouwen)->height();
    form.SetIndexGebouwenSerie("energie", {80, 120}, {"Rijwoning hoek", "Kantoorgebouw met een lange naam"});
    EXPECT_GT(form.ChartOf(kGraphIndexGebouwen)->height(), before + 10);
    EXPECT_EQ(Graph(form, kGraphIndexGebouwen).HeaderText(), "Index energie per gebouwtype");
}
