// WdVerw.cpp
#include "engines/dwelling/WdVerw.h"

namespace {

// The appliance kind of a generator that a stream left out counts as none.
int ToestelVan(const TPreferentType *toestel)
{
    // 0 lies outside every kind range tested below, so a missing generator matches none of them.
    return toestel != nullptr ? toestel->GetToestel() : 0;
}

int Preferent(const TEpwVerwarmingsInstallatie &installatie)
{
    return ToestelVan(installatie.GetPreferent());
}

// The individual heat pumps, 6 and 7, are not in this range; a caller that wants them adds them
// itself.
bool IsIndividueel(int toestel)
{
    return toestel >= 1 && toestel <= 4;
}

bool IsCollectief(int toestel)
{
    // The gap leaves out the individual heat pumps: 5 and 8 pass, 6 and 7 do not. Cogeneration (9,
    // 10) and external delivery (11, 12) also count as collective, so these groups overlap.
    return toestel == 5 || (toestel >= 8 && toestel <= 13);
}

bool IsWarmtekracht(int toestel)
{
    return toestel == 9 || toestel == 10;
}

bool IsExterneLevering(int toestel)
{
    return toestel == 11 || toestel == 12;
}

} // namespace

TEpwVerwarmingsInstallatie::TEpwVerwarmingsInstallatie(TEpComponent *owner) : TEpBaseData(owner)
{
    FBemetering = true;
    CreatePreferent();
    CreateNietPreferent();
    CreateHulpenergie();
    // The declared default is 0, so the emitter kind has to be set here for a new installation to
    // start with 3.
    SetTypeVerwarmingslichaam(3);
}

bool TEpwVerwarmingsInstallatie::CanEnterZonneCollector() const
{
    switch (Preferent(*this)) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 13:
        return true;
    case 4:
    case 5:
        // Reading FPreferent without a null test relies on the switch: a missing generator gives
        // kind 0 and goes to the default, so kind 4 or 5 means that it exists.
        return FPreferent->GetAanvoerTemp() == 1;
    default:
        return false;
    }
}

// Every Has and Get method below rests on this search. It returns the list's own item, not a copy,
// and the lowest index wins when several match; an empty list gives nullptr.
TEpwVerwarmingsInstallatie *
TEpwVerwarmingData::FirstWhere(const std::function<bool(const TEpwVerwarmingsInstallatie &)> &test) const
{
    for (int i = 0; i < Count(); ++i) {
        TEpwVerwarmingsInstallatie *installatie = GetItems(i);
        if (test(*installatie))
            return installatie;
    }
    return nullptr;
}

bool TEpwVerwarmingData::HasIndividueelToestel() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
               const int toestel = Preferent(i);
               // The second generator counts only with MeerdereToestellen set, and only for kinds
               // 1 to 4. Preferent 5 with second 2 gives true when the flag is set and false when
               // it is not; preferent 5 with second 6 gives false.
               return IsIndividueel(toestel) || toestel == 6 || toestel == 7 ||
                      (i.GetMeerdereToestellen() && IsIndividueel(ToestelVan(i.GetNietPreferent())));
           }) != nullptr;
}

bool TEpwVerwarmingData::HasCollectiefToestel() const
{
    // Only the preferent generator decides here; a collective second one is not looked at.
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return IsCollectief(Preferent(i)); }) !=
           nullptr;
}

bool TEpwVerwarmingData::HasAfleverset() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
               // Both conditions must hold for the same installation: a delivery set on one and a
               // collective appliance on another do not add up.
               return i.GetAfleverset() && IsCollectief(Preferent(i));
           }) != nullptr;
}

bool TEpwVerwarmingData::HasIndividueleWarmtepomp() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
               return Preferent(i) == 6 || Preferent(i) == 7;
           }) != nullptr;
}

bool TEpwVerwarmingData::HasCollectieveWarmtepomp() const
{
    return GetCollectieveWarmtepomp() != nullptr;
}

bool TEpwVerwarmingData::HasWarmtepomp() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
               // Covers individual (6, 7) and collective (8) heat pumps alike.
               return Preferent(i) >= 6 && Preferent(i) <= 8;
           }) != nullptr;
}

bool TEpwVerwarmingData::HasWarmtekracht() const
{
    return GetWarmtekracht() != nullptr;
}

bool TEpwVerwarmingData::HasWarmtekrachtForfaitair() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return Preferent(i) == 9; }) != nullptr;
}

bool TEpwVerwarmingData::HasWarmtekrachtUitgebreid() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return Preferent(i) == 10; }) != nullptr;
}

bool TEpwVerwarmingData::HasExterneLevering() const
{
    return GetExterneLevering() != nullptr;
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetCollectieveVerwarming() const
{
    // Narrower than HasCollectiefToestel: with kind 8 as the only installation that test is true,
    // yet this gives nullptr.
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return Preferent(i) == 5; });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetCollectieveVerwarmingWithAfleverset() const
{
    // The delivery set is part of the search, so a kind 5 without one is passed over and a later
    // one that has it is found. The result can therefore differ from GetCollectieveVerwarming.
    return FirstWhere(
        [](const TEpwVerwarmingsInstallatie &i) { return Preferent(i) == 5 && i.GetAfleverset(); });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetCollectieveWarmtepomp() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return Preferent(i) == 8; });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetWarmtekracht() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return IsWarmtekracht(Preferent(i)); });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetWarmtekrachtWithAfleverset() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
        return IsWarmtekracht(Preferent(i)) && i.GetAfleverset();
    });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetExterneLevering() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) { return IsExterneLevering(Preferent(i)); });
}

TEpwVerwarmingsInstallatie *TEpwVerwarmingData::GetExterneLeveringWithAfleverset() const
{
    return FirstWhere([](const TEpwVerwarmingsInstallatie &i) {
        return IsExterneLevering(Preferent(i)) && i.GetAfleverset();
    });
}

void RegisterWdVerwClasses()
{
    RegisterEpClasses<TPreferentType, TEpwHulpenergieData, TEpwVerwarmingsInstallatie, TEpwVerwarmingData>();
}
