// Lumo_Calc.cpp
#include "model/Lumo_Calc.h"

#include "core/VdSqlite.h"
#include "core/VdTreeWalker.h"

#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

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

// Whether the connection has the program's own function of that name and number of arguments. Registering
// a function makes SQLite prepare every statement of the connection anew, so each is registered only once.
bool HasOwnFunction(TSQLiteDatabase &database, const QString &name, int arguments)
{
    TSQLiteStatement query = database.Prepare(QStringLiteral(
        "SELECT count(*) FROM pragma_function_list WHERE name = ?1 AND narg = ?2 AND NOT builtin"));
    query.BindText(1, name);
    query.BindInt64(2, arguments);
    return query.Step() && query.ColumnInt64(0) > 0;
}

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

const QString kPreparingText =
    QStringLiteral("De rekenmethode wordt voorbereid op deze productcatalogus.\nDat gebeurt eenmalig en "
                   "duurt even.");

TCacheProgress &CacheProgress()
{
    static TCacheProgress progress;
    return progress;
}

// Tells the installed progress function that a preparation runs, from the first statement to the end.
class TCacheProgressNotice {
public:
    explicit TCacheProgressNotice(TSQLiteDatabase &database) : FDB(database)
    {
        if (!CacheProgress())
            return;
        CacheProgress()(kPreparingText);
        FDB.SetProgressHandler([] {
            if (CacheProgress())
                CacheProgress()(kPreparingText);
        });
    }
    ~TCacheProgressNotice()
    {
        FDB.SetProgressHandler({});
        if (CacheProgress())
            CacheProgress()(QString());
    }
    TCacheProgressNotice(const TCacheProgressNotice &) = delete;
    TCacheProgressNotice &operator=(const TCacheProgressNotice &) = delete;

private:
    TSQLiteDatabase &FDB;
};

// What the preparation makes for the calculation and the cache keeps: the effect per unit of every part
// of the catalogue in every category, kept without affinity so each value reads back exactly as the
// preparation computed it (a real as a real, an integer as an integer).
const QString kUnitEffectTable = QStringLiteral("res_Product_Part_Unit_Effect");
const QString kCacheSchema = QStringLiteral("cache");

// The marks around the statements of the calculation's script that the program may do itself: the scope
// of a run, and the product profiles.
const QString kScopeBegin = QStringLiteral("-- [scope]");
const QString kScopeEnd = QStringLiteral("-- [end of scope]");
const QString kProfilesBegin = QStringLiteral("-- [product profiles]");
const QString kProfilesEnd = QStringLiteral("-- [end of product profiles]");

// A script cut at the marks around one of its statements: what stands before, the marked statement and
// what follows.
struct TMarkedScript {
    QString Before;
    QString Marked;
    QString After;
};

TMarkedScript CutAtMarks(const QString &script, const QString &begin, const QString &end)
{
    const qsizetype from = script.indexOf(begin);
    const qsizetype to = from < 0 ? -1 : script.indexOf(end, from);
    if (to < 0)
        throw EVdException(QStringLiteral("The calculation's script lacks the mark \"%1\"").arg(begin));
    return {script.left(from), script.mid(from + begin.size(), to - from - begin.size()),
            script.mid(to + end.size())};
}

// The program's scope of a run when it knows the changed products: one of them, when it still exists and
// has no results.
const QString kChangedProductScope = QStringLiteral(
    "INSERT OR IGNORE INTO res_Product_Scope (buildingproduct_id) "
    "SELECT bp.buildingproduct_id FROM Building_Product bp WHERE bp.buildingproduct_id = ?1 "
    "AND NOT EXISTS (SELECT 1 FROM Building_Product_Result r WHERE r.buildingproduct_id = ?1)");

// Beyond this many changed products (a building's life changed, a large paste) the script's own
// statement finds the products without results faster than one look-up each.
constexpr size_t kChangedProductsLookedUp = 256;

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

