// CertificateTest.cpp
// The certificate of a calculated sample building, read back from the PDF as a viewer shows it: the page
// size and count, the sections in their order, header, footer and band on every page, the credit figure,
// the project data, the materials list; and the refusals and failures that must leave no file behind. Set
// VD_CERTIFICATE_SAMPLE to a file name to keep the sample certificate for looking at it.
#include "model/Lumo_Certificate.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdException.h"
#include "core/VdNumbers.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "results/L_PrintPDF.h"
#include "support/NmdTestCatalogue.h"
#include "support/PrintPdfProbe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Follows one building from model to paper: the fixture makes a project with a single new
// dwelling, tests add material lines and have the project calculate, PrintCertificateToPdf writes
// into a temporary folder, and the probe helpers turn the PDF back into page texts and word boxes
// to search. The order matters: lines go in before Calculate, and the expected figure is read from
// the building's result after it. Texts are matched literally, so a change of wording in the
// certificate shows up here. The last tests leave the PDF aside and check the helpers for amounts,
// numbers and choice texts directly.
const QStringList kSections = {QStringLiteral("Algemene gegevens"),
                               QStringLiteral("Invoergegevens ontwerp"),
                               QStringLiteral("Milieuprestatie"),
                               QStringLiteral("Grafiek schaduwkosten per bouwonderdeel"),
                               QStringLiteral("Resultaten"),
                               QStringLiteral("Materialen gebouw"),
                               QStringLiteral("Aanvullende informatie")};

// Compared with single words from the PDF when the chart labels are collected, so a part name of
// two words would not be found that way. The length of the list is also the number of labels
// expected.
const QStringList kPartNames = {QStringLiteral("Fundering"),    QStringLiteral("Gevels"),
                                QStringLiteral("Binnenwanden"), QStringLiteral("Vloeren"),
                                QStringLiteral("Daken"),        QStringLiteral("Installaties"),
                                QStringLiteral("Inrichting")};

