/*
 * Checks turning numbers into text and text back into numbers, in Dutch notation and a few others.
 * Two tables of cases drive the formatter and the parser, one row per run, and the plain tests
 * beside them cover separators taken from a locale, the error sentences and whole numbers. Most
 * calls are handed a format such as kDutch, so their results do not hang on the default locale.
 * Parsing comes in three forms that must agree on what is a number: one tells failure by its
 * result, one falls back to a default and one throws.
 */
#include "core/VdNumbers.h"

#include "core/VdException.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

// The decimal separator comes first and the thousand separator second, so 1234567.891 with two
// decimals reads 1.234.567,89.
const TNumberFormat kDutch{QLatin1Char(','), QLatin1Char('.')};

// What digits means depends on the format: the number of decimals for ffFixed and ffNumber, the
// least width of the exponent for ffExponent. The ffGeneral rows pass 0. Precision counts
// significant digits.
struct FloatTextCase {
    double value;
    TFloatFormat format;
    int precision;
    int digits;
    const char *expected;
};

class FloatText : public ::testing::TestWithParam<FloatTextCase> {};

} // namespace

TEST_P(FloatText, FollowsTheDutchFormatRules)
{
    const auto &c = GetParam();
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits, kDutch), QString::fromUtf8(c.expected))
        << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatText,
    ::testing::Values(
        // general: shortest text, exponent beyond the precision or below 1e-5
        FloatTextCase{0.0, ffGeneral, 15, 0, "0"}, FloatTextCase{12.5, ffGeneral, 15, 0, "12,5"},
        FloatTextCase{-0.25, ffGeneral, 15, 0, "-0,25"}, FloatTextCase{100.0, ffGeneral, 15, 0, "100"},
        FloatTextCase{0.1 + 0.2, ffGeneral, 15, 0, "0,3"}, FloatTextCase{1e20, ffGeneral, 15, 0, "1E20"},
        FloatTextCase{1.5e-6, ffGeneral, 15, 0, "1,5E-6"},
        FloatTextCase{0.00001, ffGeneral, 15, 0, "0,00001"},
        FloatTextCase{123456789.0, ffGeneral, 7, 0, "1,234568E8"},
        FloatTextCase{1234567.0, ffGeneral, 7, 0, "1234567"},
        // fixed: decimals padded, halves away from zero on the decimal value people see
        FloatTextCase{12.346, ffFixed, 15, 2, "12,35"}, FloatTextCase{12.345, ffFixed, 15, 2, "12,35"},
        FloatTextCase{2.675, ffFixed, 15, 2, "2,68"}, FloatTextCase{-2.5, ffFixed, 15, 0, "-3"},
        FloatTextCase{0.5, ffFixed, 15, 0, "1"}, FloatTextCase{100.004, ffFixed, 15, 2, "100,00"},
        FloatTextCase{99.999, ffFixed, 15, 2, "100,00"}, FloatTextCase{-0.001, ffFixed, 15, 2, "0,00"},
        FloatTextCase{0.0, ffFixed, 15, 3, "0,000"}, FloatTextCase{3.0, ffFixed, 15, 0, "3"},
        FloatTextCase{0.004, ffFixed, 15, 2, "0,00"}, FloatTextCase{0.005, ffFixed, 15, 2, "0,01"},
        FloatTextCase{1234.5678, ffFixed, 4, 2, "1235,00"}, FloatTextCase{1e20, ffFixed, 15, 2, "1E20"},
        // number: fixed with thousand separators
        FloatTextCase{1234.5, ffNumber, 7, 0, "1.235"},
        FloatTextCase{1234567.891, ffNumber, 15, 2, "1.234.567,89"},
        FloatTextCase{-1234.0, ffNumber, 15, 1, "-1.234,0"}, FloatTextCase{999.0, ffNumber, 15, 0, "999"},
        FloatTextCase{999999.5, ffNumber, 15, 0, "1.000.000"},
        FloatTextCase{1.5e12, ffNumber, 7, 0, "1,5E12"},
        // exponent: all digits, signed exponent with a minimum width
        FloatTextCase{1234.5, ffExponent, 4, 2, "1,235E+03"},
        FloatTextCase{-0.00012, ffExponent, 3, 0, "-1,20E-4"}));

// Plain tests can share the name FloatText with the table above because its rows are registered
// under the prefix Cases/.
TEST(FloatText, UsesTheGivenSeparators)
{
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 2, InvariantNumberFormat()), QStringLiteral("1,234.50"));
    EXPECT_EQ(FloatToStr(0.125, InvariantNumberFormat()), QStringLiteral("0.125"));
    // A null QChar as thousand separator turns grouping off: 1234,50 and not 1.234,50.
    EXPECT_EQ(FormatNumber(1234.5, 2, TNumberFormat{QLatin1Char(','), QChar()}), QStringLiteral("1234,50"));
    EXPECT_EQ(FloatToStrF(std::numeric_limits<double>::quiet_NaN(), ffFixed, 15, 2, kDutch),
              QStringLiteral("NAN"));
}

