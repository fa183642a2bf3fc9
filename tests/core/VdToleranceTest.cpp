/*
 * Checks the tolerance comparisons, the cosine of an angle given in degrees, and the rounding of
 * halves to the even neighbour. The comparison and rounding suites are driven by tables: a row
 * holds the inputs with the expected results, and one parameterised body runs for each row. Both
 * names of each comparison get the same row, so the two spellings have to keep giving the same
 * answer.
 */
#include "core/VdTolerance.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

struct ToleranceCase {
    double a;
    double b;
    double eps;
    bool same;
    bool greater;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay where
// ToleranceCase is. A failing row then shows its inputs instead of raw bytes.
void PrintTo(const ToleranceCase &c, std::ostream *os)
{
    *os << "(" << c.a << ", " << c.b << ", " << c.eps << ")";
}

class Tolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(Tolerance, ComparesWithinTheAbsoluteTolerance)
{
    const auto &c = GetParam();
    EXPECT_EQ(SameWithin(c.a, c.b, c.eps), c.same);
    EXPECT_EQ(EqualWithin(c.a, c.b, c.eps), c.same);
    EXPECT_EQ(GreaterWithin(c.a, c.b, c.eps), c.greater);
    EXPECT_EQ(GreaterThanWithin(c.a, c.b, c.eps), c.greater);
}

// For -3 and -3.5 the difference is 0.5: within a tolerance of 1 they are the same, with 0.1 the
// first is greater. Two infinities need care, because their difference is NaN and a test on the
// difference alone would not find them equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tolerance,
    ::testing::Values(
        ToleranceCase{0, 1e-11, 1e-10, true, false}, ToleranceCase{0, 1e-9, 1e-10, false, false},
        ToleranceCase{1e-9, 0, 1e-10, false, true}, ToleranceCase{1 + 1e-11, 1, 1e-10, true, false},
        ToleranceCase{2, 1, 1e-10, false, true}, ToleranceCase{1, 2, 1e-10, false, false},
        // A negative tolerance works like its positive counterpart.
        ToleranceCase{0, 1e-11, -1e-10, true, false}, ToleranceCase{2, 1, -1e-10, false, true},
        ToleranceCase{5, 5, 0, true, false}, ToleranceCase{-3, -3.5, 1, true, false},
        ToleranceCase{-3, -3.5, 0.1, false, true}, ToleranceCase{kInf, kInf, 1e-10, true, false},
        ToleranceCase{kInf, 1e300, 1e-10, false, true},
        // A failed result (NaN) is neither zero, nor equal to anything, nor greater.
        ToleranceCase{kNaN, 0, 1e-10, false, false}, ToleranceCase{0, kNaN, 1e-10, false, false},
        ToleranceCase{kNaN, kNaN, 1e-10, false, false}, ToleranceCase{kNaN, 0, kInf, false, false}));

// A plain TEST can use this suite name beside the fixture, since the parameterised suite is
// registered as Cases/Tolerance.
TEST(Tolerance, CosineOfDegrees)
{
    EXPECT_DOUBLE_EQ(CosDeg(60), 0.5);
    // Half of pi has no exact double, so a cosine taken through radians gives about 6e-17 here.
    // EXPECT_DOUBLE_EQ allows four units in the last place, which is far too narrow around zero.
    EXPECT_NEAR(CosDeg(90), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(CosDeg(0), 1.0);
    EXPECT_DOUBLE_EQ(CosDeg(180), -1.0);
    EXPECT_DOUBLE_EQ(CosDeg(-60), 0.5);
}

struct HalfEvenCase {
    double value;
    double rounded;
};

class HalfEven : public ::testing::TestWithParam<HalfEvenCase> {};

TEST_P(HalfEven, RoundsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().rounded);
}

// Halves are exact in binary, so these are real ties: 12.5 goes down to 12 and 13.5 up to 14,
// while -3.5 goes to -4. The values 2.4999 and 2.5001 lie just beside a tie and take the nearest
// number, even or not.
INSTANTIATE_TEST_SUITE_P(Cases, HalfEven,
                         ::testing::Values(HalfEvenCase{12.5, 12}, HalfEvenCase{13.5, 14},
                                           HalfEvenCase{62.5, 62}, HalfEvenCase{-2.5, -2},
                                           HalfEvenCase{-3.5, -4}, HalfEvenCase{2.4999, 2},
                                           HalfEvenCase{2.5001, 3}, HalfEvenCase{0, 0}));
