// VdFResGebouw.h
#pragma once

#include "results/VdFResBaseForm.h"

#include <QList>

class QLabel;
class QTabWidget;
class TResultDataGebouw;
class Tfrm_ResGrafiek;
class TtolvernGrid;

// The text the result forms show when a design's energy mix differs from the default.
extern const QString kEnergieMixAangepast;

// The overview of a building's results: the yearly environmental cost of materials, energy and water and
// their total, design against reference, with the index of each. For a new utility building with an
// index pair and the environmental index on, the pair's columns ("MIG", "Gebouw") stand left of the
// normal ones ("MIB", "Bedrijfsv.").
class Tfrm_ResGebouw : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResGebouw(QWidget *parent = nullptr);
    ~Tfrm_ResGebouw() override;

    // One index per filled row, in call order, for the "IndexPerModule" chart.
    QList<double> &IndexValues() { return FIndexValues; }
    void SetMilieuIndex(bool value);
    void SetGebDescr(const QString &value);

    void ClearGrid(bool mig);
    // Each row: design and reference, then the index pair's design and reference.
    void SetKostenMat(double kostMatOntw, double kostMatRef, double kostMatGebrOntw, double kostMatGebrRef);
    void SetKostenEn(double kostEnOntw, double kostEnRef, double kostEnGebrOntw, double kostEnGebrRef);
    void SetKostenWat(double kostWatOntw, double kostWatRef, double kostWatGebrOntw, double kostWatGebrRef);
    // Row 4, which the table does not show.
    void SetKostenMob(double kostMobOntw, double kostMobRef, double kostMobGebrOntw, double kostMobGebrRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, double milieuTotGebrOntw,
                         double milieuTotGebrRef);
    void SetOpmerking(const QString &value);

    // Fills the tables from the results of a building: design, reference and, for a new utility building
    // that keeps them, the index pair's design and reference.
    void FillResults(const TResultDataGebouw &ontw, const TResultDataGebouw &ref,
                     const TResultDataGebouw *migOntw = nullptr, const TResultDataGebouw *migRef = nullptr);
    // Hands the collected index values to the chart form's "IndexPerModule" chart and empties them.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    TtolvernGrid *rzStrGrdName() const { return FrzStrGrdName; }
    TtolvernGrid *rzStrGrdHeadrs() const { return FrzStrGrdHeadrs; }
    TtolvernGrid *rzStrGrdGebouw() const { return FrzStrGrdGebouw; }
    TtolvernGrid *rzStrGrdTotals() const { return FrzStrGrdTotals; }
    QLabel *lblOpmerking() const { return FlblOpmerking; }

private:
    void LayoutGrids();
    void SetModuleLabels();
    void rzTbshTabelResize();
    void SetRow(TtolvernGrid *grid, int row, double ontw, double ref, double gebrOntw, double gebrRef);
    bool ShowsMIG() const { return FMIGResults && FMilieuIndex; }

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    TtolvernGrid *FrzStrGrdName = nullptr;
    TtolvernGrid *FrzStrGrdHeadrs = nullptr;
    TtolvernGrid *FrzStrGrdGebouw = nullptr;
    TtolvernGrid *FrzStrGrdTotals = nullptr;
    QLabel *FlblOpmerking = nullptr;

    QList<double> FIndexValues;
    bool FMIGResults = false;
    bool FMilieuIndex = false;
};
