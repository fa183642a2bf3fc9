/*
 * Checks a list of keys with a datum attached to each, using 32-bit, 64-bit, double and pointer
 * keys. The sorted flag runs through most of it: when on, additions find their own place, the
 * duplicates policy applies and calls that choose a position are refused; when off, keys stay
 * where they are put. Changes are reported by a callback before and one after, which updates can
 * fold into one pair. KeysOf and Tag turn list contents into values that are easy to compare, and
 * Recorder keeps the callbacks in order.
 */
#include "core/VdItemList.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace {

// Copies the keys in list order, so that a whole list can be compared in one expectation that
// prints both sides on failure.
template <typename TKey, typename TDatum> std::vector<TKey> KeysOf(const TGENItemList<TKey, TDatum> &list)
{
    std::vector<TKey> keys;
    for (int i = 0; i < list.Count(); ++i)
        keys.push_back(list.Get(i));
    return keys;
}

// Makes a recognisable datum out of a number. The pointer refers to nothing and must never be
// dereferenced; the tests just compare it.
void *Tag(int n)
{
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(n));
}

// Records the notifications in the order they arrive.
struct Recorder {
    std::vector<char> events; // 'g' changing, 'd' changed
    // The callbacks capture this, so the recorder must stay in place while the list changes. The
    // tests declare it after the list and so destroy it first, which works because a list sends
    // nothing on destruction. Attach it after the preparation to keep those events out of the
    // record.
    void Attach(TIdList &list)
    {
        list.SetOnChanging([this](TGENItemList<int32_t, void *> &) { events.push_back('g'); });
        list.SetOnChange([this](TGENItemList<int32_t, void *> &) { events.push_back('d'); });
    }
};

} // namespace

// ---- Duplicates policy on sorted lists ----

struct PolicyCase {
    // Applied before sorting is switched on, since an unsorted list does not look at it.
    TDuplicates policy;
    std::vector<int32_t> keys; // after adding 5, 3, 5
    int addedIndexOfSecondFive;
};

// Gives the case a readable name in test output. It must stay in the namespace of its type, or the
// test library will not find it.
void PrintTo(const PolicyCase &c, std::ostream *os)
{
    *os << (c.policy == dupIgnore ? "ignore" : "accept");
}

class SortedDuplicates : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(SortedDuplicates, AddingFiveThreeFive)
{
    const auto &c = GetParam();
    TIdList list;
    list.SetDuplicates(c.policy);
    list.SetSorted(true);
    EXPECT_EQ(list.Add(5), 0);
    // Add returns the place where the key ended up: 3 goes in front and pushes 5 to index 1.
    EXPECT_EQ(list.Add(3), 0);
    EXPECT_EQ(list.Add(5), c.addedIndexOfSecondFive);
    EXPECT_EQ(KeysOf(list), c.keys);
}

// Both policies answer 1, for different reasons. Ignore returns the place of the five already
// there; accept puts the new five at that place and pushes the old one to index 2.
INSTANTIATE_TEST_SUITE_P(Policies, SortedDuplicates,
                         ::testing::Values(PolicyCase{dupIgnore, {3, 5}, 1},
                                           PolicyCase{dupAccept, {3, 5, 5}, 1}));

TEST(SortedDuplicates, IgnoreKeepsThePlaceAndTakesTheNewDatum)
{
    TIdList list;
    // No policy is set, so this runs on the default, which is to ignore duplicates.
    list.SetSorted(true);
    list.AddData(5, Tag(1));
    list.AddData(3, Tag(2));
    // Ignoring concerns the key alone: the count stays 2, but the datum given last replaces the
    // earlier one.
    EXPECT_EQ(list.AddData(5, Tag(9)), 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetData(1), Tag(9));
    EXPECT_EQ(list.GetData(0), Tag(2));
}

TEST(SortedDuplicates, ErrorPolicyRefusesASecondKey)
{
    TIdList list;
    list.SetDuplicates(dupError);
    list.SetSorted(true);
    list.AddData(5, Tag(1));
    try {
        list.AddData(5, Tag(2));
        FAIL() << "no exception";
    } catch (const EStringListError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("String list does not allow duplicates"));
    }
    // The refusal comes before anything is changed, so the first item still has its own datum.
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetData(0), Tag(1));
}

