// The calculation of the utility engine: the driver's conventions, steps 1 to 6 (systems, building
// functions, common spaces, sectors, the residential part) and step 35 (primary energy, the allowed
// primary energy and the EPC), each run on a tree whose inputs and earlier results the test sets.
#include "engines/utility/EPUreken.h"
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUutil.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The office function of the default tree, in sector 1.
TEpuGebouwfunctieData &Kantoor(const TEpuProjectData &root)
{
    // The helpers below add their functions to the same list, and the tests count on the default
    // function keeping index 0 there.
    return *SysteemA(root).GetFuncties()->GetItems(0);
}

// The new sector needs a number drawn from the root, because functions and systems in the tree
// name each other by reference number and not by pointer. A sector without its own number could
// not be told from another one when a function's RefSector is looked up.
TEpuEnergiesectorData &AddSector(TEpuProjectData &root)
{
    auto *sector = SysteemA(root).GetSectoren()->CreateChild<TEpuEnergiesectorData>();
    sector->SetReference(root.NextReference());
    return *sector;
}

// The default occupancy of 3 equals that of the default tree's function, so a test that leaves it
// out compares functions of the same occupancy. The sector must already have its number, as it is
// copied here into RefSector.
TEpuGebouwfunctieData &AddFunctie(TEpuProjectData &root, const TEpuEnergiesectorData &sector, uint8_t nummer,
                                  double agVerw, uint8_t bezetting = 3)
{
    auto *functie = SysteemA(root).GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
    functie->SetGebouwfunctie(nummer);
    functie->SetAgVerw(agVerw);
    functie->SetBezettingsgraad(bezetting);
    functie->SetRefSector(ReferenceOf(sector));
    functie->SetReference(root.NextReference());
    return *functie;
}

// Takes plain numbers, so that a test can also enter a pair that points to no function at all.
void Assign(TEpuGebouwfunctieData &ruimte, int32_t refSysteem, int32_t refFunctie)
{
    auto *aangewezen = ruimte.GetAangewezenFuncties()->CreateChild<TEpuAangewezenfunctieData>();
    aangewezen->SetRefKlimSysteem(refSysteem);
    aangewezen->SetRefFunctie(refFunctie);
}

// Both ends lie in system A: the assignment needs the number of the system as well as that of the
// function. Functions of another system cannot be assigned through this overload.
void Assign(const TEpuProjectData &root, TEpuGebouwfunctieData &ruimte, const TEpuGebouwfunctieData &doel)
{
    Assign(ruimte, ReferenceOf(SysteemA(root)), ReferenceOf(doel));
}

