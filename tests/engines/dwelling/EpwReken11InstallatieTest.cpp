// The existing-dwelling calculation, steps 4 to 13: heating efficiencies, hot water with solar collectors,
// primary energy per post, fans, auxiliary energy, lighting, PV and the energy index.
#include "Epw11RekenTree.h"

#include "core/VdException.h"

#include <cmath>
#include <vector>

namespace {

// About 9.23. It turns the electricity figures in the expectations below into primary energy: 100
// of electricity becomes about 923.
constexpr double kPrimElektrisch = 3.6 / 0.39;

// ---------------------------------------------------------------------------------------------------------
// Step 4

struct SysteemCase {
    int toestel, aanvoer;
    // The rows are filled by position, and four neighbouring bools can be swapped without a
    // compile error. Keep the order metering, adjustment, unheated space, insulation.
    bool bemetering, afregeling, onverwarmd, isolatie;
    double rendement;
};

void PrintTo(const SysteemCase &c, std::ostream *os)
{
    *os << "toestel " << c.toestel << ", aanvoer " << c.aanvoer << ", " << c.bemetering << c.afregeling
        << c.onverwarmd << c.isolatie;
}

// The fixture is itself a GoogleTest test class, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class EpwReken11Systeem : public EpwReken11, public ::testing::WithParamInterface<SysteemCase> {};

TEST_P(EpwReken11Systeem, TheSystemEfficiencyFollowsMeteringAdjustmentAndPipes)
{
    const SysteemCase &c = GetParam();
    TEpwVerwarmingsInstallatie11 &installatie = Verwarming();
    installatie.GetPreferent()->SetToestel(c.toestel);
    installatie.GetPreferent()->SetAanvoerTemp(c.aanvoer);
    installatie.SetIndvBemetering(c.bemetering);
    installatie.SetOptmAfregeling(c.afregeling);
    installatie.SetLeidOnverwRuimte(c.onverwarmd);
    installatie.SetLeidIsolatie(c.isolatie);
    EXPECT_DOUBLE_EQ(SysteemRendement(installatie), c.rendement);
}

// The expectations are written as 1 over the loss factors. Rows two and six differ in one flag,
// the pipes through unheated space, and that flag alone moves the result from 1.0 to 1 / 1.06,
// about 0.943. With insulated pipes the divisor is 1.02 or 1.045, depending on the generator and
// supply codes. The first row multiplies two losses: 1 / (1.1 × 1.03), about 0.883.
INSTANTIATE_TEST_SUITE_P(Cases, EpwReken11Systeem,
                         ::testing::Values(SysteemCase{0, 0, false, false, true, false, 1 / (1.1 * 1.03)},
                                           SysteemCase{105, 5, true, true, true, false, 1 / 1.06},
                                           SysteemCase{110, 4, true, true, true, true, 1 / 1.02},
                                           SysteemCase{111, 5, true, true, true, true, 1 / 1.045},
                                           SysteemCase{111, 1, true, false, true, false, 1 / (1.03 * 1.03)},
                                           SysteemCase{105, 5, true, true, false, false, 1.0}));

struct OpwekkingCase {
    int toestel, aanvoer;
    bool leidingen;
    double rendement;
};

void PrintTo(const OpwekkingCase &c, std::ostream *os)
{
    *os << "toestel " << c.toestel << ", aanvoer " << c.aanvoer << (c.leidingen ? ", leidingen" : "");
}

class EpwReken11Opwekking : public EpwReken11, public ::testing::WithParamInterface<OpwekkingCase> {};

TEST_P(EpwReken11Opwekking, TheGenerationEfficiencyComesFromTheGeneratorTable)
{
    const OpwekkingCase &c = GetParam();
    TEpwVerwarmingsInstallatie11 &installatie = Verwarming();
    installatie.GetPreferent()->SetToestel(c.toestel);
    installatie.GetPreferent()->SetAanvoerTemp(c.aanvoer);
    installatie.SetLeidingen(c.leidingen);
    // The entered value is present in every row, so each row also shows whether it is used. Codes
    // 120 and 121 must return it; an unknown code such as 99 must give 0.0 and not fall back on
    // 0.83.
    installatie.SetNOpwVerw(0.83);
    EXPECT_DOUBLE_EQ(OpwekkingsRendement(installatie), c.rendement);
}

// Supply code and pipe flag matter for some generators: 104 at supply code 5 gives 0.85 without
// the flag and 0.9 with it. A combination without a figure gives 0.0 and no error, as for 104 at
// supply code 0 and 107 at supply code 5. Generator 106 still gives 0.95 at supply code 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwReken11Opwekking,
    ::testing::Values(OpwekkingCase{100, 5, false, 0.7}, OpwekkingCase{101, 1, false, 0.75}, // as 102
                      OpwekkingCase{102, 5, true, 0.75}, OpwekkingCase{111, 5, false, 0.7},
                      OpwekkingCase{103, 5, false, 0.75}, OpwekkingCase{112, 4, false, 0.8},
                      OpwekkingCase{104, 1, true, 0.925}, OpwekkingCase{104, 5, true, 0.9},
                      OpwekkingCase{113, 1, false, 0.905}, OpwekkingCase{104, 4, false, 0.875},
                      OpwekkingCase{104, 5, false, 0.85}, OpwekkingCase{104, 0, true, 0.0},
                      OpwekkingCase{105, 5, true, 0.925}, OpwekkingCase{114, 4, false, 0.9},
                      OpwekkingCase{106, 0, true, 0.95}, OpwekkingCase{115, 5, false, 0.9},
                      OpwekkingCase{107, 1, false, 1.72}, OpwekkingCase{116, 4, true, 1.48},
                      OpwekkingCase{107, 5, false, 0.0}, OpwekkingCase{108, 1, false, 1.48},
                      OpwekkingCase{117, 4, false, 1.25}, OpwekkingCase{109, 1, false, 1.95},
                      OpwekkingCase{118, 4, false, 1.6}, OpwekkingCase{110, 0, false, 1.0},
                      OpwekkingCase{119, 5, false, 1.2}, OpwekkingCase{120, 1, false, 0.83}, // as entered
                      OpwekkingCase{121, 1, false, 0.83}, OpwekkingCase{99, 1, false, 0.0},
                      OpwekkingCase{122, 1, false, 0.0}, OpwekkingCase{0, 1, false, 0.0}));

