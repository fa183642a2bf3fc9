// WDBevoch11.h
// Mirrors WdBevoch.h for the existing-dwelling method; the two differ in the humidification kind and
// efficiency, which this method does not ask.
#pragma once

#include "engines/dwelling/EPBase11.h"

#include <cstdint>

// The humidification systems of an existing dwelling: kept for the input, the calculation does not read
// them.
class TEpwBevochtigingssysteem11 : public TEpBaseData11 {
    EP_CLASS(TEpwBevochtigingssysteem11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, Voeding, 0)
    EP_INPUT(uint8_t, Vochtterugwinning, 0)
    EP_INPUT(double, UvME, 0)
};

// The humidification systems (child "Bevochtigingssystemen" of the root).
class TEpwBevochtigingData11 : public TEpList<TEpwBevochtigingssysteem11, TEpBaseData11> {
    EP_CLASS(TEpwBevochtigingData11, TEpList<TEpwBevochtigingssysteem11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// Registers the humidification classes for streaming.
void RegisterWDBevoch11Classes();
