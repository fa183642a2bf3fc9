// VdEnClimU.cpp
#include "energy/VdEnClimU.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnClimU.h"
#include "engines/utility/EPU_DATA.h"

#include <algorithm>
#include <array>

namespace {

// Shares the form's own limit, so the bounds of the stored collector area follow if the form's
// limit changes.
constexpr double kOnbegrensd = TEnClimateForm::kOnbegrensd;
// A reference building's supply capacity follows from its usable area, beyond what the form takes.
constexpr TStoredReal kStoredToevoerCap{"ToevoerCap", -kMaxComputedReal, kMaxComputedReal};
constexpr TStoredReal kStoredOppZonnColl{"OppZonnColl", -kOnbegrensd, kOnbegrensd};
// The upper bound comes from the form's constant, as it does for the ventilation and fan values
// below, so entry and storage share one limit. Raise a limit in the form class, not here.
constexpr TStoredReal kStoredNOpwKoeling{"NOpwKoeling", kMinPositiveValue, TEnClimateForm::kMaxRendement};
constexpr TStoredReal kStoredMaxVentN{"MaxVentN", kMinPositiveValue, Tfrm_ClimateUO::kMaxVentN};
constexpr TStoredReal kStoredGemVentNBuiten{"GemVentNBuiten", kMinPositiveValue,
                                            Tfrm_ClimateUO::kMaxGemVentN};
constexpr TStoredReal kStoredGemVentNTijdens{"GemVentNTijdens", kMinPositiveValue,
                                             Tfrm_ClimateUO::kMaxGemVentN};
constexpr TStoredReal kStoredVentAsVermogen{"VentAsVermogen", kMinPositiveValue,
                                            Tfrm_ClimateUN::kMaxAsVermogen};

} // namespace

// These codes must stay in step with the cases of ThermischeOmzetting and with the cogeneration
// cases of VulPreferentToestel. A code added here alone would get a conversion factor of 0 and
// leave the preferent appliance unfilled.
bool IsWarmteKrachtU(int warmteOpwekking)
{
    return (warmteOpwekking >= 7 && warmteOpwekking <= 10) || warmteOpwekking == 21;
}

// Covers the electric heat pumps (4-6, 15) and the gas-fired ones (22-25) alike. GetResultsVerw
// separates the two again, because their energy carriers differ.
bool IsWarmtePompU(int warmteOpwekking)
{
    return (warmteOpwekking >= 4 && warmteOpwekking <= 6) || warmteOpwekking == 15 ||
           (warmteOpwekking >= 22 && warmteOpwekking <= 25);
}

bool IsAndersWarmteU(int warmteOpwekking)
{
    return warmteOpwekking >= 12 && warmteOpwekking <= 14;
}

// FillProject sends all three codes to the engine as cold appliance 6. The code itself still
// decides the energy carrier in GetResultsKoel.
bool IsAndersKoelingU(int koeling)
{
    return koeling >= 7 && koeling <= 9;
}

double ThermischeOmzetting(int warmteOpwekking)
{
    // The factor falls from 0.57 for code 7 to 0.4 for code 21. The 0 for other codes means "no
    // cogeneration" and is not a usable efficiency, so test for it before dividing by the result.
    switch (warmteOpwekking) {
    case 7:
        return 0.57;
    case 8:
        return 0.54;
    case 9:
        return 0.5;
    case 10:
        return 0.44;
    case 21:
        return 0.4;
    default:
        return 0.0;
    }
}

TEnGroupClimateU::TEnGroupClimateU(TDataNode *parent) : TEnGroupClimate(parent) {}

// Selecting the same generator again sends no notification. ReadFromStream fills the field
// directly and so bypasses this setter: loading a component does not count as a change.
void TEnGroupClimateU::SetWarmteOpwekking(int value)
{
    if (value == FWarmteOpwekking)
        return;
    // Stored before the notification, so whatever reacts to WarmteOpwChanged and asks this
    // component for its generator gets the new code.
    FWarmteOpwekking = value;
    WarmteOpwChanged();
}

