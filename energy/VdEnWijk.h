// VdEnWijk.h
#pragma once

#include "energy/VdEnModule.h"

class TCFactor;
class TResultDataEnWyk;

// What the neighbourhood's energy module reads of a building scenario among the neighbourhood's kids.
// The dwelling and utility scenarios implement it; a kid without it takes no part in the sums.
class IEnWijkGebouwScenario {
public:
    virtual ~IEnWijkGebouwScenario() = default;

    // True for a dwelling scenario, false for a utility building's.
    virtual bool IsEnWoning() const = 0;
    virtual int GetEnBuildingCount() const = 0;
    // Households per building and inhabitants per household (dwellings; others answer 0).
    virtual int GetEnHouseHoldCount() const { return 0; }
    virtual double GetEnHabitantCount() const { return 0.0; }
    // Workers of one building (utility buildings; others answer 0).
    virtual int GetEnWorkerCount() const { return 0; }
    // Gross floor area of one building in m².
    virtual double GetEnSurfaceBVO() const = 0;
    // The scenario's energy module; null when it has none.
    virtual TEnModule *GetEnWijkModule() const = 0;
    // The scenario whose energy result counts for this one: itself, or for a new utility building
    // whose index scenarios exist, the index scenario of the same side.
    virtual const IEnWijkGebouwScenario *GetEnBron() const { return this; }
};

// The energy module of a neighbourhood scenario. Its only input is the choice of a C-factor per energy
// carrier; it adds up the energy of the neighbourhood's buildings, the street lighting and drainage,
// values the totals through the energy result and computes the neighbourhood's energy performance (EPL)
// from the dwellings' building-bound energy of design and reference.
//
// The three factors are items of the application-wide supply lists; the module refers to them and owns
// none. The "anders" item of a list is shared: its factor holds for every module that chose it.
class TENWijk : public TEnModule {
public:
    explicit TENWijk(TDataNode *parent);

    QString ClassName() const override;

    TCFactor *GetCFacEl() const { return FCFacEl; }
    void SetCFacEl(TCFactor *value) { FCFacEl = value; }
    TCFactor *GetCFacGas() const { return FCFacGas; }
    void SetCFacGas(TCFactor *value) { FCFacGas = value; }
    TCFactor *GetCFacWarmte() const { return FCFacWarmte; }
    void SetCFacWarmte(TCFactor *value) { FCFacWarmte = value; }

    TResultDataEnWyk *GetResultDataEnWyk() const;

    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Sums the building scenarios (which calculated before) and ends with the EPL.
    void Calculate() override;

protected:
    // The EPL from the dwellings' design and reference building-bound energy; 0 for a hidden
    // neighbourhood or a reference sum of 0.
    void CalculateEPL();

private:
    TCFactor *FCFacEl = nullptr;
    TCFactor *FCFacGas = nullptr;
    TCFactor *FCFacWarmte = nullptr;
};

// The neighbourhood energy module with its form "EPL"; created hidden, and the user cannot rename it.
class TENWijk_UI : public TENWijk {
public:
    explicit TENWijk_UI(TDataNode *parent);

    bool ReadForm() override;
    void FillForm() override;
};
