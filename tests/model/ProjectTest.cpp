// The project: its database with the catalogue attached read-only, the calculation tables and the
// read-back of the method's effects, the project file (save, load, read-only target, damaged and hostile
// files) and the neighbourhood list.
#include "model/VdProject.h"

#include "../support/NmdTestCatalogue.h"
#include "../support/ProjectFileValues.h"
#include "../support/ScriptedDialogs.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdMessages.h"
#include "core/VdReadWrite.h"
#include "core/VdSQLiteStore.h"
#include "core/VdSqlite.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnWijk.h"
#include "energy/VdResDataEn.h"
#include "engines/dwelling/Epw_Data.h"
#include "model/Factory.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnModule.h"
#include "energy/VdEnergy.h"
#include "energy/VdResDataEn.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A neighbourhood reduced to what the project needs: dwellings in a list, streamed in a section.
class TTestWijk : public TDataNode, public IProjectWijk {
public:
    using TDataNode::TDataNode;
    // The name doubles as the head of the section: WriteToStream opens the section with it, and
    // ReadFromStream expects to find it again.
    QString ClassName() const override { return QStringLiteral("TTestWijk"); }

    // The list owns the dwelling and the caller borrows it. The pointer stays good when later
    // dwellings make the vector grow, because the vector moves the unique_ptrs and not the
    // buildings they hold.
    TGebouw *AddDwelling(double bvo, int levensduur)
    {
        FGebouwen.push_back(std::make_unique<TGebouw_WN_UI>(nullptr));
        TGebouw *building = FGebouwen.back().get();
        building->GetOntwerp()->SetSurfaceBVO(bvo);
        building->GetOntwerp()->SetLevensduurGebouw(levensduur);
        return building;
    }
    // Destroys the dwelling as well, so the caller's pointer is dead afterwards. A pointer that
    // isn't in the list removes nothing.
    void RemoveDwelling(TGebouw *building)
    {
        std::erase_if(FGebouwen, [building](const auto &held) { return held.get() == building; });
    }
    int GetProjectGebouwCount() const override { return int(FGebouwen.size()); }
    // Using at() turns an index out of range, negative ones included, into an exception instead of
    // a read beyond the list.
    TGebouw *GetProjectGebouw(int index) const override { return FGebouwen.at(size_t(index)).get(); }
    // Leaves both counters as they were passed in, since the tests here don't remove products
    // through the neighbourhood.
    void DeleteProductsInProject(int &, int &, bool, const QString &) override {}

    // The order is fixed by ReadFromStream: section head, the node's own data, the number of
    // dwellings, then the dwellings one after another. A change here needs the same change there.
    void WriteToStream(IWriter &writer) const override
    {
        writer.StartSection(ClassName(), QString());
        TDataNode::WriteToStream(writer);
        writer.WriteInteger(int(FGebouwen.size()), QStringLiteral("GebouwNr"));
        for (const auto &building : FGebouwen)
            building->WriteToStream(writer);
        writer.EndSection();
    }
    void ReadFromStream(IReader &reader, const TCookie &cookie) override
    {
        StartExpectedSection(reader, ClassName());
        TDataNode::ReadFromStream(reader, cookie);
        int32_t count = 0;
        reader.ReadInteger(count, QStringLiteral("GebouwNr"));
        for (int i = 0; i < count; ++i) {
            // The dwelling enters the list before it is read, so the list already owns it if
            // reading throws. Dwellings are appended and the list isn't emptied first, so reading
            // expects a fresh node.
            FGebouwen.push_back(std::make_unique<TGebouw_WN_UI>(nullptr));
            FGebouwen.back()->ReadFromStream(reader, cookie);
        }
        reader.EndSection();
    }

private:
    std::vector<std::unique_ptr<TGebouw>> FGebouwen;
};

// The part of the wanted kind must exist in the material module, as the result of FindSoort is
// used unchecked. The part's list owns the new line; the returned pointer serves for setting
// dimensions or a variant afterwards. The kind and the product code aren't tied: a test below puts
// GV201 under Daken.
TBouwDeelMat *AddLine(TGebouw *building, TBouwdeelSoort soort, const QString &code, double quantity)
{
    TMatModule *materials = building->GetOntwerp()->FirstKidOf<TMatModule>();
    TBouwdeel *part = materials->GetBouwDeelList().FindSoort(soort);
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    line->SetProductCode(code);
    line->SetHoeveelheid(quantity);
    return line;
}

// Gives the result object that the material module holds for the design, so its figures are as
// recent as the last calculation. Callers fetch it again after calculating or check it for null
// first.
TResultDataMatGeb *Materials(TGebouw *building)
{
    return building->GetOntwerp()->FirstKidOf<TMatModule>()->ResultDataAs<TResultDataMatGeb>();
}

class Project : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of a suite, while SetUp runs before each
    // test.
    static void SetUpTestSuite() { UseShippedCatalogue(); }
    // The data folder and the maker have to be in place before a test makes its first TProject,
    // which gets a neighbourhood on construction. A fatal failure of the directory check skips the
    // test body, but TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The calculation cache goes to a folder of the test's own.
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        SetWijkMaker([](TProject *project) { return std::make_unique<TTestWijk>(project); });
    }
    // The maker is held outside the fixture, so it is cleared here; otherwise a project made in a
    // later suite would get a TTestWijk.
    void TearDown() override { SetWijkMaker({}); }

    // The cast isn't checked. It holds as long as the maker from SetUp is in force; tests that
    // call TFactory::Register work with the program's TWijk and must not use this helper.
    static TTestWijk *Wijk(TProject &project, int index = 0)
    {
        return static_cast<TTestWijk *>(project.GetKidList().DataNodes(index));
    }

    // A dwelling of 100 m² BVO and 75 years with a foundation, a facade and a product that has a
    // variant-free scaling by table.
    static TGebouw *FurnishedDwelling(TProject &project)
    {
        TGebouw *building = Wijk(project)->AddDwelling(100.0, 75);
        AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 12.0);
        AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU106"), 3.0);
        AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
        return building;
    }

    // Three dwellings of different sizes and lives over two neighbourhoods, with lines of every kind of
    // scaling: by table with and without a chosen variant, proportional in one and two dimensions, plain
    // lines, a line without product and a line of an unknown code.
    static std::vector<TGebouw *> MixedBuildings(TProject &project)
    {
        // A new project has one neighbourhood. This adds the second, which the third building
        // needs.
        project.Insert();
        std::vector<TGebouw *> buildings{Wijk(project, 0)->AddDwelling(80.0, 50),
                                         Wijk(project, 0)->AddDwelling(120.0, 75),
                                         Wijk(project, 1)->AddDwelling(200.0, 100)};
        for (size_t b = 0; b < buildings.size(); ++b) {
            TGebouw *building = buildings[b];
            // The scale runs 1, 2, 3 over the buildings, so that lines with the same code get
            // different quantities: FU103 has 7.5, 15 and 22.5.
            const double scale = 1.0 + double(b);
            AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU101"), 12.0 * scale)
                ->SetDimValue(1, 270.0); // between two variants
            AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 7.5 * scale);
            TBouwDeelMat *chosen =
                AddLine(building, TBouwdeelSoort::Binnenwanden, QStringLiteral("BW308"), 30.0);
            // Picks variant 0, 1 and 2 for the three buildings in turn. The product is looked up
            // through the line, so its code has to be set first, and it needs at least three
            // variants.
            chosen->SetProductVariant(chosen->GetProduct()->GetVarianten().GetItem(int(b) % 3));
            AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV205"), 4.0 * scale)
                ->SetDimValues({4.0 * scale, 1300.0, 1600.0});
            AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0 + b);
            AddLine(building, TBouwdeelSoort::Vloeren, QStringLiteral("VL401"), 50.0)->SetDimValue(1, 180.0);
            // The first dimension becomes 100, 200 and 300 over the three buildings, while the
            // quantity stays 9.
            AddLine(building, TBouwdeelSoort::Vloeren, QStringLiteral("VL411"), 9.0)
                ->SetDimValue(1, 100.0 * scale);
            AddLine(building, TBouwdeelSoort::Daken, QStringLiteral("DK503"), 95.0 / scale);
            AddLine(building, TBouwdeelSoort::Installaties, QStringLiteral("IN605"), 1.0 + b);
            AddLine(building, TBouwdeelSoort::Inrichting, QStringLiteral("IR702"), 3.0);
            // A code the catalogue lacks. The line gets a row in the tables but no results, which
            // is why CalculatedProducts leaves it out through its join.
            AddLine(building, TBouwdeelSoort::Inrichting, QStringLiteral("ONBEKEND"), 2.0);
        }
        return buildings;
    }

    // What the method's own results say the building costs, priced with the shadow prices.
    static double CostFromResults(TProject &project)
    {
        // Works the cost out in SQL, apart from the read-back under test: effect times price,
        // summed over the categories that aren't indicators. It covers the whole project, so it
        // equals one building's figure just when the project has one building with results.
        // Without result rows the sum is NULL and this gives 0.
        return project.GetDB()
            .QueryValue(
                QStringLiteral("SELECT sum(r.effect * k.prijs) FROM Building_Product_Result r "
                               "JOIN vddata.Milieukosten k ON k.milieucategorie_id = r.category_id "
                               "JOIN nmd.Milieucategorie c ON c.id = r.category_id WHERE c.is_indicator = 0"))
            .toDouble();
    }

    QTemporaryDir FDir;
};

