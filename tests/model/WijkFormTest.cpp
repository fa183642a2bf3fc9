// WijkFormTest.cpp
#include "model/VdFNewGebouwWijkSen.h"
#include "model/VdFWijk.h"
#include "model/VdFWijkScenario.h"

#include "support/ScriptedDialogs.h"

#include "app/VdMainForm.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_TOLVERNTable.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnergiemix.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The expected text is written out here rather than taken from the form, so a changed message in
// the form fails the test that compares against it.
const QString kTotalMessage = QStringLiteral("Het totale percentage moet 100% zijn.");

// ---- The tolerance of the share totals -----------------------------------------------------------------

struct TotalCase {
    // Both the sum and the number of decimals the shares are shown with go in, because the same
    // sum is judged against a finer or coarser step.
    double total;
    int decimals;
    bool hundred;
};

// Each case is one call of IsTotalHundred, without any form behind it.
class ShareTotals : public ::testing::TestWithParam<TotalCase> {};

TEST_P(ShareTotals, CountAsHundredOnlyWithinAFractionOfTheShownStep)
{
    const TotalCase &c = GetParam();
    // The sum is streamed out so that a failing case shows which total was judged wrongly.
    EXPECT_EQ(IsTotalHundred(c.total, c.decimals), c.hundred) << c.total;
}

// Sums such as 1.4 + 91.7 + 6.9 are left as expressions because binary rounding can put them a
// hair beside 100, and they must still pass. With one decimal the step is 0.1, so 99.95 lies half
// a step off and is refused. The tolerance must therefore stay below half a step, or a total that
// would round to 100.0 slips through.
INSTANTIATE_TEST_SUITE_P(Cases, ShareTotals,
                         ::testing::Values(TotalCase{1.4 + 91.7 + 6.9, 1, true}, TotalCase{100.0, 1, true},
                                           TotalCase{99.9, 1, false}, TotalCase{100.1, 1, false},
                                           TotalCase{99.95, 1, false}, TotalCase{99.95, 2, false},
                                           TotalCase{100.01, 2, false},
                                           TotalCase{33.33 + 33.33 + 33.34, 2, true},
                                           TotalCase{0.0, 1, false}, TotalCase{1400.0, 1, false}));

// ---- The neighbourhood form ----------------------------------------------------------------------------

class WijkForm : public ::testing::Test {
protected:
    // gtest runs this after the fixture's members are built, so form and wijk exist before the
    // registration. It runs again for every test, so registering has to withstand repetition.
    void SetUp() override { TFactory::Register(); }

    // Every electricity source of a column to zero, then the given shares.
    void SetGreyColumn(const QList<QPair<QString, double>> &shares)
    {
        // Clearing the whole column first makes the listed shares its only content, so their sum
        // is the column total. Only the form changes here, and the node keeps its mix until
        // ReadForm.
        for (const TWijkMixValue &value : Tfrm_Wijk::MixValues())
            if (value.Group == TMixGroup::El && value.Column == 0)
                form.SetMixValue(value.Source, 0, 0.0);
        for (const auto &[source, share] : shares)
            form.SetMixValue(source, 0, share);
    }

    // Members are built in this order and destroyed in reverse: the dialog script is there before
    // the form, and the neighbourhood goes before the form it is bound to.
    TScriptedDialogs dialogs;
    Tfrm_Wijk form;
    // Made after the form, so that it binds to it.
    TWijk_UI wijk{nullptr};
};

// No button press is scripted, so the test also shows that a correct mix raises no question at
// all.
TEST_F(WijkForm, TheDefaultMixValidatesWithEveryTotalAtHundred)
{
    wijk.FillForm();
    // Electricity has three columns that must add up: 0 is grey, 1 green and 2 the reference.
    for (int column = 0; column < 3; ++column)
        EXPECT_NEAR(form.GetTotal(TMixGroup::El, column), 100.0, 1e-9) << column;
    // Gas and heat have just two columns of shares. The heat columns from 2 on hold efficiencies,
    // such as 0.39, and do not add up to 100.
    for (TMixGroup group : {TMixGroup::Gas, TMixGroup::War})
        for (int column = 0; column < 2; ++column)
            EXPECT_NEAR(form.GetTotal(group, column), 100.0, 1e-9);
    EXPECT_TRUE(form.Validate());
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
}

TEST_F(WijkForm, AColumnOf99FailsWithOneMessageAndTheNodeKeepsItsMix)
{
    // The default mix is the starting point, so every column is at 100 until the next lines change
    // it.
    wijk.FillForm();
    form.SetMixValue(QStringLiteral("ElAardgas"), 1, 0.0);
    // Wind drops from its default 45.8 to 44.8, which takes exactly one point off the column.
    form.SetMixValue(QStringLiteral("ElWind"), 1, 44.8);     // green column now 99
    form.SetMixValue(QStringLiteral("GasAardgas"), 0, 99.0); // and a gas column that fails too
    // The answer is queued before the call that raises the message, since ReadForm returns only
    // after the message has been answered.
    dialogs.Press(QStringLiteral("OK"));

    EXPECT_FALSE(wijk.ReadForm());

    // Two columns are wrong but one message is expected: validation stops at the first failing
    // total, and one scripted OK is enough.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, kTotalMessage);
    // The failing total is looked up by object name, so renaming the edit in the form breaks this
    // test. It must carry the error colour to show which column is meant.
    auto *total = form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtGroenTotaal"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->palette().color(QPalette::Base), ComponentVisualizer().GetErrorColor());
    // Nothing may be stored when validation fails, not even the valid values. The node still has
    // wind at 45.8 and gas at 100, and still counts as having the default mix.
    EXPECT_DOUBLE_EQ(wijk.GetEnergieMix().GetElWind(1), 45.8);
    EXPECT_DOUBLE_EQ(wijk.GetEnergieMix().GetGasAardgas(0), 100.0);
    EXPECT_TRUE(wijk.GetEnergieMix().GetDefaultMix());
}

