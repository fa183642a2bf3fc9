// The calculation of the utility engine, steps 32 to 36: the system efficiencies of heating and cooling, tap
// water, the PV yield, the PV cap and the credits of combined heat and power that step 35 uses, and the CO2
// emission, each run on a tree whose inputs and earlier results the test sets.
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"
#include "engines/utility/EPUutil.h"

#include "core/VdException.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// A calculating tree with helpers to add the installations the steps read.
class EpuStappen : public ::testing::Test {
protected:
    // The tree is declared before the member that receives it by reference. C++ constructs members
    // in order of declaration and destroys them in reverse, so root exists before calculating is
    // built and outlives it. Swapping the two lines would hand over a reference to an object that
    // is not yet constructed.
    TEpuProjectData root{nullptr};
    Calculating calculating{root};

    TEpuKlimatiseringssysteemData &Klimaat() { return SysteemA(root); }
    TEpuEnergiesectorData &Sector() { return Sector1(root); }
    // The accessors fetch the object again from the tree at every call and dereference the pointer
    // without a check. This one takes the function at index 0, so functions that a test adds later
    // do not change what it returns.
    TEpuGebouwfunctieData &Kantoor() { return *Klimaat().GetFuncties()->GetItems(0); }
    TEpuVerwarmingsSysteemData &Verwarming() { return *root.GetVerwarmingssystemen()->GetItems(0); }
    TEpuWarmtapwatersysteemData &Tapwater() { return *root.GetWarmtapwatersysteem(); }
    TEpuPvCellenData &Pv() { return *root.GetPvCellen(); }
    TEpuResultatenData &Resultaten() { return *root.GetResultaten(); }
    TEpuCO2emissie &CO2() { return *root.GetCO2emissie(); }

    // Adds a sector behind the existing ones, together with one function of code 1 that carries
    // its area. The two are siblings in separate lists and are tied by reference number only, so
    // the sector needs its own number before the function is pointed at it.
    TEpuEnergiesectorData &AddSector(double agVerw = 100)
    {
        auto *sector = Klimaat().GetSectoren()->CreateChild<TEpuEnergiesectorData>();
        sector->SetReference(root.NextReference());
        auto *functie = Klimaat().GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        functie->SetReference(root.NextReference());
        functie->SetGebouwfunctie(1);
        functie->SetRefSector(ReferenceOf(*sector));
        functie->SetAgVerw(agVerw);
        return *sector;
    }

    // The new system has a reference number and nothing else: no appliance code, efficiency or
    // sector is filled in. It takes part in a sector's heating only after that sector's
    // SetRefVerwarming names it.
    TEpuVerwarmingsSysteemData &AddVerwarming()
    {
        auto *systeem = root.GetVerwarmingssystemen()->CreateChild<TEpuVerwarmingsSysteemData>();
        systeem->SetReference(root.NextReference());
        return *systeem;
    }

    TEpuKoelsysteemData &AddKoeling()
    {
        auto *systeem = root.GetKoeling()->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
        systeem->SetReference(root.NextReference());
        return *systeem;
    }

    TEpuBevochtigingsSysteemData &AddBevochtiging(uint8_t type)
    {
        auto *systeem = root.GetBevochtigingssystemen()->CreateChild<TEpuBevochtigingsSysteemData>();
        systeem->SetReference(root.NextReference());
        systeem->SetTypeBevochtiging(type);
        return *systeem;
    }

    // The field is appended to the PV list of the tree with its geometry and power only. System
    // type, shading and the method of the calculation stay at their defaults unless the test sets
    // them on the returned reference.
    TEpuPvCelData &AddPv(uint8_t orientatie, int16_t helling, double apv, double spv)
    {
        auto *veld = Pv().CreateChild<TEpuPvCelData>();
        veld->SetReference(root.NextReference());
        veld->SetOrientatie(orientatie);
        veld->SetHelling(helling);
        veld->SetApv(apv);
        veld->SetSpv(spv);
        return *veld;
    }

    // The yearly heat and cold demand of the rooms, as steps 31 and 24 leave them.
    static void Vraag(TEpuEnergiesectorData &sector, double h, double k)
    {
        // Index 0 is the yearly total and 1 to 12 are the months. Only the total is written here,
        // which is enough for step 32, since that step works with the shares f = h / (h + k) and g
        // = k / (h + k). With 950 and 50 these are 0.95 and 0.05. A test that goes on to step 35
        // has to fill the months as well.
        sector.SetQVerwBehVertrek(0, h);
        sector.SetQKoelBehVertrek(0, k);
    }

    // The sector served by the first heating system; the climatisation system without cooling at wt 0.
    void Verwarmd(TEpuEnergiesectorData &sector) { sector.SetRefVerwarming(ReferenceOf(Verwarming())); }

    // These three inputs determine the emission efficiencies: heating is 1 / (1 + Averw + Fvern /
    // f) and cooling 1 / (1 + Akoel + Fvern / g), both rounded to two decimals. With Fvern at 0
    // the demand share drops out of the formula, which several tests use to get a plain number.
    void Factoren(double averw, double akoel, double fvern)
    {
        Klimaat().SetAverw(averw);
        Klimaat().SetAkoel(akoel);
        Klimaat().SetFvern(fvern);
    }
};

// Every streamed real of an object and of everything below it (the inputs the steps correct among them).
void ExpectStreamedRealsFinite(const TEpComponent &object)
{
    // The properties come from the class information, so a newly streamed real is checked without
    // a change here. Properties of another kind are skipped. A result that is not streamed escapes
    // this walk and has to be listed by hand in ExpectFinite.
    for (const TEpPropInfo &property : object.ClassInfo().Properties()) {
        if (property.Kind == TEpPropKind::Real) {
            const double x = property.Get(object).Real;
            EXPECT_TRUE(std::isfinite(x))
                << object.ClassName().toStdString() << "." << property.Name.toStdString() << " = " << x;
        }
    }
    // The recursion follows the component tree down to objects without children. As the checks are
    // EXPECT and not ASSERT, a single run reports every bad value with its class and property
    // name.
    for (const TEpComponent *child : object.Components())
        ExpectStreamedRealsFinite(*child);
}