TEST_F(Project, StartsWithOneNeighbourhoodAndTheCatalogueAttachedReadOnly)
{
    TProject project;
    EXPECT_EQ(project.GetDescription(), QStringLiteral("<Nieuw Project>"));
    EXPECT_EQ(project.GetWijkCount(), 1);
    // Fatal, because the checks below address the attached databases by the names nmd and vddata.
    ASSERT_TRUE(project.CatalogueAttached());
    EXPECT_TRUE(project.GetDB().IsReadOnly(QStringLiteral("nmd")));
    EXPECT_TRUE(project.GetDB().IsReadOnly(QStringLiteral("vddata")));
    for (const char *table : {"Building", "Building_Product", "Building_Product_Part"})
        EXPECT_TRUE(project.GetDB().TableExists(QString::fromLatin1(table))) << table;
    // The attached catalogue refuses the write, and the refusal arrives as an exception instead of
    // passing unnoticed.
    EXPECT_THROW(project.GetDB().ExecSQL(QStringLiteral("DELETE FROM nmd.Product")), EVdException);
}

TEST_F(Project, FillsTheCalculationTablesFromTheDesignMaterials)
{
    TProject project;
    TGebouw *building = FurnishedDwelling(project);
    // A line with zero for its quantity and both dimensions. It still gets its row, but the
    // dimensions must be stored as NULL instead of 0, as the query on this line checks below.
    TBouwDeelMat *noDims = AddLine(building, TBouwdeelSoort::Daken, QStringLiteral("GV201"), 0.0);
    noDims->SetDimValue(1, 0.0);
    noDims->SetDimValue(2, 0.0);
    project.FillCalculationTables();
    TSQLiteDatabase &db = project.GetDB();
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Building")).toInt(), 1);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT gross_floor_area FROM Building")).toDouble(), 100.0);
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT useful_life FROM Building")).toInt(), 75);
    // The row carries the id of the tree node, which ties the tables to the tree.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT data_id FROM Building")).toInt(), building->GetID());
    // Three lines from FurnishedDwelling and the one added above.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product")).toInt(), 4);
    // Every product part of every line with a product.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product_Part")).toInt(),
              db.QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product bp JOIN nmd.Product p ON "
                                           "p.productcode = bp.product_code JOIN nmd.Productonderdeel o ON "
                                           "o.product_id = p.id"))
                  .toInt());
    TSQLiteStatement line = db.Prepare(
        QStringLiteral("SELECT dimension1, dimension2, remarks FROM Building_Product WHERE data_id = :ID"));
    // The line's node id picks out its single row among the four.
    line.Bind(QStringLiteral(":ID"), noDims->GetID());
    ASSERT_TRUE(line.Step());
    EXPECT_TRUE(line.IsNull(0));
    EXPECT_TRUE(line.IsNull(1));
    EXPECT_TRUE(line.IsNull(2));

    // A second fill replaces the first.
    project.FillCalculationTables();
    // Still 4 and not 8: filling replaces the rows and doesn't add to them.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product")).toInt(), 4);
}

TEST_F(Project, ReadsTheMethodsEffectsBackIntoLinesAndTheBuildingFigure)
{
    TProject project;
    TGebouw *building = FurnishedDwelling(project);
    // Calculate fills the tables itself, so there is no FillCalculationTables call before it.
    project.Calculate();
    const double expected = CostFromResults(project);
    ASSERT_GT(expected, 0.0);
    TResultDataMatGeb *result = Materials(building);
    ASSERT_NE(result, nullptr);
    // The tolerance is relative, one part in 1e9 of the cost, as the two totals may add the same
    // terms in a different order and so differ in the last bits.
    EXPECT_NEAR(result->GetMilieuKostTot(), expected, 1e-9 * expected);
    EXPECT_GT(result->GetSchaduwKosterM2(), 0.0);
    // The lines carry their own share.
    double lines = 0.0;
    // The lines are summed per part and the parts here. The outcome must be the building's total,
    // so a line read back twice or skipped would show.
    TMatModule *materials = building->GetOntwerp()->FirstKidOf<TMatModule>();
    for (int p = 0; p < materials->GetBouwDeelList().Count(); ++p)
        lines += materials->GetBouwDeelList().GetBouwdeel(p)->EnvCost();
    EXPECT_NEAR(lines, expected, 1e-9 * expected);

    // One edit more: the figure follows at once.
    AddLine(building, TBouwdeelSoort::Daken, QStringLiteral("GV201"), 40.0);
    project.Calculate();
    // The added line can only raise the cost, so a figure left over from the previous calculation
    // fails here even before it is held against the tables.
    EXPECT_GT(Materials(building)->GetMilieuKostTot(), expected);
    EXPECT_NEAR(Materials(building)->GetMilieuKostTot(), CostFromResults(project), 1e-9 * expected);
}

TEST_F(Project, SavesLoadsAndKeepsTheTreeAndTheFigure)
{
    const QString file = FDir.filePath(QStringLiteral("Kantoor.lumo"));
    double figure = 0.0;
    QByteArray tree;
    {
        // The block ends the project before the file is opened from outside, so what follows sees
        // just what reached the disk.
        TProject project;
        project.SetProjectNr(QStringLiteral("P-12"));
        project.SetStatusProject(2);
        FurnishedDwelling(project);
        TScriptedDialogs dialogs;
        ASSERT_TRUE(project.SaveToFile(file));
        EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
        EXPECT_FALSE(project.IsModified());
        // Read without a Calculate call of its own: saving has already calculated the project.
        // This is the figure the loaded project must give again.
        figure = Materials(Wijk(project)->GetProjectGebouw(0))->GetSchaduwKosterM2();
        ASSERT_GT(figure, 0.0);
    }
    {
        TSQLiteDatabase saved(file, TSQLiteDatabase::TOpenMode::ReadOnly);
        for (const char *table : {"Section", "Section_Property", "Building", "Building_Product",
                                  "Building_Product_Part", "Building_Product_Result"})
            EXPECT_TRUE(saved.TableExists(QString::fromLatin1(table))) << table;
        // The working tables, such as res_Product_Scope, must not end up in the file. The
        // underscore is escaped because in LIKE a bare one stands for an arbitrary character.
        EXPECT_EQ(saved
                      .QueryValue(QStringLiteral(
                          "SELECT count(*) FROM sqlite_schema WHERE name LIKE 'res\\_%' ESCAPE '\\'"))
                      .toInt(),
                  0);
    }
    TProject loaded;
    TScriptedDialogs dialogs;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
    EXPECT_EQ(loaded.GetFilename(), file);
    EXPECT_EQ(loaded.GetProjectNr(), QStringLiteral("P-12"));
    EXPECT_EQ(loaded.GetStatusProject(), 2);
    ASSERT_EQ(loaded.GetWijkCount(), 1);
    ASSERT_EQ(Wijk(loaded)->GetProjectGebouwCount(), 1);
    loaded.Calculate();
    // The figure went through the file and a new calculation, so it is compared with a relative
    // margin of 1e-9.
    EXPECT_NEAR(Materials(Wijk(loaded)->GetProjectGebouw(0))->GetSchaduwKosterM2(), figure, 1e-9 * figure);
}

TEST_F(Project, SavingOverAFileGoesThroughATemporaryFile)
{
    const QString file = FDir.filePath(QStringLiteral("p.lumo"));
    TProject project;
    FurnishedDwelling(project);
    // The first save creates the file, the second has to replace an existing one. Both must
    // succeed, and the name p.~01 must be gone when they are done.
    ASSERT_TRUE(project.SaveToFile(file));
    ASSERT_TRUE(project.SaveToFile(file));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("p.~01"))));
}

TEST_F(Project, AReadOnlyTargetStaysUntouchedAndTheFailureIsReported)
{
    const QString file = FDir.filePath(QStringLiteral("alleen.lumo"));
    {
        // The block closes the file, so the text is on disk before the permissions are taken away.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    TProject project;
    FurnishedDwelling(project);
    TScriptedDialogs dialogs;
    // The answer is queued before the save, because the message is asked while SaveToFile runs.
    dialogs.Press(QStringLiteral("OK"));
    EXPECT_FALSE(project.SaveToFile(file));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Caption, QStringLiteral("Opslaan Error"));
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Bestand %1 is een Alleen-lezen bestand.").arg(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("oud"));
    // A failed save must not give the project the name of a file it was never written to.
    EXPECT_TRUE(project.GetFilename().isEmpty());
}

TEST_F(Project, ASaveGoesThroughALinkToTheFileItPointsAt)
{
    const QString real = FDir.filePath(QStringLiteral("echt.lumo"));
    const QString link = FDir.filePath(QStringLiteral("snelkoppeling.lumo"));
    {
        QFile old(real);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("oud");
    }
    ASSERT_TRUE(QFile::link(real, link));
    TProject project;
    FurnishedDwelling(project);
    TScriptedDialogs dialogs;
    // Saves by the name of the link. Replacing the link itself with a new file would lose it and
    // leave the old text in the real file; the checks below exclude both.
    ASSERT_TRUE(project.SaveToFile(link));
    // The link stays a link, the project keeps its name, and the file behind it holds the project.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(project.GetFilename(), link);
    // An empty name means the file the project already has, here the link, so a later plain save
    // has to follow the link too.
    ASSERT_TRUE(project.SaveToFile(QString()));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    TProject loaded;
    ASSERT_TRUE(loaded.LoadFromFile(real));
    EXPECT_EQ(Wijk(loaded)->GetProjectGebouwCount(), 1);
    // Two entries, the real file and the link, so no temporary file is left. QDir::System makes a
    // link whose target has gone count as well.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::System).size(), 2);
}

