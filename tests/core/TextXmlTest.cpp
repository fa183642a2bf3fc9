/*
 * Writes values and nested sections through the text, XML and binary forms and reads them back,
 * checking both the exact output and the errors. The text tests work in memory: TextOut collects
 * UTF-16LE bytes, TextLines splits them for comparison, and TextIn opens a fresh reader on them.
 * The XML and factory tests use files in a temporary directory that lasts for one test. Reading
 * must follow the order and names of writing, and a section has to be read to its end or skipped
 * before it is left. XML output reaches the disk only at Save.
 */
#include "core/VdBinStream.h"
#include "core/VdTextXml.h"

#include "ExceptionMessage.h"
#include "RWSampleTree.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The text form's lines from UTF-16LE bytes; every line must end in CR LF.
QStringList TextLines(const QByteArray &bytes)
{
    // Two bytes make one UTF-16 code unit. The conversion names the byte order, so the result is
    // the same on a big-endian machine.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes.constData(), text.size(), text.data());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The closing CR LF leaves an empty string after the split: "a\r\nb\r\n" gives "a", "b" and
    // "", and the last one is no line.
    lines.removeLast();
    return lines;
}

// The inverse of TextLines: it puts CR LF after the last line too, so a test can build or damage a
// text line by line and feed it to TextIn.
QByteArray TextBytes(const QStringList &lines)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes(text.size() * 2, '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// A text writer on a buffer that the test can still look into after the writer has gone.
struct TextOut {
    // The buffer inside the writer points at this array, so it must be declared before the writer:
    // members are destroyed in reverse order and the array then outlives the buffer. For the same
    // reason a TextOut must not be moved once it is built.
    QByteArray bytes;
    std::unique_ptr<IWriter> writer;

    TextOut()
    {
        auto buffer = std::make_unique<QBuffer>(&bytes);
        buffer->open(QIODevice::ReadWrite);
        writer = TWriterFactory::CreateFromTextStream(std::move(buffer));
    }
    QStringList Lines() const { return TextLines(bytes); }
};

std::unique_ptr<IReader> TextIn(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    // QBuffer takes new data only while it is closed, so this has to come before open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return TReaderFactory::CreateFromTextStream(std::move(buffer));
}

} // namespace

TEST(TextForm, WritesTheExampleWithThePlaceholderPatchedInPlace)
{
    TextOut out;
    out.writer->WriteFileHeader(QStringLiteral("VDFL400"));
    out.writer->StartSection(QStringLiteral("TProject"), QString());
    out.writer->WriteInteger(7, QStringLiteral("ID"));
    out.writer->WriteString(QStringLiteral("x"), QStringLiteral("Description"));
    out.writer->EndSection();
    out.writer->Save();
    EXPECT_EQ(out.Lines(), (QStringList{QStringLiteral("FileId=VDFL400"), QStringLiteral("StartSection="),
                                        QStringLiteral("  SectionId=TProject"),
                                        QStringLiteral("  EndSectionLine=00000007"), QStringLiteral("  ID=7"),
                                        QStringLiteral("  Description=x"), QStringLiteral("EndSection=7")}));

    auto reader = TextIn(out.bytes);
    QString header;
    int32_t id = 0;
    QString description;
    reader->ReadFileHeader(header);
    StartExpectedSection(*reader, QStringLiteral("TProject"));
    reader->ReadInteger(id, QStringLiteral("ID"));
    // The end is reached when the next line is the section's EndSection, not when that line has
    // been read: false while Description is still to come, true right after it. After the last
    // section the end of the text counts as an end as well.
    EXPECT_FALSE(reader->ReachedEndOfSection());
    reader->ReadString(description, QStringLiteral("Description"));
    EXPECT_TRUE(reader->ReachedEndOfSection());
    reader->EndSection();
    EXPECT_TRUE(reader->ReachedEndOfSection());
    EXPECT_EQ(header, QStringLiteral("VDFL400"));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(description, QStringLiteral("x"));
}

