// VdDataNode.cpp
#include "core/VdDataNode.h"

#include "core/VdActions.h"
#include "core/VdIdDispatch.h"
#include "core/VdImages.h"
#include "core/VdNodeClipboard.h"
#include "core/VdNodeFormHooks.h"
#include "core/VdProgramIdentity.h"
#include "core/VdReadWrite.h"
#include "core/VdTreeView.h"
#include "core/VdTreeWalker.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <typeinfo>

namespace {
// Neither pointer is owned here: nothing in this unit deletes them, so whoever registers an object
// keeps it alive and sets null before it goes. Both are null until then.
IInfoViewer *infoViewer = nullptr;
INodeClipboard *nodeClipboard = nullptr;

// A static inside a function is built on first use, so the handler can also be set or read before
// this unit's own statics would be ready. It is empty until set, and callers test it before
// calling.
TSelectTreeNodeHandler &selectTreeNodeHandler()
{
    static TSelectTreeNodeHandler handler;
    return handler;
}

TTreeNodeDeletionHandler &treeNodeDeletionHandler()
{
    static TTreeNodeDeletionHandler handler;
    return handler;
}

// The node whose handlers a form's events hold, kept on the form, so that a node being freed unhooks
// the events only when they are still its own and a form never calls into a freed node.
const char *const kEventNodeProperty = "vdEventNode";

// The address is stored as a plain number that is only compared, never turned back into a pointer,
// so a leftover value cannot lead to a freed node.
void SetEventNode(QObject *form, const TDataNode *node)
{
    form->setProperty(kEventNodeProperty, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
}

// A form that was never marked gives 0 here, which equals no living node's address.
bool IsEventNode(const QObject *form, const TDataNode *node)
{
    return form->property(kEventNodeProperty).value<quintptr>() == reinterpret_cast<quintptr>(node);
}

// The form as a widget, null when the node has none or it is gone.
QWidget *FormWidget(const QPointer<TBaseForm> &form)
{
    return form.isNull() ? nullptr : NodeFormHooks().Widget(form);
}

// A description typed into a form is kept to the length the files have always allowed.
constexpr int kMaxDescriptionLength = 255;
// User names are stored as short strings of this length.
constexpr int kMaxUserNameLength = 45;
} // namespace

void SetInfoViewer(IInfoViewer *viewer)
{
    infoViewer = viewer;
}

IInfoViewer *GetInfoViewer()
{
    return infoViewer;
}

void SetNodeClipboard(INodeClipboard *clipboard)
{
    nodeClipboard = clipboard;
}

INodeClipboard *GetNodeClipboard()
{
    return nodeClipboard;
}

void SetSelectTreeNodeHandler(TSelectTreeNodeHandler handler)
{
    selectTreeNodeHandler() = std::move(handler);
}

void SetTreeNodeDeletionHandler(TTreeNodeDeletionHandler handler)
{
    treeNodeDeletionHandler() = std::move(handler);
}

void NotifyTreeNodeDeletion(TDataNode *node)
{
    if (const TTreeNodeDeletionHandler &handler = treeNodeDeletionHandler())
        handler(node);
}

// The call is queued, so the handler runs from the event loop after the current code has finished
// changing the tree. The handler is looked up at that moment, not when posting: one set in between
// is used, and without one nothing happens.
void PostSelectTreeNode(int absoluteIndex)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [absoluteIndex] {
            if (const TSelectTreeNodeHandler &handler = selectTreeNodeHandler())
                handler(absoluteIndex);
        },
        Qt::QueuedConnection);
}

// ---- TDataNodeList --------------------------------------------------------------------------------------

void TDataNodeList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

TDataNode *TDataNodeList::DataNodes(int index) const
{
    CheckIndex(index);
    return FItems.at(index);
}

void TDataNodeList::SetDataNodes(int index, TDataNode *node)
{
    CheckIndex(index);
    FItems[index] = node;
}

int TDataNodeList::Add(TDataNode *node)
{
    FItems.append(node);
    return Count() - 1;
}

