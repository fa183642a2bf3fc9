// The root of the dwelling engine: its default tree, its stream, its calculation entry and its results.
#include "EpwTestTree.h"

#include "engines/dwelling/EpwRegistration.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Numbers are given in the order of creation: the zone's three constructions take 1 to 3, the zone
// itself 4, and heating, hot water and ventilation 5, 6 and 7. Reordering that creation would
// change the numbers in new trees.
TEST(EpwRoot, ANewRootHoldsTheDefaultTree)
{
    TEpwProjectData root(nullptr);
    EXPECT_EQ(root.GetDataversie(), QStringLiteral("V2.0"));
    EXPECT_EQ(root.GetProgversie(), QStringLiteral("V2.10"));
    EXPECT_EQ(root.GetProjectGegevens()->GetProjectOmschrijving(), QStringLiteral("<Nieuw project>"));
    EXPECT_EQ(root.GetProjectGegevens()->GetEpc_eis(), 0.8);

    // Stops the test when the zone is absent, since the lines below take item 0 without a check.
    ASSERT_EQ(root.GetGegevensZones()->Count(), 1);
    const TEpwZone *zone = FirstZone(root);
    EXPECT_EQ(zone->GetOmschrijving(), QStringLiteral("Verwarmde zone 1"));
    EXPECT_EQ(zone->GetSoortZone(), tzEpwVerwarmd);
    EXPECT_EQ(zone->GetReference(), 4);
    const TEpwScheidingsconstructiesData *constructies = zone->GetScheidingsconstructies();
    ASSERT_EQ(constructies->Count(), 3);
    const char *namen[] = {"Gevel 1", "Dak 1", "Vloer 1"};
    // The boundary is coded in one number: the facade has -1, the roof 0 and the floor -12, in the
    // order of the names above. A neighbouring zone is given by its reference number in the same
    // field.
    const int32_t grenzen[] = {-1, 0, -12};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(constructies->GetItems(i)->GetOmschrijving(), QString::fromUtf8(namen[i]));
        EXPECT_EQ(constructies->GetItems(i)->GetBegrenzing(), grenzen[i]);
        EXPECT_EQ(constructies->GetItems(i)->GetReference(), i + 1);
    }
    // The zone points to its heating installation by reference number, 5, not by list position.
    // Its ventilation field starts at 0, although the tree does hold a ventilation system with
    // number 7.
    EXPECT_EQ(zone->GetGebruikVerwarmingsInstallatie(), 5);
    EXPECT_EQ(zone->GetGebruikVentilatieSysteem(), 0);
    ASSERT_EQ(root.GetVerwarmingssystemen()->Count(), 1);
    const TEpwVerwarmingsInstallatie *verwarming = root.GetVerwarmingssystemen()->GetItems(0);
    EXPECT_EQ(verwarming->GetCode(), QStringLiteral("1"));
    EXPECT_EQ(verwarming->GetOmschrijving(), QStringLiteral("Verwarming 1"));
    EXPECT_EQ(verwarming->GetReference(), 5);
    ASSERT_EQ(root.GetWarmtapwatersystemen()->Count(), 1);
    const TEpwWarmtapwaterInstallatie *tapwater = root.GetWarmtapwatersystemen()->GetItems(0);
    EXPECT_EQ(tapwater->GetCode(), QStringLiteral("1"));
    EXPECT_EQ(tapwater->GetOmschrijving(), QStringLiteral("Tapwater 1"));
    EXPECT_EQ(tapwater->GetReference(), 6);
    ASSERT_EQ(root.GetVentilatieSystemen()->Count(), 1);
    const TEpwVentilatieSysteem *ventilatie = root.GetVentilatieSystemen()->GetItems(0);
    EXPECT_EQ(ventilatie->GetCode(), QStringLiteral("1"));
    EXPECT_EQ(ventilatie->GetOmschrijving(), QStringLiteral("Ventilatie 1"));
    EXPECT_EQ(ventilatie->GetReference(), 7);
    // The source remembers the last number given; the next object gets 8.
    EXPECT_EQ(root.GetReference()->GetLastReference(), 7);
    // The list's type is spelled out because the six pointers are of different classes, from which
    // a bare braced list could not deduce a type.
    for (const TEpBaseData *leeg : std::initializer_list<const TEpBaseData *>{
             root.GetVentilatoren(), root.GetZonnecollectoren(), root.GetPvCellen(),
             root.GetZonnecollectorenReg(), root.GetKoeling(), root.GetBevochtigingssystemen()})
        EXPECT_EQ(leeg->ComponentCount(), 0);

    // The children in the order of the stream, each named like the property that holds it.
    QStringList names;
    for (const TEpComponent *child : root.Components())
        names << child->GetName();
    // A child moved, added or renamed changes the stream as well as this list, so the golden text
    // below must change along with it.
    EXPECT_EQ(names, QStringList({"Reference", "ProjectGegevens", "GegevensZones", "InfiltratieData",
                                  "CapaciteitData", "Verwarmingssystemen", "Warmtapwatersystemen",
                                  "VentilatieSystemen", "Ventilatoren", "Zonnecollectoren", "PvCellen",
                                  "ZonnecollectorenReg", "Koeling", "Bevochtigingssystemen", "BijdrageWkk",
                                  "CO2emissie", "Resultaten"}));
    // These two describe the dwelling as a whole and exist beside the ones the zone holds for
    // itself.
    EXPECT_NE(root.GetInfiltratieData()->GetInfiltratieWoning(), nullptr);
    EXPECT_NE(root.GetCapaciteitData()->GetCapaciteitWoning(), nullptr);
    // Building the tree and the reads above leave it uncalculated; the calculation starts when a
    // result is first asked for.
    EXPECT_FALSE(root.GetCalculated());
}

