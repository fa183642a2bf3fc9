// TablePrinterTest.cpp
#include "results/TablePrinter.h"
#include "results/L_PrintPDF.h"
#include "results/PrintCanvas.h"

#include "support/PrintPdfProbe.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The row labels have three digits with leading zeros, such as Rij007, so a search for exactly
// three digits finds each one. That holds for up to 1000 rows.
TPrintTableData NumberedTable(int rows, const QString &heading = QStringLiteral("Kolomkop"))
{
    TPrintTableData table;
    table.AddColumn(heading, 4.0, paLeft);
    table.AddColumn(QStringLiteral("Waarde"), 3.0, paRight);
    for (int r = 0; r < rows; ++r)
        table.AddRow({QStringLiteral("Rij%1").arg(r, 3, 10, QLatin1Char('0')), QString::number(r)});
    return table;
}

class TablePrinter : public ::testing::Test {
protected:
    // The job is written to a file so that the tests can read back the text that was really
    // printed, page by page or word by word.
    QString Save(TPDFPrintJob &job, const QString &name)
    {
        const QString file = FDir.filePath(name);
        job.SaveToFile(file);
        return file;
    }
    // The folder and the files in it are removed with the fixture, so a saved file can only be
    // read within its own test.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(TablePrinter, TableTooWideIsScaledToOnePixelInsideTheFreeWidth)
{
    TPDFPrintJob job;
    job.SetMargins(MakeMargins(30, 20, 30, 20)); // 15 cm between the margins
    TPrintTableData table;
    // Five columns of 4 cm make 20 cm, which has to go into 15 cm. The scale is 0,75, so each
    // column ends up 3 cm wide.
    for (int c = 0; c < 5; ++c)
        table.AddColumn(QStringLiteral("K%1").arg(c), 4.0, paLeft);
    table.AddRow({QStringLiteral("a")});
    TPrintCanvas canvas(job);
    TTablePrinter printer(table, canvas);
    printer.Execute();
    EXPECT_EQ(printer.TotalWidth(), canvas.PrintWidth() - 1);
    const auto &x = printer.ColLinePos();
    // Five columns have six lines, the outer two included; the loop takes each width as the
    // distance between two neighbouring lines.
    ASSERT_EQ(x.size(), 6u);
    for (int c = 0; c < 5; ++c)
        EXPECT_NEAR(printer.PixelsToCmH(x[c + 1] - x[c]), 3.0, 0.02);
}

TEST_F(TablePrinter, LongBodyIsSplitWithTheHeaderOnEveryPart)
{
    TPDFPrintJob job;
    job.HeaderFooter().Footer() << QStringLiteral("$$Pagina ##");
    // 150 rows are more than one page holds, so the body has to be split; the page count is
    // checked before the rest.
    TPrintTableData table = NumberedTable(150);
    job.WriteLn(QStringLiteral("Voor de tabel"));
    job.PrintTable(table);
    job.WriteLn(QStringLiteral("Na de tabel"));
    const QString file = Save(job, QStringLiteral("split.pdf"));

    const QStringList pages = PdfPageTexts(file);
    ASSERT_GE(pages.size(), 2);
    QStringList seen;
    static const QRegularExpression row(QStringLiteral("Rij(\\d{3})"));
    for (int p = 0; p < pages.size(); ++p) {
        // Exactly once on each page: a missing header would give 0, and a header repeated within a
        // page would give 2.
        EXPECT_EQ(pages[p].count(QLatin1String("Kolomkop")), 1) << "page " << p + 1;
        auto it = row.globalMatch(pages[p]);
        while (it.hasNext())
            seen << it.next().captured(1);
    }
    // The count shows that no row is lost or printed twice at a page break, and the loop that the
    // rows kept their order.
    ASSERT_EQ(seen.size(), 150);
    for (int r = 0; r < 150; ++r)
        EXPECT_EQ(seen[r].toInt(), r);
    EXPECT_TRUE(pages.last().contains(QLatin1String("Na de tabel")));
    EXPECT_TRUE(pages.first().contains(QLatin1String("Voor de tabel")));
}

// The table has header rows and column widths but no body rows, so the header can't depend on a
// first body row to be printed.
TEST_F(TablePrinter, HeaderOnlyTablePrintsItsHeaderOnce)
{
    TPDFPrintJob job;
    TPrintTableData table;
    table.AddHeaderRow({QString(), QStringLiteral("Schaduwkosten")});
    table.AddHeaderRow({QString(), QStringLiteral("per jaar per m² BVO")});
    table.SetColumnWidth({3.35, 6.0});
    const int before = job.Cursor().y();
    job.PrintTable(table);
    EXPECT_GT(job.Cursor().y(), before);
    const QString file = Save(job, QStringLiteral("header.pdf"));
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(QLatin1String("Schaduwkosten")), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("per jaar per m² BVO")));
}

