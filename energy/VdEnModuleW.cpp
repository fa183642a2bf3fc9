// VdEnModuleW.cpp
#include "energy/VdEnModuleW.h"

#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrW.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdFEnKeuze.h"

#include "core/VdChoiceLists.h"
#include "core/VdTolerance.h"
#include "energy/VdResDataEn.h"
#include "engines/dwelling/EPW_DATA11.h"

#include <algorithm>
#include <cmath>

// ---- TEnModule_W ------------------------------------------------------------------------------------------

TEnModule_W::TEnModule_W(TDataNode *parent) : TEnModule(parent) {}

// Looks the component up by type on every call instead of keeping a pointer. The result can be
// null, so each caller here tests it before use; dynamic_cast passes a null through as null.
TEnGroupTapWaterW *TEnModule_W::TapWaterW() const
{
    return FindKid<TEnGroupTapWaterW>();
}

TEnGroupClimateW *TEnModule_W::ClimateW() const
{
    return FindKid<TEnGroupClimateW>();
}

TEnApparatuurW *TEnModule_W::GetApparatuur() const
{
    return FindKid<TEnApparatuurW>();
}

// The module keeps no copy of the number: without a tap-water component the value is dropped.
void TEnModule_W::SetHHCnt(int value)
{
    if (TEnGroupTapWaterW *tapWater = TapWaterW())
        tapWater->SetHHCnt(value);
}

void TEnModule_W::SetHabitantCnt(double value)
{
    if (TEnGroupTapWaterW *tapWater = TapWaterW())
        tapWater->SetHabitantCnt(value);
}

// The base runs first, and the variants call this before they build their posts, so a hidden
// scenario, where they return early, has still been through the base's step.
void TEnModule_W::Calculate()
{
    TEnModule::Calculate();
    BindClimateEvent();
}

// Posts are indexed 1 for electricity in kWh, 2 for gas in m³, 3 for heat in GJ and 4 for cost.
// The caller fills 1 to 3 and must have set the EPC, which is read here; index 4 is filled in
// here, which is why posts is not const. Without result data nothing is written.
void TEnModule_W::WriteResults(TPosts &posts, double qpresToel, double qzomComf)
{
    TResultDataEnGeb *result = GetResultDataEn();
    if (!result)
        return;
    result->SetRekenmethode(RekenMethodeText(GetRekenMethode()));
    result->SetDescription(ScenarioDescription());
    result->SetEPGetal(GetEPC());
    // The result data serves as the calculator: each post's amounts go in, the cost comes out. The
    // total is the last post of the array, so its amounts are the ones the result was given last;
    // another enum order would change that.
    for (TEnGebrArray &post : posts) {
        result->SetEnergie(post[1], post[2], post[3]);
        result->CalcMilieuKosten();
        post[4] = result->GetMilieuKostTot();
    }
    result->ClearQprims();
    result->SetQprimVerw(posts[pVerw]);
    result->SetQprimHulpVerw(posts[pHulpVerw]);
    result->SetQprimVent(posts[pVent]);
    result->SetQprimTap(posts[pTap]);
    result->SetQprimKoel(posts[pKoel]);
    result->SetQprimBev(posts[pBev]);
    result->SetQprimVl(posts[pVl]);
    result->SetEnGebrApp(posts[pApp]);
    result->SetQprimPv(posts[pPv]);
    result->SetQprimCompWk(posts[pCompWk]);
    result->SetEnGebrWind(posts[pWind]);
    result->SetEnGebrCorrEl(posts[pCorrEl]);
    result->SetEnGebrCorrGas(posts[pCorrGas]);
    result->SetEnGebrCorrWar(posts[pCorrWar]);
    result->SetQpresTot(posts[pTotaal]);
    result->SetQpresToel(qpresToel);
    result->SetQzomComf(qzomComf);
}

