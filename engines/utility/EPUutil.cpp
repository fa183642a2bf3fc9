// EPUutil.cpp
#include "engines/utility/EPUutil.h"

#include "core/VdException.h"
#include "core/VdTolerance.h"

#include <array>
#include <cmath>

namespace {

// Monthly solar irradiation on a plane [MJ/m² per month], per month four groups of nine: tilt 0°, 45°,
// 90° and 180°, each for the orientation codes 1..9. Code 1 holds the horizontal value in the groups of
// 0°, 45° and 90° and the value of the plane facing down at 180°.
using TInstralingMaand = std::array<std::array<int, 9>, 4>;
constexpr std::array<TInstralingMaand, 12> kInstraling = {{
    {{{65, 65, 65, 65, 65, 65, 65, 65, 65},
      {65, 109, 93, 61, 42, 41, 42, 61, 93},
      {65, 107, 85, 46, 31, 31, 31, 46, 85},
      {14, 14, 14, 14, 14, 14, 14, 14, 14}}},
    {{{112, 112, 112, 112, 112, 112, 112, 112, 112},
      {112, 161, 142, 101, 71, 64, 71, 101, 142},
      {112, 143, 117, 73, 51, 49, 51, 73, 117},
      {23, 23, 23, 23, 23, 23, 23, 23, 23}}},
    {{{260, 260, 260, 260, 260, 260, 260, 260, 260},
      {260, 342, 308, 234, 160, 126, 160, 234, 308},
      {260, 275, 236, 165, 110, 97, 110, 165, 236},
      {53, 53, 53, 53, 53, 53, 53, 53, 53}}},
    {{{375, 375, 375, 375, 375, 375, 375, 375, 375},
      {375, 436, 408, 337, 247, 189, 247, 337, 408},
      {375, 310, 294, 239, 166, 129, 166, 239, 294},
      {76, 76, 76, 76, 76, 76, 76, 76, 76}}},
    {{{515, 515, 515, 515, 515, 515, 515, 515, 515},
      {515, 520, 508, 458, 374, 328, 374, 458, 508},
      {515, 322, 341, 321, 247, 189, 247, 321, 341},
      {104, 104, 104, 104, 104, 104, 104, 104, 104}}},
    {{{571, 571, 571, 571, 571, 571, 571, 571, 571},
      {571, 547, 543, 506, 429, 394, 429, 506, 543},
      {571, 321, 354, 353, 283, 221, 283, 353, 354},
      {116, 116, 116, 116, 116, 116, 116, 116, 116}}},
    {{{517, 517, 517, 517, 517, 517, 517, 517, 517},
      {517, 505, 496, 454, 383, 347, 383, 454, 496},
      {517, 305, 325, 312, 248, 195, 248, 312, 325},
      {105, 105, 105, 105, 105, 105, 105, 105, 105}}},
    {{{496, 496, 496, 496, 496, 496, 496, 496, 496},
      {496, 555, 527, 446, 333, 263, 333, 446, 527},
      {496, 374, 371, 318, 222, 164, 222, 318, 371},
      {101, 101, 101, 101, 101, 101, 101, 101, 101}}},
    {{{295, 295, 295, 295, 295, 295, 295, 295, 295},
      {295, 364, 335, 268, 193, 146, 193, 268, 335},
      {295, 279, 252, 194, 132, 110, 132, 194, 252},
      {60, 60, 60, 60, 60, 60, 60, 60, 60}}},
    {{{173, 173, 173, 173, 173, 173, 173, 173, 173},
      {173, 253, 223, 158, 104, 89, 104, 158, 223},
      {173, 222, 183, 114, 75, 69, 75, 114, 183},
      {36, 36, 36, 36, 36, 36, 36, 36, 36}}},
    {{{78, 78, 78, 78, 78, 78, 78, 78, 78},
      {78, 134, 115, 73, 47, 45, 47, 73, 115},
      {78, 131, 104, 54, 35, 35, 35, 54, 104},
      {17, 17, 17, 17, 17, 17, 17, 17, 17}}},
    {{{51, 51, 51, 51, 51, 51, 51, 51, 51},
      {51, 90, 77, 49, 33, 33, 33, 49, 77},
      {51, 92, 72, 39, 25, 24, 25, 39, 72},
      {12, 12, 12, 12, 12, 12, 12, 12, 12}}},
}};

// Factor of orientation and tilt, rows by orientation group (Z and horizontal, ZW/ZO, W/O, NW/NO, N),
// columns by tilt class: from 83°, 68°, 53°, 38°, 23°, 8° and below 8°.
constexpr std::array<std::array<double, 7>, 5> kOrientatieFactor = {{
    {1.0, 1.19, 1.33, 1.41, 1.42, 1.36, 1.24},
    {0.95, 1.11, 1.24, 1.32, 1.35, 1.32, 1.24},
    {0.77, 0.89, 1.01, 1.1, 1.17, 1.22, 1.24},
    {0.56, 0.64, 0.74, 0.84, 0.98, 1.12, 1.24},
    {0.45, 0.5, 0.58, 0.72, 0.9, 1.08, 1.24},
}};
constexpr int kKolomVlak = 6; // the column of tilts below 8°

// Row of the factor table for a PV orientation code 1..9; -1 outside the groups.
int OrientatieGroep(int orientatie)
{
    switch (orientatie) {
    case 1:
    case 2:
        return 0;
    case 3:
    case 9:
        return 1;
    case 4:
    case 8:
        return 2;
    case 5:
    case 7:
        return 3;
    case 6:
        return 4;
    default:
        return -1;
    }
}

// Column of the factor table; each class includes its lower bound. For a whole number of degrees these
// are the classes "up to 7, 22, 37, 52, 67, 82, above 82" that collectors are given in.
int HellingKolom(double helling)
{
    constexpr std::array<double, 6> kOndergrens = {83.0, 68.0, 53.0, 38.0, 23.0, 8.0};
    for (int kolom = 0; kolom < static_cast<int>(kOndergrens.size()); ++kolom)
        if (helling >= kOndergrens[static_cast<size_t>(kolom)])
            return kolom;
    return kKolomVlak;
}

// The preferred series of one decade: n (the whole number 10..100 a power was brought to) rounded up
// to 10, 11, ..., 20, then steps of 2 up to 40, of 4 up to 60 and of 5 up to 100.
double SeriesValueUp(int n)
{
    const auto roundUpTo = [n](int step) { return ((n + step - 1) / step) * step; };
    if (n <= 10)
        return 10.0;
    if (n <= 20)
        return n;
    if (n <= 40)
        return roundUpTo(2);
    if (n <= 60)
        return roundUpTo(4);
    return roundUpTo(5);
}

// The same series, n rounded down to it (0..10 still give 10, the lowest member).
double SeriesValueDown(int n)
{
    const auto roundDownTo = [n](int base, int step) { return base + ((n - base) / step) * step; };
    if (n <= 10)
        return 10.0;
    if (n < 20)
        return n;
    if (n < 40)
        return roundDownTo(20, 2);
    if (n < 60)
        return roundDownTo(40, 4);
    if (n < 100)
        return roundDownTo(60, 5);
    return 100.0;
}

// x brought into the decade 10..100 (from below 9.5 up to at least 10, from above 99.5 down to 99.5 at
// most), rounded to a whole number there by `toWhole`, mapped onto the series by `toSeries` and scaled
// back. Only a positive finite x can be brought into the decade; anything else gives 0 instead of looping
// for ever.
template <class ToWhole, class ToSeries> double RoundToSeries(double x, ToWhole toWhole, ToSeries toSeries)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    int decades = 0;
    if (x >= 9.5) {
        while (x > 99.5) {
            x /= 10.0;
            ++decades;
        }
    } else {
        while (x < 10.0) {
            x *= 10.0;
            --decades;
        }
    }
    double value = toSeries(static_cast<int>(toWhole(x)));
    // Scaled back by division, so that 65 two decades down is the nearest double of 0.65.
    for (; decades > 0; --decades)
        value *= 10.0;
    for (; decades < 0; ++decades)
        value /= 10.0;
    return value;
}

