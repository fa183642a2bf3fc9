// The climatisation systems with their zones, the installations, collectors, PV fields, infiltration and
// heat capacity survive the component stream: every value that differs from what a new object holds, and
// those that equal a stored default.
#include "EpuTestRoot.h"

#include "engines/utility/UDBev.h"
#include "engines/utility/UDCapaci.h"
#include "engines/utility/UDColl.h"
#include "engines/utility/UDInfil.h"
#include "engines/utility/UDKlim.h"
#include "engines/utility/UDKoel.h"
#include "engines/utility/UDSector.h"
#include "engines/utility/UDVerw.h"

#include <gtest/gtest.h>

namespace {

// Each Fill method hangs its own top-level parts under the shared root and calls no other, so a
// test can combine the ones it needs. The order of the calls changes the order of the parts and
// the numbers drawn from root.NextReference(); the tests compare the tree with its own copy, so
// they do not depend on the exact numbers.
class UdInstallatiesRoundTrip : public EpuTreeTest {
protected:
    // One system with two sectors, two functions and a common space serving both, and a second system;
    // an adjacent unheated space that a construction borders on.
    void FillKlimatisering()
    {
        // The unheated space comes first because a construction of the first sector further down
        // stores its reference number, which has to be drawn by then. Its code B returns in the
        // orientation text that the last test expects, AOR-B.
        auto *aors = root.CreateChild<TEpuAorsData>(QStringLiteral("AORs"));
        auto *aor = aors->CreateChild<TEpuAorData>();
        aor->SetReference(root.NextReference());
        aor->SetCode(QStringLiteral("B"));
        aor->SetOmschrijving(QStringLiteral("Berging"));
        aor->GetScheidingsConstructies()->GetItems(0)->SetOppervlak(12);

        auto *systemen =
            root.CreateChild<TEpuKlimatiseringssystemenData>(QStringLiteral("Klimatiseringssystemen"));
        // A new list comes with one system, which in turn has one sector and one function, so
        // items 0 are filled in here rather than created.
        TEpuKlimatiseringssysteemData &systeem = *systemen->GetItems(0);
        systeem.SetKoelingAanwezig(true);
        systeem.SetKeuzeLuchttoevoer(2);
        systeem.SetKeuzeLuchtafvoer(1);
        systeem.SetKeuzeKoudetransport(2);
        systeem.SetIndividueleRegeling(true);
        systeem.SetNAfgVerw(0.95);

        TEpuEnergiesectorData &eerste = *systeem.GetSectoren()->GetItems(0);
        eerste.SetOmschrijving(QStringLiteral("Kantoren"));
        eerste.SetRefVerwarming(9);
        eerste.SetRefBevochtiging(11);
        eerste.SetTappuntWarmwater(false);
        eerste.SetAgBev(150);
        eerste.SetNsysKoel(2.5);
        // A value other than 0, so that the 0.0 expected from the object read shows the property
        // was left out of the stream.
        eerste.SetOpenQiApp(8); // not streamed
        // The orientation of a construction can hold the reference number of an adjacent space;
        // GetOrientatieStr then has to find that space in the tree it belongs to.
        eerste.GetScheidingsConstructies()->GetItems(1)->SetOrientatie(aor->GetReference());
        eerste.GetInfiltratie()->SetQv10KarM2(0.8);
        eerste.GetCapaciteit()->SetPlafond(1);
        eerste.GetCapaciteit()->GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>()->SetDichtheid(
            1200);
        TEpuVentilatieData &ventilatie = *eerste.GetVentilatie();
        ventilatie.SetBuitenlucht(3);
        ventilatie.SetKeuzeWtw(2);
        ventilatie.SetKoudeLaden(true);
        ventilatie.SetQvMin(420);
        ventilatie.SetPHulpWTW(0.15);
        ventilatie.SetOpenFvent(0.7); // not streamed
        TEpuVerlichtingsData &verlichting = *eerste.GetVerlichting();
        verlichting.SetRegelingForfaitair(2);
        verlichting.SetRegelingVerlichting(0);
        verlichting.SetVermogenPerM2(9.5);
        verlichting.SetAanwezigheidsDetectie(true);
        verlichting.SetOpenTDag(2000); // not streamed
        auto *licht = verlichting.GetVerlichtingssectoren()->CreateChild<TEpuVerlichtingsSectorData>();
        licht->SetRegelingVerlichting(4);
        licht->SetAVerlichting(200);
        licht->SetADaglicht(60);
        licht->SetFRegelDaglicht(0.7);

        auto *tweede = systeem.GetSectoren()->CreateChild<TEpuEnergiesectorData>();
        // The number has to be set before the second function copies it with GetReference() below,
        // or that function would not point at this sector.
        tweede->SetReference(root.NextReference());
        tweede->SetCode(QStringLiteral("2"));
        tweede->SetRefKoeling(10);

        // This function came with the system and already points at the first sector, so its 750.5
        // counts there without a SetRefSector. The 300 of the second function goes to the second
        // sector and the 95 of the third to the first.
        TEpuGebouwfunctieData &kantoor = *systeem.GetFuncties()->GetItems(0);
        kantoor.SetAgVerw(750.5);
        kantoor.SetAgVerblijf(600);
        auto *onderwijs = systeem.GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        onderwijs->SetReference(root.NextReference());
        onderwijs->SetCode(QStringLiteral("2"));
        onderwijs->SetGebouwfunctie(5);
        onderwijs->SetAgVerw(300);
        onderwijs->SetRefSector(tweede->GetReference());
        auto *algemeen = systeem.GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        algemeen->SetReference(root.NextReference());
        algemeen->SetCode(QStringLiteral("3"));
        algemeen->SetGebouwfunctie(12);
        algemeen->SetAgVerw(95);
        algemeen->SetAgWoon(40);
        algemeen->SetRefSector(eerste.GetReference());
        // An assignment names both the system and the function. The order of the list matters to
        // the last test, which expects entry 1 to point at function 1 of the system.
        for (const int32_t bediend : {kantoor.GetReference(), onderwijs->GetReference()}) {
            auto *aangewezen = algemeen->GetAangewezenFuncties()->CreateChild<TEpuAangewezenfunctieData>();
            aangewezen->SetRefKlimSysteem(systeem.GetReference());
            aangewezen->SetRefFunctie(bediend);
        }

        auto *ander = systemen->CreateChild<TEpuKlimatiseringssysteemData>();
        ander->SetReference(root.NextReference());
        ander->SetCode(QStringLiteral("B"));
    }

