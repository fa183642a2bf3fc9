// VdTolerance.cpp
#include "core/VdTolerance.h"

#include <cmath>
#include <numbers>

// Computed in extended precision, so the difference of two doubles is exact before it is compared.
bool SameWithin(double a, double b, double eps)
{
    if (std::isnan(a) || std::isnan(b) || std::isnan(eps))
        return false;
    // Equal infinities have no finite difference, yet they are the same value.
    if (a == b)
        return true;
    return std::fabs(static_cast<long double>(a) - static_cast<long double>(b)) <=
           std::fabs(static_cast<long double>(eps));
}

bool GreaterWithin(double a, double b, double eps)
{
    return !SameWithin(a, b, eps) && a > b;
}

bool GreaterThanWithin(double a, double b, double eps)
{
    return GreaterWithin(a, b, eps);
}

bool EqualWithin(double a, double b, double eps)
{
    return SameWithin(a, b, eps);
}

double CosDeg(double x)
{
    return static_cast<double>(
        std::cos(static_cast<long double>(x) * std::numbers::pi_v<long double> / 180.0L));
}

double RoundHalfEven(double value)
{
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1.0;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}
