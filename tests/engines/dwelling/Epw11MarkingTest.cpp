// Which writes mark a calculated existing-dwelling tree not calculated: inputs that change, and nothing
// else.
#include "Epw11TestTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The default tree with an opaque part and a window on its facade, a collector and a fan.
struct TFullTree11 {
    // CreateChild hands back pointers into the tree under root; this struct keeps them and deletes
    // none. The default tree is already there when the body runs, because root is constructed
    // before it.
    TFullTree11()
    {
        dicht = Gevel11(root)->GetDichteDelen()->CreateChild<TEpwDichtDeel11>();
        raam = Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
        collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
        // The starting point of the two collector efficiency cases: rounded to one decimal, 0.43
        // and 0.41 both give 0.4, while 0.45 gives 0.5.
        collector->SetNzetapUser(0.43);
        ventilator = root.GetVentilatoren()->CreateChild<TEpwVentilator11>();
    }

    TEpwTestRoot11 root;
    TEpwDichtDeel11 *dicht;
    TEpwTransparantDeel11 *raam;
    TEpwZonnecollector11 *collector;
    TEpwVentilator11 *ventilator;
};

TEpwZone11 *Zone(TFullTree11 &t)
{
    return FirstZone11(t.root);
}

// One write on a calculated tree and the state it must leave behind. The write receives the whole
// tree, so a case can reach any level, from a root property to a field of a window's frame record.
struct MarkingCase {
    const char *name;
    std::function<void(TFullTree11 &)> write;
    // True when the write must leave the results standing, false when it must mark the tree.
    bool calculatedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkingCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const MarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

class Epw11Marking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(Epw11Marking, MarksTheTreeOnlyForAChangedInput)
{
    const MarkingCase &c = GetParam();
    TFullTree11 tree;
    // Asking for a result runs the calculation, which the freshly built tree still needs. Without
    // the assertion below, a tree that never became calculated would pass the cases that expect
    // false.
    tree.root.GetEI();
    ASSERT_TRUE(tree.root.GetCalculated());
    c.write(tree);
    // GetCalculated reads the mark without asking for a result. A result getter at this point
    // would calculate again and hide what the write did.
    EXPECT_EQ(tree.root.GetCalculated(), c.calculatedAfter);
}

// At namespace scope, so the lambdas below can use it without a capture.
const QString kLang = QStringLiteral("Woning met aanbouw en serre aan de Dorpsstraat 12"); // 49 characters

// Some setters appear twice to separate an equal value from a changed one: SetAg(0) and
// SetZTA(0.6) repeat what the tree already holds and leave it calculated, while 75 and 0.5 mark
// it. Other cases write a new value that still must not mark, such as a name. The generator at the
// end makes the test name from the case name, so names must be unique and hold letters and digits
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Epw11Marking,
    ::testing::Values(
        // project data
        MarkingCase{"EpcEis", [](TFullTree11 &t) { t.root.GetProjectGegevens()->SetEpc_eis(0.7); }, true},
        MarkingCase{"KindOfBuilding",
                    [](TFullTree11 &t) { t.root.GetProjectGegevens()->SetSoortBouwwerk(tbWoongebouw); },
                    false},
        MarkingCase{"ProjectDescription",
                    [](TFullTree11 &t) { t.root.GetProjectGegevens()->SetProjectOmschrijving(kLang); }, true},
        MarkingCase{"Dataversie", [](TFullTree11 &t) { t.root.SetDataversie(QStringLiteral("V1.0")); }, true},
        MarkingCase{"RootResult", [](TFullTree11 &t) { t.root.SetEI(0.9); }, true},
        // infiltration
        MarkingCase{
            "InfiltrationMethod",
            [](TFullTree11 &t) { t.root.GetInfiltratieData()->SetMethodeInfiltratieBepaling(ibEpwZone); },
            false},
        MarkingCase{
            "InfiltrationCode",
            [](TFullTree11 &t) { t.root.GetInfiltratieData()->GetInfiltratieWoning()->SetBouwType(2); },
            false},
        // zones and constructions
        MarkingCase{"ZoneName", [](TFullTree11 &t) { Zone(t)->SetOmschrijving(kLang); }, true},
        MarkingCase{"EqualFloorArea", [](TFullTree11 &t) { Zone(t)->SetAg(0); }, true},
        MarkingCase{"FloorArea", [](TFullTree11 &t) { Zone(t)->SetAg(75); }, false},
        MarkingCase{"KindOfZone", [](TFullTree11 &t) { Zone(t)->SetSoortZone(tzEpwAOS); }, false},
        MarkingCase{"HumidifierReference",
                    [](TFullTree11 &t) { Zone(t)->SetGebruikBevochtigingsInstallatie(3); }, false},
        MarkingCase{"SavingRecord", [](TFullTree11 &t) { Zone(t)->GetBesparing1()->SoortBesp = tbSerre; },
                    true},
        MarkingCase{"VentilationShutOff",
                    [](TFullTree11 &t) { Zone(t)->GetVentilatie()->SetUitschakelingBewoners(0); }, false},
        MarkingCase{"VentilationQv10", [](TFullTree11 &t) { Zone(t)->GetVentilatie()->Setqv10(2); }, true},
        MarkingCase{"ConstructionName", [](TFullTree11 &t) { Gevel11(t.root)->SetOmschrijving(kLang); },
                    true},
        MarkingCase{"Boundary", [](TFullTree11 &t) { Gevel11(t.root)->SetBegrenzing(-3); }, false},
        MarkingCase{"ConstructionLength", [](TFullTree11 &t) { Gevel11(t.root)->SetLengte(6); }, false},
        MarkingCase{"OpaqueRc", [](TFullTree11 &t) { t.dicht->SetRc(2.5); }, false},
        MarkingCase{"OpaqueName", [](TFullTree11 &t) { t.dicht->SetOmschrijving(kLang); }, true},
        MarkingCase{"OpaqueU", [](TFullTree11 &t) { t.dicht->SetU(0.4); }, true},
        MarkingCase{"WindowZta", [](TFullTree11 &t) { t.raam->SetZTA(0.5); }, false},
        MarkingCase{"WindowEqualZta", [](TFullTree11 &t) { t.raam->SetZTA(0.6); }, true},
        MarkingCase{"WindowObstruction", [](TFullTree11 &t) { t.raam->SetBelemmering2(15); }, false},
        MarkingCase{"WindowU", [](TFullTree11 &t) { t.raam->GetURaam()->SetURaam(1.8); }, true},
        MarkingCase{"FrameRecord", [](TFullTree11 &t) { t.raam->GetURaam()->GetUKozijnHulp()->SetBInw(0.1); },
                    true},
        MarkingCase{"ShutterRecord", [](TFullTree11 &t) { t.raam->GetULuik()->SetULuik(2); }, true},
        MarkingCase{"ZtaRecord", [](TFullTree11 &t) { t.raam->GetZTApas()->SetZTAe(0.4); }, true},
        MarkingCase{
            "NewWindow",
            [](TFullTree11 &t) { Gevel11(t.root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>(); },
            false},
        // installations
        MarkingCase{
            "InstallationName",
            [](TFullTree11 &t) { t.root.GetVerwarmingssystemen()->GetItems(0)->SetOmschrijving(kLang); },
            true},
        MarkingCase{"Generator",
                    [](TFullTree11 &t) {
                        // The write lands three levels below the root, in an appliance of one
                        // installation, so the mark has to travel up to the root to be seen.
                        t.root.GetVerwarmingssystemen()->GetItems(0)->GetPreferent()->SetToestel(9);
                    },
                    false},
        MarkingCase{"PilotFlames",
                    [](TFullTree11 &t) {
                        t.root.GetVerwarmingssystemen()->GetItems(0)->GetHulpenergie()->SetAantalWaakvlam(1);
                    },
                    false},
        MarkingCase{
            "HouseholdSize",
            [](TFullTree11 &t) { t.root.GetWarmtapwatersystemen()->GetItems(0)->SetGezinsgrootte(2.4); },
            false},
        MarkingCase{"HotWaterMethod",
                    [](TFullTree11 &t) {
                        // This setter is expected to leave the tree calculated, while the
                        // corresponding one of the fans below marks it, so the two cannot be
                        // treated alike.
                        t.root.GetWarmtapwatersystemen()->SetMethodeWarmwaterBepaling(wbEpwOppervlak);
                    },
                    true},
        MarkingCase{"FanVoltage", [](TFullTree11 &t) { t.ventilator->SetU(230); }, false},
        MarkingCase{"FanMethod",
                    [](TFullTree11 &t) {
                        t.root.GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
                    },
                    false},
        MarkingCase{"CollectorSameRoundedEfficiency",
                    [](TFullTree11 &t) { t.collector->SetNzetapUser(0.41); }, true},
        MarkingCase{"CollectorOtherRoundedEfficiency",
                    [](TFullTree11 &t) { t.collector->SetNzetapUser(0.45); }, false},
        MarkingCase{"CollectorName", [](TFullTree11 &t) { t.collector->SetOmschrijving(kLang); }, true},
        MarkingCase{"CoolingArea", [](TFullTree11 &t) { t.root.GetKoeling()->SetAgKoel(30); }, false},
        MarkingCase{"HumidifierName",
                    [](TFullTree11 &t) {
                        // Two writes in one case: adding the humidifier and giving it a code must
                        // both leave the tree calculated, whereas adding a window marks it. A
                        // failure can come from either write.
                        t.root.GetBevochtigingssystemen()->CreateChild<TEpwBevochtigingssysteem11>()->SetCode(
                            QStringLiteral("B"));
                    },
                    true}),
    [](const ::testing::TestParamInfo<MarkingCase> &info) { return std::string(info.param.name); });

} // namespace
