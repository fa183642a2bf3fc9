// BouwdeelFormTest.cpp
#include "catalogue/FMatLib.h"
#include "catalogue/FnmdCatalog.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdMessages.h"
#include "core/VdNumbers.h"
#include "support/MaterialTestCatalogue.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A materials module that counts its calculations, so a test sees whether an edit recalculated.
class TCountingModule final : public TModule {
public:
    using TModule::TModule;
    // Counts the call and then runs the real calculation, so the part behaves as usual. Tests take
    // the count just before an edit and compare it afterwards, because setting up and showing are
    // not part of what they measure.
    void Calculate() override
    {
        ++Calculations;
        TModule::Calculate();
    }
    int Calculations = 0;
};

// A product detail form as the part sees it: records what it was asked to show.
struct TDetailsProbe {
    // Borrowed pointer to the last line shown. Hiding only clears Showing and leaves this pointer
    // as it was, so a test about a closed detail view has to look at Showing.
    TBouwDeelMat *Shown = nullptr;
    bool Showing = false;
    bool ReadOnly = false;
    int Saves = 0;
    // The handler the part passes in. A test calls it to play a detail form that reports a change
    // in its material.
    TNotifyEvent OnMaterialChanged;
};

// One building part of a module, showing in the shared form, with the small test catalogue loaded.
class BouwdeelForm : public ::testing::Test {
protected:
    // The clipboard and the form pointer are shared by the whole process, so each test starts by
    // emptying the one and pointing the other at its own form. The part comes last, when the form,
    // the detail view and the building function it works with are in place.
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        frm_BouwdeelAll = &Form;
        Pane.setLayout(new QVBoxLayout);
        Pane.resize(900, 500);
        Pane.show();
        // The five functions stand in for the detail form, in this order: show a line, hide, tell
        // whether it is showing, save, and accept the part's handlers. They only write to Details,
        // and the second handler is dropped because no test uses it.
        SetProductDetailsView({[this](TBouwDeelMat &line, bool readOnly, QWidget *) {
                                   Details.Shown = &line;
                                   Details.ReadOnly = readOnly;
                                   Details.Showing = true;
                               },
                               [this]() { Details.Showing = false; }, [this]() { return Details.Showing; },
                               [this]() { ++Details.Saves; },
                               [this](TNotifyEvent onMaterialChanged, TBaseForm::TNotifyEvent) {
                                   Details.OnMaterialChanged = std::move(onMaterialChanged);
                               }});
        Module.SetGebruiksFunctie(&Functie);
        Part = AddPart<TGevels_UI>();
    }

    void TearDown() override
    {
        // The installed functions capture this fixture, and those set by single tests capture
        // locals by reference. Both are replaced by empty ones here, or a later test could call
        // into objects that are gone.
        SetProductDetailsView({});
        SetSelectProductFunc({});
        QGuiApplication::clipboard()->clear();
    }

    // Makes a part of the wanted kind and hands it over to the module with release(). The returned
    // pointer is only borrowed, so a test must not delete it.
    template <class T> T *AddPart()
    {
        auto part = std::make_unique<T>(&Module);
        T *raw = part.get();
        Module.InsertKid(part.release());
        return raw;
    }

    // Puts a line straight into the part's list, past the form and its actions. An empty code
    // gives a line without a product. The list owns the line and the caller gets a borrowed
    // pointer. Tests call Show after adding, since that is what fills the grid.
    TBouwDeelMat *AddLine(TBouwdeel *part, const QString &code, double quantity = 1.0)
    {
        auto line = std::make_unique<TBouwDeelMat>();
        if (!code.isEmpty())
            line->SetProduct(Catalogue.Product(code));
        line->SetHoeveelheid(quantity);
        return part->GetBouwDeelmatList().Add(std::move(line));
    }

    void Show(TBouwdeel_UI *part) { part->ShowForm(&Pane); }

    TBouwdeelGrid *Grid() const { return Form.GetGrid(); }

    // Looks an action up by its name, which includes the ampersand where there is one: "&Nieuw"
    // and not "Nieuw".
    TLogAbleAction *Action(TBouwdeel_UI *part, const QString &name) const
    {
        TTreeActionList *actions = part->GetActionList();
        return actions->LogActions(actions->GetActionIndexByName(name));
    }

    // Opens the editor of a cell, types the text and commits it with the key (Enter or Tab).
    void EditCell(int col, int row, const QString &text, int commitKey = Qt::Key_Return)
    {
        Grid()->setCurrentCell(row, col);
        static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(row, col));
        // Takes the first line edit found under the viewport. A closed editor stays there until
        // its deferred deletion has run, and processEvents() does not do that, so a test that
        // needs a fresh editor for a second edit must flush those deletions first.
        auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
        // A failed ASSERT in a helper leaves only the helper. The calling test goes on and will
        // then report the edit that never took place as well.
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // The key goes to the editor and not to the grid, because the item delegate watches the
        // editor's keys to commit and close it. Tab and Enter carry the text a real key press
        // would have.
        QKeyEvent press(QEvent::KeyPress, commitKey, Qt::NoModifier,
                        commitKey == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"));
        QApplication::sendEvent(editor, &press);
        // The item view commits an Enter through its event queue.
        QCoreApplication::processEvents();
    }

    void PressTab()
    {
        // Sent to the grid itself, for the case in which no editor is open. EditCell with
        // Qt::Key_Tab covers Tab pressed inside an editor.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(Grid(), &press);
    }

    // Declared first and so destroyed last: the lines in Module point to products of this
    // catalogue and must be gone before it.
    TMaterialCatalogueScope Catalogue;
    // The pane goes after the form that is docked into it.
    QWidget Pane;
    Tfrm_BouwdeelAll Form;
    TGebruiksFunctie Functie;
    // Declared after Functie, whose address it is given in SetUp, so that it is destroyed before
    // it. It also owns the parts and, through them, their lines.
    TCountingModule Module{nullptr};
    TDetailsProbe Details;
    // Borrowed from Module, which owns it after AddPart.
    TGevels_UI *Part = nullptr;
};

