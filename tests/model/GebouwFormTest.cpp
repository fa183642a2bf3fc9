// GebouwFormTest.cpp
#include "model/VdFUGebouw.h"
#include "model/VdFWGebouw.h"

#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdTypes.h"
#include "model/VdFNewGebouwWijkSen.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "support/GebouwTestSupport.h"
#include "support/ScriptedDialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What a person does: replaces the field's text by typing, then leaves the field.
void TypeInto(QLineEdit *edit, const QString &text)
{
    // QLineEdit::setText() clears the modified flag and does not emit textEdited, so on its own it
    // looks like a fill by the program. Setting the flag afterwards makes the field look typed in;
    // the order matters, because setText() would wipe a flag set earlier.
    edit->setText(text);
    edit->setModified(true);
}

// Leaving a field is imitated by a focus-out event handed straight to the control, so the form
// needs neither to be on screen nor to hold the focus. The reason is a parameter because the form
// has to tell a real departure (Tab) from a popup or a switch to another window.
void LeaveField(QWidget *control, Qt::FocusReason reason = Qt::TabFocusReason)
{
    // sendEvent() delivers before it returns and does not take ownership, so the event can live on
    // the stack. The handlers have therefore run by the time the caller checks its expectations.
    QFocusEvent event(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(control, &event);
}

// Tells whether a control would be seen if its form were on screen. A name that is not found fails
// the test as well as returning false, so an expectation that something is hidden cannot pass on a
// misspelt name.
bool ShownOn(const QWidget *form, const char *name)
{
    const auto *control = form->findChild<QWidget *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    // isVisible() would be false for all controls of a form that is not shown. isVisibleTo() looks
    // only at the hidden state of the control and of its parents below the form, so a field on a
    // hidden panel counts as hidden too.
    return control && control->isVisibleTo(form);
}

// A building form, made before the buildings so that their scenarios bind it, with the buildings made
// for the test.
template <class TForm, class TScenario> class GebouwFormFixture : public ::testing::Test {
protected:
    // Creating the form also makes it the one behind the global pointer frm_WGebouw or
    // frm_UGebouw, which the first test of each form checks.
    void SetUp() override { Form = std::make_unique<TForm>(); }
    void TearDown() override
    {
        // The buildings go while the form still exists, because a scenario that is destroyed takes
        // its handlers off the form. The tests at the end of each form's part check that clean-up.
        Buildings.clear();
        Form.reset();
    }

    // Finds a control by its object name and by type, where the type may be a base class: the same
    // area field is fetched as TTolvernDoubleEdit, TValidateEdit or QLineEdit, depending on what
    // the test needs from it. A name or type that does not match fails the test with the name in
    // the message, and the result is null.
    template <class T> T *Child(const char *name) const
    {
        // The word template is needed because the type of Form depends on the class parameter;
        // without it the compiler reads the angle bracket as a comparison.
        auto *child = Form->template findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Makes a building without a neighbourhood (its parent is null) and keeps it until TearDown.
    // The caller gets the concrete type back, although the list holds the buildings as TGebouw.
    template <class Building> Building &Make()
    {
        auto building = std::make_unique<Building>(nullptr);
        // The reference is taken before the pointer moves into the list. It stays valid when the
        // list grows, because only the pointers are moved and not the buildings.
        Building &result = *building;
        Buildings.push_back(std::move(building));
        return result;
    }

    // The building must hold scenarios of the form's own kind, so dwellings go with the dwelling
    // form and utility buildings with the utility form. The result of the cast is dereferenced
    // without a check.
    static TScenario &Ontwerp(TGebouw &gebouw) { return *dynamic_cast<TScenario *>(gebouw.GetOntwerp()); }
    static TScenario &Referentie(TGebouw &gebouw)
    {
        return *dynamic_cast<TScenario *>(gebouw.GetReferentie());
    }

    // Declared before the buildings: members are destroyed in reverse order, so the form outlives
    // them here as it does in TearDown.
    std::unique_ptr<TForm> Form;
    std::vector<std::unique_ptr<TGebouw>> Buildings;
};

// The dwelling form.
class WGebouwForm : public GebouwFormFixture<Tfrm_WGebouw, TGebouwScenarioW> {
protected:
    // An existing apartment building with every value of the form filled in.
    TGebouw &FilledApartment()
    {
        // The values all differ from each other, so two fields that were swapped on the way to or
        // from the form would show up. The function is an apartment because that is the type for
        // which the form shows the number of households.
        auto &gebouw = Make<TGebouw_WO_UI>();
        SetFunctie(gebouw, gfAppart);
        auto &ontwerp = dynamic_cast<TGebouwScenario_WO &>(Ontwerp(gebouw));
        ontwerp.SetSurfaceBVO(1234.5);
        // Two decimals, so that a form that rounded to one decimal would change the value and fail
        // the round trip.
        ontwerp.SetSurfaceUsed(987.65);
        ontwerp.SetGebouwLagen(4);
        ontwerp.SetHouseHoldCount(12);
        ontwerp.SetHabitantCount(2.35);
        ontwerp.SetGroeneStroom(true);
        ontwerp.SetLevensduurGebouw(60);
        ontwerp.FProjNaam = QStringLiteral("Renovatie Oostflank");
        ontwerp.FOpdrachtgever = QStringLiteral("Woonstichting Lindewaard");
        ontwerp.FEPAadviseur = QStringLiteral("J. de Vries");
        ontwerp.FAdviesNr = QStringLiteral("EPA-0042");
        // The time has seconds and milliseconds on purpose. The person picks only a day, yet
        // reading the form back must not cut the moment down to midnight.
        ontwerp.SetDatum(QDateTime(QDate(2024, 3, 14), QTime(10, 30, 15, 250)));
        ontwerp.FAdres = QStringLiteral("Lindelaan");
        ontwerp.FHuisNr = QStringLiteral("12a");
        ontwerp.FPostcode = QStringLiteral("1234 AB");
        ontwerp.FPlaats = QStringLiteral("Zwolle");
        ontwerp.FBloknr = QStringLiteral("B3");
        ontwerp.FComplexNaam = QStringLiteral("De Linden");
        ontwerp.FWijknaam = QStringLiteral("Oost");
        ontwerp.SetOmschrijving(
            {QStringLiteral("Vier lagen"), QString(), QStringLiteral("galerijontsluiting")});
        ontwerp.SetDescription(QStringLiteral("Blok Oost"));
        return gebouw;
    }
};

} // namespace

// ---- Dwelling form ---------------------------------------------------------------------------------------

TEST_F(WGebouwForm, StartsWithOnlyTheGeneralFieldsAndTheTerracedHouse)
{
    // Nothing has filled the form yet, so this test pins the state that the constructor alone
    // leaves behind: the captions, the preselected building type and which fields can be seen.
    EXPECT_EQ(frm_WGebouw, Form.get());
    EXPECT_EQ(Child<QLabel>("lblSurfaceBVO")->text(), QStringLiteral("Bruto vloeroppervlak [m² BVO]"));
    EXPECT_EQ(Child<QLabel>("lblLevensduur")->text(), QStringLiteral("Levensduur gebouw [jaar]"));
    EXPECT_EQ(Child<QCheckBox>("chkReadOnly")->text(),
              QStringLiteral("Maak het referentie gebouw wijzigbaar"));
    EXPECT_EQ(Child<QLabel>("lblDatum")->text(), QStringLiteral("Opname datum"));
    EXPECT_EQ(Child<TtolvernComboBox>("rzCbxBuildingType")->currentText(), QStringLiteral("rijtjeswoning"));
    EXPECT_EQ(Form->GetDescriptionField(), Child<TtolvernStringEdit>("edtBuildingName"));
    // The life span is shown for information. It is read-only from the start and stays so for the
    // scenarios that PanelsFollowTheKindOfScenario goes through.
    EXPECT_TRUE(Child<TTolvernIntegerEdit>("edtLevensduur")->GetReadOnly());
    for (const char *shown : {"edtBuildingName", "edtSurfaceBVO", "edtLevensduur", "rzCbxBuildingType"})
        EXPECT_TRUE(ShownOn(Form.get(), shown)) << shown;
    for (const char *hidden : {"pnlReadOnly", "edtBouwlagen", "edtHabitantCount", "edtHouseHoldCount",
                               "edtSurfaceUsed", "rzChkGroeneStroom", "lblGroeneStroomUitleg"})
        EXPECT_FALSE(ShownOn(Form.get(), hidden)) << hidden;
}

// What the round trip below cannot see: the text the person is shown, and the description line, which the
// scenario takes from the form through an event of its own rather than through ReadForm.
TEST_F(WGebouwForm, ShowsTheAreaInDutchAndTheDescriptionLine)
{
    TGebouw &gebouw = FilledApartment();
    // FillForm() carries the values from the scenario to the form, and ReadForm() carries them
    // back after validation.
    Ontwerp(gebouw).FillForm();
    EXPECT_EQ(Form->GetDescriptionExtra(), QStringLiteral("Blok Oost"));
    // The stored 1234.5 appears with a decimal comma and without a thousands separator.
    EXPECT_EQ(Child<TTolvernDoubleEdit>("edtSurfaceBVO")->text(), QStringLiteral("1234,5"));
}

TEST_F(WGebouwForm, DesignRoundTripThroughTheFormChangesNothing)
{
    TGebouw &gebouw = FilledApartment();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    // The written bytes stand for the whole scenario, so the comparison also covers values that
    // have no expectation of their own. They are taken before FillForm(), so a fill that altered
    // the scenario would be noticed too.
    const QByteArray before = WriteNode(ontwerp);
    ontwerp.FillForm();
    ASSERT_TRUE(ontwerp.ReadForm());
    EXPECT_EQ(WriteNode(ontwerp), before);

    // The same form read into another existing apartment building gives it the same values.
    auto &other = Make<TGebouw_WO_UI>();
    // The second building gets the function the form shows, so that only the values of the fields
    // still differ before the read.
    SetFunctie(other, gfAppart);
    ASSERT_TRUE(Ontwerp(other).ReadForm());
    auto &copy = dynamic_cast<TGebouwScenario_WO &>(Ontwerp(other));
    EXPECT_DOUBLE_EQ(copy.GetSurfaceBVO(), 1234.5);
    EXPECT_DOUBLE_EQ(copy.GetSurfaceUsed(), 987.65);
    EXPECT_EQ(copy.GetGebouwLagen(), 4);
    EXPECT_EQ(copy.GetHouseHoldCount(), 12);
    EXPECT_DOUBLE_EQ(copy.GetHabitantCount(), 2.35);
    EXPECT_TRUE(copy.GetGroeneStroom());
    EXPECT_EQ(copy.GetLevensduurGebouw(), 60);
    // This building never held the date before, so the time of 10:30:15.250 must have come by way
    // of the form and not from a value the scenario kept.
    EXPECT_EQ(copy.GetDatum(), QDateTime(QDate(2024, 3, 14), QTime(10, 30, 15, 250)));
    EXPECT_EQ(copy.FOpdrachtgever, QStringLiteral("Woonstichting Lindewaard"));
    EXPECT_EQ(copy.FWijknaam, QStringLiteral("Oost"));
    EXPECT_EQ(copy.GetOmschrijving(), ontwerp.GetOmschrijving());
}

TEST_F(WGebouwForm, ReadsWhatThePersonTyped)
{
    auto &gebouw = Make<TGebouw_WN_UI>();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    ontwerp.FillForm();
    // The comma is the decimal sign here: the text 141,5 must arrive as 141.5.
    TypeInto(Child<TTolvernDoubleEdit>("edtSurfaceBVO"), QStringLiteral("141,5"));
    ASSERT_TRUE(ontwerp.ReadForm());
    EXPECT_DOUBLE_EQ(ontwerp.GetSurfaceBVO(), 141.5);
    // Nobody touched the life span. The 75 years of a new dwelling must survive being shown and
    // read back.
    EXPECT_EQ(ontwerp.GetLevensduurGebouw(), 75);
}

TEST_F(WGebouwForm, ChoosingAnotherBuildingTypeChangesTheBuildingsFunction)
{
    auto &gebouw = Make<TGebouw_WN_UI>();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    ontwerp.FillForm();
    auto *type = Child<TtolvernComboBox>("rzCbxBuildingType");
    // The item is looked up by the function id in its data, so the test does not depend on the
    // order of the list. setCurrentIndex() does not emit activated, so here the choice reaches the
    // building through ReadForm() and not through the event.
    type->setCurrentIndex(type->findData(static_cast<int>(gfVrijstaand)));
    ASSERT_TRUE(ontwerp.ReadForm());
    const TGebruiksFunctie *functie = gebouw.GetGebruiksFunctie();
    EXPECT_EQ(functie->GetID(), gfVrijstaand);
    EXPECT_EQ(functie->GetDescr(), QStringLiteral("vrijstaand"));
    // Id, description, EPC requirement and building kind have to change together; a new id with
    // the old requirement would leave the function contradicting itself.
    EXPECT_DOUBLE_EQ(functie->GetEPCEis(), EPCEisForFunctie(gfVrijstaand));
    EXPECT_EQ(functie->GetGebouwType(), TGebouwType::WN);
    // The reference follows although only the design was read, because both scenarios of a
    // building use one and the same function object.
    EXPECT_TRUE(Referentie(gebouw).HasGebruiksFunctie(gfVrijstaand));
}

// Each row: a field, what the person typed and the message that refuses it.
struct WLimitCase {
    const char *Field;
    const char *Typed;
    const char *Message;
};

// Each row of the table runs as a test of its own with a new form and new buildings, so an error
// text left by one row cannot reach the next.
class WGebouwLimits : public WGebouwForm, public ::testing::WithParamInterface<WLimitCase> {};

TEST_P(WGebouwLimits, RefusesValuesOutsideTheLimitsAndKeepsBoth)
{
    const WLimitCase &c = GetParam();
    TGebouw &gebouw = FilledApartment();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    ontwerp.FillForm();
    // The hidden fields are shown for the test, so that the validation looks at them.
    for (const char *name : {"edtBouwlagen", "edtSurfaceUsed"})
        Child<QWidget>(name)->show();
    // Taken after the fill and before the typing, so any difference later on must come from the
    // refused read.
    const QByteArray before = WriteNode(ontwerp);
    // The common base of the edits is enough here: it gives both the text and the error message,
    // whichever kind of number the field takes.
    auto *edit = Child<TValidateEdit>(c.Field);
    TypeInto(edit, QString::fromUtf8(c.Typed));

    // Validation comes before anything is stored. One refused field stops the whole read, so the
    // scenario never ends up with half of the form's values.
    EXPECT_FALSE(ontwerp.ReadForm());
    EXPECT_EQ(edit->GetErrorstring(), QString::fromUtf8(c.Message));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.Typed)) << "the typed text stays for correction";
    EXPECT_EQ(WriteNode(ontwerp), before) << "the scenario keeps its values";
}

