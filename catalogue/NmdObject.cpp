// NmdObject.cpp
#include "catalogue/NmdObject.h"

#include "core/VdSqlite.h"

// Reads catalogue rows from a database statement and finds the loaded objects by their id. A row
// reader turns a list of column names into statement positions once; after that the column number
// given to a read counts in that list, not in the table. The collection owns its items and keeps a
// hash from id to position, which AddItem marks as out of date and FindByID builds again when it
// is next needed.
QString TnmdObject::GetDisplayName() const
{
    return QString();
}

TnmdRow::TnmdRow(const TSQLiteStatement &statement, std::span<const char *const> columnNames)
    : FStatement(statement)
{
    FPositions.reserve(columnNames.size());
    for (const char *name : columnNames)
        FPositions.push_back(statement.ColumnIndex(QString::fromLatin1(name)));
}

bool TnmdRow::IsNull(int column) const
{
    return FStatement.IsNull(FPositions[static_cast<size_t>(column)]);
}

int64_t TnmdRow::AsInt64(int column) const
{
    return FStatement.ColumnInt64(FPositions[static_cast<size_t>(column)]);
}

int TnmdRow::AsInteger(int column) const
{
    return FStatement.ColumnInt(FPositions[static_cast<size_t>(column)]);
}

double TnmdRow::AsDouble(int column) const
{
    return FStatement.ColumnDouble(FPositions[static_cast<size_t>(column)]);
}

QString TnmdRow::AsString(int column) const
{
    return FStatement.ColumnText(FPositions[static_cast<size_t>(column)]);
}

QString TnmdDBObject::GetDisplayName() const
{
    return QStringLiteral("(%1 %2)").arg(ClassName()).arg(FID);
}

TnmdDBObject *TnmdDBCollection::FindByID(int64_t id) const
{
    // With ids 7, 9, 7 the fill stores position 2 for 7 and later replaces it with 0, so a search
    // for 7 gives the first item.
    if (!FIndexValid) {
        FIndexOfID.clear();
        FIndexOfID.reserve(static_cast<qsizetype>(FItems.size()));
        // Backwards, so that of equal ids the first item is the one kept.
        for (size_t i = FItems.size(); i-- > 0;)
            FIndexOfID.insert(FItems[i]->GetID(), static_cast<int>(i));
        FIndexValid = true;
    }
    const auto found = FIndexOfID.constFind(id);
    return found == FIndexOfID.cend() ? nullptr : FItems[static_cast<size_t>(*found)].get();
}

void TnmdDBCollection::AddItem(std::unique_ptr<TnmdDBObject> item)
{
    item->FCollection = this;
    FItems.push_back(std::move(item));
    FIndexValid = false;
}