// ---- The form ---------------------------------------------------------------------------------------------

TEST_F(BouwdeelForm, FormShowsItsControlsUnderTheirNames)
{
    EXPECT_EQ(Form.findChild<TtolvernGrid *>(QStringLiteral("grdProducts")), Grid());
    EXPECT_EQ(Grid()->toolTip(), QStringLiteral("Verlaat met Ctrl+TAB het grid"));
    EXPECT_NE(Form.findChild<TtolvernGroupBox *>(QStringLiteral("rzGpbDetails")), nullptr);
    EXPECT_TRUE(Form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtCost"))->GetReadOnly());
    const QStringList headers = {"Code", "Bouwproduct", "Aantal", "Eenh.", "Maat", "", "Schaduwkosten"};
    for (int col = 0; col < headers.size(); ++col)
        EXPECT_EQ(Grid()->Cells(col, 0), headers[col]) << col;
    QStringList captions;
    for (QPushButton *button : {Form.GetBtnNieuw(), Form.GetBtnVerwijder(), Form.GetBtnCatalogus(),
                                Form.GetBtnKopieren(), Form.GetBtnPlakken()})
        captions << button->text();
    EXPECT_EQ(captions, QStringList({"&Nieuw", "&Verwijder", "C&atalogus", "&Kopiëren", "&Plakken"}));
}

TEST_F(BouwdeelForm, DefaultWidthsHideTheBoundaryColumn)
{
    // A width far from the default, so the check below can only pass if the click really put the
    // column back.
    Grid()->setColumnWidth(Tfrm_BouwdeelAll::kColMaat, 400);
    Form.btnDefSizeTabelClick();
    EXPECT_EQ(Grid()->columnWidth(Tfrm_BouwdeelAll::kColMaat), Form.ConvertPixels(90));
    // The product name takes what the other columns leave.
    EXPECT_EQ(Grid()->horizontalHeader()->sectionResizeMode(Tfrm_BouwdeelAll::kColNaam),
              QHeaderView::Stretch);
    EXPECT_EQ(Grid()->columnWidth(Tfrm_BouwdeelAll::kColBegrenzing), 0);
    EXPECT_GE(Grid()->columnWidth(Tfrm_BouwdeelAll::kColKosten), Form.ConvertPixels(80));
    EXPECT_GT(Grid()->columnWidth(Tfrm_BouwdeelAll::kColEenheid),
              QFontMetrics(Grid()->font()).horizontalAdvance("Eenh."));
}

// The width follows the text in the cell and not the stored value. It only grows while data is
// filled in, so the columns do not jump when quantities change.
TEST_F(BouwdeelForm, TheQuantityColumnWidensToItsLongestQuantityAndTheGridAsksForAllColumns)
{
    TBouwdeelMatGridData line;
    line.Code = "EEN1";
    line.Hoeveelheid = 1234567.5;
    Form.SetGridData({line});
    const QFontMetrics metrics(Grid()->font());
    const QString shown = Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1);
    EXPECT_EQ(shown, "1234567,5");
    EXPECT_GT(Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal), metrics.horizontalAdvance(shown));
    int others = 0;
    // The name column is left out because it stretches over what remains. The grid's minimum width
    // has to exceed the sum of the fixed columns, or nothing would be left for the name.
    for (int col = 0; col < Tfrm_BouwdeelAll::kColCount; ++col)
        if (col != Tfrm_BouwdeelAll::kColNaam)
            others += Grid()->columnWidth(col);
    EXPECT_GT(Grid()->minimumWidth(), others);
    // A shorter quantity later leaves the column as wide as it was.
    const int wide = Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal);
    line.Hoeveelheid = 2.0;
    Form.SetGridData({line});
    EXPECT_EQ(Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal), wide);
}

// A quantity in its cell: a few decimals to read, the whole value kept for the line.
struct TQuantityCase {
    double Value;
    const char *Shown;
};

class BouwdeelFormQuantity : public BouwdeelForm, public ::testing::WithParamInterface<TQuantityCase> {};

// The rounded text is for reading only. For 2160/31 the cell shows 69,68 while the row still
// returns 69.677419..., so saving a row that nobody edited does not change the line. That is why
// the quantity is compared exactly and not with a tolerance.
TEST_P(BouwdeelFormQuantity, TheCellShowsAFewDecimalsAndTheRowGivesTheWholeQuantity)
{
    const TQuantityCase &c = GetParam();
    TBouwdeelMatGridData line;
    line.Code = "EEN1";
    line.Hoeveelheid = c.Value;
    Form.SetGridData({line});
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColAantal, 1), QString::fromUtf8(c.Shown));
    TBouwdeelMatGridData read;
    Form.SaveMaterial(1, read);
    EXPECT_EQ(read.Code, "EEN1");
    EXPECT_EQ(read.Hoeveelheid, c.Value) << "not to the last bit";
    // The narrow quantities of a scaled building leave the column at its default width.
    const int defaultWidth = Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal);
    Form.btnDefSizeTabelClick();
    EXPECT_EQ(Grid()->columnWidth(Tfrm_BouwdeelAll::kColAantal), defaultWidth);
}

