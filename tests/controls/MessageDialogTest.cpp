/*
 * Checks the message dialogs on two levels. Some tests build the dialog and measure it, or open it
 * modally and let a queued callback press its buttons and keys; the others install a script that
 * answers in place of the person and records what was asked. Buttons are known by their index from
 * 0, and -1 is the answer for cancelling, Escape and the close box. The application title, the
 * help handler and the override cursor are shared by the whole process, so a test that sets one
 * puts it back.
 */
#include "controls/F_MsgDlg.h"
#include "core/VdDialogs.h"

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The tests rely on the order: Ja is 0, Nee is 1 and Annuleren is 2.
const QStringList kJaNeeAnnuleren{QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")};
const QString kSaveQuestion = QStringLiteral("Wilt u het huidige project eerst opslaan?");

// Runs `show` (which opens a real modal dialog) and, once the dialog is up, lets `act` play the person.
// A dialog that `act` leaves open is closed afterwards, so no test can hang on it.
struct TDialogRun {
    // Differs from -1, which is a real answer of the dialog.
    int Result = -2;
    // Tells whether the dialog was still visible when the callback had finished, before RunDialog
    // closed it.
    bool StayedOpen = false;
};

// The modal call blocks until the dialog is closed, so the person's part has to be queued
// beforehand and runs inside the dialog's own event loop.
TDialogRun RunDialog(const std::function<void(TfrmMessageDialog &)> &act, const std::function<int()> &show)
{
    TDialogRun run;
    bool acted = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            acted = true;
            // The call that opens the dialog gives no access to it, so it is looked up as the
            // active modal window.
            auto *dialog = qobject_cast<TfrmMessageDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no message dialog is open";
                return;
            }
            act(*dialog);
            // Read before the close below. A dialog closed here answers -1, so a test that expects
            // it to stay open sees -1 as its result too.
            run.StayedOpen = dialog->isVisible();
            if (run.StayedOpen)
                dialog->close();
        },
        Qt::QueuedConnection);
    run.Result = show();
    // If no event loop ran, the queued callback is still waiting and refers to the locals of this
    // function. It is delivered here, before they disappear, and then reports that no dialog is
    // open.
    if (!acted)
        QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(acted);
    return run;
}

void PressKey(QWidget &target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
}

// Keys go to the widget with the focus, as with real typing; Qt passes a key that this widget
// ignores on to its parent, up to the dialog.
QWidget &KeyTarget(TfrmMessageDialog &dialog)
{
    return dialog.focusWidget() ? *dialog.focusWidget() : dialog;
}

int ShowSaveQuestion(int cancelButton)
{
    // The empty caption asks for the application title. The two zeros are the help context and the
    // default button, here Ja.
    return MessageDialogQuestion(QString(), kSaveQuestion, kJaNeeAnnuleren, 0, 0, cancelButton);
}

bool At96Dpi()
{
    // The probe is never shown; creating it is enough to ask for the resolution.
    TfrmMessageDialog probe;
    return probe.logicalDpiX() == 96;
}

} // namespace

// ---- the real dialog ---------------------------------------------------------------------------------

struct ButtonRowCase {
    QStringList Buttons;
    // Expected left edges in the order of the captions. Neighbours lie 76 apart, a button of 68
    // and a gap of 8: 75, 151, 227. A single button is centred instead: 116 plus half of 68 is
    // 150, the middle of 300.
    std::vector<int> Lefts;
    int DialogWidth;
};

class MessageDialogButtonRow : public ::testing::TestWithParam<ButtonRowCase> {};

TEST_P(MessageDialogButtonRow, PlacesTheButtonsOfTheDesign)
{
    if (!At96Dpi())
        GTEST_SKIP() << "the design positions hold at 96 pixels per inch";
    const ButtonRowCase &c = GetParam();
    TfrmMessageDialog dialog;
    // A body of one line, so that the height remains the 113 of the design.
    dialog.SetBody(QStringLiteral("Kort."));
    dialog.SetButtons(c.Buttons);
    // Stops the test here on a different count, since the loop below indexes the buttons by the
    // expected positions.
    ASSERT_EQ(dialog.ButtonArray().size(), c.Lefts.size());
    for (size_t i = 0; i < c.Lefts.size(); ++i) {
        const QRect geometry = dialog.ButtonArray()[i]->geometry();
        EXPECT_EQ(geometry.left(), c.Lefts[i]) << "button " << i;
        EXPECT_EQ(geometry.top(), 87) << "button " << i;
        EXPECT_EQ(geometry.width(), 68);
    }
    EXPECT_EQ(dialog.width(), c.DialogWidth);
    EXPECT_EQ(dialog.height(), 113);
    const QGroupBox *panel = dialog.findChild<QGroupBox *>(QStringLiteral("MessagePanel"));
    ASSERT_NE(panel, nullptr);
    // The panel follows the dialog when it widens: 292 at a width of 300, and 301 at 309.
    EXPECT_EQ(panel->width(), c.DialogWidth - 8);
}

