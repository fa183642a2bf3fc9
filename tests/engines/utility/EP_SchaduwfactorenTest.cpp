/*
 * Checks the shading reduction tables and the factors built on them. An element has four
 * coordinates: T for the tilt class, A for the angle class, P for the position and O for the
 * orientation. The tests read it through the public look-ups, passing a tilt and an angle that lie
 * in the wanted classes. The tables are compared with given rows, with their own symmetry and with
 * the generator's output; the class borders are then tested against that output, and the shading
 * factors against sums of the look-ups. A wrong element can thus fail several groups, of which the
 * table tests point to it most directly.
 */
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdException.h"

#include "SchaduwModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using TReductieFunctie = double (*)(int, int, double, double);

// The look-ups share the parameter order position, orientation, angle, tilt, which differs from
// the order T, A, P, O used for the elements. A new table needs its own case, because the callers
// use the pointer without checking it.
TReductieFunctie LookUp(TSchaduwTabel tabel)
{
    switch (tabel) {
    case TSchaduwTabel::BelemmeringVerw:
        return GetReductieBelemmeringVerw;
    case TSchaduwTabel::OverstekVerw:
        return GetReductieOverstekVerw;
    case TSchaduwTabel::BelemmeringJaar:
        return GetReductieBelemmeringJaar;
    case TSchaduwTabel::OverstekJaar:
        return GetReductieOverstekJaar;
    case TSchaduwTabel::BelemmeringKoel:
        return GetReductieBelemmeringKoel;
    case TSchaduwTabel::OverstekKoel:
        return GetReductieOverstekKoel;
    }
    return nullptr;
}

// The committed table value [%] of (T, A, P, O), read through the look-up at a tilt and an angle that lie
// in classes T and A.
int Committed(TSchaduwTabel tabel, int t, int a, int p, int o)
{
    const double reductie =
        LookUp(tabel)(p, o, RepresentatieveHoek(tabel, a), RepresentatieveHelling(tabel, t));
    // Rounding is needed rather than a bare cast: a fraction times 100 can come out just below the
    // whole percentage, and truncation would then lose a point.
    return static_cast<int>(std::lround(reductie * 100.0));
}

// The model runs once for the whole program.
const std::map<TSchaduwTabel, TSchaduwWaarden> &Generated()
{
    // Filled on the first call rather than at program start; later calls get a reference to the
    // same map.
    static const auto tabellen = [] {
        std::map<TSchaduwTabel, TSchaduwWaarden> t;
        for (TSchaduwTabel tabel : kSchaduwTabellen)
            t[tabel] = SchaduwTabel(tabel);
        return t;
    }();
    return tabellen;
}

// Visits 5 × 5 × 4 × 9 = 900 elements per table. The sixth angle class is left out, since the
// tables store nothing for it.
template <typename F> void ForEachElement(F f)
{
    for (TSchaduwTabel tabel : kSchaduwTabellen)
        for (int t = 1; t <= 5; ++t)
            for (int a = 1; a <= 5; ++a)
                for (int p = 1; p <= 4; ++p)
                    for (int o = 1; o <= 9; ++o)
                        f(tabel, t, a, p, o);
}

std::string Where(TSchaduwTabel tabel, int t, int a, int p, int o)
{
    return std::string(TabelNaam(tabel)) + " T" + std::to_string(t) + " A" + std::to_string(a) + " P" +
           std::to_string(p) + " O" + std::to_string(o);
}

// The rows that the standards' tables give (orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO).
struct GivenRow {
    TSchaduwTabel tabel;
    int t, a, p;
    std::array<int, 9> values;
};

class GivenRows : public ::testing::TestWithParam<GivenRow> {};

TEST_P(GivenRows, AreKeptExactlyAndSoAreTheirMirrorImages)
{
    const auto &row = GetParam();
    for (int o = 1; o <= 9; ++o) {
        // The values are indexed by orientation minus one. Mirroring swaps left and right, so P1
        // changes places with P4, P2 with P3, and west with east: the 20 at T2 A5 P1 O4 must also
        // stand at T2 A5 P4 O8.
        const int expected = row.values[static_cast<size_t>(o - 1)];
        EXPECT_EQ(Committed(row.tabel, row.t, row.a, row.p, o), expected)
            << Where(row.tabel, row.t, row.a, row.p, o);
        EXPECT_EQ(Committed(row.tabel, row.t, row.a, 5 - row.p, GespiegeldeOrientatie(o)), expected)
            << "mirror of " << Where(row.tabel, row.t, row.a, row.p, o);
    }
}

