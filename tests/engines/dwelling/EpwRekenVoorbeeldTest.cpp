// A worked example of the whole dwelling calculation, computed by hand from the calculation rules: two
// heated zones of unequal floor area with an AOR zone between them, opaque constructions only (so no
// window and no shading plays a part), one collective boiler for both zones, balanced ventilation with
// heat recovery that preheats the supply air, lump-sum fans, an individual gas water heater of comfort
// class 2 and heat-capacity class 1; everything else as a new tree has it (lump-sum thermal bridges, no
// cooling, the EPC requirement 0.8). The second case adds a PV field facing west, large enough to be
// capped by the electric posts.
#include "engines/dwelling/EpwReken.h"
#include "engines/dwelling/Epw_Data.h"

#include "EpwWoning.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace epwwoning;

// Relative agreement within 1e-6.
void ExpectRelatief(double werkelijk, double verwacht, const char *naam)
{
    EXPECT_NEAR(werkelijk, verwacht, 1e-6 * std::abs(verwacht)) << naam;
}

class EpwVoorbeeld : public ::testing::Test {
protected:
    EpwVoorbeeld()
    {
        TEpwZonesData &zones = *root.GetGegevensZones();
        woon = zones.GetItems(0);
        woon->GetScheidingsconstructies()->DestroyComponents();
        woon->SetAg(80);
        berging = &NieuweZone(root, tzEpwAOR, 10);
        slaap = &NieuweZone(root, tzEpwVerwarmd, 40);

        Constructie(*woon, -1, 0, 3.5, 30);                   // wall to outside air, south
        Constructie(*woon, -5, 0, 3.5, 25);                   // wall to outside air, north
        Constructie(*woon, -12, 0, 3.5, 80);                  // floor over a crawl space, Hkr 0
        Constructie(*woon, Referentie(*berging), 1, 2.5, 12); // wall to the AOR zone
        Constructie(*slaap, -3, 0, 3.5, 20);                  // wall to outside air, west
        Constructie(*slaap, 0, 0, 4, 40);                     // roof
        Constructie(*slaap, Referentie(*berging), 1, 2.5, 10);
        Constructie(*berging, -7, 0, 0.5, 15); // the AOR zone's own outside wall
        root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0.625);
        root.GetCapaciteitData()->GetCapaciteitWoning()->SetBouwKwaliteit(1);

        TEpwVerwarmingsInstallatie &ketel = *root.GetVerwarmingssystemen()->GetItems(0);
        ketel.GetPreferent()->SetToestel(5);
        ketel.GetPreferent()->SetToestelType(4);
        ketel.GetPreferent()->SetAanvoerTemp(1);
        ketel.GetHulpenergie()->SetPompAanwezig(true);
        slaap->SetGebruikVerwarmingsInstallatie(Referentie(ketel));

        TEpwWarmtapwaterInstallatie &tap = *root.GetWarmtapwatersystemen()->GetItems(0);
        tap.SetOpwekkingstoestel(104);
        tap.SetAdditioneeltoestel(200);
        tap.SetToepassingsKlasse(2);
        tap.SetAantalAansluitpuntenBadr(1);
        tap.SetAantalAansluitpuntenAanr(1);

        TEpwVentilatieSysteem &systeem = *root.GetVentilatieSystemen()->GetItems(0);
        systeem.SetVentilatievoorziening(3);
        systeem.SetWarmteterugwinning(1);
        systeem.SetVoorverwarmingLucht(4);
        woon->SetGebruikVentilatieSysteem(Referentie(systeem));
        slaap->SetGebruikVentilatieSysteem(Referentie(systeem));
    }

    void Constructie(TEpwZone &zone, int32_t begrenzing, uint8_t orientatie, double rc, double a)
    {
        epwwoning::Constructie(root, zone, begrenzing, orientatie, rc, a);
    }

    TEpwProjectData root{nullptr};
    TEpwZone *woon = nullptr;
    TEpwZone *berging = nullptr;
    TEpwZone *slaap = nullptr;
};

