// VdEnModule.h
#pragma once

#include "core/VdDataNode.h"
#include "core/VdTypes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QFileDevice;
class QIODevice;

class TEpEngineObject;
class TResultDataEnGeb;
class TEnNPR2917;
class TEnNPR5129;
class TEnGebouwGebruik;
class TEnWerkelijkGebruik;
class TEnBouwGeg;
class TEnGroupClimate;
class TEnGroupTapWater;
class TEnPVWind;
class TEnVerlichting;
class TEnApparatuur;
class TEnCorrecties;
class TMatModule;

// What an energy module needs of the building scenario that owns it. The calculation method lives on the
// building, so that the design and the reference scenario share it; the module reads and writes it
// through its scenario. A module whose parent does not offer this (a module on its own, as in a copy
// being read) keeps the method itself.
class IEnModuleScenario {
public:
    virtual ~IEnModuleScenario() = default;

    // The method stored on the scenario's building.
    virtual TEnRekenMethode GetRekenMethode() const = 0;
    // Hands the method to the building (the existing-building scenarios store their fixed method
    // instead, and then let the module show and hide its components).
    virtual void SetRekenMethode(TEnRekenMethode value) = 0;
    // True for the out-of-tree scenarios of a building's environmental-index calculation.
    virtual bool GetCalcMIG() const = 0;
    virtual void SetCalcMIG(bool value) = 0;
    // The number of identical buildings; 1 unless the scenario says otherwise.
    virtual int GetBuildingCount() const { return 1; }
    // Households per building of a dwelling scenario; 1 unless the scenario says otherwise.
    virtual int GetHouseHoldCount() const { return 1; }
};

// The energy module of a scenario: its kids are the energy input components of the building kind, made
// once at construction in a fixed order (which is also the stream order). It knows the calculation
// method, shows the components that method uses and hides the others, lets every visible component fill
// a fresh engine project, and keeps the scenario's energy result (a TResultDataEnGeb).
//
// The variants make their components in CreateComponents, called from their own constructors (the
// variant's overrides are not reached from this constructor).
class TEnModule : public TModule {
public:
    explicit TEnModule(TDataNode *parent);
    ~TEnModule() override;

    QString ClassName() const override;

    // ---- Properties ----------------------------------------------------------------------------------
    double GetEPC() const { return FEPC; }
    void SetEPC(double value) { FEPC = value; }
    double GetAg() const { return FAg; }
    // Usable (heated) floor area in m², set by the scenario from its used surface.
    virtual void SetAg(double value);
    TEpEngineObject *GetEpProjectData() const { return FEpProjectData; }
    // Stores the use function and passes it to the appliances, lighting and building-use components.
    void SetGebruiksFunctie(TGebruiksFunctie *value) override;
    int GetWorkerCount() const { return FWorkerCount; }
    void SetWorkerCount(int value) { FWorkerCount = value; }
    int GetGebouwLagen() const { return FGebouwLagen; }
    virtual void SetGebouwLagen(int value);
    // The scenario's (its building's) method; a module without scenario answers its own.
    TEnRekenMethode GetRekenMethode() const;
    // Asks the scenario to set the method; without scenario the module stores it and shows and hides
    // its components.
    virtual void SetRekenMethode(TEnRekenMethode value);
    bool GetCalcMIG() const;
    void SetCalcMIG(bool value);
    // Building-bound energy of the design and of the reference, for the neighbourhood's EPL. Base: zeros.
    virtual TEnGebrArray GetBgebouwKeuze();
    virtual TEnGebrArray GetBgebouwReferentie();
    // The scenario's energy result.
    TResultDataEnGeb *GetResultDataEn() const;

    // The first kid, in kid order, of the component's class or a descendant; null when there is none.
    TEnNPR2917 *GetNPR2917() const;
    TEnNPR5129 *GetNPR5129() const;
    TEnGebouwGebruik *GetGebouwGebruik() const;
    TEnWerkelijkGebruik *GetWerkGebr() const;
    TEnBouwGeg *GetBouwGeg() const;
    TEnGroupClimate *GetClimate() const;
    TEnGroupTapWater *GetTapWater() const;
    TEnPVWind *GetPVWind() const;
    TEnVerlichting *GetVerlichting() const;
    TEnApparatuur *GetApparatuur() const;
    TEnCorrecties *GetCorrecties() const;
    // The materials module of the scenario that holds this module; null for a module on its own.
    TMatModule *GetMatModule() const;

