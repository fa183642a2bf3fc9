// VdWatAlgemeen.cpp
#include "modules/VdWatAlgemeen.h"

#include <typeinfo>

// Passes a request for a brother on to the parent module, then takes the kid at the same index in
// the module that comes back. Design and reference requests share that lookup, while a result
// request returns the module's result brother itself.
QString TWatAlgemeen::ClassName() const
{
    return QStringLiteral("TWatAlgemeen");
}

TDataNode *TWatAlgemeen::KidAtOwnPosition(TDataNode *module) const
{
    const TDataNode *parent = GetParent();
    if (!module || !parent)
        return nullptr;
    int position = -1;
    const TDataNodeList &kids = parent->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        // typeid compares exact classes, so a kid of a derived class is no match and the search
        // goes on.
        if (typeid(*kids.DataNodes(i)) == typeid(*this)) {
            position = i;
            break;
        }
    }
    const TDataNodeList &brotherKids = module->GetKidList();
    if (position < 0 || position >= brotherKids.Count())
        return nullptr;
    return brotherKids.DataNodes(position);
}

// A node outside a module has no brothers but itself, as any data node.
TDataNode *TWatAlgemeen::GetOntwBrother()
{
    return GetParent() ? KidAtOwnPosition(GetParent()->GetOntwBrother()) : TDataNode::GetOntwBrother();
}

TDataNode *TWatAlgemeen::GetRefBrother()
{
    return GetParent() ? KidAtOwnPosition(GetParent()->GetRefBrother()) : TDataNode::GetRefBrother();
}

TDataNode *TWatAlgemeen::GetResBrother()
{
    return GetParent() ? GetParent()->GetResBrother() : TDataNode::GetResBrother();
}
