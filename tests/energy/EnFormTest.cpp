// EnFormTest.cpp
// What every energy input form shares: filling raises no data-changed event, a form that does not
// validate changes nothing in its component, and the warning of the environmental-index calculation.
#include "EnFormTestSupport.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnBouwGegU.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnTapWtrW.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdResDataEn.h"
#include "support/FormInput.h"
#include "support/ManualViewer.h"
#include "support/NodeStreamBytes.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace FormInput;

namespace {

// One row of the form table. Name serves as the test name suffix, as the text printed on a failure
// and as the value matched against VD_SHOW_FORM, so it must be unique. The four edit strings are
// either all set or all null; a row with nulls runs in the fill test only.
struct TFormCase {
    const char *Name;
    TGebouwFunctie Functie;
    // Has the signature that TEnFormHarness takes, so the harness decides when the module is made:
    // after its forms, to which the components bind.
    TEnModule *(*Make)(TScenarioStub &);
    // A lookup instead of a pointer, because each test builds its own harness and the component
    // does not exist while the table is being filled.
    std::function<TDataNode *(const TEnFormHarness &)> Node;
    // Values other than the defaults, so that filling changes what the form shows.
    std::function<void(TDataNode &)> Vary;
    // A change the form takes when it validates, and an entry that keeps it from validating.
    const char *ValidEdit;
    // Must differ from what Vary leaves in that field, or the closing inequality check of the
    // validation test would compare equal bytes. For example, BouwkGegUN varies the perimeter to
    // 184.5 and then types 190.
    const char *ValidText;
    // May be the same control as ValidEdit, in which case the refused text overwrites the valid
    // one. ValidatingFormCases looks at this field alone to choose its rows.
    const char *InvalidEdit;
    const char *InvalidText;
};

// GoogleTest finds this overload through the argument's namespace. Without it, a failure message
// would show the raw bytes of the struct.
void PrintTo(const TFormCase &c, std::ostream *out)
{
    *out << c.Name;
}

// Gives a lookup for the first component of class T in the harness's module, and null if the
// module has none. T therefore has to belong to the module type named by Make in the same row.
template <class T> std::function<TDataNode *(const TEnFormHarness &)> KidOf()
{
    return [](const TEnFormHarness &h) -> TDataNode * { return h.Kid<T>(); };
}

// Lets a row write its changes against the concrete component type while the table stores one
// common signature. T must be given explicitly, since it cannot be deduced from a lambda.
template <class T> std::function<void(TDataNode &)> Vary(std::function<void(T &)> vary)
{
    // The inner function is captured by value because the table outlives this call. The cast to a
    // reference throws std::bad_cast when Node and Vary in a row name unrelated classes, so such a
    // mistake ends in a failed test.
    return [vary](TDataNode &node) { vary(dynamic_cast<T &>(node)); };
}

// The single table behind the fill test, the validation test and the manual viewer; a new form
// needs only a row here. Node names the _UI class that has the form, whereas Vary usually names a
// class without that suffix, so rows for different building kinds can share the type, as both
// BouwkGegU rows do.
const std::vector<TFormCase> &FormCases()
{
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<TFormCase> cases = {
        {"GebGebruik", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnGebouwgebruik_UI>(),
         Vary<TEnGebouwGebruik>([](TEnGebouwGebruik &n) {
             n.SetAantalDagen(6);
             // Times of day are fractions of 24 hours: 7.5 / 24 = 0.3125 and 19.0 / 24 is about
             // 0.79. Keep an operand floating-point, as 19 / 24 in integers would give 0.
             n.SetBedrijfTijdVan(7.5 / 24);
             n.SetBedrijfTijdTot(19.0 / 24);
             n.SetOppWerkNemer(1);
         }),
         nullptr, nullptr, nullptr, nullptr},
        {"WerklkGebr", gfKantoor, MakeModule<TEnModule_UO_UI>, KidOf<TEnWerkelijkGebruik_UI>(),
         Vary<TEnWerkelijkGebruik>([](TEnWerkelijkGebruik &n) {
             // The validation test changes the electricity field from 85000 to 90000 and enters -1
             // for gas. Once refused, the gas field goes back to the text it showed for 12000, so
             // the electricity change is what remains to be taken.
             n.SetGasGebruik(12000);
             n.SetElektrGebruik(85000);
             n.SetWarmteGebruik(12.5);
         }),
         "edtElektriciteit", "90000", "edtGas", "-1"},
        {"BouwkGegUN", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnBouwGegUN_UI>(),
         Vary<TEnBouwGegU>([](TEnBouwGegU &n) {
             n.SetPeriMeter(184.5);
             n.SetZonW(woZ, 2);
             n.SetZonW(woW, 1);
         }),
         "edtPerimeter", "190", "edtPerimeter", "100000"},
        {"BouwkGegUO", gfKantoor, MakeModule<TEnModule_UO_UI>, KidOf<TEnBouwGegUO_UI>(),
         Vary<TEnBouwGegU>([](TEnBouwGegU &n) {
             n.SetZonW(woZO, 1);
             n.SetTypeSchil(2);
             n.SetToegangsDeur(3);
             n.SetOppToegangsDeur(8.4);
         }),
         "edtOppToegangDeur", "9", "edtOppToegangDeur", "100000"},
        {"Verlichting", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnVerlichtingU_UI>(),
         Vary<TEnVerlichting>([](TEnVerlichting &n) {
             n.SetInstallVermogen(10.5);
             n.SetTypeRegeling(5);
             n.SetPercAg(20);
             n.SetAanwDetectie(false);
         }),
         "edtMaxBrandDag", "2000", "edtVermogen", "41"},
        {"ApparatuurUN", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnApparatuurUN_UI>(),
         Vary<TEnApparatuur>([](TEnApparatuur &n) {
             n.SetApparatuur(ApparatuurKantoorList.Object<TApparatuur>(3));
             n.SetQiAppWerkTijdGeb(25);
         }),
         "edtQiAppWerktijd", "30", "edtQiAppWerktijd", "1000"},
        {"ApparatuurUO", gfKantoor, MakeModule<TEnModule_UO_UI>, KidOf<TEnApparatuurUO_UI>(),
         Vary<TEnApparatuur>([](TEnApparatuur &n) {
             n.SetGasOverigApp(300);
             n.SetElOverigApp(4200);
         }),
         "edtGasOverigApp", "310", "edtElOverigApp", "1000000"},
        {"Correcties", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnCorrecties_UI>(),
         Vary<TEnCorrecties>([](TEnCorrecties &n) {
             // A negative figure is an ordinary value for a correction, unlike in the WerklkGebr
             // row, where -1 is the entry that has to be refused.
             n.SetCorrAardGas(-250);
             n.SetCorrElektr(1200);
         }),
         "edtWarmte", "4", "edtElektr", "100000000"},
        {"ApparatuurW", gfRijtjes, MakeModule<TEnModule_WN_UI>, KidOf<TEnApparatuurW_UI>(),
         Vary<TEnApparatuurW>([](TEnApparatuurW &n) { n.SetElOverigApp(2600); }), "edtElOverigApp", "2700",
         "edtElOverigApp", "-5"},
        {"PVWindU", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnPVWindU_UI>(),
         Vary<TEnPVWind>([](TEnPVWind &n) {
             n.SetTypeCel(2);
             n.SetOppPV(40);
             n.SetOrientatiePV(5);
             n.SetHellingPV(35);
             n.SetElektOpwWind(1500);
         }),
         "edtOpp", "45", "edtHelling", "400"},
        {"PVWindWN", gfRijtjes, MakeModule<TEnModule_WN_UI>, KidOf<TEnPVWindW_UI>(),
         Vary<TEnPVWind>([](TEnPVWind &n) {
             n.SetTypeCel(1);
             n.SetSystUitvoering(2);
             n.SetOppPV(12);
             n.SetOrientatiePV(4);
             n.SetHellingPV(40);
         }),
         "edtOpp", "14", "edtElektOpwWind", "-3"},
        {"PVWindWO", gfRijtjes, MakeModule<TEnModule_WO_UI>, KidOf<TEnPVWindW_UI>(),
         Vary<TEnPVWind>([](TEnPVWind &n) {
             n.SetTypeCel(3);
             n.SetOppPV(9);
             n.SetOrientatiePV(6);
             n.SetHellingPV(3);
         }),
         "edtOpp", "10", "edtOpp", "100001"},
        {"ClimateUN", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnGroupClimateUN_UI>(),
         Vary<TEnGroupClimateU>([](TEnGroupClimateU &n) {
             n.SetToevoerCap(1234.5);
             n.SetWtw(5);
             n.SetNWtw(0.8);
             n.SetWarmteOpwekking(4);
             n.SetAanvoerTemp(2);
             n.SetKoeling(8);
             n.SetNOpwKoeling(2.5);
             n.SetVentForfait(false);
             n.SetLeveringOpAfst(true);
             // Assigns straight into the object the getter hands out, so the value lands in the
             // component itself without passing through one of its setters.
             n.GetNsysLeidingen().LwdInd = 12.5;
         }),
         "edtToevoerCap", "1500", "edtNWtw", "2"},
        {"ClimateUO", gfKantoor, MakeModule<TEnModule_UO_UI>, KidOf<TEnGroupClimateUO_UI>(),
         Vary<TEnGroupClimateU>([](TEnGroupClimateU &n) {
             n.SetVentVoorz(1);
             n.SetGemVentNTijdens(2.5);
             n.SetWarmteOpwekking(16);
             n.SetAanvoerTemp(4);
             n.SetKoeling(3);
             n.SetNatVentTijdens(2);
         }),
         "edtGemVentNTijdens", "3", "edtMaxVentN", "11"},
        {"TapWaterUN", gfKantoor, MakeModule<TEnModule_UN_UI>, KidOf<TEnGroupTapWaterUN_UI>(),
         Vary<TEnGroupTapWaterU>([](TEnGroupTapWaterU &n) {
             n.SetTapWaterOpw(11);
             n.SetNTapToestel(0.8);
             n.SetDistrSystem(2);
             n.SetOppZonnColl(6);
             n.SetOrientatie(5);
             n.SetHellingZonnColl(45);
         }),
         "edtOpp", "12", "edtHelling", "400"},
        {"TapWaterUO", gfKantoor, MakeModule<TEnModule_UO_UI>, KidOf<TEnGroupTapWaterUO_UI>(),
         Vary<TEnGroupTapWaterU>([](TEnGroupTapWaterU &n) {
             n.SetTapWaterOpw(3);
             n.SetPercTapwZonnColl(70);
             n.SetPercVerwZonnColl(30);
         }),
         "edtOpp", "2", "edtPercTapwater", "101"},
        {"BouwkGegWN", gfRijtjes, MakeModule<TEnModule_WN_UI>, KidOf<TEnBouwGegWN_UI>(),
         Vary<TEnBouwGegWN>([](TEnBouwGegWN &n) {
             n.SetPeriMeter(36.5);
             n.SetSchaduwW(woZ, 1);
             n.SetZonwerW(woN, 0);
         }),
         "edtPerimeter", "40", "edtPerimeter", "100000"},
        {"BouwkGegWO", gfRijtjes, MakeModule<TEnModule_WO_UI>, KidOf<TEnBouwGegWO_UI>(),
         Vary<TEnBouwGegWO>([](TEnBouwGegWO &n) {
             n.SetKierdichting(0);
             n.SetWoningTypeKD(6);
             // The two savings are nested objects that are changed in place through their getters.
             // The row has null edit names, so it takes no part in the validation test.
             n.GetBesparing1().SetBesparingsType(btBalkonAfdichting);
             n.GetBesparing1().SetGlasInGevel(1);
             n.GetBesparing2().SetBesparingsType(btSerre);
         }),
         nullptr, nullptr, nullptr, nullptr},
        {"ClimateWN", gfRijtjes, MakeModule<TEnModule_WN_UI>, KidOf<TEnGroupClimateWN_UI>(),
         Vary<TEnGroupClimateW>([](TEnGroupClimateW &n) {
             n.SetWtw(6);
             n.SetNWtw(0.8);
             n.SetWarmteOpwekking(12);
             n.SetNOpwWarmte(0.9);
             n.SetKoeling(true);
             n.SetLeveringOpAfst(true);
             n.GetNsysLeidingen().PcircAlg = 0.3;
         }),
         "edtNWarmteOpw", "2", "edtNWtw", "2"},
        {"ClimateWO", gfRijtjes, MakeModule<TEnModule_WO_UI>, KidOf<TEnGroupClimateWO_UI>(),
         Vary<TEnGroupClimateW>([](TEnGroupClimateW &n) {
             n.SetVentVoorz(3);
             n.SetWarmteOpwekking(120);
             n.SetNOpwWarmte(0.9);
             n.SetLeidOnverwRuimte(true);
             n.SetOptmAfreg(true);
         }),
         "edtNWarmteOpw", "2", "edtNWarmteOpw", "10"},
        {"TapWaterWN", gfRijtjes, MakeModule<TEnModule_WN_UI>, KidOf<TEnGroupTapWaterWN_UI>(),
         Vary<TEnGroupTapWaterW>([](TEnGroupTapWaterW &n) {
             n.SetTapWaterOpw(10);
             n.SetNTapToestel(0.5);
             n.SetLengteCircLeid(12);
             n.SetZonnCollectoren(true);
             n.SetOppZonnColl(4);
             n.SetHellingZonnColl(45);
             n.SetAanrechtCnt(2);
         }),
         "edtLengteCircLeid", "15", "edtHelling", "400"},
        {"TapWaterWO", gfRijtjes, MakeModule<TEnModule_WO_UI>, KidOf<TEnGroupTapWaterWO_UI>(),
         Vary<TEnGroupTapWaterW>([](TEnGroupTapWaterW &n) {
             n.SetTapWaterOpw(27);
             n.SetZonnCollectoren(true);
             n.SetZonnCollTbv(10);
             n.SetOppZonnColl(6);
             n.SetBad(true);
         }),
         "edtOpp", "8", "edtOpp", "1001"},
    };
    return cases;
}

// GoogleTest makes a new fixture for each test, so each one starts with newly made forms and a
// module with its default values, and nothing a test types or varies reaches the next one.
class EnForm : public ::testing::TestWithParam<TFormCase> {
protected:
    EnForm() : H(GetParam().Functie, GetParam().Make)
    {
        // Runs after H is complete, which the lookup needs because it searches the module's
        // components. The result is dereferenced on the next line, so the row's class must be
        // present in the module.
        Node = GetParam().Node(H);
        Form = Node->Form.data();
    }

