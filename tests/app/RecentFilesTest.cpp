// Recent files: the ring's order, storage under the program's settings, and the File menu items.
#include "app/VdRecentFiles.h"

#include "core/VdProgramIdentity.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test keeps its settings in a folder of its own, never in the user's.
class RecentFiles : public ::testing::Test {
protected:
    // setPath changes state of the whole process, so it is set again before each test: the
    // framework makes a new fixture object per test, and FDir is then a different folder.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // A user-scope QSettings falls back to the system scope for a key it lacks. Both scopes
        // therefore move, each to its own folder, so that contains() and value() can't pick up
        // something from the machine.
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
            const QString folder = FDir.filePath(scope == QSettings::UserScope ? "user" : "system");
            QSettings::setPath(QSettings::NativeFormat, scope, folder);
            QSettings::setPath(QSettings::IniFormat, scope, folder);
        }
    }

    // Position 1 is the newest file. Reading stops at the first empty string, so three stored
    // files give three names, while a full list stops at count without asking for position 17.
    static QStringList Newest(const TTolvernRecentFiles &files, int count = TTolvernRecentFiles::kCapacity)
    {
        QStringList result;
        for (int i = 1; i <= count && !files.GetFile(i).isEmpty(); ++i)
            result << files.GetFile(i);
        return result;
    }

    static QString Name(int n) { return QStringLiteral("/projecten/p%1.lumo").arg(n); }

    // QSettings can't be copied. Returning the temporary directly works because C++17 builds it in
    // place; a named local would not compile.
    QSettings UserSettings() const
    {
        return QSettings(QSettings::UserScope, QStringLiteral("Tolvern"), ProgramBaseName());
    }

    // Deletes the folder with the settings in it when the fixture object goes, after the test
    // body.
    QTemporaryDir FDir;
};

TEST_F(RecentFiles, NewestComesFirstAndAddingAgainMovesToTheFront)
{
    TTolvernRecentFiles files;
    EXPECT_EQ(files.GetFile(1), QString());
    files.AddFile("A");
    files.AddFile("B");
    files.AddFile("C");
    EXPECT_EQ(Newest(files), QStringList({"C", "B", "A"}));
    // A is the oldest of three here. It moves to the front instead of being stored twice, and
    // adding it once more while it is in front changes nothing, so the count stays 3.
    files.AddFile("A");
    EXPECT_EQ(Newest(files), QStringList({"A", "C", "B"}));
    files.AddFile("A");
    EXPECT_EQ(Newest(files), QStringList({"A", "C", "B"}));
    EXPECT_EQ(files.Count(), 3);
}

TEST_F(RecentFiles, SeventeenthFilePushesOutTheOldest)
{
    TTolvernRecentFiles files;
    // Seventeen names in sixteen places: p1 drops out and position k holds p(18-k), so 1 gives p17
    // and 16 gives p2. Positions 0 and 17 fall outside the list and give an empty string.
    for (int n = 1; n <= 17; ++n)
        files.AddFile(Name(n));
    EXPECT_EQ(files.Count(), 16);
    EXPECT_EQ(files.GetFile(1), Name(17));
    EXPECT_EQ(files.GetFile(16), Name(2));
    EXPECT_FALSE(Newest(files).contains(Name(1)));
    EXPECT_EQ(files.GetFile(17), QString());
    EXPECT_EQ(files.GetFile(0), QString());
}

TEST_F(RecentFiles, ReAddingInAWrappedRingKeepsTheOthersInOrder)
{
    TTolvernRecentFiles files;
    for (int n = 1; n <= 20; ++n) // the ring now starts in the middle
        files.AddFile(Name(n));
    // The ring holds p5 to p20, with p7 in the middle of it. Moving p7 must close the gap it
    // leaves without dropping a file: p7, p20 down to p8, p6, p5 is still sixteen.
    files.AddFile(Name(7));
    QStringList expected{Name(7)};
    for (int n = 20; n >= 5; --n) {
        if (n != 7)
            expected << Name(n);
    }
    EXPECT_EQ(Newest(files), expected);
    files.AddFile(Name(21)); // the oldest, p5, goes
    EXPECT_EQ(files.GetFile(1), Name(21));
    EXPECT_EQ(files.GetFile(16), Name(6));
}

