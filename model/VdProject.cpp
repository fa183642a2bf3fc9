// VdProject.cpp
#include "model/VdProject.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdBinStream.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdFiles.h"
#include "core/VdIdDispatch.h"
#include "core/VdMessages.h"
#include "core/VdNodeCast.h"
#include "core/VdNumbers.h"
#include "core/VdProgramIdentity.h"
#include "core/VdReadWrite.h"
#include "core/VdSQLiteStore.h"
#include "core/VdSpecialFolders.h"
#include "core/VdSqlite.h"
#include "core/VdStringList.h"
#include "core/VdTreeWalker.h"
#include "core/VdVersionInfo.h"
#include "model/Cloner.h"
#include "model/Lumo_Calc.h"
#include "model/VdFProject.h"
#include "model/VdGebouw.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcProject, "vd.project")

namespace {

const QString kNewProject = QStringLiteral("<Nieuw Project>");
const QString kTreeOntwerp = QStringLiteral("TreeOntwerp");
const QString kTreeReferentie = QStringLiteral("TreeReferentie");
const QString kTreeResultaat = QStringLiteral("TreeResultaat");

TWijkMaker &WijkMaker()
{
    static TWijkMaker maker;
    return maker;
}

QString WithExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo info(fileName);
    const QString base = info.completeSuffix().isEmpty()
                             ? fileName
                             : fileName.left(fileName.size() - info.suffix().size() - 1);
    return base + extension;
}

bool IsReadOnlyFile(const QString &fileName)
{
    return QFileInfo::exists(fileName) && LacksRight(fileName, QFileDevice::WriteOwner, W_OK);
}

// The file a save writes: the end of a chain of links, or the name itself.
QString SaveTarget(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return fileName;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// The name a save first writes under, beside the target: its extension replaced by ".~01".
QString TemporaryName(const QString &target)
{
    for (int i = 1;; ++i) {
        const QString name =
            WithExtension(target, QStringLiteral(".~%1").arg(i, 2, 16, QLatin1Char('0')).toUpper());
        if (QFileInfo(name).absoluteFilePath() != QFileInfo(target).absoluteFilePath())
            return name;
    }
}

// A database file with the journals SQLite may have left beside it.
void RemoveWithJournals(const QString &fileName)
{
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(fileName + suffix);
}

// A user name as the file keeps it: a length byte and at most 45 characters, 46 bytes in all.
QByteArray UserNameBlob(const QString &name)
{
    QByteArray blob(46, '\0');
    const QByteArray text = name.left(45).toLatin1();
    blob[0] = static_cast<char>(text.size());
    std::copy(text.begin(), text.end(), blob.begin() + 1);
    return blob;
}

QString UserNameFromBlob(const QByteArray &blob)
{
    const int length = std::min<int>(static_cast<unsigned char>(blob.isEmpty() ? 0 : blob.at(0)), 45);
    return QString::fromLatin1(blob.mid(1, length));
}

const QString kCaptionFoutmelding = QStringLiteral("Foutmelding");

// Pages or links of a file that SQLite finds damaged.
VD_DECLARE_EXCEPTION(EFileDamaged, EVdException);

// The lead line of a failed load, for the failure being handled: a damaged file, a file that is no
// project of this program, or a project whose tree could not be read.
QString LoadFailureLead(bool headerRead)
{
    try {
        throw;
    } catch (const EFileDamaged &) {
        return kLeadFileDamaged;
    } catch (const ESQLiteException &e) {
        if (e.IsCorruption())
            return kLeadFileDamaged;
    } catch (...) {
    }
    return headerRead ? kLeadProjectNotRead : kLeadFileInvalid;
}

// The failure of a calculation that is being handled, as the person reads it: with the building where it
// arose, when that is known. Call it in a catch block.
QString CalculationFailureText()
{
    const QString origin = CalculationFailureOrigin();
    const QString failure = CurrentFailureText();
    return origin.isEmpty()
               ? QStringLiteral("De berekening is mislukt: %1").arg(failure)
               : QStringLiteral("De berekening van gebouw \"%1\" is mislukt: %2").arg(origin, failure);
}

// The calculation's tables, with their results, as a file may keep them for the next opening.
const QStringList &CalculationTables()
{
    static const QStringList tables{QStringLiteral("Building"), QStringLiteral("Building_Product"),
                                    QStringLiteral("Building_Product_Part"),
                                    QStringLiteral("Building_Product_Result")};
    return tables;
}

// What the file says its results were calculated with: the catalogue and the program.
const QString kIdentityTable = QStringLiteral("Calculation_Identity");

// The most parts a fill writes in one statement.
constexpr size_t kPartsPerInsert = 8;

} // namespace

namespace {

// The content of a material line's rows as a fill wrote them: equal content means the rows still hold.
struct TLineRows {
    int64_t BuildingRow = 0;
    QString Code;
    double Quantity = 0.0;
    double Dim1 = 0.0; // 0 is written as NULL
    double Dim2 = 0.0;
    std::optional<int64_t> VariantID;
    QString Remarks; // empty is written as NULL
    int ID = 0;
    std::vector<std::pair<int64_t, double>> Parts; // product part and its quantity, in catalogue order
    bool operator==(const TLineRows &) const = default;
};

} // namespace

struct TProject::TFillState {
    struct TBuilding {
        int64_t Row = 0;
        double BVO = 0.0;
        int Levensduur = 0;
        int ID = 0;
        unsigned Pass = 0;
        // While LinesCounted: at least the number of lines in the tables that belong to it.
        size_t LineCount = 0;
        // The building's material-line lists and their revisions when the fill last looked at their
        // lines: while they are the same, the lines still say what the fill wrote.
        std::vector<std::pair<const TBouwdeelMatList *, uint64_t>> Lists{};
    };
    struct TLine {
        int64_t Row = 0;
        TLineRows Content;
        unsigned Pass = 0;
        bool Fresh = true; // its results have not been read back since its rows were written
        const TGebouw *Building = nullptr;
    };
    std::unordered_map<const TGebouw *, TBuilding> Buildings;
    std::unordered_map<const TBouwDeelMat *, TLine> Lines;
    // Every line made fresh since the results were last read back (a line may stand here more than once,
    // or after it left): reading back after one edit looks at these instead of at every line.
    std::vector<const TBouwDeelMat *> FreshLines;
    // The buildings' line counts hold: a fill limited to one building then looks for lines that left the
    // tree only when that building kept fewer lines than it had.
    bool LinesCounted = false;
    unsigned Pass = 0;
    // The tables hold exactly the rows above: otherwise the next fill starts from empty tables.
    bool Valid = false;

    // What changed since the last calculation, as far as the fills saw it. ChangesKnown says that nothing
    // else did: it holds from a calculation that went through (results read back) until anything the fills
    // do not follow happens (a fill of empty tables, results adopted from a file, a failure).
    bool ChangesKnown = false;
    // The building products whose rows were written, and those of every line of a building whose life
    // changed (a trigger dropped their results): all the method has to look at.
    std::vector<int64_t> ChangedProducts;
    // The buildings whose rows were written (a line of theirs came, went or changed, or their own row),
    // and whether a building came or went.
    std::unordered_set<const TDataNode *> Written;
    bool BuildingsCameOrWent = false;
};

void SetWijkMaker(TWijkMaker maker)
{
    WijkMaker() = std::move(maker);
}

double DateTimeToFileDate(const QDateTime &value)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return static_cast<double>(epoch.msecsTo(value)) / 86400000.0;
}

QDateTime FileDateToDateTime(double value)
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch.addMSecs(static_cast<qint64>(std::llround(value * 86400000.0)));
}

// ---- Construction ----------------------------------------------------------------------------------------

TProject::TProject() : FFill(std::make_unique<TFillState>()), LoadMessages(std::make_unique<TStringList>())
{
    SetDescription(kNewProject);
    SetImageId(36);
    OpenDatabase();
    Insert();
    FCalculated = false;
}

TProject::~TProject()
{
    ReleaseStatements();
    // The neighbourhoods go before the database they were calculated in.
    DeleteWijken();
}

QString TProject::ClassName() const
{
    return QStringLiteral("TProject");
}