// Unlike SetWarmteOpwekking, this has no test for an equal value: each call shows Nsys again
// through the virtual ShowNsysOnForm, which does nothing unless a derived class overrides it.
void TEnGroupClimateU::SetNsys(double value)
{
    FNsys = value;
    ShowNsysOnForm();
}

TEnGebrArray TEnGroupClimateU::GetResultsVerw(double mj) const
{
    // The three lists are the codes for electricity, gas and heat. Code 13 (anders, elektrisch) is
    // therefore in the first, 12 (gas) in the second and 14 (warmte) in the third. Codes 0 and
    // 17-20 are in none of them. A new generator code has to be added to one of the lists as well
    // as to VulPreferentToestel.
    return EnergyPostByCode(mj, FWarmteOpwekking, {3, 4, 5, 6, 13, 15},
                            {1, 2, 7, 8, 9, 10, 12, 16, 21, 22, 23, 24, 25}, {11, 14});
}

TEnGebrArray TEnGroupClimateU::GetResultsKoel(double mj) const
{
    // Same list order as for heating: electricity, gas, heat. The "anders" codes are spread over
    // the lists in the same way, with 8 under electricity, 7 under gas and 9 under heat. Code 0,
    // no cooling, is in none.
    return EnergyPostByCode(mj, FKoeling, {1, 4, 5, 6, 8}, {3, 7}, {2, 9});
}

TEnGebrArray TEnGroupClimateU::GetResultsVerw(const TEpuProjectData &root) const
{
    return GetResultsVerw(root.GetResultaten()->GetQprimVerw());
}

TEnGebrArray TEnGroupClimateU::GetResultsKoel(const TEpuProjectData &root) const
{
    return GetResultsKoel(root.GetResultaten()->GetQprimKoel());
}

