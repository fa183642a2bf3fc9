// Walk orders, refusals, the climb to the root, the highest id and the nested busy cursor.
#include "support/NodeTestTree.h"

#include "core/VdTreeWalker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTreeWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Records the visit order; refuses the nodes named in Refused.
class TRecordingWalker : public TTreeWalker {
public:
    using TTreeWalker::TTreeWalker;
    // Pointers in the order of visiting; the nodes stay with the tree under test.
    QList<TDataNode *> Visited;
    // Matched by description. Left empty, nothing is refused.
    QStringList Refused;

protected:
    void VisitNode(TDataNode *node) override { Visited.append(node); }
    // Refusing a node keeps it from being visited; whether its kids are still reached depends on
    // the walk mode.
    bool AcceptNode(TDataNode *node) override { return !Refused.contains(node->GetDescription()); }
};

// R(A(A1, A2), B)
struct SmallTree {
    TTestNode R{nullptr, QStringLiteral("R")};
    TTestNode *A = R.AddKid(QStringLiteral("A"));
    TTestNode *A1 = A->AddKid(QStringLiteral("A1"));
    TTestNode *A2 = A->AddKid(QStringLiteral("A2"));
    TTestNode *B = R.AddKid(QStringLiteral("B"));
};

// Expected orders are descriptions joined by commas, to be compared with the joined visit list.
struct WalkCase {
    TWalkModes mode;
    const char *expected;
    const char *expectedWithoutA; // when A is refused
};

class WalkOrder : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkOrder, VisitsTheSmallTreeInItsOrder)
{
    SmallTree tree;
    TRecordingWalker walker(&tree.R);
    walker.StartWalk(GetParam().mode);
    EXPECT_EQ(Descriptions(walker.Visited).join(QLatin1Char(',')), QString::fromLatin1(GetParam().expected));
}

TEST_P(WalkOrder, RefusingANodeSkipsItsSubtreeOnlyInTheDepthFirstModes)
{
    SmallTree tree;
    TRecordingWalker walker(&tree.R);
    // A1 and A2 are not refused themselves. Depth-first gives "R,B" because they are reached
    // through A, while breadth-first gives "R,B,A1,A2".
    walker.Refused = {QStringLiteral("A")};
    walker.StartWalk(GetParam().mode);
    EXPECT_EQ(Descriptions(walker.Visited).join(QLatin1Char(',')),
              QString::fromLatin1(GetParam().expectedWithoutA));
}

TEST_P(WalkOrder, AWalkStartedAtALeafCoversTheWholeTree)
{
    SmallTree tree;
    // The walker climbs from its entrance to the topmost node before walking, so a start at A1
    // must give the same order as one at R.
    TRecordingWalker walker(tree.A1);
    walker.StartWalk(GetParam().mode);
    EXPECT_EQ(walker.Root(), &tree.R);
    EXPECT_EQ(Descriptions(walker.Visited).join(QLatin1Char(',')), QString::fromLatin1(GetParam().expected));
}

// Bottom-up is the exact reverse of depth-first: R,A,A1,A2,B becomes B,A2,A1,A,R. The two reverse
// modes visit this tree alike, since B has no kids; they differ in the refused column, where the
// breadth-first one still reaches A2 and A1.
INSTANTIATE_TEST_SUITE_P(Modes, WalkOrder,
                         ::testing::Values(WalkCase{wmDepthFirst, "R,A,A1,A2,B", "R,B"},
                                           WalkCase{wmReverseDepthFirst, "R,B,A,A2,A1", "R,B"},
                                           WalkCase{wmBreadthFirst, "R,A,B,A1,A2", "R,B,A1,A2"},
                                           WalkCase{wmReverseBreadthFirst, "R,B,A,A2,A1", "R,B,A2,A1"},
                                           WalkCase{wmDepthFirstBottomUp, "B,A2,A1,A,R", "B,R"}));

TEST(TreeWalker, AWalkerWithoutEntrancePointVisitsNothing)
{
    // There is no node to climb from, so the walk ends before it starts and raises nothing.
    TRecordingWalker walker(nullptr);
    walker.StartWalk(wmDepthFirst);
    EXPECT_TRUE(walker.Visited.isEmpty());
}

TEST(TreeWalker, ARefusedParentStopsTheClimbToTheRoot)
{
    class TNoClimbWalker : public TRecordingWalker {
    public:
        using TRecordingWalker::TRecordingWalker;

    protected:
        // Asked during the climb about the parent to go to. Refusing R makes A the top of the
        // walk, so B, which hangs under R, is left out.
        bool AcceptParent(TDataNode *node) override { return node->GetDescription() != QLatin1String("R"); }
    };
    SmallTree tree;
    TNoClimbWalker walker(tree.A1);
    walker.StartWalk(wmDepthFirst);
    EXPECT_EQ(Descriptions(walker.Visited), (QStringList{"A", "A1", "A2"}));
}

