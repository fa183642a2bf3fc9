// ResDataEnTest.cpp
#include "energy/VdResDataEn.h"

#include "catalogue/VdDataUnit.h"
#include "energy/VdEnergiemix.h"

#include "EnTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace {

// The shadow-price data answer 0 for every per-unit factor; this result answers a chosen factor per
// category and module instead, so that the arithmetic shows.
class TFactorResult : public TResultDataEnGeb {
public:
    // Runs on each factor lookup, so a test can swap it between two SetEnergie calls. The default
    // of 1 makes an effect equal to the amount times the share of the mix.
    std::function<double(TMilieuAspect, int)> Factor = [](TMilieuAspect, int) { return 1.0; };

protected:
    double MilieuFactor(TMilieuAspect a, int module) const override { return Factor(a, module); }
};

// Categories in which a kWh weighs nothing even when the factor answers 1; twelve others are left
// to carry the effects and costs.
constexpr std::array<TMilieuAspect, 3> kZonderEnergie = {maAquaticToxFreshwaterSoil, maAquaticToxSeawater,
                                                         maAquaticToxSeawaterSoil};

bool IsEnergieAspect(TMilieuAspect a)
{
    return std::find(kZonderEnergie.begin(), kZonderEnergie.end(), a) == kZonderEnergie.end();
}

// A mix whose heat comes from one source only.
void OnlyHeatSource(TEnergieMix &mix, void (TEnergieMix::*set)(int, double))
{
    // Zeroing comes first because the chosen setter is one of these seven; the other way round its
    // 100 % would be wiped. Indexes 0 and 1 hold the shares, so the efficiencies from index 2 up
    // stay as the caller or the default mix left them. Column 1 ends without any source, so the
    // expected values hold for a result that reads column 0.
    for (auto setter :
         {&TEnergieMix::SetWarCollWp, &TEnergieMix::SetWarCollZonColl, &TEnergieMix::SetWarHulpWarCentr,
          &TEnergieMix::SetWarGasMotor, &TEnergieMix::SetWarAftapStoom, &TEnergieMix::SetWarRestWar,
          &TEnergieMix::SetWarBiomassaCen}) {
        (mix.*setter)(0, 0.0);
        (mix.*setter)(1, 0.0);
    }
    (mix.*set)(0, 100.0);
}

// Both NaN and infinity fail here, which is how a division by a zero efficiency would show. The
// checks do not stop the test, and the printed number is the category.
void ExpectAllFinite(const TResultDataEn &result)
{
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        const auto a = static_cast<TMilieuAspect>(c);
        for (const TMilieuEffect *effect : {&result.GetMilieuEffectEl(), &result.GetMilieuEffectGas(),
                                            &result.GetMilieuEffectWar(), &result.GetMilieuEffect()}) {
            EXPECT_TRUE(std::isfinite(effect->GetEffect(a))) << c;
            EXPECT_TRUE(std::isfinite(effect->GetKosten(a))) << c;
        }
    }
    EXPECT_TRUE(std::isfinite(result.GetMilieuKostTot()));
}

} // namespace

TEST(ResultDataEn, WithoutAnEnergyMixEveryFactorIsZero)
{
    // The price is not zero, so a cost of zero can come from the factors alone.
    PriceScope prices(2.0);
    TFactorResult result;
    result.SetEnergie(1000.0, 500.0, 30.0);
    result.CalcMilieuKosten();
    ExpectAllFinite(result);
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        const auto a = static_cast<TMilieuAspect>(c);
        EXPECT_EQ(result.GetMilieuEffectEl().GetEffect(a), 0.0);
        EXPECT_EQ(result.GetMilieuEffectGas().GetEffect(a), 0.0);
        EXPECT_EQ(result.GetMilieuEffectWar().GetEffect(a), 0.0);
    }
    EXPECT_EQ(result.GetKostenPjEl(), 0.0);
    EXPECT_EQ(result.GetMilieuKostTot(), 0.0);
    // The amount itself is kept although nothing could be weighed.
    EXPECT_EQ(result.GetKwhEl(), 1000.0);
}

