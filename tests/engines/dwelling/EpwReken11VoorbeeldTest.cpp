// A worked example of the existing-dwelling calculation, computed by hand from the method's rules: one heated
// zone of 100 m² with opaque parts and windows on two orientations and a sunroom, balanced ventilation with
// heat recovery that preheats the air, a heat pump for heating, a heat-pump water heater with a solar
// collector, the lump-sum fans and a PV field.
#include "Epw11TestTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Within a relative 1e-6 of the hand computation.
void ExpectRelative(double actual, double expected, const char *wat)
{
    EXPECT_NEAR(actual, expected, 1e-6 * std::abs(expected)) << wat;
}

TEST(EpwReken11Voorbeeld, TheCalculationGivesThePostsAndTheIndexWorkedOutByHand)
{
    TEpwProjectData11 root(nullptr);
    TEpwZone11 &zone = *FirstZone11(root);
    zone.GetScheidingsconstructies()->DestroyComponents();
    zone.SetAg(100);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(1.0);

    const auto constructie = [&zone](int32_t begrenzing, uint8_t orientatie) {
        auto *c = zone.GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData11>();
        c->SetBegrenzing(begrenzing);
        c->SetOrientatie(orientatie);
        return c;
    };
    const auto dicht = [](TEpwScheidingsconstructieData11 *c, double a, double u, double rc) {
        auto *deel = c->GetDichteDelen()->CreateChild<TEpwDichtDeel11>();
        deel->SetA(a);
        deel->SetU(u);
        deel->SetRc(rc);
    };
    const auto raam = [](TEpwScheidingsconstructieData11 *c, double a, double u, double zta, int16_t glas) {
        auto *r = c->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
        r->SetA(a);
        r->SetU(u);
        r->SetZTA(zta);
        r->SetGlasGrenzendAan(glas);
    };
    TEpwScheidingsconstructieData11 *gevelZ = constructie(-5, 5); // orientation 5: zr 1.0, shading 0.9
    dicht(gevelZ, 30, 0, 2.83);
    raam(gevelZ, 8, 1.8, 0.6, 0);
    TEpwScheidingsconstructieData11 *gevelN = constructie(-1, 1); // orientation 1: zr 0.33, shading 1.0
    dicht(gevelN, 25, 0.4, 0);
    raam(gevelN, 4, 2.8, 0.7, 1); // glass towards an unheated space
    dicht(constructie(0, 0), 50, 0.3, 0);
    dicht(constructie(-11, 0), 50, 0, 2.24); // on a crawl space

    TEpwVentilatie11 &ventilatie = *zone.GetVentilatie();
    ventilatie.SetVentilatievoorziening(3);
    ventilatie.SetVoorverwarmingLucht(4);
    ventilatie.SetWarmteterugwinning(5);
    ventilatie.SetKeuzeVentilatorForfaitair(6);
    TEpwBesparing11 &serre = *zone.GetBesparing1();
    serre.SoortBesp = tbSerre;
    serre.VoorVerwVentLucht = true;
    serre.AantalBouwlagen = 1;
    serre.OrieBesp = 5;

    TEpwVerwarmingsInstallatie11 &verwarming = *root.GetVerwarmingssystemen()->GetItems(0);
    verwarming.GetPreferent()->SetToestel(107);
    verwarming.GetPreferent()->SetAanvoerTemp(1);
    verwarming.SetIndvBemetering(true);
    verwarming.SetLeidOnverwRuimte(true);
    verwarming.SetLeidIsolatie(true);
    verwarming.GetHulpenergie()->SetPompRegeling(true);
    verwarming.GetHulpenergie()->SetElektronica(true);

    TEpwWarmtapwaterInstallatie11 &tap = *root.GetWarmtapwatersystemen()->GetItems(0);
    tap.SetOpwekkingstoestel(32);
    tap.SetGezinsfactor(1.0);
    tap.SetGezinsgrootte(2.5);
    tap.SetDouche(true);
    tap.SetSpaarDoucheKop(true);
    tap.SetBad(true);
    tap.SetVaatwasser(true);
    tap.SetBeperktLeid(true);

    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
    collector->SetZonnCollType(5);
    collector->SetOrientatie(5);
    collector->SetHelling(3);
    collector->SetAze(4);
    collector->SetWarmtapwatersysteem(tap.GetReference());

    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    pv->SetOrientatie(5);
    pv->SetHelling(3);
    pv->SetApv(10);
    pv->SetSpv(0.12);

    // Step 1 and 2: AgVerw 100; Averlies = 38 + 29 + 50 + 0.7 × 50 = 152.
    ExpectRelative(root.GetAgVerw(), 100, "AgVerw");
    ExpectRelative(root.GetAverlies(), 152, "Averlies");

    // 3.2 solar gains: 8 × 1.0 × 855 × 0.9 × 0.6 = 3693.6 and 4 × 0.33 × 855 × 1.0 × 0.7 = 790.02.
    ExpectRelative(zone.GetQzon(), 4483.62, "Qzon");

    // 3.4 transmission: U = 1 / (2.83 + 0.17) = 1/3 for the wall and 1 / (2.24 + 0.26) = 0.4 for the floor,
    // whose a = 1 / 1.4; S_dicht = 10 + 10 + 15 + 20 / 1.4 = 49.2857142857; S_verw = 14.4, S_onverw = 11.2;
    // x = |8 - 4| / 12 = 1/3, bVerwarmd 1.0809061489, bOnverwarmd 0.9190938511; Htr = 75.1446139621.
    ExpectRelative(zone.GetbVerwarmd(), 1.080906148867314, "bVerwarmd");
    ExpectRelative(zone.GetbOnverwarmd(), 0.919093851132686, "bOnverwarmd");
    ExpectRelative(zone.GetHtr(), 75.1446139620897, "Htr");

    // 3.5 ventilation: the heat-pump water heater adds Qvover = 44 - 36 = 8; Qvi = 47 + 13 + 8 = 68;
    // Qvik = 0.26 × 100 = 26; recovery 5 gives Nwtw 0.75 and Nvik = 0.75 - 0.07 = 0.68;
    // Hvent = 1.2 × (68 - 0.68 × 26) = 60.384.
    ExpectRelative(zone.GetQvi(), 68, "Qvi");
    ExpectRelative(zone.GetNvik(), 0.68, "Nvik");
    ExpectRelative(zone.GetHvent(), 60.384, "Hvent");

    // 3.6 heat balance: Qverlies = 226.188 × (75.1446139621 + 60.384) = 30654.9461349; Qwinst = 10980 +
    // 4483.62 = 15463.62; Gamma = 0.5044412713, Nb = 0.9846480503; QbehVerw before the sunroom 15428.7228516.
    ExpectRelative(zone.GetQverlies(), 30654.946134857142, "Qverlies");
    ExpectRelative(zone.GetQwinst(), 15463.62, "Qwinst");
    ExpectRelative(zone.GetGamma(), 0.5044412713032504, "Gamma");
    ExpectRelative(zone.GetNb(), 0.9846480502814439, "Nb");

    // 3.7 sunroom: preheating with heat recovery, one storey: 3060 × 1.0 × 0.9 = 2754 (below 0.25 ×
    // 15428.72); QbehVerw = 12674.7228516.
    ExpectRelative(zone.GetQserre(), 2754, "Qserre");
    ExpectRelative(zone.GetQbehVerw(), 12674.722851564002, "QbehVerw");

    // Step 4: Nsysverw = 1 / (1.03 × (1 + 0.02 × 0.5 × 1)) = 0.9612611747; heat pump 107 at supply 1: 1.72.
    ExpectRelative(verwarming.GetNsysverw(), 0.9612611746611555, "Nsysverw");
    ExpectRelative(verwarming.GetNOpwVerw(), 1.72, "NOpwVerw");

    // Step 5: TapHoofd = (11.03 + 3.97) + 2.5 × (10.7 + 0.61 × 22.95 + 0.096 × 50.9) = 88.96475.
    ExpectRelative(tap.GetTapHoofd(), 88.96475, "TapHoofd");

    // Step 6: c = 88.96475 × 68.734 / 8360 = 0.7314477424, between the bounds 0.5 and 0.75 of column 4
    // (0.58, 0.52): NzeTap = 0.5244525418; F = 1.0; QzeTap = NzeTap / 0.43 × 3600 × c × 1.01 / 1.01 =
    // 3211.6154878.
    ExpectRelative(collector->GetNzeTap(), 0.5244525418229665, "NzeTap");
    ExpectRelative(collector->GetQzeTap(), 3211.6154878432367, "QzeTap");

    // Step 7: 5059.1 + 88.96475 × 68.734 × 0.9 / 0.91 - 3211.6154878 / 0.91 = 7577.5586: 7578.
    ExpectRelative(root.GetQprimTap(), 7578, "QprimTap");
    // Step 8: 12674.7228516 / 0.9612611747 / 1.72 = 7665.9966: 7666.
    ExpectRelative(root.GetQprimVerw(), 7666, "QprimVerw");
    // Step 9: choice 6 (4.2 kWh/m²): 420 × 3.6 / 0.39 = 3876.9230769.
    ExpectRelative(root.GetQprimVent(), 3876.9230769230767, "QprimVent");
    // Step 10: 3876.9230769 + 2264 × 0.06 × 3.6 / 0.39 + 7200 / 13 + 100 × 0.88 × 3.6 / 0.39 = 6496.9846154.
    ExpectRelative(root.GetQprimHulpVerw(), 6496.984615384615, "QprimHulpVerw");
    // Step 11: 100 × 21.6 / 0.39 = 5538.46: 5538.
    ExpectRelative(root.GetQprimVl(), 5538, "QprimVl");
    // Step 12: 1.41 × 2800 × 10 = 39480; 0.69 × 0.12 × 39480 / 390 = 8.3819077.
    ExpectRelative(root.GetQprimPv(), 8.38190769230769, "QprimPv");
    // Step 13: QpresTot = 7666 + 6496.9846154 + 7578 + 5538 - 8.3819077 = 27270.6027077;
    // EI = 0.13 × 152 × 27270.6027077 / (56 × 152² + 0.06 × 27270.6027077 × 100) = 0.3697334323.
    ExpectRelative(root.GetQpresTot(), 27270.60270769231, "QpresTot");
    ExpectRelative(root.GetEI(), 0.36973343226696714, "EI");
}

} // namespace