// In the T1 rows all nine values are equal, because a flat surface has no direction. In the T5 row
// only the horizontal code keeps 15, the value it has at T1 A5 P2, while the other orientations
// have 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GivenRows,
    ::testing::Values(GivenRow{TSchaduwTabel::BelemmeringVerw, 1, 1, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 1, 1, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 1, 1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 1, 1, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 1, 5, 2, {15, 15, 15, 15, 15, 15, 15, 15, 15}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 2, 5, 1, {5, 5, 15, 20, 5, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 3, 5, 2, {15, 20, 25, 10, 0, 0, 0, 0, 10}},
                      GivenRow{TSchaduwTabel::BelemmeringVerw, 5, 5, 2, {15, 0, 0, 0, 0, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::OverstekVerw, 1, 1, 2, {15, 15, 15, 15, 15, 15, 15, 15, 15}},
                      GivenRow{TSchaduwTabel::OverstekVerw, 2, 1, 1, {5, 5, 15, 15, 5, 0, 0, 0, 0}},
                      GivenRow{TSchaduwTabel::OverstekKoel, 3, 1, 2, {15, 15, 20, 15, 0, 0, 0, 0, 15}}));

TEST(ShadingTables, HoldMultiplesOfFiveFromZeroTo25)
{
    ForEachElement([](TSchaduwTabel tabel, int t, int a, int p, int o) {
        const int value = Committed(tabel, t, a, p, o);
        EXPECT_TRUE(value >= 0 && value <= 25 && value % 5 == 0)
            << Where(tabel, t, a, p, o) << " = " << value;
    });
}

TEST(ShadingTables, KeepTheShadingOfAMirroredBuilding)
{
    // The given rows test only their own mirror images; this covers every element, including those
    // for which no row is given.
    ForEachElement([](TSchaduwTabel tabel, int t, int a, int p, int o) {
        EXPECT_EQ(Committed(tabel, t, a, p, o), Committed(tabel, t, a, 5 - p, GespiegeldeOrientatie(o)))
            << Where(tabel, t, a, p, o);
    });
}

TEST(ShadingTables, LetAFlatSurfaceAndTheHorizontalCodeIgnoreOrientationAndTilt)
{
    // For one table, angle class and position this ties 13 elements to a single value: the nine
    // orientations of T1 and the horizontal code in T2 to T5.
    ForEachElement([](TSchaduwTabel tabel, int t, int a, int p, int o) {
        EXPECT_EQ(Committed(tabel, 1, a, p, o), Committed(tabel, 1, a, p, 1)) << Where(tabel, 1, a, p, o);
        EXPECT_EQ(Committed(tabel, t, a, p, 1), Committed(tabel, 1, a, p, 1)) << Where(tabel, t, a, p, 1);
    });
}

TEST(ShadingTables, AreTheGeneratorsOutput)
{
    // There is no tolerance, so a change in the model that moves an element and an edit of a
    // committed value both fail here until the two agree again. Together with the given rows this
    // also means that the generator has to put out the given values, even where its raw model
    // misses them.
    ForEachElement([](TSchaduwTabel tabel, int t, int a, int p, int o) {
        EXPECT_EQ(Committed(tabel, t, a, p, o),
                  Generated().at(tabel)[static_cast<size_t>(SchaduwIndex(t, a, p, o))])
            << Where(tabel, t, a, p, o) << ": run the generator in tools/schaduwtabellen";
    });
}

TEST(ShadingModel, GivesAMirroredSurfaceTheSameRawReductions)
{
    for (TSchaduwTabel tabel : kSchaduwTabellen) {
        // Rounding to steps of 5 could hide a small left-right difference in the model or enlarge
        // it to a whole step, so the symmetry is tested on the unrounded values. The 1e-6 leaves
        // room for floating-point error.
        const auto raw = ModelReducties(tabel);
        for (int t = 1; t <= 5; ++t)
            for (int a = 1; a <= 5; ++a)
                for (int p = 1; p <= 4; ++p)
                    for (int o = 1; o <= 9; ++o)
                        EXPECT_NEAR(
                            raw[static_cast<size_t>(SchaduwIndex(t, a, p, o))],
                            raw[static_cast<size_t>(SchaduwIndex(t, a, 5 - p, GespiegeldeOrientatie(o)))],
                            1e-6)
                            << Where(tabel, t, a, p, o);
    }
}

// The given values that the model's raw value misses by more than one step (5); README.md beside the
// generator lists them with the raw values.
using TElement = std::tuple<TSchaduwTabel, int, int, int, int>;
// The order is table, T, A, P, O. The first entry is thus the fifth value, 5, of the given row T2
// A5 P1 of the heating obstruction table.
const std::set<TElement> kMisses = {
    {TSchaduwTabel::BelemmeringVerw, 2, 5, 1, 5}, {TSchaduwTabel::BelemmeringVerw, 3, 5, 2, 4},
    {TSchaduwTabel::BelemmeringVerw, 3, 5, 2, 9}, {TSchaduwTabel::OverstekVerw, 2, 1, 1, 4},
    {TSchaduwTabel::OverstekVerw, 2, 1, 1, 5},    {TSchaduwTabel::OverstekKoel, 3, 1, 2, 3},
    {TSchaduwTabel::OverstekKoel, 3, 1, 2, 4},    {TSchaduwTabel::OverstekKoel, 3, 1, 2, 5},
    {TSchaduwTabel::OverstekKoel, 3, 1, 2, 8},    {TSchaduwTabel::OverstekKoel, 3, 1, 2, 9},
};

TEST(ShadingModel, ComesWithinOneStepOfTheGivenRowsExceptTheListedMisses)
{
    std::set<TElement> misses;
    for (const TGegevenVergelijking &v : VergelijkMetGegeven())
        if (std::fabs(v.model - v.gegeven) > 5.0)
            misses.insert({v.tabel, v.t, v.a, v.p, v.o});
    // Comparing whole sets works both ways: a new miss fails, and so does a listed one that the
    // model no longer misses. A difference of exactly 5 is not a miss.
    EXPECT_EQ(misses, kMisses);
}

// The generator's value [fraction] of (T, A, P, O); A 0 stands for the sixth angle class, which counts
// nothing.
double Expected(TSchaduwTabel tabel, int t, int a, int p, int o)
{
    if (a == 0)
        return 0.0;
    // The class tests compare this value exactly, so the product must be the same double as the
    // one the look-up returns.
    return Generated().at(tabel)[static_cast<size_t>(SchaduwIndex(t, a, p, o))] * 0.01;
}

struct TiltClassCase {
    TSchaduwTabel tabel;
    double helling;
    int t;
};

class TiltClasses : public ::testing::TestWithParam<TiltClassCase> {};

TEST_P(TiltClasses, IncludeTheirLowerBound)
{
    const auto &c = GetParam();
    // Neighbouring classes can hold equal values, so one element might not tell them apart. The
    // walk over 5 × 4 × 9 = 180 elements shows a wrong class wherever the two differ, and
    // ASSERT_EQ stops at the first difference instead of reporting them all.
    for (int a = 1; a <= 5; ++a)
        for (int p = 1; p <= 4; ++p)
            for (int o = 1; o <= 9; ++o)
                ASSERT_EQ(LookUp(c.tabel)(p, o, RepresentatieveHoek(c.tabel, a), c.helling),
                          Expected(c.tabel, c.t, a, p, o))
                    << c.helling << ": " << Where(c.tabel, c.t, a, p, o);
}

// 14.99 is still T1 and 15.0 already T2, and a negative tilt counts as T1. The borders depend on
// the table: 110° lies in T3 for the cooling obstructions but in T4 for the cooling overhangs,
// whose fourth class runs from 100° to 120°.
INSTANTIATE_TEST_SUITE_P(Cases, TiltClasses,
                         ::testing::Values(TiltClassCase{TSchaduwTabel::BelemmeringVerw, -10.0, 1},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 14.99, 1},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 15.0, 2},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 49.99, 2},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 50.0, 3},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 119.99, 3},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 120.0, 4},
                                           TiltClassCase{TSchaduwTabel::BelemmeringVerw, 150.0, 5},
                                           TiltClassCase{TSchaduwTabel::OverstekJaar, 100.0, 3},
                                           TiltClassCase{TSchaduwTabel::BelemmeringKoel, 110.0, 3},
                                           // the cooling overhang table closes its third class at 100°
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 49.99, 2},
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 50.0, 3},
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 99.99, 3},
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 100.0, 4},
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 119.99, 4},
                                           TiltClassCase{TSchaduwTabel::OverstekKoel, 120.0, 5}));

