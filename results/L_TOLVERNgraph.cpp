// L_TOLVERNgraph.cpp
#include "results/L_TOLVERNgraph.h"

#include "core/VdTolerance.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPalette>
#include <QScatterSeries>
#include <QValueAxis>

#include <cmath>

namespace {

// The colours a chart hands out to series that choose none, in the order of adding.
const QList<QColor> kAutoPalette = {
    QColor(255, 0, 0),     QColor(0, 128, 0),     QColor(255, 255, 0), QColor(0, 0, 255),
    QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 255), QColor(0, 128, 128),
    QColor(0, 0, 128),     QColor(128, 0, 0),     QColor(0, 255, 0),   QColor(128, 128, 0),
    QColor(128, 0, 128),   QColor(192, 192, 192), QColor(0, 255, 255), QColor(0, 0, 0)};

// Stands in for white in BuildChartSeries, wherever the white came from, since white lines and
// bars would vanish on a light plot area.
const QColor kSilver(192, 192, 192);

QFont DefaultGraphFont(bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"), 10);
    font.setBold(bold);
    return font;
}

QColor Grey(const QColor &colour)
{
    // The plain mean of the three channels, in whole numbers: teal (0, 128, 128) becomes 85.
    // Different colours can share one grey, as pure red and pure blue both give 85. Transparency
    // is lost, because the new colour is opaque.
    const int level = (colour.red() + colour.green() + colour.blue()) / 3;
    return QColor(level, level, level);
}

} // namespace

// --- TTOLVERNGraphSerie -----------------------------------------------------------------------------------

TTOLVERNGraphSerie::TTOLVERNGraphSerie(QString name, QList<double> values)
    : FName(std::move(name)), FValues(std::move(values))
{
}

double TTOLVERNGraphSerie::MinValue() const
{
    // For an empty list min_element returns the end iterator, which must not be dereferenced.
    if (FValues.isEmpty())
        return 0;
    return *std::min_element(FValues.cbegin(), FValues.cend());
}

double TTOLVERNGraphSerie::MaxValue() const
{
    if (FValues.isEmpty())
        return 0;
    return *std::max_element(FValues.cbegin(), FValues.cend());
}

// --- TTOLVERNGraphSeries ----------------------------------------------------------------------------------

TTOLVERNGraphSerie *TTOLVERNGraphSeries::GetGraphSerie(int index) const
{
    // Callers have to expect a null pointer here. BuildChartSeries can dereference the result at
    // once because its loop stays below Count().
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(index)].get();
}

void TTOLVERNGraphSeries::SetGraphSerie(int index, std::unique_ptr<TTOLVERNGraphSerie> serie)
{
    // With an index outside the list the new serie is destroyed on return, since the parameter
    // owns it. With a valid index the former serie is destroyed, and pointers to it from
    // GetGraphSerie end there.
    if (index < 0 || index >= Count())
        return;
    FItems[static_cast<size_t>(index)] = std::move(serie);
}

void TTOLVERNGraphSeries::DeleteGraphSerie(int index)
{
    // Later series move down by one index. Pointers to them stay valid, as the vector holds the
    // owners and not the objects.
    if (index < 0 || index >= Count())
        return;
    FItems.erase(FItems.begin() + index);
}

void TTOLVERNGraphSeries::Clear()
{
    while (!FItems.empty())
        FItems.pop_back();
}

double TTOLVERNGraphSeries::MinValue() const
{
    if (FItems.empty())
        return 0;
    // Starting from the first serie and not from 0 keeps an all-positive graph from reporting 0.
    // An empty serie does take part with its 0.
    double result = FItems.front()->MinValue();
    for (const auto &serie : FItems)
        result = std::min(result, serie->MinValue());
    return result;
}

double TTOLVERNGraphSeries::MaxValue() const
{
    if (FItems.empty())
        return 0;
    double result = FItems.front()->MaxValue();
    for (const auto &serie : FItems)
        result = std::max(result, serie->MaxValue());
    return result;
}

// --- TTOLVERNGraph ----------------------------------------------------------------------------------------

TTOLVERNGraph::TTOLVERNGraph(QChartView *chart)
    : FChart(chart), FHeaderFont(DefaultGraphFont(true)), FXaxisFont(DefaultGraphFont(false)),
      FYaxisFont(DefaultGraphFont(false))
{
    // A graph may be built without a view and filled first; SetChart then draws it. The settings
    // below outlast the rebuilds, because RenderChart replaces series and axes but leaves the
    // brushes alone.
    if (FChart) {
        const QPalette palette = QApplication::palette();
        FChart->chart()->setBackgroundBrush(palette.color(QPalette::Button));
        FChart->chart()->setPlotAreaBackgroundBrush(palette.color(QPalette::Base));
        // Qt Charts leaves the plot area's own background hidden by default, so the brush set
        // above would not show without this.
        FChart->chart()->setPlotAreaBackgroundVisible(true);
        FChart->setRubberBand(QChartView::NoRubberBand);
    }
}

