// C_TOLVERNTable.cpp
#include "controls/C_TOLVERNTable.h"

#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdNumbers.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// The per-cell read-only flag lives on the item, so that it moves along when rows are inserted.
constexpr int kReadOnlyRole = Qt::UserRole + 0x7201;
// Numbers closer together than this count as the same value when several objects are edited at
// once; cell values pass through text, so exact equality would be too strict.
constexpr double kSameTolerance = 1e-10;

// Paints every cell after the grid's colour and alignment rules.
class TGridCellDelegate final : public QStyledItemDelegate {
public:
    // The grid is also the delegate's Qt parent, so the delegate is deleted with it and FGrid
    // stays valid for the delegate's life.
    explicit TGridCellDelegate(TtolvernGrid *grid) : QStyledItemDelegate(grid), FGrid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line edits get the cell's alignment, so the text stays where it was painted when
        // editing starts. Editors of another kind keep their own.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setAlignment(FGrid->GetCellAlignment(index.column(), index.row()));
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills the option from the model and would overwrite the grid's look, so
        // that look is applied afterwards.
        QStyledItemDelegate::initStyleOption(option, index);
        FGrid->ApplyCellLook(*option, index.column(), index.row());
    }

private:
    TtolvernGrid *FGrid;
};

} // namespace

TtolvernGrid::TtolvernGrid(QWidget *parent) : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setDefaultSectionSize(64);
    // The delegate must be in place before the fixed-rows view is built below, because that view
    // takes over the same one and so paints its cells by the same rules.
    setItemDelegate(new TGridCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Tab moves between cells; Ctrl+Tab leaves the grid.
    setTabKeyNavigation(true);
    setWordWrap(false);
    // SelectCell swaps the highlight for the error colour while a cell is invalid; this copy is
    // what it puts back.
    FOrgSelectionColor = palette().color(QPalette::Active, QPalette::Highlight);
    FReadOnlyColor = ComponentVisualizer().GetReadOnlyColor();
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Fixed rows stay in view through a second table view on the same model, laid over the top of
    // the viewport. It shows only those rows, takes no focus, selection or editing, and follows
    // this grid's column widths, row heights and horizontal scrolling.
    FFrozenRows = new QTableView(this);
    FFrozenRows->setModel(model());
    FFrozenRows->setItemDelegate(itemDelegate());
    FFrozenRows->horizontalHeader()->hide();
    FFrozenRows->verticalHeader()->hide();
    FFrozenRows->setFocusPolicy(Qt::NoFocus);
    FFrozenRows->setSelectionMode(QAbstractItemView::NoSelection);
    FFrozenRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FFrozenRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFrozenRows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both views have to scroll by pixel, because the scroll bar value is copied from one to the
    // other unchanged.
    FFrozenRows->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    FFrozenRows->setFrameStyle(QFrame::NoFrame);
    FFrozenRows->setWordWrap(false);
    FFrozenRows->setStyleSheet(QString());
    // Widths are copied to the overlay before it is laid out again, and the form is told last.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        FFrozenRows->setColumnWidth(section, size);
        UpdateFrozenRows();
        ColWidthsChanged();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        FFrozenRows->setRowHeight(section, size);
        UpdateFrozenRows();
    });
    // The link runs one way: the overlay follows the grid and has no visible scroll bar of its
    // own.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, FFrozenRows->horizontalScrollBar(),
            &QScrollBar::setValue);
    UpdateFrozenRows();
}

TtolvernGrid::~TtolvernGrid()
{
    ResetDifferentValues();
}

void TtolvernGrid::SetColCount(int value)
{
    // A negative count is taken as 0.
    setColumnCount(std::max(value, 0));
}

void TtolvernGrid::SetRowCount(int value)
{
    setRowCount(std::max(value, 0));
}

void TtolvernGrid::SetFixedCols(int value)
{
    FFixedCols = std::max(value, 0);
    RefreshFixedCells();
}

void TtolvernGrid::SetFixedRows(int value)
{
    FFixedRows = std::max(value, 0);
    RefreshFixedCells();
}

