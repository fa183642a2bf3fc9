// Mobility of a dwelling: trips and distances per dwelling form, the daily and yearly energy, streaming.
#include "modules/VdMobModule.h"

#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "support/NodeStreamBytes.h"
#include "support/NodeTestTree.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A dwelling scenario stand-in with its mobility module, in a province at a grade.
struct DwellingFixture {
    // Builds the smallest tree the module needs: a scenario that holds it, with the use function,
    // coefficient data and person count handed in afterwards. The raw pointer is taken before the
    // move, because Scenario owns the module once InsertKid has it.
    explicit DwellingFixture(TGebouwFunctie functie, TProv province = ptNH, int grade = 2)
        : Data(nullptr, province), Scenario(nullptr, QStringLiteral("Rijtjeswoning ontwerp"))
    {
        Data.SetVerstedIndex(grade);
        Functie.SetID(functie);
        Functie.SetDescr(QStringLiteral("Rijwoning"));
        auto module = std::make_unique<TMob_W_UI>(&Scenario);
        Module = module.get();
        Scenario.InsertKid(std::move(module));
        Module->SetGebruiksFunctie(&Functie);
        Module->SetMobData(&Data);
        Module->SetPeopleCnt(2.5);
        // One household, so the yearly figures are the daily ones times 365 with no further
        // multiple.
        Result().SetAantal(1);
    }

    TResultDataMobGeb &Result() { return *Module->MobResult(); }

    // Data and Functie stand before Scenario and are therefore destroyed after it; the module in
    // the tree is given pointers to both.
    TMobData Data;
    TGebruiksFunctie Functie;
    TTestNode Scenario;
    TMob_W_UI *Module = nullptr;
};

// Half a unit in the sixth decimal: the rounding error that the expected daily figures below can
// carry.
constexpr double kFigureTolerance = 5e-7;

} // namespace

// Energy per kilometre varies with the trip length: 2.68 at 1.25 km and 2.5 at 50 km, with lower
// values in between, such as 2.4479 at 37.19 km in the next test.
TEST(MobDwelling, CarEnergyPerKilometreFollowsTheCurveEnds)
{
    const TMobData data(nullptr, ptNH);
    EXPECT_DOUBLE_EQ(data.GetEa(1.25), 2.68);
    EXPECT_DOUBLE_EQ(data.GetEa(50), 2.5);
}

// Noord-Holland, grade 2, terraced house, every answer "gemiddeld", secondary school 0 km, 2.5 persons:
// trips 2.5659 + 0.0054 = 2.5713 and 0.314 + 0.0022 = 0.3162, distances 36.9 + 0.2922 = 37.1922 km and
// 72 - 0.005 = 71.995 km; Ea(37.1922) = 2.33 + 17.1922 x 0.12 / 17.5 = 2.4478893...
// car 2.4478893 x 2.5713 x 37.1922 = 234.097300, public transport 0.988 x 0.3162 x 71.995 = 22.491641.
TEST(MobDwelling, TerracedHouseInNoordHollandGivesTheDailyFigures)
{
    DwellingFixture f(gfRijtjes);
    f.Module->Calculate();

    // The daily product leaves the 2.5 persons out; what matters here is that the count is not
    // zero, as the test without persons shows.
    EXPECT_NEAR(f.Module->GetEnGebTotAuto(), 234.097300, kFigureTolerance);
    EXPECT_NEAR(f.Module->GetEnGebTotOV(), 22.491641, kFigureTolerance);
    EXPECT_NEAR(f.Module->GetCorrRitRij()[0], 2.5713, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrAfstRij()[0], 37.1922, 1e-12);

    TResultDataMobGeb &r = f.Result();
    // The rounding error of a daily figure grows by the same 365 as the figure itself, so the
    // tolerance is scaled too. The total adds two rounded figures and allows twice as much:
    // 256.588941 x 365 = 93654.963465.
    EXPECT_NEAR(r.GetEnGebrAuto(), 234.097300 * 365, 365 * kFigureTolerance);
    EXPECT_NEAR(r.GetEnGebrOV(), 22.491641 * 365, 365 * kFigureTolerance);
    EXPECT_NEAR(r.GetEnGebrTot(), (234.097300 + 22.491641) * 365, 365 * 2 * kFigureTolerance);
    EXPECT_NEAR(r.GetMobiliteit()[0], 234.097300, kFigureTolerance);
    EXPECT_NEAR(r.GetMobiliteit()[1], 22.491641, kFigureTolerance);
    EXPECT_EQ(r.GetMobiliteit()[2], 0.0);
    EXPECT_EQ(r.GetProvincie(), QStringLiteral("Noord-Holland"));
    EXPECT_EQ(r.GetVersted(), QStringLiteral("matig stedelijk [1000-1500 adressen per km²]"));
    EXPECT_EQ(r.GetDescription(), QStringLiteral("Rijtjeswoning ontwerp"));
    EXPECT_EQ(r.GetGebType(), QStringLiteral("Rijwoning"));
    // The factors are 0, so are the costs, and so the shares.
    EXPECT_EQ(r.GetVerdeling(), (TVervoersData{0, 0, 0, 0}));
}