// Every streamed real of the tree, and every result that steps 32 to 36 write, holds a finite number.
void ExpectFinite(const TEpuProjectData &root)
{
    // The streamed values are walked first and the results are then named one by one, since not
    // every result is a streamed property. The pointers are dereferenced unchecked, so the tree
    // must already hold its CO2 emission object: run BerekenEpuCO2 first or make sure that it
    // exists.
    ExpectStreamedRealsFinite(root);
    // std::isfinite refuses NaN as well as both infinities, which covers 0 / 0 and x / 0 alike.
    // The label tells only the group of the value, so a failure in a list below has to be traced
    // by its number.
    auto finite = [](double x, const char *wat) { EXPECT_TRUE(std::isfinite(x)) << wat << " = " << x; };
    for (int s = 0; s < root.GetKlimatiseringssystemen()->Count(); ++s) {
        const TEpuKlimatiseringssysteemData &klimaat = *root.GetKlimatiseringssystemen()->GetItems(s);
        finite(klimaat.GetNAfgVerw(), "NAfgVerw");
        finite(klimaat.GetNAfgKoel(), "NAfgKoel");
        for (int i = 0; i < klimaat.GetSectoren()->Count(); ++i) {
            const TEpuEnergiesectorData &sector = *klimaat.GetSectoren()->GetItems(i);
            for (double x :
                 {sector.GetNsysVerw(), sector.GetNdistrVerw(), sector.GetNsysKoel(), sector.GetNdistrKoel(),
                  sector.GetQwbTap(), sector.GetCompWkVerwFPref(), sector.GetCompWkVerwNDistr(),
                  sector.GetCompWkVerwEwkTh(), sector.GetCompWkVerwEwkEl(), sector.GetCompWkVerwQBruto(),
                  sector.GetCompWkVerwQprim(), sector.GetCompWkKoelEwkTh(), sector.GetCompWkKoelEwkEl(),
                  sector.GetCompWkKoelQBruto(), sector.GetCompWkKoelQprim(), sector.GetQHulpVerw(),
                  sector.GetQHulpWtw()})
                finite(x, "sector");
            // The loop starts at 0 on purpose, because the yearly total sits in front of the
            // twelve months and can be spoilt on its own.
            for (int m = 0; m <= 12; ++m) {
                for (double x : {sector.GetQVerwBeh(m), sector.GetQPrimVerw(m), sector.GetQKoelBeh(m),
                                 sector.GetQPrimKoel(m)})
                    finite(x, "sector month");
            }
        }
    }
    for (int i = 0; i < root.GetVerwarmingssystemen()->Count(); ++i) {
        finite(root.GetVerwarmingssystemen()->GetItems(i)->GetNdistrVerw(), "NdistrVerw");
        finite(root.GetVerwarmingssystemen()->GetItems(i)->GetNsysVerw(), "NsysVerw");
    }
    const TEpuWarmtapwatersysteemData &tap = *root.GetWarmtapwatersysteem();
    for (double x : {tap.GetNleidTap(), tap.GetNconv(), tap.GetNdistrTap(), tap.GetNsysTap(),
                     tap.GetNopwTap(), tap.GetQzeTap(), tap.GetQwbTap(), tap.GetQprimTap(),
                     tap.GetCompWkEwkTh(), tap.GetCompWkEwkEl(), tap.GetCompWkQBruto(), tap.GetCompWkQprim()})
        finite(x, "tap water");
    finite(root.GetPvCellen()->GetQprimPv(), "QprimPv");
    finite(root.GetPvCellen()->GetQprimPvMax(), "QprimPvMax");
    const TEpuResultatenData &r = *root.GetResultaten();
    for (double x : {r.GetQprimVerw(), r.GetQprimKoel(), r.GetQprimTap(), r.GetQprimPv(), r.GetQprimCompWk(),
                     r.GetQpresTot(), r.GetQpresToel(), r.GetFunctieEPC()})
        finite(x, "Resultaten");
    const TEpuCO2emissie &co2 = *root.GetCO2emissie();
    // The sources of CO2 are numbered 1 to 5. Index 0 of the emission is the total and not a
    // source, which is why it is checked separately after the loop.
    for (int i = 1; i <= 5; ++i) {
        for (double x : {co2.GetQprimVerw(i), co2.GetQprimKoel(i), co2.GetQprimBev(i), co2.GetQprimTap(i),
                         co2.GetQpresTot(i), co2.GetCO2(i)})
            finite(x, "CO2emissie");
    }
    finite(co2.GetCO2(0), "CO2");
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Step 32

TEST_F(EpuStappen, ASectorWithOnlyHeatDemandHasTheEmissionEfficiencyOfItsFactors)
{
    Factoren(0.13, 0, 0);
    Vraag(Sector(), 1000, 0);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0.88); // RoundDecimals(2, 1 / 1.13)
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgKoel(), 0);    // no cooling
}

TEST_F(EpuStappen, AFivePercentColdShareCountsAsTenPercent)
{
    // The cold share is 50 / 1000 = 0.05 and is raised to 0.1 before it divides Fvern. The heat
    // share of 0.95 is used as it is and is not lowered to 0.9 to match, so the two shares add up
    // to 1.05 here.
    Klimaat().SetKoelingAanwezig(true);
    Factoren(0.13, 0.06, 0.04);
    Vraag(Sector(), 950, 50);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0.85); // 1 / (1.13 + 0.04 / 0.95) = 0.8532
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgKoel(),
                     0.68); // g = 0.1: 1 / (1.06 + 0.4) = 0.6849; 0.05 would give 0.54
}

TEST_F(EpuStappen, ASectorWithoutDemandHasNoEmissionEfficiency)
{
    Klimaat().SetKoelingAanwezig(true);
    Factoren(0.13, 0.06, 0.04);
    // Without any demand both shares would be 0 / 0. The lower limit of 0.1 does not apply in this
    // case: it would give heating 1 / (1.13 + 0.4) = 0.65 instead of the expected 0.
    Vraag(Sector(), 0, 0);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgKoel(), 0);
}

TEST_F(EpuStappen, HeatTransportFiveKeepsTheEnteredEfficienciesAndSixOrMoreHasNone)
{
    Klimaat().SetKoelingAanwezig(true);
    Klimaat().SetKeuzeWarmtetransport(5);
    Klimaat().SetNAfgVerw(0.91);
    Klimaat().SetNAfgKoel(0.93);
    Vraag(Sector(), 1000, 100);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0.91);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgKoel(), 0.93);
    EXPECT_EQ(Klimaat().GetKeuzeKoudetransport(), 5);

    Klimaat().SetKeuzeWarmtetransport(6);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgKoel(), 0);
    EXPECT_EQ(Klimaat().GetKeuzeKoudetransport(), 5); // only 3 to 5 are copied

    // The previous run left both efficiencies at 0, so a positive value after this run shows that
    // it was calculated anew and not kept from earlier. The order of the three runs on the one
    // tree therefore matters.
    Klimaat().SetKeuzeWarmtetransport(3);
    BerekenEpuSysteemrendementen(root);
    EXPECT_EQ(Klimaat().GetKeuzeKoudetransport(), 3);
    EXPECT_GT(Klimaat().GetNAfgVerw(), 0); // 0 to 4 by the demand shares
}

// Averw 0.08 and a sector with only heat demand: NAfgVerw = RoundDecimals(2, 1 / 1.08) = 0.93.
struct DistributieCase {
    const char *wat;
    bool opAfstand;
    TMethodeNdistrVerw methode;
    uint8_t toestel;
    // The distribution efficiency is compared unrounded, while the system efficiency is the
    // product with the 0.93 of the emission, rounded to two decimals.
    double nDistr, nSys;
};

class EpuDistributie : public EpuStappen, public ::testing::WithParamInterface<DistributieCase> {};

TEST_P(EpuDistributie, TheHeatingSystemGivesTheSectorItsEfficiencies)
{
    const DistributieCase &c = GetParam();
    Factoren(0.08, 0, 0);
    Vraag(Sector(), 1000, 0);
    Verwarmd(Sector());
    Verwarming().SetLeveringOpAfstand(c.opAfstand);
    Verwarming().SetMethodeNdistr(c.methode);
    Verwarming().GetPreferent()->SetToestel(c.toestel);
    Verwarming().SetNdistrVerw(0.9); // the entered value, for an appliance of its own efficiency
    // The pipe figures are filled in for every case, also where the method is fixed. The first
    // three cases expect round values in spite of them, which shows that lengths and losses count
    // only under the detailed method.
    Verwarming().SetPcircAlg(2);
    Verwarming().SetLcircAlg(10);
    Verwarming().SetOcircGem(1);
    Verwarming().SetPwdAlg(1);
    Verwarming().SetLwdAlg(20);
    Verwarming().SetOwdGem(2);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Klimaat().GetNAfgVerw(), 0.93);
    EXPECT_NEAR(Verwarming().GetNdistrVerw(), c.nDistr, 1e-12) << c.wat;
    EXPECT_DOUBLE_EQ(Verwarming().GetNsysVerw(), c.nSys) << c.wat;
    // The efficiencies are worked out at the heating system and copied to the sector that refers
    // to it. Both places are checked because later steps read the sector as well as the system.
    EXPECT_DOUBLE_EQ(Sector().GetNdistrVerw(), Verwarming().GetNdistrVerw()) << c.wat;
    EXPECT_DOUBLE_EQ(Sector().GetNsysVerw(), c.nSys) << c.wat;
}

// The detailed method: q = 1000 / 0.93; Hc = 2 × 10 × 1 × 18.32 = 366.4; Hw = 1 × 20 × 2 × 18.32 = 732.8.
constexpr double kQ = 1000 / 0.93;
constexpr double kDUitgebreid = kQ / (kQ + 366.4) * (kQ / (kQ + 732.8)); // 0.44356

// Supply from nearby replaces the entered 0.9 by 1, and the fixed method for remote supply
// replaces it by 0.75. Only appliance code 11 keeps the entered value. In the last case 0.93 ×
// 0.44356 = 0.4125 rounds to 0.41.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpuDistributie,
    ::testing::Values(DistributieCase{"nearby", false, mnvForfaitair, 1, 1, 0.93},
                      DistributieCase{"remote, fixed", true, mnvForfaitair, 1, 0.75, 0.70},  // 0.6975
                      DistributieCase{"own efficiency", true, mnvForfaitair, 11, 0.9, 0.84}, // 0.837
                      DistributieCase{"remote, detailed", true, mnvUitgebreid, 1, kDUitgebreid, 0.41}));