TEST_F(Project, WhatAKilledSaveLeftBehindIsRemovedByTheNextSave)
{
    const QString file = FDir.filePath(QStringLiteral("p.lumo"));
    TProject project;
    FurnishedDwelling(project);
    ASSERT_TRUE(project.SaveToFile(file));
    // A save killed while copying: half a temporary file and its journal.
    for (const char *name : {"p.~01", "p.~01-journal"}) {
        QFile stale(FDir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // A thousand letters are no database, so a save that opened the leftover and went on with
        // it would fail.
        stale.write(QByteArray(1000, 's'));
    }
    ASSERT_TRUE(project.SaveToFile(file));
    // The exact list of names: both leftovers are gone and the save has left none of its own.
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.lumo")});
    TProject loaded;
    TScriptedDialogs dialogs;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    EXPECT_EQ(Wijk(loaded)->GetProjectGebouwCount(), 1);
}

// The effective user of the process, another one for the life of the object.
class TOtherUser {
public:
    // The present user is stored before the change. seteuid gives 0 on success; on failure the
    // user stays as it was, and Changed tells the test so.
    explicit TOtherUser(uid_t uid) : FSaved(::geteuid()) { FChanged = ::seteuid(uid) == 0; }
    ~TOtherUser()
    {
        // Goes back only after a change that succeeded. The check is an EXPECT because a fatal
        // assertion can't be used in a destructor.
        if (FChanged) {
            EXPECT_EQ(::seteuid(FSaved), 0);
        }
    }
    bool Changed() const { return FChanged; }

private:
    uid_t FSaved;
    bool FChanged = false;
};

TEST_F(Project, AnotherUsersFileInAWritableFolderIsNotReplaced)
{
    // Only the administrator may take on another user and come back, so the test is skipped for an
    // ordinary account.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making another user's file needs the administrator";
    // A folder everyone may write in, holding the administrator's project that only he may write.
    QFile::setPermissions(FDir.path(), QFile::permissions(FDir.path()) | QFileDevice::ExeOther);
    const QString folder = FDir.filePath(QStringLiteral("gedeeld"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Everyone may create, rename and remove files in this folder. A save that writes a new file
    // and puts it in place of the old one would therefore be let through by the system; it is the
    // permission of the file itself that has to stop it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString file = QDir(folder).filePath(QStringLiteral("van een ander.lumo"));
    {
        QFile other(file);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("oud");
    }
    // Others may read the file but not write it, so after the change of user the project file is
    // closed to the saving process.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    TProject project;
    FurnishedDwelling(project);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    {
        // The block limits the other user to the save. Its end brings the administrator back, also
        // when the assertion inside leaves the test early.
        const TOtherUser nobody(65534);
        ASSERT_TRUE(nobody.Changed());
        EXPECT_FALSE(project.SaveToFile(file));
    }
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Bestand %1 is een Alleen-lezen bestand.").arg(file));
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("oud"));
    // The folder was open for writing, so a temporary file could have been made there; none may
    // remain.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(Project, AMissingOrDamagedFileLeavesANewProject)
{
    // Content left empty stands for a file that isn't made at all. Start is the beginning of the
    // expected message, with %1 for the file's name.
    struct Case {
        QString File;
        QByteArray Content;
        QString Start;
    } cases[] = {
        {FDir.filePath(QStringLiteral("weg.lumo")), QByteArray(),
         QStringLiteral("Project %1 is niet correct ingelezen. Bestand niet gevonden.")},
        {FDir.filePath(QStringLiteral("kapot.lumo")), QByteArray("geen database"),
         QStringLiteral("Bestand %1 is ongeldig.")},
    };
    for (const Case &c : cases) {
        if (!c.Content.isEmpty()) {
            QFile f(c.File);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Content);
        }
        TProject project;
        FurnishedDwelling(project);
        TScriptedDialogs dialogs;
        dialogs.Press(QStringLiteral("OK"));
        EXPECT_FALSE(project.LoadFromFile(c.File));
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        // Compares the beginning of the message, so further detail after it doesn't matter. The
        // real text is printed when the check fails.
        EXPECT_TRUE(dialogs.AskedMessages()[0].Body.startsWith(c.Start.arg(c.File)))
            << dialogs.AskedMessages()[0].Body.toStdString();
        // The project was furnished before the attempt. After it there is no file name and one
        // neighbourhood, whatever the file was.
        EXPECT_TRUE(project.GetFilename().isEmpty());
        EXPECT_EQ(project.GetWijkCount(), 1);
        // The project still calculates.
        FurnishedDwelling(project);
        // A positive cost after the failed load shows that the project's tables and its attached
        // catalogue are still usable.
        project.Calculate();
        EXPECT_GT(CostFromResults(project), 0.0);
    }
}

TEST_F(Project, ATriggerInAFileChangesNothing)
{
    const QString file = FDir.filePath(QStringLiteral("trigger.lumo"));
    double figure = 0.0;
    {
        TProject project;
        FurnishedDwelling(project);
        ASSERT_TRUE(project.SaveToFile(file));
        figure = Materials(Wijk(project)->GetProjectGebouw(0))->GetMilieuKostTot();
    }
    {
        // Opens the saved file as a plain database and changes its structure behind the program's
        // back: a trigger that multiplies new effects by 1000, a view that answers 1000 for its
        // total, and a missing table. If one of these took part in the calculation after loading,
        // the figure would move or the calculation would fail.
        TSQLiteDatabase hostile(file);
        hostile.ExecSQL(
            QStringLiteral("CREATE TRIGGER opblazen AFTER INSERT ON Building_Product_Result BEGIN "
                           "UPDATE Building_Product_Result SET effect = effect * 1000 "
                           "WHERE rowid = NEW.rowid; END"));
        hostile.ExecSQL(QStringLiteral("DROP VIEW v_Building_Result"));
        hostile.ExecSQL(QStringLiteral("CREATE VIEW v_Building_Result AS SELECT 1 AS building_id, "
                                       "1 AS category_id, 1000 AS total_effect"));
        hostile.ExecSQL(QStringLiteral("DROP TABLE Building_Product_Part"));
    }
    TProject loaded;
    TScriptedDialogs dialogs;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    loaded.Calculate();
    // The figure from before the changes, so neither the trigger nor the replaced view had a part
    // in it, and the dropped table wasn't missed.
    EXPECT_NEAR(Materials(Wijk(loaded)->GetProjectGebouw(0))->GetMilieuKostTot(), figure, 1e-9 * figure);
    // The project's own database holds no trigger after loading, so the one in the file wasn't
    // taken over.
    EXPECT_EQ(loaded.GetDB()
                  .QueryValue(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"))
                  .toInt(),
              0);
}

TEST_F(Project, TheLastNeighbourhoodIsReplacedAndCopiesStopAtTwoHundred)
{
    // The program's own neighbourhoods: the copy is the cloner's, a new empty one named "kopie ...".
    TFactory::Register();
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    // Removing the single neighbourhood leaves the count at 1, as a project isn't left without
    // one.
    project->DeleteKid(project->GetKidList().First());
    EXPECT_EQ(project->GetWijkCount(), 1);
    project->CopyKid(project->GetKidList().First());
    ASSERT_EQ(project->GetWijkCount(), 2);
    EXPECT_EQ(project->GetKidList().Last()->GetDescription(), QStringLiteral("kopie <Nieuwe wijk>"));
    // Starts from the two neighbourhoods present and copies until the limit is reached.
    for (int i = project->GetWijkCount(); i < TProject::kMaxWijken; ++i)
        project->CopyKid(project->GetKidList().First());
    EXPECT_EQ(project->GetWijkCount(), TProject::kMaxWijken);
    // One copy beyond the limit: the call adds nothing and the count stays the same.
    project->CopyKid(project->GetKidList().First());
    EXPECT_EQ(project->GetWijkCount(), TProject::kMaxWijken);
}

// The figures of a mixed project as the method computed them before the calculation was made faster:
// indexes, rewrites and the incremental fill must give exactly these.
struct TPinnedBuilding {
    double MilieuKostTot;
    TEnvCosts Effects;
};

// The entries follow the order of MixedBuildings: 80 m² with 50 years, 120 m² with 75, then 200 m²
// with 100. Within Effects the position is the number of the TMilieuAspect, from 0. A change to
// the lines in MixedBuildings makes these values invalid, also for the loading tests further down
// that compare with them.
const TPinnedBuilding kPinnedBuildings[] = {
    {1857.2662306056116,
     {0.079700658001871164, 86.208303196954603, 0.11203920000000002, 16582.909256918498,
      0.0011472896787797198, 3.9377403267457751, 52.712629281440499, 7.5981605146799502, 5651.5807302121011,
      357.81225760381801, 749.02200676763607, 2053500.4768717554, 4786508.2851315355, 40.735748446302502,
      717.26232466398744}},
    {2860.0876751641354,
     {0.16275208607952668, 121.2236461816946, 0.084029400000000018, 21647.680117092514, 0.0014960661797108056,
      5.9549651753816208, 76.846598530371736, 9.8328480101476021, 10521.413095658861, 726.31574884618772,
      1505.5997299371754, 3775153.1768237562, 8626302.0611732714, 70.217304677296113, 696.26779701951034}},
    {4338.0279320072032,
     {0.28589659176720256, 172.96399226667612, 0.074692800000000018, 29133.352987862581,
      0.0020136258487499534, 8.9353794297533202, 112.56936670844158, 13.158069624407908, 17675.146881133784,
      1269.6132171949862, 2619.2009707099728, 6313208.1600798443, 14285484.982451774, 113.94345804070858,
      785.34652718389577}},
};

TEST_F(Project, FiguresOfSeveralBuildingsStayAsComputed)
{
    TProject project;
    const std::vector<TGebouw *> buildings = MixedBuildings(project);
    project.Calculate();
    // The loop uses one index for both lists, so they must be equally long.
    ASSERT_EQ(buildings.size(), std::size(kPinnedBuildings));
    for (size_t b = 0; b < buildings.size(); ++b) {
        const TResultDataMatGeb *result = Materials(buildings[b]);
        // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, much less than
        // the relative margin used in the tests above.
        EXPECT_DOUBLE_EQ(result->GetMilieuKostTot(), kPinnedBuildings[b].MilieuKostTot) << "building " << b;
        for (int c = 0; c < kMilieuAspectCount; ++c)
            EXPECT_DOUBLE_EQ(result->GetMilieuEffect().GetEffect(TMilieuAspect(c)),
                             kPinnedBuildings[b].Effects[size_t(c)])
                << "building " << b << " category " << c + 1;
    }
}

// The building products the last calculation computed, leaving out lines whose code the catalogue lacks:
// those never get results and so are looked at every time.
int CalculatedProducts(TProject &project)
{
    // res_Product_Scope lists the products the last calculation took on. The inner join with the
    // catalogue drops a row whose code has no product, such as ONBEKEND, so an edit that touches
    // nothing really counts as 0.
    return project.GetDB()
        .QueryValue(QStringLiteral("SELECT count(*) FROM res_Product_Scope s JOIN Building_Product bp "
                                   "ON bp.buildingproduct_id = s.buildingproduct_id "
                                   "JOIN nmd.Product p ON p.productcode = bp.product_code"))
        .toInt();
}

// Everything the calculation gives a project: each line's effects and prices and each building's figures.
struct TFigures {
    // Two entries for a line, its effects followed by its prices.
    std::vector<TEnvCosts> Lines;
    std::vector<double> Buildings;
    // Compares the doubles exactly and in order, without a margin. Two projects are equal only if
    // their lines and buildings stand in the same order.
    bool operator==(const TFigures &) const = default;
};

TFigures Figures(TProject &project)
{
    TFigures figures;
    for (int w = 0; w < project.GetWijkCount(); ++w) {
        auto *wijk = dynamic_cast<IProjectWijk *>(project.GetKidList().DataNodes(w));
        for (int b = 0; b < wijk->GetProjectGebouwCount(); ++b) {
            TGebouw *building = wijk->GetProjectGebouw(b);
            TMatModule *materials = building->GetOntwerp()->FirstKidOf<TMatModule>();
            for (int p = 0; p < materials->GetBouwDeelList().Count(); ++p)
                for (const auto &line : materials->GetBouwDeelList().GetBouwdeel(p)->GetBouwDeelmatList()) {
                    figures.Lines.push_back(line->GetEnvCosts());
                    figures.Lines.push_back(line->GetPrices());
                }
            const TResultDataMatGeb *result = Materials(building);
            // A building takes 2 + kMilieuAspectCount places: its total, the cost per m², then the
            // effects. The test that opens a stored file relies on this step to find the totals.
            figures.Buildings.push_back(result->GetMilieuKostTot());
            figures.Buildings.push_back(result->GetSchaduwKosterM2());
            for (int c = 0; c < kMilieuAspectCount; ++c)
                figures.Buildings.push_back(result->GetMilieuEffect().GetEffect(TMilieuAspect(c)));
        }
    }
    return figures;
}

TEST_F(Project, AnEditRecalculatesOnlyWhatChangedAndGivesTheFiguresOfAFullCalculation)
{
    TProject project;
    const std::vector<TGebouw *> buildings = MixedBuildings(project);
    project.Calculate();
    TMatModule *materials = buildings[1]->GetOntwerp()->FirstKidOf<TMatModule>();
    TBouwdeel *gevels = materials->GetBouwDeelList().FindSoort(TBouwdeelSoort::Gevels);
    // Index 1 is the GV201 line, as MixedBuildings adds GV205 to the facades first.
    TBouwDeelMat *line = gevels->GetBouwDeelmatList().GetBouwdeelMat(1);
    TBouwDeelMat *variantLine = materials->GetBouwDeelList()
                                    .FindSoort(TBouwdeelSoort::Binnenwanden)
                                    ->GetBouwDeelmatList()
                                    .GetBouwdeelMat(0);
    // Counts the lines that have a product, to match CalculatedProducts. A change of the
    // building's life has to recalculate all of these, so the expected number comes from the tree
    // and not from a constant.
    auto lineCount = [](TGebouw *building) {
        int count = 0;
        TMatModule *module = building->GetOntwerp()->FirstKidOf<TMatModule>();
        for (int p = 0; p < module->GetBouwDeelList().Count(); ++p)
            for (const auto &each : module->GetBouwDeelList().GetBouwdeel(p)->GetBouwDeelmatList())
                count += each->GetProduct() ? 1 : 0;
        return count;
    };

    // The edits build on one another, so their order matters. The new line for buildings[2] comes
    // before the removal of that building, after which its pointer is dead, and the edits through
    // line come before the deletion in the facades. The area edit expects 0, as the effects of the
    // products don't depend on it, though the figures must still follow.
    struct Edit {
        const char *What;
        std::function<void()> Apply;
        int Calculated; // building products the method calculates after it
    } edits[] = {
        {"nothing", [] {}, 0},
        {"a quantity", [&] { line->SetHoeveelheid(line->GetHoeveelheid() * 2.5); }, 1},
        {"a product", [&] { line->SetProductCode(QStringLiteral("GV203")); }, 1},
        {"a dimension", [&] { line->SetDimValue(1, 2.0); }, 1},
        {"a variant",
         [&] { variantLine->SetProductVariant(variantLine->GetProduct()->GetVarianten().GetItem(2)); }, 1},
        {"a building's life", [&] { buildings[0]->GetOntwerp()->SetLevensduurGebouw(60); },
         lineCount(buildings[0])},
        {"a building's area", [&] { buildings[2]->GetOntwerp()->SetSurfaceBVO(250.0); }, 0},
        {"a new line", [&] { AddLine(buildings[2], TBouwdeelSoort::Daken, QStringLiteral("DK501"), 12.0); },
         1},
        {"a removed line", [&] { gevels->GetBouwDeelmatList().Delete(0); }, 0},
        {"a removed building", [&] { Wijk(project, 1)->RemoveDwelling(buildings[2]); }, 0},
        {"a new building",
         [&] { AddLine(Wijk(project, 0)->AddDwelling(90.0, 40), TBouwdeelSoort::Gevels, "GV201", 5.0); }, 1},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.What);
        edit.Apply();
        // Calculate finds out by itself what has changed; the edits above don't report anything to
        // the project.
        project.Calculate();
        EXPECT_EQ(CalculatedProducts(project), edit.Calculated);
        const TFigures incremental = Figures(project);
        // Tables emptied behind the project's back make it fill and calculate everything anew.
        project.GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
        project.Calculate();
        // After the tables are emptied the scope must hold the whole of Building_Product. Lines
        // with an unknown code count here, unlike in CalculatedProducts, so the plain table counts
        // are compared.
        EXPECT_EQ(
            project.GetDB().QueryValue(QStringLiteral("SELECT count(*) FROM res_Product_Scope")).toInt(),
            project.GetDB().QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product")).toInt());
        // Exact equality: the incremental fill has to give the same bits as the full one, not just
        // a value close to it.
        EXPECT_TRUE(incremental == Figures(project));
    }
}

// Every figure the three trees of the program's own project show: each node's result data on the design,
// reference and result side, and each material line's effects.
struct TShownFigures {
    // Flat lists in the order of the walk. Two sets can be compared place by place as long as the
    // tree has the same shape.
    std::vector<double> Numbers;
    QStringList Texts;
    bool operator==(const TShownFigures &) const = default;
};

// Visits a node and then its kids, adding to the same lists. The type checks don't exclude one
// another: a node whose result data answers to several types adds the numbers of each, and one
// without result data adds nothing itself but still has its kids visited.
void CollectShown(TDataNode *node, TShownFigures &figures)
{
    if (const TResultData *data = node->ResultDataAs<TResultData>()) {
        figures.Numbers.push_back(data->GetMilieuKostTot());
        figures.Numbers.push_back(data->GetIndexValue());
        for (int c = 0; c < kMilieuAspectCount; ++c)
            figures.Numbers.push_back(data->GetMilieuEffect().GetEffect(TMilieuAspect(c)));
        figures.Texts << data->GetDescription() << data->GetIndexDescription();
    }
    // The amounts of energy, water and travel, which the program's effect factors weigh by nothing.
    if (const auto *energie = node->ResultDataAs<TResultDataEn>())
        figures.Numbers.insert(figures.Numbers.end(),
                               {energie->GetKwhEl(), energie->GetM3Gas(), energie->GetGJWar()});
    if (const auto *gebouw = node->ResultDataAs<TResultDataEnGeb>()) {
        figures.Numbers.insert(figures.Numbers.end(), gebouw->GetQpresTot().begin(), gebouw->GetQpresTot().end());
        figures.Numbers.insert(figures.Numbers.end(), {gebouw->GetEPGetal(), gebouw->GetQpresToel()});
    }
    if (const auto *wijk = node->ResultDataAs<TResultDataEnWyk>()) {
        figures.Numbers.push_back(wijk->GetEPL());
        // The arrays for dwellings and utility buildings are taken apart from each other, so an
        // amount moved from one kind to the other shows even when the sum is unchanged.
        for (const TDoubleArray *each : {&wijk->GetKwhArrayW(), &wijk->GetKwhArrayU(), &wijk->GetM3ArrayW(),
                                         &wijk->GetM3ArrayU(), &wijk->GetGJArrayW(), &wijk->GetGJArrayU()})
            figures.Numbers.insert(figures.Numbers.end(), each->begin(), each->end());
    }
    if (const auto *water = node->ResultDataAs<TResultDataWat>())
        figures.Numbers.push_back(water->GetDWGpjaar());
    if (const auto *mob = node->ResultDataAs<TResultDataMob>())
        figures.Numbers.insert(figures.Numbers.end(), {mob->GetEnGebrAuto(), mob->GetEnGebrTot()});
    // The material lines aren't nodes of the tree, so the walk over the kids doesn't reach them;
    // they are taken from their part here.
    if (auto *part = dynamic_cast<TBouwdeel *>(node))
        for (const auto &line : part->GetBouwDeelmatList())
            figures.Numbers.insert(figures.Numbers.end(), line->GetEnvCosts().begin(),
                                   line->GetEnvCosts().end());
    for (TDataNode *kid : node->GetKidList())
        CollectShown(kid, figures);
}

TShownFigures ShownFigures(TProject &project)
{
    TShownFigures figures;
    // Remembered so that the project can be given back its own view when the three temporary ones
    // are done.
    QTreeWidget *own = project.GetTreeView();
    for (const char *name : {"TreeOntwerp", "TreeReferentie", "TreeResultaat"}) {
        // A new, empty view for each side, told apart by its object name. It lives for one round
        // of the loop.
        QTreeWidget view;
        view.setObjectName(QString::fromLatin1(name));
        project.SetTreeView(&view);
        CollectShown(&project, figures);
    }
    // The last temporary view no longer exists here, so the project must not keep pointing at it.
    project.SetTreeView(own);
    return figures;
}

// The energy corrections of a building's design: an energy input every kind of building has.
TEnCorrecties *Correcties(TGebouw *building)
{
    return building->GetOntwerp()->GetEnModule()->GetCorrecties();
}

TEST_F(Project, AnEditInsideOneBuildingRecalculatesThatBuildingAndGivesTheFiguresOfAFullCalculation)
{
    TFactory::Register();
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = static_cast<TWijk *>(project->GetKidList().First());
    // The order gives the indexes used below: 0 and 3 are new dwellings, 1 a new utility building,
    // 2 an existing dwelling, 4 an existing utility building.
    std::vector<TGebouw *> buildings{wijk->InsertWN(), wijk->InsertUN(), wijk->InsertWO(), wijk->InsertWN(),
                                     wijk->InsertUO()};
    for (size_t b = 0; b < buildings.size(); ++b) {
        // Two lines for a building, with foundations of 10 to 14 and facades of 80 to 400, so no
        // two buildings have the same figures and a mix-up between them would show.
        AddLine(buildings[b], TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 10.0 + double(b));
        AddLine(buildings[b], TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0 * double(b + 1));
    }
    // The utility building with a generated reference: its reference's walk builds the index pair from
    // the design, and the neighbourhood's sums read the pair.
    auto *utility = static_cast<TGebouwScenarioU *>(buildings[1]->GetOntwerp());
    // The areas, layers and workers come before GenerateRef, because the reference is made from
    // the design as it stands at that moment.
    utility->SetSurfaceBVO(2800.0);
    utility->SetSurfaceUsed(2000.0);
    utility->SetGebouwLagen(2);
    utility->SetWorkerCount(100);
    buildings[1]->GenerateRef();
    project->CalculateAll();
    // Makes sure that the index pair really exists. Without it the edits of the utility building
    // would pass without touching the case they are meant for.
    ASSERT_NE(static_cast<TGebouw_UN *>(buildings[1])->GetMIGOntwerp(), nullptr);
    auto partOf = [](TGebouw *building, TBouwdeelSoort soort) {
        return building->GetOntwerp()->FirstKidOf<TMatModule>()->GetBouwDeelList().FindSoort(soort);
    };
    // The figures before the first edit. Each full calculation below must differ from them, so
    // that the comparisons aren't made between sets in which no edit had an effect.
    const TShownFigures before = ShownFigures(*project);

    struct Edit {
        const char *What;
        // The loop calls CalculateAll on the answered node and not on the project. For a line this
        // is the part that holds it, for a life or an area the design scenario.
        std::function<TDataNode *()> Apply; // answers the node whose calculation follows the edit
    } edits[] = {
        {"a quantity",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[1], TBouwdeelSoort::Gevels);
             part->GetBouwDeelmatList().GetBouwdeelMat(0)->SetHoeveelheid(250.0);
             return part;
         }},
        {"a new line",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[2], TBouwdeelSoort::Daken);
             part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>())->SetProductCode("DK501");
             // The new line is at the end of the list, so Last() finds it again without keeping
             // the pointer from Add.
             part->GetBouwDeelmatList().Last()->SetHoeveelheid(30.0);
             return part;
         }},
        {"a building's life",
         [&]() -> TDataNode * {
             buildings[0]->GetOntwerp()->SetLevensduurGebouw(40);
             return buildings[0]->GetOntwerp();
         }},
        {"a building's area",
         [&]() -> TDataNode * {
             buildings[3]->GetOntwerp()->SetSurfaceBVO(333.0);
             return buildings[3]->GetOntwerp();
         }},
        {"a removed line",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[1], TBouwdeelSoort::Fundering);
             part->GetBouwDeelmatList().Delete(0);
             return part;
         }},
        {"a line removed and another added",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[3], TBouwdeelSoort::Gevels);
             // Added first, so the new line cannot take the removed one's place in memory.
             part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>())->SetProductCode("GV203");
             part->GetBouwDeelmatList().Last()->SetHoeveelheid(45.0);
             part->GetBouwDeelmatList().Delete(0);
             return part;
         }},
        {"a new building",
         [&]() -> TDataNode * {
             TGebouw *added = wijk->InsertWN();
             AddLine(added, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 5.0);
             return partOf(added, TBouwdeelSoort::Gevels);
         }},
        {"a removed building",
         [&]() -> TDataNode * {
             // Removes the utility building at index 1, after which buildings[1] is dead. The
             // building itself can't be calculated any more, so a part of the first dwelling is
             // answered and the sums above it must drop the removed one.
             wijk->DeleteBuilding(1, nullptr);
             return partOf(buildings[0], TBouwdeelSoort::Gevels);
         }},
    };
    // Energy inputs of each kind of building, as their components' forms calculate them: a walk of the
    // building and the sums above it, the materials' results untouched.
    for (size_t b : {size_t(0), size_t(1), size_t(2), size_t(4)}) {
        TEnCorrecties *correcties = Correcties(buildings[b]);
        // Checked up front, since the edits below use the corrections without a test for null. The
        // new dwelling at index 3 is left out, as its energy edit goes through its building data.
        ASSERT_NE(correcties, nullptr) << b;
    }
    // Makes an edit for a given building and amount. The inner function takes b and kWh by value,
    // because it runs long after this call has returned and its arguments are gone.
    auto energyEdit = [&](size_t b, double kWh) {
        return [&, b, kWh]() -> TDataNode * {
            TEnCorrecties *correcties = Correcties(buildings[b]);
            correcties->SetCorrElektr(kWh);
            return correcties;
        };
    };
    const Edit energyEdits[] = {
        {"an energy input of a new dwelling", energyEdit(0, 1500.0)},
        {"an energy input of the utility building with an index pair", energyEdit(1, 25000.0)},
        {"an energy input of an existing dwelling", energyEdit(2, 800.0)},
        {"an energy input of an existing utility building", energyEdit(4, 4000.0)},
        {"the building data of a new dwelling",
         [&]() -> TDataNode * {
             TEnBouwGeg *bouwGeg = buildings[3]->GetOntwerp()->GetEnModule()->GetBouwGeg();
             // Adds to the present perimeter instead of setting a fixed one, so the value is sure
             // to change.
             bouwGeg->SetPeriMeter(bouwGeg->GetPeriMeter() + 12.0);
             return bouwGeg;
         }},
        {"a line's own part quantities",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[3], TBouwdeelSoort::Fundering);
             TBouwDeelMat *line = part->GetBouwDeelmatList().GetBouwdeelMat(0);
             // Gives the line a quantity of its own for the first part of its product. The line's
             // main quantity stays the same, so the calculation has to notice the change in the
             // parts.
             line->GetHoeveelheden().AddData(line->GetProduct()->GetOnderdelen().GetItem(0), 7.5);
             return part;
         }},
        {"an edit calculated and taken back",
         [&]() -> TDataNode * {
             TBouwdeel *part = partOf(buildings[1], TBouwdeelSoort::Gevels);
             TBouwDeelMat *line = part->GetBouwDeelmatList().GetBouwdeelMat(0);
             const double quantity = line->GetHoeveelheid();
             // The tripled quantity is calculated and the old one put back without a calculation.
             // The one made by the loop must then return to the old figures and not keep those of
             // the tripled quantity.
             line->SetHoeveelheid(quantity * 3.0);
             part->CalculateAll();
             line->SetHoeveelheid(quantity);
             return part;
         }},
        {"the utility building's life",
         [&]() -> TDataNode * {
             buildings[1]->GetOntwerp()->SetLevensduurGebouw(35);
             return buildings[1]->GetOntwerp();
         }},
        {"a building pasted into the neighbourhood",
         [&]() -> TDataNode * {
             // Catches a dialog that pasting may open. The pasted building is the last in the
             // list, which is how it is found on the next lines.
             TScriptedDialogs dialogs;
             buildings[3]->CopyToClipBoard();
             wijk->GetOntwerp()->PasteFromClipBoard(false);
             TGebouw *pasted = wijk->GetGebouwList().GetGebouw(wijk->GetGebouwList().Count() - 1);
             return partOf(pasted, TBouwdeelSoort::Gevels);
         }},
    };
    // The rows of the calculation tables: one per building and one per material line of the tree.
    auto rowCounts = [&] {
        int lines = 0;
        for (int b = 0; b < wijk->GetProjectGebouwCount(); ++b) {
            const TBouwdeelList &parts =
                wijk->GetProjectGebouw(b)->GetOntwerp()->FirstKidOf<TMatModule>()->GetBouwDeelList();
            for (int p = 0; p < parts.Count(); ++p)
                lines += parts.GetBouwdeel(p)->GetBouwDeelmatList().Count();
        }
        return std::pair{wijk->GetProjectGebouwCount(), lines};
    };
    auto tableCounts = [&] {
        return std::pair{
            project->GetDB().QueryValue(QStringLiteral("SELECT count(*) FROM Building")).toInt(),
            project->GetDB().QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product")).toInt()};
    };
    // The energy edits go first: some use buildings[1], which the last of the other edits removes.
    // The list holds pointers into both arrays, so these have to stay alive until the loop ends.
    std::vector<const Edit *> all;
    for (const Edit &edit : energyEdits)
        all.push_back(&edit);
    for (const Edit &edit : edits)
        all.push_back(&edit);
    for (const Edit *each : all) {
        const Edit &edit = *each;
        SCOPED_TRACE(edit.What);
        // A calculation that starts at the edited node alone. The rest of the project has to come
        // out right through what that node passes upwards.
        edit.Apply()->CalculateAll();
        // Also after this partial calculation the tables hold a row for each building and line in
        // the tree, so nothing stale is left and nothing is missing.
        EXPECT_EQ(tableCounts(), rowCounts());
        const TShownFigures incremental = ShownFigures(*project);
        // Tables emptied behind the project's back make it fill and calculate everything anew.
        project->GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
        project->CalculateAll();
        const TShownFigures full = ShownFigures(*project);
        // The edits pile up, so this compares with the state before the first of them. It also
        // holds for the edit taken back, because earlier edits are still in force.
        EXPECT_NE(full, before);
        EXPECT_EQ(incremental.Texts, full.Texts);
        // Fatal, as the loop below indexes both lists with the length of one.
        ASSERT_EQ(incremental.Numbers.size(), full.Numbers.size());
        // Compares number by number and exactly, so that a failure names the place of the first
        // figure that differs instead of two long lists.
        for (size_t i = 0; i < full.Numbers.size(); ++i)
            ASSERT_EQ(incremental.Numbers[i], full.Numbers[i]) << "figure " << i;
    }
}

