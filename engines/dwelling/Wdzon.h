// Wdzon.h
#pragma once

#include "engines/utility/EPBase.h"

#include <cstdint>

// The solar installations of a dwelling: solar collectors for tap water and possibly heating, PV fields,
// and solar collectors for the regeneration of a heat-pump source. Orientation codes 0..8 (0 horizontal,
// 1..8 Z..ZO); the shading type and the overhang and obstruction angles of the four shading sectors feed
// the shading tables. Turning or mirroring the dwelling turns them only when the collectors are included.

// A solar collector serving a tap-water installation and possibly a heating installation.
class TEpwZonnecollector : public TEpBaseData {
    EP_CLASS(TEpwZonnecollector, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt, degrees
    EP_INPUT(double, Aze, 0)      // collector area, m²
    // The efficiencies for tap water and for heating that the user gives, rounded down to the preferred
    // number series; 0 lets the calculation determine them. Only a change of the rounded value marks the
    // tree.
    EP_PROPERTY(double, NzetapUser, 0, Streamed, Plain, Own)
    EP_PROPERTY(double, NzeverwUser, 0, Streamed, Plain, Own)
    EP_INPUT(int32_t, Warmtapwatersysteem, 0) // Reference of the tap-water installation served; 0 none
    EP_INPUT(int32_t, Verwarmingssysteem, 0)  // Reference of the heating installation served; 0 none
    EP_INPUT(uint8_t, Beschaduwing, 0)
    EP_INPUT(double, Overstek1, 0)
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0)
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    EP_INPUT(bool, DirecteBijdrage, false)

    EP_RESULT(double, RzeVerw) // shading reduction for heating
    EP_RESULT(double, Rjaar)   // year shading reduction
    EP_RESULT(double, NzeVerw) // efficiencies for heating and tap water
    EP_RESULT(double, NzeTap)
    EP_RESULT(double, QzeVerw) // contributions to heating and tap water, MJ
    EP_RESULT(double, QzeVerwOpv)
    EP_RESULT(double, QzeTap)
    EP_RESULT(double, QzeTapOpv)
    EP_RESULT(double, QzonTotVerw) // irradiation in the heating and tap-water periods, MJ
    EP_RESULT(double, QzonTotTap)

    // Turning and mirroring write the fields; the root marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);
};

class TEpwZonnecollectorenData : public TEpList<TEpwZonnecollector> {
    EP_CLASS(TEpwZonnecollectorenData, TEpList<TEpwZonnecollector>)
public:
    using TEpList<TEpwZonnecollector>::TEpList;
};

// A PV field. TypeSysteem 0..3 is the execution of the system; 4 marks a field that does not count: one
// turned towards NW, N or NO, or whose tilt does not suit its orientation.
class TEpwPvCel : public TEpBaseData {
    EP_CLASS(TEpwPvCel, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, TypeSysteem, 0)
    EP_INPUT_CALC(double, RF, 0) // reduction factor; the calculation may fill it in
    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt, degrees
    EP_INPUT(double, Apv, 0)      // PV area, m²
    EP_INPUT(double, Spv, 0)      // peak power per m² of PV area, W/m²
    EP_INPUT(uint8_t, Beschaduwing, 0)
    EP_INPUT(double, Overstek1, 0)
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0)
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)

    EP_RESULT(double, QzonTotaal) // irradiation on the field, MJ
    EP_RESULT(double, Rjaar)      // year shading reduction
    EP_RESULT(double, CsPv)       // yield terms
    EP_RESULT(double, Qpv)
    EP_RESULT(double, QpvOpv)
    EP_RESULT(double, QprimPv)    // primary energy counted off, MJ
    EP_RESULT(double, QprimPvMax) // its upper limit, MJ

    // Turning and mirroring write the fields; the root marks the tree. A mirrored field exchanges only its
    // obstruction angles.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);

private:
    // After turning or mirroring: a field towards NW, N or NO does not count (type 4, no reduction
    // factor), nor one whose tilt does not suit Z, ZW, ZO, W or O.
    void ControleerNaDraaien();
};

class TEpwPvCellenData : public TEpList<TEpwPvCel> {
    EP_CLASS(TEpwPvCellenData, TEpList<TEpwPvCel>)
public:
    using TEpList<TEpwPvCel>::TEpList;
};

// A solar collector for the regeneration of a heat-pump source.
class TEpwZonnecollectorReg : public TEpBaseData {
    EP_CLASS(TEpwZonnecollectorReg, TEpBaseData)
public:
    using TEpBaseData::TEpBaseData;

    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt, degrees
    EP_INPUT(double, Aze, 0)      // m²
    EP_INPUT(uint8_t, Beschaduwing, 0)
    EP_INPUT(double, Overstek1, 0)
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0)
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)
    EP_INPUT(double, NzeRegUser, 0) // efficiency given by the user

    EP_RESULT(double, NzeReg) // efficiency and contribution, MJ
    EP_RESULT(double, QzeReg)
    EP_RESULT(double, QzeRegOpv)
    EP_RESULT(double, Rkoel) // shading reduction for the cooling season

    // Turning and mirroring write the fields; the root marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);
};

class TEpwZonnecollectorenRegData : public TEpList<TEpwZonnecollectorReg> {
    EP_CLASS(TEpwZonnecollectorenRegData, TEpList<TEpwZonnecollectorReg>)
public:
    using TEpList<TEpwZonnecollectorReg>::TEpList;
};

// Registers the solar classes for streaming.
void RegisterWdzonClasses();