void TProject::OpenDatabase()
{
    DB = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"),
                                           TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    DB->SetForeignKeys(true);
    DB->SetBusyTimeout(2500);
    // The method's working tables are temporary: keep them in memory like the project itself. SQLite
    // may be built to overwrite every page it frees; for tables that never reach a file that only made
    // dropping the last run's tables cost as much as building them.
    DB->ExecSQL(QStringLiteral("PRAGMA temp_store = MEMORY"));
    DB->ExecSQL(QStringLiteral("PRAGMA temp.secure_delete = OFF"));
    // The same holds for the project itself: a project file is a compacting copy, which leaves free pages
    // behind. Overwritten, every page the section store frees was also copied into the rollback journal,
    // and emptying the store after a load or before a save cost a tenth of either.
    DB->ExecSQL(QStringLiteral("PRAGMA main.secure_delete = OFF"));
    // A project file is outside input: its schema gets no trust and cannot be written around SQLite.
    DB->SetDefensive(true);
    DB->SetTrustedSchema(false);

    if (NmdCatalogue) {
        const QString catalogueFile = NmdCatalogue->GetDB().FileName();
        const QString pricesFile = QFileInfo(catalogueFile).dir().filePath(QStringLiteral("vddata.sqlite"));
        for (const QString &file : {catalogueFile, pricesFile})
            if (!QFileInfo::exists(file))
                throw EVdException(
                    QStringLiteral("Het bestand %1 is niet gevonden; zonder dit bestand kan er "
                                   "niet gerekend worden.")
                        .arg(QDir::toNativeSeparators(file)));
        DB->AttachReadOnly(catalogueFile, QStringLiteral("nmd"));
        DB->AttachReadOnly(pricesFile, QStringLiteral("vddata"));
        FCatalogueAttached = true;
    }
    CreateCalculationTables();
    if (FCatalogueAttached) {
        FIdentity = std::make_unique<TCatalogueIdentity>(TCatalogueIdentity{
            NmdCatalogue->Versie(), QFileInfo(NmdCatalogue->GetDB().FileName()), [] {
                const TVersionNumber v = TVersionInfo().FileVersionNumber();
                return QStringLiteral("%1.%2.%3.%4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build);
            }()});
        const QString cacheFolder = QDir(TSpecialFolders::GetCSIDLDir(TSpecialFolders::CSIDL_LOCAL_APPDATA))
                                        .filePath(ProgramBaseName() + ProductVersionText);
        PrepareCalculationCache(*DB, *FIdentity, cacheFolder);
    }
    PrepareStatements();
}

void TProject::CreateCalculationTables()
{
    CreateCalculationTables(*DB);
}

void TProject::CreateCalculationTables(TSQLiteDatabase &database)
{
    database.ExecScript(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Building ("
        " building_id INTEGER PRIMARY KEY,"
        " description TEXT,"
        " gross_floor_area DOUBLE NOT NULL,"
        " useful_life INTEGER NOT NULL,"
        " data_id INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS Building_Product ("
        " buildingproduct_id INTEGER PRIMARY KEY,"
        " building_id INTEGER NOT NULL DEFAULT 1 REFERENCES Building ON DELETE CASCADE,"
        " product_code TEXT NOT NULL COLLATE NOCASE,"
        " quantity DOUBLE NOT NULL,"
        " dimension1 DOUBLE,"
        " dimension2 DOUBLE,"
        " product_variant_id INTEGER,"
        " remarks TEXT,"
        " description TEXT,"
        " quantity_unit TEXT,"
        " dimension1_unit TEXT,"
        " dimension2_unit TEXT,"
        " cost DOUBLE,"
        " data_id INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS Building_Product_Part ("
        " id INTEGER PRIMARY KEY,"
        " buildingproduct_id INTEGER NOT NULL REFERENCES Building_Product ON DELETE CASCADE,"
        " product_part_id INTEGER NOT NULL,"
        " quantity DOUBLE NOT NULL);"
        // The cascades of a delete and the method's joins find the rows of one building
        // and of one building product through these; without them every deleted row
        // scans the whole child table.
        "CREATE INDEX IF NOT EXISTS Building_Product_Building ON Building_Product (building_id);"
        "CREATE INDEX IF NOT EXISTS Building_Product_Part_Product"
        " ON Building_Product_Part (buildingproduct_id);"));
}

void TProject::PrepareStatements()
{
    FsqlGetLineResults.reset();
    FsqlInsertBuilding = std::make_unique<TSQLiteStatement>(DB->Prepare(QStringLiteral(
        "INSERT INTO Building (gross_floor_area, useful_life, data_id) VALUES (:BVO, :Levensduur, :ID)")));
    FsqlInsertBuildingProduct = std::make_unique<TSQLiteStatement>(DB->Prepare(QStringLiteral(
        "INSERT INTO Building_Product (building_id, product_code, quantity, dimension1, dimension2, "
        "product_variant_id, remarks, data_id) VALUES (:GebouwID, :Productcode, :Hoeveelheid, :Dim1, :Dim2, "
        ":VariantID, :Opmerkingen, :ID)")));
    FsqlUpdateBuilding = std::make_unique<TSQLiteStatement>(
        DB->Prepare(QStringLiteral("UPDATE Building SET gross_floor_area = :BVO, useful_life = :Levensduur, "
                                   "data_id = :ID WHERE building_id = :GebouwID")));
    FsqlDeleteBuilding = std::make_unique<TSQLiteStatement>(
        DB->Prepare(QStringLiteral("DELETE FROM Building WHERE building_id = :GebouwID")));
    FsqlDeleteBuildingProduct = std::make_unique<TSQLiteStatement>(
        DB->Prepare(QStringLiteral("DELETE FROM Building_Product WHERE buildingproduct_id = :BPID")));
}

void TProject::ReleaseStatements()
{
    FCalculator.reset();
    FsqlGetLineResults.reset();
    FsqlDeleteBuildingProduct.reset();
    FsqlDeleteBuilding.reset();
    FsqlUpdateBuilding.reset();
    FsqlInsertBuildingProductParts.clear();
    FsqlInsertBuildingProduct.reset();
    FsqlInsertBuilding.reset();
}

void TProject::RenewDatabase()
{
    ForgetFill();
    ReleaseStatements();
    std::unique_ptr<TSQLiteDatabase> refused = std::move(DB);
    try {
        OpenDatabase();
    } catch (...) {
        // Without a new one (the catalogue went away meanwhile) the refused database is cleared instead:
        // what a file brought must not stay behind for the next save.
        ReleaseStatements();
        DB = std::move(refused);
        SanitiseLoadedDatabase(false);
        throw;
    }
}

void TProject::ForgetFill()
{
    FFill->Valid = false;
    FFill->Buildings.clear();
    FFill->Lines.clear();
    FFill->FreshLines.clear();
    FFill->LinesCounted = false;
    FFill->ChangesKnown = false;
    FFill->ChangedProducts.clear();
    FFill->Written.clear();
    FFill->BuildingsCameOrWent = false;
    // Its statements are prepared anew with the next calculation.
    FCalculator.reset();
}

bool TProject::TablesMatchFill()
{
    // Cheap counts that catch rows added or removed by anything but the fill.
    return DB->QueryValue(QStringLiteral("SELECT count(*) FROM Building")).toULongLong() ==
               FFill->Buildings.size() &&
           DB->QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product")).toULongLong() ==
               FFill->Lines.size();
}

bool TProject::StoredCalculationTrusted()
{
    if (!FIdentity)
        return false;
    try {
        if (!CatalogueIdentityMatches(*DB, QStringLiteral("main"), kIdentityTable, *FIdentity))
            return false;
        // The tables must be exactly what the program makes: no index, view or column of anyone else.
        static const QStringList own = [] {
            TSQLiteDatabase reference(QStringLiteral(":memory:"));
            CreateCalculationTables(reference);
            reference.ExecScript(TProjectCalculator::ScriptText(QStringLiteral("SQL_RESULTS")));
            return CalculationSchema(reference);
        }();
        return CalculationSchema(*DB) == own;
    } catch (const EVdException &e) {
        qCDebug(lcProject) << "Stored results not used:" << e.Message();
        return false;
    }
}

QStringList TProject::CalculationSchema(TSQLiteDatabase &database)
{
    QStringList objects;
    TSQLiteStatement query = database.Prepare(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM main.sqlite_schema WHERE tbl_name IN "
                       "('Building', 'Building_Product', 'Building_Product_Part', 'Building_Product_Result', "
                       "'v_Building_Result') COLLATE NOCASE ORDER BY type, name"));
    while (query.Step())
        objects << query.ColumnText(0) + QLatin1Char('|') + query.ColumnText(1) + QLatin1Char('|') +
                       query.ColumnText(2) + QLatin1Char('|') + query.ColumnText(3);
    return objects;
}