// The view is held by a plain pointer and is not deleted with the graph.
TTOLVERNGraph::~TTOLVERNGraph() = default;

void TTOLVERNGraph::SetChart(QChartView *value)
{
    // Null is allowed and detaches the graph. The former view keeps what was last drawn in it.
    FChart = value;
    Repaint();
}

// Each setter made from this stores the value and rebuilds the whole chart, even when the value is
// unchanged. Setting many properties is therefore cheaper before a chart is attached, when Repaint
// returns at once.
#define VD_GRAPH_SETTER(Setter, Field, Type)                                                                 \
    void TTOLVERNGraph::Setter(Type value)                                                                   \
    {                                                                                                        \
        Field = value;                                                                                       \
        Repaint();                                                                                           \
    }

VD_GRAPH_SETTER(SetView3D, FView3D, bool)
VD_GRAPH_SETTER(SetShowLegend, FShowLegend, bool)
VD_GRAPH_SETTER(SetMonochrome, FMonochrome, bool)
VD_GRAPH_SETTER(SetShowValues, FShowValues, bool)
VD_GRAPH_SETTER(SetLabelsXaxis, FLabelsXaxis, const std::optional<QStringList> &)
VD_GRAPH_SETTER(SetVerticalGridlines, FVerticalGridlines, bool)
VD_GRAPH_SETTER(SetHorizontalGridlines, FHorizontalGridlines, bool)
VD_GRAPH_SETTER(SetHeaderText, FHeaderText, const QString &)
VD_GRAPH_SETTER(SetHeaderFont, FHeaderFont, const QFont &)
VD_GRAPH_SETTER(SetHeaderVisible, FHeaderVisible, bool)
VD_GRAPH_SETTER(SetXaxisTitleText, FXaxisText, const QString &)
VD_GRAPH_SETTER(SetXaxisTitleFont, FXaxisFont, const QFont &)
VD_GRAPH_SETTER(SetXaxisTitleVisible, FXaxisVisible, bool)
VD_GRAPH_SETTER(SetYaxisTitleText, FYaxisText, const QString &)
VD_GRAPH_SETTER(SetYaxisTitleFont, FYaxisFont, const QFont &)
VD_GRAPH_SETTER(SetYaxisTitleVisible, FYaxisVisible, bool)

#undef VD_GRAPH_SETTER

void TTOLVERNGraph::AddGraphSerie(std::unique_ptr<TTOLVERNGraphSerie> serie)
{
    // The serie must not be null, because MinValue, MaxValue and BuildChartSeries dereference each
    // entry. Changes made later through GetGraphSerie are not noticed here and need a call to
    // Repaint.
    FGraphSeries.Add(std::move(serie));
    Repaint();
}

void TTOLVERNGraph::SetGraphSerie(int index, std::unique_ptr<TTOLVERNGraphSerie> serie)
{
    FGraphSeries.SetGraphSerie(index, std::move(serie));
    Repaint();
}

void TTOLVERNGraph::DeleteGraphSerie(int index)
{
    // Automatic colours go by position, so the series behind the deleted one can change colour in
    // the rebuild.
    FGraphSeries.DeleteGraphSerie(index);
    Repaint();
}

void TTOLVERNGraph::Repaint()
{
    // Without a chart the results of the last rebuild, ChartSeries and the axis values, also stay
    // as they were.
    if (!FChart)
        return;
    ApplyToChart();
    FChart->update();
}

TTOLVERNGraph::TAxisScale TTOLVERNGraph::ScaleFor(double minValue, double maxValue)
{
    // Both ends get 10 units of room and then snap to tens. Values from 12 to 47 give 2 and 57,
    // which become 0 and 60. An empty graph, with 0 for both values, gets -10 to 10.
    const double lo = minValue - 10;
    const double hi = maxValue + 10;
    // The cut works on the absolute value and the sign is put back after it. For -23 the room
    // gives -33, which is cut to -30. The cut moves a negative bound up by less than 10, so it
    // stays below the smallest value.
    double lower = std::trunc(std::fabs(lo) * 0.1) * 10;
    if (lo < 0)
        lower = -lower;
    // Adding 0.99 before the cut rounds up to the next ten: 57 gives 5.7 + 0.99 = 6.69, so 60,
    // while 60 gives 6.99 and stays 60.
    double upper = std::trunc(std::fabs(hi) * 0.1 + 0.99) * 10;
    if (hi < 0)
        upper = -upper;
    // The span is a multiple of 10, so a fifth of it is a whole number and the rounding just
    // clears floating-point residue: 0 to 60 gives 12.
    return {lower, upper, RoundHalfEven((upper - lower) * 0.2)};
}