// Both sides of the range and unreadable text are covered. 99999,96 lies less than one above the
// limit and is still refused, so the limit is not applied to a value cut down to whole numbers.
// 2147483648 is one more than a signed 32-bit integer can hold, so it is refused as a number
// before any limit is compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, WGebouwLimits,
    ::testing::Values(WLimitCase{"edtSurfaceBVO", "100000", "Maximale waarde is 99999,0"},
                      WLimitCase{"edtSurfaceBVO", "-3", "Minimale waarde is 0,0"},
                      WLimitCase{"edtSurfaceBVO", "12a", "'12a' is geen geldig getal"},
                      WLimitCase{"edtSurfaceUsed", "99999,96", "Maximale waarde is 99999,0"},
                      WLimitCase{"edtHouseHoldCount", "1000", "Maximale waarde is 999"},
                      WLimitCase{"edtHouseHoldCount", "-1", "Minimale waarde is 0"},
                      WLimitCase{"edtBouwlagen", "2147483648", "'2147483648' is geen geldig geheel getal"}));

TEST_F(WGebouwForm, AnEmptyFloorAreaShowsEmptyAndPasses)
{
    // Zero and an empty field stand for each other. 0.0 is shown as empty text, and empty text
    // passes validation and is read as 0.0.
    auto &gebouw = Make<TGebouw_WN_UI>();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    ontwerp.SetSurfaceBVO(0.0);
    ontwerp.FillForm();
    EXPECT_EQ(Child<TTolvernDoubleEdit>("edtSurfaceBVO")->text(), QString());
    EXPECT_TRUE(Form->Validate());
    // The scenario gets 80 behind the form's back. The 0.0 afterwards then proves that the empty
    // field was really read and not skipped, which would have left 80.
    ontwerp.SetSurfaceBVO(80.0);
    TypeInto(Child<TTolvernDoubleEdit>("edtSurfaceBVO"), QString());
    ASSERT_TRUE(ontwerp.ReadForm());
    EXPECT_DOUBLE_EQ(ontwerp.GetSurfaceBVO(), 0.0);
}