// Whether the cache file was made for this catalogue and program, and holds the prepared table.
bool CacheMatches(const TCatalogueIdentity &catalogue, const QString &cacheFile)
{
    if (!QFileInfo::exists(cacheFile))
        return false;
    TSQLiteDatabase cache(cacheFile, TSQLiteDatabase::TOpenMode::ReadOnly);
    return cache.TableExists(kUnitEffectTable) &&
           CatalogueIdentityMatches(cache, QStringLiteral("main"), QStringLiteral("meta"), catalogue);
}

// The calculation looks up a million rows of the cache in a full calculation of a large project. Read
// through the file system each lookup copied its pages out of the operating system's cache again; mapped,
// they are read where they are. The cache is never written in place (a new one replaces it under its
// name), so the mapping cannot change under a running calculation.
constexpr qint64 kCacheMapSize = qint64(1) << 30;

// The calculation reads the prepared table where it is, in the cache attached read-only; its key is the
// index the calculation looks rows up by.
void AttachCache(TSQLiteDatabase &project, const QString &cacheFile)
{
    if (project.HasSchema(kCacheSchema))
        project.Detach(kCacheSchema);
    project.AttachReadOnly(cacheFile, kCacheSchema);
    project.ExecSQL(QStringLiteral("PRAGMA %1.mmap_size = %2").arg(kCacheSchema).arg(kCacheMapSize));
}

// The calculation looks up the lines' products and parts in the catalogue, tens of thousands of rows spread
// over the whole file in a full calculation of a large project: through the file system each lookup copied
// its page out of the operating system's cache again. Mapped, pages are read where they are; SQLite's own
// locks keep a writer from shrinking the file under a reading statement.
void MapCatalogue(TSQLiteDatabase &project)
{
    if (project.HasSchema(QStringLiteral("nmd")))
        project.ExecSQL(QStringLiteral("PRAGMA nmd.mmap_size = %1").arg(kCacheMapSize));
}

// Runs the preparation of the method on the project database, the prepared table made in schema, else in
// the temporary ones.
void Prepare(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue, const QString &schema)
{
    TProjectCalculator(project, 0, WithExtension(catalogue.File.filePath(), QStringLiteral(".log")))
        .Prepare(schema);
}

// Prepares the method's table straight into a new cache file, under a temporary name first so that a
// failure never leaves half a cache behind. The calculation runs on the project database, which has the
// catalogue attached.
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
    const QString schema = QStringLiteral("newcache");
    try {
        project.Attach(tempName, schema);
        try {
            // The file is written once and only replaces the cache when complete: a failure costs nothing but
            // the temporary file, which is removed, so its rollback journal need not be a file (the project's
            // defensive mode allows no journal at all).
            project.ExecSQL(QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(schema));
            TSQLiteTransaction transaction(project);
            Prepare(project, catalogue, schema);
            WriteCatalogueIdentity(project, schema, QStringLiteral("meta"), catalogue);
            transaction.Commit();
        } catch (...) {
            project.Detach(schema);
            throw;
        }
        project.Detach(schema);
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
    FCalculation.reset();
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
    // Registering a function or setting a pragma makes SQLite prepare every statement of the connection
    // anew, the project's own ones after every edit: done only where not done before.
    if (!HasOwnFunction(*FDB, QStringLiteral("round"), 2))
        RegisterRoundFunction(*FDB);
    if (FDB->QueryValue(QStringLiteral("PRAGMA foreign_keys")).toInt() != 1)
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
    // Called for every part of every line in a full calculation: the values go to Round as they are, without
    // a list of them made for each call.
    database.CreateRawFunction(
        QStringLiteral("round"), 2,
        [](TSQLiteCall &call) {
            // Text and blobs only count by their type: Round refuses them.
            const auto value = [&call](int index) -> QVariant {
                switch (call.Type(index)) {
                case TSQLiteType::Integer:
                    return qint64(call.Int64(index));
                case TSQLiteType::Float:
                    return call.Double(index);
                case TSQLiteType::Text:
                    return QStringLiteral("x");
                case TSQLiteType::Blob:
                    return QByteArray("x");
                default:
                    return {};
                }
            };
            try {
                const QVariant rounded = Round(value(0), value(1));
                if (rounded.isNull())
                    call.ResultNull();
                else
                    call.ResultDouble(rounded.toDouble());
            } catch (const EVdException &e) {
                call.ResultError(e.Message());
            }
        },
        nullptr, true);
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

void TProjectCalculator::Prepare(const QString &schema)
{
    const QString script = ScriptAsRun(QStringLiteral("SQL_PREPARATION"), schema);
    RunScript(script, QStringLiteral("Starting preparation..."), QStringLiteral("Preparation completed."),
              QStringLiteral("%1 \"%2\" during preparation of calculation:\r\n\"%3\""),
              [this, &script] { FDB->ExecScript(script); });
}

int TProjectCalculator::Execute()
{
    ExecCalculation(nullptr);
    return 0;
}

int TProjectCalculator::Execute(const std::vector<int64_t> &changedProducts)
{
    ExecCalculation(&changedProducts);
    return 0;
}

QString TProjectCalculator::ScriptAsRun(const QString &resourceName, const QString &unitEffectSchema) const
{
    QString script = ScriptText(resourceName);
    // Named with its schema, the prepared table is made there and left out of the temporary tables below.
    if (!unitEffectSchema.isEmpty())
        script.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(kUnitEffectTable)),
                       unitEffectSchema + QLatin1Char('.') + kUnitEffectTable);
    if (!(FFlags & cfPermanentTables))
        script.replace(QRegularExpression(QStringLiteral("CREATE TABLE (IF NOT EXISTS )?res_"),
                                          QRegularExpression::CaseInsensitiveOption),
                       QStringLiteral("CREATE TEMPORARY TABLE \\1res_"));
    return script;
}

