// EnCalculateTest.cpp
// The posts the energy modules compute without an engine: imported results, actual use, appliances,
// wind and corrections; the building-bound energy, measures and reference generators.
#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnTapWtrW.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdResDataEn.h"

#include "EnTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// ---- Dwellings
// ----------------------------------------------------------------------------------------------

TEST(EnCalculate, ExistingDwellingTotalIsActualUsePlusCorrections)
{
    // The module is made through the stub because Calculate asks it for the scenario's data:
    // visibility, household and building counts, and sometimes the method. Tests that call
    // generators or fill functions directly can construct a module with a null argument instead.
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WO_UI>();
    module->GetWerkGebr()->SetGasGebruik(1000.0);
    module->GetWerkGebr()->SetElektrGebruik(3000.0);
    module->GetCorrecties()->SetCorrAardGas(-100.0);
    module->Calculate();
    const TResultDataEnGeb &r = *module->GetResultDataEn();
    // Slot 1 holds electricity, slot 2 gas and slot 3 heat. The gas correction is added with its
    // sign, so 1000 - 100 = 900, while the 3000 of electricity passes through unchanged.
    EXPECT_EQ(r.GetQpresTot()[2], 900.0);
    EXPECT_EQ(r.GetQpresTot()[1], 3000.0);
    // Slot 0 of the total stays zero for actual use, although the correction post below carries
    // -100 in its own slot 0. The total is therefore not a plain slot-by-slot sum here.
    EXPECT_EQ(r.GetQpresTot()[0], 0.0);
    EXPECT_EQ(r.GetEnGebrCorrGas()[0], -100.0);
    EXPECT_EQ(r.GetEnGebrCorrGas()[2], -100.0);
    // Measured use yields no calculated performance figure and no split by purpose, so the EPG
    // figure and the heating post stay at zero.
    EXPECT_EQ(r.GetEPGetal(), 0.0);
    EXPECT_EQ(r.GetQprimVerw(), TEnGebrArray{});
    EXPECT_EQ(r.GetRekenmethode(), QStringLiteral("Werkelijke energiegebruik"));
    EXPECT_EQ(r.GetDescription(), QStringLiteral("Ontwerp rijwoning"));
}

// Calculating twice is the point: the first run, while visible, fills the results, and the second,
// after hiding, has to wipe them. With a single hidden run, empty results would prove nothing
// about stale values.
TEST(EnCalculate, AHiddenScenarioLeavesTheResultCleared)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WO_UI>();
    module->GetWerkGebr()->SetGasGebruik(1000.0);
    module->Calculate();
    scenario.SetVisible(false);
    module->Calculate();
    EXPECT_EQ(module->GetResultDataEn()->GetQpresTot(), TEnGebrArray{});
    EXPECT_TRUE(module->GetResultDataEn()->GetRekenmethode().isEmpty());
    // The building-bound energy is held by the module rather than in the result data, so it needs
    // its own check that hiding clears it too.
    EXPECT_EQ(module->GetBgebouwKeuze(), TEnGebrArray{});
}

TEST(EnCalculate, DwellingAppliancesNeedAFloorArea)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WN_UI>();
    module->GetApparatuur()->SetElOverigApp(3000.0);
    module->Calculate();
    // With no floor area set, even an explicit 3000 for appliances counts for nothing, so the area
    // acts as a precondition for the whole post.
    EXPECT_EQ(module->GetResultDataEn()->GetEnGebrApp(), TEnGebrArray{});

    module->SetAg(120.0);
    // A negative value means that no own figure was entered, and the post falls back to 2015 kWh.
    // That figure does not scale with floor area: the wind test below gets the same 2015 at 100 m²
    // as this one does at 120 m².
    module->GetApparatuur()->SetElOverigApp(-1.0);
    module->Calculate();
    EXPECT_EQ(module->GetResultDataEn()->GetEnGebrApp()[1], 2015.0);
    EXPECT_EQ(module->GetResultDataEn()->GetEnGebrApp()[0], 0.0);

    scenario.Huishoudens = 3;
    module->GetApparatuur()->SetElOverigApp(1500.0);
    module->Calculate();
    // An entered figure counts per household: 3 × 1500 = 4500.
    EXPECT_EQ(module->GetResultDataEn()->GetEnGebrApp()[1], 4500.0);
}