TEST(FloatText, UserSeparatorsComeFromTheLocale)
{
    const TNumberFormat dutch = NumberFormatOfLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(dutch.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(dutch.ThousandSeparator, QLatin1Char('.'));
    // The test main sets a Dutch default locale before anything reads it.
    EXPECT_EQ(UserNumberFormat().DecimalSeparator, QLatin1Char(','));
    // No format is passed, so the comma has to come from the user's own format.
    EXPECT_EQ(FormatFixed(3.5, 2), QStringLiteral("3,50"));
}

// The value counts only when valid is true; the refused rows carry a plain 0 there.
struct ParseCase {
    const char *text;
    bool valid;
    double value;
};

class FloatParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FloatParse, AcceptsOnlyWholeNumbers)
{
    const auto &c = GetParam();
    // No accepted row gives -999, so finding it again after a refusal proves that the caller's
    // variable was left alone.
    double value = -999.0;
    EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), value, kDutch), c.valid) << c.text;
    if (c.valid)
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    else
        EXPECT_EQ(value, -999.0) << c.text;
}

// A dot is accepted only where it groups: three digits must follow it and one to three must
// precede the first one. So 1.234,5 is 1234.5, while 12.5, 1.23 and 1234.567 are refused. One side
// of the comma may be empty but not both, and 1e999 is refused because it does not fit a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatParse,
    ::testing::Values(ParseCase{"12,5", true, 12.5}, ParseCase{" -3,25 ", true, -3.25},
                      ParseCase{"+7", true, 7.0}, ParseCase{"12,", true, 12.0}, ParseCase{",5", true, 0.5},
                      ParseCase{"1,5e3", true, 1500.0}, ParseCase{"2E-2", true, 0.02},
                      ParseCase{"", false, 0}, ParseCase{"-", false, 0}, ParseCase{",", false, 0},
                      ParseCase{"12.5", false, 0}, ParseCase{"1.234,5", true, 1234.5},
                      ParseCase{"-12.345.678", true, -12345678.0}, ParseCase{"1.2.5", false, 0},
                      ParseCase{"1.23", false, 0}, ParseCase{"1234.567", false, 0}, ParseCase{".5", false, 0},
                      ParseCase{"1.234e3", true, 1234e3}, ParseCase{"1,234.5", false, 0},
                      ParseCase{"1,2,3", false, 0}, ParseCase{"12abc", false, 0}, ParseCase{"1e", false, 0},
                      ParseCase{"1e999", false, 0}, ParseCase{"nan", false, 0}, ParseCase{"inf", false, 0},
                      ParseCase{"1 2", false, 0}));

TEST(FloatParse, RaisesADutchConvertError)
{
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("0.25"), InvariantNumberFormat()), 0.25);
    EXPECT_DOUBLE_EQ(StrToFloatDef(QStringLiteral("x"), 4.0, kDutch), 4.0);
    try {
        // If StrToFloat returns normally, FAIL ends the test here; otherwise the message is
        // checked in the handler.
        StrToFloat(QStringLiteral("x1"), kDutch);
        FAIL() << "no exception";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'x1' is geen geldig getal"));
    }
}

TEST(FloatParse, NoTextIsMetWithASentenceThatNamesIt)
{
    // The spaces around the text are dropped before it is quoted. Text that is empty has nothing
    // to quote and gets a sentence of its own.
    EXPECT_EQ(NotANumberText(QStringLiteral(" 12.5 ")), QStringLiteral("'12.5' is geen geldig getal"));
    EXPECT_EQ(NotAWholeNumberText(QStringLiteral("1,5")),
              QStringLiteral("'1,5' is geen geldig geheel getal"));
    EXPECT_EQ(NotANumberText(QString()), QStringLiteral("Vul een getal in."));
}

TEST(UserLocale, TheBareCLocaleCountsAsDutchAndAnyOtherIsTheUsersOwn)
{
    EXPECT_EQ(LocaleForNumbers(QLocale::c()).language(), QLocale::Dutch);
    EXPECT_EQ(NumberFormatOfLocale(LocaleForNumbers(QLocale::c())).DecimalSeparator, QLatin1Char(','));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(LocaleForNumbers(english), english);
    EXPECT_EQ(NumberFormatOfLocale(english).DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(NumberFormatOfLocale(english).ThousandSeparator, QLatin1Char(','));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(LocaleForNumbers(german), german);
}

TEST(IntParse, AcceptsSignedDecimalsWithin32Bits)
{
    int value = 0;
    EXPECT_TRUE(TryStrToInt(QStringLiteral(" -42 "), value));
    EXPECT_EQ(value, -42);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("2147483647"), value));
    EXPECT_TRUE(TryStrToInt(QStringLiteral("-2147483648"), value));
    EXPECT_EQ(value, std::numeric_limits<int>::min());
    // Thousand separators only where they group, as in the real numbers.
    EXPECT_TRUE(TryStrToInt(QStringLiteral("1.000"), value, kDutch));
    EXPECT_EQ(value, 1000);
    // Each text breaks one rule: 2147483648 is one above the largest int, 1.00 has a group of two
    // digits, 10. has a separator with nothing after it, and a comma, an exponent or a hexadecimal
    // prefix is no part of a whole number.
    for (const char *bad :
         {"", "-", "2147483648", "99999999999999999999", "1,0", "1e3", "0x10", "12a", "1.00", "1.0.0", "10."})
        EXPECT_FALSE(TryStrToInt(QString::fromLatin1(bad), value, kDutch)) << bad;
    EXPECT_EQ(StrToIntDef(QStringLiteral("x"), 7), 7);
    EXPECT_THROW(StrToInt(QStringLiteral("1,5")), EConvertError);
}
