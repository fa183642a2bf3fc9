// EnEngineWTest.cpp
// The new-dwelling module on its engine: the fresh tree of every fill, the envelope from the material
// lines of the scenario, the posts and figures that follow the engine's results, and the export of the
// tree.
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnergy.h"
#include "energy/VdResDataEn.h"
#include "engines/dwelling/EpwRegistration.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPRegistration.h"
#include "engines/utility/EPU_DATA.h"

#include "EnTestSupport.h"
#include "support/EngineExportChecks.h"
#include "support/MaterialTestCatalogue.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Boundaries of the material lines' choice list.
constexpr int kZuid = 5;
constexpr int kHorizontaal = 0;
constexpr int kGrond = 10;

// A terraced house of 100 m² in a shown scenario with its materials module before its energy module, as a
// building scenario makes them, on its own calculation.
class EnEngineW : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDwellingEngineClasses();
        RegisterUtilityEngineClasses();
    }

    void SetUp() override
    {
        rijwoning.SetID(gfRijtjes);
        rijwoning.SetEPCEis(0.8);
        materials = new TMatModule_GebW(&scenario);
        scenario.InsertKid(materials);
        module = scenario.Make<TEnModule_WN_UI>();
        module->SetGebruiksFunctie(&rijwoning);
        module->SetAg(100.0);
        module->SetGebouwLagen(2);
        scenario.SetVisible(true);
        module->ShowOrHidKidsForRekenMethod();
    }

    const TBouwdeelList &Parts() const { return materials->GetBouwDeelList(); }
    TBouwDeelMat *Line(TBouwdeel *part, const char *code, int begrenzing, double m2, bool schil = true) const
    {
        TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
        if (code)
            line->SetProduct(catalogue.Product(QLatin1String(code)));
        line->SetBegrenzing(begrenzing);
        line->SetSchil(schil);
        line->SetHoeveelheid(m2);
        return line;
    }
    // A small envelope: a south facade with a window, a roof and a floor on the ground.
    void Schil() const
    {
        Line(Parts().GetGevels(), "VLR2", kZuid, 40.0);
        Line(Parts().GetGevels(), "GLAS", kZuid, 12.0);
        Line(Parts().GetDaken(), "VLR2", kHorizontaal, 55.0);
        Line(Parts().Vloeren(), "VLR1", kGrond, 50.0);
    }

    TEpwProjectData &Root() const { return *module->GetEpwProjectData(); }
    int ZoneCount() const { return Root().GetGegevensZones()->Count(); }
    TEpwZone &Zone(int index) const { return *Root().GetGegevensZones()->GetItems(index); }
    TEpwScheidingsconstructiesData &Constructies(int zone) const
    {
        return *Zone(zone).GetScheidingsconstructies();
    }
    TEnGroupClimateW &Climate() const { return *dynamic_cast<TEnGroupClimateW *>(module->GetClimate()); }
    const TResultDataEnGeb &Result() const { return *module->GetResultDataEn(); }

    TMaterialCatalogueScope catalogue;
    PriceScope prices{1.0};
    TScenarioStub scenario;
    TGebruiksFunctie rijwoning;
    TMatModule_GebW *materials = nullptr;
    TEnModule_WN_UI *module = nullptr;
};

} // namespace

// ---- The fresh tree ---------------------------------------------------------------------------------------

