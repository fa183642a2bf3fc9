// TablePrinter.h
#pragma once

#include "results/L_PrintTableData.h"
#include "results/PrintCanvas.h"
#include "results/VdCanvas.h"

#include <QRect>

#include <memory>
#include <vector>

// Lays a print table out on the pages of a print job: centimetres become device pixels, the body rows are
// split over pages with the header rows repeated on every part, and each part is recorded as one picture
// and placed at the job's cursor. Made for one call (Execute, TableFits or RowsLeft) and freed after it.
class TTablePrinter final {
public:
    TTablePrinter(TPrintTableData &printTableData, TPrintCanvas &printCanvas);
    ~TTablePrinter();
    TTablePrinter(const TTablePrinter &) = delete;
    TTablePrinter &operator=(const TTablePrinter &) = delete;

    void Execute();
    // Whether the whole table fits in the free area of the current page.
    bool TableFits();
    // How many more body rows of standard height would fit below the table (negative when it overflows).
    int RowsLeft();

    // Line positions of the last layout, in device pixels; for callers that check a layout.
    const std::vector<int> &ColLinePos() const { return FColLinePos; }
    const std::vector<int> &BodyRowLinePos() const { return FBodyRowLinePos; }
    const std::vector<int> &HeaderRowLinePos() const { return FHeaderRowLinePos; }
    int TotalWidth() const { return FTotalWidth; }

    int CmToPixelsH(double x) const;
    int CmToPixelsV(double x) const;
    double PixelsToCmH(int p) const;
    double PixelsToCmV(int p) const;

private:
    void SelectBodyFont(TFontStyles styles = {});
    void SelectHeaderFont();
    void NewMetafile();
    void CalcColumnPositions();
    void CalcRowPositions();
    void CalcHeaderRowPositions();
    void CalcBodyRowPositions();
    bool HasMultiline() const;
    int BodyCellHeight(int row, int col);
    int HeaderCellHeight(int row, int col);
    int StandardBodyRowHeight();
    QRect BodyCellRect(int row, int col) const;
    QRect HeaderCellRect(int row, int col) const;
    int FitRows(int startRow) const;
    void DrawHeader();
    void DrawHeaderLines();
    void DrawHeaderCells();
    void DrawBody(int startRow, int endRow);
    void DrawBodyLines(int startRow, int endRow);
    void DrawBodyCells(int startRow, int endRow);
    void PrepareLayout();
    int CellTextWidth(int col) const;

    TPrintTableData &FPrintTableData;
    TPrintCanvas &FPrintCanvas;
    TPrintFont FDefaultFont;
    std::unique_ptr<TCanvas> FCanvas;
    int FStartRow = 0;
    int FEndRow = 0;
    int FHeaderHeight = 0;
    int FTotalHeight = 0;
    int FTotalWidth = 0;
    int FTotalRows = 0;
    std::vector<int> FHeaderRowLinePos;
    std::vector<int> FBodyRowLinePos;
    std::vector<int> FColLinePos;
};
