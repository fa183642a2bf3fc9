/*
 * Checks what the base form does to the controls placed on it: locking, scaling and colouring
 * them, moving the focus on Enter, validating its edits and laying out grids. TTestForm creates
 * its controls in its constructor and then hands itself to SetControls, which reaches nested
 * controls too and gives them sizes, colours and key handling. The tests then use the form's
 * setters or send key events, and read the outcome from the controls. Scaling goes through the
 * virtual PixelsPerInch, which the test form overrides to give a fixed density when a test passes
 * one. Tests that look at the focus first show and activate the form.
 */
#include "controls/BaseForm.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_TOLVERNTable.h"
#include "controls/ComponentVisualizer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A form as descendants build one: controls in the constructor, then SetControls on itself.
class TTestForm : public TBaseForm {
public:
    explicit TTestForm(int pixelsPerInch = 0, QWidget *parent = nullptr)
        : TBaseForm(parent), FPixelsPerInch(pixelsPerInch)
    {
        auto *layout = new QVBoxLayout(this);
        // The order of creation is also the tab order, which the Enter test relies on: Combo is
        // followed by Editable and then Line, and OwnCombo by Memo. Insert new controls with that
        // in mind.
        Button = Add<QPushButton>(layout, "btnBereken");
        Button->setText(QStringLiteral("Bereken"));
        Tool = Add<QToolButton>(layout, "rzBtnZoek");
        Check = Add<QCheckBox>(layout, "rzChkActief");
        Combo = Add<QComboBox>(layout, "rzCbxProvincie");
        Combo->addItems({QStringLiteral("Drenthe"), QStringLiteral("Flevoland")});
        Editable = Add<QComboBox>(layout, "cbxVrij");
        Editable->setEditable(true);
        Line = Add<QLineEdit>(layout, "rzEdtNaam");
        Date = Add<QDateEdit>(layout, "rzDtpDatum");
        List = Add<QListWidget>(layout, "lbxGebouwen");
        Caption = Add<QLabel>(layout, "rzPnlKop");
        Caption->setText(QStringLiteral("Algemeen"));
        Caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Label = Add<QLabel>(layout, "lblNaam");
        Label->setText(QStringLiteral("Naam"));
        Description = Add<TtolvernStringEdit>(layout, "edtOmschrijving");
        Description->SetMustBeFilled(true);
        Description->SetValue(QStringLiteral("Rijwoning"));
        SetDescriptionField(Description);
        Count = Add<TTolvernIntegerEdit>(layout, "edtAantal");
        Count->SetMaxValue(100);
        OwnCombo = Add<TtolvernComboBox>(layout, "cbxDakvorm");
        OwnCombo->addItems({QStringLiteral("Plat"), QStringLiteral("Hellend")});
        Memo = Add<TTolvernMemo>(layout, "memOpmerking");
        Grid = Add<TtolvernGrid>(layout, "grdMaterialen");
        Grid->SetColCount(5);
        Grid->SetRowCount(4);
        // A handler set while building the form gives way to the form's own.
        Count->OnKeyPress = [this](QWidget *, QChar &) { ++OldHandlerCalls; };

        // Controls nested in containers belong to the form as well.
        auto *tabs = new QTabWidget(this);
        layout->addWidget(tabs);
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("Pagina"));
        auto *group = new QGroupBox(page);
        auto *groupLayout = new QVBoxLayout(group);
        Radio = new QRadioButton(QStringLiteral("Ja"), group);
        groupLayout->addWidget(Radio);
        Nested = new QPushButton(QStringLiteral("Binnen"), group);
        groupLayout->addWidget(Nested);
        Surface = new TTolvernDoubleEdit(group);
        Surface->setObjectName(QStringLiteral("edtBVO"));
        Surface->SetMaxValue(1000.0);
        groupLayout->addWidget(Surface);
        Tabs = tabs;
        // Comes last, when the nested controls exist and Count has its own key handler. Called
        // earlier, it could not replace that handler.
        SetControls(this);
    }

    // Already needed inside the constructor, because SetControls scales the controls. The override
    // works there since the object is a TTestForm by then and FPixelsPerInch is set before the
    // body. Zero or less falls back to the base's density.
    int PixelsPerInch() const override
    {
        return FPixelsPerInch > 0 ? FPixelsPerInch : TBaseForm::PixelsPerInch();
    }
    void ChangeData() { DataChanged(); }
    void ChangeOnlyRead() { OnlyReadForm(); }
    void ChangeDescription() { DescriptionChanged(); }

    QPushButton *Button;
    QToolButton *Tool;
    QCheckBox *Check;
    QComboBox *Combo;
    QComboBox *Editable;
    QLineEdit *Line;
    QDateEdit *Date;
    QListWidget *List;
    QLabel *Caption;
    QLabel *Label;
    QRadioButton *Radio;
    QPushButton *Nested;
    QTabWidget *Tabs;
    TtolvernStringEdit *Description;
    TTolvernIntegerEdit *Count;
    TTolvernDoubleEdit *Surface;
    TtolvernComboBox *OwnCombo;
    TTolvernMemo *Memo;
    TtolvernGrid *Grid;
    int OldHandlerCalls = 0;

