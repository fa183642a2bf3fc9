// Water modules: the reference year's precipitation, the dwelling and utility calculations, the
// rainwater tank and the neighbourhood sums.
#include "modules/VdWatModule.h"
#include "modules/VdWatModuleU.h"
#include "modules/VdWatModuleW.h"

#include "WatTestSupport.h"
#include "catalogue/VdResData.h"
#include "core/VdTypes.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

template <class TModuleUI> struct TScenarioWithWater {
    explicit TScenarioWithWater(double persons, const QString &name = QStringLiteral("Ontwerp"))
        : Scenario(std::make_unique<TWatTestScenario<TModuleUI>>(nullptr, name, persons))
    {
    }
    TResultDataWatGeb &Result() { return Scenario->Result(); }
    TModuleUI *Module() { return Scenario->Module; }

    // The module is built with the scenario's address as its parent, so the scenario lives on the
    // heap, where that address stays the same as long as this object exists.
    std::unique_ptr<TWatTestScenario<TModuleUI>> Scenario;
};

} // namespace

// Guards the rainfall table that the tank balance reads day by day. The total and the number of
// wet days catch a changed or shifted entry anywhere in the year, while the single days pin the
// numbering, which starts at 1 and not at 0.
TEST(WatNeerslag, ReferenceYearHoldsItsTotalAndWetDays)
{
    double total = 0.0;
    int wetDays = 0;
    for (int day = 1; day <= 365; ++day) {
        total += GetNeerslagDag(day);
        if (GetNeerslagDag(day) > 0.0)
            ++wetDays;
    }
    // The sum of 365 decimal fractions picks up rounding, hence a tolerance here, while single
    // table values are compared as doubles directly.
    EXPECT_NEAR(total, 750.23, 1e-9);
    EXPECT_EQ(wetDays, 207);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(1), 6.94);
    // Day 335 is 1 December in a year of 365 days, so this catches a month that has slipped by a
    // day, even if the total still holds.
    EXPECT_DOUBLE_EQ(GetNeerslagDag(335), 19.87);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(365), 0.0);
    // Days outside 1 to 365 give zero rain. Day 366 is included because a leap-year day number has
    // no entry in this table.
    EXPECT_DOUBLE_EQ(GetNeerslagDag(0), 0.0);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(366), 0.0);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(-5), 0.0);
}

// Follows one unchanged dwelling from its separate posts to its yearly use, so that a changed
// default or factor shows up at the post where it enters and not just in the total.
TEST(WatModuleW, DefaultDwellingGivesTheFittingPostsAndYearlyUse)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    dwelling.Module()->Calculate();
    const TWatModuleW &m = *dwelling.Module();
    EXPECT_NEAR(m.GetObjTd(), 24.5, 1e-12);
    // The three tap posts share the default class factor 8.7: 0.5888 x 8.7 = 5.12256 for the wash
    // basin, 1.764 x 8.7 = 15.3468 for the sink and 5.796 x 8.7 = 50.4252 for the shower.
    EXPECT_NEAR(m.GetObjWkd(), 5.12256, 1e-12);
    EXPECT_NEAR(m.GetObjAkd(), 15.3468, 1e-12);
    EXPECT_NEAR(m.GetObjDkd(), 50.4252, 1e-12);
    EXPECT_NEAR(m.GetObjOd(), 6.4472064, 1e-12);
    // The sum of the five posts above: 24.5 + 5.12256 + 15.3468 + 50.4252 + 6.4472064 =
    // 101.8417664. Bath and shower panel add nothing by default.
    EXPECT_NEAR(m.GetlpppdObjd(), 101.8417664, 1e-9);
    EXPECT_NEAR(m.GetWPC(), 0.8232964, 1e-7);
    // The module and its result node must agree, because other code reads the result node and not
    // the module.
    EXPECT_NEAR(dwelling.Result().GetWPC(), 0.8232964, 1e-7);
    // The fittings' 101.8417664 plus the default appliances' 23.436 per person per day.
    EXPECT_NEAR(dwelling.Result().GetDWGpppd(), 125.2777664, 1e-7);
    // 125.2777664 litres x 2.5 persons x 0.365 = 114.3159618 cubic metres, where 0.365 combines
    // 365 days with the step from litres to cubic metres.
    EXPECT_NEAR(dwelling.Result().GetDWGpjaar(), 114.3159618, 1e-7);
    EXPECT_DOUBLE_EQ(dwelling.Result().GetPersCnt(), 2.5);
    EXPECT_EQ(dwelling.Result().GetDescription(), QStringLiteral("Ontwerp"));
    // The water calculation itself brings in no environmental cost. The neighbourhood tests rely
    // on this when they add a known cost after calculating.
    EXPECT_DOUBLE_EQ(dwelling.Result().GetMilieuKostTot(), 0.0);
}

