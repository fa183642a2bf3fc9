// The root of the existing-dwelling engine: its default tree, its results, its stream, its data-version
// update, and turning and mirroring as far as the root takes part.
#include "Epw11TestTree.h"

#include "core/VdStringList.h"
#include "engines/dwelling/EPBase11.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A default tree is pinned down to its numbers because stored projects and the other tests lean on
// them. References are handed out as objects come into being: the three constructions take 1 to 3,
// their zone 4, the heating installation 5 and the hot-water installation 6. Adding or reordering
// a default object shifts these numbers.
TEST(Epw11Root, ANewRootHoldsTheDefaultTree)
{
    TEpwProjectData11 root(nullptr);
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V1.1"));
    const TEpwProjectGegevensData11 *project = root.GetProjectGegevens();
    EXPECT_EQ(project->GetProjectOmschrijving(), QStringLiteral("<Nieuw project>"));
    EXPECT_EQ(project->GetEpc_eis(), 1.0);
    EXPECT_EQ(project->GetSoortBouwwerk(), tbEpwWoning);
    EXPECT_TRUE(project->GetGebouwGegevens().isEmpty());
    EXPECT_NE(project->GetSamenvattingsInfo(), nullptr);

    // ASSERT rather than EXPECT, since the lines after it take the first item of the list and have
    // nothing to read when the count is off.
    ASSERT_EQ(root.GetGegevensZones()->Count(), 1);
    const TEpwZone11 *zone = FirstZone11(root);
    EXPECT_EQ(zone->GetOmschrijving(), QStringLiteral("Verwarmde zone 1"));
    EXPECT_EQ(zone->GetSoortZone(), tzEpwVerwarmd);
    EXPECT_EQ(zone->GetReference(), 4);
    EXPECT_TRUE(zone->GetName().isEmpty());
    const TEpwScheidingsconstructiesData11 *constructies = zone->GetScheidingsconstructies();
    ASSERT_EQ(constructies->Count(), 3);
    const char *namen[] = {"Gevel 1", "Dak 1", "Vloer 1"};
    // A boundary from -1 to -8 is outside air with the negated orientation code, so the facade at
    // -1 faces code 1, south. The roof's 0 and the floor's -11 fall outside that range and carry
    // no direction.
    const int32_t grenzen[] = {-1, 0, -11};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(constructies->GetItems(i)->GetOmschrijving(), QString::fromUtf8(namen[i]));
        EXPECT_EQ(constructies->GetItems(i)->GetBegrenzing(), grenzen[i]);
        EXPECT_EQ(constructies->GetItems(i)->GetReference(), i + 1);
    }
    // The zone points at its heating installation by number: 5 is the Reference that the
    // installation itself is checked for further down. The two must change together.
    EXPECT_EQ(zone->GetGebruikVerwarmingsInstallatie(), 5);
    EXPECT_EQ(zone->GetVentilatie()->GetUitschakelingBewoners(), 1);
    EXPECT_EQ(zone->GetBesparing1()->SoortBesp, tbGeen);
    EXPECT_EQ(zone->GetBesparing2()->SoortBesp, tbGeen);

    ASSERT_EQ(root.GetVerwarmingssystemen()->Count(), 1);
    const TEpwVerwarmingsInstallatie11 *verwarming = root.GetVerwarmingssystemen()->GetItems(0);
    EXPECT_EQ(verwarming->GetCode(), QStringLiteral("1"));
    EXPECT_EQ(verwarming->GetOmschrijving(), QStringLiteral("Verwarmingssysteem 1"));
    EXPECT_EQ(verwarming->GetReference(), 5);
    EXPECT_TRUE(verwarming->GetName().isEmpty());
    ASSERT_EQ(root.GetWarmtapwatersystemen()->Count(), 1);
    const TEpwWarmtapwaterInstallatie11 *tapwater = root.GetWarmtapwatersystemen()->GetItems(0);
    EXPECT_EQ(tapwater->GetCode(), QStringLiteral("1"));
    EXPECT_EQ(tapwater->GetOmschrijving(), QStringLiteral("Warmtapwatersysteem 1"));
    EXPECT_EQ(tapwater->GetReference(), 6);
    // The counter stands at the highest number given out, so the next object to ask for one cannot
    // collide with the six default objects.
    EXPECT_EQ(root.GetReference()->GetLastReference(), 6);
    for (const TEpBaseData11 *leeg : std::initializer_list<const TEpBaseData11 *>{
             root.GetVentilatoren(), root.GetZonnecollectoren(), root.GetPvCellen(), root.GetKoeling(),
             root.GetBevochtigingssystemen()})
        EXPECT_EQ(leeg->Count(), 0);

    // The children in the order they were made, each named like the property that holds it.
    QStringList names;
    for (const TEpComponent *child : root.Components())
        names << child->GetName();
    // The reference source comes first here because the other objects draw their numbers from it
    // while they are made. The stream puts it last, so creation order and property order are two
    // separate rules.
    EXPECT_EQ(names,
              QStringList({"Reference", "ProjectGegevens", "GegevensZones", "InfiltratieData",
                           "Verwarmingssystemen", "Warmtapwatersystemen", "Ventilatoren", "Zonnecollectoren",
                           "PvCellen", "Koeling", "Bevochtigingssystemen", "BijdrageWkk"}));
    EXPECT_NE(root.GetInfiltratieData()->GetInfiltratieWoning(), nullptr);
    EXPECT_FALSE(root.GetCalculated());
}

