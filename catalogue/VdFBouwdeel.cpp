// VdFBouwdeel.cpp
#include "catalogue/VdFBouwdeel.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "core/VdActions.h"
#include "core/VdDialogs.h"
#include "core/VdNumbers.h"
#include "core/VdStringList.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// Shows the material lines of a building part in a grid and reports edits, tabs, double clicks and
// row changes through callbacks. SetGridData writes the rows. When an editor is filled the
// delegate calls RememberCell, and on closing CommitCell, which compares the text with the
// remembered value, writes the cell and fires OnMaterialChanged; SaveMaterial then reads the row
// back. Row 0 is the header, so line i sits in row i + 1. SetOrieStringlijst has to come before
// SetGridData, which looks boundary ids up in its lists.
Tfrm_BouwdeelAll *frm_BouwdeelAll = nullptr;

namespace {

// Absorbs the rounding of a quantity that went to text and back through the editor; a larger
// difference counts as an edit.
constexpr double kSameTolerance = 1e-10;
// Width 0 keeps the boundary column out of sight; it is reached only by the program.
constexpr int kDefaultWidths[Tfrm_BouwdeelAll::kColCount] = {55, 150, 50, 40, 90, 0, 80};
// The product name shrinks to this before the details beside the grid do.
constexpr int kNaamMinimum = 90;
constexpr int kDetailsMinimum = 150;
// Stands in the boundary cell when the line's id is not in the list of boundaries, and is put
// there again when the part refuses a choice.
const QString kNvt = QStringLiteral("n.v.t.");
// A quantity cell keeps the line's whole quantity beside the shorter text it shows.
constexpr int kQuantityRole = Qt::UserRole + 1;

// The default column widths are measured against these same texts. The boundary column has no
// header text and falls under the default case.
QString HeaderText(int col)
{
    switch (col) {
    case Tfrm_BouwdeelAll::kColCode:
        return QStringLiteral("Code");
    case Tfrm_BouwdeelAll::kColNaam:
        return QStringLiteral("Bouwproduct");
    case Tfrm_BouwdeelAll::kColAantal:
        return QStringLiteral("Aantal");
    case Tfrm_BouwdeelAll::kColEenheid:
        return QStringLiteral("Eenh.");
    case Tfrm_BouwdeelAll::kColMaat:
        return QStringLiteral("Maat");
    case Tfrm_BouwdeelAll::kColKosten:
        return QStringLiteral("Schaduwkosten");
    default:
        return QString();
    }
}

bool IsRightAligned(int col)
{
    return col == Tfrm_BouwdeelAll::kColAantal || col == Tfrm_BouwdeelAll::kColKosten;
}

// Product codes never hold a comma: a typed "," becomes ".".
class TCommaToPointFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the key here; otherwise the edit would handle it too and add the comma
    // after the inserted point. Insert replaces selected text, just as typing does.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->text() == QStringLiteral(",")) {
                if (auto *edit = qobject_cast<QLineEdit *>(watched))
                    edit->insert(QStringLiteral("."));
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Paints the cells after the grid's colour rules and makes the editor of each column: a text editor for
// the code (with the comma rule) and the quantity, a drop-down list for the boundary. Committing goes
// through the form, which validates and fires the part's events.
class TBouwdeelCellDelegate final : public QStyledItemDelegate {
public:
    TBouwdeelCellDelegate(Tfrm_BouwdeelAll *form, TtolvernGrid *grid)
        : QStyledItemDelegate(grid), FForm(form), FGrid(grid)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        if (index.column() == Tfrm_BouwdeelAll::kColBegrenzing) {
            auto *combo = new QComboBox(parent);
            combo->addItems(FForm->GetOrieTexts());
            // Opens the list at full length without scrolling; the lower limit of 1 covers an
            // empty list of boundaries.
            combo->setMaxVisibleItems(std::max(1, static_cast<int>(FForm->GetOrieTexts().size())));
            return combo;
        }
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setAlignment(FGrid->GetCellAlignment(index.column(), index.row()));
            // The editor is the filter's parent, so the filter is deleted together with it.
            if (index.column() == Tfrm_BouwdeelAll::kColCode)
                line->installEventFilter(new TCommaToPointFilter(line));
        }
        return editor;
    }

    // Qt calls this when an editor opens and again when the cell's data changes under an open
    // editor. The remembered value is therefore replaced by the new one as soon as the cell is
    // written.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        FForm->RememberCell(index.column(), index.row());
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
            return;
        }
        if (auto *line = qobject_cast<QLineEdit *>(editor);
            line && index.column() == Tfrm_BouwdeelAll::kColAantal) {
            // The person edits the whole quantity, not the shorter text of the cell.
            line->setText(FloatToStr(FForm->GetQuantity(index.row())));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // The text goes to CommitCell as typed. By the time that returns false it has already dealt
    // with the refusal, so the result is not needed here.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        QString text;
        if (const auto *combo = qobject_cast<QComboBox *>(editor))
            text = combo->currentText();
        else if (const auto *line = qobject_cast<QLineEdit *>(editor))
            text = line->text();
        else
            return;
        FForm->CommitCell(index.column(), index.row(), text);
    }