// An office is counted per building per day first: 43 litres for each of 100 employees makes 4300,
// and the factor 0.2 turns this into 860 cubic metres a year. The person figure is 4300 / 100 =
// 43.
TEST(WatModuleU, OfficeOfHundredEmployeesUsesEightHundredSixtyCubicMetres)
{
    TScenarioWithWater<TWatModuleU_UI> office(100.0);
    office.Module()->Calculate();
    EXPECT_NEAR(office.Module()->GetDVrd(), 4300.0, 1e-9);
    EXPECT_NEAR(office.Result().GetDWGpjaar(), 860.0, 1e-9);
    EXPECT_NEAR(office.Result().GetDWGpppd(), 43.0, 1e-9);
    // The WPC that a dwelling gets stays at zero for a utility building.
    EXPECT_DOUBLE_EQ(office.Result().GetWPC(), 0.0);
}

// ---- Dwelling fittings and appliances ---------------------------------------------------------------------

struct FittingCase {
    // Printed when the expectation fails, since the parameter itself has no readable form in the
    // output.
    const char *Name;
    // Applied to a freshly built module before Calculate, so a case names just its differences
    // from the defaults. Both input nodes are passed, even if a case needs one of them.
    std::function<void(TWatSanitairW &, TWatVoorzieningW &)> Change;
    // The getter of the post under test, as a member pointer, so that one test body can check any
    // post of the module.
    double (TWatModuleW::*Post)() const;
    double Expected;
};

class WatDwellingFittings : public ::testing::TestWithParam<FittingCase> {};

// Builds a new dwelling for each case, so no answer carries over from one case to the next. With
// one person, household totals equal the figures per person, which lets both kinds of post share
// one table.
TEST_P(WatDwellingFittings, PostFollowsTheAnswer)
{
    const FittingCase &c = GetParam();
    TScenarioWithWater<TWatModuleW_UI> dwelling(1.0);
    TWatModuleW &m = *dwelling.Module();
    // The module hands out its input nodes through their base type. The casts reach the dwelling
    // classes, whose setters the cases call.
    c.Change(*dynamic_cast<TWatSanitairW *>(m.GetWatSanitair()),
             *dynamic_cast<TWatVoorzieningW *>(m.GetWatVoorz()));
    m.Calculate();
    EXPECT_NEAR((m.*c.Post)(), c.Expected, 1e-12) << c.Name;
}

