// EnEngineUTest.cpp
// The new-utility module on its engine: the long-lived tree, the fills of the components, the two passes
// and the export of the tree.
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdResDataEn.h"
#include "engines/utility/EPRegistration.h"
#include "engines/utility/EPU_DATA.h"

#include "EnTestSupport.h"
#include "support/EngineExportChecks.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A new office of 1000 m² on two storeys in a shown scenario, on its own calculation, with its
// components shown as a building shows them.
class EnEngineU : public ::testing::Test {
protected:
    // GoogleTest runs this before the first test of each suite. The parameterised suites derived
    // from this fixture inherit it, so the registration is repeated within one run of the program.
    static void SetUpTestSuite() { RegisterUtilityEngineClasses(); }

    // GoogleTest makes a new fixture for each test, so each one starts with its own scenario,
    // module and tree. The scenario is made visible before the components are shown, and nothing
    // is calculated here: a test chooses its inputs first and then calls a fill or Calculate.
    void SetUp() override
    {
        kantoor.SetID(gfKantoor);
        kantoor.SetEPCEis(1.5);
        module = scenario.Make<TEnModule_UN_UI>();
        // The module is given the address of the fixture's member, so a later kantoor.SetID is
        // seen by the next fill without setting the function again.
        module->SetGebruiksFunctie(&kantoor);
        module->SetAg(1000.0);
        module->SetGebouwLagen(2);
        scenario.SetVisible(true);
        module->ShowOrHidKidsForRekenMethod();
    }

    // A const method that still hands out a changeable tree: tests use it both to read what a fill
    // left and to put the engine in a particular state beforehand.
    TEpuProjectData &Root() const { return *module->GetEpuProjectData(); }
    // The cast result is dereferenced at once, so this accessor and the two below are valid only
    // while the module holds the utility variants of these components.
    TEnGroupClimateU &Climate() const { return *dynamic_cast<TEnGroupClimateU *>(module->GetClimate()); }
    TEnGroupTapWaterU &TapWater() const { return *dynamic_cast<TEnGroupTapWaterU *>(module->GetTapWater()); }
    TEnBouwGegU &BouwGeg() const { return *dynamic_cast<TEnBouwGegU *>(module->GetBouwGeg()); }
    TEnPVWind &PV() const { return *module->GetPVWind(); }
    // A reference to the live result, which the next Calculate overwrites. A test that compares
    // two calculations has to copy the figures of the first one.
    const TResultDataEnGeb &Result() const { return *module->GetResultDataEn(); }

    // A PV field facing south and a cogeneration unit, so that both credits are there.
    void MetPvEnWarmteKracht() const
    {
        PV().SetTypeCel(2);
        PV().SetOppPV(100.0);
        PV().SetOrientatiePV(5);
        PV().SetHellingPV(30);
        // Choice 7 is a cogeneration choice. The fill gives the preferred heating appliance number
        // 5 for it, and the cooling appliance cogeneration type 0.
        Climate().SetWarmteOpwekking(7);
    }

    // Declared before the scenario, so the price setting is in place before the scenario is built
    // and is released after it is gone.
    PriceScope prices{1.0};
    TScenarioStub scenario;
    TGebruiksFunctie kantoor;
    // Set by SetUp for each test and never deleted here; the object comes from scenario.Make.
    TEnModule_UN_UI *module = nullptr;
};

} // namespace

// ---- The tree and the two passes --------------------------------------------------------------------------

TEST_F(EnEngineU, TheTreeIsSetUpOnceForTheModulesLife)
{
    // The address is kept so that it can be compared after two calculations: the module must go on
    // using this very tree and not replace it.
    const TEpuProjectData &root = Root();
    EXPECT_EQ(module->GetEpProjectData(), &root);
    // Before any calculation the tree stands in the open version, the state of the first pass.
    // Calculate leaves it switched off, after the second pass.
    EXPECT_TRUE(root.GetOpenVersion());
    EXPECT_EQ(root.GetInfiltratieGebouw()->GetMethode(), ibSector);
    EXPECT_EQ(root.GetVerlichtingBepaling(), vlbEpuWerkelijk);
    EXPECT_EQ(EpuSector0(root).GetScheidingsConstructies()->Count(), 0);
    EXPECT_EQ(EpuSector0(root).GetInfiltratie()->GetQv10KarM2(), 0.18);
    EXPECT_EQ(EpuSector0(root).GetVerlichting()->GetVerlichtingssectoren()->Count(), 1);
    EXPECT_EQ(root.GetCollectorenVerwarming()->Count(), 1);
    EXPECT_EQ(root.GetCollectorenVerwarming()->GetItems(0)->GetOmschrijving(),
              QStringLiteral("zonneverwarming"));
    // Objects in the tree point to each other by reference number, not by pointer. The links of
    // the collector to its sector and of the sector to its heating system must therefore be laid
    // when the tree is set up.
    EXPECT_EQ(root.GetCollectorenVerwarming()->GetItems(0)->GetReferenceSector(),
              EpuSector0(root).GetReference());
    EXPECT_EQ(root.GetCollectorenTapwater()->Count(), 1);
    EXPECT_EQ(root.GetKoeling()->GetKoelmachines()->Count(), 1);
    EXPECT_EQ(root.GetPvCellen()->Count(), 1);
    EXPECT_EQ(EpuSector0(root).GetRefVerwarming(), EpuVerwarming0(root).GetReference());

    // Calculating twice shows that a fill reuses the collector, the PV field and the function. A
    // fill that added them again would raise the counts below to 2 or 3.
    module->Calculate();
    module->Calculate();
    EXPECT_EQ(module->GetEpuProjectData(), &root);
    EXPECT_EQ(root.GetCollectorenVerwarming()->Count(), 1);
    EXPECT_EQ(root.GetPvCellen()->Count(), 1);
    EXPECT_EQ(EpuSysteem0(root).GetFuncties()->Count(), 1);
}