    // Keeps alive what Node and Form point to. Both are plain pointers that own nothing and must
    // not be used beyond the harness.
    TEnFormHarness H;
    TDataNode *Node = nullptr;
    TBaseForm *Form = nullptr;
};

// Replaces the default numeric suffix, giving names such as
// Forms/EnForm.FillingRaisesNoDataChangedEvent/GebGebruik. GoogleTest accepts only letters, digits
// and underscores here and requires the names to be unique.
std::string CaseName(const ::testing::TestParamInfo<TFormCase> &info)
{
    return info.param.Name;
}

} // namespace

TEST_P(EnForm, FillingRaisesNoDataChangedEvent)
{
    // Has to be a fatal check, because the counter below dereferences Form.
    ASSERT_NE(Form, nullptr);
    // Once with the defaults and once with other values, so that every control changes.
    Node->SetActions();
    Node->FillForm();
    GetParam().Vary(*Node);
    Node->SetActions();
    // Created only now, so that events from the first fill and from Vary stay out of the count.
    // The second fill moves the controls from the defaults to the varied values, which is when a
    // change signal that is not held back would be counted.
    TDataChangedCounter counter(*Form);
    Node->FillForm();
    EXPECT_EQ(counter.Count, 0);
}

namespace {

// The forms with a control that can refuse a value (the building-use form has none).
std::vector<TFormCase> ValidatingFormCases()
{
    // Holds copies of the rows. GebGebruik and BouwkGegWO drop out because their InvalidEdit is
    // null; a row that sets it must set the other three strings too, since the validation test
    // uses them unchecked.
    std::vector<TFormCase> cases;
    for (const TFormCase &c : FormCases())
        if (c.InvalidEdit)
            cases.push_back(c);
    return cases;
}

// Adds nothing to the fixture but a suite name of its own. Tests in EnForm run for the whole
// table, so those that need a refusable entry have to be instantiated separately with the shorter
// list.
class EnFormValidation : public EnForm {};

} // namespace

