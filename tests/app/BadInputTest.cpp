// Bad input never ends the program: damaged, foreign and odd project files, edits that push the
// calculation to its limits, cut-off clipboard payloads, an example whose calculation fails and a save that
// runs into the file-size limit. Each goes through the real main window as a person would do it; after
// each the program still runs, the person has read a Dutch message where something was refused, and the
// work goes on (the next project is saved and opened again).
#include "app/VdRecentFiles.h"
#include "catalogue/FMatLib.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdFBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdMessages.h"
#include "core/VdNodeClipboard.h"
#include "core/VdSqlite.h"
#include "core/VdTreeWalker.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnGebGebruik.h"
#include "model/VdFWizardNMD.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "support/FileSizeLimit.h"
#include "support/FormInput.h"
#include "support/MainWindowDriver.h"
#include "support/NmdTestCatalogue.h"
#include "support/ProjectFileValues.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include <sys/stat.h>

namespace {

class BadInput : public TMainWindowTest {
protected:
    // A sound project with one building (a dwelling, or a utility building) and a line, saved by a project
    // of its own, then changed by the given SQL on the file as any program could.
    QString SoundProject(const char *name, const QString &sql = QString(), bool utility = false)
    {
        const QString file = Path(QString::fromLatin1(name));
        {
            TProject project;
            auto *wijk = dynamic_cast<TWijk *>(project.GetKidList().DataNodes(0));
            TGebouw *building = utility ? wijk->InsertUN() : wijk->InsertWN();
            building->GetOntwerp()->SetSurfaceBVO(120.0);
            auto line = std::make_unique<TBouwDeelMat>();
            line->SetProduct(NmdCatalogue->GetProducten().FindByCode(QStringLiteral("GV205")));
            line->SetHoeveelheid(4.0);
            line->SetDimValue(1, 1300.0);
            line->SetDimValue(2, 1600.0);
            building->GetOntwerp()
                ->GetMatModule()
                ->GetBouwDeelList()
                .FindSoort(TBouwdeelSoort::Gevels)
                ->GetBouwDeelmatList()
                .Add(std::move(line));
            TScriptedDialogs quiet;
            EXPECT_TRUE(project.SaveToFile(file));
        }
        if (!sql.isEmpty()) {
            TSQLiteDatabase db(file);
            db.ExecScript(sql);
        }
        return file;
    }

    // The error messages the person was shown, in order.
    QStringList Errors() const
    {
        QStringList bodies;
        for (const TMessageRequest &message : FDialogs.AskedMessages())
            if (message.MessageType == TMessageType::MtError)
                bodies << message.Body;
        return bodies;
    }

    // A building with a line whose figure the status bar shows: work that must survive what follows.
    TGebouw *FurnishedBuilding(const QString &name)
    {
        AddBuilding(name, 0);
        TGebouw *building = Building(Wijk()->GetGebouwList().Count() - 1);
        SetFloorAreaAndLife(building, U("120"));
        AddLine(building, {TBouwdeelSoort::Gevels, "GV201", "800"});
        return building;
    }