// Write leaves the cursor behind the text. A table without rows and columns prints nothing, but
// still ends that line: the cursor goes to the left margin, one text line lower.
TEST_F(TablePrinter, EmptyTableOnlyMovesToTheStartOfALine)
{
    TPDFPrintJob job;
    job.Write(QStringLiteral("abc"));
    const QPoint before = job.Cursor();
    TPrintTableData table;
    job.PrintTable(table);
    EXPECT_EQ(job.Cursor().x(), job.MarginsPxl().left());
    EXPECT_EQ(job.Cursor().y(), before.y() + job.CharHeight());
}

// The border case between fitting and not fitting: TableFits says no and zero rows are left, yet
// the table is printed on this page and doesn't move to the next.
TEST_F(TablePrinter, TableOfExactlyTheFreeHeightDoesNotFitButIsStillPlacedHere)
{
    TPDFPrintJob job;
    TPrintTableData table;
    table.AddColumn(QString(), 5.0, paLeft);
    table.SetBodyRowHeight(1.0);
    job.WriteLn(QStringLiteral("start"));

    // Move the cursor down so that the free height minus one is a whole number of 1 cm rows.
    TPrintCanvas canvas(job);
    // Printing is started before the free height is read and the cursor is moved, so the measures
    // belong to the page that the table will be printed on.
    canvas.StartPrint();
    TTablePrinter units(table, canvas);
    const int row = units.CmToPixelsV(1.0);
    const int freeHeight = canvas.PrintHeight();
    // One row fewer than would fit, so the shift is at least one row high and never zero. With
    // rows of 100 pixels and 1050 free, rows is 10 - 1 = 9 and shift is 1049 - 900 = 149, which
    // leaves 901: nine rows and one pixel.
    const int rows = (freeHeight - 1) / row - 1;
    const int shift = freeHeight - 1 - rows * row;
    int w = 0;
    int h = 0;
    // Nothing is drawn; the empty graphics area only pushes the cursor down by the shift.
    job.StartGraphics(1.0, units.PixelsToCmV(shift), paLeft, w, h);
    job.EndGraphics();
    // The shift went to centimetres and back. A rounding difference of one pixel would miss the
    // border case, so the test stops here if there is one.
    ASSERT_EQ(h, shift);

    for (int r = 0; r < rows; ++r)
        table.AddRow({QStringLiteral("r%1").arg(r)});
    EXPECT_FALSE(job.TableFits(table));
    EXPECT_EQ(job.TableRowsLeft(table), 0);
    job.PrintTable(table);
    EXPECT_EQ(job.PageNumber(), 1);

    // The page is full by now and the table has grown by a row, so the count of rows left drops
    // below zero.
    table.AddRow({QStringLiteral("nog een")});
    EXPECT_LT(job.TableRowsLeft(table), 0);
}

TEST_F(TablePrinter, RowsLeftCountsStandardRowsBelowTheTable)
{
    TPDFPrintJob job;
    TPrintTableData table = NumberedTable(3);
    TPrintCanvas canvas(job);
    TTablePrinter printer(table, canvas);
    // Only measured and not printed, so the cursor stays where it is and the longer tables below
    // are judged from the same place. If 45 rows are left under 3, a table of 48 has none left.
    const int left = printer.RowsLeft();
    EXPECT_GT(left, 40);
    TPrintTableData longer = NumberedTable(3 + left);
    EXPECT_EQ(job.TableRowsLeft(longer), 0);
    TPrintTableData overflow = NumberedTable(300);
    EXPECT_FALSE(job.TableFits(overflow));
    EXPECT_LT(job.TableRowsLeft(overflow), 0);
}

TEST_F(TablePrinter, SingleLineCellEndsInAnEllipsisWhileAMultiLineCellWraps)
{
    TPDFPrintJob job;
    TPrintFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 9;
    TPrintTableData table;
    table.SetBodyFont(&font);
    table.SetCellPadVert(0.05);
    table.AddColumn(QStringLiteral("Kort"), 3.0, paLeft);
    table.AddColumn(QStringLiteral("Lang"), 3.0, paLeft, true);
    const QString longText = QStringLiteral("eenlangwoord anderwoord derdewoord vierdewoord vijfdewoord");
    // The same text goes in both columns, so only the multi-line setting of the second one can
    // make the difference.
    table.AddRow({longText, longText});
    TPrintCanvas canvas(job);
    TTablePrinter printer(table, canvas);
    printer.Execute();
    const auto &y = printer.BodyRowLinePos();
    TCanvas probe(job.Device());
    // Uses the font and the device of the table, so its text height is the one the row was
    // measured with.
    probe.SetFont(font);
    // The height of a row with one text line: the padding above and below, the text and one pixel
    // more.
    const int single = 2 * printer.CmToPixelsV(0.05) + probe.TextHeight() + 1;
    EXPECT_GE(y[1] - y[0], 3 * probe.TextHeight()); // grown to the wrapped cell

    const QString file = Save(job, QStringLiteral("ellipsis.pdf"));
    const QString page = PdfPageTexts(file).value(0);
    EXPECT_TRUE(page.contains(QStringLiteral("…"))) << page.toStdString();
    EXPECT_EQ(page.count(QLatin1String("vijfdewoord")), 1); // only the wrapped cell shows the end
    EXPECT_GT(y[1] - y[0], single);
}

