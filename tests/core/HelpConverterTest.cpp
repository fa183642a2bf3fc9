/*
 * Feeds help requests to a converter that looks for pages in a temporary folder, and compares what
 * reaches a recording viewer and an error reporter with what is expected. Later tests go through
 * the global converter, open the real help window, and check where it lands beside the window that
 * asked. The error reporter, the help handler and the global converter outlive a test, so whatever
 * a test sets there has to be undone before its fixture goes.
 */
#include "core/VdDialogs.h"
#include "core/VdHelpConverter.h"
#include "core/VdHelpWindow.h"
#include "core/VdProgramIdentity.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Records what the converter asks the viewer to show.
class RecordingViewer final : public IHelpViewer {
public:
    void ShowPage(const QString &fileName) override
    {
        // The folder differs from run to run, so just the file name is kept; the prefix tells
        // which viewer method was called.
        Shown << QStringLiteral("page:") + QFileInfo(fileName).fileName();
    }
    void ShowContents(const QString &fileName) override
    {
        Shown << QStringLiteral("contents:") + QFileInfo(fileName).fileName();
    }
    void CloseAll() override { Shown << QStringLiteral("close"); }
    QStringList Shown;
};

// In the tests built on this fixture its name hides the function HelpConverter(), which therefore
// needs a leading :: there.
class HelpConverter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // There is no page 2001, which the missing page test relies on. 1000.htm does exist, so a
        // request with data 1000 that opens the contents does so by its command and not for want
        // of a page.
        for (const char *page : {"index.htm", "1001.htm", "0042.htm", "1000.htm"}) {
            QFile file(FDir.filePath(QString::fromLatin1(page)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html><body>help</body></html>");
        }
        FConverter.SetHelpFile(FDir.path());
        FConverter.SetViewer(&FViewer);
        // The reporter captures this fixture, so TearDown must clear it before the fixture is
        // destroyed; a later error would otherwise write to a dead list.
        SetHelpErrorReporter([this](const QString &message) { FErrors << message; });
    }
    void TearDown() override { SetHelpErrorReporter(nullptr); }

    QTemporaryDir FDir;
    THelpConverter FConverter;
    RecordingViewer FViewer;
    QStringList FErrors;
};

struct HelpCase {
    quint16 command;
    int data;
    bool callHelpAfter; // CallHelp comes in true
    const char *shown;  // empty: nothing shown
};

// GoogleTest finds this by argument type, so it must stay in the namespace of HelpCase. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const HelpCase &c, std::ostream *os)
{
    *os << "command " << c.command << " data " << c.data;
}

class HelpCommands : public HelpConverter, public ::testing::WithParamInterface<HelpCase> {};

} // namespace

TEST_P(HelpCommands, MapTheClassicCommandsToPages)
{
    const HelpCase &c = GetParam();
    // Starts as true, so a false afterwards proves that HH cleared it.
    bool callHelp = true;
    EXPECT_TRUE(FConverter.HH(c.command, c.data, callHelp));
    EXPECT_EQ(callHelp, c.callHelpAfter);
    const QString expected = QString::fromUtf8(c.shown);
    // An empty text must become an empty list: a list holding one empty string would not equal a
    // viewer that was never called.
    EXPECT_EQ(FViewer.Shown, expected.isEmpty() ? QStringList() : QStringList{expected});
    EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(QLatin1Char('\n')).toStdString();
}

// The flag stays true just where a numbered page is shown: 42 is padded to 0042.htm. Context 0
// gives the contents, as does HELP_CONTENTS whatever its data. Command 8 depends on its data: 0
// opens the contents, 1001 shows nothing and still reports no error.
INSTANTIATE_TEST_SUITE_P(Cases, HelpCommands,
                         ::testing::Values(HelpCase{HELP_CONTEXT, 1001, true, "page:1001.htm"},
                                           HelpCase{HELP_CONTEXT, 42, true, "page:0042.htm"},
                                           HelpCase{HELP_CONTEXT, 0, false, "contents:index.htm"},
                                           HelpCase{HELP_CONTENTS, 1001, false, "contents:index.htm"},
                                           HelpCase{0, 1000, false, "contents:index.htm"},
                                           HelpCase{HELP_QUIT, 0, false, "close"},
                                           HelpCase{HELP_QUIT, 1001, false, "close"},
                                           HelpCase{8, 0, false, "contents:index.htm"},
                                           HelpCase{8, 1001, false, ""}));

