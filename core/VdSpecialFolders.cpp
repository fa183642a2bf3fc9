// VdSpecialFolders.cpp
#include "core/VdSpecialFolders.h"

#include "core/VdProgramIdentity.h"
#include "core/VdVersionInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

namespace {

// Turns shell-folder numbers and settings flags into folders that exist and end in a slash, and
// finds the file a module was loaded from. Settings picks a base folder through GetCSIDLDir, which
// looks it up, makes it and adds the slash, and then appends names taken from the program and from
// the module that holds this code. Folders are made on the way, so asking for a path can change
// the disk. Failures are raised as EOSError.
QString WithSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The folder of a shell-folder number, or an empty text for a number the program does not know.
QString StandardFolder(int CSIDL)
{
    using Paths = QStandardPaths;
    switch (CSIDL) {
    case TSpecialFolders::CSIDL_DESKTOP:
    case TSpecialFolders::CSIDL_DESKTOPDIRECTORY:
        return Paths::writableLocation(Paths::DesktopLocation);
    case TSpecialFolders::CSIDL_PERSONAL:
        return Paths::writableLocation(Paths::DocumentsLocation);
    case TSpecialFolders::CSIDL_MYMUSIC:
        return Paths::writableLocation(Paths::MusicLocation);
    case TSpecialFolders::CSIDL_MYVIDEO:
        return Paths::writableLocation(Paths::MoviesLocation);
    case TSpecialFolders::CSIDL_MYPICTURES:
        return Paths::writableLocation(Paths::PicturesLocation);
    case TSpecialFolders::CSIDL_PROFILE:
        return Paths::writableLocation(Paths::HomeLocation);
    case TSpecialFolders::CSIDL_INTERNET_CACHE:
        return Paths::writableLocation(Paths::GenericCacheLocation);
    case TSpecialFolders::CSIDL_APPDATA:
        return Paths::writableLocation(Paths::GenericConfigLocation);
    case TSpecialFolders::CSIDL_LOCAL_APPDATA:
        return Paths::writableLocation(Paths::GenericDataLocation);
    case TSpecialFolders::CSIDL_COMMON_APPDATA: {
        // The machine-wide data folder: the first of the system's data folders after the user's own.
        const QStringList folders = Paths::standardLocations(Paths::GenericDataLocation);
        // With ~/.local/share, /usr/local/share and /usr/share in the list, index 1 gives
        // /usr/local/share; a list of one gives an empty text, which GetCSIDLDir raises as an
        // unknown folder.
        return folders.size() > 1 ? folders.at(1) : QString();
    }
    default:
        return QString();
    }
}

void MakeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw EOSError(
            QStringLiteral("De map \"%1\" kan niet worden gemaakt.").arg(QDir::toNativeSeparators(folder)));
}

// Resolves links, so that two names of one file compare equal; a file that does not exist has no
// canonical name and gets its absolute one.
QString CanonicalPath(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// An address inside this very module, to find the module the folders' code lives in.
void ModuleAnchor() {}

} // namespace

QString TSpecialFolders::GetCSIDLDir(int CSIDL)
{
    const QString folder = StandardFolder(CSIDL);
    if (folder.isEmpty())
        throw EOSError(QStringLiteral("De systeemmap %1 is op deze computer niet bekend.").arg(CSIDL));
    MakeFolder(folder);
    return WithSeparator(folder);
}

QString TSpecialFolders::GetModulePathName(quintptr module)
{
    QString name;
    if (module == 0) {
        name = OwnProgramFilePath();
    } else {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void *>(module), &info) == 0)
            throw EOSError(QStringLiteral("Er is geen module op adres %1.").arg(module, 0, 16));
        name = info.dli_fname != nullptr ? QString::fromLocal8Bit(info.dli_fname) : QString();
        // The main program reports the name it was started by; make it a full name like the others.
        if (!name.isEmpty())
            name = CanonicalPath(name);
    }
    if (name.startsWith(QStringLiteral("\\\\?\\")))
        name.remove(0, 4);
    return name;
}

QString TSpecialFolders::Settings(TSettingsFlags Flags)
{
    QString folder;
    if (!Flags.testFlag(sfUserSpecific))
        folder = GetCSIDLDir(CSIDL_COMMON_APPDATA);
    else if (Flags.testFlag(sfMachineSpecific))
        folder = GetCSIDLDir(CSIDL_LOCAL_APPDATA);
    else
        folder = GetCSIDLDir(CSIDL_APPDATA);

    // The base already ends in a slash, so names are simply added: with the default XDG folders
    // and base name vd, sfUserSpecific and sfExeSpecific give ~/.config/vd/.
    if (Flags.testFlag(sfExeSpecific))
        folder += ProgramBaseName() + QLatin1Char('/');
    if (Flags.testFlag(sfDllSpecific)) {
        const QString module = GetModulePathName(reinterpret_cast<quintptr>(&ModuleAnchor));
        // When this code is linked into the program itself both paths are the same, and the name
        // just added is not repeated.
        const bool isProgram = CanonicalPath(module) == CanonicalPath(GetModulePathName(0));
        if (!(Flags.testFlag(sfExeSpecific) && isProgram))
            folder += QFileInfo(module).completeBaseName() + QLatin1Char('/');
    }
    // GetCSIDLDir made only the base; the folders for the added names are made here.
    MakeFolder(folder);
    return folder;
}