// Tap codes are not shared between fittings: class Z is 2 for the wash basin, 3 for the sink and 4
// for the shower. An unknown tap code leaves the base amount unmultiplied, for example 0.5888,
// whereas an unknown toilet type gives zero. Changing a code list therefore shifts the meaning of
// stored answers for that fitting alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatDwellingFittings,
    ::testing::Values(FittingCase{"9 litre without interrupter",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) {
                                      s.SetTypeToilet(0);
                                      // The interrupter is on by default, as the 4 litre case
                                      // relies on, so it has to be switched off here to reach
                                      // 54.0.
                                      s.SetSpoelOndBreker(false);
                                  },
                                  &TWatModuleW::GetObjTd, 54.0},
                      FittingCase{"4 litre with interrupter",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeToilet(2); },
                                  &TWatModuleW::GetObjTd, 14.0},
                      FittingCase{"compost toilet",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeToilet(3); },
                                  &TWatModuleW::GetObjTd, 0.0},
                      FittingCase{"unknown toilet",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeToilet(7); },
                                  &TWatModuleW::GetObjTd, 0.0},
                      FittingCase{"wash basin class S",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanWasT(0); },
                                  &TWatModuleW::GetObjWkd, 0.5888 * 11.5},
                      FittingCase{"wash basin class Z",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanWasT(2); },
                                  &TWatModuleW::GetObjWkd, 0.5888 * 5.2},
                      FittingCase{"wash basin unknown code",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanWasT(3); },
                                  &TWatModuleW::GetObjWkd, 0.5888},
                      FittingCase{"sink class Z is code 3",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanAanr(3); },
                                  &TWatModuleW::GetObjAkd, 1.764 * 5.2},
                      FittingCase{"sink code 2 is unknown",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanAanr(2); },
                                  &TWatModuleW::GetObjAkd, 1.764},
                      FittingCase{"shower class Z is code 4",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetTypeKraanDouc(4); },
                                  &TWatModuleW::GetObjDkd, 5.796 * 6.9},
                      FittingCase{"bath",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetBadAanwezig(true); },
                                  &TWatModuleW::GetObjBd, 16.9},
                      FittingCase{"shower panel of 8 dm3/min",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) { s.SetVolumeStroom(8.0); },
                                  &TWatModuleW::GetObjDpd, 6.0},
                      FittingCase{"flow without shower panel",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) {
                                      s.SetVolumeStroom(8.0);
                                      // The shower panel is present by default, which is why the
                                      // case before this one sets the flow alone. Without the
                                      // panel, the entered flow of 8 must be ignored.
                                      s.SetDouchPanAanw(false);
                                  },
                                  &TWatModuleW::GetObjDpd, 0.0},
                      FittingCase{"pipes of 20 m and 0 m",
                                  [](TWatSanitairW &s, TWatVoorzieningW &) {
                                      s.SetLeidLengAanr(20.0);
                                      // Zero removes the bath pipe's share, so the sink pipe can
                                      // be checked alone: 20 x 0.0785 x 1.6 x 4.2 = 10.5504.
                                      s.SetLeidLengBad(0.0);
                                  },
                                  &TWatModuleW::GetObjOd, 20.0 * 0.0785 * 1.6 * 4.2},
                      FittingCase{"economical washing machine only",
                                  [](TWatSanitairW &, TWatVoorzieningW &v) { v.SetTypeWasMach(0); },
                                  &TWatModuleW::GetDVaanvd, 14.445},
                      FittingCase{"economical dishwasher and outside tap",
                                  [](TWatSanitairW &, TWatVoorzieningW &v) {
                                      // The dishwasher must be present before its type counts. The
                                      // last case sets the type without it and stays at the 23.436
                                      // of the default washing machine.
                                      v.SetAfwasMach(true);
                                      v.SetTypeAfwasMach(0);
                                      v.SetGevelKraan(true);
                                  },
                                  &TWatModuleW::GetDVaanvd, 23.436 + 4.324 + 4.1},
                      FittingCase{"dishwasher type without dishwasher",
                                  [](TWatSanitairW &, TWatVoorzieningW &v) { v.SetTypeAfwasMach(0); },
                                  &TWatModuleW::GetDVaanvd, 23.436}));

// Shows at which point the correction enters: it is added to the yearly total after the daily
// amounts have been worked out.
TEST(WatModuleW, EnteredCorrectionRaisesTheYearlyUseOnly)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    // The stored sign is the opposite of the entered one, so a stored -10 raises the yearly use
    // from 114.3159618 to 124.3159618 cubic metres.
    dwelling.Module()->GetWatCorrectie()->SetCorrDrinkWater(-10.0); // entered as +10
    dwelling.Module()->Calculate();
    EXPECT_NEAR(dwelling.Result().GetDWGpjaar(), 124.3159618, 1e-7);
    EXPECT_NEAR(dwelling.Result().GetDWGpppd(), 125.2777664, 1e-7);
}

