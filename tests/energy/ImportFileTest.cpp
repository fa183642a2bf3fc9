// ImportFileTest.cpp
#include "energy/L_import.h"

#include "FifoFile.h"
#include "core/VdNumbers.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file of the test's own, written byte for byte.
class TextFile {
public:
    // Writes the file in the constructor, so it is complete and closed before an import opens it.
    // Opened without the text flag, it keeps line ends exactly as given, on which the line ending
    // tests depend. The folder goes with the object, so a TextFile has to outlive the import that
    // reads it.
    explicit TextFile(const QByteArray &bytes) : FPath(FDir.filePath(QStringLiteral("export.csv")))
    {
        QFile file(FPath);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    const QString &Path() const { return FPath; }

private:
    // Declared before FPath, whose initialiser asks it for the path.
    QTemporaryDir FDir;
    QString FPath;
};

// Walks the line with GetField from where it stands until it returns false. On a line just set,
// that gives all its fields; afterwards the line stands past its last one.
QStringList AllFields(TImportLine &line)
{
    QStringList fields;
    while (line.GetField())
        fields << line.CurrentField().AsString();
    return fields;
}

// One line of text and what its dialect must make of it. The name becomes part of the test's name,
// so it has to be unique and free of blanks.
struct SplitCase {
    const char *name;
    TImportfileType type;
    const char *line;
    QStringList fields;
    bool parseOK;
};

class LineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplit, GivesTheFieldsOfItsDialect)
{
    const SplitCase &c = GetParam();
    TImportLine line(c.type);
    line.SetLine(QString::fromLatin1(c.line));
    EXPECT_EQ(line.ParseOK(), c.parseOK);
    // The count must be known before a field is read, which is why it is checked ahead of the
    // walk.
    EXPECT_EQ(line.FieldCount(), c.fields.size());
    EXPECT_EQ(AllFields(line), c.fields);
}

