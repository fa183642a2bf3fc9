// UDKoel.cpp
#include "engines/utility/UDKoel.h"

// Builds the cooling objects with their children in place: two appliances per system, and empty
// lists for machines and systems in the cooling part.
TEpuKoelsysteemData::TEpuKoelsysteemData(TEpComponent *owner) : TEpBaseData(owner)
{
    // The direct write goes past the setter of Toestel; TweedeToestel below keeps the default code
    // 0.
    CreateEersteToestel()->FToestel = 1;
    CreateTweedeToestel();
}

TEpuKoelingData::TEpuKoelingData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateMachinesCompressie();
    CreateMachinesAbsorptie();
    CreateMachinesOpslag();
    CreateMachinesWarmtepomp();
    CreateKoelmachines();
}

void RegisterUDKoelClasses()
{
    RegisterEpClasses<TEpuKoeltoestelData, TEpuKoelsysteemData, TEpuKoelsystemenData,
                      TEpuMachineCompressieData, TEpuMachineAbsorptieData, TEpuMachineOpslagData,
                      TEpuMachineWarmtepompData, TEpuMachinesCompressieData, TEpuMachinesAbsorptieData,
                      TEpuMachinesOpslagData, TEpuMachinesWarmtepompData, TEpuKoelingData>();
}