// Monthly mean outdoor temperature θe [°C], January to December.
constexpr std::array<double, 12> kThetaE = {2.5, 2.7, 5.6, 8.0, 11.9, 15.5, 17.0, 16.4, 13.8, 11.2, 6.0, 3.4};

} // namespace

double RoundDecimals(int decimals, double x)
{
    if (decimals < -9 || decimals > 9)
        return x;
    // Scaled one decade at a time and back by division, so that a rounded whole number returns to the
    // nearest double of its decimal value (80 gives 0.8, not 0.8000000000000002).
    const int steps = std::abs(decimals);
    for (int i = 0; i < steps; ++i)
        x = decimals > 0 ? x * 10.0 : x * 0.1;
    const double size = std::fabs(x);
    if (size >= 1e-39 && size <= 1e38)
        x = x >= 0.0 ? std::trunc(x + 0.5) : -std::trunc(0.5 - x);
    for (int i = 0; i < steps; ++i)
        x = decimals > 0 ? x / 10.0 : x * 10.0;
    return x;
}

bool IsGreater(double a, double b)
{
    return b - 4e-9 > a;
}

double Interpolate(double y2, double y1, double x2, double x1, double x)
{
    if (x1 == x2)
        return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double RoundUpToSeries(double x)
{
    return RoundToSeries(
        x, [](double decade) { return RoundHalfEven(decade + 0.49); }, SeriesValueUp);
}

double RoundDownToSeries(double x)
{
    // The 1e-4 keeps a value that lies on a member, computed a hair below it, on that member.
    return RoundToSeries(
        x, [](double decade) { return std::trunc(decade + 0.0001); }, SeriesValueDown);
}

double GetThetaE(int maand)
{
    if (maand < 1 || maand > 12)
        RangeCheckError();
    return kThetaE[static_cast<size_t>(maand - 1)];
}

double GetNelmForfaitair(double vermogen)
{
    if (vermogen <= 0.0)
        return 0.0;
    struct TKlasse {
        double below; // kW
        double nelm;
    };
    constexpr std::array<TKlasse, 7> kKlassen = {
        {{1.0, 0.65}, {2.0, 0.7}, {4.0, 0.75}, {10.0, 0.8}, {30.0, 0.85}, {60.0, 0.87}, {120.0, 0.89}}};
    for (const TKlasse &klasse : kKlassen)
        if (vermogen < klasse.below)
            return klasse.nelm;
    return 0.9;
}

double RoundDownRendement(double x)
{
    x = std::min(x, 1.0);
    if (x < 0.0)
        return 0.0;
    // The 1e-4 keeps a value that lies on a step, computed a hair below it, on that step.
    const double steps = x < 0.85 ? 20.0 : 40.0;
    return std::trunc(x * steps + 0.0001) / steps;
}

double EpuPower(double base, double exponent)
{
    return std::pow(base, exponent);
}

double GetMaandInstraling(int maand, int orientatie, double helling)
{
    if (maand < 1 || maand > 12)
        RangeCheckError();
    const TInstralingMaand &waarden = kInstraling[static_cast<size_t>(maand - 1)];
    if (orientatie == 1)
        return waarden[0][0];
    if (orientatie == 10)
        return waarden[3][0];
    if (orientatie < 2 || orientatie > 9)
        return 0.0;
    const auto o = static_cast<size_t>(orientatie - 1);
    if (helling <= 45.0)
        return Interpolate(waarden[1][o], waarden[0][o], 45.0, 0.0, helling);
    if (helling <= 90.0)
        return Interpolate(waarden[2][o], waarden[1][o], 90.0, 45.0, helling);
    if (helling <= 100.0)
        return Interpolate(waarden[3][o], waarden[2][o], 180.0, 90.0, helling);
    return 0.0;
}

double GetOrientatieFactorPv(int orientatie, double helling)
{
    const int groep = OrientatieGroep(orientatie);
    if (groep < 0)
        return 0.0;
    return kOrientatieFactor[static_cast<size_t>(groep)][static_cast<size_t>(HellingKolom(helling))];
}

double GetOrientatieFactorCollector(int orientatie, int helling)
{
    // A collector's codes run one below a PV field's: 0 horizontal, 1 Z, ..., 8 ZO. Lying flat, its
    // tilt does not count.
    if (orientatie == 0)
        return kOrientatieFactor[0][kKolomVlak];
    if (orientatie < 1 || orientatie > 8)
        return 0.0;
    return GetOrientatieFactorPv(orientatie + 1, helling);
}

double RFpvVanType(int systeemType)
{
    constexpr std::array<double, 4> kRF{0.67, 0.7, 0.71, 0.73};
    return systeemType >= 0 && systeemType <= 3 ? kRF[static_cast<size_t>(systeemType)] : 0.0;
}

double CSpvVanRpv(double rpv)
{
    if (rpv >= 0.96)
        return 1.0;
    if (rpv >= 0.91)
        return 0.95;
    if (rpv >= 0.86)
        return 0.89;
    if (rpv >= 0.81)
        return 0.82;
    return 0.75;
}
