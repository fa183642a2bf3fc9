// VdEnergy.h
#pragma once

#include "core/VdDataNode.h"
#include "core/VdNodeLinks.h"
#include "core/VdStoredReal.h"
#include "core/VdTypes.h"

#include <QString>

#include <initializer_list>
#include <optional>

class TEpEngineObject;
class TEnModule;

// A post of `mj` primary MJ and the amount of its one energy carrier (kWh electricity, m³ gas or GJ
// heat); without a carrier only the MJ are filled.
TEnGebrArray EnergyPost(double mj, std::optional<TOpwekking> carrier);
// The post of `mj` primary MJ whose carrier follows a generator code: electricity when `electricity`
// holds the code, gas when `gas` does, heat when `heat` does, none otherwise.
TEnGebrArray EnergyPostByCode(double mj, int code, std::initializer_list<int> electricity,
                              std::initializer_list<int> gas, std::initializer_list<int> heat);

// The base of every input component of an energy module: the building's use function and the fill of
// the module's engine project. The component's result data is a plain result, never filled.
class TEnAlgemeen : public TDataNode {
public:
    explicit TEnAlgemeen(TDataNode *parent);

    TGebruiksFunctie *GetGebruiksFunctie() const { return FGebruiksFunctie; }
    // Stores the reference; components whose defaults follow the function override it.
    virtual void SetGebruiksFunctie(TGebruiksFunctie *value) { FGebruiksFunctie = value; }
    // Puts the component's data into the module's engine project. Base: nothing.
    virtual void FillProject(TEpEngineObject *anEpProject);

    // The kid at this component's position (the first kid of exactly its class) in the energy module of
    // the design / reference scenario of the same building; null when there is none.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    // The module's counterpart in the result tree itself: the result nodes hold no components.
    TDataNode *GetResBrother() override;

    // The energy module this component belongs to, or null.
    TEnModule *GetEnModule() const;

protected:
    // The component's own use function, else its module's; null without either.
    TGebruiksFunctie *Functie() const;
    // The EPC requirement of that use function; 0 without one.
    double EPCEis() const;
    // Whether the form warns that the environmental-index calculation puts its starred inputs on a standard
    // user profile: the module's result is marked for that index and the form is writable.
    bool ShowMIGWarning() const;

private:
    // The first kid of the parent of exactly this class; -1 without parent.
    int KidPosition() const;
    TDataNode *KidOf(TDataNode *module) const;

    TGebruiksFunctie *FGebruiksFunctie = nullptr;
};

// Building data of a module: the method it was set up for and the building's perimeter.
class TEnBouwGeg : public TEnAlgemeen {
public:
    // A reference building's perimeter follows from its floor area, beyond what the forms take.
    static constexpr TStoredReal kStoredPeriMeter{"PeriMeter", 0.0, kMaxComputedReal};

    explicit TEnBouwGeg(TDataNode *parent);

    TEnRekenMethode GetRekenMethode() const { return FRekenMethode; }
    void SetRekenMethode(TEnRekenMethode value) { FRekenMethode = value; }
    double GetPeriMeter() const { return FPeriMeter; }
    void SetPeriMeter(double value) { FPeriMeter = value; }

private:
    TEnRekenMethode FRekenMethode = rmVDNEN5128;
    double FPeriMeter = 0.0; // m
};

// Climate installations. A climate component raises OnWarmteOpwChangedForTapWat when its heat generation
// changes, so that the module can bring the tap-water component in line.
class TEnGroupClimate : public TEnAlgemeen {
public:
    // What the utility and the dwelling climate components both store, as their forms take it.
    static const TStoredReal kStoredNWtw;
    // The calculation writes the heating's efficiencies back for the form to show.
    static const TStoredReal kStoredNOpwWarmte;
    static const TStoredReal kStoredNsys;

    using TEnAlgemeen::TEnAlgemeen;

    const TNotifyEvent &GetOnWarmteOpwChangedForTapWat() const { return FOnWarmteOpwChangedForTapWat; }
    void SetOnWarmteOpwChangedForTapWat(TNotifyEvent value)
    {
        FOnWarmteOpwChangedForTapWat = std::move(value);
    }

    // The form's heat-generation handler: reads the form back, then tells the module, which brings the
    // tap water in line.
    void WarmteOpwekkingChange(QObject * /*sender*/ = nullptr)
    {
        ReadForm();
        WarmteOpwChanged();
    }

protected:
    void WarmteOpwChanged()
    {
        if (FOnWarmteOpwChangedForTapWat)
            FOnWarmteOpwChangedForTapWat(nullptr);
    }

private:
    TNotifyEvent FOnWarmteOpwChangedForTapWat;
};

// Tap water: the type of the module's TapWater component.
class TEnGroupTapWater : public TEnAlgemeen {
public:
    using TEnAlgemeen::TEnAlgemeen;
};
