// VdEnModuleU.cpp
#include "energy/VdEnModuleU.h"

#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdFEnKeuze.h"
#include "energy/VdResDataEn.h"
#include "engines/utility/EPU_DATA.h"

#include "core/VdReadWrite.h"

#include <cmath>

namespace {

// An index at or past the end gives null instead of a failed lookup, so a list shorter than a
// scenario expects yields no equipment. With two entries, index 1 gives the second and index 2
// gives null.
TApparatuur *ApparatuurItem(const TStringList &list, int index)
{
    return index < list.Count() ? list.Object<TApparatuur>(index) : nullptr;
}

// Primary-energy efficiency of electricity.
constexpr double kEtaElektriciteit = 0.39;

// The energy-performance figure, its verdict and the allowed primary energy as the engine's last pass
// found them.
void WriteEngineEpc(TResultDataEnGeb &result, const TEpuResultatenData &resultaten)
{
    result.SetEPGetal(resultaten.GetFunctieEPC());
    result.SetVoldoet(resultaten.GetVoldoet());
    result.SetQpresToel(resultaten.GetQpresToel());
}

// An engine post of electricity: MJ primary energy and its kWh.
TEnGebrArray ElektrischePost(double mj)
{
    return EnergyPost(mj, owElectriciteit);
}

} // namespace

// ---- TEnModule_U ------------------------------------------------------------------------------------------

TEnModule_U::TEnModule_U(TDataNode *parent) : TEnModule(parent) {}

// Runs from the constructors of TEnModule_UN and TEnModule_UO, not from the one of this class:
// during a base constructor the call to CreateComponents would not reach the override of the
// derived class.
void TEnModule_U::Setup()
{
    CreateComponents();
    // One storey is the starting point. TEnModule_UN::FillEngineProject turns the count into a
    // height class, and one storey falls in the lowest of these.
    SetGebouwLagen(1);
    BindClimateEvent();
}

// The lighting component keeps a floor area of its own, so each change is passed on to it. Setting
// the area through the base class alone would leave the lighting with the old value.
void TEnModule_U::SetAg(double value)
{
    TEnModule::SetAg(value);
    if (TEnVerlichting *verlichting = GetVerlichting())
        verlichting->SetAg(value);
}

// The sender is ignored: the generator is read from the climate component at the moment of the
// call. If either component is absent or of another type, nothing happens.
void TEnModule_U::WarmteOpwChangedForTapWat(QObject *)
{
    auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate());
    auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(GetTapWater());
    if (climate && tapWater)
        tapWater->SetTapWtrStringsTGVWarmteOpw(climate->GetWarmteOpwekking());
}

// Uses the result object as a calculator: each post's carriers, index 1 electricity, 2 gas and 3
// heat, go in and the cost comes back into index 4. Afterwards the result still holds the energy
// of the last post, so WriteResults must follow to put the total there. The total itself is left
// out of the loop.
void TEnModule_U::CalcPostKosten(TPosts &posts)
{
    TResultDataEnGeb *result = GetResultDataEn();
    for (int p = pVerw; p < pTotaal; ++p) {
        result->SetEnergie(posts[p][1], posts[p][2], posts[p][3]);
        result->CalcMilieuKosten();
        posts[p][4] = result->GetMilieuKostTot();
    }
}

// Must come before WriteResults, because clearing the primary posts afterwards would wipe what was
// just written.
void TEnModule_U::StartResults()
{
    TResultDataEnGeb *result = GetResultDataEn();
    result->SetRekenmethode(RekenMethodeText(GetRekenMethode()));
    result->SetDescription(ScenarioDescription());
    result->ClearQprims();
}

// Kept apart from WriteResults so that TEnModule_UN::Calculate can write these posts again after
// its second engine pass without touching equipment, wind and corrections. The total is not among
// them and has to be written separately.
void TEnModule_U::WritePrimairePosts(const TPosts &posts)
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
}

