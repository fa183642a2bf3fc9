// VdEnClimW.cpp
#include "energy/VdEnClimW.h"

#include "core/VdReadWrite.h"
#include "energy/VdFEnClimW.h"

void TNsysLeidingen::Write(IWriter &writer) const
{
    writer.WriteDouble(PcircAlg, QStringLiteral("Nsys_PcircAlg"));
    writer.WriteDouble(LcircAlg, QStringLiteral("Nsys_LcircAlg"));
    writer.WriteDouble(PcircInd, QStringLiteral("Nsys_PcircInd"));
    writer.WriteDouble(LcircInd, QStringLiteral("Nsys_LPcircInd"));
    writer.WriteDouble(TcircGem, QStringLiteral("Nsys_TcircGem"));
    writer.WriteDouble(TcircExt, QStringLiteral("Nsys_TcircExt"));
    writer.WriteDouble(PwdAlg, QStringLiteral("Nsys_PwdAlg"));
    writer.WriteDouble(LwdAlg, QStringLiteral("Nsys_LwdAlg"));
    writer.WriteDouble(PwdInd, QStringLiteral("Nsys_PwdInd"));
    writer.WriteDouble(LwdInd, QStringLiteral("Nsys_LwdcInd"));
    writer.WriteDouble(TwdGem, QStringLiteral("Nsys_TwdGem"));
    writer.WriteDouble(TwdExt, QStringLiteral("Nsys_TwdExt"));
}

void TNsysLeidingen::Read(IReader &reader)
{
    reader.ReadDouble(PcircAlg, QStringLiteral("Nsys_PcircAlg"));
    reader.ReadDouble(LcircAlg, QStringLiteral("Nsys_LcircAlg"));
    reader.ReadDouble(PcircInd, QStringLiteral("Nsys_PcircInd"));
    reader.ReadDouble(LcircInd, QStringLiteral("Nsys_LPcircInd"));
    reader.ReadDouble(TcircGem, QStringLiteral("Nsys_TcircGem"));
    reader.ReadDouble(TcircExt, QStringLiteral("Nsys_TcircExt"));
    reader.ReadDouble(PwdAlg, QStringLiteral("Nsys_PwdAlg"));
    reader.ReadDouble(LwdAlg, QStringLiteral("Nsys_LwdAlg"));
    reader.ReadDouble(PwdInd, QStringLiteral("Nsys_PwdInd"));
    reader.ReadDouble(LwdInd, QStringLiteral("Nsys_LwdcInd"));
    reader.ReadDouble(TwdGem, QStringLiteral("Nsys_TwdGem"));
    reader.ReadDouble(TwdExt, QStringLiteral("Nsys_TwdExt"));
}

TEnGroupClimateW::TEnGroupClimateW(TDataNode *parent) : TEnGroupClimate(parent) {}

TEnGebrArray TEnGroupClimateW::GetVerwEnGebr(TEpEngineObject *) const
{
    return {};
}

TEnGebrArray TEnGroupClimateW::GetHulpVerwEnGebr(TEpEngineObject *) const
{
    return {};
}

void TEnGroupClimateW::SetWarmteOpwekking(int value)
{
    if (value == FWarmteOpwekking)
        return;
    FWarmteOpwekking = value;
    WarmteOpwChanged();
}

void TEnGroupClimateW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupClimateW"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteDouble(FNWtw, QStringLiteral("NWtw"));
    writer.WriteInteger(FWtw, QStringLiteral("Wtw"));
    writer.WriteInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    writer.WriteInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    writer.WriteInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    writer.WriteInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    writer.WriteDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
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
    writer.WriteDouble(FNsys, QStringLiteral("Nsys"));
    writer.WriteBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
    FNsysLeidingen.Write(writer);
    writer.WriteBoolean(FKoeling, QStringLiteral("Koeling aanwezig"));
    writer.EndSection();
}

