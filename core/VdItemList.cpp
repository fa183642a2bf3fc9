// VdItemList.cpp
#include "core/VdItemList.h"

namespace VdItemListDetail {

// Reports misuse of a list, such as a bad index or an insert into a sorted list, as an
// EStringListError; no function here returns to its caller.
void RaiseIndexError(int index)
{
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void RaiseSortedError()
{
    throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
}

void RaiseDuplicateError()
{
    throw EStringListError(QStringLiteral("String list does not allow duplicates"));
}

void RaiseCapacityError(int capacity)
{
    throw EStringListError(QStringLiteral("List capacity out of bounds (%1)").arg(capacity));
}

} // namespace VdItemListDetail
