// The collectors and PV fields: the rounding setters of a field, the fixed yield table of the heating
// collectors, and how turning and mirroring the building turns them.
#include "EpuTestRoot.h"

#include "engines/utility/UDColl.h"

#include <gtest/gtest.h>

namespace {

class UdColl : public EpuTreeTest {
protected:
    // The field is made inside its list, as a child of the root, so its setters can mark the tree
    // and its getters can start the calculation.
    TEpuPvCelData &NewPvCel()
    {
        auto *lijst = root.CreateChild<TEpuPvCellenData>(QStringLiteral("PvCellen"));
        return *lijst->CreateChild<TEpuPvCelData>();
    }
};

// The stored form of the peak power (down to a multiple of 5) and the performance factor (down to 0.01).
struct RoundingCase {
    // Used as part of the test name, so it may hold letters and digits only.
    const char *name;
    double value;
    double spv;
    double rfpv;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failing case is shown as raw bytes.
void PrintTo(const RoundingCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdPvRounding : public UdColl, public ::testing::WithParamInterface<RoundingCase> {};

// One value goes through both setters. For 19.9991 the power takes 20.0001 down to 20, while the
// factor takes 19.9992 down to 19.99; for 0.75995 the factor becomes 0.76005 and then 0.76.
TEST_P(UdPvRounding, StoresTheValueRoundedDown)
{
    TEpuPvCelData &veld = NewPvCel();
    veld.SetSpv(GetParam().value);
    veld.SetRFpv(GetParam().value);
    EXPECT_DOUBLE_EQ(veld.GetSpv(), GetParam().spv);
    EXPECT_DOUBLE_EQ(veld.GetRFpv(), GetParam().rfpv);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UdPvRounding,
    ::testing::Values(RoundingCase{"Twelve", 12, 10, 12}, RoundingCase{"Fifteen", 15, 15, 15},
                      // Just under a step counts as the step: 0.001 and 0.0001 are added first.
                      RoundingCase{"JustUnderTwenty", 19.9991, 20, 19.99},
                      RoundingCase{"Fraction", 0.756, 0, 0.75},
                      RoundingCase{"JustUnderAStep", 0.75995, 0, 0.76}, RoundingCase{"Zero", 0, 0, 0}),
    [](const ::testing::TestParamInfo<RoundingCase> &info) { return std::string(info.param.name); });

TEST_F(UdColl, ARoundedValueMarksTheTreeOnlyWhenTheStoredValueChanges)
{
    TEpuPvCelData &veld = NewPvCel();
    veld.SetSpv(12);
    veld.SetRFpv(0.756);
    root.Calculate();
    ASSERT_TRUE(root.GetCalculated());
    // 13 comes down to the stored 10 and 0.759 to the stored 0.75. The setters compare after
    // rounding, so neither marks the tree.
    veld.SetSpv(13);
    veld.SetRFpv(0.759);
    EXPECT_TRUE(root.GetCalculated());
    // 15 is a step of its own and differs from the stored 10, so this one marks.
    veld.SetSpv(15);
    EXPECT_FALSE(root.GetCalculated());
}

TEST_F(UdColl, ThePerformanceFactorIsReadThroughTheCalculation)
{
    TEpuPvCelData &veld = NewPvCel();
    veld.SetRFpv(0.8);
    // The setter above left the tree uncalculated, so the getter below first runs the calculation,
    // which stores 0.7 over the 0.8. Setting the factor inside the run doesn't mark the tree, so
    // one run is enough.
    root.DuringCalculation = [&veld](TEpuTestRoot &) { veld.SetRFpv(0.7); };
    EXPECT_DOUBLE_EQ(veld.GetRFpv(), 0.7);
    EXPECT_EQ(root.Runs(), 1);
}

// QzonZe of a heating collector of 2 m²: half the table's irradiation times the area, the year the sum.
struct ZonCase {
    // 0 is the year and 1 to 12 are the months; an index outside that range reads 0 and raises
    // nothing.
    int index;
    double qzonHor;
    double qzonZe;
};

class UdHeatingCollector : public UdColl, public ::testing::WithParamInterface<ZonCase> {};

TEST_P(UdHeatingCollector, YieldsHalfTheFixedIrradiationPerSquareMetre)
{
    auto *lijst = root.CreateChild<TEpuCollectorenVerwarmingData>(QStringLiteral("CollectorenVerwarming"));
    auto *collector = lijst->CreateChild<TEpuCollectorVerwarmingData>();
    // With 2 m² the area cancels the half, so in each month both columns are equal: 574 × 0.5 × 2
    // = 574 in June. Only the year differs, where the horizontal value is 0 and the collector's
    // yield is the sum.
    collector->SetAze(2);
    EXPECT_DOUBLE_EQ(collector->GetQzonHor(GetParam().index), GetParam().qzonHor);
    EXPECT_DOUBLE_EQ(collector->GetQzonZe(GetParam().index), GetParam().qzonZe);
    // Neither is a result of the calculation.
    EXPECT_EQ(root.Runs(), 0);
}

INSTANTIATE_TEST_SUITE_P(Months, UdHeatingCollector,
                         ::testing::Values(ZonCase{0, 0, 3416}, ZonCase{1, 43, 43}, ZonCase{6, 574, 574},
                                           ZonCase{12, 35, 35}, ZonCase{13, 0, 0}, ZonCase{-1, 0, 0}));

// Turning a tap-water collector with the building: steps of 45 degrees, only oriented collectors, and
// only when the collectors are included.
struct TurnCase {
    // 1 to 8 are the compass directions in steps of 45 degrees; 0 has no direction and stays 0
    // under both operations.
    uint8_t orientatie;
    int stappen; // > 0 rotates that many steps; < 0 mirrors on line -stappen - 1
    bool inclusief;
    uint8_t daarna;
};

void PrintTo(const TurnCase &c, std::ostream *os)
{
    *os << int(c.orientatie) << (c.stappen > 0 ? " rotated " : " mirrored on line ")
        << (c.stappen > 0 ? c.stappen : -c.stappen - 1) << (c.inclusief ? "" : " (collectors excluded)");
}

class UdTapWaterCollectorTurning : public UdColl, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(UdTapWaterCollectorTurning, TurnsWithTheBuilding)
{
    auto *lijst = root.CreateChild<TEpuCollectorenTapwaterData>(QStringLiteral("CollectorenTapwater"));
    auto *collector = lijst->CreateChild<TEpuCollectorTapwaterData>();
    collector->SetOrientatie(GetParam().orientatie);
    if (GetParam().stappen > 0)
        collector->Rotate(static_cast<uint8_t>(GetParam().stappen), GetParam().inclusief);
    else
        collector->Mirror(-GetParam().stappen - 1, GetParam().inclusief);
    EXPECT_EQ(collector->GetOrientatie(), GetParam().daarna);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UdTapWaterCollectorTurning,
    ::testing::Values(TurnCase{1, 1, true, 8}, TurnCase{2, 1, true, 1}, TurnCase{8, 1, true, 7},
                      TurnCase{3, 3, true, 8}, TurnCase{5, 8, true, 5}, TurnCase{0, 1, true, 0},
                      TurnCase{2, 1, false, 2},
                      // Mirroring on lines 0..3; another line leaves the orientation.
                      TurnCase{1, -1, true, 1}, TurnCase{2, -1, true, 8}, TurnCase{5, -1, true, 5},
                      TurnCase{1, -2, true, 7}, TurnCase{8, -2, true, 8}, TurnCase{2, -3, true, 4},
                      TurnCase{6, -3, true, 8}, TurnCase{3, -4, true, 1}, TurnCase{4, -4, true, 8},
                      TurnCase{3, -5, true, 3}, TurnCase{0, -2, true, 0}, TurnCase{3, -1, false, 3}));

// A PV field after turning: facing NW, N or NO it becomes type 4 without performance factor; then the
// tilt limits of its orientation.
struct PvTurnCase {
    const char *name;
    uint8_t orientatie;
    int16_t helling;
    int stappen; // as TurnCase
    bool inclusief;
    uint8_t orientatieDaarna;
    uint8_t typeDaarna;
    // 0 where the field ends up facing north-west, north or north-east; a field that only breaks
    // its tilt limits becomes type 4 but keeps its 0.8.
    double rfpvDaarna;
};

void PrintTo(const PvTurnCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdPvTurning : public UdColl, public ::testing::WithParamInterface<PvTurnCase> {};

TEST_P(UdPvTurning, ChecksTheSystemTypeAfterTurning)
{
    const PvTurnCase &c = GetParam();
    TEpuPvCelData &veld = NewPvCel();
    veld.SetOrientatie(c.orientatie);
    veld.SetHelling(c.helling);
    // Starting from type 1 with a factor of 0.8 makes both a change to type 4 and a cleared factor
    // visible.
    veld.SetSysteemType(1);
    veld.SetRFpv(0.8);
    if (c.stappen > 0)
        veld.Rotate(static_cast<uint8_t>(c.stappen), c.inclusief);
    else
        veld.Mirror(-c.stappen - 1, c.inclusief);
    EXPECT_EQ(veld.GetOrientatie(), c.orientatieDaarna);
    EXPECT_EQ(veld.GetSysteemType(), c.typeDaarna);
    EXPECT_DOUBLE_EQ(veld.GetRFpv(), c.rfpvDaarna);
}

// The check looks at the orientation after the turn: 4 turned one step is 3, west, so at 30
// degrees the field keeps type 1 and its factor. A field that isn't included is not checked
// either: the one facing north at 80 degrees keeps everything. SouthSteepMirroredStaysSouth shows
// that the check still runs when mirroring leaves the orientation as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdPvTurning,
    ::testing::Values(PvTurnCase{"SouthSteepMirroredStaysSouth", 1, 80, -1, true, 1, 4, 0.8},
                      PvTurnCase{"WestAt25MirroredKeepsItsType", 3, 25, -1, true, 7, 1, 0.8},
                      PvTurnCase{"WestAt35MirroredBecomesType4", 3, 35, -1, true, 7, 4, 0.8},
                      PvTurnCase{"TurnedToNorth", 6, 30, 1, true, 5, 4, 0},
                      PvTurnCase{"TurnedToNorthWest", 5, 30, 1, true, 4, 4, 0},
                      PvTurnCase{"MirroredToNorthEast", 4, 30, -1, true, 6, 4, 0},
                      PvTurnCase{"TurnedFromNorthToWest", 4, 30, 1, true, 3, 1, 0.8},
                      PvTurnCase{"SouthEastAt55", 1, 55, 1, true, 8, 1, 0.8},
                      PvTurnCase{"SouthWestAt56", 8, 56, -1, true, 2, 4, 0.8},
                      PvTurnCase{"TooFlat", 1, 9, 1, true, 8, 4, 0.8},
                      PvTurnCase{"HorizontalIsNotTurned", 0, 80, 1, true, 0, 1, 0.8},
                      PvTurnCase{"ExcludedIsNotTurned", 5, 80, -1, false, 5, 1, 0.8}),
    [](const ::testing::TestParamInfo<PvTurnCase> &info) { return std::string(info.param.name); });

TEST_F(UdColl, AMirroredPvFieldSwapsItsObstructionsAndKeepsItsOverhangs)
{
    TEpuPvCelData &veld = NewPvCel();
    veld.SetOrientatie(2);
    veld.SetHelling(30);
    // Four different values, so the reversed order can be told from a partial swap: the first
    // changes places with the fourth and the second with the third.
    veld.SetBelemmering1(10);
    veld.SetBelemmering2(20);
    veld.SetBelemmering3(30);
    veld.SetBelemmering4(40);
    veld.SetOverstek1(1);
    veld.SetOverstek2(2);
    veld.SetOverstek3(3);
    veld.SetOverstek4(4);
    veld.Mirror(0, true);
    EXPECT_EQ(veld.GetOrientatie(), 8);
    EXPECT_EQ(veld.GetBelemmering1(), 40);
    EXPECT_EQ(veld.GetBelemmering2(), 30);
    EXPECT_EQ(veld.GetBelemmering3(), 20);
    EXPECT_EQ(veld.GetBelemmering4(), 10);
    // Unlike the windows of a construction, whose overhangs are mirrored with their obstructions,
    // a PV field leaves these four in place.
    EXPECT_EQ(veld.GetOverstek1(), 1);
    EXPECT_EQ(veld.GetOverstek2(), 2);
    EXPECT_EQ(veld.GetOverstek3(), 3);
    EXPECT_EQ(veld.GetOverstek4(), 4);

    // Turning writes the fields: the tree is the root's to mark.
    root.Calculate();
    // The tree was calculated just before, so a marking setter inside the turn would show up in
    // the last check.
    veld.Rotate(1, true);
    EXPECT_EQ(veld.GetOrientatie(), 7);
    EXPECT_TRUE(root.GetCalculated());
}

// The tilt limits by orientation; a field of type 4 stays so, and unlimited orientations keep their type.
struct CheckCase {
    uint8_t orientatie;
    int16_t helling;
    uint8_t type;
    uint8_t daarna;
};

class UdPvCheck : public UdColl, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(UdPvCheck, AppliesTheTiltLimitsOfTheOrientation)
{
    TEpuPvCelData &veld = NewPvCel();
    veld.SetOrientatie(GetParam().orientatie);
    veld.SetHelling(GetParam().helling);
    veld.SetSysteemType(GetParam().type);
    // Called on its own here, without a turn, so the table shows the tilt limits apart from the
    // rule for northern orientations.
    veld.CheckSysteemType();
    EXPECT_EQ(veld.GetSysteemType(), GetParam().daarna);
}

// The limits include their ends: 10 to 70 degrees for orientation 1, up to 55 for 2 and 8, and 10
// to 30 for 3 and 7. Orientations 0 and 5 have no limits here; that 5 keeps type 2 shows that
// making northern fields type 4 belongs to turning, not to this check.
INSTANTIATE_TEST_SUITE_P(Cases, UdPvCheck,
                         ::testing::Values(CheckCase{1, 10, 2, 2}, CheckCase{1, 70, 2, 2},
                                           CheckCase{1, 71, 2, 4}, CheckCase{8, 55, 0, 0},
                                           CheckCase{2, 56, 0, 4}, CheckCase{7, 30, 3, 3},
                                           CheckCase{3, 31, 3, 4}, CheckCase{3, 9, 3, 4},
                                           CheckCase{5, 0, 2, 2}, CheckCase{0, 90, 2, 2},
                                           CheckCase{1, 40, 4, 4}));

TEST_F(UdColl, TheListOfPvFieldsChoosesTheMethod)
{
    auto *lijst = root.CreateChild<TEpuPvCellenData>(QStringLiteral("PvCellen"));
    EXPECT_EQ(lijst->GetPvCellenBepaling(), pbEpuNEN2916);
    // Calculating first lets the check after the setter prove that choosing another method marks
    // the tree.
    root.Calculate();
    lijst->SetPvCellenBepaling(pbEpuNEN5128);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_EQ(lijst->Count(), 0);
}

} // namespace