// The cases fix the rounding: 240/31 is 7.7419... and shows as 7,74; 137/124 is 1.1048... and
// shows as 1,1, because the trailing zero is dropped. A small value such as 0.0041234 keeps two
// significant digits, 0,0041, where two decimals would have shown zero. Thousands get no
// separator.
INSTANTIATE_TEST_SUITE_P(Cases, BouwdeelFormQuantity,
                         ::testing::Values(TQuantityCase{2160.0 / 31.0, "69,68"},
                                           TQuantityCase{240.0 / 31.0, "7,74"},
                                           TQuantityCase{137.0 / 124.0, "1,1"}, TQuantityCase{800.0, "800"},
                                           TQuantityCase{1234.5, "1234,5"}, TQuantityCase{0.5, "0,5"},
                                           TQuantityCase{0.0041234, "0,0041"}, TQuantityCase{0.0, "0"},
                                           TQuantityCase{-2.456, "-2,46"}));

TEST_F(BouwdeelForm, GridRowsShowTheLinesAndTheTotal)
{
    TBouwdeelMatGridData withProduct;
    withProduct.Code = "EEN1";
    withProduct.Name = "Plaat";
    withProduct.Hoeveelheid = 2.5;
    withProduct.Eenheid = "m²";
    withProduct.Maat = "12,5 mm";
    withProduct.Begrenzing = 5;
    withProduct.Kosten = 1.235;
    TBouwdeelMatGridData second;
    second.Code = "0";
    second.Kosten = 2.0;
    second.Begrenzing = 13;
    // The boundary is stored as a code and shown as a text from this list. Code 5 gives "zuid" and
    // 13 gives "n.v.t.", the text for a line to which no boundary applies.
    Form.SetOrieStringlijst(OrientatieNvtList);
    Form.SetGridData({withProduct, second});

    // Two lines and the header row.
    ASSERT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(Grid()->Cells(0, 1), "EEN1");
    EXPECT_EQ(Grid()->Cells(2, 1), "2,5");
    EXPECT_EQ(Grid()->Cells(4, 1), "12,5 mm");
    EXPECT_EQ(Grid()->Cells(5, 1), "zuid");
    EXPECT_EQ(Grid()->Cells(5, 2), "n.v.t.");
    EXPECT_EQ(Grid()->Cells(6, 1), "1,24");
    // The total adds the unrounded costs: 1.235 + 2.0 = 3.235. Adding the cells as shown would
    // have given 3.24.
    EXPECT_DOUBLE_EQ(Form.GetCostEdit()->GetValue(), 3.235);
    // The alignment also carries a vertical flag, so only the horizontal bits are compared.
    EXPECT_EQ(Grid()->GetCellAlignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Grid()->GetCellAlignment(6, 1) & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Without lines only the header row remains, and the total goes back to zero instead of
    // keeping the previous sum.
    Form.SetGridData({});
    EXPECT_EQ(Grid()->RowCount(), 1);
    EXPECT_DOUBLE_EQ(Form.GetCostEdit()->GetValue(), 0.0);
}

struct EditCase {
    const char *code;
    int col;
    bool showSchil;
    bool readOnly;
    bool editable;
};

// Only a code is put in the row, so the form has to decide from that code, the column, the shell
// setting and the read-only setting. The header row is refused in every case.
class BouwdeelFormEditing : public BouwdeelForm, public ::testing::WithParamInterface<EditCase> {};

TEST_P(BouwdeelFormEditing, CellsAreEditableByTheRules)
{
    const EditCase &c = GetParam();
    TBouwdeelMatGridData row;
    row.Code = QString::fromUtf8(c.code);
    Form.SetGridData({row});
    Form.SetShowSchil(c.showSchil);
    Form.SetAlleenLezen(c.readOnly);
    EXPECT_EQ(Form.CanEditCell(c.col, 1), c.editable);
    EXPECT_FALSE(Form.CanEditCell(c.col, 0));
}

// Code (0) and quantity (2) can be edited, name (1) and costs (6) cannot. The boundary (5) opens
// only when the code allows it and the shell column is on: "X1Y" passes, while "X1" and "EEN1" do
// not. Read-only overrules everything, as the first and last cases with it show.
INSTANTIATE_TEST_SUITE_P(
    Cases, BouwdeelFormEditing,
    ::testing::Values(EditCase{"EEN1", 0, true, false, true}, EditCase{"EEN1", 2, true, false, true},
                      EditCase{"EEN1", 1, true, false, false}, EditCase{"EEN1", 6, true, false, false},
                      EditCase{"EEN1", 0, true, true, false}, EditCase{"EEN1", 5, true, false, false},
                      EditCase{"X1Y", 5, true, false, true}, EditCase{"X1Y", 5, false, false, false},
                      EditCase{"X1", 5, true, false, false}, EditCase{"X1Y", 5, true, true, false}));

TEST_F(BouwdeelForm, CommaTypedInTheCodeBecomesAPoint)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Grid()->setCurrentCell(1, 0);
    static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(1, 0));
    auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    // The keys are sent one at a time because setText() would bypass the key handling that
    // replaces the comma. A line edit inserts the text of the event, so the "2" arrives correctly
    // although it shares the key code of the "1".
    for (const QString &key : {QStringLiteral("1"), QStringLiteral(","), QStringLiteral("2")}) {
        QKeyEvent press(QEvent::KeyPress, key == "," ? Qt::Key_Comma : Qt::Key_1, Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(editor->text(), "1.2");
}

// ---- Part and form together ---------------------------------------------------------------------------

TEST_F(BouwdeelForm, PartKindsCarryTheirDescriptionHelpAndShellColumn)
{
    struct Expect {
        TBouwdeelSoort soort;
        const char *description;
        int help;
        bool schil;
    };
    const Expect expected[] = {{TBouwdeelSoort::Fundering, "Fundering", 1103, true},
                               {TBouwdeelSoort::Gevels, "Gevels", 1104, true},
                               {TBouwdeelSoort::Binnenwanden, "Binnenwanden", 1105, true},
                               {TBouwdeelSoort::Vloeren, "Vloeren", 1106, true},
                               {TBouwdeelSoort::Daken, "Daken", 1107, true},
                               {TBouwdeelSoort::Installaties, "Installaties", 1108, false},
                               {TBouwdeelSoort::Inrichting, "Inrichting", 1109, false},
                               {TBouwdeelSoort::WijkInstallaties, "Wijkinstallaties", 1101, false},
                               {TBouwdeelSoort::WijkVerharding, "Wijkverharding", 1102, false}};
    for (const Expect &e : expected) {
        const std::unique_ptr<TBouwdeel> part = CreateBouwdeel(e.soort, &Module);
        // The factory returns the base type. The cast checks that it made the variant that can
        // show itself in the form, which every kind has to be.
        ASSERT_NE(dynamic_cast<TBouwdeel_UI *>(part.get()), nullptr) << e.description;
        EXPECT_EQ(part->GetDescription(), QString::fromUtf8(e.description));
        EXPECT_EQ(part->GetHelpContext(), e.help) << e.description;
        EXPECT_EQ(part->GetShowSchil(), e.schil) << e.description;
    }
    EXPECT_NE(dynamic_cast<TDak_UI *>(CreateBouwdeel(TBouwdeelSoort::Daken, &Module).get()), nullptr);
}

TEST_F(BouwdeelForm, ActionsComeInTheirOrderWithMenuFlagsAndShortcuts)
{
    TTreeActionList *actions = Part->GetActionList();
    // The order matters to the index lookups below: 0 is new, 8 is copy and 9 is paste. Names with
    // an ampersand are the person's commands and carry tag 1. The others have tag 0 and stay out
    // of the popup menu, which is checked at the end.
    const QStringList names = {"&Nieuw",
                               "&Verwijder",
                               "&Catalogus",
                               "ChangeOnForm",
                               "MaterialChanged",
                               "DetailsChanged",
                               "SetProductDetailsForm",
                               "RowEnds",
                               "&Kopiëren",
                               "&Plakken"};
    ASSERT_EQ(actions->ActionCount(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(actions->LogActions(i)->text(), names[i]);
        EXPECT_EQ(actions->LogActions(i)->Tag(), names[i].startsWith('&') ? 1 : 0) << i;
    }
    EXPECT_EQ(actions->LogActions(0)->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(actions->LogActions(8)->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(actions->LogActions(9)->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_V));

    Show(Part);
    QStringList menu;
    for (QAction *item : Form.GetPopupMenu()->actions())
        menu << item->text();
    EXPECT_EQ(menu, QStringList({"&Nieuw", "&Verwijder", "&Catalogus", "&Kopiëren", "&Plakken"}));
}

TEST_F(BouwdeelForm, ShowingFillsTheGridFromTheLines)
{
    AddLine(Part, "EEN1", 3.0);
    // A line without a product still fills its row with placeholders: code "0", name "Onbekend", a
    // dash for unit and size, and a cost of 0,00.
    AddLine(Part, QString());
    Show(Part);
    ASSERT_EQ(Grid()->RowCount(), 3);
    EXPECT_EQ(Grid()->Cells(0, 1), "EEN1");
    EXPECT_EQ(Grid()->Cells(1, 1), Catalogue.Product("EEN1")->CompName());
    EXPECT_EQ(Grid()->Cells(2, 1), "3");
    EXPECT_EQ(Grid()->Cells(0, 2), "0");
    EXPECT_EQ(Grid()->Cells(1, 2), "Onbekend");
    EXPECT_EQ(Grid()->Cells(3, 2), "-");
    EXPECT_EQ(Grid()->Cells(4, 2), "-");
    EXPECT_EQ(Grid()->Cells(6, 2), "0,00");
    EXPECT_TRUE(Part->GetFormVisible());
    Part->CloseForm();
    EXPECT_FALSE(Part->GetFormVisible());
}

TEST_F(BouwdeelForm, BoundaryAORIsOfferedToExistingDwellingsOnly)
{
    TBouwDeelMat *line = AddLine(Part, "EEN1");
    // Code 12 is AOR, which is missing from the list of twelve texts offered at first, so the cell
    // falls back to "noord". Once the building type is WO and the part is shown again, the list
    // has thirteen texts and the cell reads "AOR". The line holds 12 throughout, so showing it
    // never rewrites the stored boundary.
    line->SetBegrenzing(12);
    Show(Part);
    EXPECT_EQ(Form.GetOrieTexts().size(), 12);
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColBegrenzing, 1), "noord");

    Functie.SetGebouwType(TGebouwType::WO);
    Show(Part);
    EXPECT_EQ(Form.GetOrieTexts().size(), 13);
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColBegrenzing, 1), "AOR");
    EXPECT_EQ(line->GetBegrenzing(), 12);
}