// What a number text of an infinite or undefined value looks like.
const QRegularExpression kInfiniteOrUndefined(QStringLiteral("\\b(inf|nan)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);

// The sample catalogue's products by the part their code belongs to.
struct TPartProducts {
    TBouwdeelSoort Soort;
    const char *Prefix;
    // First and Last are both inclusive, and a code is Prefix followed by the number: FU with 101
    // and 107 gives the seven codes FU101 up to FU107.
    int First;
    int Last;
};
// The ranges add up to 7 + 12 + 8 + 11 + 9 + 9 + 5 = 61 products; the lower bound of 50 in the
// full certificate test leans on that total.
const TPartProducts kSampleProducts[] = {
    {TBouwdeelSoort::Fundering, "FU", 101, 107},    {TBouwdeelSoort::Gevels, "GV", 201, 212},
    {TBouwdeelSoort::Binnenwanden, "BW", 301, 308}, {TBouwdeelSoort::Vloeren, "VL", 401, 411},
    {TBouwdeelSoort::Daken, "DK", 501, 509},        {TBouwdeelSoort::Installaties, "IN", 601, 609},
    {TBouwdeelSoort::Inrichting, "IR", 701, 705}};

// GoogleTest makes a new fixture object for each test, so project, building and folder are never
// shared between tests; the catalogue and the environment variable are process-wide and are
// handled apart.
class Certificate : public ::testing::Test {
protected:
    // Called once for the suite, before the first SetUp, so what it puts in place is shared by the
    // tests of this fixture.
    static void SetUpTestSuite() { UseShippedCatalogue(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // FProject and FBuilding without checking them.
        ASSERT_TRUE(FDir.isValid());
        // The calculation cache goes to a folder of the test's own.
        FSavedDataHome = qgetenv("XDG_DATA_HOME");
        // The environment belongs to the whole process, so the old value is saved first; otherwise
        // later tests would inherit a folder that is removed together with this fixture.
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        FProject = TFactory::CreateProject();
        FProject->SetDescription(QStringLiteral("Kantoor aan de gracht"));
        // CreateProject already supplies one neighbourhood as the first child, so that one is
        // used. The cast gives null if the node is of another type.
        auto *wijk = dynamic_cast<TWijk_UI *>(FProject->GetKidList().DataNodes(0));
        ASSERT_NE(wijk, nullptr);
        FBuilding = wijk->InsertWN()->GetOntwerp();
        // Floor area and life span start out nonzero; the test on infinite figures sets them to
        // zero itself. The 1250 returns on the first page as "1.250", with a dot for the
        // thousands.
        FBuilding->SetSurfaceBVO(1250.0);
        FBuilding->SetLevensduurGebouw(75);
    }

    // Runs after a failed assertion in the test body too, so a failing test does not pass its data
    // folder on to the next one.
    void TearDown() override { RestoreDataHome(); }

    // Gives a reference into the building's own model, so lines added through it take part in the
    // next calculation. The result of FindSoort is used unchecked: the building must have a part
    // of the kind asked for.
    TBouwdeelMatList &Lines(TBouwdeelSoort soort) const
    {
        return FBuilding->GetMatModule()->GetBouwDeelList().FindSoort(soort)->GetBouwDeelmatList();
    }

    // The list takes over the line through the unique_ptr; the returned pointer is borrowed and
    // must not be deleted.
    TBouwDeelMat *AddLine(TBouwdeelSoort soort, const QString &code, double quantity) const
    {
        TBouwDeelMat *line = Lines(soort).Add(std::make_unique<TBouwDeelMat>());
        line->SetProductCode(code);
        line->SetHoeveelheid(quantity);
        return line;
    }

    // Every product of the sample catalogue in its own part, so the materials list runs over pages.
    void FurnishWithEveryProduct() const
    {
        // Runs on across the parts, so quantities cycle through 10, 17, 24 up to 66 and then start
        // again: FU101 gets 10, GV202 is the ninth line and gets 66, GV203 gets 10. None is zero,
        // because a line with quantity zero is left out of the certificate.
        int n = 0;
        for (const TPartProducts &part : kSampleProducts)
            for (int code = part.First; code <= part.Last; ++code)
                AddLine(part.Soort, QString::fromLatin1(part.Prefix) + QString::number(code),
                        10.0 + 7 * (n++ % 9));
    }

    // Reads the live result of the building, so it has to be called after Calculate to give the
    // figures of the lines added.
    TResultDataMatGeb &Result() const
    {
        return *FBuilding->GetMatModule()->ResultDataAs<TResultDataMatGeb>();
    }

    // Uses EXPECT because a fatal assertion is not allowed in a function that returns a value.
    // Calls with the default name write to the same file, so a test that prints twice must read
    // the first result before the second call.
    QString Write(const QString &name = QStringLiteral("certificaat.pdf")) const
    {
        const QString file = FDir.filePath(name);
        EXPECT_TRUE(PrintCertificateToPdf(file, FProject.get(), FBuilding));
        return file;
    }

    // Declared before the project, so it is destroyed after it: the folder and its contents are
    // still there while the project is taken down.
    QTemporaryDir FDir;
    QByteArray FSavedDataHome;

    void RestoreDataHome() const
    {
        // qgetenv gives an empty array for a variable that is not set, so empty means there is
        // nothing to put back. A variable that was set but empty is removed too, which the XDG
        // rules treat alike.
        if (FSavedDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", FSavedDataHome);
    }
    std::unique_ptr<TProject_UI> FProject;
    // Borrowed from the tree below FProject and valid no longer than that project.
    TGebouwScenario *FBuilding = nullptr;
};

// One large building serves these checks together, because the label check needs cost in all seven
// parts and the list check needs enough lines to fill pages.
TEST_F(Certificate, ASampleBuildingGivesAFullA4CertificateWithItsFigure)
{
    FurnishWithEveryProduct();
    AddLine(TBouwdeelSoort::Daken, QStringLiteral("ONBEKEND"), 2.0);  // no such product: "(Onbekend)"
    AddLine(TBouwdeelSoort::Daken, QStringLiteral("ONBEKEND2"), 0.0); // left out
    // Index 1 of the status list, which the first page must show as "Definitief".
    FProject->SetStatusBerekening(1);
    // Five lines go in, but the first page has room for two: the second must end in "..." and the
    // third must not appear.
    FProject->SetLogDescription({QStringLiteral("Eerste regel"), QStringLiteral("Tweede regel"),
                                 QStringLiteral("Derde"), QStringLiteral("Vierde"),
                                 QStringLiteral("Vijfde")});
    FProject->Calculate();
    // Fatal, because with a figure of zero the later checks on amount and slices would say nothing
    // about a real calculation.
    ASSERT_GT(Result().GetSchaduwKosterM2(), 0.0);

    const QString file = Write();
    const QByteArray keep = qgetenv("VD_CERTIFICATE_SAMPLE");
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite, so an older sample has to be removed first.
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }

    const PdfFacts facts = PdfInfo(file);
    EXPECT_TRUE(facts.PageSizeLine.contains(QLatin1String("A4"))) << facts.PageSizeLine.toStdString();
    const QStringList pages = PdfPageTexts(file);
    // Fatal, since the checks below index the first page directly.
    ASSERT_GE(pages.size(), 3);
    EXPECT_EQ(facts.Pages, pages.size());
    const QString release = NmdCatalogue->Release();
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Pagina %1").arg(p + 1)));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Ardeko Stofwijzer") + ProductVersionText));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Nationale Milieudatabase ") + release));
        EXPECT_TRUE(pages[p].contains(QLatin1String("Lumo berekening CERTAVO-NL")));
        EXPECT_TRUE(pages[p].contains(QLatin1String("CERTAVO-NL is een geregistreerd merk")));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Versie") + ProductVersionText + QStringLiteral(" ©")));
    }
    // Joined with a form feed, so a plain text search cannot match across the end of one page and
    // the start of the next.
    const QString all = pages.join(QLatin1Char('\f'));
    qsizetype at = 0;
    for (const QString &section : kSections) {
        // Searching from the previous hit is what proves the order. A missing section gives -1 and
        // fails, and the max below keeps the old position so the remaining sections are still
        // checked from there.
        const qsizetype found = all.indexOf(section, at);
        EXPECT_GE(found, at) << section.toStdString();
        at = std::max(at, found);
    }

    // The credit figure is the building's own, as the status bar shows it.
    const QString figure = FormatEuroAmount(10, 2, Result().GetSchaduwKosterM2());
    EXPECT_TRUE(pages[0].contains(figure)) << figure.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Schaduwkosten per jaar per m² BVO:")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Definitief")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Kantoor aan de gracht")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("Tweede regel...")));
    EXPECT_FALSE(pages[0].contains(QLatin1String("Derde")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("woning nieuw")));
    EXPECT_TRUE(pages[0].contains(QLatin1String("1.250")));
    EXPECT_TRUE(pages[0].contains(NmdCatalogue->Versie()));
    // No project number and no file number: a dash for each.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("registratienummer:\\s+-\\s"))));
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Dossiernummer:\\s+-\\s"))));
    // Every part has cost: every part has its slice label on the first page, and no two labels overlap,
    // however thin their slices.
    std::vector<PdfWord> labels;
    // PdfWord counts pages from 1, whereas the list of page texts counts from 0.
    for (const PdfWord &word : PdfWords(file))
        if (word.Page == 1 && kPartNames.contains(word.Text))
            labels.push_back(word);
    EXPECT_EQ(labels.size(), static_cast<size_t>(kPartNames.size()));
    // Compares each pair once: seven labels make 21 pairs.
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const PdfWord &a = labels[i];
            const PdfWord &b = labels[j];
            // Two boxes are apart when they clear each other on at least one axis. Vertically an
            // overlap of up to 0.5 is accepted: a box ending at 100.4 and one starting at 100.0
            // still pass, as 100.4 <= 100.5.
            const bool apart =
                a.XMax <= b.XMin || b.XMax <= a.XMin || a.YMax <= b.YMin + 0.5 || b.YMax <= a.YMin + 0.5;
            EXPECT_TRUE(apart) << a.Text.toStdString() << " over " << b.Text.toStdString();
        }

    EXPECT_TRUE(all.contains(QLatin1String("Schaduwkosten [Gebouw]")));
    EXPECT_TRUE(all.contains(QLatin1String("Milieu-effecten [Gebouw]")));
    EXPECT_TRUE(all.contains(QLatin1String("Klimaatsverandering")));
    EXPECT_TRUE(all.contains(QLatin1String("Uitputting fossiele energiedragers")));
    EXPECT_TRUE(all.contains(QLatin1String("(Onbekend)")));
    EXPECT_TRUE(all.contains(QLatin1String("www.milieudatabase.nl")));
    // The search is case-sensitive, so the "(Onbekend)" shown for a missing product does not
    // match; this proves that neither unknown code is printed.
    EXPECT_FALSE(all.contains(QLatin1String("ONBEKEND")));
    // Every line with a product appears once in the materials list, after its heading.
    const qsizetype materials = all.indexOf(QLatin1String("Materialen gebouw"));
    int products = 0;
    for (const TPartProducts &part : kSampleProducts)
        for (int i = 0; i < Lines(part.Soort).Count(); ++i) {
            // The two unknown codes give lines without a product, which are skipped here.
            const TnmdProduct *product = Lines(part.Soort).GetBouwdeelMat(i)->GetProduct();
            if (!product)
                continue;
            ++products;
            const QString code = product->GetProductCodeAsString();
            EXPECT_EQ(all.count(code), 1) << code.toStdString();
            EXPECT_GT(all.indexOf(code), materials) << code.toStdString();
        }
    // Guards the loop itself: if products were not found in the catalogue, the checks inside it
    // would be skipped and pass unnoticed.
    EXPECT_GT(products, 50);
    EXPECT_FALSE(all.contains(kInfiniteOrUndefined));
}

