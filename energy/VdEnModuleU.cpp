// VdEnModuleU.cpp
#include "energy/VdEnModuleU.h"

#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdFEnKeuze.h"
#include "energy/VdResDataEn.h"

#include <cmath>

namespace {

TApparatuur *ApparatuurItem(const TStringList &list, int index)
{
    return index < list.Count() ? list.Object<TApparatuur>(index) : nullptr;
}

} // namespace

// ---- TEnModule_U ------------------------------------------------------------------------------------------

TEnModule_U::TEnModule_U(TDataNode *parent) : TEnModule(parent) {}

void TEnModule_U::Setup()
{
    CreateComponents();
    SetGebouwLagen(1);
    BindClimateEvent();
}

void TEnModule_U::SetAg(double value)
{
    TEnModule::SetAg(value);
    if (TEnVerlichting *verlichting = GetVerlichting())
        verlichting->SetAg(value);
}

void TEnModule_U::WarmteOpwChangedForTapWat(QObject *)
{
    auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate());
    auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(GetTapWater());
    if (climate && tapWater)
        tapWater->SetTapWtrStringsTGVWarmteOpw(climate->GetWarmteOpwekking());
}

void TEnModule_U::CalcPostKosten(TPosts &posts)
{
    TResultDataEnGeb *result = GetResultDataEn();
    for (int p = pVerw; p < pTotaal; ++p) {
        result->SetEnergie(posts[p][1], posts[p][2], posts[p][3]);
        result->CalcMilieuKosten();
        posts[p][4] = result->GetMilieuKostTot();
    }
}

void TEnModule_U::StartResults()
{
    TResultDataEnGeb *result = GetResultDataEn();
    result->SetRekenmethode(RekenMethodeText(GetRekenMethode()));
    result->SetDescription(ScenarioDescription());
    result->ClearQprims();
}

void TEnModule_U::WriteResults(TPosts &posts, bool costOfTotal)
{
    TResultDataEnGeb *result = GetResultDataEn();
    result->SetQprimVerw(posts[pVerw]);
    result->SetQprimVent(posts[pVent]);
    result->SetQprimTap(posts[pTap]);
    result->SetQprimPomp(posts[pPomp]);
    result->SetQprimKoel(posts[pKoel]);
    result->SetQprimBev(posts[pBev]);
    result->SetQprimVl(posts[pVl]);
    result->SetQprimPv(posts[pPv]);
    result->SetQprimCompWk(posts[pCompWk]);
    result->SetEnGebrApp(posts[pApp]);
    result->SetEnGebrWind(posts[pWind]);
    result->SetEnGebrCorrEl(posts[pCorrEl]);
    result->SetEnGebrCorrGas(posts[pCorrGas]);
    result->SetEnGebrCorrWar(posts[pCorrWar]);
    TEnGebrArray &totaal = posts[pTotaal];
    result->SetEnergie(totaal[1], totaal[2], totaal[3]);
    result->CalcMilieuKosten();
    if (costOfTotal)
        totaal[4] = result->GetMilieuKostTot();
    result->SetQpresTot(totaal);
}

// ---- TEnModule_UN -----------------------------------------------------------------------------------------

TEnModule_UN::TEnModule_UN(TDataNode *parent) : TEnModule_U(parent)
{
    Setup();
}

void TEnModule_UN::CreateComponents()
{
    AddComponent<TEnNPR2917_UI>(1218);
    AddComponent<TEnGebouwgebruik_UI>(1219);
    AddComponent<TEnBouwGegUN_UI>(1220);
    AddComponent<TEnGroupClimateUN_UI>(1221);
    AddComponent<TEnGroupTapWaterUN_UI>(1222);
    AddComponent<TEnPVWindU_UI>(1223);
    AddComponent<TEnVerlichtingU_UI>(1224);
    AddComponent<TEnApparatuurUN_UI>(1225);
    AddComponent<TEnCorrecties_UI>(1226);
}

void TEnModule_UN::DefRekenMeth()
{
    SetRekenMethode(rmVDNEN2916);
}

void TEnModule_UN::ShowOrHidKidsForRekenMethod()
{
    if (GetCalcMIG())
        return;
    ShowKidsForMethod(
        GetNPR2917(), GetRekenMethode() == rmImpNPR2917,
        {GetGebouwGebruik(), GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind(), GetVerlichting()});
}

