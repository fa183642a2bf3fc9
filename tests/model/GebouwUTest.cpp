// GebouwUTest.cpp
#include "model/VdGebouwU.h"

#include "../support/NmdTestCatalogue.h"
#include "../support/ScriptedDialogs.h"
#include "ScenarioFixtures.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdSqlite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdResDataEn.h"
#include "engines/utility/EPRegistration.h"
#include "engines/utility/EPU_DATA.h"
#include "model/Factory.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwW.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "modules/VdMobModuleU.h"
#include "modules/VdWatModuleU.h"
#include "results/VdResultaten.h"
#include "support/EngineExportChecks.h"
#include "support/GebouwTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Checks utility buildings, new (UN) and existing (UO), from construction to export. Most tests
// follow one path: fill the design through Ontwerp, let GenerateRef derive a reference from it,
// then calculate, which builds or drops the separate index pair (MIG design and MIG reference)
// that the result nodes and the neighbourhood's modules read in place of the tree scenarios. Order
// matters, since the reference is derived from whatever the design holds at that moment. Later
// tests add a neighbourhood, a project with a catalogue database, dialogs and file export. The two
// casts below give null for a scenario that is not a utility one.
TGebouwScenarioU *OntwerpU(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioU *>(gebouw.GetOntwerp());
}

TGebouwScenarioU *ReferentieU(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioU *>(gebouw.GetReferentie());
}

// A design of the given floor areas, storeys and users.
void Ontwerp(TGebouw &gebouw, double bvo, double gebruik, int lagen, int gebruikers)
{
    // The cast is used without a check, so the caller must pass a utility building; a dwelling's
    // design would give null here.
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
    ontwerp->SetSurfaceBVO(bvo);
    ontwerp->SetSurfaceUsed(gebruik);
    ontwerp->SetGebouwLagen(lagen);
    ontwerp->SetWorkerCount(gebruikers);
}

// Generates the reference and calculates both scenarios, as the calculation walk of a project would.
void GenereerEnReken(TGebouw &gebouw)
{
    // The design must be filled before this call, because the reference is derived from its users,
    // areas and storeys. The reference is calculated last, with its visible and read-only state
    // already set by the generation; that state decides whether the index pair is built.
    gebouw.GenerateRef();
    gebouw.GetOntwerp()->CalculateAll();
    gebouw.GetReferentie()->CalculateAll();
}

// Gives the scenario's result data this total cost.
void Kosten(TGebouwScenario &scenario, double kosten)
{
    // Cleared first, so that nothing an earlier calculation left in the result data counts besides
    // the given total.
    scenario.GetResultDataGebouw()->Clear();
    PutKosten(*scenario.GetResultDataGebouw(), kosten);
}

} // namespace

// Built without a neighbourhood, both scenarios start visible, but only the reference is
// read-only. A building inserted through a neighbourhood starts differently: there one of the two
// sides is hidden.
TEST(GebouwU, ANewUtilityBuildingIsAnOfficeWithAVisibleReadOnlyReference)
{
    TGebouw_UN_UI gebouw(nullptr);
    EXPECT_EQ(gebouw.ClassName(), QStringLiteral("TGebouw_UN_UI"));
    EXPECT_EQ(gebouw.GetDescription(), QStringLiteral("Utiliteit nieuwbouw"));
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfKantoor);
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetDescr(), QStringLiteral("kantoor"));
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
    TGebouwScenarioU *referentie = ReferentieU(gebouw);
    ASSERT_NE(ontwerp, nullptr);
    ASSERT_NE(referentie, nullptr);
    EXPECT_EQ(ontwerp->GetDescription(), QStringLiteral("Gebouw UN"));
    EXPECT_TRUE(ontwerp->GetVisible());
    EXPECT_FALSE(ontwerp->GetAlleenLezen());
    EXPECT_EQ(ontwerp->GetImageId(), 2);
    EXPECT_TRUE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    EXPECT_EQ(referentie->GetImageId(), 8);
    EXPECT_EQ(referentie->GetMatModule()->GetImageId(), 31);
    EXPECT_EQ(referentie->GetEnModule()->GetImageId(), 32);
    EXPECT_EQ(referentie->GetMobModule()->GetImageId(), 33);
    EXPECT_EQ(ontwerp->GetLevensduurGebouw(), 50);
    // A new design has no users yet, which is the state in which GenerateRefAction later refuses
    // to generate.
    EXPECT_EQ(ontwerp->GetWorkerCount(), 0);
    EXPECT_TRUE(ontwerp->ZonderGebruikers());
    // The cast checks the concrete module class: the new kind must get TEnModule_UN_UI and the
    // existing kind TEnModule_UO_UI, while both are handled through the same base pointers.
    EXPECT_NE(dynamic_cast<TMatModule_GebU *>(ontwerp->GetMatModule()), nullptr);
    EXPECT_NE(dynamic_cast<TEnModule_UN_UI *>(ontwerp->GetEnModule()), nullptr);
    EXPECT_NE(dynamic_cast<TWatModuleU_UI *>(ontwerp->GetWatModule()), nullptr);
    EXPECT_NE(dynamic_cast<TMob_U_UI *>(ontwerp->GetMobModule()), nullptr);
    ASSERT_EQ(gebouw.GetResultaat()->GetKidList().Count(), 4);
    EXPECT_EQ(gebouw.GetResultaat()->GetGebouwType(), TGebouwType::UN);
    // Construction alone makes no index pair; that takes a generated reference and a calculation.
    EXPECT_EQ(gebouw.GetMIGOntwerp(), nullptr);
    EXPECT_EQ(gebouw.GetMIGReferentie(), nullptr);

    TGebouw_UO_UI bestaand(nullptr);
    EXPECT_EQ(bestaand.GetDescription(), QStringLiteral("Utiliteit bestaande bouw"));
    EXPECT_EQ(bestaand.GetOntwerp()->GetDescription(), QStringLiteral("Gebouw UB"));
    EXPECT_NE(dynamic_cast<TEnModule_UO_UI *>(bestaand.GetOntwerp()->GetEnModule()), nullptr);
    // The existing kind starts with the actual-use method and keeps it, as the NPR 2917 test shows
    // when it tries to set another.
    EXPECT_EQ(bestaand.GetRekenMethode(), rmWerkGebrU);
    EXPECT_EQ(bestaand.GetResultaat()->GetGebouwType(), TGebouwType::UO);
}

TEST(GebouwU, UsersGoToTheEnergyWaterAndMobilityModules)
{
    TGebouw_UN_UI gebouw(nullptr);
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
    // One setter feeds three modules. The energy module keeps the count as an integer, the water
    // and mobility modules as a floating point number; 37 is exact in both, so plain equality will
    // do.
    ontwerp->SetWorkerCount(37);
    EXPECT_EQ(ontwerp->GetEnModule()->GetWorkerCount(), 37);
    EXPECT_EQ(ontwerp->GetWatModule()->GetNpers(), 37.0);
    EXPECT_EQ(ontwerp->GetMobModule()->GetPeopleCnt(), 37.0);
    EXPECT_FALSE(ontwerp->ZonderGebruikers());
    EXPECT_EQ(ontwerp->GetWatPeopleCount(), 37.0);
    EXPECT_EQ(ontwerp->GetEnWorkerCount(), 37);
    EXPECT_FALSE(ontwerp->IsWatWoning());
    EXPECT_FALSE(ontwerp->IsEnWoning());
    // Without an index pair each scenario is its own source.
    EXPECT_EQ(ontwerp->GetWatBron(), static_cast<const IWatGebouwScenario *>(ontwerp));
    // The cast turns the scenario into a pointer to its interface part, whose address may differ
    // from the scenario's own, so the comparison is between pointers of the same type.
    EXPECT_EQ(ontwerp->GetEnBron(), static_cast<const IEnWijkGebouwScenario *>(ontwerp));
}

