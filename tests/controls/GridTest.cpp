/*
 * Drives the grid through its methods and through key events, and reads back colours, texts,
 * selection and geometry. The fixture tests start from a 4 by 4 grid in edit mode whose cells hold
 * their own column and row as text, and several expectations rest on those texts. Cell methods
 * take the column first, while the colour, alignment and edit callbacks get it as their second
 * argument. The later tests build their own grids: one with a cell check, placed beside an edit so
 * that the form validator meets both, and one with more rows than fit, to watch the fixed row
 * while scrolling.
 */
#include "controls/C_Edit.h"
#include "controls/C_TOLVERNTable.h"
#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A materials-like grid: one header row, one fixed column, editable columns 1 and 2 of three.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.SetColCount(4);
        grid.SetRowCount(4);
        grid.SetFixedCols(1);
        grid.SetFixedRows(1);
        grid.SetEditing(true);
        // Column 3 is refused although the grid is in edit mode, which gives the tests a body cell
        // that is read-only without being fixed.
        grid.OnCanEditCell = [](int, int col, bool &canEdit) { canEdit = col == 1 || col == 2; };
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                grid.SetCells(col, row, QStringLiteral("%1/%2").arg(col).arg(row));
    }

    // gtest calls this before the fixture's members are destroyed, so events still waiting are
    // delivered while the grid exists.
    void TearDown() override { QCoreApplication::processEvents(); }

    // GetCellColor fills three values at once; this helper and the next each hand back one of
    // them.
    QColor Background(int col, int row) const
    {
        QColor background;
        QColor font;
        QFont cellFont;
        grid.GetCellColor(col, row, background, font, cellFont);
        return background;
    }

    QColor FontColour(int col, int row) const
    {
        QColor background;
        QColor font;
        QFont cellFont;
        grid.GetCellColor(col, row, background, font, cellFont);
        return font;
    }

    TtolvernGrid grid;
};

// sendEvent delivers at once and straight to the widget, so the effect can be checked on the next
// line and the grid needs no window or focus.
void PressKey(QWidget *widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

} // namespace

TEST_F(GridFixture, EditableCellsAreWhiteAndTheOthersTakeTheReadOnlyColour)
{
    // Until SetReadOnlyColor is called, the grid takes this colour from the shared scheme.
    const QColor readOnly = ComponentVisualizer().GetReadOnlyColor();
    EXPECT_EQ(Background(1, 1), QColor(Qt::white));
    EXPECT_EQ(Background(2, 3), QColor(Qt::white));
    EXPECT_EQ(Background(3, 1), readOnly);
    EXPECT_FALSE(grid.CanEditCell(0, 1)); // fixed
    // The callback would allow column 1, so here the fixed row alone is the reason for the
    // refusal.
    EXPECT_FALSE(grid.CanEditCell(1, 0));

    grid.SetReadOnlyColor(QColor(250, 240, 200));
    EXPECT_EQ(Background(3, 1), QColor(250, 240, 200));

    // A mark on a single cell wins over the callback, which still says yes for column 1.
    grid.SetCellReadOnly(1, 2, true);
    EXPECT_EQ(Background(1, 2), QColor(250, 240, 200));
    grid.SetEditing(false);
    EXPECT_EQ(Background(1, 1), QColor(250, 240, 200));
}

