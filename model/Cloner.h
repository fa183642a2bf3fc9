// Cloner.h
#pragma once

#include <memory>

class TDataNode;

// The copy of a neighbourhood that the project's copy command inserts: a new, empty neighbourhood named
// "kopie " and its default name. The content of the copied neighbourhood is not taken over.
class TCloner {
public:
    TCloner() = delete;

    // NewParent null means Kid's own parent. A neighbourhood into a project gives CloneWijk; anything
    // else gives none. The caller inserts the answer.
    static std::unique_ptr<TDataNode> Clone(TDataNode *kid, TDataNode *newParent = nullptr);
    static std::unique_ptr<TDataNode> CloneWijk(TDataNode *wijk, TDataNode *newParent);
};
