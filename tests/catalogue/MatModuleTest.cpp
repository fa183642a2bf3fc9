#include "catalogue/NmdCatalog.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include "support/MaterialTestCatalogue.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TEnvCosts Filled(double value)
{
    TEnvCosts result{};
    result.fill(value);
    return result;
}

// Adds a line of the product to the part; effects and prices as given.
TBouwDeelMat *AddLine(TBouwdeel *part, TnmdProduct *product, bool schil = false)
{
    TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
    line->SetProduct(product);
    line->SetSchil(schil);
    return line;
}

// A building scenario stand-in: a node whose visibility and description the module reads.
class ScenarioNode : public TDataNode {
public:
    ScenarioNode() : TDataNode(nullptr) { SetDescription(QStringLiteral("Ontwerp")); }
};

} // namespace

// ---- Building module
// ---------------------------------------------------------------------------------------

TEST(MaterialsModule, NewBuildingModuleHoldsSevenEmptyPartsInOrder)
{
    ScenarioNode scenario;
    auto *module = new TMatModule_GebW(&scenario);
    scenario.InsertKid(module);

    EXPECT_EQ(module->GetDescription(), QStringLiteral("Materiaal"));
    EXPECT_EQ(module->GetImageId(), 22);
    EXPECT_EQ(module->GetHelpContext(), 1002);
    EXPECT_EQ(module->GetLevensDuur(), 50);
    EXPECT_TRUE(module->GetVisible());
    const TBouwdeelList &parts = module->GetBouwDeelList();
    const QStringList expected = {"Fundering", "Gevels",       "Binnenwanden", "Vloeren",
                                  "Daken",     "Installaties", "Inrichting"};
    ASSERT_EQ(parts.Count(), 7);
    for (int i = 0; i < parts.Count(); ++i) {
        EXPECT_EQ(parts.GetBouwdeel(i)->GetDescription(), expected.at(i));
        EXPECT_EQ(parts.GetBouwdeel(i)->GetParent(), module);
        EXPECT_TRUE(parts.GetBouwdeel(i)->GetBouwDeelmatList().IsEmpty());
    }
    EXPECT_EQ(parts.Daken(), parts.GetBouwdeel(4));
    auto *result = module->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetBouwDeelDescList(), expected);
    ASSERT_EQ(result->GetBouwDeelCostLength(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(result->GetBouwDeelCostList(i), 0.0);
    EXPECT_EQ(module->TotCost(), 0.0);
    EXPECT_EQ(module->TransmissieVlakkenCount(), 0);
}
