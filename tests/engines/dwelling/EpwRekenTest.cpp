// The dwelling calculation: the driver, the boundary tests and sums over zones, and the last steps (the
// total, the EPC and the shell indicators).
#include "EpwRekenTree.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPUutil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// ---------------------------------------------------------------------------------------------------------
// Boundaries

struct BegrenzingCase {
    // Zero and negative values are fixed boundaries; a positive value is the reference of another
    // object, which the zone tests further on use.
    int32_t begrenzing;
    bool buiten, grondOfKruip, teltInLD;
    int orientatie; // of outside air
};

// Runs all boundary tests on each fixed code, so that a code recognised by two of them at once is
// noticed.
class EpwBegrenzing : public EpwReken, public ::testing::WithParamInterface<BegrenzingCase> {};

TEST_P(EpwBegrenzing, FixedBoundariesAreToldByTheirCode)
{
    const BegrenzingCase &k = GetParam();
    const TEpwScheidingsconstructieData &c = AddConstructie(*zone, k.begrenzing);
    // -1 is no valid orientation, so it shows whether the function wrote one: on a boundary that
    // is not outside air the variable has to stay untouched.
    int orientatie = -1;
    EXPECT_EQ(IsBuitenlucht(c, &orientatie), k.buiten);
    EXPECT_EQ(orientatie, k.buiten ? k.orientatie : -1);
    EXPECT_EQ(IsGrondOfKruipruimte(c), k.grondOfKruip);
    EXPECT_EQ(TeltInLD(c), k.teltInLD);
    EXPECT_EQ(IsWater(c), k.begrenzing == -10);
    EXPECT_EQ(IsGrond(c), k.begrenzing == -11);
    EXPECT_EQ(IsKruipruimte(c), k.begrenzing == -12);
    EXPECT_EQ(IsSterkGeventileerd(c), k.begrenzing == -13);
    EXPECT_EQ(IsAVR(c), k.begrenzing == -14);
    // A fixed code names no zone, so the three zone tests have to say no for every row, whatever
    // zones the tree holds.
    EXPECT_FALSE(IsAORGrens(root, c));
    EXPECT_FALSE(IsAOSGrens(root, c));
    EXPECT_FALSE(IsVerwarmdeZoneGrens(root, c));
}

// From 0 to -9 the orientation is the code without its sign, so -8 gives 8. Ground, crawl space
// and -14 are left out of LD, while water, -13 and -15 count. None of the tests for a kind of
// boundary recognises -15, yet it still counts.
INSTANTIATE_TEST_SUITE_P(
    Codes, EpwBegrenzing,
    ::testing::Values(BegrenzingCase{0, true, false, true, 0}, BegrenzingCase{-1, true, false, true, 1},
                      BegrenzingCase{-8, true, false, true, 8}, BegrenzingCase{-9, true, false, true, 9},
                      BegrenzingCase{-10, false, false, true, 0}, BegrenzingCase{-11, false, true, false, 0},
                      BegrenzingCase{-12, false, true, false, 0}, BegrenzingCase{-13, false, false, true, 0},
                      BegrenzingCase{-14, false, false, false, 0},
                      BegrenzingCase{-15, false, false, true, 0}));