// Reads the result as the last calculation left it, so it follows Calculate. Only indices 1 to 3
// are filled. Example with one building, one household, Ag 100 and no energy in the posts:
// electricity 540 + 4000 + 6000 + 1440 = 11980, gas 0.
TEnGebrArray TEnModule_W::GetBgebouwKeuze()
{
    TEnGebrArray b{};
    const TResultDataEnGeb *result = GetResultDataEn();
    if (!ScenarioVisible() || !result)
        return b;
    double kwh = 0.0, m3 = 0.0, gj = 0.0;
    // Cooling, appliances, wind and corrections are left out of this sum; the fixed shares per
    // household and per m² are added further down.
    for (const TEnGebrArray *post :
         {&result->GetQprimVerw(), &result->GetQprimHulpVerw(), &result->GetQprimVent(),
          &result->GetQprimTap(), &result->GetQprimBev(), &result->GetQprimVl(), &result->GetQprimPv(),
          &result->GetQprimCompWk()}) {
        kwh += (*post)[1];
        m3 += (*post)[2];
        gj += (*post)[3];
    }
    const double e = KWhToMJPrim(kwh);
    const double g = M3GasToMJ(m3);
    const double w = GJToMJ(gj);
    const double n = HouseHoldCount();
    const double gebouwen = BuildingCount();
    double elektriciteit = 540.0 * n + (4000.0 * n + 0.39 * e + 60.0 * GetAg());
    // A design without gas gets 1440 per household on the electricity side, where a design with
    // gas gets 2500 per household on the gas side. The tolerance lets rounding remains of the
    // summed posts count as no gas.
    if (SameWithin(g, 0.0, 1e-10))
        elektriciteit += 1440.0 * n;
    // Zero or negative gas passes through without the household share: g = 30000 with one
    // household gives 32500, g = -500 stays -500.
    const double gas = g > 0.0 ? 2500.0 * n + g : g;
    b[1] = gebouwen * elektriciteit;
    b[2] = gebouwen * gas;
    b[3] = gebouwen * w;
    return b;
}

// Neither argument matters here, as the appliance figure is the same for every form. An override
// that wants it has to call this one: the new dwelling does, the existing dwelling hides its
// appliances instead.
void TEnModule_W::GenRefModule(const TRefInvoerFields &, TGebouwFunctie)
{
    if (TEnApparatuurW *apparatuur = GetApparatuur())
        apparatuur->SetElOverigApp(1620.0);
}

// The four public entry points differ only in the form they pass; the virtual GenRefModule takes
// the call to the variant's own version.
void TEnModule_W::GenRefModuleRijtjes(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfRijtjes);
}

void TEnModule_W::GenRefModuleAppart(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfAppart);
}

void TEnModule_W::GenRefModuleTweeOnderEen(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfTweeOnderEen);
}

void TEnModule_W::GenRefModuleVrijstaand(const TRefInvoerFields &fields)
{
    GenRefModule(fields, gfVrijstaand);
}

// ---- TEnModule_WN -----------------------------------------------------------------------------------------

TEnModule_WN::TEnModule_WN(TDataNode *parent) : TEnModule_W(parent)
{
    // During construction a virtual call reaches this class's own version, also when a
    // TEnModule_WN_UI is being made, so an override in a derived class would not run here.
    CreateComponents();
    SetVisible(false);
}

void TEnModule_WN::CreateComponents()
{
    AddComponent<TEnNPR5129_UI>();
    AddComponent<TEnBouwGegWN_UI>(1205);
    AddComponent<TEnGroupClimateWN_UI>(1206);
    AddComponent<TEnGroupTapWaterWN_UI>(1207);
    AddComponent<TEnPVWindW_UI>(1208);
    AddComponent<TEnApparatuurW_UI>();
    AddComponent<TEnCorrecties_UI>(1209);
}

void TEnModule_WN::SetGebouwLagen(int value)
{
    TEnModule_W::SetGebouwLagen(value);
    // Derived from the stored storeys, not from the argument, so whatever the base makes of the
    // value counts here too. Two storeys give 2 zones, five give 3.
    FAantalZones = std::min(GetGebouwLagen(), 3);
}

void TEnModule_WN::DefRekenMeth()
{
    SetRekenMethode(rmVDNEN5128);
}

