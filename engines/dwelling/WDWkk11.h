// WDWkk11.h
// Mirrors Wdwkk.h for the existing-dwelling method; the figures are the same, but this method's
// calculation leaves them 0.
#pragma once

#include "engines/dwelling/EPBase11.h"

// What a cogeneration plant contributes to an existing dwelling (child "BijdrageWkk" of the root); the
// calculation leaves these figures 0.
class TEpwBijdrageWkk11 : public TEpBaseData11 {
    EP_CLASS(TEpwBijdrageWkk11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_RESULT(double, QwbBrutoVerw) // gross heat for heating, tap water, cooling and in all, MJ
    EP_RESULT(double, QwbBrutoTap)
    EP_RESULT(double, QwbBrutoKoel)
    EP_RESULT(double, Fprefwk) // share of the plant as preferred generator
    EP_RESULT(double, QwbBrutoWK)
    EP_RESULT(double, Ewkel) // electric and thermal efficiency
    EP_RESULT(double, Ewkw)
    EP_RESULT(double, QprimCompWKK) // primary energy compensated, MJ
};

// Registers the cogeneration class for streaming.
void RegisterWDWkk11Classes();
