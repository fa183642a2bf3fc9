// ExceptionMessage.h
#pragma once

#include "core/VdException.h"

#include <QString>

#include <functional>

// The message of the program's exception that the action raises; "(no exception)" when it raises none.
inline QString MessageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EVdException &e) {
        return e.Message();
    }
    return QStringLiteral("(no exception)");
}
