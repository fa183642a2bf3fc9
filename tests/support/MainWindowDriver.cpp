// MainWindowDriver.cpp
#include "support/MainWindowDriver.h"

#include "catalogue/FnmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdActions.h"
#include "core/VdDataNode.h"
#include "model/VdFNewGebouwWijkSen.h"
#include "model/VdFUGebouw.h"
#include "model/VdFWGebouw.h"
#include "model/VdFWijkScenario.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

// Drives a real main window for tests by putting events and commands into its widgets, then reads
// the outcome back from the window and the data model. SetUp redirects the storage locations
// before it builds the window and forms; TearDown restores them. Select makes a tree node active,
// and the steps that add buildings, fill in the floor area or add material lines start with it,
// since they work on the form shown for that node. Dialogs are answered by scripts installed
// before the command that opens them. A failed ASSERT leaves only the method it stands in, so
// callers carry on.
void TMainWindowTest::SetUp()
{
    ASSERT_TRUE(FDir.isValid());
    // qgetenv gives an empty value for both an unset and an empty variable, so the flag tells
    // TearDown whether to restore or unset.
    FHadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    FSavedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    // setPath affects only QSettings objects made later, so it has to come before the window and
    // forms are built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       FDir.filePath(QStringLiteral("settings")));
    QGuiApplication::clipboard()->clear();
    FWindow = std::make_unique<TMainForm>();
    FForms = std::make_unique<TApplicationForms>();
    FWindow->SetCommandLine(CommandLine());
    FWindow->resize(1200, 800);
    FWindow->show();
    FWindow->FormActivate();
    // The helpers dereference Project() without a check; a fatal failure here keeps the test body
    // from running, while TearDown still does.
    ASSERT_NE(Project(), nullptr);
}

void TMainWindowTest::TearDown()
{
    // The script is set on the class, not on one dialog, so one left behind would carry over into
    // the next test.
    TfrmNewGebouw::SetModalScript(nullptr);
    EXPECT_TRUE(FDialogs.Problems().isEmpty()) << FDialogs.Problems().join('\n').toStdString();
    // An answer still queued means that a dialog the test expected never came. These are EXPECTs,
    // so the cleanup below runs even when they fail.
    EXPECT_EQ(FDialogs.PendingAnswers(), 0);
    // Forms go before the window, the reverse of the order in SetUp.
    FForms.reset();
    FWindow.reset();
    QStandardPaths::setTestModeEnabled(false);
    if (FHadDataHome)
        qputenv("XDG_DATA_HOME", FSavedDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

TProject *TMainWindowTest::Project() const
{
    return dynamic_cast<TProject *>(FWindow->Project());
}

TWijk *TMainWindowTest::Wijk() const
{
    // The first child of the project; the cast gives null if that node is of another type.
    return dynamic_cast<TWijk *>(Project()->GetKidList().DataNodes(0));
}

TGebouw *TMainWindowTest::Building(int index) const
{
    return Wijk()->GetGebouwList().GetGebouw(index);
}

void TMainWindowTest::Select(TDataNode *node)
{
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetTreeNode(), nullptr) << node->GetDescription().toStdString();
    FWindow->TreeTabs()->setCurrentIndex(0);
    FWindow->Tree(0)->setFocus();
    FWindow->Tree(0)->setCurrentItem(node->GetTreeNode());
    // Setting the current item must have made the window follow; otherwise later steps would work
    // on another node's form.
    ASSERT_EQ(FWindow->ActiveDataNode(), node);
}

void TMainWindowTest::AddBuilding(const QString &name, int category)
{
    Select(Wijk()->GetOntwerp());
    ASSERT_FALSE(frm_WijkScenario->isHidden());
    TfrmNewGebouw::SetModalScript([name, category](TfrmNewGebouw &dialog) {
        // The proposed description is selected: typing replaces it.
        auto *omschrijving = dialog.findChild<QLineEdit *>(QStringLiteral("dseOmschrijving"));
        EXPECT_EQ(omschrijving->selectedText(), U("<Nieuw gebouw>"));
        dialog.SetOmschrijving(name);
        dialog.SetCategory(category);
        dialog.SetAantal(1);
        dialog.btnOKClick();
    });
    // The script runs during this call, so it is installed before and cleared right after.
    frm_WijkScenario->NewBuildingDialog();
    TfrmNewGebouw::SetModalScript(nullptr);
}

void TMainWindowTest::TypeKeys(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        // The key code is 0 and only the text carries the character: "12,5" becomes four press and
        // release pairs.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void TMainWindowTest::TypeAndLeave(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // With everything selected, the first typed character replaces the old content.
    edit->selectAll();
    TypeKeys(edit, text);
    // Sent directly, so the field's leave handling runs without another widget having to take the
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

// Types the floor area only; no life is entered here. Dwellings and other buildings have separate
// forms, both searched for the same field name.
void TMainWindowTest::SetFloorAreaAndLife(TGebouw *building, const QString &bvo)
{
    Select(building->GetOntwerp());
    const bool dwelling = building->GetGebruiksFunctie()->GetGebouwType() == TGebouwType::WN;
    QWidget *form = dwelling ? static_cast<QWidget *>(frm_WGebouw) : static_cast<QWidget *>(frm_UGebouw);
    ASSERT_TRUE(form->isVisibleTo(FWindow->ContentPane()));
    TypeAndLeave(form->findChild<QLineEdit *>(QStringLiteral("edtSurfaceBVO")), bvo);
}

TBouwdeel *TMainWindowTest::Part(TGebouw *building, TBouwdeelSoort soort) const
{
    return building->GetOntwerp()->GetMatModule()->GetBouwDeelList().FindSoort(soort);
}

TLogAbleAction *TMainWindowTest::PartAction(TDataNode *part, const QString &name)
{
    TTreeActionList *actions = part->GetActionList();
    return actions->LogActions(actions->GetActionIndexByName(name));
}

TBouwdeelGrid *TMainWindowTest::Grid()
{
    return frm_BouwdeelAll->GetGrid();
}

void TMainWindowTest::TypeInCell(int col, int row, const QString &text)
{
    Grid()->setCurrentCell(row, col);
    static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(row, col));
    auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    // Return makes the standard Qt delegate queue the commit and the closing of the editor, so the
    // text reaches the grid only once processEvents has run.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(editor, &press);
    QCoreApplication::processEvents();
    // The closed editor goes now, so the next cell's editor is the only one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TMainWindowTest::AddLine(TGebouw *building, const TLineInput &input)
{
    TBouwdeel *part = Part(building, input.Soort);
    ASSERT_NE(part, nullptr);
    Select(part);
    ASSERT_TRUE(frm_BouwdeelAll->isVisibleTo(FWindow->ContentPane()));
    const int before = part->GetBouwDeelmatList().Count();
    PartAction(part, QStringLiteral("&Nieuw"))->trigger();
    ASSERT_EQ(part->GetBouwDeelmatList().Count(), before + 1);
    // Lines start at grid row 1: with 2 lines before, the new one is the third and stands on row
    // 3.
    const int row = before + 1;
    Grid()->setCurrentCell(row, Tfrm_BouwdeelAll::kColCode);
    const QString code = QString::fromLatin1(input.Code);
    // Must exist before the catalogue command is triggered, because it answers the browser while
    // that command runs.
    TCatalogBrowserScript browser([code](Tfrm_Catalog &form) {
        form.Select(code);
        form.GetSelecteerButton()->click();
    });
    PartAction(part, QStringLiteral("&Catalogus"))->trigger();
    EXPECT_EQ(browser.TimesShown(), 1);
    ASSERT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColCode, row), code);
    TypeInCell(Tfrm_BouwdeelAll::kColAantal, row, QString::fromLatin1(input.Quantity));
    // The cell must show the quantity exactly as typed, so the input has to be in the grid's own
    // notation.
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, row), QString::fromLatin1(input.Quantity));
}

