// UDCapaci.cpp
#include "engines/utility/UDCapaci.h"

#include "engines/utility/EPUutil.h"

// Creates a sector's material list at construction and derives material capacities on each read,
// storing nothing.
TEpuCapaciteitSectorData::TEpuCapaciteitSectorData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateMaterialen();
}

double TEpuCapaciteitMateriaalData::GetCapaciteitPerM2() const
{
    // Figures of 840, 0.1 and 2000 give 168 kJ/m²K; one figure left at zero makes the product 0.
    if (IsGreater(0, FSoortelijkeWarmte + FWerkzameDikte + FDichtheid))
        return FSoortelijkeWarmte * 0.001 * FWerkzameDikte * FDichtheid; // J to kJ
    return FCapaciteitPerM2;
}

double TEpuCapaciteitMateriaalData::GetCapaciteit() const
{
    return RoundDecimals(0, FCapaciteitPerM2 * FOppervlak);
}

void RegisterUDCapaciClasses()
{
    RegisterEpClasses<TEpuCapaciteitMateriaalData, TEpuCapaciteitMaterialenData, TEpuCapaciteitSectorData,
                      TEpuCapaciteitGebouwData>();
}
