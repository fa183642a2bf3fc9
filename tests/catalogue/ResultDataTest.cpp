/*
 * Checks how environmental effects become costs, totals and a figure per m² and per year, and what
 * each kind of result data keeps when it is cleared. Prices come from the global VdDataInstance,
 * so tests that depend on them swap that pointer first and give the old table back afterwards. The
 * usual path is effects in, then CalcMilieuKosten, which applies the prices and adds up the
 * totals. Scaling or assigning effects later leaves the totals as they were, so the order of calls
 * decides the expected numbers.
 */
#include "catalogue/VdDataUnit.h"
#include "catalogue/VdResData.h"
#include "core/VdException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts a price table of its own in place of the program's for the life of a test.
class PriceScope {
public:
    // The table in force moves into FSaved before the body runs, so the body can fill the global
    // pointer without destroying it. If it was null, null comes back.
    explicit PriceScope(const std::function<double(int categoryId)> &price)
        : FSaved(std::move(VdDataInstance))
    {
        // The enum counts from 0 and the category ids from 1, so aspect c gets price(c + 1). With
        // the price equal to the id, aspect 0 costs 1.
        VdDataInstance = std::make_unique<TVdData>();
        for (int c = 0; c < kMilieuAspectCount; ++c)
            VdDataInstance->SetSchaduwKosten(static_cast<TMilieuAspect>(c), price(c + 1));
    }
    // Moving the saved pointer back destroys the test's own table. Being in the destructor, it
    // also happens when a failed ASSERT or an exception ends the test early.
    ~PriceScope() { VdDataInstance = std::move(FSaved); }

private:
    std::unique_ptr<TVdData> FSaved;
};

void SetAllEffects(TMilieuEffect &effect, double value)
{
    for (int c = 0; c < kMilieuAspectCount; ++c)
        effect.SetEffect(static_cast<TMilieuAspect>(c), value);
}

struct CreditCase {
    const char *name;
    double (*price)(int categoryId);
    double bvo;
    double life;
    double emissie;
    double uitputting;
    double landgebruik;
    double totaal;
    // The credit figure: emissions plus abiotic and fossil depletion, divided by floor area ×
    // life. It does not follow from totaal, which also holds biotic depletion and land use.
    double perM2;
};

class CreditFigure : public ::testing::TestWithParam<CreditCase> {};

} // namespace

