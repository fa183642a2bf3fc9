// VdFResMob_Wijk.h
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
class TResultDataMobWyk;
class Tfrm_ResGrafiek;
class TtolvernGrid;
struct TGebInfo;

// The travel results of a neighbourhood: per dwelling and per utility building the yearly environmental
// cost, the cost per object, the share and the number of objects, design against reference, with the
// neighbourhood's province and urbanisation grade. Shown for information: mobility does not count in the
// neighbourhood index.
class Tfrm_ResMob_Wijk final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMob_Wijk(QWidget *parent = nullptr);
    ~Tfrm_ResMob_Wijk() override;

    using TGebInfos = std::vector<TGebInfo>;
    using TValues = std::vector<double>;

    // Index and description per dwelling and per utility building, collected for the chart.
    QList<double> &WonIndexList() { return FWonIndexList; }
    QList<double> &UBouwIndexList() { return FUBouwIndexList; }
    QStringList &WonDescrList() { return FWonDescrList; }
    QStringList &UBouwDescrList() { return FUBouwDescrList; }
    void SetWykDescr(const QString &value);
    void SetProvincie(const QString &value);
    void SetVersted(const QString &value);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(TResultDataMobWyk &ontwData);
    void SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuSubTotW(double subTotOntw, double subTotRef);
    void SetMilieuSubTotU(double subTotOntw, double subTotRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);

    // Fills the tables from the neighbourhood's mobility results, design and reference, as its result node
    // does.
    void FillResults(TResultDataMobWyk &ontw, TResultDataMobWyk &ref);
    // Hands the index per building to the chart form, then the effect totals, and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FTable->ScrollBar(); }
    TtolvernGrid *rzStrGrdName() const { return FTable->Name(); }
    TtolvernGrid *rzStrGrdHeadrs() const { return FTable->Headrs(); }
    TtolvernGrid *rzStrGrdMobWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdMobWykU() const { return FTable->Table(1); }
    TtolvernGrid *rzStrGrdTotals() const { return FTable->Totals(); }
    QLabel *lblOverzicht() const { return FlblOverzicht; }
    QLabel *lblOpmerking() const { return FlblOpmerking; }
    QLabel *lblLetOp() const { return FlblLetOp; }
    QLabel *lblGeenMobIndex() const { return FlblGeenMobIndex; }
    QLabel *rzPnlProv() const { return FrzPnlProv; }
    QLabel *rzPnlVersted() const { return FrzPnlVersted; }

private:
    void rzTbshTabelResize();

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblProv = nullptr;
    QLabel *FrzPnlProv = nullptr;
    QLabel *FlblVersted = nullptr;
    QLabel *FrzPnlVersted = nullptr;
    QLabel *FlblOpmerking = nullptr;
    QLabel *FlblLetOp = nullptr;
    QLabel *FlblGeenMobIndex = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    std::unique_ptr<TResPairedTable> FTable;

    QList<double> FWonIndexList;
    QList<double> FUBouwIndexList;
    QStringList FWonDescrList;
    QStringList FUBouwDescrList;
};

extern QPointer<Tfrm_ResMob_Wijk> frm_ResMob_Wijk;
