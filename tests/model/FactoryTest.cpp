// FactoryTest.cpp
#include "model/Factory.h"

#include "model/Cloner.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "results/VdResultaten.h"

#include <gtest/gtest.h>

namespace {

// Builds small model trees, through the factory or around a neighbourhood created on the stack,
// and checks parents, counts and descriptions after each change. Buildings enter through the
// Insert methods, which put them in one main list and also in a sub-list for their kind; later
// tests rely on both giving the same objects. Insertion order matters, as it decides the number in
// a description and the index used afterwards. Cloning and deleting are checked on the same
// structures.
TEST(Factory, AProjectHoldsOneNeighbourhoodWithItsThreeSubtrees)
{
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    ASSERT_EQ(project->GetWijkCount(), 1);
    auto *wijk = dynamic_cast<TWijk_UI *>(project->GetKidList().DataNodes(0));
    ASSERT_NE(wijk, nullptr);
    EXPECT_EQ(wijk->GetParent(), project.get());
    EXPECT_EQ(wijk->GetOntwerp()->GetParent(), wijk);
    EXPECT_EQ(wijk->GetReferentie()->GetParent(), wijk);
    EXPECT_EQ(wijk->GetResultaat()->GetParent(), wijk);
    EXPECT_EQ(wijk->GetOntwerp()->GetKidList().Count(), 4);
    EXPECT_EQ(wijk->GetResultaat()->GetKidList().Count(), 4);

    project->Insert();
    EXPECT_EQ(project->GetWijkCount(), 2);
}

TEST(Factory, BuildingsAreNumberedByTheCountBeforeThem)
{
    TWijk_UI wijk(nullptr);
    // Without a parent there is no count to number by, so the description comes without a leading
    // number.
    std::unique_ptr<TGebouw_WN_UI> loose = TFactory::CreateGebouwWN(nullptr);
    EXPECT_EQ(loose->GetDescription(), "Woningbouw Nieuwbouw");
    EXPECT_EQ(loose->GetOntwerp()->GetParent(), nullptr);

    wijk.InsertWO();
    wijk.InsertWN();
    EXPECT_EQ(wijk.GetGebouwList().GetGebouw(0)->GetDescription(), "0 Woningbouw Bestaande bouw");
    EXPECT_EQ(wijk.GetGebouwList().GetGebouw(1)->GetDescription(), "1 Woningbouw Nieuwbouw");
}

TEST(Factory, UtilityBuildingsAreNumberedLikeDwellings)
{
    TWijk_UI wijk(nullptr);
    std::unique_ptr<TGebouw_UO_UI> loose = TFactory::CreateGebouwUO(nullptr);
    EXPECT_EQ(loose->GetDescription(), "Utiliteit bestaande bouw");
    EXPECT_EQ(loose->GetOntwerp()->GetParent(), nullptr);

    wijk.InsertUN();
    wijk.InsertWN();
    // Numbers follow the main list, not the kind: this is the first building of its kind, yet it
    // gets 2 because two others stand before it.
    wijk.InsertUO();
    EXPECT_EQ(wijk.GetGebouwList().GetGebouw(0)->GetDescription(), "0 Utiliteit nieuwbouw");
    EXPECT_EQ(wijk.GetGebouwList().GetGebouw(2)->GetDescription(), "2 Utiliteit bestaande bouw");
    EXPECT_EQ(wijk.GetGebouwList().GetGebouwUNList(0), wijk.GetGebouwList().GetGebouw(0));
}

TEST(Cloner, ANeighbourhoodIntoAProjectBecomesANewEmptyOne)
{
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = dynamic_cast<TWijk_UI *>(project->GetKidList().DataNodes(0));
    wijk->InsertWN();
    std::unique_ptr<TDataNode> clone = TCloner::Clone(wijk);
    ASSERT_NE(dynamic_cast<TWijk_UI *>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetDescription(), "kopie <Nieuwe wijk>");
    // The source has one building, so a count of zero shows that the contents are not taken along.
    EXPECT_EQ(dynamic_cast<TWijk_UI *>(clone.get())->GetGebouwList().Count(), 0);

    // Clone answers with null, not an exception, for a node it does not copy here, for a
    // neighbourhood as target and for a null source, so callers must check the result.
    EXPECT_EQ(TCloner::Clone(wijk->GetOntwerp()), nullptr);
    TWijk_UI loose(nullptr);
    EXPECT_EQ(TCloner::Clone(wijk, &loose), nullptr);
    EXPECT_EQ(TCloner::Clone(nullptr), nullptr);
}

TEST(GebouwList, DeleteAndDuplicateKeepTheSubListsInStep)
{
    TWijk_UI wijk(nullptr);
    TGebouwList &list = wijk.GetGebouwList();
    wijk.InsertWO();
    wijk.InsertWN();
    // Kept to show that deleting index 0 moves this same object to the front instead of replacing
    // it.
    TGebouw *second = list.GetGebouw(1);
    wijk.DeleteBuilding(0, nullptr);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetGebouw(0), second);
    EXPECT_EQ(list.GetGebouwWOListCount(), 0);
    EXPECT_EQ(list.GetGebouwWNListCount(), 1);

    wijk.InsertWO();
    // The list now holds the WN building at 0 and the new WO at 1, so index 1 copies the WO; the
    // copy lands at index 2 and becomes the second entry in the WO sub-list.
    TGebouw *copy = wijk.DuplicateBuilding(1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetGebouw(2), copy);
    EXPECT_NE(dynamic_cast<TGebouw_WO_UI *>(copy), nullptr);
    EXPECT_EQ(list.GetGebouwWOListCount(), 2);
    EXPECT_EQ(list.GetGebouwWOList(1), copy);
    // Valid indexes end at Count() - 1, so with three buildings index 3 must throw.
    EXPECT_THROW(list.GetGebouw(3), ERangeError);
}

} // namespace
