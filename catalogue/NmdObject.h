// NmdObject.h
#pragma once

#include "core/VdSqlite.h"
#include "core/VdStringList.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TnmdDBCollection;

// Something in the catalogue; items of a collection know the collection they are in.
class TnmdObject {
public:
    TnmdObject() = default;
    virtual ~TnmdObject() = default;
    TnmdObject(const TnmdObject &) = delete;
    TnmdObject &operator=(const TnmdObject &) = delete;

    TnmdDBCollection *GetCollection() const { return FCollection; }
    virtual QString GetDisplayName() const;

private:
    friend class TnmdDBCollection;
    TnmdDBCollection *FCollection = nullptr;
};

// The current row of a result table, read by column name. The names a row class reads are turned into
// column positions once per table, so that reading many rows costs no name lookups. A name the table lacks
// raises the database layer's error; a NULL column reads as 0 or as empty text.
class TnmdRow {
public:
    TnmdRow(const TSQLiteStatement &statement, std::span<const char *const> columnNames);

    bool IsNull(int column) const;
    int64_t AsInt64(int column) const;
    int AsInteger(int column) const;
    double AsDouble(int column) const;
    QString AsString(int column) const;

private:
    const TSQLiteStatement &FStatement;
    std::vector<int> FPositions;
};

// A row of a catalogue table, known by its row id.
class TnmdDBObject : public TnmdObject {
public:
    int64_t GetID() const { return FID; }
    // Fills the fields from the row's columns.
    virtual void LoadFromRow(const TnmdRow &row) = 0;
    // The class name and the id: "(TnmdProfiel 12)".
    QString GetDisplayName() const override;

protected:
    virtual QString ClassName() const = 0;
    void SetID(int64_t value) { FID = value; }

private:
    int64_t FID = 0;
};

// The items of one catalogue table, owned, in the order they were read; the parent is the catalogue or,
// for parts and variants, the product.
class TnmdDBCollection {
public:
    explicit TnmdDBCollection(TnmdObject *parent) : FParent(parent) {}
    virtual ~TnmdDBCollection() = default;
    TnmdDBCollection(const TnmdDBCollection &) = delete;
    TnmdDBCollection &operator=(const TnmdDBCollection &) = delete;

    TnmdObject *GetParent() const { return FParent; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TnmdDBObject *Item(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

    // The first item with the id, nullptr when none.
    TnmdDBObject *FindByID(int64_t id) const;

protected:
    void AddItem(std::unique_ptr<TnmdDBObject> item);

private:
    TnmdObject *FParent;
    std::vector<std::unique_ptr<TnmdDBObject>> FItems;
    // First position of each id; rebuilt on the first search after items were added, since an item
    // gets its id only when it is filled.
    mutable QHash<int64_t, int> FIndexOfID;
    mutable bool FIndexValid = true;
};

// A collection of one row class.
template <class T> class TnmdDBCollectionT : public TnmdDBCollection {
public:
    using TnmdDBCollection::TnmdDBCollection;

    // A new item at the end of the collection.
    T *Add()
    {
        auto item = std::make_unique<T>();
        T *result = item.get();
        AddItem(std::move(item));
        return result;
    }

    // One item per remaining row of the statement, filled from its row.
    void LoadFromTable(TSQLiteStatement &table) { LoadFromTable(table, TnmdRow(table, T::ColumnNames())); }
    // The same with the columns already looked up, for a statement that is run many times.
    void LoadFromTable(TSQLiteStatement &table, const TnmdRow &row)
    {
        while (table.Step())
            Add()->LoadFromRow(row);
    }

    T *GetItem(int index) const { return static_cast<T *>(Item(index)); }

    // Fills the list with one line per item, its display name, with the item (as a T, not owned by the
    // list) as the line's object. What the list held before is dropped.
    void AssignTo(TStringList &list) const
    {
        list.Clear();
        for (int i = 0; i < Count(); ++i)
            list.AddObject(GetItem(i)->GetDisplayName(), GetItem(i));
    }
    T *FindByID(int64_t id) const { return static_cast<T *>(TnmdDBCollection::FindByID(id)); }

    class iterator {
    public:
        iterator(const TnmdDBCollectionT *collection, int index) : FCollection(collection), FIndex(index) {}
        T *operator*() const { return FCollection->GetItem(FIndex); }
        iterator &operator++()
        {
            ++FIndex;
            return *this;
        }
        bool operator==(const iterator &other) const = default;

    private:
        const TnmdDBCollectionT *FCollection;
        int FIndex;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, Count()); }
};

// Walks a collection: the first MoveNext moves to the first item; Current is the item moved to.
template <class T> class TnmdDBEnumerator {
public:
    explicit TnmdDBEnumerator(const TnmdDBCollectionT<T> &collection) : FCollection(collection) {}
    bool MoveNext() { return ++FIndex < FCollection.Count(); }
    T *Current() const { return FCollection.GetItem(FIndex); }

private:
    const TnmdDBCollectionT<T> &FCollection;
    int FIndex = -1;
};
