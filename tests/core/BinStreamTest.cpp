/*
 * Pins down the byte layout of the binary section stream and what its reader does with damaged
 * input. Writers fill a memory buffer, whose bytes are compared with hex text or handed to a
 * reader as a copy. A section is a character count, the head, a 32-bit body length and the body;
 * value names are not stored, so values must be read in the order and types they were written in.
 * Strings take two bytes per character, or one in ANSI mode, and the reader concludes that mode
 * from the file header or a probed head.
 */
#include "core/VdBinStream.h"

#include "ExceptionMessage.h"
#include "RWSampleTree.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// A writer on a fresh in-memory buffer; Bytes() gives what was written so far.
struct BinOut {
    // Declared before the writer, so it is destroyed after the writer that works on it.
    QBuffer buffer;
    std::unique_ptr<IWriter> writer;

    BinOut()
    {
        buffer.open(QIODevice::ReadWrite);
        writer = TWriterFactory::CreateFromStream(buffer);
    }
    QByteArray Bytes() const { return buffer.data(); }
};

// A reader on a copy of the given bytes.
struct BinIn {
    QBuffer buffer;
    std::unique_ptr<TBinReader> reader;

    explicit BinIn(const QByteArray &bytes)
    {
        // QBuffer ignores setData while it is open, so the bytes have to be in place before open.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<TBinReader>(buffer);
    }
};

QByteArray Hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray SampleBytes(bool ansi = false)
{
    BinOut out;
    out.writer->SetANSI(ansi);
    WriteSampleTree(*out.writer, RWSampleTree());
    return out.Bytes();
}

} // namespace

// Adds up as 4 (character count 2) + 4 (T and X in UTF-16) + 4 (body length) + 4 (the integer) =
// 16. Neither the section name nor the value name leaves a byte behind.
TEST(BinStream, SectionHoldingAnIntegerIsSixteenBytes)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("TX"), QStringLiteral("ignored"));
    out.writer->WriteInteger(5, QStringLiteral("Waarde"));
    out.writer->EndSection();
    EXPECT_EQ(out.Bytes(), Hex("02000000 54005800 04000000 05000000"));
}

// The body length is 0, so the section ends right after its length field, 10 bytes in. EndSection
// must accept that position although nothing was read.
TEST(BinStream, EmptySectionReadsBackAtItsEndAtOnce)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("A"), QString());
    out.writer->EndSection();
    ASSERT_EQ(out.Bytes(), Hex("01000000 4100 00000000"));

    BinIn in(out.Bytes());
    QString head;
    in.reader->StartSection(head, QString());
    EXPECT_EQ(head, QStringLiteral("A"));
    EXPECT_TRUE(in.reader->ReachedEndOfSection());
    EXPECT_NO_THROW(in.reader->EndSection());
}

// A length stands before its body but is known only when the section closes, so EndSection
// completes the innermost open section first, and the outer length then includes the finished
// inner one.
TEST(BinStream, OuterLengthCountsTheNestedSection)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("O"), QString());
    out.writer->StartSection(QStringLiteral("I"), QString());
    out.writer->WriteBoolean(true, QString());
    out.writer->EndSection();
    out.writer->EndSection();
    // Outer body: inner head (4 + 2), inner length (4), inner body (1).
    EXPECT_EQ(out.Bytes(), Hex("01000000 4f00 0b000000 01000000 4900 01000000 01"));
}

// 1.0 is 0x3ff0000000000000, hence six zero bytes before f03f. The list is its item count 2
// followed by two ordinary strings with their own character counts, and the blob is a byte count
// before the raw bytes.
TEST(BinStream, ValuesAreLittleEndian)
{
    BinOut out;
    out.writer->WriteInt64(0x0102030405060708LL, QString());
    out.writer->WriteDouble(1.0, QString());
    out.writer->WriteBoolean(false, QString());
    out.writer->WriteStringList({QStringLiteral("a"), QStringLiteral("bc")}, QString());
    const std::array<char, 2> blob{'x', 'y'};
    out.writer->WriteBlob(blob.data(), 2, QString());
    EXPECT_EQ(out.Bytes(), Hex("0807060504030201 000000000000f03f 00 02000000 01000000 6100 02000000 62006300"
                               "02000000 7879"));
}

