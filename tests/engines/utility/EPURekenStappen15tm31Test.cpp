// The calculation of the utility engine, steps 15 to 31: humidification, fans and pumps, the internal gains,
// and the monthly cold and heat demand of a sector with its utilisation factors and the cold-charging
// variant, each run on a tree whose inputs and earlier results the test sets.
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"
#include "engines/utility/EPUutil.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default tree (system A with sector 1 and one office function), calculating from the start.
class EpuStap : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};
    // Members are built in declaration order, so root has to stand above this one, whose
    // constructor takes it. In the reverse order it would bind to a tree that does not exist yet.
    Calculating calculating{root};

    TEpuKlimatiseringssysteemData &Systeem() { return SysteemA(root); }
    TEpuEnergiesectorData &Sector() { return Sector1(root); }
    TEpuVentilatieData &Ventilatie() { return *Sector().GetVentilatie(); }
    TEpuGebouwfunctieData &Kantoor() { return *Systeem().GetFuncties()->GetItems(0); }

    // Ties the new function to sector 1 by reference, so the steps that weigh or compare a
    // sector's functions see it next to the default office. It returns the function itself, which
    // lets a test set the one figure it needs in the same statement.
    TEpuGebouwfunctieData &AddFunctie(uint8_t nummer, double agVerw)
    {
        auto *functie = Systeem().GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        functie->SetReference(root.NextReference());
        functie->SetRefSector(ReferenceOf(Sector()));
        functie->SetGebouwfunctie(nummer);
        functie->SetAgVerw(agVerw);
        return *functie;
    }

    // The humidifier hangs under the root and stays unused until a test passes its reference to
    // the sector with SetRefBevochtiging.
    TEpuBevochtigingsSysteemData &AddBevochtiger(uint8_t type)
    {
        auto *bevochtiger = root.GetBevochtigingssystemen()->CreateChild<TEpuBevochtigingsSysteemData>();
        bevochtiger->SetReference(root.NextReference());
        bevochtiger->SetTypeBevochtiging(type);
        return *bevochtiger;
    }

    // No climate system is linked here; a test whose control factor depends on how the system is
    // cooled has to call SetRefKlimSysteem itself.
    TEpuVentilatorData &AddVentilator(double vermogen, int16_t aantal = 1)
    {
        auto *ventilator = root.GetVentilatoren()->CreateChild<TEpuVentilatorData>();
        ventilator->SetReference(root.NextReference());
        ventilator->SetVermogen(vermogen);
        ventilator->SetAantal(aantal);
        return *ventilator;
    }

    TEpuKoelsysteemData &AddKoelsysteem()
    {
        auto *koelsysteem = root.GetKoeling()->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
        koelsysteem->SetReference(root.NextReference());
        return *koelsysteem;
    }

    // Every month of a sector's monthly result the same value, the year their sum.
    template <class Set> static void Maanden(TEpuEnergiesectorData &sector, Set set, double waarde)
    {
        // The year at index 0 is written apart from the months. A test that overrides one month
        // afterwards leaves the old year in place, so it can only check a year that the
        // calculation sums again.
        for (int m = 1; m <= 12; ++m)
            (sector.*set)(m, waarde);
        (sector.*set)(0, 12 * waarde);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Step 15

TEST_F(EpuStap, TheDriestFunctionDecidesTheHumidification)
{
    // Mechanical supply has to be set first: with supply 0 the step drops the sector's humidifier
    // and every figure below would be 0.
    Systeem().SetKeuzeLuchttoevoer(1);
    Kantoor().SetAgVerw(100);
    Kantoor().SetXh(5);
    AddFunctie(2, 100).SetXh(2);
    AddFunctie(3, 50).SetXh(0); // no humidification: not the smallest
    Ventilatie().SetUvME(1.5);
    Ventilatie().SetFvent(0.8);
    TEpuBevochtigingsSysteemData &bevochtiger = AddBevochtiger(0);
    Sector().SetRefBevochtiging(ReferenceOf(bevochtiger));
    BerekenEpuBevochtiging(root);

    // Of Xh 5, 2 and 0 the smallest positive one counts. The energy then becomes 0.8 × 4 / 0.39 ×
    // 375 × 2 = 6153.8, where 375 is UvME 1.5 times the 250 m² of the three functions.
    EXPECT_DOUBLE_EQ(Sector().GetXh(), 2);
    EXPECT_DOUBLE_EQ(bevochtiger.GetNopwBev(), 0.39); // electric
    EXPECT_DOUBLE_EQ(Sector().GetAgBev(), 250);       // 0 becomes the sector's area
    EXPECT_DOUBLE_EQ(Sector().GetQvBev(), 1.5 * 250);
    // Fvent × AVocht (4 without moisture recovery) / η × QvBev × Xh
    EXPECT_NEAR(Sector().GetQprimBev(), 0.8 * 4 / 0.39 * 375 * 2, 1e-9);
    EXPECT_NEAR(root.GetResultaten()->GetQprimBev(), Sector().GetQprimBev(), 1e-9);

    // With no positive Xh left there is nothing to pick, and the second run has to bring both the
    // sector's Xh and its energy back to 0 although the humidifier is still attached.
    for (int i = 0; i < Systeem().GetFuncties()->Count(); ++i)
        Systeem().GetFuncties()->GetItems(i)->SetXh(0);
    BerekenEpuBevochtiging(root);
    EXPECT_DOUBLE_EQ(Sector().GetXh(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQprimBev(), 0);
}

// The step corrects the input here: it clears the sector's reference and zeroes the results,
// including QvBev, which would otherwise be 1.5 × 100 = 150.
TEST_F(EpuStap, AHumidifierOnASystemWithoutMechanicalSupplyIsDropped)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetXh(2);
    Ventilatie().SetUvME(1.5);
    Ventilatie().SetFvent(0.8);
    const TEpuBevochtigingsSysteemData &bevochtiger = AddBevochtiger(0);
    Sector().SetRefBevochtiging(ReferenceOf(bevochtiger)); // supply 0 already
    Sector().SetQprimBev(99);                              // an earlier run's value does not stay
    BerekenEpuBevochtiging(root);
    EXPECT_EQ(Sector().GetRefBevochtiging(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetXh(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQvBev(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQprimBev(), 0);
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetQprimBev(), 0);
}

TEST_F(EpuStap, TheHumidifiedAreaIsAtMostTheSectorsArea)
{
    Kantoor().SetAgVerw(100);
    struct Case {
        double agBev, verwacht;
    };
    // An entered area of 0 stands for the whole sector, 40 is kept, and 150 is cut to the 100 m²
    // of the functions. The test attaches no humidifier, so the correction does not depend on one.
    for (const Case &c : {Case{0, 100}, Case{40, 40}, Case{100, 100}, Case{150, 100}}) {
        Sector().SetAgBev(c.agBev);
        BerekenEpuBevochtiging(root);
        EXPECT_DOUBLE_EQ(Sector().GetAgBev(), c.verwacht) << c.agBev;
    }
}

TEST_F(EpuStap, AHumidifierOfAnotherTypeUsesTheHeatingsGenerationEfficiency)
{
    Systeem().SetKeuzeLuchttoevoer(1);
    Kantoor().SetAgVerw(100);
    Kantoor().SetXh(2);
    Ventilatie().SetUvME(1);
    Ventilatie().SetFvent(1);
    TEpuBevochtigingsSysteemData &bevochtiger = AddBevochtiger(2);
    bevochtiger.SetKeuzeVochtterug(1); // AVocht 9.5
    bevochtiger.SetNopwBev(0.5);       // not the one that counts for type 2
    Sector().SetRefBevochtiging(ReferenceOf(bevochtiger));
    Sector().SetNopwVerw(0.95);
    BerekenEpuBevochtiging(root);
    // Type 2 divides by the sector's NopwVerw: 9.5 / 0.95 × 100 × 2 = 2000. Dividing by the
    // humidifier's own 0.5 would give 3800, so the two efficiencies cannot be confused, and the
    // entered 0.5 must come out unchanged.
    EXPECT_NEAR(Sector().GetQprimBev(), 9.5 / 0.95 * 100 * 2, 1e-9);
    EXPECT_DOUBLE_EQ(bevochtiger.GetNopwBev(), 0.5);

    // A generation efficiency of 0 would be a division by zero; the energy becomes 0 instead,
    // while Xh keeps the value found from the functions.
    Sector().SetNopwVerw(0); // no heating system
    BerekenEpuBevochtiging(root);
    EXPECT_DOUBLE_EQ(Sector().GetQprimBev(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetXh(), 2);

    struct Case {
        uint8_t type;
        double nopwBev;
    };
    // NopwVerw is still 0 here, so a non-zero result shows that types 1 and 4 do not read it. Type
    // 1 gives 9.5 / 0.65 × 200 = 2923.1 and type 4 gives 9.5 / 0.5 × 200 = 3800.
    for (const Case &c : {Case{1, 0.65}, Case{4, 0.5}}) { // gas-fired, and an entered efficiency
        bevochtiger.SetTypeBevochtiging(c.type);
        // Type 1 overwrites the efficiency with 0.65, so it is entered again for each case;
        // otherwise type 4 would start from 0.65 instead of 0.5.
        bevochtiger.SetNopwBev(0.5);
        BerekenEpuBevochtiging(root);
        EXPECT_DOUBLE_EQ(bevochtiger.GetNopwBev(), c.nopwBev) << int(c.type);
        EXPECT_NEAR(Sector().GetQprimBev(), 9.5 / c.nopwBev * 100 * 2, 1e-9) << int(c.type);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 16

TEST_F(EpuStap, AFansMotorEfficiencyFromItsWorkingValues)
{
    TEpuVentilatorData &ventilator = AddVentilator(3);
    ventilator.SetUwerk(230);
    ventilator.SetIwerk(15);
    ventilator.SetMotorkeuze(0);
    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuRendmentWerkelijk);
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(ventilator.GetNelmWerkelijk(), 0.85); // 3000 / 3450 = 0.87 rounded down
    EXPECT_DOUBLE_EQ(ventilator.GetNelmForfaitair(), 0.75);
    EXPECT_DOUBLE_EQ(ventilator.GetNelm(), 0.85);

    // The determination method only selects which of the two efficiencies becomes Nelm; the same
    // fan moves from 0.85 to 0.75 without any change to its own figures.
    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuRendementForfaitair);
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(ventilator.GetNelm(), 0.75);

    ventilator.SetMotorkeuze(2); // three-phase: √3 × 400 × 2.5 × 0.85 = 1472 W for 1.1 kW
    ventilator.SetVermogen(1.1);
    ventilator.SetUwerk(400);
    ventilator.SetIwerk(2.5);
    ventilator.SetEwerk(0.85);
    BerekenEpuVentilatoren(root);
    // 1100 / 1472.2 = 0.747, which goes down to 0.70 and not to the nearer 0.75. The first check
    // shares the rounding helper with the calculation, so the literal 0.7 on the next line is what
    // pins the helper itself.
    EXPECT_DOUBLE_EQ(ventilator.GetNelmWerkelijk(), RoundDownRendement(1100 / (std::sqrt(3.0) * 850)));
    EXPECT_DOUBLE_EQ(ventilator.GetNelmWerkelijk(), 0.7);

    // A fan with a count of 0 has its three efficiencies cleared, so the 0.75 and 0.7 of the
    // previous run do not linger.
    ventilator.SetAantal(0);
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(ventilator.GetNelm(), 0);
    EXPECT_DOUBLE_EQ(ventilator.GetNelmForfaitair(), 0);
    EXPECT_DOUBLE_EQ(ventilator.GetNelmWerkelijk(), 0);
}

TEST_F(EpuStap, TheFlowControlFactorIsLowerOnAnAirCooledSystem)
{
    TEpuVentilatorData &ventilator = AddVentilator(3);
    ventilator.SetRefKlimSysteem(ReferenceOf(Systeem()));
    struct Case {
        uint8_t regeling;
        bool luchtkoeling;
        double fregel;
    };
    // Air cooling needs both a system with cooling and cold transport 2. The transport is held at
    // 2 here and the flag alone varies, which for control 2 moves the factor from 0.65 to 0.5.
    // Control 5 lies outside the handled values and gives 0.
    for (const Case &c : {Case{0, false, 0.75}, Case{1, true, 0.65}, Case{2, false, 0.65}, Case{2, true, 0.5},
                          Case{3, true, 1.0}, Case{4, false, 1.0}, Case{5, false, 0}}) {
        Systeem().SetKoelingAanwezig(c.luchtkoeling);
        Systeem().SetKeuzeKoudetransport(2);
        ventilator.SetRegelingDebiet(c.regeling);
        BerekenEpuVentilatoren(root);
        EXPECT_DOUBLE_EQ(ventilator.GetFRegel(), c.fregel) << int(c.regeling) << c.luchtkoeling;
    }
    // Cooling is present but carried by water, so control 2 falls back from 0.5 to the 0.65 of an
    // uncooled system.
    Systeem().SetKoelingAanwezig(true);
    Systeem().SetKeuzeKoudetransport(1); // cooled by water
    ventilator.SetRegelingDebiet(2);
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(ventilator.GetFRegel(), 0.65);
}

TEST_F(EpuStap, WithBothFanPowersPositiveTheSmallerCounts)
{
    Kantoor().SetAgVerw(1000);
    Systeem().SetCsys(2);
    Ventilatie().SetUvM(10);
    root.GetVentilatoren()->SetFVentTot(0.5);
    TEpuVentilatorData &ventilator = AddVentilator(3);
    ventilator.SetRegelingDebiet(3); // FRegel 1
    // The measured power is worked out from the fans only under a method that looks at them. Here
    // it is 3 kW over the fixed efficiency 0.75, times 0.8, or 3.2 kW, against a fixed power of 20
    // kW.
    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuRendementForfaitair);
    BerekenEpuVentilatoren(root);
    const TEpuVentilatorenData &fans = *root.GetVentilatoren();
    EXPECT_DOUBLE_EQ(fans.GetPeffForfaitair(), 0.001 * 2 * 10 * 1000); // 20 kW
    EXPECT_DOUBLE_EQ(fans.GetPeffWerkelijk(), 3.2);                    // 0.8 × 3 / 0.75
    EXPECT_DOUBLE_EQ(fans.GetPeff(), 3.2);
    EXPECT_NEAR(fans.GetQprimVent(), 0.5 * 3.2 * 31536 / kEtaEl, 1e-6);
    // The sector's share of the measured power: its fixed power 20 of 20.
    EXPECT_NEAR(Sector().GetQprimVent(), 31536 * 3.2 * 0.5 / kEtaEl, 1e-6);

    // The ventilated dwellings take their part of the measured fans.
    root.GetWoongebouw()->SetAgWoonVent(2000);
    BerekenEpuVentilatoren(root);
    // The sector moves UvM 10 × 1000 m² = 10000 and the dwellings 0.55 × 2000 = 1100, so 0.8 ×
    // 10000 / 11100 × 4 = 2.88 kW, which goes up to 3.0 in the series. The literal check below
    // keeps the rounding helper from proving itself.
    EXPECT_DOUBLE_EQ(fans.GetPeffWerkelijk(), RoundUpToSeries(0.8 * 10000 / (10000 + 0.55 * 2000) * 4));
    EXPECT_DOUBLE_EQ(fans.GetPeffWerkelijk(), 3.0);

    // The dwellings are taken out again so that the measured power is back at 3.2 kW. The fixed
    // power 0.001 × 2 × 1 × 1000 = 2 kW is then the smaller, and the sector's energy follows the
    // power that counts.
    root.GetWoongebouw()->SetAgWoonVent(0);
    Ventilatie().SetUvM(1); // fixed 2 kW, now the smaller
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(fans.GetPeff(), fans.GetPeffForfaitair());
    EXPECT_DOUBLE_EQ(fans.GetPeff(), 2);
    EXPECT_NEAR(Sector().GetQprimVent(), 31536 * 2 * 0.5 / kEtaEl, 1e-6);

    Ventilatie().SetUvM(10);
    // The fixed 20 kW counts although the fans' 3.2 kW is smaller: the comparison of the two
    // powers belongs to the methods that measure the fans.
    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuForfaitair); // the fans are not looked at
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(fans.GetPeff(), 20);

    root.GetVentilatoren()->SetVentilatorBepaling(vbEpuRendementForfaitair);
    // A fixed power of 0 does not win as the smaller one. The sector's share is its fixed power
    // over the total, 0 over 0 here, and must come out as 0 rather than NaN.
    Systeem().SetCsys(0); // no fixed power: the measured one counts, but no sector has a share
    BerekenEpuVentilatoren(root);
    EXPECT_DOUBLE_EQ(fans.GetPeff(), fans.GetPeffWerkelijk());
    EXPECT_GT(fans.GetPeff(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQprimVent(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 17

TEST_F(EpuStap, PumpsFollowTheWaterCarriedHeatAndCold)
{
    Kantoor().SetAgVerw(100);
    TEpuPompenData &pompen = *root.GetPompen();
    BerekenEpuPompen(root); // heat by water
    EXPECT_TRUE(pompen.GetPompenWarmAanwezig());
    EXPECT_DOUBLE_EQ(pompen.GetFRegelVerw(), 1.0);
    // The heating pumps take 8 per m² of heated area, 800 for 100 m², turned into primary energy
    // by dividing by kEtaEl.
    EXPECT_NEAR(pompen.GetQprimPomp(), 100 * 8 / kEtaEl, 1e-9);

    Systeem().SetKoelingAanwezig(true);
    pompen.SetWarmAutomatisch(true);
    pompen.SetKoelAutomatisch(true);
    BerekenEpuPompen(root);
    EXPECT_TRUE(pompen.GetPompenKoelAanwezig());
    EXPECT_DOUBLE_EQ(pompen.GetFRegelVerw(), 0.5);
    EXPECT_DOUBLE_EQ(pompen.GetFRegelKoel(), 0.5);
    // Automatic control halves both terms, so 400 + 400 gives the same total as the uncontrolled
    // heating pumps above. The checks on the two factors are therefore what tells these runs
    // apart.
    EXPECT_NEAR(pompen.GetQprimPomp(), (100 * 8 * 0.5 + 100 * 8 * 0.5) / kEtaEl, 1e-9);

    // Without cooling the step also clears the entered automatic control of the cooling pumps, so
    // that input does not survive for a later run with cooling.
    Systeem().SetKoelingAanwezig(false);
    BerekenEpuPompen(root);
    EXPECT_FALSE(pompen.GetPompenKoelAanwezig());
    EXPECT_FALSE(pompen.GetKoelAutomatisch());
    EXPECT_DOUBLE_EQ(pompen.GetFRegelKoel(), 0);
}

TEST_F(EpuStap, HeatByAirNeedsNoPumpsUnlessTheyWereSetAlready)
{
    Kantoor().SetAgVerw(100);
    Systeem().SetKeuzeWarmtetransport(2);
    // A second system is added because the pumps belong to the whole building: heat transport 2 on
    // one system and 3 on the other must both count as needing none.
    auto *tweede = root.GetKlimatiseringssystemen()->CreateChild<TEpuKlimatiseringssysteemData>();
    tweede->SetReference(root.NextReference());
    tweede->SetKeuzeWarmtetransport(3);
    TEpuPompenData &pompen = *root.GetPompen();
    BerekenEpuPompen(root);
    EXPECT_FALSE(pompen.GetPompenWarmAanwezig());
    EXPECT_DOUBLE_EQ(pompen.GetQprimPomp(), 0);

    // The flag is both an input and a result. The step turns it on for heat carried by water, but
    // does not turn off one that is already set, and then counts the pumps over the full 100 m².
    pompen.SetPompenWarmAanwezig(true); // the user's choice stays
    BerekenEpuPompen(root);
    EXPECT_TRUE(pompen.GetPompenWarmAanwezig());
    EXPECT_NEAR(pompen.GetQprimPomp(), 100 * 8 / kEtaEl, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// Step 18

struct FiVentCase {
    uint8_t toevoer, afvoer;
    double nwtw;
    uint8_t buitenlucht;
    // When true, the fan power that counts equals the fixed power (2 and 2); when false it is
    // lower (1.5 against 2). That equality is how the step recognises fixed fan power.
    bool vastVermogen;
    double fiVent;
};

// EpuStap already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class EpuFiVent : public EpuStap, public ::testing::WithParamInterface<FiVentCase> {};

TEST_P(EpuFiVent, TheShareOfFanHeatFollowsTheAirSystem)
{
    const FiVentCase &c = GetParam();
    Systeem().SetKeuzeLuchttoevoer(c.toevoer);
    Systeem().SetKeuzeLuchtafvoer(c.afvoer);
    Ventilatie().SetNwtw(c.nwtw);
    Ventilatie().SetBuitenlucht(c.buitenlucht);
    root.GetVentilatoren()->SetPeffForfaitair(2);
    root.GetVentilatoren()->SetPeff(c.vastVermogen ? 2 : 1.5);
    Sector().SetQprimVent(1200);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetFiVent(), c.fiVent);
    // QprimVent is primary energy over a year. Multiplying by kEtaEl turns it back into
    // electricity and dividing by 12 gives one month, so a share of 0.6 leaves 720 × kEtaEl / 12.
    EXPECT_NEAR(Sector().GetQiVent(), 1200 * c.fiVent * kEtaEl / 12, 1e-12);
}

// The rows also fix the precedence. With mechanical exhaust, outside air 2 gives 0.8 even on fixed
// power; with supply only, fixed power gives 0.3 whatever the outside air, and without it outside
// air 3 gives 0.8 but 4 stays at 0.5. The last row shows that supply 2 does not take the 0.3.
INSTANTIATE_TEST_SUITE_P(Cases, EpuFiVent,
                         ::testing::Values(FiVentCase{0, 1, 0, 0, false, 0},      // natural supply
                                           FiVentCase{1, 1, 0, 0, false, 0.6},    // balanced
                                           FiVentCase{1, 1, 0.65, 0, false, 0.8}, // with heat recovery
                                           FiVentCase{1, 1, 0, 2, true, 0.8},     // outside air at the fan
                                           FiVentCase{1, 0, 0, 0, false, 0.5},    // supply only
                                           FiVentCase{1, 0, 0, 3, false, 0.8},
                                           FiVentCase{1, 0, 0, 4, false, 0.5},
                                           FiVentCase{1, 0, 0, 0, true, 0.3}, // fixed fan power
                                           FiVentCase{1, 0, 0, 2, true, 0.3},
                                           FiVentCase{2, 0, 0, 0, true, 0.5})); // only supply 1

TEST_F(EpuStap, FansOnTheFixedMethodWithSupplyOnlyGiveAThirdOfTheirHeat)
{
    Kantoor().SetAgVerw(100);
    Systeem().SetKeuzeLuchttoevoer(1);
    Systeem().SetCsys(2);
    Ventilatie().SetUvM(1);
    AddVentilator(3).SetRegelingDebiet(3);
    // Step 16 has to run first: it sets both powers to 0.001 × 2 × 1 × 100 = 0.2 kW, and that
    // equality leads to the share 0.3. EpuFiVent sets the powers by hand, so this test covers the
    // link between the two steps.
    BerekenEpuVentilatoren(root); // vbEpuForfaitair
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetFiVent(), 0.3);
}

TEST_F(EpuStap, TheInternalGainsWeighTheFunctionsAndAddLightingAndFans)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetQiPers(10);
    Kantoor().SetQiApp(5);
    TEpuGebouwfunctieData &tweede = AddFunctie(2, 300);
    tweede.SetQiPers(4);
    tweede.SetQiApp(2);
    Ventilatie().SetFvent(0.8);
    Sector().GetVerlichting()->SetQprimVlForfaitair(2000);
    Sector().SetQprimVent(1200);
    Systeem().SetKeuzeLuchttoevoer(1);
    Systeem().SetKeuzeLuchtafvoer(1); // FiVent 0.6
    BerekenEpuInterneWarmte(root);

    // The gains are weighted by floor area: (1000 + 1200) / 400 = 5.5 for persons and (500 + 600)
    // / 400 = 2.75 for appliances. A plain average would give 7 and 3.5.
    EXPECT_DOUBLE_EQ(Sector().GetQiPers(), (10 * 100 + 4 * 300) / 400.0);
    EXPECT_DOUBLE_EQ(Sector().GetQiApp(), (5 * 100 + 2 * 300) / 400.0);
    EXPECT_DOUBLE_EQ(Sector().GetFiVl(), 0.3);
    const double qiVl = 2000 * 0.3 * kEtaEl / 12;
    EXPECT_NEAR(Sector().GetQiVl(), qiVl, 1e-12);
    // Fvent reduces the persons' gain and not the appliances': (4.4 + 2.75) × 400 × 2.63 = 7521.8,
    // before lighting and fans are added.
    const double qiKoel = (0.8 * 5.5 + 2.75) * 400 * 2.63 + qiVl + 1200 * 0.6 * kEtaEl / 12;
    EXPECT_NEAR(Sector().GetQiKoel(), qiKoel, 1e-9);
    EXPECT_NEAR(Sector().GetQiVerw(), 0.8 * qiKoel, 1e-9);

    // Under the actual method the whole of QprimVlWerkelijk becomes heat, against 0.3 of the fixed
    // figure; extraction through the luminaires brings that share down to 0.5.
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    Sector().GetVerlichting()->SetQprimVlWerkelijk(1000);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetFiVl(), 1.0);
    EXPECT_NEAR(Sector().GetQiVl(), 1000 * kEtaEl / 12, 1e-12);
    Sector().GetVerlichting()->SetArmatuurAfzuiging(true);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetFiVl(), 0.5);
}

TEST_F(EpuStap, TheOpenVersionTakesTheSuppliedApplianceGainOnlyWhileSet)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetQiApp(5);
    Sector().SetOpenQiApp(8);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetQiApp(), 5);
    // OpenQiApp replaces the weighted value of the functions, so the gain is 8 × 100 × 2.63 =
    // 2104. Switching back has to restore 5 from the function, although OpenQiApp still holds 8.
    root.SetOpenVersion(true);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetQiApp(), 8);
    EXPECT_NEAR(Sector().GetQiKoel(), 8 * 100 * 2.63, 1e-9);
    root.SetOpenVersion(false);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetQiApp(), 5);
}

