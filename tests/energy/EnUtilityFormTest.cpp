// EnUtilityFormTest.cpp
// The forms of a utility building's energy components: building use, actual use, building data, lighting
// and appliances, filled from their components, read back, and their reactions to the user.
#include "EnFormTestSupport.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "support/FormInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace FormInput;

// ---- Building use ----------------------------------------------------------------------------------------

TEST(EnGebGebruikForm, AnOfficeWithClassFourShowsTheFourthItemAndKeepsFourUntilRead)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnGebouwgebruik_UI>();
    // An office has four classes, at index 0 to 3, so a stored 4 lies one past the end. The form
    // shows the last item for it and doesn't come up empty.
    node->SetOppWerkNemer(4);
    node->FillForm();
    auto *combo = Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxOppWerknemer");
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("12 - 30 m² (B4)"));
    // Filling the form doesn't change the component. The corrected value arrives with ReadForm,
    // which stores the index shown, so merely looking at a form leaves the data alone.
    EXPECT_EQ(node->GetOppWerkNemer(), 4);
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetOppWerkNemer(), 3);
}

TEST(EnGebGebruikForm, ShowsTheStoredUse)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnGebouwgebruik_UI>();
    node->SetAantalDagen(6);
    // Times are stored as a fraction of a day: 7.5 / 24 is 0.3125 and shows as 7:30.
    node->SetBedrijfTijdVan(7.5 / 24);
    node->SetBedrijfTijdTot(19.0 / 24);
    // The stored class is the index in the list, counted from zero, so 1 shows the second item,
    // B2.
    node->SetOppWerkNemer(1);
    node->ShowForm(nullptr);
    EXPECT_EQ(Control<QTimeEdit>(h.Forms.GebGebruik, "rzDTVan")->time(), QTime(7, 30));
    EXPECT_EQ(Control<QTimeEdit>(h.Forms.GebGebruik, "rzDTTot")->time(), QTime(19, 0));
    EXPECT_EQ(Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxAantalDgn")->currentText(),
              QStringLiteral("6 dagen"));
    EXPECT_EQ(Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxOppWerknemer")->currentText(),
              QStringLiteral("2 - 5 m² (B2)"));
    // Compared exactly: showing the form may not write back a time rounded by the control.
    EXPECT_EQ(node->GetBedrijfTijdTot(), 19.0 / 24);
}

// A building function and the number of area classes its list must offer.
struct AreaListCase {
    TGebouwFunctie Functie;
    int Items;
};

class EnGebGebruikAreaList : public ::testing::TestWithParam<AreaListCase> {};

TEST_P(EnGebGebruikAreaList, OffersTheClassesOfTheFunction)
{
    TEnFormHarness h(GetParam().Functie, MakeModule<TEnModule_UN_UI>);
    h.Kid<TEnGebouwgebruik_UI>()->FillForm();
    auto *combo = Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxOppWerknemer");
    // Stops on a wrong count, as the loop below would otherwise compare the wrong number of items.
    ASSERT_EQ(combo->count(), GetParam().Items);
    // The items of a function are the first ones of the shared list, in the same order. That is
    // what lets the stored index be used as the index in the combo box.
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(combo->itemText(i), OppervlakteBKlasseList.Strings(i));
}

INSTANTIATE_TEST_SUITE_P(Functies, EnGebGebruikAreaList,
                         ::testing::Values(AreaListCase{gfKantoor, 4}, AreaListCase{gfSchool, 3},
                                           AreaListCase{gfGezondheid, 3}, AreaListCase{gfSchoolHoger, 3},
                                           AreaListCase{gfWinkel, 5}));

TEST(EnGebGebruikForm, AChangeRecalculatesAndThenFillsTheFormAnew)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnGebouwgebruik_UI>();
    node->ShowForm(nullptr);
    auto *area = Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxOppWerknemer");
    ASSERT_EQ(area->count(), 4);
    // The function changes behind the form's back; only a refill shows its classes.
    h.Functie.SetID(gfSchool);
    std::vector<int> areaItemsAtDataChanged;
    // Notes the number of items at the moment the change is reported. The handler also reads the
    // form, as the program has to: the refill that follows takes its values from the component and
    // would otherwise put the old number of days back over the pick.
    h.Forms.GebGebruik.SetOnDataChanged([&](TBaseForm *) {
        areaItemsAtDataChanged.push_back(area->count());
        node->ReadForm();
    });

    PickCode(Control<TtolvernComboBox>(h.Forms.GebGebruik, "rzCbxAantalDgn"), 3);
    // One report, with four items: the refill had not happened yet. The braces make a list of a
    // single element 4, not four elements. After the pick the count is three.
    EXPECT_EQ(areaItemsAtDataChanged, std::vector<int>{4});
    EXPECT_EQ(node->GetAantalDagen(), 3);
    EXPECT_EQ(area->count(), 3);
}