void TtolvernGrid::RefreshFixedCells()
{
    // A current cell that has just become fixed may not stay current. The grid then has no current
    // cell until one is chosen, for instance by focusInEvent.
    if (currentIndex().isValid() && IsFixedCell(currentColumn(), currentRow()))
        setCurrentIndex(QModelIndex());
    UpdateFrozenRows();
    viewport()->update();
}

// Adds up the visible fixed rows only. The count is capped by the rows present, so 2 fixed rows in
// a grid of 1 row give the height of that one row.
int TtolvernGrid::FrozenHeight() const
{
    int height = 0;
    for (int row = 0; row < std::min(FFixedRows, rowCount()); ++row)
        if (!isRowHidden(row))
            height += rowHeight(row);
    return height;
}

void TtolvernGrid::UpdateFrozenRows()
{
    // The overlay is created late in the constructor, while earlier setup calls can already lead
    // here through updateGeometries.
    if (!FFrozenRows)
        return;
    const int height = FrozenHeight();
    // No fixed rows, or only hidden ones, leave nothing to cover the viewport with.
    if (height == 0) {
        FFrozenRows->hide();
        return;
    }
    for (int col = 0; col < columnCount(); ++col) {
        FFrozenRows->setColumnHidden(col, isColumnHidden(col));
        FFrozenRows->setColumnWidth(col, columnWidth(col));
    }
    for (int row = 0; row < rowCount(); ++row) {
        // The overlay shares the whole model, so each row from FFixedRows on is hidden in it. With
        // 1 fixed row in a grid of 5, rows 1 to 4 are hidden and row 0 remains.
        FFrozenRows->setRowHidden(row, row >= FFixedRows || isRowHidden(row));
        if (row < FFixedRows)
            FFrozenRows->setRowHeight(row, rowHeight(row));
    }
    FFrozenRows->setShowGrid(showGrid());
    FFrozenRows->setGridStyle(gridStyle());
    FFrozenRows->setFont(font());
    FFrozenRows->setPalette(palette());
    // One pixel more than the rows: the grid line under the last fixed row.
    FFrozenRows->setGeometry(viewport()->x(), viewport()->y(), viewport()->width(),
                             std::min(height + (showGrid() ? 1 : 0), viewport()->height()));
    // Set again here because the widths and the geometry above can change the overlay's scroll
    // range and so its position.
    FFrozenRows->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    FFrozenRows->show();
    // The overlay and the viewport are both children of the grid; the overlay must be on top to be
    // seen.
    FFrozenRows->raise();
}

void TtolvernGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // Runs after the base has settled the viewport, whose position and size the overlay copies.
    UpdateFrozenRows();
}

void TtolvernGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    UpdateFrozenRows();
}

void TtolvernGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    // A body cell must not end up hidden under the fixed rows.
    if (!index.isValid() || index.row() < FFixedRows)
        return;
    // The base scrolls as if the whole viewport were visible. With fixed rows 48 pixels high and
    // the cell's top at 20, the scroll value drops by 28 and the cell moves down to 48, just below
    // them. This arithmetic relies on scrolling by pixel.
    const int top = visualRect(index).top();
    const int frozen = FrozenHeight();
    if (top < frozen)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (frozen - top));
}

// Cells are created on demand, and setItem hands the new item to the table, which owns it from
// then on. Mind the order of arguments: the grid's own methods take the column first, while Qt's
// calls and the On... callbacks take the row first.
QTableWidgetItem *TtolvernGrid::EnsureItem(int col, int row)
{
    QTableWidgetItem *cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    return cell;
}

QString TtolvernGrid::Cells(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    // A cell that has no item yet reads as empty text; reading creates none.
    return cell ? cell->text() : QString();
}

void TtolvernGrid::SetCells(int col, int row, const QString &value)
{
    // A write outside the grid is dropped silently, which also covers SetInts and SetFloats.
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    EnsureItem(col, row)->setText(value);
}

int TtolvernGrid::GetInts(int col, int row) const
{
    // Numbers are not stored separately: the text is parsed on each read, with 0 as the fallback.
    return StrToIntDef(Cells(col, row), 0);
}

double TtolvernGrid::GetFloats(int col, int row) const
{
    return StrToFloatDef(Cells(col, row), 0.0);
}