    // The work goes on: a new building in the open project, saved as a new file, the program started
    // anew on an empty project and the file opened again.
    void ExpectNextProjectSavesAndOpens()
    {
        const qsizetype asked = FDialogs.AskedMessages().size();
        AddBuilding(U("Volgend gebouw"), 0);
        const QString next = Path(QStringLiteral("volgend.lumo"));
        FDialogs.ChooseFile(next);
        Command("actBestSaveAs");
        ASSERT_TRUE(QFileInfo(next).isFile());
        EXPECT_FALSE(Project()->IsModified());
        const int buildings = Wijk()->GetGebouwList().Count();
        Command("actBestNew");
        ASSERT_EQ(Wijk()->GetGebouwList().Count(), 0);
        FDialogs.ChooseFile(next);
        Command("actBestOpen");
        ASSERT_EQ(Wijk()->GetGebouwList().Count(), buildings);
        EXPECT_EQ(Building(buildings - 1)->GetOntwerp()->GetDescription(), U("Volgend gebouw"));
        EXPECT_EQ(FDialogs.AskedMessages().size(), asked) << "the next project met an error";
    }
};

// ---- Bad project files ----------------------------------------------------------------------------------

// A file made by the test's own hand; the fixture gives the paths and a sound project to start from.
struct TBadFileCase {
    const char *Name;
    std::function<QString(class BadFiles &)> Make;
    // The lead line the person reads (%1 the file); empty: the file opens.
    const char *Lead;
    // The open project with its unsaved edit stays (nothing was read).
    bool Keeps;
};

void PrintTo(const TBadFileCase &c, std::ostream *os)
{
    *os << c.Name;
}

class BadFiles : public BadInput, public ::testing::WithParamInterface<TBadFileCase> {
public:
    using BadInput::Path;
    using BadInput::SoundProject;
    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString file = Path(QString::fromLatin1(name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QByteArray Bytes(const QString &file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

TEST_P(BadFiles, AreRefusedWithAMessageAndTheWorkGoesOn)
{
    const TBadFileCase &c = GetParam();
    TGebouw *unsaved = FurnishedBuilding(U("Onopgeslagen werk"));
    const QString figure = FWindow->StatusFigure();
    ASSERT_TRUE(Project()->IsModified());
    ASSERT_NE(unsaved, nullptr);
    const QString file = c.Make(*this);

    FDialogs.Press(U("Nee")); // the person lets the unsaved work go for the file
    FDialogs.ChooseFile(file);
    const QString lead = QString::fromUtf8(c.Lead);
    if (!lead.isEmpty())
        FDialogs.Press(QStringLiteral("OK"));
    Command("actBestOpen");

    ASSERT_NE(Project(), nullptr);
    const QStringList errors = Errors();
    if (lead.isEmpty()) {
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_EQ(Project()->GetFilename(), file);
        ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
        // The file's building calculates like any other.
        EXPECT_TRUE(std::isfinite(ProgramFigure(Building(0))));
        EXPECT_GT(ProgramFigure(Building(0)), 0.0);
    } else {
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(lead.arg(file))) << errors[0].toStdString();
        if (c.Keeps) {
            ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
            EXPECT_EQ(Building(0)->GetOntwerp()->GetDescription(), U("Onopgeslagen werk"));
            EXPECT_TRUE(Project()->IsModified());
            Select(Building(0)->GetOntwerp());
            EXPECT_EQ(FWindow->StatusFigure(), figure);
        } else {
            EXPECT_TRUE(Project()->GetFilename().isEmpty());
            EXPECT_EQ(Wijk()->GetGebouwList().Count(), 0);
            // Nothing of the refused file stays behind in the new project's database.
            EXPECT_EQ(Project()
                          ->GetDB()
                          .QueryValue(QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE name "
                                                     "NOT IN ('Building', 'Building_Product', "
                                                     "'Building_Product_Part', 'Building_Product_Building', "
                                                     "'Building_Product_Part_Product', "
                                                     "'Building_Product_Result', 'v_Building_Result') "
                                                     "AND name NOT LIKE "
                                                     "'sqlite\\_%' ESCAPE '\\'"))
                          .toInt(),
                      0);
        }
    }
    ExpectNextProjectSavesAndOpens();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(
        TBadFileCase{"EmptyFile", [](BadFiles &t) { return t.Write("leeg.lumo", QByteArray()); },
                     "Bestand %1 is ongeldig.", false},
        TBadFileCase{"AnotherDatabase",
                     [](BadFiles &t) {
                         const QString file = t.Path(QStringLiteral("klanten.lumo"));
                         TSQLiteDatabase db(file);
                         db.ExecSQL(QStringLiteral("CREATE TABLE Klant (naam TEXT NOT NULL)"));
                         db.ExecSQL(QStringLiteral("INSERT INTO Klant VALUES ('Jansen')"));
                         return file;
                     },
                     "Bestand %1 is ongeldig.", false},
        TBadFileCase{"RandomBytes",
                     [](BadFiles &t) {
                         std::mt19937 random(27);
                         QByteArray bytes(16384, '\0');
                         for (char &b : bytes)
                             b = char(random() & 0xff);
                         return t.Write("ruis.lumo", bytes);
                     },
                     "Bestand %1 is ongeldig.", false},
        TBadFileCase{"TruncatedProject",
                     [](BadFiles &t) {
                         const QByteArray whole = t.Bytes(t.SoundProject("heel.lumo"));
                         return t.Write("half.lumo", whole.left(whole.size() / 2));
                     },
                     "Bestand %1 is beschadigd.", false},
        TBadFileCase{"DamagedPages",
                     [](BadFiles &t) {
                         // The section values' first page claims far more cells than fit.
                         return t.Write("kapot.lumo",
                                        BytesWithADamagedPage(t.SoundProject("gaaf.lumo"),
                                                              QStringLiteral("Section_Property")));
                     },
                     "Bestand %1 is beschadigd.", false},
        TBadFileCase{
            "VirtualSectionTable",
            [](BadFiles &t) {
                const QString file = t.Path(QStringLiteral("virtueel.lumo"));
                TSQLiteDatabase db(file);
                db.ExecScript(QStringLiteral(
                    "CREATE VIRTUAL TABLE Section USING fts5(section_id, parent_section_id, ordinal, "
                    "section_head, section_name);"
                    "CREATE TABLE Section_Property (section_id INTEGER NOT NULL, ordinal INTEGER NOT "
                    "NULL, property_name TEXT, property_value NOT NULL, property_type TEXT NOT NULL);"
                    "INSERT INTO Section VALUES (0, NULL, 0, 'FileId', 'VDFL400');"));
                return file;
            },
            "Bestand %1 is ongeldig.", false},
        TBadFileCase{"SectionReplacedByAView",
                     [](BadFiles &t) {
                         return t.SoundProject("view.lumo", QStringLiteral("ALTER TABLE Section RENAME TO "
                                                                           "Sectie; CREATE VIEW Section AS "
                                                                           "SELECT * FROM Sectie;"));
                     },
                     "Bestand %1 is ongeldig.", false},
        TBadFileCase{"MissingColumn",
                     [](BadFiles &t) {
                         return t.SoundProject("kolom.lumo", QStringLiteral("ALTER TABLE Section_Property "
                                                                            "DROP COLUMN property_value;"));
                     },
                     "Bestand %1 is ongeldig.", false},
        TBadFileCase{"NodeIdAtTheTopOfTheRange",
                     [](BadFiles &t) {
                         return t.SoundProject(
                             "id.lumo", QStringLiteral("UPDATE Section_Property SET property_value = "
                                                       "2147483647 WHERE rowid = (SELECT min(rowid) FROM "
                                                       "Section_Property WHERE property_name = 'ID');"));
                     },
                     "Project %1 is niet correct ingelezen.", false},
        TBadFileCase{"HugeBuildingLife",
                     [](BadFiles &t) {
                         return t.SoundProject("eeuwig.lumo",
                                               QStringLiteral("UPDATE Section_Property SET property_value = "
                                                              "2000000000 WHERE property_name = "
                                                              "'LevensduurGebouw';"));
                     },
                     "", false},
        TBadFileCase{
            "ExtraRequiredColumnInTheStore",
            [](BadFiles &t) {
                // Opens; before the store tables were made anew, no save could write a row.
                return t.SoundProject(
                    "extra.lumo",
                    QStringLiteral(
                        "CREATE TABLE Extra (section_id INTEGER NOT NULL REFERENCES Section(section_id) "
                        "ON DELETE CASCADE, ordinal INTEGER NOT NULL, property_name TEXT, property_value "
                        "NOT NULL, property_type TEXT NOT NULL, verplicht TEXT NOT NULL, UNIQUE "
                        "(section_id, ordinal));"
                        "INSERT INTO Extra SELECT *, 'x' FROM Section_Property;"
                        "DROP TABLE Section_Property;"
                        "ALTER TABLE Extra RENAME TO Section_Property;"));
            },
            "", false},
        TBadFileCase{"Fifo",
                     [](BadFiles &t) {
                         const QString file = t.Path(QStringLiteral("pijp.lumo"));
                         EXPECT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
                         return file;
                     },
                     "Bestand %1 is geen gewoon bestand en kan niet worden geopend.", true},
        TBadFileCase{"LinkToADevice",
                     [](BadFiles &t) {
                         const QString file = t.Path(QStringLiteral("nul.lumo"));
                         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
                         return file;
                     },
                     "Bestand %1 is geen gewoon bestand en kan niet worden geopend.", true},
        TBadFileCase{"NoRightToRead",
                     [](BadFiles &t) {
                         // A sound project nobody may read; without its owner's read bit an administrator
                         // is refused too, so the case holds whoever runs it.
                         const QString file = t.SoundProject("geheim.lumo");
                         EXPECT_TRUE(QFile::setPermissions(file, QFileDevice::Permissions()));
                         return file;
                     },
                     "Bestand %1 kan niet worden gelezen: geen leesrechten.", true}),
    [](const ::testing::TestParamInfo<TBadFileCase> &info) { return std::string(info.param.Name); });

// ---- A damaged catalogue --------------------------------------------------------------------------------

// Start-up on a catalogue that lacks a table the calculation reads.
class DamagedCatalogue : public BadInput, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        FFiles.WriteCatalogue(QStringLiteral("DROP TABLE %1;").arg(QString::fromLatin1(GetParam())));
        FFiles.WriteShadowPrices();
        FDialogs.Press(QStringLiteral("OK"));
        BadInput::SetUp();
    }