// The appliances and corrections are not passed along, so the choice of method leaves their
// visibility alone; Calculate counts them under both methods.
void TEnModule_WN::ShowOrHidKidsForRekenMethod()
{
    ShowKidsForMethod(GetNPR5129(), GetRekenMethode() == rmImpNPR5129,
                      {GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind()});
}

// Pushes the climate's heat generator and its supply setting into the tap water. Besides serving
// the event, it is called after loading and after the reference input, where both components have
// just been given new values.
void TEnModule_WN::WarmteOpwChangedForTapWat(QObject *)
{
    TEnGroupClimateW *climate = ClimateW();
    auto *tapWater = dynamic_cast<TEnGroupTapWaterWN_UI *>(TapWaterW());
    if (climate && tapWater)
        tapWater->UpdateTapwNavVerwarming(climate->GetWarmteOpwekking(), climate->GetLeveringOpAfst());
}

void TEnModule_WN::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    TEnModule_W::ReadFromStream(reader, magicCookie);
    // Has to wait until the whole stream is read, because it combines values from two components.
    WarmteOpwChangedForTapWat();
}

bool TEnModule_WN::WPTapwaterAanwezig() const
{
    const auto *tapWater = dynamic_cast<const TEnGroupTapWaterWN_UI *>(TapWaterW());
    return tapWater && tapWater->WPAanwezig();
}

void TEnModule_WN::Calculate()
{
    TEnModule_W::Calculate();
    if (!ScenarioVisible())
        return;
    TPosts posts{};
    const bool import = GetRekenMethode() == rmImpNPR5129;
    TEnNPR5129 *npr = GetNPR5129();
    // An import without its component matches neither branch: the posts stay at the zeros they
    // start with, and only appliances and corrections can still be added.
    if (import && npr) {
        posts[pVerw] = npr->GetQprimVerw();
        posts[pHulpVerw] = npr->GetQprimHulpVerw();
        posts[pVent] = npr->GetQprimVent();
        posts[pTap] = npr->GetQprimTap();
        posts[pKoel] = npr->GetQprimKoel();
        posts[pBev] = npr->GetQprimBev();
        posts[pVl] = npr->GetQprimVl();
        posts[pPv] = npr->GetQprimPv();
        posts[pCompWk] = npr->GetQprimWkk();
    } else if (!import) {
        FillEngineProject();
        FEngineAverlies = 0.0;
        if (const TEnPVWind *pvWind = GetPVWind()) {
            // Generated electricity is negative, so it lowers the total: a yield of 3000 kWh
            // enters as -3000.
            posts[pWind][0] = -pvWind->GetElektOpwWind();
            posts[pWind][1] = -pvWind->GetElektOpwWind();
        }
    }
    // Without floor area there is no appliance use. Otherwise the use per household is the entered
    // figure, or the standard one while the field still holds its not-filled-in marker: 1620 kWh
    // with 10 households gives 16200.
    if (!SameWithin(GetAg(), 0.0, 1e-10)) {
        const TEnApparatuurW *apparatuur = GetApparatuur();
        const double perHuishouden =
            !apparatuur || apparatuur->GetElOverigApp() == TEnApparatuurW::kNietIngevuld
                ? TEnApparatuurW::kStandaardElOverigApp
                : apparatuur->GetElOverigApp();
        posts[pApp][1] = perHuishouden * HouseHoldCount();
    }
    CorrectiePosts(posts[pCorrEl], posts[pCorrGas], posts[pCorrWar]);

    // Cleared first so that an EPC from an earlier import does not linger; it has to be final
    // before WriteResults, which copies it.
    SetEPC(0.0);
    double qpresToel = 0.0;
    double qzomComf = 0.0;
    TEnGebrArray &totaal = posts[pTotaal];
    // The imported total is the starting point, so the imported posts are not added again. Only
    // what the import lacks is added, each correction to its own carrier: 2000 kWh imported, 3000
    // for appliances and a correction of -500 give 4500.
    if (import && npr) {
        totaal = npr->GetQpresTot();
        totaal[1] += posts[pApp][1] + posts[pCorrEl][1];
        totaal[2] += posts[pCorrGas][2];
        totaal[3] += posts[pCorrWar][3];
        SetEPC(npr->GetEPC());
        qpresToel = npr->GetQpresToel();
        qzomComf = npr->GetQzomComf();
    } else if (!import) {
        // Relies on pTotaal being the last post, so the loop covers all others and never adds the
        // total to itself. Index 0 is not summed, and index 4 is left to WriteResults.
        for (int p = pVerw; p < pTotaal; ++p)
            for (int k = 1; k <= 3; ++k)
                totaal[k] += posts[p][k];
    }
    WriteResults(posts, qpresToel, qzomComf);
}

