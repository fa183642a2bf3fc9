// VdFileAccess.cpp
#include "core/VdFileAccess.h"

#include "core/VdMessages.h"
#include "core/VdReadWrite.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

// Tests rights before a write and words the error after a failed one. LacksFileRight wants both
// the owner's bit and access for the effective user, and FolderWriteRefusal applies it to the
// parent folder. RaiseStreamFailure serves callers whose device has already failed.
bool LacksFileRight(const QString &fileName, TFileRight right)
{
    const bool folder = QFileInfo(fileName).isDir();
    const QFileDevice::Permission ownerBit =
        right == TFileRight::Read ? QFileDevice::ReadOwner : QFileDevice::WriteOwner;
    // Creating a file in a folder takes search permission too: with W_OK alone, a folder of mode
    // 0200 would pass.
    const int accessMode = right == TFileRight::Read ? R_OK : (folder ? W_OK | X_OK : W_OK);
    return !(QFile::permissions(fileName) & ownerBit) ||
           ::faccessat(AT_FDCWD, QFile::encodeName(fileName).constData(), accessMode, AT_EACCESS) != 0;
}

QString FolderWriteRefusal(const QString &fileName)
{
    // For "/a/b/c.txt" this is "/a/b"; the file itself need not exist.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QFileInfo(folder).isDir())
        return kReasonFolderMissing.arg(QDir::toNativeSeparators(folder));
    if (LacksFileRight(folder, TFileRight::Write))
        return kReasonFolderNotWritable.arg(QDir::toNativeSeparators(folder));
    return QString();
}

void RaiseStreamFailure(const QIODevice &stream, const QString &text)
{
    // A file device reports a write that found no room on its disk as a lack of resources.
    if (const auto *file = qobject_cast<const QFileDevice *>(&stream);
        file && file->error() == QFileDevice::ResourceError)
        throw EStreamError(
            kReasonDiskFull.arg(QDir::toNativeSeparators(QFileInfo(file->fileName()).absolutePath())));
    throw EStreamError(QStringLiteral("%1: %2").arg(text, stream.errorString()));
}
