// VdSQLiteStore.cpp
#include "core/VdSQLiteStore.h"

#include <QIODevice>

#include <cstring>

Q_LOGGING_CATEGORY(lcSectionStore, "vd.persist.sectionstore")

namespace {

// property_value has no declared type: a declared type would give the column an affinity, and SQLite
// would turn text that looks like a number into one ("0012" into 12, "1.10" into 1.1).
const char *const kCreateSection =
    "CREATE TABLE Section (\n"
    "  section_id INTEGER PRIMARY KEY,\n"
    "  parent_section_id INTEGER REFERENCES Section(section_id) ON DELETE CASCADE,\n"
    "  ordinal INTEGER NOT NULL,\n"
    "  section_head TEXT NOT NULL COLLATE NOCASE,\n"
    "  section_name TEXT COLLATE NOCASE,\n"
    "  UNIQUE (parent_section_id, ordinal)\n"
    ")";
const char *const kCreateSectionIndex = "CREATE INDEX idx_Section ON Section (parent_section_id, ordinal)";
const char *const kCreateProperty =
    "CREATE TABLE Section_Property (\n"
    "  section_id INTEGER NOT NULL REFERENCES Section(section_id) ON DELETE CASCADE,\n"
    "  ordinal INTEGER NOT NULL,\n"
    "  property_name TEXT COLLATE NOCASE,\n"
    "  property_value NOT NULL, -- no data type, can be anything (but not NULL)\n"
    "  property_type TEXT NOT NULL COLLATE NOCASE,\n"
    "  UNIQUE (section_id, ordinal)\n"
    ")";
const char *const kCreatePropertyIndex =
    "CREATE INDEX idx_Section_Property ON Section_Property (section_id, ordinal)";

const char *const kFileIdHead = "FileId";

// The way a list's text is split into lines: at CR LF, LF or CR; a break at the very end adds no line.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < size && text.at(end) == QLatin1Char('\r'))
            ++end;
        if (end < size && text.at(end) == QLatin1Char('\n'))
            ++end;
        start = end;
    }
    return lines;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TSQLiteWriter

TSQLiteWriter::TSQLiteWriter(TSQLiteDatabase &database) : FDB(database)
{
    PrepareTables();
    FsqlInsertSection.emplace(FDB.Prepare(
        QStringLiteral("INSERT INTO Section (parent_section_id, ordinal, section_head, section_name) "
                       "VALUES (:ParentSectionID, :Ordinal, :Head, :Name);")));
    FsqlInsertValue.emplace(FDB.Prepare(
        QStringLiteral("INSERT INTO Section_Property (section_id, ordinal, property_name, property_value, "
                       "property_type) VALUES (:SectionID, :Ordinal, :Name, :Value, :Type);")));
}

void TSQLiteWriter::PrepareTables()
{
    // The store's tables are made anew from the program's own definitions: whatever a file brought under
    // these names (a declared type on property_value that would change our text values on insert, a
    // column of its own that refuses our rows) cannot block or change a save. The writer replaces every
    // row anyway.
    FDB.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS Section_Property"));
    FDB.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS Section"));
    FDB.ExecSQL(QString::fromLatin1(kCreateSection));
    FDB.ExecSQL(QString::fromLatin1(kCreateSectionIndex));
    FDB.ExecSQL(QString::fromLatin1(kCreateProperty));
    FDB.ExecSQL(QString::fromLatin1(kCreatePropertyIndex));
}

// The counter of a level: the next ordinal after the one just used. A level that has none yet (the top
// level, whose first section got ordinal 0) starts at 1.
void TSQLiteWriter::Advance(std::vector<int64_t> &counters)
{
    if (!counters.empty() && counters.back() != 0)
        ++counters.back();
    else
        counters.push_back(1);
}

void TSQLiteWriter::WriteFileHeader(const QString &header)
{
    FsqlInsertSection->BindNull(QStringLiteral(":ParentSectionID"));
    FsqlInsertSection->Bind(QStringLiteral(":Ordinal"), 0);
    FsqlInsertSection->Bind(QStringLiteral(":Head"), QString::fromLatin1(kFileIdHead));
    FsqlInsertSection->BindTextOrNull(QStringLiteral(":Name"), header);
    FsqlInsertSection->Exec();
}