TEST_F(WGebouwForm, OnlyAnApartmentBuildingShowsItsHouseholds)
{
    // One building goes through the four types in turn, so the households must also disappear
    // again after they have been shown once.
    auto &gebouw = Make<TGebouw_WN_UI>();
    auto *type = Child<TtolvernComboBox>("rzCbxBuildingType");
    for (const TGebouwFunctie id : {gfAppart, gfRijtjes, gfTweeOnderEen, gfVrijstaand}) {
        SetFunctie(gebouw, id);
        Ontwerp(gebouw).FillForm();
        // Only the apartment gives true on both sides; for the other three types the field and its
        // label have to stay hidden.
        EXPECT_EQ(ShownOn(Form.get(), "edtHouseHoldCount"), id == gfAppart) << id;
        EXPECT_EQ(ShownOn(Form.get(), "lblHouseHoldCount"), id == gfAppart) << id;
        // The person picking a type sees the households come and go at once.
        type->setCurrentIndex(type->findData(static_cast<int>(id == gfAppart ? gfRijtjes : gfAppart)));
        // Qt emits activated only for a choice by the user, so the test raises it by hand after
        // moving the index. From an apartment the step goes to a terraced house and the households
        // vanish; from any of the other three it goes to an apartment and they appear.
        Q_EMIT type->activated(type->currentIndex());
        EXPECT_EQ(ShownOn(Form.get(), "edtHouseHoldCount"), id != gfAppart) << id;
    }
}

