/*
 * Checks the store that keeps nested sections and their values in two SQLite tables: Section holds
 * the tree, with a parent and an ordinal in each row, and Section_Property holds the values. Most
 * tests write through TSQLiteWriter and then look at the rows with plain SQL or read them back
 * through TSQLiteReader. The reader looks for a name after the last value read and otherwise takes
 * the next value by position, so the order of the reads matters. The closing tests hold two ways
 * of reading against each other and write a tree of several thousand rows.
 */
#include "core/VdSQLiteStore.h"

#include "ExceptionMessage.h"
#include "RWSampleTree.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects what the section store writes to its logging category while it lives.
class StoreLog {
public:
    // The handler is a plain function without an object, so the lines are static and must be
    // emptied here, or those of an earlier log would still be there.
    StoreLog()
    {
        Lines().clear();
        FPrevious = qInstallMessageHandler(&StoreLog::Handle);
    }
    // Puts the former handler back. Until then, messages of other categories are dropped.
    ~StoreLog() { qInstallMessageHandler(FPrevious); }
    static QStringList &Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void Handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        // A message may come without a category; a null pointer makes an empty QByteArray, which
        // does not match.
        if (QByteArray(context.category) == "vd.persist.sectionstore")
            Lines().append(message);
    }
    QtMessageHandler FPrevious = nullptr;
};

class SectionStore : public ::testing::Test {
protected:
    // The fixture is made anew for each test, and so is this private database in memory.
    TSQLiteDatabase db{QStringLiteral(":memory:")};

    void SetUp() override
    {
        // SQLite checks foreign keys only on connections that ask for it. The test of the failed
        // write depends on this.
        db.SetForeignKeys(true);
        db.SetDoubleQuotedStrings(false); // the store must not rely on "FileId" being taken as a string
    }

    // Gives one string per row with the columns joined by bars, such as 1|NULL|0|FileId|VDFL400. A
    // null column is spelled NULL, so a stored text NULL would look the same.
    QStringList Rows(const QString &sql)
    {
        QStringList rows;
        TSQLiteStatement select = db.Prepare(sql);
        while (select.Step()) {
            QStringList columns;
            for (int i = 0; i < select.ColumnCount(); ++i)
                columns << (select.IsNull(i) ? QStringLiteral("NULL") : select.ColumnText(i));
            rows << columns.join(QLatin1Char('|'));
        }
        return rows;
    }

    // A project section with values 1..4 named A..D, and a nested section holding E.
    void WriteFourValues()
    {
        TSQLiteWriter writer(db);
        writer.WriteFileHeader(QStringLiteral("VDFL400"));
        writer.StartSection(QStringLiteral("TProject"), QString());
        writer.WriteInteger(1, QStringLiteral("A"));
        writer.WriteInteger(2, QStringLiteral("B"));
        writer.WriteInteger(3, QStringLiteral("C"));
        writer.WriteInteger(4, QStringLiteral("D"));
        writer.StartSection(QStringLiteral("TWijk"), QString());
        writer.WriteInteger(5, QStringLiteral("E"));
        writer.EndSection();
        writer.EndSection();
    }
};

} // namespace

TEST_F(SectionStore, WritesTheRowsOfAProjectFile)
{
    {
        TSQLiteWriter writer(db);
        writer.WriteFileHeader(QStringLiteral("VDFL400"));
        writer.StartSection(QStringLiteral("TProject"), QString());
        writer.WriteInteger(7, QStringLiteral("ID"));
        writer.WriteString(QStringLiteral("x"), QStringLiteral("Description"));
        writer.StartSection(QStringLiteral("TWijk"), QString());
        writer.WriteDouble(2.5, QStringLiteral("Opp"));
        writer.WriteBoolean(true, QString());
        writer.EndSection();
        writer.EndSection();
    }
    // The header is a top-level section of its own, with the cookie as its name, and takes no
    // number from the others: TProject also has ordinal 0. Nested sections count from 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT section_id, parent_section_id, ordinal, section_head, section_name "
                                  "FROM Section ORDER BY section_id")),
              (QStringList{QStringLiteral("1|NULL|0|FileId|VDFL400"),
                           QStringLiteral("2|NULL|0|TProject|NULL"), QStringLiteral("3|2|1|TWijk|NULL")}));
    // Values are numbered from 1 in each section, in a series apart from the sections: TWijk has
    // ordinal 1 although two values came before it. A missing name is stored as NULL, and true as
    // the integer 1.
    EXPECT_EQ(Rows(QStringLiteral("SELECT section_id, ordinal, property_name, property_value, property_type, "
                                  "typeof(property_value) FROM Section_Property ORDER BY rowid")),
              (QStringList{
                  QStringLiteral("2|1|ID|7|integer|integer"), QStringLiteral("2|2|Description|x|string|text"),
                  QStringLiteral("3|1|Opp|2.5|double|real"), QStringLiteral("3|2|NULL|1|boolean|integer")}));
}

