// UDConstr.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The envelope of the utility building: separating constructions between a zone and the outside air, the
// ground, water, a crawl space, a strongly ventilated space or an adjacent unheated space, with their
// opaque and transparent parts and their thermal bridges. Several input objects only keep the values of
// input forms; the placeholder classes exist because old streams still name them.

// The long and short texts of the fixed orientation codes 0 (outside air, above) to -13 (strongly
// ventilated); empty for any other code.
QString EpuOrientatieStr(int32_t code);
QString EpuOrientatieShortStr(int32_t code);

// Input object of the glass of a window; the codes are kept for the input forms.
class TEpuUGlas : public TEpBaseData {
    EP_CLASS(TEpuUGlas, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(uint8_t, TypeGlas, 0)
    EP_STORED(uint8_t, SoortMeervoudig, 0)
    EP_STORED(uint8_t, EmissieCoefficient, 0)
    EP_STORED(uint8_t, Spouwbreedte, 0)
    EP_STORED(uint8_t, Spouwvulling, 0)
    EP_STORED(double, UGlas, 0) // W/m²K
};

// Input object of the frame of a window.
class TEpuHulpUfr : public TEpBaseData {
    EP_CLASS(TEpuHulpUfr, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(uint8_t, HulpKozijnType, 0)
    EP_STORED(bool, HulpKeuzeEigenFKozijn, false) // use the own frame fraction below
    EP_STORED(double, HulpEigenFkozijn, 0)
};

// Input object of the passive ZTA of a transparent part.
class TEpuZTApas : public TEpBaseData {
    EP_CLASS(TEpuZTApas, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, Re, 0)
    EP_STORED(double, U, 0)
    EP_STORED(double, ZTAe, 0) // ZTA of the glazing
    EP_STORED(double, Ai, 0)   // area
    EP_STORED(double, ZTApas, 0)
};

// Input object of the average Rc of an opaque part from a middle and an edge zone.
class TURcGemiddeld : public TEpBaseData {
    EP_CLASS(TURcGemiddeld, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(double, AMidden, 0)  // m²
    EP_STORED(double, RcMidden, 0) // m²K/W
    EP_STORED(double, ARand, 0)
    EP_STORED(double, RcRand, 0)
    EP_STORED(double, RcGemiddeld, 0)
};

// Placeholder: its reals share one value, its byte one byte.
class TEpuUKozijn : public TEpBaseData {
    EP_CLASS(TEpuUKozijn, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED_SHARED(uint8_t, DThermisch, FSharedByte)
    EP_STORED_SHARED(double, UKozijnVlak, FShared)
    EP_STORED_SHARED(double, BInw, FShared)
    EP_STORED_SHARED(double, BOmsInw, FShared)
    EP_STORED_SHARED(double, BUitw, FShared)
    EP_STORED_SHARED(double, BOmsUitw, FShared)
    EP_STORED_SHARED(double, UKozijn, FShared)

protected:
    uint8_t FSharedByte = 0;
    double FShared = 0.0;
};

// Placeholder: its reals share one value, its byte one byte.
class TEpuPhiRand : public TEpBaseData {
    EP_CLASS(TEpuPhiRand, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED_SHARED(uint8_t, Afstandhouder, FSharedByte)
    EP_STORED_SHARED(double, UGlas, FShared)
    EP_STORED_SHARED(double, UKozijn, FShared)
    EP_STORED_SHARED(double, PhiRand, FShared)

protected:
    uint8_t FSharedByte = 0;
    double FShared = 0.0;
};

// Placeholder: its reals share one value.
class TEpuULuik : public TEpBaseData {
    EP_CLASS(TEpuULuik, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED_SHARED(double, URaam, FShared)
    EP_STORED_SHARED(double, URaamLuik, FShared)
    EP_STORED_SHARED(double, ULuik, FShared)

protected:
    double FShared = 0.0;
};

// The window of a transparent part, with the input objects of its glass and frame. UKozijn, Kozijn,
// PhiRand and LRand are placeholders sharing one value.
class TEpuURaam : public TEpBaseData {
    EP_CLASS(TEpuURaam, TEpBaseData)
public:
    // Makes "UKozijnHulp", "PhiRandHulp", "UGlasHulp" and "UfrHulp".
    explicit TEpuURaam(TEpComponent *owner);