// Precondition: the project must have a chosen table, because the pointer is dereferenced
// unchecked. Tests that choose table 999 therefore do not call it afterwards.
const TEpuEisData &Tabel(const TEpuProjectData &root)
{
    return *root.GetProjectGegevens()->GekozenEisentabel();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Conventions

TEST(EpuConventions, PositiveAboutZeroGuardedDivisionAndRoundingDown)
{
    // The limit for "positive" lies between these two values, 5e-9 included, so a rounding residue
    // does not pass for a real area or efficiency.
    EXPECT_FALSE(EpuPositief(4e-9));
    EXPECT_TRUE(EpuPositief(5e-9));
    // The zero test works on the magnitude, as the negative argument shows, and is tighter than
    // the test for positive: a value like 4e-9 is neither about zero nor positive, so one test is
    // not the opposite of the other.
    EXPECT_TRUE(EpuOngeveerNul(-1e-10));
    EXPECT_FALSE(EpuOngeveerNul(2e-10));
    EXPECT_TRUE(EpuOngeveerEen(1 + 1e-11));
    EXPECT_DOUBLE_EQ(EpuDeel(3, 2), 1.5);
    // A zero or negative divisor gives 0 instead of infinity or a negative quotient, so one
    // missing input does not spoil the sums built on the result.
    EXPECT_DOUBLE_EQ(EpuDeel(3, 0), 0);
    EXPECT_DOUBLE_EQ(EpuDeel(3, -2), 0);
    // Steps of 0.025: 0.875 is step 35. A plain rounding down of 0.8749 would drop to 0.85; it
    // lies 0.0001 below the step and is kept, whereas 0.8740 lies 0.001 below and falls.
    EXPECT_DOUBLE_EQ(EpuRondOmlaag0025(0.8749), 0.875); // the allowance keeps a step just below
    EXPECT_DOUBLE_EQ(EpuRondOmlaag0025(0.8740), 0.85);
    // The same with steps of 0.05: 0.0005 below 0.75 is still within the allowance, 0.002 below is
    // not and ends a full step lower at 0.7.
    EXPECT_DOUBLE_EQ(EpuRondOmlaag005(0.7495), 0.75);
    EXPECT_DOUBLE_EQ(EpuRondOmlaag005(0.748), 0.7);
    // The month number is the index, 1 to 12, as in the monthly loops of step 35. Index 12 has to
    // exist, so the tables hold more than twelve entries.
    EXPECT_DOUBLE_EQ(kThetaE[1], 2.5);
    EXPECT_DOUBLE_EQ(kThetaE[12], 3.4);
    EXPECT_DOUBLE_EQ(kThetaSup[7], 18.5);
}

// ---------------------------------------------------------------------------------------------------------
// Step 1

struct SysteemCase {
    // Rows fill this struct by position. A field added in the middle would shift the later values
    // of each row, and four neighbouring codes of one type would not give a compile error when
    // swapped.
    uint8_t toevoer, afvoer, wt, kt;
    bool ind, koel;
    // The expected results, in the order in which the test compares them.
    double csys, fvern, averw, akoel;
};

class EpuSysteemfactoren : public ::testing::TestWithParam<SysteemCase> {};

// The choices are set first, then the step runs alone. While the guard lives, the getters report
// what this step stored; without it a result getter would start the whole calculation.
TEST_P(EpuSysteemfactoren, FollowTheAirAndTransportChoices)
{
    const SysteemCase &c = GetParam();
    TEpuProjectData root(nullptr);
    TEpuKlimatiseringssysteemData &systeem = SysteemA(root);
    systeem.SetKeuzeLuchttoevoer(c.toevoer);
    systeem.SetKeuzeLuchtafvoer(c.afvoer);
    systeem.SetKeuzeWarmtetransport(c.wt);
    systeem.SetKeuzeKoudetransport(c.kt);
    systeem.SetIndividueleRegeling(c.ind);
    systeem.SetKoelingAanwezig(c.koel);
    Calculating calculating(root);
    BerekenEpuSysteemfactoren(root);
    EXPECT_DOUBLE_EQ(systeem.GetCsys(), c.csys);
    EXPECT_DOUBLE_EQ(systeem.GetFvern(), c.fvern);
    EXPECT_DOUBLE_EQ(systeem.GetAverw(), c.averw);
    EXPECT_DOUBLE_EQ(systeem.GetAkoel(), c.akoel);
}

// Several rows differ in one choice to isolate it. With transport codes 0 and 2, individual
// control lowers Averw from 0.25 to 0.13; with 2 and 2 it goes from 0.39 to 0.04. Akoel stays
// equal within both pairs. The rows without cooling expect an Akoel of 0, and the rows with
// cooling a Csys of 3.
INSTANTIATE_TEST_SUITE_P(Choices, EpuSysteemfactoren,
                         ::testing::Values(SysteemCase{0, 0, 0, 0, false, false, 0, 0, 0.25, 0},
                                           SysteemCase{0, 1, 1, 0, true, false, 1.2, 0, 0.08, 0},
                                           SysteemCase{1, 1, 2, 0, false, false, 2.0, 0, 0.34, 0},
                                           SysteemCase{1, 0, 2, 0, true, false, 2.0, 0, 0.04, 0},
                                           SysteemCase{1, 1, 3, 0, false, false, 2.0, 0, 0, 0},
                                           SysteemCase{1, 1, 1, 1, false, true, 3.0, 0.04, 0.13, 0.07},
                                           SysteemCase{1, 1, 0, 2, true, true, 3.0, 0, 0.13, 0.06},
                                           SysteemCase{1, 1, 0, 2, false, true, 3.0, 0, 0.25, 0.06},
                                           SysteemCase{1, 1, 1, 3, false, true, 3.0, 0, 0, 0},
                                           SysteemCase{1, 1, 2, 1, false, true, 3.0, 0.1, 0.09, 0.07},
                                           SysteemCase{1, 1, 2, 2, true, true, 3.0, 0, 0.04, 0.01},
                                           SysteemCase{1, 1, 2, 2, false, true, 3.0, 0, 0.39, 0.01},
                                           SysteemCase{1, 1, 3, 2, false, true, 3.0, 0.4, 0, 0}));

// ---------------------------------------------------------------------------------------------------------
// Steps 1 to 6: the cases worth guarding, one row each

struct StapCase {
    // Also serves as the test's name through the lambda at the end of the list, so it must be
    // unique and consist of letters and digits, as GoogleTest demands of parameter names.
    const char *name;
    // Receives a fresh default tree by reference and does both the preparation and the checks, so
    // a row can choose how it has the results calculated.
    std::function<void(TEpuProjectData &root)> check;
};

class EpuFunctiesEnSectoren : public ::testing::TestWithParam<StapCase> {};

// Each row gets its own root, so nothing a row sets can reach the next one.
TEST_P(EpuFunctiesEnSectoren, GiveTheValuesWorkedOutByHand)
{
    TEpuProjectData root(nullptr);
    GetParam().check(root);
}

// Rows run in one of three ways: a call of Calculate for the whole chain, one step under the
// guard, or no call at all, where the first result getter starts the calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpuFunctiesEnSectoren,
    ::testing::Values(
        StapCase{"OccupancyFiveHasNoPersonsButTheTableValues",
                 [](TEpuProjectData &root) {
                     // Occupancy 5 sets the heat of persons and the minimum ventilation to zero.
                     // The temperature, lighting and tap-water values depend on the function
                     // number alone, and stay those of an office.
                     Kantoor(root).SetAgVerw(100);
                     Kantoor(root).SetBezettingsgraad(5);
                     root.Calculate();
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetQiPers(), 0);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetUvMin(), 0);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetTi(), 19);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetEverl(), 40);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetCwbTap(), 5);
                 }},
        StapCase{"OccupancyFourTakesTheLastMatchingRequirementFunction",
                 [](TEpuProjectData &root) {
                     // The default table already has a function with number 1 at index 0. This
                     // second one comes later in the list, so a search that stops at the first
                     // match would not return its 9.
                     auto *extra = Tabel(root).GetFuncties()->CreateChild<TEpuEisFunctieData>();
                     extra->SetNummer(1);
                     extra->SetUvMin(9);
                     Kantoor(root).SetBezettingsgraad(4);
                     Calculating calculating(root);
                     BerekenEpuFunctiegegevens(root);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetQiPers(), 1);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetUvMin(), 9);
                 }},
        StapCase{"WithoutARequirementTableNoPersonsAndNoMinimumVentilation",
                 [](TEpuProjectData &root) {
                     // No table has the number 999, so none is chosen. What depends on the
                     // requirement table becomes 0, while the temperature of 19 still comes from
                     // the function number.
                     root.GetProjectGegevens()->SetKeuzeEisentabel(999);
                     Calculating calculating(root);
                     BerekenEpuFunctiegegevens(root);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetQiPers(), 0);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetUvMin(), 0);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetTi(), 19);
                 }},
        StapCase{"ACommonSpaceTakesTheLargestFunctionItServes",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(100);
                     // Each of the two is smaller than the office of 100 m², but together they
                     // have 120 m². The largest function is thus found per function number, not
                     // per single function.
                     const TEpuGebouwfunctieData &les1 = AddFunctie(root, Sector1(root), 2, 60, 1); // 10 W/m²
                     const TEpuGebouwfunctieData &les2 = AddFunctie(root, Sector1(root), 2, 60, 2); // 5 W/m²
                     // The common space stands in a sector of its own, so that its values can come
                     // from the assignments and not from functions beside it.
                     TEpuGebouwfunctieData &ruimte = AddFunctie(root, AddSector(root), 12, 20);
                     const TEpuGebouwfunctieData &ander = AddFunctie(root, Sector1(root), 12, 5);
                     Assign(root, ruimte, Kantoor(root));
                     Assign(root, ruimte, les1);
                     // The two invalid assignments stand between valid ones. Removing them must
                     // not skip the entry that follows: of the five made on this space, the
                     // office, les1 and les2 remain.
                     Assign(ruimte, ReferenceOf(SysteemA(root)), 999); // names nothing
                     Assign(root, ruimte, ander);                      // another common space
                     Assign(root, ruimte, les2);
                     Assign(root, Kantoor(root), les1); // an ordinary function serves nobody
                     root.Calculate();
                     EXPECT_EQ(ruimte.GetAangewezenFuncties()->Count(), 3);
                     EXPECT_EQ(Kantoor(root).GetAangewezenFuncties()->Count(), 0);
                     EXPECT_EQ(ruimte.GetGrootsteFunctie(), 2);
                     // The mean runs over the functions of the winning number. With the office's 3
                     // W/m² over 100 m² included it would be 1200 / 220, about 5.45.
                     EXPECT_DOUBLE_EQ(ruimte.GetQiPers(), 7.5); // (10 × 60 + 5 × 60) / 120
                     EXPECT_DOUBLE_EQ(ruimte.GetEverl(), 30);
                     EXPECT_DOUBLE_EQ(ruimte.GetTDag(), 1600);
                 }},
        StapCase{"ACommonSpaceServingEqualAreasTakesTheNumberMetFirst",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(100);
                     // The same 100 m² as the office, which is assigned first. A later number must
                     // be strictly larger to take over, so number 1 stays.
                     const TEpuGebouwfunctieData &les = AddFunctie(root, Sector1(root), 2, 100, 1);
                     TEpuGebouwfunctieData &ruimte = AddFunctie(root, AddSector(root), 12, 20);
                     Assign(root, ruimte, Kantoor(root));
                     Assign(root, ruimte, les);
                     root.Calculate();
                     EXPECT_EQ(ruimte.GetGrootsteFunctie(), 1);
                     EXPECT_DOUBLE_EQ(ruimte.GetQiPers(), 3);
                     EXPECT_DOUBLE_EQ(ruimte.GetEverl(), 40);
                 }},
        StapCase{"ASectorOfNinetyFivePercentClinicalCareTakesItsValues",
                 [](TEpuProjectData &root) {
                     // Exactly 95 of 100 m² is clinical care, so the limit itself counts. The
                     // office then takes the temperature of 22 and the lighting value of 85 from
                     // function 11.
                     Kantoor(root).SetAgVerw(5);
                     const TEpuGebouwfunctieData &kliniek = AddFunctie(root, Sector1(root), 11, 95);
                     root.Calculate();
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetTi(), 22);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetEverl(), 85);
                     EXPECT_DOUBLE_EQ(kliniek.GetTi(), 22);
                     // The heat of persons is not taken over: the office keeps its own 3.
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetQiPers(), 3);
                 }},
        StapCase{"ASectorOfNinetyPercentClinicalCareDoesNot",
                 [](TEpuProjectData &root) {
                     // With 90 of 100 m² the share is under the limit, and the office keeps its
                     // own 19 and 40.
                     Kantoor(root).SetAgVerw(10);
                     AddFunctie(root, Sector1(root), 11, 90);
                     root.Calculate();
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetTi(), 19);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetEverl(), 40);
                 }},
        StapCase{"ACommonSpaceInASectorTakesTheMeansOfItsFunctions",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(85);
                     // Nothing is assigned to this common space, so it has no largest function and
                     // GrootsteFunctie stays 0. The office is the one other function in the
                     // sector, which makes each mean equal to the office's value.
                     const TEpuGebouwfunctieData &ruimte = AddFunctie(root, Sector1(root), 12, 15);
                     root.Calculate();
                     EXPECT_EQ(ruimte.GetGrootsteFunctie(), 0);
                     EXPECT_DOUBLE_EQ(ruimte.GetTi(), 19);
                     EXPECT_DOUBLE_EQ(ruimte.GetQiPers(), 3);
                     EXPECT_DOUBLE_EQ(ruimte.GetFvent(), 0.3);
                     EXPECT_DOUBLE_EQ(ruimte.GetTDag(), 2200);
                     EXPECT_DOUBLE_EQ(ruimte.GetC1verw(), 0.81);
                     EXPECT_DOUBLE_EQ(ruimte.GetC2verw(), 0.013);
                     EXPECT_DOUBLE_EQ(ruimte.GetC1koel(), 1.83);
                     EXPECT_DOUBLE_EQ(ruimte.GetC2koel(), 0.012);
                     // 19 °C over all 100 m², the common space included.
                     EXPECT_DOUBLE_EQ(Sector1(root).GetTi(), 19);
                 }},
        StapCase{"ACommonSpaceTakesTheSmallestCoefficientPairs",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(50);
                     AddFunctie(root, Sector1(root), 3, 30); // sport: the smallest C1 of both
                     AddFunctie(root, Sector1(root), 4, 30); // the same, later: not strictly smaller
                     const TEpuGebouwfunctieData &ruimte = AddFunctie(root, Sector1(root), 12, 10);
                     root.Calculate();
                     // The smallest C1 picks the function and its C2 comes along as a pair.
                     // Separate minima would give the office's C2 values, 0.013 and 0.012, which
                     // are smaller than the 0.015 and 0.037 expected here.
                     EXPECT_DOUBLE_EQ(ruimte.GetC1verw(), 0.56);
                     EXPECT_DOUBLE_EQ(ruimte.GetC2verw(), 0.015);
                     EXPECT_DOUBLE_EQ(ruimte.GetC1koel(), 1.33);
                     EXPECT_DOUBLE_EQ(ruimte.GetC2koel(), 0.037);
                     // The divisor is 50 + 30 + 30: the common space's own 10 m² does not count in
                     // the mean it receives. The sum is 1910 / 110 = 17.3636, rounded to 17.36.
                     EXPECT_DOUBLE_EQ(ruimte.GetTi(),
                                      17.36); // (19 × 50 + 13 × 30 + 19 × 30) / 110, 2 decimals
                 }},
        StapCase{"TheSectorTemperatureWeighsClinicalCareThreeTimes",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(50);
                     AddFunctie(root, Sector1(root), 11, 50);
                     root.Calculate();
                     // Without the triple weight the result would be 20.5. At a share of 50% the
                     // sector is far from the clinical-care limit, so the office still enters with
                     // its own 19.
                     EXPECT_DOUBLE_EQ(Sector1(root).GetTi(), 21.25); // (22 × 150 + 19 × 50) / 200
                     EXPECT_DOUBLE_EQ(Sector1(root).GetVentilatie()->GetFvent(), 0.55);
                     // There is one sector, so the factor for the whole building must equal that
                     // of the sector.
                     EXPECT_DOUBLE_EQ(root.GetVentilatoren()->GetFVentTot(), 0.55);
                 }},
        StapCase{"ASectorWithoutAreaHasNoTemperature",
                 [](TEpuProjectData &root) {
                     // The default function has no area. The means then have nothing to divide by
                     // and must come out as 0, not as NaN.
                     root.Calculate();
                     EXPECT_DOUBLE_EQ(Sector1(root).GetTi(), 0);
                     EXPECT_DOUBLE_EQ(Sector1(root).GetVentilatie()->GetFvent(), 0);
                     EXPECT_DOUBLE_EQ(root.GetVentilatoren()->GetFVentTot(), 0);
                 }},
        StapCase{"TheResidentialAreasAreCutToTheHeatedArea",
                 [](TEpuProjectData &root) {
                     Kantoor(root).SetAgVerw(100);
                     SysteemA(root).SetKoelingAanwezig(true);
                     TEpuWoongebouwData &woon = *root.GetWoongebouw();
                     woon.SetAgWoonVerw(30);
                     // Both the ventilated and the cooled area are larger than the 30 m² heated,
                     // and are cut back to it.
                     woon.SetAgWoonVent(50);
                     woon.SetAgWoonKoel(40);
                     woon.SetAverliesWoon(12);
                     EXPECT_DOUBLE_EQ(root.GetAgVerwTot(), 130);
                     // The cooled total uses the area after the cut: 100 + 30, not 100 + 40.
                     EXPECT_DOUBLE_EQ(root.GetAgKoelTot(), 130);
                     EXPECT_DOUBLE_EQ(woon.GetAgWoonVent(), 30);
                     EXPECT_DOUBLE_EQ(woon.GetAgWoonKoel(), 30);
                     EXPECT_DOUBLE_EQ(woon.GetAverliesWoon(), 12);
                 }},
        StapCase{"CommonSpacesServingDwellingsRaiseTheResidentialArea",
                 [](TEpuProjectData &root) {
                     // The common space adds its own 10 m² to the building, and the 45 m² of
                     // dwellings it serves is a lower limit for the residential area. The entered
                     // 30 is raised to 45, not added to it, which gives a total of 10 + 45 = 55.
                     TEpuGebouwfunctieData &ruimte = AddFunctie(root, AddSector(root), 12, 10);
                     ruimte.SetAgWoon(45);
                     Kantoor(root).SetAgWoon(70); // not a common space: cleared
                     root.GetWoongebouw()->SetAgWoonVerw(30);
                     EXPECT_DOUBLE_EQ(root.GetAgVerwTot(), 55);
                     EXPECT_DOUBLE_EQ(root.GetWoongebouw()->GetAgWoonVerw(), 45);
                     EXPECT_DOUBLE_EQ(Kantoor(root).GetAgWoon(), 0);
                 }},
        StapCase{"WithoutResidentialAreaItsLossAreaAndEnergyAreCleared",
                 [](TEpuProjectData &root) {
                     TEpuWoongebouwData &woon = *root.GetWoongebouw();
                     // The residential area is left at its default of 0. The case with 30 m² above
                     // shows that the same loss area of 12 is kept once there is an area.
                     woon.SetAverliesWoon(12);
                     woon.SetQPresWoning(500);
                     root.Calculate();
                     EXPECT_DOUBLE_EQ(woon.GetAverliesWoon(), 0);
                     EXPECT_DOUBLE_EQ(woon.GetQPresWoning(), 0);
                 }}),
    [](const ::testing::TestParamInfo<StapCase> &info) { return std::string(info.param.name); });