TEST(MobDwelling, WithoutPersonsTheFormsAreComputedButNoTravelCounts)
{
    DwellingFixture f(gfRijtjes);
    f.Module->SetPeopleCnt(0);
    f.Module->Calculate();

    EXPECT_EQ(f.Module->GetEnGebTotAuto(), 0.0);
    EXPECT_EQ(f.Result().GetEnGebrAuto(), 0.0);
    EXPECT_EQ(f.Result().GetEnGebrOV(), 0.0);
    EXPECT_EQ(f.Result().GetGemRitten(), (TVervoersData{0, 0, 0, 0}));
    EXPECT_EQ(f.Result().GetGemAfstand(), (TVervoersData{0, 0, 0, 0}));
    EXPECT_EQ(f.Result().GetMobiliteit(), (TVervoersData{0, 0, 0, 0}));
    // The corrections per dwelling form do not depend on the person count, so they still come out.
    // The detached form is filled as well, 2.5659 - 0.0093 = 2.5566, though this dwelling is
    // terraced.
    EXPECT_NEAR(f.Module->GetCorrRitRij()[0], 2.5713, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrRitVry()[0], 2.5659 - 0.0093, 1e-12);
}

TEST(MobDwelling, AnApartmentBuildingCountsEveryHousehold)
{
    DwellingFixture single(gfAppart);
    single.Module->Calculate();
    DwellingFixture building(gfAppart);
    // The count is input kept in the result object. It has to be set before Calculate, which
    // multiplies the yearly totals by it and must leave it at 40.
    building.Result().SetAantal(40);
    building.Module->Calculate();

    EXPECT_NEAR(building.Result().GetEnGebrAuto(), 40 * single.Result().GetEnGebrAuto(), 1e-6);
    EXPECT_NEAR(building.Result().GetEnGebrOV(), 40 * single.Result().GetEnGebrOV(), 1e-6);
    // The travel per household stays that of one household.
    EXPECT_EQ(building.Result().GetMobiliteit(), single.Result().GetMobiliteit());
    EXPECT_EQ(building.Result().GetAantal(), 40);
}