void TProjectCalculator::RunScript(const QString &script, const QString &startText, const QString &endText,
                                   const QString &failureFormat, const std::function<void()> &steps)
{
    const bool ownTransaction = !FDB->InTransaction();
    if (ownTransaction)
        FDB->BeginTransaction();
    try {
        LogMessage(startText);
        steps();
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

// --- The product profiles ---------------------------------------------------------------------------------

namespace {

// A value as SQLite's arithmetic takes it: NULL, a 64-bit integer or a real.
struct TSqlNumber {
    enum TKind { Null, Integer, Real };
    TKind Kind = Null;
    int64_t Int = 0;
    double Float = 0.0;

    double AsReal() const { return Kind == Integer ? double(Int) : Float; }
};

TSqlNumber RealNumber(double value)
{
    // A NaN never leaves SQLite's arithmetic: it becomes NULL.
    return std::isnan(value) ? TSqlNumber{} : TSqlNumber{TSqlNumber::Real, 0, value};
}

// A column as a number; false for text or a blob, which SQLite would first have to read as a number.
bool ColumnNumber(const TSQLiteStatement &statement, int column, TSqlNumber &number)
{
    switch (statement.ColumnType(column)) {
    case TSQLiteType::Null:
        number = {};
        return true;
    case TSQLiteType::Integer:
        number = {TSqlNumber::Integer, statement.ColumnInt64(column), 0.0};
        return true;
    case TSQLiteType::Float:
        number = RealNumber(statement.ColumnDouble(column));
        return true;
    default:
        return false;
    }
}

// a * b as SQLite works it out: two integers multiply as integers unless the product leaves 64 bits, then
// as reals; NULL with a NULL.
TSqlNumber Multiply(const TSqlNumber &a, const TSqlNumber &b)
{
    if (a.Kind == TSqlNumber::Integer && b.Kind == TSqlNumber::Integer) {
        int64_t product = 0;
        if (!__builtin_mul_overflow(a.Int, b.Int, &product))
            return {TSqlNumber::Integer, product, 0.0};
    } else if (a.Kind == TSqlNumber::Null || b.Kind == TSqlNumber::Null) {
        return {};
    }
    return RealNumber(a.AsReal() * b.AsReal());
}

// SUM(X) as the SQLite this program runs on adds up: every value also into one plain double in the order
// the values come, integers besides as integers while no real came; NULLs skipped; NULL when nothing was
// added; an error when the integers leave 64 bits.
class TSqlSum {
public:
    void Add(const TSqlNumber &value)
    {
        if (value.Kind == TSqlNumber::Null)
            return;
        ++FCount;
        if (value.Kind == TSqlNumber::Integer) {
            FReal += double(value.Int);
            if (!FApproximate && __builtin_add_overflow(FInteger, value.Int, &FInteger))
                FApproximate = FOverflow = true;
        } else {
            FReal += value.Float;
            FApproximate = true;
        }
    }
    // Where SQLite's SUM fails.
    bool Overflowed() const { return FOverflow; }
    TSqlNumber Result() const
    {
        if (FCount == 0)
            return {};
        if (FApproximate)
            return RealNumber(FReal);
        return {TSqlNumber::Integer, FInteger, 0.0};
    }

private:
    int64_t FCount = 0;
    int64_t FInteger = 0;
    double FReal = 0.0;
    bool FApproximate = false;
    bool FOverflow = false;
};

void BindNumber(TSQLiteStatement &statement, int index, const TSqlNumber &value)
{
    switch (value.Kind) {
    case TSqlNumber::Null:
        statement.BindNull(index);
        break;
    case TSqlNumber::Integer:
        statement.BindInt64(index, value.Int);
        break;
    case TSqlNumber::Real:
        statement.BindDouble(index, value.Float);
        break;
    }
}

// A product to add up: the line and what its sums are multiplied by (its quantity times the number of
// times it is placed within the building's life, worked out by SQLite as the statement does).
struct TProfileProduct {
    int64_t Line = 0;
    TSqlNumber Factor;
};

// A result row: the line, the category and the effect.
struct TProfileRow {
    int64_t Line = 0;
    int64_t Category = 0;
    TSqlNumber Effect;
};

// An argument as a number; false for text or a blob.
bool ArgumentNumber(const TSQLiteCall &call, int index, TSqlNumber &number)
{
    switch (call.Type(index)) {
    case TSQLiteType::Null:
        number = {};
        return true;
    case TSQLiteType::Integer:
        number = {TSqlNumber::Integer, call.Int64(index), 0.0};
        return true;
    case TSQLiteType::Float:
        number = RealNumber(call.Double(index));
        return true;
    default:
        return false;
    }
}

// Adds up the parts' effects of the lines as SQLite hands them over, row by row: every line's sums by
// category, the line's rows made when its last part has come.
class TProfileAdder {
public:
    TProfileAdder(const std::vector<int64_t> &categories, const std::vector<TProfileProduct> &products)
        : FCategories(categories), FProducts(products), FProduct(products.cbegin()), FSums(categories.size()),
          FJoined(categories.size(), 0), FLastPart(categories.size(), -1)
    {
        FRows.reserve(products.size() * categories.size());
        const int64_t last = categories.empty() ? 0 : categories.back();
        if (!categories.empty() && categories.front() >= 0 && last < 4096) {
            FPlace.assign(size_t(last) + 1, -1);
            for (size_t c = 0; c < categories.size(); ++c)
                FPlace[size_t(categories[c])] = int(c);
        }
    }

    // One part's effect in one category: (line, part, category, effect). False where the order or the
    // values are not the statement's (Unsure) or a sum leaves 64 bits (Overflow).
    bool Add(const TSQLiteCall &call)
    {
        const int64_t line = call.Int64(0);
        const int64_t part = call.Int64(1);
        if (!FAny || line != FLine) {
            if ((FAny && line < FLine) || !FinishLine())
                return Fail();
            FLine = line;
            while (FProduct != FProducts.cend() && FProduct->Line < line)
                ++FProduct;
            std::fill(FSums.begin(), FSums.end(), TSqlSum());
            std::fill(FJoined.begin(), FJoined.end(), 0);
            ++FParts;
        } else if (part != FPart) {
            if (part < FPart)
                return Fail();
            ++FParts;
        }
        FAny = true;
        FPart = part;
        if (FProduct == FProducts.cend() || FProduct->Line != line)
            return true;
        if (call.Type(2) != TSQLiteType::Integer)
            return Fail();
        const int c = Place(call.Int64(2));
        if (c < 0)
            return true;
        TSqlNumber effect;
        // A category listed twice for one part, or an effect that is no number.
        if (FLastPart[size_t(c)] == FParts || !ArgumentNumber(call, 3, effect))
            return Fail();
        FLastPart[size_t(c)] = FParts;
        FSums[size_t(c)].Add(effect);
        FJoined[size_t(c)] = 1;
        return true;
    }
    // The last line's rows; false when a sum leaves 64 bits.
    bool Finish() { return FinishLine() || Fail(); }

    bool Unsure() const { return FUnsure; }
    bool Overflow() const { return FOverflow; }
    const std::vector<TProfileRow> &Rows() const { return FRows; }

private:
    int Place(int64_t category) const
    {
        if (!FPlace.empty())
            return category >= 0 && category < int64_t(FPlace.size()) ? FPlace[size_t(category)] : -1;
        const auto at = std::lower_bound(FCategories.begin(), FCategories.end(), category);
        return at != FCategories.end() && *at == category ? int(at - FCategories.begin()) : -1;
    }
    // The rows of the line the sums are of, the categories in the order of their ids.
    bool FinishLine()
    {
        if (!FAny || FProduct == FProducts.cend() || FProduct->Line != FLine)
            return true;
        for (size_t c = 0; c < FCategories.size(); ++c) {
            if (!FJoined[c])
                continue;
            if (FSums[c].Overflowed()) {
                FOverflow = true;
                return false;
            }
            FRows.push_back({FLine, FCategories[c], Multiply(FProduct->Factor, FSums[c].Result())});
        }
        return true;
    }
    bool Fail()
    {
        FUnsure = !FOverflow;
        return false;
    }

    const std::vector<int64_t> &FCategories;
    const std::vector<TProfileProduct> &FProducts;
    std::vector<TProfileProduct>::const_iterator FProduct;
    std::vector<int> FPlace; // a category's place by its id, for small ids
    std::vector<TSqlSum> FSums;
    std::vector<char> FJoined;
    // The part that last had each category (numbered as they come), to find a category listed twice.
    std::vector<int64_t> FLastPart;
    std::vector<TProfileRow> FRows;
    int64_t FLine = 0;
    int64_t FPart = 0;
    int64_t FParts = 0;
    bool FAny = false;
    bool FUnsure = false;
    bool FOverflow = false;
};

// The adder the running query hands its rows to. The function stays registered on a connection once it
// is: registering it anew each time would make SQLite prepare every statement of the connection again.
thread_local TProfileAdder *tProfileAdder = nullptr;

void AddProfileEffect(TSQLiteCall &call)
{
    TProfileAdder *adder = tProfileAdder;
    if (!adder)
        call.ResultError(QStringLiteral("product profiles are not being added up"));
    else if (adder->Add(call))
        call.ResultInt64(1);
    else
        call.ResultError(adder->Overflow() ? QStringLiteral("integer overflow")
                                           : QStringLiteral("not in the statement's order"));
}

const QString kProfileFunction = QStringLiteral("vd_product_profile_effect");

// Makes an adder the one the function hands its rows to, while it lives.
class TProfileAdderInUse {
public:
    explicit TProfileAdderInUse(TProfileAdder &adder) : FPrevious(tProfileAdder) { tProfileAdder = &adder; }
    ~TProfileAdderInUse() { tProfileAdder = FPrevious; }
    TProfileAdderInUse(const TProfileAdderInUse &) = delete;
    TProfileAdderInUse &operator=(const TProfileAdderInUse &) = delete;

private:
    TProfileAdder *FPrevious;
};

} // namespace

QString TProjectCalculator::ProductProfilesStatement()
{
    return CutAtMarks(ScriptText(QStringLiteral("SQL_CALCULATION")), kProfilesBegin, kProfilesEnd)
        .Marked.trimmed();
}

namespace {

// The statements that add up the product profiles, each prepared when first needed and kept with the
// object: a calculator keeps one from run to run, so they are not prepared again for every edit.
class TProfileStatements {
public:
    explicit TProfileStatements(TSQLiteDatabase &database) : FDB(database) {}
    TProfileStatements(const TProfileStatements &) = delete;
    TProfileStatements &operator=(const TProfileStatements &) = delete;
    // Left ready to run again, however a run of them ended.
    ~TProfileStatements() { Reset(); }

    // The counted categories in the order of their ids.
    TSQLiteStatement &Categories()
    {
        return Kept(FCategories, QStringLiteral("SELECT mc.id FROM nmd.Milieucategorie mc "
                                                "WHERE +mc.is_indicator = 0 ORDER BY mc.id"));
    }
    // The lines that get results, each with its quantity times the number of times it is placed.
    TSQLiteStatement &Products()
    {
        return Kept(FProducts,
                    QStringLiteral("SELECT s.buildingproduct_id, "
                                   "bp.quantity * max(1, round(1.0 * b.useful_life / p.productlevensduur, 2)) "
                                   "FROM res_Product_Scope s "
                                   "CROSS JOIN Building_Product bp ON bp.buildingproduct_id = s.buildingproduct_id "
                                   "CROSS JOIN Building b ON b.building_id = bp.building_id "
                                   "CROSS JOIN nmd.Product p ON bp.product_code = p.productcode "
                                   "ORDER BY s.buildingproduct_id"));
    }
    // Each line's parts in the order of their ids, each with its effect in every category, handed to the
    // adding function; the function is registered on the connection first where it is not yet.
    TSQLiteStatement &Effects()
    {
        if (!FEffects && !HasOwnFunction(FDB, kProfileFunction, 4))
            FDB.CreateRawFunction(kProfileFunction, 4, AddProfileEffect, nullptr);
        return Kept(FEffects,
                    QStringLiteral(
                        "SELECT count(*) FROM res_Product_Part_Factors f "
                        "CROSS JOIN res_Product_Part_Unit_Effect u ON u.product_part_id = f.product_part_id "
                        "WHERE %1(f.buildingproduct_id, f.product_part_id, u.category_id, "
                        "f.part_factor * CASE WHEN f.part_count = 1 THEN u.effect_per_unit "
                        "ELSE (SELECT SUM(x.effect_per_unit) FROM Building_Product_Part l "
                        "CROSS JOIN res_Product_Part_Unit_Effect x ON x.product_part_id = l.product_part_id "
                        "AND x.category_id = u.category_id "
                        "WHERE l.buildingproduct_id = f.buildingproduct_id "
                        "AND l.product_part_id = f.product_part_id) END)")
                        .arg(kProfileFunction));
    }
    // An insert of that many result rows.
    TSQLiteStatement &Insert(size_t count)
    {
        return Kept(FInserts[count],
                    InsertRowsStatement(QStringLiteral("Building_Product_Result"),
                                        {QStringLiteral("buildingproduct_id"), QStringLiteral("category_id"),
                                         QStringLiteral("effect")},
                                        count));
    }
    void Reset()
    {
        for (std::optional<TSQLiteStatement> *statement : {&FCategories, &FProducts, &FEffects})
            if (*statement)
                (*statement)->Reset();
    }

private:
    TSQLiteStatement &Kept(std::optional<TSQLiteStatement> &statement, const QString &sql)
    {
        if (!statement)
            statement.emplace(FDB.Prepare(sql));
        return *statement;
    }

    TSQLiteDatabase &FDB;
    std::optional<TSQLiteStatement> FCategories;
    std::optional<TSQLiteStatement> FProducts;
    std::optional<TSQLiteStatement> FEffects;
    std::map<size_t, std::optional<TSQLiteStatement>> FInserts;
};

// What AddUpProductProfiles does, with the statements given.
bool AddUpProfiles(TProfileStatements &statements)
{
    // From 3.43 on SQLite adds up with a compensated sum: the sums below would no longer be the statement's.
    if (SQLiteVersionNumber() >= 3043000)
        return false;
    // However this ends, the statements are left ready for the next run.
    struct TResetAtEnd {
        TProfileStatements &Statements;
        ~TResetAtEnd() { Statements.Reset(); }
    } resetAtEnd{statements};
    // The counted categories in the order of their ids, each at a place of its own.
    std::vector<int64_t> categories;
    {
        TSQLiteStatement &query = statements.Categories();
        while (query.Step()) {
            if (query.ColumnType(0) != TSQLiteType::Integer)
                return false;
            categories.push_back(query.ColumnInt64(0));
            if (categories.size() > 1 && categories[categories.size() - 2] == categories.back())
                return false;
        }
    }

    // The lines that get results: those with a building and a product of the catalogue.
    std::vector<TProfileProduct> products;
    {
        TSQLiteStatement &query = statements.Products();
        while (query.Step()) {
            TProfileProduct product{query.ColumnInt64(0), {}};
            if (!ColumnNumber(query, 1, product.Factor))
                return false;
            if (!products.empty() && products.back().Line == product.Line)
                return false;
            products.push_back(product);
        }
    }

    // Each line's parts in the order of their ids, each with its effect in every category as the statement
    // works it out (its factors times its effect per unit), handed to the adder as they come: every
    // category's sum gets its terms in the statement's order. The adder checks that order.
    TProfileAdder adder(categories, products);
    try {
        TSQLiteStatement &query = statements.Effects();
        TProfileAdderInUse inUse(adder);
        query.Step();
    } catch (const ESQLiteException &e) {
        if (adder.Unsure())
            return false;
        throw ESQLiteException(e.ErrorCode(), e.SQLiteMessage(), TProjectCalculator::ProductProfilesStatement());
    }
    if (!adder.Finish()) {
        if (adder.Unsure())
            return false;
        throw ESQLiteException(ESQLiteException::GenericError, QStringLiteral("integer overflow"),
                               TProjectCalculator::ProductProfilesStatement());
    }
    const std::vector<TProfileRow> &rows = adder.Rows();

    // Written in the statement's order, many rows to an insert.
    constexpr size_t kRowsPerInsert = 64;
    for (size_t at = 0; at < rows.size();) {
        const size_t count = std::min(kRowsPerInsert, rows.size() - at);
        TSQLiteStatement &insert = statements.Insert(count);
        for (size_t n = 0; n < count; ++n, ++at) {
            const int first = int(3 * n + 1);
            insert.BindInt64(first, rows[at].Line);
            insert.BindInt64(first + 1, rows[at].Category);
            BindNumber(insert, first + 2, rows[at].Effect);
        }
        insert.Exec();
    }
    return true;
}

} // namespace

bool TProjectCalculator::AddUpProductProfiles(TSQLiteDatabase &database)
{
    TProfileStatements statements(database);
    return AddUpProfiles(statements);
}

struct TProjectCalculator::TCalculationSteps {
    TCalculationSteps(TSQLiteDatabase &database, QString script)
        : Script(std::move(script)), Scope(CutAtMarks(Script, kScopeBegin, kScopeEnd)),
          Profiles(CutAtMarks(Scope.After, kProfilesBegin, kProfilesEnd)), BeforeScope(database, Scope.Before),
          AllWithoutResults(database, Scope.Marked), BeforeProfiles(database, Profiles.Before),
          ProfilesStatement(database, Profiles.Marked), AfterProfiles(database, Profiles.After),
          ProfileStatements(database)
    {
    }

    const QString Script; // the whole, for the log of a failure
    const TMarkedScript Scope;
    const TMarkedScript Profiles;
    TSQLiteScript BeforeScope;
    TSQLiteScript AllWithoutResults;
    TSQLiteScript BeforeProfiles;
    TSQLiteScript ProfilesStatement;
    TSQLiteScript AfterProfiles;
    std::optional<TSQLiteStatement> ChangedProduct; // made once the scope's table is there
    std::optional<TSQLiteStatement> AnyInScope;
    TProfileStatements ProfileStatements;
};

void TProjectCalculator::ExecCalculation(const std::vector<int64_t> *changedProducts)
{
    if (!FCalculation)
        FCalculation = std::make_unique<TCalculationSteps>(*FDB, ScriptAsRun(QStringLiteral("SQL_CALCULATION")));
    TCalculationSteps &steps = *FCalculation;
    RunScript(steps.Script, QStringLiteral("Starting calculation..."), QStringLiteral("Calculation completed."),
              QStringLiteral("%1 \"%2\" during execution of SQL:\r\n\"%3\""), [&] {
                  steps.BeforeScope.Exec();
                  if (changedProducts && changedProducts->empty())
                      return;
                  if (changedProducts && changedProducts->size() <= kChangedProductsLookedUp) {
                      if (!steps.ChangedProduct)
                          steps.ChangedProduct.emplace(FDB->Prepare(kChangedProductScope));
                      for (const int64_t product : *changedProducts) {
                          steps.ChangedProduct->BindInt64(1, product);
                          steps.ChangedProduct->Exec();
                      }
                  } else {
                      steps.AllWithoutResults.Exec();
                  }
                  // Every later statement works on the products in the scope: without any, none has
                  // anything to do.
                  if (!steps.AnyInScope)
                      steps.AnyInScope.emplace(
                          FDB->Prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM res_Product_Scope)")));
                  const bool any = steps.AnyInScope->Step() && steps.AnyInScope->ColumnInt64(0) != 0;
                  steps.AnyInScope->Reset();
                  if (!any)
                      return;
                  steps.BeforeProfiles.Exec();
                  if (!AddUpProfiles(steps.ProfileStatements))
                      steps.ProfilesStatement.Exec();
                  steps.AfterProfiles.Exec();
              });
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

void WriteCatalogueIdentity(TSQLiteDatabase &database, const QString &schema, const QString &table,
                            const TCatalogueIdentity &catalogue)
{
    auto meta = database.Prepare(
        QStringLiteral(
            "CREATE TABLE %1.%2 AS SELECT :NMDVersie AS nmd_versie, :ProgVersie AS programmaversie, "
            "datetime('now', 'localtime') AS datum_aangemaakt, :Grootte AS catalogus_grootte, "
            ":Datum AS catalogus_datum")
            .arg(schema, table));
    meta.Bind(QStringLiteral(":NMDVersie"), catalogue.Versie);
    meta.Bind(QStringLiteral(":ProgVersie"), catalogue.ProgramVersion);
    meta.Bind(QStringLiteral(":Grootte"), static_cast<qint64>(catalogue.File.size()));
    meta.Bind(QStringLiteral(":Datum"), CatalogueModified(catalogue.File));
    meta.Exec();
}

bool CatalogueIdentityMatches(TSQLiteDatabase &database, const QString &schema, const QString &table,
                              const TCatalogueIdentity &catalogue)
{
    {
        auto kind = database.Prepare(
            QStringLiteral("SELECT type FROM %1.sqlite_schema WHERE name = :Name").arg(schema));
        kind.Bind(QStringLiteral(":Name"), table);
        if (!kind.Step() || kind.ColumnText(0) != QLatin1String("table"))
            return false;
    }
    auto meta = database.Prepare(
        QStringLiteral("SELECT nmd_versie, programmaversie, catalogus_grootte, catalogus_datum, "
                       "(SELECT count(*) FROM %1.%2) FROM %1.%2 LIMIT 1")
            .arg(schema, table));
    return meta.Step() && meta.ColumnInt64(4) == 1 && meta.ColumnText(0) == catalogue.Versie &&
           meta.ColumnText(1) == catalogue.ProgramVersion && meta.ColumnInt64(2) == catalogue.File.size() &&
           meta.ColumnText(3) == CatalogueModified(catalogue.File);
}

void SetCacheProgress(TCacheProgress progress)
{
    CacheProgress() = std::move(progress);
}

void PrepareCalculationCache(TSQLiteDatabase &project, const TCatalogueIdentity &catalogue,
                             const QString &cacheFolder)
{
    MapCatalogue(project);
    const QString cacheFile = QDir(cacheFolder).filePath(QStringLiteral("Cache.sqlite"));
    try {
        if (CacheMatches(catalogue, cacheFile)) {
            AttachCache(project, cacheFile);
            return;
        }
    } catch (const std::exception &e) {
        qCDebug(lcCalc) << "Calculation cache not used:" << e.what();
    }
    TBusyCursorGuard busy;
    TCacheProgressNotice notice(project);
    try {
        WriteCache(project, catalogue, cacheFolder);
        AttachCache(project, cacheFile);
        return;
    } catch (const std::exception &e) {
        qCDebug(lcCalc) << "Calculation cache not written:" << e.what();
    }
    // Without a cache the prepared table stays a temporary table of the project database.
    Prepare(project, catalogue, QString());
}
