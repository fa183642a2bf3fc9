// What a person meets beside the main road, tried through the real window: numbers typed in the user's
// own format, a field that holds the tree while it is invalid and tells Save why, a building without a
// name, the choices of the new-building dialog, and the product search reached by its shortcuts and
// toolbar buttons.
#include "app/VdFSearchReplace.h"
#include "catalogue/VdFBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdActions.h"
#include "core/VdHelpConverter.h"
#include "core/VdNumbers.h"
#include "model/VdFNewGebouwWijkSen.h"
#include "model/VdFWGebouw.h"
#include "model/VdFWijkScenario.h"
#include "model/VdFWizardNMD.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "results/VdFResMat_Geb.h"
#include "support/MainWindowDriver.h"
#include "support/ManualViewer.h"
#include "support/UserSeparators.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <bit>

namespace {

class UserEntry : public TMainWindowTest {
protected:
    // The window is the active one again after the dialogs the steps showed, as the person's window is:
    // its shortcuts work.
    void Activate() { QApplication::setActiveWindow(FWindow.get()); }

    void TearDown() override
    {
        TfrmSearchReplace::SetModalScript({});
        QCoreApplication::processEvents(); // a focus return that an invalid field asked for
        TMainWindowTest::TearDown();
    }

    static TTolvernDoubleEdit *FloorArea()
    {
        return frm_WGebouw->findChild<TTolvernDoubleEdit *>(QStringLiteral("edtSurfaceBVO"));
    }
    static QLineEdit *BuildingName()
    {
        return frm_WGebouw->findChild<QLineEdit *>(QStringLiteral("edtBuildingName"));
    }

    // Puts the text into the field as a person pastes it (pasted text passes no key filter) or, for an
    // empty text, clears it; then leaves the field.
    static void PasteAndLeave(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QGuiApplication::clipboard()->setText(text);
            edit->paste();
        }
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
    }

    // A click of the mouse on the node's label in the design tree.
    void ClickInTree(TDataNode *node)
    {
        QTreeWidget *tree = FWindow->Tree(0);
        QTreeWidgetItem *item = node->GetTreeNode();
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }

    // The tree shows the node as the one whose form is in the pane: current and the only one highlighted.
    void ExpectTreeShows(TDataNode *node)
    {
        QTreeWidget *tree = FWindow->Tree(0);
        EXPECT_EQ(FWindow->ActiveDataNode(), node);
        EXPECT_EQ(tree->currentItem(), node->GetTreeNode());
        EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{node->GetTreeNode()});
    }

    // A building the wizard made from the first example of the shipped archive, with its scaled
    // quantities, at 137 m² BVO.
    TGebouw *AddWizardBuilding()
    {
        SetWizardDialogRunner([](Tfrm_WizardNMD &dialog) {
            dialog.SetActiveIndex(qEnvironmentVariableIntValue("VD_SHOW_EXAMPLE"));
            dialog.SetBVO(137.0);
            dialog.accept();
            return dialog.result();
        });
        RunGebouwWizard(*Wijk()->GetOntwerp(), VoorbeeldArchiefFile());
        SetWizardDialogRunner({});
        return Wijk()->GetGebouwList().Count() > 0 ? Building(0) : nullptr;
    }

    // The building part with the most lines.
    TBouwdeel *LongestPart(TGebouw *building) const
    {
        const TBouwdeelList &parts = building->GetOntwerp()->GetMatModule()->GetBouwDeelList();
        TBouwdeel *longest = parts.GetBouwdeel(0);
        for (int i = 1; i < parts.Count(); ++i)
            if (parts.GetBouwdeel(i)->GetBouwDeelmatList().Count() > longest->GetBouwDeelmatList().Count())
                longest = parts.GetBouwdeel(i);
        return longest;
    }

    QToolButton *ToolButton(const char *action) const
    {
        auto *bar = FWindow->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
        return bar ? qobject_cast<QToolButton *>(
                         bar->widgetForAction(FWindow->Action(QString::fromLatin1(action))))
                   : nullptr;
    }
};

// ---- Numbers ---------------------------------------------------------------------------------------------

