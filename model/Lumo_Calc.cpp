// Lumo_Calc.cpp
#include "model/Lumo_Calc.h"

#include "core/VdSqlite.h"

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <cmath>
#include <initializer_list>

// Resources of a static library must be registered by name from the global namespace.
static void InitSqlResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(sql);
        return true;
    }();
    (void)done;
}

namespace {

Q_LOGGING_CATEGORY(lcCalc, "vd.calc")

const QString kLogTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz ");

// The type numbers SQLite gives its storage classes, as the round function's messages name them.
int SQLiteTypeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return 1;
    case QMetaType::Double:
        return 2;
    case QMetaType::QString:
        return 3;
    case QMetaType::QByteArray:
        return 4;
    default:
        return value.isNull() ? 5 : 4;
    }
}

bool IsNumber(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double;
}

QString WithExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo info(fileName);
    const QString base = info.completeSuffix().isEmpty()
                             ? fileName
                             : fileName.left(fileName.size() - info.suffix().size() - 1);
    return base + extension;
}

// The tables the preparation makes and the cache keeps, with their columns.
struct TCachedTable {
    const char *Name;
    const char *Columns;
    const char *Index; // the index the calculation looks rows up by, or null
};

const TCachedTable kCachedTables[] = {
    {"res_Product_Part_Waste_Parameters",
     "product_part_id, disposal_method, fraction, waste_profile_id, transport_distance", nullptr},
    {"res_Product_Part_Waste",
     "product_part_id, volume_transport_factor, disposal_method, fraction, transport_distance, category_id, "
     "effect, effect_transport, effect_waste_disposal",
     "CREATE INDEX temp.res_Product_Part_Waste_Part_Category ON res_Product_Part_Waste (product_part_id, "
     "category_id)"},
};

// Every catalogue table the method's scripts read, with the columns they read from it.
struct TMethodTable {
    const char *Name;
    std::initializer_list<const char *> Columns;
};

const TMethodTable kMethodTables[] = {
    {"Productonderdeel",
     {"id",
      "product_id",
      "type_code",
      "afvalcode",
      "stort",
      "verbranding",
      "recycling",
      "eigen_profiel",
      "transp_afst_eigen_profiel",
      "volumetransportfactor",
      "volumetransportfactor_PR_afval",
      "volumetransportfactor_OH_afval",
      "afvaltransport_PR_id",
      "afvaltransport_OH_id",
      "opslag_ongetoetst",
      "basisprofiel_id",
      "bouwplaatstransport_OH_id",
      "bouwplaatstransportafstand_OH",
      "hoeveelheid",
      "schaalfactor",
      "bouwafval",
      "levensduur"}},
    {"Afval",
     {"afvalcode", "stortprofiel_id", "verbrandingsprofiel_id", "recyclingsprofiel_id", "eigen_profiel_id"}},
    {"Product",
     {"id", "productcode", "productnaam", "dataversie", "schalingstype_id", "dimensie_1", "dimensie_2",
      "schaalbare_dimensie_1", "schaalbare_dimensie_2", "productlevensduur", "bouwpltransportafstand",
      "bouwpltransportprofiel_id"}},
    {"Productvariant", {"id", "product_id", "dimensie_1"}},
    {"Productonderdeelhoeveelheid", {"productvariant_id", "productonderdeel_id", "hoeveelheid"}},
    {"Basisprofiel", {"id", "dataversie", "profielcode", "eenheid"}},
    {"Profielmilieueffect", {"profiel_id", "milieucategorie_id", "waarde"}},
    {"Milieucategorie", {"id", "is_indicator"}},
};

QString CatalogueModified(const QFileInfo &file)
{
    return file.lastModified().toUTC().toString(Qt::ISODateWithMs);
}

// Copies the cached tables into the project's temporary schema when the cache was made for this
// catalogue and program; answers whether it did.
bool RestoreFromCache(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue, const QString &cacheFile)
{
    if (!QFileInfo::exists(cacheFile))
        return false;
    {
        TSQLiteDatabase cache(cacheFile, TSQLiteDatabase::TOpenMode::ReadOnly);
        if (!cache.TableExists(QStringLiteral("meta")))
            return false;
        auto meta = cache.Prepare(QStringLiteral(
            "SELECT nmd_versie, programmaversie, catalogus_grootte, catalogus_datum FROM meta LIMIT 1"));
        if (!meta.Step())
            return false;
        if (meta.ColumnText(0) != catalogue.Versie || meta.ColumnText(1) != catalogue.ProgramVersion ||
            meta.ColumnInt64(2) != catalogue.File.size() ||
            meta.ColumnText(3) != CatalogueModified(catalogue.File))
            return false;
    }
    project.Attach(cacheFile, QStringLiteral("cache"));
    try {
        TSQLiteTransaction transaction(project);
        for (const TCachedTable &table : kCachedTables) {
            const QString name = QString::fromLatin1(table.Name);
            project.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(name));
            project.ExecSQL(QStringLiteral("CREATE TEMPORARY TABLE %1 AS SELECT %2 FROM cache.%1")
                                .arg(name, QString::fromLatin1(table.Columns)));
            if (table.Index)
                project.ExecSQL(QString::fromLatin1(table.Index));
        }
        transaction.Commit();
    } catch (...) {
        project.Detach(QStringLiteral("cache"));
        throw;
    }
    project.Detach(QStringLiteral("cache"));
    return true;
}

