// VdNumbers.h
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// Numbers for people: texts shown to and read from the user follow the user's decimal and thousand
// separators, read once when first needed (after start-up has settled the locale) and kept from then on,
// so a change of the regional settings while the program runs does not mix two conventions in one
// project. Numbers in files and SQL use InvariantNumberFormat() ("." as decimal separator).
//
// The formats follow the float-to-text rules that the forms and reports rely on: a value is first
// rounded to `precision` significant digits (at most 15, what a double holds for people), then to the
// asked decimals, halves away from zero; a value too large for the fixed forms falls back to the general
// form with an exponent ("1,5E20").

struct TNumberFormat {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.'); // a null QChar writes no thousand separators
};

// The user's separators, taken from the default QLocale on first use.
const TNumberFormat &UserNumberFormat();
// Replaces the user's separators (start-up and tests that need another convention).
void SetUserNumberFormat(const TNumberFormat &format);
// "." and "," whatever the user's locale: numbers in files and SQL.
const TNumberFormat &InvariantNumberFormat();
// The separators of a given locale.
TNumberFormat NumberFormatOfLocale(const QLocale &locale);

enum TFloatFormat {
    ffGeneral,  // shortest text, up to `precision` significant digits; exponent when needed
    ffExponent, // d,dddE+xx with `precision` digits, exponent of at least `digits` digits
    ffFixed,    // ddd,dd with `digits` decimals
    ffNumber    // d.ddd,dd: ffFixed with thousand separators
};

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits,
                    const TNumberFormat &settings = UserNumberFormat());
// General format with 15 significant digits.
QString FloatToStr(double value, const TNumberFormat &settings = UserNumberFormat());
// "%.Nf": fixed-point with `decimals` decimals.
QString FormatFixed(double value, int decimals, const TNumberFormat &settings = UserNumberFormat());
// "%.Nn": with thousand separators and `decimals` decimals.
QString FormatNumber(double value, int decimals, const TNumberFormat &settings = UserNumberFormat());

// Strict parsing: optional blanks around, an optional sign, digits with at most one decimal separator
// (the settings' one) and an optional exponent ("1,5e3"). The whole part may be grouped by the thousand
// separator as people write it ("1.205,5" with Dutch separators); a separator out of place ("1.2.5",
// "120.5") makes the text no number. A text is never read as another number than it says.
bool TryStrToFloat(const QString &text, double &value, const TNumberFormat &settings = UserNumberFormat());
// As TryStrToFloat; raises EConvertError with a Dutch message when the text is no number.
double StrToFloat(const QString &text, const TNumberFormat &settings = UserNumberFormat());
double StrToFloatDef(const QString &text, double fallback,
                     const TNumberFormat &settings = UserNumberFormat());

// Whole numbers: optional blanks around, an optional sign and decimal digits, grouped or not as above,
// within 32 bits.
bool TryStrToInt(const QString &text, int &value, const TNumberFormat &settings = UserNumberFormat());
int StrToInt(const QString &text, const TNumberFormat &settings = UserNumberFormat()); // raises EConvertError
int StrToIntDef(const QString &text, int fallback, const TNumberFormat &settings = UserNumberFormat());

// What every number entry says about a typed text that is no number: "'12.5' is geen geldig getal"
// (whole numbers: "... geen geldig geheel getal"); an empty text asks for a number.
QString NotANumberText(const QString &text);
QString NotAWholeNumberText(const QString &text);

// The locale whose separators the program uses for numbers: the user's own, read at start-up; the bare
// C/POSIX locale, where no regional choice was made, counts as Dutch.
QLocale LocaleForNumbers(const QLocale &system);
