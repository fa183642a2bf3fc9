// Data nodes: construction, visibility, read-only flag, kids, streaming with its version gate, the
// modified check, module brothers, energy-mix flags, the node-form protocol and calculate-all.
#include "support/NodeTestTree.h"

#include "core/VdActions.h"
#include "core/VdIdDispatch.h"
#include "core/VdProgramIdentity.h"
#include "core/VdReadWrite.h"
#include "core/VdTreeView.h"

#include <QBuffer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Result data that counts its clearings and keeps the default-mix flag.
class TFakeResultData : public IResultData {
public:
    void Clear() override { ++Clears; }
    bool GetIsEnergieMixDefault() const override { return Default; }
    void SetIsEnergieMixDefault(bool value) override
    {
        Default = value;
        // Counts every write, even of the value already there, so a test can tell an untouched
        // flag from one set to the same value.
        ++FlagWrites;
    }
    int Clears = 0;
    int FlagWrites = 0;
    bool Default = true;
};

// The node owns the data; the raw pointer is taken before the move and stays valid as long as the
// node keeps this data.
TFakeResultData *GiveResultData(TDataNode *node)
{
    auto data = std::make_unique<TFakeResultData>();
    TFakeResultData *raw = data.get();
    node->SetResultData(std::move(data));
    return raw;
}

// Tells whether it was freed.
class TWatchedNode : public TTestNode {
public:
    TWatchedNode(TDataNode *parent, bool *freed) : TTestNode(parent, QStringLiteral("W")), FFreed(freed) {}
    ~TWatchedNode() override { *FFreed = true; }

private:
    bool *FFreed;
};

// The inner block ends the writer before the bytes are returned, so whatever it still does at its
// end is included.
QByteArray WriteTree(const TDataNode &node)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        node.WriteToStream(*writer);
    }
    return data;
}

// The stream begins with the node's section and has no file header, so the cookie that decides the
// version gates has to come from the caller. The data is taken by value because QBuffer works on a
// non-const array.
void ReadTree(TDataNode &node, QByteArray data, const TCookie &cookie = kCookieVDFL400)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const std::unique_ptr<IReader> reader = TReaderFactory::CreateFromStream(buffer);
    node.ReadFromStream(*reader, cookie);
}

TEST(DataNode, ANewNodeTakesTheNextIdAndTheDefaults)
{
    TTestNode parent(nullptr, QStringLiteral("P"));
    const int before = TIdDispatch::GetId(kIdGroupNodes);
    TTestNode kid(&parent, QStringLiteral("K"));
    EXPECT_EQ(kid.GetID(), before + 1);
    EXPECT_TRUE(kid.GetVisible());
    EXPECT_FALSE(kid.GetAlleenLezen());
    EXPECT_FALSE(kid.GetCanChangeDescription());
    EXPECT_EQ(kid.GetHelpContext(), 1001);
    EXPECT_EQ(kid.GetImageId(), 35);
    EXPECT_EQ(kid.GetParent(), &parent);
    EXPECT_EQ(kid.GetActionList(), nullptr);
    EXPECT_EQ(kid.GetResultData(), nullptr);
    EXPECT_EQ(kid.GetTreeNode(), nullptr);
    // The constructor only records the parent; a node enters the kid list through InsertKid or
    // AddKid.
    EXPECT_EQ(parent.GetKidList().Count(), 0);
}

TEST(DataNode, ANewNodeTakesOverItsParentsTreeView)
{
    QTreeWidget tree;
    TTestNode parent(nullptr, QStringLiteral("P"));
    parent.SetTreeView(&tree);
    TTestNode *kid = parent.AddKid(QStringLiteral("K"));
    EXPECT_EQ(kid->GetTreeView(), &tree);
}

TEST(DataNode, ReIndentifyDrawsAFreshId)
{
    TTestNode node(nullptr, QStringLiteral("N"));
    const int old = node.GetID();
    node.ReIndentify();
    EXPECT_GT(node.GetID(), old);
}

