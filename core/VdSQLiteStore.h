// VdSQLiteStore.h
#pragma once

#include "core/VdReadWrite.h"
#include "core/VdSqlite.h"

#include <QLoggingCategory>

#include <optional>
#include <vector>

// Where the section store reports values and sections found under another name than asked for.
Q_DECLARE_LOGGING_CATEGORY(lcSectionStore)

// The section store: a tree of sections and values as rows of the tables Section and Section_Property of
// a database that the caller owns, keeps open and commits. This is the form of project files, so the
// tables keep their columns, ordinals and type texts. Every writer replaces the sections the database held.
class TSQLiteWriter final : public IWriter {
public:
    explicit TSQLiteWriter(TSQLiteDatabase &database);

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

private:
    void PrepareTables();
    void InsertValue(const QVariant &value, const QString &type, const QString &name);
    static void Advance(std::vector<int64_t> &counters);

    TSQLiteDatabase &FDB;
    std::optional<TSQLiteStatement> FsqlInsertSection;
    std::optional<TSQLiteStatement> FsqlInsertValue;
    // One entry per open section, the innermost last.
    std::vector<int64_t> FSectionIDs; // the section's row id
    std::vector<int64_t>
        FSectionOrdinals;                // the ordinal the next nested section gets (one more: the top level)
    std::vector<int64_t> FValueOrdinals; // the ordinal the next value gets
};

// Reads the section store. Values are found by name after the last one read, and fall back to the next
// by position when the name is not there; a section asked for that is not there leaves the head as it
// was, so the caller's head check reports it.
class TSQLiteReader final : public IReader {
public:
    explicit TSQLiteReader(TSQLiteDatabase &database);
    // Starts inside an existing section as if its nested sections up to ordinal had been read.
    TSQLiteReader(TSQLiteDatabase &database, int64_t ordinal, int64_t parentSectionID);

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

private:
    // Positions the value statement on the value to read (or on no row) and returns its column.
    int FindValue(const QString &name);
    bool FindSection(int64_t ordinal);

    TSQLiteDatabase &FDB;
    TSQLiteStatement FsqlReadSection;
    TSQLiteStatement FsqlReadValue;
    TSQLiteStatement FsqlReadNamedValue;
    TSQLiteStatement *FCurrentValue = nullptr;
    std::vector<int64_t> FSectionIDs;      // the open section's row id
    std::vector<int64_t> FSectionOrdinals; // the ordinal of the last nested section read in it
    std::vector<int64_t> FValueOrdinals;   // the ordinal of the last value read in it
};
