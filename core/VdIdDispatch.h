// VdIdDispatch.h
#pragma once

#include "core/VdItemList.h"

// Id groups: data nodes and the serials of use functions draw from group 1, material lines from group 2.
constexpr int kIdGroupNodes = 1;
constexpr int kIdGroupMaterialLines = 2;

// The counters of the id groups, sorted by group number; each entry's datum holds the last id given.
class TIdentifierList : public TIdList {
public:
    TIdentifierList();

    int AddHighId(int group, int highId);
    int GetHighId(int index) const;
    void SetHighId(int index, int value);
};

// Hands out ids per group. Ids are unique within a run as long as nothing is read from a file or the
// clipboard; after loading, the caller moves the group past the highest id it read.
class TIdDispatch final {
public:
    TIdDispatch() = delete;

    // The next id of the group: 1 for a group not used before, else the last id plus 1.
    static int GetId(int idGroup);
    // The group's counter becomes highId, so its next id is highId + 1.
    static void SetHighId(int highId, int idGroup);
};