// A delimiter at the end closes the last field in the itSsv dialect but opens an empty one in
// itTab: "a;" would be one field, "a" and a tab are two. A quote counts when it is the very first
// character of a field; in the case with a tab before it, the tab is trimmed and the quotes stay
// as text. An unclosed quote drops its own field and keeps those before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplit,
    ::testing::Values(
        SplitCase{"TrailingDelimiterAddsNoField",
                  itSsv,
                  R"("Energiepost";"[MJ]";"Qprim/Qtoel";)",
                  {"Energiepost", "[MJ]", "Qprim/Qtoel"},
                  true},
        SplitCase{"DelimiterInQuotesBelongsToTheField",
                  itSsv,
                  R"("Qprim;verw";12345;0,47)",
                  {"Qprim;verw", "12345", "0,47"},
                  true},
        SplitCase{"EmptyFieldInTheMiddleIsKept", itSsv, "a;;b", {"a", "", "b"}, true},
        SplitCase{"DoubledQuoteStaysDoubled", itSsv, R"("say ""hi""";x)", {R"(say ""hi"")", "x"}, true},
        SplitCase{"UnclosedQuoteGivesNoField", itSsv, R"("Qprim;verw;12345)", {}, false},
        SplitCase{"FieldsBeforeAnUnclosedQuoteStay", itSsv, R"(a;"b)", {"a"}, false},
        SplitCase{"EmptyLineGivesNoQuotedField", itSsv, "", {}, true},
        SplitCase{"BlanksAroundAreTrimmed", itSsv, " a ;\tb ", {"a", "b"}, true},
        SplitCase{"QuotesCountOnlyAtTheFieldsStart", itSsv, "a;\t\"b\"", {"a", "\"b\""}, true},
        SplitCase{"CommaDialect", itCsv, R"("1,5",2;3)", {"1,5", "2;3"}, true},
        SplitCase{"TabEmptyLineIsOneEmptyField", itTab, "", {""}, true},
        SplitCase{"TabLineEndingInATabEndsEmpty", itTab, "a\tb\t", {"a", "b", ""}, true},
        SplitCase{"TabQuotesAreText", itTab, "\"a\tb\"", {"\"a", "b\""}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImportLine, FieldsShareOneObjectAndStopPastTheLast)
{
    TImportLine line(itSsv);
    line.SetLine(QStringLiteral("a;b"));
    // Before the first access the line stands ahead of field 0, and CurrentField is an empty text,
    // not an error.
    EXPECT_EQ(line.FieldNr(), -1);
    EXPECT_TRUE(line.CurrentField().AsString().isEmpty());
    TImportField &first = line.Fields(0);
    EXPECT_EQ(first.AsString(), "a");
    TImportField &second = line.Fields(1);
    EXPECT_EQ(&first, &second); // the next access overwrites the field read earlier
    EXPECT_EQ(first.AsString(), "b");
    // Asking for field 5 of a line of two gives an empty text and leaves the position at 2, the
    // field count. GetField then has nothing to move to.
    EXPECT_EQ(line.Fields(5).AsString(), "");
    EXPECT_EQ(line.FieldNr(), 2);
    EXPECT_FALSE(line.GetField());
}

// Goes through the file once to the end and then starts again. The skipped "kop" is not counted,
// so line number 1 is the line after it.
TEST(ImportFile, ReadsLinesWithTheirNumbersUntilTheEnd)
{
    TextFile file("kop\n\"Qprim;verw\";12345;0,47\n\"open;1\nlaatste");
    TImportFile import(file.Path(), 1, itSsv);
    EXPECT_EQ(import.FileStatus(), fsOpen);
    ASSERT_TRUE(import.GetLine());
    EXPECT_EQ(import.LineNr(), 1);
    EXPECT_EQ(import.FieldCount(), 3);
    EXPECT_EQ(import.Fields(0).AsString(), "Qprim;verw");
    EXPECT_EQ(import.Fields(1).AsInteger(), 12345);

    // An unclosed quote: a line was read all the same.
    ASSERT_TRUE(import.GetLine());
    // GetLine tells whether a line was read, FileStatus whether it could be split. A caller that
    // looks at the result alone would take this line for one without fields.
    EXPECT_EQ(import.FileStatus(), fsWrongFormat);
    EXPECT_EQ(import.FieldCount(), 0);

    ASSERT_TRUE(import.GetLine());
    // The wrong format belongs to one line: the next good line sets the status back to fsOpen. It
    // is read although no line end follows it.
    EXPECT_EQ(import.FileStatus(), fsOpen);
    EXPECT_EQ(import.Line(), "laatste");
    EXPECT_FALSE(import.GetLine());
    EXPECT_TRUE(import.Eof());
    EXPECT_TRUE(import.Line().isEmpty());
    EXPECT_EQ(import.Fields(0).AsString(), "laatste"); // the last line's fields stay
    EXPECT_EQ(import.LineNr(), 3);

    import.SetBOF();
    // SetBOF returns to the place after the skipped lines, not to the first byte, so the next line
    // read is the "Qprim;verw" line again.
    EXPECT_EQ(import.LineNr(), 0);
    ASSERT_TRUE(import.GetLine());
    EXPECT_EQ(import.Fields(2).AsString(), "0,47");
}

// A file that cannot be opened gives a status, no exception, and SetBOF does not change that.
TEST(ImportFile, AMissingFileReadsNothing)
{
    QTemporaryDir dir;
    TImportFile import(dir.filePath(QStringLiteral("ontbreekt.csv")), 0, itSsv);
    EXPECT_EQ(import.FileStatus(), fsNoFile);
    EXPECT_FALSE(import.GetLine());
    import.SetBOF();
    EXPECT_EQ(import.FileStatus(), fsNoFile);
    EXPECT_FALSE(import.GetLine());

    // A folder is no file either.
    TImportFile folder(dir.path(), 0, itSsv);
    EXPECT_EQ(folder.FileStatus(), fsNoFile);
}

// The bytes would split into two good lines, so fsNoFile can only come from the kind of file.
TEST(ImportFile, AFifoIsNotOpened)
{
    const TFilledFifo fifo("kop\na;1\n");
    TImportFile import(fifo.Path(), 0, itSsv);
    EXPECT_EQ(import.FileStatus(), fsNoFile);
    EXPECT_FALSE(import.GetLine());
    EXPECT_TRUE(import.Line().isEmpty());
}

// A line of `length` characters after `before` and followed by `end`; `shortLines` lines come first.
struct LineBoundCase {
    const char *name;
    QByteArray before;
    int shortLines;
    // Counts the characters of the long line alone, without `before` and `end`.
    qsizetype length;
    QByteArray end;
    bool read;
};

class LineBound : public ::testing::TestWithParam<LineBoundCase> {};

TEST_P(LineBound, ALineBeyondTheBoundIsAnInputError)
{
    // One megabyte: thousands of times the longest line of an export, and no more than a reader may hold.
    ASSERT_EQ(kMaxImportLineLength, 1024 * 1024);
    const LineBoundCase &c = GetParam();
    TextFile file(c.before + QByteArray(c.length, 'x') + c.end);
    TImportFile import(file.Path(), 0, itSsv);
    // The short lines are read first, to show that the bound holds for one line and not for all
    // that was read so far.
    for (int i = 0; i < c.shortLines; ++i)
        ASSERT_TRUE(import.GetLine());
    ASSERT_EQ(import.GetLine(), c.read);
    if (c.read) {
        EXPECT_EQ(import.Line().size(), c.length);
        EXPECT_FALSE(import.GetLine());
        EXPECT_TRUE(import.Eof());
    } else {
        // A line that is too long ends the reading for good: the import behaves as if there were
        // no file, and nothing of the line is handed out.
        EXPECT_EQ(import.FileStatus(), fsNoFile);
        EXPECT_TRUE(import.Line().isEmpty());
        EXPECT_FALSE(import.GetLine());
    }
}

// The bound is on the line's own characters. 1048576 of them pass, also with two bytes of line end
// behind or three of a byte order mark in front, so a reader that counted raw bytes would refuse
// good lines. 1048577 fail, with or without a line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBound,
    ::testing::Values(
        LineBoundCase{"LongestLineWithCrLf", "", 0, kMaxImportLineLength, "\r\n", true},
        LineBoundCase{"LongestLineAtTheEnd", "", 0, kMaxImportLineLength, "", true},
        LineBoundCase{"LongestFirstLineAfterAByteOrderMark", "\xEF\xBB\xBF", 0, kMaxImportLineLength, "\r\n",
                      true},
        LineBoundCase{"LongestLineAfterAShortLine", "kop\r\n", 1, kMaxImportLineLength, "\r\n", true},
        LineBoundCase{"OneBeyondWithLf", "", 0, kMaxImportLineLength + 1, "\n", false},
        LineBoundCase{"OneBeyondAtTheEnd", "", 0, kMaxImportLineLength + 1, "", false},
        LineBoundCase{"OneBeyondAfterAShortLine", "kop\r\n", 1, kMaxImportLineLength + 1, "\r\n", false}),
    [](const auto &info) { return std::string(info.param.name); });

// The constructor skips lines under the same bound. The status is fsNoFile at once, and the good
// line "kop" behind the long one is not reached.
TEST(ImportFile, ALineBeyondTheBoundWhileSkippingReadsNothing)
{
    TextFile file(QByteArray(kMaxImportLineLength + 1, 'x') + "\nkop\n");
    TImportFile import(file.Path(), 1, itSsv);
    EXPECT_EQ(import.FileStatus(), fsNoFile);
    EXPECT_FALSE(import.GetLine());
}

// Collects the raw lines of a file with these bytes. The text is copied out on each round, because
// the next GetLine replaces it.
std::vector<QString> Lines(const QByteArray &bytes, TImportfileType type = itSsv)
{
    TextFile file(bytes);
    TImportFile import(file.Path(), 0, type);
    std::vector<QString> lines;
    while (import.GetLine())
        lines.push_back(import.Line());
    return lines;
}

// A carriage return is dropped when a line feed follows it and kept elsewhere, as in "b\r;2". An
// empty line in the middle counts; the line end at the end of the file does not start another
// line.
TEST(ImportFile, LineEndingsAndAByteOrderMarkDoNotShow)
{
    const std::vector<QString> expected = {"a;1", "", "b\r;2"};
    EXPECT_EQ(Lines("a;1\n\nb\r;2\n"), expected);
    EXPECT_EQ(Lines("a;1\r\n\r\nb\r;2\r\n"), expected);
    // The literal is split because a hex escape runs on as long as hex digits follow: the "a"
    // would become part of \xBF.
    EXPECT_EQ(Lines("\xEF\xBB\xBF"
                    "a;1\r\n\r\nb\r;2"),
              expected);
    // Bytes are Latin-1 characters.
    EXPECT_EQ(Lines("m\xB2"), std::vector<QString>{QStringLiteral("m\u00B2")});
    EXPECT_TRUE(Lines("").empty());
    // A tab file's empty line still is a line of one empty field.
    TextFile tabs("\r\nx\t\r\n");
    TImportFile import(tabs.Path(), 0, itTab);
    ASSERT_TRUE(import.GetLine());
    EXPECT_EQ(import.FieldCount(), 1);
    ASSERT_TRUE(import.GetLine());
    EXPECT_EQ(import.FieldCount(), 2);
    EXPECT_FALSE(import.GetLine());
}

// Skipping five lines of two is no error yet. The status stays fsOpen until GetLine finds the end
// and makes it fsEof.
TEST(ImportFile, SkippingPastTheEndLeavesNothingToRead)
{
    TextFile file("a\nb\n");
    TImportFile import(file.Path(), 5, itSsv);
    EXPECT_EQ(import.FileStatus(), fsOpen);
    EXPECT_FALSE(import.GetLine());
    EXPECT_EQ(import.FileStatus(), fsEof);
}

// A text and what a field makes of it: 0 where it cannot be read as that kind of number.
struct NumberCase {
    const char *text;
    double asFloat;
    int asInteger;
    TDataType dataType;
};

// Restores the user's separators and the default locale after a test that changes them.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale) : FFormat(UserNumberFormat())
    {
        QLocale::setDefault(locale);
        SetUserNumberFormat(NumberFormatOfLocale(locale));
    }
    ~LocaleScope()
    {
        QLocale::setDefault(FLocale);
        SetUserNumberFormat(FFormat);
    }

private:
    // A default-made QLocale is the default locale of that moment. Members are made before the
    // constructor's body runs, so this holds the old one.
    QLocale FLocale;
    TNumberFormat FFormat;
};

class FieldNumbers : public ::testing::TestWithParam<NumberCase> {};

// The locales disagree on which sign is the decimal one, so a field that followed the user's
// settings would read "12,5" or "25,000" differently in the two rounds.
TEST_P(FieldNumbers, ReadTheSameUnderEveryLocale)
{
    const NumberCase &c = GetParam();
    for (const QLocale &locale :
         {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const LocaleScope scope(locale);
        TImportField field;
        field.SetAsString(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(field.AsFloat(), c.asFloat) << c.text << " " << locale.name().toStdString();
        EXPECT_EQ(field.AsInteger(), c.asInteger) << c.text;
        EXPECT_EQ(field.DataType(), c.dataType) << c.text;
    }
}

// Point and comma both are decimal signs, but one text may hold just one of them: "1.234,5" is no
// number. AsInteger does not cut off decimals, so "12.5" gives 0 and not 12. DataType is stricter
// than the conversions: "12." and "+3" convert, yet count as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNumbers,
    ::testing::Values(NumberCase{"12.5", 12.5, 0, dtFloat}, NumberCase{"12,5", 12.5, 0, dtFloat},
                      NumberCase{"1.234,5", 0, 0, dtString}, NumberCase{"", 0, 0, dtString},
                      NumberCase{"12", 12, 12, dtInteger}, NumberCase{"-7", -7, -7, dtInteger},
                      NumberCase{".5", 0.5, 0, dtFloat}, NumberCase{"-1,5e-3", -0.0015, 0, dtFloat},
                      NumberCase{"12.", 12, 0, dtString}, NumberCase{"+3", 3, 3, dtString},
                      // A file's whole numbers have no grouping, whatever the user's separators.
                      NumberCase{"25.000", 25, 0, dtFloat}, NumberCase{"25,000", 25, 0, dtFloat},
                      NumberCase{"inf", 0, 0, dtString}, NumberCase{"nan", 0, 0, dtString},
                      NumberCase{"0x1A", 0, 0, dtString}, NumberCase{"abc", 0, 0, dtString}));

TEST(ImportField, AsCharIsABlankForAnEmptyText)
{
    TImportField field;
    EXPECT_EQ(field.AsChar(), QLatin1Char(' '));
    field.SetAsString(QStringLiteral("EPC"));
    EXPECT_EQ(field.AsChar(), QLatin1Char('E'));
}

} // namespace