// The text form of a new root: both versions written, every value at its stored default left out, and the
// integers, Booleans and enumerations always written.
const char *const kNewRootText = R"(object TEpwProjectData
  Version = 256
  Reference = Reference
  Dataversie = 'V2.0'
  Progversie = 'V2.10'
  ProjectGegevens = ProjectGegevens
  GegevensZones = GegevensZones
  InfiltratieData = InfiltratieData
  CapaciteitData = CapaciteitData
  Verwarmingssystemen = Verwarmingssystemen
  Warmtapwatersystemen = Warmtapwatersystemen
  VentilatieSystemen = VentilatieSystemen
  Ventilatoren = Ventilatoren
  Zonnecollectoren = Zonnecollectoren
  PvCellen = PvCellen
  ZonnecollectorenReg = ZonnecollectorenReg
  Koeling = Koeling
  Bevochtigingssystemen = Bevochtigingssystemen
  BijdrageWkk = BijdrageWkk
  CO2emissie = CO2emissie
  Resultaten = Resultaten
  LastPrintMode = 0
  object Reference: TReferenceData
    Version = 256
    Reference = 0
    LastReference = 7
  end
  object ProjectGegevens: TEpwProjectGegevensData
    Version = 256
    Reference = 0
    SoortBouwwerk = tbEpwWoning
    SamenvattingsInfo = SamenvattingsInfo
    object SamenvattingsInfo: TSamenvattingsInfo
      Version = 256
      Reference = 0
    end
  end
  object GegevensZones: TEpwZonesData
    Version = 256
    Reference = 0
    KoudebrugMethode = kmKoudebrugForfaitair
    object TEpwZone
      Version = 256
      Reference = 4
      SoortZone = tzEpwVerwarmd
      Omschrijving = 'Verwarmde zone 1'
      Scheidingsconstructies = Scheidingsconstructies
      Ventilatie = Ventilatie
      InfiltratieZone = InfiltratieZone
      CapaciteitZone = CapaciteitZone
      GebruikVerwarmingsInstallatie = 5
      GebruikVentilatieSysteem = 0
      GebruikBevochtigingsInstallatie = 0
      GebruikKoeling = False
      object Ventilatie: TEpwVentilatie
        Version = 256
        Reference = 0
        KeuzeVentilatorForfaitair = 0
        Ventilatievoorziening = 0
        Warmteterugwinning = 0
        VoorverwarmingLucht = 0
        UitschakelingBewoners = 0
        ToevoerInZomer = 0
        BypassAanwezig = 0
      end
      object InfiltratieZone: TEpwInfiltratieZone
        Version = 256
        Reference = 0
        BouwType = 0
        Binnenspouwblad = 0
        Buitenspouwblad = 0
        WoningType = 0
        BouwKwaliteit = 0
      end
      object CapaciteitZone: TEpwCapaciteitZone
        Version = 256
        Reference = 0
        BouwKwaliteit = 0
      end
      object Scheidingsconstructies: TEpwScheidingsconstructiesData
        Version = 256
        Reference = 0
        object TEpwScheidingsconstructieData
          Version = 256
          Reference = 1
          Omschrijving = 'Gevel 1'
          Begrenzing = -1
          Orientatie = 0
          KoudebruggenLD = KoudebruggenLD
          KoudebruggenLS = KoudebruggenLS
          DichteDelen = DichteDelen
          TranspDelen = TranspDelen
          object DichteDelen: TEpwDichteDelen
            Version = 256
            Reference = 0
          end
          object TranspDelen: TEpwTranspDelen
            Version = 256
            Reference = 0
          end
          object KoudebruggenLD: TEpwKoudebruggenLD
            Version = 256
            Reference = 0
          end
          object KoudebruggenLS: TEpwKoudebruggenLS
            Version = 256
            Reference = 0
          end
        end
        object TEpwScheidingsconstructieData
          Version = 256
          Reference = 2
          Omschrijving = 'Dak 1'
          Begrenzing = 0
          Orientatie = 0
          KoudebruggenLD = KoudebruggenLD
          KoudebruggenLS = KoudebruggenLS
          DichteDelen = DichteDelen
          TranspDelen = TranspDelen
          object DichteDelen: TEpwDichteDelen
            Version = 256
            Reference = 0
          end
          object TranspDelen: TEpwTranspDelen
            Version = 256
            Reference = 0
          end
          object KoudebruggenLD: TEpwKoudebruggenLD
            Version = 256
            Reference = 0
          end
          object KoudebruggenLS: TEpwKoudebruggenLS
            Version = 256
            Reference = 0
          end
        end
        object TEpwScheidingsconstructieData
          Version = 256
          Reference = 3
          Omschrijving = 'Vloer 1'
          Begrenzing = -12
          Orientatie = 0
          KoudebruggenLD = KoudebruggenLD
          KoudebruggenLS = KoudebruggenLS
          DichteDelen = DichteDelen
          TranspDelen = TranspDelen
          object DichteDelen: TEpwDichteDelen
            Version = 256
            Reference = 0
          end
          object TranspDelen: TEpwTranspDelen
            Version = 256
            Reference = 0
          end
          object KoudebruggenLD: TEpwKoudebruggenLD
            Version = 256
            Reference = 0
          end
          object KoudebruggenLS: TEpwKoudebruggenLS
            Version = 256
            Reference = 0
          end
        end
      end
    end
  end
  object InfiltratieData: TEpwInfiltratieData
    Version = 256
    Reference = 0
    MethodeInfiltratieBepaling = ibEpwWoning
    InfiltratieWoning = InfiltratieWoning
    object InfiltratieWoning: TEpwInfiltratieZone
      Version = 256
      Reference = 0
      BouwType = 0
      Binnenspouwblad = 0
      Buitenspouwblad = 0
      WoningType = 0
      BouwKwaliteit = 0
    end
  end
  object CapaciteitData: TEpwCapaciteitData
    Version = 256
    Reference = 0
    MethodeCapaciteitBepaling = cbEpwWoning
    CapaciteitWoning = CapaciteitWoning
    object CapaciteitWoning: TEpwCapaciteitZone
      Version = 256
      Reference = 0
      BouwKwaliteit = 0
    end
  end
  object Verwarmingssystemen: TEpwVerwarmingData
    Version = 256
    Reference = 0
    object TEpwVerwarmingsInstallatie
      Version = 256
      Reference = 5
      Code = '1'
      Omschrijving = 'Verwarming 1'
      ReferenceTapwater = 0
      Preferent = Preferent
      NietPreferent = NietPreferent
      Hulpenergie = Hulpenergie
      MeerdereToestellen = False
      Bemetering = True
      Afleverset = False
      LeveringOpAfstand = False
      Leidingen = False
      Doublet = False
      MethodeNdistr = mnvForfaitair
      TypeVerwarmingslichaam = 3
      Buffervat = False
      object Preferent: TPreferentType
        Version = 256
        Reference = 0
        Toestel = 0
        ToestelType = 0
        AanvoerTemp = 0
        BronWarmtepomp = 0
        VermogenWkk = 0
        TypeKwal = 0
        BronCO2 = 0
      end
      object NietPreferent: TPreferentType
        Version = 256
        Reference = 0
        Toestel = 0
        ToestelType = 0
        AanvoerTemp = 0
        BronWarmtepomp = 0
        VermogenWkk = 0
        TypeKwal = 0
        BronCO2 = 0
      end
      object Hulpenergie: TEpwHulpenergieData
        Version = 256
        Reference = 0
        AantalWaakvlam = 0
        Ventilator = False
        Elektronica = False
        PompAanwezig = False
        PompRegeling = False
        WpPompAanwezig = False
        WpPompRegeling = False
        Buffervat = False
        WkkPompBinnen = False
        WkkPompBuiten = False
        PompBuiten = False
        UseBijlageL = False
      end
    end
  end
  object Warmtapwatersystemen: TEpwWarmtapwaterData
    Version = 256
    Reference = 0
    MethodeWarmwaterBepaling = wbEpwAansluitpunten
    object TEpwWarmtapwaterInstallatie
      Version = 256
      Reference = 6
      Code = '1'
      Omschrijving = 'Tapwater 1'
      Toesteltype = ttIndividueel
      Opwekkingstoestel = 0
      Additioneeltoestel = 0
      ReferenceVerwarming = 0
      ToepassingsKlasse = 0
      BronCO2 = 0
      BronCO2Add = 0
      BerekeningsMethode = bmForfaitair
      LeidinglengtenForfaitair = True
      AantalAansluitpuntenBadr = 0
      AantalAansluitpuntenAanr = 0
      AanrechtInwDiameter = 1
      DwtwAanwezig = False
      DwtwTypeAanlsuiting = 0
    end
  end
  object VentilatieSystemen: TEpwVentilatieData
    Version = 256
    Reference = 0
    object TEpwVentilatieSysteem
      Version = 256
      Reference = 7
      Code = '1'
      Omschrijving = 'Ventilatie 1'
      Ventilatievoorziening = 0
      Warmteterugwinning = 0
      VoorverwarmingLucht = 0
      UitschakelingBewoners = 0
      ToevoerInZomer = 0
      BypassAanwezig = 0
      WpBoilerAanwezig = False
      TypeVentilator = 0
    end
  end
  object Ventilatoren: TEpwVentilatorenData
    Version = 256
    Reference = 0
    MethodeVentilatorBepaling = vbEpwForfaitair
  end
  object Zonnecollectoren: TEpwZonnecollectorenData
    Version = 256
    Reference = 0
  end
  object PvCellen: TEpwPvCellenData
    Version = 256
    Reference = 0
  end
  object ZonnecollectorenReg: TEpwZonnecollectorenRegData
    Version = 256
    Reference = 0
  end
  object Koeling: TEpwKoelingData
    Version = 256
    Reference = 0
    TypeKoelsysteem = 0
    VrijeKoeling = False
  end
  object Bevochtigingssystemen: TEpwBevochtigingData
    Version = 256
    Reference = 0
  end
  object BijdrageWkk: TEpwBijdrageWkk
    Version = 256
    Reference = 0
  end
  object CO2emissie: TEpwCO2emissie
    Version = 256
    Reference = 0
    BronExtLevering = 0
  end
  object Resultaten: TEpwResultaten
    Version = 256
    Reference = 0
  end