struct AngleClassCase {
    TSchaduwTabel tabel;
    double hoek;
    int a; // 0: the sixth class
};

class AngleClasses : public ::testing::TestWithParam<AngleClassCase> {};

TEST_P(AngleClasses, IncludeTheirLowerBound)
{
    const auto &c = GetParam();
    // The angle is now the value under test and the tilt merely a representative of its class.
    // With a = 0 the look-up must give 0 for each tilt class, position and orientation.
    for (int t = 1; t <= 5; ++t)
        for (int p = 1; p <= 4; ++p)
            for (int o = 1; o <= 9; ++o)
                ASSERT_EQ(LookUp(c.tabel)(p, o, c.hoek, RepresentatieveHelling(c.tabel, t)),
                          Expected(c.tabel, t, c.a, p, o))
                    << c.hoek << ": " << Where(c.tabel, t, c.a, p, o);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleClasses,
    ::testing::Values(AngleClassCase{TSchaduwTabel::BelemmeringVerw, 0.0, 1},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 16.99, 1},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 17.0, 2},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 24.0, 3},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 35.0, 4},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 44.99, 4},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 45.0, 5},
                      AngleClassCase{TSchaduwTabel::BelemmeringVerw, 90.0, 5},
                      // an overhang of 60° still counts in the heating season, in class 5 ...
                      AngleClassCase{TSchaduwTabel::OverstekVerw, 60.0, 5},
                      AngleClassCase{TSchaduwTabel::BelemmeringJaar, 60.0, 5},
                      // ... and from 56° on nothing in the year and cooling tables that stop there
                      AngleClassCase{TSchaduwTabel::OverstekKoel, 60.0, 0},
                      AngleClassCase{TSchaduwTabel::OverstekKoel, 55.99, 5},
                      AngleClassCase{TSchaduwTabel::OverstekKoel, 56.0, 0},
                      AngleClassCase{TSchaduwTabel::OverstekJaar, 56.0, 0},
                      AngleClassCase{TSchaduwTabel::BelemmeringKoel, 56.0, 0},
                      AngleClassCase{TSchaduwTabel::BelemmeringKoel, 90.0, 0}));