protected:
    // The base class fills the option from the model first; in the other order it could overwrite
    // the grid's own look.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        FGrid->ApplyCellLook(*option, index.column(), index.row());
    }

private:
    Tfrm_BouwdeelAll *FForm;
    TtolvernGrid *FGrid;
};

} // namespace

QString QuantityText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    // Below 1 two significant digits are kept instead of two decimals: 0.00456 would read as 0.00
    // with two decimals, but reads as 0.0046 this way.
    if (std::fabs(value) < 1.0)
        return FloatToStrF(value, ffGeneral, 2, 0);
    QString text = FormatFixed(value, 2);
    const QChar separator = UserNumberFormat().DecimalSeparator;
    // Zeros are cut only behind a decimal separator: 12.50 becomes 12.5, and 3.00 becomes first
    // "3." and then 3. Without this test a text such as 100 would shrink to 1, and cutting the
    // zero of an exponent would change the value.
    if (text.contains(separator) && !text.contains(QLatin1Char('E'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    return text;
}

// ---- TBouwdeelGrid --------------------------------------------------------------------------------------

TBouwdeelGrid::TBouwdeelGrid(QWidget *parent) : TtolvernGrid(parent) {}

// A plain Tab first asks OnTabAtRowEnd. With Ctrl, Shift or Alt held, for another cursor action,
// or when the answer is false, the cursor moves as the base grid has it.
QModelIndex TBouwdeelGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers others = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
    if (cursorAction == MoveNext && !(modifiers & others) && OnTabAtRowEnd && OnTabAtRowEnd()) {
        // The part may have added a line and made its row current: go to that row's first column.
        const int row = currentRow() >= FixedRows() ? currentRow() : rowCount() - 1;
        const int col = FixedCols();
        // The callback may have changed the number of rows, so the target is checked against the
        // present size; when it does not exist the cursor stays where it is.
        if (row >= FixedRows() && row < rowCount() && col < columnCount())
            return model()->index(row, col);
        return currentIndex();
    }
    return TtolvernGrid::moveCursor(cursorAction, modifiers);
}

// ---- Tfrm_BouwdeelAll -----------------------------------------------------------------------------------

Tfrm_BouwdeelAll::Tfrm_BouwdeelAll(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_BouwdeelAll"));

    btnDefSizeTabel = new QToolButton(this);
    btnDefSizeTabel->setObjectName(QStringLiteral("btnDefSizeTabel"));
    btnDefSizeTabel->setText(QStringLiteral("Standaard breedte kolommen"));
    btnDefSizeTabel->setToolTip(QStringLiteral("Standaard breedte kolommen"));
    connect(btnDefSizeTabel, &QToolButton::clicked, this, [this]() { btnDefSizeTabelClick(); });

    lblCost = new QLabel(QStringLiteral("Totaal €"), this);
    lblCost->setObjectName(QStringLiteral("lblCost"));
    edtCost = new TTolvernDoubleEdit(this);
    edtCost->setObjectName(QStringLiteral("edtCost"));
    edtCost->SetNumberOfDecimals(2);
    // The limits are this wide so that they do not get in the way of a large or negative total.
    edtCost->SetMinValue(-1e300);
    edtCost->SetMaxValue(1e300);
    edtCost->SetReadOnly(true);
    lblCost->setBuddy(edtCost);

    grdProducts = new TBouwdeelGrid(this);
    grdProducts->setObjectName(QStringLiteral("grdProducts"));
    grdProducts->setToolTip(QStringLiteral("Verlaat met Ctrl+TAB het grid"));
    grdProducts->SetColCount(kColCount);
    grdProducts->SetRowCount(1);
    grdProducts->SetFixedRows(1);
    grdProducts->SetFixedCols(0);
    grdProducts->SetEditing(true);
    // Double click opens the catalogue; a click on the current cell, F2 or typing edits it.
    grdProducts->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Several lines can be marked for copying and deleting.
    grdProducts->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdProducts->setItemDelegate(new TBouwdeelCellDelegate(this, grdProducts));
    // The grid hands over the row before the column, while CanEditCell takes the column first, so
    // the arguments are swapped here.
    grdProducts->OnCanEditCell = [this](int row, int col, bool &canEdit) { canEdit = CanEditCell(col, row); };
    grdProducts->OnGetAlignment = [](int row, int col, Qt::Alignment &alignment) {
        if (row > 0 && IsRightAligned(col))
            alignment = Qt::AlignRight | Qt::AlignVCenter;
    };
    grdProducts->OnGetCellColor = [this](int row, int col, bool selected, QColor &background,
                                         QColor &fontColor, QFont &font) {
        CellColor(row, col, selected, background, fontColor, font);
    };
    grdProducts->OnTabAtRowEnd = [this]() { return TabAtRowEnd(); };
    connect(grdProducts, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { CellDoubleClicked(row, col); });
    connect(grdProducts, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int previousRow, int previousCol) {
                CurrentCellChanged(row, col, previousRow, previousCol);
            });
    for (int col = 0; col < kColCount; ++col)
        grdProducts->SetCells(col, 0, HeaderText(col));

    rzGpbDetails = new TtolvernGroupBox(this);
    rzGpbDetails->setObjectName(QStringLiteral("rzGpbDetails"));
    auto *detailsLayout = new QVBoxLayout(rzGpbDetails);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    // The details give way to the grid down to a narrow column of their own; their fields shrink with it.
    detailsLayout->setSizeConstraint(QLayout::SetNoConstraint);
    rzGpbDetails->setMinimumWidth(ConvertPixels(kDetailsMinimum));

    const auto makeButton = [this](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    btnNieuw = makeButton("btnNieuw", QStringLiteral("&Nieuw"));
    btnVerwijder = makeButton("btnVerwijder", QStringLiteral("&Verwijder"));
    btnCatalogus = makeButton("btnCatalogus", QStringLiteral("C&atalogus"));
    btnKopieren = makeButton("btnKopieren", QStringLiteral("&Kopiëren"));
    btnPlakken = makeButton("btnPlakken", QStringLiteral("&Plakken"));

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    ShowShortCutsIn(FPopupMenu);
    grdProducts->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdProducts, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        if (!FPopupMenu->isEmpty())
            FPopupMenu->popup(grdProducts->viewport()->mapToGlobal(position));
    });

    auto *top = new QHBoxLayout;
    top->addWidget(btnDefSizeTabel);
    top->addStretch(1);
    top->addWidget(lblCost);
    top->addWidget(edtCost);

    auto *middle = new QHBoxLayout;
    middle->addWidget(grdProducts, 3);
    middle->addWidget(rzGpbDetails, 2);
    // The product name takes the width the other columns leave: no column is pushed out of sight.
    grdProducts->horizontalHeader()->setSectionResizeMode(kColNaam, QHeaderView::Stretch);
    // Width 0 must stay 0 for the boundary column, also while the name column stretches.
    grdProducts->horizontalHeader()->setMinimumSectionSize(0);
    grdProducts->OnColWidthsChanged = [this] { FitGridWidth(); };

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btnNieuw, btnVerwijder, btnCatalogus, btnKopieren, btnPlakken})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // Ctrl+Tab leaves the grid to the details, Ctrl+Shift+Tab back to the total.
    setTabOrder(edtCost, grdProducts);
    setTabOrder(grdProducts, rzGpbDetails);

    SetControls(this);
    // Comes last because it works on the finished grid, with OnColWidthsChanged already bound to
    // FitGridWidth.
    btnDefSizeTabelClick();
}