// One text as typed, and what the Dutch and the English format read in it; a text a format does not read
// is refused. An empty field means "nothing filled in" for the floor area and a quantity of 0 in the grid.
struct TNumberEntry {
    const char *Text;
    bool DutchReads;
    double DutchValue;
    bool EnglishReads;
    double EnglishValue;
};

const TNumberEntry kNumberEntries[] = {
    {"120,5", true, 120.5, false, 0.0},   {"120.5", false, 0.0, true, 120.5},
    {"1.205", true, 1205.0, true, 1.205}, {"1.2.5", false, 0.0, false, 0.0},
    {"abc", false, 0.0, false, 0.0},      {"", true, 0.0, true, 0.0},
    {"-0", true, 0.0, true, 0.0},
};

class NumberEntry : public UserEntry, public ::testing::WithParamInterface<QLocale::Language> {};

TEST_P(NumberEntry, ATextIsReadInTheUsersFormatOrRefusedWithTheMessageAndTheValueStays)
{
    const bool english = GetParam() == QLocale::English;
    const TUserSeparators separators(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                                             : QLocale(QLocale::Dutch, QLocale::Netherlands));
    AddBuilding(U("Rijwoning"), ngWoningNieuw);
    TGebouw *woning = Building(0);
    SetFloorAreaAndLife(woning, U("100"));
    AddLine(woning, {TBouwdeelSoort::Gevels, "GV201", "800"});
    TBouwdeel *gevels = Part(woning, TBouwdeelSoort::Gevels);
    const auto quantity = [gevels] {
        return gevels->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid();
    };
    ASSERT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 100.0);
    ASSERT_DOUBLE_EQ(quantity(), 800.0);

    for (const TNumberEntry &entry : kNumberEntries) {
        const QString text = QString::fromUtf8(entry.Text);
        const bool reads = english ? entry.EnglishReads : entry.DutchReads;
        const double value = english ? entry.EnglishValue : entry.DutchValue;
        SCOPED_TRACE(entry.Text);

        // The floor area, which keeps the one decimal it shows.
        Select(woning->GetOntwerp());
        PasteAndLeave(FloorArea(), text);
        if (reads) {
            EXPECT_TRUE(FloorArea()->IsValid());
            EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), StrToFloat(FormatFixed(value, 1)));
        } else {
            EXPECT_FALSE(FloorArea()->IsValid());
            EXPECT_EQ(FloorArea()->GetErrorstring(), NotANumberText(text));
            EXPECT_EQ(FloorArea()->toolTip(), NotANumberText(text));
            EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 100.0);
        }
        PasteAndLeave(FloorArea(), U("100"));
        ASSERT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 100.0);

        // The quantity of the material line, typed in its cell.
        Select(gevels);
        if (!reads)
            FDialogs.PressEnter();
        TypeInCell(Tfrm_BouwdeelAll::kColAantal, 1, text);
        if (reads) {
            EXPECT_DOUBLE_EQ(quantity(), value);
        } else {
            ASSERT_FALSE(FDialogs.AskedMessages().isEmpty());
            EXPECT_EQ(FDialogs.AskedMessages().back().Body, NotANumberText(text));
            EXPECT_DOUBLE_EQ(quantity(), 800.0);
            EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1), U("800"));
        }
        TypeInCell(Tfrm_BouwdeelAll::kColAantal, 1, U("800"));
        ASSERT_DOUBLE_EQ(quantity(), 800.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberEntry, ::testing::Values(QLocale::Dutch, QLocale::English),
                         [](const ::testing::TestParamInfo<QLocale::Language> &info) {
                             return QLocale::languageToString(info.param).toStdString();
                         });

// ---- Forms and the tree ----------------------------------------------------------------------------------

