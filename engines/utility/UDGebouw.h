// UDGebouw.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// What describes the utility building as a whole rather than one of its zones: the results of the
// calculation, the primary energy and CO2 per CO2 source, the residential part of a mixed building, the
// pumps, the fans and the tap-water system. Every value starts at 0, false or empty.

// The results of the calculation, in MJ primary energy per year unless said otherwise.
class TEpuResultatenData : public TEpBaseData {
    EP_CLASS(TEpuResultatenData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_RESULT(double, QprimVerw)   // heating
    EP_RESULT(double, QprimVent)   // fans
    EP_RESULT(double, QprimTap)    // tap-water heating
    EP_RESULT(double, QprimPomp)   // pumps
    EP_RESULT(double, QprimKoel)   // cooling
    EP_RESULT(double, QprimBev)    // humidification
    EP_RESULT(double, QprimVl)     // lighting
    EP_RESULT(double, QprimPv)     // yielded by the PV fields
    EP_RESULT(double, QprimCompWk) // compensation for cogeneration
    EP_RESULT(double, QpresWoning) // characteristic primary energy of the residential part
    EP_RESULT(double, QpresTot)    // total characteristic primary energy of the building
    EP_RESULT(double, QpresToel)   // permitted characteristic primary energy
    EP_RESULT(double, CO2Emissie)  // total CO2 emission
    EP_RESULT(bool, MeerdereFuncties)
    EP_RESULT(bool, Voldoet) // the EPC meets the requirement
    // The function of the requirement, as the requirement table names it (at most 45 characters).
    EP_RESULT(TLongname, FunctieOmschrijving)
    EP_RESULT(double, FunctieEPC)
    EP_RESULT(double, FunctieEPCeis)
    EP_RESULT(double, Averlies) // total loss area, m²
};

// Primary energy and CO2 split by CO2 source. The arrays are indexed by the source codes 1..5 that the
// BronCO2 properties of the appliances hold; CO2 also has the total at index 0.
class TEpuCO2emissie : public TEpBaseData {
    EP_CLASS(TEpuCO2emissie, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(int32_t, BronExtLevering, 0) // CO2 source of heat delivered from outside
    EP_RESULT(bool, VerwValid)            // the post has a known CO2 source
    EP_RESULT(bool, TapwValid)
    EP_RESULT(bool, KoelingValid)
    EP_RESULT(bool, BevochtValid)
    EP_RESULT_ARRAY(QprimVerw, 1, 5)
    EP_RESULT_ARRAY(QprimVent, 1, 5)
    EP_RESULT_ARRAY(QprimVl, 1, 5)
    EP_RESULT_ARRAY(QprimPomp, 1, 5)
    EP_RESULT_ARRAY(QprimKoel, 1, 5)
    EP_RESULT_ARRAY(QprimBev, 1, 5)
    EP_RESULT_ARRAY(QprimTap, 1, 5)
    EP_RESULT_ARRAY(QprimPV, 1, 5)
    EP_RESULT_ARRAY(QprimCompWkk, 1, 5)
    EP_RESULT_ARRAY(QpresTotWoning, 1, 5)
    EP_RESULT_ARRAY(QpresTot, 1, 5)
    EP_RESULT_ARRAY(CO2, 0, 5)

    // Prepares a calculation, without marking the tree: heat from outside counts as source 2 when no
    // source is given, every post counts as valid, and every array is 0.
    void Clear();
};

// The residential part of a mixed building, from its own dwelling calculation.
class TEpuWoongebouwData : public TEpBaseData {
    EP_CLASS(TEpuWoongebouwData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, AgWoonVerw, 0)   // heated usable floor area, m²
    EP_INPUT(double, AgWoonVent, 0)   // ventilated floor area, m²
    EP_INPUT(double, AgWoonKoel, 0)   // cooled floor area, m²
    EP_INPUT(double, AverliesWoon, 0) // loss area, m²
    EP_INPUT(double, QPresWoning, 0)  // characteristic primary energy
    EP_INPUT(double, CO2emissie, 0)
    EP_INPUT(bool, EpwProject, false)      // it comes from a dwelling-engine project
    EP_STORED(QString, EpwProjectNaam, "") // that project's file name
    EP_STORED(TLongname, EpwProjectOmschrijving, "")
};

// The pumps. Their inputs are read through the calculation, which may rewrite them.
class TEpuPompenData : public TEpBaseData {
    EP_CLASS(TEpuPompenData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT_CALC(bool, PompenWarmAanwezig, false)
    EP_INPUT_CALC(bool, WarmAutomatisch, false)
    EP_INPUT_CALC(bool, PompenKoelAanwezig, false)
    EP_INPUT_CALC(bool, KoelAutomatisch, false)
    EP_RESULT(double, FRegelVerw) // control factor of the heating pumps
    EP_RESULT(double, FRegelKoel) // control factor of the cooling pumps
    EP_RESULT(double, QprimPomp)
};

// One fan, or a number of identical ones.
class TEpuVentilatorData : public TEpBaseData {
    EP_CLASS(TEpuVentilatorData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(double, Vermogen, 0)        // power of one fan, kW
    EP_INPUT(int16_t, Aantal, 0)         // number of identical fans
    EP_INPUT(uint8_t, RegelingDebiet, 0) // flow-control code
    EP_INPUT(double, Uwerk, 0)           // working voltage, V
    EP_INPUT(double, Iwerk, 0)           // working current, A
    EP_INPUT(double, Ewerk, 0)           // power factor
    // 0 direct current (U × I), 1 single-phase (U × I × E), 2 three-phase (√3 × U × I × E).
    EP_INPUT(uint8_t, Motorkeuze, 0)
    EP_INPUT(int32_t, RefKlimSysteem, 0) // Reference of the climatisation system served
    EP_RESULT(double, FRegel)            // control factor
    EP_RESULT(double, NelmForfaitair)    // default motor efficiency
    EP_RESULT(double, NelmWerkelijk)     // motor efficiency from the working values
    EP_RESULT(double, Nelm)              // motor efficiency used
};

// How the fan energy is determined: from default figures, from default efficiencies, or from the fans'
// own working values.
EP_ENUM(TEpuVentilatorBepaling, vbEpuForfaitair, vbEpuRendementForfaitair, vbEpuRendmentWerkelijk)

// The fans of the building.
class TEpuVentilatorenData : public TEpList<TEpuVentilatorData> {
    EP_CLASS(TEpuVentilatorenData, TEpList<TEpuVentilatorData>)
public:
    using TEpList<TEpuVentilatorData>::TEpList;

