// VdEnClimU.cpp
#include "energy/VdEnClimU.h"

#include "core/VdReadWrite.h"
#include "energy/VdFEnClimU.h"

bool IsWarmteKrachtU(int warmteOpwekking)
{
    return (warmteOpwekking >= 7 && warmteOpwekking <= 10) || warmteOpwekking == 21;
}

bool IsWarmtePompU(int warmteOpwekking)
{
    return (warmteOpwekking >= 4 && warmteOpwekking <= 6) || warmteOpwekking == 15 ||
           (warmteOpwekking >= 22 && warmteOpwekking <= 25);
}

bool IsAndersWarmteU(int warmteOpwekking)
{
    return warmteOpwekking >= 12 && warmteOpwekking <= 14;
}

bool IsAndersKoelingU(int koeling)
{
    return koeling >= 7 && koeling <= 9;
}

double ThermischeOmzetting(int warmteOpwekking)
{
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

void TEnGroupClimateU::SetWarmteOpwekking(int value)
{
    if (value == FWarmteOpwekking)
        return;
    FWarmteOpwekking = value;
    WarmteOpwChanged();
}

void TEnGroupClimateU::SetNsys(double value)
{
    FNsys = value;
    ShowNsysOnForm();
}

TEnGebrArray TEnGroupClimateU::GetResultsVerw(double mj) const
{
    return EnergyPostByCode(mj, FWarmteOpwekking, {3, 4, 5, 6, 13, 15},
                            {1, 2, 7, 8, 9, 10, 12, 16, 21, 22, 23, 24, 25}, {11, 14});
}

TEnGebrArray TEnGroupClimateU::GetResultsKoel(double mj) const
{
    return EnergyPostByCode(mj, FKoeling, {1, 4, 5, 6, 8}, {3, 7}, {2, 9});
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

void TEnGroupClimateU::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupClimateU"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FNWtw, QStringLiteral("NWtw"));
    writer.WriteDouble(FToevoerCap, QStringLiteral("ToevoerCap"));
    writer.WriteDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    writer.WriteInteger(FWtw, QStringLiteral("Wtw"));
    writer.WriteInteger(FTransKoude, QStringLiteral("TransKoude"));
    writer.WriteInteger(FTerugReg, QStringLiteral("TerugReg"));
    writer.WriteInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    writer.WriteInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    writer.WriteInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    writer.WriteInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    writer.WriteInteger(FKoeling, QStringLiteral("Koeling"));
    writer.WriteInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    writer.WriteDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
    writer.WriteDouble(FNOpwKoeling, QStringLiteral("NOpwKoeling"));
    writer.WriteDouble(FMaxVentN, QStringLiteral("MaxVentN"));
    writer.WriteDouble(FGemVentNBuiten, QStringLiteral("GemVentNBuiten"));
    writer.WriteDouble(FGemVentNTijdens, QStringLiteral("GemVentNTijdens"));
    writer.WriteInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    writer.WriteInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    writer.WriteBoolean(FVentForfait, QStringLiteral("VentForfait"));
    writer.WriteDouble(FVentAsVermogen, QStringLiteral("VentAsVermogen"));
    writer.WriteInteger(FVentRegeling, QStringLiteral("VentRegeling"));
    writer.WriteBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
    writer.WriteDouble(FNsys, QStringLiteral("Nsys"));
    writer.WriteBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
    FNsysLeidingen.Write(writer);
    writer.EndSection();
}

void TEnGroupClimateU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupClimateU"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadDouble(FNWtw, QStringLiteral("NWtw"));
    reader.ReadDouble(FToevoerCap, QStringLiteral("ToevoerCap"));
    reader.ReadDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    reader.ReadInteger(FWtw, QStringLiteral("Wtw"));
    reader.ReadInteger(FTransKoude, QStringLiteral("TransKoude"));
    reader.ReadInteger(FTerugReg, QStringLiteral("TerugReg"));
    reader.ReadInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    reader.ReadInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    reader.ReadInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    reader.ReadInteger(FTransWarmte, QStringLiteral("TransWarmte"));
    reader.ReadInteger(FKoeling, QStringLiteral("Koeling"));
    reader.ReadInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    reader.ReadDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
    reader.ReadDouble(FNOpwKoeling, QStringLiteral("NOpwKoeling"));
    reader.ReadDouble(FMaxVentN, QStringLiteral("MaxVentN"));
    reader.ReadDouble(FGemVentNBuiten, QStringLiteral("GemVentNBuiten"));
    reader.ReadDouble(FGemVentNTijdens, QStringLiteral("GemVentNTijdens"));
    reader.ReadInteger(FNatVentBuiten, QStringLiteral("NatVentBuiten"));
    reader.ReadInteger(FNatVentTijdens, QStringLiteral("NatVentTijdens"));
    if (GetCookieVersion(magicCookie) >= 200) {
        reader.ReadBoolean(FVentForfait, QStringLiteral("VentForfait"));
        reader.ReadDouble(FVentAsVermogen, QStringLiteral("VentAsVermogen"));
        reader.ReadInteger(FVentRegeling, QStringLiteral("VentRegeling"));
        reader.ReadBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
        reader.ReadDouble(FNsys, QStringLiteral("Nsys"));
        reader.ReadBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
        FNsysLeidingen.Read(reader);
    }
    reader.EndSection();
}

TEnGroupClimateU_UI::TEnGroupClimateU_UI(TDataNode *parent) : TEnGroupClimateU(parent)
{
    SetDescription(QStringLiteral("Klimaatsysteem"));
    SetCanChangeDescription(false);
}

TEnGroupClimateU_UI::~TEnGroupClimateU_UI()
{
    if (Tfrm_ClimateU *form = ClimateForm())
        form->OnWarmteOpwekkingChange.Release(this);
}

Tfrm_ClimateU *TEnGroupClimateU_UI::ClimateForm() const
{
    return qobject_cast<Tfrm_ClimateU *>(Form.data());
}

void TEnGroupClimateU_UI::BindWarmteOpwekkingChange()
{
    if (Tfrm_ClimateU *form = ClimateForm())
        form->OnWarmteOpwekkingChange.Bind([this](QObject *sender) { WarmteOpwekkingChange(sender); }, this);
}

// ---- New buildings ------------------------------------------------------------------------------------

TEnGroupClimateUN_UI::TEnGroupClimateUN_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1221);
    Form = frm_ClimateUN.data();
}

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
    if (IsAndersKoelingU(GetKoeling()))
        form->SetNOpwKoeling(GetNOpwKoeling());
    if (GetWtw() == 5)
        form->SetNWtw(GetNWtw());
}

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
    if (form && form->OnNsysChanged.Owner() == this)
        form->SetNsys(GetNsys());
}

// ---- Existing buildings -------------------------------------------------------------------------------

TEnGroupClimateUO_UI::TEnGroupClimateUO_UI(TDataNode *parent) : TEnGroupClimateU_UI(parent)
{
    SetHelpContext(1231);
    Form = frm_ClimateUO.data();
}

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

void TEnGroupClimateUO_UI::SetActions()
{
    TEnGroupClimateU_UI::SetActions();
    BindWarmteOpwekkingChange();
}