void PrintTo(const ButtonRowCase &c, std::ostream *os)
{
    *os << c.Buttons.join(QLatin1Char('/')).toStdString();
}

// Captions that fit the design's button width, as Dutch captions of the program do.
INSTANTIATE_TEST_SUITE_P(
    OneToFour, MessageDialogButtonRow,
    ::testing::Values(ButtonRowCase{{QStringLiteral("OK")}, {116}, 300},
                      ButtonRowCase{{QStringLiteral("Ja"), QStringLiteral("Nee")}, {151, 227}, 300},
                      ButtonRowCase{{QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Alles")},
                                    {75, 151, 227},
                                    300},
                      // Four buttons would start at -1: the dialog widens by 9 and the row starts at 6.
                      ButtonRowCase{{QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Stop"),
                                     QStringLiteral("Alles")},
                                    {6, 82, 158, 234},
                                    309}),
    [](const ::testing::TestParamInfo<ButtonRowCase> &info) {
        // The index counts from 0 and the rows are ordered by size, so the number in the name is
        // also the number of buttons.
        return "Buttons" + std::to_string(info.index + 1);
    });

TEST(MessageDialog, AWideCaptionWidensEveryButtonAndTheRowStaysInside)
{
    TfrmMessageDialog dialog;
    dialog.SetButtons({QStringLiteral("Ja"), QStringLiteral("Alle producten vervangen"),
                       QStringLiteral("Nee"), QStringLiteral("Annuleren")});
    const auto &buttons = dialog.ButtonArray();
    // The longest caption sets the width for the whole row.
    const QPushButton *wide = buttons[1];
    EXPECT_GE(wide->width(), wide->fontMetrics().horizontalAdvance(wide->text()));
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->width(), wide->width());
        EXPECT_GE(buttons[i]->x(), 0);
        EXPECT_LE(buttons[i]->geometry().right(), dialog.width());
        if (i > 0) {
            // right() is the last pixel inside a button, so buttons that touch would pass and
            // buttons that overlap fail.
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());
        }
    }
}

struct PressCase {
    int Buttons;
    // Index of the button that answers -1 instead of its own index. Neither 0 nor an index past
    // the last button has that effect.
    int Cancel;
    int Pressed;
    int Expected;
};

class MessageDialogPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(MessageDialogPress, AnswersTheIndexOfThePressedButton)
{
    const PressCase &c = GetParam();
    QStringList captions;
    // Captions count from 1 and indexes from 0: Pressed 2 clicks the button Knop 3.
    for (int i = 0; i < c.Buttons; ++i)
        captions << QStringLiteral("Knop %1").arg(i + 1);
    // The click is handled at once and must close the dialog by itself, which StayedOpen confirms
    // afterwards.
    const TDialogRun run =
        RunDialog([&](TfrmMessageDialog &dialog) { dialog.ButtonArray()[c.Pressed]->click(); },
                  [&] {
                      return MessageDialogInfo(QStringLiteral("Test"), QStringLiteral("Tekst"), captions, 0,
                                               0, c.Cancel);
                  });
    EXPECT_EQ(run.Result, c.Expected);
    EXPECT_FALSE(run.StayedOpen);
}

void PrintTo(const PressCase &c, std::ostream *os)
{
    *os << c.Buttons << " buttons, cancel " << c.Cancel << ", press " << c.Pressed;
}

