// WDZon11.h
// Mirrors Wdzon.h for the existing-dwelling method; the two differ in the collector type and tilt codes
// that this method asks, and in the regeneration collectors, which it lacks.
#pragma once

#include "engines/dwelling/EPBase11.h"

#include <cstdint>

// The solar installations of an existing dwelling: solar collectors and PV fields. Orientation codes 0..8
// (0 horizontal), tilt codes 0..6. Turning or mirroring the dwelling turns them only when the collectors are
// included.

// A solar collector serving a hot-water installation and possibly the space heating.
class TEpwZonnecollector11 : public TEpBaseData11 {
    EP_CLASS(TEpwZonnecollector11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_STORED(TLongname, Omschrijving, "")
    EP_INPUT(int16_t, ZonnCollType, 0) // collector type 0..10
    EP_INPUT(uint8_t, Orientatie, 0)
    EP_INPUT(int16_t, Helling, 0) // tilt code
    EP_INPUT(double, Aze, 0)      // collector area, m²
    // The efficiencies that the user gives, rounded down to the preferred number series; only a change of
    // the rounded value marks the tree.
    EP_PROPERTY(double, NzetapUser, 0, Streamed, Plain, Own)
    EP_PROPERTY(double, NzeverwUser, 0, Streamed, Plain, Own)
    EP_INPUT(int32_t, Warmtapwatersysteem, 0) // Reference of the hot-water installation served; 0 none
    EP_INPUT(int32_t, Verwarmingssysteem, 0)  // non-zero: the collector also serves the space heating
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

    EP_RESULT(double, QzeVerw) // MJ
    EP_RESULT(double, QzeVerwOpv)
    EP_RESULT(double, QzeTap)
    EP_RESULT(double, QzeTapOpv)
    EP_RESULT(double, QzeTapColl)
    EP_RESULT(double, NzeTap)
    EP_RESULT(double, ZzeVerw)
    EP_RESULT(double, RzeVerw)
    EP_RESULT(double, NzeVerw)
    EP_RESULT(double, Zjaar)
    EP_RESULT(double, Rjaar)

    // Turning and mirroring write the fields; the root marks the tree.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);
};

class TEpwZonnecollectorenData11 : public TEpList<TEpwZonnecollector11, TEpBaseData11> {
    EP_CLASS(TEpwZonnecollectorenData11, TEpList<TEpwZonnecollector11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// A PV field. TypeSysteem 4 marks a field that does not count: one turned towards NW, N or NO, or whose
// tilt does not suit its orientation.
class TEpwPvCel11 : public TEpBaseData11 {
    EP_CLASS(TEpwPvCel11, TEpBaseData11)
public:
    using TEpBaseData11::TEpBaseData11;

    EP_INPUT(uint8_t, TypeSysteem, 0)
    EP_INPUT_CALC(double, RF, 0)     // reduction factor; the calculation sets it
    EP_INPUT(uint8_t, Orientatie, 0) // 1..8
    EP_INPUT(int16_t, Helling, 0)    // tilt code
    EP_INPUT(double, Apv, 0)         // m²
    EP_INPUT(double, Spv, 0)         // peak power per m²
    EP_INPUT(uint8_t, Beschaduwing, 0)
    EP_INPUT(double, Overstek1, 0)
    EP_INPUT(double, Overstek2, 0)
    EP_INPUT(double, Overstek3, 0)
    EP_INPUT(double, Overstek4, 0)
    EP_INPUT(double, Belemmering1, 0)
    EP_INPUT(double, Belemmering2, 0)
    EP_INPUT(double, Belemmering3, 0)
    EP_INPUT(double, Belemmering4, 0)

    EP_RESULT(double, Zjaar)
    EP_RESULT(double, QpvOpv)
    EP_RESULT(double, QprimPv) // MJ
    EP_RESULT(double, Rjaar)
    EP_RESULT(double, CsPv)
    EP_RESULT(double, Qpv)
    EP_RESULT(double, QprimPvMax)

    // Turning and mirroring write the fields, then check the system type; the root marks the tree. A
    // mirrored field exchanges only its obstruction angles.
    void Rotate(uint8_t aantalStappen, bool inclCollectoren);
    void Mirror(uint8_t mirrorLine, bool inclCollectoren);
};

class TEpwPvCellenData11 : public TEpList<TEpwPvCel11, TEpBaseData11> {
    EP_CLASS(TEpwPvCellenData11, TEpList<TEpwPvCel11, TEpBaseData11>)
public:
    using TEpList::TEpList;
};

// Registers the solar classes for streaming.
void RegisterWDZon11Classes();
