// VdVersionInfo.h
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

// Four 16-bit parts of a version number.
struct TVersionNumber {
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Release = 0;
    quint16 Build = 0;

    friend bool operator==(const TVersionNumber &, const TVersionNumber &) = default;
};

// The fixed part of a program's version information, field for field as programs have always kept it
// (13 unsigned 32-bit values, 52 bytes).
struct TFixedFileInfo {
    quint32 dwSignature = 0;
    quint32 dwStrucVersion = 0;
    quint32 dwFileVersionMS = 0;
    quint32 dwFileVersionLS = 0;
    quint32 dwProductVersionMS = 0;
    quint32 dwProductVersionLS = 0;
    quint32 dwFileFlagsMask = 0;
    quint32 dwFileFlags = 0;
    quint32 dwFileOS = 0;
    quint32 dwFileType = 0;
    quint32 dwFileSubtype = 0;
    quint32 dwFileDateMS = 0;
    quint32 dwFileDateLS = 0;
};
static_assert(sizeof(TFixedFileInfo) == 52);

// The version information of a program file. This program carries its own, compiled in from the build's
// project version; any other file has none (HaveInfo false, every item empty, no translation).
class TVersionInfo final {
public:
    // The string items by index.
    enum TItem {
        viComments,
        viCompanyName,
        viFileDescription,
        viFileVersion,
        viInternalName,
        viLegalCopyright,
        viLegalTrademarks,
        viOriginalFileName,
        viPrivateBuild,
        viProductName,
        viProductVersion,
        viSpecialBuild,
    };
    static constexpr int kItemCount = 12;
    static QString ItemName(int index); // "Comments" ... "SpecialBuild"; empty outside 0..11

    // An empty name means the program's own file.
    explicit TVersionInfo(const QString &AFileName = QString());

    QString FileName() const { return FFileName; }
    void SetFileName(const QString &value); // reloads

    bool HaveInfo() const { return FHaveInfo; }
    const TFixedFileInfo &FixedFileInfo() const { return FFixedFileInfo; }
    TVersionNumber FileVersionNumber() const;
    TVersionNumber ProductVersionNumber() const;
    quint32 FileOS() const { return FFixedFileInfo.dwFileOS; }
    quint32 FileType() const { return FFixedFileInfo.dwFileType; }
    quint32 FileSubType() const { return FFixedFileInfo.dwFileSubtype; }
    quint32 FileFlagsMask() const { return FFixedFileInfo.dwFileFlagsMask; }
    quint32 FileFlags() const { return FFixedFileInfo.dwFileFlags; }

    // The item of the current translation; empty without information or when the item is missing.
    QString GetStringFileInfo(const QString &Name) const;
    QString Item(int index) const { return GetStringFileInfo(ItemName(index)); }
    QString Comments() const { return Item(viComments); }
    QString CompanyName() const { return Item(viCompanyName); }
    QString FileDescription() const { return Item(viFileDescription); }
    QString FileVersion() const { return Item(viFileVersion); }
    QString InternalName() const { return Item(viInternalName); }
    QString LegalCopyright() const { return Item(viLegalCopyright); }
    QString LegalTrademarks() const { return Item(viLegalTrademarks); }
    QString OriginalFileName() const { return Item(viOriginalFileName); }
    QString PrivateBuild() const { return Item(viPrivateBuild); }
    QString ProductName() const { return Item(viProductName); }
    QString ProductVersion() const { return Item(viProductVersion); }
    QString SpecialBuild() const { return Item(viSpecialBuild); }

    // Of the current translation; 0 without information or without a current translation.
    quint16 LanguageCode() const;
    quint16 CharSetCode() const;
    QString Language() const; // the language's name, empty when the code is not known
    QString CharSet() const;  // the character set's name, empty when not listed
    static QString CharSetName(quint16 code);
    static QString LanguageName(quint16 code);

    int NumTranslations() const { return FNumTranslations; }
    int CurrentTranslation() const { return FCurrentTranslation; }
    void SetCurrentTranslation(int value); // outside 0..NumTranslations-1 it becomes -1

private:
    void Clear();
    void Load();

    QString FFileName;
    bool FHaveInfo = false;
    int FNumTranslations = 0;
    int FCurrentTranslation = -1;
    TFixedFileInfo FFixedFileInfo;
    QList<quint32> FTranslations;   // language in the high word, character set in the low word
    QHash<QString, QString> FItems; // by lower-cased path "\stringfileinfo\041304e4\productversion"
};

// The path of the program's own file, as the version information and the program identity see it.
QString OwnProgramFilePath();