TEST_F(WGebouwForm, PanelsFollowTheKindOfScenario)
{
    struct Expect {
        bool Epa, ReadOnlyPanel, DescriptionReadOnly;
    };
    // The new and the existing building share one form. Each fill must set the panels completely,
    // because the scenario before it may have left them the other way round.
    auto &nieuw = Make<TGebouw_WN_UI>();
    auto &bestaand = Make<TGebouw_WO_UI>();
    const auto check = [this](TGebouwScenarioW &scenario, Expect expect, const char *what) {
        scenario.FillForm();
        EXPECT_EQ(ShownOn(Form.get(), "pnlEPAGeg"), expect.Epa) << what;
        EXPECT_EQ(ShownOn(Form.get(), "pnlReadOnly"), expect.ReadOnlyPanel) << what;
        EXPECT_EQ(Child<TtolvernStringEdit>("edtBuildingName")->GetReadOnly(), expect.DescriptionReadOnly)
            << what;
        EXPECT_TRUE(Child<TTolvernIntegerEdit>("edtLevensduur")->GetReadOnly()) << what;
        EXPECT_TRUE(Child<TTolvernDoubleEdit>("edtHabitantCount")->GetReadOnly()) << what;
        EXPECT_FALSE(ShownOn(Form.get(), "rzChkGroeneStroom")) << what;
    };
    // The advice panel depends on the building being an existing one, and the read-only panel on
    // the scenario being a locked reference. The two conditions are independent, so the four
    // combinations are all tried.
    check(Ontwerp(nieuw), {false, false, false}, "new design");
    check(Ontwerp(bestaand), {true, false, false}, "existing design");
    check(Referentie(nieuw), {false, true, true}, "new reference");
    check(Referentie(bestaand), {true, true, true}, "existing reference");
    // For a locked reference the box can be used and starts unchecked; checking it is how the
    // person asks to edit the reference.
    EXPECT_TRUE(Child<QCheckBox>("chkReadOnly")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("chkReadOnly")->isChecked());
    // A reference made editable keeps its name fixed while the design shows.
    Referentie(bestaand).SetAlleenLezen(false);
    // Unlocking removes the panel, but the name stays fixed because it still follows the design.
    // Only when the design is hidden as well does the last check expect the name to be free.
    check(Referentie(bestaand), {true, false, true}, "editable reference");
    Ontwerp(bestaand).SetVisible(false);
    check(Referentie(bestaand), {true, false, false}, "reference without design");
}

TEST_F(WGebouwForm, LeavingAChangedFieldRecalculatesTheShownScenario)
{
    auto &gebouw = Make<TGebouw_WN_UI>();
    TGebouwScenarioW &ontwerp = Ontwerp(gebouw);
    // ShowForm() does more than FillForm(): the scenario becomes the shown one, whose changed
    // fields are read and recalculated when the person leaves them.
    ontwerp.ShowForm(nullptr);
    auto *bvo = Child<TTolvernDoubleEdit>("edtSurfaceBVO");
    TypeInto(bvo, QStringLiteral("155"));
    LeaveField(bvo);
    EXPECT_DOUBLE_EQ(ontwerp.GetSurfaceBVO(), 155.0);
    // The area has to get past the scenario into the results of its materials module. That second
    // value shows that a calculation ran and not merely a read.
    EXPECT_DOUBLE_EQ(ontwerp.GetMatModule()->ResultDataAs<TResultData>()->GetBVO(), 155.0);

    auto *naam = Child<TtolvernStringEdit>("edtBuildingName");
    naam->setText(QStringLiteral("Hoekwoning"));
    // setText() does not emit textEdited, so the signal is raised by hand. The name is taken over
    // while the person types, without leaving the field.
    Q_EMIT naam->textEdited(naam->text());
    EXPECT_EQ(ontwerp.GetDescription(), QStringLiteral("Hoekwoning"));

    auto *type = Child<TtolvernComboBox>("rzCbxBuildingType");
    type->setCurrentIndex(0);
    // The first item of the list is the apartment. The choice works through the event alone; the
    // test never calls ReadForm().
    Q_EMIT type->activated(0);
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfAppart);
    Form->hide();
}

TEST_F(WGebouwForm, LeavingAnAdviceFieldReadsItBackWithoutRecalculation)
{
    auto &gebouw = Make<TGebouw_WO_UI>();
    auto &ontwerp = dynamic_cast<TGebouwScenario_WO &>(Ontwerp(gebouw));
    ontwerp.ShowForm(nullptr);
    int recalculations = 0;
    // Set after ShowForm(), so that the counter stands in the place where a recalculation would be
    // started. If leaving an advice field raised the data-changed event, the count would rise.
    Form->SetOnDataChanged([&recalculations](TBaseForm *) { ++recalculations; });
    auto *plaats = Child<QLineEdit>("edtPlaats");
    plaats->setText(QStringLiteral("Deventer"));
    LeaveField(plaats);
    EXPECT_EQ(ontwerp.FPlaats, QStringLiteral("Deventer"));
    // A date edit reports a new date as soon as it is set, so no focus change is needed for the
    // scenario to take it over.
    Child<QDateEdit>("dteDatum")->setDate(QDate(2023, 11, 2));
    EXPECT_EQ(ontwerp.GetDatum().date(), QDate(2023, 11, 2));
    EXPECT_EQ(recalculations, 0);
    Form->hide();
}

TEST_F(WGebouwForm, TheReadOnlyBoxMakesAGeneratedReferenceEditable)
{
    auto &gebouw = Make<TGebouw_WN_UI>();
    gebouw.GenerateRef();
    TGebouwScenarioW &referentie = Referentie(gebouw);
    // The starting point is asserted first: without a locked reference and a set index, the
    // expectations after the click would hold without the click doing anything.
    ASSERT_TRUE(referentie.GetAlleenLezen());
    ASSERT_TRUE(gebouw.GetMilieuIndex());
    referentie.ShowForm(nullptr);
    // click() toggles the box and emits clicked, as a person would; setChecked() would not emit
    // clicked.
    Child<QCheckBox>("chkReadOnly")->click();
    EXPECT_FALSE(referentie.GetAlleenLezen());
    // An environmental index needs a generated reference that nobody has changed, so unlocking the
    // reference ends the index at the same moment.
    EXPECT_FALSE(gebouw.GetMilieuIndex());
    EXPECT_FALSE(ShownOn(Form.get(), "pnlReadOnly"));
    Form->hide();
}

