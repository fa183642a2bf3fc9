// EnTapPvFillWTest.cpp
// The tap water and the PV field of a dwelling as they fill a dwelling engine's tree (NEN 5128 for new
// dwellings, EPA-W for existing ones), and the tap-water post read back from it. Each test builds the tree
// itself and hands it to the component.
#include "core/VdTypes.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrW.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"

#include "EnTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A dwelling engine's default tree whose one heated zone has the floor area given.
template <class TRoot> std::unique_ptr<TRoot> Woning(double ag)
{
    auto root = std::make_unique<TRoot>(nullptr);
    // The zone is reached without a count check, so the tree's constructor must already have made
    // it; setting the area before the tree is handed back lets a fill derive values from it.
    root->GetGegevensZones()->GetItems(0)->SetAg(ag);
    return root;
}

// TEpwProjectData is the tree the WN components fill. Giving each root type its own maker keeps
// the two kinds apart in the tests, since a component of the other kind leaves a tree untouched.
std::unique_ptr<TEpwProjectData> NieuweWoning(double ag)
{
    return Woning<TEpwProjectData>(ag);
}

std::unique_ptr<TEpwProjectData11> BestaandeWoning(double ag)
{
    return Woning<TEpwProjectData11>(ag);
}

// The deduced return type follows the root, so one helper serves both engines. It returns a
// reference into the tree, which must outlive it, and stays writable although the root is const: a
// test below presets the generator through it.
template <class TRoot> auto &Tapwater(const TRoot &root)
{
    return *root.GetWarmtapwatersystemen()->GetItems(0);
}

// Installations in the tree point to each other by reference number, not by pointer. A link of 0
// stands for no link in these tests, so this is the number a linked appliance or collector must
// carry.
template <class TRoot> int32_t VerwarmingRef(const TRoot &root)
{
    return root.GetVerwarmingssystemen()->GetItems(0)->GetReference();
}

// Needs nothing but the eight getters, so it checks collectors and PV fields of both engines. The
// components under test have no shading input set, so a fill must put these values there itself:
// 17 for the four obstructions, 90 for the four overhangs.
template <class TObject> void ExpectStandaardBeschaduwing(const TObject &object)
{
    for (double belemmering : {object.GetBelemmering1(), object.GetBelemmering2(), object.GetBelemmering3(),
                               object.GetBelemmering4()})
        EXPECT_EQ(belemmering, 17.0);
    for (double overstek :
         {object.GetOverstek1(), object.GetOverstek2(), object.GetOverstek3(), object.GetOverstek4()})
        EXPECT_EQ(overstek, 90.0);
}

} // namespace

// ---- Tap water of a new dwelling
// ---------------------------------------------------------------------------

TEST(TapWaterWNFill, TheDefaultComponentFillsAGasWaterHeaterWithOneSinkAndOneBathroomAndNoCollector)
{
    auto root = NieuweWoning(100.0);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    tapWater.FillProject(root.get());

    const TEpwWarmtapwaterInstallatie &installatie = Tapwater(*root);
    // The same generator that code 13 gives in the table of appliances further down.
    EXPECT_EQ(installatie.GetOpwekkingstoestel(), 102);
    EXPECT_EQ(installatie.GetToesteltype(), ttIndividueel);
    EXPECT_EQ(installatie.GetToepassingsKlasse(), 2);
    EXPECT_EQ(installatie.GetAantalAansluitpuntenAanr(), 1);
    EXPECT_EQ(installatie.GetAantalAansluitpuntenBadr(), 1);
    // An individual appliance heats the tap water by itself, so it carries no link to the heating.
    EXPECT_EQ(installatie.GetReferenceVerwarming(), 0);
    EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);

    // The post has four places: 0 the primary energy in MJ, 1 kWh, 2 m³ of gas, 3 GJ of heat. A
    // gas appliance fills place 0 and its converted amount in place 2, and leaves the other two at
    // zero.
    const TEnGebrArray post = tapWater.GetTapWEnGebr(root.get());
    const double mj = root->GetResultaten()->GetQprimTap();
    // With a use of zero the comparisons below would hold for a post that was never filled, so the
    // test stops here in that case.
    ASSERT_GT(mj, 0.0);
    EXPECT_EQ(post[0], mj);
    EXPECT_DOUBLE_EQ(post[2], MJToM3Gas(mj));
    EXPECT_EQ(post[1], 0.0);
    EXPECT_EQ(post[3], 0.0);
}

