// EpwUtils.cpp
#include "engines/dwelling/EpwUtils.h"

#include "core/VdException.h"

#include <array>
#include <cmath>

namespace {

// Length of the months January to December [Ms].
constexpr std::array<double, 12> kMaandLengte = {2.678, 2.419, 2.678, 2.592, 2.678, 2.592,
                                                 2.678, 2.678, 2.592, 2.678, 2.592, 2.678};

// Share of the time a movable sunshade counts as closed: horizontal; 45° Z, ZW/ZO, W/O, NW/NO, N; 90° the
// same five; facing down.
constexpr std::array<double, 12> kZonweringGebruik = {0.76, 0.78, 0.77, 0.70, 0.56, 0.35,
                                                      0.61, 0.62, 0.53, 0.28, 0.0,  0.0};

double ZonweringGebruik(int index)
{
    return kZonweringGebruik[static_cast<size_t>(index)];
}

} // namespace

double Macht(double base, double exponent)
{
    if (exponent == 2.0)
        return base * base;
    if (base > 0.0)
        return std::exp(exponent * std::log(base));
    return 0.0;
}

double RondAfOp001(double x)
{
    double y = x * 100.0;
    if (y - std::trunc(y) > 0.01)
        y += 1.0;
    return std::trunc(y) * 0.01;
}

double RondAfOp005(double x)
{
    return std::trunc((x + 0.0001) * 20.0) / 20.0;
}

double MaandLengte(int maand)
{
    if (maand < 1 || maand > 12)
        RangeCheckError();
    return kMaandLengte[static_cast<size_t>(maand - 1)];
}

double Orientatiefactor(int code, double helling)
{
    if (code == 1)
        return ZonweringGebruik(0);
    if (code == 10)
        return ZonweringGebruik(11);
    if (code < 2 || code > 9)
        return 0.0;
    // NO, O and ZO (codes 7..9) share the rows of NW, W and ZW (5..3).
    const int a = code <= 6 ? code : 12 - code;
    if (helling <= 45.0)
        return Interpoleer(helling, 0.0, 45.0, ZonweringGebruik(0), ZonweringGebruik(a - 1));
    if (helling <= 90.0)
        return Interpoleer(helling, 45.0, 90.0, ZonweringGebruik(a - 1), ZonweringGebruik(a + 4));
    if (helling <= 100.0)
        return Interpoleer(helling, 90.0, 180.0, ZonweringGebruik(a + 4), ZonweringGebruik(11));
    return 0.0;
}