void TEnModule_UN::Calculate()
{
    TEnModule_U::Calculate();
    if (!ScenarioVisible() || !GetResultDataEn())
        return;
    TPosts posts{};
    FillEngineProject();
    const bool import = GetRekenMethode() == rmImpNPR2917;
    TEnNPR2917 *npr = GetNPR2917();
    if (import && npr) {
        posts[pVerw] = npr->GetQprimVerw();
        posts[pVent] = npr->GetQprimVent();
        posts[pTap] = npr->GetQprimTap();
        posts[pPomp] = npr->GetQprimPomp();
        posts[pKoel] = npr->GetQprimKoel();
        posts[pBev] = npr->GetQprimBev();
        posts[pVl] = npr->GetQprimVl();
        posts[pPv] = npr->GetQprimPv();
        posts[pCompWk] = npr->GetQprimCompWk();
        posts[pTotaal] = npr->GetQpresTot();
    } else if (const TEnPVWind *pvWind = GetPVWind()) {
        posts[pWind] = pvWind->GetEWind();
    }
    if (TEnApparatuur *apparatuur = GetApparatuur())
        posts[pApp] = apparatuur->GetEApp();
    CorrectiePosts(posts[pCorrEl], posts[pCorrGas], posts[pCorrWar]);
    TEnGebrArray &totaal = posts[pTotaal];
    if (import) {
        for (int p = pApp; p < pTotaal; ++p)
            for (int k = 1; k <= 3; ++k)
                totaal[k] += posts[p][k];
    } else {
        for (int p = pVerw; p < pTotaal; ++p)
            for (int k = 1; k <= 3; ++k)
                totaal[k] += posts[p][k];
    }
    CalcPostKosten(posts);
    StartResults();
    TResultDataEnGeb *result = GetResultDataEn();
    if (import && npr) {
        result->SetEPGetal(npr->GetEpc());
        result->SetVoldoet(npr->GetEpcVoldoet());
        result->SetQpresToel(npr->GetQpresToel());
    } else {
        result->SetEPGetal(0.0);
        result->SetVoldoet(false);
        result->SetQpresToel(0.0);
    }
    WriteResults(posts, true);
    if (import)
        return;
    result->SetZonCollTapwElektr(0.0);
}

void TEnModule_UN::FillNPR2917FromCalculation()
{
    SetRekenMethode(rmVDNEN2916);
    Calculate();
    if (TEnNPR2917 *npr = GetNPR2917()) {
        const TResultDataEnGeb *result = GetResultDataEn();
        npr->SetQprimVerw(result->GetQprimVerw());
        npr->SetQprimVent(result->GetQprimVent());
        npr->SetQprimTap(result->GetQprimTap());
        npr->SetQprimPomp(result->GetQprimPomp());
        npr->SetQprimKoel(result->GetQprimKoel());
        npr->SetQprimBev(result->GetQprimBev());
        npr->SetQprimVl(result->GetQprimVl());
        npr->SetQprimPv(result->GetQprimPv());
        npr->SetQprimCompWk(result->GetQprimCompWk());
        // Halves go to the even neighbour.
        npr->SetQpresToel(static_cast<int>(std::nearbyint(result->GetQpresToel())));
    }
    SetRekenMethode(rmImpNPR2917);
}

void TEnModule_UN::GenRefModuleKantoor(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfKantoor);
}

void TEnModule_UN::GenRefModuleSchoolBasis(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfSchool);
}

void TEnModule_UN::GenRefModuleSchoolMiddel(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfSchoolMiddel);
}

void TEnModule_UN::GenRefModuleSchoolHoger(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfSchoolHoger);
}

void TEnModule_UN::GenRefModuleGezondh(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfGezondheid);
}