TEST_F(UserEntry, AnInvalidFloorAreaHoldsTheTreeOnItsBuildingAndSaveSaysWhichFieldAndWhy)
{
    AddBuilding(U("Rijwoning"), ngWoningNieuw);
    TGebouw *woning = Building(0);
    SetFloorAreaAndLife(woning, U("120"));
    TypeAndLeave(FloorArea(), U("-50"));
    ASSERT_FALSE(FloorArea()->IsValid());

    // A click on the neighbourhood: the tree stays on the building whose form the pane shows.
    ClickInTree(Wijk()->GetOntwerp());
    ExpectTreeShows(woning->GetOntwerp());
    EXPECT_TRUE(frm_WGebouw->isVisibleTo(FWindow->ContentPane()));
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 120.0);

    // Save says which field holds it up and why, and writes nothing.
    FDialogs.PressEnter();
    FWindow->Action(QStringLiteral("actBestSave"))->trigger();
    ASSERT_EQ(FDialogs.AskedMessages().size(), 1);
    EXPECT_EQ(FDialogs.AskedMessages()[0].Body,
              U("Het project is niet opgeslagen.\nHet veld \"Bruto vloeroppervlak [m² BVO]\" is niet goed "
                "ingevuld: Minimale waarde is 0,0."));
    EXPECT_TRUE(FDialogs.AskedFiles().isEmpty());
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 120.0);

    // Once the value is good, the click goes through.
    TypeAndLeave(FloorArea(), U("95"));
    ClickInTree(Wijk()->GetOntwerp());
    ExpectTreeShows(Wijk()->GetOntwerp());
    EXPECT_DOUBLE_EQ(woning->GetOntwerp()->GetSurfaceBVO(), 95.0);
}

TEST_F(UserEntry, AnEmptyBuildingNameIsRefusedAndTheTreeAndGridKeepTheName)
{
    AddBuilding(U("Rijwoning"), ngWoningNieuw);
    TGebouw *woning = Building(0);
    Select(woning->GetOntwerp());
    PasteAndLeave(BuildingName(), QString());

    auto *name = qobject_cast<TValidateEdit *>(BuildingName());
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->IsValid());
    EXPECT_EQ(name->GetErrorstring(), kGebouwOmschrijvingFout);
    EXPECT_EQ(woning->GetOntwerp()->GetDescription(), U("Rijwoning"));
    EXPECT_EQ(woning->GetOntwerp()->GetTreeNode()->text(0), U("Rijwoning"));

    ClickInTree(Wijk()->GetOntwerp());
    ExpectTreeShows(woning->GetOntwerp());
    FDialogs.PressEnter();
    FWindow->Action(QStringLiteral("actBestSave"))->trigger();
    ASSERT_EQ(FDialogs.AskedMessages().size(), 1);
    EXPECT_EQ(FDialogs.AskedMessages()[0].Body,
              U("Het project is niet opgeslagen.\nHet veld \"Omschrijving\" is niet goed ingevuld: ") +
                  kGebouwOmschrijvingFout);

    // Blanks alone are no name either; a real one goes to the tree and the grid.
    PasteAndLeave(BuildingName(), U("   "));
    EXPECT_FALSE(name->IsValid());
    EXPECT_EQ(woning->GetOntwerp()->GetDescription(), U("Rijwoning"));
    PasteAndLeave(BuildingName(), U("Hoekwoning"));
    ClickInTree(Wijk()->GetOntwerp());
    ExpectTreeShows(Wijk()->GetOntwerp());
    EXPECT_EQ(woning->GetOntwerp()->GetTreeNode()->text(0), U("Hoekwoning"));
    ASSERT_EQ(frm_WijkScenario->GetGridData().size(), 1);
    EXPECT_EQ(frm_WijkScenario->GetGridData()[0].Omschrijving, U("Hoekwoning"));

    // A label emptied in the tree itself shows the name again.
    Select(woning->GetOntwerp());
    woning->GetOntwerp()->GetTreeNode()->setText(0, QString());
    EXPECT_EQ(woning->GetOntwerp()->GetDescription(), U("Hoekwoning"));
    EXPECT_EQ(woning->GetOntwerp()->GetTreeNode()->text(0), U("Hoekwoning"));
}

TEST_F(UserEntry, TheNewBuildingDialogOffersANewDwellingAndANewUtilityBuilding)
{
    Select(Wijk()->GetOntwerp());
    QStringList offered;
    TfrmNewGebouw::SetModalScript([&offered](TfrmNewGebouw &dialog) {
        const TtolvernComboBox *categorie = dialog.GetCategorieCombo();
        for (int i = 0; i < categorie->count(); ++i)
            offered << categorie->itemText(i);
        dialog.SetOmschrijving(QStringLiteral("Kantoor"));
        dialog.SetCategory(ngUtiliteitNieuw);
        dialog.btnOKClick();
    });
    auto *nieuw = frm_WijkScenario->findChild<QPushButton *>(QStringLiteral("rzBtnNew"));
    ASSERT_NE(nieuw, nullptr);
    nieuw->click();
    TfrmNewGebouw::SetModalScript(nullptr);
    EXPECT_EQ(offered, (QStringList{U("Woning / Nieuw"), U("Utiliteit / Nieuw")}));
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(Building(0)->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);
}