TEST_F(WijkForm, SharesTypedToHundredValidateAndSlightlyOffOnesFail)
{
    wijk.FillForm();
    // 1.4 + 91.7 + 6.9 makes 100 on paper. The same three numbers are used in the tolerance cases
    // above, here passing through the edits of the form.
    SetGreyColumn({{QStringLiteral("ElAardgas"), 1.4},
                   {QStringLiteral("ElKolen"), 91.7},
                   {QStringLiteral("ElWind"), 6.9}});
    EXPECT_TRUE(form.Validate());

    // One shown step of 0.1 to either side is already too much. Each round fails once, so each
    // needs its own scripted OK.
    for (double last : {6.8, 7.0}) { // 99.9 and 100.1
        SetGreyColumn({{QStringLiteral("ElAardgas"), 1.4},
                       {QStringLiteral("ElKolen"), 91.7},
                       {QStringLiteral("ElWind"), last}});
        dialogs.Press(QStringLiteral("OK"));
        EXPECT_FALSE(form.Validate()) << last;
    }
    // The grey column is put right again, so that the heat column is the only reason for the
    // failure that follows.
    SetGreyColumn({{QStringLiteral("ElAardgas"), 100.0}});
    // Heat shares carry two decimals: 99.95 is not 100.
    form.SetMixValue(QStringLiteral("WarAftapStoom"), 1, 79.95);
    dialogs.Press(QStringLiteral("OK"));
    EXPECT_FALSE(form.Validate());
    // Two messages come from the loop and one from the heat column. The first Validate, with its
    // total at 100, added none.
    EXPECT_EQ(dialogs.AskedMessages().size(), 3);
}

TEST_F(WijkForm, AShownEfficiencyAboveItsMaximumIsRefusedAndNotRead)
{
    // Where the energy-mix page and the heat settings are shown, what is typed there is checked.
    form.findChild<QTabWidget *>(QStringLiteral("rzPgcWijk"))->setTabVisible(1, true);
    // The click handler is called directly to bring up the heat settings, because the efficiency
    // is checked only where it is shown.
    form.rzBtnInstelWarmteLevClick();
    wijk.FillForm();
    // Efficiencies are fractions such as 0.39, so 150.0 lies far above what the edit accepts.
    form.SetMixValue(QStringLiteral("WarGasMotor"), 2, 150.0);
    EXPECT_FALSE(wijk.ReadForm());
    // A refused value must leave the stored default in place instead of being clipped or copied.
    EXPECT_DOUBLE_EQ(wijk.GetEnergieMix().GetWarGasMotor(2), 0.39);
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty()); // the edit itself says what is wrong

    // A valid value in the same edit makes the next ReadForm succeed, which proves that the
    // earlier refusal leaves no lasting error state.
    form.SetMixValue(QStringLiteral("WarGasMotor"), 2, 0.42);
    EXPECT_TRUE(wijk.ReadForm());
    EXPECT_DOUBLE_EQ(wijk.GetEnergieMix().GetWarGasMotor(2), 0.42);
}

TEST_F(WijkForm, ATotalTypedOverIsRecomputedFromTheShares)
{
    wijk.FillForm();
    // The form is made editable explicitly, so the read-only state found on the total below
    // belongs to that edit itself and not to the form as a whole.
    form.SetFormReadOnly(false);
    // Oil accounts for 4.7 of the default reference column, so clearing it leaves 100 - 4.7 =
    // 95.3.
    form.SetMixValue(QStringLiteral("ElOlie"), 2, 0.0); // reference column 95.3
    auto *total = form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtRefTotaal"));
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->GetReadOnly());
    // SetValue still writes to a read-only edit from code. This puts a false 100 on screen that
    // Validate must not believe.
    total->SetValue(100.0);
    dialogs.Press(QStringLiteral("OK"));
    EXPECT_FALSE(form.Validate());
    // After Validate the total is the sum of the shares again, and the 100 written over it is
    // gone.
    EXPECT_NEAR(form.GetTotal(TMixGroup::El, 2), 95.3, 1e-9);
}