// Two rows show the rule on the same dialog of three buttons with cancel index 2: pressing 1
// answers 1, and pressing 2 answers -1. In the row of four with cancel index 0, pressing button 0
// still answers 0, so the first button does not act as a cancel button.
INSTANTIATE_TEST_SUITE_P(OneToFour, MessageDialogPress,
                         ::testing::Values(PressCase{1, kNoCancelButton, 0, 0},
                                           PressCase{2, kNoCancelButton, 1, 1}, PressCase{2, 1, 1, -1},
                                           PressCase{3, 2, 0, 0}, PressCase{3, 2, 1, 1},
                                           PressCase{3, 2, 2, -1}, PressCase{4, kNoCancelButton, 3, 3},
                                           PressCase{4, 255, 3, 3}, PressCase{4, 0, 0, 0},
                                           // a cancel index outside the buttons is ignored
                                           PressCase{3, 3, 2, 2}));

TEST(MessageDialog, SaveQuestionShowsTheProgramTitleAndFocusesJa)
{
    // The question is asked with an empty caption, so this title must appear in the window.
    SetApplicationTitle(QStringLiteral("Ardeko stofwijzer"));
    QString caption;
    QString focused;
    const TDialogRun run = RunDialog(
        [&](TfrmMessageDialog &dialog) {
            caption = dialog.windowTitle();
            // Caption and focus are read before the click, while the dialog is still up.
            if (auto *button = qobject_cast<QPushButton *>(dialog.focusWidget()))
                focused = button->text();
            dialog.ButtonArray()[0]->click();
        },
        [] { return ShowSaveQuestion(2); });
    // Put back before the checks, so that later tests do not inherit the title.
    SetApplicationTitle(QString());
    EXPECT_EQ(run.Result, 0);
    EXPECT_EQ(caption, QStringLiteral("Ardeko stofwijzer"));
    EXPECT_EQ(focused, QStringLiteral("Ja"));
}

TEST(MessageDialog, EscapeAndTheCloseBoxAnswerMinusOne)
{
    const TDialogRun escape =
        RunDialog([](TfrmMessageDialog &dialog) { PressKey(KeyTarget(dialog), Qt::Key_Escape); },
                  [] { return ShowSaveQuestion(2); });
    EXPECT_EQ(escape.Result, -1);
    EXPECT_FALSE(escape.StayedOpen);

    // The close box works even without a cancel button, unlike Escape in the next test.
    const TDialogRun close = RunDialog([](TfrmMessageDialog &dialog) { dialog.close(); },
                                       [] { return ShowSaveQuestion(kNoCancelButton); });
    EXPECT_EQ(close.Result, -1);
}

TEST(MessageDialog, EscapeDoesNothingWithoutACancelButton)
{
    // An index of 0 or one beyond the buttons counts as having no cancel button, so Escape has
    // nothing to press.
    for (const int cancel : {kNoCancelButton, 0, 255}) {
        const TDialogRun run =
            RunDialog([](TfrmMessageDialog &dialog) { PressKey(KeyTarget(dialog), Qt::Key_Escape); },
                      [&] { return ShowSaveQuestion(cancel); });
        EXPECT_TRUE(run.StayedOpen) << "cancel " << cancel;
        // This -1 comes from RunDialog closing the dialog that Escape left open.
        EXPECT_EQ(run.Result, -1);
    }
}

TEST(MessageDialog, EnterPressesTheDefaultButton)
{
    const TDialogRun run =
        RunDialog([](TfrmMessageDialog &dialog) { PressKey(KeyTarget(dialog), Qt::Key_Return); },
                  [] {
                      // The default is button 1, Nee. The result 1 shows that Enter follows the
                      // default and does not simply take the first button.
                      return MessageDialogQuestion(QStringLiteral("Vraag"), kSaveQuestion,
                                                   {QStringLiteral("Ja"), QStringLiteral("Nee")}, 0, 1,
                                                   kNoCancelButton);
                  });
    EXPECT_EQ(run.Result, 1);
}

TEST(MessageDialog, AnEmptyButtonListShowsOneCentredOk)
{
    QStringList captions;
    int left = -1;
    const TDialogRun run = RunDialog(
        [&](TfrmMessageDialog &dialog) {
            for (const QPushButton *button : dialog.ButtonArray())
                captions << button->text();
            // The middle of the button, not its edge; it is compared with 150, half the design
            // width, with one pixel of play for rounding.
            left = dialog.ButtonArray()[0]->x() + dialog.ButtonArray()[0]->width() / 2;
            dialog.ButtonArray()[0]->click();
        },
        [] { return MessageDialogWarning(QStringLiteral("Let op"), QStringLiteral("Iets"), {}); });
    EXPECT_EQ(run.Result, 0);
    EXPECT_EQ(captions, QStringList{QStringLiteral("OK")});
    EXPECT_NEAR(left, 150, 1);
}

