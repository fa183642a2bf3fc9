// Epw_DataUpdate.cpp
// Reading a dwelling tree from a stream and bringing a tree of an older data version up to date.
#include "engines/dwelling/Epw_Data.h"

#include "engines/utility/EPStream.h"
#include "engines/utility/EPStreamText.h"

#include <QBuffer>

#include <cmath>

namespace {

// Reads a dwelling tree and lifts it to the newest data version in two stages. Loading turns the
// stream into text lines, strips what the classes no longer know, and reads the rest back as
// binary. Updating then looks at the raw stream once more to settle the starting version and runs
// a chain of steps, each of which sets the version that the next one waits for. The steps build on
// each other: later ones expect the generator codes and ventilation values that earlier ones
// wrote. The message handler is shared by all trees.
TEpwMeldingHandler &MeldingHandler()
{
    // Empty until one is set, and an empty handler tests as false, which is how the update knows
    // to stay silent.
    static TEpwMeldingHandler handler;
    return handler;
}

// Every construction of every zone.
template <class Visit> void ForEachConstructie(TEpwZonesData *zones, Visit visit)
{
    if (zones == nullptr)
        return;
    for (int i = 0; i < zones->Count(); ++i) {
        TEpwScheidingsconstructiesData *constructies = zones->GetItems(i)->GetScheidingsconstructies();
        // A zone without a list of constructions is passed over; the other zones are still
        // visited.
        if (constructies != nullptr)
            for (int j = 0; j < constructies->Count(); ++j)
                visit(*constructies->GetItems(j));
    }
}

// Every heated zone, in the order of the list.
template <class Visit> void ForEachVerwarmdeZone(TEpwZonesData *zones, Visit visit)
{
    if (zones == nullptr)
        return;
    for (int i = 0; i < zones->Count(); ++i)
        if (zones->GetItems(i)->GetSoortZone() == tzEpwVerwarmd)
            visit(*zones->GetItems(i));
}

// Visits each item of a list in order; a null list counts as empty, so the steps need no check of
// their own.
template <class TList, class Visit> void ForEachItem(TList *list, Visit visit)
{
    if (list != nullptr)
        for (int i = 0; i < list->Count(); ++i)
            visit(*list->GetItems(i));
}

// The generator code of an old tap-water installation (0..11 and above) in the codes of today, from the
// heating installations of the dwelling.
int32_t NieuwTapwaterToestel(TEpwWarmtapwaterInstallatie &tapwater, TEpwVerwarmingData &verwarming)
{
    const int32_t oud = tapwater.GetOpwekkingstoestel();
    // Old codes say nothing about collective generation, so the heating side decides between the
    // 100 and 300 groups.
    const bool collectief = verwarming.HasCollectiefToestel();
    // A generator that the old codes did not tell apart: one with a quality declaration.
    const int32_t metVerklaring = collectief ? 309 : 112;
    switch (oud) {
    case 0:
        return 101;
    case 1:
        return 102;
    case 2:
        return 104;
    case 3:
        return 105;
    case 4:
        // Old code 4 becomes 107 with an individual heat pump in the heating; without one it
        // becomes 309 if the heating is collective and 112 if not.
        return verwarming.HasIndividueleWarmtepomp() ? 107 : metVerklaring;
    case 5:
        return verwarming.HasIndividueleWarmtepomp() ? 108 : metVerklaring;
    case 6:
        if (verwarming.HasWarmtepomp())
            return verwarming.HasCollectieveWarmtepomp() ? 303 : 109;
        return metVerklaring;
    case 7:
        return collectief ? 307 : 110;
    case 8:
        return 301;
    case 9:
        if (verwarming.HasWarmtekracht())
            return collectief ? 308 : 111;
        return metVerklaring;
    case 10:
    case 11:
        // Besides giving a code, this case links the two installations by reference in both
        // directions, so the call changes the heating as well as the tap water.
        if (TEpwVerwarmingsInstallatie *levering = verwarming.GetExterneLevering()) {
            levering->SetAfleverset(true);
            levering->SetReferenceTapwater(tapwater.GetReference());
            tapwater.SetToesteltype(ttAfleverset);
            tapwater.SetReferenceVerwarming(levering->GetReference());
            return 502;
        }
        return metVerklaring;
    default:
        break;
    }
    // Negative codes pass unchanged; from here on the old code is 12 or higher.
    if (oud < 0)
        return oud;
    // With a positive Lcirc a collective heating makes the tap water collective too, code 309.
    // Otherwise Lcirc is reset: old code 12 with Lcirc 30 and no collective heating ends as Lcirc
    // 0 and code 112.
    if (tapwater.GetLcirc() > 0) {
        if (collectief) {
            tapwater.SetToesteltype(ttCollectief);
            return 309;
        }
        tapwater.SetLcirc(0);
    }
    return 112;
}

// The additional generator that goes with a recoded generator: 200, 400 or 600 by its group.
int32_t NieuwAdditioneelToestel(int32_t toestel, int32_t oud)
{
    // The new main code decides: 112 gives 200, 309 gives 400 and 502 gives 600. A main code
    // outside these groups, such as a negative one, leaves the additional generator as it was.
    if (toestel >= 100 && toestel <= 199)
        return 200;
    if (toestel >= 200 && toestel <= 399)
        return 400;
    if (toestel >= 400 && toestel <= 599)
        return 600;
    return oud;
}

const QString kV10 = QStringLiteral("V1.0");

// Whether the head of a stream names the data version: in the stream's own form of names (UTF-16), or in
// single bytes as other writers put it.
bool NoemtDataversie(const QByteArray &kop)
{
    const QString naam = QStringLiteral("Dataversie");
    // The raw bytes of the ten UTF-16 units, 20 in all, so the name can be searched for in
    // undecoded stream data.
    const QByteArray utf16(reinterpret_cast<const char *>(naam.utf16()), naam.size() * 2);
    return kop.contains(naam.toLatin1()) || kop.contains(utf16);
}

} // namespace

