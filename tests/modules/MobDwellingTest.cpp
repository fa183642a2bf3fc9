// Mobility of a dwelling: trips and distances per dwelling form, the daily and yearly energy, streaming.
#include "modules/VdMobModule.h"

#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "support/NodeTestTree.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A dwelling scenario stand-in with its mobility module, in a province at a grade.
struct DwellingFixture {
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
        Result().SetAantal(1);
    }

    TResultDataMobGeb &Result() { return *Module->MobResult(); }

    TMobData Data;
    TGebruiksFunctie Functie;
    TTestNode Scenario;
    TMob_W_UI *Module = nullptr;
};

constexpr double kFigureTolerance = 5e-7;

} // namespace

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

    EXPECT_NEAR(f.Module->GetEnGebTotAuto(), 234.097300, kFigureTolerance);
    EXPECT_NEAR(f.Module->GetEnGebTotOV(), 22.491641, kFigureTolerance);
    EXPECT_NEAR(f.Module->GetCorrRitRij()[0], 2.5713, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrAfstRij()[0], 37.1922, 1e-12);

    TResultDataMobGeb &r = f.Result();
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
