// Project data, infiltration and heat capacity of a dwelling tree.
#include "EpwTestTree.h"

#include <gtest/gtest.h>

namespace {

// Checks dwelling trees from the outside, through setters, getters and the text form. Every test
// builds its own root on the stack, so nothing carries over from one test to the next. The first
// three tests look at what a new project holds and at what its text and list setters keep. The
// infiltration tests set an area on a zone or on the results, read it back through the
// infiltration object that belongs there, and then watch the calculated flag on the root.
TEST(EpwProjectData, ANewProjectHasItsDefaults)
{
    TEpwProjectData root(nullptr);
    const TEpwProjectGegevensData *gegevens = root.GetProjectGegevens();
    EXPECT_EQ(gegevens->GetProjectOmschrijving(), QStringLiteral("<Nieuw project>"));
    EXPECT_EQ(gegevens->GetEpc_eis(), 0.8);
    EXPECT_EQ(gegevens->GetSoortBouwwerk(), tbEpwWoning);
    EXPECT_TRUE(gegevens->GetGebouwGegevens().isEmpty());
    EXPECT_TRUE(gegevens->GetGelijkwaardigheid().isEmpty());
    ASSERT_NE(gegevens->GetSamenvattingsInfo(), nullptr);
    EXPECT_EQ(gegevens->GetSamenvattingsInfo()->GetName(), QStringLiteral("SamenvattingsInfo"));
    EXPECT_EQ(root.GetInfiltratieData()->GetMethodeInfiltratieBepaling(), ibEpwWoning);
    EXPECT_EQ(root.GetCapaciteitData()->GetMethodeCapaciteitBepaling(), cbEpwWoning);
}

// The expected values show the limits: 45 characters for both descriptions, 10 for the postcode
// and the data version.
TEST(EpwProjectData, TextsAreCutToTheirLength)
{
    TEpwProjectData root(nullptr);
    TEpwProjectGegevensData *gegevens = root.GetProjectGegevens();
    gegevens->SetProjectOmschrijving(QStringLiteral("Nieuwbouw van tien rijwoningen aan de Dorpstraat 1"));
    // Eleven characters go in and ten come back, so exactly one is dropped; the nine of the place
    // name below fit and stay whole.
    gegevens->SetPostcode(QStringLiteral("1234 AB 567"));
    gegevens->SetPlaats(QStringLiteral("Amsterdam"));
    EXPECT_EQ(gegevens->GetProjectOmschrijving(),
              QStringLiteral("Nieuwbouw van tien rijwoningen aan de Dorpstr"));
    EXPECT_EQ(gegevens->GetPostcode(), QStringLiteral("1234 AB 56"));
    EXPECT_EQ(gegevens->GetPlaats(), QStringLiteral("Amsterdam"));
    root.SetDataversie(QStringLiteral("V2.0-extra-lang"));
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V2.0-extra"));
    FirstZone(root)->SetOmschrijving(QString(60, QLatin1Char('z')));
    EXPECT_EQ(FirstZone(root)->GetOmschrijving().size(), 45);
}

TEST(EpwProjectData, ALineListReplacesTheOneItHeld)
{
    TEpwProjectData root(nullptr);
    TEpwProjectGegevensData *gegevens = root.GetProjectGegevens();
    QStringList regels = {QStringLiteral("Tussenwoning"), QStringLiteral("3 bouwlagen")};
    gegevens->SetGebouwGegevens(regels);
    gegevens->SetGebouwGegevens({QStringLiteral("Hoekwoning")});
    regels.append(QStringLiteral("later"));
    // The object holds the last list it was given, and a list the caller changes afterwards is not it.
    EXPECT_EQ(gegevens->GetGebouwGegevens(), QStringList({"Hoekwoning"}));
    // The two line lists are held apart: setting this one must leave the building lines as they
    // were.
    gegevens->SetGelijkwaardigheid({QStringLiteral("Verklaring 12")});
    EXPECT_EQ(gegevens->GetGelijkwaardigheid(), QStringList({"Verklaring 12"}));
    EXPECT_EQ(gegevens->GetGebouwGegevens(), QStringList({"Hoekwoning"}));
}

TEST(EpwInfiltration, TheLossAreaIsReadFromWhereTheObjectBelongs)
{
    TEpwTestRoot root;
    TEpwZone *zone = FirstZone(root);
    zone->SetAverlies(95.5);
    // The two areas differ on purpose, so a getter that read the wrong place would show.
    root.GetResultaten()->SetAverlies(180);
    EXPECT_EQ(zone->GetInfiltratieZone()->GetAVerlies(), 95.5);
    EXPECT_EQ(root.GetInfiltratieData()->GetInfiltratieWoning()->GetAVerlies(), 180.0);
    // The value read is kept, so the stream holds it.
    EXPECT_NE(TextOf(root).indexOf(QStringLiteral("AVerlies = 95.5")), -1);

    // An infiltration object anywhere else keeps the value it was given.
    auto *los = zone->GetScheidingsconstructies()->GetItems(0)->CreateChild<TEpwInfiltratieZone>();
    los->SetAVerlies(12);
    EXPECT_EQ(los->GetAVerlies(), 12.0);
    // Without an owner there is no place to read an area from, and the getter has to cope with
    // that.
    TEpwInfiltratieZone zonderEigenaar(nullptr);
    zonderEigenaar.SetAVerlies(7);
    EXPECT_EQ(zonderEigenaar.GetAVerlies(), 7.0);
}

TEST(EpwInfiltration, SettingTheLossAreaFollowsTheInputPattern)
{
    TEpwTestRoot root;
    TEpwInfiltratieZone *woning = root.GetInfiltratieData()->GetInfiltratieWoning();
    // The value is dropped: reading a result is what brings the tree into the calculated state
    // that the next checks start from.
    root.GetResultaten()->GetEpc();
    woning->SetAVerlies(0);
    EXPECT_TRUE(root.GetCalculated());
    woning->SetAVerlies(10);
    EXPECT_FALSE(root.GetCalculated());
}

} // namespace