TEST(BinStream, TreeWithEveryValueKindRoundTrips)
{
    const RWSampleTree written;
    BinOut out;
    WriteSampleTree(*out.writer, written);
    BinIn in(out.Bytes());
    EXPECT_EQ(ReadSampleTree(*in.reader), written);
    EXPECT_FALSE(in.reader->IsANSI());
}

TEST(BinStream, OlderCookieLeavesTheGatedValueOut)
{
    RWSampleTree written;
    written.Header = QStringLiteral("VDFL300");
    // Under this older header the value does not travel through the stream, so the expected tree
    // has to hold what the reader gives back, 0.
    written.GatedValue = 0;
    BinOut out;
    WriteSampleTree(*out.writer, written);
    BinIn in(out.Bytes());
    EXPECT_EQ(ReadSampleTree(*in.reader), written);
}

// Both calls treat the stream as a whole, whatever its position. The source stands at 4, yet all
// six bytes are written. The target's 25 old bytes are replaced rather than overwritten from
// position 3, so no tail remains, and it is left at 0, ready to be read.
TEST(BinStream, StreamValueIsCopiedWholeAndRewound)
{
    QBuffer source;
    source.setData("abcdef");
    source.open(QIODevice::ReadOnly);
    source.seek(4);
    BinOut out;
    out.writer->WriteStream(source, QString());
    EXPECT_EQ(source.pos(), 6);
    EXPECT_EQ(out.Bytes(), Hex("06000000") + "abcdef");

    BinIn in(out.Bytes());
    QBuffer target;
    target.setData("something longer than six");
    target.open(QIODevice::ReadWrite);
    target.seek(3);
    in.reader->ReadStream(target, QString());
    EXPECT_EQ(target.data(), QByteArray("abcdef"));
    EXPECT_EQ(target.pos(), 0);
}

TEST(BinStream, WrongHeadRaisesInvalidHeader)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("TGebouw"), QString());
    out.writer->EndSection();
    BinIn in(out.Bytes());
    EXPECT_EQ(MessageOf([&] { StartExpectedSection(*in.reader, QStringLiteral("TWijk")); }),
              QStringLiteral("Invalid header: TWijk"));
}

TEST(BinStream, ReadPastTheSectionEndRaisesBlockSizeMismatch)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("A"), QString());
    out.writer->WriteInteger(1, QString());
    out.writer->EndSection();
    BinIn in(out.Bytes());
    QString head;
    int32_t value = 0;
    in.reader->StartSection(head, QString());
    in.reader->ReadInteger(value, QString());
    EXPECT_EQ(MessageOf([&] { in.reader->ReadInteger(value, QString()); }),
              QStringLiteral("Block size mismatch"));
}

// The inner body holds two 1-byte values, so a 4-byte read that starts inside it runs two bytes
// into the 77 behind it and takes 01 01 4d 00. The read passes because it begins before the
// section's end; EndSection finds the position past that end and raises.
TEST(BinStream, ValueStraddlingTheEndShowsAtEndSection)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("O"), QString());
    out.writer->StartSection(QStringLiteral("I"), QString());
    out.writer->WriteBoolean(true, QString());
    out.writer->WriteBoolean(true, QString());
    out.writer->EndSection();
    out.writer->WriteInteger(77, QString());
    out.writer->EndSection();

    BinIn in(out.Bytes());
    QString head;
    int32_t value = 0;
    in.reader->StartSection(head, QString());
    in.reader->StartSection(head, QString());
    EXPECT_NO_THROW(in.reader->ReadInteger(value, QString()));
    EXPECT_EQ(MessageOf([&] { in.reader->EndSection(); }), QStringLiteral("Block size mismatch"));
}

TEST(BinStream, BlobOfAnotherSizeRaisesBlobSizeMismatch)
{
    BinOut out;
    const char one = 3;
    out.writer->WriteBlob(&one, 1, QString());
    BinIn in(out.Bytes());
    std::array<char, 8> target{};
    EXPECT_EQ(MessageOf([&] { in.reader->ReadBlob(target.data(), 8, QString()); }),
              QStringLiteral("Blob size mismatch"));
}