private:
    template <class T> T *Add(QVBoxLayout *layout, const char *name)
    {
        // The form is the parent and so deletes the control; the public pointers are good for as
        // long as the form lives.
        auto *control = new T(this);
        control->setObjectName(QString::fromLatin1(name));
        layout->addWidget(control);
        return control;
    }

    int FPixelsPerInch;
};

void PressEnter(QWidget *target)
{
    // The text is character 13, the one ControlKeyPress looks for. The event goes straight to the
    // target and is handled before sendEvent returns, so the focus can be checked at once.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

TEST(BaseForm, ReadOnlyLocksEveryKindOfControlAndUnlocksAgain)
{
    TTestForm form;
    form.SetAlleenLezen(true);
    EXPECT_TRUE(form.GetAlleenLezen());
    for (QWidget *disabled :
         std::initializer_list<QWidget *>{form.Button, form.Tool, form.Check, form.Combo, form.Editable,
                                          form.Line, form.Date, form.List, form.Radio, form.Nested})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    EXPECT_TRUE(form.Line->isReadOnly());
    EXPECT_TRUE(form.Date->isReadOnly());
    EXPECT_TRUE(form.OwnCombo->GetReadOnly());
    EXPECT_TRUE(form.Memo->GetReadOnly());
    // Own edits stay enabled, so their text can still be selected, but take no input.
    for (TValidateEdit *edit :
         std::initializer_list<TValidateEdit *>{form.Description, form.Count, form.Surface}) {
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(edit->GetReadOnly()) << edit->objectName().toStdString();
    }
    // The inside of a control is the control's own business, and containers stay as they are.
    EXPECT_FALSE(form.Editable->lineEdit()->isReadOnly());
    EXPECT_TRUE(form.Tabs->isEnabled());
    EXPECT_TRUE(form.Label->isEnabled());

    form.SetAlleenLezen(false);
    for (QWidget *enabled : std::initializer_list<QWidget *>{form.Button, form.Tool, form.Check, form.Combo,
                                                             form.Line, form.Date, form.List, form.Radio})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->objectName().toStdString();
    EXPECT_FALSE(form.Line->isReadOnly());
    EXPECT_FALSE(form.Surface->GetReadOnly());
    EXPECT_FALSE(form.OwnCombo->GetReadOnly());
    EXPECT_FALSE(form.Memo->GetReadOnly());
}

TEST(BaseForm, ReadOnlyLeavesAnotherFormOnItAlone)
{
    TTestForm outer;
    // Being a child of outer, inner is met when outer goes through its controls, and must be
    // passed over with everything on it. It is declared second so that it is destroyed first and
    // outer does not try to delete it.
    TTestForm inner(0, &outer);
    outer.SetAlleenLezen(true);
    EXPECT_TRUE(inner.Button->isEnabled());
    EXPECT_FALSE(inner.GetAlleenLezen());
}

struct PixelCase {
    int PixelsPerInch;
    int Value;
    int Expected;
};

class ConvertPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(ConvertPixels, ScalesByTheScreenDensityRoundingDown)
{
    // The factor is the density divided by 96. At 144, 15 gives 22.5 and becomes 22; at 120, 13
    // gives 16.25 and becomes 16. The fraction is dropped towards zero, so -15 gives -22 and not
    // -23.
    const PixelCase &c = GetParam();
    TTestForm form(c.PixelsPerInch);
    EXPECT_EQ(form.ConvertPixels(c.Value), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertPixels,
                         ::testing::Values(PixelCase{96, 15, 15}, PixelCase{144, 15, 22},
                                           PixelCase{144, 21, 31}, PixelCase{120, 13, 16},
                                           PixelCase{192, 19, 38}, PixelCase{144, 0, 0},
                                           PixelCase{144, -15, -22}));

TEST(BaseForm, ConvertPixelsRaisesOnOverflow)
{
    TTestForm form(144);
    // The value is 21474836. Scaled by 1.5 it would still fit an int, but the product with 144,
    // about 3.09 billion, does not, and that already raises.
    EXPECT_THROW(form.ConvertPixels(std::numeric_limits<int>::max() / 100), EIntOverflow);
}

TEST(BaseForm, NormalisedControlsTakeTheScaledSizes)
{
    // At 144 the factor is 1.5 and halves are dropped, so 21 becomes 31, 15 becomes 22 and 13
    // becomes 19. The 6 in the sums below is room added to the scaled item height.
    TTestForm form(144);
    EXPECT_EQ(form.Button->height(), 31);
    EXPECT_EQ(form.Button->minimumHeight(), 31);
    EXPECT_EQ(form.Combo->minimumHeight(), 22 + 6);
    EXPECT_EQ(form.Combo->maximumHeight(), 22 + 6);
    EXPECT_EQ(form.Caption->maximumHeight(), 28); // 19 × 1.5
    for (TValidateEdit *edit :
         std::initializer_list<TValidateEdit *>{form.Description, form.Count, form.Surface})
        EXPECT_EQ(edit->maximumHeight(), 22 + 6) << edit->objectName().toStdString();
    EXPECT_EQ(form.OwnCombo->maximumHeight(), 19 + 6);
    EXPECT_EQ(form.OwnCombo->view()
                  ->itemDelegate()
                  ->sizeHint(QStyleOptionViewItem(), form.OwnCombo->model()->index(0, 0))
                  .height(),
              19);
    EXPECT_TRUE(form.Caption->autoFillBackground());
    EXPECT_EQ(form.Caption->palette().color(QPalette::Window), BaseFormColor());
    EXPECT_FALSE(form.Label->autoFillBackground());
    // The colour of the disabled state matters because a read-only form disables these controls.
    EXPECT_EQ(form.Combo->palette().color(QPalette::Disabled, QPalette::Base), BaseFormColor());
    EXPECT_EQ(form.Check->palette().color(QPalette::Disabled, QPalette::Base), BaseFormColor());
    // Item heights of lists and drop-down lists.
    const QStyleOptionViewItem option;
    // The list holds no items, so this index is invalid; the delegate must give its fixed height
    // even then.
    EXPECT_EQ(form.List->itemDelegate()->sizeHint(option, form.List->model()->index(0, 0)).height(), 19);
    EXPECT_EQ(form.Combo->view()->itemDelegate()->sizeHint(option, form.Combo->model()->index(0, 0)).height(),
              22);
}

TEST(BaseForm, EnterInAComboBoxMovesToTheNextControl)
{
    TTestForm form;
    form.show();
    // QApplication::focusWidget reports a widget just for the active window; without this the
    // ASSERT below would find null.
    QApplication::setActiveWindow(&form);
    form.Combo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.Combo);
    PressEnter(form.Combo);
    EXPECT_EQ(QApplication::focusWidget(), form.Editable);

    // In an editable combo box the inner line edit receives the keys, so Enter there must count as
    // Enter in the combo box.
    PressEnter(form.Editable->lineEdit());
    EXPECT_EQ(QApplication::focusWidget(), form.Line);

    form.OwnCombo->setFocus();
    PressEnter(form.OwnCombo);
    EXPECT_EQ(QApplication::focusWidget(), form.Memo);

    // Enter in an edit is the edit's own business: the focus stays.
    form.Line->setFocus();
    PressEnter(form.Line);
    EXPECT_EQ(QApplication::focusWidget(), form.Line);
    form.Count->setFocus();
    PressEnter(form.Count);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(form.Count, &digit);
    EXPECT_EQ(QApplication::focusWidget(), form.Count);
    // Both Enter and the digit went to the form's handler, which took the place of the one set in
    // the constructor.
    EXPECT_EQ(form.OldHandlerCalls, 0);
}

TEST(BaseForm, ControlKeyPressSwallowsOnlyEnterInComboBoxes)
{
    TTestForm form;
    QChar enter(13);
    // The key is passed by reference, and a null character means that it was used up. This call
    // must leave the 13 intact, as the last one uses the same variable.
    form.ControlKeyPress(form.Line, enter);
    EXPECT_EQ(enter, QChar(13));
    QChar letter(QLatin1Char('a'));
    form.ControlKeyPress(form.Combo, letter);
    EXPECT_EQ(letter, QLatin1Char('a'));
    form.ControlKeyPress(form.Combo, enter);
    EXPECT_TRUE(enter.isNull());
}

TEST(BaseForm, EventsReachTheNodeWithTheFormAsSender)
{
    TTestForm form;
    std::vector<std::pair<std::string, TBaseForm *>> calls;
    form.SetOnDataChanged([&](TBaseForm *sender) { calls.emplace_back("data", sender); });
    form.SetOnOnlyReadForm([&](TBaseForm *sender) { calls.emplace_back("read", sender); });
    form.SetOnDescriptionChanged([&](TBaseForm *sender) { calls.emplace_back("description", sender); });
    form.ChangeData();
    form.ChangeOnlyRead();
    form.ChangeDescription();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("data"), static_cast<TBaseForm *>(&form)));
    EXPECT_EQ(calls[1].first, "read");
    EXPECT_EQ(calls[2].first, "description");

    // A node that lets go of the form clears the events; raising them then does nothing.
    form.SetOnDataChanged(nullptr);
    // Calling an empty std::function throws, so the form has to test for a handler before raising
    // the event.
    form.ChangeData();
    EXPECT_EQ(calls.size(), 3u);
}

