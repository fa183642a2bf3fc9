// GebouwUTest.cpp
#include "model/VdGebouwU.h"

#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdResDataEn.h"
#include "model/Factory.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwW.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"
#include "modules/VdMobModuleU.h"
#include "modules/VdWatModuleU.h"
#include "results/VdResultaten.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QByteArray WriteNode(const TDataNode &node)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    node.WriteToStream(*writer);
    return bytes;
}

void ReadNode(TDataNode &node, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    node.ReadFromStream(*reader, kCookieVDFL400);
}

TGebouwScenarioU *OntwerpU(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioU *>(gebouw.GetOntwerp());
}

TGebouwScenarioU *ReferentieU(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioU *>(gebouw.GetReferentie());
}

void SetFunctie(TGebouw &gebouw, TGebouwFunctie id)
{
    TGebruiksFunctie functie;
    functie.Assign(*gebouw.GetGebruiksFunctie());
    functie.SetID(id);
    gebouw.SetGebruiksFunctie(functie);
}

// A design of the given floor areas, storeys and users.
void Ontwerp(TGebouw &gebouw, double bvo, double gebruik, int lagen, int gebruikers)
{
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
    ontwerp->SetSurfaceBVO(bvo);
    ontwerp->SetSurfaceUsed(gebruik);
    ontwerp->SetGebouwLagen(lagen);
    ontwerp->SetWorkerCount(gebruikers);
}

} // namespace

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
    EXPECT_EQ(ontwerp->GetWorkerCount(), 0);
    EXPECT_TRUE(ontwerp->ZonderGebruikers());
    EXPECT_NE(dynamic_cast<TMatModule_GebU *>(ontwerp->GetMatModule()), nullptr);
    EXPECT_NE(dynamic_cast<TEnModule_UN_UI *>(ontwerp->GetEnModule()), nullptr);
    EXPECT_NE(dynamic_cast<TWatModuleU_UI *>(ontwerp->GetWatModule()), nullptr);
    EXPECT_NE(dynamic_cast<TMob_U_UI *>(ontwerp->GetMobModule()), nullptr);
    ASSERT_EQ(gebouw.GetResultaat()->GetKidList().Count(), 4);
    EXPECT_EQ(gebouw.GetResultaat()->GetGebouwType(), TGebouwType::UN);
    EXPECT_EQ(gebouw.GetMIGOntwerp(), nullptr);
    EXPECT_EQ(gebouw.GetMIGReferentie(), nullptr);

    TGebouw_UO_UI bestaand(nullptr);
    EXPECT_EQ(bestaand.GetDescription(), QStringLiteral("Utiliteit bestaande bouw"));
    EXPECT_EQ(bestaand.GetOntwerp()->GetDescription(), QStringLiteral("Gebouw UB"));
    EXPECT_NE(dynamic_cast<TEnModule_UO_UI *>(bestaand.GetOntwerp()->GetEnModule()), nullptr);
    EXPECT_EQ(bestaand.GetRekenMethode(), rmWerkGebrU);
    EXPECT_EQ(bestaand.GetResultaat()->GetGebouwType(), TGebouwType::UO);
}

TEST(GebouwU, UsersGoToTheEnergyWaterAndMobilityModules)
{
    TGebouw_UN_UI gebouw(nullptr);
    TGebouwScenarioU *ontwerp = OntwerpU(gebouw);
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
    EXPECT_EQ(ontwerp->GetEnBron(), static_cast<const IEnWijkGebouwScenario *>(ontwerp));
}

// The life span follows a utility function (a shop too), never a dwelling form.
struct LevensduurCase {
    TGebouwFunctie Functie;
    int Verwacht;
};

class GebouwULevensduur : public ::testing::TestWithParam<LevensduurCase> {};

TEST_P(GebouwULevensduur, FollowsTheFunction)
{
    TGebouw_UO_UI gebouw(nullptr);
    OntwerpU(gebouw)->SetLevensduurGebouw(33);
    SetFunctie(gebouw, GetParam().Functie);
    EXPECT_EQ(OntwerpU(gebouw)->GetLevensduurGebouw(), GetParam().Verwacht);
}

INSTANTIATE_TEST_SUITE_P(Cases, GebouwULevensduur,
                         ::testing::Values(LevensduurCase{gfWinkel, 50}, LevensduurCase{gfSchool, 50},
                                           LevensduurCase{gfSchoolHoger, 50}, LevensduurCase{gfRijtjes, 33},
                                           LevensduurCase{gfAppart, 33}));

// Each generator's reference floor area from the design's users.
struct BVOCase {
    TGebouwFunctie Functie;
    int Gebruikers;
    double BVO;
};