TEST_F(WGebouwForm, AScenarioThatGoesTakesItsFormBindingsAlong)
{
    {
        // The building lives only within these braces and goes while the form stays. Both of its
        // scenarios have been on the form by then, so the bindings of both must have been removed.
        TGebouw_WO_UI gebouw(nullptr);
        gebouw.GetReferentie()->FillForm();
        gebouw.GetOntwerp()->FillForm();
    }
    // Neither event may reach the freed scenario.
    Child<QCheckBox>("chkReadOnly")->click();
    Child<QDateEdit>("dteDatum")->setDate(QDate(2020, 1, 1));
    // The handlers must really be empty and not just harmless for the two events raised above.
    EXPECT_FALSE(Form->GetOnReadOnlyChanged());
    EXPECT_FALSE(Form->GetOnOnlyReadForm());
}

// ---- Utility form ----------------------------------------------------------------------------------------

namespace {

class UGebouwForm : public GebouwFormFixture<Tfrm_UGebouw, TGebouwScenarioU> {
protected:
    void SetUp() override
    {
        // The base class makes the form, so it has to run before the lines that look up its
        // fields.
        GebouwFormFixture::SetUp();
        // The hidden inputs are shown for these tests, so that the validation looks at them.
        for (const char *name : {"edtBouwlagen", "edtWorkerCount", "edtSurfaceUsed"})
            Child<QWidget>(name)->show();
        // A building has a name; the limits are the fields under test.
        Form->SetDescriptionExtra(QStringLiteral("Kantoor"));
    }

    // Chooses a function the way a scenario does, by handing over a function object. Only the id
    // is filled in, which is all the form needs to select the item.
    void Choose(TGebouwFunctie id) const
    {
        TGebruiksFunctie functie;
        functie.SetID(id);
        Form->SetGebruiksFunctie(functie);
    }

    // Whether the form accepts the text typed into one field (the others empty).
    bool Accepts(const char *field, const QString &typed) const
    {
        // The other inputs are emptied first, because Validate() judges the whole form: a value
        // left from an earlier call could refuse the form for a field that is not under test. An
        // empty number passes, and SetUp() has given the required name.
        for (const char *name : {"edtBouwlagen", "edtWorkerCount", "edtSurfaceUsed", "edtSurfaceBVO"})
            TypeInto(Child<QLineEdit>(name), QString());
        TypeInto(Child<QLineEdit>(field), typed);
        return Form->Validate();
    }
};

} // namespace

TEST_F(UGebouwForm, StartsWithOnlyTheGeneralFieldsAndTheOffice)
{
    // A second form is made because SetUp() has already shown some hidden inputs on the first one.
    // The form constructed last takes over the global pointer, which is why that must point to
    // this one.
    Tfrm_UGebouw fresh;
    EXPECT_EQ(frm_UGebouw, &fresh);
    for (const char *shown : {"edtBuildingName", "edtSurfaceBVO", "edtLevensduur"})
        EXPECT_TRUE(ShownOn(&fresh, shown)) << shown;
    for (const char *hidden :
         {"pnlReadOnly", "rzCbxGebruiksFunctie", "edtBouwlagen", "edtWorkerCount", "edtSurfaceUsed",
          "rzChkGroeneStroom", "lblGroeneStroomUitleg", "lblMIGwarning"})
        EXPECT_FALSE(ShownOn(&fresh, hidden)) << hidden;
    EXPECT_EQ(fresh.GetGebouwFunctie(), gfKantoor);
    EXPECT_EQ(fresh.GetDescriptionField(),
              fresh.findChild<TtolvernStringEdit *>(QStringLiteral("edtBuildingName")));
    EXPECT_TRUE(fresh.findChild<TTolvernIntegerEdit *>(QStringLiteral("edtLevensduur"))->GetReadOnly());
    EXPECT_EQ(fresh.findChild<QLabel *>(QStringLiteral("lblSurfaceUsed"))->text(),
              QStringLiteral("Gebruiksoppervlak [m2 Ag]"));
    EXPECT_EQ(frm_UGebouw, &fresh);
}

// Each row: a function and the largest storeys, users and area it accepts.
struct ULimitCase {
    TGebouwFunctie Functie;
    int Bouwlagen;
    int Gebruikers;
    int Oppervlak;
};

// These rows work on the form alone. There is no building behind it, so the limits must come from
// the function chosen on the form.
class UGebouwLimits : public UGebouwForm, public ::testing::WithParamInterface<ULimitCase> {};

TEST_P(UGebouwLimits, TheFunctionSetsTheLimits)
{
    const ULimitCase &c = GetParam();
    // Another function first: the limits of the one chosen last hold.
    Choose(c.Functie == gfKantoor ? gfSchool : gfKantoor);
    Choose(c.Functie);
    // The limit itself is allowed and the next number is not: for an office 999 storeys pass and
    // 1000 are refused, and 7000 users pass and 7001 are refused.
    EXPECT_TRUE(Accepts("edtBouwlagen", QString::number(c.Bouwlagen)));
    EXPECT_FALSE(Accepts("edtBouwlagen", QString::number(c.Bouwlagen + 1)));
    EXPECT_EQ(Child<TValidateEdit>("edtBouwlagen")->GetErrorstring(),
              QStringLiteral("Maximale waarde is %1").arg(c.Bouwlagen));
    EXPECT_TRUE(Accepts("edtWorkerCount", QString::number(c.Gebruikers)));
    EXPECT_FALSE(Accepts("edtWorkerCount", QString::number(c.Gebruikers + 1)));
    for (const char *area : {"edtSurfaceBVO", "edtSurfaceUsed"}) {
        EXPECT_TRUE(Accepts(area, QString::number(c.Oppervlak))) << area;
        // An area can pass its limit by a fraction. With a limit of 200000 the text 200000,1 is
        // refused, and the message writes the limit with a decimal as 200000,0.
        EXPECT_FALSE(Accepts(area, QString::number(c.Oppervlak) + QStringLiteral(",1"))) << area;
        EXPECT_EQ(Child<TValidateEdit>(area)->GetErrorstring(),
                  QStringLiteral("Maximale waarde is %1,0").arg(c.Oppervlak));
    }
    // The lower limit does not depend on the function: a negative number of users is refused in
    // each row.
    EXPECT_FALSE(Accepts("edtWorkerCount", QStringLiteral("-1")));
}