TEST_F(EpwReken, AZoneBoundaryIsToldByTheKindOfTheZoneItNames)
{
    // These references are used after more zones and constructions have been added, so growing the
    // list must not move the existing zones.
    TEpwZone &aor = AddZone(tzEpwAOR);
    TEpwZone &aos = AddZone(tzEpwAOS);
    TEpwZone &verwarmd = AddZone(tzEpwVerwarmd);
    const auto &naarAor = AddConstructie(*zone, ReferenceOf(aor), 2);
    const auto &naarAos = AddConstructie(*zone, ReferenceOf(aos), 7);
    const auto &naarVerwarmd = AddConstructie(*zone, ReferenceOf(verwarmd));
    // A reference that names no zone (here the ventilation system's) is no zone boundary at all.
    const auto &naarNiets = AddConstructie(*zone, ReferenceOf(Systeem()));

    int orientatie = -1;
    // For a zone boundary the orientation comes from the construction's own field, since the
    // boundary value is taken up by the reference. The 2 and the 7 differ so that a value left
    // from the previous call is noticed.
    EXPECT_TRUE(IsAORGrens(root, naarAor, &orientatie));
    EXPECT_EQ(orientatie, 2);
    EXPECT_FALSE(IsAOSGrens(root, naarAor));
    EXPECT_TRUE(IsAOSGrens(root, naarAos, &orientatie));
    EXPECT_EQ(orientatie, 7);
    EXPECT_FALSE(IsAORGrens(root, naarAos));
    EXPECT_TRUE(IsVerwarmdeZoneGrens(root, naarVerwarmd));
    // None of the four is outside air, but all of them count in LD, including the one whose
    // reference leads to no zone.
    for (const auto *c : {&naarAor, &naarAos, &naarVerwarmd, &naarNiets}) {
        EXPECT_FALSE(IsBuitenlucht(*c));
        EXPECT_TRUE(TeltInLD(*c));
    }
    EXPECT_FALSE(IsAORGrens(root, naarNiets));
    EXPECT_FALSE(IsAOSGrens(root, naarNiets));
    EXPECT_FALSE(IsVerwarmdeZoneGrens(root, naarNiets));
}

TEST_F(EpwReken, TheLargestSunspaceIsTheFirstOfTheLargestWithAnArea)
{
    // 0 stands for no sunspace, and it is the answer for a zone without constructions.
    EXPECT_EQ(GrootsteAOS(root, *zone), 0);
    TEpwZone &leeg = AddZone(tzEpwAOS, 0);
    TEpwZone &klein = AddZone(tzEpwAOS, 5);
    TEpwZone &groot = AddZone(tzEpwAOS, 9);
    TEpwZone &ookGroot = AddZone(tzEpwAOS, 9);
    TEpwZone &berging = AddZone(tzEpwAOR, 50);
    AddConstructie(*zone, ReferenceOf(leeg));
    EXPECT_EQ(GrootsteAOS(root, *zone), 0); // an area of 0 is never kept
    // The storage zone is the largest of all with 50 m², but it is of another kind and has to be
    // passed over.
    AddConstructie(*zone, ReferenceOf(berging));
    AddConstructie(*zone, ReferenceOf(klein));
    AddConstructie(*zone, ReferenceOf(groot));
    AddConstructie(*zone, ReferenceOf(ookGroot));
    // The small sunspace comes once more at the end, so an implementation that simply kept the
    // last one would fail. The equal 9 m² of the other zone does not replace the first either,
    // which requires a strictly larger area.
    AddConstructie(*zone, ReferenceOf(klein));
    EXPECT_EQ(GrootsteAOS(root, *zone), ReferenceOf(groot));
}