// Writes the project's prepared tables into a new cache file, under a temporary name first so that a
// failure never leaves half a cache behind.
void WriteCache(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue, const QString &cacheFolder)
{
    if (!QDir().mkpath(cacheFolder))
        throw EVdException(QStringLiteral("Cannot create folder \"%1\"").arg(cacheFolder));
    const QString cacheFile = QDir(cacheFolder).filePath(QStringLiteral("Cache.sqlite"));
    QString tempName;
    {
        QTemporaryFile temp(QDir(cacheFolder).filePath(QStringLiteral("Cache.sqlite.XXXXXX")));
        temp.setAutoRemove(false);
        if (!temp.open())
            throw EVdException(QStringLiteral("Cannot create \"%1\"").arg(temp.fileTemplate()));
        tempName = temp.fileName();
    }
    try {
        project.Attach(tempName, QStringLiteral("newcache"));
        try {
            for (const TCachedTable &table : kCachedTables) {
                project.ExecSQL(
                    QStringLiteral("CREATE TABLE newcache.%1 AS SELECT %2 FROM temp.%1")
                        .arg(QString::fromLatin1(table.Name), QString::fromLatin1(table.Columns)));
            }
            auto meta = project.Prepare(QStringLiteral(
                "CREATE TABLE newcache.meta AS SELECT :NMDVersie AS nmd_versie, :ProgVersie AS "
                "programmaversie, "
                "datetime('now', 'localtime') AS datum_aangemaakt, :Grootte AS catalogus_grootte, "
                ":Datum AS catalogus_datum"));
            meta.Bind(QStringLiteral(":NMDVersie"), catalogue.Versie);
            meta.Bind(QStringLiteral(":ProgVersie"), catalogue.ProgramVersion);
            meta.Bind(QStringLiteral(":Grootte"), static_cast<qint64>(catalogue.File.size()));
            meta.Bind(QStringLiteral(":Datum"), CatalogueModified(catalogue.File));
            meta.Exec();
        } catch (...) {
            project.Detach(QStringLiteral("newcache"));
            throw;
        }
        project.Detach(QStringLiteral("newcache"));
        QFile::remove(cacheFile);
        if (!QFile::rename(tempName, cacheFile))
            throw EVdException(QStringLiteral("Cannot rename \"%1\" to \"%2\"").arg(tempName, cacheFile));
    } catch (...) {
        QFile::remove(tempName);
        throw;
    }
}

} // namespace

// --- TProjectCalculator -----------------------------------------------------------------------------------

TProjectCalculator::TProjectCalculator(TSQLiteDatabase &database, int flags, const QString &logFile)
    : FDB(&database), FFlags(flags), FLogFile(logFile)
{
    Initialise();
}

TProjectCalculator::TProjectCalculator(const QString &projectPath, const QString &cataloguePath, int flags)
    : FOwnedDB(std::make_unique<TSQLiteDatabase>(projectPath)), FDB(FOwnedDB.get()), FFlags(flags)
{
    FDB->Attach(cataloguePath, QStringLiteral("nmd"));
    LogMessage(QStringLiteral("Creating %1 with flags = %2;\r\nNMD path: \"%3\"\r\nProject path: \"%4\"")
                   .arg(QStringLiteral("TProjectCalculator"))
                   .arg(FFlags)
                   .arg(cataloguePath, projectPath));
    LogMessage(QStringLiteral("Setting up database..."));
    Initialise();
}

TProjectCalculator::~TProjectCalculator()
{
    FsqlInsertLog.reset();
    FLogDB.reset();
    FOwnedDB.reset();
    if (FLogWriter && FLogWriter->isOpen()) {
        FLogWriter->write("<<< Closing logfile <<<\n");
        FLogWriter->close();
    }
}