TEST_F(BouwdeelForm, NewTwiceAddsOneEmptyLineAndWaitsForItsProduct)
{
    Show(Part);
    EXPECT_TRUE(Form.GetBtnNieuw()->isEnabled());
    Form.GetBtnNieuw()->click();
    // The second click has no effect, because the action is off while the last line still waits
    // for a product.
    Form.GetBtnNieuw()->click();
    EXPECT_EQ(Part->GetBouwDeelmatList().Count(), 1);
    // GetActiveRow counts grid rows with the header as row 0, so the first line is 1.
    // SetActiveRow, used in other tests, takes the index of the line, where the first is 0.
    EXPECT_EQ(Form.GetActiveRow(), 1);
    EXPECT_FALSE(Action(Part, "&Nieuw")->isEnabled());
    EXPECT_FALSE(Form.GetBtnNieuw()->isEnabled());

    EditCell(0, 1, "EEN1");
    EXPECT_EQ(Part->GetBouwDeelmatList().Last()->GetProductCode(), "EEN1");
    EXPECT_TRUE(Form.GetBtnNieuw()->isEnabled());
}

TEST_F(BouwdeelForm, EditingTheCodeAppliesTheProductAndRecalculates)
{
    TBouwDeelMat *line = AddLine(Part, "EEN1", 2.0);
    line->SetBegrenzing(5);
    Show(Part);
    const int before = Module.Calculations;
    // The code is found whatever its case. The new product takes away what belonged to the old
    // one: the boundary goes from 5 to 13 (n.v.t.). The quantity of 2.0 belongs to the line and
    // stays.
    EditCell(0, 1, "twee2");
    // Fetched from the list again, so the checks look at the line the part holds after the edit
    // and not at a pointer from before it.
    line = Part->GetBouwDeelmatList().GetBouwdeelMat(0);
    EXPECT_EQ(line->GetProductCode(), "TWEE2");
    EXPECT_EQ(line->GetBegrenzing(), 13);
    EXPECT_FALSE(line->GetSchil());
    EXPECT_DOUBLE_EQ(line->GetHoeveelheid(), 2.0);
    EXPECT_EQ(Grid()->Cells(0, 1), "TWEE2");
    EXPECT_EQ(Module.Calculations, before + 1);
    EXPECT_EQ(Details.Shown, line);
}

