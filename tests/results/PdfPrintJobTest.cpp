// PdfPrintJobTest.cpp
#include "results/L_PrintPDF.h"

#include "support/PrintPdfProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object and so its own temporary folder, which is removed with its
// contents afterwards. Path only joins names and creates nothing.
class PdfPrintJob : public ::testing::Test {
protected:
    QString Path(const QString &name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(PdfPrintJob, PageOfTheReferenceDeviceIsA4At600PixelsPerInch)
{
    TPDFPrintJob job;
    // 210 mm / 25.4 * 600 = 4960.6 and 297 mm / 25.4 * 600 = 7015.7, both rounded to the nearest
    // pixel. In the PDF the same page is 210 / 25.4 * 72 = 595.3 points wide.
    EXPECT_EQ(job.PageWidthPx(), 4961);
    EXPECT_EQ(job.PageHeightPx(), 7016);

    job.WriteLn(QStringLiteral("Eerste regel"));
    const QString file = Path(QStringLiteral("a4.pdf"));
    job.SaveToFile(file);

    const PdfFacts facts = PdfInfo(file);
    EXPECT_EQ(facts.Pages, 1);
    EXPECT_NEAR(facts.WidthPt, 595.3, 0.5);
    EXPECT_NEAR(facts.HeightPt, 841.9, 0.5);
    EXPECT_TRUE(facts.PageSizeLine.contains(QLatin1String("A4"))) << facts.PageSizeLine.toStdString();
}

TEST_F(PdfPrintJob, UnequalResolutionsStillGiveA4Pages)
{
    // Horizontally 300 pixels per inch gives 210 / 25.4 * 300 = 2480. The PDF must scale each axis
    // by its own resolution: with 600 for both, the page would be only 2480 / 600 * 72 = 297.6
    // points wide.
    TPDFPrintJob job(poPortrait, false, TDeviceCaps::ReferenceA4(300, 600));
    EXPECT_EQ(job.PageWidthPx(), 2480);
    EXPECT_EQ(job.PageHeightPx(), 7016);
    job.WriteLn(QStringLiteral("Regel"));
    const QString file = Path(QStringLiteral("300x600.pdf"));
    job.SaveToFile(file);
    const PdfFacts facts = PdfInfo(file);
    EXPECT_NEAR(facts.WidthPt, 595.3, 0.5);
    EXPECT_NEAR(facts.HeightPt, 841.9, 0.5);
    // Text written at the left margin (10 mm) lands there in the PDF too.
    const auto words = PdfWords(file);
    ASSERT_FALSE(words.empty());
    EXPECT_NEAR(words.front().XMin, 10.0 / 25.4 * 72.0, 1.5);
}

TEST_F(PdfPrintJob, EveryPageBreakGivesAPageWithHeaderAndFooter)
{
    TPDFPrintJob job;
    // "$$" splits a line into a left and a right part and "##" stands for the current page number.
    // It is replaced wherever it occurs, so "Pagina ## van ## " reads "Pagina 2 van 2" on the
    // second page.
    job.HeaderFooter().Header() << QStringLiteral("Kopregel") << QStringLiteral("Project ## $$rechts ##");
    job.HeaderFooter().SetSameFont(false);
    job.HeaderFooter().Footer() << QStringLiteral("Voettekst$$Pagina ## van ## ");
    int newPages = 0;
    // The lambda refers to the local counter, which therefore has to outlive the writing below.
    job.OnNewPage = [&](TPrintJob &) { ++newPages; };
    job.WriteLn(QStringLiteral("Tekst op pagina een"));
    for (int i = 2; i <= 4; ++i) {
        job.NewPage();
        job.WriteLn(QStringLiteral("Tekst op pagina %1").arg(i));
    }
    EXPECT_EQ(newPages, 3); // not called for the first page
    const QString file = Path(QStringLiteral("pages.pdf"));
    job.SaveToFile(file);

    const QStringList pages = PdfPageTexts(file);
    // Stops the test on a wrong page count, because the loop and the last check index pages 0 to 3
    // directly.
    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Project %1").arg(number))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("rechts %1").arg(number))) << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Pagina %1 van %1").arg(number)))
            << pages[i].toStdString();
        EXPECT_TRUE(pages[i].contains(QLatin1String("Voettekst")));
        EXPECT_FALSE(pages[i].contains(QLatin1String("$$")));
        EXPECT_FALSE(pages[i].contains(QLatin1String("##")));
    }
    EXPECT_TRUE(pages[3].contains(QLatin1String("Tekst op pagina 4")));
}

