// VdEnergiemix.cpp
#include "energy/VdEnergiemix.h"

#include "core/VdReadWrite.h"
#include "core/VdTolerance.h"

#include <QtEndian>

#include <cstring>

namespace {

// Keeps the shares and efficiencies of the electricity, gas and heat sources, resets them to a
// built-in mix, tells whether they still equal it, and moves them to and from a stream. The
// constants below serve both SetDefaultEnergieMix and GetDefaultMix, so a changed default takes
// effect in both. Write and Read go through the sources in one fixed order, one blob per source. A
// new source therefore needs a field, a default, a comparison, a write and a read, and the read
// has to allow for older files.
constexpr double kDefaultTolerance = 1e-10;

// The built-in mix. Each electricity column, both gas columns and both heat share columns add up to 100.
constexpr TElDoubleArray kElAardgas{59.8, 0.0, 50.8};
constexpr TElDoubleArray kElOlie{4.9, 0.0, 4.7};
constexpr TElDoubleArray kElKolen{20.8, 0.0, 38.1};
constexpr TElDoubleArray kElKernEnerg{3.9, 0.0, 4.8};
// The green column can be checked by hand: 11.4 + 8.2 + 0.7 + 45.8 + 33.2 + 0.4 + 0.3 = 100.
// Changing one share means correcting another in the same column, as no code here checks the sum.
constexpr TElDoubleArray kElAfvalVerbr{1.0, 11.4, 1.4};
constexpr TElDoubleArray kElBiogasWKK{0.7, 8.2, 0.0};
constexpr TElDoubleArray kElWaterKr{0.1, 0.7, 0.2};
constexpr TElDoubleArray kElWind{4.1, 45.8, 0.0};
constexpr TElDoubleArray kElHoutWKK{2.9, 33.2, 0.0};
constexpr TElDoubleArray kElPVZon{0.0, 0.4, 0.0};
constexpr TElDoubleArray kElIndusGas{0.0, 0.0, 0.0};
constexpr TElDoubleArray kElWaterOpslag{0.0, 0.3, 0.0};
constexpr TElDoubleArray kElBruinkool{1.8, 0.0, 0.0};
constexpr TElDoubleArray kElGasWKK{0.0, 0.0, 0.0};
constexpr TGasDoubleArray kGasAardgas{100.0, 100.0};
// Shared by the three gas kinds that have no part in the built-in mix.
constexpr TGasDoubleArray kGasZero{0.0, 0.0};
constexpr TWarDoubleArray kWarCollWp{0, 0, 4.0, 0, 0.8};
constexpr TWarDoubleArray kWarCollZonColl{0, 0, 27.0, 0, 0.8};
// The heat shares come from two sources only: 20 here and 80 for kWarAftapStoom, in design and
// reference alike. The other five have share 0 but still carry their efficiencies, ready for when
// a user gives them a share.
constexpr TWarDoubleArray kWarHulpWarCentr{20, 20, 0.9, 0, 0.8};
// The only heat source with an electrical efficiency other than 0 (0.36).
constexpr TWarDoubleArray kWarGasMotor{0, 0, 0.39, 0.36, 0.8};
constexpr TWarDoubleArray kWarAftapStoom{80, 80, 2.45, 0, 0.8};
constexpr TWarDoubleArray kWarRestWar{0, 0, 8.5, 0, 0.8};
constexpr TWarDoubleArray kWarBiomassaCen{0, 0, 27.0, 0, 0.8};

// Compares with a tolerance, so rounding noise does not turn a default mix into a changed one. It
// stops at the first difference, and arrays of different lengths do not compile.
template <std::size_t N> bool SameArray(const std::array<double, N> &a, const std::array<double, N> &b)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!SameWithin(a[i], b[i], kDefaultTolerance))
            return false;
    return true;
}

// One source is one blob of little-endian IEEE doubles in column order.
template <std::size_t N>
void WriteSource(IWriter &writer, const std::array<double, N> &values, const QString &key)
{
    // The blob's size follows from the column count: 24 bytes for electricity, 16 for gas and 40
    // for heat. Adding a column to one of the array types changes the stored size, and with it the
    // file format.
    std::array<unsigned char, N * sizeof(double)> bytes{};
    // Converting each value gives the same bytes on any host, whatever its own byte order.
    for (std::size_t i = 0; i < N; ++i)
        qToLittleEndian(values[i], bytes.data() + i * sizeof(double));
    writer.WriteBlob(bytes.data(), static_cast<int>(bytes.size()), key);
}

