// VdFResMat_Geb.h
#pragma once

#include "results/VdFResBaseForm.h"

#include <QList>
#include <QStringList>

class QLabel;
class QTabWidget;
class TResultDataMatGeb;
class Tfrm_ResGrafiek;
class TtolvernGrid;

// The materials results of one building: the shadow cost of each building part per m² gross floor area,
// the total, and the building's shadow cost per m² per year on which the materials credit is assessed.
// For a new utility building with an index pair the tables stand twice, on a "MIB" and a "MIG" tab. The
// same form is the whole content of the credit pop-up.
class Tfrm_ResMat_Geb final : public TResBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMat_Geb(QWidget *parent = nullptr);
    ~Tfrm_ResMat_Geb() override;

    // Design and reference cost per building part, collected for the chart.
    QList<double> &MKOntwValues() { return FMKOntwValues; }
    QList<double> &MKRefValues() { return FMKRefValues; }
    const QStringList &BouwdeelDecrList() const { return FBouwdeelDecrList; }
    void SetMilieuIndex(bool value) { FMilieuIndex = value; }
    // Gross floor area (m² BVO) by which the costs are divided.
    double M2BVO() const { return FM2BVO; }
    void SetM2BVO(double value) { FM2BVO = value; }

    void MakeGrid(const QStringList &bouwDeelList, bool migResults);
    void SetBouwdeelKosten(int rowIndex, double costOntw, double costRef, bool mig);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, bool mig);
    void SetSchaduwKostenM2CERTAVO(bool mig, double sCostM2Ontw);
    void SetGebDescr(const QString &value);
    // The caption of the index row, which this one-row layout does not show.
    void SetMilieuIndexTxt(const QString &value) { FMilieuIndexTxt = value; }
    const QString &MilieuIndexTxt() const { return FMilieuIndexTxt; }
    void MIGMIBshow(bool show);
    void ExpExtraGridsToExcel(QStringList &strList) override;

    // Fills the tables from the materials results of a building: design, reference and, for a new
    // utility building that keeps them, the index pair. Costs are shown per year and per m² BVO.
    void FillResults(const TResultDataMatGeb &ontw, const TResultDataMatGeb &ref,
                     const TResultDataMatGeb *migOntw = nullptr, const TResultDataMatGeb *migRef = nullptr);
    // The credit pop-up: the design alone, no index pair and no chart tab.
    void FillLUMOResults(const TResultDataMatGeb &ontw);
    // Hands the part costs and the effect totals to the chart form and empties the value lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QTabWidget *pgMIGMIB() const { return FpgMIGMIB; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    TtolvernGrid *rzStrGrdName(bool mig) const { return Tab(mig).Name; }
    TtolvernGrid *rzStrGrdHeadrs(bool mig) const { return Tab(mig).Headrs; }
    TtolvernGrid *rzStrGrdMatGeb(bool mig) const { return Tab(mig).MatGeb; }
    TtolvernGrid *rzStrGrdTotals(bool mig) const { return Tab(mig).Totals; }
    QLabel *pnlSchaduwkostenM2Certavo(bool mig) const { return Tab(mig).Figure; }
    QLabel *lblSchaduwkostenCERTAVO() const { return FlblSchaduwkostenCERTAVO; }
    QLabel *lblOpmerkCERTAVO() const { return FlblOpmerkCERTAVO; }

private:
    struct TTab {
        TResultPanel *Panel = nullptr;
        QLabel *Overzicht = nullptr;
        QLabel *Milieukosten = nullptr;
        TtolvernGrid *Name = nullptr;
        TtolvernGrid *Headrs = nullptr;
        TtolvernGrid *MatGeb = nullptr;
        TtolvernGrid *Totals = nullptr;
        QLabel *Figure = nullptr;
    };

    const TTab &Tab(bool mig) const { return mig ? FMIG : FMIB; }
    TTab &Tab(bool mig) { return mig ? FMIG : FMIB; }
    void BuildTab(TTab &tab, bool mig);
    void LayoutTables(bool mig);
    void LayoutTable(TTab &tab, bool mig);
    void ResizeTab(TTab &tab);
    void MoveLabelsTo(TTab &tab);
    void pgMIGMIBChange(int index);
    void FillSide(const TResultDataMatGeb &ontw, const TResultDataMatGeb &ref, bool mig);

    QTabWidget *FPageControl = nullptr;
    QTabWidget *FpgMIGMIB = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    TTab FMIG;
    TTab FMIB;
    QLabel *FlblSchaduwkostenCERTAVO = nullptr;
    QLabel *FlblOpmerkCERTAVO = nullptr;

    QList<double> FMKOntwValues;
    QList<double> FMKRefValues;
    QStringList FBouwdeelDecrList;
    QString FMilieuIndexTxt;
    bool FMilieuIndex = false;
    bool FMIGResults = false;
    double FM2BVO = 0.0;
};