// Offset 6 is the low byte of the body length, behind the count (4) and the head (2). StartSection
// itself raises, before any value is asked for.
TEST(BinStream, SectionLengthPastTheStreamRaisesFileTruncated)
{
    QByteArray bytes = Hex("01000000 4100 00000000");
    bytes[6] = 1; // the body would need one more byte than the stream holds
    BinIn in(bytes);
    QString head;
    EXPECT_EQ(MessageOf([&] { in.reader->StartSection(head, QString()); }), QStringLiteral("File truncated"));
}

// Stored lengths and counts are outside input: whatever they hold, the reader reports damage and never
// goes back, overflows or reads beyond the section.
struct DamageCase {
    const char *bytes;
    const char *message;
};

class BinDamage : public ::testing::TestWithParam<DamageCase> {};

// The three calls share one lambda and the first exception ends it, so a case may strike at the
// section length, the string count or the stream count.
TEST_P(BinDamage, IsReportedAsThePersistenceError)
{
    BinIn in(Hex(GetParam().bytes));
    QString head;
    QString text;
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    EXPECT_EQ(MessageOf([&] {
                  in.reader->StartSection(head, QString());
                  in.reader->ReadString(text, QString());
                  in.reader->ReadStream(target, QString());
              }),
              QString::fromLatin1(GetParam().message));
}

// Worked out: 0x7fffffff characters need 0xfffffffe bytes, which is -2 as a signed 32-bit integer.
// Three characters need 6 bytes while 8 - 4 = 4 are left in the section. f0ffffff is -16. A stream
// count of 5 meets a section with no bytes left.
INSTANTIATE_TEST_SUITE_P(Cases, BinDamage,
                         ::testing::Values(
                             // Section length -4 would point back into the head.
                             DamageCase{"01000000 4100 fcffffff 00000000", "Block size mismatch"},
                             // Length 0x7fffffff: position + L overflows 32 bits.
                             DamageCase{"01000000 4100 ffffff7f 00000000", "File truncated"},
                             // A string count whose byte count overflows 32 bits.
                             DamageCase{"01000000 4100 08000000 ffffff7f 00000000", "Block size mismatch"},
                             // A string count reaching past the section.
                             DamageCase{"01000000 4100 08000000 03000000 4100 4200", "Block size mismatch"},
                             // A negative stream count.
                             DamageCase{"01000000 4100 08000000 00000000 f0ffffff", "Block size mismatch"},
                             // A stream count reaching past the section.
                             DamageCase{"01000000 4100 08000000 00000000 05000000", "Block size mismatch"},
                             // A nested section reaching past its enclosing one but not past the stream.
                             DamageCase{"01000000 4100 04000000 01000000 4200 05000000 0000000000000000",
                                        "Block size mismatch"}));

// A count of -1 yields an empty string and uses up only its own four bytes, so the next string
// starts right behind it.
TEST(BinStream, NegativeStringCountReadsEmpty)
{
    BinIn in(Hex("ffffffff 01000000 4100"));
    QString text = QStringLiteral("x");
    in.reader->ReadString(text, QString());
    EXPECT_TRUE(text.isEmpty());
    in.reader->ReadString(text, QString());
    EXPECT_EQ(text, QStringLiteral("A"));
}

TEST(BinStream, ClosingMoreSectionsThanOpenedRaises)
{
    // With parentheses this would declare a function; the braces make it an object.
    BinIn in{QByteArray()};
    EXPECT_EQ(MessageOf([&] { in.reader->EndSection(); }), QStringLiteral("Block size mismatch"));
}

// Damage need not be noticed, since a changed byte inside a value can still read as valid data. A
// failure has to show as an EVdException, because any other exception type escapes the catch and
// fails the test.
TEST(BinStream, RandomDamageNeverCrashesTheReader)
{
    const QByteArray good = SampleBytes();
    std::mt19937 random(20240917);
    std::uniform_int_distribution<int> byteValue(0, 255);
    int failures = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray damaged = good;
        std::uniform_int_distribution<int> position(0, int(damaged.size()) - 1);
        const int changes = 1 + round % 4;
        for (int i = 0; i < changes; ++i)
            damaged[position(random)] = char(byteValue(random));
        if (round % 5 == 0)
            damaged.truncate(position(random));
        BinIn in(damaged);
        try {
            ReadSampleTree(*in.reader);
        } catch (const EVdException &) {
            ++failures;
        }
        ASSERT_LE(in.buffer.pos(), damaged.size());
    }
    EXPECT_GT(failures, 0);
}