// ---- The building wizard ---------------------------------------------------------------------------------

// What OK in the wizard says for a floor area it refuses, the dialog staying open and nothing added.
struct TWizardRefusal {
    const char *Name;
    const char *Typed; // pasted into the floor area, as the person may paste "12.5" on a Dutch machine
    const char *Message;
};

const TWizardRefusal kWizardRefusals[] = {
    {"Negative", "-5",
     "Het gebouw is nog niet toegevoegd.\nHet veld \"Bruto vloeroppervlak [m² BVO]\" is niet goed "
     "ingevuld: Minimale waarde is 0,0."},
    {"PointAsDecimalSeparator", "12.5",
     "Het gebouw is nog niet toegevoegd.\nHet veld \"Bruto vloeroppervlak [m² BVO]\" is niet goed "
     "ingevuld: '12.5' is geen geldig getal."},
    {"Zero", "0", "Vul een bruto vloeroppervlak groter dan 0 m² in."},
    {"Empty", "", "Vul een bruto vloeroppervlak groter dan 0 m² in."},
};

class WizardRefusal : public UserEntry, public ::testing::WithParamInterface<TWizardRefusal> {};

TEST_P(WizardRefusal, OkOnAFloorAreaItRefusesSaysWhyAndKeepsTheDialogOpen)
{
    const TWizardRefusal &c = GetParam();
    Select(Wijk()->GetOntwerp());
    bool stayedOpen = false;
    bool fieldHasFocus = false;
    SetWizardDialogRunner([&](Tfrm_WizardNMD &dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto *bvo = dialog.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtBVO"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOK"));
        if (!bvo || !ok)
            return int(QDialog::Rejected);
        PasteAndLeave(bvo, U(c.Typed));
        FDialogs.PressEnter();
        QTest::mouseClick(ok, Qt::LeftButton);
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        fieldHasFocus = dialog.focusWidget() == bvo;
        dialog.reject();
        return dialog.result();
    });
    Command("actWizard");
    SetWizardDialogRunner({});

    ASSERT_EQ(FDialogs.AskedMessages().size(), 1);
    EXPECT_EQ(FDialogs.AskedMessages()[0].Caption, U("Gebouwwizard"));
    EXPECT_EQ(FDialogs.AskedMessages()[0].Body, U(c.Message));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(fieldHasFocus);
    EXPECT_EQ(Wijk()->GetGebouwList().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WizardRefusal, ::testing::ValuesIn(kWizardRefusals),
                         [](const ::testing::TestParamInfo<TWizardRefusal> &info) {
                             return std::string(info.param.Name);
                         });

// The bits of a quantity: "unchanged" means to the last one.
quint64 Bits(double value)
{
    return std::bit_cast<quint64>(value);
}