// The counterpart of WriteSource; the requested size has to match what was written under the key.
// Values are taken over as they are, without a check on range or column sum.
template <std::size_t N> void ReadSource(IReader &reader, std::array<double, N> &values, const QString &key)
{
    std::array<unsigned char, N * sizeof(double)> bytes{};
    reader.ReadBlob(bytes.data(), static_cast<int>(bytes.size()), key);
    for (std::size_t i = 0; i < N; ++i)
        values[i] = qFromLittleEndian<double>(bytes.data() + i * sizeof(double));
}

} // namespace

TEnergieMix::TEnergieMix()
{
    SetDefaultEnergieMix();
}

// Overwrites every field, so nothing of an earlier mix remains.
void TEnergieMix::SetDefaultEnergieMix()
{
    FElAardgas = kElAardgas;
    FElOlie = kElOlie;
    FElKolen = kElKolen;
    FElKernEnerg = kElKernEnerg;
    FElAfvalVerbr = kElAfvalVerbr;
    FElBiogasWKK = kElBiogasWKK;
    FElWaterKr = kElWaterKr;
    FElWind = kElWind;
    FElHoutWKK = kElHoutWKK;
    FElPVZon = kElPVZon;
    FElIndusGas = kElIndusGas;
    FElWaterOpslag = kElWaterOpslag;
    FElBruinkool = kElBruinkool;
    FElGasWKK = kElGasWKK;
    FGasAardgas = kGasAardgas;
    FGasH2Gas = kGasZero;
    FGasBioGas = kGasZero;
    FGasSynth = kGasZero;
    FWarCollWp = kWarCollWp;
    FWarCollZonColl = kWarCollZonColl;
    FWarHulpWarCentr = kWarHulpWarCentr;
    FWarGasMotor = kWarGasMotor;
    FWarAftapStoom = kWarAftapStoom;
    FWarRestWar = kWarRestWar;
    FWarBiomassaCen = kWarBiomassaCen;
}

// True only when every source matches, heat efficiencies included. A field left out of this list
// could be changed while the mix still passes for the default.
bool TEnergieMix::GetDefaultMix() const
{
    return SameArray(FElAardgas, kElAardgas) && SameArray(FElOlie, kElOlie) &&
           SameArray(FElKolen, kElKolen) && SameArray(FElKernEnerg, kElKernEnerg) &&
           SameArray(FElAfvalVerbr, kElAfvalVerbr) && SameArray(FElBiogasWKK, kElBiogasWKK) &&
           SameArray(FElWaterKr, kElWaterKr) && SameArray(FElWind, kElWind) &&
           SameArray(FElHoutWKK, kElHoutWKK) && SameArray(FElPVZon, kElPVZon) &&
           SameArray(FElIndusGas, kElIndusGas) && SameArray(FElWaterOpslag, kElWaterOpslag) &&
           SameArray(FElBruinkool, kElBruinkool) && SameArray(FElGasWKK, kElGasWKK) &&
           SameArray(FGasAardgas, kGasAardgas) && SameArray(FGasH2Gas, kGasZero) &&
           SameArray(FGasBioGas, kGasZero) && SameArray(FGasSynth, kGasZero) &&
           SameArray(FWarCollWp, kWarCollWp) && SameArray(FWarCollZonColl, kWarCollZonColl) &&
           SameArray(FWarHulpWarCentr, kWarHulpWarCentr) && SameArray(FWarGasMotor, kWarGasMotor) &&
           SameArray(FWarAftapStoom, kWarAftapStoom) && SameArray(FWarRestWar, kWarRestWar) &&
           SameArray(FWarBiomassaCen, kWarBiomassaCen);
}

