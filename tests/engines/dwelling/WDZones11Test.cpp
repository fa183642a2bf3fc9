// The zones and envelope of the existing-dwelling engine: what a new object holds, the boundary texts and
// choices, and the heated zones of the list.
#include "Epw11TestTree.h"

#include "core/VdStringList.h"

#include <gtest/gtest.h>

namespace {

// A zone added to the root's list.
TEpwZone11 *NieuweZone(TEpwProjectData11 &root, TEpwSoortZone11 soort, const char *naam)
{
    auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone11>();
    zone->SetSoortZone(soort);
    zone->SetOmschrijving(QString::fromUtf8(naam));
    // Boundaries refer to a zone by this number, so each added zone needs one of its own before a
    // test uses it as a boundary.
    zone->SetReference(root.NextReference());
    return zone;
}

TEST(Epw11Zones, ANewZoneHasItsChildrenInOrder)
{
    TEpwProjectData11 root(nullptr);
    const TEpwZone11 *zone = FirstZone11(root);
    QStringList names;
    for (const TEpComponent *child : zone->Components())
        names << child->GetName();
    EXPECT_EQ(names, QStringList({"Ventilatie", "InfiltratieZone", "Scheidingsconstructies"}));
    // The two GetBesparing records checked below are reached through their getters only and do not
    // appear among the components listed above.
    EXPECT_TRUE(zone->GetVentilatie()->GetSysteem().isEmpty());
    const TEpwBesparing11 *besparing = zone->GetBesparing2();
    // The fields are read through this pointer further down, so a null has to stop the test here.
    ASSERT_NE(besparing, nullptr);
    EXPECT_NE(besparing, zone->GetBesparing1());
    EXPECT_EQ(besparing->SoortBesp, tbGeen);
    EXPECT_EQ(besparing->OrieBesp, 0);
    EXPECT_FALSE(besparing->VoorVerwVentLucht);
}

TEST(Epw11Zones, ANewWindowHasItsRecordsAndDefaults)
{
    TEpwProjectData11 root(nullptr);
    auto *raam = Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
    EXPECT_EQ(raam->GetZTA(), 0.6);
    EXPECT_EQ(raam->GetHelling(), 90);
    QStringList names;
    for (const TEpComponent *child : raam->Components())
        names << child->GetName();
    EXPECT_EQ(names, QStringList({"URaam", "ULuik", "ZTApas"}));
    const TURaam11 *uraam = raam->GetURaam();
    // Of the three helper records only this one is null on a new window, so code that reads it has
    // to expect that. The other two exist from the start and are checked by name.
    EXPECT_EQ(uraam->GetUGlasHulp(), nullptr);
    EXPECT_EQ(uraam->GetUKozijnHulp()->GetName(), QStringLiteral("UKozijnHulp"));
    EXPECT_EQ(uraam->GetPhiRandHulp()->GetName(), QStringLiteral("PhiRandHulp"));
    QStringList lijsten;
    for (const TEpComponent *child : Gevel11(root)->Components())
        lijsten << child->GetName();
    EXPECT_EQ(lijsten, QStringList({"DichteDelen", "TranspDelen"}));
}

TEST(Epw11Zones, ADescriptionNeverMarksAndKeepsFortyFiveCharacters)
{
    TEpwTestRoot11 root;
    // The project is calculated first; otherwise the check after both setters could not show that
    // a description leaves the result alone.
    root.GetEI();
    // Forty-five digits and an X: the 46th character is the one that has to disappear.
    const QString lang = QStringLiteral("123456789012345678901234567890123456789012345X");
    FirstZone11(root)->SetOmschrijving(lang);
    Gevel11(root)->SetOmschrijving(lang);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(FirstZone11(root)->GetOmschrijving(), lang.left(45));
    EXPECT_EQ(Gevel11(root)->GetOmschrijving(), lang.left(45));
}

TEST(Epw11Zones, TheHeatedZonesAreCountedAndFoundInListOrder)
{
    TEpwProjectData11 root(nullptr);
    NieuweZone(root, tzEpwAOR, "Berging");
    TEpwZone11 *tweede = NieuweZone(root, tzEpwVerwarmd, "Verdieping");
    NieuweZone(root, tzEpwAOS, "Serre");
    // The list now holds heated, AOR, heated, AOS. The index counts heated zones only, so heated
    // index 1 is the zone at list position 2.
    const TEpwZonesData11 *zones = root.GetGegevensZones();
    EXPECT_EQ(zones->GetVerwarmdCount(), 2);
    EXPECT_EQ(zones->GetVerwarmdItems(0), FirstZone11(root));
    EXPECT_EQ(zones->GetVerwarmdItems(1), tweede);
    // An index equal to the count, or a negative one, gives null instead of an error, so a caller
    // can walk until null.
    EXPECT_EQ(zones->GetVerwarmdItems(2), nullptr);
    EXPECT_EQ(zones->GetVerwarmdItems(-1), nullptr);
}

// The boundary choices of the heated zone in a tree with two AOR zones, the zone itself and two AOS
// zones, one with a long name.
TEST(Epw11Zones, TheBoundaryChoicesComeInTheirOrderWithoutTheZoneItself)
{
    TEpwProjectData11 root(nullptr);
    TEpwZone11 *berging = NieuweZone(root, tzEpwAOR, "Berging");               // 10
    TEpwZone11 *serre = NieuweZone(root, tzEpwAOS, "Serre");                   // 14
    TEpwZone11 *schuur = NieuweZone(root, tzEpwAOR, "Schuur");                 // 18
    TEpwZone11 *lang = NieuweZone(root, tzEpwAOS, "Serre aan de achterzijde"); // 22
    TStringList list;
    // A leftover entry shows that the method empties the list before filling it; the expected
    // texts below do not contain it.
    list.Add(QStringLiteral("oud"));
    FirstZone11(root)->GetBegrenzingStr(list);

    QStringList verwacht;
    QList<int> codes;
    const QStringList richtingen = {"HOR", "Z", "ZW", "W", "NW", "N", "NO", "O", "ZO"};
    // Outside air takes nine entries whose code is the negated direction index: HOR is 0, Z is -1
    // and ZO is -8. The direction can therefore be read back from the code alone.
    for (int k = 0; k <= 8; ++k) {
        verwacht << QStringLiteral("buitenlucht, ") + richtingen[k];
        codes << -k;
    }
    verwacht << "water"
             << "grond"
             << "kruipruimte"
             << "sterk geventileerd";
    codes << -9 << -10 << -11 << -12;
    // AVR has code -13, next after the fixed ones above, but stands behind the AOR zones. The
    // position in the list therefore does not follow from the code.
    verwacht << "AOR: Berging"
             << "AOR: Schuur"
             << "AVR";
    codes << berging->GetReference() << schuur->GetReference() << -13;
    // Each AOS zone gives nine entries that share one code, its reference. The code alone does not
    // tell the direction; a construction keeps that in its orientation. Both zones come in list
    // order after AVR.
    for (const TEpwZone11 *aos : {serre, lang}) {
        const QString naam =
            aos == serre ? QStringLiteral("AOS: Serre") : QStringLiteral("AOS: Serre aan de ...");
        for (int k = 0; k <= 8; ++k) {
            verwacht << naam + QStringLiteral(", ") + richtingen[k];
            codes << aos->GetReference();
        }
    }
    EXPECT_EQ(list.ToStringList(), verwacht);
    // The loop below indexes both lists with one counter, so unequal lengths have to stop the test
    // first.
    ASSERT_EQ(list.Count(), codes.size());
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Code(i), codes[i]) << i;

