// VdProgramIdentity.cpp
#include "core/VdProgramIdentity.h"

#include "core/VdVersionInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace {

// A name is read into a buffer of 46 characters, terminating zero included.
constexpr int kMaxIdentityNameLength = 45;

// Parameter 0 of the command line, also before the application object exists.
QString CommandLineProgramName()
{
    if (QCoreApplication::instance() != nullptr) {
        const QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            return arguments.first();
    }
    // Arguments in this file are separated by zero bytes, so the part before the first zero is
    // argument 0. It gives the name used at launch, where OwnProgramFilePath() is only the last
    // resort.
    QFile cmdline(QStringLiteral("/proc/self/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray first = cmdline.readAll().split('\0').value(0);
        if (!first.isEmpty())
            return QString::fromLocal8Bit(first);
    }
    return OwnProgramFilePath();
}

// Looks up the account of the effective user id; the USER variable is used only when that lookup
// fails or finds no entry.
QString ReadUserName()
{
    const long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system sets no limit, hence the fixed size. The name in the entry
    // points into this buffer, so it must be converted before the function returns.
    std::vector<char> buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384);
    passwd entry{};
    passwd *result = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_name != nullptr)
        return QString::fromLocal8Bit(result->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

QString IdentityNameOrUnknown(const QString &name)
{
    // A name of 45 characters passes unchanged; one of 46 becomes "Unknown" rather than being cut
    // off.
    if (name.isEmpty() || name.size() > kMaxIdentityNameLength)
        return QStringLiteral("Unknown");
    return name;
}

QString ProgramBaseName()
{
    // Computed at the first call and then kept. Only the last extension goes: "tool.v2.exe" gives
    // "tool.v2".
    static const QString baseName = QFileInfo(CommandLineProgramName()).completeBaseName();
    return baseName;
}

QString DefaultApplicationTitle(const QString &baseName)
{
    if (baseName.isEmpty())
        return baseName;
    return baseName.left(1) + baseName.mid(1).toLower();
}

QString CurrentUserName()
{
    static const QString userName = IdentityNameOrUnknown(ReadUserName());
    return userName;
}

QString ComputerName()
{
    static const QString computerName = IdentityNameOrUnknown(QSysInfo::machineHostName());
    return computerName;
}

QString GetProgramDir()
{
    const QString folder = QFileInfo(OwnProgramFilePath()).absolutePath();
    // Only the root folder already ends in a slash, so the test avoids "//" there.
    return QDir::toNativeSeparators(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}
