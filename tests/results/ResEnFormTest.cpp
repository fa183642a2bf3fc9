// The energy results form of a building: the posts table, the EPC grid per building kind, the MIG and
// MIB tabs of a new utility building, the chart values and the spreadsheet lines of the EPC page.
#include "support/ResultFormData.h"

#include "controls/C_Memo.h"
#include "controls/C_TOLVERNTable.h"
#include "energy/VdEnModule.h"
#include "energy/VdResDataEn.h"
#include "model/VdGebouwU.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResEn_Geb.h"
#include "results/VdFResEn_Wijk.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"
#include "support/ManualViewer.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace ResultFormTest;

namespace {

// Each post k (1-based, in the order below) gets primary energy k × 1000 MJ, k × 100 kWh, k × 10 m³,
// k GJ and a cost of k × 5 euro, all times `scale`.
std::unique_ptr<TResultDataEnGeb> MakeEnGeb(double scale, double cost, double epc, bool milieuIndex = true)
{
    // The design and reference in the tests differ mainly in scale, so an expected reference value
    // is the design value times the ratio of the two scales.
    auto result = std::make_unique<TResultDataEnGeb>();
    result->SetDescription(QStringLiteral("Kantoor Noord"));
    result->SetMilieuIndex(milieuIndex);
    result->SetIsEnergieMixDefault(true);
    result->SetRekenmethode(QStringLiteral("NEN 2916"));
    // The array order is MJ, kWh, m³, GJ and cost. At scale 1 post(3) gives 3000, 300, 30, 3 and
    // 15.
    const auto post = [scale](int k) {
        return TEnGebrArray{k * 1000 * scale, k * 100 * scale, k * 10 * scale, k * scale, k * 5 * scale};
    };
    result->SetQprimVerw(post(1));
    // Auxiliary heating and pumps get the same post number because they take the same table row:
    // dwellings show the first there, utility buildings the second.
    result->SetQprimHulpVerw(post(2));
    result->SetQprimPomp(post(2));
    result->SetQprimVent(post(3));
    result->SetQprimTap(post(4));
    result->SetQprimKoel(post(5));
    result->SetQprimBev(post(6));
    result->SetQprimVl(post(7));
    result->SetEnGebrApp(post(8));
    result->SetQprimPv(post(9));
    result->SetQprimCompWk(post(10));
    result->SetEnGebrWind(post(11));
    result->SetEnGebrCorrEl(post(12));
    result->SetEnGebrCorrGas(post(13));
    result->SetEnGebrCorrWar(post(14));
    result->SetQpresTot(post(15));
    // The fraction makes rounding visible: 1234.4 shows as 1.234, and at scale 2 the 2468.8 shows
    // as 2.469.
    result->SetQzomComf(1234.4 * scale);
    result->SetQpresToel(98765 * scale);
    result->SetEPGetal(epc);
    // The cost total in the totals grid comes from this effect and not from adding up the cost per
    // post. That is why the tests can expect € 80,- although the posts add up to far more.
    TMilieuEffect effect;
    effect.SetKosten(maGlobalWarming, cost);
    effect.CalcTotals();
    result->SumMilieuEffect(effect);
    return result;
}

// The prices member stands before the form, so it exists before the form is constructed and is
// destroyed after it. Swapping the two would build the form without it.
class ResEnGebForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResEn_Geb form;
};

} // namespace