TEST(CalculateWalker, CalculatesChildrenBeforeParents)
{
    // Stands before the root because the nodes write to it. The kids log here too, although it is
    // handed to the root alone.
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    TTestNode *a = root.AddKid(QStringLiteral("A"));
    a->AddKid(QStringLiteral("A1"));
    root.AddKid(QStringLiteral("B"));
    TCalculateWalker walker(a);
    walker.StartWalk(wmDepthFirstBottomUp);
    // The last kid comes first, hence B before A's branch. Starting at A does not limit the
    // calculation to that branch.
    EXPECT_EQ(log, (QStringList{"B", "A1", "A", "R"}));
}

TEST(CalculateWalker, AFailingCalculationEndsTheWalkAndReachesTheCaller)
{
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    // A logs its name before it throws, which is why it appears in the expected log.
    root.AddKid(QStringLiteral("A"))->ThrowOnCalculate = true;
    root.AddKid(QStringLiteral("B"));
    TCalculateWalker walker(&root);
    EXPECT_THROW(walker.StartWalk(wmDepthFirstBottomUp), EVdException);
    // R is missing: after the exception no further node is calculated, and what was done before it
    // stays done.
    EXPECT_EQ(log, (QStringList{"B", "A"}));
}

namespace {

// A node that stands for a building in the tree, as a building's scenario does.
class TBuildingNode : public TTestNode {
public:
    // The building is kept by pointer and not owned, so it has to outlive this node.
    TBuildingNode(TDataNode *parent, const QString &name, const TDataNode *building, QStringList *log)
        : TTestNode(parent, name, log), FBuilding(building)
    {
    }
    // Ties the node to its building; the walkers and the limited binding below are given the
    // building, not this node.
    const TDataNode *GetCalculationUnit() const override { return FBuilding; }

private:
    const TDataNode *FBuilding;
};

// A root that may calculate the nodes above the buildings again itself, as the project does.
class TAgainRoot : public TTestNode {
public:
    using TTestNode::TTestNode;
    // Off by default, in which case the walk calculates the nodes above the buildings as usual.
    bool Again = false;
    bool CalculatesAboveBuildingsAgain() const override { return Again; }
};

// R(W(M(M1), S(S1), T(T1))): W, M and M1 above the buildings, S and T the nodes of the buildings s and t,
// S1 and T1 parts of those.
struct BuildingTree {
    // Declared first because the nodes made below hold a pointer to it.
    QStringList Log;
    // The buildings stand outside the tree and have no log. They serve as identities to compare
    // with, and come before R so that they outlive the nodes that point to them.
    TTestNode BuildingS{nullptr, QStringLiteral("s")};
    TTestNode BuildingT{nullptr, QStringLiteral("t")};
    TAgainRoot R{nullptr, QStringLiteral("R"), &Log};
    TTestNode *W = R.AddKid(QStringLiteral("W"));
    TTestNode *M = W->AddKid(QStringLiteral("M"));
    TTestNode *M1 = M->AddKid(QStringLiteral("M1"));
    // AddBuilding runs during initialisation and uses W and Log, so this line has to stay below
    // both.
    TTestNode *S = AddBuilding(QStringLiteral("S"), BuildingS);
    TTestNode *T = AddBuilding(QStringLiteral("T"), BuildingT);

    TTestNode *AddBuilding(const QString &name, const TDataNode &building)
    {
        auto node = std::make_unique<TBuildingNode>(W, name, &building, &Log);
        // Taken before the move, which leaves the unique_ptr empty while the node lives on under
        // W.
        TBuildingNode *raw = node.get();
        W->InsertKid(std::move(node));
        raw->AddKid(name + QLatin1Char('1'));
        return raw;
    }
};

} // namespace

TEST(CalculateWalker, LeavesTheNodesAboveTheBuildingsToARootThatCalculatesThemAgain)
{
    for (const bool again : {false, true}) {
        // A new tree for each pass, since the log would otherwise carry over the first pass's
        // names.
        BuildingTree tree;
        tree.R.Again = again;
        TCalculateWalker walker(tree.M1);
        walker.StartWalk(wmDepthFirstBottomUp);
        // With again set, M1, M and W drop out because the root does them itself. The root is
        // still calculated, last, and the buildings' nodes are the same in both cases.
        const QStringList expected = again ? QStringList{"T1", "T", "S1", "S", "R"}
                                           : QStringList{"T1", "T", "S1", "S", "M1", "M", "W", "R"};
        EXPECT_EQ(tree.Log, expected);
    }
}

