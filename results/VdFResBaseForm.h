// VdFResBaseForm.h
#pragma once

#include "controls/BaseForm.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TtolvernGrid;

// The grids of the result forms. Each column and row carries its grid line on its right and bottom
// edge, and a flat frame in the grid-line colour closes the left and top: grids stacked with one line
// of overlap read as one table.

// The width of one grid line in pixels.
constexpr int kResultGridLine = 1;

// Makes a grid of the result tables: it only shows (no focus, selection, editing or scroll bars), with
// rows of 19 design pixels, white value cells and face-coloured fixed cells.
void SetupResultGrid(const TBaseForm &form, TtolvernGrid *grid, int colCount, int rowCount, int fixedCols,
                     int fixedRows);
// Rows of 19 design pixels for every row the grid has now.
void SetResultGridRowHeights(const TBaseForm &form, TtolvernGrid *grid);
// Bold text in every cell.
void SetResultGridBold(TtolvernGrid *grid, bool bold);
// Width of all shown columns with their grid lines and the frame; the grid's outer width.
int ResultGridWidth(const TtolvernGrid *grid);
// Height of all shown rows with their grid lines and the frame; 0 for a grid without rows.
int ResultGridHeight(const TtolvernGrid *grid);
// Value cells (from column 1 and row firstValueRow on) white, labels and captions in the face colour,
// whatever the grid's fixed columns say; bold text when asked.
void PaintResultLabelsAndValues(TtolvernGrid *grid, int firstValueRow, bool bold);
// No cell selected.
void ClearResultGridSelection(TtolvernGrid *grid);
// Empties every cell from row `fromRow` on.
void ClearResultGridRows(TtolvernGrid *grid, int fromRow);

// A page whose controls stand where the form puts them; the form lays them out again on every resize.
class TResultPanel final : public QWidget {
    Q_OBJECT
public:
    explicit TResultPanel(QWidget *parent = nullptr) : QWidget(parent) {}
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// A panel that takes a docked form (the effects form, a chart form) and lets it fill the panel.
QWidget *CreateDockPanel(QWidget *parent, const QString &name);
// Docks `form` into `panel` (made by CreateDockPanel) and shows it.
void DockResultForm(QWidget *form, QWidget *panel);

// An ordered list of the grids of a result form. The form owns the grids; the list only points at them.
class TRzGridList final {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void Add(TtolvernGrid *grid) { FItems.push_back(grid); }
    // nullptr for an index at or past the end, so that a shorter partner list simply has no grid there.
    TtolvernGrid *RzGrid(int index) const;
    void SetRzGrid(int index, TtolvernGrid *grid);

private:
    std::vector<TtolvernGrid *> FItems;
};

// The base of the result forms with tables. The grids are sorted by the role they play when the result is
// written out as spreadsheet text: names, headers, value tables and their MIG counterparts; description
// lines go before all of them.
class TResBaseForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TResBaseForm(QWidget *parent = nullptr);
    ~TResBaseForm() override;

    // Header grids: first column a label, every further cell followed by two tabs.
    TRzGridList *GridType2() const { return FGridType2.get(); }
    void SetGridType2(std::unique_ptr<TRzGridList> value) { FGridType2 = std::move(value); }
    // Name grids: the building or neighbourhood description.
    TRzGridList *GridType1() const { return FGridType1.get(); }
    void SetGridType1(std::unique_ptr<TRzGridList> value) { FGridType1 = std::move(value); }
    // Value tables: every cell followed by one tab, money texts stripped of their dash decimals.
    TRzGridList *GridType3() const { return FGridType3.get(); }
    void SetGridType3(std::unique_ptr<TRzGridList> value) { FGridType3 = std::move(value); }
    // The MIG tab's counterparts, paired by index.
    TRzGridList *GridType2MIG() const { return FGridType2MIG.get(); }
    void SetGridType2MIG(std::unique_ptr<TRzGridList> value) { FGridType2MIG = std::move(value); }
    TRzGridList *GridType3MIG() const { return FGridType3MIG.get(); }
    void SetGridType3MIG(std::unique_ptr<TRzGridList> value) { FGridType3MIG = std::move(value); }
    TRzGridList *GridType1MIG() const { return FGridType1MIG.get(); }
    void SetGridType1MIG(std::unique_ptr<TRzGridList> value) { FGridType1MIG = std::move(value); }
    // Header grids of the building-results layout: columns 0 and 2 followed by one tab, the others by two.
    TRzGridList *GridType2a() const { return FGridType2a.get(); }
    void SetGridType2a(std::unique_ptr<TRzGridList> value) { FGridType2a = std::move(value); }

    // Text lines written before all grids; one empty line to begin with.
    QStringList &ResultDescriptions() { return FResultDescriptions; }
    const QStringList &ResultDescriptions() const { return FResultDescriptions; }
    void SetResultDescriptions(const QStringList &value) { FResultDescriptions = value; }

    // Appends what fits none of the grid roles; nothing in the base.
    virtual void ExpExtraGridsToExcel(QStringList &strList);

protected:
    void CreateGridLists();
    void DestroyGridLists();
    // Puts a table's grids into their roles, on the MIG tab's lists or the plain ones: the name grid, the
    // header grid and the value tables in their order.
    void AddGridRoles(bool mig, TtolvernGrid *name, TtolvernGrid *headrs,
                      std::initializer_list<TtolvernGrid *> tables);

private:
    std::unique_ptr<TRzGridList> FGridType2;
    std::unique_ptr<TRzGridList> FGridType1;
    std::unique_ptr<TRzGridList> FGridType3;
    std::unique_ptr<TRzGridList> FGridType2MIG;
    std::unique_ptr<TRzGridList> FGridType3MIG;
    std::unique_ptr<TRzGridList> FGridType1MIG;
    std::unique_ptr<TRzGridList> FGridType2a;
    QStringList FResultDescriptions;
};
