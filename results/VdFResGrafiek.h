// VdFResGrafiek.h
#pragma once

#include "controls/BaseForm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QChartView;
class QFrame;
class QScrollArea;
class TResultData;
class TTOLVERNGraph;

// The names under which the result nodes file their charts.
extern const QString kGraphMKPerBouwdeel;
extern const QString kGraphMilieuEffect;
extern const QString kGraphIndexGebouwen;
extern const QString kGraphIndexPerModule;
extern const QString kGraphGemRittenMob;
extern const QString kGraphGemAfstandMob;
extern const QString kGraphElektriciteitsGebruik;
extern const QString kGraphGasGebruik;
extern const QString kGraphWarmteGebruik;

// The charts of one chart form by name, in the order of adding. The list owns the graphs; the chart
// controls belong to the form.
class TTOLVERNGraphList final {
public:
    TTOLVERNGraphList();
    ~TTOLVERNGraphList();
    TTOLVERNGraphList(const TTOLVERNGraphList &) = delete;
    TTOLVERNGraphList &operator=(const TTOLVERNGraphList &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    const QString &Names(int index) const;
    int IndexOf(const QString &name) const;
    void AddObject(const QString &name, std::unique_ptr<TTOLVERNGraph> graph);
    // Raises the list's index error for a name that was never added.
    TTOLVERNGraph *GetTOLVERNGraphByName(const QString &name) const;
    TTOLVERNGraph *GetTOLVERNGraphByIndex(int index) const;
    // Removes the last entry that holds the graph, frees the graph and its chart control.
    void DeleteGraphic(TTOLVERNGraph *graphicObject);
    void Clear();

private:
    struct TEntry {
        QString Name;
        std::unique_ptr<TTOLVERNGraph> Graph;
    };
    std::vector<TEntry> FItems;
};

// The chart page of a result node: any number of named charts stacked in a scroll box, each described by
// a graph of the chart layer. Each result node makes its own chart form and frees it when it closes.
class Tfrm_ResGrafiek final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResGrafiek(QWidget *parent = nullptr);
    ~Tfrm_ResGrafiek() override;

    TTOLVERNGraphList &TOLVERNGraphList() { return FTOLVERNGraphList; }
    const TTOLVERNGraphList &TOLVERNGraphList() const { return FTOLVERNGraphList; }
    // Design and reference result data of the environmental-cost chart; the owner keeps them.
    void SetOntwRes(const TResultData *value) { FOntwRes = value; }
    void SetRefRes(const TResultData *value) { FRefRes = value; }

    void AddGraphic(const QString &chartName);

    void SetMatMKPerBouwdeel(const QList<double> &mkSerieOntw, const QList<double> &mkSerieRef,
                             const QStringList &xLabels);
    void SetMilieuEffectSerie(const QString &formatPart);
    void SetIndexGebouwenSerie(const QString &formatPart, const QList<double> &indexSerie,
                               const QStringList &xLabels);
    void SetModuleIndex(const QList<double> &valuesList);
    void SetMobRitten(const QList<double> &rittenSerieOntw, const QList<double> &rittenSerieRef);
    void SetMobAfstand(const QList<double> &afstandSerieOntw, const QList<double> &afstandSerieRef);
    // Posts that are 0 for design and reference are dropped from the caller's lists; a chart whose
    // values are all 0 is removed.
    void SetEnEl(QList<double> &elSerieOntw, QList<double> &elSerieRef, QStringList &xLabels);
    void SetEnGas(QList<double> &gasSerieOntw, QList<double> &gasSerieRef, QStringList &xLabels);
    void SetEnWar(QList<double> &warSerieOntw, QList<double> &warSerieRef, QStringList &xLabels);

    // The chart control of a graph, for docking checks and screenshots.
    QChartView *ChartOf(const QString &name) const;

private:
    void NextGraphTop();
    void ArrangeGraphs();
    void FitBottomLabels(TTOLVERNGraph &graph);
    void ColourFirstSeries();
    void PrepareGraph(TTOLVERNGraph &graph, const QString &header, const QString &yTitle,
                      const QStringList &labels);
    void AddSerie(TTOLVERNGraph &graph, const QString &name, const QList<double> &values);
    void SetEnergy(const QString &graphName, const QString &header, const QString &unit, QList<double> &ontw,
                   QList<double> &ref, QStringList &labels);
    void UpdateContentSize();

    QFrame *FpnlGraphics = nullptr;
    QScrollArea *FscbxGraphics = nullptr;
    QWidget *FGraphicsContent = nullptr;
    int FLeft = 20;
    int FTop = 43;
    TTOLVERNGraphList FTOLVERNGraphList;
    const TResultData *FOntwRes = nullptr;
    const TResultData *FRefRes = nullptr;
};
