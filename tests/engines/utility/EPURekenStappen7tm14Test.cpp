// The calculation of the utility engine, steps 7 to 11: the collectors' solar heat per sector, the envelope
// (U-values, thermal bridges, ground and adjacent spaces, transmission, solar gains), lighting, heat capacity
// and infiltration, each run on a tree whose inputs and earlier results the test sets.
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"
#include "engines/utility/EPUutil.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

namespace {

// A tree whose zones start without constructions, calculating from the start.
class EpuEnvelope : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    void SetUp() override { Leeg(Sector1(root)); }

    static void Leeg(TEpuAorData &zone) { zone.GetScheidingsConstructies()->DestroyComponents(); }

    TEpuEnergiesectorData &Sector(double ti, double agVerw)
    {
        TEpuEnergiesectorData &sector = Sector1(root);
        sector.SetTi(ti);
        SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(agVerw);
        return sector;
    }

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

    TEpuAorData &AddAor()
    {
        auto *aor = root.GetAORs()->CreateChild<TEpuAorData>();
        aor->SetReference(root.NextReference());
        Leeg(*aor);
        return *aor;
    }

    TEpuScheidingsConstructieData &AddConstructie(TEpuAorData &zone, int32_t orientatie, double oppervlak = 0)
    {
        auto *c = zone.GetScheidingsConstructies()->CreateChild<TEpuScheidingsConstructieData>();
        c->SetReference(root.NextReference());
        c->SetOrientatie(orientatie);
        c->SetOppervlak(oppervlak);
        return *c;
    }

    static TEpuDichtDeel &AddDicht(TEpuScheidingsConstructieData &c, double rc, double a, double hkr = 0)
    {
        auto *deel = c.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
        deel->SetRc(rc);
        deel->SetA(a);
        deel->SetHkr(hkr);
        return *deel;
    }

    static TEpuTransparantDeel &AddRaam(TEpuScheidingsConstructieData &c, double a, double u = 1.8)
    {
        auto *deel = c.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
        deel->SetA(a);
        deel->SetU(u);
        return *deel;
    }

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
    const auto *a = collector(eerste, 4);
    const auto *b = collector(eerste, 6);
    tweede.SetQzonZe(3, 99); // an earlier run's value does not stay
    BerekenEpuQzonZe(root);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(eerste.GetQzonZe(m), a->GetQzonZe(m) + b->GetQzonZe(m)) << m;
        EXPECT_DOUBLE_EQ(tweede.GetQzonZe(m), 0) << m;
    }
    EXPECT_GT(eerste.GetQzonZe(6), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, U-values and the ground factor

struct UCase {
    int32_t orientatie;
    double rc, hkr, u;
};

class EpuUVanRc : public ::testing::TestWithParam<UCase> {};

TEST_P(EpuUVanRc, FollowsTheSurfaceResistancesAndTheGround)
{
    const TEpuProjectData root(nullptr);
    const UCase &c = GetParam();
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, c.orientatie, 0, c.hkr, c.rc), c.u);
}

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
    const int32_t r = ReferenceOf(*aor);
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 2, 0, 2.5), RoundDecimals(2, 1 / 2.71)); // fixed: 0.17 + 0.04
    root.SetKoudebrugMethode(kmKoudebrugUitgebreid);
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 2, 0, 2.5), RoundDecimals(2, 1 / 2.84)); // 0.17 twice
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 0, 0, 2.5), RoundDecimals(2, 1 / 2.7));
    EXPECT_DOUBLE_EQ(BerekenEpuUVanRc(root, r, 3, 0, 2.5), RoundDecimals(2, 1 / 2.5));
}

