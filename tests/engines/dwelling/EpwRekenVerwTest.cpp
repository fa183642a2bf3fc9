// The heating steps of the dwelling calculation: the solar energy caught by collectors, the system
// efficiency and gross demand of heating installations, the solar contribution, the source factor and
// generation efficiency, the primary energy for heating and the auxiliary energy.
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EpwVerw : public EpwReken {
protected:
    // Only the link is set here; demand, area and generator are left to the tests. Without the
    // link the zone would add nothing to the installation.
    EpwVerw() { zone->SetGebruikVerwarmingsInstallatie(ReferenceOf(Verwarming())); }

    TEpwVerwarmingsInstallatie &Verwarming(int index = 0) const
    {
        return *root.GetVerwarmingssystemen()->GetItems(index);
    }
    TEpwWarmtapwaterInstallatie &Tap() const { return *root.GetWarmtapwatersystemen()->GetItems(0); }
    TPreferentType &Preferent(int index = 0) const { return *Verwarming(index).GetPreferent(); }
    TEpwHulpenergieData &Hulp() const { return *Verwarming().GetHulpenergie(); }

    // The new installation gets a reference so that zones and collectors can name it. The list
    // owns it, and the caller gets a reference to set further inputs.
    TEpwVerwarmingsInstallatie &AddVerwarming(int toestel)
    {
        auto *v = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>();
        v->SetReference(root.NextReference());
        v->GetPreferent()->SetToestel(static_cast<int16_t>(toestel));
        return *v;
    }

    TEpwWarmtapwaterInstallatie &AddTap(int32_t code)
    {
        auto *tap = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>();
        tap->SetReference(root.NextReference());
        tap->SetOpwekkingstoestel(code);
        return *tap;
    }

    // A collector facing south at 45° without shading.
    TEpwZonnecollector &AddCollector(double aze = 4)
    {
        auto *c = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
        c->SetReference(root.NextReference());
        c->SetOrientatie(1);
        c->SetHelling(45);
        c->SetAze(aze);
        return *c;
    }

    // Writes four inputs at once, so a second call in a test also puts type, supply temperature
    // and source back to 0 unless they are given. Power, kind of declaration and an entered
    // efficiency are not touched and carry over.
    void SetToestel(int toestel, int type = 0, int aanvoerTemp = 0, int bron = 0)
    {
        Preferent().SetToestel(static_cast<int16_t>(toestel));
        Preferent().SetToestelType(static_cast<uint8_t>(type));
        Preferent().SetAanvoerTemp(static_cast<uint8_t>(aanvoerTemp));
        Preferent().SetBronWarmtepomp(static_cast<uint8_t>(bron));
    }
};

// The irradiation of a plane facing south at 45° [MJ/m²]: the year and the heating season.
constexpr double kZuid45Jaar = 109 + 161 + 342 + 436 + 520 + 547 + 505 + 555 + 364 + 253 + 134 + 90;
// May to September are left out: 4016 for the year becomes 1525 for the heating season.
constexpr double kZuid45Stook = 109 + 161 + 342 + 436 + 253 + 134 + 90;

// ---------------------------------------------------------------------------------------------------------
// Step 30: solar energy caught

TEST_F(EpwVerw, ACollectorCatchesTheIrradiationOfItsPlaneForTapWaterAndHeating)
{
    SetToestel(3, 4);
    TEpwZonnecollector &c = AddCollector();
    // One collector may serve both kinds of installation; the tap water part uses the whole year
    // and the heating part the heating season.
    c.SetWarmtapwatersysteem(ReferenceOf(Tap()));
    c.SetVerwarmingssysteem(ReferenceOf(Verwarming()));
    // A leftover that the step must replace, not add to: the result is 4 × 4016 = 16064.
    Tap().SetQzeTapOpv(99);
    BerekenZonnecollectorOpvang(root);
    EXPECT_DOUBLE_EQ(c.GetQzonTotTap(), kZuid45Jaar);
    EXPECT_DOUBLE_EQ(c.GetQzonTotVerw(), kZuid45Stook);
    EXPECT_DOUBLE_EQ(c.GetRjaar(), 1.0); // no shading: the year factor is fixed
    EXPECT_DOUBLE_EQ(c.GetQzeTapOpv(), 4 * kZuid45Jaar);
    EXPECT_DOUBLE_EQ(Tap().GetQzeTapOpv(), 4 * kZuid45Jaar);
    // The heating season factor is checked by its range only, and the caught energy is then
    // checked against whatever factor the step stored.
    EXPECT_GT(c.GetRzeVerw(), 0);
    EXPECT_LE(c.GetRzeVerw(), 1);
    EXPECT_DOUBLE_EQ(c.GetQzeVerwOpv(), c.GetRzeVerw() * 4 * kZuid45Stook);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwOpv(), c.GetQzeVerwOpv());
}