TEST(MessageDialog, DollarBreaksTheLineAndATallBodyGrowsTheDialog)
{
    TfrmMessageDialog shortDialog;
    shortDialog.SetBody(QStringLiteral("Eerste$Tweede"));
    shortDialog.SetButtons({QStringLiteral("OK")});
    const auto *body = shortDialog.findChild<QLabel *>(QStringLiteral("lblBody"));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), QStringLiteral("Eerste\nTweede"));
    // Two lines still fit the design, so this height serves as the starting point for both
    // comparisons below.
    const int shortHeight = shortDialog.height();
    const int shortTop = shortDialog.ButtonArray()[0]->y();

    TfrmMessageDialog tallDialog;
    tallDialog.SetBody(QStringLiteral("een$twee$drie$vier$vijf$zes$zeven$acht$negen$tien"));
    tallDialog.SetButtons({QStringLiteral("OK")});
    const auto *tallBody = tallDialog.findChild<QLabel *>(QStringLiteral("lblBody"));
    const int grown = tallDialog.height() - shortHeight;
    EXPECT_GT(grown, 0);
    // The button moves down by exactly the growth, which keeps its distance to the bottom edge.
    EXPECT_EQ(tallDialog.ButtonArray()[0]->y() - shortTop, grown);
    // A wrapping label needs a height that depends on its width; with less, the last lines would
    // be cut off.
    EXPECT_GE(tallBody->height(), tallBody->heightForWidth(tallBody->width()));
    // Growing after the buttons exist moves them down by the same amount.
    TfrmMessageDialog late;
    late.SetButtons({QStringLiteral("OK")});
    const int before = late.ButtonArray()[0]->y();
    late.SetBody(QStringLiteral("een$twee$drie$vier$vijf$zes$zeven$acht$negen$tien"));
    // The height before the body was set is not measured here. The sum uses shortHeight for it, so
    // it also requires that a dialog without a body is as high as one with two lines.
    EXPECT_EQ(late.ButtonArray()[0]->y() - before, late.height() - shortHeight);
}

TEST(MessageDialog, ALongWordWrapsInsteadOfRunningOutOfTheDialog)
{
    TfrmMessageDialog dialog;
    // A run of 120 letters without a space, which ordinary wrapping at word boundaries could not
    // break.
    const QString path = QStringLiteral("/home/gebruiker/projecten/") + QString(120, QLatin1Char('x')) +
                         QStringLiteral(".lumo");
    dialog.SetBody(QStringLiteral("Het bestand ") + path + QStringLiteral(" kan niet worden geopend."));
    const auto *body = dialog.findChild<QLabel *>(QStringLiteral("lblBody"));
    // More than three lines of text means that the word itself was split over several lines.
    EXPECT_GT(body->height(), 3 * body->fontMetrics().height());
}

TEST(MessageDialog, TextFromDataIsShownAsPlainText)
{
    TfrmMessageDialog dialog;
    const QString markup = QStringLiteral("<b>Gevel</b> & <i>dak</i> <img src=x>");
    dialog.SetBody(markup);
    const auto *body = dialog.findChild<QLabel *>(QStringLiteral("lblBody"));
    // A label left to detect the format would take this text for markup, and text() would return
    // the same string either way. The format is therefore checked separately.
    EXPECT_EQ(body->textFormat(), Qt::PlainText);
    EXPECT_EQ(body->text(), markup);
}

TEST(MessageDialog, HelpButtonComesLastOpensItsTopicAndLeavesTheDialogOpen)
{
    std::vector<int> topics;
    // The handler writes into a local of this test, so it has to be removed before the test ends.
    SetHelpHandler([&](int context) { topics.push_back(context); });
    QStringList captions;
    const TDialogRun run = RunDialog(
        [&](TfrmMessageDialog &dialog) {
            for (const QPushButton *button : dialog.ButtonArray())
                captions << button->text();
            // The Help button is expected behind the given buttons, so the last one is clicked.
            dialog.ButtonArray().back()->click();
        },
        [] {
            // The context 12 makes the Help button appear, and the same number must reach the
            // handler.
            return MessageDialogInfo(QStringLiteral("Info"), QStringLiteral("Tekst"),
                                     {QStringLiteral("Ja"), QStringLiteral("Nee")}, 12);
        });
    SetHelpHandler(nullptr);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Help")}));
    EXPECT_EQ(topics, std::vector<int>{12});
    // Help is no answer: the dialog waits on, and RunDialog has to close it.
    EXPECT_TRUE(run.StayedOpen);
}

