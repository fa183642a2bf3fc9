/*
 * Checks a set of free numeric functions against figures fixed beforehand: monthly irradiation,
 * rounding to series, decimals and efficiency steps, a comparison with a margin, interpolation,
 * powers and orientation factors. Most tests follow one pattern: a case struct carries the inputs
 * and the expected result, an empty fixture binds it, one TEST_P body makes a single call and the
 * instantiation lists the rows, so another border value only needs another row. Many rows sit on
 * either side of a class limit or use codes out of range. Comparisons are exact where the last bit
 * matters and have a tolerance elsewhere.
 */
#include "engines/utility/EPUutil.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Orientation 1 is horizontal, 2 to 9 are the compass directions and 10 is a plane facing down;
// the tilt is in degrees.
struct InstralingCase {
    int maand;
    int orientatie;
    double helling;
    double expected; // worked out from the irradiation table by hand
};

class MaandInstraling : public ::testing::TestWithParam<InstralingCase> {};

TEST_P(MaandInstraling, InterpolatesInTheTilt)
{
    const auto &c = GetParam();
    EXPECT_NEAR(GetMaandInstraling(c.maand, c.orientatie, c.helling), c.expected, 1e-9);
}

// The table points lie at 0°, 45° and 90° with straight lines between them. Past 90° the line runs
// on to the value of the plane facing down at 180°: month 4, code 2 at 100° gives 310 - 234 × 10 /
// 90 = 284. A compass code still counts at 100° and gives 0 above it, a limit that code 10 does
// not have.
INSTANTIATE_TEST_SUITE_P(Cases, MaandInstraling,
                         ::testing::Values(InstralingCase{6, 2, 30.0, 555.0}, // 571 + (547 - 571) × 30 / 45
                                           InstralingCase{7, 2, 30.0, 509.0}, // 517 + (505 - 517) × 30 / 45
                                           InstralingCase{3, 4, 60.0, 211.0}, // 234 + (165 - 234) × 15 / 45
                                           InstralingCase{1, 6, 95.0, 31.0 + (14.0 - 31.0) * 5.0 / 90.0},
                                           InstralingCase{8, 9, 90.0, 371.0}, // ZO is ZW
                                           InstralingCase{12, 7, 45.0, 33.0}, // NO is NW
                                           InstralingCase{5, 8, 0.0, 515.0}, // at 0° every code is horizontal
                                           InstralingCase{4, 2, 100.0, 310.0 + (76.0 - 310.0) * 10.0 / 90.0},
                                           InstralingCase{6, 2, 120.0, 0.0}, // above 100° nothing
                                           InstralingCase{6, 5, 100.5, 0.0},
                                           InstralingCase{1, 1, 75.0, 65.0}, // horizontal at any tilt
                                           InstralingCase{2, 10, 0.0, 23.0}, // the plane facing down
                                           InstralingCase{9, 10, 120.0, 60.0},
                                           InstralingCase{6, 0, 30.0, 0.0}, // other codes nothing
                                           InstralingCase{6, 11, 30.0, 0.0}));

TEST(MaandInstralingTable, MirroredOrientationsShareTheirValuesEveryMonth)
{
    // Mirrored codes add up to 12, as 3 and 9 do. The comparison is exact, so both must use the
    // same table values and the same arithmetic.
    for (int maand = 1; maand <= 12; ++maand)
        for (double helling : {0.0, 20.0, 45.0, 70.0, 90.0, 95.0}) {
            EXPECT_EQ(GetMaandInstraling(maand, 3, helling), GetMaandInstraling(maand, 9, helling));
            EXPECT_EQ(GetMaandInstraling(maand, 4, helling), GetMaandInstraling(maand, 8, helling));
            EXPECT_EQ(GetMaandInstraling(maand, 5, helling), GetMaandInstraling(maand, 7, helling));
        }
    // A plane at 0° has no direction, so each compass code must land exactly on the horizontal
    // value.
    for (int maand = 1; maand <= 12; ++maand)
        for (int o = 2; o <= 9; ++o)
            EXPECT_EQ(GetMaandInstraling(maand, o, 0.0), GetMaandInstraling(maand, 1, 0.0));
}

