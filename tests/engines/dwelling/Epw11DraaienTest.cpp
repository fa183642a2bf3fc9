// Turning and mirroring an existing dwelling: constructions towards outside air and towards zones, solar
// collectors and PV fields.
#include "Epw11TestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One kind of object that turns: how to give it orientation code k (1..8) in a tree, and read it back.
struct TDraaier {
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores only.
    const char *name;
    // Called once per tree: for collectors and PV fields it adds a new object each time, while
    // lees looks at the first one.
    std::function<void(TEpwProjectData11 &, int)> zet;
    std::function<int(const TEpwProjectData11 &)> lees;
};

// Gives the tree a second zone on first use and returns that same zone on later calls, so callers
// may ask for it repeatedly. It takes the default tree's single zone as its starting point.
TEpwZone11 *Aos(TEpwProjectData11 &root)
{
    if (root.GetGegevensZones()->Count() < 2) {
        auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone11>();
        zone->SetSoortZone(tzEpwAOS);
        // CreateChild gives no number, yet a construction refers to its neighbouring zone by
        // Reference, so the zone needs one of its own before anything can border on it.
        zone->SetReference(root.NextReference());
    }
    return root.GetGegevensZones()->GetItems(1);
}

const TDraaier kDraaiers[] = {
    {"OutsideAir", [](TEpwProjectData11 &root, int k) { Gevel11(root)->SetBegrenzing(-k); },
     [](const TEpwProjectData11 &root) { return -Gevel11(root)->GetBegrenzing(); }},
    {"TowardsAZone",
     [](TEpwProjectData11 &root, int k) {
         // A boundary that holds a zone's Reference leaves no room for a direction, so the
         // direction moves to Orientatie. Towards outside air the boundary itself carries it as
         // -k.
         Gevel11(root)->SetBegrenzing(Aos(root)->GetReference());
         Gevel11(root)->SetOrientatie(static_cast<uint8_t>(k));
     },
     [](const TEpwProjectData11 &root) { return static_cast<int>(Gevel11(root)->GetOrientatie()); }},
    {"Collector",
     [](TEpwProjectData11 &root, int k) {
         root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>()->SetOrientatie(
             static_cast<uint8_t>(k));
     },
     [](const TEpwProjectData11 &root) {
         return static_cast<int>(root.GetZonnecollectoren()->GetItems(0)->GetOrientatie());
     }},
    {"PvField",
     [](TEpwProjectData11 &root, int k) {
         root.GetPvCellen()->CreateChild<TEpwPvCel11>()->SetOrientatie(static_cast<uint8_t>(k));
     },
     [](const TEpwProjectData11 &root) {
         return static_cast<int>(root.GetPvCellen()->GetItems(0)->GetOrientatie());
     }},
};

// Where mirror line m takes code k: (c − k) mod 8 with 0 read as 8, c = 2, 8, 6, 4.
int Gespiegeld(int k, int lijn)
{
    const int c[] = {2, 8, 6, 4};
    const int rest = ((c[lijn] - k) % 8 + 8) % 8;
    return rest == 0 ? 8 : rest;
}

class Epw11Draaien : public ::testing::TestWithParam<TDraaier> {};

TEST_P(Epw11Draaien, EightStepsAndTwoMirrorsGiveBackEveryCode)
{
    const TDraaier &d = GetParam();
    for (int k = 1; k <= 8; ++k) {
        // A new tree for each code, because zet adds objects and the readers look at the first.
        TEpwProjectData11 root(nullptr);
        d.zet(root, k);
        root.Rotate(1, true);
        EXPECT_EQ(d.lees(root), k == 1 ? 8 : k - 1) << k;
        // Seven more steps complete the circle of eight, so the code is back at k before the full
        // turn and the mirrors are tried.
        root.Rotate(7, true);
        EXPECT_EQ(d.lees(root), k) << k;
        root.Rotate(8, true);
        EXPECT_EQ(d.lees(root), k) << k;
        for (uint8_t lijn = 0; lijn <= 3; ++lijn) {
            root.Mirror(lijn, true);
            EXPECT_EQ(d.lees(root), Gespiegeld(k, lijn)) << k << " line " << int(lijn);
            // Mirroring twice in one line gives c - (c - k) = k, so each line starts again from
            // the original code.
            root.Mirror(lijn, true);
            EXPECT_EQ(d.lees(root), k) << k << " line " << int(lijn);
        }
    }
}

