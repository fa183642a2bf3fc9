// VdFResMat_Wijk.cpp
#include "results/VdFResMat_Wijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"
#include "results/VdResPairedTable.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Fills and lays out the tables of the neighbourhood materials form. FillResults rebuilds the
// grids from the design data, then the setters write design and reference side by side, one row
// per building, with row 0 for captions and the last row for the subtotal. The dwelling, utility,
// installation and header grids share the same column geometry, so layout and scrolling treat them
// as one table. The per-object setters also collect an index and a description per building, which
// FillGraphs passes to the chart form and then clears.
constexpr int kColumns = 9;
const QString kOntwerp = QStringLiteral("Ontwerp");
const QString kReferentie = QStringLiteral("Referentie");

// Returns a copy, or a value-initialised T past the end, which is 0.0 for a double. The setters
// loop over the design entries and read the reference through this function, so reference entries
// beyond the design's count are not shown.
template <typename T> T EntryOr(const std::vector<T> &values, std::size_t index)
{
    // A reference with fewer buildings than the design has nothing for the extra ones.
    return index < values.size() ? values[index] : T{};
}

} // namespace

// Creates the controls first, then sets up the grids and callbacks, and only then builds an empty
// layout. BuildGrids and rzTbshTabelResize touch every grid, both labels and the scroll bar, so
// all of these must exist before either runs.
Tfrm_ResMat_Wijk::Tfrm_ResMat_Wijk(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResMat_Wijk"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResMatWijk"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"),
                                        QStringLiteral("Overzicht milieukosten materialen"));
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
    const auto grid = [this](const char *name) {
        auto *result = new TtolvernGrid(FTabel);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    FrzStrGrdName = grid("rzStrGrdName");
    FrzStrGrdHeadrs = grid("rzStrGrdHeadrs");
    FrzStrGrdMatWykW = grid("rzStrGrdMatWykW");
    FrzStrGrdMatWykU = grid("rzStrGrdMatWykU");
    FrzStrGrdInstVer = grid("rzStrGrdInstVer");
    FrzStrGrdTotals = grid("rzStrGrdTotals");
    FScrollBar = new QScrollBar(Qt::Horizontal, FTabel);
    FScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    // Three positions, one for each pair that can scroll: columns 3-4, 5-6 and 7-8.
    // rzTbshTabelResize adapts the maximum to the number of pairs that fit.
    FScrollBar->setRange(0, 2);
    FScrollBar->setPageStep(1);

    SetControls(this);
    SetupResultGrid(*this, FrzStrGrdName, 1, 1, 0, 0);
    SetResultGridBold(FrzStrGrdName, true);
    SetupResultGrid(*this, FrzStrGrdHeadrs, 5, 3, 2, 3);
    // The nine columns are the label in 0, then design and reference pairs: yearly cost in 1-2,
    // cost per object in 3-4, share in 5-6 and number of objects in 7-8. The setters below rely on
    // these positions.
    SetupResultGrid(*this, FrzStrGrdMatWykW, kColumns, 0, 0, 0);
    SetupResultGrid(*this, FrzStrGrdMatWykU, kColumns, 0, 0, 0);
    SetupResultGrid(*this, FrzStrGrdInstVer, kColumns, 2, 0, 0);
    SetupResultGrid(*this, FrzStrGrdTotals, 3, 2, 1, 0);
    PaintResultLabelsAndValues(FrzStrGrdMatWykW, 1, false);
    PaintResultLabelsAndValues(FrzStrGrdMatWykU, 1, false);
    PaintResultLabelsAndValues(FrzStrGrdInstVer, 0, false);
    PaintResultLabelsAndValues(FrzStrGrdTotals, 0, true);
    // The alignment callbacks receive the row first and then the column, the reverse of SetCells,
    // which takes the column first.
    FrzStrGrdHeadrs->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    };
    // The installation and totals grids have no caption row; their row 0 already holds amounts, so
    // it is right-aligned like the other figures.
    for (TtolvernGrid *values : {FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer, FrzStrGrdTotals}) {
        values->OnGetAlignment = [this, values](int row, int col, Qt::Alignment &alignment) {
            // The captions of the pair columns stand centred over their figures.
            const bool caption =
                row == 0 && col > 0 && values != FrzStrGrdInstVer && values != FrzStrGrdTotals;
            alignment =
                (col == 0 ? Qt::AlignLeft : (caption ? Qt::AlignHCenter : Qt::AlignRight)) | Qt::AlignVCenter;
        };
    }
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int position) { ScrollBarChange(position); });
    // Set only after the grids and the scroll bar exist, because the handler uses all of them
    // without null checks.
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    // The lists must be created before the grids are added to them, and the destructor releases
    // them through DestroyGridLists.
    CreateGridLists();
    GridType1()->Add(FrzStrGrdName);
    GridType2()->Add(FrzStrGrdHeadrs);
    GridType3()->Add(FrzStrGrdMatWykW);
    GridType3()->Add(FrzStrGrdMatWykU);
    GridType3()->Add(FrzStrGrdInstVer);
    GridType3()->Add(FrzStrGrdTotals);
    // An empty result set gives the form its headers, row labels and column widths before any data
    // arrives.
    BuildGrids(TResultDataMatWyk());
    rzTbshTabelResize();
}

