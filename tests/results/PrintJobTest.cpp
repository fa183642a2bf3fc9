// PrintJobTest.cpp
#include "results/L_GraphicsHelper.h"
#include "results/L_PrintPDF.h"
#include "results/L_print.h"

#include "support/PrintPdfProbe.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the first match, or null when the word is absent; page 0 searches all pages. The result
// points into the caller's vector and is valid only as long as that is neither changed nor
// destroyed.
const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text, int page = 0)
{
    for (const auto &word : words) {
        if (word.Text == text && (page == 0 || word.Page == page))
            return &word;
    }
    return nullptr;
}
// A pointer into the words of a temporary list would dangle as soon as the list is gone.
const PdfWord *FindWord(std::vector<PdfWord> &&words, const QString &text, int page = 0) = delete;

// Holds for the 600 pixels per inch reference device only: 600 pixels are 72 points.
double PxToPt(int px)
{
    return px * 72.0 / 600.0;
}

} // namespace

TEST(WorldRectToDevice, MillimetresBecomeReferencePixelsTruncated)
{
    const TDeviceCaps device = TDeviceCaps::ReferenceA4();
    // The QRect carries four separate margins, not a rectangle with a position and size. Left and
    // right scale with the page width, top and bottom with the height, and the fraction is
    // dropped, so 472.5 becomes 472.
    const QRect px = WorldRectToDevice(device, MakeMargins(20, 5, 15, 10), wuMM);
    EXPECT_EQ(px.left(), 472);   // 4961 * 20 / 210 = 472.5
    EXPECT_EQ(px.top(), 118);    // 7016 * 5 / 297 = 118.1
    EXPECT_EQ(px.right(), 354);  // 4961 * 15 / 210 = 354.4
    EXPECT_EQ(px.bottom(), 236); // 7016 * 10 / 297 = 236.2
    const QRect cm = WorldRectToDevice(device, MakeMargins(1, 1, 2, 2), wuCM);
    EXPECT_EQ(cm.left(), 236);
    EXPECT_EQ(cm.bottom(), 472);
}

TEST(PrintJob, DefaultMarginsLeaveTheFooterSpaceAboveTheBottomMargin)
{
    TPDFPrintJob job;
    EXPECT_EQ(job.Margins(), MakeMargins(10, 20, 5, 20));
    // Integer division truncates just as the margin conversion does: 140320 / 297 gives 472. The
    // lower limit is then 7016 - 472 - 15 = 6529.
    const int bottomPx = 7016 * 20 / 297;
    EXPECT_EQ(job.FinishPoint().y(), 7016 - bottomPx - 15);
    EXPECT_EQ(job.FinishPoint().x(), 4961 - 4961 * 5 / 210);
    EXPECT_EQ(job.Cursor(), QPoint(4961 * 10 / 210, 7016 * 20 / 297));
    // In centimetres: 21.0 wide, less 1.0 on the left and 0.5 on the right.
    EXPECT_NEAR(job.MarginWidth(), 19.5, 0.01);
}

TEST(PrintJob, EmptyLineAtTheBottomBeginsANewPage)
{
    TPDFPrintJob job;
    int calls = 0;
    job.OnNewPage = [&](TPrintJob &) { ++calls; };
    job.WriteLn(QString());
    const int lines = job.LinesLeft();
    // Also keeps the loop count below positive.
    ASSERT_GT(lines, 10);
    const QPoint before = job.Cursor();
    job.WriteLn(QString());
    EXPECT_EQ(job.Cursor().y(), before.y() + job.CharHeight());
    // Together with the line above this writes one line fewer than were left, so the page must
    // hold. Were 60 left, 59 are now written; the two after the loop make 61 and force exactly one
    // break.
    for (int i = 0; i < lines - 2; ++i)
        job.WriteLn(QString());
    EXPECT_EQ(job.PageNumber(), 1);
    EXPECT_EQ(calls, 0);
    job.WriteLn(QString());
    job.WriteLn(QString());
    EXPECT_EQ(job.PageNumber(), 2);
    EXPECT_EQ(calls, 1);
}

