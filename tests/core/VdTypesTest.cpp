/*
 * Checks the version number in a file cookie, the energy conversions, the enumeration ordinals
 * with their name tables, and the serial number and stream section of a use function. The stream
 * tests work in memory: a writer fills a buffer, its bytes are passed on, and a reader takes them
 * into another object under a given cookie. The bytes come either from the use function's own
 * Write or from a helper that builds the older layout field by field. On both paths the
 * requirement has to end up as the choice list's value, whatever was set or stored.
 */
#include "core/VdTypes.h"

#include "core/VdBinStream.h"
#include "core/VdException.h"
#include "core/VdIdDispatch.h"
#include "core/VdStringList.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <ostream>

struct CookieCase {
    const char *cookie;
    int version;
};

void PrintTo(const CookieCase &c, std::ostream *os)
{
    *os << '"' << c.cookie << '"';
}

class CookieVersion : public ::testing::TestWithParam<CookieCase> {};

TEST_P(CookieVersion, IsReadFromCharactersFiveToSeven)
{
    EXPECT_EQ(GetCookieVersion(QString::fromUtf8(GetParam().cookie)), GetParam().version);
}

// Counting from one, only characters five to seven matter: "XXXX220" gives 220 although its first
// four differ, and the eighth character of "VDFL4001" is ignored, which leaves 400.
INSTANTIATE_TEST_SUITE_P(Cases, CookieVersion,
                         ::testing::Values(CookieCase{"VDFL400", 400}, CookieCase{"VDFL111", 111},
                                           CookieCase{"VDFL110", 110}, CookieCase{"XXXX220", 220},
                                           CookieCase{"VDFL4001", 400}));

TEST(CookieVersion, TheFileCookiesGiveTheirVersions)
{
    EXPECT_EQ(GetCookieVersion(kCookieVDFL400), 400);
    EXPECT_EQ(GetCookieVersion(kCookieVDFL111), 111);
    EXPECT_EQ(GetCookieVersion(kCookieVDFL110), 110);
}

TEST(CookieVersion, ACookieWithoutDigitsRaisesAConversionError)
{
    // The three characters have to convert as a whole: "VDFL4x0" fails although it has digits in
    // two of the places. "VDFL" and the empty string are too short to hold a number and raise the
    // same error instead of giving 0.
    for (const char *bad : {"VDFLABC", "VDFL", "", "VDFL4x0"})
        EXPECT_THROW(GetCookieVersion(QString::fromUtf8(bad)), EConvertError) << bad;
}

// The conversion is held as a plain function pointer, so one test body serves functions in both
// directions; the name is kept only to tell failures apart.
struct ConversionCase {
    const char *name;
    double (*convert)(double);
    double input;
    double expected;
};

void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name << "(" << c.input << ")";
}

class EnergyConversion : public ::testing::TestWithParam<ConversionCase> {};

// Exact equality on purpose: round figures must come out round.
TEST_P(EnergyConversion, GivesRoundFiguresExactly)
{
    const auto &c = GetParam();
    EXPECT_EQ(c.convert(c.input), c.expected) << c.name;
}

// The rows fix the ratios at 120 to 13 and 35.1 to 1. The negative row shows that the sign passes
// through: -240 is -2 times 120 and gives -26. Working with a factor rounded beforehand, such as
// 13/120, could miss these exact results by a last digit.
INSTANTIATE_TEST_SUITE_P(Cases, EnergyConversion,
                         ::testing::Values(ConversionCase{"MJPrimToKWh", MJPrimToKWh, 120, 13},
                                           ConversionCase{"MJPrimToKWh", MJPrimToKWh, 0, 0},
                                           ConversionCase{"MJPrimToKWh", MJPrimToKWh, -240, -26},
                                           ConversionCase{"KWhToMJPrim", KWhToMJPrim, 13, 120},
                                           ConversionCase{"KWhToMJPrim", KWhToMJPrim, 26, 240},
                                           ConversionCase{"MJToM3Gas", MJToM3Gas, 35.1, 1},
                                           ConversionCase{"MJToM3Gas", MJToM3Gas, 351, 10},
                                           ConversionCase{"M3GasToMJ", M3GasToMJ, 1, 35.1},
                                           ConversionCase{"M3GasToMJ", M3GasToMJ, 10, 351},
                                           ConversionCase{"MJToGJ", MJToGJ, 2500, 2.5},
                                           ConversionCase{"GJToMJ", GJToMJ, 2.5, 2500}));