// The header goes first because the reader takes the string mode from it. In ANSI the characters
// U+0132 and U+20AC are lost to a question mark, while é (U+00E9) fits in one byte and comes back
// unchanged.
TEST(BinStream, CharactersAboveLatin1SurviveUtf16AndBecomeQuestionMarksInAnsi)
{
    const QString text = QStringLiteral("Ĳssel € é");
    for (const bool ansi : {false, true}) {
        BinOut out;
        out.writer->SetANSI(ansi);
        out.writer->WriteFileHeader(QStringLiteral("VDFL400"));
        out.writer->WriteString(text, QString());
        BinIn in(out.Bytes());
        QString header;
        QString back;
        in.reader->ReadFileHeader(header);
        in.reader->ReadString(back, QString());
        EXPECT_EQ(header, QStringLiteral("VDFL400"));
        EXPECT_EQ(in.reader->IsANSI(), ansi);
        EXPECT_EQ(back, ansi ? QStringLiteral("?ssel ? é") : text);
    }
}

TEST(BinStream, AnsiDataIsOneBytePerCharacter)
{
    const QByteArray bytes = SampleBytes(true);
    EXPECT_TRUE(bytes.startsWith(Hex("07000000") + "VDFL400" + Hex("08000000") + "TProject"));
    BinIn in(bytes);
    EXPECT_EQ(ReadSampleTree(*in.reader).Name, QStringLiteral("Caf\u00e9 ?sselmeer ? 0012"));
}

// An empty header has no characters that could tell the mode, so the reader must keep the one it
// had. Falling back to a fixed mode would misread the text behind it in one of the two runs: its
// 13 characters take 26 bytes in UTF-16 and 13 in ANSI.
TEST(BinStream, EmptyHeaderKeepsTheStringModeOfTheHeaderBefore)
{
    for (const bool ansi : {false, true}) {
        BinOut out;
        out.writer->SetANSI(ansi);
        out.writer->WriteFileHeader(QStringLiteral("TGebouw_WN_UI"));
        out.writer->WriteFileHeader(QString());
        out.writer->WriteString(QStringLiteral("Rijtjeswoning"), QString());
        BinIn in(out.Bytes());
        QString className;
        QString treeName = QStringLiteral("x");
        QString text;
        in.reader->ReadFileHeader(className);
        in.reader->ReadFileHeader(treeName);
        in.reader->ReadString(text, QString());
        EXPECT_EQ(className, QStringLiteral("TGebouw_WN_UI"));
        EXPECT_TRUE(treeName.isEmpty());
        EXPECT_EQ(in.reader->IsANSI(), ansi);
        EXPECT_EQ(text, QStringLiteral("Rijtjeswoning"));
    }
}

// The header is stored as 01000000 5600. Taken as one byte per character it ends after 56, at
// position 5 of 6, and the zero byte stays unread.
TEST(BinStream, OneCharacterUtf16HeaderIsTakenForAnsi)
{
    BinOut out;
    out.writer->WriteFileHeader(QStringLiteral("V"));
    BinIn in(out.Bytes());
    QString header;
    in.reader->ReadFileHeader(header);
    EXPECT_EQ(header, QStringLiteral("V"));
    EXPECT_TRUE(in.reader->IsANSI());
    EXPECT_EQ(in.buffer.pos(), out.Bytes().size() - 1);
}

// The body of A is 4 + 4 + 8 = 16 bytes, of which 4 are read. SkipSection passes the other 12 and
// stands in for EndSection.
TEST(BinStream, SkipSectionContinuesWithTheNextSection)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("A"), QString());
    out.writer->WriteInteger(1, QString());
    out.writer->WriteString(QStringLiteral("rest"), QString());
    out.writer->EndSection();
    out.writer->StartSection(QStringLiteral("B"), QString());
    out.writer->EndSection();
    BinIn in(out.Bytes());
    QString head;
    int32_t value = 0;
    in.reader->StartSection(head, QString());
    in.reader->ReadInteger(value, QString());
    in.reader->SkipSection();
    in.reader->StartSection(head, QString());
    EXPECT_EQ(head, QStringLiteral("B"));
}

