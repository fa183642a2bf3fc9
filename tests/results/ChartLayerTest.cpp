/*
 * Checks how series and options given to a graph turn into an axis scale, chart series, colours,
 * labels and titles. The drawing tests build a QChartView first and the graph on top of it, so the
 * view outlives the graph, and then read the outcome back from ChartSeries or from the view's own
 * chart. One serie can yield a line and a bar, so an index into ChartSeries is not a serie index.
 * Only the test of the empty graph calls Repaint; the others expect results to be current straight
 * after a setter.
 */
#include "results/L_TOLVERNgraph.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QLegendMarker>

#include <gtest/gtest.h>

namespace {

// The caller owns the serie until it moves the pointer into a graph. Without a style argument the
// serie is drawn as bars.
std::unique_ptr<TTOLVERNGraphSerie> Serie(const char *name, QList<double> values,
                                          TTOLVERNGraphStyleSet style = {gsBar})
{
    auto serie = std::make_unique<TTOLVERNGraphSerie>(QString::fromUtf8(name), std::move(values));
    serie->SetGraphStyle(style);
    return serie;
}

// Hidden entries keep their marker in the legend's list, so the length of that list would count
// too many.
int VisibleLegendEntries(QChart *chart)
{
    int count = 0;
    for (QLegendMarker *marker : chart->legend()->markers())
        count += marker->isVisible() ? 1 : 0;
    return count;
}

} // namespace

struct ScaleCase {
    double min;
    double max;
    double lower;
    double upper;
    double increment;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ScaleCase; without it a failing case is shown as raw bytes.
void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << c.min << ".." << c.max;
}

class ValueAxisScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ValueAxisScale, RoundsOutwardToTensWithFiveSteps)
{
    const auto &c = GetParam();
    const auto scale = TTOLVERNGraph::ScaleFor(c.min, c.max);
    EXPECT_DOUBLE_EQ(scale.Minimum, c.lower);
    EXPECT_DOUBLE_EQ(scale.Maximum, c.upper);
    EXPECT_DOUBLE_EQ(scale.Increment, c.increment);
}

// The upper bound lies one ten above the rounded-up maximum: 47 goes to 50 and then to 60, and -20
// goes to -10. The lower bound lies strictly below the minimum: 3 gives 0, but 0 gives -10. The
// increment is a fifth of the span, so -10..50000010 gives 50000020 / 5 = 10000004.
INSTANTIATE_TEST_SUITE_P(Cases, ValueAxisScale,
                         ::testing::Values(ScaleCase{3, 47, 0, 60, 12}, ScaleCase{-25, 5, -30, 20, 10},
                                           ScaleCase{0, 0, -10, 10, 4},
                                           // halves of the step go to the even neighbour: 0..70 gives 14
                                           ScaleCase{0, 55, -10, 70, 16}, ScaleCase{-65, -20, -70, -10, 12},
                                           // far beyond a million the axis still covers every value
                                           ScaleCase{0, 5e7, -10, 50000010, 10000004}));

TEST(ChartLayer, AGraphWithoutSeriesScalesFromMinusTenToTen)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    graph.Repaint();
    EXPECT_EQ(graph.AxisMinimum(), -10);
    EXPECT_EQ(graph.AxisMaximum(), 10);
    EXPECT_EQ(graph.AxisIncrement(), 4);
}

TEST(ChartLayer, MinAndMaxCoverValuesOfAnyMagnitude)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    // The highest value is in the first serie and the lowest in the second, so the extremes must
    // be taken over both.
    graph.AddGraphSerie(Serie("a", {2e6, 3e6}));
    graph.AddGraphSerie(Serie("b", {-5e6}));
    EXPECT_EQ(graph.MinValue(), -5e6);
    EXPECT_EQ(graph.MaxValue(), 3e6);
    EXPECT_LE(graph.AxisMinimum(), -5e6);
    EXPECT_GE(graph.AxisMaximum(), 3e6);
}

TEST(ChartLayer, ASerieInThreeStylesOnA3DGraphGivesLineAndBarInOneColour)
{
    QChartView view;
    view.show(); // legend markers report visibility only on a shown chart
    TTOLVERNGraph graph(&view);
    graph.SetView3D(true);
    graph.SetShowLegend(true);
    // The point style adds no chart series of its own here, so three styles give two entries, the
    // line before the bar. Only the first carries the legend entry, otherwise the name would
    // appear twice.
    graph.AddGraphSerie(Serie("Ontwerp", {1, 2}, {gsLine, gsBar, gsPoint}));
    const auto &series = graph.ChartSeries();
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].Style, gsLine);
    EXPECT_EQ(series[1].Style, gsBar);
    EXPECT_EQ(series[0].Color, series[1].Color);
    EXPECT_TRUE(series[0].ShowInLegend);
    EXPECT_FALSE(series[1].ShowInLegend);
    QCoreApplication::processEvents();
    EXPECT_EQ(VisibleLegendEntries(view.chart()), 1);
}

TEST(ChartLayer, ValuesEqualToTheEmptyValueLeaveGaps)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    // Zero now means "no value": 4, 0, 7 keeps three positions, with an empty optional in the
    // middle, so later points do not shift to the left.
    graph.SetEmptyValue(0);
    graph.AddGraphSerie(Serie("Ontwerp", {4, 0, 7}, {gsLine}));
    const auto &points = graph.ChartSeries().at(0).Points;
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], 4.0);
    EXPECT_FALSE(points[1].has_value());
    EXPECT_EQ(points[2], 7.0);
    // the broken line is drawn as two runs, one legend entry at most
    EXPECT_EQ(view.chart()->series().size(), 2);
}

