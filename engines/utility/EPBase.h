// EPBase.h
#pragma once

#include "engines/utility/EPProperties.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Text types of the engine data, cut to their maximum length when stored (EpMaxLength): the data version
// of a root (10), descriptions (45) and codes, program versions and postcodes (10).
using TDataversie = QString;
using TLongname = QString;
using TShortname = QString;

// How the thermal bridges of the envelope are counted, in both engines: by a lump sum on the transmission,
// or in detail from the linear thermal bridges of the constructions.
EP_ENUM(TKoudebrugMethode, kmKoudebrugForfaitair, kmKoudebrugUitgebreid)

// The data version that every engine object carries; a stream with another one is refused.
inline constexpr uint16_t kEpDataVersion = 256;

class EInvalidDataVersion : public EVdException {
public:
    EInvalidDataVersion();
};

// An object outside any tree with a reference source asked for a reference number while no source exists.
VD_DECLARE_EXCEPTION(ENoReferenceSource, EVdException);

// What the engine bases share: the streamed Version and Reference, the owned children as a list (Add,
// Insert, Delete and their reference forms), the copy through the component stream, and the streaming
// hooks: reading an object replaces its children by the stream's, every child is written inside its owner,
// and after loading each object property is bound to the child of its name. How the calculated state is
// kept, and so what marks a tree, is each base's own.
class TEpEngineObject : public TEpComponent {
    EP_ABSTRACT_CLASS(TEpEngineObject, TEpComponent)
public:
    explicit TEpEngineObject(TEpComponent *owner);

    // Setting another version than the object's raises EInvalidDataVersion.
    EP_PROPERTY(uint16_t, Version, kEpDataVersion, Streamed, Plain, Own)
    EP_STORED(int32_t, Reference, 0)

    virtual bool GetCalculated() const = 0;
    virtual void SetCalculated(bool value) = 0;
    virtual bool GetCalculating() const = 0;
    virtual void SetCalculating(bool value) = 0;
    virtual bool GetOpenVersion() const = 0;
    virtual void SetOpenVersion(bool value) = 0;
    virtual void Calculate() = 0;

    // The number of owned children (the items of a list); ERangeError beyond 32767.
    int16_t Count() const;
    // Makes an object without owner an owned child at the end and marks the tree not calculated.
    template <class T> T *Add(std::unique_ptr<T> item)
    {
        T *added = item.get();
        AddObject(std::unique_ptr<TEpEngineObject>(item.release()));
        return added;
    }
    // Makes an object without owner an owned child at a position (0..Count, ERangeError outside), without
    // marking the tree.
    template <class T> T *Insert(int index, std::unique_ptr<T> item)
    {
        T *inserted = item.get();
        InsertObject(index, std::unique_ptr<TEpEngineObject>(item.release()));
        return inserted;
    }
    // Frees the owned child at a position (ERangeError outside the children) and marks the tree.
    void Delete(int index);
    // Gives the object the reference, then Add; answers the Reference of the last child.
    template <class T> int32_t AddRef(std::unique_ptr<T> item, int32_t reference)
    {
        static_cast<TEpEngineObject *>(item.get())->SetReference(reference);
        Add(std::move(item));
        return static_cast<TEpEngineObject *>(Components().back())->GetReference();
    }
    // Delete of the first child with that Reference; nothing when there is none.
    void DeleteRef(int32_t reference);

    // Binds every object property to the direct child of its name (in any case), or to none.
    virtual void RelinkSubComponents();

    void ReadState(TEpReader &reader) override;
    void Loaded() override;
    void GetChildren(const std::function<void(TEpComponent *)> &proc) const override;
    TEpComponent *GetParentComponent() const override { return GetOwner(); }
    bool HasParent() const override { return true; }
    void SetParentComponent(TEpComponent *parent) override;
    // Engine objects neither react to nor pass on notifications.
    void Notification(TEpComponent *, TEpOperation) override {}

protected:
    // The object written to a component stream and read back as a new object of its class without owner;
    // the source's tree is marked not calculated afterwards.
    std::unique_ptr<TEpComponent> CloneObject();
    // The owned children that are of class T, in their order.
    template <class T> std::vector<T *> ChildrenOf() const
    {
        std::vector<T *> list;
        list.reserve(Components().size());
        for (TEpComponent *child : Components()) {
            if (auto *data = dynamic_cast<T *>(child))
                list.push_back(data);
        }
        return list;
    }
    // The calculation entry of a root: when the tree does not count as calculated (and the root is not
    // streamed), runs the driver with Calculating set, then marks the tree calculated. Calculating is
    // cleared on every way out; when the driver raises, the tree stays not calculated and the exception
    // reaches the caller.
    void CalculateTree(const std::function<void()> &driver);
    // The next reference number from a source of class TSource: the child "Reference" of the tree's root,
    // or for an object outside any tree with a source the class's current source (ENoReferenceSource
    // without one). While a stream is read nothing is drawn and the answer is 0: the objects read take
    // their numbers from the stream.
    template <class TSource> static int32_t DrawReference(const TEpComponent &root)
    {
        if (EpReadingStream())
            return 0;
        auto *source = dynamic_cast<TSource *>(root.FindComponent(QStringLiteral("Reference")));
        if (source == nullptr)
            source = TSource::CurrentSource();
        if (source == nullptr)
            ThrowNoReferenceSource();
        return source->GetNextReference();
    }
    // LastReference + 1 of a source, stored and answered; EIntOverflow at the 32-bit maximum.
    static int32_t IncrementReference(int32_t &lastReference);

private:
    static bool EpReadingStream();
    [[noreturn]] static void ThrowNoReferenceSource();

protected:
    // What a result getter does first; calculating fills the tree's stored results, so getters stay const.
    void CalculateFirst() const { const_cast<TEpEngineObject *>(this)->Calculate(); }
    // An input setter: marks the tree not calculated and stores, when the value differs (reals compared
    // exactly, as doubles).
    template <class T> void SetInput(T &field, const T &value)
    {
        if (!(field == value)) {
            SetCalculated(false);
            field = value;
        }
    }

private:
    void AddObject(std::unique_ptr<TEpEngineObject> item);
    void InsertObject(int index, std::unique_ptr<TEpEngineObject> item);
    void TakeChild(std::unique_ptr<TEpEngineObject> item);
};