TEST(ReductionLookUps, RaiseARangeErrorForAPositionOrOrientationOutsideTheTable)
{
    // 20° lies below the 56° from which some tables count nothing, so the checks on position and
    // orientation are reached. Valid are positions 1 to 4 and orientations 1 to 9; each pair
    // breaks one of the two limits.
    for (TSchaduwTabel tabel : kSchaduwTabellen)
        for (auto [positie, orientatie] : {std::pair{0, 2}, std::pair{5, 2}, std::pair{-1, 2},
                                           std::pair{1, 0}, std::pair{1, 10}, std::pair{4, -3}})
            EXPECT_THROW(LookUp(tabel)(positie, orientatie, 20.0, 90.0), ERangeError)
                << TabelNaam(tabel) << " " << positie << " " << orientatie;
}

TEST(ReductionLookUps, ReturnNothingAtOnceInTheSixthClass)
{
    // Position 7 and orientation 12 are both out of range, yet the result is 0: at 60° the cooling
    // overhang look-up decides on the angle before it checks them. The heating overhang table has
    // no sixth class, so the same arguments raise there.
    EXPECT_EQ(GetReductieOverstekKoel(7, 12, 60.0, 90.0), 0.0);
    EXPECT_THROW(GetReductieOverstekVerw(7, 12, 60.0, 90.0), ERangeError);
}

