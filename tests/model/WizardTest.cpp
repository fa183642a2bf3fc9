// The building wizard: the example archive, the dialog, taking in an example building scaled to a floor
// area, and refusing whatever example it cannot take in without changing the project.
#include "model/VdFWizardNMD.h"

#include "../support/NmdTestCatalogue.h"
#include "../support/ProjectFileValues.h"
#include "../support/ScriptedDialogs.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/C_Edit.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdIdDispatch.h"
#include "core/VdSqlite.h"
#include "core/VdTreeWalker.h"
#include "model/Factory.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zip.h>

#include <gtest/gtest.h>

namespace {

// One item of a test archive: its name, with folders if any, and its uncompressed bytes.
struct TZipItem {
    QString Name;
    QByteArray Data;
};

// Writes a zip archive with the items in order; stored items are not compressed, so that a byte of their
// data can be spoilt in the file.
void WriteZip(const QString &fileName, const QList<TZipItem> &items, bool stored = false)
{
    int error = 0;
    // ZIP_TRUNCATE makes the archive start empty even if a file of this name is already there.
    zip_t *zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr) << error;
    for (const TZipItem &item : items) {
        // The last argument 0 leaves the bytes with the caller, and libzip reads them only when
        // the archive is closed. The items must therefore stay alive and unchanged until
        // zip_close, which the reference parameter ensures here.
        zip_source_t *source =
            zip_source_buffer(zip, item.Data.constData(), zip_uint64_t(item.Data.size()), 0);
        ASSERT_NE(source, nullptr);
        // Once this succeeds the archive owns the source, so it is not freed here. The flag marks
        // the name as UTF-8.
        const zip_int64_t index = zip_file_add(zip, item.Name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(zip);
        if (stored)
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The file is written at this point, so errors in the data or on the disk come up here and not
    // at the calls above.
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

// A file that cannot be opened is recorded as a failure and gives empty bytes. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// Relies on a new project having a neighbourhood as its first kid; any other kind of node gives a
// null pointer.
TWijk *FirstWijk(TProject &project)
{
    return dynamic_cast<TWijk *>(project.GetKidList().DataNodes(0));
}

// The materials module of the design side; the reference is not looked at.
TMatModule *Materials(TGebouw *building)
{
    return building->GetOntwerp()->FirstKidOf<TMatModule>();
}

// The list takes ownership of the new line and returns a plain pointer, through which the line is
// filled afterwards. A part of the given kind must already be in the building, as it is not
// checked.
void AddLine(TGebouw *building, TBouwdeelSoort soort, const QString &code, double quantity)
{
    TBouwdeel *part = Materials(building)->GetBouwDeelList().FindSoort(soort);
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    line->SetProductCode(code);
    line->SetHoeveelheid(quantity);
}

// Puts the lines of all parts into one list, part by part in the order of the parts list. The
// result can be compared with kExampleLines because that table is sorted the same way.
QList<double> Quantities(TGebouw *building)
{
    QList<double> quantities;
    const TBouwdeelList &parts = Materials(building)->GetBouwDeelList();
    for (int p = 0; p < parts.Count(); ++p)
        for (const auto &line : parts.GetBouwdeel(p)->GetBouwDeelmatList())
            quantities << line->GetHoeveelheid();
    return quantities;
}

// Adds the node itself and then everything below it. An id that occurs twice is added twice, which
// is what lets the caller find duplicates.
void CollectIds(TDataNode *node, QList<int> &ids)
{
    ids << node->GetID();
    for (TDataNode *kid : node->GetKidList())
        CollectIds(kid, ids);
}

// The materials lines of the example dwelling and the function it has.
const struct {
    TBouwdeelSoort Soort;
    const char *Code;
    double Hoeveelheid;
} kExampleLines[] = {{TBouwdeelSoort::Fundering, "FU103", 12.0},
                     {TBouwdeelSoort::Fundering, "FU106", 3.0},
                     {TBouwdeelSoort::Gevels, "GV201", 80.0},
                     {TBouwdeelSoort::Daken, "DK502", 50.0}};

// Starts from a copy of the building's present function, so that fields not set here keep their
// values. The position must be that of the same function in GebouwFunctieWList; otherwise the id
// and the description would disagree.
void SetFunctie(TGebouw *building, TGebouwFunctie functie, int position)
{
    TGebruiksFunctie function;
    function.Assign(*building->GetGebruiksFunctie());
    function.SetID(functie);
    function.SetDescr(GebouwFunctieWList.Strings(position));
    function.SetEPCEis(EPCEisForFunctie(functie));
    building->SetGebruiksFunctie(function);
}

// Fixture with a temporary directory and a new project for each test. Tests set a dialog runner
// first and then call RunGebouwWizard, so no window waits for a person. The parameterised suites
// below derive from it, and the helpers are public so that their case table can call them.
class Wizard : public ::testing::Test {
public:
    static void SetUpTestSuite() { UseShippedCatalogue(); }
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The data paths are turned away from the user's own data before the project is created,
        // so that whatever is looked up later already gets the test location.
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        TFactory::Register();
        FProject = TFactory::CreateProject();
    }
    // The runner outlives a test, and the one set by Choose holds a pointer to this fixture. It is
    // removed here before the fixture is destroyed.
    void TearDown() override { SetWizardDialogRunner({}); }

    QString Path(const QString &name) const { return FDir.filePath(name); }
    TWijk &Wijk() const { return *FirstWijk(*FProject); }
    TWijkScenario &Ontwerp() const { return *Wijk().GetOntwerp(); }
    int BuildingCount() const { return Wijk().GetGebouwList().Count(); }

    // A project file whose first building is of the kind given, with BVO 120 and the example lines.
    QString SaveExample(const QString &name, TGebouwType kind = TGebouwType::WN, double bvo = 120.0)
    {
        // The example is built in a project of its own, so that FProject gets nothing but what the
        // wizard brings in.
        std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
        TWijk *wijk = FirstWijk(*project);
        TGebouw *building = kind == TGebouwType::WO   ? wijk->InsertWO()
                            : kind == TGebouwType::UN ? wijk->InsertUN()
                            : kind == TGebouwType::UO ? wijk->InsertUO()
                                                      : wijk->InsertWN();
        building->GetOntwerp()->SetDescription(QStringLiteral("Voorbeeld ") + name);
        building->GetOntwerp()->SetSurfaceBVO(bvo);
        // A count of 3 instead of the usual 1 lets a test see that the count is taken over and not
        // scaled.
        building->GetOntwerp()->SetBuildingCount(3);
        // The other kinds keep the function they get when inserted, since gfAppart is a function
        // for dwellings.
        if (kind == TGebouwType::WN)
            SetFunctie(building, gfAppart, 0);
        for (const auto &line : kExampleLines)
            AddLine(building, line.Soort, QString::fromLatin1(line.Code), line.Hoeveelheid);
        const QString file = Path(name + QStringLiteral(".lumo"));
        EXPECT_TRUE(project->SaveToFile(file));
        return file;
    }

    // The archive of one example item.
    QString ArchiveOf(const QString &itemName, const QByteArray &data, bool stored = false)
    {
        // The counter gives each archive of a test its own name, so that a second one does not
        // overwrite the first.
        const QString file = Path(QStringLiteral("voorbeelden-%1.zip").arg(++FArchives));
        WriteZip(file, {{itemName, data}}, stored);
        return file;
    }

    // The person chooses the example at that position and enters the floor area, then presses OK.
    void Choose(int index, double bvo)
    {
        // The lambda runs later, inside RunGebouwWizard, so the index and the area are captured by
        // value. It returns the dialog's own result instead of a fixed Accepted, because accept
        // can refuse the input. The offered names are kept in FListed for the test to check.
        SetWizardDialogRunner([this, index, bvo](Tfrm_WizardNMD &dialog) {
            FListed = dialog.Voorbeeldgebouwen();
            dialog.SetActiveIndex(index);
            dialog.SetBVO(bvo);
            dialog.accept();
            return dialog.result();
        });
    }

    // Any message nobody expected fails the test instead of waiting for a click.
    TScriptedDialogs FUnexpected;
    // Declared before the project, so that it is destroyed after it and the directory is still
    // there while the project goes away.
    QTemporaryDir FDir;
    std::unique_ptr<TProject_UI> FProject;
    QStringList FListed;
    int FArchives = 0;
};

TEST_F(Wizard, ListsTheProjectItemsOfTheArchiveWithoutExtensionInArchiveOrder)
{
    // Three of the five items count: the extension is compared without regard to capitals, it has
    // to be at the very end, and the folder remains part of the name.
    const QString file = Path(QStringLiteral("lijst.zip"));
    WriteZip(file, {{QStringLiteral("a.lumo"), "1"},
                    {QStringLiteral("x.txt"), "2"},
                    {QStringLiteral("B.LUMO"), "3"},
                    {QStringLiteral("map/c.Lumo"), "4"},
                    {QStringLiteral("d.lumo.bak"), "5"}});
    const TVoorbeeldArchief archief(file);
    EXPECT_EQ(archief.Voorbeelden(), QStringList({"a", "B", "map/c"}));

    // The dialog offers the same list with the first chosen; cancelling changes nothing.
    QStringList offered;
    QString chosen;
    double bvo = 0.0;
    SetWizardDialogRunner([&](Tfrm_WizardNMD &dialog) {
        offered = dialog.Voorbeeldgebouwen();
        chosen = dialog.GetActiveVoorbeeldgebouw();
        bvo = dialog.GetBVO();
        // The runner reads what the dialog shows on opening and leaves without a choice, so the
        // first example and the area of 100 are the dialog's own starting values.
        return int(QDialog::Rejected);
    });
    const int before = Ontwerp().GetKidList().Count();
    RunGebouwWizard(Ontwerp(), file);
    EXPECT_EQ(offered, QStringList({"a", "B", "map/c"}));
    EXPECT_EQ(chosen, QStringLiteral("a"));
    EXPECT_EQ(bvo, 100.0);
    EXPECT_EQ(BuildingCount(), 0);
    EXPECT_EQ(Ontwerp().GetKidList().Count(), before);
}

TEST_F(Wizard, ExtractsAnItemWhoseExtensionIsInCapitals)
{
    const QString file = Path(QStringLiteral("hoofdletters.zip"));
    // The text item in front makes the two ways of counting differ: "B.LUMO" is item 1 of the
    // archive but example 0 of the list. Extract takes the position in the list.
    WriteZip(file, {{QStringLiteral("x.txt"), "niet dit"}, {QStringLiteral("B.LUMO"), "inhoud van B"}});
    const TVoorbeeldArchief archief(file);
    ASSERT_EQ(archief.Voorbeelden(), QStringList({"B"}));
    archief.Extract(0, Path(QStringLiteral("uit.lumo")));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("uit.lumo"))), QByteArray("inhoud van B"));
}

