// VdEnTapWtrU.cpp
#include "energy/VdEnTapWtrU.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnTapWtrU.h"
#include "engines/utility/EPU_DATA.h"

#include <array>

namespace {

// Holds the hot tap water input of a utility building, passes it to the utility engine and turns
// the engine's primary energy back into a post by carrier. The component's own generator codes, 0
// to 12, steer everything: FillProject translates them for the engine, GetResults groups them by
// carrier, and a change in the climate can force another one. The UI classes put the values on a
// form shared by new and existing buildings, so each fill also sets the form's mode and the
// choices that the module's climate allows.
constexpr TStoredReal kStoredOppZonnColl{"OppZonnColl", kMinPositiveValue, Tfrm_TapWaterU::kMaxOppZonnColl};
constexpr TStoredReal kStoredNTapToestel{"NTapToestel", kMinPositiveValue, Tfrm_TapWaterU::kMaxNTapwater};

} // namespace

bool IsAndersTapWaterU(int tapWaterOpw)
{
    return tapWaterOpw >= 10 && tapWaterOpw <= 12;
}

TEnGroupTapWaterU::TEnGroupTapWaterU(TDataNode *parent) : TEnGroupTapWater(parent) {}

TEnGebrArray TEnGroupTapWaterU::GetResults(double mj) const
{
    // Each of the generators 0 to 12 stands in exactly one of the three carrier lists. The
    // "anders" generators are spread over them, 10, 11 and 12 each in a different list. A new
    // generator needs a place here as well as in the table of FillProject.
    return EnergyPostByCode(mj, FTapWaterOpw, {0, 8, 10}, {1, 2, 3, 4, 5, 6, 7, 11}, {9, 12});
}

TEnGebrArray TEnGroupTapWaterU::GetResults(const TEpuProjectData &root) const
{
    return GetResults(root.GetResultaten()->GetQprimTap());
}

void TEnGroupTapWaterU::FillProject(TEpEngineObject *anEpProject)
{
    TEpuProjectData *root = EpuRoot(anEpProject);
    if (!root)
        return;
    TEpuWarmtapwatersysteemData &systeem = *root->GetWarmtapwatersysteem();
    // The engine's generator codes of the component's generators 0 to 12.
    constexpr std::array<uint8_t, 13> kOpwekkingsToestel = {0, 1, 9, 2, 3, 4, 10, 5, 7, 6, 11, 11, 11};
    // The component's code is the index: generator 2 becomes 9 and generator 7 becomes 5. The
    // "anders" generators 10 to 12 all become 11, so the engine sees one kind and their carriers
    // are told apart only in GetResults. A code outside the table leaves the engine's generator as
    // it was.
    if (FTapWaterOpw >= 0 && FTapWaterOpw < static_cast<int>(kOpwekkingsToestel.size()))
        systeem.SetOpwekkingsToestel(kOpwekkingsToestel[static_cast<size_t>(FTapWaterOpw)]);
    systeem.SetSysteemDistributie(EngineWaarde<uint8_t>(FDistrSystem));
    systeem.SetDetailleringToestel(1);
    systeem.SetNopwTap(FNTapToestel);
    systeem.SetAfleverset(FAfleverset);

    // Both values are converted before the collector takes either, so it does not end up with a
    // new orientation beside an old tilt.
    const uint8_t orientatie = EngineOrientatie(FOrientatie);
    const auto helling = EngineWaarde<int16_t>(FHellingZonnColl);
    TEpuCollectorTapwaterData &collector = *root->GetCollectorenTapwater()->GetItems(0);
    collector.SetOrientatie(orientatie);
    collector.SetHelling(helling);
    collector.SetAzeTap(FOppZonnColl);
}

void TEnGroupTapWaterU::SetTapWtrStringsTGVWarmteOpw(int warmteOpwekking)
{
    const bool warmteKracht = IsWarmteKrachtU(warmteOpwekking);
    // Goes through a virtual method, so the data class needs no form; the UI class adds or removes
    // the choice in the list.
    ShowWarmteKrachtItem(warmteKracht);
    // Only a choice that has become impossible is changed. It is not remembered: when cogeneration
    // comes back, the generator stays at 0 until the user picks 7 again.
    if (!warmteKracht && FTapWaterOpw == 7)
        FTapWaterOpw = 0;
}

void TEnGroupTapWaterU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupTapWaterU"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FOppZonnColl, kStoredOppZonnColl);
    WriteStoredReal(writer, FNTapToestel, kStoredNTapToestel);
    writer.WriteInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    writer.WriteInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    writer.WriteInteger(FOrientatie, QStringLiteral("Orientatie"));
    writer.WriteInteger(FDistrSystem, QStringLiteral("DistrSystem"));
    writer.WriteInteger(FPercTapwZonnColl, QStringLiteral("PercTapwZonnColl"));
    writer.WriteInteger(FPercVerwZonnColl, QStringLiteral("PercVerwZonnColl"));
    writer.WriteBoolean(FAfleverset, QStringLiteral("Afleverset"));
    writer.EndSection();
}

