// FnmdCatalog.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdStringList.h"
#include "core/VdTypes.h"

#include <QString>

#include <functional>

class QCheckBox;
class QEventLoop;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TtolvernComboBox;
class TtolvernGrid;

// What part of the catalogue the browser is meant for. The browser always starts with all products and
// nothing switches it.
enum TDisplayMode {
    dmAll,
    dmBinnenwanden,
    dmDaken,
    dmFundering,
    dmGevels,
    dmSpouw,
    dmInrichting,
    dmInstallaties,
    dmVloeren,
    dmWijkinstallaties,
    dmWijkverharding,
    dmAllEnkelvoudig
};

// The modal window "Catalogus": an element filter, a free-text filter, a grid of products (code,
// description and two size columns) sorted by the column headers clicked, and the buttons to pick a
// product or close. The form only shows and reports; its controller (NmdCatalog_UI) knows the catalogue,
// searches and fills the grid.
//
// Grid rows 0 and 1 are fixed (the headers and an empty row); the i-th product stands in row 2 + i, with
// its code in column 0, the description in 1, the sizes in 2 and 3 and the explanation for users in the
// hidden column 10.
class Tfrm_Catalog final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1100;
    static constexpr int kFirstProductRow = 2;
    static constexpr int kCodeColumn = 0;
    static constexpr int kDescriptionColumn = 1;
    static constexpr int kSize1Column = 2;
    static constexpr int kSize2Column = 3;
    static constexpr int kExplanationColumn = 10;

    // How the window was closed: "Selecteer" (or a double click on a product) gives mrOk; "Sluiten",
    // "Annuleren", Escape and the window's close box give mrCancel.
    enum TModalResult { mrNone, mrOk, mrCancel };

    explicit Tfrm_Catalog(QWidget *parent = nullptr);
    ~Tfrm_Catalog() override;

    TtolvernComboBox *GetElementBox() const { return FCbxElement; }
    QLineEdit *GetFilterEdit() const { return FEdtFilter; }
    QCheckBox *GetToelichtingenBox() const { return FChkToelichtingen; }
    QLabel *GetVersionLabel() const { return FLblVersie; }
    TtolvernGrid *GetGrid() const { return FGrid; }
    QFrame *GetDetailPanel() const { return FPnlDetail; }
    QPushButton *GetSelecteerButton() const { return FBtnSelecteer; }
    QPushButton *GetSluitenButton() const { return FBtnSluiten; }
    QPushButton *GetAnnulerenButton() const { return FBtnAnnuleren; }
    QPushButton *GetHelpButton() const { return FBtnHelp; }

    // Shows the catalogue's version in the label "Databaseversie productcatalogus %s".
    void SetVersie(const QString &versie);

    // The sort list: "column name=ASC" or "=DESC" per sort key, first key first, each with its grid
    // column as code.
    TStringList &GetSortColumns() { return FSortColumns; }
    const TStringList &GetSortColumns() const { return FSortColumns; }
    int GetSortCol() const { return FSortCol; }
    void SetSortCol(int value);
    TSortDir GetSortDir() const { return FSortDir; }
    void SetSortDir(TSortDir value);

    // The grid row of the selection, -1 when none.
    int GetActiveRow() const;
    // The number of products listed.
    int GetNrRow() const { return FNrRow; }
    // Makes room for that many products (an empty list keeps one empty row out of sight) and clears the
    // selection.
    void SetNrRow(int value);
    void SetProductRow(int index, const QString &code, const QString &description, const QString &size1,
                       const QString &size2, const QString &explanation);
    // The code in column 0 of the selected product row; empty when none is selected.
    QString SelectedCode() const;
    // Selects the first product row with exactly this code, scrolled into view as the last visible row
    // when it lies beyond the first page; else the first product, or nothing when the list is empty. Then
    // raises OnSelectionChanged.
    void Select(const QString &code);
    // Selects a product row (from 2) and scrolls it into view; raises OnSelectionChanged.
    void SelectRow(int row);
    // How many product rows the grid shows at once (at least 1).
    int VisibleRowCount() const;

    TDisplayMode GetDisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TDisplayMode value) { FDisplayMode = value; }
    TCatalogMode GetCatalogMode() const { return FCatalogMode; }
    void SetCatalogMode(TCatalogMode value) { FCatalogMode = value; }

    // The hint of a product row: its description, an empty line and the explanation wrapped at 80
    // characters; empty for rows that are no product row.
    QString RowHint(int row) const;

    // Shows the window modally, centred on `centreOn` when given, until it is closed; returns how.
    int ShowModal(QWidget *centreOn = nullptr);
    int GetModalResult() const { return FModalResult; }
    // Closes the shown window with this result.
    void CloseWith(TModalResult result);

    // A test's stand-in for the person: while set, ShowModal shows the window, runs the script on it and
    // returns without waiting; the script presses the buttons it wants. A window the script leaves open
    // counts as cancelled.
    using TModalScript = std::function<void(Tfrm_Catalog &form)>;
    static void SetModalScript(TModalScript script);
    static bool HasModalScript();

    std::function<void()> OnFilterChanged;
    std::function<void()> OnGroepChanged;
    std::function<void(int column)> OnSortColumn;
    std::function<void()> OnSelectionChanged;
    // Kept for the catalogue-maintenance modes; nothing raises them.
    std::function<void()> OnExportAscii;
    std::function<void()> OnFilter;
    std::function<void()> OnHoofdGroepChanged;
    std::function<void()> OnShowAllGroups;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildControls();
    void StretchDescriptionColumn();
    void RaiseSelectionChanged();
    void GetCellColor(int row, int col, bool selected, QColor &background);
    // Moves the selection for a navigation key typed in the filter edit; true when the key was one.
    bool MoveSelectionByKey(int key);
    void ShowRowHint(const QPoint &viewportPos);

    TtolvernComboBox *FCbxElement = nullptr;
    QLineEdit *FEdtFilter = nullptr;
    QCheckBox *FChkToelichtingen = nullptr;
    QLabel *FLblVersie = nullptr;
    TtolvernGrid *FGrid = nullptr;
    QFrame *FPnlDetail = nullptr;
    QPushButton *FBtnSelecteer = nullptr;
    QPushButton *FBtnSluiten = nullptr;
    QPushButton *FBtnAnnuleren = nullptr;
    QPushButton *FBtnHelp = nullptr;

    TStringList FSortColumns;
    int FNrRow = 0;
    int FSortCol = 0;
    TSortDir FSortDir = sdUp;
    TDisplayMode FDisplayMode = dmAll;
    TCatalogMode FCatalogMode = cmSelect;
    int FModalResult = mrNone;
    QEventLoop *FModalLoop = nullptr;
    bool FFilling = false; // the grid is being refilled: its own selection signals are not the user's
};