// The tree items of the whole subtree go when it is hidden, so each node has to forget its item; a
// pointer left in A1 would dangle. Showing is checked on the flags alone.
TEST(DataNode, HidingAndShowingCoverTheWholeSubtree)
{
    QTreeWidget tree;
    TTestNode root(nullptr, QStringLiteral("R"));
    TTestNode *a = root.AddKid(QStringLiteral("A"));
    TTestNode *a1 = a->AddKid(QStringLiteral("A1"));
    root.SetTreeView(&tree);
    root.FillTreeView(&tree);
    ASSERT_NE(a1->GetTreeNode(), nullptr);

    root.HideKid(a);
    EXPECT_FALSE(a->GetVisible());
    EXPECT_FALSE(a1->GetVisible());
    EXPECT_EQ(a->GetTreeNode(), nullptr);
    EXPECT_EQ(a1->GetTreeNode(), nullptr);

    root.ShowKid(a);
    EXPECT_TRUE(a->GetVisible());
    EXPECT_TRUE(a1->GetVisible());
}

TEST(DataNode, AlleenLezenReachesEveryDescendant)
{
    TTestNode root(nullptr, QStringLiteral("R"));
    TTestNode *a1 = root.AddKid(QStringLiteral("A"))->AddKid(QStringLiteral("A1"));
    root.SetAlleenLezen(true);
    EXPECT_TRUE(a1->GetAlleenLezen());
    root.SetAlleenLezen(false);
    EXPECT_FALSE(a1->GetAlleenLezen());
}

TEST(DataNode, TheKidListRaisesOnAnIndexOutOfRange)
{
    TTestNode root(nullptr, QStringLiteral("R"));
    root.AddKid(QStringLiteral("A"));
    EXPECT_EQ(root.GetKidList().DataNodes(0)->GetDescription(), QStringLiteral("A"));
    EXPECT_THROW(root.GetKidList().DataNodes(1), ERangeError);
    EXPECT_THROW(root.GetKidList().DataNodes(-1), ERangeError);
}

// InsertKid hands the node over and DeleteKid deletes it, so the pointer must not be used
// afterwards.
TEST(DataNode, DeleteKidFreesAnOwnKid)
{
    TTestNode root(nullptr, QStringLiteral("R"));
    bool freed = false;
    auto *kid = new TWatchedNode(&root, &freed);
    root.InsertKid(kid);
    root.DeleteKid(kid);
    EXPECT_TRUE(freed);
    EXPECT_EQ(root.GetKidList().Count(), 0);
}

// A node that is not in root's own list is not deleted, even though the pointer is valid; freeing
// it would leave the other parent with a dangling kid.
TEST(DataNode, DeleteKidLeavesANodeItDoesNotOwnAlone)
{
    TTestNode root(nullptr, QStringLiteral("R"));
    TTestNode other(nullptr, QStringLiteral("O"));
    bool freed = false;
    auto *stranger = new TWatchedNode(&other, &freed);
    other.InsertKid(stranger);
    root.DeleteKid(stranger);
    EXPECT_FALSE(freed);
    EXPECT_EQ(other.GetKidList().IndexOf(stranger), 0);
}

// Ownership runs down the levels: root frees A, and A frees the node inserted into it. The flag
// stands outside the block because it is read after root is gone.
TEST(DataNode, FreeingANodeFreesItsSubtree)
{
    bool freed = false;
    {
        TTestNode root(nullptr, QStringLiteral("R"));
        root.AddKid(QStringLiteral("A"))->InsertKid(std::make_unique<TWatchedNode>(nullptr, &freed));
    }
    EXPECT_TRUE(freed);
}

struct DeleteCase {
    int kidCount;
    // Counts from 0 while the names count from 1, so 2 is K3.
    int deleted;
    const char *selected;
};

class DeleteKidAndShow : public ::testing::TestWithParam<DeleteCase> {};