    EP_CHILD(TEpuPhiRand, PhiRandHulp)
    EP_CHILD(TEpuUKozijn, UKozijnHulp)
    EP_STORED_SHARED(double, UKozijn, FShared)
    EP_STORED_SHARED(double, Kozijn, FShared)
    EP_STORED_SHARED(double, PhiRand, FShared)
    EP_STORED_SHARED(double, LRand, FShared)
    EP_STORED(double, UGlas, 0) // U-value of the glass
    // Reading makes a missing one, named "UGlasHulp".
    EP_CHILD_PROPERTY(TEpuUGlas, UGlasHulp, Own, false)
    EP_STORED(double, Ufr, 0) // U-value of the frame
    // Reading makes a missing one, named "UfrHulp".
    EP_CHILD_PROPERTY(TEpuHulpUfr, UfrHulp, Own, false)
    EP_STORED(double, PsiGl, 0) // linear heat transfer of the glass edge
    EP_STORED(double, URaam, 0) // U-value of the window

    // The frame fraction: the frame object's own fraction when it is chosen there, else 0.25.
    EP_DERIVED(double, Fkozijn)

protected:
    double FShared = 0.0;
};

// An opaque part of a separating construction.
class TEpuDichtDeel : public TEpBaseData {
    EP_CLASS(TEpuDichtDeel, TEpBaseData)
public:
    // Makes "RcGemiddeld".
    explicit TEpuDichtDeel(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Rc, 0)  // thermal resistance, m²K/W
    EP_INPUT(double, A, 0)   // area, m²
    EP_INPUT(double, Hkr, 0) // height used for floors above crawl spaces and ground, m
    // Older data lack it; the update makes it.
    EP_OPTIONAL_CHILD(TURcGemiddeld, RcGemiddeld)
    EP_RESULT(double, U)           // W/m²K
    EP_RESULT_ARRAY(Qzonnt, 0, 12) // solar gain: year (0) and months
};

// A transparent part of a separating construction.
class TEpuTransparantDeel : public TEpBaseData {
    EP_CLASS(TEpuTransparantDeel, TEpBaseData)
public:
    // Makes "URaam", "ULuik" and "ZTApas".
    explicit TEpuTransparantDeel(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, A, 0) // area, m²
    EP_INPUT(double, U, 0) // W/m²K
    // Solar energy transmittance, stored rounded down to a step of 0.05 (never below 0.00001).
    EP_PROPERTY(double, ZTA, 0.6, Streamed, Plain, Own)
    EP_INPUT(int16_t, Helling, 90) // tilt, degrees
    // A shading factor entered by hand. 0 is stored as 0.0001 and read as 0.
    EP_PROPERTY(double, FactorNEN1068, 1, Streamed, Own, Own)
    EP_INPUT(uint8_t, Zonwering, 1)    // sun-blind code
    EP_INPUT(uint8_t, Beschaduwing, 0) // shading-type code
    EP_INPUT(double, Overstek1, 0)     // overhang angles, degrees
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0) // obstruction angles, degrees
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    // Older data lack the window and the ZTA objects; the update makes them.
    EP_OPTIONAL_CHILD(TEpuURaam, URaam)
    EP_CHILD(TEpuULuik, ULuik)
    EP_OPTIONAL_CHILD(TEpuZTApas, ZTApas)
    EP_RESULT(double, BeschaduwingsFactor) // shading factor used
    EP_RESULT(double, FactorNEN5128)       // shading factor from the shading tables
    // The frame fraction of the window object (0.25 without one).
    EP_DERIVED(double, FKozijn)
    EP_RESULT_ARRAY(Qzont, 0, 12) // solar gain: year (0) and months
    EP_RESULT_ARRAY(Fzw, 1, 12)   // sun-blind factor of the heating months
    EP_RESULT_ARRAY(Fzk, 1, 12)   // sun-blind factor of the cooling months

private:
    // Mirroring its construction writes the angles directly.
    friend class TEpuScheidingsConstructieData;
};

// A direct linear thermal bridge.
class TEpuKoudebrugLD : public TEpBaseData {
    EP_CLASS(TEpuKoudebrugLD, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, Lengte, 0)   // m
    EP_INPUT(int32_t, Keuze, 0)   // choice code of the bridge
    EP_INPUT_CALC(double, Psi, 0) // linear heat-transfer coefficient, W/mK
};

// A thermal bridge along the ground.
class TEpuKoudebrugLS : public TEpBaseData {
    EP_CLASS(TEpuKoudebrugLS, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(double, PsiGr, -0.1) // towards the ground, W/mK
    EP_INPUT(double, PsiE, 0.9)   // of the edge, W/mK
    EP_INPUT(double, Lengte, 0)   // m
    EP_INPUT(double, Epsilon, 0.0012)
};

class TEpuDichteDelen : public TEpList<TEpuDichtDeel> {
    EP_CLASS(TEpuDichteDelen, TEpList<TEpuDichtDeel>)
public:
    using TEpList<TEpuDichtDeel>::TEpList;
};

class TEpuTranspDelen : public TEpList<TEpuTransparantDeel> {
    EP_CLASS(TEpuTranspDelen, TEpList<TEpuTransparantDeel>)
public:
    using TEpList<TEpuTransparantDeel>::TEpList;
};

class TEpuKoudebruggenLD : public TEpList<TEpuKoudebrugLD> {
    EP_CLASS(TEpuKoudebruggenLD, TEpList<TEpuKoudebrugLD>)
public:
    using TEpList<TEpuKoudebrugLD>::TEpList;
};

class TEpuKoudebruggenLS : public TEpList<TEpuKoudebrugLS> {
    EP_CLASS(TEpuKoudebruggenLS, TEpList<TEpuKoudebrugLS>)
public:
    using TEpList<TEpuKoudebrugLS>::TEpList;
};

// A separating construction of an energy sector or an adjacent unheated space. Orientatie holds a fixed
// code (0 outside air above, -1..-8 outside air south to south-east, -9 outside air below, -10 water,
// -11 ground, -12 crawl space, -13 strongly ventilated) or, above 0, the Reference of an adjacent
// unheated space; OrientatieExtra then tells where that space lies: 0 above, 1 façade, 2 below.
class TEpuScheidingsConstructieData : public TEpBaseData {
    EP_CLASS(TEpuScheidingsConstructieData, TEpBaseData)
public:
    // Makes the empty lists "DichteDelen", "TranspDelen", "KoudebruggenLD" and "KoudebruggenLS".
    explicit TEpuScheidingsConstructieData(TEpComponent *owner);

