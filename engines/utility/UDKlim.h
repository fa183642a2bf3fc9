// UDKlim.h
#pragma once

#include "engines/utility/EPBase.h"
#include "engines/utility/UDSector.h"

#include <cstdint>

// The climatisation systems of the utility building: each one combination of air supply, air exhaust,
// heat and cold transport, owning its energy sectors and the building functions that lie in them. A
// common space (function 12) lists the functions it serves.

// A function served by a common space, named by the References of its climatisation system and itself.
class TEpuAangewezenfunctieData : public TEpBaseData {
    EP_CLASS(TEpuAangewezenfunctieData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(int32_t, RefKlimSysteem, -1)
    EP_INPUT(int32_t, RefFunctie, -1)
};

class TEpuAangewezenfunctiesData : public TEpList<TEpuAangewezenfunctieData> {
    EP_CLASS(TEpuAangewezenfunctiesData, TEpList<TEpuAangewezenfunctieData>)
public:
    using TEpList<TEpuAangewezenfunctieData>::TEpList;
};

// The area of one building function (1..12 of the requirement tables; 12 is a common space) in one sector.
class TEpuGebouwfunctieData : public TEpBaseData {
    EP_CLASS(TEpuGebouwfunctieData, TEpBaseData)
public:
    // Makes the empty list "AangewezenFuncties".
    explicit TEpuGebouwfunctieData(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_INPUT(uint8_t, Gebouwfunctie, 0)
    EP_INPUT(uint8_t, Bezettingsgraad, 0) // occupancy class 0..4
    EP_INPUT(double, AgVerw, 0)           // heated usable floor area, m²
    EP_STORED(double, AgVerblijf, -1)     // floor area of the occupied rooms, m²
    // Residential floor area served by a common space [m²]; the calculation sets 0 for other functions.
    EP_INPUT_CALC(double, AgWoon, 0)
    EP_INPUT(int32_t, RefSector, -1) // Reference of the energy sector the function lies in
    EP_CHILD(TEpuAangewezenfunctiesData, AangewezenFuncties)
    EP_DERIVED(bool, IsAlgemeneRuimte) // a common space
    // Cooled floor area [m²]: AgVerw when the owning climatisation system cools, else 0, and 0 for a
    // function that no system owns (a copy, or one not yet added).
    EP_DERIVED(double, AgKoel)
    EP_RESULT(double, Everl)  // lighting energy per m² of the default method
    EP_RESULT(double, TDag)   // burning hours by day
    EP_RESULT(double, TAvond) // burning hours in the evening
    EP_RESULT(double, Xh)     // humidification figure
    EP_RESULT(double, Fvent)  // ventilation factor
    EP_RESULT(double, QiApp)  // internal heat of appliances
    EP_RESULT(double, QiPers) // internal heat of persons
    EP_RESULT(double, C1verw) // utilisation coefficients, heating
    EP_RESULT(double, C2verw)
    EP_RESULT(double, C1koel) // utilisation coefficients, cooling
    EP_RESULT(double, C2koel)
    EP_RESULT(double, CwbTap)           // tap-water demand per m²
    EP_RESULT(double, UvMin)            // minimum specific ventilation rate of the chosen requirement table
    EP_RESULT(double, Ti)               // indoor temperature, °C
    EP_RESULT(uint8_t, GrootsteFunctie) // of a common space: the largest function it serves
};

class TEpuGebouwfunctiesData : public TEpList<TEpuGebouwfunctieData> {
    EP_CLASS(TEpuGebouwfunctiesData, TEpList<TEpuGebouwfunctieData>)
public:
    using TEpList<TEpuGebouwfunctieData>::TEpList;
};

class TEpuKlimatiseringssysteemData : public TEpBaseData {
    EP_CLASS(TEpuKlimatiseringssysteemData, TEpBaseData)
public:
    // Makes "Functies" and "Sectoren" with one sector, Code "1", and one office function, Code "1", in it,
    // each with the tree's next reference number. The caller gives the system its own.
    explicit TEpuKlimatiseringssysteemData(TEpComponent *owner);

    EP_STORED(TShortname, Code, "")
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(bool, KoelingAanwezig, false)
    // Air-supply code, 0 none. Changing it to 0 takes the humidification from every sector of the system.
    EP_PROPERTY(uint8_t, KeuzeLuchttoevoer, 0, Streamed, Calc, Own)
    EP_INPUT_CALC(uint8_t, KeuzeLuchtafvoer, 0)     // air-exhaust code
    EP_INPUT(uint8_t, KeuzeWarmtetransport, 0)      // heat-transport code
    EP_INPUT_CALC(uint8_t, KeuzeKoudetransport, 0)  // cold-transport code (2: by air)
    EP_INPUT_CALC(bool, IndividueleRegeling, false) // individual control per room
    // Efficiencies of heating and cooling; the calculation may rewrite them.
    EP_INPUT_CALC(double, NSysVerw, 0)
    EP_INPUT_CALC(double, NSysKoel, 0)
    EP_INPUT_CALC(double, NAfgVerw, 0)
    EP_INPUT_CALC(double, NAfgKoel, 0)
    EP_CHILD(TEpuGebouwfunctiesData, Functies)
    EP_CHILD(TEpuEnergiesectorenData, Sectoren)
    // Sums of the sectors' heated and cooled floor areas [m²]; neither calculates.
    EP_DERIVED(double, AgVerw)
    EP_DERIVED(double, AgKoel)
    EP_RESULT(double, Csys)  // system coefficient of the fans
    EP_RESULT(double, Fvern) // renewal factor
    EP_RESULT(double, Averw) // heating area figure
    EP_RESULT(double, Akoel) // cooling area figure

    // Turn and mirror the constructions of every sector.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(int mirrorLine, bool inclCollectoren);
};

class TEpuKlimatiseringssystemenData : public TEpList<TEpuKlimatiseringssysteemData> {
    EP_CLASS(TEpuKlimatiseringssystemenData, TEpList<TEpuKlimatiseringssysteemData>)
public:
    // Makes one system, "A", "Klimatiseringssysteem A", numbered after its sector and function.
    explicit TEpuKlimatiseringssystemenData(TEpComponent *owner);
};

// Registers the classes of the climatisation systems for streaming.
void RegisterUDKlimClasses();
