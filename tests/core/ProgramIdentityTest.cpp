/*
 * Checks how a program derives its name, folder and title, and how a second copy of it decides
 * whether to start. A guard's Check first tries for a lock file named after the program. When
 * another holds it, Check passes the window title to the holder, whose window finder answers
 * whether such a window exists. Only a positive answer makes Check return false, meaning that the
 * new copy must end. IsFirst tells something else: whether this guard holds the lock. The tests
 * play both copies within one process.
 */
#include "core/VdProgramIdentity.h"
#include "core/VdSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProgramIdentity, BaseNameIsTheProgramFileWithoutFolderAndExtension)
{
    // completeBaseName cuts at the last dot only, so a program file called a.b.exe would have the
    // base name a.b.
    EXPECT_EQ(ProgramBaseName(), QFileInfo(QCoreApplication::arguments().first()).completeBaseName());
    EXPECT_FALSE(ProgramBaseName().contains(QLatin1Char('/')));
}

TEST(ProgramIdentity, ProgramDirIsTheProgramsFolderWithASeparator)
{
    const QString dir = GetProgramDir();
    EXPECT_TRUE(dir.endsWith(QLatin1Char('/')));
    // Canonical paths have links resolved and no trailing separator, so the two spellings of the
    // folder can be compared.
    EXPECT_EQ(QDir(dir).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

TEST(ProgramIdentity, DefaultTitleLowersEveryLetterAfterTheFirst)
{
    // The first letter stays as it is and is not raised: stofwijzer remains in lower case, and VD+
    // becomes Vd+.
    EXPECT_EQ(DefaultApplicationTitle(QStringLiteral("StofWijzer")), QStringLiteral("Stofwijzer"));
    EXPECT_EQ(DefaultApplicationTitle(QStringLiteral("stofwijzer")), QStringLiteral("stofwijzer"));
    EXPECT_EQ(DefaultApplicationTitle(QStringLiteral("VD+")), QStringLiteral("VD+").left(1) + "d+");
    EXPECT_EQ(DefaultApplicationTitle(QString()), QString());
}

TEST(ProgramIdentity, UnreadableNamesAreUnknown)
{
    EXPECT_EQ(IdentityNameOrUnknown(QString()), QStringLiteral("Unknown"));
    // The limit is 45 characters. A longer name is replaced as a whole by Unknown, not cut off.
    EXPECT_EQ(IdentityNameOrUnknown(QString(46, QLatin1Char('a'))), QStringLiteral("Unknown"));
    EXPECT_EQ(IdentityNameOrUnknown(QString(45, QLatin1Char('a'))), QString(45, QLatin1Char('a')));
    EXPECT_EQ(IdentityNameOrUnknown(QStringLiteral("jansen")), QStringLiteral("jansen"));
    // The real names differ from machine to machine, so all that can be asked is that they are not
    // empty.
    EXPECT_FALSE(CurrentUserName().isEmpty());
    EXPECT_FALSE(ComputerName().isEmpty());
}

// Each test runs its guards in a folder of its own, so they never meet a real running program.
class SingleInstance : public ::testing::Test {
protected:
    // Being a member, the folder outlives the guards declared in the test bodies, so it is removed
    // after they have let go of their lock files.
    QTemporaryDir FDir;
    const QString FBase = QStringLiteral("Stofwijzer");
};

TEST_F(SingleInstance, TheFirstCopyStartsAndHoldsTheLock)
{
    TSingleInstanceGuard first(FBase, FDir.path());
    EXPECT_TRUE(first.Check(QStringLiteral("Stofwijzer")));
    EXPECT_TRUE(first.IsFirst());
    EXPECT_TRUE(QFileInfo::exists(first.LockFileName()));
    // The base name sits inside the lock file's name, which keeps programs with different names
    // apart.
    EXPECT_TRUE(first.LockFileName().endsWith(QStringLiteral("OnlyOne_Stofwijzer_Mutex.lock")));
}

TEST_F(SingleInstance, ASecondCopyFindingTheWindowBringsItToFrontAndEnds)
{
    TSingleInstanceGuard first(FBase, FDir.path());
    ASSERT_TRUE(first.Check(QStringLiteral("Stofwijzer")));
    QStringList asked;
    // The finder is set on the guard that holds the lock, since that copy is the one asked. It
    // records each title, so the test can see that one question was asked and with which title.
    first.SetWindowFinder([&](const QString &title) {
        asked << title;
        return title.compare(QStringLiteral("STOFWIJZER"), Qt::CaseInsensitive) == 0;
    });

    TSingleInstanceGuard second(FBase, FDir.path());
    EXPECT_FALSE(second.Check(QStringLiteral("Stofwijzer")));
    EXPECT_FALSE(second.IsFirst());
    EXPECT_EQ(asked, QStringList{QStringLiteral("Stofwijzer")});
}

TEST_F(SingleInstance, ASecondCopyStartsWhenTheRunningCopyHasRetitledItself)
{
    // The running copy has set its own title, so the second copy's default title finds nothing.
    TSingleInstanceGuard first(FBase, FDir.path());
    ASSERT_TRUE(first.Check(QStringLiteral("Stofwijzer")));
    first.SetWindowFinder([](const QString &title) { return title == QStringLiteral("Ardeko Stofwijzer"); });

    TSingleInstanceGuard second(FBase, FDir.path());
    // The finder compares Stofwijzer with a longer title and answers no, so Check lets the copy
    // start. IsFirst stays false all the same, because the first guard still has the lock.
    EXPECT_TRUE(second.Check(QStringLiteral("Stofwijzer")));
    EXPECT_FALSE(second.IsFirst());
}

TEST_F(SingleInstance, TheDefaultFinderComparesTheApplicationTitleIgnoringCase)
{
    SetApplicationWindowTitle(QStringLiteral("Ardeko Stofwijzer"));
    EXPECT_TRUE(TSingleInstanceGuard::BringApplicationWindowToFront(QStringLiteral("ARDEKO stofwijzer")));
    EXPECT_FALSE(TSingleInstanceGuard::BringApplicationWindowToFront(QStringLiteral("Stofwijzer")));
    // The title is shared by the whole process. An empty title brings the default back, so later
    // tests do not inherit this one.
    SetApplicationWindowTitle(QString());
    EXPECT_EQ(ApplicationWindowTitle(), DefaultApplicationTitle());
}

TEST_F(SingleInstance, ACopyUnderAnotherNameHasItsOwnGuard)
{
    TSingleInstanceGuard first(FBase, FDir.path());
    ASSERT_TRUE(first.Check(QStringLiteral("Stofwijzer")));
    // This finder says yes to any title. If the renamed copy asked the first guard at all, its
    // Check would return false.
    first.SetWindowFinder([](const QString &) { return true; });

    TSingleInstanceGuard renamed(QStringLiteral("Stofwijzer2"), FDir.path());
    EXPECT_TRUE(renamed.Check(QStringLiteral("Stofwijzer2")));
    EXPECT_TRUE(renamed.IsFirst());
}

TEST_F(SingleInstance, AFirstCopyThatDoesNotAnswerLetsTheSecondStart)
{
    // The lock is held by something that never listens (a copy still starting, say).
    TSingleInstanceGuard probe(FBase, FDir.path());
    // The probe never calls Check and only supplies the file name, so the lock is still free for
    // the foreign holder. A timeout of 0 makes tryLock answer at once.
    QLockFile foreign(probe.LockFileName());
    ASSERT_TRUE(foreign.tryLock(0));
    TSingleInstanceGuard second(FBase, FDir.path());
    EXPECT_TRUE(second.Check(QStringLiteral("Stofwijzer")));
    EXPECT_FALSE(second.IsFirst());
}

TEST_F(SingleInstance, TheLockIsFreeAgainOnceTheFirstCopyEnds)
{
    {
        // The guard gives up its lock when this block ends; without the block it would still hold
        // it when the next guard checks.
        TSingleInstanceGuard first(FBase, FDir.path());
        ASSERT_TRUE(first.Check(QStringLiteral("Stofwijzer")));
    }
    TSingleInstanceGuard next(FBase, FDir.path());
    EXPECT_TRUE(next.Check(QStringLiteral("Stofwijzer")));
    EXPECT_TRUE(next.IsFirst());
}