// Posts must already carry their costs from CalcPostKosten. The array is not const because the
// cost of the total may be filled in here.
void TEnModule_U::WriteResults(TPosts &posts, bool costOfTotal)
{
    WritePrimairePosts(posts);
    TResultDataEnGeb *result = GetResultDataEn();
    result->SetEnGebrApp(posts[pApp]);
    result->SetEnGebrWind(posts[pWind]);
    result->SetEnGebrCorrEl(posts[pCorrEl]);
    result->SetEnGebrCorrGas(posts[pCorrGas]);
    result->SetEnGebrCorrWar(posts[pCorrWar]);
    TEnGebrArray &totaal = posts[pTotaal];
    // Replaces the energy that CalcPostKosten left in the result by that of the whole building, so
    // the environmental costs kept there belong to the total.
    result->SetEnergie(totaal[1], totaal[2], totaal[3]);
    result->CalcMilieuKosten();
    // With true the cost follows from the summed carriers. With false index 4 stays as the caller
    // left it, for instance the sum of the post costs that TEnModule_UO::Calculate makes.
    if (costOfTotal)
        totaal[4] = result->GetMilieuKostTot();
    result->SetQpresTot(totaal);
}

// ---- TEnModule_UN -----------------------------------------------------------------------------------------

TEnModule_UN::TEnModule_UN(TDataNode *parent) : TEnModule_U(parent)
{
    Setup();
    // InitEpuProject and the calculation dereference this project without a check, so it has to
    // exist before either runs. The module owns it, and SetEpProjectData receives only a plain
    // pointer.
    FEpuProjectData = std::make_unique<TEpuProjectData>(nullptr);
    SetEpProjectData(FEpuProjectData.get());
    InitEpuProject();
}

