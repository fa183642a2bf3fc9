// Water modules: the reference year's precipitation, the dwelling and utility calculations, the
// rainwater tank and the neighbourhood sums.
#include "modules/VdWatModule.h"
#include "modules/VdWatModuleU.h"
#include "modules/VdWatModuleW.h"

#include "catalogue/VdResData.h"
#include "core/VdTypes.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"
#include "support/NodeTestTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A building scenario stand-in: a named node holding one water module of the kind asked.
template <class TModuleUI> struct TScenarioWithWater {
    explicit TScenarioWithWater(double persons, const QString &name = QStringLiteral("Ontwerp"))
        : Scenario(std::make_unique<TTestNode>(nullptr, name))
    {
        Module = new TModuleUI(Scenario.get());
        Scenario->InsertKid(Module);
        Module->SetNpers(persons);
    }

    TResultDataWatGeb &Result() { return *Module->template ResultDataAs<TResultDataWatGeb>(); }

    std::unique_ptr<TTestNode> Scenario;
    TModuleUI *Module = nullptr;
};

} // namespace

TEST(WatNeerslag, ReferenceYearHoldsItsTotalAndWetDays)
{
    double total = 0.0;
    int wetDays = 0;
    for (int day = 1; day <= 365; ++day) {
        total += GetNeerslagDag(day);
        if (GetNeerslagDag(day) > 0.0)
            ++wetDays;
    }
    EXPECT_NEAR(total, 750.23, 1e-9);
    EXPECT_EQ(wetDays, 207);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(1), 6.94);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(335), 19.87);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(365), 0.0);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(0), 0.0);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(366), 0.0);
    EXPECT_DOUBLE_EQ(GetNeerslagDag(-5), 0.0);
}

TEST(WatModuleW, DefaultDwellingGivesTheFittingPostsAndYearlyUse)
{
    TScenarioWithWater<TWatModuleW_UI> dwelling(2.5);
    dwelling.Module->Calculate();
    const TWatModuleW &m = *dwelling.Module;
    EXPECT_NEAR(m.GetObjTd(), 24.5, 1e-12);
    EXPECT_NEAR(m.GetObjWkd(), 5.12256, 1e-12);
    EXPECT_NEAR(m.GetObjAkd(), 15.3468, 1e-12);
    EXPECT_NEAR(m.GetObjDkd(), 50.4252, 1e-12);
    EXPECT_NEAR(m.GetObjOd(), 6.4472064, 1e-12);
    EXPECT_NEAR(m.GetlpppdObjd(), 101.8417664, 1e-9);
    EXPECT_NEAR(m.GetWPC(), 0.8232964, 1e-7);
    EXPECT_NEAR(dwelling.Result().GetWPC(), 0.8232964, 1e-7);
    EXPECT_NEAR(dwelling.Result().GetDWGpppd(), 125.2777664, 1e-7);
    EXPECT_NEAR(dwelling.Result().GetDWGpjaar(), 114.3159618, 1e-7);
    EXPECT_DOUBLE_EQ(dwelling.Result().GetPersCnt(), 2.5);
    EXPECT_EQ(dwelling.Result().GetDescription(), QStringLiteral("Ontwerp"));
    EXPECT_DOUBLE_EQ(dwelling.Result().GetMilieuKostTot(), 0.0);
}

TEST(WatModuleU, OfficeOfHundredEmployeesUsesEightHundredSixtyCubicMetres)
{
    TScenarioWithWater<TWatModuleU_UI> office(100.0);
    office.Module->Calculate();
    EXPECT_NEAR(office.Module->GetDVrd(), 4300.0, 1e-9);
    EXPECT_NEAR(office.Result().GetDWGpjaar(), 860.0, 1e-9);
    EXPECT_NEAR(office.Result().GetDWGpppd(), 43.0, 1e-9);
    EXPECT_DOUBLE_EQ(office.Result().GetWPC(), 0.0);
}
