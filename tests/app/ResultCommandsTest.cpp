// The results commands of the main window on a calculated project: the spreadsheet export of a building
// to the clipboard and the credit pop-up, against the status bar's figure.
#include "app/VdResultCommands.h"

#include "../support/NmdTestCatalogue.h"
#include "../support/ScriptedDialogs.h"
#include "../support/UserSeparators.h"
#include "app/VdInfoViewer.h"
#include "app/VdMainForm.h"
#include "app/VdStartup.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNumbers.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwW.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResWijk.h"
#include "results/VdResultaten.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, which texts such as "m²" need to compare equal whatever the encoding
// of the system.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Both commands must give exactly this text when the node leads to no building.
const QString kNoBuilding = U("Selecteer eerst een gebouw links in de boom");

// Appends a material line to the building part of the given soort in the design. The list takes
// ownership and hands back a plain pointer, through which the line is then filled. The soort must
// exist in the building, and results follow only after CalculateAll.
void AddLine(TGebouw *building, TBouwdeelSoort soort, const QString &code, double quantity)
{
    TMatModule *materials = building->GetOntwerp()->GetMatModule();
    TBouwdeel *part = materials->GetBouwDeelList().FindSoort(soort);
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    line->SetProductCode(code);
    line->SetHoeveelheid(quantity);
}

// A project of one neighbourhood with one calculated dwelling of 120 m² BVO and 75 years, and the result
// forms of the application.
class ResultCommands : public ::testing::Test {
protected:
    // Runs once for the suite, before the first SetUp adds lines by product code.
    static void SetUpTestSuite() { UseShippedCatalogue(); }

    // The order matters: first the folders, then the forms and the pop-up hook, and last the
    // project with its calculation. If an ASSERT fails here the test body is skipped, but TearDown
    // still runs.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The calculation cache goes to a folder of the test's own.
        hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        // The global pointers are how other code reaches the forms; the fixture keeps the same
        // objects in its own members so that it can delete them later.
        frm_ResMilieuEffect = effects = new Tfrm_ResMilieuEffect;
        frm_ResGebouw = gebouwForm = new Tfrm_ResGebouw;
        frm_ResWijk = wijkForm = new Tfrm_ResWijk;
        frm_ResMat_Geb = matGebForm = new Tfrm_ResMat_Geb;
        frm_ResMat_Wijk = matWijkForm = new Tfrm_ResMat_Wijk;
        // The hook stands in for showing the pop-up. It must read the form during the call,
        // because the form is taken out of the pop-up afterwards. It captures this, so TearDown
        // has to remove it.
        SetLumoPopupShower([this](Tfrm_PopupLUMOResult &popup) {
            ++popupsShown;
            popupCaption = popup.windowTitle();
            popupFigure = matGebForm->pnlSchaduwkostenM2Certavo(false)->text();
            // isVisibleTo also works while the pop-up itself is not on the screen, but it can be
            // true for a form elsewhere; isAncestorOf proves that the form is inside.
            formInPopup = matGebForm->isVisibleTo(&popup) && popup.isAncestorOf(matGebForm);
        });

