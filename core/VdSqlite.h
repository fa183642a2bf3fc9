// VdSqlite.h
#pragma once

#include "core/VdException.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <concepts>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The program's one way to SQLite: a database, prepared statements with named parameters, transactions
// and savepoints, attachments, online backup and user functions. Nothing else talks to the C API.
struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;
class TSQLiteCall;

// A failing database operation. The message carries SQLite's own text and, where a statement failed, the
// statement; the parts are kept apart for callers that decide on them.
class ESQLiteException : public EVdException {
public:
    ESQLiteException(int errorCode, const QString &sqliteMessage, const QString &sql = QString());
    // SQLite's code of a failure that has no code of its own (SQLITE_ERROR).
    static constexpr int GenericError = 1;

    int ErrorCode() const { return FErrorCode; } // SQLite's (extended) result code
    // SQLite found the file's pages damaged (as opposed to a file that is no database at all).
    bool IsCorruption() const;
    // A file could not grow: its disk is full.
    bool IsDiskFull() const;
    const QString &SQLiteMessage() const { return FSQLiteMessage; }
    const QString &SQL() const { return FSQL; }

private:
    int FErrorCode;
    QString FSQLiteMessage;
    QString FSQL;
};

// SQLite's storage class of a value.
enum class TSQLiteType { Integer, Float, Text, Blob, Null };

class TSQLiteDatabase;

// A prepared statement. Parameters are bound by name (":Name"; the colon may be left off) or by position
// (from 1) and stay bound until they are bound again or cleared, so a statement is reused by binding and
// running it again. Columns are read by index (from 0) or by name (without regard to case); a NULL column
// reads as 0, 0.0, empty text or an empty blob.
class TSQLiteStatement {
public:
    TSQLiteStatement(TSQLiteStatement &&other) noexcept;
    TSQLiteStatement &operator=(TSQLiteStatement &&other) noexcept;
    TSQLiteStatement(const TSQLiteStatement &) = delete;
    TSQLiteStatement &operator=(const TSQLiteStatement &) = delete;
    ~TSQLiteStatement();

    QString SQL() const { return FSQL; }

    template <std::integral T> void Bind(const QString &name, T value)
    {
        BindInt64(ParamIndex(name), static_cast<int64_t>(value));
    }
    void Bind(const QString &name, double value) { BindDouble(ParamIndex(name), value); }
    void Bind(const QString &name, const QString &value) { BindText(ParamIndex(name), value); }
    void Bind(const QString &name, const char *value) = delete; // say QStringLiteral: no silent conversions
    void Bind(const QString &name, const QByteArray &value) { BindBlob(ParamIndex(name), value); }
    // A QVariant binds by its type: null or invalid → NULL, integers, reals, text, byte arrays (blob).
    void Bind(const QString &name, const QVariant &value) { BindVariant(ParamIndex(name), value); }
    void BindNull(const QString &name) { BindNull(ParamIndex(name)); }
    // NULL when value equals nullValue (a 0 id meaning "none").
    void BindIntOrNull(const QString &name, int64_t value, int64_t nullValue);
    // NULL when the text is empty.
    void BindTextOrNull(const QString &name, const QString &value);

    // By position, from 1.
    void BindInt64(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, const QString &value);
    void BindBlob(int index, const QByteArray &value);
    void BindVariant(int index, const QVariant &value);
    void BindNull(int index);
    // UTF-8 text and bytes that SQLite takes without a copy: they must stay unchanged until the statement
    // has run and been reset, or is bound anew. A null pointer binds an empty value, not NULL.
    void BindUtf8Unowned(int index, QByteArrayView text);
    void BindBlobUnowned(int index, QByteArrayView bytes);
    void ClearBindings();
    int ParamCount() const;
    // The position of a named parameter; an unknown name raises.
    int ParamIndex(const QString &name) const;

    // Runs to the next row: true when there is one, false when the statement is done.
    bool Step();
    // Runs the statement to its end (an insert, an update) and resets it for the next run.
    void Exec();
    // Makes the statement ready to run again; the bindings stay.
    void Reset();
    // True when the last Step delivered no row.
    bool Eof() const { return FEof; }

    int ColumnCount() const;
    QString ColumnName(int index) const;
    // The index of a result column; an unknown name raises.
    int ColumnIndex(const QString &name) const;
    bool HasColumn(const QString &name) const;

    TSQLiteType ColumnType(int index) const;
    bool IsNull(int index) const { return ColumnType(index) == TSQLiteType::Null; }
    int64_t ColumnInt64(int index) const;
    int ColumnInt(int index) const;
    double ColumnDouble(int index) const;
    QString ColumnText(int index) const;
    QByteArray ColumnBlob(int index) const;
    // The bytes of a text or blob column without a copy, valid until the statement moves on.
    QByteArrayView ColumnBytes(int index) const;
    // The value in its storage class: qint64, double, QString, QByteArray, or a null QVariant.
    QVariant ColumnValue(int index) const;