// A probe for another head returns false and puts the position back, so a caller can try one head
// after another. The comparison ignores case: twijk opens TWijk. The peeked name is empty because
// the stream stores none.
TEST(BinStream, PeekAndProbeLeaveThePositionWhenNothingIsOpened)
{
    BinOut out;
    out.writer->StartSection(QStringLiteral("TWijk"), QString());
    out.writer->EndSection();
    BinIn in(out.Bytes());
    QString head;
    QString name = QStringLiteral("x");
    in.reader->PeekSection(head, name);
    EXPECT_EQ(head, QStringLiteral("TWijk"));
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(in.buffer.pos(), 0);
    EXPECT_FALSE(in.reader->StartSectionANSISafe(QStringLiteral("TGebouw"), QString()));
    EXPECT_EQ(in.buffer.pos(), 0);
    EXPECT_TRUE(in.reader->StartSectionANSISafe(QStringLiteral("twijk"), QString()));
    EXPECT_TRUE(in.reader->ReachedEndOfSection());
    EXPECT_NO_THROW(in.reader->EndSection());
}

// There is no file header here, so the probe itself has to recognise the one-byte head and set the
// mode. Left in UTF-16, the reader would want 6 bytes for abc where the section has 3.
TEST(BinStream, ProbeFindsAnAnsiHeadAndSwitchesMode)
{
    BinOut out;
    out.writer->SetANSI(true);
    out.writer->StartSection(QStringLiteral("TWijk"), QString());
    out.writer->WriteString(QStringLiteral("abc"), QString());
    out.writer->EndSection();
    BinIn in(out.Bytes());
    EXPECT_TRUE(in.reader->StartSectionANSISafe(QStringLiteral("TWijk"), QString()));
    EXPECT_TRUE(in.reader->IsANSI());
    QString text;
    in.reader->ReadString(text, QString());
    EXPECT_EQ(text, QStringLiteral("abc"));
    EXPECT_NO_THROW(in.reader->EndSection());
}

// A caller's stream is used from where it stands. Started at 0, the reader would return 0x78787878
// from the filler instead of 12345.
TEST(BinStream, ReaderOnACallersStreamStartsAtItsPosition)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write(QByteArray(100, 'x'));
    {
        auto writer = TWriterFactory::CreateFromStream(buffer);
        writer->WriteInteger(12345, QString());
    }
    ASSERT_EQ(buffer.size(), 104);
    buffer.seek(100);
    auto reader = TReaderFactory::CreateFromStream(buffer);
    int32_t value = 0;
    reader->ReadInteger(value, QString());
    EXPECT_EQ(value, 12345);
}

// Writing left the position at 4, the end of the data; a reader that takes over the stream has to
// go back to 0.
TEST(BinStream, OwnedStreamStartsAtZero)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    buffer->write(Hex("2a000000"));
    auto reader = TReaderFactory::CreateFromStream(std::move(buffer));
    int32_t value = 0;
    reader->ReadInteger(value, QString());
    EXPECT_EQ(value, 42);
}

TEST(BinStream, BinaryFileRoundTrips)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("kopie.bin"));
    QFile old(fileName);
    old.open(QIODevice::WriteOnly);
    old.write(QByteArray(1000, 'z'));
    old.close();
    // The writer is a temporary that dies at the end of this statement, so the file is finished
    // before its size is read.
    WriteSampleTree(*TWriterFactory::CreateFromBinFile(fileName), RWSampleTree());
    EXPECT_EQ(QFile(fileName).size(), SampleBytes().size());
    EXPECT_EQ(ReadSampleTree(*TReaderFactory::CreateFromBinFile(fileName)), RWSampleTree());
    EXPECT_THROW(TReaderFactory::CreateFromBinFile(dir.filePath(QStringLiteral("geen.bin"))), EFOpenError);
}