TEST_F(BouwdeelForm, EditingTheCodeToTheSameCodeDoesNotRecalculate)
{
    AddLine(Part, "EEN1");
    Show(Part);
    const int before = Module.Calculations;
    EditCell(0, 1, "EEN1");
    EXPECT_EQ(Module.Calculations, before);
}

TEST_F(BouwdeelForm, AnUnknownCodeIsRefusedAndTheLineKeepsItsProduct)
{
    AddLine(Part, "EEN1");
    Show(Part);
    TScriptedDialogs dialogs;
    // The answer has to be ready before the edit, because the message appears while EditCell is
    // still running and waits for a button.
    dialogs.Press("OK");
    EditCell(0, 1, "XYZ9");
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "Product XYZ9 staat niet in de catalogus.");
    EXPECT_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProductCode(), "EEN1");
    EXPECT_EQ(Grid()->Cells(0, 1), "EEN1");
}

TEST_F(BouwdeelForm, ZeroCodeClearsTheProduct)
{
    AddLine(Part, "EEN1");
    Show(Part);
    // "0" is the text shown for a line without a product, so typing it clears the product and is
    // not refused as an unknown code.
    EditCell(0, 1, "0");
    EXPECT_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProduct(), nullptr);
    EXPECT_EQ(Grid()->Cells(1, 1), "Onbekend");
}

TEST_F(BouwdeelForm, EditingTheQuantityTakesDutchNumbers)
{
    AddLine(Part, "EEN1", 1.0);
    Show(Part);
    EditCell(2, 1, "12,5");
    EXPECT_DOUBLE_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 12.5);
    EXPECT_EQ(Grid()->Cells(2, 1), "12,5");
}

TEST_F(BouwdeelForm, TheEditorShowsTheWholeQuantityAndTakesWhatIsTyped)
{
    const double scaled = 2160.0 / 31.0;
    AddLine(Part, "EEN1", scaled);
    Show(Part);
    const int before = Module.Calculations;
    // Closed on the text it showed, the editor leaves the line alone.
    Grid()->setCurrentCell(1, 2);
    static_cast<QAbstractItemView *>(Grid())->edit(Grid()->model()->index(1, 2));
    auto *editor = Grid()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), FloatToStr(scaled));
    // Committing the text the editor opened with must not count as a change. Had the editor opened
    // with the rounded 69,68, merely opening and closing the cell would have altered the quantity
    // and recalculated.
    EditCell(2, 1, FloatToStr(scaled));
    EXPECT_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), scaled);
    EXPECT_EQ(Module.Calculations, before);
    EXPECT_EQ(Grid()->Cells(2, 1), "69,68");
    // The shorter text typed is a new quantity (in a new editor: the closed one goes first).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EditCell(2, 1, "69,68");
    // Now the line holds exactly 69.68 and no longer 2160/31, although the cell looks the same
    // before and after.
    EXPECT_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 69.68);
    EXPECT_GT(Module.Calculations, before);
}

TEST_F(BouwdeelForm, AQuantityThatIsNoNumberIsRefusedWithAMessage)
{
    AddLine(Part, "EEN1", 4.0);
    Show(Part);
    const int before = Module.Calculations;
    TScriptedDialogs dialogs;
    dialogs.PressEnter();
    // The text cannot be read as a number, so the line keeps 4.0, the cell returns to "4" and
    // nothing is recalculated.
    EditCell(2, 1, "veel");
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "'veel' is geen geldig getal");
    EXPECT_DOUBLE_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 4.0);
    EXPECT_EQ(Grid()->Cells(2, 1), "4");
    EXPECT_EQ(Module.Calculations, before);
}

