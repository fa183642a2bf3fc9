// WijkTest.cpp
#include "model/VdWijk.h"

#include "model/ScenarioFixtures.h"

#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdMobData.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnergiemix.h"
#include "energy/VdResDataEn.h"
#include "model/Factory.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwW.h"
#include "model/VdWijkScenario.h"
#include "modules/VdMobModule.h"
#include "modules/VdMobModuleWijk.h"
#include "results/VdResultaten.h"

#include <QBuffer>
#include <QTreeWidget>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The bytes come back as one array, so that two nodes can be compared by what they stream, as the
// round-trip test does.
QByteArray WriteNode(const TDataNode &node)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    node.WriteToStream(*writer);
    return bytes;
}

// The bytes come in by value because QBuffer works on a non-const array it points to, and the
// caller's copy stays untouched. What the reader throws passes through to the caller; the test
// with the wrong head relies on that.
void ReadNode(TDataNode &node, QByteArray bytes, const TCookie &cookie = kCookieVDFL400)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    node.ReadFromStream(*reader, cookie);
}

// Fixture with one fresh neighbourhood per test. The member wijk is constructed before SetUp runs,
// so the empty neighbourhood exists before the factory registration, while the inserts in the test
// bodies come after it.
class Wijk : public ::testing::Test {
protected:
    void SetUp() override { TFactory::Register(); }

    TWijk_UI wijk{nullptr};
    TGebouwList &List() { return wijk.GetGebouwList(); }
    TWijkScenario &Ontwerp() { return *wijk.GetOntwerp(); }
    TWijkScenario &Referentie() { return *wijk.GetReferentie(); }
    TResultscenario &Resultaat() { return *wijk.GetResultaat(); }

    // Every building's three nodes stand at kid 4 + i of the three heads.
    void ExpectTreesParallel()
    {
        // The counts are asserted first because the loop indexes up to 4 + Count() - 1. With three
        // buildings each head must hold 7 kids, and building 2 stands at kid 6. A failed assertion
        // leaves this helper, but the calling test goes on.
        ASSERT_EQ(Ontwerp().GetKidList().Count(), 4 + List().Count());
        ASSERT_EQ(Referentie().GetKidList().Count(), 4 + List().Count());
        ASSERT_EQ(Resultaat().GetKidList().Count(), 4 + List().Count());
        for (int i = 0; i < List().Count(); ++i) {
            TGebouw *building = List().GetGebouw(i);
            EXPECT_EQ(Ontwerp().GetKidList().DataNodes(4 + i), building->GetOntwerp()) << i;
            EXPECT_EQ(Referentie().GetKidList().DataNodes(4 + i), building->GetReferentie()) << i;
            EXPECT_EQ(Resultaat().GetKidList().DataNodes(4 + i), building->GetResultaat()) << i;
            // The brother links are followed from the design node, and the design node must name
            // itself as its own design brother.
            EXPECT_EQ(building->GetOntwerp()->GetOntwBrother(), building->GetOntwerp());
            EXPECT_EQ(building->GetOntwerp()->GetRefBrother(), building->GetReferentie());
            EXPECT_EQ(building->GetOntwerp()->GetResBrother(), building->GetResultaat());
        }
    }
};