TEST_F(GridFixture, TheFormsColourEventHasTheLastWord)
{
    // The handler gets the row first and may overwrite the colours the grid would use. It touches
    // cell 3/3 alone, so 3/2 must keep the read-only colour.
    grid.OnGetCellColor = [](int row, int col, bool, QColor &background, QColor &, QFont &font) {
        if (row == 3 && col == 3) {
            background = Qt::yellow;
            font.setBold(true);
        }
    };
    EXPECT_EQ(Background(3, 3), QColor(Qt::yellow));
    EXPECT_EQ(Background(3, 2), ComponentVisualizer().GetReadOnlyColor());
    grid.OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        if (col > 0)
            alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    EXPECT_EQ(grid.GetCellAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
    // The handler leaves column 0 alone, so the alignment it was given stands: left and vertically
    // centred.
    EXPECT_EQ(grid.GetCellAlignment(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(GridFixture, CellAccessIsGuardedAndReadsNumbersTheDutchWay)
{
    grid.SetCells(9, 9, QStringLiteral("x")); // outside: dropped
    EXPECT_EQ(grid.Cells(9, 9), QString());
    // The number is stored as text with a decimal comma and no thousands separator, and reading it
    // back gives the same value.
    grid.SetFloats(1, 1, 1234.5);
    EXPECT_EQ(grid.GetCellTOLVERN(1, 1), QStringLiteral("1234,5"));
    EXPECT_DOUBLE_EQ(grid.GetFloats(1, 1), 1234.5);
    // The dot groups thousands and the comma marks decimals, so 1.234,5 reads as 1234.5.
    grid.SetCellTOLVERN(1, 2, QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(grid.GetFloats(1, 2), 1234.5);
    // Text that is no number reads as 0 and raises nothing, both here and through GetInts below.
    grid.SetCells(1, 3, QStringLiteral("geen getal"));
    EXPECT_DOUBLE_EQ(grid.GetFloats(1, 3), 0.0);
    grid.SetInts(2, 1, -17);
    EXPECT_EQ(grid.GetInts(2, 1), -17);
    EXPECT_EQ(grid.GetInts(1, 3), 0);
}

TEST_F(GridFixture, ModificationsAreToldAgainstTheSnapshot)
{
    // Later answers compare the cells with their contents at this moment; only 2/2 is changed
    // afterwards.
    grid.StartRegisteringModifications();
    grid.SetCells(2, 2, QStringLiteral("nieuw"));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(grid.GetCellModified(col, row), col == 2 && row == 2) << col << "," << row;

    // Row 4 did not exist when the snapshot was taken, so there is nothing to compare it with. The
    // question then throws instead of answering false.
    grid.SetRowCount(5);
    try {
        grid.GetCellModified(1, 4);
        FAIL() << "no exception";
    } catch (const ETolvernGridException &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Programmer Error: grid not properly prepared to register modifications"));
    }
}

TEST_F(GridFixture, MarkersShowTheDifferenceColoursAndCountAsModifiedWhenCleared)
{
    const TComponentVisualizer &scheme = ComponentVisualizer();
    grid.StartRegisteringModifications();
    // The added value equals the cell's own text, so the cell is marked but holds no difference,
    // and the marker colours its background.
    grid.AddMultiEditValue(1, 1, QStringLiteral("1/1"));
    EXPECT_TRUE(grid.InMultiEditMode());
    EXPECT_FALSE(grid.GetDifferentValues(1, 1));
    EXPECT_EQ(Background(1, 1), scheme.GetDifferenceColor());
    // A second, deviating value turns the marker into a difference, which now shows in the colour
    // of the text.
    grid.AddMultiEditValue(1, 1, QStringLiteral("anders"));
    EXPECT_TRUE(grid.GetDifferentValues(1, 1));
    EXPECT_EQ(FontColour(1, 1), scheme.GetDifferenceColor());
    grid.SetDifferentValues(3, 1, true); // non-editable: text as the read-only background
    EXPECT_EQ(FontColour(3, 1), grid.GetReadOnlyColor());

    EXPECT_FALSE(grid.GetCellModified(1, 1));
    // The text is still 1/1 as in the snapshot. Clearing the difference by itself makes the cell
    // count as modified, which a comparison of texts would miss.
    grid.SetDifferentValues(1, 1, false);
    EXPECT_TRUE(grid.GetCellModified(1, 1));

    grid.AddMultiEditValue(2, 1, 5.0); // "2/1" reads as 0
    EXPECT_TRUE(grid.GetDifferentValues(2, 1));
    // A cell outside the grid answers false and raises nothing.
    EXPECT_FALSE(grid.GetDifferentValues(20, 20));
    grid.ResetDifferentValues();
    EXPECT_FALSE(grid.InMultiEditMode());
    EXPECT_EQ(Background(1, 1), QColor(Qt::white));
}

TEST_F(GridFixture, FixedCellsCannotBeSelectedAndTabMovesBetweenCells)
{
    EXPECT_FALSE(grid.FocusCell(0, 1));
    EXPECT_FALSE(grid.FocusCell(1, 0));
    // The last cell of the first body row, so that the next Tab has to wrap.
    ASSERT_TRUE(grid.FocusCell(3, 1));
    PressKey(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.Col(), 1); // wraps past the fixed column to the next row
    EXPECT_EQ(grid.Row(), 2);
    // Qt reports Shift+Tab as Backtab. From column 1 of row 2 it steps back over the fixed column
    // to column 3 of row 1.
    PressKey(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 1);
    PressKey(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 1); // never onto the header row
    // Built by hand because PressKey sends no text, and the keyboard search of Qt's item views
    // works on the text. The cell below holds 3/2, so a search for 3 would move the row.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QApplication::sendEvent(&grid, &typed); // a read-only cell: no editor, and no search either
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 3);

    bool refuse = true;
    // The handler captures the flag by reference, so changing the flag alone turns the refusal of
    // the same cell into consent.
    grid.OnSelectCell = [&refuse](int, int, bool &canSelect) { canSelect = !refuse; };
    EXPECT_FALSE(grid.FocusCell(2, 2));
    refuse = false;
    EXPECT_TRUE(grid.FocusCell(2, 2));
}

TEST_F(GridFixture, ControlTabLeavesTheGrid)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *before = new TTolvernIntegerEdit(&form);
    // Qt's tab order follows the order of creation, which puts the table between the two edits.
    auto *table = new TtolvernGrid(&form);
    auto *after = new TTolvernIntegerEdit(&form);
    layout->addWidget(before);
    layout->addWidget(table);
    layout->addWidget(after);
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    table->setFocus();
    EXPECT_EQ(table->Col(), 1); // the first cell that is not fixed
    EXPECT_EQ(table->Row(), 1);
    PressKey(table, Qt::Key_Tab);
    // The form's focusWidget names the child that has its focus, whether or not the platform made
    // the window active.
    EXPECT_EQ(form.focusWidget(), table);
    PressKey(table, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.focusWidget(), after);
}

TEST_F(GridFixture, EveryGridIsValidAndTheColumnWidthEventFires)
{
    // This grid has no check of its own, so its unconverted texts raise no objection; TNumberGrid
    // below adds one.
    EXPECT_TRUE(grid.IsValid());
    int changes = 0;
    grid.OnColWidthsChanged = [&changes] { ++changes; };
    grid.setColumnWidth(2, 120);
    EXPECT_EQ(changes, 1);
}

namespace {

// A grid that checks its cells: column 1 must hold a number.
class TNumberGrid : public TtolvernGrid {
public:
    using TtolvernGrid::IsCellValid;
    using TtolvernGrid::TtolvernGrid;
    // The message is written on both outcomes, so a valid cell also clears the text of an earlier
    // error.
    bool IsCellValid(int col, int row, QString &message) const override
    {
        bool ok = true;
        // Only the ok flag of toInt counts. An empty text fails too, so both body rows need a
        // number before the grid is valid; header rows are passed over.
        if (col == 1 && row >= FixedRows())
            Cells(col, row).toInt(&ok);
        message = ok ? QString() : QStringLiteral("Geen getal");
        return ok;
    }
};

} // namespace

TEST(GridValidity, AnInvalidCellHoldsTheSelectionAndTheValidatorsResult)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *edit = new TTolvernIntegerEdit(&form);
    // The limit matters at the end of the test, where 9 exceeds it.
    edit->SetMaxValue(5);
    auto *grid = new TNumberGrid(&form);
    layout->addWidget(edit);
    layout->addWidget(grid);
    grid->SetColCount(3);
    grid->SetRowCount(3);
    grid->SetEditing(true);
    grid->SetCells(1, 1, QStringLiteral("1"));
    grid->SetCells(1, 2, QStringLiteral("x"));
    EXPECT_FALSE(grid->IsValid());
    // Cell 2/1 is itself valid; it is refused because 1/2 still holds x, and the tooltip gives the
    // reason found there.
    EXPECT_FALSE(grid->FocusCell(2, 1)); // only the invalid cell may be chosen
    EXPECT_EQ(grid->toolTip(), QStringLiteral("Geen getal"));
    EXPECT_TRUE(grid->FocusCell(1, 2));
    EXPECT_EQ(grid->palette().color(QPalette::Active, QPalette::Highlight),
              ComponentVisualizer().GetErrorColor());
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));

    grid->SetCells(1, 2, QStringLiteral("2"));
    EXPECT_TRUE(grid->FocusCell(2, 1));
    // The tooltip goes once a cell can be chosen again.
    EXPECT_EQ(grid->toolTip(), QString());
    EXPECT_TRUE(ComponentValidator().ValidateForm(&form));

    // A grid after an invalid edit does not turn the result back to true.
    edit->setText(QStringLiteral("9"));
    // setText clears the modified flag of a line edit, so it is set again to make the 9 look
    // typed.
    edit->setModified(true);
    EXPECT_FALSE(ComponentValidator().ValidateForm(&form));
    QCoreApplication::processEvents();
}

