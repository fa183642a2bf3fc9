// The result nodes: they dock and fill their singleton forms only with design and reference results,
// make and free their chart forms, and write their results as spreadsheet lines in the form's layout.
#include "support/ResultFormData.h"

#include "controls/C_TOLVERNTable.h"
#include "energy/VdResDataEn.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "modules/VdWatModule.h"
#include "results/L_TOLVERNgraph.h"
#include "results/VdFResEn_Geb.h"
#include "results/VdFResEn_Wijk.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResMob_Geb.h"
#include "results/VdFResMob_Wijk.h"
#include "results/VdFResWat_Geb.h"
#include "results/VdFResWat_Wijk.h"
#include "results/VdFResWijk.h"
#include "results/VdResultaten.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The literals hold signs such as € and ², which take more than one byte in UTF-8; fromLatin1
// would turn each of those bytes into a character of its own and the comparisons would fail.
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The application's result forms for the length of a test, and a content pane to dock them in.
class ResultNodes : public ::testing::Test {
protected:
    // Each test starts with fresh forms, held twice: in the global frm_ pointers, where the result
    // nodes find them, and in the fixture's own pointers for the checks. They start without a
    // parent, so a parent found later means a node docked the form. This must run before a test
    // builds its first node, because a node's Form is already checked straight after construction.
    void SetUp() override
    {
        // The pane needs a layout of its own, because the tests read its item count to see that
        // nothing was docked.
        pane.setLayout(new QVBoxLayout);
        frm_ResMilieuEffect = effects = new Tfrm_ResMilieuEffect;
        frm_ResGebouw = gebouwForm = new Tfrm_ResGebouw;
        frm_ResWijk = wijkForm = new Tfrm_ResWijk;
        frm_ResMat_Geb = matGebForm = new Tfrm_ResMat_Geb;
        frm_ResMat_Wijk = matWijkForm = new Tfrm_ResMat_Wijk;
        frm_ResEn_Geb = enGebForm = new Tfrm_ResEn_Geb;
        frm_ResEn_Wijk = enWijkForm = new Tfrm_ResEn_Wijk;
        frm_ResWat_Geb = watGebForm = new Tfrm_ResWat_Geb;
        frm_ResWat_Wijk = watWijkForm = new Tfrm_ResWat_Wijk;
        frm_ResMob_Geb = mobGebForm = new Tfrm_ResMob_Geb;
        frm_ResMob_Wijk = mobWijkForm = new Tfrm_ResMob_Wijk;
    }
    // The forms dock into each other and into the pane: each goes once, whoever holds it.
    void TearDown() override
    {
        // The list is filled with plain pointers before the first delete, so the QPointers can't
        // clear an entry halfway through. The order therefore matters: effects may sit inside one
        // of the other forms and goes first, since deleting its holder first would delete it as
        // well and leave a stale entry. The other forms dock in the pane, which outlives this
        // method.
        for (QWidget *form : {static_cast<QWidget *>(effects), static_cast<QWidget *>(gebouwForm),
                              static_cast<QWidget *>(wijkForm), static_cast<QWidget *>(matGebForm),
                              static_cast<QWidget *>(matWijkForm), static_cast<QWidget *>(enGebForm),
                              static_cast<QWidget *>(enWijkForm), static_cast<QWidget *>(watGebForm),
                              static_cast<QWidget *>(watWijkForm), static_cast<QWidget *>(mobGebForm),
                              static_cast<QWidget *>(mobWijkForm)})
            delete form;
    }

    // A dwelling's result node; its first kid is the materials result node.
    static std::unique_ptr<TResult_Geb_WN> BuildingResult()
    {
        // The node belongs to no building here, so a test hands it the design and reference
        // results itself.
        return std::make_unique<TResult_Geb_WN>(nullptr);
    }
    static TResultMateriaalGebouw *Materials(TResultGebouw &node)
    {
        // The cast gives null when the first kid is of another type. The callers use the pointer
        // unchecked, so they depend on the kid order that the first test pins down.
        return dynamic_cast<TResultMateriaalGebouw *>(node.GetKidList().First());
    }

    // Members are built in the order of declaration and destroyed in reverse, so this scope is in
    // place before ontw and ref are made and is still there when they go.
    TUnitPriceScope prices;
    QWidget pane;
    // A QPointer turns null by itself when its form is deleted, which can also happen through a
    // parent widget that held the form.
    QPointer<Tfrm_ResMilieuEffect> effects;
    QPointer<Tfrm_ResGebouw> gebouwForm;
    QPointer<Tfrm_ResWijk> wijkForm;
    QPointer<Tfrm_ResMat_Geb> matGebForm;
    QPointer<Tfrm_ResMat_Wijk> matWijkForm;
    QPointer<Tfrm_ResEn_Geb> enGebForm;
    QPointer<Tfrm_ResEn_Wijk> enWijkForm;
    QPointer<Tfrm_ResWat_Geb> watGebForm;
    QPointer<Tfrm_ResWat_Wijk> watWijkForm;
    QPointer<Tfrm_ResMob_Geb> mobGebForm;
    QPointer<Tfrm_ResMob_Wijk> mobWijkForm;

