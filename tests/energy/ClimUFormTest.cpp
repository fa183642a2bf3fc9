// The climate and tap-water forms of utility buildings with their nodes and the two dialogs of the
// climate form: filling, reading back, the rules that keep the choices consistent, and the events.
#include "energy/VdFEnClimU.h"
#include "energy/VdFEnNdistrSys.h"
#include "energy/VdFEnTapWtrU.h"
#include "energy/VdFEnToevCap.h"

#include "controls/C_RadioGroup.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnTapWtrU.h"
#include "support/FormInput.h"
#include "support/ManualViewer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace FormInput;

namespace {

// The forms and dialogs as start-up makes them, then one module of each utility kind whose components
// bind them.
class UtilityForms : public ::testing::Test {
protected:
    // The modal scripts are static and outlive the fixture. Without this reset, a script from one
    // test would run in the dialogs of the next.
    ~UtilityForms() override
    {
        Tfrm_NdistrSys::SetModalScript(nullptr);
        Tfrm_ToevCap::SetModalScript(nullptr);
    }

    // Controls are found by object name at run time, so renaming one on a form breaks these tests
    // when they run, not when they compile.
    template <class T> T *UN(const char *name) { return Control<T>(FormUN, name); }
    template <class T> T *UO(const char *name) { return Control<T>(FormUO, name); }
    template <class T> T *Tap(const char *name) { return Control<T>(TapForm, name); }

    // The cast to a reference throws std::bad_cast if a module holds another kind of component, so
    // a test cannot go on with a wrong one.
    static TEnGroupClimateUN_UI &ClimateOf(TEnModule_UN_UI &module)
    {
        return dynamic_cast<TEnGroupClimateUN_UI &>(*module.GetClimate());
    }
    static TEnGroupClimateUO_UI &ClimateOf(TEnModule_UO_UI &module)
    {
        return dynamic_cast<TEnGroupClimateUO_UI &>(*module.GetClimate());
    }
    static TEnGroupTapWaterU_UI &TapWaterOf(TEnModule_U &module)
    {
        return dynamic_cast<TEnGroupTapWaterU_UI &>(*module.GetTapWater());
    }

    // Fills the form of the node as showing it does, with the events bound to the node, and counts the
    // data-changed events of the filling.
    static int Show(TDataNode &node)
    {
        node.SetActions();
        int changes = 0;
        // The handler refers to a local counter and has to be removed before returning. A test
        // that wants to follow data-changed events therefore sets its own handler after Show, not
        // before.
        node.Form->SetOnDataChanged([&changes](TBaseForm *) { ++changes; });
        node.FillForm();
        node.Form->SetOnDataChanged(nullptr);
        return changes;
    }

    // The order of these members matters. The dialogs and forms have to exist before the modules
    // whose components bind them, and they are destroyed after them. The two references come last
    // because they are initialised from the modules.
    Tfrm_NdistrSys Dialog;
    Tfrm_ToevCap ToevCap;
    Tfrm_ClimateUN FormUN;
    Tfrm_ClimateUO FormUO;
    Tfrm_TapWaterU TapForm;
    TEnModule_UN_UI ModuleUN{nullptr};
    TEnModule_UO_UI ModuleUO{nullptr};
    TEnGroupClimateUN_UI &ClimateUN = ClimateOf(ModuleUN);
    TEnGroupClimateUO_UI &ClimateUO = ClimateOf(ModuleUO);
};

} // namespace

// ---- New-building climate ----------------------------------------------------------------------------

using ClimateUNForm = UtilityForms;

TEST_F(ClimateUNForm, FillsWithoutEventsAndReadsEveryValueBack)
{
    TEnGroupClimateUN_UI &c = ClimateUN;
    c.SetToevoerCap(1234.5);
    c.SetOppZonnColl(12.5);
    // Code 5 is chosen because it shows the stored efficiency. With code 1, for example, the form
    // would show 0.65 and the 0.8 below would be lost.
    c.SetWtw(5);
    c.SetNWtw(0.8);
    c.SetTerugReg(2);
    c.SetVentVoorz(2);
    c.SetWarmteOpwekking(4);
    c.SetAanvoerTemp(2);
    c.SetTransWarmte(2);
    c.SetKoeling(8);
    c.SetNOpwKoeling(2.5);
    c.SetTransKoude(2);
    c.SetWaakVlamCnt(3);
    // The lump sum has to be off, otherwise the form would lock the fan control and show code 4
    // instead of the 1 set below.
    c.SetVentForfait(false);
    c.SetVentAsVermogen(3.5);
    c.SetVentRegeling(1);
    c.SetLeveringOpAfst(true);
    c.SetNsys(0.9);
    c.GetNsysLeidingen().LwdInd = 12.5;
    c.GetNsysLeidingen().PcircAlg = 0.25;
    c.GetNsysLeidingen().TwdExt = 15;
    c.SetNsysMethodForfaitair(false);
    c.SetNOpwWarmte(1.2);
    EXPECT_EQ(Show(c), 0);

    // A second module uses the same forms, so its component can read what the first one filled in.
    // Comparing this copy tests the path through the controls; reading back into the first
    // component would hide a field that is never read.
    TEnModule_UN_UI other(nullptr);
    TEnGroupClimateUN_UI &copy = ClimateOf(other);
    ASSERT_TRUE(copy.ReadForm());
    EXPECT_EQ(copy.GetToevoerCap(), 1234.5);
    EXPECT_EQ(copy.GetOppZonnColl(), 12.5);
    EXPECT_EQ(copy.GetWtw(), 5);
    EXPECT_EQ(copy.GetNWtw(), 0.8);
    EXPECT_EQ(copy.GetTerugReg(), 2);
    EXPECT_EQ(copy.GetVentVoorz(), 2);
    EXPECT_EQ(copy.GetWarmteOpwekking(), 4);
    EXPECT_EQ(copy.GetAanvoerTemp(), 2);
    EXPECT_EQ(copy.GetTransWarmte(), 2);
    EXPECT_EQ(copy.GetKoeling(), 8);
    EXPECT_EQ(copy.GetNOpwKoeling(), 2.5);
    EXPECT_EQ(copy.GetTransKoude(), 2);
    EXPECT_EQ(copy.GetWaakVlamCnt(), 3);
    EXPECT_FALSE(copy.GetVentForfait());
    EXPECT_EQ(copy.GetVentAsVermogen(), 3.5);
    EXPECT_EQ(copy.GetVentRegeling(), 1);
    EXPECT_TRUE(copy.GetLeveringOpAfst());
    EXPECT_EQ(copy.GetNsys(), 0.9);
    EXPECT_EQ(copy.GetNsysLeidingen().LwdInd, 12.5);
    EXPECT_EQ(copy.GetNsysLeidingen().PcircAlg, 0.25);
    EXPECT_EQ(copy.GetNsysLeidingen().TwdExt, 15.0);
    EXPECT_FALSE(copy.GetNsysMethodForfaitair());
    EXPECT_EQ(copy.GetNOpwWarmte(), 1.2);
}