// The sum of the eight reductions of a surface with the given angles [fraction].
double SumOfReductions(TReductieFunctie belemmering, TReductieFunctie overstek, const TSchaduwHoeken &b,
                       const TSchaduwHoeken &o, int orientatie, double helling)
{
    // The sum is not limited to 1, because the tests must be able to see when the reductions
    // exceed the whole. Positions count from 1, the angles from index 0.
    double sum = 0.0;
    for (int p = 1; p <= 4; ++p)
        sum += belemmering(p, orientatie, b[static_cast<size_t>(p - 1)], helling) +
               overstek(p, orientatie, o[static_cast<size_t>(p - 1)], helling);
    return sum;
}

// Zero has opposite meanings: as an obstruction angle it stands for no obstruction, as an overhang
// angle for a deep overhang.
constexpr TSchaduwHoeken kNul = {0.0, 0.0, 0.0, 0.0};
constexpr int kZuid = 2;

TEST(ShadingFactors, ASouthWindowWithAllAnglesZeroLosesItsEightClassOneReductions)
{
    // Angle class 1 of the overhang tables is a deep overhang, so all angles 0 do not mean no shading.
    const double sum =
        SumOfReductions(GetReductieBelemmeringVerw, GetReductieOverstekVerw, kNul, kNul, kZuid, 90.0);
    // With a sum of 0, a function that just returned 1 would pass as well. Type 0 does not switch
    // off the heating factor, neither in Get nor in Calc.
    ASSERT_GT(sum, 0.0);
    EXPECT_NEAR(GetSchaduwfactorVerw(0, kNul, kNul, kZuid, 90.0), 1.0 - sum, 1e-12);
    EXPECT_NEAR(CalcSchaduwfactorVerw(0, kNul, kNul, kZuid, 90.0), 1.0 - sum, 1e-12);
}

TEST(ShadingFactors, NeverFallBelowZero)
{
    // Obstructions of 20° and 40° and a deep overhang in every sector of a south window reduce its heating
    // gains by more than the whole.
    const TSchaduwHoeken belemmering = {20.0, 40.0, 40.0, 20.0};
    // Without a sum above 1 the lower limit of 0 would not come into play, and the result below
    // would prove little.
    ASSERT_GT(
        SumOfReductions(GetReductieBelemmeringVerw, GetReductieOverstekVerw, belemmering, kNul, kZuid, 90.0),
        1.0);
    EXPECT_EQ(CalcSchaduwfactorVerw(1, belemmering, kNul, kZuid, 90.0), 0.0);

    const TSchaduwHoeken jaar = {50.0, 50.0, 50.0, 50.0};
    ASSERT_GT(SumOfReductions(GetReductieBelemmeringJaar, GetReductieOverstekJaar, jaar, kNul, kZuid, 90.0),
              1.0);
    EXPECT_EQ(CalcSchaduwfactorJaar(1, jaar, kNul, kZuid, 90.0), 0.0);
}

TEST(ShadingFactors, TakeTheFixedAnglesOfType10)
{
    const TSchaduwHoeken b = {5.0, 30.0, 50.0, 80.0};
    const TSchaduwHoeken o = {10.0, 20.0, 45.0, 90.0};
    const TSchaduwHoeken twintig = {20.0, 20.0, 20.0, 20.0};
    const TSchaduwHoeken negentig = {90.0, 90.0, 90.0, 90.0};
    for (int orientatie = 1; orientatie <= 9; ++orientatie)
        for (double helling : {0.0, 30.0, 90.0}) {
            // Type 1 takes the angles as passed and so serves as the reference. Both sides then
            // add the same reductions, which is why the comparison can be exact.
            EXPECT_EQ(CalcSchaduwfactorVerw(10, b, o, orientatie, helling),
                      CalcSchaduwfactorVerw(1, twintig, twintig, orientatie, helling));
            EXPECT_EQ(GetSchaduwfactorVerw(10, b, o, orientatie, helling),
                      CalcSchaduwfactorVerw(1, twintig, twintig, orientatie, helling));
            // in the cooling season without the overhangs
            EXPECT_EQ(CalcSchaduwfactorKoel(10, b, o, orientatie, helling),
                      CalcSchaduwfactorKoel(1, twintig, negentig, orientatie, helling));
            // At 90° the cooling overhang table is in its sixth class and adds 0, so only the
            // obstructions of 20° remain.
            EXPECT_EQ(GetSchaduwfactorKoel(10, b, o, orientatie, helling),
                      CalcSchaduwfactorKoel(1, twintig, negentig, orientatie, helling));
            // the year factor keeps the entered angles
            EXPECT_EQ(CalcSchaduwfactorJaar(10, b, o, orientatie, helling),
                      CalcSchaduwfactorJaar(1, b, o, orientatie, helling));
        }
}

