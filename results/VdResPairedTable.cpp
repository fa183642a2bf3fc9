// VdResPairedTable.cpp
#include "results/VdResPairedTable.h"

#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdTolerance.h"
#include "results/VdFResBaseForm.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The table's own frozen columns: the label and the yearly-cost pair.
constexpr int kFrozenCols = 3;
const QString kDash = QStringLiteral("-");

// Labels and captions on the face colour, figures on white.
void PaintValueTable(TtolvernGrid *grid)
{
    // The palette is read on every call, so the colours follow a palette change without painting
    // being set up again. Row 0 and column 0 take the face colour; the figures of a closing
    // "Totaal" row are white like the others.
    grid->OnGetCellColor = [grid](int row, int col, bool, QColor &background, QColor &, QFont &) {
        const QPalette &palette = grid->palette();
        background = col >= 1 && row >= 1 ? palette.color(QPalette::Active, QPalette::Base)
                                          : palette.color(QPalette::Active, QPalette::Button);
    };
    grid->OnGetAlignment = [](int row, int col, Qt::Alignment &alignment) {
        // The pair captions stand centred over their figures.
        const Qt::Alignment horizontal =
            col == 0 ? Qt::AlignLeft : (row == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        alignment = horizontal | Qt::AlignVCenter;
    };
}

void PaintTotals(TtolvernGrid *grid)
{
    // The totals grid has no caption row, so only the column decides the colour here and row 0
    // already holds figures. Labels and figures are both bold.
    grid->OnGetCellColor = [grid](int, int col, bool, QColor &background, QColor &, QFont &font) {
        const QPalette &palette = grid->palette();
        background = col >= 1 ? palette.color(QPalette::Active, QPalette::Base)
                              : palette.color(QPalette::Active, QPalette::Button);
        font.setBold(true);
    };
    grid->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };
}

void PaintHeaders(TtolvernGrid *grid)
{
    grid->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    };
}

} // namespace

TResPairedTable::TNames TResPairedTable::TNames::Standard(const QStringList &tables, const QString &suffix)
{
    QStringList suffixed;
    for (const QString &table : tables)
        suffixed << table + suffix;
    return TNames{QStringLiteral("rzStrGrdName") + suffix, QStringLiteral("rzStrGrdHeadrs") + suffix,
                  suffixed, QStringLiteral("rzStrGrdTotals") + suffix, QStringLiteral("ScrollBar") + suffix};
}

// The grids and the scroll bar are children of the panel, which deletes them; this object only
// keeps plain pointers. It also keeps a reference to the form for pixel conversion, so form and
// panel must both outlive every call made here.
TResPairedTable::TResPairedTable(TBaseForm &form, QWidget *panel, const TNames &names)
    : FForm(form), FPanel(panel)
{
    const auto grid = [panel](const QString &name) {
        auto *result = new TtolvernGrid(panel);
        result->setObjectName(name);
        return result;
    };
    FName = grid(names.Name);
    FHeadrs = grid(names.Headrs);
    for (const QString &name : names.Tables)
        FTables.push_back(grid(name));
    FTotals = grid(names.Totals);
    FScrollBar = new QScrollBar(Qt::Horizontal, panel);
    FScrollBar->setObjectName(names.ScrollBar);
    FScrollBar->setRange(0, 1);
    FScrollBar->setPageStep(1);
    FScrollBar->hide();

    SetupResultGrid(form, FName, 1, 1, 0, 0);
    FName->setShowGrid(false);
    SetResultGridBold(FName, true);
    SetupResultGrid(form, FHeadrs, 2, 3, 2, 3);
    PaintHeaders(FHeadrs);
    for (TtolvernGrid *table : FTables) {
        SetupResultGrid(form, table, 1, 0, 0, 0);
        PaintValueTable(table);
    }
    SetupResultGrid(form, FTotals, kFrozenCols, 1, 1, 0);
    PaintTotals(FTotals);
    // The scroll bar itself is the context of this connection, so the connection ends with the bar
    // and not with this object. Nothing may move the bar once the table object is gone.
    QObject::connect(FScrollBar, &QScrollBar::valueChanged, FScrollBar,
                     [this](int position) { ScrollBarChange(position); });
}

