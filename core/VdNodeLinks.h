// VdNodeLinks.h
#pragma once

#include <QString>

#include <functional>

class QObject;
class TDataNode;

// A handler that is told who fired it: the form whose control changed, the action that was triggered.
// The sender may be null when a node calls a handler itself.
using TNotifyEvent = std::function<void(QObject *sender)>;

// What a data node needs of the result data it owns: the environmental effects and costs that the
// calculation fills. The result data classes implement it.
class IResultData {
public:
    virtual ~IResultData() = default;

    // Sets every effect, cost and total back to zero before a node calculates anew.
    virtual void Clear() = 0;
    // Whether the neighbourhood's energy mix holds its built-in defaults; the result forms warn when not.
    virtual bool GetIsEnergieMixDefault() const = 0;
    virtual void SetIsEnergieMixDefault(bool value) = 0;
};

// The status bar's credit figure: refreshed whenever a node shows its form and after the project's
// calculation. The main window's info viewer implements it and registers itself.
class IInfoViewer {
public:
    virtual ~IInfoViewer() = default;
    virtual void SetViewInfoOnMainForm() = 0;
};

// The one info viewer of the program, or null while none is registered (tests, start-up).
void SetInfoViewer(IInfoViewer *viewer);
IInfoViewer *GetInfoViewer();

// Nodes that insert, paste or delete ask the main window to select the tree node at an absolute index of
// its active tree once the current event has finished, because the node that asks may be gone by then.
// The main window registers the handler; without one the request is dropped.
using TSelectTreeNodeHandler = std::function<void(int absoluteIndex)>;
void SetSelectTreeNodeHandler(TSelectTreeNodeHandler handler);
// Queues the request on the event loop; the handler runs after the caller's event has finished.
void PostSelectTreeNode(int absoluteIndex);

// A node that deletes itself from a tree tells the main window first, so that the main window closes the
// node's form without reading it back and forgets the node before it is freed. The main window registers
// the handler; without one the notice is dropped.
using TTreeNodeDeletionHandler = std::function<void(TDataNode *node)>;
void SetTreeNodeDeletionHandler(TTreeNodeDeletionHandler handler);
void NotifyTreeNodeDeletion(TDataNode *node);

// The private node clipboard: a neighbourhood or a building copied in the binary stream form, pasted at
// a node as a new one or as a building's reference. The clipboard registers itself; without one, copy
// and paste do nothing.
class INodeClipboard {
public:
    virtual ~INodeClipboard() = default;
    virtual void CopyToClipBoard(const TDataNode &node) = 0;
    virtual void PasteFromClipBoard(TDataNode &target, bool asRef) = 0;
};

void SetNodeClipboard(INodeClipboard *clipboard);
INodeClipboard *GetNodeClipboard();
