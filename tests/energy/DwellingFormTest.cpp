// The building-data, climate and tap-water forms of dwellings with their nodes: the rules that keep the
// choices consistent, the glass lines of the building data, the distribution dialog and the link between
// the heat generation and the tap water.
#include "energy/VdFEnBouwGegWN.h"
#include "energy/VdFEnBouwGegWO.h"
#include "energy/VdFEnClimW.h"
#include "energy/VdFEnNdistrSys.h"
#include "energy/VdFEnTapWtrW.h"

#include "EnTestSupport.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_RadioGroup.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnTapWtrW.h"
#include "support/FormInput.h"
#include "support/ManualViewer.h"
#include "support/MaterialTestCatalogue.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace FormInput;

namespace {

// The forms as start-up makes them, then a new and an existing dwelling's energy module whose
// components bind them.
class DwellingForms : public ::testing::Test {
protected:
    // The modal script is static, so it outlives the fixture. Some scripts capture locals of a
    // test by reference, and one left in place would run on dead variables when a later test opens
    // the dialog.
    ~DwellingForms() override { Tfrm_NdistrSys::SetModalScript(nullptr); }

    // These three helpers find a control by its object name on one fixed form. Bouw looks only at
    // the existing dwelling's building-data form; tests of the new dwelling's form call Control
    // with BouwWN themselves.
    template <class T> T *Clim(const char *name) { return Control<T>(ClimateForm, name); }
    template <class T> T *Tap(const char *name) { return Control<T>(TapForm, name); }
    template <class T> T *Bouw(const char *name) { return Control<T>(BouwWO, name); }

    // Fills the node's form as showing it does, with the events bound to the node; answers the
    // data-changed events of the filling.
    static int Show(TDataNode &node)
    {
        // The new and the existing dwelling's nodes share the climate form and the tap-water form,
        // so the events have to be bound to this node before filling. Otherwise a later pick in
        // the form could still reach the node that was shown before it.
        node.SetActions();
        TDataChangedCounter counter(*node.Form);
        node.FillForm();
        // Clears the handler before the counter goes out of scope. A test that wants to follow
        // changes must therefore set its own handler or counter after calling Show, since one set
        // earlier is gone by then.
        node.Form->SetOnDataChanged(nullptr);
        return counter.Count;
    }

    // Answers the first component in the kid list whose dynamic type is T or derives from it. It
    // throws instead of answering null because the result is a reference, which also initialises
    // members of this fixture.
    template <class T> static T &Kid(TEnModule &module)
    {
        for (TDataNode *kid : module.GetKidList())
            if (auto *found = dynamic_cast<T *>(kid))
                return *found;
        throw std::logic_error("no such component");
    }

    // The order of declaration matters: members are built from top to bottom and destroyed in
    // reverse. The forms thus exist before the modules whose components bind them, and are still
    // there while those modules are torn down.
    Tfrm_NdistrSys Dialog;
    Tfrm_ClimateW ClimateForm;
    Tfrm_TapWaterW TapForm;
    Tfrm_BouwkGegWN BouwWN;
    Tfrm_BouwkGegWO BouwWO;
    // Built with a null parent, so these modules stand alone outside a scenario.
    TEnModule_WN_UI ModuleWN{nullptr};
    TEnModule_WO_UI ModuleWO{nullptr};
    // These references are resolved while the fixture is being built, so they must stay below the
    // two modules they search.
    TEnGroupClimateWN_UI &ClimateWN = Kid<TEnGroupClimateWN_UI>(ModuleWN);
    TEnGroupClimateWO_UI &ClimateWO = Kid<TEnGroupClimateWO_UI>(ModuleWO);
    TEnGroupTapWaterWN_UI &TapWaterWN = Kid<TEnGroupTapWaterWN_UI>(ModuleWN);
    TEnGroupTapWaterWO_UI &TapWaterWO = Kid<TEnGroupTapWaterWO_UI>(ModuleWO);
};

} // namespace

// ---- Building data -----------------------------------------------------------------------------------

using BuildingDataW = DwellingForms;

// Round trip of the shading and sun-blind codes per orientation, including a stored code that the
// list does not know.
TEST_F(BuildingDataW, NewDwellingShowsAndReadsEveryOrientation)
{
    auto &node = Kid<TEnBouwGegWN_UI>(ModuleWN);
    node.SetPeriMeter(36.5);
    node.SetSchaduwW(woNW, 1);
    node.SetZonwerW(woZ, 1);
    node.SetZonwerW(woO, 7); // no item of the list
    // Filling the form is not a change by the user, so it must raise no data-changed event.
    EXPECT_EQ(Show(node), 0);
    EXPECT_EQ(SelectedCode(Control<TtolvernComboBox>(BouwWN, "rzCbxSchaduwNW")), 1);
    // A code without an item leaves the box without a selection, which SelectedCode answers as -1.
    // That -1 is not data: the last check of this test expects the stored 7 back after reading the
    // form.
    EXPECT_EQ(SelectedCode(Control<TtolvernComboBox>(BouwWN, "rzCbxZonwerO")), -1);
    EXPECT_EQ(Control<QLabel>(BouwWN, "lblNW")->text(), QStringLiteral("Noord- West"));

    // Changes one box only, so the checks after ReadForm tell an edited value (north, now 0) from
    // values that merely pass through, such as the 1 of north-west.
    PickCode(Control<TtolvernComboBox>(BouwWN, "rzCbxZonwerN"), 0);
    ASSERT_TRUE(node.ReadForm());
    EXPECT_EQ(node.GetPeriMeter(), 36.5);
    EXPECT_EQ(node.GetSchaduwW(woNW), 1);
    EXPECT_EQ(node.GetZonwerW(woZ), 1);
    EXPECT_EQ(node.GetZonwerW(woN), 0);
    EXPECT_EQ(node.GetZonwerW(woO), 7);
}

