// VdDataNode.h
#pragma once

#include "core/VdException.h"
#include "core/VdNodeCast.h"
#include "core/VdNodeLinks.h"
#include "core/VdTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <memory>
#include <optional>
#include <utility>

class IReader;
class IWriter;
class QTreeWidgetItem;
class QWidget;
class TBaseForm;
class TDataNode;
class TGebruiksFunctie;
class TRefInvoerFields;
class TTreeActionList;

// An operation that the class does not implement was called (a root without file handling).
VD_DECLARE_EXCEPTION(EAbstractError, EVdException);

// The kid list of a data node: the kids in their order. The list itself owns nothing; a node frees the
// kids of its own list when it is freed.
class TDataNodeList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    // The entry at index; an index out of range raises "List index out of bounds (%d)".
    TDataNode *DataNodes(int index) const;
    void SetDataNodes(int index, TDataNode *node);

    int Add(TDataNode *node);
    void Insert(int index, TDataNode *node);
    void Delete(int index);
    // Removes the first entry that is node; answers its former index, -1 when absent.
    int Remove(const TDataNode *node);
    int IndexOf(const TDataNode *node) const { return static_cast<int>(FItems.indexOf(node)); }
    void Clear() { FItems.clear(); }
    TDataNode *First() const { return DataNodes(0); }
    TDataNode *Last() const { return DataNodes(Count() - 1); }

    QList<TDataNode *>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TDataNode *>::const_iterator end() const { return FItems.cend(); }

private:
    void CheckIndex(int index) const;

    QList<TDataNode *> FItems;
};

// The three trees of the main window.
enum TTreeStatus { trOntwerp, trReferentie, trResultaat };

// A neighbourhood's or a building's two sides whose result data carry the default-mix flag.
struct TEnergieMixSides {
    TDataNode *Ontwerp = nullptr;
    TDataNode *Referentie = nullptr;
};

// Every object of a project that one of the trees shows is a data node: a parent and owned kids, a
// description that is the tree label, an id, visibility and a read-only flag, the tree-view node that
// shows it, named actions, result data and the singleton form it docks while selected. The concrete node
// classes override the virtual operations below; each comment says what the base does and what an
// override is for. Only the _UI descendants bind a form.
class TDataNode {
public:
    // Draws a new id from group 1 and takes over the parent's tree view. The node does not insert itself
    // into the parent's kid list: the creator calls InsertKid.
    explicit TDataNode(TDataNode *parent);
    // Frees the kids (first to last), the action list and the result data, and deletes the tree node.
    virtual ~TDataNode();
    TDataNode(const TDataNode &) = delete;
    TDataNode &operator=(const TDataNode &) = delete;

    // The section head a node writes and the name the clipboard carries. Every class that writes its own
    // section overrides it with its class name.
    virtual QString ClassName() const;