void TDataNodeList::Insert(int index, TDataNode *node)
{
    // CheckIndex would be too strict here: an index equal to Count() is valid and appends. With
    // three nodes, 3 is accepted by Insert but refused by Delete.
    if (index < 0 || index > Count())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    FItems.insert(index, node);
}

// Takes the pointer out of the list without freeing the node; freeing stays with the caller.
void TDataNodeList::Delete(int index)
{
    CheckIndex(index);
    FItems.removeAt(index);
}

// Returns the index the node had, or a negative number when the list does not hold it. DeleteKid
// relies on this to free only nodes that were really its kids.
int TDataNodeList::Remove(const TDataNode *node)
{
    const int index = IndexOf(node);
    if (index >= 0)
        FItems.removeAt(index);
    return index;
}

// ---- TDataNode ------------------------------------------------------------------------------------------

TDataNode::TDataNode(TDataNode *parent)
    : FParentNode(parent), FID(TIdDispatch::GetId(kIdGroupNodes)),
      FLifeToken(std::make_shared<TDataNode *>(this))
{
    // The new node takes over the parent's view but is not yet in the parent's kid list; InsertKid
    // puts it there.
    if (parent)
        SetTreeView(parent->GetTreeView());
}

TDataNode::~TDataNode()
{
    // Kids first, so that their tree nodes go before this node's (which would take them along).
    for (int i = 0; i < FKidList.Count(); ++i)
        delete FKidList.DataNodes(i);
    FKidList.Clear();
    if (QWidget *form = FormWidget(Form); form && IsEventNode(form, this)) {
        NodeFormHooks().BindEvents(Form, nullptr);
        SetEventNode(form, nullptr);
    }
    *FLifeToken = nullptr;
    // The shared token is emptied before this point, so anything still holding it while the tree
    // item is destroyed reads null instead of a node that is half gone.
    delete FTreeNode;
    FTreeNode = nullptr;
}

QString TDataNode::ClassName() const
{
    return QStringLiteral("TDataNode");
}

void TDataNode::SetAlleenLezen(bool value)
{
    FAlleenLezen = value;
    for (TDataNode *kid : GetKidList())
        kid->SetAlleenLezen(value);
}

void TDataNode::SetResultData(std::unique_ptr<IResultData> value)
{
    FResultData = std::move(value);
}

void TDataNode::SetActionList(std::unique_ptr<TTreeActionList> list)
{
    FActionList = std::move(list);
}

TDataNodeList &TDataNode::GetKidList()
{
    return FKidList;
}

QString TDataNode::GetDescription() const
{
    return FDescription;
}

// The flag goes down the whole branch. A hidden node only forgets its tree item, which the tree
// owns, so later calls such as SetDescription and SelectOwnTreeNode leave the tree alone.
void TDataNode::SetVisible(bool value)
{
    FVisible = value;
    for (TDataNode *kid : GetKidList())
        kid->SetVisible(value);
    if (!value)
        FTreeNode = nullptr;
}

void TDataNode::SetDescription(const QString &value)
{
    FDescription = value;
    if (FTreeNode)
        FTreeNode->setText(0, value);
}

// This and SetRefResultsInTree do the same work, because SetEnergieMixDefaultFlags marks the
// design and the reference side in one call.
void TDataNode::SetOntwResultsInTree(QObject *)
{
    SetEnergieMixDefaultFlags();
}

void TDataNode::SetRefResultsInTree(QObject *)
{
    SetEnergieMixDefaultFlags();
}

bool TDataNode::ReadForm()
{
    return true;
}

// The form is hidden, not destroyed, so ShowForm can bring it back.
void TDataNode::CloseForm()
{
    if (QWidget *form = FormWidget(Form))
        form->hide();
}

void TDataNode::FillForm()
{
    if (Form.isNull())
        return;
    NodeFormHooks().ShowDescription(Form, GetDescription());
    NodeFormHooks().SetAlleenLezen(Form, GetAlleenLezen());
}

