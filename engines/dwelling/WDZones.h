// WDZones.h
#pragma once

#include "engines/dwelling/WdInfil.h"
#include "engines/dwelling/WdThermCap.h"
#include "engines/utility/EPBase.h"

#include <QString>

#include <cstdint>

class TStringList;
class TEpwZone;

// The zones of the dwelling and their envelope: heated zones, adjoining unheated rooms (AOR) and adjoining
// unheated spaces such as a conservatory (AOS), each with its separating constructions towards a boundary,
// their opaque and transparent parts and their linear thermal bridges.
//
// The boundary of a construction (Begrenzing): 0 outside air above; -1..-8 outside air Z, ZW, W, NW, N,
// NO, O, ZO; -9 outside air below; -10 water; -11 ground; -12 crawl space; -13 strongly ventilated space;
// -14 AVR; a positive value is the Reference of the adjoining AOR or AOS zone, and the construction's
// Orientatie then gives its position towards that zone (AOR: 0 boven, 1 gevel, 2 onder; AOS: 0 boven,
// 1..8 Z..ZO, 9 onder).

// ---------------------------------------------------------------------------------------------------------
// Thermal bridges

// A linear thermal bridge of the LD kind (directly to the outside).
class TEpwKoudebrugLD : public TEpBaseData {
    EP_CLASS(TEpwKoudebrugLD, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Lengte, 0)   // m
    EP_INPUT(int32_t, Keuze, 0)   // choice of the bridge type
    EP_INPUT_CALC(double, Psi, 0) // W/mK; the calculation may fill it in
};

// A linear thermal bridge of the LS kind (through the ground); the calculation multiplies PsiGr and PsiE by
// the length.
class TEpwKoudebrugLS : public TEpBaseData {
    EP_CLASS(TEpwKoudebrugLS, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Lengte, 0) // m
    EP_INPUT(double, PsiGr, -0.1)
    EP_INPUT(double, PsiE, 0.9)
    EP_INPUT(double, Epsilon, 0.0012)
};

class TEpwKoudebruggenLD : public TEpList<TEpwKoudebrugLD> {
    EP_CLASS(TEpwKoudebruggenLD, TEpList<TEpwKoudebrugLD>)
public:
    using TEpList<TEpwKoudebrugLD>::TEpList;
};

class TEpwKoudebruggenLS : public TEpList<TEpwKoudebrugLS> {
    EP_CLASS(TEpwKoudebruggenLS, TEpList<TEpwKoudebrugLS>)
public:
    using TEpList<TEpwKoudebrugLS>::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Opaque parts

// The record of an area-weighted Rc from a middle and an edge part; kept for the input forms, the
// calculation does not read it.
class TWRcGemiddeld : public TEpBaseData {
    EP_CLASS(TWRcGemiddeld, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, AMidden, 0)  // m²
    EP_STORED(double, RcMidden, 0) // m²K/W
    EP_STORED(double, ARand, 0)
    EP_STORED(double, RcRand, 0)
    EP_STORED(double, RcGemiddeld, 0)
};

// An opaque part of a construction.
class TEpwDichtDeel : public TEpBaseData {
    EP_CLASS(TEpwDichtDeel, TEpBaseData)
public:
    // Makes "RcGemiddeld".
    explicit TEpwDichtDeel(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Rc, 0) // thermal resistance, m²K/W
    EP_INPUT(double, A, 0)  // area, m²
    // The term of a part towards a crawl space that the calculation takes with Rc into U; 0 for parts
    // towards any other boundary.
    EP_INPUT(double, Hkr, 0)
    // Older data lack it; the update makes it.
    EP_OPTIONAL_CHILD(TWRcGemiddeld, RcGemiddeld)
    EP_STORED_CALC(double, U, 0) // W/m²K, derived by the calculation from Rc
};

class TEpwDichteDelen : public TEpList<TEpwDichtDeel> {
    EP_CLASS(TEpwDichteDelen, TEpList<TEpwDichtDeel>)
public:
    using TEpList<TEpwDichtDeel>::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Transparent parts

// The U record of a window, kept for the input forms; the calculation reads only the frame share FKozijn.
class TURaam : public TEpBaseData {
    EP_CLASS(TURaam, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, UGlas, 0)
    EP_STORED(double, UKozijn, 0)
    EP_STORED(double, PhiRand, 0)
    EP_STORED(double, URaam, 0)
    EP_STORED(double, HulpEigenFkozijn, 0) // the window's own frame share
    EP_STORED(uint8_t, HulpKozijnType, 0)
    EP_STORED(uint8_t, HulpGlasSoort, 0)
    EP_STORED(uint8_t, HulpSoortBeglazing, 0)
    EP_STORED(uint8_t, HulpEmissieCoefficent, 0)
    EP_STORED(uint8_t, HulpSpouwBreedte, 0)
    EP_STORED(uint8_t, HulpSpouwVulling, 0)
    EP_STORED(bool, HulpKeuzeEigenFKozijn, false) // use the own frame share

