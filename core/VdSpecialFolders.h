// VdSpecialFolders.h
#pragma once

#include "core/VdException.h"

#include <QFlags>
#include <QString>

// A folder or module the system cannot find or make.
VD_DECLARE_EXCEPTION(EOSError, EVdException);

// Where the program keeps data per user and per machine. The classic shell-folder numbers map onto the
// desktop's standard folders, which follow the XDG variables (XDG_DATA_HOME, XDG_CONFIG_HOME, ...).
class TSpecialFolders final {
public:
    // The shell-folder numbers the program knows.
    static constexpr int CSIDL_DESKTOP = 0;
    static constexpr int CSIDL_PERSONAL = 5; // documents
    static constexpr int CSIDL_MYMUSIC = 13;
    static constexpr int CSIDL_MYVIDEO = 14;
    static constexpr int CSIDL_DESKTOPDIRECTORY = 16;
    static constexpr int CSIDL_APPDATA = 26;       // the user's roaming application data
    static constexpr int CSIDL_LOCAL_APPDATA = 28; // the user's local application data
    static constexpr int CSIDL_INTERNET_CACHE = 32;
    static constexpr int CSIDL_COMMON_APPDATA = 35; // application data of all users
    static constexpr int CSIDL_MYPICTURES = 39;
    static constexpr int CSIDL_PROFILE = 40;

    enum TSettingsFlag {
        sfUserSpecific = 0x1,
        sfMachineSpecific = 0x2,
        sfExeSpecific = 0x4,
        sfDllSpecific = 0x8,
    };
    Q_DECLARE_FLAGS(TSettingsFlags, TSettingsFlag)

    TSpecialFolders() = delete;

    // The folder of a shell-folder number, made when missing, ending in a path separator. An unknown
    // number or a folder that cannot be made raises EOSError.
    static QString GetCSIDLDir(int CSIDL);

    // The full file name of a module: 0 is the program itself, any other value an address inside a
    // loaded module. An address in no module raises EOSError.
    static QString GetModulePathName(quintptr module = 0);

    // A data folder, made with all missing parents: the common application data without
    // sfUserSpecific, the user's local application data with sfUserSpecific and sfMachineSpecific,
    // the user's roaming application data with sfUserSpecific alone; then with sfExeSpecific the
    // program's base name, and with sfDllSpecific this module's base name unless that module is the
    // program and sfExeSpecific already added it. Ends in a path separator; raises EOSError when a
    // folder cannot be made.
    static QString Settings(TSettingsFlags Flags);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSpecialFolders::TSettingsFlags)
