#include "catalogue/VdResData.h"
#include "core/VdDataNode.h"

#include <gtest/gtest.h>

// A node holds its result data through the core's interface; the concrete data must come back whole.
TEST(ResultDataOnANode, ANodeHoldsAndClearsItsResultData)
{
    TDataNode node(nullptr);
    auto data = std::make_unique<TResultData>();
    data->SetIsEnergieMixDefault(true);
    data->SetMilieuIndex(true);
    data->SetBVO(120);
    node.SetResultData(std::move(data));
    ASSERT_NE(node.ResultDataAs<TResultData>(), nullptr);
    EXPECT_TRUE(node.GetResultData()->GetIsEnergieMixDefault());
    node.Calculate(); // the base clears the result data: the index flag goes, the floor area stays
    EXPECT_FALSE(node.ResultDataAs<TResultData>()->GetMilieuIndex());
    EXPECT_EQ(node.ResultDataAs<TResultData>()->GetBVO(), 120);
}
