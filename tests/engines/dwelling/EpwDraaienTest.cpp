// Turning and mirroring a dwelling: its constructions, solar collectors and PV fields.
#include "EpwTestTree.h"

#include "engines/utility/EPOrientatie.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A tree with one construction per outside direction, an AOR and an AOS zone with constructions towards
// them in every position, and a collector, a PV field and a regeneration collector per direction.
struct TDraaiTree {
    TDraaiTree()
    {
        // The two zones need their own references, because a construction names the zone behind it
        // by storing that reference as its boundary.
        TEpwZonesData *zones = root.GetGegevensZones();
        aor = zones->CreateChild<TEpwZone>();
        aor->SetSoortZone(tzEpwAOR);
        aor->SetReference(aor->NextReference());
        aos = zones->CreateChild<TEpwZone>();
        aos->SetSoortZone(tzEpwAOS);
        aos->SetReference(aos->NextReference());
        TEpwScheidingsconstructiesData *constructies = FirstZone(root)->GetScheidingsconstructies();
        // The codes run from 1 (Z) by way of 3 (W) and 5 (N) to 8 (ZO). A construction stores its
        // outside direction as the negative boundary -k, the collectors and PV fields as a plain
        // orientation k.
        for (int k = 1; k <= 8; ++k) {
            constructies->CreateChild<TEpwScheidingsconstructieData>()->SetBegrenzing(-k);
            auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
            collector->SetOrientatie(static_cast<uint8_t>(k));
            auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
            pv->SetOrientatie(static_cast<uint8_t>(k));
            // 4 already: the north rule cannot change the type.
            pv->SetTypeSysteem(4);
            root.GetZonnecollectorenReg()->CreateChild<TEpwZonnecollectorReg>()->SetOrientatie(
                static_cast<uint8_t>(k));
        }
        // Positions 1 to 8 towards an AOS zone turn like directions. 0 and 9 lie just outside that
        // range and are here to show that they stay.
        for (int positie = 0; positie <= 9; ++positie) {
            auto *naarAos = constructies->CreateChild<TEpwScheidingsconstructieData>();
            naarAos->SetBegrenzing(aos->GetReference());
            naarAos->SetOrientatie(static_cast<uint8_t>(positie));
        }
        // Positions towards an AOR zone are not directions and must survive every turn, although 1
        // and 2 look like Z and ZW.
        for (int positie = 0; positie <= 2; ++positie) {
            auto *naarAor = constructies->CreateChild<TEpwScheidingsconstructieData>();
            naarAor->SetBegrenzing(aor->GetReference());
            naarAor->SetOrientatie(static_cast<uint8_t>(positie));
        }
        // A boundary that names no zone.
        auto *nergens = constructies->CreateChild<TEpwScheidingsconstructieData>();
        // A positive boundary without a matching zone. Its orientation 3 would be a valid
        // direction, so a turn that skipped the zone lookup would change it.
        nergens->SetBegrenzing(999);
        nergens->SetOrientatie(3);
    }

    // Every orientation of the tree, as a text to compare.
    std::string Orientaties() const
    {
        // Boundary and orientation go into the text together for each construction, because a turn
        // changes the one or the other depending on what the construction faces.
        std::string text;
        const TEpwScheidingsconstructiesData *constructies = FirstZone(root)->GetScheidingsconstructies();
        for (int i = 0; i < constructies->Count(); ++i)
            text += std::to_string(constructies->GetItems(i)->GetBegrenzing()) + "/" +
                    std::to_string(constructies->GetItems(i)->GetOrientatie()) + " ";
        // One index serves three lists, which works because the constructor fills them in step,
        // eight of each. Adding an item to one list alone would break this loop.
        for (int i = 0; i < root.GetZonnecollectoren()->Count(); ++i)
            text += std::to_string(root.GetZonnecollectoren()->GetItems(i)->GetOrientatie()) + " " +
                    std::to_string(root.GetPvCellen()->GetItems(i)->GetOrientatie()) + " " +
                    std::to_string(root.GetZonnecollectorenReg()->GetItems(i)->GetOrientatie()) + " ";
        return text;
    }