    TSQLiteType ColumnType(const QString &name) const { return ColumnType(ColumnIndex(name)); }
    bool IsNull(const QString &name) const { return IsNull(ColumnIndex(name)); }
    int64_t FieldAsInt64(const QString &name) const { return ColumnInt64(ColumnIndex(name)); }
    int FieldAsInteger(const QString &name) const { return ColumnInt(ColumnIndex(name)); }
    double FieldAsDouble(const QString &name) const { return ColumnDouble(ColumnIndex(name)); }
    QString FieldAsString(const QString &name) const { return ColumnText(ColumnIndex(name)); }
    QByteArray FieldAsBlob(const QString &name) const { return ColumnBlob(ColumnIndex(name)); }
    QVariant FieldValue(const QString &name) const { return ColumnValue(ColumnIndex(name)); }

private:
    friend class TSQLiteDatabase;
    friend class TSQLiteScript;
    TSQLiteStatement(TSQLiteDatabase &database, sqlite3_stmt *statement, QString sql);
    void Check(int resultCode) const;
    void CheckColumn(int index) const;

    TSQLiteDatabase *FDatabase = nullptr;
    sqlite3_stmt *FStatement = nullptr;
    QString FSQL;
    bool FEof = true;
    mutable QHash<QString, int> FColumnIndex; // lower-case column names, filled on first use
    // The names bound so far and their positions: a statement run for thousands of rows binds the same
    // few names each time, and asking SQLite each time made the name's bytes anew.
    mutable std::vector<std::pair<QString, int>> FParamIndex;
};

// An open SQLite database (a file or ":memory:"), closed when destroyed. Statements made on it must not
// outlive it.
class TSQLiteDatabase {
public:
    enum class TOpenMode {
        ReadOnly,       // the file must exist; nothing can be written
        ReadWrite,      // the file must exist
        ReadWriteCreate // the file is made when it does not exist
    };

    // A function of SQL: gets the arguments in their storage class (see ColumnValue) and answers a value
    // bound the same way as a QVariant parameter. An exception it raises becomes the statement's error.
    using TSQLFunction = std::function<QVariant(const QVariantList &arguments)>;

    explicit TSQLiteDatabase(const QString &fileName, TOpenMode mode = TOpenMode::ReadWriteCreate,
                             bool uri = false);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase &) = delete;
    TSQLiteDatabase &operator=(const TSQLiteDatabase &) = delete;

    QString FileName() const { return FFileName; }
    bool IsReadOnly(const QString &schema = QStringLiteral("main")) const;

    TSQLiteStatement Prepare(const QString &sql);
    // Runs one statement without parameters.
    void ExecSQL(const QString &sql);
    // Runs a script of several statements, one at a time, in order; the first that fails raises with its
    // own text, and the statements before it stay done.
    void ExecScript(const QString &script);
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant QueryValue(const QString &sql);

    // The columns of a table or view, in lower case; empty when the schema has no such table.
    QStringList TableColumns(const QString &tableName, const QString &schema = QStringLiteral("main"));
    // What is wrong with a schema's pages and links: the findings of SQLite's full integrity check (which
    // reads every page, where the quick check misses damage) and of the foreign-key check of the given
    // tables, at most maxFindings of each. Empty when the schema is sound.
    QStringList IntegrityProblems(const QString &schema, const QStringList &foreignKeyTables,
                                  int maxFindings = 10);

    // The file behind a schema; empty for an in-memory or temporary schema.
    QString SchemaFile(const QString &schema);
    bool TableExists(const QString &tableName, const QString &schema = QStringLiteral("main"));
    int64_t GetLastInsertRowID() const;
    int Changes() const;
    bool InTransaction() const;

    void BeginTransaction();
    void Commit();
    void Rollback();
    void Savepoint(const QString &name);
    void ReleaseSavepoint(const QString &name);
    // Undoes what followed the savepoint and keeps the savepoint open.
    void RollbackToSavepoint(const QString &name);

    // Attaches a database file under a schema name; the file name is bound as a parameter, the schema
    // name must be a plain identifier.
    void Attach(const QString &fileName, const QString &schema);
    // Attaches an existing file that nothing may write through this connection. Only a connection opened
    // with uri takes the read-only mode; any other raises.
    void AttachReadOnly(const QString &fileName, const QString &schema);
    // Whether a schema of that name is open on this connection (main, temp or attached).
    bool HasSchema(const QString &schema);
    void Detach(const QString &schema);

    // Copies a whole schema between two open databases with the online backup (the target schema's
    // content is replaced).
    static void Backup(TSQLiteDatabase &source, const QString &sourceSchema, TSQLiteDatabase &target,
                       const QString &targetSchema);
    // Writes a schema into the file (made or replaced).
    void BackupToFile(const QString &fileName, const QString &schema = QStringLiteral("main"));
    // Writes a compacted copy of a schema into a new file (it must not exist, or be empty) and flushes it to
    // the disk. The copy is built in the file itself: unlike a VACUUM followed by a backup, no second copy of
    // the database is held in memory.
    void VacuumIntoFile(const QString &fileName, const QString &schema = QStringLiteral("main"));
    // Replaces a schema's content by the file's.
    void RestoreFromFile(const QString &fileName, const QString &schema = QStringLiteral("main"));

    // Registers a function of SQL for the given number of arguments (-1: any number).
    void CreateFunction(const QString &name, int argumentCount, TSQLFunction function,
                        bool deterministic = true);

    // A function of SQL on SQLite's own values, for one called on every row of a large query: it reads its
    // arguments and sets its result through the call, without the conversions of TSQLFunction. data
    // reaches it as the call's Data() and stays the caller's. A deterministic function (its result
    // follows from its arguments alone) can be used anywhere, as CreateFunction's; any other only by the
    // program's own statements, never by the file's schema (its views and triggers). A null function
    // removes the one of that name and number of arguments.
    using TSQLRawFunction = void (*)(TSQLiteCall &call);
    void CreateRawFunction(const QString &name, int argumentCount, TSQLRawFunction function, void *data,
                           bool deterministic = false);

    void SetBusyTimeout(int milliseconds);
    // Called now and then while a statement runs (about every given number of virtual-machine steps), so
    // a long statement can keep a window painted; an empty handler removes it. The handler must not use
    // this connection.
    void SetProgressHandler(std::function<void()> handler, int steps = 200000);
    void SetForeignKeys(bool on);
    // Refuses statements that could corrupt the file (writable schema, direct page writes).
    void SetDefensive(bool on);
    // Whether functions and views in a file's schema are trusted to run.
    void SetTrustedSchema(bool on);
    // Whether double-quoted strings are taken as string literals when no column has the name.
    void SetDoubleQuotedStrings(bool on);

    // Raises the exception for a failed result code, with the database's own message.
    [[noreturn]] void Fail(int resultCode, const QString &sql = QString()) const;