TEST(TapWaterWNFill, TheHeatPumpBoilerDrawsOnTheVentilationAirOfTheHeatedFloorAreaAtLeast44)
{
    // The expected figures fit 0.44 per m² of floor with a lower bound of 44: 150 m² gives 66,
    // while 80 m² would give 35.2 and is lifted to 44. A zone without area also ends on the bound
    // and raises no error.
    for (const auto &[ag, qvWp] : {std::pair{80.0, 44.0}, std::pair{150.0, 66.0}, std::pair{0.0, 44.0}}) {
        auto root = NieuweWoning(ag);
        TEnGroupTapWaterWN_UI tapWater(nullptr);
        tapWater.SetTapWaterOpw(17);
        tapWater.FillProject(root.get());
        EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), 107) << ag;
        // Read as input, without a calculation that may rewrite it.
        root->SetCalculating(true);
        EXPECT_DOUBLE_EQ(Tapwater(*root).GetQvWp(), qvWp) << ag;
        // Switched back so that the tree is left in its ordinary state once the input has been
        // read.
        root->SetCalculating(false);
    }
}

// One appliance code with what the engine's tree must hold after the fill.
struct TapToestelCase {
    int tapWaterOpw;
    // Length of the circulation pipe. For some codes a length above zero turns the appliance from
    // individual to collective: code 10 gives 309 with 12.0 and 112 with 0.0.
    double lengteCircLeid;
    int32_t opwekkingstoestel;
    TEpwToestelType toesteltype;
};

class TapWaterWNToestel : public ::testing::TestWithParam<TapToestelCase> {};

TEST_P(TapWaterWNToestel, TheApplianceChoosesTheEnginesGenerator)
{
    const TapToestelCase &c = GetParam();
    auto root = NieuweWoning(100.0);
    // A starting value that no other case expects, so a code that fails to write its generator
    // shows up, and the last case can prove that an unknown code writes none.
    Tapwater(*root).SetOpwekkingstoestel(105);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    tapWater.SetTapWaterOpw(c.tapWaterOpw);
    tapWater.SetLengteCircLeid(c.lengteCircLeid);
    tapWater.FillProject(root.get());
    EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), c.opwekkingstoestel);
    EXPECT_EQ(Tapwater(*root).GetToesteltype(), c.toesteltype);
    // The pipe length reaches the tree unchanged, also where it has already decided the generator.
    EXPECT_EQ(Tapwater(*root).GetLcirc(), c.lengteCircLeid);
    // Of the three appliance types only the delivery set takes its heat from the heating
    // installation, so it alone must carry that reference; the others must hold 0.
    EXPECT_EQ(Tapwater(*root).GetReferenceVerwarming(),
              c.toesteltype == ttAfleverset ? VerwarmingRef(*root) : 0);
}

// Codes 10 and 20 appear twice, with and without a circulation pipe, because the length picks
// their generator. Different codes may share one: 10 without a pipe and 12 both give 112, so the
// component's code can't be derived back from the tree.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapWaterWNToestel,
    ::testing::Values(
        TapToestelCase{10, 12.0, 309, ttCollectief}, TapToestelCase{10, 0.0, 112, ttIndividueel},
        TapToestelCase{11, 3.0, 309, ttCollectief}, TapToestelCase{12, 0.0, 112, ttIndividueel},
        TapToestelCase{9, 0.0, 502, ttAfleverset}, TapToestelCase{20, 5.0, 308, ttCollectief},
        TapToestelCase{20, 0.0, 111, ttIndividueel}, TapToestelCase{13, 0.0, 102, ttIndividueel},
        TapToestelCase{14, 0.0, 104, ttIndividueel}, TapToestelCase{18, 0.0, 109, ttIndividueel},
        TapToestelCase{19, 0.0, 110, ttIndividueel}, TapToestelCase{21, 0.0, 101, ttIndividueel},
        TapToestelCase{33, 0.0, 106, ttIndividueel},
        // A code of no appliance leaves the generator as it was.
        TapToestelCase{16, 0.0, 105, ttIndividueel}));

TEST(TapWaterWNFill, CogenerationFromADistanceServesTheTapWaterThroughTheHeatingsDeliverySet)
{
    auto root = NieuweWoning(100.0);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    tapWater.SetLengteCircLeid(5.0);
    // The heating tells the tap water what it has become, and the component chooses its own
    // appliance from that. Code 20 with a pipe of 5.0 gives 308 and a collective type in the table
    // above; after this call the same code and length give 501 and a delivery set, so the fill
    // depends on more than the code.
    tapWater.UpdateTapwNavVerwarming(7, true);
    // Checked first, since a different code would make the generator below meaningless.
    ASSERT_EQ(tapWater.GetTapWaterOpw(), 20);
    tapWater.FillProject(root.get());
    EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), 501);
    EXPECT_EQ(Tapwater(*root).GetToesteltype(), ttAfleverset);
    EXPECT_EQ(Tapwater(*root).GetReferenceVerwarming(), VerwarmingRef(*root));
}

