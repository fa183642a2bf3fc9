// TablePrinter.cpp
#include "results/TablePrinter.h"

#include "core/VdTolerance.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Lays a table out in device pixels, records it as one picture per page part and places each
// picture at the job's cursor, with the header rows repeated on each part. Execute, TableFits and
// RowsLeft all begin with PrepareLayout, which fills the column and row line positions that the
// measuring and drawing methods then read. FCanvas is shared by measuring and drawing: it must
// exist before any font is selected, and its selected font carries over from one call to the next.
const QColor kGridColor(128, 128, 128);

// Gives the horizontal flag only; callers add the vertical one. Left is also the result for a
// value outside the three cases.
int AlignmentFlag(TPrintAlignment alignment)
{
    switch (alignment) {
    case paRight:
        return Qt::AlignRight;
    case paCenter:
        return Qt::AlignHCenter;
    case paLeft:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TTablePrinter::TTablePrinter(TPrintTableData &printTableData, TPrintCanvas &printCanvas)
    : FPrintTableData(printTableData), FPrintCanvas(printCanvas)
{
    // Fallback for body cells when the table has no body font, and for the header when it has
    // neither font.
    FDefaultFont.Name = QStringLiteral("Courier New");
    FDefaultFont.Size = 11;
}

TTablePrinter::~TTablePrinter() = default;

// The factor 10 turns centimetres into the millimetres of the device size. With 2000 pixels across
// 200 mm, 2.5 cm gives 2000 * 25 / 200 = 250 pixels.
int TTablePrinter::CmToPixelsH(double x) const
{
    const TDeviceCaps &device = FPrintCanvas.Device();
    return static_cast<int>(RoundHalfEven(device.HorzRes * (x * 10.0) / device.HorzSize));
}

int TTablePrinter::CmToPixelsV(double x) const
{
    const TDeviceCaps &device = FPrintCanvas.Device();
    return static_cast<int>(RoundHalfEven(device.VertRes * (x * 10.0) / device.VertSize));
}

double TTablePrinter::PixelsToCmH(int p) const
{
    const TDeviceCaps &device = FPrintCanvas.Device();
    return device.HorzSize * (p * 0.1) / device.HorzRes;
}

double TTablePrinter::PixelsToCmV(int p) const
{
    const TDeviceCaps &device = FPrintCanvas.Device();
    return device.VertSize * (p * 0.1) / device.VertRes;
}

// An empty style set keeps the body font's own style; a non-empty one replaces it entirely instead
// of adding to it.
void TTablePrinter::SelectBodyFont(TFontStyles styles)
{
    const TPrintFont *body = FPrintTableData.BodyFont();
    TPrintFont font = body ? *body : FDefaultFont;
    if (styles)
        font.Style = styles;
    FCanvas->SetFont(font);
}

void TTablePrinter::SelectHeaderFont()
{
    const TPrintFont *header = FPrintTableData.HeaderFont();
    const TPrintFont *body = FPrintTableData.BodyFont();
    FCanvas->SetFont(header ? *header : body ? *body : FDefaultFont);
}

// A new canvas starts without the pen, background mode and font of the last one, so they are set
// here for each part. The transparent mode keeps text from painting over the grid.
void TTablePrinter::NewMetafile()
{
    FCanvas = std::make_unique<TCanvas>(FPrintCanvas.Device());
    FCanvas->Painter().setPen(QPen(kGridColor, 1));
    FCanvas->Painter().setBackgroundMode(Qt::TransparentMode);
    SelectHeaderFont();
}

// Stores the running sum of the widths, one entry more than there are columns: column c lies
// between entries c and c + 1, and the last entry is the table width.
void TTablePrinter::CalcColumnPositions()
{
    const int cols = FPrintTableData.NrCols();
    FColLinePos.assign(static_cast<std::size_t>(cols) + 1, 0);
    for (int c = 0; c < cols; ++c)
        FColLinePos[static_cast<std::size_t>(c) + 1] =
            FColLinePos[static_cast<std::size_t>(c)] + CmToPixelsH(FPrintTableData.GetColWidth(c));
    FTotalWidth = FColLinePos.back();
    // A table too wide for the free area is scaled down to one pixel less than it.
    if (FTotalWidth > 0 && FTotalWidth >= FPrintCanvas.PrintWidth()) {
        // Scaling the positions instead of the widths keeps rounding errors from adding up. Lines
        // at 0, 100, 250, 500 in a free width of 401 are scaled by 400 / 500 to 0, 80, 200, 400,
        // which leaves a pixel for the right border.
        const double scale = double(FPrintCanvas.PrintWidth() - 1) / FTotalWidth;
        for (int &x : FColLinePos)
            x = static_cast<int>(RoundHalfEven(x * scale));
        FTotalWidth = FColLinePos.back();
    }
}

// A single multiline column switches measuring on for the whole table; the row loops then measure
// the cells of all columns as wrapped text.
bool TTablePrinter::HasMultiline() const
{
    for (int c = 0; c < FPrintTableData.NrCols(); ++c) {
        if (FPrintTableData.GetMultiline(c))
            return true;
    }
    return false;
}

// Needs the final column lines: scaling makes a column narrower, so its text may wrap into more
// lines.
int TTablePrinter::CellTextWidth(int col) const
{
    // Measured in the width the text is drawn in, so a measured row holds all of its wrapped lines.
    const auto c = static_cast<std::size_t>(col);
    return FColLinePos[c + 1] - FColLinePos[c] - 2 * CmToPixelsH(FPrintTableData.CellPadHorz());
}

int TTablePrinter::HeaderCellHeight(int row, int col)
{
    SelectHeaderFont();
    return 2 * CmToPixelsV(FPrintTableData.CellPadVert()) +
           FCanvas->MeasureTextHeight(CellTextWidth(col), Qt::TextWordWrap | Qt::AlignVCenter,
                                      FPrintTableData.GetHead(row, col));
}

// The column's style is selected before measuring because bold or italic text can wrap
// differently. The font stays selected afterwards.
int TTablePrinter::BodyCellHeight(int row, int col)
{
    SelectBodyFont(FPrintTableData.GetFontStyles(col));
    return 2 * CmToPixelsV(FPrintTableData.CellPadVert()) +
           FCanvas->MeasureTextHeight(CellTextWidth(col), Qt::TextWordWrap | Qt::AlignVCenter,
                                      FPrintTableData.GetCell(row, col));
}

// The fixed or one-line height is a minimum: with a multiline column, a row of 40 pixels whose
// tallest cell needs 65 becomes 65 high. Without header rows the list holds a single 0 and the
// header height is 0.
void TTablePrinter::CalcHeaderRowPositions()
{
    const int rows = FPrintTableData.NrHeaderRows();
    int h = 0;
    if (FPrintTableData.HeaderRowHeight() > 0) {
        h = CmToPixelsV(FPrintTableData.HeaderRowHeight());
    } else {
        SelectHeaderFont();
        h = 2 * CmToPixelsV(FPrintTableData.CellPadVert()) + FCanvas->TextHeight() + 1;
    }
    const bool multiline = HasMultiline();
    FHeaderRowLinePos.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int r = 0; r < rows; ++r) {
        int height = h;
        if (multiline) {
            for (int c = 0; c < FPrintTableData.NrCols(); ++c)
                height = std::max(height, HeaderCellHeight(r, c));
        }
        FHeaderRowLinePos[static_cast<std::size_t>(r) + 1] =
            FHeaderRowLinePos[static_cast<std::size_t>(r)] + height;
    }
    FHeaderHeight = FHeaderRowLinePos.back();
}

// Height of a one-line row, also the unit in which RowsLeft counts. Unless the height is fixed,
// this selects the body font on the canvas.
int TTablePrinter::StandardBodyRowHeight()
{
    if (FPrintTableData.BodyRowHeight() > 0)
        return CmToPixelsV(FPrintTableData.BodyRowHeight());
    SelectBodyFont();
    return 2 * CmToPixelsV(FPrintTableData.CellPadVert()) + FCanvas->TextHeight() + 1;
}

// Positions run through the whole table without regard to pages, so the height of any run of rows
// is the difference of two entries. They are computed once and hold for all parts.
void TTablePrinter::CalcBodyRowPositions()
{
    const int rows = FPrintTableData.NrRows();
    const int h = StandardBodyRowHeight();
    const bool multiline = HasMultiline();
    FBodyRowLinePos.assign(static_cast<std::size_t>(rows) + 1, 0);
    for (int r = 0; r < rows; ++r) {
        int height = h;
        if (multiline) {
            for (int c = 0; c < FPrintTableData.NrCols(); ++c)
                height = std::max(height, BodyCellHeight(r, c));
        }
        FBodyRowLinePos[static_cast<std::size_t>(r) + 1] =
            FBodyRowLinePos[static_cast<std::size_t>(r)] + height;
    }
}

void TTablePrinter::CalcRowPositions()
{
    CalcHeaderRowPositions();
    CalcBodyRowPositions();
}

// The order matters: StartPrint supplies the free width for scaling, NewMetafile the canvas for
// measuring text, and the column widths decide how high wrapped rows become.
void TTablePrinter::PrepareLayout()
{
    FTotalRows = FPrintTableData.NrHeaderRows() + FPrintTableData.NrRows();
    FPrintCanvas.StartPrint();
    NewMetafile();
    CalcColumnPositions();
    CalcRowPositions();
}

// QRect includes both corner points, so 1 is taken off to stop short of the next grid line: lines
// at 0 and 80 give x from 0 to 79.
QRect TTablePrinter::HeaderCellRect(int row, int col) const
{
    const auto c = static_cast<std::size_t>(col);
    const auto r = static_cast<std::size_t>(row);
    return QRect(QPoint(FColLinePos[c], FHeaderRowLinePos[r]),
                 QPoint(FColLinePos[c + 1] - 1, FHeaderRowLinePos[r + 1] - 1));
}

QRect TTablePrinter::BodyCellRect(int row, int col) const
{
    // In part coordinates: below the header, shifted so the part's first row follows it.
    const auto c = static_cast<std::size_t>(col);
    const auto r = static_cast<std::size_t>(row);
    // FStartRow must already be the first row of the current part. With a header of 60 and a first
    // row at 400 the shift is -340, so that row starts at 60.
    const int shift = FHeaderHeight - FBodyRowLinePos[static_cast<std::size_t>(FStartRow)];
    return QRect(QPoint(FColLinePos[c], FBodyRowLinePos[r] + shift),
                 QPoint(FColLinePos[c + 1] - 1, FBodyRowLinePos[r + 1] + shift - 1));
}

// Returns the row after the last one that fits, or startRow if none does. The extra pixel is for
// the bottom line: with a header of 60, rows of 40 and a free height of 220, four rows need 221,
// so only three fit.
int TTablePrinter::FitRows(int startRow) const
{
    const int rows = FPrintTableData.NrRows();
    const auto y = [this](int i) { return FBodyRowLinePos[static_cast<std::size_t>(i)]; };
    int end = startRow;
    while (end < rows && FHeaderHeight + y(end + 1) - y(startRow) + 1 <= FPrintCanvas.PrintHeight())
        ++end;
    return end;
}

// There is one line more than rows or columns, for the closing edge. The last row line has the
// same y as the first body line of the part, so it appears if either section asks for it.
void TTablePrinter::DrawHeaderLines()
{
    QPainter &painter = FCanvas->Painter();
    const int rows = FPrintTableData.NrHeaderRows();
    for (int i = 0; i <= rows; ++i) {
        if (FPrintTableData.ShowLine(slHead, slRow, i)) {
            const int y = FHeaderRowLinePos[static_cast<std::size_t>(i)];
            painter.drawLine(0, y, FTotalWidth, y);
        }
    }
    for (int j = 0; j <= FPrintTableData.NrCols(); ++j) {
        if (FPrintTableData.ShowLine(slHead, slCol, j)) {
            const int x = FColLinePos[static_cast<std::size_t>(j)];
            painter.drawLine(x, 0, x, FHeaderHeight);
        }
    }
}

void TTablePrinter::DrawHeaderCells()
{
    SelectHeaderFont();
    const int padH = CmToPixelsH(FPrintTableData.CellPadHorz());
    const double fixed = FPrintTableData.HeaderRowHeight();
    // A fixed height centres one line of text: 50 pixels with text of 20 leave (50 - 20 - 1) / 2 =
    // 14 above and below. Text higher than the row makes the inset negative, which enlarges the
    // rectangle.
    const int insetV = fixed > 0 ? (CmToPixelsV(fixed) - FCanvas->TextHeight() - 1) / 2
                                 : CmToPixelsV(FPrintTableData.CellPadVert());
    for (int r = 0; r < FPrintTableData.NrHeaderRows(); ++r) {
        for (int c = 0; c < FPrintTableData.NrCols(); ++c) {
            const QString text = FPrintTableData.GetHead(r, c);
            if (text.isEmpty())
                continue;
            const QRect rect = HeaderCellRect(r, c).adjusted(padH, insetV, -padH, -insetV);
            const int align = AlignmentFlag(FPrintTableData.GetAlignment(c));
            if (FPrintTableData.GetMultiline(c)) {
                FCanvas->TextRect(rect, align | Qt::AlignTop | Qt::TextWordWrap, text);
            } else {
                // Single-line text is shortened with an ellipsis to the padded cell width.
                const QString shown =
                    FCanvas->Painter().fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
                FCanvas->TextRect(rect, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            }
        }
    }
}

void TTablePrinter::DrawHeader()
{
    // Without this return, the line loops would still ask for the row line with index 0.
    if (FPrintTableData.NrHeaderRows() == 0)
        return;
    DrawHeaderLines();
    DrawHeaderCells();
}

// Row lines are asked for by table row number, not by position in the part. The line at a page
// break is therefore asked for twice, as the bottom of one part and the top of the next.
void TTablePrinter::DrawBodyLines(int startRow, int endRow)
{
    QPainter &painter = FCanvas->Painter();
    const int shift = FHeaderHeight - FBodyRowLinePos[static_cast<std::size_t>(startRow)];
    const int bottom = FBodyRowLinePos[static_cast<std::size_t>(endRow)] + shift;
    for (int i = startRow; i <= endRow; ++i) {
        if (FPrintTableData.ShowLine(slBody, slRow, i)) {
            const int y = FBodyRowLinePos[static_cast<std::size_t>(i)] + shift;
            painter.drawLine(0, y, FTotalWidth, y);
        }
    }
    for (int j = 0; j <= FPrintTableData.NrCols(); ++j) {
        if (FPrintTableData.ShowLine(slBody, slCol, j)) {
            const int x = FColLinePos[static_cast<std::size_t>(j)];
            painter.drawLine(x, FHeaderHeight, x, bottom);
        }
    }
}

// Going column by column sets the font once per column. The inset is worked out after that, since
// it depends on the height of the selected font. endRow itself is not drawn.
void TTablePrinter::DrawBodyCells(int startRow, int endRow)
{
    const int padH = CmToPixelsH(FPrintTableData.CellPadHorz());
    const double fixed = FPrintTableData.BodyRowHeight();
    for (int c = 0; c < FPrintTableData.NrCols(); ++c) {
        // Body cells take the column's font style in place of the body font's.
        const TPrintFont *body = FPrintTableData.BodyFont();
        TPrintFont font = body ? *body : FDefaultFont;
        font.Style = FPrintTableData.GetFontStyles(c);
        FCanvas->SetFont(font);
        const int insetV = fixed > 0 ? (CmToPixelsV(fixed) - FCanvas->TextHeight() - 1) / 2
                                     : CmToPixelsV(FPrintTableData.CellPadVert());
        const int align = AlignmentFlag(FPrintTableData.GetAlignment(c));
        const bool multiline = FPrintTableData.GetMultiline(c);
        for (int r = startRow; r < endRow; ++r) {
            const QString text = FPrintTableData.GetCell(r, c);
            if (text.isEmpty())
                continue;
            const QRect rect = BodyCellRect(r, c).adjusted(padH, insetV, -padH, -insetV);
            if (multiline) {
                FCanvas->TextRect(rect, align | Qt::AlignTop | Qt::TextWordWrap, text);
            } else {
                const QString shown =
                    FCanvas->Painter().fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
                FCanvas->TextRect(rect, align | Qt::AlignTop | Qt::TextSingleLine, shown);
            }
        }
    }
}

void TTablePrinter::DrawBody(int startRow, int endRow)
{
    if (FPrintTableData.NrRows() == 0)
        return;
    DrawBodyLines(startRow, endRow);
    DrawBodyCells(startRow, endRow);
}

void TTablePrinter::Execute()
{
    PrepareLayout();
    const int headerRows = FPrintTableData.NrHeaderRows();
    const int bodyRows = FPrintTableData.NrRows();
    if (headerRows == 0 && bodyRows == 0)
        return;

    bool firstPart = true;
    int start = 0;
    // The test comes last so that a table with only header rows still prints one part.
    do {
        if (!firstPart) {
            FPrintCanvas.NextPage();
            NewMetafile();
        }
        // Must be read before the part is placed, as placing it moves the cursor off the page top.
        const bool freshPage = !firstPart || FPrintCanvas.AtPageTop();
        firstPart = false;
        int end = start;
        FStartRow = start;
        if (bodyRows == 0) {
            FTotalHeight = FHeaderHeight;
            FEndRow = headerRows;
        } else {
            end = FitRows(start);
            // Skipping happens only on a partly used page. The next pass starts a new page and
            // counts as fresh, so at least one row is taken there and the loop always moves on.
            if (end == start) {
                if (!freshPage)
                    continue; // not even one row fits here: the part starts on the next page
                // A row taller than a whole page: it is printed alone on its page, clipped to the free area.
                end = start + 1;
                // At least 1 pixel, because StartGraphics takes a height of 0 as all the free
                // space.
                FTotalHeight = std::max(1, FPrintCanvas.PrintHeight());
            } else {
                const auto y = [this](int i) { return FBodyRowLinePos[static_cast<std::size_t>(i)]; };
                FTotalHeight = FHeaderHeight + y(end) - y(start) + 1;
            }
            FEndRow = headerRows + end;
        }
        DrawHeader();
        DrawBody(start, end);
        // Closing ends the recording, so the next part needs the new canvas made at the top of the
        // loop.
        const QPicture picture = FCanvas->Close();
        FPrintCanvas.PrintTablePart(picture, PixelsToCmH(FTotalWidth), PixelsToCmV(FTotalHeight));
        start = end;
    } while (start < bodyRows);
}

// Measures the whole table against the space left on the current page; an exactly equal height
// counts as not fitting. PrepareLayout may start printing and move the cursor to a line start,
// even though nothing is drawn.
bool TTablePrinter::TableFits()
{
    PrepareLayout();
    FTotalHeight = FHeaderHeight + FBodyRowLinePos.back() - FBodyRowLinePos.front() + 1;
    return FTotalHeight < FPrintCanvas.PrintHeight();
}

// Counts the further standard rows that would fit below the complete table: 500 pixels free, a
// table of 221 and rows of 40 give 279 / 40 = 6. A table that is too high gives a negative count,
// or 0 if it is over by less than one row.
int TTablePrinter::RowsLeft()
{
    PrepareLayout();
    FTotalHeight = FHeaderHeight + FBodyRowLinePos.back() - FBodyRowLinePos.front() + 1;
    return (FPrintCanvas.PrintHeight() - FTotalHeight) / StandardBodyRowHeight();
}
