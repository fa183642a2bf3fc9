// L_print.cpp
#include "results/L_print.h"

#include "results/PrintCanvas.h"
#include "results/TablePrinter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLoggingCategory>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcPrint, "vd.print")

constexpr QLatin1String kPageNumberMark("##");
// What follows this mark in a header or footer line goes to the right edge: on page 3,
// "Report$$Page ##" prints "Report" on the left and "Page 3" on the right.
constexpr QLatin1String kRightPartMark("$$");

// Sets a flag for the lifetime of a scope and clears it again, also when an exception passes.
class FlagScope {
public:
    explicit FlagScope(bool &flag) : FFlag(flag) { FFlag = true; }
    // Sets the flag to false and not to its former value, so two scopes on one flag must not be
    // nested.
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &FFlag;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Blocks

TBlock::TBlock(int lineSpace) : FLineSpace(lineSpace) {}

// Measured in the block's own font, and the canvas gets its font back. Three lines of 20 pixels
// with a rule space of 4 give 64; hfaAscent adds one ascent on top.
int TBlock::GetHeight(TCanvas &canvas, THeadFootAdjust adjust) const
{
    const TPrintFont saved = canvas.Font();
    canvas.SetFont(FFont);
    int height = static_cast<int>(FText.size()) * canvas.TextHeight();
    if (adjust == hfaAscent)
        height += canvas.TextAscent();
    canvas.SetFont(saved);
    // A negative line space means that the rule takes no room of its own.
    if (FLine && FLineSpace >= 0)
        height += FLineSpace;
    return height;
}

TBlockList::TBlockList(int lineSpace, int blockCount) : FLineSpace(lineSpace)
{
    for (int i = 0; i < blockCount; ++i)
        NewBlock();
}

TBlock &TBlockList::NewBlock()
{
    // Blocks are allocated one by one, so a reference returned here stays valid when the list
    // grows.
    FList.push_back(std::make_unique<TBlock>(FLineSpace));
    return *FList.back();
}

TBlock *TBlockList::GetBlock(int index) const
{
    return index >= 0 && index < Count() ? FList[static_cast<std::size_t>(index)].get() : nullptr;
}

void TBlockList::ClearAllBut(int keepCount)
{
    // Blocks go from the end, so the first keepCount survive. A negative count clears the list.
    while (Count() > std::max(0, keepCount))
        FList.pop_back();
}

void TBlockList::ForallBlock(const TBlockProc &proc)
{
    for (auto &block : FList)
        proc(*block);
}

void TBlockList::ForallBlockReverse(const TBlockProc &proc)
{
    for (auto it = FList.rbegin(); it != FList.rend(); ++it)
        proc(**it);
}

int TBlockList::GetHeight(TCanvas &canvas, THeadFootAdjust adjust) const
{
    int height = 0;
    for (const auto &block : FList)
        height += block->GetHeight(canvas, adjust);
    return height;
}

// List 0 is the header and list 1 the footer, each with one block from the start. The spaces 4 and
// 12 match the offsets at which PrintHeader and PrintFooter draw their rules, so change them
// together.
THeaderFooter::THeaderFooter() : FBlockList{TBlockList(4, 1), TBlockList(12, 1)} {}

void THeaderFooter::SyncFooterFont()
{
    // While the fonts are shared, the footer's first block holds a copy that is refreshed before
    // each use. Block 0 must exist in both lists, which is why ClearExtraBlocks keeps one.
    if (FSameFont)
        FBlockList[1].GetBlock(0)->SetFont(FBlockList[0].GetBlock(0)->Font());
}

// While FSameFont is on, changes made through this reference last only until the next sync
// overwrites them.
TPrintFont &THeaderFooter::FooterFont()
{
    SyncFooterFont();
    return FBlockList[1].GetBlock(0)->Font();
}

void THeaderFooter::SetSameFont(bool value)
{
    // On switching sharing off, the footer takes the header's current font once, so it starts out
    // looking the same.
    if (FSameFont && !value)
        FBlockList[1].GetBlock(0)->SetFont(FBlockList[0].GetBlock(0)->Font());
    FSameFont = value;
}

int THeaderFooter::GetHeaderHeight(TCanvas &canvas, THeadFootAdjust adjust) const
{
    return FBlockList[0].GetHeight(canvas, adjust);
}

int THeaderFooter::GetFooterHeight(TCanvas &canvas, THeadFootAdjust adjust)
{
    SyncFooterFont();
    return FBlockList[1].GetHeight(canvas, adjust);
}

void THeaderFooter::ForallFooter(const TBlockProc &proc)
{
    SyncFooterFont();
    FBlockList[1].ForallBlockReverse(proc);
}

void THeaderFooter::ClearExtraBlocks()
{
    FBlockList[0].ClearAllBut(1);
    FBlockList[1].ClearAllBut(1);
}

// ---------------------------------------------------------------------------------------------------------
// Print job

TPrintJob::TPrintJob(TPrinterOrientation orientation, const QString &title, const TDeviceCaps &device)
    : FDevice(device), FHeaderFooter(std::make_unique<THeaderFooter>()), FPageOrientation(orientation),
      FTitle(title)
{
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::SetCanvas(std::unique_ptr<TCanvas> canvas)
{
    // The font belongs to the canvas, so it has to be carried over or each new page would fall
    // back to the default font.
    if (FCanvas && canvas)
        canvas->SetFont(FCanvas->Font());
    FCanvas = std::move(canvas);
}

QRect TPrintJob::WorldToScreen(const QRect &rect, TWorldUnits unit) const
{
    return WorldRectToDevice(FDevice, rect, unit);
}

void TPrintJob::SetMargins(const QRect &value)
{
    FMargins = value;
    FMarginsPxl = WorldToScreen(value, wuMM);
    // The rectangle holds four margin widths, not corners, so right() and bottom() are subtracted
    // from the page size. Finish is the right and lower limit of body text, with the footer's room
    // already taken off.
    Finish.setX(FPageWidthPx - FMarginsPxl.right());
    Finish.setY(FPageHeightPx - FMarginsPxl.bottom() - FooterSpace(hfaNone));
    MoveToTopLeft();
}

void TPrintJob::MeasureFont()
{
    // Line height follows the font's size only: bold or italic text keeps the lines where they are.
    const TFontStyles saved = FCanvas->Font().Style;
    FCanvas->Font().Style = {};
    // At least 1, because LinesLeft and LinesPerPage divide by it.
    FCharHeight = std::max(1, FCanvas->TextHeight());
    FCharAscent = FCanvas->TextAscent();
    FCanvas->Font().Style = saved;
}

// Runs on the first output and not at construction, so header and footer can still be set up
// before it. The lower limit is computed again because the footer may have grown since SetMargins.
void TPrintJob::StartPrinting()
{
    FPrinting = true;
    Finish.setY(FPageHeightPx - FMarginsPxl.bottom() - FooterSpace(hfaNone));
    MeasureFont();
    PrintHeader();
    FPageTopY = Cur.y();
}

void TPrintJob::EnsureLineStart()
{
    if (!FPrinting)
        StartPrinting();
    // Any other x means that a line has been begun. Ending it may already open a new page.
    if (Cur.x() != FMarginsPxl.left())
        NewLine();
}

void TPrintJob::GetFreeArea(int &width, int &height) const
{
    // Keeps the same 3 pixels free as StartGraphics, so a drawing of just this height still fits
    // on the page.
    width = Finish.x() - Cur.x() - 3;
    height = Finish.y() - Cur.y() - 3;
}

bool TPrintJob::AtPageTop() const
{
    // Before printing starts no header has been placed and FPageTopY means nothing yet, hence the
    // first test.
    return FPrinting && Cur.y() <= FPageTopY && Cur.x() == FMarginsPxl.left();
}

void TPrintJob::Write(const QString &str)
{
    if (!FPrinting)
        StartPrinting();
    // The caller may have changed the canvas font since the last call, so the line height is taken
    // anew for each write.
    MeasureFont();
    PrintText(str);
}

void TPrintJob::WriteLn(const QString &str)
{
    Write(str);
    NewLine();
}

void TPrintJob::NewLine()
{
    LineFeed();
}

void TPrintJob::NewPage()
{
    DoNewPage();
}

void TPrintJob::NewPage(TPrinterOrientation orientation)
{
    FPageOrientation = orientation;
    NewPage();
}

void TPrintJob::LineFeed()
{
    Cur.setX(FMarginsPxl.left());
    Cur.ry() += FCharHeight;
    // Breaks the page when the next line would not fit whole: with Finish at 1000 and lines of 20,
    // a line may start at 980 but not at 981.
    if (Cur.y() > Finish.y() - FCharHeight)
        DoNewPage();
}

// Cuts the text at tab, line feed, form feed and carriage return, and hands the runs between them
// to PrintWrapped. The control characters themselves are not drawn.
void TPrintJob::PrintControlText(const QString &text, int len)
{
    len = std::min(len, static_cast<int>(text.size()));
    int runStart = 0;
    const auto flushRun = [&](int end) {
        // Two control characters in a row leave an empty run, which is skipped.
        if (end > runStart)
            PrintWrapped(text.mid(runStart, end - runStart), end - runStart);
    };
    for (int i = 0; i < len; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c != 9 && c != 10 && c != 12 && c != 13)
            continue;
        flushRun(i);
        runStart = i + 1;
        switch (c) {
        case 9: {
            // Tab stops every 8 average characters, counted from the page's left edge.
            const int w = static_cast<quint16>(8 * FCanvas->AverageCharWidth());
            // A width of 0 would make the remainder below divide by zero.
            if (w > 0) {
                // With w = 80, x = 100 gives 180 - 21 + 1 = 160, and x = 160 moves on to 240. A
                // stop beyond the right limit becomes a line feed, which uses up the tab.
                Cur.setX(Cur.x() + w - ((Cur.x() + w + 1) % w) + 1);
                if (Cur.x() > Finish.x())
                    LineFeed();
            }
            break;
        }
        case 10:
            LineFeed();
            break;
        case 12:
            DoNewPage();
            break;
        default: // a carriage return is dropped
            break;
        }
    }
    // Prints what follows the last control character, or the whole text if there was none.
    flushRun(len);
}

// Breaks wherever the line is full, also inside a word, and leaves Cur behind the last piece so
// that the next write continues there.
void TPrintJob::PrintWrapped(const QString &text, int len)
{
    QString rest = text.left(len);
    while (!rest.isEmpty()) {
        const int room = Finish.x() - Cur.x();
        // Longest prefix that fits; text widths grow with their length, so a binary search finds it.
        int lo = 0;
        int hi = static_cast<int>(rest.size());
        while (lo < hi) {
            // Rounding up makes the search end: with lo = 4 and hi = 5 the middle is 5, so either
            // lo rises or hi falls.
            const int mid = (lo + hi + 1) / 2;
            if (FCanvas->TextWidth(rest.left(mid)) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        int take = lo;
        if (take == 0) {
            // The rest of a begun line may be too narrow, so a fresh line is tried first. There x
            // is at the margin, and the next round takes one character at least, which rules out
            // an endless loop.
            if (Cur.x() > FMarginsPxl.left()) {
                LineFeed();
                continue;
            }
            take = 1; // a character wider than the whole line still has to go somewhere
        }
        const QString piece = rest.left(take);
        const int width = FCanvas->TextWidth(piece);
        // Cur.y() is the top of the line while the text is placed by its baseline, hence the added
        // ascent.
        FCanvas->TextOutBaseline(Cur.x(), Cur.y() + FCharAscent, piece);
        rest.remove(0, take);
        if (!rest.isEmpty())
            LineFeed();
        else
            Cur.rx() += width;
    }
}

void TPrintJob::PrintRightAligned(const QString &text, int len)
{
    const QString piece = text.left(len);
    const int width = FCanvas->TextWidth(piece);
    // Cur does not move, so the left part can follow on the same line. FLogoWidth keeps the text
    // clear of the logo and is 0 outside the header.
    FCanvas->TextOutBaseline(Finish.x() - FLogoWidth - width, Cur.y() + FCharAscent, piece);
}

int TPrintJob::LinesLeft()
{
    MeasureFont();
    // A partly fitting line does not count: page 1000, Cur at 300, bottom margin 100 and footer 40
    // leave 560, which is 22 lines of 25.
    return (FPageHeightPx - Cur.y() - FMarginsPxl.bottom() - FooterSpace(hfaNone)) / FCharHeight;
}

int TPrintJob::LinesPerPage()
{
    // Measured with the current font, like LinesLeft: a height left over from an earlier font would count
    // lines of the wrong size.
    MeasureFont();
    return (FPageHeightPx - FMarginsPxl.top() - FMarginsPxl.bottom() - FooterSpace(hfaNone) -
            HeaderSpace(hfaNone)) /
           FCharHeight;
}

int TPrintJob::LineWidth()
{
    // In average characters of the current font, so the count is exact only for a fixed-pitch
    // font.
    return (FPageWidthPx - FMarginsPxl.right() - FMarginsPxl.left()) / FCanvas->AverageCharWidth();
}

double TPrintJob::MarginWidth() const
{
    // The divisor is pixels per ten units of HorzSize, the measure StartGraphics takes its width
    // in. With HorzRes 2100 and HorzSize 210 that is 100, so 1950 pixels between the margins give
    // 19.5.
    return (FDevice.HorzRes - FMarginsPxl.right() - FMarginsPxl.left()) /
           (double(FDevice.HorzRes) * 10.0 / FDevice.HorzSize);
}

QString TPrintJob::BuildPrintLine(const std::vector<int> &widths, const QStringList &texts)
{
    // Each column needs its text; if the counts differ the result is an empty line.
    if (widths.size() != static_cast<std::size_t>(texts.size()))
        return {};
    std::vector<int> w = widths;
    // A last width of 0 means the rest of the line: 10, 20, 0 on a line of 80 characters makes the
    // last column 50.
    if (!w.empty() && w.back() == 0) {
        int others = 0;
        for (std::size_t i = 0; i + 1 < w.size(); ++i)
            others += w[i];
        w.back() = LineWidth() - others;
    }
    QString line;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Narrow columns cut their text and wide ones pad it with spaces. A negative width, left
        // when the others fill the line, counts as 0.
        const int width = std::max(0, w[i]);
        line += texts[static_cast<int>(i)].left(width).leftJustified(width, QLatin1Char(' '));
    }
    return line;
}

QStringList TPrintJob::Fonts() const
{
    QStringList fixed;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        if (QFontDatabase::isFixedPitch(family))
            fixed << family;
    }
    return fixed;
}

TCanvas &TPrintJob::StartGraphics(double width, double height, TPrintAlignment alignment, int &pixelWidth,
                                  int &pixelHeight)
{
    if (!FPrinting)
        StartPrinting();
    if (Cur.x() != FMarginsPxl.left())
        NewLine();
    const int freeWidth = Finish.x() - Cur.x() - 3;
    // A width or height near 0 asks for all the free space. A width that is too large is cut to
    // fit, while the height is kept and may call for a new page.
    pixelWidth = width < 1e-5
                     ? freeWidth
                     : static_cast<int>(std::nearbyint(FDevice.HorzRes * (width * 10.0) / FDevice.HorzSize));
    pixelWidth = std::min(pixelWidth, freeWidth);
    pixelHeight =
        height < 1e-5
            ? Finish.y() - Cur.y() - 3
            : static_cast<int>(std::nearbyint(FDevice.VertRes * (height * 10.0) / FDevice.VertSize));
    if (Finish.y() - Cur.y() - 3 < pixelHeight)
        NewPage();

    // Read after the possible page change, which moves Cur. For centring, 1000 free pixels and a
    // width of 400 give an offset of 300.
    int x = Cur.x();
    if (alignment == paRight)
        x = Finish.x() - pixelWidth;
    else if (alignment == paCenter)
        x = Cur.x() + (Finish.x() - Cur.x() - pixelWidth) / 2;
    // The shift and clip set below hold until EndGraphics restores the painter, so each call needs
    // its EndGraphics before the page changes, while this canvas is still in place.
    FCanvas->Save();
    ++FGraphicsDepth;
    QPainter &painter = FCanvas->Painter();
    painter.translate(x, Cur.y());
    // The 2 extra pixels leave room for lines drawn on the right and lower edge.
    painter.setClipRect(QRect(0, 0, pixelWidth + 2, pixelHeight + 2), Qt::IntersectClip);
    // Moves on before anything is drawn, so later text starts below the drawing.
    Cur.ry() += pixelHeight;
    return *FCanvas;
}

void TPrintJob::EndGraphics()
{
    // A surplus call is ignored, as it would restore a state that was not saved here.
    if (FGraphicsDepth == 0)
        return;
    --FGraphicsDepth;
    FCanvas->Restore();
}

void TPrintJob::GetCanvasAndRect(TCanvas *&canvas, QRect &rect)
{
    if (!FPrinting)
        StartPrinting();
    // The job keeps ownership. The pointer holds until the next page, when SetCanvas replaces the
    // canvas.
    canvas = FCanvas.get();
    rect = QRect(QPoint(FMarginsPxl.left(), FMarginsPxl.top() + HeaderSpace(hfaAscent)),
                 QPoint(FPageWidthPx - FMarginsPxl.right(),
                        FPageHeightPx - FMarginsPxl.bottom() - FooterSpace(hfaAscent)));
}

void TPrintJob::PrintTable(TPrintTableData &table)
{
    if (!table.BodyFont())
        table.SetBodyFont(&FCanvas->Font());
    TPrintCanvas printCanvas(*this);
    TTablePrinter printer(table, printCanvas);
    printer.Execute();
}

bool TPrintJob::TableFits(TPrintTableData &table)
{
    if (!table.BodyFont())
        table.SetBodyFont(&FCanvas->Font());
    TPrintCanvas printCanvas(*this);
    TTablePrinter printer(table, printCanvas);
    return printer.TableFits();
}

int TPrintJob::TableRowsLeft(TPrintTableData &table)
{
    if (!table.BodyFont())
        table.SetBodyFont(&FCanvas->Font());
    TPrintCanvas printCanvas(*this);
    TTablePrinter printer(table, printCanvas);
    return printer.RowsLeft();
}

void TPrintJob::BeginPage()
{
    PrintHeader();
    // Taken before the handler runs, so anything it writes counts as content and AtPageTop turns
    // false. The first page goes through StartPrinting and does not call the handler.
    FPageTopY = Cur.y();
    if (OnNewPage)
        OnNewPage(*this);
}

void TPrintJob::PrintHeader()
{
    // Counted before the header is printed, and the footer of the same page uses the same number.
    ++FPageNumber;
    MeasureFont();
    const QString logo = FHeaderFooter->LogoFilename();
    if (!logo.isEmpty() && QFileInfo::exists(logo)) {
        const QImage image(logo);
        if (image.isNull() || image.height() <= 0) {
            // No message box from inside page output: the page is printed without the picture.
            qCWarning(lcPrint) << "Error loading file" << logo;
        } else {
            const int right = Finish.x();
            const int top = FMarginsPxl.top();
            const int bottom = top + 2 * FCharHeight;
            // The ratio is rounded to a whole number: an image of 300 by 100 gives 3, so with
            // lines of 20 the logo is 40 high and 120 wide.
            const auto ratio = static_cast<int>(std::nearbyint(double(image.width()) / image.height()));
            const int left = right - ratio * (bottom - top);
            FCanvas->Painter().drawImage(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), image);
            // Right-aligned header text keeps clear of the logo plus a third of a line: 120 + 6 =
            // 126 in that case.
            FLogoWidth = (right - left) + FCharHeight / 3;
            const int lines = static_cast<int>(FHeaderFooter->Header().size());
            // The logo is two lines high, so a shorter header is moved down to end level with it.
            if (lines < 2)
                Cur.ry() += (2 - lines) * FCharHeight;
        }
    }
    FHeaderFooter->ForallHeader([this](TBlock &block) {
        PrintBlock(block);
        if (block.Line()) {
            DrawRule(Cur.y(), 2, block.LineStyle());
            Cur.ry() += 4;
        }
    });
    Cur.setX(FMarginsPxl.left());
    // The logo takes room only beside the header; left set, it would also push in the right part
    // of the footer.
    FLogoWidth = 0;
}