TEST_F(SectionStore, TablesAreDeclaredAsProjectFilesExpect)
{
    // Making the writer is enough to create the tables; nothing has been written yet.
    TSQLiteWriter writer(db);
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info('Section')")),
        (QStringList{QStringLiteral("section_id|INTEGER|0|1"),
                     QStringLiteral("parent_section_id|INTEGER|0|0"), QStringLiteral("ordinal|INTEGER|1|0"),
                     QStringLiteral("section_head|TEXT|1|0"), QStringLiteral("section_name|TEXT|0|0")}));
    // The value column has no declared type, so SQLite converts nothing on the way in and the text
    // 0012 stays text.
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info('Section_Property')")),
        (QStringList{QStringLiteral("section_id|INTEGER|1"), QStringLiteral("ordinal|INTEGER|1"),
                     QStringLiteral("property_name|TEXT|0"), QStringLiteral("property_value||1"),
                     QStringLiteral("property_type|TEXT|1")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx%' "
                                  "ORDER BY name")),
              (QStringList{QStringLiteral("idx_Section"), QStringLiteral("idx_Section_Property")}));
}

TEST_F(SectionStore, AWriterMakesTheTablesAnewWhateverAFileBroughtUnderTheirNames)
{
    // Tables a file brought: a typed value column that would turn "0012" into 12, and a required column
    // of its own that no row of ours fills.
    db.ExecScript(QStringLiteral(
        "CREATE TABLE Section (section_id INTEGER PRIMARY KEY, parent_section_id INTEGER, ordinal INTEGER, "
        "section_head TEXT, section_name TEXT, eigen TEXT NOT NULL);"
        "CREATE TABLE Section_Property (section_id INTEGER, ordinal INTEGER, property_name TEXT, "
        "property_value INTEGER NOT NULL, property_type TEXT NOT NULL, verplicht TEXT NOT NULL);"));
    {
        // The tables must be replaced here. With the old ones, the insert would fail on the
        // required column verplicht, which the writer does not fill.
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TProject"), QString());
        writer.WriteString(QStringLiteral("0012"), QStringLiteral("Nr"));
        writer.EndSection();
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT property_value FROM Section_Property")),
              QStringList{QStringLiteral("0012")});
    // The tables brought along had six columns each, so five shows that they were made again and
    // not reused.
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('Section')")),
              QStringList{QStringLiteral("5")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('Section_Property')")),
              QStringList{QStringLiteral("5")});
}

TEST_F(SectionStore, TreeWithEveryValueKindRoundTrips)
{
    const RWSampleTree written;
    {
        TSQLiteWriter writer(db);
        WriteSampleTree(writer, written);
    }
    TSQLiteReader reader(db);
    EXPECT_EQ(ReadSampleTree(reader), written);
}

TEST_F(SectionStore, OlderCookieLeavesTheGatedValueOut)
{
    RWSampleTree written;
    written.Header = QStringLiteral("VDFL300");
    // The version is 300, so the writer skips this value and the reader leaves it at 0. The sample
    // must hold 0 as well, or the trees would differ by its default of 42.
    written.GatedValue = 0;
    {
        TSQLiteWriter writer(db);
        WriteSampleTree(writer, written);
    }
    TSQLiteReader reader(db);
    EXPECT_EQ(ReadSampleTree(reader), written);
}

// Text that looks like a number must come back as written, also in a file whose table was declared with
// a type on property_value by an earlier version.
struct TextCase {
    const char *text;
};

class SectionStoreText : public ::testing::TestWithParam<std::tuple<TextCase, bool>> {};