// The root's own lines of the text form: every property in stream order, the reference source last.
TEST(Epw11Root, TheStreamNamesTheRootsPropertiesInOrderWithTheReferenceSourceLast)
{
    TEpwProjectData11 root(nullptr);
    const QString text = TextOf(root);
    // Child blocks are indented by two spaces while the root's own header starts at the margin, so
    // cutting at the first indented "object" leaves exactly the root's own lines.
    const QString head = text.left(text.indexOf(QStringLiteral("  object ")));
    EXPECT_EQ(head, QStringLiteral("object TEpwProjectData11\n"
                                   "  Version = 256\n"
                                   "  Dataversie = 'V1.1'\n"
                                   "  ProjectGegevens = ProjectGegevens\n"
                                   "  GegevensZones = GegevensZones\n"
                                   "  InfiltratieData = InfiltratieData\n"
                                   "  Verwarmingssystemen = Verwarmingssystemen\n"
                                   "  Warmtapwatersystemen = Warmtapwatersystemen\n"
                                   "  Ventilatoren = Ventilatoren\n"
                                   "  Zonnecollectoren = Zonnecollectoren\n"
                                   "  PvCellen = PvCellen\n"
                                   "  Koeling = Koeling\n"
                                   "  Bevochtigingssystemen = Bevochtigingssystemen\n"
                                   "  BijdrageWkk = BijdrageWkk\n"
                                   "  Reference = Reference\n"));
    // List items carry no name, and the saving records and the caller's household figures stay out.
    EXPECT_TRUE(text.contains(QStringLiteral("    object TEpwZone11\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Besparing")));
    EXPECT_FALSE(text.contains(QStringLiteral("Cconv")));
    EXPECT_FALSE(text.contains(QStringLiteral("Gezinsgrootte")));
}