TEST_F(BouwdeelForm, TabAtTheEndOfTheLastRowAddsALineOnlyAfterAProduct)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Grid()->setFocus();
    // The cost column is the last one and cannot be edited, so Tab from here leaves the row.
    Grid()->setCurrentCell(1, Tfrm_BouwdeelAll::kColKosten);
    PressTab();
    ASSERT_EQ(Part->GetBouwDeelmatList().Count(), 2);
    EXPECT_EQ(Grid()->currentRow(), 2);
    EXPECT_EQ(Grid()->currentColumn(), 0);

    // The new line has no product yet: Tab at its end adds nothing.
    Grid()->setCurrentCell(2, Tfrm_BouwdeelAll::kColAantal);
    PressTab();
    EXPECT_EQ(Part->GetBouwDeelmatList().Count(), 2);
    EXPECT_EQ(Grid()->currentColumn(), 0);
}

TEST_F(BouwdeelForm, TabOnAnEarlierRowMovesOn)
{
    AddLine(Part, "EEN1");
    AddLine(Part, "TWEE2");
    Show(Part);
    Grid()->setFocus();
    // A line follows this one, so Tab moves to row 2 and adds nothing, even though this line has a
    // product.
    Grid()->setCurrentCell(1, Tfrm_BouwdeelAll::kColKosten);
    PressTab();
    EXPECT_EQ(Part->GetBouwDeelmatList().Count(), 2);
    EXPECT_EQ(Grid()->currentRow(), 2);
}

TEST_F(BouwdeelForm, TabFromTheLastEditedCellCommitsAndAddsALine)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Grid()->setFocus();
    // One key does two things in a fixed order: the editor first commits the 7 to the line, and
    // then the end of the last row is reached and a line is added.
    EditCell(2, 1, "7", Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 7.0);
    EXPECT_EQ(Part->GetBouwDeelmatList().Count(), 2);
}

TEST_F(BouwdeelForm, ABoundaryForASingleProductIsRefused)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    TScriptedDialogs dialogs;
    dialogs.Press("OK");
    // Committed directly on the form, because the grid would not open an editor on this cell for a
    // single product. The part's own check must still refuse the value, and the cell then goes
    // back to "n.v.t.".
    EXPECT_FALSE(Form.CommitCell(Tfrm_BouwdeelAll::kColBegrenzing, 1, "zuid"));
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "een enkelvoudig product kan geen begrenzing hebben");
    EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtMessage);
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColBegrenzing, 1), "n.v.t.");
}

TEST_F(BouwdeelForm, ABoundaryForALineWithoutProductIsAccepted)
{
    AddLine(Part, QString());
    Show(Part);
    Form.SetActiveRow(0);
    EXPECT_TRUE(Part->CheckBegrenzing());
    EXPECT_TRUE(Form.CommitCell(Tfrm_BouwdeelAll::kColBegrenzing, 1, "zuid"));
    EXPECT_EQ(Grid()->Cells(Tfrm_BouwdeelAll::kColBegrenzing, 1), "zuid");
}

TEST_F(BouwdeelForm, ActionStatesFollowTheSelectionAndReadOnly)
{
    // With no lines there is nothing to delete or to choose a product for. Paste is off because
    // SetUp emptied the clipboard.
    Show(Part);
    EXPECT_FALSE(Action(Part, "&Verwijder")->isEnabled());
    EXPECT_FALSE(Action(Part, "&Catalogus")->isEnabled());
    EXPECT_TRUE(Action(Part, "&Kopiëren")->isEnabled());
    EXPECT_FALSE(Action(Part, "&Plakken")->isEnabled());

    AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    Part->UpdateActionStates();
    EXPECT_TRUE(Action(Part, "&Verwijder")->isEnabled());
    EXPECT_TRUE(Form.GetBtnCatalogus()->isEnabled());

    // Read-only switches off all five commands, copying included, although copying would not
    // change the part.
    Part->SetAlleenLezen(true);
    Part->UpdateActionStates();
    for (const char *name : {"&Nieuw", "&Verwijder", "&Catalogus", "&Kopiëren", "&Plakken"})
        EXPECT_FALSE(Action(Part, name)->isEnabled()) << name;
}

TEST_F(BouwdeelForm, DeleteRemovesTheSelectedLines)
{
    AddLine(Part, "EEN1");
    AddLine(Part, "TWEE2");
    AddLine(Part, "NUL0");
    Show(Part);
    Grid()->setCurrentCell(1, 0);
    Grid()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 6), true);
    Form.GetBtnVerwijder()->click();
    ASSERT_EQ(Part->GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(Part->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProductCode(), "NUL0");
    EXPECT_EQ(Grid()->RowCount(), 2);
}

TEST_F(BouwdeelForm, CatalogueChoiceSetsTheProductOfTheActiveLine)
{
    TBouwDeelMat *line = AddLine(Part, "EEN1", 5.0);
    Show(Part);
    Form.SetActiveRow(0);
    QString askedFor;
    TnmdProduct *offered = nullptr;
    // Takes the place of the catalogue browser. The product argument works both ways: it comes in
    // as the line's current product and goes out as the choice. Returning true accepts it, false
    // cancels.
    SetSelectProductFunc([&](const QString &description, TnmdProduct *&product) {
        askedFor = description;
        offered = product;
        product = Catalogue.Product("TWEE2");
        return true;
    });
    const int before = Module.Calculations;
    Form.GetBtnCatalogus()->click();
    EXPECT_EQ(askedFor, "Gevels");
    EXPECT_EQ(offered, Catalogue.Product("EEN1"));
    EXPECT_EQ(line->GetProductCode(), "TWEE2");
    EXPECT_DOUBLE_EQ(line->GetHoeveelheid(), 5.0);
    EXPECT_EQ(Grid()->Cells(0, 1), "TWEE2");
    EXPECT_GT(Module.Calculations, before);
}

