// VdResPairedTable.h
#pragma once

#include "results/VdFResBaseForm.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct TGebInfo;

class QLabel;
class QScrollBar;
class QTabWidget;
class QWidget;
class TBaseForm;
class Tfrm_ResGrafiek;
class TResultPanel;
class TtolvernGrid;

// The paired result table of the energy, water and mobility result forms: a name grid, a header grid whose
// headings each span a design/reference pair, one or more value tables whose first three columns (the label
// and the yearly-cost pair) stay put while the further pairs scroll sideways, a totals grid and the scroll
// bar that moves the pairs. The grids are stacked with one shared grid line, top to bottom in that order; a
// value table without rows takes no room.
//
// The table only places and paints its grids; the forms write the cells.
class TResPairedTable final {
public:
    struct TNames {
        QString Name;
        QString Headrs;
        QStringList Tables;
        QString Totals;
        QString ScrollBar;

        // The usual names: "rzStrGrdName", "rzStrGrdHeadrs", the value tables, "rzStrGrdTotals" and
        // "ScrollBar", each followed by suffix (a MIG or MIB side's letter, or nothing).
        static TNames Standard(const QStringList &tables, const QString &suffix = QString());
    };

    // Makes the grids and the scroll bar on `panel`, which the form lays out.
    TResPairedTable(TBaseForm &form, QWidget *panel, const TNames &names);
    TResPairedTable(const TResPairedTable &) = delete;
    TResPairedTable &operator=(const TResPairedTable &) = delete;

    TtolvernGrid *Name() const { return FName; }
    TtolvernGrid *Headrs() const { return FHeadrs; }
    TtolvernGrid *Table(int index = 0) const { return FTables[static_cast<std::size_t>(index)]; }
    int TableCount() const { return static_cast<int>(FTables.size()); }
    TtolvernGrid *Totals() const { return FTotals; }
    QScrollBar *ScrollBar() const { return FScrollBar; }

    // Column 0 and every value column of the value tables, in design pixels; the tables get one column per
    // width. The header grid gets one column per pair (plus the label column) spanning the pair, the totals
    // grid the widths of the first three columns.
    void SetColumns(int labelWidth, const std::vector<int> &valueWidths);
    int ColCount() const { return static_cast<int>(FWidths.size()); }
    // A value table's rows; with `frozen` its label and yearly-cost columns stay while the pairs scroll.
    void SetTableRows(int index, int rows, bool frozen);
    void SetTotalsRows(int rows);
    // Empties every cell of the value tables from column 1 on.
    void ClearValues();
    // "Ontwerp" in the odd and "Referentie" in the even columns of row 0 of a value table.
    void SetPairCaptions(int index);
    // The neighbourhood layout of value tables 0 (dwellings) and 1 (utility buildings): a table per kind
    // with a numbered row per building and a "Totaal" row, frozen columns only when it has buildings, and
    // the pair captions on the first table that has buildings (the dwellings when there are any). A kind
    // without buildings gets no rows.
    void LayoutBuildingTables(const std::vector<TGebInfo> &won, const std::vector<TGebInfo> &uBouw);

    // Lays the grids out on the panel from (left, top) and fits the tables into the panel's width: when the
    // whole table does not fit, only whole pairs are shown beside the fixed columns and the scroll bar
    // appears right of the totals grid. Answers the bottom of the totals grid.
    int Arrange(int left, int top);
    // Shows the pair of `position` as the first one after the fixed columns.
    void ScrollBarChange(int position);
    // The first scrollable column shown of a grid (its column count when none is).
    static int LeftCol(const TtolvernGrid *grid);
    // Scrollable value columns shown beside the fixed ones (all of them when the table fits).
    int ShownColumns() const { return FShownColumns; }
    // The width the shown table takes.
    int ShownWidth() const { return FShownWidth; }

private:
    static void SetLeftCol(TtolvernGrid *grid, int leftCol);

    TBaseForm &FForm;
    QWidget *FPanel;
    TtolvernGrid *FName = nullptr;
    TtolvernGrid *FHeadrs = nullptr;
    std::vector<TtolvernGrid *> FTables;
    TtolvernGrid *FTotals = nullptr;
    QScrollBar *FScrollBar = nullptr;
    std::vector<int> FWidths; // screen pixels, column 0 first
    int FShownColumns = 0;
    int FShownWidth = 0;
};

// The three pages of a result form: "Tabel" (returned in `tabel`), "Milieu-effecten" with the panel that
// takes the effects form and "Grafiek" with the panel that takes the chart form.
QTabWidget *CreateResultPages(QWidget *form, const QString &name, QWidget *tabel, QWidget **effectsPanel,
                              QWidget **chartPanel);
// A page control of a "MIG" and a "MIB" page, tabs below, for the inside of the "Tabel" page.
QTabWidget *CreateMIGMIBPages(QWidget *parent, const QString &name);
// A page of a MIG/MIB page control (MIG or MIB, named pageName) filled by a result panel named panelName,
// which is returned.
TResultPanel *AddMIGMIBPage(QTabWidget *pages, bool mig, const QString &pageName, const QString &panelName);
// The underlined bold overview caption of a result table.
QLabel *CreateOverviewLabel(QWidget *parent, const QString &name, const QString &text);
// The note under a result caption that the costs are shadow costs and hidden environmental costs.
QLabel *CreateMilieukostenLabel(QWidget *parent, const QString &name);
// A sunken panel showing one figure or text beside its label.
QLabel *CreateValuePanel(QWidget *parent, const QString &name);
// Places a label with its value panel on one line at `y`, the panel from `panelLeft` on and `panelWidth`
// wide (design pixels converted by the form); answers the top of the next line.
int PlaceLabelledPanel(const TBaseForm &form, QLabel *label, QLabel *panel, int left, int panelLeft,
                       int panelWidth, int y);