// Adds up the line costs and divides by floor area and life, both of which must be nonzero: costs
// of 300 and 200 over 100 m² and 50 years give 0.1.
double TMainWindowTest::ExpectedFigure(TGebouw *building)
{
    TGebouwScenario *ontwerp = building->GetOntwerp();
    double sum = 0.0;
    const TBouwdeelList &parts = ontwerp->GetMatModule()->GetBouwDeelList();
    for (int p = 0; p < parts.Count(); ++p)
        for (int i = 0; i < parts.GetBouwdeel(p)->GetBouwDeelmatList().Count(); ++i)
            sum += parts.GetBouwdeel(p)->GetBouwDeelmatList().GetBouwdeelMat(i)->EnvCost();
    return sum / ontwerp->GetSurfaceBVO() / ontwerp->GetLevensduurGebouw();
}

double TMainWindowTest::ProgramFigure(TGebouw *building)
{
    return building->GetOntwerp()->GetMatModule()->ResultDataAs<TResultDataMatGeb>()->GetSchaduwKosterM2();
}

void TMainWindowTest::ExpectFigureShown(TGebouw *building)
{
    const double figure = ProgramFigure(building);
    EXPECT_GT(figure, 0.0);
    // The tolerance is absolute up to 1 and relative above it: 1e-9 for a figure of 0.5, 2.5e-7
    // for 250.
    EXPECT_NEAR(figure, ExpectedFigure(building), 1e-9 * std::max(1.0, figure));
    EXPECT_EQ(FWindow->StatusFigure(), FloatToEuroText(figure, 12, 2));
    EXPECT_EQ(FWindow->StatusLabel(), U("schaduwkosten LUMO per m² BVO per jaar"));
}

// The text must match in full, including any ampersand; null when no command has it.
QAction *TMainWindowTest::EditMenuAction(const QString &text) const
{
    for (QAction *action : FWindow->EditMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void TMainWindowTest::Command(const char *actionName) const
{
    QAction *action = FWindow->Action(QString::fromLatin1(actionName));
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
    // Handles what the command left in the event queue, so the caller sees its result.
    QCoreApplication::processEvents();
}