TEST(SortedDuplicates, UnsortedListsAcceptAnyKeyWhateverThePolicy)
{
    TIdList list;
    // The strictest policy, to show that it has no effect as long as the list is unsorted.
    list.SetDuplicates(dupError);
    list.Add(5);
    list.Add(5);
    EXPECT_EQ(list.Count(), 2);
}

// ---- Find and IndexOf ----

TEST(FindInSortedList, WithAcceptFindsTheFirstOfEqualKeys)
{
    TIdList list;
    list.SetDuplicates(dupAccept);
    list.SetSorted(true);
    // Sorted this becomes 1, 5, 5, 5, 5, 5, 7, 9. A bisection that stopped at its first hit could
    // answer 3, so the search has to go on to the first of the equal keys.
    for (int key : {7, 5, 5, 5, 1, 5, 9, 5})
        list.Add(key);
    int index = -1;
    ASSERT_TRUE(list.Find(5, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.IndexOf(5), 1);
}

// The index has two meanings: where the key is when found, and where it would have to be inserted
// when not.
struct FindCase {
    int32_t key;
    bool found;
    int index;
};

void PrintTo(const FindCase &c, std::ostream *os)
{
    *os << c.key;
}

class FindInSortedList : public ::testing::TestWithParam<FindCase> {};

// Keys 10, 20, 30, 40: a present key gives its index, an absent one the place it belongs.
TEST_P(FindInSortedList, GivesTheIndexOrThePlaceTheKeyBelongs)
{
    const auto &c = GetParam();
    TIdList list;
    list.SetSorted(true);
    for (int key : {40, 10, 30, 20})
        list.Add(key);
    int index = -1;
    EXPECT_EQ(list.Find(c.key, index), c.found);
    EXPECT_EQ(index, c.index);
    // IndexOf does not pass on the insertion place; an absent key is -1 there.
    EXPECT_EQ(list.IndexOf(c.key), c.found ? c.index : -1);
}

// Key 25 belongs between 20 at 1 and 30 at 2, so its place is 2. Key 45 belongs after the last,
// which gives the count, 4; both 5 and -7 belong at 0.
INSTANTIATE_TEST_SUITE_P(Keys, FindInSortedList,
                         ::testing::Values(FindCase{10, true, 0}, FindCase{20, true, 1},
                                           FindCase{40, true, 3}, FindCase{5, false, 0},
                                           FindCase{25, false, 2}, FindCase{45, false, 4},
                                           FindCase{-7, false, 0}));

TEST(FindInSortedList, AnEmptyListFindsNothingAtPlaceZero)
{
    TIdList list;
    list.SetSorted(true);
    // Starts at a value that cannot be a place, to show that Find writes the index even when it
    // returns false.
    int index = -1;
    EXPECT_FALSE(list.Find(3, index));
    EXPECT_EQ(index, 0);
}

TEST(FindInUnsortedList, IsIndexOfOfTheFirstEqualKey)
{
    TIdList list;
    for (int key : {4, 8, 4, 2})
        list.Add(key);
    // Starts at -7 so that the -1 of a miss can be told from an index that was not written. Unlike
    // a sorted list, an unsorted one has no place to suggest for an absent key.
    int index = -7;
    EXPECT_TRUE(list.Find(4, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.IndexOf(2), 3);
    EXPECT_FALSE(list.Find(9, index));
    EXPECT_EQ(index, -1);
}

TEST(FindInUnsortedList, IndexOfDataComparesTheDatum)
{
    TIdList list;
    list.AddData(1, Tag(10));
    list.AddData(2, Tag(20));
    list.AddData(3, Tag(20));
    // Items 1 and 2 share this datum; the first one is the answer.
    EXPECT_EQ(list.IndexOfData(Tag(20)), 1);
    EXPECT_EQ(list.IndexOfData(Tag(30)), -1);
}

// ---- Sorting ----

TEST(Sorting, SwitchingSortedOnSortsKeysWithTheirData)
{
    TIdList list;
    // The key 7 occurs twice and both survive, although the default policy ignores duplicates: the
    // policy governs adding, not sorting.
    const std::vector<int32_t> keys = {9, -3, 7, 0, 7, 100, -50, 2};
    for (int32_t key : keys)
        list.AddData(key, Tag(key * 10));
    list.SetSorted(true);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{-50, -3, 0, 2, 7, 7, 9, 100}));
    // Each datum was derived from its key, so a pair that was torn apart in sorting shows up here,
    // whichever of the two sevens comes first.
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.GetData(i), Tag(list.Get(i) * 10));
    EXPECT_TRUE(list.GetSorted());
}