TEST_F(Wijk, NewNeighbourhoodHasItsThreeHeadsWithTheFourModules)
{
    EXPECT_EQ(wijk.GetDescription(), "<Nieuwe wijk>");
    EXPECT_EQ(wijk.GetImageId(), 19);
    EXPECT_EQ(wijk.GetHelpContext(), 1005);
    EXPECT_EQ(wijk.GetProvincie(), 0);
    EXPECT_EQ(wijk.GetVerstedelijking(), 2);
    EXPECT_TRUE(wijk.GetEnergieMix().GetDefaultMix());
    EXPECT_EQ(Ontwerp().GetDescription(), "Ontwerp <Nieuwe wijk>");
    EXPECT_EQ(Referentie().GetDescription(), "Referentie <Nieuwe wijk>");
    EXPECT_EQ(Resultaat().GetDescription(), "Resultaat <Nieuwe wijk>");
    EXPECT_EQ(Ontwerp().GetHelpContext(), 1006);
    EXPECT_EQ(Referentie().GetHelpContext(), 1001);
    EXPECT_EQ(Ontwerp().GetImageId(), 1);
    EXPECT_EQ(Referentie().GetImageId(), 7);
    ASSERT_EQ(Ontwerp().GetKidList().Count(), 4);
    // The positions checked here are used as plain indexes further on: materials at kid 0, energy
    // at kid 1, TWatWijk at kid 2 and mobility at kid 3. The buildings come after them from kid 4,
    // so another order of modules breaks the other tests as well.
    EXPECT_NE(dynamic_cast<TMatModule_Wijk *>(Ontwerp().GetKidList().DataNodes(0)), nullptr);
    EXPECT_NE(dynamic_cast<TWatWijk *>(Ontwerp().GetKidList().DataNodes(2)), nullptr);
    EXPECT_NE(dynamic_cast<TMob_Wijk_UI *>(Ontwerp().GetKidList().DataNodes(3)), nullptr);
    EXPECT_EQ(Referentie().GetKidList().DataNodes(0)->GetImageId(), 31);
    EXPECT_EQ(Referentie().GetKidList().DataNodes(1)->GetImageId(), 32);
    EXPECT_EQ(Referentie().GetKidList().DataNodes(3)->GetImageId(), 33);
    EXPECT_EQ(Resultaat().GetKidList().Count(), 4);
}

TEST_F(Wijk, ShowsOneKidPerTreeByTheTreesName)
{
    // The last name belongs to no tree, so there the neighbourhood must show no kids at all,
    // instead of falling back on one of the heads.
    const struct {
        const char *name;
        TDataNode *expected;
    } cases[] = {{"TreeOntwerp", &Ontwerp()},
                 {"TreeReferentie", &Referentie()},
                 {"TreeResultaat", &Resultaat()},
                 {"TreeAnders", nullptr}};
    for (const auto &c : cases) {
        QTreeWidget view;
        // The name has to be set before SetTreeView, since the view's object name decides which
        // head becomes the single kid.
        view.setObjectName(QString::fromLatin1(c.name));
        wijk.SetTreeView(&view);
        const TDataNodeList &kids = wijk.GetKidList();
        if (c.expected) {
            ASSERT_EQ(kids.Count(), 1) << c.name;
            EXPECT_EQ(kids.DataNodes(0), c.expected) << c.name;
            EXPECT_EQ(c.expected->GetTreeView(), &view) << c.name;
        } else {
            EXPECT_EQ(kids.Count(), 0) << c.name;
        }
        // The view lives for one round of the loop only, so it is detached here; otherwise the
        // neighbourhood would keep a pointer to a destroyed widget.
        wijk.SetTreeView(nullptr);
    }
}

TEST_F(Wijk, RenamingRenamesTheThreeHeads)
{
    // The heads keep their own prefix and take over the new name after it: "Noord" becomes
    // "Ontwerp Noord", "Referentie Noord" and "Resultaat Noord".
    wijk.SetDescription("Noord");
    EXPECT_EQ(Ontwerp().GetDescription(), "Ontwerp Noord");
    EXPECT_EQ(Referentie().GetDescription(), "Referentie Noord");
    EXPECT_EQ(Resultaat().GetDescription(), "Resultaat Noord");
}

TEST_F(Wijk, InsertedBuildingsStandAsBrothersInTheThreeSubtrees)
{
    // An existing dwelling between two new ones makes the position in the list differ from the
    // position within a kind, so that a mix-up of the two shows.
    wijk.InsertWN();
    wijk.InsertWO();
    wijk.InsertWN();
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(List().GetGebouwWNListCount(), 2);
    EXPECT_EQ(List().GetGebouwWOListCount(), 1);
    // The number in front is the position in the whole list, not within the kind: the only
    // existing dwelling is called "1" and the second new one "2".
    EXPECT_EQ(List().GetGebouw(0)->GetDescription(), "0 Woningbouw Nieuwbouw");
    EXPECT_EQ(List().GetGebouw(1)->GetDescription(), "1 Woningbouw Bestaande bouw");
    EXPECT_EQ(List().GetGebouw(2)->GetDescription(), "2 Woningbouw Nieuwbouw");
    ExpectTreesParallel();
    EXPECT_EQ(wijk.GetProjectGebouwCount(), 3);
    EXPECT_EQ(wijk.GetProjectGebouw(1), List().GetGebouw(1));
}