end
)";

// Compares the whole text, so a changed default, property or order anywhere in the tree shows
// here.
TEST(EpwRoot, TheTextFormOfANewRootIsTheGoldenText)
{
    TEpwProjectData root(nullptr);
    EXPECT_EQ(TextOf(root), QString::fromUtf8(kNewRootText));
    // A copy, made through the stream, writes the same.
    const std::unique_ptr<TEpBaseData> copy = root.Clone();
    // Clone returns the base type, so the cast also proves that the copy has the root's own class.
    auto *clone = dynamic_cast<TEpwProjectData *>(copy.get());
    ASSERT_NE(clone, nullptr);
    // No owner means that the unique_ptr alone is responsible for freeing the copy.
    EXPECT_EQ(clone->GetOwner(), nullptr);
    // The counter travels with the tree. If the copy started again at 0, its next objects would
    // get numbers its own objects already carry.
    EXPECT_EQ(clone->GetReference()->GetLastReference(), 7);
    EXPECT_EQ(TextOf(*clone), QString::fromUtf8(kNewRootText));
}

TEST(EpwRoot, EverySaveCountsAndWritesTheProgramVersion)
{
    TEpwTestRoot root;
    // An old version is set on purpose: saving must replace it in the object itself as well as in
    // the bytes.
    root.SetProgversie(QStringLiteral("V1.9"));
    EXPECT_EQ(root.GetRevision(), 0);
    const QByteArray first = BinaryOf(root);
    EXPECT_EQ(root.GetProgversie(), QStringLiteral("V2.10"));
    // The bytes are dropped; the save is made for its effect on the revision, which goes from 1 to
    // 2.
    BinaryOf(root);
    EXPECT_EQ(root.GetRevision(), 2);
    // Texts stand in the binary form as UTF-16, little-endian.
    const auto inStream = [](const char *text) {
        // Puts a zero byte after each character, so "V2" becomes V 0 2 0. This holds for ASCII
        // texts only, which is what the searches here use.
        QByteArray bytes;
        for (const char *c = text; *c != '\0'; ++c)
            bytes.append(*c).append('\0');
        return bytes;
    };
    EXPECT_TRUE(first.contains(inStream("V2.10")));
    EXPECT_FALSE(first.contains(inStream("V1.9")));
    // The data version lies where a reader looks for it to tell an old stream from a current one.
    EXPECT_TRUE(first.left(255).contains(inStream("Dataversie")));
    // The search cannot be met by the program version: "V2.0" and "V2.10" part at the fourth
    // character. Properties written ahead of the data version would push it towards the limit of
    // 255 bytes, beyond which this check fails.
    EXPECT_TRUE(first.left(255).contains(inStream("V2.0")));
    // Writing reads the loss areas of the infiltration objects, yet calculates nothing.
    TextOf(root);
    // The counting root shows this directly: neither the two binary saves nor the text form called
    // RunCalculation.
    EXPECT_EQ(root.Runs(), 0);
    EXPECT_FALSE(root.GetCalculated());
}