TEST_P(EnFormValidation, AFormThatDoesNotValidateChangesNothing)
{
    const TFormCase &c = GetParam();
    c.Vary(*Node);
    Node->FillForm();
    // Taken after varying and filling, so it records the state the form is showing. Comparing the
    // serialised component covers whatever it writes to its stream, without listing fields here.
    const QByteArray before = WriteNodeBytes(*Node);
    auto *invalid = Control<TValidateEdit>(*Form, c.InvalidEdit);
    // Kept before typing so that the field can be restored exactly as the form formatted it.
    const QString shown = invalid->text();
    // Typed first, so that an acceptable change is pending when the form is refused. A ReadForm
    // that stored fields one by one and stopped at the bad entry could then be caught by the byte
    // comparison.
    Type(Control<TValidateEdit>(*Form, c.ValidEdit), QString::fromLatin1(c.ValidText));
    Type(invalid, QString::fromLatin1(c.InvalidText));
    EXPECT_FALSE(Node->ReadForm());
    EXPECT_EQ(WriteNodeBytes(*Node), before);

    // With the refused entry mended, the form's change is taken.
    Type(invalid, qstrcmp(c.InvalidEdit, c.ValidEdit) == 0 ? QString::fromLatin1(c.ValidText) : shown);
    // In a row with one control for both entries, such as edtPerimeter, the valid text 190 has
    // replaced 100000 by now. In the other rows the refused control shows its old text again and
    // the valid edit still holds the new value.
    EXPECT_TRUE(Node->ReadForm());
    EXPECT_NE(WriteNodeBytes(*Node), before);
}