// Example with one building, one household, Ag 100 and loss area 200: electricity 0.39·d + 6000 +
// 4000 + 540, gas 2500 + 33000 + 13000 - d. The same d, from 10.94 kWh per m², is added in part to
// the electricity and taken off the gas in full. Heat stays 0.
TEnGebrArray TEnModule_WN::GetBgebouwReferentie()
{
    TEnGebrArray b{};
    if (!ScenarioVisible())
        return b;
    const TEnNPR5129 *npr = GetNPR5129();
    const double averlies =
        GetRekenMethode() == rmImpNPR5129 ? (npr ? npr->GetAverlies() : 0.0) : FEngineAverlies;
    const double ag = GetAg();
    const double n = HouseHoldCount();
    const double gebouwen = BuildingCount();
    const double d = KWhToMJPrim(10.94 * ag);
    b[1] = gebouwen * (0.39 * d + (60.0 * ag + 4000.0 * n) + 540.0 * n);
    b[2] = gebouwen * (2500.0 * n + (330.0 * ag + 65.0 * averlies - d));
    return b;
}

void TEnModule_WN::GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie)
{
    TEnModule_W::GenRefModule(fields, functie);
    // Remembered now, because the method is switched temporarily at the end and the choice is
    // needed to decide on that.
    const bool import = GetRekenMethode() == rmImpNPR5129;
    if (TEnNPR5129 *npr = GetNPR5129())
        npr->SetVisible(import);
    ShowOrHidKidsForRekenMethod();

    const double kop = fields.GetLengKopGevel();
    const double langs = fields.GetLengLangsGevel();
    if (auto *bouwGeg = FindKid<TEnBouwGegWN>()) {
        // Walls shared with neighbours do not count. With a long side of 6 and an end wall of 9, a
        // terraced house gets 12, a semi-detached one 21, and a detached house or apartment
        // building 30.
        switch (functie) {
        case gfRijtjes:
            bouwGeg->SetPeriMeter(2.0 * langs);
            break;
        case gfTweeOnderEen:
            bouwGeg->SetPeriMeter(kop + 2.0 * langs);
            break;
        default: // apartment building, detached house
            bouwGeg->SetPeriMeter(2.0 * langs + 2.0 * kop);
            break;
        }
        for (int o = 0; o < kWindOrientatieCount; ++o) {
            const auto orientatie = static_cast<TWindOrientatie>(o);
            if (functie != gfAppart) {
                bouwGeg->SetSchaduwW(orientatie, 0);
                bouwGeg->SetZonwerW(orientatie, 1);
                continue;
            }
            // For apartments the pair of shade and Zonwer codes depends on the orientation: the
            // three northern ones get 0 and 1, east 0 and 0, west 1 and 1, and the others 1 and 0.
            const bool noordelijk = orientatie == woN || orientatie == woNO || orientatie == woNW;
            bouwGeg->SetSchaduwW(orientatie, noordelijk || orientatie == woO ? 0 : 1);
            bouwGeg->SetZonwerW(orientatie, noordelijk || orientatie == woW ? 1 : 0);
        }
    }
    if (TEnGroupClimateW *climate = ClimateW()) {
        climate->SetVentVoorz(1);
        climate->SetTypeElektMotor(1);
        climate->SetWtw(0);
        climate->SetWarmteOpwekking(2);
        climate->SetAanvoerTemp(5);
        climate->SetTypeVerwLichamen(2);
        climate->SetKoeling(false);
        climate->SetLeveringOpAfst(false);
    }
    if (TEnGroupTapWaterW *tapWater = TapWaterW()) {
        tapWater->SetTapWaterOpw(21);
        tapWater->SetNTapToestel(0.0);
        tapWater->SetLengteCircLeid(0.0);
        tapWater->SetZonnCollectoren(false);
        tapWater->SetOppZonnColl(0.0);
        tapWater->SetZonnCollTbv(0);
        tapWater->SetOrientatie(0);
        tapWater->SetHellingZonnColl(0);
        // An apartment building gets as many sinks and bathrooms as it has people, rounded to the
        // nearest whole number with halves away from zero (2.5 becomes 3); every other form gets
        // one of each.
        const int punten = functie == gfAppart ? static_cast<int>(std::lround(fields.GetPeoples())) : 1;
        tapWater->SetAanrechtCnt(punten);
        tapWater->SetBadruimteCnt(punten);
    }
    ClearPVWind();
    ClearCorrecties();
    // Comes after both the climate and the tap water have their reference values, and before the
    // calculation below that uses them.
    WarmteOpwChangedForTapWat();
    if (import) {
        // The reference's import result is the reference's own calculation.
        SetRekenMethode(rmVDNEN5128);
        // Must run under the own method: under the import, Calculate would read the very component
        // that is about to be filled.
        Calculate();
        if (TEnNPR5129 *npr = GetNPR5129()) {
            const TResultDataEnGeb *result = GetResultDataEn();
            npr->SetQprimVerw(result->GetQprimVerw());
            npr->SetQprimHulpVerw(result->GetQprimHulpVerw());
            npr->SetQprimVent(result->GetQprimVent());
            npr->SetQprimTap(result->GetQprimTap());
            npr->SetQprimKoel(result->GetQprimKoel());
            npr->SetQprimBev(result->GetQprimBev());
            npr->SetQprimVl(result->GetQprimVl());
            npr->SetQprimPv(result->GetQprimPv());
            npr->SetQprimWkk(result->GetQprimCompWk());
            npr->SetEPC(GetEPC());
            npr->SetQzomComf(result->GetQzomComf());
            // The component stores this figure as a whole number, so it is rounded here and not
            // cut off by the conversion.
            npr->SetQpresToel(static_cast<int>(std::lround(result->GetQpresToel())));
            npr->SetAverlies(0.0);
        }
        SetRekenMethode(rmImpNPR5129);
    }
}