TEST(BaseForm, ValidateChecksTheOwnEditsOfTheForm)
{
    TTestForm form;
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(form.Validate());

    form.Surface->SetValue(2500.0); // above its maximum
    form.Description->SetValue(QString());
    // Both edits are wrong now. Description gets the focus because it comes first on the form,
    // although Surface was changed first. Its required text was filled in the constructor, which
    // is why the form started out valid.
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(QApplication::focusWidget(), form.Description); // the first invalid edit

    // A read-only form does not hold the user up with what he cannot change.
    form.SetAlleenLezen(true);
    EXPECT_TRUE(form.Validate());
    form.SetAlleenLezen(false);

    form.Surface->SetValue(250.0);
    form.Description->SetValue(QStringLiteral("Rijwoning"));
    EXPECT_TRUE(form.Validate());
}

TEST(BaseForm, AMemoMadeReadOnlyBeforehandKeepsTheReadOnlyLook)
{
    TTestForm form;
    form.Memo->SetReadOnly(true);
    // The second run over the same controls must not paint the ordinary colours over the read-only
    // ones.
    form.SetControls(&form);
    EXPECT_TRUE(form.Memo->GetReadOnly());
    EXPECT_EQ(form.Memo->palette().color(QPalette::Base), ComponentVisualizer().GetReadOnlyColor());
}

