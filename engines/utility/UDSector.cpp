// UDSector.cpp
#include "engines/utility/UDSector.h"

#include "engines/utility/EPOrientatie.h"
#include "engines/utility/EPUutil.h"
#include "engines/utility/UDKlim.h"

namespace {

// The fixed orientation codes, outside air above (0) down to strongly ventilated (-13).
constexpr int32_t kEersteOrientatie = 0;
// FillOrientaties counts down to this code and includes it, which makes 14 fixed entries, 0 to
// -13.
constexpr int32_t kLaatsteOrientatie = -13;

// The root's choice of lighting method. The root is asked for its streamed VerlichtingBepaling, so the
// zones need not know the class of the root; a root without one counts the default figures.
TEpuVerlichtingBepaling VerlichtingBepaling(const TEpBaseData &object)
{
    const TEpBaseData *root = object.GetRoot();
    const TEpPropInfo *property = root->ClassInfo().FindProperty(QStringLiteral("VerlichtingBepaling"));
    // Comparing the addresses of the enum descriptions checks that the property has this very enum
    // type before its value is converted. A property of the same name but another type counts as
    // absent.
    if (property == nullptr || property->Enum != &EpEnumInfo(TEpuVerlichtingBepaling{}))
        return vlbEpuForfaitair;
    const std::optional<TEpuVerlichtingBepaling> value =
        TEpTraits<TEpuVerlichtingBepaling>::FromValue(property->Get(*root));
    // A stored value that does not convert to the enum also falls back to the default figures.
    return value.value_or(vlbEpuForfaitair);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpuVerlichtingsData

TEpuVerlichtingsData::TEpuVerlichtingsData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateVerlichtingssectoren();
}

double TEpuVerlichtingsData::GetVermogen() const
{
    // The area comes from the direct owner, so lighting data that is not held by an energy sector
    // has no power.
    const auto *sector = dynamic_cast<const TEpuEnergiesectorData *>(GetOwner());
    if (sector == nullptr)
        return 0.0;
    // For example, 200 m² at 12 W/m² gives 200 * 12 * 0.001 = 2.4 kW.
    return sector->GetAgVerw() * FVermogenPerM2 * 0.001; // W to kW
}

double TEpuVerlichtingsData::GetVermogenRound() const
{
    return RoundUpToSeries(GetVermogen());
}

double TEpuVerlichtingsData::GetAaanwezigheid() const
{
    return FAanwezigheidsDetectie ? 0.8 : 1.0;
}

double TEpuVerlichtingsData::GetQprimVl() const
{
    // The calculation has to run before either field is read; the root's choice then only selects
    // which of the two results is returned.
    CalculateFirst();
    return VerlichtingBepaling(*this) == vlbEpuWerkelijk ? FQprimVlWerkelijk : FQprimVlForfaitair;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuAorData

TEpuAorData::TEpuAorData(TEpComponent *owner) : TEpBaseData(owner)
{
    // The list must exist before the loop below creates the wall, the roof and the floor in it.
    // Their codes lie within the fixed orientation range, and each construction draws its own
    // reference number.
    CreateScheidingsConstructies();
    const struct {
        const char *Omschrijving;
        int32_t Orientatie;
    } standaard[] = {{"Gevel 1", -1}, {"Dak 1", 0}, {"Vloer 1", -12}};
    for (const auto &constructie : standaard) {
        auto *nieuw = FScheidingsConstructies->CreateChild<TEpuScheidingsConstructieData>();
        nieuw->SetOmschrijving(QString::fromUtf8(constructie.Omschrijving));
        nieuw->SetOrientatie(constructie.Orientatie);
        nieuw->SetReference(NextReference());
    }
}

double TEpuAorData::ZoneArray(const std::array<double, 12> &array, int index) const
{
    if (FSoortSector == ssSector) {
        // The call stays although its result is dropped: an energy sector has no zone figures, but
        // its index still goes through the same 1..12 handling as that of other zones. No
        // calculation is started for it.
        EpArrayIndex(index, 1, 12);
        return 0.0;
    }
    CalculateFirst();
    // Callers count from 1, so index 1 reads element 0 and index 12 reads element 11.
    return array[EpArrayIndex(index, 1, 12)];
}

void TEpuAorData::SetZoneArray(std::array<double, 12> &array, int index, double value)
{
    // For an energy sector the value is dropped silently, and here the index is not looked at
    // either.
    if (FSoortSector == ssSector)
        return;
    // Calculating comes before the store; in the reverse order the calculation could overwrite the
    // value just set.
    Calculate();
    array[EpArrayIndex(index, 1, 12)] = value;
}

// Hue, Hiu and ReductiefactorB all go through ZoneArray and SetZoneArray, so a change to the index
// range or to the rule for energy sectors belongs there and applies to the three alike.
double TEpuAorData::GetHue(int index) const
{
    return ZoneArray(FHue, index);
}

void TEpuAorData::SetHue(int index, double value)
{
    SetZoneArray(FHue, index, value);
}

double TEpuAorData::GetHiu(int index) const
{
    return ZoneArray(FHiu, index);
}

void TEpuAorData::SetHiu(int index, double value)
{
    SetZoneArray(FHiu, index, value);
}

double TEpuAorData::GetReductiefactorB(int index) const
{
    return ZoneArray(FReductiefactorB, index);
}

void TEpuAorData::SetReductiefactorB(int index, double value)
{
    SetZoneArray(FReductiefactorB, index, value);
}

void TEpuAorData::FillOrientaties(TStringList &list, bool longForm) const
{
    // Whatever the caller's list held is removed first, so the fixed codes start at position 0,
    // with code 0 first and code -13 at position 13.
    list.Clear();
    for (int32_t code = kEersteOrientatie; code >= kLaatsteOrientatie; --code) {
        if (longForm)
            list.AddObject(EpuOrientatieStr(code), code);
        else if (code == kLaatsteOrientatie)
            list.AddObject(QStringLiteral("gevent."), code); // the short choice list has little room
        else
            list.AddObject(EpuOrientatieShortStr(code), code);
    }
    // Only an energy sector can border on an AOR, so other zones are offered just the fixed codes.
    if (FSoortSector != ssSector)
        return;
    // The AORs are looked up by name from the root. Without such a list, or with a component of
    // another class under that name, the list ends after the fixed codes.
    const auto *aors = dynamic_cast<const TEpuAorsData *>(GetRoot()->FindComponent(QStringLiteral("AORs")));
    if (aors == nullptr)
        return;
    for (int i = 0; i < aors->Count(); ++i) {
        const TEpuAorData &aor = *aors->GetItems(i);
        // An AOR gives one entry per position, and these entries all carry the same Reference. The
        // number alone therefore identifies the AOR, and the position is found only in the text.
        for (const char *positie : kAorPosities)
            list.AddObject(QStringLiteral("AOR-") + aor.GetCode() + QString::fromUtf8(positie),
                           aor.GetReference());
    }
}

void TEpuAorData::GetOrientatieStr(TStringList &list) const
{
    FillOrientaties(list, true);
}

TStringList TEpuAorData::GetOrientatieStr() const
{
    TStringList list;
    FillOrientaties(list, true);
    return list;
}

void TEpuAorData::GetOrientatieShortStr(TStringList &list) const
{
    FillOrientaties(list, false);
}

TStringList TEpuAorData::GetOrientatieShortStr() const
{
    TStringList list;
    FillOrientaties(list, false);
    return list;
}

void TEpuAorData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // The climatisation system forwards its own turn to this method for its sectors; a zone
    // without a construction list is left as it is.
    if (FScheidingsConstructies == nullptr)
        return;
    for (int i = 0; i < FScheidingsConstructies->Count(); ++i)
        FScheidingsConstructies->GetItems(i)->Rotate(aantalStappen, inclCollectoren);
}

void TEpuAorData::Mirror(int mirrorLine, bool inclCollectoren)
{
    if (FScheidingsConstructies == nullptr)
        return;
    for (int i = 0; i < FScheidingsConstructies->Count(); ++i)
        FScheidingsConstructies->GetItems(i)->Mirror(mirrorLine, inclCollectoren);
}

// ---------------------------------------------------------------------------------------------------------
// TEpuEnergiesectorData

TEpuEnergiesectorData::TEpuEnergiesectorData(TEpComponent *owner) : TEpuAorData(owner)
{
    // The base constructor has already run, so a new energy sector also starts with the three
    // standard constructions, whose reference numbers were drawn before the sector gets its own.
    // From here on the kind ssSector switches off the zone arrays and adds the AORs to the
    // orientation list.
    FSoortSector = ssSector;
    CreateInfiltratie();
    CreateCapaciteit();
    CreateVentilatie();
    CreateVerlichting();
}

template <class Value> double TEpuEnergiesectorData::SumOverFuncties(Value value) const
{
    // The sector lies in the list "Sectoren" of its climatisation system.
    const TEpComponent *lijst = GetOwner();
    const auto *systeem =
        lijst != nullptr ? dynamic_cast<const TEpuKlimatiseringssysteemData *>(lijst->GetOwner()) : nullptr;
    if (systeem == nullptr || systeem->GetFuncties() == nullptr)
        return 0.0;
    const TEpuGebouwfunctiesData &functies = *systeem->GetFuncties();
    double som = 0.0;
    for (int i = 0; i < functies.Count(); ++i) {
        const TEpuGebouwfunctieData &functie = *functies.GetItems(i);
        // Functions of the whole system are walked and matched by number. With areas 60 and 40
        // pointing at Reference 5 and 30 pointing at 8, sector 5 gets 100. No match gives 0.
        if (functie.GetRefSector() == FReference)
            som += value(functie);
    }
    return som;
}

double TEpuEnergiesectorData::GetAgVerw() const
{
    return SumOverFuncties([](const TEpuGebouwfunctieData &functie) { return functie.GetAgVerw(); });
}

double TEpuEnergiesectorData::GetAgKoel() const
{
    // The matching functions share one system, so they count with their full heated area or not at
    // all.
    return SumOverFuncties([](const TEpuGebouwfunctieData &functie) { return functie.GetAgKoel(); });
}

double TEpuEnergiesectorData::GetQprimVl() const
{
    // Without lighting data there is nothing to ask, so the last kept value is returned.
    if (FVerlichting == nullptr)
        return FQprimVl;
    const double qprimVl = FVerlichting->GetQprimVl();
    // The getter is const but writes its field, so it must not be called on an object that was
    // itself defined const.
    const_cast<TEpuEnergiesectorData *>(this)->FQprimVl = qprimVl; // kept as the calculation's result
    return qprimVl;
}

void RegisterUDSectorClasses()
{
    RegisterEpClasses<TEpuVentilatieData, TEpuVerlichtingsSectorData, TEpuVerlichtingsSectorenData,
                      TEpuVerlichtingsData, TEpuAorData, TEpuAorsData, TEpuEnergiesectorData,
                      TEpuEnergiesectorenData>();
}
