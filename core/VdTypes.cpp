// VdTypes.cpp
#include "core/VdTypes.h"

#include "core/VdException.h"
#include "core/VdIdDispatch.h"

namespace {

// The ratios are taken in extended precision, so that round figures come out round: 120 MJ primary is
// exactly 13 kWh.
constexpr long double kMJPrimPerKWh = 120.0L / 13.0L;
constexpr long double kMJPerM3Gas = 35.1L;
constexpr long double kMJPerGJ = 1000.0L;

} // namespace

TCFactor::TCFactor(int aId, const QString &aDesc, int aCFac) : FCFactor(aCFac), FId(aId), FDesc(aDesc) {}

TApparatuur::TApparatuur(const QString &aName, int aId, int aQiWerkTijd, double aFGelijk, int aFApp)
    : FQiAppWerkTijd(aQiWerkTijd), FID(aId), FDesc(aName), FFApp(aFApp), FFGelijk(aFGelijk)
{
}

TGebruiksFunctie::TGebruiksFunctie() : FCountID(TIdDispatch::GetId(kIdGroupNodes)) {}

void TGebruiksFunctie::Assign(const TGebruiksFunctie &source)
{
    FID = source.FID;
    FDescr = source.FDescr;
    FGebouwType = source.FGebouwType;
    FEPCEis = source.FEPCEis;
}

int GetCookieVersion(const QString &cookie)
{
    const QString digits = cookie.mid(4, 3);
    bool ok = false;
    const int version = digits.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return version;
}

double MJPrimToKWh(double x)
{
    return static_cast<double>(x / kMJPrimPerKWh);
}

double KWhToMJPrim(double x)
{
    return static_cast<double>(x * kMJPrimPerKWh);
}

double MJToM3Gas(double x)
{
    return static_cast<double>(x / kMJPerM3Gas);
}

double M3GasToMJ(double x)
{
    return static_cast<double>(x * kMJPerM3Gas);
}

double MJToGJ(double x)
{
    return static_cast<double>(x / kMJPerGJ);
}

double GJToMJ(double x)
{
    return static_cast<double>(x * kMJPerGJ);
}