// Rainwater use and a roof are set on purpose: the tank amounts are figures per person, and with
// zero persons they must come out as zero and not as the result of a division by zero.
TEST(WatModuleW, WithoutPersonsOnlyTheCorrectionRemains)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(0.0);
    TWatModuleW &m = *dwelling.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    rain.SetRegOpvDakPan(50.0);
    m.GetWatCorrectie()->SetCorrDrinkWater(-12.5);
    m.Calculate();
    EXPECT_DOUBLE_EQ(m.GetRVjp(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetNd(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetIRmin(), 0.0);
    // The first day, an ordinary day and the last day stand for the whole daily balance.
    for (int day : {1, 100, 365})
        EXPECT_DOUBLE_EQ(m.GetIRthx(day), 0.0) << day;
    EXPECT_DOUBLE_EQ(dwelling.Result().GetDWGpppd(), 0.0);
    // The correction does not depend on persons, so the stored -12.5 still appears as 12.5 cubic
    // metres.
    EXPECT_DOUBLE_EQ(dwelling.Result().GetDWGpjaar(), 12.5);
}

// The module is calculated while visible first, so there is an earlier result that the second
// Calculate has to clear. Without that step, zeros could simply be the starting values.
TEST(WatModuleW, HiddenScenarioClearsTheResultAndComputesNothing)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    dwelling.Module()->Calculate();
    // Stops the test if there is nothing to clear, as the checks below would then prove nothing.
    ASSERT_GT(dwelling.Result().GetDWGpjaar(), 0.0);
    dwelling.Scenario->SetVisible(false);
    dwelling.Module()->Calculate();
    EXPECT_DOUBLE_EQ(dwelling.Result().GetDWGpjaar(), 0.0);
    EXPECT_DOUBLE_EQ(dwelling.Result().GetDWGpppd(), 0.0);
    EXPECT_DOUBLE_EQ(dwelling.Result().GetWPC(), 0.0);
}

TEST(WatModuleW, PersonsPerHouseholdFollowTheHouseholdCount)
{
    TScenarioWithWater<TWatModuleW_UI> flats(12.0);
    // The household count is an input kept on the result node, so it has to be set before
    // Calculate and must survive it. Twelve persons over four households gives 3 persons in each.
    flats.Result().SetHHCnt(4);
    flats.Module()->Calculate();
    EXPECT_DOUBLE_EQ(flats.Result().GetPersCnt(), 3.0);
}

// ---- Rainwater tank --------------------------------------------------------------------------------------

TEST(WatModuleW, RainwaterWithoutToiletOrGardenUseSavesNothing)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    TWatModuleW &m = *dwelling.Module();
    // Switching on rainwater and entering a roof is not enough: no purpose is chosen, so the daily
    // demand is zero and no tank is sized.
    m.GetWatRain()->SetGebrRegenWater(true);
    m.GetWatRain()->SetRegOpvDakPan(80.0);
    m.Calculate();
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetIR(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetNd(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetDBsrd(), 0.0);
    // The same yearly use as the default dwelling without rainwater, so an unused roof neither
    // saves nor adds water.
    EXPECT_NEAR(dwelling.Result().GetDWGpjaar(), 114.3159618, 1e-7);
}