TEST_F(UserEntry, AWizardBuildingsQuantitiesShownInTheGridAndLeftAloneAreSavedAndOpenedToTheLastBit)
{
    TGebouw *building = AddWizardBuilding();
    ASSERT_NE(building, nullptr);
    const auto quantities = [this] {
        QList<quint64> all;
        const TBouwdeelList &parts = Building(0)->GetOntwerp()->GetMatModule()->GetBouwDeelList();
        for (int p = 0; p < parts.Count(); ++p)
            for (const auto &line : parts.GetBouwdeel(p)->GetBouwDeelmatList())
                all << Bits(line->GetHoeveelheid());
        return all;
    };
    const QList<quint64> before = quantities();
    ASSERT_FALSE(before.isEmpty());

    TBouwdeel *part = LongestPart(building);
    ASSERT_GE(part->GetBouwDeelmatList().Count(), 2);
    const double whole = part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid();
    ASSERT_NE(FloatToStr(whole), QuantityText(whole)) << "the example's quantity is no scaled one";
    Select(part);
    // The cell shows a few decimals; its editor the whole quantity, and closing it unchanged keeps every
    // bit.
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1), QuantityText(whole));
    Grid()->setCurrentCell(1, Tfrm_BouwdeelAll::kColAantal);
    static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(1, Tfrm_BouwdeelAll::kColAantal));
    auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), FloatToStr(whole));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new code read back from the row takes the row's whole quantity, not the cell's text.
    const QString code = Grid()->Cells(Tfrm_BouwdeelAll::kColCode, 1);
    const QString other = Grid()->Cells(Tfrm_BouwdeelAll::kColCode, 2);
    ASSERT_NE(code, other);
    TypeInCell(Tfrm_BouwdeelAll::kColCode, 1, other);
    TypeInCell(Tfrm_BouwdeelAll::kColCode, 1, code);
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColCode, 1), code);
    EXPECT_EQ(quantities(), before);

    const QString file = Path(QStringLiteral("wizard.lumo"));
    FDialogs.ChooseFile(file);
    Command("actBestSaveAs");
    Command("actBestNew");
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 0);
    FDialogs.ChooseFile(file);
    Command("actBestOpen");
    ASSERT_EQ(Wijk()->GetGebouwList().Count(), 1);
    EXPECT_EQ(quantities(), before);

    // A quantity typed in its cell is what the line keeps.
    TBouwdeel *opened = LongestPart(Building(0));
    Select(opened);
    TypeInCell(Tfrm_BouwdeelAll::kColAantal, 2, U("12,345"));
    EXPECT_EQ(Bits(opened->GetBouwDeelmatList().GetBouwdeelMat(1)->GetHoeveelheid()), Bits(12.345));
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 2), U("12,35"));
    EXPECT_TRUE(FDialogs.AskedMessages().isEmpty());
}

// ---- Search and replace ----------------------------------------------------------------------------------