TEST_F(ClimateUNForm, AVRBoilerAfterCogenerationWithAbsorptionCoolingResetsTheCooling)
{
    // Cooling 3 is offered with generator 8 but not with generator 2, which makes this the
    // starting point for a choice that has to disappear.
    ClimateUN.SetWarmteOpwekking(8);
    ClimateUN.SetKoeling(3);
    ClimateUN.SetTransKoude(2);
    Show(ClimateUN);
    auto *koeling = UN<TtolvernComboBox>("rzCbxKoeling");
    auto *transKou = UN<TtolvernComboBox>("rzCbxTransKou");
    ASSERT_EQ(SelectedCode(koeling), 3);
    EXPECT_EQ(Codes(koeling), (QList<int>{0, 1, 3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(koeling->maxVisibleItems(), 8);
    EXPECT_EQ(SelectedCode(transKou), 2);

    // The cooling list is refilled without code 3, so the selection falls back to 0. No cooling
    // needs no transport medium, so that choice drops to 0 and locks as well. The drop-down height
    // follows the list from eight items to seven.
    PickCode(UN<TtolvernComboBox>("rzCbxWarmteOpw"), 2);
    EXPECT_EQ(Codes(koeling), (QList<int>{0, 1, 4, 5, 7, 8, 9}));
    EXPECT_EQ(SelectedCode(koeling), 0);
    EXPECT_EQ(SelectedCode(transKou), 0);
    EXPECT_TRUE(transKou->GetReadOnly());
    EXPECT_EQ(koeling->maxVisibleItems(), 7);
}

TEST_F(ClimateUNForm, ChangingTheFanControlLeavesTheSupplyTemperature)
{
    // Picking generator 4 selects supply temperature 1 by default. The stored 2 is therefore a
    // value that any needless reset would change.
    ClimateUN.SetWarmteOpwekking(4);
    ClimateUN.SetAanvoerTemp(2);
    ClimateUN.SetVentForfait(false);
    Show(ClimateUN);
    PickCode(UN<TtolvernComboBox>("rzCbxRegelingVent"), 2);
    EXPECT_EQ(SelectedCode(UN<TtolvernComboBox>("rzCbxAanvoerTemp")), 2);
    EXPECT_EQ(FormUN.GetVentRegeling(), 2);
}

struct TWtwCase {
    int Wtw;
    double Shown;
};

class ClimateUNHeatRecovery : public UtilityForms, public ::testing::WithParamInterface<TWtwCase> {};

TEST_P(ClimateUNHeatRecovery, ShowsTheStoredEfficiencyOnlyForAnders)
{
    ClimateUN.SetWtw(GetParam().Wtw);
    // The same 0.8 is stored for each row. Only code 5 shows it and leaves the field open; the
    // other codes show a fixed value, which is 0 for code 0.
    ClimateUN.SetNWtw(0.8);
    Show(ClimateUN);
    auto *edit = UN<TTolvernDoubleEdit>("edtNWtw");
    EXPECT_DOUBLE_EQ(edit->GetValue(), GetParam().Shown);
    EXPECT_EQ(edit->GetReadOnly(), GetParam().Wtw != 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClimateUNHeatRecovery,
                         ::testing::Values(TWtwCase{0, 0.0}, TWtwCase{1, 0.65}, TWtwCase{2, 0.6},
                                           TWtwCase{3, 0.6}, TWtwCase{4, 0.7}, TWtwCase{5, 0.8}));

TEST_F(ClimateUNForm, OnlyMechanicalVentilationKeepsTheAirHandlingInputs)
{
    ClimateUN.SetWtw(1);
    ClimateUN.SetTerugReg(2);
    Show(ClimateUN);
    auto *wtw = UN<TtolvernComboBox>("rzCbxWtw");
    EXPECT_FALSE(wtw->GetReadOnly());
    EXPECT_TRUE(UN<QPushButton>("rzBtnToevoerCap")->isEnabled());

    // This choice has to clear the dependent inputs as well as lock them, so that no heat recovery
    // or its efficiency stays behind in a locked field and is read back later.
    PickCode(UN<TtolvernComboBox>("rzCbxVentivoorz"), 1);
    EXPECT_TRUE(wtw->GetReadOnly());
    EXPECT_EQ(SelectedCode(wtw), 0);
    EXPECT_EQ(UN<TTolvernDoubleEdit>("edtNWtw")->GetValue(), 0.0);
    EXPECT_TRUE(UN<TtolvernComboBox>("rzCbxTerugRegeling")->GetReadOnly());
    EXPECT_EQ(UN<TtolvernComboBox>("rzCbxTerugRegeling")->currentIndex(), 0);
    EXPECT_TRUE(UN<TTolvernDoubleEdit>("edtToevoerCap")->GetReadOnly());
    EXPECT_FALSE(UN<QPushButton>("rzBtnToevoerCap")->isEnabled());

    // Going back opens the inputs again. The earlier heat recovery choice was reset to 0 and is
    // not expected to return.
    PickCode(UN<TtolvernComboBox>("rzCbxVentivoorz"), 2);
    EXPECT_FALSE(wtw->GetReadOnly());
    EXPECT_TRUE(UN<QPushButton>("rzBtnToevoerCap")->isEnabled());
}

TEST_F(ClimateUNForm, AReadOnlyNodeKeepsEveryControlLocked)
{
    ClimateUN.SetAlleenLezen(true);
    ClimateUN.SetVentVoorz(1);
    Show(ClimateUN);
    EXPECT_TRUE(UN<TtolvernComboBox>("rzCbxWarmteOpw")->GetReadOnly());
    // A new component has generator 16, which normally leaves the supply temperature editable. The
    // read-only state has to win over the rules that run while the form is filled.
    EXPECT_TRUE(UN<TtolvernComboBox>("rzCbxAanvoerTemp")->GetReadOnly());
    EXPECT_TRUE(UN<TTolvernDoubleEdit>("edtOppZonnColl")->GetReadOnly());
    // Push buttons and check boxes have no read-only state in Qt, so for them locked means
    // disabled.
    EXPECT_FALSE(UN<QPushButton>("rzBtnToevoerCap")->isEnabled());
    EXPECT_FALSE(UN<QCheckBox>("rzChxVentilatoren")->isEnabled());
}

// LeveringEnabled also stands for the expected check mark: the test starts with the box ticked, so
// a generator that disables it has to untick it too.
struct TWarmteCase {
    int WarmteOpwekking;
    bool WaakVlam;
    bool TempEditable;
    QList<int> TempItems;
    int TempSelected;
    bool RendementEditable;
    bool LeveringEnabled;
    QList<int> Koeling;
};

class ClimateUNHeatGenerator : public UtilityForms, public ::testing::WithParamInterface<TWarmteCase> {};

TEST_P(ClimateUNHeatGenerator, SetsItsDependentControls)
{
    const TWarmteCase &c = GetParam();
    ClimateUN.SetLeveringOpAfst(true);
    Show(ClimateUN);
    PickCode(UN<TtolvernComboBox>("rzCbxWarmteOpw"), c.WarmteOpwekking);
    // The form is never shown, so isVisible would be false for each control. isVisibleTo asks
    // whether the control would appear if the form did.
    EXPECT_EQ(UN<TTolvernIntegerEdit>("edtNwaakvlam")->isVisibleTo(&FormUN), c.WaakVlam);
    EXPECT_EQ(UN<QLabel>("lblHulpenergie")->isVisibleTo(&FormUN), c.WaakVlam);
    auto *temp = UN<TtolvernComboBox>("rzCbxAanvoerTemp");
    EXPECT_EQ(temp->GetReadOnly(), !c.TempEditable);
    EXPECT_EQ(Codes(temp), c.TempItems);
    EXPECT_EQ(SelectedCode(temp), c.TempSelected);
    // The efficiency of the generator and that of the system open and close together, so one flag
    // covers both.
    EXPECT_EQ(UN<TTolvernDoubleEdit>("edtNWarmteOpw")->GetReadOnly(), !c.RendementEditable);
    EXPECT_EQ(UN<TTolvernDoubleEdit>("edtNsys")->GetReadOnly(), !c.RendementEditable);
    auto *levering = UN<QCheckBox>("rzChxLeveringOpAfst");
    EXPECT_EQ(levering->isEnabled(), c.LeveringEnabled);
    EXPECT_EQ(levering->isChecked(), c.LeveringEnabled);
    EXPECT_EQ(UN<QPushButton>("rzBtnNsys")->isEnabled(), c.LeveringEnabled);
    EXPECT_EQ(Codes(UN<TtolvernComboBox>("rzCbxKoeling")), c.Koeling);
}

// The basic list lacks codes 2 and 3. The second list adds 3 and the third adds 2, each at its
// place in numerical order, since the comparison covers the order too.
const QList<int> kKoelingBasis{0, 1, 4, 5, 7, 8, 9};
const QList<int> kKoelingWarmteKracht{0, 1, 3, 4, 5, 7, 8, 9};
const QList<int> kKoelingWarmteLevering{0, 1, 2, 4, 5, 7, 8, 9};

// The supply temperature follows the list offered: 5 is selected from 4 and 5, and 1 from 1 and 2.
// Generator 1, for example, shows the pilot flame input and locks the temperature at 5, while
// generator 4 hides that input and leaves the choice open at 1. Of these rows only 13 opens the
// efficiencies.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClimateUNHeatGenerator,
    ::testing::Values(TWarmteCase{1, true, false, {4, 5}, 5, false, true, kKoelingBasis},
                      TWarmteCase{2, false, false, {4, 5}, 5, false, true, kKoelingBasis},
                      TWarmteCase{16, false, true, {4, 5}, 5, false, true, kKoelingBasis},
                      TWarmteCase{4, false, true, {1, 2}, 1, false, true, kKoelingBasis},
                      TWarmteCase{24, false, true, {1, 2}, 1, false, true, kKoelingBasis},
                      TWarmteCase{3, false, false, {4, 5}, 5, false, false, kKoelingBasis},
                      TWarmteCase{8, false, false, {4, 5}, 5, false, false, kKoelingWarmteKracht},
                      TWarmteCase{21, false, false, {4, 5}, 5, false, false, kKoelingWarmteKracht},
                      TWarmteCase{11, false, false, {4, 5}, 5, false, false, kKoelingWarmteLevering},
                      TWarmteCase{13, false, false, {4, 5}, 5, true, false, kKoelingBasis}));

struct TKoelCase {
    int WarmteOpwekking;
    int Koeling;
    double Rendement;
};

class ClimateUNCooling : public UtilityForms, public ::testing::WithParamInterface<TKoelCase> {};

TEST_P(ClimateUNCooling, ChoosingTheCoolingShowsItsDefaultEfficiency)
{
    ClimateUN.SetWarmteOpwekking(GetParam().WarmteOpwekking);
    // Starting from cooling 8 with its own 2.5 means that whatever the field shows afterwards
    // comes from the new choice and is not left over.
    ClimateUN.SetKoeling(8);
    ClimateUN.SetNOpwKoeling(2.5);
    Show(ClimateUN);
    PickCode(UN<TtolvernComboBox>("rzCbxKoeling"), GetParam().Koeling);
    EXPECT_DOUBLE_EQ(UN<TTolvernDoubleEdit>("edtNKoel")->GetValue(), GetParam().Rendement);
    // Codes below 7 have a fixed efficiency. From 7 up the user enters one, and picking such a
    // code starts the field at 0 instead of keeping the 2.5.
    EXPECT_EQ(UN<TTolvernDoubleEdit>("edtNKoel")->GetReadOnly(), GetParam().Koeling < 7);
    auto *transKou = UN<TtolvernComboBox>("rzCbxTransKou");
    EXPECT_EQ(SelectedCode(transKou), GetParam().Koeling == 0 ? 0 : 3);
    EXPECT_EQ(transKou->GetReadOnly(), GetParam().Koeling == 0);
}

// Cooling 3 appears with five generators because its efficiency depends on them, from 0.57 with
// generator 7 down to 0.4 with 21. Cooling 2 is paired with 11 because the basic list does not
// offer it.
INSTANTIATE_TEST_SUITE_P(Cases, ClimateUNCooling,
                         ::testing::Values(TKoelCase{16, 0, 0.0}, TKoelCase{16, 1, 1.56},
                                           TKoelCase{11, 2, 0.7}, TKoelCase{7, 3, 0.57},
                                           TKoelCase{8, 3, 0.54}, TKoelCase{9, 3, 0.5},
                                           TKoelCase{10, 3, 0.44}, TKoelCase{21, 3, 0.4},
                                           TKoelCase{16, 4, 4.68}, TKoelCase{4, 5, 1.95},
                                           TKoelCase{16, 7, 0.0}, TKoelCase{16, 9, 0.0}));

// Choosing a cooling resets its efficiency, but changing the generator must not. Code 8 is in each
// of the cooling lists, so the selection survives the refilling and the entered 2.5 has to survive
// with it.
TEST_F(ClimateUNForm, AnotherHeatGeneratorKeepsAnOwnCoolingEfficiency)
{
    ClimateUN.SetKoeling(8);
    ClimateUN.SetNOpwKoeling(2.5);
    Show(ClimateUN);
    EXPECT_EQ(FormUN.GetNOpwKoeling(), 2.5);
    PickCode(UN<TtolvernComboBox>("rzCbxWarmteOpw"), 2);
    EXPECT_EQ(FormUN.GetNOpwKoeling(), 2.5);
}

TEST_F(ClimateUNForm, LumpSumFansLockTheShaftPowerAndTheControl)
{
    ClimateUN.SetVentForfait(false);
    ClimateUN.SetVentRegeling(1);
    Show(ClimateUN);
    auto *regeling = UN<TtolvernComboBox>("rzCbxRegelingVent");
    EXPECT_FALSE(regeling->GetReadOnly());
    // The box starts unticked, so this click turns the lump sum on and the next one turns it off.
    // A click raises the signal a user's click would, which setChecked does not.
    UN<QCheckBox>("rzChxVentilatoren")->click();
    EXPECT_TRUE(regeling->GetReadOnly());
    EXPECT_EQ(SelectedCode(regeling), 4);
    EXPECT_TRUE(UN<TTolvernDoubleEdit>("edtAsVermogen")->GetReadOnly());
    UN<QCheckBox>("rzChxVentilatoren")->click();
    EXPECT_FALSE(regeling->GetReadOnly());
    EXPECT_FALSE(UN<TTolvernDoubleEdit>("edtAsVermogen")->GetReadOnly());
}

TEST_F(ClimateUNForm, AHeatGeneratorChangeReadsTheFormBeforeTheDataChangedAndNsysEvents)
{
    Show(ClimateUN);
    QStringList events;
    FormUN.OnWarmteOpwekkingChange.Bind(
        [&](QObject *) {
            events << QStringLiteral("warmte") + QString::number(ClimateUN.GetWarmteOpwekking());
        },
        &events);
    FormUN.SetOnDataChanged([&](TBaseForm *) { events << QStringLiteral("data"); });
    FormUN.OnNsysChanged.Bind([&](QObject *) { events << QStringLiteral("nsys"); }, &events);
    // One choice gives three events in a fixed order: the generator's own event, the general data
    // change and the system efficiency. A handler of the later two may rely on the first having
    // run.
    PickCode(UN<TtolvernComboBox>("rzCbxWarmteOpw"), 2);
    // The node's handler was replaced: the node still has its old generator.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("warmte16"), QStringLiteral("data"), QStringLiteral("nsys")}));
    events.clear();
    // Leaving an entry field raises the last two events even though nothing was typed, and it does
    // not raise the generator's event.
    Leave(UN<TTolvernDoubleEdit>("edtOppZonnColl"));
    EXPECT_EQ(events, (QStringList{QStringLiteral("data"), QStringLiteral("nsys")}));
}

TEST_F(ClimateUNForm, AHeatGeneratorChangeBringsTheTapWaterInLine)
{
    ClimateUN.SetWarmteOpwekking(8);
    TEnGroupTapWaterU_UI &tapWater = TapWaterOf(ModuleUN);
    tapWater.SetTapWaterOpw(7);
    Show(ClimateUN);
    // With no data-changed handler, only the generator event bound to the node can bring the tap
    // water in line.
    FormUN.SetOnDataChanged(nullptr);
    PickCode(UN<TtolvernComboBox>("rzCbxWarmteOpw"), 2);
    EXPECT_EQ(ClimateUN.GetWarmteOpwekking(), 2);
    // Tap-water code 7 is offered with generator 8 but not with 2. Changing the generator
    // therefore resets the stored code to 0 and takes the item out of the list; findData gives -1
    // for an item that is absent.
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 0);
    EXPECT_EQ(TapForm.findChild<TtolvernComboBox *>(QStringLiteral("rzCbxTapWtrToestel"))->findData(7), -1);
}

TEST_F(ClimateUNForm, NsysShowsOnTheFormOfTheShownComponentOnly)
{
    Show(ClimateUN);
    ClimateUN.SetNsys(0.7);
    EXPECT_EQ(FormUN.GetNsys(), 0.7);
    // The components of a second module use the same form. Its value of 0.3 must not appear there,
    // because the form still shows the first component.
    TEnModule_UN_UI other(nullptr);
    ClimateOf(other).SetNsys(0.3);
    EXPECT_EQ(FormUN.GetNsys(), 0.7);
}

TEST_F(ClimateUNForm, AChangeShowsTheCalculatedEfficienciesAfterwards)
{
    Show(ClimateUN);
    // This handler stands in for the calculation: it puts new efficiencies into the component
    // while the change is being handled, and the form has to show them once it returns.
    FormUN.SetOnDataChanged([this](TBaseForm *) {
        ClimateUN.SetNsys(0.85);
        ClimateUN.SetNOpwWarmte(0.95);
    });
    // Set on the form only, so that the check below fails unless the component's 0.95 is written
    // over it.
    FormUN.SetNOpwWarmte(0.5);
    Leave(UN<TTolvernDoubleEdit>("edtOppZonnColl"));
    EXPECT_EQ(FormUN.GetNsys(), 0.85);
    EXPECT_EQ(FormUN.GetNOpwWarmte(), 0.95);
}

TEST_F(ClimateUNForm, AnEfficiencyEntryThatDoesNotValidateStaysAfterTheChange)
{
    ClimateUN.SetWarmteOpwekking(12);
    ClimateUN.SetNOpwWarmte(0.9);
    Show(ClimateUN);
    auto *edit = UN<TTolvernDoubleEdit>("edtNWarmteOpw");
    // A change normally writes the component's efficiencies back to the form. An entry that does
    // not validate is the exception: the text stays for the user to correct, and the component
    // keeps its 0.9.
    Type(edit, QStringLiteral("12"));
    Leave(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(ClimateUN.GetNOpwWarmte(), 0.9);
}

// ---- The supply-capacity dialog ----------------------------------------------------------------------

TEST_F(ClimateUNForm, TheSupplyCapacityDialogsResultReachesTheForm)
{
    Show(ClimateUN);
    int changes = 0;
    FormUN.SetOnDataChanged([&](TBaseForm *) { ++changes; });
    Tfrm_ToevCap::SetModalScript([](Tfrm_ToevCap &dialog) {
        // The ventilation rate, height and area give 2 * 3.0 * 600 = 3600, and the expected 1000
        // is that divided by 3.6. The capacity field is read-only because it is derived from these
        // three.
        Type(Control<TTolvernDoubleEdit>(dialog, "edtVentVoud"), QStringLiteral("2"));
        dialog.SetVerdHoogte(3.0);
        dialog.SetGebrOpp(600.0);
        EXPECT_DOUBLE_EQ(Control<TTolvernDoubleEdit>(dialog, "edtToevCap")->GetValue(), 1000.0);
        EXPECT_TRUE(Control<TTolvernDoubleEdit>(dialog, "edtToevCap")->GetReadOnly());
        dialog.btnOKClick();
    });
    // The script has to be set before the click, because the click opens the dialog, runs the
    // script and returns only when the dialog is done.
    UN<QPushButton>("rzBtnToevoerCap")->click();
    EXPECT_DOUBLE_EQ(FormUN.GetToevoerCap(), 1000.0);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(ClimateUN.ReadForm());
    EXPECT_DOUBLE_EQ(ClimateUN.GetToevoerCap(), 1000.0);

    // This script replaces the first one. Cancelling has to drop the changed area: the form keeps
    // 1000 and the count stays at 1, so no second change is announced.
    Tfrm_ToevCap::SetModalScript([](Tfrm_ToevCap &dialog) {
        dialog.SetGebrOpp(1200.0);
        dialog.btnAnnulerenClick();
    });
    UN<QPushButton>("rzBtnToevoerCap")->click();
    EXPECT_DOUBLE_EQ(FormUN.GetToevoerCap(), 1000.0);
    EXPECT_EQ(changes, 1);
}

TEST_F(ClimateUNForm, TheSupplyCapacityDialogRefusesAnEntryOutOfRange)
{
    Show(ClimateUN);
    Tfrm_ToevCap::SetModalScript([](Tfrm_ToevCap &dialog) {
        // A height of 11 is out of range, so OK leaves the modal result at mrNone and hands
        // nothing over. The form keeps its capacity of 0.
        Type(Control<TTolvernDoubleEdit>(dialog, "edtVerdHoogte"), QStringLiteral("11"));
        dialog.btnOKClick();
        EXPECT_EQ(dialog.GetModalResult(), TModalRun::mrNone);
    });
    UN<QPushButton>("rzBtnToevoerCap")->click();
    EXPECT_EQ(FormUN.GetToevoerCap(), 0.0);
}

// ---- The distribution dialog -------------------------------------------------------------------------

namespace {

// The person chooses the detailed method and enters a distribution length of 7.5 m.
void EnterDetailed(Tfrm_NdistrSys &dialog)
{
    // The method comes first, because the lump-sum method keeps the length locked and the text
    // could not be entered.
    Control<TtolvernRadioGroup>(dialog, "rzRgbxMethode")->Button(1)->click();
    auto *edit = Control<TTolvernDoubleEdit>(dialog, "edtLwdInd");
    EXPECT_FALSE(edit->GetReadOnly());
    // The field reads a decimal comma, so this text becomes 7.5.
    Type(edit, QStringLiteral("7,5"));
}

} // namespace

// Close is the last step of the dialog's script, and Taken tells whether the entries should reach
// the component afterwards.
struct TCloseCase {
    const char *Name;
    std::function<void(Tfrm_NdistrSys &)> Close;
    bool Taken;
};

class DistributionDialog : public UtilityForms, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(DistributionDialog, OnlyOKHandsTheEntriesToTheNode)
{
    ClimateUN.SetWarmteOpwekking(16);
    // With generator 16 this setting leaves the button for the distribution dialog enabled; a
    // click on a disabled button would do nothing.
    ClimateUN.SetLeveringOpAfst(true);
    // The stored 4.0 differs from the 7.5 entered in the dialog, so the length read back tells
    // which of the two was kept.
    ClimateUN.GetNsysLeidingen().LwdInd = 4.0;
    Show(ClimateUN);
    int changes = 0;
    FormUN.SetOnDataChanged([&](TBaseForm *) { ++changes; });
    Tfrm_NdistrSys::SetModalScript([](Tfrm_NdistrSys &dialog) {
        EnterDetailed(dialog);
        // GetParam is a static member, so the script can call it without capturing the fixture.
        GetParam().Close(dialog);
    });
    UN<QPushButton>("rzBtnNsys")->click();
    EXPECT_EQ(changes, GetParam().Taken ? 1 : 0);
    ASSERT_TRUE(ClimateUN.ReadForm());
    EXPECT_EQ(ClimateUN.GetNsysMethodForfaitair(), !GetParam().Taken);
    EXPECT_EQ(ClimateUN.GetNsysLeidingen().LwdInd, GetParam().Taken ? 7.5 : 4.0);
}

// Besides the two buttons, the rows cover closing the window and a script that leaves the dialog
// open; both have to count as cancelling. The last argument names the tests after the rows, so the
// names have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistributionDialog,
    ::testing::Values(TCloseCase{"OK", [](Tfrm_NdistrSys &d) { d.btnOKClick(); }, true},
                      TCloseCase{"Annuleren", [](Tfrm_NdistrSys &d) { d.btnAnnulerenClick(); }, false},
                      TCloseCase{"CloseBox", [](Tfrm_NdistrSys &d) { d.close(); }, false},
                      TCloseCase{"LeftOpen", [](Tfrm_NdistrSys &) {}, false}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(ClimateUNForm, AReadOnlyDistributionDialogShowsTheNodesHelpAndCanBeClosed)
{
    Show(ClimateUN);
    int helpContext = 0;
    SetHelpHandler([&](int context) { helpContext = context; });
    // With the detailed method the entries would normally be open, so the lock found below can
    // only come from the read-only state.
    Dialog.SetNsysMethodForfaitair(false);
    Tfrm_NdistrSys::SetModalScript([](Tfrm_NdistrSys &dialog) {
        EXPECT_TRUE(Control<TTolvernDoubleEdit>(dialog, "edtPcircAlg")->GetReadOnly());
        EXPECT_FALSE(Control<TtolvernRadioGroup>(dialog, "rzRgbxMethode")->Button(0)->isEnabled());
        // The lock must spare these three buttons, or a read-only dialog could be neither closed
        // with them nor asked for help.
        for (const char *name : {"btnOK", "btnAnnuleren", "btnHelp"})
            EXPECT_TRUE(Control<QPushButton>(dialog, name)->isEnabled()) << name;
        Control<QPushButton>(dialog, "btnHelp")->click();
        dialog.btnOKClick();
    });
    // The form's button is locked on a read-only form; the dialog is opened as the button would.
    FormUN.SetAlleenLezen(true);
    FormUN.rzBtnNsysClick();
    // The help handler is global and refers to a local variable, so it has to be removed before
    // the test returns.
    SetHelpHandler(nullptr);
    EXPECT_EQ(helpContext, 1221);
    EXPECT_EQ(Dialog.GetModalResult(), TModalRun::mrOk);
}

TEST_F(ClimateUNForm, TheLumpSumMethodLocksEveryDistributionEntry)
{
    Dialog.SetNsysMethodForfaitair(true);
    for (const char *name :
         {"edtPcircAlg", "edtLcircInd", "edtTcircExt", "edtPwdAlg", "edtLwdInd", "edtTwdGem"})
        EXPECT_TRUE(Control<TTolvernDoubleEdit>(Dialog, name)->GetReadOnly()) << name;
    // The other method has to stay selectable, or the lump sum could not be left again.
    EXPECT_TRUE(Control<TtolvernRadioGroup>(Dialog, "rzRgbxMethode")->Button(1)->isEnabled());

    Dialog.SetNsysMethodForfaitair(false);
    EXPECT_FALSE(Control<TTolvernDoubleEdit>(Dialog, "edtPcircAlg")->GetReadOnly());
    EXPECT_FALSE(Control<TTolvernDoubleEdit>(Dialog, "edtLwdInd")->GetReadOnly());
    // This lock covers only the distribution entries: the length field closes, while the
    // circulation field beside it stays open.
    Dialog.SetDistrReadOnly(true);
    EXPECT_FALSE(Control<TTolvernDoubleEdit>(Dialog, "edtPcircAlg")->GetReadOnly());
    EXPECT_TRUE(Control<TTolvernDoubleEdit>(Dialog, "edtLwdInd")->GetReadOnly());
}

// ---- Existing-building climate ----------------------------------------------------------------------

using ClimateUOForm = UtilityForms;

TEST_F(ClimateUOForm, NaturalVentilationClearsTheThreeVentilationRates)
{
    // Three different values are stored, so that clearing each rate can be seen separately.
    ClimateUO.SetMaxVentN(5.0);
    ClimateUO.SetGemVentNBuiten(6.0);
    ClimateUO.SetGemVentNTijdens(7.0);
    EXPECT_EQ(Show(ClimateUO), 0);
    EXPECT_EQ(FormUO.GetMaxVentN(), 5.0);
    auto *natVent = UO<TtolvernComboBox>("rzCbxNatVentBuiten");
    EXPECT_TRUE(natVent->GetReadOnly());

    // Code 0 empties the three rates and opens the natural ventilation choice. The zeros then have
    // to reach the component through ReadForm and replace the stored rates.
    PickCode(UO<TtolvernComboBox>("rzCbxVentivoorz"), 0);
    for (const char *name : {"edtMaxVentN", "edtGemVentNBuiten", "edtGemVentNTijdens"}) {
        EXPECT_EQ(UO<TTolvernDoubleEdit>(name)->GetValue(), 0.0) << name;
        EXPECT_TRUE(UO<TTolvernDoubleEdit>(name)->GetReadOnly()) << name;
    }
    EXPECT_FALSE(natVent->GetReadOnly());
    EXPECT_TRUE(UO<TtolvernComboBox>("rzCbxWtw")->GetReadOnly());
    ASSERT_TRUE(ClimateUO.ReadForm());
    EXPECT_EQ(ClimateUO.GetGemVentNTijdens(), 0.0);
    EXPECT_EQ(ClimateUO.GetVentVoorz(), 0);

    // This choice is open only while the ventilation code is 0, so it is made first. Going to code
    // 2 has to reset it to 0 before locking it, or a hidden choice would be read back.
    PickCode(natVent, 2);
    PickCode(UO<TtolvernComboBox>("rzCbxVentivoorz"), 2);
    EXPECT_EQ(SelectedCode(natVent), 0);
    EXPECT_TRUE(natVent->GetReadOnly());
    EXPECT_FALSE(UO<TTolvernDoubleEdit>("edtMaxVentN")->GetReadOnly());
}

TEST_F(ClimateUOForm, ReadingLeavesTheSupplyCapacity)
{
    ClimateUO.SetToevoerCap(250.0);
    ClimateUO.SetVentVoorz(1);
    ClimateUO.SetGemVentNTijdens(2.0);
    Show(ClimateUO);
    EXPECT_FALSE(UO<TTolvernDoubleEdit>("edtToevoerCap")->isVisibleTo(&FormUO));
    // The capacity field is hidden on this form. Putting 0 in it shows that reading the form does
    // not copy a field the user cannot see, so the stored 250 stays.
    FormUO.SetToevoerCap(0.0);
    ASSERT_TRUE(ClimateUO.ReadForm());
    EXPECT_EQ(ClimateUO.GetToevoerCap(), 250.0);
}

struct TVerwCase {
    int WarmteOpwekking;
    int AanvoerTemp;
    double Rendement;
};

class ExistingHeatingEfficiency : public UtilityForms, public ::testing::WithParamInterface<TVerwCase> {};

TEST_P(ExistingHeatingEfficiency, FollowsTheGeneratorAndTheSupplyTemperature)
{
    const TVerwCase &c = GetParam();
    // The function is tested directly first, since it also covers supply temperature 3, which the
    // form cannot select.
    EXPECT_DOUBLE_EQ(DefaultVerwRendementUO(c.WarmteOpwekking, c.AanvoerTemp), c.Rendement);
    if (c.AanvoerTemp == 3)
        return; // no list offers it
    ClimateUO.SetWarmteOpwekking(c.WarmteOpwekking);
    ClimateUO.SetAanvoerTemp(c.AanvoerTemp);
    // None of the rows expects 3.0, so the form can pass only by showing the default and not the
    // stored efficiency.
    ClimateUO.SetNOpwWarmte(3.0);
    Show(ClimateUO);
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwWarmte(), c.Rendement);
    EXPECT_TRUE(UO<TTolvernDoubleEdit>("edtNWarmteOpw")->GetReadOnly());
}

// Generators 4, 5, 6, 15 and 16 appear with several supply temperatures, because their efficiency
// falls as the temperature code rises: generator 4 gives 1.325, 1.2 and 1.075 for codes 1, 2 and
// 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingHeatingEfficiency,
    ::testing::Values(TVerwCase{1, 5, 0.75}, TVerwCase{2, 4, 0.8}, TVerwCase{3, 5, 0.39},
                      TVerwCase{4, 1, 1.325}, TVerwCase{4, 2, 1.2}, TVerwCase{4, 3, 1.075},
                      TVerwCase{5, 1, 1.825}, TVerwCase{5, 2, 1.625}, TVerwCase{5, 3, 1.4},
                      TVerwCase{6, 1, 1.575}, TVerwCase{6, 2, 1.425}, TVerwCase{6, 3, 1.275},
                      TVerwCase{15, 1, 2.375}, TVerwCase{15, 2, 1.975}, TVerwCase{15, 3, 1.7},
                      TVerwCase{7, 5, 0.67}, TVerwCase{8, 4, 0.65}, TVerwCase{9, 5, 0.61},
                      TVerwCase{10, 5, 0.56}, TVerwCase{11, 5, 1.0}, TVerwCase{16, 4, 0.975},
                      TVerwCase{16, 5, 0.95}, TVerwCase{21, 5, 0.52}, TVerwCase{22, 5, 0.0}));

TEST_F(ClimateUOForm, AndersHeatingShowsTheStoredEfficiency)
{
    // Generator 13 is the counterpart of the table above: its field is open, and the same 3.0 has
    // to be shown as stored.
    ClimateUO.SetWarmteOpwekking(13);
    ClimateUO.SetNOpwWarmte(3.0);
    Show(ClimateUO);
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwWarmte(), 3.0);
    EXPECT_FALSE(UO<TTolvernDoubleEdit>("edtNWarmteOpw")->GetReadOnly());
}

TEST_F(ClimateUOForm, ASupplyTemperatureChangeRecomputesTheHeatingEfficiency)
{
    ClimateUO.SetWarmteOpwekking(16);
    ClimateUO.SetAanvoerTemp(5);
    Show(ClimateUO);
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwWarmte(), 0.95);
    // Only the temperature changes here, from code 5 to 4, and that alone has to raise the
    // efficiency from 0.95 to 0.975.
    PickCode(UO<TtolvernComboBox>("rzCbxAanvoerTemp"), 4);
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwWarmte(), 0.975);
    PickCode(UO<TtolvernComboBox>("rzCbxWarmteOpw"), 11);
    EXPECT_TRUE(UO<TtolvernComboBox>("rzCbxAanvoerTemp")->GetReadOnly());
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwWarmte(), 1.0);
    EXPECT_EQ(Codes(UO<TtolvernComboBox>("rzCbxKoeling")), kKoelingWarmteLevering);
    PickCode(UO<TtolvernComboBox>("rzCbxWarmteOpw"), 21);
    // Generator 21 gives the basic cooling list here, whereas the new-building form adds cooling 3
    // for it. The two forms do not share this rule.
    EXPECT_EQ(Codes(UO<TtolvernComboBox>("rzCbxKoeling")), kKoelingBasis);
}

