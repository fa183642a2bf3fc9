// The dwelling calculation's envelope: floor and loss areas, heat capacity, U-values, thermal bridges, the
// ground and adjacent unheated spaces, and the monthly transmission losses.
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPUutil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Steps 1, 2 and 4

TEST_F(EpwReken, TheLossAreaWeighsEachBoundary)
{
    // The heated floor area of 100 is 70 from this zone plus 30 from the second heated zone. The
    // 20 of the AOR zone stays out of it.
    zone->SetAg(70);
    TEpwZone &aor = AddZone(tzEpwAOR, 20);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 30);
    // Every wall has the same 8 + 2 area, so each expected loss area is simply 10 times the sum of
    // the weights, and a wrong weight shows up directly.
    auto wand = [&](TEpwZone &z, int32_t begrenzing) {
        auto &c = AddConstructie(z, begrenzing);
        AddDicht(c, 2, 8);
        AddRaam(c, 2);
    };                                // 10 m² each
    wand(*zone, -3);                  // outside air: 1
    wand(*zone, -9);                  // outside air below: 1
    wand(*zone, -10);                 // water: 1
    wand(*zone, -11);                 // ground: 0.7
    wand(*zone, -12);                 // crawl space: 0.7
    wand(*zone, -13);                 // strongly ventilated: 1
    wand(*zone, -14);                 // AVR: 0
    wand(*zone, ReferenceOf(aor));    // AOR zone: 1
    wand(*zone, ReferenceOf(tweede)); // heated zone: 0
    wand(*zone, 9999);                // names nothing: 0
    wand(aor, -1);                    // an unheated zone has none
    wand(tweede, 0);
    // A stale value is put in first, so the 0 expected below proves that the calculation
    // overwrites the zone's loss area and doesn't merely skip the zone.
    aor.SetAverlies(5);
    BerekenAgVerw(root);
    BerekenAverlies(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetAgVerw(), 100);
    // The weights add up to 6.4, so the area is 64. The walls towards the AVR, the heated zone and
    // the unknown reference add nothing.
    EXPECT_DOUBLE_EQ(zone->GetAverlies(), 10 * (1 + 1 + 1 + 0.7 + 0.7 + 1 + 1));
    EXPECT_DOUBLE_EQ(aor.GetAverlies(), 0);
    EXPECT_DOUBLE_EQ(tweede.GetAverlies(), 10);
    EXPECT_DOUBLE_EQ(Resultaten().GetAverlies(), 64 + 10);
}

TEST_F(EpwReken, TheHeatCapacityOfTheDwellingAppliesToEveryHeatedZone)
{
    zone->SetAg(60);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 40);
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    TEpwZone &leeg = AddZone(tzEpwVerwarmd, 0);
    root.GetCapaciteitData()->GetCapaciteitWoning()->SetBouwKwaliteit(1);
    zone->GetCapaciteitZone()->SetBouwKwaliteit(2); // not read by this method
    // BerekenAgVerw is not run here, so the total is set by hand and has to match the heated
    // zones: 60 + 40.
    Resultaten().SetAgVerw(100);
    BerekenCapaciteit(root);
    EXPECT_DOUBLE_EQ(zone->GetCapaciteitZone()->GetD(), 350);
    // Class 1 of the dwelling gives 350 per m², so 21000. The zone's own class 2 would have given
    // 80 × 60 = 4800, which tells the two methods apart.
    EXPECT_DOUBLE_EQ(zone->GetCapaciteitZone()->GetC(), 350 * 60);
    EXPECT_DOUBLE_EQ(tweede.GetCapaciteitZone()->GetC(), 350 * 40);
    EXPECT_DOUBLE_EQ(aor.GetCapaciteitZone()->GetC(), 0);
    // A heated zone without floor area gets no capacity per m² either, although the class of the
    // dwelling is valid.
    EXPECT_DOUBLE_EQ(leeg.GetCapaciteitZone()->GetD(), 0);
    EXPECT_DOUBLE_EQ(root.GetCapaciteitData()->GetCapaciteitWoning()->GetC(), 350 * 100);
    EXPECT_DOUBLE_EQ(root.GetCapaciteitData()->GetCapaciteitWoning()->GetD(), 350);
}