TEST_F(RecentFiles, CaseMakesTwoEntriesAndEmptyNamesAreIgnored)
{
    TTolvernRecentFiles files;
    files.AddFile(R"(c:\a.lumo)");
    // Had the empty name been stored, Newest would stop at it and return one file instead of two.
    files.AddFile(QString());
    files.AddFile(R"(C:\a.lumo)");
    EXPECT_EQ(Newest(files), QStringList({R"(C:\a.lumo)", R"(c:\a.lumo)"}));
}

TEST_F(RecentFiles, FailedSaveIsNotAdded)
{
    TTolvernRecentFiles files;
    files.AddFile("A");
    files.AddFileIfSucceeded("B", false);
    EXPECT_EQ(Newest(files), QStringList({"A"}));
    files.AddFileIfSucceeded("B", true);
    EXPECT_EQ(Newest(files), QStringList({"B", "A"}));
}

TEST_F(RecentFiles, ListSurvivesARestartUnderTheProgramsSettings)
{
    {
        TTolvernRecentFiles files;
        files.AddFile("A");
        files.AddFile("B");
        files.AddFile("C");
        files.Save();
    }
    QSettings stored = UserSettings();
    // The keys run from oldest to newest, the reverse of GetFile: A is in Bestand1, but C is at
    // position 1 after loading. Places not in use get no key here.
    EXPECT_EQ(stored.value("Bestand1").toString(), "A");
    EXPECT_EQ(stored.value("Bestand3").toString(), "C");
    EXPECT_FALSE(stored.contains("Bestand4"));

    TTolvernRecentFiles restarted;
    restarted.Load();
    EXPECT_EQ(Newest(restarted), QStringList({"C", "B", "A"}));
}

TEST_F(RecentFiles, WrappedRingIsStoredOldestFirstAndLoadsBackInOrder)
{
    TTolvernRecentFiles files;
    for (int n = 1; n <= 20; ++n)
        files.AddFile(Name(n));
    files.Save();
    QSettings stored = UserSettings();
    // After twenty files the oldest left is p5, so BestandK holds p(K+4), wherever the ring starts
    // in memory.
    EXPECT_EQ(stored.value("Bestand1").toString(), Name(5));
    EXPECT_EQ(stored.value("Bestand16").toString(), Name(20));

    TTolvernRecentFiles restarted;
    restarted.Load();
    EXPECT_EQ(Newest(restarted), Newest(files));
}

TEST_F(RecentFiles, LoadingStopsAtTheFirstEmptyValue)
{
    {
        // The block ends the QSettings object, which writes its changes before the list loads.
        QSettings stored = UserSettings();
        stored.setValue("Bestand1", "A");
        stored.setValue("Bestand2", "");
        stored.setValue("Bestand3", "C");
    }
    TTolvernRecentFiles files;
    files.AddFile("X"); // loading empties the list first
    files.Load();
    EXPECT_EQ(Newest(files), QStringList({"A"}));

    // Saving the longer list afterwards must not bring the skipped value back.
    files.AddFile("D");
    // The list is now A, D and fills Bestand1 and Bestand2. If the old C stayed in Bestand3 there
    // would be no gap before it any more, and the next load would return it as the newest file.
    files.Save();
    TTolvernRecentFiles restarted;
    restarted.Load();
    EXPECT_EQ(Newest(restarted), QStringList({"D", "A"}));
}

