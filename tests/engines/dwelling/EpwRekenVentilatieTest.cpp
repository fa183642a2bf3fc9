// The dwelling calculation's ventilation, heat and cold demand and summer comfort.
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPUutil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Step 3

class EpwQvWp : public EpwReken {
protected:
    // Both heated zones, 60 and 40 m², name the first ventilation system, which has the boiler
    // flag, so both qualify for a share of the boilers' surplus air.
    EpwQvWp()
    {
        Systeem().SetWpBoilerAanwezig(true);
        zone->SetAg(60);
        zone->SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
        tweede = &AddZone(tzEpwVerwarmd, 40);
        tweede->SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
        // The step reads the heated area as an earlier result, so it is set by hand. A test that
        // changes the zones' areas has to set it again, or the deducted part and the shares no
        // longer belong to the same dwelling.
        Resultaten().SetAgVerw(100);
    }

    TEpwWarmtapwaterInstallatie &Tapwater() const { return *root.GetWarmtapwatersystemen()->GetItems(0); }

    TEpwZone *tweede = nullptr;
};

TEST_F(EpwQvWp, AHeatPumpBoilerDrawsAtLeast44AndTheSurplusIsSpreadByArea)
{
    Tapwater().SetOpwekkingstoestel(107);
    BerekenQvWp(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetQvWp(), 44);
    EXPECT_DOUBLE_EQ(root.GetWarmtapwatersystemen()->GetQvWp(), 44);
    EXPECT_NEAR(root.GetWarmtapwatersystemen()->GetQvOver(), 8, 1e-12); // 44 - 0.36 × 100
    // The surplus of 8 goes by area over the two linked zones: 8 × 60 / 100 = 4.8 here and 8 × 40
    // / 100 = 3.2 for the second.
    EXPECT_NEAR(zone->GetVentilatie()->GetQvOver(), 4.8, 1e-12);
    EXPECT_NEAR(tweede->GetVentilatie()->GetQvOver(), 3.2, 1e-12);
}

// The entered flow and the expected one go through the same property: BerekenQvWp reads QvWp as
// input and writes its result back over it.
struct QvWpCase {
    int32_t toestel;
    double ingevoerd, qvWp;
};

class EpwQvWpCode : public EpwQvWp, public ::testing::WithParamInterface<QvWpCase> {};

TEST_P(EpwQvWpCode, TheEnteredAirFlowStandsOrIsRaised)
{
    Tapwater().SetOpwekkingstoestel(GetParam().toestel);
    Tapwater().SetQvWp(GetParam().ingevoerd);
    BerekenQvWp(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetQvWp(), GetParam().qvWp);
}

// At 100 m², codes 112, 309, 108 and 304 leave the entered flow as it is, even when it is 0. Code
// 107 raises 30 to the minimum of 44, and code 4 drops an entered 30 to 0.
INSTANTIATE_TEST_SUITE_P(Codes, EpwQvWpCode,
                         ::testing::Values(QvWpCase{112, 20, 20}, QvWpCase{309, 0, 0}, QvWpCase{108, 30, 30},
                                           QvWpCase{107, 30, 44}, QvWpCase{304, 50, 50}, QvWpCase{4, 30, 0}));