// The life span follows a utility function (a shop too), never a dwelling form.
struct LevensduurCase {
    // Set on a building whose life span was first made 33.
    TGebouwFunctie Functie;
    // 50 when the function resets the life span, 33 when it leaves it alone.
    int Verwacht;
};

// Each case runs as a test of its own with a fresh building, so no function carries over to the
// next.
class GebouwULevensduur : public ::testing::TestWithParam<LevensduurCase> {};

TEST_P(GebouwULevensduur, FollowsTheFunction)
{
    TGebouw_UO_UI gebouw(nullptr);
    // 33 differs from the utility value of 50, so the result tells a reset from a value left
    // untouched.
    OntwerpU(gebouw)->SetLevensduurGebouw(33);
    SetFunctie(gebouw, GetParam().Functie);
    EXPECT_EQ(OntwerpU(gebouw)->GetLevensduurGebouw(), GetParam().Verwacht);
}

// The shop and both schools must overwrite 33 with 50. The terraced house and the flat must leave
// the 33 standing, even though the building itself is of the utility kind.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwULevensduur,
                         ::testing::Values(LevensduurCase{gfWinkel, 50}, LevensduurCase{gfSchool, 50},
                                           LevensduurCase{gfSchoolHoger, 50}, LevensduurCase{gfRijtjes, 33},
                                           LevensduurCase{gfAppart, 33}));

// Each generator's reference floor area from the design's users.
struct BVOCase {
    TGebouwFunctie Functie;
    // Zero is a valid input here: a primary school without users still gets a base area.
    int Gebruikers;
    double BVO;
};

class GebouwUReferentieBVO : public ::testing::TestWithParam<BVOCase> {};

TEST_P(GebouwUReferentieBVO, ComesFromTheUsers)
{
    const BVOCase &c = GetParam();
    TGebouw_UN_UI gebouw(nullptr);
    SetFunctie(gebouw, c.Functie);
    // The design's own 2000 m² is the same in each case and must not show up in the expected
    // reference area, which depends on the function and the users only. The two storeys, by
    // contrast, are taken over as they are.
    Ontwerp(gebouw, 2000.0, 1500.0, 2, c.Gebruikers);
    gebouw.GenerateRef();
    TGebouwScenarioU *referentie = ReferentieU(gebouw);
    EXPECT_DOUBLE_EQ(referentie->GetSurfaceBVO(), c.BVO);
    EXPECT_EQ(referentie->GetWorkerCount(), c.Gebruikers);
    EXPECT_EQ(referentie->GetGebouwLagen(), 2);
    EXPECT_EQ(referentie->GetLevensduurGebouw(), 50);
    EXPECT_TRUE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    // Generating marks the building as having an environmental index; copying the design as
    // reference clears that mark again.
    EXPECT_TRUE(gebouw.GetMilieuIndex());
    // The name is "Referentie " in front of the design's description, here still the default
    // "Gebouw UN".
    EXPECT_EQ(referentie->GetDescription(), QStringLiteral("Referentie Gebouw UN"));
}

// An office gets 28 m² per user, so 100 users give 2800. Secondary and higher schools get 12 and
// 8, health care 38. A primary school has a fixed part: 91 + 4 × 50 = 291, and 91 remains with no
// users at all.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwUReferentieBVO,
                         ::testing::Values(BVOCase{gfKantoor, 100, 2800.0}, BVOCase{gfSchool, 50, 291.0},
                                           BVOCase{gfSchool, 0, 91.0}, BVOCase{gfSchoolMiddel, 100, 1200.0},
                                           BVOCase{gfSchoolHoger, 100, 800.0},
                                           BVOCase{gfGezondheid, 100, 3800.0}));

TEST(GebouwU, AnOfficeReferenceHasTheStandardGeometry)
{
    // The arguments are function, BVO, usable area, storeys, users and cooking facility. The
    // ground floor is BVO over storeys, 2800 / 4 = 700, and the long facade follows from it with
    // the fixed end facade of 13.2: 700 / 13.2 is about 53.
    const TRefInvoerFields fields = RefInvoerFieldsUtiliteit(gfKantoor, 2800.0, 1730.0, 4, 100, 1);
    EXPECT_DOUBLE_EQ(fields.GetBVO(), 2800.0);
    EXPECT_DOUBLE_EQ(fields.GetGebrOpp(), 1730.0);
    EXPECT_DOUBLE_EQ(fields.GetBeganeGrond(), 700.0);
    EXPECT_DOUBLE_EQ(fields.GetVerdHoogte(), 3.9);
    EXPECT_DOUBLE_EQ(fields.GetLengKopGevel(), 13.2);
    EXPECT_DOUBLE_EQ(fields.GetLengLangsGevel(), 700.0 / 13.2);
    // For offices this area grows slightly faster than the BVO and shrinks slightly with the
    // storeys; these inputs give roughly 1820. Schools and health care use a plain 0.85 of the BVO
    // instead.
    EXPECT_DOUBLE_EQ(fields.GetFNO(), 0.5 * std::pow(2800.0, 1.04) * std::pow(4.0, -0.04));
    EXPECT_DOUBLE_EQ(fields.GetDakOppPlat(), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetPeoples(), 100.0);
    EXPECT_EQ(fields.GetBouwlagen(), 4);
    EXPECT_EQ(fields.GetKookvrzU(), 1);

    // For this school the long facade is 37 and the end facade is derived from it: 370 / 2 = 185
    // on the ground floor, 185 / 37 = 5, times 1.18 gives 5.9. The two lengths multiplied
    // therefore exceed the ground floor by 18 %.
    const TRefInvoerFields school = RefInvoerFieldsUtiliteit(gfSchool, 370.0, 200.0, 2, 70, 0);
    EXPECT_DOUBLE_EQ(school.GetBeganeGrond(), 185.0);
    EXPECT_DOUBLE_EQ(school.GetLengKopGevel(), 185.0 / 37.0 * 1.18);
    EXPECT_DOUBLE_EQ(school.GetLengLangsGevel(), 37.0);
    EXPECT_DOUBLE_EQ(school.GetVerdHoogte(), 3.6);
    EXPECT_DOUBLE_EQ(school.GetFNO(), 0.85 * 370.0);
    // The flat roof takes the whole BVO of 370, not the ground floor of 185, whereas the office
    // above has none.
    EXPECT_DOUBLE_EQ(school.GetDakOppPlat(), 370.0);

    // Health care shares the office's end facade of 13.2 but has a lower storey height and the
    // 0.85 factor. With one storey the ground floor is the whole BVO, so the long facade is 3800 /
    // 13.2.
    const TRefInvoerFields zorg = RefInvoerFieldsUtiliteit(gfGezondheid, 3800.0, 2000.0, 1, 100, 2);
    EXPECT_DOUBLE_EQ(zorg.GetVerdHoogte(), 3.2);
    EXPECT_DOUBLE_EQ(zorg.GetLengLangsGevel(), 3800.0 / 13.2);
    EXPECT_DOUBLE_EQ(zorg.GetFNO(), 0.85 * 3800.0);
}