    // Must stay above ontw and ref: their initialisers read this list, one name for each cost.
    const QStringList parts{"Fundering", "Gevels"};
    // 100 m² BVO and 75 years: 7.500 is 1 euro per m² per year.
    std::unique_ptr<TResultDataMatGeb> ontw = MakeMatGebResult("Woning", parts, {7500, 1500}, 100, 75);
    // The same total as the design, 9.000, but split differently: over 75 years and 100 m² the
    // parts come to 0,80 and 0,40 against 1,00 and 0,20. A design value can thus be told from a
    // reference value.
    std::unique_ptr<TResultDataMatGeb> ref = MakeMatGebResult("Referentie", parts, {6000, 3000}, 100, 75);
};

} // namespace

// The position of a kid is a rule that other code here builds on: Materials() takes the first kid
// and later tests take water as kid 2, so a changed order breaks them too.
TEST_F(ResultNodes, TheBuildingsModuleResultsFindTheirModulesByPosition)
{
    auto node = BuildingResult();
    // An assert and not an expectation, because the lines below index up to kid 3.
    ASSERT_EQ(node->GetKidList().Count(), 4);
    EXPECT_NE(dynamic_cast<TResultMateriaalGebouw *>(node->GetKidList().DataNodes(0)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_En_WN *>(node->GetKidList().DataNodes(1)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_Wat_W *>(node->GetKidList().DataNodes(2)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_Mob_W *>(node->GetKidList().DataNodes(3)), nullptr);
    // In kid order, like the descriptions: materials has 29, energy 28, water 27 and mobility 30.
    const int images[] = {29, 28, 27, 30};
    const char *descriptions[] = {"Resultaat materiaal", "Resultaat energie", "Resultaat water",
                                  "Resultaat mobiliteit"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(node->GetKidList().DataNodes(i)->GetImageId(), images[i]);
        EXPECT_EQ(node->GetKidList().DataNodes(i)->GetDescription(), QString::fromLatin1(descriptions[i]));
        EXPECT_EQ(node->GetKidList().DataNodes(i)->GetHelpContext(), 2000);
    }
    EXPECT_EQ(node->GetHelpContext(), 2001);
    // The nodes know their form without ShowForm having been called.
    EXPECT_EQ(Materials(*node)->Form, matGebForm.data());
    EXPECT_EQ(node->Form, gebouwForm.data());
}

// HasResults needs both sides. With one of them missing, showing, filling and exporting must all
// leave the forms, the pane and the caller's lines as they were.
TEST_F(ResultNodes, ANodeWithoutReferenceResultsDocksAndFillsNothing)
{
    auto node = BuildingResult();
    TResultMateriaalGebouw *materials = Materials(*node);
    // The node gets a bare pointer; the fixture keeps ownership of the results, so the same object
    // can be given to several nodes.
    materials->SetResultDataOntw(ontw.get());
    // The text is read first and compared afterwards, so the check holds whatever a new form shows
    // in this cell.
    const QString before = matGebForm->rzStrGrdName(false)->Cells(0, 0);

    materials->ShowForm(&pane);
    EXPECT_EQ(matGebForm->parentWidget(), nullptr);
    EXPECT_EQ(pane.layout()->count(), 0);
    materials->FillForm();
    EXPECT_EQ(matGebForm->rzStrGrdName(false)->Cells(0, 0), before);
    EXPECT_EQ(effects->parentWidget(), nullptr);
    EXPECT_EQ(materials->GetGrafiekForm(), nullptr);

    // The list starts with one line to show that a refused export neither adds to it nor clears
    // it.
    QStringList lines{"voor"};
    EXPECT_FALSE(materials->ExportResultsToExcel(lines));
    EXPECT_EQ(lines, QStringList{"voor"});
    EXPECT_FALSE(materials->FillLUMOResults());
    EXPECT_EQ(matGebForm->rzStrGrdName(false)->Cells(0, 0), before);

    // The same with the reference alone.
    materials->SetResultDataOntw(nullptr);
    // Now only the reference is there; a node that tested just one of its two sides would fail in
    // one half of this test.
    materials->SetResultDataRef(ref.get());
    materials->ShowForm(&pane);
    EXPECT_EQ(pane.layout()->count(), 0);
    EXPECT_FALSE(materials->ExportResultsToExcel(lines));
    EXPECT_EQ(lines, QStringList{"voor"});
}

// Follows the whole life of a chart form: ShowForm docks and fills the form and makes the charts,
// FillForm replaces them and CloseForm frees them.
TEST_F(ResultNodes, TheMaterialsNodeDocksItsFormWithEffectsAndCharts)
{
    auto node = BuildingResult();
    TResultMateriaalGebouw *materials = Materials(*node);
    materials->SetResultDataOntw(ontw.get());
    materials->SetResultDataRef(ref.get());
    materials->ShowForm(&pane);

    EXPECT_EQ(matGebForm->parentWidget(), &pane);
    EXPECT_EQ(matGebForm->rzStrGrdName(false)->Cells(0, 0), "Woning");
    // Cells takes the column first and then the row: column 1 holds the costs, row 1 is Fundering
    // and row 2 is Gevels. 7.500 / 75 / 100 gives 1,00, written with a dash for the decimals, and
    // 1.500 / 75 / 100 gives 0,20.
    EXPECT_EQ(matGebForm->rzStrGrdMatGeb(false)->Cells(1, 1), U("€ 1,--"));
    EXPECT_EQ(matGebForm->rzStrGrdMatGeb(false)->Cells(1, 2), U("€ 0,20"));
    EXPECT_EQ(matGebForm->pnlSchaduwkostenM2Certavo(false)->text(), U("€ 1,20"));
    // There is one effects form for all result nodes; it moves into the form of the node that was
    // filled last.
    EXPECT_EQ(effects->parentWidget(), matGebForm->pnlMilieuEffctParent());

    Tfrm_ResGrafiek *chart = materials->GetGrafiekForm();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->parentWidget(), matGebForm->pnlGrafiek());
    // The names are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(chart->TOLVERNGraphList().Count(), 2);
    EXPECT_EQ(chart->TOLVERNGraphList().Names(0), kGraphMKPerBouwdeel);
    EXPECT_EQ(chart->TOLVERNGraphList().Names(1), kGraphMilieuEffect);
    // The chart lists were handed over and emptied.
    EXPECT_TRUE(matGebForm->MKOntwValues().isEmpty());

    // Filling again makes a fresh chart form; closing frees it.
    materials->FillForm();
    Tfrm_ResGrafiek *second = materials->GetGrafiekForm();
    ASSERT_NE(second, nullptr);
    // One child left shows that the earlier chart form was really replaced. Comparing the two
    // pointers would prove little, since a new form may get the address of the freed one.
    EXPECT_EQ(matGebForm->pnlGrafiek()->findChildren<Tfrm_ResGrafiek *>().size(), 1);
    // Closing frees the chart form only; the materials form is hidden but stays alive for the next
    // node, as the checks on it below require.
    materials->CloseForm();
    EXPECT_EQ(materials->GetGrafiekForm(), nullptr);
    EXPECT_TRUE(matGebForm->pnlGrafiek()->findChildren<Tfrm_ResGrafiek *>().isEmpty());
    EXPECT_FALSE(matGebForm->isVisible());
}

// ExportResultsToExcel gives one string for each spreadsheet row, with tabs between the cells. It
// is called here without ShowForm, so the export has to fill the form itself before it reads the
// cells.
TEST_F(ResultNodes, TheMaterialsNodeWritesItsFormsLayoutPerYear)
{
    auto node = BuildingResult();
    TResultMateriaalGebouw *materials = Materials(*node);
    materials->SetResultDataOntw(ontw.get());
    materials->SetResultDataRef(ref.get());

    QStringList lines;
    ASSERT_TRUE(materials->ExportResultsToExcel(lines));
    // Only the start of the export is compared line by line. The empty strings and closing tabs
    // count: they keep the rows and columns where the form has them. The title is at index 3, the
    // heading of the parts at 9 and the first part at 10.
    const QStringList expected = {
        QString(),
        QString(),
        QString(),
        U("Overzicht milieukosten materialengebruik"),
        QString(),
        U("Woning\t\t"),
        U("\tSchaduwkosten\t\t"),
        U("\tper jaar\t\t"),
        U("\tper m² BVO\t\t"),
        U("Bouwdeel\t\t"),
        // 7.500 over 75 years and 100 m²; the dash decimals go.
        U("Fundering\t€ 1\t"),
        U("Gevels\t€ 0,20\t"),
        U("Totaal\t€ 1,20\t"),
        QString(),
        U("Schaduwkosten gebouw per m² BVO per jaar ten behoeve van CERTAVO-NL LUMO"),
        U("(Bij utiliteitsgebouwen moet uitgegaan worden van een levensduur van 50 jaar en bij woningen van "
          "75 jaar.)"),
        U("\t\t€ 1,20"),
        QString(),
        QString(),
        U("\tSchaduwkosten\t\tMilieu-effecten"),
    };
    // More lines than these must follow, because the effects come after them; the assert also
    // keeps the loop below within the list.
    ASSERT_GT(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
    // The effects follow, one line per category; the whole 9.000 lies in climate change.
    EXPECT_TRUE(lines.filter(QRegularExpression(U("^Klimaatsverandering \\(sk\\)\t€ 9\\.000\t"))).size() == 1)
        << lines.join(QLatin1Char('\n')).toStdString();

    // The chart form the export made is gone, and a second export writes the same.
    EXPECT_EQ(materials->GetGrafiekForm(), nullptr);
    // A second, empty list, so that the comparison covers the output of one export only.
    QStringList again;
    ASSERT_TRUE(materials->ExportResultsToExcel(again));
    EXPECT_EQ(again, lines);
}

// The nodes share one materials form, so what the first node leaves in the pair's tab could leak
// into the export of the second. The test fills that tab first and then exports a node whose
// results lack the index.
TEST_F(ResultNodes, AnIndexPairWithoutTheEnvironmentalIndexIsNotWritten)
{
    // Another node leaves its MIG tab filled first.
    auto other = BuildingResult();
    // Both parts cost 3.000, which is 0,40 for each m² and year, so the pair's columns can't be
    // mistaken for the design's 1,00 and 0,20.
    auto migOntw = MakeMatGebResult("MIG ontwerp", parts, {3000, 3000}, 100, 75);
    auto migRef = MakeMatGebResult("MIG referentie", parts, {4500, 4500}, 100, 75);
    TResultMateriaalGebouw *first = Materials(*other);
    first->SetResultDataOntw(ontw.get());
    first->SetResultDataRef(ref.get());
    first->SetResultDataGebrGebOntw(migOntw.get());
    first->SetResultDataGebrGebRef(migRef.get());
    QStringList withPair;
    ASSERT_TRUE(first->ExportResultsToExcel(withPair));
    EXPECT_TRUE(
        withPair.contains(U("MIG\tSchaduwkosten\t\tMilieu-effecten\t\t\t\tMIB\tSchaduwkosten\t\tMilieu-"
                            "effecten")));
    // With a pair, the row has two blocks side by side: the pair at the left and the node's own
    // results at the right. Row 10 shows it: 3.000 / 75 / 100 is 0,40 and 7.500 / 75 / 100 is 1.
    EXPECT_EQ(withPair[9], U("Bouwdeel\t\t\t\tBouwdeel\t\t"));
    EXPECT_EQ(withPair[10], U("Fundering\t€ 0,40\t\t\tFundering\t€ 1\t"));

    // The same costs, surface and life as ontw; only the false at the end differs, and it leaves
    // out the environmental index.
    auto ownOntw = MakeMatGebResult("Woning", parts, {7500, 1500}, 100, 75, false);
    auto secondNode = BuildingResult();
    TResultMateriaalGebouw *second = Materials(*secondNode);
    second->SetResultDataOntw(ownOntw.get());
    second->SetResultDataRef(ref.get());
    // The pair is handed over all the same, so only the missing index can keep it out of the
    // export.
    second->SetResultDataGebrGebOntw(migOntw.get());
    second->SetResultDataGebrGebRef(migRef.get());
    QStringList lines;
    ASSERT_TRUE(second->ExportResultsToExcel(lines));
    // The same rows as in the first export, now with a single block, although the form's pair tab
    // had been filled before.
    EXPECT_EQ(lines[9], U("Bouwdeel\t\t"));
    EXPECT_EQ(lines[10], U("Fundering\t€ 1\t"));
    EXPECT_TRUE(lines.contains(U("\tSchaduwkosten\t\tMilieu-effecten")));
    // The effects form still got the pair's effects, on its hidden tab.
    EXPECT_FALSE(effects->pgMIBMIG()->isTabVisible(0));
}

// FillLUMOResults is the other way to fill the materials form: it needs both results as well and
// docks the effects, but makes no chart form and hides the chart tab.
TEST_F(ResultNodes, TheCreditFillShowsTheDesignPerYearWithoutCharts)
{
    auto node = BuildingResult();
    TResultMateriaalGebouw *materials = Materials(*node);
    materials->SetResultDataOntw(ontw.get());
    materials->SetResultDataRef(ref.get());
    ASSERT_TRUE(materials->FillLUMOResults());
    EXPECT_EQ(matGebForm->rzStrGrdMatGeb(false)->Cells(1, 1), U("€ 1,--"));
    // The total is (7.500 + 1.500) / 75 / 100 = 1,20, the same figure as in the panel below the
    // table.
    EXPECT_EQ(matGebForm->rzStrGrdTotals(false)->Cells(1, 0), U("€ 1,20"));
    EXPECT_EQ(matGebForm->pnlSchaduwkostenM2Certavo(false)->text(), U("€ 1,20"));
    EXPECT_EQ(materials->GetGrafiekForm(), nullptr);
    EXPECT_EQ(effects->parentWidget(), matGebForm->pnlMilieuEffctParent());
    // The page is looked up through the panel that lies on it, so the check doesn't depend on the
    // order of the tabs.
    const int chartTab = matGebForm->PageControl()->indexOf(matGebForm->pnlGrafiek()->parentWidget());
    EXPECT_FALSE(matGebForm->PageControl()->isTabVisible(chartTab));

    // A life of 0 shows the undivided costs.
    auto noLife = MakeMatGebResult("Woning", parts, {7500, 1500}, 100, 0);
    // With a life of 0 the division by years has to be skipped: 7.500 / 100 m² leaves 75 for each
    // m².
    materials->SetResultDataOntw(noLife.get());
    ASSERT_TRUE(materials->FillLUMOResults());
    EXPECT_EQ(matGebForm->rzStrGrdMatGeb(false)->Cells(1, 1), U("€ 75,--"));
}

TEST_F(ResultNodes, TheBuildingNodeFillsTheOverviewAndTheIndexChart)
{
    auto node = BuildingResult();
    // The numbers are the yearly costs of materials, energy and water, followed by their total:
    // 100 + 200 + 50 = 350, and 150 + 200 + 50 = 400 for the reference.
    auto gebOntw = MakeGebouwResult("Woning", 100, 200, 50, 350);
    auto gebRef = MakeGebouwResult("Referentie", 150, 200, 50, 400);
    node->SetResultDataOntw(gebOntw.get());
    node->SetResultDataRef(gebRef.get());
    node->ShowForm(&pane);
    EXPECT_EQ(gebouwForm->parentWidget(), &pane);
    EXPECT_EQ(gebouwForm->rzStrGrdName()->Cells(0, 0), "Woning");
    EXPECT_EQ(effects->parentWidget(), gebouwForm->pnlMilieuEffctParent());
    Tfrm_ResGrafiek *chart = node->GetGrafiekForm();
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->TOLVERNGraphList().Count(), 1);
    EXPECT_EQ(chart->TOLVERNGraphList().Names(0), kGraphIndexPerModule);
    // The values went to the chart form and the form's own list was emptied, so a later fill
    // starts from nothing.
    EXPECT_TRUE(gebouwForm->IndexValues().isEmpty());
    EXPECT_TRUE(gebouwForm->lblOpmerking()->text().isEmpty());

    // Without reference results nothing is docked.
    node->CloseForm();
    // The form is undocked by hand, so that a null parent after the next ShowForm proves that the
    // call did not dock it.
    gebouwForm->setParent(nullptr);
    node->SetResultDataRef(nullptr);
    node->ShowForm(&pane);
    EXPECT_EQ(gebouwForm->parentWidget(), nullptr);
}

// The index in the last column is the reference cost as a percentage of the design cost, so a
// value above 100 means that the design costs less. Materials give 150 / 100 = 150, and the total
// gives 400 / 350 = 114,3, written as 114.
TEST_F(ResultNodes, TheBuildingNodeWritesTheOverview)
{
    auto node = BuildingResult();
    auto gebOntw = MakeGebouwResult("Woning", 100, 200, 50, 350);
    auto gebRef = MakeGebouwResult("Referentie", 150, 200, 50, 400);
    node->SetResultDataOntw(gebOntw.get());
    node->SetResultDataRef(gebRef.get());
    QStringList lines;
    ASSERT_TRUE(node->ExportResultsToExcel(lines));
    const QStringList expected = {
        U("Woning\t"),
        U("\tMilieukosten per jaar\t\tMilieu\t"),
        U("\t\t\tIndex\t"),
        U("\t\t\t\t"),
        U("\tOntwerp\tReferentie\t\t"),
        U("Materiaal\t€ 100\t€ 150\t150\t"),
        U("Energie\t€ 200\t€ 200\t100\t"),
        U("Water\t€ 50\t€ 50\t100\t"),
        U("Totaal\t€ 350\t€ 400\t114\t"),
    };
    // Five lines come before the table, with the title at index 3, and more must follow the table,
    // so the export has over 14 lines.
    ASSERT_GT(lines.size(), 5 + expected.size());
    EXPECT_EQ(lines[3], U("Overzicht milieukosten"));
    EXPECT_EQ(lines.mid(5, expected.size()), expected);
    EXPECT_EQ(node->GetGrafiekForm(), nullptr);
}

TEST_F(ResultNodes, TheNeighbourhoodNodeHasItsModulesAndFillsItsOverview)
{
    TResult_Wijk node(nullptr);
    // The getter puts the prefix in front of the stored text; with nothing stored yet, only the
    // prefix and its space are left.
    EXPECT_EQ(node.GetDescription(), "Resultaat ");
    node.SetDescription("Noord");
    EXPECT_EQ(node.GetDescription(), "Resultaat Noord");
    EXPECT_EQ(node.GetImageId(), 20);
    EXPECT_EQ(node.GetHelpContext(), 2000);
    ASSERT_EQ(node.GetKidList().Count(), 4);
    EXPECT_NE(dynamic_cast<TResult_Mat_wijk *>(node.GetKidList().DataNodes(0)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_En_Wijk *>(node.GetKidList().DataNodes(1)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_Wat_Wijk *>(node.GetKidList().DataNodes(2)), nullptr);
    EXPECT_NE(dynamic_cast<TResult_Mob_Wijk *>(node.GetKidList().DataNodes(3)), nullptr);

    auto wijkOntw = std::make_unique<TResultDataWijk>();
    wijkOntw->SetDescription("Noord");
    wijkOntw->SetKostenMat(1000);
    // This flag alone brings up the remark on the form that is checked below.
    wijkOntw->SetIsEnergieMixDefault(false);
    auto wijkRef = std::make_unique<TResultDataWijk>();
    // Only the material costs are set on both sides; that is enough for the node to dock its form
    // and make the index chart.
    wijkRef->SetKostenMat(1200);
    node.SetResultDataOntw(wijkOntw.get());
    node.SetResultDataRef(wijkRef.get());
    node.ShowForm(&pane);
    EXPECT_EQ(wijkForm->parentWidget(), &pane);
    EXPECT_EQ(wijkForm->rzStrGrdName()->Cells(0, 0), "Noord");
    EXPECT_EQ(wijkForm->lblOpmerking()->text(), kEnergieMixAangepast);
    ASSERT_NE(node.GetGrafiekForm(), nullptr);
    EXPECT_EQ(node.GetGrafiekForm()->TOLVERNGraphList().Names(0), kGraphIndexPerModule);
}

namespace {

// A dwelling with the inputs a neighbourhood gives a new one, calculated on both sides.
TGebouw &CalculatedDwelling(TWijk &wijk)
{
    // The neighbourhood makes the building and the caller gets a reference to it, so the callers
    // keep the neighbourhood alive for as long as they use it.
    TGebouw *building = wijk.InsertWN();
    // CalculateAll has no argument for the side; the tree status picks it. That is why the status
    // is set before each of the two calls, and why one call would leave the result nodes without
    // one of their results.
    wijk.SetTreeStatus(trOntwerp);
    wijk.CalculateAll();
    wijk.SetTreeStatus(trReferentie);
    wijk.CalculateAll();
    // Back to the design, so that each test starts from the same status.
    wijk.SetTreeStatus(trOntwerp);
    return *building;
}

QStringList GraphNames(const Tfrm_ResGrafiek *chart)
{
    // A null chart gives an empty list, just as a chart form without graphs does. A test that must
    // tell them apart has to check the pointer first.
    QStringList names;
    for (int i = 0; chart && i < chart->TOLVERNGraphList().Count(); ++i)
        names << chart->TOLVERNGraphList().Names(i);
    return names;
}

} // namespace

// Goes the whole way from a new dwelling through the calculation to the cells of the form, with
// results from the water module instead of hand-made ones.
TEST_F(ResultNodes, AWaterNodeOfADefaultDwellingShowsWhatItsModuleComputed)
{
    std::unique_ptr<TWijk_UI> wijk = TFactory::CreateWijk(nullptr);
    TGebouw &building = CalculatedDwelling(*wijk);
    auto *water = dynamic_cast<TResult_Wat_W *>(building.GetResultaat()->GetKidList().DataNodes(2));
    ASSERT_NE(water, nullptr);
    auto *ontwData = building.GetOntwerp()->GetWatModule()->ResultDataAs<TResultDataWatGeb>();
    auto *refData = building.GetReferentie()->GetWatModule()->ResultDataAs<TResultDataWatGeb>();
    // The pointers themselves are compared: the node shows the module's own result objects and
    // holds no copy of them.
    EXPECT_EQ(water->GetResultDataOntw(), ontwData);
    EXPECT_EQ(water->GetResultDataRef(), refData);
    // The use has to be above zero, or the comparisons below could also pass on results that were
    // never calculated.
    ASSERT_GT(ontwData->GetDWGpjaar(), 0.0);

    water->ShowForm(&pane);
    EXPECT_EQ(watGebForm->parentWidget(), &pane);
    const TtolvernGrid *table = watGebForm->rzStrGrdWatGeb(false);
    // The expected texts come from the module's values through the form's number formatting, so
    // these lines check which value goes in which cell, not how large it is. Column 3 holds the
    // design's value and column 4 the reference's.
    EXPECT_EQ(table->Cells(3, 1), FloatToNumberText(ontwData->GetDWGpjaar(), 7, 0));
    EXPECT_EQ(table->Cells(4, 1), FloatToNumberText(refData->GetDWGpjaar(), 7, 0));
    EXPECT_EQ(table->Cells(5, 1), FloatToNumberText(ontwData->GetDWGpppd(), 7, 0));
    EXPECT_EQ(table->Cells(1, 1), FloatToEuroText(ontwData->GetMilieuKostTot(), 7, 0));
    EXPECT_EQ(watGebForm->rzStrGrdTotals(false)->Cells(1, 1), FloatToNumberText(ontwData->GetWPC(), 7, 2));
    EXPECT_EQ(watGebForm->GebType(), TGebouwType::WN);
    EXPECT_EQ(watGebForm->ResultDescriptions().size(), 3);
    EXPECT_EQ(effects->parentWidget(), watGebForm->pnlMilieuEffctParent());
    EXPECT_EQ(GraphNames(water->GetGrafiekForm()), QStringList{kGraphMilieuEffect});
}

// Each module result node of a building docks its own form with its own charts.
TEST_F(ResultNodes, EveryModuleNodeOfABuildingDocksItsOwnFormAndCharts)
{
    std::unique_ptr<TWijk_UI> wijk = TFactory::CreateWijk(nullptr);
    TGebouw &building = CalculatedDwelling(*wijk);
    // One row for each kid, by its position under the building's result node, with the form it
    // must dock and its charts in order. An empty list of charts means that the exact set isn't
    // checked, only that the environmental effects chart is there.
    const struct {
        int kid;
        QWidget *form;
        QStringList graphs;
    } cases[] = {
        {0, matGebForm, {kGraphMKPerBouwdeel, kGraphMilieuEffect}},
        // The energy charts without any use are dropped.
        {1, enGebForm, {}},
        {2, watGebForm, {kGraphMilieuEffect}},
        {3, mobGebForm, {kGraphGemRittenMob, kGraphGemAfstandMob, kGraphMilieuEffect}},
    };
    for (const auto &c : cases) {
        auto *node = dynamic_cast<TResultscenario *>(building.GetResultaat()->GetKidList().DataNodes(c.kid));
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->HasResults()) << c.kid;
        node->ShowForm(&pane);
        EXPECT_EQ(c.form->parentWidget(), &pane) << c.kid;
        // The pane is never put on screen, so isVisible would be false for each form in it.
        // isVisibleTo asks whether the form would show once the pane does.
        EXPECT_TRUE(c.form->isVisibleTo(&pane)) << c.kid;
        ASSERT_NE(node->GetGrafiekForm(), nullptr) << c.kid;
        if (!c.graphs.isEmpty())
            EXPECT_EQ(GraphNames(node->GetGrafiekForm()), c.graphs) << c.kid;
        else
            EXPECT_TRUE(GraphNames(node->GetGrafiekForm()).contains(kGraphMilieuEffect)) << c.kid;
        QStringList lines;
        // The export runs while the form is docked and its charts exist, other than in the tests
        // that export from a closed node.
        EXPECT_TRUE(node->ExportResultsToExcel(lines)) << c.kid;
        EXPECT_TRUE(lines.contains(QStringLiteral("\tSchaduwkosten\t\tMilieu-effecten"))) << c.kid;
        // Closed before the next kid is shown, because the kids share the effects form and dock in
        // the same pane.
        node->CloseForm();
        EXPECT_EQ(node->GetGrafiekForm(), nullptr);
    }
}

// A neighbourhood has a design, a reference and a result tree of the same shape. A node in the
// result tree finds its brothers in the other two at its own position, and is its own brother in
// the result tree.
TEST_F(ResultNodes, TheNeighbourhoodsNodesFindTheirBrothersAndDockTheirForms)
{
    std::unique_ptr<TWijk_UI> wijk = TFactory::CreateWijk(nullptr);
    CalculatedDwelling(*wijk);
    auto *resultaat = dynamic_cast<TResult_Wijk *>(wijk->GetResultaat());
    ASSERT_NE(resultaat, nullptr);
    EXPECT_EQ(resultaat->GetOntwBrother(), wijk->GetOntwerp());
    EXPECT_EQ(resultaat->GetRefBrother(), wijk->GetReferentie());
    EXPECT_EQ(resultaat->GetResBrother(), resultaat);
    ASSERT_TRUE(resultaat->HasResults());
    resultaat->ShowForm(&pane);
    EXPECT_EQ(wijkForm->parentWidget(), &pane);
    EXPECT_EQ(GraphNames(resultaat->GetGrafiekForm()), QStringList{kGraphIndexPerModule});
    resultaat->CloseForm();

    // In the order of the kids: materials, energy, water, mobility. The index i below picks the
    // form and the three tree nodes together.
    const QWidget *forms[] = {matWijkForm, enWijkForm, watWijkForm, mobWijkForm};
    for (int i = 0; i < 4; ++i) {
        auto *node = dynamic_cast<TResultModule *>(resultaat->GetKidList().DataNodes(i));
        ASSERT_NE(node, nullptr);
        // Kid i of the result tree belongs to kid i of the design and reference trees, so a module
        // added or moved in one tree has to be added or moved in all three.
        EXPECT_EQ(node->GetOntwBrother(), wijk->GetOntwerp()->GetKidList().DataNodes(i)) << i;
        EXPECT_EQ(node->GetRefBrother(), wijk->GetReferentie()->GetKidList().DataNodes(i)) << i;
        EXPECT_EQ(node->GetResBrother(), node) << i;
        ASSERT_TRUE(node->HasResults()) << i;
        node->ShowForm(&pane);
        EXPECT_EQ(forms[i]->parentWidget(), &pane) << i;
        // The brackets around the list are needed: without them the macro would take the comma
        // between the names as the start of another argument.
        EXPECT_EQ(GraphNames(node->GetGrafiekForm()), (QStringList{kGraphIndexGebouwen, kGraphMilieuEffect}))
            << i;
        QStringList lines;
        EXPECT_TRUE(node->ExportResultsToExcel(lines)) << i;
        // The export frees the chart form even when the node is still shown, so the pointer is
        // null before CloseForm.
        EXPECT_EQ(node->GetGrafiekForm(), nullptr) << i;
        node->CloseForm();
    }
}

// A new office with its generated reference keeps the index pair: the materials, energy, water and
// building nodes show it beside design and reference, the mobility node does not.
TEST_F(ResultNodes, ANewOfficeShowsItsIndexPairBesideDesignAndReference)
{
    std::unique_ptr<TGebouw> gebouw = TFactory::CreateGebouwUN(nullptr);
    TGebruiksFunctie functie;
    // The building's function is copied, changed and set again as a whole, so only its ID differs
    // from what a new building has.
    functie.Assign(*gebouw->GetGebruiksFunctie());
    functie.SetID(gfKantoor);
    gebouw->SetGebruiksFunctie(functie);
    auto *ontwerp = dynamic_cast<TGebouwScenarioU *>(gebouw->GetOntwerp());
    ASSERT_NE(ontwerp, nullptr);
    ontwerp->SetSurfaceBVO(2814.0);
    ontwerp->SetSurfaceUsed(2000.0);
    ontwerp->SetWorkerCount(80);
    // The order counts: first the inputs of the design, then the reference made for them, then the
    // calculation of both sides. The checks below need the results of both and the index pair.
    gebouw->GenerateRef();
    gebouw->GetOntwerp()->CalculateAll();
    gebouw->GetReferentie()->CalculateAll();
    TResultGebouw *resultaat = gebouw->GetResultaat();
    ASSERT_TRUE(resultaat->HasMIGPair());
    ASSERT_TRUE(resultaat->GetResultDataOntw()->GetMilieuIndex());

    // Tab 0 holds the index pair on each of the tab widgets this is used for.
    const auto migTabShown = [](const QTabWidget *tabs) { return tabs->isTabVisible(0); };
    Materials(*resultaat)->ShowForm(&pane);
    EXPECT_TRUE(migTabShown(matGebForm->pgMIGMIB()));
    EXPECT_TRUE(migTabShown(effects->pgMIBMIG()));
    QStringList lines;
    ASSERT_TRUE(Materials(*resultaat)->ExportResultsToExcel(lines));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("MIG\tSchaduwkosten\t\tMilieu-effecten\t\t\t\tMIB\tSchaduwkosten\t\t"
                                      "Milieu-effecten")));
    Materials(*resultaat)->CloseForm();

    auto *water = dynamic_cast<TResultscenario *>(resultaat->GetKidList().DataNodes(2));
    water->ShowForm(&pane);
    EXPECT_TRUE(migTabShown(watGebForm->pgcMIGMIB()));
    EXPECT_TRUE(migTabShown(effects->pgMIBMIG()));
    water->CloseForm();

    auto *energie = dynamic_cast<TResultscenario *>(resultaat->GetKidList().DataNodes(1));
    energie->ShowForm(&pane);
    EXPECT_TRUE(migTabShown(enGebForm->pgMIGMIB()));
    energie->CloseForm();

    // The effects form still has the pair's tab on from the nodes shown before, so the mobility
    // node has to hide it itself. Run on its own, this check would not show that.
    auto *mobiliteit = dynamic_cast<TResultscenario *>(resultaat->GetKidList().DataNodes(3));
    mobiliteit->ShowForm(&pane);
    EXPECT_FALSE(migTabShown(effects->pgMIBMIG()));
    // The list still holds the lines of the materials export, which must not count for this one.
    lines.clear();
    ASSERT_TRUE(mobiliteit->ExportResultsToExcel(lines));
    // contains compares whole lines, so the longer heading with MIG and MIB doesn't match; this
    // one is only there when the effects were written without the pair.
    EXPECT_TRUE(lines.contains(QStringLiteral("\tSchaduwkosten\t\tMilieu-effecten")));
    mobiliteit->CloseForm();

    resultaat->ShowForm(&pane);
    // The overview has to turn the tab on again after the mobility node hid it.
    EXPECT_TRUE(migTabShown(effects->pgMIBMIG()));
    resultaat->CloseForm();

    // Without the environmental index the pair stays out of sight.
    gebouw->SetMilieuIndex(false);
    // Both sides are calculated again, so that the results take over the changed index setting
    // before it is read from them.
    gebouw->GetOntwerp()->CalculateAll();
    gebouw->GetReferentie()->CalculateAll();
    // The pair itself still exists; it is the index setting in the design's results that hides the
    // tabs on both forms.
    ASSERT_TRUE(resultaat->HasMIGPair());
    ASSERT_FALSE(Materials(*resultaat)->GetResultDataOntw()->GetMilieuIndex());
    Materials(*resultaat)->ShowForm(&pane);
    EXPECT_FALSE(migTabShown(matGebForm->pgMIGMIB()));
    EXPECT_FALSE(migTabShown(effects->pgMIBMIG()));
}
