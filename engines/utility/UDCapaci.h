// UDCapaci.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The heat-capacity input of an energy sector and of the building: floor and ceiling types for the simple
// method, material lines for the actual one.

// One material of the actual method.
class TEpuCapaciteitMateriaalData : public TEpBaseData {
    EP_CLASS(TEpuCapaciteitMateriaalData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Oppervlak, 0)         // area, m²
    EP_INPUT(double, SoortelijkeWarmte, 0) // specific heat, J/kgK
    EP_INPUT(double, WerkzameDikte, 0)     // effective thickness, m
    EP_INPUT(double, Dichtheid, 0)         // density, kg/m³
    // Heat capacity per m² [kJ/m²K]: read from the three material figures when their sum is positive,
    // else the stored value. Reading does not calculate.
    EP_PROPERTY(double, CapaciteitPerM2, 0, Streamed, Own, Input)
    // Heat capacity [kJ/K]: the stored CapaciteitPerM2 times the area, to a whole number. A capacity worked
    // out from the figures counts only once it is written back.
    EP_DERIVED(double, Capaciteit)
};

class TEpuCapaciteitMaterialenData : public TEpList<TEpuCapaciteitMateriaalData> {
    EP_CLASS(TEpuCapaciteitMaterialenData, TEpList<TEpuCapaciteitMateriaalData>)
public:
    using TEpList<TEpuCapaciteitMateriaalData>::TEpList;
};

class TEpuCapaciteitSectorData : public TEpBaseData {
    EP_CLASS(TEpuCapaciteitSectorData, TEpBaseData)
public:
    // Makes the empty list "Materialen".
    explicit TEpuCapaciteitSectorData(TEpComponent *owner);

    EP_INPUT(uint8_t, Vloer, 0)   // floor type code 0..2
    EP_INPUT(uint8_t, Plafond, 0) // ceiling type code 0..1
    EP_CHILD(TEpuCapaciteitMaterialenData, Materialen)
    EP_RESULT(double, CEenvoudig)  // heat capacity by the simple method
    EP_RESULT(double, CUitgebreid) // heat capacity from the materials
    EP_RESULT(double, C)           // heat capacity used
};

// Whether floor and ceiling are given for the building or per sector, and how the capacity is found.
EP_ENUM(TEpuCapaciteitNiveau, cbGebouw, cbSector)
EP_ENUM(TEpuCapaciteitBepaling, cbEpuForfaitair, cbEpuWerkelijk)

class TEpuCapaciteitGebouwData : public TEpuCapaciteitSectorData {
    EP_CLASS(TEpuCapaciteitGebouwData, TEpuCapaciteitSectorData)
public:
    using TEpuCapaciteitSectorData::TEpuCapaciteitSectorData;

    EP_INPUT(TEpuCapaciteitNiveau, Niveau, cbGebouw)
    EP_INPUT(TEpuCapaciteitBepaling, Methode, cbEpuForfaitair)
};

// Registers the heat-capacity classes for streaming.
void RegisterUDCapaciClasses();
