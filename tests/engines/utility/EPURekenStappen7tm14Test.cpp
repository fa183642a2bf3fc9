// The calculation of the utility engine, steps 7 to 14: the collectors' solar heat per sector, the envelope
// (U-values, thermal bridges, ground and adjacent spaces, transmission, solar gains), lighting, heat
// capacity, infiltration, ventilation and the generation efficiencies of heating and cooling, each run on a
// tree whose inputs and earlier results the test sets.
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"
#include "engines/utility/EPUutil.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A tree whose zones start without constructions, calculating from the start.
class EpuEnvelope : public ::testing::Test {
protected:
    // Members are built in the order of declaration and destroyed in reverse, so the tree exists
    // before the Calculating object takes it and outlives it. Tests that leave that object out,
    // such as the one on the minimum flow of a stale tree, see a plain getter start the
    // calculation.
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    // Runs before each test, so that the sector's sums of LS, LD, HT and envelope area hold just
    // the constructions the test adds itself.
    void SetUp() override { Leeg(Sector1(root)); }

    // Destroys the constructions themselves, so references that AddConstructie, AddDicht or
    // AddRaam returned for this zone are dead afterwards. A sector can be passed too, since it is
    // also a TEpuAorData.
    static void Leeg(TEpuAorData &zone) { zone.GetScheidingsConstructies()->DestroyComponents(); }

    // Changes the sector the default tree already has and adds nothing: a second call returns the
    // same object with a new temperature and area, and its constructions stay. The area is set on
    // the first building function, because a sector gets its area from the functions that refer to
    // it.
    TEpuEnergiesectorData &Sector(double ti, double agVerw)
    {
        TEpuEnergiesectorData &sector = Sector1(root);
        sector.SetTi(ti);
        SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(agVerw);
        return sector;
    }

    // Adds a sector with a function of its own to give it an area. The sector needs its reference
    // before the function can point to it, so SetReference comes before ReferenceOf. It is emptied
    // like sector 1, so that both start from the same state.
    TEpuEnergiesectorData &AddSector(double ti, double agVerw)
    {
        auto *sector = SysteemA(root).GetSectoren()->CreateChild<TEpuEnergiesectorData>();
        sector->SetReference(root.NextReference());
        Leeg(*sector);
        sector->SetTi(ti);
        auto *functie = SysteemA(root).GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        functie->SetReference(root.NextReference());
        functie->SetRefSector(ReferenceOf(*sector));
        functie->SetAgVerw(agVerw);
        return *sector;
    }

    // The reference given here also serves as an orientation: a construction whose orientation is
    // ReferenceOf this space faces it. Without a reference no construction could be turned towards
    // it.
    TEpuAorData &AddAor()
    {
        auto *aor = root.GetAORs()->CreateChild<TEpuAorData>();
        aor->SetReference(root.NextReference());
        Leeg(*aor);
        return *aor;
    }

    // A zero or negative orientation is a fixed direction or boundary, such as 0 for a flat roof
    // or -11 for the ground floor; a positive one is the reference of an adjacent space. The area
    // of the construction is separate from that of its parts: the envelope test for opaque parts
    // gives a roof of 100 or 120 a part of just 50.
    TEpuScheidingsConstructieData &AddConstructie(TEpuAorData &zone, int32_t orientatie, double oppervlak = 0)
    {
        auto *c = zone.GetScheidingsConstructies()->CreateChild<TEpuScheidingsConstructieData>();
        c->SetReference(root.NextReference());
        c->SetOrientatie(orientatie);
        c->SetOppervlak(oppervlak);
        return *c;
    }

    // The loss follows from the area given here, not from that of the construction. Hkr has an
    // effect above a crawl space and is put back to 0 elsewhere by the calculation.
    static TEpuDichtDeel &AddDicht(TEpuScheidingsConstructieData &c, double rc, double a, double hkr = 0)
    {
        auto *deel = c.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
        deel->SetRc(rc);
        deel->SetA(a);
        deel->SetHkr(hkr);
        return *deel;
    }

    // The transmittance, frame share and sun blind stay at the defaults of a new window. Tests on
    // solar gains therefore set what their expected figures rest on, or assert it first.
    static TEpuTransparantDeel &AddRaam(TEpuScheidingsConstructieData &c, double a, double u = 1.8)
    {
        auto *deel = c.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
        deel->SetA(a);
        deel->SetU(u);
        return *deel;
    }

    // Sets the length alone. The loss per metre stays at its default, for which the ground floor
    // tests expect 1.2, so 40 m gives 48 in a month.
    static TEpuKoudebrugLS &AddBrugLS(TEpuScheidingsConstructieData &c, double lengte)
    {
        auto *brug = c.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
        brug->SetLengte(lengte);
        return *brug;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Step 7

TEST_F(EpuEnvelope, TheCollectorsServingASectorAddTheirSolarHeat)
{
    TEpuEnergiesectorData &eerste = Sector(20, 100);
    TEpuEnergiesectorData &tweede = AddSector(20, 100);
    auto collector = [&](const TEpuEnergiesectorData &sector, double aze) {
        auto *c = root.GetCollectorenVerwarming()->CreateChild<TEpuCollectorVerwarmingData>();
        c->SetReference(root.NextReference());
        c->SetReferenceSector(ReferenceOf(sector));
        c->SetAze(aze);
        return c;
    };
    // Both collectors point to the first sector, so the second must end at zero. With different
    // areas, 4 and 6, counting one of them twice or leaving one out would show in the sum.
    const auto *a = collector(eerste, 4);
    const auto *b = collector(eerste, 6);
    tweede.SetQzonZe(3, 99); // an earlier run's value does not stay
    BerekenEpuQzonZe(root);
    // Index 0 holds the year and 1 to 12 the months. The sum per sector has to hold for the year
    // as well.
    for (int m = 0; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(eerste.GetQzonZe(m), a->GetQzonZe(m) + b->GetQzonZe(m)) << m;
        EXPECT_DOUBLE_EQ(tweede.GetQzonZe(m), 0) << m;
    }
    // The comparisons above would also pass if the collectors gave nothing at all; this rules that
    // out.
    EXPECT_GT(eerste.GetQzonZe(6), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, U-values and the ground factor

struct UCase {
    // One row of the U-value table: the orientation code, the resistance of the construction, the
    // crawl space figure, and the expected U in two decimals.
    int32_t orientatie;
    double rc, hkr, u;
};

// Has no members of its own; TEST_P needs a named class that carries the parameter type.
class EpuUVanRc : public ::testing::TestWithParam<UCase> {};

TEST_P(EpuUVanRc, FollowsTheSurfaceResistancesAndTheGround)
{
    // A const tree is enough, because the function reads its settings and writes nothing. The
    // thermal bridge method stays at its default, the fixed one.
    const TEpuProjectData root(nullptr);
    const UCase &c = GetParam();
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, c.orientatie, 0, c.hkr, c.rc), c.u);
}

// The expected figures are rounded to two decimals: 1 / 2.67 = 0.3745 gives 0.37 and 1 / 2.76 =
// 0.3623 gives 0.36. In the last row the total resistance is zero, and the result must then be 0
// instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, EpuUVanRc,
                         ::testing::Values(UCase{0, 3.5, 0, 0.27},   // flat roof
                                           UCase{-11, 3.5, 0, 0.12}, // ground floor
                                           UCase{-12, 3.5, 6, 0.13}, // crawl space, R 7.67
                                           UCase{-1, 2.5, 0, 0.37},  // façade: 1 / 2.67
                                           UCase{-9, 2.5, 0, 0.37},  // below: 1 / 2.71
                                           UCase{-10, 2.5, 0, 0.36}, // water: 1 / 2.76
                                           UCase{-13, 0, 0, 5.88},   // ventilated: 1 / 0.17
                                           UCase{99, 0, 0, 0}));     // a missing space: no resistance

TEST(EpuUVanRcAor, TowardsAnAdjacentSpaceTheOutsideResistanceFollowsTheMethod)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    auto *aor = root.GetAORs()->CreateChild<TEpuAorData>();
    aor->SetReference(root.NextReference());
    // The reference is passed where the other cases pass a fixed orientation code. The argument
    // after it, 0, 2 or 3 below, tells which kind of surface faces the space.
    const int32_t r = ReferenceOf(*aor);
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 2, 0, 2.5), RoundDecimals(2, 1 / 2.71)); // fixed: 0.17 + 0.04
    root.SetKoudebrugMethode(kmKoudebrugUitgebreid);
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 2, 0, 2.5), RoundDecimals(2, 1 / 2.84)); // 0.17 twice
    // Kind 0 adds 0.2 to the resistance, so 1 / 2.7 gives 0.37. Kind 3 on the next line adds
    // nothing, which leaves 1 / 2.5 = 0.4.
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 0, 0, 2.5), RoundDecimals(2, 1 / 2.7));
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 3, 0, 2.5), RoundDecimals(2, 1 / 2.5));
}

TEST(EpuGrondfactor, OnlyThirteenNineteenAndTwentyTwoDegreesHaveOne)
{
    // The factor is a temperature difference towards the ground divided by the one towards the
    // outside air, which is 2.5 °C in January: 9 / 16.5 = 0.545.
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 19), 9 / (19 - 2.5));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 22), 12 / (22 - 2.5));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(12, 13), 3 / (13 - 3.4));
    // July is 17 °C outside, warmer than a space of 13 °C, so 13 - 17 would make the factor
    // negative. The figures of 19 °C are used instead: 9 / 2 = 4.5. The next line shows that 22 °C
    // is likewise replaced by 24 in July, giving 14 / 7 = 2.
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(7, 13), 9 / (19 - 17.0));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(7, 22), 14 / (24 - 17.0));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 18.6), 9 / (19 - 2.5)); // rounds to 19
    // Rounds to 21, which has no factor. The result is 0, not the factor of a neighbouring
    // temperature.
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 21.25), 0);
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 18.5), 0); // half to even: 18
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 19.5), 0); // half to even: 20
    // Months run from 1 to 12. Index 0, which stands for the year in the monthly results, has no
    // factor, and neither has 13.
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(0, 19), 0);
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(13, 19), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, transmission

TEST_F(EpuEnvelope, HkrOnlyCountsAboveACrawlSpaceAndEveryPartGetsItsU)
{
    Sector(20, 100);
    // Both parts are entered with the same resistance and the same Hkr of 6, so the difference in
    // the results comes from the orientation alone.
    TEpuDichtDeel &dak = AddDicht(AddConstructie(Sector1(root), 0), 3.5, 10, 6);
    TEpuDichtDeel &kruip = AddDicht(AddConstructie(Sector1(root), -12), 3.5, 10, 6);
    BerekenEpuScheidingsconstructies(root);
    // The calculation writes back to the part: the 6 entered for the roof is gone afterwards and
    // would not return if the construction later became a crawl space floor.
    EXPECT_DOUBLE_EQ(dak.GetHkr(), 0);
    EXPECT_DOUBLE_EQ(dak.GetU(), 0.27);
    EXPECT_DOUBLE_EQ(kruip.GetHkr(), 6);
    EXPECT_DOUBLE_EQ(kruip.GetU(), 0.13);
}

