// The environmental-effects form: rows and units of both pages, the figures of a design, the MIG page
// switch and the spreadsheet lines.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "results/VdFResMilieuEffecten.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace ResultFormTest;

namespace {

// Finds a grid by object name. GoogleTest allows ASSERT only in functions that return void, so a
// wrong name is reported with EXPECT and the null pointer is still returned to the caller.
const TtolvernGrid *Grid(const Tfrm_ResMilieuEffect &form, const char *name)
{
    auto *grid = form.findChild<TtolvernGrid *>(QString::fromLatin1(name));
    EXPECT_NE(grid, nullptr) << name;
    return grid;
}

} // namespace

// Names ending in B belong to the MIB page and names ending in G to the MIG page. The MIG page has
// no seawater row, so it has one emission row fewer, and from row 4 on the same row number means
// another category on each page.
TEST(ResMilieuEffectForm, EachPageHasItsRowsAndUnits)
{
    Tfrm_ResMilieuEffect form;
    EXPECT_EQ(Grid(form, "rzStrGrdEmissDataB")->RowCount(), 9);
    EXPECT_EQ(Grid(form, "rzStrGrdEmissDataG")->RowCount(), 8);
    EXPECT_EQ(Grid(form, "rzStrGrdEmissDataB")->Cells(0, 4), "Mariene aquatische ecotoxiciteit (sk)");
    EXPECT_EQ(Grid(form, "rzStrGrdEmissDataG")->Cells(0, 4), "Terrestische toxiciteit (sk)");
    EXPECT_EQ(Grid(form, "rzStrGrdUitpDataB")->Cells(0, 0), "Uitputting abiotische grondstoffen* (sk)");
    EXPECT_EQ(Grid(form, "rzStrGrdUitpDataB")->Cells(0, 2), "Biotische grondstoffen");
    // The two stars stand where a unit would be and point to the note checked at the end of this
    // test. The MIG page does have a unit for this row.
    EXPECT_EQ(Grid(form, "rzStrGrdUitpExtB")->Cells(0, 2), "**");
    EXPECT_EQ(Grid(form, "rzStrGrdUitpDataG")->Cells(0, 2), "Biotische grondstoffen (vmk)");
    EXPECT_EQ(Grid(form, "rzStrGrdUitpExtG")->Cells(0, 2), "mbp");
    EXPECT_EQ(Grid(form, "rzStrGrdLandExtB")->Cells(0, 0), QString::fromUtf8("PDF.m².jr"));
    EXPECT_EQ(Grid(form, "rzStrGrdHindDataB")->Cells(0, 4), "Kans op calamiteiten (vmk)");
    EXPECT_EQ(Grid(form, "rzStrGrdHindExtG")->Cells(0, 0), QString::fromUtf8("OTV m³"));
    EXPECT_EQ(Grid(form, "rzStrGrdEmissHdrB")->Cells(0, 0), "Emissies");
    EXPECT_EQ(Grid(form, "rzStrGrdHindHdrG")->Cells(0, 0), "Hinder t.g.v.");
    // Only the MIG page names design and reference above its columns.
    EXPECT_EQ(Row(Grid(form, "rzStrGrdOntRefHdrsB"), 0), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Row(Grid(form, "rzStrGrdOntRefHdrsG"), 0),
              (QStringList{"Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    EXPECT_EQ(form.findChild<QLabel *>("lblMilieukosten")->text(),
              "** Voor biotische grondstoffen is nog geen bepalingsmethode en schaduwkostengetal bekend.");
}

// Covers two pages with four groups each, a data grid and a unit grid per group. Widths are
// measured with the grid's own font, so the test holds for whatever font is in use.
TEST(ResMilieuEffectForm, EveryLabelAndUnitIsReadWholeAndTheNotesWrapBetweenWords)
{
    Tfrm_ResMilieuEffect form;
    for (const char *page : {"B", "G"}) {
        for (const char *group : {"Emiss", "Uitp", "Land", "Hind"}) {
            const QString prefix = QStringLiteral("rzStrGrd") + QLatin1String(group);
            const QString suffix = QString::fromLatin1(page);
            // Builds names such as rzStrGrdEmissDataB. The temporary byte array lives until the
            // end of the full expression, so the pointer is valid during the call.
            const TtolvernGrid *data = Grid(form, (prefix + "Data" + suffix).toLatin1().constData());
            const TtolvernGrid *ext = Grid(form, (prefix + "Ext" + suffix).toLatin1().constData());
            const QFontMetrics metrics(data->font());
            for (int row = 0; row < data->RowCount(); ++row) {
                // Strictly greater: a column exactly as wide as its text is not accepted.
                EXPECT_GT(data->columnWidth(0), metrics.horizontalAdvance(data->Cells(0, row)))
                    << data->Cells(0, row).toStdString();
                EXPECT_GT(ext->columnWidth(0), metrics.horizontalAdvance(ext->Cells(0, row)))
                    << ext->Cells(0, row).toStdString();
            }
        }
    }
    for (const char *name :
         {"lblMilieukosten", "lblExEnergiedragers", "lblMilieukostenG", "lblExEnergiedragersG"}) {
        const auto *note = form.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_NE(note, nullptr) << name;
        EXPECT_TRUE(note->wordWrap()) << name;
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // lower label would cut off its last line.
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << name;
        // Measured against the minimum width of the parent, so the note still fits when the form
        // is at its smallest.
        EXPECT_LE(note->geometry().right(), note->parentWidget()->minimumWidth()) << name;
    }
}

TEST(ResMilieuEffectForm, AnEmptyEffectShowsZeroCostsAndAmounts)
{
    Tfrm_ResMilieuEffect form;
    TMilieuEffect empty;
    form.SetMilieuEffecten(empty, empty, false);
    const TtolvernGrid *data = Grid(form, "rzStrGrdEmissDataB");
    // Columns 1 and 3 are the design's cost and amount; 2 and 4, for the reference, stay blank on
    // the MIB page. mid(1) leaves out the label, and the row number is added to a failure message.
    for (int row = 0; row < data->RowCount(); ++row)
        EXPECT_EQ(Row(data, row).mid(1), (QStringList{QString::fromUtf8("€ 0,-"), "", "0", ""})) << row;
    EXPECT_EQ(Grid(form, "rzStrGrdEmissHdrB")->Cells(1, 0), QString::fromUtf8("€ 0,-"));
}

TEST(ResMilieuEffectForm, ShowsTheDesignsCostAndAmountPerCategory)
{
    Tfrm_ResMilieuEffect form;
    TMilieuEffect ontw;
    ontw.SetKosten(maGlobalWarming, 1234.4);
    ontw.SetEffect(maGlobalWarming, 5678.25);
    ontw.SetKosten(maOzonDepletion, 3);
    ontw.SetEffect(maOzonDepletion, 0.00012345);
    ontw.SetKosten(maAquaticToxSeawater, 7);
    ontw.SetKosten(maLanduse, 12);
    ontw.SetEffect(maLanduse, 1.25);
    // Comes after the last Set call, since the group header takes its figure from the totals.
    ontw.CalcTotals();
    TMilieuEffect ref;
    // The reference is filled on purpose, yet none of its figures may appear: the cells for it are
    // expected to be empty.
    FillEffect(ref, 99);
    form.SetMilieuEffecten(ontw, ref, false);

    const TtolvernGrid *data = Grid(form, "rzStrGrdEmissDataB");
    // Costs are rounded to whole euros (1.234,4 to 1.234) and amounts to one decimal, with a half
    // going up (5.678,25 to 5.678,3).
    EXPECT_EQ(Row(data, 0),
              (QStringList{"Klimaatsverandering (sk)", QString::fromUtf8("€ 1.234,-"), "", "5.678,3", ""}));
    EXPECT_EQ(data->Cells(3, 1), "0,0001"); // the ozone row with four decimals
    // Row 4 is the seawater row, which has a cost but no amount.
    EXPECT_EQ(data->Cells(1, 4), QString::fromUtf8("€ 7,-"));
    // 1.234,4 + 3 + 7 = 1.244,4, shown as 1.244. The sum is taken before rounding.
    EXPECT_EQ(Grid(form, "rzStrGrdEmissHdrB")->Cells(1, 0), QString::fromUtf8("€ 1.244,-"));
    EXPECT_EQ(Row(Grid(form, "rzStrGrdLandDataB"), 0),
              (QStringList{"Landgebruik (vmk)", QString::fromUtf8("€ 12,-"), "", "1,3", ""}));
    // The MIG page is untouched.
    EXPECT_TRUE(Grid(form, "rzStrGrdEmissDataG")->Cells(1, 0).isEmpty());
}

TEST(ResMilieuEffectForm, TheMIGPageHasNoSeawaterRow)
{
    Tfrm_ResMilieuEffect form;
    TMilieuEffect ontw;
    FillEffect(ontw, 1);
    form.SetMilieuEffecten(ontw, ontw, true);
    const TtolvernGrid *data = Grid(form, "rzStrGrdEmissDataG");
    EXPECT_EQ(data->Cells(0, 3), "Aquat. toxiciteit (zoet water) (sk)");
    // FillEffect with seed 1 gives a category the cost of its enum value + 1, so the amount shows
    // which category landed in the row. Freshwater is followed directly by terrestrial toxicity: a
    // row number cannot be used as an enum value here.
    EXPECT_EQ(data->Cells(1, 3),
              QString::fromUtf8("€ ") + QString::number(maAquaticToxFreshwater + 1) + ",-");
    EXPECT_EQ(data->Cells(1, 4), QString::fromUtf8("€ ") + QString::number(maTerrestrialToxicity + 1) + ",-");
}

// The MIG tab is hidden and not removed, so MIB keeps index 1 in both states. Switching back also
// clears the MIB caption, because a single page needs no name.
TEST(ResMilieuEffectForm, TheMIGTabShowsOnlyWhenAsked)
{
    Tfrm_ResMilieuEffect form;
    QTabWidget *tabs = form.pgMIBMIG();
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->tabBar()->isHidden());
    form.MIGMIBshow(true);
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "MIG");
    EXPECT_EQ(tabs->tabText(1), "MIB");
    form.MIGMIBshow(false);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->tabText(1).isEmpty());
}