// The global pointer is cleared only when it refers to this form, so destroying another instance
// leaves it alone.
Tfrm_BouwdeelAll::~Tfrm_BouwdeelAll()
{
    if (frm_BouwdeelAll == this)
        frm_BouwdeelAll = nullptr;
}

// The flag helps decide in CanEditCell whether a boundary cell can be edited, and CellColor paints
// by that answer, so the cells have to be repainted.
void Tfrm_BouwdeelAll::SetShowSchil(bool value)
{
    FShowSchil = value;
    grdProducts->viewport()->update();
}

// The two lists run parallel: the text at a position belongs to the id at the same position. An
// entry without a code gets its position as id, so a third entry without one gets 2.
void Tfrm_BouwdeelAll::SetOrieStringlijst(const TStringList &list)
{
    FOrieTexts.clear();
    FOrieCodes.clear();
    for (int i = 0; i < list.Count(); ++i) {
        FOrieTexts.append(list.Strings(i));
        FOrieCodes.append(list.IsCode(i) ? list.Code(i) : i);
    }
}

void Tfrm_BouwdeelAll::btnDefSizeTabelClick()
{
    // A header is never cut off: the screen's font may be wider than the widths were chosen for.
    const QFontMetrics metrics(grdProducts->font());
    for (int col = 0; col < kColCount; ++col) {
        const int width = ConvertPixels(kDefaultWidths[col]);
        grdProducts->setColumnWidth(
            col,
            width == 0 ? 0 : std::max(width, metrics.horizontalAdvance(HeaderText(col)) + ConvertPixels(10)));
    }
    // The default width may be too narrow for the quantities now in the grid, so the column is
    // widened again where needed.
    FitQuantityColumn();
}

