// Mobility of a neighbourhood: its answers go to the dwellings, its sums come from the buildings.
#include "modules/VdMobModuleWijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "modules/VdFMobWijk.h"
#include "modules/VdMobModuleU.h"
#include "support/NodeStreamBytes.h"
#include "support/NodeTestTree.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// A neighbourhood scenario stand-in: its mobility module first, then building scenarios, each with the
// mobility module of its kind.
struct NeighbourhoodFixture {
    // The module is inserted before any building and so takes index 0 among the kids. Buildings
    // start at 1, which the test that hides a building by its index relies on.
    NeighbourhoodFixture() : Data(nullptr, ptNH), Scenario(nullptr, QStringLiteral("Wijk ontwerp"))
    {
        auto module = std::make_unique<TMob_Wijk_UI>(&Scenario);
        Module = module.get();
        Scenario.InsertKid(std::move(module));
        Module->SetMobData(&Data);
        Functie.SetID(gfRijtjes);
    }

    // Adds a building scenario with a module of its own and returns a borrowed pointer, since the
    // tree owns the module. The dwelling gets the coefficient data directly, so taking the data
    // away from the neighbourhood module does not touch it.
    TMob_W *AddDwelling(const QString &name, double persons)
    {
        TTestNode *building = Scenario.AddKid(name);
        auto module = std::make_unique<TMob_W_UI>(building);
        TMob_W *result = module.get();
        building->InsertKid(std::move(module));
        result->SetMobData(&Data);
        // One use function is shared by the fixture's dwellings, which makes each of them a
        // terraced house.
        result->SetGebruiksFunctie(&Functie);
        result->SetPeopleCnt(persons);
        return result;
    }

    // Works like AddDwelling, but the count is employees, which ends up on the other side of the
    // ratio between homes and work.
    TMob_U *AddUtility(const QString &name, double employees)
    {
        TTestNode *building = Scenario.AddKid(name);
        auto module = std::make_unique<TMob_U_UI>(building);
        TMob_U *result = module.get();
        building->InsertKid(std::move(module));
        result->SetMobData(&Data);
        result->SetPeopleCnt(employees);
        return result;
    }

    // The buildings first, then the neighbourhood, as the calculation walk goes.
    void Calculate()
    {
        // The neighbourhood module is itself a kid of Scenario, but the loop calculates only what
        // lies one level deeper. It therefore runs last, when the building results it sums are up
        // to date.
        for (TDataNode *kid : Scenario.GetKidList())
            for (TDataNode *module : kid->GetKidList())
                module->Calculate();
        Module->Calculate();
    }

    TResultDataMobWyk &Result() { return *Module->WijkResult(); }

    TMobData Data;
    TGebruiksFunctie Functie;
    TTestNode Scenario;
    TMob_Wijk_UI *Module = nullptr;
};

TMobWijkAnswers SomeAnswers()
{
    TMobWijkAnswers answers;
    answers.AfstNonFood = 2;
    answers.AfstBasis = 1;
    answers.AfstMiddSchool = 12;
    answers.AfstWeekBood = 3;
    answers.PercGroen = 1;
    answers.AfstNS = 2;
    // Row 0 is a real answer here, "< 30% of niet aanwezig", and differs from the module's
    // starting value of 5, so the change is visible after a hand-over or a stream.
    answers.DertigKM = 0;
    answers.AfstHalte = 1;
    answers.AfstDagBood = 3;
    answers.FietsSit = 2;
    return answers;
}

} // namespace

struct AftrekCase {
    double personenW;
    double personenU;
    // The share of the utility buildings' travel that is counted off, from 0 to 0.2 in the cases
    // below.
    double factor;
};

class MobAftrek : public ::testing::TestWithParam<AftrekCase> {};

TEST_P(MobAftrek, ShrinksWithTheRatioOfHomesAndWork)
{
    EXPECT_DOUBLE_EQ(MobAftrekFactor(GetParam().personenW, GetParam().personenU), GetParam().factor);
}

// The cases fit 0.2 times the smaller count over the larger, whichever side is larger: 0.2 x 500 /
// 1000 = 0.1. Equal counts give the full 0.2, and so do two zeros, where the ratio itself would be
// undefined. One empty side gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, MobAftrek,
                         ::testing::Values(AftrekCase{1000, 500, 0.1}, AftrekCase{500, 1000, 0.1},
                                           AftrekCase{300, 300, 0.2}, AftrekCase{0, 0, 0.2},
                                           AftrekCase{250, 0, 0.0}, AftrekCase{0, 40, 0.0}));

