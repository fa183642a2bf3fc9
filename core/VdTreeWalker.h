// VdTreeWalker.h
#pragma once

#include <QString>

#include <cstdint>

class TDataNode;

// The orders in which a walker visits a tree.
enum TWalkModes {
    wmDepthFirst,          // pre-order, kids first to last
    wmReverseDepthFirst,   // pre-order, kids last to first
    wmBreadthFirst,        // level order, kids first to last
    wmReverseBreadthFirst, // level order, kids last to first
    wmDepthFirstBottomUp   // post-order, kids last to first: every kid before its parent
};

// Visits the nodes of a data-node tree. Every walk first climbs from the entrance point to the root, so a
// walk started anywhere covers the whole tree. A walker lives for one walk.
class TTreeWalker {
public:
    explicit TTreeWalker(TDataNode *entrancePoint);
    virtual ~TTreeWalker();
    TTreeWalker(const TTreeWalker &) = delete;
    TTreeWalker &operator=(const TTreeWalker &) = delete;

    // Runs the walk; nothing without an entrance point. A refused node (AcceptNode false) is skipped
    // with its whole subtree in the depth-first modes, and alone in the breadth-first modes.
    virtual void StartWalk(TWalkModes walkMode);

    TDataNode *EntrancePoint() const { return FEntrancePoint; }
    TDataNode *Root() const { return FRoot; }

protected:
    // What the walker does at a node.
    virtual void VisitNode(TDataNode *node) = 0;
    // Whether the root may climb to this parent; the base accepts every parent.
    virtual bool AcceptParent(TDataNode *node);
    // Whether the node is visited; the base accepts every node.
    virtual bool AcceptNode(TDataNode *node);

private:
    void WalkDepthFirst(TDataNode *node, bool reverse);
    void WalkBottomUp(TDataNode *node);
    void WalkBreadthFirst(bool reverse);

    TDataNode *FEntrancePoint;
    TDataNode *FRoot = nullptr;
};

// Calls Calculate on every node, children before parents and the last sibling first, when walked
// wmDepthFirstBottomUp. An exception in a node's calculation ends the walk and reaches the caller. While
// the running calculation is limited to one building, the nodes of the other buildings are passed over;
// the nodes above the buildings are passed over when the root calculates them again itself.
class TCalculateWalker : public TTreeWalker {
public:
    using TTreeWalker::TTreeWalker;

protected:
    void VisitNode(TDataNode *node) override;
    bool AcceptNode(TDataNode *node) override;
};

// Calls Calculate, children before parents when walked wmDepthFirstBottomUp, on the nodes above the
// buildings (those that stand for no building and are no part of one) and on the given building's own
// nodes (its scenario in the tree), but not on what those hold: for a pass after which nothing inside the
// buildings needs calculating again but that building's own sum of its modules. Without a building, only
// the nodes above the buildings.
class TCalculateAboveBuildingsWalker : public TCalculateWalker {
public:
    TCalculateAboveBuildingsWalker(TDataNode *entrancePoint, const TDataNode *building)
        : TCalculateWalker(entrancePoint), FBuilding(building)
    {
    }

protected:
    bool AcceptNode(TDataNode *node) override;

private:
    const TDataNode *FBuilding;
};

// Where the failure being handled arose, when a calculation walk passed it on: the name of the node's
// calculation unit (a building, by the name of its design); empty otherwise. Call it in a catch block.
QString CalculationFailureOrigin();

// Finds the highest node id of a tree (at least 1).
class TGetHighIdTreeWalker : public TTreeWalker {
public:
    using TTreeWalker::TTreeWalker;
    int GetHighId() const { return FHighId; }

protected:
    void VisitNode(TDataNode *node) override;

private:
    int FHighId = 1;
};

// The highest node id of the tree that holds entrancePoint; 1 when no id is higher (or no node given).
int GetTreeHighId(TDataNode *entrancePoint);

// The nested hourglass around long operations. The first Begin shows it; the End that matches the first
// Begin restores the cursor that was there before. Surplus Ends do nothing.
void BeginBusyCursor();
void EndBusyCursor();
// How deep the busy cursor is nested at the moment.
int BusyCursorDepth();

// Keeps the hourglass for the lifetime of the guard, also when an exception leaves the scope.
class TBusyCursorGuard {
public:
    TBusyCursorGuard() { BeginBusyCursor(); }
    ~TBusyCursorGuard() { EndBusyCursor(); }
    TBusyCursorGuard(const TBusyCursorGuard &) = delete;
    TBusyCursorGuard &operator=(const TBusyCursorGuard &) = delete;
};
