// The last posts of the dwelling calculation: fans by the lump sum or their actual power, lighting,
// cooling, humidification, PV with its cap, cogeneration, and the split over energy carriers with the CO2
// emission.
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixture for the tests of single calculation steps. A test writes inputs, or the outcomes of
// earlier steps, straight into the project tree, runs one Bereken function on root and reads the
// results back from the same objects. No earlier step runs, so a post that a step depends on has
// to be set by hand. The calculation also corrects inputs in place, which is why a second run
// within one test starts from the values the first one left.
class EpwPosten : public EpwReken {
protected:
    // An area of 100 m² keeps the expected values readable: a factor of 5.3 kWh per m² becomes
    // 530. The link to the ventilation system is needed because a zone without one gets no fan
    // energy.
    EpwPosten()
    {
        zone->SetAg(100);
        zone->SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
    }

    // Index 0 is the heating installation a fresh tree already holds, so tests use it without
    // adding one; further installations come from AddVerwarming.
    TEpwVerwarmingsInstallatie &Verwarming(int index = 0) const
    {
        return *root.GetVerwarmingssystemen()->GetItems(index);
    }
    TEpwWarmtapwaterInstallatie &Tap(int index = 0) const
    {
        return *root.GetWarmtapwatersystemen()->GetItems(index);
    }
    TEpwKoelingData &Koeling() const { return *root.GetKoeling(); }
    TEpwCO2emissie &CO2() const { return *root.GetCO2emissie(); }

    // The new installation takes its reference from the root's own counter, so that zones can be
    // linked to it without clashing with existing objects.
    TEpwVerwarmingsInstallatie &AddVerwarming(int toestel)
    {
        auto *v = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>();
        v->SetReference(root.NextReference());
        v->GetPreferent()->SetToestel(static_cast<int16_t>(toestel));
        return *v;
    }

    // Both codes influence the carrier: the first names the main generator, the second the
    // additional one. The tests pass 200 for a system without an additional generator.
    TEpwWarmtapwaterInstallatie &AddTap(int32_t code, int32_t additioneel)
    {
        auto *tap = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>();
        tap->SetReference(root.NextReference());
        tap->SetOpwekkingstoestel(code);
        tap->SetAdditioneeltoestel(additioneel);
        return *tap;
    }

    // The power pel is per fan; the count and the reduction factor of the type are applied by the
    // calculation. Two fans of 25 W and type 5 become 2 × 25 × 0.4 = 20 W.
    TEpwVentilator &AddVentilator(int type, int aantal, double pel)
    {
        auto *v = root.GetVentilatoren()->CreateChild<TEpwVentilator>();
        v->SetTypeVentilator(static_cast<uint8_t>(type));
        v->SetAantal(static_cast<int16_t>(aantal));
        v->SetPel(pel);
        return *v;
    }

    // The value uvme is per square metre of humidified area: 2.5 over 100 m² gives a Qvbev of 250.
    // The recovery code selects the a-factor, 4.0 for code 0 and 9.5 for code 1.
    TEpwBevochtigingssysteem &AddBevochtiging(int type, int terugwinning, double uvme)
    {
        auto *h = root.GetBevochtigingssystemen()->CreateChild<TEpwBevochtigingssysteem>();
        h->SetReference(root.NextReference());
        h->SetTypeBevochtiging(static_cast<uint8_t>(type));
        h->SetVochtterugwinning(static_cast<uint8_t>(terugwinning));
        h->SetUvME(uvme);
        return *h;
    }