TEST_F(BouwdeelForm, WithoutAStandInTheProgramsBrowserIsOpened)
{
    TBouwDeelMat *line = AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    // No select function is set here, so the button opens the real browser. The script has to
    // exist before the click, since it makes the choice while the browser is being shown.
    TCatalogBrowserScript browser([](Tfrm_Catalog &catalog) {
        catalog.Select(QStringLiteral("NUL0"));
        catalog.GetSelecteerButton()->click();
    });
    Form.GetBtnCatalogus()->click();
    EXPECT_EQ(browser.TimesShown(), 1);
    EXPECT_EQ(line->GetProductCode(), "NUL0");
    // Drops the browser held in a global pointer, so it does not live on after the catalogue of
    // this test.
    NmdCatalogueUI.reset();
}

TEST_F(BouwdeelForm, CancelledCatalogueLeavesTheLine)
{
    TBouwDeelMat *line = AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    SetSelectProductFunc([](const QString &, TnmdProduct *&) { return false; });
    const int before = Module.Calculations;
    Part->OnCatalog();
    EXPECT_EQ(line->GetProductCode(), "EEN1");
    EXPECT_EQ(Module.Calculations, before);
}

TEST_F(BouwdeelForm, DoubleClickOpensTheCatalogueExceptOnTheBoundary)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    int opened = 0;
    SetSelectProductFunc([&](const QString &, TnmdProduct *&) {
        ++opened;
        // Cancelling keeps the line unchanged, so the second double click starts from the same
        // state as the first.
        return false;
    });
    Q_EMIT Grid()->cellDoubleClicked(1, 1);
    Q_EMIT Grid()->cellDoubleClicked(1, Tfrm_BouwdeelAll::kColBegrenzing);
    EXPECT_EQ(opened, 1);
}

TEST_F(BouwdeelForm, MovingToARowShowsThatLinesDetails)
{
    AddLine(Part, "EEN1");
    TBouwDeelMat *second = AddLine(Part, "TWEE2");
    AddLine(Part, QString());
    Show(Part);
    Form.SetActiveRow(1);
    EXPECT_EQ(Form.GetProductToView(), 1);
    EXPECT_EQ(Details.Shown, second);
    EXPECT_TRUE(Details.Showing);
    // The third line has no product and so no details, which means the view must close instead of
    // staying on the previous line.
    Form.SetActiveRow(2);
    EXPECT_FALSE(Details.Showing);
}

TEST_F(BouwdeelForm, DetailChangesAreSavedAndShownInTheGrid)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    ASSERT_TRUE(Details.OnMaterialChanged);
    // The change is made in the line itself, as a detail form would do. The handler must then save
    // the view once and refresh the row from the line.
    Part->GetBouwDeelmatList().GetBouwdeelMat(0)->SetHoeveelheid(9.0);
    Details.OnMaterialChanged(nullptr);
    EXPECT_EQ(Details.Saves, 1);
    EXPECT_EQ(Grid()->Cells(2, 1), "9");
}

TEST_F(BouwdeelForm, WithoutAViewOfItsOwnThePartDocksTheProgramsDetailForm)
{
    SetProductDetailsView({});
    Tfrm_MatLibBasic details;
    frm_MatLibBasic = &details;
    TBouwDeelMat *line = AddLine(Part, "EEN1");
    Show(Part);
    Form.SetActiveRow(0);
    Part->SetProductDetailsForm();
    EXPECT_TRUE(details.isVisible());
    EXPECT_TRUE(Form.GetDetailsPanel()->isAncestorOf(&details));
    EXPECT_EQ(details.GetCodeEdit()->GetValue(), "EEN1");
    // Both directions are tested in one call to DetailsChanged: the remark goes from the form into
    // the line, and the quantity set here goes from the line into the grid.
    line->SetHoeveelheid(6.0);
    details.GetOpmerkingenEdit()->SetValue("noordgevel");
    Part->DetailsChanged();
    EXPECT_EQ(line->GetOpmerkingen(), "noordgevel");
    EXPECT_EQ(Grid()->Cells(2, 1), "6");
    Part->CloseForm();
    // The form is a local of this test, so the global pointer to it is cleared and it is taken out
    // of the panel before it goes out of scope.
    frm_MatLibBasic = nullptr;
    details.setParent(nullptr);
}

// ---- Line clipboard -----------------------------------------------------------------------------------