void TtolvernGrid::SetInts(int col, int row, int value)
{
    SetCells(col, row, QString::number(value));
}

void TtolvernGrid::SetFloats(int col, int row, double value)
{
    SetCells(col, row, FloatToStr(value));
}

bool TtolvernGrid::FocusCell(int col, int row)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return false;
    // Staying on the current cell succeeds without asking SelectCell again, so neither its checks
    // nor OnSelectCell run.
    if (col == currentColumn() && row == currentRow())
        return true;
    // setCurrentCell does not consult SelectCell by itself, so the rules for moving are applied
    // here first.
    if (!SelectCell(col, row))
        return false;
    setCurrentCell(row, col);
    return true;
}

bool TtolvernGrid::GetCellReadOnly(int col, int row) const
{
    const QTableWidgetItem *cell = item(row, col);
    // A cell without an item, or without the flag, is not read-only.
    return cell && cell->data(kReadOnlyRole).toBool();
}

void TtolvernGrid::SetCellReadOnly(int col, int row, bool value)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    EnsureItem(col, row)->setData(kReadOnlyRole, value);
}

// The callback is asked last and only about cells that passed the other tests, so it can forbid
// editing but not allow it in a fixed or read-only cell. Painting asks this too, through
// GetCellColor, so the callback runs often and should be quick and free of side effects.
bool TtolvernGrid::CanEditCell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount() || IsFixedCell(col, row))
        return false;
    if (!FEditing || GetCellReadOnly(col, row))
        return false;
    bool canEdit = true;
    if (OnCanEditCell)
        OnCanEditCell(row, col, canEdit);
    return canEdit;
}

bool TtolvernGrid::IsCellValid(int col, int row) const
{
    QString message;
    // Both forms share one rule, so a descendant needs to override only the one with the message.
    return IsCellValid(col, row, message);
}

bool TtolvernGrid::IsCellValid(int, int, QString &message) const
{
    // The grid carries no value formats of its own; a descendant that checks its cells overrides this.
    message.clear();
    return true;
}

bool TtolvernGrid::IsValid() const
{
    for (int col = 0; col < columnCount(); ++col)
        for (int row = 0; row < rowCount(); ++row)
            if (!IsCellValid(col, row))
                return false;
    return true;
}

// Searches column by column: an invalid cell in column 0, row 5 is found before one in column 1,
// row 0. The position is written only when a cell is found.
bool TtolvernGrid::FindFirstInvalidCell(int &col, int &row, QString &message) const
{
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rowCount(); ++r)
            if (!IsCellValid(c, r, message)) {
                col = c;
                row = r;
                return true;
            }
    return false;
}

// Decides whether the current cell may move to this one, and has side effects: it calls
// OnSelectCell and sets the tool tip and the highlight colour. Mouse, keyboard, focus and
// FocusCell all ask here before they move, so a new way of moving has to do the same.
bool TtolvernGrid::SelectCell(int col, int row)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount() || IsFixedCell(col, row))
        return false;
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(row, col, canSelect);
    if (!canSelect)
        return false;
    QString message;
    // An invalid target is accepted even when other cells are invalid too, so that the user can
    // get there and correct it.
    if (!IsCellValid(col, row, message)) {
        setToolTip(message);
        SetSelectionColor(ComponentVisualizer().GetErrorColor());
        return true;
    }
    int invalidCol = -1;
    int invalidRow = -1;
    if (FindFirstInvalidCell(invalidCol, invalidRow, message)) {
        // While a cell is invalid the user may only go there.
        setToolTip(message);
        SetSelectionColor(ComponentVisualizer().GetErrorColor());
        return col == invalidCol && row == invalidRow;
    }
    // Reached only when the whole grid is valid, which ends the error look.
    SetSelectionColor(FOrgSelectionColor);
    setToolTip(QString());
    return true;
}

void TtolvernGrid::SetSelectionColor(const QColor &colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::Highlight, colour);
    // Without the inactive group the highlight would change colour when the window loses
    // activation.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colour);
    setPalette(colours);
}

void TtolvernGrid::SetReadOnlyColor(const QColor &value)
{
    FReadOnlyColor = value;
    viewport()->update();
}