void TDataNode::SetActionKidListEnabled(const QString &aOwnAction, bool aEnabled, bool aToKidsOfKids)
{
    // The recursion ends at a node that does not hold the action itself. The state of this node's
    // own action is not changed here.
    if (!FActionList || FActionList->GetActionIndexByName(aOwnAction) < 0)
        return;
    for (TDataNode *kid : GetKidList()) {
        TTreeActionList *kidActions = kid->GetActionList();
        // A kid without an action list is passed over together with everything below it.
        if (!kidActions)
            continue;
        kidActions->LogActions(kidActions->GetActionIndexByName(aOwnAction))->setEnabled(aEnabled);
        if (aToKidsOfKids)
            kid->SetActionKidListEnabled(aOwnAction, aEnabled, aToKidsOfKids);
    }
}

void TDataNode::CopyOwnActionToKids(const QString &aOwnAction, bool aToKidsOfKids)
{
    if (!FActionList)
        return;
    const int index = FActionList->GetActionIndexByName(aOwnAction);
    if (index < 0)
        return;
    const TLogAbleAction *own = FActionList->LogActions(index);
    for (TDataNode *kid : GetKidList()) {
        // A kid without an action list gets one first, so the copy has somewhere to go. The copy
        // shares the handler and tag of this node's action.
        if (!kid->GetActionList())
            kid->SetActionList(std::make_unique<TTreeActionList>(this));
        TTreeActionList *kidActions = kid->GetActionList();
        const int copy = kidActions->AddNewAction(own->text(), own->GetOnLogExecute(), own->Tag(), QString(),
                                                  own->ImageIndex());
        // The enabled state is not among the arguments of AddNewAction, so it is carried over in a
        // separate step.
        kidActions->LogActions(copy)->setEnabled(own->isEnabled());
        if (aToKidsOfKids)
            kid->CopyOwnActionToKids(aOwnAction, aToKidsOfKids);
    }
}

void TDataNode::CopyKid(TDataNode *) {}

void TDataNode::CopyKidAndShow(TDataNode *kid)
{
    // CopyKid does nothing in this class. An override is expected to put the copy at the end of
    // the kid list, since the branch filled next is that of the last kid. The selection goes to
    // the kid passed in, which is the source and not the copy.
    CopyKid(kid);
    const TDataNodeList &kids = GetKidList();
    if (!kids.IsEmpty())
        kids.Last()->FillTreeView(nullptr);
    if (kid)
        kid->SelectOwnTreeNode();
}

void TDataNode::DeleteKid(TDataNode *kid)
{
    // The kid leaves the list before it is freed, so the list never holds a dead pointer. A node
    // that is not in this list is not freed.
    if (FKidList.Remove(kid) >= 0)
        delete kid;
}

void TDataNode::DeleteKidAndShow(TDataNode *kid)
{
    // The position is taken before the deletion, because afterwards the kid can no longer be
    // found. A kid that is not in the list counts as position 0.
    const int found = GetKidList().IndexOf(kid);
    const int index = found < 0 ? 0 : found;
    const int countBefore = GetKidList().Count();

    if (kid)
        kid->CloseForm();
    {
        // The tree is not repainted while the kid and its tree nodes go.
        QTreeWidget *tree = FTreeNode ? FTreeNode->treeWidget() : nullptr;
        // The earlier state is remembered rather than assumed, so when a caller has already
        // switched updates off they stay off afterwards.
        const bool wasUpdating = tree && tree->updatesEnabled();
        if (tree)
            tree->setUpdatesEnabled(false);
        // The destructor restores the updates at the end of the block, also when the deletion
        // throws, and before the next node is selected below.
        struct UnlockCanvas {
            QTreeWidget *tree;
            bool wasUpdating;
            ~UnlockCanvas()
            {
                if (tree)
                    tree->setUpdatesEnabled(wasUpdating);
            }
        } unlock{tree, wasUpdating};
        DeleteKid(kid);
    }

    const TDataNodeList &kids = GetKidList();
    if (kids.IsEmpty()) {
        SelectOwnTreeNode();
        return;
    }
    // The kid that took the deleted one's place, or the one before it when the last kid went.
    const bool wasLast = index >= countBefore - 1;
    // With four kids, deleting index 1 selects index 1 again, the former third kid; deleting index
    // 3 selects index 2. The early return for an empty list is needed here, since the upper bound
    // of the clamp would otherwise be -1.
    const int next = std::clamp(wasLast ? index - 1 : index, 0, kids.Count() - 1);
    kids.DataNodes(next)->SelectOwnTreeNode();
}