TEST(EnGebGebruikForm, PageKeysChangeTheHoursAndArrowKeysTheMinutes)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnGebouwgebruik_UI>();
    node->FillForm();
    auto *van = Control<QTimeEdit>(h.Forms.GebGebruik, "rzDTVan");
    EXPECT_EQ(van->toolTip(), QStringLiteral("PageUp/PageDown voor uren. Pijltjes toetsen voor minuten."));
    EXPECT_EQ(van->time(), QTime(8, 0));
    Press(van, Qt::Key_PageUp);
    EXPECT_EQ(van->time(), QTime(9, 0));
    Press(van, Qt::Key_Up);
    Press(van, Qt::Key_Up);
    EXPECT_EQ(van->time(), QTime(9, 2));
    // From 9:02 one arrow gives 9:01 and two page keys give 7:01; the minutes stay as they are
    // when the hours change.
    Press(van, Qt::Key_Down);
    Press(van, Qt::Key_PageDown);
    Press(van, Qt::Key_PageDown);
    EXPECT_EQ(van->time(), QTime(7, 1));

    // Round the clock: the night shift from 22:00 to 6:00 runs eight hours.
    auto *tot = Control<QTimeEdit>(h.Forms.GebGebruik, "rzDTTot");
    // The hour turns over midnight: 23:30 and one hour more is 0:30, where a plain time edit would
    // stop at its upper limit.
    van->setTime(QTime(23, 30));
    Press(van, Qt::Key_PageUp);
    EXPECT_EQ(van->time(), QTime(0, 30));
    van->setTime(QTime(22, 0));
    tot->setTime(QTime(6, 0));
    EXPECT_TRUE(node->ReadForm());
    // The end lies before the start, so a day is added: 6 - 22 + 24 = 8 hours.
    EXPECT_DOUBLE_EQ(node->GetTdag(), 8.0);
    EXPECT_DOUBLE_EQ(node->GetBedrijfTijdVan(), 22.0 / 24.0);
}

// ---- Actual use -----------------------------------------------------------------------------------------

TEST(EnWerklkGebrForm, ShowsTheYearlyUseWithTwoDecimalsAndLeavingAnEditRecalculates)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UO_UI>);
    auto *node = h.Kid<TEnWerkelijkGebruik_UI>();
    node->SetGasGebruik(12000.5);
    node->ShowForm(nullptr);
    auto *gas = Control<TTolvernDoubleEdit>(h.Forms.WerklkGebr, "edtGas");
    // The edits use the Dutch decimal comma, and an amount of zero is written out as well, not
    // left blank.
    EXPECT_EQ(gas->text(), QStringLiteral("12000,50"));
    EXPECT_EQ(Control<TTolvernDoubleEdit>(h.Forms.WerklkGebr, "edtWarmte")->text(), QStringLiteral("0,00"));

    Type(Control<TTolvernDoubleEdit>(h.Forms.WerklkGebr, "edtElektriciteit"), QStringLiteral("85000"));
    // Made after the typing, so the single change it counts comes from leaving the edit.
    TDataChangedCounter counter(h.Forms.WerklkGebr);
    Leave(Control<TTolvernDoubleEdit>(h.Forms.WerklkGebr, "edtElektriciteit"));
    EXPECT_EQ(counter.Count, 1);
    EXPECT_TRUE(node->ReadForm());
    EXPECT_DOUBLE_EQ(node->GetElektrGebruik(), 85000.0);
    // The gas use wasn't touched, yet ReadForm reads it back from its text of two decimals and
    // must arrive at the same amount.
    EXPECT_DOUBLE_EQ(node->GetGasGebruik(), 12000.5);
}

// ---- Building data -------------------------------------------------------------------------------------