TEST_F(EpuEnvelope, AFixedMethodGroundFloorAtAnIndoorTemperatureWithoutFactorCountsOnlyItsEdge)
{
    // These round to 21, 18 and 20, none of which has a ground factor according to the test of
    // GetEpuGrondfactor. The two halves are there because rounding them away from zero would give
    // 19 and 20, and 19 does have a factor.
    for (const double ti : {21.25, 18.5, 19.5}) {
        TEpuEnergiesectorData &sector = Sector(ti, 100);
        // Each pass works on the same sector 1. Without emptying it the floors of earlier passes
        // would stay and the sector's totals would double and triple.
        Leeg(sector);
        TEpuScheidingsConstructieData &vloer = AddConstructie(sector, -11, 100);
        AddDicht(vloer, 3.5, 100);
        AddBrugLS(vloer, 40);
        BerekenEpuScheidingsconstructies(root);
        for (int m = 1; m <= 12; ++m) {
            // The area term drops out without a ground factor, and what is left is the edge: 1.2 ×
            // 40 = 48. With one construction in the sector its LS and HT equal that of the floor.
            EXPECT_DOUBLE_EQ(vloer.GetLS(m), 1.2 * 40) << ti << " " << m;
            EXPECT_DOUBLE_EQ(sector.GetLS(m), 1.2 * 40);
            EXPECT_DOUBLE_EQ(sector.GetHT(m), 1.2 * 40);
        }
        // The year is the sum of twelve equal months, 576, not their mean.
        EXPECT_DOUBLE_EQ(sector.GetLS(0), 12 * 1.2 * 40);
        // The loss to the ground goes into LS; LD, the direct loss to the outside, stays zero, so
        // the floor does not count twice in HT.
        EXPECT_DOUBLE_EQ(vloer.GetLD(), 0);
        // The weight with which the floor enters the envelope area: 0.7 × 100 gives the 70 checked
        // on the next line. Walls to the outside have weight 1.
        EXPECT_DOUBLE_EQ(vloer.Getd_waarde(), 0.7);
        EXPECT_DOUBLE_EQ(sector.GetAverlies(), 70);
    }
}

TEST_F(EpuEnvelope, AFixedMethodGroundFloorAtNineteenDegreesCountsTheGround)
{
    TEpuEnergiesectorData &sector = Sector(19, 100);
    TEpuScheidingsConstructieData &vloer = AddConstructie(sector, -11, 100);
    AddDicht(vloer, 3.5, 100); // U 0.12
    AddBrugLS(vloer, 40);
    BerekenEpuScheidingsconstructies(root);
    // The floor's U times its area is 0.12 × 100 = 12. Less 4 that leaves 8, times 9 / 16.5 is
    // 4.36, and the edge adds 48, together about 52.36. The tolerance allows for a different order
    // of the floating point operations.
    EXPECT_NEAR(vloer.GetLS(1), 9 / 16.5 * (12 - 4) + 48, 1e-9);
}

TEST_F(EpuEnvelope, UnderTheFixedMethodAWallTowardsAnAdjacentSpaceCountsLikeAnOutsideWall)
{
    TEpuEnergiesectorData &sector = Sector(20, 100);
    TEpuAorData &aor = AddAor();
    // The space has an outside wall of its own, so the zero LD expected for it below shows that
    // the fixed method skips the space and not that there was nothing to calculate.
    AddDicht(AddConstructie(aor, -1, 20), 2.5, 20);
    TEpuScheidingsConstructieData &wand = AddConstructie(sector, ReferenceOf(aor), 20);
    // Kind 1 gives the wall surface resistances 0.13 and 0.04, the same as a façade.
    wand.SetOrientatieExtra(1);
    AddDicht(wand, 2.5, 15);
    AddRaam(wand, 5, 1.8);
    TEpuScheidingsConstructieData &gevel = AddConstructie(sector, -3, 10);
    AddDicht(gevel, 2.5, 10);
    BerekenEpuScheidingsconstructies(root);
    const double uWand = RoundDecimals(2, 1 / (2.5 + 0.13 + 0.04));
    // Each U gets 0.1 on top under the fixed method. With U = 0.37 this is 0.47 × 15 + 1.9 × 5 =
    // 7.05 + 9.5 = 16.55.
    EXPECT_DOUBLE_EQ(wand.GetLD(), (uWand + 0.1) * 15 + (1.8 + 0.1) * 5);
    EXPECT_DOUBLE_EQ(sector.GetLD(), wand.GetLD() + gevel.GetLD());
    EXPECT_DOUBLE_EQ(aor.GetLD(), 0);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(sector.GetHU(m), 0);
        EXPECT_DOUBLE_EQ(wand.GetHU(m), 0);
    }
    // No reduction factor is worked out under this method. The wall already counts in full in LD,
    // so a share in HU as well would count its loss twice.
    EXPECT_DOUBLE_EQ(aor.GetReductiefactorB(1), 0);
    EXPECT_DOUBLE_EQ(wand.Getd_waarde(), 1);
    // The wall of 20 and the façade of 10, both with weight 1.
    EXPECT_DOUBLE_EQ(sector.GetAverlies(), 30);
}

TEST_F(EpuEnvelope, OfTwoSectorsAdjoiningOneSpaceOnlyTheWarmerCarriesItsLossOnItsFirstConstruction)
{
    root.SetKoudebrugMethode(kmKoudebrugUitgebreid);
    // The cooler sector is five times as large and comes first in the tree. That the other one
    // carries the space shows that temperature goes before area and before order.
    TEpuEnergiesectorData &koel = Sector(19, 500);
    TEpuEnergiesectorData &warm = AddSector(22, 100);
    TEpuAorData &aor = AddAor();
    const int32_t r = ReferenceOf(aor);
    AddDicht(AddConstructie(aor, -1, 30), 2.5, 30);
    AddDicht(AddConstructie(aor, 0, 20), 2.5, 20);
    TEpuScheidingsConstructieData &k1 = AddConstructie(koel, r, 10);
    AddDicht(k1, 2.5, 10);
    TEpuScheidingsConstructieData &w1 = AddConstructie(warm, r, 10);
    AddDicht(w1, 2.5, 10);
    TEpuScheidingsConstructieData &w2 = AddConstructie(warm, r, 5);
    AddDicht(w2, 2.5, 5);
    // The third construction of the warm sector and the only one to the outside; it is fetched
    // below by its index 2, so the order of these additions matters.
    AddDicht(AddConstructie(warm, -1, 10), 2.5, 10);

    // Works on the inputs alone, before any step has run. The next line asks for a reference no
    // sector adjoins and gets 0.
    EXPECT_EQ(GetEpuAorSector(root, r), ReferenceOf(warm));
    EXPECT_EQ(GetEpuAorSector(root, r + 100), 0);
    BerekenEpuScheidingsconstructies(root);

    // Hue, the side from the space to the outside, is 1.5 times the LD of the space's own two
    // constructions.
    const double hue = 1.5 * (aor.GetScheidingsConstructies()->GetItems(0)->GetLD() +
                              aor.GetScheidingsConstructies()->GetItems(1)->GetLD());
    // Hiu, the side from the sectors to the space, takes the constructions of both sectors, so the
    // wall of the cool sector counts here although that sector carries no loss.
    const double hiu = k1.GetLD() + w1.GetLD() + w2.GetLD();
    // With Hue at zero the factor b and the losses derived from it would be zero too, and the
    // equalities below would say nothing.
    EXPECT_GT(hue, 0);
    EXPECT_DOUBLE_EQ(aor.GetLD(), hue / 1.5);
    EXPECT_DOUBLE_EQ(aor.GetHue(3), hue);
    EXPECT_DOUBLE_EQ(aor.GetHiu(3), hiu);
    // The space settles between inside and outside, so the loss through it is the fraction Hue /
    // (Hue + Hiu) of Hiu. The fraction is below 1 as long as Hiu is positive.
    const double b = hue / (hue + hiu);
    EXPECT_DOUBLE_EQ(aor.GetReductiefactorB(3), b);
    EXPECT_DOUBLE_EQ(w2.GetReductiefactorB(3), b);
    // The first construction of the carrying sector holds the loss of the entire space, including
    // the part through the other sector's wall. The second one still gets the factor b but no HU,
    // since otherwise the sum over the sector would count the space more than once.
    EXPECT_DOUBLE_EQ(w1.GetHU(3), b * hiu);
    EXPECT_DOUBLE_EQ(w2.GetHU(3), 0);
    EXPECT_DOUBLE_EQ(k1.GetHU(3), 0);
    EXPECT_DOUBLE_EQ(warm.GetHU(3), b * hiu);
    EXPECT_DOUBLE_EQ(koel.GetHU(3), 0);
    EXPECT_DOUBLE_EQ(warm.GetHU(0), 12 * b * hiu);
    // The constructions towards the space count in the sector only through HU.
    const double buiten = warm.GetScheidingsConstructies()->GetItems(2)->GetLD();
    EXPECT_DOUBLE_EQ(warm.GetLD(), buiten);
    EXPECT_DOUBLE_EQ(warm.GetHT(3), buiten + b * hiu);
    // The cool sector's one construction faces the space and so leaves its direct loss at zero.
    EXPECT_DOUBLE_EQ(koel.GetLD(), 0);
}

TEST_F(EpuEnvelope, OnEqualTemperaturesTheLargerSectorCarriesTheSpace)
{
    Sector(20, 100);
    TEpuEnergiesectorData &groot = AddSector(20, 200);
    TEpuEnergiesectorData &even = AddSector(20, 200);
    TEpuAorData &aor = AddAor();
    const int32_t r = ReferenceOf(aor);
    // A construction without area or parts is enough to make a sector adjoin the space. The
    // smallest sector comes first, so taking the first match would fail. The last two are equal in
    // temperature and area, and there the earlier one wins.
    for (TEpuEnergiesectorData *s : {&Sector1(root), &groot, &even})
        AddConstructie(*s, r);
    EXPECT_EQ(GetEpuAorSector(root, r), ReferenceOf(groot));
}

TEST_F(EpuEnvelope, AWarmMonthLosesNothingForHeatingButStillForCooling)
{
    // 13 °C is below July's outside temperature, which makes the heating difference 13 - 17 = -4.
    TEpuEnergiesectorData &sector = Sector(13, 100);
    TEpuScheidingsConstructieData &gevel = AddConstructie(sector, -1, 10);
    AddDicht(gevel, 2.5, 10);
    BerekenEpuScheidingsconstructies(root);
    const double ht = sector.GetHT(7);
    // A zero loss coefficient would make the heating result zero for the wrong reason and turn the
    // cooling check into 0 = 0.
    EXPECT_GT(ht, 0);
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(7), 0); // 17 °C outside, 13 inside
    // Cooling reckons with 24 °C inside whatever the sector's own temperature is, so the
    // difference in July is 7 K and not -4.
    EXPECT_DOUBLE_EQ(sector.GetQtrKoel(7), ht * (24 - 17.0) * 2.63);
    EXPECT_DOUBLE_EQ(gevel.GetQtVerw(7), 0);
    EXPECT_GT(gevel.GetQtKoel(7), 0);
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(1), (13 - 2.5) * ht * 2.63);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += sector.GetQtrVerw(m);
    // The year adds the months after each has been cut off at zero. Warm months therefore do not
    // reduce the heat lost in cold ones.
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(0), jaar);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, solar gains

TEST(EpuInstraling, TheTableWithZeroOutsideIt)
{
    // The arguments are the month, 1 to 12, and the direction, 0 to 8. The first three lines take
    // entries on the edges of the table and the others step just outside it, where the answer is 0
    // and not an error.
    EXPECT_DOUBLE_EQ(GetEpuInstraling(1, 1), 41);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(6, 0), 574);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(12, 8), 22);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(0, 1), 0);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(13, 1), 0);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(1, 9), 0);
    EXPECT_DOUBLE_EQ(GetEpuInstraling(1, -1), 0);
}

class EpuZonwinst : public EpuEnvelope {
protected:
    // Adds a construction with one window of 10 m² to sector 1 on each call, without clearing what
    // is there, so a test that loops must empty the sector first. A shading factor of 1 means no
    // shade, which keeps the expected gains free of it. The orientation can be changed, so the
    // window need not face south.
    TEpuTransparantDeel &ZuidRaam(uint8_t zonwering, int32_t orientatie = -1)
    {
        TEpuTransparantDeel &raam = AddRaam(AddConstructie(Sector(20, 100), orientatie, 10), 10);
        raam.SetZTA(0.6);
        raam.SetFactorNEN1068(1);
        raam.SetZonwering(zonwering);
        return raam;
    }
};

