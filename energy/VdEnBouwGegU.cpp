// VdEnBouwGegU.cpp
#include "energy/VdEnBouwGegU.h"

#include "controls/C_Edit.h"
#include "core/VdActions.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdFEnBouwGegU.h"
#include "engines/utility/EPU_DATA.h"

namespace {

constexpr TStoredReal kStoredOppToegangsDeur{"OppToegangsDeur", kMinPositiveValue,
                                             Tfrm_BouwkGegU::kMaxOppervlak};

// Writing and reading both walk this table, so the keys are asked for in the order they were
// stored, independent of the enum's numbering. Changing the order or a key affects existing files.
const std::array<std::pair<TWindOrientatie, const char *>, kWindOrientatieCount> kStreamOrder = {{
    {woZW, "ZonW_ZW"},
    {woZ, "ZonW_Z"},
    {woZO, "ZonW_ZO"},
    {woNO, "ZonW_NO"},
    {woNW, "ZonW_NW"},
    {woW, "ZonW_W"},
    {woO, "ZonW_O"},
    {woN, "ZonW_N"},
}};

// The key keeps the blanks it was first stored with.
const QString kTypeSchilKey = QStringLiteral("TypeSchil   ");

// The existing-building variant's shading actions, in the order they are made and bound.
const std::array<std::pair<TWindOrientatie, const char *>, kWindOrientatieCount> kZonweringActions = {{
    {woN, "NChanged"},
    {woO, "OChanged"},
    {woZ, "ZChanged"},
    {woW, "WChanged"},
    {woNO, "NOChanged"},
    {woNW, "NWChanged"},
    {woZO, "ZOChanged"},
    {woZW, "ZWChanged"},
}};

// Passes the owner with each release: the same pointer that TEnBouwGegUO_UI::SetActions hands to
// Bind.
void ReleaseZonweringEvents(Tfrm_BouwkGegU &form, const void *owner)
{
    for (int o = 0; o < kWindOrientatieCount; ++o)
        form.OnZonweringChanged(static_cast<TWindOrientatie>(o)).Release(owner);
}

// Puts an empty handler on every orientation without asking who bound the previous one, so a node
// can start from a form that another node used before.
void UnbindZonweringEvents(Tfrm_BouwkGegU &form)
{
    for (int o = 0; o < kWindOrientatieCount; ++o)
        form.OnZonweringChanged(static_cast<TWindOrientatie>(o)).Bind(nullptr, nullptr);
}

} // namespace

TEnBouwGegU::TEnBouwGegU(TDataNode *parent) : TEnBouwGeg(parent) {}

// Walks the constructions of the first sector and handles each transparent part in two steps:
// first it puts the operation list's number in the part, then it replaces that number by the
// engine's code. Without a utility project behind the engine object nothing is changed.
void TEnBouwGegU::FillProject(TEpEngineObject *anEpProject)
{
    TEpuProjectData *root = EpuRoot(anEpProject);
    if (!root)
        return;
    // The facade of each outside-air code -1 (south) .. -8 (south-east).
    constexpr std::array<TWindOrientatie, 8> kGevel = {woZ, woZW, woW, woNW, woN, woNO, woO, woZO};
    TEpuScheidingsconstructiesData &constructies = *EpuSector0(*root).GetScheidingsConstructies();
    for (int c = 0; c < constructies.Count(); ++c) {
        TEpuScheidingsConstructieData &constructie = *constructies.GetItems(c);
        const int32_t orientatie = constructie.GetOrientatie();
        TEpuTranspDelen &delen = *constructie.GetTranspDelen();
        for (int d = 0; d < delen.Count(); ++d) {
            TEpuTransparantDeel &deel = *delen.GetItems(d);
            if (orientatie == 0)
                deel.SetZonwering(0);
            else if (orientatie <= -1 && orientatie >= -8)
                deel.SetZonwering(EngineWaarde<uint8_t>(FZonW[kGevel[static_cast<size_t>(-orientatie - 1)]]));
            // "geen", "handbediend" and "automatisch" in the engine's codes.
            switch (deel.GetZonwering()) {
            case 0:
                deel.SetZonwering(2);
                break;
            case 1:
                deel.SetZonwering(0);
                break;
            case 2:
                deel.SetZonwering(1);
                break;
            default:
                break;
            }
        }
        // The ground floor's edge along the perimeter. A floor on the ground without such a bridge has no
        // edge to give it.
        TEpuKoudebruggenLS &bruggen = *constructie.GetKoudebruggenLS();
        // The count is tested before the first bridge is fetched; only that first one takes the
        // perimeter, further bridges keep their length.
        if (orientatie == -11 && bruggen.Count() > 0)
            bruggen.GetItems(0)->SetLengte(GetPeriMeter());
    }
}

// The section holds the node's own data first, then the perimeter, the shadings, the doors and the
// envelope type. ReadFromStream follows the same order, so a field added here needs its
// counterpart there.
void TEnBouwGegU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnBouwGegU"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, GetPeriMeter(), kStoredPeriMeter);
    for (const auto &[o, key] : kStreamOrder)
        writer.WriteInteger(FZonW[o], QLatin1String(key));
    writer.WriteInteger(FToegangsDeur, QStringLiteral("ToegangsDeur"));
    writer.WriteInteger(FTypeSchil, kTypeSchilKey);
    WriteStoredReal(writer, FOppToegangsDeur, kStoredOppToegangsDeur);
    writer.EndSection();
}