        // Registration comes before the factory is asked for a project. The new project already
        // has a neighbourhood as its first child; a child of another type gives null in the cast
        // and stops the test.
        TFactory::Register();
        project = TFactory::CreateProject();
        wijk = dynamic_cast<TWijk *>(project->GetKidList().DataNodes(0));
        ASSERT_NE(wijk, nullptr);
        building = wijk->InsertWN();
        ASSERT_NE(building, nullptr);
        TGebouwScenario *ontwerp = building->GetOntwerp();
        ontwerp->SetDescription(U("Rijwoning Oost"));
        // The 120 m² and 75 years are the divisors of the expected figures: a cost of 9000 over
        // the whole life becomes 9000 / 75 / 120 = 1 per year and m². The 96.5 gives the export a
        // figure with a decimal separator.
        ontwerp->SetSurfaceBVO(120.0);
        ontwerp->SetSurfaceUsed(96.5);
        ontwerp->SetLevensduurGebouw(75);
        AddLine(building, TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 120.0);
        AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 800.0);
        // The reference is generated after the design is filled and before the calculation, so
        // that one CalculateAll covers both.
        building->GenerateRef();
        project->CalculateAll();
    }

    void TearDown() override
    {
        // The hook goes first because it refers to this fixture. The project goes before the
        // forms, since its result nodes can have a form attached.
        SetLumoPopupShower({});
        project.reset();
        QStandardPaths::setTestModeEnabled(false);
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", savedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        // A form that was already deleted with a parent has left its QPointer null, and deleting
        // null does nothing. The casts give the list one common pointer type.
        for (QWidget *form : {static_cast<QWidget *>(effects), static_cast<QWidget *>(gebouwForm),
                              static_cast<QWidget *>(wijkForm), static_cast<QWidget *>(matGebForm),
                              static_cast<QWidget *>(matWijkForm)})
            delete form;
    }

    TMatModule *DesignMaterials() const { return building->GetOntwerp()->GetMatModule(); }
    TResultDataMatGeb *DesignResult() const { return DesignMaterials()->ResultDataAs<TResultDataMatGeb>(); }
    // The materials result is the first child of the building's result node. The cast gives null
    // if that child has another type.
    TResultMateriaalGebouw *MaterialsResult() const
    {
        return dynamic_cast<TResultMateriaalGebouw *>(building->GetResultaat()->GetKidList().First());
    }
    // What the status bar shows with the node active.
    static QString StatusFigure(TDataNode *active)
    {
        // The viewer is one shared object, so the figure is computed for the given node just
        // before it is read.
        TInfoViewer &viewer = TInfoViewer::GetInstance();
        viewer.Compute(active);
        return viewer.FigureText();
    }

    // Declared first and so destroyed last: the folder is still there while the other members are
    // cleaned up.
    QTemporaryDir dir;
    // Kept apart from the value, because a variable that was set but empty must be restored as
    // empty and not removed.
    bool hadDataHome = false;
    QByteArray savedDataHome;
    QPointer<Tfrm_ResMilieuEffect> effects;
    QPointer<Tfrm_ResGebouw> gebouwForm;
    QPointer<Tfrm_ResWijk> wijkForm;
    QPointer<Tfrm_ResMat_Geb> matGebForm;
    QPointer<Tfrm_ResMat_Wijk> matWijkForm;
    // Owns the whole tree. The plain pointers wijk and building below point into it and are
    // invalid after the reset in TearDown.
    std::unique_ptr<TProject_UI> project;
    TWijk *wijk = nullptr;
    TGebouw *building = nullptr;

    // These four are filled by the pop-up hook and keep their starting values as long as no pop-up
    // is shown.
    int popupsShown = 0;
    QString popupCaption;
    QString popupFigure;
    bool formInPopup = false;
};

} // namespace

// Most buildings never get a reference generated; their hidden reference still calculates.
TEST_F(ResultCommands, ABuildingWithoutAGeneratedReferenceExportsToo)
{
    // SetUp has calculated the first building already. The new one gets no GenerateRef, just a
    // second CalculateAll, and the check on GetVisible confirms that its reference is still
    // hidden.
    TGebouw *second = wijk->InsertWN();
    second->GetOntwerp()->SetDescription(U("Hoekwoning"));
    second->GetOntwerp()->SetSurfaceBVO(100.0);
    second->GetOntwerp()->SetLevensduurGebouw(75);
    project->CalculateAll();
    ASSERT_FALSE(second->GetReferentie()->GetVisible());
    TScriptedDialogs dialogs;
    // The answer is set before the command runs, because the export asks its question during the
    // call. Button 0 is the OK button.
    dialogs.Press(0);
    ASSERT_TRUE(ExportResultsToExcel(second->GetOntwerp()));
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.contains(U("Naam van het gebouw\tHoekwoning\n")));
    EXPECT_TRUE(text.contains(U("\nHoekwoning\t\t\n")));
}

