// WdBevoch.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The humidification systems of a dwelling. Zones name the system that serves them by its Reference.
class TEpwBevochtigingssysteem : public TEpBaseData {
    EP_CLASS(TEpwBevochtigingssysteem, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_STORED(uint8_t, Voeding, 0) // supply kind; kept for the input, the calculation does not read it
    EP_INPUT(uint8_t, Vochtterugwinning, 0) // moisture recovery
    EP_INPUT(uint8_t, TypeBevochtiging, 0)
    EP_INPUT(double, NopwBev, 0) // generation efficiency; the calculation may fill it in
    EP_INPUT(double, UvME, 0)

    // 4.0 without moisture recovery (0), 9.5 with recovery 1 or 2, else 0.
    EP_DERIVED(double, AVocht)
};

class TEpwBevochtigingData : public TEpList<TEpwBevochtigingssysteem> {
    EP_CLASS(TEpwBevochtigingData, TEpList<TEpwBevochtigingssysteem>)
public:
    using TEpList<TEpwBevochtigingssysteem>::TEpList;
};

// Registers the humidification classes for streaming.
void RegisterWdBevochClasses();