// Starts from two filled measures, so the second one has a value to lose when the first is set to
// none.
TEST_F(BuildingDataW, NoFirstMeasureSetsTheSecondToNoneAndDisablesIt)
{
    auto &node = Kid<TEnBouwGegWO_UI>(ModuleWO);
    node.GetBesparing1().SetBesparingsType(btSerre);
    node.GetBesparing2().SetBesparingsType(btBalkonAfdichting);
    Show(node);
    auto *type2 = Bouw<TtolvernComboBox>("rzCbxBesp2Type");
    EXPECT_EQ(SelectedCode(type2), btBalkonAfdichting);
    EXPECT_FALSE(type2->GetReadOnly());

    // Picking none for the first measure has to work through to the second at once, without the
    // form being read or filled again.
    PickCode(Bouw<TtolvernComboBox>("rzCbxBesp1Type"), btGeen);
    EXPECT_EQ(SelectedCode(type2), btGeen);
    EXPECT_TRUE(type2->GetReadOnly());
    // The type of the second measure is missing here because it was checked just above. The type
    // of the first stays editable, as it is the way back out of this state.
    for (const char *name : {"rzCbxBesp1Orientatie", "rzCbxBesp1Voorverw", "rzCbxBesp1Bouwlagen",
                             "rzCbxBesp1Breedte", "rzCbxBesp1Glas", "rzCbxBesp2Orientatie", "rzCbxBesp2Glas"})
        EXPECT_TRUE(Bouw<TtolvernComboBox>(name)->GetReadOnly()) << name;
    EXPECT_FALSE(Bouw<TtolvernComboBox>("rzCbxBesp1Type")->GetReadOnly());
    ASSERT_TRUE(node.ReadForm());
    // The reset must reach the node as well: the stored btBalkonAfdichting is replaced by btGeen
    // once the form is read.
    EXPECT_EQ(node.GetBesparing2().GetBesparingsType(), btGeen);
}

// One combination of the two measure types with the controls it leaves editable. In both arrays
// true means editable, the opposite of what GetReadOnly answers.
struct TBesparingCase {
    TBsType Type1;
    TBsType Type2;
    // Orientation, pre-heating, storeys, width, glass of measure 1, then the type and the same of 2.
    std::array<bool, 5> Besp1;
    // False only in the case without a first measure, since a second measure needs a first.
    bool Type2Editable;
    std::array<bool, 5> Besp2;
};

class BuildingDataMeasures : public DwellingForms, public ::testing::WithParamInterface<TBesparingCase> {};

// The types are set in the node and nothing is picked afterwards, so this covers the rules as they
// are applied while filling. The test above covers the same rules after a pick.
TEST_P(BuildingDataMeasures, EnableTheControlsOfTheirType)
{
    const TBesparingCase &c = GetParam();
    auto &node = Kid<TEnBouwGegWO_UI>(ModuleWO);
    node.GetBesparing1().SetBesparingsType(c.Type1);
    node.GetBesparing2().SetBesparingsType(c.Type2);
    Show(node);
    // Suffixes of the control names, in the same order as the flags of Besp1 and Besp2. Index v
    // ties the two together, so changing one order means changing the other.
    const std::array<const char *, 5> velden{"Orientatie", "Voorverw", "Bouwlagen", "Breedte", "Glas"};
    for (size_t v = 0; v < velden.size(); ++v) {
        EXPECT_EQ(
            !Bouw<TtolvernComboBox>(qPrintable(QStringLiteral("rzCbxBesp1") + velden[v]))->GetReadOnly(),
            c.Besp1[v])
            << velden[v];
        EXPECT_EQ(
            !Bouw<TtolvernComboBox>(qPrintable(QStringLiteral("rzCbxBesp2") + velden[v]))->GetReadOnly(),
            c.Besp2[v])
            << velden[v];
    }
    EXPECT_EQ(!Bouw<TtolvernComboBox>("rzCbxBesp2Type")->GetReadOnly(), c.Type2Editable);
}

// The first three cases show that the controls depend on the type and not on the measure's place:
// btSerre opens orientation, pre-heating and storeys, btBalkonAfdichting opens orientation,
// pre-heating, width and glass, in either position. In the last case the second measure is stored
// as btSerre, yet everything is closed because the first is btGeen.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingDataMeasures,
                         ::testing::Values(TBesparingCase{btSerre,
                                                          btGeen,
                                                          {true, true, true, false, false},
                                                          true,
                                                          {false, false, false, false, false}},
                                           TBesparingCase{btBalkonAfdichting,
                                                          btSerre,
                                                          {true, true, false, true, true},
                                                          true,
                                                          {true, true, true, false, false}},
                                           TBesparingCase{btSerre,
                                                          btBalkonAfdichting,
                                                          {true, true, true, false, false},
                                                          true,
                                                          {true, true, false, true, true}},
                                           TBesparingCase{btGeen,
                                                          btSerre,
                                                          {false, false, false, false, false},
                                                          false,
                                                          {false, false, false, false, false}}));

namespace {

// A dwelling scenario with a materials module before its energy module, as a building scenario makes
// them, and a catalogue with glazing.
class GlassLines : public ::testing::Test {
protected:
    // The materials module goes into the scenario before the energy module is made. Node is then
    // looked up among the kids of the energy module and would stay null if that component were
    // missing; the tests use it without checking.
    GlassLines()
    {
        Materials = new TMatModule_GebW(&Scenario);
        Scenario.InsertKid(Materials);
        Module = Scenario.Make<TEnModule_WO_UI>();
        for (TDataNode *kid : Module->GetKidList())
            if (auto *node = dynamic_cast<TEnBouwGegWO_UI *>(kid))
                Node = node;
    }

    // Adds one material line to a building part. The list owns the line and the answered pointer
    // only refers to it, so it is valid as long as the line stays in that list. By default the
    // border code is 0; the amount is 4.5 for every line.
    TBouwDeelMat *Line(TBouwdeel *part, const char *code, bool schil, int grenzendAan = 0)
    {
        TBouwDeelMat *line = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
        line->SetProduct(Catalogue.Product(QLatin1String(code)));
        line->SetSchil(schil);
        line->SetHoeveelheid(4.5);
        line->SetGlasGrenzendAan(grenzendAan);
        return line;
    }