TEnModule_UN::~TEnModule_UN()
{
    // The project is destroyed after this body but before the base classes are. Clearing the plain
    // pointer here keeps them from holding the address of a deleted project.
    SetEpProjectData(nullptr);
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

// While GetCalcMIG holds, the visibility of the components is left as it is. Equipment and
// corrections are not in the list, because Calculate counts their posts with either method.
void TEnModule_UN::ShowOrHidKidsForRekenMethod()
{
    if (GetCalcMIG())
        return;
    ShowKidsForMethod(
        GetNPR2917(), GetRekenMethode() == rmImpNPR2917,
        {GetGebouwGebruik(), GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind(), GetVerlichting()});
}

// Either takes the posts from the imported figures or fills them from the engine. The engine
// method runs two passes on the same filled project: the first gives carriers, costs and a first
// result, the second replaces the primary energy and the verdict.
void TEnModule_UN::Calculate()
{
    TEnModule_U::Calculate();
    if (!ScenarioVisible() || !GetResultDataEn())
        return;
    // The zero start matters: a missing component leaves its row untouched, and the totals below
    // are built by adding to what is there.
    TPosts posts{};
    TEpuProjectData &root = *FEpuProjectData;
    // The order is fixed: first the project goes back to its defaults, then the components fill
    // it, then the engine calculates. Without the reset, data from the previous calculation would
    // mix with the new.
    ResetEpuProject();
    FillEngineProject();
    root.SetOpenVersion(true);
    root.Calculate();

    const bool import = GetRekenMethode() == rmImpNPR2917;
    TEnNPR2917 *npr = GetNPR2917();
    // When importing without an import component, these posts stay zero and no performance figure
    // is written further on.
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
    } else if (!import) {
        EnginePosts(posts);
    }
    if (TEnApparatuur *apparatuur = GetApparatuur())
        posts[pApp] = apparatuur->GetEApp();
    CorrectiePosts(posts[pCorrEl], posts[pCorrGas], posts[pCorrWar]);
    TEnGebrArray &totaal = posts[pTotaal];
    // The imported total already covers the building posts, so only the posts from pApp onwards
    // are added; starting at pVerw would count the others twice. An imported 100 of electricity
    // with 20 for equipment and a correction of -5 becomes 115. Primary energy at index 0 stays as
    // imported.
    if (import) {
        for (int p = pApp; p < pTotaal; ++p)
            for (int k = 1; k <= 3; ++k)
                totaal[k] += posts[p][k];
    } else {
        // The engine gives the primary energy of the total itself, so the loop starts at index 1.
        // Summing index 0 as well would add the posts on top of a figure that is already a total.
        totaal[0] = root.GetResultaten()->GetQpresTot();
        for (int p = pVerw; p < pTotaal; ++p)
            for (int k = 1; k <= 3; ++k)
                totaal[k] += posts[p][k];
    }
    CalcPostKosten(posts);
    StartResults();
    TResultDataEnGeb *result = GetResultDataEn();
    if (import) {
        if (npr) {
            result->SetEPGetal(npr->GetEpc());
            result->SetVoldoet(npr->GetEpcVoldoet());
            result->SetQpresToel(npr->GetQpresToel());
        }
    } else {
        WriteEngineEpc(*result, *root.GetResultaten());
    }
    WriteResults(posts, true);
    if (import)
        return;

    // The second pass, on the standard's own figures: only the primary energy changes, so the carriers
    // and costs of every post stay those of the first pass.
    root.SetOpenVersion(false);
    // Nothing is filled again between the passes; only the version flag differs. It stays false
    // afterwards, until SetEpuMethoden sets it back at the start of the next calculation.
    root.Calculate();
    EnginePrimair(posts);
    WritePrimairePosts(posts);
    // WritePrimairePosts leaves the total alone, so it is written again here, with new primary
    // energy and the carriers and cost of the first pass.
    result->SetQpresTot(posts[pTotaal]);
    WriteEngineEpc(*result, *root.GetResultaten());

    // The electricity that the tap-water collectors save, in kWh: their solar heat as gas the generator
    // no longer burns, counted back as electricity.
    const TEpuWarmtapwatersysteemData &tapwater = *root.GetWarmtapwatersysteem();
    // The efficiency is a divisor, so zero gives a saving of zero. Otherwise 1000 MJ of solar heat
    // at an efficiency of 0.5 is 2000 MJ of gas, times 0.39 is 780 MJ, divided by 3.6 is about 217
    // kWh, stored as -217 because it is a saving.
    const double nopwTap = tapwater.GetNopwTap();
    result->SetZonCollTapwElektr(nopwTap != 0.0 ? -(tapwater.GetQzeTap() / nopwTap) * kEtaElektriciteit / 3.6
                                                : 0.0);

    // The heating system's efficiencies as the calculation found them go back to the climate component,
    // whose form shows them.
    const int32_t refVerwarming = EpuSector0(root).GetRefVerwarming();
    // Reference 0 means that the sector has no heating system, so nothing is looked up.
    // InitEpuProject sets the reference to the first system.
    const TEpuVerwarmingsSysteemData *verwarming =
        refVerwarming != 0 ? root.GetVerwarmingssystemen()->GetItemsRef(refVerwarming) : nullptr;
    auto *climate = dynamic_cast<TEnGroupClimateU *>(GetClimate());
    if (verwarming && climate) {
        climate->SetNOpwWarmte(verwarming->GetNopwVerw());
        climate->SetNsys(verwarming->GetNdistrVerw());
    }
}