TEST_F(EpwQvWp, TheBoilersAirFollowsTheAreaOfTheZonesOnSuchASystem)
{
    zone->SetAg(150);
    tweede->SetAg(50);
    Resultaten().SetAgVerw(200);
    // A second boiler shows that the flows are added before the deduction: 88 + 10 = 98, less 0.36
    // × 200 = 72, leaves a surplus of 26.
    auto *nog = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>();
    nog->SetOpwekkingstoestel(112);
    nog->SetQvWp(10);
    Tapwater().SetOpwekkingstoestel(306);
    BerekenQvWp(root);
    EXPECT_NEAR(Tapwater().GetQvWp(), 88, 1e-12); // 0.44 × 200
    EXPECT_NEAR(root.GetWarmtapwatersystemen()->GetQvWp(), 98, 1e-12);
    EXPECT_NEAR(root.GetWarmtapwatersystemen()->GetQvOver(), 98 - 72, 1e-12);

    // A zone whose system has no boiler, or that names no system yet, gets none of it.
    tweede->SetGebruikVentilatieSysteem(0);
    // The flow is input and result at once, so this run starts from the 88 that the first one
    // stored. The total stays 98 and the surplus stays 26, because the heated area is still set to
    // 200.
    BerekenQvWp(root);
    EXPECT_NEAR(Tapwater().GetQvWp(), 88, 1e-12); // kept from the first run
    // The shares are taken over the linked zones alone. The remaining zone gets the whole 26, not
    // 26 × 150 / 200 = 19.5.
    EXPECT_NEAR(zone->GetVentilatie()->GetQvOver(), 26, 1e-12);
    EXPECT_EQ(tweede->GetVentilatie()->GetQvOver(), 0);
}

TEST_F(EpwQvWp, ASmallDwellingLeavesTheBoilersAirAboveAFixedPart)
{
    zone->SetAg(40);
    tweede->SetAg(20);
    Resultaten().SetAgVerw(60);
    Tapwater().SetOpwekkingstoestel(107);
    BerekenQvWp(root);
    // For 60 m² the deduction by area would be 0.36 × 60 = 21.6, which is below the fixed 25.2.
    // The fixed part is deducted instead and the surplus is 18.8.
    EXPECT_NEAR(root.GetWarmtapwatersystemen()->GetQvOver(), 44 - 25.2, 1e-12);
}

// ---------------------------------------------------------------------------------------------------------
// Step 21

TEST_F(EpwReken, HeatedZonesWithoutASystemTakeTheFirst)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    TEpwZone &onbekend = AddZone(tzEpwVerwarmd, 30);
    auto *tweede = root.GetVentilatieSystemen()->CreateChild<TEpwVentilatieSysteem>();
    // Zones name a system by its reference, so the new system needs its own before a zone can be
    // linked to it.
    tweede->SetReference(root.NextReference());
    TEpwZone &eigen = AddZone(tzEpwVerwarmd, 30);
    eigen.SetGebruikVentilatieSysteem(ReferenceOf(*tweede));
    aor.SetGebruikVentilatieSysteem(ReferenceOf(*tweede));
    // No system here is meant to carry this reference. A link that leads nowhere is handled like a
    // missing one and is replaced by the first system.
    onbekend.SetGebruikVentilatieSysteem(9999);
    zone->SetAg(40);
    Systeem().SetQvik(35);
    Systeem().SetNvik(0.4);
    Systeem().SetTypeVentilator(3);
    Systeem().SetTemperatuurLucht(14);
    KoppelVentilatiesystemen(root);
    EXPECT_EQ(zone->GetGebruikVentilatieSysteem(), ReferenceOf(Systeem()));
    EXPECT_EQ(onbekend.GetGebruikVentilatieSysteem(), ReferenceOf(Systeem()));
    EXPECT_EQ(eigen.GetGebruikVentilatieSysteem(), ReferenceOf(*tweede));
    // An unheated zone loses its link even though it named an existing system, so it cannot take
    // part in the sharing of that system's air.
    EXPECT_EQ(aor.GetGebruikVentilatieSysteem(), 0);
    // The system's air flow by the zones' shares of its heated area.
    EXPECT_DOUBLE_EQ(zone->GetVentilatie()->GetQvik(), 35 * 40 / 70.0);
    // The divisor 70 is 40 + 30, the zones that end up on the first system; the 30 m² on the
    // second system and the unheated 10 m² stay out. The flows are 20 and 15, which add up to the
    // entered 35.
    EXPECT_DOUBLE_EQ(onbekend.GetVentilatie()->GetQvik(), 35 * 30 / 70.0);
    // Unlike the air flow, the efficiency, the fan type and the air temperature are copied to the
    // zone unchanged.
    EXPECT_DOUBLE_EQ(zone->GetVentilatie()->GetNvik(), 0.4);
    EXPECT_EQ(zone->GetVentilatie()->GetKeuzeVentilatorForfaitair(), 3);
    EXPECT_EQ(zone->GetVentilatie()->GetTemperatuurLucht(), 14);
}