TEST_F(BouwdeelForm, CopiedLinesArePastedAtTheEndOfAnotherPartWithNewIds)
{
    TBouwDeelMat *first = AddLine(Part, "EEN1", 2.0);
    first->SetOpmerkingen("oostgevel");
    AddLine(Part, "TWEE2", 3.0);
    AddLine(Part, "NUL0", 4.0);
    Show(Part);
    Grid()->setCurrentCell(1, 0);
    Grid()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 6), true);
    Form.GetBtnKopieren()->click();
    EXPECT_TRUE(ClipboardHasBouwDeelMats());

    TDak_UI *dak = AddPart<TDak_UI>();
    AddLine(dak, "GLAS", 1.0);
    Show(dak);
    EXPECT_TRUE(Form.GetBtnPlakken()->isEnabled());
    Form.GetBtnPlakken()->click();
    const TBouwdeelMatList &lines = dak->GetBouwDeelmatList();
    // The part had one line of its own and gets the two selected ones behind it, in their order.
    // The third line of the source was not selected and stays behind.
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.GetBouwdeelMat(1)->GetProductCode(), "EEN1");
    EXPECT_EQ(lines.GetBouwdeelMat(1)->GetOpmerkingen(), "oostgevel");
    EXPECT_DOUBLE_EQ(lines.GetBouwdeelMat(1)->GetHoeveelheid(), 2.0);
    EXPECT_EQ(lines.GetBouwdeelMat(2)->GetProductCode(), "TWEE2");
    // An ID belongs to one line. A copy that kept it could not be told apart from its source, so
    // pasting gives new ones while product, remark and quantity come along.
    EXPECT_NE(lines.GetBouwdeelMat(1)->GetID(), first->GetID());
    EXPECT_EQ(Grid()->RowCount(), 4);
    EXPECT_FALSE(Action(dak, "&Plakken")->isEnabled());
}

TEST_F(BouwdeelForm, CopyInAPartWithoutLinesDoesNothing)
{
    // With no lines there is nothing to copy, and what another program left on the clipboard must
    // survive the click.
    QGuiApplication::clipboard()->setText("iets anders");
    Show(Part);
    Form.GetBtnKopieren()->click();
    EXPECT_FALSE(ClipboardHasBouwDeelMats());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "iets anders");
}

TEST_F(BouwdeelForm, PastingWithoutTheFormatAddsNothing)
{
    // The text is a valid product code, yet only data in the format for lines counts. The result
    // is the number of lines added, here 0.
    QGuiApplication::clipboard()->setText("EEN1");
    EXPECT_EQ(PasteFromClipboardBouwDeelMats(Part->GetBouwDeelmatList()), 0);
    EXPECT_TRUE(Part->GetBouwDeelmatList().IsEmpty());
}

TEST_F(BouwdeelForm, DamagedClipboardDataAddsNoLine)
{
    AddLine(Part, "EEN1");
    AddLine(Part, "TWEE2");
    CopyToClipboardBouwDeelMats(Part->GetBouwDeelmatList(), 0, 1);
    QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(kBouwDeelMatClipboardFormat);
    // Cuts off the last third, so the data starts correctly and breaks off further on. Reading
    // fails partway, and lines already read by then must not end up in the part.
    bytes.chop(bytes.size() / 3);
    // The clipboard's own data is read-only, so the damaged bytes go into a new object. The
    // clipboard takes ownership of it in setMimeData.
    auto *mime = new QMimeData;
    mime->setData(kBouwDeelMatClipboardFormat, bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    TDak_UI *dak = AddPart<TDak_UI>();
    EXPECT_ANY_THROW(PasteFromClipboardBouwDeelMats(dak->GetBouwDeelmatList()));
    EXPECT_TRUE(dak->GetBouwDeelmatList().IsEmpty());

    // Pasted as the person does it: the message says why, and the part stays as it was.
    Show(dak);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("OK"));
    Form.GetBtnPlakken()->click();
    EXPECT_TRUE(dak->GetBouwDeelmatList().IsEmpty());
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_TRUE(dialogs.AskedMessages()[0].Body.startsWith(kLeadPasteFailed))
        << dialogs.AskedMessages()[0].Body.toStdString();
}

TEST_F(BouwdeelForm, PastedLinesWhoseProductIsMissingArriveWithoutProduct)
{
    AddLine(Part, "EEN1", 2.0);
    CopyToClipboardBouwDeelMats(Part->GetBouwDeelmatList(), 0, 0);
    TBouwdeelMatList pasted;
    {
        // Another catalogue without the product is loaded meanwhile.
        TNmdTestFiles files;
        files.WriteCatalogue(
            QStringLiteral("INSERT INTO Dataversie VALUES ('ander', '2024-01-01', '2024-03-01');"));
        files.WriteShadowPrices();
        // The catalogue is set aside and not destroyed, because the lines of Part still point to
        // its products. It has to be back in place before the test ends.
        std::unique_ptr<TnmdCatalogus> saved = std::move(NmdCatalogue);
        NmdCatalogue = std::make_unique<TnmdCatalogus>(files.CatalogueFile());
        NmdCatalogue->Load();
        // The line counts as pasted even though its product cannot be found. It arrives without
        // one and reads as code "0", so a missing product does not cost the person the line.
        EXPECT_EQ(PasteFromClipboardBouwDeelMats(pasted), 1);
        NmdCatalogue = std::move(saved);
    }
    EXPECT_EQ(pasted.GetBouwdeelMat(0)->GetProduct(), nullptr);
    EXPECT_EQ(pasted.GetBouwdeelMat(0)->GetProductCode(), "0");
}

TEST_F(BouwdeelForm, PasteIsOfferedOnlyWhileTheClipboardHoldsLines)
{
    AddLine(Part, "EEN1");
    Show(Part);
    Part->UpdateActionStates();
    EXPECT_FALSE(Action(Part, "&Plakken")->isEnabled());
    CopyToClipboardBouwDeelMats(Part->GetBouwDeelmatList(), 0, 0);
    // The copy was made directly on the list and not through the part's action, so the states are
    // asked for again before they are checked.
    Part->UpdateActionStates();
    EXPECT_TRUE(Action(Part, "&Plakken")->isEnabled());
}

} // namespace