TEST(GebouwU, TheReferenceUsableAreaKeepsTheDesignsShareInTensOfSquareMetres)
{
    // 1234 / 2000 × 2800 = 1727.6 → 1730.
    TGebouw_UN_UI gebouw(nullptr);
    // The 100 users matter as much as the areas: they fix the reference BVO at 2800, by which the
    // design's share is multiplied.
    Ontwerp(gebouw, 2000.0, 1234.0, 1, 100);
    gebouw.GenerateRef();
    EXPECT_DOUBLE_EQ(ReferentieU(gebouw)->GetSurfaceUsed(), 1730.0);
    // Halves go to the even ten; a design without floor area gives none.
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(25.0, 100.0, 100.0), 20.0);
    // 35 is three and a half tens and goes up to 40, while the 25 above is two and a half and goes
    // down to 20. Rounding halves upwards would have given 30 there.
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(35.0, 100.0, 100.0), 40.0);
    // Zero here is the design's floor area, the divisor of the share, so it has to be caught
    // before the division.
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(35.0, 0.0, 100.0), 0.0);
}

// The standard users of the index profile: the inverse of the reference floor areas, halves to even.
struct MIGGebruikersCase {
    TGebouwFunctie Functie;
    // The design's floor area; the users entered by hand play no part in the standard number.
    double BVO;
    int Gebruikers;
};

class GebouwUMIGGebruikers : public ::testing::TestWithParam<MIGGebruikersCase> {};

TEST_P(GebouwUMIGGebruikers, RoundHalvesToEven)
{
    EXPECT_EQ(MIGGebruikers(GetParam().Functie, GetParam().BVO), GetParam().Gebruikers);
}

// Offices: 2814 / 28 = 100.5 goes down to 100 and 2842 / 28 = 101.5 goes up to 102. The 1206, 804
// and 3819 cases are halves too, at 12, 8 and 38 m² per user. A primary school of 50 m² lies below
// the fixed 91 m² and gives 0 instead of a negative number; a shop has no standard profile and
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, GebouwUMIGGebruikers,
    ::testing::Values(MIGGebruikersCase{gfKantoor, 2814.0, 100}, MIGGebruikersCase{gfKantoor, 2842.0, 102},
                      MIGGebruikersCase{gfKantoor, 2800.0, 100}, MIGGebruikersCase{gfSchool, 291.0, 50},
                      MIGGebruikersCase{gfSchool, 50.0, 0}, MIGGebruikersCase{gfSchoolMiddel, 1206.0, 100},
                      MIGGebruikersCase{gfSchoolHoger, 804.0, 100},
                      MIGGebruikersCase{gfGezondheid, 3819.0, 100}, MIGGebruikersCase{gfWinkel, 1000.0, 0}));