Tfrm_ResMat_Wijk::~Tfrm_ResMat_Wijk()
{
    DestroyGridLists();
}

void Tfrm_ResMat_Wijk::SetWykDescr(const QString &value)
{
    FrzStrGrdName->SetCells(0, 0, value);
}

// The design alone decides which rows exist. The layout must follow the build, since it reads the
// new column widths and row heights.
void Tfrm_ResMat_Wijk::MakeGrid(const TResultDataMatWyk &ontwData)
{
    BuildGrids(ontwData);
    rzTbshTabelResize();
}

// Resets the three value grids to an unscrolled, empty state, sizes them for the design's
// buildings, and writes the captions and column widths. The amounts come later from the setters,
// which count on the rows made here.
void Tfrm_ResMat_Wijk::BuildGrids(const TResultDataMatWyk &ontwData)
{
    ClearResultGridRows(FrzStrGrdMatWykW, 0);
    ClearResultGridRows(FrzStrGrdMatWykU, 0);
    ClearResultGridRows(FrzStrGrdInstVer, 1);
    for (TtolvernGrid *grid : {FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer}) {
        grid->SetFixedCols(0);
        grid->SetColCount(kColumns);
        // With no fixed columns and a left column of 0 every column is shown again. Qt reports a
        // hidden column as zero wide, so a leftover scroll position would distort the widths
        // measured by the layout.
        SetLeftCol(grid, 0);
    }
    FrzStrGrdMatWykW->SetRowCount(0);
    FrzStrGrdMatWykU->SetRowCount(0);
    FrzStrGrdInstVer->SetRowCount(2);

    // Gives a table its rows and labels. An empty building list leaves it at zero rows and zero
    // fixed columns, which the layout and the scroll handler both recognise.
    const auto fillBuildings = [this](TtolvernGrid *grid, const TGebInfoArray &buildings,
                                      const QString &caption) {
        if (buildings.empty())
            return;
        grid->SetFixedCols(3);
        // The installation grid gets the same three fixed columns as soon as either table has
        // buildings, so that it scrolls along with them.
        FrzStrGrdInstVer->SetFixedCols(3);
        // One caption row, one row per building and one total row: three buildings give five rows,
        // with the buildings in rows 1 to 3 and the total in row 4.
        grid->SetRowCount(static_cast<int>(buildings.size()) + 2);
        grid->SetCells(0, 0, caption);
        for (std::size_t i = 0; i < buildings.size(); ++i)
            grid->SetCells(0, static_cast<int>(i) + 1,
                           QString::number(i + 1) + QStringLiteral(". ") + buildings[i].Descr);
        // Column 0 is left-aligned, so the leading spaces push the word towards the right, next to
        // the subtotals.
        grid->SetCells(0, grid->RowCount() - 1, QString(37, QLatin1Char(' ')) + QStringLiteral("Totaal"));
    };
    fillBuildings(FrzStrGrdMatWykW, ontwData.GetWonArray(), QStringLiteral("Woningbouw"));
    fillBuildings(FrzStrGrdMatWykU, ontwData.GetUBouwArray(), QStringLiteral("Utiliteitsbouw"));

    // The design and reference captions appear once, in the uppermost table that has rows: the
    // dwellings if there are any, otherwise the utility buildings.
    TtolvernGrid *captions = ontwData.GetWonArray().empty() ? FrzStrGrdMatWykU : FrzStrGrdMatWykW;
    for (int col = 1; col < kColumns; ++col)
        captions->SetCells(col, 0, col % 2 == 1 ? kOntwerp : kReferentie);

    // One header column stands over each pair: 9 / 2 + 1 gives five, the label column and four
    // pairs. The two fixed ones cover the label and the yearly costs, matching the three fixed
    // columns of the value grids.
    FrzStrGrdHeadrs->SetColCount(kColumns / 2 + 1);
    FrzStrGrdHeadrs->SetRowCount(3);
    FrzStrGrdHeadrs->SetFixedCols(2);
    FrzStrGrdHeadrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    FrzStrGrdHeadrs->SetCells(2, 0, QStringLiteral("Milieukosten per object"));
    FrzStrGrdHeadrs->SetCells(2, 1, QStringLiteral("per jaar"));
    FrzStrGrdHeadrs->SetCells(3, 0, QStringLiteral("Verdeling [%]"));
    FrzStrGrdHeadrs->SetCells(4, 0, QStringLiteral("Aantal objecten"));

    // SetWijkInstall writes its amounts to row 0 and SetWijkVerhard to row 1, so these labels must
    // keep their order.
    FrzStrGrdInstVer->SetCells(0, 0, QStringLiteral("Wijkinstallaties"));
    FrzStrGrdInstVer->SetCells(0, 1, QStringLiteral("Wijkverhardingen"));
    FrzStrGrdTotals->SetCells(0, 0, QStringLiteral("Wijk totaal"));
    FrzStrGrdTotals->SetCells(0, 1, QStringLiteral("Wijk-index"));
    for (TtolvernGrid *grid : {FrzStrGrdName, FrzStrGrdHeadrs, FrzStrGrdMatWykW, FrzStrGrdMatWykU,
                               FrzStrGrdInstVer, FrzStrGrdTotals})
        SetResultGridRowHeights(*this, grid);

    // Wider than the classic 150 pixels: the right-aligned "Totaal" and long names fit the desktop's font.
    const int labelWidth = ConvertPixels(210);
    const int valueWidth = ConvertPixels(100);
    for (TtolvernGrid *grid : {FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer}) {
        grid->setColumnWidth(0, labelWidth);
        for (int col = 1; col < kColumns; ++col)
            grid->setColumnWidth(col, valueWidth);
    }
    FrzStrGrdHeadrs->setColumnWidth(0, labelWidth);
    // Twice the value width, so that header column k spans value columns 2k - 1 and 2k.
    for (int k = 1; k <= 4; ++k)
        FrzStrGrdHeadrs->setColumnWidth(k, 2 * valueWidth);
    // The totals grid has only the label and the yearly cost pair, and takes its widths from the
    // dwelling grid to stay aligned with it.
    for (int col = 0; col < FrzStrGrdTotals->ColCount(); ++col)
        FrzStrGrdTotals->setColumnWidth(col, FrzStrGrdMatWykW->columnWidth(col));
    for (TtolvernGrid *grid : {FrzStrGrdName, FrzStrGrdHeadrs, FrzStrGrdMatWykW, FrzStrGrdMatWykU,
                               FrzStrGrdInstVer, FrzStrGrdTotals})
        ClearResultGridSelection(grid);
}

