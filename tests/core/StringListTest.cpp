/*
 * Checks how a string list keeps texts, integer codes and objects together, and who frees the
 * objects. An object handed over as a unique_ptr belongs to the list, while a raw pointer, or one
 * taken over by Assign, is only referred to. The ownership tests compare the shared counter
 * Tracked::Alive around the end of a list's life, so their inner blocks are part of the check.
 */
#include "core/VdStringList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its living instances, so a test sees exactly when the list frees what it owns.
struct Tracked {
    explicit Tracked(int value) : FValue(value) { ++Alive; }
    ~Tracked() { --Alive; }
    int FValue;
    static int Alive;
};
// One counter serves the whole test program and is compared with absolute numbers, so a test that
// left an instance alive would upset those after it.
int Tracked::Alive = 0;

struct Other {
    int FValue = 7;
};

} // namespace

TEST(StringList, KeepsItemsInTheOrderAdded)
{
    TStringList list;
    EXPECT_EQ(list.Add(QStringLiteral("zuid")), 0);
    EXPECT_EQ(list.AddObject(QStringLiteral("noord"), 13), 1);
    EXPECT_EQ(list.Add(QStringLiteral("Gelderland ")), 2);
    EXPECT_EQ(list.ToStringList(),
              QStringList({QStringLiteral("zuid"), QStringLiteral("noord"), QStringLiteral("Gelderland ")}));
    EXPECT_EQ(list.Text(), QStringLiteral("zuid\nnoord\nGelderland \n"));
}

TEST(StringList, ItemsWithoutObjectReadAsCodeZero)
{
    TStringList list;
    list.Add(QStringLiteral("geen"));
    list.AddObject(QStringLiteral("ja"), 1);
    EXPECT_FALSE(list.HasObject(0));
    EXPECT_EQ(list.Code(0), 0);
    EXPECT_TRUE(list.IsCode(1));
    EXPECT_EQ(list.Code(1), 1);
}

TEST(StringList, OwnedObjectsAreFreedWithTheirItemAndTheList)
{
    ASSERT_EQ(Tracked::Alive, 0);
    {
        TStringList list;
        list.AddObject(QStringLiteral("a"), std::make_unique<Tracked>(1));
        list.AddObject(QStringLiteral("b"), std::make_unique<Tracked>(2));
        EXPECT_EQ(Tracked::Alive, 2);
        // Deleting item 0 frees Tracked(1) at once and moves "b" down to index 0, so the lookup
        // below finds 2.
        list.Delete(0);
        EXPECT_EQ(Tracked::Alive, 1);
        EXPECT_EQ(list.Object<Tracked>(0)->FValue, 2);
    }
    EXPECT_EQ(Tracked::Alive, 0);
}

TEST(StringList, ReferencedObjectsOutliveTheList)
{
    Tracked kept(5);
    {
        TStringList list;
        list.AddObject(QStringLiteral("a"), &kept);
        EXPECT_EQ(list.Object<Tracked>(0), &kept);
    }
    EXPECT_EQ(Tracked::Alive, 1);
    EXPECT_EQ(kept.FValue, 5);
}

TEST(StringList, AssignRefersToTheSourceObjectsWithoutOwningThem)
{
    TStringList source;
    source.AddObject(QStringLiteral("a"), std::make_unique<Tracked>(1));
    source.AddObject(QStringLiteral("b"), 4);
    {
        // The copy dies first, while the source still lives. If it owned the object, the count
        // after the block would be 0 and the source would be left with a dangling pointer.
        TStringList copy;
        copy.Assign(source);
        EXPECT_EQ(copy.Object<Tracked>(0), source.Object<Tracked>(0));
        EXPECT_EQ(copy.Code(1), 4);
    }
    EXPECT_EQ(Tracked::Alive, 1) << "the copy must not free the source's objects";
}

TEST(StringList, ObjectOfAnotherClassReadsAsNone)
{
    TStringList list;
    list.AddObject(QStringLiteral("a"), std::make_unique<Other>());
    list.AddObject(QStringLiteral("b"), 3);
    // A wrong type gives null instead of an error, and so does an item with a code. The reverse is
    // strict: asking for the code of an item that holds an object raises.
    EXPECT_EQ(list.Object<Tracked>(0), nullptr);
    EXPECT_NE(list.Object<Other>(0), nullptr);
    EXPECT_EQ(list.Object<Other>(1), nullptr);
    EXPECT_THROW(list.Code(0), EStringListError);
}

TEST(StringList, IndexOfIgnoresCaseUnlessAsked)
{
    TStringList list;
    list.AddStrings({QStringLiteral("Kantoor"), QStringLiteral("winkel")});
    EXPECT_EQ(list.IndexOf(QStringLiteral("WINKEL")), 1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("winkel ")), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(QStringLiteral("kantoor")), -1);
    EXPECT_EQ(list.IndexOf(QStringLiteral("Kantoor")), 0);
}

TEST(StringList, IndexOfCodeAndObjectFindTheFirstMatch)
{
    TStringList list;
    Other first;
    list.AddObject(QStringLiteral("1.3"), 5);
    list.AddObject(QStringLiteral("1.3"), 8);
    list.AddObject(QStringLiteral("x"), &first);
    EXPECT_EQ(list.IndexOfCode(8), 1);
    EXPECT_EQ(list.IndexOfCode(9), -1);
    EXPECT_EQ(list.IndexOfObject(&first), 2);
    // Null finds nothing, although items 0 and 1 carry codes and no object.
    EXPECT_EQ(list.IndexOfObject(nullptr), -1);
}

TEST(StringList, IndexOutsideTheListRaisesThePlatformText)
{
    TStringList list;
    list.Add(QStringLiteral("a"));
    // With one item only index 0 exists: -1 lies below it, 1 is the first index past the end and
    // 42 is far beyond.
    for (int index : {-1, 1, 42}) {
        try {
            list.Strings(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const EStringListError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    }
    EXPECT_THROW(list.Delete(1), EStringListError);
    // The refused calls leave the count at 1. Insert takes an index equal to the count as an
    // append, so 1 is accepted and 2 is not.
    EXPECT_THROW(list.Insert(2, QStringLiteral("b")), EStringListError);
    EXPECT_NO_THROW(list.Insert(1, QStringLiteral("b")));
}

TEST(StringList, SetCodeReleasesAnOwnedObject)
{
    TStringList list;
    list.AddObject(QStringLiteral("a"), std::make_unique<Tracked>(1));
    // The list is still alive here, so the count of 0 shows that SetCode itself frees the object.
    list.SetCode(0, 9);
    EXPECT_EQ(Tracked::Alive, 0);
    EXPECT_EQ(list.Code(0), 9);
    EXPECT_EQ(list.ObjectPointer(0), nullptr);
}

TEST(StringList, ExchangeMovesObjectsWithTheirTexts)
{
    TStringList list;
    list.AddObject(QStringLiteral("a"), 1);
    list.AddObject(QStringLiteral("b"), 2);
    list.Exchange(0, 1);
    EXPECT_EQ(list.Strings(0), QStringLiteral("b"));
    EXPECT_EQ(list.Code(0), 2);
    EXPECT_EQ(list.Code(1), 1);
}