TEST(GebouwU, TheOfficeProfileSetsUsersHoursDaysAreaAndAppliances)
{
    TGebouw_UN_UI gebouw(nullptr);
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
    // The floor area must be set before the profile is applied, since the users are computed from
    // it: 2842 / 28 = 101.5, to the even 102.
    ontwerp->SetSurfaceBVO(2842.0);
    // Green electricity and a life span of 70 are set to values the profile does not use, so the
    // checks below prove that it overwrites them.
    ontwerp->SetGroeneStroom(true);
    ontwerp->SetLevensduurGebouw(70);
    SetMIGProfileKantoor(*ontwerp);
    EXPECT_EQ(ontwerp->GetWorkerCount(), 102);
    EXPECT_FALSE(ontwerp->GetGroeneStroom());
    EXPECT_EQ(ontwerp->GetLevensduurGebouw(), 50);
    TEnModule *en = ontwerp->GetEnModule();
    // These parts are reached through pointers, so the test stops here instead of dereferencing
    // null.
    ASSERT_NE(en->GetGebouwGebruik(), nullptr);
    EXPECT_DOUBLE_EQ(en->GetGebouwGebruik()->GetBedrijfTijdVan(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(en->GetGebouwGebruik()->GetBedrijfTijdTot(), 0.75);
    EXPECT_EQ(en->GetGebouwGebruik()->GetAantalDagen(), 5);
    EXPECT_EQ(en->GetGebouwGebruik()->GetOppWerkNemer(), 3);
    ASSERT_NE(en->GetVerlichting(), nullptr);
    EXPECT_EQ(en->GetVerlichting()->GetBrandDuurDag(), 2200);
    EXPECT_EQ(en->GetVerlichting()->GetBrandDuurAv(), 300);
    ASSERT_NE(en->GetApparatuur(), nullptr);
    EXPECT_EQ(en->GetApparatuur()->GetApparatuur(), ApparatuurKantoorList.Object<TApparatuur>(1));

    // The function changes but the floor area stays 2842, so the users are recomputed at 38 m²
    // each: 2842 / 38 is about 74.8, rounded to 75.
    SetFunctie(gebouw, gfGezondheid);
    SetMIGProfileGezondh(*ontwerp);
    EXPECT_EQ(ontwerp->GetWorkerCount(), 75);
    EXPECT_EQ(en->GetGebouwGebruik()->GetOppWerkNemer(), 2);
    EXPECT_EQ(en->GetApparatuur()->GetApparatuur(), ApparatuurZorgList.Object<TApparatuur>(1));
    // Applied on top of the health care profile without changing the building's function. Only
    // lighting hours and appliances are checked, and both must be replaced.
    SetMIGProfileSchoolBasis(*ontwerp);
    EXPECT_EQ(en->GetVerlichting()->GetBrandDuurDag(), 1600);
    EXPECT_EQ(en->GetApparatuur()->GetApparatuur(), ApparatuurOnderwijsList.Object<TApparatuur>(0));
}

TEST(GebouwU, ABuildingStreamsAndReadsBackEqual)
{
    for (TGebouwType soort : {TGebouwType::UN, TGebouwType::UO}) {
        // Both branches are wrapped in the base pointer type explicitly, because the two factory
        // calls need one common type for the conditional.
        std::unique_ptr<TGebouw> gebouw = soort == TGebouwType::UN
                                              ? std::unique_ptr<TGebouw>(TFactory::CreateGebouwUN(nullptr))
                                              : std::unique_ptr<TGebouw>(TFactory::CreateGebouwUO(nullptr));
        SetFunctie(*gebouw, gfGezondheid);
        Ontwerp(*gebouw, 1234.5, 987.0, 3, 41);
        OntwerpU(*gebouw)->SetGroeneStroom(true);
        OntwerpU(*gebouw)->SetDescription(QStringLiteral("Polikliniek"));
        // Generated before writing, so the stream also carries a reference and the index mark, not
        // just the entered design.
        gebouw->GenerateRef();
        // Three buildings are involved: this one is written, the second reads it and is written
        // again, and the third reads that second stream. The last two streams must be identical
        // for both kinds.
        const QByteArray bytes = WriteNode(*gebouw);

        std::unique_ptr<TGebouw> terug = soort == TGebouwType::UN
                                             ? std::unique_ptr<TGebouw>(TFactory::CreateGebouwUN(nullptr))
                                             : std::unique_ptr<TGebouw>(TFactory::CreateGebouwUO(nullptr));
        ReadNode(*terug, bytes);
        // Reading lets the energy module show the components of its method, which the generated
        // reference had all shown; from then on a building reads back byte for byte.
        const QByteArray gelezen = WriteNode(*terug);
        std::unique_ptr<TGebouw> nogmaals = soort == TGebouwType::UN
                                                ? std::unique_ptr<TGebouw>(TFactory::CreateGebouwUN(nullptr))
                                                : std::unique_ptr<TGebouw>(TFactory::CreateGebouwUO(nullptr));
        ReadNode(*nogmaals, gelezen);
        EXPECT_EQ(WriteNode(*nogmaals), gelezen);
        // Only the new kind must also match the very first stream, before any reading has adjusted
        // the shown energy components.
        if (soort == TGebouwType::UN) {
            EXPECT_EQ(gelezen, bytes);
        }
        TGebouwScenarioU *ontwerp = OntwerpU(*terug);
        EXPECT_EQ(terug->GetGebruiksFunctie()->GetID(), gfGezondheid);
        EXPECT_DOUBLE_EQ(ontwerp->GetSurfaceBVO(), 1234.5);
        EXPECT_DOUBLE_EQ(ontwerp->GetSurfaceUsed(), 987.0);
        EXPECT_EQ(ontwerp->GetGebouwLagen(), 3);
        EXPECT_EQ(ontwerp->GetWorkerCount(), 41);
        EXPECT_TRUE(ontwerp->GetGroeneStroom());
        // The modules are checked as well as the scenario: after reading, the users and the usable
        // area must have reached the energy module.
        EXPECT_EQ(ontwerp->GetEnModule()->GetWorkerCount(), 41);
        EXPECT_EQ(ontwerp->GetEnModule()->GetAg(), 987.0);
        EXPECT_EQ(ontwerp->GetDescription(), QStringLiteral("Polikliniek"));
        EXPECT_EQ(terug->GetMilieuIndex(), gebouw->GetMilieuIndex());
        // Compared with the source building instead of a fixed number, because the two kinds do
        // not generate alike. For the new kind it is 41 × 38 = 1558.
        EXPECT_EQ(ReferentieU(*terug)->GetSurfaceBVO(), ReferentieU(*gebouw)->GetSurfaceBVO());
    }
}

TEST(GebouwU, AnotherSectionHeadIsRefused)
{
    TGebouw_WN_UI woning(nullptr);
    TGebouw_UN_UI gebouw(nullptr);
    // A dwelling's design is written and then offered to a utility design, so the section head in
    // the bytes names the wrong class.
    const QByteArray bytes = WriteNode(*woning.GetOntwerp());
    try {
        ReadNode(*gebouw.GetOntwerp(), bytes);
        // Reached only when the read went through; FAIL records the failure and leaves the test.
        FAIL() << "no exception";
    } catch (const EVdException &e) {
        // The message names the head the reader wanted, not the one it found.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TGebouwScenarioU"));
    }
}

// The index pair exists only for a new building whose reference is shown and read-only and whose
// function has a standard profile.
struct MIGCase {
    TGebouwType Soort;
    TGebouwFunctie Functie;
    // Applied after generating, since GenerateRef itself makes the reference visible.
    bool ReferentieZichtbaar;
    // A writable reference can be edited by hand and so no longer counts as the generated standard
    // one.
    bool ReferentieAlleenLezen;
    // Whether both halves of the pair must exist; they come and go together.
    bool Paar;
};

class GebouwUMIGPaar : public ::testing::TestWithParam<MIGCase> {};

TEST_P(GebouwUMIGPaar, ExistsOnlyUnderItsConditions)
{
    const MIGCase &c = GetParam();
    std::unique_ptr<TGebouw> gebouw = c.Soort == TGebouwType::UN
                                          ? std::unique_ptr<TGebouw>(TFactory::CreateGebouwUN(nullptr))
                                          : std::unique_ptr<TGebouw>(TFactory::CreateGebouwUO(nullptr));
    SetFunctie(*gebouw, c.Functie);
    // 2814 m² and 80 users are chosen to disagree: the office's standard number is 100, so a pair
    // that merely copied the design's users would be noticed.
    Ontwerp(*gebouw, 2814.0, 2000.0, 2, 80);
    gebouw->GenerateRef();
    TGebouwScenario *referentie = gebouw->GetReferentie();
    // These two must come after GenerateRef, which sets both to true, and before the calculation,
    // which reads them to decide on the pair.
    referentie->SetVisible(c.ReferentieZichtbaar);
    referentie->SetAlleenLezen(c.ReferentieAlleenLezen);
    referentie->CalculateAll();

    EXPECT_EQ(gebouw->GetMIGResultData(true) != nullptr, c.Paar);
    EXPECT_EQ(gebouw->GetMIGResultData(false) != nullptr, c.Paar);
    // The result node must hold the very same objects as the building. Without a pair both sides
    // are null, so the comparison holds in that case too.
    EXPECT_EQ(gebouw->GetResultaat()->GetResultDataGebrGebOntw(), gebouw->GetMIGResultData(true));
    EXPECT_EQ(gebouw->GetResultaat()->GetResultDataGebrGebRef(), gebouw->GetMIGResultData(false));
    EXPECT_EQ(gebouw->GetResultaat()->HasMIGPair(), c.Paar);
    // The building's own calculation flag must be down again once the calculation is over; the
    // pair's design keeps its flag up.
    EXPECT_FALSE(gebouw->GetCalcMIG());
    // Only the new kind has accessors for the pair's scenarios, so for an existing building this
    // is null and the test ends below.
    auto *nieuw = dynamic_cast<TGebouw_UN *>(gebouw.get());
    if (!c.Paar || !nieuw)
        return;
    TOntwGebouwScenario_UN *migOntwerp = nieuw->GetMIGOntwerp();
    TRefGebouwScenario_UN *migReferentie = nieuw->GetMIGReferentie();
    ASSERT_NE(migOntwerp, nullptr);
    ASSERT_NE(migReferentie, nullptr);
    // The pair stands outside the tree: it has no parent and reaches its building through
    // GetMother instead.
    EXPECT_EQ(migOntwerp->GetParent(), nullptr);
    EXPECT_TRUE(migOntwerp->GetCalcMIG());
    EXPECT_EQ(migOntwerp->GetMother(), gebouw.get());
    EXPECT_EQ(migOntwerp->GetDescription(), QStringLiteral("MIGGebouw_Ontwerp"));
    EXPECT_DOUBLE_EQ(migOntwerp->GetSurfaceBVO(), 2814.0);
    // For an office 2814 / 28 = 100.5 gives 100 users.
    EXPECT_EQ(migOntwerp->GetWorkerCount(), MIGGebruikers(c.Functie, 2814.0));
    EXPECT_TRUE(migReferentie->GetMIGGeb());
    EXPECT_EQ(migReferentie->GetWorkerCount(), migOntwerp->GetWorkerCount());
    // The area is computed back from the rounded users, so it need not equal the design's. An
    // office of 2814 m² gets a reference of 100 × 28 = 2800; a primary school gets (2814 - 91) / 4
    // = 680.75, so 681 users and 2815 m².
    EXPECT_DOUBLE_EQ(migReferentie->GetSurfaceBVO(),
                     RefBVOUtiliteit(c.Functie, migOntwerp->GetWorkerCount()));
    // The tree scenarios keep their own users; the module result nodes see the pair's modules.
    EXPECT_EQ(OntwerpU(*gebouw)->GetWorkerCount(), 80);
    // The four module result nodes are matched by position, so the children of the pair's
    // scenarios and of the result node must stand in the same order.
    for (int i = 0; i < 4; ++i) {
        auto *kid = dynamic_cast<TResultscenario *>(gebouw->GetResultaat()->GetKidList().DataNodes(i));
        ASSERT_NE(kid, nullptr);
        EXPECT_EQ(kid->GetResultDataGebrGebOntw(),
                  migOntwerp->GetKidList().DataNodes(i)->ResultDataAs<TResultData>());
        EXPECT_EQ(kid->GetResultDataGebrGebRef(),
                  migReferentie->GetKidList().DataNodes(i)->ResultDataAs<TResultData>());
    }
    // The neighbourhood's modules read the pair in place of the tree scenarios.
    EXPECT_EQ(OntwerpU(*gebouw)->GetWatBron(), static_cast<const IWatGebouwScenario *>(migOntwerp));
    EXPECT_EQ(ReferentieU(*gebouw)->GetEnBron(), static_cast<const IEnWijkGebouwScenario *>(migReferentie));

    // Hiding the reference frees the pair at the next calculation, and the result node lets go of it.
    referentie->SetVisible(false);
    // The change of visibility alone does nothing to the pair; migOntwerp and migReferentie point
    // to freed objects after this call and must not be used again.
    referentie->CalculateAll();
    EXPECT_EQ(nieuw->GetMIGOntwerp(), nullptr);
    EXPECT_FALSE(gebouw->GetResultaat()->HasMIGPair());
    // The module result nodes have to let go as well, or they would keep pointing into the freed
    // pair.
    EXPECT_EQ(gebouw->GetResultaat()->GetKidList().DataNodes(0)->ResultDataAs<TResultData>(), nullptr);
}

// The first five rows meet the conditions, one for each function with a profile. The other five
// break exactly one each: a shop has no profile, then a hidden reference, then a writable one, and
// finally two existing buildings.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwUMIGPaar,
                         ::testing::Values(MIGCase{TGebouwType::UN, gfKantoor, true, true, true},
                                           MIGCase{TGebouwType::UN, gfSchool, true, true, true},
                                           MIGCase{TGebouwType::UN, gfGezondheid, true, true, true},
                                           MIGCase{TGebouwType::UN, gfSchoolMiddel, true, true, true},
                                           MIGCase{TGebouwType::UN, gfSchoolHoger, true, true, true},
                                           MIGCase{TGebouwType::UN, gfWinkel, true, true, false},
                                           MIGCase{TGebouwType::UN, gfKantoor, false, true, false},
                                           MIGCase{TGebouwType::UN, gfKantoor, true, false, false},
                                           MIGCase{TGebouwType::UO, gfKantoor, true, true, false},
                                           MIGCase{TGebouwType::UO, gfSchool, true, true, false}));

TEST(GebouwU, TheIndexOfAPairComesFromThePairsCosts)
{
    TGebouw_UN_UI gebouw(nullptr);
    Ontwerp(gebouw, 2800.0, 2000.0, 1, 100);
    // The pair must exist before costs can be put into it, so the calculation comes first and its
    // results are then replaced by round figures.
    GenereerEnReken(gebouw);
    ASSERT_NE(gebouw.GetMIGOntwerp(), nullptr);
    Kosten(*gebouw.GetMIGOntwerp(), 120.0);
    Kosten(*gebouw.GetMIGReferentie(), 150.0);
    // The index is reference cost over design cost times 100: 150 / 120 gives 125. The reference
    // measured against itself gives 100.
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(true), 125.0);
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(false), 100.0);
    // The design's cost is the divisor, so zero has to give an index of 0 rather than a division
    // by zero.
    Kosten(*gebouw.GetMIGOntwerp(), 0.0);
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(true), 0.0);
    // From here on the accessors of the pair give nothing to fill, so the costs below go to the
    // tree's scenarios: 150 / 100 gives 150.
    gebouw.FreeAndNil_MIGObjecten();
    // Without the pair the tree's own costs count.
    Kosten(*gebouw.GetOntwerp(), 100.0);
    Kosten(*gebouw.GetReferentie(), 150.0);
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(true), 150.0);
}