void TEnModule_UN::GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie)
{
    const bool import = GetRekenMethode() == rmImpNPR2917;
    ShowKidIf(GetNPR2917(), import);
    ShowOrHidKidsForRekenMethod();

    const bool kantoor = functie == gfKantoor;
    const bool basis = functie == gfSchool;
    const bool middel = functie == gfSchoolMiddel;
    const bool hoger = functie == gfSchoolHoger;
    const double h = fields.GetVerdHoogte();
    const double a = fields.GetGebrOpp();

    if (TEnGebouwGebruik *gebruik = GetGebouwGebruik()) {
        gebruik->SetBedrijfTijdVan(8.0 / 24.0);
        gebruik->SetBedrijfTijdTot(18.0 / 24.0);
        gebruik->SetAantalDagen(5);
        gebruik->SetOppWerkNemer(kantoor ? 3 : (basis || middel || hoger) ? 1 : 2);
    }
    if (auto *bouwGeg = dynamic_cast<TEnBouwGegU *>(GetBouwGeg())) {
        bouwGeg->SetPeriMeter(2.0 * fields.GetLengKopGevel() + 2.0 * fields.GetLengLangsGevel());
        for (const TWindOrientatie o : {woN, woNO, woNW, woO})
            bouwGeg->SetZonW(o, 0);
        for (const TWindOrientatie o : {woW, woZ, woZO, woZW})
            bouwGeg->SetZonW(o, 1);
    }
    if (auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate())) {
        climate->SetVentVoorz(basis || middel ? 1 : 2);
        if (!middel)
            climate->SetTerugReg(0);
        climate->SetWtw(0);
        climate->SetWarmteOpwekking(2);
        climate->SetAanvoerTemp(5);
        climate->SetTransWarmte(basis || middel ? 0 : 1);
        climate->SetKoeling(kantoor || hoger ? 1 : 0);
        climate->SetTransKoude(kantoor || middel || hoger ? 3 : 0);
        const double luchtwisselingen = hoger ? 4.0 : (basis || middel) ? 0.0 : 2.0;
        climate->SetToevoerCap((h - 0.3) * luchtwisselingen * a / 3.6);
        climate->SetOppZonnColl(0.0);
        climate->SetWaakVlamCnt(0);
        climate->SetVentForfait(true);
        climate->SetVentAsVermogen(0.0);
        climate->SetVentRegeling(4);
        climate->SetLeveringOpAfst(false);
        climate->SetNsys(1.0);
        climate->SetNsysMethodForfaitair(true);
        climate->GetNsysLeidingen() = TNsysLeidingen{};
    }
    if (TEnVerlichting *verlichting = GetVerlichting()) {
        verlichting->SetInstallVermogen(basis || middel ? 15.0 : 13.5);
        verlichting->SetTypeRegeling(functie == gfGezondheid ? 2 : 7);
        verlichting->SetBrandDuurDag(kantoor || functie == gfGezondheid ? 2200 : 1600);
        verlichting->SetBrandDuurAv(300);
        verlichting->SetArmatuurAfz(false);
        verlichting->SetAanwDetectie(false);
        verlichting->SetPercAg(20.0);
        verlichting->SetSavedFunctie(GetGebruiksFunctie() ? GetGebruiksFunctie()->GetID() : functie);
    }
    if (auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(GetTapWater())) {
        tapWater->SetDistrSystem(basis || functie == gfGezondheid ? 1 : 0);
        tapWater->SetTapWaterOpw(0);
        tapWater->SetNTapToestel(0.292);
        tapWater->SetOppZonnColl(0.0);
        tapWater->SetOrientatie(0);
        tapWater->SetHellingZonnColl(0);
        tapWater->SetAfleverset(false);
    }
    if (TEnApparatuur *apparatuur = GetApparatuur()) {
        switch (functie) {
        case gfKantoor:
            apparatuur->SetApparatuur(ApparatuurItem(ApparatuurKantoorList, 1));
            break;
        case gfSchool:
            apparatuur->SetApparatuur(ApparatuurItem(ApparatuurOnderwijsList, 0));
            break;
        case gfSchoolMiddel:
            apparatuur->SetApparatuur(ApparatuurItem(ApparatuurOnderwijsList, 1));
            break;
        case gfSchoolHoger:
            apparatuur->SetApparatuur(ApparatuurItem(ApparatuurOnderwijsList, 2));
            break;
        default:
            apparatuur->SetApparatuur(ApparatuurItem(ApparatuurZorgList, 1));
            break;
        }
    }
    ClearPVWind();
    ClearCorrecties();
    if (import) {
        FillNPR2917FromCalculation();
        if (TEnNPR2917 *npr = GetNPR2917()) {
            npr->SetVerwOpwekking(owGas);
            npr->SetTapOpwekking(owElectriciteit);
            npr->SetBevOpwekking(owElectriciteit);
            npr->SetKoelOpwekking(owElectriciteit);
        }
    }
}