TEST(EnCalculate, NewDwellingImportTakesTheImportedResult)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WN_UI>();
    TGebruiksFunctie functie;
    // The required EPC scales the ratio of computed to permitted energy, so the EPC expected below
    // depends on this 0.8 as well as on the imported amounts.
    functie.SetEPCEis(0.8);
    module->GetNPR5129()->SetGebruiksFunctie(&functie);
    module->SetRekenMethode(rmImpNPR5129);
    module->SetAg(120.0);
    TEnNPR5129 *npr = module->GetNPR5129();
    // The import supplies primary energy in MJ in slot 0. Calculate has to derive the carrier
    // amounts in the other slots, which is why those start at zero here.
    npr->SetQprimVerw({30000.0, 0, 0, 0, 0}); // gas
    npr->SetQprimVl({6100.0, 0, 0, 0, 0});    // electricity
    npr->SetQpresToel(45000);
    npr->SetQzomComf(0.0);
    module->GetCorrecties()->SetCorrElektr(100.0);
    module->Calculate();
    const TResultDataEnGeb &r = *module->GetResultDataEn();
    EXPECT_NEAR(r.GetQprimVerw()[2], 30000.0 / 35.1, 1e-9);
    // The factor 13/120 equals 0.39/3.6: primary MJ times a 39% generating efficiency, divided by
    // 3.6 MJ per kWh. So 6100 MJ becomes about 660.83 kWh.
    EXPECT_NEAR(r.GetQprimVl()[1], 6100.0 * 13.0 / 120.0, 1e-9);
    // The ratio 36100 / 45000 times 0.8 gives 0.6418, and the expected 0.65 is the next hundredth
    // up. Ordinary rounding would give 0.64 and fail here.
    EXPECT_NEAR(module->GetEPC(), 0.65, 1e-12);
    EXPECT_NEAR(r.GetEPGetal(), 0.65, 1e-12);
    EXPECT_EQ(r.GetQpresToel(), 45000.0);
    // Primary energy covers just the imported posts, 30000 + 6100. The appliances and the
    // electricity correction are left out of slot 0 but do count in the kWh total on the next
    // line, about 660.83 + 2015 + 100 = 2775.83.
    EXPECT_EQ(r.GetQpresTot()[0], 36100.0);
    EXPECT_NEAR(r.GetQpresTot()[1], 6100.0 * 13.0 / 120.0 + 2015.0 + 100.0, 1e-9);
    EXPECT_EQ(r.GetRekenmethode(), QStringLiteral("Importeren gegevens NPR 5129:2005 versie 2.10"));
}

TEST(EnCalculate, NewDwellingOwnMethodCountsWindAndCorrectionsInTheTotal)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WN_UI>();
    module->SetAg(100.0);
    module->GetPVWind()->SetElektOpwWind(500.0);
    module->GetCorrecties()->SetCorrWarmte(2.5);
    module->Calculate();
    const TResultDataEnGeb &r = *module->GetResultDataEn();
    // Generated electricity is booked as negative use, so adding the post to the total lowers it.
    EXPECT_EQ(r.GetEnGebrWind()[0], -500.0);
    EXPECT_EQ(r.GetEnGebrWind()[1], -500.0);
    EXPECT_EQ(r.GetEnGebrApp()[1], 2015.0);
    EXPECT_EQ(r.GetEnGebrCorrWar()[3], 2.5);
    // The expected totals are summed from the result's own posts instead of being fixed numbers,
    // so the test keeps holding when the method yields different amounts for heating or lighting.
    // A post added to the dwelling total must also be added to this list.
    double kwh = 0.0, gj = 0.0;
    for (const TEnGebrArray *post :
         {&r.GetQprimVerw(), &r.GetQprimHulpVerw(), &r.GetQprimVent(), &r.GetQprimTap(), &r.GetQprimKoel(),
          &r.GetQprimBev(), &r.GetQprimVl(), &r.GetEnGebrApp(), &r.GetQprimPv(), &r.GetQprimCompWk(),
          &r.GetEnGebrWind(), &r.GetEnGebrCorrEl(), &r.GetEnGebrCorrGas(), &r.GetEnGebrCorrWar()}) {
        kwh += (*post)[1];
        gj += (*post)[3];
    }
    EXPECT_NEAR(r.GetQpresTot()[1], kwh, 1e-9);
    EXPECT_NEAR(r.GetQpresTot()[3], gj, 1e-12);
}