TEST_F(UserEntry, CtrlFCtrlRAndTheirToolbarButtonsOpenTheSearchOnABuildingPart)
{
    AddBuilding(U("Rijwoning"), ngWoningNieuw);
    TGebouw *woning = Building(0);
    AddLine(woning, {TBouwdeelSoort::Gevels, "GV201", "800"});
    Activate();
    ASSERT_EQ(QApplication::activeWindow(), FWindow.get());
    QStringList shown;
    TfrmSearchReplace::SetModalScript([&shown](TfrmSearchReplace &form) {
        shown << form.windowTitle() + QLatin1Char(' ') + form.GetZoekMateriaal();
        form.CloseWith(TfrmSearchReplace::mrCancel);
    });

    // On the project node there is nothing to search.
    Select(Project());
    QTest::keyClick(FWindow->Tree(0), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(FWindow->Tree(0), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_NE(ToolButton("actSearch"), nullptr);
    EXPECT_FALSE(ToolButton("actSearch")->isEnabled());

    // On a building part: from the tree, from its grid, and by the toolbar buttons.
    Select(Part(woning, TBouwdeelSoort::Gevels));
    Grid()->setCurrentCell(1, Tfrm_BouwdeelAll::kColCode);
    QTest::keyClick(FWindow->Tree(0), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(FWindow->Tree(0), Qt::Key_R, Qt::ControlModifier);
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(ToolButton("actSearchReplace"), nullptr);
    EXPECT_TRUE(ToolButton("actSearch")->isVisible());
    EXPECT_TRUE(ToolButton("actSearchReplace")->isVisible());
    ToolButton("actSearchReplace")->click();
    ToolButton("actSearch")->click();
    EXPECT_EQ(shown, (QStringList{U("Zoeken GV201"), U("Zoek en Vervang GV201"), U("Zoeken GV201"),
                                  U("Zoek en Vervang GV201"), U("Zoeken GV201")}));

    // Hidden in the Edit menu of a tree node, as the menu is built for it.
    Select(Part(woning, TBouwdeelSoort::Gevels));
    EXPECT_FALSE(FWindow->EditMenu()->actions().contains(FWindow->Action(QStringLiteral("actSearch"))));
}

// ---- Layouts ----------------------------------------------------------------------------------------------

TEST_F(UserEntry, AtTheDefaultSizeEveryToolbarButtonShowsItsWholeCaption)
{
    FWindow->resize(992, 735);
    AddBuilding(U("Rijwoning"), ngWoningNieuw);
    // The wizard command takes over the neighbourhood's wizard action; its button keeps its caption.
    Select(Wijk()->GetOntwerp());
    QCoreApplication::processEvents();
    auto *bar = FWindow->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    for (QAction *action : bar->actions()) {
        if (!action->isVisible())
            continue;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << action->objectName().toStdString();
        EXPECT_TRUE(button->isVisible()) << action->objectName().toStdString() << " is behind the extension "
                                         << button->geometry().x() << " " << bar->width();
        EXPECT_GE(button->width(), button->sizeHint().width())
            << action->objectName().toStdString() << " " << button->text().toStdString();
        EXPECT_EQ(button->text().remove(QLatin1Char('&')), action->iconText().remove(QLatin1Char('&')));
    }
}

TEST_F(UserEntry, AtTheDefaultSizeTheMaterialsGridShowsTheWizardsQuantitiesAndItsLastColumn)
{
    FWindow->resize(992, 735);
    TGebouw *building = AddWizardBuilding();
    ASSERT_NE(building, nullptr);
    TBouwdeel *part = LongestPart(building);
    ASSERT_GT(part->GetBouwDeelmatList().Count(), 0);
    Select(part);
    QCoreApplication::processEvents();
    const QFontMetrics metrics(Grid()->font());
    for (int row = 1; row < Grid()->RowCount(); ++row)
        EXPECT_GT(Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal),
                  metrics.horizontalAdvance(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, row)))
            << Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, row).toStdString();
    EXPECT_FALSE(Grid()->horizontalScrollBar()->isVisible());
    const QRect cost = Grid()->visualRect(Grid()->model()->index(1, Tfrm_BouwdeelAll::kColKosten));
    EXPECT_LE(cost.right(), Grid()->viewport()->width());
    // The form fits the content pane: nothing of it lies beyond a scroll bar.
    auto *pane = FWindow->findChild<QScrollArea *>(QStringLiteral("sbxContents"));
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible());
    // The quantities read as quantities: "Aantal" keeps the width it has without lines, and so the
    // product pane beside the grid keeps its own.
    const int quantityWidth = Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal);
    const int detailsWidth = frm_BouwdeelAll->GetDetailsPanel()->width();
    frm_BouwdeelAll->SetGridData({});
    frm_BouwdeelAll->btnDefSizeTabelClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal), quantityWidth);
    EXPECT_EQ(frm_BouwdeelAll->GetDetailsPanel()->width(), detailsWidth);
}

// Not a test: the window at its default size with a building the wizard made, for the screenshot tool
// (run with VD_SHOW_FORMS=1 and --gtest_filter=UserEntry.ShowsTheWindowAtItsDefaultSize). VD_SHOW=part
// shows the materials grid of the building's longest part, VD_SHOW=popup the results pop-up of the
// building (VD_SHOW_TAB=1: its environmental effects), VD_SHOW=help the help asked from the catalogue
// browser.
TEST_F(UserEntry, ShowsTheWindowAtItsDefaultSize)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    FWindow->resize(992, 735); // before a modal dialog below opens over it
    TGebouw *building = AddWizardBuilding();
    ASSERT_NE(building, nullptr);
    const QByteArray show = qgetenv("VD_SHOW");
    Select(show == "part" || show == "popup" ? static_cast<TDataNode *>(LongestPart(building))
                                             : Wijk()->GetOntwerp());
    if (show == "popup") {
        QTimer::singleShot(0, [] {
            frm_ResMat_Geb->PageControl()->setCurrentIndex(qEnvironmentVariableIntValue("VD_SHOW_TAB"));
        });
        FWindow->Action(QStringLiteral("actResultsLUMO"))->trigger(); // modal, as the person sees it
    }
    if (show == "help") {
        InstallHelpConverter();
        QTimer::singleShot(1000, [] {
            if (QWidget *browser = QApplication::activeModalWidget())
                if (auto *help = browser->findChild<QPushButton *>(QStringLiteral("btnHelp")))
                    help->click();
        });
        FWindow->Action(QStringLiteral("actCatalogus"))->trigger(); // modal, as the person sees it
    }
    ShowUntilClosed(*FWindow, 992, 735);
}

} // namespace