void TEnGroupClimateW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupClimateW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    reader.ReadDouble(FNWtw, QStringLiteral("NWtw"));
    reader.ReadInteger(FWtw, QStringLiteral("Wtw"));
    reader.ReadInteger(FVentVoorz, QStringLiteral("VentVoorz"));
    reader.ReadInteger(FWarmteOpwekking, QStringLiteral("WarmteOpwekking"));
    reader.ReadInteger(FAanvoerTemp, QStringLiteral("AanvoerTemp"));
    reader.ReadInteger(FWaakVlamCnt, QStringLiteral("WaakVlamCnt"));
    reader.ReadDouble(FNOpwWarmte, QStringLiteral("NOpwWarmte"));
    reader.ReadInteger(FTypeElektMotor, QStringLiteral("TypeElektMotor"));
    reader.ReadInteger(FTypeVerwLichamen, QStringLiteral("TypeVerwLichamen"));
    if (version < 200) {
        double dropped = 0.0;
        int32_t droppedCount = 0;
        reader.ReadDouble(dropped, QStringLiteral("AgKoel"));
        reader.ReadDouble(dropped, QStringLiteral("PasKoelMach"));
        reader.ReadInteger(droppedCount, QStringLiteral("AantKoelMach"));
    }
    if (version > 119) {
        reader.ReadBoolean(FIndvBemetering, QStringLiteral("IndvBemetering"));
        reader.ReadBoolean(FLeidOnverwRuimte, QStringLiteral("LeidOnverwRuimte"));
        reader.ReadBoolean(FLeidIsolatie, QStringLiteral("LeidIsolatie"));
        reader.ReadBoolean(FPompSchak, QStringLiteral("PompSchak"));
        reader.ReadBoolean(FElecOntsteking, QStringLiteral("ElecOntsteking"));
        reader.ReadBoolean(FBinnenTSchil, QStringLiteral("BinnenTSchil"));
        reader.ReadBoolean(FOptmAfreg, QStringLiteral("OptmAfreg"));
    }
    if (version > 199) {
        reader.ReadBoolean(FLeveringOpAfst, QStringLiteral("LeveringOpAfst"));
        reader.ReadDouble(FNsys, QStringLiteral("Nsys"));
        reader.ReadBoolean(FNsysMethodForfaitair, QStringLiteral("NsysMethodForfaitair"));
        FNsysLeidingen.Read(reader);
        reader.ReadBoolean(FKoeling, QStringLiteral("Koeling aanwezig"));
    }
    if (FAanvoerTemp == 3)
        FAanvoerTemp = 2;
    reader.EndSection();
}

TEnGroupClimateW_UI::TEnGroupClimateW_UI(TDataNode *parent) : TEnGroupClimateW(parent)
{
    SetDescription(QStringLiteral("Klimaatsysteem"));
    SetCanChangeDescription(false);
    Form = frm_ClimateW.data();
}

TEnGroupClimateW_UI::~TEnGroupClimateW_UI()
{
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
    if (GetWtw() == 6)
        form->SetNWtw(GetNWtw());
}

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
    SetWarmteOpwekking(form->GetWarmteOpwekking());
    SetAanvoerTemp(form->GetAanvoerTemp());
    SetTypeVerwLichamen(form->GetTypeVerwLichamen());
    SetWaakVlamCnt(form->GetWaakVlamCnt());
    SetNWtw(form->GetNWtw());
    SetNOpwWarmte(form->GetNOpwWarmte());
    return true;
}

void TEnGroupClimateW_UI::SetActions()
{
    TEnGroupClimateW::SetActions();
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnWarmteOpwekkingChange.Bind([this](QObject *sender) { WarmteOpwekkingChange(sender); }, this);
}

// ---- New dwellings ------------------------------------------------------------------------------------

TEnGroupClimateWN_UI::TEnGroupClimateWN_UI(TDataNode *parent) : TEnGroupClimateW_UI(parent)
{
    SetWarmteOpwekking(16);
    SetHelpContext(1206);
}

TEnGroupClimateWN_UI::~TEnGroupClimateWN_UI()
{
    if (auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data()))
        form->OnNsysChanged.Release(this);
}

void TEnGroupClimateWN_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return;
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
    if (!form)
        return true;
    SetLeveringOpAfst(form->GetLeveringOpAfst());
    SetNsysMethodForfaitair(form->GetNsysMethodForfaitair());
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
                if (auto *shown = qobject_cast<Tfrm_ClimateW *>(Form.data()))
                    shown->ShowCalculated(GetNOpwWarmte(), GetNsys());
            },
            this);
}

// ---- Existing dwellings -------------------------------------------------------------------------------

TEnGroupClimateWO_UI::TEnGroupClimateWO_UI(TDataNode *parent) : TEnGroupClimateW_UI(parent)
{
    SetWarmteOpwekking(104);
    SetHelpContext(1213);
}

void TEnGroupClimateWO_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_ClimateW *>(Form.data());
    if (!form)
        return;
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
    default:
        code = 103;
        break;
    }
    SetWarmteOpwekking(code);
}
