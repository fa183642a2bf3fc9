// VdItemList.h
#pragma once

#include "core/VdException.h"
#include "core/VdStringList.h" // EStringListError, shared with the string list

#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// What a sorted list does when a key is added that it already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };

namespace VdItemListDetail {

// Numbers compare by value; a pair that is neither less nor greater (NaN included) counts as equal.
// Pointers compare by address.
template <typename T> int CompareValues(const T &a, const T &b)
{
    if constexpr (std::is_pointer_v<T>) {
        const auto left = reinterpret_cast<std::uintptr_t>(a);
        const auto right = reinterpret_cast<std::uintptr_t>(b);
        return left < right ? -1 : (left > right ? 1 : 0);
    } else {
        if (a < b)
            return -1;
        if (a > b)
            return 1;
        return 0;
    }
}

[[noreturn]] void RaiseIndexError(int index);
[[noreturn]] void RaiseSortedError();
[[noreturn]] void RaiseDuplicateError();
[[noreturn]] void RaiseCapacityError(int capacity);

} // namespace VdItemListDetail

template <typename TKey, typename TDatum> struct TGENListItem {
    TKey FItem{};
    TDatum FData{};
};

// A list of keys, each with one attached datum, that behaves like a string list: optionally sorted by
// key with binary search and a duplicates policy, with change notifications that an update bracket
// folds into one pair. The list never owns what a datum points to: not on Delete, Clear or destruction.
template <typename TKey, typename TDatum> class TGENItemList {
public:
    using TItem = TGENListItem<TKey, TDatum>;
    using TNotifyEvent = std::function<void(TGENItemList &)>;
    using TCompare = int (*)(const TKey &, const TKey &);
    using TCompareData = int (*)(const TDatum &, const TDatum &);

    TGENItemList() = default;
    TGENItemList(const TGENItemList &) = delete;
    TGENItemList &operator=(const TGENItemList &) = delete;
    virtual ~TGENItemList()
    {
        // A list that is going away tells nobody about it.
        FOnChange = nullptr;
        FOnChanging = nullptr;
        TGENItemList::Clear();
    }

    virtual int GetCount() const { return FCount; }
    virtual int GetCapacity() const { return FCapacity; }
    virtual void SetCapacity(int value)
    {
        // A capacity below the count would cut off items still in use.
        if (value < FCount)
            VdItemListDetail::RaiseCapacityError(value);
        FList.resize(static_cast<std::size_t>(value));
        FCapacity = value;
    }

    virtual TKey Get(int index) const
    {
        CheckIndex(index);
        return FList[static_cast<std::size_t>(index)].FItem;
    }
    virtual void Put(int index, const TKey &item)
    {
        if (FSorted)
            VdItemListDetail::RaiseSortedError();
        CheckIndex(index);
        Changing();
        FList[static_cast<std::size_t>(index)].FItem = item;
        Changed();
    }
    virtual TDatum GetData(int index) const
    {
        CheckIndex(index);
        return FList[static_cast<std::size_t>(index)].FData;
    }
    virtual void PutData(int index, const TDatum &dataVal)
    {
        CheckIndex(index);
        Changing();
        FList[static_cast<std::size_t>(index)].FData = dataVal;
        Changed();
    }

    virtual void Clear()
    {
        if (FCount == 0)
            return;
        Changing();
        for (int i = FCount - 1; i >= 0; --i)
            Delete(i);
        SetCapacity(0);
        Changed();
    }

    virtual void Assign(const TGENItemList &source)
    {
        // Clearing first would empty the source when it is this very list.
        if (&source == this)
            return;
        TUpdateGuard guard(*this);
        Clear();
        AddList(source);
    }

    virtual void AddList(const TGENItemList &aList)
    {
        TUpdateGuard guard(*this);
        // Counted up front, so adding a list to itself ends.
        const int count = aList.GetCount();
        for (int i = 0; i < count; ++i)
            AddData(aList.Get(i), aList.GetData(i));
    }

    virtual int Add(const TKey &item)
    {
        int index = 0;
        if (!FSorted) {
            index = FCount;
        } else if (Find(item, index)) {
            switch (FDuplicates) {
            case dupIgnore:
                return index;
            case dupError:
                VdItemListDetail::RaiseDuplicateError();
            case dupAccept:
                break;
            }
        }
        InsertItem(index, item, TDatum{});
        return index;
    }

    virtual int AddData(const TKey &value, const TDatum &dataVal)
    {
        const int index = Add(value);
        PutData(index, dataVal);
        return index;
    }

    virtual void Delete(int index)
    {
        CheckIndex(index);
        Changing();
        for (int i = index; i < FCount - 1; ++i)
            FList[static_cast<std::size_t>(i)] = FList[static_cast<std::size_t>(i) + 1];
        --FCount;
        FList[static_cast<std::size_t>(FCount)] = TItem{};
        Changed();
    }

    virtual void Insert(int index, const TKey &item)
    {
        if (FSorted)
            VdItemListDetail::RaiseSortedError();
        if (index < 0 || index > FCount)
            VdItemListDetail::RaiseIndexError(index);
        InsertItem(index, item, TDatum{});
    }

    virtual void Exchange(int index1, int index2)
    {
        CheckIndex(index1);
        CheckIndex(index2);
        Changing();
        std::swap(FList[static_cast<std::size_t>(index1)], FList[static_cast<std::size_t>(index2)]);
        Changed();
    }

    // Sorted: binary search; index is where the key is (with dupAccept the first of equal keys) or
    // where it belongs. Unsorted: index is that of IndexOf, -1 when absent.
    virtual bool Find(const TKey &item, int &index) const
    {
        if (!FSorted) {
            index = IndexOf(item);
            return index >= 0;
        }
        bool result = false;
        int low = 0;
        int high = FCount - 1;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const int c = FCompareItem(FList[static_cast<std::size_t>(mid)].FItem, item);
            if (c < 0) {
                low = mid + 1;
            } else {
                high = mid - 1;
                if (c == 0) {
                    result = true;
                    if (FDuplicates != dupAccept)
                        low = mid;
                }
            }
        }
        index = low;
        return result;
    }

    virtual int IndexOf(const TKey &item) const
    {
        if (FSorted) {
            int index = 0;
            return Find(item, index) ? index : -1;
        }
        for (int i = 0; i < FCount; ++i)
            if (FCompareItem(FList[static_cast<std::size_t>(i)].FItem, item) == 0)
                return i;
        return -1;
    }

    virtual void Move(int curIndex, int newIndex)
    {
        if (curIndex == newIndex)
            return;
        // Checked before anything moves, so a refused move loses no item.
        if (FSorted)
            VdItemListDetail::RaiseSortedError();
        CheckIndex(curIndex);
        CheckIndex(newIndex);
        TUpdateGuard guard(*this);
        const TItem moving = FList[static_cast<std::size_t>(curIndex)];
        Delete(curIndex);
        InsertData(newIndex, moving.FItem, moving.FData);
    }

    virtual int Remove(const TKey &item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            Delete(index);
        return index;
    }

    virtual void Sort()
    {
        if (FSorted || FCount < 2)
            return;
        Changing();
        QuickSort(0, FCount - 1);
        Changed();
    }

    void BeginUpdate()
    {
        if (FUpdateCount == 0)
            SetUpdateState(true);
        ++FUpdateCount;
    }
    void EndUpdate()
    {
        --FUpdateCount;
        if (FUpdateCount == 0)
            SetUpdateState(false);
    }

    void InsertData(int index, const TKey &item, const TDatum &dataVal)
    {
        Insert(index, item);
        PutData(index, dataVal);
    }

    bool EqualTo(const TGENItemList &aList) const
    {
        if (FCount != aList.GetCount())
            return false;
        for (int i = 0; i < FCount; ++i) {
            const TItem &mine = FList[static_cast<std::size_t>(i)];
            if (FCompareItem(mine.FItem, aList.Get(i)) != 0 ||
                FCompareData(mine.FData, aList.GetData(i)) != 0)
                return false;
        }
        return true;
    }

    int IndexOfData(const TDatum &dataVal) const
    {
        for (int i = 0; i < FCount; ++i)
            if (FCompareData(FList[static_cast<std::size_t>(i)].FData, dataVal) == 0)
                return i;
        return -1;
    }

    // The properties.
    TKey Items(int index) const { return Get(index); }
    TDatum Data(int index) const { return GetData(index); }
    int Count() const { return GetCount(); }
    int Capacity() const { return GetCapacity(); }

    bool GetSorted() const { return FSorted; }
    void SetSorted(bool value)
    {
        if (value == FSorted)
            return;
        if (value)
            Sort();
        FSorted = value;
    }
    TDuplicates GetDuplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates value) { FDuplicates = value; }

    const TNotifyEvent &GetOnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent value) { FOnChange = std::move(value); }
    const TNotifyEvent &GetOnChanging() const { return FOnChanging; }
    void SetOnChanging(TNotifyEvent value) { FOnChanging = std::move(value); }

