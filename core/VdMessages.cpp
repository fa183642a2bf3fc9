// VdMessages.cpp
#include "core/VdMessages.h"

// Joins both texts with an empty line between; a whitespace-only detail counts as empty.
QString LeadAndDetail(const QString &lead, const QString &detail)
{
    if (detail.trimmed().isEmpty())
        return lead;
    if (lead.isEmpty())
        return detail;
    return lead + QStringLiteral("\n\n") + detail;
}