TEST_F(EpwVerw, ACollectorOnACollectiveBoilerOfHighSupplyTemperatureIsDetached)
{
    // Supply temperature class 2 is what bars the solar heat here; the same generator with class 1
    // accepts it further on.
    SetToestel(5, 3, 2);
    TEpwZonnecollector &c = AddCollector();
    c.SetVerwarmingssysteem(ReferenceOf(Verwarming()));
    BerekenZonnecollectorOpvang(root);
    // The step clears the collector's link itself, so an input is changed and not just a result.
    EXPECT_EQ(c.GetVerwarmingssysteem(), 0);
    EXPECT_DOUBLE_EQ(c.GetQzeVerwOpv(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwOpv(), 0);

    // With supply-temperature class 1 it may take solar heat.
    Preferent().SetAanvoerTemp(1);
    // The link has to be made again, because the first run removed it. Raising no other input
    // shows that the temperature class alone decided.
    c.SetVerwarmingssysteem(ReferenceOf(Verwarming()));
    BerekenZonnecollectorOpvang(root);
    EXPECT_EQ(c.GetVerwarmingssysteem(), ReferenceOf(Verwarming()));
    EXPECT_GT(Verwarming().GetQzeVerwOpv(), 0);
}

TEST_F(EpwVerw, ACollectorNamingMissingInstallationsCatchesForNone)
{
    TEpwZonnecollector &c = AddCollector();
    // The two references are crossed. Both belong to existing installations, but each is looked up
    // in the list of its own kind and is not found there.
    c.SetVerwarmingssysteem(ReferenceOf(Tap())); // no heating installation has it
    c.SetWarmtapwatersysteem(ReferenceOf(Verwarming()));
    BerekenZonnecollectorOpvang(root);
    EXPECT_DOUBLE_EQ(c.GetQzeVerwOpv(), 0);
    EXPECT_DOUBLE_EQ(c.GetQzeTapOpv(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwOpv(), 0);
    EXPECT_DOUBLE_EQ(Tap().GetQzeTapOpv(), 0);

    // The later step meets the same dead links and must also pass over them, leaving both
    // contributions at 0.
    BerekenQzeVerw(root);
    EXPECT_DOUBLE_EQ(c.GetQzeVerw(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerw(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 31: system efficiency

struct NsysCase {
    // The last field is the emitter kind after the step, which may overwrite the entered one; the
    // fields before it are the inputs and the expected efficiencies.
    int toestel, aanvoerTemp;
    bool bemetering, buffervat, leidingen, opAfstand, afleverset;
    int lichaam;
    double afgifte, circ, distr, nsys;
    int lichaamNa;
};

class EpwNsys : public EpwVerw, public ::testing::WithParamInterface<NsysCase> {};

TEST_P(EpwNsys, TheSystemEfficiencyIsEmissionCirculationAndDistribution)
{
    const NsysCase &k = GetParam();
    SetToestel(k.toestel, 3, k.aanvoerTemp);
    Verwarming().SetBemetering(k.bemetering);
    Verwarming().SetBuffervat(k.buffervat);
    Verwarming().SetLeidingen(k.leidingen);
    Verwarming().SetLeveringOpAfstand(k.opAfstand);
    Verwarming().SetAfleverset(k.afleverset);
    Verwarming().SetTypeVerwarmingslichaam(static_cast<uint8_t>(k.lichaam));
    BerekenNsysVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetNafgifteVerw(), k.afgifte);
    EXPECT_DOUBLE_EQ(Verwarming().GetNcircVerw(), k.circ);
    EXPECT_DOUBLE_EQ(Verwarming().GetNdistrVerw(), k.distr);
    EXPECT_DOUBLE_EQ(Verwarming().GetNsysVerw(), k.nsys);
    EXPECT_EQ(Verwarming().GetTypeVerwarmingslichaam(), k.lichaamNa);
}

// The system efficiency is the product of the three parts rounded to 3 decimals: 0.95 × 0.95 ×
// 0.85 = 0.767125 gives 0.767, and 0.97 × 0.76 = 0.7372 gives 0.737. Parts that do not apply are
// 1.0, so they drop out of the product. Generator 4 keeps the entered emitter kind 2, while 1, 2
// and 3 are set to 3.
INSTANTIATE_TEST_SUITE_P(
    Installaties, EpwNsys,
    ::testing::Values(
        // a local heater with a buffer vessel: 0.97, individual, no delivery at a distance
        NsysCase{1, 0, true, true, false, false, false, 2, 0.97, 1.0, 1.0, 0.97, 3},
        NsysCase{2, 0, false, false, false, false, false, 1, 1.0, 1.0, 1.0, 1.0, 3},
        // a boiler's emitter kind is 3
        NsysCase{3, 1, true, false, false, false, false, 2, 0.95, 1.0, 1.0, 0.95, 3},
        NsysCase{4, 1, true, false, false, false, false, 2, 0.975, 1.0, 1.0, 0.975, 2},
        // collective without metering: 0.85, circulation 0.8; at a distance without a delivery set 0.75
        NsysCase{5, 1, false, false, false, true, false, 3, 0.85, 0.8, 0.75, 0.51, 3},
        NsysCase{5, 1, true, false, false, true, true, 3, 0.95, 0.8, 0.9, 0.684, 3},
        NsysCase{5, 2, true, false, true, true, true, 3, 0.95, 0.95, 0.85, 0.767, 3},
        NsysCase{8, 2, true, false, false, true, true, 3, 0.95, 0.8, 0.9, 0.684, 3},
        NsysCase{12, 2, true, false, false, false, false, 3, 0.95, 1.0, 1.0, 0.95, 3},
        NsysCase{14, 2, false, true, false, false, false, 3, 0.97, 0.76, 1.0, 0.737, 3}));

TEST_F(EpwVerw, DetailedCirculationAndDistributionWeighTheDemandAgainstThePipeLosses)
{
    SetToestel(5, 3, 1);
    zone->SetQbehVerw(0, 10000);
    TEpwVerwarmingsInstallatie &v = Verwarming();
    // Selects the calculation from pipe data instead of the fixed values used in the table above.
    v.SetMethodeNdistr(mnvUitgebreid);
    v.SetLeveringOpAfstand(true);
    v.SetPcircAlg(0.5);
    v.SetLcircAlg(20);
    v.SetOcircGem(30);
    v.SetOcircExtern(10);
    v.SetPwdAlg(1);
    v.SetLwdAlg(10);
    v.SetOwdGem(20);
    v.SetOwdExtern(10);
    BerekenNsysVerw(root);
    // The circulation loss is coefficient × length × temperature difference × 18.32, with 30 - 10
    // = 20 as the difference, so 3664. Set against a demand of 10000 / 0.95, about 10526, it gives
    // an efficiency of about 0.742.
    const double lCirc = 0.5 * 20 * 20 * 18.32;
    const double u = 10000 / 0.95;
    EXPECT_DOUBLE_EQ(v.GetNcircVerw(), u / (u + lCirc));
    const double lDistr = 10 * 10 * 18.32;
    // Distribution has to deliver the circulation losses as well, so its demand is about 14190,
    // not 10526. With a pipe loss of 1832 its efficiency is about 0.886. Circulation must
    // therefore be known first.
    const double d = 10000 / (v.GetNcircVerw() * 0.95);
    EXPECT_DOUBLE_EQ(v.GetNdistrVerw(), d / (d + lDistr));
    // The two parts stay unrounded and only the product is rounded, here to 0.624.
    EXPECT_DOUBLE_EQ(v.GetNsysVerw(), RondAf(0.95 * v.GetNcircVerw() * v.GetNdistrVerw(), 3));
}

// ---------------------------------------------------------------------------------------------------------
// Step 32: gross demand

TEST_F(EpwVerw, TheGrossDemandOfZonesAddsUpPerInstallation)
{
    // The net demand is divided by this efficiency: 8000 / 0.8 = 10000 and 4000 / 0.8 = 5000,
    // together 15000 for the installation.
    Verwarming().SetNsysVerw(0.8);
    zone->SetQbehVerw(0, 8000);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 50);
    tweede.SetGebruikVerwarmingsInstallatie(ReferenceOf(Verwarming()));
    tweede.SetQbehVerw(0, 4000);
    TEpwZone &wees = AddZone(tzEpwVerwarmd, 50); // names no installation that exists
    wees.SetGebruikVerwarmingsInstallatie(ReferenceOf(Tap()));
    wees.SetQbehVerw(0, 4000);
    // A leftover that has to become 0. Its zone names a tap water installation, which is no match
    // among the heating installations, so its 4000 must not reach any of them.
    wees.SetQbehVerwBruto(7);
    BerekenQwbBrutoVerw(root);
    EXPECT_DOUBLE_EQ(zone->GetQbehVerwBruto(), 10000);
    EXPECT_DOUBLE_EQ(tweede.GetQbehVerwBruto(), 5000);
    EXPECT_DOUBLE_EQ(wees.GetQbehVerwBruto(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetQwbBrutoVerw(), 15000);
}

// ---------------------------------------------------------------------------------------------------------
// Step 35: solar contribution to heating

struct NzeVerwCase {
    // Two ratios go in and the collector efficiency comes out. The second is the gross heating
    // demand divided by the solar energy caught, as the tests of BerekenQzeVerw below show.
    double rt, rv, n;
};

class EpwNzeVerwTabel : public ::testing::TestWithParam<NzeVerwCase> {};

TEST_P(EpwNzeVerwTabel, TheTableIsClampedAndInterpolatedAlongBothRatios)
{
    EXPECT_NEAR(NzeVerwTabel(GetParam().rt, GetParam().rv), GetParam().n, 1e-12);
}

// At 1.0 for the second ratio the value falls from 0.2 to 0.165 when the first goes from 0 to 0.5.
// Input outside the table, such as -1 or 3.0, takes an edge value instead of being extrapolated.
// The row with 0.3 and 0.4 lies between table points in both directions.
INSTANTIATE_TEST_SUITE_P(Verhoudingen, EpwNzeVerwTabel,
                         ::testing::Values(NzeVerwCase{0, 1.0, 0.2}, NzeVerwCase{0, 3.0, 0.4},
                                           NzeVerwCase{-1, 0.75, 0.15}, NzeVerwCase{0.5, 1.0, 0.165},
                                           NzeVerwCase{0.3, 0.4, 0.05 - 0.01 / 3}, NzeVerwCase{2, 2.0, 0},
                                           NzeVerwCase{0.8, 2.5, 0.15}, NzeVerwCase{0.4, 0.3, 0},
                                           NzeVerwCase{0.7, 1.25, 0.125}));

class EpwQzeVerw : public EpwVerw {
protected:
    // Sets what steps 30 and 31 would leave behind: 1000 caught, stored at the collector and at
    // its installation, and a system efficiency of 0.8.
    EpwQzeVerw()
    {
        collector.SetVerwarmingssysteem(ReferenceOf(Verwarming()));
        collector.SetQzeVerwOpv(1000);
        Verwarming().SetQzeVerwOpv(1000);
        Verwarming().SetNsysVerw(0.8);
    }
    // The initialiser runs after the base fixture is built and before the constructor's body. The
    // root exists by then, and the body can already use the collector.
    TEpwZonnecollector &collector = AddCollector();
};

TEST_F(EpwQzeVerw, ACollectorOnHeatingOnlyTakesTheRowWithoutTapWater)
{
    Verwarming().SetQwbBrutoVerw(1000); // rv 1.0
    // The ratio is 1000 / 1000, so the table gives 0.2 and the contribution is 0.2 × 1000 = 200.
    // Without a direct contribution both results of the installation are equal.
    BerekenQzeVerw(root);
    EXPECT_DOUBLE_EQ(collector.GetNzeVerw(), 0.2);
    EXPECT_DOUBLE_EQ(collector.GetQzeVerw(), 200);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerw(), 200);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwDirect(), 200);

    Verwarming().SetQwbBrutoVerw(3000); // rv 3.0, beyond the table
    BerekenQzeVerw(root);
    EXPECT_DOUBLE_EQ(collector.GetNzeVerw(), 0.4);
}

TEST_F(EpwQzeVerw, ADirectContributionCountsBeforeTheSystemLossesAndAnEnteredEfficiencyIsRounded)
{
    collector.SetDirecteBijdrage(true);
    // An entered efficiency takes the place of the table, so no gross demand is needed. The step
    // stores the rounded value back in the input.
    collector.SetNzeverwUser(0.33);
    BerekenQzeVerw(root);
    EXPECT_DOUBLE_EQ(collector.GetNzeverwUser(), 0.32);
    EXPECT_DOUBLE_EQ(collector.GetNzeVerw(), 0.32);
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerw(), 320);
    // A direct contribution also saves the system losses, so its worth against the gross demand is
    // 320 / 0.8 = 400.
    EXPECT_DOUBLE_EQ(Verwarming().GetQzeVerwDirect(), 400);
}

// ---------------------------------------------------------------------------------------------------------
// Step 37: generation efficiency

struct VerwRendementCase {
    int toestel, type, aanvoerTemp, bron, vermogenWkk;
    double n;
};

class EpwOpwekkingVerw : public EpwVerw, public ::testing::WithParamInterface<VerwRendementCase> {};

// With the source factor 1.04 and an entered 1.234.
TEST_P(EpwOpwekkingVerw, EveryGeneratorHasItsEfficiency)
{
    // The function is called on its own, without BerekenNopwVerw. Generator 13 returns the entered
    // 1.234 rounded down to 1.225; the source factor is not applied to it, since 1.234 × 1.04
    // would end at 1.275.
    const VerwRendementCase &k = GetParam();
    SetToestel(k.toestel, k.type, k.aanvoerTemp, k.bron);
    Preferent().SetVermogenWkk(static_cast<uint8_t>(k.vermogenWkk));
    // A combination without a row gives 0, such as generator 3 with type 6. BerekenQprimVerw has
    // to cope with that 0 as a divisor.
    EXPECT_NEAR(OpwekkingsrendementVerw(Preferent(), 1.04, 1.234), k.n, 1e-12)
        << k.toestel << " " << k.type << " " << k.aanvoerTemp << " " << k.bron;
}

// Heat pumps and entered values are rounded down to 0.025 after the source factor.
INSTANTIATE_TEST_SUITE_P(
    Toestellen, EpwOpwekkingVerw,
    ::testing::Values(VerwRendementCase{1, 0, 0, 0, 0, 0.65}, VerwRendementCase{2, 0, 0, 0, 0, 0.39},
                      VerwRendementCase{3, 1, 0, 0, 0, 0.75}, VerwRendementCase{3, 2, 0, 0, 0, 0.8},
                      VerwRendementCase{3, 3, 0, 0, 0, 0.9}, VerwRendementCase{3, 4, 0, 0, 0, 0.925},
                      VerwRendementCase{3, 5, 0, 0, 0, 0.95}, VerwRendementCase{3, 6, 0, 0, 0, 0},
                      VerwRendementCase{4, 1, 0, 0, 0, 0.75}, VerwRendementCase{4, 2, 0, 0, 0, 0.8},
                      VerwRendementCase{4, 3, 1, 0, 0, 0.925}, VerwRendementCase{4, 3, 2, 0, 0, 0.9},
                      VerwRendementCase{4, 4, 1, 0, 0, 0.95}, VerwRendementCase{4, 4, 2, 0, 0, 0.925},
                      VerwRendementCase{4, 5, 1, 0, 0, 0.975}, VerwRendementCase{4, 5, 2, 0, 0, 0.95},
                      VerwRendementCase{4, 5, 3, 0, 0, 0}, VerwRendementCase{4, 0, 1, 0, 0, 0},
                      VerwRendementCase{5, 1, 0, 0, 0, 0.7}, VerwRendementCase{5, 2, 0, 0, 0, 0.75},
                      VerwRendementCase{5, 3, 1, 0, 0, 0.875}, VerwRendementCase{5, 3, 2, 0, 0, 0.85},
                      VerwRendementCase{5, 4, 1, 0, 0, 0.9}, VerwRendementCase{5, 4, 2, 0, 0, 0.875},
                      VerwRendementCase{5, 5, 1, 0, 0, 0.925}, VerwRendementCase{5, 5, 2, 0, 0, 0.9},
                      VerwRendementCase{5, 3, 0, 0, 0, 0}, VerwRendementCase{5, 6, 1, 0, 0, 0},
                      // 1.482 × 1.04 = 1.54128 → 1.525; 1.755 × 1.04 = 1.8252 → 1.825; 1.443 → 1.425
                      VerwRendementCase{6, 0, 1, 1, 0, 1.525}, VerwRendementCase{6, 0, 1, 2, 0, 1.825},
                      VerwRendementCase{6, 0, 1, 3, 0, 1.425},
                      // 1.326 × 1.04 = 1.37904 → 1.375; 1.599 × 1.04 = 1.66296 → 1.65; 1.287 → 1.275
                      VerwRendementCase{6, 0, 2, 1, 0, 1.375}, VerwRendementCase{6, 0, 2, 2, 0, 1.65},
                      VerwRendementCase{6, 0, 2, 3, 0, 1.275}, VerwRendementCase{8, 0, 1, 2, 0, 1.825},
                      VerwRendementCase{8, 0, 2, 3, 0, 1.275}, VerwRendementCase{6, 0, 1, 4, 0, 0},
                      VerwRendementCase{6, 0, 3, 1, 0, 0},
                      // 1.716 × 1.04 = 1.78464 → 1.775; 1.95 × 1.04 = 2.028 → 2.025; 1.482 → 1.475
                      VerwRendementCase{7, 0, 1, 1, 0, 1.775}, VerwRendementCase{7, 0, 1, 2, 0, 2.025},
                      VerwRendementCase{7, 0, 1, 3, 0, 1.475},
                      // 1.599 × 1.04 = 1.66296 → 1.65; 1.794 × 1.04 = 1.86576 → 1.85; 1.365 → 1.35
                      VerwRendementCase{7, 0, 2, 1, 0, 1.65}, VerwRendementCase{7, 0, 2, 2, 0, 1.85},
                      VerwRendementCase{7, 0, 2, 3, 0, 1.35}, VerwRendementCase{7, 0, 0, 1, 0, 0},
                      VerwRendementCase{9, 0, 0, 0, 0, 1.2}, VerwRendementCase{10, 0, 0, 0, 1, 0.57},
                      VerwRendementCase{10, 0, 0, 0, 2, 0.54}, VerwRendementCase{10, 0, 0, 0, 3, 0.5},
                      VerwRendementCase{10, 0, 0, 0, 4, 0.44}, VerwRendementCase{10, 0, 0, 0, 5, 0.4},
                      VerwRendementCase{10, 0, 0, 0, 6, 0}, VerwRendementCase{11, 0, 0, 0, 0, 1.0},
                      VerwRendementCase{12, 0, 0, 0, 0, 1.1}, VerwRendementCase{13, 0, 0, 0, 0, 1.225},
                      VerwRendementCase{0, 0, 0, 0, 0, 0}, VerwRendementCase{14, 3, 1, 1, 1, 0}));

// The second field counts for generator 13 only, where it picks the row; the other generators have
// their row by their number.
struct PreferentCase {
    int toestel, typeKwal;
    double beta, f;
};

class EpwPreferentFactor : public ::testing::TestWithParam<PreferentCase> {};

TEST_P(EpwPreferentFactor, TheShareFollowsTheRowOfTheGeneratorAndTheClassOfBeta)
{
    EXPECT_DOUBLE_EQ(PreferentFactor(GetParam().toestel, GetParam().typeKwal, GetParam().beta), GetParam().f);
}

// A class includes its lower bound and holds until the next, without interpolation: in row 2 both
// 0.2 and 0.25 give 0.59, and 0.3 gives 0.88. Above the last bound the value stays the same.
// Generators without a row give 1.0, so they carry the whole demand even at beta 0.
INSTANTIATE_TEST_SUITE_P(
    Rijen, EpwPreferentFactor,
    ::testing::Values(
        // row 1: every class bound
        PreferentCase{1, 0, 0.0, 0}, PreferentCase{3, 0, 0.049, 0}, PreferentCase{4, 0, 0.05, 0},
        PreferentCase{5, 0, 0.1, 0}, PreferentCase{1, 0, 0.15, 0}, PreferentCase{1, 0, 0.2, 0.5},
        PreferentCase{1, 0, 0.3, 0.5}, PreferentCase{1, 0, 0.4, 1.0}, PreferentCase{1, 0, 0.5, 1.0},
        PreferentCase{1, 0, 0.6, 1.0}, PreferentCase{1, 0, 0.7, 1.0}, PreferentCase{1, 0, 0.8, 1.0},
        PreferentCase{1, 0, 0.9, 1.0}, PreferentCase{1, 0, 5.0, 1.0},
        // row 2
        PreferentCase{6, 0, 0.0, 0}, PreferentCase{7, 0, 0.05, 0.15}, PreferentCase{8, 0, 0.1, 0.29},
        PreferentCase{6, 0, 0.15, 0.44}, PreferentCase{6, 0, 0.2, 0.59}, PreferentCase{6, 0, 0.3, 0.88},
        PreferentCase{6, 0, 0.4, 0.91}, PreferentCase{6, 0, 0.5, 0.92}, PreferentCase{6, 0, 0.6, 0.94},
        PreferentCase{6, 0, 0.7, 0.95}, PreferentCase{6, 0, 0.8, 0.97}, PreferentCase{6, 0, 0.95, 0.98},
        // row 3
        PreferentCase{9, 0, 0.0, 0}, PreferentCase{10, 0, 0.05, 0.15}, PreferentCase{9, 0, 0.1, 0.3},
        PreferentCase{9, 0, 0.15, 0.45}, PreferentCase{9, 0, 0.2, 0.6}, PreferentCase{9, 0, 2.0, 0.6},
        // 13 by its declaration's kind; outside 1..3 as a generator without a row
        PreferentCase{13, 1, 0.25, 0.5}, PreferentCase{13, 2, 0.25, 0.59}, PreferentCase{13, 3, 0.25, 0.6},
        PreferentCase{13, 0, 0.25, 1.0}, PreferentCase{13, 4, 0.25, 1.0}, PreferentCase{2, 0, 0.0, 1.0},
        PreferentCase{11, 0, 0.0, 1.0}, PreferentCase{12, 0, 0.25, 1.0}, PreferentCase{0, 0, 0.25, 1.0}));

TEST_F(EpwVerw, AHeatPumpOnADoubletGetsTheSourceBonusAndSharesItWithTheFirstTapHeatPump)
{
    SetToestel(6, 0, 1, 2);
    // The doublet alone earns the factor 1.04; no collector or free cooling is set. The efficiency
    // becomes 1.755 × 1.04 = 1.8252, rounded down to 1.825.
    Verwarming().SetDoublet(true);
    Tap().SetOpwekkingstoestel(109);
    // This one has the same code as the first, so its factor of 1.0 shows that the bonus goes to
    // one tap water heat pump and not to every matching one.
    TEpwWarmtapwaterInstallatie &tweede = AddTap(109);
    TEpwWarmtapwaterInstallatie &gewoon = AddTap(101);
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.04);
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 1.825);
    EXPECT_DOUBLE_EQ(Tap().GetCbron(), 1.04);
    EXPECT_DOUBLE_EQ(tweede.GetCbron(), 1.0);
    EXPECT_DOUBLE_EQ(gewoon.GetCbron(), 1.0);
}