TEST_F(ClimateUOForm, AndersCoolingStartsAtZeroAndKeepsItsMedium)
{
    ClimateUO.SetKoeling(1);
    ClimateUO.SetTransKoude(2);
    Show(ClimateUO);
    EXPECT_DOUBLE_EQ(FormUO.GetNOpwKoeling(), 1.56);
    // Cooling 8 has no default, so the 1.56 of the former choice must not stay behind as if the
    // user had entered it. The transport medium applies to both coolings and keeps its 2.
    PickCode(UO<TtolvernComboBox>("rzCbxKoeling"), 8);
    EXPECT_EQ(FormUO.GetNOpwKoeling(), 0.0);
    EXPECT_FALSE(UO<TTolvernDoubleEdit>("edtNKoel")->GetReadOnly());
    EXPECT_EQ(FormUO.GetTransKoude(), 2);
}

// ---- Tap water ---------------------------------------------------------------------------------------

using TapWaterUForm = UtilityForms;

struct TTapCase {
    int TapWaterOpw;
    double Shown;
};

// Combine pairs each of the eleven rows with both building kinds, so the body runs 22 times and
// the efficiencies have to agree for new and existing buildings.
class TapWaterEfficiency : public UtilityForms,
                           public ::testing::WithParamInterface<std::tuple<bool, TTapCase>> {};