TEST_F(EpuStap, ASectorWithoutFunctionsHasNoInternalGainsOfPersonsOrAppliances)
{
    // A reference of -1 detaches the office, which leaves the sector with an area of 0. The
    // area-weighted averages would then divide by zero and have to be 0.
    Kantoor().SetRefSector(-1);
    BerekenEpuInterneWarmte(root);
    EXPECT_DOUBLE_EQ(Sector().GetQiPers(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQiApp(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQiKoel(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 19 and 26: the time-constant factor

TEST_F(EpuStap, TheTimeConstantFactorTakesTheFunctionWithTheSmallestPositiveC1)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetC1koel(2);
    Kantoor().SetC2koel(0.01);
    TEpuGebouwfunctieData &tweede = AddFunctie(2, 100);
    tweede.SetC1koel(1.5);
    tweede.SetC2koel(0.02);
    AddFunctie(3, 100).SetC1koel(0); // none of its own: left out
    Sector().GetCapaciteit()->SetC(36000);
    Maanden(Sector(), &TEpuEnergiesectorData::SetHT, 80);
    Ventilatie().SetHventKoel(20);
    Sector().SetHT(7, 0);
    BerekenEpuAlfaKoel(root);
    // C1 and C2 go together: the function with C1 1.5 also supplies 0.02. With τ = 36000 / ((80 +
    // 20) × 3.6) = 100 h the factor is 3.5; in July HT is 0, so τ is 500 h and the factor 11.5.
    EXPECT_DOUBLE_EQ(Sector().GetAlfaKoel(1), 1.5 + 0.02 * 36000 / (100 * 3.6)); // τ 100 h
    EXPECT_DOUBLE_EQ(Sector().GetAlfaKoel(7), 1.5 + 0.02 * 36000 / (20 * 3.6));

    Ventilatie().SetHventKoel(0);
    BerekenEpuAlfaKoel(root);
    EXPECT_DOUBLE_EQ(Sector().GetAlfaKoel(7), 1.5); // no transfer: τ 0

    // A sector of more than 90 % clinical care takes the fixed pair.
    AddFunctie(11, 3000);
    // Function 11 now holds 3000 of 3300 m², or 90.9 %, just past the limit. Its fixed pair
    // replaces the smallest C1 of 1.5: τ = 36000 / (80 × 3.6) = 125 h gives 1.83 + 1.5 = 3.33.
    BerekenEpuAlfaKoel(root);
    EXPECT_DOUBLE_EQ(Sector().GetAlfaKoel(1), 1.83 + 0.012 * 36000 / (80 * 3.6));
}

TEST_F(EpuStap, WithoutAPositiveC1TheFactorIsZeroAndSoIsTheUtilisation)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetC1koel(0);
    Kantoor().SetC2koel(0.05);
    Sector().GetCapaciteit()->SetC(36000);
    Maanden(Sector(), &TEpuEnergiesectorData::SetHT, 100);
    // C2 is 0.05 and τ is 100 h, so a formula that ignored the missing C1 would give 5. Without a
    // positive C1 neither coefficient is used.
    BerekenEpuAlfaKoel(root);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(Sector().GetAlfaKoel(m), 0) << m;
        Sector().SetLabdaKoel(m, 0.5);
    }
    // With a factor of 0 the formula gives (1 − 1) / (1 − λ) = 0. At λ 0 it would also give 0,
    // because 0 to the power 0 is 1, so the utilisation of 1 has to come from a case of its own
    // tested before the factor.
    Sector().SetLabdaKoel(3, 0);
    BerekenEpuNbKoel(root);
    EXPECT_DOUBLE_EQ(Sector().GetNbKoel(1), 0);
    EXPECT_DOUBLE_EQ(Sector().GetNbKoel(3), 1); // λ about zero
}

TEST_F(EpuStap, TheHeatingFactorUsesTheChargingCoefficientsWhenTheyCount)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetC1verw(1);
    Kantoor().SetC2verw(0.1);
    Sector().GetCapaciteit()->SetC(36000);
    Maanden(Sector(), &TEpuEnergiesectorData::SetHT, 100);
    Ventilatie().SetHventVerw(50);
    Ventilatie().SetHVentM(80);
    Ventilatie().SetHVentN(20);
    Ventilatie().SetNwtw(0.5);
    Sector().SetQventVerw(0, 10);
    Sector().SetQventVerwKl(0, 0);
    BerekenEpuAlfaVerw(root);
    // The ordinary route adds HventVerw: 36000 / (150 × 3.6) = 66.7 h, so the factor is 7.67.
    EXPECT_DOUBLE_EQ(Sector().GetAlfaVerw(4), 1 + 0.1 * 36000 / (150 * 3.6));
    // Both yearly losses are now 10, whereas the charging variant was 0 before. The transfer
    // becomes 100 + (1 − 0.5) × 80 + 20 = 160, τ 62.5 h and the factor 7.25.
    Sector().SetQventVerwKl(0, 10); // the charging variant in force
    BerekenEpuAlfaVerw(root);
    EXPECT_DOUBLE_EQ(Sector().GetAlfaVerw(4), 1 + 0.1 * 36000 / ((100 + 0.5 * 80 + 20) * 3.6));
    // 1000 of 1100 m² again exceeds 90 %, and the fixed heating pair applies to the charging
    // transfer as well: 1.46 + 0.018 × 62.5 = 2.585.
    AddFunctie(11, 1000);
    BerekenEpuAlfaVerw(root);
    EXPECT_DOUBLE_EQ(Sector().GetAlfaVerw(4), 1.46 + 0.018 * 36000 / (160 * 3.6));
}

// ---------------------------------------------------------------------------------------------------------
// Steps 20 to 24: the cold demand

TEST_F(EpuStap, TheLossToGainRatioOfCooling)
{
    Maanden(Sector(), &TEpuEnergiesectorData::SetQtrKoel, 300);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventKoel, 100);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzont, 500);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzonnt, 100);
    Sector().SetQiKoel(200);
    // In February the gains add up to −200 − 100 + 200 = −100. The plain quotient would be −4,
    // which the power in the utilisation formula cannot use, so the ratio becomes 0.
    Sector().SetQzont(2, -200);
    Sector().SetQzonnt(2, -100);
    BerekenEpuLabdaKoel(root);
    EXPECT_DOUBLE_EQ(Sector().GetLabdaKoel(1), 400.0 / 800);
    EXPECT_DOUBLE_EQ(Sector().GetLabdaKoel(2), 0); // no gain
}