TEST_F(Wijk, UtilityBuildingsJoinTheListAndTheTreesBesideDwellings)
{
    // The dwelling goes in first so that the utility buildings start at position 1; their
    // numbering goes on from the dwellings instead of starting again at 0.
    wijk.InsertWN();
    wijk.InsertUN();
    wijk.InsertUO();
    ASSERT_EQ(List().Count(), 3);
    EXPECT_EQ(List().GetGebouwUNListCount(), 1);
    EXPECT_EQ(List().GetGebouwUOListCount(), 1);
    EXPECT_EQ(List().GetGebouw(1)->GetDescription(), "1 Utiliteit nieuwbouw");
    EXPECT_EQ(List().GetGebouw(2)->GetDescription(), "2 Utiliteit bestaande bouw");
    ExpectTreesParallel();
}

TEST_F(Wijk, TheDesignSideHidesTheNewReferenceAndNamesItAfterTheDesign)
{
    // This insert goes through the design head instead of the neighbourhood, and the side that
    // inserts decides which of the two scenarios stays visible.
    Ontwerp().InsertWN();
    TGebouw *building = List().GetGebouw(0);
    EXPECT_TRUE(building->GetOntwerp()->GetVisible());
    EXPECT_FALSE(building->GetReferentie()->GetVisible());
    EXPECT_EQ(building->GetReferentie()->GetDescription(),
              "Referentie " + building->GetOntwerp()->GetDescription());

    // From the reference side it is the other way round: the design node is the hidden one. It
    // still exists and keeps its place among the kids, which the check of the parallel trees
    // confirms.
    Referentie().InsertWO();
    TGebouw *existing = List().GetGebouw(1);
    EXPECT_FALSE(existing->GetOntwerp()->GetVisible());
    ExpectTreesParallel();
}

TEST_F(Wijk, DeletingKeepsTheTreesParallelAndHidesMobilityWithoutDwellings)
{
    wijk.InsertWN();
    wijk.InsertWO();
    wijk.InsertWN();
    TGebouw *last = List().GetGebouw(2);
    // Removing the middle building shows that the ones behind it move up in the list and in all
    // three trees: the building at index 2 is found at index 1 afterwards, and each head goes from
    // 7 kids to 6.
    wijk.DeleteBuilding(1, nullptr);
    ASSERT_EQ(List().Count(), 2);
    EXPECT_EQ(List().GetGebouw(1), last);
    EXPECT_EQ(List().GetGebouwWOListCount(), 0);
    EXPECT_EQ(List().GetGebouwWNListCount(), 2);
    ExpectTreesParallel();
    EXPECT_TRUE(Ontwerp().GetMobWijkModule() != nullptr);

    // Index 0 is deleted twice because the remaining building moves to 0 after the first call.
    wijk.DeleteBuilding(0, nullptr);
    wijk.DeleteBuilding(0, nullptr);
    EXPECT_EQ(List().Count(), 0);
    ExpectTreesParallel();
    // Without dwellings the mobility modules are hidden, not removed. The check just above still
    // counts four modules under each head, so the building positions from kid 4 stay valid for the
    // next insert.
    EXPECT_FALSE(Ontwerp().GetMobWijkModule()->GetVisible());
    EXPECT_FALSE(Referentie().GetMobWijkModule()->GetVisible());
}