TEST_F(EnEngineU, AHiddenScenarioLeavesTheResultClearedAndTheEngineUncalculated)
{
    module->Calculate();
    // Without a figure other than zero here, the cleared result further down would prove nothing.
    ASSERT_NE(Result().GetQpresTot()[0], 0.0);
    scenario.SetVisible(false);
    // The first Calculate left the tree marked as calculated. Taking the mark away lets the last
    // check see whether the hidden scenario still ran the engine.
    module->GetEpuProjectData()->SetCalculated(false);
    module->Calculate();
    EXPECT_EQ(Result().GetQpresTot(), TEnGebrArray{});
    EXPECT_EQ(Result().GetEPGetal(), 0.0);
    EXPECT_FALSE(Root().GetCalculated());
}

TEST_F(EnEngineU, PrimaryEnergyComesFromTheSecondPassAndTheCarriersFromTheFirst)
{
    // Round the clock every day: the first pass works with a far larger operating fraction than the
    // standard's own.
    module->GetGebouwGebruik()->SetBedrijfTijdVan(0.0);
    // From 0 to 0 counts as the full 24 hours, not as no hours at all.
    module->GetGebouwGebruik()->SetBedrijfTijdTot(0.0);
    module->GetGebouwGebruik()->SetAantalDagen(7);
    module->Calculate();
    TEpuProjectData &root = Root();
    EXPECT_FALSE(root.GetOpenVersion());
    // A reference into the live tree: its getters follow the state of the root. The figures of the
    // second pass are therefore copied into doubles before the root is put back in the open
    // version.
    const TEpuResultatenData &engine = *root.GetResultaten();
    const double verw2 = engine.GetQprimVerw();
    const double bev2 = engine.GetQprimBev();
    const double tot2 = engine.GetQpresTot();
    const double epc2 = engine.GetFunctieEPC();
    EXPECT_EQ(Result().GetQprimVerw()[0], verw2);
    EXPECT_EQ(Result().GetQprimVl()[0], engine.GetQprimVl());
    EXPECT_EQ(Result().GetQpresTot()[0], tot2);
    EXPECT_EQ(Result().GetEPGetal(), epc2);
    EXPECT_EQ(Result().GetQpresToel(), engine.GetQpresToel());
    // Humidification: the primary energy of the second pass and no carrier.
    EXPECT_EQ(Result().GetQprimBev()[0], bev2);
    // Element 0 holds primary energy and the later elements hold the energy carriers.
    // Humidification has no carrier share, so elements 1 to 3 stay zero.
    EXPECT_EQ(Result().GetQprimBev()[1], 0.0);
    EXPECT_EQ(Result().GetQprimBev()[2], 0.0);
    EXPECT_EQ(Result().GetQprimBev()[3], 0.0);

    // Back in the open version, the same engine getters give the figures of the first pass, from
    // which the module derived the carriers.
    root.SetOpenVersion(true);
    const double verw1 = engine.GetQprimVerw();
    const double vl1 = engine.GetQprimVl();
    // If both passes gave the same heating figure, the checks on the carriers could not tell which
    // pass they came from.
    ASSERT_NE(verw1, verw2);
    // The default heat generator, an HR-107 boiler, burns gas.
    EXPECT_NEAR(Result().GetQprimVerw()[2], verw1 / 35.1, 1e-9);
    // Lighting goes to element 1, electricity: a first-pass figure of 120 gives 13 there. Heating
    // on gas goes to element 2 after division by 35.1, so 351 gives 10.
    EXPECT_NEAR(Result().GetQprimVl()[1], vl1 * 13.0 / 120.0, 1e-9);
}

