// The main window: start-up, the selection protocol with its veto, the Edit menu built from the node's
// actions, the save question of the project commands, and the caption.
#include "app/VdMainForm.h"
#include "app/VdRecentFiles.h"

#include "../support/IconThemeScope.h"
#include "../support/MainWindowTestNodes.h"
#include "../support/NmdTestCatalogue.h"
#include "../support/NodeTestTree.h"
#include "../support/ScriptedDialogs.h"
#include "core/VdActions.h"
#include "core/VdSqlite.h"
#include "model/Lumo_Calc.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Runs the real window on a fake project that writes down what is asked of it, so that the tests
// can check commands without real project files.
class MainForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Comes before the window is made, so that its settings, the recent files among them, do
        // not touch those of the user.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        FForm = std::make_unique<TMainForm>();
        // The window calls this for each new project. The count tells the tests whether a command
        // went through, which the look of the window would not show, as every new project is
        // alike.
        FForm->SetProjectFactory([this] {
            auto project = std::make_unique<TFakeProject>();
            project->AddWijk(QStringLiteral("Wijk 1"));
            ++FCreated;
            return project;
        });
        // The first activation makes the start project, so each test begins with FCreated at 1.
        FForm->FormActivate();
    }
    // The window goes while the settings folder and the counter used by its factory still exist.
    void TearDown() override { FForm.reset(); }

    // The cast is not checked. It holds because the factory above makes nothing but TFakeProject.
    TFakeProject *Project() const { return static_cast<TFakeProject *>(FForm->Project()); }
    // Looked up afresh at each call, because New replaces the project and its nodes with it. Index
    // 0 is the neighbourhood the factory adds.
    TActionNode *Wijk(int index) const
    {
        return static_cast<TActionNode *>(Project()->GetKidList().DataNodes(index));
    }
    // Works through the tree widget, as a click would, so the window's own handling of a selection
    // runs, the veto included. The node must already have an item in the tree.
    void SelectInDesignTree(TDataNode *node)
    {
        FForm->Tree(0)->setFocus();
        FForm->Tree(0)->setCurrentItem(node->GetTreeNode());
    }
    QAction *Action(const char *name) const { return FForm->Action(QString::fromLatin1(name)); }
    // Changes a value behind the window's back, without StoreData, which is what makes the project
    // count as modified.
    void MakeModified() { Wijk(0)->Amount = 7; }

    QTemporaryDir FDir;
    std::unique_ptr<TMainForm> FForm;
    int FCreated = 0;
};