TEST_F(EpwVerw, AHeatPumpWithoutSourceTakesTheGroundAndWithoutCollectorKeepsFactor1)
{
    SetToestel(7, 0, 1, 0);
    BerekenNopwVerw(root);
    // The missing source is filled in as an input, and the efficiency then follows the row of that
    // source.
    EXPECT_EQ(Preferent().GetBronWarmtepomp(), 1);
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.0);
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 1.7); // 1.716 down to 1.7
}

class EpwGrondbron : public EpwVerw {
protected:
    // Without a doublet the bonus depends on how much heat free cooling returns to the ground.
    // This sets 3000 of cold demand against a heating and a tap water heat pump; the tests vary
    // the demands of the two.
    EpwGrondbron()
    {
        SetToestel(6, 0, 1, 1); // g = 1.482 down to 1.475
        root.GetKoeling()->SetVrijeKoeling(true);
        zone->SetQbehKoel(0, 3000);
        Tap().SetOpwekkingstoestel(109);
        AddCollector().SetWarmtapwatersysteem(ReferenceOf(Tap()));
    }
    // The weights of the heating and tap water demand when the heat returned is compared with the
    // heat drawn, about 0.736 and 0.286. The first depends on the efficiency of 1.475 and must
    // change along with the generator chosen in the constructor.
    static constexpr double kH = 1 - 0.39 / 1.475;
    static constexpr double kF = 1 - 0.39 / 0.546;
};