// Settles the look in layers, later ones winning: the grid's rules, then what is set on the item,
// then OnGetCellColor. Within the rules a fixed cell comes first, then not editable, invalid,
// multi-edit and normal, so a read-only cell does not show the error colour.
void TtolvernGrid::GetCellColor(int col, int row, QColor &background, QColor &fontColor, QFont &font) const
{
    font = this->font();
    font.setBold(false);
    fontColor = palette().color(QPalette::Active, QPalette::Text);
    if (IsFixedCell(col, row)) {
        background = palette().color(QPalette::Active, QPalette::Button);
        fontColor = palette().color(QPalette::Active, QPalette::ButtonText);
    } else {
        const TComponentVisualizer &scheme = ComponentVisualizer();
        const bool editable = CanEditCell(col, row);
        // True once SetDifferentValues has sized its table and until ResetDifferentValues. From
        // then on each valid editable cell gets the difference background, marked or not.
        const bool markers = FDifCols > 0 && FDifRows > 0;
        if (!editable)
            background = FReadOnlyColor;
        else if (!IsCellValid(col, row))
            background = scheme.GetErrorColor();
        else if (markers)
            background = scheme.GetDifferenceColor();
        else
            background = palette().color(QPalette::Active, QPalette::Base);
        // A marked cell hides its text: it is as coloured as its background.
        if (markers && GetDifferentValues(col, row))
            fontColor = editable ? scheme.GetDifferenceColor() : FReadOnlyColor;
    }
    // Colours and fonts set on a cell, and last the form's event, take precedence.
    if (const QTableWidgetItem *cell = item(row, col)) {
        // An unset role gives an invalid variant, which leaves the colour from the rules above in
        // place.
        if (const QVariant brush = cell->data(Qt::BackgroundRole); brush.isValid())
            background = brush.value<QBrush>().color();
        if (const QVariant brush = cell->data(Qt::ForegroundRole); brush.isValid())
            fontColor = brush.value<QBrush>().color();
        if (const QVariant cellFont = cell->data(Qt::FontRole); cellFont.isValid())
            font = cellFont.value<QFont>();
    }
    if (OnGetCellColor)
        OnGetCellColor(row, col, row == currentRow() && col == currentColumn(), background, fontColor, font);
}

void TtolvernGrid::ApplyCellLook(QStyleOptionViewItem &option, int col, int row) const
{
    QColor background;
    QColor fontColor;
    QFont font;
    GetCellColor(col, row, background, fontColor, font);
    option.backgroundBrush = background;
    // Without a group argument the colour is set for active, inactive and disabled alike.
    option.palette.setColor(QPalette::Text, fontColor);
    option.font = font;
    option.displayAlignment = GetCellAlignment(col, row);
    // A fixed cell is drawn without the selection highlight, like a heading.
    if (IsFixedCell(col, row))
        option.state &= ~QStyle::State_Selected;
}

// Left and vertically centred unless the item has its own alignment; the callback has the last
// word. Painting and the cell editor both use this result.
Qt::Alignment TtolvernGrid::GetCellAlignment(int col, int row) const
{
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const QTableWidgetItem *cell = item(row, col)) {
        if (const QVariant role = cell->data(Qt::TextAlignmentRole); role.isValid())
            alignment = Qt::Alignment(role.toInt());
    }
    if (OnGetAlignment)
        OnGetAlignment(row, col, alignment);
    return alignment;
}

// With both sizes at 0, GetDifferentValues answers false for each cell and GetCellColor stops
// using the difference background.
void TtolvernGrid::ResetDifferentValues()
{
    FDifferentValues.clear();
    FDifRows = 0;
    FDifCols = 0;
    FMultiEditMode = false;
}

