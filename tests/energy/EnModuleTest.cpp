// EnModuleTest.cpp
#include "energy/VdEnModule.h"

#include "core/VdReadWrite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdEnergy.h"
#include "energy/VdResDataEn.h"

#include "EnTestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A building scenario as far as the energy module needs one: the method lives here, and setting it lets
// the energy module show and hide its components, as the building does.
class TFakeScenario : public TDataNode, public IEnModuleScenario {
public:
    TFakeScenario() : TDataNode(nullptr) {}
    TEnRekenMethode GetRekenMethode() const override { return FMethode; }
    // The value is stored before the kids are told, because a module reads the method back from
    // its scenario while it decides what to show.
    void SetRekenMethode(TEnRekenMethode value) override
    {
        FMethode = value;
        ++Calls;
        // Kids that are not energy modules are passed over by the cast.
        for (TDataNode *kid : GetKidList())
            if (auto *module = dynamic_cast<TEnModule *>(kid))
                module->ShowOrHidKidsForRekenMethod();
    }
    bool GetCalcMIG() const override { return FCalcMIG; }
    void SetCalcMIG(bool value) override { FCalcMIG = value; }

    // Counts every set, also one that repeats the current value, so a test can tell how often a
    // module wrote its method.
    int Calls = 0;

private:
    TEnRekenMethode FMethode = rmVDNEN5128;
    bool FCalcMIG = false;
};

// One row per building kind. kidClasses and kidHelp run in parallel: entry i of both describes the
// module's kid i, so a component that is added or moved needs the same change in both lists.
struct KindCase {
    const char *name;
    // Takes the parent, or null for a module that stands alone, and leaves ownership with the
    // caller.
    std::function<std::unique_ptr<TEnModule>(TDataNode *)> make;
    int helpContext;
    TEnRekenMethode defaultMethode;
    // This order is also the order in the stream, where kids are read by position, so changing it
    // changes which stored component lands where.
    QStringList kidClasses;
    QList<int> kidHelp;
};

const std::vector<KindCase> &Kinds()
{
    // Help numbers are not unique to a kind: TEnApparatuurW has 1204 in both dwelling kinds,
    // TEnWerkelijkGebruik 1211 in both existing kinds, and TEnGebouwGebruik 1219 in both utility
    // kinds.
    static const std::vector<KindCase> kinds = {
        {"WN",
         [](TDataNode *p) { return std::make_unique<TEnModule_WN_UI>(p); },
         1202,
         rmVDNEN5128,
         {"TEnNPR5129", "TEnBouwGegW", "TEnGroupClimateW", "TEnGroupTapWaterW", "TEnPVWind", "TEnApparatuurW",
          "TEnCorrecties"},
         {1203, 1205, 1206, 1207, 1208, 1204, 1209}},
        {"WO",
         [](TDataNode *p) { return std::make_unique<TEnModule_WO_UI>(p); },
         1210,
         rmWerkGebrW,
         {"TEnBouwGegW", "TEnWerkelijkGebruik", "TEnGroupClimateW", "TEnGroupTapWaterW", "TEnPVWind",
          "TEnApparatuurW", "TEnCorrecties"},
         {1212, 1211, 1213, 1214, 1215, 1204, 1216}},
        {"UN",
         [](TDataNode *p) { return std::make_unique<TEnModule_UN_UI>(p); },
         1217,
         rmVDNEN2916,
         {"TEnNPR2917", "TEnGebouwGebruik", "TEnBouwGegU", "TEnGroupClimateU", "TEnGroupTapWaterU",
          "TEnPVWind", "TEnVerlichting", "TEnApparatuur", "TEnCorrecties"},
         {1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226}},
        {"UO",
         [](TDataNode *p) { return std::make_unique<TEnModule_UO_UI>(p); },
         1227,
         rmWerkGebrU,
         {"TEnGebouwGebruik", "TEnBouwGegU", "TEnWerkelijkGebruik", "TEnGroupClimateU", "TEnGroupTapWaterU",
          "TEnPVWind", "TEnVerlichting", "TEnApparatuur", "TEnCorrecties"},
         {1219, 1230, 1211, 1231, 1232, 1233, 1234, 1235, 1236}},
    };
    // The table is built at the first call and then shared, so the reference stays valid for the
    // whole run.
    return kinds;
}

// Holds no state; every test makes its own modules from the case.
class EnModuleKind : public ::testing::TestWithParam<KindCase> {};