TEST_F(EpwReken, PerZoneEachHeatedZoneHasItsOwnClass)
{
    zone->SetAg(60);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 40);
    root.GetCapaciteitData()->SetMethodeCapaciteitBepaling(cbEpwZone);
    root.GetCapaciteitData()->GetCapaciteitWoning()->SetBouwKwaliteit(0);
    zone->GetCapaciteitZone()->SetBouwKwaliteit(2);
    // An unknown class yields 0 for this zone and leaves the other zone's result untouched.
    tweede.GetCapaciteitZone()->SetBouwKwaliteit(7); // no class: nothing
    Resultaten().SetAgVerw(100);
    BerekenCapaciteit(root);
    EXPECT_DOUBLE_EQ(zone->GetCapaciteitZone()->GetC(), 80 * 60);
    EXPECT_DOUBLE_EQ(tweede.GetCapaciteitZone()->GetD(), 0);
    EXPECT_DOUBLE_EQ(root.GetCapaciteitData()->GetCapaciteitWoning()->GetC(), 80 * 60);
    // In this method the two dwelling figures do not belong together. D follows the dwelling's own
    // class 0, which gives 450, while C is the sum over the zones, 4800 + 0, and not 450 × 100.
    EXPECT_DOUBLE_EQ(root.GetCapaciteitData()->GetCapaciteitWoning()->GetD(), 450);
}