// The rows differ in one limit at a time where possible: gfKantoor is the strictest on users,
// gfSchool is the only one with 20 storeys, and the last three allow the large area of 9999999.
INSTANTIATE_TEST_SUITE_P(Cases, UGebouwLimits,
                         ::testing::Values(ULimitCase{gfKantoor, 999, 7000, 200000},
                                           ULimitCase{gfSchool, 20, 49000, 200000},
                                           ULimitCase{gfGezondheid, 999, 50000, 200000},
                                           ULimitCase{gfSchoolMiddel, 999, 50000, 9999999},
                                           ULimitCase{gfSchoolHoger, 999, 50000, 9999999},
                                           ULimitCase{gfWinkel, 999, 50000, 9999999}));

TEST_F(UGebouwForm, AValueBeyondANewLimitTurnsRedAtOnce)
{
    Choose(gfSchoolMiddel);
    // 8000 lies between the office limit of 7000 and the limit of 50000 for gfSchoolMiddel, so the
    // same value is right for one function and wrong for the other.
    Form->SetWorkerCount(8000);
    EXPECT_TRUE(Form->Validate());
    Choose(gfKantoor);
    auto *users = Child<TValidateEdit>("edtWorkerCount");
    EXPECT_FALSE(Form->Validate());
    EXPECT_EQ(users->GetErrorstring(), QStringLiteral("Maximale waarde is 7000"));
    // A stricter limit never cuts the number down to fit. Going back to the first function
    // therefore makes the same 8000 valid again.
    EXPECT_EQ(Form->GetWorkerCount(), 8000) << "the value itself is kept";
    Choose(gfSchoolMiddel);
    EXPECT_TRUE(Form->Validate());
}

TEST_F(UGebouwForm, AnEmptyNameIsRefusedWithTheSentenceOfTheNewBuildingDialog)
{
    // Spaces alone count as no name, so the text is judged without the blanks around it. The
    // message is the shared constant, which keeps this form and the dialog for a new building
    // using the same words.
    for (const char *empty : {"", "   "}) {
        TypeInto(Child<QLineEdit>("edtBuildingName"), QString::fromLatin1(empty));
        EXPECT_FALSE(Form->Validate()) << '"' << empty << '"';
        EXPECT_EQ(Child<TValidateEdit>("edtBuildingName")->GetErrorstring(), kGebouwOmschrijvingFout);
    }
    TypeInto(Child<QLineEdit>("edtBuildingName"), QStringLiteral("School"));
    EXPECT_TRUE(Form->Validate());
}

TEST_F(UGebouwForm, AnEmptyFloorAreaShowsEmptyAndPasses)
{
    Form->SetSurfaceBVO(0.0);
    // Both areas follow the rule that zero is shown as empty. The hidden used area takes part as
    // well, because SetUp() has made it visible to the validation.
    Form->SetSurfaceUsed(0.0);
    EXPECT_EQ(Child<QLineEdit>("edtSurfaceBVO")->text(), QString());
    EXPECT_TRUE(Form->Validate());
    EXPECT_DOUBLE_EQ(Form->GetSurfaceBVO(), 0.0);
}

TEST_F(UGebouwForm, TheIndexWarningMarksTheStandardisedFields)
{
    // Besides showing the remark, the warning adds an asterisk to the captions it refers to.
    Form->SetShowMIGWarning(true);
    EXPECT_TRUE(ShownOn(Form.get(), "lblMIGwarning"));
    EXPECT_TRUE(Child<QLabel>("lblMIGwarning")
                    ->text()
                    .startsWith(QStringLiteral("* Let op! Voor een MIG-berekening")));
    EXPECT_EQ(Child<QLabel>("lblWorkerCount")->text(), QStringLiteral("Aantal gebouwgebruikers *"));
    EXPECT_EQ(Child<QCheckBox>("rzChkGroeneStroom")->text(),
              QStringLiteral("In dit gebouw wordt gebruik gemaakt van groene stroom *"));
    Form->SetShowMIGWarning(false);
    EXPECT_FALSE(ShownOn(Form.get(), "lblMIGwarning"));
    // Switching off has to remove the asterisk again. Otherwise a form used for several scenarios
    // would keep it, or gather more of them.
    EXPECT_EQ(Child<QLabel>("lblWorkerCount")->text(), QStringLiteral("Aantal gebouwgebruikers"));
    EXPECT_EQ(Child<QCheckBox>("rzChkGroeneStroom")->text(),
              QStringLiteral("In dit gebouw wordt gebruik gemaakt van groene stroom"));
}

TEST_F(UGebouwForm, WritesTheChosenFunctionAndLeavesItWhenNoneIsChosen)
{
    TGebruiksFunctie functie;
    functie.SetID(gfKantoor);
    functie.SetDescr(QStringLiteral("kantoor"));
    Choose(gfGezondheid);
    // GetGebruiksFunctie() fills the object it is given and does not return a new one. That makes
    // it possible to leave the caller's function alone when nothing is chosen.
    Form->GetGebruiksFunctie(functie);
    EXPECT_EQ(functie.GetID(), gfGezondheid);
    EXPECT_EQ(functie.GetDescr(), QStringLiteral("gezondheidszorg, niet klinisch"));
    EXPECT_DOUBLE_EQ(functie.GetEPCEis(), EPCEisForFunctie(gfGezondheid));

    // An existing building offers three functions; a secondary school is none of them.
    Form->SetGebruiksFunctieItems(GebouwFunctieU3List);
    Choose(gfSchoolMiddel);
    // With no matching item the form reports -1, which is no function at all. Writing that into
    // the building would destroy its function, so the read below must leave gfGezondheid in place.
    EXPECT_EQ(Form->GetGebouwFunctie(), -1);
    Form->GetGebruiksFunctie(functie);
    EXPECT_EQ(functie.GetID(), gfGezondheid);
}