void SetEpwMeldingHandler(TEpwMeldingHandler handler)
{
    // Replaces the earlier handler; passing an empty one turns the messages off.
    MeldingHandler() = std::move(handler);
}

void TEpwProjectData::LoadFromStream(QIODevice &stream)
{
    QStringList lines = EpStreamTextLines(stream);
    EpBlankOldValueMarks(lines);
    EpRemoveObjectBlocks(
        lines, {QStringLiteral("object ULuik: TULuik"), QStringLiteral("object UKozijnHulp: TUKozijn"),
                QStringLiteral("object PhiRandHulp: TPhiRand"), QStringLiteral("object UGlasHulp: TUGlas")});
    EpRemovePropertyLines(lines, {QStringLiteral("Kozijn = "), QStringLiteral("LRand = "),
                                  QStringLiteral("ULuik = "), QStringLiteral("UGlasHulp = "),
                                  QStringLiteral("UKozijnHulp = "), QStringLiteral("PhiRandHulp = ")});
    // The reader takes the binary form, so the filtered lines are converted back into a buffer and
    // rewound before reading.
    QBuffer cleaned;
    cleaned.open(QIODevice::ReadWrite);
    EpStreamLinesToBinary(lines, cleaned);
    cleaned.seek(0);
    try {
        TEpReader(cleaned).ReadRootComponent(*this);
    } catch (...) {
        // The root keeps what was read before the failure, so the tree is relinked before the same
        // exception goes on to the caller.
        RelinkTree(*this);
        throw;
    }
}