void TProject::SanitiseLoadedDatabase(bool keepCalculation)
{
    ForgetFill();
    ReleaseStatements();
    // Results the file keeps are used when they were calculated with this catalogue and program, in tables
    // the program made: the tree is matched with them after reading.
    FStoredCalculation = keepCalculation && StoredCalculationTrusted();
    QStringList drops;
    {
        TSQLiteStatement objects = DB->Prepare(QStringLiteral(
            "SELECT type, name FROM main.sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "AND type IN ('table', 'view', 'trigger')"));
        while (objects.Step()) {
            const QString type = objects.ColumnText(0);
            const QString name = objects.ColumnText(1);
            const auto named = [&name](const QString &own) {
                return name.compare(own, Qt::CaseInsensitive) == 0;
            };
            // Otherwise the calculation tables and their results are derived anew from the tree: they are
            // made from our own definitions, whatever the file held.
            const bool keep =
                (type == QLatin1String("table") &&
                 (named(QStringLiteral("Section")) || named(QStringLiteral("Section_Property")) ||
                  (FStoredCalculation &&
                   std::any_of(CalculationTables().begin(), CalculationTables().end(), named)))) ||
                (type == QLatin1String("view") && FStoredCalculation &&
                 named(QStringLiteral("v_Building_Result")));
            if (!keep)
                drops << QStringLiteral("DROP %1 IF EXISTS main.\"%2\"")
                             .arg(type.toUpper(), QString(name).replace('"', "\"\""));
        }
    }
    DropObjects(drops);
    CreateCalculationTables();
    PrepareStatements();
}

void TProject::DropObjects(QStringList drops)
{
    DB->SetForeignKeys(false);
    // Triggers first, then views, then tables, so no drop fires or breaks another object.
    std::stable_sort(drops.begin(), drops.end(), [](const QString &a, const QString &b) {
        auto rank = [](const QString &s) {
            return s.startsWith(QLatin1String("DROP TRIGGER")) ? 0
                   : s.startsWith(QLatin1String("DROP VIEW"))  ? 1
                                                               : 2;
        };
        return rank(a) < rank(b);
    });
    try {
        for (const QString &drop : std::as_const(drops))
            DB->ExecSQL(drop);
    } catch (...) {
        DB->SetForeignKeys(true);
        throw;
    }
    DB->SetForeignKeys(true);
}

void TProject::AdoptStoredCalculation()
{
    if (!FStoredCalculation)
        return;
    FStoredCalculation = false;
    bool adopted = false;
    try {
        adopted = MatchStoredCalculation();
    } catch (const EVdException &e) {
        qCDebug(lcProject) << "Stored results not used:" << e.Message();
    }
    if (adopted)
        return;
    // The file's rows do not belong to this tree: the first calculation starts from empty tables.
    ReleaseStatements();
    DropObjects({QStringLiteral("DROP VIEW IF EXISTS main.v_Building_Result"),
                 QStringLiteral("DROP TABLE IF EXISTS main.Building_Product_Result"),
                 QStringLiteral("DROP TABLE IF EXISTS main.Building_Product_Part"),
                 QStringLiteral("DROP TABLE IF EXISTS main.Building_Product"),
                 QStringLiteral("DROP TABLE IF EXISTS main.Building")});
    CreateCalculationTables();
    PrepareStatements();
}

// ---- Neighbourhoods --------------------------------------------------------------------------------------

IProjectWijk *TProject::WijkAt(int index) const
{
    return dynamic_cast<IProjectWijk *>(GetKidList().DataNodes(index));
}

void TProject::Insert()
{
    if (!WijkMaker())
        return;
    std::unique_ptr<TDataNode> wijk = WijkMaker()(this);
    if (wijk)
        InsertKid(std::move(wijk));
}

void TProject::DeleteWijken()
{
    while (!GetKidList().IsEmpty())
        TDataNode::DeleteKid(GetKidList().Last());
}

void TProject::Clear()
{
    DeleteWijken();
    if (DB->TableExists(QStringLiteral("Building")))
        DB->ExecSQL(QStringLiteral("DELETE FROM Building"));
    ForgetFill();
}

void TProject::ResetToNewProject()
{
    DeleteWijken();
    SetDescription(kNewProject);
    // Nothing a half-read file gave the project node itself stays: it is new in every respect, with an id
    // of its own, shown, open to edits, and made now by the one who runs the program.
    ReIndentify();
    SetVisible(true);
    SetAlleenLezen(false);
    const QDateTime now = QDateTime::currentDateTime();
    SetCreatedDate(now);
    SetChangedDate(now);
    SetCreatedBy(CurrentUserName());
    SetChangedBy(CurrentUserName());
    ProjectNr.clear();
    DossierNr.clear();
    StatusBerekening = 0;
    StatusProject = 0;
    LongDescription.clear();
    Insert();
    FCalculated = false;
    if (GetTreeView()) {
        FillTreeView(GetTreeView());
        SetActiveNode(this);
    }
    DB->ExecSQL(QStringLiteral("DELETE FROM Building"));
    ForgetFill();
    // The method's working tables of the last calculation; the prepared table of the catalogue stays.
    DB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.res_Product_Scope"));
    DB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.res_Product_Part_Quantities"));
}

void TProject::DeleteFirstWijk()
{
    if (!GetKidList().IsEmpty())
        GetKidList().Delete(0);
}

void TProject::ExpandFalseForModule()
{
    for (int i = 0; i < GetWijkCount(); ++i)
        if (IProjectWijk *wijk = WijkAt(i))
            wijk->ExpandFalseForModule();
}

void TProject::DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                       const QString &aDeletedProduct)
{
    for (int i = 0; i < GetWijkCount(); ++i)
        if (IProjectWijk *wijk = WijkAt(i))
            wijk->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
}

void TProject::CopyKid(TDataNode *kid)
{
    if (GetWijkCount() >= kMaxWijken)
        return;
    if (std::unique_ptr<TDataNode> clone = TCloner::Clone(kid, this))
        InsertKid(std::move(clone));
}

void TProject::DeleteKid(TDataNode *kid)
{
    TDataNode::DeleteKid(kid);
    if (GetKidList().IsEmpty())
        Insert();
}

QList<TGebouw *> TProject::Buildings() const
{
    QList<TGebouw *> result;
    for (int i = 0; i < GetWijkCount(); ++i)
        if (IProjectWijk *wijk = WijkAt(i))
            for (int j = 0; j < wijk->GetProjectGebouwCount(); ++j)
                if (TGebouw *building = wijk->GetProjectGebouw(j))
                    result << building;
    return result;
}

// ---- Stream section --------------------------------------------------------------------------------------

void TProject::WriteToStream(IWriter &writer) const
{
    auto *self = const_cast<TProject *>(this);
    self->SetChangedDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    self->SetChangedBy(CurrentUserName().left(45));

    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    const TVersionNumber version = TVersionInfo().FileVersionNumber();
    writer.WriteInteger(version.Major * 100 + version.Minor * 10 + version.Release,
                        QStringLiteral("VersionNumber"));
    const double created = DateTimeToFileDate(GetCreatedDate());
    const double changed = DateTimeToFileDate(GetChangedDate());
    writer.WriteBlob(&created, sizeof created, QStringLiteral("CreateDate"));
    writer.WriteBlob(&changed, sizeof changed, QStringLiteral("ChangedDate"));
    const QByteArray createdBy = UserNameBlob(GetCreatedBy());
    const QByteArray changedBy = UserNameBlob(GetChangedBy());
    writer.WriteBlob(createdBy.constData(), int(createdBy.size()), QStringLiteral("CreatedBy"));
    writer.WriteBlob(changedBy.constData(), int(changedBy.size()), QStringLiteral("ChangedBy"));
    writer.WriteString(ProjectNr, QStringLiteral("ProjectNr"));
    writer.WriteString(DossierNr, QStringLiteral("DossierNr"));
    writer.WriteStringList(LongDescription, QStringLiteral("LongDescription"));
    writer.WriteInteger(StatusBerekening, QStringLiteral("StatusBerekening"));
    writer.WriteInteger(StatusProject, QStringLiteral("StatusProject"));
    writer.WriteInteger(GetWijkCount(), QStringLiteral("WijkAantal"));
    for (TDataNode *wijk : GetKidList())
        wijk->WriteToStream(writer);
    writer.EndSection();
}

void TProject::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    int32_t version = 0;
    reader.ReadInteger(version, QStringLiteral("VersionNumber"));
    double created = 0, changed = 0;
    reader.ReadBlob(&created, sizeof created, QStringLiteral("CreateDate"));
    reader.ReadBlob(&changed, sizeof changed, QStringLiteral("ChangedDate"));
    SetCreatedDate(FileDateToDateTime(created));
    SetChangedDate(FileDateToDateTime(changed));
    QByteArray createdBy(46, '\0'), changedBy(46, '\0');
    reader.ReadBlob(createdBy.data(), 46, QStringLiteral("CreatedBy"));
    reader.ReadBlob(changedBy.data(), 46, QStringLiteral("ChangedBy"));
    SetCreatedBy(UserNameFromBlob(createdBy));
    SetChangedBy(UserNameFromBlob(changedBy));
    reader.ReadString(ProjectNr, QStringLiteral("ProjectNr"));
    reader.ReadString(DossierNr, QStringLiteral("DossierNr"));
    reader.ReadStringList(LongDescription, QStringLiteral("LongDescription"));
    if (GetCookieVersion(magicCookie) > 399) {
        int32_t berekening = 0, project = 0;
        reader.ReadInteger(berekening, QStringLiteral("StatusBerekening"));
        reader.ReadInteger(project, QStringLiteral("StatusProject"));
        StatusBerekening = berekening;
        StatusProject = project;
    }
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("WijkNr"));
    if (count < 0)
        throw ERangeError(QStringLiteral("Ongeldig aantal wijken in het project: %1").arg(count));
    for (int i = 0; i < count; ++i) {
        const int before = GetWijkCount();
        Insert();
        if (GetWijkCount() == before)
            throw EVdException(QStringLiteral("Er kan geen wijk worden aangemaakt."));
        GetKidList().Last()->ReadFromStream(reader, magicCookie);
    }
    reader.EndSection();
}