    TMaterialCatalogueScope Catalogue;
    // Declared before the scenario, so the form exists when the energy module is made and is
    // destroyed after it.
    Tfrm_BouwkGegWO Form;
    TScenarioStub Scenario;
    TMatModule_GebW *Materials = nullptr;
    TEnModule *Module = nullptr;
    TEnBouwGegWO_UI *Node = nullptr;
};

} // namespace

// Six lines go in and two come out. The second drops out because it is not part of the envelope,
// MAT and DEUR because they are not glazing, and the fifth because it lies in a floor. What
// remains is the first facade line and the roof line.
TEST_F(GlassLines, OnlyTheEnvelopesGlazingOfFacadesAndRoofsIsListed)
{
    const TBouwdeelList &parts = Materials->GetBouwDeelList();
    TBouwDeelMat *glas = Line(parts.GetGevels(), "GLAS", true, 1);
    Line(parts.GetGevels(), "GLAS", false);
    Line(parts.GetGevels(), "MAT", true);
    Line(parts.GetGevels(), "DEUR", true);
    Line(parts.Vloeren(), "GLAS", true);
    TBouwDeelMat *dak = Line(parts.GetDaken(), "GLAS2", true);
    Node->FillForm();

    // The node counts facade and roof lines separately, while the grid holds them in one array
    // with the facades first: row 0 is the facade line and row 1 the roof line.
    EXPECT_EQ(Node->GetGevMats(), 1);
    EXPECT_EQ(Node->GetDakMats(), 1);
    const TBouwdeelMatGridDataArray &rows = Form.GetGridData();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, glas->GetID());
    EXPECT_EQ(rows[0].Code, QStringLiteral("GLAS"));
    EXPECT_EQ(rows[0].Name, QStringLiteral("Dubbel glas"));
    EXPECT_EQ(rows[0].Hoeveelheid, 4.5);
    EXPECT_EQ(rows[0].GlasGrenzendAan, 1);
    EXPECT_EQ(rows[1].ID, dak->GetID());
}

// The first facade line and the roof line share the product code GLAS, so the code cannot tell
// them apart. Only the ID leads a changed row back to its own line.
TEST_F(GlassLines, AChangedBorderGoesBackToTheLineWithTheSameId)
{
    const TBouwdeelList &parts = Materials->GetBouwDeelList();
    TBouwDeelMat *first = Line(parts.GetGevels(), "GLAS", true);
    TBouwDeelMat *second = Line(parts.GetGevels(), "GLAS2", true);
    TBouwDeelMat *roof = Line(parts.GetDaken(), "GLAS", true);
    Node->FillForm();
    // A copy on purpose: the rows are edited outside the form and handed back with SetGridData,
    // after which ReadForm takes them to the lines. Row 1 is the second facade line and row 2 the
    // roof line, so the first line must keep its 0.
    TBouwdeelMatGridDataArray rows = Form.GetGridData();
    ASSERT_EQ(rows.size(), 3u);
    rows[1].GlasGrenzendAan = 1;
    rows[2].GlasGrenzendAan = 1;
    Form.SetGridData(rows);
    ASSERT_TRUE(Node->ReadForm());
    EXPECT_EQ(first->GetGlasGrenzendAan(), 0);
    EXPECT_EQ(second->GetGlasGrenzendAan(), 1);
    EXPECT_EQ(roof->GetGlasGrenzendAan(), 1);
}

// ---- Climate -----------------------------------------------------------------------------------------

using ClimateWForm = DwellingForms;

// Follows the ventilation choice there and back: to code 0, which rules out a motor and heat
// recovery, and then to code 1, which allows a motor again but still no heat recovery.
TEST_F(ClimateWForm, NaturalVentilationLeavesNoMotorAndNoHeatRecovery)
{
    ClimateWN.SetWtw(5);
    Show(ClimateWN);
    auto *motor = Clim<TtolvernComboBox>("rzCbxTypeElektMotor");
    auto *wtw = Clim<TtolvernComboBox>("rzCbxWtw");
    EXPECT_EQ(Codes(motor), (QList<int>{1, 2}));
    // Heat recovery code 5 brings its own efficiency of 0.75; nothing was stored for it in this
    // test.
    EXPECT_DOUBLE_EQ(ClimateForm.GetNWtw(), 0.75);

    PickCode(Clim<TtolvernComboBox>("rzCbxVentivoorz"), 0);
    // The motor list is replaced and not just locked: code 0 exists only while there is no motor,
    // and codes 1 and 2 only while there is one.
    EXPECT_EQ(Codes(motor), (QList<int>{0}));
    EXPECT_EQ(SelectedCode(motor), 0);
    EXPECT_TRUE(motor->GetReadOnly());
    EXPECT_EQ(SelectedCode(wtw), 0);
    EXPECT_TRUE(wtw->GetReadOnly());

    PickCode(Clim<TtolvernComboBox>("rzCbxVentivoorz"), 1);
    EXPECT_EQ(Codes(motor), (QList<int>{1, 2}));
    // The selected 0 is no longer in the restored list, so the selection moves to its first code,
    // 1. The motor choice from before the switch is not brought back.
    EXPECT_EQ(SelectedCode(motor), 1);
    EXPECT_FALSE(motor->GetReadOnly());
    EXPECT_TRUE(wtw->GetReadOnly());
}

// Code 6 differs from a code with a fixed efficiency, such as 5 with its 0.75: the form shows the
// 0.82 stored in the node and leaves the field open for editing.
TEST_F(ClimateWForm, AndersHeatRecoveryShowsTheStoredEfficiency)
{
    ClimateWN.SetWtw(6);
    ClimateWN.SetNWtw(0.82);
    Show(ClimateWN);
    EXPECT_DOUBLE_EQ(ClimateForm.GetNWtw(), 0.82);
    EXPECT_FALSE(Clim<TTolvernDoubleEdit>("edtNWtw")->GetReadOnly());
}

// What the climate form must look like after one heat generation is picked. The flags mean visible
// for the pilot-light count and editable or enabled for the rest; Temps is the full
// supply-temperature list in order and Temp the code selected in it.
struct TOpwCase {
    bool Nieuw;
    int WarmteOpwekking;
    bool WaakVlam;
    bool VerwLichamen;
    bool AanvoerTemp;
    bool LeveringOpAfst;
    bool Rendement;
    // Kept apart from Rendement because the two can differ: with generation 8 the button works
    // while the efficiency fields stay read-only.
    bool NsysKnop;
    QList<int> Temps;
    int Temp;
};

