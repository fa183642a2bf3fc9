// The node clipboard: copying a node in the private format and pasting it as a fresh copy.
#include "core/VdNodeClipboard.h"

#include "core/VdDataNode.h"
#include "core/VdIdDispatch.h"
#include "core/VdMessages.h"
#include "core/VdNodeLinks.h"
#include "core/VdReadWrite.h"
#include "core/VdTreeView.h"
#include "core/VdTreeWalker.h"
#include "support/NodeTestTree.h"
#include "support/ScriptedDialogs.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A building: pasted copies are marked as copies.
class TClipGebouw : public TTestNode {
public:
    using TTestNode::TTestNode;
    // This name travels in the clipboard payload and is what GetPasteTargetNode compares on
    // pasting, so the two must stay equal to the letter.
    QString ClassName() const override { return QStringLiteral("TClipGebouw"); }
    // Runs on the pasted node once its contents have been read, so the prefix is put before the
    // copied name. Nodes below it keep their names.
    TDataNode *AfterPasteFromClipBoard(TDataNode * /*pasteSourceNode*/) override
    {
        SetDescription(kKopieVanPrefix + GetDescription());
        return this;
    }
};

// A neighbourhood: buildings are pasted into it, neighbourhoods into its project.
class TClipWijk : public TTestNode {
public:
    using TTestNode::TTestNode;
    // TClipWijk does not override AfterPasteFromClipBoard, which is why a pasted neighbourhood
    // keeps its name while a building gets the prefix.
    QString ClassName() const override { return QStringLiteral("TClipWijk"); }

    // Appends at the end of the kid list. The returned pointer is for further building up; the
    // node itself stays in this list.
    TClipGebouw *AddGebouw(const QString &name)
    {
        auto *gebouw = new TClipGebouw(this, name);
        InsertKid(gebouw);
        return gebouw;
    }

    // Asking for a target already creates it: the result is a new, nameless node in the tree that
    // the paste then fills from the stream. Null means that the class has no place here.
    TDataNode *GetPasteTargetNode(const QString &aClassName, TDataNode *pasteSourceNode) override
    {
        if (aClassName == QStringLiteral("TClipGebouw"))
            return AddGebouw(QString());
        // A neighbourhood is passed on to the parent, so it lands beside this one and not inside
        // it. Without a parent there is nowhere to go and the answer is null.
        if (aClassName == QStringLiteral("TClipWijk") && GetParent())
            return GetParent()->GetPasteTargetNode(aClassName, pasteSourceNode);
        return nullptr;
    }

    // By now the two headers have been read from the reader, so it stands at the start of the node
    // itself.
    bool PasteAsRefFromClipBoard(IReader &reader, const QString &className, const QString &treeName) override
    {
        // Noted before the decision, so a test can also see what was offered when the paste is
        // refused.
        AsRefSeen = className + QLatin1Char('|') + treeName;
        if (!AcceptAsRef)
            return false;
        // Fills the new building straight from the stream, with no renaming step after it.
        AddGebouw(QString())->ReadFromStream(reader, kCookieVDFL400);
        return true;
    }

    // False makes this neighbourhood refuse, which leads to the message to the user; a test sets
    // it to true to let the paste through.
    bool AcceptAsRef = false;
    QString AsRefSeen;
};

// The top of the tree. It takes neighbourhoods and refuses buildings, which gives the tests a
// place where a copied building cannot go.
class TClipProject : public TTestNode {
public:
    using TTestNode::TTestNode;
    QString ClassName() const override { return QStringLiteral("TClipProject"); }

    TClipWijk *AddWijk(const QString &name)
    {
        auto *wijk = new TClipWijk(this, name);
        InsertKid(wijk);
        return wijk;
    }

    TDataNode *GetPasteTargetNode(const QString &aClassName, TDataNode * /*pasteSourceNode*/) override
    {
        return aClassName == QStringLiteral("TClipWijk") ? AddWijk(QString()) : nullptr;
    }
};