// The project's own Calculate, as saving calls it, after edits it learns of from its tables alone: the
// figures of a full calculation in every tree, however many buildings changed.
TEST_F(Project, ItsOwnCalculationAfterAnEditGivesTheFiguresOfAFullCalculation)
{
    TFactory::Register();
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = static_cast<TWijk *>(project->GetKidList().First());
    std::vector<TGebouw *> buildings{wijk->InsertWN(), wijk->InsertUN(), wijk->InsertWN()};
    for (size_t b = 0; b < buildings.size(); ++b) {
        AddLine(buildings[b], TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 10.0 + double(b));
        AddLine(buildings[b], TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0 * double(b + 1));
    }
    project->CalculateAll();
    // Gives the first line of a kind. In this test the parts it is used on hold one line, so it is
    // the line added above.
    auto lineOf = [](TGebouw *building, TBouwdeelSoort soort) {
        return building->GetOntwerp()
            ->FirstKidOf<TMatModule>()
            ->GetBouwDeelList()
            .FindSoort(soort)
            ->GetBouwDeelmatList()
            .GetBouwdeelMat(0);
    };
    // Calculated is the number of products after the edit. The changed life gives 2, the
    // foundation and the facade of that building; the energy input gives 0, as no material
    // changed, though the energy figures still have to be renewed.
    const struct {
        const char *What;
        std::function<void()> Apply;
        int Calculated;
    } edits[] = {
        {"a quantity", [&] { lineOf(buildings[1], TBouwdeelSoort::Gevels)->SetHoeveelheid(333.0); }, 1},
        {"a life", [&] { buildings[2]->GetOntwerp()->SetLevensduurGebouw(45); }, 2},
        {"nothing", [] {}, 0},
        {"an energy input alone",
         [&] { Correcties(buildings[0])->SetCorrAardGas(250.0); }, 0},
        {"lines of two buildings",
         [&] {
             lineOf(buildings[0], TBouwdeelSoort::Fundering)->SetHoeveelheid(21.0);
             lineOf(buildings[2], TBouwdeelSoort::Gevels)->SetHoeveelheid(17.0);
         },
         2},
    };
    for (const auto &edit : edits) {
        SCOPED_TRACE(edit.What);
        edit.Apply();
        // The project's own Calculate isn't told which node was edited, unlike CalculateAll on a
        // node in the test above.
        project->Calculate();
        EXPECT_EQ(CalculatedProducts(*project), edit.Calculated);
        const TShownFigures own = ShownFigures(*project);
        project->GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
        project->CalculateAll();
        const TShownFigures full = ShownFigures(*project);
        EXPECT_EQ(own.Texts, full.Texts);
        ASSERT_EQ(own.Numbers.size(), full.Numbers.size());
        for (size_t i = 0; i < full.Numbers.size(); ++i)
            ASSERT_EQ(own.Numbers[i], full.Numbers[i]) << "figure " << i;
    }
}