TEST(EpuOpenVersion, TheSectorVentilationFactorIsTheCallersOnlyInTheOpenVersion)
{
    TEpuProjectData root(nullptr);
    Kantoor(root).SetAgVerw(100);
    // The open value is stored apart from the calculated factor, so it has no effect yet and the
    // getter still gives 0.3.
    Sector1(root).GetVentilatie()->SetOpenFvent(0.7);
    EXPECT_DOUBLE_EQ(Sector1(root).GetVentilatie()->GetFvent(), 0.3);
    root.SetOpenVersion(true);
    // Switching the version must mark the tree as not calculated; otherwise the next getter would
    // return the factor of the previous version. The same holds for switching back.
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(Sector1(root).GetVentilatie()->GetFvent(), 0.7);
    root.SetOpenVersion(false);
    EXPECT_DOUBLE_EQ(Sector1(root).GetVentilatie()->GetFvent(), 0.3);
}

// ---------------------------------------------------------------------------------------------------------
// Step 35

class EpuPrimair : public ::testing::Test {
protected:
    TEpuProjectData root{nullptr};

    TEpuResultatenData &Resultaten() { return *root.GetResultaten(); }
    void SetEpcEisKantoor(double value)
    {
        Tabel(root).GetFuncties()->GetItems(0)->SetEpcEis(value); // the office
    }
    // Sets the two totals the EPC step reads, so that step can be tested without the energy
    // balance before it. Call it with the guard alive, since a full calculation would overwrite
    // both.
    void SetRatio(double qpresTot, double qpresToel)
    {
        Resultaten().SetQpresTot(qpresTot);
        Resultaten().SetQpresToel(qpresToel);
    }
};

