// Lumo_Certificate.cpp
#include "model/Lumo_Certificate.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "core/VdChoiceLists.h"
#include "core/VdException.h"
#include "core/VdNumbers.h"
#include "core/VdTolerance.h"
#include "model/VdGebouw.h"
#include "model/VdProject.h"
#include "results/L_GraphicsHelper.h"
#include "results/L_PrintPDF.h"
#include "results/L_PrintTableData.h"
#include "results/L_TOLVERNpie.h"
#include "results/L_print.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kHeaderProduct = QStringLiteral("Ardeko Stofwijzer");
// The trailing blank matters: BuildCertificate appends the catalogue's release directly. Without a
// loaded catalogue the release is empty and the header line stops after this text.
const QString kHeaderDatabase = QStringLiteral("Nationale Milieudatabase ");
const QString kHeaderTitle = QStringLiteral("Lumo berekening CERTAVO-NL");
const QString kTrademarkNotice =
    QStringLiteral("CERTAVO-NL is een geregistreerd merk. Dit certificaat is opgesteld met de Ardeko "
                   "Stofwijzer volgens de Bepalingsmethode Milieuprestatie Gebouwen en GWW-werken.");
const QString kDatabaseWebAddress = QStringLiteral("www.milieudatabase.nl");

// In this order: the page header's text, the section headings, and the fill of the trademark band.
const QColor kHeaderColour(86, 120, 114);
const QColor kHeadingColour(108, 177, 80);
const QColor kBandColour(255, 130, 0);

// The building parts in their fixed order, with the colour of each part's pie slice.
const std::array<QString, 7> kPartNames = {QStringLiteral("Fundering"),    QStringLiteral("Gevels"),
                                           QStringLiteral("Binnenwanden"), QStringLiteral("Vloeren"),
                                           QStringLiteral("Daken"),        QStringLiteral("Installaties"),
                                           QStringLiteral("Inrichting")};
// Entry i belongs to kPartNames[i], so the two arrays must keep the same order. PrintCostChart
// takes the index modulo the array's size, so a part at index 7 would get the colour of index 0
// again.
const std::array<QColor, 7> kPartColours = {
    QColor(0x86, 0x89, 0x8C), QColor(0x8D, 0x64, 0xBC), QColor(0xA8, 0xAF, 0x16), QColor(0xFC, 0x7F, 0x02),
    QColor(0xD0, 0xC3, 0xDB), QColor(0xFF, 0xC2, 0x68), QColor(0xFF, 0xEF, 0xA3)};

// A line of the effects table. Aspect is the key with which PrintEffects looks up both the cost
// and the effect; Name and Unit are decoded as UTF-8 and printed as they stand, so changing a unit
// here converts no value.
struct TEffectRow {
    const char *Name;
    TMilieuAspect Aspect;
    const char *Unit;
};

// The rows print in this order. The subtotal above them comes from the results' own emission
// total, not from adding these rows up, so a row added or removed here leaves that subtotal as it
// was.
const TEffectRow kEmissionRows[] = {
    {"Klimaatsverandering", maGlobalWarming, "kg CO2 eq."},
    {"Aantasting ozonlaag", maOzonDepletion, "kg CFC-11 eq."},
    {"Humane toxiciteit", maHumanToxicity, "kg 1.4-DB eq."},
    {"Zoetwater aquatische ecotoxiciteit", maAquaticToxFreshwater, "kg 1.4-DB eq."},
    {"Mariene aquatische ecotoxiciteit", maAquaticToxSeawater, "kg 1.4-DB eq."},
    {"Terrestrische ecotoxiciteit", maTerrestrialToxicity, "kg 1.4-DB eq."},
    {"Fotochemische oxidantvorming", maPhotochemical, "kg C2H4 eq."},
    {"Verzuring", maAcidification, "kg SO2 eq."},
    {"Vermesting", maEutrophication, "kg PO4 eq."}};
const TEffectRow kDepletionRows[] = {{"Uitputting abiotische grondstoffen", maExhausAbiotic, "kg Sb eq"},
                                     {"Uitputting fossiele energiedragers", maExhausEnergy, "kg Sb eq"}};

// The chart is drawn at screen size, 6.5 cm high on a screen, and twice as wide as high so the slice
// labels have room beside the pie.
constexpr double kChartHeightInches = 2.5590551181102362205;
// The same height as kChartHeightInches, since 6.5 / 2.54 = 2.559. The inches set the size at
// which the pie is drawn, the centimetres its size on paper; change both together, or the labels
// no longer print at their intended size.
constexpr double kChartHeightCm = 6.5;
constexpr double kChartAspect = 2.0;

TPrintFont MakeFont(const QString &name, int size, TFontStyles style = {}, const QColor &colour = Qt::black)
{
    TPrintFont font;
    font.Name = name;
    font.Size = size;
    font.Style = style;
    font.Color = colour;
    return font;
}