    // The specific power spv may be changed by the calculation, which writes a multiple of 5 back
    // into the field: 137 becomes 135.
    TEpwPvCel &AddPv(int orientatie, int helling, double apv, double spv)
    {
        auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
        pv->SetOrientatie(static_cast<uint8_t>(orientatie));
        pv->SetHelling(static_cast<int16_t>(helling));
        pv->SetApv(apv);
        pv->SetSpv(spv);
        return *pv;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Step 43: fans

TEST_F(EpwPosten, BalancedVentilationWithSummerSupplyTakesTheLumpSumOfItsFanType)
{
    Systeem().SetVentilatievoorziening(3);
    Systeem().SetTypeVentilator(5);
    Systeem().SetToevoerInZomer(1);
    // These two zones each miss one condition: the first has a system but is not of the heated
    // kind, the second is heated but names no system. Both must end at zero, including the fan
    // choice.
    TEpwZone &aor = AddZone(tzEpwAOR, 40);
    aor.SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
    TEpwZone &zonder = AddZone(tzEpwVerwarmd, 30); // no system
    BerekenVentilatoren(root);
    // With summer supply, type 5 takes 6.6 kWh per m²: 100 × 6.6 = 660 kWh. Times 3.6 and divided
    // by 0.39 that is 6092.3, rounded to 6092.
    EXPECT_DOUBLE_EQ(zone->GetQventor(), 660);
    EXPECT_DOUBLE_EQ(zone->GetQprimVent(), std::round(660 * 3.6 / 0.39));
    EXPECT_EQ(zone->GetVentilatie()->GetKeuzeVentilatorForfaitair(), 5);
    for (const TEpwZone *z : {&aor, &zonder}) {
        EXPECT_DOUBLE_EQ(z->GetQventor(), 0);
        EXPECT_DOUBLE_EQ(z->GetQprimVent(), 0);
        EXPECT_EQ(z->GetVentilatie()->GetKeuzeVentilatorForfaitair(), 0);
    }
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVent(), 6092);

    // Without summer supply the same fan type falls back to 5.3 kWh per m², hence 530.
    Systeem().SetToevoerInZomer(0);
    BerekenVentilatoren(root);
    EXPECT_DOUBLE_EQ(zone->GetQventor(), 530);
}

// One row of the fan type table: the ventilation kind, the flag SetWpBoilerAanwezig, the type
// entered and the type expected after the calculation. The factor belongs to the corrected type,
// not to the entered one.
struct TypeVentilatorCase {
    int voorziening;
    bool wpBoiler;
    int type, typeNa;
    double factor; // kWh per m² without summer supply
};

// Joins the fixture to the parameter, so every row runs on a newly built tree and a type corrected
// by one row cannot leak into the next.
class EpwTypeVentilator : public EpwPosten, public ::testing::WithParamInterface<TypeVentilatorCase> {};

TEST_P(EpwTypeVentilator, TheFanTypeIsBroughtInLineWithTheVentilationKind)
{
    const TypeVentilatorCase &k = GetParam();
    Systeem().SetVentilatievoorziening(static_cast<uint8_t>(k.voorziening));
    Systeem().SetWpBoilerAanwezig(k.wpBoiler);
    Systeem().SetTypeVentilator(static_cast<uint8_t>(k.type));
    BerekenVentilatoren(root);
    // The corrected type is written back into the ventilation system itself, so it is read there
    // and not from a result object.
    EXPECT_EQ(Systeem().GetTypeVentilator(), k.typeNa);
    EXPECT_DOUBLE_EQ(zone->GetQventor(), 100 * k.factor);
}

// A type that suits the kind stays, another is replaced. With the flag set, type 3 survives under
// kind 1 and type 4 under kind 4; without it, kind 4 turns them into 1 and 2. Kind 2 turns 5 into
// 7, kind 3 turns 4 into 5. Kinds 0 and 5 clear the type, and with it the fan energy.
INSTANTIATE_TEST_SUITE_P(
    Soorten, EpwTypeVentilator,
    ::testing::Values(TypeVentilatorCase{1, true, 3, 3, 4.0}, TypeVentilatorCase{4, true, 4, 4, 2.8},
                      TypeVentilatorCase{1, true, 6, 1, 3.5}, TypeVentilatorCase{4, false, 4, 2, 2.4},
                      TypeVentilatorCase{1, false, 2, 2, 2.4}, TypeVentilatorCase{4, false, 3, 1, 3.5},
                      TypeVentilatorCase{2, false, 5, 7, 10.3}, TypeVentilatorCase{2, false, 8, 8, 7.4},
                      TypeVentilatorCase{3, false, 4, 5, 5.3}, TypeVentilatorCase{3, false, 6, 6, 3.4},
                      TypeVentilatorCase{0, false, 5, 0, 0}, TypeVentilatorCase{5, false, 5, 0, 0}));

TEST_F(EpwPosten, FansOfActualPowerCountTheirReducedPowerRoundedUpToTheSeries)
{
    // A mechanical kind is required here: under kind 0 the fans would all be reduced to zero.
    Systeem().SetVentilatievoorziening(3);
    root.GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
    TEpwVentilator &gelijk = AddVentilator(0, 1, 27);
    TEpwVentilator &dc = AddVentilator(5, 2, 25);
    // Type 9 lies outside the reduction table, so its factor is 0 and its 100 W must not reach the
    // sum, which stays 27 + 20 = 47 W.
    TEpwVentilator &onbekend = AddVentilator(9, 1, 100);
    zone->SetQprimVent(123); // the zones keep what they have under this method
    BerekenVentilatoren(root);
    EXPECT_DOUBLE_EQ(gelijk.GetFreduc(), 1.0);
    EXPECT_DOUBLE_EQ(gelijk.GetPeff(), 27);
    EXPECT_DOUBLE_EQ(dc.GetFreduc(), 0.4);
    EXPECT_DOUBLE_EQ(dc.GetPeff(), 20);
    EXPECT_DOUBLE_EQ(onbekend.GetPeff(), 0);
    // 47 W counts as 48 W of the preferred series.
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVent(), std::round(48 * 32 / 0.39));
    EXPECT_DOUBLE_EQ(zone->GetQprimVent(), 123);
}

TEST(EpwVentilatoren, ReductionFactorsOfTheFanTypes)
{
    // The index is the fan type. Types 0 to 3 are not reduced, 4 to 6 have their own factor, and 7
    // stands for a type beyond the table, which gives 0 and not 1.
    const double verwacht[] = {1.0, 1.0, 1.0, 1.0, 0.2, 0.4, 0.27, 0.0};
    for (int type = 0; type <= 7; ++type)
        EXPECT_DOUBLE_EQ(VentilatorReductie(type), verwacht[type]) << type;
}