namespace {

// The preferent heating appliance of a heat generator code; other codes leave the appliance as it is.
void VulPreferentToestel(TEpuVerwarmingsToestelData &toestel, TEpuVerwarmingsSysteemData &systeem,
                         const TEnGroupClimateU &climate)
{
    const int code = climate.GetWarmteOpwekking();
    // Fills appliance 4 for both heat pump families, with type 1 for electric and 2 for gas-fired.
    // The supply temperature code is passed on as stored, without the shift used for the HR-107
    // boiler.
    const auto warmtepomp = [&](uint8_t type, uint8_t bron) {
        // Converted before the first setter, so a conversion that throws would leave the appliance
        // as it was. The pilot flame count and the boiler temperature below follow the same order.
        const auto temp = EngineWaarde<uint8_t>(climate.GetAanvoerTemp());
        toestel.SetToestel(4);
        toestel.SetWarmtepompType(type);
        toestel.SetWarmtepompBron(bron);
        toestel.SetWarmtepompTemp(temp);
    };
    // Fills appliance 5. Apart from the type, the settings are the same for every cogeneration
    // code.
    const auto warmteKracht = [&](uint8_t type) {
        toestel.SetToestel(5);
        toestel.SetWkType(type);
        toestel.SetVermogen(1);
        toestel.SetWkLeidingen(0);
        toestel.SetWkVermogen(1);
    };
    switch (code) {
    case 1: { // CR-ketel
        const auto waakvlammen = EngineWaarde<int16_t>(climate.GetWaakVlamCnt());
        toestel.SetToestel(7);
        // The pilot flames belong to the heating system and not to the appliance. FillProject has
        // set the count to 0 just before, so only this generator leaves another number there.
        systeem.SetAantalWaakvlammen(waakvlammen);
        break;
    }
    case 2: // VR-ketel
        toestel.SetToestel(8);
        break;
    case 3: // elektrische verwarming
        toestel.SetToestel(1);
        break;
    case 4: // elektrische warmtepomp: bodem of buitenlucht, grondwater, oppervlaktewater, retourlucht
        warmtepomp(1, 1);
        break;
    case 5:
        warmtepomp(1, 3);
        break;
    case 6:
        warmtepomp(1, 4);
        break;
    // The source numbers do not follow the order of the codes. Return air is source 2, reached by
    // code 15 here and by 24 in the gas-fired family; surface water is source 4, reached by 6 and
    // 25.
    case 15:
        warmtepomp(1, 2);
        break;
    case 22: // gasgestookte warmtepomp: bodem of buitenlucht, grondwater, retourlucht, oppervlaktewater
        warmtepomp(2, 1);
        break;
    case 23:
        warmtepomp(2, 3);
        break;
    case 24:
        warmtepomp(2, 2);
        break;
    case 25:
        warmtepomp(2, 4);
        break;
    case 7: // warmtekracht: mini, drie gasmotorklassen, installatie onder 25 MW
    case 8:
    case 9:
    case 10:
        // Codes 7 to 10 become types 1 to 4. Code 21 does not fit this subtraction and has its own
        // case.
        warmteKracht(static_cast<uint8_t>(code - 6));
        break;
    case 21:
        warmteKracht(5);
        break;
    case 11: // externe warmtelevering
        toestel.SetToestel(6);
        toestel.SetDerdenType(1);
        break;
    case 12: // anders: gas, elektrisch, warmte
    case 13:
    case 14:
        toestel.SetToestel(11);
        // The only generators for which the efficiency entered by the user reaches the appliance.
        // Which of the three it is does not matter to the engine here, only to the carrier chosen
        // in GetResultsVerw.
        toestel.SetNopwVerw(climate.GetNOpwWarmte());
        break;
    case 16: { // HR-107-ketel
        // The engine's temperature code for this boiler lies 3 below the stored one: the default
        // of 5 becomes 2.
        const auto temp = EngineWaarde<uint8_t>(climate.GetAanvoerTemp() - 3);
        toestel.SetToestel(9);
        toestel.SetHrKetelType(3);
        toestel.SetHrKetelTemp(temp);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Overwrites an engine tree that is kept between calls. Every setting that depends on a choice
// therefore needs a value for the opposite choice too, or the previous fill shows through. Does
// nothing if the object has no utility root.
void TEnGroupClimateU::FillProject(TEpEngineObject *anEpProject)
{
    TEpuProjectData *root = EpuRoot(anEpProject);
    if (!root)
        return;
    TEpuKlimatiseringssysteemData &systeem = EpuSysteem0(*root);
    TEpuEnergiesectorData &sector = EpuSector0(*root);
    TEpuVerwarmingsSysteemData &verwarming = EpuVerwarming0(*root);
    TEpuKoelsysteemData &koelmachine = EpuKoelmachine0(*root);
    // Any cold generator code other than 0 counts as cooling. This one flag drives the system, the
    // sector's reference to the cooling machine and the cooling pumps, which keeps them
    // consistent.
    const bool koeling = FKoeling != 0;

    const auto warmtetransport = EngineWaarde<uint8_t>(FTransWarmte);
    // The stored code is one higher than the engine's, and 0 must not go negative: 0 and 1 both
    // become 0, 2 becomes 1.
    const auto koudetransport = EngineWaarde<uint8_t>(std::max(FTransKoude - 1, 0));
    systeem.SetKeuzeWarmtetransport(warmtetransport);
    systeem.SetKoelingAanwezig(koeling);
    systeem.SetKeuzeKoudetransport(koudetransport);
    systeem.SetIndividueleRegeling(true);

    // Reference 0 detaches the sector from the cooling machine. The machine itself stays in the
    // tree and is still filled below.
    sector.SetRefKoeling(koeling ? koelmachine.GetReference() : 0);
    root->GetPompen()->SetKoelAutomatisch(koeling);
    root->GetPompen()->SetPompenKoelAanwezig(koeling);

    // Supply is mechanical only for code 2, exhaust for codes 1 and 2. With code 1 the system thus
    // gets an exhaust choice of 1 and a supply choice of 0.
    systeem.SetKeuzeLuchttoevoer(FVentVoorz == 2 ? 1 : 0);
    systeem.SetKeuzeLuchtafvoer(FVentVoorz == 1 || FVentVoorz == 2 ? 1 : 0);

    const bool warmteKracht = GetWarmteKracht();
    verwarming.SetMeerdereToestellen(warmteKracht);
    // Has to come before VulPreferentToestel, which sets the count again for a conventional
    // boiler. In the reverse order its pilot flames would be lost; without the reset, those of an
    // earlier boiler would remain.
    verwarming.SetAantalWaakvlammen(0);
    VulPreferentToestel(*verwarming.GetPreferent(), verwarming, *this);
    TEpuVerwarmingsToestelData &tweede = *verwarming.GetNietPreferent();
    // The second appliance gets fixed settings on every fill, but SetMeerdereToestellen above
    // announces more than one appliance only with cogeneration.
    tweede.SetToestel(9);
    tweede.SetHrKetelType(1);
    tweede.SetHrKetelTemp(2);
    tweede.SetVermogen(1);

    verwarming.SetLeveringOpAfstand(FLeveringOpAfst);
    verwarming.SetMethodeNdistr(FNsysMethodForfaitair ? mnvForfaitair : mnvUitgebreid);
    VulDistributie(verwarming, FNsysLeidingen, FNsys);

    TEpuKoeltoestelData &koeltoestel = *koelmachine.GetEersteToestel();
    // Codes 0 to 5 pass unchanged; everything else becomes 6. The "anders" generators 7, 8 and 9
    // thus share one appliance and use the efficiency set below.
    koeltoestel.SetToestel(FKoeling >= 0 && FKoeling <= 5 ? static_cast<uint8_t>(FKoeling) : 6);
    koeltoestel.SetWarmtelevering(0);
    if (warmteKracht) {
        // The cogeneration type of the absorption machine; the installation under 25 MW is type 5.
        const int type = std::max(FWarmteOpwekking - 7, 0);
        koeltoestel.SetWarmtekracht(EngineWaarde<uint8_t>(type == 14 ? 5 : type));
    } else {
        // The tree lives as long as the module: without cogeneration the machine gets back the type of a
        // new tree, so an earlier choice of cogeneration does not linger in the absorption efficiency.
        koeltoestel.SetWarmtekracht(0);
    }
    koeltoestel.SetNopwKoel(FNOpwKoeling);

    TEpuVentilatieData &ventilatie = *sector.GetVentilatie();
    // The outside air setting depends on the turn-down code only with mechanical supply and
    // exhaust. The table turns codes 0, 1, 2 and 3 into 7, 4, 5 and 6; a turn-down code outside
    // that range keeps the setting already in the tree.
    if (FVentVoorz != 2)
        ventilatie.SetBuitenlucht(0);
    else if (FTerugReg >= 0 && FTerugReg <= 3)
        ventilatie.SetBuitenlucht(std::array<uint8_t, 4>{7, 4, 5, 6}[static_cast<size_t>(FTerugReg)]);
    ventilatie.SetKeuzeWtw(EngineWaarde<uint8_t>(FWtw));
    // Only heat recovery code 5 has an efficiency entered by the user. For the other codes the
    // engine's value is left alone.
    if (FWtw == 5)
        ventilatie.SetNwtw(FNWtw);
    ventilatie.SetQvMWerk(FToevoerCap);
    const TEnModule *module = GetEnModule();
    // Without a module the area counts as 0, which makes the minimum air flow 0 as well. With an
    // area of 500 the minimum is taken over 400, that is 80 percent.
    const double ag = module ? module->GetAg() : 0.0;
    ventilatie.SetQvMin(EpuUvMin(*root, EpuFunctie0(*root)) * (ag * 0.8));
    // Needs both cold generator 4 and mechanical supply and exhaust (code 2); either one alone
    // switches it off.
    ventilatie.SetKoudeLaden(FKoeling == 4 && FVentVoorz == 2);
    ventilatie.SetKeuzeUvNKoel(2);

    root->GetCollectorenVerwarming()->GetItems(0)->SetAze(FOppZonnColl);

    TEpuVentilatorenData &ventilatoren = *root->GetVentilatoren();
    ventilatoren.SetVentilatorBepaling(FVentForfait ? vbEpuForfaitair : vbEpuRendementForfaitair);
    // Emptied for both methods: a repeated fill would otherwise add a second entry, and a switch
    // to the fixed method would leave the old fan behind.
    LeegLijst(ventilatoren);
    if (!FVentForfait) {
        // One entry for the supply and exhaust fans of the air-handling unit together.
        const int n = FVentVoorz == 2 ? 2 : 1;
        const auto regeling = EngineWaarde<uint8_t>(FVentRegeling);
        auto ventilator = std::make_unique<TEpuVentilatorData>(nullptr);
        ventilator->SetRefKlimSysteem(systeem.GetReference());
        // The entered power is the total, while the entry holds the power per fan. With 3 kW and
        // ventilation code 2 this gives two fans of 1.5 kW; with another code, one fan of 3 kW.
        ventilator->SetVermogen(FVentAsVermogen / n);
        ventilator->SetAantal(static_cast<int16_t>(n));
        ventilator->SetRegelingDebiet(regeling);
        ventilatoren.AddRef(std::move(ventilator), root->NextReference());
    }
}

bool TEnGroupClimateU::GetWarmteKracht() const
{
    return IsWarmteKrachtU(FWarmteOpwekking);
}

bool TEnGroupClimateU::GetWarmptePomp() const
{
    return IsWarmtePompU(FWarmteOpwekking);
}

bool TEnGroupClimateU::GetWarmteLevering() const
{
    return FWarmteOpwekking == 11;
}

// Writes the fields in the order in which ReadFromStream takes them, starting with the TDataNode
// part. A change to one method needs the same change in the other.
void TEnGroupClimateU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupClimateU"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FNWtw, kStoredNWtw);
    WriteStoredReal(writer, FToevoerCap, kStoredToevoerCap);
    WriteStoredReal(writer, FOppZonnColl, kStoredOppZonnColl);
    writer.WriteInteger(FWtw, QStringLiteral("Wtw"));
    writer.WriteInteger(FTransKoude, QStringLiteral("TransKoude"));
    writer.WriteInteger(FTerugReg, QStringLiteral("TerugReg"));
    writer.WriteInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    writer.WriteInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    writer.WriteInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    writer.WriteInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    writer.WriteInteger(FKoeling, QStringLiteral("Koeling"));
    writer.WriteInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    WriteStoredReal(writer, FNOpwWarmte, kStoredNOpwWarmte);
    WriteStoredReal(writer, FNOpwKoeling, kStoredNOpwKoeling);
    WriteStoredReal(writer, FMaxVentN, kStoredMaxVentN);
    WriteStoredReal(writer, FGemVentNBuiten, kStoredGemVentNBuiten);
    WriteStoredReal(writer, FGemVentNTijdens, kStoredGemVentNTijdens);
    writer.WriteInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    writer.WriteInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    writer.WriteBoolean(FVentForfait, QStringLiteral("VentForfait"));
    WriteStoredReal(writer, FVentAsVermogen, kStoredVentAsVermogen);
    writer.WriteInteger(FVentRegeling, QStringLiteral("VentRegeling"));
    writer.WriteBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
    WriteStoredReal(writer, FNsys, kStoredNsys);
    writer.WriteBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
    FNsysLeidingen.Write(writer);
    writer.EndSection();
}

void TEnGroupClimateU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupClimateU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FNWtw, kStoredNWtw, *this);
    ReadStoredReal(reader, FToevoerCap, kStoredToevoerCap, *this);
    ReadStoredReal(reader, FOppZonnColl, kStoredOppZonnColl, *this);
    reader.ReadInteger(FWtw, QStringLiteral("Wtw"));
    reader.ReadInteger(FTransKoude, QStringLiteral("TransKoude"));
    reader.ReadInteger(FTerugReg, QStringLiteral("TerugReg"));
    reader.ReadInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    reader.ReadInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    reader.ReadInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    reader.ReadInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    reader.ReadInteger(FKoeling, QStringLiteral("Koeling"));
    reader.ReadInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    ReadStoredReal(reader, FNOpwWarmte, kStoredNOpwWarmte, *this);
    ReadStoredReal(reader, FNOpwKoeling, kStoredNOpwKoeling, *this);
    ReadStoredReal(reader, FMaxVentN, kStoredMaxVentN, *this);
    ReadStoredReal(reader, FGemVentNBuiten, kStoredGemVentNBuiten, *this);
    ReadStoredReal(reader, FGemVentNTijdens, kStoredGemVentNTijdens, *this);
    reader.ReadInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    reader.ReadInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    // Data from before version 200 lacks these fields. They then keep the values they had, which
    // in a new component are the defaults, such as the fixed fan method and an Nsys of 1. A field
    // added later needs a version test of its own.
    if (GetCookieVersion(magicCookie) >= 200) {
        reader.ReadBoolean(FVentForfait, QStringLiteral("VentForfait"));
        ReadStoredReal(reader, FVentAsVermogen, kStoredVentAsVermogen, *this);
        reader.ReadInteger(FVentRegeling, QStringLiteral("VentRegeling"));
        reader.ReadBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
        ReadStoredReal(reader, FNsys, kStoredNsys, *this);
        reader.ReadBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
        FNsysLeidingen.Read(reader, *this);
    }
    reader.EndSection();
}

TEnGroupClimateU_UI::TEnGroupClimateU_UI(TDataNode *parent) : TEnGroupClimateU(parent)
{
    SetDescription(QStringLiteral("Klimaatsysteem"));
    SetCanChangeDescription(false);
}

// The bound handler holds a bare pointer to this component and the form can outlive it. Without
// the release, a later generator change on the form would call into a destroyed object.
TEnGroupClimateU_UI::~TEnGroupClimateU_UI()
{
    if (Tfrm_ClimateU *form = ClimateForm())
        form->OnWarmteOpwekkingChange.Release(this);
}

// Null when there is no form or when it is of another class; callers have to test for it.
Tfrm_ClimateU *TEnGroupClimateU_UI::ClimateForm() const
{
    return qobject_cast<Tfrm_ClimateU *>(Form.data());
}

// Passes this component as the owner of the binding, the same key with which the destructor
// releases it.
void TEnGroupClimateU_UI::BindWarmteOpwekkingChange()
{
    if (Tfrm_ClimateU *form = ClimateForm())
        form->OnWarmteOpwekkingChange.Bind([this](QObject *sender) { WarmteOpwekkingChange(sender); }, this);
}

// ---- New buildings ------------------------------------------------------------------------------------

TEnGroupClimateUN_UI::TEnGroupClimateUN_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1221);
    // The component borrows the shared form and does not create one. Several components can use
    // the same form in turn, which is why the event bindings carry an owner.
    Form = frm_ClimateUN.data();
}