TEST_F(EpuPrimair, OneOfficeFunctionGetsItsRoundedEpcAndTheCheck)
{
    SetEpcEisKantoor(0.8);
    Calculating calculating(root);
    // The EPC is the requirement times the ratio: 0.8 × 123.45 / 100 = 0.9876. Less 0.005 that is
    // 0.9826, rounded to 0.98, which is above 0.8.
    SetRatio(123.45, 100);
    EXPECT_FALSE(BerekenEpuEpc(root));
    EXPECT_FALSE(Resultaten().GetMeerdereFuncties());
    EXPECT_EQ(Resultaten().GetFunctieOmschrijving(), QStringLiteral("Kantoorfunctie"));
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPCeis(), 0.8);
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPC(), 0.98); // 0.9876 − 0.005
    EXPECT_FALSE(Resultaten().GetVoldoet());

    SetRatio(99, 100);
    EXPECT_TRUE(BerekenEpuEpc(root));
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPC(), 0.79); // 0.792 − 0.005
    EXPECT_TRUE(Resultaten().GetVoldoet());

    // The total is above the allowed energy, yet the building passes: 0.7998 rounds to 0.80 and
    // equality is enough. For a single function the check is on the rounded EPC, not on the two
    // totals.
    SetRatio(100.6, 100); // 0.8048 − 0.005 gives the requirement itself
    EXPECT_TRUE(BerekenEpuEpc(root));
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPC(), 0.8);
}