TEST(EpwRoot, ARootReadBackHasTheTreeItWasWrittenWith)
{
    TEpwProjectData root(nullptr);
    // Values of several kinds are changed at different depths of the tree: a number, an
    // enumeration, a string list and an integer.
    FirstZone(root)->SetAg(72.5);
    root.GetGegevensZones()->SetKoudebrugMethode(kmKoudebrugUitgebreid);
    root.GetProjectGegevens()->SetGebouwGegevens({QStringLiteral("Rijwoning"), QStringLiteral("hoek")});
    root.SetLastPrintMode(3);
    const std::unique_ptr<TEpwProjectData> read = ReadBack(root);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(FirstZone(*read)->GetAg(), 72.5);
    EXPECT_EQ(read->GetGegevensZones()->GetKoudebrugMethode(), kmKoudebrugUitgebreid);
    EXPECT_EQ(read->GetProjectGegevens()->GetGebouwGegevens(), QStringList({"Rijwoning", "hoek"}));
    EXPECT_EQ(read->GetLastPrintMode(), 3);
    EXPECT_EQ(read->GetReference()->GetLastReference(), 7);
    EXPECT_EQ(FirstZone(*read)->GetScheidingsconstructies()->GetItems(2)->GetReference(), 3);
    // The separate checks name the value that is lost; comparing both texts covers the rest of the
    // tree.
    EXPECT_EQ(TextOf(*read), TextOf(root));
}