TEST_F(Wijk, DuplicateCopiesTheScenarioOfTheSideAndPrefixesTheNames)
{
    Ontwerp().InsertWO();
    TGebouw *source = List().GetGebouw(0);
    auto *scenario = dynamic_cast<TGebouwScenario *>(source->GetOntwerp());
    // The name and the count of 12 differ from what a new building gets, so finding them in the
    // copy proves that the scenario was copied and not made afresh.
    scenario->SetDescription("Rijtjes");
    scenario->SetBuildingCount(12);
    Ontwerp().DuplicateBuilding(0);
    ASSERT_EQ(List().Count(), 2);
    TGebouw *copy = List().GetGebouw(1);
    EXPECT_NE(dynamic_cast<TGebouw_WO_UI *>(copy), nullptr);
    EXPECT_EQ(copy->GetOntwerp()->GetDescription(), "Kopie van Rijtjes");
    EXPECT_EQ(dynamic_cast<TGebouwScenario *>(copy->GetOntwerp())->GetBuildingCount(), 12);
    // The reference name is built from the new design name, prefix included, and not from the
    // reference of the source.
    EXPECT_EQ(copy->GetReferentie()->GetDescription(), "Referentie Kopie van Rijtjes");
    EXPECT_FALSE(copy->GetReferentie()->GetVisible());
    // The use functions are compared by ID, which holds whether or not the two buildings share one
    // object.
    EXPECT_EQ(copy->GetGebruiksFunctie()->GetID(), source->GetGebruiksFunctie()->GetID());
    ExpectTreesParallel();
}

TEST_F(Wijk, GridRowsFollowTheVisibleScenariosOfTheSide)
{
    wijk.InsertWN();
    wijk.InsertWO();
    wijk.InsertWN();
    // Hiding the middle building makes row number and building index differ: row 1 shows building
    // 2. GebouwIndex carries the real index, and callers must use it instead of the row number.
    List().GetGebouw(1)->GetOntwerp()->SetVisible(false);
    const QList<TWijkGridData> rows = Ontwerp().GridRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].GebouwIndex, 0);
    EXPECT_EQ(rows[1].GebouwIndex, 2);
    EXPECT_EQ(rows[1].Categorie, "Woning / Nieuw");
    // A new building has no visible reference until one is made.
    EXPECT_EQ(Referentie().GridRows().size(), 0);

    // Counting acts on the building of the row, not on the building at the row's position.
    Ontwerp().BuildingCountChanged(rows[1].GebouwIndex, 7);
    EXPECT_EQ(dynamic_cast<TGebouwScenario *>(List().GetGebouw(2)->GetOntwerp())->GetBuildingCount(), 7);
    // Building 1 stands at the row's position, and it must still have the count of 1 it got when
    // it was inserted.
    EXPECT_EQ(dynamic_cast<TGebouwScenario *>(List().GetGebouw(1)->GetOntwerp())->GetBuildingCount(), 1);
}

TEST_F(Wijk, EnergyMixAndElectricityKindsGoToEachSide)
{
    wijk.InsertWN();
    // Nothing is applied by hand before these checks, so the kinds must be in place after
    // construction and insert alone: grey electricity for the design, the reference kinds for the
    // other side.
    auto *ontwEn = Ontwerp().GetEnWijkModule()->ResultDataAs<TResultDataEn>();
    auto *refEn = Referentie().GetEnWijkModule()->ResultDataAs<TResultDataEn>();
    ASSERT_NE(ontwEn, nullptr);
    ASSERT_NE(refEn, nullptr);
    EXPECT_EQ(ontwEn->GetElSoort(), esGrijs);
    EXPECT_EQ(ontwEn->GetGasSoort(), orOntw);
    EXPECT_EQ(refEn->GetElSoort(), esRef);
    EXPECT_EQ(refEn->GetWarSoort(), orRef);
    // The reference kinds must reach the scenario of the building too, not just the module of the
    // neighbourhood.
    auto *buildingRef = dynamic_cast<TGebouwScenario *>(List().GetGebouw(0)->GetReferentie());
    EXPECT_EQ(buildingRef->GetEnModule()->ResultDataAs<TResultDataEn>()->GetGasSoort(), orRef);
}

