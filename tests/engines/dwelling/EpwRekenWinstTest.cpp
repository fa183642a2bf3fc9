// The dwelling calculation's heat gains: the shading of windows, the internal gains and the solar gains for
// heating and cooling.
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

namespace {

// A heated zone of 50 m² with a window of 2 m² at 90° in a construction of a boundary the test chooses;
// the window's shading factors are set, as step 7 would leave them.
class EpwWinst : public EpwReken {
protected:
    EpwWinst() { zone->SetAg(50); }

    // Each call adds a new construction to the zone and points constructie at it; earlier ones
    // stay in the zone and keep counting in its totals. With ZTA 0.6, 2 m² and both factors at 1,
    // a month's heating gain is 1.2 times its irradiation.
    TEpwTransparantDeel &Raam(int32_t begrenzing, uint8_t orientatie = 0)
    {
        constructie = &AddConstructie(*zone, begrenzing, orientatie);
        TEpwTransparantDeel &raam = AddRaam(*constructie, 2);
        raam.SetZTA(0.6);
        raam.SetRverw(1);
        raam.SetRkoel(1);
        return raam;
    }

    // Runs just the two solar steps, so shading factors a test sets by hand stand. A test that
    // wants them calculated calls BerekenRamenBeschaduwing first.
    void Zon()
    {
        BerekenQzonVerw(root);
        BerekenQzonKoel(root);
    }

    TEpwScheidingsconstructieData *constructie = nullptr;
};

TEST_F(EpwWinst, ASouthWindowGainsItsShareOfTheIrradiation)
{
    TEpwTransparantDeel &raam = Raam(-1);
    Zon();
    EXPECT_DOUBLE_EQ(raam.GetZTAverw(), 0.6);
    EXPECT_NEAR(raam.GetQzonVerw(1), 128.4, 1e-9); // 0.6 × 2 × 107
    EXPECT_NEAR(raam.GetQzonVerw(7), 0.6 * 2 * 305, 1e-9);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += raam.GetQzonVerw(m);
    EXPECT_NEAR(raam.GetQzonVerw(0), jaar, 1e-9);
    // Gains add up from window to construction to zone; with a single window all three levels hold
    // the same figure.
    EXPECT_DOUBLE_EQ(constructie->GetQzonVerw(1), raam.GetQzonVerw(1));
    EXPECT_DOUBLE_EQ(zone->GetQzonVerw(0), raam.GetQzonVerw(0));

    // The frame share and the shading factor lower it.
    raam.GetURaam()->SetHulpEigenFkozijn(0.25);
    raam.SetRverw(0.8);
    // 0.75 × 0.8 × 128.4 gives 77.04. A step that added to the earlier result instead of replacing
    // it would give 205.44.
    Zon();
    EXPECT_NEAR(raam.GetQzonVerw(1), 0.75 * 0.8 * 128.4, 1e-9);
}

TEST_F(EpwWinst, ForCoolingAFixedSunshadeCountsByTheShareOfUse)
{
    TEpwTransparantDeel &raam = Raam(-1);
    // With this setting the cooling value mixes 0.6 without and 0.18 with the shade: 0.234 +
    // 0.1098 = 0.3438. Setting 1 below leaves the 0.6 as it is. The cooling gain also takes a
    // factor 1.1, so July comes to about 207.62.
    raam.SetZonwering(0);
    raam.SetRkoel(0.9);
    Zon();
    EXPECT_NEAR(raam.GetZTAkoel(), 0.3438, 1e-12); // 0.6 × 0.39 + 0.18 × 0.61
    EXPECT_NEAR(raam.GetQzonKoel(7), 0.3438 * 0.9 * 2 * 1.1 * 305, 1e-9);
    raam.SetZonwering(1);
    Zon();
    EXPECT_DOUBLE_EQ(raam.GetZTAkoel(), 0.6);
    EXPECT_NEAR(zone->GetQzonKoel(7), 0.6 * 0.9 * 2 * 1.1 * 305, 1e-9);
}

TEST_F(EpwWinst, AnAlmostOpaqueGlazingGainsNothing)
{
    TEpwTransparantDeel &raam = Raam(-1);
    // So small a value counts as exactly 0; taken as it stands, it would give January a heating
    // gain of 0.0005 × 2 × 107 = 0.107.
    raam.SetZTA(0.0005);
    Zon();
    EXPECT_EQ(raam.GetZTAverw(), 0);
    EXPECT_EQ(raam.GetZTAkoel(), 0);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(raam.GetQzonVerw(m), 0) << m;
        EXPECT_EQ(raam.GetQzonKoel(m), 0) << m;
    }
}