TEST(TapWaterWNFill, TheCollectorIsMadeFilledAndRemovedWithTheComponentsCollectors)
{
    auto root = NieuweWoning(100.0);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    tapWater.SetZonnCollectoren(true);
    // The new dwellings' engine numbers the orientations its own way: item 4 becomes 2 here, and
    // item 6 becomes 8 in the PV test below.
    tapWater.SetOrientatie(4); // zuidwest
    tapWater.SetHellingZonnColl(45);
    tapWater.SetOppZonnColl(3.5);
    // With 1 the collector serves the heating as well as the tap water, so both links are expected
    // below.
    tapWater.SetZonnCollTbv(1);
    tapWater.FillProject(root.get());

    ASSERT_EQ(root->GetZonnecollectoren()->Count(), 1);
    const TEpwZonnecollector &collector = *root->GetZonnecollectoren()->GetItems(0);
    EXPECT_EQ(collector.GetOrientatie(), 2);
    EXPECT_EQ(collector.GetHelling(), 45);
    EXPECT_EQ(collector.GetAze(), 3.5);
    EXPECT_EQ(collector.GetNzetapUser(), 0.0);
    EXPECT_EQ(collector.GetNzeverwUser(), 0.0);
    // The links must equal the numbers the installations hold in this same tree, so they are
    // compared with the tree and not with fixed numbers.
    EXPECT_EQ(collector.GetWarmtapwatersysteem(), Tapwater(*root).GetReference());
    EXPECT_EQ(collector.GetVerwarmingssysteem(), VerwarmingRef(*root));
    // As 0 means no link, a collector needs a number of its own that differs from it.
    EXPECT_NE(collector.GetReference(), 0);
    ExpectStandaardBeschaduwing(collector);

    // Tap water only: the same collector, no longer serving the heating.
    tapWater.SetZonnCollTbv(0);
    tapWater.FillProject(root.get());
    ASSERT_EQ(root->GetZonnecollectoren()->Count(), 1);
    // The address is compared: a refill changes the collector in place and doesn't replace it. The
    // reference taken above depends on that, and so does the next line.
    EXPECT_EQ(root->GetZonnecollectoren()->GetItems(0), &collector);
    EXPECT_EQ(collector.GetVerwarmingssysteem(), 0);

    // The next fill takes the collector out of the tree, so the reference to it may not be read
    // from here on.
    tapWater.SetZonnCollectoren(false);
    tapWater.FillProject(root.get());
    EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
    // Filling once more without collectors covers removal from a list that is already empty.
    tapWater.FillProject(root.get());
    EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
}

TEST(TapWaterWNFill, ACountOrCollectorValueTheEngineCannotHoldRaisesTheRangeErrorAndFillsNothing)
{
    // Builds a component that would fill normally, lets the case spoil one value, and expects the
    // fill to throw before its first write. The checks therefore have to come ahead of the writes:
    // half a fill would leave a tree that mixes old and new input.
    const auto vullen = [](const std::function<void(TEnGroupTapWaterWN_UI &)> &zet) {
        auto root = NieuweWoning(100.0);
        TEnGroupTapWaterWN_UI tapWater(nullptr);
        // Code 14 would write generator 104, and the collector would be added to the list, so the
        // zeros below prove that nothing was written.
        tapWater.SetTapWaterOpw(14);
        tapWater.SetZonnCollectoren(true);
        // Runs after the valid settings, so that the case's value is the one that stands.
        zet(tapWater);
        EXPECT_THROW(tapWater.FillProject(root.get()), ERangeError);
        EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), 0);
        EXPECT_EQ(Tapwater(*root).GetAantalAansluitpuntenAanr(), 0);
        EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
    };
    // The counts and the tilt are held as signed 16-bit numbers, from -32768 to 32767. 40000 lies
    // well above, and the next two cases lie just one outside either end.
    vullen([](TEnGroupTapWaterWN_UI &t) { t.SetAanrechtCnt(40000); });
    vullen([](TEnGroupTapWaterWN_UI &t) { t.SetBadruimteCnt(-32769); });
    vullen([](TEnGroupTapWaterWN_UI &t) { t.SetHellingZonnColl(32768); });

    // The largest counts the engine holds go through.
    auto root = NieuweWoning(100.0);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    tapWater.SetAanrechtCnt(32767);
    // A count of zero is valid input and is written as it is; it isn't replaced by the default of
    // one.
    tapWater.SetBadruimteCnt(0);
    tapWater.FillProject(root.get());
    EXPECT_EQ(Tapwater(*root).GetAantalAansluitpuntenAanr(), 32767);
    EXPECT_EQ(Tapwater(*root).GetAantalAansluitpuntenBadr(), 0);
}

