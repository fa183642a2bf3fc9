// VdEnModuleW.cpp
#include "energy/VdEnModuleW.h"

#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrW.h"
#include "energy/VdEnWerkelijkGebruik.h"

#include <algorithm>

// ---- TEnModule_W ------------------------------------------------------------------------------------------

TEnModule_W::TEnModule_W(TDataNode *parent) : TEnModule(parent) {}

TEnGroupTapWaterW *TEnModule_W::TapWaterW() const
{
    return FindKid<TEnGroupTapWaterW>();
}

TEnGroupClimateW *TEnModule_W::ClimateW() const
{
    return FindKid<TEnGroupClimateW>();
}

TEnApparatuurW *TEnModule_W::GetApparatuur() const
{
    return FindKid<TEnApparatuurW>();
}

void TEnModule_W::SetHHCnt(int value)
{
    if (TEnGroupTapWaterW *tapWater = TapWaterW())
        tapWater->SetHHCnt(value);
}

void TEnModule_W::SetHabitantCnt(double value)
{
    if (TEnGroupTapWaterW *tapWater = TapWaterW())
        tapWater->SetHabitantCnt(value);
}

void TEnModule_W::BindClimateEvent()
{
    if (TEnGroupClimate *climate = GetClimate())
        climate->SetOnWarmteOpwChangedForTapWat(
            [this](QObject *sender) { WarmteOpwChangedForTapWat(sender); });
}

void TEnModule_W::Calculate()
{
    TEnModule::Calculate();
    BindClimateEvent();
}

// ---- TEnModule_WN -----------------------------------------------------------------------------------------

TEnModule_WN::TEnModule_WN(TDataNode *parent) : TEnModule_W(parent)
{
    CreateComponents();
    SetVisible(false);
}

void TEnModule_WN::CreateComponents()
{
    AddComponent<TEnNPR5129_UI>();
    AddComponent<TEnBouwGegWN_UI>(1205);
    AddComponent<TEnGroupClimateWN_UI>(1206);
    AddComponent<TEnGroupTapWaterWN_UI>(1207);
    AddComponent<TEnPVWindW_UI>(1208);
    AddComponent<TEnApparatuurW_UI>();
    AddComponent<TEnCorrecties_UI>(1209);
}

void TEnModule_WN::SetGebouwLagen(int value)
{
    TEnModule_W::SetGebouwLagen(value);
    FAantalZones = std::min(GetGebouwLagen(), 3);
}

void TEnModule_WN::DefRekenMeth()
{
    SetRekenMethode(rmVDNEN5128);
}

void TEnModule_WN::ShowOrHidKidsForRekenMethod()
{
    const bool import = GetRekenMethode() == rmImpNPR5129;
    if (import) {
        ShowKidIf(GetNPR5129(), true);
        ShowKidIf(GetBouwGeg(), false);
        ShowKidIf(GetClimate(), false);
        ShowKidIf(GetTapWater(), false);
        ShowKidIf(GetPVWind(), false, true);
    } else {
        ShowKidIf(GetBouwGeg(), true);
        ShowKidIf(GetClimate(), true);
        ShowKidIf(GetTapWater(), true);
        ShowKidIf(GetPVWind(), true);
        ShowKidIf(GetNPR5129(), false, true);
    }
}

void TEnModule_WN::WarmteOpwChangedForTapWat(QObject *)
{
    TEnGroupClimateW *climate = ClimateW();
    auto *tapWater = dynamic_cast<TEnGroupTapWaterWN_UI *>(TapWaterW());
    if (climate && tapWater)
        tapWater->UpdateTapwNavVerwarming(climate->GetWarmteOpwekking(), climate->GetLeveringOpAfst());
}

void TEnModule_WN::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    TEnModule_W::ReadFromStream(reader, magicCookie);
    WarmteOpwChangedForTapWat();
}

// ---- TEnModule_WO -----------------------------------------------------------------------------------------

TEnModule_WO::TEnModule_WO(TDataNode *parent) : TEnModule_W(parent)
{
    CreateComponents();
    SetVisible(false);
}

void TEnModule_WO::CreateComponents()
{
    AddComponent<TEnBouwGegWO_UI>(1212);
    AddComponent<TEnWerkelijkGebruik_UI>();
    AddComponent<TEnGroupClimateWO_UI>(1213);
    AddComponent<TEnGroupTapWaterWO_UI>(1214);
    AddComponent<TEnPVWindW_UI>(1215);
    AddComponent<TEnApparatuurW_UI>();
    AddComponent<TEnCorrecties_UI>(1216);
}

void TEnModule_WO::DefRekenMeth()
{
    SetRekenMethode(rmWerkGebrW);
}

void TEnModule_WO::ShowOrHidKidsForRekenMethod()
{
    if (GetRekenMethode() == rmWerkGebrW) {
        ShowKidIf(GetWerkGebr(), true);
        ShowKidIf(GetBouwGeg(), false);
        ShowKidIf(GetClimate(), false);
        ShowKidIf(GetTapWater(), false);
        ShowKidIf(GetApparatuur(), false);
        ShowKidIf(GetPVWind(), false, true);
    } else {
        ShowKidIf(GetBouwGeg(), true);
        ShowKidIf(GetClimate(), true);
        ShowKidIf(GetTapWater(), true);
        ShowKidIf(GetPVWind(), true);
        ShowKidIf(GetWerkGebr(), false, true);
    }
}

// ---- _UI --------------------------------------------------------------------------------------------------

TEnModule_WN_UI::TEnModule_WN_UI(TDataNode *parent) : TEnModule_WN(parent)
{
    SetHelpContext(1202);
    BindClimateEvent();
}

TEnModule_WO_UI::TEnModule_WO_UI(TDataNode *parent) : TEnModule_WO(parent)
{
    SetHelpContext(1210);
}