TEST(EpuGrondfactor, OnlyThirteenNineteenAndTwentyTwoDegreesHaveOne)
{
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 19), 9 / (19 - 2.5));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 22), 12 / (22 - 2.5));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(12, 13), 3 / (13 - 3.4));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(7, 13), 9 / (19 - 17.0));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(7, 22), 14 / (24 - 17.0));
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 18.6), 9 / (19 - 2.5)); // rounds to 19
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 21.25), 0);
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 18.5), 0); // half to even: 18
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(1, 19.5), 0); // half to even: 20
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(0, 19), 0);
    EXPECT_DOUBLE_EQ(GetEpuGrondfactor(13, 19), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, transmission

TEST_F(EpuEnvelope, HkrOnlyCountsAboveACrawlSpaceAndEveryPartGetsItsU)
{
    Sector(20, 100);
    TEpuDichtDeel &dak = AddDicht(AddConstructie(Sector1(root), 0), 3.5, 10, 6);
    TEpuDichtDeel &kruip = AddDicht(AddConstructie(Sector1(root), -12), 3.5, 10, 6);
    BerekenEpuScheidingsconstructies(root);
    EXPECT_DOUBLE_EQ(dak.GetHkr(), 0);
    EXPECT_DOUBLE_EQ(dak.GetU(), 0.27);
    EXPECT_DOUBLE_EQ(kruip.GetHkr(), 6);
    EXPECT_DOUBLE_EQ(kruip.GetU(), 0.13);
}

TEST_F(EpuEnvelope, AFixedMethodGroundFloorAtAnIndoorTemperatureWithoutFactorCountsOnlyItsEdge)
{
    for (const double ti : {21.25, 18.5, 19.5}) {
        TEpuEnergiesectorData &sector = Sector(ti, 100);
        Leeg(sector);
        TEpuScheidingsConstructieData &vloer = AddConstructie(sector, -11, 100);
        AddDicht(vloer, 3.5, 100);
        AddBrugLS(vloer, 40);
        BerekenEpuScheidingsconstructies(root);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_DOUBLE_EQ(vloer.GetLS(m), 1.2 * 40) << ti << " " << m;
            EXPECT_DOUBLE_EQ(sector.GetLS(m), 1.2 * 40);
            EXPECT_DOUBLE_EQ(sector.GetHT(m), 1.2 * 40);
        }
        EXPECT_DOUBLE_EQ(sector.GetLS(0), 12 * 1.2 * 40);
        EXPECT_DOUBLE_EQ(vloer.GetLD(), 0);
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
    EXPECT_NEAR(vloer.GetLS(1), 9 / 16.5 * (12 - 4) + 48, 1e-9);
}

TEST_F(EpuEnvelope, UnderTheFixedMethodAWallTowardsAnAdjacentSpaceCountsLikeAnOutsideWall)
{
    TEpuEnergiesectorData &sector = Sector(20, 100);
    TEpuAorData &aor = AddAor();
    AddDicht(AddConstructie(aor, -1, 20), 2.5, 20);
    TEpuScheidingsConstructieData &wand = AddConstructie(sector, ReferenceOf(aor), 20);
    wand.SetOrientatieExtra(1);
    AddDicht(wand, 2.5, 15);
    AddRaam(wand, 5, 1.8);
    TEpuScheidingsConstructieData &gevel = AddConstructie(sector, -3, 10);
    AddDicht(gevel, 2.5, 10);
    BerekenEpuScheidingsconstructies(root);
    const double uWand = RoundDecimals(2, 1 / (2.5 + 0.13 + 0.04));
    EXPECT_DOUBLE_EQ(wand.GetLD(), (uWand + 0.1) * 15 + (1.8 + 0.1) * 5);
    EXPECT_DOUBLE_EQ(sector.GetLD(), wand.GetLD() + gevel.GetLD());
    EXPECT_DOUBLE_EQ(aor.GetLD(), 0);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(sector.GetHU(m), 0);
        EXPECT_DOUBLE_EQ(wand.GetHU(m), 0);
    }
    EXPECT_DOUBLE_EQ(aor.GetReductiefactorB(1), 0);
    EXPECT_DOUBLE_EQ(wand.Getd_waarde(), 1);
    EXPECT_DOUBLE_EQ(sector.GetAverlies(), 30);
}

