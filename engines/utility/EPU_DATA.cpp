// EPU_DATA.cpp
#include "engines/utility/EPU_DATA.h"

#include "engines/utility/EPStream.h"
#include "engines/utility/EPStreamText.h"
#include "engines/utility/EPUreken.h"

#include "core/VdTreeWalker.h"

#include <QBuffer>

#include <algorithm>
#include <array>
#include <functional>

namespace {

// Builds, loads, saves, migrates and turns the data tree of one building, and passes its
// calculation to BerekenEpuProject. Loading first turns the binary stream into text lines, blanks
// old value marks and converts the lines back, and reads the tree from that cleaned copy.
// Migration is a separate call: Update looks up the tree's Dataversie in a table of steps and
// repeats until no step starts at the version reached. The constructors fill a default tree, in
// which the reference source must exist before the children that draw numbers from it.
const char *const kDataversieHuidig = "V1.8";
const char *const kProgversie = "V2.1";

// The oldest requirement table that the first migration step renames.
const char *const kEisentabel1999 = "EPC-eisen Bouwbesluit september 1999";
const char *const kDatum1999 = "1 sep 1999";
const char *const kEisentabel2000 = "EPC-eisen Bouwbesluit januari 2000";
const char *const kDatum2000 = "1 jan 2000";

// The building-function codes of V1.2 trees recoded to the twenty-nine of V1.3 (index: the old code).
constexpr std::array<uint8_t, 15> kFunctiecodesV13 = {0, 1, 3, 4, 5, 8, 9, 13, 10, 14, 17, 20, 27, 25, 29};
// The twenty-nine codes of V1.5 trees brought back to the twelve of the requirement tables.
constexpr std::array<uint8_t, 30> kFunctiecodesV16 = {0, 1, 2, 2, 4, 3, 4, 3, 4, 3, 5,  6,  6,  6,  7,
                                                      7, 7, 8, 9, 9, 9, 9, 9, 9, 9, 10, 10, 11, 10, 12};

// The old code is the index into the table. A code beyond the table gives 0 instead of reading
// past its end: with the fifteen entries of kFunctiecodesV13, code 8 becomes 10 and code 15
// becomes 0.
template <std::size_t N> uint8_t Hercodeer(const std::array<uint8_t, N> &tabel, uint8_t code)
{
    return code < tabel.size() ? tabel[code] : 0;
}

// Every separating construction of the tree: those of the energy sectors of every climatisation system,
// then those of the adjacent unheated spaces.
void VoorElkeScheidingsconstructie(const TEpuProjectData &root,
                                   const std::function<void(TEpuScheidingsConstructieData &)> &doe)
{
    // Serves sectors as well as adjacent spaces, since a sector is passed here as a TEpuAorData.
    // The null test stands in the loop condition, so a missing list counts as an empty one.
    auto zone = [&](const TEpuAorData &aor) {
        const TEpuScheidingsconstructiesData *constructies = aor.GetScheidingsConstructies();
        for (int i = 0; constructies != nullptr && i < constructies->Count(); ++i)
            doe(*constructies->GetItems(i));
    };
    const TEpuKlimatiseringssystemenData *systemen = root.GetKlimatiseringssystemen();
    for (int s = 0; systemen != nullptr && s < systemen->Count(); ++s) {
        const TEpuEnergiesectorenData *sectoren = systemen->GetItems(s)->GetSectoren();
        for (int i = 0; sectoren != nullptr && i < sectoren->Count(); ++i)
            zone(*sectoren->GetItems(i));
    }
    const TEpuAorsData *aors = root.GetAORs();
    for (int i = 0; aors != nullptr && i < aors->Count(); ++i)
        zone(*aors->GetItems(i));
}

void VoorElkeGebouwfunctie(const TEpuProjectData &root,
                           const std::function<void(TEpuGebouwfunctieData &)> &doe)
{
    const TEpuKlimatiseringssystemenData *systemen = root.GetKlimatiseringssystemen();
    for (int s = 0; systemen != nullptr && s < systemen->Count(); ++s) {
        const TEpuGebouwfunctiesData *functies = systemen->GetItems(s)->GetFuncties();
        for (int i = 0; functies != nullptr && i < functies->Count(); ++i)
            doe(*functies->GetItems(i));
    }
}

void VervangEisentabellen(TEpuProjectData &root)
{
    if (root.GetProjectGegevens() != nullptr)
        root.GetProjectGegevens()->VervangEisentabellen();
}

// The migration steps, each from its data version to the next.

void UpdateV10(TEpuProjectData &root)
{
    const TEpuProjectGegevensData *gegevens = root.GetProjectGegevens();
    const TEpuEisentabellenData *tabellen = gegevens != nullptr ? gegevens->GetEisentabel() : nullptr;
    for (int i = 0; tabellen != nullptr && i < tabellen->Count(); ++i) {
        TEpuEisData &tabel = *tabellen->GetItems(i);
        // Description and date must both match exactly; a table that differs in either keeps its
        // name, its date and its residential requirement.
        if (tabel.GetOmschrijving() == QString::fromUtf8(kEisentabel1999) &&
            tabel.GetDatum() == QString::fromUtf8(kDatum1999)) {
            tabel.SetOmschrijving(QString::fromUtf8(kEisentabel2000));
            tabel.SetDatum(QString::fromUtf8(kDatum2000));
            tabel.SetEpcEisWoon(1);
        }
    }
}

void UpdateV11(TEpuProjectData &root)
{
    // One if/else chain recodes a construction once: -9 becomes -10 and stays there. Two separate
    // tests in the order -9, -10 would push it on to -13.
    VoorElkeScheidingsconstructie(root, [](TEpuScheidingsConstructieData &constructie) {
        // The water and the outside air below moved one code down when the strongly ventilated space came.
        if (constructie.GetOrientatie() == -10)
            constructie.SetOrientatie(-13);
        else if (constructie.GetOrientatie() == -9)
            constructie.SetOrientatie(-10);
        if (constructie.GetKoudebruggenLD() == nullptr)
            constructie.CreateKoudebruggenLD();
        if (constructie.GetKoudebruggenLS() == nullptr)
            constructie.CreateKoudebruggenLS();
    });
}

// The recoding may run just once per tree, because old and new codes overlap: 2 becomes 3, and a
// second pass would make that 3 a 4. The Dataversie that UpdateOneVersion sets after the step
// prevents a second pass.
void UpdateV12(TEpuProjectData &root)
{
    VervangEisentabellen(root);
    VoorElkeGebouwfunctie(root, [](TEpuGebouwfunctieData &functie) {
        functie.SetGebouwfunctie(Hercodeer(kFunctiecodesV13, functie.GetGebouwfunctie()));
    });
}

void UpdateV13(TEpuProjectData &root)
{
    VoorElkeScheidingsconstructie(root, [](TEpuScheidingsConstructieData &constructie) {
        const TEpuDichteDelen *delen = constructie.GetDichteDelen();
        for (int i = 0; delen != nullptr && i < delen->Count(); ++i) {
            TEpuDichtDeel &deel = *delen->GetItems(i);
            if (deel.GetRcGemiddeld() == nullptr)
                deel.CreateRcGemiddeld();
        }
    });
}

void UpdateV14(TEpuProjectData &root)
{
    VoorElkeScheidingsconstructie(root, [](TEpuScheidingsConstructieData &constructie) {
        const TEpuTranspDelen *delen = constructie.GetTranspDelen();
        for (int i = 0; delen != nullptr && i < delen->Count(); ++i) {
            TEpuTransparantDeel &deel = *delen->GetItems(i);
            TEpuURaam *raam = deel.GetURaam() != nullptr ? deel.GetURaam() : deel.CreateURaam();
            raam->GetUGlasHulp(); // reading makes a missing one
            raam->GetUfrHulp();
            if (deel.GetZTApas() == nullptr)
                deel.CreateZTApas();
        }
    });
    const TEpuVerwarmingsSystemenData *systemen = root.GetVerwarmingssystemen();
    for (int i = 0; systemen != nullptr && i < systemen->Count(); ++i) {
        TEpuVerwarmingsSysteemData &systeem = *systemen->GetItems(i);
        // For a system with several appliances whose preferent one has code 5 the flag is set both
        // ways: WkLeidingen 1 gives true, any other value false. Other systems keep the flag they
        // have.
        const TEpuVerwarmingsToestelData *preferent = systeem.GetPreferent();
        // Heat delivered by a cogeneration plant at a distance was once told by its piping alone.
        if (systeem.GetMeerdereToestellen() && preferent != nullptr && preferent->GetToestel() == 5)
            systeem.SetLeveringOpAfstand(preferent->GetWkLeidingen() == 1);
    }
}

// Reads codes that UpdateV12 has already widened, so an old tree needs both steps in order: code
// 12 of V1.2 becomes 27 there and 11 here. Several codes fall together, so the step cannot be
// undone.
void UpdateV15(TEpuProjectData &root)
{
    VervangEisentabellen(root);
    VoorElkeGebouwfunctie(root, [](TEpuGebouwfunctieData &functie) {
        functie.SetGebouwfunctie(Hercodeer(kFunctiecodesV16, functie.GetGebouwfunctie()));
    });
    const TEpuBevochtigingsSystemenData *systemen = root.GetBevochtigingssystemen();
    for (int i = 0; systemen != nullptr && i < systemen->Count(); ++i) {
        TEpuBevochtigingsSysteemData &systeem = *systemen->GetItems(i);
        // A supply choice of 0, 1 or 2 becomes type 1, 0 or 4; with another choice the system
        // keeps its type.
        switch (systeem.GetKeuzeVoeding()) {
        case 0:
            systeem.SetTypeBevochtiging(1);
            break;
        case 1:
            systeem.SetTypeBevochtiging(0);
            break;
        case 2:
            systeem.SetTypeBevochtiging(4);
            break;
        default:
            break;
        }
    }
}

struct TUpdateStap {
    const char *Van;
    const char *Naar;
    void (*Stap)(TEpuProjectData &root);
};

// UpdateOneVersion searches this table by Van. Each version starts at most one step and no step
// leads back to an earlier version, so the loop in Update ends; V1.8 has no entry and stops it. A
// new data version needs a new last row and a new kDataversieHuidig together.
constexpr std::array<TUpdateStap, 8> kUpdateStappen = {{
    {"V1.0", "V1.1", UpdateV10},
    {"V1.1", "V1.2", UpdateV11},
    {"V1.2", "V1.3", UpdateV12},
    {"V1.3", "V1.4", UpdateV13},
    {"V1.4", "V1.5", UpdateV14},
    {"V1.5", "V1.6", UpdateV15},
    {"V1.6", "V1.7", VervangEisentabellen},
    {"V1.7", "V1.8", VervangEisentabellen},
}};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpuProjectGegevensData

TEpuProjectGegevensData::TEpuProjectGegevensData(TEpComponent *owner) : TEpBaseData(owner)
{
    SetProjectOmschrijving(QStringLiteral("<Nieuw project>"));
    CreateSamenvattingsInfo();
    CreateEisentabel();
    if (FEisentabel->Count() > 0)
        FKeuzeEisentabel = static_cast<TEpEngineObject *>(FEisentabel->GetItems(0))->GetReference();
}

TEpuEisData *TEpuProjectGegevensData::GekozenEisentabel() const
{
    return FEisentabel != nullptr ? FEisentabel->GetItemsRef(FKeuzeEisentabel) : nullptr;
}

void TEpuProjectGegevensData::VervangEisentabellen()
{
    // The choice must be made again after the new set exists, because KeuzeEisentabel holds the
    // reference number of a table in the old set.
    CreateEisentabel();
    if (FEisentabel->Count() > 0)
        SetKeuzeEisentabel(static_cast<TEpEngineObject *>(FEisentabel->GetItems(0))->GetReference());
}

// ---------------------------------------------------------------------------------------------------------
// TEpuProjectData

TEpuProjectData::TEpuProjectData(TEpComponent *owner) : TEpBaseData(owner)
{
    SetDataversie(QString::fromUtf8(kDataversieHuidig));
    SetProgversie(QString::fromUtf8(kProgversie));
    // The source first: every child below draws its reference numbers from it, in this order.
    CreateReference();
    CreateProjectGegevens();
    CreateKlimatiseringssystemen();
    CreateAORs();
    CreateWoongebouw();
    CreateInfiltratieGebouw();
    CreateCapaciteitGebouw();
    CreateVerwarmingssystemen();
    CreateKoeling();
    CreateWarmtapwatersysteem();
    CreateVentilatoren();
    CreateBevochtigingssystemen();
    CreatePompen();
    CreateCollectorenTapwater();
    CreateCollectorenVerwarming();
    CreatePvCellen();
    CreateResultaten();
    CreateCO2emissie();
}

double TEpuProjectData::GetAgVerw() const
{
    double som = 0.0;
    for (int i = 0; FKlimatiseringssystemen != nullptr && i < FKlimatiseringssystemen->Count(); ++i)
        som += FKlimatiseringssystemen->GetItems(i)->GetAgVerw();
    return som;
}

double TEpuProjectData::GetAgKoel() const
{
    double som = 0.0;
    for (int i = 0; FKlimatiseringssystemen != nullptr && i < FKlimatiseringssystemen->Count(); ++i)
        som += FKlimatiseringssystemen->GetItems(i)->GetAgKoel();
    return som;
}

void TEpuProjectData::Calculate()
{
    // A tree with any component state set, such as one being read or written, returns here without
    // results, as does one that is already calculated.
    if (GetComponentState() != 0 || GetCalculated())
        return;
    const TBusyCursorGuard busy;
    CalculateTree([this] { BerekenEpuProject(*this); });
}

void TEpuProjectData::SaveToStream(QIODevice &stream)
{
    SetProgversie(QString::fromUtf8(kProgversie));
    // Counted before the writing starts, so a write that raises counts too. SaveToStreamAsText
    // neither counts nor changes Progversie.
    ++FRevisionCounter;
    TEpWriter(stream).WriteRootComponent(*this);
}

void TEpuProjectData::SaveToStreamAsText(QIODevice &stream)
{
    QBuffer binary;
    binary.open(QIODevice::ReadWrite);
    TEpWriter(binary).WriteRootComponent(*this);
    // The writer leaves the buffer at its end, while the conversion reads from the current
    // position.
    binary.seek(0);
    EpObjectBinaryToText(binary, stream);
}

std::unique_ptr<QBuffer> TEpuProjectData::DeleteOldProperties(QIODevice &stream)
{
    QStringList lines = EpStreamTextLines(stream);
    EpBlankOldValueMarks(lines);
    auto cleaned = std::make_unique<QBuffer>();
    cleaned->open(QIODevice::ReadWrite);
    EpStreamLinesToBinary(lines, *cleaned);
    cleaned->seek(0);
    return cleaned;
}

void TEpuProjectData::LoadFromStream(QIODevice &stream)
{
    // The cleaned copy is complete before the reader touches the tree, so a stream that fails in
    // the conversion leaves this root as it was. The tree keeps the data version of the stream;
    // bringing it up to date takes a call to Update.
    const std::unique_ptr<QBuffer> cleaned = DeleteOldProperties(stream);
    TEpReader(*cleaned).ReadRootComponent(*this);
}

bool TEpuProjectData::UpdateOneVersion()
{
    for (const TUpdateStap &stap : kUpdateStappen) {
        if (FDataversie == QString::fromUtf8(stap.Van)) {
            // The version changes after the step, so a step that raises leaves the tree at its old
            // version.
            stap.Stap(*this);
            SetDataversie(QString::fromUtf8(stap.Naar));
            return true;
        }
    }
    return false;
}

void TEpuProjectData::Update()
{
    // Each step leaves the next version, so an old tree passes through every later step in order.
    while (UpdateOneVersion()) {
    }
}

// Rotate and Mirror share this list of objects and its order, so an object that has to turn with
// the building is added in one place.
template <class Proc> void TEpuProjectData::ForEachTurnable(Proc proc) const
{
    EpForEachItem(proc, FKlimatiseringssystemen, FAORs, FCollectorenTapwater, FCollectorenVerwarming,
                  FPvCellen);
}

void TEpuProjectData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (aantalStappen == 0)
        return;
    SetCalculated(false);
    ForEachTurnable([&](auto &object) { object.Rotate(aantalStappen, inclCollectoren); });
}

void TEpuProjectData::Mirror(int mirrorLine, bool inclCollectoren)
{
    SetCalculated(false);
    ForEachTurnable([&](auto &object) { object.Mirror(mirrorLine, inclCollectoren); });
}

void RegisterEPU_DATAClasses()
{
    RegisterEpClasses<TEpuSamenvattingsInfo, TEpuProjectGegevensData, TEpuProjectData>();
}