TEST_F(EnEngineU, PhotovoltaicsAndCogenerationCountNegativeInMJAndKWh)
{
    MetPvEnWarmteKracht();
    module->Calculate();
    // The braces build a temporary list with copies of both arrays, and that list lives until the
    // loop ends, so the reference stays valid.
    for (const TEnGebrArray &post : {Result().GetQprimPv(), Result().GetQprimCompWk()}) {
        EXPECT_LT(post[0], 0.0);
        EXPECT_LT(post[1], 0.0);
    }
    // The engine reports the yield as a positive figure. The module turns the sign, so that the
    // yield lowers the total as a credit.
    EXPECT_EQ(Result().GetQprimPv()[0], -Root().GetResultaten()->GetQprimPv());
}

TEST_F(EnEngineU, SolarCollectorsForTapWaterSaveElectricity)
{
    TapWater().SetTapWaterOpw(3); // gasboiler
    TapWater().SetNTapToestel(0.55);
    TapWater().SetOppZonnColl(10.0);
    TapWater().SetOrientatie(5);
    TapWater().SetHellingZonnColl(45);
    module->Calculate();
    const TEpuWarmtapwatersysteemData &tapwater = *Root().GetWarmtapwatersysteem();
    // Both conditions must hold for the formula below to mean something: a collector yield of zero
    // gives no saving, and an efficiency of zero cannot be divided by.
    ASSERT_GT(tapwater.GetQzeTap(), 0.0);
    ASSERT_NE(tapwater.GetNopwTap(), 0.0);
    // The yield is divided by the generator's efficiency, then multiplied by 0.39 and divided by
    // 3.6, with the sign turned. A yield of 3600 at an efficiency of 0.5 gives 7200, and so a
    // saving of -780.
    EXPECT_NEAR(Result().GetZonCollTapwElektr(), -(tapwater.GetQzeTap() / tapwater.GetNopwTap()) * 0.39 / 3.6,
                1e-9);
    EXPECT_LT(Result().GetZonCollTapwElektr(), 0.0);

    // The import still fills and calculates the engine, but the saving of the last own calculation stays.
    const double eigen = Result().GetZonCollTapwElektr();
    module->SetRekenMethode(rmImpNPR2917);
    // Twice the collector area would change the saving if it were worked out again, so an
    // unchanged figure shows that the import leaves it alone.
    TapWater().SetOppZonnColl(20.0);
    // The mark is cleared so that finding it set afterwards proves that this Calculate ran the
    // engine, even with the import method chosen.
    Root().SetCalculated(false);
    module->Calculate();
    EXPECT_TRUE(Root().GetCalculated());
    EXPECT_EQ(Result().GetZonCollTapwElektr(), eigen);
    EXPECT_EQ(Result().GetQprimVerw(), TEnGebrArray{});
}

TEST_F(EnEngineU, WithoutTapWaterEfficiencyNoSavingIsCounted)
{
    TapWater().SetTapWaterOpw(11); // anders, gas: the efficiency entered counts
    TapWater().SetNTapToestel(0.0);
    TapWater().SetOppZonnColl(10.0);
    TapWater().SetOrientatie(5);
    TapWater().SetHellingZonnColl(45);
    module->Calculate();
    // Confirms that the zero really reached the engine. The saving divides by this figure, so the
    // module has to skip the division and report 0.
    ASSERT_EQ(Root().GetWarmtapwatersysteem()->GetNopwTap(), 0.0);
    EXPECT_EQ(Result().GetZonCollTapwElektr(), 0.0);
}

TEST_F(EnEngineU, TheHeatingSystemsEfficienciesGoBackToTheClimate)
{
    // Starting from zero makes the write-back visible: a positive figure afterwards can only have
    // come from the calculation.
    Climate().SetNOpwWarmte(0.0);
    module->Calculate();
    const TEpuVerwarmingsSysteemData &verwarming = EpuVerwarming0(Root());
    EXPECT_GT(Climate().GetNOpwWarmte(), 0.0);
    EXPECT_EQ(Climate().GetNOpwWarmte(), verwarming.GetNopwVerw());
    EXPECT_EQ(Climate().GetNsys(), verwarming.GetNdistrVerw());

    // A sector that names no existing heating system leaves the climate as it is.
    Climate().SetNOpwWarmte(0.123);
    // The fill does not restore this link, unlike the sector's link to the cooling machine, which
    // it sets again. The unknown number therefore survives into Calculate, no heating system is
    // found, and 0.123 stays.
    EpuSector0(Root()).SetRefVerwarming(9999);
    Climate().SetWarmteOpwekking(Climate().GetWarmteOpwekking());
    module->Calculate();
    EXPECT_EQ(Climate().GetNOpwWarmte(), 0.123);
}

