// PrintSampleDocumentTest.cpp
// A document of the kind the certificate is: header and footer in their own fonts, a coloured band on every
// page, section headings, borderless label tables, a pie chart, underlined titles and grid tables over
// several pages. Set VD_PRINT_SAMPLE to a file name to keep the PDF for looking at it.
#include "results/L_PrintPDF.h"

#include "support/PrintPdfProbe.h"

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QPieSeries>
#include <QPieSlice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Build prints these headings by index, in this order, and the test searches each title from where
// the previous one was found. The list order is therefore the expected print order: moving an
// entry without moving its Heading call makes the search fail.
const QStringList kSections = {QStringLiteral("Algemene gegevens"),
                               QStringLiteral("Invoergegevens ontwerp"),
                               QStringLiteral("Milieuprestatie"),
                               QStringLiteral("Grafiek schaduwkosten per bouwonderdeel"),
                               QStringLiteral("Resultaten"),
                               QStringLiteral("Materialen gebouw"),
                               QStringLiteral("Aanvullende informatie")};

// Shared by the chart and the cost table: each entry becomes a cost row, and the first five also
// label the pie slices. The chart indexes this list with its colour count, so the list must hold
// at least as many names as there are colours.
const QStringList kParts = {QStringLiteral("Fundering"),    QStringLiteral("Gevels"),
                            QStringLiteral("Binnenwanden"), QStringLiteral("Vloeren"),
                            QStringLiteral("Daken"),        QStringLiteral("Installaties"),
                            QStringLiteral("Inrichting")};

TPrintFont Font(const QString &name, int size, TFontStyles style = {}, QColor color = Qt::black)
{
    TPrintFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.Color = color;
    return font;
}

// The page callback that Build installs captures this object's address, so the object has to live
// as long as the job can still start pages. In the test both stand in one block and the file is
// saved before either goes away.
class SampleDocument {
public:
    SampleDocument() : FDefault(Font(QStringLiteral("Arial"), 9)) {}