TEST(MobNeighbourhood, StartsWithEveryAnswerAverage)
{
    NeighbourhoodFixture f;
    TMobWijkAnswers expected;
    // For the 30 km zones "gemiddeld" is row 5, as the freshly filled form shows, so this answer
    // is set apart from the struct's own defaults.
    expected.DertigKM = 5;
    EXPECT_EQ(f.Module->GetAnswers(), expected);
    EXPECT_EQ(f.Module->GetDertigKM(), 5);
    EXPECT_EQ(f.Module->GetDescription(), QStringLiteral("Mobiliteit wijk"));
    EXPECT_FALSE(f.Module->GetVisible());
    EXPECT_FALSE(f.Module->GetCanChangeDescription());
    EXPECT_EQ(f.Module->GetHelpContext(), 1501);
}

TEST(MobNeighbourhood, HandsItsAnswersToTheDwellingsOnly)
{
    NeighbourhoodFixture f;
    TMob_W *first = f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    // The office stands between the two dwellings, so the hand-over has to pass over it and still
    // reach the second one.
    TMob_U *office = f.AddUtility(QStringLiteral("Kantoor"), 20);
    TMob_W *second = f.AddDwelling(QStringLiteral("Rij B"), 3);
    f.Module->SetAnswers(SomeAnswers());

    f.Module->WijkDataToWoning();
    EXPECT_EQ(first->GetAnswers(), SomeAnswers());
    EXPECT_EQ(second->GetAnswers(), SomeAnswers());
    EXPECT_EQ(office->GetAnswers(), TMobUAnswers{});
}

TEST(MobNeighbourhood, DwellingsOnlyCountNothingOff)
{
    NeighbourhoodFixture f;
    TMob_W *dwelling = f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    f.Calculate();

    const TResultDataMobWyk &r = f.Result();
    // With 2.5 inhabitants against 0 employees the factor is 0, so the flag stays off and the sums
    // equal the dwelling's own figures.
    EXPECT_FALSE(r.GetAftrekPost());
    EXPECT_DOUBLE_EQ(r.GetEnGebrAuto(), dwelling->MobResult()->GetEnGebrAuto());
    EXPECT_DOUBLE_EQ(r.GetEnGebrOV(), dwelling->MobResult()->GetEnGebrOV());
    EXPECT_DOUBLE_EQ(r.GetEnGebrTot(), r.GetEnGebrAuto() + r.GetEnGebrOV());
    ASSERT_EQ(f.Result().GetMobWonArray().size(), 1u);
    // The entry takes its name from the building scenario. The count of 1 is the module's starting
    // value, as AddDwelling sets none.
    const TGebInfo &info = f.Result().GetMobWonArray()[0];
    EXPECT_EQ(info.Descr, QStringLiteral("Rij A"));
    EXPECT_EQ(info.Cnt, 1);
    EXPECT_EQ(info.PeopleCnt, 2.5);
    EXPECT_TRUE(f.Result().GetMobUBouwArray().empty());
    EXPECT_EQ(f.Result().GetVerdelingW(), (TDoubleArray{0.0}));
    EXPECT_EQ(r.GetProvincie(), QStringLiteral("Noord-Holland"));
    EXPECT_EQ(r.GetDescription(), QStringLiteral("Wijk ontwerp"));
}

TEST(MobNeighbourhood, MixedUseCountsPartOfTheWorkTravelOff)
{
    // 1000 inhabitants and 500 employees: a tenth of the utility buildings' travel stays inside.
    NeighbourhoodFixture f;
    TMob_W *dwelling = f.AddDwelling(QStringLiteral("Flat"), 1000);
    TMob_U *office = f.AddUtility(QStringLiteral("Kantoor"), 500);
    f.Calculate();

    const double autoW = dwelling->MobResult()->GetEnGebrAuto();
    const double autoU = office->MobResult()->GetEnGebrAuto();
    // Without this guard the sums below would also match if the office had no travel at all, and
    // the factor would go untested.
    ASSERT_GT(autoU, 0.0);
    EXPECT_TRUE(f.Result().GetAftrekPost());
    // Only the office is reduced: 0.2 x 500 / 1000 = 0.1 comes off its travel, while the dwelling
    // counts in full.
    EXPECT_NEAR(f.Result().GetEnGebrAuto(), autoW + 0.9 * autoU, 1e-6);
    EXPECT_NEAR(f.Result().GetEnGebrOV(),
                dwelling->MobResult()->GetEnGebrOV() + 0.9 * office->MobResult()->GetEnGebrOV(), 1e-6);
    ASSERT_EQ(f.Result().GetMobUBouwArray().size(), 1u);
    EXPECT_EQ(f.Result().GetMobUBouwArray()[0].PeopleCnt, 500);
}

