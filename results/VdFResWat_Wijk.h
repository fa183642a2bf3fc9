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
class Tfrm_ResWat_Wijk final : public TResPairedWijkForm {
    Q_OBJECT
public:
    explicit Tfrm_ResWat_Wijk(QWidget *parent = nullptr);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(TResultDataWatWyk &ontwData);
    void SetDWGpjW(const TValues &dwgPjOntw, const TValues &dwgPjRef);
    void SetDWGpjU(const TValues &dwgPjOntw, const TValues &dwgPjRef);

    // Fills the tables from the neighbourhood's water results, design and reference, as its result node
    // does.
    void FillResults(TResultDataWatWyk &ontw, TResultDataWatWyk &ref);

    TtolvernGrid *rzStrGrdWatWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdWatWykU() const { return FTable->Table(1); }

private:
    void rzTbshTabelResize() override;
};

extern QPointer<Tfrm_ResWat_Wijk> frm_ResWat_Wijk;