// Only widens the column, so a width the user dragged larger is kept. The header row is not
// measured here.
void Tfrm_BouwdeelAll::FitQuantityColumn()
{
    const QFontMetrics metrics(grdProducts->font());
    int width = 0;
    for (int row = grdProducts->FixedRows(); row < grdProducts->RowCount(); ++row)
        width = std::max(width, metrics.horizontalAdvance(grdProducts->Cells(kColAantal, row)));
    width += ConvertPixels(12); // the cell's margins and the editor's frame
    if (width > grdProducts->columnWidth(kColAantal))
        grdProducts->setColumnWidth(kColAantal, width);
}

// The name column counts with its smallest width, not its present one: it stretches with the grid,
// and its present width would keep the grid from ever getting narrower.
void Tfrm_BouwdeelAll::FitGridWidth()
{
    int width = 2 * grdProducts->frameWidth() + grdProducts->verticalScrollBar()->sizeHint().width() +
                ConvertPixels(kNaamMinimum);
    for (int col = 0; col < grdProducts->ColCount(); ++col)
        if (col != kColNaam)
            width += grdProducts->columnWidth(col);
    // A new minimum can lead to a new layout, which can change column widths and call this method
    // again; the comparison ends that circle.
    if (grdProducts->minimumWidth() != width)
        grdProducts->setMinimumWidth(width);
}

// While FFilling is set, changes of the current row do not fire OnGridRowChanged, so the part is
// not asked about rows that are still half filled.
void Tfrm_BouwdeelAll::SetGridData(const TBouwdeelMatGridDataArray &rows)
{
    FFilling = true;
    grdProducts->SetRowCount(static_cast<int>(rows.size()) + 1);
    double total = 0.0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TBouwdeelMatGridData &data = rows[static_cast<size_t>(i)];
        const int row = i + 1;
        grdProducts->SetCells(kColCode, row, data.Code);
        grdProducts->SetCells(kColNaam, row, data.Name);
        SetQuantity(row, data.Hoeveelheid);
        grdProducts->SetCells(kColEenheid, row, data.Eenheid);
        grdProducts->SetCells(kColMaat, row, data.Maat);
        // The boundary cell shows the text of the boundary id; the editor offers the same texts.
        const int orie = static_cast<int>(FOrieCodes.indexOf(data.Begrenzing));
        grdProducts->SetCells(kColBegrenzing, row, orie >= 0 ? FOrieTexts.at(orie) : kNvt);
        grdProducts->SetCells(kColKosten, row, FormatFixed(data.Kosten, 2));
        // The unrounded costs are added up, so the total can differ from the sum of the cells:
        // three lines of 0.004 each show 0.00, while the total shows 0.01.
        total += data.Kosten;
    }
    edtCost->SetValue(total);
    FitQuantityColumn();
    // As long as there are lines one of them is current, so that the line actions have a row to act on.
    if (grdProducts->RowCount() > 1 && grdProducts->currentRow() < grdProducts->FixedRows())
        grdProducts->setCurrentCell(grdProducts->FixedRows(), kColCode);
    // Cleared only after a row was made current above, so that this choice stays silent as well.
    FFilling = false;
    grdProducts->viewport()->update();
}