// One value through a save and a read: whether the stream holds it, and what comes back.
struct RoundTripCase {
    const char *name;
    // Applied to a default tree that already has one window and one thermal bridge.
    std::function<void(TEpwProjectData &)> set;
    const char *line; // the start of the value's line in the text form
    // False for a value equal to its stored default: the line is then absent and the reader's
    // freshly made object must supply it.
    bool written;
    // Gets the root read back from the binary stream, never the one that was written.
    std::function<bool(const TEpwProjectData &)> cameBack;
};

// Makes a failing case print by name in GoogleTest's messages.
void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

// Returns a pointer that can be changed even from a const root, so the setters and the checks of
// the cases share it. It counts on the default tree, whose first construction is "Gevel 1".
TEpwScheidingsconstructieData *Gevel(const TEpwProjectData &root)
{
    return FirstZone(root)->GetScheidingsconstructies()->GetItems(0);
}

// The default tree with one window and one LS thermal bridge on its facade.
void AddWindowAndBridge(TEpwProjectData &root)
{
    // Both children keep the values they are made with, which the cases for defaults compare with:
    // ZTA 0.6, tilt 90 and PsiE 0.9.
    Gevel(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    Gevel(root)->GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
}

// Needs AddWindowAndBridge to have run on the root, or on the one it was read from; a new tree has
// no window to take as item 0. The same goes for Brug.
const TEpwTransparantDeel *Raam(const TEpwProjectData &root)
{
    return Gevel(root)->GetTranspDelen()->GetItems(0);
}

const TEpwKoudebrugLS *Brug(const TEpwProjectData &root)
{
    return Gevel(root)->GetKoudebruggenLS()->GetItems(0);
}

class EpwRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Each case passes through both forms: the text shows whether the value is written, and the binary
// stream is what it is read back from.
TEST_P(EpwRoundTrip, EveryValueComesBack)
{
    const RoundTripCase &c = GetParam();
    TEpwProjectData root(nullptr);
    AddWindowAndBridge(root);
    c.set(root);
    const QString text = TextOf(root);
    // Anchored to the start of a line and past its indent, so "ZTA = " does not match in the
    // middle of a longer property name. Escaping keeps the dot in 12.5 literal, and the multiline
    // option makes ^ match at every line instead of only at the start of the text.
    const QRegularExpression line(QStringLiteral("^ *") +
                                      QRegularExpression::escape(QString::fromUtf8(c.line)),
                                  QRegularExpression::MultilineOption);
    EXPECT_EQ(line.match(text).hasMatch(), c.written) << text.toStdString();
    const std::unique_ptr<TEpwProjectData> read = ReadBack(root);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(c.cameBack(*read));
}

// Several cases go in pairs, a zero or empty value against the default. Leaving out a ZTA of 0
// would bring back 0.6, so only a value equal to the default may be left out. Integers are written
// even then, as the tilt of 90 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpwRoundTrip,
    ::testing::Values(
        RoundTripCase{"ZtaZero",
                      [](TEpwProjectData &r) { Gevel(r)->GetTranspDelen()->GetItems(0)->SetZTA(0); },
                      "ZTA = ", true, [](const TEpwProjectData &r) { return Raam(r)->GetZTA() == 0.0; }},
        RoundTripCase{"ZtaDefault", [](TEpwProjectData &) {}, "ZTA = ", false,
                      [](const TEpwProjectData &r) { return Raam(r)->GetZTA() == 0.6; }},
        RoundTripCase{"EpcEisZero", [](TEpwProjectData &r) { r.GetProjectGegevens()->SetEpc_eis(0); },
                      "Epc_eis = ", true,
                      [](const TEpwProjectData &r) { return r.GetProjectGegevens()->GetEpc_eis() == 0.0; }},
        RoundTripCase{"EpcEisDefault", [](TEpwProjectData &r) { r.GetProjectGegevens()->SetEpc_eis(0.8); },
                      "Epc_eis = ", false,
                      [](const TEpwProjectData &r) { return r.GetProjectGegevens()->GetEpc_eis() == 0.8; }},
        RoundTripCase{"PsiEZero",
                      [](TEpwProjectData &r) { Gevel(r)->GetKoudebruggenLS()->GetItems(0)->SetPsiE(0); },
                      "PsiE = ", true, [](const TEpwProjectData &r) { return Brug(r)->GetPsiE() == 0.0; }},
        RoundTripCase{"PsiEDefault", [](TEpwProjectData &) {}, "PsiE = ", false,
                      [](const TEpwProjectData &r) { return Brug(r)->GetPsiE() == 0.9; }},
        RoundTripCase{"EmptyDescription",
                      [](TEpwProjectData &r) { r.GetProjectGegevens()->SetProjectOmschrijving(QString()); },
                      "ProjectOmschrijving = ", true,
                      [](const TEpwProjectData &r) {
                          // isEmpty holds for a null and for an empty QString, so the case does
                          // not depend on which of the two the reader makes.
                          return r.GetProjectGegevens()->GetProjectOmschrijving().isEmpty();
                      }},
        RoundTripCase{"DefaultDescription", [](TEpwProjectData &) {}, "ProjectOmschrijving = ", false,
                      [](const TEpwProjectData &r) {
                          return r.GetProjectGegevens()->GetProjectOmschrijving() ==
                                 QStringLiteral("<Nieuw project>");
                      }},
        RoundTripCase{"DescriptionWithAQuote",
                      [](TEpwProjectData &r) {
                          // A quote inside a text is doubled in the text form, since a single one
                          // ends the string; the value itself keeps just one.
                          r.GetProjectGegevens()->SetProjectOmschrijving(QStringLiteral("Jan's huis"));
                      },
                      "ProjectOmschrijving = 'Jan''s huis'", true,
                      [](const TEpwProjectData &r) {
                          return r.GetProjectGegevens()->GetProjectOmschrijving() ==
                                 QStringLiteral("Jan's huis");
                      }},
        RoundTripCase{"TiltOfTheDefault", [](TEpwProjectData &) {}, "Helling = 90", true,
                      [](const TEpwProjectData &r) { return Raam(r)->GetHelling() == 90; }},
        RoundTripCase{
            "FieldOfTheVentilationRecord",
            [](TEpwProjectData &r) { FirstZone(r)->GetVentilatie()->SetQvWpboiler(12.5); },
            "QvWpboiler = 12.5", true,
            [](const TEpwProjectData &r) { return FirstZone(r)->GetVentilatie()->GetQvWpboiler() == 12.5; }}),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.name); });