// More than 10 % between the design's users and the standard profile's is worth a warning.
struct GebruikersWaarschuwingCase {
    // Compared with a standard number of 100, so the deviation in percent can be read straight
    // from this value.
    int Gebruikers;
    const char *Tekst; // empty: no warning
};

class GebouwUGebruikersWaarschuwing : public ::testing::TestWithParam<GebruikersWaarschuwingCase> {};

TEST_P(GebouwUGebruikersWaarschuwing, ComparesWithTheStandardUsers)
{
    TGebouw_UN_UI gebouw(nullptr);
    // 2800 m² is chosen because 2800 / 28 gives exactly 100 standard users; the assertion further
    // down guards that assumption.
    Ontwerp(gebouw, 2800.0, 2000.0, 1, GetParam().Gebruikers);
    GenereerEnReken(gebouw);
    ASSERT_NE(gebouw.GetMIGOntwerp(), nullptr);
    ASSERT_EQ(gebouw.GetMIGOntwerp()->GetWorkerCount(), 100);
    // Fills the list of warnings that the loop below reads; it needs the pair, as the standard
    // number of users comes from there.
    gebouw.DefineerWaarschuwingen();
    QStringList waarschuwingen;
    for (int i = 0; i < gebouw.WaarschuwingenCount(); ++i)
        waarschuwingen << gebouw.GetWaarschuwing(i);
    const QString tekst = QString::fromUtf8(GetParam().Tekst);
    // The building may raise other warnings too, so only those about building users are compared.
    const QStringList gebruikers = waarschuwingen.filter(QStringLiteral("gebouwgebruikers"));
    if (tekst.isEmpty())
        EXPECT_TRUE(gebruikers.isEmpty()) << gebruikers.join(QLatin1Char('\n')).toStdString();
    else
        EXPECT_EQ(gebruikers, QStringList{tekst});
}

// 110 and 90 lie exactly 10 % off and stay silent, so the limit itself is still allowed. 130 and
// 50 give 30 % and 50 %; the text reports the size of the deviation without its direction.
INSTANTIATE_TEST_SUITE_P(
    Cases, GebouwUGebruikersWaarschuwing,
    ::testing::Values(GebruikersWaarschuwingCase{110, ""}, GebruikersWaarschuwingCase{90, ""},
                      GebruikersWaarschuwingCase{130,
                                                 "*  Het werkelijk aantal gebouwgebruikers wijkt 30% af ten "
                                                 "opzichte van het standaard aantal gebouwgebruikers"},
                      GebruikersWaarschuwingCase{50,
                                                 "*  Het werkelijk aantal gebouwgebruikers wijkt 50% af ten "
                                                 "opzichte van het standaard aantal gebouwgebruikers"}));

TEST(GebouwU, AnExistingOfficesReferenceIsOnlyRenamedButMarkedGenerated)
{
    TGebouw_UO_UI kantoor(nullptr);
    Ontwerp(kantoor, 2000.0, 1500.0, 2, 100);
    kantoor.GetOntwerp()->SetDescription(QStringLiteral("Stadskantoor"));
    // Hidden beforehand, so that the visible reference checked below can only come from
    // GenerateRef.
    kantoor.GetReferentie()->SetVisible(false);
    kantoor.GenerateRef();
    TGebouwScenarioU *referentie = ReferentieU(kantoor);
    EXPECT_EQ(referentie->GetDescription(), QStringLiteral("Referentie Stadskantoor"));
    // The same 100 users would give a new office a reference of 2800 m²; for an existing one the
    // areas and users stay at zero.
    EXPECT_DOUBLE_EQ(referentie->GetSurfaceBVO(), 0.0);
    EXPECT_EQ(referentie->GetWorkerCount(), 0);
    EXPECT_TRUE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    EXPECT_TRUE(kantoor.GetMilieuIndex());
    EXPECT_EQ(referentie->GetImageId(), 37);

    TGebouw_UO_UI zorg(nullptr);
    SetFunctie(zorg, gfGezondheid);
    zorg.GenerateRef();
    // Health care in an existing building is not even renamed, yet the building still gets the
    // index mark.
    EXPECT_EQ(zorg.GetReferentie()->GetDescription(), QStringLiteral("Gebouw UB"));
    EXPECT_TRUE(zorg.GetMilieuIndex());
}