// The first fields are inputs; the fields ending in Na hold what the same properties must contain
// after the step, which corrects the system's inputs in place.
struct WtwCase {
    uint8_t voorziening, wtw;
    double nwtw;
    uint8_t voorverwarming;
    TKoudebrugMethode methode;
    uint8_t wtwNa;
    double nwtwNa;
    uint8_t voorverwarmingNa;
};

class EpwWtw : public EpwReken, public ::testing::WithParamInterface<WtwCase> {};

TEST_P(EpwWtw, TheHeatRecoveryIsCorrectedAndItsEfficiencySet)
{
    const WtwCase &k = GetParam();
    zone->SetAg(50);
    SetMethode(k.methode);
    TEpwVentilatieSysteem &s = Systeem();
    s.SetVentilatievoorziening(k.voorziening);
    s.SetWarmteterugwinning(k.wtw);
    s.SetNwtw(k.nwtw);
    s.SetVoorverwarmingLucht(k.voorverwarming);
    // One call corrects the system and copies it to its zone, so both must show the corrected
    // values. A copy made before the correction would leave the zone with the old code or
    // efficiency.
    KoppelVentilatiesystemen(root);
    EXPECT_EQ(s.GetWarmteterugwinning(), k.wtwNa);
    EXPECT_DOUBLE_EQ(s.GetNwtw(), k.nwtwNa);
    EXPECT_EQ(s.GetVoorverwarmingLucht(), k.voorverwarmingNa);
    EXPECT_EQ(zone->GetVentilatie()->GetWarmteterugwinning(), k.wtwNa);
    EXPECT_DOUBLE_EQ(zone->GetVentilatie()->GetNwtw(), k.nwtwNa);
    EXPECT_EQ(zone->GetVentilatie()->GetVoorverwarmingLucht(), k.voorverwarmingNa);
}

// Codes 1, 3, 4 and 5 bring a fixed efficiency. Code 6 rounds the entered one down in steps of
// 0.05, so 0.83 becomes 0.8, while code 9 takes 0.83 as entered. With kmKoudebrugForfaitair the
// preheating codes 3 and 7 fall back to 1 and 6; with kmKoudebrugUitgebreid they stay.
INSTANTIATE_TEST_SUITE_P(
    Systems, EpwWtw,
    ::testing::Values(WtwCase{1, 2, 0.8, 0, kmKoudebrugForfaitair, 0, 0, 0},     // only balanced keeps it
                      WtwCase{3, 1, 0, 0, kmKoudebrugForfaitair, 1, 0.65, 0},    //
                      WtwCase{3, 3, 0, 4, kmKoudebrugForfaitair, 3, 0.6, 4},     //
                      WtwCase{3, 4, 0, 0, kmKoudebrugForfaitair, 4, 0.7, 0},     //
                      WtwCase{3, 5, 0, 0, kmKoudebrugForfaitair, 5, 0.75, 0},    //
                      WtwCase{3, 6, 0.83, 0, kmKoudebrugForfaitair, 6, 0.8, 0},  // down to 0.05
                      WtwCase{3, 9, 0.83, 0, kmKoudebrugForfaitair, 9, 0.83, 0}, // left
                      WtwCase{2, 0, 0, 3, kmKoudebrugForfaitair, 0, 0, 1},       // no sunspace
                      WtwCase{2, 0, 0, 3, kmKoudebrugUitgebreid, 0, 0, 3},       //
                      WtwCase{3, 6, 0.7, 7, kmKoudebrugForfaitair, 6, 0.7, 6},   //
                      WtwCase{3, 6, 0.7, 7, kmKoudebrugUitgebreid, 6, 0.7, 7}));

// ---------------------------------------------------------------------------------------------------------
// Steps 22 and 23