struct NbCase {
    // The ratio is loss over gain for cooling and gain over loss for heating. Both steps share one
    // formula, (1 − x^a) / (1 − x^(a + 1)), so one row serves both; the expected values differ
    // only at ratio 0.
    double verhouding, a, nbKoel, nbVerw;
};

class EpuBenutting : public EpuStap, public ::testing::WithParamInterface<NbCase> {};

TEST_P(EpuBenutting, TheUtilisationFactorOfTheMonth)
{
    const NbCase &c = GetParam();
    for (int m = 1; m <= 12; ++m) {
        Sector().SetLabdaKoel(m, c.verhouding);
        Sector().SetAlfaKoel(m, c.a);
        Sector().SetGammaVerw(m, c.verhouding);
        Sector().SetAlfaVerw(m, c.a);
    }
    BerekenEpuNbKoel(root);
    BerekenEpuNbVerw(root);
    EXPECT_NEAR(Sector().GetNbKoel(5), c.nbKoel, 1e-12);
    EXPECT_NEAR(Sector().GetNbVerw(5), c.nbVerw, 1e-12);
}

// At ratio 1 the formula is 0 / 0, and so close to 1 that rounding would dominate it, hence the
// limit a / (a + 1) for both rows. With ratio 2 and factor 2000 both powers exceed a double and
// infinity over infinity would be NaN.
INSTANTIATE_TEST_SUITE_P(Cases, EpuBenutting,
                         ::testing::Values(NbCase{0.5, 2, 0.75 / 0.875, 0.75 / 0.875}, // 0.857…
                                           NbCase{1, 3, 0.75, 0.75},                   // a / (a + 1)
                                           NbCase{1 + 1e-11, 3, 0.75, 0.75},
                                           NbCase{0, 3, 1, 0}, // cooling uses every loss, heating no gain
                                           NbCase{2, 1, (1 - 2.0) / (1 - 4.0), (1 - 2.0) / (1 - 4.0)},
                                           NbCase{0.5, 0, 0, 0},
                                           NbCase{2, 2000, 0.5, 0.5})); // 2^2000 overflows: the limit 1 / 2

