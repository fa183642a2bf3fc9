// Node actions: lookup by exact caption, shortcuts, copies to kids that still run on the parent.
#include "support/NodeTestTree.h"

#include "core/VdActions.h"

#include <QKeySequence>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(TreeActionList, AddNewActionFillsTheActionAndAnswersItsIndex)
{
    TTreeActionList list(nullptr);
    int runs = 0;
    // The arguments are caption, handler, tag, shortcut text and image index. The answer is the
    // position in the list, so the first call gives 0.
    EXPECT_EQ(list.AddNewAction(
                  QStringLiteral("&Nieuw"), [&](QObject *) { ++runs; }, 1, QString(), -1),
              0);
    EXPECT_EQ(list.AddNewAction(QStringLiteral("Plakken"), nullptr, 4, QStringLiteral("Ctrl+V"), 12), 1);

    TLogAbleAction *nieuw = list.LogActions(0);
    EXPECT_EQ(nieuw->text(), QStringLiteral("&Nieuw"));
    EXPECT_EQ(nieuw->Tag(), 1);
    EXPECT_EQ(nieuw->ImageIndex(), -1);
    // ShortCut() is the shortcut the action was given. Qt's own shortcut() is a separate value,
    // which is filled only under the conditions tested further down.
    EXPECT_TRUE(nieuw->ShortCut().isEmpty());
    nieuw->trigger();
    EXPECT_EQ(runs, 1);

    TLogAbleAction *plakken = list.LogActions(1);
    EXPECT_EQ(plakken->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(plakken->Tag(), 4);
    EXPECT_EQ(plakken->ImageIndex(), 12);
    plakken->trigger(); // without handler: nothing happens
}

TEST(TreeActionList, TheHandlerIsToldWhichActionFired)
{
    TTreeActionList list(nullptr);
    QObject *sender = nullptr;
    list.AddNewAction(
        QStringLiteral("Knippen"), [&](QObject *s) { sender = s; }, 2);
    // The handler gets the action itself as its argument, so one handler can serve several actions
    // and tell them apart.
    list.LogActions(0)->trigger();
    EXPECT_EQ(sender, list.LogActions(0));
}

TEST(TreeActionList, AShortcutStandsOnTheActionOnlyWhileAShowingMenuHoldsIt)
{
    TTreeActionList list(nullptr);
    list.AddNewAction(QStringLiteral("Plakken"), nullptr, 4, QStringLiteral("Ctrl+V"), 12);
    TLogAbleAction *plakken = list.LogActions(0);
    const QKeySequence ctrlV(Qt::CTRL | Qt::Key_V);
    // Held by nothing, the action leaves the application's shortcut map alone.
    EXPECT_TRUE(plakken->shortcut().isEmpty());

    QMenu edit;
    QMenu popup;
    // Both menus are marked before the action enters them. Being in a menu is what puts the
    // shortcut on the action, and leaving the last marked menu takes it off again.
    ShowShortCutsIn(&edit);
    ShowShortCutsIn(&popup);
    edit.addAction(plakken);
    EXPECT_EQ(plakken->shortcut(), ctrlV);
    popup.addAction(plakken);
    // QMenu::clear deletes only actions the menu owns; this one belongs to the list and stays
    // valid for the checks below.
    edit.clear();
    EXPECT_EQ(plakken->shortcut(), ctrlV) << "the pop-up still holds it";
    popup.clear();
    EXPECT_TRUE(plakken->shortcut().isEmpty());
    // The given shortcut survives, so the action can show it again in a later menu.
    EXPECT_EQ(plakken->ShortCut(), ctrlV);
}

// The expected index refers to the three actions added in the test; -1 means that no caption
// matches.
struct LookupCase {
    const char *name;
    int expectedIndex;
};

class ActionLookup : public ::testing::TestWithParam<LookupCase> {};

// The list holds "&Verwijder" at 0 and "&Nieuw" at both 1 and 2. Each handler writes a different
// word into ran, which shows which of the two equal captions was found.
TEST_P(ActionLookup, MatchesTheCaptionExactlyAndAnswersTheFirst)
{
    TTreeActionList list(nullptr);
    QString ran;
    list.AddNewAction(
        QStringLiteral("&Verwijder"), [&](QObject *) { ran = QStringLiteral("verwijder"); }, 1);
    list.AddNewAction(
        QStringLiteral("&Nieuw"), [&](QObject *) { ran = QStringLiteral("eerste"); }, 1);
    list.AddNewAction(
        QStringLiteral("&Nieuw"), [&](QObject *) { ran = QStringLiteral("tweede"); }, 1);

    const QString name = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(list.GetActionIndexByName(name), GetParam().expectedIndex);
    // A miss gives an empty function, so a caller has to test it before calling; calling an empty
    // std::function would throw.
    const TNotifyEvent handler = list.GetActionFunctionByName(name);
    EXPECT_EQ(static_cast<bool>(handler), GetParam().expectedIndex >= 0);
    if (handler) {
        handler(nullptr);
        EXPECT_EQ(ran,
                  GetParam().expectedIndex == 0 ? QStringLiteral("verwijder") : QStringLiteral("eerste"));
    }
}

// The match is case-sensitive and includes the ampersand of the access key: "&nieuw" and "Nieuw"
// both miss. An empty name finds nothing either.
INSTANTIATE_TEST_SUITE_P(Captions, ActionLookup,
                         ::testing::Values(LookupCase{"&Nieuw", 1}, LookupCase{"&nieuw", -1},
                                           LookupCase{"Nieuw", -1}, LookupCase{"&Verwijder", 0},
                                           LookupCase{"", -1}));

TEST(TreeActionList, AnIndexOutOfRangeRaisesTheListError)
{
    TTreeActionList list(nullptr);
    // The list is empty, so even index 0 is out of range.
    EXPECT_THROW(list.LogActions(0), ERangeError);
    EXPECT_THROW(list.LogActions(-1), ERangeError);
}

// P(K1(KK1), K2)
struct ActionTree {
    // Must stay the first member: the initialisers below call AddKid on it, and members are
    // initialised in the order of their declaration.
    TTestNode parent{nullptr, QStringLiteral("P")};
    TTestNode *k1 = parent.AddKid(QStringLiteral("K1"));
    TTestNode *kk1 = k1->AddKid(QStringLiteral("KK1"));
    TTestNode *k2 = parent.AddKid(QStringLiteral("K2"));
    // Gets one entry per run of the handler, naming the node it worked on.
    QList<TDataNode *> calledOn;

    ActionTree()
    {
        // The node takes over the list, and this has to happen before GetActionList is used on the
        // next line. The handler captures this, so an ActionTree must stay where it was built and
        // not be copied.
        parent.SetActionList(std::make_unique<TTreeActionList>(&parent));
        parent.GetActionList()->AddNewAction(
            QStringLiteral("MaterialChanged"), [this](QObject *) { calledOn.append(&parent); }, 0,
            QStringLiteral("Ctrl+M"), 7);
    }
};

TEST(CopyOwnActionToKids, GivesEveryDescendantACopyThatRunsOnTheParent)
{
    ActionTree tree;
    // Disabled before copying, because the copies take over the enabled state the action has at
    // that moment.
    tree.parent.GetActionList()->LogActions(0)->setEnabled(false);
    tree.parent.CopyOwnActionToKids(QStringLiteral("MaterialChanged"), true);

    for (TDataNode *node : {static_cast<TDataNode *>(tree.k1), static_cast<TDataNode *>(tree.kk1),
                            static_cast<TDataNode *>(tree.k2)}) {
        TTreeActionList *list = node->GetActionList();
        // ASSERT instead of EXPECT, since the list is dereferenced right after; the description
        // tells which node failed.
        ASSERT_NE(list, nullptr) << node->GetDescription().toStdString();
        const int index = list->GetActionIndexByName(QStringLiteral("MaterialChanged"));
        ASSERT_GE(index, 0);
        TLogAbleAction *copy = list->LogActions(index);
        EXPECT_EQ(copy->Tag(), 0);
        EXPECT_EQ(copy->ImageIndex(), 7);
        // Tag, image and enabled state are copied, but the shortcut Ctrl+M is not. Qt treats one
        // key sequence on several active actions as ambiguous and would trigger none of them.
        EXPECT_TRUE(copy->ShortCut().isEmpty());
        EXPECT_FALSE(copy->isEnabled());
        // Runs the copy's handler directly, without a sender. That also works here, where the
        // copied action is disabled and trigger() would do nothing.
        list->GetActionFunctionByName(QStringLiteral("MaterialChanged"))(nullptr);
    }
    // One run for each of K1, KK1 and K2, all on the parent: the copies share the parent's handler
    // and are not bound to their own node.
    EXPECT_EQ(tree.calledOn, (QList<TDataNode *>{&tree.parent, &tree.parent, &tree.parent}));
    // The list sits on K1 but names the parent as its owner.
    EXPECT_EQ(tree.k1->GetActionList()->Owner(), &tree.parent);
}

TEST(CopyOwnActionToKids, StopsAtTheKidsWithoutKidsOfKids)
{
    ActionTree tree;
    // With false the copying ends at the direct kids. KK1 keeps no list at all, which differs from
    // having an empty one.
    tree.parent.CopyOwnActionToKids(QStringLiteral("MaterialChanged"), false);
    EXPECT_NE(tree.k1->GetActionList(), nullptr);
    EXPECT_EQ(tree.kk1->GetActionList(), nullptr);
}

TEST(CopyOwnActionToKids, DoesNothingForAnActionTheNodeDoesNotHave)
{
    ActionTree tree;
    // An unknown caption must not leave empty lists on the kids, because a kid with a list that
    // lacks the action makes SetActionKidListEnabled throw.
    tree.parent.CopyOwnActionToKids(QStringLiteral("RowEnds"), true);
    EXPECT_EQ(tree.k1->GetActionList(), nullptr);
}

TEST(SetActionKidListEnabled, SwitchesTheCopiesOfTheKidsAndTheirKids)
{
    ActionTree tree;
    tree.parent.CopyOwnActionToKids(QStringLiteral("MaterialChanged"), true);
    tree.parent.SetActionKidListEnabled(QStringLiteral("MaterialChanged"), false, true);
    // The parent's own action is not touched; only the copies are switched.
    EXPECT_TRUE(tree.parent.GetActionList()->LogActions(0)->isEnabled());
    EXPECT_FALSE(tree.k1->GetActionList()->LogActions(0)->isEnabled());
    EXPECT_FALSE(tree.kk1->GetActionList()->LogActions(0)->isEnabled());
    EXPECT_FALSE(tree.k2->GetActionList()->LogActions(0)->isEnabled());

    // Without kids of kids only K1 and K2 are switched back on. KK1 keeps the disabled state from
    // the call above.
    tree.parent.SetActionKidListEnabled(QStringLiteral("MaterialChanged"), true, false);
    EXPECT_TRUE(tree.k1->GetActionList()->LogActions(0)->isEnabled());
    EXPECT_FALSE(tree.kk1->GetActionList()->LogActions(0)->isEnabled());
}

TEST(SetActionKidListEnabled, PassesOverAKidWithoutActionList)
{
    ActionTree tree;
    // Copied to the direct kids only, so KK1 has no list either, and the deep call below has to
    // pass over both KK1 and K3.
    tree.parent.CopyOwnActionToKids(QStringLiteral("MaterialChanged"), false);
    TTestNode *late = tree.parent.AddKid(QStringLiteral("K3")); // came after the copy: no action list
    EXPECT_NO_THROW(tree.parent.SetActionKidListEnabled(QStringLiteral("MaterialChanged"), false, true));
    EXPECT_FALSE(tree.k2->GetActionList()->LogActions(0)->isEnabled());
    EXPECT_EQ(late->GetActionList(), nullptr);
}

TEST(SetActionKidListEnabled, AKidWhoseListLacksTheActionRaisesTheListError)
{
    ActionTree tree;
    // An empty list is not the same as no list: K1 is now searched, the caption is not found, and
    // the same error follows that LogActions raises for index -1.
    tree.k1->SetActionList(std::make_unique<TTreeActionList>(tree.k1));
    EXPECT_THROW(tree.parent.SetActionKidListEnabled(QStringLiteral("MaterialChanged"), false, false),
                 ERangeError);
}

} // namespace
