// The program's main road, driven as a person drives it: the real main window with the application's
// forms and the sample catalogue; buildings added through the neighbourhood's grid and the new-building
// dialog, the floor area typed in the building form, material lines made in the building-part form with
// the catalogue browser and typed quantities. After each step the test looks at what the person sees:
// the status bar's figure, the certificate PDF and the exported results.
#include "app/VdCertificateCommand.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdFBouwdeel.h"
#include "controls/C_TOLVERNTable.h"
#include "model/VdFWGebouw.h"
#include "model/VdFWijkScenario.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "support/MainWindowDriver.h"
#include "support/PrintPdfProbe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class MainRoad : public TMainWindowTest {
protected:
    void SetUp() override
    {
        SetCertificateViewer([this](const QString &file) { FViewed << file; });
        TMainWindowTest::SetUp();
    }

    void TearDown() override
    {
        SetCertificateViewer({});
        TMainWindowTest::TearDown();
    }

    QStringList FViewed;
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