TEST_P(SectionStoreText, ComesBackExactlyAsWritten)
{
    const QString text = QString::fromUtf8(std::get<0>(GetParam()).text);
    const bool oldDeclaration = std::get<1>(GetParam());
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // SQLite treats the declared type NONE as numeric, so a column kept from this table would turn
    // 0012 into 12. The row put in below must be gone as well once the writer has started.
    if (oldDeclaration) {
        db.ExecSQL(
            QStringLiteral("CREATE TABLE Section_Property (\n section_id INTEGER NOT NULL,\n"
                           " ordinal INTEGER NOT NULL,\n property_name TEXT COLLATE NOCASE,\n"
                           " property_value NONE NOT NULL, -- no data type, can be anything (but not NULL)\n"
                           " property_type TEXT NOT NULL COLLATE NOCASE,\n UNIQUE (section_id, ordinal))"));
        db.ExecSQL(QStringLiteral("INSERT INTO Section_Property VALUES (1, 1, 'x', '0012', 'string')"));
    }
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TBouwdeelMat"), QString());
        writer.WriteString(text, QStringLiteral("Code"));
        writer.WriteStringList(QStringList{text}, QStringLiteral("Memo"));
        writer.EndSection();
    }
    TSQLiteReader reader(db);
    QString head;
    QString back;
    QStringList lines;
    reader.StartSection(head, QString());
    reader.ReadString(back, QStringLiteral("Code"));
    reader.ReadStringList(lines, QStringLiteral("Memo"));
    EXPECT_EQ(back, text);
    // Reading the text back is not enough, as a number could be turned into text on the way. The
    // storage class shows that it was stored as text.
    EXPECT_EQ(
        db.QueryValue(QStringLiteral("SELECT typeof(property_value) FROM Section_Property WHERE ordinal = 1"))
            .toString(),
        QStringLiteral("text"));
    // A list is stored as lines, so an entry that holds a line break itself cannot come back as
    // one entry.
    if (!text.contains(QLatin1Char('\r'))) {
        EXPECT_EQ(lines, QStringList{text});
    }
}

// Each of the six texts runs with and without the old table, twelve cases together.
INSTANTIATE_TEST_SUITE_P(Cases, SectionStoreText,
                         ::testing::Combine(::testing::Values(TextCase{"0012"}, TextCase{"1.10"},
                                                              TextCase{"3.0e+5"}, TextCase{"12\r\n"},
                                                              TextCase{" 7 "}, TextCase{""}),
                                            ::testing::Bool()));

TEST_F(SectionStore, ASecondWriterLeavesOnlyItsOwnRows)
{
    WriteFourValues();
    {
        // Making a writer clears what the first one left: its four values, the nested section and
        // the header too.
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TAnder"), QString());
        writer.WriteInteger(9, QStringLiteral("Z"));
        writer.EndSection();
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT section_head FROM Section")),
              QStringList{QStringLiteral("TAnder")});
    EXPECT_EQ(Rows(QStringLiteral("SELECT property_name FROM Section_Property")),
              QStringList{QStringLiteral("Z")});
}

TEST_F(SectionStore, ValueUnderAnotherNameIsTakenByPositionAndLogged)
{
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TProject"), QString());
        writer.WriteString(QStringLiteral("oud"), QStringLiteral("Omschrijving"));
        writer.EndSection();
    }
    // The log must be in place before the reads, and it starts out empty.
    StoreLog log;
    TSQLiteReader reader(db);
    QString head;
    QString value;
    reader.StartSection(head, QString());
    // No value is called Description, so the next one by position is taken. The mismatch is logged
    // and does not stop the reading.
    reader.ReadString(value, QStringLiteral("Description"));
    EXPECT_EQ(value, QStringLiteral("oud"));
    EXPECT_EQ(StoreLog::Lines(),
              QStringList{QStringLiteral(
                  "Unexpected property name: expected \"Description\", got \"Omschrijving\".")});
}