TEST_F(WijkForm, FillAndReadCarryNameMemoProvinceGradeAndEveryShownMixValue)
{
    // A second node on the same form carries the values across: source fills the form and wijk
    // reads it, so whatever arrives in wijk must have passed through the controls.
    TWijk_UI source(nullptr);
    source.SetDescription(QStringLiteral("De Horsten"));
    source.SetMemo({QStringLiteral("Eerste regel"), QStringLiteral("Tweede regel")});
    source.SetProvincie(TProv(9)); // Utrecht offers every grade
    source.SetVerstedelijking(4);
    TEnergieMix &mix = source.GetEnergieMix();
    // Each changed share column has to stay at 100, or ReadForm refuses it. Gas goes down ten
    // points from 59.8 to 49.8 and wind makes up for it, and in the gas column 60 + 40 replaces
    // the default.
    mix.SetElAardgas(0, 49.8);
    mix.SetElWind(0, 14.1);
    mix.SetGasAardgas(1, 60.0);
    mix.SetGasBioGas(1, 40.0);
    mix.SetWarRestWar(0, 80.0);
    mix.SetWarAftapStoom(0, 0.0);
    // Columns 2 to 4 are efficiencies, outside any total, so they can be changed one by one.
    mix.SetWarGasMotor(2, 0.45);
    mix.SetWarGasMotor(3, 0.31);
    mix.SetWarRestWar(4, 0.75);
    source.FillForm();

    EXPECT_EQ(form.GetWijkName(), "De Horsten");
    EXPECT_TRUE(form.Validate());
    ASSERT_TRUE(wijk.ReadForm());

    EXPECT_EQ(wijk.GetDescription(), "De Horsten");
    // Reading the name also renames the design node, which puts its own prefix before the name.
    EXPECT_EQ(wijk.GetOntwerp()->GetDescription(), "Ontwerp De Horsten");
    EXPECT_EQ(wijk.GetMemo(), source.GetMemo());
    EXPECT_EQ(wijk.GetProvincie(), TProv(9));
    EXPECT_EQ(wijk.GetVerstedelijking(), 4);
    int compared = 0;
    // MixValues is the form's own table of shown values. Each entry holds a pointer to the getter
    // in TEnergieMix, so one loop compares every source and column between the two nodes.
    for (const TWijkMixValue &value : Tfrm_Wijk::MixValues()) {
        EXPECT_DOUBLE_EQ((wijk.GetEnergieMix().*value.Get)(value.Column), (mix.*value.Get)(value.Column))
            << value.Source.toStdString() << " " << value.Column;
        ++compared;
    }
    // The count keeps the loop from passing on an empty or shortened table. Adding or removing a
    // mix value in the form means changing this number as well.
    EXPECT_EQ(compared, 79);
    // A mix that differs from the standard one must lose its default mark when it is read in.
    EXPECT_FALSE(wijk.GetEnergieMix().GetDefaultMix());
}

TEST_F(WijkForm, TheProvinceLoadsItsGradesAndAMissingGradeKeepsTheStoredOne)
{
    wijk.SetProvincie(TProv(1)); // Flevoland: only grades 2 and 3
    // Grade 0 is not in the list of this province, so the combo box has nothing to select and the
    // form reports -1.
    wijk.SetVerstedelijking(0);
    wijk.FillForm();
    EXPECT_EQ(form.GetVerstedelijking(), -1);
    ASSERT_TRUE(wijk.ReadForm());
    // That -1 means "nothing selected" and must not be written to the node, so the stored 0
    // survives a fill and read.
    EXPECT_EQ(wijk.GetVerstedelijking(), 0);

    // The province comes first because choosing it loads the list of grades from which the next
    // line picks one.
    form.SetProvincie(9);
    form.SetVerstedelijking(3);
    ASSERT_TRUE(wijk.ReadForm());
    EXPECT_EQ(wijk.GetProvincie(), TProv(9));
    EXPECT_EQ(wijk.GetVerstedelijking(), 3);
}

TEST_F(WijkForm, TheNameTypedRenamesTheNeighbourhoodAtOnce)
{
    // SetActions ties the form's events to this node. Without it the typed name would reach the
    // node no sooner than ReadForm, which this test does not call.
    wijk.SetActions();
    wijk.FillForm();
    auto *name = form.findChild<TtolvernStringEdit *>(QStringLiteral("edtWijkName"));
    ASSERT_NE(name, nullptr);
    // With everything selected, insert() replaces the old name and counts as an edit by the user.
    name->selectAll();
    name->insert(QStringLiteral("Oost")); // as typed
    EXPECT_EQ(wijk.GetDescription(), "Oost");
    // The scenario nodes take the new name along with their own prefix, again without ReadForm.
    EXPECT_EQ(wijk.GetReferentie()->GetDescription(), "Referentie Oost");
}

TEST_F(WijkForm, ANameLongerThanTheEditSurvivesShowingTheForm)
{
    // The prefix of 10 characters and 90 times 'w' make 100 characters. Copying a neighbourhood
    // can give such a name, though nobody could type it in full.
    const QString longName = QStringLiteral("Kopie van ") + QString(90, QLatin1Char('w'));
    wijk.SetDescription(longName);
    wijk.SetActions();
    wijk.FillForm();
    // What the edit shows may be cut short, but merely showing and reading an untouched form must
    // not shorten the stored name.
    ASSERT_TRUE(wijk.ReadForm());
    EXPECT_EQ(wijk.GetDescription(), longName);
}