INSTANTIATE_TEST_SUITE_P(Forms, EnForm, ::testing::ValuesIn(FormCases()), CaseName);
// Runs the validation test only for the rows that survive the filter; the line above runs the fill
// test for the whole table.
INSTANTIATE_TEST_SUITE_P(Forms, EnFormValidation, ::testing::ValuesIn(ValidatingFormCases()), CaseName);

// ---- The warning of the environmental-index calculation ---------------------------------------------------

namespace {

// A form that can show the warning, with the labels that gain a star along with it. The label
// names are the Qt object names by which the test finds them.
struct TMIGForm {
    const char *Name;
    std::function<TDataNode *(const TEnFormHarness &)> Node;
    std::vector<std::pair<const char *, const char *>> Captions; // label name, caption without star
};

// The two inputs of the warning and the expected outcome, where Shown equals MilieuIndex and not
// AlleenLezen. The values are given by position below, so the field order matters: {true, false,
// true} is an index result on a writable form.
struct TMIGState {
    bool MilieuIndex;
    bool AlleenLezen;
    bool Shown;
};

// The components listed here must all occur in TEnModule_UN_UI, the module that the test builds
// for each of them.
const std::vector<TMIGForm> &MIGForms()
{
    static const std::vector<TMIGForm> forms = {
        {"GebGebruik",
         KidOf<TEnGebouwgebruik_UI>(),
         {{"lblOppWerknemer", "Oppervlakte gebruiksoppervlakte per persoon"},
          {"lblAantalDgn", "Aantal dagen per week dat gebouw gebruikt wordt"},
          {"lblVan", "Bedrijfstijd gebouw van"}}},
        {"Verlichting",
         KidOf<TEnVerlichtingU_UI>(),
         {{"lblMaxBrandDag", "Aantal branduren per jaar in de dagperiode"},
          {"lblMaxBrandAv", "Aantal branduren per jaar in de avond / nachtperiode"}}},
        {"ApparatuurUN", KidOf<TEnApparatuurUN_UI>(), {{"lblApparatuur", "Apparatuur"}}},
    };
    return forms;
}

void PrintTo(const TMIGForm &form, std::ostream *out)
{
    *out << form.Name;
}

// Has no harness member, unlike EnForm, because the module type is the same for each combination
// and the test makes its own.
class EnMIGWarning : public ::testing::TestWithParam<std::tuple<TMIGForm, TMIGState>> {};

} // namespace

