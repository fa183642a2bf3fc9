// VdNumbers.cpp
#include "core/VdNumbers.h"

#include "core/VdException.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Turns numbers into text and text into numbers under a given pair of separators. For writing,
// FloatToStrF has ToDecimal make a rounded string of decimal digits, which General, Exponent or
// Fixed then lays out. For reading, the Try functions rewrite the text without separators of
// thousands and with a plain point before converting it, and they set their output only on
// success. The throwing and fallback readers are built on them. The user's format is one shared
// value, taken from the default locale at first use unless it was set before.
constexpr int kMaxPrecision = 15;

// A value as 0.Digits × 10^Exponent; Digits carries no trailing zeros and is empty for zero.
struct TDecimal {
    // Stays set when rounding leaves no digits, so Sign tests for zero as well.
    bool Negative = false;
    std::string Digits;
    // Where the decimal point falls, counted from the first digit: 1234.5 is "12345" with 4, and
    // 0.05 is "5" with -1.
    int Exponent = 0;

    bool IsZero() const { return Digits.empty(); }
};

// Restores the form that IsZero relies on: zero has no digits and exponent 0. Otherwise the
// exponent stays, because zeros at the end of a fraction carry no value.
void StripTrailingZeros(TDecimal &d)
{
    while (!d.Digits.empty() && d.Digits.back() == '0')
        d.Digits.pop_back();
    if (d.Digits.empty())
        d.Exponent = 0;
}

// Rounds to `count` significant digits, halves away from zero.
void RoundDigits(TDecimal &d, int count)
{
    if (d.IsZero() || count >= static_cast<int>(d.Digits.size()))
        return;
    // Fixed asks for a negative count when the value lies far below the last decimal: 0.0004 at
    // two decimals gives -3 + 2 = -1, which is zero. A count of 0 must go on, since 0.006 still
    // rounds up to 0.01.
    if (count < 0) {
        d.Digits.clear();
        d.Exponent = 0;
        return;
    }
    const bool up = d.Digits[count] >= '5';
    d.Digits.resize(count);
    if (up) {
        // Carries through nines. For 0.996 at two digits, "99" becomes "00", a 1 goes in front and
        // the exponent rises from 0 to 1, giving 1.
        int i = count - 1;
        while (i >= 0 && d.Digits[i] == '9') {
            d.Digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.Digits[i];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.Exponent;
        }
    }
    StripTrailingZeros(d);
}

// The value rounded to `precision` significant digits, halves away from zero. The digits come from the
// value's 17-digit form, which tells every double apart, so a tie such as 1234.5 is seen as one.
TDecimal ToDecimal(double value, int precision)
{
    TDecimal d;
    d.Negative = std::signbit(value);
    if (value == 0.0)
        return d;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 16);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.')
            d.Digits.push_back(text[i]);
    // The scientific form has one digit before its point and TDecimal has none, hence the + 1:
    // 1234.5 arrives with e+03 and gets exponent 4.
    d.Exponent = std::stoi(text.substr(ePos + 1)) + 1;
    StripTrailingZeros(d);
    RoundDigits(d, precision);
    return d;
}

// Gives the zeros that the digit string leaves out: those stripped at the end, and for a negative
// index those between the point and the first digit, as in 0.05.
char DigitAt(const TDecimal &d, int index)
{
    return index >= 0 && index < static_cast<int>(d.Digits.size()) ? d.Digits[index] : '0';
}

// A negative value that was rounded to zero gets no minus: -0.001 at two decimals reads as zero.
QString Sign(const TDecimal &d)
{
    return d.Negative && !d.IsZero() ? QStringLiteral("-") : QString();
}

// Pads with zeros to minDigits but never shortens. A minus is always written, a plus only on
// request: 5 with two digits and a plus gives E+05.
QString ExponentText(int exponent, int minDigits, bool plusSign)
{
    QString digits = QString::number(std::abs(exponent));
    while (digits.size() < minDigits)
        digits.prepend(QLatin1Char('0'));
    if (exponent < 0)
        return QStringLiteral("E-") + digits;
    return (plusSign ? QStringLiteral("E+") : QStringLiteral("E")) + digits;
}