    // An AOR zone does not list itself, an AOS zone neither.
    berging->GetBegrenzingStr(list);
    EXPECT_EQ(list.IndexOf(QStringLiteral("AOR: Berging")), -1);
    EXPECT_NE(list.IndexOf(QStringLiteral("AOR: Schuur")), -1);
    serre->GetBegrenzingStr(list);
    EXPECT_EQ(list.IndexOf(QStringLiteral("AOS: Serre, Z")), -1);
    // Thirteen fixed boundaries, the two AOR zones, AVR and nine directions of the other AOS zone.
    // The nine of the zone itself are missing, and the reused list has not grown from the earlier
    // calls.
    EXPECT_EQ(list.Count(), 13 + 2 + 1 + 9);
}

// The name of the zone is cut, not the text with its prefix.
TEST(Epw11Zones, AnAosNameIsCutOnlyWhenItIsLongerThanFifteen)
{
    TEpwProjectData11 root(nullptr);
    // A name of 15 characters stays whole. One of 16 keeps its first 13, "Serre voorzij", and gets
    // three dots, so the shortened name is again 16 long. The direction is added after the cut.
    NieuweZone(root, tzEpwAOS, "Serre voorzijde");  // 15
    NieuweZone(root, tzEpwAOS, "Serre voorzijde1"); // 16
    TStringList list;
    FirstZone11(root)->GetBegrenzingStr(list);
    EXPECT_NE(list.IndexOf(QStringLiteral("AOS: Serre voorzijde, Z")), -1);
    EXPECT_NE(list.IndexOf(QStringLiteral("AOS: Serre voorzij..., Z")), -1);
}