// The selection goes to the kid now at the deleted position, else to the last remaining one, else
// to the parent. The tree must also accept updates again at the end, or it would stay frozen on
// screen.
TEST_P(DeleteKidAndShow, SelectsTheNodeThatTookThePlace)
{
    QTreeWidget tree;
    TTestNode root(nullptr, QStringLiteral("R"));
    QList<TTestNode *> kids;
    for (int i = 0; i < GetParam().kidCount; ++i)
        kids.append(root.AddKid(QStringLiteral("K%1").arg(i + 1)));
    root.SetTreeView(&tree);
    root.FillTreeView(&tree);

    root.DeleteKidAndShow(kids[GetParam().deleted]);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), QString::fromLatin1(GetParam().selected));
    EXPECT_EQ(root.GetKidList().Count(), GetParam().kidCount - 1);
    EXPECT_TRUE(tree.updatesEnabled());
}

// With three kids, deleting K3 leaves nothing at position 2, so K2 is selected; deleting K2 moves
// K3 to position 1; deleting K1 moves K2 to position 0. An only kid leaves the parent R.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteKidAndShow,
                         ::testing::Values(DeleteCase{3, 2, "K2"}, DeleteCase{3, 1, "K3"},
                                           DeleteCase{3, 0, "K2"}, DeleteCase{1, 0, "R"}));

// No tree view is set here, so closing the form may not depend on one. The hook matters because
// the form outlives the node: its next event would call into freed memory.
TEST(DataNode, DeleteKidAndShowClosesTheKidsForm)
{
    TTestNode root(nullptr, QStringLiteral("R"));
    TTestNode *kid = root.AddKid(QStringLiteral("K"));
    QWidget pane; // before the form, which it must outlive
    TFakeForm form;
    kid->Form = &form;
    kid->ShowForm(&pane);
    ASSERT_FALSE(form.isHidden());
    root.DeleteKidAndShow(kid);
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(form.GetOnDataChanged()) << "a freed node must not stay hooked to the form";
}

// Ids, flags, order and parent links have to come back from the stream. The read-only flag is
// stored per node, so A1 has it and A does not.
TEST(DataNode, StreamRoundTripKeepsTheTree)
{
    TTestNode source(nullptr, QStringLiteral("Project"));
    TTestNode *a = source.AddKid(QStringLiteral("Wijk A"));
    a->Amount = 12;
    TTestNode *a1 = a->AddKid(QStringLiteral("Gebouw \u00e9\u00e9n"));
    a1->SetAlleenLezen(true);
    TTestNode *b = source.AddKid(QStringLiteral("Wijk B"));
    b->SetVisible(false);

    TTestNode copy(nullptr, QString());
    ReadTree(copy, WriteTree(source));

    EXPECT_EQ(copy.GetID(), source.GetID());
    ASSERT_EQ(copy.GetKidList().Count(), 2);
    auto *ca = static_cast<TTestNode *>(copy.GetKidList().DataNodes(0));
    auto *cb = static_cast<TTestNode *>(copy.GetKidList().DataNodes(1));
    ASSERT_EQ(ca->GetKidList().Count(), 1);
    auto *ca1 = static_cast<TTestNode *>(ca->GetKidList().DataNodes(0));
    EXPECT_EQ(ca->GetDescription(), QStringLiteral("Wijk A"));
    EXPECT_EQ(ca->Amount, 12);
    EXPECT_EQ(ca->GetID(), a->GetID());
    EXPECT_EQ(ca1->GetDescription(), a1->GetDescription());
    EXPECT_TRUE(ca1->GetAlleenLezen());
    EXPECT_FALSE(ca->GetAlleenLezen());
    EXPECT_FALSE(cb->GetVisible());
    EXPECT_EQ(ca1->GetParent(), ca);
    // Writing the copy again and comparing bytes also covers stored fields that are not checked
    // one by one above.
    EXPECT_EQ(WriteTree(copy), WriteTree(source));
}

