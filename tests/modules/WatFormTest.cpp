// The water forms with their nodes: filling, reading back, the dependent controls, and the toilet shares
// of utility buildings.
#include "modules/VdFWatCorr.h"
#include "modules/VdFWatRain.h"
#include "modules/VdFWatSanitair.h"
#include "modules/VdFWatVoorz.h"

#include "WatTestSupport.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatModuleU.h"
#include "modules/VdWatModuleW.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Finds a child by type and name. EXPECT_NE records the failure and goes on, so a wrong name is
// reported before the caller uses the null pointer.
template <class T> T *Control(QWidget *form, const char *name)
{
    T *control = form->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// What typing a value into an edit leaves behind.
void Type(TValidateEdit *edit, const QString &text)
{
    // The order matters: in a QLineEdit setText clears the modified flag, so setting it first
    // would leave the edit looking untouched.
    edit->setText(text);
    edit->setModified(true);
}

// A user's pick in one of the own combo boxes.
void Pick(TtolvernComboBox *combo, int index)
{
    // Setting the index does not run OnChange by itself, so the handler is called here, once per
    // pick; a combo without a handler just keeps the new index.
    combo->setCurrentIndex(index);
    if (combo->OnChange)
        combo->OnChange();
}

// Counts the form's data-changed events in place of the recalculation.
struct TChangeCounter {
    explicit TChangeCounter(TBaseForm &form)
    {
        // Replaces the handler that the node installed in ShowForm, so the counter has to be made
        // after that call. The handler captures this: the counter must stay in place, and the form
        // may not report changes once it is gone.
        form.SetOnDataChanged([this](TBaseForm *) { ++Count; });
    }
    int Count = 0;
};

} // namespace

// ---- Utility sanitary fittings ----------------------------------------------------------------------------

class WatSanitairUForm : public ::testing::Test {
protected:
    // Form is declared before Scenario, so it exists when the node is shown and is destroyed after
    // the nodes that are bound to it.
    WatSanitairUForm() : Scenario(nullptr, QStringLiteral("Kantoor"), 100.0, false)
    {
        Node = dynamic_cast<TWatSanitairU_UI *>(Scenario.Module->GetWatSanitair());
        // The form is not handed over: ShowForm makes the node pick up the existing one, as the
        // first test checks through Node->Form.
        Node->ShowForm(nullptr);
    }

    TTolvernDoubleEdit *Perc(const char *name) { return Control<TTolvernDoubleEdit>(&Form, name); }

    Tfrm_WatSanitairU Form;
    TWatTestScenario<TWatModuleU_UI> Scenario;
    TWatSanitairU_UI *Node = nullptr;
};

TEST_F(WatSanitairUForm, LeavingTheToiletsRecalculatesAndShowsTheNewRemainder)
{
    EXPECT_EQ(Node->Form, &Form);
    EXPECT_DOUBLE_EQ(Form.GetPerc9liter(), 100.0);
    EXPECT_TRUE(Perc("edtPerc9liter")->GetReadOnly());

    Type(Perc("edtPerc6liter"), QStringLiteral("30"));
    // The argument tells which share was left: 1 goes with 6 litres, 3 with the urinals, 4 with 4
    // litres and 5 with compost.
    Form.PercentageExit(1);
    // Leaving one edit merely notes the change. The work waits for ToilettenExit, so a user can
    // fill in several shares before the recalculation.
    EXPECT_TRUE(Form.GetPercChanged());
    Form.ToilettenExit();

    EXPECT_DOUBLE_EQ(Node->GetPerc6liter(), 30.0);
    // ToilettenExit stored the share in the node and refilled the form: 100 - 30 = 70. The text
    // shows it with a decimal comma and two decimals.
    EXPECT_DOUBLE_EQ(Form.GetPerc9liter(), 70.0);
    EXPECT_EQ(Perc("edtPerc9liter")->text(), QStringLiteral("70,00"));
    // The recalculation ran: 30% 6 litre toilets save 0.34 x 30% of the flushing.
    EXPECT_NEAR(Scenario.Module->GetDBtd(), 0.34 * 30.0 * 1650.0 / 100.0, 1e-9);
    EXPECT_FALSE(Form.GetPercChanged());
}