void TPrintJob::PrintFooter()
{
    // Finish.y() is where the room reserved for the footer begins.
    Cur.setY(Finish.y());
    FHeaderFooter->ForallFooter([this](TBlock &block) {
        // The rule goes above its block, unlike in the header, where it follows the block.
        if (block.Line())
            DrawRule(Cur.y() - 12, 2, block.LineStyle());
        Cur.setX(FMarginsPxl.left());
        PrintBlock(block);
    });
}

void TPrintJob::PrintBlock(TBlock &block)
{
    const TPrintFont saved = FCanvas->Font();
    {
        // While the flag is set DoNewPage does nothing, so header and footer lines cannot start a
        // page of their own.
        FlagScope direct(FDirectPrinting);
        FCanvas->SetFont(block.Font());
        MeasureFont();
        try {
            if (block.BlockMode() == bmNormal) {
                for (const QString &line : block.Text())
                    PrintHeadFootLine(line);
            } else {
                PrintTabbedBlock(block);
            }
        } catch (...) {
            FCanvas->SetFont(saved);
            throw;
        }
        FCanvas->SetFont(saved);
    }
    // Line height and ascent still belong to the block's font, so they are measured again for the
    // body text.
    MeasureFont();
}

void TPrintJob::PrintHeadFootLine(const QString &s)
{
    QString line = s;
    // Replaced before the line is split, so the page number works in both halves.
    line.replace(kPageNumberMark, QString::number(FPageNumber));
    QString left = line;
    const auto mark = line.indexOf(kRightPartMark);
    if (mark >= 0) {
        left = line.left(mark);
        const QString right = line.mid(mark + kRightPartMark.size());
        if (!right.isEmpty())
            PrintRightAligned(right, static_cast<int>(right.size()));
    }
    // The added line feed moves Cur to the next line, so an empty header line still takes its
    // height.
    const QString text = left + QLatin1Char('\n');
    PrintControlText(text, static_cast<int>(text.size()));
}