// ---- Calculation -----------------------------------------------------------------------------------------

namespace {

// The quantity of a product part on a line: for the line's variant; else the line's own; else the
// catalogue's.
double PartQuantity(const TBouwDeelMat &line, const TnmdProductonderdeel &onderdeel)
{
    if (const TnmdProductvariant *variant = line.GetProductVariant())
        return onderdeel.GetHoeveelheid(*variant);
    const int index = line.GetHoeveelheden().IndexOf(const_cast<TnmdProductonderdeel *>(&onderdeel));
    return index >= 0 ? line.GetHoeveelheden().GetData(index) : onderdeel.GetHoeveelheid();
}

// Whether the rows written for a line still say what the line says, without building them anew: the
// fill asks this of every line after every edit.
bool SameRows(const TLineRows &rows, const TBouwDeelMat &line, int64_t buildingRow)
{
    const TnmdProductvariant *variant = line.GetProductVariant();
    if (rows.BuildingRow != buildingRow || rows.Code != line.GetProductCode() ||
        rows.Quantity != line.GetHoeveelheid() || rows.Dim1 != line.GetDimValue(1) ||
        rows.Dim2 != line.GetDimValue(2) || rows.VariantID.has_value() != (variant != nullptr) ||
        (variant && *rows.VariantID != variant->GetID()) || rows.Remarks != line.GetOpmerkingen() ||
        rows.ID != line.GetID())
        return false;
    const TnmdProduct *product = line.GetProduct();
    if (!product)
        return rows.Parts.empty();
    const TnmdProductonderdeelCollection &onderdelen = product->GetOnderdelen();
    if (rows.Parts.size() != size_t(onderdelen.Count()))
        return false;
    for (int o = 0; o < onderdelen.Count(); ++o) {
        const TnmdProductonderdeel *onderdeel = onderdelen.GetItem(o);
        if (rows.Parts[size_t(o)].first != onderdeel->GetID())
            return false;
        // A variant's quantities are the catalogue's, which does not change while the program runs:
        // the same variant and part give the same quantity without asking the catalogue again.
        if (!variant && rows.Parts[size_t(o)].second != PartQuantity(line, *onderdeel))
            return false;
    }
    return true;
}

TLineRows LineRows(const TBouwDeelMat &line, int64_t buildingRow)
{
    TLineRows rows;
    rows.BuildingRow = buildingRow;
    rows.Code = line.GetProductCode();
    rows.Quantity = line.GetHoeveelheid();
    rows.Dim1 = line.GetDimValue(1);
    rows.Dim2 = line.GetDimValue(2);
    TnmdProductvariant *variant = line.GetProductVariant();
    if (variant)
        rows.VariantID = variant->GetID();
    rows.Remarks = line.GetOpmerkingen();
    rows.ID = line.GetID();
    if (TnmdProduct *product = line.GetProduct()) {
        const TnmdProductonderdeelCollection &onderdelen = product->GetOnderdelen();
        rows.Parts.reserve(size_t(onderdelen.Count()));
        for (int o = 0; o < onderdelen.Count(); ++o) {
            TnmdProductonderdeel *onderdeel = onderdelen.GetItem(o);
            rows.Parts.emplace_back(onderdeel->GetID(), PartQuantity(line, *onderdeel));
        }
    }
    return rows;
}

} // namespace

TSQLiteStatement &TProject::InsertBuildingProductParts(size_t count)
{
    if (FsqlInsertBuildingProductParts.size() < count)
        FsqlInsertBuildingProductParts.resize(count);
    std::unique_ptr<TSQLiteStatement> &insert = FsqlInsertBuildingProductParts[count - 1];
    if (!insert)
        insert = std::make_unique<TSQLiteStatement>(
            DB->Prepare(InsertRowsStatement(QStringLiteral("Building_Product_Part"),
                                            {QStringLiteral("buildingproduct_id"),
                                             QStringLiteral("product_part_id"), QStringLiteral("quantity")},
                                            count)));
    return *insert;
}

void TProject::FillCalculationTables()
{
    FillCalculationTables(FFill->Valid && TablesMatchFill());
}