// Project P with neighbourhoods W1 (buildings G1 with parts, G2) and W2, shown in the design tree.
struct ClipProject {
    // The tree's object name is set because it ends up in the payload as the second header. G1
    // gets kids on two levels and an Amount other than its name, so a copy that loses depth or
    // fields is noticed.
    ClipProject()
    {
        tree.setObjectName(QStringLiteral("TreeOntwerp"));
        w1 = project.AddWijk(QStringLiteral("W1"));
        g1 = w1->AddGebouw(QStringLiteral("G1"));
        g1->AddKid(QStringLiteral("G1 ontwerp"))->AddKid(QStringLiteral("Materialen"));
        g1->AddKid(QStringLiteral("G1 referentie"));
        g1->Amount = 7;
        w1->AddGebouw(QStringLiteral("G2"));
        w2 = project.AddWijk(QStringLiteral("W2"));
        project.SetTreeView(&tree);
        project.FillTreeView(&tree);
        // The clipboard is shared by the whole process, so what an earlier test left there must go
        // first.
        QGuiApplication::clipboard()->clear();
    }
    // Drops the handler as well, because the selection test installs one that refers to a local
    // variable and must not outlive that test.
    ~ClipProject()
    {
        SetSelectTreeNodeHandler(nullptr);
        QGuiApplication::clipboard()->clear();
    }

    // Declared before the project, hence destroyed after it: the nodes go while the tree they are
    // shown in still exists.
    TNodeTreeWidget tree;
    TClipProject project{nullptr, QStringLiteral("P")};
    TClipWijk *w1 = nullptr;
    TClipGebouw *g1 = nullptr;
    TClipWijk *w2 = nullptr;
};

// Adds the node before its kids, to the same list throughout the recursion.
void CollectIds(const TDataNode *node, QList<int> &ids)
{
    ids.append(node->GetID());
    for (const TDataNode *kid : node->GetKidList())
        CollectIds(kid, ids);
}

QList<int> IdsOf(const TDataNode *node)
{
    QList<int> ids;
    CollectIds(node, ids);
    return ids;
}

// Parent first, then its kids in order. For G1 this gives G1, G1 ontwerp, Materialen, G1
// referentie, so mid(1) is everything below the node itself.
QStringList DescriptionsOf(const TDataNode *node)
{
    QStringList names{node->GetDescription()};
    for (const TDataNode *kid : node->GetKidList())
        names.append(DescriptionsOf(kid));
    return names;
}

// The clipboard takes ownership of the QMimeData, so it is not deleted here.
void PutOnClipboard(const QString &mimeType, const QByteArray &bytes)
{
    auto *mime = new QMimeData;
    mime->setData(mimeType, bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace

// Reads the payload back by hand to pin its layout, which pasting depends on.
TEST(NodeClipboard, CopyPutsTheNodeWithItsClassAndTreeUnderThePrivateFormat)
{
    ClipProject p;
    // Older text is put there first to show that copying replaces the whole contents and does not
    // add a format to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("oude tekst"));
    p.g1->CopyToClipBoard();

    ASSERT_TRUE(ClipboardHoldsNode());
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(mime->hasText());
    EXPECT_EQ(NodeClipboardMimeType(), QStringLiteral("application/x-vd-VDproprietary"));

    QByteArray bytes = mime->data(NodeClipboardMimeType());
    EXPECT_EQ(bytes, NodeClipboardPayload(*p.g1));
    // The buffer works on bytes without copying it, so bytes has to live as long as the reader is
    // used.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    QString className;
    QString treeName;
    // The order is part of the format: class name, tree name, then the node. Swapping the two
    // reads would swap the names without an error.
    reader->ReadFileHeader(className);
    reader->ReadFileHeader(treeName);
    EXPECT_EQ(className, QStringLiteral("TClipGebouw"));
    EXPECT_EQ(treeName, QStringLiteral("TreeOntwerp"));
    TClipGebouw copy(nullptr, QString());
    copy.ReadFromStream(*reader, kCookieVDFL400);
    EXPECT_EQ(DescriptionsOf(&copy), DescriptionsOf(p.g1));
    EXPECT_EQ(copy.Amount, 7);
}

TEST(NodeClipboard, APastedBuildingIsAMarkedCopyAtTheEndOfTheNeighbourhood)
{
    ClipProject p;
    p.g1->CopyToClipBoard();
    p.w2->PasteFromClipBoard(false);

    ASSERT_EQ(p.w2->GetKidList().Count(), 1);
    auto *copy = dynamic_cast<TClipGebouw *>(p.w2->GetKidList().Last());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDescription(), QStringLiteral("Kopie van G1"));
    // The first name is left out because the copy has the prefix there; the names below must be
    // the same.
    EXPECT_EQ(DescriptionsOf(copy).mid(1), DescriptionsOf(p.g1).mid(1));
    EXPECT_EQ(copy->Amount, 7);
    // The copy has an item in the tree right after pasting, without the tree being filled again.
    EXPECT_NE(copy->GetTreeNode(), nullptr);
}

// The building hangs under a neighbourhood that has no tree view. The empty tree name must still
// be written and read as a header, or the node after it would be read from the wrong place.
TEST(NodeClipboard, ANodeOutsideAnyTreeCopiesWithAnEmptyTreeNameAndPastesWhole)
{
    ClipProject p;
    TClipWijk loose(nullptr, QStringLiteral("Los"));
    TClipGebouw *gebouw = loose.AddGebouw(QStringLiteral("Zonder boom"));
    gebouw->AddKid(QStringLiteral("Ontwerp"));
    gebouw->Amount = 3;
    gebouw->CopyToClipBoard();
    p.w2->PasteFromClipBoard(false);

    ASSERT_EQ(p.w2->GetKidList().Count(), 1);
    auto *copy = dynamic_cast<TClipGebouw *>(p.w2->GetKidList().Last());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(DescriptionsOf(copy),
              (QStringList{QStringLiteral("Kopie van Zonder boom"), QStringLiteral("Ontwerp")}));
    EXPECT_EQ(copy->Amount, 3);
}

TEST(NodeClipboard, PastedCopiesTakeFreshIds)
{
    ClipProject p;
    // Taken before copying, as the limit that the ids of the copies have to exceed.
    const int highest = GetTreeHighId(&p.project);
    p.g1->CopyToClipBoard();
    p.w1->PasteFromClipBoard(false);
    p.w1->PasteFromClipBoard(false);

    const QList<int> ids = IdsOf(&p.project);
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size()) << "an id occurs twice";
    // W1 already held G1 and G2 at 0 and 1, so the two copies stand at 2 and 3. Their kids are
    // checked as well, not just the top nodes.
    for (int i = 2; i <= 3; ++i)
        for (const int id : IdsOf(p.w1->GetKidList().DataNodes(i)))
            EXPECT_GT(id, highest);
    // The counter moved past the copies: a node made now does not meet one of them either.
    TTestNode later(nullptr, QString());
    EXPECT_FALSE(ids.contains(later.GetID()));
}