TEST(EnCalculate, BuildingBoundEnergyOfADwelling)
{
    TScenarioStub scenario;
    // Two buildings double the outcome, which is why the expectations below carry a factor 2.
    scenario.Gebouwen = 2;
    scenario.Huishoudens = 1;
    auto *module = scenario.Make<TEnModule_WN_UI>();
    module->SetRekenMethode(rmImpNPR5129);
    module->SetAg(100.0);
    module->GetNPR5129()->SetQprimVerw({35100.0, 0, 0, 0, 0}); // 1000 m³ of gas
    // The heat loss of 200 plays no part in the chosen design's figures but enters the reference,
    // where it adds 65 × 200 = 13000 MJ to the gas.
    module->GetNPR5129()->SetAverlies(200.0);
    module->Calculate();
    const TEnGebrArray keuze = module->GetBgebouwKeuze();
    // Gas G = 35100 MJ: electricity 540 + 4000 + 60 × 100, gas 2500 + G.
    EXPECT_NEAR(keuze[1], 2 * (540.0 + 4000.0 + 6000.0), 1e-9);
    // Gas is in MJ in this array, unlike the m³ in the result data: 2 × (2500 + 35100) = 75200.
    // Dividing by 35.1 here would be wrong.
    EXPECT_NEAR(keuze[2], 2 * (2500.0 + 35100.0), 1e-9);
    EXPECT_EQ(keuze[0], 0.0);
    EXPECT_EQ(keuze[4], 0.0);

    // The primary energy, in MJ, of 10.94 kWh per m²: 100 m² gives 1094 kWh, and 120/13 MJ of
    // primary energy per kWh makes about 10098. The reference subtracts it from the gas and adds
    // it back as electricity in MJ, 0.39 × d = 3938.4.
    const double d = 10.94 * 100.0 * 120.0 / 13.0;
    const TEnGebrArray referentie = module->GetBgebouwReferentie();
    EXPECT_NEAR(referentie[1], 2 * (0.39 * d + 6000.0 + 4000.0 + 540.0), 1e-9);
    EXPECT_NEAR(referentie[2], 2 * (2500.0 + (33000.0 + 65.0 * 200.0 - d)), 1e-9);
    EXPECT_EQ(referentie[3], 0.0);
}

TEST(EnCalculate, WithoutGasTheDwellingGetsTheElectricCooking)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_WO_UI>();
    module->SetAg(50.0);
    module->Calculate();
    const TEnGebrArray keuze = module->GetBgebouwKeuze();
    // Without gas use the fixed 2500 MJ of gas disappears and 1440 MJ of electricity takes its
    // place. The area part follows the 50 m², 60 × 50 = 3000, which brings the sum to 8980.
    EXPECT_NEAR(keuze[1], 540.0 + 4000.0 + 3000.0 + 1440.0, 1e-9);
    EXPECT_EQ(keuze[2], 0.0);
    // An existing dwelling gets no building-bound reference, so the array has to remain zero even
    // though the choice above is filled.
    EXPECT_EQ(module->GetBgebouwReferentie(), TEnGebrArray{});
}

