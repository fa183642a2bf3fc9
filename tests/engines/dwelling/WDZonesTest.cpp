// Zones and envelope constructions of a dwelling tree.
#include "EpwTestTree.h"

#include "core/VdStringList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A root with, after its heated zone, an AOR zone "Berging" and an AOS zone "Serre".
struct TZonesTree {
    // The root is a member with its own initializer, so it is complete before this body runs and
    // can already take zones. Both pointers refer to zones inside that tree and may not be used
    // after it is gone.
    TZonesTree()
    {
        aor = AddZone(tzEpwAOR, QStringLiteral("Berging"));
        aos = AddZone(tzEpwAOS, QStringLiteral("Serre"));
    }

    TEpwZone *AddZone(TEpwSoortZone soort, const QString &naam)
    {
        auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone>();
        // The reference has to be unique in the tree, because boundaries and GetItemsRef find a
        // zone by it.
        zone->SetReference(zone->NextReference());
        zone->SetSoortZone(soort);
        zone->SetOmschrijving(naam);
        return zone;
    }

    TEpwProjectData root{nullptr};
    TEpwZone *aor;
    TEpwZone *aos;
};

TEST(EpwZone, ANewZoneHasThreeConstructionsWithConsecutiveReferences)
{
    TEpwProjectData root(nullptr);
    auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone>();
    const TEpwScheidingsconstructiesData *constructies = zone->GetScheidingsconstructies();
    ASSERT_EQ(constructies->Count(), 3);
    // These numbers hold for the first zone added to a fresh root. Creating anything that draws a
    // reference before it would shift them.
    EXPECT_EQ(constructies->GetItems(0)->GetReference(), 8);
    EXPECT_EQ(constructies->GetItems(1)->GetReference(), 9);
    EXPECT_EQ(constructies->GetItems(2)->GetReference(), 10);
    // The value a new zone has, not the one a calculation (of an uncooled zone: 0) writes.
    root.SetCalculating(true);
    // While the root counts as calculating, the getter hands back the stored 0.9 and does not
    // start a calculation that would overwrite it.
    EXPECT_EQ(zone->GetNsysKoel(), 0.9);
    root.SetCalculating(false);
    EXPECT_EQ(zone->GetSoortZone(), tzEpwVerwarmd);
    QStringList names;
    for (const TEpComponent *child : zone->Components())
        names << child->GetName();
    EXPECT_EQ(names,
              QStringList({"Ventilatie", "InfiltratieZone", "CapaciteitZone", "Scheidingsconstructies"}));
}

TEST(EpwZone, MonthArraysCheckTheirBounds)
{
    TEpwProjectData root(nullptr);
    TEpwZone *zone = FirstZone(root);
    // The arrays do not share one lower bound. GetQbehVerw accepts index 0 and GetNbVerw starts at
    // 1, while 12 is the last index for both. A loop that starts at 0 is therefore valid for some
    // of them only.
    EXPECT_THROW(zone->GetQbehVerw(13), ERangeError);
    EXPECT_NO_THROW(zone->GetQbehVerw(0));
    EXPECT_THROW(zone->GetNbVerw(0), ERangeError);
    EXPECT_NO_THROW(zone->GetNbVerw(12));
    EXPECT_THROW(zone->SetGammaKoel(13, 1), ERangeError);
    EXPECT_THROW(zone->GetQint(-1), ERangeError);
    TEpwScheidingsconstructieData *gevel = zone->GetScheidingsconstructies()->GetItems(0);
    EXPECT_THROW(gevel->GetQTVerw(13), ERangeError);
    auto *raam = gevel->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    EXPECT_THROW(raam->GetQzonKoel(13), ERangeError);
    // The last month is written and read back, so the upper bound is shown to be usable as well as
    // checked.
    raam->SetQzonKoel(12, 7);
    EXPECT_EQ(raam->GetQzonKoel(12), 7.0);
}

TEST(EpwZone, TheTimeConstantIsAlsoReadAsAKoude)
{
    TEpwTestRoot root;
    // The value is set under one name and read under the other, so a change to either accessor has
    // to keep both on the same value.
    FirstZone(root)->SetT_koude(1.2);
    EXPECT_EQ(FirstZone(root)->GetA_koude(), 1.2);
}

