// VdEnTapWtrW.cpp
#include "energy/VdEnTapWtrW.h"

#include "controls/C_Edit.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnEngine.h"
#include "energy/VdFEnTapWtrW.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPUutil.h"

#include <algorithm>

namespace {

// Holds the hot tap water input of a dwelling, fills the matching engine tree with it and reads
// the energy use back as a post. The base classes carry the stream and the form fields that new
// and existing dwellings share; the WN class serves the new-dwelling engine and the WO class the
// EPA engine, each with its own appliance codes. For new dwellings the heating appliance also
// counts: UpdateTapwNavVerwarming records it and corrects the tap-water choice, and the appliance
// list and the fill then rely on what it recorded. Both fills convert the values that need
// checking before they touch the tree, then fill the installation and lastly the solar collector.
constexpr TStoredReal kStoredLengteCircLeid{"LengteCircLeid", kMinPositiveValue,
                                            Tfrm_TapWaterW::kMaxLengteCircLeid};
constexpr TStoredReal kStoredNTapToestel{"NTapToestel", kMinPositiveValue, Tfrm_TapWaterW::kMaxNTapwater};
constexpr TStoredReal kStoredOppZonnColl{"OppZonnColl", kMinPositiveValue, Tfrm_TapWaterW::kMaxOppZonnColl};

// What the collectors of both dwelling engines take alike: the place and size the user gives, and no
// efficiencies or shading of the user's own.
template <class TCollector>
void VulCollector(TCollector &collector, uint8_t orientatie, int16_t helling, double aze)
{
    collector.SetOrientatie(orientatie);
    collector.SetHelling(helling);
    collector.SetAze(aze);
    // The collector may be one that an earlier fill left in the tree, so the user efficiencies are
    // set to 0 explicitly and not assumed to be so.
    collector.SetNzetapUser(0);
    collector.SetNzeverwUser(0);
    VulStandaardBeschaduwing(collector);
}

} // namespace

TEnGroupTapWaterW::TEnGroupTapWaterW(TDataNode *parent) : TEnGroupTapWater(parent) {}

TEnGebrArray TEnGroupTapWaterW::GetTapWEnGebr(TEpEngineObject *) const
{
    // An empty post for a component without an engine of its own. The subclasses also fall back on
    // it when the root is not their kind of tree.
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
    WriteStoredReal(writer, FLengteCircLeid, kStoredLengteCircLeid);
    WriteStoredReal(writer, FNTapToestel, kStoredNTapToestel);
    WriteStoredReal(writer, FOppZonnColl, kStoredOppZonnColl);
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
    // Streams before version 200 have one more boolean at this place. It is read into a local and
    // dropped, so that the items after it are still read in the order in which they were written.
    if (version < 200) {
        bool collectief = false;
        reader.ReadBoolean(collectief, QStringLiteral("CollectiefSyst"));
    }
    // The appliance is not known yet at this point, so whether the length may stay is decided
    // after all items are in: a stored 12 m with appliance 13 loads as 0, and with appliance 11 it
    // stays 12.
    ReadStoredReal(reader, FLengteCircLeid, kStoredLengteCircLeid, *this);
    ReadStoredReal(reader, FNTapToestel, kStoredNTapToestel, *this);
    ReadStoredReal(reader, FOppZonnColl, kStoredOppZonnColl, *this);
    reader.ReadInteger(FTapWaterOpw, QStringLiteral("TapWaterOpw"));
    reader.ReadInteger(FHellingZonnColl, QStringLiteral("HellingZonnColl"));
    reader.ReadInteger(FCWKlasse, QStringLiteral("CWKlasse"));
    reader.ReadInteger(FBadruimteCnt, QStringLiteral("BadruimteCnt"));
    reader.ReadInteger(FAanrechtCnt, QStringLiteral("AanrechtCnt"));
    reader.ReadInteger(FZonnCollTbv, QStringLiteral("ZonnCollTbv"));
    reader.ReadInteger(FOrientatie, QStringLiteral("Orientatie"));
    // Streams up to version 119 end before these five items, which then keep the values the object
    // already had.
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
    // The list comes first, because SetTapWaterOpw below selects an appliance from it. The
    // subclass decides which appliances it offers.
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
    // Nothing is stored until the whole form is valid. The subclasses rely on this: they call this
    // method first and stop at false, so their own fields are not changed by a rejected form
    // either.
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
    // The starting choice of a new dwelling, which FillProject passes to the engine as generator
    // 102.
    SetTapWaterOpw(13);
    SetHellingZonnColl(0);
    SetHelpContext(1207);
}

