// Wdvent.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The ventilation systems and the fans of a dwelling. Zones name the system that serves them by its
// Reference; the calculation copies the system into the zone's ventilation record before it uses it.

// A ventilation system.
class TEpwVentilatieSysteem : public TEpBaseData {
    EP_CLASS(TEpwVentilatieSysteem, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, Ventilatievoorziening, 0)
    EP_INPUT(uint8_t, Warmteterugwinning, 0)
    EP_INPUT_CALC(double, Nwtw, 0) // efficiency of the heat recovery
    EP_INPUT(uint8_t, VoorverwarmingLucht, 0)
    EP_INPUT(double, TemperatuurLucht, 0) // of the preheated supply air
    EP_INPUT(uint8_t, UitschakelingBewoners, 0)
    EP_INPUT(uint8_t, ToevoerInZomer, 0)
    EP_INPUT(uint8_t, BypassAanwezig, 0)
    // The air flow of the system, which the calculation shares among the served heated zones by floor
    // area, and its efficiency.
    EP_INPUT_CALC(double, Qvik, 0)
    EP_INPUT_CALC(double, Nvik, 0)
    EP_INPUT(bool, WpBoilerAanwezig, false) // a heat-pump boiler draws on the exhaust air
    EP_INPUT(uint8_t, TypeVentilator, 0)
};

class TEpwVentilatieData : public TEpList<TEpwVentilatieSysteem> {
    EP_CLASS(TEpwVentilatieData, TEpList<TEpwVentilatieSysteem>)
public:
    using TEpList<TEpwVentilatieSysteem>::TEpList;

    // Some system has a heat-pump boiler.
    bool HasWarmtepompBoiler() const;
};

// The fan energy by a lump sum or from the fans' actual power.
EP_ENUM(TEpwVentilatorBepaling, vbEpwForfaitair, vbEpwWerkelijkVermogen)

// A fan. The calculation reads the number, the power and the type; voltage, current, power factor and
// execution serve the input and the bringing up to date of old data (Pel = U × I × e).
class TEpwVentilator : public TEpBaseData {
    EP_CLASS(TEpwVentilator, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, TypeVentilator, 0)
    EP_INPUT(uint8_t, Uitvoering, 0)
    EP_INPUT(int16_t, Aantal, 0)
    EP_INPUT(double, U, 230) // V
    EP_INPUT(double, I, 0)   // A
    EP_INPUT(double, e, 0)   // power factor
    EP_INPUT(double, Pel, 0) // W

    EP_RESULT(double, Freduc) // reduction factor
    EP_RESULT(double, Peff)   // effective power
};

class TEpwVentilatorenData : public TEpList<TEpwVentilator> {
    EP_CLASS(TEpwVentilatorenData, TEpList<TEpwVentilator>)
public:
    using TEpList<TEpwVentilator>::TEpList;

    EP_INPUT(TEpwVentilatorBepaling, MethodeVentilatorBepaling, vbEpwForfaitair)
};

// Registers the ventilation and fan classes for streaming.
void RegisterWdventClasses();