    // ---- Virtual operations ---------------------------------------------------------------------------
    // Every visible kid, in kid order, puts its data into the engine project. Variants map the building
    // parts first.
    virtual void FillEngineProject();
    // Makes the variant's components in kid order with their help contexts. Base: nothing.
    virtual void CreateComponents();
    // The method-choice form's handler. Base: nothing.
    virtual void RekenMethChanged(QObject *sender = nullptr);
    // The climate component's heat generation changed. Base: nothing.
    virtual void WarmteOpwChangedForTapWat(QObject *sender = nullptr);
    // Sets the variant's default method. Base: nothing.
    virtual void DefRekenMeth();
    // Shows the components the current method uses and hides the others. Base: nothing.
    virtual void ShowOrHidKidsForRekenMethod();
    // Recommended measures, in order. Base: none.
    virtual QStringList DefineMaatregelen();

    // The engine boundary code of a material line's boundary (the object of the boundary choice):
    // 0 horizontal, the eight orientations -5 .. -1 and -8 .. -6, water -10, ground -11, 11 -12, AOR -15;
    // anything else (not applicable) 1.
    static int BegrenzingVanStringIndexNaarEPIndex(int aStringIndex);

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Clears the result data. The variants fill the posts.
    void Calculate() override;

protected:
    template <class T> T *FindKid() const
    {
        for (TDataNode *kid : GetKidList())
            if (auto *found = dynamic_cast<T *>(kid))
                return found;
        return nullptr;
    }
    // Appends a component and gives it a help context (0 keeps its own); answers it.
    template <class T> T *AddComponent(int helpContext = 0)
    {
        auto kid = std::make_unique<T>(this);
        T *raw = kid.get();
        if (helpContext != 0)
            raw->SetHelpContext(helpContext);
        InsertKid(std::move(kid));
        return raw;
    }
    // The owning scenario's side of the method, or null for a module on its own.
    IEnModuleScenario *Scenario() const;
    // The method a module without scenario stores, as its scenario would: the existing-building modules
    // override it with their one method.
    virtual TEnRekenMethode OwnRekenMethode(TEnRekenMethode value) const { return value; }
    // The parent scenario is shown (a module of a hidden scenario calculates nothing).
    bool ScenarioVisible() const;
    // The scenario's counts; 1 for a module on its own.
    int BuildingCount() const;
    int HouseHoldCount() const;
    // The scenario's description, for the result.
    QString ScenarioDescription() const;
    void SetEpProjectData(TEpEngineObject *value) { FEpProjectData = value; }
    // Shows or hides kid; with refill the tree is rebuilt afterwards.
    void ShowKidIf(TDataNode *kid, bool show, bool refill = false);
    // The method's kids: with useAlternative the alternative (an import or the actual use) is shown and
    // the others hidden, else the others are shown and the alternative hidden. The last kid changed
    // rebuilds the tree.
    void ShowKidsForMethod(TDataNode *alternative, bool useAlternative,
                           std::initializer_list<TDataNode *> others);
    // Binds the climate component's heat-generation event to WarmteOpwChangedForTapWat.
    void BindClimateEvent();
    // The three correction posts from the corrections component, each amount as entered in the MJ place
    // and in its carrier's place; the posts stay as they are without the component.
    void CorrectiePosts(TEnGebrArray &elektr, TEnGebrArray &gas, TEnGebrArray &warmte) const;
    // A reference has no PV, no wind and no corrections.
    void ClearPVWind();
    void ClearCorrecties();
    // Calculates on another method and gives the scenario its method back afterwards, also when the
    // calculation fails; the failure then reaches the caller.
    void CalculateOnMethod(TEnRekenMethode methode);

private:
    double FEPC = 0.0;
    double FAg = 0.0;
    TEpEngineObject *FEpProjectData = nullptr; // owned by the variant that makes one
    int FWorkerCount = 0;
    int FGebouwLagen = 0;
    TEnRekenMethode FRekenMethode = rmVDNEN5128; // only while no scenario owns the module
    bool FCalcMIG = false;                       // likewise
};

// The text of a method in the all-methods choice list; empty for none.
QString RekenMethodeText(TEnRekenMethode methode);

// Writes an engine tree's stream to a file. The stream goes to a temporary file beside the target that
// then replaces it, so a failed export leaves an existing file as it was; a failure raises the stream's
// error.
void SaveEngineStream(const QString &fileName, const std::function<void(QIODevice &)> &write);
// The write of SaveEngineStream into the open file, flushed: a full disk raises a stream error that says
// so.
void WriteEngineStream(QFileDevice &file, const std::function<void(QIODevice &)> &write);