// The base of every data class of the utility engine and the NEN 5128:2004 dwelling engine. The calculated,
// calculating and open-version flags of a tree live on its root (the object reached by following the
// owners); any object reads and writes them there.
class TEpBaseData : public TEpEngineObject {
    EP_CLASS(TEpBaseData, TEpEngineObject)
public:
    explicit TEpBaseData(TEpComponent *owner);

    // Setting takes effect only while the object has no component state and the root is not calculating.
    bool GetCalculated() const override;
    void SetCalculated(bool value) override;
    bool GetCalculating() const override;
    void SetCalculating(bool value) override;
    bool GetOpenVersion() const override;
    // A change marks the tree not calculated first.
    void SetOpenVersion(bool value) override;
    // Outside any component state: the root's Calculate (a root's override runs the calculation).
    void Calculate() override;
    // A copy of the object and its children, without owner and its own root; the caller owns it.
    virtual std::unique_ptr<TEpBaseData> Clone();

    TEpBaseData *GetRoot() const;
    // A new list of the owned children in their order.
    std::vector<TEpBaseData *> List() const;

    // The next reference number of the tree: from the child "Reference" of the root; for an object outside
    // any tree with a source, from the source made last that still exists (ENoReferenceSource without
    // one). While a stream is read nothing is drawn and the answer is 0: the objects read take their
    // numbers from the stream.
    int32_t NextReference();

private:
    bool FCalculated = false;
    bool FCalculating = false;
    bool FOpenVersion = false;
};

// The source of the reference numbers of a tree: each engine root owns one, named "Reference".
class TReferenceData : public TEpBaseData {
    EP_CLASS(TReferenceData, TEpBaseData)
public:
    // The new source becomes the process's current source (for objects outside any tree).
    explicit TReferenceData(TEpComponent *owner);
    ~TReferenceData() override;

    // Written only while the object is loaded or read; at any other time the value is ignored.
    EP_PROPERTY(int32_t, LastReference, 0, Streamed, Plain, Own)

    // LastReference + 1, stored and answered; EIntOverflow at the 32-bit maximum.
    int32_t GetNextReference();

    // The source made last that still exists, if it was not freed since; nullptr when there is none.
    static TReferenceData *CurrentSource();
};

// A list object: its owned children, in insertion order, are its items, all of one item class (a stream
// that puts another class in it is refused).
template <class TItem, class TBase = TEpBaseData> class TEpList : public TBase {
public:
    using TBase::TBase;

    // The item at a position; ERangeError outside the 16-bit range or the list.
    TItem *GetItems(int index) const
    {
        if (index < 0 || index > INT16_MAX || index >= this->ComponentCount())
            throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
        auto *item = dynamic_cast<TItem *>(this->GetComponent(index));
        if (item == nullptr)
            throw EComponentError(QStringLiteral("%1 holds a foreign child").arg(this->ClassName()));
        return item;
    }

    // The first item with that Reference; nullptr when none has it.
    TItem *GetItemsRef(int32_t reference) const
    {
        for (TEpComponent *child : this->Components()) {
            auto *item = dynamic_cast<TItem *>(child);
            if (item != nullptr && static_cast<const TEpEngineObject *>(item)->GetReference() == reference)
                return item;
        }
        return nullptr;
    }

    bool AcceptsChildClass(const TEpClassInfo &info) const override
    {
        return info.InheritsFrom(TItem::StaticClassInfo());
    }
};

// Calls proc on every item of each list given, list by list in order; a list that is absent has none.
template <class Proc, class... TLists> void EpForEachItem(Proc &&proc, TLists *...lists)
{
    const auto each = [&proc](auto *list) {
        for (int i = 0; list != nullptr && i < list->Count(); ++i)
            proc(*list->GetItems(i));
    };
    (each(lists), ...);
}

// Binds the object properties of every engine object of a tree to its children again, as after loading:
// after a failed read they name the children read so far.
void RelinkTree(TEpComponent &root);

// The items of a list object in their order, as the calculations walk them; none for a missing list.
template <class TList> auto Items(const TList *lijst)
{
    std::vector<decltype(lijst->GetItems(0))> items;
    for (int i = 0; lijst != nullptr && i < lijst->Count(); ++i)
        items.push_back(lijst->GetItems(i));
    return items;
}

// Σ f(U) × A over the opaque parts and then the transparent parts of a separating construction of any of the
// engines; with f left out, Σ U × A [W/K].
template <class TConstructie, class F> double SomUA(const TConstructie &constructie, F f)
{
    double som = 0.0;
    for (const auto *deel : Items(constructie.GetDichteDelen()))
        som += f(deel->GetU()) * deel->GetA();
    for (const auto *deel : Items(constructie.GetTranspDelen()))
        som += f(deel->GetU()) * deel->GetA();
    return som;
}

template <class TConstructie> double SomUA(const TConstructie &constructie)
{
    return SomUA(constructie, [](double u) { return u; });
}

// Registers the base classes (TEpBaseData, TReferenceData) for streaming.
void RegisterEpBaseClasses();