TEST(PrintJob, LinesLeftFollowsTheCurrentFontSize)
{
    TPDFPrintJob job;
    job.WriteLn(QStringLiteral("x"));
    const int small = job.LinesLeft();
    // Font gives access to the job's own font, so a new size counts at once, without writing
    // anything first.
    job.Font().Size = 22;
    EXPECT_LT(job.LinesLeft(), small);
    // Bold does not change the line height.
    job.Font().Size = 11;
    job.Font().Style = fsBold;
    EXPECT_EQ(job.LinesLeft(), small);
}

TEST(PrintJob, LinesPerPageCountsLinesOfTheCurrentFont)
{
    TPDFPrintJob job;
    const int normal = job.LinesPerPage();
    // This has to be a copy: a reference would follow the change on the next line and there would
    // be nothing to restore.
    const TPrintFont saved = job.Font();
    job.Font().Size = saved.Size / 2;
    job.WriteLn(); // a half-height empty line, as under a section heading
    EXPECT_GT(job.LinesPerPage(), normal);
    job.Font() = saved;
    EXPECT_EQ(job.LinesPerPage(), normal);
}

TEST(PrintJob, TabMovesToTheNextStopAndKeepsTheTextAfterIt)
{
    QTemporaryDir dir;
    TPDFPrintJob job;
    // A separate canvas with the job's device and font yields the same average character width
    // without touching the job's cursor.
    TCanvas probe(job.Device());
    probe.SetFont(job.Font());
    const int w = 8 * probe.AverageCharWidth();
    job.Write(QStringLiteral("a\t"));
    const int x = job.Cursor().x();
    // Tab stops are multiples of w counted from the page edge, not from the left margin. With w at
    // 400 and the margin at 236, text ending at 290 would move on to 400. The distance from the
    // margin is therefore at most about one stop.
    EXPECT_EQ(x % w, 0);
    EXPECT_GT(x, job.MarginsPxl().left());
    EXPECT_LE(x - job.MarginsPxl().left(), w + 1);
    // A second Write continues on the same line, so "b" must start exactly at the stop, while "c"
    // returns to the left margin under "a".
    job.Write(QStringLiteral("b\r\nc"));
    const QString file = dir.filePath(QStringLiteral("tab.pdf"));
    job.SaveToFile(file);

    const auto words = PdfWords(file);
    const PdfWord *a = FindWord(words, QStringLiteral("a"));
    const PdfWord *b = FindWord(words, QStringLiteral("b"));
    const PdfWord *c = FindWord(words, QStringLiteral("c"));
    ASSERT_TRUE(a && b && c);
    EXPECT_NEAR(b->XMin, PxToPt(x), 1.0);
    EXPECT_NEAR(a->YMin, b->YMin, 0.1);
    EXPECT_GT(c->YMin, b->YMin); // the line feed moved down, the carriage return was dropped
    EXPECT_NEAR(c->XMin, a->XMin, 0.1);
}

TEST(PrintJob, LongTextBreaksBetweenCharactersAndLosesNothing)
{
    QTemporaryDir dir;
    TPDFPrintJob job;
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("woord%1 ").arg(i);
    job.WriteLn(text);
    const QString file = dir.filePath(QStringLiteral("wrap.pdf"));
    job.SaveToFile(file);
    const QString page = PdfPageTexts(file).value(0);
    QString flat = page;
    // A break may fall inside a word, so all white space is removed on both sides before
    // comparing. What remains shows that no character was lost or moved.
    flat.remove(QRegularExpression(QStringLiteral("\\s")));
    QString expected = text;
    expected.remove(QLatin1Char(' '));
    EXPECT_TRUE(flat.contains(expected)) << page.toStdString();
    EXPECT_GE(page.count(QLatin1Char('\n')), 3);
}