// Sets the column structure that Arrange and ScrollBarChange rely on. Value widths are expected in
// design/reference pairs: six of them give 7 columns and 7 / 2 + 1 = 4 header columns, the label
// and three pairs. Calling it again replaces the earlier widths and shows all columns.
void TResPairedTable::SetColumns(int labelWidth, const std::vector<int> &valueWidths)
{
    FWidths.clear();
    FWidths.push_back(FForm.ConvertPixels(labelWidth));
    for (int width : valueWidths)
        FWidths.push_back(FForm.ConvertPixels(width));
    const int cols = ColCount();
    for (TtolvernGrid *table : FTables) {
        table->SetColCount(cols);
        SetLeftCol(table, 0);
        for (int col = 0; col < cols; ++col)
            table->setColumnWidth(col, FWidths[static_cast<std::size_t>(col)]);
    }
    // Each heading spans its design/reference pair.
    FHeadrs->SetColCount(cols / 2 + 1);
    FHeadrs->SetRowCount(3);
    // Two fixed heading columns, the label and the first pair, stand over the three fixed columns
    // of the value tables, so headings and figures scroll together.
    FHeadrs->SetFixedCols(2);
    SetLeftCol(FHeadrs, 0);
    FHeadrs->setColumnWidth(0, FWidths[0]);
    for (int k = 1; k < FHeadrs->ColCount(); ++k) {
        int width = 0;
        // Heading k covers columns 2k - 1 and 2k, so heading 2 covers 3 and 4. The check against
        // cols keeps a last column without a partner from reading past the widths.
        for (int col = 2 * k - 1; col <= 2 * k && col < cols; ++col)
            width += FWidths[static_cast<std::size_t>(col)];
        FHeadrs->setColumnWidth(k, width);
    }
    FTotals->SetColCount(std::min(kFrozenCols, cols));
    for (int col = 0; col < FTotals->ColCount(); ++col)
        FTotals->setColumnWidth(col, FWidths[static_cast<std::size_t>(col)]);
    FName->SetColCount(1);
    for (TtolvernGrid *grid : {FName, FHeadrs, FTotals})
        SetResultGridRowHeights(FForm, grid);
}

// Rows hidden earlier are shown again, so a table that is reused starts complete. Without `frozen`
// the table gets no fixed columns, which ScrollBarChange takes as the sign to leave it unscrolled.
// The index is not checked and must be below TableCount().
void TResPairedTable::SetTableRows(int index, int rows, bool frozen)
{
    TtolvernGrid *table = Table(index);
    table->SetRowCount(rows);
    table->SetFixedCols(frozen ? kFrozenCols : 0);
    for (int row = 0; row < rows; ++row)
        table->setRowHidden(row, false);
    SetResultGridRowHeights(FForm, table);
    ClearResultGridSelection(table);
}

void TResPairedTable::SetTotalsRows(int rows)
{
    FTotals->SetRowCount(rows);
    for (int row = 0; row < rows; ++row)
        FTotals->setRowHidden(row, false);
    SetResultGridRowHeights(FForm, FTotals);
    ClearResultGridSelection(FTotals);
}

void TResPairedTable::ClearValues()
{
    // Row 0 is emptied too, so pair captions disappear with the figures and have to be set again
    // through SetPairCaptions. The labels in column 0 stay.
    for (TtolvernGrid *table : FTables)
        for (int row = 0; row < table->RowCount(); ++row)
            for (int col = 1; col < table->ColCount(); ++col)
                table->SetCells(col, row, QString());
}

void TResPairedTable::SetPairCaptions(int index)
{
    TtolvernGrid *table = Table(index);
    if (table->RowCount() == 0)
        return;
    for (int col = 1; col < table->ColCount(); ++col)
        table->SetCells(col, 0, col % 2 == 1 ? QStringLiteral("Ontwerp") : QStringLiteral("Referentie"));
}

