// WDZones11.h
// Mirrors WDZones.h for the existing-dwelling method; the two differ in the boundary codes (AVR -13 here),
// the window's helper records and the sunroom savings, and in the thermal bridges and heat capacity,
// which this method lacks.
#pragma once

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/WDInfil11.h"
#include "engines/dwelling/WDZones.h"

#include <QString>

#include <cstdint>
#include <memory>

class TStringList;
class TEpwZone11;

// The zones of an existing dwelling and their envelope: heated zones, adjoining unheated rooms (AOR) and
// adjoining unheated spaces such as a sunroom (AOS), each with its separating constructions, their opaque
// and transparent parts, and the helper records of a window.
//
// The boundary of a construction (Begrenzing): 0 outside air, horizontal; -1..-8 outside air in the
// directions of OrientatieCodeList (Z, ZW, W, NW, N, NO, O, ZO); -9 water; -10 ground; -11 crawl space;
// -12 strongly ventilated space; -13 AVR; a positive value is the Reference of another zone, and the
// construction's Orientatie (0..8) then gives its position towards an AOS zone.

// The identifiers of the new-dwelling engine.
using TEpwSoortZone11 = TEpwSoortZone;

// ---------------------------------------------------------------------------------------------------------
// Opaque parts

// An opaque part of a construction.
class TEpwDichtDeel11 : public TEpBaseData11 {
    EP_CLASS(TEpwDichtDeel11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Rc, 0) // thermal resistance, m²K/W
    EP_INPUT(double, A, 0)  // area, m²

    // W/m²K: a U set here is taken as given, a U of 0 is filled from Rc by the calculation.
    EP_RESULT(double, U)
    EP_RESULT(double, a_waarde) // transmission factor towards the boundary
    EP_RESULT(double, AUa)      // W/K
    EP_RESULT(double, Qtr)      // MJ
};