TEST(EnCalculate, ExistingDwellingReferenceUsesTheTypicalUse)
{
    struct Case {
        // A pointer to member function lets one loop run the four generators, which share the same
        // signature.
        void (TEnModule_WO::*gen)(const TRefInvoerFields &);
        double gas, el;
        // Whether the actual-use component is visible after the generator has run; the detached
        // case expects it not to be.
        bool toontWerkelijk;
    };
    // Typical use is a rate per m² plus a fixed amount. For the apartment at 100 m² that is 480 +
    // 2228 = 2708 of gas and 2560 + 230 = 2790 of electricity.
    const Case cases[] = {
        {&TEnModule_WO::GenRefModuleAppart, 4.8 * 100 + 2228, 25.6 * 100 + 230, true},
        {&TEnModule_WO::GenRefModuleRijtjes, 6.7 * 100 + 382, 8.3 * 100 + 1755, true},
        {&TEnModule_WO::GenRefModuleTweeOnderEen, 7.5 * 100 + 600, 8.3 * 100 + 1755, true},
        {&TEnModule_WO::GenRefModuleVrijstaand, 7.7 * 100 + 909, 8.3 * 100 + 1755, false},
    };
    TRefInvoerFields fields;
    fields.SetBVO(100.0);
    for (const Case &c : cases) {
        // A fresh module per case keeps one generator's values from leaking into the next. The
        // correction and the visible building data are set beforehand so that the zero and the
        // hidden state checked below must come from the generator.
        TEnModule_WO_UI module(nullptr);
        module.GetCorrecties()->SetCorrElektr(50.0);
        module.GetBouwGeg()->SetVisible(true);
        (module.*c.gen)(fields);
        EXPECT_NEAR(module.GetWerkGebr()->GetGasGebruik(), c.gas, 1e-9);
        EXPECT_NEAR(module.GetWerkGebr()->GetElektrGebruik(), c.el, 1e-9);
        EXPECT_EQ(module.GetCorrecties()->GetCorrElektr(), 0.0);
        EXPECT_FALSE(module.GetBouwGeg()->GetVisible());
        EXPECT_EQ(module.GetWerkGebr()->GetVisible(), c.toontWerkelijk);
    }
}

TEST(EnCalculate, NewDwellingReferenceSetsTheShellAndInstallations)
{
    TRefInvoerFields fields;
    // The two façade lengths differ on purpose, so that a perimeter built from the wrong one shows
    // up.
    fields.SetLengKopGevel(8.0);
    fields.SetLengLangsGevel(10.0);
    fields.SetPeoples(12.4);

    TEnModule_WN_UI rij(nullptr);
    rij.GenRefModuleRijtjes(fields);
    // The getter returns a base pointer, and the per-orientation arrays need the dwelling type.
    // The cast result is used unchecked, so a component of another type would crash the test
    // rather than fail an expectation.
    auto *bouwGeg = dynamic_cast<TEnBouwGegWN *>(rij.GetBouwGeg());
    // A terraced house counts its two long façades: 2 × 10 = 20. The apartment below counts the
    // full outline, 2 × (8 + 10) = 36, and the semi-detached house adds one end façade, 2 × 10 + 8
    // = 28.
    EXPECT_EQ(bouwGeg->GetPeriMeter(), 20.0);
    EXPECT_EQ(bouwGeg->GetSchaduwW(woZ), 0);
    EXPECT_EQ(bouwGeg->GetZonwerW(woZ), 1);
    EXPECT_EQ(rij.GetApparatuur()->GetElOverigApp(), 1620.0);
    auto *tapWater = dynamic_cast<TEnGroupTapWaterW *>(rij.GetTapWater());
    EXPECT_EQ(tapWater->GetTapWaterOpw(), 21);
    EXPECT_EQ(tapWater->GetAanrechtCnt(), 1);
    EXPECT_EQ(dynamic_cast<TEnGroupClimateW *>(rij.GetClimate())->GetWarmteOpwekking(), 2);

    TEnModule_WN_UI appart(nullptr);
    appart.GenRefModuleAppart(fields);
    bouwGeg = dynamic_cast<TEnBouwGegWN *>(appart.GetBouwGeg());
    EXPECT_EQ(bouwGeg->GetPeriMeter(), 36.0);
    EXPECT_EQ(bouwGeg->GetSchaduwW(woO), 0);
    EXPECT_EQ(bouwGeg->GetSchaduwW(woW), 1);
    EXPECT_EQ(bouwGeg->GetZonwerW(woW), 1);
    EXPECT_EQ(bouwGeg->GetZonwerW(woO), 0);
    // The 12.4 persons become a whole number of bathrooms, 12.
    EXPECT_EQ(dynamic_cast<TEnGroupTapWaterW *>(appart.GetTapWater())->GetBadruimteCnt(), 12);

    TEnModule_WN_UI twee(nullptr);
    twee.GenRefModuleTweeOnderEen(fields);
    EXPECT_EQ(twee.GetBouwGeg()->GetPeriMeter(), 28.0);
}