TEST(MobNeighbourhood, HiddenBuildingsAreListedButAddNothing)
{
    NeighbourhoodFixture f;
    f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    f.AddUtility(QStringLiteral("Kantoor"), 500);
    f.Calculate();
    // Index 0 is the neighbourhood's own module and 1 is Rij A, so 2 is the office.
    f.Scenario.GetKidList().DataNodes(2)->SetVisible(false);
    // Only the neighbourhood runs again. The office was calculated while visible, so it is the
    // neighbourhood that has to leave the hidden building out of its sums.
    f.Module->Calculate();

    EXPECT_FALSE(f.Result().GetAftrekPost());
    ASSERT_EQ(f.Result().GetMobUBouwArray().size(), 1u);
    const TGebInfo &info = f.Result().GetMobUBouwArray()[0];
    EXPECT_EQ(info.Descr, QStringLiteral("Kantoor"));
    // The entry stays in the list under its name, but with zero counts. The ratio is then 2.5 to
    // 0, which is why nothing is counted off either.
    EXPECT_EQ(info.Cnt, 0);
    EXPECT_EQ(info.PeopleCnt, 0.0);
}

TEST(MobNeighbourhood, NoBuildingsGiveEmptyListsAndNoTravel)
{
    NeighbourhoodFixture f;
    f.Calculate();
    EXPECT_TRUE(f.Result().GetMobWonArray().empty());
    EXPECT_TRUE(f.Result().GetMobUBouwArray().empty());
    EXPECT_EQ(f.Result().GetEnGebrTot(), 0.0);
    // The factor for two zero counts is 0.2, yet the flag stays off, so it does not follow from
    // the factor alone.
    EXPECT_FALSE(f.Result().GetAftrekPost());
    // Both headings are written even when no building follows, each after an empty line.
    EXPECT_EQ(
        f.Result().GetTestMemo(),
        (QStringList{
            QString(), QStringLiteral("---------------------- RESULTATEN WONINGEN -------------------"),
            QString(), QStringLiteral("---------------------- RESULTATEN UTILITEITS -------------------")}));
}

TEST(MobNeighbourhood, WithoutCoefficientDataStillSums)
{
    NeighbourhoodFixture f;
    f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    // Only the neighbourhood loses its data. The dwelling still calculates and is listed; what
    // goes missing is the province name, which is read from the data.
    f.Module->SetMobData(nullptr);
    f.Calculate();
    EXPECT_TRUE(f.Result().GetProvincie().isEmpty());
    EXPECT_EQ(f.Result().GetMobWonArray().size(), 1u);
}

TEST(MobNeighbourhood, StreamsItsAnswers)
{
    NeighbourhoodFixture source;
    source.Module->SetAnswers(SomeAnswers());
    NeighbourhoodFixture target;
    ReadNodeBytes(*target.Module, WriteNodeBytes(*source.Module));
    EXPECT_EQ(target.Module->GetAnswers(), SomeAnswers());

    TMob_W dwelling(nullptr);
    // TMob_W is also the beginning of TMob_Wijk, so the section name has to match in full and not
    // just as a prefix. Both directions are tried for that reason.
    try {
        ReadNodeBytes(dwelling, WriteNodeBytes(*source.Module));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TMob_W"));
    }
    try {
        ReadNodeBytes(*target.Module, WriteNodeBytes(dwelling));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TMob_Wijk"));
    }
}

// ---- The form -------------------------------------------------------------------------------------------

namespace {

// The base fixture is built first, so Module exists by the time this constructor body runs. The
// form has to be assigned before SetActions and FillForm, which work on it.
struct NeighbourhoodFormFixture : NeighbourhoodFixture {
    NeighbourhoodFormFixture()
    {
        Module->Form = &Form;
        Module->SetActions();
        Module->FillForm();
    }

    // Looks a control up by its Qt object name and gives null if neither name nor type matches, so
    // renaming a control in the form breaks these tests.
    template <class T> T *Control(const char *name) { return Form.findChild<T *>(QString::fromLatin1(name)); }

    Tfrm_MobWijk Form;
};

} // namespace

