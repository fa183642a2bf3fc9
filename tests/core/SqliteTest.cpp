/*
 * Exercises the SQLite layer from single statements up to whole databases: binding and reading
 * values, scripts, transactions, attached files, backups and functions written in C++. Most tests
 * start from the fixture's in-memory database with its empty table t, and use its temporary folder
 * when a real file is needed. Failures are expected as ESQLiteException, and several tests go on
 * using the same object afterwards to show that an error leaves it usable.
 */
#include "ExceptionMessage.h"
#include "core/VdSqlite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so row counts and row ids start afresh and no
// test sees another's tables.
class SqliteLayer : public ::testing::Test {
protected:
    TSQLiteDatabase db{QStringLiteral(":memory:")};
    QTemporaryDir dir;

    void SetUp() override
    {
        db.ExecSQL(
            QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, amount REAL, data BLOB)"));
    }
    QString File(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A table name cannot be a bound parameter, so it is pasted into the SQL; pass fixed names
    // here.
    int64_t Count(TSQLiteDatabase &database, const QString &table)
    {
        return database.QueryValue(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
    }
};

} // namespace

TEST_F(SqliteLayer, NamedParametersBindEveryStorageClassAndReuseTheStatement)
{
    TSQLiteStatement insert =
        db.Prepare(QStringLiteral("INSERT INTO t (name, amount, data) VALUES (:Name, :Amount, :Data)"));
    insert.Bind(QStringLiteral(":Name"), QStringLiteral("Ĳzer"));
    // The colon may be left out: "Amount" and ":Amount" name the same parameter.
    insert.Bind(QStringLiteral("Amount"), 2.5);
    // The length is given because the data starts with a zero byte; read as a C string it would be
    // empty.
    insert.Bind(QStringLiteral(":Data"), QByteArray("\x00\x01", 2));
    insert.Exec();
    EXPECT_EQ(db.GetLastInsertRowID(), 1);
    // The second round binds anew on the same statement, without an explicit reset: Exec has to
    // leave it ready for that. BindTextOrNull turns a null string into NULL, where plain Bind
    // stores empty text.
    insert.BindTextOrNull(QStringLiteral(":Name"), QString());
    // An integer is bound on purpose: the REAL column stores it as 7.0, which the Float check
    // further down relies on.
    insert.Bind(QStringLiteral(":Amount"), 7);
    insert.BindNull(QStringLiteral(":Data"));
    insert.Exec();
    EXPECT_EQ(db.GetLastInsertRowID(), 2);

    TSQLiteStatement select = db.Prepare(QStringLiteral("SELECT * FROM t ORDER BY id"));
    ASSERT_TRUE(select.Step());
    // Column names are matched without regard to case.
    EXPECT_EQ(select.FieldAsString(QStringLiteral("NAME")), QStringLiteral("Ĳzer"));
    EXPECT_EQ(select.FieldAsDouble(QStringLiteral("amount")), 2.5);
    EXPECT_EQ(select.FieldAsBlob(QStringLiteral("data")), QByteArray("\x00\x01", 2));
    // Column numbers start at 0, so 3 is data, after id, name and amount.
    EXPECT_EQ(select.ColumnType(3), TSQLiteType::Blob);
    ASSERT_TRUE(select.Step());
    EXPECT_TRUE(select.IsNull(QStringLiteral("name")));
    EXPECT_EQ(select.FieldAsString(QStringLiteral("name")), QString());
    EXPECT_EQ(select.ColumnType(QStringLiteral("amount")), TSQLiteType::Float); // REAL affinity
    EXPECT_EQ(select.FieldAsBlob(QStringLiteral("data")), QByteArray());
    EXPECT_FALSE(select.Step());
    EXPECT_TRUE(select.Eof());
    EXPECT_EQ(select.FieldAsInteger(QStringLiteral("id")), 0); // no row: NULL reads as 0
}

TEST_F(SqliteLayer, EmptyTextAndEmptyBlobAreNotNull)
{
    TSQLiteStatement insert = db.Prepare(QStringLiteral("INSERT INTO t (name, data) VALUES (:Name, :Data)"));
    // Both values are null in Qt's sense, yet must arrive as empty text and an empty blob. Had
    // either become NULL, its typeof would be "null" and the joined answer would not be
    // "textblob".
    insert.Bind(QStringLiteral(":Name"), QString());
    insert.Bind(QStringLiteral(":Data"), QByteArray());
    insert.Exec();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT typeof(name) || typeof(data) FROM t")).toString(),
              QStringLiteral("textblob"));
}

