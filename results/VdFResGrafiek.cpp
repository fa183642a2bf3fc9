// VdFResGrafiek.cpp
#include "results/VdFResGrafiek.h"

#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdItemList.h"
#include "core/VdTolerance.h"
#include "results/L_TOLVERNgraph.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QFrame>
#include <QLegend>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Builds and fills a scrollable column of named charts. AddGraphic creates an empty chart under
// one of these names; a later Set call finds it by the same name, gives it header, axis title and
// labels, adds its series and colours them. The lookup raises an index error when the name was not
// added first. The charts' positions follow from the heights of those listed before them, so a
// chart that grows or goes is followed by a new stacking of the column and a new size for the
// scrolled area.
const QString kGraphMKPerBouwdeel = QStringLiteral("MKPerBouwdeel");
const QString kGraphMilieuEffect = QStringLiteral("MilieuEffectGraph");
const QString kGraphIndexGebouwen = QStringLiteral("IndexGebouwen");
const QString kGraphIndexPerModule = QStringLiteral("IndexPerModule");
const QString kGraphGemRittenMob = QStringLiteral("GemRittenMob");
const QString kGraphGemAfstandMob = QStringLiteral("GemAfstandMob");
const QString kGraphElektriciteitsGebruik = QStringLiteral("ElektriciteitsGebruikID");
const QString kGraphGasGebruik = QStringLiteral("GasGebruikID");
const QString kGraphWarmteGebruik = QStringLiteral("WarmteGebruikID");

namespace {

// Series names for the legend. Where a chart takes both, the design is added first, because the
// colours go by position in the graph.
const QString kOntwerp = QStringLiteral("Ontwerp");
const QString kReferentie = QStringLiteral("Referentie");
const QString kEuroAxis = QStringLiteral("Euro");
const QString kIndexAxis = QStringLiteral("Index");

// The chart control's own size before the form widens it.
constexpr int kDefaultChartWidth = 400;
constexpr int kDefaultChartHeight = 250;
// Read in two ways: 335 - 360 = -25 degrees is the slant given to the axis labels, and 335 - 270 =
// 65 degrees is the angle whose cosine gives their height. Changing it here keeps the slant and
// the reserved space in step.
constexpr int kLabelAngle = 335;
constexpr int kGraphGap = 30;

const QColor kFirstSerieColour(255, 0, 0);
const QColor kSecondSerieColour(0xC0, 0xDC, 0xC0);

// Keeps the order of the source list, since charts match labels and values by position.
QStringList ToStringList(const TStringList &list)
{
    QStringList result;
    for (int i = 0; i < list.Count(); ++i)
        result << list.Strings(i);
    return result;
}

// Exact comparison, and also true for an empty list. SetEnergy relies on the latter when every
// pair of a chart has been dropped.
bool AllZero(const QList<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double value) { return value == 0.0; });
}

// Where design and reference are both exactly 0 the post says nothing: it leaves the chart with its label.
void DropZeroPairs(QList<double> &ontw, QList<double> &ref, QStringList &labels)
{
    // One index serves all three lists, so lists of unequal length are left as they are.
    if (ontw.size() != ref.size() || ontw.size() != labels.size())
        return;
    // Backwards, so that a removal does not shift entries still to be checked. Design {0, 5, 0}
    // against reference {0, 0, 3} loses only index 0 and becomes {5, 0} against {0, 3}: a zero on
    // one side alone stays.
    for (qsizetype i = ontw.size() - 1; i >= 0; --i) {
        if (ontw[i] == 0.0 && ref[i] == 0.0) {
            ontw.removeAt(i);
            ref.removeAt(i);
            labels.removeAt(i);
        }
    }
}

} // namespace

// --- TTOLVERNGraphList ------------------------------------------------------------------------------------

TTOLVERNGraphList::TTOLVERNGraphList() = default;

TTOLVERNGraphList::~TTOLVERNGraphList() = default;

// The reference points into the list's own storage, so it must not be kept across an addition or a
// removal.
const QString &TTOLVERNGraphList::Names(int index) const
{
    if (index < 0 || index >= Count())
        VdItemListDetail::RaiseIndexError(index);
    return FItems[static_cast<std::size_t>(index)].Name;
}