TEST(EnCalculate, ExistingDwellingMeasures)
{
    TEnModule_WO_UI module(nullptr);
    auto *climate = dynamic_cast<TEnGroupClimateW *>(module.GetClimate());
    auto *tapWater = dynamic_cast<TEnGroupTapWaterW *>(module.GetTapWater());
    climate->SetWarmteOpwekking(102); // individual CR boiler
    climate->SetVentVoorz(1);
    climate->SetTypeElektMotor(1);
    tapWater->SetTapWaterOpw(22); // combitap CR
    tapWater->SetZonnCollectoren(true);
    tapWater->SetWatBespDouchkop(true);
    // List equality also compares order, so this fixes the sequence of the advice: heating, hot
    // water, fans, draught sealing. The solar collectors and the water-saving shower head, both
    // already present, yield no entry.
    const QStringList expected = {QStringLiteral("* HR ketel"), QStringLiteral("* combiketel HR"),
                                  QStringLiteral("* gelijkstroomventilatoren"),
                                  QStringLiteral("* kierdichting")};
    EXPECT_EQ(module.DefineMaatregelen(), expected);

    // The same module is reused, so settings not changed here carry over. The fan motor type is
    // still 1, yet its advice disappears once the ventilation provision is 0.
    climate->SetWarmteOpwekking(120);
    climate->SetNOpwWarmte(0.85); // exactly the limit: no boiler advice
    tapWater->SetTapWaterOpw(31);
    climate->SetVentVoorz(0);
    const QStringList grens = {QStringLiteral("* warmtepomp"), QStringLiteral("* warmtepompboiler"),
                               QStringLiteral("* kierdichting")};
    EXPECT_EQ(module.DefineMaatregelen(), grens);
}

// ---- Utility buildings
// --------------------------------------------------------------------------------------

TEST(EnCalculate, ExistingUtilityCorrectionsAddToTheActualUse)
{
    TScenarioStub scenario;
    // The scenario dictates the method here, so the module is not given one itself.
    scenario.FixedMethode = true;
    scenario.Methode = rmWerkGebrU;
    auto *module = scenario.Make<TEnModule_UO_UI>();
    module->GetCorrecties()->SetCorrElektr(100.0);
    module->Calculate();
    const TResultDataEnGeb &r = *module->GetResultDataEn();
    EXPECT_EQ(r.GetEnGebrCorrEl()[0], 100.0);
    EXPECT_EQ(r.GetEnGebrCorrEl()[1], 100.0);
    EXPECT_EQ(r.GetQpresTot()[1], 100.0);
    // The correction post has 100 in slot 0, but as with existing dwellings the total for actual
    // use leaves that slot at zero.
    EXPECT_EQ(r.GetQpresTot()[0], 0.0);
    EXPECT_EQ(r.GetQpresTot()[4], 0.0);
    EXPECT_TRUE(r.GetVoldoet());

    module->GetWerkGebr()->SetWarmteGebruik(40.0);
    module->GetPVWind()->SetElektOpwWind(300.0); // never filled: an existing building has no engine fill
    module->Calculate();
    // The reference r was taken before the second Calculate and still shows the new values,
    // because the module refills the same result object instead of replacing it.
    EXPECT_EQ(r.GetQpresTot()[3], 40.0);
    EXPECT_EQ(r.GetQpresTot()[1], 100.0);
    EXPECT_EQ(r.GetEnGebrWind(), TEnGebrArray{});
}