// ---- TEnModule_WO -----------------------------------------------------------------------------------------

TEnModule_WO::TEnModule_WO(TDataNode *parent) : TEnModule_W(parent)
{
    CreateComponents();
    SetVisible(false);
}

TEnModule_WO::~TEnModule_WO()
{
    // The base class holds a plain pointer to the tree. It is cleared before the member frees the
    // tree, so the base's destructor does not find a pointer to freed memory.
    SetEpProjectData(nullptr);
}

// The move frees the tree held before, and until the second statement has run the base still
// points to it, so the two belong together. A null value leaves the module without an engine
// project.
void TEnModule_WO::SetEpwProjectData(std::unique_ptr<TEpwProjectData11> value)
{
    FEpwProjectData = std::move(value);
    SetEpProjectData(FEpwProjectData.get());
}

void TEnModule_WO::CreateComponents()
{
    AddComponent<TEnBouwGegWO_UI>(1212);
    AddComponent<TEnWerkelijkGebruik_UI>();
    AddComponent<TEnGroupClimateWO_UI>(1213);
    AddComponent<TEnGroupTapWaterWO_UI>(1214);
    AddComponent<TEnPVWindW_UI>(1215);
    AddComponent<TEnApparatuurW_UI>();
    AddComponent<TEnCorrecties_UI>(1216);
}

void TEnModule_WO::DefRekenMeth()
{
    SetRekenMethode(rmWerkGebrW);
}

void TEnModule_WO::ShowOrHidKidsForRekenMethod()
{
    // The actual-use method hides the appliances too, the other method leaves them as they are.
    const bool werkelijk = GetRekenMethode() == rmWerkGebrW;
    if (werkelijk)
        ShowKidIf(GetApparatuur(), false);
    ShowKidsForMethod(GetWerkGebr(), werkelijk, {GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind()});
}

