// VdProject.h
#pragma once

#include "core/VdDataNode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TGebouw;
class TProject;
struct TCatalogueIdentity;
class TProjectCalculator;
class TSQLiteDatabase;
class TSQLiteReader;
class TSQLiteStatement;
class TStringList;

// What the project asks of each of its neighbourhoods: the buildings in list order, and the two calls it
// hands on to all of them.
class IProjectWijk {
public:
    virtual ~IProjectWijk() = default;
    virtual int GetProjectGebouwCount() const = 0;
    virtual TGebouw *GetProjectGebouw(int index) const = 0;
    virtual void ExpandFalseForModule() {}
    virtual void DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                         const QString &aDeletedProduct) = 0;
};

// Makes a new, empty neighbourhood of a project (the factory registers itself here).
using TWijkMaker = std::function<std::unique_ptr<TDataNode>(TProject *project)>;
void SetWijkMaker(TWijkMaker maker);

// Adds to the load messages being collected (when any are) what the reader cut of texts too long for a
// file of this program.
void NoteCutTexts(const TSQLiteReader &reader);

// Why a project file cannot be opened at all (not there, no regular file, no right to read it), as the
// message the person reads; empty when opening it may be tried. A refused file leaves the open project
// as it was.
QString ProjectFileRefusal(const QString &fileName);

// The root of the node tree. Beside the tree the project keeps an in-memory SQLite database in which the
// credit calculation runs: the product database is attached as "nmd" and the shadow prices as "vddata"
// (both read-only), the project fills the calculation tables from the design scenarios' materials, runs
// the determination method and reads the effects back into the material lines. The same database is the
// project file: saving writes the tree into its section store and copies the database into the file;
// loading restores a file into it and reads the tree back.
class TProject : public TRootDataNode {
public:
    static constexpr int kMaxWijken = 200;

    // Needs the product catalogue (NmdCatalogue) to attach it; without one the project still works, but
    // its calculation leaves every effect at 0.
    TProject();
    ~TProject() override;

    QString ClassName() const override;

    TSQLiteDatabase &GetDB() const { return *DB; }
    int GetWijkCount() const { return GetKidList().Count(); }
    TStringList &GetLoadMessages() const { return *LoadMessages; }

    QString GetDossierNr() const { return DossierNr; }
    void SetDossierNr(const QString &value) { DossierNr = value; }
    QString GetProjectNr() const { return ProjectNr; }
    void SetProjectNr(const QString &value) { ProjectNr = value; }
    const QStringList &GetLogDescription() const { return LongDescription; }
    void SetLogDescription(const QStringList &value) { LongDescription = value; }
    int GetStatusBerekening() const { return StatusBerekening; }
    void SetStatusBerekening(int value) { StatusBerekening = value; }
    int GetStatusProject() const { return StatusProject; }
    void SetStatusProject(int value) { StatusProject = value; }

    // Appends a new neighbourhood.
    void Insert();
    // Frees every neighbourhood and empties the calculation tables.
    void Clear();
    // Back to a new project with one empty neighbourhood and a new id, creation date and author; the
    // prepared tables of the method stay.
    void ResetToNewProject();
    void DeleteFirstWijk();
    void ExpandFalseForModule();
    void DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete, const QString &aDeletedProduct);

    // A copy of a neighbourhood, while the project holds fewer than 200.
    void CopyKid(TDataNode *kid) override;
    // Deletes the neighbourhood; the last one is replaced by a new one.
    void DeleteKid(TDataNode *kid) override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Fills the calculation tables, runs the method, reads the effects back and recalculates the other
    // tree with them. A failing run leaves the database as "<project>-error.lumo" and raises.
    void Calculate() override;
    // While its calculation is ahead: that walks the neighbourhoods again with the results it reads.
    bool CalculatesAboveBuildingsAgain() const override { return !FCalculated; }
    bool SaveToFile(const QString &aFileName) override;
    bool LoadFromFile(const QString &aFileName) override;
    // Restores a project file into the project database and checks it as every file that is opened: a
    // file with damaged pages or section links, or whose section store is no store of this program,
    // raises. What the program did not put there goes; with keepCalculation the results it keeps stay when
    // they may be used (see SanitiseLoadedDatabase). The caller reads the tree from it.
    void RestoreFile(const QString &fileName, bool keepCalculation);
    void PrintReport(const QStringList &, const QStringList &, int) override {}

    // The steps of the calculation, public for tests and benchmarks. A fill writes only what changed
    // since the last fill: a new or changed material line gets a new row (and so no results yet), a
    // building whose life or area changed has its row updated, and the rows of lines and buildings that
    // left the tree are deleted. The method then calculates only the lines without results.
    void FillCalculationTables();
    void ReadCalculationResults();
    bool CatalogueAttached() const { return FCatalogueAttached; }

protected:
    // Fills the project form; the project node of the user interface overrides it.
    virtual void AfterLoad() {}

