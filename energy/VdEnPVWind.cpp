// VdEnPVWind.cpp
#include "energy/VdEnPVWind.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdFEnPVWind.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPU_DATA.h"

#include <optional>

namespace {

// Feeds a building's PV field and wind electricity into the energy calculation, stores them in the
// project stream and exchanges them with the entry form. FillProject tries the new dwelling,
// existing dwelling and utility trees in turn and fills the first that matches. It also sets aside
// the wind electricity that GetEWind later returns, so a fill has to come before that post is
// read. The UI classes share one form, so each sets the controls it needs before the common
// filling puts in the values.
constexpr TStoredReal kStoredOppPV{"OppPV", kMinPositiveValue, Tfrm_PVWind::kMaxOppPV};
constexpr TStoredReal kStoredElektOpwWind{"ElektOpwWind", kMinPositiveValue, Tfrm_PVWind::kMaxElektOpwWind};

} // namespace

TEnPVWind::TEnPVWind(TDataNode *parent) : TEnAlgemeen(parent) {}

TEnGebrArray TEnPVWind::GetEWind() const
{
    // The figure comes from the last fill and not from FElektOpwWind, so a changed input shows
    // only after the next FillProject. With 3500 taken by the fill, entries 0 and 1 are both -3500
    // and the rest stay zero.
    TEnGebrArray post{};
    post[0] = -FWindGevuld;
    post[1] = -FWindGevuld;
    return post;
}

namespace {

// The peak power per m² of PV area [W/m²] of a cell type: 0 for "geen", 125 monocrystalline, 115
// multicrystalline and the engine's own figure for amorphous cells; none for an unknown type.
std::optional<double> PiekVermogen(int typeCel, double amorf)
{
    switch (typeCel) {
    case 0:
        return 0.0;
    case 1:
        return 125.0;
    case 2:
        return 115.0;
    case 3:
        return amorf;
    // No value is not the same as 0: a 0 is written to the engine, while for an unknown type the
    // callers skip SetSpv and the field keeps the peak power it had.
    default:
        return std::nullopt;
    }
}

} // namespace

template <class TRoot> void TEnPVWind::VulWoningPv(TRoot &root, bool epaW) const
{
    auto &velden = *root.GetPvCellen();
    // Without cells the dwelling has no field at all.
    if (FTypeCel == 0) {
        // A tree that is filled again may still hold the field of an earlier fill with cells, so
        // it has to be taken out and not just left unfilled.
        VerwijderEerste(velden);
        return;
    }
    // Every value is checked before the field is made or takes any of them. The EPA-W engine takes the
    // orientation item itself and its tilt code; the new-dwelling engine its own orientation code.
    const auto typeSysteem = EngineWaarde<uint8_t>(FSystUitvoering);
    const uint8_t orientatie = epaW ? EngineWaarde<uint8_t>(FOrientatiePV) : EngineOrientatie(FOrientatiePV);
    const auto helling = EngineWaarde<int16_t>(FHellingPV);
    auto &veld = EersteOfNieuw(velden, root);
    veld.SetTypeSysteem(typeSysteem);
    veld.SetOrientatie(orientatie);
    veld.SetHelling(helling);
    veld.SetApv(FOppPV);
    // Amorphous cells count for less in the EPA-W method.
    if (const std::optional<double> spv = PiekVermogen(FTypeCel, epaW ? 45 : 55))
        veld.SetSpv(*spv);
    VulStandaardBeschaduwing(veld);
}

void TEnPVWind::FillProject(TEpEngineObject *anEpProject)
{
    // Taken before the engine is chosen, so the wind post is up to date even when no tree matches
    // and nothing else is filled.
    FWindGevuld = FElektOpwWind;
    if (TEpwProjectData *woning = EpwRoot(anEpProject)) {
        VulWoningPv(*woning, false);
        return;
    }
    if (TEpwProjectData11 *bestaand = EpwRoot11(anEpProject)) {
        VulWoningPv(*bestaand, true);
        return;
    }
    TEpuProjectData *root = EpuRoot(anEpProject);
    if (!root)
        return;
    // Both values are checked before the field takes either.
    const uint8_t orientatie = EngineOrientatie(FOrientatiePV);
    const auto helling = EngineWaarde<int16_t>(FHellingPV);
    // Here the field is neither made nor removed, unlike in a dwelling's tree: item 0 is taken as
    // present.
    TEpuPvCelData &veld = *root->GetPvCellen()->GetItems(0);
    veld.SetOrientatie(orientatie);
    veld.SetHelling(helling);
    veld.SetApv(FOppPV);
    // "geen" keeps the field with no peak power.
    if (const std::optional<double> spv = PiekVermogen(FTypeCel, 55))
        veld.SetSpv(*spv);
}