TEST_F(TablePrinter, RowTallerThanAPageIsPrintedAloneAndClipped)
{
    TPDFPrintJob job;
    TPrintTableData table;
    table.AddColumn(QStringLiteral("Kop"), 3.0, paLeft);
    table.AddColumn(QStringLiteral("Tekst"), 10.0, paLeft, true);
    QStringList lines;
    // Far more lines than a page can hold, so the row can't be made to fit by moving it to a new
    // page.
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("regel%1").arg(i);
    table.AddRow({QStringLiteral("eerste"), QStringLiteral("kort")});
    table.AddRow({QStringLiteral("hoog"), lines.join(QLatin1Char('\n'))});
    table.AddRow({QStringLiteral("laatste"), QStringLiteral("kort")});
    job.PrintTable(table);
    const QString file = Save(job, QStringLiteral("tall.pdf"));

    const QStringList pages = PdfPageTexts(file);
    // The short first row, the tall row on its own, and the last row: the tall row neither starts
    // under the first one nor shares its page with the last, and what doesn't fit isn't carried on
    // to another page.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QLatin1String("eerste")));
    EXPECT_FALSE(pages[0].contains(QLatin1String("regel0")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("hoog")));
    EXPECT_TRUE(pages[1].contains(QLatin1String("regel0")));
    EXPECT_FALSE(pages[1].contains(QLatin1String("regel399"))); // clipped to the free area
    EXPECT_TRUE(pages[2].contains(QLatin1String("laatste")));
    for (const QString &page : pages)
        EXPECT_EQ(page.count(QLatin1String("Kop")), 1);
}

TEST_F(TablePrinter, FixedRowHeightCentresTheTextAndPaddingOtherwise)
{
    // A height of 0 means that no fixed height is set, so the row follows its text and padding.
    for (const double fixed : {1.0, 0.0}) {
        TPDFPrintJob job;
        TPrintFont font;
        font.Name = QStringLiteral("Arial");
        font.Size = 11;
        TPrintTableData table;
        table.SetBodyFont(&font);
        table.SetBodyRowHeight(fixed);
        table.SetCellPadVert(0.2);
        table.AddColumn(QString(), 5.0, paLeft);
        table.AddRow({QStringLiteral("Midden")});
        job.WriteLn(QStringLiteral("x"));
        TPrintCanvas canvas(job);
        TTablePrinter printer(table, canvas);
        canvas.StartPrint();
        // Read after StartPrint and before Execute moves the cursor. It is in pixels at 600 to the
        // inch; the check below multiplies by 72 / 600 to get PDF points, so 300 pixels become 36
        // points.
        const int top = job.Cursor().y();
        printer.Execute();
        const QString file = Save(job, QStringLiteral("fixed.pdf"));
        const auto words = PdfWords(file);
        const auto it = std::find_if(words.begin(), words.end(),
                                     [](const PdfWord &w) { return w.Text == QLatin1String("Midden"); });
        ASSERT_NE(it, words.end());
        TCanvas probe(job.Device());
        probe.SetFont(font);
        // With a fixed height the space left over is halved and the padding isn't used; without
        // one the text starts right under the padding.
        const int inset =
            fixed > 0 ? (printer.CmToPixelsV(fixed) - probe.TextHeight() - 1) / 2 : printer.CmToPixelsV(0.2);
        // pdftotext's box starts at the font's ascent above the baseline, close to the line's top.
        EXPECT_NEAR(it->YMin, (top + inset) * 72.0 / 600.0, 1.5) << "fixed height " << fixed;
    }
}

TEST_F(TablePrinter, WrappedCellWithPaddingShowsAllItsWords)
{
    TPDFPrintJob job;
    TPrintFont font;
    font.Name = QStringLiteral("Arial");
    font.Size = 9;
    TPrintTableData table;
    table.SetBodyFont(&font);
    // The padding takes width from the 4 cm column, so the text has to be wrapped to what is left.
    // Wrapping to the full width would cut off words at the ends of the lines.
    table.SetCellPadHorz(0.5);
    table.AddColumn(QString(), 4.0, paLeft, true, fsBold);
    table.AddColumn(QString(), 2.0, paLeft);
    QStringList words;
    for (int i = 0; i < 12; ++i)
        words << QStringLiteral("woord%1").arg(i);
    table.AddRow({words.join(QLatin1Char(' ')), QStringLiteral("rechts")});
    table.AddRow({QStringLiteral("volgende"), QString()});
    job.PrintTable(table);
    const QString file = Save(job, QStringLiteral("padding.pdf"));
    const QString page = PdfPageTexts(file).value(0);
    for (const QString &word : words)
        EXPECT_TRUE(page.contains(word)) << word.toStdString();
    // The row below starts under the last wrapped line, not on top of it.
    const auto all = PdfWords(file);
    // Positions grow downwards, so the next row must start at a larger value than the one where
    // the last wrapped word ends. If the row isn't found, next stays 0 and the check fails.
    double lastWord = 0;
    double next = 0;
    for (const auto &word : all) {
        if (word.Text == words.last())
            lastWord = word.YMax;
        if (word.Text == QLatin1String("volgende"))
            next = word.YMin;
    }
    EXPECT_GT(next, lastWord);
}