// Switches and extensions are matched without regard to case. The files are made empty, so being
// there is enough for a name to be taken.
TEST(MainFormCommandLine, TakesTheLastValidCatalogAndExistingProjectsInOrder)
{
    QTemporaryDir dir;
    const QString catalog = dir.filePath("eigen.sqlite");
    const QString project = dir.filePath("Kantoor.LUMO");
    const QString project2 = dir.filePath("b.lumo");
    for (const QString &file : {catalog, project, project2}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // In the second case the later /catalog names a file that does not exist, so the earlier one
    // stands. In the third the switch has no value and is passed over. In the last the missing
    // project and the .txt file drop out and the other two keep their order.
    struct Case {
        QStringList Args;
        QString Catalog;
        QStringList Projects;
    } cases[] = {
        {{"/catalog", catalog}, catalog, {}},
        {{"/CATALOG", catalog, "/catalog", dir.filePath("weg.sqlite")}, catalog, {}},
        {{"/catalog"}, QString(), {}},
        {{project, dir.filePath("ontbreekt.lumo"), project2, "iets.txt"}, QString(), {project, project2}},
    };
    for (const Case &c : cases) {
        const TCommandLine line = ParseCommandLine(c.Args);
        EXPECT_EQ(line.Catalog, c.Catalog) << c.Args.join(' ').toStdString();
        EXPECT_EQ(line.Projects, c.Projects) << c.Args.join(' ').toStdString();
    }
}

// Whether an icon shows anything: a blank one only keeps a caption in line with the others.
bool ShowsAPicture(const QIcon &icon)
{
    // Brought to one format with an alpha channel, so that transparency reads the same whatever
    // the pixmap used. An icon without any picture gives an image of height 0; the loops then do
    // not run and the answer is false.
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// On a machine without an icon theme the main commands of the toolbar still carry a picture: Qt's own.
TEST(MainFormImages, TheToolbarsMainCommandsCarryAnImageWithoutAnIconTheme)
{
    // Stands before the form, since the form looks up its icons while it is being built, and stays
    // in force until the end of the test.
    const TIconThemeScope noTheme(QStringLiteral("geen-pictogrammen"));
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    TMainForm form;
    auto *bar = form.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Gives null both for an unknown action and for one that has no button on this bar, so the
    // assertions below cover the two at once.
    const auto button = [&](const char *name) {
        QAction *action = form.Action(QString::fromLatin1(name));
        return action ? qobject_cast<QToolButton *>(bar->widgetForAction(action)) : nullptr;
    };
    for (const char *name : {"actBestNew", "actBestOpen", "actBestSave", "actHelp"}) {
        ASSERT_NE(button(name), nullptr) << name;
        EXPECT_TRUE(ShowsAPicture(button(name)->icon())) << name;
        EXPECT_FALSE(button(name)->text().isEmpty()) << name;
    }
    // A command of no clear meaning shows no picture; its caption stands level with the others.
    ASSERT_NE(button("actCatalogus"), nullptr);
    EXPECT_FALSE(ShowsAPicture(button("actCatalogus")->icon()));
    // With the text under the icon, a button without any icon would be lower and its caption would
    // stand higher. Equal heights show that the blank picture keeps its room.
    EXPECT_EQ(button("actCatalogus")->sizeHint().height(), button("actBestNew")->sizeHint().height());
}

TEST_F(MainForm, StartsWithOneNewProjectInTheDesignTreeOnly)
{
    EXPECT_EQ(FCreated, 1);
    ASSERT_NE(Project(), nullptr);
    EXPECT_TRUE(FForm->TreeTabs()->isTabVisible(0));
    EXPECT_FALSE(FForm->TreeTabs()->isTabVisible(1));
    EXPECT_FALSE(FForm->TreeTabs()->isTabVisible(2));
    // One top-level item is the project itself, and its one child is the neighbourhood from the
    // factory.
    EXPECT_EQ(FForm->Tree(0)->topLevelItemCount(), 1);
    EXPECT_EQ(FForm->Tree(0)->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(Action("actBestSave")->isEnabled());
    EXPECT_TRUE(Action("actBestSaveAs")->isEnabled());
    EXPECT_FALSE(Action("actHelp")->isEnabled());
    EXPECT_FALSE(Action("actExp2NPR")->isVisible());
    EXPECT_TRUE(FForm->windowTitle().endsWith(QStringLiteral(" <Nieuw Project>")))
        << FForm->windowTitle().toStdString();
    EXPECT_EQ(FForm->ActiveDataNode(), Project());
    // Activating again makes no second project.
    FForm->FormActivate();
    // The window is activated each time it comes to the front, so a second project here would
    // throw away the user's work on every switch between windows.
    EXPECT_EQ(FCreated, 1);
}

TEST_F(MainForm, CaptionShowsTheProjectFileInLowerCase)
{
    // The name is given in mixed case, so that the lower case in the caption must come from the
    // window.
    Project()->SetFilename(QStringLiteral("/Data/Kantoor.lumo"));
    FForm->UpdateCaption();
    EXPECT_TRUE(FForm->windowTitle().startsWith(QStringLiteral("Ardeko stofwijzer")));
    EXPECT_TRUE(FForm->windowTitle().endsWith(QStringLiteral(" [/data/kantoor.lumo]")))
        << FForm->windowTitle().toStdString();
}

// Leaving a node first makes it read its form. While it refuses, the move is undone; once it
// accepts, the same move goes through.
TEST_F(MainForm, ANodeThatRefusesToReadItsFormKeepsTheSelection)
{
    TActionNode *first = Wijk(0);
    SelectInDesignTree(first);
    ASSERT_EQ(FForm->ActiveDataNode(), first);
    first->RefuseReadForm = true;
    SelectInDesignTree(Project());
    EXPECT_EQ(FForm->ActiveDataNode(), first);
    // By now the widget had already moved to the project, so the window has to put the tree back
    // as well. Otherwise the tree would mark one node while the form showed another.
    EXPECT_EQ(FForm->Tree(0)->currentItem(), first->GetTreeNode());
    first->RefuseReadForm = false;
    SelectInDesignTree(Project());
    EXPECT_EQ(FForm->ActiveDataNode(), Project());
}

TEST_F(MainForm, TheLastNeighbourhoodCannotBeCutOrDeleted)
{
    SelectInDesignTree(Wijk(0));
    // With one neighbourhood in the project, cutting and deleting are barred, while copying takes
    // nothing away and stays open.
    EXPECT_FALSE(Action("actBewCut")->isEnabled());
    EXPECT_FALSE(Action("actBewDelete")->isEnabled());
    EXPECT_TRUE(Action("actBewCopy")->isEnabled());
    EXPECT_EQ(Action("actBewCut")->text(), QStringLiteral("Knippen"));

    Project()->AddWijk(QStringLiteral("Wijk 2"));
    // A node added to the project has no item in the tree until the tree is filled again, and the
    // selection below needs that item.
    Project()->FillTreeView(FForm->Tree(0));
    SelectInDesignTree(Wijk(1));
    EXPECT_TRUE(Action("actBewCut")->isEnabled());
    EXPECT_TRUE(Action("actBewDelete")->isEnabled());
    // The taken-over command runs the node's own handler.
    Action("actBewCut")->trigger();
    // The fake node writes down the call and stays where it is, which is why Wijk(1) can still be
    // read after the cut.
    EXPECT_EQ(Wijk(1)->Log, QStringList{"cut"});
    const QStringList popup = [&] {
        QStringList texts;
        for (QAction *a : FForm->TreePopupMenu()->actions())
            texts << a->text();
        return texts;
    }();
    EXPECT_EQ(popup, (QStringList{"Knippen", "Kopiëren", "Plakken", "Verwijderen"}));
    // The commands answer to the node's shortcuts, and the pop-up shows them beside the captions.
    EXPECT_EQ(Action("actBewCut")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Index 2 is "Plakken", as the list of captions above shows.
    EXPECT_EQ(FForm->TreePopupMenu()->actions().at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

TEST_F(MainForm, PasteIsEnabledOnlyWhileTheClipboardHoldsNodes)
{
    // Text fills the clipboard with something that is not a node, which is a stricter trial than
    // an empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("gewone tekst"));
    SelectInDesignTree(Wijk(0));
    EXPECT_FALSE(Action("actBewPast")->isEnabled());

    auto *data = new QMimeData;
    // The content is one meaningless byte: the command is enabled on the format alone, without
    // reading the data.
    data->setData(QStringLiteral("application/x-vd-VDproprietary"), QByteArray("x"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    // Selecting the current node again would change nothing in the tree. Going to the project and
    // back makes the window build the Edit commands anew with the new clipboard.
    SelectInDesignTree(Project());
    SelectInDesignTree(Wijk(0));
    EXPECT_TRUE(Action("actBewPast")->isEnabled());
    // The clipboard is shared by the whole program, so the nodes are taken off it for the tests
    // that follow.
    QGuiApplication::clipboard()->clear();
}

TEST_F(MainForm, DeleteRunsTheSelectedNodesOwnDeleteAction)
{
    Project()->AddWijk(QStringLiteral("Wijk 2"));
    Project()->FillTreeView(FForm->Tree(0));
    SelectInDesignTree(Wijk(1));
    Action("actBewDelete")->trigger();
    // The node's action decides how it goes; the window takes nothing out by itself.
    EXPECT_EQ(Wijk(1)->Log, QStringList{"delete"});
    // Still two, since the fake action does no more than log. A window that removed the node on
    // its own would leave one.
    EXPECT_EQ(Project()->GetKidList().Count(), 2);
    EXPECT_NE(FForm->ActiveDataNode(), nullptr);
}

TEST_F(MainForm, NewOnAnUnmodifiedProjectAsksNothing)
{
    TScriptedDialogs dialogs;
    FForm->NewProject();
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
    // One project from the start-up and one from New.
    EXPECT_EQ(FCreated, 2);
}

TEST_F(MainForm, TheSaveQuestionDecidesWhetherNewGoesOn)
{
    // Created counts from 1 for the project at hand: 1 means that New was stopped and 2 that it
    // went on.
    struct Case {
        const char *Answer;
        int Created;
        int SaveDialogs;
    } cases[] = {{"Annuleren", 1, 0}, {"Nee", 2, 0}, {"Ja", 1, 1}};
    for (const Case &c : cases) {
        // Without this the New on the next line would ask its own save question, with no scripted
        // answer waiting for it.
        Project()->StoreData(); // whatever the case before left behind
        FForm->NewProject();
        const int before = FCreated;
        TFakeProject *old = Project();
        MakeModified();
        // Made anew for each case, so that the questions counted below belong to this case alone.
        TScriptedDialogs dialogs;
        dialogs.Press(QString::fromLatin1(c.Answer));
        if (c.SaveDialogs)
            dialogs.CancelFile(); // "Ja" without a file name asks for one; cancelling it stops the New
        FForm->NewProject();
        ASSERT_EQ(dialogs.AskedMessages().size(), 1) << c.Answer;
        EXPECT_EQ(dialogs.AskedMessages()[0].Body,
                  QStringLiteral("Wilt u het huidige project eerst opslaan?"));
        EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, (QStringList{"Ja", "Nee", "Annuleren"}));
        EXPECT_EQ(dialogs.AskedFiles().size(), c.SaveDialogs) << c.Answer;
        // The count runs on over the cases, hence the difference. For "Annuleren" it is 2 before
        // and 2 after, giving 1; for "Nee" it is 3 before and 4 after, giving 2.
        EXPECT_EQ(FCreated - before + 1, c.Created) << c.Answer;
        // The pointer is compared only where New was stopped. After a New that went on, the old
        // project has been replaced and its address says nothing.
        if (c.Created == 1) {
            EXPECT_EQ(Project(), old);
        }
    }
}

TEST_F(MainForm, SaveAsWritesTheChosenFileAndRemembersIt)
{
    const QString file = FDir.filePath("Kantoor.lumo");
    TScriptedDialogs dialogs;
    dialogs.ChooseFile(file);
    FForm->SaveProjectAs();
    ASSERT_EQ(dialogs.AskedFiles().size(), 1);
    EXPECT_EQ(dialogs.AskedFiles()[0].Title, QStringLiteral("Project opslaan"));
    EXPECT_EQ(dialogs.AskedFiles()[0].DefaultExtension, QStringLiteral("lumo"));
    EXPECT_EQ(Project()->Saved, QStringList{file});
    // The list counts from 1, and the file used last stands first.
    EXPECT_EQ(FForm->RecentFiles()->GetFile(1), file);
    EXPECT_TRUE(FForm->windowTitle().endsWith(QStringLiteral("[") + file.toLower() + QStringLiteral("]")));

    // With a file, Save writes to it without asking.
    FForm->SaveProject();
    EXPECT_EQ(Project()->Saved, (QStringList{file, QString()}));
}

TEST_F(MainForm, ClosingWhileAFormHoldsAnInvalidValueKeepsTheWindowOpen)
{
    SelectInDesignTree(Wijk(0));
    Wijk(0)->RefuseReadForm = true;
    // Closing asks the active node to read its form first, as a change of selection does, and a
    // refusal stops it before the project is let go.
    EXPECT_FALSE(FForm->FormCloseQuery());
    EXPECT_NE(FForm->Project(), nullptr);
    Wijk(0)->RefuseReadForm = false;
    EXPECT_TRUE(FForm->FormCloseQuery());
    // A close that is allowed also gives up the project, so nothing may use Project() or its nodes
    // after this.
    EXPECT_EQ(FForm->Project(), nullptr);
}

TEST_F(MainForm, OpeningAProjectFileAddsItToTheRecentFiles)
{
    const QString file = FDir.filePath("oud.lumo");
    FForm->OpenProjectFile(file);
    // No such file is on disk: the fake project records the name it is told to load, and that is
    // what is tested here.
    EXPECT_EQ(Project()->Loaded, QStringList{file});
    EXPECT_EQ(FForm->RecentFiles()->GetFile(1), file);
    // The nodes of the former project are gone after the load, so the selection has to land on the
    // new one.
    EXPECT_EQ(FForm->ActiveDataNode(), Project());
}

} // namespace

namespace {

// Writes down the text of every cache-preparation notice shown, and whether the busy cursor was on.
class TNoticeRecorder : public QObject {
public:
    // A filter on the application sees the events of all its widgets. That is needed because the
    // notice is made and removed inside the call under test, where the test cannot reach it.
    TNoticeRecorder() { qApp->installEventFilter(this); }
    ~TNoticeRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *notice = qobject_cast<QProgressDialog *>(watched);
        // Other windows and other progress dialogs pass here too; the type and the object name
        // together pick out the notice.
        if (event->type() == QEvent::Show && notice &&
            notice->objectName() == QStringLiteral("CachePreparation")) {
            Shown << notice->labelText();
            // The override cursor is null when none is set, so it is checked before its shape is
            // read.
            Busy = QGuiApplication::overrideCursor() &&
                   QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        }
        // False lets the event go on to its widget, so watching changes nothing in how the notice
        // is shown.
        return false;
    }
    QStringList Shown;
    bool Busy = false;
};

} // namespace

TEST_F(MainForm, AFirstRunShowsTheCachePreparationUnderTheBusyCursor)
{
    TNmdTestFiles files;
    files.WriteCatalogue();
    const TCatalogueIdentity identity{QStringLiteral("3.1"), QFileInfo(files.CatalogueFile()),
                                      QStringLiteral("1.0.0.0")};
    // Each call opens a new database in memory, so the cache folder is what the second call shares
    // with the first. The catalogue is attached before the preparation, which works on it.
    auto prepare = [&] {
        TSQLiteDatabase db(QStringLiteral(":memory:"), TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
        db.Attach(files.CatalogueFile(), QStringLiteral("nmd"));
        PrepareCalculationCache(db, identity, FDir.filePath(QStringLiteral("cache")));
    };
    TNoticeRecorder recorder;
    prepare();
    ASSERT_EQ(recorder.Shown.size(), 1);
    EXPECT_TRUE(recorder.Shown[0].startsWith(QStringLiteral("De rekenmethode wordt voorbereid")))
        << recorder.Shown[0].toStdString();
    EXPECT_TRUE(recorder.Busy);
    // The notice is gone once the call returns; one left behind would stay over the window.
    EXPECT_EQ(FForm->findChild<QProgressDialog *>(QStringLiteral("CachePreparation")), nullptr);
    // With the cache made, the next project starts without it.
    prepare();
    // The recorder adds up over both calls, so a count of 1 means that the second showed nothing.
    EXPECT_EQ(recorder.Shown.size(), 1);
}