TEST(ResultDataEn, ShadowPriceDataMakeEveryEnergyCostZero)
{
    PriceScope prices(3.0);
    TEnergieMix mix;
    // The plain class and not TFactorResult, so the factors come from the shadow-price data while
    // the mix, the amounts and the price are all in place.
    TResultDataEnGeb result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(3000.0, 1200.0, 25.0);
    result.CalcMilieuKosten();
    EXPECT_EQ(result.GetKostenPjEl(), 0.0);
    EXPECT_EQ(result.GetKostenPjGas(), 0.0);
    EXPECT_EQ(result.GetKostenPjWar(), 0.0);
    EXPECT_EQ(result.GetMilieuKostTot(), 0.0);
}

TEST(ResultDataEn, GreyElectricityOfTheDefaultMixWeighsOnePerKwh)
{
    TEnergieMix mix;
    TFactorResult result;
    result.SetEnergieMix(&mix);
    // The amounts are electricity in kWh, gas in m³ and heat in GJ. Here 2 kWh times a factor of 1
    // gives the expected 2.0.
    result.SetEnergie(2.0, 0.0, 0.0);
    result.CalcMilieuKosten();
    for (int c = 0; c < kMilieuAspectCount; ++c) {
        const auto a = static_cast<TMilieuAspect>(c);
        const double expected = IsEnergieAspect(a) ? 2.0 : 0.0;
        EXPECT_NEAR(result.GetMilieuEffectEl().GetEffect(a), expected, 1e-12) << c;
        // The combined effect equals that of electricity because gas and heat are zero. It is read
        // after CalcMilieuKosten, whereas the effects per carrier can be read straight after
        // SetEnergie.
        EXPECT_NEAR(result.GetMilieuEffect().GetEffect(a), expected, 1e-12) << c;
    }
}

TEST(ResultDataEn, ColumnsFollowTheChosenKinds)
{
    TEnergieMix mix;
    // Only module 13 (wind) weighs: the factor is the wind share of the chosen electricity column.
    TFactorResult result;
    result.Factor = [](TMilieuAspect, int module) { return module == 13 ? 1.0 : 0.0; };
    result.SetEnergieMix(&mix);
    for (const auto soort : {esGrijs, esGroen, esRef}) {
        // The kind is chosen before SetEnergie, which works out the effect from the column in
        // force at that moment.
        result.SetElSoort(soort);
        result.SetEnergie(1.0, 0.0, 0.0);
        EXPECT_NEAR(result.GetMilieuEffectEl().GetEffect(maGlobalWarming), mix.GetElWind(soort) / 100.0,
                    1e-12);
    }
    // Only module 19 (biogas) weighs: the biogas share of the chosen gas column.
    result.Factor = [](TMilieuAspect, int module) { return module == 19 ? 1.0 : 0.0; };
    // The result holds a pointer to the mix, so shares changed after SetEnergieMix count at the
    // next SetEnergie. The two shares differ, so reading the wrong column would give 0.3 instead
    // of 0.1 or the reverse.
    mix.SetGasBioGas(0, 10.0);
    mix.SetGasBioGas(1, 30.0);
    for (const auto soort : {orOntw, orRef}) {
        result.SetGasSoort(soort);
        result.SetEnergie(0.0, 1.0, 0.0);
        EXPECT_NEAR(result.GetMilieuEffectGas().GetEffect(maLanduse), mix.GetGasBioGas(soort) / 100.0, 1e-12);
    }
}

TEST(ResultDataEn, SettingTheAmountsAgainDoesNotMultiplyAgain)
{
    TEnergieMix mix;
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(10.0, 20.0, 3.0);
    // Taken as plain numbers, since the second SetEnergie rewrites the effects behind these
    // getters. If it added or multiplied instead of starting afresh, the gas effect would not stay
    // at 20.
    const double el = result.GetMilieuEffectEl().GetEffect(maAcidification);
    const double gas = result.GetMilieuEffectGas().GetEffect(maAcidification);
    const double war = result.GetMilieuEffectWar().GetEffect(maAcidification);
    result.SetEnergie(10.0, 20.0, 3.0);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffectEl().GetEffect(maAcidification), el);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffectGas().GetEffect(maAcidification), gas);
    EXPECT_DOUBLE_EQ(result.GetMilieuEffectWar().GetEffect(maAcidification), war);
    EXPECT_NEAR(gas, 20.0, 1e-9); // the default gas mix sums to 100 %
}