// Shared on purpose by ReserveTrademarkBand, which reserves two empty lines in this font, and
// DrawTrademarkBand, which fills two text heights of it. With different fonts the band would no
// longer match the strip kept free for it.
TPrintFont BandFont()
{
    return MakeFont(QStringLiteral("Arial Narrow"), 6);
}

// A building without a use function is handled like one whose type is None: both end at "(geen)",
// as would a value that none of the cases names.
QString CategoryText(const TGebouwScenario &gebouw)
{
    const TGebruiksFunctie *functie = gebouw.GetGebruiksFunctie();
    switch (functie ? functie->GetGebouwType() : TGebouwType::None) {
    case TGebouwType::WN:
        return QStringLiteral("woning nieuw");
    case TGebouwType::WO:
        return QStringLiteral("woning bestaand");
    case TGebouwType::UN:
        return QStringLiteral("utiliteit nieuw");
    case TGebouwType::UO:
        return QStringLiteral("utiliteit bestaand");
    case TGebouwType::None:
        break;
    }
    return QStringLiteral("(geen)");
}

// The copyright text with its first "copyright", in any case, as the sign.
QString WithCopyrightSign(QString text)
{
    const qsizetype at = text.indexOf(QLatin1String("copyright"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, 9, QStringLiteral("©"));
    return text;
}

// A borderless table of labels and values: label, an empty centred column, and a value that wraps.
std::unique_ptr<TPrintTableData> LabelTable()
{
    auto table = std::make_unique<TPrintTableData>();
    table->SetColumn(0, QString(), 7.0, paLeft);
    table->SetColumn(1, QString(), 0.5, paCenter);
    table->SetColumn(2, QString(), 10.0, paLeft, true);
    return table;
}

// The rows a part's materials table gets; lines without product and without quantity are left out.
int PrintableLineCount(const TBouwdeel &part)
{
    // This test must stay the same as the one in MaterialsTable. PrintMaterials skips a part whose
    // count is 0 and plans its page break with the count, so a difference would give an empty
    // table or a wrong estimate. A line without a product but with a quantity does count: it
    // prints as "(Onbekend)".
    int count = 0;
    const TBouwdeelMatList &lines = part.GetBouwDeelmatList();
    for (int i = 0; i < lines.Count(); ++i) {
        const TBouwDeelMat *line = lines.GetBouwdeelMat(i);
        if (line->GetProduct() || !SameWithin(line->GetHoeveelheid(), 0.0, 1e-10))
            ++count;
    }
    return count;
}

// Falls back to 96 pixels per inch when there is no primary screen, so the chart still gets a
// usable size.
double ScreenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

// ---- Number texts -------------------------------------------------------------------------------------

QString FormatEuroAmount(int precision, int decimals, double value)
{
    return FloatToEuroText(value, precision, decimals);
}

QString FormatNumberOrZero(int precision, int decimals, double value)
{
    return FloatToNumberText(value, precision, decimals);
}

// A divisor within 1e-10 of zero, or an infinite or NaN operand, gives 0, so a building without
// floor area prints zeros instead of "inf" or "nan". Callers rely on this and do not check their
// divisors first.
double AmountPer(double amount, double divisor)
{
    if (SameWithin(divisor, 0.0, 1e-10) || !std::isfinite(amount) || !std::isfinite(divisor))
        return 0.0;
    return amount / divisor;
}

// A code that is not in the list gives an empty text, which leaves the table cell blank.
QString ChoiceTextOf(const TStringList &list, int code)
{
    const int index = list.IndexOfCode(code);
    return index >= 0 ? list.Strings(index) : QString();
}

// The printer exists for this one call. Failures arrive as exceptions, because PrintToPDF returns
// nothing but true.
bool PrintCertificateToPdf(const QString &fileName, TProject *project, TGebouwScenario *gebouw)
{
    TCertavoCertificatePrinter printer(project, gebouw);
    return printer.PrintToPDF(fileName);
}

// ---- TCertavoCertificatePrinter ------------------------------------------------------------------------

TCertavoCertificatePrinter::TCertavoCertificatePrinter(TProject *project, TGebouwScenario *gebouw)
    : Project(project), FGebouw(gebouw), FDefaultFont(MakeFont(QStringLiteral("Arial"), 9))
{
}

TCertavoCertificatePrinter::~TCertavoCertificatePrinter() = default;

// Job exists only while this method runs: it is created here, used by all the Print methods, and
// dropped on success as well as on failure. Those methods use it without a null check, so they
// must not be called from outside this path.
bool TCertavoCertificatePrinter::PrintToPDF(const QString &fileName)
{
    if (!Project || !FGebouw)
        throw EVdException(QStringLiteral("Er is geen gebouw gekozen voor het certificaat."));
    Job.reset();
    Job = std::make_unique<TPDFPrintJob>(poPortrait, false);
    // This draws the band on the pages that follow. The first page's band is drawn by
    // BuildCertificate itself, after the footer has got its final height.
    Job->OnNewPage = [this](TPrintJob &job) { DrawTrademarkBand(job); };
    try {
        BuildCertificate();
        Job->SaveToFile(fileName);
    } catch (...) {
        // Drops the half-built document before the error goes on to the caller unchanged, so no
        // job is left behind in the printer.
        Job.reset();
        throw;
    }
    Job.reset();
    return true;
}

// Null when the building has no material module or the module yields no result data. The printing
// methods test for that and print zeros, so a certificate can be made for a building without
// results.
TResultDataMatGeb *TCertavoCertificatePrinter::ResultData() const
{
    TMatModule *materials = FGebouw ? FGebouw->GetMatModule() : nullptr;
    return materials ? materials->ResultDataAs<TResultDataMatGeb>() : nullptr;
}

// The order of the steps matters: margins and fonts come first, then the header and footer with
// the reserved strip, then the margins once more, and only then the band and the sections, which
// depend on the final text area.
void TCertavoCertificatePrinter::BuildCertificate()
{
    Job->SetMargins(MakeMargins(20, 5, 15, 10));
    Job->SetFont(FDefaultFont);
    THeaderFooter &headerFooter = Job->HeaderFooter();
    headerFooter.SetSameFont(false);
    headerFooter.HeaderFont() = MakeFont(QStringLiteral("Calvert MT"), 18, {}, kHeaderColour);
    // A copy, so that making the footer two points smaller (9 becomes 7) leaves the job's text
    // font alone.
    TPrintFont footerFont = Job->Font();
    footerFont.Size -= 2;
    headerFooter.FooterFont() = footerFont;
    const QString release = NmdCatalogue ? NmdCatalogue->Release() : QString();
    headerFooter.Header() << kHeaderProduct + ProductVersionText << kHeaderDatabase + release << kHeaderTitle;
    headerFooter.Footer() << QStringLiteral(" Versie") + ProductVersionText + QLatin1Char(' ') +
                                 WithCopyrightSign(LegalCopyrightText) +
                                 QStringLiteral(" Ardeko$$Pagina ## ");
    ReserveTrademarkBand();
    Job->SetMargins(Job->Margins()); // the footer grew: the page's text limit follows it

    // Must come after the margins are set again: the band starts at FinishPoint, the end of the
    // text area, which moves up when the footer grows.
    DrawTrademarkBand(*Job);

    PrintGeneralData();
    PrintDesignInput();
    PrintEnvironmentalPerformance();
    PrintCostChart();
    PrintResults();
    PrintMaterials();
    PrintAdditionalInfo();
}

// The band lies between the text and the footer line. Extra footer blocks keep that strip free, so the
// page flow never writes over the band: two empty lines in the band's font for the band itself and, below
// them, a thin gap that keeps the footer line off the band. Footer blocks print from the last to the
// first, so the band's block comes last.
void TCertavoCertificatePrinter::ReserveTrademarkBand()
{
    TBlock &gap = Job->HeaderFooter().NewFooterBlock();
    gap.SetFont(MakeFont(QStringLiteral("Arial"), 3));
    gap.Text() << QString();
    TBlock &band = Job->HeaderFooter().NewFooterBlock();
    band.SetFont(BandFont());
    band.Text() << QString() << QString();
}

// Runs once directly for the first page and afterwards from the new-page callback, possibly in the
// middle of a section. The canvas state is therefore saved and restored, so that the band's font
// does not carry over into the text that follows.
void TCertavoCertificatePrinter::DrawTrademarkBand(TPrintJob &job)
{
    TCanvas *canvas = nullptr;
    QRect area;
    job.GetCanvasAndRect(canvas, area);
    canvas->Save();
    canvas->SetFont(BandFont());
    const int textHeight = canvas->TextHeight();
    // Starts where the text area ends and is two text heights tall, the same two lines that
    // ReserveTrademarkBand set aside.
    const QRect band(area.left(), job.FinishPoint().y(), area.width(), 2 * textHeight);
    canvas->Painter().fillRect(band, kBandColour);
    // The notice is centred on the band's lowest three quarters of a line, but kept whole inside the band.
    const int low = static_cast<int>(std::lround(0.75 * textHeight));
    const int bandEnd = band.top() + band.height();
    // With a text height of 20 and a band from 0 to 40, low is 15 and centring gives 40 - 15 + (15
    // - 20) / 2 = 23, which would let the text run to 43. The limit 40 - 20 = 20 is smaller and is
    // taken, so the text ends exactly at the band's edge.
    const int top = std::min(bandEnd - low + (low - textHeight) / 2, bandEnd - textHeight);
    const int width = canvas->TextWidth(kTrademarkNotice);
    // The text is placed by its baseline, so the ascent is added to the top worked out above.
    canvas->TextOutBaseline(band.left() + (band.width() - width) / 2, top + canvas->TextAscent(),
                            kTrademarkNotice);
    canvas->Restore();
}

// Judged by the room left, not by a record of what was printed, so a blank line counts as content
// too. Callers ask this before a page break to avoid leaving an empty page behind.
bool TCertavoCertificatePrinter::PageHasContent()
{
    // Right below the header a page has room for all its lines.
    return Job->LinesLeft() < Job->LinesPerPage();
}

// The style replaces the current one rather than adding to it. The font is saved as a copy because
// Font() gives access to the job's live font, which the next statement changes.
void TCertavoCertificatePrinter::WriteLnStyled(const QString &text, TFontStyles style)
{
    const TPrintFont saved = Job->Font();
    Job->Font().Style = style;
    Job->WriteLn(text);
    Job->SetFont(saved);
}

// Sizes follow from the font in force: with 9 points the heading prints at 11. That font is put
// back at the end, so callers can go on writing without setting it again.
void TCertavoCertificatePrinter::PrintSectionHeading(const QString &text)
{
    const TPrintFont saved = Job->Font();
    Job->WriteLn();
    Job->Font().Style = fsBold;
    Job->Font().Size = saved.Size + 2;
    Job->Font().Color = kHeadingColour;
    Job->WriteLn(text);
    Job->SetFont(saved);
    // An empty line at half size makes a narrow gap below the heading. The division is in whole
    // numbers, so 9 points give a line of 4.
    Job->Font().Size = saved.Size / 2;
    Job->WriteLn();
    Job->SetFont(saved);
}

// Takes the job's current font for the body, whereas PrintCertificateTable starts from
// FDefaultFont. A caller that has changed the font must put it back first, or the table prints in
// the changed one.
void TCertavoCertificatePrinter::PrintLabelTable(TPrintTableData &table)
{
    table.SetShowGrid(false);
    table.SetCellPadVert(0.01);
    table.SetCellPadHorz(0.0);
    table.SetBodyFont(&Job->Font());
    Job->PrintTable(table);
}

void TCertavoCertificatePrinter::PrintGeneralData()
{
    PrintSectionHeading(QStringLiteral("Algemene gegevens"));
    // Used for the two registration numbers only; the other values stay blank when they are empty.
    const auto orDash = [](const QString &text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    auto table = LabelTable();
    table->AddRow(
        {QStringLiteral("CERTAVO-NL registratienummer:"), QString(), orDash(Project->GetProjectNr())});
    table->AddRow({QStringLiteral("Dossiernummer:"), QString(), orDash(Project->GetDossierNr())});
    table->AddRow({QStringLiteral("Projectnaam:"), QString(), Project->GetDescription()});
    table->AddRow({QStringLiteral("Status berekening:"), QString(),
                   ChoiceTextOf(StatusBerekeningList, Project->GetStatusBerekening())});
    const QString dateFormat = QStringLiteral("dd-MM-yyyy");
    table->AddRow(
        {QStringLiteral("Aanmaakdatum:"), QString(), Project->GetCreatedDate().toString(dateFormat)});
    table->AddRow(
        {QStringLiteral("Laatst gewijzigd:"), QString(), Project->GetChangedDate().toString(dateFormat)});
    table->AddRow({QStringLiteral("Versie productendatabase/NMD:"), QString(),
                   NmdCatalogue ? NmdCatalogue->Versie() : QString()});
    // Empty lines at the end of the description are no lines of it.
    QStringList description = Project->GetLogDescription();
    while (!description.isEmpty() && description.last().trimmed().isEmpty())
        description.removeLast();
    // At most two lines are printed, the second marked when more follow: "a", "b", "c" prints as
    // "a" and "b...". A description of blank lines alone has become empty by now and gets no row.
    if (!description.isEmpty()) {
        table->AddRow({QStringLiteral("Beschrijving:"), QString(), description.first()});
        if (description.size() > 1)
            table->AddRow({QString(), QString(),
                           description.at(1) + (description.size() > 2 ? QStringLiteral("...") : QString())});
    }
    PrintLabelTable(*table);
}

void TCertavoCertificatePrinter::PrintDesignInput()
{
    PrintSectionHeading(QStringLiteral("Invoergegevens ontwerp"));
    WriteLnStyled(FGebouw->GetDescription(), fsBold);
    auto table = LabelTable();
    table->AddRow({QStringLiteral("Categorie:"), QString(), CategoryText(*FGebouw)});
    table->AddRow(
        {QStringLiteral("Bruto vloeroppervlak [m²]:"), QString(), FormatNumber(FGebouw->GetSurfaceBVO(), 0)});
    table->AddRow({QStringLiteral("Levensduur gebouw [jaar]:"), QString(),
                   QString::number(FGebouw->GetLevensduurGebouw())});
    PrintLabelTable(*table);
}

void TCertavoCertificatePrinter::PrintEnvironmentalPerformance()
{
    PrintSectionHeading(QStringLiteral("Milieuprestatie"));
    const TResultDataMatGeb *result = ResultData();
    const double bvo = FGebouw->GetSurfaceBVO();
    TPrintTableData amounts;
    amounts.SetColumn(0, QString(), 4.0, paLeft);
    amounts.SetColumn(1, QString(), 3.0, paRight);
    amounts.SetColumn(2, QString(), 0.5, paCenter);
    amounts.SetColumn(3, QString(), 10.0, paLeft, true);
    // The quotient is worked out from the unrounded amount, so it can differ slightly from what
    // the printed figures suggest: 149.6 over 10 m² shows as 150 / 10, with 14.96 as the result.
    // Without a floor area the result is 0.
    const auto addAmount = [&](const QString &label, double amount) {
        amounts.AddRow({label, QStringLiteral("€ %1 / %2").arg(FormatNumber(amount, 0), FormatNumber(bvo, 0)),
                        QStringLiteral("="),
                        FormatNumber(AmountPer(amount, bvo), 2) + QStringLiteral(" €/m²")});
    };
    addAmount(QStringLiteral("Schaduwprijs* [€/BVO]:"), result ? result->GetMilieuKostTot() : 0.0);
    addAmount(QStringLiteral("Emissies [€/BVO]:"), result ? result->GetMilieuEffect().GetEmissieTot() : 0.0);
    addAmount(QStringLiteral("Uitputting [€/BVO]:"),
              result ? result->GetMilieuEffect().GetUitputtingTot() : 0.0);
    PrintLabelTable(amounts);

    // The credit figure is the one the status bar and the result forms show.
    auto figure = LabelTable();
    // Bold applies to the value column alone. The empty row added next keeps the figure apart from
    // the amounts above it.
    figure->SetFontStyles({{}, {}, fsBold});
    figure->AddRow({QString(), QString(), QString()});
    figure->AddRow({QStringLiteral("Schaduwkosten per jaar per m² BVO:"), QStringLiteral("="),
                    FormatEuroAmount(10, 2, result ? result->GetSchaduwKosterM2() : 0.0)});
    PrintLabelTable(*figure);
}

// The pie is first recorded as a picture at screen size and then stretched onto the page. The
// proportion between labels and slices is thus settled before the output's resolution comes into
// play.
void TCertavoCertificatePrinter::PrintCostChart()
{
    PrintSectionHeading(QStringLiteral("Grafiek schaduwkosten per bouwonderdeel"));
    const TResultDataMatGeb *result = ResultData();
    const double ppi = ScreenPixelsPerInch();
    TTOLVERNPieGraph pie;
    QFont labelFont(PrintFontFamily(QStringLiteral("Arial")));
    // Converts 8 points to pixels: at 96 pixels per inch, 8 * 96 / 72 = 10.67, rounded to 11.
    labelFont.setPixelSize(static_cast<int>(std::lround(8 * ppi / 72.0)));
    pie.SetLabelFont(labelFont);
    if (result) {
        const QStringList &descriptions = result->GetBouwDeelDescList();
        for (int i = 0; i < result->GetBouwDeelCostLength(); ++i) {
            const double cost = result->GetBouwDeelCostList(i);
            // Parts without a positive cost get no slice.
            if (!GreaterThanWithin(cost, 0.0, 1e-10))
                continue;
            const QString label = i < descriptions.size() ? descriptions.at(i) : QString();
            // The colour goes by the part's index, not by the number of slices so far. If part 1
            // is skipped, part 2 still gets the third colour, so a part keeps its colour from one
            // building to the next.
            pie.AddSlice(label, cost, kPartColours[static_cast<size_t>(i) % kPartColours.size()]);
        }
    }
    // At 96 pixels per inch the height is 96 * 2.559 = 245.7, rounded to 246, and the width is
    // 492.
    const int height = static_cast<int>(std::lround(ppi * kChartHeightInches));
    const QSize screenSize(static_cast<int>(std::lround(height * kChartAspect)), height);
    const QPicture picture = pie.Render(screenSize);
    int pixelWidth = 0;
    int pixelHeight = 0;
    // The paper width follows from the rounded pixel size, 6.5 * 492 / 246 = 13 cm, so the
    // stretching does not distort the pie. The call fills in pixelWidth and pixelHeight, which the
    // next statement uses as the target area.
    TCanvas &canvas = Job->StartGraphics(kChartHeightCm * screenSize.width() / screenSize.height(),
                                         kChartHeightCm, paLeft, pixelWidth, pixelHeight);
    StretchPicture(canvas.Painter(), QRectF(0, 0, pixelWidth, pixelHeight), picture,
                   QRectF(QPointF(0, 0), QSizeF(screenSize)));
    Job->EndGraphics();

    // Moves down until six lines are left, so that the rule and the footnote stand at the foot of
    // the page. With six or fewer left already, nothing is added.
    while (Job->LinesLeft() > 6)
        Job->WriteLn();
    TCanvas &rule = Job->StartGraphics(5.0, 0.02, paLeft, pixelWidth, pixelHeight);
    rule.Painter().fillRect(QRect(0, 0, pixelWidth, pixelHeight), Qt::black);
    Job->EndGraphics();
    const TPrintFont saved = Job->Font();
    Job->Font().Size = saved.Size / 2;
    Job->WriteLn();
    // Ends the half-size font of the gap line. The asterisk prints at the default size and the
    // note after it two points smaller.
    Job->SetFont(FDefaultFont);
    Job->Write(QStringLiteral("* "));
    Job->Font().Size = FDefaultFont.Size - 2;
    Job->WriteLn(QStringLiteral("Schaduwprijs: de fictieve kosten die we zouden moeten maken om de "
                                "milieueffecten ongedaan te maken."));
    Job->NewPage();
    // The font is still the footnote's smaller one here; without this reset the next sections
    // would take their sizes from it.
    Job->SetFont(FDefaultFont);
}

void TCertavoCertificatePrinter::PrintResults()
{
    PrintSectionHeading(QStringLiteral("Resultaten"));
    PrintPartCosts();
    PrintEffects(QStringLiteral("[Gebouw]"));
    // Lets the materials begin on a fresh page. PrintMaterials checks PageHasContent before
    // breaking again, so this does not lead to an empty page.
    Job->NewPage();
}

void TCertavoCertificatePrinter::PrintPartCosts()
{
    if (Job->LinesLeft() < 16)
        Job->NewPage();
    WriteLnStyled(QStringLiteral("Schaduwkosten [Gebouw]"), fsUnderline);
    Job->WriteLn();
    const TResultDataMatGeb *result = ResultData();
    // Area and life come from the same result object as the costs, not from the building as in
    // PrintDesignInput. Without results both are 0, and AmountPer turns the figures into 0.
    const double bvo = result ? result->GetBVO() : 0.0;
    const double levensduur = result ? result->GetLevensduurGebouw() : 0.0;
    // Divides by the area first and then by the life: a cost of 75000 for 500 m² and 50 years
    // gives 150 and then 3 per m² per year.
    const auto perM2PerYear = [&](double cost) {
        return FormatEuroAmount(10, 2, AmountPer(AmountPer(cost, bvo), levensduur));
    };
    // Heading, parts and total are three separate tables; giving them the same widths and
    // alignment makes their columns line up as if they were one.
    const auto twoColumns = [](TPrintTableData &table) {
        table.SetColumnWidth({3.35, 4.2});
        table.SetAlignment({paLeft, paRight});
    };

    TPrintTableData heading;
    twoColumns(heading);
    heading.AddHeaderRow({QString(), QStringLiteral("Schaduwkosten")});
    heading.AddHeaderRow({QString(), QStringLiteral("per jaar per m² BVO")});
    heading.SetHeadRowLines({0, -1});
    PrintCertificateTable(8, heading);

    TPrintTableData parts;
    twoColumns(parts);
    parts.AddHeaderRow({QStringLiteral("Bouwdeel"), QString()});
    // All seven names get a row, with 0 for a part the results do not hold. The total below is the
    // results' own and is not added up from these rows.
    for (size_t i = 0; i < kPartNames.size(); ++i) {
        const int index = static_cast<int>(i);
        const double cost =
            result && index < result->GetBouwDeelCostLength() ? result->GetBouwDeelCostList(index) : 0.0;
        parts.AddRow({kPartNames[i], perM2PerYear(cost)});
    }
    PrintCertificateTable(8, parts);

    TPrintTableData total;
    twoColumns(total);
    total.AddHeaderRow({QStringLiteral("Totaal"), perM2PerYear(result ? result->GetMilieuKostTot() : 0.0)});
    PrintCertificateTable(8, total);
    Job->WriteLn();
    Job->WriteLn();
}

void TCertavoCertificatePrinter::PrintEffects(const QString &suffix)
{
    if (Job->LinesLeft() < 28)
        Job->NewPage();
    WriteLnStyled(QStringLiteral("Milieu-effecten ") + suffix, fsUnderline);
    Job->WriteLn();
    const TResultDataMatGeb *result = ResultData();
    const auto cost = [&](TMilieuAspect aspect) {
        return FormatEuroAmount(10, 0, result ? result->GetMilieuEffect().GetKosten(aspect) : 0.0);
    };
    const auto effect = [&](TMilieuAspect aspect) {
        return FormatNumberOrZero(10, 0, result ? result->GetMilieuEffect().GetEffect(aspect) : 0.0);
    };
    // Shared by the four tables below, so that their columns line up under the one heading.
    const auto fourColumns = [](TPrintTableData &table) {
        table.SetColumnWidth({5.0, 2.7, 2.7, 2.3});
        table.SetAlignment({paLeft, paRight, paRight, paLeft});
    };
    // The rows parameter is generic because the two arrays differ in length; passed by reference
    // they keep their size, which the range loop needs.
    const auto addRows = [&](TPrintTableData &table, const auto &rows) {
        for (const TEffectRow &row : rows)
            table.AddRow({QString::fromUtf8(row.Name), cost(row.Aspect), effect(row.Aspect),
                          QString::fromUtf8(row.Unit)});
    };

    TPrintTableData heading;
    fourColumns(heading);
    heading.AddHeaderRow(
        {QString(), QStringLiteral("Schaduwkosten"), QStringLiteral("Milieu-effecten"), QString()});
    PrintCertificateTable(8, heading);

    TPrintTableData emissions;
    fourColumns(emissions);
    emissions.AddHeaderRow({QStringLiteral("Emissies"),
                            FormatEuroAmount(10, 0, result ? result->GetMilieuEffect().GetEmissieTot() : 0.0),
                            QString(), QString()});
    addRows(emissions, kEmissionRows);
    PrintCertificateTable(8, emissions);

    TPrintTableData depletion;
    fourColumns(depletion);
    depletion.AddHeaderRow(
        {QStringLiteral("Uitputting"),
         FormatEuroAmount(10, 0, result ? result->GetMilieuEffect().GetUitputtingTot() : 0.0), QString(),
         QString()});
    addRows(depletion, kDepletionRows);
    PrintCertificateTable(8, depletion);

    TPrintTableData total;
    fourColumns(total);
    // Only the costs have a total. The effects are in different units, such as kg CO2 and kg SO2
    // equivalents, and cannot be added up, so their cell stays empty.
    total.AddHeaderRow({QStringLiteral("Totaal"),
                        FormatEuroAmount(10, 0, result ? result->GetMilieuKostTot() : 0.0), QString(),
                        QString()});
    PrintCertificateTable(8, total);
    Job->WriteLn();
    Job->WriteLn();
}

std::unique_ptr<TPrintTableData> TCertavoCertificatePrinter::MaterialsTable(const TBouwdeel &part) const
{
    auto table = std::make_unique<TPrintTableData>();
    table->AddColumn(QStringLiteral("Code"), 1.4, paCenter);
    table->AddColumn(QStringLiteral("Product"), 8.2, paLeft, true);
    table->AddColumn(QStringLiteral("Aantal"), 1.3, paRight);
    table->AddColumn(QStringLiteral("Eenheid"), 1.2, paLeft);
    table->AddColumn(QStringLiteral("Info"), 1.8, paLeft, true);
    table->AddColumn(QStringLiteral("Schaduwkosten"), 2.0, paRight);
    const TBouwdeelMatList &lines = part.GetBouwDeelmatList();
    for (int i = 0; i < lines.Count(); ++i) {
        const TBouwDeelMat *line = lines.GetBouwdeelMat(i);
        QString code;
        QString product;
        if (const TnmdProduct *p = line->GetProduct()) {
            code = p->GetProductCodeAsString();
            // A blank after every slash lets long product names wrap there.
            product = p->CompName().replace(QLatin1Char('/'), QStringLiteral("/ "));
        } else {
            // A line with neither product nor quantity is left out, as PrintableLineCount does.
            // One with a quantity stays in the table, so that its amount and cost remain visible
            // although the product is not known.
            if (SameWithin(line->GetHoeveelheid(), 0.0, 1e-10))
                continue;
            code = QStringLiteral("-");
            product = QStringLiteral("(Onbekend)");
        }
        table->AddRow({code, product, FormatNumber(line->GetHoeveelheid(), 1), line->GetEenheid(),
                       line->GetMaat(), FormatNumber(line->EnvCost(), 2)});
    }
    return table;
}

void TCertavoCertificatePrinter::PrintMaterials()
{
    TMatModule *materials = FGebouw->GetMatModule();
    if (!materials)
        return;
    const TBouwdeelList &parts = materials->GetBouwDeelList();
    int firstLines = -1;
    // Looks for the first part that has something to print; the loop ends as soon as one is found.
    // When there is none, the method returns before the heading, so no empty section appears.
    for (int i = 0; i < parts.Count() && firstLines < 0; ++i) {
        const int count = PrintableLineCount(*parts.GetBouwdeel(i));
        if (count > 0)
            firstLines = count;
    }
    if (firstLines < 0)
        return;
    // Breaks the page unless the first part, with eight lines added, fits in half of the room
    // left. With 50 lines left the half is 25: a part of 10 lines needs 18 and stays, one of 20
    // needs 28 and moves to a new page.
    if (Job->LinesLeft() / 2 < firstLines + 8 && PageHasContent())
        Job->NewPage();
    PrintSectionHeading(QStringLiteral("Materialen gebouw"));
    // Declared outside the loop because its address is handed to the title table of each part.
    TPrintFont titleFont = FDefaultFont;
    titleFont.Size = 8;
    titleFont.Style = fsBold;
    for (int i = 0; i < parts.Count(); ++i) {
        const TBouwdeel &part = *parts.GetBouwdeel(i);
        if (PrintableLineCount(part) == 0)
            continue;
        Job->WriteLn();
        TPrintTableData title;
        title.SetColumn(0, QString(), 12.6, paLeft);
        title.SetShowGrid(false);
        title.SetHeaderFont(&titleFont);
        // The first seven parts take their fixed name by position, whatever their own description
        // says; parts after those use their description.
        title.AddHeaderRow({i < static_cast<int>(kPartNames.size()) ? kPartNames[static_cast<size_t>(i)]
                                                                    : part.GetDescription()});
        std::unique_ptr<TPrintTableData> table = MaterialsTable(part);
        // The title goes along with the table instead of being printed here, so that a page break
        // cannot come between the two.
        PrintCertificateTable(6, *table, &title);
    }
    Job->WriteLn();
    Job->WriteLn();
}

void TCertavoCertificatePrinter::PrintAdditionalInfo()
{
    if (Job->LinesLeft() < 14)
        Job->NewPage();
    PrintSectionHeading(QStringLiteral("Aanvullende informatie"));
    const TDeviceCaps &device = Job->Device();
    const int textWidthPx = Job->FinishPoint().x() - Job->MarginsPxl().left();
    TPrintTableData info;
    // Converts the text width from pixels to centimetres through the page's size in millimetres:
    // 2000 pixels on a page of 2400 pixels and 210 mm give 2000 * 210 * 0.1 / 2400 = 17.5. The
    // wrapped text then fills the full line.
    info.SetColumn(0, QString(), textWidthPx * device.HorzSize * 0.1 / device.HorzRes, paLeft, true);
    for (const QString &row :
         {QStringLiteral(
              "De CERTAVO-NL stofwijzer maakt gebruik van de Bepalingsmethode Milieuprestatie Gebouwen "
              "en GWW-werken en de Nationale Milieudatabase, die beide onder het beheer van Stichting "
              "Bouwkwaliteit (SBK) vallen."),
          QString(),
          QStringLiteral("Dit document kan berekening van de milieuprestatie meerdere doeleinden dienen:"),
          QStringLiteral("• Certificering van duurzaam vastgoed volgens CERTAVO-NL, credit LUMO"),
          QStringLiteral("• Duurzaam Inkopen van nieuwe kantoorgebouwen"),
          QStringLiteral("• Aantonen dat voldaan wordt aan het milieuvoorschrift in Bouwbesluit 2012"),
          QString()})
        info.AddRow({row});
    PrintLabelTable(info);
    // Write leaves the line open, so the address and the full stop continue on it. The font is put
    // back before the full stop, which is therefore not underlined.
    Job->Write(QStringLiteral("Meer informatie is beschikbaar op "));
    const TPrintFont saved = Job->Font();
    Job->Font().Style = fsUnderline;
    Job->Write(kDatabaseWebAddress);
    Job->SetFont(saved);
    Job->WriteLn(QStringLiteral("."));
}

void TCertavoCertificatePrinter::PrintCertificateTable(int size, TPrintTableData &table,
                                                       TPrintTableData *titleTable)
{
    // Starts from the default font, whatever the job's current font is, so tables look the same
    // wherever they are printed; just the size is up to the caller.
    TPrintFont bodyFont = FDefaultFont;
    bodyFont.Size = size;
    TPrintFont headerFont = bodyFont;
    headerFont.Style = fsBold;
    table.SetBodyFont(&bodyFont);
    table.SetHeaderFont(&headerFont);
    table.SetCellPadHorz(0.15);
    if (titleTable)
        titleTable->SetCellPadHorz(0.15);
    // A table that would not fit the rest of the page starts on the next one, when it fits a page of its
    // own; a longer table is split over pages anyway and starts here unless too few lines are left for
    // its first rows. A page with nothing on it yet is never left empty.
    const int titleLines = titleTable ? 4 : 0;
    // An estimate: the rows plus four lines of allowance, and four more with a title. Ten rows
    // under a title count as 18.
    const int needed = table.NrRows() + 4 + titleLines;
    if (PageHasContent() && (needed >= Job->LinesLeft() || !Job->TableFits(table))) {
        // Suppose a page holds 60 lines and 15 are left. Ten rows under a title need 18, which
        // fits a page of its own, so a new page starts. Seventy rows need 78, more than a page, so
        // that table starts here, because 15 is not below the minimum of 8 + 4 = 12.
        if (needed < Job->LinesPerPage() || Job->LinesLeft() < 8 + titleLines) {
            Job->NewPage();
            // A part's title keeps a line's distance from the page header, as a section heading does.
            if (titleTable)
                Job->WriteLn();
        }
    }
    // Printed only after the page has been settled, so the title lands directly above its table.
    if (titleTable)
        Job->PrintTable(*titleTable);
    Job->PrintTable(table);
}