TEST_F(EnEngineU, TheLongLivedTreeDrawsReferencesFromItsOwnSource)
{
    MetPvEnWarmteKracht();
    Climate().SetVentForfait(false);
    // With the lump sum off and a power entered, the fill makes a fan. The test needs one, because
    // it reads item 0 of the fan list to follow the reference numbers.
    Climate().SetVentAsVermogen(3.0);
    module->Calculate();
    const TEnGebrArray eerst = Result().GetQpresTot();
    const double epc = Result().GetEPGetal();
    const int32_t ventilator =
        static_cast<const TEpEngineObject *>(Root().GetVentilatoren()->GetItems(0))->GetReference();
    // Other trees, bare ones and one inside a module, are made and calculated in between. If they
    // drew numbers from a shared source, this tree's next fan would get a number further on than
    // the next one.
    for (int i = 0; i < 3; ++i) {
        auto ander = std::make_unique<TEpuProjectData>(nullptr);
        ander->Calculate();
    }
    {
        TScenarioStub anderScenario;
        anderScenario.Make<TEnModule_UN_UI>()->Calculate();
    }
    module->Calculate();
    EXPECT_EQ(Result().GetQpresTot(), eerst);
    EXPECT_EQ(Result().GetEPGetal(), epc);
    // Each fill makes the fan anew, with the next number of this tree's source.
    const int32_t opnieuw =
        static_cast<const TEpEngineObject *>(Root().GetVentilatoren()->GetItems(0))->GetReference();
    // A whole Calculate takes a single new number although it makes two passes: the fan is made
    // once per fill, and the other objects keep the references they had.
    EXPECT_EQ(opnieuw, ventilator + 1);
    EXPECT_EQ(Root().GetReference()->GetLastReference(), opnieuw);
}

TEST_F(EnEngineU, AFailedCalculationForTheImportLeavesTheImportMethod)
{
    scenario.Methode = rmImpNPR2917;
    // The component accepts this slope. The range error comes later, when the fill hands it to the
    // engine, and so in the middle of the calculation for the import.
    PV().SetHellingPV(40000);
    EXPECT_THROW(module->FillNPR2917FromCalculation(), ERangeError);
    EXPECT_EQ(module->GetRekenMethode(), rmImpNPR2917);
    EXPECT_TRUE(module->GetNPR2917()->GetVisible());

    PV().SetHellingPV(30);
    module->FillNPR2917FromCalculation();
    EXPECT_EQ(module->GetRekenMethode(), rmImpNPR2917);
    // A Calculate under the import method leaves heating at zero, so this figure shows that the
    // own calculation was made, even though the method reads as import again afterwards.
    EXPECT_GT(module->GetNPR2917()->GetQprimVerw()[0], 0.0);
}

// ---- The fill of the module ----------------------------------------------------------------------------

struct StoreyCase {
    int lagen;
    // The expected class: 0 for the cases of 1 and 3 storeys, 1 for 4 and 5, and 2 for 6 and 20.
    int gebouwhoogte;
};

// The parameter comes through WithParamInterface because EnEngineU is already a Test;
// TestWithParam would bring in that base a second time.
class EnEngineUHoogte : public EnEngineU, public ::testing::WithParamInterface<StoreyCase> {};

TEST_P(EnEngineUHoogte, StoreysGiveTheHeightClass)
{
    module->SetGebouwLagen(GetParam().lagen);
    module->FillEngineProject();
    EXPECT_EQ(EpuSector0(Root()).GetInfiltratie()->GetGebouwhoogte(), GetParam().gebouwhoogte);
}

// No storeys counts as the tallest class.
INSTANTIATE_TEST_SUITE_P(Cases, EnEngineUHoogte,
                         ::testing::Values(StoreyCase{0, 2}, StoreyCase{1, 0}, StoreyCase{3, 0},
                                           StoreyCase{4, 1}, StoreyCase{5, 1}, StoreyCase{6, 2},
                                           StoreyCase{20, 2}));

TEST_F(EnEngineU, TheFillEmptiesTheSectorAndSetsTheFunction)
{
    // The reference is taken before the fill and read after it, so the fill must empty this same
    // list and not put another in its place.
    TEpuScheidingsconstructiesData &constructies = *EpuSector0(Root()).GetScheidingsConstructies();
    // The constructions get parts of their own, one transparent and one opaque, so that the fill
    // also has to clear constructions that are not empty.
    constructies.CreateChild<TEpuScheidingsConstructieData>()
        ->GetTranspDelen()
        ->CreateChild<TEpuTransparantDeel>();
    constructies.CreateChild<TEpuScheidingsConstructieData>()->GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    kantoor.SetID(gfGezondheid);
    module->FillEngineProject();
    EXPECT_EQ(constructies.Count(), 0);
    const TEpuGebouwfunctieData &functie = EpuFunctie0(Root());
    EXPECT_EQ(functie.GetGebouwfunctie(), 10);
    EXPECT_EQ(functie.GetAgVerw(), 1000.0);
    // The occupied area is derived from the heated area: for this function 1000 m² gives 800 m², a
    // factor of 0.8.
    EXPECT_EQ(functie.GetAgVerblijf(), 800.0);
}