// The building data, climate, tap water and PV of a module: the components an engine calculation uses.
std::vector<const TDataNode *> EngineInput(const TEnModule &module)
{
    return {module.GetBouwGeg(), module.GetClimate(), module.GetTapWater(), module.GetPVWind()};
}

} // namespace

TEST_P(EnModuleKind, MakesItsComponentsInOrderAndHidesThem)
{
    const KindCase &c = GetParam();
    auto module = c.make(nullptr);
    EXPECT_EQ(module->GetHelpContext(), c.helpContext);
    EXPECT_EQ(module->GetDescription(), QStringLiteral("Energie"));
    EXPECT_EQ(module->GetImageId(), 23);
    EXPECT_NE(module->GetResultDataEn(), nullptr);
    EXPECT_FALSE(module->GetVisible());
    // Fatal on a mismatch, because the loop indexes the kids by the expected count.
    ASSERT_EQ(module->GetKidList().Count(), c.kidClasses.size());
    for (int i = 0; i < c.kidClasses.size(); ++i) {
        const TDataNode *kid = module->GetKidList().DataNodes(i);
        EXPECT_EQ(kid->ClassName(), c.kidClasses[i]) << i;
        EXPECT_EQ(kid->GetHelpContext(), c.kidHelp[i]) << i;
        // Components start hidden and appear only once a method has been set.
        EXPECT_FALSE(kid->GetVisible()) << i;
        EXPECT_FALSE(kid->GetCanChangeDescription()) << i;
        EXPECT_FALSE(kid->GetDescription().isEmpty()) << i;
    }
    // These five components exist in all four kinds. The getters for actual use, lighting and the
    // two imports give null where a kind lacks the component, which the stream test below relies
    // on.
    EXPECT_NE(module->GetCorrecties(), nullptr);
    EXPECT_NE(module->GetBouwGeg(), nullptr);
    EXPECT_NE(module->GetClimate(), nullptr);
    EXPECT_NE(module->GetTapWater(), nullptr);
    EXPECT_NE(module->GetPVWind(), nullptr);
}

TEST_P(EnModuleKind, DefaultMethodOfTheKind)
{
    const KindCase &c = GetParam();
    auto module = c.make(nullptr);
    // Without a parent there is no scenario to hold the method, so the module has to keep it
    // itself.
    module->DefRekenMeth();
    EXPECT_EQ(module->GetRekenMethode(), c.defaultMethode);
}

TEST_P(EnModuleKind, StreamsAndReadsBackEqual)
{
    const KindCase &c = GetParam();
    auto original = c.make(nullptr);
    original->DefRekenMeth();
    // The two corrections differ in value and sign, so exchanged fields would show up after
    // reading.
    original->GetCorrecties()->SetCorrAardGas(-500.0);
    original->GetCorrecties()->SetCorrElektr(1234.5);
    original->GetCorrecties()->SetVisible(true);
    // The null checks let one test serve all kinds: only the existing buildings have actual use,
    // and only the utility buildings have lighting.
    if (TEnWerkelijkGebruik *gebruik = original->GetWerkGebr())
        gebruik->SetGasGebruik(1000.0);
    if (TEnVerlichting *verlichting = original->GetVerlichting()) {
        verlichting->SetBrandDuurDag(1999);
        verlichting->SetPercAg(20.0);
    }
    if (TEnNPR2917 *npr = original->GetNPR2917())
        npr->SetQprimVerw({47100.0, 0, 0, 0, 0});
    if (TEnNPR5129 *npr = original->GetNPR5129())
        npr->SetQzomComf(321.0);
    const QByteArray bytes = WriteNodeBytes(*original);

    auto copy = c.make(nullptr);
    ReadNodeBytes(*copy, bytes);
    // Writing the copy again and comparing the bytes covers every streamed field, also those not
    // checked one by one below.
    EXPECT_EQ(WriteNodeBytes(*copy), bytes);
    EXPECT_EQ(copy->GetRekenMethode(), c.defaultMethode);
    EXPECT_EQ(copy->GetCorrecties()->GetCorrAardGas(), -500.0);
    EXPECT_EQ(copy->GetCorrecties()->GetCorrElektr(), 1234.5);
    EXPECT_TRUE(copy->GetCorrecties()->GetVisible());
    // The copy takes over the stored ID in place of the one it had when it was made.
    EXPECT_EQ(copy->GetID(), original->GetID());
}

