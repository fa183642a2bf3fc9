// WDKoel11.h
// Mirrors WdKoel.h for the existing-dwelling method; the two differ in the cooling system's kind and
// efficiencies, which this method does not ask.
#pragma once

#include "engines/dwelling/EPBase11.h"

#include <cstdint>

// The cooling of an existing dwelling: kept for the input, the calculation does not read it.

// A cooling machine.
class TEpwKoelmachine11 : public TEpBaseData11 {
    EP_CLASS(TEpwKoelmachine11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(double, Pas, 0)
    EP_INPUT(int16_t, Aantal, 0)
};

// The cooling machines (child "Koeling" of the root) and the cooled floor area.
class TEpwKoelingData11 : public TEpList<TEpwKoelmachine11, TEpBaseData11> {
    EP_CLASS(TEpwKoelingData11, TEpList<TEpwKoelmachine11, TEpBaseData11>)
public:
    using TEpList::TEpList;

    EP_INPUT(double, AgKoel, 0) // m²
    EP_RESULT(double, Pkoel)
};

// Registers the cooling classes for streaming.
void RegisterWDKoel11Classes();
