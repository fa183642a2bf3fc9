// VdVersionInfo.cpp
#include "core/VdVersionInfo.h"

#include "VdVersionData.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// Presents the version information of a program file, filled in from build constants and not
// parsed out of the file. SetFileName settles the path, clears the old state and loads again;
// loading supplies data only when the path leads to the running program itself. String items sit
// in a hash under a path made of translation and item name, and the getters rebuild that path for
// the current translation. The numeric versions come from the fixed block instead, so they do not
// depend on which translation is current.
const char *const kItemNames[TVersionInfo::kItemCount] = {
    "Comments",     "CompanyName",    "FileDescription", "FileVersion",
    "InternalName", "LegalCopyright", "LegalTrademarks", "OriginalFileName",
    "PrivateBuild", "ProductName",    "ProductVersion",  "SpecialBuild"};

// Dutch (Netherlands) in the multilingual Windows character set: the one translation this program has.
constexpr quint16 kLanguageDutch = 0x0413;
constexpr quint16 kCharSetMultilingual = 1252;

constexpr quint32 kFixedFileInfoSignature = 0xFEEF04BD;
constexpr quint32 kFixedFileInfoStrucVersion = 0x00010000;
constexpr quint32 kFileFlagsMask = 0x3F;
constexpr quint32 kFileOSNtWindows32 = 0x00040004;
constexpr quint32 kFileTypeApp = 1;