// Walks through the whole page for a new dwelling: posts, totals, captions, EPC grids, visible
// tabs, chart lists and export lines. The reference has twice the scale, so its uses are double
// the design's.
TEST_F(ResEnGebForm, ANewDwellingShowsItsPostsEpcAndIndex)
{
    auto ontw = MakeEnGeb(1, 80, 0.8);
    auto ref = MakeEnGeb(2, 100, 1.0);
    // One side with an adapted energy mix is enough for the warning text below the tables.
    ontw->SetIsEnergieMixDefault(false);
    form.FillResults(TGebouwType::WN, *ontw, *ref);

    // The argument picks one of two sets of grids: false is the building's own set, true the set
    // for the index pair that a new utility building can have.
    const TtolvernGrid *posts = form.rzStrGrdEnGeb(false);
    EXPECT_EQ(
        Column(posts, 0),
        (QStringList{"Energiegebruik per jaar", "Verwarming", "Hulpenergie verwarming", "Ventilatoren",
                     "Tapwater", "Koeling", "Bevochtiging", "Verlichting", "Apparatuur",
                     "Opbrengst PV-cellen", "Opbrengst WKK", "Opbrengst Wind", "Correctiepost elektrisch",
                     "Correctiepost gas", "Correctiepost warmte", "Totaal"}));
    EXPECT_EQ(Row(posts, 0).mid(1), (QStringList{"Ontwerp", "Referentie", "Ontwerp", "Referentie", "Ontwerp",
                                                 "Referentie", "Ontwerp", "Referentie"}));
    // Row 0 holds the captions, so row k shows post k. Row 3 is post 3: a cost of 3 × 5 = 15, then
    // 300 kWh, 30 m³ and 3 GJ, each followed by the doubled reference.
    EXPECT_EQ(Row(posts, 3),
              (QStringList{"Ventilatoren", U("€ 15,-"), U("€ 30,-"), "300", "600", "30", "60", "3", "6"}));
    EXPECT_EQ(Row(posts, 14).mid(1, 4), (QStringList{U("€ 70,-"), U("€ 140,-"), "1.400", "2.800"}));
    // The total row carries the use only; the cost total is in the totals grid.
    EXPECT_EQ(Row(posts, 15), (QStringList{"Totaal", "", "", "1.500", "3.000", "150", "300", "15", "30"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 0), (QStringList{"Totaal", U("€ 80,-"), U("€ 100,-")}));
    // The index is reference cost over design cost: 100 / 80 × 100 = 125. A cheaper design scores
    // above the reference, which is itself 100.
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 1), (QStringList{"Milieu-index", "125", "100"}));
    EXPECT_EQ(
        Row(form.rzStrGrdHeadrs(false), 0),
        (QStringList{"", "Milieukosten per jaar", "Elektriciteitgebruik", "Gasgebruik", "Warmtegebruik"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(false), 1),
              (QStringList{"", "", "per jaar [kWh]", U("per jaar [m³]"), "per jaar GJ"}));
    EXPECT_EQ(form.lblOpmerking(false)->text(), "Let op! De samenstelling van de energiemix is aangepast.");

    const TtolvernGrid *epc = form.rzStrGrdEPC(false);
    EXPECT_EQ(Column(epc, 0), (QStringList{"Qprim;verw", "Qprim;hulp;verw", "Qprim;vent", "Qprim;tap",
                                           "Qprim;koel", "Qzom;comf", "Qprim;bev", "Qprim;vl", "Qprim;pv",
                                           "Qprim;wkk", "Qpres;tot", "Qpres;toel"}));
    // This grid shows the MJ values, k × 1000 for post k. Qzom;comf and Qpres;toel are set as
    // single numbers and appear here rather than in the posts table.
    EXPECT_EQ(Column(epc, 1), (QStringList{"1.000", "2.000", "3.000", "4.000", "5.000", "1.234", "6.000",
                                           "7.000", "9.000", "10.000", "15.000", "98.765"}));
    EXPECT_EQ(Column(epc, 2).mid(10), (QStringList{"30.000", "197.530"}));
    EXPECT_EQ(Row(form.rzStrGrdEPCEis(false), 0), (QStringList{"EPC", "0,80", "1,00"}));
    EXPECT_EQ(form.rzStrGrdEPHeader(false)->Cells(0, 0), "Primair energiegebruik in MJ");
    EXPECT_EQ(Row(form.rzStrGrdEPCOntRef(false), 0), (QStringList{"Ontwerp", "Referentie"}));
    EXPECT_EQ(form.pnlRekenmethode(false)->text(), "NEN 2916");
    EXPECT_EQ(form.lblEnergieBer(false)->text(), "Overzicht energieprestatieberekening:");

    // Tab indices are looked up from the page widgets, so these checks don't depend on the order
    // of the tabs.
    const int epcPage = form.PageControl()->indexOf(form.rzTbshQprim());
    EXPECT_TRUE(form.PageControl()->isTabVisible(epcPage));
    EXPECT_EQ(form.PageControl()->tabText(epcPage), "EPC Resultaten");
    EXPECT_FALSE(form.PageControl()->isTabVisible(form.PageControl()->indexOf(form.rzTbshMaatreg())));
    EXPECT_FALSE(form.pgMIGMIB()->isTabVisible(0));

    // The chart lists follow the axis labels: auxiliary heating first, then the posts in table order.
    const QStringList labels = form.GetEnGebrXasList();
    ASSERT_EQ(labels.size(), 14);
    EXPECT_EQ(labels.first(), "Hulpenergie verwarming");
    EXPECT_EQ(labels[1], "Verwarming");
    // Fourteen values, one per post without the total. The first two are 200 and 100, because the
    // axis puts auxiliary heating, post 2, before heating, post 1. Labels and values must keep the
    // same order.
    EXPECT_EQ(form.ElOntwValues(),
              (QList<double>{200, 100, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400}));
    EXPECT_EQ(form.WarRefValues().size(), 14);
    EXPECT_EQ(form.GasRefValues()[0], 40);

    QStringList lines;
    form.ExpExtraGridsToExcel(lines);
    ASSERT_EQ(lines.size(), 2 + 3 + 2 + 12 + 1);
    EXPECT_EQ(lines.mid(0, 7),
              (QStringList{"", "", "Overzicht energieprestatieberekening:", "Rekenmethode\tNEN 2916", "",
                           "\tPrimair energiegebruik in MJ", "\tOntwerp\tReferentie"}));
    EXPECT_EQ(lines[12], "Qzom;comf\t1.234\t2.469\t");
    EXPECT_EQ(lines.last(), "EPC\t0,80\t1,00");
}

