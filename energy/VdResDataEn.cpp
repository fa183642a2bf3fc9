// VdResDataEn.cpp
#include "energy/VdResDataEn.h"

#include "catalogue/VdDataUnit.h"
#include "energy/VdEnergiemix.h"

#include <array>
#include <cmath>

namespace {

// The categories energy has effects in.
constexpr std::array<TMilieuAspect, 12> kEnergieAspecten = {
    maExhausAbiotic, maExhausEnergy,         maExhausBiotic,        maGlobalWarming,
    maOzonDepletion, maPhotochemical,        maAcidification,       maEutrophication,
    maHumanToxicity, maAquaticToxFreshwater, maTerrestrialToxicity, maLanduse};

// Effect modules of the carriers' sources.
constexpr int kModuleAardgas = 17;
constexpr int kModuleH2Gas = 18;
constexpr int kModuleBioGas = 19;
constexpr int kModuleSynthGas = 20;

// MJ of electricity per MJ of primary input (0.39) over MJ per kWh (3.6); MJ per m³ natural gas.
constexpr long double kElPerMJ = 0.39L / 3.6L;
constexpr long double kMJPerM3Gas = 35.1L;

// The column the mix's electricity getters are asked for. Grey shares the default, so a value
// outside the enum is valued as grey too.
int ElColumn(TElSoort soort)
{
    switch (soort) {
    case esGroen:
        return 1;
    case esRef:
        return 2;
    default:
        return 0;
    }
}

// Answers only 0 or 1. The heat getters keep other figures in columns 2 to 4, so a column from
// here must never reach that range.
int OntwRefColumn(TOntwOrRef soort)
{
    return soort == orRef ? 1 : 0;
}

// Narrows a sum to double and turns infinity or NaN into 0, so that one unusable factor does not
// spread through the effects, costs and totals built on it.
double Finite(long double value)
{
    const auto d = static_cast<double>(value);
    return std::isfinite(d) ? d : 0.0;
}

} // namespace

TResultDataEn::TResultDataEn()
    : FMilieuEffectEl(std::make_unique<TMilieuEffect>()),
      FMilieuEffectAardGas(std::make_unique<TMilieuEffect>()),
      FMilieuEffectGas(std::make_unique<TMilieuEffect>()), FMilieuEffectWar(std::make_unique<TMilieuEffect>())
{
}

TResultDataEn::~TResultDataEn() = default;

// Every per-unit factor in this class is fetched here, so an override changes electricity, gas and
// heat together.
double TResultDataEn::MilieuFactor(TMilieuAspect milieuAspect, int milieuModule) const
{
    return VdDataInstance ? VdDataInstance->GetMilieuEffect(milieuAspect, milieuModule) : 0.0;
}

void TResultDataEn::Clear()
{
    TResultData::Clear();
    FMilieuEffectEl->ClearMilieuEffect();
    FMilieuEffectAardGas->ClearMilieuEffect();
    FMilieuEffectGas->ClearMilieuEffect();
    FMilieuEffectWar->ClearMilieuEffect();
    // Recomputes the factors as well, since the mix and the chosen columns survive a clear. With a
    // mix set, the natural gas object then holds its per-unit factors again, while the other three
    // hold factor × 0.
    SetEnergie(0.0, 0.0, 0.0);
}

// The share-weighted effect of one kWh: 60 % from module 3 and 40 % from module 13 give 0.6 × f3 +
// 0.4 × f13. Shares are not scaled to 100, so a mix that adds up to 90 gives a lower factor.
// FEnergieMix must be set; CalcFactors checks that.
double TResultDataEn::ElectricityFactor(TMilieuAspect a) const
{
    const TEnergieMix &m = *FEnergieMix;
    const int e = ElColumn(FElSoort);
    // Summed in this order of sources, each share in percent.
    const std::array<std::pair<double, int>, 14> sources = {{
        {m.GetElAardgas(e), 3},
        {m.GetElOlie(e), 4},
        {m.GetElKolen(e), 5},
        {m.GetElKernEnerg(e), 6},
        {m.GetElAfvalVerbr(e), 7},
        {m.GetElBiogasWKK(e), 8},
        {m.GetElWaterKr(e), 10},
        {m.GetElWind(e), 13},
        {m.GetElHoutWKK(e), 12},
        {m.GetElZon(e), 14},
        {m.GetElWaterOpslag(e), 11},
        {m.GetElBruinkool(e), 15},
        {m.GetElGasWKK(e), 16},
        {m.GetElIndusGas(e), 9},
    }};
    long double factor = 0.0L;
    for (const auto &[share, module] : sources)
        factor += static_cast<long double>(share) / 100.0L * MilieuFactor(a, module);
    return Finite(factor);
}

