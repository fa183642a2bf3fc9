// VdGebouwList.cpp
#include "model/VdGebouwList.h"

#include "core/VdException.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"

namespace {

// Keeps the buildings in one vector that owns them, plus four typed lists of bare pointers. The
// Insert methods have the factory make a building and then file it in both places, while Duplicate
// finds a building's kind by asking which typed list holds its pointer. DeleteBuilding takes the
// pointer out of the typed lists before the object is destroyed, so they hold no dangling entry.
// Lookups by index are range checked and end here with an ERangeError when they miss.
[[noreturn]] void IndexError(int index)
{
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace

template <class T> T *TGebouwSubList<T>::Get(int index) const
{
    if (index < 0 || index >= FItems.size())
        IndexError(index);
    return FItems.at(index);
}

template <class T> void TGebouwSubList<T>::Put(int index, T *value)
{
    if (index < 0 || index >= FItems.size())
        IndexError(index);
    FItems[index] = value;
}

template <class T> int TGebouwSubList<T>::IndexOf(const TGebouw *value) const
{
    // The cast compares base pointers, so a caller that has just a TGebouw can search a list of a
    // derived kind. It needs the complete building classes, hence the includes above.
    for (int i = 0; i < FItems.size(); ++i)
        if (static_cast<const TGebouw *>(FItems.at(i)) == value)
            return i;
    return -1;
}

template <class T> void TGebouwSubList<T>::RemoveAll(const TGebouw *value)
{
    // Runs from the back, so a removal does not shift entries still to be checked, and goes on
    // after a hit, so duplicates go too.
    for (int i = static_cast<int>(FItems.size()) - 1; i >= 0; --i)
        if (static_cast<const TGebouw *>(FItems.at(i)) == value)
            FItems.removeAt(i);
}

// The template bodies are in this source file, so the four kinds are instantiated here for other
// sources to link against.
template class TGebouwSubList<TGebouw_UN_UI>;
template class TGebouwSubList<TGebouw_UO_UI>;
template class TGebouwSubList<TGebouw_WN_UI>;
template class TGebouwSubList<TGebouw_WO_UI>;

TGebouwList::TGebouwList() = default;

TGebouwList::~TGebouwList()
{
    // Last first, as the neighbourhood deletes them.
    while (!FItems.empty())
        DeleteBuilding(Count() - 1);
}

TGebouw *TGebouwList::GetGebouw(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return FItems[static_cast<std::size_t>(index)].get();
}

int TGebouwList::IndexOf(const TGebouw *building) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<std::size_t>(i)].get() == building)
            return i;
    return -1;
}

TGebouw *TGebouwList::Append(std::unique_ptr<TGebouw> building)
{
    FItems.push_back(std::move(building));
    // The pointer stays valid when the vector grows: just the unique_ptrs move, not the buildings.
    return FItems.back().get();
}

TGebouw *TGebouwList::InsertWN(TDataNode *sender)
{
    return AppendOfKind(TFactory::CreateGebouwWN(sender), FGebouwWNList);
}

TGebouw *TGebouwList::InsertWO(TDataNode *sender)
{
    return AppendOfKind(TFactory::CreateGebouwWO(sender), FGebouwWOList);
}

TGebouw *TGebouwList::InsertUN(TDataNode *sender)
{
    return AppendOfKind(TFactory::CreateGebouwUN(sender), FGebouwUNList);
}

TGebouw *TGebouwList::InsertUO(TDataNode *sender)
{
    return AppendOfKind(TFactory::CreateGebouwUO(sender), FGebouwUOList);
}

TGebouw *TGebouwList::Duplicate(int index)
{
    TGebouw *source = GetGebouw(index);
    TDataNode *wijk = source->GetParent();
    if (FGebouwUNList.IndexOf(source) >= 0)
        return InsertUN(wijk);
    if (FGebouwUOList.IndexOf(source) >= 0)
        return InsertUO(wijk);
    if (FGebouwWNList.IndexOf(source) >= 0)
        return InsertWN(wijk);
    if (FGebouwWOList.IndexOf(source) >= 0)
        return InsertWO(wijk);
    return nullptr;
}

void TGebouwList::DeleteBuilding(int index)
{
    TGebouw *building = GetGebouw(index);
    FGebouwUNList.RemoveAll(building);
    FGebouwUOList.RemoveAll(building);
    FGebouwWNList.RemoveAll(building);
    FGebouwWOList.RemoveAll(building);
    // Deleting index 1 of 3 leaves Count() at 2 before the building's destructor runs, so code
    // called from there does not find it in the list.
    std::unique_ptr<TGebouw> owned = std::move(FItems[static_cast<std::size_t>(index)]);
    FItems.erase(FItems.begin() + index);
    owned.reset();
}