// Calculating: results read through their getters, inputs that mark the tree, a failing calculation.

TEST(EpwCalculation, AStaleResultCalculatesOnceAndASecondReadDoesNot)
{
    TEpwTestRoot root;
    // Stands in for the real steps and stores a result from inside the run, the moment at which a
    // calculation writes its outcomes.
    root.DuringCalculation = [](TEpwProjectData &r) { r.GetResultaten()->SetEpc(0.75); };
    EXPECT_EQ(root.GetResultaten()->GetEpc(), 0.75);
    EXPECT_EQ(root.Runs(), 1);
    // One flag on the root covers results of zones and of the whole, so after the first read these
    // return stored values without another run.
    EXPECT_EQ(FirstZone(root)->GetQbehVerw(0), 0.0);
    EXPECT_EQ(root.GetResultaten()->GetQpresTot(), 0.0);
    EXPECT_EQ(root.Runs(), 1);
    EXPECT_TRUE(root.GetCalculated());
    // Cepc is kept as stored: reading it calculates nothing.
    root.GetProjectGegevens()->SetEpc_eis(0.6);
    EXPECT_EQ(root.GetResultaten()->GetCepc(), 0.0);
    EXPECT_EQ(root.Runs(), 1);
    // Setting the requirement marked the tree as stale, and the read of Cepc left that mark
    // standing. A read of the EPC at this point would start a second run.
    EXPECT_FALSE(root.GetCalculated());
}