TEST_F(Certificate, ABuildingWithoutFloorAreaOrLifeSpanPrintsNoInfiniteFigures)
{
    AddLine(TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
    // Calculated with life span zero while the floor area is still 1250; the loop then prints once
    // with that area and once with both values at zero, without calling Calculate again.
    FBuilding->SetLevensduurGebouw(0);
    FProject->Calculate();
    for (const double bvo : {1250.0, 0.0}) {
        FBuilding->SetSurfaceBVO(bvo);
        const QString all = PdfPageTexts(Write()).join(QLatin1Char('\f'));
        EXPECT_TRUE(all.contains(QStringLiteral("Schaduwkosten per jaar per m² BVO:")));
        EXPECT_FALSE(all.contains(kInfiniteOrUndefined)) << bvo;
    }
}

TEST_F(Certificate, PartsWithoutCostGetNoSliceAndNoMaterialsOfTheirOwn)
{
    AddLine(TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
    FProject->Calculate();
    const QStringList pages = PdfPageTexts(Write());
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QLatin1String("Gevels")));
    EXPECT_FALSE(pages[0].contains(QLatin1String("Fundering")));
    // Starts at the third page, so a part name on the two pages before it does not count against
    // the materials list.
    const QString materials = pages.mid(2).join(QLatin1Char('\f'));
    EXPECT_TRUE(materials.contains(QLatin1String("GV201")));
    EXPECT_FALSE(materials.contains(QLatin1String("Fundering")));
}