TEST(EnCalculate, NewUtilityImportTakesTheImportedPostsAndEpc)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_UN_UI>();
    TGebruiksFunctie functie;
    functie.SetID(gfKantoor);
    functie.SetEPCEis(1.5);
    module->SetGebruiksFunctie(&functie);
    module->SetRekenMethode(rmImpNPR2917);
    TEnNPR2917 *npr = module->GetNPR2917();
    npr->SetQprimVerw({40000.0, 0, 0, 0, 0});
    npr->SetQprimPomp({7100.0, 0, 0, 0, 0});
    npr->SetQpresToel(50000);
    npr->SetEpcVoldoet(true);
    module->GetCorrecties()->SetCorrAardGas(10.0);
    module->Calculate();
    const TResultDataEnGeb &r = *module->GetResultDataEn();
    EXPECT_NEAR(r.GetQprimVerw()[2], 40000.0 / 35.1, 1e-9);
    EXPECT_NEAR(r.GetQprimPomp()[1], 7100.0 * 13.0 / 120.0, 1e-9);
    EXPECT_EQ(r.GetQpresTot()[0], 47100.0);
    EXPECT_NEAR(r.GetQpresTot()[2], 40000.0 / 35.1 + 10.0, 1e-9);
    // Here 47100 / 50000 × 1.5 = 1.413 is expected as 1.41, whereas the dwelling import above
    // expects the next hundredth up. The two rounding rules must not be merged.
    EXPECT_NEAR(r.GetEPGetal(), 1.41, 1e-12);
    EXPECT_TRUE(r.GetVoldoet());
    EXPECT_EQ(r.GetQpresToel(), 50000.0);
    EXPECT_EQ(r.GetRekenmethode(), QStringLiteral("Importeren gegevens NPR 2917:2005 versie 2.10"));
}

TEST(EnCalculate, UtilityAppliancesFollowOperatingFractionAndMethod)
{
    TEnModule_UN_UI module(nullptr);
    TGebruiksFunctie functie;
    functie.SetID(gfKantoor);
    module.SetGebruiksFunctie(&functie);
    module.SetAg(1000.0);
    module.SetFVent(0.2);
    TEnApparatuur *apparatuur = module.GetApparatuur();
    apparatuur->SetApparatuur(ApparatuurKantoorList.Object<TApparatuur>(1));
    apparatuur->FillProject(nullptr);
    TEnGebrArray post = apparatuur->GetEApp();
    // 22776 kWh spread over the 8760 hours of a year and 1000 m² is an average of 2.6 W per m².
    // Slot 0 repeats the kWh amount and is not converted to primary energy.
    EXPECT_NEAR(post[0], 22776.0, 1e-6);
    EXPECT_NEAR(post[1], 22776.0, 1e-6);
    // Reading the post a second time must give the same amounts, so the getter may not accumulate.
    EXPECT_EQ(apparatuur->GetEApp(), post);

    module.SetRekenMethode(rmImpNPR2917);
    apparatuur->FillProject(nullptr);
    // Nothing but the method has changed, yet the post rises to 35040 kWh, an average of 4 W per
    // m². The post has to be filled again after the method changes, since that is when it is
    // computed.
    EXPECT_NEAR(apparatuur->GetEApp()[1], 35040.0, 1e-6);
}

TEST(EnCalculate, BuildingUseGivesTheOperatingFraction)
{
    TEnModule_UN_UI module(nullptr);
    TEnGebouwGebruik *gebruik = module.GetGebouwGebruik();
    // Times are fractions of a day, so 8/24 to 18/24 is ten hours. Five days a week for 52 weeks
    // makes 2600 hours, and 2600 / 8760 is about 0.297.
    gebruik->SetBedrijfTijdVan(8.0 / 24.0);
    gebruik->SetBedrijfTijdTot(18.0 / 24.0);
    gebruik->SetAantalDagen(5);
    gebruik->FillProject(nullptr);
    // The fraction is read from the module, not from the component that computed it. The
    // appliances test above sets the same value by hand, so building use must be filled before the
    // posts that depend on it.
    EXPECT_NEAR(module.GetFVent(), 10.0 * 5 * 52 / 8760.0, 1e-12);
}