// TTestRoot writes another head than TTestNode, and the message names the head the reader wanted.
// FAIL leaves the test by returning, so the catch below does not see it.
TEST(DataNode, AWrongHeadRaisesInvalidHeader)
{
    TTestRoot root(QStringLiteral("R"));
    TTestNode node(nullptr, QString());
    try {
        ReadTree(node, WriteTree(root));
        FAIL() << "no exception";
    } catch (const EVdException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TTestNode"));
    }
}

// A node section as a file of that version would hold it, the read-only flag only from 115 on.
QByteArray OldNodeSection(bool withAlleenLezen)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        // The order has to be the one in which a TTestNode reads itself; the names given to the
        // writer are not stored in the binary stream.
        writer->StartSection(QStringLiteral("TTestNode"), QString());
        writer->WriteInteger(77, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Oud"), QStringLiteral("Description"));
        writer->WriteBoolean(true, QStringLiteral("Visible"));
        if (withAlleenLezen)
            writer->WriteBoolean(true, QStringLiteral("AlleenLezen"));
        writer->WriteInteger(3, QStringLiteral("Amount"));
        writer->WriteInteger(0, QStringLiteral("KidCount"));
        writer->EndSection();
    }
    return data;
}

struct VersionCase {
    const char *cookie;
    bool withAlleenLezen;
    bool expectedAlleenLezen;
};

class AlleenLezenGate : public ::testing::TestWithParam<VersionCase> {};

// The amount shows whether the gate held. If the flag were read from a 114 section, it would take
// the first byte of the 3 (03 00 00 00), and Amount would come out as 0.
TEST_P(AlleenLezenGate, ReadsTheFlagOnlyFromVersion115On)
{
    TTestNode node(nullptr, QString());
    ReadTree(node, OldNodeSection(GetParam().withAlleenLezen), QString::fromLatin1(GetParam().cookie));
    EXPECT_EQ(node.GetID(), 77);
    EXPECT_EQ(node.GetDescription(), QStringLiteral("Oud"));
    EXPECT_EQ(node.Amount, 3);
    EXPECT_EQ(node.GetAlleenLezen(), GetParam().expectedAlleenLezen);
}

INSTANTIATE_TEST_SUITE_P(Versions, AlleenLezenGate,
                         ::testing::Values(VersionCase{"VDFL110", false, false},
                                           VersionCase{"VDFL114", false, false},
                                           VersionCase{"VDFL115", true, true},
                                           VersionCase{"VDFL400", true, true}));

// The question is whether the current stream differs from the one kept by StoreData, not whether a
// setter ran. So taking back a rename clears the state, and without a snapshot the answer is
// false.
TEST(RootDataNode, IsModifiedFollowsTheStreamNotTheHistory)
{
    TTestRoot root(QStringLiteral("Project"));
    TTestNode *wijk = root.AddKid(QStringLiteral("Wijk"));
    EXPECT_FALSE(root.IsModified()) << "no snapshot yet";
    root.StoreData();
    EXPECT_FALSE(root.IsModified());
    wijk->SetDescription(QStringLiteral("Wijk 2"));
    EXPECT_TRUE(root.IsModified());
    wijk->SetDescription(QStringLiteral("Wijk"));
    EXPECT_FALSE(root.IsModified());
    GiveResultData(wijk);
    wijk->Calculate(); // results are not stored: no change
    EXPECT_FALSE(root.IsModified());
    root.AddKid(QStringLiteral("Nieuw"));
    EXPECT_TRUE(root.IsModified());
    root.StoreData();
    EXPECT_FALSE(root.IsModified());
}

// The clock is read before the root is made, so the created date cannot lie before it. Names are
// cut to 45 characters: 60 go in and 45 remain.
TEST(RootDataNode, StartsAsCreatedNowAndWithoutFile)
{
    const QDateTime before = QDateTime::currentDateTime();
    TTestRoot root(QStringLiteral("Project"));
    EXPECT_GE(root.GetCreatedDate(), before);
    EXPECT_EQ(root.GetChangedDate(), root.GetCreatedDate());
    EXPECT_EQ(root.GetCreatedBy(), CurrentUserName().left(45));
    EXPECT_FALSE(root.GetCreatedBy().isEmpty());
    EXPECT_EQ(root.GetChangedBy(), root.GetCreatedBy());
    EXPECT_TRUE(root.GetFilename().isEmpty());
    EXPECT_EQ(root.GetParent(), nullptr);
    root.SetChangedBy(QString(60, QLatin1Char('x')));
    EXPECT_EQ(root.GetChangedBy().size(), 45);
}