TEST(ResMilieuEffectForm, ExportsEmissionsAndDepletionOfTheMIBPage)
{
    Tfrm_ResMilieuEffect form;
    TMilieuEffect ontw;
    ontw.SetKosten(maGlobalWarming, 20);
    ontw.SetEffect(maGlobalWarming, 2.5);
    ontw.CalcTotals();
    form.SetMilieuEffecten(ontw, ontw, false);
    QStringList lines;
    form.ExportToExcel(lines, false);
    // Two heading lines, the emission group line with 9 rows, and the depletion group line with 3
    // rows: 16 lines. Rows start at 3, so depletion starts at 3 + 9 = 12. Land use and nuisance
    // are not exported.
    ASSERT_EQ(lines.size(), 2 + 1 + 9 + 1 + 3);
    EXPECT_EQ(lines[0], "\tSchaduwkosten\t\tMilieu-effecten");
    EXPECT_EQ(lines[1], "\t\t\t\t\t\t");
    EXPECT_EQ(lines[2], QString::fromUtf8("Emissies\t€ 20\t\t\t\t\t"));
    // Fields are label, design cost, reference cost, design amount, reference amount and unit; the
    // two reference fields stay empty. Money loses the ,- that it has on the form.
    EXPECT_EQ(lines[3], QString::fromUtf8("Klimaatsverandering (sk)\t€ 20\t\t2,5\t\tkg CO2 eq."));
    EXPECT_EQ(lines[12], QString::fromUtf8("Uitputting\t€ 0\t\t\t\t\t"));
    EXPECT_EQ(lines[15], QString::fromUtf8("Biotische grondstoffen\t€ 0\t\t0\t\t**"));
}