void TEpwProjectData::Update(QIODevice &stream)
{
    SetCalculating(true);
    // Resets the flag on every way out, also when a step throws.
    struct TEinde {
        TEpwProjectData &Project;
        ~TEinde() { Project.SetCalculating(false); }
    } einde{*this};

    // A stream without a data version is of the first one.
    stream.seek(0);
    // A new root starts at "V2.0", so a stream that names no version would otherwise skip every
    // step. A stream shorter than 255 bytes counts as one without a version.
    const QByteArray kop = stream.read(255);
    if (kop.size() < 255 || !NoemtDataversie(kop))
        SetDataversie(kV10);
    if (FCO2emissie == nullptr)
        CreateCO2emissie();
    if (FResultaten == nullptr)
        CreateResultaten();

    struct TStap {
        const char *Van;
        std::function<void()> Uitvoeren;
        const char *Naar;
    };
    // The order matters, because the list is walked once: each entry must come after the one whose
    // end version it starts from.
    const TStap stappen[] = {
        {"V1.0",
         [this] {
             if (FProjectGegevens != nullptr)
                 FProjectGegevens->SetEpc_eis(1);
         },
         "V1.1"},
        {"V1.1", [] {}, "V1.2"},
        {"V1.2", [this] { UpdateV12(); }, "V1.3"},
        {"V1.3", [this] { UpdateV13(); }, "V1.4"},
        {"V1.4", [this] { UpdateV14(); }, "V1.5"},
        {"V1.5", [this] { UpdateV15(); }, "V1.6"},
        {"V1.6",
         [this] {
             // Only installations with the flag set get the copy; NopwTap itself stays as it is.
             ForEachItem(FWarmtapwatersystemen, [](TEpwWarmtapwaterInstallatie &tapwater) {
                 if (tapwater.GetIsKwaliteitsverklTst())
                     tapwater.SetNopwTapKwal(tapwater.GetNopwTap());
             });
         },
         "V1.7"},
        {"V1.7",
         [this] {
             if (FZonnecollectorenReg == nullptr)
                 CreateZonnecollectorenReg();
         },
         "V1.8"},
        {"V1.8", [this] { UpdateV18(); }, "V1.9"},
        // The equivalence lines of the project data always exist.
        {"V1.9", [] {}, "V2.0"},
    };
    // A tree at "V1.4" passes the first four entries, runs UpdateV14, becomes "V1.5" and so
    // matches the next entry, on to "V2.0". A version that no entry starts from leaves the tree
    // alone. The version moves on only after its step has finished.
    for (const TStap &stap : stappen) {
        if (FDataversie != QLatin1String(stap.Van))
            continue;
        stap.Uitvoeren();
        SetDataversie(QString::fromLatin1(stap.Naar));
    }
}

void TEpwProjectData::UpdateV12()
{
    ForEachConstructie(FGegevensZones, [](TEpwScheidingsconstructieData &constructie) {
        // The boundaries from outside air below on moved one place for the AVR.
        const int32_t grens = constructie.GetBegrenzing();
        // -9 becomes -10 and -13 becomes -14, each tested on the value as read, so none moves
        // twice. A second run would shift them again; the version change prevents that.
        if (grens >= -13 && grens <= -9)
            constructie.SetBegrenzing(grens - 1);
        if (constructie.GetKoudebruggenLD() == nullptr)
            constructie.CreateKoudebruggenLD();
        if (constructie.GetKoudebruggenLS() == nullptr)
            constructie.CreateKoudebruggenLS();
    });
}

void TEpwProjectData::UpdateV13()
{
    ForEachConstructie(FGegevensZones, [](TEpwScheidingsconstructieData &constructie) {
        ForEachItem(constructie.GetDichteDelen(), [](TEpwDichtDeel &deel) {
            if (deel.GetRcGemiddeld() == nullptr)
                deel.CreateRcGemiddeld();
        });
    });
}

void TEpwProjectData::UpdateV14()
{
    // The air flow of a heat-pump boiler moves from the zones to the first tap-water installation that
    // can have one.
    double qvWp = 0.0;
    ForEachVerwarmdeZone(FGegevensZones, [&qvWp](TEpwZone &zone) {
        if (zone.GetVentilatie() != nullptr)
            qvWp += zone.GetVentilatie()->GetQvWpboiler();
    });
    // Sums up to 1e-10 count as no flow. Zones with 50 and 30 give 80 for the installation.
    if (qvWp > 1e-10 && FWarmtapwatersystemen != nullptr) {
        for (int i = 0; i < FWarmtapwatersystemen->Count(); ++i) {
            TEpwWarmtapwaterInstallatie &tapwater = *FWarmtapwatersystemen->GetItems(i);
            // These are the old generator codes, so this step has to come before UpdateV15 recodes
            // them.
            const int32_t toestel = tapwater.GetOpwekkingstoestel();
            if (toestel != 4 && toestel != 5 && toestel != 12)
                continue;
            // A flow the installation already has is kept, and the search still ends there, so no
            // later installation receives the sum.
            if (std::abs(tapwater.GetQvWp()) <= 1e-10)
                tapwater.SetQvWp(qvWp);
            break;
        }
    }
    ForEachItem(FVentilatoren, [](TEpwVentilator &ventilator) {
        // Overwrites the stored power: U 230, I 0.5 and e 0.9 give 103.5.
        ventilator.SetPel(ventilator.GetU() * ventilator.GetI() * ventilator.Gete());
    });
}