    // ---- Properties -------------------------------------------------------------------------------
    TDataNode *GetParent() const { return FParentNode; }
    int GetID() const { return FID; }
    void SetID(int value) { FID = value; }
    int GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }
    int GetImageId() const { return FImageId; }
    void SetImageId(int value) { FImageId = value; }
    TTreeStatus GetTreeStatus() const { return FTreeStatus; }
    void SetTreeStatus(TTreeStatus value) { FTreeStatus = value; }
    bool GetVisible() const { return FVisible; }
    bool GetAlleenLezen() const { return FAlleenLezen; }
    // Stores the flag and sets it on every kid, recursively.
    void SetAlleenLezen(bool value);
    bool GetCanChangeDescription() const { return FCanChangeDescription; }
    void SetCanChangeDescription(bool value) { FCanChangeDescription = value; }
    // The tree-view node that shows this node now, or null.
    QTreeWidgetItem *GetTreeNode() const { return FTreeNode; }
    void SetTreeNode(QTreeWidgetItem *node) { FTreeNode = node; }
    // The tree view this node and its subtree are bound to, or null.
    QTreeWidget *GetTreeView() const { return FTreeView; }

    IResultData *GetResultData() const { return FResultData.get(); }
    // The result data as its concrete class, or null when it is none or of another class.
    template <class T> T *ResultDataAs() const { return NodeCast<T>(FResultData.get()); }
    void SetResultData(std::unique_ptr<IResultData> value);

    TTreeActionList *GetActionList() const { return FActionList.get(); }
    // Gives the node its action list (an earlier one is freed).
    void SetActionList(std::unique_ptr<TTreeActionList> list);

    // The singleton form that shows this node; it belongs to the application; null for nodes without a
    // form, and null again once the form is gone (at program end the forms may go before the project).
    QPointer<TBaseForm> Form;

    // ---- Virtual operations, in the order of the node protocol --------------------------------------

    // The kids as the trees and the walks see them. Base: the owned kid list. A neighbourhood overrides
    // it to answer the side that belongs to the tree view it is bound to.
    virtual TDataNodeList &GetKidList();
    const TDataNodeList &GetKidList() const { return const_cast<TDataNode *>(this)->GetKidList(); }
    // The description. Overrides compose it from other values.
    virtual QString GetDescription() const;
    // Stores Visible on this node and every kid; hiding forgets the tree nodes. Overrides keep linked
    // nodes (a building's scenarios) in step.
    virtual void SetVisible(bool value);
    // Stores the text and renames the tree node. Overrides pass the name on to linked nodes.
    virtual void SetDescription(const QString &value);
    // Fired after the design side calculated. Base: refreshes the energy-mix flags. A building or
    // neighbourhood override links its result node to the fresh result data.
    virtual void SetOntwResultsInTree(QObject *sender = nullptr);
    // The same after the reference side calculated.
    virtual void SetRefResultsInTree(QObject *sender = nullptr);
    // Reads the form back after validating it; false refuses and keeps the selection on this node.
    // Base: true. The _UI overrides validate and read their form.
    virtual bool ReadForm();
    // Hides the form when there is one. Overrides close forms of their own (charts).
    virtual void CloseForm();
    // Puts the description into the form's description field and passes AlleenLezen to the form.
    // The _UI overrides call this and fill their form's controls.
    virtual void FillForm();
    // Enables or disables the kids' copies of an own action (recursively when aToKidsOfKids). A kid
    // without an action list is passed over; a kid whose list lacks the action raises the list's
    // index error.
    virtual void SetActionKidListEnabled(const QString &aOwnAction, bool aEnabled, bool aToKidsOfKids);
    // Gives every kid a copy of an own action that still runs on this node (and, with aToKidsOfKids,
    // passes it further down), so that a kid's form can call its parent.
    virtual void CopyOwnActionToKids(const QString &aOwnAction, bool aToKidsOfKids);
    // Makes a copy of a kid inside this node. Base: nothing; containers that can copy override it.
    virtual void CopyKid(TDataNode *kid);
    // CopyKid, refill the tree from the last kid and select kid's tree node.
    virtual void CopyKidAndShow(TDataNode *kid);
    // Takes kid out of the owned kid list and frees it; a node that is not an own kid is left alone.
    // Overrides keep the lists that also refer to the kid in step.
    virtual void DeleteKid(TDataNode *kid);
    // Closes kid's form, deletes it and selects the kid now at its place, the one before it, or this
    // node when no kid is left.
    virtual void DeleteKidAndShow(TDataNode *kid);
    // Handler of an in-place rename in the tree: the tree node's text becomes the description and is
    // shown in the form's description field. Only for nodes with a form.
    virtual void DescriptionChanged(QObject *sender = nullptr);
    // Handler of the form's description edit: its text (at most 255 characters) becomes the
    // description and the tree node is renamed.
    virtual void DescriptionFormChanged(QObject *sender = nullptr);
    // Rebuilds the whole tree view from the root, keeping the expanded state by node id. treeNodes is
    // the target tree; null takes the tree that shows the parent, else the node's own.
    virtual void FillTreeView(QTreeWidget *treeNodes = nullptr);
    // Kid.Visible := false.
    virtual void HideKid(TDataNode *kid);
    // Hides kid, then refills the tree and selects this node when its tree view is enabled.
    virtual void HideKidAndFillTree(TDataNode *kid);
    // Kid.Visible := true.
    virtual void ShowKid(TDataNode *kid);
    // Shows kid, then refills the tree and selects this node when its tree view is enabled.
    virtual void ShowKidAndFillTree(TDataNode *kid);
    // Appends kid to the kid list; the node owns it from then on. Overrides also file the kid in lists
    // of their own.
    virtual void InsertKid(TDataNode *kid);
    // InsertKid, refill the tree from the last kid, fill kid's form and select kid's tree node.
    virtual void InsertKidAndShow(TDataNode *kid);
    // Selects this node in its tree view.
    virtual void Select();
    // Hooks the form's events to this node. Overrides call this and bind further form events to their
    // actions by caption.
    virtual void SetActions();
    // Selects node (this node when null) in its tree view, then SetActions.
    virtual void SetActiveNode(TDataNode *node);
    // Binds this node and its subtree to a tree view. A neighbourhood overrides it to switch its kid
    // list with the tree.
    virtual void SetTreeView(QTreeWidget *treeView);
    // The same for a calculation limited to one building (null: the whole tree): the nodes of the other
    // buildings, which such a calculation passes over, keep the view they hold.
    void SetTreeViewWithin(QTreeWidget *treeView, const TDataNode *unit);
    // Refills the tree and selects this node.
    virtual void ShowAndSelect();
    // Refreshes the status bar's figure, then docks the form into parent, hooks it, fills it and shows
    // it. Result nodes override it to build their charts.
    virtual void ShowForm(QWidget *parent);
    // Writes "ID", "Description", "Visible" and "AlleenLezen" into the section that the descendant
    // opened. Every persistent descendant opens its own section headed by its class name, calls this,
    // and writes its values and kids.
    virtual void WriteToStream(IWriter &writer) const;
    // Reads what WriteToStream wrote ("AlleenLezen" only from files of version 115 or later); the id read
    // replaces the constructor's id. Descendants check their own head first.
    virtual void ReadFromStream(IReader &reader, const TCookie &magicCookie);
    // This node's counterpart in the design tree. Base: the node itself.
    virtual TDataNode *GetOntwBrother();
    // Its counterpart in the reference tree. Base: the node itself.
    virtual TDataNode *GetRefBrother();
    // Its counterpart in the result tree. Base: the node itself.
    virtual TDataNode *GetResBrother();
    // Recalculates this node; the walk has calculated every kid before. Base: clears the result data.
    // Overrides call this and sum their kids or run their engines.
    virtual void Calculate();
    // The building this node stands for in a tree: a building's scenarios and result node answer their
    // building, and the building itself; every other node answers null. Base: null.
    virtual const TDataNode *GetCalculationUnit() const;
    // Whether this node, as the root a calculation walk ends at, calculates the nodes above the buildings
    // again itself once the walk has calculated the buildings: the walk leaves those nodes to it then.
    // Base: false.
    virtual bool CalculatesAboveBuildingsAgain() const;

    // ---- Links that the scenario, neighbourhood and building classes fill ----------------------------

    // The module at a position in the counterpart scenario of the design, reference or result tree. Base:
    // none. Scenarios and the result nodes that hold modules override them.
    virtual TDataNode *GetOntwBrooModule(int aModuleIndex);
    virtual TDataNode *GetRefBrooModule(int aModuleIndex);
    virtual TDataNode *GetResBrooModule(int aModuleIndex);
    // A neighbourhood answers whether its energy mix holds the built-in defaults. Base: no mix.
    virtual std::optional<bool> EnergieMixIsDefault() const;
    // A building answers its design and reference scenarios, a neighbourhood its design and reference
    // neighbourhood scenarios: the nodes whose result data carry the default-mix flag. Base: none.
    virtual TEnergieMixSides GetEnergieMixSides() const;

    // ---- Node clipboard (core/VdNodeClipboard.cpp) ---------------------------------------------------

    // Puts this node, with its class name and its tree view's name, on the clipboard in the private node
    // format. A failing write leaves the clipboard as it was.
    void CopyToClipBoard() const;
    // Pastes the clipboard's node at this node: into the node GetPasteTargetNode makes (asRef false), or
    // as the reference of the building here (asRef true, a refusal is reported). Every node read takes a
    // fresh id. Nothing when the clipboard holds no node. A payload that cannot be read whole (cut off,
    // damaged, or put there by another program) changes nothing: the node made for it goes again and the
    // message dialog says so. A whole paste ends with the calculation from this node; when it fails, the
    // pasted node goes again too.
    void PasteFromClipBoard(bool asRef);
    // Makes, at this paste place, the node that a copy of class aClassName is read into and answers it;
    // null where such a node cannot go. Base: null. The project, the neighbourhood and the building
    // scenarios override it.
    virtual TDataNode *GetPasteTargetNode(const QString &aClassName, TDataNode *pasteSourceNode);
    // Called on the node that a copy was just read into: marks it as a copy and answers the node to show
    // and select, null for none. Base: this node.
    virtual TDataNode *AfterPasteFromClipBoard(TDataNode *pasteSourceNode);
    // Paste as reference at this node: answers whether the building here took the copy. Base: false.
    virtual bool PasteAsRefFromClipBoard(IReader &reader, const QString &className, const QString &treeName);

    // ---- Operations every node shares ----------------------------------------------------------------

    // Owns kid from now on: the same as InsertKid.
    void InsertKid(std::unique_ptr<TDataNode> kid) { InsertKid(kid.release()); }
    // Adds a tree node for this node under parent (at the top when parent is null) in treeNodes and
    // remembers it; null when there is no tree.
    QTreeWidgetItem *AddTreeNode(QTreeWidget *treeNodes, QTreeWidgetItem *parent);
    // Handler of the form's "read back without recalculating" event.
    void ReadFormEvent(QObject *sender = nullptr);
    // Draws a new id from group 1.
    void ReIndentify();
    // Reads the form back and recalculates the project, children before parents. The form's
    // data-changed event is detached meanwhile and attached again afterwards, also when a calculation
    // raises (the exception still reaches the caller). Started at a node of a building, the calculation
    // covers that building and the nodes above the buildings: an edit inside one building changes no
    // other building, so theirs stay as they were calculated.
    void CalculateAll(QObject *sender = nullptr);
    // The building the running calculation is limited to; null when it covers the whole tree or none
    // runs. A calculation inside a calculation keeps the outer one's limit.
    static const TDataNode *CalculationScope();
    // The rest of the running calculation covers the whole tree: for a change that reaches beyond the
    // building it started in (a building came or went).
    static void WidenCalculationScope();
    // Whether a CalculateAll runs (a Calculate may be called on its own too).
    static bool CalculationRunning();
    // Sets IsEnergieMixDefault on the result data of a building's or neighbourhood's two sides and of
    // their kids; nothing for other nodes.
    void SetEnergieMixDefaultFlags();