    void FillInstallaties()
    {
        auto *verwarming =
            root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
        TEpuVerwarmingsSysteemData &systeem = *verwarming->GetItems(0);
        systeem.SetLeveringOpAfstand(true);
        systeem.SetNcircVerw(0.95);
        systeem.SetNdistrVerw(0.9);
        systeem.SetAantalWaakvlammen(2);
        systeem.SetMeerdereToestellen(true);
        systeem.SetMethodeNdistr(mnvUitgebreid);
        systeem.SetPcircAlg(1.5);
        systeem.SetLcircAlg(20);
        systeem.SetOwdExtern(0.25);
        systeem.SetNsysVerw(0.8); // not streamed
        TEpuVerwarmingsToestelData &preferent = *systeem.GetPreferent();
        preferent.SetToestel(5);
        preferent.SetVermogen(120);
        preferent.SetWkType(2);
        preferent.SetWkLeidingen(1);
        preferent.SetNopwVerw(0.95);
        // A new appliance holds 0, so leaving out the 1 is only right if reading puts the stream
        // default back; the first test checks that the copy gives 1.
        preferent.SetBronCO2(1); // the stream default: left out
        // No other CO2 source set in this method is 3, so finding BronCO2 = 3 in the text can be
        // put down to this appliance.
        systeem.GetNietPreferent()->SetBronCO2(3);
        systeem.GetNietPreferent()->SetHrKetelTemp(2);
        auto *tweede = verwarming->CreateChild<TEpuVerwarmingsSysteemData>();
        tweede->SetReference(root.NextReference());
        tweede->SetOmschrijving(QStringLiteral("Stadsverwarming"));
        // Code 6 is what GetExterneLevering looks for in the preferent appliance. The first system
        // has 5 there, so the look-up has to give this second one.
        tweede->GetPreferent()->SetToestel(6);
        tweede->GetPreferent()->SetDerdenType(1);

        auto *koeling = root.CreateChild<TEpuKoelingData>(QStringLiteral("Koeling"));
        auto *compressie = koeling->GetMachinesCompressie()->CreateChild<TEpuMachineCompressieData>();
        compressie->SetVermogen(250);
        compressie->SetAantal(2);
        koeling->GetMachinesAbsorptie()->CreateChild<TEpuMachineAbsorptieData>()->SetAantal(1);
        koeling->GetMachinesOpslag()->CreateChild<TEpuMachineOpslagData>()->SetPhiBron(75.5);
        koeling->GetMachinesWarmtepomp()->CreateChild<TEpuMachineWarmtepompData>()->SetVermogen(40);
        auto *koelsysteem = koeling->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
        koelsysteem->SetReference(root.NextReference());
        koelsysteem->SetOmschrijving(QStringLiteral("Koelsysteem 1"));
        koelsysteem->SetMeerdereToestellen(true);
        koelsysteem->GetEersteToestel()->SetNopwKoel(3.5);
        koelsysteem->GetTweedeToestel()->SetToestel(2);
        koelsysteem->GetTweedeToestel()->SetWarmtelevering(1);
        koelsysteem->GetTweedeToestel()->SetWarmtekracht(1);
        koelsysteem->GetTweedeToestel()->SetBronCO2(2);

        auto *bevochtiging =
            root.CreateChild<TEpuBevochtigingsSystemenData>(QStringLiteral("Bevochtigingssystemen"));
        auto *bev = bevochtiging->CreateChild<TEpuBevochtigingsSysteemData>();
        bev->SetReference(root.NextReference());
        bev->SetOmschrijving(QStringLiteral("Stoombevochtiger"));
        bev->SetKeuzeVoeding(2);
        bev->SetKeuzeVochtterug(1);
        bev->SetTypeBevochtiging(4);
        bev->SetNopwBev(0.9);
        bev->SetBronCO2(4);
        bevochtiging->CreateChild<TEpuBevochtigingsSysteemData>()->SetBronCO2(1);
    }