// Ignores case and returns the first match, or -1. Of two charts added under the same name only
// the earlier can be found by name.
int TTOLVERNGraphList::IndexOf(const QString &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Takes over the graph but not its chart control. The name is not checked for duplicates.
void TTOLVERNGraphList::AddObject(const QString &name, std::unique_ptr<TTOLVERNGraph> graph)
{
    FItems.push_back({name, std::move(graph)});
}

TTOLVERNGraph *TTOLVERNGraphList::GetTOLVERNGraphByName(const QString &name) const
{
    // An unknown name arrives as -1 and fails the range check of the index lookup, so callers may
    // dereference the result without testing for a missing name.
    return GetTOLVERNGraphByIndex(IndexOf(name));
}

TTOLVERNGraph *TTOLVERNGraphList::GetTOLVERNGraphByIndex(int index) const
{
    if (index < 0 || index >= Count())
        VdItemListDetail::RaiseIndexError(index);
    return FItems[static_cast<std::size_t>(index)].Graph.get();
}

// Works from the end and stops at the first hit. A graph that is not in the list is ignored, and
// its chart control is then left alone.
void TTOLVERNGraphList::DeleteGraphic(TTOLVERNGraph *graphicObject)
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (FItems[static_cast<std::size_t>(i)].Graph.get() != graphicObject)
            continue;
        // Read before the erase, which destroys the graph and with it the way to its chart. The
        // control is deleted last, so the graph is gone before the widget it describes.
        QChartView *chart = graphicObject->Chart();
        FItems.erase(FItems.begin() + i);
        delete chart;
        return;
    }
}

void TTOLVERNGraphList::Clear()
{
    // Frees the graphs only; the chart controls stay with their parent widget.
    FItems.clear();
}

// --- Tfrm_ResGrafiek --------------------------------------------------------------------------------------

Tfrm_ResGrafiek::Tfrm_ResGrafiek(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResGrafiek"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FpnlGraphics = new QFrame(this);
    FpnlGraphics->setObjectName(QStringLiteral("pnlGraphics"));
    layout->addWidget(FpnlGraphics);
    auto *panelLayout = new QVBoxLayout(FpnlGraphics);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    FscbxGraphics = new QScrollArea(FpnlGraphics);
    FscbxGraphics->setObjectName(QStringLiteral("scbxGraphics"));
    FscbxGraphics->setFrameShape(QFrame::NoFrame);
    // The content widget keeps the size UpdateContentSize gives it. The charts are placed by
    // coordinates, without a layout, so the scroll area can't work out the extent by itself.
    FscbxGraphics->setWidgetResizable(false);
    // Made without a parent because setWidget below hands it to the scroll area.
    FGraphicsContent = new QWidget;
    FGraphicsContent->setObjectName(QStringLiteral("scbxGraphicsContent"));
    FscbxGraphics->setWidget(FGraphicsContent);
    panelLayout->addWidget(FscbxGraphics);
    SetControls(this);
    FLeft = 20;
    FTop = 43;
}

Tfrm_ResGrafiek::~Tfrm_ResGrafiek()
{
    // The graphs go first; their chart controls are children of the form and go with it.
    FTOLVERNGraphList.Clear();
}

QChartView *Tfrm_ResGrafiek::ChartOf(const QString &name) const
{
    const int index = FTOLVERNGraphList.IndexOf(name);
    // Unlike GetTOLVERNGraphByName this gives null for an unknown name, for callers that only want
    // to know whether a chart is there.
    return index < 0 ? nullptr : FTOLVERNGraphList.GetTOLVERNGraphByIndex(index)->Chart();
}