TEST_F(ResEnGebForm, AnExistingDwellingHasTheShortEpcGridAndNoEpcPage)
{
    auto ontw = MakeEnGeb(1, 80, 0.8);
    // The same object serves as design and reference, which will do because the checks look at the
    // layout and the design column.
    form.FillResults(TGebouwType::WO, *ontw, *ontw);

    const TtolvernGrid *epc = form.rzStrGrdEPC(false);
    // An existing dwelling keeps five labelled rows and a total without a label. The 15.000 in the
    // last row is post 15.
    EXPECT_EQ(Column(epc, 0),
              (QStringList{"Qprim;verw", "Qprim;hulp;verw", "Qprim;tap", "Qprim;vl", "Qprim;pv", ""}));
    EXPECT_EQ(Column(epc, 1), (QStringList{"1.000", "2.000", "4.000", "7.000", "9.000", "15.000"}));
    EXPECT_FALSE(form.PageControl()->isTabVisible(form.PageControl()->indexOf(form.rzTbshQprim())));
    EXPECT_TRUE(form.PageControl()->isTabVisible(0));

    QStringList lines;
    form.ExpExtraGridsToExcel(lines);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[2], "Rekenmethode\tNEN 2916");
    EXPECT_TRUE(lines.last().isEmpty());
}

// Passing the second pair of results fills the other set of grids and makes the MIG tabs visible.
// The scales 3 and 4 for that pair against 1 and 2 for the building itself show at once which
// results a cell was filled from.
TEST_F(ResEnGebForm, ANewUtilityBuildingWithItsIndexPairShowsTheMigTabs)
{
    auto ontw = MakeEnGeb(1, 80, 0.8);
    auto ref = MakeEnGeb(2, 100, 1.0);
    auto migOntw = MakeEnGeb(3, 50, 0.6);
    auto migRef = MakeEnGeb(4, 100, 1.1);
    form.FillResults(TGebouwType::UN, *ontw, *ref, migOntw.get(), migRef.get());

    for (QTabWidget *pages : {form.pgMIGMIB(), form.pgMIGMIBEpc()}) {
        EXPECT_TRUE(pages->isTabVisible(0));
        EXPECT_EQ(pages->currentIndex(), 0);
        EXPECT_EQ(pages->tabText(0), "MIG");
        EXPECT_EQ(pages->tabText(1), "MIB");
    }
    EXPECT_EQ(form.rzStrGrdEnGeb(true)->Cells(0, 2), "Pompen");
    // Cells takes the column first and then the row. Column 3, row 2 is the design electricity of
    // the pumps: 2 × 100 × 3 = 600 for the index pair, and 200 for the building itself.
    EXPECT_EQ(form.rzStrGrdEnGeb(true)->Cells(3, 2), "600");
    EXPECT_EQ(form.rzStrGrdEnGeb(false)->Cells(3, 2), "200");
    // The index pair gives 100 / 50 × 100 = 200, while the building's own costs still give 125 in
    // the other grid.
    EXPECT_EQ(Row(form.rzStrGrdTotals(true), 1), (QStringList{"Milieu-index", "200", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 1), (QStringList{"Milieu-index", "125", "100"}));
    EXPECT_EQ(form.rzStrGrdHeadrs(true)->Cells(0, 0), "MIG");
    EXPECT_EQ(form.rzStrGrdHeadrs(false)->Cells(0, 0), "MIB");
    EXPECT_EQ(Column(form.rzStrGrdEPC(true), 0).mid(8),
              (QStringList{"Qprim;wkk", "Qpres;tot", "Qpres;toel"}));
    EXPECT_EQ(Row(form.rzStrGrdEPCEis(true), 0), (QStringList{"EPC", "0,60", "1,10"}));
    EXPECT_EQ(form.rzStrGrdEPC(true)->Cells(1, 1), "6.000");
    // The charts show the index pair.
    EXPECT_EQ(form.ElOntwValues().size(), 14);
    // The pumps come first on the axis, so the first value is post 2 at scale 3. Had the charts
    // followed the building's own results, this would be 200.
    EXPECT_EQ(form.ElOntwValues()[0], 600);
    EXPECT_EQ(form.GetEnGebrXasList().first(), "Pompen");

    QStringList lines;
    form.ExpExtraGridsToExcel(lines);
    ASSERT_EQ(lines.size(), 2 + 3 + 2 + 11 + 1 + 1);
    EXPECT_EQ(lines[2], "Overzicht energieprestatieberekening:");
    // Both sets share the export lines: the index pair on the left, the building's own results on
    // the right, with tabs in between to keep the right half in fixed spreadsheet columns.
    EXPECT_EQ(lines[5], "MIG\tPrimair energiegebruik in MJ\t\t\t\t\t\tMIB\tPrimair energiegebruik in MJ");
    EXPECT_EQ(lines[6], "\tOntwerp\tReferentie\t\t\t\t\t\tOntwerp\tReferentie");
    EXPECT_EQ(lines[7], "Qprim;verw\t3.000\t4.000\t\t\t\t\tQprim;verw\t1.000\t2.000\t");
    EXPECT_TRUE(lines[18].isEmpty());
    EXPECT_EQ(lines[19], "EPC\t0,60\t1,10\t\t\t\t\tEPC\t0,80\t1,00\t");
}

TEST_F(ResEnGebForm, WithoutTheIndexTheIndexPairStaysHiddenAndChartsNothing)
{
    // The last argument switches the index off for the design alone. That is enough to hide the
    // pair's tabs and to change the caption to "Eigen-index", even though results for the pair are
    // passed in.
    auto ontw = MakeEnGeb(1, 80, 0.8, false);
    auto ref = MakeEnGeb(2, 100, 1.0);
    auto migOntw = MakeEnGeb(3, 50, 0.6);
    form.FillResults(TGebouwType::UN, *ontw, *ref, migOntw.get(), migOntw.get());

    EXPECT_FALSE(form.pgMIGMIB()->isTabVisible(0));
    EXPECT_FALSE(form.pgMIGMIBEpc()->isTabVisible(0));
    EXPECT_EQ(form.rzStrGrdEnGeb(true)->Cells(3, 2), "");
    EXPECT_EQ(form.rzStrGrdEnGeb(false)->Cells(3, 2), "200");
    EXPECT_EQ(form.rzStrGrdTotals(false)->Cells(0, 1), "Eigen-index");
    // The chart lists stay empty as well, although the building's own table is filled.
    EXPECT_TRUE(form.ElOntwValues().isEmpty());
}

// Drives the layout and one setter directly. The second argument of MakeLayoutGrids tells which
// set leads, and values set for the other set must not end up in the chart lists.
TEST_F(ResEnGebForm, OnlyTheSideTheTablesLeadWithFeedsTheCharts)
{
    const TEnGebrArray post{1000, 100, 10, 1, 5};
    form.MakeLayoutGrids(TGebouwType::UN, false);
    form.SetVerwarming(post, post, true);
    EXPECT_TRUE(form.ElOntwValues().isEmpty());
    form.SetVerwarming(post, post, false);
    EXPECT_EQ(form.ElOntwValues(), (QList<double>{100}));

    // The setters append, so the 100 of the first half has to be removed before the second half
    // can check for an empty list.
    form.ElOntwValues().clear();
    form.MakeLayoutGrids(TGebouwType::UN, true);
    form.SetVerwarming(post, post, false);
    EXPECT_TRUE(form.ElOntwValues().isEmpty());
    form.SetVerwarming(post, post, true);
    EXPECT_EQ(form.ElOntwValues(), (QList<double>{100}));
    EXPECT_EQ(form.rzStrGrdEPC(true)->Cells(1, 0), "1.000");
}

TEST_F(ResEnGebForm, AnExistingUtilityBuildingShowsNoEpcPageAndExportsOnlyTheMethod)
{
    auto ontw = MakeEnGeb(1, 80, 0.8);
    auto ref = MakeEnGeb(1, 80, 0.8);
    // The design has no method text, and the panel must then show the reference's method.
    ontw->SetRekenmethode(QString());
    ref->SetRekenmethode(QStringLiteral("Werkelijk gebruik"));
    form.FillResults(TGebouwType::UO, *ontw, *ref);
    EXPECT_FALSE(form.PageControl()->isTabVisible(form.PageControl()->indexOf(form.rzTbshQprim())));
    EXPECT_EQ(form.pnlRekenmethode(false)->text(), "Werkelijk gebruik");
    EXPECT_EQ(form.rzStrGrdEnGeb(false)->Cells(0, 2), "Pompen");
    EXPECT_EQ(form.ElOntwValues().size(), 14);
}

// Default results have zero costs and totals, so each ratio would divide by zero. The grids must
// show a dash or 0 there, not the text of an infinity or NaN.
TEST_F(ResEnGebForm, EmptyResultsShowDashesForTheIndexAndNoNumberFaults)
{
    TResultDataEnGeb ontw;
    TResultDataEnGeb ref;
    // Infinity in the MJ value and NaN in the m³ value, which reach the EPC grid and the gas
    // columns of the heating row.
    TEnGebrArray broken{std::numeric_limits<double>::infinity(), 0, std::numeric_limits<double>::quiet_NaN(),
                        0, 0};
    ontw.SetQprimVerw(broken);
    form.FillResults(TGebouwType::WN, ontw, ref);

    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 0), (QStringList{"Totaal", U("€ 0,-"), U("€ 0,-")}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(false), 1), (QStringList{"Eigen-index", "-", "-"}));
    // Column 5, row 1 is the design gas use for heating, the NaN set above.
    EXPECT_EQ(form.rzStrGrdEnGeb(false)->Cells(5, 1), "-");
    EXPECT_EQ(Row(form.rzStrGrdEPCEis(false), 0), (QStringList{"EPC", "0", "0"}));
    for (const TtolvernGrid *grid :
         {form.rzStrGrdEnGeb(false), form.rzStrGrdTotals(false), form.rzStrGrdEPC(false)})
        EXPECT_TRUE(ShowsNoNumberFault(grid));
    // Heating is the second value on the axis. The NaN shows as a dash in the table but enters the
    // chart list as a plain zero.
    EXPECT_EQ(form.GasOntwValues()[1], 0.0);
}