// Releases only the Nsys event that this class binds. The base destructor runs afterwards and
// releases the generator event.
TEnGroupClimateUN_UI::~TEnGroupClimateUN_UI()
{
    if (auto *form = qobject_cast<Tfrm_ClimateUN *>(Form.data()))
        form->OnNsysChanged.Release(this);
}

void TEnGroupClimateUN_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateUN *>(Form.data());
    if (!form)
        return;
    TEnGroupClimateU_UI::FillForm();
    form->ShowToevoerCap(true);
    // Hands on the help context set in the constructor, so the Nsys part of the form uses the same
    // help as this component.
    form->SetNsysHelpContext(GetHelpContext());
    form->SetToevoerCap(GetToevoerCap());
    form->SetOppZonnColl(GetOppZonnColl());
    form->SetWtw(GetWtw());
    form->SetTerugReg(GetTerugReg());
    form->SetVentVoorz(GetVentVoorz());
    form->SetWarmteOpwekking(GetWarmteOpwekking());
    form->SetAanvoerTemp(GetAanvoerTemp());
    form->SetTransWarmte(GetTransWarmte());
    form->SetKoeling(GetKoeling());
    form->SetWaakVlamCnt(GetWaakVlamCnt());
    form->SetTransKoude(GetTransKoude());
    form->SetVentForfait(GetVentForfait());
    form->SetVentAsVermogen(GetVentAsVermogen());
    form->SetVentRegeling(GetVentRegeling());
    form->SetLeveringOpAfst(GetLeveringOpAfst());
    form->SetNsys(GetNsys());
    form->SetNsysLeidingen(GetNsysLeidingen());
    form->SetNsysMethodForfaitair(GetNsysMethodForfaitair());
    form->SetNOpwWarmte(GetNOpwWarmte());
    // The cooling efficiency is put on the form only for the "anders" cold generators, and the
    // heat recovery efficiency only for code 5. The heating efficiency above is always shown.
    if (IsAndersKoelingU(GetKoeling()))
        form->SetNOpwKoeling(GetNOpwKoeling());
    if (GetWtw() == 5)
        form->SetNWtw(GetNWtw());
}