TEST(EnBouwkGegUForm, NewBuildingsShowThePerimeterAndExistingOnesTheEnvelopeAndDoors)
{
    TEnFormHarness bestaand(gfKantoor, MakeModule<TEnModule_UO_UI>);
    TEnFormHarness nieuw(gfKantoor, MakeModule<TEnModule_UN_UI>);
    // Both kinds share the one form.
    nieuw.Kid<TEnBouwGegUN_UI>()->Form = &bestaand.Forms.BouwkGegU;
    const auto shown = [&](const char *name) {
        // isHidden tells whether a control was hidden itself. isVisible would be false for each of
        // them here, as the form is filled but not shown.
        return !Control<QWidget>(bestaand.Forms.BouwkGegU, name)->isHidden();
    };

    nieuw.Kid<TEnBouwGegUN_UI>()->FillForm();
    EXPECT_TRUE(shown("edtPerimeter"));
    EXPECT_TRUE(shown("lblPerimeter"));
    EXPECT_FALSE(shown("pnlExtra"));

    // Filled second on the same form, so this fill has to undo what the new building did to it:
    // hide the perimeter and bring the panel back. Were a component to set just its own controls,
    // the ones of the previous building would stay in sight.
    auto *oud = bestaand.Kid<TEnBouwGegUO_UI>();
    oud->SetTypeSchil(2);
    oud->SetToegangsDeur(5);
    oud->FillForm();
    EXPECT_FALSE(shown("edtPerimeter"));
    EXPECT_FALSE(shown("lblPerimeter"));
    EXPECT_TRUE(shown("pnlExtra"));
    EXPECT_EQ(Control<TtolvernComboBox>(bestaand.Forms.BouwkGegU, "rzCbxTypeSchil")->currentText(),
              QStringLiteral("zeer open schil"));
    EXPECT_EQ(Control<TtolvernComboBox>(bestaand.Forms.BouwkGegU, "rzCbxToegangsDeur")->currentText(),
              QStringLiteral("automatisch deur, luchtgordijn en tochtsluis"));
}

TEST(EnBouwkGegUForm, AnExistingBuildingsShadingChangeRaisesItsOrientationsActionThenDataChanged)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UO_UI>);
    auto *node = h.Kid<TEnBouwGegUO_UI>();
    // The list belongs to the existing building's component and has an action for each of the
    // eight orientations.
    TTreeActionList *actions = node->GetActionList();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->ActionCount(), 8);
    std::vector<QString> events;
    for (int i = 0; i < actions->ActionCount(); ++i) {
        TLogAbleAction *action = actions->LogActions(i);
        EXPECT_EQ(action->Tag(), 0) << action->text().toStdString();
        // The action is captured by value, since the loop variable changes with each pass, and the
        // list of events by reference. The sender's name is noted too, so the test sees which
        // combo box raised the action.
        action->SetOnLogExecute([&events, action](QObject *sender) {
            events.push_back(action->text() + QLatin1Char(':') + sender->objectName());
        });
    }
    node->ShowForm(nullptr);
    // Writes to the same list as the actions, which is what makes the order between the two kinds
    // of event visible.
    h.Forms.BouwkGegU.SetOnDataChanged([&](TBaseForm *) { events.push_back(QStringLiteral("data")); });

    PickCode(Control<TtolvernComboBox>(h.Forms.BouwkGegU, "rzCbxZonZW"), 2);
    PickCode(Control<TtolvernComboBox>(h.Forms.BouwkGegU, "rzCbxZonN"), 1);
    // Each pick gives its own orientation's action first and the general report after it. A
    // handler of the action can thus do its work before the recalculation starts.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("ZWChanged:rzCbxZonZW"), QStringLiteral("data"),
                                            QStringLiteral("NChanged:rzCbxZonN"), QStringLiteral("data")}));
    // The handlers above don't read the form, so both picks are still waiting in the controls and
    // are stored here together.
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetZonW(woZW), 2);
    EXPECT_EQ(node->GetZonW(woN), 1);
}

