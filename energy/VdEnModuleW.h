// VdEnModuleW.h
#pragma once

#include "energy/VdEnModule.h"

class TEnApparatuurW;
class TEnGroupTapWaterW;
class TEnGroupClimateW;

// What new and existing dwellings share: households and inhabitants for the tap water, the dwelling
// appliances, the writing of the fifteen posts and the building-bound energy for the EPL.
class TEnModule_W : public TEnModule {
public:
    explicit TEnModule_W(TDataNode *parent);

    // Stored in the tap-water component.
    void SetHHCnt(int value);
    void SetHabitantCnt(double value);
    // The dwelling appliances (which are no utility appliances, so the base's GetApparatuur is null).
    TEnApparatuurW *GetApparatuur() const;

    // Clears the result data and binds the climate component's heat-generation event again.
    void Calculate() override;

protected:
    TEnGroupTapWaterW *TapWaterW() const;
    TEnGroupClimateW *ClimateW() const;
    void BindClimateEvent();
};

// The energy module of a new dwelling: its own engine calculation or an imported NPR 5129 result.
class TEnModule_WN : public TEnModule_W {
public:
    explicit TEnModule_WN(TDataNode *parent);

    // Storeys, and the heated zones of the engine: one per storey, at most three.
    void SetGebouwLagen(int value) override;
    int GetAantalZones() const { return FAantalZones; }

    void DefRekenMeth() override;
    // NPR 5129 shown for the import, the building data, climate, tap water and PV shown otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void WarmteOpwChangedForTapWat(QObject *sender = nullptr) override;
    void CreateComponents() override;

    // The module's stream, then the tap water brought in line with the heat generation.
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

private:
    int FAantalZones = 0;
};

// The energy module of an existing dwelling: always the actual yearly use.
class TEnModule_WO : public TEnModule_W {
public:
    explicit TEnModule_WO(TDataNode *parent);

    void DefRekenMeth() override;
    // Actual use shown for the actual-use method, the building data, climate, tap water and PV otherwise.
    void ShowOrHidKidsForRekenMethod() override;
    void CreateComponents() override;

protected:
    TEnRekenMethode OwnRekenMethode(TEnRekenMethode) const override { return rmWerkGebrW; }
};

class TEnModule_WN_UI : public TEnModule_WN {
public:
    explicit TEnModule_WN_UI(TDataNode *parent);
};

class TEnModule_WO_UI : public TEnModule_WO {
public:
    explicit TEnModule_WO_UI(TDataNode *parent);
};
