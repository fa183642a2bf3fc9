// VdEnWerkelijkGebruik.cpp
#include "energy/VdEnWerkelijkGebruik.h"

#include "core/VdReadWrite.h"
#include "energy/VdFEnWerklkGebr.h"

TEnWerkelijkGebruik::TEnWerkelijkGebruik(TDataNode *parent) : TEnAlgemeen(parent) {}

void TEnWerkelijkGebruik::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnWerkelijkGebruik"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FElektrGebruik, QStringLiteral("ElektrGebruik"));
    writer.WriteDouble(FGasGebruik, QStringLiteral("GasGebruik"));
    writer.WriteDouble(FWarmteGebruik, QStringLiteral("WarmteGebruik"));
    writer.EndSection();
}

void TEnWerkelijkGebruik::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnWerkelijkGebruik"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FElektrGebruik, QStringLiteral("ElektrGebruik"));
    reader.ReadDouble(FGasGebruik, QStringLiteral("GasGebruik"));
    reader.ReadDouble(FWarmteGebruik, QStringLiteral("WarmteGebruik"));
    reader.EndSection();
}

TEnWerkelijkGebruik_UI::TEnWerkelijkGebruik_UI(TDataNode *parent) : TEnWerkelijkGebruik(parent)
{
    Form = frm_WerklkGebr;
    SetHelpContext(1211);
    SetDescription(QStringLiteral("Werkelijk gebruik"));
    SetCanChangeDescription(false);
    SetVisible(false);
}

void TEnWerkelijkGebruik_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_WerklkGebr *>(Form.data())) {
        form->SetGas(GetGasGebruik());
        form->SetElektriciteit(GetElektrGebruik());
        form->SetWarmte(GetWarmteGebruik());
    }
    TEnWerkelijkGebruik::FillForm();
}

bool TEnWerkelijkGebruik_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_WerklkGebr *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetGasGebruik(form->GetGas());
    SetElektrGebruik(form->GetElektriciteit());
    SetWarmteGebruik(form->GetWarmte());
    return true;
}