// Scans from the first column after the fixed ones and returns the column count when all of those
// are hidden.
int Tfrm_ResMat_Wijk::LeftCol(const TtolvernGrid *grid)
{
    for (int col = grid->FixedCols(); col < grid->ColCount(); ++col)
        if (!grid->isColumnHidden(col))
            return col;
    return grid->ColCount();
}

// Hides columns instead of moving a viewport, so several grids can be kept in step. With three
// fixed columns and leftCol 5, columns 3 and 4 disappear; a leftCol at or below the fixed count
// shows everything.
void Tfrm_ResMat_Wijk::SetLeftCol(TtolvernGrid *grid, int leftCol)
{
    // The scrolled columns before the first shown one are hidden; the fixed ones always show.
    for (int col = 0; col < grid->ColCount(); ++col)
        grid->setColumnHidden(col, col >= grid->FixedCols() && col < leftCol);
}

// Turns a bar position into the first shown value column, in steps of a whole pair so that design
// and reference stay together. Positions 0, 1 and 2 give columns 3, 5 and 7.
void Tfrm_ResMat_Wijk::ScrollBarChange(int position)
{
    int first = position * 2 + 3;
    if (first % 2 == 0)
        ++first;
    for (TtolvernGrid *grid : {FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer})
        SetLeftCol(grid, grid->FixedCols() == 0 ? 0 : first); // nothing scrolls without fixed columns
    // The header has one column per pair, so value columns 3, 5 and 7 correspond to header columns
    // 2, 3 and 4.
    SetLeftCol(FrzStrGrdHeadrs, (first + 1) / 2);
}