TEST_F(UGebouwForm, RaisesItsEvents)
{
    int dataChanged = 0, descriptionChanged = 0, functionChanged = 0, readOnlyChanged = 0;
    // The handlers count instead of acting, so each event of the form is tested without a scenario
    // behind it.
    Form->SetOnDataChanged([&](TBaseForm *) { ++dataChanged; });
    Form->SetOnDescriptionChanged([&](TBaseForm *) { ++descriptionChanged; });
    Form->SetOnGebrFunctChanged([&](TtolvernComboBox *) { ++functionChanged; });
    Form->SetOnReadOnlyChanged([&](QCheckBox *) { ++readOnlyChanged; });
    for (const char *field : {"edtSurfaceBVO", "edtLevensduur", "edtBouwlagen", "edtWorkerCount",
                              "edtSurfaceUsed", "rzChkGroeneStroom"})
        LeaveField(Child<QWidget>(field));
    // Six fields were left and each raises the event once, although no text was changed: the form
    // leaves it to the listener to decide whether anything is different.
    EXPECT_EQ(dataChanged, 6);
    auto *naam = Child<QLineEdit>("edtBuildingName");
    Q_EMIT naam->textEdited(QStringLiteral("x"));
    EXPECT_EQ(descriptionChanged, 1);
    auto *functie = Child<TtolvernComboBox>("rzCbxGebruiksFunctie");
    // Only the signal is raised and the index stays as it was, so the count rises because of the
    // signal and not because another item was selected.
    Q_EMIT functie->activated(2);
    EXPECT_EQ(functionChanged, 1);
    auto *readOnly = Child<QCheckBox>("chkReadOnly");
    readOnly->show();
    readOnly->click();
    EXPECT_EQ(readOnlyChanged, 1);
    // A context menu or another active window does not leave the field.
    LeaveField(Child<QWidget>("edtSurfaceBVO"), Qt::PopupFocusReason);
    LeaveField(Child<QWidget>("edtSurfaceBVO"), Qt::ActiveWindowFocusReason);
    EXPECT_EQ(dataChanged, 6);
    // A programmatic fill raises nothing.
    Form->SetDescriptionExtra(QStringLiteral("Kantoor Noord"));
    Form->SetSurfaceBVO(120.0);
    // Filling a form must stay silent; otherwise each FillForm() would set off reads and
    // recalculations of a scenario that is only half shown.
    EXPECT_EQ(descriptionChanged, 1);
    EXPECT_EQ(dataChanged, 6);
}

// ---- Utility scenarios on their form -----------------------------------------------------------------

namespace {

class UGebouwScenarioForm : public GebouwFormFixture<Tfrm_UGebouw, TGebouwScenarioU> {
protected:
    // A new secondary school with every value of the form filled in, its reference hidden as the
    // neighbourhood hides it.
    TGebouw &FilledSchool()
    {
        auto &gebouw = Make<TGebouw_UN_UI>();
        gebouw.GetReferentie()->SetVisible(false);
        SetFunctie(gebouw, gfSchoolMiddel);
        TGebouwScenarioU &ontwerp = Ontwerp(gebouw);
        // The area of 12000.5 and the 1000 users fit the limits of gfSchoolMiddel, so the form can
        // be read back without a refusal.
        ontwerp.SetSurfaceBVO(12000.5);
        ontwerp.SetSurfaceUsed(9876.25);
        ontwerp.SetGebouwLagen(5);
        ontwerp.SetWorkerCount(1000);
        ontwerp.SetGroeneStroom(true);
        ontwerp.SetDescription(QStringLiteral("Lyceum West"));
        return gebouw;
    }
};

} // namespace

TEST_F(UGebouwScenarioForm, DesignRoundTripThroughTheFormChangesNothing)
{
    TGebouw &gebouw = FilledSchool();
    TGebouwScenarioU &ontwerp = Ontwerp(gebouw);
    const QByteArray before = WriteNode(ontwerp);
    ontwerp.FillForm();
    // The form is checked halfway, between fill and read. Without that, a fill and a read that
    // both did nothing would leave the bytes equal and pass.
    EXPECT_EQ(Form->GetDescriptionExtra(), QStringLiteral("Lyceum West"));
    EXPECT_EQ(Child<QLineEdit>("edtSurfaceBVO")->text(), QStringLiteral("12000,5"));
    EXPECT_EQ(Form->GetGebouwFunctie(), gfSchoolMiddel);
    EXPECT_EQ(Form->GetWorkerCount(), 1000);
    EXPECT_EQ(Form->GetGebouwLagen(), 5);
    // Nobody set the life span; 50 years is what a new utility building starts with, against 75
    // for a dwelling.
    EXPECT_EQ(Form->GetLevensduur(), 50);
    EXPECT_TRUE(Form->GetGroeneStroom());
    ASSERT_TRUE(ontwerp.ReadForm());
    EXPECT_EQ(WriteNode(ontwerp), before);

    auto &other = Make<TGebouw_UN_UI>();
    SetFunctie(other, gfSchoolMiddel);
    // The second school knows none of these values beforehand. The users, storeys and used area
    // sit in fields that start hidden, so hidden fields carry their values across as well.
    ASSERT_TRUE(Ontwerp(other).ReadForm());
    EXPECT_DOUBLE_EQ(Ontwerp(other).GetSurfaceBVO(), 12000.5);
    EXPECT_DOUBLE_EQ(Ontwerp(other).GetSurfaceUsed(), 9876.25);
    EXPECT_EQ(Ontwerp(other).GetWorkerCount(), 1000);
    EXPECT_EQ(Ontwerp(other).GetGebouwLagen(), 5);
    EXPECT_TRUE(Ontwerp(other).GetGroeneStroom());
}

TEST_F(UGebouwScenarioForm, ANewBuildingOffersSixFunctionsAnExistingOneThree)
{
    auto &nieuw = Make<TGebouw_UN_UI>();
    auto &bestaand = Make<TGebouw_UO_UI>();
    auto *functies = Child<TtolvernComboBox>("rzCbxGebruiksFunctie");
    Ontwerp(nieuw).FillForm();
    // Both buildings use the same combo box, so each fill must replace the list. Adding to it
    // would give the second building the items of both.
    EXPECT_EQ(functies->count(), GebouwFunctieUList.Count());
    Ontwerp(bestaand).FillForm();
    EXPECT_EQ(functies->count(), GebouwFunctieU3List.Count());
    EXPECT_EQ(Form->GetGebouwFunctie(), gfKantoor);
}