TEST_F(EpuStappen, ACoolingSystemTakesTheEmissionEfficiencyOfCooling)
{
    Klimaat().SetKoelingAanwezig(true);
    Factoren(0.13, 0.06, 0);
    Vraag(Sector(), 0, 1000); // g = 1: 1 / 1.06 = 0.943
    TEpuKoelsysteemData &koeling = AddKoeling();
    TEpuKoelsysteemData &ongebruikt = AddKoeling();
    ongebruikt.SetNsysKoel(0.5); // an earlier run's value does not stay
    Sector().SetRefKoeling(ReferenceOf(koeling));
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(koeling.GetNsysKoel(), 0.94);
    EXPECT_DOUBLE_EQ(Sector().GetNsysKoel(), 0.94);
    EXPECT_DOUBLE_EQ(Sector().GetNdistrKoel(), 1);
    EXPECT_DOUBLE_EQ(ongebruikt.GetNsysKoel(), 0);

    // A reference of 0 means that the sector has no cooling system. The values of the first run
    // are still in the sector at this point, so the second run has to write zeros and cannot just
    // skip it.
    Sector().SetRefKoeling(0);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Sector().GetNsysKoel(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetNdistrKoel(), 0);
}

TEST_F(EpuStappen, ASectorWithoutHeatingSystemHasNoHeatingEfficiencies)
{
    Factoren(0.13, 0, 0);
    Vraag(Sector(), 1000, 0);
    // Both objects start with an efficiency that looks valid, and the sector refers to no heating
    // system. If the step only wrote where it found a reference, 0.7 and 0.6 would survive and
    // later steps would divide by them.
    Sector().SetNsysVerw(0.7);
    Verwarming().SetNsysVerw(0.6);
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Sector().GetNsysVerw(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetNdistrVerw(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetNsysVerw(), 0); // every heating system starts at 0
}

// A heat-free sector on a remote system under the detailed method without pipe figures would divide 0 by
// 0; pipes outside the zone that outweigh those inside make the divisor negative.
TEST_F(EpuStappen, TheDetailedDistributionOfAHeatFreeSectorOrOfNegativePipeLossesIsZero)
{
    Klimaat().SetKoelingAanwezig(true);
    Factoren(0.13, 0.06, 0.04);
    Verwarmd(Sector());
    Verwarming().SetLeveringOpAfstand(true);
    Verwarming().SetMethodeNdistr(mnvUitgebreid);
    Vraag(Sector(), 0, 500); // f is raised to 0.1, so NAfgVerw is positive while q is 0
    // The heat share is 0 and counts as 0.1, so the emission efficiency is 1 / (1.13 + 0.04 / 0.1)
    // = 0.65. The distribution has no heat to work on, and its 0 carries over into the system
    // efficiency.
    BerekenEpuSysteemrendementen(root);
    EXPECT_GT(Klimaat().GetNAfgVerw(), 0);
    EXPECT_DOUBLE_EQ(Verwarming().GetNdistrVerw(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetNsysVerw(), 0);

    // With only heat demand the emission efficiency is 1 / 1.17, rounded to 0.85, so q = 1176.5.
    // Hc is -18320, and q / (q + Hc) would come to about -0.07. A negative efficiency would turn
    // the primary energy negative, hence the expected 0.
    Vraag(Sector(), 1000, 0);
    Verwarming().SetPcircAlg(10);
    Verwarming().SetLcircAlg(10);
    Verwarming().SetOcircExtern(10); // Hc = 100 × (0 - 10) × 18.32, far below -q
    BerekenEpuSysteemrendementen(root);
    EXPECT_DOUBLE_EQ(Verwarming().GetNdistrVerw(), 0); // not the negative q / (q + Hc)
    EXPECT_DOUBLE_EQ(Sector().GetNsysVerw(), 0);

    // The remaining steps run in their normal order on a system efficiency of 0. They divide by
    // efficiencies of this kind, so the closing check shows that each of those divisions is
    // avoided when the divisor is 0.
    BerekenEpuTapwater(root);
    BerekenEpuPv(root);
    BerekenEpuPrimair(root);
    BerekenEpuCO2(root);
    ExpectFinite(root);
}

// ---------------------------------------------------------------------------------------------------------
// Step 33

TEST_F(EpuStappen, TapWaterWithPipesADeliverySetAndRemoteSupplyHasSystemEfficiency0512)
{
    // Three independent factors of 0.8 are switched on here: the distribution system gives
    // NleidTap, the delivery set gives Nconv and the remote heating system gives NdistrTap. Their
    // product is 0.8 × 0.8 × 0.8 = 0.512, not rounded to two decimals as in step 32.
    Verwarmd(Sector());
    Verwarming().SetLeveringOpAfstand(true);
    Tapwater().SetSysteemDistributie(1);
    Tapwater().SetAfleverset(true);
    BerekenEpuTapwater(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetNleidTap(), 0.8);
    EXPECT_DOUBLE_EQ(Tapwater().GetNconv(), 0.8);
    EXPECT_DOUBLE_EQ(Tapwater().GetNdistrTap(), 0.8);
    EXPECT_NEAR(Tapwater().GetNsysTap(), 0.512, 1e-15);
    EXPECT_TRUE(Tapwater().GetAfleverset());
}

TEST_F(EpuStappen, ADeliverySetNeedsHeatFromADistanceOrFromThirdParties)
{
    Verwarmd(Sector());
    Tapwater().SetAfleverset(true);
    // Appliance code 6 is supply by third parties. It justifies the delivery set by itself, but
    // the loss of remote distribution depends on the separate flag for supply from a distance,
    // which is off here.
    Verwarming().GetPreferent()->SetToestel(6);
    BerekenEpuTapwater(root);
    EXPECT_TRUE(Tapwater().GetAfleverset());
    EXPECT_DOUBLE_EQ(Tapwater().GetNdistrTap(), 1.0); // third parties nearby: not remote

    // Step 33 corrects its own input: with an ordinary appliance nearby it clears the flag of the
    // delivery set in the tree. The user's choice is then gone, and a later run with third parties
    // would need the flag to be set again.
    Verwarming().GetPreferent()->SetToestel(1);
    BerekenEpuTapwater(root);
    EXPECT_FALSE(Tapwater().GetAfleverset());
    EXPECT_DOUBLE_EQ(Tapwater().GetNconv(), 1.0);
}

TEST_F(EpuStappen, RemoteSupplyCountsOnlyForASectorWithATapPoint)
{
    Verwarmd(Sector());
    Verwarming().SetLeveringOpAfstand(true);
    // The heating system is still remote, yet its factor of 0.8 is not applied, because the only
    // sector it serves draws no hot water.
    Sector().SetTappuntWarmwater(false);
    BerekenEpuTapwater(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetNdistrTap(), 1.0);
}

TEST_F(EpuStappen, TheTapWaterDemandCountsTheOrdinaryFunctionsOfSectorsWithATapPoint)
{
    // The demand is area times demand per m²: 100 × 30 = 3000. The common space would add 50 × 30
    // = 1500 and the sector without a tap point 200 × 30 = 6000, so a wrongly counted function
    // shows directly in the total.
    Kantoor().SetAgVerw(100);
    Kantoor().SetCwbTap(30);
    auto *ruimte = Klimaat().GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
    ruimte->SetReference(root.NextReference());
    ruimte->SetGebouwfunctie(12); // a common space
    ruimte->SetRefSector(ReferenceOf(Sector()));
    ruimte->SetAgVerw(50);
    ruimte->SetCwbTap(30);
    TEpuEnergiesectorData &zonder = AddSector(200);
    // Index 2 is the function that AddSector has just appended, behind the office at 0 and the
    // common space at 1. Adding another function earlier in this test would shift the index.
    Klimaat().GetFuncties()->GetItems(2)->SetCwbTap(30);
    zonder.SetTappuntWarmwater(false);
    // The 99 stands for the result of an earlier run. A sector without a tap point has to be set
    // to 0 and not passed over.
    zonder.SetQwbTap(99);
    BerekenEpuTapwater(root);
    EXPECT_DOUBLE_EQ(Sector().GetQwbTap(), 3000);
    EXPECT_DOUBLE_EQ(zonder.GetQwbTap(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetQwbTap(), 3000);
    // NsysTap 1 and the electric boiler (0.75 × 0.39): QprimTap = 3000 / 0.2925.
    EXPECT_NEAR(Tapwater().GetQprimTap(), 3000 / 0.2925, 1e-9);
}

struct NopwTapCase {
    uint8_t toestel;
    double ingevoerd; // the entered NopwTap
    double nopw;
};

class EpuNopwTap : public EpuStappen, public ::testing::WithParamInterface<NopwTapCase> {};

TEST_P(EpuNopwTap, TheGeneratorCodeGivesTheEfficiency)
{
    const NopwTapCase &c = GetParam();
    Tapwater().SetOpwekkingsToestel(c.toestel);
    Tapwater().SetNopwTap(c.ingevoerd);
    BerekenEpuTapwater(root);
    EXPECT_NEAR(Tapwater().GetNopwTap(), c.nopw, 1e-15) << int(c.toestel);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpuNopwTap,
                         ::testing::Values(NopwTapCase{0, 0, 0.75 * 0.39}, NopwTapCase{1, 0, 0.45},
                                           NopwTapCase{8, 0, 0.45}, NopwTapCase{9, 0, 0.45},
                                           NopwTapCase{2, 0, 0.55}, NopwTapCase{4, 0, 0.55},
                                           NopwTapCase{10, 0, 0.55}, NopwTapCase{6, 0, 1.0},
                                           NopwTapCase{7, 0, 1.4 * 0.39}, NopwTapCase{11, 0.8749, 0.875},
                                           NopwTapCase{11, 0.874, 0.85}, NopwTapCase{12, 0.9, 0}));

TEST_F(EpuStappen, TapWaterOnCombinedHeatAndPowerTakesTheLastSuchHeatingSystemOrItsOwnEfficiency)
{
    Tapwater().SetOpwekkingsToestel(5);
    Tapwater().SetNopwTap(0.874);
    BerekenEpuTapwater(root);
    EXPECT_EQ(Tapwater().GetOpwekkingsToestel(), 11); // no heating system has it
    EXPECT_DOUBLE_EQ(Tapwater().GetNopwTap(), 0.85);

    // The first run has rewritten the generator code from 5 to 11 in the tree, so it must be set
    // to 5 again before the case with matching heating systems can be tested.
    Tapwater().SetOpwekkingsToestel(5);
    Verwarming().GetPreferent()->SetToestel(5);
    Verwarming().SetNopwVerw(1.2);
    TEpuVerwarmingsSysteemData &tweede = AddVerwarming();
    tweede.GetPreferent()->SetToestel(5);
    tweede.SetNopwVerw(1.3);
    // The third system comes last in the list but has no combined heat and power. Its 0.9 may not
    // win: the search takes the last system that has appliance 5, which gives 1.3.
    AddVerwarming().SetNopwVerw(0.9);
    BerekenEpuTapwater(root);
    EXPECT_EQ(Tapwater().GetOpwekkingsToestel(), 5);
    EXPECT_DOUBLE_EQ(Tapwater().GetNopwTap(), 1.3);
}

// A supply by third parties counts at 1.0 by every detail code; the open version asks the same, so setting it
// changes nothing here. A detail code outside 1..5 becomes 1.
TEST_F(EpuStappen, TapWaterByThirdPartiesCountsAtOneWithOrWithoutTheOpenVersion)
{
    Tapwater().SetOpwekkingsToestel(6);
    for (bool open : {false, true}) {
        root.SetOpenVersion(open);
        for (uint8_t detail : {0, 1, 2, 3, 4, 5, 6, 9}) {
            // The code is set again in every round because the step writes the corrected value
            // back. Without it, the rounds after an invalid code would test 1 and not the code
            // from the list.
            Tapwater().SetDetailleringToestel(detail);
            BerekenEpuTapwater(root);
            EXPECT_DOUBLE_EQ(Tapwater().GetNopwTap(), 1.0) << open << " " << int(detail);
            EXPECT_EQ(Tapwater().GetDetailleringToestel(), detail >= 1 && detail <= 5 ? detail : 1);
        }
    }
}

// Qwb = 50 × 100 = 5000 at NsysTap 1; a south collector at 45° has factor 1.41 and yields 1.41 × 2800 × 0.5
// per m², 1974; half the demand is 2500.
TEST_F(EpuStappen, CollectorsSupplyAtMostHalfTheGrossTapWaterDemand)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetCwbTap(50);
    Tapwater().SetOpwekkingsToestel(1);
    auto *collector = root.GetCollectorenTapwater()->CreateChild<TEpuCollectorTapwaterData>();
    collector->SetReference(root.NextReference());
    collector->SetOrientatie(1);
    collector->SetHelling(45);
    collector->SetAzeTap(1);
    BerekenEpuTapwater(root);
    EXPECT_DOUBLE_EQ(collector->GetZzeTap(), 1.41);
    EXPECT_NEAR(collector->GetQzeTap(), 1974, 1e-9);
    EXPECT_NEAR(Tapwater().GetQzeTap(), 1974, 1e-9);
    EXPECT_NEAR(Tapwater().GetQprimTap(), (5000 - 1974) / 0.45, 1e-9);

    // Two square metres yield 3948, above the limit of 2500. The limit is applied to the sum in
    // the tap-water system and not to the collector, so the yields of the collectors need not add
    // up to the share that is counted.
    collector->SetAzeTap(2);
    BerekenEpuTapwater(root);
    EXPECT_NEAR(collector->GetQzeTap(), 3948, 1e-9); // the collector keeps its own yield
    EXPECT_DOUBLE_EQ(Tapwater().GetQzeTap(), 2500);
    EXPECT_NEAR(Tapwater().GetQprimTap(), 2500 / 0.45, 1e-9);
}

TEST_F(EpuStappen, TapWaterWithoutSystemEfficiencyHasNoSolarShareNorPrimaryEnergy)
{
    Kantoor().SetAgVerw(100);
    Kantoor().SetCwbTap(50);
    // This distribution code leads to a system efficiency of 0. The gross demand is the net demand
    // divided by that efficiency, so it has no value, and the solar share and primary energy that
    // follow from it are set to 0. The net demand of 100 × 50 = 5000 does not depend on it and
    // stays.
    Tapwater().SetSysteemDistributie(4);
    auto *collector = root.GetCollectorenTapwater()->CreateChild<TEpuCollectorTapwaterData>();
    collector->SetAzeTap(2);
    BerekenEpuTapwater(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetNsysTap(), 0);
    EXPECT_DOUBLE_EQ(collector->GetQzeTap(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetQzeTap(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetQprimTap(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetQwbTap(), 5000);
}

// ---------------------------------------------------------------------------------------------------------
// Step 34

// The irradiation of the months at 0° and of a south plane at 45° [MJ/m²].
constexpr std::array<double, 12> kHorizontaal = {65, 112, 260, 375, 515, 571, 517, 496, 295, 173, 78, 51};
// The rows add up to 3508 for the horizontal plane and 4016 for the south plane. They have to
// match the irradiation table of the calculation; a change in one table alone makes the yield test
// fail.
constexpr std::array<double, 12> kZuid45 = {109, 161, 342, 436, 520, 547, 505, 555, 364, 253, 134, 90};

// A south field of 10 m² at 30°, type 1, Spv 150 (a multiple of 5, which the setter keeps): Zpv is the sum
// of the months interpolated two thirds of the way from 0° to 45°, 3846.67.
TEST_F(EpuStappen, ThePvYieldUnderTheDwellingMethodFollowsTheMonthlyIrradiation)
{
    Pv().SetPvCellenBepaling(pbEpuNEN5128);
    TEpuPvCelData &veld = AddPv(1, 30, 10, 150);
    veld.SetSysteemType(1);
    veld.SetBelemmering1(40); // shading type 0: the angles do not count
    veld.SetOverstek2(30);
    ASSERT_DOUBLE_EQ(veld.GetSpv(), 150);
    const double h = std::accumulate(kHorizontaal.begin(), kHorizontaal.end(), 0.0);
    const double z = std::accumulate(kZuid45.begin(), kZuid45.end(), 0.0);
    // Interpolation is linear, so interpolating the yearly sums gives the same as interpolating
    // each month and adding up: 3508 + 508 × 30 / 45 = 3846.67. This shortcut holds as long as no
    // factor differs from month to month, which is the case here without shading.
    const double zpv = h + (z - h) * 30 / 45;
    BerekenEpuPv(root);
    EXPECT_NEAR(veld.GetZpv(), zpv, 1e-9);
    EXPECT_DOUBLE_EQ(veld.GetRFpv(), 0.7);
    EXPECT_DOUBLE_EQ(veld.GetRpv(), 1.0);
    EXPECT_DOUBLE_EQ(veld.GetCSpv(), 1.0);
    // With the factors filled in this is 0.7 × 150 × 3846.67 × 10 / 390, about 10356.
    EXPECT_NEAR(veld.GetQpv(), 0.7 * 150 * 1.0 * zpv * 1.0 * 10 / 390, 1e-9);
    EXPECT_NEAR(Pv().GetQprimPv(), veld.GetQpv(), 1e-12);
}

struct RFpvCase {
    uint8_t systeemType;
    double rfpv;
};

class EpuRFpv : public EpuStappen, public ::testing::WithParamInterface<RFpvCase> {};

TEST_P(EpuRFpv, TheSystemTypeGivesThePerformanceFactor)
{
    Pv().SetPvCellenBepaling(pbEpuNEN5128);
    TEpuPvCelData &veld = AddPv(3, 30, 10, 100);
    veld.SetSysteemType(GetParam().systeemType);
    // An entered factor of 0.6 is present for every type. Types 0 to 3 must overwrite it with
    // their own value, type 4 keeps it, and type 5 ends at 0 and so has no yield.
    veld.SetRFpv(0.6); // counts only for type 4
    BerekenEpuPv(root);
    EXPECT_DOUBLE_EQ(veld.GetRFpv(), GetParam().rfpv);
    // The irradiation is read back from the field and not calculated here, so this test depends on
    // the performance factor alone. The irradiation itself is covered by the test above.
    EXPECT_NEAR(veld.GetQpv(), GetParam().rfpv * 100 * veld.GetZpv() * 10 / 390, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpuRFpv,
                         ::testing::Values(RFpvCase{0, 0.67}, RFpvCase{1, 0.7}, RFpvCase{2, 0.71},
                                           RFpvCase{3, 0.73}, RFpvCase{4, 0.6}, RFpvCase{5, 0}));

// Under the utility method a south field at 30° has factor 1.42: 1.42 × 2800 × 10 × 150 × 0.5 / 390.
TEST_F(EpuStappen, ThePvYieldUnderTheUtilityMethodTakesTheOrientationFactorAndSumsTheFields)
{
    TEpuPvCelData &zuid = AddPv(1, 30, 10, 150);
    TEpuPvCelData &plat = AddPv(0, 0, 4, 100); // horizontal: the Z row below 8°, 1.24
    // The step has to start its sum at 0. The two fields give 7646.15 and 1780.51, together
    // 9426.67, so a leftover million would be noticed at once.
    Pv().SetQprimPv(1e6);                      // an earlier run's value does not stay
    BerekenEpuPv(root);
    EXPECT_DOUBLE_EQ(zuid.GetZpv(), 1.42);
    // The factors Rpv and CSpv belong to the dwelling method. Here they are 0 and do not take part
    // in the product; multiplying by them would wipe out the yield.
    EXPECT_DOUBLE_EQ(zuid.GetRpv(), 0);
    EXPECT_DOUBLE_EQ(zuid.GetCSpv(), 0);
    EXPECT_NEAR(zuid.GetQpv(), 1.42 * 2800 * 10 * 150 * 0.5 / 390, 1e-9);
    EXPECT_NEAR(plat.GetQpv(), 1.24 * 2800 * 4 * 100 * 0.5 / 390, 1e-9);
    EXPECT_NEAR(Pv().GetQprimPv(), zuid.GetQpv() + plat.GetQpv(), 1e-9);
}

TEST_F(EpuStappen, APvFieldOfOrientation255StopsTheCalculationUnderEitherMethod)
{
    // The orientation has no entry in the tables of either method. The calculation raises
    // ERangeError and does not take the field as one without yield, so callers must be prepared
    // for the exception.
    AddPv(255, 30, 10, 150);
    EXPECT_THROW(BerekenEpuPv(root), ERangeError);
    Pv().SetPvCellenBepaling(pbEpuNEN5128);
    EXPECT_THROW(BerekenEpuPv(root), ERangeError);
}

// ---------------------------------------------------------------------------------------------------------
// Step 35: the PV cap and the credits of combined heat and power

// The electric posts: fans 100, pumps 50, lighting 30, an electric tap-water boiler 200, a quarter of the
// heating's 2000 (QVerwBehVertrek 900 / NsysVerw 0.9 / NopwVerw 0.5), all of the cooling's 100 (300 / 1 / 3)
// and a humidifier on electricity 40: 1020.
class EpuPvMax : public EpuStappen {
protected:
    void SetUp() override
    {
        root.GetVentilatoren()->SetQprimVent(100);
        root.GetPompen()->SetQprimPomp(50);
        Sector().GetVerlichting()->SetQprimVlForfaitair(30);
        Tapwater().SetOpwekkingsToestel(0);
        Tapwater().SetQprimTap(200);
        // The heat demand is placed in month 1 and the cold demand in month 7, while the yearly
        // totals at index 0 are left alone. That the posts of 2000 and 100 still appear shows that
        // this step builds its energy from the months.
        Sector().SetQVerwBehVertrek(1, 900);
        Sector().SetNsysVerw(0.9);
        Sector().SetNopwVerw(0.5);
        Sector().SetFractieOpwVerwEl(0.25);
        Sector().SetQKoelBehVertrek(7, 300);
        Sector().SetNsysKoel(1);
        Sector().SetNopwKoel(3);
        Sector().SetFractieOpwKoelEl(1);
        bevochtiging.SetKeuzeVoeding(1);
        Sector().SetRefBevochtiging(ReferenceOf(bevochtiging));
        Sector().SetQprimBev(40);
    }

    // The humidifier is created while the fixture is constructed. This works because the base
    // class, and with it the tree, is complete by then. SetUp runs after construction, so it can
    // use the reference although it is declared further down.
    TEpuBevochtigingsSysteemData &bevochtiging = AddBevochtiging(0);
};

TEST_F(EpuPvMax, APvYieldAboveTheElectricPrimaryEnergyIsCutToIt)
{
    Pv().SetQprimPv(5000);
    BerekenEpuPrimair(root);
    EXPECT_NEAR(Pv().GetQprimPvMax(), 1020, 1e-9);
    EXPECT_NEAR(Resultaten().GetQprimPv(), 1020, 1e-9);

    // The limit only cuts. A yield of 600 lies below 1020 and passes unchanged.
    Pv().SetQprimPv(600);
    BerekenEpuPrimair(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimPv(), 600);
}

TEST_F(EpuPvMax, OnlyElectricTapWaterAndHumidifiersOnElectricityCount)
{
    Tapwater().SetOpwekkingsToestel(1);
    bevochtiging.SetKeuzeVoeding(0);
    BerekenEpuPrimair(root);
    EXPECT_NEAR(Pv().GetQprimPvMax(), 1020 - 200 - 40, 1e-9);
    // Code 7 also runs on electricity, so the 200 of the tap water counts again and the limit
    // rises from 780 to 980. The humidifier remains off electricity from the first half of the
    // test.
    Tapwater().SetOpwekkingsToestel(7);
    BerekenEpuPrimair(root);
    EXPECT_NEAR(Pv().GetQprimPvMax(), 1020 - 40, 1e-9);
}

TEST(EpuWkk, TheEfficiencyTableOfCombinedHeatAndPower)
{
    // The position in both arrays is the type. Types outside 1 to 5 give zeros and not an error,
    // so a credit divided by 0.5 × Th / El would meet 0 / 0 there unless the caller tests for it
    // first.
    const double el[] = {0, 0.26, 0.27, 0.32, 0.35, 0.36, 0};
    const double th[] = {0, 0.57, 0.54, 0.5, 0.44, 0.4, 0};
    for (int type = 0; type <= 6; ++type) {
        EXPECT_DOUBLE_EQ(GetEpuWkkRendementen(type).El, el[type]) << type;
        EXPECT_DOUBLE_EQ(GetEpuWkkRendementen(type).Th, th[type]) << type;
    }
    EXPECT_DOUBLE_EQ(GetEpuWkkRendementen(256).El, 0);
}

// Gross heat (4000 / 0.8 - 1000) × 0.65 = 2600; type 3 (0.32, 0.5): 2600 / (0.5 × 0.5 / 0.32) = 3328.
TEST_F(EpuStappen, TapWaterOnCombinedHeatAndPowerEarnsACredit)
{
    Tapwater().SetOpwekkingsToestel(5);
    Tapwater().SetNsysTap(0.8);
    Tapwater().SetQwbTap(4000);
    Tapwater().SetQzeTap(1000);
    Verwarming().GetPreferent()->SetToestel(5);
    Verwarming().GetPreferent()->SetWkType(3);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkQBruto(), 2600);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkEwkEl(), 0.32);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkEwkTh(), 0.5);
    EXPECT_NEAR(Tapwater().GetCompWkQprim(), 3328, 1e-9);

    // The second appliance serves when no preferent one has it.
    Verwarming().GetPreferent()->SetToestel(1);
    // The generator of the tap water says only that it uses combined heat and power; the type is
    // looked up at the heating systems. With type 2 the divisor is 0.5 × 0.54 / 0.27 = 1, so the
    // credit equals the gross heat of 2600.
    Verwarming().GetNietPreferent()->SetToestel(5);
    Verwarming().GetNietPreferent()->SetWkType(2);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkEwkEl(), 0.27);
    EXPECT_NEAR(Tapwater().GetCompWkQprim(), 2600 / (0.5 * 0.54 / 0.27), 1e-9);

    // With another generator all four values have to return to 0. If they kept the previous run's
    // numbers, the credit would still be deducted from the building's total.
    Tapwater().SetOpwekkingsToestel(1);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkQBruto(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkEwkEl(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkEwkTh(), 0);
    EXPECT_DOUBLE_EQ(Tapwater().GetCompWkQprim(), 0);
}

// QVerwBeh 10000, Fpref 0.6, NdistrVerw 0.9: gross 6666.7; type 1 (0.26, 0.57): credit gross / 1.0962.
TEST_F(EpuStappen, HeatingOnCombinedHeatAndPowerOfPowerClassOneEarnsACredit)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(5);
    Verwarming().GetPreferent()->SetWkVermogen(1);
    Verwarming().GetPreferent()->SetWkType(1);
    Verwarming().SetNdistrVerw(0.9);
    Verwarming().SetFpref(0.6);
    Sector().SetNsysVerw(0.9);
    Sector().SetQVerwBeh(0, 10000);
    BerekenEpuCompensatieWkk(root);
    // Only the preferent appliance's share of the heat is counted, and dividing by the
    // distribution efficiency brings it back to what the machine has to deliver. The credit is
    // 6666.7 / 1.0962, about 6082.
    const double bruto = 10000 * 0.6 / 0.9;
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwNDistr(), 0.9);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwFPref(), 0.6);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwEwkEl(), 0.26);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwEwkTh(), 0.57);
    EXPECT_NEAR(Sector().GetCompWkVerwQBruto(), bruto, 1e-9);
    EXPECT_NEAR(Sector().GetCompWkVerwQprim(), bruto / (0.5 * 0.57 / 0.26), 1e-9);

    // Power class 2 earns no heating credit although the appliance and its type are unchanged. The
    // fields of the first run must be cleared, also the efficiencies.
    Verwarming().GetPreferent()->SetWkVermogen(2);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwQBruto(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwEwkEl(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwQprim(), 0);
}