class ClimateWHeatGeneration : public DwellingForms, public ::testing::WithParamInterface<TOpwCase> {};

TEST_P(ClimateWHeatGeneration, EnablesWhatTheGenerationAllows)
{
    const TOpwCase &c = GetParam();
    // The two nodes have different types, so the conditional needs one side cast to the shared
    // base class. Without the cast the expression has no common type and does not compile.
    TEnGroupClimateW_UI &node = c.Nieuw ? static_cast<TEnGroupClimateW_UI &>(ClimateWN) : ClimateWO;
    // Stored as true so that an unticked box further down cannot simply come from the node's
    // stored value.
    node.SetLeveringOpAfst(true);
    Show(node);
    PickCode(Clim<TtolvernComboBox>("rzCbxWarmteOpw"), c.WarmteOpwekking);
    // The form itself is not on screen during the test, so isVisible would answer false in every
    // case. isVisibleTo asks whether the field would show if the form did.
    EXPECT_EQ(Clim<TTolvernIntegerEdit>("edtNwaakvlam")->isVisibleTo(&ClimateForm), c.WaakVlam);
    EXPECT_EQ(ClimateForm.GetWaakVlamCnt(), c.WaakVlam ? 1 : 0);
    EXPECT_EQ(!Clim<TtolvernComboBox>("rzCbxTypeVerwLichamen")->GetReadOnly(), c.VerwLichamen);
    auto *temp = Clim<TtolvernComboBox>("rzCbxAanvoerTemp");
    EXPECT_EQ(!temp->GetReadOnly(), c.AanvoerTemp);
    EXPECT_EQ(Codes(temp), c.Temps);
    EXPECT_EQ(SelectedCode(temp), c.Temp);
    auto *levering = Clim<QCheckBox>("rzChxLeveringOpAfst");
    EXPECT_EQ(levering->isEnabled(), c.LeveringOpAfst);
    // Where delivery at a distance is not allowed the box must be unticked as well as disabled, or
    // a hidden choice would stay in the data. Where it is allowed, only its being enabled is
    // checked.
    if (!c.LeveringOpAfst) {
        EXPECT_FALSE(levering->isChecked());
    }
    EXPECT_EQ(!Clim<TTolvernDoubleEdit>("edtNWarmteOpw")->GetReadOnly(), c.Rendement);
    EXPECT_EQ(!Clim<TTolvernDoubleEdit>("edtNsys")->GetReadOnly(), c.Rendement);
    EXPECT_EQ(Clim<QPushButton>("rzBtnNsys")->isEnabled(), c.NsysKnop);
}

// The supply-temperature codes that a generation can leave in the list. In the cases below code 5
// is selected wherever the list has it; kTwee, without a 5, gives 4, and kOnder gives 1.
const QList<int> kBoven{4, 5};
const QList<int> kOnder{1, 2};
const QList<int> kDrie{1, 4, 5};
const QList<int> kTwee{1, 4};

// The first flag chooses the dwelling: the new dwelling uses codes up to 18 here, the existing one
// codes from 100. Generation 18 is the one case with the low temperatures, and 117 the one that
// loses only code 5 from the three of the existing dwelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClimateWHeatGeneration,
    ::testing::Values(TOpwCase{true, 1, true, true, false, false, false, false, kBoven, 5},
                      TOpwCase{true, 2, false, true, false, false, false, false, kBoven, 5},
                      TOpwCase{true, 8, false, true, false, true, false, true, kBoven, 5},
                      TOpwCase{true, 11, false, true, true, false, false, true, kBoven, 5},
                      TOpwCase{true, 13, false, true, false, true, true, true, kBoven, 5},
                      TOpwCase{true, 16, false, true, true, false, false, false, kBoven, 5},
                      TOpwCase{true, 18, false, true, true, false, false, false, kOnder, 1},
                      TOpwCase{true, 3, false, false, false, false, false, false, kBoven, 5},
                      TOpwCase{false, 100, false, false, false, false, false, false, kDrie, 5},
                      TOpwCase{false, 102, false, true, true, false, false, false, kDrie, 5},
                      TOpwCase{false, 105, false, true, true, false, false, false, kDrie, 5},
                      TOpwCase{false, 117, false, true, true, false, false, false, kTwee, 4},
                      TOpwCase{false, 110, false, false, false, false, false, false, kDrie, 5},
                      TOpwCase{false, 119, false, false, false, false, false, false, kDrie, 5},
                      TOpwCase{false, 121, false, true, false, true, true, true, kDrie, 5}));

// With generation 105 and temperature code 4 the efficiency is 0.9 outside the thermal shell and
// 0.95 inside it. Ticking the box must recalculate at once, without the form being filled again.
TEST_F(ClimateWForm, AnHR104BoilerShowsItsEfficiencyByItsPlace)
{
    ClimateWO.SetWarmteOpwekking(105);
    ClimateWO.SetAanvoerTemp(4);
    ClimateWO.SetBinnenTSchil(false);
    Show(ClimateWO);
    EXPECT_DOUBLE_EQ(ClimateForm.GetNOpwWarmte(), 0.9);
    Clim<QCheckBox>("rzChxBinnenTSchil")->click();
    EXPECT_DOUBLE_EQ(ClimateForm.GetNOpwWarmte(), 0.95);

    // Another dwelling filled after it shows the efficiency of its own appliance place.
    TEnModule_WO_UI other(nullptr);
    // This dwelling leaves the appliance place at its default and is shown on the same form, where
    // the box was just ticked. A form that kept the state of the previous dwelling would give 0.95
    // here.
    auto &climate = Kid<TEnGroupClimateWO_UI>(other);
    climate.SetWarmteOpwekking(105);
    climate.SetAanvoerTemp(4);
    Show(climate);
    EXPECT_DOUBLE_EQ(ClimateForm.GetNOpwWarmte(), 0.9);
}