TEST(EpwCalculation, AFailedCalculationLeavesTheTreeNotCalculated)
{
    TEpwTestRoot root;
    root.DuringCalculation = [](TEpwProjectData &) {
        throw ERangeError(QStringLiteral("Range check error"));
    };
    EXPECT_THROW(root.GetResultaten()->GetEpc(), ERangeError);
    // The flag must come down on the error path too. While it is up, result getters return what is
    // stored, so later reads would give old figures without a calculation.
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());
    // The next read tries again.
    root.DuringCalculation = nullptr;
    // Only the side effect counts here, so the value is dropped. The emptied function makes this
    // run do nothing and succeed.
    root.GetResultaten()->GetEpc();
    // Two, because the counter goes up before the function throws; the failed run counts as well.
    EXPECT_EQ(root.Runs(), 2);
    EXPECT_TRUE(root.GetCalculated());
}

TEST(EpwCalculation, ReadingAResultRunsTheCalculation)
{
    TEpwProjectData root(nullptr);
    // A wrong 80 is planted so that the 65 below can only come from the calculation, which works
    // it out from the zone's area.
    root.GetResultaten()->SetAgVerw(80);
    root.GetGegevensZones()->GetItems(0)->SetAg(65);
    EXPECT_EQ(root.GetResultaten()->GetAgVerw(), 65.0);
    EXPECT_TRUE(root.GetCalculated());
}

