// VdTolerance.h
#pragma once

// Comparisons of computed reals within a tolerance; nearly every caller passes 1e-10. The tolerance is
// taken by its absolute value. A NaN operand is never equal to anything nor greater than it, so a failed
// calculation is never taken for zero.
bool SameWithin(double a, double b, double eps);
bool GreaterWithin(double a, double b, double eps);
// The same as GreaterWithin, under the name the certificate printer uses.
bool GreaterThanWithin(double a, double b, double eps);
// The same as SameWithin, under the name the result and certificate code use.
bool EqualWithin(double a, double b, double eps);

// Cosine of an angle in degrees.
double CosDeg(double x);

// Rounds to the nearest whole number, a half to the even neighbour (12.5 to 12, 13.5 to 14).
double RoundHalfEven(double value);