TEST_F(Wijk, ProvinceDataGoesToTheModulesWithTheUrbanisationGrade)
{
    // The building is inserted before the province is chosen, so the new data can reach it only
    // through ApplyProvinceMobData.
    wijk.InsertWN();
    wijk.SetProvincie(ptUt);
    wijk.SetVerstedelijking(1);
    // This comes after both setters, because it hands out the data of the chosen province together
    // with the chosen grade.
    wijk.ApplyProvinceMobData();
    // The data object is looked up in ProvincieList, the list that neighbourhoods share, so the
    // grade read here is the one written by the last neighbourhood that applied its own.
    TMobData *data = ProvincieList.Object<TMobData>(ptUt);
    EXPECT_EQ(data->GetVerstedIndex(), 1);
    auto *woning = dynamic_cast<TGebouwScenarioW *>(List().GetGebouw(0)->GetOntwerp());
    EXPECT_DOUBLE_EQ(woning->GetHabitantCount(), data->GetGemHHGrootte());
}

// What the neighbourhood hands each building's scenarios: the province's mobility data, the inhabitants per
// household that come with it, the energy mix and the kinds of energy of each side.
struct THanded {
    // Mobility data and energy mix are held by address, so equality means the same shared object
    // and not merely equal contents.
    std::vector<const void *> Pointers;
    // Kinds of energy are stored as doubles beside the inhabitants. A scenario that casts to
    // TGebouwScenarioW adds four numbers, another one three.
    std::vector<double> Numbers;
    bool operator==(const THanded &) const = default;
};

// Goes through the buildings in list order, design before reference, and stores the values without
// labels. Two results can therefore be compared only when they come from the same buildings in the
// same order.
THanded Handed(TWijk &wijk)
{
    THanded handed;
    for (int i = 0; i < wijk.GetGebouwList().Count(); ++i) {
        TGebouw *building = wijk.GetGebouwList().GetGebouw(i);
        for (TGebouwScenario *scenario : {building->GetOntwerp(), building->GetReferentie()}) {
            // A scenario without a mobility module adds no pointer, whereas the energy module is
            // used unchecked and must be there.
            if (TMobModule *mob = scenario->GetMobModule())
                handed.Pointers.push_back(mob->GetMobData());
            if (auto *woning = dynamic_cast<TGebouwScenarioW *>(scenario))
                handed.Numbers.push_back(woning->GetHabitantCount());
            const auto *energie = scenario->GetEnModule()->ResultDataAs<TResultDataEn>();
            handed.Pointers.push_back(energie->GetEnergieMix());
            handed.Numbers.insert(handed.Numbers.end(), {double(energie->GetElSoort()),
                                                         double(energie->GetGasSoort()),
                                                         double(energie->GetWarSoort())});
        }
    }
    return handed;
}

TEST_F(Wijk, AnInsertedBuildingGetsWhatTheNeighbourhoodHandsEveryBuilding)
{
    wijk.SetProvincie(ptGe);
    wijk.SetVerstedelijking(4);
    wijk.ApplyProvinceMobData();
    wijk.ApplyEnergyMix();
    auto *first = dynamic_cast<TGebouwScenarioW *>(wijk.InsertWN()->GetOntwerp());
    // Green electricity is a choice made on this one scenario. It is set before the later inserts
    // and the second ApplyEnergyMix, and must survive them: the last line of the test still
    // expects esGroen.
    first->SetGroeneStroom(true);
    wijk.InsertUN();
    // Another neighbourhood of the same province with another grade shares the province's data.
    TWijk_UI other(nullptr);
    other.SetProvincie(ptGe);
    other.SetVerstedelijking(1);
    other.ApplyProvinceMobData();
    // By now the shared province data holds grade 1 from the other neighbourhood. These inserts
    // have to put grade 4 back, otherwise the new buildings would get the figures of the wrong
    // grade.
    wijk.InsertWO();
    wijk.InsertUO();
    wijk.DuplicateBuilding(0);
    // The snapshot of all five buildings is taken before anything is applied again; taken later it
    // would hide a value that an insert had left out.
    const THanded inserted = Handed(wijk);
    EXPECT_EQ(ProvincieList.Object<TMobData>(ptGe)->GetVerstedIndex(), 4);
    // Handing everything to every building again changes nothing: each had it from its insert.
    wijk.ApplyProvinceMobData();
    wijk.ApplyEnergyMix();
    EXPECT_TRUE(Handed(wijk) == inserted);
    EXPECT_EQ(first->GetEnModule()->ResultDataAs<TResultDataEn>()->GetElSoort(), esGroen);
}