TEST_F(WatSanitairUForm, LeavingAnUntouchedShareAfterAChangedOneKeepsTheChange)
{
    Type(Perc("edtPercUrinoir"), QStringLiteral("10"));
    Form.PercentageExit(3);
    // The 4 litre edit was not touched. Leaving it must not lower the flag raised by the urinals,
    // or ToilettenExit would skip the update and the remainder would stay at 100.
    Form.PercentageExit(4);
    EXPECT_TRUE(Form.GetPercChanged());
    Form.ToilettenExit();
    EXPECT_DOUBLE_EQ(Form.GetPerc9liter(), 90.0);
}

TEST_F(WatSanitairUForm, SharesAboveHundredAreRefusedAndTheNodeKeepsItsValues)
{
    Node->SetPerc4liter(5.0);
    Node->FillForm();
    TScriptedDialogs dialogs;
    // Two presses are scripted because the message comes twice: once on leaving the toilets and
    // once more when the form is read.
    dialogs.Press(QStringLiteral("OK")).Press(QStringLiteral("OK"));

    Type(Perc("edtPercUrinoir"), QStringLiteral("60"));
    Form.PercentageExit(3);
    Type(Perc("edtPerc4liter"), QStringLiteral("50"));
    Form.PercentageExit(4);
    // The sum is 60 + 50 = 110%. The form is invalid as soon as the second share is left, but the
    // message waits for ToilettenExit.
    EXPECT_FALSE(Form.GetValid());
    Form.ToilettenExit();
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Totaal percentage dient maximaal 100% te zijn."));
    EXPECT_EQ(dialogs.AskedMessages()[0].MessageType, TMessageType::MtMessage);

    EXPECT_FALSE(Node->ReadForm());
    EXPECT_EQ(dialogs.AskedMessages().size(), 2);
    // ReadForm refuses as a whole, so the node keeps 0 and 5 where the form shows 60 and 50.
    EXPECT_DOUBLE_EQ(Node->GetPercUrinoir(), 0.0);
    EXPECT_DOUBLE_EQ(Node->GetPerc4liter(), 5.0);
}

TEST_F(WatSanitairUForm, AnotherBuildingsInvalidSharesDoNotBlockThisOne)
{
    {
        TScriptedDialogs dialogs;
        dialogs.Press(QStringLiteral("OK"));
        // 80 + 80 = 160% makes the shared form invalid for the first building; the block also ends
        // the dialog script before the second one is shown.
        Type(Perc("edtPercCompost"), QStringLiteral("80"));
        Type(Perc("edtPerc6liter"), QStringLiteral("80"));
        Form.PercentageExit(5);
        Form.ToilettenExit();
    }
    ASSERT_FALSE(Form.GetValid());

    TWatTestScenario<TWatModuleU_UI> other(nullptr, QStringLiteral("School"), 20.0, false);
    auto *otherNode = dynamic_cast<TWatSanitairU_UI *>(other.Module->GetWatSanitair());
    otherNode->SetPercUrinoir(20.0);
    // Showing another node fills the same form with its shares and has to clear the invalid state
    // left by the previous building. The remainder becomes 100 - 20 = 80.
    otherNode->ShowForm(nullptr);
    EXPECT_TRUE(Form.GetValid());
    EXPECT_DOUBLE_EQ(Form.GetPerc9liter(), 80.0);
    EXPECT_TRUE(otherNode->ReadForm());
    EXPECT_DOUBLE_EQ(otherNode->GetPercUrinoir(), 20.0);
}

TEST_F(WatSanitairUForm, TapAndShowerCombosStoreTheirCodes)
{
    auto *toilet = Control<TtolvernComboBox>(&Form, "cbxXKraanToilet");
    auto *douches = Control<TtolvernComboBox>(&Form, "cbxXDouches");
    EXPECT_EQ(toilet->count(), 4);
    EXPECT_EQ(toilet->itemText(3), QStringLiteral("kranen met volumestroombegrenzers"));
    EXPECT_EQ(douches->itemText(2), QStringLiteral("waterbesparende douchekop"));
    // The position in the list is the code that the node stores, so the order of the items must
    // not change.
    Pick(toilet, 3);
    Pick(douches, 1);
    EXPECT_TRUE(Node->ReadForm());
    EXPECT_EQ(Node->GetXKraanToilet(), 3);
    EXPECT_EQ(Node->GetXDouches(), 1);
}