TEST_F(EpuEnvelope, OfTwoSectorsAdjoiningOneSpaceOnlyTheWarmerCarriesItsLossOnItsFirstConstruction)
{
    root.SetKoudebrugMethode(kmKoudebrugUitgebreid);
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
    AddDicht(AddConstructie(warm, -1, 10), 2.5, 10);

    EXPECT_EQ(GetEpuAorSector(root, r), ReferenceOf(warm));
    EXPECT_EQ(GetEpuAorSector(root, r + 100), 0);
    BerekenEpuScheidingsconstructies(root);

    const double hue = 1.5 * (aor.GetScheidingsConstructies()->GetItems(0)->GetLD() +
                              aor.GetScheidingsConstructies()->GetItems(1)->GetLD());
    const double hiu = k1.GetLD() + w1.GetLD() + w2.GetLD();
    EXPECT_GT(hue, 0);
    EXPECT_DOUBLE_EQ(aor.GetLD(), hue / 1.5);
    EXPECT_DOUBLE_EQ(aor.GetHue(3), hue);
    EXPECT_DOUBLE_EQ(aor.GetHiu(3), hiu);
    const double b = hue / (hue + hiu);
    EXPECT_DOUBLE_EQ(aor.GetReductiefactorB(3), b);
    EXPECT_DOUBLE_EQ(w2.GetReductiefactorB(3), b);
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
    EXPECT_DOUBLE_EQ(koel.GetLD(), 0);
}

TEST_F(EpuEnvelope, OnEqualTemperaturesTheLargerSectorCarriesTheSpace)
{
    Sector(20, 100);
    TEpuEnergiesectorData &groot = AddSector(20, 200);
    TEpuEnergiesectorData &even = AddSector(20, 200);
    TEpuAorData &aor = AddAor();
    const int32_t r = ReferenceOf(aor);
    for (TEpuEnergiesectorData *s : {&Sector1(root), &groot, &even})
        AddConstructie(*s, r);
    EXPECT_EQ(GetEpuAorSector(root, r), ReferenceOf(groot));
}

TEST_F(EpuEnvelope, AWarmMonthLosesNothingForHeatingButStillForCooling)
{
    TEpuEnergiesectorData &sector = Sector(13, 100);
    TEpuScheidingsConstructieData &gevel = AddConstructie(sector, -1, 10);
    AddDicht(gevel, 2.5, 10);
    BerekenEpuScheidingsconstructies(root);
    const double ht = sector.GetHT(7);
    EXPECT_GT(ht, 0);
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(7), 0); // 17 °C outside, 13 inside
    EXPECT_DOUBLE_EQ(sector.GetQtrKoel(7), ht * (24 - 17.0) * 2.63);
    EXPECT_DOUBLE_EQ(gevel.GetQtVerw(7), 0);
    EXPECT_GT(gevel.GetQtKoel(7), 0);
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(1), (13 - 2.5) * ht * 2.63);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += sector.GetQtrVerw(m);
    EXPECT_DOUBLE_EQ(sector.GetQtrVerw(0), jaar);
}

// ---------------------------------------------------------------------------------------------------------
// Step 8, solar gains

TEST(EpuInstraling, TheTableWithZeroOutsideIt)
{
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
    ASSERT_DOUBLE_EQ(raam.GetFKozijn(), 0.25);
    BerekenEpuScheidingsconstructies(root);
    EXPECT_NEAR(raam.GetQzont(1), 92.25, 1e-9);
    EXPECT_NEAR(raam.GetQzont(7), 652.5, 1e-9);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 1);
    EXPECT_DOUBLE_EQ(Sector1(root).GetQzont(1), raam.GetQzont(1));
    EXPECT_DOUBLE_EQ(Sector1(root).GetQzon(7), raam.GetQzont(7));
}

