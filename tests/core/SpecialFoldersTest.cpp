/*
 * Checks where the program looks for its settings and data folders, and which file an address in
 * memory belongs to. The folder tests share a fixture that points three environment variables at
 * names below a temporary folder, so the results can be predicted and the user's real folders stay
 * untouched. The settings cases run one test body over a table of flags. The module tests need no
 * fixture.
 */
#include "core/VdSpecialFolders.h"

#include "core/VdProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Points the user's data and settings folders at a temporary folder for the length of a test.
class SpecialFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old values must be read before the lines below overwrite them, or TearDown would put
        // back the temporary paths.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"})
            FSaved.append({name, qgetenv(name)});
        qputenv("XDG_DATA_HOME", FHome.filePath(QStringLiteral("local")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", FHome.filePath(QStringLiteral("roaming")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", FHome.filePath(QStringLiteral("common")).toLocal8Bit());
    }
    void TearDown() override
    {
        for (const auto &[name, value] : FSaved) {
            // A null value means the variable was not set at all; an empty one was set and goes
            // back as empty.
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // The slash is added because the folder functions return their paths with one at the end.
    QString Under(const QString &relative) const { return FHome.filePath(relative) + QLatin1Char('/'); }

    QTemporaryDir FHome;
    QList<std::pair<const char *, QByteArray>> FSaved;
};

} // namespace

TEST_F(SpecialFolders, LocalApplicationDataIsMadeWhenMissing)
{
    const QString folder = TSpecialFolders::GetCSIDLDir(TSpecialFolders::CSIDL_LOCAL_APPDATA);
    EXPECT_EQ(folder, Under(QStringLiteral("local")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(SpecialFolders, AnUnknownFolderNumberRaises)
{
    EXPECT_THROW(TSpecialFolders::GetCSIDLDir(9999), EOSError);
}

TEST_F(SpecialFolders, AFolderThatCannotBeMadeRaises)
{
    // A file stands where the folder would go.
    QFile blocker(FHome.filePath(QStringLiteral("local")));
    // The empty file takes the name "local", so no folder of that name can be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        TSpecialFolders::GetCSIDLDir(TSpecialFolders::CSIDL_LOCAL_APPDATA);
        ADD_FAILURE() << "no error";
    } catch (const EOSError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("De map "))) << e.what();
    }
}

struct SettingsCase {
    TSpecialFolders::TSettingsFlags flags;
    const char *base;
    bool withProgram;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// SettingsCase.
void PrintTo(const SettingsCase &c, std::ostream *os)
{
    *os << "flags " << c.flags.toInt();
}

class SettingsFolders : public SpecialFolders, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFolders, StartFromTheRightBaseAndAddTheProgram)
{
    const SettingsCase &c = GetParam();
    QString expected = Under(QString::fromLatin1(c.base));
    if (c.withProgram)
        expected += ProgramBaseName() + QLatin1Char('/');
    const QString folder = TSpecialFolders::Settings(c.flags);
    EXPECT_EQ(folder, expected);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

using F = TSpecialFolders;
// Without sfUserSpecific the base is "common"; with it "roaming", or "local" once
// sfMachineSpecific is added. For example, user, machine and exe together give local/ followed by
// the program's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFolders,
    ::testing::Values(SettingsCase{F::sfUserSpecific | F::sfExeSpecific, "roaming", true},
                      SettingsCase{F::sfUserSpecific | F::sfMachineSpecific, "local", false},
                      SettingsCase{F::sfUserSpecific | F::sfMachineSpecific | F::sfExeSpecific, "local",
                                   true},
                      SettingsCase{F::TSettingsFlags(F::sfExeSpecific), "common", true},
                      SettingsCase{F::TSettingsFlags(), "common", false},
                      // The folders' code is part of the program itself: it is added once, not twice.
                      SettingsCase{F::sfUserSpecific | F::sfExeSpecific | F::sfDllSpecific, "roaming", true},
                      SettingsCase{F::sfUserSpecific | F::sfDllSpecific, "roaming", true}));

TEST(ModulePathName, OfTheProgramIsItsFullFileName)
{
    // Both sides are made canonical, so a symbolic link in either path makes no difference.
    EXPECT_EQ(QFileInfo(TSpecialFolders::GetModulePathName(0)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(ModulePathName, OfAnAddressInALibraryIsThatLibrary)
{
    const QString qtCore = TSpecialFolders::GetModulePathName(reinterpret_cast<quintptr>(&qVersion));
    EXPECT_TRUE(QFileInfo(qtCore).fileName().startsWith(QStringLiteral("libQt6Core")))
        << qtCore.toStdString();
    // No module is loaded at address 1, so the lookup must raise instead of returning an empty
    // name.
    EXPECT_THROW(TSpecialFolders::GetModulePathName(1), EOSError);
}
