// VdGebouwList.h
#pragma once

#include <QList>

#include <memory>
#include <vector>

class TDataNode;
class TGebouw;
class TGebouw_UN_UI;
class TGebouw_UO_UI;
class TGebouw_WN_UI;
class TGebouw_WO_UI;

// A list of buildings of one kind, in insertion order. It owns nothing.
template <class T> class TGebouwSubList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    T *Get(int index) const;
    void Put(int index, T *value);
    void Add(T *value) { FItems.append(value); }
    int IndexOf(const TGebouw *value) const;
    void RemoveAll(const TGebouw *value);

private:
    QList<T *> FItems;
};

using TGebouwUNList = TGebouwSubList<TGebouw_UN_UI>;
using TGebouwUOList = TGebouwSubList<TGebouw_UO_UI>;
using TGebouwWNList = TGebouwSubList<TGebouw_WN_UI>;
using TGebouwWOList = TGebouwSubList<TGebouw_WO_UI>;

// The buildings of a neighbourhood in insertion order, with one sub-list per building kind. Every
// building of the main list is in exactly one sub-list. The list owns the buildings: DeleteBuilding frees
// one, and whatever is left when the list goes is freed with it (the neighbourhood has taken every
// building's nodes out of its trees before that).
class TGebouwList {
public:
    TGebouwList();
    ~TGebouwList();
    TGebouwList(const TGebouwList &) = delete;
    TGebouwList &operator=(const TGebouwList &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    // The building at index; an index out of range raises ERangeError.
    TGebouw *GetGebouw(int index) const;
    int IndexOf(const TGebouw *building) const;

    TGebouw_UN_UI *GetGebouwUNList(int index) const { return FGebouwUNList.Get(index); }
    TGebouw_UO_UI *GetGebouwUOList(int index) const { return FGebouwUOList.Get(index); }
    TGebouw_WN_UI *GetGebouwWNList(int index) const { return FGebouwWNList.Get(index); }
    TGebouw_WO_UI *GetGebouwWOList(int index) const { return FGebouwWOList.Get(index); }
    int GetGebouwUNListCount() const { return FGebouwUNList.Count(); }
    int GetGebouwUOListCount() const { return FGebouwUOList.Count(); }
    int GetGebouwWNListCount() const { return FGebouwWNList.Count(); }
    int GetGebouwWOListCount() const { return FGebouwWOList.Count(); }

    // Sender is the neighbourhood: a new building of that kind made by the factory with the
    // neighbourhood as parent (which puts its nodes into the neighbourhood's trees) is appended.
    TGebouw *InsertWN(TDataNode *sender);
    TGebouw *InsertWO(TDataNode *sender);
    TGebouw *InsertUN(TDataNode *sender);
    TGebouw *InsertUO(TDataNode *sender);
    // Appends a fresh building, with default data, of the kind of the building at index, in the same
    // neighbourhood.
    TGebouw *Duplicate(int index);
    // Removes the building at index from the sub-lists and the main list and frees it (which also frees
    // its three nodes).
    void DeleteBuilding(int index);

private:
    TGebouw *Append(std::unique_ptr<TGebouw> building);
    // Appends a building the factory made and lists it under its kind.
    template <class T> TGebouw *AppendOfKind(std::unique_ptr<T> building, TGebouwSubList<T> &kindList)
    {
        T *raw = building.get();
        Append(std::move(building));
        kindList.Add(raw);
        return raw;
    }

    std::vector<std::unique_ptr<TGebouw>> FItems;
    TGebouwUNList FGebouwUNList;
    TGebouwUOList FGebouwUOList;
    TGebouwWNList FGebouwWNList;
    TGebouwWOList FGebouwWOList;
};