TEST(MaandInstralingTable, AMonthOutsideTheYearRaisesARangeError)
{
    // Code 11 gives 0 in a valid month, yet it must raise here too: a wrong month is an error even
    // when the orientation would lead to no table value.
    for (int maand : {0, 13, -1})
        for (int orientatie : {1, 2, 10, 11})
            EXPECT_THROW(GetMaandInstraling(maand, orientatie, 45.0), ERangeError)
                << maand << " " << orientatie;
}

struct SeriesCase {
    double x;
    double expected;
};

class SeriesRounding : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesRounding, RoundsUpToThePreferredSeries)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(RoundUpToSeries(c.x), c.expected) << c.x;
}

// All decades share the same steps: 0.123 behaves as 12.3, and 12.3 + 0.49 = 12.79 rounds to 13,
// which gives 0.13. A whole number that is no step moves on to the next one, as 41 does to 44.
// Because of the 0.49 a number just above a step drops back to it, so 12.01 comes out as 12.
INSTANTIATE_TEST_SUITE_P(Cases, SeriesRounding,
                         ::testing::Values(SeriesCase{0.123, 0.13}, SeriesCase{9.6, 10.0},
                                           SeriesCase{99.6, 100.0}, SeriesCase{41.0, 44.0},
                                           SeriesCase{0.0, 0.0}, SeriesCase{250.0, 260.0},
                                           SeriesCase{0.63, 0.65}, SeriesCase{0.47, 0.48},
                                           SeriesCase{20.0, 20.0}, SeriesCase{21.0, 22.0},
                                           SeriesCase{57.0, 60.0}, SeriesCase{61.0, 65.0},
                                           SeriesCase{1234.0, 1300.0}, SeriesCase{5.0, 5.2},
                                           // N = x + 0.49 rounded half to even: 12.5 to 12, 13.5 to 14
                                           SeriesCase{12.01, 12.0}, SeriesCase{13.01, 14.0},
                                           // nothing that a decade can hold gives 0 instead of looping
                                           SeriesCase{-1.0, 0.0}, SeriesCase{-250.0, 0.0},
                                           SeriesCase{kInf, 0.0}, SeriesCase{-kInf, 0.0}));

TEST(SeriesRoundingOfNaN, GivesZero)
{
    // NaN compares false with every number, so a range check or loop condition that stops infinity
    // can still let it through.
    EXPECT_EQ(RoundUpToSeries(kNaN), 0.0);
}

struct RoundCase {
    int decimals;
    double x;
    double expected;
};

class DecimalRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounding, RoundsHalvesAwayFromZero)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(RoundDecimals(c.decimals, c.x), c.expected);
}

// 2.25 and 2.5 are exact in binary and so real halves: 22.5 must go to 23, where rounding half to
// even would give 22. A negative count rounds left of the point, -2 to hundreds. At -10 the number
// is left alone: 5.0 stays 5.0, though rounding at that place would make it 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalRounding,
    ::testing::Values(RoundCase{1, -2.25, -2.3}, RoundCase{1, 2.25, 2.3}, RoundCase{0, 2.5, 3.0},
                      RoundCase{0, -2.5, -3.0}, RoundCase{0, 2.4999, 2.0}, RoundCase{-1, 15.0, 20.0},
                      RoundCase{-2, 1249.0, 1200.0}, RoundCase{9, 1.23456789012, 1.234567890},
                      RoundCase{12, 1.23456, 1.23456}, RoundCase{-10, 5.0, 5.0}, RoundCase{10, 1.26, 1.26}));

// EXPECT_EQ is needed here, because EXPECT_DOUBLE_EQ accepts a difference of four units in the
// last place and would take 0.8000000000000002 for 0.8.
TEST(DecimalRoundingBack, ReturnsTheNearestDoubleOfTheRoundedDecimal)
{
    // A requirement compared with a rounded figure must meet it exactly: 0.8, not 0.8000000000000002.
    EXPECT_EQ(RoundDecimals(2, 0.79999), 0.8);
    EXPECT_EQ(RoundDecimals(2, 0.987599), 0.99);
}