// The actual use is assigned to the total and the corrections are added afterwards; the other way
// round would overwrite them. 1500 m³ of gas with a correction of -200 gives 1300. Without an
// actual-use component the total is the corrections alone.
void TEnModule_WO::Calculate()
{
    TEnModule_W::Calculate();
    if (!ScenarioVisible())
        return;
    TPosts posts{};
    CorrectiePosts(posts[pCorrEl], posts[pCorrGas], posts[pCorrWar]);
    TEnGebrArray &totaal = posts[pTotaal];
    if (const TEnWerkelijkGebruik *gebruik = GetWerkGebr()) {
        totaal[1] = gebruik->GetElektrGebruik();
        totaal[2] = gebruik->GetGasGebruik();
        totaal[3] = gebruik->GetWarmteGebruik();
    }
    totaal[1] += posts[pCorrEl][1];
    totaal[2] += posts[pCorrGas][2];
    totaal[3] += posts[pCorrWar][3];
    SetEPC(0.0);
    WriteResults(posts, 0.0, 0.0);
}

void TEnModule_WO::GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie)
{
    struct TGebruikFormule {
        double a, b, c, d;
    };
    // Yearly use as a straight line in the floor area: gas is a·BVO + b, electricity c·BVO + d. A
    // terraced house of 120 m² gets 804 + 382 = 1186 gas and 996 + 1755 = 2751 electricity. Any
    // other building function returns before anything is changed.
    TGebruikFormule f{};
    switch (functie) {
    case gfAppart:
        f = {4.8, 2228.0, 25.6, 230.0};
        break;
    case gfRijtjes:
        f = {6.7, 382.0, 8.3, 1755.0};
        break;
    case gfTweeOnderEen:
        f = {7.5, 600.0, 8.3, 1755.0};
        break;
    case gfVrijstaand:
        f = {7.7, 909.0, 8.3, 1755.0};
        break;
    default:
        return;
    }
    const double bvo = fields.GetBVO();
    if (TEnWerkelijkGebruik *gebruik = GetWerkGebr()) {
        gebruik->SetGasGebruik(f.a * bvo + f.b);
        gebruik->SetElektrGebruik(f.c * bvo + f.d);
    }
    // These are hidden whatever method is set, since the reference rests on the actual use only.
    // The casts give the braced list one common element type.
    for (TDataNode *kid : {static_cast<TDataNode *>(GetBouwGeg()), static_cast<TDataNode *>(GetClimate()),
                           static_cast<TDataNode *>(GetTapWater()), static_cast<TDataNode *>(GetApparatuur()),
                           static_cast<TDataNode *>(GetPVWind())})
        ShowKidIf(kid, false);
    ClearCorrecties();
    if (functie != gfVrijstaand)
        ShowKidIf(GetWerkGebr(), true);
}

