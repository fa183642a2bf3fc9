// SearchReplaceTest.cpp
#include "app/VdFSearchReplace.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "support/MaterialTestCatalogue.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A building scenario stand-in that holds one building materials module.
class ScenarioNode final : public TDataNode {
public:
    ScenarioNode() : TDataNode(nullptr) { SetDescription(QStringLiteral("Ontwerp")); }
};

// Each test gets a fresh scenario with one materials module, and drives the real search window
// through a script instead of a waiting modal loop. Answers to the message boxes must be queued on
// a TScriptedDialogs before Run is called, because the questions come up while Run is busy.
class SearchReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBouwdeelParts();
        // The global is pointed at this test's own form, since the fixture object, and Form with
        // it, is new for every test. The tests read the selected row and the grid back from Form.
        frm_BouwdeelAll = &Form;
        Pane.setLayout(new QVBoxLayout);
        // The module brings its parts with it: the tests fetch parts 0, 1, 3 and 4 without adding
        // one.
        Module = new TMatModule_Geb(&Scenario);
        Scenario.InsertKid(Module);
    }

    // The script is static and outlives Run, while its lambda refers to Run's locals. Clearing it
    // keeps a later test from calling into a finished one.
    void TearDown() override { TfrmSearchReplace::SetModalScript({}); }

    // The index counts from 0 and must name an existing part of the UI type. For another type the
    // cast gives null, which the callers do not check for.
    TBouwdeel_UI *Part(int index) const
    {
        return dynamic_cast<TBouwdeel_UI *>(Module->GetBouwDeelList().GetBouwdeel(index));
    }

    // The part's list takes over the line. The pointer returned is for setting further fields, as
    // the test on kept values does before it replaces the line.
    TBouwDeelMat *AddLine(TBouwdeel *part, const QString &code, double quantity = 1.0)
    {
        auto line = std::make_unique<TBouwDeelMat>();
        line->SetProduct(Catalogue.Product(code));
        line->SetHoeveelheid(quantity);
        return part->GetBouwDeelmatList().Add(std::move(line));
    }

    QString Code(int part, int line) const
    {
        return Part(part)->GetBouwDeelmatList().GetBouwdeelMat(line)->GetProductCode();
    }

    // Opens the command on the node and presses OK with the codes given; answers what the window showed.
    struct Shown {
        // The fields keep these defaults when the window never opens, so an empty caption means
        // the script did not run.
        QString Caption;
        QString ZoekMateriaal;
        bool VervangenVisible = false;
        int Result = 0;
    };
    // The proposed code is recorded before zoek is filled in, so ZoekMateriaal is what the window
    // offered and not what the test typed. An empty vervang or zoek leaves the window's own
    // proposal standing.
    Shown Run(TDataNode *node, bool ookVervangen, const QString &vervang = QString(),
              const QString &zoek = QString())
    {
        Shown shown;
        TfrmSearchReplace::SetModalScript([&](TfrmSearchReplace &form) {
            shown.Caption = form.windowTitle();
            shown.ZoekMateriaal = form.GetZoekMateriaal();
            shown.VervangenVisible = form.GetVervangenPanel()->isVisible();
            if (!zoek.isEmpty())
                form.SetZoekMateriaal(zoek);
            if (!vervang.isEmpty())
                form.SetVervangMateriaal(vervang);
            form.GetOKButton()->click();
            // Read straight after the click, so a refused OK shows up as mrNone.
            shown.Result = form.GetModalResult();
        });
        ExecuteSearchReplace(node, ookVervangen);
        return shown;
    }

    // Declared first, so the catalogue is built before the form and the scenario and is destroyed
    // after them.
    TMaterialCatalogueScope Catalogue;
    QWidget Pane;
    Tfrm_BouwdeelAll Form;
    ScenarioNode Scenario;
    TMatModule_Geb *Module = nullptr;
};

TEST_F(SearchReplace, WindowShowsTheReplacePanelOnlyWhenReplacing)
{
    TfrmSearchReplace form;
    // A child of a hidden window never counts as visible, so without this the check after
    // SetOokVervangen would fail.
    form.show();
    EXPECT_EQ(form.windowTitle(), "Zoeken");
    EXPECT_FALSE(form.GetVervangenPanel()->isVisible());
    EXPECT_EQ(form.GetZoekMateriaal(), "S00003");
    EXPECT_EQ(form.GetVervangMateriaal(), "S00003");
    EXPECT_EQ(form.GetZoekMatPanel()->text(), "Onbekend");
    EXPECT_EQ(form.GetVervangMatPanel()->text(), "Onbekend");
    EXPECT_EQ(form.GetAnnulerenButton()->text(), "Annuleren");
    form.SetOokVervangen(true);
    EXPECT_EQ(form.windowTitle(), "Zoek en Vervang");
    EXPECT_TRUE(form.GetVervangenPanel()->isVisible());
    EXPECT_NE(form.findChild<TtolvernStringEdit *>("dseVervangenDoor"), nullptr);
    EXPECT_NE(form.findChild<TtolvernGroupBox *>("rzPnlVervangen"), nullptr);
}