TEST_F(SqliteLayer, VariantsBindByTheirType)
{
    TSQLiteStatement select =
        db.Prepare(QStringLiteral("SELECT typeof(:A), typeof(:B), typeof(:C), typeof(:D), "
                                  "typeof(:E)"));
    // The value needs more than 32 bits, so it has to be bound as a 64-bit integer.
    select.Bind(QStringLiteral(":A"), QVariant(qint64(1) << 40));
    select.Bind(QStringLiteral(":B"), QVariant(1.5));
    select.Bind(QStringLiteral(":C"), QVariant(QStringLiteral("x")));
    select.Bind(QStringLiteral(":D"), QVariant(QByteArray("b")));
    // A QVariant without a value stands for NULL.
    select.Bind(QStringLiteral(":E"), QVariant());
    ASSERT_TRUE(select.Step());
    QStringList types;
    for (int i = 0; i < 5; ++i)
        types << select.ColumnText(i);
    EXPECT_EQ(types.join(QLatin1Char(',')), QStringLiteral("integer,real,text,blob,null"));
}

TEST_F(SqliteLayer, UnknownParameterOrColumnRaises)
{
    TSQLiteStatement select = db.Prepare(QStringLiteral("SELECT id FROM t WHERE id = :Id"));
    EXPECT_THROW(select.Bind(QStringLiteral(":Other"), 1), ESQLiteException);
    // The name is looked up even though Step has not been called, so a misspelt column raises and
    // is not mistaken for a NULL that reads as 0.
    EXPECT_THROW(select.FieldAsInteger(QStringLiteral("nothing")), ESQLiteException);
    // The query has one column, so 0 is the last valid number.
    EXPECT_THROW(select.ColumnInt(3), ESQLiteException);
}

TEST_F(SqliteLayer, ErrorsCarrySQLitesMessageAndTheStatement)
{
    db.ExecSQL(QStringLiteral("CREATE TABLE u (k INTEGER NOT NULL UNIQUE)"));
    db.ExecSQL(QStringLiteral("INSERT INTO u VALUES (1)"));
    try {
        db.ExecSQL(QStringLiteral("INSERT INTO u VALUES (1)"));
        // FAIL records the failure and returns from the test; by default it throws nothing, so the
        // catch below does not see it.
        FAIL() << "no exception";
    } catch (const ESQLiteException &e) {
        // SQLiteMessage holds SQLite's text alone, while Message combines it with the statement.
        EXPECT_EQ(e.SQLiteMessage(), QStringLiteral("UNIQUE constraint failed: u.k"));
        EXPECT_EQ(e.SQL(), QStringLiteral("INSERT INTO u VALUES (1)"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("UNIQUE constraint failed: u.k")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("INSERT INTO u VALUES (1)")));
    }
    // The syntax error has to come from Prepare itself, as the statement is never stepped.
    EXPECT_TRUE(
        MessageOf([&] { db.Prepare(QStringLiteral("SELEC 1")); }).contains(QStringLiteral("syntax error")));
}

TEST_F(SqliteLayer, StatementFailingInAStepCanRunAgain)
{
    db.ExecSQL(QStringLiteral("CREATE TABLE u (k INTEGER NOT NULL)"));
    TSQLiteStatement insert = db.Prepare(QStringLiteral("INSERT INTO u VALUES (:K)"));
    insert.BindNull(QStringLiteral(":K"));
    EXPECT_THROW(insert.Exec(), ESQLiteException);
    // SQLite refuses a new binding on a statement that was stepped and not reset. This line
    // therefore works only if the failed Exec above reset the statement on its way out.
    insert.Bind(QStringLiteral(":K"), 3);
    insert.Exec();
    EXPECT_EQ(Count(db, QStringLiteral("u")), 1);
}

