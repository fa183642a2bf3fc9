// EPProperties.h
#pragma once

#include "engines/utility/EPComponent.h"

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

// Declaring the properties of an engine class as a table. One line per property gives its field (F and the
// name), its getter (Get and the name), its setter (Set and the name) and, when it is streamed, its
// descriptor in stream order:
//
//     class TEpuKoudebrugLS : public TEpBaseData {
//         EP_CLASS(TEpuKoudebrugLS, TEpBaseData)
//     public:
//         explicit TEpuKoudebrugLS(TEpComponent *owner);
//
//         EP_STORED(TLongname, Omschrijving, "")
//         EP_INPUT(double, PsiGr, -0.1)
//         EP_INPUT(double, Lengte, 0)
//         EP_RESULT(double, U)
//     };
//
// The third argument is what a new object holds. The kinds:
//   EP_INPUT                 streamed; the setter marks the tree not calculated when the value changes
//   EP_INPUT_CALC            the same, and the getter calculates first (the calculation may rewrite it)
//   EP_STORED                streamed; the setter stores without marking (descriptions, codes)
//   EP_STORED_CALC           the same, and the getter calculates first
//   EP_STORED_LIST           a streamed string list, empty when new
//   EP_CHILD                 an owned child named like the property, streamed as a reference to it; a
//                            stream without it is refused
//   EP_OPTIONAL_CHILD        the same, but a stream may lack it: the engine makes it when it is missing
//                            (its update of older data, its getter or its calculation) and copes without
//                            it until then
//   EP_FIXED                 not streamed and without setter; the constructor sets the field
//   EP_RESULT                not streamed; the getter calculates first, the calculation's setter stores;
//                            a real result stands in the class's result table (TEpClassInfo::Results)
//   EP_DERIVED               a getter computed when read, declared only (the class defines it)
//   EP_STORED_SHARED         streamed and stored without marking, but without a field of its own: it reads
//                            and writes a field that several properties of the object share (placeholders
//                            that old streams still name)
//   EP_CALLER_SUPPLIED       not streamed; the setter marks the tree when the value changes
//   EP_RUNTIME_INPUT_CALC    the same, and the getter calculates first
//   EP_RESULT_ARRAY          monthly or per-source results in an index range such as 0..12 or 1..5: the
//                            getter calculates first, both check the index (ERangeError outside); every
//                            array stands in the result table
// Where a property has a getter or setter of its own, EP_PROPERTY, EP_CHILD_PROPERTY and EP_ARRAY take the
// getter kind (Plain, Calc, Own) and the setter kind (Input, Store, Own, None); an Own accessor is only
// declared, and the class defines it. EP_PROPERTY's stream kind is Streamed, NotStreamed or Result (not
// streamed, and listed with the results); EP_CHILD_PROPERTY's last argument tells whether a stream must hold
// the child.
//
// The writer leaves a property out when it holds its stored default, and the reader gives an absent
// property that default. Reals and strings (the short-string types included) have the value a new object
// holds as stored default; integers, bytes, Booleans and enumerations have none and are always written.
// Options after the initial value change that: EpStreamDefault(v) declares the stored default v,
// EpAlwaysWritten declares none.
//
// The short-string types (TLongname, TShortname, TDataversie) are QString; the type name written in the
// declaration gives the maximum length, to which a setter cuts the value.
//
// The fields are protected: a constructor of a derived class sets a fixed value, and the calculation's own
// steps (turning, mirroring) write fields directly. The kind macros call SetInput and CalculateFirst of the
// class; the engine bases provide them.

// Parameter and result type of accessors: scalars by value, texts and lists by reference.
template <class T> using EpArg = std::conditional_t<std::is_scalar_v<T>, T, const T &>;

struct TEpAlwaysWritten {};
inline constexpr TEpAlwaysWritten EpAlwaysWritten{};

template <class T> struct TEpStreamDefault {
    T Value;
};
template <class T> TEpStreamDefault<T> EpStreamDefault(T value)
{
    return {value};
}

