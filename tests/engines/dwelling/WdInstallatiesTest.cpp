// The installations of a dwelling: heating with its tests by appliance kind, hot tap water, ventilation,
// fans, humidification and cooling, and which of their writes mark a calculated tree.
#include "EpwTestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// These tests build a project tree, write to one installation in it and read back the derived
// answers of that installation and of the list that holds it. The heating and tap water tests
// start from the installation a new tree already has at index 0, which the small helper functions
// fetch, or add a second one beside it to prove that a list looks past its first item. The marking
// cases first have the tree calculated by asking for a result, then make one write and check
// whether the tree still counts as calculated. That order matters, since a tree that was never
// calculated could not show that a write marked it.
TEpwVerwarmingsInstallatie *Verwarming(const TEpwProjectData &root)
{
    return root.GetVerwarmingssystemen()->GetItems(0);
}

// Relies on the tree having a tap water installation at index 0 from the start. The root is const
// but the returned pointer is not, so tests can both read and write through it.
TEpwWarmtapwaterInstallatie *Tapwater(const TEpwProjectData &root)
{
    return root.GetWarmtapwatersystemen()->GetItems(0);
}

// Fixes the starting values that other tests here build on. The EqualEmitter marking case writes
// emitter 3 and DistributionMethod moves away from mnvForfaitair, so a changed default would alter
// what those cases prove.
TEST(EpwVerwarming, ANewInstallationIsMeteredWithEmitter3AndPassesNoTest)
{
    TEpwProjectData root(nullptr);
    const TEpwVerwarmingsInstallatie *verwarming = Verwarming(root);
    EXPECT_TRUE(verwarming->GetBemetering());
    EXPECT_EQ(verwarming->GetTypeVerwarmingslichaam(), 3);
    EXPECT_EQ(verwarming->GetMethodeNdistr(), mnvForfaitair);
    // Appliance code 0 on both generators is the reason the list tests below must all answer no.
    // The same property lets this installation serve as the non-matching first item in the
    // parameterised test.
    EXPECT_EQ(verwarming->GetPreferent()->GetToestel(), 0);
    EXPECT_EQ(verwarming->GetNietPreferent()->GetToestel(), 0);
    EXPECT_EQ(verwarming->GetPreferent()->GetName(), QStringLiteral("Preferent"));
    EXPECT_EQ(verwarming->GetNietPreferent()->GetName(), QStringLiteral("NietPreferent"));
    EXPECT_EQ(verwarming->GetHulpenergie()->GetName(), QStringLiteral("Hulpenergie"));
    EXPECT_FALSE(verwarming->CanEnterZonneCollector());

    // The list is read through a const reference, so the questions below must be answerable
    // without changing the tree.
    const TEpwVerwarmingData &lijst = *root.GetVerwarmingssystemen();
    for (const bool test :
         {lijst.HasIndividueelToestel(), lijst.HasCollectiefToestel(), lijst.HasAfleverset(),
          lijst.HasIndividueleWarmtepomp(), lijst.HasCollectieveWarmtepomp(), lijst.HasWarmtepomp(),
          lijst.HasWarmtekracht(), lijst.HasWarmtekrachtForfaitair(), lijst.HasWarmtekrachtUitgebreid(),
          lijst.HasExterneLevering()})
        EXPECT_FALSE(test);
    // The finders report no match with a null pointer, so callers must check the result before
    // using it.
    for (const TEpwVerwarmingsInstallatie *gevonden :
         {lijst.GetCollectieveVerwarming(), lijst.GetCollectieveVerwarmingWithAfleverset(),
          lijst.GetCollectieveWarmtepomp(), lijst.GetWarmtekracht(), lijst.GetWarmtekrachtWithAfleverset(),
          lijst.GetExterneLevering(), lijst.GetExterneLeveringWithAfleverset()})
        EXPECT_EQ(gevonden, nullptr);
}