TEST_F(EpuPrimair, AResidentialPartMakesTheBuildingMultiFunctionWithARoundedCheck)
{
    SetEpcEisKantoor(0.8);
    Calculating calculating(root);
    root.GetWoongebouw()->SetAgWoonVerw(10);
    // Both totals round to 100, and equal totals pass. In the next pair 100.5 rounds to 101
    // against 100, which fails.
    SetRatio(100.4, 100.4999);
    EXPECT_TRUE(BerekenEpuEpc(root));
    EXPECT_TRUE(Resultaten().GetMeerdereFuncties());
    // With more than one function there is no EPC per function, so the single-function results are
    // emptied and cannot show values of an earlier run.
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPC(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPCeis(), 0);
    EXPECT_TRUE(Resultaten().GetFunctieOmschrijving().isEmpty());
    SetRatio(100.5, 100.4);
    EXPECT_FALSE(BerekenEpuEpc(root));
    SetRatio(0.3, 0.4); // both round to 0: nothing to compare
    EXPECT_FALSE(BerekenEpuEpc(root));
}

TEST_F(EpuPrimair, TwoFunctionNumbersMakeTheBuildingMultiFunction)
{
    Calculating calculating(root);
    AddFunctie(root, Sector1(root), 12, 10); // a common space does not count
    BerekenEpuEpc(root);
    EXPECT_FALSE(Resultaten().GetMeerdereFuncties());
    // Function 2 beside function 1 makes two numbers. The office has no area here and still
    // counts, so the test is on the numbers present, not on their areas.
    AddFunctie(root, Sector1(root), 2, 10);
    BerekenEpuEpc(root);
    EXPECT_TRUE(Resultaten().GetMeerdereFuncties());
}

