// BaseForm.h
#pragma once

#include <QString>

// Number texts of the result tables and labels, in one house style: a zero shows as "0", money carries
// the euro sign, and money without cents ends in ",-" or in dashes in place of zero decimals. They use
// the user's separators (core/VdNumbers.h).

// "0" for exactly 0, else the general form with up to 15 significant digits.
QString FloatToTextOrZero(double value);
// "0" for exactly 0, else the number form (thousand separators, `digits` decimals, at most `precision`
// significant digits, an exponent when the value needs more), in lower case.
QString FloatToNumberText(double value, int precision, int digits);
// "€ 1.235,-" with no decimals, "€ 12,--" for whole amounts with decimals, "€ 12,50" otherwise. The dash
// tail always follows a comma, whatever the user's decimal separator.
QString FloatToEuroText(double value, int precision, int digits);
// Removes a dash tail after a digit: "€ 12,--" becomes "€ 12".
QString StripDashDecimals(const QString &text);
// The value as a whole percentage of the base, halves to the even neighbour; 0 when either is 0 within
// 1e-10. The result forms pass the design figure as base and the reference figure as value.
double PercentOf(double base, double value);