TEST_F(WijkForm, TheReferenceAndResultTreesShowTheFormReadOnly)
{
    QTreeWidget tree;
    // The object name of the tree decides whether the form is editable, so one tree widget renamed
    // in each round covers the three cases.
    for (const char *name : {"TreeOntwerp", "TreeReferentie", "TreeResultaat"}) {
        tree.setObjectName(QLatin1String(name));
        wijk.SetTreeView(&tree);
        wijk.FillForm();
        // Only the design tree allows changes; the reference and result trees show the same values
        // read-only.
        const bool readOnly = qstrcmp(name, "TreeOntwerp") != 0;
        auto *name_ = form.findChild<TtolvernStringEdit *>(QStringLiteral("edtWijkName"));
        auto *share = form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtGrijsAardgas"));
        auto *efficiency = form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtORGasmotor"));
        auto *province = form.findChild<TtolvernComboBox *>(QStringLiteral("rzCbxProvincie"));
        EXPECT_EQ(name_->GetReadOnly(), readOnly) << name;
        EXPECT_EQ(share->GetReadOnly(), readOnly) << name;
        EXPECT_EQ(efficiency->GetReadOnly(), readOnly) << name;
        EXPECT_EQ(province->isEnabled(), !readOnly) << name;
        // A total is computed, so it stays read-only even in the design tree.
        EXPECT_TRUE(form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtGrijsTotaal"))->GetReadOnly());
    }
    // The tree is local to this test while wijk lives on until the fixture is destroyed, so the
    // node must let go of the tree first.
    wijk.SetTreeView(nullptr);
}

TEST_F(WijkForm, TheStandardMixComesBackOnlyAfterYes)
{
    // One changed share is enough to tell the two answers apart: 50.0 stays after no, and the
    // standard 59.8 returns after yes.
    wijk.GetEnergieMix().SetElAardgas(0, 50.0);
    wijk.SetActions();
    wijk.FillForm();
    dialogs.Press(QStringLiteral("Nee"));
    form.btnDefaultEnergmixClick();
    EXPECT_DOUBLE_EQ(wijk.GetEnergieMix().GetElAardgas(0), 50.0);

    dialogs.Press(QStringLiteral("Ja"));
    form.btnDefaultEnergmixClick();
    EXPECT_TRUE(wijk.GetEnergieMix().GetDefaultMix());
    // After yes both sides must follow: the node has its default mark again and the form already
    // shows the standard share, with no new FillForm here.
    EXPECT_DOUBLE_EQ(form.GetMixValue(QStringLiteral("ElAardgas"), 0), 59.8);
    ASSERT_EQ(dialogs.AskedMessages().size(), 2);
    EXPECT_EQ(dialogs.AskedMessages()[0].DefaultButton, 1);
}

// ---- Deleting a neighbourhood --------------------------------------------------------------------------

TEST(WijkDeletion, TellsTheMainWindowBeforeTheNeighbourhoodGoesButNotForTheLast)
{
    TFactory::Register();
    // A calculation cache, should the catalogue be loaded, goes to a folder of the test's own.
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QList<TDataNode *> told;
    // The handler is global and holds a reference to the local list, so it has to be taken away
    // again before the list goes out of scope.
    SetTreeNodeDeletionHandler([&told](TDataNode *node) { told.append(node); });
    {
        // The inner block destroys the project while the handler and its list still exist, in case
        // the clean-up reports nodes too.
        TProject_UI project;
        project.Insert();
        // A new project already holds one neighbourhood, so a single Insert makes two.
        ASSERT_EQ(project.GetWijkCount(), 2);
        auto *second = dynamic_cast<TWijk_UI *>(project.GetKidList().DataNodes(1));
        ASSERT_NE(second, nullptr);
        second->DeleteInTree();
        EXPECT_EQ(project.GetWijkCount(), 1);
        ASSERT_EQ(told.size(), 1);
        // Only the address is compared. The deleted neighbourhood must not be used through this
        // pointer any more.
        EXPECT_EQ(told[0], second);

        auto *last = dynamic_cast<TWijk_UI *>(project.GetKidList().DataNodes(0));
        // A project keeps at least one neighbourhood. Deleting the last one does nothing, and the
        // main window must not be told of a deletion that did not happen.
        last->DeleteInTree();
        EXPECT_EQ(project.GetWijkCount(), 1);
        EXPECT_EQ(told.size(), 1);
    }
    SetTreeNodeDeletionHandler(nullptr);
}

// ---- The buildings grid and the new-building dialog ----------------------------------------------------

class WijkScenarioForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFactory::Register();
        // The neighbourhood is made here and not as a plain member, so that the factory is
        // registered first. The form, a member, exists by then.
        wijk = std::make_unique<TWijk_UI>(nullptr);
    }
    void TearDown() override
    {
        // The modal script is static and would otherwise stay behind for the next test.
        TfrmNewGebouw::SetModalScript(nullptr);
        wijk.reset();
    }

    TGebouwList &List() { return wijk->GetGebouwList(); }
    TWijkScenario &Ontwerp() { return *wijk->GetOntwerp(); }
    // The cast gives null when the design node is no building scenario. The tests use the result
    // without checking, which holds for the buildings inserted here.
    static TGebouwScenario *Design(TGebouw *building)
    {
        return dynamic_cast<TGebouwScenario *>(building->GetOntwerp());
    }

    // One form serves the design and the reference side, so showing a side first points the form's
    // actions at it and then fills the grid from it.
    void Show(TWijkScenario &side)
    {
        side.SetActions();
        side.FillForm();
    }

    // Every building's three nodes stand at kid 4 + i of the three heads.
    void ExpectTreesParallel()
    {
        TDataNode &referentie = *wijk->GetReferentie();
        TDataNode &resultaat = *wijk->GetResultaat();
        // Four fixed kids stand before the buildings under each head, hence the 4. An ASSERT in
        // this helper ends only the helper and not the calling test, but the test is still marked
        // as failed.
        ASSERT_EQ(Ontwerp().GetKidList().Count(), 4 + List().Count());
        ASSERT_EQ(referentie.GetKidList().Count(), 4 + List().Count());
        ASSERT_EQ(resultaat.GetKidList().Count(), 4 + List().Count());
        for (int i = 0; i < List().Count(); ++i) {
            TGebouw *building = List().GetGebouw(i);
            EXPECT_EQ(Ontwerp().GetKidList().DataNodes(4 + i), building->GetOntwerp()) << i;
            EXPECT_EQ(referentie.GetKidList().DataNodes(4 + i), building->GetReferentie()) << i;
            EXPECT_EQ(resultaat.GetKidList().DataNodes(4 + i), building->GetResultaat()) << i;
            EXPECT_EQ(building->GetOntwerp()->GetRefBrother(), building->GetReferentie()) << i;
            EXPECT_EQ(building->GetOntwerp()->GetResBrother(), building->GetResultaat()) << i;
        }
    }

    QStringList Column(int col) const
    {
        QStringList cells;
        // Row 0 is the header, so the first entry of the result belongs to grid row 1.
        for (int row = 1; row < form.Grid()->RowCount(); ++row)
            cells << form.Grid()->Cells(col, row);
        return cells;
    }

    TScriptedDialogs dialogs;
    Tfrm_WijkScenario form;
    std::unique_ptr<TWijk_UI> wijk;
};