// Answers a grid row, not a line index: 1 for the first line, 0 for the header and -1 when no cell
// is current. SetActiveRow takes the line index, so SetActiveRow(0) makes row 1 current.
int Tfrm_BouwdeelAll::GetActiveRow() const
{
    return grdProducts->currentRow();
}

void Tfrm_BouwdeelAll::SetActiveRow(int index)
{
    const int row = index + 1;
    // An index without a line leaves the current cell as it is.
    if (row < grdProducts->FixedRows() || row >= grdProducts->RowCount())
        return;
    const int col = grdProducts->currentColumn() >= 0 ? grdProducts->currentColumn() : kColCode;
    grdProducts->setCurrentCell(row, col);
}

// Answers grid rows, first and last included. Several ranges are joined into one span, and without
// a selection the current row counts as the span.
bool Tfrm_BouwdeelAll::GetSelectedRows(int &top, int &bottom) const
{
    top = -1;
    bottom = -1;
    for (const QTableWidgetSelectionRange &range : grdProducts->selectedRanges()) {
        if (top < 0 || range.topRow() < top)
            top = range.topRow();
        bottom = std::max(bottom, range.bottomRow());
    }
    if (top < 0) {
        top = grdProducts->currentRow();
        bottom = top;
    }
    // Cuts the header off: a selection of rows 0 to 3 becomes 1 to 3. With only a header, or
    // without a current row, bottom ends up below top and the answer is false.
    top = std::max(top, grdProducts->FixedRows());
    bottom = std::min(bottom, grdProducts->RowCount() - 1);
    return top >= grdProducts->FixedRows() && bottom >= top;
}

// Fills just the code and the quantity; the other fields keep what the caller put in them. For the
// header or no row at all the data stays untouched.
void Tfrm_BouwdeelAll::SaveMaterial(int row, TBouwdeelMatGridData &data) const
{
    if (row <= 0)
        return;
    data.Code = grdProducts->Cells(kColCode, row);
    data.Hoeveelheid = GetQuantity(row);
}

// The cell may show 12.35 where the line holds 12.3456; this answers 12.3456. The shown text is
// read only when the cell has no whole quantity stored.
double Tfrm_BouwdeelAll::GetQuantity(int row) const
{
    const QTableWidgetItem *cell = grdProducts->item(row, kColAantal);
    if (!cell)
        return 0.0;
    const QVariant whole = cell->data(kQuantityRole);
    return whole.isValid() ? whole.toDouble() : grdProducts->GetFloats(kColAantal, row);
}

// Text and stored value have to change together, because GetQuantity prefers the stored one and
// would otherwise keep answering the old quantity.
void Tfrm_BouwdeelAll::SetQuantity(int row, double value)
{
    grdProducts->SetCells(kColAantal, row, QuantityText(value));
    if (QTableWidgetItem *cell = grdProducts->item(row, kColAantal))
        cell->setData(kQuantityRole, value);
}

bool Tfrm_BouwdeelAll::CanEditCell(int col, int row) const
{
    if (GetAlleenLezen() || row < grdProducts->FixedRows())
        return false;
    if (col == kColCode || col == kColAantal)
        return true;
    if (col == kColBegrenzing) {
        const QString code = grdProducts->Cells(kColCode, row);
        // The second character of the code decides: A12 passes, A21 does not. The length is tested
        // first, so that at(1) is not reached on an empty or one-letter code.
        return code.length() >= 3 && code.at(1) == QLatin1Char('1') && FShowSchil;
    }
    return false;
}

void Tfrm_BouwdeelAll::RememberCell(int col, int row)
{
    switch (col) {
    case kColCode:
        FOldCode = grdProducts->Cells(kColCode, row);
        break;
    case kColAantal:
        // The whole quantity is remembered, not the shortened cell text, because the editor also
        // starts from the whole quantity.
        FOldAantal = GetQuantity(row);
        break;
    case kColBegrenzing:
        FOldBegrenzing = grdProducts->Cells(kColBegrenzing, row);
        break;
    default:
        break;
    }
}

