// The existing-dwelling calculation, steps 1 to 3: boundaries, floor and heat-loss areas, U from Rc, solar
// gains, transmission, ventilation, the heat balance and the sunroom and balcony gains.
#include "Epw11RekenTree.h"

#include "core/VdException.h"

#include <algorithm>
#include <cmath>

namespace {

// Factor that turns a heat transfer figure into an amount for the whole calculation: Qtr is AUa
// times this, and Qverlies is (Htr + Hvent) times this, so Htr 100 alone gives 22618.8. The
// expectations use it as a literal, so it must match the figure the calculation itself uses.
constexpr double kSeizoen = 226.188;

// ---------------------------------------------------------------------------------------------------------
// Boundaries

TEST_F(EpwReken11, BoundaryCodesAreClassifiedWithWaterOutsideAndZonesByTheirKind)
{
    // An unheated zone is named as a boundary by its own reference number, so both zones must
    // exist in the tree before their codes can be classified.
    const TEpwZone11 &aor = AddZone(tzEpwAOR);
    const TEpwZone11 &aos = AddZone(tzEpwAOS);
    const struct {
        int32_t begrenzing;
        TGrens11 grens;
        double rsiRse, gewicht;
    } cases[] = {
        {0, TGrens11::Buiten, 0.17, 1.0},
        {-5, TGrens11::Buiten, 0.17, 1.0},
        {-9, TGrens11::Buiten, 0.17, 1.0}, // water
        {-10, TGrens11::Grond, 0.13, 1.0},
        {-11, TGrens11::Kruipruimte, 0.26, 0.7},
        {-12, TGrens11::SterkGeventileerd, 0.26, 0.7},
        {-13, TGrens11::AVR, 0.17, 1.0},
        {-14, TGrens11::Code14, 0.0, 0.0},
        {-15, TGrens11::Code15, 0.26, 1.0},
        {-16, TGrens11::Geen, 0.0, 0.0},
        {aor.GetReference(), TGrens11::AOR, 0.26, 1.0},
        {aos.GetReference(), TGrens11::AOS, 0.26, 1.0},
        {zone->GetReference(), TGrens11::VerwarmdeZone, 0.0, 0.0},
        {999, TGrens11::Geen, 0.0, 0.0}, // names no zone
    };
    // The classification is fed into both lookups, so a wrong class also shows up as a wrong
    // resistance or weight. The boundary code is streamed into the message to tell the rows of the
    // table apart.
    for (const auto &c : cases) {
        const TGrens11 grens = GrensVan11(root, c.begrenzing);
        EXPECT_EQ(grens, c.grens) << c.begrenzing;
        EXPECT_DOUBLE_EQ(RsiRse11(grens), c.rsiRse) << c.begrenzing;
        EXPECT_DOUBLE_EQ(GewichtAverlies11(grens), c.gewicht) << c.begrenzing;
    }
}

// U is 1 / (Rc + surface resistances): 2.83 + 0.17 = 3 outside, and 2.24 + 0.26 = 2.5 towards a
// crawl space. A heated zone adds no resistance, so Rc 0 there would divide by zero and U is given
// as 0 instead.
TEST_F(EpwReken11, RcBecomesUWithTheSurfaceResistancesOfTheBoundaryAndAZeroSumStaysZero)
{
    EXPECT_DOUBLE_EQ(RcNaarU(TGrens11::Buiten, 2.83), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(RcNaarU(TGrens11::Kruipruimte, 2.24), 0.4);
    EXPECT_DOUBLE_EQ(RcNaarU(TGrens11::VerwarmdeZone, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(RcNaarU(TGrens11::VerwarmdeZone, 0.0), 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 1 and 2

TEST_F(EpwReken11, TheFloorAndHeatLossAreasCountHeatedZonesWithTheWeightOfEachBoundary)
{
    // Heated floor area is 80 + 20 = 100; the 15 of the AOR zone and the 10 of the AOS zone stay
    // out of it.
    zone->SetAg(80);
    TEpwZone11 &tweede = AddZone(tzEpwVerwarmd, 20);
    TEpwZone11 &aor = AddZone(tzEpwAOR, 15);
    TEpwZone11 &aos = AddZone(tzEpwAOS, 10);
    AddDicht(AddConstructie(*zone, -3), 10, 0.5);
    AddRaam(AddConstructie(*zone, -11), 4, 1); // a crawl space weighs 0.7
    // An unheated neighbour counts with its full area: weight 1, although its surface resistances
    // equal those of the crawl space, which weighs 0.7.
    AddDicht(AddConstructie(*zone, aor.GetReference()), 6, 1);
    AddDicht(AddConstructie(*zone, -14), 100, 1); // counts for nothing
    AddDicht(AddConstructie(*zone, 999), 100, 1); // names no zone
    AddDicht(AddConstructie(tweede, -10), 5, 1);
    AddDicht(AddConstructie(aor, -1), 50, 1); // unheated zones have no heat-loss area
    AddDicht(AddConstructie(aos, -1), 50, 1);

    BerekenAgVerw11(root);
    BerekenAverlies11(root);

    EXPECT_DOUBLE_EQ(root.GetAgVerw(), 100.0);
    // 10 + 2.8 + 6 = 18.8. The two parts of 100 would swamp this sum if code -14 or an unresolved
    // reference got any weight.
    EXPECT_DOUBLE_EQ(zone->GetAverlies(), 10 + 0.7 * 4 + 6);
    EXPECT_DOUBLE_EQ(tweede.GetAverlies(), 5.0);
    EXPECT_DOUBLE_EQ(aor.GetAverlies(), 0.0);
    EXPECT_DOUBLE_EQ(aos.GetAverlies(), 0.0);
    // The dwelling total adds up the zones: 18.8 + 5 + 0 + 0.
    EXPECT_DOUBLE_EQ(root.GetAverlies(), 23.8);
}

// ---------------------------------------------------------------------------------------------------------
// Step 3.1

TEST_F(EpwReken11, OnlyAnOpaquePartWithoutUGetsItFromItsRc)
{
    TEpwScheidingsconstructieData11 &buiten = AddConstructie(*zone, -5);
    // Both U and Rc are filled in here. The entered 0.8 must survive, where deriving it from the
    // Rc would give 1 / (2.83 + 0.17) = 0.333.
    TEpwDichtDeel11 &gegeven = AddDicht(buiten, 10, 0.8, 2.83);
    // U 0 marks the value as not entered, which is what triggers the derivation from Rc.
    TEpwDichtDeel11 &uitRc = AddDicht(buiten, 10, 0.0, 2.83);
    TEpwZone11 &tweede = AddZone(tzEpwVerwarmd, 20);
    TEpwDichtDeel11 &tussen = AddDicht(AddConstructie(*zone, tweede.GetReference()), 10, 0.0, 0.0);

    BerekenUVanRc11(root);

    EXPECT_DOUBLE_EQ(gegeven.GetU(), 0.8);
    EXPECT_DOUBLE_EQ(uitRc.GetU(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(tussen.GetU(), 0.0); // Rc 0 towards a heated zone: no resistance at all, U stays 0
}

// ---------------------------------------------------------------------------------------------------------
// Steps 3.2 and 3.3

TEST_F(EpwReken11, WindowsGainSunTowardsOutsideAndAnAOSZoneByTheConstructionsOrientation)
{
    // The gain of a window is A × zr × 855 × shading × zta, with zr and shading looked up by the
    // orientation of the construction that holds it. The boundary code merely decides whether the
    // window counts.
    zone->SetAg(100);
    TEpwZone11 &aos = AddZone(tzEpwAOS, 20);
    TEpwZone11 &aor = AddZone(tzEpwAOR, 10);
    // Boundary code -1 but orientation 5: the orientation decides (zr 1.0, shading 0.9).
    TEpwScheidingsconstructieData11 &buiten = AddConstructie(*zone, -1, 5);
    TEpwTransparantDeel11 &raam = AddRaam(buiten, 2, 2, 0.6);
    // A zta this small counts as none: the formula would still give 5 × 855 × 0.9 × 0.00005 =
    // 0.19, yet exactly 0 is expected.
    TEpwTransparantDeel11 &zonderZta = AddRaam(buiten, 5, 2, 0.00005);
    TEpwScheidingsconstructieData11 &naarAos = AddConstructie(*zone, aos.GetReference(), 1); // zr 0.33
    AddRaam(naarAos, 3, 3, 0.5);
    AddRaam(AddConstructie(*zone, aor.GetReference(), 5), 3, 3, 0.5); // no gain towards an AOR zone
    AddRaam(AddConstructie(*zone, -10, 5), 3, 3, 0.5);                // nor the ground
    AddRaam(AddConstructie(aos, -1, 4), 4, 5, 0.5);                   // zr 0.85, shading 0.8
    AddRaam(AddConstructie(aor, -1, 4), 4, 5, 0.5);

    BerekenZonwinst11(root);

    EXPECT_DOUBLE_EQ(raam.GetQzon(), 2 * 1.0 * 855 * 0.9 * 0.6); // 923.4
    EXPECT_DOUBLE_EQ(raam.Getzr(), 1.0);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 0.9);
    EXPECT_DOUBLE_EQ(zonderZta.GetQzon(), 0.0);
    // The construction's sum equals that of its first window, as the second one contributes 0.
    EXPECT_DOUBLE_EQ(buiten.GetQzonTranspDelen(), 923.4);
    EXPECT_DOUBLE_EQ(naarAos.GetQzonTranspDelen(), 3 * 0.33 * 855 * 1.0 * 0.5);
    // Gains of the outside window and of the window towards the AOS zone are added. The windows
    // towards the AOR zone and the ground have a sunny orientation and a normal zta, so they would
    // show here if their boundary were ignored.
    EXPECT_DOUBLE_EQ(zone->GetQzon(), 923.4 + 423.225);
    EXPECT_DOUBLE_EQ(aos.GetQzon(), 4 * 0.85 * 855 * 0.8 * 0.5); // an AOS zone has its own gains
    EXPECT_DOUBLE_EQ(aor.GetQzon(), 0.0);
}

// The irradiation table is consulted per window, so an invalid orientation goes unnoticed on a
// construction with opaque parts alone. The same tree is therefore calculated twice, before and
// after the window is added.
TEST_F(EpwReken11, AnOrientationOutsideTheIrradiationTableRaisesTheRangeErrorForAWindow)
{
    TEpwScheidingsconstructieData11 &muur = AddConstructie(*zone, -1, 9);
    AddDicht(muur, 10, 1);
    EXPECT_NO_THROW(BerekenZonwinst11(root));
    AddRaam(muur, 2, 2);
    EXPECT_THROW(BerekenZonwinst11(root), ERangeError);
}

// Htrinw is the plain sum of A × U, with no boundary weight or temperature factor. A construction
// between a heated and an unheated zone is stored under the heated one but counts for both sides,
// so the heated zone ends up with 17 + 12 = 29.
TEST_F(EpwReken11, InnerHeatTransferSumsTheConstructionsBetweenHeatedAndUnheatedZones)
{
    TEpwZone11 &aos = AddZone(tzEpwAOS, 20);
    TEpwZone11 &aor = AddZone(tzEpwAOR, 10);
    TEpwScheidingsconstructieData11 &naarAos = AddConstructie(*zone, aos.GetReference(), 5);
    AddDicht(naarAos, 8, 1);
    AddRaam(naarAos, 3, 3);
    AddDicht(AddConstructie(*zone, aor.GetReference()), 6, 2);
    AddDicht(AddConstructie(*zone, -1), 50, 1);  // outside: not inner
    AddDicht(AddConstructie(*zone, 999), 50, 1); // no zone: nothing
    // This wall belongs to the AOS zone but faces outside, so it must not add its 50 to that
    // zone's 17.
    AddDicht(AddConstructie(aos, -1), 50, 1);

    BerekenHtrinw11(root);

    EXPECT_DOUBLE_EQ(aos.GetHtrinw(), 8 * 1 + 3 * 3);
    EXPECT_DOUBLE_EQ(aor.GetHtrinw(), 12.0);
    EXPECT_DOUBLE_EQ(zone->GetHtrinw(), 29.0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 3.4

TEST_F(EpwReken11, TransmissionWeighsEachPartByItsBoundary)
{
    // For each part AUa is A × U × a_waarde. The factor is 1 outside and on the ground, depends on
    // the part's own U for a crawl space and code -15, and is 0 when the reference names no zone.
    TEpwScheidingsconstructieData11 &buiten = AddConstructie(*zone, -5);
    TEpwDichtDeel11 &muur = AddDicht(buiten, 10, 0.5);
    TEpwScheidingsconstructieData11 &kruip = AddConstructie(*zone, -11);
    TEpwDichtDeel11 &vloer = AddDicht(kruip, 10, 0.25);
    TEpwTransparantDeel11 &kruipRaam = AddRaam(kruip, 2, 1);
    TEpwDichtDeel11 &code15 = AddDicht(AddConstructie(*zone, -15), 4, 5);
    TEpwDichtDeel11 &geenZone = AddDicht(AddConstructie(*zone, 999), 100, 1);
    TEpwDichtDeel11 &grond = AddDicht(AddConstructie(*zone, -10), 20, 0.3);

    BerekenTransmissie11(root);

    EXPECT_DOUBLE_EQ(muur.Geta_waarde(), 1.0);
    EXPECT_DOUBLE_EQ(muur.GetAUa(), 5.0);
    EXPECT_DOUBLE_EQ(muur.GetQtr(), 5.0 * kSeizoen);
    EXPECT_DOUBLE_EQ(vloer.Geta_waarde(), 0.8); // 1 / (U + 1) of the part itself
    EXPECT_DOUBLE_EQ(vloer.GetAUa(), 2.0);
    EXPECT_DOUBLE_EQ(kruipRaam.Geta_waarde(), 0.5);
    EXPECT_DOUBLE_EQ(kruipRaam.GetAUa(), 1.0);
    // With U 5 this is 1 / (5 / 5 + 1) = 0.5, so AUa is 4 × 5 × 0.5 = 10. Using the crawl space
    // formula would give 1 / 6.
    EXPECT_DOUBLE_EQ(code15.Geta_waarde(), 0.5); // 1 / (U / 5 + 1)
    EXPECT_DOUBLE_EQ(geenZone.Geta_waarde(), 0.0);
    EXPECT_DOUBLE_EQ(geenZone.GetAUa(), 0.0);
    EXPECT_DOUBLE_EQ(grond.GetAUa(), 6.0);
    EXPECT_DOUBLE_EQ(kruip.GetAUaDichteDelen(), 2.0);
    EXPECT_DOUBLE_EQ(kruip.GetAUaTranspDelenVerw(), 1.0);
    // The terms are the outside wall, the crawl space floor, the code -15 part and the ground
    // floor; the part without a zone adds 0.
    EXPECT_DOUBLE_EQ(zone->GetAUaDichteDelen(), 5 + 2 + 10 + 6);
    // One window alone: x = 1, so both b factors are 1.
    EXPECT_DOUBLE_EQ(zone->GetbVerwarmd(), 1.0);
    // Opaque parts sum to 23 and the crawl space window adds 1, unchanged because its b factor is
    // 1.
    EXPECT_DOUBLE_EQ(zone->GetHtr(), 23 + 1);
}

// The b factors are 1 ± 12.5 / 103 × (1 - x), where x is the difference between the two window
// areas divided by their sum. They scale the window losses alone; opaque parts pass through
// unscaled.
TEST_F(EpwReken11, WindowsOnBothSidesOfUnheatedGlassSetTheBFactors)
{
    TEpwScheidingsconstructieData11 &buiten = AddConstructie(*zone, -5);
    AddDicht(buiten, 10, 0.5);
    AddRaam(buiten, 6, 2);           // verwarmd: AUa 12
    // The last argument puts the window in the unheated group. Its U differs from the other
    // window's so that areas and AUa values cannot be confused: x follows from 6 and 2, not from
    // 12 and 3.
    AddRaam(buiten, 2, 1.5, 0.6, 1); // onverwarmd: AUa 3
    BerekenTransmissie11(root);

    // x = |6 - 2| / 8 = 0.5
    const double bV = 1 + 12.5 / 103 * 0.5;
    // The correction is symmetric: whatever raises the heated factor lowers the unheated one by
    // the same amount, here 0.0607.
    const double bO = 1 - 12.5 / 103 * 0.5;
    EXPECT_DOUBLE_EQ(zone->GetbVerwarmd(), bV);
    EXPECT_DOUBLE_EQ(zone->GetbOnverwarmd(), bO);
    // The construction keeps its AUa sums without the b factors; these come in at zone level, in
    // Qtr and Htr.
    EXPECT_DOUBLE_EQ(buiten.GetAUaTranspDelenVerw(), 12.0);
    EXPECT_DOUBLE_EQ(buiten.GetAUaTranspDelenOnverw(), 3.0);
    EXPECT_DOUBLE_EQ(zone->GetQtrTranspDelenVerw(), 12 * kSeizoen * bV);
    EXPECT_DOUBLE_EQ(zone->GetQtrTranspDelenOnverw(), 3 * kSeizoen * bO);
    EXPECT_DOUBLE_EQ(zone->GetQtrDichteDelen(), 5 * kSeizoen);
    EXPECT_DOUBLE_EQ(zone->GetHtr(), bV * 12 + 5 + bO * 3);
}

TEST_F(EpwReken11, WithoutWindowAreaBothBFactorsTakeTheFullCorrection)
{
    TEpwScheidingsconstructieData11 &buiten = AddConstructie(*zone, -5);
    AddDicht(buiten, 10, 0.5);
    // The value -1 is a marker that adds no window, and 0 adds one window of area 0 to each group.
    // The tree carries over between the passes, so the windowless case has to run first.
    for (const double raamOppervlak : {-1.0, 0.0}) { // no windows, then windows whose areas add up to 0
        SCOPED_TRACE(raamOppervlak);
        if (raamOppervlak == 0.0) {
            AddRaam(buiten, 0, 2);
            AddRaam(buiten, 0, 2, 0.6, 1);
        }
        // Dividing the area difference by the sum would be 0 / 0 here. x is taken as 0 instead,
        // which gives the full correction of 12.5 / 103 in both directions.
        BerekenTransmissie11(root);
        EXPECT_DOUBLE_EQ(zone->GetbVerwarmd(), 1 + 12.5 / 103);
        EXPECT_DOUBLE_EQ(zone->GetbOnverwarmd(), 1 - 12.5 / 103);
        EXPECT_DOUBLE_EQ(zone->GetHtr(), 5.0);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 3.5

struct VentilatieCase {
    // These are the codes for the ventilation system and for the preheating of the air.
    int v, p;
    double qv10;
    int wtw;
    // The user's Qvik and Nvik are inputs that the step may replace, limit or ignore, depending on
    // the preheating code and the recovery.
    double temperatuur, qvikGebruiker, nvikGebruiker;
    int uitschakeling;
    // Expected result, written as 1.2 × (Qvi - Nvik × Qvik) so that a row shows which flow and
    // efficiency it relies on.
    double hvent;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const VentilatieCase &c, std::ostream *os)
{
    *os << "v " << c.v << ", p " << c.p << ", qv10 " << c.qv10 << ", wtw " << c.wtw;
}

class EpwReken11Ventilatie : public EpwReken11, public ::testing::WithParamInterface<VentilatieCase> {};

// Ag 100 m². Qvi = 0.47 Ag + 0.13 qv10 Ag (0.29 Ag + 0.12 qv10 Ag for system 4), at least 0.6 Ag for
// systems up to 2 and 4, 0.52 Ag for 3: with qv10 2 that is 73 (53 → 60 for system 4), with qv10 0 47.
TEST_P(EpwReken11Ventilatie, TheHeatTransferByVentilationFollowsSystemPreheatingAndRecovery)
{
    // Qvi follows from system, Ag and qv10, then the preheated share is taken off. For system 1
    // with qv10 2 that is 47 + 26 = 73. System 4 gets 29 + 24 = 53, which the minimum lifts to 60.
    const VentilatieCase &c = GetParam();
    zone->SetAg(100);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(c.qv10);
    TEpwVentilatie11 &ventilatie = *zone->GetVentilatie();
    ventilatie.SetVentilatievoorziening(c.v);
    ventilatie.SetVoorverwarmingLucht(c.p);
    ventilatie.SetWarmteterugwinning(c.wtw);
    // Set for each case although most recovery codes bring their own efficiency: codes 1, 4 and 5
    // replace it by 0.65, 0.7 and 0.75, and code 6 keeps it. From 0.07 upwards that amount is
    // deducted, so 0.75 becomes 0.68.
    ventilatie.SetNwtw(0.05);
    ventilatie.SetTemperatuurLucht(c.temperatuur);
    ventilatie.SetQvik(c.qvikGebruiker);
    // An efficiency above 1 is cut to 1, and a preheated flow above Qvi is cut to Qvi. With 1.5
    // and 100 both limits apply and Hvent becomes 1.2 × (73 - 73) = 0.
    ventilatie.SetNvik(c.nvikGebruiker);
    ventilatie.SetUitschakelingBewoners(c.uitschakeling);

    BerekenVentilatie11(root);

    EXPECT_NEAR(zone->GetHvent(), c.hvent, 1e-9);
    // The step copies the air permeability it used into the ventilation record of the zone.
    EXPECT_DOUBLE_EQ(ventilatie.Getqv10(), c.qv10);
}

// Where preheated air and recovery work together, their efficiencies combine as a + b - a × b,
// which keeps the result at or below 1: 0.5 + 0.63 - 0.315 = 0.815.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwReken11Ventilatie,
    ::testing::Values(VentilatieCase{1, 0, 2, 0, 0, 0, 0, 1, 1.2 * 73},
                      VentilatieCase{4, 0, 2, 0, 0, 0, 0, 1, 1.2 * 60}, // the minimum 0.6 Ag
                      VentilatieCase{3, 0, 0, 0, 0, 0, 0, 1, 1.2 * 52}, // the minimum 0.52 Ag
                      VentilatieCase{5, 0, 0, 0, 0, 0, 0, 1, 1.2 * 47}, // no minimum
                      // Recovery 5: Nwtw 0.75, o 0.68; the user's Qvik 50.
                      VentilatieCase{4, 4, 2, 5, 0, 50, 0, 1, 1.2 * (60 - 0.68 * 50)},
                      // System 3 with recovery (1: Nwtw 0.65, o 0.58): Qvik 0.26 Ag, or 0.36 Ag when
                      // residents cannot switch it off.
                      VentilatieCase{3, 4, 2, 1, 0, 0, 0, 1, 1.2 * (73 - 0.58 * 26)},
                      VentilatieCase{3, 4, 2, 1, 0, 0, 0, 0, 1.2 * (73 - 0.58 * 36)},
                      // Preheating 2 and 3 take a share of the dwelling's flow (73) with Nvik 1.
                      VentilatieCase{1, 2, 2, 0, 0, 0, 0, 1, 1.2 * (73 - 0.2 * 73)},
                      VentilatieCase{1, 3, 2, 0, 0, 0, 0, 1, 1.2 * (73 - 0.45 * 73)},
                      // Preheated air of 11.5 °C: Nvik 0.5.
                      VentilatieCase{1, 1, 2, 0, 11.5, 30, 0, 1, 1.2 * (73 - 0.5 * 30)},
                      // The user's Nvik clamped to 1, Qvik to Qvi: no ventilation loss left.
                      VentilatieCase{1, 8, 2, 0, 0, 100, 1.5, 1, 0.0},
                      // Air 11.5 °C with recovery 4 (0.7, o 0.63): 0.5 + 0.63 - 0.315.
                      VentilatieCase{1, 6, 2, 4, 11.5, 20, 0, 1, 1.2 * (73 - 0.815 * 20)},
                      VentilatieCase{1, 9, 2, 0, 0, 20, 0, 1, 1.2 * 73}, // unknown preheating: Nvik 0
                      // Recovery 6 keeps the efficiency entered (0.05), taken whole below 0.07.
                      VentilatieCase{1, 4, 2, 6, 0, 20, 0, 1, 1.2 * (73 - 0.05 * 20)}));

TEST_F(EpwReken11, TheVentilationStepWritesBackItsFlowAndEfficiencies)
{
    zone->SetAg(100);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(2);
    TEpwVentilatie11 &ventilatie = *zone->GetVentilatie();
    ventilatie.SetVentilatievoorziening(4);
    ventilatie.SetVoorverwarmingLucht(4);
    ventilatie.SetWarmteterugwinning(5);
    // Far above any flow this zone can have, so the limit to Qvi must act: 29 + 24 = 53, raised to
    // the minimum of 60.
    ventilatie.SetQvik(500);
    // A leftover that the step has to overwrite, as no heat pump water heater is set in this test.
    ventilatie.SetQvWpboiler(30);

    BerekenVentilatie11(root);

    EXPECT_DOUBLE_EQ(ventilatie.GetNwtw(), 0.75);
    EXPECT_DOUBLE_EQ(ventilatie.GetQvik(), 60.0); // no more than Qvi
    EXPECT_DOUBLE_EQ(ventilatie.GetNvik(), 0.68);
    EXPECT_DOUBLE_EQ(ventilatie.GetQvWpboiler(), 0.0);
    // The zone holds its own copies of the flows and the efficiency, and these must agree with the
    // ventilation record.
    EXPECT_DOUBLE_EQ(zone->GetQvi(), 60.0);
    EXPECT_DOUBLE_EQ(zone->GetQvik(), 60.0);
    EXPECT_DOUBLE_EQ(zone->GetNvik(), 0.68);
}

TEST_F(EpwReken11, AZoneCanTakeItsOwnAirPermeability)
{
    zone->SetAg(100);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(2);
    // This setting switches the source from the dwelling's figure of 2 to the zone's own 4. The
    // permeability term doubles from 0.13 × 2 × 100 = 26 to 52, and 47 + 52 = 99 stays above the
    // minimum of 60.
    root.GetInfiltratieData()->SetMethodeInfiltratieBepaling(ibEpwZone);
    zone->GetInfiltratieZone()->SetQv10KarM2(4);
    BerekenVentilatie11(root);
    EXPECT_DOUBLE_EQ(zone->GetVentilatie()->Getqv10(), 4.0);
    EXPECT_DOUBLE_EQ(zone->GetHvent(), 1.2 * (47 + 52));
}

TEST_F(EpwReken11, AHeatPumpWaterHeaterAddsItsAirFlowByFloorArea)
{
    Tapwater().SetOpwekkingstoestel(32);
    // The extra flow is 18.8 at both 60 and 70 m², which equals 44 - 0.36 × 70. At 100 and 200 m²
    // it is 0.08 × Ag, giving 8 and 16.
    const struct {
        double ag, qvover;
    } cases[] = {{60, 18.8}, {70, 18.8}, {100, 44 - 36}, {200, 16}};
    for (const auto &c : cases) {
        zone->SetAg(c.ag);
        BerekenVentilatie11(root);
        EXPECT_DOUBLE_EQ(zone->GetQvover(), c.qvover) << c.ag;
        // The extra flow is added before the minimum is applied. At 60 m² 28.2 + 18.8 = 47 beats
        // 36, while at 100 m² 47 + 8 = 55 is lifted to 60.
        EXPECT_DOUBLE_EQ(zone->GetQvi(), std::max(0.47 * c.ag + c.qvover, 0.6 * c.ag)) << c.ag;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 3.6

TEST_F(EpwReken11, TheHeatBalanceUsesTheGainsWithTheirUtilisation)
{
    // Qwinst is 109.8 × Ag plus the solar gains. Gamma is Qwinst / Qverlies, and Nb is (1 -
    // Gamma^5.1) / (1 - Gamma^6.1), the share of the gains that is useful. The heat need is
    // Qverlies - Nb × Qwinst.
    zone->SetAg(100);
    zone->SetHtr(100);
    zone->SetHvent(50);
    zone->SetQzon(5000);
    BerekenWarmtebalans11(root);
    // Qverlies 22618.8 + 11309.4, Qwinst 10980 + 5000, Gamma 0.4709946298..., Nb 0.9885115583968...
    EXPECT_DOUBLE_EQ(zone->GetQverlies(), 33928.2);
    EXPECT_DOUBLE_EQ(zone->GetQwinst(), 15980.0);
    EXPECT_NEAR(zone->GetGamma(), 0.4709946298359477, 1e-13);
    EXPECT_NEAR(zone->GetNb(), 0.98851155839688, 1e-12);
    EXPECT_NEAR(zone->GetQbehVerw(), 18131.785296817856, 1e-8);
}

TEST_F(EpwReken11, AGainsRatioOfOneTakesTheLimitAndNoLossesGiveGammaZero)
{
    zone->SetAg(1);
    zone->SetHtr(1);
    zone->SetHvent(0);
    // Chosen to make Qwinst 109.8 + 116.388 = 226.188, the same as Qverlies. At Gamma 1 the
    // formula for Nb is 0 / 0, so its limit 5.1 / 6.1 = 0.836 has to be used.
    zone->SetQzon(kSeizoen - 109.8);
    BerekenWarmtebalans11(root);
    EXPECT_NEAR(zone->GetGamma(), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(zone->GetNb(), 0.8360655737704918);
    EXPECT_NEAR(zone->GetQbehVerw(), kSeizoen * (1 - 5.1 / 6.1), 1e-9);

    // With Htr and Hvent both 0 there is no loss to divide by, so Gamma is set to 0 and Nb to 1.
    // The gains remain, and this step leaves the negative heat need as it is.
    zone->SetHtr(0);
    BerekenWarmtebalans11(root);
    EXPECT_DOUBLE_EQ(zone->GetGamma(), 0.0);
    EXPECT_DOUBLE_EQ(zone->GetNb(), 1.0);
    EXPECT_NEAR(zone->GetQbehVerw(), -kSeizoen, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 3.7 and 3.8

struct SerreCase {
    TEpwSoortBesparing11 soort;
    // The first or second record picks the table; preheating and heat recovery help pick the row
    // within it.
    bool eerste, voorverwarming, wtw;
    // The column is the number of storeys for a sunroom and the width code for a balcony, so the
    // other one has no effect on the figure.
    int glasInGevel, bouwlagen, breedte;
    uint8_t orientatie;
    double winst;
};

// The casts matter: orientatie is a uint8_t, which a stream would write as a character instead of
// a number.
void PrintTo(const SerreCase &c, std::ostream *os)
{
    *os << "soort " << int(c.soort) << (c.eerste ? ", eerste" : ", tweede") << ", rij-gegevens "
        << c.voorverwarming << c.wtw << c.glasInGevel << ", kolom " << c.bouwlagen << c.breedte
        << ", orientatie " << int(c.orientatie);
}

class EpwReken11SerreWinst : public ::testing::TestWithParam<SerreCase> {};

// The record is built without a parent and recovery is passed as an argument, so the lookup needs
// no tree. The gain is table figure × zr × shading, before any cap. For tbGeen the result is 0
// without a lookup, even with codes of 9 that fit no table.
TEST_P(EpwReken11SerreWinst, EachRecordGainsItsTableFigureTimesTheIrradiation)
{
    const SerreCase &c = GetParam();
    TEpwBesparing11 besparing(nullptr);
    besparing.SoortBesp = c.soort;
    besparing.VoorVerwVentLucht = c.voorverwarming;
    besparing.GlasInGevel = c.glasInGevel;
    besparing.AantalBouwlagen = c.bouwlagen;
    besparing.BespBreedte = c.breedte;
    besparing.OrieBesp = c.orientatie;
    EXPECT_DOUBLE_EQ(SerreWinst11(besparing, c.eerste, c.wtw), c.winst);
}

// Orientation 5: zr 1.0 and shading 0.9; orientation 1: zr 0.33 and shading 1.0.
INSTANTIATE_TEST_SUITE_P(Cases, EpwReken11SerreWinst,
                         ::testing::Values(SerreCase{tbSerre, true, true, false, 0, 1, 0, 5, 5100 * 0.9},
                                           SerreCase{tbSerre, true, true, true, 0, 2, 0, 5, 3763 * 0.9},
                                           SerreCase{tbSerre, true, false, true, 0, 1, 0, 1, 2814 * 0.33},
                                           SerreCase{tbSerre, false, true, false, 0, 2, 0, 5, 3517 * 0.9},
                                           SerreCase{tbBalkonAfd, true, true, false, 0, 0, 0, 5, 9004 * 0.9},
                                           SerreCase{tbBalkonAfd, true, true, true, 0, 0, 1, 5, 3376 * 0.9},
                                           SerreCase{tbBalkonAfd, true, true, false, 1, 0, 0, 5, 5979 * 0.9},
                                           SerreCase{tbBalkonAfd, true, true, true, 1, 0, 0, 5, 3236 * 0.9},
                                           SerreCase{tbBalkonAfd, true, false, true, 0, 0, 0, 5, 6471 * 0.9},
                                           SerreCase{tbBalkonAfd, true, false, false, 2, 0, 1, 5, 1477 * 0.9},
                                           SerreCase{tbBalkonAfd, false, true, true, 0, 0, 0, 5, 3693 * 0.9},
                                           SerreCase{tbBalkonAfd, false, false, false, 1, 0, 1, 1,
                                                     1055 * 0.33},
                                           SerreCase{tbGeen, false, true, true, 0, 9, 9, 9, 0.0}));

// Storeys run from 1 to 2 and are tried at 0 and 3; the balcony width runs from 0 to 1 and is
// tried at -1 and 2. Orientation 9 is tried for both kinds, with the other codes kept valid so
// that the orientation alone causes the error.
TEST(EpwReken11SerreGrenzen, ACodeOutsideTheSunroomTablesRaisesTheRangeError)
{
    const struct {
        TEpwSoortBesparing11 soort;
        int bouwlagen, breedte;
        uint8_t orientatie;
    } cases[] = {{tbSerre, 0, 0, 5},      {tbSerre, 3, 0, 5},     {tbSerre, 1, 0, 9},
                 {tbBalkonAfd, 1, -1, 5}, {tbBalkonAfd, 1, 2, 5}, {tbBalkonAfd, 1, 0, 9}};
    for (const auto &c : cases) {
        TEpwBesparing11 besparing(nullptr);
        besparing.SoortBesp = c.soort;
        besparing.AantalBouwlagen = c.bouwlagen;
        besparing.BespBreedte = c.breedte;
        besparing.OrieBesp = c.orientatie;
        EXPECT_THROW(SerreWinst11(besparing, true, false), ERangeError)
            << c.bouwlagen << " " << c.breedte << " " << int(c.orientatie);
    }
}

// The cap is a quarter of the heat need for a sunroom and half for a balcony. A balcony on a need
// of 10000 gains 9004 × 0.9 = 8103.6 and is cut to 5000.
TEST_F(EpwReken11, TheSunroomGainIsCappedAtAShareOfTheHeatNeedAndTakenOffIt)
{
    const struct {
        TEpwSoortBesparing11 eerste, tweede;
        double qbehVerw, qserre;
    } cases[] = {
        {tbSerre, tbGeen, 100000, 4590},           // 5100 × 0.9, below the cap
        {tbSerre, tbGeen, 10000, 2500},            // capped at 0.25 × QbehVerw
        {tbSerre, tbSerre, 100000, 4590 + 3165.3}, // the second record adds 3517 × 0.9
        {tbBalkonAfd, tbGeen, 10000, 5000},        // 9004 × 0.9 capped at 0.5 × QbehVerw
        {tbGeen, tbSerre, 100000, 0},              // without a first record nothing counts
    };
    for (const auto &c : cases) {
        TEpwBesparing11 &eerste = *zone->GetBesparing1();
        eerste.SoortBesp = c.eerste;
        eerste.VoorVerwVentLucht = true;
        eerste.AantalBouwlagen = 1;
        eerste.OrieBesp = 5;
        TEpwBesparing11 &tweede = *zone->GetBesparing2();
        tweede.SoortBesp = c.tweede;
        tweede.AantalBouwlagen = 2;
        tweede.OrieBesp = 5;
        // The zone is reused for each row, so the gain and the heat need of the previous row must
        // be replaced first.
        zone->SetQserre(0);
        zone->SetQbehVerw(c.qbehVerw);

        // The cap is taken from the heat need before the gain comes off, so the two steps must run
        // in this order; swapped, nothing would have been subtracted yet.
        BerekenSerre11(root);
        TrekSerreAf11(root);

        EXPECT_NEAR(zone->GetQserre(), c.qserre, 1e-9) << c.qbehVerw;
        EXPECT_NEAR(zone->GetQbehVerw(), c.qbehVerw - c.qserre, 1e-9) << c.qbehVerw;
    }
}

TEST_F(EpwReken11, HeatRecoveryChoosesTheSunroomRow)
{
    // Recovery is read from the ventilation record here, not passed in. It moves the lookup from
    // 5100 to 3060 for an otherwise equal sunroom.
    zone->GetVentilatie()->SetWarmteterugwinning(1);
    TEpwBesparing11 &eerste = *zone->GetBesparing1();
    eerste.SoortBesp = tbSerre;
    eerste.VoorVerwVentLucht = true;
    eerste.AantalBouwlagen = 1;
    eerste.OrieBesp = 5;
    // The gain is capped at a quarter of this need, so it must be large enough: 25000 leaves 3060
    // × 0.9 = 2754 untouched.
    zone->SetQbehVerw(100000);
    BerekenSerre11(root);
    EXPECT_DOUBLE_EQ(zone->GetQserre(), 3060 * 0.9);
}

// ---------------------------------------------------------------------------------------------------------
// Step 3 as a whole

TEST_F(EpwReken11, UnheatedZonesHaveNoVentilationAndNoHeatNeedButAnAOSZoneKeepsItsGains)
{
    zone->SetAg(100);
    TEpwZone11 &aos = AddZone(tzEpwAOS, 20);
    TEpwZone11 &aor = AddZone(tzEpwAOR, 10);
    AddDicht(AddConstructie(*zone, -1, 5), 10, 0.5);
    AddDicht(AddConstructie(*zone, aos.GetReference(), 5), 8, 1);
    AddRaam(AddConstructie(aos, -1, 5), 4, 5, 0.5);
    AddDicht(AddConstructie(aor, -1, 5), 4, 5);
    // Results of a run in which the zones were still heated.
    for (TEpwZone11 *z : {&aos, &aor}) {
        // Values that no calculation would leave on an unheated zone. The steps must actively
        // write 0, since skipping such zones would let the old figures leak into the results.
        z->SetHvent(99);
        z->SetQvi(99);
        z->SetQbehVerw(999);
    }

    BerekenAgVerw11(root);
    BerekenAverlies11(root);
    // Runs step 3 as one call, after the floor and heat-loss areas of steps 1 and 2 have been
    // filled in.
    BerekenWarmtebehoefte11(root);

    for (TEpwZone11 *z : {&aos, &aor}) {
        EXPECT_DOUBLE_EQ(z->GetAverlies(), 0.0);
        EXPECT_DOUBLE_EQ(z->GetHvent(), 0.0);
        EXPECT_DOUBLE_EQ(z->GetQvi(), 0.0);
        EXPECT_DOUBLE_EQ(z->GetQbehVerw(), 0.0);
    }
    EXPECT_DOUBLE_EQ(aos.GetQzon(), 4 * 1.0 * 855 * 0.9 * 0.5);
    EXPECT_DOUBLE_EQ(aos.GetHtrinw(), 8.0);
    EXPECT_GT(zone->GetQbehVerw(), 0.0);
}

// Reading a result starts the calculation when the tree is stale. An exception passes through to
// the reader, the busy flag is cleared, and the tree is not marked as calculated, so a later read
// tries again.
TEST(EpwReken11Fouten, AnErrorOfAStepReachesTheReaderAndLeavesTheTreeStale)
{
    TEpwProjectData11 root(nullptr);
    TEpwScheidingsconstructieData11 *gevel = Gevel11(root);
    gevel->SetOrientatie(9);
    // A window is needed, because an opaque part would never look up the invalid orientation.
    gevel->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>()->SetA(2);

    // The heat-loss area itself does not depend on the orientation. The read fails all the same,
    // because it runs the solar gain step as well.
    EXPECT_THROW(root.GetAverlies(), ERangeError);
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());

    // A valid orientation is enough to recover: the next read recalculates the same tree without
    // any reset.
    gevel->SetOrientatie(8);
    EXPECT_NO_THROW(root.GetAverlies());
    EXPECT_TRUE(root.GetCalculated());
}

// A part whose U makes the divisor of its transmission factor 0: 1 / (U + 1) towards a crawl space or a
// strongly ventilated space, 1 / (U / 5 + 1) on code -15.
struct NulDelerCase {
    // Becomes the suffix of the test name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char *name;
    int32_t begrenzing;
    // The values make the divisor exactly 0 in floating point: -1 + 1 towards a crawl space, and
    // -5 / 5 + 1 on code -15. A value that merely came close would give a huge factor instead of
    // an error.
    double u;
    bool raam; // the part is a window, else an opaque part
};

void PrintTo(const NulDelerCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwReken11NulDeler : public ::testing::TestWithParam<NulDelerCase> {};

TEST_P(EpwReken11NulDeler, RaisesTheDivisionErrorAndLeavesTheTreeStale)
{
    const NulDelerCase &c = GetParam();
    TEpwProjectData11 root(nullptr);
    FirstZone11(root)->SetAg(100);
    TEpwScheidingsconstructieData11 *gevel = Gevel11(root);
    gevel->SetBegrenzing(c.begrenzing);
    // Windows and opaque parts are kept in separate lists of the construction, so the error is
    // checked for both.
    if (c.raam) {
        auto *raam = gevel->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
        raam->SetA(2);
        raam->SetU(c.u);
    } else {
        auto *deel = gevel->GetDichteDelen()->CreateChild<TEpwDichtDeel11>();
        deel->SetA(10);
        deel->SetU(c.u);
    }

    EXPECT_THROW(root.GetQprimVerw(), EZeroDivide);
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());
    // A second read, of another result, must fail in the same way; returning a figure here would
    // mean that a half-finished calculation had been taken as complete.
    EXPECT_THROW(root.GetEI(), EZeroDivide);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpwReken11NulDeler,
                         ::testing::Values(NulDelerCase{"CrawlSpaceOpaque", -11, -1.0, false},
                                           NulDelerCase{"CrawlSpaceWindow", -11, -1.0, true},
                                           NulDelerCase{"StronglyVentilatedOpaque", -12, -1.0, false},
                                           NulDelerCase{"Code15Opaque", -15, -5.0, false},
                                           NulDelerCase{"Code15Window", -15, -5.0, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EpwReken11Fouten, AUNextToTheZeroDivisorCalculatesToFiniteFigures)
{
    TEpwProjectData11 root(nullptr);
    FirstZone11(root)->SetAg(100);
    TEpwScheidingsconstructieData11 *gevel = Gevel11(root);
    gevel->SetBegrenzing(-11);
    auto *deel = gevel->GetDichteDelen()->CreateChild<TEpwDichtDeel11>();
    deel->SetA(10);
    deel->SetU(-1.0);
    // Brings the tree into the failed state first, so the rest also shows that correcting U is
    // enough to calculate again.
    EXPECT_THROW(root.GetQprimVerw(), EZeroDivide);

    // The U is still negative, giving AUa 10 × -0.5 × 2 = -10. A negative loss is accepted; what
    // matters is that no infinity or NaN reaches the totals and the EI.
    deel->SetU(-0.5); // a_waarde 1 / 0.5 = 2
    EXPECT_NO_THROW(root.GetQprimVerw());
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(deel->Geta_waarde(), 2.0);
    EXPECT_TRUE(std::isfinite(root.GetQpresTot()));
    EXPECT_TRUE(std::isfinite(root.GetEI()));
}

} // namespace