TEST(TextForm, NestedSectionsIndentAndUnnamedValuesCountPerSection)
{
    TextOut out;
    out.writer->StartSection(QStringLiteral("Buiten"), QString());
    out.writer->WriteInteger(1, QString());
    out.writer->StartSection(QStringLiteral("Binnen"), QStringLiteral("naam"));
    out.writer->WriteBoolean(true, QString());
    out.writer->EndSection();
    out.writer->WriteDouble(1.5, QString());
    out.writer->EndSection();
    EXPECT_EQ(out.Lines(),
              (QStringList{QStringLiteral("StartSection="), QStringLiteral("  SectionId=Buiten"),
                           QStringLiteral("  EndSectionLine=00000011"), QStringLiteral("  Item1=1"),
                           QStringLiteral("  StartSection=naam"), QStringLiteral("    SectionId=Binnen"),
                           QStringLiteral("    EndSectionLine=00000009"), QStringLiteral("    Item1=TRUE"),
                           QStringLiteral("  EndSection=9"), QStringLiteral("  Item2=1.5"),
                           QStringLiteral("EndSection=11")}));
}

TEST(TextForm, ValueKeepsEverythingAfterTheFirstEqualsSign)
{
    TextOut out;
    // A split at the last equals sign would give the name "Formule=a" and the value "b", and the
    // read by name would fail.
    out.writer->WriteString(QStringLiteral("a=b"), QStringLiteral("Formule"));
    EXPECT_EQ(out.Lines(), QStringList{QStringLiteral("Formule=a=b")});
    QString back;
    TextIn(out.bytes)->ReadString(back, QStringLiteral("Formule"));
    EXPECT_EQ(back, QStringLiteral("a=b"));
}

TEST(TextForm, DoublesUseAPointAndFifteenDigitsWhateverTheLocale)
{
    // The test proves something only under a locale with a decimal comma, so it stops here under
    // any other.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    TextOut out;
    for (const double value : {1.5, 1.0 / 3.0, 1e20, -2.5e-7, 0.0})
        out.writer->WriteDouble(value, QString());
    EXPECT_EQ(out.Lines(),
              (QStringList{QStringLiteral("Item1=1.5"), QStringLiteral("Item2=0.333333333333333"),
                           QStringLiteral("Item3=1E20"), QStringLiteral("Item4=-2.5E-7"),
                           QStringLiteral("Item5=0")}));
    auto reader = TextIn(out.bytes);
    double value = 0;
    reader->ReadDouble(value, QString());
    EXPECT_EQ(value, 1.5);
    // One third is read only to step past it. Its fifteen digits do not give back the same double,
    // so an exact comparison would fail.
    reader->ReadDouble(value, QString());
    reader->ReadDouble(value, QString());
    EXPECT_EQ(value, 1e20);
}

TEST(TextForm, BlobIsWrittenAsHexAndItsSizeIsChecked)
{
    TextOut out;
    const std::array<unsigned char, 3> blob{0x01, 0xAB, 0xFF};
    out.writer->WriteBlob(blob.data(), 3, QStringLiteral("Stamp"));
    EXPECT_EQ(out.Lines(),
              (QStringList{QStringLiteral("Stamp_Size=3"), QStringLiteral("Stamp_Data=01ABFF")}));
    // The buffer is one byte larger than the stored blob. The reader compares the stored size, 3,
    // with the size asked for, 4, and refuses instead of filling part of the buffer.
    std::array<unsigned char, 4> four{};
    EXPECT_EQ(MessageOf([&] { TextIn(out.bytes)->ReadBlob(four.data(), 4, QStringLiteral("Stamp")); }),
              QStringLiteral("Blob size mismatch"));
}

TEST(TextForm, ReadingAnotherNameRaisesWrongItem)
{
    TextOut out;
    out.writer->WriteString(QStringLiteral("x"), QStringLiteral("Omschrijving"));
    QString value;
    // Values are not searched for by name: the next line must carry the name asked for, so a
    // reader has to follow the writer's order exactly.
    EXPECT_EQ(MessageOf([&] { TextIn(out.bytes)->ReadString(value, QStringLiteral("Naam")); }),
              QStringLiteral("Wrong item read Naam"));
}