// One row of the efficiency table of existing dwellings: generation, supply-temperature code and
// whether the appliance stands inside the shell, with the efficiency they lead to.
struct TRendementCase {
    int WarmteOpwekking;
    int AanvoerTemp;
    bool BinnenTSchil;
    double Rendement;
};

// Needs no forms or modules, because OpwRendementWO is a free function of these three values.
class ExistingDwellingEfficiency : public ::testing::TestWithParam<TRendementCase> {};

TEST_P(ExistingDwellingEfficiency, FollowsGenerationTemperatureAndShell)
{
    const TRendementCase &c = GetParam();
    const std::optional<double> rendement = OpwRendementWO(c.WarmteOpwekking, c.AanvoerTemp, c.BinnenTSchil);
    // Stops the test before an empty optional is dereferenced on the next line.
    ASSERT_TRUE(rendement.has_value());
    EXPECT_DOUBLE_EQ(*rendement, c.Rendement);
}

// For generation 105 outside the shell, temperature codes 1, 4 and 5 give 0.925, 0.9 and 0.875,
// and code 4 inside gives 0.95. The row of 107 with code 5 expects 0.0 as a real answer, which is
// not the same as no answer: an empty optional would fail the test before the comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingDwellingEfficiency,
    ::testing::Values(TRendementCase{100, 5, false, 0.7}, TRendementCase{101, 4, false, 0.75},
                      TRendementCase{102, 5, true, 0.75}, TRendementCase{111, 5, false, 0.7},
                      TRendementCase{103, 5, false, 0.75}, TRendementCase{112, 1, false, 0.8},
                      TRendementCase{104, 1, true, 0.925}, TRendementCase{104, 5, true, 0.9},
                      TRendementCase{113, 1, false, 0.905}, TRendementCase{104, 4, false, 0.875},
                      TRendementCase{104, 5, false, 0.85}, TRendementCase{105, 4, true, 0.95},
                      TRendementCase{114, 5, true, 0.925}, TRendementCase{105, 1, false, 0.925},
                      TRendementCase{105, 4, false, 0.9}, TRendementCase{105, 5, false, 0.875},
                      TRendementCase{106, 5, true, 0.95}, TRendementCase{115, 1, false, 0.95},
                      TRendementCase{106, 4, false, 0.925}, TRendementCase{106, 5, false, 0.9},
                      TRendementCase{107, 1, false, 1.72}, TRendementCase{116, 4, true, 1.48},
                      TRendementCase{108, 1, false, 1.48}, TRendementCase{117, 4, false, 1.25},
                      TRendementCase{109, 1, false, 1.95}, TRendementCase{118, 4, false, 1.6},
                      TRendementCase{107, 5, false, 0.0}, TRendementCase{110, 5, false, 1.0},
                      TRendementCase{119, 1, false, 1.2}));

// An empty optional means the table has no say over this generation. The caller must then leave
// the entered efficiency alone and not replace it with zero.
TEST(ExistingDwellingEfficiencyOther, OtherGenerationsKeepWhatWasEntered)
{
    for (int w : {120, 121, 16, 99, 122})
        EXPECT_FALSE(OpwRendementWO(w, 5, false).has_value()) << w;
}

// The first dwelling leaves a table efficiency on the shared form. The second has generation 120,
// for which the table gives nothing, so its own 0.88 has to replace what is shown and come back
// unchanged on reading.
TEST_F(ClimateWForm, OtherGenerationsOfExistingDwellingsKeepTheirOwnEfficiency)
{
    ClimateWO.SetWarmteOpwekking(105);
    Show(ClimateWO);
    TEnModule_WO_UI other(nullptr);
    auto &climate = Kid<TEnGroupClimateWO_UI>(other);
    climate.SetWarmteOpwekking(120);
    climate.SetNOpwWarmte(0.88);
    Show(climate);
    EXPECT_DOUBLE_EQ(ClimateForm.GetNOpwWarmte(), 0.88);
    ASSERT_TRUE(climate.ReadForm());
    EXPECT_DOUBLE_EQ(climate.GetNOpwWarmte(), 0.88);
}

// Walks one filled form through generations 104, 100 and 115. The pipe and pump choices are stored
// as true first, so that unticking them at 100 can be seen.
TEST_F(ClimateWForm, TheChecksFollowTheHeatGeneration)
{
    ClimateWO.SetWarmteOpwekking(104);
    ClimateWO.SetLeidOnverwRuimte(true);
    ClimateWO.SetLeidIsolatie(true);
    ClimateWO.SetPompSchak(true);
    Show(ClimateWO);
    auto *ontsteking = Clim<QCheckBox>("rzChxElecOntsteking");
    // With 104 the ignition is ticked by the rule and not by the user, which is why the box is
    // locked at the same time.
    EXPECT_TRUE(ontsteking->isChecked());
    EXPECT_FALSE(ontsteking->isEnabled());
    EXPECT_TRUE(Clim<QCheckBox>("rzChxIndvBemetering")->isChecked());
    EXPECT_TRUE(Clim<QCheckBox>("rzChxLeidIsolatie")->isEnabled());

    PickCode(Clim<TtolvernComboBox>("rzCbxWarmteOpw"), 100);
    EXPECT_FALSE(Clim<QCheckBox>("rzChxLeidOnverwRuimte")->isChecked());
    EXPECT_FALSE(Clim<QCheckBox>("rzChxLeidOnverwRuimte")->isEnabled());
    EXPECT_FALSE(Clim<QCheckBox>("rzChxPompSchak")->isChecked());
    EXPECT_FALSE(ontsteking->isChecked());
    // Only the lock of the insulation box is checked here, not whether its tick is gone.
    EXPECT_FALSE(Clim<QCheckBox>("rzChxLeidIsolatie")->isEnabled());
    EXPECT_TRUE(Clim<QCheckBox>("rzChxBinnenTSchil")->isChecked());

    PickCode(Clim<TtolvernComboBox>("rzCbxWarmteOpw"), 115);
    EXPECT_FALSE(Clim<QCheckBox>("rzChxBinnenTSchil")->isChecked());
    EXPECT_FALSE(Clim<QCheckBox>("rzChxBinnenTSchil")->isEnabled());
    EXPECT_TRUE(Clim<QCheckBox>("rzChxIndvBemetering")->isEnabled());
    ASSERT_TRUE(ClimateWO.ReadForm());
    EXPECT_EQ(ClimateWO.GetWarmteOpwekking(), 115);
    // The ignition was unticked at generation 100, so this true shows that 115 ticked it again.
    // Likewise the shell box, ticked at 100, is read back as false.
    EXPECT_TRUE(ClimateWO.GetElecOntsteking());
    EXPECT_FALSE(ClimateWO.GetBinnenTSchil());
}

