// The status bar's credit figure follows the building the active node lies in.
#include "app/VdInfoViewer.h"

#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwW.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoViewer, ShowsTheFigureOfTheBuildingTheNodeLiesIn)
{
    TGebouw_WN_UI building(nullptr);
    TGebouwScenario *ontwerp = building.GetOntwerp();
    ontwerp->SetSurfaceBVO(100.0);
    ontwerp->SetLevensduurGebouw(50);
    auto *materials = ontwerp->FirstKidOf<TMatModule>();
    ASSERT_NE(materials, nullptr);
    auto *result = materials->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(result, nullptr);
    // One viewer serves the whole program, so it keeps its figure between tests. Each check
    // therefore comes after a Compute of its own.
    TInfoViewer &viewer = TInfoViewer::GetInstance();
    TDataNode *part = materials->GetBouwDeelList().GetBouwdeel(0);
    // The three nodes lie at different depths of one building and must lead to the same figure.
    // The casts give the list a single element type.
    for (TDataNode *node : {static_cast<TDataNode *>(ontwerp), static_cast<TDataNode *>(materials), part}) {
        viewer.Compute(node);
        // Compared exactly: the viewer has to pass the figure on without rounding it.
        EXPECT_EQ(viewer.IndexValue(), result->GetSchaduwKosterM2()) << node->GetDescription().toStdString();
        EXPECT_EQ(viewer.IndexDescription(), QStringLiteral("schaduwkosten LUMO per m² BVO per jaar"));
    }

    // A node outside a building, and no node at all.
    viewer.Compute(&building);
    // The viewer still held the figure of the part at this point, so the dashes show that an old
    // figure is cleared.
    EXPECT_EQ(viewer.FigureText(), QStringLiteral("--"));
    EXPECT_EQ(viewer.IndexDescription(), QStringLiteral("--"));
    viewer.Compute(nullptr);
    EXPECT_EQ(viewer.FigureText(), QStringLiteral("--"));
}

TEST(InfoViewer, AFigureOfExactlyZeroShowsDashes)
{
    TGebouw_WN_UI building(nullptr);
    TInfoViewer &viewer = TInfoViewer::GetInstance();
    viewer.Compute(building.GetOntwerp());
    EXPECT_EQ(viewer.IndexValue(), 0.0);
    EXPECT_EQ(viewer.FigureText(), QStringLiteral("--"));
    // The description tells the two kinds of dashes apart: here a building was found and its
    // figure is zero, whereas a node outside a building has dashes for a description too.
    EXPECT_EQ(viewer.IndexDescription(), QStringLiteral("schaduwkosten LUMO per m² BVO per jaar"));
}

} // namespace