TEST_F(Wizard, TakesInTheExampleScaledToTheFloorAreaEntered)
{
    // The example's ids are drawn from the same range as the project's, so a copy that kept them
    // would clash with the project's own nodes.
    const int high = GetTreeHighId(FProject.get());
    // Numbering starts again at 1, so that the nodes of the example get ids that the project has
    // already given out.
    TIdDispatch::SetHighId(1, kIdGroupNodes);
    const QString example = SaveExample(QStringLiteral("Rij"));
    // Numbering goes on well above the project's ids, so that a clash found at the end can only
    // come from ids kept from the example.
    TIdDispatch::SetHighId(high + 1000, kIdGroupNodes);
    const QString archive = ArchiveOf(QStringLiteral("Rij.lumo"), ReadAll(example));

    Choose(0, 60.0);
    RunGebouwWizard(Ontwerp(), archive);
    EXPECT_EQ(FListed, QStringList({"Rij"}));

    ASSERT_EQ(BuildingCount(), 1);
    TGebouw *building = Wijk().GetGebouwList().GetGebouw(0);
    TGebouwScenario *ontwerp = building->GetOntwerp();
    EXPECT_EQ(ontwerp->GetSurfaceBVO(), 60.0);
    QList<double> halves;
    for (const auto &line : kExampleLines)
        halves << line.Hoeveelheid / 2.0;
    EXPECT_EQ(Quantities(building), halves);
    // Everything else is the example's: its name, its number, its use function.
    EXPECT_EQ(ontwerp->GetDescription(), QStringLiteral("Voorbeeld Rij"));
    EXPECT_EQ(ontwerp->GetBuildingCount(), 3);
    EXPECT_EQ(building->GetGebruiksFunctie()->GetID(), gfAppart);
    EXPECT_EQ(building->GetGebruiksFunctie()->GetDescr(), GebouwFunctieWList.Strings(0));
    // Compares pointers: the scenario must use the very function object of its building, not a
    // copy that could drift apart from it.
    EXPECT_EQ(ontwerp->GetGebruiksFunctie(), building->GetGebruiksFunctie());
    // Shown as any new building: the reference hidden and named after the design.
    EXPECT_FALSE(building->GetReferentie()->GetVisible());
    EXPECT_EQ(building->GetResultaat()->GetDescription(), QStringLiteral("Resultaat Voorbeeld Rij"));

    QList<int> ids;
    CollectIds(&Ontwerp(), ids);
    // A set drops duplicates, so equal sizes mean that no id occurs twice under the design head.
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size()) << "node ids shared";
}