TEST_P(EnModuleKind, ReadingAnotherHeadRaisesTheModuleMessage)
{
    const KindCase &c = GetParam();
    auto module = c.make(nullptr);
    // A corrections component writes its own section head, so the module meets a head that is not
    // its own.
    TEnCorrecties_UI other(nullptr);
    try {
        ReadNodeBytes(*module, WriteNodeBytes(other));
        // FAIL records the failure and returns from the test, so reading without an exception
        // cannot pass unnoticed.
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        // The text names TModule and not the class that was read, so code that matches on the
        // message must expect that name.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TModule"));
    }
}

TEST_P(EnModuleKind, CalculatesToZeroWithAndWithoutScenario)
{
    const KindCase &c = GetParam();
    auto alone = c.make(nullptr);
    alone->DefRekenMeth();
    // A module without a scenario must calculate too, and its totals stay zero.
    EXPECT_NO_THROW(alone->Calculate());
    EXPECT_EQ(alone->GetResultDataEn()->GetQpresTot(), TEnGebrArray{});
    EXPECT_EQ(alone->GetResultDataEn()->GetMilieuKostTot(), 0.0);

    TFakeScenario scenario;
    auto owned = c.make(&scenario);
    // The raw pointer is taken before the move. Only ownership goes to the scenario; the object
    // stays where it is, so the pointer remains usable.
    TEnModule *module = owned.get();
    scenario.InsertKid(std::move(owned));
    module->DefRekenMeth();
    module->GetCorrecties()->SetCorrElektr(100.0);
    EXPECT_NO_THROW(module->Calculate());
    EXPECT_EQ(module->GetResultDataEn()->GetMilieuKostTot(), 0.0);
    // A hidden scenario takes another path than a missing one: the correction of 100 is still set,
    // yet the totals below must be zero.
    scenario.SetVisible(false);
    EXPECT_NO_THROW(module->Calculate());
    EXPECT_EQ(module->GetResultDataEn()->GetQpresTot(), TEnGebrArray{});
}