TEST(GebouwU, IndexTextsAndSpreadsheetLines)
{
    TGebouw_UN_UI gebouw(nullptr);
    // The half square metre is there for the spreadsheet lines, which must show it with a decimal
    // comma.
    Ontwerp(gebouw, 2800.5, 2000.0, 3, 100);
    gebouw.GetOntwerp()->SetDescription(QStringLiteral("Kantoor A"));
    GenereerEnReken(gebouw);
    EXPECT_EQ(gebouw.GetOntwIndexText(), QStringLiteral("Milieu-index Gebouw - Kantoor A"));
    EXPECT_EQ(gebouw.GetRefIndexText(), QStringLiteral("Milieu-index Gebouw - Referentie Kantoor A"));
    gebouw.SetMilieuIndex(false);
    // The design is calculated again after the mark is cleared, and the label is read only then.
    gebouw.GetOntwerp()->Calculate();
    EXPECT_EQ(gebouw.GetOntwIndexText(), QStringLiteral("Eigen-index - Kantoor A"));

    QStringList lines;
    gebouw.ExportGegToExcel(lines);
    // Name and value are separated by a tab. Whole numbers carry no decimals, so 2000 stands
    // beside 2800,5. The blank lines are part of the expected layout: four in front and one before
    // the function.
    const QStringList expected{QString(),
                               QString(),
                               QString(),
                               QString(),
                               QStringLiteral("Naam van het gebouw\tKantoor A"),
                               QStringLiteral("BVO\t2800,5"),
                               QStringLiteral("Ag\t2000"),
                               QStringLiteral("Levensduur\t50"),
                               QStringLiteral("Aantal bouwlagen\t3"),
                               QStringLiteral("Aantal gebouwgebruikers\t100"),
                               QString(),
                               QStringLiteral("Gebruiksfunctie\tkantoor")};
    EXPECT_EQ(lines, expected);
}

TEST(GebouwU, InsertedThroughTheNeighbourhoodTheNodesStandAsBrothersInTheirTrees)
{
    // The tests that insert through a neighbourhood or project register the factory first; those
    // that construct a building or call the factory's create functions directly do without.
    TFactory::Register();
    TWijk_UI wijk(nullptr);
    wijk.GetOntwerp()->InsertUN();
    // The second building goes in from the reference side on purpose, to show that both trees
    // still receive a node for it.
    wijk.GetReferentie()->InsertUO();
    TGebouwList &list = wijk.GetGebouwList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetGebouwUNListCount(), 1);
    EXPECT_EQ(list.GetGebouwUOListCount(), 1);
    for (int i = 0; i < 2; ++i) {
        TGebouw *gebouw = list.GetGebouw(i);
        EXPECT_EQ(gebouw->GetParent(), &wijk);
        EXPECT_EQ(gebouw->GetOntwerp()->GetParent(), wijk.GetOntwerp());
        EXPECT_EQ(gebouw->GetReferentie()->GetParent(), wijk.GetReferentie());
        EXPECT_EQ(gebouw->GetResultaat()->GetParent(), wijk.GetResultaat());
        // Each scenario of the neighbourhood starts with its own four modules, so the first
        // building stands at 4 and the second at 5, at the same position in all three trees.
        EXPECT_EQ(wijk.GetOntwerp()->GetKidList().DataNodes(4 + i), gebouw->GetOntwerp());
        EXPECT_EQ(wijk.GetReferentie()->GetKidList().DataNodes(4 + i), gebouw->GetReferentie());
        EXPECT_EQ(wijk.GetResultaat()->GetKidList().DataNodes(4 + i), gebouw->GetResultaat());
        // Whichever of the three nodes is asked, it must name the same design, reference and
        // result.
        for (TDataNode *node : {static_cast<TDataNode *>(gebouw->GetOntwerp()),
                                static_cast<TDataNode *>(gebouw->GetReferentie()),
                                static_cast<TDataNode *>(gebouw->GetResultaat())}) {
            EXPECT_EQ(node->GetOntwBrother(), gebouw->GetOntwerp());
            EXPECT_EQ(node->GetRefBrother(), gebouw->GetReferentie());
            EXPECT_EQ(node->GetResBrother(), gebouw->GetResultaat());
        }
        // The link also holds one level deeper: a module of the design finds its counterpart in
        // the reference.
        EXPECT_EQ(gebouw->GetOntwerp()->GetMatModule()->GetRefBrother(),
                  gebouw->GetReferentie()->GetMatModule());
    }
    TGebouw *nieuw = list.GetGebouw(0);
    EXPECT_EQ(nieuw->GetDescription(), QStringLiteral("0 Utiliteit nieuwbouw"));
    EXPECT_NE(dynamic_cast<TGebouw_UN_UI *>(nieuw), nullptr);
    // The design side hides the new reference and names it after the design.
    EXPECT_TRUE(nieuw->GetOntwerp()->GetVisible());
    // Unlike a building constructed on its own, whose reference starts visible. Being hidden also
    // means that no pair can exist yet, as checked below.
    EXPECT_FALSE(nieuw->GetReferentie()->GetVisible());
    EXPECT_EQ(nieuw->GetReferentie()->GetDescription(), QStringLiteral("Referentie Gebouw UN"));
    EXPECT_EQ(nieuw->GetResultaat()->GetDescription(), QStringLiteral("Resultaat Gebouw UN"));
    EXPECT_EQ(dynamic_cast<TGebouw_UN *>(nieuw)->GetMIGOntwerp(), nullptr);
    // The reference side hides the new design.
    TGebouw *bestaand = list.GetGebouw(1);
    EXPECT_NE(dynamic_cast<TGebouw_UO_UI *>(bestaand), nullptr);
    EXPECT_FALSE(bestaand->GetOntwerp()->GetVisible());
    EXPECT_TRUE(bestaand->GetReferentie()->GetVisible());
    // The neighbourhood's grid shows the utility building as such.
    const QList<TWijkGridData> rows = wijk.GetOntwerp()->GridRows();
    // The second building has a hidden design and gives no row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].GebouwIndex, 0);
}

TEST(GebouwU, DeletingTheReferenceKeepsTheDesignAndFreesTheIndexPair)
{
    TFactory::Register();
    TWijk_UI wijk(nullptr);
    wijk.GetOntwerp()->InsertUN();
    auto *gebouw = dynamic_cast<TGebouw_UN *>(wijk.GetGebouwList().GetGebouw(0));
    ASSERT_NE(gebouw, nullptr);
    Ontwerp(*gebouw, 2800.0, 2000.0, 1, 100);
    gebouw->GenerateRef();
    // Calculating the reference is what builds the pair; generating it was not enough.
    gebouw->GetReferentie()->Calculate();
    ASSERT_NE(gebouw->GetMIGOntwerp(), nullptr);

    TScriptedDialogs dialogs;
    // The answer is set before the call, because the question is asked and answered inside it.
    // With "Nee" only the reference disappears, and the design keeps the building in the list.
    dialogs.Press(QStringLiteral("Nee"));
    gebouw->GetReferentie()->DeleteGebouwInTree();
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(wijk.GetGebouwList().Count(), 1);
    EXPECT_FALSE(gebouw->GetReferentie()->GetVisible());
    EXPECT_TRUE(gebouw->GetOntwerp()->GetVisible());
    // Freed at once by the deletion, without waiting for the next calculation as when the
    // reference is merely hidden.
    EXPECT_EQ(gebouw->GetMIGOntwerp(), nullptr);
    EXPECT_EQ(gebouw->GetMIGReferentie(), nullptr);
    EXPECT_FALSE(gebouw->GetMilieuIndex());
    EXPECT_FALSE(gebouw->GetResultaat()->HasMIGPair());
    EXPECT_EQ(gebouw->GetOntwerp()->GetImageId(), 2);
    EXPECT_EQ(gebouw->GetReferentie()->GetImageId(), 8);

    // With "Ja" the whole building goes.
    gebouw->GenerateRef();
    dialogs.Press(QStringLiteral("Ja"));
    gebouw->GetOntwerp()->DeleteGebouwInTree();
    EXPECT_EQ(wijk.GetGebouwList().Count(), 0);
    // Only the four modules of the neighbourhood's own design are left. The building has left the
    // list, so the gebouw pointer is not used after the deletion.
    EXPECT_EQ(wijk.GetOntwerp()->GetKidList().Count(), 4);
    // Handles whatever the deletion left in the event queue while the neighbourhood still exists.
    QCoreApplication::processEvents();
}