TEST(Epw11Root, SaveLoadAndSaveGiveTheSameText)
{
    TEpwProjectData11 root(nullptr);
    TEpwZone11 *zone = FirstZone11(root);
    zone->SetAg(82.5);
    // The quotes inside the description matter: the text form puts strings between single quotes,
    // so a quote in the value has to be written and read without ending the string early.
    zone->SetOmschrijving(QStringLiteral("Begane grond 'voor'"));
    auto *raam = Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
    raam->SetA(3.2);
    // The glass helper record does not exist until it is asked for, so this also covers an
    // optional child that must appear in the stream and be made again by the reader.
    raam->GetURaam()->CreateUGlasHulp()->SetTypeGlas(2);
    root.GetVentilatoren()->CreateChild<TEpwVentilator11>()->SetAantal(2);
    root.GetPvCellen()->CreateChild<TEpwPvCel11>()->SetOrientatie(3);
    root.GetProjectGegevens()->SetGebouwGegevens({QStringLiteral("rij"), QStringLiteral("1965")});
    const QString text = TextOf(root);
    // Each save raises the revision by one. TextOf has saved once here; BinaryOf below makes it 2,
    // and saving the other tree does not touch this counter.
    EXPECT_EQ(root.GetRevision(), 1);

    TEpwProjectData11 read(nullptr);
    // The receiving root already holds a default tree. Equal text afterwards shows that loading
    // replaces that tree: a zone or installation added beside the old one would show up as an
    // extra block.
    LoadInto11(read, BinaryOf(root));
    EXPECT_EQ(TextOf(read), text);
    EXPECT_EQ(FirstZone11(read)->GetAg(), 82.5);
    EXPECT_EQ(Gevel11(read)->GetTranspDelen()->GetItems(0)->GetURaam()->GetUGlasHulp()->GetTypeGlas(), 2);
    // CreateChild hands out no reference by itself, so the window, fan and PV field leave the
    // counter at the 6 of the default tree.
    EXPECT_EQ(read.GetReference()->GetLastReference(), 6);
    EXPECT_EQ(root.GetRevision(), 2);
}

// Values that differ from what a new object holds all come back, also a 0 where a new object holds more.
TEST(Epw11Root, EveryValueOtherThanTheStoredDefaultSurvivesTheStream)
{
    TEpwProjectData11 root(nullptr);
    // A new project holds 1.0 here. If the writer dropped a 0 as though it were the default, the
    // reader would keep the 1.0 of its own new object and the check after loading would fail.
    root.GetProjectGegevens()->SetEpc_eis(0);
    // Same trap for text: an empty description differs from the "<Nieuw project>" of a new object,
    // so it has to be written out.
    root.GetProjectGegevens()->SetProjectOmschrijving(QString());
    auto *raam = Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
    raam->SetZTA(0);
    raam->SetHelling(0);
    auto *ventilator = root.GetVentilatoren()->CreateChild<TEpwVentilator11>();
    ventilator->SetU(0);
    TEpwWarmtapwaterInstallatie11 *tapwater = root.GetWarmtapwatersystemen()->GetItems(0);
    // False is tested for the same reason as the zeros: it is a real value that must be stored
    // wherever a new object starts with something else.
    tapwater->SetLeidinglengtenForfaitair(false);
    tapwater->SetAanrechtInwDiameter(0);
    FirstZone11(root)->GetVentilatie()->SetUitschakelingBewoners(0);

    TEpwProjectData11 read(nullptr);
    LoadInto11(read, BinaryOf(root));
    EXPECT_EQ(read.GetProjectGegevens()->GetEpc_eis(), 0);
    EXPECT_EQ(read.GetProjectGegevens()->GetProjectOmschrijving(), QString());
    const TEpwTransparantDeel11 *raamGelezen = Gevel11(read)->GetTranspDelen()->GetItems(0);
    EXPECT_EQ(raamGelezen->GetZTA(), 0);
    EXPECT_EQ(raamGelezen->GetHelling(), 0);
    EXPECT_EQ(read.GetVentilatoren()->GetItems(0)->GetU(), 0);
    EXPECT_FALSE(read.GetWarmtapwatersystemen()->GetItems(0)->GetLeidinglengtenForfaitair());
    EXPECT_EQ(read.GetWarmtapwatersystemen()->GetItems(0)->GetAanrechtInwDiameter(), 0);
    EXPECT_EQ(FirstZone11(read)->GetVentilatie()->GetUitschakelingBewoners(), 0);
    // The helper record that no one made stays absent.
    EXPECT_EQ(raamGelezen->GetURaam()->GetUGlasHulp(), nullptr);
    EXPECT_NE(raamGelezen->GetURaam()->GetUKozijnHulp(), nullptr);

    // At the stored default the value is left out, and a reader gives it back.
    TEpwProjectData11 nieuw(nullptr);
    const QString text = TextOf(nieuw);
    EXPECT_FALSE(text.contains(QStringLiteral("Epc_eis")));
    EXPECT_FALSE(text.contains(QStringLiteral("ProjectOmschrijving")));
}