TEST_P(EnModuleKind, TheMethodLivesOnTheScenario)
{
    const KindCase &c = GetParam();
    TFakeScenario scenario;
    auto owned = c.make(&scenario);
    TEnModule *module = owned.get();
    scenario.InsertKid(std::move(owned));
    module->DefRekenMeth();
    // Asking the scenario itself shows that the module passed the method on and did not keep it to
    // itself.
    EXPECT_EQ(scenario.GetRekenMethode(), c.defaultMethode);
    // Now the other way round. An existing building replaces a method asked of the module by
    // actual use, but a method set directly on the scenario is reported as it stands, whatever the
    // kind.
    scenario.SetRekenMethode(rmImpNPR5129);
    EXPECT_EQ(module->GetRekenMethode(), rmImpNPR5129);
    // The index calculation flag lives on the scenario in the same way.
    scenario.SetCalcMIG(true);
    EXPECT_TRUE(module->GetCalcMIG());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnModuleKind, ::testing::ValuesIn(Kinds()),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- Showing and hiding by method
// ---------------------------------------------------------------------------

TEST(EnModule, NewDwellingShowsTheImportOnlyForTheImportMethod)
{
    TEnModule_WN_UI module(nullptr);
    module.DefRekenMeth();
    EXPECT_EQ(module.GetRekenMethode(), rmVDNEN5128);
    // The import component and the four engine components exclude each other: the engine method
    // shows the four, the import method shows only the import.
    EXPECT_FALSE(module.GetNPR5129()->GetVisible());
    for (const TDataNode *kid : EngineInput(module))
        EXPECT_TRUE(kid->GetVisible());

    module.SetRekenMethode(rmImpNPR5129);
    EXPECT_TRUE(module.GetNPR5129()->GetVisible());
    for (const TDataNode *kid : EngineInput(module))
        EXPECT_FALSE(kid->GetVisible());
    // Appliances and corrections are left as they are.
    EXPECT_FALSE(module.GetApparatuur()->GetVisible());
    // Both were hidden when the module was made, and setting a method twice has not shown them.
    EXPECT_FALSE(module.GetCorrecties()->GetVisible());
}

TEST(EnModule, ExistingDwellingKeepsActualUseWhateverItIsAsked)
{
    TEnModule_WO_UI module(nullptr);
    // An existing dwelling knows only actual use, so the request is replaced and not refused; a
    // caller must read the method back to know which one holds.
    module.SetRekenMethode(rmVDEPAW);
    EXPECT_EQ(module.GetRekenMethode(), rmWerkGebrW);
    EXPECT_TRUE(module.GetWerkGebr()->GetVisible());
    EXPECT_FALSE(module.GetBouwGeg()->GetVisible());
}

TEST(EnModule, NewUtilityBuildingShowsTheImportOnlyForTheImportMethod)
{
    TEnModule_UN_UI module(nullptr);
    module.SetRekenMethode(rmImpNPR2917);
    EXPECT_TRUE(module.GetNPR2917()->GetVisible());
    EXPECT_FALSE(module.GetGebouwGebruik()->GetVisible());
    EXPECT_FALSE(module.GetVerlichting()->GetVisible());
    // Switching back on the same module shows that hiding can be undone and that the import
    // component disappears again.
    module.SetRekenMethode(rmVDNEN2916);
    EXPECT_FALSE(module.GetNPR2917()->GetVisible());
    EXPECT_TRUE(module.GetGebouwGebruik()->GetVisible());
    EXPECT_TRUE(module.GetVerlichting()->GetVisible());
    EXPECT_FALSE(module.GetApparatuur()->GetVisible());
}

TEST(EnModule, NewUtilityBuildingLeavesItsComponentsAloneDuringAnIndexCalculation)
{
    TEnModule_UN_UI module(nullptr);
    // The flag has to be set before the method, because showing and hiding happens while the
    // method is being set. Without the flag the import component would become visible, as in the
    // test above.
    module.SetCalcMIG(true);
    module.SetRekenMethode(rmImpNPR2917);
    EXPECT_FALSE(module.GetNPR2917()->GetVisible());
}

TEST(EnModule, ExistingUtilityBuildingShowsActualUse)
{
    TEnModule_UO_UI module(nullptr);
    module.SetRekenMethode(rmVDNEN2916);
    // As with existing dwellings, the method asked for gives way to actual use, here the one for
    // utility buildings.
    EXPECT_EQ(module.GetRekenMethode(), rmWerkGebrU);
    EXPECT_TRUE(module.GetWerkGebr()->GetVisible());
    EXPECT_FALSE(module.GetApparatuur()->GetVisible());
    EXPECT_FALSE(module.GetGebouwGebruik()->GetVisible());
}

// ---- Streams
// ------------------------------------------------------------------------------------------------

namespace {

// Writes a module section by hand: the module's own kids, with another kid count and method.
QByteArray HandWrittenModule(const TEnModule &kidsFrom, int kidCount, int methode)
{
    // The buffer writes into this array, which is returned once the section has been closed.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    writer->StartSection(QStringLiteral("TEnModule"), QString());
    // From here on the order of the fields is the format: ID, description, the two flags, kid
    // count, kids, method. A field the module starts to stream has to be added here at the same
    // place.
    writer->WriteInteger(77, QStringLiteral("ID"));
    writer->WriteString(QStringLiteral("Energie"), QStringLiteral("Description"));
    writer->WriteBoolean(false, QStringLiteral("Visible"));
    writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
    // This number is free to disagree with the loop below, which writes all kids whatever the
    // count says.
    writer->WriteInteger(kidCount, QStringLiteral("EnModulesNr"));
    for (const TDataNode *kid : kidsFrom.GetKidList())
        kid->WriteToStream(*writer);
    // The method comes after the kids, so on reading the components are already filled when
    // showing and hiding takes place.
    writer->WriteInteger(methode, QStringLiteral("Rekenmethode"));
    writer->EndSection();
    return bytes;
}

} // namespace

TEST(EnModule, KidsAreReadByPositionWhateverTheStoredCount)
{
    TEnModule_UN_UI source(nullptr);
    source.GetCorrecties()->SetCorrWarmte(42.0);
    TEnModule_UN_UI target(nullptr);
    // The stored count says 3 while nine kids follow. A reader that stopped after three would take
    // the fourth kid for the method.
    ReadNodeBytes(target, HandWrittenModule(source, 3, rmImpNPR2917));
    EXPECT_EQ(target.GetID(), 77);
    // Corrections are the ninth and last kid, so 42 arriving here shows that all of them were
    // read.
    EXPECT_EQ(target.GetCorrecties()->GetCorrWarmte(), 42.0);
    EXPECT_EQ(target.GetRekenMethode(), rmImpNPR2917);
}

TEST(EnModule, AStoredMethodThatNamesNoMethodKeepsTheMethod)
{
    TEnModule_WN_UI source(nullptr);
    TEnModule_WN_UI target(nullptr);
    // Set to something other than the default, so that keeping the method can be told from falling
    // back to the default.
    target.SetRekenMethode(rmImpNPR5129);
    // Seven is the true number of kids of a new dwelling; only the method, 99, is out of range.
    ReadNodeBytes(target, HandWrittenModule(source, 7, 99));
    EXPECT_EQ(target.GetRekenMethode(), rmImpNPR5129);
    // The lower side of the range: a negative number is ignored just like one that is too high.
    ReadNodeBytes(target, HandWrittenModule(source, 7, -1));
    EXPECT_EQ(target.GetRekenMethode(), rmImpNPR5129);
}

TEST(EnModule, AnExistingDwellingFileWithTheEpaMethodReadsAsActualUse)
{
    TEnModule_WO_UI source(nullptr);
    TEnModule_WO_UI target(nullptr);
    // Reading applies the same replacement as setting: the stored method is a valid one, but an
    // existing dwelling turns it into actual use.
    ReadNodeBytes(target, HandWrittenModule(source, 7, rmVDEPAW));
    EXPECT_EQ(target.GetRekenMethode(), rmWerkGebrW);
}

TEST(EnModule, StreamReadsKidsThroughTheScenarioMethod)
{
    TFakeScenario scenario;
    auto owned = std::make_unique<TEnModule_WN_UI>(&scenario);
    TEnModule *module = owned.get();
    scenario.InsertKid(std::move(owned));
    TEnModule_WN_UI source(nullptr);
    ReadNodeBytes(*module, HandWrittenModule(source, 7, rmImpNPR5129));
    EXPECT_EQ(scenario.GetRekenMethode(), rmImpNPR5129);
    // One call for the whole read: neither making the module, inserting it nor reading its kids
    // sets the method on the scenario.
    EXPECT_EQ(scenario.Calls, 1);
}

// ---- Use function and floor area
// ------------------------------------------------------------------------------

TEST(EnModule, UseFunctionReachesAppliancesLightingAndBuildingUse)
{
    TEnModule_UN_UI module(nullptr);
    TGebruiksFunctie functie;
    functie.SetID(gfSchool);
    module.SetGebruiksFunctie(&functie);
    // The same address comes back, so the module keeps no copy and the caller has to keep the use
    // function alive as long as the module uses it.
    EXPECT_EQ(module.GetGebruiksFunctie(), &functie);
    // One call on the module passes the use function on to three components, each of which takes
    // its own defaults from it; the values below are those for a school.
    EXPECT_EQ(module.GetGebouwGebruik()->GetOppWerkNemer(), 1);
    EXPECT_EQ(module.GetVerlichting()->GetBrandDuurDag(), 1600);
    EXPECT_EQ(module.GetVerlichting()->GetBrandDuurAv(), 300);
    // Fatal, because the next line goes through the pointer.
    ASSERT_NE(module.GetApparatuur()->GetApparatuur(), nullptr);
    EXPECT_EQ(module.GetApparatuur()->GetApparatuur()->GetID(), 13);
}

TEST(EnModule, UtilityFloorAreaReachesTheLighting)
{
    TEnModule_UO_UI module(nullptr);
    module.GetVerlichting()->SetPercAg(20.0);
    module.SetAg(1000.0);
    EXPECT_EQ(module.GetAg(), 1000.0);
    // The lighting derives its daylight area from its percentage and the module's floor area: 20
    // percent of 1000 is 200. The percentage was set first, so setting the area must recalculate
    // it.
    EXPECT_NEAR(module.GetVerlichting()->GetAgDaglicht(), 200.0, 1e-9);
    // Setting the floor area leaves the number of storeys at its initial 1.
    EXPECT_EQ(module.GetGebouwLagen(), 1);
}

TEST(EnModule, NewDwellingZonesFollowTheStoreys)
{
    TEnModule_WN_UI module(nullptr);
    // The number of zones equals the number of storeys up to a limit of three: 2 storeys give 2
    // zones, 5 storeys give 3.
    for (const auto &[lagen, zones] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {5, 3}}) {
        module.SetGebouwLagen(lagen);
        EXPECT_EQ(module.GetGebouwLagen(), lagen);
        EXPECT_EQ(module.GetAantalZones(), zones);
    }
}