TEST_F(EpuZonwinst, ASouthWindowGainsByTheMonthsSunBlindFactor)
{
    TEpuTransparantDeel &raam = ZuidRaam(0);
    // The expected gains rest on a glass share of 1 - 0.25. If the default frame share changed,
    // this stops the test before the figures below become puzzling.
    ASSERT_DOUBLE_EQ(raam.GetFKozijn(), 0.25);
    BerekenEpuScheidingsconstructies(root);
    // January for direction 1 is 41 in the table: 41 × 10 × 0.75 × 0.6 × 0.5 = 92.25, where 0.5 is
    // the factor of sun blind code 0. The July figure follows in the same way from 290.
    EXPECT_NEAR(raam.GetQzont(1), 92.25, 1e-9);
    EXPECT_NEAR(raam.GetQzont(7), 652.5, 1e-9);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 1);
    EXPECT_DOUBLE_EQ(Sector1(root).GetQzont(1), raam.GetQzont(1));
    // Qzon adds the gains of windows and opaque parts; this sector has no opaque parts, so it
    // equals the gain of the window.
    EXPECT_DOUBLE_EQ(Sector1(root).GetQzon(7), raam.GetQzont(7));
}

TEST_F(EpuZonwinst, ASunBlindOfCodeOneGainsLessOnlyInSummer)
{
    TEpuTransparantDeel &zonder = ZuidRaam(0);
    // Three windows share one construction and differ in their sun blind alone, so their gains can
    // be compared directly. The shading factor of the two added here stays at its default.
    TEpuTransparantDeel &met = AddRaam(*Sector1(root).GetScheidingsConstructies()->GetItems(0), 10);
    met.SetZTA(0.6);
    met.SetZonwering(1);
    TEpuTransparantDeel &buiten = AddRaam(*Sector1(root).GetScheidingsConstructies()->GetItems(0), 10);
    buiten.SetZTA(0.6);
    buiten.SetZonwering(2);
    BerekenEpuScheidingsconstructies(root);
    for (int m = 1; m <= 12; ++m) {
        const bool zomer = m >= 5 && m <= 9;
        // For code 1 the factor drops from 0.5 to 0.35 in May to September, so July gives 652.5 ×
        // 0.7 = 456.75 against 652.5 without. In the other months the two are equal.
        EXPECT_NEAR(met.GetQzont(m), zonder.GetQzont(m) * (zomer ? 0.35 / 0.5 : 1), 1e-9) << m;
        // Code 2 works with a factor of 1 all year, twice that of code 0: January gives 184.5
        // against 92.25.
        EXPECT_NEAR(buiten.GetQzont(m), zonder.GetQzont(m) * 2, 1e-9) << m;
        // The factor is kept in two fields, one for winter and one for summer, and the one out of
        // season is zero. Their sum is the factor that applies in the month.
        EXPECT_DOUBLE_EQ(met.GetFzw(m), zomer ? 0 : 0.5);
        EXPECT_DOUBLE_EQ(met.GetFzk(m), zomer ? 0.35 : 0);
    }
}

TEST_F(EpuZonwinst, AWindowWithAlmostNoTransmittanceGainsNothing)
{
    TEpuTransparantDeel &raam = ZuidRaam(0);
    // Without a lower limit January would still give 41 × 10 × 0.75 × 0.00005 × 0.5 = 0.0077. The
    // exact zeros below show that such a window is skipped altogether.
    raam.SetZTA(0.00005);
    BerekenEpuScheidingsconstructies(root);
    for (int m = 0; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(raam.GetQzont(m), 0);
}

TEST_F(EpuZonwinst, WindowsTowardsASpaceWaterOrTheGroundGainNothing)
{
    TEpuAorData &aor = AddAor();
    // The reference of a space, then water, the ground and a floor above outside air. These have
    // no sun, and the codes other than 0 to -8 have no direction in the radiation table either.
    for (const int32_t orientatie : {ReferenceOf(aor), -10, -11, -9}) {
        // ZuidRaam adds to what is there, so the window of the previous orientation has to go
        // first.
        Leeg(Sector1(root));
        TEpuTransparantDeel &raam = ZuidRaam(0, orientatie);
        BerekenEpuScheidingsconstructies(root);
        // The window was entered with a shading factor of 1, so the zero is set by the
        // calculation.
        EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 0) << orientatie;
        EXPECT_DOUBLE_EQ(raam.GetFzw(1), 0);
        EXPECT_DOUBLE_EQ(raam.GetQzont(0), 0);
    }
}

TEST_F(EpuZonwinst, OpaquePartsGainOnlyWithALargeOutsideEnvelope)
{
    // With 100 m² of floor area these are envelopes of 1.1 and 1.3 times that area, one on each
    // side of the limit.
    for (const double envelop : {110.0, 130.0}) {
        TEpuEnergiesectorData &sector = Sector(20, 100);
        Leeg(sector);
        // The area of the construction decides whether the envelope is large enough; the gain
        // itself is reckoned over the part of 50 m². Taking the part for both would leave the
        // second case below the limit.
        TEpuScheidingsConstructieData &dak = AddConstructie(sector, 0, envelop - 10);
        TEpuDichtDeel &deel = AddDicht(dak, 2.5, 50);
        AddConstructie(sector, -10, 10);  // water counts in the envelope
        AddConstructie(sector, -11, 500); // the ground does not
        BerekenEpuScheidingsconstructies(root);
        // Above the limit the roof gains U × 503 × 0.045 × 50, or 1131.75 times its U, with 503
        // the radiation on a horizontal surface in May. Below it the gain is exactly zero and not
        // merely smaller.
        const double verwacht = envelop > 120 ? deel.GetU() * 503 * 0.045 * 50 : 0.0;
        EXPECT_NEAR(deel.GetQzonnt(5), verwacht, 1e-9) << envelop;
        EXPECT_NEAR(sector.GetQzonnt(5), verwacht, 1e-9);
    }
}

TEST_F(EpuZonwinst, TheShadingTablesTakeTypeZeroWithTheWindowsAngles)
{
    root.SetSchaduwBepaling(sbEpuNEN5128);
    TEpuTransparantDeel &raam = ZuidRaam(0, -3);
    // Entered so that it would be noticed if the method of the tables still took this factor; it
    // comes into use again after the change of method below.
    raam.SetFactorNEN1068(0.4);
    raam.SetBeschaduwing(10);
    raam.SetBelemmering2(25);
    BerekenEpuScheidingsconstructies(root);
    // The second angle, 25, is the obstruction entered on the window. The type passed is 0,
    // although the window itself says 10.
    const double verwacht = GetSchaduwfactorVerw(0, {0, 25, 0, 0}, {0, 0, 0, 0}, 4, 90);
    EXPECT_DOUBLE_EQ(raam.GetFactorNEN5128(), verwacht);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), verwacht);
    // Type 10 gives another figure for the same angles. Without this check the expectations above
    // could not tell whether type 0 or the window's own type was used.
    EXPECT_NE(verwacht, GetSchaduwfactorVerw(10, {0, 25, 0, 0}, {0, 0, 0, 0}, 4, 90));
    // Changing the method and running again replaces the factor from the tables by the entered
    // 0.4, so nothing of the first run remains.
    root.SetSchaduwBepaling(sbEpuNEN1068);
    BerekenEpuScheidingsconstructies(root);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 0.4);
}

// ---------------------------------------------------------------------------------------------------------
// Step 9

namespace {

class EpuVerlichting : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    // The first function of the default tree, an office until a test gives it another number, as
    // the test of the evening factor does.
    TEpuGebouwfunctieData &Kantoor() { return *SysteemA(root).GetFuncties()->GetItems(0); }
    TEpuVerlichtingsData &Verlichting() { return *Sector1(root).GetVerlichting(); }

    // The new function belongs to sector 1, so its area counts along with that of the office in
    // the weighing. It is returned so that the caller can set further inputs on it.
    TEpuGebouwfunctieData &AddFunctie(uint8_t nummer, double agVerw)
    {
        auto *functie = SysteemA(root).GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        functie->SetReference(root.NextReference());
        functie->SetRefSector(ReferenceOf(Sector1(root)));
        functie->SetGebouwfunctie(nummer);
        functie->SetAgVerw(agVerw);
        return *functie;
    }
};

} // namespace

TEST_F(EpuVerlichting, TheEveningFactorRisesOnlyAboveEightyPercentOfCareWithBeds)
{
    Kantoor().SetGebouwfunctie(11);
    Kantoor().SetAgVerw(100);
    BerekenEpuVerlichting(root);
    // Care with beds takes all of the area here, 100 out of 100.
    EXPECT_DOUBLE_EQ(Verlichting().GetFAvond(), 0.8);
    Kantoor().SetAgVerw(80);
    AddFunctie(1, 20);
    BerekenEpuVerlichting(root);
    // 80 out of 100 is exactly 80 percent. The limit itself does not count as above it, so the
    // factor falls back to 0.5.
    EXPECT_DOUBLE_EQ(Verlichting().GetFAvond(), 0.5);
}

TEST_F(EpuVerlichting, TheFixedMethodWeighsTheFunctionsAndTheControl)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetEverl(30);
    AddFunctie(2, 300).SetEverl(10);
    Verlichting().SetRegelingVerlichting(1);
    BerekenEpuVerlichting(root);
    // The area-weighted mean, (3000 + 3000) / 400 = 15. A plain mean of 30 and 10 would give 20.
    EXPECT_DOUBLE_EQ(Verlichting().GetEvl(), (30 * 100 + 10 * 300) / 400.0);
    EXPECT_DOUBLE_EQ(Verlichting().GetFregelKunstl(), 0.8);
    // 400 × 15 × 0.8 = 4800, and 4800 × 3.6 / 0.39 is about 44308. The 0.8 is the factor of
    // control code 1 checked on the line above.
    EXPECT_NEAR(Verlichting().GetQprimVlForfaitair(), 400 * 15 * 0.8 * 3.6 / 0.39, 1e-9);
}

TEST_F(EpuVerlichting, AMissingLightingSectorIsMadeWithTheTreesNextReference)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetTDag(2000);
    Kantoor().SetTAvond(500);
    Verlichting().SetVermogenPerM2(10);
    // Has to be read before the run, because making the lighting sector takes the next number and
    // moves the last reference on.
    const int32_t volgende = root.GetReference()->GetLastReference() + 1;
    BerekenEpuVerlichting(root);
    ASSERT_EQ(Verlichting().GetVerlichtingssectoren()->Count(), 1);
    const TEpuVerlichtingsSectorData &l = *Verlichting().GetVerlichtingssectoren()->GetItems(0);
    EXPECT_EQ(ReferenceOf(l), volgende);
    EXPECT_EQ(l.GetRegelingVerlichting(), 3);
    // The made sector covers the entire area of the energy sector and is lit by artificial light
    // throughout, so no daylight saving enters.
    EXPECT_DOUBLE_EQ(l.GetAVerlichting(), 100);
    EXPECT_DOUBLE_EQ(l.GetAKunstlicht(), 100);
    const double p = Verlichting().GetVermogenRound();
    // Each energy figure below is a multiple of this power; at zero they would agree whatever the
    // hours were.
    EXPECT_GT(p, 0);
    EXPECT_DOUBLE_EQ(l.GetEKunst(), 2000 * p);
    // The day hours count in full and the evening hours times the evening factor, 0.5 for an
    // office: 250 p against 2000 p by day.
    EXPECT_DOUBLE_EQ(l.GetEAvond(), p * 0.5 * 500);
    EXPECT_DOUBLE_EQ(Verlichting().GetQprimVlWerkelijk(), l.GetEvl() * 3.6 / 0.39);
    BerekenEpuVerlichting(root); // a second run makes no second sector
    EXPECT_EQ(Verlichting().GetVerlichtingssectoren()->Count(), 1);
}

TEST_F(EpuVerlichting, TheOpenVersionTakesTheSuppliedBurningHoursOnlyWhileSet)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetTDag(2000);
    Kantoor().SetTAvond(500);
    // The supplied hours are entered from the start, so the first run has them at hand and must
    // still take 2000 from the function.
    Verlichting().SetOpenTDag(1500);
    Verlichting().SetOpenTAvond(100);
    BerekenEpuVerlichting(root);
    EXPECT_DOUBLE_EQ(Verlichting().GetTDag(), 2000);
    root.SetOpenVersion(true);
    BerekenEpuVerlichting(root);
    EXPECT_DOUBLE_EQ(Verlichting().GetTDag(), 1500);
    EXPECT_DOUBLE_EQ(Verlichting().GetTAvond(), 100);
}

