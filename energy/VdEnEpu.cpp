// VdEnEpu.cpp
#include "energy/VdEnEpu.h"

#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"

// Gives the component fills their way into the utility engine's tree: item 0 of each list they
// use, and the minimum ventilation rate of a building function. The sector and the function hang
// under the first climatisation system, so both are reached through EpuSysteem0.
TEpuProjectData *EpuRoot(TEpEngineObject *project)
{
    return dynamic_cast<TEpuProjectData *>(project);
}

TEpuKlimatiseringssysteemData &EpuSysteem0(const TEpuProjectData &root)
{
    return *root.GetKlimatiseringssystemen()->GetItems(0);
}

TEpuEnergiesectorData &EpuSector0(const TEpuProjectData &root)
{
    return *EpuSysteem0(root).GetSectoren()->GetItems(0);
}

TEpuGebouwfunctieData &EpuFunctie0(const TEpuProjectData &root)
{
    return *EpuSysteem0(root).GetFuncties()->GetItems(0);
}

TEpuVerwarmingsSysteemData &EpuVerwarming0(const TEpuProjectData &root)
{
    return *root.GetVerwarmingssystemen()->GetItems(0);
}

TEpuKoelsysteemData &EpuKoelmachine0(const TEpuProjectData &root)
{
    return *root.GetKoeling()->GetKoelmachines()->GetItems(0);
}

double EpuUvMin(const TEpuProjectData &root, const TEpuGebouwfunctieData &functie)
{
    constexpr int kBezettingsklassen = 5;
    // Occupancy classes run from 0 to 4; a class of 5 or more ends here, before the table is
    // consulted.
    if (functie.GetIsAlgemeneRuimte() || functie.GetBezettingsgraad() >= kBezettingsklassen)
        return 0.0;
    const TEpuProjectGegevensData *gegevens = root.GetProjectGegevens();
    // A tree without project data has no chosen table, so null is passed on; a function without a
    // requirement gives 0.
    const TEpuEisFunctieData *eis =
        EpuLaatstEisFunctie(gegevens ? gegevens->GekozenEisentabel() : nullptr, functie.GetGebouwfunctie());
    return eis ? eis->GetUvMin() : 0.0;
}