TEST_F(EpwWinst, WindowsTowardsAnAdjacentRoomOrTheGroundGainNothing)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    TEpwTransparantDeel &naarAor = Raam(ReferenceOf(aor), 1);
    TEpwTransparantDeel &naarGrond = Raam(-11);
    // The seeded 50s must be gone afterwards: a step that merely skipped these windows would leave
    // them standing and spoil the totals.
    for (TEpwTransparantDeel *raam : {&naarAor, &naarGrond}) {
        raam->SetQzonVerw(1, 50); // an earlier run's value
        raam->SetQzonKoel(0, 50);
        raam->SetRverw(0.5);
    }
    BerekenRamenBeschaduwing(root);
    Zon();
    for (const TEpwTransparantDeel *raam : {&naarAor, &naarGrond}) {
        EXPECT_EQ(raam->GetRverw(), 0.5); // not shaded either
        for (int m = 0; m <= 12; ++m) {
            EXPECT_EQ(raam->GetQzonVerw(m), 0) << m;
            EXPECT_EQ(raam->GetQzonKoel(m), 0) << m;
        }
    }
    EXPECT_EQ(zone->GetQzonVerw(0), 0);
}

TEST_F(EpwWinst, AWindowTowardsASunspaceGainsByItsOwnOrientation)
{
    TEpwZone &serre = AddZone(tzEpwAOS, 10);
    TEpwTransparantDeel &raam = Raam(ReferenceOf(serre), 3); // W
    raam.SetBelemmering2(30);
    BerekenRamenBeschaduwing(root);
    const TSchaduwHoeken belemmering = {0, 30, 0, 0};
    const TSchaduwHoeken overstek = {0, 0, 0, 0};
    // Orientation 3 is passed to the shading tables as 4, one higher, and the second obstruction
    // angle stands at the second place of its array. The 90 is the tilt of a new window.
    EXPECT_DOUBLE_EQ(raam.GetRverw(), CalcSchaduwfactorVerw(0, belemmering, overstek, 4, 90));
    EXPECT_DOUBLE_EQ(raam.GetRkoel(), CalcSchaduwfactorKoel(0, belemmering, overstek, 4, 90));
    // Puts the factor back to 1, so the figure below tests the irradiation alone: 0.6 × 2 × 46 =
    // 55.2.
    raam.SetRverw(1);
    Zon();
    EXPECT_NEAR(raam.GetQzonVerw(1), 0.6 * 2 * 46, 1e-9);
}

TEST_F(EpwWinst, AWindowFacingDownIsShadedAsTheTablesHoldSuchSurfaces)
{
    TEpwTransparantDeel &raam = Raam(-9);
    raam.SetHelling(180);
    raam.SetOverstek1(20);
    raam.SetBeschaduwing(10);
    BerekenRamenBeschaduwing(root);
    const TSchaduwHoeken hoeken = {0, 0, 0, 0};
    const TSchaduwHoeken overstek = {20, 0, 0, 0};
    EXPECT_DOUBLE_EQ(raam.GetRverw(), CalcSchaduwfactorVerw(10, hoeken, overstek, 1, 180));
    EXPECT_DOUBLE_EQ(raam.GetRkoel(), CalcSchaduwfactorKoel(10, hoeken, overstek, 1, 180));
    raam.SetRverw(1);
    Zon();
    EXPECT_NEAR(raam.GetQzonVerw(1), 0.6 * 2 * 14, 1e-9); // the irradiation from below
}

