// VdEnModuleU.h
#pragma once

#include "energy/VdEnModule.h"

// What new and existing utility buildings share: one storey at least, the lighting's Ag, and the tap
// water following the climate's heat generator.
class TEnModule_U : public TEnModule {
public:
    explicit TEnModule_U(TDataNode *parent);

    // Stores Ag and hands it to the lighting, whose daylight area follows it.
    void SetAg(double value) override;
    void WarmteOpwChangedForTapWat(QObject *sender = nullptr) override;

protected:
    // Makes the components and binds the climate's heat-generation event; each variant's constructor
    // calls it.
    void Setup();
};

// The energy module of a new utility building: its own engine calculation or an imported NPR 2917
// result.
class TEnModule_UN : public TEnModule_U {
public:
    explicit TEnModule_UN(TDataNode *parent);

    // The yearly operating fraction that the building-use fill writes and the appliance fill reads.
    double GetFVent() const { return FVent; }
    void SetFVent(double value) { FVent = value; }

    void DefRekenMeth() override;
    // NPR 2917 shown for the import, the building use, data, climate, tap water, PV and lighting shown
    // otherwise; nothing while the module serves an environmental-index calculation.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

private:
    double FVent = 0.0;
};

// The energy module of an existing utility building: always the actual yearly use.
class TEnModule_UO : public TEnModule_U {
public:
    explicit TEnModule_UO(TDataNode *parent);

    void DefRekenMeth() override;
    // Actual use shown for the actual-use method, the building use, data, climate, tap water, PV,
    // lighting and appliances shown otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

    // An existing building has no engine to fill.
    void FillEngineProject() override {}

protected:
    TEnRekenMethode OwnRekenMethode(TEnRekenMethode) const override { return rmWerkGebrU; }
};

class TEnModule_UN_UI : public TEnModule_UN {
public:
    explicit TEnModule_UN_UI(TDataNode *parent);
};

class TEnModule_UO_UI : public TEnModule_UO {
public:
    explicit TEnModule_UO_UI(TDataNode *parent);
};
