// Tree-view filling and the tree-state store.
#include "support/NodeTestTree.h"

#include "core/VdTreeView.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

// The tree's labels in pre-order, each indented by its depth.
QStringList Labels(QTreeWidget &tree)
{
    QStringList labels;
    // The iterator gives a null item past the end, which stops the loop. It has no filter flags,
    // so collapsed branches are listed as well and the labels say nothing about expansion.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        // Counts the ancestors by climbing to the top level. G1 passes W1 and P, so its depth is 2
        // and its label becomes "..G1".
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        labels.append(QString(depth, QLatin1Char('.')) + (*it)->text(0));
    }
    return labels;
}

// P(W1(G1, G2), W2) shown in a tree.
struct ShownTree {
    // Declared before the nodes so that it is destroyed after them: a freed node takes its tree
    // item along and needs the tree to be there still.
    TNodeTreeWidget tree;
    TTestNode project{nullptr, QStringLiteral("P")};
    // The kids belong to their parent, so these are plain pointers for the tests to use.
    // Initialisation follows declaration order, so a parent has to stand above its kids.
    TTestNode *w1 = project.AddKid(QStringLiteral("W1"));
    TTestNode *g1 = w1->AddKid(QStringLiteral("G1"));
    TTestNode *g2 = w1->AddKid(QStringLiteral("G2"));
    TTestNode *w2 = project.AddKid(QStringLiteral("W2"));

    ShownTree()
    {
        // The view has to be set before filling. A node without a view ignores the fill, even when
        // a tree is passed to it.
        project.SetTreeView(&tree);
        project.FillTreeView(&tree);
        // The first fill has no earlier state to restore; the main window expands the new tree.
        tree.expandAll();
    }
};

TEST(FillTreeView, BuildsTheTreeFromTheRootWithNodesAndImages)
{
    ShownTree shown;
    shown.g1->SetImageId(12);
    // A null target reuses the tree of the earlier fill, which works here because the nodes
    // already have items.
    shown.g1->FillTreeView(nullptr); // from a leaf: the whole tree is rebuilt
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G1", "..G2", ".W2"}));
    EXPECT_EQ(shown.tree.topLevelItemCount(), 1);
    // Fetched after the fill, since a refill deletes the old items and a pointer taken earlier
    // would dangle.
    QTreeWidgetItem *g1Item = shown.g1->GetTreeNode();
    ASSERT_NE(g1Item, nullptr);
    EXPECT_EQ(DataNodeOf(g1Item), shown.g1);
    EXPECT_EQ(g1Item->data(0, TNodeTreeItem::kImageRole).toInt(), 12);
    // SetImageId leaves the selected image alone, so that role keeps 0.
    EXPECT_EQ(g1Item->data(0, TNodeTreeItem::kSelectedImageRole).toInt(), 0);
    EXPECT_EQ(g1Item->parent(), shown.w1->GetTreeNode());
}

TEST(FillTreeView, KeepsACollapsedNodeCollapsedAndExpandsANewOne)
{
    ShownTree shown;
    ASSERT_TRUE(shown.w1->GetTreeNode()->isExpanded());
    shown.w1->GetTreeNode()->setExpanded(false);
    // Adding kids leaves the shown tree as it is. G3 and M get their items in the fill below,
    // which is also when the store meets them for the first time.
    TTestNode *g3 = shown.w2->AddKid(QStringLiteral("G3"));
    g3->AddKid(QStringLiteral("M"));

    shown.project.FillTreeView(nullptr);
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G1", "..G2", ".W2", "..G3", "...M"}));
    // The item is a new one, so the collapsed state must have been carried over by node across the
    // rebuild.
    EXPECT_FALSE(shown.w1->GetTreeNode()->isExpanded());
    EXPECT_TRUE(shown.project.GetTreeNode()->isExpanded());
    EXPECT_TRUE(g3->GetTreeNode()->isExpanded()) << "a node new to the store is expanded";
}