// The position of index in an array over low..high; ERangeError outside.
std::size_t EpArrayIndex(int index, int low, int high);

template <class T> void EpApplyOption(TEpPropInfo &info, const TEpAlwaysWritten &)
{
    info.StoredDefault.reset();
}

template <class T, class U> void EpApplyOption(TEpPropInfo &info, const TEpStreamDefault<U> &option)
{
    info.StoredDefault = TEpTraits<T>::ToValue(static_cast<T>(option.Value));
}

template <class Self, class T, class Getter, class Setter, class... Options>
TEpPropInfo EpMakeProperty(const char *name, int maxLength, const T &initial, Getter get, Setter set,
                           const Options &...options)
{
    using Traits = TEpTraits<T>;
    TEpPropInfo info;
    info.Name = QString::fromLatin1(name);
    info.Kind = maxLength > 0 ? TEpPropKind::ShortString : Traits::Kind;
    info.MaxLength = maxLength;
    if constexpr (std::is_enum_v<T>)
        info.Enum = &Traits::Info();
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, QString> || std::is_same_v<T, QStringList>)
        info.StoredDefault = Traits::ToValue(EpStoredForm(initial, maxLength));
    (EpApplyOption<T>(info, options), ...);
    info.Get = [get](const TEpComponent &object) {
        return Traits::ToValue(get(static_cast<const Self &>(object)));
    };
    info.Set = [set](TEpComponent &object, const TEpValue &value) {
        const std::optional<T> typed = Traits::FromValue(value);
        if (!typed)
            return false;
        set(static_cast<Self &>(object), *typed);
        return true;
    };
    return info;
}

// An object property: written as the name of the child it holds, bound again after reading (the child of
// the property's name, RelinkSubComponents); the value read is only checked to be a name.
template <class Self, class Child, class Getter, class Setter>
TEpPropInfo EpMakeChildProperty(const char *name, Getter get, Setter set)
{
    TEpPropInfo info;
    info.Name = QString::fromLatin1(name);
    info.Kind = TEpPropKind::Object;
    info.GetObject = [get](const TEpComponent &object) -> TEpComponent * {
        return get(static_cast<const Self &>(object));
    };
    info.SetObject = [set](TEpComponent &object, TEpComponent *child) {
        Child *typed = dynamic_cast<Child *>(child);
        if (child != nullptr && typed == nullptr)
            return false;
        set(static_cast<Self &>(object), typed);
        return true;
    };
    info.Get = [get](const TEpComponent &object) {
        const TEpComponent *child = get(static_cast<const Self &>(object));
        return TEpValue::FromIdent(child != nullptr ? child->GetName() : QString());
    };
    info.Set = [](TEpComponent &, const TEpValue &value) { return value.Type == TEpValueType::Ident; };
    return info;
}

// A real result over low..high (a single value: 0..0), read through its getter.
template <class Self, class Getter>
TEpResultInfo EpMakeResult(const char *name, int low, int high, Getter get)
{
    TEpResultInfo info;
    info.Name = QString::fromLatin1(name);
    info.Low = low;
    info.High = high;
    info.Get = [get](const TEpComponent &object, int index) {
        return get(static_cast<const Self &>(object), index);
    };
    return info;
}

// ---------------------------------------------------------------------------------------------------------
// The class head. Every streamed class starts with EP_CLASS(Class, Base) (a class that is never made by
// name, such as a shared base, with EP_ABSTRACT_CLASS); the class must have a constructor that takes the
// owner. The descriptors of a class are chained through numbered slots, one per streamed property, in the
// order of declaration.

#define EP_DESCRIBE_MACHINERY(Class)                                                                         \
public:                                                                                                      \
    using TEpSelf = Class;                                                                                   \
    static void EpDescribeOwn(TEpPropTable &table)                                                           \
    {                                                                                                        \
        EpDescribe(table, std::integral_constant<int, 1>{});                                                 \
    }                                                                                                        \
    static void EpDescribeOwnResults(TEpResultTable &table)                                                  \
    {                                                                                                        \
        EpDescribe(table, std::integral_constant<int, 1>{});                                                 \
    }                                                                                                        \
    template <class Table, int N> static void EpDescribe(Table &, std::integral_constant<int, N>) {}         \
    static constexpr int kEpSlotBase = __COUNTER__;

