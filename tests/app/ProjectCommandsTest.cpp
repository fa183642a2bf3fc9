// The project commands of the main window, driven through the window's own actions with scripted dialogs:
// the save question of New, Open, Exit and a recent file with every answer and save outcome, the delete
// and clipboard commands, a start without catalogue, and open and save of real project files.
#include "app/VdMainForm.h"
#include "app/VdRecentFiles.h"
#include "app/VdStartup.h"

#include "../support/MainWindowTestNodes.h"
#include "../support/NodeTestTree.h"
#include "../support/ScriptedDialogs.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_Edit.h"
#include "core/VdActions.h"
#include "core/VdException.h"
#include "core/VdMessages.h"
#include "core/VdTreeWalker.h"
#include "model/VdGebouw.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Decodes UTF-8, so that expected texts with characters outside ASCII, such as the "m²" in the
// status label, compare equal to what the window shows.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// Compared word for word with the body of the first message box, in the tests with the fake
// project and in those with real files alike.
const QString kSaveQuestion = U("Wilt u het huidige project eerst opslaan?");

// Runs the real main window around a fake project. The fake supplies the switches (SaveFails,
// ModifiedCheckFails) and the records (Loaded, Calculations) through which a test forces an
// outcome and sees what a command did. Tests reach nodes through Project() and Wijk(), and must
// ask again after MakeWindow, which replaces the window and its project.
class ProjectCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Must come before the first window: QSettings objects that already exist keep their old
        // path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        MakeWindow();
    }
    void TearDown() override { FForm.reset(); }

    // Replaces the window by a fresh one. The old window goes first, so two never exist side by
    // side. Command line and project factory are set before FormActivate, because the start-up
    // that runs there needs both; a start-up error therefore shows its message box inside this
    // call, and the caller must have scripted the answer beforehand.
    void MakeWindow(const TCommandLine &commandLine = {})
    {
        FForm.reset();
        FForm = std::make_unique<TMainForm>();
        FForm->SetCommandLine(commandLine);
        // Each project starts with one neighbourhood, which is why tests may use Wijk(0) straight
        // away. FCreated counts the windows' first projects as well as those made by New.
        FForm->SetProjectFactory([this] {
            auto project = std::make_unique<TFakeProject>();
            project->AddWijk(U("Wijk 1"));
            ++FCreated;
            return project;
        });
        FForm->FormActivate();
    }

    // The unchecked cast holds because the factory in MakeWindow makes nothing but TFakeProject.
    // The result is null once the window has closed.
    TFakeProject *Project() const { return static_cast<TFakeProject *>(FForm->Project()); }
    // Counts from 0 over the project's direct children. Neither the index nor the node type is
    // checked here, so the caller must know that the neighbourhood exists.
    TActionNode *Wijk(int index) const
    {
        return static_cast<TActionNode *>(Project()->GetKidList().DataNodes(index));
    }
    // Gives the tree the focus before it changes the current item, since the edit commands act on
    // whatever has the focus. The node needs a tree item already: after adding nodes, call
    // FillTreeView first.
    void SelectInDesignTree(TDataNode *node)
    {
        FForm->Tree(0)->setFocus();
        FForm->Tree(0)->setCurrentItem(node->GetTreeNode());
    }
    QAction *Action(const char *name) const { return FForm->Action(QString::fromLatin1(name)); }
    // An edit in the content pane, as a node's form has them, holding the text with all of it selected
    // and the focus.
    TValidateEdit *FocusedEdit(const QString &text)
    {
        // The content pane is the parent and owns the edit, so it goes with the window unless a
        // test deletes it earlier.
        auto *edit = new TValidateEdit(FForm->ContentPane());
        FForm->ContentPane()->layout()->addWidget(edit);
        edit->setText(text);
        // Cut and copy need a selection to work on, and a paste replaces the whole text instead of
        // adding to it.
        edit->selectAll();
        edit->setFocus();
        return edit;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TMainForm> FForm;
    // Runs on across MakeWindow calls, so tests compare it with a value noted just before the
    // command.
    int FCreated = 0;
};

// ---- The save question --------------------------------------------------------------------------------