TEST(EnergyConversion, RoundTripsStayWithinAFewUlps)
{
    // These inputs do not convert to round figures, so each direction may round once.
    // EXPECT_DOUBLE_EQ therefore accepts a difference of up to four units in the last place, where
    // the table above demands none.
    for (double x : {1.0, 3.7, 1234.5678, 1e6}) {
        EXPECT_DOUBLE_EQ(KWhToMJPrim(MJPrimToKWh(x)), x);
        EXPECT_DOUBLE_EQ(M3GasToMJ(MJToM3Gas(x)), x);
        EXPECT_DOUBLE_EQ(GJToMJ(MJToGJ(x)), x);
    }
}

// These numbers are written to files as integers. Inserting or reordering an enumerator would make
// existing files read as a different choice, so a failure here calls for restoring the order
// rather than editing the number.
TEST(DomainTypes, EnumerationOrdinalsAreThoseStoredInFiles)
{
    EXPECT_EQ(static_cast<int>(TGebouwType::None), 4);
    EXPECT_EQ(gfSchoolHoger, 9);
    EXPECT_EQ(gfKantoor, 4);
    EXPECT_EQ(rmWerkGebrU, 7);
    EXPECT_EQ(ptZe, 11);
    EXPECT_EQ(muM2BVO, 8);
    // The last aspect is tied to the count, so an aspect added at the end has to raise
    // kMilieuAspectCount with it.
    EXPECT_EQ(maLanduse, kMilieuAspectCount - 1);
    EXPECT_EQ(static_cast<int>(TAmb::D), 3);
}

// The tables are indexed by ordinal, so a name inserted or dropped shifts all that follow. The
// checks sit at later positions to catch such a shift.
TEST(DomainTypes, DisplayNameTablesFollowTheirEnumerations)
{
    EXPECT_EQ(kGebouwTypeNames[static_cast<int>(TGebouwType::UO)], QStringLiteral("utiliteit bestaand"));
    EXPECT_EQ(kGebouwTypeNames[static_cast<int>(TGebouwType::None)], QStringLiteral("(geen)"));
    EXPECT_EQ(kBouwdeelNames[4], QStringLiteral("Daken"));
    EXPECT_EQ(kBouwdeelNames[6], QStringLiteral("Inrichting"));
    EXPECT_EQ(kEnergieNames[4], QStringLiteral("gas"));
    // Entry 1 has no name but keeps its place, so that later names stay at their ordinals, such as
    // "gas" at 4.
    EXPECT_TRUE(kEnergieNames[1].isEmpty());
    EXPECT_EQ(kVervoerswijzeNames[1], QStringLiteral("O.V."));
}

TEST(DomainTypes, ANewReferenceInputHasZeroesAndAStoreyHeightOf39)
{
    const TRefInvoerFields fields;
    EXPECT_EQ(fields.GetBVO(), 0.0);
    EXPECT_EQ(fields.GetPeoples(), 0.0);
    EXPECT_EQ(fields.GetBouwlagen(), 0);
    EXPECT_EQ(fields.GetGaleryBrdte(), 0.0);
    EXPECT_EQ(fields.GetVerdHoogte(), 3.9);
}

TEST(DomainTypes, ChoiceItemObjectsKeepWhatTheyAreMadeWith)
{
    const TCFactor factor(3, QStringLiteral("HR-ketel"), 95);
    EXPECT_EQ(factor.GetId(), 3);
    EXPECT_EQ(factor.GetDesc(), QStringLiteral("HR-ketel"));
    EXPECT_EQ(factor.GetCFactor(), 95);

    const TApparatuur apparatuur(QStringLiteral("standaard"), 2, 2500, 0.75, 8);
    EXPECT_EQ(apparatuur.GetDesc(), QStringLiteral("standaard"));
    EXPECT_EQ(apparatuur.GetID(), 2);
    EXPECT_EQ(apparatuur.GetQiAppWerkTijd(), 2500);
    EXPECT_EQ(apparatuur.GetFGelijk(), 0.75);
    EXPECT_EQ(apparatuur.GetFApp(), 8);
}