void TSQLiteWriter::StartSection(const QString &sectionHead, const QString &sectionName)
{
    if (FSectionIDs.empty())
        FsqlInsertSection->BindNull(QStringLiteral(":ParentSectionID"));
    else
        FsqlInsertSection->Bind(QStringLiteral(":ParentSectionID"), FSectionIDs.back());
    FsqlInsertSection->Bind(QStringLiteral(":Ordinal"),
                            FSectionOrdinals.empty() ? 0 : FSectionOrdinals.back());
    FsqlInsertSection->Bind(QStringLiteral(":Head"), sectionHead);
    FsqlInsertSection->BindTextOrNull(QStringLiteral(":Name"), sectionName);
    FsqlInsertSection->Exec();
    Advance(FSectionOrdinals);
    FSectionIDs.push_back(FDB.GetLastInsertRowID());
    FSectionOrdinals.push_back(1);
    FValueOrdinals.push_back(1);
}

void TSQLiteWriter::EndSection()
{
    if (FSectionIDs.empty())
        throw EInvalidOperation(QStringLiteral("EndSection without an open section"));
    FSectionIDs.pop_back();
    FSectionOrdinals.pop_back();
    FValueOrdinals.pop_back();
}

void TSQLiteWriter::InsertValue(const QVariant &value, const QString &type, const QString &name)
{
    FsqlInsertValue->Bind(QStringLiteral(":SectionID"), FSectionIDs.empty() ? 0 : FSectionIDs.back());
    FsqlInsertValue->Bind(QStringLiteral(":Ordinal"), FValueOrdinals.empty() ? 0 : FValueOrdinals.back());
    FsqlInsertValue->BindTextOrNull(QStringLiteral(":Name"), name);
    FsqlInsertValue->Bind(QStringLiteral(":Value"), value);
    FsqlInsertValue->Bind(QStringLiteral(":Type"), type);
    FsqlInsertValue->Exec();
    Advance(FValueOrdinals);
}

void TSQLiteWriter::WriteString(const QString &value, const QString &name)
{
    // An empty QString is null; it must still go in as text.
    InsertValue(QVariant(value.isNull() ? QString(QLatin1String("")) : value), QStringLiteral("string"),
                name);
}

void TSQLiteWriter::WriteInteger(int32_t value, const QString &name)
{
    InsertValue(QVariant::fromValue<qint64>(value), QStringLiteral("integer"), name);
}

void TSQLiteWriter::WriteInt64(int64_t value, const QString &name)
{
    InsertValue(QVariant::fromValue<qint64>(value), QStringLiteral("int64"), name);
}

void TSQLiteWriter::WriteDouble(double value, const QString &name)
{
    InsertValue(QVariant::fromValue(value), QStringLiteral("double"), name);
}

void TSQLiteWriter::WriteBoolean(bool value, const QString &name)
{
    InsertValue(QVariant::fromValue<qint64>(value ? 1 : 0), QStringLiteral("boolean"), name);
}

void TSQLiteWriter::WriteStringList(const QStringList &value, const QString &name)
{
    QString text(QLatin1String(""));
    for (const QString &line : value)
        text += line + QStringLiteral("\r\n");
    InsertValue(QVariant(text), QStringLiteral("TStrings:TStringList"), name);
}