TEST_F(WijkScenarioForm, AnEmptyNeighbourhoodShowsTheHeaderAndOffersNoCopyOrDelete)
{
    Show(Ontwerp());
    EXPECT_EQ(form.Grid()->RowCount(), 1);
    EXPECT_EQ(form.Grid()->Cells(0, 0), "Omschrijving");
    EXPECT_EQ(form.Grid()->Cells(1, 0), "Aantal");
    EXPECT_EQ(form.Grid()->Cells(2, 0), "Categorie");
    EXPECT_FALSE(form.Action(QStringLiteral("actCopy"))->isEnabled());
    EXPECT_FALSE(form.Action(QStringLiteral("actDel"))->isEnabled());
    // -1 stands for no row; the active row counts buildings from 0 and leaves the header out.
    EXPECT_EQ(form.GetActiveRow(), -1);
}

TEST_F(WijkScenarioForm, TheGridListsTheShownBuildingsWithDescriptionCountAndTheirOwnCategory)
{
    wijk->InsertWN();
    wijk->InsertWO();
    wijk->InsertWN();
    Design(List().GetGebouw(0))->SetDescription(QStringLiteral("Rijtjes"));
    Design(List().GetGebouw(0))->SetBuildingCount(12);
    Design(List().GetGebouw(1))->SetDescription(QStringLiteral("Oude hoeve"));
    // The third building is hidden in the design and must be missing from the grid, although it
    // stays in the list.
    List().GetGebouw(2)->GetOntwerp()->SetVisible(false);
    Show(Ontwerp());

    EXPECT_EQ(Column(0), QStringList({"Rijtjes", "Oude hoeve"}));
    EXPECT_EQ(Column(1), QStringList({"12", "1"}));
    EXPECT_EQ(Column(2), QStringList({"Woning / Nieuw", "Woning / Bestaand"}));
    EXPECT_TRUE(form.Action(QStringLiteral("actCopy"))->isEnabled());
    EXPECT_TRUE(form.WizardButton()->isEnabled());

    // The reference side shows no building until one has a reference, and has no wizard.
    Show(*wijk->GetReferentie());
    EXPECT_EQ(form.Grid()->RowCount(), 1);
    EXPECT_FALSE(form.WizardButton()->isEnabled());
}

TEST_F(WijkScenarioForm, EditingDescriptionAndCountInPlaceChangesTheBuildingOfThatRow)
{
    wijk->InsertWN();
    wijk->InsertWN();
    wijk->InsertWN();
    // With building 0 hidden, grid row 1 is building 1 and row 2 is building 2. Taking the row
    // minus one as list position would change the wrong building.
    List().GetGebouw(0)->GetOntwerp()->SetVisible(false); // rows no longer match list positions
    Show(Ontwerp());
    int recalculations = 0;
    form.SetOnDataChanged([&recalculations](TBaseForm *) { ++recalculations; });

    EXPECT_TRUE(form.CommitCell(Tfrm_WijkScenario::kColOmschrijving, 2, QStringLiteral("Hoekwoningen")));
    EXPECT_EQ(List().GetGebouw(2)->GetOntwerp()->GetDescription(), "Hoekwoningen");
    EXPECT_EQ(List().GetGebouw(2)->GetReferentie()->GetDescription(), "Referentie Hoekwoningen");
    EXPECT_EQ(List().GetGebouw(2)->GetResultaat()->GetDescription(), "Resultaat Hoekwoningen");

    EXPECT_TRUE(form.CommitCell(Tfrm_WijkScenario::kColAantal, 1, QStringLiteral("40")));
    EXPECT_EQ(Design(List().GetGebouw(1))->GetBuildingCount(), 40);
    EXPECT_EQ(Design(List().GetGebouw(0))->GetBuildingCount(), 1);
    // Only the change of the count asks for a recalculation; the new description before it does
    // not.
    EXPECT_EQ(recalculations, 1);
    // The same number again changes nothing and recalculates nothing.
    EXPECT_TRUE(form.CommitCell(Tfrm_WijkScenario::kColAantal, 1, QStringLiteral("40")));
    EXPECT_EQ(recalculations, 1);
}

TEST_F(WijkScenarioForm, ACellEditorCommittedAfterTheSelectionMovedStillChangesItsOwnRow)
{
    wijk->InsertWN();
    wijk->InsertWN();
    Show(Ontwerp());
    TtolvernGrid *grid = form.Grid();
    grid->setCurrentCell(1, Tfrm_WijkScenario::kColAantal);
    grid->editItem(grid->item(1, Tfrm_WijkScenario::kColAantal));
    // The cell editor is a temporary line edit inside the viewport, so it can be found only while
    // the cell is being edited.
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("25"));
    // Moving on commits the editor after the current row has changed already.
    grid->setCurrentCell(2, Tfrm_WijkScenario::kColAantal);
    // The 25 must land in the row the editor was opened on. Using the current row, by now 2, would
    // give it to the second building.
    EXPECT_EQ(Design(List().GetGebouw(0))->GetBuildingCount(), 25);
    EXPECT_EQ(Design(List().GetGebouw(1))->GetBuildingCount(), 1);
    EXPECT_EQ(grid->Cells(1, 1), "25");
}

