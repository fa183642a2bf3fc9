// VdTreeView.cpp
#include "core/VdTreeView.h"

#include "core/VdDataNode.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <utility>

TNodeTreeItem::TNodeTreeItem(std::shared_ptr<TDataNode *> lifeToken)
    : QTreeWidgetItem(kType), FLifeToken(std::move(lifeToken))
{
}

// Two duties in a fixed order: the tree's OnDeletion handler hears of this item and its
// descendants first, then the node is told that its tree item is gone. An item that is in no
// TNodeTreeWidget skips the first step.
TNodeTreeItem::~TNodeTreeItem()
{
    // Qt detaches the children from the view before deleting them, so the item being deleted reports
    // itself and everything below it while the view is still known.
    if (auto *tree = qobject_cast<TNodeTreeWidget *>(treeWidget()))
        tree->ReportDeletion(this);
    // Fetched only after the report, so it reflects whatever the OnDeletion handler did to the
    // node.
    if (TDataNode *node = DataNode())
        node->TreeNodeDeleted(this);
}

namespace {

// Paints and measures the labels by their one-line text.
class TLabelDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // Only the painted and measured text is shortened; the item keeps its full text. Values
        // that are not strings get Qt's usual formatting.
        return value.typeId() == QMetaType::QString ? TreeLabelText(value.toString())
                                                    : QStyledItemDelegate::displayText(value, locale);
    }
};

} // namespace

// Cuts at the first line break or at the length limit, whichever comes first. "Pump\nspare" stops
// with end at 4, keeps 4 characters and gives "Pump" plus the ellipsis; a text starting with a
// line break gives the ellipsis alone.
QString TreeLabelText(const QString &description)
{
    qsizetype end = std::min(description.size(), TNodeTreeWidget::kMaxLabelLength + 1);
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = description.at(i).unicode();
        if (c == u'\r' || c == u'\n' || c == u'\x2028' || c == u'\x2029') {
            end = i;
            break;
        }
    }
    if (end == description.size())
        return description;
    // What is left out is marked.
    qsizetype kept = std::min(end, TNodeTreeWidget::kMaxLabelLength - 1);
    // Cutting between the halves of a surrogate pair would leave an invalid character, so the
    // whole pair is dropped.
    if (kept > 0 && description.at(kept - 1).isHighSurrogate())
        --kept;
    return description.left(kept) + QChar(0x2026);
}

TNodeTreeWidget::TNodeTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    // The view does not take ownership of a delegate; the parent passed here is what deletes it.
    setItemDelegate(new TLabelDelegate(this));
}

void TNodeTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    HighlightCurrent();
}

void TNodeTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    QTreeWidget::mouseMoveEvent(event);
    HighlightCurrent();
}

void TNodeTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    HighlightCurrent();
}

// Makes the selection equal the current item, or empty if there is none. The mouse handlers call
// it after the base class, which may have moved the current item or changed the selection.
void TNodeTreeWidget::HighlightCurrent()
{
    QItemSelectionModel *selection = selectionModel();
    if (!selection)
        return;
    const QModelIndex current = currentIndex();
    const QModelIndexList selected = selection->selectedIndexes();
    if (!current.isValid()) {
        if (!selected.isEmpty())
            selection->clearSelection();
        return;
    }
    if (selected.size() != 1 || selected.front() != current)
        selection->select(current, QItemSelectionModel::ClearAndSelect);
}

// Goes from the item downwards, parent before children. An item without a node is not reported,
// but its children still are.
void TNodeTreeWidget::ReportDeletion(QTreeWidgetItem *item)
{
    if (!OnDeletion)
        return;
    if (TDataNode *node = DataNodeOf(item))
        OnDeletion(node);
    for (int i = 0; i < item->childCount(); ++i)
        ReportDeletion(item->child(i));
}

// Counts depth first from 0, collapsed branches included: with A holding B, followed by C, A is 0,
// B is 1 and C is 2. The walk is linear in the size of the tree.
int TreeItemAbsoluteIndex(const QTreeWidgetItem *item)
{
    if (!item || !item->treeWidget())
        return -1;
    int index = 0;
    for (QTreeWidgetItemIterator it(item->treeWidget()); *it; ++it, ++index) {
        if (*it == item)
            return index;
    }
    return -1;
}