QList<int> TEnGroupTapWaterWN_UI::VerwijderdeToestellen(int verwToestel)
{
    // The result lists what may not be chosen, not what may. Cogeneration heating keeps 20,
    // heating appliances 17 to 19 keep 18, and heating appliance 11 keeps everything. Any other
    // heating appliance loses 9, 18 and 20.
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
    // New and existing dwellings share this form, so its mode is set before any value goes in.
    form->ShowNieuwbouw(true);
    TEnGroupTapWaterW_UI::FillForm();
    form->SetCWKlasse(GetCWKlasse());
    form->SetAanrechtCnt(GetAanrechtCnt());
    form->SetBadruimteCnt(GetBadruimteCnt());
    form->SetLengteCircLeid(GetLengteCircLeid());
    // Shows what UpdateTapwNavVerwarming last worked out, so that method has to run after each
    // change of the heating for the form to be right.
    form->SetAfleversetState(GetAfleversetVoorTapwater());
}

bool TEnGroupTapWaterWN_UI::ReadForm()
{
    if (!TEnGroupTapWaterW_UI::ReadForm())
        return false;
    // The base method also returns true when there is no form, so the form has to be tested again
    // here.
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
    // Judged by the tap-water appliance alone; the heating appliance recorded by
    // UpdateTapwNavVerwarming plays no part.
    return code == 10 || code == 11 || code == 12 || code == 17;
}

void TEnGroupTapWaterWN_UI::UpdateTapwNavVerwarming(int aVerwToestel, bool aLevOpAfstand)
{
    // Two cases give a delivery set: cogeneration together with aLevOpAfstand, and heating
    // appliance 11 whatever aLevOpAfstand says. FillProject uses the flag to choose the engine's
    // generator for appliance 20.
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
        // These three choices depend on another kind of heating, so they give way to 10, and the
        // efficiency entered for the old appliance is cleared with them. Any other choice and its
        // efficiency stay as they are.
        if (code == 9 || code == 18 || code == 20) {
            SetTapWaterOpw(10);
            SetNTapToestel(0.0);
        }
        return;
    case 11:
        // This heating appliance leaves no choice: whatever was selected becomes 9.
        SetTapWaterOpw(9);
        return;
    default:
        break;
    }
    if (IsWarmteKrachtW(aVerwToestel)) {
        // With aLevOpAfstand the choice is forced to 20. Without it only 9 and 18 are replaced,
        // the two that VerwijderdeToestellen takes off the list for cogeneration: 18 becomes 10
        // with efficiency 0, while 20 or 13 stays.
        if (aLevOpAfstand)
            SetTapWaterOpw(20);
        else if (code == 9 || code == 18) {
            SetTapWaterOpw(10);
            SetNTapToestel(0.0);
        }
    }
}