TEST_F(Certificate, ABuildingWithoutMaterialsStillGetsItsCertificate)
{
    FProject->Calculate();
    const QStringList pages = PdfPageTexts(Write());
    ASSERT_GE(pages.size(), 3);
    const QString all = pages.join(QLatin1Char('\f'));
    EXPECT_FALSE(all.contains(QLatin1String("Materialen gebouw")));
    EXPECT_TRUE(all.contains(QLatin1String("Aanvullende informatie")));
    // No lines means no cost, and a zero amount takes the same form as other whole amounts, with
    // two dashes for the two decimals.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("€ 0,--")));
    // The status is not set in this test, so this is what a new project shows.
    EXPECT_TRUE(pages[0].contains(QLatin1String("Indicatief")));
}

TEST_F(Certificate, ALongPartRunsOverPagesWithItsColumnHeadingsOnEach)
{
    // Codes repeat in a cycle of eleven, GV201 to GV211, so i = 11 is GV201 again. Quantities run
    // from 1000 to 1149 without repeats, which lets the end of the test tell the lines apart.
    for (int i = 0; i < 150; ++i)
        AddLine(TBouwdeelSoort::Gevels, QStringLiteral("GV2%1").arg(1 + i % 11, 2, 10, QLatin1Char('0')),
                1000.0 + i);
    FProject->Calculate();
    const QString file = Write();
    const QByteArray keep = qgetenv("VD_CERTIFICATE_LONG");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(file, QString::fromLocal8Bit(keep));
    }
    const QStringList pages = PdfPageTexts(file);
    ASSERT_GE(pages.size(), 4);
    // A long first part does not leave the page after the results empty.
    EXPECT_TRUE(pages[2].contains(QLatin1String("Materialen gebouw")));
    int pagesWithLines = 0;
    for (int p = 2; p < pages.size(); ++p) {
        // Pages without a product line, such as closing information, need no column headings.
        if (!pages[p].contains(QLatin1String("GV2")))
            continue;
        ++pagesWithLines;
        EXPECT_TRUE(pages[p].contains(QLatin1String("Schaduwkosten"))) << p + 1;
        EXPECT_TRUE(pages[p].contains(QLatin1String("Eenheid"))) << p + 1;
    }
    // With lines on a single page the repeated headings would not have been tested.
    EXPECT_GE(pagesWithLines, 2);
    // Every quantity once, in order.
    const QString all = pages.join(QLatin1Char('\f'));
    qsizetype at = 0;
    for (int i = 0; i < 150; ++i) {
        const QString quantity = FormatNumber(1000.0 + i, 1);
        const qsizetype found = all.indexOf(quantity, at);
        // Strictly greater, because the search starts at the previous hit and the same spot must
        // not count twice. Fatal, so that a -1 never becomes the next starting point.
        ASSERT_GT(found, at) << quantity.toStdString();
        at = found;
    }
}