TEST_F(EpwGrondbron, FreeCoolingPuttingBackMostOfTheHeatGivesTheFullBonus)
{
    Verwarming().SetQwbBrutoVerw(4000);
    Tap().SetQwbBrutoTap(2000);
    BerekenNopwVerw(root);
    // l = 3000 / (4000 h + 2000 f) = 0.89
    ASSERT_GE(3000 / (4000 * kH + 2000 * kF), 0.75);
    // The factor goes in steps: the larger the heating demand against the same 3000 of cold, the
    // lower it gets, from 1.04 through 1.02 to 1.0. Both heat pumps get the same factor.
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.04);
    EXPECT_DOUBLE_EQ(Tap().GetCbron(), 1.04);

    Verwarming().SetQwbBrutoVerw(6000); // l = 0.62: half
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.02);
    Verwarming().SetQwbBrutoVerw(9000); // l = 0.42
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.0);
}

TEST_F(EpwGrondbron, ASolarShareAboveItsDemandThatCancelsTheOtherClaimsNoBonusAndNoNaN)
{
    Verwarming().SetQwbBrutoVerw(4000); // h = 4000 kH > 0
    Tap().SetQwbBrutoTap(1000);
    // The tap water demand less its solar share becomes negative here, about 1000 - 11298. Times
    // kF this is exactly the opposite of the heating part, so the sum to divide by is zero and the
    // step must fall back to factor 1.
    Tap().SetQzeTap(1000 + 4000 * kH / kF); // f = -h
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetCbron(), 1.0);
    EXPECT_DOUBLE_EQ(Tap().GetCbron(), 1.0);
    EXPECT_TRUE(std::isfinite(Verwarming().GetNOpwVerw()));
    // The later steps are run as well, because a value that is not finite would pass through the
    // efficiencies into the totals of the dwelling.
    BerekenNopwTap(root);
    BerekenQprimVerw(root);
    BerekenQprimTap(root);
    EXPECT_TRUE(std::isfinite(Tap().GetNopwTap()));
    EXPECT_TRUE(std::isfinite(Resultaten().GetQprimVerw()));
    EXPECT_TRUE(std::isfinite(Resultaten().GetQprimTap()));
}

