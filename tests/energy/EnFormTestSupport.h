// The energy input forms with a scenario that owns an energy module of each building kind, for the form
// tests.
#pragma once

#include "EnTestSupport.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdFEnApparatuur.h"
#include "energy/VdFEnApparatuurW.h"
#include "energy/VdFEnBouwGegU.h"
#include "energy/VdFEnBouwGegWN.h"
#include "energy/VdFEnBouwGegWO.h"
#include "energy/VdFEnClimU.h"
#include "energy/VdFEnClimW.h"
#include "energy/VdFEnCorr.h"
#include "energy/VdFEnGebGebruik.h"
#include "energy/VdFEnNdistrSys.h"
#include "energy/VdFEnPVWind.h"
#include "energy/VdFEnTapWtrU.h"
#include "energy/VdFEnTapWtrW.h"
#include "energy/VdFEnToevCap.h"
#include "energy/VdFEnVerlichting.h"
#include "energy/VdFEnWerklkGebr.h"

#include <memory>

// Every form of the energy components, made before the modules so that the components bind them.
struct TEnForms {
    Tfrm_GebGebruik GebGebruik;
    Tfrm_WerklkGebr WerklkGebr;
    Tfrm_BouwkGegU BouwkGegU;
    Tfrm_EnVerlichtingU Verlichting;
    Tfrm_EnApparatuur Apparatuur;
    Tfrm_EnCorrecties Correcties;
    Tfrm_EnApparatuurW ApparatuurW;
    Tfrm_PVWind PVWind;
    Tfrm_NdistrSys NdistrSys;
    Tfrm_ToevCap ToevCap;
    Tfrm_ClimateUN ClimateUN;
    Tfrm_ClimateUO ClimateUO;
    Tfrm_TapWaterU TapWaterU;
    Tfrm_ClimateW ClimateW;
    Tfrm_TapWaterW TapWaterW;
    Tfrm_BouwkGegWN BouwkGegWN;
    Tfrm_BouwkGegWO BouwkGegWO;
};

template <class TModule> TEnModule *MakeModule(TScenarioStub &scenario)
{
    return scenario.Make<TModule>();
}

// The forms and a scenario owning one energy module, made by `make`, with the building function and an Ag
// of 1000 m².
struct TEnFormHarness {
    TEnFormHarness(TGebouwFunctie functie, TEnModule *(*make)(TScenarioStub &))
    {
        Functie.SetID(functie);
        Module = make(Scenario);
        Module->SetGebruiksFunctie(&Functie);
        Module->SetAg(1000.0);
    }

    // The module's component of exactly this class or a descendant.
    template <class T> T *Kid() const
    {
        for (TDataNode *kid : Module->GetKidList())
            if (auto *found = dynamic_cast<T *>(kid))
                return found;
        return nullptr;
    }

    TEnForms Forms;
    TGebruiksFunctie Functie; // outlives the module that refers to it
    TScenarioStub Scenario;
    TEnModule *Module = nullptr;
};
