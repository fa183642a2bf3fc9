// VdWatModule.h
#pragma once

#include "core/VdDataNode.h"

#include <array>
#include <functional>
#include <memory>

class TWatCorrecties;
class TWatModule;
class TWatRain;

// The daily precipitation of the reference year in mm: day 1 is 1 January, the year has 365 days
// (750.23 mm over 207 wet days). Any other day gives 0.
double GetNeerslagDag(int day);

// What the neighbourhood water module reads of a building scenario under its neighbourhood scenario.
// The dwelling and utility-building scenarios implement it; visibility and description are the
// scenario node's own.
class IWatGebouwScenario {
public:
    virtual ~IWatGebouwScenario() = default;

    // True for a dwelling scenario, false for a utility-building scenario.
    virtual bool IsWatWoning() const = 0;
    // Number of identical buildings of this scenario.
    virtual int GetWatBuildingCount() const = 0;
    // The scenario whose persons and water figures count: the scenario itself, or for a new utility
    // building with an environmental-index calculation its index scenario of the same side.
    virtual const IWatGebouwScenario *GetWatBron() const { return this; }
    // Persons of one building: households x inhabitants per household for dwellings, employees for
    // utility buildings.
    virtual double GetWatPeopleCount() const = 0;
    // The scenario's water module; null when it has none.
    virtual TWatModule *GetWatModule() const = 0;

protected:
    IWatGebouwScenario() = default;
    IWatGebouwScenario(const IWatGebouwScenario &) = default;
    IWatGebouwScenario &operator=(const IWatGebouwScenario &) = default;
};

// The water module of a building scenario: the persons it is computed for, its rainwater and
// corrections kids, and the daily rainwater tank balance over the reference year that the dwelling and
// utility modules share. The result data is a TResultDataWatGeb.
class TWatModule : public TModule {
public:
    explicit TWatModule(TDataNode *parent);

    QString ClassName() const override;

    // Inhabitants of all households (dwellings) or employees (utility buildings); set by the scenario.
    double GetNpers() const { return FNpers; }
    void SetNpers(double value) { FNpers = value; }

    // The first kid of class TWatRain / TWatCorrecties, null when none.
    TWatRain *GetWatRain() const;
    TWatCorrecties *GetWatCorrectie() const;

    // Working figures of the tank balance, for the result and for inspection after Calculate.
    double GetARt() const { return FARt; }
    double GetFafvoer() const { return FFafvoer; }
    double GetNj() const { return FNj; }
    double GetIR() const { return FIR; }
    double GetIRmin() const { return FIRmin; }
    double GetIRmax() const { return FIRmax; }
    // Day 1..365; any other day gives 0.
    double GetIRthx(int day) const;
    double GetIRdx(int day) const;
    double GetDSdx(int day) const;
    double GetDSjp() const { return FDSjp; }
    double GetNd() const { return FNd; }

protected:
    // The first kid of class T, null when none.
    template <class T> T *FirstKidOf() const
    {
        for (TDataNode *kid : GetKidList())
            if (auto *found = dynamic_cast<T *>(kid))
                return found;
        return nullptr;
    }

    // The section of a building module: the node's own values, "WatModulesNr" (the kid count) and the
    // kids' sections in kid order; the kids the constructor made read their sections by position.
    void WriteModuleSection(IWriter &writer) const;
    void ReadModuleSection(IReader &reader, const TCookie &magicCookie);

    // Appends one of the module's components with a plain result and its help context.
    void AddWatKid(std::unique_ptr<TDataNode> kid, int helpContext);

    // True when the module has no parent scenario or its scenario is visible: a module of a hidden
    // scenario does not calculate.
    bool ParentScenarioVisible() const;

    // The rainwater tank over the reference year, from the rainwater node's answers: catchment area,
    // run-off factor, precipitation, tank volume (only for a daily demand vraagPerDag of at least 0.0005
    // litres), the clamped daily content per person with the demand dagVraag(day) in litres per person,
    // the shortfall, and FNd, the share of the yearly demand per person vraagPerJaar that the tank covers.
    // Everything is 0 without persons.
    void CalcRegenTank(double personen, double vraagPerDag, double vraagPerJaar,
                       const std::function<double(int day)> &dagVraag);

    static constexpr int kDagen = 365;

    double FARt = 0.0;
    double FFfilter = 0.0;
    double FFafvoer = 0.0;
    double FNj = 0.0;
    double FIR = 0.0;
    double FIRmin = 0.0;
    double FIRmax = 0.0;
    // Index 0 is unused: days run 1..365.
    std::array<double, kDagen + 1> FIRthx{};
    std::array<double, kDagen + 1> FIRdx{};
    std::array<double, kDagen + 1> FDSdx{};
    double FDSjp = 0.0;
    double FNd = 0.0;

private:
    double FNpers = 0.0;
    double FKostWatGebrPerLifeTime = 0.0;
};

// The neighbourhood's water module: no inputs, never shown; it sums the water use and the costs of the
// building scenarios of its neighbourhood scenario into a TResultDataWatWyk.
class TWatWijk : public TWatModule {
public:
    explicit TWatWijk(TDataNode *parent);

    QString ClassName() const override;

    // Always hides, whatever the argument.
    void SetVisible(bool value) override;
    void Calculate() override;

    // Only the data node's own values, in a section of its own.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
};