void TPrintJob::PrintTabbedBlock(TBlock &block)
{
    struct Pair {
        QString label;
        QString value;
    };
    std::vector<Pair> pairs;
    int labelWidth = 0;
    // All lines are split first, since the value column depends on the widest label. Only the
    // first colon counts: "Time: 10:30" gives "Time:" and "10:30". A line without a colon goes
    // whole into the value column.
    for (const QString &line : block.Text()) {
        const auto colon = line.indexOf(QLatin1Char(':'));
        Pair pair;
        if (colon < 0) {
            pair.value = line;
        } else {
            pair.label = line.left(colon + 1).trimmed();
            pair.value = line.mid(colon + 1).trimmed();
        }
        labelWidth = std::max(labelWidth, FCanvas->TextWidth(pair.label));
        pairs.push_back(pair);
    }
    const int valueColumn = Cur.x() + labelWidth + FCanvas->TextWidth(QStringLiteral("WWW"));
    for (const Pair &pair : pairs) {
        if (!pair.label.isEmpty())
            PrintWrapped(pair.label, static_cast<int>(pair.label.size()));
        Cur.setX(valueColumn);
        // Cut to the room that is left, because a wrapped value would continue under the labels.
        const QString value = FitText(pair.value, Finish.x() - valueColumn) + QLatin1Char('\n');
        PrintControlText(value, static_cast<int>(value.size()));
    }
}