protected:
    virtual void SetUpdateState(bool updating)
    {
        if (updating)
            Changing();
        else
            Changed();
    }
    virtual void Changed()
    {
        if (FUpdateCount == 0 && FOnChange)
            FOnChange(*this);
    }
    virtual void Changing()
    {
        if (FUpdateCount == 0 && FOnChanging)
            FOnChanging(*this);
    }

private:
    // Keeps BeginUpdate and EndUpdate paired when an operation inside raises.
    class TUpdateGuard {
    public:
        explicit TUpdateGuard(TGENItemList &list) : FList(list) { FList.BeginUpdate(); }
        ~TUpdateGuard() { FList.EndUpdate(); }
        TUpdateGuard(const TUpdateGuard &) = delete;
        TUpdateGuard &operator=(const TUpdateGuard &) = delete;

    private:
        TGENItemList &FList;
    };

    void CheckIndex(int index) const
    {
        if (index < 0 || index >= FCount)
            VdItemListDetail::RaiseIndexError(index);
    }

    // Grows by a quarter above 64 items, by 16 from 9 to 64, by 4 up to 8.
    void Grow()
    {
        int delta = 4;
        if (FCapacity > 64)
            delta = FCapacity / 4;
        else if (FCapacity > 8)
            delta = 16;
        SetCapacity(FCapacity + delta);
    }

    void InsertItem(int index, const TKey &item, const TDatum &dataVal)
    {
        Changing();
        if (FCount == FCapacity)
            Grow();
        for (int i = FCount; i > index; --i)
            FList[static_cast<std::size_t>(i)] = FList[static_cast<std::size_t>(i) - 1];
        FList[static_cast<std::size_t>(index)] = TItem{item, dataVal};
        ++FCount;
        Changed();
    }

    // Not stable: equal keys may change places.
    void QuickSort(int l, int r)
    {
        int i = 0;
        do {
            i = l;
            int j = r;
            const TKey pivot = FList[static_cast<std::size_t>((l + r) / 2)].FItem;
            do {
                while (FCompareItem(FList[static_cast<std::size_t>(i)].FItem, pivot) < 0)
                    ++i;
                while (FCompareItem(FList[static_cast<std::size_t>(j)].FItem, pivot) > 0)
                    --j;
                if (i <= j) {
                    std::swap(FList[static_cast<std::size_t>(i)], FList[static_cast<std::size_t>(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (l < j)
                QuickSort(l, j);
            l = i;
        } while (i < r);
    }

    std::vector<TItem> FList;
    int FCount = 0;
    int FCapacity = 0;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    int FUpdateCount = 0;
    TNotifyEvent FOnChange;
    TNotifyEvent FOnChanging;
    TCompare FCompareItem = &VdItemListDetail::CompareValues<TKey>;
    TCompareData FCompareData = &VdItemListDetail::CompareValues<TDatum>;
};

// The named lists. Their datum is an untyped object reference, as some users keep a small integer in
// it; users that want a typed datum instantiate TGENItemList themselves.
class TIdList : public TGENItemList<int32_t, void *> {};
class TId64List : public TGENItemList<int64_t, void *> {};
class TDoubleList : public TGENItemList<double, void *> {};