    TCommandLine CommandLine() const override
    {
        TCommandLine line;
        line.Catalog = FFiles.CatalogueFile();
        return line;
    }

    TShadowPriceScope FPrices;
    TNmdTestFiles FFiles;
};

TEST_P(DamagedCatalogue, GivesAMessageAtStartUpAndTheProgramGoesOnWithoutIt)
{
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(
        Errors()[0].startsWith(kLeadCatalogueUnusable.arg(QDir::toNativeSeparators(FFiles.CatalogueFile()))))
        << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("tabel %1").arg(QString::fromLatin1(GetParam()))));
    EXPECT_EQ(NmdCatalogue, nullptr);
    ASSERT_EQ(Project()->GetWijkCount(), 1);
    ExpectNextProjectSavesAndOpens();
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedCatalogue,
                         ::testing::Values("Afval", "Profielmilieueffect", "Milieucategorie",
                                           "Productonderdeel", "Product", "Productvariant",
                                           "Productonderdeelhoeveelheid", "Basisprofiel"));

// ---- Edits, pastes and examples -------------------------------------------------------------------------

TEST_F(BadInput, DimensionsBeyondTheRoundingRangeStillCalculateEveryBuilding)
{
    TGebouw *other = FurnishedBuilding(U("Buurman"));
    const double otherFigure = ProgramFigure(other);
    AddBuilding(U("Kozijnen"), 0);
    TGebouw *building = Building(1);
    SetFloorAreaAndLife(building, U("120"));
    AddLine(building, {TBouwdeelSoort::Gevels, "GV205", "4"});
    const double ordinary = ProgramFigure(building);
    ASSERT_GT(ordinary, 0.0);
    ASSERT_TRUE(frm_MatLibBasic->isVisible());
    // Two dimensions of 6,000,000 mm: the scale factor times 100 is beyond the 32-bit range.
    TypeAndLeave(frm_MatLibBasic->DimEdit(1), U("6000000"));
    TypeAndLeave(frm_MatLibBasic->DimEdit(2), U("6000000"));

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    TBouwDeelMat *line = Part(building, TBouwdeelSoort::Gevels)->GetBouwDeelmatList().GetBouwdeelMat(0);
    EXPECT_DOUBLE_EQ(line->GetDimValue(1), 6000000.0);
    EXPECT_DOUBLE_EQ(line->GetDimValue(2), 6000000.0);
    const double figure = ProgramFigure(building);
    EXPECT_TRUE(std::isfinite(figure));
    EXPECT_GT(figure, ordinary); // the window's parts scaled some 27.7 million times
    ExpectFigureShown(building);
    // The neighbour's calculation was not stopped by it.
    EXPECT_NEAR(ProgramFigure(other), otherFigure, 1e-9 * otherFigure);
    ExpectNextProjectSavesAndOpens();
}

