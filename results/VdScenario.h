// VdScenario.h
#pragma once

#include "core/VdDataNode.h"
#include "core/VdNodeCast.h"

class TMatModule;
class TEnModule;
class TWatModule;
class TMobModule;

// A data node whose kids are modules: the common base of the building scenarios, the neighbourhood
// scenarios and the result nodes. Modules are found by their class, not by their position, so a
// scenario that lacks one simply answers none.
class TScenario : public TDataNode {
public:
    using TDataNode::TDataNode;

    QString ClassName() const override;

    // The first kid that is a materials, energy, water or mobility module (or descends from one).
    TMatModule *GetMatModule() const;
    TEnModule *GetEnModule() const;
    TWatModule *GetWatModule() const;
    TMobModule *GetMobModule() const;

    // The first kid, in kid-list order, that is a T or descends from it; null when there is none.
    template <class T> T *FirstKidOf() const
    {
        for (TDataNode *kid : GetKidList())
            if (auto *found = NodeCast<T>(kid))
                return found;
        return nullptr;
    }
};