void TProject::FillCalculationTables(bool incremental)
{
    TFillState &state = *FFill;
    // Limited to one building, the fill looks at that building alone: the others' rows still say what
    // their lines say.
    const TDataNode *scope = incremental ? CalculationScope() : nullptr;
    // Valid again only when this fill has gone through.
    state.Valid = false;
    bool tracked = true;
    TSQLiteSavepoint savepoint(*DB, QStringLiteral("fill"));
    if (!incremental) {
        DB->ExecSQL(QStringLiteral("DELETE FROM Building"));
        state.Buildings.clear();
        state.Lines.clear();
        state.FreshLines.clear();
        // Every row is new: the method looks at every line, and every building is read back.
        state.ChangesKnown = false;
    }
    const unsigned pass = ++state.Pass;
    // The buildings known before whose lines the fill looked at: how many lines each had, and how many
    // of those it still has.
    struct TLooked {
        const TGebouw *Building;
        size_t Before;
        size_t Kept;
    };
    std::vector<TLooked> looked;
    // Every building's line count holds after this fill.
    bool counted = true;

    auto insertLine = [this, &state](const TLineRows &rows) {
        TSQLiteStatement &insert = *FsqlInsertBuildingProduct;
        insert.Bind(QStringLiteral(":GebouwID"), rows.BuildingRow);
        insert.Bind(QStringLiteral(":Productcode"), rows.Code);
        insert.Bind(QStringLiteral(":Hoeveelheid"), rows.Quantity);
        for (const auto &[name, value] :
             {std::pair{QStringLiteral(":Dim1"), rows.Dim1}, std::pair{QStringLiteral(":Dim2"), rows.Dim2}}) {
            if (value == 0.0)
                insert.BindNull(name);
            else
                insert.Bind(name, value);
        }
        if (rows.VariantID)
            insert.Bind(QStringLiteral(":VariantID"), *rows.VariantID);
        else
            insert.BindNull(QStringLiteral(":VariantID"));
        insert.BindTextOrNull(QStringLiteral(":Opmerkingen"), rows.Remarks);
        insert.Bind(QStringLiteral(":ID"), rows.ID);
        insert.Exec();
        const int64_t productRow = DB->GetLastInsertRowID();
        state.ChangedProducts.push_back(productRow);
        // A full fill writes tens of thousands of parts: a few to a statement, in their order.
        for (size_t at = 0; at < rows.Parts.size();) {
            const size_t count = std::min(kPartsPerInsert, rows.Parts.size() - at);
            TSQLiteStatement &insert = InsertBuildingProductParts(count);
            for (size_t n = 0; n < count; ++n, ++at) {
                const int first = int(3 * n + 1);
                insert.BindInt64(first, productRow);
                insert.BindInt64(first + 1, rows.Parts[at].first);
                insert.BindDouble(first + 2, rows.Parts[at].second);
            }
            insert.Exec();
        }
        return productRow;
    };
    auto deleteRow = [](TSQLiteStatement &statement, const QString &name, int64_t row) {
        statement.Bind(name, row);
        statement.Exec();
    };

    for (TGebouw *building : Buildings()) {
        TGebouwScenario *ontwerp = building->GetOntwerp();
        if (!ontwerp)
            continue;
        auto found = state.Buildings.find(building);
        if (scope && scope != building) {
            if (found != state.Buildings.end())
                found->second.Pass = pass;
            counted = counted && state.LinesCounted;
            continue;
        }
        const TFillState::TBuilding wanted{0, ontwerp->GetSurfaceBVO(), ontwerp->GetLevensduurGebouw(),
                                           building->GetID(), pass};
        TFillState::TBuilding *known = nullptr;
        bool wasKnown = false;
        int64_t buildingRow = 0;
        bool lifeChanged = false;
        if (found != state.Buildings.end() && found->second.Pass != pass) {
            known = &found->second;
            wasKnown = true;
            buildingRow = known->Row;
            // The method drops the results of every line of a building whose life changed.
            lifeChanged = known->Levensduur != wanted.Levensduur;
            if (known->BVO != wanted.BVO || known->Levensduur != wanted.Levensduur || known->ID != wanted.ID) {
                state.Written.insert(building);
                FsqlUpdateBuilding->Bind(QStringLiteral(":BVO"), wanted.BVO);
                FsqlUpdateBuilding->Bind(QStringLiteral(":Levensduur"), wanted.Levensduur);
                FsqlUpdateBuilding->Bind(QStringLiteral(":ID"), wanted.ID);
                FsqlUpdateBuilding->Bind(QStringLiteral(":GebouwID"), buildingRow);
                FsqlUpdateBuilding->Exec();
            }
            known->BVO = wanted.BVO;
            known->Levensduur = wanted.Levensduur;
            known->ID = wanted.ID;
            known->Pass = pass;
        } else {
            FsqlInsertBuilding->Bind(QStringLiteral(":BVO"), wanted.BVO);
            FsqlInsertBuilding->Bind(QStringLiteral(":Levensduur"), wanted.Levensduur);
            FsqlInsertBuilding->Bind(QStringLiteral(":ID"), wanted.ID);
            FsqlInsertBuilding->Exec();
            buildingRow = DB->GetLastInsertRowID();
            state.Written.insert(building);
            state.BuildingsCameOrWent = true;
            if (found == state.Buildings.end()) {
                known = &state.Buildings[building];
                *known = wanted;
                known->Row = buildingRow;
            } else {
                // The same building twice in the walk: its second rows are not tracked, so the next
                // fill starts from empty tables.
                tracked = false;
            }
        }
        TMatModule *materials = ontwerp->FirstKidOf<TMatModule>();
        const TBouwdeelList *parts = materials ? &materials->GetBouwDeelList() : nullptr;
        const int partCount = parts ? parts->Count() : 0;
        // Lists of the same revisions as when the fill last looked hold the same lines, saying the same:
        // their rows still hold, unless the building's life dropped their results.
        const auto sameLists = [&] {
            if (!known || known->Lists.size() != size_t(partCount))
                return false;
            for (int p = 0; p < partCount; ++p) {
                const TBouwdeelMatList &list = parts->GetBouwdeel(p)->GetBouwDeelmatList();
                if (known->Lists[size_t(p)] != std::pair{&list, list.GetRevision()})
                    return false;
            }
            return true;
        };
        if (wasKnown && !lifeChanged && sameLists()) {
            counted = counted && state.LinesCounted;
            continue;
        }
        size_t foundLines = 0;
        size_t keptLines = 0;
        for (int p = 0; p < partCount; ++p) {
            for (const auto &line : parts->GetBouwdeel(p)->GetBouwDeelmatList()) {
                auto knownLine = state.Lines.find(line.get());
                ++foundLines;
                if (knownLine == state.Lines.end()) {
                    state.Written.insert(building);
                    TLineRows rows = LineRows(*line, buildingRow);
                    const int64_t row = insertLine(rows);
                    state.Lines.emplace(line.get(),
                                        TFillState::TLine{row, std::move(rows), pass, true, building});
                    state.FreshLines.push_back(line.get());
                } else if (knownLine->second.Pass == pass) {
                    insertLine(LineRows(*line, buildingRow));
                    tracked = false;
                } else {
                    TFillState::TLine &lineState = knownLine->second;
                    if (!SameRows(lineState.Content, *line, buildingRow)) {
                        // A changed line gets new rows: its old results go with the old ones. The building
                        // it stood in loses them.
                        state.Written.insert(building);
                        state.Written.insert(lineState.Building);
                        deleteRow(*FsqlDeleteBuildingProduct, QStringLiteral(":BPID"), lineState.Row);
                        lineState.Content = LineRows(*line, buildingRow);
                        lineState.Row = insertLine(lineState.Content);
                        lineState.Fresh = true;
                    } else if (lifeChanged) {
                        // The method drops the results of every line of a building whose life changed.
                        state.ChangedProducts.push_back(lineState.Row);
                    }
                    lineState.Fresh = lineState.Fresh || lifeChanged;
                    if (lineState.Fresh)
                        state.FreshLines.push_back(line.get());
                    keptLines += lineState.Building == building ? 1 : 0;
                    lineState.Pass = pass;
                    lineState.Building = building;
                }
            }
        }
        if (!known)
            continue;
        known->Lists.clear();
        for (int p = 0; p < partCount; ++p) {
            const TBouwdeelMatList &list = parts->GetBouwdeel(p)->GetBouwDeelmatList();
            known->Lists.emplace_back(&list, list.GetRevision());
        }
        if (wasKnown)
            looked.push_back({building, known->LineCount, keptLines});
        // The building now has exactly the lines the fill found; a line that came from another building
        // still counts there too, which only makes that building look further next time.
        known->LineCount = foundLines;
    }
    // What left the tree since the last fill: lines of a building that kept fewer of its lines than it
    // had (or whose count is not known), and those of a building that left. A building whose lists did
    // not change kept all its lines.
    std::unordered_set<const TGebouw *> losing;
    for (const TLooked &each : looked)
        if (!state.LinesCounted || each.Kept != each.Before)
            losing.insert(each.Building);
    for (const auto &[building, known] : state.Buildings)
        if (known.Pass != pass)
            losing.insert(building);
    if (!losing.empty())
        for (auto it = state.Lines.begin(); it != state.Lines.end();) {
            if (it->second.Pass == pass || !losing.contains(it->second.Building)) {
                ++it;
                continue;
            }
            state.Written.insert(it->second.Building);
            deleteRow(*FsqlDeleteBuildingProduct, QStringLiteral(":BPID"), it->second.Row);
            it = state.Lines.erase(it);
        }
    state.LinesCounted = state.LinesCounted || counted;
    for (auto it = state.Buildings.begin(); it != state.Buildings.end();) {
        if (it->second.Pass == pass) {
            ++it;
            continue;
        }
        state.BuildingsCameOrWent = true;
        deleteRow(*FsqlDeleteBuilding, QStringLiteral(":GebouwID"), it->second.Row);
        it = state.Buildings.erase(it);
    }
    savepoint.Release();
    state.Valid = tracked;
}

bool TProject::MatchStoredCalculation()
{
    // The tree's buildings and lines by id; ids that are not unique cannot be matched.
    std::unordered_map<int, TGebouw *> buildings;
    std::unordered_map<int, std::pair<TBouwDeelMat *, const TGebouw *>> lines;
    for (TGebouw *building : Buildings()) {
        TGebouwScenario *ontwerp = building->GetOntwerp();
        if (!ontwerp)
            continue;
        if (!buildings.emplace(building->GetID(), building).second)
            return false;
        TMatModule *materials = ontwerp->FirstKidOf<TMatModule>();
        if (!materials)
            continue;
        const TBouwdeelList &parts = materials->GetBouwDeelList();
        for (int p = 0; p < parts.Count(); ++p)
            for (const auto &line : parts.GetBouwdeel(p)->GetBouwDeelmatList())
                if (line->GetFileID() != 0 &&
                    !lines.emplace(line->GetFileID(), std::pair{line.get(), building}).second)
                    return false;
    }

    // Every row must belong to its own building or line of the tree; the fill compares their content.
    TFillState fill;
    fill.Pass = FFill->Pass;
    TSQLiteStatement buildingRows = DB->Prepare(
        QStringLiteral("SELECT building_id, gross_floor_area, useful_life, data_id FROM Building"));
    while (buildingRows.Step()) {
        const auto found = buildings.find(buildingRows.ColumnInt(3));
        if (found == buildings.end() || fill.Buildings.contains(found->second))
            return false;
        fill.Buildings[found->second] = {buildingRows.ColumnInt64(0), buildingRows.ColumnDouble(1),
                                         buildingRows.ColumnInt(2), buildingRows.ColumnInt(3), fill.Pass};
    }
    std::unordered_map<int64_t, std::vector<std::pair<int64_t, double>>> partRows;
    TSQLiteStatement parts = DB->Prepare(QStringLiteral(
        "SELECT buildingproduct_id, product_part_id, quantity FROM Building_Product_Part ORDER BY id"));
    while (parts.Step())
        partRows[parts.ColumnInt64(0)].emplace_back(parts.ColumnInt64(1), parts.ColumnDouble(2));
    TSQLiteStatement lineRows = DB->Prepare(QStringLiteral(
        "SELECT buildingproduct_id, building_id, product_code, quantity, dimension1, dimension2, "
        "product_variant_id, remarks, data_id FROM Building_Product"));
    while (lineRows.Step()) {
        const auto found = lines.find(lineRows.ColumnInt(8));
        if (found == lines.end() || fill.Lines.contains(found->second.first))
            return false;
        TLineRows content;
        const int64_t row = lineRows.ColumnInt64(0);
        content.BuildingRow = lineRows.ColumnInt64(1);
        content.Code = lineRows.ColumnText(2);
        content.Quantity = lineRows.ColumnDouble(3);
        content.Dim1 = lineRows.ColumnDouble(4);
        content.Dim2 = lineRows.ColumnDouble(5);
        if (!lineRows.IsNull(6))
            content.VariantID = lineRows.ColumnInt64(6);
        content.Remarks = lineRows.ColumnText(7);
        // A line read from a file draws a new id: the rows are given it below.
        content.ID = found->second.first->GetID();
        if (const auto own = partRows.find(row); own != partRows.end())
            content.Parts = std::move(own->second);
        // Its results are read into the line at the first calculation, which calculates none of them.
        fill.Lines[found->second.first] = {row, std::move(content), fill.Pass, true, found->second.second};
        fill.FreshLines.push_back(found->second.first);
    }
    lineRows.Reset();
    TSQLiteStatement renumber = DB->Prepare(
        QStringLiteral("UPDATE Building_Product SET data_id = :ID WHERE buildingproduct_id = :BPID"));
    {
        // All lines in one transaction: alone, each of the thousands of updates would be committed apart.
        TSQLiteSavepoint together(*DB, QStringLiteral("renumber"));
        for (const auto &[line, known] : fill.Lines) {
            renumber.Bind(QStringLiteral(":ID"), known.Content.ID);
            renumber.Bind(QStringLiteral(":BPID"), known.Row);
            renumber.Exec();
        }
        together.Release();
    }
    FFill->Buildings = std::move(fill.Buildings);
    FFill->Lines = std::move(fill.Lines);
    FFill->FreshLines = std::move(fill.FreshLines);
    FFill->LinesCounted = false;
    FFill->Valid = true;
    return true;
}