    EP_STORED(TLongname, Omschrijving, "")
    // A changed code marks the tree and puts OrientatieExtra with it: 2 below (-9), 1 for the façades
    // (-8..-1), 0 above (0); other codes leave it.
    EP_PROPERTY(int32_t, Orientatie, 0, Streamed, Plain, Own)
    EP_INPUT(int32_t, OrientatieExtra, 0)
    EP_INPUT(double, Lengte, 0)    // m
    EP_INPUT(double, Breedte, 0)   // m
    EP_INPUT(double, Oppervlak, 0) // m²
    // Older data lack the thermal-bridge lists; the update makes them, and none counts as empty.
    EP_OPTIONAL_CHILD(TEpuKoudebruggenLD, KoudebruggenLD)
    EP_OPTIONAL_CHILD(TEpuKoudebruggenLS, KoudebruggenLS)
    EP_CHILD(TEpuDichteDelen, DichteDelen)
    EP_CHILD(TEpuTranspDelen, TranspDelen)
    EP_RESULT(double, d_waarde) // weighting of the construction in the loss area
    EP_RESULT(double, LD)       // direct heat-loss coefficient, W/K
    // The orientation as text; for an adjacent unheated space "AOR-" and its Code with the position
    // (", boven", ", gevel", ", onder"), "AOR" and the position when the tree has no such space.
    EP_DERIVED(TLongname, OrientatieStr)
    EP_DERIVED(TLongname, OrientatieShortStr)
    EP_RESULT_ARRAY(LS, 0, 12)              // heat-loss coefficient through the ground: year and months
    EP_RESULT_ARRAY(HU, 0, 12)              // the same through adjacent unheated spaces
    EP_RESULT_ARRAY(HT, 0, 12)              // total transmission coefficient
    EP_RESULT_ARRAY(ReductiefactorB, 1, 12) // reduction factor of the adjacent unheated space
    EP_RESULT_ARRAY(QtVerw, 0, 12)          // transmission loss, heating: year and months
    EP_RESULT_ARRAY(QtKoel, 0, 12)          // transmission loss, cooling
    EP_RESULT_ARRAY(Qzont, 0, 12)           // solar gain through transparent parts
    EP_RESULT_ARRAY(Qzonnt, 0, 12)          // solar gain through opaque parts

    // Turns a façade (-8..-1) 45 degrees anticlockwise per step: Z becomes ZO, ZW becomes Z and so on.
    // The caller marks the tree; the field is written directly. The collectors are not a construction's.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    // Mirrors a façade in one of four axes (0..3; another leaves the orientation) and turns the angles of
    // its transparent parts around. Other orientations stay as they are.
    void Mirror(int mirrorLine, bool inclCollectoren);

private:
    QString OrientatieText(bool longForm) const;
};

class TEpuScheidingsconstructiesData : public TEpList<TEpuScheidingsConstructieData> {
    EP_CLASS(TEpuScheidingsconstructiesData, TEpList<TEpuScheidingsConstructieData>)
public:
    using TEpList<TEpuScheidingsConstructieData>::TEpList;
};

// Registers the classes of the envelope for streaming.
void RegisterUDConstrClasses();
