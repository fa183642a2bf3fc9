// VdStoredReal.cpp
#include "core/VdStoredReal.h"

#include "core/VdDataNode.h"
#include "core/VdException.h"
#include "core/VdReadWrite.h"

#include <QLocale>
#include <QString>

#include <cmath>

// Guards reals on their way between a file and a node. Reading goes through a local, then the
// check, and the caller's variable is assigned last; writing passes the value on unchecked.
bool IsStoredRealValid(const TStoredReal &field, double value)
{
    // Comes first so that an infinite bound or marker cannot let infinity through.
    if (!std::isfinite(value))
        return false;
    // An empty Marker never equals a number, so a field without one accepts just 0 and its range.
    return value == 0.0 || (value >= field.Min && value <= field.Max) || value == field.Marker;
}

void CheckStoredReal(const TStoredReal &field, double value, const TDataNode &owner)
{
    if (IsStoredRealValid(field, value))
        return;
    // The shortest text that reads back as the same number: 1e+308 and 100000.1 as they are.
    throw ERangeError(QStringLiteral("Een opgeslagen getal is ongeldig: %1, %2 = %3")
                          .arg(owner.GetDescription(), QLatin1String(field.Name),
                               QString::number(value, 'g', QLocale::FloatingPointShortest)));
}

void ReadStoredReal(IReader &reader, double &value, const TStoredReal &field, const TDataNode &owner)
{
    double stored = 0.0;
    reader.ReadDouble(stored, QLatin1String(field.Name));
    CheckStoredReal(field, stored, owner);
    value = stored;
}

void WriteStoredReal(IWriter &writer, double value, const TStoredReal &field)
{
    writer.WriteDouble(value, QLatin1String(field.Name));
}
