// EPComponent.h
#pragma once

#include "core/VdException.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

// The component layer under the energy engines: objects that own named children, know which state of a
// stream they are in, describe their streamed properties by name, and are made by class name when a
// stream is read. The engines' data trees are built from it and written as component streams (".epu",
// ".epw"); nothing else in the program uses it.

class TEpComponent;
class TEpReader;

// A misuse of the component tree: making an object owned twice, or owned by itself.
VD_DECLARE_EXCEPTION(EComponentError, EVdException);

// What a component is busy with; an empty state means ordinary use.
enum TEpComponentStateFlag : uint8_t {
    csLoading = 0x01,   // from its creation by a reader until the whole stream is read and Loaded ran
    csReading = 0x02,   // while its own properties and children are read
    csWriting = 0x04,   // while the tree it belongs to is written
    csDestroying = 0x08 // while it frees its children on the way out
};

enum class TEpOperation { opInsert, opRemove };

// The kinds of streamed property.
enum class TEpPropKind : uint8_t {
    Int16,
    Int32,
    UInt16,
    Byte,
    Boolean,
    Enum,        // by identifier
    Real,        // double
    ShortString, // a string with a maximum length, cut when stored
    String,
    StringList,
    Object // a reference to a named child
};

// The value types of the stream forms. The numbers are part of the binary form.
enum class TEpValueType : int32_t { Integer = 1, Real, String, Ident, False, True, List };

// One property value as a stream holds it.
struct TEpValue {
    explicit TEpValue(TEpValueType type = TEpValueType::Integer) : Type(type) {}

    TEpValueType Type;
    int32_t Integer = 0;
    double Real = 0.0;
    QString Text; // a string or an identifier
    QStringList List;

    static TEpValue FromInteger(int32_t value);
    static TEpValue FromReal(double value);
    static TEpValue FromString(const QString &value);
    static TEpValue FromIdent(const QString &value);
    static TEpValue FromBoolean(bool value);
    static TEpValue FromList(const QStringList &value);

    // Equal as the stream would hold them; reals compare as doubles, so 0 and -0 are the same.
    bool operator==(const TEpValue &other) const;
};

// The identifiers of an enumeration, in ordinal order.
class TEpEnumInfo {
public:
    // identifiers: the enumerators as written in the declaration, separated by commas.
    TEpEnumInfo(const char *name, const char *identifiers);

    const QString &Name() const { return FName; }
    const QStringList &Identifiers() const { return FIdentifiers; }
    // The ordinal of an identifier (in any case), -1 when the enumeration has none such.
    int IndexOf(const QString &identifier) const;

private:
    QString FName;
    QStringList FIdentifiers;
};

// One streamed property of a class: its name, its kind, how to read and set it, and the value that the
// writer leaves out (because the reader gives an absent property that value).
struct TEpPropInfo {
    QString Name;
    TEpPropKind Kind = TEpPropKind::Int32;
    int MaxLength = 0;                 // short strings
    const TEpEnumInfo *Enum = nullptr; // enumerations
    std::optional<TEpValue> StoredDefault;
    std::function<TEpValue(const TEpComponent &)> Get;
    // Sets the value through the property's setter; false when the value does not fit the property.
    std::function<bool(TEpComponent &, const TEpValue &)> Set;
    // Object properties: the child held, and binding one (false when it is not of the property's class).
    std::function<TEpComponent *(const TEpComponent &)> GetObject;
    std::function<bool(TEpComponent &, TEpComponent *)> SetObject;
    // Object properties: a stream must hold the child, or reading it fails (EReadError naming the child).
    // Only a child that the engine makes itself when it is missing, and that everything reading it does
    // without until then, may be absent.
    bool Required = false;
    // A property that takes an inherited one's name stands in that one's place; one that does not keep it
    // stands among its own class's properties instead.
    bool KeepsInheritedPlace = true;
};

using TEpPropTable = std::vector<TEpPropInfo>;

// One real result of a class, not streamed: a single value (Low = High = 0) or an array over Low..High,
// read through its getter. The tables let a caller walk every result of a calculated tree.
struct TEpResultInfo {
    QString Name;
    int Low = 0;
    int High = 0;
    std::function<double(const TEpComponent &, int index)> Get;
};

using TEpResultTable = std::vector<TEpResultInfo>;

// A class as streams know it: its name, its parent, how to make one, and its streamed properties in stream
// order: the parent's first, then its own, where one of its own with a parent's name takes the parent's
// place (or, when it does not keep that place, drops the parent's and stands among its own).
class TEpClassInfo {
public:
    using TFactory = TEpComponent *(*)(TEpComponent *owner);
    using TDescribe = void (*)(TEpPropTable &table);
    using TDescribeResults = void (*)(TEpResultTable &table);