TEST(TextForm, SectionNameAndLengthAreChecked)
{
    TextOut out;
    out.writer->StartSection(QStringLiteral("A"), QStringLiteral("echt"));
    out.writer->WriteInteger(1, QStringLiteral("N"));
    out.writer->EndSection();
    QString head;
    // The message gives the name found in the text, not the one asked for. The XML reader does it
    // the other way round.
    EXPECT_EQ(MessageOf([&] { TextIn(out.bytes)->StartSection(head, QStringLiteral("ander")); }),
              QStringLiteral("Wrong section: echt"));

    // N has not been read yet, so the next line is not EndSection and closing is refused.
    // SkipSection is the way to leave a section with values unread.
    auto reader = TextIn(out.bytes);
    reader->StartSection(head, QStringLiteral("echt"));
    EXPECT_EQ(MessageOf([&] { reader->EndSection(); }), QStringLiteral("Wrong item read EndSection"));

    auto skipping = TextIn(out.bytes);
    skipping->StartSection(head, QStringLiteral("echt"));
    EXPECT_NO_THROW(skipping->SkipSection());
    EXPECT_TRUE(skipping->ReachedEndOfSection());

    // An EndSection line at another place than announced.
    QStringList lines = out.Lines();
    lines[2] = QStringLiteral("  EndSectionLine=00000009");
    auto damaged = TextIn(TextBytes(lines));
    int32_t value = 0;
    damaged->StartSection(head, QStringLiteral("echt"));
    damaged->ReadInteger(value, QStringLiteral("N"));
    EXPECT_EQ(MessageOf([&] { damaged->EndSection(); }), QStringLiteral("Block size mismatch"));
}

TEST(TextForm, PeekLeavesThePlaceAndProbingIsNotAvailable)
{
    TextOut out;
    out.writer->StartSection(QStringLiteral("TWijk"), QStringLiteral("w"));
    out.writer->EndSection();
    auto reader = TextIn(out.bytes);
    QString head;
    QString name;
    reader->PeekSection(head, name);
    EXPECT_EQ(head, QStringLiteral("TWijk"));
    EXPECT_EQ(name, QStringLiteral("w"));
    // Neither the peek nor this refused call moves the reader, since the StartSection below still
    // finds the same section.
    EXPECT_EQ(MessageOf([&] { reader->StartSectionANSISafe(QStringLiteral("TWijk"), QString()); }),
              QStringLiteral("TTextReader.StartSection - this version not implemented for TTextReader"));
    reader->StartSection(head, QStringLiteral("w"));
    EXPECT_NO_THROW(reader->EndSection());
}

TEST(TextForm, AnIntegerThatDoesNotParseRaisesAndADoubleReadsZero)
{
    auto reader = TextIn(TextBytes({QStringLiteral("N=zeven"), QStringLiteral("D=twee")}));
    int32_t number = 0;
    // Starts at a value other than 0, so the check below shows that the failed conversion really
    // stores 0 and does not leave the variable alone.
    double real = 5;
    EXPECT_THROW(reader->ReadInteger(number, QStringLiteral("N")), EConvertError);
    auto second = TextIn(TextBytes({QStringLiteral("D=twee")}));
    second->ReadDouble(real, QStringLiteral("D"));
    EXPECT_EQ(real, 0.0);
}

TEST(TextForm, DamagedListCountStopsAtTheEndOfTheText)
{
    // The count announces two billion lines and one follows. Reading stops where the text ends and
    // keeps what it found, so the count cannot be taken as the size of the result.
    auto reader = TextIn(TextBytes({QStringLiteral("Memo_Count=2000000000"), QStringLiteral("Memo_0=a")}));
    QStringList lines;
    reader->ReadStringList(lines, QStringLiteral("Memo"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("a")});
}

TEST(TextForm, NoAnsiMode)
{
    TextOut out;
    EXPECT_EQ(MessageOf([&] { out.writer->SetANSI(true); }),
              QStringLiteral("TTextWriter.SetANSI - not supported"));
}

// The hexadecimal text of bytes, decoded the lenient way: only 1-9, A-F and a-f count.
struct HexCase {
    const char *text;
    // Read with QByteArray::fromHex, which skips invalid characters instead of counting them as 0,
    // so this column must hold whole, valid pairs.
    const char *bytes; // as hex
};

class HexDecoding : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexDecoding, TakesCharactersInPairs)
{
    EXPECT_EQ(TStringBinConverter::StringToBytes(QString::fromLatin1(GetParam().text)),
              QByteArray::fromHex(GetParam().bytes));
}