// The heating system keeps the distribution efficiency of its last sector; when that sector has no heat
// demand it is 0 while the first sector's system efficiency is positive.
TEST_F(EpuStappen, AHeatingSystemWhoseLastSectorHasNoDemandGivesNoHeatingCredit)
{
    Klimaat().SetKoelingAanwezig(true);
    Factoren(0.13, 0.06, 0.04);
    Verwarmd(Sector());
    Verwarming().SetLeveringOpAfstand(true);
    Verwarming().SetMethodeNdistr(mnvUitgebreid);
    Verwarming().GetPreferent()->SetToestel(5);
    Verwarming().GetPreferent()->SetWkVermogen(1);
    Verwarming().GetPreferent()->SetWkType(2);
    Verwarming().SetFpref(1);
    Verwarming().SetNopwVerw(1.1);
    Sector().SetNopwVerw(1.1);
    // Step 35 adds up the months, so the 1200 of the year is spread as twelve times 100. With the
    // yearly total alone QVerwBeh would stay 0, and the missing credit would prove nothing.
    for (int m = 1; m <= 12; ++m)
        Sector().SetQVerwBehVertrek(m, 100);
    Vraag(Sector(), 1200, 0);
    // This sector must be added after the first one, because the sectors are handled in list order
    // and each overwrites the distribution efficiency of the shared system. With cold demand only,
    // it leaves a 0 behind, by which the first sector's credit would be divided.
    TEpuEnergiesectorData &laatste = AddSector();
    Verwarmd(laatste);
    Vraag(laatste, 0, 800);
    BerekenEpuSysteemrendementen(root);
    // These two conditions are the situation the test is about. ASSERT stops it when they do not
    // hold, since the zeros expected below could then have another cause.
    ASSERT_GT(Sector().GetNsysVerw(), 0);
    ASSERT_DOUBLE_EQ(Verwarming().GetNdistrVerw(), 0);
    BerekenEpuTapwater(root);
    BerekenEpuPv(root);
    BerekenEpuPrimair(root);
    BerekenEpuCO2(root);
    EXPECT_GT(Sector().GetQVerwBeh(0), 0);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwQBruto(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkVerwQprim(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimCompWk(), 0);
    ExpectFinite(root);
}

// AlfaKoel 0.7 of a cold demand of 1000: gross 700; type Warmtekracht + 1.
TEST_F(EpuStappen, AnAbsorptionMachineOnCombinedHeatEarnsACoolingCredit)
{
    TEpuKoelsysteemData &koeling = AddKoeling();
    koeling.SetAlfaKoel(0.7);
    koeling.GetEersteToestel()->SetToestel(3);
    koeling.GetEersteToestel()->SetWarmtekracht(2);
    Sector().SetRefKoeling(ReferenceOf(koeling));
    Sector().SetNsysKoel(1);
    Sector().SetQKoelBeh(0, 1000);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelEwkEl(), 0.32);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelEwkTh(), 0.5);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelQBruto(), 700);
    EXPECT_NEAR(Sector().GetCompWkKoelQprim(), 896, 1e-9); // 700 / (0.5 × 0.5 / 0.32)

    // The first appliance is now no absorption machine, so the second one supplies the type. Its
    // Warmtekracht of 0 selects type 1 with 0.26, which shows that 0 is a valid choice here and
    // does not mean that there is none.
    koeling.GetEersteToestel()->SetToestel(1);
    koeling.GetTweedeToestel()->SetToestel(3);
    koeling.GetTweedeToestel()->SetWarmtekracht(0);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelEwkEl(), 0.26);

    Sector().SetNsysKoel(0);
    BerekenEpuCompensatieWkk(root);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelQBruto(), 0);
    EXPECT_DOUBLE_EQ(Sector().GetCompWkKoelQprim(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Step 36

struct BronVerwCase {
    // Each appliance code looks at one of the other fields at most: code 4 at the heat-pump type,
    // code 6 at the type of third parties and codes 10 to 12 at the entered source. Every value
    // without a valid entry ends at source 2, so codes 0 and 13 ignore the entered 4.
    uint8_t toestel, warmtepompType, derdenType, ingevoerd;
    int bron;
};

class EpuBronVerw : public EpuStappen, public ::testing::WithParamInterface<BronVerwCase> {};

TEST_P(EpuBronVerw, TheHeatingApplianceGivesItsSource)
{
    const BronVerwCase &c = GetParam();
    TEpuVerwarmingsToestelData &toestel = *Verwarming().GetPreferent();
    toestel.SetToestel(c.toestel);
    toestel.SetWarmtepompType(c.warmtepompType);
    toestel.SetDerdenType(c.derdenType);
    toestel.SetBronCO2(c.ingevoerd);
    EXPECT_EQ(BerekenEpuBronCO2Verw(toestel), c.bron);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpuBronVerw,
    ::testing::Values(BronVerwCase{1, 0, 0, 0, 1}, BronVerwCase{2, 0, 0, 0, 2}, BronVerwCase{3, 0, 0, 0, 2},
                      BronVerwCase{5, 0, 0, 0, 2}, BronVerwCase{9, 0, 0, 0, 2}, BronVerwCase{4, 3, 0, 0, 3},
                      BronVerwCase{4, 0, 0, 0, 2}, // no valid heat-pump type
                      BronVerwCase{4, 6, 0, 0, 2}, BronVerwCase{6, 0, 1, 0, 2}, BronVerwCase{6, 0, 2, 0, 1},
                      BronVerwCase{6, 0, 3, 0, 2}, BronVerwCase{6, 0, 4, 0, 3}, BronVerwCase{6, 0, 5, 0, 5},
                      BronVerwCase{6, 0, 0, 0, 2}, BronVerwCase{10, 0, 0, 4, 4}, BronVerwCase{11, 0, 0, 5, 5},
                      BronVerwCase{12, 0, 0, 1, 1}, BronVerwCase{11, 0, 0, 0, 2}, BronVerwCase{0, 0, 0, 4, 2},
                      BronVerwCase{13, 0, 0, 4, 2}));

struct BronKoelCase {
    // The way the heat is supplied matters for code 2 only, and the entered source for code 6
    // only. An entered 7 is no source and falls back to 2, as does the unknown code 0 in spite of
    // its entered 1.
    uint8_t toestel, warmtelevering, ingevoerd;
    int bron;
};

class EpuBronKoel : public EpuStappen, public ::testing::WithParamInterface<BronKoelCase> {};

TEST_P(EpuBronKoel, TheCoolingApplianceGivesItsSource)
{
    const BronKoelCase &c = GetParam();
    TEpuKoeltoestelData &toestel = *AddKoeling().GetEersteToestel();
    toestel.SetToestel(c.toestel);
    toestel.SetWarmtelevering(c.warmtelevering);
    toestel.SetBronCO2(c.ingevoerd);
    EXPECT_EQ(BerekenEpuBronCO2Koel(toestel), c.bron);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpuBronKoel,
                         ::testing::Values(BronKoelCase{1, 0, 0, 1}, BronKoelCase{4, 0, 0, 1},
                                           BronKoelCase{5, 0, 0, 1}, BronKoelCase{2, 0, 0, 2},
                                           BronKoelCase{2, 1, 0, 2}, BronKoelCase{2, 2, 0, 3},
                                           BronKoelCase{2, 3, 0, 5}, BronKoelCase{2, 4, 0, 1},
                                           BronKoelCase{2, 5, 0, 2}, BronKoelCase{3, 0, 0, 2},
                                           BronKoelCase{6, 0, 4, 4}, BronKoelCase{6, 0, 7, 2},
                                           BronKoelCase{0, 0, 1, 2}));

struct BronTapCase {
    // The detail code is read for generator 6 and the entered source for generator 11. Unlike the
    // heating appliances, generator 12 does not take the entered source: with 3 entered it still
    // gives 2.
    uint8_t toestel, detail, ingevoerd;
    int bron;
};

class EpuBronTap : public EpuStappen, public ::testing::WithParamInterface<BronTapCase> {};

TEST_P(EpuBronTap, TheTapWaterGeneratorGivesItsSource)
{
    const BronTapCase &c = GetParam();
    Tapwater().SetOpwekkingsToestel(c.toestel);
    Tapwater().SetDetailleringToestel(c.detail);
    Tapwater().SetBronCO2Opwekking(c.ingevoerd);
    EXPECT_EQ(BerekenEpuBronCO2Tap(Tapwater()), c.bron);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpuBronTap,
    ::testing::Values(BronTapCase{0, 0, 0, 1}, BronTapCase{7, 0, 0, 1}, BronTapCase{1, 0, 0, 2},
                      BronTapCase{5, 0, 0, 2}, BronTapCase{8, 0, 0, 2}, BronTapCase{10, 0, 0, 2},
                      BronTapCase{6, 1, 0, 2}, BronTapCase{6, 2, 0, 1}, BronTapCase{6, 3, 0, 2},
                      BronTapCase{6, 4, 0, 3}, BronTapCase{6, 5, 0, 5}, BronTapCase{6, 0, 0, 2},
                      BronTapCase{11, 0, 3, 3}, BronTapCase{11, 0, 9, 2}, BronTapCase{12, 0, 3, 2}));

struct BronBevCase {
    uint8_t type;
    // The entered value is signed because -1 is a meaningful answer: the humidifier has no source
    // of its own and follows the heating system. Types 2 and 3 give -1 whatever is entered, type 4
    // accepts -1 and 1 to 5, and type 5 falls back to source 2.
    int32_t ingevoerd;
    int bron;
};

class EpuBronBev : public EpuStappen, public ::testing::WithParamInterface<BronBevCase> {};

TEST_P(EpuBronBev, TheHumidifierGivesItsSourceOrDrawsOnTheHeating)
{
    const BronBevCase &c = GetParam();
    TEpuBevochtigingsSysteemData &bevochtiging = AddBevochtiging(c.type);
    bevochtiging.SetBronCO2(c.ingevoerd);
    EXPECT_EQ(BerekenEpuBronCO2Bev(bevochtiging), c.bron);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpuBronBev,
                         ::testing::Values(BronBevCase{0, 0, 1}, BronBevCase{1, 0, 2}, BronBevCase{2, 0, -1},
                                           BronBevCase{3, 4, -1}, BronBevCase{4, 5, 5},
                                           BronBevCase{4, -1, -1}, BronBevCase{4, 0, 2}, BronBevCase{4, 6, 2},
                                           BronBevCase{5, 1, 2}));

// An all-electric building: fans 100, lighting 30, pumps 50, heating 2000, cooling 300, tap water 400; PV
// 120 and a cogeneration credit of 80 are taken off; the residential part emits 12 kg.
TEST_F(EpuStappen, AnAllElectricBuildingIsAllInSourceOne)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(1);
    Verwarming().SetFpref(1);
    TEpuKoelsysteemData &koeling = AddKoeling(); // compression
    koeling.SetAlfaKoel(1);
    Sector().SetRefKoeling(ReferenceOf(koeling));
    Tapwater().SetOpwekkingsToestel(0);
    Tapwater().SetQprimTap(400);
    Sector().SetQPrimVerw(0, 2000);
    Sector().SetQPrimKoel(0, 300);
    Resultaten().SetQprimVent(100);
    Resultaten().SetQprimVl(30);
    Resultaten().SetQprimPomp(50);
    Resultaten().SetQprimPv(120);
    Resultaten().SetQprimCompWk(80);
    root.GetWoongebouw()->SetCO2emissie(12);
    BerekenEpuCO2(root);

    // The sum is 2880 - 200 = 2680, which gives 2680 × 0.0613 = 164.284 kg. The 12 kg of the
    // residential part is added as an emission and is not multiplied by a factor, so the total is
    // 176.284 kg.
    const double totaal = 100 + 30 + 50 + 2000 + 300 + 400 - 120 - 80;
    EXPECT_NEAR(CO2().GetQpresTot(1), totaal, 1e-9);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(1), 2000);
    EXPECT_DOUBLE_EQ(CO2().GetQprimKoel(1), 300);
    EXPECT_DOUBLE_EQ(CO2().GetQprimTap(1), 400);
    for (int i = 2; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(CO2().GetQpresTot(i), 0) << i;
    EXPECT_NEAR(CO2().GetCO2(0), totaal * 0.0613 + 12, 1e-9);
    const double factoren[] = {0, 0.0613, 0.0506, 0.094, 0.073, 0.0314};
    // Positions 1 to 5 of the emission hold the factors per source and not the kilograms of that
    // source. Only position 0 is an emission, so adding up the array would give a meaningless
    // number.
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(CO2().GetCO2(i), factoren[i]) << i;
    EXPECT_EQ(Verwarming().GetPreferent()->GetBronCO2(), 1);
    EXPECT_EQ(koeling.GetEersteToestel()->GetBronCO2(), 1);
    EXPECT_EQ(Tapwater().GetBronCO2Opwekking(), 1);
    EXPECT_DOUBLE_EQ(Resultaten().GetCO2Emissie(), 0); // the total lives in CO2[0] only
}

TEST_F(EpuStappen, PvAndCogenerationCreditsReduceSourceOneOnly)
{
    Resultaten().SetQprimPv(300);
    Resultaten().SetQprimCompWk(200);
    BerekenEpuCO2(root);
    EXPECT_DOUBLE_EQ(CO2().GetQprimPV(1), 300);
    EXPECT_DOUBLE_EQ(CO2().GetQprimCompWkk(1), 200);
    // The credits may outweigh the use: the total is not cut off at 0 and becomes -500, which
    // counts as -30.65 kg in the emission.
    EXPECT_DOUBLE_EQ(CO2().GetQpresTot(1), -500);
    for (int i = 2; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ(CO2().GetQprimPV(i), 0) << i;
        EXPECT_DOUBLE_EQ(CO2().GetQprimCompWkk(i), 0) << i;
        EXPECT_DOUBLE_EQ(CO2().GetQpresTot(i), 0) << i;
    }
    EXPECT_NEAR(CO2().GetCO2(0), -500 * 0.0613, 1e-12);
}

TEST_F(EpuStappen, HeatByThirdPartiesOfTypeFourSplitsOverSourcesThreeAndFour)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(6);
    Verwarming().GetPreferent()->SetDerdenType(4);
    Verwarming().SetFpref(1);
    Sector().SetQPrimVerw(0, 1000);
    BerekenEpuCO2(root);
    // The appliance stores source 3 only, but booking on source 3 divides the energy, 70% to
    // source 3 and 30% to source 4. For 1000 this gives 65.8 + 21.9 = 87.7 kg. The stored source
    // alone does not tell where all the energy went.
    EXPECT_EQ(Verwarming().GetPreferent()->GetBronCO2(), 3);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(3), 700);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(4), 300);
    EXPECT_NEAR(CO2().GetCO2(0), 700 * 0.094 + 300 * 0.073, 1e-12);
}

