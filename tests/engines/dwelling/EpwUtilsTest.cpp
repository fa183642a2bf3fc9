// The numeric routines and climate tables of the dwelling calculation.
#include "engines/dwelling/EpwUtils.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

// The name serves as the test's name too, so it must be unique and hold only letters, digits and
// underscores. Wrapping the call in a function without arguments lets routines with different
// parameters share one table.
struct RoutineCase {
    const char *name;
    std::function<double()> routine;
    double expected; // worked out by hand from the tables and rules
};

// GoogleTest finds this by its argument's type; without it a failure would print the struct's raw
// bytes.
void PrintTo(const RoutineCase &c, std::ostream *os)
{
    *os << c.name;
}

// The cases form a parameterised suite, so each runs and is reported as a test of its own; a
// failed expectation in one does not keep the others from running.
class EpwRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(EpwRoutine, GivesTheFigureWorkedOutByHand)
{
    const RoutineCase &c = GetParam();
    EXPECT_NEAR(c.routine(), c.expected, 1e-12);
}

// An infinite input has no member of the series to land on, and the case below expects 0 for it.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Tilts interpolate between table columns up to 100°; at 101° both routines give 0, though
// Instraling keeps its value for the horizontal code 1. VoorkeursreeksAf goes down the series and
// VoorkeursreeksOp up, so 0.63 gives 0.60 and 0.65. RondAfOp005 rounds down but forgives a
// shortfall of 0.00005, and RondAfOp001 rounds up but forgives an excess of 0.00009. Macht gives 0
// for 0 to the power 0, where std::pow gives 1. Interpoleer runs on outside its bounds, 10 + 10 ×
// 3 = 40, and returns the first value when the bounds are equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwRoutine,
    ::testing::Values(
        // 517 + (505 - 517) × 30 / 45
        RoutineCase{"InstralingJulyZ30", [] { return Instraling(7, 2, 30); }, 509.0},
        RoutineCase{"InstralingJanuaryN95", [] { return Instraling(1, 6, 95); },
                    31.0 + (14.0 - 31.0) * 5.0 / 90.0},
        RoutineCase{"InstralingTilt101", [] { return Instraling(6, 3, 101); }, 0.0},
        RoutineCase{"InstralingHorizontalAtAnyTilt", [] { return Instraling(6, 1, 101); }, 571.0},
        RoutineCase{"InstralingFacingDown", [] { return Instraling(6, 10, 30); }, 116.0},
        RoutineCase{"InstralingUnknownCode", [] { return Instraling(6, 11, 30); }, 0.0},
        // O uses the row of W
        RoutineCase{"OrientatiefactorO90", [] { return Orientatiefactor(8, 90); }, 0.53},
        RoutineCase{"OrientatiefactorZ0", [] { return Orientatiefactor(2, 0); }, 0.76},
        // 0.78 + (0.61 - 0.78) × 15 / 45
        RoutineCase{"OrientatiefactorZ60", [] { return Orientatiefactor(2, 60); },
                    0.78 + (0.61 - 0.78) / 3.0},
        // NO 100°: 0.28 + (0 - 0.28) × 10 / 90
        RoutineCase{"OrientatiefactorNO100", [] { return Orientatiefactor(7, 100); }, 0.28 - 0.28 / 9.0},
        RoutineCase{"OrientatiefactorHorizontal", [] { return Orientatiefactor(1, 70); }, 0.76},
        RoutineCase{"OrientatiefactorTilt101", [] { return Orientatiefactor(3, 101); }, 0.0},
        RoutineCase{"OrientatiefactorUnknownCode", [] { return Orientatiefactor(0, 45); }, 0.0},
        RoutineCase{"VoorkeursreeksAf063", [] { return VoorkeursreeksAf(0.63); }, 0.60},
        RoutineCase{"VoorkeursreeksOp063", [] { return VoorkeursreeksOp(0.63); }, 0.65},
        RoutineCase{"VoorkeursreeksAf047", [] { return VoorkeursreeksAf(0.47); }, 0.44},
        RoutineCase{"VoorkeursreeksOp047", [] { return VoorkeursreeksOp(0.47); }, 0.48},
        RoutineCase{"VoorkeursreeksAf97", [] { return VoorkeursreeksAf(9.7); }, 10.0},
        RoutineCase{"VoorkeursreeksOp97", [] { return VoorkeursreeksOp(9.7); }, 10.0},
        RoutineCase{"VoorkeursreeksAf996", [] { return VoorkeursreeksAf(99.6); }, 100.0},
        RoutineCase{"VoorkeursreeksOp996", [] { return VoorkeursreeksOp(99.6); }, 100.0},
        RoutineCase{"VoorkeursreeksAf105", [] { return VoorkeursreeksAf(1.05); }, 1.0},
        RoutineCase{"VoorkeursreeksOp250", [] { return VoorkeursreeksOp(250); }, 260.0},
        RoutineCase{"VoorkeursreeksAf250", [] { return VoorkeursreeksAf(250); }, 240.0},
        // the fans' summed power in W, and a collector efficiency
        RoutineCase{"VoorkeursreeksOp21", [] { return VoorkeursreeksOp(21); }, 22.0},
        RoutineCase{"VoorkeursreeksOp101", [] { return VoorkeursreeksOp(101); }, 110.0},
        RoutineCase{"VoorkeursreeksAf043", [] { return VoorkeursreeksAf(0.43); }, 0.40},
        RoutineCase{"VoorkeursreeksAf19", [] { return VoorkeursreeksAf(19.9); }, 19.0},
        RoutineCase{"VoorkeursreeksAf43", [] { return VoorkeursreeksAf(43); }, 40.0},
        RoutineCase{"VoorkeursreeksAf99", [] { return VoorkeursreeksAf(99); }, 95.0},
        // a hair below a member counts as the member
        RoutineCase{"VoorkeursreeksAfJustBelow", [] { return VoorkeursreeksAf(64.99995); }, 65.0},
        RoutineCase{"VoorkeursreeksAfZero", [] { return VoorkeursreeksAf(0); }, 0.0},
        RoutineCase{"VoorkeursreeksAfNegative", [] { return VoorkeursreeksAf(-1); }, 0.0},
        RoutineCase{"VoorkeursreeksOpNegative", [] { return VoorkeursreeksOp(-1); }, 0.0},
        RoutineCase{"VoorkeursreeksAfInfinite", [] { return VoorkeursreeksAf(kInf); }, 0.0},
        RoutineCase{"RondAfOp005Of072", [] { return RondAfOp005(0.72); }, 0.70},
        RoutineCase{"RondAfOp005Of07498", [] { return RondAfOp005(0.7498); }, 0.70},
        RoutineCase{"RondAfOp005WithinTolerance", [] { return RondAfOp005(0.74995); }, 0.75},
        RoutineCase{"RondAfOp001Of075", [] { return RondAfOp001(0.75); }, 0.75},
        RoutineCase{"RondAfOp001SmallExcess", [] { return RondAfOp001(0.75009); }, 0.75},
        RoutineCase{"RondAfOp001RoundsUp", [] { return RondAfOp001(0.7502); }, 0.76},
        RoutineCase{"MachtOfZeroSquared", [] { return Macht(0, 2); }, 0.0},
        RoutineCase{"MachtOfNegativeBase", [] { return Macht(-1, 3); }, 0.0},
        RoutineCase{"MachtOfNegativeBaseSquared", [] { return Macht(-3, 2); }, 9.0},
        RoutineCase{"MachtOfZeroToZero", [] { return Macht(0, 0); }, 0.0},
        RoutineCase{"MachtSquareRoot", [] { return Macht(4, 0.5); }, 2.0},
        RoutineCase{"InterpoleerExtrapolates", [] { return Interpoleer(3, 0, 1, 10, 20); }, 40.0},
        RoutineCase{"InterpoleerEqualBounds", [] { return Interpoleer(3, 1, 1, 10, 20); }, 10.0},
        RoutineCase{"RondAfHalfAwayFromZero", [] { return RondAf(-2.25, 1); }, -2.3},
        RoutineCase{"RondAfWholeMJ", [] { return RondAf(1234.5, 0); }, 1235.0},
        RoutineCase{"ThetaEJuly", [] { return GetThetaE(7); }, 17.0},
        RoutineCase{"MaandLengteFebruary", [] { return MaandLengte(2); }, 2.419}),
    [](const ::testing::TestParamInfo<RoutineCase> &info) { return std::string(info.param.name); });