TEST_F(Wizard, TheNewBuildingCalculatesTheFigureItsMaterialsGive)
{
    const QString archive =
        ArchiveOf(QStringLiteral("Rij.lumo"), ReadAll(SaveExample(QStringLiteral("Rij"))));
    Choose(0, 60.0);
    RunGebouwWizard(Ontwerp(), archive);
    ASSERT_EQ(BuildingCount(), 1);

    // The same building made by hand beside it: 60 m² with the halved quantities.
    TGebouw *byHand = Wijk().InsertWN();
    Ontwerp().AfterInsertBuilding();
    byHand->GetOntwerp()->SetSurfaceBVO(60.0);
    SetFunctie(byHand, gfAppart, 0);
    for (const auto &line : kExampleLines)
        AddLine(byHand, line.Soort, QString::fromLatin1(line.Code), line.Hoeveelheid / 2.0);
    // Calculates both buildings in the same run, so the two figures rest on the same catalogue and
    // settings.
    FProject->CalculateAll();

    auto *wizard = Materials(Wijk().GetGebouwList().GetGebouw(0))->ResultDataAs<TResultDataMatGeb>();
    auto *manual = Materials(byHand)->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(wizard, nullptr);
    ASSERT_NE(manual, nullptr);
    // Two buildings without any figure would agree just as well, so the one made by hand must
    // first have a cost above zero.
    ASSERT_GT(manual->GetSchaduwKosterM2(), 0.0);
    EXPECT_NEAR(wizard->GetSchaduwKosterM2(), manual->GetSchaduwKosterM2(), 1e-9);
    EXPECT_NEAR(wizard->GetMilieuKostTot(), manual->GetMilieuKostTot(), 1e-9);
}

