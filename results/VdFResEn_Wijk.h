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
class Tfrm_ResEn_Wijk final : public TResPairedWijkForm {
    Q_OBJECT
public:
    explicit Tfrm_ResEn_Wijk(QWidget *parent = nullptr);

    // The remark under the totals (the notice of a changed energy mix).
    void SetOpmerking(const QString &value);

    // Rebuilds the tables for the buildings of the design.
    void MakeGrid(const TResultDataEnWyk &ontwData);
    void SetKwhElW(const TValues &kwhOntw, const TValues &kwhRef);
    void SetKwhElU(const TValues &kwhOntw, const TValues &kwhRef);
    void SetM3GasW(const TValues &m3Ontw, const TValues &m3Ref);
    void SetM3GasU(const TValues &m3Ontw, const TValues &m3Ref);
    void SetGJWarW(const TValues &gjOntw, const TValues &gjRef);
    void SetGJWarU(const TValues &gjOntw, const TValues &gjRef);
    void SetKostenVerlichtBemaling(double kostXtraOntw, double kostXtraRef);
    void SetVerlichtBemaling(double kwhXtraOntw, double kwhXtraRef);
    void SetEPL(double eplOntw, double eplRef);

    // Fills the tables from the neighbourhood's energy results, design and reference, as its result node
    // does.
    void FillResults(const TResultDataEnWyk &ontw, const TResultDataEnWyk &ref);

    TtolvernGrid *rzStrGrdEnWykW() const { return FTable->Table(0); }
    TtolvernGrid *rzStrGrdEnWykU() const { return FTable->Table(1); }
    TtolvernGrid *rzStrGrdBemali() const { return FTable->Table(2); }
    QLabel *lblOpmerking() const { return FlblOpmerking; }

private:
    void rzTbshTabelResize() override;

    QLabel *FlblOpmerking = nullptr;
};

extern QPointer<Tfrm_ResEn_Wijk> frm_ResEn_Wijk;
