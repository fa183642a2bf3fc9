// EPUutil.h
#pragma once

// The utility-building engine's tables of solar irradiation and of the orientation and tilt factor,
// and its numeric routines: pure functions of their arguments and constant tables, which the dwelling
// engine uses too.
//
// Orientation codes 1..9: 1 horizontal, 2 Z, 3 ZW, 4 W, 5 NW, 6 N, 7 NO, 8 O, 9 ZO; 10 (irradiation
// only) a plane facing down. Tilts are in degrees from the horizontal.

// x rounded to `decimals` decimal places (negative: to tens, hundreds, ...), halves away from zero.
// A number of decimals outside -9..9 gives x unchanged.
double RoundDecimals(int decimals, double x);

// True when b exceeds a by more than 4e-9; IsGreater (0, x) is the engine's test for x being positive.
bool IsGreater(double a, double b);

// Linear interpolation between (x1, y1) and (x2, y2), extrapolating outside; y1 when x1 equals x2.
double Interpolate(double y2, double y1, double x2, double x1, double x);

// An installed power rounded up to the preferred series of its decade (10, 11, ..., 20, 22, ..., 40,
// 44, ..., 60, 65, ..., 100). 0 gives 0, and so does an argument that is negative, infinite or not a
// number, which the series cannot hold.
double RoundUpToSeries(double x);
// The same series, rounded down: the value brought into its decade is cut to a whole number (within 1e-4
// below one counts as that one), which goes down to the series; 9.7 still gives 10, the lowest member.
// 0, and what the series cannot hold, give 0.
double RoundDownToSeries(double x);

// The monthly mean outdoor temperature θe [°C] of month 1..12; ERangeError outside.
double GetThetaE(int maand);

// The default efficiency of an electric motor of the given power [kW]; 0 for a power of 0 or less.
double GetNelmForfaitair(double vermogen);

// An efficiency rounded down to the steps of the efficiency classes: 0.05 below 0.85, 0.025 from 0.85
// on. Above 1 counts as 1, below 0 as 0.
double RoundDownRendement(double x);

// base raised to exponent, as the platform's power function computes it.
double EpuPower(double base, double exponent);

// The month's solar irradiation on a plane [MJ/m² per month]: code 1 the horizontal value at any tilt,
// 2..9 interpolated in the tilt up to 100° and 0 above, 10 the plane facing down, any other code 0.
// A month outside 1..12 raises ERangeError.
double GetMaandInstraling(int maand, int orientatie, double helling);

// Factor of the orientation and tilt of a PV field (orientation 1..9) or a collector (orientation
// 0..8, 0 horizontal at any tilt); an orientation outside those gives 0.
double GetOrientatieFactorPv(int orientatie, double helling);
double GetOrientatieFactorCollector(int orientatie, int helling);

// The system performance factor of a PV field by its system type 0..3 (0.67, 0.7, 0.71, 0.73); 0 for
// another type.
double RFpvVanType(int systeemType);
// The correction of a PV field's yield by its shading factor: 1, 0.95, 0.89 and 0.82 from 0.96, 0.91, 0.86
// and 0.81 on, 0.75 below.
double CSpvVanRpv(double rpv);
