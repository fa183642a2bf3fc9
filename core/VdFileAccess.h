// VdFileAccess.h
#pragma once

#include <QString>

class QIODevice;

// What the person may do with files and folders, and why writing one failed, said so that the person can
// act on it.

// Whether the person lacks the right to read or to write a file or a folder (a folder's write right
// includes entering it). A file or folder without its owner's bit for the right is closed to an
// administrator too; otherwise the real access rights decide, so that another user's file is not replaced
// through a writable folder.
enum class TFileRight { Read, Write };
bool LacksFileRight(const QString &fileName, TFileRight right);

// Why no file can be written into the folder that is to hold fileName (the folder is missing, or may not be
// written), as the reason the person reads; empty when writing may be tried.
QString FolderWriteRefusal(const QString &fileName);

// Raises the stream error of a failed write, seek or flush of the stream: the text followed by the
// device's reason. A file on a full disk says so instead, with its folder, for the person to make room.
[[noreturn]] void RaiseStreamFailure(const QIODevice &stream, const QString &text);