TEST_F(EpwPosten, WithoutMechanicalVentilationTheFansStayButCountForNothing)
{
    Systeem().SetVentilatievoorziening(0);
    root.GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
    AddVentilator(0, 1, 27);
    AddVentilator(5, 2, 25);
    // A leftover value shows that the step overwrites the total with zero instead of skipping it.
    Resultaten().SetQprimVent(999);
    BerekenVentilatoren(root);
    // The fans must survive as input; just their derived factor and power are cleared. Deleting
    // them would lose the user's data when the ventilation kind is changed back.
    ASSERT_EQ(root.GetVentilatoren()->Count(), 2);
    for (const TEpwVentilator *v : Items(root.GetVentilatoren())) {
        EXPECT_DOUBLE_EQ(v->GetFreduc(), 0);
        EXPECT_DOUBLE_EQ(v->GetPeff(), 0);
    }
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVent(), 0);

    // Kind 1 brings the same two fans back without re-entering them: 27 + 20 = 47 W, counted as 48
    // W.
    Systeem().SetVentilatievoorziening(1);
    BerekenVentilatoren(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVent(), std::round(48 * 32 / 0.39));
}

// Works through the project's getters instead of calling BerekenVentilatoren, so it also covers
// the recalculation that follows a changed input.
TEST(EpwVentilatoren, TheNextCalculationCountsTheKeptFansOnceAZoneVentilatesMechanically)
{
    TEpwProjectData root(nullptr);
    root.GetGegevensZones()->GetItems(0)->SetAg(80);
    root.GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
    auto *fan = root.GetVentilatoren()->CreateChild<TEpwVentilator>();
    fan->SetAantal(2);
    fan->SetPel(30);
    TEpwVentilatieSysteem *systeem = root.GetVentilatieSystemen()->GetItems(0);
    systeem->SetVentilatievoorziening(0);
    // Reading the result makes the project calculate. That first run matters: it leaves a
    // calculated state for the next setter to invalidate.
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetQprimVent(), 0);
    EXPECT_EQ(root.GetVentilatoren()->Count(), 1);

    systeem->SetVentilatievoorziening(2);
    // The flag has to be checked before the result is read, because that read calculates again.
    EXPECT_FALSE(root.GetCalculated());
    // Two fans of 30 W without reduction give 60 W, which the series leaves at 60: 60 × 32 / 0.39
    // = 4923.08, rounded to 4923.
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetQprimVent(), std::round(60 * 32 / 0.39));
    EXPECT_DOUBLE_EQ(fan->GetPeff(), 60);
}

// ---------------------------------------------------------------------------------------------------------
// Step 44: lighting

TEST_F(EpwPosten, LightingCounts22MegajoulePerSquareMetreOfHeatedZones)
{
    TEpwZone &aos = AddZone(tzEpwAOS, 20);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 0.5);
    BerekenVerlichting(root);
    // The zones keep their unrounded share, 100 × 22 / 0.39 = 5641.03 here; rounding is left to
    // the project total.
    EXPECT_DOUBLE_EQ(zone->GetQprimVl(), 2200 / 0.39);
    EXPECT_DOUBLE_EQ(aos.GetQprimVl(), 0);
    EXPECT_DOUBLE_EQ(tweede.GetQprimVl(), 11 / 0.39);
    // Rounded once, over the sum: 5641.03 + 28.21.
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVl(), std::round(2211 / 0.39));
}

// ---------------------------------------------------------------------------------------------------------
// Step 45: cooling

struct KoelCase {
    int type;
    int toestel; // of the one heating installation
    // Matters for type 3 with appliance 10: class 2 gives 0.54, while class 7 falls outside the
    // table and gives 0.
    int vermogenWkk;
    // The efficiency entered by the user. It counts when the type ends as 5; the other types
    // replace it by their own value, so most rows enter 3.0 to show that it is ignored.
    double ingevoerd;
    // Types 2, 3 and 4 lean on the heating appliance. If that does not fit, as with appliance 4,
    // the type becomes 5 and the entered efficiency is used.
    int typeNa;
    double nopw;
};

class EpwKoeling : public EpwPosten, public ::testing::WithParamInterface<KoelCase> {};

TEST_P(EpwKoeling, TheGenerationEfficiencyFollowsTheKindOfSystem)
{
    const KoelCase &k = GetParam();
    Verwarming().GetPreferent()->SetToestel(static_cast<int16_t>(k.toestel));
    Verwarming().GetPreferent()->SetVermogenWkk(static_cast<uint8_t>(k.vermogenWkk));
    Koeling().SetTypeKoelsysteem(k.type);
    Koeling().SetNopwKoel(k.ingevoerd);
    zone->SetGebruikKoeling(true);
    // A need of 900 divided by the system efficiency 0.9 gives a gross need of 1000. The primary
    // energy is then 1000 / nopw, for instance 1000 / 1.56 = 641.03 for type 1.
    zone->SetQbehKoel(0, 900);
    BerekenKoeling(root);
    EXPECT_EQ(Koeling().GetTypeKoelsysteem(), k.typeNa);
    EXPECT_NEAR(Koeling().GetNopwKoel(), k.nopw, 1e-12);
    EXPECT_DOUBLE_EQ(Koeling().GetNsysKoel(), k.typeNa != 0 ? 0.9 : 0.0);
    EXPECT_NEAR(zone->GetNopwKoel(), k.nopw, 1e-12);
    EXPECT_DOUBLE_EQ(zone->GetQbehKoelBruto(), k.typeNa != 0 ? 1000 : 0);
    // An efficiency of zero must lead to zero energy and not to a division by zero, as in the rows
    // with a power class or appliance outside the table.
    EXPECT_NEAR(zone->GetQprimKoel(), k.nopw > 0 ? 1000 / k.nopw : 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimKoel(), zone->GetQprimKoel());
}