TEST_F(SearchReplace, ACodeLongerThanSixCharactersCannotBeTyped)
{
    TfrmSearchReplace form;
    TtolvernStringEdit *edit = form.GetZoekenNaarEdit();
    // The field starts out holding S00003. Left in place, it would give the expected text even if
    // every key were refused.
    edit->clear();
    for (const char c : std::string("S0000312")) {
        const QString text(QChar::fromLatin1(c));
        // The edit inserts the event's text and not its key code, so Key_A serves for every
        // character. Of the eight sent, the first six make S00003 and the last two, 1 and 2, are
        // dropped.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(form.GetZoekMateriaal(), "S00003");
}

TEST_F(SearchReplace, OnTheModuleTheDefaultCodeIsProposed)
{
    TScriptedDialogs dialogs;
    const Shown shown = Run(Module, false);
    EXPECT_EQ(shown.Caption, "Zoeken");
    EXPECT_EQ(shown.ZoekMateriaal, "S00003");
    EXPECT_FALSE(shown.VervangenVisible);
    EXPECT_EQ(shown.Result, TfrmSearchReplace::mrOk);
}

TEST_F(SearchReplace, OnAPartTheSelectedLinesCodeIsProposed)
{
    AddLine(Part(1), "EEN1");
    AddLine(Part(1), "TWEE2");
    Part(1)->ShowForm(&Pane);
    // Here 1 picks the second line, TWEE2. GetActiveRow, in the grid test further down, answers 2
    // for a second line.
    Form.SetActiveRow(1);
    TScriptedDialogs dialogs;
    dialogs.Press("Nee");
    const Shown shown = Run(Part(1), false);
    EXPECT_EQ(shown.ZoekMateriaal, "TWEE2");
    // The search found the line, showed it and asked on.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Caption, "Bevestigen");
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "Volgende zoeken?");
    EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, QStringList({"Ja", "Nee"}));
}

TEST_F(SearchReplace, OnAPartWithoutLinesTheDefaultCodeIsProposed)
{
    Part(0)->ShowForm(&Pane);
    TScriptedDialogs dialogs;
    EXPECT_EQ(Run(Part(0), false).ZoekMateriaal, "S00003");
}

TEST_F(SearchReplace, SearchWithoutReplaceAsksPerMatchAndStopsOnNee)
{
    AddLine(Part(1), "EEN1");
    AddLine(Part(1), "TWEE2");
    AddLine(Part(1), "EEN1");
    AddLine(Part(4), "EEN1");
    TScriptedDialogs dialogs;
    // Three lines hold EEN1. "Ja" moves on from the first, "Nee" stops at the second, and the one
    // in part 4 is never asked about: two questions.
    dialogs.Press("Ja").Press("Nee");
    // The replacement field still holds its default: with replace off it is emptied, nothing changes.
    Run(Module, false, QString(), "EEN1");
    EXPECT_EQ(dialogs.AskedMessages().size(), 2);
    EXPECT_EQ(Code(1, 0), "EEN1");
    EXPECT_EQ(Code(4, 0), "EEN1");
}

struct ReplaceCase {
    std::vector<const char *> answers; // nullptr closes the dialog
    // Lower than the three matches when "Alles" or "Annuleren" ends the asking early.
    int questions;
    std::vector<const char *> codes; // the codes afterwards: facade lines 0 and 1, roof line 0
};

class SearchReplaceAnswers : public SearchReplace, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SearchReplaceAnswers, EachAnswerDoesItsPart)
{
    const ReplaceCase &c = GetParam();
    AddLine(Part(1), "EEN1");
    // A line that does not match, between two that do: it must raise no question and keep its
    // code.
    AddLine(Part(1), "GEEN");
    AddLine(Part(1), "EEN1");
    AddLine(Part(4), "EEN1");
    TScriptedDialogs dialogs;
    for (const char *answer : c.answers) {
        if (answer)
            dialogs.Press(QString::fromUtf8(answer));
        else
            dialogs.CloseBox();
    }
    Run(Module, true, "TWEE2", "EEN1");
    // An assertion and not an expectation, because the lines below index the first message.
    ASSERT_EQ(dialogs.AskedMessages().size(), c.questions);
    EXPECT_EQ(dialogs.AskedMessages()[0].Caption, "Bevestigen");
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "Product EEN1 vervangen door TWEE2?");
    EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, QStringList({"Ja", "Nee", "Annuleren", "Alles"}));
    EXPECT_EQ(Code(1, 0), QString::fromUtf8(c.codes[0]));
    EXPECT_EQ(Code(1, 1), "GEEN");
    EXPECT_EQ(Code(1, 2), QString::fromUtf8(c.codes[1]));
    EXPECT_EQ(Code(4, 0), QString::fromUtf8(c.codes[2]));
}