void TDataNode::DescriptionChanged(QObject *)
{
    if (Form.isNull() || !FTreeNode)
        return;
    // An edit in the tree travels from the item to the node and on to the form.
    // DescriptionFormChanged goes the other way, from the form to the node and its item.
    SetDescription(FTreeNode->text(0));
    NodeFormHooks().ShowDescription(Form, GetDescription());
}

void TDataNode::DescriptionFormChanged(QObject *)
{
    if (Form.isNull())
        return;
    // When the form gives no text the description stays as it was. Longer text is cut: of 300
    // typed characters the first 255 are kept.
    if (const std::optional<QString> typed = NodeFormHooks().TypedDescription(Form))
        SetDescription(typed->left(kMaxDescriptionLength));
}

void TDataNode::FillTreeView(QTreeWidget *treeNodes)
{
    // The state must be saved before the walk changes the items. The walker has its own block so
    // that it is finished and destroyed before the state is restored.
    const std::shared_ptr<ITreeviewStore> store = SaveNodeTreeState(this);
    if (!FTreeView || !GetVisible())
        return;
    {
        TFillTreeWalker walker(this, treeNodes);
        walker.StartWalk(wmDepthFirst);
    }
    store->RestoreState(rmExpNewExpEmpty);
}

void TDataNode::HideKid(TDataNode *kid)
{
    kid->SetVisible(false);
}

void TDataNode::HideKidAndFillTree(TDataNode *kid)
{
    kid->SetVisible(false);
    // The tree is refilled only when this node has an item in an enabled tree. Otherwise just the
    // visible flag changes and the tree waits for a later fill.
    if (FTreeNode && FTreeNode->treeWidget() && FTreeNode->treeWidget()->isEnabled()) {
        FillTreeView(nullptr);
        SelectOwnTreeNode();
    }
}

void TDataNode::ShowKid(TDataNode *kid)
{
    kid->SetVisible(true);
}

void TDataNode::ShowKidAndFillTree(TDataNode *kid)
{
    kid->SetVisible(true);
    if (FTreeNode && FTreeNode->treeWidget() && FTreeNode->treeWidget()->isEnabled()) {
        FillTreeView(nullptr);
        SelectOwnTreeNode();
    }
}

void TDataNode::InsertKid(TDataNode *kid)
{
    // From here on this node owns the kid and frees it in its destructor, so a kid belongs in one
    // list only and is added once.
    FKidList.Add(kid);
}

void TDataNode::InsertKidAndShow(TDataNode *kid)
{
    InsertKid(kid);
    const TDataNodeList &kids = GetKidList();
    // The kid's branch is filled before the selection below, because SelectOwnTreeNode does
    // nothing for a node without a tree item.
    if (!kids.IsEmpty())
        kids.Last()->FillTreeView(nullptr);
    kid->FillForm();
    kid->SelectOwnTreeNode();
}

void TDataNode::Select()
{
    SetActiveNode(nullptr);
}

void TDataNode::SetActions()
{
    QWidget *form = FormWidget(Form);
    if (!form)
        return;
    // The form may have been bound to another node before. Marking it with this node tells that
    // node's destructor to leave the events alone.
    SetEventNode(form, this);
    NodeFormHooks().BindEvents(Form, this);
}

// Null selects this node itself, which is how Select uses it. The form events are bound to this
// node even when another node is selected.
void TDataNode::SetActiveNode(TDataNode *node)
{
    (node ? node : this)->SelectOwnTreeNode();
    SetActions();
}