TEST_P(TapWaterEfficiency, ShowsTheDefaultOrForAndersTheStoredOne)
{
    const auto [nieuw, c] = GetParam();
    // The two modules have different types, so one branch is cast to the common base to give the
    // conditional a single type.
    TEnModule_U &module = nieuw ? static_cast<TEnModule_U &>(ModuleUN) : ModuleUO;
    // Generator 8 makes the list offer tap-water code 7; without it, the row for that code could
    // not be selected.
    dynamic_cast<TEnGroupClimateU &>(*module.GetClimate()).SetWarmteOpwekking(8);
    TEnGroupTapWaterU_UI &tapWater = TapWaterOf(module);
    tapWater.SetTapWaterOpw(c.TapWaterOpw);
    tapWater.SetNTapToestel(0.8);
    EXPECT_EQ(Show(tapWater), 0);
    auto *edit = Tap<TTolvernDoubleEdit>("edtNTapwater");
    EXPECT_DOUBLE_EQ(edit->GetValue(), c.Shown);
    // Below 10 the efficiency is fixed and the field locked. From 10 up the stored 0.8 is shown
    // and can be changed.
    EXPECT_EQ(edit->GetReadOnly(), c.TapWaterOpw < 10);
    EXPECT_EQ(FormInput::SelectedCode(Tap<TtolvernComboBox>("rzCbxTapWtrToestel")), c.TapWaterOpw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapWaterEfficiency,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(TTapCase{0, 0.292}, TTapCase{1, 0.45}, TTapCase{2, 0.45},
                                         TTapCase{3, 0.55}, TTapCase{6, 0.55}, TTapCase{7, 0.468},
                                         TTapCase{8, 0.546}, TTapCase{9, 0.9}, TTapCase{10, 0.8},
                                         TTapCase{11, 0.8}, TTapCase{12, 0.8})));

