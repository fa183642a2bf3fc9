// UDInfil.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The infiltration input of an energy sector, and of the building, which also chooses whether infiltration
// is given for the building as a whole or per sector.

class TEpuInfiltratieSectorData : public TEpBaseData {
    EP_CLASS(TEpuInfiltratieSectorData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, Qv10KarM2, 0)     // characteristic air permeability qv;10 per m², dm³/s·m²
    EP_INPUT(uint8_t, Gebouwhoogte, 0) // building-height class code
    EP_INPUT(uint8_t, Naadlengte, 0)   // seam-length code
    EP_INPUT(uint8_t, Lengteklasse, 0) // length class code
    EP_INPUT(uint8_t, Kierklasse, 0)   // gap class code
    EP_INPUT(int32_t, DeurenMetTochtsluis, 0)
    EP_INPUT(int32_t, DeurenZonderTochtsluis, 0)
    EP_RESULT(double, UvInf) // specific infiltration rate
};

EP_ENUM(TInfiltratieBepaling, ibGebouw, ibSector)

class TEpuInfiltratieGebouwData : public TEpuInfiltratieSectorData {
    EP_CLASS(TEpuInfiltratieGebouwData, TEpuInfiltratieSectorData)
public:
    using TEpuInfiltratieSectorData::TEpuInfiltratieSectorData;

    EP_INPUT(TInfiltratieBepaling, Methode, ibGebouw)
};

// Registers the infiltration classes for streaming.
void RegisterUDInfilClasses();