TEST_F(EpuStappen, SourceFiveCountsAtHalfWeight)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(6);
    Verwarming().GetPreferent()->SetDerdenType(5);
    Verwarming().SetFpref(1);
    Sector().SetQPrimVerw(0, 1000);
    BerekenEpuCO2(root);
    // The energy itself is booked in full. The half applies only when the emission is calculated,
    // giving 15.7 kg, so the energy per source still adds up to the building's use.
    EXPECT_DOUBLE_EQ(CO2().GetQpresTot(5), 1000);
    EXPECT_NEAR(CO2().GetCO2(0), 0.5 * 1000 * 0.0314, 1e-12);
}

TEST_F(EpuStappen, AHeatPumpWithoutValidTypeIsSourceTwo)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(4);
    Verwarming().SetFpref(1);
    Sector().SetQPrimVerw(0, 1000);
    BerekenEpuCO2(root);
    EXPECT_EQ(Verwarming().GetPreferent()->GetBronCO2(), 2);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(2), 1000);
}

// A steam humidifier draws on the heating system: an HR boiler for 0.8 and an electric second appliance.
TEST_F(EpuStappen, ASteamHumidifierSplitsLikeItsHeatingSystem)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(2);
    Verwarming().GetNietPreferent()->SetToestel(1);
    // The second appliance takes part only with this flag on. Fpref 0.8 then divides both the 5000
    // of heating and the 1000 of humidification into 80% for source 2 and 20% for source 1.
    Verwarming().SetMeerdereToestellen(true);
    Verwarming().SetFpref(0.8);
    TEpuBevochtigingsSysteemData &stoom = AddBevochtiging(2);
    Sector().SetRefBevochtiging(ReferenceOf(stoom));
    // The humidified area must be above 0, otherwise the 1000 is not booked at all.
    Sector().SetAgBev(100);
    Sector().SetQprimBev(1000);
    Sector().SetQPrimVerw(0, 5000);
    BerekenEpuCO2(root);
    EXPECT_EQ(stoom.GetBronCO2(), -1);
    EXPECT_NEAR(CO2().GetQprimBev(2), 800, 1e-9);
    EXPECT_NEAR(CO2().GetQprimBev(1), 200, 1e-9);
    EXPECT_NEAR(CO2().GetQprimVerw(2), 4000, 1e-9);
    EXPECT_NEAR(CO2().GetQprimVerw(1), 1000, 1e-9);
}