TEST(FillTreeView, FromAHiddenNodeLeavesTheTreeUntouched)
{
    ShownTree shown;
    // Kept to compare by address: a rebuild would give the project another item.
    QTreeWidgetItem *before = shown.project.GetTreeNode();
    shown.w2->SetVisible(false);
    shown.w2->FillTreeView(nullptr);
    EXPECT_EQ(shown.project.GetTreeNode(), before);
    // W2 is still listed, because hiding a node does not redraw the tree by itself.
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G1", "..G2", ".W2"}));
}

TEST(FillTreeView, HidingAKidAndRefillingRemovesItsBranch)
{
    ShownTree shown;
    shown.project.HideKidAndFillTree(shown.w1);
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W2"}));
    // After the refill the selection is on the node whose kid was hidden, not on a neighbour such
    // as W2.
    EXPECT_EQ(shown.tree.currentItem(), shown.project.GetTreeNode());
    // G1 itself still exists; it has merely lost its item together with the hidden branch.
    EXPECT_EQ(shown.g1->GetTreeNode(), nullptr);

    shown.project.ShowKidAndFillTree(shown.w1);
    // W1 returns in front of W2, so hiding keeps a kid's place among its siblings.
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G1", "..G2", ".W2"}));
}

TEST(FillTreeView, TheFirstFillOfAnEmptyTreeHasNoStateToRestore)
{
    QTreeWidget tree;
    TTestNode project(nullptr, QStringLiteral("P"));
    project.AddKid(QStringLiteral("W"))->AddKid(QStringLiteral("G"));
    project.SetTreeView(&tree);
    project.FillTreeView(&tree);
    EXPECT_EQ(Labels(tree), (QStringList{"P", ".W", "..G"}));
    // With no earlier state there is nothing to restore, so the rule that expands new nodes on a
    // refill does not apply and P stays collapsed.
    EXPECT_FALSE(project.GetTreeNode()->isExpanded());
}