TEST_F(WatSanitairUForm, AGoneNodeLeavesNoHandlerBehind)
{
    {
        TWatTestScenario<TWatModuleU_UI> other(nullptr, QStringLiteral("Tijdelijk"), 5.0, false);
        // The second node takes over the event of the form that the fixture's node was using. When
        // its scenario goes at the end of the block, the event has to be released, or it would
        // refer to a destroyed node.
        other.Module->GetWatSanitair()->ShowForm(nullptr);
        EXPECT_NE(Form.OnPercentageChanged.Owner(), nullptr);
    }
    EXPECT_EQ(Form.OnPercentageChanged.Owner(), nullptr);
}

// ---- Dwelling sanitary fittings ---------------------------------------------------------------------------

TEST(WatSanitairWForm, FillsCombosByCodeAndReadsThemBack)
{
    Tfrm_WatSanitairW form;
    TWatSanitairW_UI node(nullptr);
    // The tap combos have lists of their own: code 3 at the sink is the 5.2 dm³/min tap, while
    // code 4 in the shower is the 6.9 one.
    node.SetTypeKraanAanr(3);
    node.SetTypeKraanDouc(4);
    node.SetTypeKraanWasT(2);
    node.SetTypeToilet(2);
    node.ShowForm(nullptr);
    EXPECT_EQ(Control<TtolvernComboBox>(&form, "cbxTypeKraanAanr")->currentText(),
              QStringLiteral("waterbesparend (klasse Z: 5.2 dm³/min)"));
    EXPECT_EQ(Control<TtolvernComboBox>(&form, "cbxTypeKraanDouc")->currentText(),
              QStringLiteral("waterbesparend (klasse Z: 6.9 dm³/min)"));
    EXPECT_EQ(Control<TtolvernComboBox>(&form, "cbxTypeToilet")->currentText(),
              QStringLiteral("Gustavsberg 4 liter reservoir"));
    // Changes the node behind the form's back, so the 3 read below can only come from the combo.
    node.SetTypeKraanAanr(0);
    ASSERT_TRUE(node.ReadForm());
    EXPECT_EQ(node.GetTypeKraanAanr(), 3);
    EXPECT_EQ(node.GetTypeKraanDouc(), 4);
    EXPECT_EQ(node.GetTypeKraanWasT(), 2);
}

TEST(WatSanitairWForm, UncheckingTheShowerPanelEmptiesAndLocksTheFlow)
{
    Tfrm_WatSanitairW form;
    TWatSanitairW_UI node(nullptr);
    node.SetVolumeStroom(7.5);
    node.ShowForm(nullptr);
    // Made after ShowForm, so that it replaces the handler of the node and counts from zero.
    TChangeCounter changes(form);
    auto *flow = Control<TTolvernDoubleEdit>(&form, "edtVolumeStroom");
    EXPECT_FALSE(flow->GetReadOnly());
    EXPECT_EQ(flow->text(), QStringLiteral("7,5"));

    // click toggles the box and emits clicked like a user would; a new node has the shower panel
    // ticked, so this unticks it.
    Control<QCheckBox>(&form, "chkDouchPanAanw")->click();
    EXPECT_TRUE(flow->GetReadOnly());
    EXPECT_DOUBLE_EQ(form.GetVolumeStroom(), 0.0);
    // One click gives one event, even though the handler also empties the flow edit.
    EXPECT_EQ(changes.Count, 1);
    ASSERT_TRUE(node.ReadForm());
    EXPECT_FALSE(node.GetDouchPanAanw());
    EXPECT_DOUBLE_EQ(node.GetVolumeStroom(), 0.0);
}

TEST(WatSanitairWForm, WithoutShowerPanelTheFlowStaysLockedAfterFilling)
{
    Tfrm_WatSanitairW form;
    TWatSanitairW_UI node(nullptr);
    node.SetDouchPanAanw(false);
    node.ShowForm(nullptr);
    EXPECT_TRUE(Control<TTolvernDoubleEdit>(&form, "edtVolumeStroom")->GetReadOnly());
    // Two separate reasons lock the flow: no shower panel, or a node that is read-only. Here the
    // panel is back and the read-only state alone has to keep the edit locked.
    node.SetAlleenLezen(true);
    node.SetDouchPanAanw(true);
    node.FillForm();
    EXPECT_TRUE(Control<TTolvernDoubleEdit>(&form, "edtVolumeStroom")->GetReadOnly());
    EXPECT_FALSE(Control<QCheckBox>(&form, "chkDouchPanAanw")->isEnabled());
}