// Envelope (lump-sum thermal bridges: U + 0.1 in LD, an AOR zone counted like outside air with Rse 0.04):
//   walls Rc 3.5: R = 3.5 + 0.13 + 0.04 = 3.67, U = 0.27; walls to the AOR zone Rc 2.5: R = 2.67, U = 0.37;
//   roof Rc 4: R = 4 + 0.10 + 0.04 = 4.14, U = 0.24; crawl-space floor Rc 3.5, Hkr 0:
//   R = 3.5 + 10 / 2 + 0.17 = 8.67, U = 0.12.
//   living zone: LD = 0.37 x 30 + 0.37 x 25 + 0.47 x 12 = 25.99 W/K; LSverw = 0.6 x 0.12 x 80 = 5.76,
//   LSkoel = 2 x 9.6 = 19.2; HTVerw = 31.75, HTKoel = 45.19 W/K.
//   sleeping zone: LD = 0.37 x 20 + 0.34 x 40 + 0.47 x 10 = 25.7 W/K = HTVerw = HTKoel.
//   Averlies = (30 + 25 + 12 + 0.7 x 80) + (20 + 40 + 10) = 123 + 70 = 193 m².
// Ventilation (Qv10 0.625, heat recovery 0.65 preheating the supply, occupants cannot switch it off):
//   living zone: mechanical 0.26 x 80 = 20.8, natural 37.6 - 20.8 + 6.5 = 23.3, QvVerw 44.1 (above
//   0.52 x 80 = 41.6); HVVerw = 1.2 x (44.1 - 20.8 x 0.65) = 36.696 W/K; HVKoel = 1.2 x 1.2 x 80 = 115.2.
//   sleeping zone: 10.4 + 11.65 = 22.05; HVVerw = 1.2 x (22.05 - 6.76) = 18.348 W/K; HVKoel = 57.6.
// Heat demand with only internal gains of 6 W/m² (utilisation with a = 8.5) and, for cooling, a = C /
// (HVKoel + HTKoel) x 0.0576 + 1 with C = 350 x Ag (11.0555 and 10.6807):
constexpr double kQbehVerwWoon = 6931.561187190886;
constexpr double kQbehVerwSlaap = 5716.728026182691;
constexpr double kQbehKoelWoon = 2.502640016114017;
constexpr double kQbehKoelSlaap = 1.0796873193201435;
// Heating: collective boiler type 4, supply class 1: NOpwVerw 0.9; emission 0.95 (metered, emitter 3),
//   circulation 1.0 x 0.8, distribution 1.0: NsysVerw 0.76; QwbBrutoVerw = (6931.56 + 5716.73) / 0.76 =
//   16642.49 MJ; QprimVerw = round(16642.49 / 0.9) = 18492 MJ. Pump without control: 2.2 x 120 = 264 kWh,
//   QprimHulpVerw = 264 x 3.6 / 0.39 = 2436.92 MJ.
constexpr double kQprimVerw = 18492;
constexpr double kQprimHulpVerw = 264 * 3.6 / 0.39;
// Tap water: 120 x 68 = 8160 MJ, kitchen 1632 and bathroom 6528 with lump-sum pipes 0.48 and 0.86:
//   NleidTap = NsysTap = 8160 / (6528 / 0.86 + 1632 / 0.48) = 0.742446; QwbBrutoTap = 10990.70 MJ per
//   kitchen; Ctap of class 2 between 9000 (0.925) and 11500 (1.0): 0.984721; NopwTap = 0.5 x Ctap =
//   0.492360; QprimTap = round(10990.70 / 0.492360) = 22322 MJ.
constexpr double kQprimTap = 22322;
// Fans: type 5 without summer supply, 5.3 kWh/m²: round(424 x 3.6 / 0.39) + round(212 x 3.6 / 0.39) =
// 3914 + 1957. Lighting: round(120 x 22 / 0.39) = 6769. Summer comfort: (2.50 + 1.08) / 1.17.
constexpr double kQprimVent = 5871;
constexpr double kQprimVl = 6769;
constexpr double kQzomComf = (kQbehKoelWoon + kQbehKoelSlaap) / 1.17;
constexpr double kQpresTot = kQprimHulpVerw + kQprimVerw + kQprimTap + kQprimVent + kQprimVl + kQzomComf;
// Q_ref = (330 x 120 + 65 x 193) x 1.12 = 58402.4 MJ; Epc = 55893.98 / 58402.4 = 0.95705, rounded up 0.96.
constexpr double kQref = (330 * 120 + 65 * 193) * 1.12;