void TtolvernGrid::SetDifferentValues(int col, int row, bool value)
{
    if (col < 0 || row < 0)
        return;
    // Switched on even when the value is false: a cell found equal among several objects is still
    // part of a multi-edit.
    FMultiEditMode = true;
    if (col >= FDifCols || row >= FDifRows) {
        // Grows to the whole grid at once, or further for a cell beyond it: in a grid of 5 by 5,
        // marking column 6, row 2 gives 7 columns and 5 rows. The sizes do not shrink here, and
        // marks already set are kept.
        FDifCols = std::max({FDifCols, columnCount(), col + 1});
        FDifRows = std::max({FDifRows, rowCount(), row + 1});
        FDifferentValues.resize(FDifCols);
        for (auto &column : FDifferentValues)
            column.resize(FDifRows, false);
    }
    // Read before it is overwritten, because the step from marked to unmarked is what counts as a
    // modification.
    const bool wasMarked = FDifferentValues[col][row];
    // Unmarking a cell means the user settled it: it counts as modified even with its text unchanged.
    if (wasMarked && !value && col < FOrigCols && row < FOrigRows)
        FOriginalValues[col * FOrigRows + row] = QStringLiteral("!mod!");
    FDifferentValues[col][row] = value;
    viewport()->update();
}

bool TtolvernGrid::GetDifferentValues(int col, int row) const
{
    if (col < 0 || row < 0 || col >= FDifCols || row >= FDifRows)
        return false;
    return FDifferentValues[col][row];
}

void TtolvernGrid::AddMultiEditValue(int col, int row, const QString &value)
{
    // The cell holds the first object's value and is compared with that of each further object. A
    // difference sticks: with "5" in the cell, the values 5, 7, 5 give unmarked, marked, marked.
    SetDifferentValues(col, row, GetDifferentValues(col, row) || value != Cells(col, row));
}

void TtolvernGrid::AddMultiEditValue(int col, int row, int value)
{
    // Compared as numbers, so the notation in the cell does not matter: "05" equals 5.
    SetDifferentValues(col, row, GetDifferentValues(col, row) || value != GetInts(col, row));
}

void TtolvernGrid::AddMultiEditValue(int col, int row, double value)
{
    // Rounding noise does not mark a cell: 0.1 + 0.2 differs from 0.3 by about 6e-17, far below
    // the tolerance.
    SetDifferentValues(
        col, row, GetDifferentValues(col, row) || std::fabs(value - GetFloats(col, row)) > kSameTolerance);
}

void TtolvernGrid::StartRegisteringModifications()
{
    // Takes a snapshot of all texts, column after column, so a cell sits at col * FOrigRows + row.
    // With 3 rows, column 2, row 1 is entry 7. The sizes are stored with it because the grid may
    // change afterwards, and SetDifferentValues and GetCellModified use the same formula.
    FOriginalValues.clear();
    FOrigCols = columnCount();
    FOrigRows = rowCount();
    for (int col = 0; col < FOrigCols; ++col)
        for (int row = 0; row < FOrigRows; ++row)
            FOriginalValues.append(Cells(col, row));
}

bool TtolvernGrid::GetCellModified(int col, int row) const
{
    // A cell outside the snapshot has no original to compare with; this is reported as a
    // programming error, not answered with a guess.
    if (col < 0 || row < 0 || col >= FOrigCols || row >= FOrigRows)
        throw ETolvernGridException(
            QStringLiteral("Programmer Error: grid not properly prepared to register modifications"));
    // Compares texts, not numbers: "1" changed to "1.0" counts as modified.
    return Cells(col, row) != FOriginalValues[col * FOrigRows + row];
}