TEST_F(EpwReken, FloorAreasOfInstallationsAndSystemsCountHeatedZonesOnly)
{
    zone->SetAg(40);
    zone->SetGebruikVerwarmingsInstallatie(7);
    TEpwZone &tweede = AddZone(tzEpwVerwarmd, 60);
    tweede.SetGebruikVerwarmingsInstallatie(7);
    TEpwZone &aor = AddZone(tzEpwAOR, 30);
    aor.SetGebruikVerwarmingsInstallatie(7);
    // 40 + 60 = 100: the unheated zone names the same installation, but its 30 m² stays out.
    EXPECT_DOUBLE_EQ(AgVanInstallatie(root, 7), 100);
    EXPECT_DOUBLE_EQ(AgVanInstallatie(root, 8), 0);

    const int32_t systeem = ReferenceOf(Systeem());
    zone->SetGebruikVentilatieSysteem(systeem);
    aor.SetGebruikVentilatieSysteem(systeem);
    EXPECT_DOUBLE_EQ(AgVanVentilatiesysteem(root, &Systeem()), 40);
    // A null system is allowed and has no floor area.
    EXPECT_DOUBLE_EQ(AgVanVentilatiesysteem(root, nullptr), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Total, EPC and the shell indicators

TEST_F(EpwReken, TheTotalIsTheSumOfThePostsLessTheCredits)
{
    TEpwResultaten &r = Resultaten();
    // Each post is a different power of two, so one that is missing, counted twice or given the
    // wrong sign leads to a total of its own. The eight uses add up to 255 and the two credits to
    // 768; the total is -513, which shows that it is not cut off at zero.
    r.SetQprimHulpVerw(1);
    r.SetQprimVerw(2);
    r.SetQprimTap(4);
    r.SetQprimVent(8);
    r.SetQprimVl(16);
    r.SetQzomComf(32);
    r.SetQprimKoel(64);
    r.SetQprimBev(128);
    r.SetQprimPv(256);
    r.SetQprimCompWkk(512);
    BerekenQpresTot(root);
    EXPECT_DOUBLE_EQ(r.GetQpresTot(), 255 - 768);
}

// The quotient of total use and reference use, with the EPC expected for it.
struct EpcCase {
    double quotient, epc;
};

class EpwEpc : public EpwReken, public ::testing::WithParamInterface<EpcCase> {};

TEST_P(EpwEpc, TheEpcIsTheQuotientRoundedUpToAHundredth)
{
    TEpwResultaten &r = Resultaten();
    r.SetAgVerw(100);
    r.SetAverlies(200);
    // (33000 + 13000) × 1.12 = 51520, from the floor area and the loss area set above. The total
    // use is scaled by it, so each row controls the quotient directly.
    const double qRef = (330 * 100 + 65 * 200) * 1.12;
    r.SetQpresTot(GetParam().quotient * qRef);
    root.GetProjectGegevens()->SetEpc_eis(0.8);
    BerekenEpc(root);
    EXPECT_NEAR(r.GetEpc(), GetParam().epc, 1e-12);
    // The permitted use is the reference use times the required EPC, 51520 × 0.8 = 41216, and does
    // not depend on the quotient.
    EXPECT_DOUBLE_EQ(r.GetQpresToel(), qRef * 0.8);
}

// The rounding up has a small tolerance: 0.75009 stays 0.75, while 0.7502 already becomes 0.76.
// Without it, noise in the last digits of a quotient could add a whole hundredth.
INSTANTIATE_TEST_SUITE_P(Quotients, EpwEpc,
                         ::testing::Values(EpcCase{0, 0}, EpcCase{0.75, 0.75}, EpcCase{0.75009, 0.75},
                                           EpcCase{0.7502, 0.76}, EpcCase{1.2345, 1.24}));

TEST_F(EpwReken, WithoutAReferenceUseTheEpcIsZeroAndThePermittedUseToo)
{
    TEpwResultaten &r = Resultaten();
    r.SetAgVerw(0);
    r.SetAverlies(0);
    r.SetQpresTot(5000);
    // Old results of an earlier run. The step has to overwrite them with zeros when there is
    // nothing to divide by, not leave them standing.
    r.SetEpc(3);
    r.SetQpresToel(3);
    BerekenEpc(root);
    EXPECT_EQ(r.GetEpc(), 0);
    EXPECT_EQ(r.GetQpresToel(), 0);
}

// A heated zone of 100 m² whose transmission and gains the test sets, with ventilation results of step 22.
class EpwSchil : public EpwReken {
protected:
    EpwSchil()
    {
        zone->SetAg(100);
        zone->GetVentilatie()->SetQv10(0.5);
        zone->GetCapaciteitZone()->SetC(45000);
        // Has to equal the 80 in the cooling transmission below and in Verwacht, which uses it for
        // the time constant; changing one of them alone breaks the expected cooling demand.
        zone->SetHTKoel(80);
        // The losses follow the outdoor temperature from 18 degrees for heating and 22 for
        // cooling. The gains rise by 100 a month, so the ratio of gains to losses differs from
        // month to month.
        for (int m = 1; m <= 12; ++m) {
            zone->SetQTVerw(m, 100 * (18 - GetThetaE(m)) * MaandLengte(m));
            zone->SetQTKoel(m, 80 * (22 - GetThetaE(m)) * MaandLengte(m));
            zone->SetQWinstVerw(m, 1000 + 100 * m);
            zone->SetQWinstKoel(m, 1200 + 100 * m);
        }
    }

    // The shell demands of the zone by the formulas, with a ventilation coefficient H_v for heating.
    void Verwacht(double hv, double &warmte, double &koude) const
    {
        warmte = koude = 0;
        // For cooling, ventilation is fixed at 1.44 per m², here 144, and does not follow the hv
        // that the caller passes for heating.
        const double hvk = 100 * 1.44;
        // 45000 / 224 × 0.0576 + 1 = 12.57, the exponent for cooling. Heating uses a fixed 8.5,
        // with 9.5 as its partner below.
        const double a = 45000 / (80 + hvk) * 0.0576 + 1;
        for (int m = 1; m <= 12; ++m) {
            const double l = zone->GetQTVerw(m) + (18 - GetThetaE(m)) * hv * MaandLengte(m);
            const double g = zone->GetQWinstVerw(m) / l;
            // There is no branch for a ratio of exactly 1, where this is 0 / 0, so new gains or
            // losses in the fixture have to stay clear of that value.
            const double eta = (1 - std::pow(g, 8.5)) / (1 - std::pow(g, 9.5));
            // Cut off per month and not over the year, so a surplus in one month cannot lower the
            // demand of another.
            warmte += std::max(0.0, l - zone->GetQWinstVerw(m) * eta);
            const double lk = zone->GetQTKoel(m) + (22 - GetThetaE(m)) * hvk * MaandLengte(m);
            const double gk = zone->GetQWinstKoel(m) / lk;
            const double etaK = (1 - std::pow(gk, a)) / (1 - std::pow(gk, a + 1));
            // The cooling demand is the part of the gains that the losses do not use up, hence 1
            // minus the utilisation.
            koude += std::max(0.0, zone->GetQWinstKoel(m) * (1 - etaK));
        }
    }
};

TEST_F(EpwSchil, TheShellIndicatorsTakeAFixedVentilationPerSquareMetre)
{
    // An own ventilation result of the zone plays no part.
    zone->SetHVVerw(999);
    zone->SetHVKoel(999);
    BerekenEPschil(root);
    double warmte = 0, koude = 0;
    // 47 + 0.13 × 0.5 × 100 = 53.5 lies below the minimum of 60, so 60 × 1.2 = 72 is the
    // coefficient used.
    Verwacht(std::max(60.0, 47 + 0.13 * 0.5 * 100) * 1.2, warmte, koude);
    EXPECT_NEAR(Resultaten().GetEPschilWarmte(), warmte / 100, 1e-9);
    EXPECT_NEAR(Resultaten().GetEPschilKoude(), koude / 100, 1e-9);
    // Guards the comparison: two demands that were both zero would also match.
    EXPECT_GT(warmte, 0);
    EXPECT_GT(koude, 0);

    // A second zone of the same figures but without area counts for nothing.
    TEpwZone &leeg = AddZone(tzEpwVerwarmd, 0);
    // The large gain would show at once if a zone without floor area were included.
    leeg.SetQWinstVerw(1, 1e6);
    BerekenEPschil(root);
    EXPECT_NEAR(Resultaten().GetEPschilWarmte(), warmte / 100, 1e-9);
}

TEST_F(EpwSchil, ASunspacePreheatingLowersTheVentilationByTheSunspacesShare)
{
    TEpwZone &serre = AddZone(tzEpwAOS, 20);
    AddConstructie(*zone, ReferenceOf(serre), 1);
    zone->SetGebruikVentilatieSysteem(ReferenceOf(Systeem()));
    // The same 0.5 as the fixture enters elsewhere, now by zone, so that the supply found by
    // TotaleToevoer equals the q worked out below.
    zone->GetInfiltratieZone()->SetQv10KarM2(0.5);
    root.GetInfiltratieData()->SetMethodeInfiltratieBepaling(ibEpwZone);
    zone->SetRedFactorVerw(0.4);
    // Preheating 7 (sunspace with heat recovery) counts as the sunspace share 2 when there is a sunspace.
    zone->GetVentilatie()->SetVoorverwarmingLucht(7);
    BerekenEPschil(root);
    const double q = std::max(60.0, 47 + 0.13 * 0.5 * 100);
    const double d = 0.2 * TotaleToevoer(root, true, 0);
    // Ties the supply function to the formula: only if it also returns 60 is d equal to 12.
    EXPECT_DOUBLE_EQ(d, 0.2 * q);
    double warmte = 0, koude = 0;
    // A reduction factor of 0.4 takes 0.6 of d off the ventilation: 60 - 0.6 × 12 = 52.8, and ×
    // 1.2 = 63.36 instead of 72.
    Verwacht((q - 0.6 * d) * 1.2, warmte, koude);
    EXPECT_NEAR(Resultaten().GetEPschilWarmte(), warmte / 100, 1e-9);
}

// ---------------------------------------------------------------------------------------------------------
// The whole calculation

TEST(EpwBerekening, ATreeWithoutHeatedZonesGivesZeros)
{
    TEpwProjectData root(nullptr);
    TEpwZone *zone = root.GetGegevensZones()->GetItems(0);
    // The only zone becomes unheated, so the heated area is zero although there is 50 m² of floor.
    // Every figure per square metre then has to be 0 and not a division by zero.
    zone->SetSoortZone(tzEpwAOR);
    zone->SetAg(50);
    TEpwResultaten *r = root.GetResultaten();
    EXPECT_EQ(r->GetAgVerw(), 0);
    EXPECT_EQ(r->GetAverlies(), 0);
    EXPECT_EQ(r->GetEpc(), 0);
    EXPECT_EQ(r->GetQpresToel(), 0);
    EXPECT_EQ(r->GetEPschilWarmte(), 0);
    EXPECT_EQ(r->GetEPschilKoude(), 0);
    // No calculation step is called in this test; reading the results is enough to have the
    // calculation run and set this flag.
    EXPECT_TRUE(root.GetCalculated());
}

int32_t ReferenceOf(const TEpBaseData &object)
{
    // The cast is not checked at run time, so the object passed in has to be a TEpEngineObject.
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

// A dwelling of two heated zones with a sunspace, a crawl space, windows and thermal bridges, by the
// detailed method, so that every step built has something to do.
void VulWoning(TEpwProjectData &root)
{
    TEpwZonesData *zones = root.GetGegevensZones();
    zones->SetKoudebrugMethode(kmKoudebrugUitgebreid);
    TEpwZone *woon = zones->GetItems(0);
    woon->SetAg(80);
    auto *serre = zones->CreateChild<TEpwZone>();
    // Every new object needs its reference before something points to it: the first construction
    // below names the sunspace by this number.
    serre->SetReference(root.NextReference());
    serre->SetSoortZone(tzEpwAOS);
    serre->SetAg(12);
    auto *boven = zones->CreateChild<TEpwZone>();
    boven->SetReference(root.NextReference());
    boven->SetAg(40);
    // Builds one construction with a closed part, an optional window and one thermal bridge of
    // each list. For outside air the orientation is part of the boundary code and 0 is passed;
    // only the construction towards the sunspace passes its own.
    auto construct = [&](TEpwZone *z, int32_t begrenzing, uint8_t orientatie, double rc, double a,
                         double raam) {
        auto *c = z->GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
        c->SetReference(root.NextReference());
        c->SetBegrenzing(begrenzing);
        c->SetOrientatie(orientatie);
        auto *deel = c->GetDichteDelen()->CreateChild<TEpwDichtDeel>();
        deel->SetRc(rc);
        deel->SetA(a);
        deel->SetHkr(0.6);
        // An area of 0 means that no window is created, as for the last construction, so there is
        // also a construction with an empty list.
        if (raam > 0) {
            auto *r = c->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
            r->SetA(raam);
            r->SetU(1.6);
        }
        auto *brug = c->GetKoudebruggenLD()->CreateChild<TEpwKoudebrugLD>();
        brug->SetKeuze(2);
        brug->SetLengte(4);
        auto *ls = c->GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
        ls->SetLengte(3);
        return c;
    };
    construct(woon, ReferenceOf(*serre), 1, 2.5, 12, 4);
    construct(woon, -5, 0, 3.5, 30, 6);
    construct(serre, -1, 0, 0.5, 8, 10);
    construct(boven, -7, 0, 3.5, 25, 5);
    construct(boven, 0, 0, 4, 40, 0);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0.6);
    auto *tapwater = root.GetWarmtapwatersystemen()->GetItems(0);
    tapwater->SetOpwekkingstoestel(107);
    TEpwVentilatieSysteem *systeem = root.GetVentilatieSystemen()->GetItems(0);
    systeem->SetVentilatievoorziening(3);
    systeem->SetWarmteterugwinning(1);
    // Preheating 7 together with the sunspace gives the reduction factor something to work on; the
    // test below requires it to be above zero.
    systeem->SetVoorverwarmingLucht(7);
    systeem->SetWpBoilerAanwezig(true);
    // Both heated zones have to name the system, as floor area is assigned to a system through
    // this reference.
    woon->SetGebruikVentilatieSysteem(ReferenceOf(*systeem));
    boven->SetGebruikVentilatieSysteem(ReferenceOf(*systeem));
}

TEST(EpwBerekening, ASecondRunOnTheSameTreeGivesTheSameFigures)
{
    TEpwProjectData root(nullptr);
    VulWoning(root);
    TEpwResultaten *r = root.GetResultaten();
    const TEpwZone *woon = root.GetGegevensZones()->GetItems(0);
    // The figures are copied as numbers, because r and woon point into the tree and will show the
    // values of the second run later on.
    const double averlies = r->GetAverlies();
    const double epschil = r->GetEPschilWarmte();
    const double epschilKoude = r->GetEPschilKoude();
    const double qbeh = woon->GetQbehVerw(0);
    const double red = woon->GetRedFactorVerw();
    // These checks make sure that the first run produced something, since zeros would be equal in
    // both runs as well.
    EXPECT_GT(qbeh, 0);
    EXPECT_GT(epschil, 0);
    EXPECT_GT(red, 0);
    // 80 + 40: the 12 m² of the sunspace does not count as heated area.
    EXPECT_DOUBLE_EQ(r->GetAgVerw(), 120);

    // Marks the results as out of date, so the reads below calculate again. Steps write corrected
    // inputs and results back into the tree, and the second run starts from those; a step that
    // added to an old value or corrected an input twice would give other figures here.
    root.SetCalculated(false);
    EXPECT_DOUBLE_EQ(r->GetAverlies(), averlies);
    EXPECT_DOUBLE_EQ(r->GetEPschilWarmte(), epschil);
    EXPECT_DOUBLE_EQ(r->GetEPschilKoude(), epschilKoude);
    EXPECT_DOUBLE_EQ(woon->GetQbehVerw(0), qbeh);
    EXPECT_DOUBLE_EQ(woon->GetRedFactorVerw(), red);
}

} // namespace