TEST_F(TapWaterUForm, ChoosingAGeneratorShowsItsDefaultEfficiency)
{
    TEnGroupTapWaterU_UI &tapWater = TapWaterOf(ModuleUN);
    Show(tapWater);
    // Created after Show, so that it counts only the changes made by the two choices below.
    TDataChangedCounter changes(TapForm);
    PickCode(Tap<TtolvernComboBox>("rzCbxTapWtrToestel"), 8);
    EXPECT_DOUBLE_EQ(TapForm.GetNTapToestel(), 0.546);
    PickCode(Tap<TtolvernComboBox>("rzCbxTapWtrToestel"), 11);
    // Choosing code 11 by hand starts the efficiency at 0, while filling the form for a component
    // that already has this code shows the stored value.
    EXPECT_DOUBLE_EQ(TapForm.GetNTapToestel(), 0.0);
    EXPECT_FALSE(Tap<TTolvernDoubleEdit>("edtNTapwater")->GetReadOnly());
    EXPECT_EQ(changes.Count, 2);
}

struct TAflCase {
    int WarmteOpwekking;
    bool LeveringOpAfst;
    bool Enabled;
};

class TapWaterDeliverySet : public UtilityForms, public ::testing::WithParamInterface<TAflCase> {};

TEST_P(TapWaterDeliverySet, CanBeChosenOnlyWithHeatFromOutside)
{
    ClimateUN.SetWarmteOpwekking(GetParam().WarmteOpwekking);
    ClimateUN.SetLeveringOpAfst(GetParam().LeveringOpAfst);
    Show(TapWaterOf(ModuleUN));
    auto *check = Tap<QCheckBox>("rzChxAfleverset");
    // isHidden tells whether the control itself was hidden, so it gives an answer even though the
    // form is never shown.
    EXPECT_FALSE(check->isHidden());
    EXPECT_EQ(check->isEnabled(), GetParam().Enabled);
    EXPECT_TRUE(Tap<QWidget>("pnlExtraTapUO")->isHidden());
    EXPECT_EQ(Tap<QLabel>("lblZonnColl")->text(),
              QStringLiteral("Zonnecollectoren ten behoeve van warmtapwater"));
}