TEST(EpwClimate, AYearHasTheMonthsOfTheTables)
{
    double seconds = 0.0; // Ms
    double temperature = 0.0;
    // The seconds come to 31.533 Ms, the figure the year's internal gains are multiplied by, so a
    // changed month length moves those gains too.
    for (int maand = 1; maand <= 12; ++maand) {
        seconds += MaandLengte(maand);
        temperature += GetThetaE(maand);
    }
    // Seven months of 31 days (2.678 Ms), four of 30 (2.592) and February (2.419).
    EXPECT_NEAR(seconds, 7 * 2.678 + 4 * 2.592 + 2.419, 1e-9);
    // The months count equally in this sum, whatever their length.
    EXPECT_NEAR(temperature, 114.0, 1e-9); // the year's mean of 9.5 °C
}

TEST(EpwClimate, AMonthOutsideTheYearRaisesTheRangeError)
{
    // 0 and 13 lie just outside on either side. Results elsewhere use index 0 for the year, but
    // these tables have no such entry, so a loop over 0 to 12 must not call them.
    for (const int maand : {0, 13}) {
        EXPECT_THROW(MaandLengte(maand), ERangeError) << maand;
        EXPECT_THROW(GetThetaE(maand), ERangeError) << maand;
        // Orientation 2 and tilt 90 are in range, so the month alone raises the error.
        EXPECT_THROW(Instraling(maand, 2, 90), ERangeError) << maand;
    }
}

} // namespace
