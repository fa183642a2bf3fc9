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
class Tfrm_ResMob_Wijk final : public TResPairedWijkForm {
    Q_OBJECT
public:
    explicit Tfrm_ResMob_Wijk(QWidget *parent = nullptr);

    void SetProvincie(const QString &value);
    void SetVersted(const QString &value);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(TResultDataMobWyk &ontwData);

    // Fills the tables from the neighbourhood's mobility results, design and reference, as its result node
    // does.
    void FillResults(TResultDataMobWyk &ontw, TResultDataMobWyk &ref);

    TtolvernGrid *rzStrGrdMobWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdMobWykU() const { return FTable->Table(1); }
    QLabel *lblOverzicht() const { return FlblOverzicht; }
    QLabel *lblOpmerking() const { return FlblOpmerking; }
    QLabel *lblLetOp() const { return FlblLetOp; }
    QLabel *lblGeenMobIndex() const { return FlblGeenMobIndex; }
    QLabel *rzPnlProv() const { return FrzPnlProv; }
    QLabel *rzPnlVersted() const { return FrzPnlVersted; }

private:
    void rzTbshTabelResize() override;

    QLabel *FlblProv = nullptr;
    QLabel *FrzPnlProv = nullptr;
    QLabel *FlblVersted = nullptr;
    QLabel *FrzPnlVersted = nullptr;
    QLabel *FlblOpmerking = nullptr;
    QLabel *FlblLetOp = nullptr;
    QLabel *FlblGeenMobIndex = nullptr;
};

extern QPointer<Tfrm_ResMob_Wijk> frm_ResMob_Wijk;