TEST_F(Wijk, APastedDwellingTakesTheInhabitantsOfItsNewNeighbourhood)
{
    QTreeWidget tree;
    // With this name the neighbourhood shows its design head, so that the copying and pasting
    // below work on the design tree.
    tree.setObjectName(QStringLiteral("TreeOntwerp"));
    wijk.SetProvincie(ptGr);
    wijk.SetVerstedelijking(0);
    wijk.ApplyProvinceMobData();
    wijk.SetTreeView(&tree);
    // The dwelling is copied with the inhabitants of the first province, which the paste has to
    // replace by those of the second.
    wijk.InsertWN()->CopyToClipBoard();
    TWijk_UI other(nullptr);
    other.SetProvincie(ptNH);
    other.SetVerstedelijking(4);
    other.ApplyProvinceMobData();
    other.SetTreeView(&tree);
    other.FillTreeView(&tree);
    other.PasteFromClipBoard(false);
    ASSERT_EQ(other.GetGebouwList().Count(), 1);
    auto *pasted = dynamic_cast<TGebouwScenarioW *>(other.GetGebouwList().GetGebouw(0)->GetOntwerp());
    EXPECT_DOUBLE_EQ(pasted->GetHabitantCount(), ProvincieList.Object<TMobData>(ptNH)->GetGemHHGrootte());
    // Guards the check above it: if both provinces had the same household size, a pasted dwelling
    // that kept its old number would pass unnoticed.
    EXPECT_NE(ProvincieList.Object<TMobData>(ptNH)->GetGemHHGrootte(),
              ProvincieList.Object<TMobData>(ptGr)->GetGemHHGrootte());
    // As after reading the neighbourhood from a file, which hands it everything again.
    const THanded pastedHanded = Handed(other);
    other.ApplyProvinceMobData();
    other.ApplyEnergyMix();
    EXPECT_TRUE(Handed(other) == pastedHanded);
}

TEST_F(Wijk, IndexPairRoundsHalvesToEven)
{
    // The design index is 100 * r / d, rounded: 250 / 200 gives 125. Halves go to the even side:
    // 12.5 becomes 12, 37.5 becomes 38, 0.5 becomes 0 and 1.5 becomes 2. The reference is 100,
    // unless either cost is 0, which makes both indexes 0.
    const struct {
        double d, r, ontw, ref;
    } cases[] = {{200, 250, 125, 100}, {8, 1, 12, 100},  {8, 3, 38, 100}, {0, 250, 0, 0},
                 {200, 0, 0, 0},       {400, 2, 0, 100}, {400, 6, 2, 100}};
    for (const auto &c : cases) {
        const auto [ontw, ref] = TWijk::IndexPair(c.d, c.r);
        EXPECT_DOUBLE_EQ(ontw, c.ontw) << c.d << " " << c.r;
        EXPECT_DOUBLE_EQ(ref, c.ref) << c.d << " " << c.r;
    }
}