TEST(PrintJob, GraphicsAreReservedAtTheCursor)
{
    TPDFPrintJob job;
    job.WriteLn(QStringLiteral("x"));
    // A width of 0 asks for all the room from the cursor to the right limit, less 3 pixels. The
    // request for 100 cm further down is cut to the same width.
    const int freeWidth = job.FinishPoint().x() - job.Cursor().x() - 3;
    int w = 0;
    int h = 0;
    job.StartGraphics(0.0, 1.0, paLeft, w, h);
    job.EndGraphics();
    EXPECT_EQ(w, freeWidth);
    EXPECT_EQ(h, 236); // 1 cm at 7016 px / 297 mm

    job.StartGraphics(100.0, 0.5, paLeft, w, h);
    job.EndGraphics();
    EXPECT_EQ(w, freeWidth);

    const QPoint cursor = job.Cursor();
    // While a graphic is open, the painter's origin is its top left corner, so drawing starts at
    // 0,0. Centring puts half of the unused width before it; 2 cm is 4961 * 20 / 210 = 472 pixels.
    TCanvas &canvas = job.StartGraphics(2.0, 0.5, paCenter, w, h);
    EXPECT_EQ(w, 472);
    EXPECT_EQ(canvas.Painter().transform().dx(), cursor.x() + (job.FinishPoint().x() - cursor.x() - w) / 2);
    EXPECT_EQ(canvas.Painter().transform().dy(), cursor.y());
    job.EndGraphics();
    // The cursor moves down by the height of the graphic only when it is closed.
    EXPECT_EQ(job.Cursor().y(), cursor.y() + h);

    canvas.Painter(); // the canvas is back in page coordinates
    TCanvas &right = job.StartGraphics(2.0, 0.5, paRight, w, h);
    EXPECT_EQ(right.Painter().transform().dx(), job.FinishPoint().x() - w);
    job.EndGraphics();
    EXPECT_EQ(right.Painter().transform().dx(), 0);
}

TEST(PrintJob, GraphicTallerThanTheFreeSpaceMovesToTheNextPage)
{
    TPDFPrintJob job;
    int w = 0;
    int h = 0;
    // 20 cm is 7016 * 200 / 297 = 4724 pixels. The page offers 6529 - 472 = 6057, enough for one
    // such graphic but not for two, so the second starts a page.
    job.StartGraphics(5.0, 20.0, paLeft, w, h);
    job.EndGraphics();
    EXPECT_EQ(job.PageNumber(), 1);
    job.StartGraphics(5.0, 20.0, paLeft, w, h);
    job.EndGraphics();
    EXPECT_EQ(job.PageNumber(), 2);
}

TEST(PrintJob, BlockHeightsAndSameFont)
{
    THeaderFooter hf;
    TCanvas canvas(TDeviceCaps::ReferenceA4());
    EXPECT_EQ(hf.GetHeaderHeight(canvas, hfaNone), 0);
    hf.Header() << QStringLiteral("een") << QStringLiteral("twee");
    hf.HeaderFont().Size = 18;
    TCanvas probe(TDeviceCaps::ReferenceA4());
    // The heights must follow the header's own font, not the one set on the canvas passed in, so
    // the expected values are measured with that font.
    probe.SetFont(hf.HeaderFont());
    EXPECT_EQ(hf.GetHeaderHeight(canvas, hfaNone), 2 * probe.TextHeight());
    EXPECT_EQ(hf.GetHeaderHeight(canvas, hfaAscent), 2 * probe.TextHeight() + probe.TextAscent());
    hf.SetHeaderLine(true);
    // The rule under the header adds 4 pixels, whereas the one for the footer adds 12 further
    // down.
    EXPECT_EQ(hf.GetHeaderHeight(canvas, hfaNone), 2 * probe.TextHeight() + 4);

    // While the fonts are the same the footer follows the header; after that they part.
    EXPECT_EQ(hf.FooterFont().Size, 18);
    // From here each block has its own font: the footer stays at 7 when the header goes to 12.
    hf.SetSameFont(false);
    hf.FooterFont().Size = 7;
    hf.HeaderFont().Size = 12;
    EXPECT_EQ(hf.FooterFont().Size, 7);
    hf.Footer() << QStringLiteral("voet");
    hf.SetFooterLine(true);
    probe.Font().Size = 7;
    EXPECT_EQ(hf.GetFooterHeight(canvas, hfaNone), probe.TextHeight() + 12);

    // The list starts with one block, so two additions make three. Index 3 is past the end and
    // gives null.
    TBlockList list(4, 1);
    list.NewBlock();
    list.NewBlock();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetBlock(3), nullptr);
    QStringList order;
    list.GetBlock(0)->Text() << QStringLiteral("0");
    list.GetBlock(2)->Text() << QStringLiteral("2");
    // The untouched middle block must be visited too; it has no text and shows up as "-".
    list.ForallBlockReverse([&](TBlock &block) { order << block.Text().value(0, QStringLiteral("-")); });
    EXPECT_EQ(order, QStringList({QStringLiteral("2"), QStringLiteral("-"), QStringLiteral("0")}));
    list.ClearAllBut(1);
    EXPECT_EQ(list.Count(), 1);
}