TEST(NodeClipboard, PastingTwiceMakesTwoCopies)
{
    ClipProject p;
    p.g1->CopyToClipBoard();
    p.w2->PasteFromClipBoard(false);
    // Pasting leaves the clipboard as it is, so a second paste works without copying again.
    p.w2->PasteFromClipBoard(false);
    ASSERT_EQ(p.w2->GetKidList().Count(), 2);
    EXPECT_EQ(p.w2->GetKidList().DataNodes(0)->GetDescription(), QStringLiteral("Kopie van G1"));
    EXPECT_EQ(p.w2->GetKidList().DataNodes(1)->GetDescription(), QStringLiteral("Kopie van G1"));
}

TEST(NodeClipboard, APastedNeighbourhoodKeepsItsName)
{
    ClipProject p;
    p.w2->SetDescription(QStringLiteral("Centrum"));
    p.w2->CopyToClipBoard();
    // Pasted on W1, but W1 hands the request to the project, which then holds three neighbourhoods
    // while W1 keeps its two buildings.
    p.w1->PasteFromClipBoard(false);
    ASSERT_EQ(p.project.GetKidList().Count(), 3);
    TDataNode *copy = p.project.GetKidList().Last();
    EXPECT_EQ(copy->GetDescription(), QStringLiteral("Centrum"));
    EXPECT_NE(copy->GetID(), p.w2->GetID());
    EXPECT_EQ(p.w1->GetKidList().Count(), 2);
}

TEST(NodeClipboard, APlaceWhereTheNodeCannotGoAddsNothing)
{
    ClipProject p;
    p.g1->CopyToClipBoard();
    p.project.PasteFromClipBoard(false);
    EXPECT_EQ(p.project.GetKidList().Count(), 2);
    // A building does not override GetPasteTargetNode, so its two parts stay the only kids.
    p.g1->PasteFromClipBoard(false);
    EXPECT_EQ(p.g1->GetKidList().Count(), 2);
}

TEST(NodeClipboard, AnEmptyOrForeignClipboardPastesNothing)
{
    ClipProject p;
    p.w2->PasteFromClipBoard(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("G1"));
    p.w2->PasteFromClipBoard(false);
    // The bytes are a valid payload under another format name, so this shows that the name decides
    // and not the contents.
    PutOnClipboard(QStringLiteral("application/x-vd-VdBlok"), NodeClipboardPayload(*p.g1));
    p.w2->PasteFromClipBoard(false);
    EXPECT_TRUE(p.w2->GetKidList().IsEmpty());
    EXPECT_FALSE(ClipboardHoldsNode());
}