TEST(WatSanitairWForm, AnEmptyPipeLengthReadsTen)
{
    Tfrm_WatSanitairW form;
    TWatSanitairW_UI node(nullptr);
    node.SetLeidLengAanr(4.0);
    node.ShowForm(nullptr);
    // An emptied edit does not keep the old 4.0 and does not become 0: it reads as 10.
    Type(Control<TTolvernDoubleEdit>(&form, "edtLeidLengAanr"), QString());
    Type(Control<TTolvernDoubleEdit>(&form, "edtLeidLengBad"), QStringLiteral("2,5"));
    ASSERT_TRUE(node.ReadForm());
    EXPECT_DOUBLE_EQ(node.GetLeidLengAanr(), 10.0);
    EXPECT_DOUBLE_EQ(node.GetLeidLengBad(), 2.5);
}

// ---- Provisions ------------------------------------------------------------------------------------------

TEST(WatVoorzForm, DishwasherTypeIsOnlyOfferedWithADishwasher)
{
    Tfrm_WatVoorzW form;
    TWatVoorzieningW_UI node(nullptr);
    node.ShowForm(nullptr);
    TChangeCounter changes(form);
    auto *type = Control<TtolvernComboBox>(&form, "cbxTypeAfwasMach");
    EXPECT_FALSE(type->isEnabled());
    // The combo shows a type even while it is locked; what depends on the dishwasher is whether
    // the user can change it.
    EXPECT_EQ(type->currentText(), QStringLiteral("standaard"));
    Control<QCheckBox>(&form, "chkAfwasMach")->click();
    EXPECT_TRUE(type->isEnabled());
    EXPECT_EQ(changes.Count, 1);
    Pick(type, 0);
    Pick(Control<TtolvernComboBox>(&form, "cbxTypeWasMach"), 0);
    // One event from the click and one from each of the two picks: 1 + 1 + 1 = 3.
    EXPECT_EQ(changes.Count, 3);
    ASSERT_TRUE(node.ReadForm());
    EXPECT_TRUE(node.GetAfwasMach());
    EXPECT_EQ(node.GetTypeAfwasMach(), 0);
    EXPECT_EQ(node.GetTypeWasMach(), 0);
}

TEST(WatVoorzForm, UtilityCookingStoresItsCode)
{
    Tfrm_WatVoorzU form;
    TWatVoorzieningU_UI node(nullptr);
    node.SetSportVoorz(true);
    node.ShowForm(nullptr);
    auto *koken = Control<TtolvernComboBox>(&form, "cbxKookVoorz");
    EXPECT_EQ(koken->currentText(), QStringLiteral("restaurant"));
    EXPECT_TRUE(Control<QCheckBox>(&form, "chkSportVoorz")->isChecked());
    Pick(koken, 2);
    // setChecked does not emit clicked, so no click handler runs; ReadForm looks at the state of
    // the box, and that is enough here.
    Control<QCheckBox>(&form, "chkBesproeiing")->setChecked(true);
    ASSERT_TRUE(node.ReadForm());
    EXPECT_EQ(node.GetKookVoorz(), 2);
    EXPECT_TRUE(node.GetBesproeiing());
}

// ---- Rainwater
// ---------------------------------------------------------------------------------------------

TEST(WatRainForm, StopsUsingRainwaterClearsTheUsesAndAreas)
{
    Tfrm_WatRainW form;
    TWatRainW_UI node(nullptr);
    node.SetGebrRegenWater(true);
    node.SetGebrRegenWToilet(true);
    node.SetGebrRegenWTuin(true);
    node.SetRegenWFilter(true);
    node.SetRegOpvDakPan(40.0);
    node.SetRegOpvBitum(12.5);
    node.ShowForm(nullptr);
    TChangeCounter changes(form);
    auto *toilet = Control<QCheckBox>(&form, "chkGebrRegenWToilet");
    auto *dakpan = Control<TTolvernDoubleEdit>(&form, "edtRegOpvDakPan");
    EXPECT_TRUE(toilet->isEnabled());
    EXPECT_EQ(dakpan->text(), QStringLiteral("40,00"));
    EXPECT_FALSE(dakpan->GetReadOnly());

    // Unticking the main box clears and locks whatever depends on it, in the form first; the node
    // keeps its values until ReadForm is called.
    Control<QCheckBox>(&form, "chkGebrRegenWater")->click();
    EXPECT_EQ(changes.Count, 0); // the dwelling form recalculates on leaving the boxes only
    EXPECT_FALSE(toilet->isChecked());
    EXPECT_FALSE(toilet->isEnabled());
    EXPECT_FALSE(Control<QLabel>(&form, "lblRegOpvDakPan")->isEnabled());
    EXPECT_TRUE(dakpan->GetReadOnly());
    EXPECT_DOUBLE_EQ(form.GetRegOpvDakPan(), 0.0);

    ASSERT_TRUE(node.ReadForm());
    EXPECT_FALSE(node.GetGebrRegenWater());
    EXPECT_FALSE(node.GetGebrRegenWToilet());
    EXPECT_FALSE(node.GetGebrRegenWTuin());
    EXPECT_FALSE(node.GetRegenWFilter());
    EXPECT_DOUBLE_EQ(node.GetRegOpvDakPan(), 0.0);
    // The bitumen area held 12.5, so this shows that the areas are cleared together and not just
    // the tile area checked above.
    EXPECT_DOUBLE_EQ(node.GetRegOpvBitum(), 0.0);
}