// False means that the input was refused: a quantity that is not a number, or a boundary the part
// does not accept. Closing an editor without a change still answers true.
bool Tfrm_BouwdeelAll::CommitCell(int col, int row, const QString &text)
{
    // The remembered values are compared before the cell is written: writing refreshes an open editor.
    if (col == kColCode) {
        const bool changed = text != FOldCode;
        grdProducts->SetCells(col, row, text);
        // The event passes the form and no row, so a handler has to go by the active row; without
        // an active line it is not fired.
        if (GetActiveRow() > 0 && changed && OnMaterialChanged)
            OnMaterialChanged(this);
        return true;
    }
    if (col == kColAantal) {
        double value = 0.0;
        const QString trimmed = text.trimmed();
        // An emptied cell is not an error: value stays 0 and is taken as the new quantity.
        if (!trimmed.isEmpty() && !TryStrToFloat(trimmed, value)) {
            // The line keeps its quantity; the person sees why the text was not taken.
            MessageDialogError(QStringLiteral("Foutmelding"), NotANumberText(trimmed), {});
            return false;
        }
        // An editor closed on the quantity it showed leaves the whole quantity as it was.
        const bool changed = std::fabs(value - FOldAantal) > kSameTolerance;
        if (!changed)
            return true;
        SetQuantity(row, value);
        if (GetActiveRow() > 0 && OnMaterialChanged)
            OnMaterialChanged(this);
        return true;
    }
    grdProducts->SetCells(col, row, text);
    // The chosen text is already in the cell when the part is asked, so the handler can read it
    // there.
    if (col == kColBegrenzing && OnBegrenzingClick && !OnBegrenzingClick(this)) {
        grdProducts->SetCells(col, row, kNvt);
        return false;
    }
    return true;
}

// Tells the grid whether Tab leaves the last line. It is true only in the bottom row, on the last
// column or on an editable cell with no editable cell to its right.
bool Tfrm_BouwdeelAll::TabAtRowEnd()
{
    if (GetAlleenLezen())
        return false;
    const int row = grdProducts->currentRow();
    const int col = grdProducts->currentColumn();
    if (row < grdProducts->FixedRows() || row != grdProducts->RowCount() - 1 || col < 0)
        return false;
    // With the boundary locked, Tab on the quantity ends the row. With the boundary editable the
    // loop finds it further on, so the row ends there instead. A read-only cell such as the unit
    // does not end the row.
    bool atEnd = col == grdProducts->ColCount() - 1;
    if (!atEnd && CanEditCell(col, row)) {
        atEnd = true;
        for (int next = col + 1; next < grdProducts->ColCount(); ++next)
            if (CanEditCell(next, row))
                atEnd = false;
    }
    if (!atEnd)
        return false;
    // The handler may add a line and make it current. Without a handler the answer is still true,
    // and moveCursor then returns to the first column of the same row.
    if (OnRowEnds)
        OnRowEnds(this);
    // Posted rather than called, so the repaint comes after the present key press has been
    // handled. Qt takes ownership of the event and deletes it.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kRepaintMessage)));
    return true;
}

bool Tfrm_BouwdeelAll::event(QEvent *event)
{
    if (event->type() == static_cast<QEvent::Type>(kRepaintMessage)) {
        update();
        return true;
    }
    return TBaseForm::event(event);
}

void Tfrm_BouwdeelAll::CellDoubleClicked(int row, int col)
{
    // The header row and the boundary column are left out; the boundary has its own drop-down
    // list.
    if (col != kColBegrenzing && row >= grdProducts->FixedRows() && OnDoubleClick)
        OnDoubleClick(this);
}

// Moving sideways within a row is no change. FProductToView holds the line index, so row 3 gives
// 2, and it follows the row during a fill too, when the event is held back.
void Tfrm_BouwdeelAll::CurrentCellChanged(int row, int, int previousRow, int)
{
    if (row == previousRow)
        return;
    FProductToView = row - 1;
    if (!FFilling && OnGridRowChanged)
        OnGridRowChanged(this);
}

// Asks the same CanEditCell as the editor does, so a white cell is one that can be edited.
// Selected and fixed cells keep the colours they came with.
void Tfrm_BouwdeelAll::CellColor(int row, int col, bool selected, QColor &background, QColor &fontColor,
                                 QFont &)
{
    if (selected || grdProducts->IsFixedCell(col, row))
        return;
    if (CanEditCell(col, row)) {
        background = Qt::white;
        fontColor = palette().color(QPalette::WindowText);
    } else {
        background = grdProducts->GetReadOnlyColor();
        fontColor = grdProducts->palette().color(QPalette::Text);
    }
}