TEST_F(RecentFiles, EmptyListLeavesTheStorageAlone)
{
    UserSettings().setValue("Bestand1", "A");
    TTolvernRecentFiles files;
    // Saving an empty list neither clears nor overwrites what is stored.
    files.Save();
    EXPECT_EQ(UserSettings().value("Bestand1").toString(), "A");

    TTolvernRecentFiles nothingStored;
    // Bestand1 still holds A in the user settings, so a count of 0 shows that this location reads
    // from another place.
    nothingStored.SetStorageLocation(TTolvernRecentFiles::slGlobalRegistry);
    nothingStored.Load();
    EXPECT_EQ(nothingStored.Count(), 0);
}

TEST_F(RecentFiles, IniFileKeepsAllSixteenKeysInSectionRecent)
{
    const QString ini = FDir.filePath("recent.ini");
    TTolvernRecentFiles files;
    files.SetStorageLocation(TTolvernRecentFiles::slInifile);
    files.SetIniFilename(ini);
    files.AddFile("A");
    files.AddFile("B");
    files.Save();

    QSettings stored(ini, QSettings::IniFormat);
    stored.beginGroup("Recent");
    // Unlike the user settings, the ini file also gets keys for empty places. The count proves
    // this; a missing Bestand16 would read as an empty string too.
    EXPECT_EQ(stored.childKeys().size(), 16);
    EXPECT_EQ(stored.value("Bestand2").toString(), "B");
    EXPECT_EQ(stored.value("Bestand16").toString(), QString());

    TTolvernRecentFiles restarted;
    restarted.SetStorageLocation(TTolvernRecentFiles::slInifile);
    restarted.SetIniFilename(ini);
    restarted.Load();
    EXPECT_EQ(Newest(restarted), QStringList({"B", "A"}));
    EXPECT_FALSE(UserSettings().contains("Bestand1"));
}

TEST_F(RecentFiles, MenuShowsTheNewestFourAndOpensTheClickedFile)
{
    QMenu menu;
    QAction *exit = menu.addAction("Afsluiten");
    QStringList opened;
    TTolvernRecentFiles files;
    // The handler keeps a reference to opened, which is declared before files and so outlives it.
    // Binding puts four hidden items in front of exit, also while the list is empty.
    files.BindMenu(&menu, exit, [&](const QString &f) { opened << f; });

    const QList<QAction *> actions = menu.actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions.last(), exit);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(actions[i - 1]->objectName(), QStringLiteral("mnuRecentFiles%1").arg(i));
        EXPECT_FALSE(actions[i - 1]->isVisible());
    }

    files.AddFile("/p/a.lumo");
    files.AddFile("/p/R&D.lumo");
    // Qt reads a single & in a menu text as the mark of a shortcut key, so one in a file name is
    // doubled.
    EXPECT_EQ(files.MenuItem(1)->text(), "&1 /p/R&&D.lumo");
    EXPECT_EQ(files.MenuItem(2)->text(), "&2 /p/a.lumo");
    EXPECT_TRUE(files.MenuItem(2)->isVisible());
    EXPECT_FALSE(files.MenuItem(3)->isVisible());

    for (int n = 1; n <= 5; ++n)
        files.AddFile(Name(n));
    EXPECT_EQ(files.MenuItem(4)->text(), "&4 " + Name(2));
    EXPECT_TRUE(files.MenuItem(4)->isVisible());

    // The order is p5, p4, p3, p2, so item 2 stands for p4. The handler gets the bare file name,
    // without the number in front.
    files.MenuItem(2)->trigger();
    EXPECT_EQ(opened, QStringList({Name(4)}));
}

TEST_F(RecentFiles, LoadingRefreshesTheMenu)
{
    UserSettings().setValue("Bestand1", "/p/a.lumo");
    QMenu menu;
    TTolvernRecentFiles files;
    files.BindMenu(&menu, nullptr, {});
    // The menu is bound while the list is empty, so the items can become visible here through Load
    // alone.
    files.Load();
    EXPECT_TRUE(files.MenuItem(1)->isVisible());
    EXPECT_EQ(files.MenuItem(1)->text(), "&1 /p/a.lumo");
    files.MenuItem(1)->trigger(); // no handler: nothing happens
}

} // namespace