TEST_F(EpuStappen, AHumidifierWithItsOwnSourceBooksThereAndOneWithoutAreaNotAtAll)
{
    Verwarmd(Sector());
    Verwarming().SetFpref(1);
    TEpuBevochtigingsSysteemData &eigen = AddBevochtiging(4);
    eigen.SetBronCO2(3);
    Sector().SetRefBevochtiging(ReferenceOf(eigen));
    Sector().SetAgBev(100);
    Sector().SetQprimBev(1000);
    BerekenEpuCO2(root);
    // The humidifier's own source goes before that of the heating. Source 3 divides here in the
    // same way as for heating, into 700 and 300.
    EXPECT_DOUBLE_EQ(CO2().GetQprimBev(3), 700);
    EXPECT_DOUBLE_EQ(CO2().GetQprimBev(4), 300);

    // A humidifier that the sector's reference does not find draws on the heating (electric, source 1).
    Sector().SetRefBevochtiging(9999);
    BerekenEpuCO2(root);
    EXPECT_DOUBLE_EQ(CO2().GetQprimBev(1), 1000);

    // The reference and the 1000 of energy are still there; the area alone decides that nothing is
    // booked. The zeros also show that the amounts of the two earlier runs are gone.
    Sector().SetAgBev(0);
    BerekenEpuCO2(root);
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(CO2().GetQprimBev(i), 0) << i;
}

