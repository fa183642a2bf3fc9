// VdWatAlgemeen.h
#pragma once

#include "core/VdDataNode.h"

// Base of the four input nodes of a building's water module (provisions, sanitary fittings, rainwater,
// corrections). The nodes only hold answers; the module computes with them. A water input node finds its
// counterpart in the brother scenarios through its module: the same position among the module's kids.
class TWatAlgemeen : public TDataNode {
public:
    using TDataNode::TDataNode;

    QString ClassName() const override;

    // The kid at this node's position (the first kid of exactly this class) in the module's design or
    // reference brother; null when the module has no such brother or the brother lacks the kid.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    // The module's result brother.
    TDataNode *GetResBrother() override;

private:
    TDataNode *KidAtOwnPosition(TDataNode *module) const;
};