TEST_F(EpwReken11, AnInstallationWithSeveralGeneratorsKeepsTheUsersEfficiencies)
{
    Verwarming().GetPreferent()->SetToestel(105);
    Verwarming().GetPreferent()->SetAanvoerTemp(1);
    Verwarming().SetNOpwVerw(0.5);
    Verwarming().SetNsysverw(0.6);
    // With this flag set the step leaves both efficiencies alone, so 0.5 and 0.6 must survive the
    // call.
    Verwarming().SetMeerdereToestellen(true);
    BerekenRendementenVerw11(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 0.5);
    EXPECT_DOUBLE_EQ(Verwarming().GetNsysverw(), 0.6);

    // Clearing the flag makes the next call overwrite the entered figures in the same fields. The
    // 0.5 and 0.6 are lost then, and setting the flag again would not bring them back.
    Verwarming().SetMeerdereToestellen(false);
    BerekenRendementenVerw11(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 0.925);
    EXPECT_DOUBLE_EQ(Verwarming().GetNsysverw(), 1 / (1.1 * 1.03));
}

// ---------------------------------------------------------------------------------------------------------
// Steps 5 and 7

TEST_F(EpwReken11, TheHotWaterNeedFollowsTheHouseholdAndItsFittings)
{
    // A floor area above zero is needed here, since at zero the step leaves the need untouched.
    root.SetAgVerw(100);
    TEpwWarmtapwaterInstallatie11 &tap = Tapwater();
    tap.SetOpwekkingstoestel(22); // 13.03, 3.97, 7.1, 20.8, 41.5
    // The tolerance below is 1e-12, so a factor of 1.004 used without rounding would fail the
    // cases that follow.
    tap.SetGezinsfactor(1.004);   // 1.00 after rounding to 2 decimals
    tap.SetGezinsgrootte(3);
    tap.SetDouche(true);
    // The first case gives 17 + 3 × (7.1 + 12.688) = 76.364. In the second the dishwasher lowers
    // 13.03 to 9.03, the saving shower head lowers 20.8 by a tenth to 18.72, and the bath adds
    // 0.096 × 41.5 per person, together 80.5096. In the third neither the sink nor the shower
    // counts, which leaves 25.27.
    const struct {
        bool vaatwasser, spaarkop, bad, keukenBoiler, douche;
        double tapHoofd;
    } cases[] = {
        {false, false, false, false, true, 13.03 + 3.97 + 3 * (7.1 + 0.61 * 20.8)},
        {true, true, true, false, true, 9.03 + 3.97 + 3 * (7.1 + 0.61 * 18.72 + 0.096 * 41.5)},
        {false, false, false, true, false, 3.97 + 3 * 7.1}, // a kitchen boiler serves the sink
    };
    // One installation serves all cases, so each pass writes all five fittings. A fitting left out
    // would keep its value from the case before.
    for (const auto &c : cases) {
        tap.SetVaatwasser(c.vaatwasser);
        tap.SetSpaarDoucheKop(c.spaarkop);
        tap.SetBad(c.bad);
        tap.SetKeukenBoiler(c.keukenBoiler);
        tap.SetDouche(c.douche);
        BerekenTapbehoefte11(root);
        EXPECT_NEAR(tap.GetTapHoofd(), c.tapHoofd, 1e-12);
    }

    // The last case left the dishwasher, bath and shower off, so three terms remain: 99.99 + 9.99
    // + 299.7 = 409.68. The kitchen boiler has to be cleared first, or the 99.99 of the sink would
    // not count.
    tap.SetOpwekkingstoestel(7); // no row of its own: the first row's figures
    tap.SetKeukenBoiler(false);
    BerekenTapbehoefte11(root);
    EXPECT_NEAR(tap.GetTapHoofd(), 99.99 + 9.99 + 3 * 99.9, 1e-12);
}