// ---------------------------------------------------------------------------------------------------------
// Step 10

TEST(EpuCapaciteit, ByFloorAndCeilingOfTheBuildingOrTheSectorOrFromTheMaterials)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
    TEpuCapaciteitGebouwData &gebouw = *root.GetCapaciteitGebouw();
    TEpuCapaciteitSectorData &sector = *Sector1(root).GetCapaciteit();
    struct Case {
        uint8_t vloer, plafond;
        double perM2;
    };
    // The capacity per m² times 100 m². With floor code 0 the ceiling makes no difference, 55 in
    // both cases; with codes 1 and 2 it does. Floor code 3 is past the table and gives 0.
    for (const Case &c : {Case{0, 0, 55}, Case{0, 1, 55}, Case{1, 0, 110}, Case{1, 1, 180}, Case{2, 0, 180},
                          Case{2, 1, 360}, Case{3, 0, 0}}) {
        gebouw.SetVloer(c.vloer);
        gebouw.SetPlafond(c.plafond);
        BerekenEpuCapaciteit(root);
        EXPECT_DOUBLE_EQ(sector.GetCEenvoudig(), c.perM2 * 100) << int(c.vloer) << int(c.plafond);
        EXPECT_DOUBLE_EQ(sector.GetC(), c.perM2 * 100);
    }
    // The loop left the building at floor code 3, which gives 0. The 11000 expected below can
    // therefore come from nothing but the sector's own floor code 1.
    gebouw.SetNiveau(cbSector);
    sector.SetVloer(1);
    auto *materiaal = sector.GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>();
    // The material is entered while the simple method still applies, so the first run below also
    // shows that it is ignored until the method changes.
    materiaal->SetOppervlak(10);
    materiaal->SetCapaciteitPerM2(1000);
    BerekenEpuCapaciteit(root);
    EXPECT_DOUBLE_EQ(sector.GetC(), 110 * 100);
    gebouw.SetMethode(cbEpuWerkelijk);
    BerekenEpuCapaciteit(root);
    EXPECT_DOUBLE_EQ(sector.GetCUitgebreid(), materiaal->GetCapaciteit());
    EXPECT_DOUBLE_EQ(sector.GetC(), materiaal->GetCapaciteit());
}

// ---------------------------------------------------------------------------------------------------------
// Step 11

TEST(EpuInfiltratie, TheAirVolumeMethodReadsTheTableByClassAndHeight)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    TEpuInfiltratieGebouwData &gebouw = *root.GetInfiltratieGebouw();
    const TEpuInfiltratieSectorData &sector = *Sector1(root).GetInfiltratie();
    struct Case {
        double q;
        uint8_t h;
        double uvInf;
    };
    // A figure of 0 is a row of its own and not the tightest class: at height 2 it gives 1.35,
    // against 0.15 for 0.1. The lower limit of a class belongs to it, as 0.2 shows by giving 0.18.
    for (const Case &c : {Case{0.5, 1, 0.16}, Case{0, 0, 0.5}, Case{0, 2, 1.35}, Case{0.1, 2, 0.15},
                          Case{0.2, 2, 0.18}, Case{0.99, 1, 0.29}, Case{1.0, 2, 0.72}}) {
        gebouw.SetQv10KarM2(c.q);
        gebouw.SetGebouwhoogte(c.h);
        BerekenEpuInfiltratie(root);
        EXPECT_DOUBLE_EQ(sector.GetUvInf(), c.uvInf) << c.q << " " << int(c.h);
    }
    // Height codes run from 0 to 2. One past them raises an error and is not replaced by a nearby
    // value.
    gebouw.SetGebouwhoogte(3);
    EXPECT_THROW(BerekenEpuInfiltratie(root), ERangeError);
    gebouw.SetMethode(ibSector); // the sector's own inputs count
    // The building still has height 3, so this run would throw as well if its inputs were read.
    // The sector's untouched inputs give 0.5, the same as figure 0 at height 0 in the table.
    BerekenEpuInfiltratie(root);
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.5);
}

TEST(EpuInfiltratie, TheConstructionMethodAddsItsTermsAndKeepsAMinimum)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    root.SetBerekeningInfil(biScheidingsconstructie);
    // A mechanical supply, so the 0.1 for natural supply stays out until the last part of the test
    // sets it back to 0.
    SysteemA(root).SetKeuzeLuchttoevoer(1);
    TEpuInfiltratieGebouwData &gebouw = *root.GetInfiltratieGebouw();
    gebouw.SetNaadlengte(1);
    gebouw.SetLengteklasse(1);
    gebouw.SetKierklasse(2);
    gebouw.SetGebouwhoogte(2);
    BerekenEpuInfiltratie(root);
    const TEpuInfiltratieSectorData &sector = *Sector1(root).GetInfiltratie();
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.72);
    gebouw.SetLengteklasse(0);
    gebouw.SetGebouwhoogte(1);
    BerekenEpuInfiltratie(root); // 0.1 alone
    // The sum is below the minimum and is raised to 0.15.
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.15);
    SysteemA(root).SetKeuzeLuchttoevoer(0);
    // The door's 20 is divided by the area, so the area has to be set before this term can be
    // checked: 20 / 100 = 0.2.
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
    gebouw.SetDeurenZonderTochtsluis(1);
    BerekenEpuInfiltratie(root); // 0.1 + 0.1 natural supply + 20/100 for the door
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.4);
}

// ---------------------------------------------------------------------------------------------------------
// Step 12

namespace {

// Takes a const tree but returns a system that can be changed, so one helper serves both the
// setting up of a tree and the reading of results from a const one.
TEpuVerwarmingsSysteemData &Verwarming(const TEpuProjectData &root)
{
    return *root.GetVerwarmingssystemen()->GetItems(0);
}

// Places the system in the tree without linking it to a sector; the caller sets SetRefKoeling
// where a sector has to use it. Code 0 for the second machine means there is none.
TEpuKoelsysteemData &AddKoelsysteem(TEpuProjectData &root, uint8_t eerste, uint8_t tweede)
{
    auto *systeem = root.GetKoeling()->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
    systeem->SetReference(root.NextReference());
    systeem->GetEersteToestel()->SetToestel(eerste);
    systeem->GetTweedeToestel()->SetToestel(tweede);
    return *systeem;
}

// The office of the default tree: 100 m² in sector 1 at 20 °C, a minimum ventilation of 1 dm³/s per m² (so
// QvMin 80 and UvMin 0.8), infiltration 0.2 and a ventilation factor of 0.5.
class EpuVentilatie : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    TEpuGebouwfunctieData &Kantoor() { return *SysteemA(root).GetFuncties()->GetItems(0); }
    TEpuVentilatieData &V() { return *Sector1(root).GetVentilatie(); }

    void SetUp() override
    {
        Kantoor().SetAgVerw(100);
        // The minimum of 1.0 per m² over 100 m² is multiplied by 0.8, which gives the flow of 80.
        // The test with several functions works that factor out over their sum.
        Kantoor().SetUvMin(1.0);
        Sector1(root).SetTi(20);
        // Entered directly as if step 11 had run, so the ventilation figures do not depend on the
        // infiltration tables.
        Sector1(root).GetInfiltratie()->SetUvInf(0.2);
        V().SetFvent(0.5);
    }

    // Code 0 is natural and 1 mechanical. Together the two decide which other inputs count, and
    // the calculation resets those that do not, so a test sets them again after changing the
    // system.
    void Lucht(uint8_t toevoer, uint8_t afvoer)
    {
        SysteemA(root).SetKeuzeLuchttoevoer(toevoer);
        SysteemA(root).SetKeuzeLuchtafvoer(afvoer);
    }
};

} // namespace

TEST_F(EpuVentilatie, MechanicalSupplyAndExhaustWithHeatRecoveryAndNightCooling)
{
    Lucht(1, 1);
    SysteemA(root).SetKoelingAanwezig(true); // AgKoel 100
    V().SetKeuzeWtw(1);
    V().SetKeuzeUvNKoel(1);
    V().SetQvMWerk(150); // UvMmax 1.5: class value 1.4
    BerekenEpuVentilatie(root);
    EXPECT_DOUBLE_EQ(V().GetUvInf(), 0.2);
    EXPECT_EQ(V().GetBuitenlucht(), 7);
    EXPECT_DOUBLE_EQ(V().GetFregelVent(), 1.0);
    EXPECT_DOUBLE_EQ(V().GetNwtw(), 0.65);
    EXPECT_DOUBLE_EQ(V().GetQvMin(), 80);
    EXPECT_DOUBLE_EQ(V().GetUvMin(), 0.8);
    EXPECT_DOUBLE_EQ(V().GetUvMmax(), 1.5);
    EXPECT_DOUBLE_EQ(V().GetUvM(), 1.4);
    EXPECT_DOUBLE_EQ(V().GetUvNVerw(), 0);
    // The mechanical rate times the control factor, 1.4 × 1.0. It stays above the minimum of 0.8,
    // so the minimum plays no part here.
    EXPECT_DOUBLE_EQ(V().GetUvME(), 1.4);
    EXPECT_DOUBLE_EQ(V().GetUvNKoel(), 0.5);
    // Half of 1.9 is 0.95. Neither heat recovery nor infiltration enters the rate for cooling.
    EXPECT_DOUBLE_EQ(V().GetUvKoel(), (1.4 + 0.5) * 0.5);
    EXPECT_DOUBLE_EQ(V().GetHventKoel(), 0.95 * 1.2 * 100);
    // Heat recovery leaves 0.35 of the mechanical air: 0.35 × 1.4 × 0.5 = 0.245. Infiltration is
    // added after that and is reduced neither by recovery nor by the ventilation factor, giving
    // 0.445 and a coefficient of 53.4.
    const double uvVerw = (1 - 0.65) * 1.4 * 0.5 + 0.2;
    EXPECT_DOUBLE_EQ(V().GetUvVerw(), uvVerw);
    EXPECT_DOUBLE_EQ(V().GetHventVerw(), uvVerw * 1.2 * 100);
    const TEpuEnergiesectorData &sector = Sector1(root);
    EXPECT_DOUBLE_EQ(sector.GetQventVerw(1), (20 - 2.5) * uvVerw * 120 * 2.63);
    // The sector is at 20 °C, so July at 17 °C outside still costs heat: 3 × 53.4 × 2.63 is about
    // 421.
    EXPECT_DOUBLE_EQ(sector.GetQventVerw(7), (20 - 17.0) * uvVerw * 120 * 2.63);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += sector.GetQventVerw(m);
    EXPECT_DOUBLE_EQ(sector.GetQventVerw(0), jaar);
    EXPECT_FALSE(V().GetKoudeLaden());
    EXPECT_DOUBLE_EQ(V().GetNwtwKl(), 0);
}

TEST_F(EpuVentilatie, TheMechanicalRateTakesTheClassOfTheLargestRate)
{
    Lucht(1, 1);
    struct Case {
        double qvMWerk, uvM;
    };
    // Divided by 100 m² these are rates, so 19.9 becomes 0.199 and falls in the class of 0. The
    // lower limit belongs to the class, and the class value may lie above the rate: 0.2 gives 0.3.
    // From 9.6 on it stays 10, however large the flow.
    for (const Case &c : {Case{0, 0}, Case{19.9, 0}, Case{20, 0.3}, Case{119, 1.0}, Case{120, 1.4},
                          Case{450, 4.8}, Case{959, 9.2}, Case{960, 10}, Case{5000, 10}}) {
        V().SetQvMWerk(c.qvMWerk);
        BerekenEpuVentilatie(root);
        EXPECT_DOUBLE_EQ(V().GetUvM(), c.uvM) << c.qvMWerk;
    }
}