// The question is whether b exceeds a, not the other way round: 0.0 with -1.0 gives false.
struct GreaterCase {
    double a;
    double b;
    bool expected;
};

class PositiveTest : public ::testing::TestWithParam<GreaterCase> {};

TEST_P(PositiveTest, NeedsMoreThanFourBillionths)
{
    const auto &c = GetParam();
    EXPECT_EQ(IsGreater(c.a, c.b), c.expected) << c.a << " " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Cases, PositiveTest,
                         ::testing::Values(GreaterCase{0.0, 4e-9, false}, GreaterCase{0.0, 5e-9, true},
                                           GreaterCase{1.0, 1.0, false}, GreaterCase{0.0, -1.0, false},
                                           GreaterCase{1.0, 1.00000001, true}));

TEST(Interpolation, IsLinearAndGivesY1ForOnePoint)
{
    // The arguments run y2, y1, x2, x1, x: 571 + (547 - 571) × 30 / 45 = 555. In the last call x1
    // equals x2, where the slope would divide by zero, and y1, the second argument, comes back.
    EXPECT_DOUBLE_EQ(Interpolate(547.0, 571.0, 45.0, 0.0, 30.0), 555.0);
    EXPECT_DOUBLE_EQ(Interpolate(547.0, 571.0, 45.0, 0.0, 90.0), 523.0); // extrapolates
    EXPECT_DOUBLE_EQ(Interpolate(2.0, 1.0, 5.0, 5.0, 7.0), 1.0);
}

struct NelmCase {
    double vermogen;
    double expected;
};

class DefaultMotorEfficiency : public ::testing::TestWithParam<NelmCase> {};

TEST_P(DefaultMotorEfficiency, FollowsThePowerClasses)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(GetNelmForfaitair(c.vermogen), c.expected) << c.vermogen;
}

// Each class includes its lower bound, so 3.99 is still in the class from 2 and 4.0 opens the
// next. Zero and negative power give 0, but 0.001 already gets 0.65.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultMotorEfficiency,
                         ::testing::Values(NelmCase{-1.0, 0.0}, NelmCase{0.0, 0.0}, NelmCase{0.001, 0.65},
                                           NelmCase{0.999, 0.65}, NelmCase{1.0, 0.7}, NelmCase{2.0, 0.75},
                                           NelmCase{3.99, 0.75}, NelmCase{4.0, 0.8}, NelmCase{10.0, 0.85},
                                           NelmCase{30.0, 0.87}, NelmCase{60.0, 0.89}, NelmCase{119.9, 0.89},
                                           NelmCase{120.0, 0.9}, NelmCase{1000.0, 0.9}));

struct RendementCase {
    double x;
    double expected;
};

class EfficiencyClasses : public ::testing::TestWithParam<RendementCase> {};

TEST_P(EfficiencyClasses, RoundDownToTheirSteps)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(RoundDownRendement(c.x), c.expected) << c.x;
}

// There is no step between 0.8 and 0.85, as 0.849 shows, but 0.85 is followed by 0.875. A value
// 0.000004 short of a step counts as having reached it, one 0.001 short does not. Input outside 0
// to 1 is brought to the nearer end.
INSTANTIATE_TEST_SUITE_P(
    Cases, EfficiencyClasses,
    ::testing::Values(RendementCase{3000.0 / 3450.0, 0.85}, // a 3 kW fan on 230 V and 15 A
                      RendementCase{1.2, 1.0}, RendementCase{-0.1, 0.0}, RendementCase{0.84, 0.8},
                      RendementCase{0.849, 0.8},
                      RendementCase{0.799996, 0.8}, // within the tolerance of a step
                      RendementCase{0.85, 0.85}, RendementCase{0.874, 0.85}, RendementCase{0.875, 0.875},
                      RendementCase{0.999, 0.975}, RendementCase{1.0, 1.0}, RendementCase{0.0, 0.0}));

