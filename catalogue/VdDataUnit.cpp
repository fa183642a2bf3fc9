// VdDataUnit.cpp
#include "catalogue/VdDataUnit.h"

#include "core/VdSqlite.h"

// Fills the array of shadow prices, indexed by category, from an SQLite catalogue, and counts the
// rows of its module and category tables. LoadFromDB takes the stored prices first and sets two
// categories to zero afterwards, so a price stored for those two does not survive.
std::unique_ptr<TVdData> VdDataInstance;

double TVdData::GetMilieuEffect(TMilieuAspect, int) const
{
    return 0.0;
}

void TVdData::SetMilieuEffect(TMilieuAspect, int, double) {}

void TVdData::LoadFromDB(const QString &fileName)
{
    TSQLiteDatabase db(fileName, TSQLiteDatabase::TOpenMode::ReadOnly);
    FAantalModules = db.QueryValue(QStringLiteral("SELECT count(*) FROM Milieumodules")).toInt();
    FAantalAspecten = db.QueryValue(QStringLiteral("SELECT count(*) FROM Milieuaspecten")).toInt();

    TSQLiteStatement prijzen =
        db.Prepare(QStringLiteral("SELECT id, kosten FROM milieuaspecten ORDER BY id"));
    while (prijzen.Step()) {
        const int64_t id = prijzen.ColumnInt64(0);
        // Ids in the table start at 1 and the array at 0, so id 1 fills index 0. An id outside the
        // range would write past the array.
        if (id >= 1 && id <= kMilieuAspectCount)
            SetSchaduwKosten(static_cast<TMilieuAspect>(id - 1), prijzen.ColumnDouble(1));
    }
    SetSchaduwKosten(maExhausBiotic, 0.0);
    SetSchaduwKosten(maLanduse, 0.0);

    TSQLiteStatement factoren =
        db.Prepare(QStringLiteral("SELECT milieumoduleid, milieuaspectid, waarde FROM Modulemilieueffecten"));
    while (factoren.Step()) {
        const int64_t aspect = factoren.ColumnInt64(1);
        if (aspect >= 1 && aspect <= kMilieuAspectCount)
            SetMilieuEffect(static_cast<TMilieuAspect>(aspect - 1), factoren.ColumnInt(0) - 1,
                            factoren.ColumnDouble(2));
    }
}