TEST_F(EpuVentilatie, TheHeatRecoveryFollowsItsChoiceOnlyWithMechanicalSupplyAndExhaust)
{
    struct Case {
        uint8_t toevoer, afvoer, keuze;
        double ingevoerd;
        uint8_t keuzeNa;
        double nwtw;
    };
    // Choice 5 takes the entered efficiency down to a step of 0.05, so 0.78 becomes 0.75 although
    // 0.80 is nearer. 0.7495 also gives 0.75 and not 0.70, so falling a hair short of a step does
    // not cost the step. Choice 6 takes the entry as it is. An exhaust code of 2 does not count as
    // mechanical here.
    for (const Case &c :
         {Case{1, 1, 5, 0.78, 5, 0.75}, Case{1, 1, 5, 0.7495, 5, 0.75}, Case{1, 1, 1, 0, 1, 0.65},
          Case{1, 1, 3, 0, 3, 0.6}, Case{1, 1, 4, 0, 4, 0.7}, Case{1, 1, 6, 0.33, 6, 0.33},
          Case{1, 0, 5, 0.78, 0, 0}, Case{0, 1, 1, 0, 0, 0}, Case{1, 2, 1, 0, 0, 0}}) {
        Lucht(c.toevoer, c.afvoer);
        // The run overwrites both the choice and the efficiency, so each case has to enter them
        // afresh.
        V().SetKeuzeWtw(c.keuze);
        V().SetNwtw(c.ingevoerd);
        BerekenEpuVentilatie(root);
        EXPECT_EQ(V().GetKeuzeWtw(), c.keuzeNa) << int(c.toevoer) << int(c.afvoer) << int(c.keuze);
        EXPECT_DOUBLE_EQ(V().GetNwtw(), c.nwtw) << int(c.toevoer) << int(c.afvoer) << int(c.keuze);
    }
}

TEST_F(EpuVentilatie, ANaturalSupplyWithMechanicalExhaustExtractsTheMinimumWithoutHeatRecovery)
{
    Lucht(0, 1);
    // This input and the next two make no sense with a natural supply. They are entered so that
    // the zeros below show that the calculation clears them.
    V().SetBuitenlucht(3);
    V().SetKeuzeWtw(1);
    V().SetQvMWerk(150);
    BerekenEpuVentilatie(root);
    EXPECT_EQ(V().GetBuitenlucht(), 0);
    EXPECT_DOUBLE_EQ(V().GetFregelVent(), 0);
    EXPECT_EQ(V().GetKeuzeWtw(), 0);
    EXPECT_DOUBLE_EQ(V().GetNwtw(), 0);
    // The entered flow of 150 is wiped from the tree and does not come back when the supply is
    // later made mechanical.
    EXPECT_DOUBLE_EQ(V().GetQvMWerk(), 0);
    EXPECT_DOUBLE_EQ(V().GetUvM(), V().GetUvMin());
    EXPECT_DOUBLE_EQ(V().GetUvM(), 0.8);
    EXPECT_DOUBLE_EQ(V().GetUvME(), 0.8); // not UvM × FregelVent = 0, since UvMin is above that
    EXPECT_DOUBLE_EQ(V().GetUvNVerw(), 0);
    // 0.6, the same total as without mechanical air at all. There the 0.8 comes in through
    // UvNVerw, here through UvME.
    EXPECT_DOUBLE_EQ(V().GetUvVerw(), 0.8 * 0.5 + 0.2);
}

TEST_F(EpuVentilatie, WithoutMechanicalAirTheMinimumComesNaturally)
{
    Lucht(0, 0);
    BerekenEpuVentilatie(root);
    EXPECT_DOUBLE_EQ(V().GetUvM(), 0);
    EXPECT_DOUBLE_EQ(V().GetUvME(), 0);
    // The minimum of 0.8 is supplied naturally instead, so the sector's total is again 0.6.
    EXPECT_DOUBLE_EQ(V().GetUvNVerw(), 0.8);
    EXPECT_DOUBLE_EQ(V().GetUvVerw(), 0.8 * 0.5 + 0.2);
}

TEST_F(EpuVentilatie, TheOutsideAirCodeBecomesSevenOnlyWhereThePlainChoiceIsMissing)
{
    struct Case {
        uint8_t toevoer, afvoer, buitenlucht, na;
        double fregel;
    };
    // Which codes are valid depends on the exhaust as well as the supply: 2 stays with both
    // mechanical, while 3 beside a natural exhaust becomes 7. A natural supply turns the code into
    // 0. The last figure is the control factor that goes with the resulting code.
    for (const Case &c :
         {Case{1, 1, 0, 7, 1.0}, Case{1, 1, 2, 2, 0.6}, Case{1, 0, 3, 7, 1.0}, Case{1, 0, 5, 5, 0.6},
          Case{1, 0, 4, 4, 0.8}, Case{1, 1, 6, 6, 0.4}, Case{0, 1, 5, 0, 0}}) {
        Lucht(c.toevoer, c.afvoer);
        V().SetBuitenlucht(c.buitenlucht);
        BerekenEpuVentilatie(root);
        EXPECT_EQ(V().GetBuitenlucht(), c.na) << int(c.toevoer) << int(c.afvoer) << int(c.buitenlucht);
        EXPECT_DOUBLE_EQ(V().GetFregelVent(), c.fregel) << int(c.buitenlucht);
    }
}

TEST_F(EpuVentilatie, TheSuppliedAirInSummerIsWarmerUnderAMechanicalSupply)
{
    SysteemA(root).SetKoelingAanwezig(true);
    V().SetKeuzeUvNKoel(1);
    for (const uint8_t toevoer : {1, 0}) {
        Lucht(toevoer, 1);
        BerekenEpuVentilatie(root);
        const double hventKoel = V().GetHventKoel();
        ASSERT_GT(hventKoel, 0);
        // June is 15.5 °C outside, and mechanically supplied air is taken at 17, 1.5 K warmer. It
        // therefore removes less heat: a difference of 7 K against 8.5 K.
        const double kelvin = toevoer != 0 ? 24 - 17.0 : 24 - 15.5;
        EXPECT_DOUBLE_EQ(Sector1(root).GetQventKoel(6), hventKoel * kelvin * 2.63) << int(toevoer);
    }
}

TEST_F(EpuVentilatie, ASectorAtZeroDegreesLosesNoVentilationHeat)
{
    Lucht(1, 1);
    Sector1(root).SetTi(0);
    BerekenEpuVentilatie(root);
    // Air does flow and would carry heat, so the zeros below come from the temperature and not
    // from an empty ventilation.
    ASSERT_GT(V().GetHventVerw(), 0);
    for (int m = 0; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(Sector1(root).GetQventVerw(m), 0) << m;
}

TEST_F(EpuVentilatie, NightVentilationCountsOnlyWhereTheSystemCools)
{
    Lucht(1, 1);
    V().SetKeuzeUvNKoel(2);
    BerekenEpuVentilatie(root);
    // The choice itself is cleared when the system does not cool. It has to be entered again after
    // cooling is switched on, as happens below.
    EXPECT_EQ(V().GetKeuzeUvNKoel(), 0);
    EXPECT_DOUBLE_EQ(V().GetUvNKoel(), 0);
    EXPECT_DOUBLE_EQ(V().GetHventKoel(), 0); // no cooled area
    SysteemA(root).SetKoelingAanwezig(true);
    V().SetKeuzeUvNKoel(3);
    V().SetUvNKoel(1.25);
    BerekenEpuVentilatie(root);
    EXPECT_DOUBLE_EQ(V().GetUvNKoel(), 1.25); // an entered rate
}

TEST_F(EpuVentilatie, TheAuxiliaryEnergyOfTheHeatRecovery)
{
    Lucht(1, 1);
    V().SetKeuzeWtw(5);
    V().SetPHulpWTW(0.05);
    V().SetEHulpVorstEl(100);
    BerekenEpuVentilatie(root);
    // Half of 0.05 over the 8760 hours of a year is 219; with the 100 for frost protection that is
    // 319, and 319 × 3.6 / 0.39 is about 2944.6. The 0.5 is the ventilation factor set in SetUp.
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwEl(), (0.5 * 0.05 * 8760 + 100) * 3.6 / 0.39);
    V().SetPHulpWTW(0); // frost protection alone counts nothing
    BerekenEpuVentilatie(root);
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwEl(), 0);
    V().SetEHulpVorstEl(0);
    V().SetQhulpWtwEl(7); // with neither, the entered figure stays
    BerekenEpuVentilatie(root);
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwEl(), 7);
    V().SetKeuzeWtw(1);
    BerekenEpuVentilatie(root);
    // Choice 1 is not an entered efficiency, so the auxiliary energy is cleared and the 7 from
    // before does not stay.
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwEl(), 0);
}

TEST_F(EpuVentilatie, TheFrostHeatIsDividedByTheHeatingEfficiencyOfThisRun)
{
    Lucht(1, 1);
    V().SetKeuzeWtw(5);
    V().SetQHulpVorst(1000);
    TEpuVerwarmingsToestelData &ketel = *Verwarming(root).GetPreferent();
    ketel.SetToestel(9);
    ketel.SetHrKetelType(1);
    ketel.SetHrKetelTemp(1); // 0.925 below 500 m²
    BerekenEpuVentilatie(root);
    // Without a heating system there is no efficiency to divide by; the result is 0 and not an
    // infinite figure.
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwTh(), 0); // the sector has no heating system yet
    Sector1(root).SetRefVerwarming(ReferenceOf(Verwarming(root)));
    Sector1(root).SetNopwVerw(0.5); // an earlier run's value counts for nothing
    BerekenEpuVentilatie(root);
    // The sector's own field is filled in step 13, after ventilation. Dividing by the 0.5 found
    // there would give 2000; the boiler's efficiency gives about 1081.
    EXPECT_DOUBLE_EQ(V().GetQhulpWtwTh(), 1000 / 0.925);
}

TEST_F(EpuVentilatie, ColdStorageChargesTheHeatRecovery)
{
    Lucht(1, 1);
    SysteemA(root).SetKoelingAanwezig(true);
    TEpuKoelsysteemData &koel = AddKoelsysteem(root, 1, 4);
    // Cold storage, machine code 4, counts for ventilation once the sector refers to the system
    // that holds it.
    Sector1(root).SetRefKoeling(ReferenceOf(koel));
    BerekenEpuVentilatie(root);
    EXPECT_TRUE(V().GetKoudeLaden());
    EXPECT_DOUBLE_EQ(V().GetNwtwKl(), 0.4);
    // The efficiency of 0.4 for charging takes the place of ordinary heat recovery in the same
    // formula. Naturally supplied air passes unreduced.
    EXPECT_DOUBLE_EQ(V().GetUvVerw(), ((1 - 0.4) * V().GetUvME() + V().GetUvNVerw()) * 0.5 + 0.2);
    // A first machine of its own efficiency stands alone, so the storage behind it does not count.
    koel.GetEersteToestel()->SetToestel(6);
    BerekenEpuVentilatie(root);
    EXPECT_FALSE(V().GetKoudeLaden());
    EXPECT_DOUBLE_EQ(V().GetNwtwKl(), 0);
}

TEST(EpuVentilatieBerekend, ReadingTheMinimumFlowOfAStaleTreeCalculatesTheSumOverTheFunctions)
{
    TEpuProjectData root(nullptr);
    TEpuEnergiesectorData &sector = Sector1(root);
    TEpuGebouwfunctieData &kantoor = *SysteemA(root).GetFuncties()->GetItems(0);
    kantoor.SetAgVerw(100);
    auto functie = [&](uint8_t nummer, double agVerw) {
        auto *f = SysteemA(root).GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        f->SetReference(root.NextReference());
        f->SetRefSector(ReferenceOf(sector));
        f->SetGebouwfunctie(nummer);
        f->SetAgVerw(agVerw);
        return f;
    };
    const TEpuGebouwfunctieData *school = functie(2, 50);
    functie(12, 20); // a common space has no minimum of its own
    // There is no Calculating object here, and the tree must be stale before the read. The getter
    // below then calculates the entire tree by itself.
    ASSERT_FALSE(root.GetCalculated());
    const double qvMin = sector.GetVentilatie()->GetQvMin();
    EXPECT_TRUE(root.GetCalculated());
    // The minima come from the table of functions, as none was entered. They are checked to be
    // positive so that the sum below is not a match of zeros.
    EXPECT_GT(kantoor.GetUvMin(), 0);
    EXPECT_GT(school->GetUvMin(), 0);
    // The common space's 20 m² counts in neither the flow nor the weighing. The factor 0.8 applies
    // to the sum over the other two.
    EXPECT_DOUBLE_EQ(qvMin, (kantoor.GetUvMin() * 100 + school->GetUvMin() * 50) * 0.8);
}