// A character that is no hex digit counts as 0 and keeps its place in the pair: "zz9z" is read as
// 00 and 90. A last character without a partner is dropped, so "ABC" gives only AB and "1" gives
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, HexDecoding,
                         ::testing::Values(HexCase{"01ABFF", "01abff"}, HexCase{"01abff", "01abff"},
                                           HexCase{"0G", "00"}, HexCase{"1", ""}, HexCase{"ABC", "ab"},
                                           HexCase{"zz9z", "0090"}));

TEST(TextForm, DecodedStreamIsWrittenFromTheStartAndNotShortened)
{
    QBuffer stream;
    stream.setData("abcdef");
    stream.open(QIODevice::ReadWrite);
    stream.seek(4);
    // 58 and 59 are the codes of X and Y. They land at the start although the stream stood at 4,
    // the four bytes behind them stay, and the position goes back to 0.
    TStringBinConverter::StringToStream(QStringLiteral("5859"), stream);
    EXPECT_EQ(stream.data(), QByteArray("XYcdef"));
    EXPECT_EQ(stream.pos(), 0);
    std::array<char, 2> blob{'-', '-'};
    // The text holds three bytes, A, B and C, but the buffer has room for two. The size passed in
    // limits the copy, and the result is the number of bytes stored.
    EXPECT_EQ(TStringBinConverter::StringToBlob(QStringLiteral("414243"), blob.data(), 2), 2);
    EXPECT_EQ(QByteArray(blob.data(), 2), QByteArray("AB"));
}

// The sample tree through the files the factory makes by extension.
class FileForms : public ::testing::TestWithParam<const char *> {};

TEST_P(FileForms, TreeRoundTrips)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromLatin1(GetParam()));
    const RWSampleTree written;
    {
        // The writer lives in its own block so that it has let go of the file before the reader
        // opens it. Save is needed as well, because the XML form writes nothing earlier.
        auto writer = TWriterFactory::CreateFromFile(fileName);
        WriteSampleTree(*writer, written);
        writer->Save();
    }
    auto reader = TReaderFactory::CreateFromFile(fileName);
    EXPECT_EQ(ReadSampleTree(*reader), written);
}

// The names also cover an extension in capitals and a name without one, which falls back to the
// binary form.
INSTANTIATE_TEST_SUITE_P(Cases, FileForms, ::testing::Values("boom.txt", "boom.XML", "boom.bin", "boom"));

struct ExtensionCase {
    const char *fileName;
    const char *form;
};

class FactoryExtension : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(FactoryExtension, ChoosesTheFormByTheExtensionInAnyCase)
{
    // Declared before the writer, so the directory is removed only after the writer is gone.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromLatin1(GetParam().fileName));
    auto writer = TWriterFactory::CreateFromFile(fileName);
    const char *form = dynamic_cast<TXMLWriter *>(writer.get())    ? "xml"
                       : dynamic_cast<TTextWriter *>(writer.get()) ? "text"
                       : dynamic_cast<TBinWriter *>(writer.get())  ? "binary"
                                                                   : "?";
    EXPECT_STREQ(form, GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FactoryExtension,
    ::testing::Values(ExtensionCase{"model.xml", "xml"}, ExtensionCase{"MODEL.XML", "xml"},
                      ExtensionCase{"model.Xml", "xml"}, ExtensionCase{"notes.txt", "text"},
                      ExtensionCase{"data.bin", "binary"}, ExtensionCase{"data", "binary"}));

TEST(XmlForm, DocumentHoldsSectionsAsElementsWithADescription)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("model.xml"));
    TXMLWriter writer(fileName);
    writer.WriteFileHeader(QStringLiteral("VDFL400"));
    writer.StartSection(QStringLiteral("TProject"), QString());
    writer.WriteInteger(7, QStringLiteral("ID"));
    // An unnamed value with markup characters: it must be escaped in the file, or the document
    // would not parse below. The named ID before it takes no number, so this one becomes Item1.
    writer.WriteString(QStringLiteral("<x & y>"), QString());
    writer.StartSection(QStringLiteral("TWijk"), QStringLiteral("w"));
    writer.WriteBoolean(false, QString());
    writer.EndSection();
    writer.WriteDouble(1.5, QString());
    writer.EndSection();
    EXPECT_FALSE(QFile::exists(fileName)); // nothing is written before Save
    writer.Save();

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("Model"));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("FileId")).text(), QStringLiteral("VDFL400"));
    const QDomElement project = root.firstChildElement(QStringLiteral("TProject"));
    // The attribute is there even though the section was opened with an empty name.
    EXPECT_TRUE(project.hasAttribute(QStringLiteral("Description")));
    EXPECT_EQ(project.firstChildElement(QStringLiteral("Item1")).text(), QStringLiteral("<x & y>"));
    EXPECT_EQ(project.firstChildElement(QStringLiteral("Item2")).text(), QStringLiteral("1.5"));
    const QDomElement wijk = project.firstChildElement(QStringLiteral("TWijk"));
    EXPECT_EQ(wijk.attribute(QStringLiteral("Description")), QStringLiteral("w"));
    EXPECT_EQ(wijk.firstChildElement(QStringLiteral("Item1")).text(), QStringLiteral("FALSE"));
}