// Reads the outcome of the engine pass that ran last, so the project must have been calculated.
// Heating, cooling and tap water are worked out by their own components, while the rest are engine
// figures turned into electricity posts. A component of another type leaves its post at zero.
void TEnModule_UN::EnginePosts(TPosts &posts) const
{
    const TEpuProjectData &root = *FEpuProjectData;
    const TEpuResultatenData &resultaten = *root.GetResultaten();
    if (const auto *climate = dynamic_cast<const TEnGroupClimateU *>(GetClimate())) {
        posts[pVerw] = climate->GetResultsVerw(root);
        posts[pKoel] = climate->GetResultsKoel(root);
    }
    if (const auto *tapWater = dynamic_cast<const TEnGroupTapWaterU *>(GetTapWater()))
        posts[pTap] = tapWater->GetResults(root);
    posts[pVent] = ElektrischePost(resultaten.GetQprimVent());
    posts[pPomp] = ElektrischePost(resultaten.GetQprimPomp());
    posts[pVl] = ElektrischePost(resultaten.GetQprimVl());
    // The engine gives the yield of PV and cogeneration as positive amounts; for the building they are
    // energy it does not draw.
    posts[pPv] = ElektrischePost(-resultaten.GetQprimPv());
    posts[pCompWk] = ElektrischePost(-resultaten.GetQprimCompWk());
    // Only wind comes from this component; the yield of PV was already taken from the engine
    // above.
    if (const TEnPVWind *pvWind = GetPVWind())
        posts[pWind] = pvWind->GetEWind();
}

// Overwrites index 0 only, which keeps the carriers and costs that EnginePosts and CalcPostKosten
// put in the same rows. PV and cogeneration change sign as they do in EnginePosts: a yield of 500
// is stored as -500.
void TEnModule_UN::EnginePrimair(TPosts &posts) const
{
    const TEpuResultatenData &resultaten = *FEpuProjectData->GetResultaten();
    posts[pVerw][0] = resultaten.GetQprimVerw();
    posts[pVent][0] = resultaten.GetQprimVent();
    posts[pTap][0] = resultaten.GetQprimTap();
    posts[pPomp][0] = resultaten.GetQprimPomp();
    posts[pKoel][0] = resultaten.GetQprimKoel();
    posts[pBev][0] = resultaten.GetQprimBev();
    posts[pVl][0] = resultaten.GetQprimVl();
    posts[pPv][0] = -resultaten.GetQprimPv();
    posts[pCompWk][0] = -resultaten.GetQprimCompWk();
    posts[pTotaal][0] = resultaten.GetQpresTot();
}

// A function without a case of its own gets the value of an office.
int TEnModule_UN::GetEpuGebouwfunctie(TGebouwFunctie functie)
{
    switch (functie) {
    case gfSchool:
        return 2; // Onderwijsfunctie
    case gfGezondheid:
        return 10; // Gezondheidszorg, niet klinisch
    case gfWinkel:
        return 7; // Winkelfunctie
    default:
        return 1; // Kantoorfunctie
    }
}

// Used both when the project is made and at each reset. The reset needs it because Calculate ends
// its second pass with the open version switched off.
void TEnModule_UN::SetEpuMethoden()
{
    TEpuProjectData &root = *FEpuProjectData;
    root.SetOpenVersion(true);
    root.GetInfiltratieGebouw()->SetMethode(ibSector);
    root.GetCapaciteitGebouw()->SetMethode(cbEpuForfaitair);
    root.SetKoudebrugMethode(kmKoudebrugForfaitair);
    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuForfaitair);
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    root.GetPvCellen()->SetPvCellenBepaling(pbEpuNEN2916);
}

// Shared by InitEpuProject and ResetEpuProject. It only sets values and empties a list, without
// adding objects, so it can be repeated before every calculation.
void TEnModule_UN::SetEpuSectorDefaults()
{
    TEpuProjectData &root = *FEpuProjectData;
    TEpuEnergiesectorData &sector = EpuSector0(root);
    EpuFunctie0(root).SetAgWoon(0);
    sector.GetInfiltratie()->SetQv10KarM2(0.18);
    TEpuPompenData &pompen = *root.GetPompen();
    pompen.SetPompenWarmAanwezig(true);
    pompen.SetPompenKoelAanwezig(true);
    pompen.SetWarmAutomatisch(true);
    pompen.SetKoelAutomatisch(true);
    LeegLijst(*sector.GetScheidingsConstructies());
    root.GetCapaciteitGebouw()->SetVloer(1);
    root.GetCapaciteitGebouw()->SetPlafond(0);
}

