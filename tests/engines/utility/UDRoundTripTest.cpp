// The data classes of the building, the requirement tables and the envelope survive the component stream:
// every value that differs from what a new object holds, and those that equal a stored default.
#include "EpuTestRoot.h"

#include "engines/utility/EPRegistration.h"
#include "engines/utility/UDConstr.h"
#include "engines/utility/UDEisen.h"
#include "engines/utility/UDGebouw.h"

#include <gtest/gtest.h>

namespace {

// Fixture with one shared recipe for a filled tree. The tests compare trees through their text
// form, so a failed comparison shows the property line that differs, and a property that is not
// streamed is not compared.
class UdRoundTrip : public ::testing::Test {
protected:
    // Reading makes objects by the class names in the stream, so the classes have to be registered
    // before a test reads anything. This runs before every test of the fixture, so registering
    // again has to be allowed.
    void SetUp() override { RegisterEpuTestRoot(); }

    // A tree with one object of every class, its values changed from those of a new object.
    static std::unique_ptr<TEpuTestRoot> FilledTree()
    {
        // The root has no owner, so the unique_ptr holds it. The objects below hang in its tree,
        // and the raw pointers to them are borrowed: they are valid as long as the root lives.
        auto root = std::make_unique<TEpuTestRoot>(nullptr);

        auto *tabellen = root->CreateChild<TEpuEisentabellenData>(QStringLiteral("Eisentabel"));
        // No table is created here: a new list already holds one, and that table already has its
        // functions, at least twelve of them given the index 11 used below.
        TEpuEisData &tabel = *tabellen->GetItems(0);
        tabel.SetOmschrijving(QStringLiteral("Eigen eisen 'a'"));
        tabel.SetDatum(QStringLiteral("3-4-2011"));
        tabel.SetCvent(140.5);
        // Equal to what a table made by its own class starts with, so the stream leaves it out.
        // The read test checks that it still comes back as 0.
        tabel.SetEpcEisWoon(0);
        TEpuEisFunctieData &kantoor = *tabel.GetFuncties()->GetItems(0);
        kantoor.SetEpcEis(1.0);
        // Gives B1 to B5 in one call. GetBgetal() counts from 0, so GetBgetal(4) in the read test
        // answers the fifth figure, 5.
        kantoor.SetKlassen({1, 2, 3, 4, 5});
        tabel.GetFuncties()->GetItems(11)->SetNummer(11);

        auto *constructie = root->CreateChild<TEpuScheidingsConstructieData>(QStringLiteral("Gevel"));
        // The order of drawing matters. The read test expects 2 here and 3 as the last number
        // handed out, which the fan takes further down. An extra draw, or creating things in
        // another order, breaks those checks.
        constructie->SetReference(root->NextReference());
        constructie->SetOmschrijving(QStringLiteral("Gevel 1"));
        // Fixed orientations are coded as 0 and below, so the sign has to survive the stream.
        constructie->SetOrientatie(-6);
        constructie->SetOrientatieExtra(2);
        constructie->SetLengte(12.5);
        constructie->SetBreedte(3);
        // Agrees with the length and width, 12.5 x 3 = 37.5, but it is set and streamed as a
        // property of its own.
        constructie->SetOppervlak(37.5);

        auto *dicht = constructie->GetDichteDelen()->CreateChild<TEpuDichtDeel>();
        dicht->SetOmschrijving(QStringLiteral("Spouwmuur"));
        dicht->SetRc(3.5);
        dicht->SetA(20);
        dicht->SetHkr(0.4);
        // The figures fit together: the areas 15 and 5 make the 20 of the part, and 20 / (15 / 4 +
        // 5 / 2) = 20 / 6.25 = 3.2. The average is still set by hand, so the round trip does not
        // depend on a calculation.
        TURcGemiddeld &rc = *dicht->GetRcGemiddeld();
        rc.SetAMidden(15);
        rc.SetRcMidden(4);
        rc.SetARand(5);
        rc.SetRcRand(2);
        rc.SetRcGemiddeld(3.2);

        auto *raam = constructie->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
        raam->SetOmschrijving(QStringLiteral("Raam"));
        raam->SetA(4.5);
        raam->SetU(1.8);
        raam->SetZTA(0.45);
        raam->SetHelling(45);
        // A new part holds a stored default other than 0 here, so this 0 has to be written. Were
        // it left out, the reader would put the default back. The 0 of PsiGr, PsiE and Epsilon
        // below is the same case.
        raam->SetFactorNEN1068(0);
        // A new part has 1. As an integer without a stored default it is written whatever its
        // value.
        raam->SetZonwering(0);
        raam->SetBeschaduwing(3);
        // The overhang and obstruction values are ten times the number in the property name, so a
        // value that ends up under the wrong number shows in the text.
        raam->SetOverstek1(10);
        raam->SetOverstek4(40);
        raam->SetBelemmering2(20);
        raam->SetBelemmering3(30);
        // The window and its helper objects are made by their owner, not by CreateChild() here.
        // After reading, the getters must reach the objects from the stream again, which the read
        // test checks through GetURaam()->GetUKozijnHulp().
        TEpuURaam &venster = *raam->GetURaam();
        venster.SetKozijn(0.7);
        venster.SetUGlas(1.2);
        venster.SetUfr(2.4);
        venster.SetPsiGl(0.06);
        venster.SetURaam(1.65);
        venster.GetUGlasHulp()->SetTypeGlas(2);
        venster.GetUGlasHulp()->SetSpouwvulling(1);
        // UGlas exists on the window, on this helper and on the edge helper. The values 1.2, 1.1
        // and 0.08 differ, so a mix-up between the levels shows.
        venster.GetUGlasHulp()->SetUGlas(1.1);
        venster.GetUfrHulp()->SetHulpKozijnType(3);
        venster.GetUfrHulp()->SetHulpKeuzeEigenFKozijn(true);
        venster.GetUfrHulp()->SetHulpEigenFkozijn(0.3);
        venster.GetUKozijnHulp()->SetDThermisch(1);
        venster.GetUKozijnHulp()->SetBUitw(0.1);
        venster.GetPhiRandHulp()->SetAfstandhouder(2);
        venster.GetPhiRandHulp()->SetUGlas(0.08);
        raam->GetULuik()->SetULuik(2.2);
        raam->GetZTApas()->SetRe(1);
        raam->GetZTApas()->SetZTApas(0.35);

        auto *ld = constructie->GetKoudebruggenLD()->CreateChild<TEpuKoudebrugLD>();
        ld->SetOmschrijving(QStringLiteral("Latei"));
        ld->SetLengte(6);
        ld->SetKeuze(4);
        ld->SetPsi(0.25);
        auto *ls = constructie->GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
        ls->SetPsiGr(0);
        ls->SetPsiE(0);
        ls->SetLengte(30);
        ls->SetEpsilon(0);
        // One at its defaults, which a stream leaves out.
        constructie->GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
        // A second construction, one level deeper and without a drawn number. It comes after the
        // one made directly under the root, which is the one Find() is expected to return in the
        // read test.
        auto *lijst = root->CreateChild<TEpuScheidingsconstructiesData>(QStringLiteral("Constructies"));
        lijst->CreateChild<TEpuScheidingsConstructieData>()->SetOrientatie(-12);

        // This class streams no properties of its own, so the round trip covers an object with
        // nothing specific to write.
        root->CreateChild<TEpuResultatenData>(QStringLiteral("Resultaten"));
        auto *co2 = root->CreateChild<TEpuCO2emissie>(QStringLiteral("CO2emissie"));
        co2->SetBronExtLevering(3);
        auto *woon = root->CreateChild<TEpuWoongebouwData>(QStringLiteral("Woongebouw"));
        woon->SetAgWoonVerw(250);
        woon->SetCO2emissie(1234.5);
        woon->SetEpwProject(true);
        // A long string with slashes, spaces and a dot, which has to come back as one unbroken
        // value from both the binary and the text form.
        woon->SetEpwProjectNaam(
            QStringLiteral("/home/gebruiker/projecten/een heel lang pad/woningen blok A.epw"));
        woon->SetEpwProjectOmschrijving(QStringLiteral("Blok A"));
        auto *pompen = root->CreateChild<TEpuPompenData>(QStringLiteral("Pompen"));
        pompen->SetPompenWarmAanwezig(true);
        pompen->SetKoelAutomatisch(true);
        auto *ventilatoren = root->CreateChild<TEpuVentilatorenData>(QStringLiteral("Ventilatoren"));
        // An enumeration value, set to something other than what a new object has.
        ventilatoren->SetVentilatorBepaling(vbEpuRendmentWerkelijk);
        auto *fan = ventilatoren->CreateChild<TEpuVentilatorData>();
        fan->SetReference(root->NextReference());
        fan->SetVermogen(0.75);
        // A negative count, so the sign of this integer is tested too.
        fan->SetAantal(-2);
        fan->SetRegelingDebiet(3);
        fan->SetUwerk(400);
        fan->SetIwerk(1.5);
        fan->SetEwerk(0.85);
        fan->SetMotorkeuze(2);
        // No object in this tree has number 7. The stream copies a reference as a plain number and
        // does not need its target.
        fan->SetRefKlimSysteem(7);
        auto *tapwater =
            root->CreateChild<TEpuWarmtapwatersysteemData>(QStringLiteral("Warmtapwatersysteem"));
        tapwater->SetOpwekkingsToestel(4);
        tapwater->SetDetailleringToestel(2);
        tapwater->SetSysteemDistributie(1);
        tapwater->SetNopwTap(0.9);
        tapwater->SetNsysTap(0.8);
        tapwater->SetAfleverset(true);
        // Another 0 that has to be written, this time an integer: it appears in the text as 0 and
        // not as 0.0.
        tapwater->SetBronCO2Opwekking(0);
        tapwater->SetBronCO2Detaillering(5);
        return root;
    }
};

// The binary form is the starting point. It is turned into text directly, and also read into a new
// tree whose text must be the same; this catches losses in the reader as well as in the writer.
TEST_F(UdRoundTrip, EveryClassSurvivesAStreamRoundTripUnchanged)
{
    auto source = FilledTree();
    const QByteArray binary = BinaryOf(*source);
    const QString text = TextOfBinary(binary);
    const auto copy = ReadBinaryAs<TEpuTestRoot>(binary);
    // The tests below dereference the copy, so a failed read has to stop the test here.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TextOf(*copy), text);
    // Binary to text and back gives the same bytes.
    EXPECT_EQ(BinaryOfText(text), binary);

    // The values that a writer would leave out if their stored default were 0 are in the text.
    for (const char *line : {"        PsiGr = 0.0\n", "        PsiE = 0.0\n", "        Epsilon = 0.0\n",
                             "        FactorNEN1068 = 0.0\n", "    BronCO2Opwekking = 0\n",
                             "        ZTA = 0.45\n", "      Datum = '3-4-2011'\n"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << text.toStdString();

    // A few values read back through their getters, and the child objects bound again.
    const auto *constructie = copy->Find<TEpuScheidingsConstructieData>();
    // Also shows that the search finds the construction under the root: the one inside the list
    // has orientation -12, not -6.
    ASSERT_NE(constructie, nullptr);
    EXPECT_EQ(constructie->GetOrientatie(), -6);
    EXPECT_EQ(constructie->GetOrientatieExtra(), 2);
    // Stored numbers are kept on reading. A copy that drew new ones could differ from the source
    // and break references to them.
    EXPECT_EQ(constructie->GetReference(), 2);
    const TEpuKoudebrugLS &ls = *constructie->GetKoudebruggenLS()->GetItems(0);
    EXPECT_EQ(ls.GetPsiGr(), 0.0);
    EXPECT_EQ(ls.GetEpsilon(), 0.0);
    // The second item was left at its defaults, so its -0.1 is not in the stream. The new object
    // supplies it, and the item keeps its place after the first.
    EXPECT_EQ(constructie->GetKoudebruggenLS()->GetItems(1)->GetPsiGr(), -0.1);
    const TEpuTransparantDeel &raam = *constructie->GetTranspDelen()->GetItems(0);
    EXPECT_EQ(raam.GetFactorNEN1068(), 0.0);
    EXPECT_EQ(raam.GetFKozijn(), 0.3);
    // FilledTree() sets BUitw but neither BInw nor LRand, so the 0.1 and 0.7 here are what the
    // objects hold by themselves.
    EXPECT_EQ(raam.GetURaam()->GetUKozijnHulp()->GetBInw(), 0.1);
    EXPECT_EQ(raam.GetURaam()->GetLRand(), 0.7);
    const auto *tabellen = copy->Find<TEpuEisentabellenData>();
    ASSERT_NE(tabellen, nullptr);
    EXPECT_EQ(tabellen->GetItems(0)->GetFuncties()->GetItems(0)->GetBgetal(4), 5.0);
    // A table read is made by its own class, whose figures start at 0: the 0 left out stays 0.
    EXPECT_EQ(tabellen->GetItems(0)->GetEpcEisWoon(), 0.0);
    EXPECT_EQ(tabellen->GetItems(0)->GetCvent(), 140.5);
    EXPECT_EQ(tabellen->GetItems(0)->GetFuncties()->GetMainCount(), 11);
    EXPECT_EQ(copy->Find<TEpuWarmtapwatersysteemData>()->GetBronCO2Opwekking(), 0);
    EXPECT_EQ(copy->Find<TEpuCO2emissie>()->GetBronExtLevering(), 3);
    // The root's counter must travel with the tree, so that a number drawn after reading does not
    // repeat one already in use.
    EXPECT_EQ(copy->GetReference()->GetLastReference(), 3);
}

// Cloning starts from a filled tree, since a copy that lost values would look right on a tree of
// defaults.
TEST_F(UdRoundTrip, ACloneEqualsItsSource)
{
    auto source = FilledTree();
    const std::unique_ptr<TEpBaseData> clone = source->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(TextOf(*clone), TextOf(*source));
}

// Guards both directions of the defaults: the writer may leave out a value only if a newly made
// object holds that same value when the text is read back.
TEST_F(UdRoundTrip, ANewObjectOfEveryClassWritesOnlyWhatHasNoStoredDefault)
{
    TEpuTestRoot root(nullptr);
    auto *constructie = root.CreateChild<TEpuScheidingsConstructieData>(QStringLiteral("Gevel"));
    constructie->GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
    constructie->GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>();
    const QString text = TextOf(root);
    // The transparent part's defaults other than 0 are its stored defaults, or integers always written.
    EXPECT_FALSE(text.contains(QStringLiteral("ZTA =")));
    EXPECT_FALSE(text.contains(QStringLiteral("FactorNEN1068 =")));
    EXPECT_FALSE(text.contains(QStringLiteral("PsiGr =")));
    // The eight spaces are part of the check: two for each level, through construction, list and
    // part to the property.
    EXPECT_TRUE(text.contains(QStringLiteral("        Helling = 90\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("        Zonwering = 1\n")));
    const auto copy = ReadBinaryAs<TEpuTestRoot>(BinaryOfText(text));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(TextOf(*copy), text);
}

// Every class of the three units is made by its name, as a stream names it.
class UdRegistration : public ::testing::TestWithParam<const char *> {};

// The fixture has no SetUp(), so the test registers the classes itself before it looks one up.
TEST_P(UdRegistration, MakesTheClassByName)
{
    RegisterUtilityEngineClasses(); // a second call is harmless
    const QString name = QString::fromLatin1(GetParam());
    const TEpClassInfo *info = FindEpClass(name);
    ASSERT_NE(info, nullptr) << GetParam();
    // A registered class need not be one that can be made, so this is checked before Create() is
    // called.
    ASSERT_TRUE(info->CanCreate());
    TEpuTestRoot root(nullptr);
    // The new object belongs to the root on the stack and goes with it; the test must not delete
    // it.
    TEpComponent *object = info->Create(&root);
    EXPECT_EQ(object->ClassName(), name);
    EXPECT_EQ(object->GetOwner(), &root);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, UdRegistration,
    ::testing::Values("TEpuEisentabellenData", "TEpuEisData", "TEpuEisenFunctiesData", "TEpuEisFunctieData",
                      "TEpuResultatenData", "TEpuCO2emissie", "TEpuWoongebouwData", "TEpuPompenData",
                      "TEpuVentilatorData", "TEpuVentilatorenData", "TEpuWarmtapwatersysteemData",
                      "TEpuScheidingsConstructieData", "TEpuScheidingsconstructiesData", "TEpuDichtDeel",
                      "TEpuDichteDelen", "TEpuTransparantDeel", "TEpuTranspDelen", "TEpuKoudebrugLD",
                      "TEpuKoudebruggenLD", "TEpuKoudebrugLS", "TEpuKoudebruggenLS", "TEpuURaam", "TEpuUGlas",
                      "TEpuHulpUfr", "TEpuZTApas", "TURcGemiddeld", "TEpuUKozijn", "TEpuPhiRand",
                      "TEpuULuik"),
    [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// The streamed properties of each class in the order of its table, after Tag, Version and Reference.
struct OrderCase {
    // Also used as the name of the test, so it must be unique and hold nothing but letters, digits
    // and underscores.
    const char *className;
    QStringList properties;
};

// GoogleTest finds this by argument lookup and prints the class name for a case instead of its raw
// bytes.
void PrintTo(const OrderCase &c, std::ostream *os)
{
    *os << c.className;
}

class UdPropertyOrder : public ::testing::TestWithParam<OrderCase> {};

// Compares the whole list, so a property that is added, missing, renamed or moved makes the test
// fail.
TEST_P(UdPropertyOrder, FollowsTheTable)
{
    const TEpClassInfo *info = FindEpClass(QString::fromLatin1(GetParam().className));
    ASSERT_NE(info, nullptr);
    QStringList names;
    for (const TEpPropInfo &property : info->Properties())
        names.append(property.Name);
    EXPECT_EQ(names,
              QStringList({QStringLiteral("Tag"), QStringLiteral("Version"), QStringLiteral("Reference")}) +
                  GetParam().properties);
}

// Adjacent literals are joined before the split, so a list over several lines needs a space at
// each break: without it "Ykoel" and "Cgtoel" would become one name. Empty parts are skipped, so a
// double space does no harm.
QStringList Names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A child object counts as a property at its own place in the table, as Functies does at the end
// of TEpuEisData. An empty list means that a class adds nothing to the three common properties.
INSTANTIATE_TEST_SUITE_P(
    Classes, UdPropertyOrder,
    ::testing::Values(
        OrderCase{"TEpuEisData",
                  Names("Omschrijving Datum EpcEisWoon CEpcWoon Yverlies Cvent Yvent Ckoel Ykoel "
                        "Cgtoel Cverlies Functies")},
        OrderCase{"TEpuEisFunctieData", Names("Nummer Omschrijving EpcEis Epc B1 B2 B3 B4 B5 UvMin")},
        OrderCase{"TEpuResultatenData", {}}, OrderCase{"TEpuCO2emissie", Names("BronExtLevering")},
        OrderCase{"TEpuWoongebouwData",
                  Names("AgWoonVerw AgWoonVent AgWoonKoel AverliesWoon QPresWoning CO2emissie "
                        "EpwProject EpwProjectNaam EpwProjectOmschrijving")},
        OrderCase{"TEpuPompenData",
                  Names("PompenWarmAanwezig WarmAutomatisch PompenKoelAanwezig KoelAutomatisch")},
        OrderCase{"TEpuVentilatorData",
                  Names("Vermogen Aantal RegelingDebiet Uwerk Iwerk Ewerk Motorkeuze RefKlimSysteem")},
        OrderCase{"TEpuVentilatorenData", Names("VentilatorBepaling")},
        OrderCase{"TEpuWarmtapwatersysteemData",
                  Names("OpwekkingsToestel DetailleringToestel SysteemDistributie "
                        "NopwTap NsysTap Afleverset BronCO2Opwekking "
                        "BronCO2Detaillering")},
        OrderCase{"TEpuScheidingsConstructieData",
                  Names("Omschrijving Orientatie OrientatieExtra Lengte Breedte "
                        "Oppervlak KoudebruggenLD KoudebruggenLS DichteDelen "
                        "TranspDelen")},
        OrderCase{"TEpuDichtDeel", Names("Omschrijving Rc A Hkr RcGemiddeld")},
        OrderCase{
            "TEpuTransparantDeel",
            Names("Omschrijving A U ZTA Helling FactorNEN1068 Zonwering Beschaduwing Overstek1 Overstek2 "
                  "Overstek3 Overstek4 Belemmering1 Belemmering2 Belemmering3 Belemmering4 URaam ULuik "
                  "ZTApas")},
        OrderCase{"TEpuKoudebrugLD", Names("Omschrijving Lengte Keuze Psi")},
        OrderCase{"TEpuKoudebrugLS", Names("Omschrijving PsiGr PsiE Lengte Epsilon")},
        OrderCase{"TEpuURaam",
                  Names("PhiRandHulp UKozijnHulp UKozijn Kozijn PhiRand LRand UGlas UGlasHulp Ufr "
                        "UfrHulp PsiGl URaam")},
        OrderCase{"TEpuUGlas",
                  Names("TypeGlas SoortMeervoudig EmissieCoefficient Spouwbreedte Spouwvulling UGlas")},
        OrderCase{"TEpuHulpUfr", Names("HulpKozijnType HulpKeuzeEigenFKozijn HulpEigenFkozijn")},
        OrderCase{"TEpuZTApas", Names("Re U ZTAe Ai ZTApas")},
        OrderCase{"TURcGemiddeld", Names("AMidden RcMidden ARand RcRand RcGemiddeld")},
        OrderCase{"TEpuUKozijn", Names("DThermisch UKozijnVlak BInw BOmsInw BUitw BOmsUitw UKozijn")},
        OrderCase{"TEpuPhiRand", Names("Afstandhouder UGlas UKozijn PhiRand")},
        OrderCase{"TEpuULuik", Names("URaam URaamLuik ULuik")}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.className); });

} // namespace