TEST_P(EnMIGWarning, ShowsOnlyForAnIndexResultOnAWritableForm)
{
    const auto &[form, state] = GetParam();
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    h.Module->GetResultDataEn()->SetMilieuIndex(state.MilieuIndex);
    TDataNode *node = form.Node(h);
    // Set before both fills, as the outcome expected after filling depends on it.
    node->SetAlleenLezen(state.AlleenLezen);
    // A form that showed the warning before hides it again.
    h.Module->GetResultDataEn()->SetMilieuIndex(true);
    // With the index mark forced on, this fill brings up the warning and the stars on a writable
    // form. The second fill must then remove them for an ordinary result, and for an index result
    // it must leave a single star: "Apparatuur *" and not "Apparatuur * *".
    node->FillForm();
    h.Module->GetResultDataEn()->SetMilieuIndex(state.MilieuIndex);
    node->FillForm();

    auto *warning = Control<QLabel>(*node->Form, "lblMIGwarning");
    // isHidden reports the label's own state. isVisible would be false here in any case, because
    // the form is never put on the screen.
    EXPECT_EQ(!warning->isHidden(), state.Shown);
    // Checked in each state, also while the label is hidden, so the text has to be fixed and not
    // filled in on showing.
    EXPECT_EQ(warning->text(),
              QStringLiteral("* Let op! Voor een MIG-berekening worden deze invoervelden op de "
                             "achtergrond op een standaard gebruikersprofiel gezet. Zie voor dit "
                             "standaardgebruikersprofiel de Help (F1)."));
    for (const auto &[name, caption] : form.Captions)
        EXPECT_EQ(Control<QLabel>(*node->Form, name)->text(),
                  QString::fromUtf8(caption) + (state.Shown ? QStringLiteral(" *") : QString()))
            << name;
}