// Returns true without a form, since nothing can then be rejected. If validation fails it returns
// false before the first setter, so the component keeps all its old values. The turn-down values
// of existing buildings are not on this form and stay as stored.
bool TEnGroupClimateUN_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_ClimateUN *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetToevoerCap(form->GetToevoerCap());
    SetOppZonnColl(form->GetOppZonnColl());
    SetWtw(form->GetWtw());
    SetTerugReg(form->GetTerugReg());
    SetVentVoorz(form->GetVentVoorz());
    // May notify the module while the fields below still hold their old values, so a reaction to
    // the generator change must not count on those being up to date.
    SetWarmteOpwekking(form->GetWarmteOpwekking());
    SetAanvoerTemp(form->GetAanvoerTemp());
    SetTransWarmte(form->GetTransWarmte());
    SetKoeling(form->GetKoeling());
    SetWaakVlamCnt(form->GetWaakVlamCnt());
    SetTransKoude(form->GetTransKoude());
    SetVentForfait(form->GetVentForfait());
    SetVentAsVermogen(form->GetVentAsVermogen());
    SetVentRegeling(form->GetVentRegeling());
    SetLeveringOpAfst(form->GetLeveringOpAfst());
    GetNsysLeidingen() = form->GetNsysLeidingen();
    SetNsysMethodForfaitair(form->GetNsysMethodForfaitair());
    SetNOpwWarmte(form->GetNOpwWarmte());
    SetNOpwKoeling(form->GetNOpwKoeling());
    SetNWtw(form->GetNWtw());
    // Last because SetNsys writes the value back to the form. If the form reports that as a
    // change, the handler bound in SetActions shows Nsys with the heating efficiency stored just
    // above, not with the old one.
    SetNsys(form->GetNsys());
    return true;
}