void TEnGroupTapWaterU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupTapWaterU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FOppZonnColl, kStoredOppZonnColl, *this);
    ReadStoredReal(reader, FNTapToestel, kStoredNTapToestel, *this);
    reader.ReadInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    reader.ReadInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    reader.ReadInteger(FOrientatie, QStringLiteral("Orientatie"));
    reader.ReadInteger(FDistrSystem, QStringLiteral("DistrSystem"));
    reader.ReadInteger(FPercTapwZonnColl, QStringLiteral("PercTapwZonnColl"));
    reader.ReadInteger(FPercVerwZonnColl, QStringLiteral("PercVerwZonnColl"));
    // Older streams do not have this item; the delivery set then keeps its value, which is false
    // in a new object.
    if (GetCookieVersion(magicCookie) >= 200)
        reader.ReadBoolean(FAfleverset, QStringLiteral("Afleverset"));
    reader.EndSection();
}

TEnGroupTapWaterU_UI::TEnGroupTapWaterU_UI(TDataNode *parent) : TEnGroupTapWaterU(parent)
{
    SetDescription(QStringLiteral("Warmtapwater"));
    SetCanChangeDescription(false);
    Form = frm_TapWaterU.data();
}

namespace {

// The climate of the module that holds the tap water; null without one.
const TEnGroupClimateU *ClimateOf(const TEnAlgemeen &tapWater)
{
    const TEnModule *module = tapWater.GetEnModule();
    // A climate of another type gives null as well, so callers have a single case to handle.
    return module ? dynamic_cast<const TEnGroupClimateU *>(module->GetClimate()) : nullptr;
}

} // namespace

void TEnGroupTapWaterU_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_TapWaterU *>(Form.data());
    if (!form)
        return;
    // The one form serves every utility building: its list may still be that of another building.
    if (const TEnGroupClimateU *climate = ClimateOf(*this))
        form->SetWarmteKrachtItem(climate->GetWarmteKracht());
    form->SetOppZonnColl(GetOppZonnColl());
    form->SetHellingZonnColl(GetHellingZonnColl());
    form->SetOrientatie(GetOrientatie());
    form->SetDistrSystem(GetDistrSystem());
    form->SetPercTapwZonnColl(GetPercTapwZonnColl());
    form->SetPercVerwZonnColl(GetPercVerwZonnColl());
    form->SetNTapToestel(GetNTapToestel());
    form->SetAfleverset(GetAfleverset());
    TEnGroupTapWaterU::FillForm();
    form->SetTapWaterOpw(GetTapWaterOpw());
    // Setting the generator has just put its default efficiency in place of the one shown above.
    // For 10 to 12 the user's own figure is therefore shown again; for 3 the default stays visible
    // while the stored value is untouched.
    if (IsAndersTapWaterU(GetTapWaterOpw()))
        form->SetNTapToestel(GetNTapToestel());
}

bool TEnGroupTapWaterU_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_TapWaterU *>(Form.data());
    if (!form)
        return true;
    // Validation comes before the first setter, so rejected input leaves the component as it was.
    if (!form->Validate())
        return false;
    SetOppZonnColl(form->GetOppZonnColl());
    SetNTapToestel(form->GetNTapToestel());
    SetHellingZonnColl(form->GetHellingZonnColl());
    SetTapWaterOpw(form->GetTapWaterOpw());
    SetOrientatie(form->GetOrientatie());
    SetDistrSystem(form->GetDistrSystem());
    SetPercTapwZonnColl(form->GetPercTapwZonnColl());
    SetPercVerwZonnColl(form->GetPercVerwZonnColl());
    SetAfleverset(form->GetAfleverset());
    return true;
}

void TEnGroupTapWaterU_UI::ShowWarmteKrachtItem(bool present)
{
    if (auto *form = qobject_cast<Tfrm_TapWaterU *>(Form.data()))
        form->SetWarmteKrachtItem(present);
}

TEnGroupTapWaterUN_UI::TEnGroupTapWaterUN_UI(TDataNode *parent) : TEnGroupTapWaterU_UI(parent)
{
    SetHelpContext(1222);
}

void TEnGroupTapWaterUN_UI::FillForm()
{
    TEnGroupTapWaterU_UI::FillForm();
    auto *form = qobject_cast<Tfrm_TapWaterU *>(Form.data());
    if (!form)
        return;
    // The mode is set on every fill, because the same form may last have served an existing
    // building.
    form->ShowNieuwbouw(true);
    const TEnGroupClimateU *climate = ClimateOf(*this);
    // Either kind of outside heat is enough to open the choice. Without a utility climate it stays
    // closed.
    form->SetAfleversetEnabled(climate && (climate->GetWarmteLevering() || climate->GetLeveringOpAfst()));
}

TEnGroupTapWaterUO_UI::TEnGroupTapWaterUO_UI(TDataNode *parent) : TEnGroupTapWaterU_UI(parent)
{
    SetHelpContext(1232);
}

void TEnGroupTapWaterUO_UI::FillForm()
{
    TEnGroupTapWaterU_UI::FillForm();
    // Needed even though nothing is added here: a new building shown earlier leaves the shared
    // form in its own mode.
    if (auto *form = qobject_cast<Tfrm_TapWaterU *>(Form.data()))
        form->ShowNieuwbouw(false);
}