TEST(EnBouwkGegUForm, ANewBuildingsShadingChangeRaisesNoExistingBuildingsAction)
{
    TEnFormHarness bestaand(gfKantoor, MakeModule<TEnModule_UO_UI>);
    TEnFormHarness nieuw(gfKantoor, MakeModule<TEnModule_UN_UI>);
    Tfrm_BouwkGegU &form = bestaand.Forms.BouwkGegU;
    nieuw.Kid<TEnBouwGegUN_UI>()->Form = &form;
    int raised = 0;
    TTreeActionList *actions = bestaand.Kid<TEnBouwGegUO_UI>()->GetActionList();
    for (int i = 0; i < actions->ActionCount(); ++i)
        actions->LogActions(i)->SetOnLogExecute([&raised](QObject *) { ++raised; });
    // The existing building is shown first and the new one takes over the form after it. The
    // actions of the earlier component must then be out of reach, although its handlers are still
    // connected.
    bestaand.Kid<TEnBouwGegUO_UI>()->ShowForm(nullptr);
    nieuw.Kid<TEnBouwGegUN_UI>()->ShowForm(nullptr);
    // Made after both forms are shown, so that filling them can't add to the count.
    TDataChangedCounter counter(form);
    PickCode(Control<TtolvernComboBox>(form, "rzCbxZonO"), 2);
    EXPECT_EQ(raised, 0);
    // The recalculation must still be asked for; what falls away for a new building is the action.
    EXPECT_EQ(counter.Count, 1);
}

// ---- Lighting --------------------------------------------------------------------------------------------

struct RegelingCase {
    // The code of the switching, with whether it reacts to daylight.
    int TypeRegeling;
    bool Daglicht;
};

class EnVerlichtingRegeling : public ::testing::TestWithParam<RegelingCase> {};

TEST_P(EnVerlichtingRegeling, EnablesTheDaylightInputsOnlyForDaylightSwitching)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnVerlichtingU_UI>();
    const RegelingCase &c = GetParam();
    // Reads the states anew at every call, in a fixed order, so one comparison covers the edit and
    // its labels.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const char *name : {"edtPercAg", "lblPercAg", "lblAdaglicht", "lblAdaglichtEenheid"})
            states.push_back(Control<QWidget>(h.Forms.Verlichting, name)->isEnabled());
        return states;
    };
    // Round brackets: four copies of the one value, one for each control named above.
    const std::vector<bool> expected(4, c.Daglicht);

    node->SetTypeRegeling(c.TypeRegeling);
    node->ShowForm(nullptr);
    EXPECT_EQ(enabled(), expected) << "filled";

    // The user's pick, from a switching of the other kind.
    node->SetTypeRegeling(c.Daglicht ? 2 : 4);
    node->FillForm();
    // Stores the pick in the component as the program does, so that the stored code can be checked
    // below.
    h.Forms.Verlichting.SetOnDataChanged([node](TBaseForm *) { node->ReadForm(); });
    PickCode(Control<TtolvernComboBox>(h.Forms.Verlichting, "rzCbxTypeRegeling"), c.TypeRegeling);
    EXPECT_EQ(enabled(), expected) << "picked";
    EXPECT_EQ(node->GetTypeRegeling(), c.TypeRegeling);
}

// The codes 1 to 3 leave the daylight inputs off and 4, 5 and 7 switch them on.
INSTANTIATE_TEST_SUITE_P(Regelingen, EnVerlichtingRegeling,
                         ::testing::Values(RegelingCase{1, false}, RegelingCase{2, false},
                                           RegelingCase{3, false}, RegelingCase{4, true},
                                           RegelingCase{5, true}, RegelingCase{7, true}));

TEST(EnVerlichtingForm, AReadOnlyFormKeepsTheDaylightInputsDisabled)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnVerlichtingU_UI>();
    // Code 7 would enable the inputs on a form open for editing, so what disables them here is the
    // read-only state. It is set before the fill, which applies it.
    node->SetTypeRegeling(7);
    node->SetAlleenLezen(true);
    node->FillForm();
    EXPECT_FALSE(Control<QWidget>(h.Forms.Verlichting, "edtPercAg")->isEnabled());
    // The ordinary edits are made read-only and not disabled, so their content can still be
    // selected.
    EXPECT_TRUE(Control<TTolvernDoubleEdit>(h.Forms.Verlichting, "edtVermogen")->GetReadOnly());
}