// A heated zone of 100 m² with a characteristic air permeability of 0.6 per m², its ventilation copied
// from the system as step 21 leaves it.
class EpwLuchtstroom : public EpwReken {
protected:
    EpwLuchtstroom()
    {
        zone->SetAg(100);
        zone->SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
        root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0.6);
        v = zone->GetVentilatie();
    }

    // Belongs to the zone, not to the fixture. Steps 22 and 23 read the zone's copy, so tests set
    // their inputs here and not on the system.
    TEpwVentilatie *v = nullptr;
};

TEST_F(EpwLuchtstroom, NaturalVentilationTakesAtLeast06PerSquareMetre)
{
    BerekenVentilatieVerw(root);
    EXPECT_DOUBLE_EQ(v->GetQv10(), 0.6);
    EXPECT_DOUBLE_EQ(v->GetQvVerwMech(), 0);
    // The parts are 0.47 × 100 = 47 for ventilation and 0.13 × 0.6 × 100 = 7.8 for air leakage.
    // Their sum of 54.8 lies below the minimum of 60, which therefore decides the total and gives
    // 1.2 × 60 = 72.
    EXPECT_NEAR(v->GetQvVerwNat(), 54.8, 1e-12);
    EXPECT_NEAR(v->GetQvVerw(), 60, 1e-12);
    EXPECT_NEAR(zone->GetHVVerw(), 72, 1e-12);

    // The boilers' surplus comes on top.
    v->SetQvOver(5);
    // The surplus is added after the minimum has been applied. Added before it, 54.8 + 5 = 59.8
    // would vanish under the 60.
    BerekenVentilatieVerw(root);
    EXPECT_NEAR(v->GetQvVerw(), 65, 1e-12);
}

TEST_F(EpwLuchtstroom, TheZonesOwnPermeabilityCountsWhenChosen)
{
    root.GetInfiltratieData()->SetMethodeInfiltratieBepaling(ibEpwZone);
    // Leakage becomes 0.13 × 2 × 100 = 26. The total of 73 is above the minimum of 60, so the
    // zone's own value shows in the result; the dwelling's 0.6 is still set and must be ignored.
    zone->GetInfiltratieZone()->SetQv10KarM2(2);
    BerekenVentilatieVerw(root);
    EXPECT_NEAR(v->GetQvVerw(), 47 + 26, 1e-12);
}

TEST_F(EpwLuchtstroom, ABalancedSystemWithHeatRecovery)
{
    v->SetVentilatievoorziening(3);
    v->SetVoorverwarmingLucht(4);
    v->SetNwtw(0.65);
    // The total of 54.8 is not raised to 60, because this system has the lower minimum of 52.
    // Recovery counts on the mechanical 26 only: 1.2 × (54.8 - 16.9) = 45.48. The supply flow and
    // its efficiency are also written back to the system.
    BerekenVentilatieVerw(root);
    EXPECT_NEAR(v->GetQvVerwMech(), 26, 1e-12);
    EXPECT_NEAR(v->GetQvVerwNat(), 47 - 26 + 7.8, 1e-12);
    EXPECT_NEAR(v->GetQvVerw(), 54.8, 1e-12);
    EXPECT_NEAR(v->GetQvik(), 26, 1e-12);
    EXPECT_NEAR(zone->GetHVVerw(), 1.2 * (54.8 - 26 * 0.65), 1e-12);
    EXPECT_NEAR(Systeem().GetQvik(), 26, 1e-12);
    EXPECT_NEAR(Systeem().GetNvik(), 0.65, 1e-12);

    // Occupants that can switch it off count the larger mechanical flow; the minimum is 0.52 per m².
    v->SetUitschakelingBewoners(1);
    // Without leakage the flows are 36 + 11 = 47, so the minimum of 52 becomes visible. With the
    // 0.6 kept, the total would be 54.8 and would hide it.
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0);
    BerekenVentilatieVerw(root);
    EXPECT_NEAR(v->GetQvVerwMech(), 36, 1e-12);
    EXPECT_NEAR(v->GetQvVerw(), 52, 1e-12);
}