TEST(MobDwelling, EachDwellingFormTakesItsOwnRow)
{
    // Car trips and distances of the four forms, Noord-Holland grade 2, every answer "gemiddeld".
    const std::array<std::pair<TGebouwFunctie, TVervoersData>, 4> cases = {{
        {gfAppart, {2.5659 + 0.04, 0.314 + 0.0158, 36.9 + 1.1708, 72 + 0.688}},
        {gfRijtjes, {2.5659 + 0.0054, 0.314 + 0.0022, 36.9 + 0.2922, 72 - 0.005}},
        {gfTweeOnderEen, {2.5659 + 0.0158, 0.314 - 0.0096, 36.9 + 0.5132, 72 - 0.1614}},
        {gfVrijstaand, {2.5659 - 0.0093, 0.314 - 0.0246, 36.9 - 0.6698, 72 - 0.4792}},
    }};
    // Each expectation reuses the four-value array as car trips, public transport trips, car
    // distance and public transport distance, so its positions 2 and 3 are not transport modes as
    // they are in the result arrays.
    for (const auto &[functie, expected] : cases) {
        DwellingFixture f(functie);
        f.Module->Calculate();
        const TResultDataMobGeb &r = f.Result();
        EXPECT_NEAR(r.GetGemRitten()[0], expected[0], 1e-12) << functie;
        EXPECT_NEAR(r.GetGemRitten()[1], expected[1], 1e-12) << functie;
        EXPECT_NEAR(r.GetGemAfstand()[0], expected[2], 1e-12) << functie;
        EXPECT_NEAR(r.GetGemAfstand()[1], expected[3], 1e-12) << functie;
        // The curve is read at the corrected distance and not at the reference: a detached house
        // uses 36.9 - 0.6698 = 36.2302 km, both for the lookup and in the product.
        const double car = f.Data.GetEa(expected[2]) * expected[0] * expected[2];
        EXPECT_NEAR(f.Module->GetEnGebTotAuto(), car, 1e-9) << functie;
    }
}

TEST(MobDwelling, AnswersCorrectTripsAndDistances)
{
    DwellingFixture f(gfRijtjes);
    f.Module->SetDertigKM(1);
    f.Module->SetFietsSit(2);
    // The two answers before this pick a table row. This one is a number of kilometres that
    // multiplies a coefficient, so 10 adds 10 x 0.0014 = 0.014 car trips.
    f.Module->SetAfstMiddSchool(10);
    f.Module->Calculate();
    // Car trips: reference + terraced + 30 km zone row 1 + cycling row 2 + 10 km to the secondary school.
    EXPECT_NEAR(f.Module->GetCorrRitRij()[0], 2.5659 + 0.0054 - 0.0032 + 0.0057 + 10 * 0.0014, 1e-12);
    // Index 1 is public transport, which has its own coefficients for the same answers: 72 - 0.005
    // + 0.575 - 0.095 + 2.429 = 74.904 km.
    EXPECT_NEAR(f.Module->GetCorrAfstRij()[1], 72 - 0.005 + 0.575 - 0.095 + 10 * 0.2429, 1e-12);
}

TEST(MobDwelling, ACorrectionBelowZeroLeavesTheSmallestValue)
{
    // Drenthe's dwellings lack grade 0: every reference is 0 and the corrections drive some modes below.
    DwellingFixture f(gfVrijstaand, ptDr, 0);
    f.Module->Calculate();
    const TVervoersData &ritten = f.Module->GetCorrRitVry();
    // Compared exactly, because a sum below zero is replaced by this constant and not merely
    // brought close to it.
    EXPECT_EQ(ritten[0], 1e-20); // -0.0093
    EXPECT_EQ(ritten[1], 1e-20); // -0.0246
    EXPECT_EQ(f.Module->GetCorrAfstVry()[0], 1e-20);
    // A positive correction passes unchanged: 0 + 0.0112 stays exactly 0.0112.
    EXPECT_EQ(f.Module->GetCorrRitRij()[3], 0.0112);
    for (const double value : f.Module->GetCorrAfstApp())
        EXPECT_GT(value, 0.0);
}

