// EnSharedFormTest.cpp
// The energy forms that dwellings and utility buildings share or that dwellings have: corrections, the
// dwellings' appliances, and PV and wind.
#include "EnFormTestSupport.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdResDataEn.h"
#include "support/FormInput.h"

#include <gtest/gtest.h>

#include <vector>

using namespace FormInput;

// ---- Corrections ---------------------------------------------------------------------------------------

TEST(EnCorrectiesForm, ANewComponentShowsZeroInEachEdit)
{
    // The harness makes the module and the forms, and ties them together; Kid then finds a
    // component by its class.
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    h.Kid<TEnCorrecties_UI>()->ShowForm(nullptr);
    for (const char *name : {"edtAardgas", "edtElektr", "edtWarmte"}) {
        auto *edit = Control<TTolvernDoubleEdit>(h.Forms.Correcties, name);
        // The edits show a decimal comma and keep one decimal, also for zero.
        EXPECT_EQ(edit->text(), QStringLiteral("0,0")) << name;
        // The mask drops the vertical part of the alignment, which would otherwise make the
        // comparison fail.
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
    }
}

TEST(EnCorrectiesForm, ANegativeGasCorrectionLeftRecalculatesWithIt)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnCorrecties_UI>();
    node->ShowForm(nullptr);
    // Calculated once before the edit, so that the difference found below comes from the
    // correction alone.
    h.Module->Calculate();
    const double zonder = h.Module->GetResultDataEn()->GetQpresTot()[2];
    auto *gas = Control<TTolvernDoubleEdit>(h.Forms.Correcties, "edtAardgas");
    Type(gas, QStringLiteral("-500"));
    // Leaving the edit takes over the typed text and recalculates; the test does not call
    // Calculate again.
    Leave(gas);
    EXPECT_DOUBLE_EQ(node->GetCorrAardGas(), -500.0);
    EXPECT_NEAR(h.Module->GetResultDataEn()->GetQpresTot()[2], zonder - 500.0, 1e-9);
    // On leaving, the text is also written anew in the edit's own format: -500 becomes -500,0.
    EXPECT_EQ(gas->text(), QStringLiteral("-500,0"));
}

TEST(EnCorrectiesForm, ShowingTheFormFillsItAfresh)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnCorrecties_UI>();
    node->ShowForm(nullptr);
    // Set on the node behind the form's back, so only filling the form again can bring 3,5 into
    // the edit.
    node->SetCorrWarmte(3.5);
    node->ShowForm(nullptr);
    EXPECT_EQ(Control<TTolvernDoubleEdit>(h.Forms.Correcties, "edtWarmte")->text(), QStringLiteral("3,5"));
}

// ---- Appliances of dwellings ---------------------------------------------------------------------------

TEST(EnApparatuurWForm, ANewComponentShows2015AndConfirmingUnchangedKeepsNotEntered)
{
    TEnFormHarness h(gfRijtjes, MakeModule<TEnModule_WN_UI>);
    auto *node = h.Kid<TEnApparatuurW_UI>();
    // -1 stands for not entered. The form shows 2015 in its place, but the node must keep -1 until
    // another value is typed.
    ASSERT_EQ(node->GetElOverigApp(), -1.0);
    node->FillForm();
    auto *edit = Control<TTolvernDoubleEdit>(h.Forms.ApparatuurW, "edtElOverigApp");
    EXPECT_EQ(edit->text(), QStringLiteral("2015,0"));
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetElOverigApp(), -1.0);
    // Typed as it stands, it is still the shown value.
    Type(edit, QStringLiteral("2015"));
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetElOverigApp(), -1.0);
}

TEST(EnApparatuurWForm, AnEnteredValueStaysEnteredAlsoAt2015)
{
    TEnFormHarness h(gfRijtjes, MakeModule<TEnModule_WO_UI>);
    auto *node = h.Kid<TEnApparatuurW_UI>();
    node->FillForm();
    auto *edit = Control<TTolvernDoubleEdit>(h.Forms.ApparatuurW, "edtElOverigApp");
    Type(edit, QStringLiteral("2500"));
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetElOverigApp(), 2500.0);
    // The same text as in the test above, with another outcome: a value had already been entered,
    // so 2015 now counts as entered and is stored as such.
    Type(edit, QStringLiteral("2015"));
    EXPECT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetElOverigApp(), 2015.0);
    node->FillForm();
    // A stored 2015 and a stored -1 look the same on the form; only the node tells them apart.
    EXPECT_EQ(edit->text(), QStringLiteral("2015,0"));
}