TEST_F(EpuStap, AMonthWithFarMoreLossThanGainHasNoColdDemand)
{
    Maanden(Sector(), &TEpuEnergiesectorData::SetQtrKoel, 300);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventKoel, 100);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzont, 500);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzonnt, 0);
    Sector().SetQiKoel(100);
    // λ and the utilisation are set by hand and do not follow from the flows, which would give 400
    // / 600. This isolates the cut-off, which looks at λ alone.
    for (int m = 1; m <= 12; ++m) {
        Sector().SetLabdaKoel(m, 0.5);
        Sector().SetNbKoel(m, 0.9);
    }
    Sector().SetLabdaKoel(1, 2.6);
    Sector().SetLabdaKoel(2, 2.5);
    // Losses and gains have to be worked out before QKoel, which subtracts them: 600 − 400 × 0.9 =
    // 240. January has the same flows, but λ 2.6 lies above 2.5 and makes it 0, so the year counts
    // eleven months.
    BerekenEpuQVerliesKoel(root);
    BerekenEpuQWinstKoel(root);
    BerekenEpuQKoel(root);
    EXPECT_DOUBLE_EQ(Sector().GetQVerliesKoel(3), 400 * 0.9);
    EXPECT_DOUBLE_EQ(Sector().GetQWinstKoel(3), 600);
    EXPECT_DOUBLE_EQ(Sector().GetQWinstKoel(0), 12 * 600);
    EXPECT_DOUBLE_EQ(Sector().GetQKoel(1), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQKoelBehVertrek(1), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQKoel(2), 600 - 360); // 2.5 itself still counts
    EXPECT_DOUBLE_EQ(Sector().GetQKoelBehVertrek(2), 1.1 * 240);
    EXPECT_NEAR(Sector().GetQKoel(0), 11 * 240, 1e-9);
    EXPECT_NEAR(Sector().GetQKoelBehVertrek(0), 11 * 1.1 * 240, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// Step 25: cold charging

struct NsysCase {
    bool koeling;
    uint8_t wt, kt;
    bool ind;
    double nsys;
};

class EpuKoudeLadenNsys : public ::testing::TestWithParam<NsysCase> {};

TEST_P(EpuKoudeLadenNsys, ByHeatAndColdTransport)
{
    TEpuProjectData root(nullptr);
    Calculating calculating(root);
    const NsysCase &c = GetParam();
    TEpuKlimatiseringssysteemData &systeem = SysteemA(root);
    systeem.SetKoelingAanwezig(c.koeling);
    systeem.SetKeuzeWarmtetransport(c.wt);
    systeem.SetKeuzeKoudetransport(c.kt);
    systeem.SetIndividueleRegeling(c.ind);
    // 0.77 occurs nowhere else in the table, so a row that expects it shows that heat transports 4
    // and 5 pass on the system's own efficiency instead of a fixed one.
    systeem.SetNSysKoel(0.77);
    EXPECT_DOUBLE_EQ(GetEpuKoudeLadenNsys(systeem), c.nsys);
}

// For cold transport 1, individual control raises the result: 0.85 against 0.8 under heat
// transports 0 and 1, and 1.0 against 0.75 under 2. A 0 stands for no cooling or a combination
// without an efficiency.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpuKoudeLadenNsys,
    ::testing::Values(NsysCase{false, 0, 0, false, 0}, NsysCase{true, 0, 1, true, 0.85},
                      NsysCase{true, 1, 1, false, 0.8}, NsysCase{true, 0, 0, false, 0.85},
                      NsysCase{true, 1, 2, false, 0.85}, NsysCase{true, 0, 3, false, 0},
                      NsysCase{true, 2, 1, true, 1.0}, NsysCase{true, 2, 1, false, 0.75},
                      NsysCase{true, 2, 2, false, 0.6}, NsysCase{true, 2, 4, false, 0},
                      NsysCase{true, 3, 0, false, 0.4}, NsysCase{true, 4, 0, false, 0.77},
                      NsysCase{true, 5, 3, false, 0.77}, NsysCase{true, 6, 0, false, 0}));