// The entered efficiency is cut down to a tenth, with a small tolerance: 3.27 becomes 3.2, but
// 2.6999 counts as 2.7. Type 3 with appliance 9 keeps its type yet has no efficiency, unlike
// appliance 4, which moves it to type 5.
INSTANTIATE_TEST_SUITE_P(Soorten, EpwKoeling,
                         ::testing::Values(KoelCase{0, 4, 0, 3.0, 0, 0.0}, KoelCase{1, 4, 0, 3.0, 1, 1.56},
                                           KoelCase{2, 11, 0, 3.0, 2, 0.7}, KoelCase{2, 12, 0, 3.0, 2, 0.77},
                                           KoelCase{2, 4, 0, 3.0, 5, 3.0}, KoelCase{3, 10, 2, 3.0, 3, 0.54},
                                           KoelCase{3, 10, 7, 3.0, 3, 0.0}, KoelCase{3, 9, 2, 3.0, 3, 0.0},
                                           KoelCase{3, 4, 2, 2.5, 5, 2.5}, KoelCase{4, 6, 0, 3.0, 4, 1.95},
                                           KoelCase{4, 8, 0, 3.0, 4, 1.95},
                                           // no heat pump: the entered efficiency, rounded down to a tenth
                                           KoelCase{4, 4, 0, 3.27, 5, 3.2}, KoelCase{5, 4, 0, 2.6999, 5, 2.7},
                                           KoelCase{5, 4, 0, 0.0, 5, 0.0}));

TEST_F(EpwPosten, OnlyCooledHeatedZonesWithAnAreaCountCooling)
{
    Koeling().SetTypeKoelsysteem(1);
    TEpwZone &ongekoeld = AddZone(tzEpwVerwarmd, 50);
    TEpwZone &aor = AddZone(tzEpwAOR, 50);
    TEpwZone &leeg = AddZone(tzEpwVerwarmd, 0);
    // All four zones get a need and a stale result of 77. A zone that does not count must be reset
    // to zero, otherwise an old value would remain after cooling is switched off.
    for (TEpwZone *z : {zone, &ongekoeld, &aor, &leeg}) {
        z->SetQbehKoel(0, 900);
        z->SetQprimKoel(77);
    }
    // The flag is left off for ongekoeld on purpose. The other two have it but fail on the zone
    // kind or on an area of zero.
    zone->SetGebruikKoeling(true);
    aor.SetGebruikKoeling(true);
    leeg.SetGebruikKoeling(true);
    BerekenKoeling(root);
    EXPECT_DOUBLE_EQ(zone->GetQprimKoel(), 1000 / 1.56);
    for (const TEpwZone *z : {&ongekoeld, &aor, &leeg}) {
        EXPECT_DOUBLE_EQ(z->GetQprimKoel(), 0);
        EXPECT_DOUBLE_EQ(z->GetNsysKoel(), 0);
    }
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimKoel(), 1000 / 1.56);
}

// ---------------------------------------------------------------------------------------------------------
// Step 48: humidification