TEST_F(EpwWinst, OnlyHeatedZonesHaveInternalGains)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 30);
    // The unheated zone has an area and the heated one has none, so each reaches 0 by a different
    // rule; aor's seeded 99 must be overwritten.
    TEpwZone &leeg = AddZone(tzEpwVerwarmd, 0);
    aor.SetQint(3, 99);
    BerekenQint(root);
    EXPECT_NEAR(zone->GetQint(1), 50 * 6 * 2.678, 1e-9);
    EXPECT_NEAR(zone->GetQint(2), 50 * 6 * 2.419, 1e-9);
    EXPECT_NEAR(zone->GetQint(0), 50 * 6 * 31.533, 1e-9);
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(aor.GetQint(m), 0) << m;
        EXPECT_EQ(leeg.GetQint(m), 0) << m;
    }
}

TEST_F(EpwWinst, TheGainsAreTheSunAndTheInternalHeat)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 30);
    for (int m = 1; m <= 12; ++m) {
        zone->SetQzonVerw(m, m);
        zone->SetQzonKoel(m, 2 * m);
        zone->SetQint(m, 100);
        aor.SetQzonVerw(m, 5);
    }
    BerekenQwinst(root);
    EXPECT_DOUBLE_EQ(zone->GetQWinstVerw(3), 103);
    EXPECT_DOUBLE_EQ(zone->GetQWinstKoel(3), 106);
    // Months 1 to 12 add up to 78, and twelve times 100 makes 1200; aor got no internal heat, so
    // its year is 12 × 5 = 60.
    EXPECT_DOUBLE_EQ(zone->GetQWinstVerw(0), 78 + 1200);
    EXPECT_DOUBLE_EQ(aor.GetQWinstVerw(0), 60);
}

TEST(EpwBeschaduwing, AWindowTowardsASunspaceOfAnUnknownOrientationStopsTheCalculation)
{
    TEpwProjectData root(nullptr);
    TEpwZonesData *zones = root.GetGegevensZones();
    zones->GetItems(0)->SetAg(60);
    auto *serre = zones->CreateChild<TEpwZone>();
    serre->SetReference(root.NextReference());
    serre->SetSoortZone(tzEpwAOS);
    serre->SetAg(10);
    auto *c = zones->GetItems(0)->GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
    c->SetBegrenzing(static_cast<const TEpEngineObject *>(serre)->GetReference());
    c->SetOrientatie(12);
    c->GetTranspDelen()->CreateChild<TEpwTransparantDeel>()->SetA(2);

    // Reading the EPC starts the whole calculation; the error comes out through the getter and
    // both flags must be down afterwards, so that the corrected tree below can calculate on the
    // same root.
    EXPECT_THROW(root.GetResultaten()->GetEpc(), ERangeError);
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());

    c->SetOrientatie(2);
    EXPECT_NO_THROW(root.GetResultaten()->GetEpc());
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_GT(c->GetQzonVerw(0), 0);
}

TEST(EpwBeschaduwing, AWindowFacingDownCalculates)
{
    TEpwProjectData root(nullptr);
    TEpwZone *zone = root.GetGegevensZones()->GetItems(0);
    zone->SetAg(60);
    auto *c = zone->GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
    c->SetBegrenzing(-9);
    auto *raam = c->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    raam->SetA(2);
    raam->SetHelling(180);
    EXPECT_NO_THROW(root.GetResultaten()->GetEpc());
    EXPECT_TRUE(root.GetCalculated());
    const TSchaduwHoeken geen = {0, 0, 0, 0};
    // A new construction has orientation 0, which the tables take as 1, and a new window has no
    // shading angles.
    EXPECT_DOUBLE_EQ(raam->GetRverw(), CalcSchaduwfactorVerw(0, geen, geen, 1, 180));
}

} // namespace
