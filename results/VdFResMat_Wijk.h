// VdFResMat_Wijk.h
#pragma once

#include "results/VdFResBaseForm.h"

#include <QList>
#include <QStringList>

class QLabel;
class QScrollBar;
class QTabWidget;
class TResultDataMatWyk;
class Tfrm_ResGrafiek;
class TtolvernGrid;
struct TGebInfo;

// The materials results of a neighbourhood: per dwelling and per utility building the yearly
// environmental cost, the cost per object, the share and the number of objects, each for design and
// reference, then the neighbourhood's installations, paving and totals. The pair groups right of the
// yearly costs scroll sideways when the tab is too narrow for all of them.
class Tfrm_ResMat_Wijk final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMat_Wijk(QWidget *parent = nullptr);
    ~Tfrm_ResMat_Wijk() override;

    // Index and description per dwelling and per utility building, collected for the chart.
    QList<double> &WonIndexList() { return FWonIndexList; }
    QList<double> &UBouwIndexList() { return FUBouwIndexList; }
    QStringList &WonDescrList() { return FWonDescrList; }
    QStringList &UBouwDescrList() { return FUBouwDescrList; }
    void SetWykDescr(const QString &value);

    void MakeGrid(const TResultDataMatWyk &ontwData);
    using TGebInfos = std::vector<TGebInfo>;
    using TValues = std::vector<double>;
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
    void SetWijkInstall(double wijkInstOntw, double wijkInstRef);
    void SetWijkVerhard(double wijkVerhOntw, double wijkVerhRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);

    // Fills the tables from the neighbourhood's materials results, design and reference.
    void FillResults(TResultDataMatWyk &ontw, TResultDataMatWyk &ref);
    // Hands the index per building to the chart form, then the effect totals, and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FScrollBar; }
    TtolvernGrid *rzStrGrdName() const { return FrzStrGrdName; }
    TtolvernGrid *rzStrGrdHeadrs() const { return FrzStrGrdHeadrs; }
    TtolvernGrid *rzStrGrdMatWykW() const { return FrzStrGrdMatWykW; }
    TtolvernGrid *rzStrGrdMatWykU() const { return FrzStrGrdMatWykU; }
    TtolvernGrid *rzStrGrdInstVer() const { return FrzStrGrdInstVer; }
    TtolvernGrid *rzStrGrdTotals() const { return FrzStrGrdTotals; }
    // The first scrolled column shown right of the fixed columns of a grid.
    static int LeftCol(const TtolvernGrid *grid);

private:
    void BuildGrids(const TResultDataMatWyk &ontwData);
    void rzTbshTabelResize();
    void ScrollBarChange(int position);
    static void SetLeftCol(TtolvernGrid *grid, int leftCol);
    void SetCosts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref, int col, bool total,
                  int digits);
    void SetObjectCosts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref, int digits,
                        QStringList &descrList, QList<double> &indexList);
    void SetShares(TtolvernGrid *grid, const TValues &ontw, const TValues &ref);
    void SetCounts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref);
    void SetLastRow(TtolvernGrid *grid, double ontw, double ref);

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    TtolvernGrid *FrzStrGrdName = nullptr;
    TtolvernGrid *FrzStrGrdHeadrs = nullptr;
    TtolvernGrid *FrzStrGrdMatWykW = nullptr;
    TtolvernGrid *FrzStrGrdMatWykU = nullptr;
    TtolvernGrid *FrzStrGrdInstVer = nullptr;
    TtolvernGrid *FrzStrGrdTotals = nullptr;
    QScrollBar *FScrollBar = nullptr;
    int FShownColumns = 0;

    QList<double> FWonIndexList;
    QList<double> FUBouwIndexList;
    QStringList FWonDescrList;
    QStringList FUBouwDescrList;
};
