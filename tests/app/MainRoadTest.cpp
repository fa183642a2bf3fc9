// The program's main road, driven as a person drives it: the real main window with the application's
// forms and the sample catalogue; buildings added through the neighbourhood's grid and the new-building
// dialog, the floor area typed in the building form, material lines made in the building-part form with
// the catalogue browser and typed quantities. After each step the test looks at what the person sees:
// the status bar's figure, the certificate PDF and the exported results.
#include "../support/PrintPdfProbe.h"
#include "../support/ScriptedDialogs.h"
#include "app/VdCertificateCommand.h"
#include "app/VdMainForm.h"
#include "app/VdStartup.h"
#include "catalogue/FnmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdFBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_Edit.h"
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
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// A material line as the person makes it: product code from the browser, quantity typed in the grid.
struct TLineInput {
    TBouwdeelSoort Soort;
    const char *Code;
    const char *Quantity; // as typed, Dutch
};

class MainRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FHadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        FSavedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        SetCertificateViewer([this](const QString &file) { FViewed << file; });
        QGuiApplication::clipboard()->clear();
        FWindow = std::make_unique<TMainForm>();
        FForms = std::make_unique<TApplicationForms>();
        FWindow->resize(1200, 800);
        FWindow->show();
        FWindow->FormActivate();
        ASSERT_NE(Project(), nullptr);
    }

    void TearDown() override
    {
        TfrmNewGebouw::SetModalScript(nullptr);
        SetCertificateViewer({});
        EXPECT_TRUE(FDialogs.Problems().isEmpty()) << FDialogs.Problems().join('\n').toStdString();
        EXPECT_EQ(FDialogs.PendingAnswers(), 0);
        FForms.reset();
        FWindow.reset();
        QStandardPaths::setTestModeEnabled(false);
        if (FHadDataHome)
            qputenv("XDG_DATA_HOME", FSavedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    TProject *Project() const { return dynamic_cast<TProject *>(FWindow->Project()); }
    TWijk *Wijk() const { return dynamic_cast<TWijk *>(Project()->GetKidList().DataNodes(0)); }
    TGebouw *Building(int index) const { return Wijk()->GetGebouwList().GetGebouw(index); }

    // A click on the node in the design tree.
    void Select(TDataNode *node)
    {
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetTreeNode(), nullptr) << node->GetDescription().toStdString();
        FWindow->TreeTabs()->setCurrentIndex(0);
        FWindow->Tree(0)->setFocus();
        FWindow->Tree(0)->setCurrentItem(node->GetTreeNode());
        ASSERT_EQ(FWindow->ActiveDataNode(), node);
    }

    // "Nieuw" in the neighbourhood's buildings grid, answered in the dialog.
    void AddBuilding(const QString &name, int category)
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
        frm_WijkScenario->NewBuildingDialog();
        TfrmNewGebouw::SetModalScript(nullptr);
    }

    // Key presses, one per character, as typed on the keyboard.
    static void TypeKeys(QWidget *widget, const QString &text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    // Types the text over a field of the docked form and leaves it, as a person tabbing on.
    static void TypeAndLeave(QLineEdit *edit, const QString &text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        TypeKeys(edit, text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    void SetFloorAreaAndLife(TGebouw *building, const QString &bvo)
    {
        Select(building->GetOntwerp());
        const bool dwelling = building->GetGebruiksFunctie()->GetGebouwType() == TGebouwType::WN;
        QWidget *form = dwelling ? static_cast<QWidget *>(frm_WGebouw) : static_cast<QWidget *>(frm_UGebouw);
        ASSERT_TRUE(form->isVisibleTo(FWindow->ContentPane()));
        TypeAndLeave(form->findChild<QLineEdit *>(QStringLiteral("edtSurfaceBVO")), bvo);
    }

    TBouwdeel *Part(TGebouw *building, TBouwdeelSoort soort) const
    {
        return building->GetOntwerp()->GetMatModule()->GetBouwDeelList().FindSoort(soort);
    }

    static TLogAbleAction *PartAction(TDataNode *part, const QString &name)
    {
        TTreeActionList *actions = part->GetActionList();
        return actions->LogActions(actions->GetActionIndexByName(name));
    }

    static TBouwdeelGrid *Grid() { return frm_BouwdeelAll->GetGrid(); }

    // Opens the cell's editor, types the text and presses Enter.
    static void TypeInCell(int col, int row, const QString &text)
    {
        Grid()->setCurrentCell(row, col);
        static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(row, col));
        auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(editor, &press);
        QCoreApplication::processEvents();
        // The closed editor goes now, so the next cell's editor is the only one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the part, "Nieuw" adds a line, "Catalogus" picks the product in the browser, and the
    // quantity is typed into its cell.
    void AddLine(TGebouw *building, const TLineInput &input)
    {
        TBouwdeel *part = Part(building, input.Soort);
        ASSERT_NE(part, nullptr);
        Select(part);
        ASSERT_TRUE(frm_BouwdeelAll->isVisibleTo(FWindow->ContentPane()));
        const int before = part->GetBouwDeelmatList().Count();
        PartAction(part, QStringLiteral("&Nieuw"))->trigger();
        ASSERT_EQ(part->GetBouwDeelmatList().Count(), before + 1);
        const int row = before + 1;
        Grid()->setCurrentCell(row, Tfrm_BouwdeelAll::kColCode);
        const QString code = QString::fromLatin1(input.Code);
        TCatalogBrowserScript browser([code](Tfrm_Catalog &form) {
            form.Select(code);
            form.GetSelecteerButton()->click();
        });
        PartAction(part, QStringLiteral("&Catalogus"))->trigger();
        EXPECT_EQ(browser.TimesShown(), 1);
        ASSERT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColCode, row), code);
        TypeInCell(Tfrm_BouwdeelAll::kColAantal, row, QString::fromLatin1(input.Quantity));
        EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, row), QString::fromLatin1(input.Quantity));
    }

    // The figure from the calculated line costs, apart from the program's own sum.
    static double ExpectedFigure(TGebouw *building)
    {
        TGebouwScenario *ontwerp = building->GetOntwerp();
        double sum = 0.0;
        const TBouwdeelList &parts = ontwerp->GetMatModule()->GetBouwDeelList();
        for (int p = 0; p < parts.Count(); ++p)
            for (int i = 0; i < parts.GetBouwdeel(p)->GetBouwDeelmatList().Count(); ++i)
                sum += parts.GetBouwdeel(p)->GetBouwDeelmatList().GetBouwdeelMat(i)->EnvCost();
        return sum / ontwerp->GetSurfaceBVO() / ontwerp->GetLevensduurGebouw();
    }

    static double ProgramFigure(TGebouw *building)
    {
        return building->GetOntwerp()
            ->GetMatModule()
            ->ResultDataAs<TResultDataMatGeb>()
            ->GetSchaduwKosterM2();
    }

    // What the status bar shows is the building's figure, and that figure is what its materials give.
    void ExpectFigureShown(TGebouw *building)
    {
        const double figure = ProgramFigure(building);
        EXPECT_GT(figure, 0.0);
        EXPECT_NEAR(figure, ExpectedFigure(building), 1e-9 * std::max(1.0, figure));
        EXPECT_EQ(FWindow->StatusFigure(), FloatToEuroText(figure, 12, 2));
        EXPECT_EQ(FWindow->StatusLabel(), U("schaduwkosten LUMO per m² BVO per jaar"));
    }

    // The command of the Edit menu with this text, as the menu shows it for the active node.
    QAction *EditMenuAction(const QString &text) const
    {
        for (QAction *action : FWindow->EditMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    QTemporaryDir FDir;
    bool FHadDataHome = false;
    QByteArray FSavedDataHome;
    TScriptedDialogs FDialogs;
    QStringList FViewed;
    std::unique_ptr<TMainForm> FWindow;
    std::unique_ptr<TApplicationForms> FForms;
};

const TLineInput kDwellingLines[] = {
    {TBouwdeelSoort::Fundering, "FU103", "120"},
    {TBouwdeelSoort::Gevels, "GV201", "800"},
};
const TLineInput kUtilityLines[] = {
    {TBouwdeelSoort::Gevels, "GV201", "1250,5"},
};

TEST_F(MainRoad, BuildingsMadeThroughTheFormsShowTheirFigureAndKeepItThroughSaveAndOpen)
{
    AddBuilding(U("Rijwoning Oost"), 0);
    AddBuilding(U("Kantoor West"), 2);
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 2);
    TGebouw *woning = Building(0);
    TGebouw *kantoor = Building(1);
    EXPECT_EQ(woning->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::WN);
    EXPECT_EQ(kantoor->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);

    SetFloorAreaAndLife(woning, U("120"));
    SetFloorAreaAndLife(kantoor, U("2500,5"));
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 120.0);
    EXPECT_DOUBLE_EQ(kantoor->GetOntwerp()->GetSurfaceBVO(), 2500.5);

    for (const TLineInput &line : kDwellingLines) {
        AddLine(woning, line);
        ExpectFigureShown(woning);
    }
    for (const TLineInput &line : kUtilityLines) {
        AddLine(kantoor, line);
        ExpectFigureShown(kantoor);
    }

    // A changed quantity changes the figure at once.
    Select(Part(woning, TBouwdeelSoort::Gevels));
    const QString before = FWindow->StatusFigure();
    const double figureBefore = ProgramFigure(woning);
    TypeInCell(Tfrm_BouwdeelAll::kColAantal, 1, U("1600"));
    EXPECT_DOUBLE_EQ(
        Part(woning, TBouwdeelSoort::Gevels)->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(),
        1600.0);
    EXPECT_GT(ProgramFigure(woning), figureBefore);
    EXPECT_NE(FWindow->StatusFigure(), before);
    ExpectFigureShown(woning);
    // So does a changed floor area, as soon as the person leaves the field.
    const double figureAt120 = ProgramFigure(woning);
    SetFloorAreaAndLife(woning, U("150"));
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 150.0);
    EXPECT_NEAR(ProgramFigure(woning), figureAt120 * 120.0 / 150.0, 1e-9 * figureAt120);
    ExpectFigureShown(woning);
    const double woningFigure = ProgramFigure(woning);
    const double kantoorFigure = ProgramFigure(kantoor);

    // Save, start anew, open again.
    const QString file = FDir.filePath(QStringLiteral("wijk.lumo"));
    FDialogs.ChooseFile(file);
    FWindow->Action(QStringLiteral("actBestSave"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    FWindow->Action(QStringLiteral("actBestNew"))->trigger();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 0);
    FDialogs.ChooseFile(file);
    FWindow->Action(QStringLiteral("actBestOpen"))->trigger();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 2);
    woning = Building(0);
    kantoor = Building(1);
    EXPECT_EQ(woning->GetOntwerp()->GetDescription(), U("Rijwoning Oost"));
    EXPECT_EQ(kantoor->GetOntwerp()->GetDescription(), U("Kantoor West"));
    EXPECT_EQ(kantoor->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);
    EXPECT_EQ(Part(woning, TBouwdeelSoort::Fundering)->GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(Part(woning, TBouwdeelSoort::Gevels)->GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(Part(kantoor, TBouwdeelSoort::Gevels)->GetBouwDeelmatList().Count(), 1);
    EXPECT_NEAR(ProgramFigure(woning), woningFigure, 1e-9 * woningFigure);
    EXPECT_NEAR(ProgramFigure(kantoor), kantoorFigure, 1e-9 * kantoorFigure);
    Select(Part(woning, TBouwdeelSoort::Gevels));
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1), U("1600"));
    ExpectFigureShown(woning);
    Select(kantoor->GetOntwerp());
    ExpectFigureShown(kantoor);

    // The certificate of the selected building holds the same figure.
    const QString shown = FWindow->StatusFigure();
    const QString pdf = FDir.filePath(QStringLiteral("kantoor.pdf"));
    FDialogs.ChooseFile(pdf);
    FWindow->Action(QStringLiteral("actBestPrint"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(FViewed, QStringList{pdf});
    const QString pages = PdfPageTexts(pdf).join('\n');
    EXPECT_TRUE(pages.contains(shown.trimmed())) << shown.toStdString() << "\n" << pages.toStdString();

    // And so does the spreadsheet export.
    QGuiApplication::clipboard()->clear();
    FDialogs.Press(0);
    FWindow->Action(QStringLiteral("actExpExcel"))->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(shown.trimmed()))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(MainRoad, BadInputCopyPasteAndDeleteLoseNothing)
{
    AddBuilding(U("Rijwoning Oost"), 0);
    TGebouw *woning = Building(0);
    SetFloorAreaAndLife(woning, U("120"));
    for (const TLineInput &line : kDwellingLines)
        AddLine(woning, line);
    ExpectFigureShown(woning);
    const QString shown = FWindow->StatusFigure();

    // A quantity that is no number: a Dutch message, and the line, the cell and the figure stay.
    TBouwdeel *gevels = Part(woning, TBouwdeelSoort::Gevels);
    Select(gevels);
    FDialogs.PressEnter();
    TypeInCell(Tfrm_BouwdeelAll::kColAantal, 1, U("abc"));
    ASSERT_EQ(FDialogs.AskedMessages().size(), 1);
    EXPECT_EQ(FDialogs.AskedMessages()[0].Body, U("'abc' is geen geldig getal"));
    EXPECT_DOUBLE_EQ(gevels->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 800.0);
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1), U("800"));
    EXPECT_EQ(FWindow->StatusFigure(), shown);

    // A floor area below the minimum is refused: the edit keeps the focus, the tree stays on the building
    // and the building keeps its own area until the person types a good one.
    SetFloorAreaAndLife(woning, U("-5"));
    FWindow->Tree(0)->setCurrentItem(Wijk()->GetOntwerp()->GetTreeNode());
    QCoreApplication::processEvents();
    EXPECT_EQ(FWindow->ActiveDataNode(), woning->GetOntwerp());
    EXPECT_EQ(FWindow->Tree(0)->currentItem(), woning->GetOntwerp()->GetTreeNode());
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 120.0);
    TypeAndLeave(frm_WGebouw->findChild<QLineEdit *>(QStringLiteral("edtSurfaceBVO")), U("120"));
    Select(Wijk()->GetOntwerp());
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 120.0);
    Select(woning->GetOntwerp());
    EXPECT_EQ(FWindow->StatusFigure(), shown);

    // Copy the building in the tree and paste it: a second building with the same lines and figure.
    Select(woning->GetOntwerp());
    QAction *copy = FWindow->Action(QStringLiteral("actBewCopy"));
    ASSERT_TRUE(copy->isEnabled());
    QAction *paste = FWindow->Action(QStringLiteral("actBewPast"));
    EXPECT_FALSE(paste->isEnabled());
    copy->trigger();
    // The window's idle update offers paste at once, on the same node.
    FWindow->ActionListUpdate();
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 2);
    woning = Building(0);
    TGebouw *kopie = Building(1);
    EXPECT_EQ(kopie->GetOntwerp()->GetDescription(), U("Kopie van Rijwoning Oost"));
    EXPECT_DOUBLE_EQ(kopie->GetOntwerp()->GetSurfaceBVO(), 120.0);
    EXPECT_EQ(Part(kopie, TBouwdeelSoort::Gevels)->GetBouwDeelmatList().Count(), 1);
    EXPECT_NEAR(ProgramFigure(kopie), ProgramFigure(woning), 1e-9 * ProgramFigure(woning));
    // The pasted building is the one selected, with its form and figure.
    EXPECT_EQ(FWindow->ActiveDataNode(), kopie->GetOntwerp());
    EXPECT_EQ(FWindow->Tree(0)->currentItem(), kopie->GetOntwerp()->GetTreeNode());
    EXPECT_TRUE(frm_WGebouw->isVisibleTo(FWindow->ContentPane()));
    ExpectFigureShown(kopie);
    EXPECT_EQ(FWindow->StatusFigure(), shown);

    // A change in the copy leaves the original alone.
    Select(Part(kopie, TBouwdeelSoort::Gevels));
    TypeInCell(Tfrm_BouwdeelAll::kColAantal, 1, U("400"));
    ExpectFigureShown(kopie);
    EXPECT_NE(FWindow->StatusFigure(), shown);
    Select(woning->GetOntwerp());
    EXPECT_EQ(FWindow->StatusFigure(), shown);

    // Delete the copy through the Edit menu: the original stays with its figure.
    Select(kopie->GetOntwerp());
    QAction *del = EditMenuAction(QStringLiteral("Verwijderen"));
    ASSERT_NE(del, nullptr);
    del->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0)->GetOntwerp()->GetDescription(), U("Rijwoning Oost"));
    // The selection moved to the neighbourhood's design, whose grid lists what is left.
    EXPECT_EQ(FWindow->ActiveDataNode(), Wijk()->GetOntwerp());
    EXPECT_TRUE(frm_WijkScenario->isVisibleTo(FWindow->ContentPane()));
    EXPECT_EQ(frm_WijkScenario->GetGridData().size(), 1);
    Select(Building(0)->GetOntwerp());
    ExpectFigureShown(Building(0));
    EXPECT_EQ(FWindow->StatusFigure(), shown);
}

} // namespace