// The carrier follows the component's code and not the engine's generator. Codes 10 and 12 can
// both end on generator 112, yet 10 is posted in kWh and 12 in GJ; code 16 leaves the generator
// alone and is still posted as gas.
TEST(TapWaterWNFill, TheTapWaterPostTakesTheCarrierOfTheAppliance)
{
    struct Case {
        int tapWaterOpw;
        int veld; // 1 kWh, 2 m³, 3 GJ, 0 none
    };
    // Code 22 belongs to no carrier: its primary energy is still in place 0, but the three
    // converted places stay zero.
    for (const Case &c : {Case{9, 3}, Case{12, 3}, Case{10, 1}, Case{17, 1}, Case{18, 1}, Case{19, 1},
                          Case{11, 2}, Case{13, 2}, Case{14, 2}, Case{15, 2}, Case{16, 2}, Case{20, 2},
                          Case{21, 2}, Case{33, 2}, Case{22, 0}}) {
        auto root = NieuweWoning(100.0);
        TEnGroupTapWaterWN_UI tapWater(nullptr);
        tapWater.SetTapWaterOpw(c.tapWaterOpw);
        // No FillProject goes before this call, so the post must come out right for a tree the
        // test hasn't filled itself. The engine's result is read after it, so that both figures
        // belong to the same state of the tree.
        const TEnGebrArray post = tapWater.GetTapWEnGebr(root.get());
        const double mj = root->GetResultaten()->GetQprimTap();
        EXPECT_EQ(post[0], mj) << c.tapWaterOpw;
        // The three lines together also prove that no second carrier gets the amount, as the
        // places not chosen must be exactly zero.
        EXPECT_DOUBLE_EQ(post[1], c.veld == 1 ? MJPrimToKWh(mj) : 0.0) << c.tapWaterOpw;
        EXPECT_DOUBLE_EQ(post[2], c.veld == 2 ? MJToM3Gas(mj) : 0.0) << c.tapWaterOpw;
        EXPECT_DOUBLE_EQ(post[3], c.veld == 3 ? MJToGJ(mj) : 0.0) << c.tapWaterOpw;
    }
}

TEST(TapWaterWNFill, AnExistingDwellingsTreeIsLeftAloneAndGivesNoPost)
{
    TEpwProjectData11 root(nullptr);
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    // A collector is asked for, so the empty list below shows that the fill did nothing and not
    // that there was nothing to do. The tree of the wrong kind is passed over silently, without an
    // exception.
    tapWater.SetZonnCollectoren(true);
    tapWater.FillProject(&root);
    EXPECT_EQ(root.GetWarmtapwatersystemen()->GetItems(0)->GetOpwekkingstoestel(), 0);
    EXPECT_EQ(root.GetZonnecollectoren()->Count(), 0);
    // Compared with a value-initialised array, so the whole post is covered, including the primary
    // energy in place 0.
    EXPECT_EQ(tapWater.GetTapWEnGebr(&root), TEnGebrArray{});
}

// ---- PV of a new dwelling
// ----------------------------------------------------------------------------------

TEST(PVWindWNFill, CellsFillTheFirstFieldAndNoCellsRemoveIt)
{
    auto root = NieuweWoning(100.0);
    TEnPVWindW_UI pv(nullptr);
    pv.SetTypeCel(3);
    pv.SetSystUitvoering(2);
    pv.SetOppPV(12.5);
    pv.SetOrientatiePV(6); // zuidoost
    pv.SetHellingPV(30);
    // Wind is held by the same component but has no part in the PV field; it comes back through
    // GetEWind below.
    pv.SetElektOpwWind(500.0);
    pv.FillProject(root.get());

    ASSERT_EQ(root->GetPvCellen()->Count(), 1);
    const TEpwPvCel &veld = *root->GetPvCellen()->GetItems(0);
    EXPECT_EQ(veld.GetTypeSysteem(), 2);
    EXPECT_EQ(veld.GetOrientatie(), 8);
    EXPECT_EQ(veld.GetHelling(), 30);
    EXPECT_EQ(veld.GetApv(), 12.5);
    EXPECT_EQ(veld.GetSpv(), 55.0);
    ExpectStandaardBeschaduwing(veld);
    // A yield counts as negative use, so 500 comes out as -500 and can be added to the posts of
    // use.
    EXPECT_EQ(pv.GetEWind()[1], -500.0);

    // Type 3 comes last on purpose, back to where the test began. The field is updated in place at
    // each step, so the reference stays valid and the peak power must follow the cell type: 125,
    // 115 and then 55.
    for (const auto &[typeCel, spv] : {std::pair{1, 125.0}, std::pair{2, 115.0}, std::pair{3, 55.0}}) {
        pv.SetTypeCel(typeCel);
        pv.FillProject(root.get());
        ASSERT_EQ(root->GetPvCellen()->Count(), 1);
        EXPECT_EQ(root->GetPvCellen()->GetItems(0), &veld);
        EXPECT_EQ(veld.GetSpv(), spv) << typeCel;
    }

    // "geen" removes the field, whatever else the component holds.
    pv.SetTypeCel(0);
    // This tilt would raise the range error if it were checked. With cell type 0 the field is
    // removed before the other values are looked at, so the fill must succeed.
    pv.SetHellingPV(40000);
    // The field leaves the tree here; the reference to it is not to be read afterwards.
    pv.FillProject(root.get());
    EXPECT_EQ(root->GetPvCellen()->Count(), 0);
    pv.FillProject(root.get());
    EXPECT_EQ(root->GetPvCellen()->Count(), 0);
}

