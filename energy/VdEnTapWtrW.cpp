// VdEnTapWtrW.cpp
#include "energy/VdEnTapWtrW.h"

#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnClimW.h"
#include "energy/VdFEnTapWtrW.h"

TEnGroupTapWaterW::TEnGroupTapWaterW(TDataNode *parent) : TEnGroupTapWater(parent) {}

TEnGebrArray TEnGroupTapWaterW::GetTapWEnGebr(TEpEngineObject *) const
{
    return {};
}

void TEnGroupTapWaterW::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGroupTapWaterW"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FZonnCollectoren, QStringLiteral("ZonnCollectoren"));
    writer.WriteBoolean(FKeukenBoiler, QStringLiteral("KeukenBoiler"));
    writer.WriteBoolean(FVaatwasser, QStringLiteral("Vaatwasser"));
    writer.WriteBoolean(FBad, QStringLiteral("Bad"));
    writer.WriteDouble(FLengteCircLeid, QStringLiteral("LengteCircLeid"));
    writer.WriteDouble(FNTapToestel, QStringLiteral("NTapToestel"));
    writer.WriteDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    writer.WriteInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    writer.WriteInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    writer.WriteInteger(FCWKlasse, QStringLiteral("CWKlasse"));
    writer.WriteInteger(FBadruimteCnt, QStringLiteral("BadruimteCnt"));
    writer.WriteInteger(FAanrechtCnt, QStringLiteral("AanrechtCnt"));
    writer.WriteInteger(FZonnCollTbv, QStringLiteral("ZonnCollTbv"));
    writer.WriteInteger(FOrientatie, QStringLiteral("Orientatie"));
    writer.WriteBoolean(FBepLeid, QStringLiteral("BepLeid"));
    writer.WriteBoolean(FWatBespDouchkop, QStringLiteral("WatBespDouchkop"));
    writer.WriteBoolean(FCircLeid, QStringLiteral("CircLeid"));
    writer.WriteBoolean(FDouche, QStringLiteral("Douche"));
    writer.WriteBoolean(FIsoCircLeid, QStringLiteral("IsoCircLeid"));
    writer.EndSection();
}

void TEnGroupTapWaterW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGroupTapWaterW"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    reader.ReadBoolean(FZonnCollectoren, QStringLiteral("ZonnCollectoren"));
    reader.ReadBoolean(FKeukenBoiler, QStringLiteral("KeukenBoiler"));
    reader.ReadBoolean(FVaatwasser, QStringLiteral("Vaatwasser"));
    reader.ReadBoolean(FBad, QStringLiteral("Bad"));
    if (version < 200) {
        bool collectief = false;
        reader.ReadBoolean(collectief, QStringLiteral("CollectiefSyst"));
    }
    reader.ReadDouble(FLengteCircLeid, QStringLiteral("LengteCircLeid"));
    reader.ReadDouble(FNTapToestel, QStringLiteral("NTapToestel"));
    reader.ReadDouble(FOppZonnColl, QStringLiteral("OppZonnColl"));
    reader.ReadInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    reader.ReadInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    reader.ReadInteger(FCWKlasse, QStringLiteral("CWKlasse"));
    reader.ReadInteger(FBadruimteCnt, QStringLiteral("BadruimteCnt"));
    reader.ReadInteger(FAanrechtCnt, QStringLiteral("AanrechtCnt"));
    reader.ReadInteger(FZonnCollTbv, QStringLiteral("ZonnCollTbv"));
    reader.ReadInteger(FOrientatie, QStringLiteral("Orientatie"));
    if (version > 119) {
        reader.ReadBoolean(FBepLeid, QStringLiteral("BepLeid"));
        reader.ReadBoolean(FWatBespDouchkop, QStringLiteral("WatBespDouchkop"));
        reader.ReadBoolean(FCircLeid, QStringLiteral("CircLeid"));
        reader.ReadBoolean(FDouche, QStringLiteral("Douche"));
        reader.ReadBoolean(FIsoCircLeid, QStringLiteral("IsoCircLeid"));
    }
    // Only the appliances that can feed a circulation pipe keep its length.
    if (FTapWaterOpw != 10 && FTapWaterOpw != 11 && FTapWaterOpw != 12 && FTapWaterOpw != 20)
        FLengteCircLeid = 0.0;
    reader.EndSection();
}

TEnGroupTapWaterW_UI::TEnGroupTapWaterW_UI(TDataNode *parent) : TEnGroupTapWaterW(parent)
{
    SetDescription(QStringLiteral("Warmtapwater"));
    SetCanChangeDescription(false);
    Form = frm_TapWaterW.data();
}

Tfrm_TapWaterW *TEnGroupTapWaterW_UI::TapWaterForm() const
{
    return qobject_cast<Tfrm_TapWaterW *>(Form.data());
}

void TEnGroupTapWaterW_UI::FillForm()
{
    Tfrm_TapWaterW *form = TapWaterForm();
    if (!form)
        return;
    FillTapWaterToestelList();
    form->SetNTapToestel(GetNTapToestel());
    form->SetZonnCollTbv(GetZonnCollTbv());
    form->SetOppZonnColl(GetOppZonnColl());
    form->SetOrientatie(GetOrientatie());
    form->SetHellingZonnColl(GetHellingZonnColl());
    form->SetTapWaterOpw(GetTapWaterOpw());
    TEnGroupTapWaterW::FillForm();
    form->SetZonnCollectoren(GetZonnCollectoren());
}