private:
    void OpenDatabase();
    void CreateCalculationTables();
    static void CreateCalculationTables(TSQLiteDatabase &database);
    // Removes from a restored file what the program did not put there, and makes the calculation
    // tables anew, so nothing in a file can change what the calculation does. With keepCalculation the
    // calculation tables and their results stay when the file says they were calculated with this
    // catalogue and program and they are exactly the program's tables; AdoptStoredCalculation then
    // matches them with the tree read.
    void SanitiseLoadedDatabase(bool keepCalculation);
    bool StoredCalculationTrusted();
    // The definitions of the calculation's tables, indexes and view in the main schema.
    static QStringList CalculationSchema(TSQLiteDatabase &database);
    void DropObjects(QStringList drops);
    // Forgets the fill and finalises the prepared statements (the method's too), so the calculation tables
    // can be dropped; PrepareStatements makes them again.
    void ReleaseStatements();
    // After reading a file whose results were kept: the fill takes the rows as its own when every row
    // belongs to a building or line of the tree (the first calculation then calculates only what differs);
    // otherwise the tables are made anew and the first calculation calculates everything.
    void AdoptStoredCalculation();
    bool MatchStoredCalculation();
    void PrepareStatements();
    // Replaces the project database by a new one with only the program's own tables: what a refused
    // file brought (damaged pages, tables of its own) goes with the old one.
    void RenewDatabase();
    // Refuses a restored file whose pages or section links are damaged, or whose section store is not
    // made of ordinary tables.
    void CheckLoadedDatabase();
    // The next fill starts from empty tables: after anything that changed them behind the fill's back.
    void ForgetFill();
    // The fill, told whether the tables hold what the last fill wrote.
    void FillCalculationTables(bool incremental);
    // Runs the method on what the fills wrote since it last ran; nothing when that is nothing. A failing
    // run leaves the database as "<project>-error.lumo" and raises.
    void RunMethod();
    // The one building whose rows the fills wrote since the last calculation, when nothing else changed
    // in the tables and no building came or went; else null.
    const TDataNode *SoleWrittenBuilding() const;
    bool TablesMatchFill();
    QList<TGebouw *> Buildings() const;
    IProjectWijk *WijkAt(int index) const;
    void ShowLoadMessages();
    // Empties the section store's tables: before a save writes them anew and after a load has read them.
    void ClearSectionStore();
    // Frees every neighbourhood; the calculation tables stay as they are.
    void DeleteWijken();

    std::unique_ptr<TSQLiteDatabase> DB;
    std::unique_ptr<TSQLiteStatement> FsqlInsertBuilding;
    std::unique_ptr<TSQLiteStatement> FsqlInsertBuildingProduct;
    // A line's parts in one statement: the insert of n parts at n - 1, made when first needed.
    std::vector<std::unique_ptr<TSQLiteStatement>> FsqlInsertBuildingProductParts;
    TSQLiteStatement &InsertBuildingProductParts(size_t count);
    std::unique_ptr<TSQLiteStatement> FsqlGetLineResults;
    std::unique_ptr<TSQLiteStatement> FsqlUpdateBuilding;
    std::unique_ptr<TSQLiteStatement> FsqlDeleteBuilding;
    std::unique_ptr<TSQLiteStatement> FsqlDeleteBuildingProduct;
    // The method's runner, kept with its prepared statements from one calculation to the next. With no
    // flags it writes no log, so the log name it was made with does not matter.
    std::unique_ptr<TProjectCalculator> FCalculator;
    // What the last fill wrote for each building and material line.
    struct TFillState;
    std::unique_ptr<TFillState> FFill;
    bool FCalculated = false;
    bool FCatalogueAttached = false;
    // The loaded file's calculation tables were kept, to be matched with the tree.
    bool FStoredCalculation = false;
    // The catalogue and program the calculation runs with; none without a catalogue.
    std::unique_ptr<TCatalogueIdentity> FIdentity;
    std::unique_ptr<TStringList> LoadMessages;
    // The trees a calculation walks besides the shown one (the other side, and a stand-in for a project
    // shown nowhere): made once, as a tree view costs more to make than a small edit to calculate.
    std::unique_ptr<QTreeWidget> FOtherTree;
    std::unique_ptr<QTreeWidget> FStandInTree;
    QString DossierNr;
    QStringList LongDescription;
    QString ProjectNr;
    int StatusBerekening = 0;
    int StatusProject = 0;
};

// The project of the user interface: the tree actions and the project form.
class TProject_UI : public TProject {
public:
    TProject_UI();

    bool ReadForm() override;
    void FillForm() override;
    void CopyKidAndShow(TDataNode *) override {}
    // Deletes a neighbourhood and selects the one now at its place, or the one before it.
    void DeleteKidAndShow(TDataNode *kid) override;
    void DescriptionChanged(QObject *sender = nullptr) override;
    void DescriptionFormChanged(QObject *sender = nullptr) override;
    void SetActions() override;

    // "Nieuwe wijk": a new neighbourhood, shown and selected.
    void InsertInTree(QObject *sender = nullptr);
    // Read-only while shown in the reference or result tree.
    void SetFormReadOnlyByTree();

protected:
    void AfterLoad() override { FillForm(); }
};

// The date as the project file stores it: days since 30 December 1899, the time as the fraction.
double DateTimeToFileDate(const QDateTime &value);
QDateTime FileDateToDateTime(double value);
