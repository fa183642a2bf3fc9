// Wdwkk.h
#pragma once

#include "engines/utility/EPBase.h"

// What a cogeneration plant contributes to the dwelling, as the calculation finds it: heat in MJ.
class TEpwBijdrageWkk : public TEpBaseData {
    EP_CLASS(TEpwBijdrageWkk, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_RESULT(double, QprimCompWKK) // primary energy compensated, MJ
    EP_RESULT(double, QwbBrutoVerw) // gross heat for heating, tap water, cooling and in all
    EP_RESULT(double, QwbBrutoTap)
    EP_RESULT(double, QwbBrutoKoel)
    EP_RESULT(double, QwbBrutoWK)
    EP_RESULT(double, Ewkel)   // electric efficiency of the plant
    EP_RESULT(double, Ewkw)    // thermal efficiency
    EP_RESULT(double, Fprefwk) // share of the plant as preferent generator
};

// Registers the cogeneration class for streaming.
void RegisterWdwkkClasses();
