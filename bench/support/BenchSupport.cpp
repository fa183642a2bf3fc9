// BenchSupport.cpp
#include "bench/support/BenchSupport.h"

#include "catalogue/VdDataUnit.h"
#include "core/VdSqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <malloc.h>

#include <cstring>
#include <stdexcept>

namespace {

// Products 1 to 2000 get scaling type 3, the next 1000 type 2 and the rest type 1. The variants
// are numbered up to four times this value and assigned by (i - 1) / 4 + 1, so variants 1 to 4
// belong to product 1 and variant 8000 to product 2000. Keep it at or below kBenchProducts, or
// variants would refer to products that don't exist.
constexpr int kTableProducts = 2000; // scaled by table, four variants each
// Must stay above 10: profiles 1 to 10 are counted in tkm, and parts draw theirs from 11 + i %
// (kProfiles - 10), which is 11 to 1000 here.
constexpr int kProfiles = 1000;
constexpr int kElements = 200;

// The tables and indexes of the shipped sample, so the generated file has the same layout.
QStringList SampleSchema(const QString &sampleFile)
{
    // Checked before opening, so that a missing sample ends in a message telling the user to build
    // the project first.
    if (!QFile::exists(sampleFile))
        throw std::runtime_error("NMD.sqlite ontbreekt naast het programma: bouw eerst het project.");
    TSQLiteDatabase sample(sampleFile, TSQLiteDatabase::TOpenMode::ReadOnly);
    // The comparison yields 0 or 1, so indexes come last, after the tables they refer to; rowid
    // keeps the order within each group. Indexes that SQLite makes itself for keys have no SQL
    // text and return with their table, and names starting with sqlite_ are reserved, so neither
    // may be replayed.
    TSQLiteStatement query = sample.Prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY type = 'index', rowid"));
    QStringList result;
    while (query.Step())
        result << query.ColumnText(0);
    return result;
}

// Each recursive WITH counts i from 1, and every value is derived from i, so each run generates
// the same rows. Integer division groups children under parents: parts 1 to 5 belong to product 1,
// and the fifth is its 'OH' part, the others 'PR'. Bugww mark 2 falls on each multiple of 101,
// which gives 200 of the 20,200 products. Statement order matters: the last two inserts select
// from the products, parts and variants already written, and the join yields 8000 × 5 = 40,000
// quantities.
const char *const kRows = R"(
INSERT INTO Dataversie VALUES ('NMD 3.0 benchmark', '2020-01-01', '2020-06-30');
INSERT INTO Eenheid VALUES ('p', 'stk'), ('kg', 'kg'), ('m1', 'm'), ('m2', 'm²'), ('m3', 'm³'), ('mm', 'mm'),
    ('tkm', 'tkm');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 16)
INSERT INTO Milieucategorie SELECT i, 'C' || i, 'Categorie ' || i, 'eenheid', i = 16 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Elements)
INSERT INTO Element SELECT i, printf('%02d.%d', i % 90 + 10, i), 'Element ' || i, 3, '2019-01-15', NULL, NULL
  FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Profiles)
INSERT INTO Basisprofiel SELECT i, CASE WHEN i = 1 THEN '900t' ELSE printf('%04d', i) END,
       'Profiel ' || i, CASE WHEN i <= 10 THEN 'tkm' ELSE 'kg' END, NULL, 3, '2019-01-15',
       '2019-11-20 14:05:00', NULL, CASE WHEN i % 50 = 0 THEN i - 1 END, NULL FROM n;
INSERT INTO Profielmilieueffect SELECT b.id, c.id, 0.001 * b.id * c.id FROM Basisprofiel b, Milieucategorie c;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO Afval SELECT 'AFVAL' || i, 'Afvalscenario ' || i, 11, 12, 13, 14 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Products)
INSERT INTO Product (id, dataversie, productcode, productnaam, element_id, functionele_eenheid,
                     productlevensduur, bouwpltransportafstand, bouwpltransportprofiel_id, schalingstype_id,
                     dimensie_1, dimensie_2, schaalbare_dimensie_1, schaalbare_dimensie_2,
                     rechtev_grootheid_dim1, rechtev_eenheid_dim1, massa_volgens_tabel_grootheid,
                     massa_volgens_tabel_eenheid, u_waarde, rc_waarde, bim_code, toelichting_eindgebruiker,
                     type_kaart_id, aanmaakdatum, wijzigingsdatum, geldigheidsdatum, terugvaloptie1, bugww_id)
SELECT i, 3, printf('BM%05d', i), 'Product ' || i || ', gegenereerd voor de meting', i % :Elements + 1,
       'm2', 25 + i % 76, 150, 2,
       CASE WHEN i <= :TableProducts THEN 3 WHEN i <= :TableProducts + 1000 THEN 2 ELSE 1 END,
       CASE WHEN i % 3 = 0 THEN 100 + i % 200 END, CASE WHEN i % 6 = 0 THEN 1200 END,
       CASE WHEN i > :TableProducts AND i <= :TableProducts + 1000 THEN 100 END, NULL,
       'dikte', 'mm', 'hoogte', 'mm', 1.4, 3.5, 'IfcWall', 'Toelichting bij product ' || i, 3,
       '2019-02-01', CASE WHEN i % 2 = 0 THEN '2020-03-12 10:15:30' END,
       CASE WHEN i % 10 = 0 THEN '2018-12-31' END, CASE WHEN i > 1 THEN i - 1 END,
       CASE WHEN i % 101 = 0 THEN 2 ELSE 1 END
  FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :Products * :PartsPerProduct)