// Decides how many value columns fit, sizes the grids to that width, stacks them under the labels
// and places the scroll bar beside the totals. It runs on every resize of the panel and after
// every rebuild.
void Tfrm_ResMat_Wijk::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, FlblOverzicht->geometry().bottom() + ConvertPixels(8));

    FScrollBar->show();
    const int column0 = FrzStrGrdMatWykW->columnWidth(0);
    const int column = FrzStrGrdMatWykW->columnWidth(1);
    const int available = FTabel->width() - left - 30;
    int fullWidth = kResultGridLine;
    for (int col = 0; col < kColumns; ++col)
        fullWidth += FrzStrGrdMatWykW->columnWidth(col);
    int shownColumns = kColumns - 1;
    int shownWidth = fullWidth;
    if (fullWidth > available) {
        // Keeps at least the fixed yearly cost pair and rounds down to whole pairs. With a label
        // of 210, values of 100 and 750 available, 540 / 100 gives 5, which becomes 4, so the
        // width is 610 plus the grid line.
        shownColumns = std::max((available - column0) / column, 2);
        if (shownColumns % 2 == 1)
            --shownColumns;
        shownWidth = column0 + shownColumns * column + kResultGridLine;
    } else {
        FScrollBar->hide();
    }
    FShownColumns = shownColumns;

    for (TtolvernGrid *grid :
         {FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer, FrzStrGrdHeadrs, FrzStrGrdName})
        grid->resize(shownWidth, ResultGridHeight(grid));
    FrzStrGrdName->setColumnWidth(0, shownWidth - kResultGridLine);
    FrzStrGrdTotals->resize(ResultGridWidth(FrzStrGrdTotals), ResultGridHeight(FrzStrGrdTotals));

    int top = FlblMilieukosten->geometry().bottom() + ConvertPixels(16);
    FrzStrGrdName->move(left, top);
    // Each grid is moved up by the line width so that its top border falls on the bottom border of
    // the one above, instead of drawing a double line.
    top += FrzStrGrdName->height() - kResultGridLine;
    for (TtolvernGrid *grid :
         {FrzStrGrdHeadrs, FrzStrGrdMatWykW, FrzStrGrdMatWykU, FrzStrGrdInstVer, FrzStrGrdTotals}) {
        grid->move(left, top);
        // A grid without height, such as the table of a building type that does not occur, is
        // hidden and takes no space in the stack.
        grid->setVisible(grid->height() > 0);
        if (grid->height() > 0)
            top += grid->height() - kResultGridLine;
    }
    // The bar fills the space right of the narrower totals grid, so that grid must be placed
    // first. Qt calls a widget visible only when its parents are shown too, so a layout run before
    // the form appears skips this block.
    if (FScrollBar->isVisible()) {
        FScrollBar->setGeometry(FrzStrGrdTotals->geometry().right() + 1,
                                FrzStrGrdTotals->y() + kResultGridLine, shownWidth - FrzStrGrdTotals->width(),
                                FScrollBar->sizeHint().height());
        // The number of pairs that do not fit: with four value columns shown (9 - 4 - 1) / 2 gives
        // 2, so positions 0 to 2; with six shown it gives 1.
        FScrollBar->setMaximum(std::max(1, (kColumns - shownColumns - 1) / 2));
        FScrollBar->setValue(0);
    }
    // Called directly because the bar sends no signal when its value stays the same, while a
    // rebuild has just made all columns visible again.
    ScrollBarChange(FScrollBar->value());
    // The minimum width leaves room for the label and the fixed pair, the same lower limit as for
    // the shown columns.
    FTabel->setMinimumSize(std::max(column0 + 2 * column, FlblMilieukosten->width()) + 2 * left,
                           FrzStrGrdTotals->geometry().bottom() + left);
}