// Recomputes the tank balance outside the module and compares it day by day. The amounts are in
// litres per person: inflow is rain x runoff factor x roof area / persons, and each day starts
// from what the day before left behind.
TEST(WatModuleW, TankOfATiledRoofFollowsTheBalance)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    TWatModuleW &m = *dwelling.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    rain.SetRegenWFilter(true);
    rain.SetRegOpvDakPan(50.0);
    m.Calculate();

    EXPECT_DOUBLE_EQ(m.GetARt(), 50.0);
    EXPECT_NEAR(m.GetFafvoer(), 0.81, 1e-12); // filter 0.9 x tiles 0.9
    EXPECT_NEAR(m.GetNj(), 750.23, 1e-9);
    // Worked out: 0.9 x 750.23 / 12 = 56.267 mm in an average month, x 50 m2 x 0.81 x 0.5 gives a
    // tank of about 1139.4 litres.
    EXPECT_NEAR(m.GetIR(), 0.5 * 50.0 * (0.9 * 750.23 / 12.0) * 0.81, 1e-9);
    EXPECT_NEAR(m.GetIRmax(), m.GetIR() / 2.5, 1e-12);
    // The lower limit is a tenth of the upper one, here about 45.6 against 455.8 litres per
    // person.
    EXPECT_NEAR(m.GetIRmin(), 0.1 * m.GetIR() / 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 24.5);
    // A dwelling flushes every day of the year, so the yearly demand counts 365 days. Utility
    // buildings count working days.
    EXPECT_DOUBLE_EQ(m.GetRVjp(), 365.0 * 24.5);
    // Day 1 starts from a tank 10% full.
    EXPECT_NEAR(m.GetIRthx(1), 6.94 * 0.81 * 50.0 / 2.5 + 0.1 * m.GetIR() / 2.5 - 24.5, 1e-9);
    double shortfall = 0.0;
    for (int day = 1; day <= 365; ++day) {
        // GetIRthx is the balance before limiting and may lie outside the tank's range; GetIRdx is
        // the level after limiting and must stay within it. The small margin absorbs rounding.
        EXPECT_GE(m.GetIRdx(day), m.GetIRmin() - 1e-12) << day;
        EXPECT_LE(m.GetIRdx(day), m.GetIRmax() + 1e-12) << day;
        if (day > 1) {
            // Uses the limited level of the day before, not its unlimited balance. Otherwise
            // overflow would be stored and a shortfall would be carried over as a debt.
            EXPECT_NEAR(m.GetIRthx(day), GetNeerslagDag(day) * 0.81 * 50.0 / 2.5 + m.GetIRdx(day - 1) - 24.5,
                        1e-9);
        }
        shortfall += m.GetDSdx(day);
    }
    EXPECT_NEAR(m.GetDSjp(), shortfall, 1e-9);
    // The share of the yearly demand that the tank could meet: demand minus shortfall, divided by
    // demand.
    EXPECT_NEAR(m.GetNd(), (365.0 * 24.5 - shortfall) / (365.0 * 24.5), 1e-12);
    // The saving is computed from 25 litres, slightly above the actual demand of 24.5, so it needs
    // the cap. The cap takes effect once the tank meets more than 98% of the demand.
    EXPECT_NEAR(m.GetDBsrd(), std::min(m.GetNd() * 25.0, 24.5), 1e-12);
    // The saving is per person and is multiplied by 2.5 before it is taken from the household's
    // daily use. The factor 0.365 then gives cubic metres a year.
    EXPECT_NEAR(m.GetDVpj(), (m.GetObjd() + m.GetDVaanvd() - m.GetDBsrd() * 2.5) * 0.365, 1e-9);
}

TEST(WatModuleW, DrySpellKeepsTheTankAtItsLeastAndCountsTheShortfallDaily)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(1.0);
    TWatModuleW &m = *dwelling.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    // A tiled roof of 1 m2 makes a tank of about 25.3 litres with a least level of about 2.5. Even
    // a full tank therefore drops to its least level after one dry day of 24.5 litres.
    rain.SetRegOpvDakPan(1.0);
    m.Calculate();
    // 1 to 9 April (days 91-99) are dry.
    for (int day = 92; day <= 99; ++day) {
        EXPECT_DOUBLE_EQ(m.GetIRdx(day), m.GetIRmin()) << day;
        EXPECT_NEAR(m.GetDSdx(day), 24.5, 1e-12) << day;
    }
}