    TEpClassInfo(const char *className, const TEpClassInfo *parent, TFactory factory, TDescribe describe,
                 TDescribeResults describeResults = nullptr);

    const QString &ClassName() const { return FClassName; }
    const TEpClassInfo *Parent() const { return FParent; }
    bool CanCreate() const { return FFactory != nullptr; }
    // A new object of the class, owned by owner (none: the caller owns it).
    TEpComponent *Create(TEpComponent *owner) const;
    bool InheritsFrom(const TEpClassInfo &other) const;

    const TEpPropTable &Properties() const { return FProperties; }
    // The real results: the parent's first, then the class's own, in order of declaration.
    const TEpResultTable &Results() const { return FResults; }
    // By name, in any case; nullptr when the class has none such.
    const TEpPropInfo *FindProperty(const QString &name) const;

private:
    QString FClassName;
    const TEpClassInfo *FParent;
    TFactory FFactory;
    TEpPropTable FProperties;
    TEpResultTable FResults;
};

// The registry of classes by name that a reader makes objects from. It is filled by the engines'
// registration calls at start-up (and by test programs); registering a class twice is harmless, two
// classes under one name are a programming error.
void RegisterEpClass(const TEpClassInfo &info);
template <class... T> void RegisterEpClasses()
{
    (RegisterEpClass(T::StaticClassInfo()), ...);
}
// By name, in any case; nullptr when no such class is registered.
const TEpClassInfo *FindEpClass(const QString &className);

// The base of every engine object: an owner (none for a root), a name, the owned children in order, a
// component state and the streaming hooks. An object made with an owner belongs to it from the start of
// its construction; freeing an object frees its children, and removes it from its owner.
class TEpComponent {
public:
    explicit TEpComponent(TEpComponent *owner);
    virtual ~TEpComponent();
    TEpComponent(const TEpComponent &) = delete;
    TEpComponent &operator=(const TEpComponent &) = delete;

    static const TEpClassInfo &StaticClassInfo();
    virtual const TEpClassInfo &ClassInfo() const { return StaticClassInfo(); }
    const QString &ClassName() const { return ClassInfo().ClassName(); }

