// VdFiles.h
#pragma once

#include <QFileDevice>
#include <QString>

class QIODevice;

// Whether the person lacks a right to the file: `ownerBit` is the owner's permission bit of the right and
// `accessMode` the matching access() mode (R_OK, W_OK). A file without its owner's bit for the right is
// closed to an administrator too; otherwise the real access rights decide, so that another user's file is
// not replaced through a writable folder.
bool LacksRight(const QString &fileName, QFileDevice::Permission ownerBit, int accessMode);

// Whether a file the person named can be opened for reading. Only a regular file is opened: a FIFO or a
// device would make the reader wait for a writer or read without end.
enum class TFileReadability { Readable, Missing, NotRegular, NotReadable };
TFileReadability FileReadability(const QString &fileName);

// Why no file can be written into the folder that is to hold fileName (the folder is missing, or may not be
// written), as the reason the person reads; empty when writing may be tried.
QString FolderWriteRefusal(const QString &fileName);

// Raises the stream error of a failed write, seek or flush of the stream: the text followed by the
// device's reason. A file on a full disk says so instead, with its folder, for the person to make room.
[[noreturn]] void RaiseStreamFailure(const QIODevice &stream, const QString &text);