// Opens the dialog twice with the same entries, first cancelled and then confirmed, so that the
// closing button is the only difference between the two outcomes.
TEST_F(ClimateWForm, CancellingTheDistributionDialogLeavesTheDwellingsValues)
{
    ClimateWN.SetWarmteOpwekking(8);
    ClimateWN.SetLeveringOpAfst(true);
    ClimateWN.GetNsysLeidingen().PwdAlg = 0.4;
    Show(ClimateWN);
    int changes = 0;
    // Set after Show, which clears the handler when it is done.
    ClimateForm.SetOnDataChanged([&](TBaseForm *) { ++changes; });
    // The script is run when the button opens the dialog, in place of a user. It must be set
    // before the click and has to press the closing button itself.
    Tfrm_NdistrSys::SetModalScript([](Tfrm_NdistrSys &dialog) {
        // The second button turns off the fixed method, which opens the pipe entries; the check on
        // the edit field confirms that before anything is typed.
        Control<TtolvernRadioGroup>(dialog, "rzRgbxMethode")->Button(1)->click();
        auto *edit = Control<TTolvernDoubleEdit>(dialog, "edtPwdAlg");
        EXPECT_FALSE(edit->GetReadOnly());
        Type(edit, QStringLiteral("0,7"));
        dialog.btnAnnulerenClick();
    });
    Clim<QPushButton>("rzBtnNsys")->click();
    // Cancelling must leave no trace: no change event, and a later ReadForm still gives the fixed
    // method and the 0.4 from before.
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(ClimateWN.ReadForm());
    EXPECT_TRUE(ClimateWN.GetNsysMethodForfaitair());
    EXPECT_EQ(ClimateWN.GetNsysLeidingen().PwdAlg, 0.4);

    Tfrm_NdistrSys::SetModalScript([](Tfrm_NdistrSys &dialog) {
        Control<TtolvernRadioGroup>(dialog, "rzRgbxMethode")->Button(1)->click();
        Type(Control<TTolvernDoubleEdit>(dialog, "edtPwdAlg"), QStringLiteral("0,7"));
        dialog.btnOKClick();
    });
    Clim<QPushButton>("rzBtnNsys")->click();
    // Two entries were changed in the dialog, the method and the length, but confirming it counts
    // as a single change.
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(ClimateWN.ReadForm());
    EXPECT_FALSE(ClimateWN.GetNsysMethodForfaitair());
    EXPECT_EQ(ClimateWN.GetNsysLeidingen().PwdAlg, 0.7);
}

TEST_F(ClimateWForm, TheDistributionEntriesNeedHeatDeliveryAtADistance)
{
    ClimateWN.SetWarmteOpwekking(11);
    Show(ClimateWN);
    // Starts as true so that the first check fails if the script never ran. The script writes its
    // finding here each time the dialog opens.
    bool distributieBewerkbaar = true;
    Tfrm_NdistrSys::SetModalScript([&](Tfrm_NdistrSys &dialog) {
        dialog.SetNsysMethodForfaitair(false);
        distributieBewerkbaar = !Control<TTolvernDoubleEdit>(dialog, "edtLwdInd")->GetReadOnly();
        // Checked at both openings: the circulation entry stays editable with and without delivery
        // at a distance, unlike the distribution entry above it.
        EXPECT_FALSE(Control<TTolvernDoubleEdit>(dialog, "edtLcircInd")->GetReadOnly());
    });
    Clim<QPushButton>("rzBtnNsys")->click();
    EXPECT_FALSE(distributieBewerkbaar);

    // The same script stays set for the second opening. Another generation and a click on the
    // delivery box are the only changes, and they open the distribution entry.
    PickCode(Clim<TtolvernComboBox>("rzCbxWarmteOpw"), 9);
    Clim<QCheckBox>("rzChxLeveringOpAfst")->click();
    Clim<QPushButton>("rzBtnNsys")->click();
    EXPECT_TRUE(distributieBewerkbaar);
}

// Checks the order of the two events as well as the refresh after them, because listeners may
// depend on the heat generation being dealt with before the data change is reported.
TEST_F(ClimateWForm, AChangeShowsTheCalculatedEfficienciesAfterTheHeatGenerationEvent)
{
    ClimateWN.SetWarmteOpwekking(8);
    Show(ClimateWN);
    QStringList events;
    ClimateForm.OnWarmteOpwekkingChange.Bind([&](QObject *) { events << QStringLiteral("warmte"); }, &events);
    ClimateForm.SetOnDataChanged([&](TBaseForm *) {
        events << QStringLiteral("data");
        // Stands in for a recalculation that stores a new efficiency in the node while the change
        // is being handled. The form must take the value from the node afterwards, so it shows
        // 0.83 without being filled again by the test.
        ClimateWN.SetNsys(0.83);
    });
    Clim<QCheckBox>("rzChxLeveringOpAfst")->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("warmte"), QStringLiteral("data")}));
    EXPECT_DOUBLE_EQ(ClimateForm.GetNsys(), 0.83);
    events.clear();
    // Cooling does not touch the heat generation, so only the data event follows.
    Clim<QCheckBox>("rzChxKoeling")->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("data")}));
}

// ---- Tap water ---------------------------------------------------------------------------------------

using TapWaterWForm = DwellingForms;