    TEpComponent *GetOwner() const { return FOwner; }
    const QString &GetName() const { return FName; }
    void SetName(const QString &name) { FName = name; }
    int32_t GetTag() const { return FTag; }
    void SetTag(int32_t value) { FTag = value; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // The owned child at a position; raises ERangeError outside the list.
    TEpComponent *GetComponent(int index) const;
    const std::vector<TEpComponent *> &Components() const { return FComponents; }
    // The position in the owner's children, -1 without owner.
    int ComponentIndex() const;
    // The first direct child of that name, in any case; nullptr when there is none.
    TEpComponent *FindComponent(const QString &name) const;

    uint8_t GetComponentState() const { return FComponentState; }
    bool InState(uint8_t flags) const { return (FComponentState & flags) != 0; }

    // Makes an object owned by this one, at the end of the children. The object must have no owner.
    void InsertComponent(TEpComponent *component);
    // Gives up an owned child: it has no owner afterwards and the caller owns it. Object properties of this
    // object that held it are emptied first, so none points at a child that is gone.
    void RemoveComponent(TEpComponent *component);
    // Moves an owned child to a position among the children (clamped to the list).
    void MoveComponent(TEpComponent *component, int index);
    // Frees every owned child, last first.
    void DestroyComponents();
    // Frees an owned child; nothing for none or for an object owned elsewhere.
    void FreeChild(TEpComponent *child);
    // A new child of class T owned by this object, with a name (list items have none).
    template <class T> T *CreateChild(const QString &name = QString())
    {
        auto *child = new T(this); // owned by this object from its construction on
        child->SetName(name);
        return child;
    }

    // Whether a reader may read a child of that class into this object; a list takes its item class only.
    virtual bool AcceptsChildClass(const TEpClassInfo &info) const;

    // Streaming hooks.
    virtual void GetChildren(const std::function<void(TEpComponent *)> &proc) const;
    virtual TEpComponent *GetParentComponent() const { return nullptr; }
    virtual bool HasParent() const { return false; }
    virtual void SetParentComponent(TEpComponent *parent);
    virtual void ReadState(TEpReader &reader);
    // After the whole stream is read, for every object read, in the order they were made.
    virtual void Loaded();
    // A child was inserted or removed.
    virtual void Notification(TEpComponent *component, TEpOperation operation);

protected:
    void SetComponentState(uint8_t flags) { FComponentState |= flags; }
    void ClearComponentState(uint8_t flags) { FComponentState &= static_cast<uint8_t>(~flags); }

private:
    friend class TEpReader;
    friend class TEpWriter;

    void EmptyObjectPropertiesHolding(TEpComponent *component);

    TEpComponent *FOwner = nullptr;
    QString FName;
    int32_t FTag = 0;
    uint8_t FComponentState = 0;
    std::vector<TEpComponent *> FComponents; // owned
};

// The factory of a class made by class name.
template <class T> TEpComponent *EpCreateInstance(TEpComponent *owner)
{
    return new T(owner); // owned by owner, or by the caller when there is none
}

// ---------------------------------------------------------------------------------------------------------
// How C++ types map onto property kinds and stream values.

// The maximum length of the short-string types by their name (they are QString underneath, so only the
// name tells them apart): TLongname 45, TShortname and TDataversie 10, anything else unlimited.
constexpr int EpMaxLength(const char *typeName)
{
    auto same = [](const char *a, const char *b) {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    };
    if (same(typeName, "TLongname"))
        return 45;
    if (same(typeName, "TShortname") || same(typeName, "TDataversie"))
        return 10;
    return 0;
}

// A text cut to a maximum length (0: unlimited), never in the middle of a surrogate pair.
QString EpCutText(const QString &value, int maxLength);

template <class T> T EpStoredForm(const T &value, int maxLength)
{
    if constexpr (std::is_same_v<T, QString>)
        return EpCutText(value, maxLength);
    else
        return value;
}

template <class T, class = void> struct TEpTraits;

template <class T, TEpPropKind K> struct TEpIntegerTraits {
    static constexpr TEpPropKind Kind = K;
    static TEpValue ToValue(T value) { return TEpValue::FromInteger(static_cast<int32_t>(value)); }
    static std::optional<T> FromValue(const TEpValue &value)
    {
        if (value.Type != TEpValueType::Integer)
            return std::nullopt;
        if constexpr (!std::is_same_v<T, int32_t>) {
            if (value.Integer < std::numeric_limits<T>::min() ||
                value.Integer > std::numeric_limits<T>::max())
                return std::nullopt;
        }
        return static_cast<T>(value.Integer);
    }
};

template <> struct TEpTraits<int16_t> : TEpIntegerTraits<int16_t, TEpPropKind::Int16> {
};
template <> struct TEpTraits<int32_t> : TEpIntegerTraits<int32_t, TEpPropKind::Int32> {
};
template <> struct TEpTraits<uint16_t> : TEpIntegerTraits<uint16_t, TEpPropKind::UInt16> {
};
template <> struct TEpTraits<uint8_t> : TEpIntegerTraits<uint8_t, TEpPropKind::Byte> {
};

template <> struct TEpTraits<bool> {
    static constexpr TEpPropKind Kind = TEpPropKind::Boolean;
    static TEpValue ToValue(bool value) { return TEpValue::FromBoolean(value); }
    static std::optional<bool> FromValue(const TEpValue &value);
};

template <> struct TEpTraits<double> {
    static constexpr TEpPropKind Kind = TEpPropKind::Real;
    static TEpValue ToValue(double value) { return TEpValue::FromReal(value); }
    // A whole number reads as a real too.
    static std::optional<double> FromValue(const TEpValue &value);
};

template <> struct TEpTraits<QString> {
    static constexpr TEpPropKind Kind = TEpPropKind::String;
    static TEpValue ToValue(const QString &value) { return TEpValue::FromString(value); }
    static std::optional<QString> FromValue(const TEpValue &value);
};

template <> struct TEpTraits<QStringList> {
    static constexpr TEpPropKind Kind = TEpPropKind::StringList;
    static TEpValue ToValue(const QStringList &value) { return TEpValue::FromList(value); }
    static std::optional<QStringList> FromValue(const TEpValue &value);
};

// Enumerations declared with EP_ENUM (EPProperties.h), found through their EpEnumInfo function.
template <class T> struct TEpTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr TEpPropKind Kind = TEpPropKind::Enum;
    static const TEpEnumInfo &Info() { return EpEnumInfo(T{}); }
    static TEpValue ToValue(T value)
    {
        const QStringList &names = Info().Identifiers();
        const auto ordinal = static_cast<qsizetype>(value);
        return TEpValue::FromIdent(ordinal >= 0 && ordinal < names.size() ? names.at(ordinal) : QString());
    }
    static std::optional<T> FromValue(const TEpValue &value)
    {
        if (value.Type != TEpValueType::Ident)
            return std::nullopt;
        const int ordinal = Info().IndexOf(value.Text);
        if (ordinal < 0)
            return std::nullopt;
        return static_cast<T>(ordinal);
    }
};