TEST(GridFixedRows, StayInViewWhileTheBodyScrolls)
{
    TtolvernGrid grid;
    grid.SetColCount(3);
    // Sixty rows cannot fit in the height of 200 set below, so the body has to scroll.
    grid.SetRowCount(60);
    grid.SetFixedRows(1);
    grid.SetCells(1, 0, QStringLiteral("Omschrijving"));
    grid.resize(300, 200);
    grid.show();
    // Lets the pending layout work run before positions and heights are read.
    QCoreApplication::processEvents();
    // The fixed row is drawn by a second view laid over the top of the grid. That view hides the
    // body rows and shows row 0.
    QTableView *frozen = grid.FrozenRowsView();
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_TRUE(frozen->isRowHidden(1));
    EXPECT_FALSE(frozen->isRowHidden(0));
    EXPECT_EQ(frozen->geometry().top(), grid.viewport()->geometry().top());
    EXPECT_GE(frozen->height(), grid.rowHeight(0));

    ASSERT_TRUE(grid.FocusCell(1, 59));
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    ASSERT_TRUE(grid.FocusCell(1, 1));
    // Going back up, the first body row shows below the header instead of under it.
    EXPECT_GE(grid.visualRect(grid.model()->index(1, 1)).top(), grid.rowHeight(0));

    // The overlay has column widths of its own; they must follow the grid's, or the headings would
    // no longer stand above their columns.
    grid.setColumnWidth(1, 150);
    EXPECT_EQ(frozen->columnWidth(1), 150);
    grid.SetFixedRows(0);
    EXPECT_FALSE(frozen->isVisible());
}