// A root class that does not override these raises instead of silently doing nothing, so a missing
// override shows at the first call.
TEST(RootDataNode, TheFileOperationsOfTheBaseRaise)
{
    TTestRoot root(QStringLiteral("Project"));
    EXPECT_THROW(root.SaveToFile(QStringLiteral("a.lumo")), EAbstractError);
    EXPECT_THROW(root.LoadFromFile(QStringLiteral("a.lumo")), EAbstractError);
    EXPECT_THROW(root.PrintReport({}, {}, 0), EAbstractError);
}

// A scenario that answers the brother position it was asked for as a node named after it.
class TFakeScenario : public TTestNode {
public:
    using TTestNode::TTestNode;
    TDataNode *GetOntwBrooModule(int index) override { return Answer(QStringLiteral("Ontw"), index); }
    TDataNode *GetRefBrooModule(int index) override { return Answer(QStringLiteral("Ref"), index); }
    TDataNode *GetResBrooModule(int index) override { return Answer(QStringLiteral("Res"), index); }
    QString Asked;

private:
    TDataNode *Answer(const QString &side, int index)
    {
        Asked = side + QString::number(index);
        return this;
    }
};

// Two empty classes, because brothers are matched by the module's class, and a single class could
// not show that.
class TMatModuleLike : public TModule {
public:
    using TModule::TModule;
};
class TEnModuleLike : public TModule {
public:
    using TModule::TModule;
};

// The kids are mat1 at 0, en at 1 and mat2 at 2. mat2 asks for 0, not 2, since the first kid of
// its class is mat1; en asks for 1. What the parent answers is returned as it is.
TEST(Module, BrothersAreFoundByThePositionOfTheFirstKidOfTheSameClass)
{
    TFakeScenario scenario(nullptr, QStringLiteral("S"));
    auto *mat1 = new TMatModuleLike(&scenario);
    auto *en = new TEnModuleLike(&scenario);
    auto *mat2 = new TMatModuleLike(&scenario);
    scenario.InsertKid(mat1);
    scenario.InsertKid(en);
    scenario.InsertKid(mat2);

    EXPECT_EQ(en->GetOntwBrother(), &scenario);
    EXPECT_EQ(scenario.Asked, QStringLiteral("Ontw1"));
    mat2->GetRefBrother();
    EXPECT_EQ(scenario.Asked, QStringLiteral("Ref0"));
    mat1->GetResBrother();
    EXPECT_EQ(scenario.Asked, QStringLiteral("Res0"));
}

// The parent is what looks up the brother, so without one the answer is null and callers have to
// check for it.
TEST(Module, AModuleWithoutParentHasNoBrothers)
{
    TMatModuleLike module(nullptr);
    EXPECT_EQ(module.GetOntwBrother(), nullptr);
    EXPECT_EQ(module.GetRefBrother(), nullptr);
    EXPECT_EQ(module.GetResBrother(), nullptr);
}

TEST(Module, KeepsLifeSpanAndTheUseFunctionReference)
{
    TMatModuleLike module(nullptr);
    TGebruiksFunctie functie;
    module.SetLevensDuur(75);
    module.SetGebruiksFunctie(&functie);
    EXPECT_EQ(module.GetLevensDuur(), 75);
    EXPECT_EQ(module.GetGebruiksFunctie(), &functie);
    TRefInvoerFields fields;
    module.GenRefModuleKantoor(fields); // empty in the base
    module.GenGebruikersModuleSchool();
}