QString TPrintJob::FitText(const QString &text, int maxWidth)
{
    // With no room at all the text is dropped.
    if (maxWidth <= 0)
        return {};
    QString fitted = text;
    while (!fitted.isEmpty() && FCanvas->TextWidth(fitted) > maxWidth)
        fitted.chop(1);
    return fitted;
}

void TPrintJob::DrawRule(int y, int width, Qt::PenStyle style)
{
    QPainter &painter = FCanvas->Painter();
    // The pen is set for the rule alone, so later drawing keeps its own.
    painter.save();
    painter.setPen(QPen(Qt::black, width, style));
    painter.drawLine(FMarginsPxl.left(), y, Finish.x(), y);
    painter.restore();
}

// ---------------------------------------------------------------------------------------------------------
// Metafile job

TMetaFileJob::TMetaFileJob(TPrinterOrientation orientation, bool swapXY, const TDeviceCaps &device)
    : TMetaFileJob(orientation, swapXY, device, QSize(device.HorzRes, device.VertRes))
{
}

TMetaFileJob::TMetaFileJob(TPrinterOrientation orientation, bool swapXY, const TDeviceCaps &device,
                           QSize pageSize)
    : TPrintJob(orientation, QString(), device), FOrientation(orientation), FSwapXY(swapXY)
{
    // The page size has to be set before InitJob, which builds the first page and the limits from
    // it.
    FPageWidthPx = pageSize.width();
    FPageHeightPx = pageSize.height();
    InitJob();
}