void Tfrm_ResGrafiek::AddGraphic(const QString &chartName)
{
    // As a child of the scrolled content the control is freed with the form, unless DeleteGraphic
    // frees it earlier.
    auto *chart = new QChartView(FGraphicsContent);
    chart->setObjectName(chartName);
    chart->setRenderHint(QPainter::Antialiasing);
    // 400 + 150 = 550 by 250 before ConvertPixels. The height grows later, when the labels are
    // known.
    chart->resize(ConvertPixels(kDefaultChartWidth + 150), ConvertPixels(kDefaultChartHeight));
    chart->setFrameShape(QFrame::NoFrame);
    auto graph = std::make_unique<TTOLVERNGraph>(chart);

    QFont headerFont = graph->HeaderFont();
    headerFont.setFamily(QStringLiteral("Tahoma"));
    graph->SetHeaderFont(headerFont);
    graph->SetHeaderVisible(true);
    graph->SetYaxisTitleVisible(true);
    graph->SetXaxisTitleVisible(true);
    graph->SetHorizontalGridlines(true);
    graph->SetEmptyValue(0); // zero values draw nothing
    graph->SetShowLegend(true);
    graph->SetView3D(true);
    // The label angle is kept by the chart layer across rebuilds.
    for (QAbstractAxis *axis : chart->chart()->axes(Qt::Horizontal))
        axis->setLabelsAngle(kLabelAngle - 360);

    // Has to come before AddObject: the sum covers the charts already listed, and counting the new
    // one would put it a full chart height too low.
    NextGraphTop();
    chart->move(FLeft, FTop);

    const QColor face = QApplication::palette().color(QPalette::Button);
    chart->chart()->setBackgroundBrush(face);
    chart->chart()->setBackgroundRoundness(0);
    chart->chart()->legend()->setAlignment(Qt::AlignRight);
    chart->chart()->legend()->setBrush(face);
    chart->chart()->legend()->setBackgroundVisible(true);
    chart->setRubberBand(QChartView::NoRubberBand);
    // A child added to a window that is already visible stays hidden until it is shown.
    chart->show();

    // The graph moves into the list here, so its settings have to be made above. UpdateContentSize
    // reads the list and therefore follows.
    FTOLVERNGraphList.AddObject(chartName, std::move(graph));
    UpdateContentSize();
}

// Sums the listed charts from the first top of 43. With two charts of 250 high the next one starts
// at 43 + 280 + 280 = 603.
void Tfrm_ResGrafiek::NextGraphTop()
{
    FTop = 43;
    for (int i = 0; i < FTOLVERNGraphList.Count(); ++i)
        FTop += FTOLVERNGraphList.GetTOLVERNGraphByIndex(i)->Chart()->height() + kGraphGap;
}

// Restacks the charts in list order and leaves their horizontal position alone. Needed after a
// chart has changed height, which would otherwise overlap the next one, and after a removal, which
// leaves a gap.
void Tfrm_ResGrafiek::ArrangeGraphs()
{
    FTop = 43;
    for (int i = 0; i < FTOLVERNGraphList.Count(); ++i) {
        QChartView *chart = FTOLVERNGraphList.GetTOLVERNGraphByIndex(i)->Chart();
        chart->move(chart->x(), FTop);
        FTop += chart->height() + kGraphGap;
    }
    UpdateContentSize();
}

// Takes the furthest right and bottom edge of the charts and adds a margin. One chart at x 20 and
// 550 wide ends at 569, so the content becomes 589 wide. With no charts only the margins remain,
// 20 by 30.
void Tfrm_ResGrafiek::UpdateContentSize()
{
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < FTOLVERNGraphList.Count(); ++i) {
        const QChartView *chart = FTOLVERNGraphList.GetTOLVERNGraphByIndex(i)->Chart();
        right = std::max(right, chart->geometry().right());
        bottom = std::max(bottom, chart->geometry().bottom());
    }
    FGraphicsContent->resize(right + FLeft, bottom + kGraphGap);
}

// Makes the chart higher by the room its slanted labels take, so that they do not eat into the
// plot. The height is added to the current one, so a second call on the same chart enlarges it
// again.
void Tfrm_ResGrafiek::FitBottomLabels(TTOLVERNGraph &graph)
{
    QChartView *chart = graph.Chart();
    QFont labelFont = chart->font();
    const QList<QAbstractAxis *> axes = chart->chart()->axes(Qt::Horizontal);
    // Without a horizontal axis the chart's own font serves for measuring.
    if (!axes.isEmpty())
        labelFont = axes.first()->labelsFont();
    const QFontMetrics metrics(labelFont);
    int widest = 0;
    for (const QString &label : graph.LabelsXaxis().value_or(QStringList()))
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // A widest label of 100 pixels takes cos(65) * 100, about 42, plus 10 spare, so a chart of 250
    // becomes 302 high. Without labels only the 10 is added.
    const int space = static_cast<int>(std::lround(CosDeg(kLabelAngle - 270) * widest)) + 10;
    chart->resize(chart->width(), chart->height() + space);
}