TEST(ResultDataEn, HeatFromAnElectricSourceFollowsItsEfficiencies)
{
    TEnergieMix mix;
    // The rest of the heat mix is zero, so the whole factor comes from this source. Its 1 GJ
    // should end at about 54.17.
    OnlyHeatSource(mix, &TEnergieMix::SetWarRestWar);
    mix.SetWarRestWar(2, 4.0); // generation
    mix.SetWarRestWar(4, 0.5); // distribution
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(0.0, 0.0, 1.0);
    // P = 1000 / (0.5 × 4) = 500 MJ per GJ; E = P × El × 0.39 / 3.6 with El = 1 per kWh.
    EXPECT_NEAR(result.GetMilieuEffectWar().GetEffect(maHumanToxicity), 500.0 * 0.39 / 3.6, 1e-9);
}

TEST(ResultDataEn, AGasEngineThatDeliversMoreThanItBurnsAddsNoHeatFactor)
{
    TEnergieMix mix;
    OnlyHeatSource(mix, &TEnergieMix::SetWarGasMotor);
    // The electricity the engine makes counts against the gas it burns. With an efficiency of 10
    // that credit exceeds the fuel, and the factor must stop at zero instead of turning negative
    // and lowering the total.
    mix.SetWarGasMotor(2, 1.0);
    mix.SetWarGasMotor(3, 10.0); // electrical efficiency far above what the fuel carries
    mix.SetWarGasMotor(4, 1.0);
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(0.0, 0.0, 5.0);
    EXPECT_EQ(result.GetMilieuEffectWar().GetEffect(maGlobalWarming), 0.0);

    // Without electricity there is no credit: 1000 / (1 × 1) = 1000 MJ per GJ, divided by 35.1
    // gives about 28.49. SetEnergie has to run again for the changed mix to count.
    mix.SetWarGasMotor(3, 0.0);
    result.SetEnergie(0.0, 0.0, 1.0);
    EXPECT_NEAR(result.GetMilieuEffectWar().GetEffect(maGlobalWarming), 1000.0 / 35.1, 1e-9);
}

TEST(ResultDataEn, AZeroEfficiencyInTheMixGivesAFactorOfZeroNotNaN)
{
    PriceScope prices(1.5);
    TEnergieMix mix;
    // Efficiencies are divisors in the heat factor, so a zero in either place would divide by
    // zero. The other sources still contribute here, so this half checks just that the results are
    // finite.
    mix.SetWarCollWp(2, 0.0);       // generation efficiency 0
    mix.SetWarHulpWarCentr(4, 0.0); // distribution efficiency 0
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(100.0, 100.0, 10.0);
    result.CalcMilieuKosten();
    ExpectAllFinite(result);

    // The generation efficiency of 0 set above survives this call, so the only source left is one
    // that cannot deliver. Its factor must then be exactly zero.
    OnlyHeatSource(mix, &TEnergieMix::SetWarCollWp);
    result.SetEnergie(0.0, 0.0, 10.0);
    result.CalcMilieuKosten();
    ExpectAllFinite(result);
    EXPECT_EQ(result.GetMilieuEffectWar().GetEffect(maGlobalWarming), 0.0);
    EXPECT_EQ(result.GetKostenPjWar(), 0.0);
}

