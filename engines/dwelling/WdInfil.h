// WdInfil.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The air infiltration of the dwelling and of each zone. The dwelling-level data apply to every zone, or
// each zone has its own: a choice of the dwelling-level object.

EP_ENUM(TEpwInfiltratieBepaling, ibEpwWoning, ibEpwZone)

// The infiltration data of the dwelling (child "InfiltratieWoning" of the infiltration data) or of a zone
// (child "InfiltratieZone"). The calculation reads only Qv10KarM2; the five choice codes are kept for the
// input forms, yet a change marks the tree like any input.
class TEpwInfiltratieZone : public TEpBaseData {
    EP_CLASS(TEpwInfiltratieZone, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, Qv10KarM2, 0) // characteristic air permeability qv;10;kar per m² usable floor area
    EP_INPUT(uint8_t, BouwType, 0)
    EP_INPUT(uint8_t, Binnenspouwblad, 0)
    EP_INPUT(uint8_t, Buitenspouwblad, 0)
    EP_INPUT(uint8_t, WoningType, 0)
    EP_INPUT(uint8_t, BouwKwaliteit, 0)
    // The heat-loss area this object belongs to [m²]: reading takes the Averlies of the zone that owns it,
    // or for the dwelling-level object the root's result, and keeps it; elsewhere the value kept.
    EP_PROPERTY(double, AVerlies, 0, Streamed, Own, Input)
};

// The infiltration of the dwelling: the method and the dwelling-level data (child "InfiltratieData" of the
// root).
class TEpwInfiltratieData : public TEpBaseData {
    EP_CLASS(TEpwInfiltratieData, TEpBaseData)
public:
    // Makes "InfiltratieWoning".
    explicit TEpwInfiltratieData(TEpComponent *owner);

    EP_INPUT(TEpwInfiltratieBepaling, MethodeInfiltratieBepaling, ibEpwWoning)
    EP_CHILD(TEpwInfiltratieZone, InfiltratieWoning)
};

// Registers the infiltration classes for streaming.
void RegisterWdInfilClasses();