struct TPasteCase {
    const char *Name;
    // The payload the clipboard holds, made from the copy of a furnished building.
    std::function<QByteArray(const QByteArray &copy)> Payload;
};

void PrintTo(const TPasteCase &c, std::ostream *os)
{
    *os << c.Name;
}

class BadPaste : public BadInput, public ::testing::WithParamInterface<TPasteCase> {};

TEST_P(BadPaste, ChangesNothingAndSaysSo)
{
    TGebouw *building = FurnishedBuilding(U("Rijwoning"));
    const QString figure = FWindow->StatusFigure();
    Select(building->GetOntwerp());
    Command("actBewCopy");
    const QByteArray copy = QGuiApplication::clipboard()->mimeData()->data(NodeClipboardMimeType());
    ASSERT_FALSE(copy.isEmpty());
    auto *mime = new QMimeData;
    mime->setData(NodeClipboardMimeType(), GetParam().Payload(copy));
    QGuiApplication::clipboard()->setMimeData(mime);
    FWindow->ActionListUpdate();

    FDialogs.Press(QStringLiteral("OK"));
    Command("actBewPast");

    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].startsWith(kLeadPasteFailed)) << Errors()[0].toStdString();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0), building);
    // Nothing half-read stays in any of the three trees.
    EXPECT_EQ(Wijk()->GetOntwerp()->GetKidList().Count(), Wijk()->GetReferentie()->GetKidList().Count());
    Select(building->GetOntwerp());
    EXPECT_EQ(FWindow->StatusFigure(), figure);
    ExpectNextProjectSavesAndOpens();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadPaste,
    ::testing::Values(
        TPasteCase{"CutOff", [](const QByteArray &copy) { return copy.left(copy.size() * 2 / 3); }},
        TPasteCase{"HeadersOnly", [](const QByteArray &copy) { return copy.left(48); }},
        TPasteCase{"ForeignBytes",
                   [](const QByteArray &) { return QByteArray("{\"gebouw\": \"van elders\"}"); }}),
    [](const ::testing::TestParamInfo<TPasteCase> &info) { return std::string(info.param.Name); });

