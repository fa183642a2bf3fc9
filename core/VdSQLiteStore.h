// VdSQLiteStore.h
#pragma once

#include "core/VdReadWrite.h"
#include "core/VdSqlite.h"

#include <QHash>
#include <QLoggingCategory>

#include <memory>
#include <optional>
#include <vector>

// Where the section store reports values and sections found under another name than asked for.
Q_DECLARE_LOGGING_CATEGORY(lcSectionStore)

// The section store: a tree of sections and values as rows of the tables Section and Section_Property of
// a database that the caller owns, keeps open and commits. This is the form of project files, so the
// tables keep their columns, ordinals and type texts. Every writer replaces the sections the database held.
// A project has hundreds of thousands of values: the writer gathers rows and inserts many in one
// statement. Every row is in the tables once the outermost section has ended (or after Save); a failure
// to insert is raised there.
class TSQLiteWriter final : public IWriter {
public:
    explicit TSQLiteWriter(TSQLiteDatabase &database);
    // Inserts what is still gathered; a failure is only logged here (the caller's transaction, left
    // uncommitted, takes the rest back).
    ~TSQLiteWriter() override;

    void WriteFileHeader(const QString &header) override;
    void StartSection(const QString &sectionHead, const QString &sectionName) override;
    void EndSection() override;
    void WriteString(const QString &value, const QString &name) override;
    void WriteInteger(int32_t value, const QString &name) override;
    void WriteInt64(int64_t value, const QString &name) override;
    void WriteDouble(double value, const QString &name) override;
    void WriteBoolean(bool value, const QString &name) override;
    void WriteStringList(const QStringList &value, const QString &name) override;
    void WriteStream(QIODevice &value, const QString &name) override;
    void WriteBlob(const void *value, int size, const QString &name) override;
    // The store has no ANSI mode.
    void SetANSI(bool /*bANSI*/) override {}
    // Inserts every row gathered so far.
    void Save() override;

private:
    struct TSectionRow {
        int64_t ID = 0;
        std::optional<int64_t> Parent;
        int64_t Ordinal = 0;
        QString Head;
        QString Name;
    };
    // A value as it is bound: its text in UTF-8 already, so the insert binds the row's own bytes.
    struct TValueRow {
        int64_t SectionID = 0;
        int64_t Ordinal = 0;
        QByteArray Name; // empty: NULL
        TSQLiteType Kind = TSQLiteType::Integer;
        int64_t Integer = 0;
        double Real = 0.0;
        QByteArray Bytes; // text and blobs
        QByteArray Type;
    };

    void PrepareTables();
    void InsertValue(TValueRow row, const QString &name);
    const QByteArray &NameBytes(const QString &name);
    static TValueRow ValueRow(TSQLiteType kind, QByteArray type);
    void AddSection(TSectionRow row);
    // Inserts the gathered rows when there are enough of them, or all of them when asked.
    void Flush(bool all);
    static void Advance(std::vector<int64_t> &counters);

    TSQLiteDatabase &FDB;
    std::optional<TSQLiteStatement> FsqlInsertSection;
    std::optional<TSQLiteStatement> FsqlInsertSections; // many rows at once
    std::optional<TSQLiteStatement> FsqlInsertValue;
    std::optional<TSQLiteStatement> FsqlInsertValues; // many rows at once
    std::vector<TSectionRow> FSections;               // gathered, not inserted yet
    std::vector<TValueRow> FValues;                   // gathered, not inserted yet
    QHash<QString, QByteArray> FNameBytes;            // the names in UTF-8: a project has few of them
    int64_t FNextSectionID = 1;                       // the tables are new: their rows are numbered from 1
    // One entry per open section, the innermost last.
    std::vector<int64_t> FSectionIDs; // the section's row id
    std::vector<int64_t>
        FSectionOrdinals;                // the ordinal the next nested section gets (one more: the top level)
    std::vector<int64_t> FValueOrdinals; // the ordinal the next value gets
};