// The order counts: the host docks the chart and names the graphs, FillResults collects the lists,
// and FillGraphs moves them into the graphs.
TEST_F(ResEnGebForm, TheChartsGetTheCarriersPerPostAndTheListsEmpty)
{
    Tfrm_ResMilieuEffect effects;
    auto ontw = MakeEnGeb(1, 80, 0.8);
    auto ref = MakeEnGeb(2, 100, 1.0);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphElektriciteitsGebruik, kGraphGasGebruik, kGraphWarmteGebruik, kGraphMilieuEffect});
    form.FillResults(TGebouwType::WN, *ontw, *ref);
    form.FillGraphs(*host.Chart);

    const TTOLVERNGraph *el =
        host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphElektriciteitsGebruik);
    ASSERT_EQ(el->ChartSeries().size(), 2);
    EXPECT_EQ(el->ChartSeries()[0].Points.size(), 14);
    // Series 0 is the design and series 1 the reference. Point 1 is heating, so the reference
    // gives 1 × 100 × 2 = 200 kWh.
    EXPECT_EQ(el->ChartSeries()[1].Points[1], 200);
    EXPECT_EQ(el->GetAxisLabel(0), "Hulpenergie verwarming");
    const TTOLVERNGraph *war = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphWarmteGebruik);
    EXPECT_EQ(war->ChartSeries()[0].Points[2], 3);
    // FillGraphs leaves the lists empty, so the appending setters start afresh when the form is
    // filled again.
    EXPECT_TRUE(form.ElOntwValues().isEmpty());
    EXPECT_TRUE(form.WarRefValues().isEmpty());
}