// Which tests of the heating list a single installation passes, by its preferent appliance kind.
struct VerwarmingCase {
    // Kept as int for readable tables and cast to int16_t when it is written. The codes used are 1
    // to 14, so the cast loses nothing.
    int toestel;
    // Whether the installation has the afleverset flag set. The flag alone is not enough:
    // appliance 4 with the flag still expects HasAfleverset to be false, while appliance 5 with
    // the flag expects it to be true.
    bool afleverset;
    // HasIndividueelToestel, HasCollectiefToestel, HasAfleverset, HasIndividueleWarmtepomp,
    // HasCollectieveWarmtepomp, HasWarmtepomp, HasWarmtekracht, HasWarmtekrachtForfaitair,
    // HasWarmtekrachtUitgebreid, HasExterneLevering, as a string of 0 and 1.
    const char *has;
    // GetCollectieveVerwarming, ...WithAfleverset, GetCollectieveWarmtepomp, GetWarmtekracht,
    // ...WithAfleverset, GetExterneLevering, ...WithAfleverset.
    const char *get;
};

// Googletest finds this overload by argument-dependent lookup and uses it to describe the
// parameter. Without it the struct would be shown as raw bytes. It must stay in the same namespace
// as VerwarmingCase to be found.
void PrintTo(const VerwarmingCase &c, std::ostream *os)
{
    *os << "toestel " << c.toestel << (c.afleverset ? " met afleverset" : "");
}

class EpwVerwarmingTests : public ::testing::TestWithParam<VerwarmingCase> {};

// Sets up one extra installation from the parameter, then turns the answers of the list into two
// strings of 0 and 1 and compares each with the table. A failure thus shows the whole pattern at
// once, and the position of the differing character tells which question went wrong.
TEST_P(EpwVerwarmingTests, FollowThePreferentAppliance)
{
    const VerwarmingCase &c = GetParam();
    TEpwProjectData root(nullptr);
    // A first installation that matches nothing, so the tests must look further than the first.
    auto *verwarming = root.GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>();
    // Only the preferent generator gets a code. The other generator keeps 0, so the answers below
    // come from the preferent appliance alone.
    verwarming->GetPreferent()->SetToestel(static_cast<int16_t>(c.toestel));
    verwarming->SetAfleverset(c.afleverset);
    const TEpwVerwarmingData &l = *root.GetVerwarmingssystemen();
    // The order of these calls must match the order described at the has field, because the
    // strings are compared by position. A new question has to be added here, in that description
    // and in every table row together.
    const bool has[] = {
        l.HasIndividueelToestel(),    l.HasCollectiefToestel(),      l.HasAfleverset(),
        l.HasIndividueleWarmtepomp(), l.HasCollectieveWarmtepomp(),  l.HasWarmtepomp(),
        l.HasWarmtekracht(),          l.HasWarmtekrachtForfaitair(), l.HasWarmtekrachtUitgebreid(),
        l.HasExterneLevering()};
    std::string hasText;
    for (const bool b : has)
        hasText += b ? '1' : '0';
    EXPECT_EQ(hasText, c.has);
    // Same rule as above for the get field: position 0 is GetCollectieveVerwarming and position 6
    // is GetExterneLeveringWithAfleverset.
    const TEpwVerwarmingsInstallatie *get[] = {
        l.GetCollectieveVerwarming(),        l.GetCollectieveVerwarmingWithAfleverset(),
        l.GetCollectieveWarmtepomp(),        l.GetWarmtekracht(),
        l.GetWarmtekrachtWithAfleverset(),   l.GetExterneLevering(),
        l.GetExterneLeveringWithAfleverset()};
    std::string getText;
    for (const TEpwVerwarmingsInstallatie *g : get) {
        // A finder may return nothing or the installation created above. Returning the default
        // installation at index 0 would be an error that the 0 and 1 text cannot show, since any
        // non-null pointer becomes a 1.
        EXPECT_TRUE(g == nullptr || g == verwarming);
        getText += g != nullptr ? '1' : '0';
    }
    EXPECT_EQ(getText, c.get);
}