// Every result row of the method as it stands in the table, row ids included.
QList<QVariantList> ResultRows(TProject &project)
{
    // The row ids are part of the result and the order. Rows that are deleted and written again
    // with the same values can thus be told from rows that weren't touched.
    QList<QVariantList> rows;
    TSQLiteStatement query = project.GetDB().Prepare(QStringLiteral(
        "SELECT r.rowid, r.buildingproduct_id, r.category_id, r.effect, bp.cost FROM Building_Product_Result r "
        "JOIN Building_Product bp ON bp.buildingproduct_id = r.buildingproduct_id ORDER BY r.rowid"));
    while (query.Step())
        rows << QVariantList{query.ColumnValue(0), query.ColumnValue(1), query.ColumnValue(2),
                             query.ColumnValue(3), query.ColumnValue(4)};
    return rows;
}

TEST_F(Project, AnEnergyEditLeavesTheMaterialsAndTheirRowsAsTheyAre)
{
    TFactory::Register();
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = static_cast<TWijk *>(project->GetKidList().First());
    TGebouw *building = wijk->InsertWN();
    AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 10.0);
    AddLine(wijk->InsertWN(), TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
    project->CalculateAll();
    const QList<QVariantList> rows = ResultRows(*project);
    // Two empty lists would be equal, and the comparison at the end would then show nothing.
    ASSERT_FALSE(rows.isEmpty());
    const double materials = Materials(building)->GetMilieuKostTot();
    // The pointer is used again after the second calculation, so the check below reads the same
    // result object, now with new contents.
    const auto *energie = building->GetOntwerp()->GetEnModule()->ResultDataAs<TResultDataEnGeb>();
    const double kWh = energie->GetQpresTot()[1];

    TEnCorrecties *correcties = Correcties(building);
    correcties->SetCorrElektr(2500.0);
    // Starts at the corrections node, as an edit of an energy input does.
    correcties->CalculateAll();
    // First the proof that the energy was calculated again; the checks after it that the materials
    // stood still would otherwise pass for a calculation that did nothing.
    EXPECT_NE(energie->GetQpresTot()[1], kWh);
    // No product at all was taken on, not even one that would have given the same figures.
    EXPECT_EQ(project->GetDB().QueryValue(QStringLiteral("SELECT count(*) FROM res_Product_Scope")).toInt(), 0);
    EXPECT_TRUE(ResultRows(*project) == rows);
    EXPECT_EQ(Materials(building)->GetMilieuKostTot(), materials);
}