    // The frame share: the own one when chosen, else 0.25.
    EP_DERIVED(double, FKozijn)
};

// The ZTA record of a window, kept for the input forms.
class TZTApas : public TEpBaseData {
    EP_CLASS(TZTApas, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, Re, 0)
    EP_STORED(double, U, 0)
    EP_STORED(double, ZTAe, 0)
    EP_STORED(double, Ai, 0)
    EP_STORED(double, ZTApas, 0)
};

// A transparent part of a construction: a window with its frame record and the angles of its four shading
// sectors.
class TEpwTransparantDeel : public TEpBaseData {
    EP_CLASS(TEpwTransparantDeel, TEpBaseData)
public:
    // Makes "URaam" and "ZTApas".
    explicit TEpwTransparantDeel(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, A, 0)             // area, m²
    EP_INPUT(double, U, 0)             // W/m²K
    EP_INPUT(double, ZTA, 0.6)         // solar energy transmittance of the glazing
    EP_INPUT(int16_t, Helling, 90)     // tilt in degrees, 90 vertical
    EP_INPUT(uint8_t, Zonwering, 1)    // sun-protection code; the calculation takes 0 as a fixed factor
    EP_INPUT(uint8_t, Beschaduwing, 0) // shading type of the shading tables
    EP_INPUT(double, Overstek1, 0)     // overhang angles of the four shading sectors
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0) // obstruction angles of the four shading sectors
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    EP_CHILD(TURaam, URaam)
    EP_CHILD(TZTApas, ZTApas)

    // The frame share of the window record; 0.25 for a window without one.
    EP_DERIVED(double, FKozijn)

    EP_RESULT(double, Rverw)   // shading reduction for heating
    EP_RESULT(double, ZTAverw) // effective ZTA for heating
    EP_RESULT(double, Rkoel)   // the same for cooling
    EP_RESULT(double, ZTAkoel)
    EP_RESULT_ARRAY(QzonVerw, 0, 12) // solar gains per month, MJ; 0 the year
    EP_RESULT_ARRAY(QzonKoel, 0, 12)

