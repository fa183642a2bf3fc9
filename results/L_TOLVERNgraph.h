// L_TOLVERNgraph.h
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class QChartView;

// The result charts are described in this small model; whenever the model changes, the graph rebuilds its
// chart from scratch. Nothing else in the program touches the chart's series.

enum TTOLVERNGraphStyle { gsLine, gsBar, gsPoint };
using TTOLVERNGraphStyleSet = std::set<TTOLVERNGraphStyle>;

// One named list of values, one value per x position, with its drawing style.
class TTOLVERNGraphSerie {
public:
    TTOLVERNGraphSerie() = default;
    explicit TTOLVERNGraphSerie(QString name, QList<double> values = {});

    const QString &Name() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    const QList<double> &Values() const { return FValues; }
    QList<double> &Values() { return FValues; }
    void SetValues(const QList<double> &values) { FValues = values; }
    const TTOLVERNGraphStyleSet &GraphStyle() const { return FGraphStyle; }
    void SetGraphStyle(const TTOLVERNGraphStyleSet &value) { FGraphStyle = value; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor &value) { FColor = value; }
    bool AutoColor() const { return FAutoColor; }
    void SetAutoColor(bool value) { FAutoColor = value; }
    bool ShowValues() const { return FShowValues; }
    void SetShowValues(bool value) { FShowValues = value; }

    // The smallest and largest value, 0 for an empty serie.
    double MinValue() const;
    double MaxValue() const;

private:
    QString FName;
    QList<double> FValues;
    TTOLVERNGraphStyleSet FGraphStyle{gsBar};
    QColor FColor{Qt::black};
    bool FAutoColor = true;
    bool FShowValues = true;
};

// The owned list of series; out-of-range indices are ignored.
class TTOLVERNGraphSeries {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TTOLVERNGraphSerie *GetGraphSerie(int index) const;
    void SetGraphSerie(int index, std::unique_ptr<TTOLVERNGraphSerie> serie);
    void DeleteGraphSerie(int index);
    void Add(std::unique_ptr<TTOLVERNGraphSerie> serie) { FItems.push_back(std::move(serie)); }
    void Clear();
    double MinValue() const;
    double MaxValue() const;

private:
    std::vector<std::unique_ptr<TTOLVERNGraphSerie>> FItems;
};

// One series as it was put into the chart: a serie drawn in two styles gives two of these. Kept so the
// drawn chart can be checked without reading pixels.
struct TChartSeriesInfo {
    QString Title;
    TTOLVERNGraphStyle Style = gsBar;
    QList<std::optional<double>> Points; // an empty optional is a gap
    QColor Color;
    int Tag = 0; // 1: a bar series whose marks may show values
    bool ShowInLegend = true;
};

class TTOLVERNGraph {
public:
    explicit TTOLVERNGraph(QChartView *chart);
    ~TTOLVERNGraph();
    TTOLVERNGraph(const TTOLVERNGraph &) = delete;
    TTOLVERNGraph &operator=(const TTOLVERNGraph &) = delete;

    QChartView *Chart() const { return FChart; }
    void SetChart(QChartView *value);

    bool View3D() const { return FView3D; }
    void SetView3D(bool value);
    bool ShowLegend() const { return FShowLegend; }
    void SetShowLegend(bool value);
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool value);
    bool ShowValues() const { return FShowValues; }
    void SetShowValues(bool value);
    // A copy of the x labels, or nothing when there are none.
    std::optional<QStringList> LabelsXaxis() const { return FLabelsXaxis; }
    void SetLabelsXaxis(const std::optional<QStringList> &value);
    // Values equal to this one (exactly) are drawn as gaps. Setting it repaints nothing.
    double EmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(double value) { FEmptyValue = value; }
    bool VerticalGridlines() const { return FVerticalGridlines; }
    void SetVerticalGridlines(bool value);
    bool HorizontalGridlines() const { return FHorizontalGridlines; }
    void SetHorizontalGridlines(bool value);

    const QString &HeaderText() const { return FHeaderText; }
    void SetHeaderText(const QString &value);
    const QFont &HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const QFont &value);
    bool HeaderVisible() const { return FHeaderVisible; }
    void SetHeaderVisible(bool value);
    const QString &XaxisTitleText() const { return FXaxisText; }
    void SetXaxisTitleText(const QString &value);
    const QFont &XaxisTitleFont() const { return FXaxisFont; }
    void SetXaxisTitleFont(const QFont &value);
    bool XaxisTitleVisible() const { return FXaxisVisible; }
    void SetXaxisTitleVisible(bool value);
    const QString &YaxisTitleText() const { return FYaxisText; }
    void SetYaxisTitleText(const QString &value);
    const QFont &YaxisTitleFont() const { return FYaxisFont; }
    void SetYaxisTitleFont(const QFont &value);
    bool YaxisTitleVisible() const { return FYaxisVisible; }
    void SetYaxisTitleVisible(bool value);

    int GraphSerieCount() const { return FGraphSeries.Count(); }
    double MinValue() const { return FGraphSeries.MinValue(); }
    double MaxValue() const { return FGraphSeries.MaxValue(); }

    void AddGraphSerie(std::unique_ptr<TTOLVERNGraphSerie> serie);
    TTOLVERNGraphSerie *GetGraphSerie(int index) const { return FGraphSeries.GetGraphSerie(index); }
    void SetGraphSerie(int index, std::unique_ptr<TTOLVERNGraphSerie> serie);
    void DeleteGraphSerie(int index);

    // Rebuilds the chart from the model (nothing without a chart).
    void Repaint();

    // What the last rebuild put into the chart.
    const QList<TChartSeriesInfo> &ChartSeries() const { return FChartSeries; }
    double AxisMinimum() const { return FAxisMinimum; }
    double AxisMaximum() const { return FAxisMaximum; }
    double AxisIncrement() const { return FAxisIncrement; }

    // The label of x position `index`: the x label when there is one, else the position's number.
    QString GetAxisLabel(int index) const;
    // The mark text a value of a chart series shows: kept only for bar series of a serie with ShowValues,
    // and only when the graph shows values.
    QString GetMarkText(const TChartSeriesInfo &series, const QString &markText) const;

    // The value axis' bounds and step for the given smallest and largest value.
    struct TAxisScale {
        double Minimum;
        double Maximum;
        double Increment;
    };
    static TAxisScale ScaleFor(double minValue, double maxValue);

private:
    void ApplyToChart();
    void BuildChartSeries();
    void RenderChart();

    TTOLVERNGraphSeries FGraphSeries;
    QChartView *FChart = nullptr;
    bool FView3D = false;
    bool FShowLegend = false;
    bool FMonochrome = false;
    bool FShowValues = false;
    std::optional<QStringList> FLabelsXaxis;
    double FEmptyValue = -200;
    bool FVerticalGridlines = false;
    bool FHorizontalGridlines = false;
    QString FHeaderText;
    QFont FHeaderFont;
    bool FHeaderVisible = false;
    QString FXaxisText;
    QFont FXaxisFont;
    bool FXaxisVisible = false;
    QString FYaxisText;
    QFont FYaxisFont;
    bool FYaxisVisible = false;

    QList<TChartSeriesInfo> FChartSeries;
    double FAxisMinimum = 0;
    double FAxisMaximum = 0;
    double FAxisIncrement = 0;
};