TEST(GebouwU, ACopiedBuildingPastesIntoTheNeighbourhoodAsAUtilityBuilding)
{
    TFactory::Register();
    TWijk_UI wijk(nullptr);
    QTreeWidget tree;
    tree.setObjectName(QStringLiteral("TreeOntwerp"));
    wijk.SetTreeView(&tree);
    wijk.FillTreeView(&tree);
    wijk.GetOntwerp()->InsertUN();
    TGebouw *bron = wijk.GetGebouwList().GetGebouw(0);
    // A function other than the default office, so that the copy shows it was read from the
    // clipboard and not just newly made.
    SetFunctie(*bron, gfSchoolMiddel);
    Ontwerp(*bron, 1500.0, 1100.0, 2, 120);
    bron->GetOntwerp()->SetDescription(QStringLiteral("College"));
    bron->CopyToClipBoard();
    // Pasting is asked of a building's design, but the copy lands beside it in the neighbourhood,
    // not inside it.
    bron->GetOntwerp()->PasteFromClipBoard(false);

    TGebouwList &list = wijk.GetGebouwList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetGebouwUNListCount(), 2);
    TGebouw *kopie = list.GetGebouw(1);
    EXPECT_NE(dynamic_cast<TGebouw_UN_UI *>(kopie), nullptr);
    EXPECT_EQ(kopie->GetGebruiksFunctie()->GetID(), gfSchoolMiddel);
    EXPECT_EQ(OntwerpU(*kopie)->GetWorkerCount(), 120);
    EXPECT_DOUBLE_EQ(OntwerpU(*kopie)->GetSurfaceBVO(), 1500.0);
    EXPECT_EQ(kopie->GetOntwerp()->GetDescription(), QStringLiteral("Kopie van College"));
    EXPECT_EQ(kopie->GetOntwerp()->GetParent(), wijk.GetOntwerp());
    EXPECT_EQ(kopie->GetReferentie()->GetParent(), wijk.GetReferentie());
    // The copy must get an ID of its own; two nodes sharing one could not be told apart.
    EXPECT_NE(kopie->GetOntwerp()->GetID(), bron->GetOntwerp()->GetID());
    // The paste asked for the copy to be selected; that request must not reach another test.
    QCoreApplication::processEvents();
}

namespace {

// Tests that need the real calculation share the catalogue, loaded once for the suite, while each
// test gets a temporary folder of its own.
class GebouwUProject : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseShippedCatalogue(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a usable folder.
        ASSERT_TRUE(FDir.isValid());
        // The calculation cache goes to a folder of the test's own.
        qputenv("XDG_DATA_HOME", FDir.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        TFactory::Register();
    }

    // Adds one product line to the design's building part of the given kind. That part must exist,
    // as the result of the search is used unchecked. The list takes over ownership of the line,
    // and the returned pointer is only used to fill it in.
    static void AddLine(TGebouw &building, TBouwdeelSoort soort, const QString &code, double quantity)
    {
        TBouwdeel *part = building.GetOntwerp()->GetMatModule()->GetBouwDeelList().FindSoort(soort);
        TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
        line->SetProductCode(code);
        line->SetHoeveelheid(quantity);
    }

    static double MatKosten(const TGebouwScenario *scenario)
    {
        // Reads the materials module's total alone, so energy, water and mobility do not disturb
        // the comparison. The module must have result data.
        return scenario->GetMatModule()->ResultDataAs<TResultData>()->GetMilieuKostTot();
    }

    // The folder and its contents are removed when the test's object is destroyed.
    QTemporaryDir FDir;
};

} // namespace

TEST_F(GebouwUProject, AUtilityBuildingCalculatesThroughTheProjectToAFigure)
{
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    auto *wijk = dynamic_cast<TWijk_UI *>(project->GetKidList().DataNodes(0));
    ASSERT_NE(wijk, nullptr);
    wijk->GetOntwerp()->InsertUN();
    auto *gebouw = dynamic_cast<TGebouw_UN *>(wijk->GetGebouwList().GetGebouw(0));
    ASSERT_NE(gebouw, nullptr);
    Ontwerp(*gebouw, 2800.0, 2000.0, 2, 100);
    AddLine(*gebouw, TBouwdeelSoort::Fundering, QStringLiteral("FU103"), 12.0);
    AddLine(*gebouw, TBouwdeelSoort::Gevels, QStringLiteral("GV201"), 80.0);
    // The reference is still hidden after the insertion, so this first round gives material costs
    // but no pair.
    project->Calculate();

    const double kosten = MatKosten(gebouw->GetOntwerp());
    // The same total worked out independently in SQL: effect times price over the stored product
    // results. Categories marked as indicators are left out, since they would otherwise add to the
    // sum.
    const double uitMethode =
        project->GetDB()
            .QueryValue(
                QStringLiteral("SELECT sum(r.effect * k.prijs) FROM Building_Product_Result r "
                               "JOIN vddata.Milieukosten k ON k.milieucategorie_id = r.category_id "
                               "JOIN nmd.Milieucategorie c ON c.id = r.category_id WHERE c.is_indicator = 0"))
            .toDouble();
    // The tolerances below are fractions of this cost, so a zero would make the comparisons pass
    // or fail without meaning anything.
    ASSERT_GT(kosten, 0.0);
    EXPECT_NEAR(kosten, uitMethode, 1e-9 * kosten);
    auto *mat = gebouw->GetOntwerp()->GetMatModule()->ResultDataAs<TResultDataMatGeb>();
    ASSERT_NE(mat, nullptr);
    // The figure: the cost per m² BVO per year over the utility building's life span of 50 years.
    EXPECT_NEAR(mat->GetSchaduwKosterM2(), kosten / 2800.0 / 50.0, 1e-9 * kosten);
    EXPECT_DOUBLE_EQ(gebouw->GetOntwerp()->GetResultDataGebouw()->GetKostenMat(), kosten);
    // The result node refers to the design's own result data and holds no copy of it.
    EXPECT_EQ(gebouw->GetResultaat()->GetResultDataOntw(), gebouw->GetOntwerp()->GetResultDataGebouw());
    EXPECT_FALSE(gebouw->GetResultaat()->HasMIGPair());

    // With a generated reference the calculation builds the index pair, whose design carries the
    // design's materials.
    gebouw->GenerateRef();
    project->Calculate();
    ASSERT_NE(gebouw->GetMIGOntwerp(), nullptr);
    EXPECT_TRUE(gebouw->GetResultaat()->HasMIGPair());
    // Both totals come from the second calculation; the first total only serves as the scale of
    // the tolerance.
    EXPECT_NEAR(MatKosten(gebouw->GetMIGOntwerp()), MatKosten(gebouw->GetOntwerp()), 1e-9 * kosten);
    EXPECT_GT(gebouw->GetMIGResultData(true)->GetMilieuKostTot(), 0.0);
    EXPECT_EQ(gebouw->GetResultaat()->GetResultDataGebrGebOntw(), gebouw->GetMIGResultData(true));
}