namespace {

// Builds names such as Verlichting_Index_AlleenLezen. Both inputs of the state are in the name,
// which keeps the combinations of one form apart.
std::string MIGCaseName(const ::testing::TestParamInfo<std::tuple<TMIGForm, TMIGState>> &info)
{
    const TMIGForm &form = std::get<0>(info.param);
    const TMIGState &state = std::get<1>(info.param);
    return std::string(form.Name) + (state.MilieuIndex ? "_Index" : "_Gewoon") +
           (state.AlleenLezen ? "_AlleenLezen" : "_Schrijfbaar");
}

} // namespace

// Three forms times three states give nine tests. A read-only form with an ordinary result is not
// among the states.
INSTANTIATE_TEST_SUITE_P(Forms, EnMIGWarning,
                         ::testing::Combine(::testing::ValuesIn(MIGForms()),
                                            ::testing::Values(TMIGState{false, false, false},
                                                              TMIGState{true, false, true},
                                                              TMIGState{true, true, false})),
                         MIGCaseName);

// A plain test next to the parameterised ones; those are reported under Forms/EnMIGWarning, so the
// suites do not clash.
TEST(EnMIGWarning, ExistingBuildingsAppliancesShowNone)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UO_UI>);
    // Together with a component that is not made read-only, this is the state in which the
    // ApparatuurUN form does show the warning, so the building kind makes the difference here.
    h.Module->GetResultDataEn()->SetMilieuIndex(true);
    h.Kid<TEnApparatuurUO_UI>()->FillForm();
    EXPECT_TRUE(Control<QLabel>(h.Forms.Apparatuur, "lblMIGwarning")->isHidden());
    EXPECT_EQ(Control<QLabel>(h.Forms.Apparatuur, "lblApparatuur")->text(), QStringLiteral("Apparatuur"));
}

// Not a test: shows one filled form (run under the screenshot tool with VD_SHOW_FORMS=1 and
// --gtest_filter=EnFormShow.*; VD_SHOW_FORM names the case of the form table, VD_SHOW_MIG marks the result
// for the index calculation, VD_SHOW_READONLY makes the component read-only).
TEST(EnFormShow, ShowsAFilledForm)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    // The default applies only when the variable is not set. The name has to match a row exactly,
    // including case; with any other name no form opens and the test ends without a check.
    const QString name = qEnvironmentVariable("VD_SHOW_FORM", QStringLiteral("GebGebruik"));
    for (const TFormCase &c : FormCases()) {
        if (name != QLatin1String(c.Name))
            continue;
        TEnFormHarness h(c.Functie, c.Make);
        // Any non-empty value switches the mark on, even 0; to switch it off, leave the variable
        // unset or empty. VD_SHOW_READONLY below works the same way.
        h.Module->GetResultDataEn()->SetMilieuIndex(!qEnvironmentVariable("VD_SHOW_MIG").isEmpty());
        TDataNode *node = c.Node(h);
        c.Vary(*node);
        node->SetAlleenLezen(!qEnvironmentVariable("VD_SHOW_READONLY").isEmpty());
        node->ShowForm(nullptr);
        ShowUntilClosed(*node->Form, 700, 520);
    }
}