TEST_F(PdfPrintJob, RightPartOfAHeaderLineEndsAtTheRightMarginOnTheSameLine)
{
    TPDFPrintJob job;
    // The page number ends the right part, so the right edge of the word "1" shows where that part
    // stops. The body is a lone "x" so that no other word matches.
    job.HeaderFooter().Footer() << QStringLiteral("Links$$Pagina ##");
    job.HeaderFooter().SetSameFont(false);
    job.WriteLn(QStringLiteral("x"));
    const QString file = Path(QStringLiteral("right.pdf"));
    job.SaveToFile(file);

    const auto words = PdfWords(file);
    // These point into the word list, which stays in scope until the checks are done.
    const PdfWord *left = nullptr;
    const PdfWord *right = nullptr;
    for (const auto &word : words) {
        if (word.Text == QLatin1String("Links"))
            left = &word;
        if (word.Text == QLatin1String("1"))
            right = &word;
    }
    ASSERT_TRUE(left && right);
    // An equal top edge proves that both parts share a line. The expected edges are 10 / 25.4 * 72
    // = 28.3 and 205 / 25.4 * 72 = 581.1 points.
    EXPECT_NEAR(left->YMin, right->YMin, 0.5);
    EXPECT_NEAR(left->XMin, 10.0 / 25.4 * 72.0, 1.0);           // left margin 10 mm
    EXPECT_NEAR(right->XMax, (210.0 - 5.0) / 25.4 * 72.0, 1.0); // right margin 5 mm
}

TEST_F(PdfPrintJob, FailedSaveLeavesNoFileAndKeepsAnEarlierOne)
{
    // A folder that does not exist: nothing can be written and nothing is left behind.
    TPDFPrintJob job;
    job.WriteLn(QStringLiteral("Inhoud"));
    const QString missing = Path(QStringLiteral("bestaat-niet/certificaat.pdf"));
    // Saving does not create the missing folder; it reports the failure with an exception.
    EXPECT_THROW(job.SaveToFile(missing), EPdfWriteError);
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A read-only folder with an earlier certificate: the earlier file stays as it was.
    const QString folder = Path(QStringLiteral("alleenlezen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString earlier = folder + QStringLiteral("/certificaat.pdf");
    {
        // The inner scope closes the file, so its bytes are on disk before the save is tried.
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("eerder");
    }
    // Without write permission on the folder no entry can be added, renamed or removed in it,
    // while the file itself keeps its own permissions.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TPDFPrintJob second;
    second.WriteLn(QStringLiteral("Nieuw"));
    bool raised = false;
    // Both outcomes are accepted, depending on the user running the test, so EXPECT_THROW would be
    // too strict; the flag selects the check on the contents.
    try {
        second.SaveToFile(earlier);
    } catch (const EPdfWriteError &error) {
        raised = true;
        EXPECT_TRUE(error.Message().contains(QLatin1String("kan niet worden geschreven")));
    }
    // Restored before the next assertion can leave the test, as the temporary folder cannot be
    // emptied while this one is read-only.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (raised) // running as root may write anyway; then the new file must be a whole PDF
        EXPECT_EQ(file.readAll(), QByteArray("eerder"));
    else
        EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // One file means that no partial or temporary file is left beside the certificate, whether the
    // save succeeded or not.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(PdfPrintJob, LandscapePagesWithoutSwapAreRecordedTurned)
{
    // The second argument decides the recorded size: false turns the page to 7016 x 4961, true
    // keeps the upright 4961 x 7016.
    TPDFPrintJob job(poLandscape, false);
    job.WriteLn(QStringLiteral("Liggend"));
    job.FinishDocument();
    ASSERT_EQ(job.Pages().size(), 1u);
    EXPECT_EQ(job.Pages().front().Size, QSize(7016, 4961));
    // Text still wraps at the portrait limit.
    EXPECT_EQ(job.FinishPoint().x(), 4961 - job.MarginsPxl().right());

    TPDFPrintJob swapped(poLandscape, true);
    swapped.WriteLn(QStringLiteral("Staand"));
    swapped.FinishDocument();
    EXPECT_EQ(swapped.Pages().front().Size, QSize(4961, 7016));

    const QString file = Path(QStringLiteral("liggend.pdf"));
    // Saving after an explicit FinishDocument must still work, and the turned size has to reach
    // the PDF: 297 mm is 841.9 points wide.
    job.SaveToFile(file);
    const PdfFacts facts = PdfInfo(file);
    EXPECT_NEAR(facts.WidthPt, 841.9, 0.5);
    EXPECT_NEAR(facts.HeightPt, 595.3, 0.5);
}