TEST_F(SqliteLayer, ScriptRunsStatementByStatementAndStopsAtTheFirstFailure)
{
    // The semicolon inside 'a;b' must not split the statement, and the comment at the end must not
    // count as a statement of its own. Two rows result.
    db.ExecScript(QStringLiteral("-- opening comment\nINSERT INTO t (name) VALUES ('a;b');\n\n"
                                 "INSERT INTO t (name) VALUES ('c'); /* tail */ \n"));
    EXPECT_EQ(Count(db, QStringLiteral("t")), 2);
    try {
        db.ExecScript(QStringLiteral("INSERT INTO t (name) VALUES ('d');\nINSERT INTO missing VALUES (1);\n"
                                     "INSERT INTO t (name) VALUES ('e');"));
        FAIL() << "no exception";
    } catch (const ESQLiteException &e) {
        // The exception names the failing statement with its semicolon, not the whole script.
        EXPECT_EQ(e.SQL(), QStringLiteral("INSERT INTO missing VALUES (1);"));
        EXPECT_EQ(e.SQLiteMessage(), QStringLiteral("no such table: missing"));
    }
    // The script is not wrapped in a transaction: the two earlier rows and 'd' remain, and 'e' was
    // never reached, which makes 3.
    EXPECT_EQ(Count(db, QStringLiteral("t")), 3);
}

TEST_F(SqliteLayer, AKeptScriptRunsAgainOnTablesItMadeAndOnTablesMadeAnewBehindIt)
{
    // The table kept does not exist yet when the script is built, so the later statements cannot
    // be compiled until the first has run. Building the script must not raise for that reason.
    TSQLiteScript script(db, QStringLiteral("CREATE TABLE IF NOT EXISTS kept (n INTEGER);\n"
                                            "DELETE FROM kept;\n"
                                            "INSERT INTO kept SELECT count(*) FROM t;\n"
                                            "-- a closing comment\n"));
    db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('a')"));
    script.Exec();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT n FROM kept")).toInt(), 1);
    db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('b')"));
    // The DELETE empties kept before the new count goes in, so a second run replaces the 1 with a
    // 2 and adds no second row.
    script.Exec();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT n FROM kept")).toInt(), 2);
    // Its statements are kept, prepared: a table dropped and made again under them is found again.
    db.ExecSQL(QStringLiteral("DROP TABLE kept"));
    db.ExecSQL(QStringLiteral("CREATE TABLE kept (n TEXT)"));
    script.Exec();
    // Table t still has two rows, but the new column has type TEXT and turns the number 2 into
    // text. The answer "text2" shows that the insert was compiled against the new table.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT typeof(n) || n FROM kept")).toString(),
              QStringLiteral("text2"));
    EXPECT_EQ(Count(db, QStringLiteral("kept")), 1);
}

TEST_F(SqliteLayer, AKeptScriptStopsAtItsFirstFailureAndRunsAgainOnceTheCauseIsGone)
{
    TSQLiteScript script(db, QStringLiteral("INSERT INTO t (name) VALUES ('d');\n"
                                            "INSERT INTO missing VALUES (1);\n"
                                            "INSERT INTO t (name) VALUES ('e');"));
    // Both runs insert 'd' and then fail, leaving two rows. The second run must start again at the
    // first statement, not where the first run stopped.
    for (int run = 0; run < 2; ++run) {
        try {
            script.Exec();
            FAIL() << "no exception";
        } catch (const ESQLiteException &e) {
            EXPECT_EQ(e.SQL(), QStringLiteral("INSERT INTO missing VALUES (1);"));
        }
    }
    EXPECT_EQ(Count(db, QStringLiteral("t")), 2);
    db.ExecSQL(QStringLiteral("CREATE TABLE missing (n)"));
    // With the table in place, all three statements run: 'd' and 'e' bring t from 2 to 4, and
    // missing gets its one row.
    script.Exec();
    EXPECT_EQ(Count(db, QStringLiteral("t")), 4);
    EXPECT_EQ(Count(db, QStringLiteral("missing")), 1);
}