QString General(const TDecimal &d, int precision, int digits, const TNumberFormat &settings)
{
    if (d.IsZero())
        return QStringLiteral("0");
    QString text = Sign(d);
    const int length = static_cast<int>(d.Digits.size());
    // More whole places than precision would need digits that rounding has removed, so 123456 at
    // precision 3 becomes 1.23E5. At the small end 0.0000123 (exponent -4) is still written out,
    // while 0.00000123 becomes 1.23E-6.
    if (d.Exponent > precision || d.Exponent < -4) {
        text += QLatin1Char(d.Digits[0]);
        if (length > 1) {
            text += settings.DecimalSeparator;
            text += QString::fromLatin1(d.Digits.data() + 1, length - 1);
        }
        return text + ExponentText(d.Exponent - 1, digits, false);
    }
    if (d.Exponent <= 0) {
        text += QLatin1Char('0');
        text += settings.DecimalSeparator;
        text += QString(-d.Exponent, QLatin1Char('0'));
        return text + QString::fromLatin1(d.Digits.data(), length);
    }
    for (int i = 0; i < d.Exponent; ++i)
        text += QLatin1Char(DigitAt(d, i));
    // Whole numbers end without a separator, because only digits that are left form a fraction.
    if (length > d.Exponent) {
        text += settings.DecimalSeparator;
        text += QString::fromLatin1(d.Digits.data() + d.Exponent, length - d.Exponent);
    }
    return text;
}

// Writes exactly precision digits, one of them before the separator, and pads with zeros: 1200 at
// precision 4 with two exponent digits gives 1.200E+03 when the point is the separator.
QString Exponent(const TDecimal &d, int precision, int digits, const TNumberFormat &settings)
{
    QString text = Sign(d);
    text += QLatin1Char(DigitAt(d, 0));
    if (precision > 1) {
        text += settings.DecimalSeparator;
        for (int i = 1; i < precision; ++i)
            text += QLatin1Char(DigitAt(d, i));
    }
    // Zero is stored with exponent 0, so subtracting 1 would wrongly show it as E-1.
    return text + ExponentText(d.IsZero() ? 0 : d.Exponent - 1, digits, true);
}

QString Fixed(TDecimal d, int decimals, bool thousands, const TNumberFormat &settings)
{
    // The digits to keep are the whole places plus the decimals: 1234.5 without decimals keeps 4
    // and becomes 1235. This must come before the layout, since a carry can add a whole place, as
    // when 9.99 becomes 10.0.
    RoundDigits(d, d.Exponent + decimals);
    QString integral;
    if (d.IsZero() || d.Exponent <= 0) {
        integral = QStringLiteral("0");
    } else {
        for (int i = 0; i < d.Exponent; ++i)
            integral += QLatin1Char(DigitAt(d, i));
    }
    if (thousands && !settings.ThousandSeparator.isNull()) {
        // Working from the right keeps the positions still to come valid: 1234567 gets separators
        // at 4 and then at 1. Stopping at 0 keeps 123 free of a leading one.
        for (auto pos = integral.size() - 3; pos > 0; pos -= 3)
            integral.insert(pos, settings.ThousandSeparator);
    }
    QString text = Sign(d) + integral;
    if (decimals > 0) {
        text += settings.DecimalSeparator;
        for (int i = 0; i < decimals; ++i)
            text += QLatin1Char(d.IsZero() ? '0' : DigitAt(d, d.Exponent + i));
    }
    return text;
}

// Accepts ASCII digits only, because the callers copy them into text for a parser that knows no
// others.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// An optional sign at the start; a minus goes into plain. Answers where the digits begin.
int ReadSign(const QString &text, std::string &plain)
{
    if (!text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))) {
        // A plus is passed over without being copied, since std::from_chars refuses a leading one.
        if (text[0] == QLatin1Char('-'))
            plain.push_back('-');
        return 1;
    }
    return 0;
}