TEST_F(ResEnGebForm, OnlyTheEpcPageAndTheMeasures)
{
    // With false the form keeps the EPC page and makes it the current one, while the table, chart
    // and environmental effect pages are hidden.
    form.ResultFormLayout(false);
    EXPECT_EQ(form.PageControl()->currentIndex(), form.PageControl()->indexOf(form.rzTbshQprim()));
    EXPECT_FALSE(form.PageControl()->isTabVisible(0));
    EXPECT_FALSE(form.PageControl()->isTabVisible(1));
    EXPECT_TRUE(form.PageControl()->isTabVisible(form.PageControl()->indexOf(form.rzTbshQprim())));
    EXPECT_FALSE(
        form.PageControl()->isTabVisible(form.PageControl()->indexOf(form.pnlGrafiek()->parentWidget())));
    // The form is never shown in this test, so isVisible would be false for any widget. isHidden
    // tells whether the label itself was hidden.
    EXPECT_TRUE(form.lblRefMaatreg()->isHidden());

    // A null list gives a fixed line saying that there are no measures. In a real list each
    // measure is followed by an empty line, so two measures make four lines.
    form.SetMaatregelen(nullptr, nullptr);
    EXPECT_EQ(form.mmoMaatregOntw()->GetLines(), (QStringList{"* er zijn geen maatregelen"}));
    const QStringList measures{"Dakisolatie", "HR-ketel"};
    form.SetMaatregelen(&measures, &measures);
    EXPECT_EQ(form.mmoMaatregOntw()->GetLines(), (QStringList{"Dakisolatie", "", "HR-ketel", ""}));
    EXPECT_TRUE(form.lblRefMaatreg()->text().isEmpty());
}

TEST_F(ResEnGebForm, ANarrowPageShowsWholePairsAndScrollsByPairs)
{
    auto ontw = MakeEnGeb(1, 80, 0.8);
    form.FillResults(TGebouwType::WN, *ontw, *ontw);
    // First a width at which everything fits, to see the scroll bar hidden. Showing the form makes
    // the later resizes take effect in the layout.
    form.resize(1400, 700);
    form.show();
    EXPECT_TRUE(form.ScrollBar(false)->isHidden());

    auto *panel = form.findChild<QWidget *>(QStringLiteral("pnlTabelMIB"));
    ASSERT_NE(panel, nullptr);
    // The part of the form's width that lies outside the table panel. Adding it to the wanted
    // panel width gives the form width to ask for, and the ASSERT below checks that the sum worked
    // out.
    const int extra = form.width() - panel->width();
    // Room for the fixed columns and three value columns: two show.
    const int target = form.ConvertPixels(10) + 30 + form.ConvertPixels(170) + 2 * form.ConvertPixels(85) +
                       3 * form.ConvertPixels(70) + 1;
    form.resize(target + extra, 700);
    ASSERT_EQ(panel->width(), target);
    EXPECT_FALSE(form.ScrollBar(false)->isHidden());
    // The scroll bar counts pairs, not columns. Electricity, gas and heat are three pairs; one
    // fits, so two steps remain.
    EXPECT_EQ(form.ScrollBar(false)->maximum(), 2);
    form.ScrollBar(false)->setValue(1);
    // One step moves the posts table by two columns, from 3 to 5. The caption table has one cell
    // per pair, so it moves from 2 to 3 and stays lined up.
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdEnGeb(false)), 5);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdHeadrs(false)), 3);
    EXPECT_EQ(form.lblOpmerking(false)->y(),
              form.rzStrGrdTotals(false)->geometry().bottom() + form.ConvertPixels(10));
}