// Writes the design to col and the reference to col + 1. The flag total selects the yearly total,
// otherwise the cost per object is used. Building i goes to row i + 1, below the caption row.
void Tfrm_ResMat_Wijk::SetCosts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref, int col,
                                bool total, int digits)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        const TGebInfo refInfo = EntryOr(ref, i);
        const double ontwValue = total ? ontw[i].KostPJTotaal : ontw[i].KostPJPObject;
        const double refValue = total ? refInfo.KostPJTotaal : refInfo.KostPJPObject;
        grid->SetCells(col, static_cast<int>(i) + 1, FloatToEuroText(ontwValue, 7, digits));
        grid->SetCells(col + 1, static_cast<int>(i) + 1, FloatToEuroText(refValue, 7, digits));
    }
}

// Besides filling columns 3 and 4, this appends to the chart lists. Description and index are
// added together, so the two lists stay equal in length and match by position. Calling it twice
// without clearing them would duplicate the buildings.
void Tfrm_ResMat_Wijk::SetObjectCosts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref,
                                      int digits, QStringList &descrList, QList<double> &indexList)
{
    SetCosts(grid, ontw, ref, 3, false, digits);
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        descrList << ontw[i].Descr;
        indexList << PercentOf(ontw[i].KostPJPObject, EntryOr(ref, i).KostPJPObject);
    }
}

// The shares carry no building reference of their own, so they must be in the same order as the
// buildings: entry i lands in row i + 1.
void Tfrm_ResMat_Wijk::SetShares(TtolvernGrid *grid, const TValues &ontw, const TValues &ref)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        grid->SetCells(5, static_cast<int>(i) + 1, FloatToNumberText(ontw[i], 3, 1));
        grid->SetCells(6, static_cast<int>(i) + 1, FloatToNumberText(EntryOr(ref, i), 3, 1));
    }
}

void Tfrm_ResMat_Wijk::SetCounts(TtolvernGrid *grid, const TGebInfos &ontw, const TGebInfos &ref)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        grid->SetCells(7, static_cast<int>(i) + 1, QString::number(ontw[i].Cnt));
        grid->SetCells(8, static_cast<int>(i) + 1, QString::number(EntryOr(ref, i).Cnt));
    }
}

// Writes the subtotals under the yearly costs. A table without buildings has zero rows, so row
// becomes -1 and nothing is written; with one building there are three rows and the subtotal goes
// to row 2.
void Tfrm_ResMat_Wijk::SetLastRow(TtolvernGrid *grid, double ontw, double ref)
{
    const int row = grid->RowCount() - 1;
    if (row < 1)
        return;
    grid->SetCells(1, row, FloatToEuroText(ontw, 7, 2));
    grid->SetCells(2, row, FloatToEuroText(ref, 7, 2));
}

void Tfrm_ResMat_Wijk::SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetCosts(FrzStrGrdMatWykW, gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResMat_Wijk::SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetCosts(FrzStrGrdMatWykU, gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResMat_Wijk::SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    // Dwellings are formatted with 0 digits per object and utility buildings with 2, whereas the
    // yearly costs use 2 for both.
    SetObjectCosts(FrzStrGrdMatWykW, gebInfoOntw, gebInfoRef, 0, FWonDescrList, FWonIndexList);
}

void Tfrm_ResMat_Wijk::SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetObjectCosts(FrzStrGrdMatWykU, gebInfoOntw, gebInfoRef, 2, FUBouwDescrList, FUBouwIndexList);
}

void Tfrm_ResMat_Wijk::SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetShares(FrzStrGrdMatWykW, verdelingOntw, verdelingRef);
}

void Tfrm_ResMat_Wijk::SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetShares(FrzStrGrdMatWykU, verdelingOntw, verdelingRef);
}

void Tfrm_ResMat_Wijk::SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetCounts(FrzStrGrdMatWykW, gebInfoOntw, gebInfoRef);
}

