// VdResData.cpp
#include "catalogue/VdResData.h"

#include "core/VdException.h"
#include "core/VdTolerance.h"

namespace {

// The categories that water and mobility derive from their modules' factors; the three toxicity
// categories of sediments and sea water have no such factor.
constexpr std::array<TMilieuAspect, 12> kModuleAspecten = {
    maGlobalWarming,       maOzonDepletion, maHumanToxicity, maAquaticToxFreshwater,
    maTerrestrialToxicity, maPhotochemical, maAcidification, maEutrophication,
    maExhausBiotic,        maExhausAbiotic, maExhausEnergy,  maLanduse};

// Effect factor rows of the modules in the shadow-price table.
constexpr int kModuleWater = 0;
constexpr int kModuleAuto = 1;
constexpr int kModuleOV = 2;

double Prijs(TMilieuAspect milieuAspect)
{
    // Without loaded prices nothing is priced, rather than reading through an absent table.
    return VdDataInstance ? VdDataInstance->GetSchaduwKosten(milieuAspect) : 0.0;
}

double Factor(TMilieuAspect milieuAspect, int milieuModule)
{
    // The same guard as for the prices: without loaded data each factor is 0, so effects derived
    // from it come out as 0 as well.
    return VdDataInstance ? VdDataInstance->GetMilieuEffect(milieuAspect, milieuModule) : 0.0;
}

} // namespace

// ---- TMilieuEffect ----------------------------------------------------------------------------------------

void TMilieuEffect::ClearMilieuEffect()
{
    FEffecten.fill(0.0);
    FKosten.fill(0.0);
    FLandgebruikTot = 0.0;
    FEmissieTot = 0.0;
    FUitputtingTot = 0.0;
    FHinderTot = 0.0;
}

double TMilieuEffect::GetMilieuOnd(int index, TMilieuAspect milieuAspect) const
{
    return index == 0 ? FKosten[milieuAspect] : FEffecten[milieuAspect];
}

void TMilieuEffect::SetMilieuOnd(int index, TMilieuAspect milieuAspect, double value)
{
    // Neither branch touches the totals; a cost changed here shows in them only after CalcTotals.
    if (index == 0)
        FKosten[milieuAspect] = value;
    else
        FEffecten[milieuAspect] = value;
}

double TMilieuEffect::GetNiks(int) const
{
    return 0.0;
}

void TMilieuEffect::SetNiks(int, double) {}

void TMilieuEffect::Assign(const TMilieuEffect &other)
{
    FEffecten = other.FEffecten;
    FKosten = other.FKosten;
}

void TMilieuEffect::Add(const TMilieuEffect &other)
{
    // Costs are added as they stand, not priced again, so both objects should already hold costs
    // that belong to their effects.
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        FEffecten[c] += other.FEffecten[c];
        FKosten[c] += other.FKosten[c];
    }
}

void TMilieuEffect::MilieuEffectKeerWoningen(int aantal)
{
    // Cost is price times effect, so scaling both by the same number keeps them consistent without
    // looking up prices again. A count of 0 wipes both; the totals still need CalcTotals
    // afterwards.
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        FEffecten[c] *= aantal;
        FKosten[c] *= aantal;
    }
}

// The totals are built from the costs alone, so the costs must be final before this runs. Nine
// categories count as emissions, three as depletion and one as land use; the two sediment
// toxicities keep their own cost but enter no total.
void TMilieuEffect::CalcTotals()
{
    // Summed in this order, so that results match to the last bit wherever they are compared.
    FEmissieTot = FKosten[maPhotochemical] + FKosten[maAcidification] + FKosten[maEutrophication] +
                  FKosten[maAquaticToxFreshwater] + FKosten[maAquaticToxSeawater] + FKosten[maOzonDepletion] +
                  FKosten[maGlobalWarming] + FKosten[maHumanToxicity] + FKosten[maTerrestrialToxicity];
    FUitputtingTot = FKosten[maExhausAbiotic] + FKosten[maExhausBiotic] + FKosten[maExhausEnergy];
    FLandgebruikTot = FKosten[maLanduse];
    // GetNiks answers 0, so this comes to 0 and replaces a value given earlier through
    // SetHinderTot.
    FHinderTot = GetNiks(0) + GetNiks(0) + GetNiks(0) + GetNiks(0) + GetNiks(0);
}

// ---- TResultData ------------------------------------------------------------------------------------------

TResultData::TResultData() : FMilieuEffect(std::make_unique<TMilieuEffect>()) {}