TEST(PrintJob, TabbedBlockAlignsTheValues)
{
    QTemporaryDir dir;
    TPDFPrintJob job;
    TBlock &block = job.HeaderFooter().HeaderBlock(0);
    block.SetBlockMode(bmTabbed);
    // The text after the colon goes to a shared column. The second line has an extra space there,
    // which must not shift its value, and the third has no colon and must be accepted as it is.
    block.Text() << QStringLiteral("Project: Eerste") << QStringLiteral("Langere omschrijving:  Tweede")
                 << QStringLiteral("zonder dubbele punt");
    job.WriteLn(QStringLiteral("x"));
    const QString file = dir.filePath(QStringLiteral("tabbed.pdf"));
    job.SaveToFile(file);
    const auto words = PdfWords(file);
    const PdfWord *first = FindWord(words, QStringLiteral("Eerste"));
    const PdfWord *second = FindWord(words, QStringLiteral("Tweede"));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->XMin, second->XMin, 0.2);
    EXPECT_NE(FindWord(words, QStringLiteral("Project:")), nullptr);
}

struct LogoCase {
    int width;
    int height;
    int ratio; // the aspect ratio rounded half to even
};

// The widths are chosen for the rounding: 2.5 goes down to 2 and 3.5 goes up to 4, where ordinary
// rounding would give 3 and 4.
class HeaderPicture : public ::testing::TestWithParam<LogoCase> {};

TEST_P(HeaderPicture, KeepsItsRoundedRatioAndPushesTheRightPartLeft)
{
    const LogoCase &c = GetParam();
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage image(c.width, c.height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled; the colour itself plays no part in
    // the checks.
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(logo));

    TPDFPrintJob job;
    job.HeaderFooter().SetLogoFilename(logo);
    job.HeaderFooter().Header() << QStringLiteral("Kop$$Rechts");
    job.WriteLn(QStringLiteral("x"));
    const QString file = dir.filePath(QStringLiteral("logo.pdf"));
    job.SaveToFile(file);

    TCanvas probe(job.Device());
    probe.SetFont(job.HeaderFooter().HeaderFont());
    const int charHeight = probe.TextHeight();
    // The picture is two text lines high, its width is the ratio times that height, and a third of
    // a line separates it from the text. With a line of 90 pixels and ratio 3 this is 540 + 30 =
    // 570.
    const int logoWidth = c.ratio * 2 * charHeight + charHeight / 3;
    // The words stay while the pointer into them is used.
    const auto words = PdfWords(file);
    const PdfWord *right = FindWord(words, QStringLiteral("Rechts"));
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(right->XMax, PxToPt(job.FinishPoint().x() - logoWidth), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderPicture,
                         ::testing::Values(LogoCase{300, 100, 3}, LogoCase{250, 100, 2},
                                           LogoCase{350, 100, 4}));

TEST(PrintJob, MissingHeaderPictureIsSkipped)
{
    TPDFPrintJob job;
    job.HeaderFooter().SetLogoFilename(QStringLiteral("/geen/logo.png"));
    job.HeaderFooter().Header() << QStringLiteral("Kop");
    // A picture that cannot be loaded must neither stop the printing nor cost a page.
    EXPECT_NO_THROW(job.WriteLn(QStringLiteral("x")));
    EXPECT_EQ(job.PageNumber(), 1);
}

TEST(PrintJob, BuildPrintLinePadsAndCutsToFixedWidths)
{
    TPDFPrintJob job;
    // Each value fills its column exactly: "abcdef" is cut to 3 characters and "x" is padded to 4,
    // 7 in all. If the numbers of widths and values differ, the result is an empty string.
    EXPECT_EQ(job.BuildPrintLine({3, 4}, {QStringLiteral("abcdef"), QStringLiteral("x")}),
              QStringLiteral("abcx   "));
    EXPECT_EQ(job.BuildPrintLine({3}, {QStringLiteral("a"), QStringLiteral("b")}), QString());
    // Width 0 gives the column what is left of the line, here LineWidth less the 2 characters of
    // the first one.
    const QString rest = job.BuildPrintLine({2, 0}, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(rest.size(), job.LineWidth());
    EXPECT_FALSE(job.Fonts().isEmpty());
}