// Needs at least two value tables. Call it before the per-building setters, as they write to the
// rows made here: building i goes on row i + 1 and the subtotal on the last row.
void TResPairedTable::LayoutBuildingTables(const std::vector<TGebInfo> &won,
                                           const std::vector<TGebInfo> &uBouw)
{
    const auto layout = [this](int index, const std::vector<TGebInfo> &buildings, const QString &caption) {
        TtolvernGrid *table = Table(index);
        ClearResultGridRows(table, 0);
        if (buildings.empty()) {
            SetTableRows(index, 0, false);
            return;
        }
        // Two extra rows hold the caption and the total. Two dwellings give four rows:
        // "Woningbouw" on row 0, the buildings on rows 1 and 2, "Totaal" on row 3.
        SetTableRows(index, static_cast<int>(buildings.size()) + 2, true);
        table->SetCells(0, 0, caption);
        for (std::size_t i = 0; i < buildings.size(); ++i)
            table->SetCells(0, static_cast<int>(i) + 1,
                            QString::number(i + 1) + QStringLiteral(". ") + buildings[i].Descr);
        // Column 0 is aligned left, so the leading spaces are what moves the word to the right,
        // towards the subtotal figures.
        table->SetCells(0, table->RowCount() - 1, QString(37, QLatin1Char(' ')) + QStringLiteral("Totaal"));
    };
    layout(0, won, QStringLiteral("Woningbouw"));
    layout(1, uBouw, QStringLiteral("Utiliteitsbouw"));
    // With both kinds empty this picks table 1, which then has no rows, and SetPairCaptions
    // returns without writing. With both filled, the caption row of the utility buildings gets no
    // pair captions.
    SetPairCaptions(won.empty() ? 1 : 0);
}

// Works in a fixed order: decide how many columns fit, show the first pair, size the grids, stack
// them, and only then place the scroll bar, whose position depends on the totals grid. Call it
// again after any change of columns, rows or headings, because the sizes and positions are not
// updated elsewhere in this class.
int TResPairedTable::Arrange(int left, int top)
{
    // Qt passes the focus on to another widget when a focused one is hidden, and the bar may be
    // hidden below. Giving the focus to the panel first settles where it goes.
    if (FScrollBar->hasFocus())
        FPanel->setFocus();
    const int cols = ColCount();
    const int scrollable = std::max(cols - kFrozenCols, 0);
    const int available = FPanel->width() - left - 30;
    int frozenWidth = 0;
    int fullWidth = kResultGridLine;
    for (int col = 0; col < cols; ++col) {
        fullWidth += FWidths[static_cast<std::size_t>(col)];
        if (col < kFrozenCols)
            frozenWidth += FWidths[static_cast<std::size_t>(col)];
    }
    int shown = scrollable;
    int shownWidth = fullWidth;
    if (fullWidth > available && scrollable > 0) {
        // The width of the first scrolling column stands for all of them, so the scrolling columns
        // should be equally wide. With 360 pixels frozen, 80 per column and 620 available, (620 -
        // 360) / 80 gives 3, which drops to 2 so that no pair is cut in half.
        const int pairColumn = FWidths[kFrozenCols];
        shown = std::max(available - frozenWidth, 0) / pairColumn;
        if (shown % 2 == 1)
            --shown;
        // One pair always shows, however narrow the page.
        shown = std::clamp(shown, std::min(2, scrollable), scrollable);
        shownWidth = frozenWidth + shown * pairColumn + kResultGridLine;
    }
    // A table with a single scrolling pair never scrolls: the pair is always shown, so shown
    // equals scrollable even when the table is wider than the panel.
    const bool scrolling = shown < scrollable;
    FShownColumns = shown;
    FShownWidth = shownWidth;
    // The whole table shows from its first pair on before it is measured.
    if (!scrolling)
        FScrollBar->setValue(0);
    // Called directly because a QScrollBar sends no valueChanged when its value stays the same,
    // and the columns hidden by an earlier position would then remain hidden.
    ScrollBarChange(0);

    for (TtolvernGrid *table : FTables)
        table->resize(shownWidth, ResultGridHeight(table));
    // Heading rows that no column uses take no room.
    int lastHeadingRow = 0;
    for (int row = 0; row < FHeadrs->RowCount(); ++row)
        for (int col = 0; col < FHeadrs->ColCount(); ++col)
            if (!FHeadrs->Cells(col, row).isEmpty())
                lastHeadingRow = std::max(lastHeadingRow, row);
    // Row 0 stays visible even when no heading has been written, since the last used row starts at
    // 0. Rows are shown again as well as hidden, so headings added later reappear at the next
    // layout.
    for (int row = 0; row < FHeadrs->RowCount(); ++row)
        FHeadrs->setRowHidden(row, row > lastHeadingRow);
    FHeadrs->resize(shownWidth, ResultGridHeight(FHeadrs));
    FName->setColumnWidth(0, shownWidth - kResultGridLine);
    FName->resize(shownWidth, ResultGridHeight(FName));
    // The totals grid keeps its own width of at most three columns. The space to its right, under
    // the scrolling pairs, is where the scroll bar goes.
    FTotals->resize(ResultGridWidth(FTotals), ResultGridHeight(FTotals));

    FName->move(left, top);
    int y = top + FName->height() - kResultGridLine;
    FHeadrs->move(left, y);
    y += FHeadrs->height() - kResultGridLine;
    for (TtolvernGrid *table : FTables) {
        table->move(left, y);
        // A table without height is hidden and does not move y, so the next grid joins directly
        // onto the one above it.
        table->setVisible(table->height() > 0);
        if (table->height() > 0)
            y += table->height() - kResultGridLine;
    }
    FTotals->move(left, y);

    if (scrolling) {
        const int rowHeight = FTotals->RowCount() > 0 ? FTotals->rowHeight(0) : FForm.ConvertPixels(19);
        FScrollBar->setGeometry(FTotals->geometry().right() + 1, FTotals->y() + kResultGridLine,
                                std::max(shownWidth - FTotals->width(), FForm.ConvertPixels(30)),
                                std::min(FScrollBar->sizeHint().height(), rowHeight - kResultGridLine));
        // One step of the bar is one pair. With 6 scrolling columns and 2 shown the maximum is 2,
        // and positions 0, 1 and 2 start at columns 3, 5 and 7. The lower bound of 1 keeps a
        // single leftover column within reach.
        FScrollBar->setMaximum(std::max(1, (scrollable - shown) / 2));
        // Each layout that needs the bar goes back to the first pair, so a resize does not keep
        // the scroll position.
        FScrollBar->setValue(0);
        FScrollBar->show();
    } else {
        FScrollBar->hide();
    }
    ScrollBarChange(FScrollBar->value());
    return FTotals->geometry().bottom();
}