// A paste the calculation fails on is taken out whole, of a building as of a neighbourhood.
struct TFailingPasteCase {
    const char *Name;
    bool Neighbourhood;
};

void PrintTo(const TFailingPasteCase &c, std::ostream *os)
{
    *os << c.Name;
}

class FailingPaste : public BadInput, public ::testing::WithParamInterface<TFailingPasteCase> {
protected:
    int Copies() const
    {
        return GetParam().Neighbourhood ? Project()->GetWijkCount() : Wijk()->GetGebouwList().Count();
    }
};

TEST_P(FailingPaste, TakesThePastedNodeOutAgainAndChangesNothing)
{
    TGebouw *building = FurnishedBuilding(U("Rijwoning"));
    const double figure = ProgramFigure(building);
    if (GetParam().Neighbourhood)
        Select(Wijk());
    else
        Select(building->GetOntwerp());
    Command("actBewCopy");
    FWindow->ActionListUpdate();
    ASSERT_EQ(Copies(), 1);
    // Whatever makes the calculation fail on the copy: here the project database refuses every building
    // newer than the ones there are now.
    Project()->GetDB().ExecSQL(
        QStringLiteral("CREATE TEMP TRIGGER weiger_kopie BEFORE INSERT ON main.Building "
                       "WHEN NEW.data_id > %1 BEGIN SELECT RAISE(ABORT, 'rekenfout in "
                       "de kopie'); END")
            .arg(GetTreeHighId(Project())));
    FDialogs.Press(QStringLiteral("OK"));
    Command("actBewPast");

    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].startsWith(kLeadPasteNotCalculated)) << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].contains(U("rekenfout in de kopie"))) << Errors()[0].toStdString();
    EXPECT_EQ(Copies(), 1);
    ASSERT_EQ(Project()->GetWijkCount(), 1);
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0), building);
    EXPECT_EQ(Wijk()->GetOntwerp()->GetKidList().Count(), Wijk()->GetReferentie()->GetKidList().Count());
    EXPECT_NEAR(ProgramFigure(building), figure, 1e-9 * figure);
    Select(building->GetOntwerp());
    ExpectFigureShown(building);

    // Without the fault the same paste goes through.
    Project()->GetDB().ExecSQL(QStringLiteral("DROP TRIGGER temp.weiger_kopie"));
    Command("actBewPast");
    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(Copies(), 2);
    ExpectNextProjectSavesAndOpens();
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingPaste,
                         ::testing::Values(TFailingPasteCase{"Building", false},
                                           TFailingPasteCase{"Neighbourhood", true}),
                         [](const ::testing::TestParamInfo<TFailingPasteCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(BadInput, AnExampleWhoseCalculationFailsIsNotKept)
{
    TGebouw *building = FurnishedBuilding(U("Bestaand werk"));
    const double figure = ProgramFigure(building);
    // Whatever makes the example's first calculation fail: here its floor area, which the project
    // database refuses.
    Project()->GetDB().ExecSQL(QStringLiteral(
        "CREATE TEMP TRIGGER weiger_voorbeeld BEFORE INSERT ON main.Building "
        "WHEN NEW.gross_floor_area = 4321 BEGIN SELECT RAISE(ABORT, 'rekenfout in het voorbeeld'); "
        "END"));
    SetWizardDialogRunner([](Tfrm_WizardNMD &dialog) {
        dialog.SetActiveIndex(0);
        dialog.SetBVO(4321.0);
        dialog.accept();
        return dialog.result();
    });
    Select(Wijk()->GetOntwerp());
    FDialogs.Press(QStringLiteral("OK"));
    Command("actWizard");
    SetWizardDialogRunner({});

    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(U("kan niet worden overgenomen: de berekening ervan is mislukt")))
        << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].contains(U("rekenfout in het voorbeeld")));
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0), building);
    EXPECT_EQ(Wijk()->GetOntwerp()->GetKidList().Count(), Wijk()->GetReferentie()->GetKidList().Count());
    EXPECT_NEAR(ProgramFigure(building), figure, 1e-9 * figure);

    // The next edit calculates as before.
    Project()->GetDB().ExecSQL(QStringLiteral("DROP TRIGGER temp.weiger_voorbeeld"));
    SetFloorAreaAndLife(building, U("150"));
    EXPECT_NEAR(ProgramFigure(building), figure * 120.0 / 150.0, 1e-9 * figure);
    ExpectNextProjectSavesAndOpens();
}

