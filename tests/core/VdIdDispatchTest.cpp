#include "core/VdIdDispatch.h"

#include "core/VdException.h"

#include <gtest/gtest.h>

#include <limits>

// The dispatcher is one global of the run; each test uses groups of its own so that the order in which
// tests run does not matter.

TEST(IdDispatch, ANewGroupStartsAtOneAndCountsUp)
{
    EXPECT_EQ(TIdDispatch::GetId(901), 1);
    EXPECT_EQ(TIdDispatch::GetId(901), 2);
    EXPECT_EQ(TIdDispatch::GetId(901), 3);
}

TEST(IdDispatch, GroupsCountApart)
{
    TIdDispatch::SetHighId(40, 902);
    EXPECT_EQ(TIdDispatch::GetId(902), 41);
    EXPECT_EQ(TIdDispatch::GetId(903), 1);
    EXPECT_EQ(TIdDispatch::GetId(902), 42);
}

TEST(IdDispatch, SetHighIdMakesTheNextIdOneHigher)
{
    TIdDispatch::GetId(904);
    TIdDispatch::SetHighId(10, 904);
    EXPECT_EQ(TIdDispatch::GetId(904), 11);
    // Moving back is allowed too: after loading, the counter follows the file.
    TIdDispatch::SetHighId(5, 904);
    EXPECT_EQ(TIdDispatch::GetId(904), 6);
}

TEST(IdDispatch, AfterLoadingTheNextNodeGetsTheHighestIdPlusTwo)
{
    const int highestNodeId = 57;
    TIdDispatch::SetHighId(highestNodeId + 1, 905);
    EXPECT_EQ(TIdDispatch::GetId(905), 59);
}

TEST(IdDispatch, AGroupAtTheTopOfTheRangeHasNoIdLeft)
{
    TIdDispatch::SetHighId(std::numeric_limits<int>::max() - 1, 906);
    EXPECT_EQ(TIdDispatch::GetId(906), std::numeric_limits<int>::max());
    EXPECT_THROW(TIdDispatch::GetId(906), ERangeError);
    // The counter stays where it was: nothing wrapped round to a negative id.
    EXPECT_THROW(TIdDispatch::GetId(906), ERangeError);
}

TEST(IdDispatch, TheIdentifierListKeepsGroupsSortedWithTheirCounters)
{
    TIdentifierList list;
    list.AddHighId(2, 20);
    list.AddHighId(1, 10);
    list.AddHighId(7, 70);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0), 1);
    EXPECT_EQ(list.GetHighId(0), 10);
    EXPECT_EQ(list.Items(2), 7);
    list.SetHighId(1, 21);
    EXPECT_EQ(list.GetHighId(list.IndexOf(2)), 21);
    // Adding a known group again updates its counter instead of adding a second entry.
    list.AddHighId(7, 71);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetHighId(2), 71);
}
