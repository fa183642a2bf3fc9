// WDZones11.cpp
#include "engines/dwelling/WDZones11.h"

#include "core/VdStringList.h"
#include "engines/utility/EPOrientatie.h"

#include <array>

namespace {

// The fixed boundaries -9..-13 that are not outside air in a direction.
struct TVasteGrens {
    int32_t Code;
    const char *Tekst;
};
// The numbers belong to this engine alone: in the new-dwelling numbering ground is -11 and crawl
// space -12, so a code cannot be carried from one engine to the other unchanged.
constexpr std::array<TVasteGrens, 5> kVasteGrenzen = {{
    {-9, "water"},
    {-10, "grond"},
    {-11, "kruipruimte"},
    {-12, "sterk geventileerd"},
    {-13, "AVR"},
}};
// Lowest code of the fixed range. It bounds the range test when a construction names its boundary,
// and ends the loop that lists the choices.
constexpr int32_t kAvr = -13;

// Takes the direction as a number from 0 up, so callers negate the boundary code first: -3 is
// passed as 3 and gives the text for W.
QString BuitenluchtTekst(int richting)
{
    return QStringLiteral("buitenlucht, ") + OrientatieCode11(richting);
}

QString VasteGrensTekst(int32_t code)
{
    for (const TVasteGrens &grens : kVasteGrenzen)
        if (grens.Code == code)
            return QString::fromUtf8(grens.Tekst);
    // A code outside the table gives a null string, not a placeholder text.
    return QString();
}

// Leaves out 0 on purpose: a horizontal boundary has no direction to turn or mirror, although it
// does count as outside air when its text is made.
bool IsBuitenluchtRichting(int32_t begrenzing)
{
    return begrenzing >= -8 && begrenzing <= -1;
}

// An AOS zone in the boundary choices: its description cut to 13 characters and "..." when it is longer
// than 15.
QString AosNaam11(const TEpwZone11 &zone)
{
    QString naam = zone.GetOmschrijving();
    // A name of 15 characters stays whole; one of 16 becomes 13 characters plus the dots, so the
    // shortened form is 16 long.
    if (naam.size() > 15)
        naam = EpCutText(naam, 13) + QStringLiteral("...");
    return QStringLiteral("AOS: ") + naam;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Windows

TURaam11::TURaam11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateUKozijnHulp();
    CreatePhiRandHulp();
}

TEpwTransparantDeel11::TEpwTransparantDeel11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateURaam();
    CreateULuik();
    CreateZTApas();
    // Its defaults are inputs that a new window brings into the tree.
    SetCalculated(false);
}

void TEpwTransparantDeel11::Mirror()
{
    // Both sets of angles must be exchanged together, otherwise a sector would pair its own
    // obstruction with the overhang of the opposite one. A second call restores the original
    // order.
    SpiegelSectoren(FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4);
    SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

// ---------------------------------------------------------------------------------------------------------
// Separating constructions

TEpwScheidingsconstructieData11::TEpwScheidingsconstructieData11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateDichteDelen();
    CreateTranspDelen();
}

const TEpwZone11 *TEpwScheidingsconstructieData11::BegrensdeZone() const
{
    // Climbs the owners: construction, list of constructions, zone, list of zones. A construction
    // that stands outside such a tree ends with a null pointer at one of these steps, and the
    // result is then nullptr.
    const TEpComponent *constructies = GetOwner();
    const TEpComponent *eigenZone = constructies != nullptr ? constructies->GetOwner() : nullptr;
    const auto *zones =
        dynamic_cast<const TEpwZonesData11 *>(eigenZone != nullptr ? eigenZone->GetOwner() : nullptr);
    return zones != nullptr ? zones->GetItemsRef(FBegrenzing) : nullptr;
}

QString TEpwScheidingsconstructieData11::GetBegrenzingStr() const
{
    if (FBegrenzing <= 0 && FBegrenzing >= -8)
        return BuitenluchtTekst(-FBegrenzing);
    // Outside air is already handled above, so the range here is -13 to -9 with both ends
    // included.
    if (FBegrenzing >= kAvr && FBegrenzing <= -9)
        return VasteGrensTekst(FBegrenzing);
    // Positive codes arrive here, but so does a code below -13; the lookup by Reference decides
    // whether there is a zone to name.
    const TEpwZone11 *zone = BegrensdeZone();
    if (zone == nullptr)
        return QString();
    // A direction beyond the nine that OrientatieCodeList names adds nothing after the zone's name.
    if (zone->GetSoortZone() == tzEpwAOS && FOrientatie <= 8)
        return zone->GetOmschrijving() + QStringLiteral(", ") + OrientatieCode11(FOrientatie);
    return zone->GetOmschrijving();
}

void TEpwScheidingsconstructieData11::Rotate(uint8_t aantalStappen, bool /*inclCollectoren*/)
{
    // The helper works on positive directions, hence the negation on the way in and out. Boundary
    // 0 and the fixed ones from -9 down match neither branch and stay as they are.
    if (IsBuitenluchtRichting(FBegrenzing))
        FBegrenzing = -DraaiOrientatie(-FBegrenzing, aantalStappen);
    else if (FBegrenzing > 0)
        FOrientatie = static_cast<uint8_t>(DraaiOrientatie(FOrientatie, aantalStappen));
}