TEST(PVWindWNFill, AValueTheFieldCannotHoldRaisesTheRangeErrorAndLeavesTheFieldAsItWas)
{
    // The default tree has no PV field, so a count of zero after the throw shows that the values
    // are checked before a field is added.
    const auto vullen = [](const std::function<void(TEnPVWind &)> &zet) {
        auto root = NieuweWoning(100.0);
        TEnPVWindW_UI pv(nullptr);
        pv.SetTypeCel(1);
        zet(pv);
        EXPECT_THROW(pv.FillProject(root.get()), ERangeError);
        EXPECT_EQ(root->GetPvCellen()->Count(), 0);
    };
    vullen([](TEnPVWind &pv) { pv.SetHellingPV(32768); });
    vullen([](TEnPVWind &pv) { pv.SetHellingPV(-32769); });
    // The system type has a smaller range than the tilt: 256 is one past what a byte holds, while
    // the tilt goes up to 32767.
    vullen([](TEnPVWind &pv) { pv.SetSystUitvoering(256); });
}

// ---- Tap water of an existing dwelling (EPA-W)
// -------------------------------------------------------------

namespace {

// A heated floor area with the household size and the factor that must follow from it.
struct HuishoudenCase {
    double agVerw;
    double gezinsgrootte;
    double gezinsfactor;
};

class TapWaterWOHuishouden : public ::testing::TestWithParam<HuishoudenCase> {};

} // namespace

TEST_P(TapWaterWOHuishouden, TheHouseholdFollowsTheHeatedFloorArea)
{
    const HuishoudenCase &c = GetParam();
    auto root = BestaandeWoning(c.agVerw);
    TEnGroupTapWaterWO_UI tapWater(nullptr);
    tapWater.FillProject(root.get());
    // The size is one of a few fixed values and is compared exactly; the factor is calculated from
    // it and may differ in the last bits.
    EXPECT_EQ(Tapwater(*root).GetGezinsgrootte(), c.gezinsgrootte);
    EXPECT_DOUBLE_EQ(Tapwater(*root).GetGezinsfactor(), c.gezinsfactor);
}

// The lower bound of a band belongs to that band: 49.99 m² still gives a household of 1.4, and
// 50.0 gives 2.2. The cases sit on both sides of 50, 75, 100 and 150, and a zone without area
// falls in the lowest band.
INSTANTIATE_TEST_SUITE_P(Cases, TapWaterWOHuishouden,
                         ::testing::Values(HuishoudenCase{40.0, 1.4, 1.69}, HuishoudenCase{49.99, 1.4, 1.69},
                                           HuishoudenCase{50.0, 2.2, 2.59}, HuishoudenCase{74.99, 2.2, 2.59},
                                           HuishoudenCase{75.0, 2.8, 3.04}, HuishoudenCase{99.99, 2.8, 3.04},
                                           HuishoudenCase{100.0, 3.0, 3.12}, HuishoudenCase{120.0, 3.0, 3.12},
                                           HuishoudenCase{149.99, 3.0, 3.12},
                                           HuishoudenCase{150.0, 3.2, 3.18}, HuishoudenCase{0.0, 1.4, 1.69}));

TEST(TapWaterWOFill, AHouseholdOfFiveOrMoreHasTheFixedFactor)
{
    // The factor doesn't rise all the way: 4.99 persons give 3.56, and from 5 on the fixed 3.55
    // applies, slightly less. The bound itself belongs to the fixed part.
    EXPECT_EQ(TEnGroupTapWaterWO_UI::Gezinsfactor(5.0), 3.55);
    EXPECT_DOUBLE_EQ(TEnGroupTapWaterWO_UI::Gezinsfactor(4.99), 3.56);
}

