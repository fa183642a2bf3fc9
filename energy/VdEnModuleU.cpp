// VdEnModuleU.cpp
#include "energy/VdEnModuleU.h"

#include "energy/VdEnApparatuur.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"

// ---- TEnModule_U ------------------------------------------------------------------------------------------

TEnModule_U::TEnModule_U(TDataNode *parent) : TEnModule(parent) {}

void TEnModule_U::Setup()
{
    CreateComponents();
    SetGebouwLagen(1);
    if (TEnGroupClimate *climate = GetClimate())
        climate->SetOnWarmteOpwChangedForTapWat(
            [this](QObject *sender) { WarmteOpwChangedForTapWat(sender); });
}

void TEnModule_U::SetAg(double value)
{
    TEnModule::SetAg(value);
    if (TEnVerlichting *verlichting = GetVerlichting())
        verlichting->SetAg(value);
}

void TEnModule_U::WarmteOpwChangedForTapWat(QObject *)
{
    auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate());
    auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(GetTapWater());
    if (climate && tapWater)
        tapWater->SetTapWtrStringsTGVWarmteOpw(climate->GetWarmteOpwekking());
}

// ---- TEnModule_UN -----------------------------------------------------------------------------------------

TEnModule_UN::TEnModule_UN(TDataNode *parent) : TEnModule_U(parent)
{
    Setup();
}

void TEnModule_UN::CreateComponents()
{
    AddComponent<TEnNPR2917_UI>(1218);
    AddComponent<TEnGebouwgebruik_UI>(1219);
    AddComponent<TEnBouwGegUN_UI>(1220);
    AddComponent<TEnGroupClimateUN_UI>(1221);
    AddComponent<TEnGroupTapWaterUN_UI>(1222);
    AddComponent<TEnPVWindU_UI>(1223);
    AddComponent<TEnVerlichtingU_UI>(1224);
    AddComponent<TEnApparatuurUN_UI>(1225);
    AddComponent<TEnCorrecties_UI>(1226);
}

void TEnModule_UN::DefRekenMeth()
{
    SetRekenMethode(rmVDNEN2916);
}

void TEnModule_UN::ShowOrHidKidsForRekenMethod()
{
    if (GetCalcMIG())
        return;
    if (GetRekenMethode() == rmImpNPR2917) {
        ShowKidIf(GetNPR2917(), true);
        ShowKidIf(GetGebouwGebruik(), false);
        ShowKidIf(GetBouwGeg(), false);
        ShowKidIf(GetClimate(), false);
        ShowKidIf(GetTapWater(), false);
        ShowKidIf(GetPVWind(), false);
        ShowKidIf(GetVerlichting(), false, true);
    } else {
        ShowKidIf(GetGebouwGebruik(), true);
        ShowKidIf(GetBouwGeg(), true);
        ShowKidIf(GetClimate(), true);
        ShowKidIf(GetTapWater(), true);
        ShowKidIf(GetPVWind(), true);
        ShowKidIf(GetVerlichting(), true);
        ShowKidIf(GetNPR2917(), false, true);
    }
}

// ---- TEnModule_UO -----------------------------------------------------------------------------------------

TEnModule_UO::TEnModule_UO(TDataNode *parent) : TEnModule_U(parent)
{
    Setup();
}

void TEnModule_UO::CreateComponents()
{
    AddComponent<TEnGebouwgebruik_UI>(1219);
    AddComponent<TEnBouwGegUO_UI>(1230);
    AddComponent<TEnWerkelijkGebruik_UI>(1211);
    AddComponent<TEnGroupClimateUO_UI>(1231);
    AddComponent<TEnGroupTapWaterUO_UI>(1232);
    AddComponent<TEnPVWindU_UI>(1233);
    AddComponent<TEnVerlichtingU_UI>(1234);
    AddComponent<TEnApparatuurUO_UI>(1235);
    AddComponent<TEnCorrecties_UI>(1236);
}

void TEnModule_UO::DefRekenMeth()
{
    SetRekenMethode(rmWerkGebrU);
}

void TEnModule_UO::ShowOrHidKidsForRekenMethod()
{
    if (GetRekenMethode() == rmWerkGebrU) {
        ShowKidIf(GetWerkGebr(), true);
        ShowKidIf(GetGebouwGebruik(), false);
        ShowKidIf(GetBouwGeg(), false);
        ShowKidIf(GetClimate(), false);
        ShowKidIf(GetTapWater(), false);
        ShowKidIf(GetPVWind(), false);
        ShowKidIf(GetVerlichting(), false);
        ShowKidIf(GetApparatuur(), false, true);
    } else {
        ShowKidIf(GetGebouwGebruik(), true);
        ShowKidIf(GetBouwGeg(), true);
        ShowKidIf(GetClimate(), true);
        ShowKidIf(GetTapWater(), true);
        ShowKidIf(GetPVWind(), true);
        ShowKidIf(GetVerlichting(), true);
        ShowKidIf(GetApparatuur(), true);
        ShowKidIf(GetWerkGebr(), false, true);
    }
}

// ---- _UI --------------------------------------------------------------------------------------------------

TEnModule_UN_UI::TEnModule_UN_UI(TDataNode *parent) : TEnModule_UN(parent)
{
    SetHelpContext(1217);
    SetVisible(false);
}

TEnModule_UO_UI::TEnModule_UO_UI(TDataNode *parent) : TEnModule_UO(parent)
{
    SetHelpContext(1227);
    SetVisible(false);
}