void TProjectCalculator::Initialise()
{
    if (FLogFile.isEmpty() && (FFlags & cfTextLog)) {
        // The log of an in-memory database goes to a fresh temporary name; only made when a log is
        // written, so an ordinary calculation leaves no file behind.
        if (FDB->FileName().compare(QStringLiteral(":memory:"), Qt::CaseInsensitive) == 0 ||
            FDB->FileName().isEmpty()) {
            QTemporaryFile temp(QDir::temp().filePath(QStringLiteral("vdcalc-XXXXXX.tmp")));
            temp.open();
            FLogFile = WithExtension(temp.fileName(), QStringLiteral(".log"));
        } else {
            FLogFile = WithExtension(FDB->FileName(), QStringLiteral(".log"));
        }
    }
    LogMessage(QStringLiteral("Creating %1 with flags = %2;\r\nProject path: \"%3\"")
                   .arg(QStringLiteral("TProjectCalculator"))
                   .arg(FFlags)
                   .arg(FDB->FileName()));
    if (FFlags & cfDatabaseLog)
        OpenLogDatabase(FDB->FileName());
    RegisterRoundFunction(*FDB);
    FDB->SetForeignKeys(true);
    FDB->ExecScript(ScriptText(QStringLiteral("SQL_RESULTS")));
}

