// C_TOLVERNTable.h
#pragma once

#include "core/VdException.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class QStyleOptionViewItem;

VD_DECLARE_EXCEPTION(ETolvernGridException, EVdException);

// The program's own string grid. Cells are addressed (column, row) over the whole grid, the fixed rows
// at the top and fixed columns at the left included: they hold the headers, drawn in the face colour,
// and can be neither selected nor edited. Qt's own header sections stay hidden.
//
// Colours: editable cells white, the others in ReadOnlyColor, invalid cells red, multi-edit cells in the
// difference colours; the form's OnGetCellColor has the last word. Tab moves between cells; Ctrl+Tab
// leaves the grid.
class TtolvernGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TtolvernGrid(QWidget *parent = nullptr);
    ~TtolvernGrid() override;

    // --- the string grid ---
    int ColCount() const { return columnCount(); }
    void SetColCount(int value);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    bool IsFixedCell(int col, int row) const { return col < FFixedCols || row < FFixedRows; }

    // Raw cell text; empty outside the grid, and writes outside it are dropped.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &value);
    QString GetCellTOLVERN(int col, int row) const { return Cells(col, row); }
    void SetCellTOLVERN(int col, int row, const QString &value) { SetCells(col, row, value); }
    // The cell read as a number with the user's separators (thousand separators only where they group);
    // 0 when the text is no number.
    int GetInts(int col, int row) const;
    double GetFloats(int col, int row) const;
    void SetInts(int col, int row, int value);
    void SetFloats(int col, int row, double value); // general format, user's decimal separator

    // Current cell; moving it goes through SelectCell.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    bool FocusCell(int col, int row);

    // Editing: the grid's editing option, a read-only flag per cell, and the form's OnCanEditCell.
    bool GetEditing() const { return FEditing; }
    void SetEditing(bool value) { FEditing = value; }
    bool GetCellReadOnly(int col, int row) const;
    void SetCellReadOnly(int col, int row, bool value);
    bool CanEditCell(int col, int row) const;

    // --- validity, shared with the own edits ---
    virtual bool IsCellValid(int col, int row) const;
    virtual bool IsCellValid(int col, int row, QString &message) const;
    bool IsValid() const;
    virtual bool SelectCell(int col, int row);

    QColor GetReadOnlyColor() const { return FReadOnlyColor; }
    void SetReadOnlyColor(const QColor &value);
    // The colours a cell is painted with, after all rules and the form's event.
    void GetCellColor(int col, int row, QColor &background, QColor &fontColor, QFont &font) const;
    Qt::Alignment GetCellAlignment(int col, int row) const;
    // Paints a cell after these rules: its colours, font and alignment, and no selection on fixed cells.
    void ApplyCellLook(QStyleOptionViewItem &option, int col, int row) const;

    // --- multi-edit markers ---
    bool InMultiEditMode() const { return FMultiEditMode; }
    void ResetDifferentValues();
    void SetDifferentValues(int col, int row, bool value);
    bool GetDifferentValues(int col, int row) const;
    void AddMultiEditValue(int col, int row, const QString &value);
    void AddMultiEditValue(int col, int row, int value);
    void AddMultiEditValue(int col, int row, double value);

    // --- which cells the user changed ---
    void StartRegisteringModifications();
    // Raises ETolvernGridException for a cell outside the snapshot.
    bool GetCellModified(int col, int row) const;

    // Events of the form, all (row, column) as the grid's own events give them.
    std::function<void(int row, int col, bool &canEdit)> OnCanEditCell;
    std::function<void(int row, int col, bool &canSelect)> OnSelectCell;
    std::function<void(int row, int col, bool selected, QColor &background, QColor &fontColor, QFont &font)>
        OnGetCellColor;
    std::function<void(int row, int col, Qt::Alignment &alignment)> OnGetAlignment;
    std::function<void()> OnColWidthsChanged;

protected:
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // No type-to-find: typed characters go to the cell editor, and a search would reach the headers.
    void keyboardSearch(const QString &) override {}
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    virtual void ColWidthsChanged();

private:
    void SetSelectionColor(const QColor &colour);
    bool FindFirstInvalidCell(int &col, int &row, QString &message) const;
    // The next (or previous) non-fixed, shown cell in reading order, wrapping at the ends.
    QModelIndex NextCellIndex(int col, int row, bool forward) const;
    QTableWidgetItem *EnsureItem(int col, int row);
    void RefreshFixedCells();
    // The fixed rows stay in view while the body scrolls: a second view of the same cells lies over the
    // top of the viewport and shows only them.
    void UpdateFrozenRows();
    int FrozenHeight() const;

    QColor FReadOnlyColor;
    QColor FOrgSelectionColor;
    int FDifRows = 0;
    int FDifCols = 0;
    std::vector<std::vector<bool>> FDifferentValues; // [column][row]
    bool FMultiEditMode = false;
    int FOrigCols = 0;
    int FOrigRows = 0;
    QStringList FOriginalValues; // column by column: index = column × FOrigRows + row
    int FFixedCols = 1;
    int FFixedRows = 1;
    bool FEditing = false;
    QTableView *FFrozenRows = nullptr;

public:
    // The view that keeps the fixed rows in sight (for tests and forms that style it).
    QTableView *FrozenRowsView() const { return FFrozenRows; }
};