TEST(EnCalculate, NewUtilityReferencePerFunction)
{
    TRefInvoerFields fields;
    fields.SetVerdHoogte(3.9);
    fields.SetGebrOpp(1000.0);
    fields.SetLengKopGevel(10.0);
    fields.SetLengLangsGevel(30.0);

    TEnModule_UN_UI kantoor(nullptr);
    kantoor.GenRefModuleKantoor(fields);
    auto *climate = dynamic_cast<TEnGroupClimateU *>(kantoor.GetClimate());
    EXPECT_NEAR(climate->GetToevoerCap(), 3.6 * 2 * 1000 / 3.6, 1e-9);
    EXPECT_EQ(climate->GetKoeling(), 1);
    EXPECT_EQ(kantoor.GetBouwGeg()->GetPeriMeter(), 80.0);
    EXPECT_EQ(dynamic_cast<TEnBouwGegU *>(kantoor.GetBouwGeg())->GetZonW(woZ), 1);
    EXPECT_EQ(dynamic_cast<TEnBouwGegU *>(kantoor.GetBouwGeg())->GetZonW(woN), 0);
    EXPECT_EQ(kantoor.GetVerlichting()->GetBrandDuurDag(), 2200);
    EXPECT_EQ(kantoor.GetVerlichting()->GetInstallVermogen(), 13.5);
    EXPECT_EQ(kantoor.GetGebouwGebruik()->GetOppWerkNemer(), 3);
    EXPECT_EQ(kantoor.GetApparatuur()->GetApparatuur()->GetID(), 2);
    EXPECT_NEAR(dynamic_cast<TEnGroupTapWaterU *>(kantoor.GetTapWater())->GetNTapToestel(), 0.292, 1e-12);

    TEnModule_UN_UI middel(nullptr);
    // The value is set before the generator runs and must survive it: the secondary school
    // reference leaves this setting alone instead of resetting it.
    dynamic_cast<TEnGroupClimateU *>(middel.GetClimate())->SetTerugReg(3);
    middel.GenRefModuleSchoolMiddel(fields);
    climate = dynamic_cast<TEnGroupClimateU *>(middel.GetClimate());
    EXPECT_EQ(climate->GetTerugReg(), 3);
    EXPECT_EQ(climate->GetToevoerCap(), 0.0);
    EXPECT_EQ(climate->GetTransKoude(), 3);
    EXPECT_EQ(middel.GetApparatuur()->GetApparatuur()->GetID(), 14);

    TEnModule_UN_UI zorg(nullptr);
    zorg.GenRefModuleGezondh(fields);
    EXPECT_EQ(zorg.GetVerlichting()->GetTypeRegeling(), 2);
    EXPECT_EQ(dynamic_cast<TEnGroupTapWaterU *>(zorg.GetTapWater())->GetDistrSystem(), 1);
    EXPECT_EQ(zorg.GetGebouwGebruik()->GetOppWerkNemer(), 2);
}

TEST(EnCalculate, NewUtilityReferenceOfAnImportFillsTheImportByCalculation)
{
    TScenarioStub scenario;
    auto *module = scenario.Make<TEnModule_UN_UI>();
    module->SetRekenMethode(rmImpNPR2917);
    // Hot water starts on gas so that the electricity expected below can come only from the
    // generator's run, not from an initial value.
    module->GetNPR2917()->SetTapOpwekking(owGas);
    TRefInvoerFields fields;
    module->GenRefModuleKantoor(fields);
    // Filling the import by calculation may not leave the module on another method: afterwards it
    // must still be on import, with the import component visible.
    EXPECT_EQ(module->GetRekenMethode(), rmImpNPR2917);
    EXPECT_TRUE(module->GetNPR2917()->GetVisible());
    EXPECT_EQ(module->GetNPR2917()->GetTapOpwekking(), owElectriciteit);
    EXPECT_EQ(module->GetNPR2917()->GetVerwOpwekking(), owGas);
}

