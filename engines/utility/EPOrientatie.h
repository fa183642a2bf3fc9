// EPOrientatie.h
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// Orientations and boundaries in both engines: the texts of the boundaries they share, and turning and
// mirroring a building. Orientation codes 1..8 are Z, ZW, W, NW, N, NO, O, ZO (steps of 45 degrees
// clockwise from south; a façade towards outside air -1..-8 is the same negated); every other code (0
// horizontal, 9 below ...) never turns.

// The boundaries that both engines know, by -code: outside air above (0), towards Z..ZO (-1..-8) and below
// (-9), water (-10), ground (-11), crawl space (-12) and a strongly ventilated space (-13). The long text
// stands in a choice list, the short one in a narrow column.
inline constexpr int32_t kGrensKruipruimte = -12;

struct TGrensTekst {
    const char *Lang;
    const char *Kort;
};

inline constexpr std::array<TGrensTekst, 14> kGrensTeksten = {{
    {"buitenlucht, boven", "buiten, boven"},
    {"buitenlucht, Z", "buiten, Z"},
    {"buitenlucht, ZW", "buiten, ZW"},
    {"buitenlucht, W", "buiten, W"},
    {"buitenlucht, NW", "buiten, NW"},
    {"buitenlucht, N", "buiten, N"},
    {"buitenlucht, NO", "buiten, NO"},
    {"buitenlucht, O", "buiten, O"},
    {"buitenlucht, ZO", "buiten, ZO"},
    {"buitenlucht, onder", "buiten, onder"},
    {"water", "water"},
    {"grond", "grond"},
    {"kruipruimte", nullptr}, // the short text is each engine's own
    {"sterk geventileerd", "sterk gevent."},
}};

inline const TGrensTekst *GedeeldeGrens(int32_t code)
{
    if (code > 0 || code < 1 - static_cast<int32_t>(kGrensTeksten.size()))
        return nullptr;
    return &kGrensTeksten[static_cast<std::size_t>(-code)];
}

// The long text of a boundary that both engines know; empty for any other code.
inline QString GrensTekst(int32_t code)
{
    const TGrensTekst *grens = GedeeldeGrens(code);
    return grens != nullptr ? QString::fromUtf8(grens->Lang) : QString();
}

// The short text of a boundary that both engines know, with the engine's own for the crawl space; empty for
// any other code.
inline QString GrensTekstKort(int32_t code, const char *kruipruimte)
{
    const TGrensTekst *grens = GedeeldeGrens(code);
    if (grens == nullptr)
        return QString();
    return QString::fromUtf8(code == kGrensKruipruimte ? kruipruimte : grens->Kort);
}

// The positions of a construction towards an adjoining unheated space (AOR), as they follow its name.
inline constexpr std::array<const char *, 3> kAorPosities = {", boven", ", gevel", ", onder"};

inline bool IsWindrichting(int orientatie)
{
    return orientatie >= 1 && orientatie <= 8;
}

// The four mirror lines: 0 keeps Z and N, 1 keeps NW and ZO, 2 keeps W and O, 3 keeps ZW and NO.
inline bool IsSpiegellijn(int lijn)
{
    return lijn >= 0 && lijn <= 3;
}

// a mod 8 in 0..7, also for a negative a (where C++'s % would give a negative remainder).
inline int Modulo8(int a)
{
    const int rest = a % 8;
    return rest < 0 ? rest + 8 : rest;
}

// The orientation after turning the building by steps of 45 degrees from south towards east: Z → ZO → O →
// NO → N → NW → W → ZW → Z. Codes outside 1..8 stay.
inline int DraaiOrientatie(int orientatie, int stappen)
{
    return IsWindrichting(orientatie) ? Modulo8(orientatie - 1 - stappen) + 1 : orientatie;
}

// The orientation after mirroring the building in a mirror line 0..3: k becomes ((1 − k + 6 × line) mod 8)
// + 1. Codes outside 1..8, and every code for another line, stay.
inline int SpiegelOrientatie(int orientatie, int lijn)
{
    if (!IsWindrichting(orientatie) || !IsSpiegellijn(lijn))
        return orientatie;
    return Modulo8(1 - orientatie + 6 * lijn) + 1;
}

// Mirroring exchanges the first shading sector with the fourth and the second with the third.
template <class T> void SpiegelSectoren(T &sector1, T &sector2, T &sector3, T &sector4)
{
    std::swap(sector1, sector4);
    std::swap(sector2, sector3);
}

// A PV field turned or mirrored into a direction whose yield figures do not fit it does not count: the
// figures know no field towards NW, N or NO, and for Z, ZW and ZO, W and O only the tilts from 10 degrees
// up to 70, 55 and 30.
inline bool IsPvNoordelijk(int orientatie)
{
    return orientatie >= 4 && orientatie <= 6;
}

inline bool PastPvHelling(int orientatie, int helling)
{
    int hoogste = 0;
    switch (orientatie) {
    case 1:
        hoogste = 70;
        break;
    case 2:
    case 8:
        hoogste = 55;
        break;
    case 3:
    case 7:
        hoogste = 30;
        break;
    default:
        return true;
    }
    return helling >= 10 && helling <= hoogste;
}

// The dwelling engines' solar collectors and PV fields turn and mirror only with the collectors included
// and only when they face one of the eight directions.
inline bool DraaitZonneObject(int orientatie, bool inclCollectoren)
{
    return inclCollectoren && IsWindrichting(orientatie);
}

inline void DraaiRichting(uint8_t &orientatie, int stappen)
{
    orientatie = static_cast<uint8_t>(DraaiOrientatie(orientatie, stappen));
}

// The mirrored orientation of a solar object and its obstruction angles; false when the mirror line is not
// one of the four, and nothing changes.
inline bool SpiegelRichting(uint8_t &orientatie, int lijn, double &belemmering1, double &belemmering2,
                            double &belemmering3, double &belemmering4)
{
    if (!IsSpiegellijn(lijn))
        return false;
    orientatie = static_cast<uint8_t>(SpiegelOrientatie(orientatie, lijn));
    SpiegelSectoren(belemmering1, belemmering2, belemmering3, belemmering4);
    return true;
}

// A dwelling's PV field after turning or mirroring: one towards NW, N or NO does not count (system type 4,
// no reduction factor), nor one whose tilt does not suit Z, ZW, ZO, W or O.
inline void ControleerPvNaDraaien(uint8_t orientatie, int helling, uint8_t &typeSysteem, double &rf)
{
    constexpr uint8_t kTeltNiet = 4;
    if (IsPvNoordelijk(orientatie)) {
        typeSysteem = kTeltNiet;
        rf = 0.0;
    }
    if (typeSysteem != kTeltNiet && !PastPvHelling(orientatie, helling))
        typeSysteem = kTeltNiet;
}
