// VdProgramIdentity.h
#pragma once

#include <QString>

// Who and what the program is, read once at start-up and kept for the program's life.

// The program file's name without folder and extension, as the program was started (so a copy started
// under another name has another base name). It names the single-instance guard and the stored settings.
QString ProgramBaseName();

// The title the application has before the main block sets its own: the base name with every letter
// after the first in lower case ("StofWijzer" gives "Stofwijzer").
QString DefaultApplicationTitle(const QString &baseName = ProgramBaseName());

// The user's login name and the computer's name; "Unknown" when either cannot be read.
QString CurrentUserName();
QString ComputerName();

// The folder of the program file, ending in a path separator: the product database, the help pages and
// the example projects are found there.
QString GetProgramDir();

// A name as read from the system, or "Unknown" when there is none or it does not fit the 45 characters
// that project files keep for a name.
QString IdentityNameOrUnknown(const QString &name);
