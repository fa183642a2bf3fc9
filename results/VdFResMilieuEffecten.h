// VdFResMilieuEffecten.h
#pragma once

#include "controls/BaseForm.h"

#include <QStringList>

#include <array>

class QLabel;
class QTabWidget;
class QWidget;
class TMilieuEffect;
class TtolvernGrid;

// The one shared environmental-effects form of the result tree: shadow cost and amount of each
// environmental category, grouped as emissions, depletion, land use and nuisance with a total per group.
// The "MIB" page shows the design of the node, the "MIG" page the design of the index pair of a new
// utility building. Every result node docks it on its "Milieu-effecten" tab.
class Tfrm_ResMilieuEffect final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMilieuEffect(QWidget *parent = nullptr);

    // Fills the MIG page (mig) or the MIB page from the design's effect; the reference is not shown.
    void SetMilieuEffecten(const TMilieuEffect &milieuEffectOntw, const TMilieuEffect &milieuEffectRef,
                           bool mig);
    // The MIG tab only with show; without it the tabs are hidden and the MIB page is all there is.
    void MIGMIBshow(bool show);
    // The emissions and depletion tables as spreadsheet lines; with migResults the MIG page stands
    // left of the MIB page.
    void ExportToExcel(QStringList &strList, bool migResults) const;

    QTabWidget *pgMIBMIG() const { return FpgMIBMIG; }

    enum TGroup { grEmissies, grUitputting, grLandgebruik, grHinder };

private:
    struct TPage {
        QWidget *Panel = nullptr;
        TtolvernGrid *MilieuHdrs = nullptr;
        TtolvernGrid *OntRefHdrs = nullptr;
        std::array<TtolvernGrid *, 4> Hdr{};
        std::array<TtolvernGrid *, 4> Data{};
        std::array<TtolvernGrid *, 4> Ext{};
        QLabel *LblMilieukosten = nullptr;
        QLabel *LblExEnergiedragers = nullptr;
    };

    void BuildPage(TPage &page, QWidget *tab, const QString &suffix, bool mig);
    void SetColumnWidths(TPage &page);
    void SetGridWidths(TPage &page);
    void SetGridPositions(TPage &page);
    void SetRowLabels(TPage &page, bool mig);
    void SetBoldHeaders(TPage &page);
    void ClearSelections(TPage &page);

    QTabWidget *FpgMIBMIG = nullptr;
    TPage FMIG;
    TPage FMIB;
    int FLineWidth = 1;
};