void TProject::ReadCalculationResults()
{
    // Effect and price per material line and category.
    struct TLineResult {
        TEnvCosts Effects{};
        TEnvCosts Prices{};
    };
    TFillState &fill = *FFill;
    // After a tracked fill only the lines whose rows it wrote anew can have other effects; every other
    // line still holds what its unchanged rows gave it before. Results are keyed by building product row
    // then, and by line id after an untracked fill, when every line is read.
    const bool freshOnly = fill.Valid;
    // The fresh lines, each once: what the fill marked, less what left the tree since.
    std::vector<std::pair<const TBouwDeelMat *, const TFillState::TLine *>> fresh;
    if (freshOnly) {
        std::sort(fill.FreshLines.begin(), fill.FreshLines.end());
        fill.FreshLines.erase(std::unique(fill.FreshLines.begin(), fill.FreshLines.end()),
                              fill.FreshLines.end());
        for (const TBouwDeelMat *line : fill.FreshLines)
            if (const auto known = fill.Lines.find(line); known != fill.Lines.end() && known->second.Fresh)
                fresh.emplace_back(line, &known->second);
    }
    const size_t freshCount = fresh.size();
    QHash<int64_t, TLineResult> results;
    auto take = [&results](int64_t key, int categoryID, double effect, double price) {
        TLineResult &line = results[key];
        // Categories outside the 15 the program knows have no place in the arrays.
        const int category = categoryID - 1;
        if (category < 0 || category >= kMilieuAspectCount)
            return;
        line.Effects[size_t(category)] = effect;
        line.Prices[size_t(category)] = price;
    };
    if (FCatalogueAttached && (!freshOnly || freshCount > 0)) {
        if (freshOnly && freshCount * 8 < fill.Lines.size()) {
            // A few lines, as after one edit: the results of each alone.
            if (!FsqlGetLineResults)
                FsqlGetLineResults = std::make_unique<TSQLiteStatement>(DB->Prepare(
                    QStringLiteral("SELECT c.id AS category_id, r.effect AS effect, k.prijs AS prijs "
                                   "FROM nmd.Milieucategorie c "
                                   "JOIN vddata.Milieukosten k ON k.milieucategorie_id = c.id "
                                   "LEFT JOIN Building_Product_Result r "
                                   "  ON r.buildingproduct_id = :BPID AND r.category_id = c.id "
                                   "WHERE c.is_indicator = 0 "
                                   "ORDER BY c.id")));
            TSQLiteStatement &query = *FsqlGetLineResults;
            for (const auto &[line, known] : fresh) {
                query.Reset();
                query.Bind(QStringLiteral(":BPID"), known->Row);
                while (query.Step())
                    take(known->Row, query.ColumnInt(0), query.IsNull(1) ? 0.0 : query.ColumnDouble(1),
                         query.ColumnDouble(2));
            }
            query.Reset();
        } else {
            // Every line: the prices once, and the lines and their results side by side in the order of
            // their rows, instead of looking up each line's result for each category.
            std::vector<std::pair<int, double>> prices;
            TSQLiteStatement categories =
                DB->Prepare(QStringLiteral("SELECT c.id, k.prijs FROM nmd.Milieucategorie c "
                                           "JOIN vddata.Milieukosten k ON k.milieucategorie_id = c.id "
                                           "WHERE c.is_indicator = 0 ORDER BY c.id"));
            while (categories.Step())
                prices.emplace_back(categories.ColumnInt(0), categories.ColumnDouble(1));
            TSQLiteStatement lines = DB->Prepare(QStringLiteral(
                "SELECT buildingproduct_id, data_id FROM Building_Product ORDER BY buildingproduct_id"));
            TSQLiteStatement effects = DB->Prepare(
                QStringLiteral("SELECT buildingproduct_id, category_id, effect FROM Building_Product_Result "
                               "ORDER BY buildingproduct_id, category_id"));
            bool effect = effects.Step();
            std::vector<std::pair<int64_t, std::optional<double>>> own; // the line's category and effect
            while (lines.Step()) {
                const int64_t row = lines.ColumnInt64(0);
                own.clear();
                for (; effect && effects.ColumnInt64(0) <= row; effect = effects.Step())
                    if (effects.ColumnInt64(0) == row)
                        own.emplace_back(effects.ColumnInt64(1),
                                         effects.IsNull(2) ? std::nullopt
                                                           : std::optional<double>(effects.ColumnDouble(2)));
                const int64_t key = freshOnly ? row : lines.ColumnInt64(1);
                for (const auto &[category, price] : prices) {
                    const auto found = std::find_if(
                        own.begin(), own.end(), [category](const auto &e) { return e.first == category; });
                    take(key, category, found == own.end() ? 0.0 : found->second.value_or(0.0), price);
                }
            }
        }
    }

    const TLineResult none;
    // A calculation limited to one building changed nothing of the others: they keep what they hold. So
    // do the buildings whose rows no fill wrote since the last calculation, when that is known.
    const TDataNode *scope = CalculationScope();
    const bool writtenOnly = fill.ChangesKnown;
    for (TGebouw *building : Buildings()) {
        if (scope ? building != scope : writtenOnly && !fill.Written.contains(building))
            continue;
        fill.Written.erase(building);
        TGebouwScenario *ontwerp = building->GetOntwerp();
        TMatModule *materials = ontwerp ? ontwerp->FirstKidOf<TMatModule>() : nullptr;
        if (!materials)
            continue;
        auto *result = materials->ResultDataAs<TResultDataMat>();
        if (result)
            result->GetMilieuEffect().ClearMilieuEffect();
        const TBouwdeelList &parts = materials->GetBouwDeelList();
        for (int p = 0; p < parts.Count(); ++p) {
            TBouwdeel *part = parts.GetBouwdeel(p);
            for (const auto &line : part->GetBouwDeelmatList()) {
                int64_t key = line->GetID();
                bool read = true;
                if (freshOnly) {
                    const auto known = fill.Lines.find(line.get());
                    // A line that came after the fill has no rows, and so no effects.
                    key = known == fill.Lines.end() ? 0 : known->second.Row;
                    read = known == fill.Lines.end() || known->second.Fresh;
                }
                if (read) {
                    const auto found = results.constFind(key);
                    const TLineResult &lineResult = found == results.constEnd() ? none : *found;
                    line->SetEnvCostDetails(lineResult.Effects, lineResult.Prices);
                }
                if (result)
                    for (int c = 0; c < kMilieuAspectCount; ++c) {
                        const auto aspect = static_cast<TMilieuAspect>(c);
                        result->GetMilieuEffect().SetEffect(aspect,
                                                            result->GetMilieuEffect().GetEffect(aspect) +
                                                                line->GetEnvCosts()[size_t(c)]);
                    }
            }
            if (result && p < result->GetBouwDeelCostLength())
                result->SetBouwDeelCostList(p, part->EnvCost());
        }
        if (result)
            result->CalcMilieuKosten();
        materials->Calculate();
    }
    if (freshOnly) {
        for (const TBouwDeelMat *line : fill.FreshLines)
            if (const auto known = fill.Lines.find(line); known != fill.Lines.end())
                known->second.Fresh = false;
        fill.FreshLines.clear();
    }
    // Every building the fills wrote has its results now (a building that left the tree needs none): from
    // here on the fills see every change to the calculation tables.
    if (!scope)
        fill.Written.clear();
    fill.ChangesKnown = fill.Valid && fill.Written.empty();
    fill.ChangedProducts.clear();
    fill.BuildingsCameOrWent = false;
}

const TDataNode *TProject::SoleWrittenBuilding() const
{
    const TFillState &fill = *FFill;
    if (!fill.Valid || !fill.ChangesKnown || fill.BuildingsCameOrWent || fill.Written.size() != 1)
        return nullptr;
    const TDataNode *building = *fill.Written.begin();
    const auto *gebouw = NodeCast<const TGebouw>(building);
    return gebouw && fill.Buildings.contains(gebouw) ? building : nullptr;
}