TEST_F(Wizard, TakesInANewUtilityBuilding)
{
    const QString archive = ArchiveOf(QStringLiteral("Kantoor.lumo"),
                                      ReadAll(SaveExample(QStringLiteral("Kantoor"), TGebouwType::UN)));
    // Here the area grows: 240 of 120 doubles the lines to 24, 6, 160 and 100, so scaling is
    // checked in both directions.
    Choose(0, 240.0);
    RunGebouwWizard(Ontwerp(), archive);
    ASSERT_EQ(BuildingCount(), 1);
    TGebouw *building = Wijk().GetGebouwList().GetGebouw(0);
    EXPECT_EQ(building->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);
    EXPECT_EQ(building->GetOntwerp()->GetDescription(), QStringLiteral("Voorbeeld Kantoor"));
    EXPECT_EQ(building->GetOntwerp()->GetSurfaceBVO(), 240.0);
    QList<double> doubled;
    for (const auto &line : kExampleLines)
        doubled << line.Hoeveelheid * 2.0;
    EXPECT_EQ(Quantities(building), doubled);
    // The test does not start a calculation itself, so the figure must already be there when the
    // wizard returns.
    auto *result = Materials(building)->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(result, nullptr);
    EXPECT_GT(result->GetSchaduwKosterM2(), 0.0);
}