// ---------------------------------------------------------------------------------------------------------
// Step 13

struct VerwToestelCase {
    // The defaults let a case name only the fields its generator uses. Designated initialisers
    // must follow the order of declaration, so moving a field here breaks the cases below. The
    // area defaults to 100, which is on the small side of the 500 m² limit.
    const char *naam;
    uint8_t toestel = 0;
    double agVerw = 100;
    uint8_t wpType = 0, wpTemp = 0, wpBron = 0, wkType = 0, derden = 0, hrType = 0, hrTemp = 0;
    double eigen = 0;
    double verwacht = 0;
};

class EpuNopwVerwToestel : public ::testing::TestWithParam<VerwToestelCase> {};

TEST_P(EpuNopwVerwToestel, FollowsTheCodeAndItsTable)
{
    const VerwToestelCase &c = GetParam();
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    TEpuVerwarmingsToestelData &t = *Verwarming(root).GetPreferent();
    t.SetToestel(c.toestel);
    t.SetWarmtepompType(c.wpType);
    t.SetWarmtepompTemp(c.wpTemp);
    t.SetWarmtepompBron(c.wpBron);
    t.SetWkType(c.wkType);
    t.SetDerdenType(c.derden);
    t.SetHrKetelType(c.hrType);
    t.SetHrKetelTemp(c.hrTemp);
    t.SetNopwVerw(c.eigen);
    // The function is called on the generator directly, with the area as an argument, so no system
    // or sector has to be set up. The tolerance covers the binary error of rounding to steps.
    EXPECT_NEAR(GetEpuNopwVerwToestel(root, t, c.agVerw), c.verwacht, 1e-12) << c.naam;
}

// Efficiencies go down to steps of 0.025, so 0.93 becomes 0.925 while 0.95 stays. From 500 m² on,
// codes 7, 8 and 9 take the lower of two figures. Codes past the table are treated differently by
// generator: heat pumps and HR boilers fall back to code 1, but CHP 6 gives 0. A code of 0 where a
// type is needed also gives 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, EpuNopwVerwToestel,
    ::testing::Values(
        VerwToestelCase{.naam = "electric", .toestel = 1, .verwacht = 0.39},
        VerwToestelCase{.naam = "2", .toestel = 2, .verwacht = 0.65},
        VerwToestelCase{.naam = "3", .toestel = 3, .verwacht = 0.8},
        // 6.1 × 0.39 = 2.379, rounded down
        VerwToestelCase{.naam = "electric heat pump",
                        .toestel = 4,
                        .wpType = 1,
                        .wpTemp = 1,
                        .wpBron = 2,
                        .verwacht = 2.375},
        VerwToestelCase{
            .naam = "gas heat pump", .toestel = 4, .wpType = 2, .wpTemp = 3, .wpBron = 4, .verwacht = 1.7},
        // codes past the table count as 1: 3.4 × 0.39 = 1.326
        VerwToestelCase{.naam = "heat pump, codes past the table",
                        .toestel = 4,
                        .wpType = 3,
                        .wpTemp = 4,
                        .wpBron = 5,
                        .verwacht = 1.325},
        VerwToestelCase{
            .naam = "heat pump without source", .toestel = 4, .wpType = 1, .wpTemp = 1, .verwacht = 0},
        VerwToestelCase{.naam = "CHP 1", .toestel = 5, .wkType = 1, .verwacht = 0.57},
        VerwToestelCase{.naam = "CHP 5", .toestel = 5, .wkType = 5, .verwacht = 0.4},
        VerwToestelCase{.naam = "CHP 6", .toestel = 5, .wkType = 6, .verwacht = 0},
        VerwToestelCase{.naam = "third parties 2", .toestel = 6, .derden = 2, .verwacht = 1.0},
        VerwToestelCase{.naam = "third parties 5", .toestel = 6, .derden = 5, .verwacht = 1.1},
        VerwToestelCase{.naam = "third parties 0", .toestel = 6, .verwacht = 0},
        VerwToestelCase{.naam = "7 large", .toestel = 7, .agVerw = 500, .verwacht = 0.7},
        VerwToestelCase{.naam = "7 small", .toestel = 7, .agVerw = 499, .verwacht = 0.75},
        VerwToestelCase{.naam = "8 large", .toestel = 8, .agVerw = 600, .verwacht = 0.75},
        VerwToestelCase{.naam = "8 small", .toestel = 8, .agVerw = 400, .verwacht = 0.8},
        VerwToestelCase{
            .naam = "HR 11 large", .toestel = 9, .agVerw = 600, .hrType = 1, .hrTemp = 1, .verwacht = 0.875},
        VerwToestelCase{
            .naam = "HR 11 small", .toestel = 9, .agVerw = 400, .hrType = 1, .hrTemp = 1, .verwacht = 0.925},
        VerwToestelCase{.naam = "HR 12", .toestel = 9, .hrType = 1, .hrTemp = 2, .verwacht = 0.9},
        VerwToestelCase{
            .naam = "HR 32 large", .toestel = 9, .agVerw = 500, .hrType = 3, .hrTemp = 2, .verwacht = 0.9},
        VerwToestelCase{.naam = "HR 31", .toestel = 9, .hrType = 3, .hrTemp = 1, .verwacht = 0.975},
        VerwToestelCase{
            .naam = "HR codes past the table", .toestel = 9, .hrType = 4, .hrTemp = 3, .verwacht = 0.925},
        VerwToestelCase{.naam = "HR without type", .toestel = 9, .hrTemp = 1, .verwacht = 0},
        VerwToestelCase{.naam = "10", .toestel = 10, .verwacht = 0.5},
        VerwToestelCase{.naam = "own", .toestel = 11, .eigen = 0.93, .verwacht = 0.925},
        VerwToestelCase{.naam = "own on a step", .toestel = 11, .eigen = 0.95, .verwacht = 0.95},
        VerwToestelCase{.naam = "none", .toestel = 0, .verwacht = 0},
        VerwToestelCase{.naam = "past the codes", .toestel = 12, .verwacht = 0}));

namespace {

// The default tree's heating system serving sector 1, whose office has 400 m², with two generators.
class EpuOpwekkingVerw : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    void SetUp() override
    {
        // Below the 500 m² limit, so an HR boiler of type 1 and temperature 1 has 0.925 and not
        // 0.875.
        SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(400);
        // Without this link the system serves no area and the sector gets no efficiency.
        Sector1(root).SetRefVerwarming(ReferenceOf(Verwarming(root)));
    }
    TEpuVerwarmingsToestelData &Pref() { return *Verwarming(root).GetPreferent(); }
    TEpuVerwarmingsToestelData &Tweede() { return *Verwarming(root).GetNietPreferent(); }

    // A preferred CHP unit of type 1 (0.57) and a second HR boiler (0.925 at 400 m²).
    void WkkMetKetel(double pWkk, double pKetel)
    {
        // The second generator counts once this is set; the tests with one generator leave it
        // alone. Tests may change a generator's code after calling this helper.
        Verwarming(root).SetMeerdereToestellen(true);
        Pref().SetToestel(5);
        Pref().SetWkType(1);
        Pref().SetVermogen(pWkk);
        Tweede().SetToestel(9);
        Tweede().SetHrKetelType(1);
        Tweede().SetHrKetelTemp(1);
        Tweede().SetVermogen(pKetel);
    }
};

} // namespace

TEST_F(EpuOpwekkingVerw, ACombinedHeatAndPowerUnitGivesAtMostSixTenths)
{
    WkkMetKetel(30, 70);
    BerekenEpuOpwekkingVerw(root);
    const TEpuVerwarmingsSysteemData &s = Verwarming(root);
    EXPECT_DOUBLE_EQ(s.GetAgVerw(), 400);
    EXPECT_DOUBLE_EQ(Pref().GetNopwVerw(), 0.57);
    EXPECT_DOUBLE_EQ(Tweede().GetNopwVerw(), 0.925);
    EXPECT_DOUBLE_EQ(s.GetFpref(), 0.6); // r = 0.3 would give 0.93 to any other generator
    // The efficiencies are combined by the fuel they use: 1 / (0.6 / 0.57 + 0.4 / 0.925) = 0.673,
    // so 0.67. A plain weighted mean would give 0.71.
    EXPECT_DOUBLE_EQ(s.GetNopwVerw(), 0.67);
    EXPECT_DOUBLE_EQ(s.GetFractieEl(), 0);
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwVerw(), 0.67);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwVerwEl(), 0);
    Tweede().SetToestel(1); // an electric second generator gives the rest electrically
    BerekenEpuOpwekkingVerw(root);
    EXPECT_DOUBLE_EQ(s.GetFractieEl(), 0.4);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwVerwEl(), 0.4);
}

TEST_F(EpuOpwekkingVerw, ThePreferredShareFollowsTheClassOfItsPower)
{
    WkkMetKetel(0, 0);
    Pref().SetToestel(9); // an HR boiler too, so no CHP ceiling
    Pref().SetHrKetelType(1);
    Pref().SetHrKetelTemp(1);
    struct Case {
        double pPref, fpref, fprefWkk;
    };
    // The powers add up to 100, so the first figure is the percentage of the preferred generator.
    // Below 5 it gets no share at all, and from 80 on everything. The ceiling of 0.6 leaves lower
    // shares of a CHP unit alone, such as 0.48.
    for (const Case &c :
         {Case{4, 0, 0}, Case{5, 0.25, 0.25}, Case{10, 0.48, 0.48}, Case{20, 0.79, 0.6}, Case{30, 0.93, 0.6},
          Case{40, 0.97, 0.6}, Case{60, 0.98, 0.6}, Case{79, 0.98, 0.6}, Case{80, 1.0, 0.6}}) {
        Pref().SetVermogen(c.pPref);
        Tweede().SetVermogen(100 - c.pPref);
        Pref().SetToestel(9);
        BerekenEpuOpwekkingVerw(root);
        EXPECT_DOUBLE_EQ(Verwarming(root).GetFpref(), c.fpref) << c.pPref;
        // The same powers again with a CHP unit; setting the code back to 9 at the top of the loop
        // undoes this for the next case.
        Pref().SetToestel(5);
        BerekenEpuOpwekkingVerw(root);
        EXPECT_DOUBLE_EQ(Verwarming(root).GetFpref(), c.fprefWkk) << c.pPref;
    }
}

TEST_F(EpuOpwekkingVerw, WithoutPowerOnOneSideOnlyACombinedHeatAndPowerUnitKeepsAShare)
{
    WkkMetKetel(50, 0);
    Pref().SetToestel(2); // 0.65
    BerekenEpuOpwekkingVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming(root).GetFpref(), 0);
    EXPECT_DOUBLE_EQ(Verwarming(root).GetNopwVerw(), 0.93); // the second generator alone: 0.925 + 1e-9
    Pref().SetToestel(5);
    BerekenEpuOpwekkingVerw(root);
    // With no power for the second generator there is no ratio to classify, and a CHP unit then
    // gets a share of 0.15 where another generator gets 0.
    EXPECT_DOUBLE_EQ(Verwarming(root).GetFpref(), 0.15);
}