TEST_F(EpwGrondbron, RegenerationCollectorsPutBackHeatByTheTapWaterRatio)
{
    auto *reg = root.GetZonnecollectorenReg()->CreateChild<TEpwZonnecollectorReg>();
    reg->SetOrientatie(1);
    reg->SetHelling(45);
    reg->SetAze(2);
    // With nothing caught and no demand the ratio cannot be formed, and the factor is 0.58. With
    // 1000 caught, a demand of 700 gives 0.495 and one of 6000 gives 0.35.
    EXPECT_DOUBLE_EQ(ZonnecollectorRegBijdrage(root, Tap()), 0.58 * 2 * kZuid45Jaar);
    Tap().SetQzeTapOpv(1000);
    Tap().SetQwbBrutoTap(700);
    EXPECT_NEAR(ZonnecollectorRegBijdrage(root, Tap()), 0.495 * 2 * kZuid45Jaar, 1e-9);
    Tap().SetQwbBrutoTap(6000);
    EXPECT_DOUBLE_EQ(ZonnecollectorRegBijdrage(root, Tap()), 0.35 * 2 * kZuid45Jaar);
}

TEST_F(EpwVerw, TwoGeneratorsShareTheDemandByThePowerOfThePreferredOne)
{
    SetToestel(6, 0, 1, 3); // 1.443 down to 1.425
    // Power 2 against a gross demand of 20000 gives beta 0.2, which is the class with share 0.59
    // for this generator.
    Preferent().SetVermogen(2);
    Verwarming().SetMeerdereToestellen(true);
    Verwarming().GetNietPreferent()->SetToestel(4);
    Verwarming().GetNietPreferent()->SetToestelType(1); // 0.75
    Verwarming().SetQwbBrutoVerw(20000);
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetBeta(), 0.2);
    EXPECT_DOUBLE_EQ(Verwarming().Getf_pref(), 0.59);
    EXPECT_DOUBLE_EQ(Preferent().GetNopwVerw(), 1.425);
    EXPECT_DOUBLE_EQ(Verwarming().GetNietPreferent()->GetNopwVerw(), 0.75);
    // The shares are shares of heat, so the energy each generator uses is added: 0.59 / 1.425 +
    // 0.41 / 0.75, about 0.961, gives 1.041. Averaging the efficiencies themselves would give
    // about 1.148, which is too high.
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 1 / (0.59 / 1.425 + 0.41 / 0.75));

    Preferent().SetVermogen(0); // no power given: 0.15
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().Getf_pref(), 0.15);

    // A generator with a declaration of a kind the table has no row for serves it all.
    SetToestel(13);
    Preferent().SetVermogen(2);
    Preferent().SetTypeKwal(5);
    // For generator 13 this property is the entered efficiency; for the others the step overwrites
    // it with its result. It has to be set after the earlier runs, which stored their own value
    // here.
    Preferent().SetNopwVerw(0.95);
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().Getf_pref(), 1.0);
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 0.95);

    // Cogeneration by the lump sum takes 0.6.
    SetToestel(9);
    BerekenNopwVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().Getf_pref(), 0.6);
    // The second generator is still the 0.75 one from above: 0.5 + 0.533 gives an efficiency of
    // about 0.968.
    EXPECT_DOUBLE_EQ(Verwarming().GetNOpwVerw(), 1 / (0.6 / 1.2 + 0.4 / 0.75));
}

