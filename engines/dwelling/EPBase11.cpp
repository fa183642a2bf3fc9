// EPBase11.cpp
#include "engines/dwelling/EPBase11.h"

#include "core/VdStringList.h"

#include <initializer_list>

namespace {

// The source that objects outside any tree of this engine draw from.
TReferenceData11 *GCurrentSource11 = nullptr;

// With codes, each name gets its position as its object: in {"HOR", "Z", "ZW"} the last gets 2.
// The order of the names therefore fixes the codes.
TStringList MaakLijst(std::initializer_list<const char *> namen, bool metCodes)
{
    TStringList lijst;
    int code = 0;
    for (const char *naam : namen) {
        if (metCodes)
            lijst.AddObject(QString::fromUtf8(naam), code++);
        else
            lijst.Add(QString::fromUtf8(naam));
    }
    return lijst;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpBaseData11

TEpBaseData11::TEpBaseData11(TEpComponent *owner) : TEpEngineObject(owner)
{
    // Copied once, at construction; later changes on the owner arrive through its SetOpenVersion.
    if (const TEpBaseData11 *engineOwner = EngineOwner())
        FOpenVersion = engineOwner->FOpenVersion;
}

// Answers nullptr both without an owner and for an owner of another family, which is what ends
// every climb through the tree.
TEpBaseData11 *TEpBaseData11::EngineOwner() const
{
    return dynamic_cast<TEpBaseData11 *>(GetOwner());
}

TEpBaseData11 *TEpBaseData11::GetRoot() const
{
    const TEpBaseData11 *object = this;
    while (const TEpBaseData11 *owner = object->EngineOwner())
        object = owner;
    return const_cast<TEpBaseData11 *>(object);
}

// Counting as calculated during a calculation makes a nested Calculate return at once instead of
// starting over. Otherwise the question climbs to the root, and flags stored on the way are not
// looked at.
bool TEpBaseData11::GetCalculated() const
{
    if (GetCalculating())
        return true;
    const TEpBaseData11 *owner = EngineOwner();
    return owner != nullptr ? owner->GetCalculated() : FCalculated;
}

void TEpBaseData11::SetCalculated(bool value)
{
    // Values written by the calculation itself thus do not mark the tree as stale.
    if (GetComponentState() != 0 || GetCalculating())
        return;
    FCalculated = value;
    // Only false climbs. Setting true on a child leaves the root's flag alone, so it does not make
    // the tree count as calculated.
    if (!value)
        if (TEpBaseData11 *owner = EngineOwner())
            owner->SetCalculated(false);
}

bool TEpBaseData11::GetCalculating() const
{
    return GetRoot()->FCalculating;
}

// One flag for the whole tree, not a counter: a single false from any object ends the calculating
// state for all.
void TEpBaseData11::SetCalculating(bool value)
{
    GetRoot()->FCalculating = value;
}

// Goes down through children of this engine only; a child of another type is passed over together
// with whatever lies below it.
void TEpBaseData11::SetOpenVersion(bool value)
{
    FOpenVersion = value;
    for (TEpComponent *child : Components())
        if (auto *object = dynamic_cast<TEpBaseData11 *>(child))
            object->SetOpenVersion(value);
}

// Runs no calculation itself: from a child it climbs owner by owner, and at a root without an
// override it ends without effect.
void TEpBaseData11::Calculate()
{
    if (GetComponentState() != 0 || GetCalculated())
        return;
    if (TEpBaseData11 *owner = EngineOwner())
        owner->Calculate();
}

std::unique_ptr<TEpBaseData11> TEpBaseData11::Clone()
{
    std::unique_ptr<TEpComponent> copy = CloneObject();
    // The copy is made by this object's class name, so it is of this object's class.
    return std::unique_ptr<TEpBaseData11>(static_cast<TEpBaseData11 *>(copy.release()));
}

std::vector<TEpBaseData11 *> TEpBaseData11::List() const
{
    return ChildrenOf<TEpBaseData11>();
}

int32_t TEpBaseData11::NextReference()
{
    return DrawReference<TReferenceData11>(*GetRoot());
}

// ---------------------------------------------------------------------------------------------------------
// TReferenceData11

TReferenceData11::TReferenceData11(TEpComponent *owner) : TEpBaseData11(owner)
{
    GCurrentSource11 = this;
}

TReferenceData11::~TReferenceData11()
{
    // Keeps the global pointer from dangling. When another source is current, the destruction of
    // this one leaves it in place.
    if (GCurrentSource11 == this)
        GCurrentSource11 = nullptr;
}

void TReferenceData11::SetLastReference(int32_t value)
{
    if (InState(csLoading | csReading))
        FLastReference = value;
}

int32_t TReferenceData11::GetNextReference()
{
    return IncrementReference(FLastReference);
}

TReferenceData11 *TReferenceData11::CurrentSource()
{
    return GCurrentSource11;
}

// ---------------------------------------------------------------------------------------------------------
// Name lists

const TStringList &BelemmeringSoortList()
{
    // Built at the first call and kept until the program ends, so the returned reference may be
    // held.
    static const TStringList lijst =
        MaakLijst({"Minimale belemmering", "Maximale belemmering", "Sector 1 volledig belemmerd",
                   "Sector 1+2 volledig belemmerd", "Sector 4 volledig belemmerd",
                   "Sector 3+4 volledig belemmerd", "Sector 1+4 volledig belemmerd",
                   "Belemmering met constante hoogte", "Overstek met constante hoogte", "Eigen waarde"},
                  false);
    return lijst;
}

// The same ten kinds in the same order as BelemmeringSoortList, so one index fits both lists; a
// change to one needs the same change in the other.
const TStringList &BelemmeringSoortKortList()
{
    static const TStringList lijst =
        MaakLijst({"Minimale belemmering", "Maximale belemmering", "Sector 1 belemmerd",
                   "Sector 1+2 belemmerd", "Sector 4 belemmerd", "Sector 3+4 belemmerd",
                   "Sector 1+4 belemmerd", "Constante belemmering", "Constante overstek", "Eigen waarde"},
                  false);
    return lijst;
}

// After horizontal at 0 the codes turn from south through west in steps of 45 degrees: west is 3,
// north 5, east 7. OrientatieCodeList must keep this order.
const TStringList &OrientatieNaamList()
{
    static const TStringList lijst = MaakLijst(
        {"horizontaal", "zuid", "zuidwest", "west", "noordwest", "noord", "noordoost", "oost", "zuidoost"},
        true);
    return lijst;
}

const TStringList &OrientatieCodeList()
{
    static const TStringList lijst = MaakLijst({"HOR", "Z", "ZW", "W", "NW", "N", "NO", "O", "ZO"}, true);
    return lijst;
}

// Looks the code up by its object: 3 gives "W", while 9 is not found and gives an empty text
// instead of an index outside the list.
QString OrientatieCode11(int code)
{
    const TStringList &lijst = OrientatieCodeList();
    const int index = lijst.IndexOfCode(code);
    return index >= 0 ? lijst.Strings(index) : QString();
}

void RegisterEpBase11Classes()
{
    RegisterEpClasses<TEpBaseData11, TReferenceData11>();
}
