// ScenarioTest.cpp
#include "model/VdScenario.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Module stand-ins: two kinds, one deriving from the other, so that a lookup by class can be told apart
// from a lookup by position.
class TKindA : public TModule {
public:
    using TModule::TModule;
};
class TKindB : public TModule {
public:
    using TModule::TModule;
};
class TKindADerived : public TKindA {
public:
    using TKindA::TKindA;
};

template <class T> T *AddKid(TDataNode &parent)
{
    auto kid = std::make_unique<T>(&parent);
    T *raw = kid.get();
    parent.InsertKid(std::move(kid));
    return raw;
}

} // namespace

TEST(Scenario, WithoutKidsFindsNoModule)
{
    TScenario scenario(nullptr);
    EXPECT_EQ(scenario.FirstKidOf<TKindA>(), nullptr);
    EXPECT_EQ(scenario.FirstKidOf<TModule>(), nullptr);
}

TEST(Scenario, FindsTheFirstKidOfAClassOrItsDescendants)
{
    TScenario scenario(nullptr);
    TKindB *b = AddKid<TKindB>(scenario);
    TKindADerived *derived = AddKid<TKindADerived>(scenario);
    AddKid<TKindA>(scenario);
    EXPECT_EQ(scenario.FirstKidOf<TKindA>(), derived);
    EXPECT_EQ(scenario.FirstKidOf<TKindB>(), b);
    EXPECT_EQ(scenario.FirstKidOf<TModule>(), b);
}

TEST(SelectTreeNodeRequest, RunsOnlyAfterTheCurrentEvent)
{
    QList<int> selected;
    SetSelectTreeNodeHandler([&selected](int index) { selected.append(index); });
    PostSelectTreeNode(7);
    EXPECT_TRUE(selected.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(selected, QList<int>{7});
    SetSelectTreeNodeHandler(nullptr);
    PostSelectTreeNode(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected, QList<int>{7});
}