    void Build(TPDFPrintJob &job)
    {
        // The callback puts the band on pages that start later; the page already open gets it from
        // the direct DrawBand call below. Both are needed, because the test looks for the band's
        // notice on each page.
        job.OnNewPage = [this](TPrintJob &j) { DrawBand(j); };
        job.SetMargins(MakeMargins(20, 5, 15, 10));
        job.SetFont(FDefault);
        job.HeaderFooter().SetSameFont(false);
        job.HeaderFooter().HeaderFont() = Font(QStringLiteral("Calvert MT"), 18, {}, QColor(86, 120, 114));
        job.HeaderFooter().FooterFont() = Font(QStringLiteral("Arial"), 7);
        // The third text is the one the test looks for on each page as proof of the header.
        job.HeaderFooter().Header() << QStringLiteral("Ardeko Stofwijzer 1.0")
                                    << QStringLiteral("Nationale Milieudatabase 3.0")
                                    << QStringLiteral("Lumo berekening CERTAVO-NL");
        // The ## has to come out as the page number: the test expects "Pagina 1" in the text of
        // the first page, "Pagina 2" in the second, and so on.
        job.HeaderFooter().Footer() << QStringLiteral(" Versie 1.0 © 2026 Ardeko$$Pagina ## ");
        // This has to come before the margins are set again and before the first band is drawn.
        // DrawBand starts at the job's finish point, which must already leave room for the extra
        // footer lines.
        ReserveBand(job);
        job.SetMargins(job.Margins()); // the footer grew: the page's text limit follows it
        DrawBand(job);

        Heading(job, kSections[0]);
        LabelTable(job,
                   {{QStringLiteral("CERTAVO-NL registratienummer:"), QStringLiteral("-")},
                    {QStringLiteral("Projectnaam:"), QStringLiteral("Kantoor aan de gracht")},
                    {QStringLiteral("Beschrijving:"),
                     QStringLiteral("Een lange beschrijving die over meer dan één regel doorloopt, zodat "
                                    "de derde kolom zichtbaar afbreekt binnen haar breedte...")}});
        Heading(job, kSections[1]);
        job.Font().Style = fsBold;
        job.WriteLn(QStringLiteral("Ontwerp"));
        // LabelTable hands the job's current font to the table, so bold must be taken off here or
        // the cells below would print bold as well.
        job.Font().Style = {};
        LabelTable(job, {{QStringLiteral("Categorie:"), QStringLiteral("utiliteit nieuw")},
                         {QStringLiteral("Bruto vloeroppervlak [m²]:"), QStringLiteral("1.250")}});
        Heading(job, kSections[2]);
        // The pair of empty strings gives a row without text above the cost row.
        LabelTable(job, {{QString(), QString()},
                         {QStringLiteral("Schaduwkosten per jaar per m² BVO:"), QStringLiteral("€ 0,42")}});
        Heading(job, kSections[3]);
        PieChart(job);
        // Empty lines push the rule and its footnote to the foot of the page. If the chart already
        // leaves six lines or fewer, nothing is written.
        while (job.LinesLeft() > 6)
            job.WriteLn();
        // StartGraphics fills in w and h with the size of the drawing on its canvas; the zeros are
        // mere starting values. The fill below covers that whole area, so the drawing itself is
        // the 5.0 by 0.02 rule.
        int w = 0;
        int h = 0;
        TCanvas &rule = job.StartGraphics(5.0, 0.02, paLeft, w, h);
        rule.Painter().fillRect(QRect(0, 0, w, h), Qt::black);
        job.EndGraphics();
        job.WriteLn(QStringLiteral("* Schaduwprijs: de fictieve kosten."));
        job.NewPage();

        Heading(job, kSections[4]);
        job.Font().Style = fsUnderline;
        job.WriteLn(QStringLiteral("Schaduwkosten [Gebouw]"));
        job.Font().Style = {};
        job.WriteLn();
        TPrintTableData costs;
        costs.SetColumnWidth({3.35, 4.2});
        costs.SetAlignment({paLeft, paRight});
        costs.AddHeaderRow({QStringLiteral("Bouwdeel"), QStringLiteral("Schaduwkosten")});
        // The amounts are three times the index, so "Fundering" shows € 0,-- and the seventh part,
        // "Inrichting", shows € 18,--.
        for (int i = 0; i < kParts.size(); ++i)
            costs.AddRow({kParts[i], QStringLiteral("€ %1,--").arg(i * 3)});
        GridTable(job, costs, 8);
        job.NewPage();

        Heading(job, kSections[5]);
        TPrintTableData materials;
        // Giving a heading with the first column creates the header row, and the other headings
        // land in that same row. The test expects this row to be repeated on each page that holds
        // a concrete row.
        materials.AddColumn(QStringLiteral("Code"), 1.4, paCenter);
        materials.AddColumn(QStringLiteral("Product"), 8.2, paLeft, true);
        materials.AddColumn(QStringLiteral("Aantal"), 1.3, paRight);
        materials.AddColumn(QStringLiteral("Eenheid"), 1.2, paLeft);
        materials.AddColumn(QStringLiteral("Schaduwkosten"), 2.0, paRight);
        // The 140 rows carry codes 1000 to 1139. Rows 0, 7, 14 and so on up to 133, twenty in all,
        // get the long text that must wrap, so high and low rows alternate across the page breaks.
        for (int r = 0; r < 140; ++r)
            materials.AddRow(
                {QString::number(1000 + r),
                 r % 7 == 0 ? QStringLiteral("Beton C20/25 gewapend, met een lange omschrijving die "
                                             "afbreekt over twee regels in de kolom")
                            : QStringLiteral("Product %1").arg(r),
                 QStringLiteral("%1,0").arg(r), QStringLiteral("m²"), QStringLiteral("%1,00").arg(r)});
        GridTable(job, materials, 6);

        Heading(job, kSections[6]);
        // Write leaves the position on the same line, so three pieces with different styles form
        // one sentence. The underline is taken off again before the full stop, and WriteLn ends
        // the line.
        job.Write(QStringLiteral("Meer informatie is beschikbaar op "));
        job.Font().Style = fsUnderline;
        job.Write(QStringLiteral("www.milieudatabase.nl"));
        job.Font().Style = {};
        job.WriteLn(QStringLiteral("."));
    }

private:
    // The band lies between the text area and the footer text: an extra footer block of two empty lines in
    // the band's font keeps that strip free of text, so nothing the page flow writes runs over the band.
    static TPrintFont BandFont() { return Font(QStringLiteral("Arial Narrow"), 6); }

    static void ReserveBand(TPrintJob &job)
    {
        // The block is edited in place through the reference. Its two empty lines in the band font
        // match the two text heights DrawBand fills, so a change of font or line count in one
        // place has to be made in the other too.
        TBlock &reserve = job.HeaderFooter().NewFooterBlock();
        reserve.SetFont(BandFont());
        reserve.Text() << QString() << QString();
    }

