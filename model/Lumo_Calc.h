// Lumo_Calc.h
#pragma once

#include "core/VdException.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TSQLiteDatabase;
class TSQLiteStatement;

// Logging failed; the message names the text that could not be logged.
VD_DECLARE_EXCEPTION(ELogException, EVdException);

// Runs the determination method's SQL scripts on a project database: the preparation of the waste effects
// of the catalogue, and the calculation of the material lines after every fill of the calculation tables.
// The scripts are program resources. Without flags nothing is logged anywhere.
class TProjectCalculator {
public:
    enum TFlag : int {
        cfTextLog = 1,         // write a text log
        cfTimeStampedLog = 2,  // put the start time into the text log's name
        cfDatabaseLog = 4,     // write the log into NMD_Log of a log database
        cfPermanentTables = 8, // keep the method's res_ tables as ordinary tables
    };

    // Runs on the caller's database, which stays the caller's. Registers round(X, Y), switches foreign
    // keys on and makes the result table and view when they are missing.
    TProjectCalculator(TSQLiteDatabase &database, int flags, const QString &logFile = QString());
    // Opens the project file itself and attaches the catalogue as nmd.
    TProjectCalculator(const QString &projectPath, const QString &cataloguePath, int flags);
    ~TProjectCalculator();
    TProjectCalculator(const TProjectCalculator &) = delete;
    TProjectCalculator &operator=(const TProjectCalculator &) = delete;

    int Flags() const { return FFlags; }
    const QString &LogFile() const { return FLogFile; }
    TSQLiteDatabase &Database() const { return *FDB; }

    // The effect per unit of every product part of the catalogue in every category, waste processing
    // included (res_Product_Part_Unit_Effect; the tables it is made from go again). With a schema the table
    // is made in that attached database (a new cache) instead.
    void Prepare(const QString &schema = QString());
    // The effects of the material lines into Building_Product_Result and Building_Product.cost. Only lines
    // without results are calculated: a change to a line's rows, its parts or its building's life drops
    // its results, so after one edit only that line is calculated again. Answers 0.
    int Execute();
    // The same, told which building products can have lost their results since the last run: the ones
    // whose rows were written, and every one whose results a trigger dropped. Of those, the ones without
    // results are calculated, and no other product is looked at; the list may name products that have
    // results or are gone. With an empty list nothing is calculated. Answers 0.
    int Execute(const std::vector<int64_t> &changedProducts);

    void OpenLogDatabase(const QString &fileName);
    void LogMessage(const QString &text);

    // The text of a script resource ("SQL_RESULTS", "SQL_PREPARATION", "SQL_CALCULATION", "SQL_LOG").
    static QString ScriptText(const QString &resourceName);
    // The calculation's statement that adds up the parts' effects into each product's effect per category
    // (Building_Product_Result), as the script holds it.
    static QString ProductProfilesStatement();
    // Does what that statement does, on the calculation's tables of the moment: the same rows, each part's
    // effect worked out by SQLite as the statement does, added up in the same order as SQLite's SUM adds
    // and multiplied as SQLite multiplies integers and reals, but with each part's effects per unit read
    // in one go instead of once per category. Answers
    // false, having written nothing, where the order cannot be the statement's: a line's code naming more
    // than one product, a category or a part's effect per unit listed twice, a category or a sum's term
    // that is no number.
    // Raises ESQLiteException where the statement fails (an integer sum beyond 64 bits).
    static bool AddUpProductProfiles(TSQLiteDatabase &database);
    // Registers the program's round(X, Y) on a database: halves away from zero, Y rounded up to a whole
    // number of decimals; SQLite's own one-argument round stays.
    static void RegisterRoundFunction(TSQLiteDatabase &database);
    // What the method's scripts read from a catalogue and the catalogue in the schema lacks: "tabel T" or
    // "kolom T.k" per missing piece, in the scripts' terms. Empty when everything is there.
    static QStringList MissingCatalogueParts(TSQLiteDatabase &database, const QString &schema);
    // round(X, Y) on values in their storage class; any finite number rounds, however large. A value of
    // another type raises EConvertError with the text SQLite passes on as the function's error.
    static QVariant Round(const QVariant &x, const QVariant &y);

private:
    // The calculation's script cut at its marks, each piece's statements kept from run to run.
    struct TCalculationSteps;

    void Initialise();
    // A script resource as this calculator runs it: the prepared table named in its schema, the res_ tables
    // temporary unless they are to stay.
    QString ScriptAsRun(const QString &resourceName, const QString &unitEffectSchema = QString()) const;
    // Runs steps in a transaction of its own (unless one is open), logging the start, the end and a
    // failure in the script's terms.
    void RunScript(const QString &script, const QString &startText, const QString &endText,
                   const QString &failureFormat, const std::function<void()> &steps);
    // The calculation's statements in order: the scope by the script's statement, or from the changed
    // products when given; the product profiles by AddUpProductProfiles where it can.
    void ExecCalculation(const std::vector<int64_t> *changedProducts);

    std::unique_ptr<TSQLiteDatabase> FOwnedDB;
    TSQLiteDatabase *FDB = nullptr;
    std::unique_ptr<TCalculationSteps> FCalculation;
    int FFlags = 0;
    QString FLogFile;
    int FLogIndentation = 0;
    std::unique_ptr<QFile> FLogWriter;
    std::unique_ptr<TSQLiteDatabase> FLogDB;
    std::unique_ptr<TSQLiteStatement> FsqlInsertLog;
    qint64 FLogFirstID = 0;
};

// What identifies the catalogue the cached tables were prepared from.
struct TCatalogueIdentity {
    QString Versie;         // the catalogue's version text
    QFileInfo File;         // the catalogue file: its size and modification time count too
    QString ProgramVersion; // the program's file version as "%d.%d.%d.%d"
};

// Writes the identity into a new table of one row, schema.table (names of the program's own); an existing
// table is an error.
void WriteCatalogueIdentity(TSQLiteDatabase &database, const QString &schema, const QString &table,
                            const TCatalogueIdentity &catalogue);
// Whether schema.table is a table of one row that names this catalogue and program. A table that is missing,
// not a table or of other columns does not match (the last raises ESQLiteException).
bool CatalogueIdentityMatches(TSQLiteDatabase &database, const QString &schema, const QString &table,
                              const TCatalogueIdentity &catalogue);

// Makes the prepared table of the method available to the project database's calculation: the per-user
// cache "Cache.sqlite" in cacheFolder is attached read-only as "cache" when it was made for the same
// catalogue and program; else the preparation runs (under the busy cursor, with the progress notice),
// a new cache is written and attached. The project database must take URI file names. The cache is an
// optimisation: any fault with it only costs the preparation time (and a debug line), and without a
// cache the prepared table stays a temporary table of the project database. A catalogue attached as "nmd"
// is read through a memory mapping from then on.
void PrepareCalculationCache(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue,
                             const QString &cacheFolder);

// What the user sees while a preparation runs (a full catalogue takes a while): the function is called
// with the text to show when the preparation begins, with the same text now and then while it runs, so
// a window can stay painted, and with an empty text when it ends. Without one nothing is shown.
using TCacheProgress = std::function<void(const QString &text)>;
void SetCacheProgress(TCacheProgress progress);
