// VdFResBaseForm.cpp
#include "results/VdFResBaseForm.h"

#include "controls/C_TOLVERNTable.h"

#include <QHeaderView>
#include <QLayout>
#include <QVBoxLayout>

void TResultPanel::resizeEvent(QResizeEvent *event)
{
    // The callback runs after the base class has handled the event; the widget already has its new
    // size, so the form can lay out by it.
    QWidget::resizeEvent(event);
    if (OnResize)
        OnResize();
}

QWidget *CreateDockPanel(QWidget *parent, const QString &name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    return panel;
}

// Can be repeated for the same form: it is neither reparented nor added twice, only shown. A form
// docked earlier stays in the layout. The panel must have a layout, as CreateDockPanel gives it.
void DockResultForm(QWidget *form, QWidget *panel)
{
    if (form->parentWidget() != panel)
        form->setParent(panel);
    if (panel->layout()->indexOf(form) < 0)
        panel->layout()->addWidget(form);
    // Qt hides a widget when its parent changes, so a newly docked form would stay invisible
    // without this.
    form->show();
}

TtolvernGrid *TRzGridList::RzGrid(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return FItems[static_cast<std::size_t>(index)];
}

void TRzGridList::SetRzGrid(int index, TtolvernGrid *grid)
{
    // An index outside the list is ignored; only Add makes the list longer.
    if (index < 0 || index >= Count())
        return;
    FItems[static_cast<std::size_t>(index)] = grid;
}

TResBaseForm::TResBaseForm(QWidget *parent) : TBaseForm(parent), FResultDescriptions{QString()} {}

TResBaseForm::~TResBaseForm() = default;

void TResBaseForm::ExpExtraGridsToExcel(QStringList &) {}

// The lists are null until this runs, so it must come before AddGridRoles. A second call replaces
// them with empty ones.
void TResBaseForm::CreateGridLists()
{
    FGridType1 = std::make_unique<TRzGridList>();
    FGridType2 = std::make_unique<TRzGridList>();
    FGridType2a = std::make_unique<TRzGridList>();
    FGridType3 = std::make_unique<TRzGridList>();
    FGridType1MIG = std::make_unique<TRzGridList>();
    FGridType2MIG = std::make_unique<TRzGridList>();
    FGridType3MIG = std::make_unique<TRzGridList>();
}

// Only the lists go, not the grids they point at; the getters return null afterwards.
void TResBaseForm::DestroyGridLists()
{
    FGridType1.reset();
    FGridType2.reset();
    FGridType2a.reset();
    FGridType3.reset();
    FGridType1MIG.reset();
    FGridType2MIG.reset();
    FGridType3MIG.reset();
}

// Each call adds one name and one header grid, so these two share an index, while value tables can
// run ahead: after a first call with two tables, the second call's name is at index 1 but its
// first table at index 2.
void TResBaseForm::AddGridRoles(bool mig, TtolvernGrid *name, TtolvernGrid *headrs,
                                std::initializer_list<TtolvernGrid *> tables)
{
    (mig ? GridType1MIG() : GridType1())->Add(name);
    (mig ? GridType2MIG() : GridType2())->Add(headrs);
    for (TtolvernGrid *table : tables)
        (mig ? GridType3MIG() : GridType3())->Add(table);
}

namespace {

// The key under which SetResultGridBold leaves its flag on the grid for the cell handler set in
// SetupResultGrid.
const char *const kBoldProperty = "vdResultGridBold";

} // namespace

void SetupResultGrid(const TBaseForm &form, TtolvernGrid *grid, int colCount, int rowCount, int fixedCols,
                     int fixedRows)
{
    grid->SetColCount(colCount);
    grid->SetRowCount(rowCount);
    grid->SetFixedCols(fixedCols);
    grid->SetFixedRows(fixedRows);
    grid->SetEditing(false);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setTabKeyNavigation(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    grid->setLineWidth(kResultGridLine);
    // A plain frame is drawn in the WindowText colour, so that role gets the Mid colour here.
    QPalette palette = grid->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
    grid->setPalette(palette);
    // The minimum is lowered first, so that the style's own minimum does not stand in the way of
    // small scaled sizes.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    // The default serves rows added later; the rows there now get their height from the next call.
    grid->verticalHeader()->setDefaultSectionSize(form.ConvertPixels(19));
    SetResultGridRowHeights(form, grid);
    // The tables only show: the user neither selects nor edits, and the mouse goes to the form.
    grid->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A handler set earlier is kept, so a form may install its own colours before or after the
    // setup. This one reads the bold flag at each call and leaves the background of fixed cells as
    // it came in.
    if (!grid->OnGetCellColor) {
        grid->OnGetCellColor = [grid](int row, int col, bool, QColor &background, QColor &, QFont &font) {
            if (!grid->IsFixedCell(col, row))
                background = grid->palette().color(QPalette::Active, QPalette::Base);
            if (grid->property(kBoldProperty).toBool())
                font.setBold(true);
        };
    }
    ClearResultGridSelection(grid);
}

void SetResultGridRowHeights(const TBaseForm &form, TtolvernGrid *grid)
{
    for (int row = 0; row < grid->RowCount(); ++row)
        grid->setRowHeight(row, form.ConvertPixels(19));
}

void SetResultGridBold(TtolvernGrid *grid, bool bold)
{
    grid->setProperty(kBoldProperty, bold);
    // Setting a property does not repaint the cells by itself.
    grid->viewport()->update();
}

// Columns of 80, 60 and 60 pixels give 201; a grid set beside it with one line of overlap starts
// at 200.
int ResultGridWidth(const TtolvernGrid *grid)
{
    int width = 0;
    for (int col = 0; col < grid->ColCount(); ++col)
        if (!grid->isColumnHidden(col))
            width += grid->columnWidth(col);
    // The last column's line falls under the right frame; the left frame adds one.
    return width + kResultGridLine;
}

int ResultGridHeight(const TtolvernGrid *grid)
{
    int height = 0;
    for (int row = 0; row < grid->RowCount(); ++row)
        if (!grid->isRowHidden(row))
            height += grid->rowHeight(row);
    // A grid whose rows are all hidden also takes no height, not even the frame line. Four rows of
    // 19 give 77.
    return height == 0 ? 0 : height + kResultGridLine;
}

void ClearResultGridSelection(TtolvernGrid *grid)
{
    grid->clearSelection();
    // Clearing the selection leaves the current cell in place, so that is reset as well.
    grid->setCurrentIndex(QModelIndex());
}

void ClearResultGridRows(TtolvernGrid *grid, int fromRow)
{
    // A negative start clears from row 0, fixed cells included, and a start past the end clears
    // nothing. The row count stays.
    for (int row = std::max(fromRow, 0); row < grid->RowCount(); ++row)
        for (int col = 0; col < grid->ColCount(); ++col)
            grid->SetCells(col, row, QString());
}

void PaintResultLabelsAndValues(TtolvernGrid *grid, int firstValueRow, bool bold)
{
    // This replaces any handler the grid has, so the flag of SetResultGridBold no longer counts.
    // The arguments are copied; to change them, call again. With firstValueRow 1, row 1 column 1
    // is a value cell, while row 0 column 1 and row 1 column 0 take the Button colour.
    grid->OnGetCellColor = [grid, firstValueRow, bold](int row, int col, bool, QColor &background, QColor &,
                                                       QFont &font) {
        const QPalette &palette = grid->palette();
        background = col >= 1 && row >= firstValueRow ? palette.color(QPalette::Active, QPalette::Base)
                                                      : palette.color(QPalette::Active, QPalette::Button);
        font.setBold(bold);
    };
}