TEST_F(Wizard, AnExampleWithoutFloorAreaIsTakenInUnscaled)
{
    // An area of 0 gives no factor to scale by. The quantities then stay as they are, and the
    // building keeps its area of 0 instead of getting the 60 entered, which would not fit the
    // quantities.
    const QString archive = ArchiveOf(QStringLiteral("Nul.lumo"),
                                      ReadAll(SaveExample(QStringLiteral("Nul"), TGebouwType::WN, 0.0)));
    Choose(0, 60.0);
    RunGebouwWizard(Ontwerp(), archive);
    ASSERT_EQ(BuildingCount(), 1);
    TGebouw *building = Wijk().GetGebouwList().GetGebouw(0);
    EXPECT_EQ(building->GetOntwerp()->GetSurfaceBVO(), 0.0);
    QList<double> unchanged;
    for (const auto &line : kExampleLines)
        unchanged << line.Hoeveelheid;
    EXPECT_EQ(Quantities(building), unchanged);
}

TEST_F(Wizard, ProductsTheCatalogueLacksAreTakenInWithAWarning)
{
    // An example made with another catalogue: one of its products is unknown here.
    const QString example = SaveExample(QStringLiteral("Vreemd"));
    {
        // The saved file is changed directly, since the replacement code is one the catalogue does
        // not have. The block closes the database before the file is packed.
        TSQLiteDatabase file(example, TSQLiteDatabase::TOpenMode::ReadWrite);
        file.ExecSQL(
            QStringLiteral("UPDATE Section_Property SET property_value = 'ONBEKEND9' "
                           "WHERE property_name = 'toegewezen Product Code' AND property_value = 'DK502'"));
        // DK502 occurs once in the example lines, so exactly one row must change; with none
        // changed the test would check an ordinary example.
        ASSERT_EQ(file.Changes(), 1);
    }
    const QString archive = ArchiveOf(QStringLiteral("Vreemd.lumo"), ReadAll(example));
    // The same area as the example gives a factor of 1, so only the unknown product is at play.
    Choose(0, 120.0);
    TScriptedDialogs dialogs;
    // The answer is set up beforehand, because the warning comes up while RunGebouwWizard is still
    // running.
    dialogs.Press(QStringLiteral("OK"));
    RunGebouwWizard(Ontwerp(), archive);
    ASSERT_EQ(BuildingCount(), 1);
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &warning = dialogs.AskedMessages().at(0);
    EXPECT_EQ(warning.Caption, QStringLiteral("Waarschuwing"));
    EXPECT_TRUE(warning.Body.contains(QStringLiteral("ONBEKEND9"))) << warning.Body.toStdString();
    EXPECT_TRUE(warning.Body.endsWith(QStringLiteral("Controleer de materialen in het project.")));
    // The line with the unknown product is kept: all four lines are still there, so the person can
    // correct it in the project.
    EXPECT_EQ(Quantities(Wijk().GetGebouwList().GetGebouw(0)).size(), qsizetype(std::size(kExampleLines)));
}

TEST_F(Wizard, ADialogWithoutAFloorAreaStaysOpen)
{
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    Tfrm_WizardNMD dialog;
    dialog.AddVoorbeeldgebouw(QStringLiteral("a"));
    dialog.SetActiveIndex(0);
    dialog.SetBVO(0.0);
    // Calls accept directly, without the runner, to see that the dialog itself refuses an area of
    // 0, gives one message and does not reach Accepted.
    dialog.accept();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages().at(0).Caption, QStringLiteral("Gebouwwizard"));

    // The same dialog is used again after the refusal, so the choice made earlier must still stand
    // and a valid area must now be accepted.
    dialog.SetBVO(250.5);
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetBVO(), 250.5);
    EXPECT_EQ(dialog.GetActiveVoorbeeldgebouw(), QStringLiteral("a"));
}