TEST(TapWaterWOFill, TheApplianceTheHouseholdAndItsFittingsFillTheFirstInstallation)
{
    auto root = BestaandeWoning(120.0);
    TEnGroupTapWaterWO_UI tapWater(nullptr);
    // The EPA-W tree takes the appliance code unchanged, so 25 is expected back as 25, unlike the
    // translated codes of the new dwellings.
    tapWater.SetTapWaterOpw(25);
    tapWater.SetNTapToestel(0.8);
    tapWater.SetHHCnt(3);
    tapWater.SetKeukenBoiler(true);
    tapWater.SetVaatwasser(true);
    tapWater.SetBad(true);
    // The shower is the one fitting left off among those switched on, so a fill that mixes up bath
    // and shower is noticed.
    tapWater.SetDouche(false);
    tapWater.SetWatBespDouchkop(true);
    tapWater.SetCircLeid(true);
    tapWater.SetIsoCircLeid(true);
    tapWater.SetBepLeid(true);
    tapWater.FillProject(root.get());

    const TEpwWarmtapwaterInstallatie11 &installatie = Tapwater(*root);
    EXPECT_EQ(installatie.GetOpwekkingstoestel(), 25);
    root->SetCalculating(true); // the efficiency as filled, before a calculation
    EXPECT_EQ(installatie.GetNopwTap(), 0.8);
    root->SetCalculating(false);
    EXPECT_EQ(installatie.GetAantalHuishoudens(), 3);
    EXPECT_TRUE(installatie.GetKeukenBoiler());
    EXPECT_TRUE(installatie.GetVaatwasser());
    EXPECT_TRUE(installatie.GetBad());
    EXPECT_FALSE(installatie.GetDouche());
    EXPECT_TRUE(installatie.GetSpaarDoucheKop());
    EXPECT_TRUE(installatie.GetCircLeiding());
    EXPECT_TRUE(installatie.GetIsoCircLeiding());
    EXPECT_TRUE(installatie.GetBeperktLeid());
    EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
}

TEST(TapWaterWOFill, TheKitchenBoilerGoesOnElectricityAndTheMainApplianceOnGasOrBothOnElectricity)
{
    // 21 and 30 are the ends of the gas codes and 25 lies between them; 31 and 32 are the electric
    // ones, and 0 is no appliance.
    for (int toestel : {21, 25, 30, 31, 32, 0}) {
        auto root = BestaandeWoning(120.0);
        TEnGroupTapWaterWO_UI tapWater(nullptr);
        tapWater.SetTapWaterOpw(toestel);
        tapWater.SetKeukenBoiler(true);
        tapWater.FillProject(root.get());
        const TEnGebrArray post = tapWater.GetTapWEnGebr(root.get());
        const double keukenBoiler = Tapwater(*root).GetQtapKbTot();
        const double hoofd = Tapwater(*root).GetQtapHoofd();
        // One appliance must have real amounts for both parts, or the comparisons below could pass
        // as zero against zero.
        if (toestel == 25) {
            ASSERT_GT(keukenBoiler, 0.0);
            ASSERT_GT(hoofd, 0.0);
        }
        // Place 0 takes the tree's total whatever the appliance, also for code 0, where no carrier
        // gets a share.
        EXPECT_EQ(post[0], root->GetQprimTap()) << toestel;
        const bool gas = toestel >= 21 && toestel <= 30;
        const bool elektrisch = toestel == 31 || toestel == 32;
        // Boiler and main appliance are added before the conversion when both run on electricity.
        // With a gas appliance the boiler alone stands here and the main part moves to the gas
        // place, so no energy is counted twice.
        EXPECT_DOUBLE_EQ(post[1], gas          ? MJPrimToKWh(keukenBoiler)
                                  : elektrisch ? MJPrimToKWh(keukenBoiler + hoofd)
                                               : 0.0)
            << toestel;
        EXPECT_DOUBLE_EQ(post[2], gas ? MJToM3Gas(hoofd) : 0.0) << toestel;
        EXPECT_EQ(post[3], 0.0) << toestel;
    }
}

