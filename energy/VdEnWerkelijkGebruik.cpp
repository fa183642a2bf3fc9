// VdEnWerkelijkGebruik.cpp
#include "energy/VdEnWerkelijkGebruik.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdFEnWerklkGebr.h"

namespace {

// The reference of an existing dwelling takes its electricity and gas from its floor area, beyond what the
// form takes.
constexpr TStoredReal kStoredElektrGebruik{"ElektrGebruik", 0.0, kMaxComputedReal};
// Unlike heat, gas and electricity may be zero and run up to the limit for computed values, so a
// reference above the form's maximum still fits the range.
constexpr TStoredReal kStoredGasGebruik{"GasGebruik", 0.0, kMaxComputedReal};
// Heat keeps to the form's own maximum and has a positive lower bound.
constexpr TStoredReal kStoredWarmteGebruik{"WarmteGebruik", kMinPositiveValue, Tfrm_WerklkGebr::kMaxGebruik};

} // namespace

TEnWerkelijkGebruik::TEnWerkelijkGebruik(TDataNode *parent) : TEnAlgemeen(parent) {}

// The three values go out in the order in which ReadFromStream takes them; both sides share the
// constants above for names and ranges.
void TEnWerkelijkGebruik::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnWerkelijkGebruik"), QString());
    TDataNode::WriteToStream(writer);
    WriteStoredReal(writer, FElektrGebruik, kStoredElektrGebruik);
    WriteStoredReal(writer, FGasGebruik, kStoredGasGebruik);
    WriteStoredReal(writer, FWarmteGebruik, kStoredWarmteGebruik);
    writer.EndSection();
}

void TEnWerkelijkGebruik::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    // The section opened here is closed after the last value, so the reader is left behind this
    // component's data.
    StartExpectedSection(reader, QStringLiteral("TEnWerkelijkGebruik"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FElektrGebruik, kStoredElektrGebruik, *this);
    ReadStoredReal(reader, FGasGebruik, kStoredGasGebruik, *this);
    ReadStoredReal(reader, FWarmteGebruik, kStoredWarmteGebruik, *this);
    reader.EndSection();
}

TEnWerkelijkGebruik_UI::TEnWerkelijkGebruik_UI(TDataNode *parent) : TEnWerkelijkGebruik(parent)
{
    Form = frm_WerklkGebr;
    SetHelpContext(1211);
    SetDescription(QStringLiteral("Werkelijk gebruik"));
    SetCanChangeDescription(false);
    // The component starts hidden, and nothing in this class shows it again.
    SetVisible(false);
}

void TEnWerkelijkGebruik_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_WerklkGebr *>(Form.data())) {
        form->SetGas(GetGasGebruik());
        form->SetElektriciteit(GetElektrGebruik());
        form->SetWarmte(GetWarmteGebruik());
    }
    // The base filling runs with or without the form, after the three values are in place.
    TEnWerkelijkGebruik::FillForm();
}

bool TEnWerkelijkGebruik_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WerklkGebr *>(Form.data());
    // A missing form counts as success and leaves the stored use as it is.
    if (!form)
        return true;
    // Checked before the first setter, so a refused entry changes none of the three values.
    if (!form->Validate())
        return false;
    SetGasGebruik(form->GetGas());
    SetElektrGebruik(form->GetElektriciteit());
    SetWarmteGebruik(form->GetWarmte());
    return true;
}