void TDataNode::SetTreeView(QTreeWidget *treeView)
{
    // A calculation binds the whole tree to its other view and back: most nodes hold the view already,
    // and taking a guarded pointer anew costs more than the walk to them.
    if (FTreeView.data() != treeView)
        FTreeView = treeView;
    for (TDataNode *kid : GetKidList())
        kid->SetTreeView(treeView);
}

void TDataNode::SetTreeViewWithin(QTreeWidget *treeView, const TDataNode *unit)
{
    // No unit means no limit, so the whole branch gets the view.
    if (!unit) {
        SetTreeView(treeView);
        return;
    }
    if (FTreeView.data() != treeView)
        FTreeView = treeView;
    for (TDataNode *kid : GetKidList()) {
        // A kid that belongs to another unit is skipped with its whole branch and keeps its old
        // view. A kid without a unit is still entered, as nodes below it may belong to the wanted
        // one. For unit A with kids A, B and a plain node, A and the plain node are visited and B
        // is not.
        const TDataNode *kidUnit = kid->GetCalculationUnit();
        if (!kidUnit || kidUnit == unit)
            kid->SetTreeViewWithin(treeView, unit);
    }
}

void TDataNode::ShowAndSelect()
{
    FillTreeView(nullptr);
    SelectOwnTreeNode();
}

void TDataNode::ShowForm(QWidget *parent)
{
    if (IInfoViewer *viewer = GetInfoViewer())
        viewer->SetViewInfoOnMainForm();
    QWidget *form = FormWidget(Form);
    if (!form)
        return;
    // Changing the parent hides a widget in Qt, so it is done only when the parent differs, and
    // the show() at the end is needed to make the form visible again.
    if (form->parentWidget() != parent) {
        form->setParent(parent);
        if (parent && parent->layout())
            parent->layout()->addWidget(form);
    }
    // The events are bound before the form is filled, so an event raised by the filling reaches
    // this node and not the one the form showed before.
    SetActions();
    FillForm();
    form->show();
}

void TDataNode::WriteToStream(IWriter &writer) const
{
    // ReadFromStream reads these fields in the same order and under the same names. A change here
    // needs the same change there, with a version check for streams written earlier.
    writer.WriteInteger(FID, QStringLiteral("ID"));
    writer.WriteString(FDescription, QStringLiteral("Description"));
    writer.WriteBoolean(FVisible, QStringLiteral("Visible"));
    writer.WriteBoolean(FAlleenLezen, QStringLiteral("AlleenLezen"));
}

void TDataNode::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    // Everything is read into locals first and assigned at the end, so a read that throws in this
    // method leaves the node's own fields as they were.
    int32_t id = 0;
    QString description;
    bool visible = true;
    reader.ReadInteger(id, QStringLiteral("ID"));
    reader.ReadString(description, QStringLiteral("Description"));
    reader.ReadBoolean(visible, QStringLiteral("Visible"));
    bool alleenLezen = false;
    // Streams up to version 114 do not hold this field: at 114 the value stays false, at 115 it is
    // read.
    if (GetCookieVersion(magicCookie) > 114)
        reader.ReadBoolean(alleenLezen, QStringLiteral("AlleenLezen"));
    // A pasted copy must not share ids with its source: it draws new ones.
    FID = TFreshNodeIds::Active() ? TIdDispatch::GetId(kIdGroupNodes) : id;
    FDescription = description;
    FVisible = visible;
    FAlleenLezen = alleenLezen;
}

// A plain node is its own counterpart in all three roles; TModule looks its counterpart up through
// the parent instead.
TDataNode *TDataNode::GetOntwBrother()
{
    return this;
}

TDataNode *TDataNode::GetRefBrother()
{
    return this;
}

TDataNode *TDataNode::GetResBrother()
{
    return this;
}

// Gives the position of the first kid of exactly the same class, which need not be this node:
// among kids of classes A, B and B, both B nodes get 1. A derived class does not match. Without a
// match the result is 0. The node must have a parent; BrotherModule checks that first.
int TDataNode::ModulePosition() const
{
    const TDataNodeList &kids = GetParent()->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        const TDataNode *kid = kids.DataNodes(i);
        if (kid && typeid(*kid) == typeid(*this))
            return i;
    }
    return 0;
}