// ---------------------------------------------------------------------------------------------------------
// Step 40: primary energy

TEST_F(EpwVerw, ThePrimaryEnergyOfAnInstallationIsSharedOverItsZonesByArea)
{
    zone->SetAg(60);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 40);
    tweede.SetGebruikVerwarmingsInstallatie(ReferenceOf(Verwarming()));
    Verwarming().SetQwbBrutoVerw(10000);
    // The primary energy uses the direct contribution: (10000 - 1000) / 0.9 = 10000. The 800 does
    // not enter it and is only divided over the zones, 480 and 320 by their areas of 60 and 40.
    Verwarming().SetQzeVerwDirect(1000);
    Verwarming().SetQzeVerw(800);
    Verwarming().SetNOpwVerw(0.9);
    TEpwVerwarmingsInstallatie &leeg = AddVerwarming(3); // serves no area
    leeg.SetQwbBrutoVerw(5000);
    leeg.SetNOpwVerw(0.9);
    // No zone names this installation, so the leftover must become 0 and its demand of 5000 must
    // stay out of the dwelling's total.
    leeg.SetQprimVerw(123);
    BerekenQprimVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetQprimVerw(), 10000);
    EXPECT_DOUBLE_EQ(leeg.GetQprimVerw(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVerw(), 10000);
    EXPECT_DOUBLE_EQ(zone->GetQprimVerw(), 6000);
    EXPECT_DOUBLE_EQ(tweede.GetQprimVerw(), 4000);
    EXPECT_DOUBLE_EQ(zone->GetQzeVerw(), 480);
    EXPECT_DOUBLE_EQ(tweede.GetQzeVerw(), 320);
}