void TEnPVWind::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnPVWind"), QString());
    TDataNode::WriteToStream(writer);
    // FWindGevuld is left out of the stream, so a newly loaded component gives a zero wind post
    // until its first fill.
    WriteStoredReal(writer, FOppPV, kStoredOppPV);
    WriteStoredReal(writer, FElektOpwWind, kStoredElektOpwWind);
    writer.WriteInteger(FOrientatiePV, QStringLiteral("OrientatiePV"));
    writer.WriteInteger(FHellingPV, QStringLiteral("HellingPV"));
    writer.WriteInteger(FSystUitvoering, QStringLiteral("SystUitvoering"));
    writer.WriteInteger(FTypeCel, QStringLiteral("TypeCel"));
    writer.EndSection();
}

void TEnPVWind::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnPVWind"));
    TDataNode::ReadFromStream(reader, magicCookie);
    // The same descriptor, with its name and limits, serves writing and reading; change both
    // methods together and keep their order equal.
    ReadStoredReal(reader, FOppPV, kStoredOppPV, *this);
    ReadStoredReal(reader, FElektOpwWind, kStoredElektOpwWind, *this);
    reader.ReadInteger(FOrientatiePV, QStringLiteral("OrientatiePV"));
    reader.ReadInteger(FHellingPV, QStringLiteral("HellingPV"));
    reader.ReadInteger(FSystUitvoering, QStringLiteral("SystUitvoering"));
    reader.ReadInteger(FTypeCel, QStringLiteral("TypeCel"));
    reader.EndSection();
}

TEnPVWind_UI::TEnPVWind_UI(TDataNode *parent) : TEnPVWind(parent)
{
    Form = frm_PVWind;
    SetHelpContext(1223);
    SetDescription(QStringLiteral("PV / Windmolens"));
    SetCanChangeDescription(false);
}

void TEnPVWind_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_PVWind *>(Form.data());
    if (!form) {
        TEnPVWind::FillForm();
        return;
    }
    form->SetOppPV(GetOppPV());
    form->SetHellingPV(GetHellingPV());
    form->SetElektOpwWind(GetElektOpwWind());
    TEnPVWind::FillForm();
    form->SetTypeCel(GetTypeCel());
    form->SetOrientatiePV(GetOrientatiePV());
}

bool TEnPVWind_UI::ReadPVForm(bool systUitvoering)
{
    // Without a form there is nothing to take back, which counts as success. A failed validation
    // returns before the first setter, so the component keeps all its old values.
    auto *form = qobject_cast<Tfrm_PVWind *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetTypeCel(form->GetTypeCel(GetTypeCel()));
    SetOppPV(form->GetOppPV());
    SetOrientatiePV(form->GetOrientatiePV(GetOrientatiePV()));
    SetHellingPV(form->GetHellingPV());
    SetElektOpwWind(form->GetElektOpwWind());
    if (systUitvoering)
        SetSystUitvoering(form->GetSystUitvoering(GetSystUitvoering()));
    return true;
}

void TEnPVWindW_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_PVWind *>(Form.data())) {
        form->SetSysUitvVisible(true);
        form->SetSystUitvoering(GetSystUitvoering());
        // The type of the parent module tells the two kinds of dwelling apart. Any other parent,
        // or none, gives null from the cast and counts as a new dwelling.
        const bool bestaand = dynamic_cast<const TEnModule_WO *>(GetParent()) != nullptr;
        form->ShowHellingControls(!bestaand, bestaand);
    }
    TEnPVWind_UI::FillForm();
}

bool TEnPVWindW_UI::ReadForm()
{
    return ReadPVForm(true);
}

void TEnPVWindU_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_PVWind *>(Form.data())) {
        // A dwelling may have used the same form before and left the inverter list visible, so it
        // is hidden explicitly.
        form->SetSysUitvVisible(false);
        form->ShowHellingControls(true, false);
    }
    TEnPVWind_UI::FillForm();
}

bool TEnPVWindU_UI::ReadForm()
{
    return ReadPVForm(false);
}