TEST_F(EnEngineW, EveryFillStartsFromAFreshTreeWithTheFixedSettings)
{
    EXPECT_EQ(module->GetEpProjectData(), module->GetEpwProjectData());
    ASSERT_NE(module->GetEpwProjectData(), nullptr);
    module->SetGebouwLagen(3);
    module->FillEngineProject();
    EXPECT_EQ(module->GetEpProjectData(), module->GetEpwProjectData());
    TEpwProjectData &root = Root();
    ASSERT_EQ(ZoneCount(), 3);
    EXPECT_EQ(Zone(0).GetOmschrijving(), QStringLiteral("Verwarmde zone 1"));
    EXPECT_EQ(Zone(1).GetOmschrijving(), QStringLiteral("Verwarmde zone 2"));
    EXPECT_EQ(Zone(2).GetOmschrijving(), QStringLiteral("Verwarmde zone 3"));
    EXPECT_EQ(Zone(2).GetSoortZone(), tzEpwVerwarmd);
    EXPECT_GT(Zone(1).GetReference(), Zone(0).GetReference());
    EXPECT_GT(Zone(2).GetReference(), Zone(1).GetReference());
    EXPECT_EQ(root.GetGegevensZones()->GetKoudebrugMethode(), kmKoudebrugForfaitair);
    EXPECT_EQ(root.GetWarmtapwatersystemen()->GetMethodeWarmwaterBepaling(), wbEpwAansluitpunten);
    EXPECT_TRUE(root.GetWarmtapwatersystemen()->GetItems(0)->GetLeidinglengtenForfaitair());
    EXPECT_EQ(root.GetWarmtapwatersystemen()->GetItems(0)->GetAanrechtInwDiameter(), 1);
    EXPECT_EQ(root.GetVentilatoren()->GetMethodeVentilatorBepaling(), vbEpwForfaitair);
    EXPECT_EQ(root.GetInfiltratieData()->GetMethodeInfiltratieBepaling(), ibEpwWoning);
    const int32_t verwarming = root.GetVerwarmingssystemen()->GetItems(0)->GetReference();
    for (int z = 0; z < ZoneCount(); ++z) {
        // Without material lines a zone has no constructions, not even the new zone's own three.
        EXPECT_EQ(Constructies(z).Count(), 0) << z;
        EXPECT_EQ(Zone(z).GetAgBev(), 0.0);
        EXPECT_EQ(Zone(z).GetGebruikBevochtigingsInstallatie(),
                  root.GetBevochtigingssystemen()->GetReference());
        EXPECT_EQ(Zone(z).GetGebruikVerwarmingsInstallatie(), verwarming) << z;
    }
    EXPECT_EQ(root.GetProjectGegevens()->GetSoortBouwwerk(), tbEpwWoning);
    EXPECT_EQ(root.GetProjectGegevens()->GetEpc_eis(), 0.8);

    // What the last fill left in the tree does not survive the next one.
    Constructies(0).Add(std::make_unique<TEpwScheidingsconstructieData>(nullptr));
    module->SetGebouwLagen(1);
    module->FillEngineProject();
    EXPECT_EQ(ZoneCount(), 1);
    EXPECT_EQ(Constructies(0).Count(), 0);
}

TEST_F(EnEngineW, AnApartmentBuildingIsFilledAsAResidentialBuildingWithItsRequirement)
{
    TGebruiksFunctie appartement;
    appartement.SetID(gfAppart);
    appartement.SetEPCEis(1.0);
    module->SetGebruiksFunctie(&appartement);
    module->FillEngineProject();
    EXPECT_EQ(Root().GetProjectGegevens()->GetSoortBouwwerk(), tbWoongebouw);
    EXPECT_EQ(Root().GetProjectGegevens()->GetEpc_eis(), 1.0);
}

// ---- Zones and constructions ------------------------------------------------------------------------------

struct TZoneCase {
    int Lagen;
    std::vector<double> Ag;    // of each zone, with Ag 100
    std::vector<double> Gevel; // a facade line of 50 m² in each zone
};

class ZonesPerStorey : public EnEngineW, public ::testing::WithParamInterface<TZoneCase> {};

