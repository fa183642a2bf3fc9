/*
 * Checks the version information reported for the running program and for other files, and the
 * lookup of character set and item names. The expected version comes from the VD_ macros, so a new
 * version number needs no change in these tests. A file without information and a translation
 * outside the table are not errors: texts read empty and the current translation is -1. Changing
 * the file name or the translation on an existing object has to take effect in the getters at
 * once.
 */
#include "core/VdVersionInfo.h"

#include "VdVersionData.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(VersionInfo, OwnFileCarriesTheBuildsVersion)
{
    const TVersionInfo info;
    // Stops the test at once when there is no information, since each check after it would only
    // repeat that failure.
    ASSERT_TRUE(info.HaveInfo());
    EXPECT_EQ(info.FileName(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(info.Item(TVersionInfo::viProductVersion), QStringLiteral(VD_PRODUCT_VERSION_TEXT));
    EXPECT_EQ(info.ProductVersion(), QStringLiteral(VD_PRODUCT_VERSION_TEXT));
    EXPECT_TRUE(info.Item(TVersionInfo::viLegalCopyright).startsWith(QStringLiteral("Copyright")));
    EXPECT_EQ(info.GetStringFileInfo(QStringLiteral("LegalCopyright")), info.LegalCopyright());
    EXPECT_EQ(info.FileVersion(), QStringLiteral(VD_VERSION_TEXT));

    const TVersionNumber expected{VD_VERSION_MAJOR, VD_VERSION_MINOR, VD_VERSION_RELEASE, VD_VERSION_BUILD};
    EXPECT_EQ(info.FileVersionNumber(), expected);
    EXPECT_EQ(info.ProductVersionNumber(), expected);
    // This is the fixed signature of the Windows VS_FIXEDFILEINFO structure, and file type 1 there
    // means an application.
    EXPECT_EQ(info.FixedFileInfo().dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info.FileType(), 1u);
}

TEST(VersionInfo, NamingTheOwnFileExplicitlyReadsTheSame)
{
    const TVersionInfo info(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(info.HaveInfo());
    EXPECT_FALSE(info.ProductName().isEmpty());
}

TEST(VersionInfo, OneDutchTranslation)
{
    TVersionInfo info;
    EXPECT_EQ(info.NumTranslations(), 1);
    EXPECT_EQ(info.CurrentTranslation(), 0);
    // In the Windows numbering 0x0413 is Dutch as used in the Netherlands, and 1252 is the Western
    // European code page.
    EXPECT_EQ(info.LanguageCode(), 0x0413);
    EXPECT_EQ(info.CharSetCode(), 1252);
    EXPECT_EQ(info.CharSet(), QStringLiteral("Windows, Multilingual"));
    EXPECT_EQ(info.Language(), QStringLiteral("Nederlands (Nederland)"));
    EXPECT_EQ(info.GetStringFileInfo(QStringLiteral("Comments")), QString()) << "a missing item is empty";

    // A translation outside the table is none: items read empty, codes 0.
    for (int outside : {1, -5}) {
        // The table has one translation, so 0 is the only valid index: 1 lies just past the end
        // and -5 below the start. Both are stored as -1, not as the number given.
        info.SetCurrentTranslation(outside);
        EXPECT_EQ(info.CurrentTranslation(), -1);
        EXPECT_EQ(info.ProductVersion(), QString());
        EXPECT_EQ(info.LanguageCode(), 0);
        EXPECT_EQ(info.CharSetCode(), 0);
    }
    // An invalid choice does not discard what was read: selecting 0 again brings the texts back
    // without reloading.
    info.SetCurrentTranslation(0);
    EXPECT_FALSE(info.ProductVersion().isEmpty());
}

TEST(VersionInfo, AnyOtherFileHasNone)
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("ander.exe"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These are the two bytes a Windows executable starts with, so neither the extension nor the
    // start of the file is enough to count as having information.
    file.write("MZ");
    file.close();

    // The second name was never created: a file that does not exist gives the same empty answers
    // as one without information.
    for (const QString &name : {other, dir.filePath(QStringLiteral("bestaat-niet.exe"))}) {
        const TVersionInfo info(name);
        EXPECT_FALSE(info.HaveInfo());
        EXPECT_EQ(info.CurrentTranslation(), -1);
        EXPECT_EQ(info.NumTranslations(), 0);
        for (int i = 0; i < TVersionInfo::kItemCount; ++i)
            EXPECT_EQ(info.Item(i), QString()) << i;
        EXPECT_EQ(info.FileVersionNumber(), TVersionNumber{});
        EXPECT_EQ(info.Language(), QString());
    }
}

// One object goes through several names, and each change has to replace everything read before.
// The last check would find a product version left over from the previous file.
TEST(VersionInfo, SettingTheFileNameReloads)
{
    TVersionInfo info(QStringLiteral("/bin/sh"));
    EXPECT_FALSE(info.HaveInfo());
    info.SetFileName(QString());
    EXPECT_TRUE(info.HaveInfo());
    info.SetFileName(QStringLiteral("/bin/sh"));
    EXPECT_FALSE(info.HaveInfo());
    EXPECT_EQ(info.ProductVersion(), QString());
}

struct CharSetCase {
    quint16 code;
    const char *name;
};

void PrintTo(const CharSetCase &c, std::ostream *os)
{
    *os << c.code;
}

class CharSetNames : public ::testing::TestWithParam<CharSetCase> {};

TEST_P(CharSetNames, AreTheListedOnes)
{
    EXPECT_EQ(TVersionInfo::CharSetName(GetParam().code), QString::fromUtf8(GetParam().name));
}

// A code that is not listed, such as 1257 or 65001, gives an empty name and not a general text.
INSTANTIATE_TEST_SUITE_P(Cases, CharSetNames,
                         ::testing::Values(CharSetCase{0, "7-bit ASCII"}, CharSetCase{1200, "Unicode"},
                                           CharSetCase{932, "Windows, Japan (Shift - JIS X-0208)"},
                                           CharSetCase{1256, "Windows, Arabic"}, CharSetCase{1257, ""},
                                           CharSetCase{65001, ""}));

TEST(VersionInfo, ItemNamesByIndex)
{
    EXPECT_EQ(TVersionInfo::ItemName(0), QStringLiteral("Comments"));
    EXPECT_EQ(TVersionInfo::ItemName(5), QStringLiteral("LegalCopyright"));
    EXPECT_EQ(TVersionInfo::ItemName(7), QStringLiteral("OriginalFileName"));
    EXPECT_EQ(TVersionInfo::ItemName(10), QStringLiteral("ProductVersion"));
    EXPECT_EQ(TVersionInfo::ItemName(11), QStringLiteral("SpecialBuild"));
    // The names run from 0 to 11, so 12 and -1 are the nearest indexes outside on either side.
    EXPECT_EQ(TVersionInfo::ItemName(12), QString());
    EXPECT_EQ(TVersionInfo::ItemName(-1), QString());
}