TEST(WatModuleW, HeavyRainCannotFillTheTankBeyondItsVolume)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(1.0);
    TWatModuleW &m = *dwelling.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    // The tank holds about 4501 litres, and 18.24 mm on 200 m2 at runoff factor 0.8 brings in
    // about 2918, so this day overflows only because the tank is already partly filled.
    rain.SetRegOpvBitum(200.0);
    m.Calculate();
    // 4 July (day 185) brings 18.24 mm.
    EXPECT_GT(m.GetIRthx(185), m.GetIRmax());
    // The surplus is lost and not kept for the next day, and a day with overflow has no shortfall.
    EXPECT_DOUBLE_EQ(m.GetIRdx(185), m.GetIRmax());
    EXPECT_DOUBLE_EQ(m.GetDSdx(185), 0.0);
}

TEST(WatModuleW, GardenUseDrawsOnTheOutsideTap)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.0);
    TWatModuleW &m = *dwelling.Module();
    // Garden demand is the outside tap's own amount of 4.1, so the tap has to be present for the
    // garden to ask for any rainwater here.
    dynamic_cast<TWatVoorzieningW *>(m.GetWatVoorz())->SetGevelKraan(true);
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWTuin(true);
    rain.SetRegOpvVegitatie(30.0);
    m.Calculate();
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 4.1);
    EXPECT_NEAR(m.GetFafvoer(), 0.2, 1e-12);
    // Toilet use is added to garden use and does not replace it: 24.5 + 4.1 = 28.6. This also
    // checks that a second Calculate on the same module takes up the changed answer.
    rain.SetGebrRegenWToilet(true);
    m.Calculate();
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 24.5 + 4.1);
}

// ---- Utility buildings
// -------------------------------------------------------------------------------------

TEST(WatModuleU, HealthCareWashesHandsTenTimesAsMuch)
{
    TScenarioWithWater<TWatModuleU_UI> clinic(100.0);
    // The building function is what changes the hand-washing amount: the office's 350 litres a day
    // for 100 persons becomes 3500 for health care.
    TGebruiksFunctie functie;
    functie.SetID(gfGezondheid);
    clinic.Module()->SetGebruiksFunctie(&functie);
    clinic.Module()->Calculate();
    EXPECT_DOUBLE_EQ(clinic.Module()->GetDVrpd(), 3500.0);
    // The hand-washing post is exchanged within the daily total and the rest stays: 4300 - 350 +
    // 3500 = 7450 litres a day, x 0.2 = 1490 cubic metres a year.
    EXPECT_NEAR(clinic.Result().GetDWGpjaar(), (4300.0 - 350.0 + 3500.0) * 0.2, 1e-9);
    // Detached while the function object still exists: it is declared after the clinic, so it is
    // destroyed before it.
    clinic.Module()->SetGebruiksFunctie(nullptr);
}

// The utility counterpart of FittingCase. The posts here are amounts for the whole building of ten
// employees, not per person.
struct UtilityCase {
    const char *Name;
    std::function<void(TWatSanitairU &, TWatVoorzieningU &)> Change;
    double (TWatModuleU::*Post)() const;
    double Expected;
};

class WatUtilityPosts : public ::testing::TestWithParam<UtilityCase> {};

// Each case starts from a ten-person office at its defaults, with 35 for toilet-room taps, 190 for
// cooking, 165 for flushing and 40 for the rest, together 430 litres a day.
TEST_P(WatUtilityPosts, PostFollowsTheAnswer)
{
    const UtilityCase &c = GetParam();
    TScenarioWithWater<TWatModuleU_UI> office(10.0);
    TWatModuleU &m = *office.Module();
    c.Change(*dynamic_cast<TWatSanitairU *>(m.GetWatSanitair()),
             *dynamic_cast<TWatVoorzieningU *>(m.GetWatVoorz()));
    m.Calculate();
    EXPECT_NEAR((m.*c.Post)(), c.Expected, 1e-12) << c.Name;
}