void TEnGroupTapWaterWN_UI::FillProject(TEpEngineObject *anEpProject)
{
    TEpwProjectData *root = EpwRoot(anEpProject);
    if (!root)
        return;
    // Every count and collector value is checked before the tree takes any of them.
    const auto aanrecht = EngineWaarde<int16_t>(GetAanrechtCnt());
    const auto badruimte = EngineWaarde<int16_t>(GetBadruimteCnt());
    uint8_t collectorOrientatie = 0;
    int16_t collectorHelling = 0;
    // Looked at only when there are collectors, so leftover values of collectors that are switched
    // off cannot hinder the fill. The zeros above are then not used, as the method returns before
    // VulCollector.
    if (GetZonnCollectoren()) {
        collectorOrientatie = EngineOrientatie(GetOrientatie());
        collectorHelling = EngineWaarde<int16_t>(GetHellingZonnColl());
    }

    TEpwWarmtapwaterInstallatie &installatie = *root->GetWarmtapwatersystemen()->GetItems(0);
    // The flow is set again in one branch below only. Without this reset, a tree once filled for
    // appliance 17 would keep its flow after a change to another appliance.
    installatie.SetQvWp(0);
    installatie.SetToesteltype(ttIndividueel);
    // The engine's generator of the appliance; the circulation pipe makes a generator collective.
    const bool circulatie = GetLengteCircLeid() > 0.0;
    // Sets generator and type together, so that no branch can change one and forget the other; the
    // type is individual unless a branch says otherwise.
    const auto opwekking = [&installatie](int32_t toestel, TEpwToestelType type = ttIndividueel) {
        installatie.SetOpwekkingstoestel(toestel);
        installatie.SetToesteltype(type);
    };
    switch (GetTapWaterOpw()) {
    case 9:
        opwekking(502, ttAfleverset);
        break;
    case 10:
    case 11:
    case 12:
        // Any length above zero counts as circulation: appliance 11 with 12 m of pipe gives 309
        // and collective, with 0 m it gives 112 and individual. The three appliances are the same
        // to the engine; GetTapWEnGebr tells their carriers apart.
        if (circulatie)
            opwekking(309, ttCollectief);
        else
            opwekking(112);
        break;
    case 13:
        opwekking(102);
        break;
    case 14:
        opwekking(104);
        break;
    case 15:
        opwekking(105);
        break;
    case 17:
        opwekking(107);
        // The heat-pump boiler draws on the ventilation air of the heated floor area that the tree has so
        // far; reading it calculates that tree.
        installatie.SetQvWp(std::max(0.44 * root->GetResultaten()->GetAgVerw(), 44.0));
        break;
    case 18:
        opwekking(109);
        break;
    case 19:
        opwekking(110);
        break;
    case 20:
        // The delivery set goes before the circulation pipe: when the flag is set the result is
        // 501 even with a pipe length entered. Otherwise 12 m gives 308 and no pipe gives 111.
        if (GetAfleversetVoorTapwater())
            opwekking(501, ttAfleverset);
        else if (circulatie)
            opwekking(308, ttCollectief);
        else
            opwekking(111);
        break;
    case 21:
        opwekking(101);
        break;
    case 33:
        opwekking(106);
        break;
    // An appliance not named above leaves the engine's generator as it was; the type has already
    // been set to individual.
    default:
        break;
    }
    installatie.SetNopwTapKwal(GetNTapToestel());
    installatie.SetToepassingsKlasse(static_cast<uint8_t>(GetCWKlasse()));
    installatie.SetAantalAansluitpuntenAanr(aanrecht);
    installatie.SetAantalAansluitpuntenBadr(badruimte);
    installatie.SetLcirc(GetLengteCircLeid());
    // A delivery set is tied to the first heating system of the tree. The type is read back from
    // the installation, so both branches that choose a delivery set, 502 and 501, are covered by
    // this one test.
    if (installatie.GetToesteltype() == ttAfleverset)
        installatie.SetReferenceVerwarming(root->GetVerwarmingssystemen()->GetItems(0)->GetReference());

    TEpwZonnecollectorenData &collectoren = *root->GetZonnecollectoren();
    if (!GetZonnCollectoren()) {
        // The fill ends here for a dwelling without collectors, so anything that concerns every
        // dwelling has to be set above this point.
        VerwijderEerste(collectoren);
        return;
    }
    TEpwZonnecollector &collector = EersteOfNieuw(collectoren, *root);
    VulCollector(collector, collectorOrientatie, collectorHelling, GetOppZonnColl());
    // With 0 the collector serves the tap water and its heating reference is 0; with 1 it refers
    // to both systems. Any other value leaves both references as they were.
    if (GetZonnCollTbv() == 0 || GetZonnCollTbv() == 1) {
        collector.SetWarmtapwatersysteem(installatie.GetReference());
        collector.SetVerwarmingssysteem(
            GetZonnCollTbv() == 1 ? root->GetVerwarmingssystemen()->GetItems(0)->GetReference() : 0);
    }
}

TEnGebrArray TEnGroupTapWaterWN_UI::GetTapWEnGebr(TEpEngineObject *root) const
{
    TEpwProjectData *project = EpwRoot(root);
    if (!project)
        return TEnGroupTapWaterW_UI::GetTapWEnGebr(root);
    // Sorted by the component's own codes and not by the engine's: 10, 11 and 12 may share one
    // engine generator, yet each stands in a different carrier list. An appliance added to the
    // switch in FillProject needs a place here too.
    return EnergyPostByCode(project->GetResultaten()->GetQprimTap(), GetTapWaterOpw(), {10, 17, 18, 19},
                            {11, 13, 14, 15, 16, 20, 21, 33}, {9, 12});
}

TEnGroupTapWaterWO_UI::TEnGroupTapWaterWO_UI(TDataNode *parent) : TEnGroupTapWaterW_UI(parent)
{
    SetHelpContext(1214);
    SetTapWaterOpw(22);
    SetHellingZonnColl(0);
}