// Worked example: code 8 with afleverset expects "0110110000", so it is collective, has an
// afleverset, and is a heat pump of the collective kind. Its get text "0010000" means only
// GetCollectieveWarmtepomp finds it; the general collective finders skip it, although
// HasCollectiefToestel is true. Code 13 goes further: it counts as collective with afleverset, yet
// no finder returns it. Code 14 passes nothing even with the flag set.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EpwVerwarmingTests,
    ::testing::Values(
        VerwarmingCase{1, false, "1000000000", "0000000"}, VerwarmingCase{4, true, "1000000000", "0000000"},
        VerwarmingCase{5, false, "0100000000", "1000000"}, VerwarmingCase{5, true, "0110000000", "1100000"},
        VerwarmingCase{6, false, "1001010000", "0000000"}, VerwarmingCase{7, false, "1001010000", "0000000"},
        VerwarmingCase{8, true, "0110110000", "0010000"}, VerwarmingCase{9, false, "0100001100", "0001000"},
        VerwarmingCase{10, true, "0110001010", "0001100"}, VerwarmingCase{11, false, "0100000001", "0000010"},
        VerwarmingCase{12, true, "0110000001", "0000011"}, VerwarmingCase{13, true, "0110000000", "0000000"},
        VerwarmingCase{14, true, "0000000000", "0000000"}));

// The non-preferent generator can hold a code while the installation does not use it. Here the
// preferent appliance 5 is collective and the second one, 2, is individual, so the answer depends
// entirely on the second.
TEST(EpwVerwarming, ASecondIndividualApplianceCountsOnlyWithTwoAppliances)
{
    TEpwProjectData root(nullptr);
    TEpwVerwarmingsInstallatie *verwarming = Verwarming(root);
    verwarming->GetPreferent()->SetToestel(5);
    verwarming->GetNietPreferent()->SetToestel(2);
    EXPECT_FALSE(root.GetVerwarmingssystemen()->HasIndividueelToestel());
    // Nothing but this flag changes between the two checks, so the stored code 2 must start to
    // count without being written again.
    verwarming->SetMeerdereToestellen(true);
    EXPECT_TRUE(root.GetVerwarmingssystemen()->HasIndividueelToestel());
}

// Whether a collector can serve an appliance depends on the appliance code and, for some codes, on
// the supply temperature as well.
TEST(EpwVerwarming, ASolarCollectorServesTheAppliancesThatTakeIt)
{
    struct Case {
        int toestel;
        int aanvoerTemp;
        bool kan;
    };
    // Codes 4 and 5 show the dependence on temperature: 4 is accepted at 1 but refused at 2, and 5
    // is accepted at 1 but refused at 0. Code 13 is accepted at both 0 and 2. Codes 9 to 12 are
    // refused at 1, as is code 0, where no appliance has been chosen.
    const Case cases[] = {{1, 0, true},  {2, 2, true},   {3, 0, true},   {4, 1, true},   {4, 2, false},
                          {5, 1, true},  {5, 0, false},  {6, 0, true},   {7, 3, true},   {8, 0, true},
                          {9, 1, false}, {10, 1, false}, {11, 1, false}, {12, 1, false}, {13, 0, true},
                          {13, 2, true}, {0, 1, false}};
    for (const Case &c : cases) {
        // A fresh tree for each row keeps the appliance and temperature of one row from
        // influencing the next.
        TEpwProjectData root(nullptr);
        TEpwVerwarmingsInstallatie *verwarming = Verwarming(root);
        verwarming->GetPreferent()->SetToestel(static_cast<int16_t>(c.toestel));
        verwarming->GetPreferent()->SetAanvoerTemp(static_cast<uint8_t>(c.aanvoerTemp));
        // The two streamed numbers identify the row, since several codes occur twice with
        // different temperatures.
        EXPECT_EQ(verwarming->CanEnterZonneCollector(), c.kan) << c.toestel << " " << c.aanvoerTemp;
    }
}