namespace {

// Builds the results for a neighbourhood. The share, kWh, m³ and GJ lists run parallel to the
// building lists, so each loop pushes exactly one value per building, zeros included. The callers
// pass as total the sum of the building costs, which makes the shares add up to 100.
std::unique_ptr<TResultDataEnWyk> MakeEnWijk(const TGebInfoArray &won, const TGebInfoArray &ubouw,
                                             double total, double scale, double epl)
{
    auto result = std::make_unique<TResultDataEnWyk>();
    result->SetDescription(QStringLiteral("Wijk De Hoven"));
    result->SetIsEnergieMixDefault(true);
    result->SetWonArray(won);
    result->SetUBouwArray(ubouw);
    double wonTotal = 0;
    for (const TGebInfo &info : won) {
        // In the first test this is 32504 / 42754.75 × 100, shown as 76,0. An empty or free
        // neighbourhood gets 0 instead of a division by zero.
        result->GetVerdelingW().push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        // Dwelling use grows with the number of objects: 3500.4 × 40 = 140.016 kWh. The utility
        // values below are fixed amounts per entry, whatever the count.
        result->GetKwhArrayW().push_back(3500.4 * info.Cnt * scale);
        result->GetM3ArrayW().push_back(1200 * info.Cnt * scale);
        result->GetGJArrayW().push_back(0);
        wonTotal += info.KostPJTotaal;
    }
    double ubouwTotal = 0;
    for (const TGebInfo &info : ubouw) {
        result->GetVerdelingU().push_back(total > 0 ? info.KostPJTotaal / total * 100 : 0);
        result->GetKwhArrayU().push_back(250000 * scale);
        result->GetM3ArrayU().push_back(0);
        result->GetGJArrayU().push_back(640.6 * scale);
        ubouwTotal += info.KostPJTotaal;
    }
    result->SetWonTotaal(wonTotal);
    result->SetUBouwTotaal(ubouwTotal);
    result->SetVerlichBemaling(42000 * scale);
    result->SetKostenVerlichBemaling(1234.5 * scale);
    result->SetEPL(epl);
    AddCost(*result, total);
    return result;
}

// As with the building form, the prices member has to be constructed before the form and outlive
// it.
class ResEnWijkForm : public ::testing::Test {
protected:
    TUnitPriceScope prices;
    Tfrm_ResEn_Wijk form;
};

} // namespace

// Design and reference have different costs as well as a scale of 1.5, so cost columns and use
// columns can be told apart from a wrong pairing of the two sides.
TEST_F(ResEnWijkForm, ShowsEveryBuildingWithItsCarriersLightingAndEpl)
{
    auto ontw = MakeEnWijk({Info("Rijwoning", 40, 812.6, 32504)}, {Info("Kantoor", 1, 10250.75, 10250.75)},
                           42754.75, 1, 7.456);
    auto ref =
        MakeEnWijk({Info("Rijwoning", 40, 900, 36000)}, {Info("Kantoor", 1, 12000, 12000)}, 48000, 1.5, 6);
    ontw->SetIsEnergieMixDefault(false);
    form.FillResults(*ontw, *ref);

    const TtolvernGrid *won = form.rzStrGrdEnWykW();
    // One name column and seven pairs: total cost, cost per object, share, number of objects, kWh,
    // m³ and GJ.
    ASSERT_EQ(won->ColCount(), 15);
    EXPECT_EQ(Row(won, 0), (QStringList{"Woningbouw", "Ontwerp", "Referentie", "Ontwerp", "Referentie",
                                        "Ontwerp", "Referentie", "Ontwerp", "Referentie", "Ontwerp",
                                        "Referentie", "Ontwerp", "Referentie", "Ontwerp", "Referentie"}));
    EXPECT_EQ(Row(won, 1),
              (QStringList{"1. Rijwoning", U("€ 32.504,--"), U("€ 36.000,--"), U("€ 813,-"), U("€ 900,-"),
                           "76,0", "75,0", "40", "40", "140.016", "210.024", "48.000", "72.000", "0", "0"}));
    // With dwellings above it the utility table shows its name but no side captions, as the
    // dwelling table already carries them.
    EXPECT_EQ(Row(form.rzStrGrdEnWykU(), 0).mid(0, 2), (QStringList{"Utiliteitsbouw", ""}));
    // The cost per object of a utility building keeps its cents, while the dwelling row above
    // rounds 812.6 to € 813,-.
    EXPECT_EQ(Row(form.rzStrGrdEnWykU(), 1).mid(3, 2), (QStringList{U("€ 10.250,75"), U("€ 12.000,--")}));
    EXPECT_EQ(Row(form.rzStrGrdEnWykU(), 1).mid(9),
              (QStringList{"250.000", "375.000", "0", "0", "641", "961"}));

    const TtolvernGrid *bemaling = form.rzStrGrdBemali();
    EXPECT_EQ(Row(bemaling, 0), QStringList(15, QString()));
    // Lighting and pumping scale by 1.5: 1234.50 becomes 1851.75 and 42.000 kWh becomes 63.000.
    // Row 0 stays empty and separates this table from the buildings.
    EXPECT_EQ(Row(bemaling, 1).mid(0, 3),
              (QStringList{"Straatverlichting en bemaling", U("€ 1.234,50"), U("€ 1.851,75")}));
    EXPECT_EQ(Row(bemaling, 1).mid(9, 2), (QStringList{"42.000", "63.000"}));

    EXPECT_EQ(Row(form.rzStrGrdTotals(), 0),
              (QStringList{"Wijk totaal", U("€ 42.754,75"), U("€ 48.000,--")}));
    // 48000 / 42754.75 × 100 is about 112.3, shown as 112.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "112", "100"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 2), (QStringList{"EPL", "7,46", "6,00"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 0).mid(4),
              (QStringList{"Aantal objecten", "Elektriciteitgebruik", "Gasgebruik", "Warmtegebruik"}));
    EXPECT_EQ(Row(form.rzStrGrdHeadrs(), 1).mid(5),
              (QStringList{"per jaar [kWh]", U("per jaar [m³]"), "per jaar GJ"}));
    EXPECT_EQ(form.lblOpmerking()->text(), "Let op! De samenstelling van de energiemix is aangepast.");
    // One index per dwelling type, rounded: 36000 / 32504 × 100 is about 110.8.
    EXPECT_EQ(form.WonIndexList(), (QList<double>{111}));
    EXPECT_EQ(form.ResultDescriptions(), (QStringList{"", "Overzicht milieukosten energiegebruik"}));
    ASSERT_EQ(form.GridType3()->Count(), 4);
    EXPECT_EQ(form.GridType3()->RzGrid(2), form.rzStrGrdBemali());
}