void TProject::RunMethod()
{
    TFillState &fill = *FFill;
    if (!FCatalogueAttached)
        return;
    try {
        if (!FCalculator) {
            const QString logFile =
                GetFilename().isEmpty() ? QString() : WithExtension(GetFilename(), QStringLiteral(".log"));
            FCalculator = std::make_unique<TProjectCalculator>(*DB, 0, logFile);
        }
        if (fill.ChangesKnown)
            FCalculator->Execute(fill.ChangedProducts);
        else
            FCalculator->Execute();
    } catch (...) {
        // What the method saw, for whoever looks into the failure; only beside a saved project.
        if (!GetFilename().isEmpty()) {
            try {
                DB->BackupToFile(WithExtension(GetFilename(), QStringLiteral("-error.lumo")));
            } catch (const EVdException &) {
            }
        }
        throw;
    }
}

void TProject::Calculate()
{
    TDataNode::Calculate();
    if (FCalculated) {
        FCalculated = false;
        return;
    }
    // The tables hold what the last fill wrote: the next fill writes what changed since.
    const bool incremental = FFill->Valid && TablesMatchFill();
    if (const TDataNode *scope = CalculationScope()) {
        // Limited to one building, the calculation stays so while the tables hold what the last fill
        // wrote and the project the same buildings, that one among them: a building that came or went,
        // or tables to fill anew, reach further.
        const QList<TGebouw *> buildings = Buildings();
        const bool same =
            incremental && size_t(buildings.size()) == FFill->Buildings.size() &&
            std::all_of(buildings.begin(), buildings.end(),
                        [this](TGebouw *b) { return FFill->Buildings.contains(b); }) &&
            std::any_of(buildings.begin(), buildings.end(), [scope](TGebouw *b) { return b == scope; });
        if (!same)
            WidenCalculationScope();
    }
    try {
        FillCalculationTables(incremental);
    } catch (...) {
        ForgetFill();
        throw;
    }
    // Called on its own, as saving calls it, the calculation has only the fill to tell it what changed:
    // when that was the rows of one building, and no building came or went, it goes on as a CalculateAll
    // started in that building would.
    const bool walked = CalculationRunning();
    std::optional<TCalculationScope> limit;
    if (!walked)
        limit.emplace(SoleWrittenBuilding());
    // Whether the building the calculation is limited to has materials whose results were written anew.
    const TDataNode *scope = CalculationScope();
    const bool scopeWritten = !scope || !FFill->ChangesKnown || FFill->Written.contains(scope);
    try {
        RunMethod();
        ReadCalculationResults();
    } catch (...) {
        ForgetFill();
        throw;
    }

    // The neighbourhoods show the subtree of the tree they are bound to, so a walk covers one tree. Walk
    // the other tree with the results just read, and then this tree again, so the scenario totals and the
    // neighbourhood indexes on both sides follow the new effects.
    QTreeWidget *own = GetTreeView();
    const QString ownName = own ? own->objectName() : kTreeOntwerp;
    const QString otherName = ownName == kTreeOntwerp ? kTreeReferentie : kTreeOntwerp;
    const auto calculationTree = [](std::unique_ptr<QTreeWidget> &tree, const QString &name) {
        if (!tree)
            tree = std::make_unique<QTreeWidget>();
        if (tree->objectName() != name)
            tree->setObjectName(name);
        return tree.get();
    };
    QTreeWidget *other = calculationTree(FOtherTree, otherName);
    QTreeWidget *back = own ? own : calculationTree(FStandInTree, kTreeOntwerp);
    // Whatever a walk put into the trees that are not shown goes with the walk, as with trees of its own.
    const auto clearTrees = [&] {
        other->clear();
        if (back != own)
            back->clear();
    };
    // The walks below keep to the building the calculation is limited to: only its nodes and those above
    // the buildings are bound to each tree.
    for (QTreeWidget *view : {other, back}) {
        SetTreeViewWithin(view, scope);
        FCalculated = true;
        try {
            if (view == back && walked && scope) {
                // The walk of this tree that led here calculated the building's modules with its inputs
                // of now, and the materials module took its results above: only the building's own sum,
                // when its materials changed, and the sums above the buildings take what changed since.
                TCalculateAboveBuildingsWalker walker(this, scopeWritten ? scope : nullptr);
                walker.StartWalk(wmDepthFirstBottomUp);
            } else {
                CalculateAll();
            }
        } catch (...) {
            FCalculated = false;
            SetTreeViewWithin(own, scope);
            clearTrees();
            throw;
        }
    }
    FCalculated = false;
    if (own != back)
        SetTreeViewWithin(own, scope);
    clearTrees();
    if (IInfoViewer *viewer = GetInfoViewer())
        viewer->SetViewInfoOnMainForm();
}

// ---- Files -----------------------------------------------------------------------------------------------

void TProject::ClearSectionStore()
{
    // The rows of the last save or load are not needed once the tree holds them. With the foreign keys on,
    // every row would go alone through the cascades; off, the tables are emptied at once. The switch
    // takes effect only outside a transaction: inside one the rows still go, one by one.
    const bool outside = !DB->InTransaction();
    if (outside)
        DB->SetForeignKeys(false);
    try {
        for (const QString &table : {QStringLiteral("Section_Property"), QStringLiteral("Section")})
            if (DB->TableExists(table))
                DB->ExecSQL(QStringLiteral("DELETE FROM %1").arg(table));
    } catch (...) {
        if (outside)
            DB->SetForeignKeys(true);
        throw;
    }
    if (outside)
        DB->SetForeignKeys(true);
}

bool TProject::SaveToFile(const QString &aFileName)
{
    TBusyCursorGuard busy;
    const QString requested = aFileName.isEmpty() ? GetFilename() : aFileName;
    // A link is saved through to the file it points at; the project keeps the name it was given.
    const QString target = SaveTarget(requested);
    QString temporary;
    // Why the project could not be calculated; the person's data is saved all the same.
    QString notCalculated;
    try {
        {
            ClearSectionStore();
            TSQLiteTransaction transaction(*DB);
            TSQLiteWriter writer(*DB);
            writer.WriteFileHeader(kCookieVDFL400);
            WriteToStream(writer);
            // Results without a word on what they were calculated with are not taken when the file opens.
            DB->ExecSQL(QStringLiteral("DROP TABLE IF EXISTS main.%1").arg(kIdentityTable));
            transaction.Commit();
        }
        try {
            TSQLiteTransaction transaction(*DB);
            FCalculated = false;
            Calculate();
            // What the results were calculated with, so that opening the file can use them.
            if (FIdentity)
                WriteCatalogueIdentity(*DB, QStringLiteral("main"), kIdentityTable, *FIdentity);
            transaction.Commit();
        } catch (...) {
            // The rollback took the fill back too.
            ForgetFill();
            notCalculated = CalculationFailureText();
        }
        if (IsReadOnlyFile(target)) {
            MessageDialogError(QStringLiteral("Opslaan Error"), kLeadFileReadOnly.arg(requested),
                               {QStringLiteral("OK")});
            return false;
        }
        // The temporary name below is the program's own: a folder that takes no file is named as such.
        if (const QString refusal = FolderWriteRefusal(target); !refusal.isEmpty())
            throw EVdException(refusal);
        // Also a new file is written under a temporary name first, so a save that fails halfway leaves
        // no damaged project under the chosen name. What a save that was killed left under that name
        // goes first.
        temporary = TemporaryName(target);
        RemoveWithJournals(temporary);
        try {
            DB->VacuumIntoFile(temporary);
        } catch (const ESQLiteException &e) {
            if (e.IsDiskFull())
                throw EVdException(
                    kReasonDiskFull.arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
            throw;
        }
        std::error_code error;
        std::filesystem::rename(std::filesystem::path(temporary.toStdString()),
                                std::filesystem::path(target.toStdString()), error);
        if (error)
            throw EVdException(QString::fromStdString(error.message()));
        SetFilename(requested);
        try {
            StoreData();
        } catch (const EVdException &) {
        }
        if (!notCalculated.isEmpty())
            MessageDialogWarning(QStringLiteral("Opslaan"),
                                 LeadAndDetail(kLeadSavedNotCalculated.arg(requested), notCalculated),
                                 {QStringLiteral("OK")});
        return true;
    } catch (...) {
        MessageDialogError(QStringLiteral("Opslaan Error"),
                           LeadAndDetail(kLeadFileNotSaved.arg(requested), CurrentFailureText()),
                           {QStringLiteral("OK")});
        if (!temporary.isEmpty())
            RemoveWithJournals(temporary);
        return false;
    }
}

void TProject::CheckLoadedDatabase()
{
    // The section store is read as ordinary tables with the columns the reader takes: a view or a virtual
    // table under its name is no store of this program, whatever it answers.
    struct TStoreTable {
        QString Name;
        QStringList Columns;
    };
    const TStoreTable store[] = {
        {QStringLiteral("Section"),
         {QStringLiteral("section_id"), QStringLiteral("parent_section_id"), QStringLiteral("ordinal"),
          QStringLiteral("section_head"), QStringLiteral("section_name")}},
        {QStringLiteral("Section_Property"),
         {QStringLiteral("section_id"), QStringLiteral("ordinal"), QStringLiteral("property_name"),
          QStringLiteral("property_value")}}};
    TSQLiteStatement kind = DB->Prepare(QStringLiteral(
        "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = :Name COLLATE NOCASE"));
    for (const TStoreTable &table : store) {
        kind.Reset();
        kind.Bind(QStringLiteral(":Name"), table.Name);
        if (!kind.Step() ||
            kind.ColumnText(0).simplified().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive))
            throw EVdException(
                QStringLiteral("De tabel %1 ontbreekt of is geen gewone tabel.").arg(table.Name));
        const QStringList present = DB->TableColumns(table.Name);
        for (const QString &column : table.Columns)
            if (!present.contains(column))
                throw EVdException(QStringLiteral("De tabel %1 mist de kolom %2.").arg(table.Name, column));
    }
    kind.Reset();
    const QStringList problems =
        DB->IntegrityProblems(QStringLiteral("main"), {store[0].Name, store[1].Name});
    if (!problems.isEmpty())
        throw EFileDamaged(problems.join(QLatin1Char('\n')));
}