enum class TCommand { New, Open, Exit, RecentFile };
// None means that the save asks for no file and does not fail. That covers the answers that save
// nothing, and also a "Ja" for a project that has its own file.
enum class TSaveStep { None, ChooseFile, CancelFile, Fails };

// Gives the failure label its command name. The switch has no default, so a compiler can warn when
// an enumerator is added without a name; the empty text after it serves values outside the
// enumeration.
const char *CommandName(TCommand command)
{
    switch (command) {
    case TCommand::New:
        return "Nieuw";
    case TCommand::Open:
        return "Openen";
    case TCommand::Exit:
        return "Afsluiten";
    case TCommand::RecentFile:
        return "recent bestand";
    }
    return "";
}

// Whatever the command, the project must survive every path except an explicit "Nee" or a save that
// really wrote the file.
TEST_F(ProjectCommands, TheSaveQuestionLetsACommandGoOnOnlyAfterNoOrASuccessfulSave)
{
    // One row for each way through the save question, run for all four commands: 4 times 8 gives
    // 32 cases. "Ja" appears five times because its outcome depends on whether the project has a
    // file and on how the save ends.
    struct Answer {
        const char *Name;
        bool HasFile;   // the project already has a file of its own
        TSaveStep Save; // what the save after "Ja" meets
        bool GoesOn;
    } answers[] = {
        {"Nee", false, TSaveStep::None, true},        {"Annuleren", false, TSaveStep::None, false},
        {"sluitknop", false, TSaveStep::None, false}, {"Ja", false, TSaveStep::ChooseFile, true},
        {"Ja", false, TSaveStep::CancelFile, false},  {"Ja", false, TSaveStep::Fails, false},
        {"Ja", true, TSaveStep::None, true},          {"Ja", true, TSaveStep::Fails, false},
    };
    const QString own = FDir.filePath("eigen.lumo");
    const QString chosen = FDir.filePath("gekozen.lumo");
    const QString other = FDir.filePath("ander.lumo");
    for (TCommand command : {TCommand::New, TCommand::Open, TCommand::Exit, TCommand::RecentFile}) {
        for (const Answer &a : answers) {
            const std::string label = std::string(CommandName(command)) + " / " + a.Name +
                                      (a.HasFile ? " met bestand" : "") + " / save step " +
                                      std::to_string(int(a.Save));
            // Every case needs its own window, since the case before may have closed it, replaced
            // its project or left an edit behind.
            MakeWindow();
            // Kept to check identity later. When New or Exit goes on, the window lets go of this
            // project, so the checks for those two must not follow the pointer.
            TFakeProject *old = Project();
            if (a.HasFile) {
                old->SetFilename(own);
                FForm->UpdateCaption();
            }
            if (command == TCommand::RecentFile) {
                FForm->RecentFiles()->AddFile(other);
                FForm->RecentFiles()->UpdateRecentFiles();
            }
            // StoreData comes before the edit: it takes the present state as the stored one, and
            // only a change made after it counts as a modification.
            old->StoreData();
            Wijk(0)->Amount = 7; // an edit
            ASSERT_TRUE(old->IsModified()) << label;
            old->SaveFails = a.Save == TSaveStep::Fails;
            // Noted after MakeWindow, which itself raises the counter by one.
            const int created = FCreated;

            // Only Exit changes this; for the other commands it stays true.
            bool stillOpen = true;
            {
                // The answers are queued before the command runs, because the dialogs are answered
                // while trigger() or close() is still busy. They must be queued in the order in
                // which the window asks: the save question, the file to save to, the file to open.
                TScriptedDialogs dialogs;
                // The close box is not a button, so this row name cannot go through Press.
                if (QLatin1String(a.Name) == QLatin1String("sluitknop"))
                    dialogs.CloseBox();
                else
                    dialogs.Press(QString::fromLatin1(a.Name));
                // A project without a file must get a name before its save can fail. So "Ja" with
                // Fails queues gekozen.lumo when HasFile is false, and nothing when it is true.
                if (a.Save == TSaveStep::ChooseFile || (a.Save == TSaveStep::Fails && !a.HasFile))
                    dialogs.ChooseFile(chosen);
                else if (a.Save == TSaveStep::CancelFile)
                    dialogs.CancelFile();
                // Queued last, after any save dialog. For Open with "Ja" and ChooseFile the queue
                // is gekozen.lumo, then ander.lumo. A refused command never reaches this dialog,
                // and a recent file brings its own name.
                if (a.GoesOn && command == TCommand::Open)
                    dialogs.ChooseFile(other);

                switch (command) {
                case TCommand::New:
                    Action("actBestNew")->trigger();
                    break;
                case TCommand::Open:
                    Action("actBestOpen")->trigger();
                    break;
                case TCommand::Exit:
                    // close() returns true when the window accepted the closing, hence the
                    // negation.
                    stillOpen = !FForm->close();
                    break;
                case TCommand::RecentFile:
                    // Entry 1 is the file added above; the check keeps a missing entry from being
                    // dereferenced.
                    ASSERT_NE(FForm->RecentFiles()->MenuItem(1), nullptr) << label;
                    FForm->RecentFiles()->MenuItem(1)->trigger();
                    break;
                }
                // Must stop the test when no question came, as the next lines read element 0. The
                // later check for exactly one shows that no second box follows, not even after the
                // failed save.
                ASSERT_GE(dialogs.AskedMessages().size(), 1) << label;
                EXPECT_EQ(dialogs.AskedMessages()[0].Body, kSaveQuestion) << label;
                EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, (QStringList{"Ja", "Nee", "Annuleren"}))
                    << label;
                EXPECT_EQ(dialogs.AskedMessages().size(), 1) << label;
            }

            if (!a.GoesOn) {
                // Nothing happened: the same project, still with its edit, and the window open.
                EXPECT_TRUE(stillOpen) << label;
                // Compares the pointer, not the contents: a new project that merely looked the
                // same would also mean that the user's work was dropped.
                ASSERT_EQ(Project(), old) << label;
                EXPECT_EQ(FCreated, created) << label;
                EXPECT_TRUE(old->Loaded.isEmpty()) << label;
                EXPECT_TRUE(old->IsModified()) << label;
                EXPECT_EQ(Wijk(0)->Amount, 7) << label;
                continue;
            }
            // The command went on, and each leaves its own trace: New asks the factory for one
            // more project, Open and a recent file load ander.lumo, and Exit leaves the window
            // without a project.
            switch (command) {
            case TCommand::New:
                EXPECT_EQ(FCreated, created + 1) << label;
                break;
            case TCommand::Open:
            case TCommand::RecentFile:
                ASSERT_EQ(Project(), old) << label; // the project reads the file into itself
                EXPECT_EQ(old->Loaded, QStringList{other}) << label;
                break;
            case TCommand::Exit:
                EXPECT_FALSE(stillOpen) << label;
                EXPECT_EQ(FForm->Project(), nullptr) << label;
                break;
            }
        }
    }
}