TEST_F(EpuOpwekkingVerw, OneGeneratorWithoutEfficiencyLeavesTheSystemWithout)
{
    WkkMetKetel(30, 70);
    // Leaves the second generator without efficiency. Its share cannot be divided by zero, so the
    // whole system gets 0 rather than the 0.57 of the preferred unit alone.
    Tweede().SetToestel(0);
    BerekenEpuOpwekkingVerw(root);
    EXPECT_DOUBLE_EQ(Verwarming(root).GetNopwVerw(), 0);
    EXPECT_DOUBLE_EQ(Verwarming(root).GetFractieEl(), 0);
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwVerw(), 0);
}

TEST_F(EpuOpwekkingVerw, OneGeneratorGivesItsOwnEfficiency)
{
    Pref().SetToestel(4);
    Pref().SetWarmtepompType(1);
    Pref().SetWarmtepompTemp(1);
    Pref().SetWarmtepompBron(2);
    Verwarming(root).SetAantalWaakvlammen(3);
    BerekenEpuOpwekkingVerw(root);
    const TEpuVerwarmingsSysteemData &s = Verwarming(root);
    EXPECT_DOUBLE_EQ(s.GetNopwVerw(), 2.375);
    // With one generator there is nothing to share, so the powers are not looked at and the
    // preferred one carries everything.
    EXPECT_DOUBLE_EQ(s.GetFpref(), 1);
    EXPECT_DOUBLE_EQ(s.GetFractieEl(), 1); // an electric heat pump
    // The auxiliary energy here is 2500 for each of the three pilot flames.
    EXPECT_DOUBLE_EQ(s.GetQhulp(), 7500);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwVerwEl(), 1);
    Pref().SetWarmtepompType(2);
    BerekenEpuOpwekkingVerw(root);
    // A gas heat pump uses no electricity for its heat, and the 1 of the run before must not stay.
    EXPECT_DOUBLE_EQ(s.GetFractieEl(), 0);
}

TEST_F(EpuOpwekkingVerw, ASectorWithoutHeatingSystemGetsNothing)
{
    // Left over from a supposed earlier run, so that the zeros below show the calculation clears
    // them and does not merely skip the sector.
    Sector1(root).SetNopwVerw(0.9);
    Sector1(root).SetFractieOpwVerwEl(1);
    Sector1(root).SetRefVerwarming(0);
    BerekenEpuOpwekkingVerw(root);
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwVerw(), 0);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwVerwEl(), 0);
    EXPECT_DOUBLE_EQ(Verwarming(root).GetAgVerw(), 0);
    // The system is still worked out although it serves no area.
    EXPECT_DOUBLE_EQ(Verwarming(root).GetNopwVerw(), 0.39); // the default electric generator
}

TEST_F(EpuOpwekkingVerw, NegativeOrZeroPowersGiveFiniteResults)
{
    // The powers add up to zero, to a negative total, and to zero from two zeros. Dividing without
    // a check would give infinite or undefined shares in the first and last case.
    for (const auto &[pPref, pTweede] :
         {std::pair{-30.0, 30.0}, std::pair{-30.0, -70.0}, std::pair{0.0, 0.0}}) {
        WkkMetKetel(pPref, pTweede);
        BerekenEpuOpwekkingVerw(root);
        EXPECT_TRUE(std::isfinite(Verwarming(root).GetFpref())) << pPref << " " << pTweede;
        EXPECT_TRUE(std::isfinite(Verwarming(root).GetNopwVerw())) << pPref << " " << pTweede;
        EXPECT_GE(Verwarming(root).GetNopwVerw(), 0);
    }
}

TEST(EpuOpwekkingVerwBerekend, ReadingAnOwnEfficiencyOfAStaleTreeCalculatesItRoundedDown)
{
    TEpuProjectData root(nullptr);
    TEpuVerwarmingsToestelData &t = *Verwarming(root).GetPreferent();
    t.SetToestel(11);
    t.SetNopwVerw(0.93);
    ASSERT_FALSE(root.GetCalculated());
    // One field holds both the entered and the calculated figure, so the read returns the rounded
    // value. As 0.925 is already on a step, calculating again leaves it there.
    EXPECT_DOUBLE_EQ(t.GetNopwVerw(), 0.925);
    EXPECT_TRUE(root.GetCalculated());
}

// ---------------------------------------------------------------------------------------------------------
// Step 14

TEST(EpuNopwKoelToestel, FollowsTheCodeAndItsTable)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    TEpuKoeltoestelData &t = *AddKoelsysteem(root, 1, 0).GetEersteToestel();
    struct Case {
        uint8_t toestel, levering, wk;
        double eigen, verwacht;
    };
    // Absorption on CHP heat counts its codes from 0, where heating counts from 1: code 4 here has
    // the 0.4 of CHP 5 in step 13, and 5 is past the table. An own efficiency again goes down to a
    // step of 0.025, 1.23 to 1.225.
    for (const Case &c :
         {Case{1, 0, 0, 0, 1.56}, Case{2, 0, 0, 0, 0.7}, Case{2, 2, 0, 0, 0.77}, Case{2, 4, 0, 0, 0.7},
          Case{2, 5, 0, 0, 0}, Case{3, 0, 0, 0, 0.57}, Case{3, 0, 4, 0, 0.4}, Case{3, 0, 5, 0, 0},
          Case{4, 0, 0, 0, 4.68}, Case{5, 0, 0, 0, 1.95}, Case{6, 0, 0, 1.23, 1.225}, Case{7, 0, 0, 0, 0},
          Case{0, 0, 0, 0, 0}}) {
        t.SetToestel(c.toestel);
        t.SetWarmtelevering(c.levering);
        t.SetWarmtekracht(c.wk);
        t.SetNopwKoel(c.eigen);
        EXPECT_NEAR(GetEpuNopwKoelToestel(root, t), c.verwacht, 1e-12)
            << int(c.toestel) << " " << int(c.levering) << " " << int(c.wk);
    }
}

TEST(EpuKoelvermogens, RoundEachMachineUpToTheSeriesPerSquareMetreCooled)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    TEpuKoelingData &koeling = *root.GetKoeling();
    auto *compressie = koeling.GetMachinesCompressie()->CreateChild<TEpuMachineCompressieData>();
    compressie->SetVermogen(97); // 100
    compressie->SetAantal(2);
    auto *absorptie = koeling.GetMachinesAbsorptie()->CreateChild<TEpuMachineAbsorptieData>();
    absorptie->SetVermogen(21); // 22
    absorptie->SetAantal(1);
    auto *opslag = koeling.GetMachinesOpslag()->CreateChild<TEpuMachineOpslagData>();
    opslag->SetPhiBron(0.5);
    opslag->SetAantal(3);
    auto *warmtepomp = koeling.GetMachinesWarmtepomp()->CreateChild<TEpuMachineWarmtepompData>();
    warmtepomp->SetVermogen(10);
    warmtepomp->SetAantal(1);
    // Without a cooled area there is nothing to divide by, and the capacity is 0 and not infinite.
    EXPECT_DOUBLE_EQ(BerekenEpuKoelvermogens(root).P1, 0); // no cooled area
    root.SetAgKoelTot(200);
    const TEpuKoelvermogens p = BerekenEpuKoelvermogens(root);
    // Two machines of 97, each first rounded up to 100, make 200 over 200 m², times 4. Rounding
    // the sum of 194 instead of each machine could end in another step of the series.
    EXPECT_DOUBLE_EQ(p.P1, 4 * 200 / 200.0);
    EXPECT_DOUBLE_EQ(p.P23, 22 / 200.0);
    EXPECT_DOUBLE_EQ(p.P4, 41800 * RoundUpToSeries(0.5) * 3 / 200);
    EXPECT_DOUBLE_EQ(p.P5, 11 * 10 / 200.0);
    EXPECT_DOUBLE_EQ(p.VanToestel(1), p.P1);
    // Codes 2 and 3 are both absorption machines and share one capacity. Code 6, an own
    // efficiency, has none and gives 0.
    EXPECT_DOUBLE_EQ(p.VanToestel(2), p.P23);
    EXPECT_DOUBLE_EQ(p.VanToestel(3), p.P23);
    EXPECT_DOUBLE_EQ(p.VanToestel(4), p.P4);
    EXPECT_DOUBLE_EQ(p.VanToestel(5), p.P5);
    EXPECT_DOUBLE_EQ(p.VanToestel(6), 0);
}

TEST(EpuAlfaKoel, ClassesOfThePreferredShare)
{
    struct Case {
        double x, alfa;
    };
    // The lower limit belongs to its class. A share of exactly 0 already gives 0.1, so a preferred
    // machine without capacity still carries a tenth; a negative share gives 0.
    for (const Case &c : {Case{-0.01, 0}, Case{0, 0.1}, Case{0.1, 0.2}, Case{0.2, 0.5}, Case{0.3, 0.8},
                          Case{0.49, 0.8}, Case{0.5, 1.0}, Case{1, 1.0}})
        EXPECT_DOUBLE_EQ(GetEpuAlfaKoelKlasse(c.x), c.alfa) << c.x;
}

// The arguments are the efficiency of the other machine, that of the preferred one, and the
// preferred one's share.
TEST(EpuNopwCombinatie, TheWeightedHarmonicMeanLeavesOutAMachineWithoutEfficiency)
{
    // 1 / (0.5 / 0.77 + 0.5 / 1.56) = 1.031
    EXPECT_DOUBLE_EQ(GetEpuNopwCombinatie(1.56, 0.77, 0.5), 1.03);
    // The preferred machine has no efficiency: the other's is divided by its share alone and exceeds it.
    EXPECT_DOUBLE_EQ(GetEpuNopwCombinatie(1.56, 0, 0.5), 3.12);
    // The mirror case: the other machine has no efficiency, so 0.77 is divided by its own share of
    // 0.2 and gives 3.85.
    EXPECT_DOUBLE_EQ(GetEpuNopwCombinatie(0, 0.77, 0.2), RoundDecimals(2, 0.77 / 0.2));
    // The whole load falls to a machine without efficiency. The other's share is 0, so there is
    // nothing to divide by and the result is 0.
    EXPECT_DOUBLE_EQ(GetEpuNopwCombinatie(1.56, 0, 1), 0);
    EXPECT_DOUBLE_EQ(GetEpuNopwCombinatie(0, 0, 0.5), 0);
}

namespace {

// Sector 1 cools its 100 m² office, as does the whole building; the cooling system the test adds serves it.
class EpuOpwekkingKoel : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    void SetUp() override
    {
        SysteemA(root).SetKoelingAanwezig(true);
        SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
        // The building's total is entered directly, because the tests run the efficiency step
        // alone and the capacities are divided by this figure.
        root.SetAgKoelTot(100);
    }

    // Every call adds another system and moves sector 1 to it; an earlier one stays in the tree
    // but no longer serves the sector.
    TEpuKoelsysteemData &Systeem(uint8_t eerste, uint8_t tweede)
    {
        TEpuKoelsysteemData &systeem = AddKoelsysteem(root, eerste, tweede);
        Sector1(root).SetRefKoeling(ReferenceOf(systeem));
        return systeem;
    }

    // Capacities belong to the building's machines and not to the cooling system, which names the
    // kinds by code. Over 100 m² a power of 100 gives 4 × 100 / 100 = 4.
    void Compressie(double vermogen)
    {
        auto *m = root.GetKoeling()->GetMachinesCompressie()->CreateChild<TEpuMachineCompressieData>();
        m->SetVermogen(vermogen);
        m->SetAantal(1);
    }
    void Absorptie(double vermogen)
    {
        auto *m = root.GetKoeling()->GetMachinesAbsorptie()->CreateChild<TEpuMachineAbsorptieData>();
        m->SetVermogen(vermogen);
        m->SetAantal(1);
    }
};

} // namespace