protected:
    // For the module nodes of a scenario and of a result node: the position of the first kid of the
    // parent of exactly this node's class (0 when none), and the module at that position that the given
    // look-up of the parent (GetOntwBrooModule, GetRefBrooModule or GetResBrooModule) answers; null when
    // the node has no parent.
    int ModulePosition() const;
    TDataNode *BrotherModule(TDataNode *(TDataNode::*brooModule)(int)) const;

private:
    friend class TNodeTreeItem;

    // Forgets the tree node when it is the one being deleted.
    void TreeNodeDeleted(const QTreeWidgetItem *item);
    // Selects the node's own tree node in its tree view, when it has one.
    void SelectOwnTreeNode();

    bool FCanChangeDescription = false;
    TDataNode *FParentNode;
    TTreeStatus FTreeStatus = trOntwerp;
    bool FAlleenLezen = false;
    QString FDescription;
    int FID = 0;
    int FHelpContext = 1001;
    int FImageId = 35;
    TDataNodeList FKidList;
    QTreeWidgetItem *FTreeNode = nullptr;
    QPointer<QTreeWidget> FTreeView;
    bool FVisible = true;
    std::unique_ptr<TTreeActionList> FActionList;
    std::unique_ptr<IResultData> FResultData;
    // Tree items refer to their node through this token; it is cleared when the node goes, so an item
    // that outlives its node (in another tree) never reaches a freed node.
    std::shared_ptr<TDataNode *> FLifeToken;
};