TEST_F(ResultCommands, TheCalculatedBuildingHasItsResultsLinked)
{
    // A cost above zero shows that the added material lines really took part in the calculation.
    ASSERT_GT(DesignResult()->GetSchaduwKosterM2(), 0.0);
    EXPECT_TRUE(MaterialsResult()->HasResults());
    // Compares addresses: the result node must refer to the design's own result object, not to one
    // with equal values.
    EXPECT_EQ(MaterialsResult()->GetResultDataOntw(), DesignResult());
}

TEST_F(ResultCommands, TheSpreadsheetTextUsesTheUsersSeparators)
{
    // Under an English regional setting a pasted figure must be a number in the spreadsheet too.
    const TUserSeparators english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The clipboard is shared by the whole process, so text of an earlier test must not be able to
    // satisfy the checks.
    QGuiApplication::clipboard()->clear();
    TScriptedDialogs dialogs;
    dialogs.Press(0);
    ASSERT_TRUE(ExportResultsToExcel(building->GetOntwerp()));
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines[5], U("BVO\t120"));
    EXPECT_EQ(lines[6], U("Ag\t96.5"));
    const double total = DesignResult()->GetMilieuKostTot() / 75.0 / 120.0;
    const QString totalLine = U("Totaal\t") + StripDashDecimals(FloatToEuroText(total, 7, 2)) + U("\t");
    EXPECT_TRUE(lines.contains(totalLine)) << totalLine.toStdString();
    // The expected line is made with the same formatting functions as the export, so equality
    // alone would not show which separator was used. These two checks settle that: a point and no
    // comma.
    EXPECT_TRUE(totalLine.contains(QLatin1Char('.'))) << totalLine.toStdString();
    EXPECT_FALSE(totalLine.contains(QLatin1Char(','))) << totalLine.toStdString();
}