TEST_F(Wijk, IndexGoesIntoBothSidesAndTheirModules)
{
    // Costs of 200 for the design and 250 for the reference give 100 * 250 / 200 = 125; the
    // reference itself stands at 100.
    PutKosten(*Ontwerp().ResultDataAs<TResultData>(), 200);
    PutKosten(*Referentie().ResultDataAs<TResultData>(), 250);
    wijk.CalculateWijkIndex();
    EXPECT_DOUBLE_EQ(Ontwerp().ResultDataAs<TResultData>()->GetIndexValue(), 125);
    EXPECT_EQ(Ontwerp().ResultDataAs<TResultData>()->GetIndexDescription(), "Wijk-index - ");
    EXPECT_DOUBLE_EQ(Referentie().ResultDataAs<TResultData>()->GetIndexValue(), 100);
    // The index of the head must also be handed to the modules below it, of which the materials
    // module is taken as the example.
    EXPECT_DOUBLE_EQ(Ontwerp().GetKidList().DataNodes(0)->ResultDataAs<TResultData>()->GetIndexValue(), 125);

    // Design cost 0: both indexes 0, the reference modules still show 100.
    Ontwerp().ResultDataAs<TResultData>()->Clear();
    Ontwerp().ResultDataAs<TResultData>()->GetMilieuEffect().ClearMilieuEffect();
    PutKosten(*Ontwerp().ResultDataAs<TResultData>(), 0);
    wijk.CalculateWijkIndex();
    EXPECT_DOUBLE_EQ(Ontwerp().ResultDataAs<TResultData>()->GetIndexValue(), 0);
    EXPECT_DOUBLE_EQ(Referentie().ResultDataAs<TResultData>()->GetIndexValue(), 0);
    EXPECT_DOUBLE_EQ(Referentie().GetKidList().DataNodes(0)->ResultDataAs<TResultData>()->GetIndexValue(),
                     100);
}

TEST_F(Wijk, MaterialsAreWeighedByTheNumberOfVisibleBuildings)
{
    // Cost times count gives 2 * 96 = 192 and 3 * 26 = 78, together 270. The shares are 192 / 270
    // = 71.11 % and 78 / 270 = 28.89 %. The hidden building adds nothing to the total.
    const struct {
        int count;
        double kosten;
        bool visible;
    } buildings[] = {{2, 96, true}, {3, 26, true}, {1, 50, false}};
    for (const auto &b : buildings) {
        TGebouw *building = wijk.InsertWN();
        auto *scenario = dynamic_cast<TGebouwScenario *>(building->GetOntwerp());
        scenario->SetBuildingCount(b.count);
        scenario->SetVisible(b.visible);
        PutKosten(*scenario->GetMatModule()->ResultDataAs<TResultData>(), b.kosten);
    }
    auto *mat = dynamic_cast<TMatModule_Wijk *>(Ontwerp().GetKidList().DataNodes(0));
    mat->Calculate();
    auto *result = mat->ResultDataAs<TResultDataMatWyk>();
    ASSERT_NE(result, nullptr);
    EXPECT_DOUBLE_EQ(result->GetWonTotaal(), 270);
    // The hidden building keeps its entry, with share 0, so that the positions in the distribution
    // remain those of the building list.
    ASSERT_EQ(result->GetVerdelingW().size(), 3u);
    EXPECT_NEAR(result->GetVerdelingW()[0], 71.1111111111, 1e-8);
    EXPECT_NEAR(result->GetVerdelingW()[1], 28.8888888889, 1e-8);
    EXPECT_DOUBLE_EQ(result->GetVerdelingW()[2], 0);
}

TEST_F(Wijk, StreamsAndReadsBackEqual)
{
    wijk.SetDescription("Zuid");
    wijk.SetMemo({"regel een", "regel twee"});
    wijk.SetProvincie(ptGe);
    // Grade 3 differs from the 2 a new neighbourhood starts with, so a value that is not streamed
    // cannot pass by way of the default.
    wijk.SetVerstedelijking(3);
    wijk.GetEnergieMix().SetElWind(0, 12.5);
    wijk.InsertWN();
    wijk.InsertWO();
    List().GetGebouw(1)->GetOntwerp()->SetDescription("Bestaand blok");
    const QByteArray bytes = WriteNode(wijk);

    TWijk_UI copy(nullptr);
    // The node read into already has its own name, modules and defaults, which the stream has to
    // replace.
    ReadNode(copy, bytes);
    EXPECT_EQ(copy.GetDescription(), "Zuid");
    EXPECT_EQ(copy.GetMemo(), QStringList({"regel een", "regel twee"}));
    EXPECT_EQ(copy.GetProvincie(), ptGe);
    EXPECT_EQ(copy.GetVerstedelijking(), 3);
    EXPECT_DOUBLE_EQ(copy.GetEnergieMix().GetElWind(0), 12.5);
    ASSERT_EQ(copy.GetGebouwList().Count(), 2);
    // The concrete class of the building must come back from the stream, not just its data.
    EXPECT_NE(dynamic_cast<TGebouw_WO_UI *>(copy.GetGebouwList().GetGebouw(1)), nullptr);
    EXPECT_EQ(copy.GetGebouwList().GetGebouw(1)->GetOntwerp()->GetDescription(), "Bestaand blok");
    EXPECT_EQ(copy.GetOntwerp()->GetDescription(), "Ontwerp Zuid");
    // Writing the copy again and comparing all bytes also covers the streamed fields that the
    // checks above do not name.
    EXPECT_EQ(WriteNode(copy), bytes);
}