TEST(EpwCO2, ClearSetsTheDeliverySourceOnlyWhenNoneIsGiven)
{
    TEpwProjectData root(nullptr);
    // Read what Clear left, not what a calculation would write.
    root.SetCalculating(true);
    TEpwCO2emissie *co2 = root.GetCO2emissie();
    co2->SetQprimVerw(2, 10);
    co2->SetCO2(0, 5);
    // Resets the amounts to 0, sets both validity flags to true and turns a delivery source of 0
    // into 2. A source already chosen, the 3 below, is input and survives.
    co2->Clear();
    EXPECT_EQ(co2->GetBronExtLevering(), 2);
    EXPECT_TRUE(co2->GetVerwValid());
    EXPECT_TRUE(co2->GetTapwValid());
    EXPECT_EQ(co2->GetQprimVerw(2), 0.0);
    EXPECT_EQ(co2->GetCO2(0), 0.0);
    co2->SetBronExtLevering(3);
    co2->Clear();
    EXPECT_EQ(co2->GetBronExtLevering(), 3);
    // Lowers the flag that was raised by hand, since no calculation ran to do so.
    root.SetCalculating(false);
}

TEST(EpwCO2, AnIndexOutsideTheSourcesRaisesTheRangeError)
{
    TEpwProjectData root(nullptr);
    // Index 0 is refused by GetQprimTap but accepted by GetCO2, while 4 is the last source and 5
    // raises the error. The setter refuses -1 in the same way.
    const TEpwCO2emissie *co2 = root.GetCO2emissie();
    EXPECT_THROW(co2->GetQprimTap(0), ERangeError);
    EXPECT_THROW(co2->GetQpresTot(5), ERangeError);
    EXPECT_NO_THROW(co2->GetQprimPV(4));
    EXPECT_NO_THROW(co2->GetCO2(0));
    EXPECT_THROW(co2->GetCO2(5), ERangeError);
    EXPECT_THROW(root.GetCO2emissie()->SetCO2(-1, 1), ERangeError);
}

TEST(EpwReferences, EachRootNumbersFromItsOwnSource)
{
    TEpwProjectData first(nullptr);
    TEpwProjectData second(nullptr); // the source made last
    auto *zone = first.GetGegevensZones()->CreateChild<TEpwZone>();
    // Creating the zone already made its three default constructions, which took 8, 9 and 10; only
    // then does the zone ask for its own number and get 11.
    zone->SetReference(zone->NextReference());
    const TEpwScheidingsconstructiesData *constructies = zone->GetScheidingsconstructies();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(constructies->GetItems(i)->GetReference(), 8 + i);
    EXPECT_EQ(zone->GetReference(), 11);
    EXPECT_EQ(first.GetReference()->GetLastReference(), 11);
    // A source shared by all roots, or the one made last, would have counted here instead. The
    // second root still stands at 7 and gives 8 next.
    EXPECT_EQ(second.GetReference()->GetLastReference(), 7);
    EXPECT_EQ(second.GetReference()->GetNextReference(), 8);
}

TEST(EpwRegistration, ASecondCallIsHarmless)
{
    RegisterDwellingEngineClasses();
    TEpwProjectData root(nullptr);
    // Reading a whole tree back shows that the reader can still make its classes after registering
    // them again.
    EXPECT_NE(ReadBack(root), nullptr);
}

} // namespace