// Either generator 11 or the delivery setting on the climate is enough: 16 alone leaves the box
// disabled, 16 with the setting enables it. Generator 8 without the setting does not.
INSTANTIATE_TEST_SUITE_P(Cases, TapWaterDeliverySet,
                         ::testing::Values(TAflCase{16, false, false}, TAflCase{11, false, true},
                                           TAflCase{16, true, true}, TAflCase{8, false, false}));

TEST_F(TapWaterUForm, ExistingBuildingsShowTheSharesAndNoDeliverySet)
{
    TEnGroupTapWaterU_UI &tapWater = TapWaterOf(ModuleUO);
    tapWater.SetPercTapwZonnColl(70);
    tapWater.SetPercVerwZonnColl(30);
    Show(tapWater);
    EXPECT_FALSE(Tap<QWidget>("pnlExtraTapUO")->isHidden());
    EXPECT_TRUE(Tap<QCheckBox>("rzChxAfleverset")->isHidden());
    EXPECT_EQ(Tap<QLabel>("lblZonnColl")->text(),
              QStringLiteral("Zonnecollectoren ten behoeve van warmtapwater en verwarming"));
    EXPECT_TRUE(Tap<TTolvernIntegerEdit>("edtPercVerw")->GetReadOnly());

    TDataChangedCounter changes(TapForm);
    auto *perc = Tap<TTolvernIntegerEdit>("edtPercTapwater");
    // The two shares add up to 100: entering 60 for tap water has to turn the other into 40. That
    // one is read-only because it is derived.
    Type(perc, QStringLiteral("60"));
    Leave(perc);
    EXPECT_EQ(TapForm.GetPercVerwZonnColl(), 40);
    EXPECT_EQ(changes.Count, 1);
    ASSERT_TRUE(tapWater.ReadForm());
    EXPECT_EQ(tapWater.GetPercTapwZonnColl(), 60);
    EXPECT_EQ(tapWater.GetPercVerwZonnColl(), 40);
}