// Shows or hides the MIG page of a MIG/MIB page control: with the MIG page the tabs read "MIG" and "MIB" and
// the MIG page is current; without, the tab bar is hidden and the MIB page shows alone.
void ShowMIGMIBPages(QTabWidget *pages, bool show);

// Number texts of the result tables that show a dash for a value that is not a number (a division by zero
// upstream) rather than "inf" or "nan".
QString ResultEuroText(double value, int precision, int digits);
QString ResultNumberText(double value, int precision, int digits);
QString ResultPlainText(double value);
// A figure for a chart: 0 for a value that is not a number.
double ResultChartValue(double value);
// The index cells of a totals row: "-" in both when either cost is 0 (within 1e-10) or not a number, else
// the design's index (the reference cost as a whole percentage of the design cost, halves to even) and
// "100" for the reference.
void SetResultIndexCells(TtolvernGrid *grid, int row, double ontw, double ref);

// The per-building columns of the neighbourhood tables: building i on row i + 1, the design figure in
// column `col` and the reference in `col` + 1. A reference with fewer buildings than the design counts 0
// for the missing ones.
void SetBuildingCosts(TtolvernGrid *grid, const std::vector<TGebInfo> &ontw, const std::vector<TGebInfo> &ref,
                      int col, bool total, int digits);
void SetBuildingValues(TtolvernGrid *grid, const std::vector<double> &ontw, const std::vector<double> &ref,
                       int col, int precision, int digits);
void SetBuildingCounts(TtolvernGrid *grid, const std::vector<TGebInfo> &ontw,
                       const std::vector<TGebInfo> &ref, int col);
// Each design building's description and index (PercentOf of the costs per object) for the index chart.
void AddBuildingIndices(const std::vector<TGebInfo> &ontw, const std::vector<TGebInfo> &ref,
                        QStringList &descrList, QList<double> &indexList);
// The subtotal in columns 1 and 2 of the table's last row, when it has building rows.
void SetSubTotalRow(TtolvernGrid *grid, double ontw, double ref);

// What the energy, water and mobility results of a neighbourhood share: the three pages, the overview
// caption and the note on the costs, the paired table with a dwelling and a utility table first, their
// cost, share and count columns, the subtotals and the neighbourhood total, and the index per building
// that goes to the chart.
class TResPairedWijkForm : public TResBaseForm {
    Q_OBJECT
public:
    ~TResPairedWijkForm() override;

    using TGebInfos = std::vector<TGebInfo>;
    using TValues = std::vector<double>;

    // Index and description per dwelling and per utility building, collected for the chart.
    QList<double> &WonIndexList() { return FWonIndexList; }
    QList<double> &UBouwIndexList() { return FUBouwIndexList; }
    QStringList &WonDescrList() { return FWonDescrList; }
    QStringList &UBouwDescrList() { return FUBouwDescrList; }
    void SetWykDescr(const QString &value);

    void SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef);
    void SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef);
    void SetMilieuSubTotW(double subTotOntw, double subTotRef);
    void SetMilieuSubTotU(double subTotOntw, double subTotRef);
    void SetMilieuTotaal(double milieuTotOntw, double milieuTotRef);

    // Hands the index per building to the chart form, then the effect totals, and empties the lists.
    void FillGraphs(Tfrm_ResGrafiek &chartForm);

    QTabWidget *PageControl() const { return FPageControl; }
    QWidget *pnlMilieuEffctParent() const { return FpnlMilieuEffctParent; }
    QWidget *pnlGrafiek() const { return FpnlGrafiek; }
    QScrollBar *ScrollBar() const { return FTable->ScrollBar(); }
    TtolvernGrid *rzStrGrdName() const { return FTable->Name(); }
    TtolvernGrid *rzStrGrdHeadrs() const { return FTable->Headrs(); }
    TtolvernGrid *rzStrGrdTotals() const { return FTable->Totals(); }
    const TResPairedTable &PairedTable() const { return *FTable; }

protected:
    // serie: the module's name in the chart; aantalCol: the column of the numbers of objects.
    TResPairedWijkForm(QWidget *parent, const QString &serie, int aantalCol);
    // The three pages and, on "Tabel", the overview caption.
    void CreatePages(const QString &pageControlName, const QString &overview);
    // The paired table with the standard grid names and the form's value tables; its grids go into the
    // spreadsheet roles (the value tables in their order, then the totals) and the "Tabel" page lays them
    // out on every resize.
    void CreateTable(const QStringList &tables);
    // Only one neighbourhood's buildings go to the chart.
    void ClearIndexLists();
    // The header grid emptied, with the headings of the yearly cost, the cost per object and the share.
    TtolvernGrid *StartWijkHeaders();
    // The totals grid with `rows` rows, emptied, with "Wijk totaal" and "Wijk-index" as its first labels.
    TtolvernGrid *StartWijkTotals(int rows);
    // No cell selected in the name, header and totals grids.
    void ClearWijkSelection();
    // Lays the "Tabel" page out.
    virtual void rzTbshTabelResize() = 0;

    QTabWidget *FPageControl = nullptr;
    TResultPanel *FTabel = nullptr;
    QWidget *FpnlMilieuEffctParent = nullptr;
    QWidget *FpnlGrafiek = nullptr;
    QLabel *FlblOverzicht = nullptr;
    QLabel *FlblMilieukosten = nullptr;
    std::unique_ptr<TResPairedTable> FTable;

private:
    QString FSerie;
    int FAantalCol;
    QList<double> FWonIndexList;
    QList<double> FUBouwIndexList;
    QStringList FWonDescrList;
    QStringList FUBouwDescrList;
};