namespace {

// A sector of 100 m² at 20 °C cooled by a system whose heat recovery charges a cold store: wt 0 and kt 0
// give ηk 0.85. UvME 1, Fvent 0.5, UvNVerw 0.2, UvInf 0.3 and Nwtw 0.6 give HVentM 60, HVentN 48 and a
// charging capacity K = 1 × 0.5 × 100 × 3.156 = 157.8.
class EpuKoudeLaden : public EpuStap {
protected:
    void SetUp() override
    {
        Systeem().SetKoelingAanwezig(true);
        Kantoor().SetAgVerw(100);
        Sector().SetTi(20);
        Sector().SetRefKoeling(ReferenceOf(AddKoelsysteem()));
        Ventilatie().SetKoudeLaden(true);
        Ventilatie().SetUvME(1);
        Ventilatie().SetFvent(0.5);
        Ventilatie().SetUvNVerw(0.2);
        Ventilatie().SetUvInf(0.3);
        Ventilatie().SetNwtw(0.6);
        // 111 differs from the charging figures on purpose: a heating factor that still used it
        // would reckon with 100 + 111 instead of the 172 checked below.
        Ventilatie().SetHventVerw(111);
        Sector().SetQKoelBehVertrek(1, 1000); // only January's cold must be stored
    }