int TResPairedTable::LeftCol(const TtolvernGrid *grid)
{
    // The hidden flags set by SetLeftCol are the only record of the scroll position in a grid, so
    // the answer is read from them.
    for (int col = grid->FixedCols(); col < grid->ColCount(); ++col)
        if (!grid->isColumnHidden(col))
            return col;
    return grid->ColCount();
}

void TResPairedTable::SetLeftCol(TtolvernGrid *grid, int leftCol)
{
    // The scrolled columns before the first shown one are hidden; the fixed ones always show.
    for (int col = 0; col < grid->ColCount(); ++col)
        grid->setColumnHidden(col, col >= grid->FixedCols() && col < leftCol);
}

void TResPairedTable::ScrollBarChange(int position)
{
    // Position 1 gives column 5, the design column of the second scrolling pair. With three frozen
    // columns the result is already odd; the check below matters only if kFrozenCols becomes even.
    int first = position * 2 + kFrozenCols;
    if (first % 2 == 0) // a design column always leads
        ++first;
    for (TtolvernGrid *table : FTables)
        SetLeftCol(table, table->FixedCols() == 0 ? 0 : first); // nothing scrolls without fixed columns
    // Converts a value column to its heading: column 3 belongs to heading 2 and column 5 to
    // heading 3. This must stay in step with the pair widths laid out in SetColumns.
    SetLeftCol(FHeadrs, (first + 1) / 2);
}

// Puts a new layout on the form, which must not have one yet. The tab widget takes over `tabel` as
// its page, so the caller may create it without a parent. Both output pointers are written
// unconditionally and must not be null.
QTabWidget *CreateResultPages(QWidget *form, const QString &name, QWidget *tabel, QWidget **effectsPanel,
                              QWidget **chartPanel)
{
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pages = new QTabWidget(form);
    pages->setObjectName(name);
    layout->addWidget(pages);
    tabel->setObjectName(QStringLiteral("rzTbshTabel"));
    pages->addTab(tabel, QStringLiteral("Tabel"));
    const auto dockPage = [pages](const QString &pageName, const QString &panelName, const QString &caption) {
        auto *page = new QWidget;
        page->setObjectName(pageName);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        QWidget *panel = CreateDockPanel(page, panelName);
        pageLayout->addWidget(panel);
        pages->addTab(page, caption);
        return panel;
    };
    *effectsPanel = dockPage(QStringLiteral("rzTbShEffecten"), QStringLiteral("pnlMilieuEffctParent"),
                             QStringLiteral("Milieu-effecten"));
    *chartPanel =
        dockPage(QStringLiteral("rzTbshGrafiek"), QStringLiteral("pnlGrafiek"), QStringLiteral("Grafiek"));
    return pages;
}

