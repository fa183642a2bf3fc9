// VdFBouwdeel.h
#pragma once

#include "controls/BaseForm.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNodeLinks.h"
#include "core/VdTypes.h"

#include <QStringList>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TStringList;
class TTolvernDoubleEdit;
class TtolvernGroupBox;

// A quantity as the materials grid shows it: at most two decimals, so that a scaled quantity reads as one
// ("69,68", not "69,6774193548387"); below 1 two significant digits, so that a small quantity never shows
// as 0. The line and its file keep the whole quantity.
QString QuantityText(double value);

// The materials grid of a building part. Beside the grid's own rules it knows where a row ends for Tab:
// Tab without modifiers on the last row, from the last column or from the last editable cell of the row,
// fires OnRowEnds (the part adds an empty line) and goes to the first column instead of wrapping.
class TBouwdeelGrid final : public TtolvernGrid {
    Q_OBJECT
public:
    explicit TBouwdeelGrid(QWidget *parent = nullptr);

    // Asked before Tab at a row end moves on; the form fires its OnRowEnds from here.
    std::function<bool()> OnTabAtRowEnd;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    bool IsRowEnd(int col, int row) const;
};

// The one materials form of the application: the grid of a building part's material lines with its total,
// the panel that docks the product detail form, the buttons of the part's actions and their pop-up menu.
// The form knows no building part; the part fills it with row records and binds the events below.
class Tfrm_BouwdeelAll final : public TBaseForm {
    Q_OBJECT
public:
    // The grid's columns; row 0 holds the headers, row r the line r - 1.
    enum TColumn : int {
        kColCode = 0,
        kColNaam = 1,
        kColAantal = 2,
        kColEenheid = 3,
        kColMaat = 4,
        kColBegrenzing = 5,
        kColKosten = 6,
        kColCount = 7
    };
    // Posted to the form after Tab at a row end; its handler repaints the form.
    static constexpr int kRepaintMessage = 0x8000 + 401;

    using TCheckEvent = std::function<bool(QObject *sender)>;

    explicit Tfrm_BouwdeelAll(QWidget *parent = nullptr);
    ~Tfrm_BouwdeelAll() override;

    TBouwdeelGrid *GetGrid() const { return grdProducts; }
    // The panel into which the part docks the product detail form.
    TtolvernGroupBox *GetDetailsPanel() const { return rzGpbDetails; }
    TTolvernDoubleEdit *GetCostEdit() const { return edtCost; }
    QPushButton *GetBtnNieuw() const { return btnNieuw; }
    QPushButton *GetBtnVerwijder() const { return btnVerwijder; }
    QPushButton *GetBtnCatalogus() const { return btnCatalogus; }
    QPushButton *GetBtnKopieren() const { return btnKopieren; }
    QPushButton *GetBtnPlakken() const { return btnPlakken; }
    QMenu *GetPopupMenu() const { return FPopupMenu; }

    // Index of the line whose details show.
    int GetProductToView() const { return FProductToView; }
    void SetProductToView(int value) { FProductToView = value; }
    bool GetShowSchil() const { return FShowSchil; }
    void SetShowSchil(bool value);

    // The boundary choices of the drop-down editor of column 5 (text and boundary id).
    void SetOrieStringlijst(const TStringList &list);
    const QStringList &GetOrieTexts() const { return FOrieTexts; }

    // One row per record, the costs added up into the total.
    void SetGridData(const TBouwdeelMatGridDataArray &rows);
    // The grid's current row (0 is the header row, -1 none) and the row of a line index.
    int GetActiveRow() const;
    void SetActiveRow(int index);
    // The first and last selected row (rows of lines only), or the current row alone; false without one.
    bool GetSelectedRows(int &top, int &bottom) const;
    // Code (column 0) and quantity (column 2) of a row other than the header into the record.
    void SaveMaterial(int row, TBouwdeelMatGridData &data) const;
    // The whole quantity of a row: the cell shows it with a few decimals, the line keeps every bit.
    double GetQuantity(int row) const;
    // The default widths of the columns.
    void btnDefSizeTabelClick();

    // Editing rules of the grid, as the cell delegate and tests ask them.
    bool CanEditCell(int col, int row) const;
    // Before a cell of column 0, 2 or 5 is edited its value is remembered.
    void RememberCell(int col, int row);
    // The editor's text is validated and stored; false keeps the cell as it was or resets it.
    bool CommitCell(int col, int row, const QString &text);

    // Events of the building part.
    TNotifyEvent OnMaterialChanged;
    TNotifyEvent OnRowEnds;
    TNotifyEvent OnDoubleClick;
    TNotifyEvent OnGridRowChanged;
    TCheckEvent OnBegrenzingClick;

protected:
    bool event(QEvent *event) override;

private:
    bool TabAtRowEnd();
    // Shows the quantity in its cell and keeps the whole value beside the text.
    void SetQuantity(int row, double value);
    // Widens the quantity column to its widest text (never narrows it), so that no quantity is cut.
    void FitQuantityColumn();
    // The grid asks the width of all its columns, so that every column shows without a horizontal
    // scroll bar; the details beside it give way.
    void FitGridWidth();
    void CellDoubleClicked(int row, int col);
    void CurrentCellChanged(int row, int col, int previousRow, int previousCol);
    void CellColor(int row, int col, bool selected, QColor &background, QColor &fontColor, QFont &font);

    TBouwdeelGrid *grdProducts = nullptr;
    QToolButton *btnDefSizeTabel = nullptr;
    QLabel *lblCost = nullptr;
    TTolvernDoubleEdit *edtCost = nullptr;
    TtolvernGroupBox *rzGpbDetails = nullptr;
    QPushButton *btnNieuw = nullptr;
    QPushButton *btnVerwijder = nullptr;
    QPushButton *btnCatalogus = nullptr;
    QPushButton *btnKopieren = nullptr;
    QPushButton *btnPlakken = nullptr;
    QMenu *FPopupMenu = nullptr;

    int FProductToView = 0;
    bool FShowSchil = true;
    QStringList FOrieTexts;
    QList<int> FOrieCodes;
    bool FFilling = false;
    QString FOldCode;
    double FOldAantal = 0.0;
    QString FOldBegrenzing;
};

// The application's materials form; start-up creates it, tests make their own.
extern Tfrm_BouwdeelAll *frm_BouwdeelAll;