// ---- Saving ---------------------------------------------------------------------------------------------

TEST_F(BadInput, ASaveBeyondTheFileSizeLimitFailsWithAMessage)
{
    FurnishedBuilding(U("Te groot"));
    const QString file = Path(QStringLiteral("groot.lumo"));
    FDialogs.ChooseFile(file);
    FDialogs.Press(QStringLiteral("OK"));
    {
        const TFileSizeLimit limit(4096);
        Command("actBestSaveAs");
    }
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].startsWith(kLeadFileNotSaved.arg(file))) << Errors()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("groot.~01"))));
    EXPECT_TRUE(Project()->IsModified());
    EXPECT_TRUE(Project()->GetFilename().isEmpty());
    ExpectNextProjectSavesAndOpens();
}

TEST_F(BadInput, AFailedSaveIsNoRecentFile)
{
    FurnishedBuilding(U("Eerste"));
    const QString file = Path(QStringLiteral("eerste.lumo"));
    FDialogs.ChooseFile(file);
    Command("actBestSaveAs");
    ASSERT_EQ(FWindow->RecentFiles()->GetFile(1), file);
    FWindow->RecentFiles()->AddFile(Path(QStringLiteral("later.lumo")));
    // The file became a folder meanwhile: the next save cannot replace it.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(QDir(file).filePath(QStringLiteral("inhoud"))));
    SetFloorAreaAndLife(Building(0), U("130"));

    FDialogs.Press(QStringLiteral("OK"));
    Command("actBestSave");
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].startsWith(kLeadFileNotSaved.arg(file))) << Errors()[0].toStdString();
    EXPECT_EQ(FWindow->RecentFiles()->GetFile(1), Path(QStringLiteral("later.lumo")));
    EXPECT_EQ(FWindow->RecentFiles()->GetFile(2), file);
    EXPECT_TRUE(Project()->IsModified());
}