TEST(EnVerlichtingForm, TheDaylightAreaFollowsTheStoredPercentage)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnVerlichtingU_UI>();
    node->SetPercAg(20.0);
    // Without daylight switching the percentage can't be edited, but the area that goes with it is
    // still shown. The figures fit a floor area of 1000 m²: 20 % gives 200,0.
    node->SetTypeRegeling(1);
    node->ShowForm(nullptr);
    auto *area = Control<TTolvernDoubleEdit>(h.Forms.Verlichting, "edtAdaglicht");
    EXPECT_EQ(area->text(), QStringLiteral("200,0"));
    EXPECT_TRUE(area->GetReadOnly());
    EXPECT_EQ(Control<TTolvernDoubleEdit>(h.Forms.Verlichting, "edtPercAg")->text(), QStringLiteral("20"));

    // With daylight switching, every keystroke shows the new area and recalculates.
    node->SetTypeRegeling(4);
    node->FillForm();
    int recalculations = 0;
    h.Forms.Verlichting.SetOnDataChanged([&](TBaseForm *) {
        ++recalculations;
        node->ReadForm();
    });
    auto *perc = Control<TTolvernDoubleEdit>(h.Forms.Verlichting, "edtPercAg");
    // Typing replaces the 20 that stands there; without the selection the digits would be added to
    // it.
    perc->selectAll();
    Keys(perc, QStringLiteral("35"));
    // Two keys, two recalculations: the text was 3 first and 35 after that, and the component
    // followed both.
    EXPECT_EQ(recalculations, 2);
    EXPECT_DOUBLE_EQ(node->GetPercAg(), 35.0);
    EXPECT_DOUBLE_EQ(node->GetAgDaglicht(), 350.0);
    EXPECT_EQ(area->text(), QStringLiteral("350,0"));

    // A percentage above 50 is refused: the component keeps 35.
    Keys(perc, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(node->GetPercAg(), 35.0);
    EXPECT_EQ(area->text(), QStringLiteral("350,0"));
}