TEST(ShadingFactors, OfType0CountNothingForTheYearAndForGetKoel)
{
    // These obstructions and the deep overhang do reduce the cooling factor, as the sum below
    // confirms, so its 1.0 comes from the rule for type 0. That rule sits in Get and not in Calc:
    // the two cannot replace each other for this type.
    const TSchaduwHoeken b = {30.0, 30.0, 30.0, 30.0};
    EXPECT_EQ(CalcSchaduwfactorJaar(0, b, kNul, kZuid, 90.0), 1.0);
    EXPECT_EQ(GetSchaduwfactorKoel(0, b, kNul, kZuid, 90.0), 1.0);
    // CalcSchaduwfactorKoel and the heating factor have no such rule.
    const double koel =
        SumOfReductions(GetReductieBelemmeringKoel, GetReductieOverstekKoel, b, kNul, kZuid, 90.0);
    ASSERT_GT(koel, 0.0);
    EXPECT_NEAR(CalcSchaduwfactorKoel(0, b, kNul, kZuid, 90.0), 1.0 - koel, 1e-12);
    EXPECT_LT(GetSchaduwfactorVerw(0, b, kNul, kZuid, 90.0), 1.0);
}

TEST(ShadingFactors, ReadEachAngleAtItsOwnPosition)
{
    // A west window obstructed on its left, towards the south, loses heating gains; obstructed as much on
    // its right, towards the north, it loses nothing more than without the obstruction.
    constexpr int kWest = 4;
    const TSchaduwHoeken geen = {90.0, 90.0, 90.0, 90.0};
    // Left is position 1 and right is position 4, so a factor that read the angles in reverse
    // order would swap the two results and fail.
    const TSchaduwHoeken links = {60.0, 0.0, 0.0, 0.0};
    const TSchaduwHoeken rechts = {0.0, 0.0, 0.0, 60.0};
    EXPECT_LT(CalcSchaduwfactorVerw(1, links, geen, kWest, 90.0),
              CalcSchaduwfactorVerw(1, rechts, geen, kWest, 90.0));
    EXPECT_EQ(CalcSchaduwfactorVerw(1, rechts, geen, kWest, 90.0),
              CalcSchaduwfactorVerw(1, kNul, geen, kWest, 90.0));

    // Every position reads its own angle in every season.
    const TSchaduwHoeken b = {5.0, 30.0, 50.0, 80.0};
    const TSchaduwHoeken o = {10.0, 20.0, 45.0, 90.0};
    for (int orientatie = 1; orientatie <= 9; ++orientatie) {
        // The expected value spells out the rule of the factors: 1 minus the eight reductions, but
        // not below 0.
        EXPECT_NEAR(CalcSchaduwfactorVerw(1, b, o, orientatie, 30.0),
                    std::max(0.0, 1.0 - SumOfReductions(GetReductieBelemmeringVerw, GetReductieOverstekVerw,
                                                        b, o, orientatie, 30.0)),
                    1e-12);
        EXPECT_NEAR(CalcSchaduwfactorKoel(1, b, o, orientatie, 90.0),
                    std::max(0.0, 1.0 - SumOfReductions(GetReductieBelemmeringKoel, GetReductieOverstekKoel,
                                                        b, o, orientatie, 90.0)),
                    1e-12);
        EXPECT_NEAR(CalcSchaduwfactorJaar(1, b, o, orientatie, 90.0),
                    std::max(0.0, 1.0 - SumOfReductions(GetReductieBelemmeringJaar, GetReductieOverstekJaar,
                                                        b, o, orientatie, 90.0)),
                    1e-12);
    }
}

} // namespace
