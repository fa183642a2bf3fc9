// Wdtapw.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The hot tap-water installations of a dwelling. A generator code (Opwekkingstoestel) tells its group by
// its hundreds: 1xx an individual generator, 3xx a collective one, 5xx the delivery set of heat from
// outside the dwelling. Among them 107, 108 and 109 are individual heat pumps (107 and 108 heat-pump
// boilers), 303, 304 and 306 collective heat pumps, 112 and 309 generators with a quality declaration, 501
// the delivery set of a cogeneration plant and 502 that of an external heat delivery. The additional
// generator (Additioneeltoestel) follows the same hundreds; 211 and 408 have a quality declaration.

EP_ENUM(TEpwToestelType, ttIndividueel, ttCollectief, ttAfleverset)
// The pipes by a lump sum or in detail.
EP_ENUM(TEpwBerekeningTapw, bmForfaitair, bmUitgebreid)
// The tap-water demand from the number of connection points or from the floor areas.
EP_ENUM(TEpwWarmtapwaterBepaling, wbEpwAansluitpunten, wbEpwOppervlak)

// A hot tap-water installation. Heating installations and solar collectors name it by its Reference.
class TEpwWarmtapwaterInstallatie : public TEpBaseData {
    EP_CLASS(TEpwWarmtapwaterInstallatie, TEpBaseData)
public:
    // Kitchen-sink pipe class 1, pipe lengths by a lump sum.
    explicit TEpwWarmtapwaterInstallatie(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(TEpwToestelType, Toesteltype, ttIndividueel)
    EP_INPUT(int32_t, Opwekkingstoestel, 0)
    EP_INPUT(int32_t, Additioneeltoestel, 0)
    // The Reference of the heating installation whose delivery set serves this one; 0 none.
    EP_INPUT(int32_t, ReferenceVerwarming, 0)
    EP_INPUT(int32_t, ToepassingsKlasse, 0) // comfort class (CW) of the appliance
    EP_INPUT_CALC(double, NopwTap, 0)       // generation efficiency
    // The efficiencies of a quality declaration for the generator and the additional generator.
    EP_INPUT_CALC(double, NopwTapKwal, 0)
    EP_INPUT_CALC(double, NopwTapKwalAdd, 0)
    // The CO2 sources, which the calculation's CO2 step sets; an absent value reads as source 1.
    EP_INPUT_CALC(uint8_t, BronCO2, 0, EpStreamDefault(1))
    EP_INPUT_CALC(uint8_t, BronCO2Add, 0, EpStreamDefault(1))
    EP_INPUT_CALC(double, QvWp, 0) // air flow through a heat-pump boiler
    EP_INPUT_CALC(TEpwBerekeningTapw, BerekeningsMethode, bmForfaitair)
    // The heat-distribution pipes of a delivery from a distance, as for heating.
    EP_INPUT_CALC(double, PwdAlg, 0)
    EP_INPUT_CALC(double, LwdAlg, 0)
    EP_INPUT_CALC(double, PwdInd, 0)
    EP_INPUT_CALC(double, LwdInd, 0)
    EP_INPUT_CALC(double, OwdGem, 0)
    EP_INPUT_CALC(double, OwdExtern, 0)
    EP_INPUT(bool, LeidinglengtenForfaitair, false)
    EP_INPUT(int16_t, AantalAansluitpuntenBadr, 0) // connection points in bathrooms and at kitchen sinks
    EP_INPUT(int16_t, AantalAansluitpuntenAanr, 0)
    EP_INPUT(double, OppervlakBadr, 0) // floor areas of bathrooms and kitchens, m²
    EP_INPUT(double, OppervlakAanr, 0)
    EP_INPUT(double, AfstandBadr, 0) // pipe lengths from the generator, m
    EP_INPUT(double, AfstandAanr, 0)
    EP_INPUT(int32_t, AanrechtInwDiameter, 0) // inner-diameter class of the pipe to the kitchen sink
    EP_INPUT(double, Lcirc, 0)                // length of the circulation pipe, m
    EP_INPUT(bool, DwtwAanwezig, false)       // shower heat recovery
    EP_INPUT(uint8_t, DwtwTypeAanlsuiting, 0)
    EP_INPUT(double, NdwtwTap, 0)

    EP_RESULT(double, QwbBrutoTap) // gross heat demand, MJ
    EP_RESULT(double, QzeTap)      // solar contribution, MJ
    EP_RESULT(double, QzeTapOpv)
    EP_RESULT(double, QDWTWtap) // heat regained from shower water, MJ
    EP_RESULT(double, NsysTap)  // system efficiency
    EP_RESULT(double, NleidTap) // pipe efficiencies: overall, kitchen, bathroom
    EP_RESULT(double, NleidAanr)
    EP_RESULT(double, NleidBadr)
    EP_RESULT(double, NconvTap)
    EP_RESULT(double, NcircTap)
    EP_RESULT(double, NdistrTap)
    EP_RESULT(double, QwbTapAanr) // heat demand at the kitchen, at the bathroom and in all, MJ
    EP_RESULT(double, QwbTapBadr)
    EP_RESULT(double, QwbTap)
    EP_RESULT(double, NopwTapPref) // efficiency and share of the generator and the additional generator
    EP_RESULT(double, NopwTapNPref)
    EP_RESULT(double, CtapPref)
    EP_RESULT(double, CtapNPref)
    EP_RESULT(double, Cbron) // source factor
    EP_RESULT(double, QprimTap)
    EP_RESULT(double, CbehTapD) // correction factors of the demand and of the shower heat recovery
    EP_RESULT(double, CdwtwTapT)
    EP_RESULT(double, CdwtwRTapConf)

    // The generator has a quality declaration (112, 309).
    EP_DERIVED(bool, IsKwaliteitsverklTst)
    // The additional generator has one (211, 408).
    EP_DERIVED(bool, IsKwaliteitsverklAdd)
    // The generator is a heat pump (107, 108, 109, 303, 304, 306).
    EP_DERIVED(bool, IsWarmtepomp)
    // A heat-pump boiler can be checked: a generator with a quality declaration that has an air flow, or
    // 107, 108, 304 or 306.
    EP_DERIVED(bool, CanCheckWpBoiler)
};

// The hot tap-water installations, the method of the demand and the dwelling's tap-water results.
class TEpwWarmtapwaterData : public TEpList<TEpwWarmtapwaterInstallatie> {
    EP_CLASS(TEpwWarmtapwaterData, TEpList<TEpwWarmtapwaterInstallatie>)
public:
    using TEpList<TEpwWarmtapwaterInstallatie>::TEpList;

    // The setter stores, then marks the tree; the same value changes nothing.
    EP_PROPERTY(TEpwWarmtapwaterBepaling, MethodeWarmwaterBepaling, wbEpwAansluitpunten, Streamed, Plain, Own)

    // Some installation is a heat pump.
    EP_DERIVED(bool, WarmtepompAanwezig)
    // Some individual installation is a heat-pump boiler (107, 108).
    EP_DERIVED(bool, WpBoilerAanwezig)

    EP_RESULT(double, QvWp)    // heat-pump air flow of the dwelling
    EP_RESULT(double, QvOver)  // the part of it above the dwelling's ventilation need
    EP_RESULT(double, QbehTap) // the dwelling's tap-water heat demand, MJ
};

// Registers the tap-water classes for streaming.
void RegisterWdtapwClasses();