TEST_F(EpwReken11, WithoutHeatedFloorAreaThereIsNoHotWaterNeedOrEnergy)
{
    root.SetAgVerw(0);
    Tapwater().SetOpwekkingstoestel(21);
    Tapwater().SetGezinsgrootte(3);
    // The seeds tell two behaviours apart. The need step returns without writing, so -1 stays; the
    // energy step does write, so 1234 becomes 0.
    Tapwater().SetTapHoofd(-1);
    root.SetQprimTap(1234);
    BerekenTapbehoefte11(root);
    BerekenQprimTap11(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetTapHoofd(), -1.0);
    EXPECT_DOUBLE_EQ(root.GetQprimTap(), 0.0);
}

TEST_F(EpwReken11, ThePrimaryEnergyForHotWaterTakesOffWhatItsCollectorsGive)
{
    root.SetAgVerw(100);
    TEpwWarmtapwaterInstallatie11 &eerste = Tapwater();
    eerste.SetOpwekkingstoestel(24); // V 4220.4, η 0.9
    eerste.SetTapHoofd(50);
    eerste.SetCconv(70);
    eerste.SetCircLeiding(true);
    // The first installation sets this flag and its load carries a factor 0.9. The second leaves
    // it unset and its load, 10 × 70 / 0.5, has no such factor.
    eerste.SetBeperktLeid(true);
    auto *tweede = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie11>();
    tweede->SetReference(root.NextReference());
    tweede->SetOpwekkingstoestel(31); // V 3300, η 0.5
    tweede->SetTapHoofd(10);
    tweede->SetCconv(70);
    tweede->SetCircLeiding(true);
    tweede->SetIsoCircLeiding(true);
    tweede->SetKeukenBoiler(true);
    TEpwZonnecollector11 &collector = AddCollector();
    // Collector and installation are tied by reference number. The 900 is divided by the
    // efficiency before it is taken off, giving 1000, while the 100.3 is taken off as it stands.
    collector.SetWarmtapwatersysteem(eerste.GetReference());
    collector.SetQzeTap(900);
    collector.SetQzeTapColl(100.3);
    AddCollector().SetWarmtapwatersysteem(999); // serves no installation

    BerekenQprimTap11(root);

    // 10000 + 4220.4 + 50 × 70 × 0.9 / 0.9 - 900 / 0.9 - 100.3
    const double eersteHoofd = 10000 + 4220.4 + 3500 - 1000 - 100.3;
    // The main amount keeps its decimals, 16620.1, and the primary energy of the installation is
    // rounded to 16620. The first is therefore compared with a tolerance and the second against a
    // whole number.
    EXPECT_NEAR(eerste.GetQtapHoofd(), eersteHoofd, 1e-9);
    // The yields of the collector are also stored on the installation it serves, where they were
    // not set by this test.
    EXPECT_DOUBLE_EQ(eerste.GetQzeTap(), 900.0);
    EXPECT_DOUBLE_EQ(eerste.GetQzeTapColl(), 100.3);
    EXPECT_DOUBLE_EQ(eerste.GetQprimTap(), 16620.0);
    // 4000 + 3300 + 10 × 70 / 0.5, and the kitchen boiler's 8164.1 beside it
    EXPECT_NEAR(tweede->GetQtapHoofd(), 8700.0, 1e-9);
    EXPECT_DOUBLE_EQ(tweede->GetQtapKbTot(), 8164.1);
    EXPECT_DOUBLE_EQ(tweede->GetQprimTap(), 16864.0);
    EXPECT_DOUBLE_EQ(root.GetQprimTap(), 33484.0); // 16620.1 + 8700 + 8164.1, rounded once
}

// ---------------------------------------------------------------------------------------------------------
// Step 6