TEST_F(EpuPrimair, WithoutARequirementTableNothingIsAllowedAndNothingMet)
{
    Kantoor(root).SetAgVerw(100);
    root.GetProjectGegevens()->SetKeuzeEisentabel(999);
    Calculating calculating(root);
    // Under the guard the earlier steps do not run, so the total area they would deliver is set by
    // hand.
    root.SetAgVerwTot(100);
    Resultaten().SetQpresTot(50);
    BerekenEpuQpresToel(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQpresToel(), 0);
    // An allowed energy of 0 gives no ratio to test, so the result is "not met", with both EPC
    // values at 0.
    EXPECT_FALSE(BerekenEpuEpc(root));
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPC(), 0);
    EXPECT_DOUBLE_EQ(Resultaten().GetFunctieEPCeis(), 0);
}

TEST_F(EpuPrimair, TheLossAreaOfTheSectorsCountsUpToTwoThousand)
{
    Calculating calculating(root);
    // Each sector is below 2000 but their sum is 2500, so the limit applies to the sum. The
    // residential 30 is added after the cut.
    Sector1(root).SetAverlies(1500);
    AddSector(root).SetAverlies(1000);
    root.GetWoongebouw()->SetAverliesWoon(30);
    BerekenEpuQpresToel(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetAverlies(), 2030);
}

