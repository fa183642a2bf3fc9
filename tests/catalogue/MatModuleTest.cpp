#include "catalogue/NmdCatalog.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdReadWrite.h"
#include "core/VdSQLiteStore.h"
#include "core/VdSqlite.h"
#include "core/VdStringList.h"

#include "support/MaterialTestCatalogue.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Tests that need one effect start from Filled(0.0) and set a single entry, so a total can be
// traced back to that entry.
TEnvCosts Filled(double value)
{
    TEnvCosts result{};
    result.fill(value);
    return result;
}

// Adds a line of the product to the part; effects and prices as given.
TBouwDeelMat *AddLine(TBouwdeel *part, TnmdProduct *product, bool schil = false)
{
    // The list takes ownership of the line; the returned pointer is borrowed, meant for chaining
    // setters, and ends with the line when the part is emptied.
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    // The product goes in before the flag, because setting a product clears the shell flag. In the
    // reverse order a line asked for with schil = true would end up outside the shell.
    line->SetProduct(product);
    line->SetSchil(schil);
    return line;
}

// A building scenario stand-in: a node whose visibility and description the module reads.
class ScenarioNode : public TDataNode {
public:
    // The description matters: Calculate copies it into the result of the module below, where the
    // tests look for "Ontwerp".
    ScenarioNode() : TDataNode(nullptr) { SetDescription(QStringLiteral("Ontwerp")); }
};

} // namespace

// ---- Building module
// ---------------------------------------------------------------------------------------

