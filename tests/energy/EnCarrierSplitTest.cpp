// The utility posts of heating, cooling and tap water split over their energy carrier by the generator,
// and the existing-building module's orientation and conversion tables.
#include "core/VdTypes.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnTapWtrU.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Geen is the case without a carrier: the post then holds its MJ and zeros in the other four
// slots.
enum class TDrager { Geen, KWh, M3, GJ };

// Chosen to convert into handy numbers: 3510 MJ gives 100 m3 (35.1 MJ per m3), 3.51 GJ and 3510 *
// 13 / 120 = 380.25 kWh.
constexpr double kMJ = 3510.0;

// The post of kMJ with only the carrier's amount besides the MJ.
void ExpectPost(const TEnGebrArray &post, TDrager drager, int code)
{
    // One test runs through many codes, so a failure message needs the code to show which of them
    // went wrong.
    SCOPED_TRACE(code);
    EXPECT_DOUBLE_EQ(post[0], kMJ);
    EXPECT_DOUBLE_EQ(post[1], drager == TDrager::KWh ? kMJ * 13.0 / 120.0 : 0.0);
    EXPECT_DOUBLE_EQ(post[2], drager == TDrager::M3 ? 100.0 : 0.0);
    EXPECT_DOUBLE_EQ(post[3], drager == TDrager::GJ ? 3.51 : 0.0);
    // The last slot stays zero whatever the carrier is.
    EXPECT_DOUBLE_EQ(post[4], 0.0);
}

enum class TPost { Verwarming, Koeling, Tapwater };

// One row groups the codes of a post that share a carrier. The codes are numbered per post: 0
// gives KWh for tap water but Geen for heating and cooling.
struct TDragerCase {
    TPost Post;
    std::vector<int> Codes;
    TDrager Drager;
};

// The post of kMJ of a component whose generator has the code.
TEnGebrArray PostOf(TPost post, int code)
{
    // Both components are made anew in each call, so no code can influence the result of the next
    // one.
    TEnGroupClimateU climate(nullptr);
    TEnGroupTapWaterU tapWater(nullptr);
    switch (post) {
    case TPost::Verwarming:
        climate.SetWarmteOpwekking(code);
        return climate.GetResultsVerw(kMJ);
    case TPost::Koeling:
        climate.SetKoeling(code);
        return climate.GetResultsKoel(kMJ);
    case TPost::Tapwater:
        tapWater.SetTapWaterOpw(code);
        return tapWater.GetResults(kMJ);
    }
    // Reached only by a value outside TPost, as each enumerator returns from the switch.
    return {};
}

} // namespace

class CarrierSplit : public ::testing::TestWithParam<TDragerCase> {};

TEST_P(CarrierSplit, FollowsTheGenerator)
{
    // The EXPECT checks do not stop the test, so the remaining codes are still checked after a
    // failure.
    for (int code : GetParam().Codes)
        ExpectPost(PostOf(GetParam().Post, code), GetParam().Drager, code);
}

// The Geen row mixes codes inside the numbering, such as 17 to 20, with values outside it, such as
// -1. They must give an empty split, not an error.
INSTANTIATE_TEST_SUITE_P(
    Heating, CarrierSplit,
    ::testing::Values(TDragerCase{TPost::Verwarming, {3, 4, 5, 6, 13, 15}, TDrager::KWh},
                      TDragerCase{
                          TPost::Verwarming, {1, 2, 7, 8, 9, 10, 12, 16, 21, 22, 23, 24, 25}, TDrager::M3},
                      TDragerCase{TPost::Verwarming, {11, 14}, TDrager::GJ},
                      TDragerCase{TPost::Verwarming, {0, 17, 18, 19, 20, 26, 40, -1}, TDrager::Geen}));

INSTANTIATE_TEST_SUITE_P(Cooling, CarrierSplit,
                         ::testing::Values(TDragerCase{TPost::Koeling, {1, 4, 5, 6, 8}, TDrager::KWh},
                                           TDragerCase{TPost::Koeling, {3, 7}, TDrager::M3},
                                           TDragerCase{TPost::Koeling, {2, 9}, TDrager::GJ},
                                           TDragerCase{TPost::Koeling, {0, 10, 25}, TDrager::Geen}));

INSTANTIATE_TEST_SUITE_P(TapWater, CarrierSplit,
                         ::testing::Values(TDragerCase{TPost::Tapwater, {0, 8, 10}, TDrager::KWh},
                                           TDragerCase{
                                               TPost::Tapwater, {1, 2, 3, 4, 5, 6, 7, 11}, TDrager::M3},
                                           TDragerCase{TPost::Tapwater, {9, 12}, TDrager::GJ},
                                           TDragerCase{TPost::Tapwater, {13, 20}, TDrager::Geen}));

struct TIndexCase {
    int In;
    int Out;
};

class ExistingOrientation : public ::testing::TestWithParam<TIndexCase> {};

TEST_P(ExistingOrientation, MapsOntoTheExistingBuildingCode)
{
    EXPECT_EQ(TEnModule_UO::BegrenzingVanVDNaarEPAUIndex(GetParam().In), GetParam().Out);
}

// Codes 1 to 8 shift cyclically: Out = (In + 3) % 8, so 1 becomes 4, 5 becomes 0 and 8 becomes 3.
// Values outside that range, here 0, 9 and -1, become 8.
INSTANTIATE_TEST_SUITE_P(Cases, ExistingOrientation,
                         ::testing::Values(TIndexCase{1, 4}, TIndexCase{2, 5}, TIndexCase{3, 6},
                                           TIndexCase{4, 7}, TIndexCase{5, 0}, TIndexCase{6, 1},
                                           TIndexCase{7, 2}, TIndexCase{8, 3}, TIndexCase{0, 8},
                                           TIndexCase{9, 8}, TIndexCase{-1, 8}));

struct TFactorCase {
    int WarmteOpwekking;
    double Factor;
};

class ThermalConversion : public ::testing::TestWithParam<TFactorCase> {};

TEST_P(ThermalConversion, FollowsTheCogenerationUnit)
{
    TEnModule_UO_UI module(nullptr);
    // The cast to a reference throws std::bad_cast if the module's climate is not the utility one,
    // so the test fails there instead of using a wrong object.
    dynamic_cast<TEnGroupClimateU &>(*module.GetClimate()).SetWarmteOpwekking(GetParam().WarmteOpwekking);
    EXPECT_DOUBLE_EQ(module.GetThermischeOmzettingsgetallen(), GetParam().Factor);
}

// Only 7, 8, 9, 10 and 21 have a factor here. The other generators give exactly 0.0, also 16,
// which burns gas as well.
INSTANTIATE_TEST_SUITE_P(Cases, ThermalConversion,
                         ::testing::Values(TFactorCase{7, 0.57}, TFactorCase{8, 0.54}, TFactorCase{9, 0.5},
                                           TFactorCase{10, 0.44}, TFactorCase{21, 0.4}, TFactorCase{16, 0.0},
                                           TFactorCase{11, 0.0}, TFactorCase{6, 0.0}));