// With generator code 0 the derived flags of the installation and those of the list must all be
// false. The demand method wbEpwAansluitpunten is the value that the EqualDemandMethod marking
// case writes again.
TEST(EpwTapwater, ANewInstallationHasItsDefaultsAndIsNoHeatPump)
{
    TEpwProjectData root(nullptr);
    const TEpwWarmtapwaterInstallatie *tapwater = Tapwater(root);
    EXPECT_EQ(tapwater->GetAanrechtInwDiameter(), 1);
    EXPECT_TRUE(tapwater->GetLeidinglengtenForfaitair());
    EXPECT_EQ(tapwater->GetToesteltype(), ttIndividueel);
    EXPECT_EQ(tapwater->GetOpwekkingstoestel(), 0);
    EXPECT_EQ(tapwater->GetBerekeningsMethode(), bmForfaitair);
    EXPECT_FALSE(tapwater->GetIsWarmtepomp());
    EXPECT_FALSE(tapwater->GetIsKwaliteitsverklTst());
    EXPECT_FALSE(tapwater->GetIsKwaliteitsverklAdd());
    EXPECT_FALSE(tapwater->GetCanCheckWpBoiler());
    EXPECT_EQ(root.GetWarmtapwatersystemen()->GetMethodeWarmwaterBepaling(), wbEpwAansluitpunten);
    EXPECT_FALSE(root.GetWarmtapwatersystemen()->GetWarmtepompAanwezig());
    EXPECT_FALSE(root.GetWarmtapwatersystemen()->GetWpBoilerAanwezig());
}

// Three derived answers are checked for one generator code, and the last of them also depends on
// the value given to SetQvWp.
TEST(EpwTapwater, TheGeneratorCodesTellHeatPumpsDeclarationsAndBoilerChecks)
{
    struct Case {
        int32_t toestel;
        double qvWp;
        bool warmtepomp;
        bool kwaliteit;
        bool check;
    };
    // Codes 112 and 309 count as a declaration, not as a heat pump, and allow the boiler check
    // only when the qvWp value is really above zero: 1e-11 is treated as zero, 0.01 is not. Heat
    // pumps 107, 108, 304 and 306 allow the check even at 0, whereas 109 and 303 are heat pumps
    // that refuse it even at 40. Codes 101 and 502 are neither.
    const Case cases[] = {
        {112, 0, false, true, false},   {112, 40, false, true, true},   {309, 1e-11, false, true, false},
        {309, 0.01, false, true, true}, {107, 0, true, false, true},    {108, 0, true, false, true},
        {109, 40, true, false, false},  {303, 40, true, false, false},  {304, 0, true, false, true},
        {306, 0, true, false, true},    {101, 40, false, false, false}, {502, 0, false, false, false},
    };
    for (const Case &c : cases) {
        TEpwProjectData root(nullptr);
        TEpwWarmtapwaterInstallatie *tapwater = Tapwater(root);
        tapwater->SetOpwekkingstoestel(c.toestel);
        tapwater->SetQvWp(c.qvWp);
        EXPECT_EQ(tapwater->GetIsWarmtepomp(), c.warmtepomp) << c.toestel;
        // The list holds just this installation, so its answer must equal the installation's own.
        EXPECT_EQ(root.GetWarmtapwatersystemen()->GetWarmtepompAanwezig(), c.warmtepomp) << c.toestel;
        EXPECT_EQ(tapwater->GetIsKwaliteitsverklTst(), c.kwaliteit) << c.toestel;
        EXPECT_EQ(tapwater->GetCanCheckWpBoiler(), c.check) << c.toestel << " " << c.qvWp;
    }
    TEpwProjectData root(nullptr);
    // One tree is reused on purpose of order: 200 and 0 come after the two matching codes, so the
    // flag must also drop again and may not stick once it has been true.
    for (const int32_t additioneel : {211, 408, 200, 0}) {
        Tapwater(root)->SetAdditioneeltoestel(additioneel);
        EXPECT_EQ(Tapwater(root)->GetIsKwaliteitsverklAdd(), additioneel == 211 || additioneel == 408);
    }
}

