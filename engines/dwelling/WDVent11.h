// WDVent11.h
// Mirrors Wdvent.h for the existing-dwelling method; the two differ in the ventilation systems, which this
// method keeps in each zone's record, and in the fan's power, a result here and an input there.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/Wdvent.h"

#include <cstdint>

// The fans of an existing dwelling.

// The identifiers of the new-dwelling engine.
using TEpwVentilatorBepaling11 = TEpwVentilatorBepaling;

// A fan.
class TEpwVentilator11 : public TEpBaseData11 {
    EP_CLASS(TEpwVentilator11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(uint8_t, TypeVentilator, 0) // 0..5
    EP_INPUT(uint8_t, Uitvoering, 0)
    EP_INPUT(int16_t, Aantal, 0)
    EP_INPUT(double, U, 220) // supply voltage, V
    EP_INPUT(double, I, 0)   // current, A
    EP_INPUT(double, e, 0)   // power factor

    EP_RESULT(double, Pel) // W
    EP_RESULT(double, Freduc)
    EP_RESULT(double, Peff)
    EP_RESULT(double, QprimVent) // MJ
};

// The fans (child "Ventilatoren" of the root) and how their energy is found.
class TEpwVentilatorenData11 : public TEpList<TEpwVentilator11, TEpBaseData11> {
    EP_CLASS(TEpwVentilatorenData11, TEpList<TEpwVentilator11, TEpBaseData11>)
public:
    using TEpList::TEpList;

    EP_INPUT(TEpwVentilatorBepaling11, MethodeVentilatorBepaling, vbEpwForfaitair)
};

// Registers the fan classes for streaming.
void RegisterWDVent11Classes();