// References exist only once the tree has been built, so a case cannot hold them itself. Values
// from 100 up are an index into the array of references that the test makes.
struct BegrenzingCase {
    int32_t begrenzing; // 0 and below as they are; 100 + n names the n-th added zone
    uint8_t orientatie;
    const char *tekst;
};

class Epw11BegrenzingStr : public ::testing::TestWithParam<BegrenzingCase> {};

TEST_P(Epw11BegrenzingStr, NamesTheBoundaryOfAConstruction)
{
    const BegrenzingCase &c = GetParam();
    TEpwProjectData11 root(nullptr);
    const int32_t aor = NieuweZone(root, tzEpwAOR, "Berging")->GetReference();
    const int32_t aos = NieuweZone(root, tzEpwAOS, "Serre")->GetReference();
    const int32_t verwarmd = FirstZone11(root)->GetReference();
    // The order is tied to the cases: 100 is the AOR zone, 101 the AOS zone, 102 the heated zone,
    // and 103 a number that no zone in this tree carries.
    const int32_t refs[] = {aor, aos, verwarmd, 999};
    TEpwScheidingsconstructieData11 *gevel = Gevel11(root);
    gevel->SetBegrenzing(c.begrenzing >= 100 ? refs[c.begrenzing - 100] : c.begrenzing);
    gevel->SetOrientatie(c.orientatie);
    EXPECT_EQ(gevel->GetBegrenzingStr(), QString::fromUtf8(c.tekst));
}

// For outside air the direction comes from the boundary code, so {0, 3} still gives HOR. For an
// AOS zone it comes from the orientation: 7 gives O, and 9 lies past the last direction, leaving
// the bare name. An AOR zone ignores the orientation, and a heated zone is named by its number,
// not its description. Code -14 and an unknown reference both give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, Epw11BegrenzingStr,
    ::testing::Values(BegrenzingCase{0, 3, "buitenlucht, HOR"}, BegrenzingCase{-1, 0, "buitenlucht, Z"},
                      BegrenzingCase{-5, 0, "buitenlucht, N"}, BegrenzingCase{-8, 0, "buitenlucht, ZO"},
                      BegrenzingCase{-9, 0, "water"}, BegrenzingCase{-10, 0, "grond"},
                      BegrenzingCase{-11, 0, "kruipruimte"}, BegrenzingCase{-12, 0, "sterk geventileerd"},
                      BegrenzingCase{-13, 0, "AVR"}, BegrenzingCase{-14, 0, ""},
                      BegrenzingCase{100, 4, "Berging"}, BegrenzingCase{101, 0, "Serre, HOR"},
                      BegrenzingCase{101, 7, "Serre, O"}, BegrenzingCase{101, 9, "Serre"},
                      BegrenzingCase{102, 1, "Verwarmde zone 1"}, BegrenzingCase{103, 1, ""}));

TEST(Epw11Zones, AConstructionOutsideAZoneListNamesNoZone)
{
    TReferenceData11 bron(nullptr);
    TEpwZone11 zone(nullptr);
    TEpwScheidingsconstructieData11 *gevel = zone.GetScheidingsconstructies()->GetItems(0);
    // A positive boundary is looked up as a zone reference. This zone belongs to no list, so the
    // lookup finds nothing and the text stays empty.
    gevel->SetBegrenzing(zone.GetReference() + 1);
    EXPECT_EQ(gevel->GetBegrenzingStr(), QString());
    TStringList list;
    zone.GetBegrenzingStr(list);
    // Nine directions of outside air, four other fixed boundaries and AVR: without a list around
    // the zone only the fixed choices are left.
    EXPECT_EQ(list.Count(), 14);
}

} // namespace
