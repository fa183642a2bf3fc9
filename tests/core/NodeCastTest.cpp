// The remembered cast gives what dynamic_cast gives, for every class it meets, again and again.
#include "core/VdNodeCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TBase {
    virtual ~TBase() = default;
    int Base = 1;
};
struct IFirst {
    virtual ~IFirst() = default;
    int First = 2;
};
struct ISecond {
    virtual ~ISecond() = default;
    int Second = 3;
};
struct TPlain : TBase {};
struct TWithFirst : TBase, IFirst {};
struct TWithBoth : TBase, IFirst, ISecond {};
struct TDeeper : TWithBoth {
    double Extra = 4.0;
};

template <class T> void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<TBase>> &objects)
{
    for (const auto &object : objects) {
        EXPECT_EQ(NodeCast<T>(object.get()), dynamic_cast<T *>(object.get())) << typeid(*object).name();
        const TBase *constant = object.get();
        EXPECT_EQ(NodeCast<const T>(constant), dynamic_cast<const T *>(constant));
    }
}

} // namespace

TEST(NodeCast, GivesWhatDynamicCastGivesForEveryClassEveryTime)
{
    std::vector<std::unique_ptr<TBase>> objects;
    for (int round = 0; round < 3; ++round) {
        objects.push_back(std::make_unique<TPlain>());
        objects.push_back(std::make_unique<TWithFirst>());
        objects.push_back(std::make_unique<TDeeper>());
        objects.push_back(std::make_unique<TWithBoth>());
    }
    // Twice over the same objects: the second pass takes what the first remembered.
    for (int pass = 0; pass < 2; ++pass) {
        ExpectSameAsDynamicCast<IFirst>(objects);
        ExpectSameAsDynamicCast<ISecond>(objects);
        ExpectSameAsDynamicCast<TWithBoth>(objects);
        ExpectSameAsDynamicCast<TDeeper>(objects);
        ExpectSameAsDynamicCast<TBase>(objects);
    }
    // Across from one interface to another, and reading through the result.
    TDeeper deeper;
    IFirst *first = &deeper;
    ISecond *second = NodeCast<ISecond>(first);
    ASSERT_EQ(second, static_cast<ISecond *>(&deeper));
    EXPECT_EQ(second->Second, 3);
    EXPECT_EQ(NodeCast<TDeeper>(second)->Extra, 4.0);
}

TEST(NodeCast, AnswersNullForNull)
{
    TBase *nothing = nullptr;
    EXPECT_EQ(NodeCast<IFirst>(nothing), nullptr);
}
