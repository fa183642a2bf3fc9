// WdKoel.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// A cooling machine: kept for the input, the calculation does not read it.
class TEpwKoelmachine : public TEpBaseData {
    EP_CLASS(TEpwKoelmachine, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, Pas, 0)
    EP_STORED(int16_t, Aantal, 0)
};

// The cooling of the dwelling, with its machines.
class TEpwKoelingData : public TEpList<TEpwKoelmachine> {
    EP_CLASS(TEpwKoelingData, TEpList<TEpwKoelmachine>)
public:
    using TEpList<TEpwKoelmachine>::TEpList;

    EP_STORED(double, AgKoel, 0)          // cooled floor area, m²
    EP_INPUT(int32_t, TypeKoelsysteem, 0) // the calculation may set it
    EP_INPUT(bool, VrijeKoeling, false)   // free cooling
    EP_INPUT_CALC(double, NopwKoel, 0)    // generation and system efficiency; the calculation fills
    EP_INPUT_CALC(double, NsysKoel, 0)    // them in
};

// Registers the cooling classes for streaming.
void RegisterWdKoelClasses();