// Only the sign and the step between two serials are checked. Other tests in the same process
// create use functions too, so the absolute number depends on which tests ran before.
TEST(UseFunction, EachDrawsTheNextSerialOfGroupOne)
{
    const TGebruiksFunctie first;
    const TGebruiksFunctie second;
    EXPECT_GT(first.GetCountID(), 0);
    EXPECT_EQ(second.GetCountID(), first.GetCountID() + 1);
}

TEST(UseFunction, AssignCopiesEverythingButTheSerial)
{
    TGebruiksFunctie source;
    source.SetID(gfWinkel);
    source.SetDescr(QStringLiteral("winkel"));
    source.SetGebouwType(TGebouwType::UN);
    source.SetEPCEis(2.6);

    TGebruiksFunctie target;
    // Taken before the assignment, because the serial belongs to the object and has to survive it.
    const int serial = target.GetCountID();
    target.Assign(source);
    EXPECT_EQ(target.GetID(), gfWinkel);
    EXPECT_EQ(target.GetDescr(), QStringLiteral("winkel"));
    EXPECT_EQ(target.GetGebouwType(), TGebouwType::UN);
    EXPECT_EQ(target.GetEPCEis(), 2.6);
    EXPECT_EQ(target.GetCountID(), serial);
}

// ---- The use function's stream section ----

namespace {

// The byte array is returned by value, so it outlives the local buffer. It is taken while the
// writer still exists, so Write must have passed everything on to the buffer by the time it
// returns.
QByteArray WriteUseFunction(const TGebruiksFunctie &function)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TBinWriter writer(buffer);
    function.Write(writer);
    return buffer.data();
}

void ReadUseFunction(const QByteArray &bytes, TGebruiksFunctie &function, const TCookie &cookie)
{
    QBuffer buffer;
    // The data has to be set before opening: QBuffer ignores setData on an open device.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TBinReader reader(buffer);
    function.Read(reader, cookie);
}

// A section as files before version 220 wrote it: with the requirement stored.
QByteArray WriteOldUseFunction(int id, const QString &descr, int gebouwType, double epcEis)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TBinWriter writer(buffer);
    // The head has to match to the letter, because the reader refuses a section with another one.
    writer.StartSection(QStringLiteral("TGebouwFunctie"), QString());
    writer.WriteInteger(id, QStringLiteral("Id"));
    writer.WriteString(descr, QStringLiteral("Descr"));
    writer.WriteInteger(gebouwType, QStringLiteral("GebouwType"));
    // The requirement is the last field of the old layout. A reader that left it unread would
    // stand in the middle of the section afterwards.
    writer.WriteDouble(epcEis, QStringLiteral("EPCEis"));
    writer.EndSection();
    // An empty section behind the first serves as a marker: its head can be read correctly only if
    // the reader stopped exactly at the end of the first one.
    writer.StartSection(QStringLiteral("Volgende"), QString());
    writer.EndSection();
    return buffer.data();
}

} // namespace

TEST(UseFunctionStream, RoundTripTakesTheRequirementFromTheChoiceList)
{
    TGebruiksFunctie written;
    written.SetID(gfKantoor);
    written.SetDescr(QStringLiteral("kantoorgebouw"));
    written.SetGebouwType(TGebouwType::UO);
    written.SetEPCEis(7.5); // not stored

    TGebruiksFunctie read;
    const int serial = read.GetCountID();
    ReadUseFunction(WriteUseFunction(written), read, kCookieVDFL400);
    EXPECT_EQ(read.GetID(), gfKantoor);
    EXPECT_EQ(read.GetDescr(), QStringLiteral("kantoorgebouw"));
    EXPECT_EQ(read.GetGebouwType(), TGebouwType::UO);
    // The 7.5 set above differs from the list's 1.1 for gfKantoor, so a stored or left-over value
    // would show up here.
    EXPECT_DOUBLE_EQ(read.GetEPCEis(), 1.1);
    EXPECT_EQ(read.GetCountID(), serial);
}