// The column decides which of the two messages is expected: 0 is the description, anything else
// the count.
struct BadCell {
    int col;
    const char *text;
};

class WijkScenarioBadCell : public WijkScenarioForm, public ::testing::WithParamInterface<BadCell> {};

TEST_P(WijkScenarioBadCell, IsRefusedWithADutchMessageAndLosesNothing)
{
    wijk->InsertWN();
    Design(List().GetGebouw(0))->SetDescription(QStringLiteral("Rijtjes"));
    Design(List().GetGebouw(0))->SetBuildingCount(8);
    Show(Ontwerp());
    dialogs.Press(QStringLiteral("OK"));

    EXPECT_FALSE(form.CommitCell(GetParam().col, 1, QString::fromUtf8(GetParam().text)));

    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              GetParam().col == 0 ? kGebouwOmschrijvingFout : kGebouwAantalFout);
    EXPECT_EQ(Design(List().GetGebouw(0))->GetDescription(), "Rijtjes");
    EXPECT_EQ(Design(List().GetGebouw(0))->GetBuildingCount(), 8);
    // The grid must show the old values again too, or it would display something the building does
    // not have.
    EXPECT_EQ(form.Grid()->Cells(0, 1), "Rijtjes");
    EXPECT_EQ(form.Grid()->Cells(1, 1), "8");
}

// 1001 and -1 lie outside the range, "12,5" is not a whole number, and "veel" and the empty text
// are no numbers. A description of nothing but spaces is refused like an empty one.
INSTANTIATE_TEST_SUITE_P(Cases, WijkScenarioBadCell,
                         ::testing::Values(BadCell{1, "1001"}, BadCell{1, "-1"}, BadCell{1, "12,5"},
                                           BadCell{1, "veel"}, BadCell{1, ""}, BadCell{0, ""},
                                           BadCell{0, "   "}));

TEST_F(WijkScenarioForm, TheReferenceGridEditsCountsButNotDescriptions)
{
    wijk->InsertWN();
    // A reference building is hidden until it is made visible, and without this the grid would
    // have no row to edit.
    List().GetGebouw(0)->GetReferentie()->SetVisible(true);
    Show(*wijk->GetReferentie());
    // Starting from true, the first answer has to be set to false by the handler. The count then
    // has to turn it back to true, so neither answer can pass by being left alone.
    bool canEdit = true;
    form.Grid()->OnCanEditCell(1, Tfrm_WijkScenario::kColOmschrijving, canEdit);
    EXPECT_FALSE(canEdit);
    form.Grid()->OnCanEditCell(1, Tfrm_WijkScenario::kColAantal, canEdit);
    EXPECT_TRUE(canEdit);
    form.Grid()->OnCanEditCell(1, Tfrm_WijkScenario::kColCategorie, canEdit);
    EXPECT_FALSE(canEdit);
}

TEST_F(WijkScenarioForm, TheDialogAddsABuildingWithItsDescriptionCountAndBrothers)
{
    wijk->InsertWN();
    Show(Ontwerp());
    // The script takes the user's place while NewBuildingDialog is running the dialog, so the
    // defaults are checked before anything is filled in.
    TfrmNewGebouw::SetModalScript([](TfrmNewGebouw &dialog) {
        EXPECT_EQ(dialog.GetOmschrijving(), "<Nieuw gebouw>");
        EXPECT_EQ(dialog.GetCategory(), 0);
        EXPECT_EQ(dialog.GetAantal(), 1);
        // The dialog adds new buildings: a dwelling or a utility building.
        const auto *categorie = dialog.GetCategorieCombo();
        ASSERT_EQ(categorie->count(), 2);
        EXPECT_EQ(categorie->itemText(0), "Woning / Nieuw");
        EXPECT_EQ(categorie->itemText(1), "Utiliteit / Nieuw");
        dialog.SetOmschrijving(QStringLiteral("Boerderij"));
        dialog.SetCategory(ngUtiliteitNieuw);
        dialog.SetAantal(3);
        dialog.btnOKClick();
    });

    form.NewBuildingDialog();

    ASSERT_EQ(List().Count(), 2);
    TGebouw *added = List().GetGebouw(1);
    EXPECT_EQ(added->GetGebruiksFunctie()->GetGebouwType(), TGebouwType::UN);
    EXPECT_EQ(added->GetOntwerp()->GetDescription(), "Boerderij");
    EXPECT_EQ(Design(added)->GetBuildingCount(), 3);
    EXPECT_EQ(added->GetReferentie()->GetDescription(), "Referentie Boerderij");
    EXPECT_EQ(added->GetResultaat()->GetDescription(), "Resultaat Boerderij");
    // The existing building must keep its own count; the 3 from the dialog belongs to the new one
    // only.
    EXPECT_EQ(Design(List().GetGebouw(0))->GetBuildingCount(), 1);
    ExpectTreesParallel();
    EXPECT_EQ(Column(0).last(), "Boerderij");
    EXPECT_EQ(Column(2).last(), "Utiliteit / Nieuw");
    // The new building becomes the active row: 1, counted from 0 without the header, after the one
    // already there.
    EXPECT_EQ(form.GetActiveRow(), 1);
}

