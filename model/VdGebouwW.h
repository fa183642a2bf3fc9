// VdGebouwW.h
#pragma once

#include "energy/VdEnWijk.h"
#include "model/VdGebouw.h"
#include "modules/VdWatModule.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TVeltaWizData;
class Tfrm_WGebouw;

// The reference inputs of a single-family house (terraced, semi-detached or detached; any other function
// counts as terraced) derived from the design's floor areas, inhabitants and storeys.
TRefInvoerFields RefInvoerFieldsHuis(TGebouwFunctie functie, double bvo, double gebruiksOppervlak,
                                     double bewoners, int bouwlagen);
// The geometry of a reference apartment building from its gross floor area and storeys.
TRefInvoerFields RefInvoerFieldsAppartement(double bvo, int bouwlagen);
// The households of an existing reference apartment building: one per 82 m² of storeys × front × depth,
// rounded up.
int HuishoudensBestaandAppartement(const TRefInvoerFields &fields);

// A dwelling scenario: the building scenario with the inhabitants and households of the dwelling and the
// advice and address data of an energy advice. The dwelling form is the use function: 0 apartment
// building, 1 terraced, 2 semi-detached, 3 detached house. Only an apartment building has more than one
// household.
class TGebouwScenarioW : public TGebouwScenario, public IWatGebouwScenario, public IEnWijkGebouwScenario {
public:
    explicit TGebouwScenarioW(TDataNode *parent);
    ~TGebouwScenarioW() override;

    double GetHabitantCount() const { return FHabitantCount; }
    // Inhabitants per household. The persons (times the households of an apartment building) go to the
    // water and mobility modules, households and inhabitants to the energy module.
    void SetHabitantCount(double value);
    int GetHouseHoldCount() const { return FHouseHoldCount; }
    // Households: kept only for an apartment building, 1 for every other form; then the inhabitants are
    // handed down again.
    void SetHouseHoldCount(int value);
    // Persons of one building: inhabitants per household, times the households of an apartment building.
    double GetPersonen() const;

    const QDateTime &GetDatum() const { return FDatum; }
    void SetDatum(const QDateTime &value) { FDatum = value; }
    const QStringList &GetOmschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QStringList &value) { FOmschrijving = value; }
    QString FAdres, FHuisNr, FWijknaam, FPostcode, FAdviesNr, FBloknr, FPlaats, FEPAadviseur, FProjNaam,
        FComplexNaam, FOpdrachtgever;

    bool ZonderGebruikers() const override;

    // The dwelling form: floor areas, storeys, inhabitants, households, building type, green electricity
    // and life span, then the node's description and read-only state.
    void FillForm() override;
    // Validates the form first and reads nothing when it fails. A building type other than the
    // scenario's becomes the building's use function, so that both scenarios and all modules see it.
    bool ReadForm() override;

    // The water module's view of the scenario.
    bool IsWatWoning() const override { return true; }
    int GetWatBuildingCount() const override { return GetBuildingCount(); }
    double GetWatPeopleCount() const override { return GetPersonen(); }
    TWatModule *GetWatModule() const override { return TGebouwScenario::GetWatModule(); }

    // What the neighbourhood's energy module reads of a dwelling scenario.
    bool IsEnWoning() const override { return true; }
    int GetEnBuildingCount() const override { return GetBuildingCount(); }
    int GetEnHouseHoldCount() const override { return GetHouseHoldCount(); }
    double GetEnHabitantCount() const override { return GetHabitantCount(); }
    double GetEnSurfaceBVO() const override { return GetSurfaceBVO(); }
    TEnModule *GetEnWijkModule() const override { return TGebouwScenario::GetEnModule(); }

    // The reference generators, one per dwelling form. Empty here; the reference classes fill them.
    virtual void GenerateRefAppart(TGebouw *building);
    virtual void GenerateRefRijtjes(TGebouw *building);
    virtual void GenerateRefTweeOnderEen(TGebouw *building);
    virtual void GenerateRefVrijstaand(TGebouw *building);

protected:
    // The dwelling form when it is this node's form, else null.
    Tfrm_WGebouw *WForm() const;
    // Binds the form's read-only box to handler (null unbinds); the binding goes with this scenario.
    void BindReadOnlyChanged(std::function<void()> handler);

    // The section "TGebouwScenarioW": the building-scenario part, then the dwelling's own values. The
    // existing dwellings add their wizard data through the two hooks.
    void WriteDwelling(IWriter &writer) const;
    void ReadDwelling(IReader &reader, const TCookie &magicCookie);
    virtual void WriteWizardData(IWriter &) const {}
    virtual void ReadWizardData(IReader &, const TCookie &) {}

private:
    double FHabitantCount = 0.0;
    int FHouseHoldCount = 1;
    QDateTime FDatum;
    QStringList FOmschrijving;
};

// New-build dwelling scenario.
class TGebouwScenario_WN : public TGebouwScenarioW {
public:
    explicit TGebouwScenario_WN(TDataNode *parent);
    QString ClassName() const override;
    void Insert() override;
    // The dwelling form without the advice panel.
    void FillForm() override;
    void SetRekenMethode(TEnRekenMethode value) override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Asks for an ".epw" file, starting in initDir, and writes the energy engine's tree of the last
    // calculation to it.
    void ExpToNPR5129(const QString &initDir);
};