// DVr posts are uses and DB posts are savings on them. A saving is a fraction of the post it
// belongs to, so the expected values are written as fraction x post, for example 0.05 x 190 for
// mixer taps at cooking.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatUtilityPosts,
    ::testing::Values(UtilityCase{"pantry", [](TWatSanitairU &, TWatVoorzieningU &v) { v.SetKookVoorz(1); },
                                  &TWatModuleU::GetDVrkd, 40.0},
                      UtilityCase{"no cooking",
                                  [](TWatSanitairU &, TWatVoorzieningU &v) { v.SetKookVoorz(2); },
                                  &TWatModuleU::GetDVrkd, 0.0},
                      UtilityCase{"sports and sprinkling",
                                  [](TWatSanitairU &, TWatVoorzieningU &v) {
                                      // Sports adds 30 and sprinkling 50 to the default 430,
                                      // together 510 litres a day.
                                      v.SetSportVoorz(true);
                                      v.SetBesproeiing(true);
                                  },
                                  &TWatModuleU::GetDVrd, 40 + 35 + 190 + 30 + 50 + 165},
                      UtilityCase{"half urinals save 35% of flushing",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) { s.SetPercUrinoir(50.0); },
                                  &TWatModuleU::GetDBtd, 0.35 * 165.0},
                      UtilityCase{"all compost toilets",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) { s.SetPercCompost(100.0); },
                                  &TWatModuleU::GetDBtd, 165.0},
                      UtilityCase{"toilet shares together",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) {
                                      // Each share has its own saving rate and the savings add up:
                                      // 10% x 0.34, 20% x 0.40 and 30% x 0.56 make 28.2% of the
                                      // 165 litres for flushing.
                                      s.SetPerc6liter(10.0);
                                      s.SetPercSpOndbreking(20.0);
                                      s.SetPerc4liter(30.0);
                                  },
                                  &TWatModuleU::GetDBtd, (3.4 + 8.0 + 16.8) * 165.0 / 100.0},
                      UtilityCase{"self-closing toilet-room taps",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) { s.SetXKraanToilet(1); },
                                  &TWatModuleU::GetDBkd, 3.5},
                      UtilityCase{"flow limiters everywhere",
                                  [](TWatSanitairU &s, TWatVoorzieningU &v) {
                                      // Without sports provisions there is no 30-litre shower
                                      // post, so the third term would have nothing to save on. The
                                      // sum is 10.5 + 28.5 + 1.8 = 40.8.
                                      v.SetSportVoorz(true);
                                      s.SetXKraanToilet(3);
                                      s.SetXKraanKookvoorz(3);
                                      s.SetXKraanSportvoorz(3);
                                  },
                                  &TWatModuleU::GetDBkd, 0.3 * 35.0 + 0.15 * 190.0 + 0.06 * 30.0},
                      UtilityCase{"mixer taps at cooking",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) { s.SetXKraanKookvoorz(2); },
                                  &TWatModuleU::GetDBkd, 0.05 * 190.0},
                      UtilityCase{"water-saving shower heads",
                                  [](TWatSanitairU &s, TWatVoorzieningU &v) {
                                      // A shower answer counts once there is a shower post to save
                                      // on; the last case leaves sports out and expects zero.
                                      v.SetSportVoorz(true);
                                      s.SetXDouches(2);
                                  },
                                  &TWatModuleU::GetDBdd, 0.24 * 30.0},
                      UtilityCase{"self-closing showers",
                                  [](TWatSanitairU &s, TWatVoorzieningU &v) {
                                      v.SetSportVoorz(true);
                                      s.SetXDouches(1);
                                  },
                                  &TWatModuleU::GetDBdd, 0.08 * 30.0},
                      UtilityCase{"showers without sports provisions",
                                  [](TWatSanitairU &s, TWatVoorzieningU &) { s.SetXDouches(2); },
                                  &TWatModuleU::GetDBdd, 0.0}));

