// VdSqlite.cpp
#include "core/VdSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <utility>

#include <unistd.h>

// Wraps the SQLite C interface in objects that own their handles and raise ESQLiteException
// instead of returning codes. A database prepares statements; a statement is bound, stepped and
// read, and its column functions give null values whenever no row is current. Scripts, backups,
// attached files and SQL functions written in C++ build on the same connection. Transactions and
// savepoints are guards that undo their work when destroyed unfinished. Error details are read
// from the connection, so they must be fetched before another call on it replaces them.
static_assert(ESQLiteException::GenericError == SQLITE_ERROR);

namespace {

constexpr int kMaxSqlInMessage = 400;

QString Utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

bool IsIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

// Schema, table and savepoint names are put into the SQL text itself and not bound, so they are
// checked first; "1abc" is refused because it starts with a digit.
void CheckIdentifier(const QString &name, const QString &what)
{
    if (!IsIdentifier(name))
        throw ESQLiteException(SQLITE_MISUSE, QStringLiteral("Ongeldige %1: \"%2\"").arg(what, name));
}

QVariant ValueOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue<qint64>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return QVariant::fromValue(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        // The text is fetched before its length: fetching may convert the value to UTF-8, and the
        // byte count must be that of the converted form.
        const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QVariant::fromValue(QString::fromUtf8(text, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
        return QVariant::fromValue(QByteArray(data, sqlite3_value_bytes(value)));
    }
    // An SQL NULL becomes an invalid QVariant, which StorageClassOf maps back to Null on the way
    // out.
    default:
        return {};
    }
}

// The storage class a value is given to SQLite in: numbers of every integer kind (and booleans) as
// integers, both floating kinds as reals, byte arrays as blobs, everything else as text.
TSQLiteType StorageClassOf(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return TSQLiteType::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TSQLiteType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return TSQLiteType::Float;
    case QMetaType::QByteArray:
        return TSQLiteType::Blob;
    default:
        return TSQLiteType::Text;
    }
}

void SetResult(sqlite3_context *context, const QVariant &result)
{
    switch (StorageClassOf(result)) {
    case TSQLiteType::Null:
        sqlite3_result_null(context);
        return;
    case TSQLiteType::Integer:
        sqlite3_result_int64(context, result.toLongLong());
        return;
    case TSQLiteType::Float:
        sqlite3_result_double(context, result.toDouble());
        return;
    case TSQLiteType::Blob: {
        const QByteArray bytes = result.toByteArray();
        sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case TSQLiteType::Text: {
        const QByteArray text = result.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, because the local bytes are gone when
        // this function returns.
        sqlite3_result_text64(context, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8);
        return;
    }
    }
}

// The bridge from SQLite to a CreateFunction callable, which was handed over as user data.
// Arguments become variants, the returned variant becomes the result, and every exception is
// turned into an SQL error here, because it must not unwind through SQLite's C code.
void CallFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *function = static_cast<const TSQLiteDatabase::TSQLFunction *>(sqlite3_user_data(context));
    try {
        QVariantList arguments;
        arguments.reserve(argc);
        for (int i = 0; i < argc; ++i)
            arguments.append(ValueOf(argv[i]));
        SetResult(context, (*function)(arguments));
    } catch (const EVdException &e) {
        const QByteArray message = e.Message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::exception &e) {
        sqlite3_result_error(context, e.what(), -1);
    } catch (...) {
        sqlite3_result_error(context, "unknown error in SQL function", -1);
    }
}

void DestroyFunction(void *function)
{
    delete static_cast<TSQLiteDatabase::TSQLFunction *>(function);
}