// Changes one property at a time on the same installation, so each changed answer can be traced to
// a single write.
TEST(EpwTapwater, AHeatPumpBoilerCountsOnlyForAnIndividualInstallation)
{
    TEpwProjectData root(nullptr);
    // A first installation without one, so the test must look further.
    auto *tapwater = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>();
    tapwater->SetOpwekkingstoestel(107);
    // Code 107 would count by itself; the collective type alone makes the answer false here, and
    // switching the type back makes it true.
    tapwater->SetToesteltype(ttCollectief);
    EXPECT_FALSE(root.GetWarmtapwatersystemen()->GetWpBoilerAanwezig());
    tapwater->SetToesteltype(ttIndividueel);
    EXPECT_TRUE(root.GetWarmtapwatersystemen()->GetWpBoilerAanwezig());
    tapwater->SetOpwekkingstoestel(108);
    EXPECT_TRUE(root.GetWarmtapwatersystemen()->GetWpBoilerAanwezig());
    // Code 109 is a heat pump according to the generator table above, but it is not counted as a
    // heat pump boiler. The two list questions therefore cannot replace each other.
    tapwater->SetOpwekkingstoestel(109);
    EXPECT_FALSE(root.GetWarmtapwatersystemen()->GetWpBoilerAanwezig());
}

// The list answers yes as soon as one of its systems has the flag, whatever its position.
TEST(EpwVentilatie, AHeatPumpBoilerOfOneSystemCounts)
{
    TEpwProjectData root(nullptr);
    TEpwVentilatieData *systemen = root.GetVentilatieSystemen();
    EXPECT_FALSE(systemen->HasWarmtepompBoiler());
    // Removes the system the tree starts with, so the question is also asked when that item is
    // gone.
    systemen->Delete(0);
    EXPECT_FALSE(systemen->HasWarmtepompBoiler());
    systemen->CreateChild<TEpwVentilatieSysteem>();
    // The flag goes on the later of the two new systems, so a search that stopped at the first
    // would fail.
    systemen->CreateChild<TEpwVentilatieSysteem>()->SetWpBoilerAanwezig(true);
    EXPECT_TRUE(systemen->HasWarmtepompBoiler());
}

// The exact comparisons hold because these are plain initial values, not results of arithmetic.
// The default method belongs to the list of fans, not to the single fan, and is what the FanMethod
// marking case departs from.
TEST(EpwVentilator, ANewFanHas230VoltsAndNothingElse)
{
    TEpwProjectData root(nullptr);
    const auto *ventilator = root.GetVentilatoren()->CreateChild<TEpwVentilator>();
    EXPECT_EQ(ventilator->GetU(), 230.0);
    EXPECT_EQ(ventilator->GetI(), 0.0);
    EXPECT_EQ(ventilator->Gete(), 0.0);
    EXPECT_EQ(ventilator->GetPel(), 0.0);
    EXPECT_EQ(ventilator->GetAantal(), 0);
    EXPECT_EQ(ventilator->GetTypeVentilator(), 0);
    EXPECT_EQ(root.GetVentilatoren()->GetMethodeVentilatorBepaling(), vbEpwForfaitair);
}

// GetAVocht is derived from the recovery code, so it must follow each write on the same object.
TEST(EpwBevochtiging, TheMoistureFactorFollowsTheRecovery)
{
    TEpwProjectData root(nullptr);
    auto *systeem = root.GetBevochtigingssystemen()->CreateChild<TEpwBevochtigingssysteem>();
    // The index is the recovery code: 0 gives 4.0, both 1 and 2 give 9.5, and 3 and 4 give 0.0.
    // The loop bound of 5 must equal the length of this array.
    const double verwacht[] = {4.0, 9.5, 9.5, 0.0, 0.0};
    for (int terugwinning = 0; terugwinning < 5; ++terugwinning) {
        systeem->SetVochtterugwinning(static_cast<uint8_t>(terugwinning));
        EXPECT_EQ(systeem->GetAVocht(), verwacht[terugwinning]) << terugwinning;
    }
}