// The same weighting for one m³ of gas over four sources. Finite is applied to the sum only, so a
// single NaN term makes the whole factor 0.
double TResultDataEn::GasFactor(TMilieuAspect a) const
{
    const TEnergieMix &m = *FEnergieMix;
    const int g = OntwRefColumn(FGasSoort);
    long double factor = 0.0L;
    factor += static_cast<long double>(m.GetGasAardgas(g)) / 100.0L * MilieuFactor(a, kModuleAardgas);
    factor += static_cast<long double>(m.GetGasH2Gas(g)) / 100.0L * MilieuFactor(a, kModuleH2Gas);
    factor += static_cast<long double>(m.GetGasBioGas(g)) / 100.0L * MilieuFactor(a, kModuleBioGas);
    factor += static_cast<long double>(m.GetGasSynth(g)) / 100.0L * MilieuFactor(a, kModuleSynthGas);
    return Finite(factor);
}

// The effect of one GJ of delivered heat. The category itself is not needed, because el (per kWh)
// and aardGas (per m³) are already the factors of that category.
double TResultDataEn::HeatFactor(TMilieuAspect, double el, double aardGas) const
{
    const TEnergieMix &m = *FEnergieMix;
    const int w = OntwRefColumn(FWarSoort);
    enum class TBron { Elektrisch, HulpWarmte, GasMotor };
    struct THeatSource {
        double (TEnergieMix::*get)(int) const;
        TBron bron;
    };
    const std::array<THeatSource, 7> sources = {{
        {&TEnergieMix::GetWarCollWp, TBron::Elektrisch},
        {&TEnergieMix::GetWarCollZonColl, TBron::Elektrisch},
        {&TEnergieMix::GetWarAftapStoom, TBron::Elektrisch},
        {&TEnergieMix::GetWarRestWar, TBron::Elektrisch},
        {&TEnergieMix::GetWarBiomassaCen, TBron::Elektrisch},
        {&TEnergieMix::GetWarHulpWarCentr, TBron::HulpWarmte},
        {&TEnergieMix::GetWarGasMotor, TBron::GasMotor},
    }};
    long double factor = 0.0L;
    for (const THeatSource &source : sources) {
        // Each getter is read four times: column w gives the share in percent, and columns 2 to 4
        // give figures used for design and reference alike.
        const long double share = (m.*source.get)(w);
        const long double g = (m.*source.get)(2);
        const long double k = (m.*source.get)(3);
        const long double d = (m.*source.get)(4);
        // A source without a positive efficiency delivers nothing that could be valued; dividing by it
        // would fill the result with infinities.
        if (!(d * g > 1e-10L))
            continue;
        // The test above also skips NaN, so the division is always by a positive number. With d ×
        // g = 0.8, p is 1250 MJ.
        const long double p = 1000.0L / (d * g); // MJ of input per GJ of heat delivered
        long double e = 0.0L;
        switch (source.bron) {
        case TBron::Elektrisch:
            // With p = 1250 this is 1250 × 0.39 / 3.6, about 135.4 kWh, times the effect per kWh.
            e = p * el * kElPerMJ;
            break;
        case TBron::HulpWarmte:
            // With p = 1250 this is about 35.6 m³, valued as pure natural gas and not as the gas
            // mix of GasFactor.
            e = p * aardGas / kMJPerM3Gas;
            break;
        case TBron::GasMotor:
            // Fuel burnt less the electricity the engine delivers; a net credit counts as nothing.
            e = p * aardGas / kMJPerM3Gas - k * p * el * kElPerMJ;
            // With p = 1250 and k = 0.3 the credit is about 40.6 kWh against 35.6 m³ of gas. The
            // floor works per source, so a credit cannot lower what other sources add; written
            // this way it catches NaN too.
            if (!(e > 0.0L))
                e = 0.0L;
            break;
        }
        // The share of a skipped source is not spread over the others; it simply adds nothing.
        factor += share / 100.0L * e;
    }
    return Finite(factor);
}

// Clearing comes before the check for a mix, so that effects of an earlier call do not remain when
// the mix has been taken away.
void TResultDataEn::CalcFactors()
{
    FMilieuEffectEl->ClearMilieuEffect();
    FMilieuEffectAardGas->ClearMilieuEffect();
    FMilieuEffectGas->ClearMilieuEffect();
    FMilieuEffectWar->ClearMilieuEffect();
    // Without the neighbourhood's mix there is nothing to weigh the sources by: every factor stays 0.
    if (!FEnergieMix)
        return;
    for (const TMilieuAspect a : kEnergieAspecten) {
        // These two come first because HeatFactor values its input with them.
        const double el = ElectricityFactor(a);
        const double aardGas = Finite(MilieuFactor(a, kModuleAardgas));
        FMilieuEffectEl->SetEffect(a, el);
        FMilieuEffectAardGas->SetEffect(a, aardGas);
        FMilieuEffectGas->SetEffect(a, GasFactor(a));
        FMilieuEffectWar->SetEffect(a, HeatFactor(a, el, aardGas));
    }
}