void TEnModule_UN::FillBuilding_PK(const TPKData &data)
{
    const auto amb = [](TAmb a) { return static_cast<int>(a); };
    enum { A, B, C, D };
    const double lagen = data.AantBouwlagen > 0 ? data.AantBouwlagen : 1;
    const double zijde = std::sqrt(std::max(data.BVO, 0.0) / lagen);
    if (auto *bouwGeg = dynamic_cast<TEnBouwGegU *>(GetBouwGeg())) {
        bouwGeg->SetPeriMeter(4.0 * zijde);
        const int zonwering = data.TypeZonw == 1 && amb(data.AmbEn) == D ? 1 : 2;
        for (int o = 0; o < kWindOrientatieCount; ++o)
            bouwGeg->SetZonW(static_cast<TWindOrientatie>(o), zonwering);
    }
    if (auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate())) {
        if (!data.NatVent) {
            climate->SetVentVoorz(2);
            const bool lichtA = amb(data.AmbLucht) == A;
            climate->SetTerugReg(lichtA ? 1 : 0);
            climate->SetWtw(lichtA ? 2 : 4);
            climate->SetToevoerCap((amb(data.AmbLucht) <= B ? 1.75 : 1.17) * data.BVO);
        } else {
            climate->SetVentVoorz(0);
            climate->SetTerugReg(0);
            climate->SetWtw(0);
        }
        if (data.HRKetel) {
            climate->SetWarmteOpwekking(16);
            climate->SetAanvoerTemp(5);
        } else if (data.VRKetel) {
            climate->SetWarmteOpwekking(2);
            climate->SetAanvoerTemp(5);
        } else {
            climate->SetWarmteOpwekking(5);
            climate->SetAanvoerTemp(2);
        }
        climate->SetTransWarmte(1);
        climate->SetLeveringOpAfst(false);
        climate->SetOppZonnColl(0.0);
        climate->SetKoeling(data.GeenKoeling ? 0 : data.CompressKoelMach ? 1 : 5);
        if (amb(data.AmbTherm) <= B || amb(data.AmbEn) <= B)
            climate->SetTransKoude(1);
        else if (amb(data.AmbTherm) == D)
            climate->SetTransKoude(0);
        else if (amb(data.AmbTherm) == C)
            climate->SetTransKoude(3);
        climate->SetVentForfait(false);
        double asVermogen = 0.0;
        if (amb(data.AmbTherm) == D && amb(data.AmbEn) == C)
            asVermogen = 0.0023 * climate->GetToevoerCap();
        else if (amb(data.AmbTherm) <= C)
            asVermogen = 0.0025 * climate->GetToevoerCap();
        climate->SetVentAsVermogen(asVermogen);
        climate->SetVentRegeling(2);
    }
    if (auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(GetTapWater())) {
        tapWater->SetTapWaterOpw(0);
        tapWater->SetDistrSystem(0);
        if (amb(data.AmbEn) <= B || (amb(data.AmbTherm) == A && amb(data.AmbEn) == C)) {
            tapWater->SetOppZonnColl(0.1 * data.OppBG);
            tapWater->SetHellingZonnColl(30);
            tapWater->SetOrientatie(5);
        }
    }
    if (TEnPVWind *pvWind = GetPVWind(); pvWind && amb(data.AmbEn) <= B) {
        pvWind->SetTypeCel(2);
        pvWind->SetOppPV(0.1 * data.OppBG);
        pvWind->SetOrientatiePV(5);
        pvWind->SetHellingPV(30);
        if (amb(data.AmbEn) == A && zijde > 20.0)
            pvWind->SetElektOpwWind(21000.0);
    }
    if (TEnVerlichting *verlichting = GetVerlichting()) {
        verlichting->SetAanwDetectie(false);
        switch (amb(data.AmbVerl)) {
        case A:
            verlichting->SetInstallVermogen(8.0);
            verlichting->SetTypeRegeling(5);
            verlichting->SetAanwDetectie(true);
            break;
        case B:
            verlichting->SetInstallVermogen(9.0);
            verlichting->SetTypeRegeling(5);
            verlichting->SetAanwDetectie(true);
            break;
        case C:
            verlichting->SetInstallVermogen(11.0);
            verlichting->SetTypeRegeling(4);
            verlichting->SetAanwDetectie(true);
            break;
        default:
            verlichting->SetInstallVermogen(12.0);
            verlichting->SetTypeRegeling(7);
            break;
        }
        verlichting->SetArmatuurAfz(false);
        verlichting->SetPercAg(20.0);
    }
    if (TEnApparatuur *apparatuur = GetApparatuur()) {
        apparatuur->SetApparatuur(ApparatuurItem(ApparatuurKantoorList, 3));
        apparatuur->SetQiAppWerkTijdGeb(10);
        if (data.BelastingICT >= 1 && data.BelastingICT <= 3)
            apparatuur->SetQiAppWerkTijdGeb(6 * data.BelastingICT);
    }
}

// ---- TEnModule_UO -----------------------------------------------------------------------------------------