TEST_F(Wizard, TheDialogCarriesTheExplanationAndTheControlsByName)
{
    Tfrm_WizardNMD dialog;
    // The controls are looked up by object name, so renaming one in the dialog breaks this test
    // even when the dialog looks the same.
    auto *explanation = dialog.findChild<QLabel *>(QStringLiteral("lblWizardUitleg"));
    ASSERT_NE(explanation, nullptr);
    EXPECT_TRUE(
        explanation->text().startsWith(QStringLiteral("<b>Gebouwwizard</b><br><br>Kies uit de lijst")));
    EXPECT_NE(dialog.findChild<QLabel *>(QStringLiteral("imgBuilding")), nullptr);
    EXPECT_NE(dialog.findChild<QComboBox *>(QStringLiteral("cbxVoorbeeldgebouw")), nullptr);
    auto *bvo = dialog.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtBVO"));
    ASSERT_NE(bvo, nullptr);
    EXPECT_EQ(bvo->GetNumberOfDecimals(), 1);
    EXPECT_EQ(bvo->GetMaxValue(), 100000000000.0);
    // The starting value of 100 is shown with a decimal comma and the single decimal checked
    // above.
    EXPECT_EQ(bvo->text(), QStringLiteral("100,0"));
}

// Each row: an archive the wizard must refuse, and a phrase of the message that says why.
struct TRefusalCase {
    // Becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores.
    const char *Label;
    // A function instead of a path, because the table is built before any fixture exists. It runs
    // in the test body, when the temporary directory and the project are there.
    std::function<QString(Wizard &)> Archive;
    const char *Phrase;
};

class WizardRefusal : public Wizard, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(WizardRefusal, SaysWhyAndChangesNothing)
{
    const TRefusalCase &c = GetParam();
    // The archive is made before the project is counted and before the wizard starts, so that
    // nothing done here is mistaken for a change by the wizard.
    const QString archive = c.Archive(*this);
    // A building already there must stay as it is.
    Wijk().InsertWN();
    Ontwerp().AfterInsertBuilding();
    const int kids = Ontwerp().GetKidList().Count();
    // A building stands in the reference tree as well, so a half-finished insert could show there
    // while the design side looks unchanged.
    const int refKids = Wijk().GetReferentie()->GetKidList().Count();