TEST(XmlForm, ReaderChecksNamesAndTheEndOfASection)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("model.xml"));
    {
        TXMLWriter writer(fileName);
        writer.StartSection(QStringLiteral("TWijk"), QStringLiteral("w"));
        writer.WriteInteger(1, QStringLiteral("N"));
        writer.EndSection();
        writer.StartSection(QStringLiteral("TGebouw"), QString());
        writer.EndSection();
        writer.Save();
    }
    QString head;
    QString name;
    int32_t value = 0;
    // The message repeats the name asked for, x, where the text reader reports the one it found.
    // The failing calls here use readers of their own, so the reader below starts at the
    // beginning.
    EXPECT_EQ(MessageOf([&] { TXMLReader(fileName).StartSection(head, QStringLiteral("x")); }),
              QStringLiteral("Wrong section: x"));
    EXPECT_EQ(MessageOf([&] {
                  TXMLReader reader(fileName);
                  reader.StartSection(head, QStringLiteral("w"));
                  reader.ReadInteger(value, QStringLiteral("M"));
              }),
              QStringLiteral("Wrong item read M"));
    TXMLReader reader(fileName);
    reader.PeekSection(head, name);
    EXPECT_EQ(head, QStringLiteral("TWijk"));
    EXPECT_EQ(name, QStringLiteral("w"));
    EXPECT_TRUE(reader.StartSectionANSISafe(QStringLiteral("TWijk"), QStringLiteral("w")));
    reader.ReadInteger(value, QStringLiteral("N"));
    EXPECT_TRUE(reader.ReachedEndOfSection());
    // Past the last value the reader has a separate error: N is the right name, but there is no
    // element left to compare it with.
    EXPECT_EQ(MessageOf([&] { reader.ReadInteger(value, QStringLiteral("N")); }),
              QStringLiteral("Trying to read to much elements"));
    reader.SkipSection();
    // A section that does not match gives false here, while StartSection raises. TGebouw was
    // written with an empty name too, so only the class differs.
    EXPECT_FALSE(reader.StartSectionANSISafe(QStringLiteral("TWijk"), QString()));
    EXPECT_EQ(head, QStringLiteral("TWijk"));
    reader.EndSection();
    EXPECT_TRUE(reader.ReachedEndOfSection());
}

TEST(XmlForm, FailuresAreReportedWhereTheyHappen)
{
    QTemporaryDir dir;
    TXMLWriter writer(dir.filePath(QStringLiteral("model.xml")));
    // An XML element name cannot contain a space. The error comes at the write itself and does not
    // wait for Save.
    EXPECT_THROW(writer.WriteInteger(1, QStringLiteral("met spatie")), EXMLError);
    EXPECT_EQ(MessageOf([&] { writer.SetANSI(false); }), QStringLiteral("TXMLWriter.SetANSI - ot supported"));

    // Creating a writer for a folder that does not exist succeeds, because the file is first
    // touched in Save.
    TXMLWriter nowhere(dir.filePath(QStringLiteral("geen/map/model.xml")));
    EXPECT_THROW(nowhere.Save(), EFCreateError);

    const QString broken = dir.filePath(QStringLiteral("kapot.xml"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Model><FileId>VDFL400</Model>");
    file.close();
    // The reader parses the document in its constructor, so creating it is enough to fail. The
    // braces matter: with parentheses this statement would declare a new variable called broken
    // instead of opening the file.
    EXPECT_THROW(TXMLReader{broken}, EXMLError);
    EXPECT_THROW(TXMLReader{dir.filePath(QStringLiteral("ontbreekt.xml"))}, EFOpenError);
}