TEST_F(Project, AnEditAfterSavingCalculatesThatLineAloneAndGivesTheFiguresOfAFullCalculation)
{
    const QString file = FDir.filePath(QStringLiteral("bewerkt.lumo"));
    TProject project;
    std::vector<TGebouw *> buildings = MixedBuildings(project);
    project.Calculate();
    TBouwDeelMat *line = AddLine(buildings[1], TBouwdeelSoort::Daken, QStringLiteral("DK501"), 40.0);
    TScriptedDialogs dialogs;
    // The line was added after the calculation, so the save finds one product to calculate and
    // does so itself; the count of 1 below is that of the save.
    ASSERT_TRUE(project.SaveToFile(file));
    EXPECT_EQ(CalculatedProducts(project), 1);
    line->SetHoeveelheid(55.0);
    project.Calculate();
    // Again 1: saving leaves the tables in a state from which the next calculation can go on
    // incrementally.
    EXPECT_EQ(CalculatedProducts(project), 1);
    const TFigures incremental = Figures(project);
    project.GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
    project.Calculate();
    EXPECT_TRUE(incremental == Figures(project));
}

// What the neighbourhood's EPL weighs of each new dwelling: its building-bound energy, whose reference rests
// on the loss area the dwelling's engine found.
struct TEplFigures {
    double Epl = 0.0;
    std::vector<TEnGebrArray> Referenties;
    bool operator==(const TEplFigures &) const = default;
};

// A cast to a reference throws std::bad_cast when the module is of another class, so a building
// that isn't a new dwelling ends the test instead of giving a null pointer.
TEnModule_WN &EnergyOf(TGebouw *building)
{
    return dynamic_cast<TEnModule_WN &>(*building->GetOntwerp()->GetEnModule());
}

TEplFigures EplFigures(TWijk *wijk)
{
    TEplFigures figures;
    // Relies on the energy node being the second kid of the neighbourhood's design.
    auto *energie = dynamic_cast<TENWijk *>(wijk->GetOntwerp()->GetKidList().DataNodes(1));
    figures.Epl = energie->GetResultDataEnWyk()->GetEPL();
    for (int b = 0; b < wijk->GetProjectGebouwCount(); ++b)
        figures.Referenties.push_back(EnergyOf(wijk->GetProjectGebouw(b)).GetBgebouwReferentie());
    return figures;
}