TEST_F(EpuZonwinst, ASunBlindOfCodeOneGainsLessOnlyInSummer)
{
    TEpuTransparantDeel &zonder = ZuidRaam(0);
    TEpuTransparantDeel &met = AddRaam(*Sector1(root).GetScheidingsConstructies()->GetItems(0), 10);
    met.SetZTA(0.6);
    met.SetZonwering(1);
    TEpuTransparantDeel &buiten = AddRaam(*Sector1(root).GetScheidingsConstructies()->GetItems(0), 10);
    buiten.SetZTA(0.6);
    buiten.SetZonwering(2);
    BerekenEpuScheidingsconstructies(root);
    for (int m = 1; m <= 12; ++m) {
        const bool zomer = m >= 5 && m <= 9;
        EXPECT_NEAR(met.GetQzont(m), zonder.GetQzont(m) * (zomer ? 0.35 / 0.5 : 1), 1e-9) << m;
        EXPECT_NEAR(buiten.GetQzont(m), zonder.GetQzont(m) * 2, 1e-9) << m;
        EXPECT_DOUBLE_EQ(met.GetFzw(m), zomer ? 0 : 0.5);
        EXPECT_DOUBLE_EQ(met.GetFzk(m), zomer ? 0.35 : 0);
    }
}

TEST_F(EpuZonwinst, AWindowWithAlmostNoTransmittanceGainsNothing)
{
    TEpuTransparantDeel &raam = ZuidRaam(0);
    raam.SetZTA(0.00005);
    BerekenEpuScheidingsconstructies(root);
    for (int m = 0; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(raam.GetQzont(m), 0);
}

TEST_F(EpuZonwinst, WindowsTowardsASpaceWaterOrTheGroundGainNothing)
{
    TEpuAorData &aor = AddAor();
    for (const int32_t orientatie : {ReferenceOf(aor), -10, -11, -9}) {
        Leeg(Sector1(root));
        TEpuTransparantDeel &raam = ZuidRaam(0, orientatie);
        BerekenEpuScheidingsconstructies(root);
        EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), 0) << orientatie;
        EXPECT_DOUBLE_EQ(raam.GetFzw(1), 0);
        EXPECT_DOUBLE_EQ(raam.GetQzont(0), 0);
    }
}

TEST_F(EpuZonwinst, OpaquePartsGainOnlyWithALargeOutsideEnvelope)
{
    for (const double envelop : {110.0, 130.0}) {
        TEpuEnergiesectorData &sector = Sector(20, 100);
        Leeg(sector);
        TEpuScheidingsConstructieData &dak = AddConstructie(sector, 0, envelop - 10);
        TEpuDichtDeel &deel = AddDicht(dak, 2.5, 50);
        AddConstructie(sector, -10, 10);  // water counts in the envelope
        AddConstructie(sector, -11, 500); // the ground does not
        BerekenEpuScheidingsconstructies(root);
        const double verwacht = envelop > 120 ? deel.GetU() * 503 * 0.045 * 50 : 0.0;
        EXPECT_NEAR(deel.GetQzonnt(5), verwacht, 1e-9) << envelop;
        EXPECT_NEAR(sector.GetQzonnt(5), verwacht, 1e-9);
    }
}

TEST_F(EpuZonwinst, TheShadingTablesTakeTypeZeroWithTheWindowsAngles)
{
    root.SetSchaduwBepaling(sbEpuNEN5128);
    TEpuTransparantDeel &raam = ZuidRaam(0, -3);
    raam.SetFactorNEN1068(0.4);
    raam.SetBeschaduwing(10);
    raam.SetBelemmering2(25);
    BerekenEpuScheidingsconstructies(root);
    const double verwacht = GetSchaduwfactorVerw(0, {0, 25, 0, 0}, {0, 0, 0, 0}, 4, 90);
    EXPECT_DOUBLE_EQ(raam.GetFactorNEN5128(), verwacht);
    EXPECT_DOUBLE_EQ(raam.GetBeschaduwingsFactor(), verwacht);
    EXPECT_NE(verwacht, GetSchaduwfactorVerw(10, {0, 25, 0, 0}, {0, 0, 0, 0}, 4, 90));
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

    TEpuGebouwfunctieData &Kantoor() { return *SysteemA(root).GetFuncties()->GetItems(0); }
    TEpuVerlichtingsData &Verlichting() { return *Sector1(root).GetVerlichting(); }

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
    EXPECT_DOUBLE_EQ(Verlichting().GetFAvond(), 0.8);
    Kantoor().SetAgVerw(80);
    AddFunctie(1, 20);
    BerekenEpuVerlichting(root);
    EXPECT_DOUBLE_EQ(Verlichting().GetFAvond(), 0.5);
}

