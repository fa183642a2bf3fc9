// EnergieMixTest.cpp
#include "energy/VdEnergiemix.h"

#include "core/VdReadWrite.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Gives the bytes the mix writes of itself to a binary stream. The inner block destroys the writer
// before the bytes are returned, so whatever it still puts out at its end is in the result.
QByteArray WriteMix(const TEnergieMix &mix)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        mix.Write(*writer);
    }
    return bytes;
}

// Fills the mix from the bytes; the cookie tells Read which file format they have. The bytes come
// by value because QBuffer needs an array it may change, which also lets a caller pass the result
// of WriteMix directly.
void ReadMix(TEnergieMix &mix, QByteArray bytes, const TCookie &cookie)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    mix.Read(*reader, cookie);
}

} // namespace

TEST(EnergieMix, NewMixHoldsTheDefaults)
{
    const TEnergieMix mix;
    EXPECT_TRUE(mix.DefaultMix());
    EXPECT_DOUBLE_EQ(mix.GetElAardgas(0), 59.8);
    EXPECT_DOUBLE_EQ(mix.GetElWind(1), 45.8);
    EXPECT_DOUBLE_EQ(mix.GetElBruinkool(0), 1.8);
    EXPECT_DOUBLE_EQ(mix.GetElZon(1), 0.4);
    EXPECT_DOUBLE_EQ(mix.GetGasAardgas(1), 100.0);
    EXPECT_DOUBLE_EQ(mix.GetWarGasMotor(3), 0.36);
    EXPECT_DOUBLE_EQ(mix.GetWarAftapStoom(2), 2.45);
}

// The sums may miss 100 in their last bits, since values such as 59.8 have no exact binary form;
// hence the tolerance. Of the five War columns, 0 and 1 are summed; later ones hold numbers of
// another size, such as 2.45 in column 2 and 0.36 in column 3.
TEST(EnergieMix, ColumnsOfTheDefaultsAddUpToHundred)
{
    const TEnergieMix m;
    for (int c = 0; c < 3; ++c) {
        const double sum = m.GetElAardgas(c) + m.GetElOlie(c) + m.GetElKolen(c) + m.GetElKernEnerg(c) +
                           m.GetElAfvalVerbr(c) + m.GetElBiogasWKK(c) + m.GetElWaterKr(c) + m.GetElWind(c) +
                           m.GetElHoutWKK(c) + m.GetElZon(c) + m.GetElIndusGas(c) + m.GetElWaterOpslag(c) +
                           m.GetElBruinkool(c) + m.GetElGasWKK(c);
        EXPECT_NEAR(sum, 100.0, 1e-9) << "column " << c;
    }
    for (int c = 0; c < 2; ++c) {
        EXPECT_NEAR(m.GetGasAardgas(c) + m.GetGasH2Gas(c) + m.GetGasBioGas(c) + m.GetGasSynth(c), 100.0,
                    1e-9);
        EXPECT_NEAR(m.GetWarCollWp(c) + m.GetWarCollZonColl(c) + m.GetWarHulpWarCentr(c) +
                        m.GetWarGasMotor(c) + m.GetWarAftapStoom(c) + m.GetWarRestWar(c) +
                        m.GetWarBiomassaCen(c),
                    100.0, 1e-9);
    }
}

// DefaultMix compares with a tolerance that lies between 1e-12 and 1e-9. The last step goes below
// the default of 50.8, so a deviation downwards must count as well as one upwards.
TEST(EnergieMix, TinyChangeKeepsDefaultLargerChangeDoesNot)
{
    TEnergieMix mix;
    mix.SetWarBiomassaCen(4, 0.8 + 1e-12);
    EXPECT_TRUE(mix.DefaultMix());
    mix.SetWarBiomassaCen(4, 0.8 + 1e-9);
    EXPECT_FALSE(mix.DefaultMix());
    mix.SetDefaultEnergieMix();
    EXPECT_TRUE(mix.DefaultMix());
    mix.SetElAardgas(2, 50.8 - 1e-9);
    EXPECT_FALSE(mix.DefaultMix());
}

// The groups differ in their number of columns: 3 for El, 2 for Gas and 5 for War. Index 2 is
// therefore right for ElAardgas and wrong for GasSynth.
TEST(EnergieMix, IndexOutsideTheColumnsRaisesRangeError)
{
    TEnergieMix mix;
    EXPECT_THROW(mix.GetWarGasMotor(5), ERangeError);
    EXPECT_THROW(mix.GetElAardgas(3), ERangeError);
    EXPECT_THROW(mix.GetGasSynth(2), ERangeError);
    EXPECT_THROW(mix.GetElOlie(-1), ERangeError);
    EXPECT_THROW(mix.SetGasBioGas(2, 1.0), ERangeError);
    // A refused setter must have stored nothing.
    EXPECT_TRUE(mix.DefaultMix());
}