TEST(EnCalculate, QuickScanRecordFillsTheComponents)
{
    TEnModule_UN_UI module(nullptr);
    TPKData data;
    data.BVO = 1600.0;
    data.AantBouwlagen = 4;
    data.OppBG = 400.0;
    data.HRKetel = true;
    data.AmbEn = TAmb::A;
    data.AmbLucht = TAmb::A;
    data.AmbVerl = TAmb::C;
    data.BelastingICT = 2;
    module.FillBuilding_PK(data);
    // Four times the side of one storey: √(1600 / 4) = 20, so 80.
    EXPECT_EQ(module.GetBouwGeg()->GetPeriMeter(), 80.0);
    auto *climate = dynamic_cast<TEnGroupClimateU *>(module.GetClimate());
    EXPECT_EQ(climate->GetWarmteOpwekking(), 16);
    EXPECT_EQ(climate->GetWtw(), 2);
    EXPECT_NEAR(climate->GetToevoerCap(), 2800.0, 1e-9);
    // Fan power follows from the supply capacity computed just before it, 0.0025 × 2800 = 7, so a
    // change to the capacity shifts this value as well.
    EXPECT_NEAR(climate->GetVentAsVermogen(), 0.0025 * 2800.0, 1e-9);
    EXPECT_EQ(module.GetPVWind()->GetTypeCel(), 2);
    EXPECT_EQ(module.GetPVWind()->GetElektOpwWind(), 0.0); // √(1600/4) = 20 is not above 20
    EXPECT_EQ(module.GetVerlichting()->GetInstallVermogen(), 11.0);
    EXPECT_EQ(module.GetApparatuur()->GetQiAppWerkTijdGeb(), 12);
}

// A record without storeys (as a new record has) counts as one storey and a negative floor area as none:
// the perimeter 4 × √(BVO / storeys) would otherwise be infinite or not a number, and the building data
// would store it and hand it to the engine.
struct PKPerimeterCase {
    double bvo;
    int bouwlagen;
    double perimeter;
};

// An empty fixture is enough; it exists to tie the parameter type to the tests.
class EnQuickScanPerimeter : public ::testing::TestWithParam<PKPerimeterCase> {};

TEST_P(EnQuickScanPerimeter, IsFourTimesTheSideOfOneStoreysArea)
{
    TEnModule_UN_UI module(nullptr);
    TPKData data;
    data.BVO = GetParam().bvo;
    data.AantBouwlagen = GetParam().bouwlagen;
    data.AmbEn = TAmb::A;
    module.FillBuilding_PK(data);
    // Exact comparison works because the areas per storey, 400, 1600 and 0, have roots that a
    // double represents exactly. A new case with another area may need a tolerance.
    EXPECT_EQ(module.GetBouwGeg()->GetPeriMeter(), GetParam().perimeter);
    // The wind turbine follows the same side: √1600 = 40 is above 20.
    EXPECT_EQ(module.GetPVWind()->GetElektOpwWind(), GetParam().perimeter > 80.0 ? 21000.0 : 0.0);
}

// The last case combines both corrections: a negative area with no storeys must still end at zero,
// not at a root of a negative number or a division by zero.
const PKPerimeterCase kPerimeterCases[] = {
    {1600.0, 4, 80.0},   // a side of 20 m
    {1600.0, 0, 160.0},  // no storeys: one
    {1600.0, -2, 160.0}, // fewer than none: one
    {0.0, 0, 0.0},       // a new record: no area, no storeys
    {-100.0, 4, 0.0},    // a negative area: none
    {-100.0, 0, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, EnQuickScanPerimeter, ::testing::ValuesIn(kPerimeterCases));