// Limits the calculations that start while it lives to one building, as a CalculateAll started at a node of
// that building is limited: for a caller that knows which building changed. Inside a running calculation
// it changes nothing; null covers the whole tree.
class TCalculationScope {
public:
    explicit TCalculationScope(const TDataNode *unit);
    ~TCalculationScope();
    TCalculationScope(const TCalculationScope &) = delete;
    TCalculationScope &operator=(const TCalculationScope &) = delete;
};

// The root of a node tree (the project): file identity and the modified check against a snapshot of
// the whole tree in the binary stream form.
class TRootDataNode : public TDataNode {
public:
    // As a data node; created and changed now, by the user who runs the program.
    TRootDataNode();
    ~TRootDataNode() override;

    QString ClassName() const override;

    const TUserNameType &GetChangedBy() const { return FChangedBy; }
    void SetChangedBy(const TUserNameType &value);
    const QDateTime &GetChangedDate() const { return FChangedDate; }
    void SetChangedDate(const QDateTime &value) { FChangedDate = value; }
    const TUserNameType &GetCreatedBy() const { return FCreatedBy; }
    void SetCreatedBy(const TUserNameType &value);
    const QDateTime &GetCreatedDate() const { return FCreatedDate; }
    void SetCreatedDate(const QDateTime &value) { FCreatedDate = value; }
    const QString &GetFilename() const { return FFilename; }
    void SetFilename(const QString &value) { FFilename = value; }