TEST_F(SqliteLayer, TransactionRollsBackUnlessCommitted)
{
    {
        // The inner block matters: leaving it destroys the transaction object, and that is what
        // rolls back.
        TSQLiteTransaction transaction(db);
        db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('weg')"));
        EXPECT_TRUE(db.InTransaction());
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Count(db, QStringLiteral("t")), 0);
    {
        TSQLiteTransaction transaction(db);
        db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('blijft')"));
        // After Commit the destructor has nothing left to undo.
        transaction.Commit();
    }
    EXPECT_EQ(Count(db, QStringLiteral("t")), 1);
}

TEST_F(SqliteLayer, SavepointsUndoOnlyWhatFollowedThem)
{
    db.BeginTransaction();
    db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('a')"));
    {
        // This savepoint is left without Release, so its destructor undoes 'b' while the
        // surrounding transaction and 'a' stay alive.
        TSQLiteSavepoint savepoint(db, QStringLiteral("stap"));
        db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('b')"));
    }
    {
        TSQLiteSavepoint savepoint(db, QStringLiteral("stap2"));
        db.ExecSQL(QStringLiteral("INSERT INTO t (name) VALUES ('c')"));
        // Release keeps 'c' as part of the outer transaction, which still has to be committed
        // itself.
        savepoint.Release();
    }
    db.Commit();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT group_concat(name, '') FROM t")).toString(),
              QStringLiteral("ac"));
    // A savepoint's name cannot be bound as a parameter, so a name that is not a plain identifier
    // is refused.
    EXPECT_THROW(db.Savepoint(QStringLiteral("x; DROP TABLE t")), ESQLiteException);
}

TEST_F(SqliteLayer, AttachBindsTheFileNameSoQuotesCannotInjectSql)
{
    const QString odd = File("o'neil \"x\"; DROP TABLE t;.sqlite");
    {
        // The block closes this connection before the file is attached below.
        TSQLiteDatabase other(odd);
        other.ExecSQL(QStringLiteral("CREATE TABLE prijs (id INTEGER, waarde REAL)"));
        other.ExecSQL(QStringLiteral("INSERT INTO prijs VALUES (1, 0.05)"));
    }
    db.Attach(odd, QStringLiteral("vddata"));
    EXPECT_TRUE(db.TableExists(QStringLiteral("PRIJS"), QStringLiteral("vddata")));
    // Table t still exists, so the DROP TABLE inside the file name was taken as part of the name
    // and not run.
    EXPECT_TRUE(db.TableExists(QStringLiteral("t")));
    EXPECT_DOUBLE_EQ(db.QueryValue(QStringLiteral("SELECT waarde FROM vddata.prijs")).toDouble(), 0.05);
    db.Detach(QStringLiteral("vddata"));
    EXPECT_FALSE(db.TableExists(QStringLiteral("prijs")));
    // The file name is bound, but the schema name becomes part of the SQL, so one with a space is
    // refused.
    EXPECT_THROW(db.Attach(odd, QStringLiteral("a b")), ESQLiteException);
}

