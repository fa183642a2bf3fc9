// ProjectFileValues.h
// What a saved project file holds, read straight from it: its stored values and whether it says what its
// results were calculated with; and its bytes with a page damaged.
#pragma once

#include "core/VdSqlite.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

// The values a project file stores, each as "head/name=value" in the store's order, without the change date
// and user (every save writes its own) and the ids of material lines (a line draws a new one in every run).
inline QStringList StoredValueRows(const QString &file)
{
    TSQLiteDatabase db(file, TSQLiteDatabase::TOpenMode::ReadOnly);
    TSQLiteStatement values = db.Prepare(QStringLiteral(
        "SELECT s.section_head || '/' || p.property_name || '=' || quote(p.property_value) FROM "
        "Section_Property p JOIN Section s ON s.section_id = p.section_id WHERE p.property_name NOT IN "
        "('ChangedDate', 'ChangedBy') AND NOT (s.section_head = 'BouwdeelMat' AND p.property_name = 'ID') "
        "ORDER BY p.section_id, p.ordinal"));
    QStringList result;
    while (values.Step())
        result << values.ColumnText(0);
    return result;
}

// The same, all in one text for a readable comparison.
inline std::string StoredValues(const QString &file)
{
    return StoredValueRows(file).join(QLatin1Char('\n')).toStdString();
}

// Whether the file notes what its results were calculated with, so that opening it may use them.
inline bool HasCalculationIdentity(const QString &file)
{
    return TSQLiteDatabase(file, TSQLiteDatabase::TOpenMode::ReadOnly)
        .TableExists(QStringLiteral("Calculation_Identity"));
}

// The file's bytes with the first page of a table or index (by name) claiming far more cells than fit.
inline QByteArray BytesWithADamagedPage(const QString &file, const QString &object)
{
    int64_t root = 0;
    int64_t pageSize = 0;
    {
        TSQLiteDatabase db(file, TSQLiteDatabase::TOpenMode::ReadOnly);
        TSQLiteStatement page =
            db.Prepare(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = :Name"));
        page.Bind(QStringLiteral(":Name"), object);
        if (page.Step())
            root = page.ColumnInt64(0);
        pageSize = db.QueryValue(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile in(file);
    QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    const qsizetype header = qsizetype((root - 1) * pageSize);
    if (root > 0 && header + 4 < bytes.size()) {
        bytes[header + 3] = char(0xff);
        bytes[header + 4] = char(0xff);
    }
    return bytes;
}