    // The charging temperature: period 4 (December to March, e 11.7, d 0.25) asks the lowest of
    // 9, 5.779, 5.235, 5.068, 5.091, 6.137 and 10.27 °C.
    static double ThetaK() { return (1.15 * 1000 / 0.85 / 157.8 + 11.7) * 0.25; }

    // HM = HVentM × (1 − Nwtw) = 24; below θk (January, February, December) the supply air enters at θk.
    static double Verwacht(int m)
    {
        // The entry at index 0 is a filler, so that the month number indexes directly. June to
        // September lie above 13 °C, and no month reaches the sector's 20 °C.
        constexpr double thetaE[13] = {0, 2.5, 2.7, 5.6, 8.0, 11.9, 15.5, 17.0, 16.4, 13.8, 11.2, 6.0, 3.4};
        const double dT = 20 - thetaE[m];
        // In January the recovery part becomes (20 − 5.068) × 24 = 358.4 instead of 17.5 × 24 =
        // 420, which makes the loss 3151.7 instead of 3313.8. March, at 5.6 °C, is already above
        // θk and keeps the ordinary form.
        if (m == 1 || m == 2 || m == 12)
            return ((20 - ThetaK()) * 24 + 48 * dT) * 2.63;
        return (48 * dT + dT * 24) * 2.63;
    }
};

} // namespace