// Which writes of the installations mark a calculated tree.
struct MarkingCase {
    // Becomes the last part of the test name, so it must be unique within the suite and hold only
    // letters, digits or underscores.
    const char *name;
    // Runs on the tree of the test itself, which does not exist yet when the table is built. The
    // write therefore has to fetch its objects from the root it is given.
    std::function<void(TEpwProjectData &)> write;
    // True means the write must leave the calculation valid; false means it must mark the tree as
    // needing a new one.
    bool calculatedAfter;
};

// Prints just the name, as the stored function has no readable form.
void PrintTo(const MarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpwInstallatieMarking : public ::testing::TestWithParam<MarkingCase> {};

// A write that only changes a label, repeats the current value or touches something outside the
// marking inputs must keep the tree calculated, while a changed input must not.
TEST_P(EpwInstallatieMarking, MarksTheTreeOnlyForAChangedInput)
{
    const MarkingCase &c = GetParam();
    TEpwTestRoot root;
    // The humidifier and the collector are added before the calculation because the helpers below
    // take item 0 of these lists. Without these two lines the cases that use them would have no
    // object to write to.
    root.GetBevochtigingssystemen()->CreateChild<TEpwBevochtigingssysteem>();
    root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    // Called for its effect, not for its value: asking for the result makes the tree calculate.
    root.GetResultaten()->GetEpc();
    // An assertion that stops the test, because on an uncalculated tree the cases that expect
    // false would pass without proving anything.
    ASSERT_TRUE(root.GetCalculated());
    c.write(root);
    EXPECT_EQ(root.GetCalculated(), c.calculatedAfter);
}

// Depends on the humidifier that the marking test adds before running the write.
TEpwBevochtigingssysteem *Bevochtiging(TEpwProjectData &root)
{
    return root.GetBevochtigingssystemen()->GetItems(0);
}

// Depends on the collector that the marking test adds before running the write.
TEpwZonnecollector *Collector(TEpwProjectData &root)
{
    return root.GetZonnecollectoren()->GetItems(0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EpwInstallatieMarking,
                         ::
                             testing::
                                 Values(MarkingCase{"HeatingCode",
                                                    [](TEpwProjectData &r) {
                                                        // Codes and names are labels, so changing them keeps
                                                        // the calculation. The same holds in the cases for
                                                        // tap water, ventilation, humidifier and collector.
                                                        Verwarming(r)->SetCode(QStringLiteral("2"));
                                                    },
                                                    true},
                                        MarkingCase{"HeatingName",
                                                    [](TEpwProjectData &r) {
                                                        Verwarming(r)->SetOmschrijving(
                                                            QStringLiteral("Ketel"));
                                                    },
                                                    true},
                                        MarkingCase{"GeneratorObject",
                                                    [](TEpwProjectData &r) {
                                                        // Hands the installation its own generator back. No
                                                        // input differs afterwards, so the tree stays
                                                        // calculated.
                                                        Verwarming(r)->SetPreferent(
                                                            Verwarming(r)->GetPreferent());
                                                    },
                                                    true},
                                        MarkingCase{"SupplyTemperature",
                                                    [](TEpwProjectData &r) {
                                                        // The write is made on the generator inside the
                                                        // installation, so the mark has to travel up from
                                                        // there to the root.
                                                        Verwarming(r)->GetPreferent()->SetAanvoerTemp(2);
                                                    },
                                                    false},
                                        MarkingCase{"EqualEmitter",
                                                    [](TEpwProjectData &r) {
                                                        // 3 is the emitter a new installation already has.
                                                        // Together with the next case, which writes 1, this
                                                        // shows that the setter compares before it marks.
                                                        Verwarming(r)->SetTypeVerwarmingslichaam(3);
                                                    },
                                                    true},
                                        MarkingCase{"OtherEmitter",
                                                    [](TEpwProjectData &r) {
                                                        Verwarming(r)->SetTypeVerwarmingslichaam(1);
                                                    },
                                                    false},
                                        MarkingCase{"DistributionMethod",
                                                    [](TEpwProjectData &r) {
                                                        Verwarming(r)->SetMethodeNdistr(mnvUitgebreid);
                                                    },
                                                    false},
                                        MarkingCase{"AuxiliaryPump",
                                                    [](TEpwProjectData &r) {
                                                        // Another nested object: a change in the auxiliary
                                                        // energy must reach the root just like one in the
                                                        // generator.
                                                        Verwarming(r)->GetHulpenergie()->SetPompAanwezig(
                                                            true);
                                                    },
                                                    false},
                                        MarkingCase{
                                            "DirectCollectorShare",
                                            [](TEpwProjectData &r) { Verwarming(r)->SetQzeVerwDirect(5); },
                                            true},
                                        MarkingCase{
                                            "EqualDemandMethod",
                                            [](TEpwProjectData &r) {
                                                // Repeats the default method of the list, so nothing
                                                // changes. The following case writes wbEpwOppervlak
                                                // and does mark the tree.
                                                r.GetWarmtapwatersystemen()->SetMethodeWarmwaterBepaling(
                                                    wbEpwAansluitpunten);
                                            },
                                            true},
                                        MarkingCase{"OtherDemandMethod",
                                                    [](TEpwProjectData &r) {
                                                        r.GetWarmtapwatersystemen()
                                                            ->SetMethodeWarmwaterBepaling(wbEpwOppervlak);
                                                    },
                                                    false},
                                        MarkingCase{"TapWaterGenerator",
                                                    [](TEpwProjectData &r) {
                                                        // A new installation has generator 0, so 112 is a
                                                        // real change of input.
                                                        Tapwater(r)->SetOpwekkingstoestel(112);
                                                    },
                                                    false},
                                        MarkingCase{"TapWaterName",
                                                    [](TEpwProjectData &r) {
                                                        Tapwater(r)->SetOmschrijving(
                                                            QStringLiteral("Combiketel"));
                                                    },
                                                    true},
                                        MarkingCase{
                                            "VentilationFanType",
                                            [](TEpwProjectData &r) {
                                                r.GetVentilatieSystemen()->GetItems(0)->SetTypeVentilator(2);
                                            },
                                            false},
                                        MarkingCase{"VentilationCode",
                                                    [](TEpwProjectData &r) {
                                                        r.GetVentilatieSystemen()->GetItems(0)->SetCode(
                                                            QStringLiteral("B"));
                                                    },
                                                    true},
                                        MarkingCase{"FanMethod",
                                                    [](TEpwProjectData &r) {
                                                        // The method is a property of the list, which must
                                                        // mark the tree even though no fan has been added.
                                                        r.GetVentilatoren()->SetMethodeVentilatorBepaling(
                                                            vbEpwWerkelijkVermogen);
                                                    },
                                                    false},
                                        MarkingCase{"CooledArea",
                                                    [](TEpwProjectData &r) { r.GetKoeling()->SetAgKoel(60); },
                                                    true},
                                        MarkingCase{
                                            "CoolingKind",
                                            [](TEpwProjectData &r) { r.GetKoeling()->SetTypeKoelsysteem(2); },
                                            false},
                                        MarkingCase{
                                            "CoolingMachine",
                                            [](TEpwProjectData &r) {
                                                // Covers two steps at once: neither adding a cooling
                                                // machine nor setting its value marks the tree. The
                                                // cooling kind in the case before does.
                                                r.GetKoeling()->CreateChild<TEpwKoelmachine>()->SetPas(3);
                                            },
                                            true},
                                        MarkingCase{
                                            "HumidifierSupply",
                                            [](TEpwProjectData &r) { Bevochtiging(r)->SetVoeding(2); }, true},
                                        MarkingCase{"HumidifierCode",
                                                    [](TEpwProjectData &r) {
                                                        Bevochtiging(r)->SetCode(QStringLiteral("B1"));
                                                    },
                                                    true},
                                        MarkingCase{"HumidifierName",
                                                    [](TEpwProjectData &r) {
                                                        Bevochtiging(r)->SetOmschrijving(
                                                            QStringLiteral("Stoom"));
                                                    },
                                                    true},
                                        MarkingCase{"MoistureRecovery",
                                                    [](TEpwProjectData &r) {
                                                        // Code 1 is an input to the moisture factor, unlike
                                                        // the supply, code and name of the same humidifier
                                                        // in the cases around it.
                                                        Bevochtiging(r)->SetVochtterugwinning(1);
                                                    },
                                                    false},
                                        MarkingCase{
                                            "CollectorEfficiencyZero",
                                            [](TEpwProjectData &r) { Collector(r)->SetNzetapUser(0); }, true},
                                        MarkingCase{
                                            "CollectorEfficiency",
                                            [](TEpwProjectData &r) { Collector(r)->SetNzetapUser(0.83); },
                                            false},
                                        MarkingCase{"CollectorEfficiencyRoundedAlike",
                                                    [](TEpwProjectData &r) {
                                                        // Stored as 0.80 after rounding down, which changes
                                                        // the value and marks the tree.
                                                        Collector(r)->SetNzeverwUser(0.83);
                                                        // Calculates again to undo that mark. Without this
                                                        // step the tree would still be marked by the first
                                                        // write and the case could not end as calculated.
                                                        r.GetResultaten()->GetEpc();
                                                        Collector(r)->SetNzeverwUser(0.80);
                                                        // Both 0.80 and 0.84 must end up as the stored 0.80.
                                                        // The tree stays calculated only if the setter
                                                        // compares the rounded value with the stored one,
                                                        // not the value it was given.
                                                        Collector(r)->SetNzeverwUser(0.84);
                                                    },
                                                    true},
                                        MarkingCase{
                                            "CollectorName",
                                            [](TEpwProjectData &
                                                   r) { Collector(r)->SetOmschrijving(QStringLiteral("Dak")); },
                                            true}),
                         [](const ::testing::TestParamInfo<MarkingCase> &info) {
                             // Replaces the default numbering of the cases, so that a failure or a
                             // test filter shows a name such as HeatingCode instead of an index.
                             return std::string(info.param.name);
                         });

// Both user efficiencies go through the same rounding, so each row is written to both and read
// back from both.
TEST(EpwZonnecollector, TheUsersEfficienciesAreRoundedDownToThePreferredSeries)
{
    struct Case {
        double gegeven;
        double opgeslagen;
    };
    // Values between two steps go down, never to the nearest: 0.47 becomes 0.44 although 0.48 is
    // closer. A value already on the series, 0.52, must stay and not slip to 0.48. Values above 1,
    // such as 1.05, become 1.0, and 0 remains 0.
    const Case cases[] = {{0, 0},       {0.83, 0.80}, {1.05, 1.0}, {0.47, 0.44},
                          {0.63, 0.60}, {0.52, 0.52}, {0.5, 0.48}};
    TEpwProjectData root(nullptr);
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    for (const Case &c : cases) {
        collector->SetNzetapUser(c.gegeven);
        collector->SetNzeverwUser(c.gegeven);
        // A small tolerance is used because a decimal step such as 0.44 has no exact binary form,
        // so a computed and a written value can differ in the last digits.
        EXPECT_NEAR(collector->GetNzetapUser(), c.opgeslagen, 1e-12) << c.gegeven;
        EXPECT_NEAR(collector->GetNzeverwUser(), c.opgeslagen, 1e-12) << c.gegeven;
    }
}

} // namespace
