/*
 * Checks the Dutch text forms of amounts and numbers, the removal of dash decimals, and the
 * rounding of percentages. Tables of case structs pass through value-parameterised fixtures, each
 * case becoming its own test that compares the whole result. Expected texts are UTF-8 literals
 * decoded with fromUtf8, because the euro sign lies outside ASCII. Most cases rely on comma
 * decimals and dot grouping; one test swaps the separators through a scoped object.
 */
#include "controls/BaseForm.h"

#include "core/VdNumbers.h"
#include "support/UserSeparators.h"

#include <gtest/gtest.h>

namespace {

struct MoneyCase {
    double Value;
    int Precision;
    int Digits;
    const char *Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoneyCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const MoneyCase &c, std::ostream *os)
{
    *os << c.Value << ", " << c.Precision << ", " << c.Digits;
}

class EuroText : public ::testing::TestWithParam<MoneyCase> {};
class NumberText : public ::testing::TestWithParam<MoneyCase> {};

} // namespace

TEST_P(EuroText, FormatsDutchAmounts)
{
    const MoneyCase &c = GetParam();
    EXPECT_EQ(FloatToEuroText(c.Value, c.Precision, c.Digits), QString::fromUtf8(c.Expected));
}

// Rounding comes before the choice of dashes: 0.004 at two digits becomes zero and so reads
// "0,--". A whole amount gets one dash per digit, with at least one, so 0 digits gives "-" and 3
// gives "---". The half in 1234.5 goes up to 1.235, where rounding to even would give 1.234.
INSTANTIATE_TEST_SUITE_P(
    Cases, EuroText,
    ::testing::Values(MoneyCase{1234.5, 7, 0, "€ 1.235,-"}, MoneyCase{12.0, 7, 2, "€ 12,--"},
                      MoneyCase{12.5, 7, 2, "€ 12,50"}, MoneyCase{0.0, 7, 2, "€ 0,--"},
                      MoneyCase{0.0, 7, 0, "€ 0,-"}, MoneyCase{12.1, 7, 2, "€ 12,10"},
                      MoneyCase{0.004, 7, 2, "€ 0,--"}, MoneyCase{-12.0, 7, 2, "€ -12,--"},
                      MoneyCase{1234567.891, 15, 2, "€ 1.234.567,89"}, MoneyCase{1234.0, 7, 3, "€ 1.234,---"},
                      // too large for the number form: a lower-case exponent, no dashes
                      MoneyCase{1.5e12, 7, 2, "€ 1,5e12"}, MoneyCase{1.5e12, 7, 0, "€ 1,5e12"}));

TEST_P(NumberText, ShowsZeroAsABareZero)
{
    const MoneyCase &c = GetParam();
    EXPECT_EQ(FloatToNumberText(c.Value, c.Precision, c.Digits), QString::fromUtf8(c.Expected));
}

// Only an exact zero, negative zero included, becomes the bare "0"; 0.001 merely rounds to zero
// and keeps its decimals as "0,00".
INSTANTIATE_TEST_SUITE_P(Cases, NumberText,
                         ::testing::Values(MoneyCase{0.0, 7, 2, "0"}, MoneyCase{-0.0, 7, 2, "0"},
                                           MoneyCase{1234.5, 7, 2, "1.234,50"},
                                           MoneyCase{1234.5, 7, 0, "1.235"}, MoneyCase{0.001, 7, 2, "0,00"},
                                           MoneyCase{1.5e12, 7, 0, "1,5e12"}));

TEST(NumberText, TextOrZero)
{
    EXPECT_EQ(FloatToTextOrZero(0.0), QStringLiteral("0"));
    EXPECT_EQ(FloatToTextOrZero(12.5), QStringLiteral("12,5"));
    // The sum is 0.30000000000000004 as a double, so the text has to be limited to fewer
    // significant digits to read 0,3.
    EXPECT_EQ(FloatToTextOrZero(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(FloatToTextOrZero(-1234.25), QStringLiteral("-1234,25"));
}

TEST(NumberText, TheDashTailKeepsItsCommaWithOtherSeparators)
{
    // Decimal sign first, then the grouping sign. It needs a name: a temporary would be gone
    // before the checks below run.
    const TUserSeparators english(TNumberFormat{QLatin1Char('.'), QLatin1Char(',')});
    // With 0 digits the comma before the dash is fixed, even where the comma also groups; with 2
    // digits the tail follows the decimal sign, as in "12.--".
    EXPECT_EQ(FloatToEuroText(1234.0, 7, 0), QStringLiteral("€ 1,234,-"));
    EXPECT_EQ(FloatToEuroText(12.0, 7, 2), QStringLiteral("€ 12.--"));
    EXPECT_EQ(FloatToEuroText(12.5, 7, 2), QStringLiteral("€ 12.50"));
    EXPECT_EQ(FloatToTextOrZero(12.5), QStringLiteral("12.5"));
}

TEST(NumberText, StripDashDecimals)
{
    // A tail is a digit, a comma or dot, then dashes, and the en dash counts too. It may occur
    // more than once in a text. In "12,5-" the dash follows a digit instead of the separator, so
    // nothing is removed.
    const std::vector<std::pair<const char *, const char *>> cases{
        {"€ 12,--", "€ 12"},
        {"€ 12,50", "€ 12,50"},
        {"€ 1.235,-", "€ 1.235"},
        {"12.–", "12"},
        {"€ 0,-- / € 3,-", "€ 0 / € 3"},
        {"€ -,--", "€ -,--"}, // no digit before the tail
        {"12,5-", "12,5-"},
        {"", ""}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(StripDashDecimals(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

struct PercentCase {
    double Base;
    double Value;
    double Expected;
};

void PrintTo(const PercentCase &c, std::ostream *os)
{
    *os << c.Base << " -> " << c.Value;
}

class Percent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(Percent, RoundsHalvesToEven)
{
    const PercentCase &c = GetParam();
    EXPECT_EQ(PercentOf(c.Base, c.Value), c.Expected);
}

// The result is Value as a percentage of Base, in whole numbers. 1 of 8 is 12.5 and goes to the
// even 12; 27 of 200 is 13.5 and goes to the even 14. A base of 1e-11 is treated as zero and gives
// 0 instead of a huge number.
INSTANTIATE_TEST_SUITE_P(Cases, Percent,
                         ::testing::Values(PercentCase{200, 150, 75}, PercentCase{3, 1, 33},
                                           PercentCase{8, 1, 12}, PercentCase{200, 27, 14},
                                           PercentCase{3, 2, 67}, PercentCase{100, 250, 250},
                                           PercentCase{-200, 150, -75}, PercentCase{8, -1, -12},
                                           PercentCase{0, 5, 0}, PercentCase{5, 0, 0},
                                           PercentCase{5, 1e-11, 0}, PercentCase{1e-11, 5, 0}));