TEST_F(BadInput, AProjectThatCannotBeCalculatedIsSavedAsItIsAndCalculatesOnceCorrected)
{
    // A stored choice out of its list, set by one update of a saved file: the building cannot be
    // calculated.
    const QString file = SoundProject(
        "kantoor.lumo",
        QStringLiteral(
            "UPDATE Section_Property SET property_value = -1 WHERE property_name = 'OppWerkNemer' AND "
            "section_id = (SELECT min(section_id) FROM Section WHERE section_head = "
            "'TEnGebouwGebruik')"),
        true);
    const std::string stored = StoredValues(file);
    FDialogs.ChooseFile(file);
    FDialogs.Press(QStringLiteral("OK"));
    Command("actBestOpen");
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_TRUE(Errors()[0].contains(QStringLiteral("Range check error"))) << Errors()[0].toStdString();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_FALSE(Project()->IsModified());

    // Saved all the same, with a word that it was not calculated; the next opening calculates anew.
    FDialogs.Press(QStringLiteral("OK"));
    Command("actBestSave");
    ASSERT_EQ(FDialogs.AskedMessages().size(), 2);
    const TMessageRequest &warning = FDialogs.AskedMessages().back();
    EXPECT_EQ(warning.MessageType, TMessageType::MtWarning);
    EXPECT_EQ(warning.Body,
              LeadAndDetail(kLeadSavedNotCalculated.arg(file),
                            QStringLiteral("De berekening van gebouw \"%1\" is mislukt: Range check error")
                                .arg(Building(0)->GetOntwerp()->GetDescription())));
    EXPECT_FALSE(Project()->IsModified());
    EXPECT_EQ(StoredValues(file), stored);
    EXPECT_FALSE(HasCalculationIdentity(file));

    // The person corrects the choice in its form (the program's tree does not show the energy components:
    // their form is shown in the pane as a node shows it): the building calculates, and the next save says
    // nothing.
    TEnModule *energy = Building(0)->GetOntwerp()->GetEnModule();
    ASSERT_NE(energy, nullptr);
    energy->GetGebouwGebruik()->ShowForm(FWindow->ContentPane());
    ASSERT_TRUE(frm_GebGebruik->isVisibleTo(FWindow->ContentPane()));
    FormInput::PickCode(FormInput::Control<TtolvernComboBox>(*frm_GebGebruik, "rzCbxOppWerknemer"), 2);
    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(energy->GetGebouwGebruik()->GetOppWerkNemer(), 2);
    EXPECT_GT(ProgramFigure(Building(0)), 0.0);
    Command("actBestSave");
    EXPECT_EQ(FDialogs.AskedMessages().size(), 2);
    EXPECT_TRUE(HasCalculationIdentity(file));
    EXPECT_FALSE(Project()->IsModified());
    ExpectNextProjectSavesAndOpens();
}

TEST_F(BadInput, ASaveIntoAFolderThatCannotBeWrittenNamesTheFolder)
{
    FurnishedBuilding(U("Nergens te bewaren"));
    const QString folder = Path(QStringLiteral("dicht"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Without its owner's write bit the folder is closed to an administrator too.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString file = QDir(folder).filePath(QStringLiteral("nieuw.lumo"));
    FDialogs.ChooseFile(file);
    FDialogs.Press(QStringLiteral("OK"));
    Command("actBestSaveAs");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], LeadAndDetail(kLeadFileNotSaved.arg(file),
                                         kReasonFolderNotWritable.arg(QDir::toNativeSeparators(folder))));
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_TRUE(Project()->IsModified());
    EXPECT_TRUE(Project()->GetFilename().isEmpty());
    ExpectNextProjectSavesAndOpens();
}

// A project name from a file: shown on one line in the tree, kept whole where the program could have
// stored it, cut with a message beyond the bound of a file's texts. Opening never marks the project
// modified.
struct TLongNameCase {
    const char *Name;
    // The SQL value of the project's name.
    const char *Value;
    qsizetype Length;
    QString Label;
    bool Cut;
};

void PrintTo(const TLongNameCase &c, std::ostream *os)
{
    *os << c.Name;
}

class LongNames : public BadInput, public ::testing::WithParamInterface<TLongNameCase> {};