TEST(TapWaterWOFill, TheSolarBoilerTypeDecidesWhetherTheCollectorAlsoServesTheHeating)
{
    struct Case {
        int zonnCollTbv;
        bool verwarming;
    };
    // Types 7, 8 and 9 also serve the heating. Their neighbours 6 and 10 are included to pin both
    // ends of that range, and 0 and 3 lie further outside it.
    for (const Case &c : {Case{8, true}, Case{7, true}, Case{9, true}, Case{3, false}, Case{10, false},
                          Case{0, false}, Case{6, false}}) {
        auto root = BestaandeWoning(120.0);
        TEnGroupTapWaterWO_UI tapWater(nullptr);
        tapWater.SetZonnCollectoren(true);
        tapWater.SetZonnCollTbv(c.zonnCollTbv);
        tapWater.SetOrientatie(5); // zuid: the EPA-W engine takes the item itself
        tapWater.SetHellingZonnColl(3);
        tapWater.SetOppZonnColl(4.0);
        tapWater.FillProject(root.get());
        ASSERT_EQ(root->GetZonnecollectoren()->Count(), 1);
        const TEpwZonnecollector11 &collector = *root->GetZonnecollectoren()->GetItems(0);
        EXPECT_EQ(collector.GetZonnCollType(), c.zonnCollTbv);
        EXPECT_EQ(collector.GetOrientatie(), 5);
        EXPECT_EQ(collector.GetHelling(), 3);
        EXPECT_EQ(collector.GetAze(), 4.0);
        EXPECT_EQ(collector.GetNzetapUser(), 0.0);
        // The link to the tap water holds for every type tried; the type decides on the heating
        // link alone.
        EXPECT_EQ(collector.GetWarmtapwatersysteem(), Tapwater(*root).GetReference()) << c.zonnCollTbv;
        EXPECT_EQ(collector.GetVerwarmingssysteem(), c.verwarming ? VerwarmingRef(*root) : 0)
            << c.zonnCollTbv;
        ExpectStandaardBeschaduwing(collector);

        tapWater.SetZonnCollectoren(false);
        tapWater.FillProject(root.get());
        EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
    }
}

TEST(TapWaterWOFill, ACodeTheEngineCannotHoldRaisesTheRangeErrorAndFillsNothing)
{
    const auto vullen = [](const std::function<void(TEnGroupTapWaterWO_UI &)> &zet) {
        auto root = BestaandeWoning(120.0);
        TEnGroupTapWaterWO_UI tapWater(nullptr);
        tapWater.SetZonnCollectoren(true);
        // Two households would be written by a normal fill, so the zero below shows that the range
        // check came first.
        tapWater.SetHHCnt(2);
        zet(tapWater);
        EXPECT_THROW(tapWater.FillProject(root.get()), ERangeError);
        EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), 0);
        EXPECT_EQ(Tapwater(*root).GetAantalHuishoudens(), 0);
        EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
    };
    // The appliance and the orientation have to fit a byte, so 300, -1 and 256 fall outside it.
    // The tilt and the collector type are signed 16-bit, which 40000 and 32768 exceed.
    vullen([](TEnGroupTapWaterWO_UI &t) { t.SetTapWaterOpw(300); });
    vullen([](TEnGroupTapWaterWO_UI &t) { t.SetTapWaterOpw(-1); });
    vullen([](TEnGroupTapWaterWO_UI &t) { t.SetOrientatie(256); });
    vullen([](TEnGroupTapWaterWO_UI &t) { t.SetHellingZonnColl(40000); });
    vullen([](TEnGroupTapWaterWO_UI &t) { t.SetZonnCollTbv(32768); });
}

TEST(TapWaterWOFill, ANewDwellingsTreeIsLeftAloneAndGivesNoPost)
{
    auto root = NieuweWoning(100.0);
    TEnGroupTapWaterWO_UI tapWater(nullptr);
    // The mirror of the new-dwelling case above: the request for a collector would leave a trace
    // if the tree were filled after all.
    tapWater.SetZonnCollectoren(true);
    tapWater.FillProject(root.get());
    EXPECT_EQ(Tapwater(*root).GetOpwekkingstoestel(), 0);
    EXPECT_EQ(root->GetZonnecollectoren()->Count(), 0);
    EXPECT_EQ(tapWater.GetTapWEnGebr(root.get()), TEnGebrArray{});
}

// ---- PV of an existing dwelling (EPA-W)
// --------------------------------------------------------------------

