// VdFResEn_Wijk.h
#pragma once

#include "results/VdFResBaseForm.h"
#include "results/VdResPairedTable.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QScrollBar;
class QTabWidget;
class TResultDataEnWyk;
class Tfrm_ResGrafiek;
class TtolvernGrid;
struct TGebInfo;

// The energy results of a neighbourhood: per dwelling and per utility building the yearly environmental
// cost, the cost per object, the share, the number of objects and the yearly electricity, gas and heat,
// design against reference; the street lighting and drainage; the totals, the neighbourhood index and the
// neighbourhood's energy performance figure (EPL).
class Tfrm_ResEn_Wijk final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResEn_Wijk(QWidget *parent = nullptr);
    ~Tfrm_ResEn_Wijk() override;

    using TGebInfos = std::vector<TGebInfo>;
    using TValues = std::vector<double>;

    // Index and description per dwelling and per utility building, collected for the chart.
    QList<double> &WonIndexList() { return FWonIndexList; }
    QList<double> &UBouwIndexList() { return FUBouwIndexList; }
    QStringList &WonDescrList() { return FWonDescrList; }
    QStringList &UBouwDescrList() { return FUBouwDescrList; }
    void SetWykDescr(const QString &value);
    // The remark under the totals (the notice of a changed energy mix).
    void SetOpmerking(const QString &value);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(const TResultDataEnWyk &ontwData);
    void SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetKwhElW(const TValues &kwhOntw, const TValues &kwhRef);
    void SetKwhElU(const TValues &kwhOntw, const TValues &kwhRef);
    void SetM3GasW(const TValues &m3Ontw, const TValues &m3Ref);
    void SetM3GasU(const TValues &m3Ontw, const TValues &m3Ref);
    void SetGJWarW(const TValues &gjOntw, const TValues &gjRef);
    void SetGJWarU(const TValues &gjOntw, const TValues &gjRef);
    void SetMilieuSubTotW(double subTotOntw, double subTotRef);
    void SetMilieuSubTotU(double subTotOntw, double subTotRef);
    void SetKostenVerlichtBemaling(double kostXtraOntw, double kostXtraRef);
    void SetVerlichtBemaling(double kwhXtraOntw, double kwhXtraRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);
    void SetEPL(double eplOntw, double eplRef);

    // Fills the tables from the neighbourhood's energy results, design and reference, as its result node
    // does.
    void FillResults(const TResultDataEnWyk &ontw, const TResultDataEnWyk &ref);
    // Hands the index per building to the chart form, then the effect totals, and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FTable->ScrollBar(); }
    TtolvernGrid *rzStrGrdName() const { return FTable->Name(); }
    TtolvernGrid *rzStrGrdHeadrs() const { return FTable->Headrs(); }
    TtolvernGrid *rzStrGrdEnWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdEnWykU() const { return FTable->Table(1); }
    TtolvernGrid *rzStrGrdBemali() const { return FTable->Table(2); }
    TtolvernGrid *rzStrGrdTotals() const { return FTable->Totals(); }
    QLabel *lblOpmerking() const { return FlblOpmerking; }

private:
    void rzTbshTabelResize();

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblOpmerking = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    std::unique_ptr<TResPairedTable> FTable;

    QList<double> FWonIndexList;
    QList<double> FUBouwIndexList;
    QStringList FWonDescrList;
    QStringList FUBouwDescrList;
};

extern QPointer<Tfrm_ResEn_Wijk> frm_ResEn_Wijk;
