// UDSector.h
#pragma once

#include "engines/utility/EPBase.h"
#include "engines/utility/UDCapaci.h"
#include "engines/utility/UDConstr.h"
#include "engines/utility/UDInfil.h"

#include "core/VdStringList.h"

#include <array>
#include <cstdint>

// The zones of the utility building: adjacent unheated spaces, and the energy sectors, the heated zones of
// one climatisation system, each with its ventilation and lighting. While the root's OpenVersion is set,
// the calculation takes the figures whose names begin with Open from the caller instead of working them
// out; those are not streamed.

// How the root chooses the lighting energy: the default figures of the building functions, or the
// lighting sectors.
EP_ENUM(TEpuVerlichtingBepaling, vlbEpuForfaitair, vlbEpuWerkelijk)

// The ventilation of an energy sector. Several inputs are read through the calculation, which rewrites
// them.
class TEpuVentilatieData : public TEpBaseData {
    EP_CLASS(TEpuVentilatieData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, Buitenlucht, 0) // outside-air supply code; the calculation may set 7
    // Heat-recovery choice 0..5; the calculation resets it to 0 unless supply and exhaust are mechanical.
    EP_INPUT(uint8_t, KeuzeWtw, 0)
    EP_INPUT(bool, KoudeLaden, false)       // cold charging of the heat recovery
    EP_INPUT_CALC(double, QvMin, 0)         // minimum ventilation flow, dm³/s
    EP_INPUT_CALC(double, QvMWerk, 0)       // actual mechanical ventilation flow, dm³/s
    EP_INPUT_CALC(uint8_t, KeuzeUvNKoel, 0) // night ventilation for cooling: 0, 1, 2
    EP_INPUT_CALC(double, Nwtw, 0)          // heat-recovery efficiency
    EP_INPUT_CALC(double, QhulpWtwEl, 0)    // electric auxiliary energy of the heat recovery
    EP_INPUT_CALC(double, QhulpWtwTh, 0)    // thermal auxiliary energy of the heat recovery
    EP_INPUT(double, EHulpVorstEl, 0)       // electric energy of frost protection
    EP_INPUT(double, PHulpWTW, 0)           // auxiliary power of the heat recovery
    EP_INPUT(double, QHulpVorst, 0)         // heat for frost protection
    EP_INPUT_CALC(double, UvNKoel, 0)       // specific night-ventilation rate for cooling
    EP_RESULT(double, UvMin)                // minimum specific ventilation rate
    EP_RESULT(double, UvME)                 // effective mechanical specific rate
    EP_RESULT(double, Fvent)                // ventilation factor of the sector
    EP_RESULT(double, UvM)                  // mechanical specific rate (class value)
    EP_RESULT(double, HventVerw)            // ventilation heat-loss coefficient, heating
    EP_RESULT(double, HventKoel)            // the same, cooling
    EP_RESULT(double, UvVerwM)              // mechanical part of the heating rate
    EP_RESULT(double, UvVerwN)              // natural part of the heating rate
    EP_RESULT(double, UvInf)                // infiltration rate of the sector
    EP_RESULT(double, UvNVerw)              // natural specific rate, heating
    EP_RESULT(double, HVentM)               // mechanical ventilation coefficient
    EP_RESULT(double, HVentN)               // natural ventilation coefficient
    EP_RESULT(double, FregelVent)           // control factor of the ventilation
    EP_RESULT(double, NwtwKl)               // heat-recovery efficiency with cold charging
    EP_RESULT(double, UvMmax)               // maximum mechanical specific rate
    EP_RESULT(double, UvKoel)               // specific rate, cooling
    EP_RESULT(double, UvVerw)               // specific rate, heating
    // The ventilation factor the caller supplies in the open version.
    EP_CALLER_SUPPLIED(double, OpenFvent, 0)
};

// One lighting sector of the actual-lighting method.
class TEpuVerlichtingsSectorData : public TEpBaseData {
    EP_CLASS(TEpuVerlichtingsSectorData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, RegelingVerlichting, 0)  // lighting-control code
    EP_INPUT(double, AVerlichting, 0)          // lit floor area, m²
    EP_INPUT(double, ADaglicht, 0)             // floor area in daylight, m²
    EP_INPUT_CALC(double, FRegelKunstlicht, 0) // control factor of the artificial light
    EP_INPUT_CALC(double, FRegelDaglicht, 0)   // control factor of the daylight zone
    EP_RESULT(double, AKunstlicht)             // area with artificial light only, m²
    EP_RESULT(double, EDag)                    // energy of lighting by day
    EP_RESULT(double, EKunst)                  // energy of the artificial-light area
    EP_RESULT(double, EAvond)                  // energy of lighting in the evening
    EP_RESULT(double, fvlAvond)                // evening factor
    EP_RESULT(double, Evl)                     // lighting energy
    EP_RESULT(double, QprimVl)                 // primary energy of lighting
};