// The utility balance differs from the dwelling's in two ways: demand is entered for the whole
// building and then divided by the employees, and nothing is drawn on days whose number leaves
// remainder 0 or 1 after division by 7.
TEST(WatModuleU, ToiletRainwaterIsDrawnOnWorkingDaysOnly)
{
    TScenarioWithWater<TWatModuleU_UI> office(10.0);
    TWatModuleU &m = *office.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    rain.SetRegOpvBitum(100.0);
    m.Calculate();
    // 80% of the 165 litres for flushing, spread over ten employees, is 13.2 litres a person on a
    // working day.
    const double perDay = 0.8 * 165.0 / 10.0;
    const double inflow1 = 6.94 * 0.8 * 100.0 / 10.0;
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 165.0);
    // 365 days contain 53 days with remainder 1 and 52 with remainder 0, which leaves 260 working
    // days.
    EXPECT_NEAR(m.GetRVjp(), 260.0 * 165.0 * 0.8 / 10.0, 1e-9);
    // Day 1 (remainder 1) is no working day; day 2 is.
    EXPECT_NEAR(m.GetIRthx(1), inflow1 + 0.1 * m.GetIR() / 10.0, 1e-9);
    EXPECT_NEAR(m.GetIRthx(2), 4.09 * 0.8 * 100.0 / 10.0 + m.GetIRdx(1) - perDay, 1e-9);
    // Day 7 has remainder 0, so the balance gains the inflow without losing the 13.2 litres.
    EXPECT_NEAR(m.GetIRthx(7), 3.0 * 0.8 * 100.0 / 10.0 + m.GetIRdx(6), 1e-9);
    EXPECT_NEAR(m.GetIRw(), m.GetIR() / 1000.0, 1e-15);
    // The saving is for the whole building here, so the next check subtracts it without
    // multiplying by persons, unlike the dwelling.
    EXPECT_NEAR(m.GetDBsrd(), 165.0 * m.GetNd(), 1e-9);
    EXPECT_NEAR(m.GetDVpj(), (4300.0 / 10.0 - m.GetDBsrd()) * 0.2, 1e-9);
}

// The tank values are kept in the module between calculations. Once the last use is switched off,
// they have to be reset, or the old saving would still lower the yearly use.
TEST(WatModuleU, SwitchingOffEveryRainwaterUseForgetsTheEarlierTank)
{
    TScenarioWithWater<TWatModuleU_UI> office(100.0);
    TWatModuleU &m = *office.Module();
    TWatRain &rain = *m.GetWatRain();
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    rain.SetRegOpvDakPan(300.0);
    m.Calculate();
    // These two conditions make sure that an earlier tank and saving exist before the use is
    // switched off.
    ASSERT_GT(m.GetIR(), 0.0);
    ASSERT_GT(m.GetDBsrd(), 0.0);
    rain.SetGebrRegenWToilet(false);
    m.Calculate();
    EXPECT_DOUBLE_EQ(m.GetRVNd(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetIR(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetNd(), 0.0);
    EXPECT_DOUBLE_EQ(m.GetDBsrd(), 0.0);
    EXPECT_NEAR(office.Result().GetDWGpjaar(), 860.0, 1e-9);
}

// The utility module also divides by its person count, so zero employees must give a zero daily
// figure and leave the correction of 7 cubic metres as the yearly use.
TEST(WatModuleU, WithoutEmployeesOnlyTheCorrectionRemains)
{
    TScenarioWithWater<TWatModuleU_UI> empty(0.0);
    empty.Module()->GetWatCorrectie()->SetCorrDrinkWater(-7.0);
    empty.Module()->Calculate();
    EXPECT_DOUBLE_EQ(empty.Result().GetDWGpppd(), 0.0);
    EXPECT_DOUBLE_EQ(empty.Result().GetDWGpjaar(), 7.0);
}