void TEpwProjectData::UpdateV15()
{
    // The recoding takes a reference, so a local list without an owner serves when the tree has no
    // heating systems.
    TEpwVerwarmingData geenVerwarming(nullptr);
    TEpwVerwarmingData &verwarming = FVerwarmingssystemen != nullptr ? *FVerwarmingssystemen : geenVerwarming;
    ForEachItem(FWarmtapwatersystemen, [&verwarming](TEpwWarmtapwaterInstallatie &tapwater) {
        // The old code is read inside the call and overwritten after it. This must happen once per
        // tree: a new code such as 101 would be taken for an old one above 11.
        const int32_t toestel = NieuwTapwaterToestel(tapwater, verwarming);
        tapwater.SetOpwekkingstoestel(toestel);
        tapwater.SetAdditioneeltoestel(NieuwAdditioneelToestel(toestel, tapwater.GetAdditioneeltoestel()));
    });
    ForEachVerwarmdeZone(FGegevensZones, [](TEpwZone &zone) {
        if (TEpwVentilatie *ventilatie = zone.GetVentilatie()) {
            // UpdateV18 later copies these three values into the ventilation systems, so they must
            // be set before it.
            ventilatie->SetUitschakelingBewoners(1);
            ventilatie->SetToevoerInZomer(1);
            ventilatie->SetBypassAanwezig(2);
        }
    });
    if (MeldingHandler())
        MeldingHandler()(QStringLiteral("Oud project"),
                         QStringLiteral("Vanwege gewijzigde normering en modelleringsvoorschriften dienen de "
                                        "zone-indeling en de belemmeringen gecontroleerd te worden!"),
                         {QStringLiteral("OK")});
}

void TEpwProjectData::UpdateV18()
{
    // The ventilation moves from the zones into systems of their own, one per heated zone.
    if (FVentilatieSystemen == nullptr)
        CreateVentilatieSystemen();
    // Whatever the list holds is dropped, so that exactly one system per heated zone results.
    while (FVentilatieSystemen->Count() > 0)
        FVentilatieSystemen->Delete(FVentilatieSystemen->Count() - 1);
    bool wpBoiler = false;
    ForEachItem(FWarmtapwatersystemen, [&wpBoiler](TEpwWarmtapwaterInstallatie &tapwater) {
        const int32_t toestel = tapwater.GetOpwekkingstoestel();
        // These are codes as UpdateV15 writes them or newer data holds them. One matching
        // installation sets the flag for every system of the dwelling.
        wpBoiler = wpBoiler || toestel == 107 || toestel == 108 || toestel == 304 || toestel == 306;
    });
    int nummer = 0;
    ForEachVerwarmdeZone(FGegevensZones, [&](TEpwZone &zone) {
        // Counts heated zones only: heated, unheated, heated gives systems 1 and 2.
        ++nummer;
        auto *systeem = FVentilatieSystemen->CreateChild<TEpwVentilatieSysteem>();
        systeem->SetCode(QString::number(nummer));
        systeem->SetOmschrijving(QString::asprintf("Ventilatie %d", nummer));
        systeem->SetReference(NextReference());
        // A zone without ventilation data still gets a system, with that system's default values.
        if (const TEpwVentilatie *ventilatie = zone.GetVentilatie()) {
            systeem->SetVentilatievoorziening(ventilatie->GetVentilatievoorziening());
            systeem->SetWarmteterugwinning(ventilatie->GetWarmteterugwinning());
            systeem->SetNwtw(ventilatie->GetNwtw());
            systeem->SetVoorverwarmingLucht(ventilatie->GetVoorverwarmingLucht());
            systeem->SetTemperatuurLucht(ventilatie->GetTemperatuurLucht());
            systeem->SetToevoerInZomer(ventilatie->GetToevoerInZomer());
            systeem->SetUitschakelingBewoners(ventilatie->GetUitschakelingBewoners());
            systeem->SetBypassAanwezig(ventilatie->GetBypassAanwezig());
            systeem->SetQvik(ventilatie->GetQvik());
            systeem->SetNvik(ventilatie->GetNvik());
            systeem->SetTypeVentilator(ventilatie->GetKeuzeVentilatorForfaitair());
        }
        systeem->SetWpBoilerAanwezig(wpBoiler);
        // The link goes by number, so the system needs its reference before this line.
        zone.SetGebruikVentilatieSysteem(systeem->GetReference());
    });
}
