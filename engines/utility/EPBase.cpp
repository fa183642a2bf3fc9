// EPBase.cpp
#include "engines/utility/EPBase.h"

#include "engines/utility/EPStream.h"

#include <QBuffer>

#include <limits>

namespace {

// The source that objects outside any tree draw from.
TReferenceData *GCurrentSource = nullptr;

} // namespace

EInvalidDataVersion::EInvalidDataVersion() : EVdException(QStringLiteral("Ongeldige dataversie")) {}

// ---------------------------------------------------------------------------------------------------------
// TEpEngineObject

TEpEngineObject::TEpEngineObject(TEpComponent *owner) : TEpComponent(owner) {}

void TEpEngineObject::SetVersion(uint16_t value)
{
    // Nothing is stored, since an accepted value already equals the field: 256 passes, 255 raises.
    if (value != FVersion)
        throw EInvalidDataVersion();
}

int16_t TEpEngineObject::Count() const
{
    // Checked before the cast, which would turn 32768 children into a negative count.
    if (ComponentCount() > std::numeric_limits<int16_t>::max())
        RangeCheckError();
    return static_cast<int16_t>(ComponentCount());
}

void TEpEngineObject::TakeChild(std::unique_ptr<TEpEngineObject> item)
{
    // All checks come before the release below, so a refused object is still owned by the
    // unique_ptr and is freed when the exception leaves.
    if (item == nullptr)
        throw EComponentError(QStringLiteral("No object to add"));
    if (item->GetOwner() != nullptr)
        throw EComponentError(QStringLiteral("%1 already has an owner").arg(item->ClassName()));
    if (!AcceptsChildClass(item->ClassInfo()))
        throw EComponentError(
            QStringLiteral("A %1 cannot be a child of %2").arg(item->ClassName(), ClassName()));
    InsertComponent(item.release()); // owned by this object from here on
}

void TEpEngineObject::AddObject(std::unique_ptr<TEpEngineObject> item)
{
    TakeChild(std::move(item));
    // Marking comes last: when the child is refused, the calculated state stays as it was.
    SetCalculated(false);
}

void TEpEngineObject::InsertObject(int index, std::unique_ptr<TEpEngineObject> item)
{
    // An index equal to the count is allowed and means the end: with three children, 0 to 3 pass.
    if (index < 0 || index > ComponentCount())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    // The plain pointer is kept because the move empties item, and the child must still be shifted
    // from the end, where TakeChild puts it.
    TEpEngineObject *inserted = item.get();
    TakeChild(std::move(item));
    MoveComponent(inserted, index);
}

void TEpEngineObject::Delete(int index)
{
    FreeChild(GetComponent(index));
    SetCalculated(false);
}

void TEpEngineObject::DeleteRef(int32_t reference)
{
    for (int i = 0; i < ComponentCount(); ++i) {
        const auto *child = dynamic_cast<const TEpEngineObject *>(GetComponent(i));
        if (child != nullptr && child->GetReference() == reference) {
            // Only the first match goes: with references 4, 7, 7, a call for 7 leaves 4, 7.
            // Returning at once also avoids walking on with positions that have shifted.
            Delete(i);
            return;
        }
    }
}

void TEpEngineObject::RelinkSubComponents()
{
    for (const TEpPropInfo &property : ClassInfo().Properties()) {
        if (property.Kind != TEpPropKind::Object)
            continue;
        // When the child found is not accepted, the property is emptied, so that it does not keep
        // pointing at an earlier child that may have been freed.
        if (!property.SetObject(*this, FindComponent(property.Name)))
            property.SetObject(*this, nullptr);
    }
}

void TEpEngineObject::ReadState(TEpReader &reader)
{
    // The children that the constructor made give way to those of the stream, which this object owns.
    DestroyComponents();
    // While this object's state is read, the reader must name it as owner, so that the children
    // read become its own. Nested objects do the same one level down, hence the saving and
    // restoring.
    TEpComponent *const savedOwner = reader.GetOwner();
    reader.SetOwner(this);
    try {
        TEpComponent::ReadState(reader);
    } catch (...) {
        // Restored on failure too; otherwise the reader would go on naming an object that may be
        // destroyed as the exception travels up.
        reader.SetOwner(savedOwner);
        throw;
    }
    reader.SetOwner(savedOwner);
}

void TEpEngineObject::Loaded()
{
    TEpComponent::Loaded();
    RelinkSubComponents();
}

void TEpEngineObject::GetChildren(const std::function<void(TEpComponent *)> &proc) const
{
    // A copy of the list is walked, so the loop itself survives a proc that adds or removes
    // children; a child still to be visited must not be freed.
    const std::vector<TEpComponent *> children = Components();
    for (TEpComponent *child : children)
        proc(child);
}

void TEpEngineObject::SetParentComponent(TEpComponent *parent)
{
    // Without this exit the object would be taken out and put back at the end, losing its position
    // among its siblings.
    if (parent == GetOwner())
        return;
    if (GetOwner() != nullptr)
        GetOwner()->RemoveComponent(this);
    if (parent != nullptr)
        parent->InsertComponent(this);
}

void TEpEngineObject::CalculateTree(const std::function<void()> &driver)
{
    // A running calculation counts as calculated, so a result getter used inside the driver
    // returns here instead of starting the calculation again.
    if (GetComponentState() != 0 || GetCalculated())
        return;
    SetCalculating(true);
    {
        // Cleared on every way out, so a failed run never leaves the tree counting as calculated.
        struct TEinde {
            TEpEngineObject &Root;
            ~TEinde() { Root.SetCalculating(false); }
        } einde{*this};
        driver();
    }
    // Must follow the inner block, because SetCalculated is ignored while the calculating flag is
    // set. An exception from the driver skips this line.
    SetCalculated(true);
}