struct ColumnCase {
    bool HideFirst;
    int Width;
    int ClientWidth;
    int ExpectedFirst;
};

// Found by the test framework through its name and argument types; it makes a failing case print
// as words instead of raw bytes.
void PrintTo(const ColumnCase &c, std::ostream *os)
{
    *os << (c.HideFirst ? "hidden first column, " : "") << c.Width << " in " << c.ClientWidth;
}

class GridColumnWidths : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(GridColumnWidths, GiveTheSpareRoomToTheFirstColumn)
{
    const ColumnCase &c = GetParam();
    TTestForm form(96);
    form.Grid->setColumnHidden(0, c.HideFirst);
    // Leaves room for the scroll bar while the form is first laid out. Once that bar is switched
    // off, the width is set again to exactly the wanted viewport plus the frame, and the ASSERT
    // confirms it before anything is measured.
    form.Grid->setFixedWidth(c.ClientWidth + 2 * form.Grid->frameWidth() +
                             form.Grid->verticalScrollBar()->sizeHint().width());
    form.show();
    form.Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form.Grid->setFixedWidth(c.ClientWidth + 2 * form.Grid->frameWidth());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(form.Grid->viewport()->width(), c.ClientWidth);
    // Five columns of 50 in 400 leave 400 - 4 × 50 = 200 for the first. When that one is hidden,
    // one width fewer is taken off: 400 - 3 × 50 = 250. At width 100 nothing is left, and the
    // first column gets the ordinary 100.
    form.SetGridColWidths(form.Grid, c.Width);
    form.Grid->setColumnHidden(0, false); // a hidden column keeps its width for when it shows again
    EXPECT_EQ(form.Grid->columnWidth(0), c.ExpectedFirst);
    for (int col = 1; col < form.Grid->ColCount(); ++col)
        EXPECT_EQ(form.Grid->columnWidth(col), c.Width);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridColumnWidths,
                         ::testing::Values(ColumnCase{false, 50, 400, 200}, ColumnCase{true, 50, 400, 250},
                                           ColumnCase{false, 100, 400, 100}, ColumnCase{false, 80, 400, 80}));

TEST(BaseForm, GridRowsAndColumnsTurnReadOnlyOutsideTheFixedCells)
{
    TTestForm form(144);
    form.SetGridRowHeights(form.Grid, 18);
    for (int row = 0; row < form.Grid->RowCount(); ++row)
        EXPECT_EQ(form.Grid->rowHeight(row), 27);

    form.SetRowReadOnly(form.Grid, 2, true);
    form.SetColumnReadOnly(form.Grid, 3, true);
    for (int col = 0; col < form.Grid->ColCount(); ++col)
        for (int row = 0; row < form.Grid->RowCount(); ++row) {
            // Arguments are column first, then row. Fixed cells stay out of it even where they lie
            // in row 2 or column 3.
            const bool expected = !form.Grid->IsFixedCell(col, row) && (row == 2 || col == 3);
            EXPECT_EQ(form.Grid->GetCellReadOnly(col, row), expected) << col << "," << row;
        }
    form.SetRowReadOnly(form.Grid, 2, false);
    EXPECT_FALSE(form.Grid->GetCellReadOnly(1, 2));
    EXPECT_TRUE(form.Grid->GetCellReadOnly(3, 1));
}