TEST_F(ResultCommands, TheClipboardHoldsTheBuildingsDataAndMaterialsResults)
{
    QGuiApplication::clipboard()->clear();
    TScriptedDialogs dialogs;
    dialogs.Press(0);
    ASSERT_TRUE(ExportResultsToExcel(building->GetOntwerp()));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Caption, U("Resultaten naar Excel"));
    EXPECT_EQ(
        dialogs.AskedMessages()[0].Body,
        U("Resultaten zijn gekopieerd naar het klembord. Via Excel kunnen de resultaten geplakt worden."));
    EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, QStringList{"OK"});

    const QString text = QGuiApplication::clipboard()->text();
    // The text ends with a line break. It is cut off before splitting, as it would otherwise give
    // an extra empty line at the end.
    ASSERT_TRUE(text.endsWith(QLatin1Char('\n')));
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));

    // The building's data lines.
    auto *ontwerp = dynamic_cast<TGebouwScenarioW *>(building->GetOntwerp());
    // The numbers of households and habitants are read through this derived type.
    ASSERT_NE(ontwerp, nullptr);
    // The rows in their fixed order, starting with four empty ones. The comma in 96,5 is the
    // separator in force when no TUserSeparators is set.
    QStringList expected = {QString(),
                            QString(),
                            QString(),
                            QString(),
                            U("Naam van het gebouw\tRijwoning Oost"),
                            U("BVO\t120"),
                            U("Ag\t96,5"),
                            U("Levensduur\t75"),
                            U("Aantal bouwlagen\t1"),
                            U("Aantal bewoners\t") +
                                FloatToStr(ontwerp->GetHouseHoldCount() * ontwerp->GetHabitantCount()),
                            QString(),
                            U("Gebouwtype\t") + building->GetGebruiksFunctie()->GetDescr()};
    // The materials results: each of the seven parts per year and m² BVO, money without dash decimals.
    expected << QString() << QString() << QString() << U("Overzicht milieukosten materialengebruik")
             << QString() << U("Rijwoning Oost\t\t") << U("\tSchaduwkosten\t\t") << U("\tper jaar\t\t")
             << U("\tper m² BVO\t\t") << U("Bouwdeel\t\t");
    const TBouwdeelList &parts = DesignMaterials()->GetBouwDeelList();
    // All parts get a row, also the five without material lines, so the rows below depend on this
    // number.
    ASSERT_EQ(parts.Count(), 7);
    double total = 0.0;
    for (int i = 0; i < parts.Count(); ++i) {
        // EnvCost covers the whole life of the building; dividing by 75 years and 120 m² gives the
        // figure in the column.
        const double cost = parts.GetBouwdeel(i)->EnvCost();
        total += cost;
        expected << parts.GetBouwdeel(i)->GetDescription() + U("\t") +
                        StripDashDecimals(FloatToEuroText(cost / 75.0 / 120.0, 7, 2)) + U("\t");
    }
    // If all parts cost nothing, the rows would agree without proving anything.
    ASSERT_GT(total, 0.0);
    // The total comes from the stored result and not from adding the rounded rows, which could
    // differ in the last decimal.
    expected << U("Totaal\t") +
                    StripDashDecimals(
                        FloatToEuroText(DesignResult()->GetMilieuKostTot() / 75.0 / 120.0, 7, 2)) +
                    U("\t");
    // The credit figure, the very figure of the status bar.
    const QString figure = StatusFigure(building->GetOntwerp());
    // With "--" instead of a number on both sides, the comparison of the figures would say
    // nothing.
    ASSERT_NE(figure, U("--"));
    expected
        << QString() << U("Schaduwkosten gebouw per m² BVO per jaar ten behoeve van CERTAVO-NL LUMO")
        << U("(Bij utiliteitsgebouwen moet uitgegaan worden van een levensduur van 50 jaar en bij woningen "
             "van 75 jaar.)")
        << U("\t\t") + figure << QString() << QString() << U("\tSchaduwkosten\t\tMilieu-effecten");
    // The expected rows are just the beginning of the text, as the effects follow. The ASSERT
    // keeps the loop within lines; the EXPECT in the loop reports all differing rows in one run.
    ASSERT_GE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;

    // Then the effects per category, each with its shadow cost.
    const TMilieuEffect &effect = DesignResult()->GetMilieuEffect();
    const struct {
        const char *label;
        TMilieuAspect aspect;
    } categories[] = {{"Klimaatsverandering (sk)", maGlobalWarming},
                      {"Verzuring (sk)", maAcidification},
                      {"Uitputting fossiele energiedragers (sk)", maExhausEnergy}};
    for (const auto &category : categories) {
        // A row starts with the label and its amount and then goes on with another column, so just
        // this beginning is compared.
        const QString start =
            U(category.label) + U("\t") +
            StripDashDecimals(FloatToEuroText(effect.GetMilieuOnd(0, category.aspect), 10, 0)) + U("\t");
        // Searches the rows after the fixed part. The label has brackets, which must be escaped in
        // the pattern, and the ^ ties the match to the start of the row. A count of 1 also rules
        // out a category that is written twice.
        EXPECT_EQ(lines.mid(expected.size())
                      .filter(QRegularExpression(U("^") + QRegularExpression::escape(start)))
                      .size(),
                  1)
            << category.label;
    }
}

