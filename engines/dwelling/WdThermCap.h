// WdThermCap.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The heat capacity of the dwelling and of each zone. The dwelling's construction class applies to every
// zone, or each zone has its own: a choice of the dwelling-level object.

EP_ENUM(TEpwCapaciteitBepaling, cbEpwWoning, cbEpwZone)

// The heat capacity of the dwelling (child "CapaciteitWoning" of the capacity data) or of a zone (child
// "CapaciteitZone").
class TEpwCapaciteitZone : public TEpBaseData {
    EP_CLASS(TEpwCapaciteitZone, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    // Construction class 0, 1 or 2; the calculation gives them 450, 350 and 80 per m² of floor area.
    EP_INPUT(uint8_t, BouwKwaliteit, 0)
    EP_RESULT(double, D) // heat capacity per m² of usable floor area
    // Heat capacity of the zone (D × Ag); of the dwelling-level object the sum over the heated zones.
    EP_RESULT(double, C)
};

// The heat capacity of the dwelling: the method and the dwelling-level data (child "CapaciteitData" of the
// root).
class TEpwCapaciteitData : public TEpBaseData {
    EP_CLASS(TEpwCapaciteitData, TEpBaseData)
public:
    // Makes "CapaciteitWoning".
    explicit TEpwCapaciteitData(TEpComponent *owner);

    EP_INPUT(TEpwCapaciteitBepaling, MethodeCapaciteitBepaling, cbEpwWoning)
    EP_OPTIONAL_CHILD(TEpwCapaciteitZone, CapaciteitWoning) // the calculation makes a missing one
};

// Registers the heat-capacity classes for streaming.
void RegisterWdThermCapClasses();