TEST_F(EpuKoudeLaden, TheChargingVariantReplacesTheVentilationLossWhenLower)
{
    // Verwacht names its three cold months outright, which holds only while θk lies between
    // December's 3.4 and March's 5.6 °C. The assertion stops the test if a changed input moves it.
    ASSERT_NEAR(ThetaK(), 5.06844, 1e-5);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 10000);
    BerekenEpuKoudeLaden(root);
    // UvVerwM is UvME × Fvent = 0.5 and UvVerwN is 0.2 × 0.5 + 0.3 = 0.4. Times 1.2 and the 100 m²
    // they give the transfers 60 and 48.
    EXPECT_DOUBLE_EQ(Ventilatie().GetUvVerwM(), 0.5);
    EXPECT_DOUBLE_EQ(Ventilatie().GetUvVerwN(), 0.4);
    EXPECT_DOUBLE_EQ(Ventilatie().GetHVentM(), 60);
    EXPECT_DOUBLE_EQ(Ventilatie().GetHVentN(), 48);
    double jaar = 0.0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(Sector().GetQventVerwKl(m), Verwacht(m), 1e-9) << m;
        EXPECT_NEAR(Sector().GetQventVerw(m), Verwacht(m), 1e-9) << m;
        jaar += Verwacht(m);
    }
    EXPECT_NEAR(Sector().GetQventVerwKl(0), jaar, 1e-6);
    EXPECT_NEAR(Sector().GetQventVerw(0), jaar, 1e-6);
    EXPECT_LT(jaar, 12 * 10000);

    // Then the heating factor reckons with the recovery at its own efficiency: 100 + 24 + 48.
    Kantoor().SetC1verw(1);
    Kantoor().SetC2verw(0.1);
    Sector().GetCapaciteit()->SetC(36000);
    Maanden(Sector(), &TEpuEnergiesectorData::SetHT, 100);
    // This step comes after the charging step because it reads HVentM and HVentN and has to find
    // the variant in force. τ = 36000 / (172 × 3.6) = 58.1 h, so the factor is 6.81.
    BerekenEpuAlfaVerw(root);
    EXPECT_DOUBLE_EQ(Sector().GetAlfaVerw(1), 1 + 0.1 * 36000 / (172 * 3.6));
}

TEST_F(EpuKoudeLaden, TheVentilationLossStaysWhenTheChargingVariantIsNotLower)
{
    // 100 lies below the variant in each month; even July, the mildest, gives 72 × 3 × 2.63 = 568.
    // The variant is still recorded in QventVerwKl, but the loss used further on stays.
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 100);
    BerekenEpuKoudeLaden(root);
    EXPECT_NEAR(Sector().GetQventVerwKl(1), Verwacht(1), 1e-9);
    EXPECT_DOUBLE_EQ(Sector().GetQventVerw(1), 100);
    EXPECT_DOUBLE_EQ(Sector().GetQventVerw(0), 1200);
}

TEST_F(EpuKoudeLaden, WithoutChargingOrACoolingSystemThereIsNoVariant)
{
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 10000);
    Ventilatie().SetKoudeLaden(false);
    // A left-over value in one month shows that the step clears the variant when charging is off;
    // otherwise an earlier run could make the heating factor take the charging route.
    Sector().SetQventVerwKl(4, 99);
    BerekenEpuKoudeLaden(root);
    for (int m = 0; m <= 12; ++m)
        EXPECT_DOUBLE_EQ(Sector().GetQventVerwKl(m), 0) << m;
    EXPECT_DOUBLE_EQ(Sector().GetQventVerw(1), 10000);

    Ventilatie().SetKoudeLaden(true);
    Ventilatie().SetHVentM(60);
    // Charging is switched on again, but without a cooling system there is no cold to store. The
    // step must wipe the transfer of 60 set above and leave the ventilation loss untouched.
    Sector().SetRefKoeling(0);
    BerekenEpuKoudeLaden(root);
    EXPECT_DOUBLE_EQ(Ventilatie().GetHVentM(), 0);
    EXPECT_DOUBLE_EQ(Ventilatie().GetUvVerwN(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQventVerwKl(0), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQventVerw(1), 10000);
}