class GebouwUReferentieBVO : public ::testing::TestWithParam<BVOCase> {};

TEST_P(GebouwUReferentieBVO, ComesFromTheUsers)
{
    const BVOCase &c = GetParam();
    TGebouw_UN_UI gebouw(nullptr);
    SetFunctie(gebouw, c.Functie);
    Ontwerp(gebouw, 2000.0, 1500.0, 2, c.Gebruikers);
    gebouw.GenerateRef();
    TGebouwScenarioU *referentie = ReferentieU(gebouw);
    EXPECT_DOUBLE_EQ(referentie->GetSurfaceBVO(), c.BVO);
    EXPECT_EQ(referentie->GetWorkerCount(), c.Gebruikers);
    EXPECT_EQ(referentie->GetGebouwLagen(), 2);
    EXPECT_EQ(referentie->GetLevensduurGebouw(), 50);
    EXPECT_TRUE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    EXPECT_TRUE(gebouw.GetMilieuIndex());
    EXPECT_EQ(referentie->GetDescription(), QStringLiteral("Referentie Gebouw UN"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GebouwUReferentieBVO,
                         ::testing::Values(BVOCase{gfKantoor, 100, 2800.0}, BVOCase{gfSchool, 50, 291.0},
                                           BVOCase{gfSchool, 0, 91.0}, BVOCase{gfSchoolMiddel, 100, 1200.0},
                                           BVOCase{gfSchoolHoger, 100, 800.0},
                                           BVOCase{gfGezondheid, 100, 3800.0}));

TEST(GebouwU, AnOfficeReferenceHasTheStandardGeometry)
{
    const TRefInvoerFields fields = RefInvoerFieldsUtiliteit(gfKantoor, 2800.0, 1730.0, 4, 100, 1);
    EXPECT_DOUBLE_EQ(fields.GetBVO(), 2800.0);
    EXPECT_DOUBLE_EQ(fields.GetGebrOpp(), 1730.0);
    EXPECT_DOUBLE_EQ(fields.GetBeganeGrond(), 700.0);
    EXPECT_DOUBLE_EQ(fields.GetVerdHoogte(), 3.9);
    EXPECT_DOUBLE_EQ(fields.GetLengKopGevel(), 13.2);
    EXPECT_DOUBLE_EQ(fields.GetLengLangsGevel(), 700.0 / 13.2);
    EXPECT_DOUBLE_EQ(fields.GetFNO(), 0.5 * std::pow(2800.0, 1.04) * std::pow(4.0, -0.04));
    EXPECT_DOUBLE_EQ(fields.GetDakOppPlat(), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetPeoples(), 100.0);
    EXPECT_EQ(fields.GetBouwlagen(), 4);
    EXPECT_EQ(fields.GetKookvrzU(), 1);

    const TRefInvoerFields school = RefInvoerFieldsUtiliteit(gfSchool, 370.0, 200.0, 2, 70, 0);
    EXPECT_DOUBLE_EQ(school.GetBeganeGrond(), 185.0);
    EXPECT_DOUBLE_EQ(school.GetLengKopGevel(), 185.0 / 37.0 * 1.18);
    EXPECT_DOUBLE_EQ(school.GetLengLangsGevel(), 37.0);
    EXPECT_DOUBLE_EQ(school.GetVerdHoogte(), 3.6);
    EXPECT_DOUBLE_EQ(school.GetFNO(), 0.85 * 370.0);
    EXPECT_DOUBLE_EQ(school.GetDakOppPlat(), 370.0);

    const TRefInvoerFields zorg = RefInvoerFieldsUtiliteit(gfGezondheid, 3800.0, 2000.0, 1, 100, 2);
    EXPECT_DOUBLE_EQ(zorg.GetVerdHoogte(), 3.2);
    EXPECT_DOUBLE_EQ(zorg.GetLengLangsGevel(), 3800.0 / 13.2);
    EXPECT_DOUBLE_EQ(zorg.GetFNO(), 0.85 * 3800.0);
}

TEST(GebouwU, TheReferenceUsableAreaKeepsTheDesignsShareInTensOfSquareMetres)
{
    // 1234 / 2000 × 2800 = 1727.6 → 1730.
    TGebouw_UN_UI gebouw(nullptr);
    Ontwerp(gebouw, 2000.0, 1234.0, 1, 100);
    gebouw.GenerateRef();
    EXPECT_DOUBLE_EQ(ReferentieU(gebouw)->GetSurfaceUsed(), 1730.0);
    // Halves go to the even ten; a design without floor area gives none.
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(25.0, 100.0, 100.0), 20.0);
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(35.0, 100.0, 100.0), 40.0);
    EXPECT_DOUBLE_EQ(RefGebruiksOppervlakU(35.0, 0.0, 100.0), 0.0);
}