    // Fills a strip of two text heights from the job's finish point downwards, over the full width
    // of the text area, and centres the notice in its lower part. It runs in the middle of the
    // page flow, whenever a page starts.
    void DrawBand(TPrintJob &job)
    {
        TCanvas *canvas = nullptr;
        QRect area;
        job.GetCanvasAndRect(canvas, area);
        // Save and Restore bracket the font change. Without them, text written after a page break
        // could go on in the small band font.
        canvas->Save();
        // The font has to be set before TextHeight is read, as the band and the text box are both
        // measured from it.
        canvas->SetFont(BandFont());
        const QString notice = QStringLiteral("CERTAVO-NL is een merk van de stichting");
        const int textHeight = canvas->TextHeight();
        const QRect band(area.left(), job.FinishPoint().y(), area.width(), 2 * textHeight);
        canvas->Painter().fillRect(band, QColor(255, 130, 0));
        // With a text height of 40 the band is 80 high and low is 30. For a band starting at 1000,
        // QRect::bottom() gives 1079, one less than top plus height, hence the + 1 below: the text
        // box runs from 1050 to 1079, flush with the band's lower edge.
        const int low = qRound(0.75 * textHeight);
        canvas->TextRect(QRect(band.left(), band.bottom() + 1 - low, band.width(), low),
                         Qt::AlignHCenter | Qt::AlignVCenter, notice);
        canvas->Restore();
    }

    // Writes an empty line in the current font, the title in bold green two sizes larger, and a
    // half-size empty line, then leaves the job's font as it was. From size 9 the title is 11 and
    // the gap 4, by integer division.
    void Heading(TPrintJob &job, const QString &text)
    {
        // This must be a copy, not a reference, because the lines below change the job's own font
        // through job.Font().
        const TPrintFont saved = job.Font();
        job.WriteLn();
        job.Font().Style = fsBold;
        job.Font().Size = saved.Size + 2;
        job.Font().Color = QColor(108, 177, 80);
        job.WriteLn(text);
        // The whole font goes back first, so that the small gap line differs from the normal text
        // in size alone and not in weight or colour.
        job.Font() = saved;
        job.Font().Size = saved.Size / 2;
        job.WriteLn();
        job.Font() = saved;
    }

    // Prints label and value pairs as a table without grid lines. The middle column stays empty
    // and serves as a gap, and the value column may wrap. The three widths add up to 17.5.
    void LabelTable(TPrintJob &job, const std::vector<std::pair<QString, QString>> &rows)
    {
        TPrintTableData table;
        table.SetShowGrid(false);
        table.SetCellPadVert(0.01);
        table.SetCellPadHorz(0.0);
        table.SetColumn(0, QString(), 7.0, paLeft);
        table.SetColumn(1, QString(), 0.5, paCenter);
        table.SetColumn(2, QString(), 10.0, paLeft, true);
        // The table takes its own copy of the font as it is now, so the caller must have set style
        // and size before this call.
        table.SetBodyFont(&job.Font());
        for (const auto &[label, value] : rows)
            table.AddRow({label, QString(), value});
        job.PrintTable(table);
    }

    // Sets fonts and padding on the caller's table before asking whether it fits, since the answer
    // depends on them. The cost table counts 7 + 4 = 11 lines and moves to a new page if it
    // doesn't fit; the materials count 144, so on a page of 144 lines or fewer they start right
    // here and are split.
    void GridTable(TPrintJob &job, TPrintTableData &table, int size)
    {
        // The fonts start from the document default rather than the job's current font, so a style
        // left on in the text doesn't reach the table. The addresses of these locals may be passed
        // on, because the table copies what they point to.
        TPrintFont body = FDefault;
        body.Size = size;
        TPrintFont header = body;
        header.Style = fsBold;
        table.SetBodyFont(&body);
        table.SetHeaderFont(&header);
        table.SetCellPadHorz(0.15);
        // A table that would fit on a page of its own starts on the next page rather than being split.
        if (!job.TableFits(table) && table.NrRows() + 4 < job.LinesPerPage())
            job.NewPage();
        job.PrintTable(table);
    }