TEST_F(EpuKoudeLaden, WithoutASystemEfficiencyTheStoreChargesAtTheLowestFixedTemperature)
{
    // An efficiency of 0 cannot be divided by, so the stored cold counts as 0 and the fixed
    // temperatures alone decide. At 1.7 °C θk is below January's 2.5 °C, so no month is capped and
    // January loses 3313.8.
    Systeem().SetKeuzeWarmtetransport(6); // ηk 0: no demand, θk = min(9, 26.1 / 6, ..., 1.7) = 1.7
    BerekenEpuKoudeLaden(root);
    // θk 1.7 lies below every month's θe.
    EXPECT_NEAR(Sector().GetQventVerwKl(1), 72 * (20 - 2.5) * 2.63, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 27 to 31: the heat demand

TEST_F(EpuStap, TheGainToLossRatioAndTheUtilisedGainsOfHeating)
{
    Maanden(Sector(), &TEpuEnergiesectorData::SetQtrVerw, 300);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 100);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzon, 150);
    Sector().SetQiVerw(50);
    // July gets no losses, which would make γ a division by zero. It has to become 0, and with it
    // the utilisation and the utilised gain, although July still has a gain of 200.
    Sector().SetQtrVerw(7, 0);
    Sector().SetQventVerw(7, 0);
    for (int m = 1; m <= 12; ++m)
        Sector().SetAlfaVerw(m, 2);
    // Each step reads what the one before it stored: the utilisation needs γ, and the utilised
    // gain needs the utilisation.
    BerekenEpuGammaVerw(root);
    BerekenEpuNbVerw(root);
    BerekenEpuQVerliesVerw(root);
    BerekenEpuQWinstVerw(root);
    EXPECT_DOUBLE_EQ(Sector().GetGammaVerw(1), 0.5);
    EXPECT_DOUBLE_EQ(Sector().GetGammaVerw(7), 0); // no loss
    EXPECT_NEAR(Sector().GetNbVerw(1), 0.75 / 0.875, 1e-12);
    EXPECT_DOUBLE_EQ(Sector().GetNbVerw(7), 0);
    EXPECT_DOUBLE_EQ(Sector().GetQVerliesVerw(1), 400);
    // The yearly inputs still stand at 3600 and 1200 because only July's months were changed. A
    // result of 4400 rather than 4800 shows that the year is summed from the monthly losses.
    EXPECT_DOUBLE_EQ(Sector().GetQVerliesVerw(0), 11 * 400);
    EXPECT_NEAR(Sector().GetQWinstVerw(1), 200 * 0.75 / 0.875, 1e-9);
    EXPECT_DOUBLE_EQ(Sector().GetQWinstVerw(7), 0);
    EXPECT_NEAR(Sector().GetQWinstVerw(0), 11 * 200 * 0.75 / 0.875, 1e-9);
}

TEST_F(EpuStap, ASectorAtThirteenDegreesHasNoHeatDemandFromJuneToSeptember)
{
    Sector().SetTi(13);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQtrVerw, 100);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 50);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzon, 0);
    // November drops out by the other rule: 1000 / 150 = 6.7 exceeds 2.5. June to September drop
    // out because it is warmer outside than 13 °C, although their losses are set to 150, so seven
    // months remain.
    Sector().SetQzon(11, 1000); // γ 1000 / 150 above 2.5
    BerekenEpuGammaVerw(root);
    BerekenEpuNbVerw(root);
    BerekenEpuQVerliesVerw(root);
    BerekenEpuQWinstVerw(root);
    BerekenEpuQVerw(root);
    for (int m = 1; m <= 12; ++m) {
        const bool geen = (m >= 6 && m <= 9) || m == 11;
        EXPECT_DOUBLE_EQ(Sector().GetQVerwBehVertrek(m), geen ? 0 : 150) << m;
    }
    EXPECT_DOUBLE_EQ(Sector().GetQVerwBehVertrek(0), 7 * 150);
}

TEST_F(EpuStap, TheHeatDemandSubtractsTheUtilisedGains)
{
    // At 20 °C no month is warmer outside than inside and γ is 0.5, so neither cut-off applies and
    // the subtraction is tested on its own.
    Sector().SetTi(20);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQtrVerw, 300);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQventVerw, 100);
    Maanden(Sector(), &TEpuEnergiesectorData::SetQzon, 150);
    Sector().SetQiVerw(50);
    for (int m = 1; m <= 12; ++m)
        Sector().SetAlfaVerw(m, 2);
    // The order of the list is the order of the calculation and cannot be changed: QVerw comes
    // last because it subtracts the utilised gains from the losses. A month gives 400 − 171.43 =
    // 228.57.
    for (auto stap : {BerekenEpuGammaVerw, BerekenEpuNbVerw, BerekenEpuQVerliesVerw, BerekenEpuQWinstVerw,
                      BerekenEpuQVerw})
        stap(root);
    const double maand = 400 - 200 * 0.75 / 0.875;
    EXPECT_NEAR(Sector().GetQVerwBehVertrek(1), maand, 1e-9);
    EXPECT_NEAR(Sector().GetQVerwBehVertrek(0), 12 * maand, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// The driver

TEST(EpuStappen15tm31, TheCalculationRunsThemInTheirPlaces)
{
    TEpuProjectData root(nullptr);
    SysteemA(root).GetFuncties()->GetItems(0)->SetAgVerw(100);
    // The test calls no step itself and enters nothing but the office's area, so the figures below
    // can only come from Calculate running the steps in a workable order.
    root.Calculate();
    // Heat carried by water: the heating pumps of 100 m² count fully.
    EXPECT_NEAR(root.GetResultaten()->GetQprimPomp(), 100 * 8 / kEtaEl, 1e-9);
    const TEpuEnergiesectorData &sector = Sector1(root);
    EXPECT_GT(sector.GetQiKoel(), 0); // the office's persons and appliances
    EXPECT_DOUBLE_EQ(sector.GetQiVerw(), 0.8 * sector.GetQiKoel());
    double koel = 0.0, verw = 0.0;
    for (int m = 1; m <= 12; ++m) {
        // A ratio of 1 or an overflowing power would show up here as NaN, which the comparisons of
        // the yearly sums would report without pointing to the month.
        EXPECT_TRUE(std::isfinite(sector.GetNbKoel(m))) << m;
        EXPECT_TRUE(std::isfinite(sector.GetNbVerw(m))) << m;
        koel += sector.GetQKoelBehVertrek(m);
        verw += sector.GetQVerwBehVertrek(m);
    }
    EXPECT_DOUBLE_EQ(sector.GetQKoelBehVertrek(0), koel);
    EXPECT_DOUBLE_EQ(sector.GetQVerwBehVertrek(0), verw);
}