    // Mirroring the dwelling exchanges the first shading sector with the fourth and the second with the
    // third, writing the fields (the root marks the tree).
    void Mirror();
};

class TEpwTranspDelen : public TEpList<TEpwTransparantDeel> {
    EP_CLASS(TEpwTranspDelen, TEpList<TEpwTransparantDeel>)
public:
    using TEpList<TEpwTransparantDeel>::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Separating constructions

// A wall, roof or floor of a zone towards one boundary (see the head of this file).
class TEpwScheidingsconstructieData : public TEpBaseData {
    EP_CLASS(TEpwScheidingsconstructieData, TEpBaseData)
public:
    // Makes the empty lists "DichteDelen", "TranspDelen", "KoudebruggenLD" and "KoudebruggenLS".
    explicit TEpwScheidingsconstructieData(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(int32_t, Begrenzing, 0)
    EP_INPUT(uint8_t, Orientatie, 0)
    // Kept for the caller; the calculation works from the parts' areas.
    EP_INPUT(double, Lengte, 0)    // m
    EP_INPUT(double, Breedte, 0)   // m
    EP_INPUT(double, Oppervlak, 0) // m²
    // Older data lack the thermal-bridge lists; the update makes them, and none counts as empty.
    EP_OPTIONAL_CHILD(TEpwKoudebruggenLD, KoudebruggenLD)
    EP_OPTIONAL_CHILD(TEpwKoudebruggenLS, KoudebruggenLS)
    EP_CHILD(TEpwDichteDelen, DichteDelen)
    EP_CHILD(TEpwTranspDelen, TranspDelen)

    // The boundary as a text: the fixed boundaries by name, an adjoining zone by its description and the
    // construction's position towards it. Empty for a positive boundary that names no zone of the list
    // that holds this construction's zone, and for a code outside the fixed ones.
    EP_DERIVED(QString, BegrenzingStr)
    // The same, shorter where a list column needs it ("buiten, Z", "kruip", "sterk gevent.").
    EP_DERIVED(QString, BegrenzingShortStr)

    EP_RESULT(double, LD)            // heat-transfer coefficient directly to outside air, W/K
    EP_RESULT(double, LSverw)        // through the ground, for heating, W/K
    EP_RESULT(double, LSkoel)        // and for cooling
    EP_RESULT(double, RedFactorVerw) // reduction factor towards an adjoining unheated zone
    EP_RESULT(double, RedFactorKoel)
    EP_RESULT(double, HUverw) // transmission coefficients, W/K
    EP_RESULT(double, HUkoel)
    EP_RESULT(double, HTverw)
    EP_RESULT(double, HTkoel)
    EP_RESULT_ARRAY(QzonVerw, 0, 12) // solar gains per month, MJ; 0 the year
    EP_RESULT_ARRAY(QzonKoel, 0, 12)
    EP_RESULT_ARRAY(QTVerw, 0, 12) // transmission losses per month, MJ; 0 the year
    EP_RESULT_ARRAY(QTKoel, 0, 12)

    // Turning the dwelling by steps of 45 degrees from south towards east turns a boundary towards outside
    // air in a direction, and the position towards an adjoining zone other than an AOR zone. Mirroring it
    // in a line 0..3 mirrors the same and then the shading sectors of the windows. A boundary that names
    // no zone stays as it is. Both write the fields; the root marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

private:
    QString BegrenzingText(bool kort) const;
    // The zone that a positive boundary names, in the list that holds this construction's zone; nullptr
    // when there is none.
    const TEpwZone *BegrensdeZone() const;
    // Whether turning and mirroring move the position towards the adjoining zone.
    bool DraaitMetZone() const;
};

class TEpwScheidingsconstructiesData : public TEpList<TEpwScheidingsconstructieData> {
    EP_CLASS(TEpwScheidingsconstructiesData, TEpList<TEpwScheidingsconstructieData>)
public:
    using TEpList<TEpwScheidingsconstructieData>::TEpList;
};

// ---------------------------------------------------------------------------------------------------------
// Zones

EP_ENUM(TEpwSoortZone, tzEpwVerwarmd, tzEpwAOR, tzEpwAOS)

// The ventilation of a zone: a working copy of the system that serves it, which the calculation fills
// before it uses it, and the zone's ventilation results. Writing any of it stores without marking the tree.
class TEpwVentilatie : public TEpBaseData {
    EP_CLASS(TEpwVentilatie, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(uint8_t, KeuzeVentilatorForfaitair, 0) // the system's TypeVentilator
    EP_STORED(uint8_t, Ventilatievoorziening, 0)
    EP_STORED(uint8_t, Warmteterugwinning, 0)
    EP_STORED_CALC(double, Nwtw, 0) // heat-recovery efficiency
    EP_STORED(uint8_t, VoorverwarmingLucht, 0)
    EP_STORED(double, TemperatuurLucht, 0) // supply-air temperature
    EP_STORED(uint8_t, UitschakelingBewoners, 0)
    EP_STORED(uint8_t, ToevoerInZomer, 0)
    EP_STORED(uint8_t, BypassAanwezig, 0)
    EP_STORED_CALC(double, Qvik, 0) // the system's Qvik times the zone's share of its heated area
    EP_STORED_CALC(double, Nvik, 0)
    EP_STORED_CALC(double, Qv10, 0)  // air permeability qv;10 of the zone as the calculation derives it
    EP_STORED(double, QvWpboiler, 0) // of older data versions; read only when they are brought up to date

    EP_RESULT(double, QvOver) // air flows and factors of the zone, heating and cooling
    EP_RESULT(double, QvVerw)
    EP_RESULT(double, QvVerwNat)
    EP_RESULT(double, QvVerwMech)
    EP_RESULT(double, QvKoel)
    EP_RESULT(double, QvKoelNat)
    EP_RESULT(double, QvKoelMech)
    EP_RESULT(double, NvKoel)
    EP_RESULT(double, C1)
};

// A zone of the dwelling with its constructions, its own infiltration and heat-capacity data, the
// references of the installations that serve it, and the monthly heat balance that the calculation
// writes. Energies in MJ, month arrays with the year's figure at 0 where they run from 0.
class TEpwZone : public TEpBaseData {
    EP_CLASS(TEpwZone, TEpBaseData)
public:
    // Makes "Ventilatie", "InfiltratieZone", "CapaciteitZone" and "Scheidingsconstructies" with the
    // constructions "Gevel 1" (outside air, Z), "Dak 1" (outside air, above) and "Vloer 1" (crawl space),
    // which draw their reference numbers from the tree.
    explicit TEpwZone(TEpComponent *owner);

