// VdTreeWalker.cpp
#include "core/VdTreeWalker.h"

#include "core/VdDataNode.h"

#include <QCursor>
#include <QGuiApplication>

#include <exception>
#include <vector>

TTreeWalker::TTreeWalker(TDataNode *entrancePoint) : FEntrancePoint(entrancePoint) {}

TTreeWalker::~TTreeWalker() = default;

bool TTreeWalker::AcceptParent(TDataNode *)
{
    return true;
}

bool TTreeWalker::AcceptNode(TDataNode *)
{
    return true;
}

void TTreeWalker::StartWalk(TWalkModes walkMode)
{
    if (!FEntrancePoint)
        return;
    FRoot = FEntrancePoint;
    while (FRoot->GetParent() && AcceptParent(FRoot->GetParent()))
        FRoot = FRoot->GetParent();

    switch (walkMode) {
    case wmDepthFirst:
        WalkDepthFirst(FRoot, false);
        break;
    case wmReverseDepthFirst:
        WalkDepthFirst(FRoot, true);
        break;
    case wmBreadthFirst:
        WalkBreadthFirst(false);
        break;
    case wmReverseBreadthFirst:
        WalkBreadthFirst(true);
        break;
    case wmDepthFirstBottomUp:
        WalkBottomUp(FRoot);
        break;
    }
}

// The kid list is read by index at every step: a visit may not reorder it, but reading it afresh keeps a
// walk from running past the end of a list that a visit shortened.
void TTreeWalker::WalkDepthFirst(TDataNode *node, bool reverse)
{
    if (!AcceptNode(node))
        return;
    VisitNode(node);
    const TDataNodeList &kids = node->GetKidList();
    if (reverse) {
        for (int i = kids.Count() - 1; i >= 0; --i) {
            if (i < kids.Count())
                WalkDepthFirst(kids.DataNodes(i), true);
        }
    } else {
        for (int i = 0; i < kids.Count(); ++i)
            WalkDepthFirst(kids.DataNodes(i), false);
    }
}

void TTreeWalker::WalkBottomUp(TDataNode *node)
{
    if (!AcceptNode(node))
        return;
    const TDataNodeList &kids = node->GetKidList();
    for (int i = kids.Count() - 1; i >= 0; --i) {
        if (i < kids.Count())
            WalkBottomUp(kids.DataNodes(i));
    }
    VisitNode(node);
}

// A refused node does not cut off its subtree here: its kids are queued all the same.
void TTreeWalker::WalkBreadthFirst(bool reverse)
{
    std::vector<TDataNode *> queue{FRoot};
    for (size_t next = 0; next < queue.size(); ++next) {
        TDataNode *node = queue[next];
        if (AcceptNode(node))
            VisitNode(node);
        const TDataNodeList &kids = node->GetKidList();
        if (reverse) {
            for (int i = kids.Count() - 1; i >= 0; --i)
                queue.push_back(kids.DataNodes(i));
        } else {
            for (int i = 0; i < kids.Count(); ++i)
                queue.push_back(kids.DataNodes(i));
        }
    }
}

namespace {

// Whether a node stands above the buildings: neither it nor a node it belongs to stands for a building.
bool AboveBuildings(const TDataNode *node)
{
    for (; node; node = node->GetParent())
        if (node->GetCalculationUnit())
            return false;
    return true;
}

// The failure that a calculation walk last passed on, with the name of the unit where it arose.
struct TFailureOrigin {
    std::exception_ptr Failure;
    QString Name;
};

TFailureOrigin &LastFailureOrigin()
{
    static TFailureOrigin origin;
    return origin;
}

} // namespace

void TCalculateWalker::VisitNode(TDataNode *node)
{
    // The root calculates the nodes above the buildings again once the walk is through: calculated now
    // as well, they would only be calculated twice.
    if (node != Root() && AboveBuildings(node) && Root()->CalculatesAboveBuildingsAgain())
        return;
    try {
        node->Calculate();
    } catch (...) {
        // The innermost walk that the failure passes knows where it arose: the unit of the node, named as
        // the person names it (a building by its design, on whichever side it failed). The walks around
        // it pass it on.
        TFailureOrigin &origin = LastFailureOrigin();
        const std::exception_ptr failure = std::current_exception();
        if (origin.Failure != failure) {
            origin.Failure = failure;
            origin.Name.clear();
            for (TDataNode *at = node; at; at = at->GetParent())
                if (at->GetCalculationUnit()) {
                    const TDataNode *design = at->GetOntwBrother();
                    origin.Name = (design ? design : at)->GetDescription();
                    break;
                }
        }
        throw;
    }
}

QString CalculationFailureOrigin()
{
    const TFailureOrigin &origin = LastFailureOrigin();
    const std::exception_ptr failure = std::current_exception();
    return failure && origin.Failure == failure ? origin.Name : QString();
}

bool TCalculateWalker::AcceptNode(TDataNode *node)
{
    const TDataNode *scope = TDataNode::CalculationScope();
    if (!scope)
        return true;
    const TDataNode *unit = node->GetCalculationUnit();
    return !unit || unit == scope;
}

bool TCalculateAboveBuildingsWalker::AcceptNode(TDataNode *node)
{
    if (const TDataNode *unit = node->GetCalculationUnit())
        return unit == FBuilding;
    const TDataNode *parent = node->GetParent();
    return !parent || !parent->GetCalculationUnit();
}

void TGetHighIdTreeWalker::VisitNode(TDataNode *node)
{
    if (node->GetID() > FHighId)
        FHighId = node->GetID();
}

int GetTreeHighId(TDataNode *entrancePoint)
{
    TGetHighIdTreeWalker walker(entrancePoint);
    walker.StartWalk(wmDepthFirst);
    return walker.GetHighId();
}

namespace {
// The nesting depth of the busy cursor; the cursor it replaced is kept on Qt's override-cursor stack.
uint16_t busyCursorCounter = 0;
} // namespace

void BeginBusyCursor()
{
    if (busyCursorCounter == 0 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++busyCursorCounter;
}

void EndBusyCursor()
{
    if (busyCursorCounter == 0)
        return;
    --busyCursorCounter;
    if (busyCursorCounter == 0 && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

int BusyCursorDepth()
{
    return busyCursorCounter;
}