TEST_F(EpuOpwekkingKoel, AnAbsorptionMachineRunsBeforeACompressionMachineWhateverItsShare)
{
    Compressie(100); // P1 = 4
    Absorptie(10);   // P23 = 0.1: a share of 0.024, class 0.1
    // Runs both orders of the same two machines. The results must not differ, since the absorption
    // machine is preferred in either place.
    for (const bool absorptieEerst : {false, true}) {
        TEpuKoelsysteemData &s = absorptieEerst ? Systeem(2, 1) : Systeem(1, 2);
        (absorptieEerst ? s.GetEersteToestel() : s.GetTweedeToestel())->SetWarmtelevering(1); // 0.77
        BerekenEpuOpwekkingKoel(root);
        EXPECT_TRUE(s.GetMeerdereToestellen());
        EXPECT_DOUBLE_EQ(s.GetAgKoel(), 100);
        EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 0.1) << absorptieEerst;
        // 1 / (0.1 / 0.77 + 0.9 / 1.56) = 1.415
        EXPECT_DOUBLE_EQ(s.GetNopwKoel(), 1.41) << absorptieEerst;
        EXPECT_DOUBLE_EQ(Sector1(root).GetNopwKoel(), 1.41);
        EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 0.9); // the compression machine's share
    }
}

TEST_F(EpuOpwekkingKoel, OfTwoOtherMachinesTheBetterOneIsPreferred)
{
    auto *opslag = root.GetKoeling()->GetMachinesOpslag()->CreateChild<TEpuMachineOpslagData>();
    opslag->SetPhiBron(0.002); // 41800 × 0.002 / 100 = 0.836
    opslag->SetAantal(1);
    Compressie(100); // 4
    // The storage is second but has 4.68 against 1.56, so it becomes the preferred machine.
    // Position in the system does not decide.
    TEpuKoelsysteemData &s = Systeem(1, 4);
    BerekenEpuOpwekkingKoel(root);
    // The cold storage (4.68) is preferred: a share of 0.836 / 4.836, class 0.2.
    EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 0.2);
    // 0.2 / 4.68 + 0.8 / 1.56 = 0.5556, which gives 1.8.
    EXPECT_DOUBLE_EQ(s.GetNopwKoel(), RoundDecimals(2, 1 / (0.2 / 4.68 + 0.8 / 1.56)));
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 1); // both electric
    // The own efficiency of 0.5 is now the poorer one, which turns the preference round without
    // any change to the first machine.
    s.GetTweedeToestel()->SetToestel(6);
    s.GetTweedeToestel()->SetNopwKoel(0.5);
    BerekenEpuOpwekkingKoel(root);
    // The compression machine is preferred now, with no capacity of its own kind beside it: share 1.
    EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 1);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 1); // its share, electric
    s.GetEersteToestel()->SetToestel(2);
    BerekenEpuOpwekkingKoel(root);
    // Neither machine uses electricity: nothing of an earlier run stays.
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 0);
}

TEST_F(EpuOpwekkingKoel, AFirstMachineOfItsOwnEfficiencyStandsAloneAndIsNotElectric)
{
    TEpuKoelsysteemData &s = Systeem(6, 1);
    s.GetEersteToestel()->SetNopwKoel(2.01);
    Sector1(root).SetFractieOpwKoelEl(1);
    BerekenEpuOpwekkingKoel(root);
    // The compression machine entered as second is removed from the system itself, so it does not
    // return if the first machine is changed afterwards.
    EXPECT_EQ(s.GetTweedeToestel()->GetToestel(), 0);
    EXPECT_FALSE(s.GetMeerdereToestellen());
    EXPECT_DOUBLE_EQ(s.GetNopwKoel(), 2.0);
    EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 1);
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwKoel(), 2.0);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 0);
}

TEST_F(EpuOpwekkingKoel, APreferredMachineWithoutEfficiencyLeavesTheOtherDividedByItsShare)
{
    Compressie(100); // 4
    Absorptie(30);   // 0.3: a share of 0.07, class 0.1
    TEpuKoelsysteemData &s = Systeem(1, 3);
    s.GetTweedeToestel()->SetWarmtekracht(9); // efficiency 0, yet preferred beside compression
    BerekenEpuOpwekkingKoel(root);
    EXPECT_DOUBLE_EQ(s.GetTweedeToestel()->GetNopwKoel(), 0);
    // The share is 0.3 / 4.3 = 0.07. The absorption machine keeps its tenth although it delivers
    // no efficiency, which leaves 0.9 for the other.
    EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 0.1);
    EXPECT_DOUBLE_EQ(s.GetNopwKoel(), RoundDecimals(2, 1.56 / 0.9)); // 1.73, above the machine's 1.56
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwKoel(), 1.73);
}

TEST_F(EpuOpwekkingKoel, NegativeOrZeroCapacitiesGiveFiniteResults)
{
    Compressie(-100);
    Absorptie(0);
    TEpuKoelsysteemData &s = Systeem(1, 2);
    // A normal area with a negative capacity, then no area, then a negative one. These bring the
    // total capacity to zero or below, or the divisor of the capacities to zero.
    for (const double agKoelTot : {100.0, 0.0, -50.0}) {
        root.SetAgKoelTot(agKoelTot);
        BerekenEpuOpwekkingKoel(root);
        EXPECT_DOUBLE_EQ(s.GetAlfaKoel(), 0.1) << agKoelTot; // no capacity: the share stays 0
        EXPECT_TRUE(std::isfinite(s.GetNopwKoel()));
        EXPECT_TRUE(std::isfinite(Sector1(root).GetNopwKoel()));
        EXPECT_TRUE(std::isfinite(Sector1(root).GetFractieOpwKoelEl()));
    }
}

TEST_F(EpuOpwekkingKoel, ASectorWithoutCoolingSystemKeepsNothingOfAnEarlierRun)
{
    Systeem(1, 0);
    Sector1(root).SetRefKoeling(0);
    // This and the next line play the part of an earlier run's results, which have to be cleared
    // once the sector refers to no cooling system.
    Sector1(root).SetNopwKoel(1.56);
    Sector1(root).SetFractieOpwKoelEl(1);
    BerekenEpuOpwekkingKoel(root);
    EXPECT_DOUBLE_EQ(Sector1(root).GetNopwKoel(), 0);
    EXPECT_DOUBLE_EQ(Sector1(root).GetFractieOpwKoelEl(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// The open version

struct OpenCase {
    // A case in three functions: zet enters the inputs, stap runs the step under test, and lees
    // fetches one result. After them come the results expected with the open version off and on.
    const char *naam;
    std::function<void(TEpuProjectData &)> zet;
    std::function<void(TEpuProjectData &)> stap;
    std::function<double(const TEpuProjectData &)> lees;
    double dicht, open;
};

class EpuOpenVersie : public ::testing::TestWithParam<OpenCase> {};

TEST_P(EpuOpenVersie, TakesTheSuppliedFiguresOnlyWhileSet)
{
    const OpenCase &c = GetParam();
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    c.zet(root);
    c.stap(root);
    EXPECT_DOUBLE_EQ(c.lees(root), c.dicht) << c.naam;
    root.SetOpenVersion(true);
    c.stap(root);
    EXPECT_DOUBLE_EQ(c.lees(root), c.open) << c.naam;
    // The third run shows that the open run leaves its figures in no input: with the switch off
    // the first result must return.
    root.SetOpenVersion(false);
    c.stap(root);
    EXPECT_DOUBLE_EQ(c.lees(root), c.dicht) << c.naam;
}

// The burning hours take a figure supplied in the tree, 1500 for 2000. The other two switch to a
// different built-in efficiency, 1.0 for 1.1 and 0.7 for 0.77, without any further input.
INSTANTIATE_TEST_SUITE_P(
    Places, EpuOpenVersie,
    ::testing::Values(
        OpenCase{"burning hours by day",
                 [](TEpuProjectData &root) {
                     TEpuGebouwfunctieData &kantoor = *SysteemA(root).GetFuncties()->GetItems(0);
                     kantoor.SetAgVerw(100);
                     kantoor.SetTDag(2000);
                     Sector1(root).GetVerlichting()->SetOpenTDag(1500);
                 },
                 BerekenEpuVerlichting,
                 [](const TEpuProjectData &root) { return Sector1(root).GetVerlichting()->GetTDag(); }, 2000,
                 1500},
        OpenCase{"heat by third parties",
                 [](TEpuProjectData &root) {
                     Verwarming(root).GetPreferent()->SetToestel(6);
                     Verwarming(root).GetPreferent()->SetDerdenType(3);
                 },
                 BerekenEpuOpwekkingVerw,
                 [](const TEpuProjectData &root) { return Verwarming(root).GetNopwVerw(); }, 1.1, 1.0},
        OpenCase{"absorption on delivered heat",
                 [](TEpuProjectData &root) {
                     TEpuKoelsysteemData &s = AddKoelsysteem(root, 2, 0);
                     s.GetEersteToestel()->SetWarmtelevering(2);
                 },
                 BerekenEpuOpwekkingKoel,
                 [](const TEpuProjectData &root) {
                     return root.GetKoeling()->GetKoelmachines()->GetItems(0)->GetNopwKoel();
                 },
                 0.77, 0.7}));

// ---------------------------------------------------------------------------------------------------------
// A fresh tree and a recalculated one

namespace {

// Mechanical supply and exhaust with heat recovery of an entered efficiency and frost protection by heat,
// heated by an HR boiler.
void VulWtwMetVorst(TEpuProjectData &root)
{
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
    SysteemA(root).SetKeuzeLuchttoevoer(1);
    SysteemA(root).SetKeuzeLuchtafvoer(1);
    TEpuVentilatieData &v = *Sector1(root).GetVentilatie();
    v.SetKeuzeWtw(5);
    // Not on a step of 0.05 on purpose: the calculation turns it into 0.75 in the same field, so a
    // second run starts from another input than the first.
    v.SetNwtw(0.78);
    v.SetQHulpVorst(1000);
    v.SetPHulpWTW(0.05);
    v.SetQvMWerk(150);
    TEpuVerwarmingsToestelData &ketel = *Verwarming(root).GetPreferent();
    ketel.SetToestel(9);
    ketel.SetHrKetelType(1);
    ketel.SetHrKetelTemp(1);
    Sector1(root).SetRefVerwarming(ReferenceOf(Verwarming(root)));
}

} // namespace

TEST(EpuHerberekening, AFreshTreeAndARecalculatedOneGiveTheSameResults)
{
    TEpuProjectData vers(nullptr);
    VulWtwMetVorst(vers);
    TEpuProjectData tweemaal(nullptr);
    VulWtwMetVorst(tweemaal);
    // The second tree is calculated once and then marked stale, so the reads below make it
    // calculate again from inputs the first run has already changed. The fresh tree calculates for
    // the first time at its first read.
    tweemaal.Calculate();
    tweemaal.SetCalculated(false);

    const TEpuVentilatieData &v = *Sector1(vers).GetVentilatie();
    const TEpuVentilatieData &w = *Sector1(tweemaal).GetVentilatie();
    // In the fresh tree the sector has no heating efficiency from an earlier run, and step 13
    // comes after ventilation. The figure is right on the first run because ventilation works that
    // efficiency out itself.
    EXPECT_DOUBLE_EQ(v.GetQhulpWtwTh(), 1000 / 0.925);
    EXPECT_DOUBLE_EQ(w.GetQhulpWtwTh(), v.GetQhulpWtwTh());
    EXPECT_DOUBLE_EQ(w.GetQhulpWtwEl(), v.GetQhulpWtwEl());
    // 0.75 is on a step, so rounding down again leaves it and does not lower it to 0.70.
    EXPECT_DOUBLE_EQ(w.GetNwtw(), 0.75);
    EXPECT_DOUBLE_EQ(w.GetHventVerw(), v.GetHventVerw());
    EXPECT_DOUBLE_EQ(Sector1(tweemaal).GetNopwVerw(), Sector1(vers).GetNopwVerw());
    EXPECT_DOUBLE_EQ(Sector1(tweemaal).GetQHulpWtw(), Sector1(vers).GetQHulpWtw());
    // The year totals and the end result depend on the steps before them, so a difference the
    // checks above do not look at would still show here.
    EXPECT_DOUBLE_EQ(Sector1(tweemaal).GetQPrimVerw(0), Sector1(vers).GetQPrimVerw(0));
    EXPECT_DOUBLE_EQ(tweemaal.GetResultaten()->GetQpresTot(), vers.GetResultaten()->GetQpresTot());
}