// The whole part of a number from position i on: plain digits, or digits grouped by the thousand
// separator as people write them (one to three digits, then groups of exactly three). A separator out of
// place ("1.2.5", "120.5" when "." groups) makes no number: such a text is refused, never read as another
// number. The digits go into plain; false for a misplaced separator.
bool ReadWholeDigits(const QString &text, int &i, const TNumberFormat &settings, std::string &plain,
                     int &digits)
{
    const int n = static_cast<int>(text.size());
    int group = 0;
    bool grouped = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            plain.push_back(c.toLatin1());
            ++group;
            ++digits;
        } else if (!settings.ThousandSeparator.isNull() && c == settings.ThousandSeparator) {
            // The first group may have one to three digits and later ones need three, so 1234.567
            // fails when the point groups.
            if (group == 0 || group > 3 || (grouped && group != 3))
                return false;
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    // The last group must be full too, which also refuses a separator at the end. No digits at all
    // passes here, so that ",5" can be read; callers check the digit count.
    return !grouped || group == 3;
}

// An empty store means that no format has been chosen or looked up yet.
std::optional<TNumberFormat> &UserFormatStore()
{
    static std::optional<TNumberFormat> store;
    return store;
}

} // namespace

TNumberFormat NumberFormatOfLocale(const QLocale &locale)
{
    TNumberFormat format;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    format.DecimalSeparator = decimal.isEmpty() ? QLatin1Char('.') : decimal.front();
    format.ThousandSeparator = group.isEmpty() ? QChar() : group.front();
    // Some locales group with a no-break space; a separator equal to the decimal one would make texts
    // ambiguous, so such a locale writes no thousand separators.
    if (format.ThousandSeparator == format.DecimalSeparator)
        format.ThousandSeparator = QChar();
    return format;
}

// The locale is read once, so a later change of the default QLocale has no effect here. The
// reference points into the store and shows any format set afterwards.
const TNumberFormat &UserNumberFormat()
{
    auto &store = UserFormatStore();
    if (!store)
        store = NumberFormatOfLocale(QLocale());
    return *store;
}

void SetUserNumberFormat(const TNumberFormat &format)
{
    UserFormatStore() = format;
}

// Does not depend on locale or user. Its comma groups when reading, so "1,234" is 1234 and "1,5"
// is refused.
const TNumberFormat &InvariantNumberFormat()
{
    static const TNumberFormat invariant{QLatin1Char('.'), QLatin1Char(',')};
    return invariant;
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TNumberFormat &settings)
{
    // NaN and infinity must leave here, because ToDecimal expects digits and an exponent.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Fifteen digits hide the noise of binary fractions: 0.1 has the 17-digit form
    // 0.10000000000000001 and comes out as 0.1. Likewise 1.005, stored slightly too low, becomes
    // 1.005 here and then 1.01 at two decimals.
    precision = std::clamp(precision, 1, kMaxPrecision);
    const TDecimal d = ToDecimal(value, precision);
    switch (format) {
    case ffGeneral:
        // In this form and the next, digits is the minimum length of the exponent; in the fixed
        // forms it is the number of decimals.
        return General(d, precision, std::clamp(digits, 0, 4), settings);
    case ffExponent:
        return Exponent(d, precision, std::clamp(digits, 0, 4), settings);
    case ffFixed:
    case ffNumber:
        // Past the precision the fixed form would show made-up digits, so 1E15, with 16 whole
        // places, is written with an exponent.
        if (d.Exponent > precision)
            return General(d, precision, 0, settings);
        return Fixed(d, std::clamp(digits, 0, 18), format == ffNumber, settings);
    }
    return {};
}

// Doubles that differ only beyond the fifteenth digit give the same text, so reading it back may
// not return the exact value.
QString FloatToStr(double value, const TNumberFormat &settings)
{
    return FloatToStrF(value, ffGeneral, kMaxPrecision, 0, settings);
}

QString FormatFixed(double value, int decimals, const TNumberFormat &settings)
{
    return FloatToStrF(value, ffFixed, kMaxPrecision, decimals, settings);
}

// Groups the whole part: 1234.5 at two decimals gives 1.234,50 with a comma as decimal separator
// and a point for thousands.
QString FormatNumber(double value, int decimals, const TNumberFormat &settings)
{
    return FloatToStrF(value, ffNumber, kMaxPrecision, decimals, settings);
}

