// VdFResMob_Geb.h
#pragma once

#include "catalogue/VdResData.h"
#include "core/VdTypes.h"
#include "results/VdFResBaseForm.h"
#include "results/VdResPairedTable.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QScrollBar;
class QTabWidget;
class Tfrm_ResGrafiek;
class TtolvernGrid;

// The travel results of one building per transport mode: the yearly environmental cost of car and public
// transport, the modal split, the mobility in primary energy, the average trips and distances, design
// against reference. Mobility is shown for information only: the form shows no index.
class Tfrm_ResMob_Geb final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMob_Geb(QWidget *parent = nullptr);
    ~Tfrm_ResMob_Geb() override;

    // Average trips and distances per mode (car, public transport, bicycle, walking), collected for the
    // charts.
    QList<double> &RittenOntwValues() { return FRittenOntwValues; }
    QList<double> &RittenRefValues() { return FRittenRefValues; }
    QList<double> &AfstandOntwValues() { return FAfstandOntwValues; }
    QList<double> &AfstandRefValues() { return FAfstandRefValues; }

    void SetProvincie(const QString &value);
    void SetVersted(const QString &value);
    void SetVariable(const QString &value);
    void SetGebDescr(const QString &value);
    void SetMilieuKosten(double autoOntw, double kAutoRef, double kOVOntw, double kOVRef);
    void SetVerdeling(const TVervoersData &verdelingOntw, const TVervoersData &verdelingRef);
    void SetMobiliteit(const TVervoersData &mobiliteitOntw, const TVervoersData &mobiliteitRef);
    void SetGemRitten(const TVervoersData &gemRittenOntw, const TVervoersData &gemRittenRef);
    void SetGemAfstand(const TVervoersData &gemAfstandOntw, const TVervoersData &gemAfstandRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);
    // Empties the figures and lays the table out anew.
    void ClearGrid();

    // Fills the form from a building's mobility results as its result node does; a utility building
    // shows its employees, a dwelling its type and the figures per household.
    void FillResults(TGebouwType gebType, const TResultDataMobGeb &ontw, const TResultDataMobGeb &ref);
    // Hands the trips, the distances and the effect totals to the chart form and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FTable->ScrollBar(); }
    TtolvernGrid *rzStrGrdName() const { return FTable->Name(); }
    TtolvernGrid *rzStrGrdHeadrs() const { return FTable->Headrs(); }
    TtolvernGrid *rzStrGrdMobGeb() const { return FTable->Table(); }
    TtolvernGrid *rzStrGrdTotals() const { return FTable->Totals(); }
    QLabel *lblOverzicht() const { return FlblOverzicht; }
    QLabel *lblMedwOfWType() const { return FlblMedwOfWType; }
    QLabel *lblLetOp() const { return FlblLetOp; }
    QLabel *lblGeenMobIndex() const { return FlblGeenMobIndex; }
    QLabel *rzPnlProv() const { return FrzPnlProv; }
    QLabel *rzPnlVersted() const { return FrzPnlVersted; }
    QLabel *rzPnlVariable() const { return FrzPnlVariable; }

private:
    void LayoutMobilityTable();
    void rzTbshTabelResize();
    void SetModes(int col, const TVervoersData &ontw, const TVervoersData &ref, int precision, int digits);

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblProv = nullptr;
    QLabel *FrzPnlProv = nullptr;
    QLabel *FlblVersted = nullptr;
    QLabel *FrzPnlVersted = nullptr;
    QLabel *FlblMedwOfWType = nullptr;
    QLabel *FrzPnlVariable = nullptr;
    QLabel *FlblLetOp = nullptr;
    QLabel *FlblGeenMobIndex = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    std::unique_ptr<TResPairedTable> FTable;

    QList<double> FRittenOntwValues;
    QList<double> FRittenRefValues;
    QList<double> FAfstandOntwValues;
    QList<double> FAfstandRefValues;
};

extern QPointer<Tfrm_ResMob_Geb> frm_ResMob_Geb;
