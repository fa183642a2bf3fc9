#include "controls/VdDialogs.h"
#include "core/VdHelpConverter.h"
#include "core/VdHelpWindow.h"
#include "core/VdProgramIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records what the converter asks the viewer to show.
class RecordingViewer final : public IHelpViewer {
public:
    void ShowPage(const QString &fileName) override
    {
        Shown << QStringLiteral("page:") + QFileInfo(fileName).fileName();
    }
    void ShowContents(const QString &fileName) override
    {
        Shown << QStringLiteral("contents:") + QFileInfo(fileName).fileName();
    }
    void CloseAll() override { Shown << QStringLiteral("close"); }
    QStringList Shown;
};

class HelpConverter : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *page : {"index.htm", "1001.htm", "0042.htm", "1000.htm"}) {
            QFile file(FDir.filePath(QString::fromLatin1(page)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html><body>help</body></html>");
        }
        FConverter.SetHelpFile(FDir.path());
        FConverter.SetViewer(&FViewer);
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

void PrintTo(const HelpCase &c, std::ostream *os)
{
    *os << "command " << c.command << " data " << c.data;
}

class HelpCommands : public HelpConverter, public ::testing::WithParamInterface<HelpCase> {};

} // namespace

TEST_P(HelpCommands, MapTheClassicCommandsToPages)
{
    const HelpCase &c = GetParam();
    bool callHelp = true;
    EXPECT_TRUE(FConverter.HH(c.command, c.data, callHelp));
    EXPECT_EQ(callHelp, c.callHelpAfter);
    const QString expected = QString::fromUtf8(c.shown);
    EXPECT_EQ(FViewer.Shown, expected.isEmpty() ? QStringList() : QStringList{expected});
    EXPECT_TRUE(FErrors.isEmpty()) << FErrors.join(QLatin1Char('\n')).toStdString();
}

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
    EXPECT_EQ(THelpConverter::PageName(-5), QStringLiteral("-0005.htm"));
}

TEST_F(HelpConverter, AMissingPageGivesADutchMessage)
{
    bool callHelp = true;
    EXPECT_TRUE(FConverter.HH(HELP_CONTEXT, 2001, callHelp));
    EXPECT_TRUE(FViewer.Shown.isEmpty());
    ASSERT_EQ(FErrors.size(), 1);
    EXPECT_TRUE(FErrors.first().startsWith(QStringLiteral("Er is geen helppagina voor onderwerp 2001")));
    EXPECT_TRUE(FErrors.first().contains(QStringLiteral("2001.htm")));
}

TEST_F(HelpConverter, AMissingFolderGivesADutchMessage)
{
    FConverter.SetHelpFile(FDir.filePath(QStringLiteral("weg")));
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
    const QString previousFolder = global.HelpFile();
    global.SetHelpFile(FDir.path());
    global.SetViewer(&FViewer);
    InstallHelpConverter();

    ShowHelpContext(1001);
    EXPECT_EQ(FViewer.Shown, QStringList{QStringLiteral("page:1001.htm")});

    SetHelpHandler(nullptr);
    global.SetViewer(nullptr);
    global.SetHelpFile(previousFolder);
}

TEST_F(HelpConverter, TheHelpWindowShowsThePageAndGoesToTheContents)
{
    THelpWindow window;
    window.ShowFile(FDir.filePath(QStringLiteral("1001.htm")));
    EXPECT_EQ(window.Source().fileName(), QStringLiteral("1001.htm"));
    auto *contents = window.findChild<QPushButton *>(QStringLiteral("btnInhoud"));
    ASSERT_NE(contents, nullptr);
    contents->click();
    EXPECT_EQ(window.Source().fileName(), QStringLiteral("index.htm"));
    window.close();
}