TEST_F(EpuPrimair, TheAllowedPrimaryEnergyAddsTheFunctionResidentialVentilationAndLossTerms)
{
    // The table of 2009: office EpcEis 1.1 and Epc 0.96, Cgtoel 330, EpcEisWoon 0.8 and CEpcWoon 1.12, Yvent
    // 1.25 and Cvent 135, Cverlies 65 and Yverlies 1.2, Ckoel 4 and Ykoel 3.
    Kantoor(root).SetAgVerw(100);
    Calculating calculating(root);
    Sector1(root).SetAverlies(200);
    // Stands in for the results of the earlier sector steps: the ventilation term multiplies this
    // factor by the minimum ventilation and the total area.
    Sector1(root).GetVentilatie()->SetFvent(0.3);
    Sector1(root).GetVentilatie()->SetUvMin(1.3);
    root.SetAgVerwTot(100);
    BerekenEpuQpresToel(root);
    // 100 × 1.056 × 330 + 1.25 × 135 × 0.3 × 1.3 × 100 + 65 × 1.2 × 200
    EXPECT_NEAR(Resultaten().GetQpresToel(), 34848 + 6581.25 + 15600, 1e-9);

    // The 12 is Ckoel × Ykoel and the 0.5 is the cooled share, 50 of 100 m². The function term is
    // divided by fkoel, 34848 / 0.96 = 36300; the other two terms do not change.
    root.SetAgKoelTot(50); // fkoel = 12 / (12 + 0.5) = 0.96
    BerekenEpuQpresToel(root);
    EXPECT_NEAR(Resultaten().GetQpresToel(), 36300 + 6581.25 + 15600, 1e-9);

    root.SetAgKoelTot(0);
    // The residential factor is 0.8 × 1.12 = 0.896. The residential loss term has no Yverlies in
    // it, unlike the utility one, so the two loss areas cannot simply be added and multiplied
    // once.
    root.GetWoongebouw()->SetAgWoonVerw(20);
    root.GetWoongebouw()->SetAverliesWoon(30);
    BerekenEpuQpresToel(root);
    // EPCwoon 0.896: + 0.896 × 20 × 330 and 0.896 × 65 × 30; the utility loss area stays 200.
    EXPECT_NEAR(Resultaten().GetQpresToel(), 34848 + 5913.6 + 6581.25 + 1747.2 + 15600, 1e-9);
    EXPECT_DOUBLE_EQ(Resultaten().GetAverlies(), 230);

    // A common space of 10 m² serving the office and 30 m² of dwellings: D = 130.
    root.GetWoongebouw()->SetAgWoonVerw(0);
    root.GetWoongebouw()->SetAverliesWoon(0);
    // The 10 m² is divided over what the space serves, 100 m² of office and 30 m² of dwellings:
    // 7.69 m² counts as office and 2.31 m² as residential. The new sector has no loss area and
    // AgVerwTot stays 100, so the last two terms are as before.
    TEpuGebouwfunctieData &ruimte = AddFunctie(root, AddSector(root), 12, 10);
    ruimte.SetAgWoon(30);
    Assign(root, ruimte, Kantoor(root));
    BerekenEpuQpresToel(root);
    const double t1 = (100 + 100 * 10 / 130.0) * 1.056 * 330;
    const double t2 = 0.896 * (30 / 130.0 * 10) * 330;
    EXPECT_NEAR(Resultaten().GetQpresToel(), t1 + t2 + 6581.25 + 15600, 1e-9);
}

