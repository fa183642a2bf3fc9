// VdEnClimW.cpp
#include "energy/VdEnClimW.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEngine.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdFEnClimW.h"
#include "energy/VdFEnNdistrSys.h"
#include "engines/dwelling/Epw_Data.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The pipes as the distribution dialog takes them, in the stream order.
struct TLeidingField {
    // The stream key together with the lowest and highest value allowed for it.
    TStoredReal Field;
    // A pointer to member lets one table serve both Write and Read, so the two cannot drift apart
    // in order, key or limits.
    double TNsysLeidingen::*Member;
};

// Taken from the distribution dialog, so that a file and the dialog accept the same upper limit.
constexpr double kMaxLeiding = Tfrm_NdistrSys::kMaxLeiding;
// The order and the keys of this table are the file layout. Moving a row or renaming a key changes
// what existing files are read as. Lengths, coefficients and temperatures all share the same
// limits.
constexpr std::array<TLeidingField, 12> kLeidingFields{{
    {{"Nsys_PcircAlg", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::PcircAlg},
    {{"Nsys_LcircAlg", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::LcircAlg},
    {{"Nsys_PcircInd", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::PcircInd},
    {{"Nsys_LPcircInd", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::LcircInd},
    {{"Nsys_TcircGem", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::TcircGem},
    {{"Nsys_TcircExt", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::TcircExt},
    {{"Nsys_PwdAlg", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::PwdAlg},
    {{"Nsys_LwdAlg", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::LwdAlg},
    {{"Nsys_PwdInd", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::PwdInd},
    {{"Nsys_LwdcInd", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::LwdInd},
    {{"Nsys_TwdGem", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::TwdGem},
    {{"Nsys_TwdExt", kMinPositiveValue, kMaxLeiding}, &TNsysLeidingen::TwdExt},
}};

} // namespace

bool IsWarmteKrachtW(int warmteOpwekking)
{
    // The range stops at 10 because 11 is external heat delivery. FillProject also relies on this
    // test to keep the power table index in range.
    return (warmteOpwekking >= 7 && warmteOpwekking <= 10) || warmteOpwekking == 21;
}

// Opens no section of its own, so the twelve values land in the section the caller has open.
void TNsysLeidingen::Write(IWriter &writer) const
{
    for (const auto &[field, member] : kLeidingFields)
        WriteStoredReal(writer, this->*member, field);
}

void TNsysLeidingen::Read(IReader &reader, const TDataNode &owner)
{
    for (const auto &[field, member] : kLeidingFields)
        ReadStoredReal(reader, this->*member, field, owner);
}

TEnGroupClimateW::TEnGroupClimateW(TDataNode *parent) : TEnGroupClimate(parent) {}

// The existing-dwelling kind does not override this or the auxiliary post below, so it reports the
// empty record for both.
TEnGebrArray TEnGroupClimateW::GetVerwEnGebr(TEpEngineObject *) const
{
    return {};
}

TEnGebrArray TEnGroupClimateW::GetHulpVerwEnGebr(TEpEngineObject *) const
{
    return {};
}

bool TEnGroupClimateW::WPTapwaterAanwezig() const
{
    // The cast gives null for a missing module as well as for one that is not a new dwelling, and
    // both answer false.
    const auto *module = dynamic_cast<const TEnModule_WN *>(GetEnModule());
    return module && module->WPTapwaterAanwezig();
}

void TEnGroupClimateW::SetWarmteOpwekking(int value)
{
    // ReadForm stores the code each time it runs. Without this test every read of the form would
    // count as a change of generation.
    if (value == FWarmteOpwekking)
        return;
    // Stored before the notification, so that whatever reacts to it already reads the new code.
    FWarmteOpwekking = value;
    WarmteOpwChanged();
}

// Writes the newest layout without any version test. It leaves out the three cooling values that
// ReadFromStream expects below version 200, so the stream has to travel with a cookie of 200 or
// higher to be read back.
void TEnGroupClimateW::WriteToStream(IWriter &writer) const
{
    // The section name is a literal and not ClassName(), so the new and existing kinds share one
    // section name, which ReadFromStream expects.
    writer.StartSection(QStringLiteral("TEnGroupClimateW"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FNWtw, kStoredNWtw);
    writer.WriteInteger(FWtw, QStringLiteral("Wtw"));
    writer.WriteInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    writer.WriteInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    writer.WriteInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    writer.WriteInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    WriteStoredReal(writer, FNOpwWarmte, kStoredNOpwWarmte);
    writer.WriteInteger(FTypeElektMotor, QStringLiteral("TypeElektMotor"));
    writer.WriteInteger(FTypeVerwLichamen, QStringLiteral("TypeVerwLichamen"));
    writer.WriteBoolean(FIndvBemetering, QStringLiteral("IndvBemetering"));
    writer.WriteBoolean(FLeidOnverwRuimte, QStringLiteral("LeidOnverwRuimte"));
    writer.WriteBoolean(FLeidIsolatie, QStringLiteral("LeidIsolatie"));
    writer.WriteBoolean(FPompSchak, QStringLiteral("PompSchak"));
    writer.WriteBoolean(FElecOntsteking, QStringLiteral("ElecOntsteking"));
    writer.WriteBoolean(FBinnenTSchil, QStringLiteral("BinnenTSchil"));
    writer.WriteBoolean(FOptmAfreg, QStringLiteral("OptmAfreg"));
    writer.WriteBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
    WriteStoredReal(writer, FNsys, kStoredNsys);
    writer.WriteBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
    FNsysLeidingen.Write(writer);
    writer.WriteBoolean(FKoeling, QStringLiteral("Koeling aanwezig"));
    writer.EndSection();
}

// Reads in the order of WriteToStream, with the cookie version deciding which blocks are present.
// Values go straight into the fields and not through the setters, so loading a heat generation
// does not call WarmteOpwChanged. Fields absent from an older file keep the value they had, which
// is the member default for a new object.
void TEnGroupClimateW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupClimateW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    ReadStoredReal(reader, FNWtw, kStoredNWtw, *this);
    reader.ReadInteger(FWtw, QStringLiteral("Wtw"));
    reader.ReadInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    reader.ReadInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    reader.ReadInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    reader.ReadInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    ReadStoredReal(reader, FNOpwWarmte, kStoredNOpwWarmte, *this);
    reader.ReadInteger(FTypeElektMotor, QStringLiteral("TypeElektMotor"));
    reader.ReadInteger(FTypeVerwLichamen, QStringLiteral("TypeVerwLichamen"));
    // Older files carry three cooling values at this point. They are read into locals and dropped,
    // to keep the reads in step with the order of the file.
    if (version < 200) {
        double dropped = 0.0;
        int32_t droppedCount = 0;
        reader.ReadDouble(dropped, QStringLiteral("AgKoel"));
        reader.ReadDouble(dropped, QStringLiteral("PasKoelMach"));
        reader.ReadInteger(droppedCount, QStringLiteral("AantKoelMach"));
    }
    // Version 120 and up. A file of version 150, for example, has the three dropped values and
    // these seven switches, but not the block below.
    if (version > 119) {
        reader.ReadBoolean(FIndvBemetering, QStringLiteral("IndvBemetering"));
        reader.ReadBoolean(FLeidOnverwRuimte, QStringLiteral("LeidOnverwRuimte"));
        reader.ReadBoolean(FLeidIsolatie, QStringLiteral("LeidIsolatie"));
        reader.ReadBoolean(FPompSchak, QStringLiteral("PompSchak"));
        reader.ReadBoolean(FElecOntsteking, QStringLiteral("ElecOntsteking"));
        reader.ReadBoolean(FBinnenTSchil, QStringLiteral("BinnenTSchil"));
        reader.ReadBoolean(FOptmAfreg, QStringLiteral("OptmAfreg"));
    }
    // The exact complement of the test for the dropped values: a file has either those three or
    // this block, never both.
    if (version > 199) {
        reader.ReadBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
        ReadStoredReal(reader, FNsys, kStoredNsys, *this);
        reader.ReadBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
        FNsysLeidingen.Read(reader, *this);
        reader.ReadBoolean(FKoeling, QStringLiteral("Koeling aanwezig"));
    }
    // Class 3 is folded into 2 for files of every version. AanvoerTempCode would turn a boiler's 3
    // into 0, while 2 counts as 4 there and gives 1.
    if (FAanvoerTemp == 3)
        FAanvoerTemp = 2;
    reader.EndSection();
}

TEnGroupClimateW_UI::TEnGroupClimateW_UI(TDataNode *parent) : TEnGroupClimateW(parent)
{
    SetDescription(QStringLiteral("Klimaatsysteem"));
    SetCanChangeDescription(false);
    // All climate components point to the same global form. It is therefore filled anew for the
    // component on show, and each component has to take its handlers off when it goes.
    Form = frm_ClimateW.data();
}

TEnGroupClimateW_UI::~TEnGroupClimateW_UI()
{
    // The handler bound in SetActions captures this component. Left on the form, it would run on a
    // destroyed object.
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnWarmteOpwekkingChange.Release(this);
}

void TEnGroupClimateW_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return;
    TEnGroupClimateW::FillForm();
    form->SetNsysHelpContext(GetHelpContext());
    form->SetVentVoorz(GetVentVoorz());
    form->SetTypeElektMotor(GetTypeElektMotor());
    form->SetWtw(GetWtw());
    form->SetWarmteOpwekking(GetWarmteOpwekking());
    form->SetAanvoerTemp(GetAanvoerTemp());
    form->SetTypeVerwLichamen(GetTypeVerwLichamen());
    form->SetWaakVlamCnt(GetWaakVlamCnt());
    // Only choice 6 puts the component's own efficiency in the edit. ReadForm takes the edit's
    // value back for every choice.
    if (GetWtw() == 6)
        form->SetNWtw(GetNWtw());
}

// True means that the caller may go on, also when there is no form to read. False comes only from
// a failed validation, before the first setter, so the component is then unchanged.
bool TEnGroupClimateW_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetVentVoorz(form->GetVentVoorz());
    SetTypeElektMotor(form->GetTypeElektMotor());
    SetWtw(form->GetWtw());
    // A changed code notifies at once, while the fields set below, and those the derived kinds
    // read afterwards, still hold their former values.
    SetWarmteOpwekking(form->GetWarmteOpwekking());
    SetAanvoerTemp(form->GetAanvoerTemp());
    SetTypeVerwLichamen(form->GetTypeVerwLichamen());
    SetWaakVlamCnt(form->GetWaakVlamCnt());
    SetNWtw(form->GetNWtw());
    // Read here for both kinds, although each kind fills it itself: new dwellings after the shared
    // FillForm, existing ones before it.
    SetNOpwWarmte(form->GetNOpwWarmte());
    return true;
}

void TEnGroupClimateW_UI::SetActions()
{
    TEnGroupClimateW::SetActions();
    // Passing this as the owner is what lets the destructor release exactly this component's
    // handler.
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnWarmteOpwekkingChange.Bind([this](QObject *sender) { WarmteOpwekkingChange(sender); }, this);
}

// ---- New dwellings ------------------------------------------------------------------------------------

TEnGroupClimateWN_UI::TEnGroupClimateWN_UI(TDataNode *parent) : TEnGroupClimateW_UI(parent)
{
    // Equal to the field's default, so the setter returns early and nothing is notified during
    // construction.
    SetWarmteOpwekking(16);
    SetHelpContext(1206);
}

TEnGroupClimateWN_UI::~TEnGroupClimateWN_UI()
{
    // Only the handler this class binds; the base destructor, which runs next, releases the
    // heat-generation one.
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnNsysChanged.Release(this);
}

void TEnGroupClimateWN_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return;
    // The form is shared with existing dwellings, so it is switched to the right kind before any
    // value goes in.
    form->ShowNieuwbouw(true);
    TEnGroupClimateW_UI::FillForm();
    form->SetNOpwWarmte(GetNOpwWarmte());
    form->SetKoeling(GetKoeling());
    form->SetLeveringOpAfst(GetLeveringOpAfst());
    form->SetNsys(GetNsys());
    form->SetNsysLeidingen(GetNsysLeidingen());
    form->SetNsysMethodForfaitair(GetNsysMethodForfaitair());
}

bool TEnGroupClimateWN_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!TEnGroupClimateW_UI::ReadForm())
        return false;
    // The base also returns true when there is no form, so its success does not prove that the
    // pointer can be used.
    if (!form)
        return true;
    SetLeveringOpAfst(form->GetLeveringOpAfst());
    SetNsysMethodForfaitair(form->GetNsysMethodForfaitair());
    // Copies all twelve pipes at once through the non-const reference.
    GetNsysLeidingen() = form->GetNsysLeidingen();
    SetNsys(form->GetNsys());
    SetKoeling(form->GetKoeling());
    return true;
}

void TEnGroupClimateWN_UI::SetActions()
{
    TEnGroupClimateW_UI::SetActions();
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnNsysChanged.Bind(
            [this](QObject *) {
                // The form is looked up when the handler runs instead of being captured, and the
                // values shown are the component's own, not those in the edits.
                if (auto *shown = qobject_cast<Tfrm_ClimateW *>(Form.data()))
                    shown->ShowCalculated(GetNOpwWarmte(), GetNsys());
            },
            this);
}

namespace {

bool Tussen(int w, int laag, int hoog)
{
    // Both bounds count as inside.
    return w >= laag && w <= hoog;
}

// The heat generations of a new dwelling by the engine's appliance they become.
bool IsKetelW(int w)
{
    return w == 1 || w == 2 || w == 16;
}

bool IsWarmtepompW(int w)
{
    return Tussen(w, 17, 19);
}

// The engine's supply-temperature code of the preferent generator. Boilers and external delivery take the
// flow-temperature class less 3, which the form only offers as 4 or 5; an older file may pair them with a
// heat pump's class below 3, which counts as "<= 55°" here so that the code stays a class the engine
// knows. Heat pumps take their class as it is; other generations have none.
int AanvoerTempCode(int w, int aanvoerTemp)
{
    // Class 4 gives 1 and class 5 gives 2; an older file's class 2 is first raised to 4 and so
    // gives 1.
    if (IsKetelW(w) || w == 11)
        return (aanvoerTemp < 3 ? 4 : aanvoerTemp) - 3;
    return IsWarmtepompW(w) ? aanvoerTemp : 0;
}

// The preferent generator by the heat generation; generations outside the list leave it empty.
void VulPreferent(TPreferentType &toestel, TEpwVerwarmingsInstallatie &verwarming, int w, uint8_t aanvoerTemp,
                  double nOpwWarmte)
{
    if (IsKetelW(w)) {
        toestel.SetToestel(4);
        // Generations 1 and 2 keep their own number as the type, and 16 becomes type 5.
        toestel.SetToestelType(w == 1 ? 1 : (w == 2 ? 2 : 5));
        toestel.SetAanvoerTemp(aanvoerTemp);
    } else if (w == 3) {
        toestel.SetToestel(2);
    } else if (IsWarmteKrachtW(w)) {
        // The power class and the power of the plant, the installation under 25 MW last.
        constexpr std::array<double, 5> kVermogen{27, 200, 547, 943, 5556};
        // Codes 7 to 10 become classes 1 to 4, and 21 becomes 5. The class less 1 is the index in
        // the table, so 7 takes 27 and 21 takes 5556. A code added to IsWarmteKrachtW needs a
        // class here too, or the index runs past the five entries.
        const int klasse = w == 21 ? 5 : w - 6;
        toestel.SetToestel(10);
        toestel.SetVermogenWkk(static_cast<uint8_t>(klasse));
        toestel.SetVermogen(kVermogen[static_cast<size_t>(klasse - 1)]);
    } else if (w == 11) {
        toestel.SetToestel(11);
        toestel.SetAanvoerTemp(aanvoerTemp);
    } else if (Tussen(w, 12, 14)) {
        toestel.SetToestel(13);
        // The only branch that uses the entered efficiency; for other generations the
        // installation's value is left alone.
        verwarming.SetNOpwVerw(nOpwWarmte);
    } else if (IsWarmtepompW(w)) {
        toestel.SetToestel(7);
        // Codes 17, 18 and 19 become sources 1, 2 and 3.
        toestel.SetBronWarmtepomp(static_cast<uint8_t>(w - 16));
        toestel.SetAanvoerTemp(aanvoerTemp);
    }
}

// Sets every property for each generation, off values included, so nothing of a former generation
// stays behind. Generation 17, for example, gets a regulated pump and a buffer vessel, but no fan
// or electronics.
void VulHulpenergie(TEpwHulpenergieData &hulp, int w, int16_t aantalWaakvlam)
{
    const bool ketelMetVentilator = w == 2 || w == 16;
    const bool warmteKracht = IsWarmteKrachtW(w);
    const bool warmtepomp = IsWarmtepompW(w);
    hulp.SetAantalWaakvlam(aantalWaakvlam);
    hulp.SetVentilator(ketelMetVentilator || warmteKracht);
    hulp.SetElektronica(ketelMetVentilator || warmteKracht);
    hulp.SetPompAanwezig(ketelMetVentilator || warmteKracht || warmtepomp);
    // Cogeneration does get a pump, but without regulation.
    hulp.SetPompRegeling(ketelMetVentilator || warmtepomp);
    hulp.SetBuffervat(warmtepomp);
    hulp.SetWkkPompBuiten(false);
    hulp.SetWkkPompBinnen(warmteKracht);
    hulp.SetPompBuiten(false);
    hulp.SetLwdTot(warmteKracht ? 1.0 : 0.0);
}

// The ventilation provision: the system's provision code, and the fan type and air permeability of the
// mechanical ones.
struct TVentilatieKeuze {
    uint8_t voorziening;
    // False means that the fan type and permeability below are placeholders and must not be
    // applied.
    bool mechanisch;
    uint8_t typeVentilator;
    double qv10KarM2;
};

// Turns the provision choice into engine codes. The two flags only pick the fan type: provision 1
// with an alternating-current motor and no tap-water heat pump gives fan 1, and with the heat pump
// gives fan 3. A choice outside 0 to 3 gives no value, and the caller then leaves the provision
// and the fan as they are.
std::optional<TVentilatieKeuze> VentilatieKeuze(int ventVoorz, bool wisselstroom, bool wpTapwater)
{
    // Exhaust fans with a tap-water heat pump on the exhaust air are of their own kind.
    const uint8_t afvoer = wpTapwater ? (wisselstroom ? 3 : 4) : (wisselstroom ? 1 : 2);
    switch (ventVoorz) {
    case 0:
        return TVentilatieKeuze{0, false, 0, 0.0};
    case 1:
        return TVentilatieKeuze{1, true, afvoer, 1.0};
    case 2:
        // This provision has fan types of its own, 5 and 6, which do not depend on the tap-water
        // heat pump.
        return TVentilatieKeuze{3, true, static_cast<uint8_t>(wisselstroom ? 5 : 6), 0.625};
    case 3:
        return TVentilatieKeuze{4, true, afvoer, 1.0};
    default:
        return std::nullopt;
    }
}

} // namespace

// Gathers and range-checks the narrow values first and only then writes to the tree, so a range
// error leaves no half-filled project. The type of heating body is widened before 1 is added, so
// even the largest int reaches the check without overflow. The tree must already hold a first
// heating installation and a first ventilation system, and a first tap-water system when a
// delivery set is used.
void TEnGroupClimateWN_UI::FillProject(TEpEngineObject *anEpProject)
{
    TEpwProjectData *root = EpwRoot(anEpProject);
    if (!root)
        return;
    const int w = GetWarmteOpwekking();
    // The values of the component's own that go into narrower engine properties, checked first.
    const auto typeVerwarmingslichaam =
        EngineWaarde<uint8_t>(static_cast<long long>(GetTypeVerwLichamen()) + 1);
    const auto aanvoerTemp = EngineWaarde<uint8_t>(AanvoerTempCode(w, GetAanvoerTemp()));
    // The count belongs to generation 1 only. One left over from an earlier choice is replaced by
    // 0 and cannot fail the range check.
    const auto aantalWaakvlam = EngineWaarde<int16_t>(w == 1 ? GetWaakVlamCnt() : 0);
    const auto warmteterugwinning = EngineWaarde<uint8_t>(GetWtw());
    const bool wpTapwater = WPTapwaterAanwezig();
    const bool koeling = GetKoeling();

    TEpwVerwarmingsInstallatie &verwarming = *root->GetVerwarmingssystemen()->GetItems(0);
    verwarming.SetBemetering(true);
    verwarming.SetMeerdereToestellen(IsWarmteKrachtW(w));
    verwarming.SetBuffervat(IsWarmtepompW(w));
    verwarming.SetLeidingen(false);
    verwarming.SetTypeVerwarmingslichaam(typeVerwarmingslichaam);
    verwarming.SetNsysVerw(1.0);
    verwarming.SetDoublet(false);
    verwarming.SetLeveringOpAfstand(GetLeveringOpAfst());
    // External delivery always has a delivery set, cogeneration only when it delivers at a
    // distance. Generation 21 without that switch gets none.
    const bool afleverset = w == 11 || (IsWarmteKrachtW(w) && GetLeveringOpAfst());
    verwarming.SetAfleverset(afleverset);
    if (afleverset) {
        const TEpEngineObject &tapwater = *root->GetWarmtapwatersystemen()->GetItems(0);
        // The installation is tied to the tap-water system by its reference number, not by a
        // pointer.
        verwarming.SetReferenceTapwater(tapwater.GetReference());
    }
    VulPreferent(*verwarming.GetPreferent(), verwarming, w, aanvoerTemp, GetNOpwWarmte());
    TPreferentType &tweede = *verwarming.GetNietPreferent();
    // The second generator gets the same fixed settings for every heat generation. More than one
    // appliance is switched on above for cogeneration only.
    tweede.SetToestel(4);
    tweede.SetToestelType(3);
    tweede.SetAanvoerTemp(2);
    VulHulpenergie(*verwarming.GetHulpenergie(), w, aantalWaakvlam);
    verwarming.SetMethodeNdistr(GetNsysMethodForfaitair() ? mnvForfaitair : mnvUitgebreid);
    // The pipes and the efficiency go in under either distribution method.
    VulDistributie(verwarming, GetNsysLeidingen(), GetNsys());

    TEpwKoelingData &koelsysteem = *root->GetKoeling();
    koelsysteem.SetVrijeKoeling(false);
    // Without cooling the type is 0. With it, heat pumps 17 and 18 give 5, and every other
    // generation, 19 included, gives 1.
    koelsysteem.SetTypeKoelsysteem(!koeling ? 0 : (w == 17 || w == 18 ? 5 : 1));

    TEpwInfiltratieZone &infiltratie = *root->GetInfiltratieData()->GetInfiltratieWoning();
    // Cleared first, because only a mechanical provision sets it again below; natural ventilation
    // and an unknown choice keep the 0.
    infiltratie.SetQv10KarM2(0.0);
    TEpwVentilatieSysteem &ventilatie = *root->GetVentilatieSystemen()->GetItems(0);
    if (const auto keuze = VentilatieKeuze(GetVentVoorz(), GetTypeElektMotor() == 1, wpTapwater)) {
        ventilatie.SetVentilatievoorziening(keuze->voorziening);
        if (keuze->mechanisch) {
            ventilatie.SetTypeVentilator(keuze->typeVentilator);
            infiltratie.SetQv10KarM2(keuze->qv10KarM2);
        } else {
            // Natural ventilation has no fan.
            VerwijderEerste(*root->GetVentilatoren());
        }
    }
    ventilatie.SetWarmteterugwinning(warmteterugwinning);
    // Set only for provision 2 with heat recovery; in other cases the tree keeps its own value.
    if (GetVentVoorz() == 2 && GetWtw() > 0)
        ventilatie.SetVoorverwarmingLucht(4);
    ventilatie.SetNwtw(GetNWtw());
    ventilatie.SetWpBoilerAanwezig(wpTapwater);
    ventilatie.SetUitschakelingBewoners(1);
    ventilatie.SetToevoerInZomer(1);
    ventilatie.SetBypassAanwezig(1);

    // Every zone is pointed to this one ventilation system by its reference number.
    const int32_t ventilatieRef = static_cast<const TEpEngineObject &>(ventilatie).GetReference();
    const TEpwZonesData &zones = *root->GetGegevensZones();
    for (int z = 0; z < zones.Count(); ++z) {
        TEpwZone &zone = *zones.GetItems(z);
        zone.SetGebruikKoeling(koeling);
        zone.SetGebruikVentilatieSysteem(ventilatieRef);
    }
}

TEnGebrArray TEnGroupClimateWN_UI::GetVerwEnGebr(TEpEngineObject *root) const
{
    const TEpwProjectData *project = EpwRoot(root);
    if (!project)
        return {};
    // Heat pumps 17 to 19 stand in the first list, boilers and cogeneration in the second, and
    // external delivery 11 in the third. A new generation code has to be added to one of them, or
    // its heating gets no carrier.
    return EnergyPostByCode(project->GetResultaten()->GetQprimVerw(), GetWarmteOpwekking(),
                            {3, 13, 17, 18, 19}, {1, 2, 7, 8, 9, 10, 12, 16, 21}, {11, 14});
}

TEnGebrArray TEnGroupClimateWN_UI::GetHulpVerwEnGebr(TEpEngineObject *root) const
{
    const TEpwProjectData *project = EpwRoot(root);
    if (!project)
        return {};
    const double q = project->GetResultaten()->GetQprimHulpVerw();
    // Only a CR boiler gives the engine pilot flames; a count kept from an earlier generation burns no gas.
    const int waakvlammen = GetWarmteOpwekking() == 1 ? GetWaakVlamCnt() : 0;
    // The cap at the engine's total keeps the electricity part from going below zero. Two flames
    // with a total of 9000 MJ give 5000 gas and 4000 electricity; with a total of 4000 all of it
    // is gas.
    const double gas = std::min(waakvlammen * 2500.0, q);
    TEnGebrArray post{};
    // Entry 0 is the whole post in primary MJ. Entries 1 and 2 split that same amount into kWh and
    // cubic metres of gas, so they are not to be added to it.
    post[0] = q;
    post[1] = MJPrimToKWh(q - gas);
    post[2] = MJToM3Gas(gas);
    return post;
}

// ---- Existing dwellings -------------------------------------------------------------------------------

TEnGroupClimateWO_UI::TEnGroupClimateWO_UI(TDataNode *parent) : TEnGroupClimateW_UI(parent)
{
    // Differs from the default 16, so WarmteOpwChanged already runs during construction, before
    // the help context is set.
    SetWarmteOpwekking(104);
    SetHelpContext(1213);
}

void TEnGroupClimateWO_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return;
    // Undoes the new-dwelling layout that another component may have left on the shared form.
    form->ShowNieuwbouw(false);
    // "overig" keeps the efficiency in the edit: this dwelling's own, not the one shown before.
    form->SetNOpwWarmte(GetNOpwWarmte());
    TEnGroupClimateW_UI::FillForm();
    form->SetIndvBemetering(GetIndvBemetering());
    form->SetLeidOnverwRuimte(GetLeidOnverwRuimte());
    form->SetLeidIsolatie(GetLeidIsolatie());
    form->SetPompSchak(GetPompSchak());
    form->SetElecOntsteking(GetElecOntsteking());
    form->SetBinnenTSchil(GetBinnenTSchil());
    form->SetOptmAfreg(GetOptmAfreg());
}

bool TEnGroupClimateWO_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    // A failed validation stops here, before any of the installation checks is overwritten.
    if (!TEnGroupClimateW_UI::ReadForm())
        return false;
    if (!form)
        return true;
    SetIndvBemetering(form->GetIndvBemetering());
    SetLeidOnverwRuimte(form->GetLeidOnverwRuimte());
    SetLeidIsolatie(form->GetLeidIsolatie());
    SetPompSchak(form->GetPompSchak());
    SetElecOntsteking(form->GetElecOntsteking());
    SetBinnenTSchil(form->GetBinnenTSchil());
    SetOptmAfreg(form->GetOptmAfreg());
    return true;
}

void TEnGroupClimateWO_UI::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    TEnGroupClimateW_UI::ReadFromStream(reader, magicCookie);
    // Codes from version 120 on are already those of existing dwellings. Translating them again
    // would send 104, for example, to the default 103.
    if (GetCookieVersion(magicCookie) >= 120)
        return;
    int code = GetWarmteOpwekking();
    switch (code) {
    case 1:
        code = 102;
        break;
    case 3:
        code = 101;
        break;
    case 11:
        code = 110;
        break;
    case 12:
    case 13:
    case 14:
        // The three separate generations become one code, so the difference between them is lost
        // after loading.
        code = 120;
        break;
    case 16:
        code = 106;
        break;
    case 17:
        code = 107;
        break;
    case 18:
        code = 109;
        break;
    case 19:
        code = 108;
        break;
    case 20:
        code = 119;
        break;
    // Takes in every code not listed, among them boiler 2 and the cogeneration codes.
    default:
        code = 103;
        break;
    }
    // Goes through the setter, so unlike the plain read above, a translated code does notify.
    SetWarmteOpwekking(code);
}