TEST_F(ResultCommands, TheExportWorksFromTheMaterialsModuleAndABuildingPart)
{
    QStringList texts;
    TDataNode *part = DesignMaterials()->GetBouwDeelList().GetBouwdeel(2);
    // Two nodes at different depths within the design must both lead to the same building.
    for (TDataNode *node : {static_cast<TDataNode *>(DesignMaterials()), part}) {
        // Cleared in each round, so the second text can't be a leftover of the first.
        QGuiApplication::clipboard()->clear();
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        ASSERT_TRUE(ExportResultsToExcel(node));
        texts << QGuiApplication::clipboard()->text();
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_TRUE(texts[0].contains(U("Naam van het gebouw\tRijwoning Oost")));
    // The export fills its tables without attaching a form to the result node, so nothing is left
    // behind in the tree.
    EXPECT_EQ(MaterialsResult()->GetGrafiekForm(), nullptr);
}

TEST_F(ResultCommands, ANodeOutsideABuildingGetsTheMessageAndCopiesNothing)
{
    // A recognisable text shows that the refused export doesn't even clear the clipboard.
    QGuiApplication::clipboard()->setText(U("ongewijzigd"));
    // Nodes above the building, the building's result node and a null pointer are all refused. The
    // result node belongs to a building, yet the command doesn't accept it as a selection.
    for (TDataNode *node :
         {static_cast<TDataNode *>(wijk->GetOntwerp()), static_cast<TDataNode *>(wijk),
          static_cast<TDataNode *>(building->GetResultaat()), static_cast<TDataNode *>(nullptr)}) {
        // A new object in each round, so that the count of 1 covers the message of this node
        // alone.
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        EXPECT_FALSE(ExportResultsToExcel(node));
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Body, kNoBuilding);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), U("ongewijzigd"));
    for (TDataNode *node : {static_cast<TDataNode *>(wijk->GetOntwerp()), static_cast<TDataNode *>(wijk)}) {
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        EXPECT_FALSE(ShowLumoResults(node));
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Body, kNoBuilding);
    }
    EXPECT_EQ(popupsShown, 0);
}

TEST_F(ResultCommands, MissingReferenceResultsFillNeitherTheClipboardNorThePopup)
{
    // Takes away the link to the reference result while the design keeps its own, so that half of
    // the results is missing.
    MaterialsResult()->SetResultDataRef(nullptr);
    // Kept to show at the end that the form was not filled halfway before the command gave up.
    const QString before = matGebForm->rzStrGrdName(false)->Cells(0, 0);
    QGuiApplication::clipboard()->setText(U("ongewijzigd"));
    {
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        EXPECT_FALSE(ExportResultsToExcel(building->GetOntwerp()));
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Caption, U("Resultaten naar Excel"));
        // Looks for the one word that tells the user nothing was copied; the rest of the wording
        // is free.
        EXPECT_NE(dialogs.AskedMessages()[0].Body.indexOf(U("niets")), -1);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), U("ongewijzigd"));
    EXPECT_FALSE(ShowLumoResults(building->GetOntwerp()));
    EXPECT_EQ(popupsShown, 0);
    EXPECT_EQ(matGebForm->rzStrGrdName(false)->Cells(0, 0), before);
}

TEST_F(ResultCommands, ThePopupShowsTheStatusBarsFigure)
{
    TDataNode *part = DesignMaterials()->GetBouwDeelList().GetBouwdeel(0);
    for (TDataNode *node : {static_cast<TDataNode *>(building->GetOntwerp()), part}) {
        // Back to zero, so that each of the two nodes has to show one pop-up of its own.
        popupsShown = 0;
        ASSERT_TRUE(ShowLumoResults(node));
        EXPECT_EQ(popupsShown, 1);
        EXPECT_EQ(popupCaption, U("Resultaten Ardeko Stofwijzer"));
        EXPECT_TRUE(formInPopup);
        // The figure caught by the hook must equal a fresh calculation for the same node, for the
        // design as well as for a part below it.
        EXPECT_EQ(popupFigure, StatusFigure(node));
        EXPECT_NE(popupFigure, U("--"));
    }
    // The form keeps the area it was last filled with, here that of the design.
    EXPECT_EQ(matGebForm->M2BVO(), 120.0);
    EXPECT_EQ(matGebForm->lblSchaduwkostenCERTAVO()->text(),
              U("Schaduwkosten gebouw per m² BVO per jaar ten behoeve van CERTAVO-NL LUMO"));
    // After the pop-up the form is no longer in it.
    EXPECT_FALSE(PopupLUMOResult().isAncestorOf(matGebForm));
}