TEST(EnEngineUFunctie, EngineNumbersOfTheUseFunctions)
{
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfKantoor), 1);
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfSchool), 2);
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfGezondheid), 10);
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfWinkel), 7);
    // The mapping is not one to one: secondary and higher schools share number 1 with the office,
    // while gfSchool has number 2.
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfSchoolMiddel), 1);
    EXPECT_EQ(TEnModule_UN::GetEpuGebouwfunctie(gfSchoolHoger), 1);
}

// ---- The fills of the components -----------------------------------------------------------------------

TEST_F(EnEngineU, BuildingUseFillsTheVentilationFactorAndOccupancy)
{
    module->GetGebouwGebruik()->SetOppWerkNemer(2);
    module->GetGebouwGebruik()->FillProject(&Root());
    // The fixture's hours, 10 a day on 5 days for 52 weeks, make 2600 of the 8760 hours in a year,
    // a fraction of about 0.297.
    EXPECT_NEAR(EpuSector0(Root()).GetVentilatie()->GetOpenFvent(), 10.0 * 5 * 52 / 8760.0, 1e-12);
    EXPECT_EQ(EpuFunctie0(Root()).GetBezettingsgraad(), 2);

    // 256 is one more than an unsigned byte can hold. The fill must throw instead of wrapping
    // round to 0, and the occupancy of 2 from the earlier fill must stay.
    module->GetGebouwGebruik()->SetOppWerkNemer(256);
    EXPECT_THROW(module->GetGebouwGebruik()->FillProject(&Root()), ERangeError);
    EXPECT_EQ(EpuFunctie0(Root()).GetBezettingsgraad(), 2);
}

TEST_F(EnEngineU, ShadingFollowsTheOrientationInTheEnginesCodes)
{
    // The module and the engine number shading differently. The checks below show the translation:
    // automatic 2 becomes 1, none 0 becomes 2, and by hand 1 becomes 0.
    BouwGeg().SetZonW(woZ, 2); // automatisch
    BouwGeg().SetZonW(woN, 0); // geen
    BouwGeg().SetZonW(woO, 1); // handbediend
    BouwGeg().SetPeriMeter(120.0);
    TEpuScheidingsconstructiesData &constructies = *EpuSector0(Root()).GetScheidingsConstructies();
    // Adds a construction with the given engine orientation. The checks tie -1 to south, -5 to
    // north and -7 to east; 0 is used for the roof and -11 for the floor.
    const auto constructie = [&](int32_t orientatie) {
        auto *c = constructies.CreateChild<TEpuScheidingsConstructieData>();
        c->SetOrientatie(orientatie);
        return c;
    };
    auto *dak = constructie(0)->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    // Preset to another value than the expected 2, so that the check proves the fill writes to the
    // roof as well. The roof has no shading setting here and ends with the same code as none.
    dak->SetZonwering(1);
    auto *zuid = constructie(-1)->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    auto *noord = constructie(-5)->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    auto *oost = constructie(-7)->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    TEpuScheidingsConstructieData *vloer = constructie(-11);
    vloer->GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
    BouwGeg().FillProject(&Root());
    EXPECT_EQ(dak->GetZonwering(), 2);
    EXPECT_EQ(zuid->GetZonwering(), 1);
    EXPECT_EQ(noord->GetZonwering(), 2);
    EXPECT_EQ(oost->GetZonwering(), 0);
    // The perimeter of 120 m becomes the length of the floor's thermal bridge.
    EXPECT_EQ(vloer->GetKoudebruggenLS()->GetItems(0)->GetLengte(), 120.0);
}