TEST_F(ResEnWijkForm, OnlyUtilityBuildingsCaptionTheUtilityTable)
{
    auto ontw = MakeEnWijk({}, {Info("Kantoor", 1, 10000, 10000)}, 10000, 1, 0);
    form.FillResults(*ontw, *ontw);
    form.resize(2200, 700);
    form.show();

    // Without dwellings the first table has no rows and is hidden, so the utility table takes over
    // the side captions and moves up against the headers.
    EXPECT_EQ(form.rzStrGrdEnWykW()->RowCount(), 0);
    EXPECT_FALSE(form.rzStrGrdEnWykW()->isVisible());
    EXPECT_EQ(Row(form.rzStrGrdEnWykU(), 0).mid(0, 3),
              (QStringList{"Utiliteitsbouw", "Ontwerp", "Referentie"}));
    // QRect::bottom() is one less than top plus height, so the table starts on the last pixel row
    // of the headers and their borders coincide.
    EXPECT_EQ(form.rzStrGrdEnWykU()->y(), form.rzStrGrdHeadrs()->geometry().bottom());
    EXPECT_EQ(form.rzStrGrdBemali()->FixedCols(), 3);
    // EPL 0 shows as a plain 0; the index with both totals equal is 100.
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 2), (QStringList{"EPL", "0", "0"}));
    EXPECT_EQ(form.lblOpmerking()->text(), "");
}

TEST_F(ResEnWijkForm, AnEmptyNeighbourhoodShowsDashesAndNoNumberFaults)
{
    TResultDataEnWyk ontw;
    TResultDataEnWyk ref;
    // The design's EPL is NaN and must show as a dash, whereas the reference's untouched EPL shows
    // as 0.
    ontw.SetEPL(std::numeric_limits<double>::quiet_NaN());
    form.FillResults(ontw, ref);
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 1), (QStringList{"Wijk-index", "-", "-"}));
    EXPECT_EQ(Row(form.rzStrGrdTotals(), 2), (QStringList{"EPL", "-", "0"}));
    // With no buildings at all the lighting table has no fixed columns, against three in the test
    // above.
    EXPECT_EQ(form.rzStrGrdBemali()->FixedCols(), 0);
    for (const TtolvernGrid *grid : {form.rzStrGrdBemali(), form.rzStrGrdTotals()})
        EXPECT_TRUE(ShowsNoNumberFault(grid));
}

TEST_F(ResEnWijkForm, ANarrowPageShowsAnEvenNumberOfValueColumns)
{
    auto ontw = MakeEnWijk({Info("Rijwoning", 40, 812.6, 32504)}, {}, 32504, 1, 7);
    form.FillResults(*ontw, *ontw);
    form.resize(2200, 700);
    form.show();
    EXPECT_TRUE(form.ScrollBar()->isHidden());

    auto *panel = form.findChild<QWidget *>(QStringLiteral("rzTbshTabel"));
    ASSERT_NE(panel, nullptr);
    const int extra = form.width() - panel->width();
    // Room for the fixed columns and five further value columns: four show, in two pairs.
    const int target = form.ConvertPixels(10) + 30 + form.ConvertPixels(210) + 7 * form.ConvertPixels(90) + 1;
    form.resize(target + extra, 700);
    ASSERT_EQ(panel->width(), target);
    EXPECT_FALSE(form.ScrollBar()->isHidden());
    // Twelve value columns follow the three fixed ones, which makes six pairs. Two pairs fit, so
    // there are four steps.
    EXPECT_EQ(form.ScrollBar()->maximum(), 4);
    form.ScrollBar()->setValue(4);
    // At the last step the tables start at column 3 + 4 × 2 = 11 and the captions, with one cell
    // per pair, at 2 + 4 = 6.
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdEnWykW()), 11);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdBemali()), 11);
    EXPECT_EQ(TResPairedTable::LeftCol(form.rzStrGrdHeadrs()), 6);
}

TEST_F(ResEnWijkForm, TheChartGetsTheIndexPerBuildingAndTheListsEmpty)
{
    Tfrm_ResMilieuEffect effects;
    auto ontw =
        MakeEnWijk({Info("Rijwoning", 40, 800, 32000)}, {Info("Kantoor", 1, 1000, 1000)}, 33000, 1, 7);
    auto ref = MakeEnWijk({Info("Rijwoning", 40, 880, 35200)}, {Info("Kantoor", 1, 900, 900)}, 36100, 1, 6);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    const TTOLVERNGraph *graph = host.Chart->TOLVERNGraphList().GetTOLVERNGraphByName(kGraphIndexGebouwen);
    EXPECT_EQ(graph->HeaderText(), "Index energie per gebouwtype");
    ASSERT_EQ(graph->ChartSeries().size(), 1);
    // Dwellings and utility buildings share one series, dwellings first: 35200 / 32000 gives 110
    // and 900 / 1000 gives 90.
    EXPECT_EQ(graph->ChartSeries()[0].Points, (QList<std::optional<double>>{110, 90}));
    EXPECT_TRUE(form.WonIndexList().isEmpty());
    EXPECT_TRUE(form.UBouwDescrList().isEmpty());
}