#define EP_CLASS_WITH_FACTORY(Class, Factory, ...)                                                           \
    EP_DESCRIBE_MACHINERY(Class)                                                                             \
    static const TEpClassInfo &StaticClassInfo()                                                             \
    {                                                                                                        \
        static const TEpClassInfo info(#Class, &__VA_ARGS__::StaticClassInfo(), Factory,                     \
                                       &Class::EpDescribeOwn, &Class::EpDescribeOwnResults);                 \
        return info;                                                                                         \
    }                                                                                                        \
    const TEpClassInfo &ClassInfo() const override                                                           \
    {                                                                                                        \
        return StaticClassInfo();                                                                            \
    }                                                                                                        \
                                                                                                             \
private:

#define EP_CLASS(Class, ...) EP_CLASS_WITH_FACTORY(Class, &EpCreateInstance<Class>, __VA_ARGS__)
#define EP_ABSTRACT_CLASS(Class, ...) EP_CLASS_WITH_FACTORY(Class, nullptr, __VA_ARGS__)

// The slot of the next streamed property.
#define EP_SLOT_HEAD                                                                                         \
    template <class Table>                                                                                   \
    static void EpDescribe(Table &table, std::integral_constant<int, __COUNTER__ - kEpSlotBase> slot)
#define EP_SLOT_NEXT EpDescribe(table, std::integral_constant<int, decltype(slot)::value + 1>{})

// ---------------------------------------------------------------------------------------------------------
// Scalar, text and list properties.

#define EP_GETTER_Plain(Type, Name)                                                                          \
    EpArg<Type> Get##Name() const                                                                            \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }
#define EP_GETTER_Calc(Type, Name)                                                                           \
    EpArg<Type> Get##Name() const                                                                            \
    {                                                                                                        \
        CalculateFirst();                                                                                    \
        return F##Name;                                                                                      \
    }
#define EP_GETTER_Own(Type, Name) EpArg<Type> Get##Name() const;