TDataNode *TDataNode::BrotherModule(TDataNode *(TDataNode::*brooModule)(int)) const
{
    return GetParent() ? (GetParent()->*brooModule)(ModulePosition()) : nullptr;
}

void TDataNode::Calculate()
{
    if (FResultData)
        FResultData->Clear();
}

TDataNode *TDataNode::GetOntwBrooModule(int)
{
    return nullptr;
}

TDataNode *TDataNode::GetRefBrooModule(int)
{
    return nullptr;
}

TDataNode *TDataNode::GetResBrooModule(int)
{
    return nullptr;
}

// No value means that this node has no say, and SetEnergieMixDefaultFlags then asks the parent.
std::optional<bool> TDataNode::EnergieMixIsDefault() const
{
    return std::nullopt;
}

TEnergieMixSides TDataNode::GetEnergieMixSides() const
{
    return {};
}

QTreeWidgetItem *TDataNode::AddTreeNode(QTreeWidget *treeNodes, QTreeWidgetItem *parent)
{
    // Without a tree no item is made, and an item the node already has stays in FTreeNode.
    if (!treeNodes)
        return nullptr;
    // The item gets the shared life token rather than a bare pointer to the node, because the tree
    // can keep the item longer than the node exists.
    auto *item = new TNodeTreeItem(FLifeToken);
    item->setText(0, GetDescription());
    item->setData(0, TNodeTreeItem::kSelectedImageRole, 0);
    item->setData(0, TNodeTreeItem::kImageRole, FImageId);
    // The selected-image index names no picture of its own: a selected node keeps its image.
    item->setIcon(0, TreeImage(FImageId));
    // The tree (or the parent item) owns the item from here on.
    if (parent)
        parent->addChild(item);
    else
        treeNodes->addTopLevelItem(item);
    FTreeNode = item;
    return item;
}

void TDataNode::ReadFormEvent(QObject *)
{
    ReadForm();
}

// Only this node gets a new id; its kids keep theirs.
void TDataNode::ReIndentify()
{
    FID = TIdDispatch::GetId(kIdGroupNodes);
}

namespace {
// Detaches a form's data-changed event for its lifetime and binds it to the node's recalculation again
// however the scope ends.
class TDataChangedDetach {
public:
    // The form must exist at this point, so CalculateAll tests for it first. The node must outlive
    // this object.
    explicit TDataChangedDetach(TDataNode *node) : FNode(node)
    {
        NodeFormHooks().BindDataChanged(FNode->Form, nullptr);
    }
    ~TDataChangedDetach()
    {
        // The form may have been destroyed while the event was detached; then there is nothing to
        // bind again.
        if (!FNode->Form.isNull())
            NodeFormHooks().BindDataChanged(FNode->Form, FNode);
    }
    TDataChangedDetach(const TDataChangedDetach &) = delete;
    TDataChangedDetach &operator=(const TDataChangedDetach &) = delete;

private:
    TDataNode *FNode;
};
} // namespace

namespace {

// The limit of the running calculation: set by the outermost CalculateAll, kept by the ones inside it.
struct TCalculationScopeState {
    // Null has two meanings that Depth tells apart: no calculation is running (Depth 0), or one is
    // running without a limit (Depth above 0).
    const TDataNode *Unit = nullptr;
    int Depth = 0;
};

TCalculationScopeState &ScopeState()
{
    static TCalculationScopeState state;
    return state;
}

// The building a CalculateAll started at entrance is limited to: the first unit on the way up.
const TDataNode *CalculationUnitOf(const TDataNode *entrance)
{
    // The search starts at the entrance itself and goes up to the root. An entrance above all
    // units finds none, and its calculation is not limited.
    for (const TDataNode *node = entrance; node; node = node->GetParent())
        if (const TDataNode *unit = node->GetCalculationUnit())
            return unit;
    return nullptr;
}

} // namespace