TEST_F(SectionStore, ValuesAreFoundByNameAfterTheLastOneRead)
{
    WriteFourValues();
    TSQLiteReader reader(db);
    QString header;
    int32_t value = 0;
    reader.ReadFileHeader(header);
    StartExpectedSection(reader, QStringLiteral("TProject"));
    // Passes over A and B. The place is now after C, so they are no longer found by name.
    reader.ReadInteger(value, QStringLiteral("c")); // names compare without regard to case
    EXPECT_EQ(value, 3);
    reader.ReadInteger(value, QStringLiteral("A")); // no A after C: the next by position
    EXPECT_EQ(value, 4);
    StartExpectedSection(reader, QStringLiteral("TWijk"));
    reader.ReadInteger(value, QStringLiteral("E"));
    EXPECT_EQ(value, 5);
    reader.EndSection();
    // TWijk was the only nested section, so there is no next one to match and the call raises.
    EXPECT_EQ(MessageOf([&] { StartExpectedSection(reader, QStringLiteral("TGebouw")); }),
              QStringLiteral("Invalid header: TGebouw"));
}

TEST_F(SectionStore, ReadingPastTheLastValueGivesNullsAndStartsOver)
{
    WriteFourValues();
    TSQLiteReader reader(db);
    QString text = QStringLiteral("x");
    int32_t value = -1;
    // The head is of no interest here, so the string for the values is used to receive it.
    reader.StartSection(text, QString());
    StartExpectedSection(reader, QStringLiteral("TWijk"));
    reader.ReadInteger(value, QStringLiteral("E"));
    // E was the last value, so nothing is found and the integer becomes 0 instead of keeping 5.
    reader.ReadInteger(value, QStringLiteral("F"));
    EXPECT_EQ(value, 0);
    reader.ReadString(text, QString()); // the section starts again at its first value
    // The value was written as an integer; read as a string it gives its digits.
    EXPECT_EQ(text, QStringLiteral("5"));
    reader.ReadString(text, QString());
    EXPECT_EQ(text, QString());
    std::array<char, 8> blob{};
    // The other reads answer a missing value with 0 or empty text. ReadBlob has a fixed size to
    // fill and raises when it cannot get 8 bytes.
    EXPECT_THROW(reader.ReadBlob(blob.data(), 8, QStringLiteral("G")), EReadError);
}

TEST_F(SectionStore, ReaderWithoutHeaderFindsTheSingleTopLevelSection)
{
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TGebouwScenario"), QString());
        writer.WriteInteger(3, QStringLiteral("N"));
        writer.EndSection();
    }
    TSQLiteReader reader(db);
    int32_t value = 0;
    // ReadFileHeader was not called, and the section is found all the same.
    StartExpectedSection(reader, QStringLiteral("TGebouwScenario"));
    reader.ReadInteger(value, QStringLiteral("N"));
    EXPECT_EQ(value, 3);
    reader.EndSection();
}

TEST_F(SectionStore, EveryTopLevelStartFindsTheFirstTopLevelSection)
{
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("Eerste"), QString());
        writer.EndSection();
        writer.StartSection(QStringLiteral("Tweede"), QString());
        writer.EndSection();
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT ordinal FROM Section ORDER BY section_id")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    TSQLiteReader reader(db);
    QString head;
    reader.StartSection(head, QString());
    reader.EndSection();
    // Closing a top-level section does not move the reader on to the next one. The second start
    // finds Eerste again, so Tweede is not reached this way.
    reader.StartSection(head, QString());
    EXPECT_EQ(head, QStringLiteral("Eerste"));
}