TEST(EpwZones, HeatedZonesAreCountedAndWalkedInListOrder)
{
    TZonesTree t;
    TEpwZone *tweede = t.AddZone(tzEpwVerwarmd, QStringLiteral("Verdieping"));
    const TEpwZonesData *zones = t.root.GetGegevensZones();
    // The list holds heated, AOR, AOS, heated. The second heated zone is at list position 3 but
    // has heated index 1.
    ASSERT_EQ(zones->GetVerwarmdCount(), 2);
    EXPECT_EQ(zones->GetVerwarmdItems(0), FirstZone(t.root));
    EXPECT_EQ(zones->GetVerwarmdItems(1), tweede);
    EXPECT_EQ(zones->GetVerwarmdItems(zones->GetVerwarmdCount()), nullptr);
    EXPECT_EQ(zones->GetVerwarmdItems(-1), nullptr);
    // This lookup goes by reference and not by position, and it finds zones of other sorts than
    // heated. An unknown number gives null.
    EXPECT_EQ(zones->GetItemsRef(t.aos->GetReference()), t.aos);
    EXPECT_EQ(zones->GetItemsRef(999), nullptr);
}

TEST(EpwBoundaryChoices, AHeatedZoneOffersTheFixedBoundariesAndEveryAdjoiningZone)
{
    TZonesTree t;
    TStringList list;
    // A stale entry that has to be gone afterwards; if it stayed, the count would be 29 and every
    // index below would be one off.
    list.Add(QStringLiteral("weg"));
    FirstZone(t.root)->GetBegrenzingStr(list);
    // Fifteen fixed boundaries, three positions of the AOR zone and ten of the AOS zone. The fixed
    // part is ten entries of outside air, from above through the eight directions to below,
    // followed by water, ground, crawl space, strongly ventilated and AVR. In that part the code
    // is the negated index, so entry 14 has code -14.
    ASSERT_EQ(list.Count(), 15 + 3 + 10);
    EXPECT_EQ(list.Strings(0), QStringLiteral("buitenlucht, boven"));
    EXPECT_EQ(list.Code(0), 0);
    EXPECT_EQ(list.Strings(3), QStringLiteral("buitenlucht, W"));
    EXPECT_EQ(list.Code(3), -3);
    EXPECT_EQ(list.Strings(9), QStringLiteral("buitenlucht, onder"));
    EXPECT_EQ(list.Strings(13), QStringLiteral("sterk geventileerd"));
    EXPECT_EQ(list.Strings(14), QStringLiteral("AVR"));
    EXPECT_EQ(list.Code(14), -14);
    EXPECT_EQ(list.Strings(15), QStringLiteral("AOR: Berging, boven"));
    EXPECT_EQ(list.Strings(16), QStringLiteral("AOR: Berging, gevel"));
    EXPECT_EQ(list.Strings(17), QStringLiteral("AOR: Berging, onder"));
    // The three positions share the zone's reference, so a choice is complete only together with
    // an orientation. The ten AOS entries below work the same way.
    for (int i = 15; i < 18; ++i)
        EXPECT_EQ(list.Code(i), t.aor->GetReference());
    EXPECT_EQ(list.Strings(18), QStringLiteral("AOS: Serre, boven"));
    EXPECT_EQ(list.Strings(19), QStringLiteral("AOS: Serre, Z"));
    EXPECT_EQ(list.Strings(26), QStringLiteral("AOS: Serre, ZO"));
    EXPECT_EQ(list.Strings(27), QStringLiteral("AOS: Serre, onder"));
    for (int i = 18; i < 28; ++i)
        EXPECT_EQ(list.Code(i), t.aos->GetReference());
}

TEST(EpwBoundaryChoices, AZoneLeavesOutItsOwnGroup)
{
    TZonesTree t;
    TStringList list;
    t.aor->GetBegrenzingStr(list);
    // The AOR zone sees the fixed boundaries and the ten AOS positions; its own three are missing.
    ASSERT_EQ(list.Count(), 15 + 10);
    EXPECT_EQ(list.Strings(15), QStringLiteral("AOS: Serre, boven"));
    t.aos->GetBegrenzingStr(list);
    // The same list is filled again. Had it not been emptied, it would hold 43 entries instead of
    // 18.
    ASSERT_EQ(list.Count(), 15 + 3);
    EXPECT_EQ(list.Strings(17), QStringLiteral("AOR: Berging, onder"));
}