TEST_F(EpuStappen, ASecondApplianceCountsOnlyWhenTheSystemHasBoth)
{
    Verwarmd(Sector());
    Verwarming().GetPreferent()->SetToestel(2);
    Verwarming().GetNietPreferent()->SetToestel(1);
    Verwarming().SetFpref(0.8);
    TEpuKoelsysteemData &koeling = AddKoeling();
    koeling.GetEersteToestel()->SetToestel(2); // absorption on heat of the building's own boiler: source 2
    koeling.GetTweedeToestel()->SetToestel(1);
    koeling.SetAlfaKoel(0.6);
    Sector().SetRefKoeling(ReferenceOf(koeling));
    Sector().SetQPrimVerw(0, 1000);
    Sector().SetQPrimKoel(0, 500);
    BerekenEpuCO2(root);
    // With the flag off, the second heating appliance receives the source of the first, whatever
    // its own code is, while the second cooling appliance gets 0. The amounts at source 2 are 0.8
    // × 1000 = 800 and 0.6 × 500 = 300.
    EXPECT_EQ(Verwarming().GetNietPreferent()->GetBronCO2(), 2); // the preferent appliance's
    EXPECT_EQ(koeling.GetTweedeToestel()->GetBronCO2(), 0);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(2), 800);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(1), 0);
    EXPECT_DOUBLE_EQ(CO2().GetQprimKoel(2), 300);

    // The flags bring in the second appliances with the remaining shares: 0.2 × 1000 = 200 for
    // heating and 0.4 × 500 = 200 for cooling, both electric and therefore at source 1. Source 2
    // keeps its amounts.
    Verwarming().SetMeerdereToestellen(true);
    koeling.SetMeerdereToestellen(true);
    BerekenEpuCO2(root);
    EXPECT_EQ(Verwarming().GetNietPreferent()->GetBronCO2(), 1);
    EXPECT_EQ(koeling.GetTweedeToestel()->GetBronCO2(), 1);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(2), 800);
    EXPECT_NEAR(CO2().GetQprimVerw(1), 200, 1e-12);
    EXPECT_DOUBLE_EQ(CO2().GetQprimKoel(2), 300);
    EXPECT_DOUBLE_EQ(CO2().GetQprimKoel(1), 200);
}