// An exception from the modified check must not escape from close() or let the window go. It
// becomes an error box, close() returns false, and the same project is still there to work with.
TEST_F(ProjectCommands, AnErrorWhileClosingIsShownAndTheWindowStaysOpen)
{
    Project()->ModifiedCheckFails = true;
    {
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        EXPECT_FALSE(FForm->close());
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtError);
        // The body is the general lead, an empty line and then the text of the error itself.
        EXPECT_EQ(dialogs.AskedMessages()[0].Body,
                  kLeadCommandFailed + QStringLiteral("\n\n") + U("Het project kan niet worden gelezen."));
    }
    ASSERT_NE(FForm->Project(), nullptr);
    EXPECT_EQ(Wijk(0)->GetDescription(), U("Wijk 1"));
    // With the check working again, the same window must still be able to close; no answer is
    // scripted for this second attempt.
    Project()->ModifiedCheckFails = false;
    EXPECT_TRUE(FForm->close());
}

TEST_F(ProjectCommands, TheOpenDialogProposesProjectFiles)
{
    // The project is unmodified, so the file dialog is the only one to come up and needs the only
    // answer. Cancelling it must load nothing.
    TScriptedDialogs dialogs;
    dialogs.CancelFile();
    Action("actBestOpen")->trigger();
    ASSERT_EQ(dialogs.AskedFiles().size(), 1);
    const TFileDialogRequest &request = dialogs.AskedFiles()[0];
    EXPECT_EQ(request.Kind, TFileDialogKind::OpenFile);
    EXPECT_EQ(request.Title, U("Project openen"));
    EXPECT_EQ(request.DefaultExtension, U("lumo"));
    EXPECT_EQ(request.Filter, U("Ardeko stofwijzer-project (*.lumo)|*.lumo"));
    EXPECT_TRUE(Project()->Loaded.isEmpty());
}