TEST(MessageDialog, RestoresTheCursorItFound)
{
    // Qt keeps override cursors as a stack. The dialog may put its own on top, but must take
    // exactly that one off again.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A start value that matches neither cursor of the test, so a callback that never ran is
    // noticed.
    Qt::CursorShape during = Qt::BlankCursor;
    RunDialog(
        [&](TfrmMessageDialog &dialog) {
            during = QGuiApplication::overrideCursor()->shape();
            dialog.ButtonArray()[0]->click();
        },
        [] { return MessageDialogError(QStringLiteral("Fout"), QStringLiteral("Mis"), {}); });
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Removes the wait cursor this test put on the stack.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(during, Qt::ArrowCursor);
}

// ---- the script that stands in for the person -----------------------------------------------------------

TEST(DialogScript, RecordsWhatWasAskedAsThePersonSeesIt)
{
    SetApplicationTitle(QStringLiteral("Ardeko stofwijzer"));
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("Nee"));
    // Nee has index 1. It is not the cancel button, so the index itself is the answer.
    EXPECT_EQ(MessageDialogQuestion(QString(), QStringLiteral("Eerst$daarna"), kJaNeeAnnuleren, 0, 0, 2), 1);
    SetApplicationTitle(QString());
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &asked = dialogs.AskedMessages().constFirst();
    EXPECT_EQ(asked.MessageType, TMessageType::MtQuestion);
    EXPECT_EQ(asked.Caption, QStringLiteral("Ardeko stofwijzer"));
    // The request is recorded with the dollar already turned into a line break.
    EXPECT_EQ(asked.Body, QStringLiteral("Eerst\ndaarna"));
    EXPECT_EQ(asked.Buttons, kJaNeeAnnuleren);
    EXPECT_EQ(asked.CancelIndex(), 2);
}

struct ScriptCase {
    const char *Name;
    // Takes the base class, so a row can fill the TScriptedDialogs of the test without knowing it.
    std::function<void(TDialogScript &)> Answer;
    int Cancel;
    int Expected;
};

void PrintTo(const ScriptCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DialogScriptAnswers : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(DialogScriptAnswers, AnswerAsTheDialogWould)
{
    const ScriptCase &c = GetParam();
    TScriptedDialogs dialogs;
    c.Answer(dialogs);
    // The default button is 1, so Enter must answer differently from both Ja and the cancel
    // button.
    EXPECT_EQ(MessageDialogWarning(QStringLiteral("Let op"), kSaveQuestion, kJaNeeAnnuleren, 0, 1, c.Cancel),
              c.Expected);
}

// Annuleren has index 2 in each row. Pressed as the cancel button it answers -1, and without a
// cancel button it answers 2. Press accepts a caption or an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogScriptAnswers,
    ::testing::Values(
        ScriptCase{"Ja", [](TDialogScript &s) { s.Press(QStringLiteral("Ja")); }, 2, 0},
        ScriptCase{"Annuleren", [](TDialogScript &s) { s.Press(QStringLiteral("Annuleren")); }, 2, -1},
        ScriptCase{"AnnulerenNoCancel", [](TDialogScript &s) { s.Press(2); }, kNoCancelButton, 2},
        ScriptCase{"Enter", [](TDialogScript &s) { s.PressEnter(); }, 2, 1},
        ScriptCase{"Escape", [](TDialogScript &s) { s.PressEscape(); }, 2, -1},
        ScriptCase{"CloseBox", [](TDialogScript &s) { s.CloseBox(); }, kNoCancelButton, -1}),
    [](const ::testing::TestParamInfo<ScriptCase> &info) { return std::string(info.param.Name); });