void TEpwScheidingsconstructieData11::Mirror(uint8_t mirrorLine, bool /*inclCollectoren*/)
{
    // An invalid line must stop here, before anything is written, or the windows would have their
    // sectors exchanged while the direction stayed the same.
    if (!IsSpiegellijn(mirrorLine))
        return;
    if (IsBuitenluchtRichting(FBegrenzing))
        FBegrenzing = -SpiegelOrientatie(-FBegrenzing, mirrorLine);
    else if (FBegrenzing > 0)
        FOrientatie = static_cast<uint8_t>(SpiegelOrientatie(FOrientatie, mirrorLine));
    else
        return;
    // Reached only when the boundary has a direction; for a horizontal or fixed boundary the
    // return above leaves the shading angles of its windows alone too.
    if (FTranspDelen != nullptr)
        for (int i = 0; i < FTranspDelen->Count(); ++i)
            FTranspDelen->GetItems(i)->Mirror();
}

// ---------------------------------------------------------------------------------------------------------
// Zones

TEpwVentilatie11::TEpwVentilatie11(TEpComponent *owner) : TEpBaseData11(owner)
{
    // Its default is an input that a new ventilation record brings into the tree.
    SetCalculated(false);
}

TEpwZone11::TEpwZone11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateVentilatie();
    CreateInfiltratieZone();
    CreateScheidingsconstructies();
    struct TStandaard {
        const char *Omschrijving;
        int32_t Begrenzing;
    };
    constexpr std::array<TStandaard, 3> kStandaard = {{{"Gevel 1", -1}, {"Dak 1", 0}, {"Vloer 1", -11}}};
    for (const TStandaard &standaard : kStandaard) {
        // The list becomes the owner of the new construction, which gives it the owner chain that
        // BegrensdeZone climbs.
        auto *constructie = FScheidingsconstructies->CreateChild<TEpwScheidingsconstructieData11>();
        constructie->SetOmschrijving(QString::fromUtf8(standaard.Omschrijving));
        constructie->SetBegrenzing(standaard.Begrenzing);
        constructie->SetReference(constructie->NextReference());
    }
    // Made without an owner, so these records stand outside the component tree and live exactly as
    // long as the zone that holds them.
    FBesparing1 = std::make_unique<TEpwBesparing11>(nullptr);
    FBesparing2 = std::make_unique<TEpwBesparing11>(nullptr);
}

TEpwZone11::~TEpwZone11() = default;

void TEpwZone11::GetBegrenzingStr(TStringList &list) const
{
    list.Clear();
    for (int richting = 0; richting <= 8; ++richting)
        list.AddObject(BuitenluchtTekst(richting), -richting);
    // Stops at -12: AVR is held back so that it can follow the AOR zones in the list.
    for (int32_t code = -9; code > kAvr; --code)
        list.AddObject(VasteGrensTekst(code), code);
    // A zone that is not held by a zone list still gets the 14 fixed choices: nine for outside
    // air, four here and AVR.
    const auto *zones = dynamic_cast<const TEpwZonesData11 *>(GetOwner());
    const auto andereZones = [&](TEpwSoortZone11 soort, auto voeg) {
        if (zones == nullptr)
            return;
        for (int i = 0; i < zones->ComponentCount(); ++i) {
            const TEpwZone11 *zone = zones->GetItems(i);
            // The zone itself is recognised by its Reference, not by its address, so a zone with
            // an equal Reference is skipped as well.
            if (zone->GetSoortZone() == soort && zone->GetReference() != GetReference())
                voeg(*zone);
        }
    };
    andereZones(tzEpwAOR, [&](const TEpwZone11 &zone) {
        list.AddObject(QStringLiteral("AOR: ") + zone.GetOmschrijving(), zone.GetReference());
    });
    list.AddObject(VasteGrensTekst(kAvr), kAvr);
    andereZones(tzEpwAOS, [&](const TEpwZone11 &zone) {
        const QString naam = AosNaam11(zone);
        // The nine entries of one zone carry the same Reference; the direction is only in the
        // text, and the number stored with an entry does not tell them apart.
        for (int richting = 0; richting <= 8; ++richting)
            list.AddObject(naam + QStringLiteral(", ") + OrientatieCode11(richting), zone.GetReference());
    });
}

void TEpwZone11::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // The collector flag is only passed on; the constructions ignore it.
    EpForEachItem([&](auto &constructie) { constructie.Rotate(aantalStappen, inclCollectoren); },
                  FScheidingsconstructies);
}

void TEpwZone11::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    EpForEachItem([&](auto &constructie) { constructie.Mirror(mirrorLine, inclCollectoren); },
                  FScheidingsconstructies);
}

int16_t TEpwZonesData11::GetVerwarmdCount() const
{
    return EpwVerwarmdCount(*this);
}

TEpwZone11 *TEpwZonesData11::GetVerwarmdItems(int16_t index) const
{
    // Scans from the start on each call. With zones heated, AOR, heated, index 1 gives the third
    // zone; a negative index gives nullptr.
    return EpwVerwarmdItem(*this, index);
}

void RegisterWDZones11Classes()
{
    RegisterEpClasses<TEpwDichtDeel11, TEpwDichteDelen11, TUGlas11, TUKozijn11, TPhiRand11, TURaam11,
                      TULuik11, TZTApas11, TEpwTransparantDeel11, TEpwTranspDelen11,
                      TEpwScheidingsconstructieData11, TEpwScheidingsconstructiesData11, TEpwVentilatie11,
                      TEpwBesparing11, TEpwZone11, TEpwZonesData11>();
}