TEST(EpwBoundaryChoices, LongAosNamesAreCutAndAorNamesNever)
{
    TZonesTree t;
    t.aos->SetOmschrijving(QStringLiteral("Serre 1234")); // "AOS: Serre 1234", 15 characters: whole
    t.AddZone(tzEpwAOS, QStringLiteral("Serre 12345"));   // 16: the first 13 and "..."
    t.aor->SetOmschrijving(QStringLiteral("Berging met een heel lange naam"));
    TStringList list;
    FirstZone(t.root)->GetBegrenzingStr(list);
    // Entries 15 to 17 belong to the AOR zone, 18 to 27 to the first AOS zone and 28 to 37 to the
    // second. The limit of 15 characters covers the prefix "AOS: " but not the position, which is
    // added after the cut.
    ASSERT_EQ(list.Count(), 15 + 3 + 2 * 10);
    EXPECT_EQ(list.Strings(15), QStringLiteral("AOR: Berging met een heel lange naam, boven"));
    EXPECT_EQ(list.Strings(18), QStringLiteral("AOS: Serre 1234, boven"));
    EXPECT_EQ(list.Strings(28), QStringLiteral("AOS: Serre 12..., boven"));
    EXPECT_EQ(list.Strings(37), QStringLiteral("AOS: Serre 12..., onder"));
}

// The text of a construction's boundary, long and short.
enum class TGrens { Vast, Aor, Aos, Verwarmd };