class TEpwDichteDelen11 : public TEpList<TEpwDichtDeel11, TEpBaseData11> {
    EP_CLASS(TEpwDichteDelen11, TEpList<TEpwDichtDeel11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// The helper records of a window, kept for the input forms: their setters store without marking the tree
// and the calculation reads none of them.

class TUGlas11 : public TEpBaseData11 {
    EP_CLASS(TUGlas11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(uint8_t, TypeGlas, 0)
    EP_STORED(uint8_t, SoortMeervoudig, 0)
    EP_STORED(uint8_t, EmissieCoefficient, 0)
    EP_STORED(uint8_t, Spouwbreedte, 0)
    EP_STORED(uint8_t, Spouwvulling, 0)
    EP_STORED(double, UGlas, 0)
};

class TUKozijn11 : public TEpBaseData11 {
    EP_CLASS(TUKozijn11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(uint8_t, KozijnType, 0)
    EP_STORED(uint8_t, DThermisch, 0)
    EP_STORED(double, UKozijnVlak, 0)
    EP_STORED(double, BInw, 0)
    EP_STORED(double, BOmsInw, 0)
    EP_STORED(double, BUitw, 0)
    EP_STORED(double, BOmsUitw, 0)
    EP_STORED(double, UKozijn, 0)
};

class TPhiRand11 : public TEpBaseData11 {
    EP_CLASS(TPhiRand11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(uint8_t, Afstandhouder, 0)
    EP_STORED(double, UGlas, 0)
    EP_STORED(double, UKozijn, 0)
    EP_STORED(double, PhiRand, 0)
};

// The U record of a window. The glass record UGlasHulp is not made with it: it stays empty until one is
// made (CreateUGlasHulp).
class TURaam11 : public TEpBaseData11 {
    EP_CLASS(TURaam11, TEpBaseData11)
public:
    // Makes "UKozijnHulp" and "PhiRandHulp".
    explicit TURaam11(TEpComponent *owner);

    EP_STORED(double, UGlas, 0)
    EP_OPTIONAL_CHILD(TUGlas11, UGlasHulp)
    EP_STORED(double, UKozijn, 0)
    EP_CHILD(TUKozijn11, UKozijnHulp)
    EP_STORED(double, Kozijn, 0)
    EP_STORED(double, PhiRand, 0)
    EP_CHILD(TPhiRand11, PhiRandHulp)
    EP_STORED(double, LRand, 0)
    EP_STORED(double, URaam, 0)
};

class TULuik11 : public TEpBaseData11 {
    EP_CLASS(TULuik11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(double, URaam, 0)
    EP_STORED(double, URaamLuik, 0)
    EP_STORED(double, ULuik, 0)
};

class TZTApas11 : public TEpBaseData11 {
    EP_CLASS(TZTApas11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(double, Re, 0)
    EP_STORED(double, U, 0)
    EP_STORED(double, ZTAe, 0)
    EP_STORED(double, Ai, 0)
    EP_STORED(double, ZTApas, 0)
};

// ---------------------------------------------------------------------------------------------------------
// Transparent parts

// A window of a construction. Its tilt, shading kind and the angles of its four shading sectors are input
// only: the calculation does not read them.
class TEpwTransparantDeel11 : public TEpBaseData11 {
    EP_CLASS(TEpwTransparantDeel11, TEpBaseData11)
public:
    // Makes "URaam", "ULuik" and "ZTApas"; ZTA 0.6 and vertical. Made in a tree, it marks that tree not
    // calculated.
    explicit TEpwTransparantDeel11(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, A, 0)                // area, m²
    EP_INPUT(double, U, 0)                // W/m²K
    EP_INPUT(double, ZTA, 0.6)            // solar energy transmittance
    EP_INPUT(int16_t, Helling, 90)        // tilt in degrees, 90 vertical
    EP_INPUT(int16_t, GlasGrenzendAan, 0) // non-zero: the glass borders an unheated space
    EP_INPUT(uint8_t, Beschaduwing, 0)    // shading kind 0..9 (BelemmeringSoortList)
    EP_INPUT(double, Overstek1, 0)        // overhang angles of the four shading sectors
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0) // obstruction angles of the four shading sectors
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    EP_CHILD(TURaam11, URaam)
    EP_CHILD(TULuik11, ULuik)
    EP_CHILD(TZTApas11, ZTApas)

    EP_RESULT(double, AUa) // W/K
    EP_RESULT(double, Qtr) // MJ
    EP_RESULT(double, Qzon)
    EP_RESULT(double, a_waarde)
    EP_RESULT(double, BeschaduwingsFactor)
    EP_RESULT(double, zr) // irradiation factor of the orientation

    // Mirroring the dwelling exchanges the first shading sector with the fourth and the second with the
    // third, writing the fields (the root marks the tree).
    void Mirror();
};

class TEpwTranspDelen11 : public TEpList<TEpwTransparantDeel11, TEpBaseData11> {
    EP_CLASS(TEpwTranspDelen11, TEpList<TEpwTransparantDeel11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Separating constructions

// A wall, roof or floor of a zone towards one boundary (see the head of this file).
class TEpwScheidingsconstructieData11 : public TEpBaseData11 {
    EP_CLASS(TEpwScheidingsconstructieData11, TEpBaseData11)
public:
    // Makes the empty lists "DichteDelen" and "TranspDelen".
    explicit TEpwScheidingsconstructieData11(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(int32_t, Begrenzing, 0)
    EP_INPUT(uint8_t, Orientatie, 0)
    // Kept for the caller; the calculation works from the parts' areas.
    EP_INPUT(double, Lengte, 0)    // m
    EP_INPUT(double, Breedte, 0)   // m
    EP_INPUT(double, Oppervlak, 0) // m²
    EP_CHILD(TEpwDichteDelen11, DichteDelen)
    EP_CHILD(TEpwTranspDelen11, TranspDelen)

    EP_RESULT(double, AUaDichteDelen) // W/K
    EP_RESULT(double, AUaTranspDelenVerw)
    EP_RESULT(double, AUaTranspDelenOnverw)
    EP_RESULT(double, QzonTranspDelen) // MJ
    EP_RESULT(double, QtrDichteDelen)
    EP_RESULT(double, QtrTranspDelen)

    // The boundary as a text: outside air with its direction, the fixed boundaries by name, another zone
    // by its description (and for an AOS zone the construction's direction towards it). Empty for a code
    // that names no zone of the list that holds this construction's zone.
    EP_DERIVED(QString, BegrenzingStr)

    // Turning the dwelling by steps of 45 degrees turns a boundary towards outside air in a direction, and
    // the direction towards another zone. Mirroring it in a line 0..3 mirrors the same and then the shading
    // sectors of the windows. Both write the fields; the root marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

private:
    // The zone that a positive boundary names, in the list that holds this construction's zone.
    const TEpwZone11 *BegrensdeZone() const;
};

class TEpwScheidingsconstructiesData11 : public TEpList<TEpwScheidingsconstructieData11, TEpBaseData11> {
    EP_CLASS(TEpwScheidingsconstructiesData11, TEpList<TEpwScheidingsconstructieData11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Zones

// The ventilation of a zone; the meaning of each code is what the ventilation step makes of it.
class TEpwVentilatie11 : public TEpBaseData11 {
    EP_CLASS(TEpwVentilatie11, TEpBaseData11)
public:
    // Residents can switch the system off (1); made in a tree, it marks that tree not calculated.
    explicit TEpwVentilatie11(TEpComponent *owner);

    EP_INPUT(uint8_t, KeuzeVentilatorForfaitair, 0) // fan choice 0..8 of the lump-sum fan method
    EP_INPUT(uint8_t, Ventilatievoorziening, 0)     // ventilation system 0..4
    EP_INPUT(uint8_t, VoorverwarmingLucht, 0)       // air preheating 0..8
    EP_INPUT(uint8_t, Warmteterugwinning, 0)        // heat recovery 0..6
    EP_INPUT_CALC(double, Nwtw, 0)                  // heat-recovery efficiency
    EP_INPUT(uint8_t, UitschakelingBewoners, 1)
    EP_INPUT(double, TemperatuurLucht, 0) // preheated air, °C
    EP_INPUT(double, QvWpboiler, 0)       // extra air flow for a heat-pump boiler
    EP_INPUT_CALC(double, Qvik, 0)
    EP_INPUT_CALC(double, Nvik, 0)
    EP_STORED(double, qv10, 0) // set by the calculation

    // The name of the ventilation system; this engine names none.
    QString GetSysteem() const { return QString(); }
};

// What a zone saves by a sunroom or a glazed balcony.
EP_ENUM(TEpwSoortBesparing11, tbGeen, tbSerre, tbBalkonAfd)

// A saving record of a zone: plain fields, not streamed; a zone read from a stream has fresh ones.
class TEpwBesparing11 : public TEpBaseData11 {
    EP_CLASS(TEpwBesparing11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    TEpwSoortBesparing11 SoortBesp = tbGeen;
    uint8_t OrieBesp = 0;        // orientation code
    int32_t AantalBouwlagen = 0; // 1 or 2
    int32_t BespBreedte = 0;     // 0 or 1
    int32_t GlasInGevel = 0;     // 0 or non-zero
    bool VoorVerwVentLucht = false;
};

// A zone of the dwelling with its constructions, its ventilation and infiltration data, its two saving
// records and the references of the installations that serve it. Energies in MJ.
class TEpwZone11 : public TEpBaseData11 {
    EP_CLASS(TEpwZone11, TEpBaseData11)
public:
    // Makes "Ventilatie", "InfiltratieZone" and "Scheidingsconstructies" with "Gevel 1" (outside air, Z),
    // "Dak 1" (outside air, horizontal) and "Vloer 1" (crawl space), which draw their reference numbers
    // from the tree, then the two saving records.
    explicit TEpwZone11(TEpComponent *owner);
    ~TEpwZone11() override;

    EP_INPUT(TEpwSoortZone11, SoortZone, tzEpwVerwarmd)
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Ag, 0)    // usable floor area, m²
    EP_INPUT(double, AgBev, 0) // humidified part of it, m²
    EP_CHILD(TEpwScheidingsconstructiesData11, Scheidingsconstructies)
    EP_CHILD(TEpwVentilatie11, Ventilatie)
    EP_CHILD(TEpwInfiltratieZone11, InfiltratieZone)
    EP_INPUT(int32_t, GebruikVerwarmingsInstallatie, 0)   // Reference of the heating installation
    EP_INPUT(int32_t, GebruikBevochtigingsInstallatie, 0) // Reference of a humidification system

    TEpwBesparing11 *GetBesparing1() const { return FBesparing1.get(); }
    TEpwBesparing11 *GetBesparing2() const { return FBesparing2.get(); }

    // Fills the list with the boundaries a construction of this zone can have, each text with its code:
    // outside air in the nine directions, water, ground, crawl space, strongly ventilated, every other AOR
    // zone, AVR, and every other AOS zone in the nine directions (with that zone's Reference).
    void GetBegrenzingStr(TStringList &list) const;

    // Turns or mirrors every construction of the zone (see TEpwScheidingsconstructieData11).
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

    EP_RESULT(double, Averlies) // heat-loss area, m²
    EP_RESULT(double, Qzon)
    EP_RESULT(double, Htrinw)
    EP_RESULT(double, AUaDichteDelen)
    EP_RESULT(double, AUaTranspDelenVerw)
    EP_RESULT(double, AUaTranspDelenOnverw)
    EP_RESULT(double, bVerwarmd)
    EP_RESULT(double, bOnverwarmd)
    EP_RESULT(double, QtrDichteDelen)
    EP_RESULT(double, QtrTranspDelenVerw)
    EP_RESULT(double, QtrTranspDelenOnverw)
    EP_RESULT(double, aSerre)
    EP_RESULT(double, Htr)
    EP_RESULT(double, Qvover)
    EP_RESULT(double, Qvi)
    EP_RESULT(double, Qvik)
    EP_RESULT(double, Nvik)
    EP_RESULT(double, Hvent)
    EP_RESULT(double, Qtr)
    EP_RESULT(double, Qvent)
    EP_RESULT(double, Qverlies)
    EP_RESULT(double, Qint)
    EP_RESULT(double, Qwinst)
    EP_RESULT(double, Gamma)
    EP_RESULT(double, Nb)
    EP_RESULT(double, Qserre)
    EP_RESULT(double, QbehVerw)
    EP_RESULT(double, Qventor)
    EP_RESULT(double, QprimVent)
    EP_RESULT(double, QprimVl)
    EP_RESULT(double, Htra)
    EP_RESULT(double, Hverla)
    EP_RESULT(double, Qvbev)
    EP_RESULT(double, Xh)
    EP_RESULT(double, a_factor)
    EP_RESULT(double, Fvent)
    EP_RESULT(double, QprimBev)
    EP_RESULT(double, QbehVerwBruto)
    EP_RESULT(double, QzeVerw)
    EP_RESULT(double, QprimVerw)

private:
    std::unique_ptr<TEpwBesparing11> FBesparing1;
    std::unique_ptr<TEpwBesparing11> FBesparing2;
};

// The zones of the dwelling.
class TEpwZonesData11 : public TEpList<TEpwZone11, TEpBaseData11> {
    EP_CLASS(TEpwZonesData11, TEpList<TEpwZone11, TEpBaseData11>)
public:
    using TEpList::TEpList;

    // The number of heated zones.
    EP_DERIVED(int16_t, VerwarmdCount)
    // The heated zone at a position among the heated zones, counting from 0; nullptr when there are fewer.
    TEpwZone11 *GetVerwarmdItems(int16_t index) const;
};

// Registers the zone and construction classes for streaming.
void RegisterWDZones11Classes();