void TProject::RestoreFile(const QString &fileName, bool keepCalculation)
{
    DB->RestoreFromFile(fileName);
    CheckLoadedDatabase();
    SanitiseLoadedDatabase(keepCalculation);
}

void NoteCutTexts(const TSQLiteReader &reader)
{
    TStringList *messages = ::GetLoadMessages();
    if (!messages)
        return;
    static const QRegularExpression lineBreak(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
    for (const TSQLiteReader::TCutText &cut : reader.CutTexts())
        // The beginning on one line, as the person may recognise it.
        messages->Add(
            QStringLiteral("Een tekst in het bestand was langer dan %1 tekens en is ingekort: \"%2…\".")
                .arg(FormatNumber(double(cut.KeptLength), 0), cut.Start.section(lineBreak, 0, 0).left(40)));
}

QString ProjectFileRefusal(const QString &fileName)
{
    switch (FileReadability(fileName)) {
    case TFileReadability::Missing:
        return kLeadProjectNotRead.arg(fileName) + QStringLiteral(" Bestand niet gevonden.");
    case TFileReadability::NotRegular:
        return kLeadFileNotRegular.arg(fileName);
    case TFileReadability::NotReadable:
        // A file the person may not read is not damaged or foreign: it is named for what it is.
        return kLeadFileNotReadable.arg(fileName);
    case TFileReadability::Readable:
        break;
    }
    return QString();
}

bool TProject::LoadFromFile(const QString &aFileName)
{
    const QString refusal = ProjectFileRefusal(aFileName);
    if (!refusal.isEmpty()) {
        MessageDialogError(kCaptionFoutmelding, refusal, {QStringLiteral("OK")});
        return false;
    }
    TBusyCursorGuard busy;
    // The file's tables replace the project's at once: emptying them first would send every row alone
    // through the cascades and triggers, at the cost of a load.
    DeleteWijken();
    ForgetFill();
    LoadMessages->Clear();
    if (!aFileName.isEmpty())
        SetFilename(aFileName);
    bool result = false;
    bool headerRead = false;
    QString cookie;
    QString failure;
    try {
        RestoreFile(aFileName, true);
        {
            // The reader's statements end with it: the store is emptied after.
            TSQLiteReader reader(*DB);
            reader.ReadFileHeader(cookie);
            GetCookieVersion(cookie);
            headerRead = true;
            TStringList *previous = ::GetLoadMessages();
            SetLoadMessages(LoadMessages.get());
            try {
                ReadFromStream(reader, cookie);
                NoteCutTexts(reader);
            } catch (...) {
                SetLoadMessages(previous);
                throw;
            }
            SetLoadMessages(previous);
        }
        ClearSectionStore();
        AdoptStoredCalculation();
        // The next id must still fit: a file whose ids reach the top of the range is not read.
        const int highest = GetTreeHighId(this);
        if (highest >= std::numeric_limits<int>::max() - 1)
            throw ERangeError(
                QStringLiteral("Het project bevat een te hoog nummer van een onderdeel: %1.").arg(highest));
        TIdDispatch::SetHighId(highest + 1, kIdGroupNodes);
        result = true;
    } catch (...) {
        failure = LeadAndDetail(LoadFailureLead(headerRead).arg(aFileName), CurrentFailureText());
    }
    if (!failure.isEmpty()) {
        FStoredCalculation = false;
        // The new project starts in a database of its own: nothing of the refused file (damaged pages,
        // tables or views of its own) may stay behind to block its calculation or its save. It is there
        // before the message, whose dialog lets other events run.
        try {
            RenewDatabase();
        } catch (...) {
            qCWarning(lcProject).noquote() << "no new project database:" << CurrentFailureText();
        }
        ResetToNewProject();
        SetFilename(QString());
        MessageDialogError(kCaptionFoutmelding, failure, {QStringLiteral("OK")});
    }
    FillForm();
    AfterLoad();
    ShowLoadMessages();
    return result;
}

void TProject::ShowLoadMessages()
{
    if (LoadMessages->IsEmpty())
        return;
    LoadMessages->Add(QString());
    LoadMessages->Add(QStringLiteral("Controleer de materialen in het project."));
    QStringList lines;
    for (int i = 0; i < LoadMessages->Count(); ++i)
        lines << LoadMessages->Strings(i);
    MessageDialogWarning(QStringLiteral("Waarschuwing"), lines.join(QLatin1Char('\n')),
                         {QStringLiteral("OK")});
    LoadMessages->Clear();
}

// ---- The project of the user interface -------------------------------------------------------------------

TProject_UI::TProject_UI()
{
    SetCanChangeDescription(true);
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        QStringLiteral("DescriptionChanged"), [this](QObject *sender) { DescriptionChanged(sender); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuwe wijk"), [this](QObject *sender) { InsertInTree(sender); }, 1, QString(), 30);
    actions->AddNewAction(
        QStringLiteral("DescriptionFormChanged"), [this](QObject *sender) { DescriptionFormChanged(sender); },
        0);
    SetActionList(std::move(actions));
    Form = frm_Project;
}

void TProject_UI::InsertInTree(QObject *)
{
    const int before = GetWijkCount();
    Insert();
    if (GetWijkCount() == before)
        return;
    TDataNode *wijk = GetKidList().Last();
    FillTreeView(nullptr);
    wijk->Select();
}

void TProject_UI::SetActions()
{
    TProject::SetActions();
    if (auto *form = qobject_cast<Tfrm_Project *>(Form.data())) {
        const TNotifyEvent handler =
            GetActionList()->GetActionFunctionByName(QStringLiteral("DescriptionFormChanged"));
        form->OnProjectNameChanged = [handler](TBaseForm *sender) {
            if (handler)
                handler(sender);
        };
    }
}

void TProject_UI::DescriptionChanged(QObject *sender)
{
    TProject::DescriptionChanged(sender);
    if (auto *form = qobject_cast<Tfrm_Project *>(Form.data()))
        form->SetProjectName(GetDescription());
}

void TProject_UI::DescriptionFormChanged(QObject *)
{
    if (auto *form = qobject_cast<Tfrm_Project *>(Form.data()))
        SetDescription(form->GetProjectName());
}

void TProject_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_Project *>(Form.data());
    if (!form)
        return;
    form->SetProjectNr(GetProjectNr());
    form->SetDossierNr(GetDossierNr());
    form->SetProjectName(GetDescription());
    form->SetProjectDescr(GetLogDescription());
    form->SetCreateDate(GetCreatedDate());
    form->SetModifiedDate(GetChangedDate());
    form->SetStatusProject(GetStatusProject());
    form->SetStatusBerekening(GetStatusBerekening());
    SetFormReadOnlyByTree();
    TProject::FillForm();
}

void TProject_UI::SetFormReadOnlyByTree()
{
    auto *form = qobject_cast<Tfrm_Project *>(Form.data());
    if (!form)
        return;
    const QString tree = GetTreeView() ? GetTreeView()->objectName() : QString();
    form->SetFormReadOnly(tree == kTreeResultaat || tree == kTreeReferentie);
}

bool TProject_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_Project *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetProjectNr(form->GetProjectNr());
    SetDossierNr(form->GetDossierNr());
    SetDescription(form->GetProjectName());
    SetLogDescription(form->GetProjectDescr());
    SetStatusProject(form->GetStatusProject());
    SetStatusBerekening(form->GetStatusBerekening());
    return true;
}

void TProject_UI::DeleteKidAndShow(TDataNode *kid)
{
    const int found = GetKidList().IndexOf(kid);
    const int index = found < 0 ? 0 : found;
    DeleteKid(kid);
    if (GetKidList().IsEmpty())
        return;
    const int select = std::min(index, GetKidList().Count() - 1);
    FillTreeView(nullptr);
    GetKidList().DataNodes(select)->Select();
}