// Every effect 1: the totals are sums of the prices of their categories; the credit figure takes abiotic
// and fossil depletion and the emissions, per m² and per year.
TEST_P(CreditFigure, FollowsThePricesFloorAreaAndLife)
{
    const CreditCase &c = GetParam();
    PriceScope prices(c.price);
    TResultDataMatGeb result;
    SetAllEffects(result.GetMilieuEffect(), 1.0);
    result.SetBVO(c.bvo);
    result.SetLevensduurGebouw(c.life);
    result.CalcMilieuKosten();

    const TMilieuEffect &effect = result.GetMilieuEffect();
    for (int id = 1; id <= kMilieuAspectCount; ++id)
        EXPECT_DOUBLE_EQ(effect.GetKosten(static_cast<TMilieuAspect>(id - 1)), c.price(id)) << id;
    // With the price equal to the id, emissions are ids 4 to 14 without the sediment ids 11 and
    // 13: 99 - 24 = 75. Depletion is 1 + 2 + 3 = 6 and land use is id 15. Together that is 96,
    // because the sediment costs exist per category but enter no total.
    EXPECT_DOUBLE_EQ(effect.GetEmissieTot(), c.emissie);
    EXPECT_DOUBLE_EQ(effect.GetUitputtingTot(), c.uitputting);
    EXPECT_DOUBLE_EQ(effect.GetLandgebruikTot(), c.landgebruik);
    EXPECT_DOUBLE_EQ(effect.GetHinderTot(), 0.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuKostTot(), c.totaal);
    // 75 for emissions plus 1 + 2 for depletion is 78, and 78 / (100 × 50) = 0.0156. A floor area
    // or life of zero gives 0 instead of a division by zero, and so does a floor area of 1e-11.
    EXPECT_NEAR(result.GetSchaduwKosterM2(), c.perM2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreditFigure,
    ::testing::Values(
        CreditCase{"PriceIsId", [](int id) { return double(id); }, 100, 50, 75, 6, 15, 96, 0.0156},
        CreditCase{"PriceIsIdNoFloorArea", [](int id) { return double(id); }, 0, 50, 75, 6, 15, 96, 0.0},
        CreditCase{"PriceIsIdNoLife", [](int id) { return double(id); }, 100, 0, 75, 6, 15, 96, 0.0},
        CreditCase{"PriceIsIdTinyFloorArea", [](int id) { return double(id); }, 1e-11, 50, 75, 6, 15, 96,
                   0.0},
        CreditCase{"PriceTwo", [](int) { return 2.0; }, 100, 50, 18, 6, 2, 26, 0.0044},
        // Only the sediment, biotic and land-use categories priced: they never reach the credit figure.
        CreditCase{"OnlyUncountedCategories",
                   [](int id) { return (id == 3 || id == 11 || id == 13 || id == 15) ? 10.0 : 0.0; }, 100, 50,
                   0, 10, 10, 20, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ResultData, WithoutPricesEveryCostIsZero)
{
    // Moving out leaves the global pointer null, so the calculation runs without a price table.
    // The checks are EXPECTs, which do not leave the function, so the restoring last line is
    // reached.
    auto saved = std::move(VdDataInstance);
    TResultDataMatGeb result;
    SetAllEffects(result.GetMilieuEffect(), 3.0);
    result.SetBVO(100);
    result.SetLevensduurGebouw(50);
    result.CalcMilieuKosten();
    EXPECT_DOUBLE_EQ(result.GetMilieuKostTot(), 0.0);
    EXPECT_DOUBLE_EQ(result.GetSchaduwKosterM2(), 0.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffect().GetEffect(maGlobalWarming), 3.0);
    VdDataInstance = std::move(saved);
}

TEST(ResultData, ACategoryWithoutPriceCostsNothing)
{
    // Id 4 is maGlobalWarming: 1000 × 0 = 0. The other categories do have a price, but their
    // effect is 0.
    PriceScope prices([](int id) { return id == 4 ? 0.0 : 1.0; });
    TResultDataMat result;
    result.GetMilieuEffect().SetEffect(maGlobalWarming, 1000.0);
    result.CalcMilieuKosten();
    EXPECT_DOUBLE_EQ(result.GetMilieuEffect().GetKosten(maGlobalWarming), 0.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuKostTot(), 0.0);
}

TEST(ResultData, MilieuOndIndexZeroIsTheCostOtherIndexesTheEffect)
{
    TMilieuEffect effect;
    effect.SetMilieuOnd(0, maLanduse, 4.0);
    effect.SetMilieuOnd(1, maLanduse, 7.0);
    EXPECT_DOUBLE_EQ(effect.GetKosten(maLanduse), 4.0);
    EXPECT_DOUBLE_EQ(effect.GetEffect(maLanduse), 7.0);
    EXPECT_DOUBLE_EQ(effect.GetMilieuOnd(0, maLanduse), 4.0);
    EXPECT_DOUBLE_EQ(effect.GetMilieuOnd(2, maLanduse), 7.0);
}

TEST(ResultData, TimesBuildingsScalesEffectsAndCostsButNotTotals)
{
    PriceScope prices([](int) { return 2.0; });
    TResultData result;
    SetAllEffects(result.GetMilieuEffect(), 1.0);
    result.CalcMilieuKosten();
    TMilieuEffect &effect = result.GetMilieuEffect();
    // Runs after the calculation: each effect goes from 1 to 3 and each cost from 2 to 6, while
    // the totals still hold the 18 and 26 of a single building.
    effect.MilieuEffectKeerWoningen(3);
    EXPECT_DOUBLE_EQ(effect.GetEffect(maExhausEnergy), 3.0);
    EXPECT_DOUBLE_EQ(effect.GetKosten(maExhausEnergy), 6.0);
    EXPECT_DOUBLE_EQ(effect.GetEmissieTot(), 18.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuKostTot(), 26.0);
}

TEST(ResultData, AssignCopiesEffectsAndCostsNotTotals)
{
    TMilieuEffect source;
    source.SetEffect(maAcidification, 2.0);
    source.SetKosten(maAcidification, 8.0);
    // Gives the source totals of its own, so that the 0 in the target shows that they are not
    // copied.
    source.CalcTotals();
    TMilieuEffect target;
    target.SetEffect(maLanduse, 5.0);
    target.Assign(source);
    EXPECT_DOUBLE_EQ(target.GetEffect(maAcidification), 2.0);
    EXPECT_DOUBLE_EQ(target.GetKosten(maAcidification), 8.0);
    EXPECT_DOUBLE_EQ(target.GetEffect(maLanduse), 0.0);
    EXPECT_DOUBLE_EQ(target.GetEmissieTot(), 0.0);
}

TEST(ResultData, SumAddsEffectsAndCostsAndRecomputesTotals)
{
    TMilieuEffect module;
    module.SetEffect(maGlobalWarming, 100.0);
    module.SetKosten(maGlobalWarming, 5.0);
    module.SetKosten(maExhausEnergy, 1.5);
    module.SetKosten(maLanduse, 0.25);

    TResultDataGebouw scenario;
    // Added twice, so the costs double: 10 + 3 + 0.5 = 13.5. They are added as they stand, without
    // a price table, and the totals need no further call.
    scenario.SumMilieuEffect(module);
    scenario.SumMilieuEffect(module);
    const TMilieuEffect &sum = scenario.GetMilieuEffect();
    EXPECT_DOUBLE_EQ(sum.GetEffect(maGlobalWarming), 200.0);
    EXPECT_DOUBLE_EQ(sum.GetEmissieTot(), 10.0);
    EXPECT_DOUBLE_EQ(sum.GetUitputtingTot(), 3.0);
    EXPECT_DOUBLE_EQ(sum.GetLandgebruikTot(), 0.5);
    EXPECT_DOUBLE_EQ(scenario.GetMilieuKostTot(), 13.5);
}

TEST(ResultData, ClearKeepsFloorAreaLifeAndIndexValue)
{
    PriceScope prices([](int) { return 1.0; });
    TResultData result;
    result.SetDescription(QStringLiteral("Ontwerp"));
    result.SetMilieuIndex(true);
    result.SetIndexValue(120);
    result.SetBVO(250);
    result.SetLevensduurGebouw(75);
    result.GetWonArray().push_back(TGebInfo{2, QStringLiteral("Rijwoning"), 1, 2, 5});
    SetAllEffects(result.GetMilieuEffect(), 1.0);
    result.CalcMilieuKosten();
    result.GetTestMemo() << QStringLiteral("regel");

    // Clear drops the description, the flag, the effects, the costs with their totals, and the
    // memo. Floor area, life, index value and the array entries stay, so a recalculation can use
    // them again.
    result.Clear();
    EXPECT_TRUE(result.GetDescription().isEmpty());
    EXPECT_FALSE(result.GetMilieuIndex());
    EXPECT_DOUBLE_EQ(result.GetMilieuKostTot(), 0.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffect().GetEffect(maLanduse), 0.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffect().GetEmissieTot(), 0.0);
    EXPECT_TRUE(result.GetTestMemo().isEmpty());
    EXPECT_DOUBLE_EQ(result.GetIndexValue(), 120);
    EXPECT_DOUBLE_EQ(result.GetBVO(), 250);
    EXPECT_DOUBLE_EQ(result.GetLevensduurGebouw(), 75);
    EXPECT_EQ(result.GetWonArray().size(), 1u);
}

TEST(ResultData, ClearOfMaterialsKeepsThePartsButZeroesTheirCosts)
{
    TResultDataMat result;
    result.SetBouwDeelCostLength(7);
    result.GetBouwDeelDescList() << QStringLiteral("Fundering");
    for (int i = 0; i < 7; ++i)
        result.SetBouwDeelCostList(i, i + 1.0);
    result.Clear();
    ASSERT_EQ(result.GetBouwDeelCostLength(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(result.GetBouwDeelCostList(i), 0.0);
    EXPECT_EQ(result.GetBouwDeelDescList().size(), 1);

    result.SetBouwDeelCostLength(9);
    EXPECT_DOUBLE_EQ(result.GetBouwDeelCostList(8), 0.0);
}

TEST(ResultData, BuildingPartCostOutsideTheListRaises)
{
    TResultDataMat result;
    // Length 2 makes 0 and 1 the valid indexes: 2 is the first past the end, and -1 lies before
    // the start.
    result.SetBouwDeelCostLength(2);
    EXPECT_THROW(result.GetBouwDeelCostList(2), ERangeError);
    EXPECT_THROW(result.GetBouwDeelCostList(-1), ERangeError);
    EXPECT_THROW(result.SetBouwDeelCostList(2, 1.0), ERangeError);
}

// The module factors have no source, so water and travel carry no effects, whatever their use.
TEST(ResultData, WaterRecalculatesOnSettingItsUseAndStaysZero)
{
    PriceScope prices([](int) { return 5.0; });
    TResultDataWatGeb water;
    // Filled with something other than 0 beforehand, so that the zeros below prove that the setter
    // recalculated.
    SetAllEffects(water.GetMilieuEffect(), 9.0);
    water.SetDWGpjaar(45.0);
    EXPECT_DOUBLE_EQ(water.GetDWGpjaar(), 45.0);
    EXPECT_DOUBLE_EQ(water.GetMilieuEffect().GetEffect(maGlobalWarming), 0.0);
    EXPECT_DOUBLE_EQ(water.GetMilieuEffect().GetKosten(maGlobalWarming), 0.0);
    // Sediment and sea-water categories have no water factor and keep what they held.
    EXPECT_DOUBLE_EQ(water.GetMilieuEffect().GetEffect(maAquaticToxSeawater), 9.0);
}

TEST(ResultData, WaterOfABuildingClearKeepsPersonsAndHousehold)
{
    TResultDataWatGeb water;
    water.SetPersCnt(2.4);
    water.SetHHCnt(3);
    water.SetWPC(1.0);
    water.SetDWGpppd(120.0);
    water.SetDWGpjaar(80.0);
    water.Clear();
    EXPECT_DOUBLE_EQ(water.GetPersCnt(), 2.4);
    EXPECT_EQ(water.GetHHCnt(), 3);
    EXPECT_DOUBLE_EQ(water.GetWPC(), 0.0);
    EXPECT_DOUBLE_EQ(water.GetDWGpppd(), 0.0);
    EXPECT_DOUBLE_EQ(water.GetDWGpjaar(), 0.0);
    EXPECT_EQ(TResultDataWatGeb().GetHHCnt(), 1);
}

TEST(ResultData, TravelHasNoCostWhateverTheEnergyUse)
{
    // Priced at 5, so the zero costs come from absent effects and not from absent prices.
    PriceScope prices([](int) { return 5.0; });
    TResultDataMobGeb mob;
    mob.SetAantal(12);
    mob.SetEnGebrAuto(30000);
    mob.SetEnGebrOV(8000);
    mob.SetEnGebrTot(38000);
    EXPECT_DOUBLE_EQ(mob.GetKostenPjAuto(), 0.0);
    EXPECT_DOUBLE_EQ(mob.GetKostenPjOV(), 0.0);
    EXPECT_DOUBLE_EQ(mob.GetMilieuKostTot(), 0.0);

    mob.SetGemAfstand({1, 2, 3, 4});
    mob.SetProvincie(QStringLiteral("Utrecht"));
    mob.Clear();
    EXPECT_DOUBLE_EQ(mob.GetAantal(), 12);
    EXPECT_DOUBLE_EQ(mob.GetEnGebrAuto(), 0.0);
    EXPECT_DOUBLE_EQ(mob.GetEnGebrTot(), 0.0);
    EXPECT_DOUBLE_EQ(mob.GetGemAfstand()[3], 0.0);
    EXPECT_TRUE(mob.GetProvincie().isEmpty());
}

TEST(ShadowPrices, ModuleFactorsAreAlwaysZero)
{
    TVdData data;
    // The value is taken without an error but does not come back. Shadow prices differ: they start
    // at 0 and keep what is set.
    data.SetMilieuEffect(maGlobalWarming, 1, 12.0);
    EXPECT_DOUBLE_EQ(data.GetMilieuEffect(maGlobalWarming, 1), 0.0);
    EXPECT_EQ(data.GetEnvFactorCount(), 0);
    EXPECT_EQ(data.GetEnvModuleCount(), 0);
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maLanduse), 0.0);
    data.SetSchaduwKosten(maLanduse, 0.5);
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maLanduse), 0.5);
}