QString TProjectCalculator::ScriptText(const QString &resourceName)
{
    InitSqlResources();
    QFile file(QStringLiteral(":/sql/") + resourceName);
    if (!file.open(QIODevice::ReadOnly))
        throw EVdException(QStringLiteral("Resource %1 not found").arg(resourceName));
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void TProjectCalculator::RegisterRoundFunction(TSQLiteDatabase &database)
{
    database.CreateFunction(QStringLiteral("round"), 2, [](const QVariantList &arguments) {
        return Round(arguments.value(0), arguments.value(1));
    });
}

QStringList TProjectCalculator::MissingCatalogueParts(TSQLiteDatabase &database, const QString &schema)
{
    QStringList missing;
    for (const TMethodTable &table : kMethodTables) {
        const QString name = QString::fromLatin1(table.Name);
        // Views count as tables: the scripts only read.
        const QStringList present = database.TableColumns(name, schema);
        if (present.isEmpty()) {
            missing << QStringLiteral("tabel %1").arg(name);
            continue;
        }
        for (const char *column : table.Columns)
            if (!present.contains(QString::fromLatin1(column).toLower()))
                missing << QStringLiteral("kolom %1.%2").arg(name, QString::fromLatin1(column));
    }
    return missing;
}

QVariant TProjectCalculator::Round(const QVariant &x, const QVariant &y)
{
    if (x.isNull())
        return {};
    if (!IsNumber(x))
        throw EConvertError(QStringLiteral("Invalid value type (%1) for round(X)").arg(SQLiteTypeNumber(x)));
    if (y.isNull())
        return {};
    if (!IsNumber(y))
        throw EConvertError(QStringLiteral("Invalid value type (%1) for round(,Y)").arg(SQLiteTypeNumber(y)));
    const double value = x.toDouble();
    // A real number of decimals is taken up to the next whole one.
    const double decimals = y.typeId() == QMetaType::Double ? std::ceil(y.toDouble()) : y.toDouble();
    const double scale = std::pow(10.0, decimals);
    // Rounding to a power of ten beyond the doubles' range: to 0 for a step too large to reach, the value
    // itself for digits too fine to hold.
    if (scale == 0.0)
        return 0.0;
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    // Halves away from zero: the integer part plus the integer part of twice the fraction. Done in
    // floating point throughout, so a large value (a huge dimension or building life) rounds like any
    // other instead of stopping the calculation of every building.
    const double whole = std::trunc(scaled);
    const double rounded = whole + std::trunc(2 * (scaled - whole));
    return rounded / scale;
}

void TProjectCalculator::Prepare()
{
    RunScript(QStringLiteral("SQL_PREPARATION"), QStringLiteral("Starting preparation..."),
              QStringLiteral("Preparation completed."),
              QStringLiteral("%1 \"%2\" during preparation of calculation:\r\n\"%3\""));
}

int TProjectCalculator::Execute()
{
    RunScript(QStringLiteral("SQL_CALCULATION"), QStringLiteral("Starting calculation..."),
              QStringLiteral("Calculation completed."),
              QStringLiteral("%1 \"%2\" during execution of SQL:\r\n\"%3\""));
    return 0;
}

void TProjectCalculator::RunScript(const QString &resourceName, const QString &startText,
                                   const QString &endText, const QString &failureFormat)
{
    QString script = ScriptText(resourceName);
    if (!(FFlags & cfPermanentTables))
        script.replace(QStringLiteral("CREATE TABLE res_"), QStringLiteral("CREATE TEMPORARY TABLE res_"),
                       Qt::CaseInsensitive);
    const bool ownTransaction = !FDB->InTransaction();
    if (ownTransaction)
        FDB->BeginTransaction();
    try {
        LogMessage(startText);
        FDB->ExecScript(script);
        if (ownTransaction)
            FDB->Commit();
        LogMessage(endText);
    } catch (const ESQLiteException &e) {
        if (FFlags & (cfTextLog | cfDatabaseLog)) {
            // What remained of the script from the failing statement on.
            const qsizetype at = e.SQL().isEmpty() ? -1 : script.indexOf(e.SQL().trimmed());
            LogMessage(failureFormat.arg(QStringLiteral("ESQLiteException"), e.SQLiteMessage(),
                                         at < 0 ? script : script.mid(at)));
        }
        if (ownTransaction)
            FDB->Rollback();
        throw;
    } catch (...) {
        if (ownTransaction)
            FDB->Rollback();
        throw;
    }
}

void TProjectCalculator::OpenLogDatabase(const QString &fileName)
{
    try {
        FLogDB = std::make_unique<TSQLiteDatabase>(fileName);
        if (!FLogDB->TableExists(QStringLiteral("NMD_Log")))
            FLogDB->ExecScript(ScriptText(QStringLiteral("SQL_LOG")));
        FsqlInsertLog = std::make_unique<TSQLiteStatement>(FLogDB->Prepare(QStringLiteral(
            "INSERT INTO NMD_Log (first_log_id, level, text) VALUES (:FirstLogID, :Level, :Text)")));
    } catch (const EVdException &e) {
        FsqlInsertLog.reset();
        FLogDB.reset();
        FFlags = (FFlags & ~cfDatabaseLog) | cfTextLog;
        if (FLogFile.isEmpty())
            FLogFile = WithExtension(fileName, QStringLiteral(".log"));
        LogMessage(QStringLiteral("Cannot enable database logging: [%1] %2")
                       .arg(QStringLiteral("EVdException"), e.Message()));
    }
}

void TProjectCalculator::LogMessage(const QString &text)
{
    try {
        if (FFlags & cfTextLog) {
            if (!FLogWriter) {
                QString name = FLogFile;
                if (FFlags & cfTimeStampedLog)
                    name = WithExtension(
                        name, QDateTime::currentDateTime().toString(QStringLiteral("_yyyyMMdd-hhmmss.zzz")) +
                                  QStringLiteral(".log"));
                FLogWriter = std::make_unique<QFile>(name);
                if (!FLogWriter->open(QIODevice::Append | QIODevice::Text))
                    throw EVdException(FLogWriter->errorString());
                FLogWriter->write("\n>>> Opened logfile >>>\n");
            }
            const QString stamp = QDateTime::currentDateTime().toString(kLogTimeFormat);
            const QString padding(stamp.size() + FLogIndentation, QLatin1Char(' '));
            QString body = text;
            body.replace(QStringLiteral("\n"), QStringLiteral("\n") + padding);
            FLogWriter->write(
                (stamp + QString(FLogIndentation, QLatin1Char(' ')) + body + QStringLiteral("\n")).toUtf8());
            FLogWriter->flush();
        }
        if ((FFlags & cfDatabaseLog) && FsqlInsertLog) {
            FsqlInsertLog->Reset();
            FsqlInsertLog->BindIntOrNull(QStringLiteral(":FirstLogID"), FLogFirstID, 0);
            FsqlInsertLog->Bind(QStringLiteral(":Level"), FLogIndentation);
            FsqlInsertLog->Bind(QStringLiteral(":Text"), text);
            FsqlInsertLog->Exec();
            if (FLogFirstID == 0)
                FLogFirstID = FLogDB->GetLastInsertRowID();
        }
    } catch (const std::exception &) {
        throw ELogException(QStringLiteral("Exception while logging \"%1\".").arg(text));
    }
}

// --- The per-user cache -----------------------------------------------------------------------------------

void PrepareCalculationCache(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue,
                             const QString &cacheFolder)
{
    const QString cacheFile = QDir(cacheFolder).filePath(QStringLiteral("Cache.sqlite"));
    try {
        if (RestoreFromCache(project, catalogue, cacheFile))
            return;
    } catch (const std::exception &e) {
        qCDebug(lcCalc) << "Calculation cache not used:" << e.what();
    }
    {
        TProjectCalculator calculator(project, 0,
                                      WithExtension(catalogue.File.filePath(), QStringLiteral(".log")));
        calculator.Prepare();
    }
    try {
        WriteCache(project, catalogue, cacheFolder);
    } catch (const std::exception &e) {
        qCDebug(lcCalc) << "Calculation cache not written:" << e.what();
    }
}