// Appends to the base's measures, in the order of the tests below; several can apply to one
// dwelling.
QStringList TEnModule_WO::DefineMaatregelen()
{
    QStringList maatregelen = TEnModule_W::DefineMaatregelen();
    const auto add = [&maatregelen](int code) {
        // A code that the list does not know is skipped silently, so a new measure needs its entry
        // in MaatregelList as well as a test here.
        const int index = MaatregelList.IndexOfCode(code);
        if (index >= 0)
            maatregelen.append(MaatregelList.Strings(index));
    };
    const TEnGroupClimateW *climate = ClimateW();
    const TEnGroupTapWaterW *tapWater = TapWaterW();
    const auto *bouwGeg = FindKid<TEnBouwGegWO>();
    // Without a climate component w is 0, which lies in none of the heating ranges below.
    const int w = climate ? climate->GetWarmteOpwekking() : 0;
    const double eta = climate ? climate->GetNOpwWarmte() : 0.0;
    const int t = tapWater ? tapWater->GetTapWaterOpw() : 0;
    const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    // Codes 100 to 109 and 120 are individual, 111 to 119 and 121 collective; 110 belongs to
    // neither. Codes 120 and 121 say nothing about the boiler's age, so those two are judged by
    // their efficiency.
    const bool individueel = in(w, 100, 109) || w == 120;
    const bool collectief = in(w, 111, 119) || w == 121;
    const bool tapCombi =
        t == 21 || t == 22 || t == 23 || t == 25 || t == 26 || t == 28 || t == 29 || t == 30 || t == 31;
    // Values within 1e-10 count as equal, so an efficiency stored a rounding error under 0.85 is
    // not below it. The other two comparisons are negations of this one and therefore include
    // their limits.
    const auto lessThan = [](double a, double b) { return a < b && !SameWithin(a, b, 1e-10); };
    const auto atLeast = [&lessThan](double a, double b) { return !lessThan(a, b); };
    const auto atMost = [&lessThan](double a, double b) { return !lessThan(b, a); };

    const bool oudeKetel = (individueel && in(w, 100, 103)) || (collectief && in(w, 111, 112));
    const bool overigLaagRendement = (w == 120 || w == 121) && lessThan(eta, 0.85);
    // The two conditions for measure 5 cannot both hold, as they need different codes, so it is
    // added at most once here. The same goes for measure 6.
    if (oudeKetel)
        add(5);
    if (overigLaagRendement)
        add(5);
    if (oudeKetel && tapCombi)
        add(6);
    if (overigLaagRendement && tapCombi)
        add(6);
    // Overlaps with measure 5 on purpose of the ranges: codes 103, 111 and 112 get both, 104 and
    // 113 only this one.
    if ((individueel && in(w, 103, 104)) || (collectief && in(w, 111, 113)))
        add(7);
    // An individual heater with efficiency 0.82 gets measures 5 and 7, one with 0.87 only 7. For
    // the collective code 121 the lower limit is 0.7, so 0.75 still gets both there and 0.65 only
    // 5.
    if (w == 120 && atLeast(eta, 0.8) && atMost(eta, 0.9))
        add(7);
    if (w == 121 && atLeast(eta, 0.7) && atMost(eta, 0.9))
        add(7);
    // Tap-water codes 22 to 27 and 32 are exempt; 21 and 28, for instance, are not.
    if ((t < 22 || t > 27) && t != 32)
        add(8);
    if (tapWater && tapWater->GetCircLeid() && !tapWater->GetIsoCircLeid())
        add(9);
    if (tapWater && !tapWater->GetZonnCollectoren())
        add(10);
    if (climate && (climate->GetVentVoorz() == 1 || climate->GetVentVoorz() == 2) &&
        climate->GetTypeElektMotor() == 1)
        add(11);
    if (bouwGeg && bouwGeg->GetKierdichting() == 1)
        add(12);
    if (climate && climate->GetLeidOnverwRuimte() && !climate->GetLeidIsolatie())
        add(13);
    if (tapWater && !tapWater->GetWatBespDouchkop())
        add(14);
    return maatregelen;
}

// ---- _UI --------------------------------------------------------------------------------------------------

TEnModule_WN_UI::TEnModule_WN_UI(TDataNode *parent) : TEnModule_WN(parent)
{
    Form = frm_EnNPRKeuze;
    SetHelpContext(1202);
    // The components already exist here, made by the base constructor, so changes of the heat
    // generator reach the tap water before the first calculation.
    BindClimateEvent();
}

TEnModule_WN_UI::~TEnModule_WN_UI()
{
    ReleaseNPRKeuze(*this);
}

void TEnModule_WN_UI::FillForm()
{
    TEnModule_WN::FillForm();
    FillNPRKeuze(*this, RekenMethodeWNList);
}

bool TEnModule_WN_UI::ReadForm()
{
    return ReadNPRKeuze(*this);
}

void TEnModule_WN_UI::SetActions()
{
    TEnModule_WN::SetActions();
    BindNPRKeuze(*this);
}

// The sender is not used: the choice is read from the form itself.
void TEnModule_WN_UI::RekenMethChanged(QObject *)
{
    RekenMethFromNPRKeuze(*this);
}

TEnModule_WO_UI::TEnModule_WO_UI(TDataNode *parent) : TEnModule_WO(parent)
{
    SetHelpContext(1210);
}
