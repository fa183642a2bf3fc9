// VdInfoViewer.cpp
#include "app/VdInfoViewer.h"

#include "app/VdMainForm.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "core/VdDataNode.h"
#include "model/VdGebouw.h"

// Finds the shadow cost for the status bar: Compute resets figure and label, climbs from the node
// to its building scenario and reads the first kid's results, and SetViewInfoOnMainForm passes
// both texts to the main window.
TInfoViewer &TInfoViewer::GetInstance()
{
    static TInfoViewer instance;
    SetInfoViewer(&instance);
    return instance;
}

void TInfoViewer::Compute(TDataNode *activeNode)
{
    // Reset first, so each early return below leaves "--" and not the previous node's figure.
    FIndexValue = 0.0;
    FIndexDescription = QStringLiteral("--");
    if (!activeNode || !activeNode->GetResultData())
        return;
    TDataNode *node = activeNode;
    while (node && !dynamic_cast<TGebouwScenario *>(node))
        node = node->GetParent();
    if (!node || node->GetKidList().IsEmpty())
        return;
    // The first kid of a building scenario is its materials module.
    if (auto *materials = node->GetKidList().First()->ResultDataAs<TResultDataMatGeb>()) {
        FIndexValue = materials->GetSchaduwKosterM2();
        FIndexDescription = QStringLiteral("schaduwkosten LUMO per m² BVO per jaar");
    }
}

QString TInfoViewer::FigureText() const
{
    // A computed figure of exactly 0 also reads as "--".
    return FIndexValue == 0.0 ? QStringLiteral("--") : FloatToEuroText(FIndexValue, 12, 2);
}

void TInfoViewer::SetViewInfoOnMainForm()
{
    Compute(MainForm ? MainForm->ActiveDataNode() : nullptr);
    if (MainForm)
        MainForm->SetStatusTexts(FigureText(), FIndexDescription);
}