// Only the climate form is filled when the generation is picked. The tap-water node must follow
// through the link between the components, before its own form has been shown.
TEST_F(TapWaterWForm, ExternalHeatDeliveryFixesTheApplianceAndKeepsItInTheList)
{
    Show(ClimateWN);
    PickCode(Clim<TtolvernComboBox>("rzCbxWarmteOpw"), 11);
    EXPECT_EQ(TapWaterWN.GetTapWaterOpw(), 9);
    EXPECT_TRUE(TapWaterWN.GetAfleversetVoorTapwater());

    Show(TapWaterWN);
    auto *toestel = Tap<TtolvernComboBox>("rzCbxTapWtrToestel");
    // Appliance 9 is left out of the list for the other generations tested below. Here it has to
    // stay in, or the box could not show the fixed choice and reading the form would lose it.
    EXPECT_EQ(SelectedCode(toestel), 9);
    EXPECT_TRUE(toestel->GetReadOnly());
    EXPECT_TRUE(Tap<TtolvernComboBox>("rzCbxCWKlasse")->GetReadOnly());
    EXPECT_TRUE(Tap<TTolvernDoubleEdit>("edtLengteCircLeid")->GetReadOnly());
    ASSERT_TRUE(TapWaterWN.ReadForm());
    EXPECT_EQ(TapWaterWN.GetTapWaterOpw(), 9);
}

// A heat generation with the appliance codes it takes out of the new dwelling's tap-water list.
struct TLijstCase {
    int VerwToestel;
    QList<int> Verwijderd;
};

class TapWaterApplianceList : public DwellingForms, public ::testing::WithParamInterface<TLijstCase> {};

TEST_P(TapWaterApplianceList, LeavesOutWhatTheHeatGenerationCannotServe)
{
    // Checks the rule on its own first and then its effect on the form, so a failure shows which
    // of the two is wrong.
    EXPECT_EQ(TEnGroupTapWaterWN_UI::VerwijderdeToestellen(GetParam().VerwToestel), GetParam().Verwijderd);
    TapWaterWN.UpdateTapwNavVerwarming(GetParam().VerwToestel, false);
    Show(TapWaterWN);
    // Built from the full list in its own order, so the comparison also fails if the form sorts or
    // repeats items.
    QList<int> expected;
    for (int i = 0; i < TapwaterToestelList.Count(); ++i)
        if (!GetParam().Verwijderd.contains(TapwaterToestelList.Code(i)))
            expected << TapwaterToestelList.Code(i);
    EXPECT_EQ(Codes(Tap<TtolvernComboBox>("rzCbxTapWtrToestel")), expected);
}

// Generation 11 removes nothing, 7 removes 9 and 18, and 1 removes 20 as well. Appliance 9 is
// removed in every case but that of 11.
INSTANTIATE_TEST_SUITE_P(Cases, TapWaterApplianceList,
                         ::testing::Values(TLijstCase{7, {9, 18}}, TLijstCase{21, {9, 18}},
                                           TLijstCase{11, {}}, TLijstCase{17, {9, 20}},
                                           TLijstCase{19, {9, 20}}, TLijstCase{16, {9, 18, 20}},
                                           TLijstCase{1, {9, 18, 20}}, TLijstCase{13, {9, 18, 20}}));

// Unlike the new dwelling, the existing one shows its whole list, with its own labels and its own
// panel.
TEST_F(TapWaterWForm, ExistingDwellingsOfferEveryApplianceOfTheirList)
{
    Show(TapWaterWO);
    QList<int> expected;
    for (int i = 0; i < TapwaterToestelEPAList.Count(); ++i)
        expected << TapwaterToestelEPAList.Code(i);
    EXPECT_EQ(Codes(Tap<TtolvernComboBox>("rzCbxTapWtrToestel")), expected);
    EXPECT_EQ(Tap<QLabel>("lblTapWtrToestel")->text(), QStringLiteral("Hoofd tapwatertoestel"));
    EXPECT_EQ(Tap<QLabel>("lblZonnCollTbv")->text(), QStringLiteral("Type zonneboiler"));
    // isHidden answers the panel's own state, so it works although the form is not on screen.
    EXPECT_TRUE(Tap<QWidget>("pnlTapWN")->isHidden());
    EXPECT_FALSE(Tap<QWidget>("pnlTapWO")->isHidden());
}

// What a chosen tap-water appliance opens: the efficiency field by being visible, the CW class and
// the circulation pipe by being editable.
struct TToestelCase {
    int Toestel;
    bool Rendement;
    bool CWKlasse;
    bool Leiding;
};

class TapWaterDependentControls : public DwellingForms, public ::testing::WithParamInterface<TToestelCase> {};