bool TEnGroupTapWaterW_UI::ReadForm()
{
    Tfrm_TapWaterW *form = TapWaterForm();
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    SetTapWaterOpw(form->GetTapWaterOpw());
    SetNTapToestel(form->GetNTapToestel());
    SetZonnCollectoren(form->GetZonnCollectoren());
    SetZonnCollTbv(form->GetZonnCollTbv());
    SetOppZonnColl(form->GetOppZonnColl());
    SetHellingZonnColl(form->GetHellingZonnColl());
    SetOrientatie(form->GetOrientatie());
    return true;
}

TEnGroupTapWaterWN_UI::TEnGroupTapWaterWN_UI(TDataNode *parent) : TEnGroupTapWaterW_UI(parent)
{
    SetTapWaterOpw(13);
    SetHellingZonnColl(0);
    SetHelpContext(1207);
}

QList<int> TEnGroupTapWaterWN_UI::VerwijderdeToestellen(int verwToestel)
{
    if (IsWarmteKrachtW(verwToestel))
        return {9, 18};
    if (verwToestel == 11)
        return {};
    if (verwToestel >= 17 && verwToestel <= 19)
        return {9, 20};
    return {9, 18, 20};
}

void TEnGroupTapWaterWN_UI::FillTapWaterToestelList()
{
    if (Tfrm_TapWaterW *form = TapWaterForm())
        form->FillTapWaterToestelList(TapwaterToestelList, VerwijderdeToestellen(GetVerwToestel()));
}

void TEnGroupTapWaterWN_UI::FillForm()
{
    Tfrm_TapWaterW *form = TapWaterForm();
    if (!form)
        return;
    form->ShowNieuwbouw(true);
    TEnGroupTapWaterW_UI::FillForm();
    form->SetCWKlasse(GetCWKlasse());
    form->SetAanrechtCnt(GetAanrechtCnt());
    form->SetBadruimteCnt(GetBadruimteCnt());
    form->SetLengteCircLeid(GetLengteCircLeid());
    form->SetAfleversetState(GetAfleversetVoorTapwater());
}

bool TEnGroupTapWaterWN_UI::ReadForm()
{
    if (!TEnGroupTapWaterW_UI::ReadForm())
        return false;
    if (Tfrm_TapWaterW *form = TapWaterForm()) {
        SetCWKlasse(form->GetCWKlasse());
        SetAanrechtCnt(form->GetAanrechtCnt());
        SetBadruimteCnt(form->GetBadruimteCnt());
        SetLengteCircLeid(form->GetLengteCircLeid());
    }
    return true;
}

bool TEnGroupTapWaterWN_UI::WPAanwezig() const
{
    const int code = GetTapWaterOpw();
    return code == 10 || code == 11 || code == 12 || code == 17;
}

void TEnGroupTapWaterWN_UI::UpdateTapwNavVerwarming(int aVerwToestel, bool aLevOpAfstand)
{
    FAfleversetVoorTapwater = (IsWarmteKrachtW(aVerwToestel) && aLevOpAfstand) || aVerwToestel == 11;
    FVerwToestel = aVerwToestel;
    FLevOpAfstand = aLevOpAfstand;
    const int code = GetTapWaterOpw();
    switch (aVerwToestel) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 13:
    case 14:
    case 16:
        if (code == 9 || code == 18 || code == 20) {
            SetTapWaterOpw(10);
            SetNTapToestel(0.0);
        }
        return;
    case 11:
        SetTapWaterOpw(9);
        return;
    default:
        break;
    }
    if (IsWarmteKrachtW(aVerwToestel)) {
        if (aLevOpAfstand)
            SetTapWaterOpw(20);
        else if (code == 9 || code == 18) {
            SetTapWaterOpw(10);
            SetNTapToestel(0.0);
        }
    }
}

TEnGroupTapWaterWO_UI::TEnGroupTapWaterWO_UI(TDataNode *parent) : TEnGroupTapWaterW_UI(parent)
{
    SetHelpContext(1214);
    SetTapWaterOpw(22);
    SetHellingZonnColl(0);
}

void TEnGroupTapWaterWO_UI::FillTapWaterToestelList()
{
    if (Tfrm_TapWaterW *form = TapWaterForm())
        form->FillTapWaterToestelList(TapwaterToestelEPAList);
}

void TEnGroupTapWaterWO_UI::FillForm()
{
    Tfrm_TapWaterW *form = TapWaterForm();
    if (!form)
        return;
    form->ShowNieuwbouw(false);
    TEnGroupTapWaterW_UI::FillForm();
    form->SetKeukenBoiler(GetKeukenBoiler());
    form->SetVaatwasser(GetVaatwasser());
    form->SetBad(GetBad());
    form->SetDouche(GetDouche());
    form->SetBepLeid(GetBepLeid());
    form->SetWatBespDouchkop(GetWatBespDouchkop());
    form->SetCircLeid(GetCircLeid());
    form->SetIsoCircLeid(GetIsoCircLeid());
    form->SetAfleversetState(false);
}

bool TEnGroupTapWaterWO_UI::ReadForm()
{
    if (!TEnGroupTapWaterW_UI::ReadForm())
        return false;
    if (Tfrm_TapWaterW *form = TapWaterForm()) {
        SetKeukenBoiler(form->GetKeukenBoiler());
        SetVaatwasser(form->GetVaatwasser());
        SetBad(form->GetBad());
        SetDouche(form->GetDouche());
        SetBepLeid(form->GetBepLeid());
        SetWatBespDouchkop(form->GetWatBespDouchkop());
        SetCircLeid(form->GetCircLeid());
        SetIsoCircLeid(form->GetIsoCircLeid());
    }
    return true;
}
