// VdFResWat_Geb.h
#pragma once

#include "core/VdTypes.h"
#include "results/VdFResBaseForm.h"
#include "results/VdResPairedTable.h"

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QScrollBar;
class QTabWidget;
class TResultDataWatGeb;
class Tfrm_ResGrafiek;
class TtolvernGrid;

// The drinking-water results of one building: the water used per year and per person per day and the
// yearly environmental cost, design against reference, with the index and the water performance figure
// (WPC). For a new utility building with an index pair the table stands twice, on a "MIG" and a "MIB" tab.
class Tfrm_ResWat_Geb final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResWat_Geb(QWidget *parent = nullptr);
    ~Tfrm_ResWat_Geb() override;

    void SetGebType(TGebouwType value) { FGebType = value; }
    TGebouwType GebType() const { return FGebType; }
    void SetHHCntB(const QString &value);
    void SetPeopleCntB(const QString &value);
    void SetPeopleCntG(const QString &value);
    void SetGebDescr(const QString &value);
    void SetMilieuIndex(bool value) { FMilieuIndex = value; }
    void SetMilieuIndexTxt(const QString &value);

    // Empties the figures (of the MIG table too when there is an index pair) and lays the tables out anew.
    void ClearGrid(bool migResults);
    void SetDWGpj(double dwgPjOntw, double dwgPjRef, bool migResult);
    void SetDWGpppd(double dwgPppdOntw, double dwgPppdRef, bool migResult);
    void SetWPC(double wpcOntw, double wpcRef, bool migResult);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, bool migResult);
    void MIGMIBshow(bool show);
    // Households shown for dwellings; for utility buildings the persons are employees and pupils.
    void HuisHoudenShow(bool hh);
    // Utility buildings have no water performance figure: its row takes no room.
    void HideWPC();
    void ExpExtraGridsToExcel(QStringList &strList) override;

    // Fills the form from a building's water results as its result node does: design, reference and, for a
    // new utility building that keeps them, the index pair. The building kind (GebType) is set first.
    void FillResults(const TResultDataWatGeb &ontw, const TResultDataWatGeb &ref,
                     const TResultDataWatGeb *migOntw = nullptr, const TResultDataWatGeb *migRef = nullptr);
    // Hands the effect totals to the chart form.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QTabWidget *pgcMIGMIB() const { return FpgcMIGMIB; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    TtolvernGrid *rzStrGrdName(bool mig) const { return Side(mig).Table->Name(); }
    TtolvernGrid *rzStrGrdHeadrs(bool mig) const { return Side(mig).Table->Headrs(); }
    TtolvernGrid *rzStrGrdWatGeb(bool mig) const { return Side(mig).Table->Table(); }
    TtolvernGrid *rzStrGrdTotals(bool mig) const { return Side(mig).Table->Totals(); }
    QScrollBar *ScrollBar(bool mig) const { return Side(mig).Table->ScrollBar(); }
    QLabel *lblOverzicht(bool mig) const { return Side(mig).Overzicht; }
    QLabel *lblAantalHH(bool mig) const { return Side(mig).AantalHH; }
    QLabel *rzPnlHHCnt(bool mig) const { return Side(mig).HHCnt; }
    QLabel *lblAantalPers(bool mig) const { return Side(mig).AantalPers; }
    QLabel *rzPnlPersCnt(bool mig) const { return Side(mig).PersCnt; }

private:
    struct TSide {
        TResultPanel *Panel = nullptr;
        QLabel *Overzicht = nullptr;
        QLabel *AantalHH = nullptr;
        QLabel *HHCnt = nullptr;
        QLabel *AantalPers = nullptr;
        QLabel *PersCnt = nullptr;
        QLabel *Milieukosten = nullptr;
        std::unique_ptr<TResPairedTable> Table;
    };

    const TSide &Side(bool mig) const { return mig ? FMIG : FMIB; }
    TSide &Side(bool mig) { return mig ? FMIG : FMIB; }
    void BuildSide(TSide &side, bool mig);
    void LayoutWaterTables(bool migResults);
    void LayoutSide(TSide &side, bool mig);
    void ResizeSide(TSide &side);
    void pgcMIGMIBChange(int index);
    void FillSide(const TResultDataWatGeb &ontw, const TResultDataWatGeb &ref, bool mig);
    bool IsUtility() const { return FGebType == TGebouwType::UN || FGebType == TGebouwType::UO; }

    QTabWidget *FPageControl = nullptr;
    QTabWidget *FpgcMIGMIB = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    TSide FMIG;
    TSide FMIB;
    TGebouwType FGebType = TGebouwType::None;
    bool FMIGResults = false;
    bool FMilieuIndex = false;
};

extern QPointer<Tfrm_ResWat_Geb> frm_ResWat_Geb;