TEnModule_UO::TEnModule_UO(TDataNode *parent) : TEnModule_U(parent)
{
    Setup();
}

void TEnModule_UO::CreateComponents()
{
    AddComponent<TEnGebouwgebruik_UI>(1219);
    AddComponent<TEnBouwGegUO_UI>(1230);
    AddComponent<TEnWerkelijkGebruik_UI>(1211);
    AddComponent<TEnGroupClimateUO_UI>(1231);
    AddComponent<TEnGroupTapWaterUO_UI>(1232);
    AddComponent<TEnPVWindU_UI>(1233);
    AddComponent<TEnVerlichtingU_UI>(1234);
    AddComponent<TEnApparatuurUO_UI>(1235);
    AddComponent<TEnCorrecties_UI>(1236);
}

int TEnModule_UO::BegrenzingVanVDNaarEPAUIndex(int aIndex)
{
    return aIndex >= 1 && aIndex <= 4 ? aIndex + 3 : aIndex >= 5 && aIndex <= 8 ? aIndex - 5 : 8;
}

double TEnModule_UO::GetThermischeOmzettingsgetallen() const
{
    const auto *climate = dynamic_cast<const TEnGroupClimateU *>(GetClimate());
    return climate ? ThermischeOmzetting(climate->GetWarmteOpwekking()) : 0.0;
}

void TEnModule_UO::DefRekenMeth()
{
    SetRekenMethode(rmWerkGebrU);
}

void TEnModule_UO::ShowOrHidKidsForRekenMethod()
{
    ShowKidsForMethod(GetWerkGebr(), GetRekenMethode() == rmWerkGebrU,
                      {GetGebouwGebruik(), GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind(),
                       GetVerlichting(), GetApparatuur()});
}

void TEnModule_UO::Calculate()
{
    TEnModule_U::Calculate();
    if (!ScenarioVisible() || !GetResultDataEn())
        return;
    TPosts posts{};
    StartResults();
    const bool werkelijk = GetRekenMethode() == rmWerkGebrU;
    TEnGebrArray &totaal = posts[pTotaal];
    if (werkelijk)
        if (const TEnWerkelijkGebruik *gebruik = GetWerkGebr()) {
            totaal[1] = gebruik->GetElektrGebruik();
            totaal[2] = gebruik->GetGasGebruik();
            totaal[3] = gebruik->GetWarmteGebruik();
        }
    if (const TEnPVWind *pvWind = GetPVWind())
        posts[pWind] = pvWind->GetEWind();
    CorrectiePosts(posts[pCorrEl], posts[pCorrGas], posts[pCorrWar]);
    CalcPostKosten(posts);
    TResultDataEnGeb *result = GetResultDataEn();
    if (werkelijk) {
        totaal[1] += posts[pCorrEl][1];
        totaal[2] += posts[pCorrGas][2];
        totaal[3] += posts[pCorrWar][3];
        result->SetEPGetal(0.0);
        result->SetVoldoet(true);
        result->SetQpresToel(0.0);
    } else {
        for (int k = 0; k <= 4; ++k) {
            totaal[k] = 0.0;
            for (int p = pVerw; p < pTotaal; ++p)
                totaal[k] += posts[p][k];
        }
        for (int p = pOngebruikt; p < pTotaal; ++p)
            totaal[0] -= posts[p][0];
    }
    WriteResults(posts, false);
}

// ---- _UI --------------------------------------------------------------------------------------------------

TEnModule_UN_UI::TEnModule_UN_UI(TDataNode *parent) : TEnModule_UN(parent)
{
    Form = frm_EnNPRKeuze;
    SetHelpContext(1217);
    SetVisible(false);
}

TEnModule_UN_UI::~TEnModule_UN_UI()
{
    ReleaseNPRKeuze(*this);
}

void TEnModule_UN_UI::FillForm()
{
    TEnModule_UN::FillForm();
    FillNPRKeuze(*this, RekenMethodeUNList);
}

bool TEnModule_UN_UI::ReadForm()
{
    return ReadNPRKeuze(*this);
}

void TEnModule_UN_UI::SetActions()
{
    TEnModule_UN::SetActions();
    BindNPRKeuze(*this);
}

void TEnModule_UN_UI::RekenMethChanged(QObject *)
{
    RekenMethFromNPRKeuze(*this);
}

TEnModule_UO_UI::TEnModule_UO_UI(TDataNode *parent) : TEnModule_UO(parent)
{
    SetHelpContext(1227);
    SetVisible(false);
}