    EP_INPUT(TEpuVentilatorBepaling, VentilatorBepaling, vbEpuForfaitair)
    EP_RESULT(double, PeffForfaitair) // default effective fan power
    EP_RESULT(double, PeffWerkelijk)  // effective fan power from the fans
    EP_RESULT(double, Peff)           // effective fan power used
    EP_RESULT(double, FVentTot)       // area-weighted ventilation factor of the building
    EP_RESULT(double, QprimVent)
};

// The tap-water system. The efficiencies and the generator's CO2 source are read through the calculation,
// which may rewrite them. A CO2 source of 1 is what a stream without one means.
class TEpuWarmtapwatersysteemData : public TEpBaseData {
    EP_CLASS(TEpuWarmtapwatersysteemData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, OpwekkingsToestel, 0)   // generator code
    EP_INPUT(uint8_t, DetailleringToestel, 0) // generator detail code
    EP_INPUT(uint8_t, SysteemDistributie, 0)  // distribution-system code
    EP_INPUT_CALC(double, NopwTap, 0)         // generation efficiency
    EP_INPUT_CALC(double, NsysTap, 0)         // system efficiency
    EP_INPUT(bool, Afleverset, false)         // a delivery set is present
    EP_INPUT_CALC(uint8_t, BronCO2Opwekking, 0, EpStreamDefault(1))
    // Not used by the calculation.
    EP_INPUT_CALC(uint8_t, BronCO2Detaillering, 0, EpStreamDefault(1))
    EP_RESULT(double, QwbTap)       // heat demand for tap water
    EP_RESULT(double, QzeTap)       // solar contribution of the tap-water collectors
    EP_RESULT(double, QprimTap)     // primary energy of tap water
    EP_RESULT(double, CompWkEwkTh)  // cogeneration compensation: thermal energy
    EP_RESULT(double, CompWkEwkEl)  // electric energy
    EP_RESULT(double, CompWkQBruto) // gross heat
    EP_RESULT(double, CompWkQprim)  // primary energy
    EP_RESULT(double, NcircTap)     // circulation efficiency
    EP_RESULT(double, Nconv)        // conversion efficiency
    EP_RESULT(double, NdistrTap)    // distribution efficiency
    EP_RESULT(double, NleidTap)     // pipe efficiency
};

// Registers the classes of the building-level data for streaming.
void RegisterUDGebouwClasses();