// Here stored is the requirement put into the bytes and shown is the one the choice list should
// give in its place.
struct OldUseFunctionCase {
    TGebouwFunctie id;
    double stored;
    double shown;
};

void PrintTo(const OldUseFunctionCase &c, std::ostream *os)
{
    *os << "function " << static_cast<int>(c.id);
}

class OldUseFunction : public ::testing::TestWithParam<OldUseFunctionCase> {};

// A version-111 file stores the requirement; it is read past and the list's value shown all the same.
TEST_P(OldUseFunction, ShowsTheListsRequirementNotTheStoredOne)
{
    const auto &c = GetParam();
    const QByteArray bytes = WriteOldUseFunction(c.id, QStringLiteral("oud"), 2, c.stored);
    // The buffer and reader are built here instead of through ReadUseFunction, because the same
    // reader has to go on into the next section after the use function.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TBinReader reader(buffer);
    TGebruiksFunctie function;
    function.Read(reader, kCookieVDFL111);
    EXPECT_EQ(function.GetID(), c.id);
    EXPECT_EQ(function.GetGebouwType(), TGebouwType::UN);
    EXPECT_DOUBLE_EQ(function.GetEPCEis(), c.shown);
    // The whole section was consumed: the next one follows.
    QString head;
    reader.StartSection(head, QString());
    EXPECT_EQ(head, QStringLiteral("Volgende"));
}

// Each row stores 9.0, which is none of the expected values, so a requirement taken from the file
// cannot pass by chance.
INSTANTIATE_TEST_SUITE_P(
    Functions, OldUseFunction,
    ::testing::Values(OldUseFunctionCase{gfKantoor, 9.0, 1.1}, OldUseFunctionCase{gfSchool, 9.0, 1.3},
                      OldUseFunctionCase{gfSchoolMiddel, 9.0, 1.3},
                      OldUseFunctionCase{gfSchoolHoger, 9.0, 1.3}, OldUseFunctionCase{gfGezondheid, 9.0, 1.0},
                      OldUseFunctionCase{gfWinkel, 9.0, 2.6}, OldUseFunctionCase{gfAppart, 9.0, 0.8},
                      OldUseFunctionCase{gfRijtjes, 9.0, 0.8}, OldUseFunctionCase{gfTweeOnderEen, 9.0, 0.8},
                      OldUseFunctionCase{gfVrijstaand, 9.0, 0.8}));

TEST(UseFunctionStream, AnotherHeadIsRefused)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        TBinWriter writer(buffer);
        // This head differs from the right one only in the case of one letter, so the comparison
        // has to be case-sensitive. The message names the head that was expected, not the one
        // found.
        writer.StartSection(QStringLiteral("TGebouwfunctie"), QString());
        writer.EndSection();
    }
    TGebruiksFunctie function;
    try {
        ReadUseFunction(buffer.data(), function, kCookieVDFL400);
        // FAIL records the failure and returns from the test, so a missing exception does not
        // reach the handler below. An exception of an unrelated type is not caught here and is
        // reported by GoogleTest itself.
        FAIL() << "no exception";
    } catch (const EVdException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TGebouwFunctie"));
    }
}

TEST(UseFunctionStream, AFunctionTheListDoesNotKnowRaisesTheListsIndexError)
{
    TGebruiksFunctie written;
    // The cast makes a value for which the choice list has no entry. The list's own error has to
    // come through unchanged instead of a default requirement; the expectation spans both writing
    // and reading.
    written.SetID(static_cast<TGebouwFunctie>(12));
    TGebruiksFunctie read;
    EXPECT_THROW(ReadUseFunction(WriteUseFunction(written), read, kCookieVDFL400), EStringListError);
}