TEST(MobNeighbourhoodForm, ShowsAndReadsTheTenAnswers)
{
    NeighbourhoodFormFixture f;
    TMob_W *dwelling = f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    EXPECT_EQ(f.Control<TtolvernComboBox>("cbxDertigKM")->currentText(), QStringLiteral("gemiddeld"));

    f.Module->SetAnswers(SomeAnswers());
    // Setting the answers leaves the controls alone; they follow only when the form is filled
    // again.
    f.Module->FillForm();
    EXPECT_EQ(f.Control<TtolvernComboBox>("cbxFietsSit")->currentText(),
              QStringLiteral("niet fietsvriendelijk"));
    EXPECT_EQ(f.Control<TtolvernComboBox>("cbxFietsSit")->toolTip(), QStringLiteral("niet fietsvriendelijk"));
    EXPECT_EQ(f.Control<TtolvernComboBox>("cbxDertigKM")->currentText(),
              QStringLiteral("< 30% of niet aanwezig"));
    EXPECT_EQ(f.Control<TTolvernIntegerEdit>("edtAfstMiddSchool")->text(), QStringLiteral("12"));

    // These setters change the controls only. ReadForm then copies the entries into the module and
    // passes them on to the dwellings, including this one, added after the form was first filled.
    f.Form.SetAfstNS(3);
    f.Form.SetAfstMiddSchool(40);
    ASSERT_TRUE(f.Module->ReadForm());
    TMobWijkAnswers expected = SomeAnswers();
    expected.AfstNS = 3;
    expected.AfstMiddSchool = 40;
    EXPECT_EQ(f.Module->GetAnswers(), expected);
    EXPECT_EQ(dwelling->GetAnswers(), expected);
}

TEST(MobNeighbourhoodForm, AnInvalidEntryStillHandsTheCurrentAnswersOn)
{
    NeighbourhoodFormFixture f;
    TMob_W *dwelling = f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    f.Module->SetAnswers(SomeAnswers());
    auto *edit = f.Control<TTolvernIntegerEdit>("edtAfstMiddSchool");
    edit->setText(QStringLiteral("150"));
    // In Qt, setText clears the modified flag, so it is set by hand to make the text count as
    // typed by the user.
    edit->setModified(true);
    // A valid change next to the invalid one. It must not be taken over either: ReadForm accepts
    // the whole form or nothing.
    f.Form.SetPercGroen(3);

    EXPECT_FALSE(f.Module->ReadForm());
    EXPECT_EQ(f.Module->GetAnswers(), SomeAnswers());
    // The hand-over happens even though ReadForm returned false, with the answers the module
    // already had.
    EXPECT_EQ(dwelling->GetAnswers(), SomeAnswers());
}

TEST(MobNeighbourhoodForm, AnEmptyDistanceReadsZero)
{
    NeighbourhoodFormFixture f;
    auto *edit = f.Control<TTolvernIntegerEdit>("edtAfstMiddSchool");
    edit->setText(QString());
    edit->setModified(true);
    // An empty field is not an invalid entry: reading succeeds and gives 0 km, whereas 150 is
    // refused.
    ASSERT_TRUE(f.Module->ReadForm());
    EXPECT_EQ(f.Module->GetAfstMiddSchool(), 0);
}

TEST(MobNeighbourhoodForm, AChangeRecalculatesWithTheNewAnswer)
{
    NeighbourhoodFormFixture f;
    TMob_W *dwelling = f.AddDwelling(QStringLiteral("Rij A"), 2.5);
    auto *combo = f.Control<TtolvernComboBox>("cbxAfstHalte");
    combo->setCurrentIndex(3);
    // Qt emits activated only for a choice by the user and not for setCurrentIndex, so the test
    // sends it itself to start the form's handler.
    Q_EMIT combo->activated(3);
    EXPECT_EQ(combo->toolTip(), QStringLiteral("> 300 m"));
    // No ReadForm or Calculate is called here: the handler reads the form, hands the answer on and
    // starts the calculation. The trips checked last come to 2.5659 + 0.0054 + 0.0143 = 2.5856.
    EXPECT_EQ(f.Module->GetAfstHalte(), 3);
    EXPECT_EQ(dwelling->GetAfstHalte(), 3);
    // The walk reached the dwelling: its car trips carry the stop's correction.
    EXPECT_NEAR(dwelling->GetCorrRitRij()[0], 2.5659 + 0.0054 + 0.0143, 1e-12);
}