TEST(Sorting, ManyKeysComeOutInOrder)
{
    TIdList list;
    // Scatters the keys without random numbers, so a failure can be repeated: 0, 1 and 2 give
    // -250, 124 and -5. As 503 is prime and i stays below it, no key occurs twice.
    for (int i = 0; i < 500; ++i)
        list.Add((i * 7919) % 503 - 250);
    list.SetSorted(true);
    for (int i = 1; i < list.Count(); ++i)
        ASSERT_LE(list.Get(i - 1), list.Get(i));
    // An ordered list could still have lost items, hence the separate count.
    EXPECT_EQ(list.Count(), 500);
}

TEST(Sorting, SortOnAListAlreadyMarkedSortedDoesNothing)
{
    TIdList list;
    list.SetSorted(true);
    list.Add(1);
    list.Add(2);
    list.Add(3);
    list.Exchange(0, 2); // allowed on sorted lists, and breaks the order
    Recorder recorder;
    recorder.Attach(list);
    // Sort goes by the flag and does not look at the keys, so the order 3, 2, 1 left by Exchange
    // stays and no callback is sent.
    list.Sort();
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_TRUE(recorder.events.empty());
}

TEST(Sorting, SortNotifiesOncePair)
{
    TIdList list;
    for (int key : {3, 1, 2})
        list.Add(key);
    Recorder recorder;
    recorder.Attach(list);
    list.Sort();
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2, 3}));
    // One pair covers the whole sort, however many items change places.
    EXPECT_EQ(recorder.events, (std::vector<char>{'g', 'd'}));
    // Sorting once does not switch on the upkeep of the order; SetSorted does that.
    EXPECT_FALSE(list.GetSorted());
}

TEST(Sorting, SwitchingSortedOffKeepsTheOrderAndAllowsInsert)
{
    TIdList list;
    list.SetSorted(true);
    list.Add(2);
    list.Add(1);
    list.SetSorted(false);
    // Puts 5 before 1, which a sorted list would refuse. The order 1, 2 of the existing keys is
    // left as it was.
    list.Insert(0, 5);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{5, 1, 2}));
}

TEST(Sorting, DoubleKeysSortByValue)
{
    TDoubleList list;
    for (double key : {2.5, -1.0, 1e-12, 0.0, 1e300})
        list.Add(key);
    list.SetSorted(true);
    // Keys are compared without a tolerance: 1e-12 is a key of its own and comes after 0.0.
    EXPECT_EQ(KeysOf(list), (std::vector<double>{-1.0, 0.0, 1e-12, 2.5, 1e300}));
    int index = -1;
    EXPECT_TRUE(list.Find(2.5, index));
    EXPECT_EQ(index, 3);
}

TEST(Sorting, Int64KeysBeyondThirtyTwoBits)
{
    TId64List list;
    list.SetSorted(true);
    // Cut down to 32 bits, big and -big would both be 0 and the default policy would fold them
    // into one item.
    const int64_t big = int64_t{1} << 40;
    list.Add(big + 1);
    list.Add(big);
    list.Add(-big);
    EXPECT_EQ(KeysOf(list), (std::vector<int64_t>{-big, big, big + 1}));
}

// ---- Operations refused on sorted lists, and bounds ----

