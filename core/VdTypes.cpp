// VdTypes.cpp
#include "core/VdTypes.h"

#include "core/VdChoiceLists.h"

#include "core/VdException.h"
#include "core/VdIdDispatch.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

namespace {

// The ratios are taken in extended precision, so that round figures come out round: 120 MJ primary is
// exactly 13 kWh.
constexpr long double kMJPrimPerKWh = 120.0L / 13.0L;
// The L suffix matters: without it 35.1 would first be rounded to double, and the wider type would
// keep that error.
constexpr long double kMJPerM3Gas = 35.1L;
constexpr long double kMJPerGJ = 1000.0L;

} // namespace

TCFactor::TCFactor(int aId, const QString &aDesc, int aCFac) : FCFactor(aCFac), FId(aId), FDesc(aDesc) {}

// The parameter order differs from the member order, and int and double convert silently, so
// swapping aFGelijk and aFApp at a call still compiles.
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

// Read takes the fields back in this same order under the same names, so a change here needs its
// counterpart there.
void TGebruiksFunctie::Write(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TGebouwFunctie"), QString());
    writer.WriteInteger(static_cast<int32_t>(FID), QStringLiteral("Id"));
    writer.WriteString(FDescr, QStringLiteral("Descr"));
    writer.WriteInteger(static_cast<int32_t>(FGebouwType), QStringLiteral("GebouwType"));
    writer.EndSection();
}

// Fields are filled as the reading proceeds, so an exception midway leaves this object partly
// overwritten.
void TGebruiksFunctie::Read(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TGebouwFunctie"));
    // The enumerations pass through plain integers, since ReadInteger fills an int32_t; the casts
    // below do no range check.
    int32_t id = 0;
    int32_t gebouwType = 0;
    reader.ReadInteger(id, QStringLiteral("Id"));
    reader.ReadString(FDescr, QStringLiteral("Descr"));
    reader.ReadInteger(gebouwType, QStringLiteral("GebouwType"));
    // Files before version 220 stored the requirement; it is read to keep the order and then replaced.
    if (GetCookieVersion(magicCookie) < 220)
        reader.ReadDouble(FEPCEis, QStringLiteral("EPCEis"));
    FID = static_cast<TGebouwFunctie>(id);
    // The requirement follows the choice list, not the file.
    FEPCEis = EPCEisForFunctie(static_cast<TGebouwFunctie>(id));
    FGebouwType = static_cast<TGebouwType>(gebouwType);
    reader.EndSection();
}

int GetCookieVersion(const QString &cookie)
{
    // Positions count from zero: "VDFL111" gives "111". A cookie of four characters or fewer gives
    // an empty string, which toInt refuses, so it raises too.
    const QString digits = cookie.mid(4, 3);
    bool ok = false;
    const int version = digits.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return version;
}

double MJPrimToKWh(double x)
{
    // The double is widened for the division and rounded once, on return: 240 MJ gives 26 kWh.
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
    // For example, 10 m³ gives 351 MJ.
    return static_cast<double>(x * kMJPerM3Gas);
}

double MJToGJ(double x)
{
    return static_cast<double>(x / kMJPerGJ);
}

double GJToMJ(double x)
{
    // For example, 2.5 GJ gives 2500 MJ.
    return static_cast<double>(x * kMJPerGJ);
}
