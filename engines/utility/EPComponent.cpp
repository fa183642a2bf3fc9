// EPComponent.cpp
#include "engines/utility/EPComponent.h"

#include "engines/utility/EPProperties.h"
#include "engines/utility/EPStream.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace {

// Keeps a tree of owned, named objects and the class descriptions through which streams make them
// and reach their properties. A class description copies its parent's tables when built and enters
// a registry shared by the whole program, where it is found again by lower-cased name. Ownership
// is kept on both sides, the owner's child list and the child's owner pointer, and insertion and
// removal update the two together before notifying the owner. Property values travel as tagged
// values, which the conversions at the end turn back into C++ types or refuse.
QHash<QString, const TEpClassInfo *> &ClassRegistry()
{
    static QHash<QString, const TEpClassInfo *> registry;
    return registry;
}

void DescribeComponent(TEpPropTable &table)
{
    // Classes descending from the base inherit this entry. A tag of 0 is the stored default, so
    // the writer leaves it out.
    table.push_back(EpMakeProperty<TEpComponent, int32_t>(
        "Tag", 0, 0, [](const TEpComponent &self) { return self.GetTag(); },
        [](TEpComponent &self, int32_t value) { self.SetTag(value); }, EpStreamDefault(0)));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpValue

TEpValue TEpValue::FromInteger(int32_t value)
{
    TEpValue result(TEpValueType::Integer);
    result.Integer = value;
    return result;
}

TEpValue TEpValue::FromReal(double value)
{
    TEpValue result(TEpValueType::Real);
    result.Real = value;
    return result;
}

TEpValue TEpValue::FromString(const QString &value)
{
    TEpValue result(TEpValueType::String);
    result.Text = value;
    return result;
}

TEpValue TEpValue::FromIdent(const QString &value)
{
    TEpValue result(TEpValueType::Ident);
    result.Text = value;
    return result;
}

TEpValue TEpValue::FromBoolean(bool value)
{
    // The truth value lies in the type itself; no other field is set.
    return TEpValue(value ? TEpValueType::True : TEpValueType::False);
}

TEpValue TEpValue::FromList(const QStringList &value)
{
    TEpValue result(TEpValueType::List);
    result.List = value;
    return result;
}

bool TEpValue::operator==(const TEpValue &other) const
{
    // Values of different types are never equal, so Integer 1 differs from Real 1.0.
    if (Type != other.Type)
        return false;
    switch (Type) {
    case TEpValueType::Integer:
        return Integer == other.Integer;
    case TEpValueType::Real:
        return Real == other.Real;
    case TEpValueType::String:
    case TEpValueType::Ident:
        return Text == other.Text;
    case TEpValueType::List:
        return List == other.List;
    case TEpValueType::False:
    case TEpValueType::True:
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// TEpEnumInfo

TEpEnumInfo::TEpEnumInfo(const char *name, const char *identifiers) : FName(QString::fromLatin1(name))
{
    // The position in the list becomes the ordinal, so "a, b, c" gives b ordinal 1. An enumeration
    // therefore has to count from 0 without gaps for its identifiers to match its values.
    for (const QString &identifier : QString::fromLatin1(identifiers).split(QLatin1Char(',')))
        FIdentifiers.append(identifier.trimmed());
}

int TEpEnumInfo::IndexOf(const QString &identifier) const
{
    for (qsizetype i = 0; i < FIdentifiers.size(); ++i) {
        if (FIdentifiers.at(i).compare(identifier, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
// TEpClassInfo

TEpClassInfo::TEpClassInfo(const char *className, const TEpClassInfo *parent, TFactory factory,
                           TDescribe describe, TDescribeResults describeResults)
    : FClassName(QString::fromLatin1(className)), FParent(parent), FFactory(factory)
{
    // The tables are copied, not referenced, so the parent's description must be complete before
    // this one is built.
    if (FParent != nullptr) {
        FProperties = FParent->Properties();
        FResults = FParent->Results();
    }
    if (describeResults != nullptr)
        describeResults(FResults);
    TEpPropTable own;
    if (describe != nullptr)
        describe(own);
    // With inherited A, B, C and own B, D, the result is A, B, C, D with B replaced in place. If B
    // does not keep its place, the inherited one is dropped and the result is A, C, B, D.
    for (TEpPropInfo &property : own) {
        auto same = std::find_if(FProperties.begin(), FProperties.end(), [&](const TEpPropInfo &inherited) {
            return inherited.Name.compare(property.Name, Qt::CaseInsensitive) == 0;
        });
        if (same != FProperties.end() && property.KeepsInheritedPlace) {
            *same = std::move(property);
            continue;
        }
        if (same != FProperties.end())
            FProperties.erase(same);
        FProperties.push_back(std::move(property));
    }
}

TEpComponent *TEpClassInfo::Create(TEpComponent *owner) const
{
    // A class without a factory can be described and inherited from, but not made by name.
    if (FFactory == nullptr)
        throw EComponentError(QStringLiteral("Cannot create an instance of %1").arg(FClassName));
    return FFactory(owner);
}

bool TEpClassInfo::InheritsFrom(const TEpClassInfo &other) const
{
    // The walk starts at the class itself, so a class inherits from itself. Addresses are
    // compared, which relies on one description object per class.
    for (const TEpClassInfo *info = this; info != nullptr; info = info->FParent) {
        if (info == &other)
            return true;
    }
    return false;
}

const TEpPropInfo *TEpClassInfo::FindProperty(const QString &name) const
{
    for (const TEpPropInfo &property : FProperties) {
        if (property.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &property;
    }
    return nullptr;
}

void RegisterEpClass(const TEpClassInfo &info)
{
    const QString key = info.ClassName().toLower();
    const TEpClassInfo *known = ClassRegistry().value(key, nullptr);
    // Registering the same description again changes nothing; only a different object under the
    // same name, in any case, is an error. The registry keeps the bare pointer, so the description
    // must outlive it.
    if (known == &info)
        return;
    if (known != nullptr)
        throw EComponentError(QStringLiteral("A class named %1 is already registered").arg(info.ClassName()));
    ClassRegistry().insert(key, &info);
}

const TEpClassInfo *FindEpClass(const QString &className)
{
    return ClassRegistry().value(className.toLower(), nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// TEpComponent

TEpComponent::TEpComponent(TEpComponent *owner)
{
    // This runs before the derived constructor, so the owner's Notification receives an object
    // that is still a plain TEpComponent without a name.
    if (owner != nullptr)
        owner->InsertComponent(this);
}

TEpComponent::~TEpComponent()
{
    SetComponentState(csDestroying);
    // The derived parts are gone already, so the children leave without telling this object.
    while (!FComponents.empty()) {
        TEpComponent *child = FComponents.back();
        FComponents.pop_back();
        // With its owner cleared, the child's destructor does not call RemoveComponent on this
        // half-destroyed object.
        child->FOwner = nullptr;
        delete child;
    }
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

const TEpClassInfo &TEpComponent::StaticClassInfo()
{
    static const TEpClassInfo info("TEpComponent", nullptr, nullptr, &DescribeComponent);
    return info;
}

TEpComponent *TEpComponent::GetComponent(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FComponents[static_cast<std::size_t>(index)];
}

int TEpComponent::ComponentIndex() const
{
    if (FOwner == nullptr)
        return -1;
    const auto &siblings = FOwner->FComponents;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

TEpComponent *TEpComponent::FindComponent(const QString &name) const
{
    // Unnamed children, such as list items, would otherwise match an empty name.
    if (name.isEmpty())
        return nullptr;
    for (TEpComponent *child : FComponents) {
        if (child->FName.compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

void TEpComponent::InsertComponent(TEpComponent *component)
{
    if (component == nullptr)
        return;
    if (component->FOwner != nullptr)
        throw EComponentError(QStringLiteral("%1 already has an owner").arg(component->ClassName()));
    // Walking up from this object refuses both itself and any of its owners. If A owns B,
    // inserting A into B finds A on the way up; such a ring would make the objects free each
    // other.
    for (const TEpComponent *ancestor = this; ancestor != nullptr; ancestor = ancestor->FOwner) {
        if (ancestor == component)
            throw EComponentError(QStringLiteral("An object cannot own itself"));
    }
    // Both links are set before the notification, so a handler sees the child fully attached.
    FComponents.push_back(component);
    component->FOwner = this;
    Notification(component, TEpOperation::opInsert);
}

void TEpComponent::RemoveComponent(TEpComponent *component)
{
    // Children mostly leave from the end (a list emptied, the last item deleted), so look there first.
    const auto found = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (found == FComponents.rend())
        return;
    // A reverse iterator's base lies one element further on. For b in a, b, c the base of found is
    // c, so stepping once more gives b.
    FComponents.erase(std::next(found).base());
    component->FOwner = nullptr;
    // Once the destructor runs, the derived parts that hold these properties are gone, so their
    // getters and setters must not be called.
    if (!InState(csDestroying))
        EmptyObjectPropertiesHolding(component);
    Notification(component, TEpOperation::opRemove);
}

void TEpComponent::EmptyObjectPropertiesHolding(TEpComponent *component)
{
    // ClassInfo is virtual, so the properties of the actual class are searched, inherited ones
    // included. The kind is tested first because GetObject belongs to object properties only.
    for (const TEpPropInfo &property : ClassInfo().Properties()) {
        if (property.Kind == TEpPropKind::Object && property.GetObject(*this) == component)
            property.SetObject(*this, nullptr);
    }
}

void TEpComponent::MoveComponent(TEpComponent *component, int index)
{
    const auto found = std::find(FComponents.begin(), FComponents.end(), component);
    if (found == FComponents.end())
        return;
    FComponents.erase(found);
    // The count is taken after the erase, so index means the final position: moving a to 2 in a,
    // b, c, d gives b, c, a, d. Owner and notifications are not involved.
    const int position = std::clamp(index, 0, ComponentCount());
    FComponents.insert(FComponents.begin() + position, component);
}

void TEpComponent::DestroyComponents()
{
    // Each pass shortens the list through RemoveComponent, which is what ends the loop.
    while (!FComponents.empty())
        FreeChild(FComponents.back());
}

void TEpComponent::FreeChild(TEpComponent *child)
{
    if (child == nullptr || child->FOwner != this)
        return;
    // Removing first lets the property setters and Notification meet a whole object. The
    // destructor then finds no owner and does not remove it a second time.
    RemoveComponent(child);
    delete child; // it has no owner any more; this object owned it
}

bool TEpComponent::AcceptsChildClass(const TEpClassInfo &) const
{
    return true;
}

void TEpComponent::GetChildren(const std::function<void(TEpComponent *)> &) const {}

void TEpComponent::SetParentComponent(TEpComponent *) {}

void TEpComponent::ReadState(TEpReader &reader)
{
    reader.ReadData(this);
}

void TEpComponent::Loaded()
{
    // An override has to call this one, or the object stays marked as loading.
    ClearComponentState(csLoading);
}

void TEpComponent::Notification(TEpComponent *, TEpOperation) {}

// ---------------------------------------------------------------------------------------------------------

QString EpCutText(const QString &value, int maxLength)
{
    if (maxLength <= 0 || value.size() <= maxLength)
        return value;
    qsizetype length = maxLength;
    // Length counts UTF-16 units. With a maximum of 10 and a high surrogate at index 9, the text
    // is cut to 9 units rather than leaving half a character.
    if (value.at(length - 1).isHighSurrogate())
        --length;
    return value.left(length);
}

std::size_t EpArrayIndex(int index, int low, int high)
{
    // Checked before the subtraction, since an index below low would wrap to a huge unsigned
    // value. For bounds 1 to 12, index 3 gives 2.
    if (index < low || index > high)
        RangeCheckError();
    return static_cast<std::size_t>(index - low);
}

// ---------------------------------------------------------------------------------------------------------
// Stream values of the property kinds

std::optional<bool> TEpTraits<bool>::FromValue(const TEpValue &value)
{
    if (value.Type == TEpValueType::True)
        return true;
    if (value.Type == TEpValueType::False)
        return false;
    return std::nullopt;
}

std::optional<double> TEpTraits<double>::FromValue(const TEpValue &value)
{
    if (value.Type == TEpValueType::Real)
        return value.Real;
    // The conversion goes one way: the integer kinds refuse a Real. Every 32-bit integer is exact
    // as a double.
    if (value.Type == TEpValueType::Integer)
        return static_cast<double>(value.Integer);
    return std::nullopt;
}

std::optional<QString> TEpTraits<QString>::FromValue(const TEpValue &value)
{
    // An identifier is refused although it also keeps its characters in Text.
    if (value.Type != TEpValueType::String)
        return std::nullopt;
    return value.Text;
}

std::optional<QStringList> TEpTraits<QStringList>::FromValue(const TEpValue &value)
{
    if (value.Type != TEpValueType::List)
        return std::nullopt;
    return value.List;
}