TEST(SortedRefusals, PutInsertAndMoveAreRefusedAndChangeNothing)
{
    TIdList list;
    list.SetSorted(true);
    list.AddData(1, Tag(1));
    list.AddData(2, Tag(2));
    const QString message = QStringLiteral("Operation not allowed on sorted list");
    // Runs one operation and checks both the type and the text of the refusal. ADD_FAILURE records
    // a miss without ending the test, so the remaining operations are still tried.
    auto expectRefused = [&](auto action) {
        try {
            action();
            ADD_FAILURE() << "no exception";
        } catch (const EStringListError &e) {
            EXPECT_EQ(e.Message(), message);
        }
    };
    expectRefused([&] { list.Put(0, 9); });
    expectRefused([&] { list.Insert(0, 9); });
    expectRefused([&] { list.InsertData(0, 9, Tag(9)); });
    expectRefused([&] { list.Move(0, 1); });
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(list.GetData(0), Tag(1));
    // Data may change on a sorted list.
    list.PutData(0, Tag(5));
    EXPECT_EQ(list.GetData(0), Tag(5));
}

TEST(Bounds, EveryIndexedOperationNamesTheBadIndex)
{
    TIdList list;
    list.Add(1);
    list.Add(2);
    // The message has to contain the offending index itself, so the number is passed along next to
    // the action.
    auto expectIndexError = [](int index, auto action) {
        try {
            action();
            ADD_FAILURE() << "no exception for " << index;
        } catch (const EStringListError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        }
    };
    expectIndexError(2, [&] { list.Get(2); });
    expectIndexError(-1, [&] { list.Get(-1); });
    expectIndexError(2, [&] { list.GetData(2); });
    expectIndexError(5, [&] { list.Put(5, 0); });
    expectIndexError(2, [&] { list.PutData(2, nullptr); });
    expectIndexError(2, [&] { list.Delete(2); });
    // With two indexes the message names the one that is out of range: here the second, in the
    // next call the first.
    expectIndexError(3, [&] { list.Exchange(0, 3); });
    expectIndexError(-2, [&] { list.Exchange(-2, 0); });
    // Inserting allows one place more than the other operations: with two items, 2 is accepted
    // further down and 3 is the first refused.
    expectIndexError(3, [&] { list.Insert(3, 0); });
    expectIndexError(-1, [&] { list.Insert(-1, 0); });
    expectIndexError(4, [&] { list.Move(0, 4); });
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2}));
    // Count itself is a valid place to insert.
    list.Insert(2, 3);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2, 3}));
}

// ---- Editing ----

TEST(Editing, InsertDeleteExchangeAndMoveKeepKeyAndDatumTogether)
{
    TIdList list;
    for (int key : {1, 2, 3, 4})
        list.AddData(key, Tag(key));
    // Step by step: 1,7,2,3,4 after the insert, 7,2,3,4 after the delete and 4,2,3,7 after the
    // exchange. Insert takes no datum, so the new item has null.
    list.Insert(1, 7);
    EXPECT_EQ(list.GetData(1), nullptr);
    list.Delete(0);
    list.Exchange(0, 3);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{4, 2, 3, 7}));
    EXPECT_EQ(list.GetData(0), Tag(4));
    // The target is the index in the finished list: 4 is taken out, the others close up, and it
    // lands at 3. Moving it from 3 to 0 restores the earlier order.
    list.Move(0, 3);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{2, 3, 7, 4}));
    EXPECT_EQ(list.GetData(3), Tag(4));
    list.Move(3, 0);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{4, 2, 3, 7}));
    // Remove works by key and returns the index the item had, or -1 when there was none.
    EXPECT_EQ(list.Remove(3), 2);
    EXPECT_EQ(list.Remove(3), -1);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{4, 2, 7}));
}

TEST(Editing, DeleteAndClearNeverFreeTheData)
{
    // Lives on the stack and is shared by several items, so a list that freed its data would break
    // here.
    int owned = 42;
    {
        // The inner scope makes the destructor run before the check, with one item still in the
        // list.
        TIdList list;
        list.AddData(1, &owned);
        list.AddData(2, &owned);
        list.Delete(0);
        list.Clear();
        list.AddData(3, &owned);
    } // destruction with an item left
    EXPECT_EQ(owned, 42);
}