TEST_F(Certificate, AFailingWriteLeavesNoFile)
{
    AddLine(TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
    FProject->Calculate();
    // The parent folder does not exist, so the file cannot be created.
    const QString missing = FDir.filePath(QStringLiteral("bestaat-niet/certificaat.pdf"));
    EXPECT_THROW(PrintCertificateToPdf(missing, FProject.get(), FBuilding), EPdfWriteError);
    EXPECT_FALSE(QFile::exists(missing));
    // A folder in the way of the file: the write fails and nothing is left beside it.
    const QString blocked = FDir.filePath(QStringLiteral("map.pdf"));
    ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("map.pdf")));
    EXPECT_THROW(PrintCertificateToPdf(blocked, FProject.get(), FBuilding), EPdfWriteError);
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    // Lists plain files directly in the folder: the blocking folder itself does not count, but a
    // half-written file left next to it would.
    const QStringList left = QDir(FDir.path()).entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
    // Without a building there is nothing to certify, and nothing is written.
    const QString none = FDir.filePath(QStringLiteral("leeg.pdf"));
    EXPECT_THROW(PrintCertificateToPdf(none, FProject.get(), nullptr), EVdException);
    EXPECT_FALSE(QFile::exists(none));
}

struct TEuroCase {
    double Value;
    int Decimals;
    // Held as UTF-8 and converted with fromUtf8 in the test; read as Latin-1, the euro sign would
    // turn into three other characters.
    const char *Expected;
};

class CertificateMoney : public ::testing::TestWithParam<TEuroCase> {};

TEST_P(CertificateMoney, ShowsDashesForWholeAmounts)
{
    const TEuroCase &c = GetParam();
    EXPECT_EQ(FormatEuroAmount(10, c.Decimals, c.Value), QString::fromUtf8(c.Expected));
}

// A whole amount gets dashes in place of decimals, two for 2 decimals and one for 0; 12.5 has
// cents and stays "12,50". With 0 decimals 1234.4 is first rounded, so it counts as whole and
// becomes "1.234,-".
INSTANTIATE_TEST_SUITE_P(Cases, CertificateMoney,
                         ::testing::Values(TEuroCase{12.0, 2, "€ 12,--"}, TEuroCase{12.5, 2, "€ 12,50"},
                                           TEuroCase{12.0, 0, "€ 12,-"}, TEuroCase{1234.4, 0, "€ 1.234,-"},
                                           TEuroCase{0.0, 2, "€ 0,--"}));

TEST(CertificateNumbers, ZeroEffectsAndZeroDivisors)
{
    EXPECT_EQ(FormatNumberOrZero(10, 0, 0.0), QStringLiteral("0"));
    EXPECT_EQ(FormatNumberOrZero(10, 0, 5678.3), QStringLiteral("5.678"));
    // A zero divisor gives zero instead of infinity, while 100 per 4 is the ordinary 25.
    EXPECT_EQ(AmountPer(100.0, 0.0), 0.0);
    EXPECT_EQ(AmountPer(100.0, 4.0), 25.0);
    EXPECT_EQ(ChoiceTextOf(StatusBerekeningList, 0), QStringLiteral("Indicatief"));
    EXPECT_EQ(ChoiceTextOf(StatusBerekeningList, 1), QStringLiteral("Definitief"));
    // An index beyond the list gives an empty text rather than an error.
    EXPECT_EQ(ChoiceTextOf(StatusBerekeningList, 7), QString());
}

} // namespace