TMetaFileJob::~TMetaFileJob() = default;

void TMetaFileJob::InitJob()
{
    Cur = QPoint(0, 0);
    // For the moment the whole page is free; SetMargins below narrows it to the body area.
    Finish = QPoint(FPageWidthPx, FPageHeightPx);
    NewMetafilePage();
    BeginPrinting();
    FCreated = QDateTime::currentDateTime();
    SetMargins(MakeMargins(10, 20, 5, 20));
}

void TMetaFileJob::NewMetafilePage()
{
    // A page takes its shape from the orientation at the moment it is opened.
    FWmSize = FSwapXY || FOrientation == poPortrait ? QSize(FPageWidthPx, FPageHeightPx)
                                                    : QSize(FPageHeightPx, FPageWidthPx);
    // The first page starts in the canvas's default font; later pages carry the font over.
    auto canvas = std::make_unique<TCanvas>(FDevice);
    SetCanvas(std::move(canvas));
}

void TMetaFileJob::ClosePage()
{
    // Ends the recording and must come before NewMetafilePage, which replaces the canvas. The page
    // size is stored with each picture, so pages of one job may differ in shape.
    const QPicture &picture = Canvas().Close();
    WmList.push_back(TPage{picture, FWmSize});
}

void TMetaFileJob::DoNewPage()
{
    // The footer is printed at Finish.y(), where each line feed asks for a new page. Without this
    // return printing a footer would start pages from within.
    if (FDirectPrinting)
        return;
    // The old page is finished and stored before the new canvas exists, and the header comes last
    // so that it lands on the new page.
    FinishPage();
    MoveToTopLeft();
    ClosePage();
    NewMetafilePage();
    BeginPage();
}

void TMetaFileJob::FinishDocument()
{
    // A job that printed nothing stores no page, and a second call does nothing.
    if (!FPrinting)
        return;
    // The footer has to be drawn before ClosePage, which ends the recording.
    PrintFooter();
    FPrinting = false;
    ClosePage();
    // A fresh page canvas keeps the job usable for measuring; it is never recorded.
    NewMetafilePage();
}