// Writes into the object passed in, not the own one, which lets mobility price its car and
// public-transport effects separately. An effect of 200 at a price of 0.05 costs 10. CalcTotals
// has to come last because it reads the costs just set.
void TResultData::CalcKosten(TMilieuEffect &effect) const
{
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        const auto aspect = static_cast<TMilieuAspect>(c);
        effect.SetKosten(aspect, Prijs(aspect) * effect.GetEffect(aspect));
    }
    effect.CalcTotals();
}

void TResultData::Clear()
{
    FTestMemo.clear();
    FDescription.clear();
    FMilieuIndex = false;
    FMilieuKostTot = 0.0;
    FMilieuEffect->ClearMilieuEffect();
}

void TResultData::SumMilieuKostTot()
{
    // Reads the stored totals, not the costs per category, so they must be up to date; a total
    // overridden with a setter is taken over as it is.
    FMilieuKostTot = FMilieuEffect->GetEmissieTot() + FMilieuEffect->GetLandgebruikTot() +
                     FMilieuEffect->GetUitputtingTot() + FMilieuEffect->GetHinderTot();
}

void TResultData::CalcMilieuKosten()
{
    // Effects first, then their costs, then the sum: each step reads what the previous one wrote.
    // CalcMilieuEffect is virtual, so a descendant supplies its own effects here.
    CalcMilieuEffect();
    CalcKosten(*FMilieuEffect);
    SumMilieuKostTot();
}

void TResultData::SumMilieuEffect(const TMilieuEffect &other)
{
    FMilieuEffect->Add(other);
    // Add leaves the totals alone, so they are rebuilt before the overall cost is summed from
    // them.
    FMilieuEffect->CalcTotals();
    SumMilieuKostTot();
}

// ---- Materials --------------------------------------------------------------------------------------------

void TResultDataMat::Clear()
{
    TResultData::Clear();
    std::fill(FBouwDeelCostList.begin(), FBouwDeelCostList.end(), 0.0);
}

void TResultDataMat::CalcMilieuKosten()
{
    CalcKosten(GetMilieuEffect());
    SumMilieuKostTot();
}

void TResultDataMat::SetBouwDeelCostLength(int count)
{
    // A negative count gives an empty list. Costs already stored below the new length stay and
    // added places start at 0: going from 7 to 2 keeps the first two.
    FBouwDeelCostList.resize(static_cast<size_t>(std::max(count, 0)), 0.0);
}

double TResultDataMat::GetBouwDeelCostList(int index) const
{
    // Tested while still signed, because -1 cast to size_t would become a huge index.
    if (index < 0 || index >= GetBouwDeelCostLength())
        RangeCheckError();
    return FBouwDeelCostList[static_cast<size_t>(index)];
}

void TResultDataMat::SetBouwDeelCostList(int index, double value)
{
    if (index < 0 || index >= GetBouwDeelCostLength())
        RangeCheckError();
    FBouwDeelCostList[static_cast<size_t>(index)] = value;
}

void TResultDataMatGeb::CalcMilieuKosten()
{
    // Must come first: the emission total and the costs read below are set by it.
    TResultDataMat::CalcMilieuKosten();
    // Guards the division below; values within 1e-10 of 0 count as 0.
    if (SameWithin(GetBVO(), 0.0, 1e-10) || SameWithin(GetLevensduurGebouw(), 0.0, 1e-10)) {
        FSchaduwKosterM2 = 0.0;
        return;
    }
    const TMilieuEffect &effect = GetMilieuEffect();
    const double som =
        effect.GetKosten(maExhausAbiotic) + effect.GetEmissieTot() + effect.GetKosten(maExhausEnergy);
    // For example, 12000 euro over 100 m² and 75 years gives 12000 / 100 / 75 = 1.6.
    FSchaduwKosterM2 = som / GetBVO() / GetLevensduurGebouw();
}

// ---- Water ------------------------------------------------------------------------------------------------

void TResultDataWat::SetDWGpjaar(double value)
{
    // Stored before the recalculation, since CalcMilieuEffect multiplies the factors by this
    // field.
    FDWGpjaar = value;
    CalcMilieuKosten();
}

void TResultDataWat::CalcMilieuEffect()
{
    TMilieuEffect &effect = GetMilieuEffect();
    // Categories outside the list are not written and keep the effect they had, which is 0 after a
    // clear.
    for (const TMilieuAspect aspect : kModuleAspecten)
        effect.SetEffect(aspect, Factor(aspect, kModuleWater) * FDWGpjaar);
}