// Not a test: shows a filled building energy form (run under the screenshot tool with
// VD_SHOW_FORMS=1 and --gtest_filter=ResEnShow.*; VD_SHOW_TAB picks the tab, VD_SHOW_WIDTH the
// width, VD_SHOW_MIG a new utility building with its index pair).
TEST(ResEnShow, ShowsAFilledBuildingForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResEn_Geb form;
    Tfrm_ResMilieuEffect effects;
    // Any non-empty value switches this on, also "0".
    const bool mig = !qEnvironmentVariable("VD_SHOW_MIG").isEmpty();
    auto ontw = MakeEnGeb(1, 8000, 0.8);
    auto ref = MakeEnGeb(1.3, 10000, 1.0);
    // The index pair is always built but passed on only when asked for. Dock and FillResults must
    // receive the same choice, and the building type has to go with it.
    auto migOntw = MakeEnGeb(0.9, 7000, 0.7);
    auto migRef = MakeEnGeb(1.2, 9000, 1.0);
    ontw->SetIsEnergieMixDefault(false);
    FillEffect(ontw->GetMilieuEffect(), 1);
    FillEffect(ref->GetMilieuEffect(), 1.2);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, mig ? migOntw.get() : nullptr,
              mig ? migRef.get() : nullptr,
              {kGraphElektriciteitsGebruik, kGraphGasGebruik, kGraphWarmteGebruik, kGraphMilieuEffect});
    form.FillResults(mig ? TGebouwType::UN : TGebouwType::WN, *ontw, *ref, mig ? migOntw.get() : nullptr,
                     mig ? migRef.get() : nullptr);
    // Comes after FillResults, which collects the values that the charts take over here.
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1100, 700, form.PageControl());
}

TEST(ResEnShow, ShowsAFilledNeighbourhoodForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    Tfrm_ResEn_Wijk form;
    Tfrm_ResMilieuEffect effects;
    // The total is the sum of the three cost figures: 32504 + 13200 + 10250.75 = 55954.75. Adding
    // a building means raising it too, or the shares no longer add up to 100.
    auto ontw =
        MakeEnWijk({Info("Rijwoning tussen", 40, 812.6, 32504), Info("Twee-onder-een-kap", 12, 1100, 13200)},
                   {Info("Kantoor Noord", 1, 10250.75, 10250.75)}, 55954.75, 1, 7.46);
    auto ref =
        MakeEnWijk({Info("Rijwoning tussen", 40, 900, 36000), Info("Twee-onder-een-kap", 12, 1000, 12000)},
                   {Info("Kantoor Noord", 1, 12000, 12000)}, 60000, 1.3, 6);
    ontw->SetIsEnergieMixDefault(false);
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *ontw, *ref, nullptr, nullptr,
              {kGraphIndexGebouwen, kGraphMilieuEffect});
    form.FillResults(*ontw, *ref);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1250, 640, form.PageControl());
}

// Not a test: a new office calculated on its own engine tree, its design beside its reference (run as
// the viewers above).
TEST(ResEnShow, ShowsANewUtilityBuildingCalculatedOnItsEngine)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TUnitPriceScope prices;
    // The results used below are pointers into this building's energy modules. It is declared
    // before the form and the host, so it is still there when they are destroyed.
    TGebouw_UN_UI gebouw(nullptr);
    std::vector<TResultDataEnGeb *> results;
    // Design first, reference second: results[0] and results[1] rely on this order.
    for (TGebouwScenario *scenario : {gebouw.GetOntwerp(), gebouw.GetReferentie()}) {
        // The cast isn't checked at run time. It holds because both scenarios come from a utility
        // building; another kind of building would need its own type here.
        auto *utiliteit = static_cast<TGebouwScenarioU *>(scenario);
        utiliteit->SetSurfaceBVO(1250.0);
        utiliteit->SetSurfaceUsed(1000.0);
        utiliteit->SetGebouwLagen(3);
        utiliteit->SetWorkerCount(40);
        // Shown as in a project, so that every component of the method fills the engine.
        scenario->SetVisible(true);
        // The components have to match the calculation method before Calculate runs, and the
        // result is fetched after that, so these three calls can't change places.
        scenario->GetEnModule()->ShowOrHidKidsForRekenMethod();
        scenario->GetEnModule()->Calculate();
        results.push_back(scenario->GetEnModule()->GetResultDataEn());
    }
    Tfrm_ResEn_Geb form;
    Tfrm_ResMilieuEffect effects;
    TResultFormHost host{&effects};
    host.Dock(form.pnlMilieuEffctParent(), form.pnlGrafiek(), *results[0], *results[1], nullptr, nullptr,
              {kGraphElektriciteitsGebruik, kGraphGasGebruik, kGraphWarmteGebruik, kGraphMilieuEffect});
    // No index pair is passed, so the form shows this new utility building with its own results
    // only.
    form.FillResults(TGebouwType::UN, *results[0], *results[1], nullptr, nullptr);
    form.FillGraphs(*host.Chart);
    ShowUntilClosed(form, 1100, 700, form.PageControl());
}