void TSQLiteWriter::WriteStream(QIODevice &value, const QString &name)
{
    if (!value.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
    QByteArray bytes = value.readAll();
    if (bytes.isNull())
        bytes = QByteArray("", 0);
    InsertValue(QVariant(bytes),
                QStringLiteral("TStream:") + QString::fromLatin1(value.metaObject()->className()), name);
}

void TSQLiteWriter::WriteBlob(const void *value, int size, const QString &name)
{
    QByteArray bytes("", 0);
    if (size > 0)
        bytes = QByteArray(static_cast<const char *>(value), size);
    InsertValue(QVariant(bytes), QStringLiteral("BLOB:%1").arg(size), name);
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteReader

// AND binds before OR: at the top level the lookup takes the first section without parent whatever was
// read last; inside a section the next nested one by ordinal.
TSQLiteReader::TSQLiteReader(TSQLiteDatabase &database)
    : FDB(database),
      FsqlReadSection(database.Prepare(QStringLiteral(
          "SELECT * FROM Section WHERE (:ParentSectionID IS NULL AND parent_section_id IS NULL AND "
          "section_head != 'FileId') OR (parent_section_id = :ParentSectionID) AND ordinal > :Ordinal "
          "ORDER BY ordinal ASC LIMIT 1;"))),
      FsqlReadValue(
          database.Prepare(QStringLiteral("SELECT * FROM Section_Property WHERE section_id = :SectionID "
                                          "AND ordinal > :Ordinal ORDER BY ordinal ASC LIMIT 1;"))),
      FsqlReadNamedValue(database.Prepare(QStringLiteral(
          "SELECT * FROM Section_Property WHERE section_id = :SectionID AND property_name = :Name AND "
          "ordinal > :Ordinal ORDER BY ordinal ASC LIMIT 1;")))
{
}

TSQLiteReader::TSQLiteReader(TSQLiteDatabase &database, int64_t ordinal, int64_t parentSectionID)
    : TSQLiteReader(database)
{
    FSectionIDs.push_back(parentSectionID);
    FSectionOrdinals.push_back(ordinal);
    FValueOrdinals.push_back(-1);
}

void TSQLiteReader::ReadFileHeader(QString &header)
{
    TSQLiteStatement query =
        FDB.Prepare(QStringLiteral("SELECT section_id, ordinal, section_name FROM Section WHERE "
                                   "parent_section_id IS NULL AND section_head = 'FileId';"));
    header = query.Step() ? query.FieldAsString(QStringLiteral("section_name")) : QString();
    if (FSectionOrdinals.empty()) {
        FSectionOrdinals.push_back(-1);
        FValueOrdinals.push_back(-1);
    } else {
        FSectionOrdinals.back() = query.FieldAsInt64(QStringLiteral("ordinal"));
    }
}

bool TSQLiteReader::FindSection(int64_t ordinal)
{
    FsqlReadSection.Reset();
    if (FSectionIDs.empty())
        FsqlReadSection.BindNull(QStringLiteral(":ParentSectionID"));
    else
        FsqlReadSection.Bind(QStringLiteral(":ParentSectionID"), FSectionIDs.back());
    FsqlReadSection.Bind(QStringLiteral(":Ordinal"), ordinal);
    return FsqlReadSection.Step();
}

void TSQLiteReader::StartSection(QString &sectionHead, const QString &sectionName)
{
    if (!FindSection(FSectionOrdinals.empty() ? 0 : FSectionOrdinals.back()))
        return;
    sectionHead = FsqlReadSection.FieldAsString(QStringLiteral("section_head"));
    const QString storedName = FsqlReadSection.FieldAsString(QStringLiteral("section_name"));
    if (!sectionName.isEmpty() && sectionName.compare(storedName, Qt::CaseInsensitive) != 0)
        qCDebug(lcSectionStore, "Unexpected section name: expected \"%s\", got \"%s\".",
                qUtf8Printable(sectionName), qUtf8Printable(storedName));
    if (!FSectionOrdinals.empty())
        FSectionOrdinals.back() = FsqlReadSection.FieldAsInt64(QStringLiteral("ordinal"));
    FSectionIDs.push_back(FsqlReadSection.FieldAsInt64(QStringLiteral("section_id")));
    FSectionOrdinals.push_back(-1);
    FValueOrdinals.push_back(-1);
    FsqlReadSection.Reset();
}

bool TSQLiteReader::StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName)
{
    QString head;
    StartSection(head, sectionName);
    return head == expectedHeader;
}

void TSQLiteReader::EndSection()
{
    if (!FSectionIDs.empty())
        FSectionIDs.pop_back();
    if (!FSectionOrdinals.empty())
        FSectionOrdinals.pop_back();
    if (!FValueOrdinals.empty())
        FValueOrdinals.pop_back();
}

void TSQLiteReader::SkipSection()
{
    // Every lookup goes by ordinal: there is nothing to pass over.
    EndSection();
}

void TSQLiteReader::PeekSection(QString &sectionHead, QString & /*sectionName*/)
{
    const int64_t last = FSectionOrdinals.empty() ? 0 : FSectionOrdinals.back();
    if (FindSection(last - 1))
        sectionHead = FsqlReadSection.FieldAsString(QStringLiteral("section_head"));
    FsqlReadSection.Reset();
}

int TSQLiteReader::FindValue(const QString &name)
{
    const auto bindPlace = [this](TSQLiteStatement &statement) {
        statement.Reset();
        if (FSectionIDs.empty())
            statement.BindNull(QStringLiteral(":SectionID"));
        else
            statement.Bind(QStringLiteral(":SectionID"), FSectionIDs.back());
        statement.Bind(QStringLiteral(":Ordinal"), FValueOrdinals.empty() ? 0 : FValueOrdinals.back());
    };
    bool found = false;
    if (!name.isEmpty()) {
        bindPlace(FsqlReadNamedValue);
        FsqlReadNamedValue.Bind(QStringLiteral(":Name"), name);
        found = FsqlReadNamedValue.Step();
        FCurrentValue = &FsqlReadNamedValue;
    }
    if (!found) {
        bindPlace(FsqlReadValue);
        found = FsqlReadValue.Step();
        FCurrentValue = &FsqlReadValue;
        if (found && !name.isEmpty())
            qCDebug(lcSectionStore, "Unexpected property name: expected \"%s\", got \"%s\".",
                    qUtf8Printable(name),
                    qUtf8Printable(FsqlReadValue.FieldAsString(QStringLiteral("property_name"))));
    }
    // Past the last value the section starts again at its first.
    if (!FValueOrdinals.empty())
        FValueOrdinals.back() = found ? FCurrentValue->FieldAsInt64(QStringLiteral("ordinal")) : 0;
    return FCurrentValue->ColumnIndex(QStringLiteral("property_value"));
}

void TSQLiteReader::ReadString(QString &value, const QString &name)
{
    const int column = FindValue(name);
    value = FCurrentValue->ColumnText(column);
}

void TSQLiteReader::ReadInteger(int32_t &value, const QString &name)
{
    const int column = FindValue(name);
    value = FCurrentValue->ColumnInt(column);
}

void TSQLiteReader::ReadInt64(int64_t &value, const QString &name)
{
    const int column = FindValue(name);
    value = FCurrentValue->ColumnInt64(column);
}

void TSQLiteReader::ReadDouble(double &value, const QString &name)
{
    const int column = FindValue(name);
    value = FCurrentValue->ColumnDouble(column);
}

void TSQLiteReader::ReadBoolean(bool &value, const QString &name)
{
    const int column = FindValue(name);
    value = FCurrentValue->ColumnInt64(column) != 0;
}

void TSQLiteReader::ReadStringList(QStringList &value, const QString &name)
{
    const int column = FindValue(name);
    value = SplitLines(FCurrentValue->ColumnText(column));
}

void TSQLiteReader::ReadStream(QIODevice &value, const QString &name)
{
    const int column = FindValue(name);
    const QByteArray bytes = FCurrentValue->ColumnBlob(column);
    if (!bytes.isEmpty() && value.write(bytes) != bytes.size())
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(value.errorString()));
}

void TSQLiteReader::ReadBlob(void *value, int size, const QString &name)
{
    const int column = FindValue(name);
    if (size <= 0)
        return;
    const QByteArray bytes = FCurrentValue->ColumnBlob(column);
    if (bytes.size() < size)
        throw EReadError(QStringLiteral("Stream read error"));
    std::memcpy(value, bytes.constData(), size_t(size));
}
