// VdFResWat_Wijk.h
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
class TResultDataWatWyk;
class Tfrm_ResGrafiek;
class TtolvernGrid;
struct TGebInfo;

// The drinking-water results of a neighbourhood: per dwelling and per utility building the yearly
// environmental cost, the cost per object, the share, the water use per object and the number of objects,
// each for design and reference, then the neighbourhood's total and index. The pairs right of the yearly
// costs scroll sideways when the tab is too narrow for all of them.
class Tfrm_ResWat_Wijk final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResWat_Wijk(QWidget *parent = nullptr);
    ~Tfrm_ResWat_Wijk() override;

    using TGebInfos = std::vector<TGebInfo>;
    using TValues = std::vector<double>;

    // Index and description per dwelling and per utility building, collected for the chart.
    QList<double> &WonIndexList() { return FWonIndexList; }
    QList<double> &UBouwIndexList() { return FUBouwIndexList; }
    QStringList &WonDescrList() { return FWonDescrList; }
    QStringList &UBouwDescrList() { return FUBouwDescrList; }
    void SetWykDescr(const QString &value);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(TResultDataWatWyk &ontwData);
    void SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetDWGpjW(const TValues &dwgPjOntw, const TValues &dwgPjRef);
    void SetDWGpjU(const TValues &dwgPjOntw, const TValues &dwgPjRef);
    void SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuSubTotW(double subTotOntw, double subTotRef);
    void SetMilieuSubTotU(double subTotOntw, double subTotRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);

    // Fills the tables from the neighbourhood's water results, design and reference, as its result node
    // does.
    void FillResults(TResultDataWatWyk &ontw, TResultDataWatWyk &ref);
    // Hands the index per building to the chart form, then the effect totals, and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FTable->ScrollBar(); }
    TtolvernGrid *rzStrGrdName() const { return FTable->Name(); }
    TtolvernGrid *rzStrGrdHeadrs() const { return FTable->Headrs(); }
    TtolvernGrid *rzStrGrdWatWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdWatWykU() const { return FTable->Table(1); }
    TtolvernGrid *rzStrGrdTotals() const { return FTable->Totals(); }
    const TResPairedTable &PairedTable() const { return *FTable; }

private:
    void rzTbshTabelResize();

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    std::unique_ptr<TResPairedTable> FTable;

    QList<double> FWonIndexList;
    QList<double> FUBouwIndexList;
    QStringList FWonDescrList;
    QStringList FUBouwDescrList;
};

extern QPointer<Tfrm_ResWat_Wijk> frm_ResWat_Wijk;