TEST(CalculateAboveBuildingsWalker, CalculatesTheNodesAboveTheBuildingsAndOneBuildingsOwnNode)
{
    // With the building s given, its own node S is added, but neither its part S1 nor anything of
    // T. S comes before M1 because the walk takes the last kids first.
    const struct {
        bool WithBuilding;
        QStringList Expected;
    } cases[] = {{false, {"M1", "M", "W", "R"}}, {true, {"S", "M1", "M", "W", "R"}}};
    for (const auto &each : cases) {
        BuildingTree tree;
        // The filter is the building and not its node; S is found because its GetCalculationUnit
        // returns that building.
        TCalculateAboveBuildingsWalker walker(&tree.R, each.WithBuilding ? &tree.BuildingS : nullptr);
        walker.StartWalk(wmDepthFirstBottomUp);
        EXPECT_EQ(tree.Log, each.Expected);
    }
}

// Binding a tree for a calculation limited to one building binds that building's nodes and those above the
// buildings; the other buildings keep the view they hold. Unlimited, every node is bound.
TEST(TreeViewBinding, ALimitedBindingPassesOverTheOtherBuildings)
{
    // Both trees are declared outside the loop so that they outlive the nodes bound to them.
    QTreeWidget first;
    QTreeWidget second;
    for (const bool limited : {true, false}) {
        BuildingTree tree;
        // First binds the whole tree to one view, so that a node passed over below can be
        // recognised by still holding it.
        tree.R.SetTreeView(&first);
        tree.R.SetTreeViewWithin(&second, limited ? &tree.BuildingS : nullptr);
        // R, W and M1 lie above the buildings, S and S1 belong to the chosen one. S1 has no member
        // of its own in the struct and is fetched from S's kid list.
        for (TDataNode *node : {static_cast<TDataNode *>(&tree.R), static_cast<TDataNode *>(tree.W),
                                static_cast<TDataNode *>(tree.M1), static_cast<TDataNode *>(tree.S),
                                tree.S->GetKidList().DataNodes(0)})
            EXPECT_EQ(node->GetTreeView(), &second) << qPrintable(node->GetDescription());
        // T and its part keep the first view when the binding is limited to s, and get the second
        // when it is not.
        for (TDataNode *node : {static_cast<TDataNode *>(tree.T), tree.T->GetKidList().DataNodes(0)})
            EXPECT_EQ(node->GetTreeView(), limited ? &first : &second) << qPrintable(node->GetDescription());
    }
}

TEST(GetTreeHighId, FindsTheHighestIdFromAnyNode)
{
    SmallTree tree;
    tree.A2->SetID(500);
    tree.B->SetID(7);
    // The highest id is in A2 while the search starts at its sibling, so the answer requires the
    // climb to the root.
    EXPECT_EQ(GetTreeHighId(tree.A1), 500);
}

TEST(GetTreeHighId, IsOneWhenEveryIdIsZero)
{
    SmallTree tree;
    for (TDataNode *node : std::initializer_list<TDataNode *>{&tree.R, tree.A, tree.A1, tree.A2, tree.B})
        node->SetID(0);
    // The result has a floor of 1, which also applies when there is no node at all.
    EXPECT_EQ(GetTreeHighId(&tree.R), 1);
    EXPECT_EQ(GetTreeHighId(nullptr), 1);
}

bool ShowsHourglass()
{
    // Null when no override is active, which counts as no hourglass.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(BusyCursor, NestsAndRestoresTheCursorOnTheLastEnd)
{
    // An override that was there before, to check that the busy cursor puts back what it found and
    // does not just fall back to the default.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    BeginBusyCursor();
    BeginBusyCursor();
    EXPECT_TRUE(ShowsHourglass());
    EndBusyCursor();
    // One of the two begins is still open, so the hourglass has to stay.
    EXPECT_TRUE(ShowsHourglass());
    EndBusyCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    EndBusyCursor(); // surplus: harmless, and leaves the earlier cursor alone
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // The surplus end did not take the depth below zero, so a later begin still starts counting
    // from 0.
    EXPECT_EQ(BusyCursorDepth(), 0);
    // Override cursors are application-wide, so the cross set above is removed here to keep it out
    // of the other tests.
    QGuiApplication::restoreOverrideCursor();
}

TEST(BusyCursor, TheGuardEndsTheHourglassWhenAnExceptionLeaves)
{
    try {
        // Its destructor runs while the exception unwinds the stack, which closes the begin
        // without an explicit EndBusyCursor.
        TBusyCursorGuard busy;
        EXPECT_TRUE(ShowsHourglass());
        throw EVdException(QStringLiteral("mislukt"));
    } catch (const EVdException &) {
    }
    EXPECT_FALSE(ShowsHourglass());
    EXPECT_EQ(BusyCursorDepth(), 0);
}

} // namespace