// A case names the kind of boundary and not a reference, because references are known only after
// the tree has been built. The code is used for fixed boundaries alone; the orientation is set for
// every kind.
struct BoundaryTextCase {
    // This becomes part of the test's name, so it has to be unique among the cases and may hold
    // only characters that GoogleTest accepts there.
    const char *name;
    TGrens grens;
    int32_t code; // the boundary code of a fixed boundary (or of no zone)
    uint8_t orientatie;
    const char *lang;
    const char *kort;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages. Without
// it the parameter would be printed as raw bytes.
void PrintTo(const BoundaryTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwBoundaryText : public ::testing::TestWithParam<BoundaryTextCase> {};

TEST_P(EpwBoundaryText, NamesTheBoundary)
{
    const BoundaryTextCase &c = GetParam();
    TZonesTree t;
    TEpwScheidingsconstructieData *constructie = FirstZone(t.root)->GetScheidingsconstructies()->GetItems(0);
    // Translates the kind into the number that SetBegrenzing takes: the code as it stands, or the
    // reference of a zone in the tree made for this case.
    switch (c.grens) {
    case TGrens::Vast:
        constructie->SetBegrenzing(c.code);
        break;
    case TGrens::Aor:
        constructie->SetBegrenzing(t.aor->GetReference());
        break;
    case TGrens::Aos:
        constructie->SetBegrenzing(t.aos->GetReference());
        break;
    case TGrens::Verwarmd:
        constructie->SetBegrenzing(FirstZone(t.root)->GetReference());
        break;
    }
    constructie->SetOrientatie(c.orientatie);
    // Both texts are checked on one construction, so the long and the short form have to agree on
    // the zone and its position.
    EXPECT_EQ(constructie->GetBegrenzingStr(), QString::fromUtf8(c.lang));
    EXPECT_EQ(constructie->GetBegrenzingShortStr(), QString::fromUtf8(c.kort));
}

// With a fixed boundary the code decides the direction: -1 gives Z although the orientation is 0.
// With a zone the orientation decides: AOR has positions 0 to 2, so 1 is the wall, and AOS has 0
// to 9, so 6 is NO and 9 is below. A higher orientation leaves the bare name. The short text
// differs only for outside air, the crawl space and the strongly ventilated space. Code -15 and
// reference 999 match nothing and give empty texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwBoundaryText,
    ::testing::Values(
        BoundaryTextCase{"OutsideAbove", TGrens::Vast, 0, 0, "buitenlucht, boven", "buiten, boven"},
        BoundaryTextCase{"OutsideSouth", TGrens::Vast, -1, 0, "buitenlucht, Z", "buiten, Z"},
        BoundaryTextCase{"OutsideNorthWest", TGrens::Vast, -4, 0, "buitenlucht, NW", "buiten, NW"},
        BoundaryTextCase{"OutsideSouthEast", TGrens::Vast, -8, 0, "buitenlucht, ZO", "buiten, ZO"},
        BoundaryTextCase{"OutsideBelow", TGrens::Vast, -9, 0, "buitenlucht, onder", "buiten, onder"},
        BoundaryTextCase{"Water", TGrens::Vast, -10, 0, "water", "water"},
        BoundaryTextCase{"Ground", TGrens::Vast, -11, 0, "grond", "grond"},
        BoundaryTextCase{"CrawlSpace", TGrens::Vast, -12, 0, "kruipruimte", "kruip"},
        BoundaryTextCase{"StronglyVentilated", TGrens::Vast, -13, 0, "sterk geventileerd", "sterk gevent."},
        BoundaryTextCase{"Avr", TGrens::Vast, -14, 0, "AVR", "AVR"},
        BoundaryTextCase{"BeyondTheFixedCodes", TGrens::Vast, -15, 0, "", ""},
        BoundaryTextCase{"TowardsNoZone", TGrens::Vast, 999, 1, "", ""},
        BoundaryTextCase{"AorWall", TGrens::Aor, 0, 1, "Berging, gevel", "Berging, gevel"},
        BoundaryTextCase{"AorBeyondItsPositions", TGrens::Aor, 0, 5, "Berging", "Berging"},
        BoundaryTextCase{"AosAbove", TGrens::Aos, 0, 0, "Serre, boven", "Serre, boven"},
        BoundaryTextCase{"AosNorthEast", TGrens::Aos, 0, 6, "Serre, NO", "Serre, NO"},
        BoundaryTextCase{"AosBelow", TGrens::Aos, 0, 9, "Serre, onder", "Serre, onder"},
        BoundaryTextCase{"AosBeyondItsPositions", TGrens::Aos, 0, 10, "Serre", "Serre"},
        BoundaryTextCase{"HeatedZone", TGrens::Verwarmd, 0, 1, "Verwarmde zone 1", "Verwarmde zone 1"}),
    [](const ::testing::TestParamInfo<BoundaryTextCase> &info) { return std::string(info.param.name); });

TEST(EpwConstruction, AConstructionOutsideAZoneListHasNoZoneText)
{
    TEpwScheidingsconstructieData los(nullptr);
    // A positive code needs a zone list to search. This construction has none, so the text is
    // empty, whereas the fixed code set next is named without any list.
    los.SetBegrenzing(4);
    EXPECT_EQ(los.GetBegrenzingStr(), QString());
    los.SetBegrenzing(-11);
    EXPECT_EQ(los.GetBegrenzingStr(), QStringLiteral("grond"));
    QStringList names;
    for (const TEpComponent *child : los.Components())
        names << child->GetName();
    EXPECT_EQ(names, QStringList({"DichteDelen", "TranspDelen", "KoudebruggenLD", "KoudebruggenLS"}));
}

TEST(EpwConstruction, ANewWindowHasItsDefaults)
{
    TEpwTransparantDeel raam(nullptr);
    EXPECT_EQ(raam.GetZTA(), 0.6);
    EXPECT_EQ(raam.GetHelling(), 90);
    EXPECT_EQ(raam.GetZonwering(), 1);
    EXPECT_EQ(raam.GetFKozijn(), 0.25);
    // The two records are dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(raam.GetURaam(), nullptr);
    ASSERT_NE(raam.GetZTApas(), nullptr);
    EXPECT_EQ(raam.GetURaam()->GetName(), QStringLiteral("URaam"));
    EXPECT_EQ(raam.GetZTApas()->GetName(), QStringLiteral("ZTApas"));
    // The own frame share counts only when it is chosen.
    raam.GetURaam()->SetHulpEigenFkozijn(0.3);
    // The 0.3 is already stored but not yet chosen, so the usual 0.25 still applies. Setting the
    // choice is what brings it into use.
    EXPECT_EQ(raam.GetFKozijn(), 0.25);
    raam.GetURaam()->SetHulpKeuzeEigenFKozijn(true);
    EXPECT_EQ(raam.GetFKozijn(), 0.3);
    // A window read from a stream without its record has the usual share.
    raam.FreeChild(raam.GetURaam());
    // Freeing the child also clears what the getter returns, so no pointer to the deleted record
    // is left behind.
    EXPECT_EQ(raam.GetURaam(), nullptr);
    // The own share and its choice lived in the freed record, so 0.3 is gone with it and the
    // getter has to manage without the record.
    EXPECT_EQ(raam.GetFKozijn(), 0.25);
}

TEST(EpwConstruction, NewPartsAndBridgesHaveTheirDefaults)
{
    TEpwKoudebrugLS ls(nullptr);
    EXPECT_EQ(ls.GetPsiGr(), -0.1);
    EXPECT_EQ(ls.GetPsiE(), 0.9);
    EXPECT_EQ(ls.GetEpsilon(), 0.0012);
    TEpwDichtDeel dicht(nullptr);
    // The part stands alone, without an owner, so this record must come from its own constructor.
    ASSERT_NE(dicht.GetRcGemiddeld(), nullptr);
    EXPECT_EQ(dicht.GetRcGemiddeld()->GetName(), QStringLiteral("RcGemiddeld"));
}

} // namespace