TEST_F(EpwLuchtstroom, PreheatedAirCountsByItsTemperature)
{
    v->SetVentilatievoorziening(4); // with the correction C1
    v->SetVoorverwarmingLucht(6);
    v->SetTemperatuurLucht(11.5);
    v->SetNwtw(0.6);
    v->SetQvik(20);
    BerekenVentilatieVerw(root);
    EXPECT_DOUBLE_EQ(v->GetC1(), 0.04);
    EXPECT_NEAR(v->GetQvVerwNat(), 43 - 36 + 7.8, 1e-12);
    EXPECT_NEAR(v->GetQvVerw(), 56, 1e-12); // the minimum (0.6 - 0.04) × 100
    // Preheating and heat recovery act one after the other: 0.5 + 0.6 - 0.3 = 0.8, as recovery
    // works on what preheating leaves. A plain sum would exceed 1. The coefficient is then 1.2 ×
    // (56 - 16) = 48.
    const double c = 6.5 / 13;
    EXPECT_NEAR(v->GetNvik(), c + 0.6 - c * 0.6, 1e-12);
    EXPECT_NEAR(zone->GetHVVerw(), 1.2 * (56 - 20 * 0.8), 1e-12);
}

TEST_F(EpwLuchtstroom, OnlyTheLargestZoneBehindASunspaceTakesItsAir)
{
    TEpwZone &serre = AddZone(tzEpwAOS, 15);
    // The boundary of a construction holds the reference of the zone behind it; this wall is what
    // makes the zone adjacent to the sunspace.
    AddConstructie(*zone, ReferenceOf(serre), 1);
    TEpwZone &klein = AddZone(tzEpwVerwarmd, 40);
    klein.SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
    AddConstructie(klein, ReferenceOf(serre), 1);
    // The largest zone of the dwelling, but without a wall to the sunspace. It must lose its
    // preheating and must not push out the 100 m² zone that does border on it.
    TEpwZone &zonder = AddZone(tzEpwVerwarmd, 200);
    zonder.SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
    for (TEpwZone *z : {zone, &klein, &zonder})
        z->GetVentilatie()->SetVoorverwarmingLucht(2);
    zone->SetRedFactorVerw(0.3);
    BerekenVentilatieVerw(root);
    EXPECT_EQ(v->GetVoorverwarmingLucht(), 2);
    EXPECT_EQ(klein.GetVentilatie()->GetVoorverwarmingLucht(), 0);
    EXPECT_EQ(zonder.GetVentilatie()->GetVoorverwarmingLucht(), 0);
    // The sunspace air is a fifth of the supply of the three heated zones together, 60 + 24 + 120
    // = 204, so 40.8 and not a fifth of the zone's own 60. Its efficiency of 0.7 is 1 minus the
    // reduction factor of 0.3.
    const double toevoer = 60 + 0.6 * 40 + 0.6 * 200;
    EXPECT_NEAR(TotaleToevoer(root, false, 0), toevoer, 1e-12);
    EXPECT_NEAR(v->GetQvik(), 0.2 * toevoer, 1e-12);
    EXPECT_NEAR(v->GetNvik(), 0.7, 1e-12);
    EXPECT_NEAR(zone->GetHVVerw(), 1.2 * (60 - 0.2 * toevoer * 0.7), 1e-12);
    EXPECT_NEAR(Systeem().GetQvik(), 0.2 * toevoer, 1e-12);

    // Zones of equal size both keep it.
    klein.SetAg(100);
    // The first run has reset this input to 0, so it is entered anew. The code 3 differs from the
    // other zone's 2, which shows that both zones keep their own value.
    klein.GetVentilatie()->SetVoorverwarmingLucht(3);
    BerekenVentilatieVerw(root);
    EXPECT_EQ(v->GetVoorverwarmingLucht(), 2);
    EXPECT_EQ(klein.GetVentilatie()->GetVoorverwarmingLucht(), 3);
}

