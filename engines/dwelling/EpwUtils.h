// EpwUtils.h
#pragma once

// The numeric routines and climate tables of the NEN 5128:2004 dwelling calculation: interpolation, power,
// three kinds of rounding, rounding to the preferred number series, the monthly climate, the irradiation
// of a plane and the share of the time a movable sunshade is closed. Pure functions of their arguments.
//
// Orientation codes as the tables take them: 1 horizontal facing up, 2..9 Z, ZW, W, NW, N, NO, O, ZO,
// 10 horizontal facing down (a construction's orientation code plus 1). Tilts in degrees.
//
// Where the utility engine has the same rule the routine is that engine's: the names here are the ones the
// dwelling calculation reads in.

#include "engines/utility/EPUutil.h"

// y0 + (y1 - y0) × (x - x0) / (x1 - x0), extrapolating outside [x0, x1]; y0 when x0 equals x1.
inline double Interpoleer(double x, double x0, double x1, double y0, double y1)
{
    return Interpolate(y1, y0, x1, x0, x);
}

// base × base for the exponent 2 exactly, base to the power exponent for a positive base, else 0 (so 0 and
// a negative base give 0 for every other exponent).
double Macht(double base, double exponent);

// x rounded to n decimals, halves away from zero; n outside -9..9 gives x unchanged.
inline double RondAf(double x, int n)
{
    return RoundDecimals(n, x);
}

// x rounded up to a multiple of 0.01, where an excess of at most 0.0001 over a multiple counts as none.
double RondAfOp001(double x);

// x rounded down to a multiple of 0.05, where a value within 0.0001 below a multiple counts as that one.
double RondAfOp005(double x);

// x rounded up or down to the preferred number series 10, 11, ..., 20, 22, ..., 40, 44, ..., 60, 65, ...,
// 100 of its decade. 0 gives 0, and so do a negative, an infinite and an undefined x, which the series
// cannot hold.
inline double VoorkeursreeksOp(double x)
{
    return RoundUpToSeries(x);
}
inline double VoorkeursreeksAf(double x)
{
    return RoundDownToSeries(x);
}

// The length of month 1..12 [Ms], so that W/K × K × Ms gives MJ; ERangeError outside. The monthly outdoor
// temperature θe is the utility engine's GetThetaE: both engines use one climate.
double MaandLengte(int maand);

// Irradiation of a plane in month 1..12 [MJ/m² per month] (ERangeError for another month): code 1 the
// horizontal and code 10 the downward value at any tilt; codes 2..9 interpolated in the tilt between 0°,
// 45°, 90° and (up to 100°) 180°, 0 above 100°; any other code 0.
inline double Instraling(int maand, int code, double helling)
{
    return GetMaandInstraling(maand, code, helling);
}

// The share of the time a movable sunshade counts as closed, for the cooling gains of a window: code 1
// horizontal, 10 facing down, 2..9 interpolated in the tilt like the irradiation (NO, O and ZO as NW, W and
// ZW), 0 above 100° and for any other code.
double Orientatiefactor(int code, double helling);

// The correction of a PV field's yield by its year shading factor: 1, 0.95, 0.89 and 0.82 from 0.96, 0.91,
// 0.86 and 0.81 on, 0.75 below.
inline double PvSchaduwcorrectie(double rjaar)
{
    return CSpvVanRpv(rjaar);
}