TEST_F(EnEngineU, ClimateFillsHeatingCoolingAndVentilation)
{
    Climate().SetWarmteOpwekking(5); // elektrische warmtepomp, grondwater
    Climate().SetAanvoerTemp(2);
    Climate().SetKoeling(1);
    Climate().SetTransKoude(3);
    Climate().SetVentVoorz(2);
    Climate().SetTerugReg(1);
    Climate().SetWtw(5);
    Climate().SetNWtw(0.7);
    Climate().SetToevoerCap(2000.0);
    Climate().SetOppZonnColl(12.0);
    Climate().SetNsys(0.95);
    Climate().FillProject(&Root());
    // The inputs as the fill left them: reading some of them would calculate first.
    const TEpuProjectData &root = Root();
    // While the tree counts as being calculated, its getters give the filled inputs without
    // starting a calculation. The mark has to be taken off again before the tree is used normally.
    Root().SetCalculating(true);
    const TEpuKlimatiseringssysteemData &systeem = EpuSysteem0(root);
    EXPECT_TRUE(systeem.GetKoelingAanwezig());
    EXPECT_EQ(EpuSector0(root).GetRefKoeling(), EpuKoelmachine0(root).GetReference());
    EXPECT_TRUE(root.GetPompen()->GetPompenKoelAanwezig());
    const TEpuVerwarmingsToestelData &toestel = *EpuVerwarming0(root).GetPreferent();
    // One choice in the climate sets several engine fields: heat pump on groundwater, 5, becomes
    // appliance 4 with type 1 and source 3. The supply temperature is passed on separately.
    EXPECT_EQ(toestel.GetToestel(), 4);
    EXPECT_EQ(toestel.GetWarmtepompType(), 1);
    EXPECT_EQ(toestel.GetWarmtepompBron(), 3);
    EXPECT_EQ(toestel.GetWarmtepompTemp(), 2);
    EXPECT_EQ(EpuVerwarming0(root).GetNietPreferent()->GetToestel(), 9);
    EXPECT_EQ(EpuVerwarming0(root).GetNdistrVerw(), 0.95);
    const TEpuVentilatieData &ventilatie = *EpuSector0(root).GetVentilatie();
    EXPECT_EQ(ventilatie.GetBuitenlucht(), 4);
    EXPECT_EQ(ventilatie.GetKeuzeWtw(), 5);
    EXPECT_EQ(ventilatie.GetNwtw(), 0.7);
    EXPECT_EQ(ventilatie.GetQvMWerk(), 2000.0);
    EXPECT_EQ(root.GetCollectorenVerwarming()->GetItems(0)->GetAze(), 12.0);
    Root().SetCalculating(false);

    // The second fill works on the same tree, so it must actively undo the cooling: the flags go
    // off and the sector's link becomes 0, which stands for no machine.
    Climate().SetKoeling(0);
    Climate().FillProject(&Root());
    EXPECT_FALSE(systeem.GetKoelingAanwezig());
    EXPECT_EQ(EpuSector0(root).GetRefKoeling(), 0);
    EXPECT_FALSE(root.GetPompen()->GetPompenKoelAanwezig());
}

struct TransKoudeCase {
    int transKoude;
    // The expected engine choice is the module's choice less one, held at zero: 3 gives 2, while 0
    // and 1 both give 0.
    int keuze;
};

class EnEngineUKoudetransport : public EnEngineU, public ::testing::WithParamInterface<TransKoudeCase> {};

TEST_P(EnEngineUKoudetransport, ColdTransportIsOneLowerAndNeverBelowZero)
{
    Climate().SetTransKoude(GetParam().transKoude);
    Climate().FillProject(&Root());
    EXPECT_EQ(EpuSysteem0(Root()).GetKeuzeKoudetransport(), GetParam().keuze);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnEngineUKoudetransport,
                         ::testing::Values(TransKoudeCase{0, 0}, TransKoudeCase{1, 0}, TransKoudeCase{2, 1},
                                           TransKoudeCase{3, 2}));

struct WarmteKrachtCase {
    int warmteOpwekking;
    // The expected type is the heating choice less 7 for 7 to 10, so 9 gives 2. Choice 21 falls
    // outside that row and gives 5.
    int warmteKracht;
};

class EnEngineUWarmteKracht : public EnEngineU, public ::testing::WithParamInterface<WarmteKrachtCase> {};

