// WDInfil11.h
// Mirrors WdInfil.h for the existing-dwelling method; the two differ in the cavity-leaf codes, which this
// method does not ask.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/WdInfil.h"

#include <cstdint>

// The air infiltration of an existing dwelling and of each zone: whether the dwelling's figure or each
// zone's counts is a choice of the dwelling-level object.

// The identifiers of the new-dwelling engine.
using TEpwInfiltratieBepaling11 = TEpwInfiltratieBepaling;

// The infiltration data of the dwelling (child "InfiltratieWoning" of the infiltration data) or of a zone
// (child "InfiltratieZone"). The calculation reads only Qv10KarM2; the three codes are kept for the input.
class TEpwInfiltratieZone11 : public TEpBaseData11 {
    EP_CLASS(TEpwInfiltratieZone11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(double, Qv10KarM2, 0) // characteristic air permeability qv;10 per m² usable floor area
    EP_INPUT(uint8_t, BouwType, 0)
    EP_INPUT(uint8_t, WoningType, 0)
    EP_INPUT(uint8_t, BouwKwaliteit, 0)
    // The heat-loss area this object belongs to [m²]: reading takes the Averlies of the zone that owns it,
    // or for the dwelling-level object the root's, and keeps it; elsewhere the value kept.
    EP_PROPERTY(double, AVerlies, 0, Streamed, Own, Input)
};

// The infiltration of the dwelling: the method and the dwelling-level data (child "InfiltratieData" of the
// root).
class TEpwInfiltratieData11 : public TEpBaseData11 {
    EP_CLASS(TEpwInfiltratieData11, TEpBaseData11)
public:
    // Makes "InfiltratieWoning".
    explicit TEpwInfiltratieData11(TEpComponent *owner);

    EP_INPUT(TEpwInfiltratieBepaling11, MethodeInfiltratieBepaling, ibEpwWoning)
    EP_CHILD(TEpwInfiltratieZone11, InfiltratieWoning)
};

// Registers the infiltration classes for streaming.
void RegisterWDInfil11Classes();