void TEnGroupClimateUN_UI::SetActions()
{
    TEnGroupClimateU_UI::SetActions();
    auto *form = qobject_cast<Tfrm_ClimateUN *>(Form.data());
    if (!form)
        return;
    form->OnNsysChanged.Bind(
        [this](QObject *) {
            // Looks the form up again at each call instead of capturing the pointer, so the
            // handler does nothing once the form is gone.
            if (auto *shown = qobject_cast<Tfrm_ClimateUN *>(Form.data()))
                shown->ShowCalculated(GetNsys(), GetNOpwWarmte());
        },
        this);
    BindWarmteOpwekkingChange();
}

void TEnGroupClimateUN_UI::ShowNsysOnForm()
{
    // Only the component the form shows: another one's value would be read back into it.
    auto *form = qobject_cast<Tfrm_ClimateUN *>(Form.data());
    // Ownership of the Nsys event marks which component the form shows. Until SetActions has bound
    // the event, SetNsys therefore stores the value without touching the form.
    if (form && form->OnNsysChanged.Owner() == this)
        form->SetNsys(GetNsys());
}

// ---- Existing buildings -------------------------------------------------------------------------------

TEnGroupClimateUO_UI::TEnGroupClimateUO_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1231);
    Form = frm_ClimateUO.data();
}