    TEpwTestRoot root;
    TEpwZone *aor;
    TEpwZone *aos;
};

TEST(EpwDraaien, EightStepsAndTwoMirrorsGiveEveryOrientationBack)
{
    TDraaiTree tree;
    const std::string start = tree.Orientaties();
    for (int stappen = 1; stappen <= 7; ++stappen) {
        // Turning by s and then by 8 - s makes a full circle, for example 3 and 5. The check in
        // between makes sure that the first turn really did something.
        tree.root.Rotate(static_cast<uint8_t>(stappen), true);
        EXPECT_NE(tree.Orientaties(), start) << stappen;
        tree.root.Rotate(static_cast<uint8_t>(8 - stappen), true);
        EXPECT_EQ(tree.Orientaties(), start) << stappen;
    }
    for (int stap = 0; stap < 8; ++stap)
        tree.root.Rotate(1, true);
    EXPECT_EQ(tree.Orientaties(), start);
    tree.root.Rotate(8, true);
    EXPECT_EQ(tree.Orientaties(), start);
    // The largest step count the parameter can hold: 255 is 31 full circles and 7 steps, so one
    // more step completes the circle.
    tree.root.Rotate(255, true);
    tree.root.Rotate(1, true);
    EXPECT_EQ(tree.Orientaties(), start);
    // A mirror undoes itself, so the same line twice must give the start back, and once must not.
    for (uint8_t lijn = 0; lijn <= 3; ++lijn) {
        tree.root.Mirror(lijn, true);
        EXPECT_NE(tree.Orientaties(), start) << int(lijn);
        tree.root.Mirror(lijn, true);
        EXPECT_EQ(tree.Orientaties(), start) << int(lijn);
    }
}

// One orientation code through one turn or mirror: a construction's outside boundary -k, the position
// towards an AOS zone, a collector.
struct OrientatieCase {
    const char *name;
    // Chooses between Mirror and Rotate, and with that the meaning of the number below.
    bool spiegel;
    int stappenOfLijn;
    // Codes 1 to 8 without a sign; the test adds the minus for the outside boundary.
    int voor;
    int na;
};

