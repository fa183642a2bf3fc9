// VdStringList.h
#pragma once

#include "core/VdException.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

// An index outside a string list, as the platform's lists word it.
VD_DECLARE_EXCEPTION(EStringListError, ERangeError);

// A list of texts in the order they were added, each text with one optional object: an integer code (the
// value a model stores for a choice), an object the list owns, or an object it only refers to.
//
// Ownership is chosen per item and is visible at the call: AddObject with a std::unique_ptr hands the
// object to the list, which frees it with the item (or with the list); AddObject with a plain pointer
// only refers to an object that lives elsewhere. The list can therefore not be copied; Assign makes a
// second list that refers to the first one's objects without owning them.
//
// Looking texts up ignores case unless CaseSensitive is set, as the platform's list does.
class TStringList final {
public:
    TStringList() = default;
    TStringList(const TStringList &) = delete;
    TStringList &operator=(const TStringList &) = delete;
    TStringList(TStringList &&) noexcept = default;
    TStringList &operator=(TStringList &&) noexcept = default;
    ~TStringList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    // Adding; each answers the index of the new item.
    int Add(const QString &text);
    int AddObject(const QString &text, int code);
    template <class T> int AddObject(const QString &text, std::unique_ptr<T> object);
    template <class T> int AddObject(const QString &text, T *object);
    void AddStrings(const QStringList &texts);

    void Insert(int index, const QString &text);
    void InsertObject(int index, const QString &text, int code);
    void Delete(int index);
    void Exchange(int index1, int index2);
    void Clear();

    const QString &Strings(int index) const;
    void SetString(int index, const QString &text);

    // The item's object: HasObject tells whether it carries any, IsCode whether that is an integer code.
    bool HasObject(int index) const;
    bool IsCode(int index) const;
    // The integer code of the item; 0 for an item without object (as the platform's nil reads). An item
    // that carries an instance has no code and raises EStringListError.
    int Code(int index) const;
    void SetCode(int index, int code);
    // The item's object when it is a T, else nullptr (no object, a code, or an object of another class).
    template <class T> T *Object(int index) const;
    // The item's object as an untyped pointer, for identity only; nullptr for none or a code.
    const void *ObjectPointer(int index) const;

    // -1 when not found. IndexOf compares texts (see CaseSensitive); IndexOfCode looks for the first item
    // whose code is `code`; IndexOfObject for the first item that carries exactly that object.
    int IndexOf(const QString &text) const;
    int IndexOfCode(int code) const;
    int IndexOfObject(const void *object) const;

    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value) { FCaseSensitive = value; }

    // A list that holds the same texts and codes and refers to this list's objects, owning none of them.
    void Assign(const TStringList &source);
    // The texts alone, in order (for combo boxes and row labels).
    QStringList ToStringList() const;
    // The texts joined by line breaks, each followed by one.
    QString Text() const;

private:
    enum class TObjectKind { None, Code, Reference, Owned };

    struct TItem {
        QString FText;
        TObjectKind FKind = TObjectKind::None;
        int FCode = 0;
        void *FPointer = nullptr;
        const std::type_info *FType = nullptr;
        std::shared_ptr<void> FOwned; // keeps the owned object's deleter with it; never shared
    };

    void CheckIndex(int index) const;
    void CheckInsertIndex(int index) const;
    int AddItem(TItem item);

    std::vector<TItem> FItems;
    bool FCaseSensitive = false;
};

template <class T> int TStringList::AddObject(const QString &text, std::unique_ptr<T> object)
{
    TItem item;
    item.FText = text;
    if (object) {
        item.FKind = TObjectKind::Owned;
        item.FPointer = object.get();
        item.FType = &typeid(T);
        item.FOwned = std::shared_ptr<T>(std::move(object));
    }
    return AddItem(std::move(item));
}

template <class T> int TStringList::AddObject(const QString &text, T *object)
{
    TItem item;
    item.FText = text;
    if (object) {
        item.FKind = TObjectKind::Reference;
        item.FPointer = const_cast<std::remove_const_t<T> *>(object);
        item.FType = &typeid(T);
    }
    return AddItem(std::move(item));
}

template <class T> T *TStringList::Object(int index) const
{
    CheckIndex(index);
    const TItem &item = FItems[static_cast<size_t>(index)];
    if (item.FPointer == nullptr || item.FType == nullptr || *item.FType != typeid(T))
        return nullptr;
    return static_cast<T *>(item.FPointer);
}