void TEnBouwGegU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnBouwGegU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    // The perimeter is reached through the base's setter, so it is read into a local first and
    // then handed over.
    double periMeter = 0.0;
    ReadStoredReal(reader, periMeter, kStoredPeriMeter, *this);
    SetPeriMeter(periMeter);
    for (const auto &[o, key] : kStreamOrder)
        reader.ReadInteger(FZonW[o], QLatin1String(key));
    reader.ReadInteger(FToegangsDeur, QStringLiteral("ToegangsDeur"));
    reader.ReadInteger(FTypeSchil, kTypeSchilKey);
    ReadStoredReal(reader, FOppToegangsDeur, kStoredOppToegangsDeur, *this);
    reader.EndSection();
}

TEnBouwGegU_UI::TEnBouwGegU_UI(TDataNode *parent) : TEnBouwGegU(parent)
{
    Form = frm_BouwkGegU;
    SetCanChangeDescription(false);
}

TEnBouwGegU_UI::~TEnBouwGegU_UI()
{
    // The form is a shared one that can outlive this node, and its handlers hold pointers to
    // actions in the node's action list. They are released here, in the derived destructor, while
    // the base that keeps the list still exists.
    if (auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data()))
        ReleaseZonweringEvents(*form, this);
}

void TEnBouwGegU_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data())) {
        form->SetPeriMeter(GetPeriMeter());
        for (int o = 0; o < kWindOrientatieCount; ++o)
            form->SetZonW(static_cast<TWindOrientatie>(o), GetZonW(static_cast<TWindOrientatie>(o)));
        form->SetOppToegangsDeur(GetOppToegangsDeur());
        form->SetTypeSchil(GetTypeSchil());
        form->SetToegangsDeur(GetToegangsDeur());
    }
    TEnBouwGegU::FillForm();
}

bool TEnBouwGegU_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data());
    if (!form)
        return true;
    // Validation comes before the first setter, so refused input leaves the whole node as it was.
    if (!form->Validate())
        return false;
    SetPeriMeter(form->GetPeriMeter());
    for (int i = 0; i < kWindOrientatieCount; ++i) {
        const auto o = static_cast<TWindOrientatie>(i);
        // The node's present value goes along with each question to the form, so the order of
        // asking and storing matters per orientation only.
        SetZonW(o, form->GetZonW(o, GetZonW(o)));
    }
    SetOppToegangsDeur(form->GetOppToegangsDeur());
    SetTypeSchil(form->GetTypeSchil(GetTypeSchil()));
    SetToegangsDeur(form->GetToegangsDeur(GetToegangsDeur()));
    return true;
}

void TEnBouwGegU_UI::SetActions()
{
    // The base's actions are set first, then the shading events are cleared, because the shared
    // form may still carry the handlers of an existing-building node.
    TEnBouwGegU::SetActions();
    if (auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data()))
        UnbindZonweringEvents(*form);
}

TEnBouwGegUN_UI::TEnBouwGegUN_UI(TDataNode *parent) : TEnBouwGegU_UI(parent)
{
    SetHelpContext(1220);
}

void TEnBouwGegUN_UI::FillForm()
{
    // The form serves both variants, so each one sets the visibility of both groups on every fill
    // rather than relying on what the previous node left.
    if (auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data())) {
        form->SetPerimeterVisible(true);
        form->SetExtraVisible(false);
    }
    TEnBouwGegU_UI::FillForm();
}

TEnBouwGegUO_UI::TEnBouwGegUO_UI(TDataNode *parent) : TEnBouwGegU_UI(parent)
{
    SetHelpContext(1230);
    auto actions = std::make_unique<TTreeActionList>(this);
    // Each action is made under the name by which SetActions later looks it up; both loops use
    // kZonweringActions, which keeps the names equal.
    for (const auto &[o, name] : kZonweringActions)
        actions->AddNewAction(
            QLatin1String(name), [](QObject *) {}, 0);
    SetActionList(std::move(actions));
}

void TEnBouwGegUO_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data());
    if (!form) {
        TEnBouwGegU_UI::FillForm();
        return;
    }
    // The events are unbound before the values go in, so a shading change caused by filling cannot
    // reach an action, of this node or of the one shown before. SetActions binds them again at the
    // end, when the form holds this node's values.
    UnbindZonweringEvents(*form);
    form->SetPerimeterVisible(false);
    form->SetExtraVisible(true);
    TEnBouwGegU_UI::FillForm();
    SetActions();
}

void TEnBouwGegUO_UI::SetActions()
{
    // Must come first: the inherited method clears all shading events and would otherwise undo the
    // bindings made below.
    TEnBouwGegU_UI::SetActions();
    auto *form = qobject_cast<Tfrm_BouwkGegU *>(Form.data());
    if (!form || !GetActionList())
        return;
    for (const auto &[o, name] : kZonweringActions) {
        const int index = GetActionList()->GetActionIndexByName(QLatin1String(name));
        // An orientation whose action is not in the list simply stays unbound.
        if (index < 0)
            continue;
        TLogAbleAction *action = GetActionList()->LogActions(index);
        // The handler keeps a bare pointer to the action, so it may not outlive the action list.
        // Passing this as owner is what lets the destructor release it.
        form->OnZonweringChanged(o).Bind([action](QObject *sender) { action->LogExecute(sender); }, this);
    }
}
