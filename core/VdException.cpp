// VdException.cpp
#include "core/VdException.h"

#include <utility>

// Converts the message to UTF-8 at construction, so what() need not allocate.
EVdException::EVdException(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

void RangeCheckError()
{
    throw ERangeError(QStringLiteral("Range check error"));
}