TEST_F(EpwPosten, HumidificationByTheSystemsOwnOrTheHeatingsEfficiency)
{
    // The heating efficiency is set by hand because its own step does not run here. Kind 0 ignores
    // it; the gas case further on divides by it.
    Verwarming().SetNOpwVerw(0.9);
    zone->SetGebruikVerwarmingsInstallatie(ReferenceOf(Verwarming()));
    TEpwBevochtigingssysteem &stoom = AddBevochtiging(0, 0, 2.5);
    zone->SetGebruikBevochtigingsInstallatie(ReferenceOf(stoom));
    BerekenBevochtiging(root);
    // For kind 0 the calculation fills in the efficiency itself, overwriting whatever the system
    // held.
    EXPECT_DOUBLE_EQ(stoom.GetNopwBev(), 0.39);
    EXPECT_DOUBLE_EQ(zone->Geta_factorBev(), 4.0);
    EXPECT_DOUBLE_EQ(zone->GetAgBev(), 100); // none given: the whole zone
    EXPECT_DOUBLE_EQ(zone->GetQvbev(), 250);
    EXPECT_DOUBLE_EQ(zone->GetXhBev(), 2.0);
    EXPECT_DOUBLE_EQ(zone->GetFventBev(), 0.8);
    // Worked out: 250 × 4.0 / 0.39 × 2.0 × 0.8 = 4102.56, rounded to 4103 per zone.
    EXPECT_DOUBLE_EQ(zone->GetQprimBev(), std::round(250 * 4.0 / 0.39 * 2.0 * 0.8));
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimBev(), zone->GetQprimBev());

    // Another kind burns in the heating's generator; recovery 1 has the factor 9.5; a part of the zone.
    TEpwBevochtigingssysteem &gas = AddBevochtiging(2, 1, 2.5);
    // This 0.5 must stay untouched and unused for kind 2, which divides by the heating's 0.9: 100
    // × 9.5 / 0.9 × 1.6 = 1688.9, rounded to 1689.
    gas.SetNopwBev(0.5);
    zone->SetGebruikBevochtigingsInstallatie(ReferenceOf(gas));
    // The area has to be set explicitly, because the first run replaced the empty value by the
    // zone's 100 m².
    zone->SetAgBev(40);
    BerekenBevochtiging(root);
    EXPECT_DOUBLE_EQ(gas.GetNopwBev(), 0.5);
    EXPECT_DOUBLE_EQ(zone->GetAgBev(), 40);
    EXPECT_DOUBLE_EQ(zone->GetQprimBev(), std::round(100 * 9.5 / 0.9 * 2.0 * 0.8));

    // Kind 4 has its own efficiency; an area above the zone's is limited to it.
    gas.SetTypeBevochtiging(4);
    zone->SetAgBev(400);
    BerekenBevochtiging(root);
    EXPECT_DOUBLE_EQ(zone->GetAgBev(), 100);
    EXPECT_DOUBLE_EQ(zone->GetQprimBev(), std::round(250 * 9.5 / 0.5 * 2.0 * 0.8));

    // Without an efficiency nothing is counted; nor for a zone that names no system.
    gas.SetNopwBev(0);
    BerekenBevochtiging(root);
    EXPECT_DOUBLE_EQ(zone->GetQprimBev(), 0);
    // The reference exists but belongs to a ventilation system. It therefore finds no
    // humidification system, and the factors of the earlier run must be cleared.
    zone->SetGebruikBevochtigingsInstallatie(ReferenceOf(Systeem()));
    BerekenBevochtiging(root);
    EXPECT_DOUBLE_EQ(zone->Geta_factorBev(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimBev(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 49 and 51: PV and its cap

TEST(EpwPv, SystemFactorAndShadingCorrectionTables)
{
    // Types 0 to 3 have a fixed factor and ignore the second argument. Type 4 uses it, cut down to
    // a hundredth: 0.789 gives 0.78. An unknown type gives 0.
    EXPECT_DOUBLE_EQ(PvSysteemfactor(0, 0.5), 0.67);
    EXPECT_DOUBLE_EQ(PvSysteemfactor(1, 0.5), 0.7);
    EXPECT_DOUBLE_EQ(PvSysteemfactor(2, 0.5), 0.71);
    EXPECT_DOUBLE_EQ(PvSysteemfactor(3, 0.5), 0.73);
    EXPECT_NEAR(PvSysteemfactor(4, 0.789), 0.78, 1e-12);
    EXPECT_NEAR(PvSysteemfactor(4, 0.77995), 0.78, 1e-12); // within the tolerance
    EXPECT_DOUBLE_EQ(PvSysteemfactor(5, 0.5), 0);

    // Pairs of the year factor and the expected correction, chosen on both sides of the class
    // limits. A lower limit belongs to its own class: 0.96 still gives 1.0, while 0.9599 drops to
    // 0.95.
    const std::pair<double, double> cases[] = {{1.0, 1.0},   {0.96, 1.0},    {0.9599, 0.95},
                                               {0.91, 0.95}, {0.86, 0.89},   {0.85, 0.82},
                                               {0.81, 0.82}, {0.8099, 0.75}, {0.0, 0.75}};
    for (const auto &[rjaar, cs] : cases)
        EXPECT_DOUBLE_EQ(PvSchaduwcorrectie(rjaar), cs) << rjaar;
}

TEST_F(EpwPosten, APvFieldYieldsByItsIrradiationPowerAndSystem)
{
    TEpwPvCel &pv = AddPv(1, 45, 10, 137);
    pv.SetTypeSysteem(1);
    BerekenPv(root);
    // The twelve terms add up to 4016, so the field yields 0.7 × 135 × 10 × 4016 / 390 = 9731.1.
    constexpr double kZuid45Jaar = 109 + 161 + 342 + 436 + 520 + 547 + 505 + 555 + 364 + 253 + 134 + 90;
    EXPECT_DOUBLE_EQ(pv.GetSpv(), 135);
    EXPECT_DOUBLE_EQ(pv.GetRF(), 0.7);
    EXPECT_DOUBLE_EQ(pv.GetQzonTotaal(), kZuid45Jaar);
    EXPECT_DOUBLE_EQ(pv.GetRjaar(), 1.0);
    EXPECT_DOUBLE_EQ(pv.GetCsPv(), 1.0);
    EXPECT_DOUBLE_EQ(pv.GetQpvOpv(), 10 * kZuid45Jaar);
    EXPECT_DOUBLE_EQ(pv.GetQprimPv(), 0.7 * 135 * 10 * kZuid45Jaar / 390);

    // A second run keeps 135: a multiple of 5 stays.
    BerekenPv(root);
    EXPECT_DOUBLE_EQ(pv.GetSpv(), 135);

    // Obstructions lower the year factor and, by its class, the yield.
    TEpwPvCel &beschaduwd = AddPv(3, 20, 5, 120);
    beschaduwd.SetBeschaduwing(1);
    BerekenPv(root);
    EXPECT_LT(beschaduwd.GetRjaar(), 1.0);
    // The correction is compared with the table function for the calculated year factor, because
    // the exact factor under shading is not worked out here.
    EXPECT_DOUBLE_EQ(beschaduwd.GetCsPv(), PvSchaduwcorrectie(beschaduwd.GetRjaar()));
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimPv(), pv.GetQprimPv() + beschaduwd.GetQprimPv());
}

TEST_F(EpwPosten, ThePvCreditIsCappedByTheElectricPosts)
{
    // Electric posts: lighting 1000, fans 200, cooling 300, humidification 50, an electric heat pump 2000
    // with 39 kWh of auxiliary electricity (360 MJ), a boiler's 70 kWh, and tap water: a heat-pump boiler
    // alone 1000, one with a gas additional generator 0.8 x 500, a gas heater nothing.
    Resultaten().SetQprimVl(1000);
    Resultaten().SetQprimVent(200);
    Resultaten().SetQprimKoel(300);
    Resultaten().SetQprimBev(50);
    Verwarming().GetPreferent()->SetToestel(6);
    Verwarming().SetQprimVerw(2000);
    Verwarming().GetHulpenergie()->SetQhulpVerwEl(39);
    TEpwVerwarmingsInstallatie &ketel = AddVerwarming(4);
    ketel.SetQprimVerw(30000);
    // The heat of this boiler, 30000, stays out of the cap, but its auxiliary electricity counts:
    // 70 × 3.6 / 0.39 = 646.15.
    ketel.GetHulpenergie()->SetQhulpVerwEl(70);
    Tap().SetOpwekkingstoestel(107);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetQprimTap(1000);
    AddTap(107, 201).SetQprimTap(500);
    AddTap(101, 200).SetQprimTap(7000);
    AddTap(307, 401).SetQprimTap(100); // an electric boiler counts whole
    // The sum is 6056.15. Tap water adds 1000 + 400 + 100; the 7000 of the gas heater is absent.
    const double max = 1000 + 200 + 300 + 50 + 2000 + (39 + 70) * 3.6 / 0.39 + 1000 + 400 + 100;

    // One above the limit is cut back to it, one below stays as it is. The credit has to be set
    // again for the second run, since the first one overwrote it.
    Resultaten().SetQprimPv(max + 1);
    BerekenQprimPvMax(root);
    EXPECT_NEAR(Resultaten().GetQprimPvMax(), max, 1e-9);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimPv(), Resultaten().GetQprimPvMax());

    Resultaten().SetQprimPv(max - 1);
    BerekenQprimPvMax(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimPv(), max - 1);
}

// ---------------------------------------------------------------------------------------------------------
// Step 50: cogeneration

TEST_F(EpwPosten, CogenerationInDetailEarnsItsElectricityForItsShareOfTheHeat)
{
    TEpwBijdrageWkk &wkk = *root.GetBijdrageWkk();
    // Without appliance 10 nothing, also not for the lump-sum cogeneration 9.
    Verwarming().GetPreferent()->SetToestel(9);
    // Leftovers of an earlier calculation, which must be cleared when no installation has
    // appliance 10.
    wkk.SetEwkel(1);
    Resultaten().SetQprimCompWkk(5);
    BerekenWkk(root);
    EXPECT_DOUBLE_EQ(wkk.GetEwkel(), 0);
    EXPECT_DOUBLE_EQ(wkk.GetEwkw(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimCompWkk(), 0);

    Verwarming().GetPreferent()->SetToestel(10);
    Verwarming().GetPreferent()->SetVermogenWkk(3);
    // The share of the heat that the cogeneration unit delivers as preferred generator; it is
    // applied to heating and tap water together.
    Verwarming().Setf_pref(0.6);
    Verwarming().SetNsysVerw(0.9);
    // This link brings the 5000 of tap water into the unit's heat; the zone's link on the next
    // line does the same for the heating need.
    Verwarming().SetReferenceTapwater(ReferenceOf(Tap()));
    zone->SetGebruikVerwarmingsInstallatie(ReferenceOf(Verwarming()));
    zone->SetQbehVerw(0, 9000);
    AddZone(tzEpwVerwarmd, 50).SetQbehVerw(0, 4000); // served by no installation
    Tap().SetQwbBrutoTap(5000);
    BerekenWkk(root);
    EXPECT_DOUBLE_EQ(wkk.GetEwkel(), 0.32);
    EXPECT_DOUBLE_EQ(wkk.GetEwkw(), 0.5);
    EXPECT_DOUBLE_EQ(wkk.GetFprefwk(), 0.6);
    // 9000 / 0.9 = 10000; the 4000 of the unserved zone is left out. With tap water the unit
    // delivers 0.6 × (10000 + 5000) = 9000, and the credit is 0.32 / 0.5 × 9000 / 0.5 = 11520.
    EXPECT_DOUBLE_EQ(wkk.GetQwbBrutoVerw(), 10000);
    EXPECT_DOUBLE_EQ(wkk.GetQwbBrutoTap(), 5000);
    EXPECT_DOUBLE_EQ(wkk.GetQwbBrutoWK(), 9000);
    EXPECT_DOUBLE_EQ(wkk.GetQprimCompWKK(), 0.32 / 0.5 * 9000 / 0.5);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimCompWkk(), wkk.GetQprimCompWKK());

    // A power class outside the table earns nothing; no system efficiency, no heating share.
    Verwarming().GetPreferent()->SetVermogenWkk(0);
    Verwarming().SetNsysVerw(0);
    BerekenWkk(root);
    // Outside the table Ewkw becomes 1.0 rather than 0, while the credit itself is zero. The
    // unit's heat is still reported: 0.6 × (0 + 5000) = 3000.
    EXPECT_DOUBLE_EQ(wkk.GetEwkw(), 1.0);
    EXPECT_DOUBLE_EQ(wkk.GetQwbBrutoVerw(), 0);
    EXPECT_DOUBLE_EQ(wkk.GetQwbBrutoWK(), 3000);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimCompWkk(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 52: carriers and CO2

TEST(EpwCO2, CarriersOfGeneratorsAndTapWaterCodes)
{
    // Carrier 1 is electricity, 2 is natural gas and 0 means none known. The second argument is
    // returned for the codes that do not fix a carrier themselves, here appliances 11 to 13.
    for (int toestel : {1, 3, 4, 5, 9, 10})
        EXPECT_EQ(BronCO2Verw(toestel, 3), 2) << toestel;
    for (int toestel : {2, 6, 7, 8})
        EXPECT_EQ(BronCO2Verw(toestel, 3), 1) << toestel;
    for (int toestel : {11, 12, 13})
        EXPECT_EQ(BronCO2Verw(toestel, 3), 3) << toestel;
    for (int toestel : {0, 14})
        EXPECT_EQ(BronCO2Verw(toestel, 3), 0) << toestel;

    for (int code : {101, 106, 111, 201, 206, 301, 302, 308, 401, 402, 501})
        EXPECT_EQ(BronCO2Tap(code, 4), 2) << code;
    for (int code : {107, 110, 210, 303, 304, 306, 307, 407})
        EXPECT_EQ(BronCO2Tap(code, 4), 1) << code;
    for (int code : {112, 211, 309, 408, 502})
        EXPECT_EQ(BronCO2Tap(code, 4), 4) << code;
    for (int code : {0, 200, 305, 400, 503})
        EXPECT_EQ(BronCO2Tap(code, 4), 0) << code;
}

TEST_F(EpwPosten, ThePostsAreSplitOverTheirCarriersAndWeighedForCO2)
{
    Resultaten().SetQprimVent(100);
    Resultaten().SetQprimVl(2000);
    Resultaten().SetQprimKoel(300);
    Resultaten().SetQprimBev(40);
    Resultaten().SetQprimPv(500);
    Resultaten().SetQprimCompWkk(60);
    // A gas boiler with two generators: the preferred one a declared appliance of kind 2 (electric).
    Verwarming().GetPreferent()->SetToestel(13);
    Verwarming().GetPreferent()->SetTypeKwal(2);
    // Without this flag the second generator would not take its part. The 10000 is divided by
    // f_pref: 7000 for the preferred electric one, 3000 for the gas boiler.
    Verwarming().SetMeerdereToestellen(true);
    Verwarming().GetNietPreferent()->SetToestel(4);
    Verwarming().Setf_pref(0.7);
    Verwarming().SetQprimVerw(10000);
    Verwarming().GetHulpenergie()->SetQhulpVerwEl(39);
    Verwarming().GetHulpenergie()->SetQhulpVerwGas(2500);
    // External delivery without a carrier given: natural gas.
    TEpwVerwarmingsInstallatie &extern_ = AddVerwarming(11);
    extern_.Setf_pref(1);
    extern_.SetQprimVerw(1000);
    // Tap water: a gas heater with a declared additional generator that takes its carrier.
    Tap().SetOpwekkingstoestel(102);
    Tap().SetAdditioneeltoestel(211);
    Tap().SetQprimTap(5000);
    // An electric heat-pump boiler without an additional generator.
    AddTap(107, 200).SetQprimTap(800);

    BerekenCO2(root);
    TEpwCO2emissie &c = CO2();
    // The default is written back as the chosen carrier, so later runs see 2 as if it had been
    // entered.
    EXPECT_EQ(c.GetBronExtLevering(), 2);
    EXPECT_TRUE(c.GetVerwValid());
    EXPECT_TRUE(c.GetTapwValid());
    EXPECT_EQ(Verwarming().GetPreferent()->GetBronCO2(), 1);
    EXPECT_EQ(Verwarming().GetNietPreferent()->GetBronCO2(), 2);
    EXPECT_EQ(extern_.GetPreferent()->GetBronCO2(), 2);
    EXPECT_EQ(Tap().GetBronCO2(), 2);
    EXPECT_EQ(Tap().GetBronCO2Add(), 2);

    EXPECT_DOUBLE_EQ(c.GetQprimVerw(1), 7000);
    EXPECT_DOUBLE_EQ(c.GetQprimVerw(2), 3000 + 1000);
    // Electric auxiliary energy is converted from kWh, 39 × 3.6 / 0.39 = 360, whereas the gas part
    // is already primary and is taken over unchanged.
    EXPECT_DOUBLE_EQ(c.GetQprimHulpVerw(1), 39 * 3.6 / 0.39);
    EXPECT_DOUBLE_EQ(c.GetQprimHulpVerw(2), 2500);
    EXPECT_DOUBLE_EQ(c.GetQprimTap(1), 800);
    EXPECT_DOUBLE_EQ(c.GetQprimTap(2), 5000);
    EXPECT_DOUBLE_EQ(c.GetQprimVl(1), 2000);
    EXPECT_DOUBLE_EQ(c.GetQprimVl(2), 0);
    // PV and cogeneration are credited to electricity, so el = 10040 and gas = 11500.
    const double el = 39 * 3.6 / 0.39 + 7000 + 800 + 100 + 2000 + 300 + 40 - 500 - 60;
    const double gas = 2500 + 4000 + 5000;
    EXPECT_NEAR(c.GetQpresTot(1), el, 1e-9);
    EXPECT_DOUBLE_EQ(c.GetQpresTot(2), gas);
    EXPECT_DOUBLE_EQ(c.GetQpresTot(3), 0);
    // Index 0 is a filler. In GetCO2 the indices 1 to 4 hold the factor of a carrier, but index 0
    // holds the total emission: 0.0613 × 10040 + 0.0506 × 11500 = 1197.35.
    const double factoren[] = {0, 0.0613, 0.0506, 0.0877, 0.0157};
    for (int i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(c.GetCO2(i), factoren[i]);
    EXPECT_NEAR(c.GetCO2(0), 0.0613 * el + 0.0506 * gas, 1e-9);

    // A carrier named for external delivery, and a heater with an additional electric generator split
    // 80/20.
    c.SetBronExtLevering(3);
    Tap().SetAdditioneeltoestel(210);
    TEpwWarmtapwaterInstallatie &afleverset = AddTap(502, 600); // a delivery set of that heat
    afleverset.SetQprimTap(300);
    BerekenCO2(root);
    EXPECT_EQ(afleverset.GetBronCO2(), 3);
    EXPECT_DOUBLE_EQ(c.GetQprimTap(3), 300);
    EXPECT_DOUBLE_EQ(c.GetQprimVerw(3), 1000);
    // Of the 5000, 80 % stays with the gas heater and 20 %, 1000, joins the 800 of the heat-pump
    // boiler under electricity.
    EXPECT_DOUBLE_EQ(c.GetQprimTap(2), 4000);
    EXPECT_DOUBLE_EQ(c.GetQprimTap(1), 800 + 1000);
}

TEST_F(EpwPosten, AGeneratorWithoutACarrierMakesTheTotalsUnknown)
{
    Verwarming().GetPreferent()->SetToestel(13);
    // Appliance 13 relies on a carrier of its own here, as no declared kind is given; 0 leaves its
    // 10000 without a place.
    Verwarming().GetPreferent()->SetBronCO2(0);
    Verwarming().Setf_pref(1);
    Verwarming().SetQprimVerw(10000);
    Tap().SetOpwekkingstoestel(101);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetQprimTap(5000);
    Resultaten().SetQprimVl(2000);
    BerekenCO2(root);
    TEpwCO2emissie &c = CO2();
    EXPECT_FALSE(c.GetVerwValid());
    EXPECT_TRUE(c.GetTapwValid());
    // The value -1 means unknown. It is set for every carrier, since the unplaced heat could
    // belong to any of them. Tap water was placed in full and stays readable.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(c.GetQpresTot(i), -1) << i;
        EXPECT_DOUBLE_EQ(c.GetQprimVerw(i), -1) << i;
    }
    EXPECT_DOUBLE_EQ(c.GetQprimTap(2), 5000);
    EXPECT_DOUBLE_EQ(c.GetCO2(0), -1);
    EXPECT_DOUBLE_EQ(c.GetCO2(1), 0.0613);

    // Its own carrier given, it counts; one the arrays cannot hold counts as none.
    Verwarming().GetPreferent()->SetBronCO2(4);
    BerekenCO2(root);
    EXPECT_TRUE(c.GetVerwValid());
    EXPECT_DOUBLE_EQ(c.GetQprimVerw(4), 10000);
    // Worked out: 122.6 + 253 + 157 = 532.6, which also shows that the -1 of the previous run does
    // not stick.
    EXPECT_DOUBLE_EQ(c.GetCO2(0), 0.0613 * 2000 + 0.0506 * 5000 + 0.0157 * 10000);
    Verwarming().GetPreferent()->SetBronCO2(7);
    BerekenCO2(root);
    EXPECT_FALSE(c.GetVerwValid());
    EXPECT_DOUBLE_EQ(c.GetCO2(0), -1);
}

TEST_F(EpwPosten, ATapWaterGeneratorWithoutACarrierMakesTheTapWaterUnknown)
{
    // The heating gets a valid gas carrier, so the unknown totals can come from the tap water
    // alone.
    Verwarming().GetPreferent()->SetToestel(4);
    Verwarming().Setf_pref(1);
    Tap().SetOpwekkingstoestel(112); // a declared generator without a carrier of its own
    Tap().SetBronCO2(0);
    Tap().SetAdditioneeltoestel(200);
    Tap().SetQprimTap(5000);
    BerekenCO2(root);
    EXPECT_TRUE(CO2().GetVerwValid());
    EXPECT_FALSE(CO2().GetTapwValid());
    EXPECT_DOUBLE_EQ(CO2().GetQprimTap(2), -1);
    EXPECT_DOUBLE_EQ(CO2().GetQpresTot(2), -1);
    EXPECT_DOUBLE_EQ(CO2().GetCO2(0), -1);

    // An additional generator without a carrier leaves its 20 % unplaced; a declared one takes the main
    // generator's carrier.
    Tap().SetOpwekkingstoestel(101);
    Tap().SetAdditioneeltoestel(207);
    BerekenCO2(root);
    EXPECT_EQ(Tap().GetBronCO2(), 2);
    EXPECT_EQ(Tap().GetBronCO2Add(), 0);
    EXPECT_FALSE(CO2().GetTapwValid());
    // The 80 % with a known carrier is not reported on its own, as a partial figure would look
    // like a complete one.
    EXPECT_DOUBLE_EQ(CO2().GetQprimTap(2), -1);

    Tap().SetAdditioneeltoestel(211);
    // Cleared to show that the carrier is taken from the main generator, 2, and not left over from
    // an earlier run.
    Tap().SetBronCO2Add(0);
    BerekenCO2(root);
    EXPECT_EQ(Tap().GetBronCO2Add(), 2);
    EXPECT_TRUE(CO2().GetTapwValid());
}

} // namespace