TEST(WatRainForm, UtilityFormRecalculatesOnClicksButNotOnFilling)
{
    Tfrm_WatRainU form;
    TWatRainU_UI node(nullptr);
    node.SetGebrRegenWater(true);
    node.SetGebrRegenWToilet(true);
    node.SetRegOpvVegitatie(8.0);
    node.ShowForm(nullptr);
    TChangeCounter changes(form);
    // Filling sets the boxes from code. If that counted as a change, showing a node would already
    // start a recalculation.
    node.FillForm();
    EXPECT_EQ(changes.Count, 0);
    EXPECT_TRUE(Control<QCheckBox>(&form, "chkGebrRegenWToilet")->isChecked());
    Control<QCheckBox>(&form, "chkRegenWFilter")->click();
    EXPECT_EQ(changes.Count, 1);
    Control<QCheckBox>(&form, "chkGebrRegenWater")->click();
    // Here the main box itself reports a change, unlike in the dwelling form, where the same click
    // left the count at 0.
    EXPECT_EQ(changes.Count, 2);
}

TEST(WatRainForm, FillingKeepsTheNodesHandlerAndRefusesBadAreas)
{
    Tfrm_WatRainW form;
    TWatRainW_UI node(nullptr);
    node.SetGebrRegenWater(true);
    node.ShowForm(nullptr);
    // ShowForm fills the form as well, and the handler has to be in place afterwards, or later
    // edits would go unnoticed.
    EXPECT_TRUE(static_cast<bool>(form.GetOnDataChanged()));
    // This area is too large for the edit, so ReadForm gives false and the node keeps its 0.
    Type(Control<TTolvernDoubleEdit>(&form, "edtRegOpvBitum"), QStringLiteral("100000"));
    EXPECT_FALSE(node.ReadForm());
    EXPECT_DOUBLE_EQ(node.GetRegOpvBitum(), 0.0);
}

// ---- Corrections ------------------------------------------------------------------------------------------

TEST(WatCorrForm, ShowsAndStoresTheOppositeSign)
{
    Tfrm_WatCorrecties form;
    TWatCorrecties_UI node(nullptr);
    node.SetCorrDrinkWater(-12.5);
    node.ShowForm(nullptr);
    auto *edit = Control<TTolvernDoubleEdit>(&form, "edtCorrDrinkWater");
    // The sign turns in both directions: the stored -12.5 is shown as 12,50, and the typed -3,25
    // is stored as 3.25. Turning it on one side only would flip the correction each time the form
    // is read.
    EXPECT_EQ(edit->text(), QStringLiteral("12,50"));
    Type(edit, QStringLiteral("-3,25"));
    ASSERT_TRUE(node.ReadForm());
    EXPECT_DOUBLE_EQ(node.GetCorrDrinkWater(), 3.25);
}

TEST(WatCorrForm, NodesWithoutFormReadNothing)
{
    TWatCorrecties_UI node(nullptr);
    EXPECT_EQ(node.Form, nullptr);
    node.SetCorrDrinkWater(2.0);
    // Without a form there is nothing to refuse, so reading reports success and leaves the 2.0
    // alone; FillForm likewise has no effect.
    EXPECT_TRUE(node.ReadForm());
    node.FillForm();
    EXPECT_DOUBLE_EQ(node.GetCorrDrinkWater(), 2.0);
}