// ---- PV and wind ---------------------------------------------------------------------------------------

namespace {

struct TPVControls {
    // Looks the controls up by name once; the pointers belong to the form and are valid only as
    // long as it exists.
    explicit TPVControls(Tfrm_PVWind &form)
        : TypeCel(Control<TtolvernComboBox>(form, "rzCbxTypecel")),
          SysUitv(Control<TtolvernComboBox>(form, "rzCbxSysUitvW")),
          Opp(Control<TTolvernDoubleEdit>(form, "edtOpp")),
          Orientatie(Control<TtolvernComboBox>(form, "rzCbxOrientatie")),
          Helling(Control<TTolvernIntegerEdit>(form, "edtHelling")),
          HellingWO(Control<TtolvernComboBox>(form, "rzCbxHellingWO")),
          Wind(Control<TTolvernDoubleEdit>(form, "edtElektOpwWind"))
    {
    }

    // Which of area, arrangement, orientation, tilt edit and tilt list are read-only.
    std::vector<bool> ReadOnly() const
    {
        // The expected lists in the tests follow this order. Cell type and wind are left out,
        // because they stay editable without a cell type.
        return {Opp->GetReadOnly(), SysUitv->GetReadOnly(), Orientatie->GetReadOnly(), Helling->GetReadOnly(),
                HellingWO->GetReadOnly()};
    }

    TtolvernComboBox *TypeCel;
    TtolvernComboBox *SysUitv;
    TTolvernDoubleEdit *Opp;
    TtolvernComboBox *Orientatie;
    TTolvernIntegerEdit *Helling;
    TtolvernComboBox *HellingWO;
    TTolvernDoubleEdit *Wind;
};

} // namespace

TEST(EnPVWindForm, WithoutCellTypeThePVFieldIsReadOnly)
{
    TEnFormHarness h(gfRijtjes, MakeModule<TEnModule_WN_UI>);
    auto *node = h.Kid<TEnPVWindW_UI>();
    // Orientation 0 would lock the tilt by itself, so another one is set to make the missing cell
    // type the only cause.
    node->SetOrientatiePV(5);
    node->SetHellingPV(30);
    node->FillForm();
    TPVControls c(h.Forms.PVWind);
    EXPECT_EQ(c.ReadOnly(), std::vector<bool>(5, true)) << "geen, filled";
    EXPECT_FALSE(c.Wind->GetReadOnly());
    EXPECT_FALSE(c.TypeCel->GetReadOnly());

    TDataChangedCounter counter(h.Forms.PVWind);
    PickCode(c.TypeCel, 2);
    // One pick raises one event, although five other controls change with it.
    EXPECT_EQ(counter.Count, 1);
    // The tilt list is hidden for a new dwelling, but its lock follows the cell type all the same.
    EXPECT_EQ(c.ReadOnly(), (std::vector<bool>{false, false, false, false, false}));
    PickCode(c.TypeCel, 0);
    EXPECT_EQ(c.ReadOnly(), std::vector<bool>(5, true)) << "geen, picked";
}

TEST(EnPVWindForm, AHorizontalOrientationSetsTheTiltToZeroAndLocksIt)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnPVWindU_UI>();
    node->SetTypeCel(1);
    node->SetOrientatiePV(5);
    node->SetHellingPV(35);
    node->FillForm();
    TPVControls c(h.Forms.PVWind);
    EXPECT_EQ(c.Helling->text(), QStringLiteral("35"));
    EXPECT_FALSE(c.Helling->GetReadOnly());

    TDataChangedCounter counter(h.Forms.PVWind);
    // Code 0 is the horizontal orientation, for which a tilt has no meaning.
    PickCode(c.Orientatie, 0);
    // Setting the tilt to 0 from code must not raise a second event.
    EXPECT_EQ(counter.Count, 1);
    EXPECT_EQ(c.Helling->text(), QStringLiteral("0"));
    EXPECT_TRUE(c.Helling->GetReadOnly());
    EXPECT_TRUE(c.HellingWO->GetReadOnly());
    EXPECT_EQ(c.HellingWO->currentData().toInt(), 0);
    // The changed tilt stands only on the form until ReadForm brings it to the node.
    ASSERT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetHellingPV(), 0);
    EXPECT_EQ(node->GetOrientatiePV(), 0);

    // A stored tilt under a horizontal orientation shows as 0 as well.
    node->SetHellingPV(20);
    node->FillForm();
    EXPECT_EQ(c.Helling->text(), QStringLiteral("0"));
}