TEST_F(SectionStore, StringListIsStoredAsLinesWithCrLf)
{
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("T"), QString());
        writer.WriteStringList({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("Memo"));
        writer.WriteStringList({}, QStringLiteral("Leeg"));
        writer.EndSection();
    }
    // A line break follows each line, the last one included. That is how a list with one empty
    // line differs from an empty list, which is stored as empty text.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT property_value FROM Section_Property WHERE ordinal = 1")),
              QVariant(QStringLiteral("a\r\nb\r\n")));
    EXPECT_EQ(Rows(QStringLiteral("SELECT property_type FROM Section_Property ORDER BY ordinal")),
              (QStringList{QStringLiteral("TStrings:TStringList"), QStringLiteral("TStrings:TStringList")}));
    TSQLiteReader reader(db);
    QString head;
    // Reading must replace what the list held. If it added lines, this entry would still be in
    // front.
    QStringList lines{QStringLiteral("weg")};
    reader.StartSection(head, QString());
    reader.ReadStringList(lines, QStringLiteral("Memo"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    reader.ReadStringList(lines, QStringLiteral("Leeg"));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(SectionStore, BlobsAndStreamsKeepTheirBytesAndTypes)
{
    const std::array<unsigned char, 3> stamp{0x01, 0xAB, 0xFF};
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("T"), QString());
        writer.WriteBlob(stamp.data(), 3, QStringLiteral("Stamp"));
        QBuffer data;
        data.setData("abc");
        data.open(QIODevice::ReadOnly);
        writer.WriteStream(data, QStringLiteral("Data"));
        writer.EndSection();
    }
    // The type text carries more than the kind: the size for a blob, the class of the stream for a
    // stream.
    EXPECT_EQ(Rows(QStringLiteral("SELECT property_type, typeof(property_value) FROM Section_Property")),
              (QStringList{QStringLiteral("BLOB:3|blob"), QStringLiteral("TStream:QBuffer|blob")}));
    TSQLiteReader reader(db);
    QString head;
    reader.StartSection(head, QString());
    std::array<unsigned char, 3> back{};
    reader.ReadBlob(back.data(), 3, QStringLiteral("Stamp"));
    EXPECT_EQ(back, stamp);
    QBuffer target;
    target.setData("xy");
    target.open(QIODevice::ReadWrite);
    // The buffer opens at position 0, where the read would overwrite xy. Moving to 2 first gives
    // xyabc.
    target.seek(2);
    reader.ReadStream(target, QStringLiteral("Data")); // appended at the stream's position
    EXPECT_EQ(target.data(), QByteArray("xyabc"));
}

// Empty values are bound from bytes of no length: they must stay empty text and empty blobs, never NULL
// (which the table refuses).
TEST_F(SectionStore, EmptyValuesStayEmptyTextAndBlobs)
{
    {
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("T"), QString());
        // A null string and an empty one are stored alike, as text of length 0, so the difference
        // between them is not kept.
        writer.WriteString(QString(), QStringLiteral("Null"));
        writer.WriteString(QStringLiteral(""), QStringLiteral("Leeg"));
        writer.WriteStringList({}, QStringLiteral("Lijst"));
        // A null pointer is allowed with size 0. The type still records the size, as BLOB:0.
        writer.WriteBlob(nullptr, 0, QStringLiteral("Blob"));
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        writer.WriteStream(empty, QStringLiteral("Stroom"));
        writer.EndSection();
    }
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT property_name, typeof(property_value), length(property_value), "
                            "property_type FROM Section_Property ORDER BY ordinal")),
        (QStringList{QStringLiteral("Null|text|0|string"), QStringLiteral("Leeg|text|0|string"),
                     QStringLiteral("Lijst|text|0|TStrings:TStringList"),
                     QStringLiteral("Blob|blob|0|BLOB:0"), QStringLiteral("Stroom|blob|0|TStream:QBuffer")}));
}

TEST_F(SectionStore, ProjectFileSavedAndRestoredReadsBack)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("project.lumo"));
    const RWSampleTree written;
    {
        // Opened before the writer, so that making the tables is part of the transaction too. The
        // commit can come while the writer is still alive because its outermost section has ended.
        TSQLiteTransaction transaction(db);
        TSQLiteWriter writer(db);
        WriteSampleTree(writer, written);
        transaction.Commit();
    }
    // The copy is taken after the block, when the tree is committed and the writer is gone.
    db.BackupToFile(fileName);

    TSQLiteDatabase loaded(QStringLiteral(":memory:"));
    loaded.RestoreFromFile(fileName);
    TSQLiteReader reader(loaded);
    EXPECT_EQ(ReadSampleTree(reader), written);
}

TEST_F(SectionStore, FailedWriteInsideATransactionLeavesTheOldTree)
{
    WriteFourValues();
    try {
        // Declared before the writer, so when an exception leaves the block the writer is
        // destroyed first and the transaction after it. The old tree can only return if the
        // replacing of the tables is undone too.
        TSQLiteTransaction transaction(db);
        TSQLiteWriter writer(db);
        writer.StartSection(QStringLiteral("TProject"), QString());
        writer.WriteInteger(1, QStringLiteral("A")); // a value outside any section breaks the foreign key
        writer.EndSection();
        // The error may come from this write or from Commit. Both lie inside the try block, so the
        // test does not depend on which it is.
        writer.WriteInteger(1, QStringLiteral("Los"));
        transaction.Commit();
        FAIL() << "no exception";
    } catch (const ESQLiteException &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("FOREIGN KEY constraint failed")));
    }
    // The values A to D and the nested E are back, five in all; the A written in the failed
    // attempt is gone.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Section_Property")).toInt(), 5);
}