TEST(FillTreeView, ANodeWithoutTreeViewChangesNothing)
{
    TTestNode loose(nullptr, QStringLiteral("Los"));
    QTreeWidget tree;
    // The node never got a view, so the tree passed here is not used as a substitute.
    loose.FillTreeView(&tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST(FillTreeView, WithoutAnyTargetRaisesNoTreeNodes)
{
    QTreeWidget tree;
    TTestNode project(nullptr, QStringLiteral("P"));
    project.SetTreeView(&tree);
    try {
        // The view is set but was never filled, so there are no items from which to find a target
        // when null is passed.
        project.FillTreeView(nullptr);
        FAIL() << "no exception";
    } catch (const ENoTreeNodes &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No TreeNodes"));
    }
}

TEST(FillTreeView, ReportsTheDeletedNodesOfTheOldTree)
{
    ShownTree shown;
    QList<TDataNode *> deleted;
    // Set after the first fill, so what is recorded comes from the refill. The old items are
    // reported in pre-order, parents before kids.
    shown.tree.OnDeletion = [&](TDataNode *node) { deleted.append(node); };
    shown.project.FillTreeView(nullptr);
    EXPECT_EQ(Descriptions(deleted), (QStringList{"P", "W1", "G1", "G2", "W2"}));
}

TEST(TreeNodes, AFreedNodeTakesItsTreeNodeAlongAndAClearedTreeForgetsTheNodes)
{
    ShownTree shown;
    // This frees G1 and its item disappears without a refill. The pointer shown.g1 must not be
    // used from here on.
    shown.w1->DeleteKid(shown.g1);
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G2", ".W2"}));

    QTreeWidgetItem *w2Item = shown.w2->GetTreeNode();
    // Clearing works in the other direction: the items go, the nodes stay, and their links to the
    // items become null.
    shown.tree.clear();
    EXPECT_EQ(shown.w2->GetTreeNode(), nullptr);
    Q_UNUSED(w2Item);
}

TEST(TreeNodes, AnItemThatOutlivesItsNodeAnswersNoNode)
{
    QTreeWidget first;
    QTreeWidget second;
    // Held by a unique_ptr so that the node can be freed halfway while both trees live on.
    auto project = std::make_unique<TTestNode>(nullptr, QStringLiteral("P"));
    project->SetTreeView(&first);
    project->FillTreeView(&first);
    project->SetTreeView(&second);
    project->FillTreeView(&second); // the first tree keeps its old item
    QTreeWidgetItem *stale = first.topLevelItem(0);
    ASSERT_NE(stale, nullptr);
    // As long as the node lives, the item left behind in the first tree still leads to it,
    // although the node now uses another item.
    EXPECT_EQ(DataNodeOf(stale), project.get());
    project.reset();
    EXPECT_EQ(DataNodeOf(stale), nullptr);
    // The item in the second tree was the node's current one, so it was removed with the node; the
    // stale one stays and answers null.
    EXPECT_EQ(second.topLevelItemCount(), 0);
}

TEST(TreeNodes, AbsoluteIndexCountsInPreOrder)
{
    ShownTree shown;
    // The positions are P 0, W1 1, G1 2, G2 3 and W2 4, so index 5 below is the first one out of
    // range. A null item gives -1 instead of an exception.
    EXPECT_EQ(TreeItemAbsoluteIndex(shown.project.GetTreeNode()), 0);
    EXPECT_EQ(TreeItemAbsoluteIndex(shown.g2->GetTreeNode()), 3);
    EXPECT_EQ(TreeItemAbsoluteIndex(shown.w2->GetTreeNode()), 4);
    EXPECT_EQ(TreeItemAtAbsoluteIndex(&shown.tree, 2), shown.g1->GetTreeNode());
    EXPECT_THROW(TreeItemAtAbsoluteIndex(&shown.tree, 5), ERangeError);
    EXPECT_EQ(TreeItemAbsoluteIndex(nullptr), -1);
}

TEST(TreeNodes, InsertKidAndShowRefillsAndSelectsTheNewKid)
{
    ShownTree shown;
    // Naming the parent here does not yet put G3 among its kids; InsertKidAndShow does that.
    auto *g3 = new TTestNode(shown.w2, QStringLiteral("G3"));
    TFakeForm form;
    g3->Form = &form;
    shown.w2->InsertKidAndShow(g3);
    EXPECT_EQ(Labels(shown.tree), (QStringList{"P", ".W1", "..G1", "..G2", ".W2", "..G3"}));
    EXPECT_EQ(shown.tree.currentItem(), g3->GetTreeNode());
    // Showing the new kid reaches its form as well as the tree's selection.
    EXPECT_EQ(form.DescriptionText(), QStringLiteral("G3"));
}

TEST(TreeNodes, SetActiveNodeSelectsTheGivenNodeOrItself)
{
    ShownTree shown;
    // The argument wins over the node the call is made on; Select then picks the node itself.
    shown.w1->SetActiveNode(shown.g2);
    EXPECT_EQ(shown.tree.currentItem(), shown.g2->GetTreeNode());
    shown.w1->Select();
    EXPECT_EQ(shown.tree.currentItem(), shown.w1->GetTreeNode());
    // The item's text follows the description at once, without a refill.
    shown.g1->SetDescription(QStringLiteral("G1 nieuw"));
    EXPECT_EQ(shown.g1->GetTreeNode()->text(0), QStringLiteral("G1 nieuw"));
}

// What a mode should do with the two kinds of item the store has no state for: newExpanded is for
// a node added after saving, emptyExpanded for an item without a node. With rmColNewExpEmpty the
// first is collapsed and the second expanded.
struct RestoreCase {
    TRestoreMode mode;
    bool newExpanded;
    bool emptyExpanded;
};

class RestoreModes : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreModes, TreatKnownNewAndEmptyTreeNodesAsTheModeSays)
{
    ShownTree shown;
    shown.w1->GetTreeNode()->setExpanded(false);
    shown.w2->GetTreeNode()->setExpanded(true);
    TTreeviewStore store(&shown.tree);
    store.SaveState();
    // State is looked up by node id, so it survives the refill below, which replaces the items.
    EXPECT_EQ(store.StoredState(shown.w1->GetID()), false);

    // A node the store never saw, and an item without node below it.
    TTestNode *g3 = shown.w2->AddKid(QStringLiteral("G3"));
    shown.project.FillTreeView(nullptr);
    auto *empty = new QTreeWidgetItem(QStringList{QStringLiteral("leeg")});
    g3->GetTreeNode()->addChild(empty);
    empty->addChild(new QTreeWidgetItem(QStringList{QStringLiteral("blad")}));
    // Turned against the saved state, so that the restore has something to put back.
    shown.w1->GetTreeNode()->setExpanded(true);

    store.RestoreState(GetParam().mode);
    // W1 and W2 were known when the state was saved, so they follow it whatever the mode; the mode
    // decides about the two unknown items.
    EXPECT_FALSE(shown.w1->GetTreeNode()->isExpanded());
    EXPECT_TRUE(shown.w2->GetTreeNode()->isExpanded());
    EXPECT_EQ(g3->GetTreeNode()->isExpanded(), GetParam().newExpanded);
    EXPECT_EQ(empty->isExpanded(), GetParam().emptyExpanded);
    EXPECT_TRUE(shown.tree.updatesEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoreModes,
                         ::testing::Values(RestoreCase{rmExpNewExpEmpty, true, true},
                                           RestoreCase{rmColNewExpEmpty, false, true},
                                           RestoreCase{rmExpNewcolEmpty, true, false},
                                           RestoreCase{rmColNewColEmpty, false, false}));

TEST(TreeviewStore, OfANodeWithoutTreeNodesDoesNothing)
{
    TTestNode project(nullptr, QStringLiteral("P"));
    TTestNode *kid = project.AddKid(QStringLiteral("K"));
    // Neither the kid nor its parent has an item, yet a store comes back, so callers can use it
    // without a null check.
    const std::shared_ptr<ITreeviewStore> store = SaveNodeTreeState(kid);
    ASSERT_NE(store, nullptr);
    store->SaveState();
    store->RestoreState(rmColNewColEmpty);
    EXPECT_EQ(SaveNodeTreeState(nullptr) != nullptr, true);
}

TEST(TreeviewStore, OfANodeUsesItsOwnOrItsParentsTree)
{
    ShownTree shown;
    shown.w1->GetTreeNode()->setExpanded(false);
    TTestNode *g3 = shown.w2->AddKid(QStringLiteral("G3")); // no tree node yet: the parent's tree
    const std::shared_ptr<ITreeviewStore> store = SaveNodeTreeState(g3);
    // Undone after saving. W1 lies outside G3's branch, so its collapse below shows that the whole
    // tree was stored.
    shown.w1->GetTreeNode()->setExpanded(true);
    store->RestoreState(rmExpNewExpEmpty);
    EXPECT_FALSE(shown.w1->GetTreeNode()->isExpanded());
}

TEST(TreeviewStore, KeepsOneStatePerTreeAcrossATabSwitch)
{
    ShownTree shown;
    shown.w1->GetTreeNode()->setExpanded(false);
    const std::shared_ptr<ITreeviewStore> designState = SaveTreeViewState(&shown.tree);

    QTreeWidget other;
    shown.project.SetTreeView(&other);
    shown.project.FillTreeView(&other);
    shown.project.SetTreeView(&shown.tree);
    shown.project.FillTreeView(&shown.tree);
    designState->RestoreState(rmColNewExpEmpty);
    EXPECT_FALSE(shown.w1->GetTreeNode()->isExpanded());
    // This mode collapses nodes the store does not know, so an expanded P shows that its state was
    // still held after the other tree was filled.
    EXPECT_TRUE(shown.project.GetTreeNode()->isExpanded());
}

} // namespace