TEST_F(Wijk, AWrongHeadIsRefused)
{
    TDataNode other(nullptr);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        // The content is wrapped in a section with another name than a neighbourhood's, so that
        // reading must stop at the head.
        writer->StartSection("TAnders", QString());
        other.WriteToStream(*writer);
        writer->EndSection();
    }
    try {
        ReadNode(wijk, bytes);
        FAIL() << "no exception";
    } catch (const EVdException &e) {
        // The message names the head that was expected, not the "TAnders" that was found.
        EXPECT_EQ(e.Message(), "Invalid header: TWijk");
    }
}

} // namespace

namespace {

TEST_F(Wijk, TheNeighbourhoodEnergyModuleCountsItsDwellings)
{
    wijk.InsertWN();
    wijk.InsertWN();
    auto *first = dynamic_cast<TGebouwScenarioW *>(List().GetGebouw(0)->GetOntwerp());
    ASSERT_NE(first, nullptr);
    // Only the first dwelling gets another count; the second keeps 1, so that swapped or summed
    // entries would show.
    first->SetBuildingCount(3);
    auto *energie = dynamic_cast<TENWijk *>(Ontwerp().GetKidList().DataNodes(1));
    ASSERT_NE(energie, nullptr);
    energie->Calculate();
    // The array has one entry per building in list order, each with its own count: 3 and 1, not a
    // single total of 4.
    const TGebInfoArray &won = energie->ResultDataAs<TResultData>()->GetWonArray();
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0].Cnt, 3);
    EXPECT_EQ(won[1].Cnt, 1);
}

} // namespace

namespace {

TEST_F(Wijk, ACopiedDwellingPastesIntoAnotherNeighbourhoodAsACopy)
{
    QTreeWidget tree;
    tree.setObjectName(QStringLiteral("TreeOntwerp"));
    wijk.SetTreeView(&tree);
    TGebouw *source = wijk.InsertWN();
    source->GetOntwerp()->SetDescription(QStringLiteral("Rijwoning"));
    source->CopyToClipBoard();
    TWijk_UI other(nullptr);
    other.SetTreeView(&tree);
    other.FillTreeView(&tree);
    other.PasteFromClipBoard(false);
    // Pasting a second time checks that the first paste leaves the clipboard filled, and that the
    // prefix is put before the copied name once instead of piling up.
    other.PasteFromClipBoard(false);
    ASSERT_EQ(other.GetGebouwList().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TGebouw *copy = other.GetGebouwList().GetGebouw(i);
        EXPECT_EQ(copy->GetOntwerp()->GetDescription(), QStringLiteral("Kopie van Rijwoning")) << i;
        // A copy that kept the source's id would make two nodes answer to the same number.
        EXPECT_NE(copy->GetOntwerp()->GetID(), source->GetOntwerp()->GetID()) << i;
    }
    // Four modules and the two pasted buildings; the neighbourhood copied from still has its
    // single one.
    EXPECT_EQ(other.GetOntwerp()->GetKidList().Count(), 4 + 2);
    EXPECT_EQ(List().Count(), 1);
}

} // namespace