TEST_P(TapWaterDependentControls, FollowTheAppliance)
{
    const TToestelCase &c = GetParam();
    // Generation 7 takes only 9 and 18 out of the list, neither of which is picked in the cases.
    TapWaterWN.UpdateTapwNavVerwarming(7, false);
    // No case picks 11, so each pick is a real change. The efficiency and the pipe length start
    // above zero to make a reset visible.
    TapWaterWN.SetTapWaterOpw(11);
    TapWaterWN.SetNTapToestel(0.6);
    TapWaterWN.SetLengteCircLeid(8.0);
    Show(TapWaterWN);
    TDataChangedCounter changes(TapForm);
    PickCode(Tap<TtolvernComboBox>("rzCbxTapWtrToestel"), c.Toestel);
    EXPECT_EQ(Tap<TTolvernDoubleEdit>("edtNTapwater")->isVisibleTo(&TapForm), c.Rendement);
    // The 0.6 belonged to the former appliance and is dropped with every pick, also where the new
    // appliance has an efficiency field of its own.
    EXPECT_EQ(TapForm.GetNTapToestel(), 0.0);
    EXPECT_EQ(!Tap<TtolvernComboBox>("rzCbxCWKlasse")->GetReadOnly(), c.CWKlasse);
    auto *leiding = Tap<TTolvernDoubleEdit>("edtLengteCircLeid");
    EXPECT_EQ(!leiding->GetReadOnly(), c.Leiding);
    // The length survives when the new appliance can have a circulation pipe and becomes zero
    // otherwise: 8.0 stays for 20 and goes for 19.
    EXPECT_EQ(leiding->GetValue(), c.Leiding ? 8.0 : 0.0);
    // One pick changes several dependent fields, yet it must be reported once, or each pick would
    // set off more than one round of handling.
    EXPECT_EQ(changes.Count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapWaterDependentControls,
    ::testing::Values(TToestelCase{10, true, false, true}, TToestelCase{12, true, false, true},
                      TToestelCase{19, false, false, false}, TToestelCase{20, false, false, true},
                      TToestelCase{13, false, true, false}, TToestelCase{33, false, true, false},
                      TToestelCase{17, false, true, false}));

// Turning the collectors off closes their controls but does not erase the entries: the tilt of 45
// is still in the node after reading, ready for when they are turned on again.
TEST_F(TapWaterWForm, WithoutCollectorsTheirControlsAreReadOnly)
{
    TapWaterWN.SetZonnCollectoren(true);
    TapWaterWN.SetHellingZonnColl(45);
    Show(TapWaterWN);
    auto *opp = Tap<TTolvernDoubleEdit>("edtOpp");
    EXPECT_FALSE(opp->GetReadOnly());
    TDataChangedCounter changes(TapForm);
    Tap<QCheckBox>("rzChxZonnCollectoren")->click();
    for (const char *name : {"rzCbxZonnCollTbv", "rzCbxOrientatie", "rzCbxHelling"})
        EXPECT_TRUE(Tap<TtolvernComboBox>(name)->GetReadOnly()) << name;
    EXPECT_TRUE(Tap<TTolvernIntegerEdit>("edtHelling")->GetReadOnly());
    EXPECT_TRUE(opp->GetReadOnly());
    EXPECT_EQ(changes.Count, 1);
    ASSERT_TRUE(TapWaterWN.ReadForm());
    EXPECT_FALSE(TapWaterWN.GetZonnCollectoren());
    EXPECT_EQ(TapWaterWN.GetHellingZonnColl(), 45);
}

// The existing dwelling chooses its tilt as a code from a list, here 3, while the number field is
// hidden. Reading must take the visible control, or the code would be overwritten by whatever the
// hidden field holds.
TEST_F(TapWaterWForm, TheTiltComesFromTheControlTheKindShows)
{
    TapWaterWO.SetZonnCollectoren(true);
    TapWaterWO.SetHellingZonnColl(3);
    TapWaterWO.SetZonnCollTbv(4);
    Show(TapWaterWO);
    EXPECT_TRUE(Tap<TTolvernIntegerEdit>("edtHelling")->isHidden());
    EXPECT_EQ(SelectedCode(Tap<TtolvernComboBox>("rzCbxHelling")), 3);
    // Only a collective solar boiler has an area of its own.
    EXPECT_TRUE(Tap<TTolvernDoubleEdit>("edtOpp")->GetReadOnly());
    // Changing the kind from 4 to 10 opens the area field but must leave the tilt code as it was.
    PickCode(Tap<TtolvernComboBox>("rzCbxZonnCollTbv"), 10);
    EXPECT_FALSE(Tap<TTolvernDoubleEdit>("edtOpp")->GetReadOnly());
    ASSERT_TRUE(TapWaterWO.ReadForm());
    EXPECT_EQ(TapWaterWO.GetHellingZonnColl(), 3);
    EXPECT_EQ(TapWaterWO.GetZonnCollTbv(), 10);
}

// ---- Looking at the forms ----------------------------------------------------------------------------

// Not tests: each shows a filled form (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=DwellingShow.*; VD_SHOW_WO shows the existing dwelling's variant, VD_SHOW_BEREKEND the new
// dwelling's climate after a calculation).
using DwellingShow = DwellingForms;

namespace {

// Any non-empty value counts, so setting the variable to 0 also shows the existing dwelling.
bool ShowExisting()
{
    return !qEnvironmentVariable("VD_SHOW_WO").isEmpty();
}

} // namespace

TEST_F(DwellingShow, ShowsTheBuildingDataForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    if (ShowExisting()) {
        auto &node = Kid<TEnBouwGegWO_UI>(ModuleWO);
        node.GetBesparing1().SetBesparingsType(btSerre);
        node.GetBesparing2().SetBesparingsType(btBalkonAfdichting);
        Show(node);
        ShowUntilClosed(BouwWO, 760, 520);
    } else {
        auto &node = Kid<TEnBouwGegWN_UI>(ModuleWN);
        node.SetPeriMeter(34.5);
        // The form is filled before it is shown, so the viewer opens on the node's values.
        Show(node);
        ShowUntilClosed(BouwWN, 560, 420);
    }
}

TEST_F(DwellingShow, ShowsTheClimateForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    if (ShowExisting()) {
        ClimateWO.SetWarmteOpwekking(105);
        ClimateWO.SetAanvoerTemp(4);
        Show(ClimateWO);
    } else {
        ClimateWN.SetWarmteOpwekking(1);
        ClimateWN.SetWtw(5);
        ClimateWN.SetKoeling(true);
        if (!qEnvironmentVariable("VD_SHOW_BEREKEND").isEmpty()) {
            // After a calculation the form shows the efficiencies the engine found.
            ModuleWN.SetAg(100.0);
            ModuleWN.SetGebouwLagen(2);
            // Outside a scenario nothing has shown the method's components yet, and only shown ones fill.
            ModuleWN.ShowOrHidKidsForRekenMethod();
            ModuleWN.Calculate();
        }
        // Fills the form after the optional calculation, so that the results of the engine are
        // what the viewer sees.
        Show(ClimateWN);
    }
    ShowUntilClosed(ClimateForm, 720, 560);
}

TEST_F(DwellingShow, ShowsTheTapWaterForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    // As in the climate cases, one side is cast to the shared base class to give the conditional a
    // common type.
    TEnGroupTapWaterW_UI &node =
        ShowExisting() ? static_cast<TEnGroupTapWaterW_UI &>(TapWaterWO) : TapWaterWN;
    node.SetZonnCollectoren(true);
    node.SetOppZonnColl(4.5);
    node.SetOrientatie(5);
    // The same setter holds two kinds of value: a list code for the existing dwelling and a typed
    // number for the new one. The value has to suit the control that the form will show.
    node.SetHellingZonnColl(ShowExisting() ? 3 : 45);
    node.SetBad(true);
    Show(node);
    ShowUntilClosed(TapForm, 620, 560);
}