// The EPL takes each dwelling's loss area from the dwelling's last engine run: an edit of another building
// leaves that dwelling's engine as it was, and gives the figures of a full calculation.
TEST_F(Project, AfterAnEditOfAnotherBuildingTheEplWeighsTheLossAreaEachDwellingsEngineFound)
{
    TFactory::Register();
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = static_cast<TWijk *>(project->GetKidList().First());
    for (int b = 0; b < 2; ++b) {
        TGebouw *building = wijk->InsertWN();
        // The dwellings get 100 and 120 m² of used area, and facades of 60 and 90 below, so the
        // figures of one can't pass for those of the other.
        building->GetOntwerp()->SetSurfaceUsed(100.0 + 20.0 * b);
        TBouwDeelMat *gevel =
            AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 60.0 + 30.0 * b);
        gevel->SetBegrenzing(5); // south, part of the envelope
        gevel->SetSchil(true);
    }
    project->CalculateAll();
    for (int b = 0; b < 2; ++b) {
        const TEpwProjectData &engine = *EnergyOf(wijk->GetProjectGebouw(b)).GetEpwProjectData();
        // Makes sure that each engine has run and found a loss area. With a loss area of 0 the EPL
        // wouldn't show whether it was taken from the right run.
        ASSERT_TRUE(engine.GetCalculated()) << b;
        ASSERT_GT(engine.GetResultaten()->GetAverlies(), 0.0) << b;
    }
    const TEplFigures calculated = EplFigures(wijk);
    // An EPL of 0 would make the comparison at the end of the test say little.
    ASSERT_NE(calculated.Epl, 0.0);

    // More facade on the second dwelling: only that building calculates again, and the first keeps the
    // tree its engine calculated (a refill would make a new tree, which no export has counted yet).
    QBuffer export0;
    export0.open(QIODevice::WriteOnly);
    EnergyOf(wijk->GetProjectGebouw(0)).GetEpwProjectData()->SaveToStream(export0);
    TBouwdeel *gevels =
        wijk->GetProjectGebouw(1)->GetOntwerp()->FirstKidOf<TMatModule>()->GetBouwDeelList().FindSoort(
            TBouwdeelSoort::Gevels);
    gevels->GetBouwDeelmatList().GetBouwdeelMat(0)->SetHoeveelheid(140.0);
    // The calculation starts at the facade of the second dwelling, so the first has to keep its
    // energy data.
    gevels->CalculateAll();
    // Exactly the one export made above has been counted, so this is still the same tree.
    ASSERT_EQ(EnergyOf(wijk->GetProjectGebouw(0)).GetEpwProjectData()->GetRevision(), 1);
    const TEplFigures edited = EplFigures(wijk);
    // The first dwelling's reference is bit for bit the same, the second's has moved with its
    // larger facade: 140 instead of 90.
    EXPECT_EQ(edited.Referenties[0], calculated.Referenties[0]);
    EXPECT_NE(edited.Referenties[1], calculated.Referenties[1]);
    // Tables emptied behind the project's back make it fill and calculate everything anew.
    project->GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
    project->CalculateAll();
    EXPECT_TRUE(EplFigures(wijk) == edited);
}

TEST_F(Project, LoadingIntoACalculatedProjectCalculatesTheFileAnew)
{
    const QString file = FDir.filePath(QStringLiteral("gemengd.lumo"));
    TProject project;
    std::vector<TGebouw *> buildings = MixedBuildings(project);
    TScriptedDialogs dialogs;
    ASSERT_TRUE(project.SaveToFile(file));
    // An edit after saving, calculated incrementally, is gone again after loading the file.
    AddLine(buildings[0], TBouwdeelSoort::Daken, QStringLiteral("DK501"), 400.0);
    project.Calculate();
    // Makes sure that the added line changed the figure; without that, the pinned value after
    // loading could also be a leftover of the earlier state.
    ASSERT_NE(Materials(buildings[0])->GetMilieuKostTot(), kPinnedBuildings[0].MilieuKostTot);
    // Loads into the same project object, whose tables still hold the edited calculation. The
    // buildings from before are replaced, so their pointers aren't used again and the new ones are
    // looked up below.
    ASSERT_TRUE(project.LoadFromFile(file));
    project.Calculate();
    ASSERT_EQ(project.GetWijkCount(), 2);
    TGebouw *loaded[] = {Wijk(project, 0)->GetProjectGebouw(0), Wijk(project, 0)->GetProjectGebouw(1),
                         Wijk(project, 1)->GetProjectGebouw(0)};
    for (size_t b = 0; b < std::size(loaded); ++b)
        EXPECT_DOUBLE_EQ(Materials(loaded[b])->GetMilieuKostTot(), kPinnedBuildings[b].MilieuKostTot)
            << "building " << b;
}

TEST_F(Project, AFileOpensWithItsStoredResultsAndTheFiguresOfAFullCalculation)
{
    const QString file = FDir.filePath(QStringLiteral("bewaard.lumo"));
    {
        TProject project;
        MixedBuildings(project);
        TScriptedDialogs dialogs;
        ASSERT_TRUE(project.SaveToFile(file));
    }
    TProject loaded;
    TScriptedDialogs dialogs;
    ASSERT_TRUE(loaded.LoadFromFile(file));
    loaded.Calculate();
    // No product was calculated, so the figures read here come from the results in the file.
    EXPECT_EQ(CalculatedProducts(loaded), 0);
    const TFigures stored = Figures(loaded);
    // Three buildings with 2 + kMilieuAspectCount numbers each, as Figures lays them out. The loop
    // below steps by that length to find the totals.
    ASSERT_EQ(stored.Buildings.size(), 3 * (2 + kMilieuAspectCount));
    for (size_t b = 0; b < std::size(kPinnedBuildings); ++b)
        EXPECT_DOUBLE_EQ(stored.Buildings[b * (2 + kMilieuAspectCount)], kPinnedBuildings[b].MilieuKostTot);
    // Tables emptied behind the project's back make it fill and calculate everything anew.
    loaded.GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
    loaded.Calculate();
    // Now the products were really calculated, so the equality below compares stored results with
    // new ones.
    EXPECT_GT(CalculatedProducts(loaded), 0);
    EXPECT_TRUE(stored == Figures(loaded));

    // An edit after opening calculates that line alone and gives the figures of a full calculation.
    TProject edited;
    ASSERT_TRUE(edited.LoadFromFile(file));
    edited.Calculate();
    // The only building of the second neighbourhood. The line at index 1 of its facades is GV201,
    // after GV205.
    TGebouw *building = Wijk(edited, 1)->GetProjectGebouw(0);
    building->GetOntwerp()
        ->FirstKidOf<TMatModule>()
        ->GetBouwDeelList()
        .FindSoort(TBouwdeelSoort::Gevels)
        ->GetBouwDeelmatList()
        .GetBouwdeelMat(1)
        ->SetHoeveelheid(33.0);
    edited.Calculate();
    // The stored results of the other lines stay in use; an edit doesn't make the project drop
    // them as a whole.
    EXPECT_EQ(CalculatedProducts(edited), 1);
    const TFigures incremental = Figures(edited);
    edited.GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
    edited.Calculate();
    EXPECT_TRUE(incremental == Figures(edited));
}

TEST_F(Project, StoredResultsAreNotUsedWithoutTheSameCatalogueProgramAndTables)
{
    const QString original = FDir.filePath(QStringLiteral("origineel.lumo"));
    {
        TProject project;
        MixedBuildings(project);
        TScriptedDialogs dialogs;
        // Saved once; the cases below each work on a copy, so the changes don't add up.
        ASSERT_TRUE(project.SaveToFile(original));
    }
    // Each change breaks one condition for using the results in a file: one single identity that
    // matches the program and the catalogue, tables with no index added, and rows that belong to
    // lines of the project. One broken condition must be enough to calculate everything anew.
    const struct {
        const char *What;
        const char *Change;
    } cases[] = {
        // A file as the program wrote it before it noted what its results were calculated with.
        {"no identity", "DROP TABLE Calculation_Identity"},
        {"another program", "UPDATE Calculation_Identity SET programmaversie = '0.0.0.1'"},
        {"another catalogue version", "UPDATE Calculation_Identity SET nmd_versie = 'NMD 2.0'"},
        {"another catalogue file",
         "UPDATE Calculation_Identity SET catalogus_grootte = catalogus_grootte + 1"},
        {"two identities", "INSERT INTO Calculation_Identity SELECT * FROM Calculation_Identity"},
        {"an index of someone else", "CREATE INDEX Vreemd ON Building_Product (quantity)"},
        {"a row of no line", "UPDATE Building_Product SET data_id = 987654 WHERE buildingproduct_id = "
                             "(SELECT min(buildingproduct_id) FROM Building_Product)"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.What);
        const QString file = FDir.filePath(QStringLiteral("gewijzigd.lumo"));
        // QFile::copy doesn't overwrite and fails when the target exists, so the copy of the
        // previous case goes first.
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(original, file));
        {
            // The block closes the database before the project opens the same file.
            TSQLiteDatabase changed(file);
            changed.ExecSQL(QString::fromLatin1(each.Change));
            // Results that would show if they were used.
            changed.ExecSQL(QStringLiteral("UPDATE Building_Product_Result SET effect = effect * 2"));
        }
        TProject loaded;
        TScriptedDialogs dialogs;
        ASSERT_TRUE(loaded.LoadFromFile(file));
        // Passing over the stored results is no error to the user: the file loads without a
        // message.
        EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
        loaded.Calculate();
        EXPECT_GT(CalculatedProducts(loaded), 0);
        TGebouw *buildings[] = {Wijk(loaded, 0)->GetProjectGebouw(0), Wijk(loaded, 0)->GetProjectGebouw(1),
                                Wijk(loaded, 1)->GetProjectGebouw(0)};
        // The effects in the file were doubled, so the pinned totals can only come from a new
        // calculation.
        for (size_t b = 0; b < std::size(buildings); ++b)
            EXPECT_DOUBLE_EQ(Materials(buildings[b])->GetMilieuKostTot(), kPinnedBuildings[b].MilieuKostTot)
                << "building " << b;
    }
}

// ---- Saving what cannot be calculated, folders that take no file, texts too long for a file ---------------

// A stored choice out of its list, set in a saved file by one SQL update: the calculation of the building
// raises its range error.
struct TFailingChoice {
    // Also the last part of the test's name, for which GoogleTest takes letters, digits and
    // underscores, so no spaces.
    const char *Name;
    TGebouwType Kind;
    const char *Update;
};

// GoogleTest finds this function through the namespace of the type and uses it to show the
// parameter by name in a report, instead of as raw bytes.
void PrintTo(const TFailingChoice &c, std::ostream *os)
{
    *os << c.Name;
}

// SetUp comes from Project and installs the maker for TTestWijk; the test body then calls
// TFactory::Register, because it needs the program's own neighbourhood.
class ProjectSavedUncalculated : public Project, public ::testing::WithParamInterface<TFailingChoice> {};