TEST_P(EnEngineUWarmteKracht, CogenerationGivesTheCoolingApplianceItsType)
{
    Climate().SetKoeling(2);
    Climate().SetWarmteOpwekking(GetParam().warmteOpwekking);
    Climate().FillProject(&Root());
    const TEpuKoeltoestelData &koeltoestel = *EpuKoelmachine0(Root()).GetEersteToestel();
    EXPECT_EQ(koeltoestel.GetToestel(), 2);
    EXPECT_EQ(koeltoestel.GetWarmtekracht(), GetParam().warmteKracht);
    EXPECT_TRUE(EpuVerwarming0(Root()).GetMeerdereToestellen());
    EXPECT_EQ(EpuVerwarming0(Root()).GetPreferent()->GetToestel(), 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnEngineUWarmteKracht,
                         ::testing::Values(WarmteKrachtCase{7, 0}, WarmteKrachtCase{8, 1},
                                           WarmteKrachtCase{9, 2}, WarmteKrachtCase{10, 3},
                                           WarmteKrachtCase{21, 5}));

TEST_F(EnEngineU, LeavingCogenerationGivesTheResultOfANewTree)
{
    // Absorption cooling on cogeneration takes its efficiency from the machine's cogeneration type; once
    // the heating is no longer cogeneration, the figure must be that of a module that never had it.
    Climate().SetKoeling(3);
    Climate().SetWarmteOpwekking(10);
    module->Calculate();
    // The machine must really have a cogeneration type first; otherwise the check for 0 at the end
    // would pass without anything having been reset.
    ASSERT_EQ(EpuKoelmachine0(Root()).GetEersteToestel()->GetWarmtekracht(), 3);
    Climate().SetWarmteOpwekking(16);
    module->Calculate();

    // A second module gets the same steps and values as SetUp gives the first, and shares its use
    // function. The two then differ only in that the first has been through cogeneration.
    TScenarioStub nieuw;
    auto *vers = nieuw.Make<TEnModule_UN_UI>();
    vers->SetGebruiksFunctie(&kantoor);
    vers->SetAg(1000.0);
    vers->SetGebouwLagen(2);
    nieuw.SetVisible(true);
    vers->ShowOrHidKidsForRekenMethod();
    auto &climate = *dynamic_cast<TEnGroupClimateU *>(vers->GetClimate());
    climate.SetKoeling(3);
    climate.SetWarmteOpwekking(16);
    vers->Calculate();

    EXPECT_EQ(EpuKoelmachine0(Root()).GetEersteToestel()->GetWarmtekracht(), 0);
    // Compared exactly, without a tolerance: the same inputs must take the same path through both
    // trees, so the smallest difference points to something left over from the earlier choice.
    EXPECT_EQ(Result().GetQpresTot(), vers->GetResultDataEn()->GetQpresTot());
    EXPECT_EQ(Result().GetEPGetal(), vers->GetResultDataEn()->GetEPGetal());
}

TEST_F(EnEngineU, LumpSumFansLeaveTheFanListEmpty)
{
    Climate().SetVentForfait(false);
    Climate().SetVentAsVermogen(3.0);
    Climate().SetVentRegeling(2);
    Climate().SetVentVoorz(2);
    Climate().FillProject(&Root());
    const TEpuVentilatorenData &ventilatoren = *Root().GetVentilatoren();
    ASSERT_EQ(ventilatoren.Count(), 1);
    EXPECT_EQ(ventilatoren.GetVentilatorBepaling(), vbEpuRendementForfaitair);
    // Valid until the next fill, which makes the fan anew. The checks after that ask the list for
    // its first item again.
    const TEpuVentilatorData &ventilator = *ventilatoren.GetItems(0);
    EXPECT_EQ(ventilator.GetAantal(), 2);
    // Ventilation provision 2 gives two fans, and the power entered is shared between them: 3.0 /
    // 2 = 1.5 each. Provision 1 below gives one fan with the whole 3.0.
    EXPECT_EQ(ventilator.GetVermogen(), 1.5);
    EXPECT_EQ(ventilator.GetRegelingDebiet(), 2);
    EXPECT_EQ(ventilator.GetRefKlimSysteem(), EpuSysteem0(Root()).GetReference());

    Climate().SetVentVoorz(1);
    Climate().FillProject(&Root());
    // Still one entry: the fill clears the old fan before it adds the new one.
    ASSERT_EQ(ventilatoren.Count(), 1);
    EXPECT_EQ(ventilatoren.GetItems(0)->GetAantal(), 1);
    EXPECT_EQ(ventilatoren.GetItems(0)->GetVermogen(), 3.0);

    Climate().SetVentForfait(true);
    Climate().FillProject(&Root());
    EXPECT_EQ(ventilatoren.Count(), 0);
    EXPECT_EQ(ventilatoren.GetVentilatorBepaling(), vbEpuForfaitair);
}

TEST_F(EnEngineU, ATapWaterCollectorGetsTheEnginesOrientation)
{
    TapWater().SetTapWaterOpw(6); // HR-combi
    TapWater().SetDistrSystem(2);
    TapWater().SetNTapToestel(0.55);
    TapWater().SetOrientatie(6); // zuidoost
    TapWater().SetHellingZonnColl(45);
    TapWater().SetOppZonnColl(4.0);
    TapWater().FillProject(&Root());
    const TEpuWarmtapwatersysteemData &systeem = *Root().GetWarmtapwatersysteem();
    EXPECT_EQ(systeem.GetOpwekkingsToestel(), 10);
    EXPECT_EQ(systeem.GetSysteemDistributie(), 2);
    EXPECT_EQ(systeem.GetDetailleringToestel(), 1);
    const TEpuCollectorTapwaterData &collector = *Root().GetCollectorenTapwater()->GetItems(0);
    // The module's list and the engine number the orientations differently: southeast is 6 in the
    // list and 8 in the engine. For the PV field, southwest goes from 4 to 2 in the same way.
    EXPECT_EQ(collector.GetOrientatie(), 8);
    EXPECT_EQ(collector.GetHelling(), 45);
    EXPECT_EQ(collector.GetAzeTap(), 4.0);
}

TEST_F(EnEngineU, LightingFillsTheSectorAndItsLightingSector)
{
    TEnVerlichting &verlichting = *module->GetVerlichting();
    verlichting.SetTypeRegeling(5);
    verlichting.SetInstallVermogen(11.0);
    verlichting.SetBrandDuurDag(2200);
    verlichting.SetBrandDuurAv(300);
    verlichting.SetPercAg(20.0);
    verlichting.FillProject(&Root());
    const TEpuVerlichtingsData &data = *EpuSector0(Root()).GetVerlichting();
    EXPECT_EQ(data.GetOpenTDag(), 2200.0);
    EXPECT_EQ(data.GetOpenTAvond(), 300.0);
    EXPECT_EQ(data.GetVermogenPerM2(), 11.0);
    const TEpuVerlichtingsSectorData &sector = *data.GetVerlichtingssectoren()->GetItems(0);
    EXPECT_EQ(sector.GetRegelingVerlichting(), 2);
    // The daylight area is a percentage of the module's floor area: 20 % of 1000 m² is 200 m².
    EXPECT_EQ(sector.GetADaglicht(), 200.0);
}

TEST_F(EnEngineU, AppliancesGiveTheEngineTheirGainDuringOperatingHours)
{
    TEnApparatuur &apparatuur = *module->GetApparatuur();
    apparatuur.SetApparatuur(ApparatuurKantoorList.Object<TApparatuur>(1)); // gemiddelde automatiseringsgraad
    // Set by hand, so that the expected gain does not depend on the operating hours: 20 * 0.65 *
    // 0.2 = 2.6.
    module->SetFVent(0.2);
    apparatuur.FillProject(&Root());
    EXPECT_NEAR(EpuSector0(Root()).GetOpenQiApp(), 20 * 0.65 * 0.2, 1e-12);
}

TEST_F(EnEngineU, PVCellTypesGiveThePeakPowerFigure)
{
    PV().SetTypeCel(0);
    PV().SetOppPV(30.0);
    PV().SetOrientatiePV(4); // zuidwest
    PV().SetHellingPV(35);
    PV().FillProject(&Root());
    // Unlike the fan, the PV field is kept from fill to fill, so this reference can also be used
    // to read what the later fills wrote.
    const TEpuPvCelData &veld = *Root().GetPvCellen()->GetItems(0);
    EXPECT_EQ(Root().GetPvCellen()->Count(), 1);
    EXPECT_EQ(veld.GetSpv(), 0.0);
    EXPECT_EQ(veld.GetOrientatie(), 2);
    EXPECT_EQ(veld.GetHelling(), 35);
    EXPECT_EQ(veld.GetApv(), 30.0);
    PV().SetTypeCel(3);
    PV().FillProject(&Root());
    EXPECT_EQ(veld.GetSpv(), 55.0);

    PV().SetHellingPV(40000);
    // The area is changed along with the impossible slope, to show that a failed fill leaves the
    // field whole: the old area of 30 stays together with the old slope of 35.
    PV().SetOppPV(99.0);
    EXPECT_THROW(PV().FillProject(&Root()), ERangeError);
    EXPECT_EQ(veld.GetHelling(), 35);
    EXPECT_EQ(veld.GetApv(), 30.0);
}

// ---- The export -------------------------------------------------------------------------------------------

TEST_F(EnEngineU, TheExportReadsBackAsTheSameTree)
{
    MetPvEnWarmteKracht();
    module->Calculate();
    QByteArray bytes = ExportOverAnOldFile(QStringLiteral("kantoor.epu"),
                                           [this](const QString &file) { module->ExpToNPR2917(file); });
    TEpuProjectData gelezen(nullptr);
    // The buffer reads directly from bytes and makes no copy, so bytes must stay alive and
    // unchanged until the tree has been loaded.
    QBuffer in(&bytes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    gelezen.LoadFromStream(in);
    // The trees are compared as text, so that a field lost or altered on the way through the file
    // shows up without a separate check for it.
    EXPECT_EQ(AlsTekst(gelezen), AlsTekst(Root()));
    // The export is made after Calculate, so the file carries the state after the second pass,
    // with the open version off.
    EXPECT_FALSE(gelezen.GetOpenVersion());
}

TEST_F(EnEngineU, AnExportOntoAFullDiskSaysTheDiskIsFull)
{
    MetPvEnWarmteKracht();
    module->Calculate();
    // Writes the tree straight to the device it is handed, without ExpToNPR2917, so the error
    // comes from the tree's own writing.
    ExpectAFullDiskNamedAsSuch([this](QIODevice &file) { module->GetEpuProjectData()->SaveToStream(file); });
}

TEST_F(EnEngineU, AnExportThatFailsHalfwayLeavesTheOldFile)
{
    // The exception is caught inside the callback, where its type is checked, and the helper then
    // goes on to look at the old file. The callback's first argument is not needed here.
    ExpectTheOldFileAfterAFailedExport(QStringLiteral("kantoor.epu"),
                                       [this](const QString &, const QString &file) {
                                           EXPECT_THROW(module->ExpToNPR2917(file), EStreamError);
                                       });
}
