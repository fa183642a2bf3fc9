// BaseForm.cpp
#include "controls/BaseForm.h"

#include "core/VdNumbers.h"
#include "core/VdTolerance.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kEuro = QStringLiteral("\u20AC ");

// Rounds to the nearest whole number, a half to the even neighbour (12.5 to 12, 13.5 to 14).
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

} // namespace

QString FloatToTextOrZero(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return FloatToStr(value);
}

QString FloatToNumberText(double value, int precision, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return FloatToStrF(value, ffNumber, precision, digits).toLower();
}

QString FloatToEuroText(double value, int precision, int digits)
{
    if (digits > 0) {
        QString text = kEuro + FloatToStrF(value, ffNumber, precision, digits);
        const QString tail = text.right(digits);
        if (!text.contains(QLatin1Char('E')) && tail == QString(digits, QLatin1Char('0')))
            return text.left(text.size() - digits) + QString(digits, QLatin1Char('-'));
        return text.toLower();
    }
    const QString text = kEuro + FloatToStrF(value, ffNumber, precision, 0);
    if (text.contains(QLatin1Char('E')))
        return text.toLower();
    return text + QStringLiteral(",-");
}

QString StripDashDecimals(const QString &text)
{
    static const QRegularExpression dashTail(QStringLiteral("([0-9])[,\\.][-\u2013]+"));
    QString result = text;
    return result.replace(dashTail, QStringLiteral("\\1"));
}

double PercentOf(double base, double value)
{
    if (SameWithin(base, 0.0, 1e-10) || SameWithin(value, 0.0, 1e-10))
        return 0.0;
    return RoundHalfEven(value / base * 100.0);
}