bool TEpEngineObject::EpReadingStream()
{
    return EpStreamReadInProgress();
}

void TEpEngineObject::ThrowNoReferenceSource()
{
    throw ENoReferenceSource(QStringLiteral(
        "Geen bron van referentienummers: het object hoort bij geen boom met een referentiebron"));
}

int32_t TEpEngineObject::IncrementReference(int32_t &lastReference)
{
    // Tested before the increment, since signed overflow is undefined. A source starting at 0
    // gives out 1 first, which leaves 0 free to mean no reference.
    if (lastReference == std::numeric_limits<int32_t>::max())
        throw EIntOverflow(QStringLiteral("Integer overflow"));
    return ++lastReference;
}

std::unique_ptr<TEpComponent> TEpEngineObject::CloneObject()
{
    QByteArray bytes;
    {
        // The inner block ends the writer and its buffer before a second buffer opens the same
        // bytes for reading.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        TEpWriter(buffer).WriteRootComponent(*this);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TEpComponent> copy = TEpReader(buffer).ReadRootComponent();
    SetCalculated(false);
    return copy;
}

// ---------------------------------------------------------------------------------------------------------
// TEpBaseData

TEpBaseData::TEpBaseData(TEpComponent *owner) : TEpEngineObject(owner) {}

TEpBaseData *TEpBaseData::GetRoot() const
{
    // Every getter and setter asks for the root, so the owners are followed without a cast per level; a
    // tree is engine objects throughout, and only an owner of another kind makes the slow way necessary.
    const TEpComponent *top = this;
    while (top->GetOwner() != nullptr)
        top = top->GetOwner();
    if (const auto *root = dynamic_cast<const TEpBaseData *>(top))
        return const_cast<TEpBaseData *>(root);
    // Climbs only as long as the owner is a TEpBaseData; the last one below a foreign owner then
    // serves as root and holds the flags.
    const TEpBaseData *object = this;
    while (const auto *owner = dynamic_cast<const TEpBaseData *>(object->GetOwner()))
        object = owner;
    return const_cast<TEpBaseData *>(object);
}

bool TEpBaseData::GetCalculated() const
{
    const TEpBaseData *root = GetRoot();
    return root->FCalculating || root->FCalculated;
}

void TEpBaseData::SetCalculated(bool value)
{
    // Setters called while the object is being read or loaded therefore leave the flag alone.
    if (GetComponentState() != 0)
        return;
    TEpBaseData *root = GetRoot();
    // Inputs that the calculation itself fills in during a run must not undo its state.
    if (!root->FCalculating)
        root->FCalculated = value;
}

bool TEpBaseData::GetCalculating() const
{
    return GetRoot()->FCalculating;
}

void TEpBaseData::SetCalculating(bool value)
{
    GetRoot()->FCalculating = value;
}

bool TEpBaseData::GetOpenVersion() const
{
    return GetRoot()->FOpenVersion;
}

void TEpBaseData::SetOpenVersion(bool value)
{
    TEpBaseData *root = GetRoot();
    // SetCalculated may ignore this call, during a run for example; the new value is stored below
    // all the same.
    if (value != root->FOpenVersion)
        SetCalculated(false);
    root->FOpenVersion = value;
}

void TEpBaseData::Calculate()
{
    if (GetComponentState() != 0)
        return;
    TEpBaseData *root = GetRoot();
    // A root whose class does not override Calculate ends here; calling itself would recurse
    // without end.
    if (root != this)
        root->Calculate();
}

std::unique_ptr<TEpBaseData> TEpBaseData::Clone()
{
    std::unique_ptr<TEpComponent> copy = CloneObject();
    // The copy is made by this object's class name, so it is of this object's class.
    return std::unique_ptr<TEpBaseData>(static_cast<TEpBaseData *>(copy.release()));
}

std::vector<TEpBaseData *> TEpBaseData::List() const
{
    return ChildrenOf<TEpBaseData>();
}

int32_t TEpBaseData::NextReference()
{
    return DrawReference<TReferenceData>(*GetRoot());
}

// ---------------------------------------------------------------------------------------------------------
// TReferenceData

TReferenceData::TReferenceData(TEpComponent *owner) : TEpBaseData(owner)
{
    // The latest source takes over, including one made by reading or cloning a tree, so objects
    // outside a tree then draw from that one.
    GCurrentSource = this;
}

TReferenceData::~TReferenceData()
{
    // Freeing an older source changes nothing. The current one leaves no successor: with A made
    // before B, freeing B gives nullptr although A still exists.
    if (GCurrentSource == this)
        GCurrentSource = nullptr;
}

void TReferenceData::SetLastReference(int32_t value)
{
    // Outside loading the counter moves only through GetNextReference, so an assignment cannot set
    // it back to numbers already given out.
    if (InState(csLoading | csReading))
        FLastReference = value;
}

int32_t TReferenceData::GetNextReference()
{
    return IncrementReference(FLastReference);
}

TReferenceData *TReferenceData::CurrentSource()
{
    return GCurrentSource;
}

void RelinkTree(TEpComponent &root)
{
    if (auto *object = dynamic_cast<TEpEngineObject *>(&root))
        object->RelinkSubComponents();
    // Children are visited even below a component that is not an engine object and has nothing to
    // bind itself.
    for (TEpComponent *child : root.Components())
        RelinkTree(*child);
}

void RegisterEpBaseClasses()
{
    RegisterEpClasses<TEpBaseData, TReferenceData>();
}