// The standard users of the index profile: the inverse of the reference floor areas, halves to even.
struct MIGGebruikersCase {
    TGebouwFunctie Functie;
    double BVO;
    int Gebruikers;
};

class GebouwUMIGGebruikers : public ::testing::TestWithParam<MIGGebruikersCase> {};

TEST_P(GebouwUMIGGebruikers, RoundHalvesToEven)
{
    EXPECT_EQ(MIGGebruikers(GetParam().Functie, GetParam().BVO), GetParam().Gebruikers);
}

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
    ontwerp->SetSurfaceBVO(2842.0);
    ontwerp->SetGroeneStroom(true);
    ontwerp->SetLevensduurGebouw(70);
    SetMIGProfileKantoor(*ontwerp);
    EXPECT_EQ(ontwerp->GetWorkerCount(), 102);
    EXPECT_FALSE(ontwerp->GetGroeneStroom());
    EXPECT_EQ(ontwerp->GetLevensduurGebouw(), 50);
    TEnModule *en = ontwerp->GetEnModule();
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

    SetFunctie(gebouw, gfGezondheid);
    SetMIGProfileGezondh(*ontwerp);
    EXPECT_EQ(ontwerp->GetWorkerCount(), 75);
    EXPECT_EQ(en->GetGebouwGebruik()->GetOppWerkNemer(), 2);
    EXPECT_EQ(en->GetApparatuur()->GetApparatuur(), ApparatuurZorgList.Object<TApparatuur>(1));
    SetMIGProfileSchoolBasis(*ontwerp);
    EXPECT_EQ(en->GetVerlichting()->GetBrandDuurDag(), 1600);
    EXPECT_EQ(en->GetApparatuur()->GetApparatuur(), ApparatuurOnderwijsList.Object<TApparatuur>(0));
}

TEST(GebouwU, ABuildingStreamsAndReadsBackEqual)
{
    for (TGebouwType soort : {TGebouwType::UN, TGebouwType::UO}) {
        std::unique_ptr<TGebouw> gebouw = soort == TGebouwType::UN
                                              ? std::unique_ptr<TGebouw>(TFactory::CreateGebouwUN(nullptr))
                                              : std::unique_ptr<TGebouw>(TFactory::CreateGebouwUO(nullptr));
        SetFunctie(*gebouw, gfGezondheid);
        Ontwerp(*gebouw, 1234.5, 987.0, 3, 41);
        OntwerpU(*gebouw)->SetGroeneStroom(true);
        OntwerpU(*gebouw)->SetDescription(QStringLiteral("Polikliniek"));
        gebouw->GenerateRef();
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
        if (soort == TGebouwType::UN)
            EXPECT_EQ(gelezen, bytes);
        TGebouwScenarioU *ontwerp = OntwerpU(*terug);
        EXPECT_EQ(terug->GetGebruiksFunctie()->GetID(), gfGezondheid);
        EXPECT_DOUBLE_EQ(ontwerp->GetSurfaceBVO(), 1234.5);
        EXPECT_DOUBLE_EQ(ontwerp->GetSurfaceUsed(), 987.0);
        EXPECT_EQ(ontwerp->GetGebouwLagen(), 3);
        EXPECT_EQ(ontwerp->GetWorkerCount(), 41);
        EXPECT_TRUE(ontwerp->GetGroeneStroom());
        EXPECT_EQ(ontwerp->GetEnModule()->GetWorkerCount(), 41);
        EXPECT_EQ(ontwerp->GetEnModule()->GetAg(), 987.0);
        EXPECT_EQ(ontwerp->GetDescription(), QStringLiteral("Polikliniek"));
        EXPECT_EQ(terug->GetMilieuIndex(), gebouw->GetMilieuIndex());
        EXPECT_EQ(ReferentieU(*terug)->GetSurfaceBVO(), ReferentieU(*gebouw)->GetSurfaceBVO());
    }
}

TEST(GebouwU, AnotherSectionHeadIsRefused)
{
    TGebouw_WN_UI woning(nullptr);
    TGebouw_UN_UI gebouw(nullptr);
    const QByteArray bytes = WriteNode(*woning.GetOntwerp());
    try {
        ReadNode(*gebouw.GetOntwerp(), bytes);
        FAIL() << "no exception";
    } catch (const EVdException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TGebouwScenarioU"));
    }
}