struct KoelCase {
    uint8_t voorziening, toevoerInZomer, bypass, voorverwarming;
    double mech, nat, nvKoel;
};

class EpwLuchtstroomKoel : public EpwLuchtstroom, public ::testing::WithParamInterface<KoelCase> {};

TEST_P(EpwLuchtstroomKoel, TheSummerAirFlowFollowsTheSystem)
{
    const KoelCase &k = GetParam();
    v->SetVentilatievoorziening(k.voorziening);
    v->SetToevoerInZomer(k.toevoerInZomer);
    v->SetBypassAanwezig(k.bypass);
    v->SetVoorverwarmingLucht(k.voorverwarming);
    v->SetNwtw(0.8);
    BerekenVentilatieKoel(root);
    EXPECT_NEAR(v->GetQvKoelMech(), k.mech, 1e-12);
    EXPECT_NEAR(v->GetQvKoelNat(), k.nat, 1e-12);
    EXPECT_NEAR(v->GetNvKoel(), k.nvKoel, 1e-12);
    EXPECT_NEAR(v->GetQvKoel(), k.mech + k.nat, 1e-12);
    // The recovery lowers the coefficient only with preheating set. For flows of 36 + 120 and
    // efficiency 0.8 that gives 1.2 × (156 - 28.8) = 152.64; without preheating the efficiency is
    // still stored, but the coefficient is 1.2 × 156 = 187.2.
    const double hv =
        k.voorverwarming != 0 ? 1.2 * (k.mech + k.nat - k.mech * k.nvKoel) : 1.2 * (k.mech + k.nat);
    EXPECT_NEAR(zone->GetHVKoel(), hv, 1e-12);
}

// The first rows split 120 into 36 mechanical and 84 natural, or take it all naturally for system
// 0. System 3 with summer supply adds 36 to a full 120. The bypass codes 0, 1 and 2 leave none,
// half or all of the 0.8 for system 3.
INSTANTIATE_TEST_SUITE_P(Systems, EpwLuchtstroomKoel,
                         ::testing::Values(KoelCase{0, 0, 2, 4, 0, 120, 0}, KoelCase{1, 1, 0, 0, 36, 84, 0},
                                           KoelCase{4, 0, 2, 0, 36, 84, 0}, KoelCase{3, 0, 1, 4, 36, 84, 0.4},
                                           KoelCase{3, 1, 2, 4, 36, 120, 0.8},
                                           KoelCase{3, 1, 2, 0, 36, 120, 0.8},
                                           KoelCase{3, 0, 0, 4, 36, 84, 0}));

// ---------------------------------------------------------------------------------------------------------
// Steps 24 to 28

// A heated zone of 100 m² whose coefficients, losses and gains the test sets.
class EpwVraag : public EpwReken {
protected:
    EpwVraag() { zone->SetAg(100); }
};

TEST_F(EpwVraag, TheVentilationLossesFollowTheClimate)
{
    zone->SetHVVerw(72);
    zone->SetHVKoel(144);
    for (int m = 1; m <= 12; ++m) {
        // The transmission losses must exist before BerekenQV, which adds its own part to them:
        // 2.678 × 72 × 15.5 + 10 = 2998.648 for January.
        zone->SetQTVerw(m, 10);
        zone->SetQTKoel(m, 20);
    }
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    // A leftover from an earlier run; the step has to overwrite it with 0 for an unheated zone.
    aor.SetQVVerw(1, 5);
    BerekenQV(root);
    EXPECT_NEAR(zone->GetQVVerw(1), 2.678 * 72 * 15.5, 1e-9);
    EXPECT_NEAR(zone->GetQVerliesVerw(1), 2.678 * 72 * 15.5 + 10, 1e-9);
    EXPECT_NEAR(zone->GetQVKoel(7), 144 * 5 * 2.678, 1e-9);
    EXPECT_NEAR(zone->GetQVerliesKoel(7), 144 * 5 * 2.678 + 20, 1e-9);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += zone->GetQVerliesVerw(m);
    // Month index 0 holds the sum of months 1 to 12.
    EXPECT_NEAR(zone->GetQVerliesVerw(0), jaar, 1e-9);
    EXPECT_EQ(aor.GetQVVerw(1), 0);
}

