// MainRoadFixture.h
// The real main window with the application's forms and the shipped sample catalogue, driven as a person
// drives it: nodes clicked in the design tree, buildings added through the neighbourhood's grid and the
// new-building dialog, fields typed and left, material lines made with the catalogue browser and typed
// quantities. Tests of the main road and of what a user meets build on it.
#pragma once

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
#include "support/PrintPdfProbe.h"
#include "support/ScriptedDialogs.h"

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

// A material line as the person makes it: product code from the browser, quantity typed in the grid.
struct TLineInput {
    TBouwdeelSoort Soort;
    const char *Code;
    const char *Quantity; // as typed, Dutch
};

class MainRoad : public ::testing::Test {
protected:
    static QString U(const char *text) { return QString::fromUtf8(text); }

    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FHadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        FSavedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        SetCertificateViewer([this](const QString &file) {
            FViewed << file;
            return true;
        });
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