bool TtolvernGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Double click, the edit key and typing all arrive here, so this one test keeps the editor out
    // of locked cells.
    if (index.isValid() && !CanEditCell(index.column(), index.row()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

// Walks the cells in reading order as one running number, row * cols + col, wraps at both ends and
// skips fixed and hidden cells. In a 5 by 5 grid with one fixed row and column, first is 6:
// forward from 9 (row 1, column 4) it passes 10, which is fixed, and stops at 11 (row 2, column
// 1).
QModelIndex TtolvernGrid::NextCellIndex(int col, int row, bool forward) const
{
    const int cols = columnCount();
    const int rows = rowCount();
    if (cols <= FFixedCols || rows <= FFixedRows)
        return {};
    const int first = FFixedRows * cols + FFixedCols;
    const int count = rows * cols;
    // Without a current cell the walk starts just outside the range, so the first step lands on
    // the first body position going forward or the last going back.
    int position = (row < 0 || col < 0) ? (forward ? first - 1 : count) : row * cols + col;
    // The limit on steps ends the search when each body cell is hidden; the result is then an
    // invalid index.
    for (int step = 0; step < count; ++step) {
        position = forward ? position + 1 : position - 1;
        if (position >= count)
            position = first;
        if (position < first)
            position = count - 1;
        const int r = position / cols;
        const int c = position % cols;
        if (!IsFixedCell(c, r) && !isColumnHidden(c) && !isRowHidden(r))
            return model()->index(r, c);
    }
    return {};
}

QModelIndex TtolvernGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    QModelIndex target;
    // Tab uses the grid's own order, also when it closes a cell editor, so it does not stop on
    // fixed cells.
    if (cursorAction == MoveNext || cursorAction == MovePrevious) {
        target = NextCellIndex(currentColumn(), currentRow(), cursorAction == MoveNext);
    } else {
        target = QTableWidget::moveCursor(cursorAction, modifiers);
        // A move into the fixed area is pulled back to the nearest body cell: with one fixed row,
        // Up from row 1 aims at row 0 and ends at row 1 again.
        if (target.isValid() && IsFixedCell(target.column(), target.row())) {
            const int row = std::max(target.row(), FFixedRows);
            const int col = std::max(target.column(), FFixedCols);
            target = row < rowCount() && col < columnCount() ? model()->index(row, col) : QModelIndex();
        }
    }
    if (!target.isValid())
        return currentIndex();
    // SelectCell is asked only about a real move, since it calls the form. Returning the current
    // index is how a refused move stays put.
    if (target != currentIndex() && !SelectCell(target.column(), target.row()))
        return currentIndex();
    return target;
}

void TtolvernGrid::keyPressEvent(QKeyEvent *event)
{
    // Shift+Tab usually arrives as Backtab, so both keys are tested.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (event->modifiers() & Qt::ControlModifier)) {
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        // The widget's own focus chain, past the item view's Tab-between-cells.
        QWidget::focusNextPrevChild(forward); // NOLINT(bugprone-parent-virtual-call)
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TtolvernGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A refused click is swallowed, because the base would make the cell current. A click on the
    // current cell goes through unasked, so editing by double click keeps working.
    if (index.isValid() && index != currentIndex() && !SelectCell(index.column(), index.row())) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void TtolvernGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging the selection follows the same rules as clicking.
    const QModelIndex index = indexAt(event->position().toPoint());
    // Moves without a pressed button cannot drag a selection and go straight to the base.
    if (event->buttons() != Qt::NoButton && index.isValid() && index != currentIndex() &&
        (IsFixedCell(index.column(), index.row()) || !SelectCell(index.column(), index.row()))) {
        event->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(event);
}

void TtolvernGrid::focusInEvent(QFocusEvent *event)
{
    // Gives the keyboard a body cell to start from. If SelectCell refuses the first one, no cell
    // is made current here.
    if (!currentIndex().isValid() || IsFixedCell(currentColumn(), currentRow())) {
        const QModelIndex first = NextCellIndex(-1, -1, true);
        if (first.isValid() && SelectCell(first.column(), first.row()))
            setCurrentIndex(first);
    }
    QTableWidget::focusInEvent(event);
}

void TtolvernGrid::focusOutEvent(QFocusEvent *event)
{
    // Opening a popup menu or switching windows does not count as leaving, so neither pulls the
    // focus back.
    const bool leaving =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    // The reason is tested first, which spares the check of the whole grid when the user is not
    // leaving.
    if (leaving && !IsValid() && ComponentValidator().GetErrorKeepsFocus()) {
        // The grid's own cell editor taking the focus is no leaving of the grid.
        QWidget *now = QApplication::focusWidget();
        // The cell editor is a descendant of the grid, so isAncestorOf recognises it. With no
        // focus widget at all, the focus is returned as well.
        if (!now || !isAncestorOf(now))
            ComponentValidator().ReturnFocusTo(this);
    }
    QTableWidget::focusOutEvent(event);
}

void TtolvernGrid::ColWidthsChanged()
{
    // The callback is optional. It runs for each resized column, so repeatedly while the user
    // drags a border.
    if (OnColWidthsChanged)
        OnColWidthsChanged();
}