TEST_F(EpwVraag, TheHeatingGainsAreUtilisedByTheirRatioToTheLosses)
{
    zone->SetQVerliesVerw(1, 4000);
    // At a ratio of 1 the general formula becomes 0 / 0, so its limit a / (a + 1) is needed, with
    // a = 8.5 about 0.895.
    zone->SetQWinstVerw(1, 4000); // gamma exactly 1
    zone->SetQVerliesVerw(2, 4000);
    zone->SetQWinstVerw(2, 2000);
    zone->SetQVerliesVerw(3, 9000);
    // Gains above 50 MJ per m² are used less well: the result is also multiplied by (5000 /
    // 8000)^0.15. Months 1 and 2, with 40 and 20 MJ per m², get no such reduction.
    zone->SetQWinstVerw(3, 8000); // 80 MJ per m²
    zone->SetQWinstVerw(4, 500);  // no losses
    BerekenBenuttingVerw(root);
    EXPECT_NEAR(zone->GetNbVerw(1), 8.5 / 9.5, 1e-12);
    EXPECT_DOUBLE_EQ(zone->GetGammaVerw(1), 1);
    EXPECT_NEAR(zone->GetNbVerw(2), (1 - std::pow(0.5, 8.5)) / (1 - std::pow(0.5, 9.5)), 1e-12);
    const double g = 8000.0 / 9000;
    EXPECT_NEAR(zone->GetNbVerw(3),
                (1 - std::pow(g, 8.5)) / (1 - std::pow(g, 9.5)) * std::pow(5000.0 / 8000, 0.15), 1e-12);
    EXPECT_EQ(zone->GetNbVerw(4), 0);
    EXPECT_EQ(zone->GetGammaVerw(4), 0);

    // Needs the utilisation of the step before it. January leaves 4000 - 3578.9, about 421.
    BerekenQbehVerw(root);
    EXPECT_NEAR(zone->GetQbehVerw(1), 4000 - 4000 * 8.5 / 9.5, 1e-9);
    EXPECT_EQ(zone->GetQbehVerw(4), 0); // never below 0
}

TEST_F(EpwVraag, TheCoolingUtilisationFollowsTheTimeConstant)
{
    zone->GetCapaciteitZone()->SetC(45000);
    zone->SetHVKoel(144);
    zone->SetHTKoel(56);
    zone->SetQVerliesKoel(7, 3000);
    zone->SetQWinstKoel(7, 3000);
    zone->SetQVerliesKoel(8, 3000);
    zone->SetQWinstKoel(8, 1500);
    BerekenBenuttingKoel(root);
    // The two coefficients add up to 144 + 56 = 200, so a = 225 × 0.0576 + 1 = 13.96.
    const double a = 45000.0 / 200 * 0.0576 + 1;
    EXPECT_NEAR(zone->GetT_koude(), a, 1e-12);
    EXPECT_NEAR(zone->GetNbKoel(7), a / (a + 1), 1e-12);
    EXPECT_NEAR(zone->GetNbKoel(8), (1 - std::pow(0.5, a)) / (1 - std::pow(0.5, a + 1)), 1e-12);
    EXPECT_EQ(zone->GetNbKoel(9), 0);

    BerekenQbehKoel(root);
    // With gains equal to losses the unused part is 3000 × (1 - a / (a + 1)), about 200.5.
    // BerekenTOjuli divides this July demand by 200 × 2.678, giving about 0.374, so it has to run
    // last.
    EXPECT_NEAR(zone->GetQbehKoel(7), 3000 / (a + 1), 1e-9);
    BerekenTOjuli(root);
    EXPECT_NEAR(zone->GetTOjuli(), zone->GetQbehKoel(7) / (200 * 2.678), 1e-12);
}

