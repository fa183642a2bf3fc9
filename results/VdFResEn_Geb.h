// VdFResEn_Geb.h
#pragma once

#include "core/VdTypes.h"
#include "results/VdFResBaseForm.h"
#include "results/VdResPairedTable.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class QLabel;
class QScrollBar;
class QTabWidget;
class TResultDataEnGeb;
class Tfrm_ResGrafiek;
class TtolvernCustomMemo;
class TtolvernGrid;

// The energy results of one building: per energy post the yearly environmental cost and the electricity,
// gas and heat used, design against reference, with the total, the index and the primary-energy breakdown
// behind the energy performance coefficient (EPC). For a new utility building with an index pair the
// tables stand twice, on a "MIG" and a "MIB" tab. The electricity, gas and heat of the posts are kept for
// the node's charts.
class Tfrm_ResEn_Geb final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResEn_Geb(QWidget *parent = nullptr);
    ~Tfrm_ResEn_Geb() override;

    // Per post the design and reference use of each carrier, collected for the charts.
    QList<double> &ElOntwValues() { return FElOntwValues; }
    QList<double> &ElRefValues() { return FElRefValues; }
    QList<double> &GasOntwValues() { return FGasOntwValues; }
    QList<double> &GasRefValues() { return FGasRefValues; }
    QList<double> &WarOntwValues() { return FWarOntwValues; }
    QList<double> &WarRefValues() { return FWarRefValues; }
    // The charts' post labels in the order the posts are set; a new list for the caller.
    QStringList GetEnGebrXasList() const;

    // Empties the figures and lays the tables out for the building kind, with the MIG side when there is
    // an index pair.
    void MakeLayoutGrids(TGebouwType gebType, bool migResults);
    // The ordinary result pages, or (false) only the EPC page.
    void ResultFormLayout(bool value);
    void MIGMIBshow(bool show);

    void SetGebDescr(const QString &value);
    void SetRekenmethode(const QString &value);
    void SetOpmerking(const QString &value);
    void SetMilieuIndex(bool value) { FMilieuIndex = value; }
    void SetMilieuIndexTxt(const QString &value);
    void SetMaatregVisible() {}

    // The energy posts, each on its row of the posts table and its row of the EPC grid.
    void SetVerwarming(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetHulpVerw(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetPompen(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetVentilatoren(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetTapwater(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetKoeling(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetBevochtiging(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetVerlichting(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetApparatuur(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetOpbrPVCellen(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetOpbrWkk(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetOpbrWind(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetCorrEl(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetCorrGas(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetCorrWar(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    // The total use (the cost total is in the totals grid) and the EPC total row; no chart values.
    void SetTotaalEnGebr(const TEnGebrArray &enGebrOntw, const TEnGebrArray &enGebrRef, bool mig);
    void SetZomerComfor(double ontw, double ref, bool mig);
    void SetQpresToel(double qpresToelOntw, double qpresToelRef, bool mig);
    void SetEPC(double epcOntw, double epcRef, bool mig);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, bool mig);
    void SetMaatregelen(const QStringList *maatregListOntw, const QStringList *maatregListRef);
    void ExpExtraGridsToExcel(QStringList &strList) override;

    // Fills the form from a building's energy results as its result node does, for the building kind:
    // design, reference and, for a new utility building that keeps them, the index pair.
    void FillResults(TGebouwType gebType, const TResultDataEnGeb &ontw, const TResultDataEnGeb &ref,
                     const TResultDataEnGeb *migOntw = nullptr, const TResultDataEnGeb *migRef = nullptr);
    // Hands the electricity, gas and heat per post and the effect totals to the chart form and empties the
    // value lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QTabWidget *pgMIGMIB() const { return FpgMIGMIB; }
    QTabWidget *pgMIGMIBEpc() const { return FpgMIGMIBEpc; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QWidget *rzTbshQprim() const { return FrzTbshQprim; }
    QWidget *rzTbshMaatreg() const { return FrzTbshMaatreg; }
    TtolvernGrid *rzStrGrdName(bool mig) const { return Side(mig).Table->Name(); }
    TtolvernGrid *rzStrGrdHeadrs(bool mig) const { return Side(mig).Table->Headrs(); }
    TtolvernGrid *rzStrGrdEnGeb(bool mig) const { return Side(mig).Table->Table(); }
    TtolvernGrid *rzStrGrdTotals(bool mig) const { return Side(mig).Table->Totals(); }
    QScrollBar *ScrollBar(bool mig) const { return Side(mig).Table->ScrollBar(); }
    QLabel *lblOpmerking(bool mig) const { return Side(mig).Opmerking; }
    QLabel *pnlRekenmethode(bool mig) const { return Side(mig).Rekenmethode; }
    QLabel *lblEnergieBer(bool mig) const { return Side(mig).EnergieBer; }
    TtolvernGrid *rzStrGrdEPHeader(bool mig) const { return Side(mig).EPHeader; }
    TtolvernGrid *rzStrGrdEPCOntRef(bool mig) const { return Side(mig).EPCOntRef; }
    TtolvernGrid *rzStrGrdEPC(bool mig) const { return Side(mig).EPC; }
    TtolvernGrid *rzStrGrdEPCEis(bool mig) const { return Side(mig).EPCEis; }
    TtolvernCustomMemo *mmoMaatregOntw() const { return FmmoMaatregOntw; }
    QLabel *lblRefMaatreg() const { return FlblRefMaatreg; }

private:
    // The kinds of EPC grid: new dwellings, existing dwellings, utility buildings.
    enum class TEpcLayout { WN, WO, Utility };

    struct TSide {
        TResultPanel *Panel = nullptr;
        QLabel *Overzicht = nullptr;
        QLabel *Opmerking = nullptr;
        QLabel *Milieukosten = nullptr;
        std::unique_ptr<TResPairedTable> Table;
        TResultPanel *EpcPanel = nullptr;
        QLabel *RekenmethodeLabel = nullptr;
        QLabel *Rekenmethode = nullptr;
        QLabel *EnergieBer = nullptr;
        TtolvernGrid *EPHeader = nullptr;
        TtolvernGrid *EPCOntRef = nullptr;
        TtolvernGrid *EPC = nullptr;
        TtolvernGrid *EPCEis = nullptr;
    };

    const TSide &Side(bool mig) const { return mig ? FMIG : FMIB; }
    TSide &Side(bool mig) { return mig ? FMIG : FMIB; }
    void BuildSide(TSide &side, bool mig);
    void BuildEpcSide(TSide &side, bool mig);
    void LayoutPostsTable(TSide &side, bool mig);
    void LayoutEpcGrid(TSide &side, TEpcLayout layout);
    void ResizeSide(TSide &side);
    void ResizeEpcSide(TSide &side);
    void pgMIGMIBChange(int index);
    // The EPC grid row of a post for the building kind; -1 when the kind's grid has none.
    int EpcRow(int rowWN, int rowWO, int rowU) const;
    void SetPost(int row, int epcRowWN, int epcRowWO, int epcRowU, const TEnGebrArray &ontw,
                 const TEnGebrArray &ref, bool mig);
    void SetEpcValues(bool mig, int row, double ontw, double ref);
    void AddChartValues(const TEnGebrArray &ontw, const TEnGebrArray &ref);
    void FillPosts(const TResultDataEnGeb &ontw, const TResultDataEnGeb &ref, bool mig);
    bool IsDwelling() const { return FGebType == TGebouwType::WN || FGebType == TGebouwType::WO; }

    QTabWidget *FPageControl = nullptr;
    QTabWidget *FpgMIGMIB = nullptr;
    QTabWidget *FpgMIGMIBEpc = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QWidget *FrzTbshTabel = nullptr;
    QWidget *FrzTbshQprim = nullptr;
    QWidget *FrzTbshMaatreg = nullptr;
    QLabel *FlblOntwMaatreg = nullptr;
    QLabel *FlblRefMaatreg = nullptr;
    TtolvernCustomMemo *FmmoMaatregOntw = nullptr;
    TtolvernCustomMemo *FmmoMaatregRef = nullptr;
    TSide FMIG;
    TSide FMIB;

    TGebouwType FGebType = TGebouwType::None;
    bool FMilieuIndex = false;
    bool FMIGResults = false;
    QList<double> FElOntwValues;
    QList<double> FElRefValues;
    QList<double> FGasOntwValues;
    QList<double> FGasRefValues;
    QList<double> FWarOntwValues;
    QList<double> FWarRefValues;
};

extern QPointer<Tfrm_ResEn_Geb> frm_ResEn_Geb;
