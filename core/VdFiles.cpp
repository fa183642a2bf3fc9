// VdFiles.cpp
#include "core/VdFiles.h"

#include "core/VdMessages.h"
#include "core/VdReadWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

// Judges files before they are opened and words the error when writing fails. LacksRight is the
// shared test, used by FileReadability on the file and by FolderWriteRefusal on its parent folder.
// RaiseStreamFailure stands apart and always throws.
bool LacksRight(const QString &fileName, QFileDevice::Permission ownerBit, int accessMode)
{
    return !(QFile::permissions(fileName) & ownerBit) ||
           ::faccessat(AT_FDCWD, QFile::encodeName(fileName).constData(), accessMode, AT_EACCESS) != 0;
}

TFileReadability FileReadability(const QString &fileName)
{
    const QFileInfo info(fileName);
    // Must come before the rights test: a missing file has no permission bits and would be
    // reported as NotReadable. A link to a missing target counts as missing too.
    if (!info.exists())
        return TFileReadability::Missing;
    // Also catches folders, which exist but are no files.
    if (!info.isFile())
        return TFileReadability::NotRegular;
    if (LacksRight(fileName, QFileDevice::ReadOwner, R_OK))
        return TFileReadability::NotReadable;
    return TFileReadability::Readable;
}

QString FolderWriteRefusal(const QString &fileName)
{
    // A relative name is resolved against the current directory.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QFileInfo(folder).isDir())
        return kReasonFolderMissing.arg(QDir::toNativeSeparators(folder));
    // Writing into a folder needs the right to enter it too.
    if (LacksRight(folder, QFileDevice::WriteOwner, W_OK | X_OK))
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