// Goes through the whole list, so charts filled earlier are coloured and repainted again as well.
// Charts without series are skipped, and a null second series means that there is only one to
// colour.
void Tfrm_ResGrafiek::ColourFirstSeries()
{
    for (int i = 0; i < FTOLVERNGraphList.Count(); ++i) {
        TTOLVERNGraph *graph = FTOLVERNGraphList.GetTOLVERNGraphByIndex(i);
        if (graph->GraphSerieCount() == 0)
            continue;
        TTOLVERNGraphSerie *first = graph->GetGraphSerie(0);
        first->SetAutoColor(false);
        first->SetColor(kFirstSerieColour);
        if (TTOLVERNGraphSerie *second = graph->GetGraphSerie(1)) {
            second->SetAutoColor(false);
            second->SetColor(kSecondSerieColour);
        }
        graph->Repaint();
    }
}

void Tfrm_ResGrafiek::PrepareGraph(TTOLVERNGraph &graph, const QString &header, const QString &yTitle,
                                   const QStringList &labels)
{
    graph.SetHeaderText(header);
    graph.SetYaxisTitleText(yTitle);
    // The labels go first because FitBottomLabels measures them, and the stacking goes last
    // because it needs the new height.
    graph.SetLabelsXaxis(labels);
    FitBottomLabels(graph);
    ArrangeGraphs();
}

void Tfrm_ResGrafiek::AddSerie(TTOLVERNGraph &graph, const QString &name, const QList<double> &values)
{
    graph.AddGraphSerie(std::make_unique<TTOLVERNGraphSerie>(name, values));
}

void Tfrm_ResGrafiek::SetMatMKPerBouwdeel(const QList<double> &mkSerieOntw, const QList<double> &mkSerieRef,
                                          const QStringList &xLabels)
{
    // Returns before the lookup, so without labels the chart need not have been added. One that
    // was added stays as it is.
    if (xLabels.isEmpty())
        return;
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphMKPerBouwdeel);
    PrepareGraph(graph, QStringLiteral("Milieukosten per bouwdeel"), kEuroAxis, xLabels);
    AddSerie(graph, kOntwerp, mkSerieOntw);
    AddSerie(graph, kReferentie, mkSerieRef);
    ColourFirstSeries();
}

void Tfrm_ResGrafiek::SetMilieuEffectSerie(const QString &formatPart)
{
    // Both results must have been handed over with SetOntwRes and SetRefRes; with one missing the
    // chart is left unfilled.
    if (!FOntwRes || !FRefRes)
        return;
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphMilieuEffect);
    PrepareGraph(graph, QStringLiteral("Milieukosten %1 per milieu-effect").arg(formatPart), kEuroAxis,
                 ToStringList(MilieuEffectGroepList));
    // The order of these four totals has to follow MilieuEffectGroepList, because value and label
    // meet by position only.
    const auto groupTotals = [](const TResultData &data) {
        const TMilieuEffect &effect = data.GetMilieuEffect();
        return QList<double>{effect.GetEmissieTot(), effect.GetUitputtingTot(), effect.GetLandgebruikTot(),
                             effect.GetHinderTot()};
    };
    AddSerie(graph, kOntwerp, groupTotals(*FOntwRes));
    AddSerie(graph, kReferentie, groupTotals(*FRefRes));
    ColourFirstSeries();
}

void Tfrm_ResGrafiek::SetIndexGebouwenSerie(const QString &formatPart, const QList<double> &indexSerie,
                                            const QStringList &xLabels)
{
    if (xLabels.isEmpty())
        return;
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphIndexGebouwen);
    // A single series needs no legend.
    graph.SetShowLegend(false);
    PrepareGraph(graph, QStringLiteral("Index %1 per gebouwtype").arg(formatPart), kIndexAxis, xLabels);
    AddSerie(graph, kOntwerp, indexSerie);
    ColourFirstSeries();
}