TEST_F(EpwVraag, UnheatedZonesHaveNoDemand)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    aor.SetQVerliesVerw(1, 100);
    // This value and the other nonzero results below are leftovers. They make the zeros at the end
    // prove that the steps clear an unheated zone and do not merely skip it.
    aor.SetQbehVerw(0, 7);
    aor.SetQbehKoel(0, 7);
    aor.SetHVKoel(10);
    aor.SetQbehKoel(7, 5);
    aor.SetTOjuli(3);
    BerekenBenuttingVerw(root);
    BerekenBenuttingKoel(root);
    BerekenQbehVerw(root);
    BerekenQbehKoel(root);
    BerekenTOjuli(root);
    EXPECT_EQ(aor.GetNbVerw(1), 0);
    EXPECT_EQ(aor.GetT_koude(), 0);
    EXPECT_EQ(aor.GetQbehVerw(0), 0);
    EXPECT_EQ(aor.GetQbehKoel(0), 0);
    EXPECT_EQ(aor.GetTOjuli(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 47

TEST_F(EpwVraag, SummerComfortCountsTheColdDemandOfZonesThatAreNotCooled)
{
    TEpwZone &gekoeld = AddZone(tzEpwVerwarmd, 50);
    gekoeld.SetGebruikKoeling(true);
    // The comfort energy is the demand divided by the factor: 1170 / 1.17 = 1000. The cooled
    // zone's 390 stays out while a cooling system is present.
    zone->SetQbehKoel(0, 1170);
    gekoeld.SetQbehKoel(0, 390);
    root.GetKoeling()->SetTypeKoelsysteem(2);
    BerekenQzomComf(root);
    EXPECT_NEAR(zone->GetQzomComf(), 1000, 1e-9);
    EXPECT_DOUBLE_EQ(zone->GetFzomComf(), 1.17);
    EXPECT_EQ(gekoeld.GetQzomComf(), 0);
    EXPECT_NEAR(Resultaten().GetQzomComf(), 1000, 1e-9);

    // Without a cooling system every heated zone counts; free cooling lowers a cooled zone's share.
    root.GetKoeling()->SetTypeKoelsysteem(0);
    root.GetKoeling()->SetVrijeKoeling(true);
    BerekenQzomComf(root);
    // The zone's own cooling flag no longer excludes it when the system type is 0. Its factor is
    // 3.9, so 390 / 3.9 = 100 is added to the 1000.
    EXPECT_NEAR(gekoeld.GetQzomComf(), 100, 1e-9);
    EXPECT_DOUBLE_EQ(gekoeld.GetFzomComf(), 3.9);
    EXPECT_NEAR(Resultaten().GetQzomComf(), 1100, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// In the whole calculation

TEST(EpwBerekening, AZoneLinkedToASystemOnlyByTheCalculationGetsNoBoilerAirInThatRun)
{
    // This root is not held in the calculating state as in the fixtures, so asking for a result
    // runs the whole calculation, with the steps in their real order.
    TEpwProjectData root(nullptr);
    TEpwZone *zone = root.GetGegevensZones()->GetItems(0);
    zone->SetAg(100);
    root.GetVentilatieSystemen()->GetItems(0)->SetWpBoilerAanwezig(true);
    root.GetWarmtapwatersystemen()->GetItems(0)->SetOpwekkingstoestel(107);
    EXPECT_DOUBLE_EQ(root.GetWarmtapwatersystemen()->GetQvOver(), 8);
    // The boiler air is shared out in step 3, before step 21 links the zone to the first system.
    // The dwelling has a surplus of 8, yet the zone's flow stays at its minimum of 60 in this run.
    EXPECT_EQ(zone->GetVentilatie()->GetQvOver(), 0);
    EXPECT_NE(zone->GetGebruikVentilatieSysteem(), 0);
    EXPECT_NEAR(zone->GetVentilatie()->GetQvVerw(), 60, 1e-12);
}

} // namespace
