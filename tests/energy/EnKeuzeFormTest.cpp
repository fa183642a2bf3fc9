// EnKeuzeFormTest.cpp
// The method-choice form of a new building's energy module, on real buildings.
#include "energy/VdFEnKeuze.h"

#include "controls/C_RadioGroup.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModule.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnergy.h"
#include "model/Factory.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "results/VdScenario.h"
#include "model/VdWijk.h"
#include "support/FormInput.h"
#include "support/ManualViewer.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Each case holds what differs between a new dwelling and a new utility building, so that the
// MethodChoice tests run unchanged for both. The fixture inserts the building with it; the tests
// then choose a method through the form and compare the module, its components and the reference
// scenario with the case.
struct KindCase {
    const char *name;
    // Inserts the building into the neighbourhood's design.
    std::function<void(TWijk_UI &)> insert;
    // Position matters: the tests pair button 0 with entry 0 and button 1 with the import, so the
    // import has to be the second entry.
    const TStringList *methods;
    TEnRekenMethode import;
    // The import's component and the components it replaces.
    std::function<TDataNode *(const TEnModule &)> npr;
    std::function<std::vector<TDataNode *>(const TEnModule &)> others;
};

// Appliances and corrections are left out, because the method choice does not switch them; the
// tests expect every node returned here to change visibility.
std::vector<TDataNode *> DwellingKids(const TEnModule &m)
{
    return {m.GetBouwGeg(), m.GetClimate(), m.GetTapWater(), m.GetPVWind()};
}

std::vector<TDataNode *> UtilityKids(const TEnModule &m)
{
    return {m.GetGebouwGebruik(), m.GetBouwGeg(), m.GetClimate(),
            m.GetTapWater(),      m.GetPVWind(),  m.GetVerlichting()};
}

// The method lists are held by address, so building this table does not depend on the lists being
// constructed first.
const KindCase kKinds[] = {
    {"NewDwelling", [](TWijk_UI &wijk) { wijk.InsertWN(); }, &RekenMethodeWNList, rmImpNPR5129,
     [](const TEnModule &m) -> TDataNode * { return m.GetNPR5129(); }, DwellingKids},
    {"NewUtility", [](TWijk_UI &wijk) { wijk.InsertUN(); }, &RekenMethodeUNList, rmImpNPR2917,
     [](const TEnModule &m) -> TDataNode * { return m.GetNPR2917(); }, UtilityKids},
};

class MethodChoice : public ::testing::TestWithParam<KindCase> {
protected:
    MethodChoice()
    {
        TFactory::Register();
        GetParam().insert(*Wijk);
        // The neighbourhood starts empty, so the inserted building is at index 0.
        Gebouw = Wijk->GetGebouwList().GetGebouw(0);
        Module = Gebouw->GetOntwerp()->GetEnModule();
        Module->SetActions();
        // The method reaches the module through OnRekenMethChanged; the data-changed event only counts.
        DataChanged.emplace(Form);
    }

    Tfrm_EnNPRKeuze Form; // made before the building, whose modules bind the application's form
    // Declared after Form and so destroyed before it: the modules go while the form they are bound
    // to still exists.
    std::unique_ptr<TWijk_UI> Wijk = std::make_unique<TWijk_UI>(nullptr);
    // Gebouw and Module point into Wijk and dangle once it is reset.
    TGebouw *Gebouw = nullptr;
    TEnModule *Module = nullptr;
    // Optional, so that counting starts at the end of the constructor and leaves out anything
    // raised during the setup.
    std::optional<FormInput::TDataChangedCounter> DataChanged;
};