TEST(MobDwelling, AHiddenScenarioLeavesTheClearedResult)
{
    DwellingFixture f(gfRijtjes);
    // This first run fills the result, so the empty values at the end show that the second run
    // cleared them.
    f.Module->Calculate();
    f.Scenario.SetVisible(false);
    f.Module->Calculate();
    EXPECT_EQ(f.Result().GetEnGebrAuto(), 0.0);
    EXPECT_TRUE(f.Result().GetProvincie().isEmpty());
    EXPECT_TRUE(f.Result().GetDescription().isEmpty());
    EXPECT_EQ(f.Module->GetEnGebTotAuto(), 0.0);
}

TEST(MobDwelling, WithoutCoefficientDataNoTravelCounts)
{
    DwellingFixture f(gfRijtjes);
    f.Module->Calculate();
    f.Module->SetMobData(nullptr);
    f.Module->Calculate();
    EXPECT_EQ(f.Module->GetEnGebTotAuto(), 0.0);
    EXPECT_EQ(f.Module->GetEnGebTotOV(), 0.0);
    EXPECT_EQ(f.Result().GetEnGebrTot(), 0.0);
    // Even the corrections per form are zero now, unlike in the case without persons, because they
    // are built from the coefficient data.
    EXPECT_EQ(f.Module->GetCorrRitRij(), (TVervoersData{0, 0, 0, 0}));
    EXPECT_TRUE(f.Result().GetProvincie().isEmpty());
    // The description comes from the scenario, not from the data, so it is still filled; a hidden
    // scenario loses it too.
    EXPECT_EQ(f.Result().GetDescription(), QStringLiteral("Rijtjeswoning ontwerp"));
}

TEST(MobDwelling, AnAnswerOutsideItsTableStopsTheCalculation)
{
    DwellingFixture f(gfRijtjes);
    // Row 3 is still valid, so 4 lies just past the end. The setter accepts it, and the exception
    // comes only from Calculate.
    f.Module->SetAfstHalte(4);
    EXPECT_THROW(f.Module->Calculate(), ERangeError);
}

TEST(MobDwelling, NeverShowsInTheTrees)
{
    DwellingFixture f(gfRijtjes);
    EXPECT_FALSE(f.Module->GetVisible());
    f.Module->SetVisible(true);
    EXPECT_FALSE(f.Module->GetVisible());
    EXPECT_EQ(f.Module->GetHelpContext(), 1501);
    EXPECT_EQ(f.Module->GetImageId(), 24);
    EXPECT_EQ(f.Module->Form, nullptr);
}

TEST(MobDwelling, StreamsItsTenAnswers)
{
    DwellingFixture source(gfRijtjes);
    TMobWijkAnswers answers;
    answers.AfstNonFood = 1;
    answers.AfstBasis = 2;
    // Kilometres and not a row number, so a larger value has to survive the stream. Neighbouring
    // answers in this list differ, so two swapped neighbours would show.
    answers.AfstMiddSchool = 37;
    answers.AfstWeekBood = 3;
    answers.PercGroen = 2;
    answers.AfstNS = 1;
    answers.DertigKM = 4;
    answers.AfstHalte = 3;
    answers.AfstDagBood = 2;
    answers.FietsSit = 1;
    source.Module->SetAnswers(answers);
    source.Module->SetDescription(QStringLiteral("mob"));

    DwellingFixture target(gfRijtjes);
    ReadNodeBytes(*target.Module, WriteNodeBytes(*source.Module));
    EXPECT_EQ(target.Module->GetAnswers(), answers);
    EXPECT_EQ(target.Module->GetID(), source.Module->GetID());
    EXPECT_EQ(target.Module->GetDescription(), QStringLiteral("mob"));
}

TEST(MobDwelling, AnotherSectionIsRefused)
{
    DwellingFixture f(gfRijtjes);
    TTestNode other(nullptr, QStringLiteral("x"));
    try {
        ReadNodeBytes(*f.Module, WriteNodeBytes(other));
        // FAIL returns from the test without throwing, so it does not end up in the catch below.
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        // The message names the section the reader expected. It is TMob_W although the object is a
        // TMob_W_UI, so the derived class streams under that shorter name.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TMob_W"));
    }
}