namespace {

// What a sequence of reads gives, as text, so two readers can be compared read by read.
QStringList ReadEverything(TSQLiteReader &reader)
{
    QStringList seen;
    QString text;
    int32_t integer = 0;
    int64_t big = 0;
    double real = 0.0;
    bool flag = false;
    QStringList lines;
    std::array<char, 2> pair{};
    // The dash stands for a head that was not filled, so it shows whether the reader touched the
    // variable.
    QString head = QStringLiteral("-");
    QString name;
    reader.ReadFileHeader(text);
    seen << text;
    reader.StartSection(head, QString());
    seen << head;
    // Every value of the section read in each way, by name and by position, and past the end.
    for (const QString &key :
         {QStringLiteral("tekst"), QStringLiteral("GETAL"), QStringLiteral("reeel"), QStringLiteral("blob"),
          QStringLiteral("leeg"), QString(), QStringLiteral("ontbreekt"), QString(), QString()}) {
        // Each read moves on, so one key gives seven different values. With tekst, ReadString
        // takes 12abc by name; the name does not occur again, so the next reads take the following
        // values by position. The section in WriteOddStore has seven values, so these seven reads
        // go through it exactly once.
        reader.ReadString(text, key);
        reader.ReadInteger(integer, key);
        reader.ReadInt64(big, key);
        reader.ReadDouble(real, key);
        reader.ReadBoolean(flag, key);
        reader.ReadStringList(lines, key);
        // Whether the text is null is noted apart, since null and empty text would look the same
        // in the line. Seventeen digits are enough to tell any two doubles apart.
        seen << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(key, text, QString::number(text.isNull()), QString::number(integer),
                         QString::number(big), QString::number(real, 'g', 17), QString::number(flag))
             << lines.join(QLatin1Char('/'));
        // A blob that is too short is noted as a result like any other, so both readers must fail
        // at the same reads.
        try {
            reader.ReadBlob(pair.data(), 2, key);
            seen << QString::fromLatin1(QByteArray(pair.data(), 2).toHex());
        } catch (const EReadError &) {
            seen << QStringLiteral("te kort");
        }
    }
    // The project has four nested sections, one for each round. Peeking must not move the reader
    // on: the StartSection after it has to give the same head.
    for (int i = 0; i < 4; ++i) {
        head = QStringLiteral("-");
        reader.PeekSection(head, name);
        seen << QStringLiteral("piek ") + head;
        head = QStringLiteral("-");
        reader.StartSection(head, QString());
        seen << head;
        reader.ReadString(text, QString());
        seen << text;
        reader.EndSection();
    }
    reader.EndSection();
    // With the project closed, a new start at the top level shows where each reader begins again.
    head = QStringLiteral("-");
    reader.StartSection(head, QString());
    seen << QStringLiteral("weer ") + head;
    return seen;
}

// Values of every storage class and names in other case, in no particular order of rows, written as a file
// of an earlier version or another program could hold them.
void WriteOddStore(TSQLiteDatabase &db, const QString &ordinalOfLastKid)
{
    // The ordinals have gaps and do not follow the order of the ids: section 5 comes before
    // section 4. The value 4294967297 is 2^32 + 1, too large for 32 bits, and one name is stored
    // as a blob. The placeholder is filled in as bare SQL, so it can be a whole number, a fraction
    // or quoted text. SQLite sorts 3.5 after 3 and text after numbers, so TLaatste stays last in
    // each case.
    db.ExecScript(
        QStringLiteral(
            "INSERT INTO Section VALUES (1, NULL, 0, 'FileId', 'VDFL400');"
            "INSERT INTO Section VALUES (2, NULL, 0, 'TProject', NULL);"
            "INSERT INTO Section VALUES (3, 2, 1, 'TKind', 'x');"
            "INSERT INTO Section VALUES (4, 2, 3, 'TKind', NULL);"
            "INSERT INTO Section VALUES (5, 2, 2, 'TTussen', NULL);"
            "INSERT INTO Section VALUES (6, 2, %1, 'TLaatste', NULL);"
            "INSERT INTO Section_Property VALUES (2, 1, 'Tekst', '12abc', 'string');"
            "INSERT INTO Section_Property VALUES (2, 2, 'getal', 4294967297, 'integer');"
            "INSERT INTO Section_Property VALUES (2, 3, 'REEEL', 2.75e10, 'double');"
            "INSERT INTO Section_Property VALUES (2, 5, 'Blob', x'41ff', 'BLOB:2');"
            "INSERT INTO Section_Property VALUES (2, 7, 'leeg', '', 'string');"
            "INSERT INTO Section_Property VALUES (2, 8, x'6c656567', 'a' || char(13) || 'b', 'string');"
            "INSERT INTO Section_Property VALUES (2, 9, NULL, -0.5, 'double');"
            "INSERT INTO Section_Property VALUES (3, 1, 'k', 'een', 'string');"
            "INSERT INTO Section_Property VALUES (4, 1, 'k', 'twee', 'string');"
            "INSERT INTO Section_Property VALUES (5, 1, 'k', 'tussen', 'string');"
            "INSERT INTO Section_Property VALUES (6, 1, 'k', 'laatste', 'string');"
            // Values written after those of later sections, and before others of their section.
            "INSERT INTO Section_Property VALUES (5, 2, 'k', 'na de laatste', 'string');"
            "INSERT INTO Section_Property VALUES (4, 0, 'k', 'nul', 'string');")
            .arg(ordinalOfLastKid));
}

// The same rows in tables declared otherwise (without the constraints): that store is read row by row.
void CopyToEarlierDeclaration(TSQLiteDatabase &from, const QString &fileName)
{
    // Writes a copy of the database to a file, so the changes below do not touch the source.
    from.ExecSQL(QStringLiteral("VACUUM INTO '%1'").arg(fileName));
    TSQLiteDatabase earlier(fileName);
    // The old tables must be renamed first to free their names. The rows are copied with SELECT *,
    // which relies on both declarations having the same columns in the same order.
    earlier.ExecScript(QStringLiteral(
        "ALTER TABLE Section RENAME TO Oud; ALTER TABLE Section_Property RENAME TO OudeWaarden;"
        "CREATE TABLE Section (section_id INTEGER PRIMARY KEY, parent_section_id INTEGER, ordinal INTEGER "
        "NOT NULL, section_head TEXT NOT NULL COLLATE NOCASE, section_name TEXT COLLATE NOCASE);"
        "CREATE TABLE Section_Property (section_id INTEGER NOT NULL, ordinal INTEGER NOT NULL, "
        "property_name TEXT COLLATE NOCASE, property_value NOT NULL, property_type TEXT NOT NULL "
        "COLLATE NOCASE);"
        "INSERT INTO Section SELECT * FROM Oud; INSERT INTO Section_Property SELECT * FROM OudeWaarden;"
        "DROP TABLE OudeWaarden; DROP TABLE Oud;"));
}

} // namespace