TEST_F(EpuVerlichting, TheFixedMethodWeighsTheFunctionsAndTheControl)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetEverl(30);
    AddFunctie(2, 300).SetEverl(10);
    Verlichting().SetRegelingVerlichting(1);
    BerekenEpuVerlichting(root);
    EXPECT_DOUBLE_EQ(Verlichting().GetEvl(), (30 * 100 + 10 * 300) / 400.0);
    EXPECT_DOUBLE_EQ(Verlichting().GetFregelKunstl(), 0.8);
    EXPECT_NEAR(Verlichting().GetQprimVlForfaitair(), 400 * 15 * 0.8 * 3.6 / 0.39, 1e-9);
}

TEST_F(EpuVerlichting, AMissingLightingSectorIsMadeWithTheTreesNextReference)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetTDag(2000);
    Kantoor().SetTAvond(500);
    Verlichting().SetVermogenPerM2(10);
    const int32_t volgende = root.GetReference()->GetLastReference() + 1;
    BerekenEpuVerlichting(root);
    ASSERT_EQ(Verlichting().GetVerlichtingssectoren()->Count(), 1);
    const TEpuVerlichtingsSectorData &l = *Verlichting().GetVerlichtingssectoren()->GetItems(0);
    EXPECT_EQ(ReferenceOf(l), volgende);
    EXPECT_EQ(l.GetRegelingVerlichting(), 3);
    EXPECT_DOUBLE_EQ(l.GetAVerlichting(), 100);
    EXPECT_DOUBLE_EQ(l.GetAKunstlicht(), 100);
    const double p = Verlichting().GetVermogenRound();
    EXPECT_GT(p, 0);
    EXPECT_DOUBLE_EQ(l.GetEKunst(), 2000 * p);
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
    for (const Case &c : {Case{0, 0, 55}, Case{0, 1, 55}, Case{1, 0, 110}, Case{1, 1, 180}, Case{2, 0, 180},
                          Case{2, 1, 360}, Case{3, 0, 0}}) {
        gebouw.SetVloer(c.vloer);
        gebouw.SetPlafond(c.plafond);
        BerekenEpuCapaciteit(root);
        EXPECT_DOUBLE_EQ(sector.GetCEenvoudig(), c.perM2 * 100) << int(c.vloer) << int(c.plafond);
        EXPECT_DOUBLE_EQ(sector.GetC(), c.perM2 * 100);
    }
    gebouw.SetNiveau(cbSector);
    sector.SetVloer(1);
    auto *materiaal = sector.GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>();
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
    for (const Case &c : {Case{0.5, 1, 0.16}, Case{0, 0, 0.5}, Case{0, 2, 1.35}, Case{0.1, 2, 0.15},
                          Case{0.2, 2, 0.18}, Case{0.99, 1, 0.29}, Case{1.0, 2, 0.72}}) {
        gebouw.SetQv10KarM2(c.q);
        gebouw.SetGebouwhoogte(c.h);
        BerekenEpuInfiltratie(root);
        EXPECT_DOUBLE_EQ(sector.GetUvInf(), c.uvInf) << c.q << " " << int(c.h);
    }
    gebouw.SetGebouwhoogte(3);
    EXPECT_THROW(BerekenEpuInfiltratie(root), ERangeError);
    gebouw.SetMethode(ibSector); // the sector's own inputs count
    BerekenEpuInfiltratie(root);
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.5);
}

TEST(EpuInfiltratie, TheConstructionMethodAddsItsTermsAndKeepsAMinimum)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    root.SetBerekeningInfil(biScheidingsconstructie);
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
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.15);
    SysteemA(root).SetKeuzeLuchttoevoer(0);
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
    gebouw.SetDeurenZonderTochtsluis(1);
    BerekenEpuInfiltratie(root); // 0.1 + 0.1 natural supply + 20/100 for the door
    EXPECT_DOUBLE_EQ(sector.GetUvInf(), 0.4);
}