TEST(EnVerlichtingForm, ReadsEveryInputBack)
{
    TEnFormHarness h(gfWinkel, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnVerlichtingU_UI>();
    node->FillForm();
    // This default depends on the shop function chosen above. It isn't edited, so it must also
    // come back unchanged from ReadForm below.
    EXPECT_EQ(Control<TTolvernIntegerEdit>(h.Forms.Verlichting, "edtMaxBrandDag")->text(),
              QStringLiteral("2700"));
    EXPECT_EQ(Control<TtolvernComboBox>(h.Forms.Verlichting, "rzCbxTypeRegeling")->maxVisibleItems(), 10);
    Type(Control<TTolvernDoubleEdit>(h.Forms.Verlichting, "edtVermogen"), QStringLiteral("12,5"));
    Type(Control<TTolvernIntegerEdit>(h.Forms.Verlichting, "edtMaxBrandAv"), QStringLiteral("250"));
    Control<QCheckBox>(h.Forms.Verlichting, "rzChbArmatuurAfz")->setChecked(false);
    PickCode(Control<TtolvernComboBox>(h.Forms.Verlichting, "rzCbxTypeRegeling"), 3);
    ASSERT_TRUE(node->ReadForm());
    EXPECT_DOUBLE_EQ(node->GetInstallVermogen(), 12.5);
    EXPECT_EQ(node->GetBrandDuurAv(), 250);
    EXPECT_EQ(node->GetBrandDuurDag(), 2700);
    EXPECT_FALSE(node->GetArmatuurAfz());
    // The presence detection wasn't touched while the box next to it was cleared, so the two can't
    // have been mixed up.
    EXPECT_TRUE(node->GetAanwDetectie());
    EXPECT_EQ(node->GetTypeRegeling(), 3);
}

// ---- Appliances ----------------------------------------------------------------------------------------

struct ApparatuurCase {
    TGebouwFunctie Functie;
    const TStringList *List;
    int Item;
    // True for a class without a heat gain of its own, where the user types the amount.
    bool EigenWaarde;
    // The heat gain right after the pick: zero for a class with an own value, otherwise the amount
    // that belongs to the class.
    int Qi;
};

class EnApparatuurClass : public ::testing::TestWithParam<ApparatuurCase> {};

TEST_P(EnApparatuurClass, AnOwnValueClassMakesTheHeatGainTypedFromZero)
{
    const ApparatuurCase &c = GetParam();
    TEnFormHarness h(c.Functie, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnApparatuurUN_UI>();
    node->ShowForm(nullptr);
    auto *combo = Control<TtolvernComboBox>(h.Forms.Apparatuur, "rzCbxApparatuur");
    // The test picks by index, so the combo box must hold the same number of items as the
    // function's list.
    ASSERT_EQ(combo->count(), c.List->Count());
    EXPECT_EQ(combo->currentText(), node->GetApparatuur()->GetDesc());
    auto *qi = Control<TTolvernIntegerEdit>(h.Forms.Apparatuur, "edtQiAppWerktijd");
    // A value that none of the cases expects, so the pick must be what replaces it. For an
    // own-value class it also shows that the old amount is cleared and not offered as a start.
    qi->SetValue(17);
    TDataChangedCounter counter(h.Forms.Apparatuur);

    Pick(combo, c.Item);
    EXPECT_EQ(counter.Count, 1);
    // The edit opens for an own-value class and is closed for the others, where typing would
    // conflict with the amount of the class.
    EXPECT_EQ(qi->GetReadOnly(), !c.EigenWaarde);
    EXPECT_EQ(qi->GetValue(), c.Qi);
    if (c.EigenWaarde)
        Type(qi, QStringLiteral("42"));
    ASSERT_TRUE(node->ReadForm());
    // The same object as in the list, compared by address: the component refers to the shared
    // class.
    EXPECT_EQ(node->GetApparatuur(), c.List->Object<TApparatuur>(c.Item));
    EXPECT_EQ(node->GetQiAppWerkTijdGeb(), c.EigenWaarde ? 42 : c.Qi);
}

// The own-value class stands at a different index per list, 3 for offices and 2 for health care,
// while index 2 in a shop is an ordinary class. The form must therefore ask the class itself and
// not rely on its place.
INSTANTIATE_TEST_SUITE_P(Klassen, EnApparatuurClass,
                         ::testing::Values(ApparatuurCase{gfKantoor, &ApparatuurKantoorList, 3, true, 0},
                                           ApparatuurCase{gfKantoor, &ApparatuurKantoorList, 2, false, 35},
                                           ApparatuurCase{gfWinkel, &ApparatuurWinkelList, 2, false, 80},
                                           ApparatuurCase{gfGezondheid, &ApparatuurZorgList, 2, true, 0},
                                           ApparatuurCase{gfSchoolMiddel, &ApparatuurOnderwijsList, 0, false,
                                                          5}));

TEST(EnApparatuurForm, AnOwnValueShowsAgainAndStaysReadOnlyOnAReadOnlyForm)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnApparatuurUN_UI>();
    node->SetApparatuur(ApparatuurKantoorList.Object<TApparatuur>(3));
    node->SetQiAppWerkTijdGeb(28);
    node->FillForm();
    auto *qi = Control<TTolvernIntegerEdit>(h.Forms.Apparatuur, "edtQiAppWerktijd");
    // Going back to zero belongs to the user's pick. Filling the form with a stored own-value
    // class must keep the 28.
    EXPECT_EQ(qi->GetValue(), 28);
    EXPECT_FALSE(qi->GetReadOnly());
    node->SetAlleenLezen(true);
    node->FillForm();
    // The read-only state goes before the class: the edit that was just open closes with the next
    // fill.
    EXPECT_TRUE(qi->GetReadOnly());
}

TEST(EnApparatuurForm, ExistingBuildingsEnterTheOtherAppliancesUse)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UO_UI>);
    auto *node = h.Kid<TEnApparatuurUO_UI>();
    node->SetElOverigApp(4200);
    node->FillForm();
    // The two panels share one form, and the kind of component filling it decides which one is
    // seen.
    EXPECT_TRUE(Control<QWidget>(h.Forms.Apparatuur, "pnlAppUN")->isHidden());
    EXPECT_FALSE(Control<QWidget>(h.Forms.Apparatuur, "pnlAppUO")->isHidden());
    EXPECT_EQ(Control<TTolvernDoubleEdit>(h.Forms.Apparatuur, "edtElOverigApp")->text(),
              QStringLiteral("4200,0"));
    Type(Control<TTolvernDoubleEdit>(h.Forms.Apparatuur, "edtGasOverigApp"), QStringLiteral("310,5"));
    ASSERT_TRUE(node->ReadForm());
    EXPECT_DOUBLE_EQ(node->GetGasOverigApp(), 310.5);
    // The electricity was not edited, so it passes through its text of one decimal and back
    // without change.
    EXPECT_DOUBLE_EQ(node->GetElOverigApp(), 4200.0);
}