TEST_F(TapWaterUForm, EachBuildingGetsTheGeneratorListOfItsOwnClimate)
{
    // Two buildings with different generators take turns on the one tap-water form, so the list
    // has to be rebuilt each time a component is shown.
    TEnModule_UN_UI cogeneration(nullptr);
    dynamic_cast<TEnGroupClimateU &>(*cogeneration.GetClimate()).SetWarmteOpwekking(8);
    TEnGroupTapWaterU_UI &withItem = TapWaterOf(cogeneration);
    withItem.SetTapWaterOpw(7);
    TEnGroupTapWaterU_UI &without = TapWaterOf(ModuleUN);
    auto *combo = Tap<TtolvernComboBox>("rzCbxTapWtrToestel");

    Show(without);
    EXPECT_EQ(combo->findData(7), -1);
    Show(withItem);
    // findData gives a position, not a code. With this list complete, code 7 also stands at
    // position 7.
    EXPECT_EQ(combo->findData(7), 7);
    EXPECT_EQ(SelectedCode(combo), 7);
    ASSERT_TRUE(withItem.ReadForm());
    EXPECT_EQ(withItem.GetTapWaterOpw(), 7);

    Show(without);
    EXPECT_EQ(combo->findData(7), -1);
    ASSERT_TRUE(without.ReadForm());
    EXPECT_EQ(without.GetTapWaterOpw(), 0);
    // Showing and reading the other building must not touch this one, although the form in between
    // had no item for its code 7.
    EXPECT_EQ(withItem.GetTapWaterOpw(), 7);
}