TEST(Epw11Root, AZoneReadFromAStreamHasFreshSavingRecords)
{
    TEpwProjectData11 root(nullptr);
    TEpwBesparing11 *besparing = FirstZone11(root)->GetBesparing1();
    besparing->SoortBesp = tbSerre;
    besparing->AantalBouwlagen = 2;
    // The tree is written out completely before it is read back into the same root. The saving
    // records are not part of the stream, so the values set above cannot return.
    LoadInto11(root, BinaryOf(root));
    // The zone is fetched again because besparing points into the zone from before the load and
    // must not be used after it.
    EXPECT_EQ(FirstZone11(root)->GetBesparing1()->SoortBesp, tbGeen);
    EXPECT_EQ(FirstZone11(root)->GetBesparing1()->AantalBouwlagen, 0);
}

TEST(Epw11Root, AnObjectOfAnotherVersionIsRefused)
{
    TEpwProjectData11 root(nullptr);
    QString text = TextOf(root);
    const qsizetype zone = text.indexOf(QStringLiteral("object TEpwZone11"));
    // indexOf gives -1 when the class is not in the text; stopping here keeps the edit below from
    // working on a meaningless position.
    ASSERT_GT(zone, 0);
    // The search starts at the zone's header, so the root keeps its 256 and the refusal has to
    // come from a nested object. The 13 is the length of "Version = 256".
    text.replace(text.indexOf(QStringLiteral("Version = 256"), zone), 13, QStringLiteral("Version = 257"));
    TEpwProjectData11 read(nullptr);
    try {
        LoadInto11(read, BinaryOfText(text));
        FAIL() << "version 257 accepted";
    } catch (const EInvalidDataVersion &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige dataversie"));
    }
    // What was read so far stays reachable through the root's properties.
    ASSERT_NE(read.GetProjectGegevens(), nullptr);
    // The project data precede the zones in the tree, so they were already read when the zone was
    // refused.
    EXPECT_EQ(read.GetProjectGegevens()->GetProjectOmschrijving(), QStringLiteral("<Nieuw project>"));
}

TEST(Epw11Root, AStreamOfAnotherEnginesRootIsRefused)
{
    TEpwProjectData11 root(nullptr);
    QString text = TextOf(root);
    // Dropping the 11 gives the class name of another engine's root. The rest of the text is
    // untouched, so the header alone must cause the refusal.
    text.replace(QStringLiteral("object TEpwProjectData11"), QStringLiteral("object TEpwProjectData"));
    TEpwProjectData11 read(nullptr);
    EXPECT_THROW(LoadInto11(read, BinaryOfText(text)), EVdException);
}

TEST(Epw11Root, CloneGivesAnEqualTreeWithoutOwnerAndMarksTheSource)
{
    TEpwTestRoot11 root;
    FirstZone11(root)->SetAg(60);
    // Reading a result runs the calculation. Without this the tree would be uncalculated from the
    // start, and the last check on the source would prove nothing.
    root.GetEI();
    ASSERT_TRUE(root.GetCalculated());
    const std::unique_ptr<TEpBaseData11> clone = root.Clone();
    auto *copy = dynamic_cast<TEpwProjectData11 *>(clone.get());
    ASSERT_NE(copy, nullptr);
    // A copy has no owner and is held by the unique_ptr alone, so the caller decides how long it
    // lives.
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(TextOf(*copy), TextOf(root));
    EXPECT_FALSE(root.GetCalculated());

    // A branch copied is its own root.
    const std::unique_ptr<TEpBaseData11> zone = FirstZone11(root)->Clone();
    EXPECT_EQ(zone->GetOwner(), nullptr);
    // With no owner above it, the copied zone is the top of its own tree; anything that looks
    // values up through the root ends at the zone.
    EXPECT_EQ(zone->GetRoot(), zone.get());
    EXPECT_EQ(static_cast<TEpwZone11 *>(zone.get())->GetScheidingsconstructies()->Count(), 3);
}