TEST(PVWindWOFill, TheFieldTakesTheOrientationItemAndTheTiltCodeAndAmorphousCellsCountFor45)
{
    auto root = BestaandeWoning(120.0);
    TEnPVWindW_UI pv(nullptr);
    // The same cell type counts for 55 in a new dwelling and 45 here, so the peak power depends on
    // the kind of tree as well. Types 1 and 2 give the same values in both.
    pv.SetTypeCel(3);
    pv.SetSystUitvoering(1);
    pv.SetOppPV(10.0);
    // Passed on as it stands, where the new dwellings' engine would get a translated number.
    pv.SetOrientatiePV(5);
    pv.SetHellingPV(2);
    pv.FillProject(root.get());

    ASSERT_EQ(root->GetPvCellen()->Count(), 1);
    const TEpwPvCel11 &veld = *root->GetPvCellen()->GetItems(0);
    EXPECT_EQ(veld.GetTypeSysteem(), 1);
    EXPECT_EQ(veld.GetOrientatie(), 5);
    EXPECT_EQ(veld.GetHelling(), 2);
    EXPECT_EQ(veld.GetApv(), 10.0);
    EXPECT_EQ(veld.GetSpv(), 45.0);
    ExpectStandaardBeschaduwing(veld);
    // Shows that the filled field takes part in the engine's calculation and isn't merely stored.
    EXPECT_GT(root->GetQprimPv(), 0.0);

    for (const auto &[typeCel, spv] : {std::pair{1, 125.0}, std::pair{2, 115.0}}) {
        pv.SetTypeCel(typeCel);
        pv.FillProject(root.get());
        EXPECT_EQ(veld.GetSpv(), spv) << typeCel;
    }

    pv.SetTypeCel(0);
    pv.FillProject(root.get());
    EXPECT_EQ(root->GetPvCellen()->Count(), 0);
}

TEST(PVWindWOFill, AnOrientationOrTiltTheFieldCannotHoldRaisesTheRangeErrorAndLeavesTheFieldAsItWas)
{
    auto root = BestaandeWoning(120.0);
    TEnPVWindW_UI pv(nullptr);
    pv.SetTypeCel(1);
    pv.SetOppPV(8.0);
    pv.SetOrientatiePV(4);
    pv.SetHellingPV(3);
    // A valid fill goes first, so the failing ones below have values they could damage.
    pv.FillProject(root.get());
    const TEpwPvCel11 &veld = *root->GetPvCellen()->GetItems(0);

    // The new area is valid in itself. It must still not reach the field, as the fill fails on
    // another value; the 8.0 at the end checks that.
    pv.SetOppPV(20.0);
    pv.SetOrientatiePV(256);
    EXPECT_THROW(pv.FillProject(root.get()), ERangeError);
    // Put back to a valid value, so the second throw can come from the tilt alone.
    pv.SetOrientatiePV(4);
    pv.SetHellingPV(-32769);
    EXPECT_THROW(pv.FillProject(root.get()), ERangeError);
    ASSERT_EQ(root->GetPvCellen()->Count(), 1);
    EXPECT_EQ(veld.GetOrientatie(), 4);
    EXPECT_EQ(veld.GetHelling(), 3);
    EXPECT_EQ(veld.GetApv(), 8.0);
}

// ---- The existing-dwelling module's EPA-W tree
// -------------------------------------------------------------

namespace {

// A tree that tells when it is freed.
class TGevolgdeBoom : public TEpwProjectData11 {
public:
    // The flag is held by reference and written in the destructor, so it must live longer than the
    // tree.
    explicit TGevolgdeBoom(bool &vrij) : TEpwProjectData11(nullptr), FVrij(vrij) {}
    ~TGevolgdeBoom() override { FVrij = true; }

private:
    bool &FVrij;
};

} // namespace

TEST(EnModuleWOEngine, TheModuleMakesNoTreeAndFreesOneItIsHanded)
{
    auto scenario = std::make_unique<TScenarioStub>();
    auto *module = scenario->Make<TEnModule_WO_UI>();
    scenario->SetVisible(true);
    EXPECT_EQ(module->GetEpwProjectData(), nullptr);
    // Calculating must not make a tree on the way either; the module works with what it is given.
    module->Calculate();
    EXPECT_EQ(module->GetEpwProjectData(), nullptr);
    EXPECT_EQ(module->GetEpProjectData(), nullptr);

    bool vrij = false;
    auto boom = std::make_unique<TGevolgdeBoom>(vrij);
    // Kept before the move, because ownership then passes to the module and the test's own pointer
    // becomes empty.
    TGevolgdeBoom *raw = boom.get();
    module->SetEpwProjectData(std::move(boom));
    EXPECT_EQ(module->GetEpwProjectData(), raw);
    // Both getters must lead to the same tree, the one under its own type and the other as the
    // type FillProject takes.
    EXPECT_EQ(module->GetEpProjectData(), raw);
    // The module's components fill the tree they are handed.
    module->GetTapWater()->FillProject(module->GetEpProjectData());
    // 22 is the appliance of an untouched existing-dwelling component, which this engine takes
    // over unchanged.
    EXPECT_EQ(Tapwater(*raw).GetOpwekkingstoestel(), 22);

    // Frees the scenario, with it the module, and with that the tree, so raw may not be used any
    // more. It also has to happen here: the flag is declared after the scenario and would be gone
    // first at the end of the test, while the tree still writes to it.
    scenario.reset();
    EXPECT_TRUE(vrij);
}