// Leaves out the supply capacity, the collector area, the fans and the distribution efficiency.
// ReadForm does not read these either, so their stored values survive an edit. Both user-entered
// efficiencies are shown only for the "anders" codes.
void TEnGroupClimateUO_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateUO *>(Form.data());
    if (!form)
        return;
    TEnGroupClimateU_UI::FillForm();
    form->ShowToevoerCap(false);
    form->SetWtw(GetWtw());
    form->SetTransKoude(GetTransKoude());
    form->SetTerugReg(GetTerugReg());
    form->SetVentVoorz(GetVentVoorz());
    form->SetWarmteOpwekking(GetWarmteOpwekking());
    form->SetAanvoerTemp(GetAanvoerTemp());
    form->SetTransWarmte(GetTransWarmte());
    form->SetKoeling(GetKoeling());
    form->SetWaakVlamCnt(GetWaakVlamCnt());
    form->SetMaxVentN(GetMaxVentN());
    form->SetGemVentNBuiten(GetGemVentNBuiten());
    form->SetGemVentNTijdens(GetGemVentNTijdens());
    form->SetNatVentBuiten(GetNatVentBuiten());
    form->SetNatVentTijdens(GetNatVentTijdens());
    if (IsAndersWarmteU(GetWarmteOpwekking()))
        form->SetNOpwWarmte(GetNOpwWarmte());
    if (IsAndersKoelingU(GetKoeling()))
        form->SetNOpwKoeling(GetNOpwKoeling());
    if (GetWtw() == 5)
        form->SetNWtw(GetNWtw());
}