#define EP_SETTER_Input(Type, Name)                                                                          \
    void Set##Name(EpArg<Type> value)                                                                        \
    {                                                                                                        \
        SetInput(F##Name, EpStoredForm<Type>(value, EpMaxLength(#Type)));                                    \
    }
#define EP_SETTER_Store(Type, Name)                                                                          \
    void Set##Name(EpArg<Type> value)                                                                        \
    {                                                                                                        \
        F##Name = EpStoredForm<Type>(value, EpMaxLength(#Type));                                             \
    }
#define EP_SETTER_Own(Type, Name) void Set##Name(EpArg<Type> value);
#define EP_SETTER_None(Type, Name)

#define EP_DESCRIBE_Streamed(Type, Name, Init, ...)                                                          \
    EP_SLOT_HEAD                                                                                             \
    {                                                                                                        \
        if constexpr (std::is_same_v<Table, TEpPropTable>)                                                   \
            table.push_back(EpMakeProperty<TEpSelf, Type>(                                                   \
                #Name, EpMaxLength(#Type), Type(Init), [](const TEpSelf &self) { return self.Get##Name(); }, \
                [](TEpSelf &self, EpArg<Type> value) { self.Set##Name(value); } __VA_OPT__(, )               \
                    __VA_ARGS__));                                                                           \
        EP_SLOT_NEXT;                                                                                        \
    }
#define EP_DESCRIBE_NotStreamed(Type, Name, Init, ...)
// A result is not streamed; a real one stands in the class's result table.
#define EP_DESCRIBE_Result(Type, Name, Init, ...)                                                            \
    EP_SLOT_HEAD                                                                                             \
    {                                                                                                        \
        if constexpr (std::is_same_v<Table, TEpResultTable> && std::is_same_v<Type, double>)                 \
            table.push_back(EpMakeResult<TEpSelf>(                                                           \
                #Name, 0, 0, [](const auto &self, int) { return static_cast<double>(self.Get##Name()); }));  \
        EP_SLOT_NEXT;                                                                                        \
    }

#define EP_PROPERTY(Type, Name, Init, Stream, Get, Set, ...)                                                 \
protected:                                                                                                   \
    Type F##Name = Init;                                                                                     \
                                                                                                             \
public:                                                                                                      \
    EP_GETTER_##Get(Type, Name) EP_SETTER_##Set(Type, Name)                                                  \
        EP_DESCRIBE_##Stream(Type, Name, Init __VA_OPT__(, ) __VA_ARGS__)

#define EP_INPUT(Type, Name, Init, ...)                                                                      \
    EP_PROPERTY(Type, Name, Init, Streamed, Plain, Input __VA_OPT__(, ) __VA_ARGS__)
#define EP_INPUT_CALC(Type, Name, Init, ...)                                                                 \
    EP_PROPERTY(Type, Name, Init, Streamed, Calc, Input __VA_OPT__(, ) __VA_ARGS__)
#define EP_STORED(Type, Name, Init, ...)                                                                     \
    EP_PROPERTY(Type, Name, Init, Streamed, Plain, Store __VA_OPT__(, ) __VA_ARGS__)
#define EP_STORED_CALC(Type, Name, Init, ...)                                                                \
    EP_PROPERTY(Type, Name, Init, Streamed, Calc, Store __VA_OPT__(, ) __VA_ARGS__)
#define EP_STORED_LIST(Name) EP_PROPERTY(QStringList, Name, QStringList(), Streamed, Plain, Store)
#define EP_FIXED(Type, Name, Init) EP_PROPERTY(Type, Name, Init, NotStreamed, Plain, None)
#define EP_RESULT(Type, Name) EP_PROPERTY(Type, Name, Type{}, Result, Calc, Store)
#define EP_CALLER_SUPPLIED(Type, Name, Init) EP_PROPERTY(Type, Name, Init, NotStreamed, Plain, Input)
#define EP_RUNTIME_INPUT_CALC(Type, Name, Init) EP_PROPERTY(Type, Name, Init, NotStreamed, Calc, Input)
#define EP_DERIVED(Type, Name)                                                                               \
public:                                                                                                      \
    Type Get##Name() const;
#define EP_STORED_SHARED(Type, Name, Field)                                                                  \
public:                                                                                                      \
    EpArg<Type> Get##Name() const                                                                            \
    {                                                                                                        \
        return Field;                                                                                        \
    }                                                                                                        \
    void Set##Name(EpArg<Type> value)                                                                        \
    {                                                                                                        \
        Field = value;                                                                                       \
    }                                                                                                        \
    EP_DESCRIBE_Streamed(Type, Name, Type{})

// ---------------------------------------------------------------------------------------------------------
// Owned children held by a property. Create##Name makes a new child of the property's name (freeing the one
// the property held) and stores it; a child getter of its own (Own) is not const, since some create a
// missing child when read.

#define EP_CHILD_GETTER_Plain(Class, Name)                                                                   \
    Class *Get##Name() const                                                                                 \
    {                                                                                                        \
        return F##Name;                                                                                      \
    }
#define EP_CHILD_GETTER_Own(Class, Name) Class *Get##Name();

#define EP_CHILD_PROPERTY(Class, Name, Get, Required)                                                        \
    EP_CHILD_PROPERTY_PLACED(Class, Name, Get, Required, true)

#define EP_CHILD_PROPERTY_PLACED(Class, Name, Get, IsRequired, InheritedPlace)                               \
protected:                                                                                                   \
    Class *F##Name = nullptr;                                                                                \
                                                                                                             \
public:                                                                                                      \
    EP_CHILD_GETTER_##Get(Class, Name) void Set##Name(Class *value)                                          \
    {                                                                                                        \
        F##Name = value;                                                                                     \
    }                                                                                                        \
    Class *Create##Name()                                                                                    \
    {                                                                                                        \
        FreeChild(F##Name);                                                                                  \
        F##Name = CreateChild<Class>(QStringLiteral(#Name));                                                 \
        return F##Name;                                                                                      \
    }                                                                                                        \
    EP_SLOT_HEAD                                                                                             \
    {                                                                                                        \
        if constexpr (std::is_same_v<Table, TEpPropTable>) {                                                 \
            table.push_back(EpMakeChildProperty<TEpSelf, Class>(                                             \
                #Name, [](const TEpSelf &self) { return self.F##Name; },                                     \
                [](TEpSelf &self, Class *value) { self.Set##Name(value); }));                                \
            table.back().Required = IsRequired;                                                              \
            table.back().KeepsInheritedPlace = InheritedPlace;                                               \
        }                                                                                                    \
        EP_SLOT_NEXT;                                                                                        \
    }

#define EP_CHILD(Class, Name) EP_CHILD_PROPERTY(Class, Name, Plain, true)
#define EP_OPTIONAL_CHILD(Class, Name) EP_CHILD_PROPERTY(Class, Name, Plain, false)
// A child property under the name of an inherited property, standing where it is declared among its class's
// own properties rather than in the inherited one's place.
#define EP_CHILD_REPLACING(Class, Name) EP_CHILD_PROPERTY_PLACED(Class, Name, Plain, true, false)

// ---------------------------------------------------------------------------------------------------------
// Arrays of reals over an index range.

#define EP_ARRAY_GETTER_Plain(Name, Low, High)                                                               \
    double Get##Name(int index) const                                                                        \
    {                                                                                                        \
        return F##Name[EpArrayIndex(index, Low, High)];                                                      \
    }
#define EP_ARRAY_GETTER_Calc(Name, Low, High)                                                                \
    double Get##Name(int index) const                                                                        \
    {                                                                                                        \
        CalculateFirst();                                                                                    \
        return F##Name[EpArrayIndex(index, Low, High)];                                                      \
    }
#define EP_ARRAY_GETTER_Own(Name, Low, High) double Get##Name(int index) const;
#define EP_ARRAY_SETTER_Store(Name, Low, High)                                                               \
    void Set##Name(int index, double value)                                                                  \
    {                                                                                                        \
        F##Name[EpArrayIndex(index, Low, High)] = value;                                                     \
    }
#define EP_ARRAY_SETTER_Own(Name, Low, High) void Set##Name(int index, double value);

#define EP_ARRAY(Name, Low, High, GetKind, SetKind)                                                          \
protected:                                                                                                   \
    std::array<double, (High) - (Low) + 1> F##Name{};                                                        \
                                                                                                             \
public:                                                                                                      \
    EP_ARRAY_GETTER_##GetKind(Name, Low, High) EP_ARRAY_SETTER_##SetKind(Name, Low, High) EP_SLOT_HEAD       \
    {                                                                                                        \
        if constexpr (std::is_same_v<Table, TEpResultTable>)                                                 \
            table.push_back(EpMakeResult<TEpSelf>(                                                           \
                #Name, Low, High, [](const auto &self, int index) { return self.Get##Name(index); }));       \
        EP_SLOT_NEXT;                                                                                        \
    }

#define EP_RESULT_ARRAY(Name, Low, High) EP_ARRAY(Name, Low, High, Calc, Store)

// ---------------------------------------------------------------------------------------------------------
// An enumeration streamed by identifier: EP_ENUM(TEpuSchaduwBepaling, sbEpuNEN1068, sbEpuNEN5128) declares
// the enumeration (ordinals from 0, one byte) and its identifiers, at namespace scope.

#define EP_ENUM(Name, ...)                                                                                   \
    enum Name : uint8_t { __VA_ARGS__ };                                                                     \
    inline const TEpEnumInfo &EpEnumInfo(Name)                                                               \
    {                                                                                                        \
        static const TEpEnumInfo info(#Name, #__VA_ARGS__);                                                  \
        return info;                                                                                         \
    }