    EP_INPUT(TEpwSoortZone, SoortZone, tzEpwVerwarmd)
    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Ag, 0)    // usable floor area, m²
    EP_INPUT(double, AgBev, 0) // humidified part of it, m²
    EP_CHILD(TEpwScheidingsconstructiesData, Scheidingsconstructies)
    EP_CHILD(TEpwVentilatie, Ventilatie)
    EP_CHILD(TEpwInfiltratieZone, InfiltratieZone)
    EP_OPTIONAL_CHILD(TEpwCapaciteitZone, CapaciteitZone) // the calculation makes a missing one
    EP_INPUT(int32_t, GebruikVerwarmingsInstallatie, 0)   // Reference of the heating installation; 0 none
    EP_INPUT(int32_t, GebruikVentilatieSysteem, 0)        // Reference of the ventilation system; 0 none
    EP_INPUT(int32_t, GebruikBevochtigingsInstallatie, 0) // Reference of the humidification system
    EP_INPUT(bool, GebruikKoeling, false)                 // the zone is cooled

    // Fills the list with the boundaries a construction of this zone can have, each text with its code:
    // the fixed boundaries, then for every other AOR zone its three positions and for every other AOS zone
    // its ten, in the order of the zone list, each with that zone's Reference.
    void GetBegrenzingStr(TStringList &list) const;

    // Turns or mirrors every construction of the zone (see TEpwScheidingsconstructieData).
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

    EP_RESULT(double, LD) // heat-transfer coefficients, W/K
    EP_RESULT(double, LSverw)
    EP_RESULT(double, LSkoel)
    EP_RESULT(double, HueVerw) // towards and from adjoining unheated zones, W/K
    EP_RESULT(double, HueKoel)
    EP_RESULT(double, HiuVerw)
    EP_RESULT(double, HiuKoel)
    EP_RESULT(double, RedFactorVerw)
    EP_RESULT(double, RedFactorKoel)
    EP_RESULT(double, HUverw)
    EP_RESULT(double, HUkoel)
    EP_RESULT(double, HTVerw)
    EP_RESULT(double, HTKoel)
    EP_RESULT(double, HVVerw)
    EP_RESULT(double, HVKoel)
    // The time constant of the zone, which the calculation turns into the cooling utilisation parameter
    // (1 + 0.0576 × time constant); also read as A_koude.
    EP_RESULT(double, T_koude)
    double GetA_koude() const { return GetT_koude(); }
    EP_RESULT(double, QzomComf) // summer comfort
    EP_RESULT(double, FzomComf)
    EP_RESULT(double, QbehTap) // heat demand for hot tap water
    EP_RESULT(double, Qventor) // humidification terms
    EP_RESULT(double, Qvbev)
    EP_RESULT(double, XhBev)
    EP_RESULT(double, a_factorBev)
    EP_RESULT(double, FventBev)
    EP_RESULT(double, QprimBev)
    EP_RESULT(double, Averlies)      // heat-loss area, m²
    EP_RESULT(double, QbehVerwBruto) // net demand divided by the system efficiency
    EP_RESULT(double, QbehKoelBruto)
    EP_RESULT(double, QzeVerw) // solar-collector contribution to heating
    EP_RESULT(double, QprimVent)
    EP_RESULT(double, QprimVerw)
    EP_RESULT(double, QprimKoel)
    EP_RESULT(double, QprimVl)
    EP_RESULT(double, TOjuli)   // overheating indicator of July
    EP_RESULT(double, NsysKoel) // system efficiency of cooling, 0.9 when new
    EP_RESULT(double, NopwKoel) // generation efficiency of cooling