TEST(EpwReken11Zonnefractie, TheSolarFractionIsInterpolatedAndWrapsAboveTheLastBound)
{
    // At c = 0.6 the value lies 0.1 into a step of 0.25 that starts at 0.5, so type 9 gives 0.77 -
    // 0.03 × 0.4 = 0.758. Type 3 at 2.5 lies halfway between 0.24 and 0.17, at 0.205. A value
    // exactly on a bound takes that row's figure, as 0.72 at 0.25, and a negative c gives the same
    // 1.0 as zero.
    const struct {
        int type;
        double c, fractie;
    } cases[] = {
        {9, 0.6, 0.77 + (0.74 - 0.77) * 0.1 / 0.25},
        {5, 0.25, 0.72},
        {3, 2.5, 0.24 + (0.17 - 0.24) * 0.5}, // column 3
        {0, 0.0, 1.0},
        {11, 0.6, 0.0}, // the first column
        {-1, 0.6, 0.47 + (0.42 - 0.47) * 0.1 / 0.25},
        {5, 3.0, 0.0},
        {5, 99.9, 0.0},
        {5, 100.0, 1.0}, // no bound exceeds it: back to the first row
        {5, 1e6, 1.0},
        {5, -0.5, 1.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ZonnefractieTap11(c.type, c.c), c.fractie, 1e-12) << c.type << " " << c.c;
}

TEST(EpwReken11Tabellen, CollectorAndPVTablesRefuseCodesOutsideThem)
{
    EXPECT_DOUBLE_EQ(CollectorOrientatieFactor11(5, 2), 1.01);
    EXPECT_DOUBLE_EQ(CollectorOrientatieFactor11(0, 6), 0.88);
    EXPECT_DOUBLE_EQ(CollectorOrientatieFactor11(8, 6), 0.37);
    EXPECT_THROW(CollectorOrientatieFactor11(9, 0), ERangeError);
    EXPECT_THROW(CollectorOrientatieFactor11(1, 7), ERangeError);
    EXPECT_THROW(CollectorOrientatieFactor11(1, -1), ERangeError);
    EXPECT_DOUBLE_EQ(PvJaaropbrengst11(5, 2), 1.42);
    EXPECT_DOUBLE_EQ(PvJaaropbrengst11(8, 6), 0.54);
    // The two tables start differently: orientation 0 is a valid code for a collector, with 0.88
    // at tilt 6, but is refused here. Both accept orientation 8 and tilt 6 and refuse orientation
    // 9 and tilts 7 and -1.
    EXPECT_THROW(PvJaaropbrengst11(0, 2), ERangeError);
    EXPECT_THROW(PvJaaropbrengst11(9, 2), ERangeError);
    EXPECT_THROW(PvJaaropbrengst11(1, 7), ERangeError);
    EXPECT_THROW(PvJaaropbrengst11(1, -1), ERangeError);
}

TEST_F(EpwReken11, CollectorsGiveHeatingByTypeAndHotWaterByTheFirstInstallationsLoad)
{
    Tapwater().SetTapHoofd(100);
    Tapwater().SetCconv(83.6); // c = 100 × 83.6 / 8360 = 1
    // Seeded so that the zeros checked after the loop prove that the step clears both totals and
    // does not add to what was there.
    Verwarming().SetQzeVerwOpv(5);
    Tapwater().SetQzeTapopv(5);
    // Type 4 expects the plain ratio 0.95 / 1.01, about 0.9406, and type 10 the rounded 0.94; a
    // tolerance of 1e-9 keeps the two apart. Type 4 comes to about 2805.66 and does not use the
    // area of 2, while type 10 does and gives 3008 in the other hot water field. Type 5 gives no
    // heating at all.
    const struct {
        int type;
        int32_t verwarming, tapwater;
        double qzeVerw, qzeTap, qzeTapColl;
    } cases[] = {
        {7, 1, 0, 500, 0, 0},
        {8, 1, 0, 1050, 0, 0},
        {9, 1, 0, 1760, 0, 0},
        {5, 1, 0, 0, 0, 0},
        // Type 4 (Qref 2900, η 0.35, column 2: fraction 0.36 at c = 1), F 0.94 at orientation 5, tilt 4.
        {4, 0, 42, 0, 0.36 / 0.35 * 2900 * 0.95 / 1.01, 0},
        // Type 10: 2 m² × 1600 × F.
        {10, 0, 42, 0, 0, 2 * 1600 * 0.94},
    };
    for (const auto &c : cases) {
        // Each pass starts with a single new collector, so no yield or link carries over.
        // References to the collector of an earlier pass are dead from here on.
        root.GetZonnecollectoren()->DestroyComponents();
        TEpwZonnecollector11 &collector = AddCollector();
        collector.SetZonnCollType(c.type);
        collector.SetVerwarmingssysteem(c.verwarming);
        collector.SetWarmtapwatersysteem(c.tapwater);
        collector.SetOrientatie(5);
        collector.SetHelling(4);
        collector.SetAze(2);
        // A leftover value that must be replaced in each case, also where the expected hot water
        // yield is 0.
        collector.SetQzeTap(77);
        BerekenZonnecollectoren11(root);
        EXPECT_DOUBLE_EQ(collector.GetQzeVerw(), c.qzeVerw) << c.type;
        EXPECT_NEAR(collector.GetQzeTap(), c.qzeTap, 1e-9) << c.type;
        EXPECT_NEAR(collector.GetQzeTapColl(), c.qzeTapColl, 1e-9) << c.type;
    }
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwOpv(), 0.0);
    EXPECT_DOUBLE_EQ(Tapwater().GetQzeTapopv(), 0.0);
}

