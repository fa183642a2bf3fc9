// UDBev.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The humidification systems of the utility building. The energy sectors point at the system that serves
// them by Reference.

class TEpuBevochtigingsSysteemData : public TEpBaseData {
    EP_CLASS(TEpuBevochtigingsSysteemData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, KeuzeVoeding, 0)     // water supply
    EP_INPUT(uint8_t, KeuzeVochtterug, 0)  // moisture recovery
    EP_INPUT(uint8_t, TypeBevochtiging, 0) // humidification type
    EP_INPUT(double, NopwBev, 0)           // generation efficiency
    // Set by the calculation; a CO2 source of 1 is what a stream without one means.
    EP_INPUT_CALC(int32_t, BronCO2, 0, EpStreamDefault(1))
    // Moisture figure by the moisture recovery: 4 without (0), 9.5 for 1 or 2, else 0. Does not calculate.
    EP_DERIVED(double, AVocht)
};

class TEpuBevochtigingsSystemenData : public TEpList<TEpuBevochtigingsSysteemData> {
    EP_CLASS(TEpuBevochtigingsSystemenData, TEpList<TEpuBevochtigingsSysteemData>)
public:
    using TEpList<TEpuBevochtigingsSysteemData>::TEpList;
};

// The moisture figure of a humidification system by its moisture recovery, in both engines: 4 without
// (0), 9.5 for 1 or 2, else 0.
double AVochtBijTerugwinning(int vochtterugwinning);

// Registers the humidification classes for streaming.
void RegisterUDBevClasses();