TEST(MaterialsModule, NewBuildingModuleHoldsSevenEmptyPartsInOrder)
{
    ScenarioNode scenario;
    auto *module = new TMatModule_GebW(&scenario);
    scenario.InsertKid(module);

    EXPECT_EQ(module->GetDescription(), QStringLiteral("Materiaal"));
    EXPECT_EQ(module->GetImageId(), 22);
    EXPECT_EQ(module->GetHelpContext(), 1002);
    EXPECT_EQ(module->GetLevensDuur(), 50);
    EXPECT_TRUE(module->GetVisible());
    const TBouwdeelList &parts = module->GetBouwDeelList();
    // The order is part of the contract, since the position of a part is also its index in the
    // result's cost list: 1 is Gevels and 4 is Daken in the tests that follow.
    const QStringList expected = {"Fundering", "Gevels",       "Binnenwanden", "Vloeren",
                                  "Daken",     "Installaties", "Inrichting"};
    ASSERT_EQ(parts.Count(), 7);
    for (int i = 0; i < parts.Count(); ++i) {
        EXPECT_EQ(parts.GetBouwdeel(i)->GetDescription(), expected.at(i));
        EXPECT_EQ(parts.GetBouwdeel(i)->GetParent(), module);
        EXPECT_TRUE(parts.GetBouwdeel(i)->GetBouwDeelmatList().IsEmpty());
    }
    EXPECT_EQ(parts.GetDaken(), parts.GetBouwdeel(4));
    auto *result = module->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetBouwDeelDescList(), expected);
    // The cost list already has one zero entry per part before any calculation, so reading it by
    // part index is valid on a new module.
    ASSERT_EQ(result->GetBouwDeelCostLength(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(result->GetBouwDeelCostList(i), 0.0);
    EXPECT_EQ(module->TotCost(), 0.0);
    EXPECT_EQ(module->TransmissieVlakkenCount(), 0);
}

namespace {

// A visible design scenario with a dwelling's materials module, and the catalogue its lines pick from.
class BuildingModule : public ::testing::Test {
protected:
    // The module gets the scenario both as constructor argument and through InsertKid. Calculate
    // depends on that scenario for its visibility and description.
    BuildingModule()
    {
        FModule = new TMatModule_GebW(&FScenario);
        FScenario.InsertKid(FModule);
    }

    TBouwdeel *Part(TBouwdeelSoort soort) const { return FModule->GetBouwDeelList().FindSoort(soort); }
    TnmdProduct *Product(const char *code) const { return FCatalogue.Product(QString::fromLatin1(code)); }
    // Relies on the module holding a TResultDataMatGeb, which the first test asserts.
    TResultDataMatGeb &Result() const { return *FModule->ResultDataAs<TResultDataMatGeb>(); }

    // Declared before the scenario, so it is destroyed after it: the lines in the module's parts
    // point at products of this catalogue.
    TMaterialCatalogueScope FCatalogue;
    ScenarioNode FScenario;
    TMatModule_GebW *FModule;
};

} // namespace

TEST_F(BuildingModule, CalculationSumsThePartsIntoTheResult)
{
    // One effect of 10 at a price of 0.5 makes every line below cost 5. Two lines in Gevels give
    // 10, two in Daken give 10, and the module totals 20.
    TEnvCosts prices = Filled(0.0);
    prices[maGlobalWarming] = 0.5;
    TEnvCosts effects = Filled(0.0);
    effects[maGlobalWarming] = 10.0;
    AddLine(Part(TBouwdeelSoort::Gevels), Product("EEN1"))->SetEnvCostDetails(effects, prices);
    AddLine(Part(TBouwdeelSoort::Gevels), Product("TWEE2"))->SetEnvCostDetails(effects, prices);
    AddLine(Part(TBouwdeelSoort::Daken), Product("EEN1"))->SetEnvCostDetails(effects, prices);
    // A line without product costs what it was given, but adds no effects.
    AddLine(Part(TBouwdeelSoort::Daken), nullptr)->SetEnvCostDetails(effects, prices);
    // The same floor area and lifespan go into the hand-made result further down, so that the two
    // can differ only through what the module summed.
    Result().SetBVO(100.0);
    Result().SetLevensduurGebouw(50.0);

    FModule->Calculate();

    EXPECT_EQ(Result().GetDescription(), QStringLiteral("Ontwerp"));
    EXPECT_DOUBLE_EQ(Result().GetBouwDeelCostList(1), 10.0);
    EXPECT_DOUBLE_EQ(Result().GetBouwDeelCostList(4), 10.0);
    EXPECT_DOUBLE_EQ(Result().GetBouwDeelCostList(0), 0.0);
    EXPECT_DOUBLE_EQ(FModule->TotCost(), 20.0);
    // Three lines with a product times 10. The fourth line counts in the 20 of TotCost but not
    // here, otherwise this would be 40.
    EXPECT_DOUBLE_EQ(Result().GetMilieuEffect().GetEffect(maGlobalWarming), 30.0);
    EXPECT_DOUBLE_EQ(Result().GetMilieuEffect().GetEffect(maLanduse), 0.0);

    // The costs come from the program's shadow prices, as for any materials result with these effects.
    TResultDataMatGeb expected;
    expected.SetBVO(100.0);
    expected.SetLevensduurGebouw(50.0);
    expected.GetMilieuEffect().SetEffect(maGlobalWarming, 30.0);
    expected.CalcMilieuKosten();
    // Guards the comparisons that follow: without a cost above zero they could pass as 0 equals 0.
    EXPECT_GT(expected.GetMilieuKostTot(), 0.0);
    EXPECT_DOUBLE_EQ(Result().GetMilieuKostTot(), expected.GetMilieuKostTot());
    EXPECT_DOUBLE_EQ(Result().GetSchaduwKosterM2(), expected.GetSchaduwKosterM2());
}

TEST_F(BuildingModule, ModuleOfAnInvisibleScenarioIsNotFilled)
{
    TEnvCosts effects = Filled(1.0);
    AddLine(Part(TBouwdeelSoort::Gevels), Product("EEN1"))->SetEnvCostDetails(effects, Filled(1.0));
    FModule->Calculate();
    // Establishes a filled result first, so that the zeros after hiding the scenario show that
    // Calculate clears old values and does not merely skip the work.
    ASSERT_GT(Result().GetBouwDeelCostList(1), 0.0);

    FScenario.SetVisible(false);
    FModule->Calculate();
    // Qt treats a null and an empty QString as equal, so either one passes.
    EXPECT_EQ(Result().GetDescription(), QString());
    EXPECT_EQ(Result().GetBouwDeelCostList(1), 0.0);
    EXPECT_EQ(Result().GetMilieuEffect().GetEffect(maGlobalWarming), 0.0);
    // Clearing resets the values but keeps the seven entries, so access by part index stays valid.
    EXPECT_EQ(Result().GetBouwDeelCostLength(), 7);
}

TEST_F(BuildingModule, TransmissionSurfacesAreLinesWithABoundary)
{
    AddLine(Part(TBouwdeelSoort::Gevels), Product("GLAS"))->SetBegrenzing(5);
    // Boundary 0 is a real boundary and counts. The next line never gets one and does not, which
    // makes two surfaces out of three lines.
    AddLine(Part(TBouwdeelSoort::Daken), Product("EEN1"))->SetBegrenzing(0);
    AddLine(Part(TBouwdeelSoort::Daken), Product("EEN1"));
    EXPECT_EQ(FModule->TransmissieVlakkenCount(), 2);
}

TEST_F(BuildingModule, GeneratingAReferenceEmptiesEveryPart)
{
    // Every part gets a line, so a part that the reference function skips would show up as not
    // empty.
    for (int i = 0; i < FModule->GetBouwDeelList().Count(); ++i)
        AddLine(FModule->GetBouwDeelList().GetBouwdeel(i), Product("EEN1"));
    TRefInvoerFields fields;
    fields.SetBVO(123.0);
    FModule->GenRefModuleRijtjes(fields);
    for (int i = 0; i < FModule->GetBouwDeelList().Count(); ++i)
        EXPECT_TRUE(FModule->GetBouwDeelList().GetBouwdeel(i)->GetBouwDeelmatList().IsEmpty());
    ASSERT_NE(FModule->GetRefInvFields(), nullptr);
    EXPECT_EQ(FModule->GetRefInvFields()->GetBVO(), 123.0);

    // A utility module answers its own five functions and leaves the dwelling ones alone.
    TMatModule_GebU utility(nullptr);
    AddLine(utility.GetBouwDeelList().GetGevels(), Product("EEN1"));
    // This one belongs to the dwelling module, so the utility module must keep its line.
    // GenRefModuleGezondh is one of its own, and there the part is emptied and the input fields
    // are kept.
    utility.GenRefModuleRijtjes(fields);
    EXPECT_EQ(utility.GetBouwDeelList().GetGevels()->GetBouwDeelmatList().Count(), 1);
    utility.GenRefModuleGezondh(fields);
    EXPECT_TRUE(utility.GetBouwDeelList().GetGevels()->GetBouwDeelmatList().IsEmpty());
    EXPECT_EQ(utility.GetRefInvFields()->GetBVO(), 123.0);
}

TEST_F(BuildingModule, DeletingAProductCountsAndRemovesItsLines)
{
    // Three lines with EEN1 over two parts, one with another product and one without a product:
    // the last two must survive the deletion.
    AddLine(Part(TBouwdeelSoort::Gevels), Product("EEN1"));
    AddLine(Part(TBouwdeelSoort::Gevels), Product("GLAS"));
    AddLine(Part(TBouwdeelSoort::Gevels), Product("EEN1"));
    AddLine(Part(TBouwdeelSoort::Daken), Product("EEN1"));
    AddLine(Part(TBouwdeelSoort::Daken), nullptr);

    int countP = 0;
    // Starts at an odd value to show that the call neither resets nor raises this counter when a
    // product is deleted.
    int countSP = 7;
    // With false the call only counts: it finds three lines and Gevels still holds its three.
    FModule->DeleteProductsInProject(countP, countSP, false, QStringLiteral("EEN1"));
    EXPECT_EQ(countP, 3);
    EXPECT_EQ(countSP, 7);
    EXPECT_EQ(Part(TBouwdeelSoort::Gevels)->GetBouwDeelmatList().Count(), 3);

    FModule->DeleteProductsInProject(countP, countSP, true, QStringLiteral("EEN1"));
    // The counter is added to, not set: 3 from the counting call plus 3 from the removal. A caller
    // who wants a fresh count must zero it first.
    EXPECT_EQ(countP, 6);
    ASSERT_EQ(Part(TBouwdeelSoort::Gevels)->GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(Part(TBouwdeelSoort::Gevels)->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProductCode(),
              QStringLiteral("GLAS"));
    ASSERT_EQ(Part(TBouwdeelSoort::Daken)->GetBouwDeelmatList().Count(), 1);
    // A line without a product matches no code, so it is left in place.
    EXPECT_EQ(Part(TBouwdeelSoort::Daken)->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProduct(), nullptr);
}

TEST_F(BuildingModule, StreamRoundTripRestoresThePartsLines)
{
    FModule->SetDescription(QStringLiteral("Mijn materialen"));
    AddLine(Part(TBouwdeelSoort::Gevels), Product("GLAS"))->SetHoeveelheid(12.0);
    AddLine(Part(TBouwdeelSoort::Inrichting), Product("NUL0"))->SetHoeveelheid(3.0);

    QBuffer buffer;
    // One buffer serves both directions, hence ReadWrite.
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner block ends the writer before the buffer is rewound, so writer and reader are
        // not at work on it together.
        auto writer = TWriterFactory::CreateFromStream(buffer);
        FModule->WriteToStream(*writer);
    }
    TMatModule_GebW copy(nullptr);
    // Writing leaves the position at the end of the data; without the rewind the reader would find
    // nothing.
    buffer.seek(0);
    auto reader = TReaderFactory::CreateFromStream(buffer);
    copy.ReadFromStream(*reader, kCookieVDFL400);

    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Mijn materialen"));
    EXPECT_EQ(copy.GetID(), FModule->GetID());
    const TBouwdeelList &parts = copy.GetBouwDeelList();
    // The copy had its seven parts from construction on, so a count of seven also shows that
    // reading does not add a second set.
    ASSERT_EQ(parts.Count(), 7);
    ASSERT_EQ(parts.GetGevels()->GetBouwDeelmatList().Count(), 1);
    EXPECT_EQ(parts.GetGevels()->GetBouwDeelmatList().GetBouwdeelMat(0)->GetProductCode(),
              QStringLiteral("GLAS"));
    EXPECT_EQ(parts.GetGevels()->GetBouwDeelmatList().GetBouwdeelMat(0)->GetHoeveelheid(), 12.0);
    ASSERT_EQ(parts.Inrichting()->GetBouwDeelmatList().Count(), 1);
    EXPECT_TRUE(parts.Fundering()->GetBouwDeelmatList().IsEmpty());

    // Another head is refused with the module's own head in the message.
    QBuffer wrong;
    wrong.open(QIODevice::ReadWrite);
    {
        auto writer = TWriterFactory::CreateFromStream(wrong);
        // A part instead of a module is written, so the stream is well formed but starts with a
        // different head.
        parts.GetGevels()->WriteToStream(*writer);
    }
    wrong.seek(0);
    auto wrongReader = TReaderFactory::CreateFromStream(wrong);
    try {
        copy.ReadFromStream(*wrongReader, kCookieVDFL400);
        // Reached only when the read succeeds. An exception of another type is not caught here and
        // makes the test fail through the framework.
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TMatModule"));
    }
}

// The project file's store keeps the values by name: a module written there reads back the same.
TEST_F(BuildingModule, SectionStoreRoundTripRestoresLinesAndVariants)
{
    // The shell flag is set on purpose: the check at the end needs it to be true before writing,
    // to show that reading drops it.
    TBouwDeelMat *line = AddLine(Part(TBouwdeelSoort::Vloeren), Product("TWEE2"), true);
    line->SetDimValues({8.0, 49.0, 101.0});
    // The variant is looked up in the line's own product, and set after that product is in place.
    line->SetProductVariant(Product("TWEE2")->GetVarianten().FindByID(23));
    line->SetOpmerkingen(QStringLiteral("kruipruimte"));

    // An in-memory SQLite database lives as long as its connection, so writer and reader have to
    // share this one object.
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    {
        TSQLiteWriter writer(db);
        FModule->WriteToStream(writer);
    }
    TMatModule_GebW copy(nullptr);
    TSQLiteReader reader(db);
    copy.ReadFromStream(reader, kCookieVDFL400);

    const TBouwdeelMatList &lines = copy.GetBouwDeelList().Vloeren()->GetBouwDeelmatList();
    ASSERT_EQ(lines.Count(), 1);
    const TBouwDeelMat &read = *lines.GetBouwdeelMat(0);
    EXPECT_EQ(read.GetProductCode(), QStringLiteral("TWEE2"));
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    EXPECT_EQ(read.GetDimValues(), (TDimValues{8.0, 49.0, 101.0}));
    ASSERT_NE(read.GetProductVariant(), nullptr);
    EXPECT_EQ(read.GetProductVariant()->GetID(), 23);
    EXPECT_EQ(read.GetOpmerkingen(), QStringLiteral("kruipruimte"));
    // Setting the product on reading clears the shell flag.
    EXPECT_FALSE(read.GetSchil());
}

TEST_F(BuildingModule, EnvironmentalIndexPopupIsNeverEnabledOnTheParts)
{
    // Two actions are compared: the popup, which must stay disabled on the parts, and "Anders",
    // which serves as the control.
    auto actions = std::make_unique<TTreeActionList>(FModule);
    actions->AddNewAction(QStringLiteral("Popup EI resultaten"), nullptr, 0);
    actions->AddNewAction(QStringLiteral("Anders"), nullptr, 0);
    FModule->SetActionList(std::move(actions));
    // The parts get their actions from the module's own list, so the list has to be set on the
    // module before copying.
    FModule->CopyOwnActionToKids(QStringLiteral("Popup EI resultaten"), false);
    FModule->CopyOwnActionToKids(QStringLiteral("Anders"), false);
    TTreeActionList &partActions = *Part(TBouwdeelSoort::Daken)->GetActionList();
    // Looks at the part's action and not the module's, because the calls below aim at the kids.
    const auto enabled = [&](const char *name) {
        return partActions.LogActions(partActions.GetActionIndexByName(QString::fromLatin1(name)))
            ->isEnabled();
    };

    FModule->SetActionKidListEnabled(QStringLiteral("Popup EI resultaten"), true, false);
    FModule->SetActionKidListEnabled(QStringLiteral("Anders"), false, false);
    EXPECT_FALSE(enabled("Popup EI resultaten"));
    EXPECT_FALSE(enabled("Anders"));
    // Switching the control back on proves that the call does reach the parts, so the popup's
    // disabled state above is not just a call without effect.
    FModule->SetActionKidListEnabled(QStringLiteral("Anders"), true, false);
    EXPECT_TRUE(enabled("Anders"));
}

// ---- Measures of a dwelling
// ---------------------------------------------------------------------------------

namespace {

// One line to add: the part it goes to, the product code in the test catalogue and whether it
// belongs to the shell.
struct ShellLine {
    TBouwdeelSoort soort;
    const char *product;
    bool schil;
};

// The name also becomes part of the test's name, so it must stay unique after its spaces are
// replaced. The expected measures are compared in order.
struct MeasureCase {
    const char *name;
    std::vector<ShellLine> lines;
    QStringList expected;
};

// GoogleTest finds this overload by argument type and prints the case name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const MeasureCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each case runs on a fresh fixture, so lines of one case do not reach the next.
class DwellingMeasures : public BuildingModule, public ::testing::WithParamInterface<MeasureCase> {};

// These texts are compared literally, including the leading asterisk. They are declared in the
// order in which the module reports them: floor, roof, facade, glazing, door.
const QString kVloer = QStringLiteral("* vloerisolatie (of verbetering daarvan)");
const QString kDak = QStringLiteral("* dakisolatie (of verbetering daarvan)");
const QString kGevel = QStringLiteral("* gevelisolatie (of verbetering daarvan)");
const QString kHR = QStringLiteral("* HR beglazing");
const QString kDeur = QStringLiteral("* deurisolatie");

} // namespace

TEST_P(DwellingMeasures, FollowTheShellLines)
{
    for (const ShellLine &line : GetParam().lines)
        AddLine(Part(line.soort), Product(line.product), line.schil);
    // The caller owns the returned list; it is there, though empty, when no measure applies.
    const std::unique_ptr<TStringList> measures = FModule->DefineMaatregelen();
    EXPECT_EQ(measures->ToStringList(), GetParam().expected);
}

// The order of the measures is fixed and does not follow the lines: "thin roof and facade" adds
// the facade first and expects the roof first. Both glazing cases expect their measure once,
// whether one part or two hold glazing. The door cases show that a door gives a measure in the
// facade but not in the roof.
INSTANTIATE_TEST_SUITE_P(
    Cases, DwellingMeasures,
    ::testing::Values(
        MeasureCase{"nothing", {}, {}},
        // Rc 1,0 gives U = 1/1,17, about 0,855: above 0,7.
        MeasureCase{"thin floor", {{TBouwdeelSoort::Vloeren, "VLR1", true}}, {kVloer}},
        // Rc 2,0 gives U about 0,459.
        MeasureCase{"thick floor", {{TBouwdeelSoort::Vloeren, "VLR2", true}}, {}},
        MeasureCase{"floor outside the shell", {{TBouwdeelSoort::Vloeren, "VLR1", false}}, {}},
        // Two thin floors still give the measure once.
        MeasureCase{"two thin floors",
                    {{TBouwdeelSoort::Vloeren, "VLR1", true}, {TBouwdeelSoort::Vloeren, "VLR1", true}},
                    {kVloer}},
        MeasureCase{"thin roof and facade",
                    {{TBouwdeelSoort::Gevels, "VLR1", true}, {TBouwdeelSoort::Daken, "VLR1", true}},
                    {kDak, kGevel}},
        // Facade glazing above 3,0: the roofs are not examined for glazing.
        MeasureCase{"facade glazing",
                    {{TBouwdeelSoort::Gevels, "GLAS", true}, {TBouwdeelSoort::Daken, "GLAS", true}},
                    {kHR}},
        MeasureCase{"roof glazing only",
                    {{TBouwdeelSoort::Gevels, "GLAS2", true}, {TBouwdeelSoort::Daken, "GLAS", true}},
                    {kHR}},
        // Glazing counts as glazing only, a door (ZTA 0) as a closed part only.
        MeasureCase{"door", {{TBouwdeelSoort::Gevels, "DEUR", true}}, {kDeur}},
        MeasureCase{"door in the roof", {{TBouwdeelSoort::Daken, "DEUR", true}}, {}},
        MeasureCase{"everything",
                    {{TBouwdeelSoort::Gevels, "DEUR", true},
                     {TBouwdeelSoort::Gevels, "GLAS", true},
                     {TBouwdeelSoort::Gevels, "VLR1", true},
                     {TBouwdeelSoort::Daken, "VLR1", true},
                     {TBouwdeelSoort::Vloeren, "VLR1", true}},
                    {kVloer, kDak, kGevel, kHR, kDeur}}),
    [](const ::testing::TestParamInfo<MeasureCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "thin floor"
        // becomes "thin_floor".
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

TEST(MaterialsModule, UtilityModuleProposesNoMeasures)
{
    TMaterialCatalogueScope catalogue;
    TMatModule_GebU module(nullptr);
    // The same shell line gives a dwelling its floor measure, so the empty list here is due to the
    // kind of module.
    AddLine(module.GetBouwDeelList().Vloeren(), catalogue.Product(QStringLiteral("VLR1")), true);
    EXPECT_EQ(module.DefineMaatregelen()->Count(), 0);
}

// ---- Neighbourhood module
// ----------------------------------------------------------------------------------

namespace {

// A neighbourhood scenario stand-in that lists the building scenarios it is given.
class FakeWijkScenario : public TDataNode, public IWijkGebouwScenarios {
public:
    // The module's parent is this node, which also offers the list of buildings. A module without
    // a parent has no such list, as the last neighbourhood test shows.
    FakeWijkScenario() : TDataNode(nullptr)
    {
        SetDescription(QStringLiteral("Wijk ontwerp"));
        Module = new TMatModule_Wijk(this);
        InsertKid(Module);
    }

    // Returns a copy of the entries, but their MatResultData pointers still lead to the objects
    // held in Results.
    std::vector<TWijkGebouwScenario> GetWijkGebouwScenarios() const override { return Gebouwen; }

    // A building scenario whose materials result costs `kost` per building and has `effect` of global
    // warming.
    void Add(TWijkGebouwScenario::TSoort soort, const char *descr, bool visible, int cnt, double kost,
             double people = 0.0, double effect = 0.0)
    {
        auto result = std::make_unique<TResultDataMatGeb>();
        TMilieuEffect costs;
        // Cost and effect are set separately and need not agree through a price, so a test can
        // choose each of them freely.
        costs.SetKosten(maGlobalWarming, kost);
        costs.SetEffect(maGlobalWarming, effect);
        result->SumMilieuEffect(costs);
        TWijkGebouwScenario gebouw;
        gebouw.Soort = soort;
        gebouw.Descr = QString::fromLatin1(descr);
        gebouw.Visible = visible;
        gebouw.Cnt = cnt;
        gebouw.PeopleCnt = people;
        // A borrowed pointer, taken before the move below. Moving the unique_ptr leaves the result
        // at the same address, also when the vector grows later.
        gebouw.MatResultData = result.get();
        Gebouwen.push_back(gebouw);
        Results.push_back(std::move(result));
    }

    TResultDataMatWyk &Result() const { return *Module->ResultDataAs<TResultDataMatWyk>(); }

    TMatModule_Wijk *Module;
    std::vector<TWijkGebouwScenario> Gebouwen;
    // Owns the results that the entries in Gebouwen point to, so it has to keep them for as long
    // as the module can calculate.
    std::vector<std::unique_ptr<TResultDataMatGeb>> Results;
};

constexpr auto kWoning = TWijkGebouwScenario::TSoort::Woning;
constexpr auto kUtiliteit = TWijkGebouwScenario::TSoort::Utiliteit;

} // namespace

TEST(NeighbourhoodModule, IsHiddenWithTwoParts)
{
    FakeWijkScenario wijk;
    TMatModule_Wijk &module = *wijk.Module;
    // Hidden from construction on, unlike the building module, and still hidden after a
    // calculation.
    EXPECT_FALSE(module.GetVisible());
    EXPECT_EQ(module.GetDescription(), QStringLiteral("Materiaal wijk"));
    EXPECT_EQ(module.GetHelpContext(), 1101);
    ASSERT_EQ(module.GetBouwDeelList().Count(), 2);
    EXPECT_EQ(module.GetBouwDeelList().GetBouwdeel(0)->GetDescription(), QStringLiteral("Wijkinstallaties"));
    EXPECT_EQ(module.GetBouwDeelList().GetBouwdeel(1)->GetDescription(), QStringLiteral("Wijkverharding"));
    EXPECT_EQ(wijk.Result().GetBouwDeelDescList(),
              (QStringList{QStringLiteral("Wijkinstallaties"), QStringLiteral("Wijkverharding")}));
    EXPECT_EQ(wijk.Result().GetBouwDeelCostLength(), 2);
}

TEST(NeighbourhoodModule, WeighsDwellingsByTheirNumbers)
{
    FakeWijkScenario wijk;
    wijk.Add(kWoning, "A", true, 2, 96.0, 4.5, 1.0);
    wijk.Add(kWoning, "B", true, 3, 26.0, 6.0, 2.0);
    // The hidden building has by far the largest figures, 5 times 1000, so even one of them
    // leaking into a total would be plain to see.
    wijk.Add(kWoning, "C", false, 5, 1000.0, 9.0, 100.0);

    // Calculated twice: the second calculation must not count the buildings again.
    wijk.Module->Calculate();
    wijk.Module->Calculate();

    const TResultDataMatWyk &result = wijk.Result();
    EXPECT_EQ(result.GetDescription(), QStringLiteral("Wijk ontwerp"));
    // 2 times 96 is 192 and 3 times 26 is 78, together 270. Counting the buildings again in the
    // second run would give 540.
    EXPECT_DOUBLE_EQ(result.GetWonTotaal(), 270.0);
    const TGebInfoArray &won = result.GetWonArray();
    // Hidden scenarios keep their place, so an index here matches the order in which the buildings
    // were added.
    ASSERT_EQ(won.size(), 3u);
    EXPECT_EQ(won[0].Descr, QStringLiteral("A"));
    EXPECT_EQ(won[0].Cnt, 2);
    // The number of people is passed on as given; it is not multiplied by the number of buildings.
    EXPECT_DOUBLE_EQ(won[0].PeopleCnt, 4.5);
    EXPECT_DOUBLE_EQ(won[0].KostPJPObject, 96.0);
    EXPECT_DOUBLE_EQ(won[0].KostPJTotaal, 192.0);
    EXPECT_DOUBLE_EQ(won[1].KostPJTotaal, 78.0);
    // A hidden scenario keeps its entry, without count or cost.
    EXPECT_EQ(won[2].Descr, QStringLiteral("C"));
    EXPECT_EQ(won[2].Cnt, 0);
    EXPECT_EQ(won[2].KostPJPObject, 0.0);
    EXPECT_EQ(won[2].PeopleCnt, 0.0);

    // The cast is needed because this getter cannot be called on a const result. The object behind
    // the reference is not const itself.
    auto &verdeling = const_cast<TResultDataMatWyk &>(result).GetVerdelingW();
    ASSERT_EQ(verdeling.size(), 3u);
    // Shares are percentages of the total: 192 / 270 is 71.11 and 78 / 270 is 28.89.
    EXPECT_NEAR(verdeling[0], 71.1111111111, 1e-9);
    EXPECT_NEAR(verdeling[1], 28.8888888889, 1e-9);
    EXPECT_EQ(verdeling[2], 0.0);
    EXPECT_TRUE(result.GetUBouwArray().empty());

    // The effects of the visible buildings, times their numbers.
    EXPECT_DOUBLE_EQ(result.GetMilieuEffect().GetEffect(maGlobalWarming), 2 * 1.0 + 3 * 2.0);
    EXPECT_FALSE(wijk.Module->GetVisible());
}

TEST(NeighbourhoodModule, UtilityBuildingsAndPartsAreCountedApart)
{
    TMaterialCatalogueScope catalogue;
    FakeWijkScenario wijk;
    // The kinds are added interleaved to show that each has its own array: School comes third here
    // but is entry 1 of the utility buildings.
    wijk.Add(kUtiliteit, "Kantoor", true, 1, 50.0, 40.0);
    wijk.Add(kWoning, "Rij", true, 10, 0.0);
    wijk.Add(kUtiliteit, "School", true, 2, 75.0, 12.0);
    TEnvCosts prices{};
    prices[maGlobalWarming] = 1.0;
    TEnvCosts effects{};
    effects[maGlobalWarming] = 5.0;
    AddLine(wijk.Module->GetBouwDeelList().GetBouwdeel(0), catalogue.Product(QStringLiteral("EEN1")))
        ->SetEnvCostDetails(effects, prices);
    // The array is used again for the second part. The first line still costs 5 afterwards, so a
    // later change does not reach a line that was set before.
    effects[maGlobalWarming] = 7.0;
    AddLine(wijk.Module->GetBouwDeelList().GetBouwdeel(1), catalogue.Product(QStringLiteral("EEN1")))
        ->SetEnvCostDetails(effects, prices);

    wijk.Module->Calculate();

    TResultDataMatWyk &result = wijk.Result();
    // The cost of each part is available twice, under its own getter and by index in the cost
    // list, and the two must agree.
    EXPECT_DOUBLE_EQ(result.GetWijkInstall(), 5.0);
    EXPECT_DOUBLE_EQ(result.GetWijkVerhard(), 7.0);
    EXPECT_DOUBLE_EQ(result.GetBouwDeelCostList(0), 5.0);
    EXPECT_DOUBLE_EQ(result.GetBouwDeelCostList(1), 7.0);
    // 1 times 50 plus 2 times 75 is 200, which gives the shares of 25 and 75 percent below.
    EXPECT_DOUBLE_EQ(result.GetUBouwTotaal(), 200.0);
    ASSERT_EQ(result.GetUBouwArray().size(), 2u);
    EXPECT_DOUBLE_EQ(result.GetUBouwArray()[1].PeopleCnt, 12.0);
    ASSERT_EQ(result.GetVerdelingU().size(), 2u);
    EXPECT_DOUBLE_EQ(result.GetVerdelingU()[0], 25.0);
    EXPECT_DOUBLE_EQ(result.GetVerdelingU()[1], 75.0);
    // The dwellings cost nothing: every share is 0, not a division by zero.
    EXPECT_EQ(result.GetWonTotaal(), 0.0);
    ASSERT_EQ(result.GetVerdelingW().size(), 1u);
    EXPECT_EQ(result.GetVerdelingW()[0], 0.0);
}

TEST(NeighbourhoodModule, WithoutBuildingListTheModuleHoldsItsPartsOnly)
{
    // Without a parent there is nothing to ask for buildings; Calculate must still finish and
    // leave an empty array and zero cost.
    TMatModule_Wijk module(nullptr);
    module.Calculate();
    auto *result = module.ResultDataAs<TResultDataMatWyk>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->GetWonArray().empty());
    EXPECT_EQ(result->GetMilieuKostTot(), 0.0);
}

// ---- Seams to the editing classes
// --------------------------------------------------------------------------

namespace {

// A part that records the searches it is asked for and the removals it is told about.
class RecordingPart : public TBouwdeel {
public:
    // The log is held by reference, so it must outlive the part. The test declares it before the
    // module for that reason.
    RecordingPart(TDataNode *parent, TBouwdeelSoort soort, QStringList &log)
        : TBouwdeel(parent, soort), FLog(log)
    {
    }
    void SearchMaterials(const QString &zoek, const QString &vervang, bool &bConfirm, bool &bQuit) override
    {
        FLog << QStringLiteral("%1 %2>%3").arg(GetDescription(), zoek, vervang);
        // The first part answers "Alles"; the later ones must see the flag cleared.
        if (!bConfirm)
            FLog << QStringLiteral("zonder bevestiging");
        // Both flags are passed by reference from part to part, so clearing this one in the first
        // part is what makes the next six log an extra entry.
        bConfirm = false;
        bQuit = GetSoort() == TBouwdeelSoort::Daken;
    }
    // The notice that lines were taken out of this part; parts that lost none are expected to stay
    // silent.
    void LinesRemoved() override { FLog << QStringLiteral("verwijderd uit ") + GetDescription(); }

private:
    QStringList &FLog;
};

} // namespace

TEST(MaterialsModule, SearchAndRemovalReachThePartsThroughTheMaker)
{
    TMaterialCatalogueScope catalogue;
    QStringList log;
    // The maker is shared by all modules built after this call, and it captures the local log by
    // reference.
    SetBouwdeelMaker([&log](TBouwdeelSoort soort, TDataNode *parent) {
        return std::make_unique<RecordingPart>(parent, soort, log);
    });
    TMatModule_GebW module(nullptr);
    // Taken off as soon as the constructor has made its parts, so no later module can reach a log
    // that is gone, even if an assertion below ends the test early.
    SetBouwdeelMaker(nullptr);
    ASSERT_NE(dynamic_cast<RecordingPart *>(module.GetBouwDeelList().GetDaken()), nullptr);

    bool bConfirm = true;
    bool bQuit = false;
    module.SearchUsedMaterials(QStringLiteral("EEN1"), QStringLiteral("GLAS"), bConfirm, bQuit);
    // Seven searches plus six remarks about the cleared flag. Daken sets bQuit, yet the count
    // shows that the two parts after it are searched as well.
    ASSERT_EQ(log.size(), 7 + 6);
    EXPECT_EQ(log.first(), QStringLiteral("Fundering EEN1>GLAS"));
    EXPECT_EQ(log.at(1), QStringLiteral("Gevels EEN1>GLAS"));
    EXPECT_EQ(log.at(2), QStringLiteral("zonder bevestiging"));
    EXPECT_FALSE(bConfirm);

    log.clear();
    AddLine(module.GetBouwDeelList().Vloeren(), catalogue.Product(QStringLiteral("EEN1")));
    int countP = 0;
    int countSP = 0;
    module.DeleteProductsInProject(countP, countSP, true, QStringLiteral("EEN1"));
    // Only Vloeren held a matching line, so only that part is told about a removal.
    EXPECT_EQ(log, QStringList{QStringLiteral("verwijderd uit Vloeren")});
}
