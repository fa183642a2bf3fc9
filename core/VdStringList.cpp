// VdStringList.cpp
#include "core/VdStringList.h"

#include <utility>

namespace {

// Keeps texts with an optional code or object in one vector and raises EStringListError with the
// offending index before the vector is touched. The kind, pointer, type and owner of an item have
// to agree, because the code lookup goes by the kind while the object lookup and the typed access
// go by the pointer and type. Searches run from the front and answer the first match.
QString IndexErrorText(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

} // namespace

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(IndexErrorText(index));
}

// Unlike CheckIndex this accepts Count() itself: in a list of three, index 3 appends, while
// reading index 3 raises.
void TStringList::CheckInsertIndex(int index) const
{
    if (index < 0 || index > Count())
        throw EStringListError(IndexErrorText(index));
}

// The item is moved along, so an owned object passes into the vector without a second owner.
int TStringList::AddItem(TItem item)
{
    FItems.push_back(std::move(item));
    return Count() - 1;
}

int TStringList::Add(const QString &text)
{
    TItem item;
    item.FText = text;
    return AddItem(std::move(item));
}

int TStringList::AddObject(const QString &text, int code)
{
    TItem item;
    item.FText = text;
    item.FKind = TObjectKind::Code;
    item.FCode = code;
    return AddItem(std::move(item));
}

void TStringList::AddStrings(const QStringList &texts)
{
    for (const QString &text : texts)
        Add(text);
}

void TStringList::Insert(int index, const QString &text)
{
    CheckInsertIndex(index);
    TItem item;
    item.FText = text;
    FItems.insert(FItems.begin() + index, std::move(item));
}

void TStringList::InsertObject(int index, const QString &text, int code)
{
    CheckInsertIndex(index);
    TItem item;
    item.FText = text;
    item.FKind = TObjectKind::Code;
    item.FCode = code;
    FItems.insert(FItems.begin() + index, std::move(item));
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    // Destroying the item frees an object it owns; the items behind it move down one index.
    FItems.erase(FItems.begin() + index);
}

void TStringList::Exchange(int index1, int index2)
{
    CheckIndex(index1);
    // Both indexes are checked before the swap, so a bad second one leaves the list unchanged.
    // Whole items change places, objects included.
    CheckIndex(index2);
    std::swap(FItems[static_cast<size_t>(index1)], FItems[static_cast<size_t>(index2)]);
}

void TStringList::Clear()
{
    FItems.clear();
}

const QString &TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].FText;
}

void TStringList::SetString(int index, const QString &text)
{
    CheckIndex(index);
    // The code or object of the item stays with the new text.
    FItems[static_cast<size_t>(index)].FText = text;
}

bool TStringList::HasObject(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].FKind != TObjectKind::None;
}

bool TStringList::IsCode(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].FKind == TObjectKind::Code;
}

int TStringList::Code(int index) const
{
    CheckIndex(index);
    const TItem &item = FItems[static_cast<size_t>(index)];
    // Code 0 and no object both answer 0; IsCode tells them apart.
    switch (item.FKind) {
    case TObjectKind::None:
        return 0;
    case TObjectKind::Code:
        return item.FCode;
    case TObjectKind::Reference:
    case TObjectKind::Owned:
        break;
    }
    throw EStringListError(
        QStringLiteral("List item %1 (\"%2\") carries an object, not a code").arg(index).arg(item.FText));
}

void TStringList::SetCode(int index, int code)
{
    CheckIndex(index);
    TItem &item = FItems[static_cast<size_t>(index)];
    // Frees an owned object at once, so pointers obtained from this item earlier are no longer
    // valid. The pointer and type are cleared with it, or IndexOfObject and Object would still
    // find the freed instance.
    item.FOwned.reset();
    item.FPointer = nullptr;
    item.FType = nullptr;
    item.FKind = TObjectKind::Code;
    item.FCode = code;
}

const void *TStringList::ObjectPointer(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].FPointer;
}

int TStringList::IndexOf(const QString &text) const
{
    const Qt::CaseSensitivity sensitivity = FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < Count(); ++i) {
        if (FItems[static_cast<size_t>(i)].FText.compare(text, sensitivity) == 0)
            return i;
    }
    return -1;
}

int TStringList::IndexOfCode(int code) const
{
    for (int i = 0; i < Count(); ++i) {
        const TItem &item = FItems[static_cast<size_t>(i)];
        // The kind has to be tested too: FCode is 0 in items without a code, so a search for 0
        // would otherwise stop at those.
        if (item.FKind == TObjectKind::Code && item.FCode == code)
            return i;
    }
    return -1;
}

int TStringList::IndexOfObject(const void *object) const
{
    // Items without an object hold a null pointer and would otherwise match.
    if (object == nullptr)
        return -1;
    for (int i = 0; i < Count(); ++i) {
        if (FItems[static_cast<size_t>(i)].FPointer == object)
            return i;
    }
    return -1;
}

void TStringList::Assign(const TStringList &source)
{
    // Assigning a list to itself would turn its owned objects into references and then free them.
    if (&source == this)
        return;
    std::vector<TItem> items;
    items.reserve(source.FItems.size());
    for (const TItem &from : source.FItems) {
        TItem item;
        item.FText = from.FText;
        item.FCode = from.FCode;
        item.FPointer = from.FPointer;
        item.FType = from.FType;
        // An owned object becomes a reference, valid as long as the source keeps that item.
        item.FKind = from.FKind == TObjectKind::Owned ? TObjectKind::Reference : from.FKind;
        items.push_back(std::move(item));
    }
    // The old items, with the objects they own, go only now that the new ones are complete.
    FItems = std::move(items);
    FCaseSensitive = source.FCaseSensitive;
}

QStringList TStringList::ToStringList() const
{
    QStringList texts;
    texts.reserve(Count());
    for (const TItem &item : FItems)
        texts.append(item.FText);
    return texts;
}

QString TStringList::Text() const
{
    QString text;
    for (const TItem &item : FItems) {
        text += item.FText;
        text += QLatin1Char('\n');
    }
    return text;
}