TEST(Editing, AssignAndAddListFollowTheTargetsPolicy)
{
    TIdList source;
    for (int key : {5, 1, 5, 3})
        source.AddData(key, Tag(key));

    TIdList plain;
    plain.Add(99);
    // Assign replaces what was there, so 99 disappears, and copies the order and both fives.
    plain.Assign(source);
    EXPECT_TRUE(plain.EqualTo(source));

    TIdList sorted;
    sorted.SetSorted(true);
    // The items pass through the target's own rules: 5, 1, 5, 3 arrive sorted and the second five
    // is folded into the first.
    sorted.AddList(source);
    EXPECT_EQ(KeysOf(sorted), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_FALSE(sorted.EqualTo(source));
}

TEST(Editing, AssigningAListToItselfKeepsItsItems)
{
    TIdList list;
    list.AddData(1, Tag(1));
    list.AddData(2, Tag(2));
    // Emptying the target before copying would empty the source as well, so assigning to itself
    // needs separate treatment.
    list.Assign(list);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2}));
    // The list grows while it is being read, so the number of items to copy has to be settled
    // beforehand. It is unsorted, hence the repeated keys are kept.
    list.AddList(list);
    EXPECT_EQ(KeysOf(list), (std::vector<int32_t>{1, 2, 1, 2}));
}

TEST(Editing, EqualToComparesKeysAndData)
{
    TIdList a;
    TIdList b;
    a.AddData(1, Tag(1));
    b.AddData(1, Tag(1));
    EXPECT_TRUE(a.EqualTo(b));
    b.PutData(0, Tag(2));
    EXPECT_FALSE(a.EqualTo(b));
    // Makes the lists equal again, so that the next difference is the extra item alone.
    b.PutData(0, Tag(1));
    b.Add(2);
    EXPECT_FALSE(a.EqualTo(b));
}

// ---- Growth ----

struct GrowthCase {
    int additions;
    int capacity;
};

void PrintTo(const GrowthCase &c, std::ostream *os)
{
    *os << c.additions;
}

class Growth : public ::testing::TestWithParam<GrowthCase> {};

// Items are added one at a time because the capacity depends on the steps by which it grew.
TEST_P(Growth, CapacityAfterSingleAdditions)
{
    TIdList list;
    for (int i = 0; i < GetParam().additions; ++i)
        list.Add(i);
    EXPECT_EQ(list.Capacity(), GetParam().capacity);
}

// The cases sit on both sides of the growth steps. Capacity goes 4, 8, 12, then by 16 to 28, 44,
// 60 and 76, and after that by a quarter rounded down: 76 + 19 = 95, 95 + 23 = 118, 118 + 29 =
// 147. So the 77th item is the first to bring 95.
INSTANTIATE_TEST_SUITE_P(Counts, Growth,
                         ::testing::Values(GrowthCase{0, 0}, GrowthCase{1, 4}, GrowthCase{4, 4},
                                           GrowthCase{5, 8}, GrowthCase{9, 12}, GrowthCase{13, 28},
                                           GrowthCase{25, 28}, GrowthCase{29, 44}, GrowthCase{45, 60},
                                           GrowthCase{61, 76}, GrowthCase{77, 95}, GrowthCase{81, 95},
                                           GrowthCase{96, 118}, GrowthCase{119, 147}));

TEST(Growth, ClearDropsTheCapacityAndACapacityBelowTheCountIsRefused)
{
    TIdList list;
    for (int i = 0; i < 10; ++i)
        list.Add(i);
    // Ten items do not fit in 9 places. The call is refused rather than dropping the last item.
    EXPECT_THROW(list.SetCapacity(9), EStringListError);
    EXPECT_EQ(list.Count(), 10);
    // A capacity set by hand is taken exactly and not rounded to a growth step.
    list.SetCapacity(40);
    EXPECT_EQ(list.Capacity(), 40);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
}

// ---- Notifications ----