TEST_F(EpuPrimair, ThePrimaryEnergyPerPostAddsUpToTheTotal)
{
    TEpuEnergiesectorData &a = Sector1(root);
    TEpuEnergiesectorData &b = AddSector(root);
    Kantoor(root).SetAgVerw(100);
    AddFunctie(root, b, 1, 300);
    const int32_t verwarming = ReferenceOf(*root.GetVerwarmingssystemen()->GetItems(0));
    // Both sectors name the same heating system, so its auxiliary energy of 40 has to be divided
    // between them by area, 100 against 300 m².
    a.SetRefVerwarming(verwarming);
    b.SetRefVerwarming(verwarming);
    Calculating calculating(root);
    root.GetVerwarmingssystemen()->GetItems(0)->SetQhulp(40);
    // Months run from 1 to 12; index 0 holds the total of the year, which the step fills in
    // itself.
    for (int m = 1; m <= 12; ++m) {
        a.SetQVerwBehVertrek(m, 10);
        a.SetQKoelBehVertrek(m, 6);
    }
    a.SetNsysVerw(0.5);
    a.SetNopwVerw(0.8);
    a.SetNsysKoel(0.5);
    a.SetNopwKoel(0); // no generation efficiency: nothing counts
    a.GetVentilatie()->SetQhulpWtwTh(3);
    a.GetVentilatie()->SetQhulpWtwEl(2);
    a.SetQprimBev(7);
    root.GetVentilatoren()->SetQprimVent(11);
    root.GetPompen()->SetQprimPomp(13);
    root.GetWarmtapwatersysteem()->SetQprimTap(17);
    root.GetPvCellen()->SetQprimPv(19);
    root.GetWoongebouw()->SetQPresWoning(23); // no residential area: left out

    BerekenEpuPrimair(root);
    // The demand is divided by the system efficiency first, 10 / 0.5 = 20, and then by the
    // generation efficiency, 20 / 0.8 = 25 of primary energy a month.
    EXPECT_DOUBLE_EQ(a.GetQVerwBeh(1), 20);
    EXPECT_DOUBLE_EQ(a.GetQVerwBeh(0), 240);
    EXPECT_DOUBLE_EQ(a.GetQPrimVerw(12), 25);
    EXPECT_DOUBLE_EQ(a.GetQHulpVerw(), 10); // 40 × 100 / 400
    EXPECT_DOUBLE_EQ(b.GetQHulpVerw(), 30);
    EXPECT_DOUBLE_EQ(a.GetQHulpWtw(), 5);
    // Twelve months of 25 make 300; the share of the auxiliary energy, 10, and the heat recovery's
    // 3 + 2 are added to the year total.
    EXPECT_DOUBLE_EQ(a.GetQPrimVerw(0), 315);
    EXPECT_DOUBLE_EQ(a.GetQKoelBeh(0), 144);
    EXPECT_DOUBLE_EQ(a.GetQPrimKoel(0), 0);
    const TEpuResultatenData &r = Resultaten();
    // Sector b has no heat demand but still brings its 30 of auxiliary energy: 315 + 30.
    EXPECT_DOUBLE_EQ(r.GetQprimVerw(), 345);
    EXPECT_DOUBLE_EQ(r.GetQprimBev(), 7);
    EXPECT_DOUBLE_EQ(r.GetQprimVent(), 11);
    EXPECT_DOUBLE_EQ(r.GetQprimPomp(), 13);
    EXPECT_DOUBLE_EQ(r.GetQprimTap(), 17);
    // Below the electric posts that bound it: fans, pumps and the electric tap-water boiler, 11 + 13 + 17.
    EXPECT_DOUBLE_EQ(r.GetQprimPv(), 19);
    EXPECT_DOUBLE_EQ(r.GetQpresWoning(), 0);
    EXPECT_DOUBLE_EQ(r.GetQpresTot(), 345 + 7 + 11 + 13 + 17 - 19);
    EXPECT_GT(r.GetQpresToel(), 0);

    // Running the step again on the same tree must replace the results, not add to them: heating
    // stays 345, and the total grows by the 23 of the dwellings alone.
    root.GetWoongebouw()->SetAgWoonVerw(5);
    BerekenEpuPrimair(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQpresWoning(), 23);
    EXPECT_DOUBLE_EQ(Resultaten().GetQpresTot(), 345 + 7 + 11 + 13 + 17 + 23 - 19);
}

TEST_F(EpuPrimair, TheLightingTotalFollowsTheRootsMethod)
{
    Calculating calculating(root);
    TEpuVerlichtingsData &verlichting = *Sector1(root).GetVerlichting();
    // Both amounts are present throughout, so the result shows which one the root's choice
    // selects; they are not added.
    verlichting.SetQprimVlForfaitair(100);
    verlichting.SetQprimVlWerkelijk(60);
    BerekenEpuPrimair(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVl(), 100);
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    BerekenEpuPrimair(root);
    EXPECT_DOUBLE_EQ(Resultaten().GetQprimVl(), 60);
}