// Each case starts from a requirement of 0.6, which no default holds, so a change is visible. With
// "V1.1" the update turns 0.6 into 1.0; with "V1.0" or "V2.0" the 0.6 stays, and so does the
// version text.
TEST(Epw11Root, UpdateSetsTheRequirementOnlyForTheFirstDataVersion)
{
    struct UpdateCase {
        const char *dataversie;
        double epcEisAfter;
        const char *dataversieAfter;
    };
    for (const UpdateCase c : {UpdateCase{"", 1.0, "V1.1"}, UpdateCase{"V1.1", 1.0, "V1.1"},
                               UpdateCase{"V1.0", 0.6, "V1.0"}, UpdateCase{"V2.0", 0.6, "V2.0"}}) {
        TEpwTestRoot11 root;
        root.SetDataversie(QString::fromUtf8(c.dataversie));
        root.GetProjectGegevens()->SetEpc_eis(0.6);
        // The calculation comes before the update so that the check on GetCalculated can show that
        // Update does not mark the tree as changed.
        root.GetEI();
        root.Update();
        EXPECT_EQ(root.GetProjectGegevens()->GetEpc_eis(), c.epcEisAfter) << c.dataversie;
        EXPECT_EQ(root.GetDataversie(), QString::fromUtf8(c.dataversieAfter)) << c.dataversie;
        EXPECT_TRUE(root.GetCalculated()) << c.dataversie;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Results

TEST(Epw11Root, TheRequirementLeavesTheTreeCalculatedWhileTheAllowedEnergyFollowsIt)
{
    TEpwTestRoot11 root;
    // The hook runs inside the calculation and puts known areas in place, which makes the expected
    // result a plain sum: 100 * 330 + 200 * 65 = 46000.
    root.DuringCalculation = [](TEpwProjectData11 &project) {
        project.SetAgVerw(100);
        project.SetAverlies(200);
    };
    EXPECT_DOUBLE_EQ(root.GetQpresToel(), 100 * 330.0 + 200 * 65.0);
    root.GetProjectGegevens()->SetEpc_eis(0.8);
    EXPECT_TRUE(root.GetCalculated());
    // 46000 * 0.8 = 36800 without a second run: the requirement is applied when the result is
    // read, not stored in it. Were the product kept from the calculation, the old 46000 would come
    // back here.
    EXPECT_DOUBLE_EQ(root.GetQpresToel(), (100 * 330.0 + 200 * 65.0) * 0.8);
    EXPECT_EQ(root.Runs(), 1);
}

TEST(Epw11Root, PlainResultsAreReadWithoutACalculation)
{
    TEpwTestRoot11 root;
    root.SetCepc(1.3);
    root.SetQklein(12);
    EXPECT_EQ(root.GetCepc(), 1.3);
    EXPECT_EQ(root.GetQklein(), 12);
    // Both getters hand back what was set without starting a run, so code that needs calculated
    // values must have triggered the calculation in another way.
    EXPECT_EQ(root.Runs(), 0);
    EXPECT_FALSE(root.GetCalculated());
    // The results that no step writes stay 0 after a calculation.
    for (double result : {root.GetQprimKoel(), root.GetQprimBev(), root.GetQprimPvMax(),
                          root.GetQprimCompWkk(), root.GetEpc()})
        EXPECT_EQ(result, 0);
    // The getters in the loop do start a calculation, but the first run leaves the tree calculated
    // and the later reads reuse it.
    EXPECT_EQ(root.Runs(), 1);
}

TEST(Epw11Root, RotatingMarksTheTreeOnlyWithStepsMirroringAlways)
{
    TEpwTestRoot11 root;
    root.GetEI();
    // Zero steps change nothing, so the results stay valid and no new calculation is needed.
    root.Rotate(0, true);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(Gevel11(root)->GetBegrenzing(), -1);
    root.Rotate(1, false);
    EXPECT_FALSE(root.GetCalculated());
    // One step lowers the orientation code by one, and 1 wraps round to 8: the boundary goes from
    // -1 to -8.
    EXPECT_EQ(Gevel11(root)->GetBegrenzing(), -8);
    // Calculating again sets the mark back to true; otherwise the state left by the previous step
    // would satisfy the next check.
    root.GetEI();
    root.Mirror(0, false);
    EXPECT_FALSE(root.GetCalculated());
    root.GetEI();
    root.Mirror(7, false);
    EXPECT_FALSE(root.GetCalculated());
}

TEST(Epw11Root, TheHeatLossAreaOfTheDwellingsInfiltrationDataComesFromTheRoot)
{
    TEpwTestRoot11 root;
    root.DuringCalculation = [](TEpwProjectData11 &project) {
        // The root gets 145 and the zone 120, so the figure that is read tells which of the two it
        // came from.
        project.SetAverlies(145);
        FirstZone11(project)->SetAverlies(120);
    };
    TEpwInfiltratieZone11 *woning = root.GetInfiltratieData()->GetInfiltratieWoning();
    // Reading the dwelling's area starts the calculation through the root, which is why one run is
    // counted although no result of the root was asked for.
    EXPECT_EQ(woning->GetAVerlies(), 145);
    EXPECT_EQ(root.Runs(), 1);
    // A zone's infiltration data take the area of that zone instead, with no further run needed.
    EXPECT_EQ(FirstZone11(root)->GetInfiltratieZone()->GetAVerlies(), 120);
    // Elsewhere the value set is the value read.
    TEpwInfiltratieZone11 los(nullptr);
    los.SetAVerlies(7);
    EXPECT_EQ(los.GetAVerlies(), 7);
}

// ---------------------------------------------------------------------------------------------------------
// Name lists

TEST(Epw11Names, TheListsHoldTheirNamesInOrder)
{
    EXPECT_EQ(BelemmeringSoortList().Count(), 10);
    // Checking an entry by position guards the order: the position is what a code selects, so a
    // name inserted earlier would shift the later ones.
    EXPECT_EQ(BelemmeringSoortList().Strings(7), QStringLiteral("Belemmering met constante hoogte"));
    EXPECT_EQ(BelemmeringSoortKortList().Count(), 10);
    EXPECT_EQ(BelemmeringSoortKortList().Strings(8), QStringLiteral("Constante overstek"));
    EXPECT_EQ(OrientatieNaamList().ToStringList(),
              QStringList({"horizontaal", "zuid", "zuidwest", "west", "noordwest", "noord", "noordoost",
                           "oost", "zuidoost"}));
    EXPECT_EQ(OrientatieCodeList().ToStringList(),
              QStringList({"HOR", "Z", "ZW", "W", "NW", "N", "NO", "O", "ZO"}));
    // The orientation code doubles as the position in both lists, with 0 for horizontal and 1 to 8
    // running from south by way of west to southeast. The turning code relies on the same
    // numbering.
    for (int code = 0; code <= 8; ++code) {
        EXPECT_EQ(OrientatieCodeList().Code(code), code);
        EXPECT_EQ(OrientatieNaamList().Code(code), code);
    }
    // Comparing addresses shows that each call returns the same list object, so a reference to it
    // can be kept.
    EXPECT_EQ(&OrientatieCodeList(), &OrientatieCodeList());
}

} // namespace