TEST_F(TapWaterUForm, ReadingTakesEveryValueBack)
{
    TEnGroupTapWaterU_UI &tapWater = TapWaterOf(ModuleUN);
    // Code 11 takes its efficiency from the user. With a code below 10 the form would show a
    // default, and the 0.75 would not come back.
    tapWater.SetTapWaterOpw(11);
    tapWater.SetNTapToestel(0.75);
    tapWater.SetDistrSystem(2);
    tapWater.SetAfleverset(true);
    tapWater.SetOppZonnColl(12.5);
    tapWater.SetOrientatie(5);
    tapWater.SetHellingZonnColl(45);
    Show(tapWater);

    TEnModule_UN_UI other(nullptr);
    TEnGroupTapWaterU_UI &copy = TapWaterOf(other);
    ASSERT_TRUE(copy.ReadForm());
    EXPECT_EQ(copy.GetTapWaterOpw(), 11);
    EXPECT_EQ(copy.GetNTapToestel(), 0.75);
    EXPECT_EQ(copy.GetDistrSystem(), 2);
    EXPECT_TRUE(copy.GetAfleverset());
    EXPECT_EQ(copy.GetOppZonnColl(), 12.5);
    EXPECT_EQ(copy.GetOrientatie(), 5);
    EXPECT_EQ(copy.GetHellingZonnColl(), 45);
}

TEST_F(TapWaterUForm, TheClimatesNewHeatGeneratorChangesTheShownList)
{
    Show(TapWaterOf(ModuleUN));
    auto *combo = Tap<TtolvernComboBox>("rzCbxTapWtrToestel");
    // The generator is set on the component and not picked on its form. The tap-water form is the
    // one being shown, so its list has to change at once without being filled again.
    ClimateUN.SetWarmteOpwekking(21);
    EXPECT_EQ(combo->findData(7), 7);
    EXPECT_EQ(combo->itemText(7), QStringLiteral("warmtekracht"));
    ClimateUN.SetWarmteOpwekking(16);
    EXPECT_EQ(combo->findData(7), -1);
}

// ---- Looking at the forms ----------------------------------------------------------------------------

// Not tests: each shows a filled form or dialog (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=ClimateUShow.*; VD_SHOW_UO shows the tap water of an existing building).
using ClimateUShow = UtilityForms;

TEST_F(ClimateUShow, ShowsTheNewBuildingClimateForm)
{
    // Stands before everything else, because an ordinary run has nobody to close the window.
    VD_VIEWER_ONLY_WHEN_ASKED();
    // Generator 1 is used because it makes the pilot flame input appear on the form.
    ClimateUN.SetWarmteOpwekking(1);
    ClimateUN.SetWaakVlamCnt(2);
    ClimateUN.SetKoeling(1);
    ClimateUN.SetTransKoude(3);
    ClimateUN.SetVentForfait(false);
    ClimateUN.SetVentAsVermogen(4.5);
    ClimateUN.SetToevoerCap(1250.0);
    ClimateUN.SetLeveringOpAfst(true);
    Show(ClimateUN);
    ShowUntilClosed(FormUN, 760, 640);
}

TEST_F(ClimateUShow, ShowsTheExistingBuildingClimateForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    ClimateUO.SetWarmteOpwekking(8);
    ClimateUO.SetKoeling(3);
    ClimateUO.SetTransKoude(1);
    ClimateUO.SetVentVoorz(1);
    ClimateUO.SetGemVentNTijdens(1.5);
    Show(ClimateUO);
    ShowUntilClosed(FormUO, 760, 640);
}

TEST_F(ClimateUShow, ShowsTheTapWaterForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    // An unset variable reads as an empty string, so the new building is shown unless VD_SHOW_UO
    // has a value.
    const bool nieuw = qEnvironmentVariable("VD_SHOW_UO").isEmpty();
    TEnGroupTapWaterU_UI &tapWater = nieuw ? TapWaterOf(ModuleUN) : TapWaterOf(ModuleUO);
    ClimateUN.SetWarmteOpwekking(11);
    tapWater.SetTapWaterOpw(9);
    tapWater.SetOppZonnColl(6.0);
    tapWater.SetOrientatie(5);
    tapWater.SetHellingZonnColl(45);
    // The two shares appear only for an existing building; the delivery set, opened by generator
    // 11, appears only for a new one.
    tapWater.SetPercTapwZonnColl(70);
    tapWater.SetPercVerwZonnColl(30);
    Show(tapWater);
    ShowUntilClosed(TapForm, 620, 360);
}

TEST_F(ClimateUShow, ShowsTheDialogs)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    TNsysLeidingen leidingen;
    leidingen.PcircAlg = 0.3;
    leidingen.LcircAlg = 40;
    leidingen.TwdGem = 60;
    Dialog.SetLeidingen(leidingen);
    // The detailed method leaves the pipe entries open, so the picture shows them as the user
    // would fill them in.
    Dialog.SetNsysMethodForfaitair(false);
    ToevCap.SetVentVoud(2);
    ToevCap.SetVerdHoogte(3.5);
    ToevCap.SetGebrOpp(800);
    // Both dialogs are shown side by side: this one starts at 20 and is 520 wide, so it ends at
    // 540, just before the other at 560.
    Dialog.move(20, 20);
    ToevCap.move(560, 20);
    ToevCap.show();
    ShowUntilClosed(Dialog, 520, 380);
}
