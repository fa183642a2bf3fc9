// Cloner.cpp
#include "model/Cloner.h"

#include "model/Factory.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"

// Picks the copy routine by the run-time types of the node and its target, and leaves the making
// to CloneWijk.
std::unique_ptr<TDataNode> TCloner::Clone(TDataNode *kid, TDataNode *newParent)
{
    if (!kid)
        return nullptr;
    if (!newParent)
        newParent = kid->GetParent();
    if (dynamic_cast<TWijk_UI *>(kid) && dynamic_cast<TProject_UI *>(newParent))
        return CloneWijk(kid, newParent);
    return nullptr;
}

std::unique_ptr<TDataNode> TCloner::CloneWijk(TDataNode *, TDataNode *newParent)
{
    std::unique_ptr<TWijk_UI> clone = TFactory::CreateWijk(newParent);
    // The name read here is the fresh node's own, so a renamed source leaves no trace in the copy.
    clone->SetDescription(QStringLiteral("kopie ") + clone->GetDescription());
    return clone;
}