TEST_F(EpwReken, AMissingCapacityObjectIsMade)
{
    zone->SetAg(50);
    Resultaten().SetAgVerw(50);
    // The child is freed while the getter can still supply it. The pointer is then cleared,
    // because otherwise the calculation would find a dangling pointer instead of a missing object.
    root.FreeChild(root.GetCapaciteitData());
    root.SetCapaciteitData(nullptr);
    zone->FreeChild(zone->GetCapaciteitZone());
    zone->SetCapaciteitZone(nullptr);
    BerekenCapaciteit(root);
    ASSERT_NE(root.GetCapaciteitData(), nullptr);
    EXPECT_EQ(root.GetCapaciteitData()->GetName(), QStringLiteral("CapaciteitData"));
    // The replacement has to hang in the tree under the root, as the object it replaces did.
    EXPECT_EQ(root.GetCapaciteitData()->GetOwner(), &root);
    ASSERT_NE(zone->GetCapaciteitZone(), nullptr);
    EXPECT_EQ(zone->GetCapaciteitZone()->GetName(), QStringLiteral("CapaciteitZone"));
    // New objects calculate with 450 per m², the same figure that class 0 gives in the test per
    // zone, so 450 × 50 = 22500.
    EXPECT_DOUBLE_EQ(zone->GetCapaciteitZone()->GetC(), 450 * 50);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 5 and 6

struct UCase {
    // This also becomes the suffix of the test name, so it has to be unique within the list and
    // may hold only letters, digits and underscores.
    const char *name;
    // The values 1 to 3 are placeholders, since the reference of a zone is known only once the
    // test has made that zone. Other values are passed on unchanged.
    int32_t begrenzing; // 1: the AOR zone, 2: the AOS zone, 3: a heated zone
    uint8_t orientatie;
    double rc, hkr;
    bool uitgebreid;
    double u;
};

// GoogleTest finds this overload through the namespace of UCase and prints the name when a case
// fails. Without it the message would show the raw bytes of the struct.
void PrintTo(const UCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwU : public EpwReken, public ::testing::WithParamInterface<UCase> {};

TEST_P(EpwU, TheUValueFollowsTheBoundary)
{
    const UCase &k = GetParam();
    TEpwZone &aor = AddZone(tzEpwAOR);
    TEpwZone &aos = AddZone(tzEpwAOS);
    TEpwZone &verwarmd = AddZone(tzEpwVerwarmd);
    int32_t begrenzing = k.begrenzing;
    // The placeholders are exchanged for the references of the zones made above. 9999 passes
    // through and matches none of them.
    if (begrenzing == 1)
        begrenzing = ReferenceOf(aor);
    else if (begrenzing == 2)
        begrenzing = ReferenceOf(aos);
    else if (begrenzing == 3)
        begrenzing = ReferenceOf(verwarmd);
    // The method matters for an adjacent space: the same AOR wall with Rc 1 has a total resistance
    // of 1.17 under the lump sum and 1.26 in detail.
    SetMethode(k.uitgebreid ? kmKoudebrugUitgebreid : kmKoudebrugForfaitair);
    TEpwDichtDeel &deel = AddDicht(AddConstructie(*zone, begrenzing, k.orientatie), k.rc, 10, k.hkr);
    // This comes before BerekenU because the ground floor cases start with an Hkr of 0.6 and
    // expect the U-value of a part whose Hkr has been cleared.
    ResetHkr(root);
    BerekenU(root);
    EXPECT_DOUBLE_EQ(deel.GetU(), k.u);
}

// The expected U is the inverse of Rc plus the resistances for the boundary, rounded to two
// decimals. WallSouth: 3.5 + 0.17 = 3.67, and 1 / 3.67 = 0.2725 becomes 0.27. The comparison is
// exact, so an unrounded result fails.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EpwU,
    ::testing::Values(UCase{"WallSouth", -1, 0, 3.5, 0, false, 0.27},         // 1/3.67
                      UCase{"Roof", 0, 0, 2, 0, false, 0.47},                 // 1/2.14
                      UCase{"FloorAbove", -9, 0, 2, 0, false, 0.45},          // 1/2.21
                      UCase{"GroundFloor", -11, 0, 3.5, 0.6, false, 0.12},    // 1/8.63, Hkr cleared
                      UCase{"GroundNoRc", -11, 0, 0, 0.6, false, 0.19},       // 1/5.13
                      UCase{"CrawlSpace", -12, 0, 3.5, 0.6, false, 0.12},     // 1/8.57
                      UCase{"CrawlSpaceNoRc", -12, 0, 0, 0.6, false, 0.2},    // 1/5.07
                      UCase{"Water", -10, 0, 1, 0, false, 0.79},              // 1/1.26
                      UCase{"StronglyVentilated", -13, 0, 1, 0, false, 0.85}, // 1/1.17
                      UCase{"Avr", -14, 0, 1, 0, false, 0.79},                // 1/1.26
                      UCase{"AorWallLumpSum", 1, 1, 1, 0, false, 0.85},       // 1/1.17
                      UCase{"AorWallDetailed", 1, 1, 1, 0, true, 0.79},       // 1/1.26
                      UCase{"AorFloorDetailed", 1, 2, 1, 0, true, 0.75},      // 1/1.34
                      UCase{"AorOtherPosition", 1, 3, 2, 0, true, 0.5},       // no resistances
                      UCase{"AosTopLumpSum", 2, 0, 1, 0, false, 0.88},        // 1/1.14
                      UCase{"AosBottomDetailed", 2, 9, 1, 0, true, 0.75},     // 1/1.34
                      UCase{"HeatedZone", 3, 0, 2, 0, false, 0.5},            // no resistances
                      UCase{"HeatedZoneNoRc", 3, 0, 0, 0, false, 0},          // R 0 is not inverted
                      UCase{"NamesNothing", 9999, 0, 4, 0, false, 0.25}),     // no resistances
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EpwReken, OnlyPartsTowardsACrawlSpaceKeepTheirHkr)
{
    TEpwDichtDeel &kruip = AddDicht(AddConstructie(*zone, -12), 1, 1, 0.6);
    TEpwDichtDeel &grond = AddDicht(AddConstructie(*zone, -11), 1, 1, 0.6);
    TEpwZone &aor = AddZone(tzEpwAOR);
    // A part of an unheated zone is included to show that the reset walks through all kinds of
    // zone and not just the heated ones.
    TEpwDichtDeel &vanAor = AddDicht(AddConstructie(aor, -1), 1, 1, 0.4);
    ResetHkr(root);
    EXPECT_EQ(kruip.GetHkr(), 0.6);
    EXPECT_EQ(grond.GetHkr(), 0);
    EXPECT_EQ(vanAor.GetHkr(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 12 to 14

TEST_F(EpwReken, ThePsiOfAThermalBridgeFollowsItsChoice)
{
    auto &c = AddConstructie(*zone, -1);
    // Each pair holds a choice and the psi expected for it. Choice 0 keeps the value that was
    // entered, and the other choices overwrite it, with 23 setting it to 0.
    const std::vector<std::pair<int, double>> keuzes = {{0, 0.33},   {1, 0.15},  {2, 0.3},  {3, 0.25},
                                                        {4, 0.2},    {5, 0.1},   {8, 0.4},  {12, 0.65},
                                                        {17, -0.15}, {21, 0.75}, {22, 0.2}, {23, 0}};
    for (const auto &[keuze, psi] : keuzes) {
        auto *brug = c.GetKoudebruggenLD()->CreateChild<TEpwKoudebrugLD>();
        brug->SetKeuze(keuze);
        // 0.33 does not occur as the result of any other choice here, so a bridge that was wrongly
        // left alone is noticed.
        brug->SetPsi(0.33);
    }
    BerekenPsiForfaitair(root);
    for (std::size_t i = 0; i < keuzes.size(); ++i)
        EXPECT_DOUBLE_EQ(c.GetKoudebruggenLD()->GetItems(static_cast<int>(i))->GetPsi(), keuzes[i].second)
            << keuzes[i].first;
}

TEST_F(EpwReken, AWindowAddsItsUPlusTheLumpSumToLD)
{
    zone->SetAg(50);
    auto &gevel = AddConstructie(*zone, -1);
    AddRaam(gevel, 2, 1.8);
    auto *brug = gevel.GetKoudebruggenLD()->CreateChild<TEpwKoudebrugLD>();
    brug->SetPsi(0.5);
    brug->SetLengte(2);
    BerekenLD(root);
    // The window gives 2 × 1.8 = 3.6 and the lump sum adds 0.1 per m², so 0.2. The bridge of 0.5 ×
    // 2 is ignored under this method.
    EXPECT_NEAR(gevel.GetLD(), 3.8, 1e-12);
    EXPECT_NEAR(zone->GetLD(), 3.8, 1e-12);

    SetMethode(kmKoudebrugUitgebreid);
    BerekenLD(root);
    // In detail the bridge's own psi × length, 0.5 × 2 = 1, replaces the 0.2 of the lump sum. The
    // two are never added together.
    EXPECT_NEAR(gevel.GetLD(), 3.6 + 1.0, 1e-12);
}

TEST_F(EpwReken, DirectTransmissionLeavesOutTheGroundAndCountsAdjacentSpacesByTheMethod)
{
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    auto &buiten = AddConstructie(*zone, -1);
    // U is set directly, so the test does not depend on BerekenU and the Rc of 0 plays no part.
    AddDicht(buiten, 0, 10).SetU(0.3);
    auto &grond = AddConstructie(*zone, -11);
    AddDicht(grond, 0, 10).SetU(0.3);
    auto &naarAor = AddConstructie(*zone, ReferenceOf(aor), 1);
    AddDicht(naarAor, 0, 10).SetU(0.5);
    auto &vanAor = AddConstructie(aor, -1);
    AddDicht(vanAor, 0, 10).SetU(1.0);

    BerekenLD(root); // lump sum: the adjacent space as outside air
    EXPECT_DOUBLE_EQ(grond.GetLD(), 0);
    // 10 × (0.5 + 0.1): the lump sum per m² applies here as it does to the outside wall, which
    // gives 10 × (0.3 + 0.1) = 4.
    EXPECT_NEAR(naarAor.GetLD(), 6, 1e-12);
    EXPECT_NEAR(zone->GetLD(), 4 + 6, 1e-12);
    EXPECT_DOUBLE_EQ(vanAor.GetLD(), 0);
    EXPECT_DOUBLE_EQ(aor.GetLD(), 0);

    SetMethode(kmKoudebrugUitgebreid); // through the reduction factor instead
    BerekenLD(root);
    EXPECT_NEAR(naarAor.GetLD(), 5, 1e-12);
    // Only the outside wall, 10 × 0.3, is left in the zone's total. The construction towards the
    // AOR zone keeps its own LD of 5 for the later steps, and adding it here as well would count
    // that loss twice.
    EXPECT_NEAR(zone->GetLD(), 3, 1e-12);
    // The outer wall of the AOR zone now gets an LD because the reduction factor needs it, yet the
    // total of the AOR zone itself stays 0.
    EXPECT_NEAR(vanAor.GetLD(), 10, 1e-12);
    EXPECT_DOUBLE_EQ(aor.GetLD(), 0);
}

TEST_F(EpwReken, GroundTransmissionByTheLumpSum)
{
    auto &vloer = AddConstructie(*zone, -12);
    AddDicht(vloer, 0, 50).SetU(0.2);
    vloer.GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>()->SetLengte(20);
    auto &gevel = AddConstructie(*zone, -1);
    AddDicht(gevel, 0, 50).SetU(0.2);
    BerekenLS(root);
    // The floor gives 50 × 0.2 = 10. The correction of 2 comes off before the factor 0.6 is
    // applied, and the 24 is added outside it: 4.8 + 24 = 28.8. Cooling differs only in its factor
    // of 2, so 16 + 24 = 40.
    EXPECT_NEAR(vloer.GetLSverw(), (10 - 2) * 0.6 + 24, 1e-12);
    EXPECT_NEAR(vloer.GetLSkoel(), (10 - 2) * 2 + 24, 1e-12);
    EXPECT_DOUBLE_EQ(gevel.GetLSverw(), 0);
    EXPECT_NEAR(zone->GetLSverw(), 28.8, 1e-12);
    EXPECT_NEAR(zone->GetLSkoel(), 40, 1e-12);
}

TEST_F(EpwReken, GroundTransmissionInDetail)
{
    SetMethode(kmKoudebrugUitgebreid);
    TEpwZone &aor = AddZone(tzEpwAOR, 10);
    auto brug = [](TEpwScheidingsconstructieData &c, double lengte) {
        auto *b = c.GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
        b->SetLengte(lengte);
        b->SetPsiGr(-0.1);
        b->SetPsiE(0.9);
        b->SetEpsilon(0.001);
        return b;
    };
    auto &grond = AddConstructie(*zone, -11);
    AddDicht(grond, 0, 50).SetU(0.2);
    brug(grond, 10);
    auto &kruip = AddConstructie(*zone, -12);
    AddDicht(kruip, 0, 50).SetU(0.2);
    brug(kruip, 10);
    auto &naarAor = AddConstructie(*zone, ReferenceOf(aor), 2);
    brug(naarAor, 4);
    brug(naarAor, 100); // only the first counts
    auto &aorGrond = AddConstructie(aor, -11);
    AddDicht(aorGrond, 0, 10).SetU(0.5);
    BerekenLS(root);
    // PsiGr × length, -0.1 × 10, belongs inside the factor with the 50 × 0.2 of the floor. PsiE ×
    // length, 0.9 × 10, is added outside it: 5.4 + 9 = 14.4.
    EXPECT_NEAR(grond.GetLSverw(), 0.6 * (10 - 1) + 9, 1e-12);
    EXPECT_NEAR(grond.GetLSkoel(), 2 * (10 - 1) + 9, 1e-12);
    // A crawl space adds 0.18 to PsiE for these inputs, which the floor on the ground doesn't
    // have: 5.4 + 10.8 = 16.2.
    EXPECT_NEAR(kruip.GetLSverw(), 0.6 * 9 + (0.9 + 0.18) * 10, 1e-12);
    // Only PsiE × length of the first bridge is left, 0.9 × 4. The second bridge would have added
    // another 90.
    EXPECT_NEAR(naarAor.GetLSverw(), 3.6, 1e-12);
    EXPECT_DOUBLE_EQ(naarAor.GetLSkoel(), 0);
    EXPECT_NEAR(zone->GetLSverw(), 14.4 + 16.2, 1e-12); // without the construction towards the AOR zone
    // 0.6 × 10 × 0.5. As with LD, the construction of the AOR zone has a value while the zone's
    // own total stays 0.
    EXPECT_NEAR(aorGrond.GetLSverw(), 3, 1e-12);
    EXPECT_DOUBLE_EQ(aor.GetLSverw(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 15 to 19

// An AOR zone behind the heated zone, with LD and LS set as steps 13 and 14 leave them.
class EpwAangrenzend : public EpwReken {
protected:
    EpwAangrenzend()
    {
        // The detailed method is needed, since under the lump sum these steps produce zeros.
        SetMethode(kmKoudebrugUitgebreid);
        zone->SetAg(80);
        aor = &AddZone(tzEpwAOR, 15);
        naarAor = &Constructie(*zone, ReferenceOf(*aor), 4, 1);
        Constructie(*zone, -1, 10, 0);
        Constructie(*aor, -1, 6, 2);
        Constructie(*aor, 0, 2, 0);
    }

    // The constructions have no parts, so LD and LS must be set by hand. LSkoel is twice LSverw,
    // which keeps a mix-up of heating and cooling visible.
    TEpwScheidingsconstructieData &Constructie(TEpwZone &z, int32_t begrenzing, double ld, double ls)
    {
        auto &c = AddConstructie(z, begrenzing, 1);
        c.SetLD(ld);
        c.SetLSverw(ls);
        c.SetLSkoel(2 * ls);
        return c;
    }

    // The order is fixed by the data: Hue and Hiu give the factor of the adjacent space, that
    // factor is passed on to the zones, and HU multiplies by the factors last.
    void Stappen15tm19()
    {
        BerekenHue(root);
        BerekenHiu(root);
        BerekenRedFactorAangrenzend(root);
        BerekenRedFactorZone(root);
        BerekenHU(root);
    }

    TEpwZone *aor = nullptr;
    TEpwScheidingsconstructieData *naarAor = nullptr;
};

TEST_F(EpwAangrenzend, AnAdjacentSpaceReducesTheTransmissionThroughIt)
{
    Stappen15tm19();
    EXPECT_DOUBLE_EQ(aor->GetHueVerw(), 1.5 * (8 + 2));
    // For cooling the ground part of the AOR zone is 4 instead of 2, so 1.5 × (6 + 2 + 4) = 18.
    EXPECT_DOUBLE_EQ(aor->GetHueKoel(), 1.5 * (10 + 2));
    // Only the construction between the two zones counts: LD 4 plus LS 1. The heated zone's
    // outside wall with LD 10 stays out.
    EXPECT_DOUBLE_EQ(aor->GetHiuVerw(), 5);
    EXPECT_DOUBLE_EQ(aor->GetHiuKoel(), 6);
    EXPECT_DOUBLE_EQ(zone->GetHueVerw(), 0);
    EXPECT_DOUBLE_EQ(zone->GetHiuVerw(), 0);
    // The factor is Hue / (Hue + Hiu), so 15 / (15 + 5).
    EXPECT_DOUBLE_EQ(aor->GetRedFactorVerw(), 15.0 / 20);
    EXPECT_DOUBLE_EQ(aor->GetRedFactorKoel(), 18.0 / 24);
    EXPECT_DOUBLE_EQ(naarAor->GetRedFactorVerw(), 0.75);
    // A heated zone takes the factors of a sunspace only.
    EXPECT_DOUBLE_EQ(zone->GetRedFactorVerw(), 0);
    EXPECT_DOUBLE_EQ(naarAor->GetHUverw(), 5 * 0.75);
    EXPECT_DOUBLE_EQ(naarAor->GetHUkoel(), 6 * 0.75);
    EXPECT_DOUBLE_EQ(zone->GetHUverw(), 3.75);

    // The lump sum treats the space as outside air: no factors and no HU.
    SetMethode(kmKoudebrugForfaitair);
    // The steps run again on the same tree, so the zeros below also show that the results of the
    // first run do not linger.
    Stappen15tm19();
    EXPECT_DOUBLE_EQ(aor->GetHueVerw(), 0);
    EXPECT_DOUBLE_EQ(aor->GetHiuVerw(), 0);
    EXPECT_DOUBLE_EQ(aor->GetRedFactorVerw(), 0);
    EXPECT_DOUBLE_EQ(naarAor->GetRedFactorVerw(), 0);
    EXPECT_DOUBLE_EQ(naarAor->GetHUverw(), 0);
    EXPECT_DOUBLE_EQ(zone->GetHUverw(), 0);
}

TEST_F(EpwAangrenzend, ASunspaceIsWarmedByTheSunThatItsNeighboursDoNotTake)
{
    aor->SetSoortZone(tzEpwAOS);
    // Hue 15, Hiu 5: d = c / (350 × 15 + 100 × 5) = 1 when c = 5750, where e is 11/21.
    aor->SetQzonVerw(1, 6000);
    aor->SetQzonVerw(6, 1e6); // a summer month does not count
    // This is sun that enters the space but is taken by the construction behind it. It is
    // subtracted: 6000 - 250 = 5750, even though it falls in another month.
    naarAor->SetQzonVerw(2, 250);
    EXPECT_DOUBLE_EQ(NettoZoninstralingAOS(root, *aor), 5750);
    Stappen15tm19();
    // With d = 1 the general formula would be 0 / 0, so its limit 1.1 / 2.1 = 11/21 is used. The
    // sun lowers the factor from 0.75 to about 0.117.
    EXPECT_DOUBLE_EQ(aor->GetRedFactorVerw(), 0.75 - 5750 * (11.0 / 21) / (20 * 238));
    EXPECT_DOUBLE_EQ(zone->GetRedFactorVerw(), aor->GetRedFactorVerw());
    // Solar gain lowers the heating factor only. For cooling the plain ratio 18 / 24 remains.
    EXPECT_DOUBLE_EQ(zone->GetRedFactorKoel(), 0.75);

    // Another share of sun uses the utilisation formula.
    aor->SetQzonVerw(1, 3125); // c = 2875, d = 0.5
    Stappen15tm19();
    const double e = (1 - std::pow(0.5, 1.1)) / (1 - std::pow(0.5, 2.1));
    // e is about 0.696, so the factor ends near 0.33.
    EXPECT_NEAR(aor->GetRedFactorVerw(), 0.75 - 2875 * e / (20 * 238), 1e-12);
}

TEST_F(EpwAangrenzend, AHeatedZoneTakesTheFactorsOfItsLargestSunspace)
{
    aor->SetSoortZone(tzEpwAOS);
    TEpwZone &kleine = AddZone(tzEpwAOS, 5);
    Constructie(kleine, -1, 100, 0);
    Constructie(*zone, ReferenceOf(kleine), 1, 0);
    Stappen15tm19();
    // Hue is 1.5 × 100 and Hiu is 1, which gives about 0.993, far enough from the other sunspace
    // to see which one was chosen.
    EXPECT_DOUBLE_EQ(kleine.GetRedFactorVerw(), 1.0 * 150 / 151);
    EXPECT_DOUBLE_EQ(zone->GetRedFactorVerw(), aor->GetRedFactorVerw());
    // Changing the floor area alone, from 5 to 20 against 15, switches the choice. The size of the
    // losses plays no part in it.
    kleine.SetAg(20);
    Stappen15tm19();
    EXPECT_DOUBLE_EQ(zone->GetRedFactorVerw(), kleine.GetRedFactorVerw());
}

// ---------------------------------------------------------------------------------------------------------
// Step 20

TEST_F(EpwReken, TheMonthlyTransmissionLossesFollowTheClimate)
{
    zone->SetAg(50);
    zone->SetLD(10);
    zone->SetLSverw(2);
    zone->SetLSkoel(4);
    zone->SetHUverw(1);
    auto &c = AddConstructie(*zone, -1);
    // This LD is not added to the zone's 10. BerekenQT takes the zone totals as they stand, so
    // they must have been filled beforehand.
    c.SetLD(3);
    BerekenQT(root);
    EXPECT_DOUBLE_EQ(zone->GetHTVerw(), 13);
    // 10 + 4, with no HU part because only the heating value was set. Heating does include it: 10
    // + 2 + 1 = 13.
    EXPECT_DOUBLE_EQ(zone->GetHTKoel(), 14);
    EXPECT_NEAR(zone->GetQTVerw(1), 13 * (18 - 2.5) * 2.678, 1e-9);
    EXPECT_NEAR(zone->GetQTKoel(7), 14 * (22 - 17.0) * 2.678, 1e-9);
    // A construction's loss uses its own coefficient with the same monthly temperatures: 3 × 15.3
    // × 2.419, about 111.
    EXPECT_NEAR(c.GetQTVerw(2), 3 * (18 - 2.7) * 2.419, 1e-9);
    double jaar = 0;
    for (int m = 1; m <= 12; ++m)
        jaar += zone->GetQTVerw(m);
    // Index 0 holds the year total and 1 to 12 the months, so a loop over the months has to start
    // at 1.
    EXPECT_NEAR(zone->GetQTVerw(0), jaar, 1e-9);

    // Without floor area the zone's losses stay 0, although its coefficient is positive.
    zone->SetAg(0);
    BerekenQT(root);
    EXPECT_DOUBLE_EQ(zone->GetHTVerw(), 13);
    // The loop starts at 0 to include the year total. The first run filled these values, so the
    // second has to clear them and not just skip the zone.
    for (int m = 0; m <= 12; ++m) {
        EXPECT_EQ(zone->GetQTVerw(m), 0) << m;
        EXPECT_EQ(zone->GetQTKoel(m), 0) << m;
    }
}

} // namespace