TEST(HelpPageNames, HaveAtLeastFourDigits)
{
    EXPECT_EQ(THelpConverter::PageName(1001), QStringLiteral("1001.htm"));
    EXPECT_EQ(THelpConverter::PageName(42), QStringLiteral("0042.htm"));
    EXPECT_EQ(THelpConverter::PageName(12345), QStringLiteral("12345.htm"));
    // The sign does not count towards the four digits, just as a longer number such as 12345 is
    // not cut.
    EXPECT_EQ(THelpConverter::PageName(-5), QStringLiteral("-0005.htm"));
}

TEST_F(HelpConverter, AMissingPageGivesADutchMessage)
{
    bool callHelp = true;
    // HH returns true even though nothing can be shown; the failure goes to the reporter instead.
    EXPECT_TRUE(FConverter.HH(HELP_CONTEXT, 2001, callHelp));
    EXPECT_TRUE(FViewer.Shown.isEmpty());
    // Stops the test here when the list is empty, because first() needs an element.
    ASSERT_EQ(FErrors.size(), 1);
    EXPECT_TRUE(FErrors.first().startsWith(QStringLiteral("Er is geen helppagina voor onderwerp 2001")));
    EXPECT_TRUE(FErrors.first().contains(QStringLiteral("2001.htm")));
}

TEST_F(HelpConverter, AMissingFolderGivesADutchMessage)
{
    FConverter.SetHelpFile(FDir.filePath(QStringLiteral("weg")));
    // A numbered page and the contents both need the folder, so the two requests must leave two
    // messages.
    for (int context : {1001, 0}) {
        bool callHelp = true;
        EXPECT_TRUE(FConverter.HH(HELP_CONTEXT, context, callHelp));
    }
    EXPECT_TRUE(FViewer.Shown.isEmpty());
    ASSERT_EQ(FErrors.size(), 2);
    EXPECT_TRUE(FErrors.first().contains(QStringLiteral("map met helppagina's")));
}

TEST_F(HelpConverter, AMissingContentsPageGivesADutchMessage)
{
    ASSERT_TRUE(QFile::remove(FDir.filePath(QStringLiteral("index.htm"))));
    bool callHelp = true;
    FConverter.HH(HELP_CONTENTS, 0, callHelp);
    EXPECT_TRUE(FViewer.Shown.isEmpty());
    ASSERT_EQ(FErrors.size(), 1);
    EXPECT_TRUE(FErrors.first().startsWith(QStringLiteral("De inhoudsopgave van de help")));
}

TEST(HelpFolder, ShipsBesideTheProgramWithTheContextsTheProgramAsksFor)
{
    // A fresh converter, with no SetHelpFile call, so this checks the default folder and the pages
    // really present there.
    THelpConverter converter;
    EXPECT_EQ(converter.HelpFile(), GetProgramDir() + QStringLiteral("help"));
    const QDir folder(converter.HelpFile());
    for (int context : {1000, 1001, 1005, 1100, 2000, 2001})
        EXPECT_TRUE(folder.exists(THelpConverter::PageName(context))) << context;
    EXPECT_TRUE(folder.exists(THelpConverter::ContentsName()));
}

TEST_F(HelpConverter, TheApplicationsHelpRequestsReachTheConverter)
{
    THelpConverter &global = ::HelpConverter();
    // The global converter is shared by the whole test program, so its folder is kept to be put
    // back at the end.
    const QString previousFolder = global.HelpFile();
    global.SetHelpFile(FDir.path());
    global.SetViewer(&FViewer);
    InstallHelpConverter();

    ShowHelpContext(1001);
    EXPECT_EQ(FViewer.Shown, QStringList{QStringLiteral("page:1001.htm")});

    // The viewer and the temporary folder end with this test, so the global converter must let go
    // of both. The check above is an EXPECT, which does not return on failure, so this cleanup
    // still runs.
    SetHelpHandler(nullptr);
    global.SetViewer(nullptr);
    global.SetHelpFile(previousFolder);
}

TEST_F(HelpConverter, TheHelpWindowShowsThePageAndGoesToTheContents)
{
    THelpWindow window;
    window.ShowFile(FDir.filePath(QStringLiteral("1001.htm")));
    EXPECT_EQ(window.Source().fileName(), QStringLiteral("1001.htm"));
    // The button is found by its object name, so renaming it in the window breaks this test.
    auto *contents = window.findChild<QPushButton *>(QStringLiteral("btnInhoud"));
    ASSERT_NE(contents, nullptr);
    contents->click();
    EXPECT_EQ(window.Source().fileName(), QStringLiteral("index.htm"));
    window.close();
}

