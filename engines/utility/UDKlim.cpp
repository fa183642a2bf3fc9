// UDKlim.cpp
#include "engines/utility/UDKlim.h"

namespace {

// Builds the climatisation tree with its starting content and adds up heated and cooled floor
// areas through it. The sums start from the functions: a system asks its sectors, and a sector
// sums the functions whose RefSector equals its Reference, so a function that points at no sector
// of its system is in neither total. The question about cooling runs back up, from the function
// over its list to the owning system. The system's constructor therefore creates the lists before
// their items and numbers the sector before the function refers to it.
constexpr uint8_t kFunctieKantoor = 1;
constexpr uint8_t kFunctieAlgemeneRuimte = 12;
constexpr uint8_t kBezettingsgraadStandaard = 3;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpuGebouwfunctieData

TEpuGebouwfunctieData::TEpuGebouwfunctieData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateAangewezenFuncties();
}

bool TEpuGebouwfunctieData::GetIsAlgemeneRuimte() const
{
    return FGebouwfunctie == kFunctieAlgemeneRuimte;
}

double TEpuGebouwfunctieData::GetAgKoel() const
{
    // The function lies in the list "Functies" of its climatisation system.
    const TEpComponent *lijst = GetOwner();
    // The null test guards the second GetOwner. A missing list or a grandparent of another class
    // leaves systeem null, which gives 0 below.
    const auto *systeem =
        lijst != nullptr ? dynamic_cast<const TEpuKlimatiseringssysteemData *>(lijst->GetOwner()) : nullptr;
    return systeem != nullptr && systeem->GetKoelingAanwezig() ? FAgVerw : 0.0;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuKlimatiseringssysteemData

TEpuKlimatiseringssysteemData::TEpuKlimatiseringssysteemData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateFuncties();
    CreateSectoren();
    auto *sector = FSectoren->CreateChild<TEpuEnergiesectorData>();
    sector->SetCode(QStringLiteral("1"));
    sector->SetReference(NextReference());
    auto *functie = FFuncties->CreateChild<TEpuGebouwfunctieData>();
    functie->SetCode(QStringLiteral("1"));
    functie->SetGebouwfunctie(kFunctieKantoor);
    functie->SetBezettingsgraad(kBezettingsgraadStandaard);
    // The sector must have its number by now, because this copies it and the sector's area sums
    // compare against the copy.
    functie->SetRefSector(sector->GetReference());
    functie->SetReference(NextReference());
}

void TEpuKlimatiseringssysteemData::SetKeuzeLuchttoevoer(uint8_t value)
{
    // Setting 0 again stops here and leaves the sectors alone. A change from 2 to 0 resets their
    // humidification references, and a later change back to 2 does not restore them.
    if (value == FKeuzeLuchttoevoer)
        return;
    SetInput(FKeuzeLuchttoevoer, value);
    // Without air supply there is no humidification.
    if (value != 0 || FSectoren == nullptr)
        return;
    for (int i = 0; i < FSectoren->Count(); ++i)
        FSectoren->GetItems(i)->SetRefBevochtiging(0);
}

double TEpuKlimatiseringssysteemData::GetAgVerw() const
{
    double som = 0.0;
    for (int i = 0; FSectoren != nullptr && i < FSectoren->Count(); ++i)
        som += FSectoren->GetItems(i)->GetAgVerw();
    return som;
}

double TEpuKlimatiseringssysteemData::GetAgKoel() const
{
    // The functions ask this same system for KoelingAanwezig, so the sum is 0 without cooling and
    // equals GetAgVerw with it.
    double som = 0.0;
    for (int i = 0; FSectoren != nullptr && i < FSectoren->Count(); ++i)
        som += FSectoren->GetItems(i)->GetAgKoel();
    return som;
}

void TEpuKlimatiseringssysteemData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    for (int i = 0; FSectoren != nullptr && i < FSectoren->Count(); ++i)
        FSectoren->GetItems(i)->Rotate(aantalStappen, inclCollectoren);
}

void TEpuKlimatiseringssysteemData::Mirror(int mirrorLine, bool inclCollectoren)
{
    for (int i = 0; FSectoren != nullptr && i < FSectoren->Count(); ++i)
        FSectoren->GetItems(i)->Mirror(mirrorLine, inclCollectoren);
}

// ---------------------------------------------------------------------------------------------------------
// TEpuKlimatiseringssystemenData

TEpuKlimatiseringssystemenData::TEpuKlimatiseringssystemenData(TEpComponent *owner) : TEpList(owner)
{
    auto *systeem = CreateChild<TEpuKlimatiseringssysteemData>();
    systeem->SetCode(QStringLiteral("A"));
    systeem->SetOmschrijving(QStringLiteral("Klimatiseringssysteem A"));
    // CreateChild has run the system's constructor, so the sector and the function drew their
    // numbers before this one.
    systeem->SetReference(NextReference());
}

void RegisterUDKlimClasses()
{
    RegisterEpClasses<TEpuAangewezenfunctieData, TEpuAangewezenfunctiesData, TEpuGebouwfunctieData,
                      TEpuGebouwfunctiesData, TEpuKlimatiseringssysteemData,
                      TEpuKlimatiseringssystemenData>();
}