    EP_RESULT_ARRAY(QbehVerw, 0, 12) // heat demand
    EP_RESULT_ARRAY(QbehKoel, 0, 12) // cold demand
    EP_RESULT_ARRAY(QVerliesVerw, 0, 12)
    EP_RESULT_ARRAY(QVerliesKoel, 0, 12)
    EP_RESULT_ARRAY(QWinstVerw, 0, 12)
    EP_RESULT_ARRAY(QWinstKoel, 0, 12)
    EP_RESULT_ARRAY(NbVerw, 1, 12) // utilisation factor of the gains
    EP_RESULT_ARRAY(NbKoel, 1, 12)
    EP_RESULT_ARRAY(GammaVerw, 1, 12) // ratio of gains to losses
    EP_RESULT_ARRAY(GammaKoel, 1, 12)
    EP_RESULT_ARRAY(QTVerw, 0, 12) // transmission losses
    EP_RESULT_ARRAY(QTKoel, 0, 12)
    EP_RESULT_ARRAY(QVVerw, 0, 12) // ventilation losses
    EP_RESULT_ARRAY(QVKoel, 0, 12)
    EP_RESULT_ARRAY(QzonVerw, 0, 12) // solar gains
    EP_RESULT_ARRAY(QzonKoel, 0, 12)
    EP_RESULT_ARRAY(Qint, 0, 12) // internal gains
};

// The zones of the dwelling, with the thermal-bridge method.
class TEpwZonesData : public TEpList<TEpwZone> {
    EP_CLASS(TEpwZonesData, TEpList<TEpwZone>)
public:
    using TEpList<TEpwZone>::TEpList;

    EP_INPUT(TKoudebrugMethode, KoudebrugMethode, kmKoudebrugForfaitair)

    // The number of heated zones.
    EP_DERIVED(int16_t, VerwarmdCount)
    // The heated zone at a position among the heated zones, counting from 0; nullptr when there are fewer.
    TEpwZone *GetVerwarmdItems(int16_t index) const;
};

// The heated zones of a zone list of either dwelling engine: how many there are, and the one at a position
// among them counting from 0 (nullptr when there are fewer), in list order.
template <class TZones> int16_t EpwVerwarmdCount(const TZones &zones)
{
    int16_t count = 0;
    for (int i = 0; i < zones.Count(); ++i)
        if (zones.GetItems(i)->GetSoortZone() == tzEpwVerwarmd)
            ++count;
    return count;
}

template <class TZones>
auto EpwVerwarmdItem(const TZones &zones, int16_t index) -> decltype(zones.GetItems(0))
{
    int16_t seen = 0;
    for (int i = 0; index >= 0 && i < zones.Count(); ++i) {
        auto *zone = zones.GetItems(i);
        if (zone->GetSoortZone() != tzEpwVerwarmd)
            continue;
        if (seen == index)
            return zone;
        ++seen;
    }
    return nullptr;
}

// Registers the zone and construction classes for streaming.
void RegisterWDZonesClasses();