TEST(DataNode, ABaseNodeIsItsOwnBrother)
{
    TTestNode node(nullptr, QStringLiteral("N"));
    EXPECT_EQ(node.GetOntwBrother(), &node);
    EXPECT_EQ(node.GetRefBrother(), &node);
    EXPECT_EQ(node.GetResBrother(), &node);
}

// A neighbourhood with a mix, and a building below it with two sides.
class TFakeWijk : public TTestNode {
public:
    using TTestNode::TTestNode;
    // An optional lets a node say that it has no mix at all, which is different from a mix that is
    // not the default.
    std::optional<bool> EnergieMixIsDefault() const override { return MixDefault; }
    bool MixDefault = true;
};

class TFakeGebouw : public TTestNode {
public:
    using TTestNode::TTestNode;
    // The two pointers refer to kids the building already owns and stay null until they are set.
    TEnergieMixSides GetEnergieMixSides() const override { return {Ontwerp, Referentie}; }
    TDataNode *Ontwerp = nullptr;
    TDataNode *Referentie = nullptr;
};

// The sides have different numbers of kids, three and two, so each must be walked by its own
// count: position 2 exists only under Ontwerp. Position 1 has no result data on either side and
// must be passed over. Either setter has to reach both sides.
TEST(EnergieMixFlags, ReachTheTwoSidesAndTheirKidsWithoutReadingPastTheReference)
{
    TFakeWijk wijk(nullptr, QStringLiteral("Wijk"));
    wijk.MixDefault = false;
    auto *gebouw = new TFakeGebouw(&wijk, QStringLiteral("Gebouw"));
    wijk.InsertKid(gebouw);
    TTestNode *ontwerp = gebouw->AddKid(QStringLiteral("Ontwerp"));
    TTestNode *referentie = gebouw->AddKid(QStringLiteral("Referentie"));
    gebouw->Ontwerp = ontwerp;
    gebouw->Referentie = referentie;
    TFakeResultData *ontwData = GiveResultData(ontwerp);
    TFakeResultData *refData = GiveResultData(referentie);
    TFakeResultData *ontwKid0 = GiveResultData(ontwerp->AddKid(QStringLiteral("Mat")));
    ontwerp->AddKid(QStringLiteral("Zonder resultaat"));
    TFakeResultData *ontwKid2 = GiveResultData(ontwerp->AddKid(QStringLiteral("Water")));
    TFakeResultData *refKid0 = GiveResultData(referentie->AddKid(QStringLiteral("Mat")));
    referentie->AddKid(QStringLiteral("Zonder resultaat")); // the reference has one kid fewer

    gebouw->SetOntwResultsInTree(nullptr);

    for (TFakeResultData *data : {ontwData, refData, ontwKid0, ontwKid2, refKid0})
        EXPECT_FALSE(data->Default);

    wijk.MixDefault = true;
    gebouw->SetRefResultsInTree(nullptr);
    for (TFakeResultData *data : {ontwData, refData, ontwKid0, ontwKid2, refKid0})
        EXPECT_TRUE(data->Default);
}

TEST(EnergieMixFlags, OtherNodesAreLeftAlone)
{
    TFakeWijk wijk(nullptr, QStringLiteral("Wijk"));
    wijk.MixDefault = false;
    TTestNode *node = wijk.AddKid(QStringLiteral("Module"));
    TFakeResultData *data = GiveResultData(node);
    // This node has no two sides to write to, so its own result data must not be touched even
    // though its parent has a mix.
    node->SetEnergieMixDefaultFlags();
    EXPECT_EQ(data->FlagWrites, 0);
}

TEST(DataNode, CalculateClearsTheResultData)
{
    TTestNode node(nullptr, QStringLiteral("N"));
    node.Calculate(); // without result data: nothing
    TFakeResultData *data = GiveResultData(&node);
    node.Calculate();
    EXPECT_EQ(data->Clears, 1);
}