// Existing dwelling scenario: always the actual yearly use, and the answers of the energy company's
// wizard when it made the scenario.
class TGebouwScenario_WO : public TGebouwScenarioW {
public:
    explicit TGebouwScenario_WO(TDataNode *parent);
    ~TGebouwScenario_WO() override;
    QString ClassName() const override;
    void Insert() override;
    // The dwelling form with the advice panel; leaving an advice field reads the form back without a
    // recalculation.
    void FillForm() override;
    bool ReadForm() override;
    // Ignores the value: an existing dwelling is calculated from its actual use.
    void SetRekenMethode(TEnRekenMethode value) override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    bool GetMakeByVeltaWiz() const { return FMakeByVeltaWiz; }
    void SetMakeByVeltaWiz(bool value) { FMakeByVeltaWiz = value; }
    TVeltaWizData *GetVeltaWizData() const { return FVeltaWizData.get(); }
    void SetVeltaWizData(std::unique_ptr<TVeltaWizData> value);

protected:
    void WriteWizardData(IWriter &writer) const override;
    void ReadWizardData(IReader &reader, const TCookie &magicCookie) override;

private:
    bool FMakeByVeltaWiz = false;
    std::unique_ptr<TVeltaWizData> FVeltaWizData;
};

// The dwelling kinds' design scenarios.
template <class Base> class TOntwGebouwScenarioW : public TOntwGebouwScenarioBase<Base> {
public:
    using TOntwGebouwScenarioBase<Base>::TOntwGebouwScenarioBase;
    // The kind's form, with the description editable.
    void FillForm() override;
};

// The dwelling kinds' reference scenarios: hidden until generated, duplicated or pasted.
template <class Base> class TRefGebouwScenarioW : public TRefGebouwScenarioBase<Base> {
public:
    TRefGebouwScenarioW(TDataNode *parent, const QString &description);
    // The kind's form without green electricity; the description is fixed while the design shows, and a
    // read-only reference offers its box that makes it editable.
    void FillForm() override;
    void GenerateRefRijtjes(TGebouw *building) override;
    void GenerateRefTweeOnderEen(TGebouw *building) override;
    void GenerateRefVrijstaand(TGebouw *building) override;

    // Hands the inputs to the modules, names the reference and result after the design and gives the
    // reference the dwelling's standard life span.
    void FinishReference(TGebouw *building, const TRefInvoerFields &fields);
};

class TOntwGebouwScenario_WN final : public TOntwGebouwScenarioW<TGebouwScenario_WN> {
public:
    explicit TOntwGebouwScenario_WN(TDataNode *parent);
};
class TOntwGebouwScenario_WO final : public TOntwGebouwScenarioW<TGebouwScenario_WO> {
public:
    explicit TOntwGebouwScenario_WO(TDataNode *parent);
};
class TRefGebouwScenario_WN final : public TRefGebouwScenarioW<TGebouwScenario_WN> {
public:
    explicit TRefGebouwScenario_WN(TDataNode *parent);
    void GenerateRefAppart(TGebouw *building) override;
};
class TRefGebouwScenario_WO final : public TRefGebouwScenarioW<TGebouwScenario_WO> {
public:
    explicit TRefGebouwScenario_WO(TDataNode *parent);
    void GenerateRefAppart(TGebouw *building) override;
};

// A dwelling building.
class TGebouw_W : public TGebouw {
public:
    explicit TGebouw_W(TDataNode *parent);

    // "Milieu-index" or "Eigen-index", " - " and the scenario's result description; "--" without result.
    QString GetOntwIndexText() const override;
    QString GetRefIndexText() const override;
    bool PasteBuildingAsRef(IReader &reader, const QString &className, const QString &treeViewName) override;
    void DuplicateAsRef() override;
    void GenerateRef() override;
    void ExportGegToExcel(QStringList &strings) const override;
    void Insert() override {}

protected:
    // The use function at position 1 of the dwelling-form list (terraced house) with its EPC requirement.
    void SetDefaultGebruiksFunctie(TGebouwType type);

private:
    // The mobility module of the neighbourhood's reference scenario becomes visible.
    void ShowWijkRefMobModule();
};

class TGebouw_WN : public TGebouw_W {
public:
    explicit TGebouw_WN(TDataNode *parent);
    QString ClassName() const override;
    // The reference's last energy results go into its NPR 5129 import component.
    void FillNPRFromReference() override;
};

class TGebouw_WO : public TGebouw_W {
public:
    explicit TGebouw_WO(TDataNode *parent);
    QString ClassName() const override;
    void FillNPRFromReference() override {}
};

class TGebouw_WN_UI final : public TGebouw_WN {
public:
    using TGebouw_WN::TGebouw_WN;
    QString ClassName() const override;
};

class TGebouw_WO_UI final : public TGebouw_WO {
public:
    using TGebouw_WO::TGebouw_WO;
    QString ClassName() const override;
};