TEST_P(Epw11Draaien, EachMirrorLineKeepsItsTwoCodes)
{
    const TDraaier &d = GetParam();
    const int vast[4][2] = {{1, 5}, {4, 8}, {3, 7}, {2, 6}};
    for (uint8_t lijn = 0; lijn <= 3; ++lijn) {
        for (int k = 1; k <= 8; ++k) {
            TEpwProjectData11 root(nullptr);
            d.zet(root, k);
            root.Mirror(lijn, true);
            const bool blijft = k == vast[lijn][0] || k == vast[lijn][1];
            // Comparing the two truth values fails both when a fixed code moves and when another
            // code stays put.
            EXPECT_EQ(d.lees(root) == k, blijft) << k << " line " << int(lijn);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Epw11Draaien, ::testing::ValuesIn(kDraaiers),
                         [](const ::testing::TestParamInfo<TDraaier> &info) {
                             return std::string(info.param.name);
                         });

TEST(Epw11Draaien, TwoStepsTurnASouthFacadeAndLeaveTheRoof)
{
    TEpwProjectData11 root(nullptr);
    root.Rotate(2, false);
    const TEpwScheidingsconstructiesData11 *constructies = FirstZone11(root)->GetScheidingsconstructies();
    // Code 1 goes to 8 and then to 7, so the boundary becomes -7. The roof and floor have no
    // direction in their boundary and keep it.
    EXPECT_EQ(constructies->GetItems(0)->GetBegrenzing(), -7);
    EXPECT_EQ(constructies->GetItems(1)->GetBegrenzing(), 0);
    EXPECT_EQ(constructies->GetItems(2)->GetBegrenzing(), -11);
}

TEST(Epw11Draaien, OtherBoundariesAndPositionsStay)
{
    TEpwProjectData11 root(nullptr);
    TEpwScheidingsconstructieData11 *gevel = Gevel11(root);
    for (int32_t grens : {0, -9, -10, -13, -14}) {
        gevel->SetBegrenzing(grens);
        gevel->SetOrientatie(3);
        root.Rotate(3, true);
        root.Mirror(1, true);
        EXPECT_EQ(gevel->GetBegrenzing(), grens);
        EXPECT_EQ(gevel->GetOrientatie(), 3);
    }
    // Towards a zone a position 0 stays.
    gevel->SetBegrenzing(Aos(root)->GetReference());
    gevel->SetOrientatie(0);
    root.Rotate(3, true);
    root.Mirror(2, true);
    EXPECT_EQ(gevel->GetOrientatie(), 0);
}

TEST(Epw11Draaien, MirroringSwapsTheSectorsOfWindowsAndCollectorsAndTheObstructionsOfPvFields)
{
    TEpwProjectData11 root(nullptr);
    auto *raam = Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    collector->SetOrientatie(1);
    pv->SetOrientatie(1);
    // The three classes share setter names but are handled through one generic lambda. Eight
    // different values make every swap, or its absence, visible.
    const auto vul = [](auto *o) {
        o->SetBelemmering1(1);
        o->SetBelemmering2(2);
        o->SetBelemmering3(3);
        o->SetBelemmering4(4);
        o->SetOverstek1(11);
        o->SetOverstek2(12);
        o->SetOverstek3(13);
        o->SetOverstek4(14);
    };
    vul(raam);
    vul(collector);
    vul(pv);
    root.Mirror(0, true);
    const auto belemmeringen = [](const auto *o) {
        return QList<double>{o->GetBelemmering1(), o->GetBelemmering2(), o->GetBelemmering3(),
                             o->GetBelemmering4()};
    };
    const auto overstekken = [](const auto *o) {
        return QList<double>{o->GetOverstek1(), o->GetOverstek2(), o->GetOverstek3(), o->GetOverstek4()};
    };
    EXPECT_EQ(belemmeringen(raam), QList<double>({4, 3, 2, 1}));
    EXPECT_EQ(overstekken(raam), QList<double>({14, 13, 12, 11}));
    EXPECT_EQ(belemmeringen(collector), QList<double>({4, 3, 2, 1}));
    EXPECT_EQ(overstekken(collector), QList<double>({14, 13, 12, 11}));
    EXPECT_EQ(belemmeringen(pv), QList<double>({4, 3, 2, 1}));
    // A PV field swaps its obstructions but keeps its overhangs, unlike windows and collectors.
    EXPECT_EQ(overstekken(pv), QList<double>({11, 12, 13, 14}));

    // A roof's windows and a horizontal collector's sectors stay.
    auto *dakraam = FirstZone11(root)
                        ->GetScheidingsconstructies()
                        ->GetItems(1)
                        ->GetTranspDelen()
                        ->CreateChild<TEpwTransparantDeel11>();
    vul(dakraam);
    collector->SetOrientatie(0);
    root.Mirror(0, true);
    EXPECT_EQ(belemmeringen(dakraam), QList<double>({1, 2, 3, 4}));
    // The 4, 3, 2, 1 is left from the first mirroring. A second swap would have restored 1, 2, 3,
    // 4, so the horizontal collector was passed over.
    EXPECT_EQ(belemmeringen(collector), QList<double>({4, 3, 2, 1}));
}

TEST(Epw11Draaien, NothingSolarTurnsWithoutTheCollectorsOrWhenHorizontal)
{
    TEpwProjectData11 root(nullptr);
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
    auto *horizontaal = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    collector->SetOrientatie(1);
    collector->SetBelemmering1(5);
    pv->SetOrientatie(1);
    pv->SetHelling(2);
    // The second argument decides whether collectors and PV fields take part. With false, their
    // orientation, sectors and system type are left alone.
    root.Rotate(3, false);
    root.Mirror(1, false);
    EXPECT_EQ(collector->GetOrientatie(), 1);
    EXPECT_EQ(collector->GetBelemmering1(), 5);
    EXPECT_EQ(pv->GetOrientatie(), 1);
    EXPECT_EQ(pv->GetTypeSysteem(), 0);
    root.Rotate(3, true);
    root.Mirror(1, true);
    EXPECT_EQ(horizontaal->GetOrientatie(), 0);
    EXPECT_NE(collector->GetOrientatie(), 1);
}

struct PvCase {
    uint8_t orientatie;
    int16_t helling; // tilt code: 15 degrees a step
    uint8_t stappen;
    // A field that still fits keeps the type 1 that the test gives it; one that does not fit ends
    // up as type 4.
    uint8_t typeSysteemNa;
    // In these cases 0.7 drops to 0 for a field that ends up facing N or NO. One that is merely
    // too steep or too flat changes type and keeps its 0.7.
    double rfNa;
};

class Epw11PvNaDraaien : public ::testing::TestWithParam<PvCase> {};

TEST_P(Epw11PvNaDraaien, AFieldThatNoLongerFitsDoesNotCount)
{
    const PvCase &c = GetParam();
    TEpwProjectData11 root(nullptr);
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    pv->SetTypeSysteem(1);
    pv->SetRF(0.7);
    pv->SetOrientatie(c.orientatie);
    pv->SetHelling(c.helling);
    // As an example, a field at code 2 with tilt code 5 turns one step to code 1, south. Its tilt
    // weighs as 5 * 15 = 75 degrees, too steep there, so type 1 becomes 4.
    root.Rotate(c.stappen, true);
    // The values the turn left: a calculation would put the method's own RF in their place.
    root.SetCalculating(true);
    EXPECT_EQ(pv->GetTypeSysteem(), c.typeSysteemNa);
    EXPECT_EQ(pv->GetRF(), c.rfNa);
    root.SetCalculating(false);
}

// Orientation after the steps: 1 Z, 2 ZW, 3 W, 4 NW, 5 N, 6 NO, 7 O, 8 ZO. The tilt codes weigh as 0, 15,
// 30, 45, 60, 75 and 90 degrees against the limits of each orientation.
INSTANTIATE_TEST_SUITE_P(Cases, Epw11PvNaDraaien,
                         ::testing::Values(PvCase{2, 3, 1, 1, 0.7},   // to Z, 45 degrees fits
                                           PvCase{2, 1, 1, 1, 0.7},   // to Z, 15 degrees fits
                                           PvCase{2, 5, 1, 4, 0.7},   // to Z, 75 degrees too steep
                                           PvCase{1, 3, 1, 1, 0.7},   // to ZO, 45 degrees
                                           PvCase{1, 4, 1, 4, 0.7},   // to ZO, 60 degrees too steep
                                           PvCase{1, 0, 7, 4, 0.7},   // to ZW, flat
                                           PvCase{4, 2, 1, 1, 0.7},   // to W, 30 degrees
                                           PvCase{4, 3, 1, 4, 0.7},   // to W, 45 degrees too steep
                                           PvCase{1, 3, 4, 4, 0.0},   // to N
                                           PvCase{8, 3, 2, 4, 0.0},   // to NO
                                           PvCase{8, 0, 0, 1, 0.7})); // no steps

TEST(Epw11Draaien, MirroringWeighsAFieldsTiltCodeInDegrees)
{
    TEpwProjectData11 root(nullptr);
    auto *past = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    auto *teSteil = root.GetPvCellen()->CreateChild<TEpwPvCel11>();
    for (auto *pv : {past, teSteil}) {
        pv->SetTypeSysteem(2);
        pv->SetOrientatie(2); // ZW, mirrored in line 0 to ZO
    }
    // Code 3 is 45 degrees and code 4 is 60. The limit for southeast lies between them, so two
    // neighbouring codes show that degrees are compared and not the codes themselves.
    past->SetHelling(3);
    teSteil->SetHelling(4);
    root.Mirror(0, true);
    EXPECT_EQ(past->GetOrientatie(), 8);
    EXPECT_EQ(past->GetTypeSysteem(), 2);
    EXPECT_EQ(teSteil->GetTypeSysteem(), 4);
}

} // namespace