TEST_P(MethodChoice, FillingShowsTheKindsMethodsAndRaisesNothing)
{
    const KindCase &c = GetParam();
    ASSERT_EQ(Module->Form.data(), &Form);
    // Starting from the second method shows that the selected button follows the module and is not
    // just the first one.
    Module->SetRekenMethode(c.import);
    Module->FillForm();
    ASSERT_EQ(Form.RadioGroup()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Form.RadioGroup()->Items()[i], c.methods->Strings(i));
        EXPECT_EQ(Form.RadioGroup()->ItemObject(i), c.methods->Code(i));
    }
    EXPECT_EQ(Form.GetKeuze(), 1);
    EXPECT_EQ(Form.RadioGroup()->title(), "Berekening energiegebruik conform");
    // Filling selects a button from code, which must not count as a choice by the user.
    EXPECT_EQ(DataChanged->Count, 0);

    Module->SetRekenMethode(static_cast<TEnRekenMethode>(c.methods->Code(0)));
    Module->FillForm();
    EXPECT_EQ(Form.GetKeuze(), 0);
    EXPECT_EQ(DataChanged->Count, 0);
}

TEST_P(MethodChoice, ChoosingTheImportShowsItsComponentAlone)
{
    const KindCase &c = GetParam();
    Module->FillForm();
    EXPECT_FALSE(c.npr(*Module)->GetVisible());
    for (TDataNode *kid : c.others(*Module))
        EXPECT_TRUE(kid->GetVisible());

    // A click goes straight to the module through the form's callback; ReadForm is not called
    // here.
    Form.RadioGroup()->Button(1)->click();
    EXPECT_EQ(DataChanged->Count, 1);
    EXPECT_EQ(Module->GetRekenMethode(), c.import);
    // The design's choice also reaches the reference scenario of the same building.
    EXPECT_EQ(Gebouw->GetReferentie()->GetEnModule()->GetRekenMethode(), c.import);
    EXPECT_TRUE(c.npr(*Module)->GetVisible());
    for (TDataNode *kid : c.others(*Module))
        EXPECT_FALSE(kid->GetVisible());

    Form.RadioGroup()->Button(0)->click();
    // Two radio buttons change state on this click, one on and one off, yet it counts as one
    // change.
    EXPECT_EQ(DataChanged->Count, 2);
    EXPECT_FALSE(c.npr(*Module)->GetVisible());
    for (TDataNode *kid : c.others(*Module))
        EXPECT_TRUE(kid->GetVisible());
}

TEST_P(MethodChoice, ReadingTheFormSetsTheChosenMethod)
{
    const KindCase &c = GetParam();
    Module->FillForm();
    // The second route into the module: the choice is set from code and picked up by ReadForm.
    Form.SetKeuze(1);
    EXPECT_TRUE(Module->ReadForm());
    EXPECT_EQ(Module->GetRekenMethode(), c.import);
}

TEST_P(MethodChoice, AModuleThatGoesReleasesTheForm)
{
    Module->FillForm();
    Wijk.reset();
    // An empty callback means that a later click cannot call into the destroyed module.
    EXPECT_FALSE(Form.OnRekenMethChanged);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MethodChoice, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(MethodChoiceForm, ExistingBuildingsHaveNoForm)
{
    // With a form present, the null pointers below come from the building kind and not from a lack
    // of forms.
    Tfrm_EnNPRKeuze form;
    TGebouw_WO_UI woning(nullptr);
    TGebouw_UO_UI utiliteit(nullptr);
    EXPECT_EQ(woning.GetOntwerp()->GetEnModule()->Form.data(), nullptr);
    EXPECT_EQ(utiliteit.GetOntwerp()->GetEnModule()->Form.data(), nullptr);
}

// Not a test: shows the method choice of a new dwelling (run under the screenshot tool with
// VD_SHOW_FORMS=1 and --gtest_filter=MethodChoiceShow.*).
TEST(MethodChoiceShow, ShowsTheChoiceOfANewDwelling)
{
    VD_VIEWER_ONLY_WHEN_ASKED();
    Tfrm_EnNPRKeuze form;
    TGebouw_WN_UI gebouw(nullptr);
    TEnModule *module = gebouw.GetOntwerp()->GetEnModule();
    module->SetRekenMethode(rmImpNPR5129);
    module->SetActions();
    module->FillForm();
    ShowUntilClosed(form, 700, 300);
}

} // namespace