TEST(GebouwU, ChoosingTheNPR2917ImportCopiesTheReferencesEnergyResults)
{
    TGebouw_UN_UI gebouw(nullptr);
    TEnModule *en = gebouw.GetReferentie()->GetEnModule();
    TResultDataEnGeb *data = en->GetResultDataEn();
    // All zero, so there is no cooling source to choose from; the import must then leave the
    // existing choice alone.
    data->SetQprimKoel(TEnGebrArray{0.0, 0.0, 0.0, 0.0, 0.0});
    data->SetQprimVerw(TEnGebrArray{1000.0, 0.0, 25.0, 0.0, 0.0});
    // The choice is not simply the largest entry: 500 stands first, yet the expected source is
    // heat. For space heating, 1000 in first place with 25 in third does give gas.
    data->SetQprimTap(TEnGebrArray{500.0, 40.0, 0.0, 2.0, 0.0});
    data->SetQpresToel(1234.5);
    data->SetEPGetal(0.9);
    TEnNPR2917 *npr = en->GetNPR2917();
    ASSERT_NE(npr, nullptr);
    // Kept from before the import, because the test wants it unchanged whatever it was.
    const TOpwekking koel = npr->GetKoelOpwekking();
    // Set on the design, though the method belongs to the whole building and the results copied
    // are those of the reference's energy module.
    gebouw.GetOntwerp()->SetRekenMethode(rmImpNPR2917);
    EXPECT_EQ(gebouw.GetRekenMethode(), rmImpNPR2917);
    // The target is an integer, so the half of 1234.5 is dropped.
    EXPECT_EQ(npr->GetQpresToel(), 1234);
    EXPECT_DOUBLE_EQ(npr->GetEpc(), 0.9);
    EXPECT_EQ(npr->GetVerwOpwekking(), owGas);
    EXPECT_EQ(npr->GetTapOpwekking(), owWarmte);
    EXPECT_EQ(npr->GetKoelOpwekking(), koel);

    // An existing building keeps the actual use whatever it is given.
    TGebouw_UO_UI bestaand(nullptr);
    bestaand.GetOntwerp()->SetRekenMethode(rmImpNPR2917);
    EXPECT_EQ(bestaand.GetRekenMethode(), rmWerkGebrU);
}

TEST(GebouwU, GeneratingARefusesABuildingWithoutUsersOrFloorArea)
{
    TGebouw_UN_UI gebouw(nullptr);
    // Hidden first, so that a refused and a successful generation can be told apart by the
    // visibility.
    gebouw.GetReferentie()->SetVisible(false);
    // Floor area alone is not enough: the users are still 0, and both must be above 0.
    OntwerpU(gebouw)->SetSurfaceBVO(1000.0);
    TScriptedDialogs dialogs;
    // The key press has to be waiting before the action, which shows its message and needs an
    // answer before it returns.
    dialogs.PressEnter();
    gebouw.GetOntwerp()->GenerateRefAction();
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Om een gebouw te genereren, moet het aantal gebouwgebruikers en het BVO groter "
                             "zijn dan 0."));
    EXPECT_FALSE(gebouw.GetReferentie()->GetVisible());
    EXPECT_FALSE(gebouw.GetMilieuIndex());

    OntwerpU(gebouw)->SetWorkerCount(10);
    gebouw.GetOntwerp()->GenerateRefAction();
    // Still one message in total, so the second attempt went through without asking anything. Ten
    // users at 28 m² give the 280 below.
    EXPECT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_TRUE(gebouw.GetReferentie()->GetVisible());
    EXPECT_DOUBLE_EQ(gebouw.GetReferentie()->GetSurfaceBVO(), 280.0);
}

TEST(GebouwU, ACopiedDesignAsReferenceGivesAnOwnIndexWithoutPair)
{
    TGebouw_UN_UI gebouw(nullptr);
    Ontwerp(gebouw, 2800.0, 2000.0, 1, 100);
    gebouw.GetOntwerp()->SetDescription(QStringLiteral("Kantoor B"));
    // The copy takes over users and areas unchanged but is writable, and for that reason the
    // calculation that follows builds no pair.
    gebouw.DuplicateAsRef();
    gebouw.GetReferentie()->CalculateAll();
    TGebouwScenarioU *referentie = ReferentieU(gebouw);
    EXPECT_EQ(referentie->GetDescription(), QStringLiteral("Referentie Kantoor B"));
    EXPECT_EQ(gebouw.GetResultaat()->GetDescription(), QStringLiteral("Resultaat Kantoor B"));
    EXPECT_EQ(referentie->GetWorkerCount(), 100);
    EXPECT_FALSE(referentie->GetAlleenLezen());
    // Without a standard reference the building falls back on its own index, labelled
    // "Eigen-index".
    EXPECT_FALSE(gebouw.GetMilieuIndex());
    EXPECT_EQ(gebouw.GetMIGOntwerp(), nullptr);

    // The existing kind's copy leaves the result's name alone.
    TGebouw_UO_UI bestaand(nullptr);
    // A name that no code would make up by itself, so it shows whether the copying touched it.
    bestaand.GetResultaat()->SetDescription(QStringLiteral("Resultaat eigen"));
    bestaand.DuplicateAsRef();
    EXPECT_EQ(bestaand.GetReferentie()->GetDescription(), QStringLiteral("Referentie Gebouw UB"));
    EXPECT_EQ(bestaand.GetResultaat()->GetDescription(), QStringLiteral("Resultaat eigen"));
}

TEST(GebouwU, TheNPR2917ExportWritesTheChosenFile)
{
    // Registered before the exported file is read back; the failing export further on reads
    // nothing and does without.
    RegisterUtilityEngineClasses();
    TGebouw_UN_UI gebouw(nullptr);
    auto *ontwerp = dynamic_cast<TGebouwScenario_UN *>(gebouw.GetOntwerp());
    ASSERT_NE(ontwerp, nullptr);
    auto *module = dynamic_cast<TEnModule_UN *>(ontwerp->GetEnModule());
    // The helper drives the save dialog with the given extension and filter and returns what was
    // written to the chosen file.
    QByteArray bytes =
        ExportThroughTheSaveDialog(QStringLiteral("epu"), QStringLiteral("NPR 2917 V2.1 (*.epu)|*.epu"),
                                   [&](const QString &dir) { ontwerp->ExpToNPR2917(dir); });
    // The buffer reads straight from bytes, which must therefore outlive it.
    QBuffer in(&bytes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    TEpuProjectData gelezen(nullptr);
    gelezen.LoadFromStream(in);
    EXPECT_EQ(gelezen.GetKlimatiseringssystemen()->Count(), 1);
    // Compared with the module's own project data instead of a fixed number, so the check is that
    // the export keeps the count.
    EXPECT_EQ(gelezen.GetPvCellen()->Count(), module->GetEpuProjectData()->GetPvCellen()->Count());
}

TEST(GebouwU, AFailedNPR2917ExportIsReportedAndLeavesTheOldFile)
{
    TGebouw_UN_UI gebouw(nullptr);
    auto *ontwerp = dynamic_cast<TGebouwScenario_UN *>(gebouw.GetOntwerp());
    ASSERT_NE(ontwerp, nullptr);
    // The export is given a directory by the helper and must report its failure instead of passing
    // over it.
    ExpectAFailedExportReported(QStringLiteral("epu"),
                                [&](const QString &dir) { ontwerp->ExpToNPR2917(dir); });
}
