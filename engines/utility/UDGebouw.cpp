// UDGebouw.cpp
#include "engines/utility/UDGebouw.h"

// Writes the fields directly, past the setters. A source that was already given is kept; only 0 is
// replaced.
void TEpuCO2emissie::Clear()
{
    // Heat from outside without a known source is booked on source 2.
    if (FBronExtLevering == 0)
        FBronExtLevering = 2;
    FVerwValid = true;
    FTapwValid = true;
    FKoelingValid = true;
    FBevochtValid = true;
    for (auto *array : {&FQprimVerw, &FQprimVent, &FQprimVl, &FQprimPomp, &FQprimKoel, &FQprimBev, &FQprimTap,
                        &FQprimPV, &FQprimCompWkk, &FQpresTotWoning, &FQpresTot})
        array->fill(0.0);
    // Cleared apart from the others because it has an extra element 0 for the total, while the
    // loop needs arrays of one type.
    FCO2.fill(0.0);
}

void RegisterUDGebouwClasses()
{
    RegisterEpClasses<TEpuResultatenData, TEpuCO2emissie, TEpuWoongebouwData, TEpuPompenData,
                      TEpuVentilatorData, TEpuVentilatorenData, TEpuWarmtapwatersysteemData>();
}