QString TTOLVERNGraph::GetAxisLabel(int index) const
{
    // The list may be shorter than the series. With two labels and three points the third position
    // shows "2", as positions count from 0.
    if (FLabelsXaxis && index >= 0 && index < FLabelsXaxis->size())
        return FLabelsXaxis->at(index);
    return QString::number(index);
}

QString TTOLVERNGraph::GetMarkText(const TChartSeriesInfo &series, const QString &markText) const
{
    // The last digit of Tag decides, and BuildChartSeries sets it to 0 or 1. RenderChart passes a
    // dummy text just to learn whether the result is empty.
    return FShowValues && series.Tag % 10 >= 1 ? markText : QString();
}

void TTOLVERNGraph::ApplyToChart()
{
    // The scale and the series list must both be ready before RenderChart, which reads them from
    // the fields and takes no arguments.
    const TAxisScale scale = ScaleFor(MinValue(), MaxValue());
    FAxisMinimum = scale.Minimum;
    FAxisMaximum = scale.Maximum;
    FAxisIncrement = scale.Increment;
    BuildChartSeries();
    RenderChart();
}

void TTOLVERNGraph::BuildChartSeries()
{
    FChartSeries.clear();
    for (int s = 0; s < FGraphSeries.Count(); ++s) {
        const TTOLVERNGraphSerie &serie = *FGraphSeries.GetGraphSerie(s);
        bool first = true;
        // The order is fixed, so for a serie with several styles the first one drawn here carries
        // the legend entry and picks the colour for the rest.
        for (TTOLVERNGraphStyle style : {gsLine, gsBar, gsPoint}) {
            // Points are left out in the 3D view. A serie with no other style then yields no chart
            // series and uses up no palette colour.
            if (!serie.GraphStyle().count(style) || (style == gsPoint && FView3D))
                continue;
            TChartSeriesInfo info;
            info.Title = serie.Name();
            info.Style = style;
            for (double value : serie.Values()) {
                // A gap keeps its place in the list, so later values hold their x position: with
                // the default marker, 5, -200, 7 becomes 5, gap, 7, and the 7 stays at position 2.
                if (value != FEmptyValue)
                    info.Points.append(value);
                else
                    info.Points.append(std::nullopt);
            }
            info.Tag = style == gsBar && serie.ShowValues() ? 1 : 0;
            info.ShowInLegend = first;
            // The palette index counts chart series, not series of the model. If the first serie
            // is drawn as line and bar it takes red for both, and the next automatic one starts at
            // index 2, yellow. After sixteen the palette starts again.
            if (!serie.AutoColor())
                info.Color = serie.Color();
            else if (!first)
                info.Color = FChartSeries.last().Color; // one serie keeps one colour
            else
                info.Color = kAutoPalette[FChartSeries.size() % kAutoPalette.size()];
            FChartSeries.append(info);
            first = false;
        }
    }
    // This pass covers chosen and automatic colours alike. White turns to silver first, so in
    // monochrome it ends as grey 192.
    for (TChartSeriesInfo &info : FChartSeries) {
        if (info.Color == Qt::white)
            info.Color = kSilver;
        if (FMonochrome)
            info.Color = Grey(info.Color);
    }
}

