// VdTreeView.h
#pragma once

#include "core/VdException.h"
#include "core/VdTreeWalker.h"

#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <functional>
#include <map>
#include <memory>

class TDataNode;

// A fill found no tree to fill: "No TreeNodes".
VD_DECLARE_EXCEPTION(ENoTreeNodes, EVdException);

// The tree-view node of a data node. It carries the node, its image index (kImageRole), shown as the
// index's picture, and its selected-image index (kSelectedImageRole). When the item goes, the node forgets
// it; when the node goes, the item no longer answers it.
class TNodeTreeItem : public QTreeWidgetItem {
public:
    static constexpr int kType = QTreeWidgetItem::UserType + 1;
    static constexpr int kImageRole = Qt::UserRole + 1;
    static constexpr int kSelectedImageRole = Qt::UserRole + 2;

    // lifeToken: the node's own token, which answers the node while it lives.
    explicit TNodeTreeItem(std::shared_ptr<TDataNode *> lifeToken);
    ~TNodeTreeItem() override;

    // The data node, or null when it was freed.
    TDataNode *DataNode() const { return *FLifeToken; }

private:
    std::shared_ptr<TDataNode *> FLifeToken;
};

// A tree view that reports the data nodes whose tree nodes are being deleted, before they go: the main
// window closes the active node's form when its tree node is deleted. The report covers the deleted item
// and every item below it.
//
// The highlight always marks the current item: a node that refuses to be left (its form holds an invalid
// value) takes the current item back while a click is being handled, and the click must not then leave
// its own item highlighted, so that the tree shows the node whose form the pane shows.
//
// A label shows the node's description on one line: up to its first line break, and no longer than a
// label can be read, what is left out marked by an ellipsis. The item keeps the whole description (an
// edit in place starts from it).
class TNodeTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    // The most characters a label shows.
    static constexpr qsizetype kMaxLabelLength = 256;

    explicit TNodeTreeWidget(QWidget *parent = nullptr);

    std::function<void(TDataNode *)> OnDeletion;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void HighlightCurrent();

    friend class TNodeTreeItem;
    void ReportDeletion(QTreeWidgetItem *item);
};

// The text a tree label shows for a description.
QString TreeLabelText(const QString &description);

// The position of item in the whole tree, counted in pre-order from the first top-level item (what the
// nodes post to the main window to have a node selected); -1 for null.
int TreeItemAbsoluteIndex(const QTreeWidgetItem *item);
// The item at an absolute index; an index beyond the tree's items raises "Tree index out of bounds (%d)".
QTreeWidgetItem *TreeItemAtAbsoluteIndex(QTreeWidget *tree, int index);

// Rebuilds a tree view from the data-node tree: the root is found by climbing every parent, invisible
// nodes are skipped with their subtrees, and each visible node gets its tree node under its parent's.
class TFillTreeWalker : public TTreeWalker {
public:
    // The target is aTreeNodes; when null, the tree that shows the entrance point's parent; else the one
    // of the entrance point's own tree node. Without a target raises "No TreeNodes". The target's first
    // node is deleted with all its descendants (the trees hold one root, so this empties the tree).
    TFillTreeWalker(TDataNode *entrancePoint, QTreeWidget *aTreeNodes);

    QTreeWidget *TreeNodes() const { return FTreeNodes; }

protected:
    bool AcceptNode(TDataNode *node) override;
    void VisitNode(TDataNode *node) override;

private:
    QTreeWidget *FTreeNodes;
};

// What a restore does with tree nodes the store does not know: the first word for nodes whose data node
// is new, the second for nodes that carry no data node. Exp expands, Col collapses.
enum TRestoreMode { rmExpNewExpEmpty, rmColNewExpEmpty, rmExpNewcolEmpty, rmColNewColEmpty };

// The expanded state of a tree view, kept by data-node id, so a rebuilt tree looks as before.
class ITreeviewStore {
public:
    virtual ~ITreeviewStore() = default;
    virtual void SetTreeview(QTreeWidget *treeview) = 0;
    virtual void SaveState() = 0;
    virtual void RestoreState(TRestoreMode restoreMode) = 0;
};

class TTreeviewStore final : public ITreeviewStore {
public:
    explicit TTreeviewStore(QTreeWidget *treeview = nullptr) : FTreeView(treeview) {}

    void SetTreeview(QTreeWidget *treeview) override { FTreeView = treeview; }
    // Remembers, for every tree node that carries a data node, whether it is expanded. Nothing without
    // a tree view.
    void SaveState() override;
    // Expands or collapses every tree node as remembered; unknown ones as restoreMode says. Nothing
    // without a tree view.
    void RestoreState(TRestoreMode restoreMode) override;

    // The remembered state of a node id, if any.
    std::optional<bool> StoredState(int id) const;

private:
    QPointer<QTreeWidget> FTreeView;
    // Data-node id to expanded; when two nodes share an id the first one counts.
    std::map<int, bool> StateList;
};

// A new store on the tree view with its state already saved.
std::shared_ptr<ITreeviewStore> SaveTreeViewState(QTreeWidget *treeview);
// The same for the tree view that shows node: its own tree node's, else its parent's tree node's, else
// none (a store whose operations do nothing).
std::shared_ptr<ITreeviewStore> SaveNodeTreeState(const TDataNode *node);