TEST(EnginePower, IsThePowerFunction)
{
    EXPECT_DOUBLE_EQ(EpuPower(4.0, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(EpuPower(2.0, 10.0), 1024.0);
    // A negative base with a whole exponent keeps its sign, which a calculation through the
    // logarithm of the base could not give.
    EXPECT_DOUBLE_EQ(EpuPower(-2.0, 3.0), -8.0);
    EXPECT_DOUBLE_EQ(EpuPower(0.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(EpuPower(0.3, 0.0), 1.0);
}

struct FactorCase {
    int orientatie;
    double helling;
    double expected;
};

class PvFactor : public ::testing::TestWithParam<FactorCase> {};

// Codes 3 and 9, 4 and 8, and 5 and 7 share their values. Code 1 gets 1.0 at 90°, as code 2 does,
// so it is not treated as flat here. Codes outside 1 to 9 give 0 and no error.
TEST_P(PvFactor, TakesItsOrientationGroupAndTiltClass)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(GetOrientatieFactorPv(c.orientatie, c.helling), c.expected)
        << c.orientatie << " " << c.helling;
}

// Each tilt class includes its lower bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, PvFactor,
    ::testing::Values(FactorCase{2, 90.0, 1.0}, FactorCase{2, 83.0, 1.0}, FactorCase{2, 82.9, 1.19},
                      FactorCase{2, 68.0, 1.19}, FactorCase{2, 67.99, 1.33}, FactorCase{2, 53.0, 1.33},
                      FactorCase{2, 52.9, 1.41}, FactorCase{2, 38.0, 1.41}, FactorCase{2, 37.9, 1.42},
                      FactorCase{2, 23.0, 1.42}, FactorCase{2, 22.9, 1.36}, FactorCase{2, 8.0, 1.36},
                      FactorCase{2, 7.99, 1.24}, FactorCase{2, -5.0, 1.24}, FactorCase{1, 90.0, 1.0},
                      FactorCase{3, 45.0, 1.32}, FactorCase{9, 45.0, 1.32}, FactorCase{4, 90.0, 0.77},
                      FactorCase{8, 90.0, 0.77}, FactorCase{5, 30.0, 0.98}, FactorCase{7, 30.0, 0.98},
                      FactorCase{6, 60.0, 0.58}, FactorCase{6, 0.0, 1.24}, FactorCase{0, 30.0, 0.0},
                      FactorCase{10, 30.0, 0.0}, FactorCase{-1, 30.0, 0.0}));

// These codes lie one below those of the PV factor: 1 here has the values of 2 there, and 2 and 8
// those of 3 and 9. Code 0 is therefore valid and 9 gives 0.
class CollectorFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(CollectorFactor, TakesItsOrientationGroupAndTiltClass)
{
    const auto &c = GetParam();
    // The function takes whole degrees, so an upper limit of 7 is the same border as a lower limit
    // of 8. The rows hold whole numbers, and the cast drops nothing.
    EXPECT_DOUBLE_EQ(GetOrientatieFactorCollector(c.orientatie, static_cast<int>(c.helling)), c.expected)
        << c.orientatie << " " << c.helling;
}

// Classes up to 7, 22, 37, 52, 67, 82 and above; a horizontal collector (0) lies flat at any tilt.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectorFactor,
    ::testing::Values(FactorCase{0, 0.0, 1.24}, FactorCase{0, 45.0, 1.24}, FactorCase{0, 90.0, 1.24},
                      FactorCase{1, 7.0, 1.24}, FactorCase{1, 8.0, 1.36}, FactorCase{1, 22.0, 1.36},
                      FactorCase{1, 23.0, 1.42}, FactorCase{1, 37.0, 1.42}, FactorCase{1, 38.0, 1.41},
                      FactorCase{1, 52.0, 1.41}, FactorCase{1, 53.0, 1.33}, FactorCase{1, 67.0, 1.33},
                      FactorCase{1, 68.0, 1.19}, FactorCase{1, 82.0, 1.19}, FactorCase{1, 83.0, 1.0},
                      FactorCase{2, 45.0, 1.32}, FactorCase{8, 45.0, 1.32}, FactorCase{3, 90.0, 0.77},
                      FactorCase{7, 90.0, 0.77}, FactorCase{4, 67.0, 0.74}, FactorCase{6, 68.0, 0.64},
                      FactorCase{5, 90.0, 0.45}, FactorCase{9, 45.0, 0.0}, FactorCase{-1, 45.0, 0.0}));

} // namespace