// The inverse of TreeItemAbsoluteIndex, but a null tree or an index outside the tree raises
// instead of giving a marker value.
QTreeWidgetItem *TreeItemAtAbsoluteIndex(QTreeWidget *tree, int index)
{
    if (tree && index >= 0) {
        int position = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position) {
            if (position == index)
                return *it;
        }
    }
    throw ERangeError(QStringLiteral("Tree index out of bounds (%1)").arg(index));
}

namespace {
QTreeWidget *TreeOf(const QTreeWidgetItem *item)
{
    return item ? item->treeWidget() : nullptr;
}
} // namespace

TFillTreeWalker::TFillTreeWalker(TDataNode *entrancePoint, QTreeWidget *aTreeNodes)
    : TTreeWalker(entrancePoint), FTreeNodes(aTreeNodes)
{
    // Without a given tree, the one showing the parent is tried first, then the one showing the
    // node itself.
    if (!FTreeNodes && entrancePoint && entrancePoint->GetParent())
        FTreeNodes = TreeOf(entrancePoint->GetParent()->GetTreeNode());
    if (!FTreeNodes && entrancePoint)
        FTreeNodes = TreeOf(entrancePoint->GetTreeNode());
    if (!FTreeNodes)
        throw ENoTreeNodes(QStringLiteral("No TreeNodes"));
    // Must come after the lookup above, which may go through the very items deleted here. The
    // first top-level item takes its whole branch with it.
    if (FTreeNodes->topLevelItemCount() > 0)
        delete FTreeNodes->topLevelItem(0);
}

bool TFillTreeWalker::AcceptNode(TDataNode *node)
{
    return node->GetVisible();
}

// Relies on the parent having been visited earlier, since its tree item is where this node is
// attached.
void TFillTreeWalker::VisitNode(TDataNode *node)
{
    QTreeWidgetItem *parentItem = node->GetParent() ? node->GetParent()->GetTreeNode() : nullptr;
    // A parent's tree node from another tree (left from an earlier fill) is no place for this one.
    if (parentItem && parentItem->treeWidget() != FTreeNodes)
        parentItem = nullptr;
    node->AddTreeNode(FTreeNodes, parentItem);
}

// States are kept by node ID, not by item, so they can be applied after the tree has been refilled
// with new items.
void TTreeviewStore::SaveState()
{
    if (!FTreeView)
        return;
    StateList.clear();
    for (QTreeWidgetItemIterator it(FTreeView); *it; ++it) {
        if (const TDataNode *node = DataNodeOf(*it))
            StateList.emplace(node->GetID(), (*it)->isExpanded());
    }
}

// "New" means a node whose ID was not saved, "empty" an item without a node. With rmExpNewcolEmpty
// the former is expanded and the latter collapsed; saved nodes get their stored state in every
// mode.
void TTreeviewStore::RestoreState(TRestoreMode restoreMode)
{
    if (!FTreeView)
        return;
    const bool expandNew = restoreMode == rmExpNewExpEmpty || restoreMode == rmExpNewcolEmpty;
    const bool expandEmpty = restoreMode == rmExpNewExpEmpty || restoreMode == rmColNewExpEmpty;
    const bool wasUpdating = FTreeView->updatesEnabled();
    FTreeView->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(FTreeView); *it; ++it) {
        const TDataNode *node = DataNodeOf(*it);
        if (!node) {
            (*it)->setExpanded(expandEmpty);
            continue;
        }
        const auto stored = StateList.find(node->GetID());
        (*it)->setExpanded(stored != StateList.end() ? stored->second : expandNew);
    }
    FTreeView->setUpdatesEnabled(wasUpdating);
    FTreeView->viewport()->update();
}

// An empty result means the ID was not saved, as distinct from false, which means collapsed.
std::optional<bool> TTreeviewStore::StoredState(int id) const
{
    const auto stored = StateList.find(id);
    if (stored == StateList.end())
        return std::nullopt;
    return stored->second;
}

// A null tree still yields a store, whose SaveState and RestoreState then do nothing.
std::shared_ptr<ITreeviewStore> SaveTreeViewState(QTreeWidget *treeview)
{
    auto store = std::make_shared<TTreeviewStore>(treeview);
    store->SaveState();
    return store;
}

// Falls back to the parent's tree for a node that has no item in a tree itself.
std::shared_ptr<ITreeviewStore> SaveNodeTreeState(const TDataNode *node)
{
    QTreeWidget *tree = node ? TreeOf(node->GetTreeNode()) : nullptr;
    if (!tree && node && node->GetParent())
        tree = TreeOf(node->GetParent()->GetTreeNode());
    return SaveTreeViewState(tree);
}