QTabWidget *CreateMIGMIBPages(QWidget *parent, const QString &name)
{
    auto *pages = new QTabWidget(parent);
    pages->setObjectName(name);
    pages->setTabPosition(QTabWidget::South);
    pages->setDocumentMode(true);
    return pages;
}

// Pages are appended in the order of the calls. Add the MIG page first and the MIB page second,
// because ShowMIGMIBPages finds them by index 0 and 1 and not by name.
TResultPanel *AddMIGMIBPage(QTabWidget *pages, bool mig, const QString &pageName, const QString &panelName)
{
    auto *page = new QWidget;
    page->setObjectName(pageName);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new TResultPanel(page);
    panel->setObjectName(panelName);
    pageLayout->addWidget(panel);
    pages->addTab(page, mig ? QStringLiteral("MIG") : QStringLiteral("MIB"));
    return panel;
}

QLabel *CreateOverviewLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *CreateMilieukostenLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(
        QStringLiteral("Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."),
        parent);
    label->setObjectName(name);
    return label;
}

QLabel *CreateValuePanel(QWidget *parent, const QString &name)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    // A thin line in the grids' colour frames the figure, as the tables below it are framed.
    panel->setStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid palette(mid); background: palette(base); padding-left: 3px; }"));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return panel;
}

// Only panelWidth and the built-in heights are converted; left, panelLeft and y are used as given
// and must already be screen pixels. The label is sized first because its height centres it: in a
// panel of 21 pixels a label of 13 starts 4 lower. The next line follows 25 design pixels on,
// which leaves a gap of 4.
int PlaceLabelledPanel(const TBaseForm &form, QLabel *label, QLabel *panel, int left, int panelLeft,
                       int panelWidth, int y)
{
    label->adjustSize();
    panel->setGeometry(panelLeft, y, form.ConvertPixels(panelWidth), form.ConvertPixels(21));
    label->move(left, y + (panel->height() - label->height()) / 2);
    return y + form.ConvertPixels(25);
}

void ShowMIGMIBPages(QTabWidget *pages, bool show)
{
    // Page 0 is the MIG page, page 1 the MIB page.
    pages->setTabVisible(1, true);
    pages->setTabVisible(0, show);
    if (show) {
        pages->setTabText(0, QStringLiteral("MIG"));
        pages->setTabText(1, QStringLiteral("MIB"));
        pages->setCurrentIndex(0);
        pages->tabBar()->show();
    } else {
        pages->setTabText(0, QString());
        pages->setTabText(1, QString());
        pages->setCurrentIndex(1);
        pages->tabBar()->hide();
    }
}

QString ResultEuroText(double value, int precision, int digits)
{
    return std::isfinite(value) ? FloatToEuroText(value, precision, digits) : kDash;
}

QString ResultNumberText(double value, int precision, int digits)
{
    return std::isfinite(value) ? FloatToNumberText(value, precision, digits) : kDash;
}

QString ResultPlainText(double value)
{
    return std::isfinite(value) ? FloatToTextOrZero(value) : kDash;
}

double ResultChartValue(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

void SetResultIndexCells(TtolvernGrid *grid, int row, double ontw, double ref)
{
    // Both costs are tested before the division, so neither a zero design cost nor an infinite or
    // undefined figure reaches it. A zero reference also gives dashes instead of an index of 0.
    if (!std::isfinite(ontw) || !std::isfinite(ref) || SameWithin(ontw, 0.0, 1e-10) ||
        SameWithin(ref, 0.0, 1e-10)) {
        grid->SetCells(1, row, kDash);
        grid->SetCells(2, row, kDash);
        return;
    }
    // A design cheaper than the reference scores above 100: costs of 80 against 100 give 125. With
    // 80 against 90 the quotient is 112.5, which rounds to the even 112.
    grid->SetCells(1, row, FloatToTextOrZero(RoundHalfEven(ref / ontw * 100.0)));
    grid->SetCells(2, row, QStringLiteral("100"));
}

namespace {

// Returns a copy, so the default made for a missing entry can be used after the call. The default
// is value-initialised, which makes a missing number 0.
template <typename T> T EntryOr(const std::vector<T> &values, std::size_t index)
{
    return index < values.size() ? values[index] : T{};
}

} // namespace

// Buildings are paired by position, not by description, so both lists must be in the same order.
// The design sets the number of rows: with three design buildings and two reference ones, row 3
// shows a default reference, while extra reference buildings are not shown.
void SetBuildingCosts(TtolvernGrid *grid, const std::vector<TGebInfo> &ontw, const std::vector<TGebInfo> &ref,
                      int col, bool total, int digits)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        const TGebInfo refInfo = EntryOr(ref, i);
        const double ontwValue = total ? ontw[i].KostPJTotaal : ontw[i].KostPJPObject;
        const double refValue = total ? refInfo.KostPJTotaal : refInfo.KostPJPObject;
        grid->SetCells(col, static_cast<int>(i) + 1, ResultEuroText(ontwValue, 7, digits));
        grid->SetCells(col + 1, static_cast<int>(i) + 1, ResultEuroText(refValue, 7, digits));
    }
}