// The whole road in the main window: the result tree docks the result forms in the content pane, and the
// two commands are bound to the window's actions and act on the active node.
TEST(ResultCommandsInTheMainWindow, TheResultTreeDocksItsFormsAndTheCommandsAreBound)
{
    // This test doesn't use the fixture, because the window brings its own project and forms. It
    // therefore sets up and restores the folders itself.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QString popupFigure;
    // Writes to a local variable through a reference, so the hook must be removed before the test
    // returns. The form is looked up at the moment of the call, since it doesn't exist yet here.
    SetLumoPopupShower([&popupFigure](Tfrm_PopupLUMOResult &) {
        popupFigure = frm_ResMat_Geb->pnlSchaduwkostenM2Certavo(false)->text();
    });
    {
        // The block makes the window and the forms go while the test folders are still in force.
        // The forms are declared last and so go first.
        TMainForm window;
        TApplicationForms forms;
        // The test doesn't show the window, so the activation is called by hand.
        window.FormActivate();
        auto *wijk = dynamic_cast<TWijk *>(window.Project()->GetKidList().DataNodes(0));
        ASSERT_NE(wijk, nullptr);
        TGebouw *building = wijk->InsertWN();
        building->GetOntwerp()->SetSurfaceBVO(120.0);
        building->GetOntwerp()->SetLevensduurGebouw(75);
        AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 800.0);
        building->GenerateRef();
        window.Project()->CalculateAll();
        // The building was added after the activation, so the trees are filled again before its
        // tree node is used.
        window.ShowProjectInTree();

        // The active node depends on the tree in use, so the first tree gets the focus before its
        // item is chosen. The ASSERT below confirms that both commands will act on the design.
        window.Tree(0)->setFocus();
        window.Tree(0)->setCurrentItem(building->GetOntwerp()->GetTreeNode());
        ASSERT_EQ(window.ActiveDataNode(), building->GetOntwerp());
        // Read before the commands run, as the one figure that the clipboard, the pop-up and the
        // docked form must all show.
        const QString statusFigure = window.StatusFigure();
        ASSERT_NE(statusFigure, U("--"));

        TScriptedDialogs dialogs;
        // One answer for the message of the export; the pop-up goes through the hook and needs
        // none.
        dialogs.Press(0);
        QGuiApplication::clipboard()->clear();
        window.Action(QStringLiteral("actExpExcel"))->trigger();
        // Same row as in the export above: two empty cells and then the figure, up to the end of
        // the line.
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(U("\t\t") + statusFigure + U("\n")));
        window.Action(QStringLiteral("actResultsLUMO"))->trigger();
        EXPECT_EQ(popupFigure, statusFigure);

        // The result tree: the building's result node, then its materials result node.
        window.TreeTabs()->setCurrentIndex(2);
        ASSERT_EQ(window.ActiveDataNode(), building->GetResultaat());
        // Docked means that the content pane is the parent of the form; isVisibleTo then tells
        // whether it is the one on view.
        EXPECT_EQ(frm_ResGebouw->parentWidget(), window.ContentPane());
        EXPECT_TRUE(frm_ResGebouw->isVisibleTo(window.ContentPane()));
        EXPECT_NE(building->GetResultaat()->GetGrafiekForm(), nullptr);
        TDataNode *materials = building->GetResultaat()->GetKidList().First();
        window.Tree(2)->setCurrentItem(materials->GetTreeNode());
        ASSERT_EQ(window.ActiveDataNode(), materials);
        // Moving to the next node must both hide the earlier form and detach it from its node, or
        // two forms would claim the pane.
        EXPECT_FALSE(frm_ResGebouw->isVisibleTo(window.ContentPane()));
        EXPECT_EQ(building->GetResultaat()->GetGrafiekForm(), nullptr);
        EXPECT_EQ(frm_ResMat_Geb->parentWidget(), window.ContentPane());
        EXPECT_TRUE(frm_ResMat_Geb->isVisibleTo(window.ContentPane()));
        // The same form was in the pop-up a moment ago. It is now back in the pane and still shows
        // the same figure.
        EXPECT_EQ(frm_ResMat_Geb->pnlSchaduwkostenM2Certavo(false)->text(), statusFigure);
    }
    SetLumoPopupShower({});
    QStandardPaths::setTestModeEnabled(false);
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", savedDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}