TEST_F(EpwVerw, AnEfficiencyOf0TakesTheFloorAndSolarHeatBeyondTheDemandGivesNoCredit)
{
    zone->SetAg(100);
    Verwarming().SetQwbBrutoVerw(10);
    // Dividing by 0 is avoided with a floor of 0.001: 10 / 0.001 = 10000.
    Verwarming().SetNOpwVerw(0);
    BerekenQprimVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetQprimVerw(), 10000);

    // An entered collector efficiency whose share exceeds the gross demand.
    SetToestel(3, 4);
    Verwarming().SetNsysVerw(0.9);
    Verwarming().SetNOpwVerw(0.9);
    Verwarming().SetQwbBrutoVerw(2000);
    Verwarming().SetQzeVerwOpv(10000);
    TEpwZonnecollector &c = AddCollector();
    c.SetVerwarmingssysteem(ReferenceOf(Verwarming()));
    c.SetQzeVerwOpv(10000);
    c.SetNzeverwUser(0.6);
    BerekenQzeVerw(root);
    // Guards the case itself: 0.6 × 10000 = 6000 has to exceed the demand of 2000. Otherwise the
    // zeros below would say nothing about the lower limit of 0.
    ASSERT_DOUBLE_EQ(Verwarming().GetQzeVerwDirect(), 6000);
    BerekenQprimVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetQprimVerw(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVerw(), 0);
    EXPECT_DOUBLE_EQ(zone->GetQprimVerw(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 41: auxiliary energy

class EpwHulp : public EpwVerw {
protected:
    // The amounts per square metre become round figures with this area, such as 88 for 0.88 per
    // m².
    EpwHulp() { zone->SetAg(100); }
};

TEST_F(EpwHulp, PumpsFanElectronicsAndPilotFlamesAddUpPerSquareMetre)
{
    SetToestel(3, 4);
    Hulp().SetPompAanwezig(true);
    Hulp().SetPompRegeling(true);
    Hulp().SetWpPompAanwezig(true);
    Hulp().SetVentilator(true);
    Hulp().SetElektronica(true);
    Hulp().SetBuffervat(true); // no heat pump: no buffer vessel energy
    Hulp().SetAantalWaakvlam(1);
    // A leftover total. The step has to start its sum from zero, or this 55 would show up in the
    // result.
    Resultaten().SetQprimHulpVerw(55);
    BerekenHulpenergie(root);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpPompEl(), 110 + 220);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVentEl(), 56);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpElEl(), 88);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpBuffervatEl(), 0);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwEl(), 474);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwGas(), 2500);
    // The electricity is 330 + 56 + 88 = 474 kWh, turned into MJ by 3.6 and into primary energy by
    // 0.39, about 4375. The gas of the pilot flame is added as it is.
    EXPECT_DOUBLE_EQ(Hulp().GetQprimHulpVerw(), 474 * 3.6 / 0.39 + 2500);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimHulpVerw(), 474 * 3.6 / 0.39 + 2500);

    SetToestel(7, 0, 1, 1); // a heat pump's buffer vessel counts
    BerekenHulpenergie(root);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpBuffervatEl(), 36);
}