// Reads the section store. Values are found by name after the last one read, and fall back to the next
// by position when the name is not there; a section asked for that is not there leaves the head as it
// was, so the caller's head check reports it. A store in the form the writer makes is read at once, at the
// first section or value asked for, and served from memory; any other (tables declared otherwise by an
// earlier version, ordinals that are no whole numbers) is asked row by row.
//
// A file is outside input: a text longer than the program ever stores is cut on reading to its bound, and
// noted in CutTexts for the person to be told.
class TSQLiteReader final : public IReader {
public:
    // The longest text that reading a string gives: a name or a line of text (the program's own edits
    // keep at most 32,767 characters, its forms far less).
    static constexpr qsizetype kMaxTextLength = 64 * 1024;
    // The longest that reading a string list (a memo) gives, its line breaks counted.
    static constexpr qsizetype kMaxLinesLength = 4 * 1024 * 1024;

    // A text that was cut: its value's name, its first characters and how many were kept.
    struct TCutText {
        QString Name;
        QString Start;
        qsizetype KeptLength = 0;
    };

    explicit TSQLiteReader(TSQLiteDatabase &database);
    // Starts inside an existing section as if its nested sections up to ordinal had been read.
    TSQLiteReader(TSQLiteDatabase &database, int64_t ordinal, int64_t parentSectionID);
    ~TSQLiteReader() override;

    void ReadFileHeader(QString &header) override;
    void StartSection(QString &sectionHead, const QString &sectionName) override;
    bool StartSectionANSISafe(const QString &expectedHeader, const QString &sectionName) override;
    void EndSection() override;
    void SkipSection() override;
    void PeekSection(QString &sectionHead, QString &sectionName) override;
    bool ReachedEndOfSection() override { return true; }
    void ReadString(QString &value, const QString &name) override;
    void ReadInteger(int32_t &value, const QString &name) override;
    void ReadInt64(int64_t &value, const QString &name) override;
    void ReadDouble(double &value, const QString &name) override;
    void ReadBoolean(bool &value, const QString &name) override;
    void ReadStringList(QStringList &value, const QString &name) override;
    void ReadStream(QIODevice &value, const QString &name) override;
    void ReadBlob(void *value, int size, const QString &name) override;

    // The texts that were cut so far, in reading order.
    const std::vector<TCutText> &CutTexts() const { return FCutTexts; }

private:
    struct TFoundSection {
        int64_t ID = 0;
        int64_t Ordinal = 0;
        QString Head;
        QString Name;
    };
    class TStore; // the store read at once
    struct TStoredValue;

    // The next nested section of the open one after the ordinal (at the top level: the first section).
    std::optional<TFoundSection> FindSection(int64_t ordinal);
    // Finds the value to read; afterwards the Value* functions read it (a value not found reads as NULL).
    void FindValue(const QString &name);
    // The value's text, cut to maxLength characters (noted under the name) when it is longer.
    QString ValueText(qsizetype maxLength, const QString &name);
    int64_t ValueInt64() const;
    int ValueInt() const;
    double ValueDouble() const;
    QByteArray ValueBlob() const;
    TStore *Store();

    TSQLiteDatabase &FDB;
    TSQLiteStatement FsqlReadSection;
    TSQLiteStatement FsqlReadValue;
    TSQLiteStatement FsqlReadNamedValue;
    TSQLiteStatement *FCurrentValue = nullptr;
    std::unique_ptr<TStore> FStore;
    bool FStoreTried = false;
    const TStoredValue *FStoredValue = nullptr; // the value found in the store read at once, or none
    std::vector<int64_t> FSectionIDs;           // the open section's row id
    std::vector<int64_t> FSectionOrdinals;      // the ordinal of the last nested section read in it
    std::vector<int64_t> FValueOrdinals;        // the ordinal of the last value read in it
    std::vector<TCutText> FCutTexts;
};