void TTOLVERNGraph::RenderChart()
{
    QChart *chart = FChart->chart();
    // Qt deletes the removed series here, so pointers to chart series must not be kept across
    // rebuilds.
    chart->removeAllSeries();
    // The angle of the x labels is the chart's own setting: it outlives the axes rebuilt here.
    int labelsAngle = 0;
    // Has to run before the axes are deleted below. On the first rebuild there are none and the
    // angle stays 0.
    for (QAbstractAxis *axis : chart->axes(Qt::Horizontal))
        labelsAngle = axis->labelsAngle();
    // axes() returns a list of its own, so axes can be removed during the loop.
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis); // hands the axis back to us
        delete axis;
    }

    chart->setTitle(FHeaderVisible ? FHeaderText : QString());
    chart->setTitleFont(FHeaderFont);
    chart->legend()->setVisible(FShowLegend);

    // The longest series sets the number of x positions; shorter ones just end earlier.
    int pointCount = 0;
    for (const TChartSeriesInfo &info : FChartSeries)
        pointCount = std::max(pointCount, static_cast<int>(info.Points.size()));
    QStringList categories;
    for (int i = 0; i < pointCount; ++i)
        categories << GetAxisLabel(i);

    // Category i is centred on x = i, which puts line and scatter points in the middle of the bar
    // group of the same position.
    auto *xAxis = new QBarCategoryAxis;
    xAxis->setCategories(categories);
    xAxis->setGridLineVisible(FVerticalGridlines);
    xAxis->setTitleText(FXaxisVisible ? FXaxisText : QString());
    xAxis->setTitleFont(FXaxisFont);
    xAxis->setLabelsAngle(labelsAngle);
    chart->addAxis(xAxis, Qt::AlignBottom);

    auto *yAxis = new QValueAxis;
    yAxis->setRange(FAxisMinimum, FAxisMaximum);
    yAxis->setLabelFormat(QStringLiteral("%.0f")); // the scale runs in whole steps
    // Dynamic ticks need a positive interval; otherwise the axis keeps its default tick count.
    if (FAxisIncrement > 0) {
        yAxis->setTickType(QValueAxis::TicksDynamic);
        // Counting from the minimum puts a tick on both ends: 0 to 60 by 12 gives 0, 12, 24, 36,
        // 48, 60.
        yAxis->setTickAnchor(FAxisMinimum);
        yAxis->setTickInterval(FAxisIncrement);
    }
    yAxis->setGridLineVisible(FHorizontalGridlines);
    yAxis->setTitleText(FYaxisVisible ? FYaxisText : QString());
    yAxis->setTitleFont(FYaxisFont);
    chart->addAxis(yAxis, Qt::AlignLeft);

    // Bars of all series stand side by side in one group per x position.
    QBarSeries *bars = nullptr;
    // Legend markers exist once a series is in the chart, so the ones to hide are collected now
    // and hidden at the end.
    QList<QAbstractSeries *> hiddenFromLegend;
    QList<QBarSet *> barSetsHiddenFromLegend;
    for (const TChartSeriesInfo &info : FChartSeries) {
        if (info.Style == gsBar) {
            if (!bars) {
                bars = new QBarSeries;
                // The width applies to the whole group: with two bar sets each bar takes 0.4 of a
                // category.
                bars->setBarWidth(0.8);
            }
            auto *set = new QBarSet(info.Title);
            set->setColor(info.Color);
            // A gap must still add a value, here 0, or the later bars of the set would move one
            // position to the left.
            for (const auto &point : info.Points)
                set->append(point.value_or(0.0));
            // Labels are switched on for the whole bar series, so a single set can hide its own
            // just by making them transparent.
            if (GetMarkText(info, QStringLiteral("@value")).isEmpty())
                set->setLabelColor(Qt::transparent);
            bars->append(set);
            if (!info.ShowInLegend)
                barSetsHiddenFromLegend << set;
            continue;
        }
        // Lines and points break at a gap: each unbroken run is its own chart series in the same colour.
        QXYSeries *current = nullptr;
        // A serie 5, gap, 7 makes two chart series of the same name; the flag leaves one legend
        // entry for both.
        bool firstRun = true;
        for (int i = 0; i < info.Points.size(); ++i) {
            if (!info.Points[i]) {
                current = nullptr;
                continue;
            }
            if (!current) {
                if (info.Style == gsLine) {
                    auto *line = new QLineSeries;
                    QPen pen(info.Color);
                    pen.setWidth(2);
                    line->setPen(pen);
                    current = line;
                } else {
                    auto *points = new QScatterSeries;
                    points->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
                    points->setMarkerSize(10);
                    current = points;
                }
                current->setName(info.Title);
                current->setColor(info.Color);
                // The series must be in the chart before the axes are attached, since attachAxis
                // works only within one chart. The chart owns the series from here on.
                chart->addSeries(current);
                current->attachAxis(xAxis);
                current->attachAxis(yAxis);
                if (!info.ShowInLegend || !firstRun)
                    hiddenFromLegend << current;
                firstRun = false;
            }
            current->append(i, *info.Points[i]);
        }
    }
    if (bars) {
        bars->setLabelsVisible(FShowValues);
        chart->addSeries(bars);
        bars->attachAxis(xAxis);
        bars->attachAxis(yAxis);
        // The legend holds one marker per bar set, so markers are matched to sets by pointer.
        for (QLegendMarker *marker : chart->legend()->markers(bars)) {
            auto *barMarker = qobject_cast<QBarLegendMarker *>(marker);
            if (barMarker && barSetsHiddenFromLegend.contains(barMarker->barset()))
                marker->setVisible(false);
        }
    }
    for (QAbstractSeries *series : hiddenFromLegend)
        for (QLegendMarker *marker : chart->legend()->markers(series))
            marker->setVisible(false);
}