TEST(DialogScript, AQuestionWithoutAFittingAnswerIsAProblemAndAborts)
{
    TDialogScript script;
    // The script is installed by hand, and the problems it gathers are themselves the expected
    // result.
    SetDialogScript(&script);
    // Three answers for four questions: an unknown caption, an Escape, and a file name where a
    // button is needed. The fourth question finds nothing left.
    script.Press(QStringLiteral("Misschien")).PressEscape().ChooseFile(QStringLiteral("/tmp/a.lumo"));
    EXPECT_EQ(ShowSaveQuestion(2), -1);               // no such button
    EXPECT_EQ(ShowSaveQuestion(kNoCancelButton), -1); // Escape without a cancel button
    EXPECT_EQ(ShowSaveQuestion(2), -1);               // a file answer for a question
    EXPECT_EQ(ShowSaveQuestion(2), -1);               // nothing left
    // The script is a local object, so it is taken out before it goes out of scope.
    SetDialogScript(nullptr);
    EXPECT_EQ(script.Problems().size(), 4);
    // An answer that does not fit is still used up, so it cannot slip through to a later question.
    EXPECT_EQ(script.PendingAnswers(), 0);
}

TEST(DialogScript, AnswersFileDialogsAndRecordsTheirRequests)
{
    TScriptedDialogs dialogs;
    // Answers are handed out in the order of the questions: the save dialog gets the project, the
    // open dialog is cancelled and the folder dialog gets /tmp.
    dialogs.ChooseFile(QStringLiteral("/tmp/project.lumo")).CancelFile().ChooseFile(QStringLiteral("/tmp"));
    TFileDialogRequest save;
    save.Title = QStringLiteral("Project opslaan");
    save.Filter = QStringLiteral("Materialen-project (*.lumo)|*.lumo");
    save.DefaultExtension = QStringLiteral("lumo");
    save.FileName = QStringLiteral("project.lumo");
    EXPECT_EQ(AskSaveFileName(save), QStringLiteral("/tmp/project.lumo"));
    // Cancelling gives an empty name. The request is the one used for saving, yet it is recorded
    // as OpenFile, so the function called decides the kind.
    EXPECT_EQ(AskOpenFileName(save), QString());
    EXPECT_EQ(AskFolder({}), QStringLiteral("/tmp"));
    ASSERT_EQ(dialogs.AskedFiles().size(), 3);
    EXPECT_EQ(dialogs.AskedFiles()[0].Kind, TFileDialogKind::SaveFile);
    EXPECT_EQ(dialogs.AskedFiles()[0].Title, QStringLiteral("Project opslaan"));
    EXPECT_EQ(dialogs.AskedFiles()[1].Kind, TFileDialogKind::OpenFile);
    EXPECT_EQ(dialogs.AskedFiles()[2].Kind, TFileDialogKind::Folder);
}

struct FilterCase {
    // Labels and masks alternate, separated by bars; several masks for one label are separated by
    // semicolons.
    const char *Pairs;
    // Qt's form: each label followed by its masks in parentheses, with two semicolons between
    // filters.
    const char *Expected;
};

void PrintTo(const FilterCase &c, std::ostream *os)
{
    *os << '"' << c.Pairs << '"';
}

class FileDialogFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilter, BecomesQtsForm)
{
    EXPECT_EQ(QtFileDialogFilter(QString::fromUtf8(GetParam().Pairs)),
              QString::fromUtf8(GetParam().Expected));
}

// A label that already ends in its own masks is kept as it is, so (*.lumo) does not appear twice.
// Otherwise the masks are added: Alle bestanden becomes Alle bestanden (*.*), and the masks
// *.txt;*.csv become (*.txt *.csv) with a space between them. An empty filter stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileDialogFilter,
    ::testing::Values(FilterCase{"Materialen-project (*.lumo)|*.lumo", "Materialen-project (*.lumo)"},
                      // Qt would read "(EPW-export bestand)" as masks; the masks are added behind it.
                      FilterCase{"*.CSV (EPW-export bestand)|*.CSV", "*.CSV (EPW-export bestand) (*.CSV)"},
                      FilterCase{"NPR 5129 V2.1 (*.epw)|*.epw|Alle bestanden|*.*",
                                 "NPR 5129 V2.1 (*.epw);;Alle bestanden (*.*)"},
                      FilterCase{"Tekst|*.txt;*.csv", "Tekst (*.txt *.csv)"}, FilterCase{"", ""}));