    Choose(0, 60.0);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    RunGebouwWizard(Ontwerp(), archive);

    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &message = dialogs.AskedMessages().at(0);
    EXPECT_EQ(message.Caption, QStringLiteral("Gebouwwizard"));
    EXPECT_TRUE(message.Body.contains(QString::fromUtf8(c.Phrase))) << message.Body.toStdString();
    EXPECT_EQ(BuildingCount(), 1);
    EXPECT_EQ(Ontwerp().GetKidList().Count(), kids);
    EXPECT_EQ(Wijk().GetReferentie()->GetKidList().Count(), refKids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WizardRefusal,
    ::testing::Values(
        TRefusalCase{"MissingArchive", [](Wizard &w) { return w.Path(QStringLiteral("nergens.zip")); },
                     "ontbreekt"},
        TRefusalCase{"DamagedArchive",
                     [](Wizard &w) {
                         const QString file = w.Path(QStringLiteral("kapot.zip"));
                         QFile out(file);
                         EXPECT_TRUE(out.open(QIODevice::WriteOnly));
                         // The file begins with the signature of a zip entry but has no directory
                         // of items behind it. The space after \x04 ends the escape; without it
                         // the d would be read as another hex digit.
                         out.write(QByteArray("PK\x03\x04 dit is geen zip-archief"));
                         return file;
                     },
                     "beschadigd"},
        TRefusalCase{"NoExamples",
                     [](Wizard &w) { return w.ArchiveOf(QStringLiteral("leesmij.txt"), "tekst"); },
                     "geen voorbeeldgebouwen"},
        TRefusalCase{"DamagedItem",
                     [](Wizard &w) {
                         const QByteArray data(4096, 'v');
                         // The item is stored uncompressed, so its bytes stand literally in the
                         // archive and can be found there.
                         const QString file = w.ArchiveOf(QStringLiteral("a.lumo"), data, true);
                         QByteArray bytes = ReadAll(file);
                         const qsizetype at = bytes.indexOf(data.left(64));
                         EXPECT_GE(at, 0);
                         // One byte within the 4096 is changed, so the data no longer match the
                         // checksum in the archive. The list of items is still readable, and the
                         // damage shows only when the item is unpacked.
                         bytes[at + 100] = 'w';
                         QFile out(file);
                         EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         out.write(bytes);
                         return file;
                     },
                     "beschadigd"},
        // An example is checked as a project file that is opened: damage that reading would pass over
        // unnoticed is refused with the findings.
        TRefusalCase{"ExampleWithABrokenSectionLink",
                     [](Wizard &w) {
                         const QString file = w.SaveExample(QStringLiteral("Los"));
                         // With foreign keys off, SQLite accepts a property row for a section that
                         // does not exist. The phrase of this case ends in "rij ", so the message
                         // has to give the finding about a row and not just the general refusal.
                         TSQLiteDatabase(file).ExecScript(QStringLiteral(
                             "PRAGMA foreign_keys = OFF; INSERT INTO Section_Property (section_id, ordinal, "
                             "property_name, property_value, property_type) VALUES (987654, 1, 'Los', "
                             "'eind', 'String');"));
                         return w.ArchiveOf(QStringLiteral("Los.lumo"), ReadAll(file));
                     },
                     "Het voorbeeldgebouw \"Los\" kan niet worden ingelezen.\n\nrij "},
        TRefusalCase{"ExampleWithADamagedIndex",
                     [](Wizard &w) {
                         // The index's first page claims far more cells than fit.
                         const QByteArray bytes = BytesWithADamagedPage(
                             w.SaveExample(QStringLiteral("Kapot")), QStringLiteral("idx_Section_Property"));
                         return w.ArchiveOf(QStringLiteral("Kapot.lumo"), bytes);
                     },
                     "Het voorbeeldgebouw \"Kapot\" kan niet worden ingelezen.\n\n"},
        TRefusalCase{"ItemOverTheBound",
                     [](Wizard &w) {
                         // One byte over the bound. Zeros compress very well, so the archive
                         // itself stays small and the refusal must go by the unpacked size.
                         return w.ArchiveOf(QStringLiteral("groot.lumo"),
                                            QByteArray(TVoorbeeldArchief::kMaxVoorbeeldSize + 1, '\0'));
                     },
                     "te groot"},
        TRefusalCase{"NotAProject",
                     [](Wizard &w) { return w.ArchiveOf(QStringLiteral("a.lumo"), QByteArray(2048, 'x')); },
                     "kan niet worden ingelezen"},
        TRefusalCase{"ExistingDwellingFirst",
                     [](Wizard &w) {
                         // The file is a complete project that can be read; it is refused only
                         // because its first building is an existing dwelling.
                         return w.ArchiveOf(
                             QStringLiteral("Bestaand.lumo"),
                             ReadAll(w.SaveExample(QStringLiteral("Bestaand"), TGebouwType::WO)));
                     },
                     "geen nieuwbouw"},
        TRefusalCase{"ExistingUtilityBuildingFirst",
                     [](Wizard &w) {
                         // The same rule for utility buildings, so a check that looks at dwellings
                         // alone would not be enough.
                         return w.ArchiveOf(
                             QStringLiteral("BestaandU.lumo"),
                             ReadAll(w.SaveExample(QStringLiteral("BestaandU"), TGebouwType::UO)));
                     },
                     "geen nieuwbouw"},
        TRefusalCase{"NoBuilding",
                     [](Wizard &w) {
                         // A new project has a neighbourhood but no buildings, so the file reads
                         // well and yet has nothing to take in.
                         std::unique_ptr<TProject_UI> empty = TFactory::CreateProject();
                         const QString file = w.Path(QStringLiteral("leeg.lumo"));
                         EXPECT_TRUE(empty->SaveToFile(file));
                         return w.ArchiveOf(QStringLiteral("leeg.lumo"), ReadAll(file));
                     },
                     "bevat geen gebouw"}),
    [](const ::testing::TestParamInfo<TRefusalCase> &info) { return std::string(info.param.Label); });

TEST_F(Wizard, TheShippedArchiveHoldsTheExamples)
{
    const TVoorbeeldArchief archief(VoorbeeldArchiefFile());
    // The order counts as well as the names, because the ShippedExample cases below choose by
    // position.
    EXPECT_EQ(archief.Voorbeelden(), QStringList({"Rijtjeswoning", "Appartementengebouw", "Kantoorgebouw"}));
}

// Each shipped example, taken in twice at different floor areas: the kind it promises, and a figure per m²
// that does not depend on the floor area, since every quantity scales with it.
class ShippedExample : public Wizard, public ::testing::WithParamInterface<std::pair<int, TGebouwType>> {};

TEST_P(ShippedExample, TakesInAtAnyFloorAreaWithTheSameFigurePerSquareMetre)
{
    const auto [index, kind] = GetParam();
    QList<double> figures;
    // Both buildings go into the same project one after the other, so the second is added beside
    // the first and stands last in the list.
    for (const double bvo : {100.0, 250.0}) {
        Choose(index, bvo);
        RunGebouwWizard(Ontwerp(), VoorbeeldArchiefFile());
        // figures still has one entry fewer than there are buildings here, since the new figure is
        // added at the end of the round.
        ASSERT_EQ(BuildingCount(), figures.size() + 1);
        TGebouw *building = Wijk().GetGebouwList().GetGebouw(BuildingCount() - 1);
        EXPECT_EQ(building->GetGebruiksFunctie()->GetGebouwType(), kind);
        EXPECT_EQ(building->GetOntwerp()->GetSurfaceBVO(), bvo);
        figures << Materials(building)->ResultDataAs<TResultDataMatGeb>()->GetSchaduwKosterM2();
    }
    EXPECT_GT(figures.at(0), 0.0);
    // The tolerance is relative to the first figure, which the line above requires to be positive;
    // with zero there would be no room for rounding.
    EXPECT_NEAR(figures.at(0), figures.at(1), 1e-9 * figures.at(0));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedExample,
                         ::testing::Values(std::pair{0, TGebouwType::WN}, std::pair{1, TGebouwType::WN},
                                           std::pair{2, TGebouwType::UN}));

TEST_F(Wizard, TheDesignScenariosActionStartsTheWizardOnTheShippedExamples)
{
    QStringList offered;
    // The lambda captures locals by reference, which works because the action runs the wizard
    // within this test.
    SetWizardDialogRunner([&](Tfrm_WizardNMD &dialog) {
        offered = dialog.Voorbeeldgebouwen();
        dialog.SetActiveIndex(0);
        dialog.SetBVO(240.0);
        dialog.accept();
        return dialog.result();
    });
    // The action is looked up by its caption, the way it is known in the action list. No archive
    // is passed along, so the names offered show that the action itself picks the shipped one.
    const TNotifyEvent start =
        Ontwerp().GetActionList()->GetActionFunctionByName(QStringLiteral("Start gebouwwizard"));
    ASSERT_TRUE(start);
    start(nullptr);
    EXPECT_EQ(offered, QStringList({"Rijtjeswoning", "Appartementengebouw", "Kantoorgebouw"}));
    ASSERT_EQ(BuildingCount(), 1);
    TGebouw *building = Wijk().GetGebouwList().GetGebouw(0);
    EXPECT_EQ(building->GetOntwerp()->GetSurfaceBVO(), 240.0);
    auto *result = Materials(building)->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(result, nullptr);
    EXPECT_GT(result->GetSchaduwKosterM2(), 0.0);
}

} // namespace