void Tfrm_ResGrafiek::SetModuleIndex(const QList<double> &valuesList)
{
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphIndexPerModule);
    graph.SetShowLegend(false);
    // The number of values decides the labels: as many as ModuleList has entries gives the full
    // list, another number gives ModuleZonderMobList.
    const QStringList labels = valuesList.size() == ModuleList.Count() ? ToStringList(ModuleList)
                                                                       : ToStringList(ModuleZonderMobList);
    PrepareGraph(graph, QStringLiteral("Index per module"), kIndexAxis, labels);
    AddSerie(graph, kOntwerp, valuesList);
    ColourFirstSeries();
}

// Both lists must be in the order of VervoerswijzeList, which supplies the labels. SetMobAfstand
// expects the same.
void Tfrm_ResGrafiek::SetMobRitten(const QList<double> &rittenSerieOntw, const QList<double> &rittenSerieRef)
{
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphGemRittenMob);
    PrepareGraph(graph, QStringLiteral("Gemiddeld aantal ritten per etmaal"), QStringLiteral("aantal ritten"),
                 ToStringList(VervoerswijzeList));
    AddSerie(graph, kOntwerp, rittenSerieOntw);
    AddSerie(graph, kReferentie, rittenSerieRef);
    ColourFirstSeries();
}

void Tfrm_ResGrafiek::SetMobAfstand(const QList<double> &afstandSerieOntw,
                                    const QList<double> &afstandSerieRef)
{
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(kGraphGemAfstandMob);
    PrepareGraph(graph, QStringLiteral("Gemiddelde verplaatsingsafstand per etmaal"), QStringLiteral("[km]"),
                 ToStringList(VervoerswijzeList));
    AddSerie(graph, kOntwerp, afstandSerieOntw);
    AddSerie(graph, kReferentie, afstandSerieRef);
    ColourFirstSeries();
}

// Shared path of the three energy charts. Design {0, 0} and reference {0, 3} first lose index 0;
// the design that is left is {0} and gets no series, so only the reference {3} is drawn. The
// caller's lists and labels stay shortened afterwards.
void Tfrm_ResGrafiek::SetEnergy(const QString &graphName, const QString &header, const QString &unit,
                                QList<double> &ontw, QList<double> &ref, QStringList &labels)
{
    if (labels.isEmpty())
        return;
    // Before the labels reach the graph, so that the axis and the reserved height cover only the
    // posts that are left.
    DropZeroPairs(ontw, ref, labels);
    TTOLVERNGraph &graph = *FTOLVERNGraphList.GetTOLVERNGraphByName(graphName);
    PrepareGraph(graph, header, unit, labels);
    bool allZero = true;
    if (!AllZero(ontw)) {
        AddSerie(graph, kOntwerp, ontw);
        allZero = false;
    }
    if (!AllZero(ref)) {
        AddSerie(graph, kReferentie, ref);
        allZero = false;
    }
    if (allZero) {
        // Frees the graph the reference above points to, so it must not be used from here on. The
        // name leaves the list too, and a later fill needs a new AddGraphic. The restacking closes
        // the gap.
        FTOLVERNGraphList.DeleteGraphic(&graph);
        ArrangeGraphs();
    } else {
        ColourFirstSeries();
    }
}

void Tfrm_ResGrafiek::SetEnEl(QList<double> &elSerieOntw, QList<double> &elSerieRef, QStringList &xLabels)
{
    SetEnergy(kGraphElektriciteitsGebruik, QStringLiteral("Elektriciteitsgebruik per jaar"),
              QStringLiteral("[kWh]"), elSerieOntw, elSerieRef, xLabels);
}

void Tfrm_ResGrafiek::SetEnGas(QList<double> &gasSerieOntw, QList<double> &gasSerieRef, QStringList &xLabels)
{
    SetEnergy(kGraphGasGebruik, QStringLiteral("Gasgebruik per jaar"), QStringLiteral("[m\u00B3]"),
              gasSerieOntw, gasSerieRef, xLabels);
}

void Tfrm_ResGrafiek::SetEnWar(QList<double> &warSerieOntw, QList<double> &warSerieRef, QStringList &xLabels)
{
    SetEnergy(kGraphWarmteGebruik, QStringLiteral("Warmtegebruik per jaar"), QStringLiteral("[GJ]"),
              warSerieOntw, warSerieRef, xLabels);
}