TEST(ResultDataEn, CostsOfTheCarriersAddUpToTheTotal)
{
    PriceScope prices(2.0);
    TEnergieMix mix;
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetEnergie(1.0, 1.0, 0.0);
    result.CalcMilieuKosten();
    // One per kWh and one per m³ in each of the twelve categories, each priced at 2.
    EXPECT_NEAR(result.GetKostenPjEl(), 24.0, 1e-9);
    EXPECT_NEAR(result.GetKostenPjGas(), 24.0, 1e-9);
    const TMilieuEffect &own = result.GetMilieuEffect();
    // One from electricity plus one from gas, times the price of 2.
    EXPECT_NEAR(own.GetKosten(maGlobalWarming), 4.0, 1e-9);
    // Eight emission, three depletion and one land-use category make up the twelve, each costing
    // 4. Together that is 48, the same as 24 for each of the two carriers.
    EXPECT_NEAR(own.GetEmissieTot(), 8 * 4.0, 1e-9);
    EXPECT_NEAR(own.GetUitputtingTot(), 3 * 4.0, 1e-9);
    EXPECT_NEAR(own.GetLandgebruikTot(), 4.0, 1e-9);
    EXPECT_EQ(own.GetHinderTot(), 0.0);
    EXPECT_NEAR(result.GetMilieuKostTot(), 48.0, 1e-9);
}

TEST(ResultDataEn, ClearZeroesAmountsEffectsAndPostsButKeepsTheColumns)
{
    TEnergieMix mix;
    TFactorResult result;
    result.SetEnergieMix(&mix);
    result.SetElSoort(esRef);
    result.SetEnergie(5.0, 5.0, 5.0);
    result.CalcMilieuKosten();
    // Everything gets a value other than its cleared one first, so that the checks after Clear
    // prove a reset.
    result.SetQprimVerw({1, 2, 3, 4, 5});
    result.SetQzomComf(7.0);
    result.SetEPGetal(0.8);
    result.SetVoldoet(true);
    result.SetRekenmethode(QStringLiteral("x"));
    result.Clear();
    EXPECT_EQ(result.GetKwhEl(), 0.0);
    EXPECT_EQ(result.GetMilieuEffectEl().GetEffect(maLanduse), 0.0);
    EXPECT_EQ(result.GetMilieuKostTot(), 0.0);
    EXPECT_EQ(result.GetQprimVerw(), TEnGebrArray{});
    EXPECT_EQ(result.GetEPGetal(), 0.0);
    EXPECT_FALSE(result.GetVoldoet());
    EXPECT_TRUE(result.GetRekenmethode().isEmpty());
    // The summer comfort term outlives Clear, as do the chosen column and the link to the mix, so
    // a new SetEnergie can follow without setting these up again.
    EXPECT_EQ(result.GetQzomComf(), 7.0);
    EXPECT_EQ(result.GetElSoort(), esRef);
    EXPECT_EQ(result.GetEnergieMix(), &mix);
}

TEST(ResultDataEn, ClearQprimsLeavesTheSummerComfortTerm)
{
    TResultDataEnGeb result;
    // All five uses are filled, so comparing with a value-initialised array catches a use that was
    // skipped.
    result.SetQpresTot({9, 9, 9, 9, 9});
    result.SetQpresToel(100.0);
    result.SetQzomComf(12.0);
    result.ClearQprims();
    EXPECT_EQ(result.GetQpresTot(), TEnGebrArray{});
    EXPECT_EQ(result.GetQpresToel(), 0.0);
    EXPECT_EQ(result.GetQzomComf(), 12.0);
}

TEST(ResultDataEn, NeighbourhoodClearEmptiesItsArrays)
{
    TResultDataEnWyk result;
    result.SetEPL(7.5);
    result.SetVerlichBemaling(100.0);
    // These getters hand out the arrays themselves, so the test fills them in place.
    result.GetKwhArrayW() = {1.0, 2.0};
    result.GetVerdelingU() = {100.0};
    result.GetWonArray().push_back(TGebInfo{});
    result.Clear();
    EXPECT_EQ(result.GetEPL(), 0.0);
    EXPECT_EQ(result.GetVerlichBemaling(), 0.0);
    // Clear must remove the elements and not merely zero them, unlike the fixed-size arrays per
    // use in the building result.
    EXPECT_TRUE(result.GetKwhArrayW().empty());
    EXPECT_TRUE(result.GetVerdelingU().empty());
    EXPECT_TRUE(result.GetWonArray().empty());
}