void TResultDataWatWyk::Clear()
{
    TResultData::Clear();
    FWonTotaal = 0.0;
    FUBouwTotaal = 0.0;
    // Through the setter, so that effects and costs are derived again from a use of 0.
    SetDWGpjaar(0.0);
    FDWGpjaarU.clear();
    FVerdelingW.clear();
    FVerdelingU.clear();
    FDWGpjaarW.clear();
    // These are this class's own lists; the base class's lists of the same name keep their
    // contents.
    FUBouwArray.clear();
    FWonArray.clear();
}

void TResultDataWatGeb::Clear()
{
    TResultData::Clear();
    FWPC = 0.0;
    FDWGpppd = 0.0;
    SetDWGpjaar(0.0);
}

// ---- Mobility ---------------------------------------------------------------------------------------------

TResultDataMob::TResultDataMob()
    : FMilieuEffectAuto(std::make_unique<TMilieuEffect>()), FMilieuEffectOV(std::make_unique<TMilieuEffect>())
{
}

double TResultDataMob::CalcVervoerswijze(TMilieuEffect &effect, int milieuModule, double energie) const
{
    // The effect object is reused on each call; the listed effects are overwritten, not
    // accumulated.
    for (const TMilieuAspect aspect : kModuleAspecten)
        effect.SetEffect(aspect, Factor(aspect, milieuModule) * energie);
    CalcKosten(effect);
    return effect.GetEmissieTot() + effect.GetUitputtingTot() + effect.GetLandgebruikTot() +
           effect.GetHinderTot();
}

void TResultDataMob::SetEnGebrAuto(double value)
{
    FEnGebrAuto = value;
    // Updates the car part only. The combined effects and costs follow at the next
    // CalcMilieuKosten, so car and public transport are set before the total.
    FKostenPjAuto = CalcVervoerswijze(*FMilieuEffectAuto, kModuleAuto, value);
}

void TResultDataMob::SetEnGebrOV(double value)
{
    FEnGebrOV = value;
    FKostenPjOV = CalcVervoerswijze(*FMilieuEffectOV, kModuleOV, value);
}

void TResultDataMob::SetEnGebrTot(double value)
{
    FEnGebrTot = value;
    // The total energy itself does not enter the costs; setting it triggers the summing of the two
    // modes.
    CalcMilieuKosten();
}

void TResultDataMob::CalcMilieuEffect()
{
    TMilieuEffect &effect = GetMilieuEffect();
    for (const TMilieuAspect aspect : kModuleAspecten)
        effect.SetEffect(aspect, FMilieuEffectAuto->GetEffect(aspect) + FMilieuEffectOV->GetEffect(aspect));
}

void TResultDataMob::CalcMilieuKosten()
{
    CalcMilieuEffect();
    TMilieuEffect &effect = GetMilieuEffect();
    // Adds the costs already worked out per mode instead of pricing the summed effects again.
    for (const TMilieuAspect aspect : kModuleAspecten)
        effect.SetKosten(aspect, FMilieuEffectAuto->GetKosten(aspect) + FMilieuEffectOV->GetKosten(aspect));
    // Sets all totals, including emissions; the narrower emission sum has to follow it or it would
    // be overwritten.
    effect.CalcTotals();
    // The emissions of travel leave the toxicity of sea water out.
    effect.SetEmissieTot(effect.GetKosten(maAcidification) + effect.GetKosten(maPhotochemical) +
                         effect.GetKosten(maEutrophication) + effect.GetKosten(maAquaticToxFreshwater) +
                         effect.GetKosten(maOzonDepletion) + effect.GetKosten(maGlobalWarming) +
                         effect.GetKosten(maHumanToxicity) + effect.GetKosten(maTerrestrialToxicity));
    SumMilieuKostTot();
}

void TResultDataMobWyk::Clear()
{
    TResultData::Clear();
    SetEnGebrAuto(0.0);
    SetEnGebrOV(0.0);
    // Last of the three, so that the combined result is summed from two modes that are already
    // back at 0.
    SetEnGebrTot(0.0);
    FVersted.clear();
    FProvincie.clear();
    FAftrekPost = false;
    FWonTotaal = 0.0;
    FUBouwTotaal = 0.0;
    FWonArray.clear();
    FUBouwArray.clear();
    FVerdelingU.clear();
    FVerdelingW.clear();
}

void TResultDataMobGeb::Clear()
{
    TResultData::Clear();
    SetEnGebrAuto(0.0);
    SetEnGebrOV(0.0);
    SetEnGebrTot(0.0);
    FGebType.clear();
    FVersted.clear();
    FProvincie.clear();
    // Fixed arrays with a place per transport mode, so they are zeroed rather than emptied.
    FGemAfstand.fill(0.0);
    FGemRitten.fill(0.0);
    FVerdeling.fill(0.0);
    FMobiliteit.fill(0.0);
}