    // Records the chart as drawing commands at its screen size and replays them enlarged on the
    // page. Because commands are replayed and not pixels, the slice labels stay text, which the
    // test reads back from the first page.
    void PieChart(TPrintJob &job)
    {
        // Drawn at screen size and stretched onto the page, as a chart is in the program.
        const QSizeF screen(300, 246);
        QGraphicsScene scene;
        auto *chart = new QChart;
        // The scene takes ownership of the chart here, and the chart takes over the series in
        // addSeries, so neither is deleted by hand.
        scene.addItem(chart);
        chart->setGeometry(QRectF(QPointF(0, 0), screen));
        chart->legend()->hide();
        chart->setBackgroundBrush(Qt::white);
        // The scene is rendered once, straight after it is built. With an animation the picture
        // could catch the pie in an unfinished state.
        chart->setAnimationOptions(QChart::NoAnimation);
        auto *series = new QPieSeries;
        const QList<QColor> colours = {QColor(0x86, 0x89, 0x8C), QColor(0x8D, 0x64, 0xBC),
                                       QColor(0xA8, 0xAF, 0x16), QColor(0xFC, 0x7F, 0x02),
                                       QColor(0xD0, 0xC3, 0xDB)};
        // The values are 10, 15, 20, 25 and 30, together 100, so each value is also its slice's
        // percentage.
        for (int i = 0; i < colours.size(); ++i) {
            QPieSlice *slice = series->append(kParts[i], 10 + 5 * i);
            slice->setColor(colours[i]);
            slice->setBorderColor(Qt::white);
            slice->setLabelVisible(true);
            slice->setLabelArmLengthFactor(0.1);
            slice->setPen(QPen(Qt::gray));
        }
        // The pie takes 0.6 of the plot area, which leaves room around it for the labels with
        // their arms.
        series->setPieSize(0.6);
        chart->addSeries(series);
        QPicture picture;
        {
            // The inner block ends the painter, and with it the recording, before the picture is
            // replayed below.
            QPainter painter(&picture);
            scene.render(&painter, QRectF(QPointF(0, 0), screen), QRectF(QPointF(0, 0), screen));
        }
        int w = 0;
        int h = 0;
        // The width follows from the height and the screen proportions: 6.5 × 300 / 246 is about
        // 7.93, so the circle isn't stretched into an ellipse.
        TCanvas &canvas = job.StartGraphics(6.5 * screen.width() / screen.height(), 6.5, paLeft, w, h);
        StretchPicture(canvas.Painter(), QRectF(0, 0, w, h), picture, QRectF(QPointF(0, 0), screen));
        job.EndGraphics();
    }

    // The basis for the running text and for the grid tables, which change only size and weight on
    // their own copies.
    TPrintFont FDefault;
};

} // namespace

// Builds the document, saves it as a PDF and checks what can be read back from the file: page
// size, page count and the text per page. Colours and positions aren't checked.
TEST(PrintSampleDocument, CertificateLikeDocumentHasEverythingOnEveryPage)
{
    // The directory and the PDF in it vanish when the test ends, which is why a wanted sample is
    // copied out below.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("voorbeeld.pdf"));
    {
        // The block destroys the job before the file is read, so nothing still holds the PDF while
        // the probes open it.
        TPDFPrintJob job;
        SampleDocument sample;
        sample.Build(job);
        job.SaveToFile(file);
    }
    const QByteArray keep = qgetenv("VD_PRINT_SAMPLE");
    if (!keep.isEmpty()) {
        // QFile::copy refuses to overwrite an existing file, so an earlier sample has to go first.
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }

    const PdfFacts facts = PdfInfo(file);
    EXPECT_TRUE(facts.PageSizeLine.contains(QLatin1String("A4")));
    const QStringList pages = PdfPageTexts(file);
    // An ASSERT, because pages[0] is indexed further down. Four is the least the layout can give:
    // the general page, the cost page and a materials table over at least two pages.
    ASSERT_GE(pages.size(), 4);
    EXPECT_EQ(facts.Pages, pages.size());
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Pagina %1").arg(p + 1))) << "page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QLatin1String("Lumo berekening CERTAVO-NL")));
        EXPECT_TRUE(pages[p].contains(QLatin1String("CERTAVO-NL is een merk"))) << "band on page " << p + 1;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("© 2026")));
    }
    const QString all = pages.join(QLatin1Char('\f'));
    qsizetype at = 0;
    for (const QString &section : kSections) {
        const qsizetype found = all.indexOf(section, at);
        EXPECT_GE(found, at) << section.toStdString();
        // A title that isn't found gives -1. Taking the maximum keeps the last good position, so
        // one missing title is reported and the search for the next ones goes on from there.
        at = std::max(at, found);
    }
    // The pie chart's slice labels are real text on the first page.
    for (const int i : {0, 1, 3, 4})
        EXPECT_TRUE(pages[0].contains(kParts[i])) << kParts[i].toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("Schaduwkosten [Gebouw]")));
    EXPECT_TRUE(all.contains(QStringLiteral("€ 0,42")));
    // The materials table runs over pages with its header on every part.
    int materialPages = 0;
    // "Product 1" also matches 10 to 19 and 100 to 139. A page that holds other numbers is
    // recognised by its concrete rows, which return every seventh row.
    for (const QString &page : pages)
        materialPages +=
            page.contains(QLatin1String("Product 1")) || page.contains(QLatin1String("Beton")) ? 1 : 0;
    EXPECT_GE(materialPages, 2);
    for (const QString &page : pages) {
        // "Eenheid" occurs in the document only as a heading of the materials table, so finding it
        // next to a concrete row shows that the header row was printed on that page.
        if (page.contains(QLatin1String("Beton"))) {
            EXPECT_TRUE(page.contains(QLatin1String("Eenheid")));
        }
    }
}