TEST_F(EpwHulp, AnInstallationServingNoAreaAddsNothing)
{
    zone->SetAg(0);
    SetToestel(3, 4);
    Hulp().SetPompAanwezig(true);
    Hulp().SetAantalWaakvlam(2);
    // A leftover that has to be cleared although no area is served.
    Hulp().SetQprimHulpVerw(9);
    BerekenHulpenergie(root);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwEl(), 0);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwGas(), 0);
    EXPECT_DOUBLE_EQ(Hulp().GetQprimHulpVerw(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimHulpVerw(), 0);
    // The results are 0 because of the area; the inputs stay as entered, unlike with external
    // delivery in the next test.
    EXPECT_TRUE(Hulp().GetPompAanwezig());
}

TEST_F(EpwHulp, ExternalDeliveryHasNoAuxiliaryAppliances)
{
    SetToestel(11);
    Hulp().SetPompAanwezig(true);
    Hulp().SetVentilator(true);
    Hulp().SetBuffervat(true);
    Hulp().SetAantalWaakvlam(1);
    Hulp().SetUseBijlageL(true);
    Hulp().SetLwdTot(40);
    BerekenHulpenergie(root);
    // Here the step switches off the inputs themselves, so the appliances do not come back when
    // another generator is chosen later.
    EXPECT_FALSE(Hulp().GetPompAanwezig());
    EXPECT_FALSE(Hulp().GetVentilator());
    EXPECT_FALSE(Hulp().GetBuffervat());
    EXPECT_EQ(Hulp().GetAantalWaakvlam(), 0);
    EXPECT_FALSE(Hulp().GetUseBijlageL());
    EXPECT_DOUBLE_EQ(Hulp().GetLwdTot(), 0);
    EXPECT_DOUBLE_EQ(Hulp().GetQprimHulpVerw(), 0);
}

TEST_F(EpwHulp, OnlyDetailedCogenerationKeepsTheLengthOfItsDistributionPipes)
{
    SetToestel(5, 3, 1);
    Verwarming().SetLeveringOpAfstand(true);
    Verwarming().SetAfleverset(true);
    Hulp().SetLwdTot(50);
    Hulp().SetUseBijlageL(true);
    BerekenHulpenergie(root);
    // The collective boiler loses both inputs: the pipe length, though it delivers at a distance,
    // and the pump characteristic.
    EXPECT_DOUBLE_EQ(Hulp().GetLwdTot(), 0);
    EXPECT_FALSE(Hulp().GetUseBijlageL()); // a collective installation
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpPompEl(), 0);

    SetToestel(10);
    Verwarming().SetBeta(0.5); // the second generator carries little: no pumps of the appliance
    Hulp().SetPompAanwezig(true);
    Hulp().SetAantalWaakvlam(1);
    // Entered again, because the run above set it to 0.
    Hulp().SetLwdTot(50);
    BerekenHulpenergie(root);
    // Delivery at a distance takes the pump energy from the pipe length, 50 × 100 × 0.61 = 3050,
    // and the pump and pilot flame of the appliance are left out although both are entered.
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpPompEl(), 50 * 100 * 0.61);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwGas(), 0);

    Verwarming().SetLeveringOpAfstand(false);
    Verwarming().SetAfleverset(false);
    // Without delivery at a distance the pipe length no longer gives the pump energy, and the
    // ordinary pump counts again with 110.
    BerekenHulpenergie(root);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpPompEl(), 110);
}

TEST_F(EpwHulp, APumpCharacteristicGivesTheElectricityOfAnIndividualInstallation)
{
    SetToestel(4, 1);
    // The characteristic also uses the primary energy for heating, so BerekenQprimVerw has to come
    // before this step in a full calculation.
    Verwarming().SetQprimVerw(10000);
    Hulp().SetUseBijlageL(true);
    Hulp().SetA(2);
    Hulp().SetB(3);
    Hulp().SetC(4);
    Hulp().Setn(0.5);
    Hulp().SetBnom(5);
    Hulp().SetPompAanwezig(true); // not counted besides the characteristic
    BerekenHulpenergie(root);
    // This is the whole electricity of the installation. The entered pump would otherwise have
    // added its own share, which is why the separate pump result must be 0.
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpVerwEl(), 1501);
    EXPECT_DOUBLE_EQ(Hulp().GetQhulpPompEl(), 0);
}

} // namespace