// An info viewer that counts its refreshes.
class TCountingInfoViewer : public IInfoViewer {
public:
    // Registers itself as the viewer in use; the destructor takes it out again, since a pointer
    // left behind would reach a dead object in a later test.
    TCountingInfoViewer() { SetInfoViewer(this); }
    ~TCountingInfoViewer() override { SetInfoViewer(nullptr); }
    void SetViewInfoOnMainForm() override { ++Refreshes; }
    int Refreshes = 0;
};

TEST(NodeForm, ShowFormRefreshesTheStatusBarDocksHooksAndFillsTheForm)
{
    TCountingInfoViewer viewer;
    QWidget pane;
    auto *layout = new QVBoxLayout(&pane);
    TTestNode node(nullptr, QStringLiteral("Gevels"));
    node.SetAlleenLezen(true);
    // Declared after the pane, so destroyed before it. ShowForm makes the form a child of the
    // pane, and a pane that went first would delete an object on the stack.
    TFakeForm form;
    node.Form = &form;

    node.ShowForm(&pane);
    EXPECT_EQ(viewer.Refreshes, 1);
    EXPECT_EQ(form.parentWidget(), &pane);
    EXPECT_GE(layout->indexOf(&form), 0);
    EXPECT_FALSE(form.isHidden());
    EXPECT_EQ(form.DescriptionText(), QStringLiteral("Gevels"));
    EXPECT_TRUE(form.GetAlleenLezen());
    EXPECT_TRUE(form.GetOnDataChanged());
    EXPECT_TRUE(form.GetOnOnlyReadForm());
    EXPECT_TRUE(form.GetOnDescriptionChanged());

    node.CloseForm();
    EXPECT_TRUE(form.isHidden());
}

// The node's Form becomes null when the form is destroyed. The calls after that have to cope with
// having no form.
TEST(NodeForm, ANodeOutlivingItsFormForgetsIt)
{
    TTestNode node(nullptr, QStringLiteral("Gevels"));
    {
        TFakeForm form;
        node.Form = &form;
        node.SetActions();
    }
    EXPECT_EQ(node.Form, nullptr);
    node.CalculateAll();
    node.FillForm();
}

TEST(NodeForm, ANodeWithoutFormStillRefreshesTheStatusBar)
{
    TCountingInfoViewer viewer;
    TTestNode node(nullptr, QStringLiteral("Project"));
    node.ShowForm(nullptr);
    EXPECT_EQ(viewer.Refreshes, 1);
    node.CloseForm();
    node.FillForm();
}

// The argument builds the form without a description field; filling has to skip the text and still
// pass on the read-only flag.
TEST(NodeForm, AFormWithoutDescriptionFieldIsOnlyMadeReadOnly)
{
    TTestNode node(nullptr, QStringLiteral("Gevels"));
    node.SetAlleenLezen(true);
    TFakeForm form(false);
    node.Form = &form;
    node.FillForm();
    EXPECT_TRUE(form.GetAlleenLezen());
}

// 300 characters go in and 255 remain. The cut text has to reach the tree item too, or tree and
// node would show different names.
TEST(NodeForm, TheDescriptionEditRenamesTheNodeAndItsTreeNodeWithin255Characters)
{
    QTreeWidget tree;
    TTestNode node(nullptr, QStringLiteral("Oud"));
    node.SetTreeView(&tree);
    node.FillTreeView(&tree);
    TFakeForm form;
    node.Form = &form;
    node.SetActions();

    form.SetDescriptionText(QString(300, QLatin1Char('a')));
    form.UserChangesDescription();
    EXPECT_EQ(node.GetDescription(), QString(255, QLatin1Char('a')));
    EXPECT_EQ(node.GetTreeNode()->text(0), node.GetDescription());
}

TEST(NodeForm, ARenameInTheTreeReachesTheNodeAndTheForm)
{
    QTreeWidget tree;
    TTestNode node(nullptr, QStringLiteral("Oud"));
    node.SetTreeView(&tree);
    node.FillTreeView(&tree);
    TFakeForm form;
    node.Form = &form;
    node.GetTreeNode()->setText(0, QStringLiteral("Nieuw"));
    // The new text is already in the tree item, as after an edit in place; the call carries it
    // from there to the node and on to the form.
    node.DescriptionChanged(nullptr);
    EXPECT_EQ(node.GetDescription(), QStringLiteral("Nieuw"));
    EXPECT_EQ(form.DescriptionText(), QStringLiteral("Nieuw"));
}