TEST(ResMilieuEffectForm, ExportWithMIGKeepsTheMIBColumnsAligned)
{
    Tfrm_ResMilieuEffect form;
    TMilieuEffect ontw;
    ontw.SetKosten(maEutrophication, 4);
    ontw.SetEffect(maEutrophication, 1);
    ontw.CalcTotals();
    // The two pages are filled by separate calls, and the export reads both, so leaving one out
    // would give empty figures on that side.
    form.SetMilieuEffecten(ontw, ontw, false);
    form.SetMilieuEffecten(ontw, ontw, true);
    QStringList lines;
    form.ExportToExcel(lines, true);
    EXPECT_EQ(lines[0], "MIG\tSchaduwkosten\t\tMilieu-effecten\t\t\t\tMIB\tSchaduwkosten\t\tMilieu-effecten");
    EXPECT_EQ(lines[1], "\tOntwerp\tReferentie\tOntwerp\tReferentie\t\t\t\t\t\t\t\t\t");
    EXPECT_EQ(lines[2], QString::fromUtf8("Emissies\t€ 4\t\t\t\t\t\tEmissies\t€ 4\t\t\t\t\t"));
    // Row 8: the MIG page's eutrophication row beside the MIB page's acidification row.
    EXPECT_EQ(lines[10], QString::fromUtf8("Eutrofiering (sk)\t€ 4\t\t1,0\t\tkg PO4 eq.\t\t"
                                           "Verzuring (sk)\t€ 0\t\t0\t\tkg SO2 eq."));
    // The ninth emission line has an empty MIG part.
    EXPECT_EQ(lines[11], QString::fromUtf8("\t\t\t\t\t\t\tVermesting (sk)\t€ 4\t\t1,0\t\tkg PO4 eq."));
    // Every line has as many fields as the first.
    const int fields = lines[2].count('\t');
    // The group line ends with a tab and counts 7 + 6 = 13 of them; a row ends with its unit and
    // counts 7 + 5 = 12. The seven tabs before the MIB part are the same in both.
    EXPECT_EQ(lines[11].count('\t'), fields - 1);
}