TEST_P(LongNames, OpenOnOneLineUnmodifiedAndAreCutOnlyBeyondTheBound)
{
    const TLongNameCase &c = GetParam();
    // A project as the program saves it, its name then changed in the file.
    FurnishedBuilding(U("Woning"));
    const QString file = Path(QStringLiteral("naam.lumo"));
    FDialogs.ChooseFile(file);
    Command("actBestSaveAs");
    TSQLiteDatabase(file).ExecSQL(QStringLiteral("UPDATE Section_Property SET property_value = %1 WHERE "
                                                 "property_name = 'Description' AND section_id = (SELECT "
                                                 "section_id FROM Section WHERE section_head = 'TProject')")
                                      .arg(QString::fromLatin1(c.Value)));
    Command("actBestNew");
    FDialogs.ChooseFile(file);
    if (c.Cut)
        FDialogs.Press(QStringLiteral("OK"));
    Command("actBestOpen");

    EXPECT_TRUE(Errors().isEmpty()) << Errors().join('\n').toStdString();
    ASSERT_EQ(FDialogs.AskedMessages().size(), c.Cut ? 1 : 0);
    if (c.Cut) {
        EXPECT_TRUE(FDialogs.AskedMessages()[0].Body.startsWith(
            QStringLiteral("Een tekst in het bestand was langer dan 65.536 tekens en is ingekort: \"%1…\".")
                .arg(Project()->GetDescription().left(40))))
            << FDialogs.AskedMessages()[0].Body.toStdString();
    }
    EXPECT_EQ(Project()->GetDescription().size(), c.Length);
    EXPECT_EQ(FWindow->ActiveDataNode(), Project());
    EXPECT_FALSE(Project()->IsModified());
    QTreeWidgetItem *item = Project()->GetTreeNode();
    ASSERT_NE(item, nullptr);
    // The label as the tree paints and measures it; the item keeps the whole name.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(FWindow->Tree(0)->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(item->data(0, Qt::DisplayRole), QLocale()).toStdString(),
              c.Label.toStdString());
    EXPECT_EQ(item->text(0), Project()->GetDescription());
    // Saved and opened again, what was read stays as it was.
    const QString description = Project()->GetDescription();
    Command("actBestSave");
    Command("actBestNew");
    FDialogs.ChooseFile(file);
    Command("actBestOpen");
    EXPECT_EQ(Project()->GetDescription(), description);
    EXPECT_FALSE(Project()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongNames,
    ::testing::Values(TLongNameCase{"Plain", "'Gewoon'", 6, QStringLiteral("Gewoon"), false},
                      TLongNameCase{"LongerThanTheForm", "'Nieuwbouw ' || printf('%.90c', 'w')", 100,
                                    QStringLiteral("Nieuwbouw ") + QString(90, QLatin1Char('w')), false},
                      TLongNameCase{"SeveralLines", "'Eerste regel' || char(10) || 'tweede regel'", 25,
                                    QStringLiteral("Eerste regel…"), false},
                      // A label shows 255 characters and the ellipsis.
                      TLongNameCase{"BeyondTheBound", "'Lang project ' || hex(zeroblob(50000))", 65536,
                                    QStringLiteral("Lang project ") + QString(242, QLatin1Char('0')) +
                                        QStringLiteral("…"),
                                    true}),
    [](const ::testing::TestParamInfo<TLongNameCase> &info) { return std::string(info.param.Name); });

// ---- The save question, collapsing and the neighbourhood clipboard --------------------------------------

TEST_F(BadInput, CollapsingKeepsTheSaveQuestion)
{
    FurnishedBuilding(U("Niet opgeslagen"));
    ASSERT_TRUE(Project()->IsModified());
    Command("actCollapsTree");
    EXPECT_TRUE(Project()->IsModified());

    // New, open and closing the window ask first; "Annuleren" keeps the work.
    FDialogs.Press(U("Annuleren"));
    Command("actBestNew");
    FDialogs.Press(U("Annuleren"));
    Command("actBestOpen");
    FDialogs.Press(U("Annuleren"));
    EXPECT_FALSE(FWindow->close());
    ASSERT_EQ(FDialogs.AskedMessages().size(), 3);
    for (const TMessageRequest &question : FDialogs.AskedMessages())
        EXPECT_EQ(question.Body, U("Wilt u het huidige project eerst opslaan?"));
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0)->GetOntwerp()->GetDescription(), U("Niet opgeslagen"));
}

TEST_F(BadInput, ANeighbourhoodIsCopiedAndPastedWithItsBuildings)
{
    TGebouw *building = FurnishedBuilding(U("In de wijk"));
    const double figure = ProgramFigure(building);
    Wijk()->SetDescription(U("Centrum"));
    Select(Wijk());
    Command("actBewCopy");
    ASSERT_TRUE(ClipboardHoldsNode());
    FWindow->ActionListUpdate();
    ASSERT_TRUE(FWindow->Action(QStringLiteral("actBewPast"))->isEnabled());
    Command("actBewPast");

    ASSERT_EQ(Project()->GetWijkCount(), 2);
    auto *copy = dynamic_cast<TWijk *>(Project()->GetKidList().DataNodes(1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDescription(), U("Centrum"));
    ASSERT_EQ(copy->GetGebouwList().Count(), 1);
    TGebouw *pasted = copy->GetGebouwList().GetGebouw(0);
    EXPECT_NE(pasted->GetID(), building->GetID());
    EXPECT_NEAR(ProgramFigure(pasted), figure, 1e-9 * figure);
    EXPECT_EQ(FWindow->ActiveDataNode(), copy);
    EXPECT_TRUE(Errors().isEmpty());
}

} // namespace