bool TryStrToFloat(const QString &text, double &value, const TNumberFormat &settings)
{
    const QString trimmed = text.trimmed();
    std::string plain;
    plain.reserve(trimmed.size());
    const int n = static_cast<int>(trimmed.size());
    int i = ReadSign(trimmed, plain);
    int mantissaDigits = 0;
    if (!ReadWholeDigits(trimmed, i, settings, plain, mantissaDigits))
        return false;
    if (i < n && trimmed[i] == settings.DecimalSeparator) {
        plain.push_back('.');
        for (++i; i < n && IsDigit(trimmed[i]); ++i, ++mantissaDigits)
            plain.push_back(trimmed[i].toLatin1());
    }
    // Digits on either side of the separator count, so "5," and ",5" are numbers while a lone sign
    // or separator is not.
    if (mantissaDigits == 0)
        return false;
    if (i < n && (trimmed[i] == QLatin1Char('e') || trimmed[i] == QLatin1Char('E'))) {
        plain.push_back('e');
        ++i;
        if (i < n && (trimmed[i] == QLatin1Char('-') || trimmed[i] == QLatin1Char('+')))
            plain.push_back(trimmed[i++].toLatin1());
        int exponentDigits = 0;
        for (; i < n && IsDigit(trimmed[i]); ++i, ++exponentDigits)
            plain.push_back(trimmed[i].toLatin1());
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over, such as a unit after the number, refuses the whole text.
    if (i != n)
        return false;
    double parsed = 0.0;
    const char *begin = plain.data();
    const auto result = std::from_chars(begin, begin + plain.size(), parsed);
    // Also refuses numbers too large for a double, such as 1e999.
    if (result.ec != std::errc() || result.ptr != begin + plain.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToFloat(const QString &text, const TNumberFormat &settings)
{
    double value = 0.0;
    if (!TryStrToFloat(text, value, settings))
        throw EConvertError(NotANumberText(text));
    return value;
}

double StrToFloatDef(const QString &text, double fallback, const TNumberFormat &settings)
{
    double value = 0.0;
    return TryStrToFloat(text, value, settings) ? value : fallback;
}

bool TryStrToInt(const QString &text, int &value, const TNumberFormat &settings)
{
    const QString trimmed = text.trimmed();
    std::string plain;
    int i = ReadSign(trimmed, plain);
    int digits = 0;
    // A decimal part or an exponent is left over and so refused, even in "12,0". The digit check
    // also ensures that plain is not empty when its front is read below.
    if (!ReadWholeDigits(trimmed, i, settings, plain, digits) || digits == 0 || i != trimmed.size())
        return false;
    long long result = 0;
    for (std::size_t k = plain.front() == '-' ? 1 : 0; k < plain.size(); ++k) {
        result = result * 10 + (plain[k] - '0');
        // Checking after each digit keeps result from overflowing, however long the text. The
        // limit is one above the largest int so that -2147483648 gets through; the range check
        // after the sign refuses the positive 2147483648.
        if (result > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (plain.front() == '-')
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(result);
    return true;
}

int StrToInt(const QString &text, const TNumberFormat &settings)
{
    int value = 0;
    if (!TryStrToInt(text, value, settings))
        throw EConvertError(NotAWholeNumberText(text));
    return value;
}

// The fallback also stands in for blank text and for numbers outside the range of int.
int StrToIntDef(const QString &text, int fallback, const TNumberFormat &settings)
{
    int value = 0;
    return TryStrToInt(text, value, settings) ? value : fallback;
}

// Blank input gets a request to enter a number, as there is nothing to quote.
QString NotANumberText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Vul een getal in.");
    return QStringLiteral("'%1' is geen geldig getal").arg(text.trimmed());
}

QString NotAWholeNumberText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Vul een geheel getal in.");
    return QStringLiteral("'%1' is geen geldig geheel getal").arg(text.trimmed());
}

QLocale LocaleForNumbers(const QLocale &system)
{
    // The bare C or POSIX locale means that no regional choice was made: the program's own Dutch then.
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Dutch, QLocale::Netherlands);
    return system;
}