class TEpuVerlichtingsSectorenData : public TEpList<TEpuVerlichtingsSectorData> {
    EP_CLASS(TEpuVerlichtingsSectorenData, TEpList<TEpuVerlichtingsSectorData>)
public:
    using TEpList<TEpuVerlichtingsSectorData>::TEpList;
};

// The lighting of an energy sector.
class TEpuVerlichtingsData : public TEpBaseData {
    EP_CLASS(TEpuVerlichtingsData, TEpBaseData)
public:
    // Makes the empty list "Verlichtingssectoren".
    explicit TEpuVerlichtingsData(TEpComponent *owner);

    EP_INPUT(uint8_t, RegelingForfaitair, 0)  // control code of the default method
    EP_INPUT(uint8_t, RegelingVerlichting, 3) // lighting-control code
    EP_INPUT(double, VermogenPerM2, 0)        // installed lighting power, W/m²
    EP_INPUT(bool, ArmatuurAfzuiging, false)  // luminaires with air extraction
    EP_INPUT(bool, AanwezigheidsDetectie, false)
    EP_CHILD(TEpuVerlichtingsSectorenData, Verlichtingssectoren)
    EP_RESULT(double, Evl)               // lighting energy
    EP_RESULT(double, FregelKunstl)      // control factor of the artificial light
    EP_RESULT(double, QprimVlForfaitair) // primary energy of lighting, default method
    // Installed power [kW]: the heated floor area of the owning energy sector times VermogenPerM2; 0 for
    // lighting that no energy sector owns (a copy, or one not yet added).
    EP_DERIVED(double, Vermogen)
    // Vermogen rounded up to the preferred series.
    EP_DERIVED(double, VermogenRound)
    // Presence factor: 0.8 with presence detection, else 1.
    EP_DERIVED(double, Aaanwezigheid)
    EP_RESULT(double, FAvond)           // evening factor
    EP_RESULT(double, TDag)             // burning hours by day
    EP_RESULT(double, TAvond)           // burning hours in the evening
    EP_RESULT(double, QprimVlWerkelijk) // primary energy of lighting, actual method
    // The burning hours the caller supplies in the open version.
    EP_CALLER_SUPPLIED(double, OpenTDag, 0)
    EP_CALLER_SUPPLIED(double, OpenTAvond, 0)
    // Primary energy of lighting by the method the root's VerlichtingBepaling names (the default method
    // when the root has no such choice). Calculates first.
    EP_DERIVED(double, QprimVl)
};

// Whether a zone is an adjacent unheated space or an energy sector.
enum TSoortSector : uint8_t { ssAOR, ssSector };

// An adjacent unheated space: its separating constructions and transmission results.
class TEpuAorData : public TEpBaseData {
    EP_CLASS(TEpuAorData, TEpBaseData)
public:
    // Makes "ScheidingsConstructies" with "Gevel 1" (south), "Dak 1" (outside air above) and "Vloer 1"
    // (crawl space), each with the tree's next reference number.
    explicit TEpuAorData(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_CHILD(TEpuScheidingsconstructiesData, ScheidingsConstructies)
    EP_FIXED(TSoortSector, SoortSector, ssAOR)
    EP_RESULT(double, LD)      // direct heat-loss coefficient, W/K
    EP_RESULT_ARRAY(LS, 0, 12) // heat-loss coefficient through the ground: year (0) and months
    // The coefficients of the space towards the outside and from the heated zone, and its reduction factor
    // b, for the months 1..12. An energy sector reads 0 without calculating and ignores a value set; for a
    // space, setting calculates first.
    EP_ARRAY(Hue, 1, 12, Own, Own)
    EP_ARRAY(Hiu, 1, 12, Own, Own)
    EP_ARRAY(ReductiefactorB, 1, 12, Own, Own)

    // The orientation choices of a construction of this zone: the fixed codes 0 to -13 with their texts
    // and codes; an energy sector adds, for every adjacent unheated space of the root, its three positions
    // "AOR-" + Code + ", boven", ", gevel", ", onder", each with the space's Reference. The list given is
    // emptied first.
    void GetOrientatieStr(TStringList &list) const;
    TStringList GetOrientatieStr() const;
    // The same with the short texts ("gevent." for -13).
    void GetOrientatieShortStr(TStringList &list) const;
    TStringList GetOrientatieShortStr() const;

    // Turn and mirror every separating construction.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(int mirrorLine, bool inclCollectoren);

private:
    void FillOrientaties(TStringList &list, bool longForm) const;
    double ZoneArray(const std::array<double, 12> &array, int index) const;
    void SetZoneArray(std::array<double, 12> &array, int index, double value);
};

class TEpuAorsData : public TEpList<TEpuAorData> {
    EP_CLASS(TEpuAorsData, TEpList<TEpuAorData>)
public:
    using TEpList<TEpuAorData>::TEpList;
};

// An energy sector: a heated zone of one climatisation system, served by the heating, cooling and
// humidification systems it names by Reference. Its floor areas are those of the building functions that
// lie in it.
class TEpuEnergiesectorData : public TEpuAorData {
    EP_CLASS(TEpuEnergiesectorData, TEpuAorData)
public:
    // As an adjacent unheated space, then "Infiltratie", "Capaciteit", "Ventilatie" and "Verlichting". The
    // caller gives the sector its Code and reference number.
    explicit TEpuEnergiesectorData(TEpComponent *owner);