TEST_F(EpwVoorbeeld, TwoZonesOnACollectiveBoilerByHand)
{
    const TEpwResultaten &r = *root.GetResultaten();
    EXPECT_DOUBLE_EQ(r.GetAgVerw(), 120);
    EXPECT_DOUBLE_EQ(r.GetAverlies(), 193);
    EXPECT_NEAR(woon->GetLD(), 25.99, 1e-9);
    EXPECT_NEAR(woon->GetHTVerw(), 31.75, 1e-9);
    EXPECT_NEAR(woon->GetHTKoel(), 45.19, 1e-9);
    EXPECT_NEAR(slaap->GetHTVerw(), 25.7, 1e-9);
    EXPECT_NEAR(woon->GetHVVerw(), 36.696, 1e-9);
    EXPECT_NEAR(slaap->GetHVVerw(), 18.348, 1e-9);
    EXPECT_NEAR(woon->GetHVKoel(), 115.2, 1e-9);
    ExpectRelatief(woon->GetQbehVerw(0), kQbehVerwWoon, "QbehVerw woon");
    ExpectRelatief(slaap->GetQbehVerw(0), kQbehVerwSlaap, "QbehVerw slaap");
    ExpectRelatief(woon->GetQbehKoel(0), kQbehKoelWoon, "QbehKoel woon");
    ExpectRelatief(slaap->GetQbehKoel(0), kQbehKoelSlaap, "QbehKoel slaap");
    EXPECT_DOUBLE_EQ(berging->GetQbehVerw(0), 0);

    const TEpwVerwarmingsInstallatie &ketel = *root.GetVerwarmingssystemen()->GetItems(0);
    EXPECT_DOUBLE_EQ(ketel.GetNsysVerw(), 0.76);
    EXPECT_DOUBLE_EQ(ketel.GetNOpwVerw(), 0.9);
    const TEpwWarmtapwaterInstallatie &tap = *root.GetWarmtapwatersystemen()->GetItems(0);
    ExpectRelatief(tap.GetNsysTap(), 0.7424460431654676, "NsysTap");
    ExpectRelatief(tap.GetNopwTap(), 0.49236046511627907, "NopwTap");

    ExpectRelatief(r.GetQprimVerw(), kQprimVerw, "QprimVerw");
    ExpectRelatief(r.GetQprimHulpVerw(), kQprimHulpVerw, "QprimHulpVerw");
    ExpectRelatief(r.GetQprimTap(), kQprimTap, "QprimTap");
    ExpectRelatief(r.GetQprimVent(), kQprimVent, "QprimVent");
    ExpectRelatief(r.GetQprimVl(), kQprimVl, "QprimVl");
    ExpectRelatief(r.GetQzomComf(), kQzomComf, "QzomComf");
    EXPECT_DOUBLE_EQ(r.GetQprimKoel(), 0);
    EXPECT_DOUBLE_EQ(r.GetQprimBev(), 0);
    EXPECT_DOUBLE_EQ(r.GetQprimPv(), 0);
    EXPECT_DOUBLE_EQ(r.GetQprimCompWkk(), 0);
    ExpectRelatief(r.GetQpresTot(), kQpresTot, "QpresTot");
    ExpectRelatief(r.GetQpresToel(), kQref * 0.8, "QpresToel");
    EXPECT_DOUBLE_EQ(r.GetEpc(), 0.96);

    // Electricity carries the auxiliary energy, fans and lighting; natural gas heating and tap water.
    const TEpwCO2emissie &co2 = *root.GetCO2emissie();
    ExpectRelatief(co2.GetQpresTot(1), kQprimHulpVerw + kQprimVent + kQprimVl, "QpresTot[1]");
    ExpectRelatief(co2.GetQpresTot(2), kQprimVerw + kQprimTap, "QpresTot[2]");
}

// The PV field: west (irradiation interpolated between 0° and 45° at a tilt of 20°, 3346.67 MJ/m² a year),
// no shading (Rjaar 1, CsPv 1), 40 m² of 120 W/m², system factor 0.67: 0.67 x 120 x 3346.67 x 40 / 390 =
// 27597.13 MJ, above the cap of lighting, fans and auxiliary electricity 6769 + 5871 + 2436.92 = 15076.92.
TEST_F(EpwVoorbeeld, ALargePvFieldIsCappedByTheElectricPosts)
{
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
    pv->SetOrientatie(3);
    pv->SetHelling(20);
    pv->SetApv(40);
    pv->SetSpv(120);
    const TEpwResultaten &r = *root.GetResultaten();
    ExpectRelatief(pv->GetQzonTotaal(), 3346.6666666666674, "QzonTotaal");
    ExpectRelatief(pv->GetQprimPv(), 27597.12820512821, "QprimPv of the field");
    const double max = kQprimVl + kQprimVent + kQprimHulpVerw;
    ExpectRelatief(r.GetQprimPvMax(), max, "QprimPvMax");
    ExpectRelatief(r.GetQprimPv(), max, "QprimPv");
    ExpectRelatief(r.GetQpresTot(), kQpresTot - max, "QpresTot");
    // 40817.06 / 58402.4 = 0.69889, rounded up 0.70.
    EXPECT_DOUBLE_EQ(r.GetEpc(), 0.7);
    EXPECT_NEAR(root.GetCO2emissie()->GetQpresTot(1), 0, 1e-6);
}

} // namespace