TEST(EnPVWindForm, AReadOnlyFormStaysReadOnlyWhateverTheCellType)
{
    TEnFormHarness h(gfKantoor, MakeModule<TEnModule_UN_UI>);
    auto *node = h.Kid<TEnPVWindU_UI>();
    // This cell type and orientation would unlock all five controls on an editable node, so the
    // lock below can come only from the node being read-only.
    node->SetTypeCel(1);
    node->SetOrientatiePV(5);
    node->SetAlleenLezen(true);
    node->FillForm();
    TPVControls c(h.Forms.PVWind);
    EXPECT_EQ(c.ReadOnly(), std::vector<bool>(5, true));
}

// One row per building kind: which controls the binding shows, and the tilt that must come back
// when edit and list hold different values.
struct HellingCase {
    const char *Name;
    TGebouwFunctie Functie;
    TEnModule *(*Make)(TScenarioStub &);
    bool EditShown;
    bool ListShown;
    bool SysUitvShown;
    int Helling;
};

class EnPVWindBinding : public ::testing::TestWithParam<HellingCase> {};

// Found by googletest through the argument's type; failures then print the name instead of the raw
// bytes of the case.
void PrintTo(const HellingCase &c, std::ostream *out)
{
    *out << c.Name;
}

std::string HellingCaseName(const ::testing::TestParamInfo<HellingCase> &info)
{
    // Becomes part of the test name, so each row needs a unique name of letters and digits only.
    return info.param.Name;
}

TEST_P(EnPVWindBinding, ReadsTheTiltFromTheControlItShows)
{
    const HellingCase &p = GetParam();
    TEnFormHarness h(p.Functie, p.Make);
    auto *node = h.Kid<TEnPVWind_UI>();
    node->SetTypeCel(1);
    // Not horizontal, so the tilt controls stay unlocked.
    node->SetOrientatiePV(3);
    node->SetSystUitvoering(1);
    // The form is not on screen: what counts is what the binding shows.
    ASSERT_FALSE(h.Forms.PVWind.isVisible());
    node->FillForm();
    TPVControls c(h.Forms.PVWind);
    // isHidden is the control's own setting. isVisible would be false for all controls here,
    // because their form is not on screen.
    EXPECT_EQ(!c.Helling->isHidden(), p.EditShown);
    EXPECT_EQ(!c.HellingWO->isHidden(), p.ListShown);
    EXPECT_EQ(!Control<QWidget>(h.Forms.PVWind, "pnlSysUitvW")->isHidden(), p.SysUitvShown);

    // Both tilt controls get a value, 30 in the edit and 4 in the list, so the stored tilt tells
    // which one was read.
    Type(c.Helling, QStringLiteral("30"));
    PickCode(c.HellingWO, 4);
    PickCode(c.SysUitv, 3);
    ASSERT_TRUE(node->ReadForm());
    EXPECT_EQ(node->GetHellingPV(), p.Helling);
    // With the panel hidden the picked 3 is ignored and the node keeps the 1 set above.
    EXPECT_EQ(node->GetSystUitvoering(), p.SysUitvShown ? 3 : 1);
}

// Only the existing dwelling reads its tilt from the list and stores the list's code, 4; the other
// three store the typed 30. The arrangement is shown for both dwelling kinds and for neither
// utility kind.
INSTANTIATE_TEST_SUITE_P(
    Bindings, EnPVWindBinding,
    ::testing::Values(
        HellingCase{"Utiliteit", gfKantoor, MakeModule<TEnModule_UN_UI>, true, false, false, 30},
        HellingCase{"UtiliteitBestaand", gfKantoor, MakeModule<TEnModule_UO_UI>, true, false, false, 30},
        HellingCase{"WoningNieuw", gfRijtjes, MakeModule<TEnModule_WN_UI>, true, false, true, 30},
        HellingCase{"WoningBestaand", gfRijtjes, MakeModule<TEnModule_WO_UI>, false, true, true, 4}),
    HellingCaseName);