// Always writes the newest layout, including the four sources that older files lack.
void TEnergieMix::Write(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnergieMix"), QString());
    WriteSource(writer, FElAardgas, QStringLiteral("ElAardgas"));
    WriteSource(writer, FElOlie, QStringLiteral("ElOlie"));
    WriteSource(writer, FElKolen, QStringLiteral("ElKolen"));
    WriteSource(writer, FElKernEnerg, QStringLiteral("ElKernEnerg"));
    WriteSource(writer, FElAfvalVerbr, QStringLiteral("ElAfvalVerbr"));
    // Three stream keys differ from their field names: ElWK for FElBiogasWKK, ElBiomassa for
    // FElHoutWKK and ElZon for FElPVZon. Read uses the same keys, so renaming one here would break
    // existing files.
    WriteSource(writer, FElBiogasWKK, QStringLiteral("ElWK"));
    WriteSource(writer, FElWaterKr, QStringLiteral("ElWaterKr"));
    WriteSource(writer, FElWind, QStringLiteral("ElWind"));
    WriteSource(writer, FElHoutWKK, QStringLiteral("ElBiomassa"));
    WriteSource(writer, FElPVZon, QStringLiteral("ElZon"));
    WriteSource(writer, FElBruinkool, QStringLiteral("ElBruinkool"));
    WriteSource(writer, FElIndusGas, QStringLiteral("ElIndusGas"));
    WriteSource(writer, FElWaterOpslag, QStringLiteral("ElWaterOpslag"));
    WriteSource(writer, FElGasWKK, QStringLiteral("ElGasWKK"));
    WriteSource(writer, FGasAardgas, QStringLiteral("GasAardgas"));
    WriteSource(writer, FGasH2Gas, QStringLiteral("GasH2Gas"));
    WriteSource(writer, FGasBioGas, QStringLiteral("GasBioGas"));
    WriteSource(writer, FGasSynth, QStringLiteral("GasSynth"));
    WriteSource(writer, FWarCollWp, QStringLiteral("WarCollWp"));
    WriteSource(writer, FWarCollZonColl, QStringLiteral("WarCollZonColl"));
    WriteSource(writer, FWarHulpWarCentr, QStringLiteral("WarHulpWarCentr"));
    WriteSource(writer, FWarGasMotor, QStringLiteral("WarGasMotor"));
    WriteSource(writer, FWarAftapStoom, QStringLiteral("WarAftapStoom"));
    WriteSource(writer, FWarRestWar, QStringLiteral("WarRestWar"));
    WriteSource(writer, FWarBiomassaCen, QStringLiteral("WarBiomassaCen"));
    writer.EndSection();
}

// Reads straight into the fields, so a read that throws halfway leaves a mix of new and old
// values.
void TEnergieMix::Read(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnergieMix"));
    ReadSource(reader, FElAardgas, QStringLiteral("ElAardgas"));
    ReadSource(reader, FElOlie, QStringLiteral("ElOlie"));
    ReadSource(reader, FElKolen, QStringLiteral("ElKolen"));
    ReadSource(reader, FElKernEnerg, QStringLiteral("ElKernEnerg"));
    ReadSource(reader, FElAfvalVerbr, QStringLiteral("ElAfvalVerbr"));
    ReadSource(reader, FElBiogasWKK, QStringLiteral("ElWK"));
    ReadSource(reader, FElWaterKr, QStringLiteral("ElWaterKr"));
    ReadSource(reader, FElWind, QStringLiteral("ElWind"));
    ReadSource(reader, FElHoutWKK, QStringLiteral("ElBiomassa"));
    ReadSource(reader, FElPVZon, QStringLiteral("ElZon"));
    // Files before format 400 do not know these four sources.
    if (GetCookieVersion(magicCookie) < 400) {
        // Cleared explicitly because the constructor has already put the defaults in. Otherwise
        // the built-in 1.8 of FElBruinkool would stay beside the file's own shares, and a grey
        // column of 100 would become 101.8.
        FElBruinkool = {};
        FElIndusGas = {};
        FElWaterOpslag = {};
        FElGasWKK = {};
    } else {
        // Format 400 itself already takes this branch. The position, straight after ElZon, is the
        // one in which Write puts these sources.
        ReadSource(reader, FElBruinkool, QStringLiteral("ElBruinkool"));
        ReadSource(reader, FElIndusGas, QStringLiteral("ElIndusGas"));
        ReadSource(reader, FElWaterOpslag, QStringLiteral("ElWaterOpslag"));
        ReadSource(reader, FElGasWKK, QStringLiteral("ElGasWKK"));
    }
    // From here on the layout is the same for every format version.
    ReadSource(reader, FGasAardgas, QStringLiteral("GasAardgas"));
    ReadSource(reader, FGasH2Gas, QStringLiteral("GasH2Gas"));
    ReadSource(reader, FGasBioGas, QStringLiteral("GasBioGas"));
    ReadSource(reader, FGasSynth, QStringLiteral("GasSynth"));
    ReadSource(reader, FWarCollWp, QStringLiteral("WarCollWp"));
    ReadSource(reader, FWarCollZonColl, QStringLiteral("WarCollZonColl"));
    ReadSource(reader, FWarHulpWarCentr, QStringLiteral("WarHulpWarCentr"));
    ReadSource(reader, FWarGasMotor, QStringLiteral("WarGasMotor"));
    ReadSource(reader, FWarAftapStoom, QStringLiteral("WarAftapStoom"));
    ReadSource(reader, FWarRestWar, QStringLiteral("WarRestWar"));
    ReadSource(reader, FWarBiomassaCen, QStringLiteral("WarBiomassaCen"));
    reader.EndSection();
}