TEST_F(EpuStappen, ARootWithoutCO2EmissionGetsOneAndAnEarlierRunLeavesNothing)
{
    // Once the object is freed the getter returns null, and the CO2 accessor of the fixture would
    // dereference it. That accessor may be used again only after the run has created a new object,
    // which the ASSERT below guards.
    root.FreeChild(root.GetCO2emissie());
    ASSERT_EQ(root.GetCO2emissie(), nullptr);
    Resultaten().SetQprimVent(100);
    BerekenEpuCO2(root);
    ASSERT_NE(root.GetCO2emissie(), nullptr);
    EXPECT_EQ(CO2().GetBronExtLevering(), 2);
    EXPECT_TRUE(CO2().GetVerwValid());
    EXPECT_TRUE(CO2().GetBevochtValid());
    EXPECT_DOUBLE_EQ(CO2().GetQprimVent(1), 100);

    // The object now exists, so the second run takes the other path and reuses it. The 55 and the
    // 7 must not reach its results: the emission is again that of the fans alone, 100 × 0.0613 =
    // 6.13 kg.
    CO2().SetQprimVerw(2, 55);
    CO2().SetQpresTotWoning(3, 7);
    BerekenEpuCO2(root);
    EXPECT_DOUBLE_EQ(CO2().GetQprimVerw(2), 0);
    EXPECT_DOUBLE_EQ(CO2().GetQpresTot(3), 0);
    EXPECT_NEAR(CO2().GetCO2(0), 100 * 0.0613, 1e-12);
}

// The whole driver on the default tree: the steps after 31 leave CO2Emissie alone and give finite results.
TEST(EpuDriver, TheWholeCalculationLeavesCO2EmissieAtZeroAndEveryResultFinite)
{
    TEpuProjectData root(nullptr);
    // The object is removed first, so that the complete calculation has to create it by itself.
    // The ASSERT after the run also protects ExpectFinite, which dereferences it without a check.
    root.FreeChild(root.GetCO2emissie());
    root.Calculate();
    ASSERT_NE(root.GetCO2emissie(), nullptr);
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetCO2Emissie(), 0);
    ExpectFinite(root);
}