TEST(EnModule, MeasuresOfTheBaseAreNone)
{
    TEnModule_UN_UI module(nullptr);
    // A new utility building adds no measures of its own, so the list is empty and both arrays
    // hold zeros.
    EXPECT_TRUE(module.DefineMaatregelen().isEmpty());
    EXPECT_EQ(module.GetBgebouwKeuze(), TEnGebrArray{});
    EXPECT_EQ(module.GetBgebouwReferentie(), TEnGebrArray{});
}

struct BegrenzingCase {
    int index;
    int code;
};

class Begrenzing : public ::testing::TestWithParam<BegrenzingCase> {};

TEST_P(Begrenzing, MapsTheBoundaryChoiceToTheEngineCode)
{
    // The mapping is static and needs no module.
    EXPECT_EQ(TEnModule::BegrenzingVanStringIndexNaarEPIndex(GetParam().index), GetParam().code);
}

// The codes run in stretches: index 1 to 5 gives index minus 6, 6 to 8 gives index minus 14, 9 to
// 11 gives minus index minus 1, and 12 gives -15. Index 3 thus becomes -3 and index 7 becomes -7.
// Anything outside 0 to 12, negative numbers included, gives 1, the only positive code.
INSTANTIATE_TEST_SUITE_P(Cases, Begrenzing,
                         ::testing::Values(BegrenzingCase{0, 0}, BegrenzingCase{1, -5}, BegrenzingCase{2, -4},
                                           BegrenzingCase{3, -3}, BegrenzingCase{4, -2},
                                           BegrenzingCase{5, -1}, BegrenzingCase{6, -8},
                                           BegrenzingCase{7, -7}, BegrenzingCase{8, -6},
                                           BegrenzingCase{9, -10}, BegrenzingCase{10, -11},
                                           BegrenzingCase{11, -12}, BegrenzingCase{12, -15},
                                           BegrenzingCase{13, 1}, BegrenzingCase{99, 1},
                                           BegrenzingCase{-1, 1}));