TCalculationScope::TCalculationScope(const TDataNode *unit)
{
    TCalculationScopeState &state = ScopeState();
    // Only the outermost scope sets the unit. When a calculation of unit A starts another one
    // inside it, Depth goes from 1 to 2 and the unit passed by the inner one is ignored. On the
    // way back, 2 to 1 keeps A and 1 to 0 clears it.
    if (state.Depth++ == 0)
        state.Unit = unit;
}

TCalculationScope::~TCalculationScope()
{
    TCalculationScopeState &state = ScopeState();
    if (--state.Depth == 0)
        state.Unit = nullptr;
}

const TDataNode *TDataNode::GetCalculationUnit() const
{
    return nullptr;
}

bool TDataNode::CalculatesAboveBuildingsAgain() const
{
    return false;
}

const TDataNode *TDataNode::CalculationScope()
{
    return ScopeState().Unit;
}

void TDataNode::WidenCalculationScope()
{
    // Depth is left alone, so the limit is gone for the rest of the outermost calculation: a
    // nested CalculateAll cannot set it again.
    ScopeState().Unit = nullptr;
}

bool TDataNode::CalculationRunning()
{
    // Depth is tested and not Unit, because Unit is also null during a calculation without a
    // limit.
    return ScopeState().Depth > 0;
}

void TDataNode::CalculateAll(QObject *)
{
    // Declared first and so destroyed last: the form's event is bound again before the scope ends,
    // also when the walk throws.
    const TCalculationScope scope(CalculationUnitOf(this));
    // Reading the form must not start a second calculation through the form's own event; the event is
    // bound again however the walk ends, so later edits keep recalculating after a failed calculation.
    std::optional<TDataChangedDetach> detached;
    // The optional lets the detaching depend on the form and still last until the end of the
    // method, past this block.
    if (!Form.isNull()) {
        detached.emplace(this);
        // A form that fails validation is calculated with the values the node holds.
        ReadForm();
    }
    TCalculateWalker walker(this);
    walker.StartWalk(wmDepthFirstBottomUp);
}

void TDataNode::SetEnergieMixDefaultFlags()
{
    const TEnergieMixSides sides = GetEnergieMixSides();
    if (!sides.Ontwerp && !sides.Referentie)
        return;
    bool isDefault = true;
    // The nearest node that gives an answer decides, starting with this one; answers further up
    // are not asked for. If no node up to the root answers, the mix counts as default.
    for (const TDataNode *node = this; node; node = node->GetParent()) {
        if (const std::optional<bool> answer = node->EnergieMixIsDefault()) {
            isDefault = *answer;
            break;
        }
    }
    // A missing side, or a node without result data, is passed over.
    const auto flag = [isDefault](const TDataNode *node) {
        if (node && node->GetResultData())
            node->GetResultData()->SetIsEnergieMixDefault(isDefault);
    };
    flag(sides.Ontwerp);
    flag(sides.Referentie);
    if (!sides.Ontwerp)
        return;
    // Counted on the design side; a reference side with fewer kids is not read past its end.
    const TDataNodeList &ontwKids = sides.Ontwerp->GetKidList();
    // Only the direct kids are flagged, paired by position. With five design kids and three
    // reference kids, positions 3 and 4 are flagged on the design side alone.
    for (int i = 0; i < ontwKids.Count(); ++i) {
        flag(ontwKids.DataNodes(i));
        if (sides.Referentie && i < sides.Referentie->GetKidList().Count())
            flag(sides.Referentie->GetKidList().DataNodes(i));
    }
}

void TDataNode::TreeNodeDeleted(const QTreeWidgetItem *item)
{
    // The comparison matters when the node has already been given a new item: the deletion of its
    // old item must not clear the pointer to the new one.
    if (FTreeNode == item)
        FTreeNode = nullptr;
}

void TDataNode::SelectOwnTreeNode()
{
    if (FTreeNode && FTreeNode->treeWidget())
        FTreeNode->treeWidget()->setCurrentItem(FTreeNode);
}