// Works in place: effect holds per-unit factors on entry and the effects of the whole amount on
// return. A second call without CalcFactors in between would multiply by the amount twice.
double TResultDataEn::ApplyAmount(TMilieuEffect &effect, double amount) const
{
    for (const TMilieuAspect a : kEnergieAspecten)
        effect.SetEffect(a, effect.GetEffect(a) * amount);
    // Must follow the scaling, as it prices the effects as they stand.
    CalcKosten(effect);
    return effect.GetEmissieTot() + effect.GetUitputtingTot() + effect.GetLandgebruikTot() +
           effect.GetHinderTot();
}

// Starting from fresh factors keeps repeated calls from piling up: a factor of 0.5 and 3000 kWh
// give 1500 each time. A new mix or column takes effect only at the next call, and the object's
// own effects and costs follow only with CalcMilieuKosten.
void TResultDataEn::SetEnergie(double kwhEl, double m3Gas, double gjWar)
{
    CalcFactors();
    FKwhEl = kwhEl;
    FM3Gas = m3Gas;
    FGJWar = gjWar;
    FKostenPjEl = ApplyAmount(*FMilieuEffectEl, kwhEl);
    FKostenPjGas = ApplyAmount(*FMilieuEffectGas, m3Gas);
    FKostenPjWar = ApplyAmount(*FMilieuEffectWar, gjWar);
}

// Natural gas is left out on purpose: it is already contained in the heat factor, and adding it
// would count it twice.
void TResultDataEn::CalcMilieuEffect()
{
    TMilieuEffect &own = GetMilieuEffect();
    for (const TMilieuAspect a : kEnergieAspecten)
        own.SetEffect(a, FMilieuEffectEl->GetEffect(a) + FMilieuEffectGas->GetEffect(a) +
                             FMilieuEffectWar->GetEffect(a));
}

// Relies on the carrier costs of the last SetEnergie; they are added up, not priced again from the
// summed effects.
void TResultDataEn::CalcMilieuKosten()
{
    CalcMilieuEffect();
    TMilieuEffect &own = GetMilieuEffect();
    for (const TMilieuAspect a : kEnergieAspecten)
        own.SetKosten(a, FMilieuEffectEl->GetKosten(a) + FMilieuEffectGas->GetKosten(a) +
                             FMilieuEffectWar->GetKosten(a));
    // Eight emission categories here, three of depletion and one of land use below: together the
    // twelve energy categories, each counted once.
    own.SetEmissieTot(own.GetKosten(maAcidification) + own.GetKosten(maPhotochemical) +
                      own.GetKosten(maEutrophication) + own.GetKosten(maAquaticToxFreshwater) +
                      own.GetKosten(maOzonDepletion) + own.GetKosten(maGlobalWarming) +
                      own.GetKosten(maHumanToxicity) + own.GetKosten(maTerrestrialToxicity));
    own.SetUitputtingTot(own.GetKosten(maExhausBiotic) + own.GetKosten(maExhausAbiotic) +
                         own.GetKosten(maExhausEnergy));
    own.SetLandgebruikTot(own.GetKosten(maLanduse));
    own.SetHinderTot(0.0);
    // Comes last, after all four totals have been set.
    SumMilieuKostTot();
}

// ---- TResultDataEnGeb -------------------------------------------------------------------------------------

TResultDataEnGeb::TResultDataEnGeb()
{
    ClearQprims();
}

void TResultDataEnGeb::ClearQprims()
{
    // A post added to the class must be listed here as well, or its old values would survive a
    // clear.
    for (TEnGebrArray *post : {&FQprimVerw, &FQprimHulpVerw, &FQprimVent, &FQprimTap, &FQprimPomp,
                               &FQprimKoel, &FQprimBev, &FQprimVl, &FQprimPv, &FQprimCompWk, &FEnGebrApp,
                               &FEnGebrWind, &FEnGebrCorrEl, &FEnGebrCorrGas, &FEnGebrCorrWar, &FQpresTot})
        post->fill(0.0);
    FQpresToel = 0.0;
}

// The pointer to the list of measures is kept too, since that list belongs to the scenario.
void TResultDataEnGeb::Clear()
{
    TResultDataEn::Clear();
    ClearQprims();
    FVoldoet = false;
    FEPGetal = 0.0;
    FEPCeis = 0.0;
    FRekenmethode.clear();
}

// ---- TResultDataEnWyk -------------------------------------------------------------------------------------

void TResultDataEnWyk::Clear()
{
    TResultDataEn::Clear();
    FEPL = 0.0;
    FWonTotaal = 0.0;
    FUBouwTotaal = 0.0;
    FVerlichBemaling = 0.0;
    FKostenVerlichBemaling = 0.0;
    // Emptied rather than zeroed: the arrays have no elements afterwards and must be given their
    // size again before they are indexed.
    for (TDoubleArray *array : {&FKwhArrayW, &FKwhArrayU, &FM3ArrayW, &FM3ArrayU, &FGJArrayW, &FGJArrayU,
                                &FVerdelingW, &FVerdelingU})
        array->clear();
    GetWonArray().clear();
    GetUBouwArray().clear();
}