struct DialogKindCase {
    int Category;
    TGebouwType Kind;
};

class WijkScenarioDialogKind : public WijkScenarioForm,
                               public ::testing::WithParamInterface<DialogKindCase> {};

TEST_P(WijkScenarioDialogKind, AddsABuildingOfTheChosenCategoryOnEitherSide)
{
    const int category = GetParam().Category;
    // Both sides feed the same list, so the building added from the reference side comes after the
    // one added from the design side.
    for (TWijkScenario *side : {wijk->GetOntwerp(), wijk->GetReferentie()}) {
        Show(*side);
        TfrmNewGebouw::SetModalScript([category](TfrmNewGebouw &dialog) {
            dialog.SetOmschrijving(QStringLiteral("Nieuw"));
            dialog.SetCategory(category);
            dialog.btnOKClick();
        });
        // New buildings are appended, so the old count is the position of the new one.
        const int before = List().Count();
        form.NewBuildingDialog();
        ASSERT_EQ(List().Count(), before + 1);
        EXPECT_EQ(List().GetGebouw(before)->GetGebruiksFunctie()->GetGebouwType(), GetParam().Kind);
        ASSERT_FALSE(Column(2).isEmpty())
            << side->GetDescription().toStdString() << " rows " << form.GetGridData().size();
        // The category number from the dialog is also the index in the list of category names, so
        // the grid text can be checked without a table of its own.
        EXPECT_EQ(Column(2).last(), NieuwGebouwTypeList.Strings(category));
        ExpectTreesParallel();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WijkScenarioDialogKind,
                         ::testing::Values(DialogKindCase{ngWoningNieuw, TGebouwType::WN},
                                           DialogKindCase{ngUtiliteitNieuw, TGebouwType::UN}));

TEST_F(WijkScenarioForm, TheDialogRefusesBadEntriesKeepsThemAndCancelAddsNothing)
{
    Show(Ontwerp());
    // Two refusals follow, one for the description and one for the count, and each needs its own
    // OK.
    dialogs.Press(QStringLiteral("OK")).Press(QStringLiteral("OK"));
    TfrmNewGebouw::SetModalScript([](TfrmNewGebouw &dialog) {
        dialog.SetOmschrijving(QString());
        dialog.btnOKClick();
        // mrNone means the dialog has not been closed, so the user can correct the entry.
        EXPECT_EQ(dialog.GetModalResult(), TfrmNewGebouw::mrNone);
        dialog.SetOmschrijving(QStringLiteral("Toren"));
        dialog.GetAantalEdit()->setText(QStringLiteral("1001"));
        // setText clears the modified flag of a line edit, so it is set by hand to make 1001 count
        // as typed.
        dialog.GetAantalEdit()->setModified(true);
        dialog.btnOKClick();
        EXPECT_EQ(dialog.GetModalResult(), TfrmNewGebouw::mrNone);
        EXPECT_EQ(dialog.GetOmschrijving(), "Toren");
        dialog.btnAnnulerenClick();
    });

    form.NewBuildingDialog();

    EXPECT_EQ(List().Count(), 0);
    ASSERT_EQ(dialogs.AskedMessages().size(), 2);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, kGebouwOmschrijvingFout);
    EXPECT_EQ(dialogs.AskedMessages()[1].Body, kGebouwAantalFout);
}

TEST_F(WijkScenarioForm, AKindTheSideCannotAddLeavesTheOtherBuildingsAlone)
{
    wijk->InsertWN();
    Design(List().GetGebouw(0))->SetDescription(QStringLiteral("Rijtjes"));
    Show(Ontwerp());
    // With the handler gone, no building is added. The dialog's description and count then have no
    // new building to go to and must not end up on the last existing one.
    form.OnInsertUN = nullptr; // as if the side offered no utility building
    TfrmNewGebouw::SetModalScript([](TfrmNewGebouw &dialog) {
        dialog.SetOmschrijving(QStringLiteral("Kantoor"));
        dialog.SetCategory(ngUtiliteitNieuw);
        dialog.SetAantal(5);
        dialog.btnOKClick();
    });

    form.NewBuildingDialog();

    EXPECT_EQ(List().Count(), 1);
    EXPECT_EQ(Design(List().GetGebouw(0))->GetDescription(), "Rijtjes");
    EXPECT_EQ(Design(List().GetGebouw(0))->GetBuildingCount(), 1);
}

TEST_F(WijkScenarioForm, CopyAndDeleteActOnTheSelectedRowAndKeepTheTreesParallel)
{
    wijk->InsertWN();
    wijk->InsertWN();
    wijk->InsertWN();
    Design(List().GetGebouw(1))->SetDescription(QStringLiteral("Midden"));
    Design(List().GetGebouw(1))->SetBuildingCount(6);
    Design(List().GetGebouw(2))->SetDescription(QStringLiteral("Laatste"));
    List().GetGebouw(0)->GetOntwerp()->SetVisible(false);
    Show(Ontwerp());

    // Building 0 is hidden, so active row 0 is building 1.
    form.SetActiveRow(0); // "Midden", building 1
    form.CopyBuilding();
    ASSERT_EQ(List().Count(), 4);
    // The copy goes to the end of the list, takes the count of 6 along and gets a prefix before
    // its description.
    EXPECT_EQ(List().GetGebouw(3)->GetOntwerp()->GetDescription(), "Kopie van Midden");
    EXPECT_EQ(Design(List().GetGebouw(3))->GetBuildingCount(), 6);
    ExpectTreesParallel();
    Show(Ontwerp());
    EXPECT_EQ(Column(0), QStringList({"Midden", "Laatste", "Kopie van Midden"}));

    form.SetActiveRow(1); // "Laatste", building 2
    form.DeleteBuilding();
    ASSERT_EQ(List().Count(), 3);
    for (int i = 0; i < List().Count(); ++i)
        EXPECT_NE(List().GetGebouw(i)->GetOntwerp()->GetDescription(), "Laatste");
    ExpectTreesParallel();
    // There is no Show before this check: deleting has to refresh the grid by itself.
    EXPECT_EQ(Column(0), QStringList({"Midden", "Kopie van Midden"}));
}

} // namespace

