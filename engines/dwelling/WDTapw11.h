// WDTapw11.h
// Mirrors Wdtapw.h for the existing-dwelling method; the two differ in the generator codes and in what the
// new-dwelling method adds: collective generators, delivery sets, quality declarations, CO2 sources.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/Wdtapw.h"

#include <cstdint>

// The hot tap-water installations of an existing dwelling. Generator codes (Opwekkingstoestel): 0 or 21..32
// of the calculation's generator table, 32 a heat pump.

// The identifiers of the new-dwelling engine.
using TEpwWarmtapwaterBepaling11 = TEpwWarmtapwaterBepaling;

// The hot-water installation of a household. The household and its use (AantalHuishoudens ... Cconv and the
// eight fittings) are given by the caller and not streamed.
class TEpwWarmtapwaterInstallatie11 : public TEpBaseData11 {
    EP_CLASS(TEpwWarmtapwaterInstallatie11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, Opwekkingstoestel, 0)
    EP_INPUT(uint8_t, ToepassingsKlasse, 0)
    EP_INPUT_CALC(double, NopwTap, 0) // generation efficiency
    EP_INPUT(bool, LeidinglengtenForfaitair, true)
    EP_INPUT(int16_t, AantalAansluitpuntenBadr, 0) // bathroom
    EP_INPUT(double, OppervlakBadr, 0)
    EP_INPUT(double, AfstandBadr, 0)
    EP_INPUT(int16_t, AantalAansluitpuntenAanr, 0) // kitchen sink
    EP_INPUT(double, OppervlakAanr, 0)
    EP_INPUT(double, AfstandAanr, 0)
    EP_INPUT(uint8_t, AanrechtInwDiameter, 1)
    EP_INPUT(double, Lcirc, 0) // length of a circulation pipe

    EP_CALLER_SUPPLIED(int32_t, AantalHuishoudens, 0)
    EP_CALLER_SUPPLIED(double, Gezinsgrootte, 0) // persons
    EP_CALLER_SUPPLIED(double, Gezinsfactor, 0)
    EP_CALLER_SUPPLIED(double, Cconv, 68.734)
    EP_CALLER_SUPPLIED(bool, KeukenBoiler, false)
    EP_CALLER_SUPPLIED(bool, Vaatwasser, false)
    EP_CALLER_SUPPLIED(bool, Bad, false)
    EP_CALLER_SUPPLIED(bool, Douche, false)
    EP_CALLER_SUPPLIED(bool, BeperktLeid, false)
    EP_CALLER_SUPPLIED(bool, CircLeiding, false)
    EP_CALLER_SUPPLIED(bool, IsoCircLeiding, false)
    EP_CALLER_SUPPLIED(bool, SpaarDoucheKop, false)

    EP_RESULT(double, TapHoofd) // MJ
    EP_RESULT(double, QtapHoofd)
    EP_RESULT(double, QtapKbTot)
    EP_RESULT(double, QprimTap)
    EP_RESULT(double, QzeTap)
    EP_RESULT(double, QzeTapColl)
    EP_RESULT(double, QzeTapopv)
    EP_RESULT(double, NleidBad)
    EP_RESULT(double, NleidAanr)
    EP_RESULT(double, NcircTap)
    EP_RESULT(double, NconvTap)
    EP_RESULT(double, QwbBadr)
    EP_RESULT(double, QwbAan)
    EP_RESULT(double, NsysBad)
    EP_RESULT(double, NsysAanr)
    EP_RESULT(double, Ctap)
    EP_RESULT(double, QwbBrutoTap)
    EP_RESULT(double, NzeTap)
};

// The hot-water installations (child "Warmtapwatersystemen" of the root).
class TEpwWarmtapwaterData11 : public TEpList<TEpwWarmtapwaterInstallatie11, TEpBaseData11> {
    EP_CLASS(TEpwWarmtapwaterData11, TEpList<TEpwWarmtapwaterInstallatie11, TEpBaseData11>)
public:
    using TEpList::TEpList;

    EP_STORED(TEpwWarmtapwaterBepaling11, MethodeWarmwaterBepaling, wbEpwAansluitpunten)

    // Some installation has a heat pump (generator 32).
    bool GetWarmtepompAanwezig() const;
};

// Registers the hot-water classes for streaming.
void RegisterWDTapw11Classes();