// Builds the message shown to people, with at most 400 characters of the trimmed statement; the
// exception keeps the full SQL separately. Both texts are filled in by one arg call, so a "%1"
// inside the SQL, as in LIKE '%1', is left as it is.
QString MessageText(const QString &sqliteMessage, const QString &sql)
{
    if (sql.isEmpty())
        return sqliteMessage;
    QString shown = sql.trimmed();
    if (shown.size() > kMaxSqlInMessage)
        shown = shown.left(kMaxSqlInMessage) + QStringLiteral("…");
    return QStringLiteral("%1\nSQL: %2").arg(sqliteMessage, shown);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// ESQLiteException

ESQLiteException::ESQLiteException(int errorCode, const QString &sqliteMessage, const QString &sql)
    : EVdException(MessageText(sqliteMessage, sql)), FErrorCode(errorCode), FSQLiteMessage(sqliteMessage),
      FSQL(sql)
{
}

bool ESQLiteException::IsCorruption() const
{
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT.
    return (FErrorCode & 0xff) == SQLITE_CORRUPT;
}

bool ESQLiteException::IsDiskFull() const
{
    return (FErrorCode & 0xff) == SQLITE_FULL;
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteStatement

TSQLiteStatement::TSQLiteStatement(TSQLiteDatabase &database, sqlite3_stmt *statement, QString sql)
    : FDatabase(&database), FStatement(statement), FSQL(std::move(sql))
{
}

// The source gives up its handle and is left with null, so the statement is finalized once;
// finalizing null does nothing.
TSQLiteStatement::TSQLiteStatement(TSQLiteStatement &&other) noexcept
    : FDatabase(other.FDatabase), FStatement(std::exchange(other.FStatement, nullptr)),
      FSQL(std::move(other.FSQL)), FEof(other.FEof), FColumnIndex(std::move(other.FColumnIndex)),
      FParamIndex(std::move(other.FParamIndex))
{
}

TSQLiteStatement &TSQLiteStatement::operator=(TSQLiteStatement &&other) noexcept
{
    if (this != &other) {
        // The statement held so far is finalized before its handle is overwritten, or it would
        // leak and keep the connection from closing.
        sqlite3_finalize(FStatement);
        FDatabase = other.FDatabase;
        FStatement = std::exchange(other.FStatement, nullptr);
        FSQL = std::move(other.FSQL);
        FEof = other.FEof;
        FColumnIndex = std::move(other.FColumnIndex);
        FParamIndex = std::move(other.FParamIndex);
    }
    return *this;
}

TSQLiteStatement::~TSQLiteStatement()
{
    sqlite3_finalize(FStatement);
}

void TSQLiteStatement::Check(int resultCode) const
{
    if (resultCode != SQLITE_OK)
        FDatabase->Fail(resultCode, FSQL);
}

// Finds the number of a named parameter and remembers it under the spelling the caller used. A
// name without a prefix gets a colon, so "Schema" and ":Schema" mean the same parameter but take
// an entry each. Parameter numbers start at 1; SQLite answers 0 for a name the statement does not
// have, and that is raised.
int TSQLiteStatement::ParamIndex(const QString &name) const
{
    for (const auto &[known, index] : FParamIndex)
        if (known == name)
            return index;
    QString full = name;
    if (!full.startsWith(QLatin1Char(':')) && !full.startsWith(QLatin1Char('@')) &&
        !full.startsWith(QLatin1Char('$')))
        full.prepend(QLatin1Char(':'));
    const int index = sqlite3_bind_parameter_index(FStatement, full.toUtf8().constData());
    if (index == 0)
        throw ESQLiteException(SQLITE_RANGE, QStringLiteral("Onbekende parameter %1").arg(full), FSQL);
    FParamIndex.emplace_back(name, index);
    return index;
}

int TSQLiteStatement::ParamCount() const
{
    return sqlite3_bind_parameter_count(FStatement);
}

// Stores one chosen value as NULL: with nullValue -1, binding -1 gives NULL and binding 0 gives 0.
void TSQLiteStatement::BindIntOrNull(const QString &name, int64_t value, int64_t nullValue)
{
    if (value == nullValue)
        BindNull(ParamIndex(name));
    else
        BindInt64(ParamIndex(name), value);
}

// Unlike BindText, which keeps an empty text as text, this stores null and empty alike as NULL.
void TSQLiteStatement::BindTextOrNull(const QString &name, const QString &value)
{
    if (value.isEmpty())
        BindNull(ParamIndex(name));
    else
        BindText(ParamIndex(name), value);
}

void TSQLiteStatement::BindInt64(int index, int64_t value)
{
    Check(sqlite3_bind_int64(FStatement, index, value));
}

void TSQLiteStatement::BindDouble(int index, double value)
{
    Check(sqlite3_bind_double(FStatement, index, value));
}

void TSQLiteStatement::BindText(int index, const QString &value)
{
    // Empty text stays text: a null data pointer would bind NULL instead.
    const QByteArray text = value.toUtf8();
    Check(sqlite3_bind_text64(FStatement, index, text.isNull() ? "" : text.constData(),
                              sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void TSQLiteStatement::BindBlob(int index, const QByteArray &value)
{
    // An empty array is bound as a blob of length zero, so that it does not turn into NULL through
    // a null data pointer.
    if (value.isEmpty())
        Check(sqlite3_bind_zeroblob(FStatement, index, 0));
    else
        Check(sqlite3_bind_blob64(FStatement, index, value.constData(), sqlite3_uint64(value.size()),
                                  SQLITE_TRANSIENT));
}

void TSQLiteStatement::BindVariant(int index, const QVariant &value)
{
    switch (StorageClassOf(value)) {
    case TSQLiteType::Null:
        BindNull(index);
        return;
    case TSQLiteType::Integer:
        BindInt64(index, value.toLongLong());
        return;
    case TSQLiteType::Float:
        BindDouble(index, value.toDouble());
        return;
    case TSQLiteType::Blob:
        BindBlob(index, value.toByteArray());
        return;
    case TSQLiteType::Text:
        BindText(index, value.toString());
        return;
    }
}

void TSQLiteStatement::BindNull(int index)
{
    Check(sqlite3_bind_null(FStatement, index));
}

// Binds without copying: SQLITE_STATIC makes SQLite read the caller's bytes during the steps. They
// must stay alive and unchanged until the parameter is bound anew, the bindings are cleared or the
// statement is destroyed.
void TSQLiteStatement::BindUtf8Unowned(int index, QByteArrayView text)
{
    Check(sqlite3_bind_text64(FStatement, index, text.isNull() ? "" : text.data(),
                              sqlite3_uint64(text.size()), SQLITE_STATIC, SQLITE_UTF8));
}

void TSQLiteStatement::BindBlobUnowned(int index, QByteArrayView bytes)
{
    // The pointer to an empty literal stands in for a null one, so an empty view is bound as an
    // empty blob and not as NULL.
    Check(sqlite3_bind_blob64(FStatement, index, bytes.isNull() ? "" : bytes.data(),
                              sqlite3_uint64(bytes.size()), SQLITE_STATIC));
}

void TSQLiteStatement::ClearBindings()
{
    // Every parameter becomes NULL again; Reset alone keeps the bound values for the next run.
    sqlite3_clear_bindings(FStatement);
}

// Moves to the next row and tells whether there is one. FEof follows the answer, and the column
// functions depend on it: after the last row or a failure they give null values instead of asking
// SQLite for a row that is not there.
bool TSQLiteStatement::Step()
{
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW) {
        FEof = false;
        return true;
    }
    FEof = true;
    if (rc == SQLITE_DONE)
        return false;
    // Keep SQLite's message before the reset, then leave the statement ready for another run.
    const int code = sqlite3_extended_errcode(FDatabase->FDB);
    const QString message = Utf8(sqlite3_errmsg(FDatabase->FDB));
    sqlite3_reset(FStatement);
    throw ESQLiteException(code, message, FSQL);
}

// Runs the statement from its start to its end and passes over any rows. The first Reset rewinds a
// run left half-way; the last one ends the run, so that its locks are not held on. Bound values
// stay, so a caller can bind, run and bind again.
void TSQLiteStatement::Exec()
{
    Reset();
    while (Step()) {
    }
    Reset();
}

void TSQLiteStatement::Reset()
{
    // The code returned here only repeats the failure of the last step, which Step has already
    // raised, so it is not checked.
    sqlite3_reset(FStatement);
    FEof = true;
}

int TSQLiteStatement::ColumnCount() const
{
    return sqlite3_column_count(FStatement);
}

QString TSQLiteStatement::ColumnName(int index) const
{
    CheckColumn(index);
    return Utf8(sqlite3_column_name(FStatement, index));
}

bool TSQLiteStatement::HasColumn(const QString &name) const
{
    // The index is built at the first question and kept for the life of the statement. Names are
    // held in lower case, so the lookup ignores case, and of two columns with the same name the
    // first one counts.
    if (FColumnIndex.isEmpty()) {
        const int count = ColumnCount();
        for (int i = 0; i < count; ++i) {
            const QString key = Utf8(sqlite3_column_name(FStatement, i)).toLower();
            if (!FColumnIndex.contains(key))
                FColumnIndex.insert(key, i);
        }
    }
    return FColumnIndex.contains(name.toLower());
}

int TSQLiteStatement::ColumnIndex(const QString &name) const
{
    if (!HasColumn(name))
        throw ESQLiteException(SQLITE_RANGE, QStringLiteral("Onbekende kolom %1").arg(name), FSQL);
    return FColumnIndex.value(name.toLower());
}

// Column numbers run from 0 to ColumnCount() - 1, unlike parameter numbers, which start at 1. A
// statement that gives no rows, such as an INSERT, has no columns, so every number is refused.
void TSQLiteStatement::CheckColumn(int index) const
{
    if (index < 0 || index >= ColumnCount())
        throw ESQLiteException(SQLITE_RANGE, QStringLiteral("Kolomnummer %1 bestaat niet").arg(index), FSQL);
}

namespace {

// A storage class of SQLite as the layer names it.
TSQLiteType TypeOf(int type)
{
    switch (type) {
    case SQLITE_INTEGER:
        return TSQLiteType::Integer;
    case SQLITE_FLOAT:
        return TSQLiteType::Float;
    case SQLITE_TEXT:
        return TSQLiteType::Text;
    case SQLITE_BLOB:
        return TSQLiteType::Blob;
    default:
        return TSQLiteType::Null;
    }
}

} // namespace

TSQLiteType TSQLiteStatement::ColumnType(int index) const
{
    CheckColumn(index);
    // Without a current row the type is Null, in step with the zero or empty value the other
    // column functions then give.
    if (FEof)
        return TSQLiteType::Null;
    return TypeOf(sqlite3_column_type(FStatement, index));
}

int64_t TSQLiteStatement::ColumnInt64(int index) const
{
    CheckColumn(index);
    return FEof ? 0 : sqlite3_column_int64(FStatement, index);
}

int TSQLiteStatement::ColumnInt(int index) const
{
    // The low 32 bits, as SQLite gives them.
    CheckColumn(index);
    return FEof ? 0 : sqlite3_column_int(FStatement, index);
}

double TSQLiteStatement::ColumnDouble(int index) const
{
    CheckColumn(index);
    return FEof ? 0.0 : sqlite3_column_double(FStatement, index);
}

QString TSQLiteStatement::ColumnText(int index) const
{
    CheckColumn(index);
    if (FEof)
        return {};
    // The text comes before its length: reading it may convert the value, and only then does the
    // byte count belong to the UTF-8 form. Passing the length also keeps any zero characters
    // inside the text.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(FStatement, index));
    if (!text)
        return {};
    return QString::fromUtf8(text, sqlite3_column_bytes(FStatement, index));
}

// Gives a copy that outlives the row. NULL and a blob of length zero both have no data pointer, so
// both come back as a null array; ColumnType tells them apart.
QByteArray TSQLiteStatement::ColumnBlob(int index) const
{
    const QByteArrayView bytes = ColumnBytes(index);
    if (!bytes.data())
        return {};
    return QByteArray(bytes.data(), bytes.size());
}

// A view into SQLite's own memory, without a copy. It holds only until the next Step or Reset, the
// end of the statement, or another read of the same column that converts its value.
QByteArrayView TSQLiteStatement::ColumnBytes(int index) const
{
    CheckColumn(index);
    if (FEof)
        return {};
    const auto *data = static_cast<const char *>(sqlite3_column_blob(FStatement, index));
    if (!data)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(FStatement, index));
}

QVariant TSQLiteStatement::ColumnValue(int index) const
{
    // The type is asked before the value, because reading a column in another form may convert it
    // and change the type that SQLite reports.
    switch (ColumnType(index)) {
    case TSQLiteType::Integer:
        return QVariant::fromValue<qint64>(ColumnInt64(index));
    case TSQLiteType::Float:
        return QVariant::fromValue(ColumnDouble(index));
    case TSQLiteType::Text:
        return QVariant::fromValue(ColumnText(index));
    case TSQLiteType::Blob:
        return QVariant::fromValue(ColumnBlob(index));
    case TSQLiteType::Null:
        break;
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteDatabase

TSQLiteDatabase::TSQLiteDatabase(const QString &fileName, TOpenMode mode, bool uri)
    : FFileName(fileName), FUri(uri)
{
    int flags = 0;
    switch (mode) {
    case TOpenMode::ReadOnly:
        flags = SQLITE_OPEN_READONLY;
        break;
    case TOpenMode::ReadWrite:
        flags = SQLITE_OPEN_READWRITE;
        break;
    case TOpenMode::ReadWriteCreate:
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    if (uri)
        flags |= SQLITE_OPEN_URI;
    // A connection is used by one thread only: without its mutex every call into SQLite (a value read, a
    // parameter bound) is cheaper, which counts over the hundreds of thousands of rows of a project file.
    flags |= SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &FDB, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still gives a handle that carries the message; only without one
        // does the general text for the code have to do.
        const QString message = FDB ? Utf8(sqlite3_errmsg(FDB)) : Utf8(sqlite3_errstr(rc));
        // The handle must be closed even though opening failed, and it has to happen here, because
        // the destructor does not run when the constructor throws.
        sqlite3_close_v2(FDB);
        FDB = nullptr;
        throw ESQLiteException(rc, QStringLiteral("%1: %2").arg(message, fileName));
    }
    // From here on calls return extended codes, which is why the tests in ESQLiteException look at
    // the low byte only.
    sqlite3_extended_result_codes(FDB, 1);
}

TSQLiteDatabase::~TSQLiteDatabase()
{
    // close_v2 waits for statements that are still alive instead of failing.
    sqlite3_close_v2(FDB);
}

// Raises the connection's latest error, with its extended code, and not the code passed in. It
// must therefore be called right after the call that failed, before another call on the connection
// replaces the error.
void TSQLiteDatabase::Fail(int resultCode, const QString &sql) const
{
    Q_UNUSED(resultCode);
    throw ESQLiteException(sqlite3_extended_errcode(FDB), Utf8(sqlite3_errmsg(FDB)), sql);
}

bool TSQLiteDatabase::IsReadOnly(const QString &schema) const
{
    // SQLite answers 1 for read-only, 0 for writable and -1 for a schema it does not know, so an
    // unknown schema counts here as not read-only.
    return sqlite3_db_readonly(FDB, schema.toUtf8().constData()) == 1;
}

// Compiles the first statement of the text; the end of that statement is not asked for, so what
// follows it is passed over. Use ExecScript for several. The statement refers to this database
// object, which must outlive its use.
TSQLiteStatement TSQLiteDatabase::Prepare(const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(FDB, text.constData(), int(text.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(rc, sql);
    }
    // Text with nothing but blanks or comments compiles without an error to no statement at all;
    // it is raised here, so a statement object starts with a real handle.
    if (!statement)
        throw ESQLiteException(SQLITE_MISUSE, QStringLiteral("Lege SQL-opdracht"), sql);
    return TSQLiteStatement(*this, statement, sql);
}

void TSQLiteDatabase::ExecSQL(const QString &sql)
{
    Prepare(sql).Exec();
}

void TSQLiteDatabase::ExecScript(const QString &script)
{
    TSQLiteScript(*this, script).Exec();
}

TSQLiteScript::TSQLiteScript(TSQLiteDatabase &database, const QString &script)
    : FDatabase(database), FText(script.toUtf8())
{
}

// Runs the statements in order and compiles each one only when its turn comes, because it may need
// a table made by the one before. For "CREATE TABLE a(x);INSERT INTO a VALUES(1);" the first pass
// compiles up to byte 18 and runs it, and only then is the INSERT compiled. A later Exec runs the
// compiled statements again without compiling them anew.
void TSQLiteScript::Exec()
{
    for (size_t next = 0;; ++next) {
        // The loop goes on over pieces that compile to nothing, such as a closing comment, until
        // there is a statement to run or the text is used up.
        while (next == FStatements.size() && FPrepared < FText.size()) {
            const char *const start = FText.constData() + FPrepared;
            const char *const end = FText.constData() + FText.size();
            sqlite3_stmt *statement = nullptr;
            const char *tail = nullptr;
            const int rc = sqlite3_prepare_v2(FDatabase.FDB, start, int(end - start), &statement, &tail);
            const QString statementText =
                QString::fromUtf8(start, tail ? tail - start : end - start).trimmed();
            if (rc != SQLITE_OK) {
                sqlite3_finalize(statement);
                FDatabase.Fail(rc, statementText);
            }
            // The position is kept as an offset in the UTF-8 bytes, not in characters of the
            // QString, because SQLite's tail points into those bytes.
            FPrepared = tail ? tail - FText.constData() : FText.size();
            if (statement) // else only blanks or comments were left
                FStatements.push_back(TSQLiteStatement(FDatabase, statement, statementText));
        }
        if (next == FStatements.size())
            return;
        FStatements[next].Exec();
    }
}

// The file behind a schema; empty for a database in memory, and also for a schema that does not
// exist. Backup uses the empty answer to recognize a target without a file.
QString TSQLiteDatabase::SchemaFile(const QString &schema)
{
    TSQLiteStatement statement =
        Prepare(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = :Schema"));
    statement.Bind(QStringLiteral(":Schema"), schema);
    return statement.Step() ? statement.ColumnText(0) : QString();
}

// The first column of the first row. No row and an SQL NULL both give an invalid variant, so a
// caller cannot tell them apart.
QVariant TSQLiteDatabase::QueryValue(const QString &sql)
{
    TSQLiteStatement statement = Prepare(sql);
    return statement.Step() ? statement.ColumnValue(0) : QVariant();
}

// The schema name is checked and quoted into the text because it names the table to read, while
// the table name is an ordinary value and is bound. Case is ignored, as SQLite does for table
// names.
bool TSQLiteDatabase::TableExists(const QString &tableName, const QString &schema)
{
    CheckIdentifier(schema, QStringLiteral("schemanaam"));
    TSQLiteStatement statement = Prepare(
        QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = :Name COLLATE NOCASE")
            .arg(QuotedIdentifier(schema)));
    statement.Bind(QStringLiteral(":Name"), tableName);
    return statement.Step();
}

int64_t TSQLiteDatabase::GetLastInsertRowID() const
{
    return sqlite3_last_insert_rowid(FDB);
}

int TSQLiteDatabase::Changes() const
{
    return sqlite3_changes(FDB);
}

bool TSQLiteDatabase::InTransaction() const
{
    // Autocommit is off exactly while a transaction is open, including one that a savepoint
    // started and excluding one that SQLite has rolled back by itself.
    return sqlite3_get_autocommit(FDB) == 0;
}

void TSQLiteDatabase::BeginTransaction()
{
    ExecSQL(QStringLiteral("BEGIN TRANSACTION"));
}

void TSQLiteDatabase::Commit()
{
    ExecSQL(QStringLiteral("COMMIT"));
}

void TSQLiteDatabase::Rollback()
{
    ExecSQL(QStringLiteral("ROLLBACK"));
}

void TSQLiteDatabase::Savepoint(const QString &name)
{
    CheckIdentifier(name, QStringLiteral("savepointnaam"));
    ExecSQL(QStringLiteral("SAVEPOINT %1").arg(QuotedIdentifier(name)));
}

void TSQLiteDatabase::ReleaseSavepoint(const QString &name)
{
    CheckIdentifier(name, QStringLiteral("savepointnaam"));
    ExecSQL(QStringLiteral("RELEASE SAVEPOINT %1").arg(QuotedIdentifier(name)));
}

void TSQLiteDatabase::RollbackToSavepoint(const QString &name)
{
    CheckIdentifier(name, QStringLiteral("savepointnaam"));
    ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QuotedIdentifier(name)));
}

QString TSQLiteDatabase::QuotedIdentifier(const QString &identifier)
{
    QString quoted = identifier;
    // A double quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Gives the column names in lower case, in the order of the table. A table that does not exist
// gives an empty list and no error.
QStringList TSQLiteDatabase::TableColumns(const QString &tableName, const QString &schema)
{
    TSQLiteStatement columns =
        Prepare(QStringLiteral("SELECT lower(name) FROM pragma_table_info(:Table, :Schema)"));
    columns.Bind(QStringLiteral(":Table"), tableName);
    columns.Bind(QStringLiteral(":Schema"), schema);
    QStringList names;
    while (columns.Step())
        names << columns.ColumnText(0);
    return names;
}

// Collects findings as texts; an empty list means that none were found. The limit holds for the
// integrity check and for each table separately: with a limit of 10 and two tables the list can
// grow to 30.
QStringList TSQLiteDatabase::IntegrityProblems(const QString &schema, const QStringList &foreignKeyTables,
                                               int maxFindings)
{
    CheckIdentifier(schema, QStringLiteral("schemanaam"));
    QStringList problems;
    {
        TSQLiteStatement check = Prepare(
            QStringLiteral("PRAGMA %1.integrity_check(%2)").arg(QuotedIdentifier(schema)).arg(maxFindings));
        while (check.Step()) {
            const QString finding = check.ColumnText(0);
            // A sound database gives a single row with the text "ok", which is no finding.
            if (finding != QLatin1String("ok"))
                problems << finding;
        }
    }
    for (const QString &table : foreignKeyTables) {
        CheckIdentifier(table, QStringLiteral("tabelnaam"));
        TSQLiteStatement check = Prepare(QStringLiteral("PRAGMA %1.foreign_key_check(%2)")
                                             .arg(QuotedIdentifier(schema), QuotedIdentifier(table)));
        // The limit is tested before the step, so no row is fetched beyond it. Columns 0, 1 and 2
        // are the table, the row id in it and the table it refers to.
        for (int found = 0; found < maxFindings && check.Step(); ++found)
            problems << QStringLiteral("rij %1 van %2 verwijst naar een ontbrekende rij van %3")
                            .arg(check.ColumnText(1), check.ColumnText(0), check.ColumnText(2));
    }
    return problems;
}

void TSQLiteDatabase::Attach(const QString &fileName, const QString &schema)
{
    CheckIdentifier(schema, QStringLiteral("schemanaam"));
    TSQLiteStatement statement =
        Prepare(QStringLiteral("ATTACH DATABASE :FileName AS %1").arg(QuotedIdentifier(schema)));
    statement.Bind(QStringLiteral(":FileName"), fileName);
    statement.Exec();
}

void TSQLiteDatabase::AttachReadOnly(const QString &fileName, const QString &schema)
{
    // Without URI handling the mode would be taken as part of the file name, and a new file made.
    if (!FUri)
        throw ESQLiteException(SQLITE_MISUSE,
                               QStringLiteral("Alleen-lezen koppelen vraagt een verbinding met URI-namen"));
    Attach(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString(QUrl::FullyEncoded) +
               QStringLiteral("?mode=ro"),
           schema);
}

bool TSQLiteDatabase::HasSchema(const QString &schema)
{
    TSQLiteStatement statement =
        Prepare(QStringLiteral("SELECT 1 FROM pragma_database_list WHERE name = :Schema"));
    statement.Bind(QStringLiteral(":Schema"), schema);
    return statement.Step();
}

void TSQLiteDatabase::Detach(const QString &schema)
{
    CheckIdentifier(schema, QStringLiteral("schemanaam"));
    ExecSQL(QStringLiteral("DETACH DATABASE %1").arg(QuotedIdentifier(schema)));
}

// Replaces the whole contents of the target schema with those of the source schema. The detour
// through a file calls this function twice more, but no deeper: the first copy goes to a target
// with a file, and the second starts with equal page sizes.
void TSQLiteDatabase::Backup(TSQLiteDatabase &source, const QString &sourceSchema, TSQLiteDatabase &target,
                             const QString &targetSchema)
{
    CheckIdentifier(sourceSchema, QStringLiteral("schemanaam"));
    CheckIdentifier(targetSchema, QStringLiteral("schemanaam"));
    // An in-memory target takes no pages of another size, and its page size is fixed once it holds
    // anything. Files written with an older, smaller default page size are therefore first copied into a
    // temporary file and rebuilt there with the target's page size.
    const qint64 sourcePageSize =
        source.QueryValue(QStringLiteral("PRAGMA %1.page_size").arg(QuotedIdentifier(sourceSchema)))
            .toLongLong();
    const qint64 targetPageSize =
        target.QueryValue(QStringLiteral("PRAGMA %1.page_size").arg(QuotedIdentifier(targetSchema)))
            .toLongLong();
    // A source with pages of 1024 bytes and a target in memory with pages of 4096, for example,
    // takes the detour; a target with a file is copied to directly.
    if (sourcePageSize != targetPageSize && target.SchemaFile(targetSchema).isEmpty()) {
        QTemporaryDir folder;
        if (!folder.isValid())
            throw ESQLiteException(SQLITE_CANTOPEN,
                                   QStringLiteral("Geen tijdelijke map: %1").arg(folder.errorString()));
        // Declared after the folder, so the database is closed before the folder and its file are
        // removed.
        TSQLiteDatabase bridge(folder.filePath(QStringLiteral("kopie.sqlite")));
        Backup(source, sourceSchema, bridge, QStringLiteral("main"));
        // The copy takes over the source's journal mode, and in WAL mode VACUUM cannot change the
        // page size; the mode is therefore set back first.
        bridge.ExecSQL(QStringLiteral("PRAGMA journal_mode = DELETE"));
        bridge.ExecSQL(QStringLiteral("PRAGMA page_size = %1").arg(targetPageSize));
        // The new page size takes effect only when VACUUM rebuilds the file.
        bridge.ExecSQL(QStringLiteral("VACUUM"));
        Backup(bridge, QStringLiteral("main"), target, targetSchema);
        return;
    }

    sqlite3_backup *backup = sqlite3_backup_init(target.FDB, targetSchema.toUtf8().constData(), source.FDB,
                                                 sourceSchema.toUtf8().constData());
    // SQLite records a failure to start the backup on the target's connection, not on the
    // source's.
    if (!backup)
        target.Fail(sqlite3_errcode(target.FDB));
    // With -1 all pages are copied in one step, so success is SQLITE_DONE and not SQLITE_OK.
    const int stepResult = sqlite3_backup_step(backup, -1);
    // Finish is called whatever the step gave, because it frees the backup object and ends the
    // target's write transaction.
    const int finishResult = sqlite3_backup_finish(backup);
    if (stepResult != SQLITE_DONE) {
        const int code = stepResult == SQLITE_OK ? finishResult : stepResult;
        // When the source or target was busy, finish still reports success and the connection may
        // hold no matching message; the general text for the step's code is then used.
        throw ESQLiteException(code, QStringLiteral("Kopiëren van de database mislukt: %1")
                                         .arg(Utf8(finishResult != SQLITE_OK ? sqlite3_errmsg(target.FDB)
                                                                             : sqlite3_errstr(code))));
    }
    if (finishResult != SQLITE_OK)
        target.Fail(finishResult);
}

// An existing database under this name is overwritten as a whole; otherwise the file is made.
void TSQLiteDatabase::BackupToFile(const QString &fileName, const QString &schema)
{
    TSQLiteDatabase target(fileName, TOpenMode::ReadWriteCreate);
    Backup(*this, schema, target, QStringLiteral("main"));
}

// Writes a compacted copy of the schema to a new file. SQLite refuses a target that exists and is
// not empty, and it refuses VACUUM inside an open transaction.
void TSQLiteDatabase::VacuumIntoFile(const QString &fileName, const QString &schema)
{
    CheckIdentifier(schema, QStringLiteral("schemanaam"));
    // On a connection that takes URI names the file name is read as one: give it as a URI, so a name that
    // looks like one is still the file meant.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    TSQLiteStatement vacuum =
        Prepare(QStringLiteral("VACUUM %1 INTO :FileName").arg(QuotedIdentifier(schema)));
    vacuum.Bind(QStringLiteral(":FileName"),
                FUri ? QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) : absolute);
    vacuum.Exec();
    // SQLite writes the copy without syncing it; a project renamed over the old one must be on the disk.
    QFile file(absolute);
    if (!file.open(QIODevice::ReadWrite))
        throw ESQLiteException(SQLITE_IOERR, QStringLiteral("%1: %2").arg(
                                                 file.errorString(), QDir::toNativeSeparators(absolute)));
    // The file is opened a second time only to get a handle to sync; on return its contents have
    // been handed to the disk, and a failure is raised before the caller goes on with the file.
    if (::fsync(file.handle()) != 0)
        throw ESQLiteException(SQLITE_IOERR, QStringLiteral("%1: %2").arg(
                                                 qt_error_string(errno), QDir::toNativeSeparators(absolute)));
}

// The file is opened read-only and this connection is the target, so the present contents of the
// schema are replaced.
void TSQLiteDatabase::RestoreFromFile(const QString &fileName, const QString &schema)
{
    TSQLiteDatabase source(fileName, TOpenMode::ReadOnly);
    Backup(source, QStringLiteral("main"), *this, schema);
}

// Registers a callable that works on variants. Deterministic tells SQLite that equal arguments
// give equal results, so it may reuse a result or allow the function in an index; set it only when
// that holds.
void TSQLiteDatabase::CreateFunction(const QString &name, int argumentCount, TSQLFunction function,
                                     bool deterministic)
{
    auto holder = std::make_unique<TSQLFunction>(std::move(function));
    int flags = SQLITE_UTF8;
    if (deterministic)
        flags |= SQLITE_DETERMINISTIC;
    // SQLite owns the callable from here: it calls DestroyFunction also when the registration fails.
    const int rc =
        sqlite3_create_function_v2(FDB, name.toUtf8().constData(), argumentCount, flags, holder.release(),
                                   CallFunction, nullptr, nullptr, DestroyFunction);
    if (rc != SQLITE_OK)
        Fail(rc);
}

namespace {

// What a raw function was registered with; SQLite frees it with the function.
struct TRawFunction {
    TSQLiteDatabase::TSQLRawFunction Function;
    void *Data;
};

// Passes SQLite's arguments on without making variants of them, which saves the conversions of
// CallFunction. Nothing is caught here, so the function must not throw and reports a failure
// through ResultError.
void CallRawFunction(sqlite3_context *context, int argumentCount, sqlite3_value **arguments)
{
    const auto *raw = static_cast<const TRawFunction *>(sqlite3_user_data(context));
    TSQLiteCall call(context, argumentCount, arguments, raw->Data);
    raw->Function(call);
}

} // namespace

// Registers a function that reads its arguments through TSQLiteCall. An empty function removes the
// one registered under this name and argument count. The data pointer is only passed along and not
// freed, so it must stay valid as long as the function is registered.
void TSQLiteDatabase::CreateRawFunction(const QString &name, int argumentCount, TSQLRawFunction function,
                                        void *data, bool deterministic)
{
    // A function that is not deterministic is marked direct-only: SQL given to the connection may
    // call it, but triggers, views and other parts of the schema may not.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : SQLITE_DIRECTONLY);
    // SQLite takes the registration over, also when it fails (it then frees it at once).
    TRawFunction *raw = function ? new TRawFunction{function, data} : nullptr;
    const int rc = sqlite3_create_function_v2(
        FDB, name.toUtf8().constData(), argumentCount, flags, raw, function ? CallRawFunction : nullptr,
        nullptr, nullptr, [](void *registration) { delete static_cast<TRawFunction *>(registration); });
    if (rc != SQLITE_OK)
        Fail(rc);
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteCall

TSQLiteType TSQLiteCall::Type(int index) const
{
    // The index runs from 0 and is not checked here; it must stay below the number of arguments
    // the function was called with.
    return TypeOf(sqlite3_value_type(FArguments[index]));
}

int64_t TSQLiteCall::Int64(int index) const
{
    return sqlite3_value_int64(FArguments[index]);
}

double TSQLiteCall::Double(int index) const
{
    return sqlite3_value_double(FArguments[index]);
}

void TSQLiteCall::ResultNull()
{
    sqlite3_result_null(FContext);
}

void TSQLiteCall::ResultInt64(int64_t value)
{
    sqlite3_result_int64(FContext, value);
}

void TSQLiteCall::ResultDouble(double value)
{
    sqlite3_result_double(FContext, value);
}

// Makes the running statement fail with this text, which then reaches the caller as an
// ESQLiteException from Step.
void TSQLiteCall::ResultError(const QString &message)
{
    const QByteArray text = message.toUtf8();
    sqlite3_result_error(FContext, text.constData(), int(text.size()));
}

// The version of the library in use at run time, as one number: major * 1000000 + minor * 1000 +
// patch.
int SQLiteVersionNumber()
{
    return sqlite3_libversion_number();
}

// How long SQLite keeps trying when another connection holds a lock before it reports busy; zero
// or less ends the waiting.
void TSQLiteDatabase::SetBusyTimeout(int milliseconds)
{
    const int rc = sqlite3_busy_timeout(FDB, milliseconds);
    if (rc != SQLITE_OK)
        Fail(rc);
}

// Has the handler called about every given number of SQLite's internal instructions while a
// statement runs. The callable is kept on the heap so that the address SQLite holds stays the
// same, and it is released only after SQLite has been told to stop using it.
void TSQLiteDatabase::SetProgressHandler(std::function<void()> handler, int steps)
{
    if (!handler) {
        sqlite3_progress_handler(FDB, 0, nullptr, nullptr);
        FProgressHandler.reset();
        return;
    }
    FProgressHandler = std::make_unique<std::function<void()>>(std::move(handler));
    sqlite3_progress_handler(
        FDB, steps,
        [](void *data) -> int {
            // An exception must not unwind through SQLite; the statement simply goes on.
            try {
                (*static_cast<std::function<void()> *>(data))();
            } catch (...) {
            }
            // Zero lets the statement go on; any other value would interrupt it.
            return 0;
        },
        FProgressHandler.get());
}

// SQLite ignores this setting without an error while a transaction is open, so it has to be made
// before one begins.
void TSQLiteDatabase::SetForeignKeys(bool on)
{
    ExecSQL(on ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

void TSQLiteDatabase::SetConfig(int option, bool on)
{
    int result = 0;
    // The option must be one of SQLite's on/off switches, which take a number and a place for the
    // resulting state; that state is not used further.
    const int rc = sqlite3_db_config(FDB, option, on ? 1 : 0, &result);
    if (rc != SQLITE_OK)
        Fail(rc);
}

// When on, SQLite refuses SQL that can damage the database file, such as direct writes to the
// schema table.
void TSQLiteDatabase::SetDefensive(bool on)
{
    SetConfig(SQLITE_DBCONFIG_DEFENSIVE, on);
}

// When off, views, triggers and other parts of the schema cannot call functions or use virtual
// tables unless these are marked innocuous.
void TSQLiteDatabase::SetTrustedSchema(bool on)
{
    SetConfig(SQLITE_DBCONFIG_TRUSTED_SCHEMA, on);
}

// Sets the switch for queries and for schema statements together. When off, a name in double
// quotes that matches no column is an error instead of being read as a text.
void TSQLiteDatabase::SetDoubleQuotedStrings(bool on)
{
    SetConfig(SQLITE_DBCONFIG_DQS_DML, on);
    SetConfig(SQLITE_DBCONFIG_DQS_DDL, on);
}

// Builds one INSERT for many rows: table T, columns A and B and two rows give INSERT INTO T (A, B)
// VALUES (?,?),(?,?). Counting from 0, column c of row r has parameter r * columns + c + 1, so the
// last one here is 1 * 2 + 1 + 1 = 4. The names go in unquoted, and rows must be at least 1.
QString InsertRowsStatement(const QString &table, const QStringList &columns, size_t rows)
{
    const QString row = QLatin1Char('(') +
                        QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table, columns.join(QStringLiteral(", ")),
             QStringList(qsizetype(rows), row).join(QLatin1Char(',')));
}

// ---------------------------------------------------------------------------------------------------------
// TSQLiteTransaction, TSQLiteSavepoint

TSQLiteTransaction::TSQLiteTransaction(TSQLiteDatabase &database) : FDatabase(database)
{
    FDatabase.BeginTransaction();
}

TSQLiteTransaction::~TSQLiteTransaction()
{
    // Both tests are needed: FOpen tells that this guard did not commit, and InTransaction that
    // SQLite has not already rolled back by itself after an error.
    if (FOpen && FDatabase.InTransaction()) {
        try {
            FDatabase.Rollback();
        } catch (const ESQLiteException &) {
            // A failed statement may already have ended the transaction; nothing is left to undo.
        }
    }
}

void TSQLiteTransaction::Commit()
{
    FDatabase.Commit();
    // Set only after the commit has succeeded; when it raises, the guard still counts as open and
    // its destructor rolls back.
    FOpen = false;
}

TSQLiteSavepoint::TSQLiteSavepoint(TSQLiteDatabase &database, QString name)
    : FDatabase(database), FName(std::move(name))
{
    FDatabase.Savepoint(FName);
}

TSQLiteSavepoint::~TSQLiteSavepoint()
{
    if (!FOpen)
        return;
    try {
        // Rolling back to a savepoint undoes the changes but leaves the savepoint in place, so it
        // must be released as well.
        FDatabase.RollbackToSavepoint(FName);
        FDatabase.ReleaseSavepoint(FName);
    } catch (const ESQLiteException &) {
        // The savepoint went with a transaction that SQLite already rolled back.
    }
}

// Keeps the changes. Inside a transaction they become part of it; when the savepoint itself
// started the transaction, releasing it commits.
void TSQLiteSavepoint::Release()
{
    FDatabase.ReleaseSavepoint(FName);
    FOpen = false;
}