// "Alles" replaces the current match and those after it without asking, but not one already passed
// over: "Nee", "Alles" gives EEN1, TWEE2, TWEE2 after two questions. "Annuleren" leaves the
// current match and the rest, yet keeps what was replaced before it. Closing the box skips one
// match as "Nee" does, and the search goes on.
INSTANTIATE_TEST_SUITE_P(Cases, SearchReplaceAnswers,
                         ::testing::Values(ReplaceCase{{"Ja", "Ja", "Ja"}, 3, {"TWEE2", "TWEE2", "TWEE2"}},
                                           ReplaceCase{{"Nee", "Ja", "Nee"}, 3, {"EEN1", "TWEE2", "EEN1"}},
                                           ReplaceCase{{"Alles"}, 1, {"TWEE2", "TWEE2", "TWEE2"}},
                                           ReplaceCase{{"Nee", "Alles"}, 2, {"EEN1", "TWEE2", "TWEE2"}},
                                           ReplaceCase{{"Ja", "Annuleren"}, 2, {"TWEE2", "EEN1", "EEN1"}},
                                           ReplaceCase{
                                               {nullptr, "Ja", "Ja"}, 3, {"EEN1", "TWEE2", "TWEE2"}}));

TEST_F(SearchReplace, AReplacedLineKeepsQuantityBoundaryRemarkAndShell)
{
    TBouwDeelMat *line = AddLine(Part(1), "EEN1", 12.5);
    line->SetBegrenzing(5);
    line->SetSchil(true);
    line->SetOpmerkingen("zuidgevel");
    // Taken before the replacement, after which the old line should no longer be relied on.
    const int oldId = line->GetID();
    TScriptedDialogs dialogs;
    dialogs.Press("Ja");
    Run(Module, true, "TWEE2", "EEN1");
    // Fetched again by position: the replacement stands in the same place but is a line with an id
    // of its own.
    const TBouwDeelMat *replaced = Part(1)->GetBouwDeelmatList().GetBouwdeelMat(0);
    EXPECT_EQ(replaced->GetProductCode(), "TWEE2");
    EXPECT_DOUBLE_EQ(replaced->GetHoeveelheid(), 12.5);
    EXPECT_EQ(replaced->GetBegrenzing(), 5);
    EXPECT_TRUE(replaced->GetSchil());
    EXPECT_EQ(replaced->GetOpmerkingen(), "zuidgevel");
    EXPECT_DOUBLE_EQ(replaced->GetDimValue(1), 50.0);
    EXPECT_NE(replaced->GetID(), oldId);
}

TEST_F(SearchReplace, AReplacementTheCatalogueDoesNotKnowIsRefused)
{
    AddLine(Part(1), "EEN1");
    TScriptedDialogs dialogs;
    // Answers the refusal message. It is the only one expected, so the question whether to replace
    // EEN1 never comes up.
    dialogs.PressEnter();
    const Shown shown = Run(Module, true, "XX9", "EEN1");
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body, "Product XX9 staat niet in de catalogus.");
    EXPECT_EQ(shown.Result, TfrmSearchReplace::mrNone);
    EXPECT_EQ(Code(1, 0), "EEN1");
}

TEST_F(SearchReplace, TheReplacedLineIsShownInTheGridOfItsPart)
{
    AddLine(Part(1), "GEEN");
    AddLine(Part(1), "EEN1");
    Part(1)->ShowForm(&Pane);
    TScriptedDialogs dialogs;
    dialogs.Press("Ja");
    Run(Part(1), true, "TWEE2", "EEN1");
    // Row 0 of the grid is not a line, so the second line, index 1 in the part's list, is row 2.
    EXPECT_EQ(Form.GetActiveRow(), 2);
    EXPECT_EQ(Form.GetGrid()->Cells(0, 2), "TWEE2");
}

TEST_F(SearchReplace, OnlyMaterialsModulesAndTheirPartsCanBeSearched)
{
    EXPECT_TRUE(CanSearchMaterials(Module));
    EXPECT_TRUE(CanSearchMaterials(Part(3)));
    EXPECT_FALSE(CanSearchMaterials(&Scenario));
    EXPECT_FALSE(CanSearchMaterials(nullptr));
    TScriptedDialogs dialogs;
    int shown = 0;
    // Only counts openings. A count of 0 shows that the command itself turns the scenario node
    // away before any window appears.
    TfrmSearchReplace::SetModalScript([&](TfrmSearchReplace &) { ++shown; });
    ExecuteSearchReplace(&Scenario, true);
    EXPECT_EQ(shown, 0);
}

} // namespace