TEST(SectionStoreAtOnce, AnswersEveryReadAsTheRowByRowReads)
{
    // The last kid's ordinal: a whole number, or one that makes the store be read row by row as well.
    for (const QString &ordinal : {QStringLiteral("4"), QStringLiteral("3.5"), QStringLiteral("'vier'")}) {
        // Names the ordinal in the message of a failure, as the same checks run three times.
        SCOPED_TRACE(ordinal.toStdString());
        QTemporaryDir dir;
        TSQLiteDatabase own(QStringLiteral(":memory:"));
        own.SetForeignKeys(true);
        {
            TSQLiteWriter writer(own); // the tables as the program declares them
        }
        WriteOddStore(own, ordinal);
        const QString earlierFile = dir.filePath(QStringLiteral("eerder.lumo"));
        // The copy must come after the odd rows are in, or the two readers would not see the same
        // data.
        CopyToEarlierDeclaration(own, earlierFile);
        TSQLiteDatabase earlier(earlierFile);

        TSQLiteReader atOnce(own);
        TSQLiteReader rowByRow(earlier);
        // The copy without the constraints gives the expected answers, and the program's own
        // tables must match them read for read. Joined text makes the first difference easy to
        // find.
        const QStringList expected = ReadEverything(rowByRow);
        EXPECT_EQ(ReadEverything(atOnce).join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
        // A few reads pinned, so that both cannot be wrong alike: each read takes the next value when its
        // name does not follow (text, the low 32 bits of 2^32 + 1, a real as a whole number, a blob as a
        // number, empty text as false); a real read as bytes gives its text; past the last value nothing
        // is found and the section starts again.
        EXPECT_TRUE(expected.contains(QStringLiteral("tekst|12abc|0|1|27500000000|0|0")))
            << expected.join(QLatin1Char('\n')).toStdString();
        // Entry 4 is the blob of the first key, after the header, the head, the line of values and
        // the list. That read reaches the seventh value, -0.5, whose text starts with a minus and
        // a zero, the bytes 2d and 30.
        EXPECT_EQ(expected.value(4), QStringLiteral("2d30"));
        // This ReadString comes just past the last value: it gives null, noted as 1, and the
        // section starts again. The integer is then taken from 12abc as 12, and the rest follow
        // from the second value on.
        EXPECT_TRUE(expected.contains(QStringLiteral("ontbreekt||1|12|4294967297|27500000000|0")));
    }
}

TEST(SectionStoreAtOnce, ALargeTreeIsInTheTablesWhenItsSectionEndsAndReadsBack)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    db.SetForeignKeys(true);
    // More rows than one insert takes, and a number that no batch divides.
    constexpr int kParts = 37;
    // Gives 37 times 101, or 3737, values in the parts, and one more in the project itself.
    constexpr int kValues = 101;
    // Not put in a block of its own, so the counts below are taken before the writer's destructor
    // could add anything.
    TSQLiteWriter writer(db);
    writer.WriteFileHeader(QStringLiteral("VDFL400"));
    writer.StartSection(QStringLiteral("TProject"), QString());
    for (int p = 0; p < kParts; ++p) {
        writer.StartSection(QStringLiteral("TDeel"), QString::number(p));
        for (int v = 0; v < kValues; ++v)
            writer.WriteInteger(p * 1000 + v, QStringLiteral("W%1").arg(v));
        writer.EndSection();
    }
    writer.WriteString(QStringLiteral("einde"), QStringLiteral("Slot"));
    // Ending the outermost section must bring the waiting rows into the tables.
    writer.EndSection();
    // The writer is still there: the rows are in the tables all the same.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Section")).toInt(), kParts + 2);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Section_Property")).toInt(),
              kParts * kValues + 1);
    // The ids must be 1, 2, 3 and so on without gaps: the list of ids is compared with the list of
    // row numbers, and 1 means that they are equal.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT group_concat(section_id) = group_concat(rn) FROM "
                                           "(SELECT section_id, row_number() OVER (ORDER BY section_id) "
                                           "AS rn FROM Section)"))
                  .toInt(),
              1);
    // Part 36 is the thirty-seventh nested section, and these count from 1. Its parent has id 2
    // because the header took id 1.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT parent_section_id || '/' || ordinal FROM Section "
                                           "WHERE section_name = '36'"))
                  .toString(),
              QStringLiteral("2/37"));

    TSQLiteReader reader(db);
    QString header;
    reader.ReadFileHeader(header);
    StartExpectedSection(reader, QStringLiteral("TProject"));
    for (int p = 0; p < kParts; ++p) {
        StartExpectedSection(reader, QStringLiteral("TDeel"));
        // Reads the values 3, 27, 51, 75 and 99. The key has a small w where a capital was
        // written, so case must not matter here either. The number of the part times 1000 shows at
        // once if a value came from another part.
        for (int v = 3; v < kValues; v += 24) { // by name, passing over values
            int32_t value = 0;
            reader.ReadInteger(value, QStringLiteral("w%1").arg(v));
            ASSERT_EQ(value, p * 1000 + v);
        }
        // Closes the part with its last value unread; the next start must still find the next
        // part.
        reader.EndSection();
    }
    QString last;
    // The project's only value was written after 37 nested sections, and going through those must
    // not change the place among its values.
    reader.ReadString(last, QStringLiteral("Slot"));
    EXPECT_EQ(last, QStringLiteral("einde"));
}