    EP_INPUT(int32_t, RefVerwarming, 0)   // Reference of the heating system
    EP_INPUT(int32_t, RefKoeling, 0)      // Reference of the cooling system
    EP_INPUT(int32_t, RefBevochtiging, 0) // Reference of the humidification system
    EP_INPUT(bool, TappuntWarmwater, true)
    EP_CHILD(TEpuInfiltratieSectorData, Infiltratie)
    EP_CHILD(TEpuCapaciteitSectorData, Capaciteit)
    EP_CHILD(TEpuVentilatieData, Ventilatie)
    EP_CHILD(TEpuVerlichtingsData, Verlichting)
    EP_INPUT(double, AgBev, 0)         // humidified floor area, m²
    EP_INPUT_CALC(double, NsysVerw, 0) // system efficiency of heating; the calculation rewrites it
    EP_INPUT_CALC(double, NsysKoel, 0) // system efficiency of cooling; the calculation rewrites it
    // Heated and cooled usable floor area [m²]: the sums over the building functions of the owning
    // climatisation system that lie in this sector; 0 for a sector that no system owns (a copy, or one not
    // yet added). Neither calculates.
    EP_DERIVED(double, AgVerw)
    EP_DERIVED(double, AgKoel)
    EP_RESULT(double, NopwVerw)         // generation efficiency of heating
    EP_RESULT(double, NopwKoel)         // generation efficiency of cooling
    EP_RESULT(double, FractieOpwVerwEl) // electric fraction of heat generation
    EP_RESULT(double, FractieOpwKoelEl) // electric fraction of cold generation
    EP_RESULT(double, Ti)               // indoor temperature, °C
    EP_RESULT(double, Averlies)         // loss area, m²
    EP_RESULT(double, FiVent)           // share of the fan energy that becomes internal heat
    EP_RESULT(double, QiVent)           // internal heat of the fans
    EP_RESULT(double, FiVl)             // share of the lighting energy that becomes internal heat
    EP_RESULT(double, QiVl)             // internal heat of lighting
    EP_RESULT(double, QiApp)            // internal heat of appliances
    EP_RESULT(double, QiPers)           // internal heat of persons
    EP_RESULT(double, QvBev)            // humidification demand
    // Primary energy of lighting: reading takes the lighting object's (which calculates) and keeps it here.
    EP_PROPERTY(double, QprimVl, 0, Result, Own, Store)
    EP_RESULT(double, QprimBev)  // primary energy of humidification
    EP_RESULT(double, QprimVent) // primary energy of the fans
    EP_RESULT(double, QwbTap)    // heat demand of tap water
    EP_RESULT(double, Xh)        // humidification figure
    // The internal heat of appliances the caller supplies in the open version.
    EP_CALLER_SUPPLIED(double, OpenQiApp, 0)
    // Compensation for cogeneration, heating and cooling.
    EP_RESULT(double, CompWkVerwFPref)
    EP_RESULT(double, CompWkVerwNDistr)
    EP_RESULT(double, CompWkVerwEwkTh)
    EP_RESULT(double, CompWkVerwEwkEl)
    EP_RESULT(double, CompWkVerwQBruto)
    EP_RESULT(double, CompWkVerwQprim)
    EP_RESULT(double, CompWkKoelEwkTh)
    EP_RESULT(double, CompWkKoelEwkEl)
    EP_RESULT(double, CompWkKoelQBruto)
    EP_RESULT(double, CompWkKoelQprim)
    EP_RESULT(double, QiVerw)       // internal heat for heating
    EP_RESULT(double, QHulpVerw)    // auxiliary energy of heating
    EP_RESULT(double, QHulpWtw)     // auxiliary energy of heat recovery
    EP_RESULT(double, NafgifteVerw) // emission efficiency of heating
    EP_RESULT(double, NcircIntVerw) // internal circulation efficiency of heating
    EP_RESULT(double, NcircExtVerw) // external circulation efficiency of heating
    EP_RESULT(double, NdistrVerw)   // distribution efficiency of heating
    EP_RESULT(double, QiKoel)       // internal heat for cooling
    EP_RESULT(double, NafgifteKoel) // emission efficiency of cooling
    EP_RESULT(double, NcircIntKoel) // internal circulation efficiency of cooling
    EP_RESULT(double, NcircExtKoel) // external circulation efficiency of cooling
    EP_RESULT(double, NdistrKoel)   // distribution efficiency of cooling
    // Monthly results: index 0 the year, 1..12 the months (the ranges from 1 have no year).
    EP_RESULT_ARRAY(HU, 0, 12)              // heat-loss coefficient through adjacent unheated spaces
    EP_RESULT_ARRAY(HT, 0, 12)              // total transmission coefficient
    EP_RESULT_ARRAY(AlfaVerw, 1, 12)        // utilisation-factor parameter, heating
    EP_RESULT_ARRAY(AlfaKoel, 1, 12)        // utilisation-factor parameter, cooling
    EP_RESULT_ARRAY(QzonZe, 0, 12)          // solar heat of the heating collectors serving the sector
    EP_RESULT_ARRAY(Qzon, 0, 12)            // total solar gain
    EP_RESULT_ARRAY(Qzont, 0, 12)           // solar gain through transparent parts
    EP_RESULT_ARRAY(Qzonnt, 0, 12)          // solar gain through opaque parts
    EP_RESULT_ARRAY(QtrVerw, 0, 12)         // transmission loss, heating
    EP_RESULT_ARRAY(QtrKoel, 0, 12)         // transmission loss, cooling
    EP_RESULT_ARRAY(QVerwBehVertrek, 0, 12) // heat demand of the rooms
    EP_RESULT_ARRAY(QKoelBehVertrek, 0, 12) // cold demand of the rooms
    EP_RESULT_ARRAY(GammaVerw, 1, 12)       // gain-to-loss ratio, heating
    EP_RESULT_ARRAY(LabdaKoel, 1, 12)       // loss-to-gain ratio, cooling
    EP_RESULT_ARRAY(QventKoel, 0, 12)       // ventilation loss, cooling
    EP_RESULT_ARRAY(NbVerw, 1, 12)          // utilisation factor of gains, heating
    EP_RESULT_ARRAY(NbKoel, 1, 12)          // utilisation factor of losses, cooling
    EP_RESULT_ARRAY(QVerliesKoel, 0, 12)    // utilised losses, cooling
    EP_RESULT_ARRAY(QVerliesVerw, 0, 12)    // losses, heating
    EP_RESULT_ARRAY(QWinstVerw, 0, 12)      // utilised gains, heating
    EP_RESULT_ARRAY(QWinstKoel, 0, 12)      // gains, cooling
    EP_RESULT_ARRAY(QKoel, 0, 12)           // cold demand
    EP_RESULT_ARRAY(QventVerw, 0, 12)       // ventilation loss, heating
    EP_RESULT_ARRAY(QventVerwKl, 0, 12)     // ventilation loss, heating, with cold charging
    EP_RESULT_ARRAY(QVerwBeh, 0, 12)        // heat demand
    EP_RESULT_ARRAY(QPrimVerw, 0, 12)       // primary energy of heating
    EP_RESULT_ARRAY(QKoelBeh, 0, 12)        // cooling demand
    EP_RESULT_ARRAY(QPrimKoel, 0, 12)       // primary energy of cooling

private:
    // Sums a value over the building functions of the owning climatisation system that lie in the sector.
    template <class Value> double SumOverFuncties(Value value) const;
};

class TEpuEnergiesectorenData : public TEpList<TEpuEnergiesectorData> {
    EP_CLASS(TEpuEnergiesectorenData, TEpList<TEpuEnergiesectorData>)
public:
    using TEpList<TEpuEnergiesectorData>::TEpList;
};

// Registers the classes of the zones, their ventilation and their lighting for streaming.
void RegisterUDSectorClasses();