TEST(Notifications, EachChangeIsBracketedByChangingAndChanged)
{
    TIdList list;
    Recorder recorder;
    recorder.Attach(list);
    list.Add(1);
    list.PutData(0, Tag(1));
    list.Put(0, 2);
    list.Add(3);
    list.Exchange(0, 1);
    list.Delete(0);
    // Six changes give six pairs; changing only a datum counts as a change too.
    EXPECT_EQ(recorder.events,
              (std::vector<char>{'g', 'd', 'g', 'd', 'g', 'd', 'g', 'd', 'g', 'd', 'g', 'd'}));
}

TEST(Notifications, UpdatesFoldIntoOnePair)
{
    TIdList list;
    Recorder recorder;
    recorder.Attach(list);
    // The outermost begin sends the changing event at once. The second begin, both additions and
    // the first end are silent, and the changed event waits for the last end.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add(1);
    list.Add(2);
    list.EndUpdate();
    EXPECT_EQ(recorder.events, (std::vector<char>{'g'}));
    list.EndUpdate();
    EXPECT_EQ(recorder.events, (std::vector<char>{'g', 'd'}));

    recorder.events.clear();
    TIdList source;
    source.Add(4);
    source.Add(5);
    list.Assign(source);
    list.Move(0, 1);
    // Assign and Move fold their own steps in the same way, giving one pair for each call.
    EXPECT_EQ(recorder.events, (std::vector<char>{'g', 'd', 'g', 'd'}));
}

TEST(Notifications, ClearOnAnEmptyListSendsNothing)
{
    TIdList list;
    Recorder recorder;
    recorder.Attach(list);
    list.Clear();
    EXPECT_TRUE(recorder.events.empty());
}

TEST(Notifications, ClearNotifiesAroundEveryDeletion)
{
    TIdList list;
    list.Add(1);
    list.Add(2);
    Recorder recorder;
    recorder.Attach(list);
    list.Clear();
    // Clear sends its own pair around a pair for each deleted item. With two items that is g, then
    // g d twice, then d.
    EXPECT_EQ(recorder.events, (std::vector<char>{'g', 'g', 'd', 'g', 'd', 'd'}));
}

TEST(Notifications, TheCallbackSeesTheChangedList)
{
    TIdList list;
    std::vector<int> counts;
    // Called after the change, so the count seen on the first addition is already 1.
    list.SetOnChange([&](TGENItemList<int32_t, void *> &sender) { counts.push_back(sender.Count()); });
    list.Add(1);
    list.Add(2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST(Notifications, DestructionSendsNothing)
{
    // Outside the scope of the list, because the callbacks would write to it during destruction.
    // They are set after the addition so that it is not counted.
    int events = 0;
    {
        TIdList list;
        list.Add(1);
        list.SetOnChange([&](TGENItemList<int32_t, void *> &) { ++events; });
        list.SetOnChanging([&](TGENItemList<int32_t, void *> &) { ++events; });
    }
    EXPECT_EQ(events, 0);
}

// ---- The product-part instance: pointer keys, double data ----

struct ProductPart {
    int id;
};

TEST(PointerKeyedList, KeysByAddressWithDoubleData)
{
    // Elements of one array lie at rising addresses, which fixes the sorted order of the pointer
    // keys as parts 0, 1, 2.
    ProductPart parts[3] = {{1}, {2}, {3}};
    TGENItemList<const ProductPart *, double> quantities;
    quantities.SetSorted(true);
    quantities.AddData(&parts[2], 3.5);
    quantities.AddData(&parts[0], 1.5);
    quantities.Add(&parts[1]);
    ASSERT_EQ(quantities.Count(), 3);
    EXPECT_EQ(quantities.Get(0), &parts[0]);
    EXPECT_EQ(quantities.GetData(1), 0.0); // a new item's datum
    EXPECT_EQ(quantities.IndexOf(&parts[2]), 2);
    EXPECT_EQ(quantities.IndexOfData(1.5), 0);
    // The default policy holds for pointer keys as well: the same address keeps its place and 4.0
    // replaces 3.5.
    EXPECT_EQ(quantities.AddData(&parts[2], 4.0), 2);
    EXPECT_EQ(quantities.GetData(2), 4.0);
}