TEST(EnModule, MethodTextsComeFromTheMethodList)
{
    EXPECT_EQ(RekenMethodeText(rmVDNEN5128), QStringLiteral("Verdamo+ methodiek gebaseerd op NEN 5128:2004"));
    EXPECT_EQ(RekenMethodeText(rmWerkGebrU), QStringLiteral("Werkelijke energiegebruik"));
}

namespace {

// A reference scenario whose design counterpart is another scenario.
class TLinkedScenario : public TDataNode {
public:
    // The design is borrowed and must outlive this scenario; null marks a scenario without a
    // counterpart, such as the design itself.
    explicit TLinkedScenario(TDataNode *ontwerp) : TDataNode(nullptr), FOntwerp(ontwerp) {}
    // The counterpart is found by position alone, so design and reference must hold their modules
    // in the same order. A position the design does not have gives null.
    TDataNode *GetOntwBrooModule(int index) override
    {
        return FOntwerp && index < FOntwerp->GetKidList().Count() ? FOntwerp->GetKidList().DataNodes(index)
                                                                  : nullptr;
    }

private:
    TDataNode *FOntwerp;
};

} // namespace

TEST(EnModule, AComponentsDesignBrotherIsTheSameKidOfTheDesignModule)
{
    TLinkedScenario ontwerp(nullptr);
    auto ontwerpModule = std::make_unique<TEnModule_UN_UI>(&ontwerp);
    TEnModule *designModule = ontwerpModule.get();
    ontwerp.InsertKid(std::make_unique<TEnCorrecties_UI>(&ontwerp)); // another module kind comes first
    // The energy module is now at index 1, so a lookup that always took the first kid would find
    // the corrections and fail.
    ontwerp.InsertKid(std::move(ontwerpModule));

    TLinkedScenario referentie(&ontwerp);
    // Repeats the design's order, on which the lookup by position depends.
    referentie.InsertKid(std::make_unique<TEnCorrecties_UI>(&referentie));
    auto referentieModule = std::make_unique<TEnModule_UN_UI>(&referentie);
    TEnModule *refModule = referentieModule.get();
    referentie.InsertKid(std::move(referentieModule));

    EXPECT_EQ(refModule->GetOntwBrother(), designModule);
    // A component finds its brother in two steps: its module looks up the design module, and the
    // same position among that module's kids gives the component.
    EXPECT_EQ(refModule->GetVerlichting()->GetOntwBrother(), designModule->GetVerlichting());
    EXPECT_EQ(refModule->GetCorrecties()->GetOntwBrother(), designModule->GetCorrecties());
    TEnCorrecties_UI los(nullptr);
    // Without a parent there is nothing to look through, so the answer is null and not an error.
    EXPECT_EQ(los.GetOntwBrother(), nullptr);
}