// Each half is padded to four hexadecimal digits so that keys have a fixed width: 0x0413 with 1252
// gives "041304e4", where unpadded halves would run together as "4134e4".
QString TranslationKey(quint32 translation)
{
    return QStringLiteral("%1%2")
        .arg(translation >> 16, 4, 16, QLatin1Char('0'))
        .arg(translation & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// Storing and looking up both go through here; lower-casing the whole path is what makes item
// names case-insensitive.
QString ItemPath(quint32 translation, const QString &name)
{
    return (QStringLiteral("\\StringFileInfo\\") + TranslationKey(translation) + QLatin1Char('\\') + name)
        .toLower();
}

QString CanonicalPath(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    // Qt gives an empty canonical path for a file that does not exist, so the absolute path stands
    // in and two missing files do not compare equal merely by being missing.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool IsOwnProgramFile(const QString &fileName)
{
    // Both sides are resolved, so a relative path or a symbolic link to the program counts as its
    // own file.
    return CanonicalPath(fileName) == CanonicalPath(OwnProgramFilePath());
}

} // namespace

QString OwnProgramFilePath()
{
    // Before the application object exists (start-up texts are made early) the kernel still knows.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    // On Linux this entry is a link to the running executable; resolving it gives the real path.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString TVersionInfo::ItemName(int index)
{
    if (index < 0 || index >= kItemCount)
        return QString();
    // The table is indexed by TItem, so its order must follow that enum.
    return QString::fromLatin1(kItemNames[index]);
}

TVersionInfo::TVersionInfo(const QString &AFileName)
{
    SetFileName(AFileName);
}

void TVersionInfo::SetFileName(const QString &value)
{
    FFileName = value.isEmpty() ? OwnProgramFilePath() : value;
    // Clearing comes first because Load returns early for a foreign file, which would otherwise
    // keep the previous file's data.
    Clear();
    Load();
}

void TVersionInfo::Clear()
{
    FHaveInfo = false;
    FFixedFileInfo = TFixedFileInfo();
    FNumTranslations = 0;
    FCurrentTranslation = -1;
    FTranslations.clear();
    FItems.clear();
}

void TVersionInfo::Load()
{
    if (!IsOwnProgramFile(FFileName))
        return;

    FHaveInfo = true;
    FFixedFileInfo.dwSignature = kFixedFileInfoSignature;
    FFixedFileInfo.dwStrucVersion = kFixedFileInfoStrucVersion;
    FFixedFileInfo.dwFileVersionMS = (quint32(VD_VERSION_MAJOR) << 16) | quint32(VD_VERSION_MINOR);
    FFixedFileInfo.dwFileVersionLS = (quint32(VD_VERSION_RELEASE) << 16) | quint32(VD_VERSION_BUILD);
    FFixedFileInfo.dwProductVersionMS = FFixedFileInfo.dwFileVersionMS;
    FFixedFileInfo.dwProductVersionLS = FFixedFileInfo.dwFileVersionLS;
    FFixedFileInfo.dwFileFlagsMask = kFileFlagsMask;
    FFixedFileInfo.dwFileOS = kFileOSNtWindows32;
    FFixedFileInfo.dwFileType = kFileTypeApp;

    // Gives 0x041304E4, language high and character set low, the layout that TranslationKey and
    // the code getters take apart.
    const quint32 translation = (quint32(kLanguageDutch) << 16) | kCharSetMultilingual;
    FTranslations = {translation};
    // Must equal the length of FTranslations: SetCurrentTranslation checks against this count, and
    // the getters then index the list without a further check.
    FNumTranslations = 1;

    const QString programName = QStringLiteral(VD_PROGRAM_NAME);
    // Same order as TItem, since the loop below pairs each text with its name by index alone.
    const QString items[kItemCount] = {
        QString(),
        QStringLiteral("Tolvern"),
        QStringLiteral("Ardeko Stofwijzer"),
        QStringLiteral(VD_VERSION_TEXT),
        programName,
        QStringLiteral("Copyright 2026 Tolvern"),
        QString(),
        programName,
        QString(),
        QStringLiteral("Ardeko Stofwijzer"),
        QStringLiteral(VD_PRODUCT_VERSION_TEXT),
        QString(),
    };
    for (int i = 0; i < kItemCount; ++i) {
        // Empty items are left out, as a resource would leave them out.
        if (!items[i].isEmpty())
            FItems.insert(ItemPath(translation, ItemName(i)), items[i]);
    }
    // Selects the only translation; at the -1 left by Clear the string getters would return
    // nothing.
    FCurrentTranslation = 0;
}

TVersionNumber TVersionInfo::FileVersionNumber() const
{
    // Undoes the packing done in Load; without information all four parts are 0.
    return {quint16(FFixedFileInfo.dwFileVersionMS >> 16), quint16(FFixedFileInfo.dwFileVersionMS & 0xFFFF),
            quint16(FFixedFileInfo.dwFileVersionLS >> 16), quint16(FFixedFileInfo.dwFileVersionLS & 0xFFFF)};
}

TVersionNumber TVersionInfo::ProductVersionNumber() const
{
    return {quint16(FFixedFileInfo.dwProductVersionMS >> 16),
            quint16(FFixedFileInfo.dwProductVersionMS & 0xFFFF),
            quint16(FFixedFileInfo.dwProductVersionLS >> 16),
            quint16(FFixedFileInfo.dwProductVersionLS & 0xFFFF)};
}

QString TVersionInfo::GetStringFileInfo(const QString &Name) const
{
    if (!FHaveInfo || FCurrentTranslation < 0 || Name.isEmpty())
        return QString();
    // An item left out by Load, or an unknown name, yields the hash's default, an empty string.
    return FItems.value(ItemPath(FTranslations.at(FCurrentTranslation), Name));
}

quint16 TVersionInfo::LanguageCode() const
{
    if (!FHaveInfo || FCurrentTranslation < 0)
        return 0;
    return quint16(FTranslations.at(FCurrentTranslation) >> 16);
}

quint16 TVersionInfo::CharSetCode() const
{
    if (!FHaveInfo || FCurrentTranslation < 0)
        return 0;
    return quint16(FTranslations.at(FCurrentTranslation) & 0xFFFF);
}

QString TVersionInfo::Language() const
{
    return LanguageName(LanguageCode());
}

QString TVersionInfo::CharSet() const
{
    return CharSetName(CharSetCode());
}

QString TVersionInfo::CharSetName(quint16 code)
{
    switch (code) {
    case 0:
        return QStringLiteral("7-bit ASCII");
    case 932:
        return QStringLiteral("Windows, Japan (Shift - JIS X-0208)");
    case 949:
        return QStringLiteral("Windows, Korea (Shift - KSC 5601)");
    case 950:
        return QStringLiteral("Windows, Taiwan (GB5)");
    case 1200:
        return QStringLiteral("Unicode");
    case 1250:
        return QStringLiteral("Windows, Latin-2 (Eastern European)");
    case 1251:
        return QStringLiteral("Windows, Cyrillic");
    case 1252:
        return QStringLiteral("Windows, Multilingual");
    case 1253:
        return QStringLiteral("Windows, Greek");
    case 1254:
        return QStringLiteral("Windows, Turkish");
    case 1255:
        return QStringLiteral("Windows, Hebrew");
    case 1256:
        return QStringLiteral("Windows, Arabic");
    default:
        return QString();
    }
}

QString TVersionInfo::LanguageName(quint16 code)
{
    // The language codes a program of this kind meets, each named in its own language.
    struct TLanguage {
        quint16 code;
        QLocale::Language language;
        QLocale::Territory territory;
    };
    static const TLanguage kLanguages[] = {
        {0x0413, QLocale::Dutch, QLocale::Netherlands},    {0x0813, QLocale::Dutch, QLocale::Belgium},
        {0x0409, QLocale::English, QLocale::UnitedStates}, {0x0809, QLocale::English, QLocale::UnitedKingdom},
        {0x0407, QLocale::German, QLocale::Germany},       {0x040C, QLocale::French, QLocale::France},
        {0x080C, QLocale::French, QLocale::Belgium},
    };
    for (const TLanguage &language : kLanguages) {
        // The whole code is compared, so 0x0413 and 0x0813 are both Dutch but differ in territory.
        if (language.code == code) {
            const QLocale locale(language.language, language.territory);
            return QStringLiteral("%1 (%2)").arg(locale.nativeLanguageName(), locale.nativeTerritoryName());
        }
    }
    return QString();
}

void TVersionInfo::SetCurrentTranslation(int value)
{
    // An index out of range deselects instead of keeping the old choice; the string items are then
    // empty while the fixed version numbers stay available.
    FCurrentTranslation = (value >= 0 && value < FNumTranslations) ? value : -1;
}
