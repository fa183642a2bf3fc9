// VdFiles.cpp
#include "core/VdFiles.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

bool LacksRight(const QString &fileName, QFileDevice::Permission ownerBit, int accessMode)
{
    return !(QFile::permissions(fileName) & ownerBit) ||
           ::faccessat(AT_FDCWD, QFile::encodeName(fileName).constData(), accessMode, AT_EACCESS) != 0;
}

TFileReadability FileReadability(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return TFileReadability::Missing;
    if (!info.isFile())
        return TFileReadability::NotRegular;
    if (LacksRight(fileName, QFileDevice::ReadOwner, R_OK))
        return TFileReadability::NotReadable;
    return TFileReadability::Readable;
}