    // True when the tree, written anew, differs from the snapshot of the last StoreData; false while
    // there is none. Changes the stream does not carry (expansion, results) do not count.
    virtual bool IsModified() const;
    // Saves the project to a file. Base: raises "Abstract error"; the project implements it.
    virtual bool SaveToFile(const QString &aFileName);
    // Loads the project from a file. Base: raises "Abstract error"; the project implements it.
    virtual bool LoadFromFile(const QString &aFileName);
    // Prints a report. Base: raises "Abstract error"; the project implements it (empty).
    virtual void PrintReport(const QStringList &reportList, const QStringList &selectList, int flags);
    // Takes the snapshot the modified check compares with.
    virtual void StoreData();

private:
    QByteArray WriteSnapshot() const;

    TUserNameType FChangedBy;
    QDateTime FChangedDate;
    TUserNameType FCreatedBy;
    QDateTime FCreatedDate;
    QString FFilename;
    std::optional<QByteArray> ProjectDataStream;
};

// The base of the materials, energy, water and mobility modules of a scenario: a life span, the
// building's use function, and one reference-module generator per building function.
class TModule : public TDataNode {
public:
    using TDataNode::TDataNode;

    QString ClassName() const override;

    int GetLevensDuur() const { return FLevensDuur; }
    void SetLevensDuur(int value) { FLevensDuur = value; }
    TGebruiksFunctie *GetGebruiksFunctie() const { return FGebruiksFunctie; }
    // Only stores the reference; the use function belongs to the scenario. Overrides pass it on.
    virtual void SetGebruiksFunctie(TGebruiksFunctie *value) { FGebruiksFunctie = value; }

    // The module at the same position (the first kid of exactly this class) in the counterpart
    // scenario; null when the module has no parent.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;

    // Fill this module as the reference of a building of that function. Base: nothing; each module
    // kind overrides those that apply to it.
    virtual void GenRefModuleRijtjes(const TRefInvoerFields &fields);
    virtual void GenRefModuleAppart(const TRefInvoerFields &fields);
    virtual void GenRefModuleTweeOnderEen(const TRefInvoerFields &fields);
    virtual void GenRefModuleVrijstaand(const TRefInvoerFields &fields);
    virtual void GenRefModuleKantoor(const TRefInvoerFields &fields);
    virtual void GenRefModuleSchoolBasis(const TRefInvoerFields &fields);
    virtual void GenRefModuleSchoolMiddel(const TRefInvoerFields &fields);
    virtual void GenRefModuleSchoolHoger(const TRefInvoerFields &fields);
    virtual void GenRefModuleGezondh(const TRefInvoerFields &fields);
    // Fill this module with the standard user profile of an office or a school. Base: nothing.
    virtual void GenGebruikersModuleKantoor();
    virtual void GenGebruikersModuleSchool();

private:
    int FLevensDuur = 0;
    TGebruiksFunctie *FGebruiksFunctie = nullptr;
};

// The data node a tree item shows, or null (an item without node, or whose node was freed).
TDataNode *DataNodeOf(const QTreeWidgetItem *item);
