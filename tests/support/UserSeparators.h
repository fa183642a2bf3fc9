// UserSeparators.h
#pragma once

#include "core/VdNumbers.h"

#include <QLocale>

// Switches the user's number separators for the length of a test, as if the program had started under
// another regional setting, and back to the ones the test main chose (Dutch).
class TUserSeparators {
public:
    explicit TUserSeparators(const TNumberFormat &format) : FSaved(UserNumberFormat())
    {
        SetUserNumberFormat(format);
    }
    explicit TUserSeparators(const QLocale &locale) : TUserSeparators(NumberFormatOfLocale(locale)) {}
    ~TUserSeparators() { SetUserNumberFormat(FSaved); }
    TUserSeparators(const TUserSeparators &) = delete;
    TUserSeparators &operator=(const TUserSeparators &) = delete;

private:
    TNumberFormat FSaved;
};