INSERT INTO Productonderdeel (id, product_id, type_code, omschrijving, basisprofiel_id, hoeveelheid, eenheid,
                              schaalfactor, opslag_ongetoetst, volumetransportfactor, bouwafval, levensduur,
                              afvalcode, stort, verbranding, recycling, hergebruik, eigen_profiel,
                              transp_afst_eigen_profiel, bouwplaatstransport_OH_id, bouwplaatstransportafstand_OH,
                              volumetransportfactor_PR_afval, volumetransportfactor_OH_afval)
SELECT i, (i - 1) / :PartsPerProduct + 1, CASE WHEN i % :PartsPerProduct = 0 THEN 'OH' ELSE 'PR' END,
       'Onderdeel ' || i, 11 + i % (:Profiles - 10), 0.5 + i % 300, 'kg', 1, 0.3, 1, 0.05, 10 + i % 60,
       'AFVAL' || (i % 20 + 1), 0.1, 0.4, 0.45, 0.0, 0.05, 50,
       CASE WHEN i % :PartsPerProduct = 0 THEN 3 END, CASE WHEN i % :PartsPerProduct = 0 THEN 50 END, 1, 1
  FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :TableProducts * 4)
INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1, dimensie_2)
SELECT i, (i - 1) / 4 + 1, 'Variant ' || i, 100 + 50 * (i % 4), 1200 FROM n;
INSERT INTO Productonderdeelhoeveelheid SELECT v.id, o.id, 1.5 * o.hoeveelheid * (1 + v.id % 4)
  FROM Productvariant v JOIN Productonderdeel o ON o.product_id = v.product_id;
INSERT INTO Elementdekking SELECT id, element_id FROM Product;
)";

} // namespace

// Expects a folder without these two files: the databases are opened for writing as they are, and
// CREATE TABLE fails on a table that already exists.
QString GenerateFullCatalogue(const QString &folder)
{
    const QString catalogue = QDir(folder).filePath(QStringLiteral("NMD.sqlite"));
    // Read first, so that a missing sample throws before anything is created in the folder.
    const QStringList schema =
        SampleSchema(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("NMD.sqlite")));
    {
        TSQLiteDatabase db(catalogue, TSQLiteDatabase::TOpenMode::ReadWriteCreate);
        // One transaction around schema and rows spares SQLite a commit to disk per statement.
        // Declared after db, it is also destroyed before it.
        TSQLiteTransaction transaction(db);
        for (const QString &statement : schema)
            db.ExecSQL(statement);
        QString rows = QString::fromUtf8(kRows);
        // Plain text replacement leaves the % of the SQL's printf formats and remainders alone.
        // The colon is part of each name, so replacing ":Products" doesn't touch ":TableProducts".
        rows.replace(QStringLiteral(":Elements"), QString::number(kElements))
            .replace(QStringLiteral(":Profiles"), QString::number(kProfiles))
            .replace(QStringLiteral(":Products"), QString::number(kBenchProducts))
            .replace(QStringLiteral(":PartsPerProduct"), QString::number(kBenchPartsPerProduct))
            .replace(QStringLiteral(":TableProducts"), QString::number(kTableProducts));
        db.ExecScript(rows);
        transaction.Commit();
    }
    TSQLiteDatabase prices(QDir(folder).filePath(QStringLiteral("vddata.sqlite")),
                           TSQLiteDatabase::TOpenMode::ReadWriteCreate);
    prices.ExecSQL(
        QStringLiteral("CREATE TABLE milieukosten (milieucategorie_id INTEGER PRIMARY KEY, prijs REAL)"));
    // Both markers take the id, so category 7 costs 0.7 and category 12 costs 0.12.
    for (int id = 1; id <= kMilieuAspectCount; ++id)
        prices.ExecSQL(QStringLiteral("INSERT INTO milieukosten VALUES (%1, 0.%1)").arg(id));
    return catalogue;
}

// Include the colon in field: the number is taken as the first word after it. A line "VmHWM:
// 204800 kB" gives 204800 / 1024 = 200. An unreadable file or unknown field gives 0, which a
// caller can't tell from a measured zero.
double ProcessMemoryMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    // Read in one go because files in /proc report size 0, which would make a loop on atEnd() stop
    // at once.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(strlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    return 0.0;
}

void ResetPeakMemory()
{
    // Has to come before the reset: freed heap pages still resident would otherwise count in the
    // new starting peak.
    malloc_trim(0);
    // "5" resets the peak resident set size to the present one.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // If the file can't be opened the old peak silently stays. The write is buffered and reaches
    // the kernel when clearRefs is closed on return.
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}
