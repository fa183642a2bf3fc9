// VdSQLiteStore.cpp
#include "core/VdSQLiteStore.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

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

namespace {

// Rows per insert statement, and the rows gathered before they are inserted.
constexpr size_t kRowsPerInsert = 64;
constexpr size_t kRowsPerFlush = 16 * kRowsPerInsert;

// Inserts the rows, as many at once as the statement for many takes, the rest one by one; the rows are
// gone afterwards, also when an insert fails.
template <class TRow, class TBind>
void InsertRows(std::vector<TRow> &rows, TSQLiteStatement &many, TSQLiteStatement &one, int columns,
                TBind bind)
{
    try {
        size_t next = 0;
        for (; next + kRowsPerInsert <= rows.size(); next += kRowsPerInsert) {
            for (size_t r = 0; r < kRowsPerInsert; ++r)
                bind(many, int(r) * columns + 1, rows[next + r]);
            many.Exec();
        }
        for (; next < rows.size(); ++next) {
            bind(one, 1, rows[next]);
            one.Exec();
        }
    } catch (...) {
        rows.clear();
        throw;
    }
    rows.clear();
}

} // namespace

TSQLiteWriter::TSQLiteWriter(TSQLiteDatabase &database) : FDB(database)
{
    PrepareTables();
    const QStringList sectionColumns{QStringLiteral("section_id"), QStringLiteral("parent_section_id"),
                                     QStringLiteral("ordinal"), QStringLiteral("section_head"),
                                     QStringLiteral("section_name")};
    const QStringList valueColumns{QStringLiteral("section_id"), QStringLiteral("ordinal"),
                                   QStringLiteral("property_name"), QStringLiteral("property_value"),
                                   QStringLiteral("property_type")};
    FsqlInsertSection.emplace(FDB.Prepare(InsertRowsStatement(QStringLiteral("Section"), sectionColumns, 1)));
    FsqlInsertSections.emplace(
        FDB.Prepare(InsertRowsStatement(QStringLiteral("Section"), sectionColumns, kRowsPerInsert)));
    FsqlInsertValue.emplace(
        FDB.Prepare(InsertRowsStatement(QStringLiteral("Section_Property"), valueColumns, 1)));
    FsqlInsertValues.emplace(
        FDB.Prepare(InsertRowsStatement(QStringLiteral("Section_Property"), valueColumns, kRowsPerInsert)));
}