private:
    friend class TSQLiteStatement;
    friend class TSQLiteScript;
    static QString QuotedIdentifier(const QString &identifier);
    void SetConfig(int option, bool on);

    sqlite3 *FDB = nullptr;
    QString FFileName;
    bool FUri = false;
    std::unique_ptr<std::function<void()>> FProgressHandler;
};

// A script of several statements that runs more than once, as ExecScript runs it: each statement is
// prepared when a run first reaches it (it may name a table that a statement before it makes) and kept
// for the runs after, so SQLite parses it only once. A kept statement whose tables changed is prepared
// anew by SQLite itself. The script must not outlive its database.
class TSQLiteScript {
public:
    TSQLiteScript(TSQLiteDatabase &database, const QString &script);
    // Runs the statements in order; the first that fails raises with its own text, and the statements
    // before it stay done.
    void Exec();

private:
    TSQLiteDatabase &FDatabase;
    QByteArray FText;
    qsizetype FPrepared = 0; // the bytes of the text whose statements are kept
    std::vector<TSQLiteStatement> FStatements;
};

// A call of a raw function (TSQLiteDatabase::CreateRawFunction): its arguments as SQLite hands them, read
// without conversions, and its result.
class TSQLiteCall {
public:
    TSQLiteCall(sqlite3_context *context, int argumentCount, sqlite3_value **arguments, void *data)
        : FContext(context), FArguments(arguments), FCount(argumentCount), FData(data)
    {
    }
    int Count() const { return FCount; }
    void *Data() const { return FData; }
    TSQLiteType Type(int index) const;
    int64_t Int64(int index) const;
    double Double(int index) const;
    void ResultNull();
    void ResultInt64(int64_t value);
    void ResultDouble(double value);
    void ResultError(const QString &message);

private:
    sqlite3_context *FContext;
    sqlite3_value **FArguments;
    int FCount;
    void *FData;
};

// The version of the SQLite library the program runs on, as a number (3.40.1 is 3040001).
int SQLiteVersionNumber();

// An insert of many rows at once into the columns of a table, a ? for each value, row after row: one
// statement for many rows instead of one for each.
QString InsertRowsStatement(const QString &table, const QStringList &columns, size_t rows);

// A transaction that rolls back unless committed: the way to keep a failed save from leaving half a tree.
class TSQLiteTransaction {
public:
    explicit TSQLiteTransaction(TSQLiteDatabase &database);
    ~TSQLiteTransaction();
    TSQLiteTransaction(const TSQLiteTransaction &) = delete;
    TSQLiteTransaction &operator=(const TSQLiteTransaction &) = delete;

    void Commit();

private:
    TSQLiteDatabase &FDatabase;
    bool FOpen = true;
};

// A savepoint that is rolled back and released unless released by the caller first.
class TSQLiteSavepoint {
public:
    TSQLiteSavepoint(TSQLiteDatabase &database, QString name);
    ~TSQLiteSavepoint();
    TSQLiteSavepoint(const TSQLiteSavepoint &) = delete;
    TSQLiteSavepoint &operator=(const TSQLiteSavepoint &) = delete;

    void Release();

private:
    TSQLiteDatabase &FDatabase;
    QString FName;
    bool FOpen = true;
};
