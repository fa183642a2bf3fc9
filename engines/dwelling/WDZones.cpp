// WDZones.cpp
#include "engines/dwelling/WDZones.h"

#include "core/VdStringList.h"
#include "engines/utility/EPOrientatie.h"

#include <array>

namespace {

// The fixed boundaries 0, -1, ..., -14: those that both engines know (with "kruip" for the crawl space in
// short) and the dwelling's own AVR.
constexpr int32_t kGrensAvr = -14;

QString VasteGrensTekst(int32_t code, bool kort)
{
    if (code == kGrensAvr)
        return QStringLiteral("AVR");
    return kort ? GrensTekstKort(code, "kruip") : GrensTekst(code);
}

// The positions of a construction towards an AOS zone (those towards an AOR zone are kAorPosities).
constexpr std::array<const char *, 10> kAosPosities = {", boven", ", Z",  ", ZW", ", W",  ", NW",
                                                       ", N",     ", NO", ", O",  ", ZO", ", onder"};

// How many positions a construction can have towards a zone of that kind (none towards a heated zone).
int PositieCount(TEpwSoortZone soort)
{
    switch (soort) {
    case tzEpwAOR:
        return static_cast<int>(kAorPosities.size());
    case tzEpwAOS:
        return static_cast<int>(kAosPosities.size());
    default:
        return 0;
    }
}

// The suffix of a position towards a zone of that kind; empty for a position the kind does not have.
QString PositieTekst(TEpwSoortZone soort, int orientatie)
{
    if (orientatie < 0 || orientatie >= PositieCount(soort))
        return QString();
    const char *tekst = soort == tzEpwAOR ? kAorPosities[static_cast<size_t>(orientatie)]
                                          : kAosPosities[static_cast<size_t>(orientatie)];
    return QString::fromUtf8(tekst);
}

// An AOS zone as a boundary choice names it: "AOS: " and its description, cut to 13 characters and "..."
// when that is longer than 15.
QString AosNaam(const TEpwZone &zone)
{
    QString naam = QStringLiteral("AOS: ") + zone.GetOmschrijving();
    if (naam.size() > 15)
        naam = EpCutText(naam, 13) + QStringLiteral("...");
    return naam;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Parts

TEpwDichtDeel::TEpwDichtDeel(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateRcGemiddeld();
}

double TURaam::GetFKozijn() const
{
    return FHulpKeuzeEigenFKozijn ? FHulpEigenFkozijn : 0.25;
}

TEpwTransparantDeel::TEpwTransparantDeel(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateURaam();
    CreateZTApas();
}

void TEpwTransparantDeel::Mirror()
{
    SpiegelSectoren(FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4);
    SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

double TEpwTransparantDeel::GetFKozijn() const
{
    // A stream may lack the window record; the window then has the usual frame share.
    return FURaam != nullptr ? FURaam->GetFKozijn() : 0.25;
}

// ---------------------------------------------------------------------------------------------------------
// Separating constructions

TEpwScheidingsconstructieData::TEpwScheidingsconstructieData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateDichteDelen();
    CreateTranspDelen();
    CreateKoudebruggenLD();
    CreateKoudebruggenLS();
}

QString TEpwScheidingsconstructieData::GetBegrenzingStr() const
{
    return BegrenzingText(false);
}

QString TEpwScheidingsconstructieData::GetBegrenzingShortStr() const
{
    return BegrenzingText(true);
}

QString TEpwScheidingsconstructieData::BegrenzingText(bool kort) const
{
    if (FBegrenzing <= 0)
        return VasteGrensTekst(FBegrenzing, kort);
    const TEpwZone *zone = BegrensdeZone();
    if (zone == nullptr)
        return QString();
    return zone->GetOmschrijving() + PositieTekst(zone->GetSoortZone(), FOrientatie);
}

const TEpwZone *TEpwScheidingsconstructieData::BegrensdeZone() const
{
    if (FBegrenzing <= 0)
        return nullptr;
    // The adjoining zone is looked up in the list that holds this construction's zone.
    const TEpComponent *constructies = GetOwner();
    const TEpComponent *eigenZone = constructies != nullptr ? constructies->GetOwner() : nullptr;
    const auto *zones =
        dynamic_cast<const TEpwZonesData *>(eigenZone != nullptr ? eigenZone->GetOwner() : nullptr);
    return zones != nullptr ? zones->GetItemsRef(FBegrenzing) : nullptr;
}

bool TEpwScheidingsconstructieData::DraaitMetZone() const
{
    const TEpwZone *zone = BegrensdeZone();
    return zone != nullptr && zone->GetSoortZone() != tzEpwAOR;
}

void TEpwScheidingsconstructieData::Rotate(uint8_t aantalStappen, bool /*inclCollectoren*/)
{
    if (FBegrenzing >= -8 && FBegrenzing <= -1)
        FBegrenzing = -DraaiOrientatie(-FBegrenzing, aantalStappen);
    else if (DraaitMetZone())
        FOrientatie = static_cast<uint8_t>(DraaiOrientatie(FOrientatie, aantalStappen));
}

void TEpwScheidingsconstructieData::Mirror(uint8_t mirrorLine, bool /*inclCollectoren*/)
{
    if (!IsSpiegellijn(mirrorLine))
        return;
    if (FBegrenzing >= -8 && FBegrenzing <= -1)
        FBegrenzing = -SpiegelOrientatie(-FBegrenzing, mirrorLine);
    else if (DraaitMetZone())
        FOrientatie = static_cast<uint8_t>(SpiegelOrientatie(FOrientatie, mirrorLine));
    else
        return;
    if (FTranspDelen != nullptr)
        for (int i = 0; i < FTranspDelen->Count(); ++i)
            FTranspDelen->GetItems(i)->Mirror();
}

// ---------------------------------------------------------------------------------------------------------
// Zones

TEpwZone::TEpwZone(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateVentilatie();
    CreateInfiltratieZone();
    CreateCapaciteitZone();
    CreateScheidingsconstructies();
    struct TStandaard {
        const char *Omschrijving;
        int32_t Begrenzing;
    };
    constexpr std::array<TStandaard, 3> kStandaard = {{{"Gevel 1", -1}, {"Dak 1", 0}, {"Vloer 1", -12}}};
    for (const TStandaard &standaard : kStandaard) {
        auto *constructie = FScheidingsconstructies->CreateChild<TEpwScheidingsconstructieData>();
        constructie->SetOmschrijving(QString::fromUtf8(standaard.Omschrijving));
        constructie->SetBegrenzing(standaard.Begrenzing);
        constructie->SetReference(constructie->NextReference());
    }
    FNsysKoel = 0.9;
}

void TEpwZone::GetBegrenzingStr(TStringList &list) const
{
    list.Clear();
    for (int32_t code = 0; code >= kGrensAvr; --code)
        list.AddObject(VasteGrensTekst(code, false), code);
    const auto *zones = dynamic_cast<const TEpwZonesData *>(GetOwner());
    if (zones == nullptr)
        return;
    // All AOR zones first, then all AOS zones, each in the order of the list.
    for (const TEpwSoortZone soort : {tzEpwAOR, tzEpwAOS}) {
        for (int i = 0; i < zones->ComponentCount(); ++i) {
            const TEpwZone *zone = zones->GetItems(i);
            if (zone->GetSoortZone() != soort || zone->GetReference() == GetReference())
                continue;
            const QString naam =
                soort == tzEpwAOR ? QStringLiteral("AOR: ") + zone->GetOmschrijving() : AosNaam(*zone);
            for (int positie = 0; positie < PositieCount(soort); ++positie)
                list.AddObject(naam + PositieTekst(soort, positie), zone->GetReference());
        }
    }
}

void TEpwZone::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    EpForEachItem([&](auto &constructie) { constructie.Rotate(aantalStappen, inclCollectoren); },
                  FScheidingsconstructies);
}

void TEpwZone::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    EpForEachItem([&](auto &constructie) { constructie.Mirror(mirrorLine, inclCollectoren); },
                  FScheidingsconstructies);
}

int16_t TEpwZonesData::GetVerwarmdCount() const
{
    return EpwVerwarmdCount(*this);
}

TEpwZone *TEpwZonesData::GetVerwarmdItems(int16_t index) const
{
    return EpwVerwarmdItem(*this, index);
}

void RegisterWDZonesClasses()
{
    RegisterEpClasses<TEpwKoudebrugLD, TEpwKoudebrugLS, TEpwKoudebruggenLD, TEpwKoudebruggenLS, TWRcGemiddeld,
                      TEpwDichtDeel, TEpwDichteDelen, TURaam, TZTApas, TEpwTransparantDeel, TEpwTranspDelen,
                      TEpwScheidingsconstructieData, TEpwScheidingsconstructiesData, TEpwVentilatie, TEpwZone,
                      TEpwZonesData>();
}