// Meant to run once, from the constructor. It adds collectors, a cooling machine and PV cells, so
// a second run would add them again; ResetEpuProject restores the values without making objects.
void TEnModule_UN::InitEpuProject()
{
    TEpuProjectData &root = *FEpuProjectData;
    SetEpuMethoden();
    SetEpuSectorDefaults();
    TEpuKlimatiseringssysteemData &systeem = EpuSysteem0(root);
    TEpuEnergiesectorData &sector = EpuSector0(root);
    TEpuVerlichtingsData &verlichting = *sector.GetVerlichting();
    verlichting.SetRegelingForfaitair(0);
    // A lighting sector is added only when the project has none, with its areas at zero.
    if (verlichting.GetVerlichtingssectoren()->Count() == 0) {
        auto lichtSector = std::make_unique<TEpuVerlichtingsSectorData>(nullptr);
        lichtSector->SetRegelingVerlichting(3);
        lichtSector->SetAVerlichting(0);
        lichtSector->SetADaglicht(0);
        verlichting.GetVerlichtingssectoren()->AddRef(std::move(lichtSector), root.NextReference());
    }

    // Every object made here draws its number from the tree's own source, never from whichever tree
    // was made last.
    auto collector = std::make_unique<TEpuCollectorVerwarmingData>(nullptr);
    collector->SetOmschrijving(QStringLiteral("zonneverwarming"));
    // The collector is tied to its climate system and sector by reference number, so both must
    // already have theirs.
    collector->SetRefKlimaatsysteem(systeem.GetReference());
    collector->SetReferenceSector(sector.GetReference());
    // This collector becomes the entry that ResetEpuProject fetches at index 0, without checking
    // that the list holds one.
    root.GetCollectorenVerwarming()->AddRef(std::move(collector), root.NextReference());
    root.GetCollectorenTapwater()->AddRef(std::make_unique<TEpuCollectorTapwaterData>(nullptr),
                                          root.NextReference());
    root.GetKoeling()->GetKoelmachines()->AddRef(std::make_unique<TEpuKoelsysteemData>(nullptr),
                                                 root.NextReference());
    root.GetPvCellen()->AddRef(std::make_unique<TEpuPvCelData>(nullptr), root.NextReference());
    // Calculate follows this reference to find the heating system whose efficiencies it returns to
    // the climate component.
    sector.SetRefVerwarming(EpuVerwarming0(root).GetReference());
}

// Brings the existing project back to its starting values and keeps its main objects, so their
// reference numbers stay valid from one calculation to the next.
void TEnModule_UN::ResetEpuProject()
{
    TEpuProjectData &root = *FEpuProjectData;
    SetEpuMethoden();
    TEpuKlimatiseringssysteemData &systeem = EpuSysteem0(root);
    TEpuEnergiesectorData &sector = EpuSector0(root);
    EpuFunctie0(root).SetAgVerw(0);
    TEpuGebouwfunctiesData &functies = *systeem.GetFuncties();
    // Deletes from the back, since removing an entry shifts the ones behind it. With three
    // functions, 2 and then 1 go and the first remains.
    for (int i = functies.Count() - 1; i >= 1; --i)
        functies.Delete(i);
    SetEpuSectorDefaults();
    TEpuCollectorVerwarmingData &collector = *root.GetCollectorenVerwarming()->GetItems(0);
    // The links are set anew, so the collector points at the first system and sector whatever was
    // changed since it was made.
    collector.SetRefKlimaatsysteem(systeem.GetReference());
    collector.SetReferenceSector(sector.GetReference());
    sector.GetVerlichting()->SetRegelingForfaitair(0);
}