TEST_F(SqliteLayer, ReadOnlyDatabaseRefusesWrites)
{
    const QString fileName = File("catalogus.sqlite");
    {
        // The file is made first through a writable connection, because opening read-only does not
        // create one.
        TSQLiteDatabase file(fileName);
        file.ExecSQL(QStringLiteral("CREATE TABLE p (id INTEGER)"));
    }
    TSQLiteDatabase readOnly(fileName, TSQLiteDatabase::TOpenMode::ReadOnly);
    EXPECT_TRUE(readOnly.IsReadOnly());
    EXPECT_THROW(readOnly.ExecSQL(QStringLiteral("INSERT INTO p VALUES (1)")), ESQLiteException);
    const QString missing = File("ontbreekt.sqlite");
    // ReadWrite opens an existing file and must not create a missing one. The message has to name
    // the file, and the check below makes sure that no empty database was left behind.
    EXPECT_TRUE(MessageOf([&] {
                    TSQLiteDatabase none(missing, TSQLiteDatabase::TOpenMode::ReadWrite);
                }).contains(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(SqliteLayer, UriOpensAnInMemoryDatabaseByName)
{
    // The last argument makes the name count as a URI. A shared in-memory database lives as long
    // as a connection to it is open, so this one must stay open while the second joins it; the
    // second could not create it, as it opens with ReadWrite.
    TSQLiteDatabase uri(QStringLiteral("file:gedeeld?mode=memory&cache=shared"),
                        TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    uri.ExecSQL(QStringLiteral("CREATE TABLE x (a)"));
    TSQLiteDatabase second(QStringLiteral("file:gedeeld?mode=memory&cache=shared"),
                           TSQLiteDatabase::TOpenMode::ReadWrite, true);
    EXPECT_TRUE(second.TableExists(QStringLiteral("x")));
}

TEST_F(SqliteLayer, BackupToFileAndRestoreRoundTrip)
{
    db.ExecSQL(QStringLiteral("INSERT INTO t (name, amount) VALUES ('project', 12.5)"));
    const QString fileName = File("project.lumo");
    db.BackupToFile(fileName);

    TSQLiteDatabase restored(QStringLiteral(":memory:"));
    // Restoring replaces the whole content and does not merge, so this table must be gone
    // afterwards.
    restored.ExecSQL(QStringLiteral("CREATE TABLE old (x)"));
    restored.RestoreFromFile(fileName);
    EXPECT_FALSE(restored.TableExists(QStringLiteral("old")));
    EXPECT_EQ(restored.QueryValue(QStringLiteral("SELECT name FROM t")).toString(),
              QStringLiteral("project"));
    EXPECT_THROW(restored.RestoreFromFile(File("geen.lumo")), ESQLiteException);
}

TEST_F(SqliteLayer, RestoreKeepsAttachmentsAndTakesFilesWithASmallerPageSize)
{
    const QString fileName = File("oud.lumo");
    {
        TSQLiteDatabase old(fileName);
        // The page size must be set before the first table is written, as from then on it is fixed
        // for the file.
        old.ExecSQL(QStringLiteral("PRAGMA page_size = 1024"));
        old.ExecSQL(QStringLiteral("CREATE TABLE s (v)"));
        old.ExecSQL(QStringLiteral("INSERT INTO s VALUES ('oud')"));
    }
    const QString other = File("vddata.sqlite");
    {
        TSQLiteDatabase attached(other);
        attached.ExecSQL(QStringLiteral("CREATE TABLE m (v)"));
    }
    db.Attach(other, QStringLiteral("vddata"));
    db.ExecSQL(QStringLiteral("CREATE TEMP TABLE tijdelijk (v)"));
    // SQLite's backup cannot change the page size of an in-memory database, so a file with
    // 1024-byte pages needs extra care here. The restore must also leave the connection itself in
    // place, since the attached database and the temporary tables belong to it and would vanish
    // with it.
    db.RestoreFromFile(fileName);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT v FROM s")).toString(), QStringLiteral("oud"));
    EXPECT_TRUE(db.TableExists(QStringLiteral("m"), QStringLiteral("vddata")));
    EXPECT_TRUE(db.TableExists(QStringLiteral("tijdelijk"), QStringLiteral("temp")));
}

TEST_F(SqliteLayer, BackupCopiesTheTemporarySchemaIntoAFile)
{
    db.ExecSQL(QStringLiteral("CREATE TEMP TABLE afval (v)"));
    db.ExecSQL(QStringLiteral("INSERT INTO afval VALUES (3)"));
    const QString cache = File("Cache.sqlite");
    // The second argument picks the schema to copy. In the file the table belongs to the main
    // schema, so the copy finds it without a prefix.
    db.BackupToFile(cache, QStringLiteral("temp"));
    TSQLiteDatabase copy(cache, TSQLiteDatabase::TOpenMode::ReadOnly);
    EXPECT_EQ(copy.QueryValue(QStringLiteral("SELECT v FROM afval")).toInt(), 3);

    TSQLiteDatabase fresh(QStringLiteral(":memory:"));
    // Here the argument names the target: the file's main schema becomes the temporary one of this
    // connection.
    fresh.RestoreFromFile(cache, QStringLiteral("temp"));
    EXPECT_TRUE(fresh.TableExists(QStringLiteral("afval"), QStringLiteral("temp")));
}

TEST_F(SqliteLayer, UserFunctionsGetArgumentsByStorageClassAndReportTheirErrors)
{
    // Functions are told apart by name and number of arguments, so this replaces round with two
    // arguments and leaves SQLite's own one-argument form as it was.
    db.CreateFunction(QStringLiteral("round"), 2, [](const QVariantList &arguments) -> QVariant {
        if (arguments.at(0).isNull())
            return {};
        if (arguments.at(0).typeId() == QMetaType::QString)
            throw EConvertError(QStringLiteral("Invalid value type (3) for round(X)"));
        const double scale = std::pow(10.0, arguments.at(1).toInt());
        // Half is added away from zero and the rest cut off: 2.345 with 2 digits becomes about
        // 234.5, then 235, then 2.35.
        return std::trunc(arguments.at(0).toDouble() * scale +
                          (arguments.at(0).toDouble() < 0 ? -0.5 : 0.5)) /
               scale;
    });
    EXPECT_DOUBLE_EQ(db.QueryValue(QStringLiteral("SELECT round(2.345, 2)")).toDouble(), 2.35);
    EXPECT_DOUBLE_EQ(db.QueryValue(QStringLiteral("SELECT round(-2.5)")).toDouble(), -3.0); // SQLite's own
    EXPECT_TRUE(db.QueryValue(QStringLiteral("SELECT round(NULL, 1)")).isNull());
    EXPECT_TRUE(MessageOf([&] {
                    db.QueryValue(QStringLiteral("SELECT round('x', 1)"));
                }).contains(QStringLiteral("Invalid value type (3) for round(X)")));
}

TEST_F(SqliteLayer, RawFunctionsGetSQLitesValuesUntilRemovedAndNotFromTheSchema)
{
    std::vector<TSQLiteType> types;
    db.CreateRawFunction(
        QStringLiteral("kind"), 1,
        [](TSQLiteCall &call) {
            // The type is read before the value, since reading a value as an integer may convert
            // it. The vector arrives through Data and must outlive the function's registration.
            static_cast<std::vector<TSQLiteType> *>(call.Data())->push_back(call.Type(0));
            call.ResultInt64(call.Int64(0) * 2);
        },
        &types);
    // The values read as integers are 1, 2, 0 and 0; doubled, they add up to 6.
    EXPECT_EQ(
        db.QueryValue(QStringLiteral("SELECT sum(kind(v)) FROM (SELECT 1 AS v UNION ALL SELECT 2.5 UNION "
                                     "ALL SELECT NULL UNION ALL SELECT 'x')"))
            .toInt(),
        6);
    EXPECT_EQ(types, (std::vector<TSQLiteType>{TSQLiteType::Integer, TSQLiteType::Float, TSQLiteType::Null,
                                              TSQLiteType::Text}));
    // A view of the file cannot reach it.
    db.ExecSQL(QStringLiteral("CREATE VIEW doubled AS SELECT kind(3) AS v"));
    EXPECT_THROW(db.QueryValue(QStringLiteral("SELECT v FROM doubled")), ESQLiteException);
    // Passing no function removes the one registered under this name and argument count.
    db.CreateRawFunction(QStringLiteral("kind"), 1, nullptr, nullptr);
    EXPECT_THROW(db.QueryValue(QStringLiteral("SELECT kind(1)")), ESQLiteException);
}

TEST_F(SqliteLayer, DefensiveAndQuotingSwitchesTakeEffect)
{
    db.SetDoubleQuotedStrings(false);
    // No column is called FileId, so the quoted name is an error here; with the switch on, SQLite
    // falls back to reading it as a string.
    EXPECT_THROW(db.QueryValue(QStringLiteral("SELECT \"FileId\"")), ESQLiteException);
    db.SetDoubleQuotedStrings(true);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT \"FileId\"")).toString(), QStringLiteral("FileId"));
    db.SetDefensive(true);
    db.ExecSQL(QStringLiteral("PRAGMA writable_schema = ON"));
    EXPECT_THROW(db.ExecSQL(QStringLiteral("UPDATE sqlite_master SET sql = 'x'")), ESQLiteException);
    db.SetTrustedSchema(false);
    db.SetBusyTimeout(2500);
    db.SetForeignKeys(true);
    EXPECT_EQ(db.QueryValue(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
}