TEST_F(EpwReken11, ACollectorOnHotWaterNeedsAFirstInstallationAndCodesInTheTable)
{
    TEpwZonnecollector11 &collector = AddCollector();
    collector.SetWarmtapwatersysteem(42);
    // The faults are put right one at a time, because all three raise the same ERangeError. Tilt 7
    // fails first, then orientation 9; with 8 and 6 the step passes, so the last throw can come
    // from nothing but the removed installations.
    collector.SetHelling(7);
    EXPECT_THROW(BerekenZonnecollectoren11(root), ERangeError);
    collector.SetHelling(6);
    collector.SetOrientatie(9);
    EXPECT_THROW(BerekenZonnecollectoren11(root), ERangeError);
    collector.SetOrientatie(8);
    EXPECT_NO_THROW(BerekenZonnecollectoren11(root));
    root.GetWarmtapwatersystemen()->DestroyComponents();
    EXPECT_THROW(BerekenZonnecollectoren11(root), ERangeError);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8

TEST_F(EpwReken11, PilotFlamesCountForTheGeneratorsThatHaveThem)
{
    // Without a heat need the total is the pilot energy alone: 2 flames × 2500 = 5000. Both
    // efficiencies are set above zero so that no division gets in the way.
    zone->SetQbehVerw(0);
    Verwarming().GetHulpenergie()->SetAantalWaakvlam(2);
    Verwarming().SetNsysverw(1);
    Verwarming().SetNOpwVerw(0.8);
    // Codes 100 and 102 count their flames even with electric ignition, while 112 with it counts
    // none. Codes 104 and 99 count none although ignition is not electric and two flames are
    // entered.
    const struct {
        int toestel;
        bool elektrisch;
        double qprimVerw;
    } cases[] = {{100, true, 5000}, {102, true, 5000}, {111, false, 5000}, {103, false, 5000},
                 {112, true, 0},    {104, false, 0},   {99, false, 0}};
    for (const auto &c : cases) {
        Verwarming().GetPreferent()->SetToestel(c.toestel);
        Verwarming().SetElektOntsteking(c.elektrisch);
        BerekenQprimVerw11(root);
        EXPECT_DOUBLE_EQ(root.GetQprimVerw(), c.qprimVerw) << c.toestel;
    }
}

TEST_F(EpwReken11, OnlyTheFirstInstallationZoneAndCollectorMakeTheHeatingEnergy)
{
    zone->SetQbehVerw(10000);
    TEpwZone11 &tweede = AddZone(tzEpwVerwarmd, 100);
    // This zone's 50000 and the second collector's 1760 are large enough to show at once if the
    // step summed over the lists instead of taking the first item.
    tweede.SetQbehVerw(50000);
    Verwarming().SetNsysverw(0.8);
    Verwarming().SetNOpwVerw(0.9);
    AddCollector().SetQzeVerw(500);
    AddCollector().SetQzeVerw(1760);
    BerekenQprimVerw11(root);
    // (10000 / 0.8 - 500) / 0.9 = 13333.33...
    EXPECT_DOUBLE_EQ(Verwarming().GetQprimVerw(), 13333.0);
    EXPECT_DOUBLE_EQ(root.GetQprimVerw(), 13333.0);

    // A zero generation efficiency gives zero energy and no error, unlike a zero system
    // efficiency, which throws.
    Verwarming().SetNOpwVerw(0);
    BerekenQprimVerw11(root);
    EXPECT_DOUBLE_EQ(root.GetQprimVerw(), 0.0);
}

TEST_F(EpwReken11, AFirstZoneOfKindAORGivesOnlyThePilotEnergy)
{
    zone->SetSoortZone(tzEpwAOR);
    zone->SetAg(50);
    // Gives the unheated zone a construction that loses heat, so that the zero need below comes
    // from its kind and not from an empty zone.
    AddDicht(AddConstructie(*zone, -1), 10, 1);
    AddZone(tzEpwVerwarmd, 100);
    Verwarming().GetPreferent()->SetToestel(102);
    Verwarming().GetHulpenergie()->SetAantalWaakvlam(1);
    // The three steps run in the order of the calculation: the energy step reads the efficiencies
    // and the heat need that the two before it store in the tree.
    BerekenRendementenVerw11(root);
    BerekenWarmtebehoefte11(root);
    BerekenQprimVerw11(root);
    EXPECT_DOUBLE_EQ(zone->GetQbehVerw(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetQprimVerw(), 2500.0);
}

TEST_F(EpwReken11, AZeroSystemEfficiencyRaisesTheDivisionErrorInsteadOfInfinity)
{
    zone->SetQbehVerw(10000);
    Verwarming().SetNOpwVerw(0.9);
    // Plain double division of 10000 by zero would give infinity and carry on silently, so the
    // error has to be raised by the step itself.
    Verwarming().SetNsysverw(0);
    EXPECT_THROW(BerekenQprimVerw11(root), EZeroDivide);
}

TEST_F(EpwReken11, TheHeatingStepNeedsAFirstInstallationAndZone)
{
    root.GetVerwarmingssystemen()->DestroyComponents();
    EXPECT_THROW(BerekenQprimVerw11(root), ERangeError);
    // An installation is put back before the zones are removed, so the second throw can come from
    // nothing but the missing zone.
    root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie11>();
    root.GetGegevensZones()->DestroyComponents();
    EXPECT_THROW(BerekenQprimVerw11(root), ERangeError);
}

// ---------------------------------------------------------------------------------------------------------
// Step 9

TEST_F(EpwReken11, MeasuredFansCountWithTheirReducedPowerRoundedUpToTheSeries)
{
    zone->GetVentilatie()->SetVentilatievoorziening(1);
    root.GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
    // The electric power is i × e × 220 for one fan: 0.1 × 0.5 × 220 = 11 W. The number of fans
    // enters in the effective power, so the second row gives 2 × 11 × 0.6 = 13.2 W. A reduction of
    // 0 takes the 220 W of the last fan out altogether.
    const struct {
        int type, aantal;
        double i, e, freduc;
    } fans[] = {{0, 1, 0.1, 0.5, 0.5}, {3, 2, 0.05, 1.0, 0.6}, {5, 1, 0.1, 1.0, 0.47}, {6, 1, 1, 1, 0}};
    std::vector<TEpwVentilator11 *> gemaakt;
    for (const auto &f : fans) {
        auto *fan = root.GetVentilatoren()->CreateChild<TEpwVentilator11>();
        fan->SetTypeVentilator(f.type);
        fan->SetAantal(f.aantal);
        fan->SetI(f.i);
        fan->Sete(f.e);
        // A leftover that the step must clear: with measured fans the energy goes to the root
        // total and the fan's own field ends at 0.
        fan->SetQprimVent(99);
        gemaakt.push_back(fan);
    }
    BerekenVentilatoren11(root);
    // Pel 11, 11, 22 and 220 W; Peff 5.5 + 13.2 + 10.34 + 0 = 29.04 W, up to the series: 30 W.
    EXPECT_NEAR(gemaakt[0]->GetPel(), 11.0, 1e-12);
    EXPECT_NEAR(gemaakt[1]->GetPeff(), 13.2, 1e-12);
    EXPECT_DOUBLE_EQ(gemaakt[2]->GetFreduc(), 0.47);
    EXPECT_DOUBLE_EQ(gemaakt[3]->GetFreduc(), 0.0);
    EXPECT_DOUBLE_EQ(gemaakt[0]->GetQprimVent(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetQprimVent(), 30 * 32 / 0.39);

    // The four fans are still in the tree, yet the total drops to zero because no heated zone has
    // a system to use them.
    zone->GetVentilatie()->SetVentilatievoorziening(0); // no heated zone with a ventilation system
    BerekenVentilatoren11(root);
    EXPECT_DOUBLE_EQ(root.GetQprimVent(), 0.0);
}

struct KeuzeCase {
    int v, k;
    bool h;
    int keuze;
};

void PrintTo(const KeuzeCase &c, std::ostream *os)
{
    *os << "voorziening " << c.v << ", keuze " << c.k << (c.h ? ", toestel 4 of 5" : "");
}

class EpwReken11Forfaitair : public EpwReken11, public ::testing::WithParamInterface<KeuzeCase> {};

TEST_P(EpwReken11Forfaitair, TheLumpSumFanChoiceFollowsTheVentilationSystem)
{
    const KeuzeCase &c = GetParam();
    zone->SetAg(100);
    zone->GetVentilatie()->SetVentilatievoorziening(c.v);
    zone->GetVentilatie()->SetKeuzeVentilatorForfaitair(c.k);
    Tapwater().SetOpwekkingstoestel(c.h ? 5 : 21);
    BerekenVentilatoren11(root);
    // The step writes its choice back into the zone, so an entry that does not fit the system is
    // replaced, not just ignored.
    EXPECT_EQ(zone->GetVentilatie()->GetKeuzeVentilatorForfaitair(), c.keuze);
    // Indexed by the corrected choice, 0 to 8. Choice 2 on 100 m² gives 240, which is then
    // multiplied by kPrimElektrisch.
    constexpr double kPerM2[] = {0, 3.5, 2.4, 4.0, 2.8, 6.6, 4.2, 10.3, 7.4};
    EXPECT_DOUBLE_EQ(zone->GetQventor(), 100 * kPerM2[c.keuze]);
    EXPECT_DOUBLE_EQ(root.GetQprimVent(), zone->GetQventor() * kPrimElektrisch);
}

// Systems 0 and 5 give choice 0 whatever was entered. For systems 1 and 4, choice 4 stands with
// generator 5 but becomes 2 without it, and an entry that does not fit, such as 6, becomes 1.
// System 2 keeps 8 and turns 3 into 7; system 3 keeps 6 and turns 4 into 5.
INSTANTIATE_TEST_SUITE_P(Cases, EpwReken11Forfaitair,
                         ::testing::Values(KeuzeCase{0, 3, false, 0}, KeuzeCase{0, 0, false, 0},
                                           KeuzeCase{5, 3, false, 0}, KeuzeCase{1, 4, true, 4},
                                           KeuzeCase{1, 0, true, 1}, KeuzeCase{4, 6, true, 1},
                                           KeuzeCase{1, 4, false, 2}, KeuzeCase{4, 3, false, 1},
                                           KeuzeCase{1, 0, false, 1}, KeuzeCase{1, 2, false, 2},
                                           KeuzeCase{2, 8, false, 8}, KeuzeCase{2, 3, false, 7},
                                           KeuzeCase{3, 6, false, 6}, KeuzeCase{3, 4, true, 5}));

TEST_F(EpwReken11, LumpSumFansCountOnlyInHeatedZones)
{
    zone->SetAg(100);
    zone->GetVentilatie()->SetVentilatievoorziening(3);
    TEpwZone11 &aor = AddZone(tzEpwAOR, 40);
    aor.GetVentilatie()->SetVentilatievoorziening(3);
    // A leftover on the unheated zone. The step must set it to 0 as well as leave it out of the
    // total, or an old figure would remain visible.
    aor.SetQventor(123);
    BerekenVentilatoren11(root);
    EXPECT_DOUBLE_EQ(zone->GetQventor(), 660.0);
    EXPECT_DOUBLE_EQ(aor.GetQventor(), 0.0);
    EXPECT_DOUBLE_EQ(aor.GetQprimVent(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetQprimVent(), 660 * kPrimElektrisch);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 10 to 13

TEST_F(EpwReken11, EveryHeatingInstallationAddsTheFansToItsAuxiliaryEnergy)
{
    zone->SetAg(100);
    // This amount is added once for each installation with a valid generator code, so with two of
    // them the total holds it twice. The third installation, with code 9, does not add it.
    root.SetQprimVent(1000);
    Verwarming().GetPreferent()->SetToestel(104);
    Verwarming().GetHulpenergie()->SetElektronica(true);
    Verwarming().GetHulpenergie()->SetVentilator(true);
    auto *tweede = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie11>();
    tweede->SetReference(root.NextReference());
    tweede->GetPreferent()->SetToestel(110);
    auto *derde = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie11>();
    derde->GetPreferent()->SetToestel(9); // outside 100..121: nothing
    // The two flags add 0.88 and 0.56 per m² of floor. The parts are 1000, 2815.2 and about
    // 1329.2, together about 5144.4.
    const double eerste = 1000 + 5083 * 0.06 * kPrimElektrisch + 100 * (0.88 + 0.56) * kPrimElektrisch;
    BerekenHulpenergie11(root);
    EXPECT_NEAR(root.GetQprimHulpVerw(), eerste + 1000 + 1400, 1e-9);

    // With collectors, pump control, and a generator of 111..119: the first collector's area counts.
    AddCollector().SetAze(4);
    // The area of 100 is there to be ignored: the 13 × 4 in the expectation uses the first
    // collector, and a sum over both would give 13 × 104.
    AddCollector().SetAze(100);
    tweede->GetPreferent()->SetToestel(115);
    tweede->GetHulpenergie()->SetPompRegeling(true);
    Verwarming().GetHulpenergie()->SetPompRegeling(true);
    const double metCollector =
        1000 + 2264 * 0.06 * kPrimElektrisch + 7200.0 / 13 + 100 * (0.88 + 0.56) * kPrimElektrisch;
    BerekenHulpenergie11(root);
    // Setting pump control and changing the generator from 110 to 115 replaces the second
    // installation's 1400 by 500 and the 0.4 × 508.8 × 0.8 term. The first installation now counts
    // 2264 where it had 5083.
    EXPECT_NEAR(root.GetQprimHulpVerw(),
                metCollector + 1000 + 500 + 0.4 * 508.8 * 0.8 * kPrimElektrisch + 13 * 4, 1e-9);
}

TEST_F(EpwReken11, LightingCountsTheHeatedFloorArea)
{
    zone->SetAg(100);
    AddZone(tzEpwVerwarmd, 30);
    AddZone(tzEpwAOS, 50);
    BerekenVerlichting11(root);
    // The zone keeps its unrounded 5538.46; the root total is rounded. The heated zones make 130
    // m², and 130 × 21.6 / 0.39 is 7200, so the 50 m² of the third zone stays out.
    EXPECT_DOUBLE_EQ(zone->GetQprimVl(), 100 * 21.6 / 0.39);
    EXPECT_DOUBLE_EQ(root.GetQprimVl(), 7200.0); // 7200.0000... rounded
}

TEST_F(EpwReken11, PVFieldsTakeTheMethodsReductionFactor)
{
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    // An entered factor that the step must overwrite with 0.69, also in the field itself.
    pv->SetRF(0.9);
    pv->SetOrientatie(5);
    pv->SetHelling(2);
    pv->SetApv(10);
    pv->SetSpv(0.15);
    BerekenPv11(root);
    EXPECT_DOUBLE_EQ(pv->GetRF(), 0.69);
    EXPECT_DOUBLE_EQ(pv->GetZjaar(), 1.42);
    EXPECT_DOUBLE_EQ(pv->GetQpvOpv(), 1.42 * 2800 * 10);
    // The yield of 39760 × 0.69 × 0.15 is 4115.16, and divided by 390 about 10.55. This total is
    // not rounded, unlike those for heating and lighting.
    EXPECT_DOUBLE_EQ(root.GetQprimPv(), 0.69 * 0.15 * 39760 / 390);

    pv->SetOrientatie(0);
    EXPECT_THROW(BerekenPv11(root), ERangeError);
}

TEST_F(EpwReken11, TheEnergyIndexWeighsTheTotalAgainstTheHeatLossArea)
{
    root.SetQprimVerw(20000);
    root.SetQprimHulpVerw(3000);
    root.SetQprimTap(8000);
    root.SetQprimVl(5000);
    root.SetQprimPv(1000);
    // Adding this again would give 39000. The expected total is 20000 + 3000 + 8000 + 5000 - 1000
    // = 35000, with PV taken off.
    root.SetQprimVent(4000); // part of the auxiliary energy already
    root.SetAverlies(150);
    root.SetAgVerw(100);
    BerekenEI11(root);
    EXPECT_DOUBLE_EQ(root.GetQpresTot(), 35000.0);
    // 0.13 × 150 × 35000 / (56 × 22500 + 0.06 × 35000 × 100)
    EXPECT_DOUBLE_EQ(root.GetEI(), 682500.0 / 1470000.0);

    // Pointers to setters can share this list because they all have the same signature. With the
    // total and the loss area at zero the denominator is zero too, and the index must become 0 and
    // not NaN. The fan energy is left at 4000, so a zero total shows once more that it is not
    // added.
    for (auto zet : {&TEpwProjectData11::SetQprimVerw, &TEpwProjectData11::SetQprimHulpVerw,
                     &TEpwProjectData11::SetQprimTap, &TEpwProjectData11::SetQprimVl,
                     &TEpwProjectData11::SetQprimPv, &TEpwProjectData11::SetAverlies})
        (root.*zet)(0.0);
    BerekenEI11(root);
    EXPECT_DOUBLE_EQ(root.GetQpresTot(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetEI(), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// The whole calculation

TEST(EpwReken11Geheel, TheDefaultRootCalculatesWithoutError)
{
    TEpwProjectData11 root(nullptr);
    // Reading the index is what starts the calculation, so an error in any step would surface
    // here.
    EXPECT_NO_THROW(root.GetEI());
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(root.GetAgVerw(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetQpresTot(), 0.0);
    EXPECT_DOUBLE_EQ(root.GetEI(), 0.0);
}

TEST(EpwReken11Geheel, AZeroSystemEfficiencyWithSeveralGeneratorsFailsUntilOneIsEntered)
{
    TEpwProjectData11 root(nullptr);
    FirstZone11(root)->SetAg(100);
    TEpwVerwarmingsInstallatie11 &installatie = *root.GetVerwarmingssystemen()->GetItems(0);
    // With several generators the calculation keeps the entered efficiencies, so the system
    // efficiency that was never entered reaches the heating step as zero.
    installatie.SetMeerdereToestellen(true);
    installatie.SetNOpwVerw(0.9);

    EXPECT_THROW(root.GetQprimVerw(), EZeroDivide);
    // After a failure neither flag may stay set. A calculating flag left on would make the tree
    // look busy, and a calculated flag would let the next read return half-filled results.
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());

    installatie.SetNsysverw(0.95);
    // No reset is needed after the failure: once the value is entered, the next read calculates
    // again.
    EXPECT_NO_THROW(root.GetQprimVerw());
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_TRUE(std::isfinite(root.GetEI()));
}

TEST(EpwReken11Geheel, ATreeWithoutHeatingInstallationFailsWithTheListIndexError)
{
    TEpwProjectData11 root(nullptr);
    root.GetVerwarmingssystemen()->DestroyComponents();
    // Set by hand so that the read below must calculate, whatever removing the installations does
    // to the flag.
    root.SetCalculated(false);
    EXPECT_THROW(root.GetEI(), ERangeError);
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());
}

} // namespace