// Follows the same pairing and row rule as SetBuildingCosts, but takes bare figures. The caller
// must supply one value per design building to fill every row.
void SetBuildingValues(TtolvernGrid *grid, const std::vector<double> &ontw, const std::vector<double> &ref,
                       int col, int precision, int digits)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        grid->SetCells(col, static_cast<int>(i) + 1, ResultNumberText(ontw[i], precision, digits));
        grid->SetCells(col + 1, static_cast<int>(i) + 1,
                       ResultNumberText(EntryOr(ref, i), precision, digits));
    }
}

void SetBuildingCounts(TtolvernGrid *grid, const std::vector<TGebInfo> &ontw,
                       const std::vector<TGebInfo> &ref, int col)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        grid->SetCells(col, static_cast<int>(i) + 1, FloatToTextOrZero(ontw[i].Cnt));
        grid->SetCells(col + 1, static_cast<int>(i) + 1, FloatToTextOrZero(EntryOr(ref, i).Cnt));
    }
}

// Appends one description and one index per design building, which keeps both lists equally long
// and entry i of one belonging to entry i of the other. An infinite or undefined cost gives 0, as
// a chart cannot show a dash. The lists are not emptied here.
void AddBuildingIndices(const std::vector<TGebInfo> &ontw, const std::vector<TGebInfo> &ref,
                        QStringList &descrList, QList<double> &indexList)
{
    for (std::size_t i = 0; i < ontw.size(); ++i) {
        const double design = ontw[i].KostPJPObject;
        const double reference = EntryOr(ref, i).KostPJPObject;
        descrList << ontw[i].Descr;
        indexList << (std::isfinite(design) && std::isfinite(reference) ? PercentOf(design, reference) : 0.0);
    }
}

void SetSubTotalRow(TtolvernGrid *grid, double ontw, double ref)
{
    // A table without rows gives -1 here and one with only a caption gives 0; both are left alone,
    // so the caption row is never overwritten.
    const int row = grid->RowCount() - 1;
    if (row < 1)
        return;
    grid->SetCells(1, row, ResultEuroText(ontw, 7, 2));
    grid->SetCells(2, row, ResultEuroText(ref, 7, 2));
}

// ---- TResPairedWijkForm --------------------------------------------------------------------------------

TResPairedWijkForm::TResPairedWijkForm(QWidget *parent, const QString &serie, int aantalCol)
    : TResBaseForm(parent), FSerie(serie), FAantalCol(aantalCol)
{
}

TResPairedWijkForm::~TResPairedWijkForm()
{
    // A destructor body runs before the members and the child widgets are destroyed, so the lists
    // are given up while the grids added to them still exist.
    DestroyGridLists();
}

// Must run before CreateTable, which builds its grids on FTabel and reads the text of the caption
// made here.
void TResPairedWijkForm::CreatePages(const QString &pageControlName, const QString &overview)
{
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, pageControlName, FTabel, &FpnlMilieuEffctParent, &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"), overview);
}

// Give at least two table names: the setters for dwellings write to table 0 and those for utility
// buildings to table 1, without checking that they exist.
void TResPairedWijkForm::CreateTable(const QStringList &tables)
{
    SetControls(this);
    FTable = std::make_unique<TResPairedTable>(*this, FTabel, TResPairedTable::TNames::Standard(tables));
    // Set only after the table exists, as the derived form's layout code is called from here on
    // with every resize of the page.
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    CreateGridLists();
    GridType1()->Add(FTable->Name());
    GridType2()->Add(FTable->Headrs());
    for (int i = 0; i < FTable->TableCount(); ++i)
        GridType3()->Add(FTable->Table(i));
    GridType3()->Add(FTable->Totals());
}