// ---- Delete and the clipboard commands ----------------------------------------------------------------

// The delete command may still be enabled from an edit that had a selection when the tree gets the focus
// back; a node without a delete action of its own must survive it.
TEST_F(ProjectCommands, DeleteNeverTakesOutANodeWithoutADeleteAction)
{
    // The new node gets its tree item from the FillTreeView call that follows; without that call
    // it could not be selected.
    TTestNode *module = Wijk(0)->AddKid(U("Materialen"));
    Project()->FillTreeView(FForm->Tree(0));
    // The casts give both nodes one common type, which the braced list needs.
    for (TDataNode *node : {static_cast<TDataNode *>(Project()), static_cast<TDataNode *>(module)}) {
        SelectInDesignTree(node);
        ASSERT_EQ(FForm->ActiveDataNode(), node);
        FocusedEdit(U("Betonwand"));
        // Refreshes the actions while the edit has the focus and a selection, which is what
        // enables delete. The focus then moves to the tree without another refresh, so the command
        // arrives at the node in the state left by the edit.
        FForm->ActionListUpdate();
        ASSERT_TRUE(Action("actBewDelete")->isEnabled());
        FForm->Tree(0)->setFocus();
        ASSERT_EQ(FForm->focusWidget(), FForm->Tree(0));
        Action("actBewDelete")->trigger();
        EXPECT_EQ(Project()->GetKidList().Count(), 1) << node->GetDescription().toStdString();
        ASSERT_EQ(Wijk(0)->GetKidList().Count(), 1) << node->GetDescription().toStdString();
        EXPECT_EQ(Wijk(0)->GetKidList().First(), module);
        EXPECT_TRUE(Wijk(0)->Log.isEmpty());
    }
}

TEST_F(ProjectCommands, CutCopyAndPasteInAnEditWorkOnItsTextNotOnTheNode)
{
    // Each round starts with "Betonwand" selected in the edit and "Gevel" on the clipboard. Cut
    // empties the edit and puts "Betonwand" on the clipboard, copy changes the clipboard alone,
    // and paste replaces the selected text by "Gevel".
    struct Case {
        const char *Command;
        QString EditAfter;
        QString ClipboardAfter;
    } cases[] = {
        {"actBewCut", QString(), U("Betonwand")},
        {"actBewCopy", U("Betonwand"), U("Betonwand")},
        {"actBewPast", U("Gevel"), U("Gevel")},
    };
    Project()->AddWijk(U("Wijk 2"));
    Project()->FillTreeView(FForm->Tree(0));
    for (const Case &c : cases) {
        // The clipboard holds a node and text, so the neighbourhood's paste is enabled too.
        auto *data = new QMimeData;
        data->setData(U("application/x-vd-VDproprietary"), QByteArray("x"));
        data->setText(U("Gevel"));
        // Set again in each round, because cut and copy overwrite it. The clipboard takes
        // ownership of the data object.
        QGuiApplication::clipboard()->setMimeData(data);
        // From the second round on, Wijk(1) is already the current item, and selecting it again
        // would be no change. Going by way of the project makes it a real selection each time.
        SelectInDesignTree(Project());
        SelectInDesignTree(Wijk(1));
        // Checked before the edit exists, so the command is enabled for the node. Only the focus
        // then decides that it goes to the text.
        ASSERT_TRUE(Action(c.Command)->isEnabled()) << c.Command;
        TValidateEdit *edit = FocusedEdit(U("Betonwand"));
        Action(c.Command)->trigger();
        EXPECT_EQ(edit->text(), c.EditAfter) << c.Command;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.ClipboardAfter) << c.Command;
        EXPECT_TRUE(Wijk(1)->Log.isEmpty()) << c.Command << ": " << Wijk(1)->Log.join(' ').toStdString();
        // Leaves the content pane without an old edit for the next round.
        delete edit;
    }
    // The clipboard belongs to the whole application, so later tests would otherwise inherit its
    // contents.
    QGuiApplication::clipboard()->clear();
}