    void FillCollectoren()
    {
        auto *tapwater = root.CreateChild<TEpuCollectorenTapwaterData>(QStringLiteral("CollectorenTapwater"));
        auto *tap = tapwater->CreateChild<TEpuCollectorTapwaterData>();
        tap->SetOmschrijving(QStringLiteral("Zonneboiler"));
        tap->SetOrientatie(2);
        tap->SetHelling(45);
        tap->SetAzeTap(4.2);
        auto *verwarming =
            root.CreateChild<TEpuCollectorenVerwarmingData>(QStringLiteral("CollectorenVerwarming"));
        auto *verw = verwarming->CreateChild<TEpuCollectorVerwarmingData>();
        verw->SetReferenceSector(5);
        verw->SetRefKlimaatsysteem(7);
        verw->SetAze(12.5);
        auto *pv = root.CreateChild<TEpuPvCellenData>(QStringLiteral("PvCellen"));
        // The method belongs to the list itself, not to one of its fields, so the list has to
        // stream its own property as well as its children.
        pv->SetPvCellenBepaling(pbEpuNEN5128);
        auto *veld = pv->CreateChild<TEpuPvCelData>();
        veld->SetOmschrijving(QStringLiteral("Dak oost"));
        veld->SetSysteemType(2);
        veld->SetOrientatie(7);
        veld->SetHelling(20);
        veld->SetApv(35);
        veld->SetSpv(125);
        veld->SetRFpv(0.75);
        veld->SetBeschaduwing(1);
        veld->SetOverstek2(15);
        veld->SetBelemmering4(22.5);
    }