TDataNode *DataNodeOf(const QTreeWidgetItem *item)
{
    // The type test makes the cast below valid, since a tree can also hold items that are not
    // TNodeTreeItem.
    if (!item || item->type() != TNodeTreeItem::kType)
        return nullptr;
    return static_cast<const TNodeTreeItem *>(item)->DataNode();
}

// ---- TRootDataNode --------------------------------------------------------------------------------------

TRootDataNode::TRootDataNode() : TDataNode(nullptr)
{
    FCreatedDate = QDateTime::currentDateTime();
    // Copied instead of reading the clock again, so a new root starts with two equal dates.
    FChangedDate = FCreatedDate;
    FCreatedBy = CurrentUserName().left(kMaxUserNameLength);
    FChangedBy = FCreatedBy;
}

TRootDataNode::~TRootDataNode() = default;

QString TRootDataNode::ClassName() const
{
    return QStringLiteral("TRootDataNode");
}

void TRootDataNode::SetChangedBy(const TUserNameType &value)
{
    FChangedBy = value.left(kMaxUserNameLength);
}

void TRootDataNode::SetCreatedBy(const TUserNameType &value)
{
    FCreatedBy = value.left(kMaxUserNameLength);
}

QByteArray TRootDataNode::WriteSnapshot() const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer gets its own block so that it is destroyed while the buffer is still open,
        // and anything it writes at its end is still part of the data.
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        WriteToStream(*writer);
    }
    buffer.close();
    return data;
}

// Compares a fresh snapshot byte for byte with the one StoreData kept. Before the first StoreData
// there is nothing to compare with and the answer is false. Each later call writes the data out in
// full, so it is not a cheap test.
bool TRootDataNode::IsModified() const
{
    if (!ProjectDataStream)
        return false;
    return WriteSnapshot() != *ProjectDataStream;
}

// Saving, loading and printing have no general form here: a root class that supports them must
// override these methods, as the base versions throw.
bool TRootDataNode::SaveToFile(const QString &)
{
    throw EAbstractError(QStringLiteral("Abstract error"));
}

bool TRootDataNode::LoadFromFile(const QString &)
{
    throw EAbstractError(QStringLiteral("Abstract error"));
}

void TRootDataNode::PrintReport(const QStringList &, const QStringList &, int)
{
    throw EAbstractError(QStringLiteral("Abstract error"));
}

void TRootDataNode::StoreData()
{
    // Replaces the state that IsModified compares with, so changes made before this call no longer
    // count as modifications.
    ProjectDataStream = WriteSnapshot();
}

// ---- TModule --------------------------------------------------------------------------------------------

QString TModule::ClassName() const
{
    return QStringLiteral("TModule");
}

// The three brother lookups differ only in the question put to the parent, which is asked with
// this module's position. The result is null without a parent, or when the parent gives the base
// answer.
TDataNode *TModule::GetOntwBrother()
{
    return BrotherModule(&TDataNode::GetOntwBrooModule);
}

TDataNode *TModule::GetRefBrother()
{
    return BrotherModule(&TDataNode::GetRefBrooModule);
}

TDataNode *TModule::GetResBrother()
{
    return BrotherModule(&TDataNode::GetResBrooModule);
}

// The generating methods do nothing by default, so a module class overrides just those that apply
// to it and callers need not test the class first.
void TModule::GenRefModuleRijtjes(const TRefInvoerFields &) {}
void TModule::GenRefModuleAppart(const TRefInvoerFields &) {}
void TModule::GenRefModuleTweeOnderEen(const TRefInvoerFields &) {}
void TModule::GenRefModuleVrijstaand(const TRefInvoerFields &) {}
void TModule::GenRefModuleKantoor(const TRefInvoerFields &) {}
void TModule::GenRefModuleSchoolBasis(const TRefInvoerFields &) {}
void TModule::GenRefModuleSchoolMiddel(const TRefInvoerFields &) {}
void TModule::GenRefModuleSchoolHoger(const TRefInvoerFields &) {}
void TModule::GenRefModuleGezondh(const TRefInvoerFields &) {}
void TModule::GenGebruikersModuleKantoor() {}
void TModule::GenGebruikersModuleSchool() {}