// Empties the sector's constructions, sets the building data that this class knows, and then lets
// the base class fill in the rest.
void TEnModule_UN::FillEngineProject()
{
    TEpuProjectData &root = *FEpuProjectData;
    TEpuScheidingsconstructiesData &constructies = *EpuSector0(root).GetScheidingsConstructies();
    for (int i = constructies.Count() - 1; i >= 0; --i) {
        TEpuScheidingsConstructieData &constructie = *constructies.GetItems(i);
        // The opaque and transparent parts are emptied before the construction that holds them is
        // deleted. The loop runs backwards so the indices still to come stay valid.
        LeegLijst(*constructie.GetDichteDelen());
        LeegLijst(*constructie.GetTranspDelen());
        constructies.Delete(i);
    }

    TEpuGebouwfunctieData &functie = EpuFunctie0(root);
    const TGebruiksFunctie *gebruik = GetGebruiksFunctie();
    // Without a chosen function the building counts as an office.
    functie.SetGebouwfunctie(
        EngineWaarde<uint8_t>(GetEpuGebouwfunctie(gebruik ? gebruik->GetID() : gfKantoor)));
    functie.SetAgVerw(GetAg());
    // Four fifths of the floor area counts here: 1000 gives 800.
    functie.SetAgVerblijf(0.8 * GetAg());

    const int lagen = GetGebouwLagen();
    // Three storeys give class 0, four or five give 1, and six give 2.
    EpuSector0(root).GetInfiltratie()->SetGebouwhoogte(lagen >= 1 && lagen <= 3   ? 0
                                                       : lagen >= 4 && lagen <= 5 ? 1
                                                                                  : 2);

    // Comes last so that anything the base class adds to the constructions is not deleted by the
    // loop above.
    TEnModule_U::FillEngineProject();
}

// Saves the project as it stands, without calculating first. The file therefore holds what the
// last calculation, or the constructor, left in it.
void TEnModule_UN::ExpToNPR2917(const QString &fileName)
{
    SaveEngineStream(fileName, [this](QIODevice &file) { FEpuProjectData->SaveToStream(file); });
}