void Tfrm_ResMat_Wijk::SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetCounts(FrzStrGrdMatWykU, gebInfoOntw, gebInfoRef);
}

void Tfrm_ResMat_Wijk::SetMilieuSubTotW(double subTotOntw, double subTotRef)
{
    SetLastRow(FrzStrGrdMatWykW, subTotOntw, subTotRef);
}

void Tfrm_ResMat_Wijk::SetMilieuSubTotU(double subTotOntw, double subTotRef)
{
    SetLastRow(FrzStrGrdMatWykU, subTotOntw, subTotRef);
}

void Tfrm_ResMat_Wijk::SetWijkInstall(double wijkInstOntw, double wijkInstRef)
{
    FrzStrGrdInstVer->SetCells(1, 0, FloatToEuroText(wijkInstOntw, 7, 0));
    FrzStrGrdInstVer->SetCells(2, 0, FloatToEuroText(wijkInstRef, 7, 0));
}

void Tfrm_ResMat_Wijk::SetWijkVerhard(double wijkVerhOntw, double wijkVerhRef)
{
    FrzStrGrdInstVer->SetCells(1, 1, FloatToEuroText(wijkVerhOntw, 7, 0));
    FrzStrGrdInstVer->SetCells(2, 1, FloatToEuroText(wijkVerhRef, 7, 0));
}

// Row 0 takes the totals and row 1 the index of the design against a reference of 100. An index of
// exactly 0 counts as no index, and both cells then show a dash.
void Tfrm_ResMat_Wijk::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    FrzStrGrdTotals->SetCells(1, 0, FloatToEuroText(milieuTotOntw, 7, 2));
    FrzStrGrdTotals->SetCells(2, 0, FloatToEuroText(milieuTotRef, 7, 2));
    const double index = PercentOf(milieuTotOntw, milieuTotRef);
    if (index == 0.0) {
        FrzStrGrdTotals->SetCells(1, 1, QStringLiteral("-"));
        FrzStrGrdTotals->SetCells(2, 1, QStringLiteral("-"));
    } else {
        FrzStrGrdTotals->SetCells(1, 1, FloatToTextOrZero(index));
        FrzStrGrdTotals->SetCells(2, 1, QStringLiteral("100"));
    }
}

// MakeGrid has to come before the setters, because it clears the old figures and creates the rows;
// SetLastRow even finds its row from the row count.
void Tfrm_ResMat_Wijk::FillResults(TResultDataMatWyk &ontw, TResultDataMatWyk &ref)
{
    // The per-object setters append to these lists, so results left from an earlier fill must go
    // first.
    FWonIndexList.clear(); // only this neighbourhood's buildings go to the chart
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
    MakeGrid(ontw);
    SetWykDescr(ontw.GetDescription());
    SetMilieuKostTotW(ontw.GetWonArray(), ref.GetWonArray());
    SetMilieuKostTotU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetMilieuKostPObjW(ontw.GetWonArray(), ref.GetWonArray());
    SetMilieuKostPObjU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetVerdelingW(ontw.GetVerdelingW(), ref.GetVerdelingW());
    SetVerdelingU(ontw.GetVerdelingU(), ref.GetVerdelingU());
    SetAantalW(ontw.GetWonArray(), ref.GetWonArray());
    SetAantalU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetWijkInstall(ontw.GetWijkInstall(), ref.GetWijkInstall());
    SetWijkVerhard(ontw.GetWijkVerhard(), ref.GetWijkVerhard());
    SetMilieuSubTotW(ontw.GetWonTotaal(), ref.GetWonTotaal());
    SetMilieuSubTotU(ontw.GetUBouwTotaal(), ref.GetUBouwTotaal());
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot());
}

// Dwellings come before utility buildings in both joined lists, which keeps each label with its
// value. Since the lists are emptied afterwards, a second call passes empty ones until FillResults
// has run again.
void Tfrm_ResMat_Wijk::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    const QList<double> values = FWonIndexList + FUBouwIndexList;
    const QStringList labels = FWonDescrList + FUBouwDescrList;
    chartForm.SetIndexGebouwenSerie(QStringLiteral("materialen"), values, labels);
    chartForm.SetMilieuEffectSerie(QStringLiteral("materialen"));
    FWonIndexList.clear();
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
}