TEST_F(UGebouwScenarioForm, TheBuildingsFunctionSetsTheFormsLimits)
{
    TGebouw &gebouw = FilledSchool();
    TGebouwScenarioU &ontwerp = Ontwerp(gebouw);
    // Validation looks only at visible inputs, so without this the 8000 users would pass unseen.
    Child<QWidget>("edtWorkerCount")->show();
    SetFunctie(gebouw, gfKantoor);
    ontwerp.SetWorkerCount(8000);
    ontwerp.FillForm();
    const QByteArray before = WriteNode(ontwerp);
    // The scenario itself accepts 8000 users for an office; it is the form that applies the limit
    // of 7000, when it is read.
    EXPECT_FALSE(ontwerp.ReadForm());
    EXPECT_EQ(Child<TValidateEdit>("edtWorkerCount")->GetErrorstring(),
              QStringLiteral("Maximale waarde is 7000"));
    EXPECT_EQ(WriteNode(ontwerp), before) << "the scenario keeps its values";
    SetFunctie(gebouw, gfSchoolMiddel);
    // The new limits reach the form only through a new fill. 8000 is below 50000, so the same
    // number is now accepted.
    ontwerp.FillForm();
    EXPECT_TRUE(ontwerp.ReadForm());
}

TEST_F(UGebouwScenarioForm, PanelsFollowTheKindOfScenario)
{
    auto &gebouw = Make<TGebouw_UN_UI>();
    Ontwerp(gebouw).FillForm();
    EXPECT_FALSE(ShownOn(Form.get(), "pnlReadOnly"));
    EXPECT_FALSE(Child<TtolvernStringEdit>("edtBuildingName")->GetReadOnly());
    EXPECT_FALSE(ShownOn(Form.get(), "lblMIGwarning"));
    EXPECT_TRUE(Child<TTolvernIntegerEdit>("edtLevensduur")->GetReadOnly());
    // The reference comes onto the form that has just shown the design, so the fixed name, the
    // disabled function list and the panel must all be switched by this fill.
    Referentie(gebouw).FillForm();
    EXPECT_TRUE(ShownOn(Form.get(), "pnlReadOnly"));
    EXPECT_TRUE(Child<TtolvernStringEdit>("edtBuildingName")->GetReadOnly());
    EXPECT_FALSE(Child<TtolvernComboBox>("rzCbxGebruiksFunctie")->isEnabled());
    EXPECT_FALSE(ShownOn(Form.get(), "rzChkGroeneStroom"));
    EXPECT_TRUE(Child<TTolvernIntegerEdit>("edtLevensduur")->GetReadOnly());
    // The design of an environmental index shows the remark on the standard user profile.
    Ontwerp(gebouw).ResultDataAs<TResultData>()->SetMilieuIndex(true);
    // The form does not watch the index flag. It is looked at during the fill, so the remark
    // appears only after filling again.
    Ontwerp(gebouw).FillForm();
    EXPECT_TRUE(ShownOn(Form.get(), "lblMIGwarning"));
    EXPECT_EQ(Child<QLabel>("lblWorkerCount")->text(), QStringLiteral("Aantal gebouwgebruikers *"));
}

TEST_F(UGebouwScenarioForm, ChoosingAnotherFunctionChangesTheBuildingAndItsLimits)
{
    TGebouw &gebouw = FilledSchool();
    TGebouwScenarioU &ontwerp = Ontwerp(gebouw);
    ontwerp.ShowForm(nullptr);
    auto *functies = Child<TtolvernComboBox>("rzCbxGebruiksFunctie");
    functies->setCurrentIndex(functies->findData(static_cast<int>(gfKantoor)));
    // The choice changes the building at once through the event. No question is expected here,
    // because the reference of this building is hidden.
    Q_EMIT functies->activated(functies->currentIndex());
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfKantoor);
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetDescr(), QStringLiteral("kantoor"));
    EXPECT_TRUE(Referentie(gebouw).HasGebruiksFunctie(gfKantoor));
    EXPECT_EQ(ontwerp.GetLevensduurGebouw(), 50);
    // The form was filled anew: the office's users limit holds.
    Child<QWidget>("edtWorkerCount")->show();
    // 7001 users would be fine for the school it was before, with its limit of 50000, but not for
    // an office with 7000. The refusal shows that the form now uses the new limits.
    TypeInto(Child<QLineEdit>("edtWorkerCount"), QStringLiteral("7001"));
    EXPECT_FALSE(Form->Validate());
    Form->hide();
}

TEST_F(UGebouwScenarioForm, AnotherFunctionBesideAGeneratedReferenceEndsTheIndex)
{
    TGebouw &gebouw = FilledSchool();
    // Generating shows the reference and sets the index. That makes this change of function
    // different from the one in the test before, where no reference was visible.
    gebouw.GenerateRef();
    ASSERT_TRUE(gebouw.GetMilieuIndex());
    TGebouwScenarioU &ontwerp = Ontwerp(gebouw);
    ontwerp.ShowForm(nullptr);
    TScriptedDialogs dialogs;
    // The answer is prepared before the event, because the dialog is asked and answered inside the
    // handler.
    dialogs.Press(QStringLiteral("OK"));
    auto *functies = Child<TtolvernComboBox>("rzCbxGebruiksFunctie");
    functies->setCurrentIndex(functies->findData(static_cast<int>(gfSchoolHoger)));
    Q_EMIT functies->activated(functies->currentIndex());
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_TRUE(dialogs.AskedMessages().front().Body.startsWith(
        QStringLiteral("Het ontwerp krijgt nu een andere gebouwfunctie dan de referentie.")));
    // An index compares a design with a reference of the same function, so it cannot outlive the
    // change. The design still gets the function that was chosen.
    EXPECT_FALSE(gebouw.GetMilieuIndex());
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfSchoolHoger);
    Form->hide();
}

TEST_F(UGebouwScenarioForm, AScenarioThatGoesTakesItsFormBindingsAlong)
{
    {
        TGebouw_UN_UI gebouw(nullptr);
        // Only the design is shown here, so the emptied handlers below are those the design had
        // set.
        gebouw.GetOntwerp()->FillForm();
    }
    EXPECT_FALSE(Form->GetOnGebrFunctChanged());
    EXPECT_FALSE(Form->GetOnReadOnlyChanged());
}