// Has the same contract as for new buildings: true without a form, and no field changed when
// validation fails. The generator setter can notify the module before the fields after it have
// been read.
bool TEnGroupClimateUO_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_ClimateUO *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetNWtw(form->GetNWtw());
    SetWtw(form->GetWtw());
    SetTransKoude(form->GetTransKoude());
    SetTerugReg(form->GetTerugReg());
    SetVentVoorz(form->GetVentVoorz());
    SetWarmteOpwekking(form->GetWarmteOpwekking());
    SetAanvoerTemp(form->GetAanvoerTemp());
    SetTransWarmte(form->GetTransWarmte());
    SetKoeling(form->GetKoeling());
    SetWaakVlamCnt(form->GetWaakVlamCnt());
    SetNOpwWarmte(form->GetNOpwWarmte());
    SetNOpwKoeling(form->GetNOpwKoeling());
    SetMaxVentN(form->GetMaxVentN());
    SetGemVentNBuiten(form->GetGemVentNBuiten());
    SetGemVentNTijdens(form->GetGemVentNTijdens());
    SetNatVentBuiten(form->GetNatVentBuiten());
    SetNatVentTijdens(form->GetNatVentTijdens());
    return true;
}

// Binds only the generator event, which the base destructor releases; this class therefore needs
// no destructor of its own.
void TEnGroupClimateUO_UI::SetActions()
{
    TEnGroupClimateU_UI::SetActions();
    BindWarmteOpwekkingChange();
}