TEST(NodeClipboard, AnUnreadablePayloadChangesNothingAndSaysSo)
{
    ClipProject p;
    const QByteArray payload = NodeClipboardPayload(*p.g1);
    // Cut off inside the node (the node made for it goes again), inside the headers, and not ours at all.
    for (const QByteArray &bad :
         {payload.left(payload.size() - 20), payload.left(6), QByteArray("<gebouw/>")}) {
        PutOnClipboard(NodeClipboardMimeType(), bad);
        // Made anew for each payload, so the count of one message below applies to that payload
        // alone.
        TScriptedDialogs dialogs;
        dialogs.Press(QStringLiteral("OK"));
        p.w2->PasteFromClipBoard(false);
        EXPECT_TRUE(p.w2->GetKidList().IsEmpty());
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtError);
        EXPECT_TRUE(dialogs.AskedMessages()[0].Body.startsWith(kLeadPasteFailed))
            << dialogs.AskedMessages()[0].Body.toStdString();
    }
    // The whole tree is counted, since a half-read node could also have been left elsewhere than
    // in W2.
    EXPECT_EQ(p.w1->GetKidList().Count(), 2);
    EXPECT_EQ(p.project.GetKidList().Count(), 2);
}

// The payload has to be complete before the clipboard is touched. Here writing fails in a kid,
// after copying has begun.
TEST(NodeClipboard, AFailedCopyLeavesTheClipboardAsItWas)
{
    ClipProject p;
    p.g1->CopyToClipBoard();
    TTestNode broken(nullptr, QStringLiteral("X"));
    // A kid whose section cannot be written.
    class TUnwritable : public TTestNode {
    public:
        using TTestNode::TTestNode;
        void WriteToStream(IWriter &) const override { throw EVdException(QStringLiteral("schrijffout")); }
    };
    broken.InsertKid(std::make_unique<TUnwritable>(&broken, QStringLiteral("Y")));
    EXPECT_THROW(broken.CopyToClipBoard(), EVdException);
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(NodeClipboardMimeType()),
              NodeClipboardPayload(*p.g1));
}

TEST(NodeClipboard, PastingAsReferenceAsksTheBuildingAndReportsARefusal)
{
    ClipProject p;
    p.g1->CopyToClipBoard();
    {
        TScriptedDialogs dialogs;
        dialogs.Press(QStringLiteral("OK"));
        p.w2->PasteFromClipBoard(true);
        ASSERT_EQ(dialogs.AskedMessages().size(), 1);
        const TMessageRequest &asked = dialogs.AskedMessages().first();
        EXPECT_EQ(asked.Caption, QStringLiteral("Plakken geannuleerd"));
        EXPECT_EQ(asked.Body,
                  QStringLiteral("Gebouwtype, gebouwcategorie of de rekenmethode van het te plakken "
                                 "gebouw komt niet overeen met het ontwerp gebouw. Het plakken wordt "
                                 "afgebroken."));
        EXPECT_EQ(asked.Buttons, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(asked.MessageType, TMessageType::MtMessage);
    }
    // The neighbourhood was really asked, with the class and tree from the headers, before the
    // refusal was reported.
    EXPECT_EQ(p.w2->AsRefSeen, QStringLiteral("TClipGebouw|TreeOntwerp"));
    EXPECT_TRUE(p.w2->GetKidList().IsEmpty());

    p.w2->AcceptAsRef = true;
    // No button is scripted, as no question may come.
    TScriptedDialogs quiet;
    p.w2->PasteFromClipBoard(true);
    EXPECT_TRUE(quiet.AskedMessages().isEmpty());
    ASSERT_EQ(p.w2->GetKidList().Count(), 1);
    // Read as a reference, not a copy: no prefix, but fresh ids all the same.
    EXPECT_EQ(p.w2->GetKidList().First()->GetDescription(), QStringLiteral("G1"));
    EXPECT_NE(p.w2->GetKidList().First()->GetID(), p.g1->GetID());
}

// Selection is postponed: the handler has not run when the paste returns, and runs when the event
// loop gets its turn.
TEST(NodeClipboard, ThePastedNodeIsSelectedOnceTheEventIsOver)
{
    ClipProject p;
    int selected = -1;
    SetSelectTreeNodeHandler([&selected](int index) { selected = index; });
    p.g1->CopyToClipBoard();
    p.w2->PasteFromClipBoard(false);
    EXPECT_EQ(selected, -1);
    QCoreApplication::processEvents();
    TDataNode *copy = p.w2->GetKidList().Last();
    ASSERT_NE(copy->GetTreeNode(), nullptr);
    // The index is worked out after the events, from the item the copy has in the tree at that
    // moment.
    EXPECT_EQ(selected, TreeItemAbsoluteIndex(copy->GetTreeNode()));
}