TEST_P(ProjectSavedUncalculated, KeepsEveryValueAndSaysWhyItWasNotCalculated)
{
    const TFailingChoice &c = GetParam();
    TFactory::Register();
    const QString sound = FDir.filePath(QStringLiteral("fout.lumo"));
    {
        std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
        auto *wijk = dynamic_cast<TWijk *>(project->GetKidList().DataNodes(0));
        TGebouw *building = c.Kind == TGebouwType::UN ? wijk->InsertUN() : wijk->InsertWN();
        building->GetOntwerp()->SetDescription(QStringLiteral("Het kantoor"));
        building->GetOntwerp()->SetSurfaceBVO(100.0);
        AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
        TScriptedDialogs quiet;
        ASSERT_TRUE(project->SaveToFile(sound));
        // The identity is there while the project can be calculated, so its absence from the
        // second file below is due to the failed calculation.
        ASSERT_TRUE(HasCalculationIdentity(sound));
    }
    // The database object is a temporary that is destroyed at the end of this statement, so the
    // file is closed again before the next line reads it.
    TSQLiteDatabase(sound).ExecSQL(QString::fromLatin1(c.Update));
    // Taken after the update, so it includes the value out of range. The save further down has to
    // write that value back as it is.
    const std::string stored = StoredValues(sound);

    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    TScriptedDialogs dialogs;
    ASSERT_TRUE(project->LoadFromFile(sound));
    // Loading accepts the value; it is the calculation that fails. Without this check the test
    // could pass with a value that does no harm.
    ASSERT_THROW(project->Calculate(), ERangeError);

    const QString saved = FDir.filePath(QStringLiteral("bewaard.lumo"));
    dialogs.Press(QStringLiteral("OK"));
    // The save succeeds although the calculation in it fails: the user's input reaches the file
    // and the failure is told as a warning.
    ASSERT_TRUE(project->SaveToFile(saved));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &message = dialogs.AskedMessages()[0];
    EXPECT_EQ(message.MessageType, TMessageType::MtWarning);
    EXPECT_EQ(message.Body.toStdString(),
              LeadAndDetail(
                  kLeadSavedNotCalculated.arg(saved),
                  QStringLiteral("De berekening van gebouw \"Het kantoor\" is mislukt: Range check error"))
                  .toStdString());
    // The project counts as saved, with the new name, in spite of the warning.
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(project->GetFilename(), saved);
    // Compares the stored values of both files as text, so a value that was corrected, dropped or
    // set to a default on the way would show.
    EXPECT_EQ(StoredValues(saved), stored);
    // Without a word on what they were calculated with, the file's results are not taken when it opens.
    EXPECT_FALSE(HasCalculationIdentity(saved));

    // Opened again, it fails alike; the next save is no different.
    std::unique_ptr<TProject_UI> reopened = TFactory::CreateProject();
    ASSERT_TRUE(reopened->LoadFromFile(saved));
    EXPECT_THROW(reopened->Calculate(), ERangeError);
    // Still the one message from the save: opening the file and the failing Calculate add none.
    EXPECT_EQ(dialogs.AskedMessages().size(), 1);
}

// Each choice sets one stored property to -1. For the dwelling the update is held to sections
// whose head starts with TEnGroupClimateW, so that a property of the same name in another section
// keeps its value.
INSTANTIATE_TEST_SUITE_P(
    Choices, ProjectSavedUncalculated,
    ::testing::Values(
        TFailingChoice{
            "OccupancyOfAUtilityBuilding", TGebouwType::UN,
            "UPDATE Section_Property SET property_value = -1 WHERE property_name = 'OppWerkNemer'"},
        TFailingChoice{"SupplyTemperatureOfAUtilityBuilding", TGebouwType::UN,
                       "UPDATE Section_Property SET property_value = -1 WHERE property_name = 'AanvoerTemp'"},
        TFailingChoice{"HotWaterDistributionOfAUtilityBuilding", TGebouwType::UN,
                       "UPDATE Section_Property SET property_value = -1 WHERE property_name = 'DistrSystem'"},
        TFailingChoice{"HeatRecoveryOfADwelling", TGebouwType::WN,
                       "UPDATE Section_Property SET property_value = -1 WHERE property_name = 'Wtw' AND "
                       "section_id IN (SELECT section_id FROM Section WHERE section_head LIKE "
                       "'TEnGroupClimateW%')"}),
    [](const ::testing::TestParamInfo<TFailingChoice> &info) { return std::string(info.param.Name); });

TEST_F(Project, ASaveIntoAFolderThatTakesNoFileNamesTheFolder)
{
    const QString closed = FDir.filePath(QStringLiteral("dicht"));
    ASSERT_TRUE(QDir().mkpath(closed));
    // Without its owner's write bit the folder is closed to an administrator too.
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // One folder exists but can't be written in, the other doesn't exist. The two need different
    // reasons in the message, each with the folder's name in the notation of the platform.
    const struct {
        QString File;
        QString Reason;
    } cases[] = {
        {QDir(closed).filePath(QStringLiteral("nieuw.lumo")),
         kReasonFolderNotWritable.arg(QDir::toNativeSeparators(closed))},
        {FDir.filePath(QStringLiteral("weg/nieuw.lumo")),
         kReasonFolderMissing.arg(QDir::toNativeSeparators(FDir.filePath(QStringLiteral("weg"))))},
    };
    for (const auto &c : cases) {
        TProject project;
        FurnishedDwelling(project);
        TScriptedDialogs dialogs;
        dialogs.Press(QStringLiteral("OK"));
        EXPECT_FALSE(project.SaveToFile(c.File));
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Body.toStdString(),
                  LeadAndDetail(kLeadFileNotSaved.arg(c.File), c.Reason).toStdString());
        // As with a read-only file, the failed save leaves the project without a name.
        EXPECT_TRUE(project.GetFilename().isEmpty());
    }
    // The write bit has to come back, or the temporary directory could not be cleared in the end.
    // The folder must then turn out empty, without a half-written file.
    QFile::setPermissions(closed, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(QDir(closed).isEmpty());
}

TEST_F(Project, TextsBeyondTheBoundOfAFileAreCutWithAMessage)
{
    // Well above what the program's own edits keep (a line edit takes at most 32,767 characters).
    static_assert(TSQLiteReader::kMaxTextLength == 65536);
    // The bound for texts of several lines is at least 64 × 65,536 = 4,194,304 characters, the
    // number that appears in the message below.
    static_assert(TSQLiteReader::kMaxLinesLength >= 64 * TSQLiteReader::kMaxTextLength);
    const QString file = FDir.filePath(QStringLiteral("lang.lumo"));
    const QString longestEdit = QString(32767, QLatin1Char('n'));
    // At 300,000 characters the first line is far above the bound for a single text and far below
    // the one for a memo. It comes back whole only if the memo is held to the larger bound.
    const QStringList memo{QString(300000, QLatin1Char('m')), QStringLiteral("tweede regel")};
    {
        TProject project;
        project.SetDescription(longestEdit);
        project.SetLogDescription(memo);
        TScriptedDialogs quiet;
        ASSERT_TRUE(project.SaveToFile(file));
    }
    {
        // What the program saved comes back whole, without a word.
        TProject loaded;
        TScriptedDialogs dialogs;
        ASSERT_TRUE(loaded.LoadFromFile(file));
        EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
        EXPECT_EQ(loaded.GetDescription(), longestEdit);
        EXPECT_EQ(loaded.GetLogDescription(), memo);
    }
    // A file written elsewhere: a name of 80,000 characters and a memo beyond its bound.
    TSQLiteDatabase(file).ExecScript(QStringLiteral(
        "UPDATE Section_Property SET property_value = 'Lang project ' || "
        "replace(hex(zeroblob(40000)), '00', 'ab') WHERE property_name = 'Description' AND section_id = "
        "(SELECT section_id FROM Section WHERE section_head = 'TProject');"
        "UPDATE Section_Property SET property_value = 'Eerste regel' || char(13, 10) || "
        "hex(zeroblob(3000000)) WHERE property_name = 'LongDescription';"));
    TProject loaded;
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    ASSERT_TRUE(loaded.LoadFromFile(file));
    // The name in the file has 13 characters for 'Lang project ' and 80,000 from the hex text,
    // 80,013 in all, and is cut to 65,536.
    EXPECT_EQ(loaded.GetDescription().size(), TSQLiteReader::kMaxTextLength);
    EXPECT_TRUE(loaded.GetDescription().startsWith(QStringLiteral("Lang project abab")));
    // The line break in the memo lies before the cut, so both lines remain and only the second one
    // is shortened.
    ASSERT_EQ(loaded.GetLogDescription().size(), 2);
    EXPECT_EQ(loaded.GetLogDescription()[0], QStringLiteral("Eerste regel"));
    // The bound applies to the memo as one text. The first line takes 12 characters and the line
    // break 2, which leaves the bound less 14 for the second line; the file held 6,000,000 there.
    EXPECT_EQ(loaded.GetLogDescription()[1].size(), TSQLiteReader::kMaxLinesLength - 14);
    // Both texts were cut, but there is one message that lists them, so a single answer is queued
    // above.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body.toStdString(),
              QStringLiteral("Een tekst in het bestand was langer dan 65.536 tekens en is ingekort: \"Lang "
                             "project abababababababababababababa…\".\n"
                             "Een tekst in het bestand was langer dan 4.194.304 tekens en is ingekort: "
                             "\"Eerste regel…\".\n\nControleer de materialen in het project.")
                  .toStdString());
    EXPECT_EQ(loaded.GetWijkCount(), 1);
}

TEST(ProjectFileDate, CountsDaysFromTheEndOf1899)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2, and noon adds a half.
    EXPECT_DOUBLE_EQ(DateTimeToFileDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    // The other way round: 45000 whole days from day 0 lead to 15 March 2023, and the quarter of a
    // day is six hours.
    EXPECT_EQ(FileDateToDateTime(45000.25), QDateTime(QDate(2023, 3, 15), QTime(6, 0)));
}

} // namespace