// Both nodes point to the same form, and the second SetActions replaces the first node's handlers.
// When leaver is freed it has to see that the handlers are no longer its own; clearing them anyway
// would leave keeper deaf to its form.
TEST(NodeForm, AFreedNodeUnhooksOnlyAFormThatIsStillItsOwn)
{
    TFakeForm form;
    TTestNode keeper(nullptr, QStringLiteral("Blijft"));
    {
        TTestNode leaver(nullptr, QStringLiteral("Gaat"));
        leaver.Form = &form;
        leaver.SetActions();
        keeper.Form = &form;
        keeper.SetActions(); // the form now belongs to the keeper
    }
    ASSERT_TRUE(form.GetOnDataChanged());
    QStringList log;
    keeper.Log = &log;
    form.UserChangesData();
    EXPECT_EQ(log, QStringList{"Blijft"});
}

// Reads its form back; the read itself fires the form's data-changed event, as a control would.
class TReadingNode : public TTestNode {
public:
    using TTestNode::TTestNode;
    bool ReadForm() override
    {
        ++Reads;
        // If the data-changed handler were still attached here, the event would start a new
        // calculation, which would read again, without end.
        static_cast<TFakeForm *>(Form.data())->UserChangesData();
        return false;
    }
    int Reads = 0;
};

// The event from A runs over the whole tree from the root, kids from last to first and a parent
// after its kids: B, A, R. The data-changed handler has to be off during the read and back on
// afterwards, which the last check shows.
TEST(CalculateAll, ReadsTheFormOnceAndRecalculatesTheWholeTreeBottomUp)
{
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    auto *node = new TReadingNode(&root, QStringLiteral("A"), &log);
    root.InsertKid(node);
    root.AddKid(QStringLiteral("B"));
    TFakeForm form;
    node->Form = &form;
    node->SetActions();

    form.UserChangesData();
    EXPECT_EQ(node->Reads, 1) << "reading the form must not start a second calculation";
    EXPECT_EQ(log, (QStringList{"B", "A", "R"}));
    EXPECT_TRUE(form.GetOnDataChanged());
}

// The handler is off during a run, so it has to be attached again on the exception path too;
// otherwise later edits in the form would be ignored.
TEST(CalculateAll, AFailingCalculationStillLeavesRecalculationWorking)
{
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    TTestNode *kid = root.AddKid(QStringLiteral("A"));
    TFakeForm form;
    kid->Form = &form;
    kid->SetActions();

    kid->ThrowOnCalculate = true;
    EXPECT_THROW(form.UserChangesData(), EVdException);
    ASSERT_TRUE(form.GetOnDataChanged()) << "the data-changed event must be attached again";

    kid->ThrowOnCalculate = false;
    log.clear();
    form.UserChangesData();
    EXPECT_EQ(log, (QStringList{"A", "R"}));
}

// Started on a kid, the calculation still covers the tree from the root, so R is in the log as
// well.
TEST(CalculateAll, RunsWithoutForm)
{
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    root.AddKid(QStringLiteral("A"))->CalculateAll();
    EXPECT_EQ(log, (QStringList{"A", "R"}));
}

TEST(NodeForm, TheOnlyReadEventReadsWithoutCalculating)
{
    QStringList log;
    TTestNode root(nullptr, QStringLiteral("R"), &log);
    auto *node = new TReadingNode(&root, QStringLiteral("A"), &log);
    root.InsertKid(node);
    TFakeForm form;
    node->Form = &form;
    node->SetActions();
    form.SetOnDataChanged(nullptr); // so that the read's own event does nothing here
    form.OnlyRead();
    EXPECT_EQ(node->Reads, 1);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