    void FillGebouw()
    {
        auto *infiltratie = root.CreateChild<TEpuInfiltratieGebouwData>(QStringLiteral("InfiltratieGebouw"));
        infiltratie->SetMethode(ibSector);
        infiltratie->SetQv10KarM2(0.625);
        infiltratie->SetKierklasse(2);
        infiltratie->SetDeurenMetTochtsluis(3);
        infiltratie->SetDeurenZonderTochtsluis(1);
        auto *capaciteit = root.CreateChild<TEpuCapaciteitGebouwData>(QStringLiteral("CapaciteitGebouw"));
        capaciteit->SetNiveau(cbSector);
        capaciteit->SetMethode(cbEpuWerkelijk);
        capaciteit->SetVloer(2);
        capaciteit->SetPlafond(1);
        // Gives the four factors and no capacity per square metre: 250 x 840 x 0.1 x 2400 =
        // 50,400,000, and divided by 1000 that is the 50400 the first test expects.
        auto *beton = capaciteit->GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>();
        beton->SetOmschrijving(QStringLiteral("Betonvloer"));
        beton->SetOppervlak(250);
        beton->SetSoortelijkeWarmte(840);
        beton->SetWerkzameDikte(0.1);
        beton->SetDichtheid(2400);
        auto *gips = capaciteit->GetMaterialen()->CreateChild<TEpuCapaciteitMateriaalData>();
        gips->SetOmschrijving(QStringLiteral("Gipsplaat"));
        gips->SetOppervlak(80);
        // Here the capacity per square metre is given and the specific heat, thickness and density
        // are left alone: 80 x 9.5 = 760.
        gips->SetCapaciteitPerM2(9.5);
        // These sector parts hang directly under the root, while FillKlimatisering reaches a
        // sector's capacity and infiltration through the sector, so streaming them must not rely
        // on a sector as owner.
        auto *sector = root.CreateChild<TEpuCapaciteitSectorData>(QStringLiteral("Capaciteit"));
        sector->SetVloer(1);
        root.CreateChild<TEpuInfiltratieSectorData>(QStringLiteral("Infiltratie"))->SetNaadlengte(3);
    }
};

// Leaves out FillKlimatisering, so a failure here does not depend on the climatisation systems.
// Equal text proves only what the text shows; values left out of it are checked afterwards through
// the objects read.
TEST_F(UdInstallatiesRoundTrip, AFilledTreeReadsBackUnchanged)
{
    FillInstallaties();
    FillCollectoren();
    FillGebouw();
    const QByteArray binary = BinaryOf(root);
    const std::unique_ptr<TEpuTestRoot> read = ReadBinaryAs<TEpuTestRoot>(binary);
    // An ASSERT ends the test at once, which is needed because the next lines dereference the
    // pointer; the same goes for the later ones on the parts found.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(TextOf(*read), TextOf(root));

    // What the text shows, and what it leaves out.
    const QString text = TextOf(root);
    EXPECT_TRUE(text.contains(QStringLiteral("MethodeNdistr = mnvUitgebreid")));
    EXPECT_TRUE(text.contains(QStringLiteral("BronCO2 = 3")));
    EXPECT_FALSE(text.contains(QStringLiteral("NsysVerw")));

    // The values reached through the objects read.
    auto *verwarming = read->Find<TEpuVerwarmingsSystemenData>();
    ASSERT_NE(verwarming, nullptr);
    ASSERT_EQ(verwarming->Count(), 2);
    EXPECT_EQ(verwarming->GetItems(0)->GetPreferent()->GetBronCO2(), 1);
    EXPECT_EQ(verwarming->GetItems(0)->GetNsysVerw(), 0.0);
    // Looks up by the appliance codes 5 and 6 in the copy and compares addresses, so the system
    // found must be the copy's own and not merely an equal one.
    EXPECT_EQ(verwarming->GetExterneLevering(), verwarming->GetItems(1));
    auto *koeling = read->Find<TEpuKoelingData>();
    ASSERT_NE(koeling, nullptr);
    ASSERT_NE(koeling->GetKoelmachines(), nullptr);
    EXPECT_EQ(koeling->GetKoelmachines()->GetItems(0)->GetTweedeToestel()->GetToestel(), 2);
    auto *capaciteit = read->Find<TEpuCapaciteitGebouwData>();
    ASSERT_NE(capaciteit, nullptr);
    EXPECT_DOUBLE_EQ(capaciteit->GetMaterialen()->GetItems(0)->GetCapaciteit(), 50400);
    EXPECT_DOUBLE_EQ(capaciteit->GetMaterialen()->GetItems(1)->GetCapaciteit(), 760);
}

// Nothing is set here, which tests the children a constructor makes by itself. A new heating list
// already holds a system; if reading added the streamed one beside it, the copy would show two and
// the texts would differ.
TEST_F(UdInstallatiesRoundTrip, NewObjectsReadBackAsNew)
{
    root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
    root.CreateChild<TEpuKoelingData>(QStringLiteral("Koeling"))
        ->GetKoelmachines()
        ->CreateChild<TEpuKoelsysteemData>();
    root.CreateChild<TEpuPvCellenData>(QStringLiteral("PvCellen"))->CreateChild<TEpuPvCelData>();
    root.CreateChild<TEpuCapaciteitGebouwData>(QStringLiteral("CapaciteitGebouw"));
    const std::unique_ptr<TEpuTestRoot> read = ReadBinaryAs<TEpuTestRoot>(BinaryOf(root));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(TextOf(*read), TextOf(root));
    // A new appliance's CO2 source, 0, is not the stream default 1, so it is written.
    EXPECT_TRUE(TextOf(root).contains(QStringLiteral("BronCO2 = 0")));
}

// Needs FillKlimatisering for the checks after the comparison, which follow references and owners;
// equal text alone would not show that those links work in the copy.
TEST_F(UdInstallatiesRoundTrip, ASystemWithItsZonesAndInstallationsReadsBackUnchanged)
{
    FillKlimatisering();
    FillInstallaties();
    FillCollectoren();
    FillGebouw();
    const std::unique_ptr<TEpuTestRoot> read = ReadBinaryAs<TEpuTestRoot>(BinaryOf(root));
    ASSERT_NE(read, nullptr);
    const QString text = TextOf(root);
    EXPECT_EQ(TextOf(*read), text);
    for (const char *open : {"OpenQiApp", "OpenFvent", "OpenTDag"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(open))) << open;

    // The objects read find each other again: the areas and powers they take from their owners.
    auto *systemen = read->Find<TEpuKlimatiseringssystemenData>();
    ASSERT_NE(systemen, nullptr);
    ASSERT_EQ(systemen->Count(), 2);
    TEpuKlimatiseringssysteemData &systeem = *systemen->GetItems(0);
    ASSERT_EQ(systeem.GetSectoren()->Count(), 2);
    const TEpuEnergiesectorData &eerste = *systeem.GetSectoren()->GetItems(0);
    // Functions 0 and 2 refer to the first sector: 750.5 + 95 = 845.5. The system adds the 300 of
    // the second sector and so comes to 1145.5.
    EXPECT_DOUBLE_EQ(eerste.GetAgVerw(), 845.5);
    EXPECT_DOUBLE_EQ(eerste.GetAgKoel(), 845.5);
    EXPECT_DOUBLE_EQ(systeem.GetAgVerw(), 1145.5);
    // The lighting takes the area from its sector: 845.5 x 9.5 x 0.001 = 8.03225. The area of 200
    // given to the lighting sector does not enter.
    EXPECT_DOUBLE_EQ(eerste.GetVerlichting()->GetVermogen(), 845.5 * 9.5 * 0.001);
    EXPECT_EQ(eerste.GetOpenQiApp(), 0.0);
    // The construction stores a number; B is the code of the space with that number, found in the
    // copy's own tree.
    EXPECT_EQ(eerste.GetScheidingsConstructies()->GetItems(1)->GetOrientatieStr(),
              QStringLiteral("AOR-B, boven"));
    const TEpuGebouwfunctieData &algemeen = *systeem.GetFuncties()->GetItems(2);
    EXPECT_TRUE(algemeen.GetIsAlgemeneRuimte());
    ASSERT_EQ(algemeen.GetAangewezenFuncties()->Count(), 2);
    EXPECT_EQ(algemeen.GetAangewezenFuncties()->GetItems(1)->GetRefFunctie(),
              systeem.GetFuncties()->GetItems(1)->GetReference());
}

} // namespace