void PrintTo(const OrientatieCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwOrientatie : public ::testing::TestWithParam<OrientatieCase> {};

TEST_P(EpwOrientatie, TurnsConstructionsAndCollectorsAlike)
{
    const OrientatieCase &c = GetParam();
    TDraaiTree tree;
    // The first two constructions of the default tree are reused: one becomes an outside wall, the
    // other is pointed at the AOS zone. The same code is then held in three different places and
    // must come out the same in each.
    TEpwScheidingsconstructieData *buiten = FirstZone(tree.root)->GetScheidingsconstructies()->GetItems(0);
    buiten->SetBegrenzing(-c.voor);
    TEpwScheidingsconstructieData *naarAos = FirstZone(tree.root)->GetScheidingsconstructies()->GetItems(1);
    naarAos->SetBegrenzing(tree.aos->GetReference());
    naarAos->SetOrientatie(static_cast<uint8_t>(c.voor));
    TEpwZonnecollector *collector = tree.root.GetZonnecollectoren()->GetItems(0);
    collector->SetOrientatie(static_cast<uint8_t>(c.voor));
    if (c.spiegel)
        tree.root.Mirror(static_cast<uint8_t>(c.stappenOfLijn), true);
    else
        tree.root.Rotate(static_cast<uint8_t>(c.stappenOfLijn), true);
    EXPECT_EQ(buiten->GetBegrenzing(), -c.na);
    EXPECT_EQ(naarAos->GetOrientatie(), c.na);
    EXPECT_EQ(collector->GetOrientatie(), c.na);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpwOrientatie,
    ::testing::Values(
        OrientatieCase{"ZOneStepIsZO", false, 1, 1, 8}, OrientatieCase{"ZTwoStepsIsO", false, 2, 1, 7},
        OrientatieCase{"ZFourStepsIsN", false, 4, 1, 5}, OrientatieCase{"ZOOneStepIsO", false, 1, 8, 7},
        OrientatieCase{"WThreeStepsIsZO", false, 3, 3, 8}, OrientatieCase{"NineStepsAsOne", false, 9, 2, 1},
        OrientatieCase{"Line0KeepsZ", true, 0, 1, 1}, OrientatieCase{"Line0KeepsN", true, 0, 5, 5},
        OrientatieCase{"Line0TurnsWIntoO", true, 0, 3, 7},
        OrientatieCase{"Line0TurnsZWIntoZO", true, 0, 2, 8}, OrientatieCase{"Line1KeepsNW", true, 1, 4, 4},
        OrientatieCase{"Line1KeepsZO", true, 1, 8, 8}, OrientatieCase{"Line1TurnsZIntoO", true, 1, 1, 7},
        OrientatieCase{"Line2SwapsZAndN", true, 2, 1, 5}, OrientatieCase{"Line2KeepsW", true, 2, 3, 3},
        OrientatieCase{"Line2KeepsO", true, 2, 7, 7}, OrientatieCase{"Line3KeepsZW", true, 3, 2, 2},
        OrientatieCase{"Line3KeepsNO", true, 3, 6, 6}, OrientatieCase{"Line3TurnsZIntoW", true, 3, 1, 3},
        OrientatieCase{"Line4ChangesNothing", true, 4, 3, 3}),
    [](const ::testing::TestParamInfo<OrientatieCase> &info) { return std::string(info.param.name); });

TEST(EpwDraaien, TheArithmeticNeverLeavesTheEightDirections)
{
    for (int k = 1; k <= 8; ++k) {
        for (int stappen = 0; stappen <= 16; ++stappen) {
            const int gedraaid = DraaiOrientatie(k, stappen);
            EXPECT_TRUE(IsWindrichting(gedraaid)) << k << " " << stappen;
            // The remainder brings step counts above 8 back to one circle before the inverse is
            // taken: after 11 steps, 8 - 3 = 5 more lead back. For 0, 8 and 16 the inverse is a
            // full circle of 8.
            EXPECT_EQ(DraaiOrientatie(gedraaid, 8 - stappen % 8), k);
        }
        for (int lijn = 0; lijn <= 3; ++lijn)
            EXPECT_EQ(SpiegelOrientatie(SpiegelOrientatie(k, lijn), lijn), k) << k << " " << lijn;
    }
    // Values that are not a direction come back unchanged, so callers can pass a horizontal 0
    // through.
    for (const int anders : {0, 9, -1})
        EXPECT_EQ(DraaiOrientatie(anders, 3), anders);
    // In C++ the remainder of -4 by 8 is -4, so the function has to lift negative values into the
    // range itself.
    EXPECT_EQ(Modulo8(1 - 5), 4);
}

TEST(EpwDraaien, OtherBoundariesAndAorPositionsStay)
{
    TDraaiTree tree;
    TEpwScheidingsconstructiesData *constructies = FirstZone(tree.root)->GetScheidingsconstructies();
    // The default "Dak 1" (0) and "Vloer 1" (-12) and one of every other fixed boundary.
    for (const int32_t grens : {-9, -10, -11, -13, -14})
        constructies->CreateChild<TEpwScheidingsconstructieData>()->SetBegrenzing(grens);
    // Collects the constructions that must not change, by leaving out the outside directions -8 to
    // -1 and the AOS positions 1 to 8. It reads the tree anew at each call, so the same filter
    // serves before and after the turns.
    const auto vast = [&] {
        std::string text;
        for (int i = 0; i < constructies->Count(); ++i) {
            const TEpwScheidingsconstructieData *c = constructies->GetItems(i);
            const bool buiten = c->GetBegrenzing() >= -8 && c->GetBegrenzing() <= -1;
            const bool aos = c->GetBegrenzing() == tree.aos->GetReference();
            if (!buiten && !(aos && c->GetOrientatie() >= 1 && c->GetOrientatie() <= 8))
                text += std::to_string(c->GetBegrenzing()) + "/" + std::to_string(c->GetOrientatie()) + " ";
        }
        return text;
    };
    const std::string start = vast();
    // Shows that the filter kept the unknown boundary and an AOR position. If it had dropped them,
    // the comparisons below would say nothing about them.
    EXPECT_NE(start.find("999/3"), std::string::npos);
    EXPECT_NE(start.find(std::to_string(tree.aor->GetReference()) + "/1"), std::string::npos);
    tree.root.Rotate(3, true);
    EXPECT_EQ(vast(), start);
    tree.root.Mirror(1, true);
    EXPECT_EQ(vast(), start);
}

TEST(EpwDraaien, CollectorsTurnOnlyWhenIncludedAndNotWhenHorizontal)
{
    TEpwTestRoot root;
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    // Its orientation is never set and stays 0, which stands for horizontal.
    auto *horizontaal = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
    auto *regeneratie = root.GetZonnecollectorenReg()->CreateChild<TEpwZonnecollectorReg>();
    collector->SetOrientatie(1);
    collector->SetBelemmering1(10);
    pv->SetOrientatie(1);
    pv->SetHelling(30);
    regeneratie->SetOrientatie(1);
    root.Rotate(2, false);
    root.Mirror(2, false);
    EXPECT_EQ(collector->GetOrientatie(), 1);
    EXPECT_EQ(collector->GetBelemmering1(), 10.0);
    EXPECT_EQ(pv->GetOrientatie(), 1);
    EXPECT_EQ(regeneratie->GetOrientatie(), 1);
    root.Rotate(2, true);
    EXPECT_EQ(collector->GetOrientatie(), 7); // O
    EXPECT_EQ(regeneratie->GetOrientatie(), 7);
    EXPECT_EQ(horizontaal->GetOrientatie(), 0);
    root.Mirror(2, true);
    EXPECT_EQ(horizontaal->GetOrientatie(), 0);
}

TEST(EpwDraaien, MirroringSwapsTheShadingSectors)
{
    TEpwTestRoot root;
    TEpwScheidingsconstructieData *gevel = FirstZone(root)->GetScheidingsconstructies()->GetItems(0);
    gevel->SetBegrenzing(-3);
    auto *raam = gevel->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    auto *regeneratie = root.GetZonnecollectorenReg()->CreateChild<TEpwZonnecollectorReg>();
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
    collector->SetOrientatie(1);
    regeneratie->SetOrientatie(1);
    pv->SetOrientatie(1);
    pv->SetHelling(30);
    // A different value in each of the eight fields, so that any swap of the wrong pair shows up.
    // The template parameter lets one lambda serve windows, collectors and PV fields, which share
    // these setter names.
    const auto zet = [](auto &object) {
        object.SetBelemmering1(1);
        object.SetBelemmering2(2);
        object.SetBelemmering3(3);
        object.SetBelemmering4(4);
        object.SetOverstek1(11);
        object.SetOverstek2(12);
        object.SetOverstek3(13);
        object.SetOverstek4(14);
    };
    const auto sectoren = [](const auto &object) {
        return std::vector<double>{object.GetBelemmering1(), object.GetBelemmering2(),
                                   object.GetBelemmering3(), object.GetBelemmering4(),
                                   object.GetOverstek1(),    object.GetOverstek2(),
                                   object.GetOverstek3(),    object.GetOverstek4()};
    };
    zet(*raam);
    zet(*collector);
    zet(*regeneratie);
    zet(*pv);
    root.Mirror(0, true);
    EXPECT_EQ(gevel->GetBegrenzing(), -7);
    // The outer sectors 1 and 4 change places and so do the inner ones, 2 and 3, for obstructions
    // and overhangs alike.
    const std::vector<double> gespiegeld = {4, 3, 2, 1, 14, 13, 12, 11};
    EXPECT_EQ(sectoren(*raam), gespiegeld);
    EXPECT_EQ(sectoren(*collector), gespiegeld);
    EXPECT_EQ(sectoren(*regeneratie), gespiegeld);
    // A PV field swaps its obstruction angles only.
    EXPECT_EQ(sectoren(*pv), std::vector<double>({4, 3, 2, 1, 11, 12, 13, 14}));

    // A construction whose boundary does not turn keeps its windows as they are.
    gevel->SetBegrenzing(-12);
    // Had the windows been swapped again, they would be back in their first order 1, 2, 3, 4 and
    // the comparison would fail.
    root.Mirror(0, true);
    EXPECT_EQ(sectoren(*raam), gespiegeld);
}

TEST(EpwDraaien, APvFieldTurnedNorthDoesNotCount)
{
    TEpwTestRoot root;
    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
    pv->SetOrientatie(1);
    pv->SetHelling(30);
    pv->SetTypeSysteem(2);
    pv->SetRF(0.8);
    // Four steps take Z (1) to 1 - 4 = -3, which wraps to 5, N. Facing north, the field gets type
    // 4 and its reduction factor goes to 0.
    root.Rotate(4, true);
    EXPECT_EQ(pv->GetOrientatie(), 5);
    EXPECT_EQ(pv->GetTypeSysteem(), 4);
    EXPECT_EQ(pv->GetRF(), 0.0);
}

TEST(EpwDraaien, APvFieldWhoseTiltDoesNotSuitItsNewDirectionDoesNotCount)
{
    struct Case {
        const char *name;
        int helling;
        bool spiegel;
        int stappenOfLijn;
        int orientatie;
        int type;
    };
    // Starting ZW (2) with type 1.
    const Case cases[] = {
        {"Tilt60OneStepZ", 60, false, 1, 1, 1},
        {"Tilt60TwoStepsZO", 60, false, 2, 8, 4},
        {"Tilt60MirrorLine3KeepsZW", 60, true, 3, 2, 4},
        {"Tilt60MirrorLine0ZO", 60, true, 0, 8, 4},
        {"Tilt45TwoStepsZO", 45, false, 2, 8, 1},
        {"Tilt45MirrorLine3", 45, true, 3, 2, 1},
        {"Tilt5OneStepZ", 5, false, 1, 1, 4},
        {"Tilt75OneStepZ", 75, false, 1, 1, 4},
        {"Tilt40ThreeStepsO", 40, false, 3, 7, 4},
        {"Tilt30ThreeStepsO", 30, false, 3, 7, 1},
    };
    for (const Case &c : cases) {
        TEpwTestRoot root;
        auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
        pv->SetOrientatie(2);
        pv->SetHelling(static_cast<int16_t>(c.helling));
        pv->SetTypeSysteem(1);
        pv->SetRF(0.9);
        if (c.spiegel)
            root.Mirror(static_cast<uint8_t>(c.stappenOfLijn), true);
        else
            root.Rotate(static_cast<uint8_t>(c.stappenOfLijn), true);
        EXPECT_EQ(pv->GetOrientatie(), c.orientatie) << c.name;
        EXPECT_EQ(pv->GetTypeSysteem(), c.type) << c.name;
        // Unlike a turn to the north, an unsuitable tilt changes the type and leaves the factor
        // alone.
        EXPECT_EQ(pv->GetRF(), 0.9) << c.name;
    }
}

TEST(EpwDraaien, NoStepsLeaveTheTreeCalculatedAndMirroringMarksIt)
{
    TEpwTestRoot root;
    root.GetResultaten()->GetEpc();
    // Zero steps change nothing, so the results must stay valid. One step marks the tree even
    // without the collectors, because the constructions turn.
    root.Rotate(0, true);
    EXPECT_TRUE(root.GetCalculated());
    root.Rotate(1, false);
    EXPECT_FALSE(root.GetCalculated());
    // Calculates again, so that the mark found after the mirror can come from the mirror alone.
    root.GetResultaten()->GetEpc();
    root.Mirror(0, false);
    EXPECT_FALSE(root.GetCalculated());
}

} // namespace