TEST_P(ZonesPerStorey, TheStoreysShareTheFloorAreaAndTheFacade)
{
    const TZoneCase &c = GetParam();
    module->SetGebouwLagen(c.Lagen);
    Line(Parts().GetGevels(), "VLR1", kZuid, 50.0);
    module->FillEngineProject();
    ASSERT_EQ(ZoneCount(), static_cast<int>(c.Ag.size()));
    for (int z = 0; z < ZoneCount(); ++z) {
        EXPECT_NEAR(Zone(z).GetAg(), c.Ag[static_cast<size_t>(z)], 1e-9) << z;
        ASSERT_EQ(Constructies(z).Count(), 1) << z;
        const TEpwScheidingsconstructieData &gevel = *Constructies(z).GetItems(0);
        EXPECT_EQ(gevel.GetBegrenzing(), -1);
        EXPECT_EQ(gevel.GetOmschrijving(), QStringLiteral("zuid"));
        ASSERT_EQ(gevel.GetDichteDelen()->Count(), 1);
        EXPECT_NEAR(gevel.GetDichteDelen()->GetItems(0)->GetA(), c.Gevel[static_cast<size_t>(z)], 1e-9) << z;
        EXPECT_NEAR(gevel.GetOppervlak(), c.Gevel[static_cast<size_t>(z)], 1e-9) << z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Storeys, ZonesPerStorey,
    ::testing::Values(TZoneCase{1, {100.0}, {50.0}}, TZoneCase{2, {50.0, 50.0}, {25.0, 25.0}},
                      TZoneCase{3, {100.0 / 3, 100.0 / 3, 100.0 / 3}, {50.0 / 3, 50.0 / 3, 50.0 / 3}},
                      TZoneCase{5, {20.0, 60.0, 20.0}, {10.0, 30.0, 10.0}},
                      // A building without storeys counts as one storey.
                      TZoneCase{0, {100.0}, {50.0}}));

TEST_F(EnEngineW, ARoofLineGoesToTheTopZoneAndAGroundLineToTheLowestWithAThermalBridge)
{
    module->SetGebouwLagen(5);
    module->GetBouwGeg()->SetPeriMeter(36.5);
    Line(Parts().GetDaken(), "VLR2", kHorizontaal, 50.0);
    Line(Parts().Vloeren(), "VLR1", kGrond, 50.0);
    module->FillEngineProject();
    ASSERT_EQ(ZoneCount(), 3);
    EXPECT_EQ(Constructies(1).Count(), 0);

    ASSERT_EQ(Constructies(2).Count(), 1);
    const TEpwScheidingsconstructieData &dak = *Constructies(2).GetItems(0);
    EXPECT_EQ(dak.GetBegrenzing(), 0);
    EXPECT_EQ(dak.GetOmschrijving(), QStringLiteral("horizontaal"));
    EXPECT_EQ(dak.GetOppervlak(), 50.0);
    ASSERT_EQ(dak.GetDichteDelen()->Count(), 1);
    EXPECT_EQ(dak.GetDichteDelen()->GetItems(0)->GetRc(), 2.0);
    EXPECT_EQ(dak.GetKoudebruggenLS()->Count(), 0);

    ASSERT_EQ(Constructies(0).Count(), 1);
    const TEpwScheidingsconstructieData &vloer = *Constructies(0).GetItems(0);
    EXPECT_EQ(vloer.GetBegrenzing(), -11);
    EXPECT_EQ(vloer.GetOmschrijving(), QStringLiteral("grond"));
    EXPECT_EQ(vloer.GetOppervlak(), 50.0);
    ASSERT_EQ(vloer.GetKoudebruggenLS()->Count(), 1);
    EXPECT_EQ(vloer.GetKoudebruggenLS()->GetItems(0)->GetOmschrijving(),
              QStringLiteral("Lineaire koudebrug"));
    // Made with length 0, the bridge runs along the perimeter once the building data have filled the tree.
    EXPECT_EQ(vloer.GetKoudebruggenLS()->GetItems(0)->GetLengte(), 36.5);
    EXPECT_NE(vloer.GetKoudebruggenLS()->GetItems(0)->GetReference(), 0);

    // Every object of the tree has a number of its own.
    std::vector<int32_t> nummers = {dak.GetReference(), vloer.GetReference(),
                                    dak.GetDichteDelen()->GetItems(0)->GetReference(),
                                    vloer.GetDichteDelen()->GetItems(0)->GetReference(),
                                    vloer.GetKoudebruggenLS()->GetItems(0)->GetReference()};
    for (int z = 0; z < ZoneCount(); ++z)
        nummers.push_back(Zone(z).GetReference());
    std::sort(nummers.begin(), nummers.end());
    EXPECT_EQ(std::adjacent_find(nummers.begin(), nummers.end()), nummers.end());
}

TEST_F(EnEngineW, AGlazingLineBecomesATransparentPartWithItsValuesRounded)
{
    module->SetGebouwLagen(1);
    TBouwDeelMat *glas = Line(Parts().GetGevels(), "GLAS3", kZuid, 8.0);
    glas->SetOpmerkingen(QStringLiteral("Woonkamer, schuifpui met driedubbel glas naar de tuin"));
    Line(Parts().GetGevels(), "VLR2", kZuid, 30.0)->SetOpmerkingen(QStringLiteral("Gevel"));
    module->FillEngineProject();
    ASSERT_EQ(Constructies(0).Count(), 1);
    const TEpwScheidingsconstructieData &gevel = *Constructies(0).GetItems(0);
    ASSERT_EQ(gevel.GetTranspDelen()->Count(), 1);
    const TEpwTransparantDeel &raam = *gevel.GetTranspDelen()->GetItems(0);
    EXPECT_EQ(raam.GetU(), 1.65);
    EXPECT_EQ(raam.GetZTA(), 0.5);
    EXPECT_EQ(raam.GetHelling(), 90);
    EXPECT_EQ(raam.GetA(), 8.0);
    EXPECT_EQ(raam.GetOmschrijving(), QStringLiteral("Woonkamer, schuifpui met driedubbel glas naar"));
    ASSERT_EQ(gevel.GetDichteDelen()->Count(), 1);
    EXPECT_EQ(gevel.GetDichteDelen()->GetItems(0)->GetOmschrijving(), QStringLiteral("Gevel"));
    // A second line towards the same boundary adds its part to the construction.
    EXPECT_EQ(gevel.GetOppervlak(), 38.0);
}

TEST_F(EnEngineW, LinesOutsideTheEnvelopeAddNothing)
{
    module->SetGebouwLagen(2);
    Line(Parts().GetGevels(), "VLR1", kBegrenzingNvt, 50.0); // n.v.t.
    Line(Parts().GetGevels(), "VLR1", 12, 50.0);             // AOR
    Line(Parts().Vloeren(), "VLR1", 11, 50.0);               // crawl space
    Line(Parts().GetGevels(), nullptr, kZuid, 50.0);         // no product
    Line(Parts().GetGevels(), "DEUR", kZuid, 2.0);           // counted in pieces
    Line(Parts().GetGevels(), "VLR1", kZuid, 50.0, false);   // not part of the shell
    module->FillEngineProject();
    for (int z = 0; z < ZoneCount(); ++z)
        EXPECT_EQ(Constructies(z).Count(), 0) << z;
}

// ---- The calculation --------------------------------------------------------------------------------------

TEST_F(EnEngineW, TheTotalTheEpcAndTheReferenceFollowTheEngine)
{
    Schil();
    module->Calculate();
    const TEpwResultaten &engine = *Root().GetResultaten();
    ASSERT_GT(engine.GetQpresTot(), 0.0);
    EXPECT_EQ(Result().GetQpresTot()[0], engine.GetQpresTot());
    EXPECT_EQ(module->GetEPC(), engine.GetEpc());
    EXPECT_EQ(Result().GetEPGetal(), engine.GetEpc());
    EXPECT_GT(engine.GetEpc(), 0.0);
    EXPECT_EQ(Result().GetQpresToel(), engine.GetQpresToel());
    EXPECT_EQ(Result().GetQzomComf(), engine.GetQzomComf());
    EXPECT_EQ(Result().GetQprimVent()[0], engine.GetQprimVent());
    EXPECT_NEAR(Result().GetQprimVent()[1], MJPrimToKWh(engine.GetQprimVent()), 1e-9);
    EXPECT_EQ(Result().GetQprimVl()[0], engine.GetQprimVl());
    EXPECT_EQ(Result().GetQprimBev(), TEnGebrArray{});

    // The total's carriers are the posts' carriers.
    double kwh = 0.0, m3 = 0.0;
    for (const TEnGebrArray *post :
         {&Result().GetQprimVerw(), &Result().GetQprimHulpVerw(), &Result().GetQprimVent(),
          &Result().GetQprimTap(), &Result().GetQprimKoel(), &Result().GetQprimVl(), &Result().GetEnGebrApp(),
          &Result().GetQprimPv(), &Result().GetQprimCompWk(), &Result().GetEnGebrWind()}) {
        kwh += (*post)[1];
        m3 += (*post)[2];
    }
    EXPECT_NEAR(Result().GetQpresTot()[1], kwh, 1e-9);
    EXPECT_NEAR(Result().GetQpresTot()[2], m3, 1e-9);

    // The heating installation's efficiencies go back to the climate component, whose form shows them.
    const TEpwVerwarmingsInstallatie &verwarming = *Root().GetVerwarmingssystemen()->GetItems(0);
    EXPECT_EQ(Climate().GetNOpwWarmte(), verwarming.GetNOpwVerw());
    EXPECT_EQ(Climate().GetNsys(), verwarming.GetNsysVerw());

    // The reference's gas follows the engine's loss area.
    const double averlies = engine.GetAverlies();
    ASSERT_GT(averlies, 0.0);
    const double d = KWhToMJPrim(10.94 * 100.0);
    const TEnGebrArray referentie = module->GetBgebouwReferentie();
    EXPECT_NEAR(referentie[2], 2500.0 + (330.0 * 100.0 + 65.0 * averlies - d), 1e-6);
    EXPECT_NEAR(referentie[1], 0.39 * d + (60.0 * 100.0 + 4000.0) + 540.0, 1e-6);

    // A larger envelope loses more, and the figures follow.
    Line(Parts().GetGevels(), "VLR1", 1, 40.0);
    module->Calculate();
    EXPECT_GT(Root().GetResultaten()->GetAverlies(), averlies);
    EXPECT_EQ(Result().GetEPGetal(), Root().GetResultaten()->GetEpc());
    EXPECT_GT(module->GetBgebouwReferentie()[2], referentie[2]);
}

// The reference's gas counts the loss area of the module's last engine run, and only of a run that
// succeeded. A module that never calculated (as every module of a file just opened) counts none, as its
// engine's default tree has none. One whose calculation failed counts none either, as its result is
// cleared: the engine would calculate the tree the fill left half done and give that tree's loss area.
TEST_F(EnEngineW, TheReferenceCountsOnlyTheLossAreaOfASuccessfulEngineRun)
{
    Schil();
    const double d = KWhToMJPrim(10.94 * 100.0);
    const double zonderVerlies = 2500.0 + (330.0 * 100.0 - d);
    EXPECT_FALSE(Root().GetCalculated());
    EXPECT_NEAR(module->GetBgebouwReferentie()[2], zonderVerlies, 1e-6);

    module->Calculate();
    const double averlies = Root().GetResultaten()->GetAverlies();
    ASSERT_GT(averlies, 0.0);
    EXPECT_NEAR(module->GetBgebouwReferentie()[2], zonderVerlies + 65.0 * averlies, 1e-6);

    // Shading the engine cannot hold makes the fill fail; the result is cleared.
    dynamic_cast<TEnBouwGegWN *>(module->GetBouwGeg())->SetSchaduwW(woZ, 256);
    EXPECT_THROW(module->Calculate(), ERangeError);
    EXPECT_FALSE(Root().GetCalculated());
    EXPECT_EQ(Result().GetQpresTot(), TEnGebrArray{});
    EXPECT_NEAR(module->GetBgebouwReferentie()[2], zonderVerlies, 1e-6);
}

TEST_F(EnEngineW, TheImportMethodLeavesTheEngineAlone)
{
    Schil();
    module->Calculate();
    const QByteArray tree = AlsTekst(Root());
    scenario.Methode = rmImpNPR5129;
    module->ShowOrHidKidsForRekenMethod();
    module->GetNPR5129()->SetEPC(0.6);
    module->Calculate();
    EXPECT_EQ(Result().GetEPGetal(), 0.6);
    EXPECT_EQ(AlsTekst(Root()), tree);
}

namespace {

// A module whose engine fill fails, as a fill does on a value the engine cannot hold.
class TFailingModule : public TEnModule_WN_UI {
public:
    using TEnModule_WN_UI::TEnModule_WN_UI;
    void FillEngineProject() override { throw ERangeError(QStringLiteral("Range check error")); }
};

} // namespace

TEST(EnEngineWReference, AFailedCalculationOfTheReferenceLeavesTheImportMethod)
{
    PriceScope prices{1.0};
    TScenarioStub scenario;
    auto *module = scenario.Make<TFailingModule>();
    scenario.Methode = rmImpNPR5129;
    TRefInvoerFields fields;
    fields.SetLengKopGevel(6.0);
    fields.SetLengLangsGevel(10.0);
    EXPECT_THROW(module->GenRefModuleRijtjes(fields), ERangeError);
    EXPECT_EQ(scenario.Methode, rmImpNPR5129);
    EXPECT_EQ(module->GetRekenMethode(), rmImpNPR5129);
}

TEST_F(EnEngineW, ADwellingCalculatedBetweenTwoUtilityCalculationsLeavesTheUtilityAsItWas)
{
    TScenarioStub kantoorScenario;
    TGebruiksFunctie kantoor;
    kantoor.SetID(gfKantoor);
    kantoor.SetEPCEis(1.5);
    auto *utility = kantoorScenario.Make<TEnModule_UN_UI>();
    utility->SetGebruiksFunctie(&kantoor);
    utility->SetAg(1000.0);
    utility->SetGebouwLagen(2);
    utility->ShowOrHidKidsForRekenMethod();
    utility->Calculate();
    const TResultDataEnGeb &eerst = *utility->GetResultDataEn();
    const TEnGebrArray totaal = eerst.GetQpresTot();
    const double epc = eerst.GetEPGetal();
    const QByteArray tree = AlsTekst(*utility->GetEpuProjectData());
    ASSERT_GT(totaal[0], 0.0);

    Schil();
    module->SetGebouwLagen(3);
    module->Calculate();
    ASSERT_GT(Result().GetQpresTot()[0], 0.0);

    utility->Calculate();
    EXPECT_EQ(utility->GetResultDataEn()->GetQpresTot(), totaal);
    EXPECT_EQ(utility->GetResultDataEn()->GetEPGetal(), epc);
    EXPECT_EQ(AlsTekst(*utility->GetEpuProjectData()), tree);
}

// ---- The export -------------------------------------------------------------------------------------------

TEST_F(EnEngineW, TheExportReadsBackAsTheTreeOfTheLastCalculation)
{
    Schil();
    module->SetGebouwLagen(3);
    module->Calculate();
    QByteArray bytes = ExportOverAnOldFile(QStringLiteral("woning.epw"),
                                           [this](const QString &file) { module->ExpToNPR5129(file); });
    TEpwProjectData gelezen(nullptr);
    QBuffer in(&bytes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    gelezen.LoadFromStream(in);
    EXPECT_EQ(gelezen.GetGegevensZones()->Count(), 3);
    // The calculated tree writes the loss areas it found too; the tree read back has them once it has
    // calculated, and is the same tree in every other respect.
    gelezen.Calculate();
    EXPECT_EQ(AlsTekst(gelezen), AlsTekst(Root()));
    EXPECT_EQ(gelezen.GetResultaten()->GetEpc(), Root().GetResultaten()->GetEpc());
}

TEST_F(EnEngineW, AnExportOntoAFullDiskSaysTheDiskIsFull)
{
    Schil();
    module->Calculate();
    ExpectAFullDiskNamedAsSuch([this](QIODevice &file) { module->GetEpwProjectData()->SaveToStream(file); });
}

TEST_F(EnEngineW, AnExportThatFailsHalfwayLeavesTheOldFile)
{
    Schil();
    module->Calculate();
    ExpectTheOldFileAfterAFailedExport(QStringLiteral("woning.epw"),
                                       [this](const QString &, const QString &file) {
                                           EXPECT_THROW(module->ExpToNPR5129(file), EStreamError);
                                       });
}