// Calculates with the engine method first, whichever method the scenario uses, and then copies the
// outcome as if it had been imported. The calculation has to come first, because the copied
// figures are read from the result it writes.
void TEnModule_UN::FillNPR2917FromCalculation()
{
    CalculateOnMethod(rmVDNEN2916);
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

// Shared by the five reference scenarios, which differ only in the function they pass. Components
// that are absent are skipped. The import figures come last, because they follow from a
// calculation over everything set before.
void TEnModule_UN::GenRefModule(const TRefInvoerFields &fields, TGebouwFunctie functie)
{
    const bool import = GetRekenMethode() == rmImpNPR2917;
    // Done separately because ShowOrHidKidsForRekenMethod returns at once while GetCalcMIG holds;
    // the import component then still gets the right visibility.
    ShowKidIf(GetNPR2917(), import);
    ShowOrHidKidsForRekenMethod();

    const bool kantoor = functie == gfKantoor;
    const bool basis = functie == gfSchool;
    const bool middel = functie == gfSchoolMiddel;
    const bool hoger = functie == gfSchoolHoger;
    const double h = fields.GetVerdHoogte();
    const double a = fields.GetGebrOpp();

    if (TEnGebouwGebruik *gebruik = GetGebouwGebruik()) {
        // Times are fractions of a day: 8 hours is 0.333 and 18 hours is 0.75.
        gebruik->SetBedrijfTijdVan(8.0 / 24.0);
        gebruik->SetBedrijfTijdTot(18.0 / 24.0);
        gebruik->SetAantalDagen(5);
        gebruik->SetOppWerkNemer(kantoor ? 3 : (basis || middel || hoger) ? 1 : 2);
    }
    if (auto *bouwGeg = dynamic_cast<TEnBouwGegU *>(GetBouwGeg())) {
        // The outline is taken as a rectangle: end walls of 15 and long walls of 40 give 110.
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
        // Height less 0.3, times area, times air changes gives a flow per hour; dividing by 3.6
        // turns cubic metres per hour into litres per second. A height of 3.3, an area of 1000 and
        // two changes give 6000 per hour, or about 1667. With zero changes the capacity is zero.
        climate->SetToevoerCap((h - 0.3) * luchtwisselingen * a / 3.6);
        climate->SetOppZonnColl(0.0);
        climate->SetWaakVlamCnt(0);
        climate->SetVentForfait(true);
        climate->SetVentAsVermogen(0.0);
        climate->SetVentRegeling(4);
        climate->SetLeveringOpAfst(false);
        climate->SetNsys(1.0);
        climate->SetNsysMethodForfaitair(true);
        // The getter returns a reference, so this assignment resets the pipe data inside the
        // component.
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
        // The module's own function takes precedence; the requested one is stored only when the
        // module has none.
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
        // Indices count from zero, so 1 is the second entry of its list. Healthcare has no case of
        // its own and takes the default branch.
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
    // Must come before the import figures are filled: the calculation behind them counts PV, so
    // panels left from an earlier state would end up in the copied posts.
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

// Translates a building record with ambition levels into component settings. Capacities and areas
// scale with the record's floor area or OppBG, and the other settings are fixed choices per level.
void TEnModule_UN::FillBuilding_PK(const TPKData &data)
{
    const auto amb = [](TAmb a) { return static_cast<int>(a); };
    // A to D are 0 to 3 here, so a test such as <= B holds for levels A and B.
    enum { A, B, C, D };
    // A record without storeys (a new one has none) counts one, and a negative floor area none: the side
    // of a storey would otherwise be infinite or not a number, and so would the perimeter stored with the
    // building data and handed to the engine.
    const double lagen = data.AantBouwlagen > 0 ? data.AantBouwlagen : 1;
    // Each storey is taken as a square. A floor area of 4000 over four storeys gives 1000 each, a
    // side of about 31.6 and a perimeter of about 126.5.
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
            // The supply scales with the floor area: 1000 at level B gives 1750, at level C 1170.
            // The fan power further on is derived from this capacity, so it must be set first.
            climate->SetToevoerCap((amb(data.AmbLucht) <= B ? 1.75 : 1.17) * data.BVO);
        } else {
            climate->SetVentVoorz(0);
            climate->SetTerugReg(0);
            climate->SetWtw(0);
        }
        // If both boiler flags are set, HRKetel wins.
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
        // GeenKoeling goes before CompressKoelMach, so a record with both flags gets no cooling.
        climate->SetKoeling(data.GeenKoeling ? 0 : data.CompressKoelMach ? 1 : 5);
        // The order of the tests matters: a thermal level D with an energy level A gets 1 from
        // this first test, and reaches the value 0 only when the energy level is C or D.
        if (amb(data.AmbTherm) <= B || amb(data.AmbEn) <= B)
            climate->SetTransKoude(1);
        else if (amb(data.AmbTherm) == D)
            climate->SetTransKoude(0);
        else if (amb(data.AmbTherm) == C)
            climate->SetTransKoude(3);
        climate->SetVentForfait(false);
        // Stays zero for thermal level D unless the energy level is C. A capacity of 1750 at
        // thermal level B gives 0.0025 times 1750, or 4.375.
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
        // Energy levels A and B get collectors, and level C only together with thermal level A.
        // Their area is a tenth of OppBG, so 500 gives 50.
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
        // Wind needs energy level A and a side above 20. A floor area of 4000 over four storeys
        // qualifies with 31.6, while 1200 over four, a side of 17.3, does not.
        if (amb(data.AmbEn) == A && zijde > 20.0)
            pvWind->SetElektOpwWind(21000.0);
    }
    if (TEnVerlichting *verlichting = GetVerlichting()) {
        // Switched off first, because the default case does not set it and would otherwise keep an
        // earlier value.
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
        // Stays at 10 unless the record gives a load from 1 to 3, which become 6, 12 and 18.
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

// Swaps the two groups of four and shifts them to a count from zero: 1 to 4 become 4 to 7, and 5
// to 8 become 0 to 3. So 2 gives 5, 6 gives 1, and an index outside 1 to 8 gives 8.
int TEnModule_UO::BegrenzingVanVDNaarEPAUIndex(int aIndex)
{
    return aIndex >= 1 && aIndex <= 4 ? aIndex + 3 : aIndex >= 5 && aIndex <= 8 ? aIndex - 5 : 8;
}

// Without a climate component of the expected type the figure is 0.
double TEnModule_UO::GetThermischeOmzettingsgetallen() const
{
    const auto *climate = dynamic_cast<const TEnGroupClimateU *>(GetClimate());
    return climate ? ThermischeOmzetting(climate->GetWarmteOpwekking()) : 0.0;
}

void TEnModule_UO::DefRekenMeth()
{
    SetRekenMethode(rmWerkGebrU);
}

// Equipment switches along with the other components here, whereas TEnModule_UN leaves it out of
// its list.
void TEnModule_UO::ShowOrHidKidsForRekenMethod()
{
    ShowKidsForMethod(GetWerkGebr(), GetRekenMethode() == rmWerkGebrU,
                      {GetGebouwGebruik(), GetBouwGeg(), GetClimate(), GetTapWater(), GetPVWind(),
                       GetVerlichting(), GetApparatuur()});
}

// Works without the engine of TEnModule_UN: the total is either the entered use plus corrections,
// or the sum of the posts. Both ways share the wind, correction and cost steps.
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
    // The entered use already is the total, so only the corrections are added, each to its own
    // carrier. The other posts, wind included, stay out of it.
    if (werkelijk) {
        totaal[1] += posts[pCorrEl][1];
        totaal[2] += posts[pCorrGas][2];
        totaal[3] += posts[pCorrWar][3];
        // This method yields no performance figure, so fixed values replace whatever an earlier
        // calculation left in the result.
        result->SetEPGetal(0.0);
        result->SetVoldoet(true);
        result->SetQpresToel(0.0);
    } else {
        // Runs up to index 4, so the total cost is the sum of the post costs. CalcPostKosten must
        // therefore have run, and WriteResults is told not to replace that sum.
        for (int k = 0; k <= 4; ++k) {
            totaal[k] = 0.0;
            for (int p = pVerw; p < pTotaal; ++p)
                totaal[k] += posts[p][k];
        }
        // Takes the primary energy of the posts from pOngebruikt onwards out of the total again,
        // while their carriers and costs still count. A sum of 900 with 50 in those posts leaves
        // 850.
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
    // Done in this destructor body, while the object is still complete; the base parts are torn
    // down only afterwards.
    ReleaseNPRKeuze(*this);
}

void TEnModule_UN_UI::FillForm()
{
    TEnModule_UN::FillForm();
    FillNPRKeuze(*this, RekenMethodeUNList);
}

// The answer comes from the choice form alone; the base class is not asked.
bool TEnModule_UN_UI::ReadForm()
{
    return ReadNPRKeuze(*this);
}

void TEnModule_UN_UI::SetActions()
{
    TEnModule_UN::SetActions();
    BindNPRKeuze(*this);
}

// The sender is ignored, since the module itself is what the shared routine works on.
void TEnModule_UN_UI::RekenMethChanged(QObject *)
{
    RekenMethFromNPRKeuze(*this);
}

// Unlike TEnModule_UN_UI, this constructor assigns no form.
TEnModule_UO_UI::TEnModule_UO_UI(TDataNode *parent) : TEnModule_UO(parent)
{
    SetHelpContext(1227);
    SetVisible(false);
}