void TEnGroupTapWaterWO_UI::FillTapWaterToestelList()
{
    // The list for existing dwellings is offered whole; the heating appliance takes nothing off
    // it.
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
    // Existing dwellings have no delivery set here, but the shared form may still show the state
    // of a new dwelling, so it is switched off.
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

void TEnGroupTapWaterWO_UI::FillProject(TEpEngineObject *anEpProject)
{
    TEpwProjectData11 *root = EpwRoot11(anEpProject);
    if (!root)
        return;
    // Every code is checked before the tree takes any of them.
    const auto opwekkingstoestel = EngineWaarde<uint8_t>(GetTapWaterOpw());
    uint8_t collectorOrientatie = 0;
    int16_t collectorType = 0;
    int16_t collectorHelling = 0;
    if (GetZonnCollectoren()) {
        // This engine takes the orientation item as it is, so it is only converted to the engine's
        // type, whereas the new-dwelling fill translates it with EngineOrientatie.
        collectorOrientatie = EngineWaarde<uint8_t>(GetOrientatie());
        collectorType = EngineWaarde<int16_t>(GetZonnCollTbv());
        collectorHelling = EngineWaarde<int16_t>(GetHellingZonnColl());
    }

    TEpwWarmtapwaterInstallatie11 &installatie = *root->GetWarmtapwatersystemen()->GetItems(0);
    // The appliance code goes through without a translation table: the starting choice 22 reaches
    // the engine as 22.
    installatie.SetOpwekkingstoestel(opwekkingstoestel);
    installatie.SetNopwTap(GetNTapToestel());
    installatie.SetAantalHuishoudens(GetHHCnt());
    // The household follows the heated floor area that the tree has so far; reading it calculates that
    // tree.
    const double gezinsgrootte = Gezinsgrootte(root->GetAgVerw());
    installatie.SetGezinsgrootte(gezinsgrootte);
    // A floor area of 80 gives a household of 2.8, and the factor worked out from that is 3.04.
    installatie.SetGezinsfactor(Gezinsfactor(gezinsgrootte));
    installatie.SetKeukenBoiler(GetKeukenBoiler());
    installatie.SetVaatwasser(GetVaatwasser());
    installatie.SetBad(GetBad());
    installatie.SetDouche(GetDouche());
    installatie.SetSpaarDoucheKop(GetWatBespDouchkop());
    installatie.SetCircLeiding(GetCircLeid());
    installatie.SetIsoCircLeiding(GetIsoCircLeid());
    installatie.SetBeperktLeid(GetBepLeid());

    TEpwZonnecollectorenData11 &collectoren = *root->GetZonnecollectoren();
    if (!GetZonnCollectoren()) {
        VerwijderEerste(collectoren);
        return;
    }
    TEpwZonnecollector11 &collector = EersteOfNieuw(collectoren, *root);
    VulCollector(collector, collectorOrientatie, collectorHelling, GetOppZonnColl());
    collector.SetZonnCollType(collectorType);
    // Solar-boiler types 7 to 9 also serve the heating; the others, the collective one (10) included,
    // serve the tap water only.
    const int type = GetZonnCollTbv();
    // A type outside 0 to 10 leaves both references as they were. Type 8 gets the reference of the
    // first heating system, type 3 gets 0 for it.
    if (type >= 0 && type <= 10) {
        collector.SetWarmtapwatersysteem(installatie.GetReference());
        collector.SetVerwarmingssysteem(
            type >= 7 && type <= 9 ? root->GetVerwarmingssystemen()->GetItems(0)->GetReference() : 0);
    }
}

TEnGebrArray TEnGroupTapWaterWO_UI::GetTapWEnGebr(TEpEngineObject *root) const
{
    TEpwProjectData11 *project = EpwRoot11(root);
    if (!project)
        return TEnGroupTapWaterW_UI::GetTapWEnGebr(root);
    TEnGebrArray post{};
    post[0] = project->GetQprimTap();
    const TEpwWarmtapwaterInstallatie11 &installatie = *project->GetWarmtapwatersystemen()->GetItems(0);
    const int toestel = GetTapWaterOpw();
    // Entry 0 holds the primary energy for every appliance; only the split by carrier depends on
    // the code. For 21 to 30 the QtapKbTot part is counted as electricity and the main part as
    // gas, for 31 and 32 both parts are electricity. Other codes leave the carrier entries at
    // zero.
    if (toestel >= 21 && toestel <= 30) {
        post[1] = MJPrimToKWh(installatie.GetQtapKbTot());
        post[2] = MJToM3Gas(installatie.GetQtapHoofd());
    } else if (toestel == 31 || toestel == 32) {
        post[1] = MJPrimToKWh(installatie.GetQtapKbTot() + installatie.GetQtapHoofd());
    }
    return post;
}

double TEnGroupTapWaterWO_UI::Gezinsgrootte(double agVerw)
{
    // The lower bound belongs to each band: exactly 50 gives 2.2 and exactly 100 gives 3.0.
    if (agVerw < 50.0)
        return 1.4;
    if (agVerw < 75.0)
        return 2.2;
    if (agVerw < 100.0)
        return 2.8;
    // The top band is tested before the one below it, so what is left for the last return is 100
    // up to but not including 150.
    if (agVerw >= 150.0)
        return 3.2;
    return 3.0;
}

double TEnGroupTapWaterWO_UI::Gezinsfactor(double gezinsgrootte)
{
    const double a = gezinsgrootte;
    if (a >= 5.0)
        return 3.55;
    // A fourth-degree polynomial rounded to two decimals: 1.4 gives 1.69 and 3.2 gives 3.18. From
    // 5 on the constant above takes its place.
    return RoundDecimals(2, 0.0567 * a * a * a * a - 0.6233 * a * a * a + 2.1483 * a * a - 1.8417 * a + 1.55);
}