void TResPairedWijkForm::ClearIndexLists()
{
    FWonIndexList.clear();
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
}

// Heading columns 1, 2 and 3 stand over value columns 1, 3 and 5, where the cost, cost per object
// and share setters write their design figures. Changing a column in one place means changing it
// in the other. The third header row is not written here, so Arrange hides it unless a form fills
// it.
TtolvernGrid *TResPairedWijkForm::StartWijkHeaders()
{
    TtolvernGrid *headrs = FTable->Headrs();
    ClearResultGridRows(headrs, 0);
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Milieukosten per object"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar"));
    headrs->SetCells(3, 0, QStringLiteral("Verdeling [%]"));
    return headrs;
}

// At least two rows are needed, for the total on row 0 and the index on row 1. SetMilieuTotaal
// writes its figures to these same rows, so call this first. The rows are set before the labels
// are written.
TtolvernGrid *TResPairedWijkForm::StartWijkTotals(int rows)
{
    FTable->SetTotalsRows(rows);
    TtolvernGrid *totals = FTable->Totals();
    ClearResultGridRows(totals, 0);
    totals->SetCells(0, 0, QStringLiteral("Wijk totaal"));
    totals->SetCells(0, 1, QStringLiteral("Wijk-index"));
    return totals;
}

void TResPairedWijkForm::ClearWijkSelection()
{
    for (TtolvernGrid *grid : {FTable->Name(), FTable->Headrs(), FTable->Totals()})
        ClearResultGridSelection(grid);
}

void TResPairedWijkForm::SetWykDescr(const QString &value)
{
    FTable->Name()->SetCells(0, 0, value);
}

void TResPairedWijkForm::SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(FTable->Table(0), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void TResPairedWijkForm::SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(FTable->Table(1), gebInfoOntw, gebInfoRef, 1, true, 2);
}

// Besides filling the cells this adds to the chart lists. A second call without ClearIndexLists or
// FillGraphs in between would put each dwelling in the chart twice.
void TResPairedWijkForm::SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(FTable->Table(0), gebInfoOntw, gebInfoRef, 3, false, 0);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FWonDescrList, FWonIndexList);
}

// Adds to the chart lists as its dwelling counterpart does, so it too should run once per fill.
void TResPairedWijkForm::SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(FTable->Table(1), gebInfoOntw, gebInfoRef, 3, false, 2);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FUBouwDescrList, FUBouwIndexList);
}

void TResPairedWijkForm::SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(FTable->Table(0), verdelingOntw, verdelingRef, 5, 3, 1);
}

void TResPairedWijkForm::SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(FTable->Table(1), verdelingOntw, verdelingRef, 5, 3, 1);
}

// The counts go to the column given to the constructor and the one after it. That column must
// therefore be a design column with a partner in the widths passed to SetColumns.
void TResPairedWijkForm::SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(FTable->Table(0), gebInfoOntw, gebInfoRef, FAantalCol);
}

void TResPairedWijkForm::SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(FTable->Table(1), gebInfoOntw, gebInfoRef, FAantalCol);
}

void TResPairedWijkForm::SetMilieuSubTotW(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(FTable->Table(0), subTotOntw, subTotRef);
}

void TResPairedWijkForm::SetMilieuSubTotU(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(FTable->Table(1), subTotOntw, subTotRef);
}

// The index is worked out from the unrounded totals and not from the texts above it, so it can
// differ slightly from one recalculated from the shown figures.
void TResPairedWijkForm::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    FTable->Totals()->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 2));
    FTable->Totals()->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 2));
    SetResultIndexCells(FTable->Totals(), 1, milieuTotOntw, milieuTotRef);
}

// Values and labels are joined in the same order, dwellings first, so each label stays with its
// index. Call it after both cost-per-object setters. The lists are empty afterwards, so a second
// call without filling them again passes on no buildings.
void TResPairedWijkForm::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    const QList<double> values = FWonIndexList + FUBouwIndexList;
    const QStringList labels = FWonDescrList + FUBouwDescrList;
    chartForm.SetIndexGebouwenSerie(FSerie, values, labels);
    chartForm.SetMilieuEffectSerie(FSerie);
    ClearIndexLists();
}