// ---- In the main window ---------------------------------------------------------------------------------

class WijkFormsInMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("XDG_DATA_HOME", FDir.filePath(QStringLiteral("data")).toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        // User settings go to the temporary folder, so the main window neither reads nor changes
        // those of the person running the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FDir.filePath("settings"));
        TFactory::Register();
        // The singleton forms exist before the first project, as at start-up.
        FWijkForm = new Tfrm_Wijk;
        FScenarioForm = new Tfrm_WijkScenario;
        FMain = std::make_unique<TMainForm>();
        // The main window knows only root nodes; the factory handed over here decides which
        // project NewProject creates, so it has to be set first.
        FMain->SetProjectFactory(
            []() -> std::unique_ptr<TRootDataNode> { return TFactory::CreateProject(); });
        FMain->NewProject();
    }
    void TearDown() override
    {
        TfrmNewGebouw::SetModalScript(nullptr);
        FMain.reset(); // takes the docked forms along
        // If the main window has destroyed a form, its QPointer is null by now and delete does
        // nothing. A form that was never docked is still alive and is deleted here.
        delete FWijkForm.data();
        delete FScenarioForm.data();
    }

    // The cast is unchecked and relies on the project coming from TFactory::CreateProject, as set
    // in SetUp.
    TProject_UI &Project() const { return *static_cast<TProject_UI *>(FMain->Project()); }
    TWijk_UI &Wijk(int index = 0) const
    {
        return *static_cast<TWijk_UI *>(Project().GetKidList().DataNodes(index));
    }
    // Selecting goes through the tree as a click would, so the main window switches node and form
    // itself. A node without a tree item cannot be selected, which is checked first.
    void Select(TDataNode *node)
    {
        ASSERT_NE(node->GetTreeNode(), nullptr);
        FMain->Tree(0)->setCurrentItem(node->GetTreeNode());
        ASSERT_EQ(FMain->ActiveDataNode(), node);
    }

    QTemporaryDir FDir;
    TScriptedDialogs FDialogs;
    QPointer<Tfrm_Wijk> FWijkForm;
    QPointer<Tfrm_WijkScenario> FScenarioForm;
    std::unique_ptr<TMainForm> FMain;
};

TEST_F(WijkFormsInMainWindow, TheGridAddsAndDeletesBuildingsWhileTheTreeFollows)
{
    TWijkScenario *ontwerp = Wijk().GetOntwerp();
    Select(ontwerp);
    // Selecting the design node has to bring its form forward before the grid is used.
    EXPECT_FALSE(FScenarioForm->isHidden());
    TfrmNewGebouw::SetModalScript([](TfrmNewGebouw &dialog) {
        dialog.SetOmschrijving(QStringLiteral("Kantoor"));
        dialog.SetCategory(ngUtiliteitNieuw);
        dialog.SetAantal(2);
        dialog.btnOKClick();
    });

    FScenarioForm->NewBuildingDialog();

    ASSERT_EQ(Wijk().GetGebouwList().Count(), 1);
    TGebouw *building = Wijk().GetGebouwList().GetGebouw(0);
    EXPECT_EQ(building->GetOntwerp()->GetDescription(), "Kantoor");
    // A building in the list is not enough: it needs a tree item as well, or the user could not
    // reach it.
    EXPECT_NE(building->GetOntwerp()->GetTreeNode(), nullptr); // shown in the design tree
    ASSERT_EQ(FScenarioForm->GetGridData().size(), 1);
    EXPECT_EQ(FScenarioForm->GetGridData()[0].Aantal, 2);

    FScenarioForm->SetActiveRow(0);
    FScenarioForm->DeleteBuilding();
    EXPECT_EQ(Wijk().GetGebouwList().Count(), 0);
    EXPECT_TRUE(FScenarioForm->GetGridData().isEmpty());
}

TEST_F(WijkFormsInMainWindow, ADeletedNeighbourhoodIsNoLongerTheActiveNode)
{
    Project().Insert();
    // Insert is followed by filling the tree, so that the second neighbourhood has the tree item
    // Select needs.
    Project().FillTreeView(nullptr);
    ASSERT_EQ(Project().GetWijkCount(), 2);
    TWijk_UI *second = &Wijk(1);
    Select(second);
    EXPECT_FALSE(FWijkForm->isHidden());

    second->DeleteInTree();

    EXPECT_EQ(Project().GetWijkCount(), 1);
    // Only the addresses are compared, as the neighbourhood is no longer part of the project. The
    // main window must have moved to another node during the deletion.
    EXPECT_NE(FMain->ActiveDataNode(), static_cast<TDataNode *>(second));
    // Leaving the node now selected reads a form that still belongs to a living node.
    Select(&Project());
}