TEST(ChartLayer, OutOfRangeSetAndDeleteChangeNothing)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    graph.AddGraphSerie(Serie("a", {1}));
    // With one serie, index 1 is just past the end: setting there does not append. The count, the
    // name and the null result below show that the rejected calls left the first serie alone.
    graph.SetGraphSerie(1, Serie("b", {2}));
    graph.SetGraphSerie(-1, Serie("c", {3}));
    graph.DeleteGraphSerie(5);
    ASSERT_EQ(graph.GraphSerieCount(), 1);
    EXPECT_EQ(graph.GetGraphSerie(0)->Name(), "a");
    EXPECT_EQ(graph.GetGraphSerie(1), nullptr);
    graph.SetGraphSerie(0, Serie("d", {4}));
    EXPECT_EQ(graph.GetGraphSerie(0)->Name(), "d");
    graph.DeleteGraphSerie(0);
    EXPECT_EQ(graph.GraphSerieCount(), 0);
}

struct ColourCase {
    QColor given;
    bool monochrome;
    QColor drawn;
};

void PrintTo(const ColourCase &c, std::ostream *os)
{
    *os << c.given.name().toStdString() << (c.monochrome ? " mono" : "") << " -> "
        << c.drawn.name().toStdString();
}

class SerieColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(SerieColour, WhiteBecomesSilverAndMonochromeGreys)
{
    const auto &c = GetParam();
    QChartView view;
    TTOLVERNGraph graph(&view);
    graph.SetMonochrome(c.monochrome);
    auto serie = Serie("a", {1});
    // Turned off so that the colour under test is the given one and not one picked by the graph.
    serie->SetAutoColor(false);
    serie->SetColor(c.given);
    graph.AddGraphSerie(std::move(serie));
    EXPECT_EQ(graph.ChartSeries().at(0).Color, c.drawn);
}

// Red in monochrome becomes 0x55 = 85, the plain mean (255 + 0 + 0) / 3; Qt's weighted qGray would
// give 87. White ends as silver in both modes, since the grey of (192, 192, 192) is that same
// colour.
INSTANTIATE_TEST_SUITE_P(Cases, SerieColour,
                         ::testing::Values(ColourCase{Qt::white, false, QColor(192, 192, 192)},
                                           ColourCase{QColor(255, 0, 0), true, QColor(0x55, 0x55, 0x55)},
                                           ColourCase{QColor(10, 20, 30), false, QColor(10, 20, 30)},
                                           ColourCase{Qt::white, true, QColor(192, 192, 192)}));

TEST(ChartLayer, AutomaticColoursDifferPerSerie)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    graph.AddGraphSerie(Serie("Ontwerp", {1}));
    graph.AddGraphSerie(Serie("Referentie", {2}));
    EXPECT_NE(graph.ChartSeries().at(0).Color, graph.ChartSeries().at(1).Color);
}

TEST(ChartLayer, XLabelsShorterThanTheValuesLeaveNumbers)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    // Two labels for three values: position 2 falls back to its own zero-based index as text.
    // Passing nullopt later drops the labels altogether, so position 0 reads "0".
    graph.SetLabelsXaxis(QStringList{QStringLiteral("Fundering"), QStringLiteral("Gevels")});
    graph.AddGraphSerie(Serie("a", {1, 2, 3}));
    EXPECT_EQ(graph.GetAxisLabel(0), "Fundering");
    EXPECT_EQ(graph.GetAxisLabel(1), "Gevels");
    EXPECT_EQ(graph.GetAxisLabel(2), "2");
    graph.SetLabelsXaxis(std::nullopt);
    EXPECT_EQ(graph.GetAxisLabel(0), "0");
}

TEST(ChartLayer, MarksShowOnlyForBarsOfASerieWithValuesOnAGraphThatShowsThem)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    graph.AddGraphSerie(Serie("a", {1}, {gsLine, gsBar}));
    auto hidden = Serie("b", {1});
    hidden->SetShowValues(false);
    graph.AddGraphSerie(std::move(hidden));
    // Serie "a" gives entries 0 (line) and 1 (bar), and "b" gives entry 2 (bar). The list is asked
    // for again after SetShowValues, so the later checks use entries from the new state.
    const auto &series = graph.ChartSeries();
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(graph.GetMarkText(series[1], "12"), ""); // graph does not show values
    graph.SetShowValues(true);
    EXPECT_EQ(graph.GetMarkText(graph.ChartSeries()[0], "12"), "");   // a line
    EXPECT_EQ(graph.GetMarkText(graph.ChartSeries()[1], "12"), "12"); // a bar of a serie with values
    EXPECT_EQ(graph.GetMarkText(graph.ChartSeries()[2], "12"), "");   // its serie hides values
}

TEST(ChartLayer, TitlesAppearOnlyWhenVisible)
{
    QChartView view;
    TTOLVERNGraph graph(&view);
    // The text is remembered while the header is hidden; making it visible is enough to bring it
    // to the chart.
    graph.SetHeaderText(QStringLiteral("Milieukosten per bouwdeel"));
    EXPECT_EQ(view.chart()->title(), "");
    graph.SetHeaderVisible(true);
    EXPECT_EQ(view.chart()->title(), "Milieukosten per bouwdeel");
}