// ---- A start without catalogue ------------------------------------------------------------------------

TEST_F(ProjectCommands, AFailedCatalogueLoadEndsTheHourglassAndNothingIsCalculated)
{
    TCommandLine line;
    // This file is never made in the temporary folder, so the catalogue load must fail during
    // FormActivate.
    line.Catalog = FDir.filePath("ontbreekt.sqlite");
    line.Projects << FDir.filePath("start.lumo");
    {
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        MakeWindow(line);
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtError);
    }
    // The error path must undo every hourglass it began. The second check asks Qt itself whether
    // an override cursor was left.
    EXPECT_EQ(BusyCursorDepth(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_NE(Project(), nullptr);
    EXPECT_TRUE(Project()->Loaded.isEmpty()); // the command line's projects stay closed

    // A project opened later is shown, not calculated.
    const QString file = FDir.filePath("later.lumo");
    FForm->OpenProjectFile(file);
    EXPECT_EQ(Project()->Loaded, QStringList{file});
    EXPECT_EQ(Project()->Calculations, 0);
}

// ---- Real project files -------------------------------------------------------------------------------

void AddLine(TGebouw *building, TBouwdeelSoort soort, const QString &code, double quantity)
{
    // Builds the line directly in the model, without forms. The list takes ownership, and the
    // returned pointer is only used to fill the line in. Nothing is calculated here: the caller
    // runs CalculateAll when it needs a figure.
    TMatModule *materials = building->GetOntwerp()->GetMatModule();
    TBouwdeel *part = materials->GetBouwDeelList().FindSoort(soort);
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    line->SetProductCode(code);
    line->SetHoeveelheid(quantity);
}

// The real window with the application's project, the shipped catalogue and the application's forms.
class ProjectFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Project files get a folder apart from the settings and data, so FolderContents sees only
        // what saving leaves there.
        ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("projecten")));
        FFolder = FDir.filePath(QStringLiteral("projecten"));
        // Noted separately because qgetenv returns an empty value both for a variable that is not
        // set and for one set to nothing. TearDown needs the difference to restore the environment
        // as it was.
        FHadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        FSavedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        FForm = std::make_unique<TMainForm>();
        // Made after the window and before FormActivate, so the forms exist when the first project
        // is shown; TearDown removes them in the reverse order.
        FForms = std::make_unique<TApplicationForms>();
        FForm->FormActivate();
        ASSERT_NE(Project(), nullptr);
    }
    void TearDown() override
    {
        FForms.reset();
        FForm.reset();
        QStandardPaths::setTestModeEnabled(false);
        if (FHadDataHome)
            qputenv("XDG_DATA_HOME", FSavedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // Null when there is no project or when it is of another type, which is why SetUp checks it
    // before any test goes on.
    TProject *Project() const { return dynamic_cast<TProject *>(FForm->Project()); }
    QAction *Action(const char *name) const { return FForm->Action(QString::fromLatin1(name)); }
    // The user types a new project name into the project's form.
    void Rename(const QString &name)
    {
        // The model changes first and the form is filled from it, so both hold the new name when a
        // command follows.
        Project()->SetDescription(name);
        Project()->FillForm();
    }
    QStringList FolderContents() const
    {
        // Hidden and system files count too, so that a temporary file left by a save cannot go
        // unnoticed.
        return QDir(FFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    QByteArray FileBytes(const QString &file) const
    {
        QFile f(file);
        // The marker keeps a file that cannot be read apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<niet leesbaar>");
    }
    void SaveAs(const QString &file)
    {
        // Scripts the file dialog only, so the target must be one that is saved without further
        // questions.
        TScriptedDialogs dialogs;
        dialogs.ChooseFile(file);
        Action("actBestSaveAs")->trigger();
    }
    void Open(const QString &file)
    {
        // Scripts no answer to the save question, so the project must be unmodified when this is
        // called.
        TScriptedDialogs dialogs;
        dialogs.ChooseFile(file);
        Action("actBestOpen")->trigger();
    }

    QTemporaryDir FDir;
    QString FFolder;
    bool FHadDataHome = false;
    QByteArray FSavedDataHome;
    std::unique_ptr<TMainForm> FForm;
    std::unique_ptr<TApplicationForms> FForms;
};

TEST_F(ProjectFiles, SaveAndOpenRoundTripLeavesOnlyTheProjectFile)
{
    EXPECT_TRUE(FForm->windowTitle().endsWith(U(" <Nieuw Project>")));
    const QString file = QDir(FFolder).filePath(U("Kantoor Noord.lumo"));
    Rename(U("Kantoor Noord"));
    ASSERT_TRUE(Project()->IsModified());
    SaveAs(file);
    EXPECT_EQ(FolderContents(), QStringList{U("Kantoor Noord.lumo")});
    EXPECT_FALSE(Project()->IsModified());
    // The title shows the path in lower case, while the project itself keeps the name as chosen.
    EXPECT_TRUE(FForm->windowTitle().endsWith(U(" [") + file.toLower() + U("]")));

    // Saving over the existing file goes through a temporary file that must not stay behind.
    Rename(U("Kantoor Noord, tweede versie"));
    // No dialog is scripted: the project has a file by now, and Save must use it without asking.
    Action("actBestSave")->trigger();
    EXPECT_EQ(FolderContents(), QStringList{U("Kantoor Noord.lumo")});
    EXPECT_FALSE(Project()->IsModified());

    Action("actBestNew")->trigger(); // unmodified: asks nothing
    EXPECT_EQ(Project()->GetFilename(), QString());
    // New came first, so the name and file found afterwards can only have come from the disk.
    Open(file);
    EXPECT_EQ(Project()->GetDescription(), U("Kantoor Noord, tweede versie"));
    EXPECT_EQ(Project()->GetFilename(), file);
    EXPECT_FALSE(Project()->IsModified());
    EXPECT_EQ(FForm->ActiveDataNode(), Project());
    EXPECT_EQ(FolderContents(), QStringList{U("Kantoor Noord.lumo")});
}

TEST_F(ProjectFiles, AMissingFileIsReportedAndTheOpenProjectIsKept)
{
    // Kept to show that a failed open leaves the very same project object in the window.
    TProject *project = Project();
    Rename(U("Nog niet opgeslagen"));
    const QString missing = QDir(FFolder).filePath(U("weg.lumo"));
    {
        TScriptedDialogs dialogs;
        // Three answers in the order of asking: "Nee" to the save question, the missing file in
        // the open dialog, and the single button of the error box.
        dialogs.Press(U("Nee")).ChooseFile(missing).Press(0);
        Action("actBestOpen")->trigger();
        ASSERT_EQ(dialogs.AskedMessages().size(), 2);
        const TMessageRequest &error = dialogs.AskedMessages()[1];
        EXPECT_EQ(error.Caption, U("Foutmelding"));
        EXPECT_EQ(error.Body,
                  U("Project ") + missing + U(" is niet correct ingelezen. Bestand niet gevonden."));
        EXPECT_EQ(error.Buttons, QStringList{"OK"});
    }
    ASSERT_EQ(Project(), project);
    EXPECT_EQ(project->GetDescription(), U("Nog niet opgeslagen"));
    EXPECT_EQ(project->GetFilename(), QString());
    // The settings folder is new for each test, so an empty first entry means that the failed open
    // was not added to the recent files.
    EXPECT_EQ(FForm->RecentFiles()->GetFile(1), QString());
    // The edit is still unsaved, so the next command asks again.
    EXPECT_TRUE(project->IsModified());
    {
        TScriptedDialogs dialogs;
        dialogs.Press(U("Annuleren"));
        Action("actBestNew")->trigger();
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Body, kSaveQuestion);
    }
    EXPECT_EQ(Project(), project);
}

TEST_F(ProjectFiles, AReadOnlyTargetIsRefusedAndNothingIsLost)
{
    const QString file = QDir(FFolder).filePath(U("Archief.lumo"));
    Rename(U("Archief"));
    SaveAs(file);
    ASSERT_TRUE(QFileInfo::exists(file));
    // Only after the first save, which needs the file to be writable. The project keeps this file
    // as its own, so the next Save meets the refusal.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = FileBytes(file);
    TProject *project = Project();
    Rename(U("Archief, gewijzigd"));

    const QString refusal = U("Bestand ") + file + U(" is een Alleen-lezen bestand.");
    {
        TScriptedDialogs dialogs;
        dialogs.Press(0);
        Action("actBestSave")->trigger();
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].Caption, U("Opslaan Error"));
        EXPECT_EQ(dialogs.AskedMessages()[0].Body, refusal);
    }
    // "Ja" to the save question meets the same refusal: New must not throw the project away.
    {
        TScriptedDialogs dialogs;
        // The second answer closes the refusal that follows "Ja". The project already has a file,
        // so no file dialog comes between the two.
        dialogs.Press(U("Ja")).Press(0);
        Action("actBestNew")->trigger();
        ASSERT_EQ(dialogs.AskedMessages().size(), 2);
        EXPECT_EQ(dialogs.AskedMessages()[1].Body, refusal);
    }
    ASSERT_EQ(Project(), project);
    EXPECT_EQ(project->GetDescription(), U("Archief, gewijzigd"));
    EXPECT_EQ(project->GetFilename(), file);
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(FileBytes(file), before);
    // A refused save must not leave a temporary file beside the target either.
    EXPECT_EQ(FolderContents(), QStringList{U("Archief.lumo")});
    // Some platforms refuse to delete a read-only file, which would hinder the removal of the
    // temporary folder.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ProjectFiles, TheStatusBarShowsTheBuildingsShadowCostAlsoAfterReopening)
{
    auto *wijk = dynamic_cast<TWijk *>(Project()->GetKidList().DataNodes(0));
    ASSERT_NE(wijk, nullptr);
    TGebouw *building = wijk->InsertWN();
    building->GetOntwerp()->SetSurfaceBVO(120.0);
    building->GetOntwerp()->SetLevensduurGebouw(75);
    AddLine(building, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 800.0);
    // The lines went straight into the model, so the calculation has to be asked for.
    // ShowProjectInTree then gives the new building the tree item that figureOf selects.
    Project()->CalculateAll();
    FForm->ShowProjectInTree();

    // Selects the building's design and returns the calculated cost together with the status bar's
    // text. It uses EXPECT because ASSERT cannot be used in a function that returns a value; a
    // missing result gives 0.0, on which the check after the first call stops the test.
    auto figureOf = [this](TGebouw *gebouw) {
        FForm->Tree(0)->setFocus();
        FForm->Tree(0)->setCurrentItem(gebouw->GetOntwerp()->GetTreeNode());
        EXPECT_EQ(FForm->ActiveDataNode(), gebouw->GetOntwerp());
        auto *result = gebouw->GetOntwerp()->GetMatModule()->ResultDataAs<TResultDataMatGeb>();
        EXPECT_NE(result, nullptr);
        return std::pair{result ? result->GetSchaduwKosterM2() : 0.0, FForm->StatusFigure()};
    };
    const auto [cost, figure] = figureOf(building);
    // Also keeps the later comparison meaningful, as its tolerance is a fraction of this cost: a
    // cost of 2.0 allows a difference of 2e-9.
    ASSERT_GT(cost, 0.0);
    EXPECT_EQ(figure, FloatToEuroText(cost, 12, 2));
    EXPECT_EQ(FForm->StatusLabel(), U("schaduwkosten LUMO per m² BVO per jaar"));

    const QString file = QDir(FFolder).filePath(U("Woning.lumo"));
    SaveAs(file);
    Action("actBestNew")->trigger();
    Open(file);
    // New and Open replaced the contents, so the neighbourhood and building pointers from before
    // are not used again but fetched anew.
    wijk = dynamic_cast<TWijk *>(Project()->GetKidList().DataNodes(0));
    ASSERT_NE(wijk, nullptr);
    ASSERT_EQ(wijk->GetProjectGebouwCount(), 1);
    const auto [reopenedCost, reopenedFigure] = figureOf(wijk->GetProjectGebouw(0));
    // The number may differ by a rounding error after the trip through the file; the text shown to
    // the user must be identical.
    EXPECT_NEAR(reopenedCost, cost, 1e-9 * cost);
    EXPECT_EQ(reopenedFigure, figure);
}

} // namespace