// ---- Beside the asking window ----------------------------------------------------------------------------

struct TBesideCase {
    const char *Name;
    QRect Asker;
    QSize Size;
    QRect Expected;
};

class HelpPlacement : public ::testing::TestWithParam<TBesideCase> {};

TEST_P(HelpPlacement, TheHelpGoesBesideTheAskerAndStaysOnTheScreen)
{
    const TBesideCase &c = GetParam();
    const QRect screen(0, 0, 1280, 800);
    // The last argument is the least width the help may be narrowed to.
    EXPECT_EQ(BesideRect(c.Asker, c.Size, screen, 400), c.Expected);
}

// On the 1280 by 800 screen the first asker ends at 500, and 500 + 760 = 1260 still fits. The
// second leaves 80 on the right, so the help starts at 800 - 760 = 40. The third leaves 480 right
// and 300 left, giving width 480. The fourth leaves 180 and 100, so width 400 starts at 1280 - 400
// = 880. In the last, 500 + 560 passes the bottom, so the top moves up to 800 - 560 = 240.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpPlacement,
    ::testing::Values(TBesideCase{"RightWhereItFits", QRect(100, 50, 400, 300), QSize(760, 560),
                                  QRect(500, 50, 760, 560)},
                      TBesideCase{"LeftWhenTheRightIsTooNarrow", QRect(800, 100, 400, 300), QSize(760, 560),
                                  QRect(40, 100, 760, 560)},
                      // Neither side holds the whole width: the wider side, the help narrowed to it.
                      TBesideCase{"NarrowedOnTheWiderSide", QRect(300, 0, 500, 400), QSize(760, 560),
                                  QRect(800, 0, 480, 560)},
                      // Too little room on both sides: its least width, on the screen, partly over the asker.
                      TBesideCase{"NeverNarrowerThanItsLeast", QRect(100, 0, 1000, 400), QSize(760, 560),
                                  QRect(880, 0, 400, 560)},
                      // Level with the asker's top, but not beyond the screen's bottom.
                      TBesideCase{"KeptAboveTheScreensBottom", QRect(0, 500, 300, 200), QSize(760, 560),
                                  QRect(300, 240, 760, 560)}),
    [](const ::testing::TestParamInfo<TBesideCase> &info) { return std::string(info.param.Name); });

namespace {

// A click as the platform delivers it to a window: a window that a modal dialog blocks never gets it.
void ClickThroughThePlatform(QWidget *window, QPushButton *button)
{
    // The window must have been shown before, since windowHandle() is null until the native window
    // exists. The button's centre is mapped to the coordinates of that window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(window, button->rect().center()));
}

} // namespace

TEST_F(HelpConverter, HelpAskedWhileAModalDialogRunsAnswersBesideIt)
{
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    const QRect screen = dialog.screen()->availableGeometry();
    // A small dialog in the top left corner leaves the room on the right, where the help is
    // expected below.
    dialog.setGeometry(screen.left(), screen.top(), 240, 160);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // The dialog is opened with show() and not exec(), so the test goes on while the dialog is
    // modal.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    // Any other window is blocked while the dialog runs: its click is lost.
    QWidget other;
    auto *otherButton = new QPushButton(QStringLiteral("Andere"), &other);
    int otherClicks = 0;
    QObject::connect(otherButton, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ClickThroughThePlatform(&other, otherButton);
    // This is the control: if an ordinary window received the click, the click on the help below
    // would prove nothing about modality.
    ASSERT_EQ(otherClicks, 0) << "the dialog does not block other windows here";

    THelpWindow help;
    help.ShowFile(FDir.filePath(QStringLiteral("1001.htm")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.Source().fileName(), QStringLiteral("1001.htm"));
    EXPECT_FALSE(help.frameGeometry().intersects(dialog.frameGeometry()));
    EXPECT_GT(help.frameGeometry().left(), dialog.frameGeometry().right());
    EXPECT_GE(help.frameGeometry().top(), dialog.frameGeometry().top());

    // The same kind of click that the other window lost must work here, so the help can be used
    // while the dialog is open.
    ClickThroughThePlatform(&help, help.findChild<QPushButton *>(QStringLiteral("btnInhoud")));
    EXPECT_EQ(help.Source().fileName(), QStringLiteral("index.htm"));

    // Once the dialog has closed, the help is a window of its own again.
    dialog.close();
    // A transient parent left in place would keep the help tied to a dialog that is no longer
    // shown.
    EXPECT_EQ(help.windowHandle()->transientParent(), nullptr);
}
