// VdFiles.h
#pragma once

#include <QFileDevice>
#include <QString>

// Whether the person lacks a right to the file: `ownerBit` is the owner's permission bit of the right and
// `accessMode` the matching access() mode (R_OK, W_OK). A file without its owner's bit for the right is
// closed to an administrator too; otherwise the real access rights decide, so that another user's file is
// not replaced through a writable folder.
bool LacksRight(const QString &fileName, QFileDevice::Permission ownerBit, int accessMode);

// Whether a file the person named can be opened for reading. Only a regular file is opened: a FIFO or a
// device would make the reader wait for a writer or read without end.
enum class TFileReadability { Readable, Missing, NotRegular, NotReadable };
TFileReadability FileReadability(const QString &fileName);
