// UDColl.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The solar collectors for tap water, the solar collectors for heating (each serving one energy sector) and
// the PV fields of the utility building. Collectors and PV fields use the orientation codes 0..8:
// 0 horizontal, 1 Z, 2 ZW, 3 W, 4 NW, 5 N, 6 NO, 7 O, 8 ZO.

// A solar collector for tap water. Turning and mirroring the building turn it with the building only when
// the collectors are included.
class TEpuCollectorTapwaterData : public TEpBaseData {
    EP_CLASS(TEpuCollectorTapwaterData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt, degrees
    EP_INPUT(double, AzeTap, 0)   // collector area, m²
    EP_RESULT(double, ZzeTap)     // orientation and tilt factor
    EP_RESULT(double, QzeTap)     // solar contribution to tap water

    // Turns an oriented collector (1..8) 45 degrees per step, Z becoming ZO; the caller marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    // Mirrors an oriented collector in one of four axes (0..3; another leaves it).
    void Mirror(int mirrorLine, bool inclCollectoren);
};

// A solar collector for heating. Its yield is a fixed share of a fixed monthly irradiation, whatever its
// orientation, so turning the building leaves it.
class TEpuCollectorVerwarmingData : public TEpBaseData {
    EP_CLASS(TEpuCollectorVerwarmingData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(int32_t, ReferenceSector, 0)   // Reference of the energy sector served
    EP_INPUT(int32_t, RefKlimaatsysteem, 0) // Reference of that sector's climatisation system
    EP_INPUT(double, Aze, 0)                // collector area, m²

    // Solar heat of the collector [MJ]: months 1..12 and their sum at 0; 0 for any other index.
    double GetQzonZe(int index) const;
    // Horizontal irradiation of the collector table [MJ/m²], months 1..12; 0 for any other index.
    static double GetQzonHor(int index);

    void Rotate(uint8_t, bool) {}
    void Mirror(int, bool) {}
};

// A PV field.
class TEpuPvCelData : public TEpBaseData {
    EP_CLASS(TEpuPvCelData, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    // 4 marks an orientation and tilt outside the range the yield figures fit (CheckSysteemType).
    EP_INPUT(uint8_t, SysteemType, 0)
    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt, degrees
    EP_INPUT(double, Apv, 0)      // area, m²
    // Peak power figure, stored rounded down to a multiple of 5.
    EP_PROPERTY(double, Spv, 0, Streamed, Plain, Own)
    // System performance factor, stored rounded down to a step of 0.01; the calculation may rewrite it.
    EP_PROPERTY(double, RFpv, 0, Streamed, Calc, Own)
    EP_INPUT(uint8_t, Beschaduwing, 0) // shading-type code
    EP_INPUT(double, Overstek1, 0)     // overhang angles, degrees
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0) // obstruction angles, degrees
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    EP_RESULT(double, Zpv)  // orientation and tilt factor
    EP_RESULT(double, Rpv)  // shading factor
    EP_RESULT(double, CSpv) // correction for shading
    EP_RESULT(double, Qpv)  // yield of the field

    // Turn and mirror as a tap-water collector; a mirrored field also swaps its obstruction angles 1 and 4,
    // 2 and 3 (the overhangs stay). A field that was turned is then checked: facing NW, N or NO it becomes
    // type 4 without performance factor, and CheckSysteemType follows.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(int mirrorLine, bool inclCollectoren);
    // Makes the field type 4 when its tilt is below 10 degrees or above the limit of its orientation
    // (Z 70, ZW and ZO 55, W and O 30); other orientations, and a field of type 4, keep their type.
    void CheckSysteemType();

private:
    void AfterTurning();
};

class TEpuCollectorenTapwaterData : public TEpList<TEpuCollectorTapwaterData> {
    EP_CLASS(TEpuCollectorenTapwaterData, TEpList<TEpuCollectorTapwaterData>)
public:
    using TEpList<TEpuCollectorTapwaterData>::TEpList;
};

class TEpuCollectorenVerwarmingData : public TEpList<TEpuCollectorVerwarmingData> {
    EP_CLASS(TEpuCollectorenVerwarmingData, TEpList<TEpuCollectorVerwarmingData>)
public:
    using TEpList<TEpuCollectorVerwarmingData>::TEpList;
};

// How the PV yield is determined.
EP_ENUM(TEpuPvCellenBepaling, pbEpuNEN2916, pbEpuNEN5128)

// The PV fields of the building, with the method and the credited primary energy.
class TEpuPvCellenData : public TEpList<TEpuPvCelData> {
    EP_CLASS(TEpuPvCellenData, TEpList<TEpuPvCelData>)
public:
    using TEpList<TEpuPvCelData>::TEpList;

    EP_INPUT(TEpuPvCellenBepaling, PvCellenBepaling, pbEpuNEN2916)
    EP_RESULT(double, QprimPv)    // primary energy of the PV yield
    EP_RESULT(double, QprimPvMax) // maximum creditable PV primary energy
};

// Registers the classes of the collectors and PV fields for streaming.
void RegisterUDCollClasses();