TSQLiteWriter::~TSQLiteWriter()
{
    try {
        Flush(true);
    } catch (const EVdException &e) {
        qCWarning(lcSectionStore).noquote() << "Sections not stored:" << e.Message();
    }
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

void TSQLiteWriter::Flush(bool all)
{
    if (!all && FValues.size() < kRowsPerFlush && FSections.size() < kRowsPerFlush)
        return;
    // The sections first: the values refer to them.
    InsertRows(FSections, *FsqlInsertSections, *FsqlInsertSection, 5,
               [](TSQLiteStatement &statement, int column, const TSectionRow &row) {
                   statement.BindInt64(column, row.ID);
                   if (row.Parent)
                       statement.BindInt64(column + 1, *row.Parent);
                   else
                       statement.BindNull(column + 1);
                   statement.BindInt64(column + 2, row.Ordinal);
                   statement.BindText(column + 3, row.Head);
                   if (row.Name.isEmpty())
                       statement.BindNull(column + 4);
                   else
                       statement.BindText(column + 4, row.Name);
               });
    // The rows keep their bytes until they are inserted: SQLite reads them where they are.
    InsertRows(FValues, *FsqlInsertValues, *FsqlInsertValue, 5,
               [](TSQLiteStatement &statement, int column, const TValueRow &row) {
                   statement.BindInt64(column, row.SectionID);
                   statement.BindInt64(column + 1, row.Ordinal);
                   if (row.Name.isEmpty())
                       statement.BindNull(column + 2);
                   else
                       statement.BindUtf8Unowned(column + 2, row.Name);
                   switch (row.Kind) {
                   case TSQLiteType::Integer:
                       statement.BindInt64(column + 3, row.Integer);
                       break;
                   case TSQLiteType::Float:
                       statement.BindDouble(column + 3, row.Real);
                       break;
                   case TSQLiteType::Blob:
                       statement.BindBlobUnowned(column + 3, row.Bytes);
                       break;
                   default:
                       statement.BindUtf8Unowned(column + 3, row.Bytes);
                       break;
                   }
                   statement.BindUtf8Unowned(column + 4, row.Type);
               });
}

void TSQLiteWriter::Save()
{
    Flush(true);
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

void TSQLiteWriter::AddSection(TSectionRow row)
{
    FSections.push_back(std::move(row));
    Flush(false);
}

void TSQLiteWriter::WriteFileHeader(const QString &header)
{
    AddSection({FNextSectionID++, std::nullopt, 0, QString::fromLatin1(kFileIdHead), header});
}

void TSQLiteWriter::StartSection(const QString &sectionHead, const QString &sectionName)
{
    const int64_t id = FNextSectionID++;
    AddSection({id, FSectionIDs.empty() ? std::nullopt : std::optional<int64_t>(FSectionIDs.back()),
                FSectionOrdinals.empty() ? 0 : FSectionOrdinals.back(), sectionHead, sectionName});
    Advance(FSectionOrdinals);
    FSectionIDs.push_back(id);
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
    // A whole tree has been written: it is in the tables when the caller goes on.
    if (FSectionIDs.empty())
        Flush(true);
}

const QByteArray &TSQLiteWriter::NameBytes(const QString &name)
{
    auto known = FNameBytes.constFind(name);
    if (known == FNameBytes.constEnd())
        known = FNameBytes.insert(name, name.toUtf8());
    return *known;
}

void TSQLiteWriter::InsertValue(TValueRow row, const QString &name)
{
    row.SectionID = FSectionIDs.empty() ? 0 : FSectionIDs.back();
    row.Ordinal = FValueOrdinals.empty() ? 0 : FValueOrdinals.back();
    if (!name.isEmpty())
        row.Name = NameBytes(name);
    FValues.push_back(std::move(row));
    Advance(FValueOrdinals);
    // A value outside every section belongs to no section: it goes in at once, and fails there.
    Flush(FSectionIDs.empty());
}

TSQLiteWriter::TValueRow TSQLiteWriter::ValueRow(TSQLiteType kind, QByteArray type)
{
    TValueRow row;
    row.Kind = kind;
    row.Type = std::move(type);
    return row;
}

void TSQLiteWriter::WriteString(const QString &value, const QString &name)
{
    // An empty text still goes in as text.
    TValueRow row = ValueRow(TSQLiteType::Text, QByteArrayLiteral("string"));
    row.Bytes = value.toUtf8();
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteInteger(int32_t value, const QString &name)
{
    TValueRow row = ValueRow(TSQLiteType::Integer, QByteArrayLiteral("integer"));
    row.Integer = value;
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteInt64(int64_t value, const QString &name)
{
    TValueRow row = ValueRow(TSQLiteType::Integer, QByteArrayLiteral("int64"));
    row.Integer = value;
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteDouble(double value, const QString &name)
{
    TValueRow row = ValueRow(TSQLiteType::Float, QByteArrayLiteral("double"));
    row.Real = value;
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteBoolean(bool value, const QString &name)
{
    TValueRow row = ValueRow(TSQLiteType::Integer, QByteArrayLiteral("boolean"));
    row.Integer = value ? 1 : 0;
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteStringList(const QStringList &value, const QString &name)
{
    QString text(QLatin1String(""));
    for (const QString &line : value)
        text += line + QStringLiteral("\r\n");
    TValueRow row = ValueRow(TSQLiteType::Text, QByteArrayLiteral("TStrings:TStringList"));
    row.Bytes = text.toUtf8();
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteStream(QIODevice &value, const QString &name)
{
    if (!value.seek(0))
        throw EStreamError(QStringLiteral("Stream seek error"));
    TValueRow row =
        ValueRow(TSQLiteType::Blob, QByteArrayLiteral("TStream:") + value.metaObject()->className());
    row.Bytes = value.readAll();
    InsertValue(std::move(row), name);
}

void TSQLiteWriter::WriteBlob(const void *value, int size, const QString &name)
{
    TValueRow row = ValueRow(TSQLiteType::Blob, "BLOB:" + QByteArray::number(size));
    if (size > 0)
        row.Bytes = QByteArray(static_cast<const char *>(value), size);
    InsertValue(std::move(row), name);
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteReader

// The store read at once. Its sections are grouped by parent and its values by section, each group in the
// order of ordinal and row: a lookup is a binary search in one group, as the index lookups it stands for.
struct TSQLiteReader::TStoredValue {
    int64_t Ordinal = 0;
    int64_t Row = 0;
    union {
        int64_t Integer = 0;
        double Real;
        qsizetype Offset; // text and blobs: where their bytes are in the store's byte array
    };
    int Size = 0;  // text and blobs: the number of bytes
    int Name = -1; // into the names; -1: a name no text equals (NULL, a blob)
    TSQLiteType Type = TSQLiteType::Null;
};

class TSQLiteReader::TStore {
public:
    // Null when the store is not in the writer's form: then it is asked row by row.
    static std::unique_ptr<TStore> Read(TSQLiteDatabase &database);

    std::optional<TFoundSection> Section(int64_t parent, int64_t after) const;
    const TStoredValue *Value(int64_t section, int64_t after, const QString &name) const;
    QString NameOf(const TStoredValue &value) const;
    // At most maxLength characters and one more, when the text has more: a longer text is not decoded
    // whole.
    QString Text(const TStoredValue &value, qsizetype maxLength);
    QByteArray Blob(const TStoredValue &value);
    int64_t Int64(const TStoredValue &value);
    double Double(const TStoredValue &value);

    std::optional<TFoundSection> FirstTopLevel; // the first section without parent that is no file id

private:
    struct TRange {
        size_t Begin = 0;
        size_t End = 0;
    };
    explicit TStore(TSQLiteDatabase &database) : FDB(database) {}
    // Puts the values read in the order of section, ordinal and row, and notes each section's range.
    void GroupValues(const std::vector<int64_t> &sectionOf);
    // The value as SQLite itself gives it, for the conversions between storage classes.
    TSQLiteStatement &AsStored(const TStoredValue &value);

    TSQLiteDatabase &FDB;
    std::vector<TFoundSection> FSections;
    std::unordered_map<int64_t, TRange> FChildren; // by parent section
    std::vector<TStoredValue> FValues;
    std::unordered_map<int64_t, TRange> FValuesOf; // by section
    std::vector<QByteArray> FNames;
    // For each name asked for: which of the stored names equal it. A tree asks the same few names again
    // and again.
    mutable QHash<QString, std::vector<bool>> FSameNames;
    QByteArray FBytes;
    std::optional<TSQLiteStatement> FsqlStoredValue;
};

namespace {

// SQLite's NOCASE equality: ASCII letters without regard to case, byte by byte up to the shorter length or
// a NUL in the first, then the lengths.
bool SameNoCase(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca == 0)
            return cb == 0;
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int(c); };
        if (lower(ca) != lower(cb))
            return false;
    }
    return a.size() == b.size();
}

} // namespace

std::unique_ptr<TSQLiteReader::TStore> TSQLiteReader::TStore::Read(TSQLiteDatabase &database)
{
    // The writer's own declarations, and nothing of the same name in temp to stand before them.
    TSQLiteStatement declared = database.Prepare(
        QStringLiteral("SELECT name, sql FROM main.sqlite_schema WHERE type = 'table' AND name IN "
                       "('Section', 'Section_Property') COLLATE NOCASE UNION ALL SELECT name, '' FROM "
                       "temp.sqlite_schema WHERE name IN ('Section', 'Section_Property') COLLATE NOCASE"));
    int own = 0;
    while (declared.Step()) {
        const QString name = declared.ColumnText(0);
        const QString sql = declared.ColumnText(1);
        if ((name == QLatin1String("Section") && sql == QLatin1String(kCreateSection)) ||
            (name == QLatin1String("Section_Property") && sql == QLatin1String(kCreateProperty)))
            ++own;
        else
            return nullptr;
    }
    if (own != 2)
        return nullptr;

    std::unique_ptr<TStore> store(new TStore(database));
    std::vector<TFoundSection> topLevel;
    {
        TSQLiteStatement sections = database.Prepare(QStringLiteral(
            "SELECT section_id, parent_section_id, ordinal, section_head, section_name, "
            "section_head <> 'FileId' FROM main.Section ORDER BY parent_section_id, ordinal, section_id"));
        while (sections.Step()) {
            if (sections.ColumnType(2) != TSQLiteType::Integer)
                return nullptr;
            TFoundSection section{sections.ColumnInt64(0), sections.ColumnInt64(2), sections.ColumnText(3),
                                  sections.ColumnText(4)};
            switch (sections.ColumnType(1)) {
            case TSQLiteType::Null:
                if (!store->FirstTopLevel && sections.ColumnInt64(5) != 0)
                    store->FirstTopLevel = std::move(section);
                break;
            case TSQLiteType::Integer: {
                // No parent of another kind equals a section's id.
                TRange &children = store->FChildren[sections.ColumnInt64(1)];
                if (children.Begin == children.End)
                    children.Begin = store->FSections.size();
                store->FSections.push_back(std::move(section));
                children.End = store->FSections.size();
                break;
            }
            default:
                break;
            }
        }
    }
    // In the order of the rows, which needs no lookup in the table for every entry of an index; they are
    // put in order below.
    TSQLiteStatement values = database.Prepare(
        QStringLiteral("SELECT section_id, ordinal, property_name, property_value, rowid FROM "
                       "main.Section_Property ORDER BY rowid"));
    // Room for every value at once: a project's values fill megabytes, which growing would copy again.
    const auto count = size_t(std::max<qlonglong>(
        0, database.QueryValue(QStringLiteral("SELECT count(*) FROM main.Section_Property")).toLongLong()));
    store->FValues.reserve(count);
    std::vector<int64_t> sectionOf; // of each value
    sectionOf.reserve(count);
    // The names by their bytes, which stay where they are while the list of names grows.
    std::unordered_map<std::string_view, int> names;
    while (values.Step()) {
        if (values.ColumnType(0) != TSQLiteType::Integer)
            continue; // no section's id
        if (values.ColumnType(1) != TSQLiteType::Integer)
            return nullptr;
        TStoredValue value;
        value.Ordinal = values.ColumnInt64(1);
        value.Row = values.ColumnInt64(4);
        if (values.ColumnType(2) == TSQLiteType::Text) {
            const QByteArrayView name = values.ColumnBytes(2);
            const auto known = names.find(std::string_view(name.data(), size_t(name.size())));
            if (known != names.end()) {
                value.Name = known->second;
            } else {
                value.Name = int(store->FNames.size());
                store->FNames.push_back(name.toByteArray());
                const QByteArray &kept = store->FNames.back();
                names.emplace(std::string_view(kept.constData(), size_t(kept.size())), value.Name);
            }
        }
        value.Type = values.ColumnType(3);
        switch (value.Type) {
        case TSQLiteType::Integer:
            value.Integer = values.ColumnInt64(3);
            break;
        case TSQLiteType::Float:
            value.Real = values.ColumnDouble(3);
            break;
        case TSQLiteType::Text:
        case TSQLiteType::Blob: {
            const QByteArrayView bytes = values.ColumnBytes(3);
            value.Offset = store->FBytes.size();
            value.Size = int(bytes.size());
            store->FBytes.append(bytes);
            break;
        }
        case TSQLiteType::Null:
            break;
        }
        sectionOf.push_back(values.ColumnInt64(0));
        store->FValues.push_back(value);
    }
    store->GroupValues(sectionOf);
    return store;
}

void TSQLiteReader::TStore::GroupValues(const std::vector<int64_t> &sectionOf)
{
    // Into the order of section, ordinal and row. A store holds a section's values mostly together and in
    // order: they are put in the order of their sections by counting (sections are numbered closely), and
    // a section whose values are then not in order is sorted alone.
    const size_t n = FValues.size();
    if (n == 0)
        return;
    std::vector<uint32_t> order(n);
    const auto [low, high] = std::minmax_element(sectionOf.begin(), sectionOf.end());
    const uint64_t span = uint64_t(*high) - uint64_t(*low);
    if (span < 4 * uint64_t(n) + 1024) {
        std::vector<uint32_t> start(size_t(span) + 2, 0);
        for (const int64_t section : sectionOf)
            ++start[size_t(uint64_t(section) - uint64_t(*low)) + 1];
        for (size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        for (size_t i = 0; i < n; ++i)
            order[start[size_t(uint64_t(sectionOf[i]) - uint64_t(*low))]++] = uint32_t(i);
    } else {
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return sectionOf[a] < sectionOf[b]; });
    }
    // The values moved into that order where they are: along each cycle of the order.
    std::vector<int64_t> sections(n);
    std::vector<bool> placed(n, false);
    for (size_t k = 0; k < n; ++k) {
        sections[k] = sectionOf[order[k]];
        if (placed[k])
            continue;
        const TStoredValue first = FValues[k];
        size_t at = k;
        while (order[at] != k) {
            FValues[at] = FValues[order[at]];
            placed[at] = true;
            at = order[at];
        }
        FValues[at] = first;
        placed[at] = true;
    }
    const auto before = [](const TStoredValue &a, const TStoredValue &b) {
        return a.Ordinal != b.Ordinal ? a.Ordinal < b.Ordinal : a.Row < b.Row;
    };
    for (size_t begin = 0; begin < n;) {
        size_t end = begin + 1;
        while (end < n && sections[end] == sections[begin])
            ++end;
        const auto first = FValues.begin() + qsizetype(begin);
        const auto last = FValues.begin() + qsizetype(end);
        if (!std::is_sorted(first, last, before))
            std::sort(first, last, before);
        FValuesOf[sections[begin]] = {begin, end};
        begin = end;
    }
}

std::optional<TSQLiteReader::TFoundSection> TSQLiteReader::TStore::Section(int64_t parent,
                                                                           int64_t after) const
{
    const auto found = FChildren.find(parent);
    if (found == FChildren.end())
        return std::nullopt;
    const auto begin = FSections.begin() + qsizetype(found->second.Begin);
    const auto end = FSections.begin() + qsizetype(found->second.End);
    const auto next = std::upper_bound(begin, end, after, [](int64_t ordinal, const TFoundSection &section) {
        return ordinal < section.Ordinal;
    });
    if (next == end)
        return std::nullopt;
    return *next;
}

const TSQLiteReader::TStoredValue *TSQLiteReader::TStore::Value(int64_t section, int64_t after,
                                                                const QString &name) const
{
    const auto found = FValuesOf.find(section);
    if (found == FValuesOf.end())
        return nullptr;
    const auto begin = FValues.begin() + qsizetype(found->second.Begin);
    const auto end = FValues.begin() + qsizetype(found->second.End);
    auto next = std::upper_bound(begin, end, after, [](int64_t ordinal, const TStoredValue &value) {
        return ordinal < value.Ordinal;
    });
    if (!name.isEmpty()) {
        auto same = FSameNames.constFind(name);
        if (same == FSameNames.constEnd()) {
            const QByteArray wanted = name.toUtf8();
            std::vector<bool> equal(FNames.size());
            for (size_t n = 0; n < FNames.size(); ++n)
                equal[n] = SameNoCase(FNames[n], wanted);
            same = FSameNames.insert(name, std::move(equal));
        }
        while (next != end && (next->Name < 0 || !(*same)[size_t(next->Name)]))
            ++next;
    }
    return next == end ? nullptr : &*next;
}

QString TSQLiteReader::TStore::NameOf(const TStoredValue &value) const
{
    return value.Name < 0 ? QString() : QString::fromUtf8(FNames[size_t(value.Name)]);
}

TSQLiteStatement &TSQLiteReader::TStore::AsStored(const TStoredValue &value)
{
    if (!FsqlStoredValue)
        FsqlStoredValue.emplace(FDB.Prepare(
            QStringLiteral("SELECT property_value FROM main.Section_Property WHERE rowid = :Row")));
    FsqlStoredValue->Reset();
    FsqlStoredValue->Bind(QStringLiteral(":Row"), value.Row);
    FsqlStoredValue->Step();
    return *FsqlStoredValue;
}

QString TSQLiteReader::TStore::Text(const TStoredValue &value, qsizetype maxLength)
{
    switch (value.Type) {
    case TSQLiteType::Null:
        return {};
    case TSQLiteType::Integer:
        return QString::number(value.Integer);
    case TSQLiteType::Text:
        // No character takes more than three bytes of UTF-8: these bytes hold one character more than
        // the bound whenever the text is longer.
        return QString::fromUtf8(FBytes.constData() + value.Offset,
                                 std::min<qsizetype>(value.Size, 3 * (maxLength + 1)));
    default:
        return AsStored(value).ColumnText(0);
    }
}

QByteArray TSQLiteReader::TStore::Blob(const TStoredValue &value)
{
    switch (value.Type) {
    case TSQLiteType::Null:
        return {};
    case TSQLiteType::Blob:
        return value.Size == 0 ? QByteArray() : FBytes.mid(value.Offset, value.Size);
    default:
        return AsStored(value).ColumnBlob(0);
    }
}

int64_t TSQLiteReader::TStore::Int64(const TStoredValue &value)
{
    switch (value.Type) {
    case TSQLiteType::Null:
        return 0;
    case TSQLiteType::Integer:
        return value.Integer;
    default:
        return AsStored(value).ColumnInt64(0);
    }
}

double TSQLiteReader::TStore::Double(const TStoredValue &value)
{
    switch (value.Type) {
    case TSQLiteType::Null:
        return 0.0;
    case TSQLiteType::Integer:
        return double(value.Integer);
    case TSQLiteType::Float:
        return value.Real;
    default:
        return AsStored(value).ColumnDouble(0);
    }
}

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

TSQLiteReader::~TSQLiteReader() = default;

TSQLiteReader::TStore *TSQLiteReader::Store()
{
    if (!FStoreTried) {
        FStoreTried = true;
        FStore = TStore::Read(FDB);
    }
    return FStore.get();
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

std::optional<TSQLiteReader::TFoundSection> TSQLiteReader::FindSection(int64_t ordinal)
{
    if (TStore *store = Store())
        return FSectionIDs.empty() ? store->FirstTopLevel : store->Section(FSectionIDs.back(), ordinal);
    FsqlReadSection.Reset();
    if (FSectionIDs.empty())
        FsqlReadSection.BindNull(QStringLiteral(":ParentSectionID"));
    else
        FsqlReadSection.Bind(QStringLiteral(":ParentSectionID"), FSectionIDs.back());
    FsqlReadSection.Bind(QStringLiteral(":Ordinal"), ordinal);
    std::optional<TFoundSection> found;
    if (FsqlReadSection.Step())
        found = TFoundSection{FsqlReadSection.FieldAsInt64(QStringLiteral("section_id")),
                              FsqlReadSection.FieldAsInt64(QStringLiteral("ordinal")),
                              FsqlReadSection.FieldAsString(QStringLiteral("section_head")),
                              FsqlReadSection.FieldAsString(QStringLiteral("section_name"))};
    FsqlReadSection.Reset();
    return found;
}

void TSQLiteReader::StartSection(QString &sectionHead, const QString &sectionName)
{
    const std::optional<TFoundSection> found =
        FindSection(FSectionOrdinals.empty() ? 0 : FSectionOrdinals.back());
    if (!found)
        return;
    sectionHead = found->Head;
    if (!sectionName.isEmpty() && sectionName.compare(found->Name, Qt::CaseInsensitive) != 0)
        qCDebug(lcSectionStore, "Unexpected section name: expected \"%s\", got \"%s\".",
                qUtf8Printable(sectionName), qUtf8Printable(found->Name));
    if (!FSectionOrdinals.empty())
        FSectionOrdinals.back() = found->Ordinal;
    FSectionIDs.push_back(found->ID);
    FSectionOrdinals.push_back(-1);
    FValueOrdinals.push_back(-1);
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
    if (const std::optional<TFoundSection> found = FindSection(last - 1))
        sectionHead = found->Head;
}

void TSQLiteReader::FindValue(const QString &name)
{
    const int64_t after = FValueOrdinals.empty() ? 0 : FValueOrdinals.back();
    bool found = false;
    int64_t ordinal = 0;
    if (TStore *store = Store()) {
        FStoredValue = nullptr;
        // A value outside every section belongs to none.
        if (!FSectionIDs.empty()) {
            if (!name.isEmpty())
                FStoredValue = store->Value(FSectionIDs.back(), after, name);
            if (!FStoredValue) {
                FStoredValue = store->Value(FSectionIDs.back(), after, QString());
                if (FStoredValue && !name.isEmpty())
                    qCDebug(lcSectionStore, "Unexpected property name: expected \"%s\", got \"%s\".",
                            qUtf8Printable(name), qUtf8Printable(store->NameOf(*FStoredValue)));
            }
        }
        found = FStoredValue != nullptr;
        ordinal = found ? FStoredValue->Ordinal : 0;
    } else {
        const auto bindPlace = [this, after](TSQLiteStatement &statement) {
            statement.Reset();
            if (FSectionIDs.empty())
                statement.BindNull(QStringLiteral(":SectionID"));
            else
                statement.Bind(QStringLiteral(":SectionID"), FSectionIDs.back());
            statement.Bind(QStringLiteral(":Ordinal"), after);
        };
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
        ordinal = found ? FCurrentValue->FieldAsInt64(QStringLiteral("ordinal")) : 0;
    }
    // Past the last value the section starts again at its first.
    if (!FValueOrdinals.empty())
        FValueOrdinals.back() = ordinal;
}

QString TSQLiteReader::ValueText(qsizetype maxLength, const QString &name)
{
    QString text = FStore ? (FStoredValue ? FStore->Text(*FStoredValue, maxLength) : QString())
                          : FCurrentValue->FieldAsString(QStringLiteral("property_value"));
    if (text.size() <= maxLength)
        return text;
    // Not half a pair of surrogates at the end.
    text.truncate(text.at(maxLength - 1).isHighSurrogate() ? maxLength - 1 : maxLength);
    FCutTexts.push_back({name, text.left(80), text.size()});
    qCWarning(lcSectionStore, "Text \"%s\" cut to %lld characters.", qUtf8Printable(name),
              static_cast<long long>(text.size()));
    return text;
}

int64_t TSQLiteReader::ValueInt64() const
{
    if (FStore)
        return FStoredValue ? FStore->Int64(*FStoredValue) : 0;
    return FCurrentValue->FieldAsInt64(QStringLiteral("property_value"));
}

int TSQLiteReader::ValueInt() const
{
    // The low 32 bits, as SQLite gives them.
    if (FStore)
        return FStoredValue ? int(FStore->Int64(*FStoredValue)) : 0;
    return FCurrentValue->FieldAsInteger(QStringLiteral("property_value"));
}

double TSQLiteReader::ValueDouble() const
{
    if (FStore)
        return FStoredValue ? FStore->Double(*FStoredValue) : 0.0;
    return FCurrentValue->FieldAsDouble(QStringLiteral("property_value"));
}

QByteArray TSQLiteReader::ValueBlob() const
{
    if (FStore)
        return FStoredValue ? FStore->Blob(*FStoredValue) : QByteArray();
    return FCurrentValue->FieldAsBlob(QStringLiteral("property_value"));
}

void TSQLiteReader::ReadString(QString &value, const QString &name)
{
    FindValue(name);
    value = ValueText(kMaxTextLength, name);
}

void TSQLiteReader::ReadInteger(int32_t &value, const QString &name)
{
    FindValue(name);
    value = ValueInt();
}

void TSQLiteReader::ReadInt64(int64_t &value, const QString &name)
{
    FindValue(name);
    value = ValueInt64();
}

void TSQLiteReader::ReadDouble(double &value, const QString &name)
{
    FindValue(name);
    value = ValueDouble();
}

void TSQLiteReader::ReadBoolean(bool &value, const QString &name)
{
    FindValue(name);
    value = ValueInt64() != 0;
}

void TSQLiteReader::ReadStringList(QStringList &value, const QString &name)
{
    FindValue(name);
    value = SplitLines(ValueText(kMaxLinesLength, name));
}

void TSQLiteReader::ReadStream(QIODevice &value, const QString &name)
{
    FindValue(name);
    const QByteArray bytes = ValueBlob();
    if (!bytes.isEmpty() && value.write(bytes) != bytes.size())
        throw EStreamError(QStringLiteral("Stream write error: %1").arg(value.errorString()));
}

void TSQLiteReader::ReadBlob(void *value, int size, const QString &name)
{
    FindValue(name);
    if (size <= 0)
        return;
    const QByteArray bytes = ValueBlob();
    if (bytes.size() < size)
        throw EReadError(QStringLiteral("Stream read error"));
    std::memcpy(value, bytes.constData(), size_t(size));
}