// 1/3 and 0.1 have no exact decimal text and 1e-300 would vanish in a fixed number of decimals, so
// these values show whether doubles are stored whole. EXPECT_EQ is meant here: a difference in the
// last bit is a failure.
TEST(EnergieMix, CurrentFileGivesBackEveryValueBitForBit)
{
    TEnergieMix mix;
    mix.SetElAardgas(0, 1.0 / 3.0);
    mix.SetElGasWKK(2, 7.25);
    mix.SetElBruinkool(1, 0.1);
    mix.SetGasH2Gas(1, 12.5);
    mix.SetWarRestWar(3, 1e-300);
    TEnergieMix back;
    // Starts the target off its defaults, so that Read has to overwrite what it finds: the 99.0
    // must become the 4.9 that the written mix holds.
    back.SetElOlie(0, 99.0);
    ReadMix(back, WriteMix(mix), kCookieVDFL400);
    // Comparing the bytes covers all that Write stores, including sources not named below.
    EXPECT_EQ(WriteMix(back), WriteMix(mix));
    EXPECT_EQ(back.GetElAardgas(0), 1.0 / 3.0);
    EXPECT_EQ(back.GetElGasWKK(2), 7.25);
    EXPECT_EQ(back.GetWarRestWar(3), 1e-300);
    EXPECT_DOUBLE_EQ(back.GetElOlie(0), 4.9);
}

TEST(EnergieMix, OldFileLeavesTheFourNewSourcesAtZeroAndIsNotDefault)
{
    // A file of format 111 has the 21 older sources only.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        // Written by hand, because Write of the mix gives the current set of sources. The section
        // name is the one Read expects.
        writer->StartSection(QStringLiteral("TEnergieMix"), QString());
        const double el[3] = {10, 20, 30};
        // With the 4 Gas and 7 War keys below, these 10 make the 21 older sources. All of them get
        // the same three values, so column c reads back as 10 × (c + 1).
        for (const char *key : {"ElAardgas", "ElOlie", "ElKolen", "ElKernEnerg", "ElAfvalVerbr", "ElWK",
                                "ElWaterKr", "ElWind", "ElBiomassa", "ElZon"})
            writer->WriteBlob(el, sizeof el, QString::fromLatin1(key));
        const double gas[2] = {50, 50};
        for (const char *key : {"GasAardgas", "GasH2Gas", "GasBioGas", "GasSynth"})
            writer->WriteBlob(gas, sizeof gas, QString::fromLatin1(key));
        const double war[5] = {1, 2, 3, 4, 5};
        for (const char *key : {"WarCollWp", "WarCollZonColl", "WarHulpWarCentr", "WarGasMotor",
                                "WarAftapStoom", "WarRestWar", "WarBiomassaCen"})
            writer->WriteBlob(war, sizeof war, QString::fromLatin1(key));
        writer->EndSection();
    }
    TEnergieMix mix;
    ReadMix(mix, bytes, kCookieVDFL111);
    EXPECT_FALSE(mix.DefaultMix());
    for (int c = 0; c < 3; ++c) {
        // A new mix has 1.8 here in column 0, so the zero must come from Read and cannot be a
        // value it left alone.
        EXPECT_EQ(mix.GetElBruinkool(c), 0.0);
        EXPECT_EQ(mix.GetElIndusGas(c), 0.0);
        EXPECT_EQ(mix.GetElWaterOpslag(c), 0.0);
        EXPECT_EQ(mix.GetElGasWKK(c), 0.0);
        EXPECT_EQ(mix.GetElZon(c), 10.0 * (c + 1));
    }
    EXPECT_EQ(mix.GetGasSynth(1), 50.0);
    EXPECT_EQ(mix.GetWarBiomassaCen(4), 5.0);
}

// A well-formed stream whose section belongs to another type must be refused by its name.
TEST(EnergieMix, WrongHeadRaises)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->StartSection(QStringLiteral("TWijk"), QString());
        writer->EndSection();
    }
    TEnergieMix mix;
    try {
        ReadMix(mix, bytes, kCookieVDFL400);
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        // The message names the section that was expected, not the TWijk that was found.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TEnergieMix"));
    }
}
