// VdIdDispatch.cpp
#include "core/VdIdDispatch.h"

#include "core/VdException.h"

#include <cstdint>
#include <limits>

namespace {

// The counter lives in the datum slot of the list item.
void *CounterToDatum(int value)
{
    // The number itself is stored in the pointer's bits, so the result points at no object and
    // must not be dereferenced. Widening to intptr_t first keeps the sign.
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(value));
}

int DatumToCounter(void *datum)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(datum));
}

TIdentifierList &Identifiers()
{
    static TIdentifierList list;
    return list;
}

} // namespace

TIdentifierList::TIdentifierList()
{
    // Set while the list is empty, so every later Add keeps the group order that the binary search
    // in Find relies on.
    SetSorted(true);
}

int TIdentifierList::AddHighId(int group, int highId)
{
    // Under the default dupIgnore, a group already present keeps its single entry and gets the new
    // counter.
    return AddData(group, CounterToDatum(highId));
}

int TIdentifierList::GetHighId(int index) const
{
    return DatumToCounter(GetData(index));
}

void TIdentifierList::SetHighId(int index, int value)
{
    PutData(index, CounterToDatum(value));
}

int TIdDispatch::GetId(int idGroup)
{
    TIdentifierList &list = Identifiers();
    int index = 0;
    if (!list.Find(idGroup, index)) {
        list.AddHighId(idGroup, 1);
        return 1;
    }
    const int last = list.GetHighId(index);
    // Ids are 32-bit in every file: past the last one there is none to give.
    if (last >= std::numeric_limits<int>::max())
        throw ERangeError(QStringLiteral("Er zijn geen nieuwe nummers voor onderdelen meer vrij."));
    // Cannot overflow after the check above. At the limit the throw leaves the counter unchanged,
    // so later calls throw too until SetHighId lowers it.
    const int id = last + 1;
    list.SetHighId(index, id);
    return id;
}

void TIdDispatch::SetHighId(int highId, int idGroup)
{
    TIdentifierList &list = Identifiers();
    int index = 0;
    if (list.Find(idGroup, index))
        list.SetHighId(index, highId);
    else
        list.AddHighId(idGroup, highId);
}
