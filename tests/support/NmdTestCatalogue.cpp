// NmdTestCatalogue.cpp
#include "NmdTestCatalogue.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdDataUnit.h"
#include "core/VdSqlite.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Every table and column that the loading and the determination method read, without the constraints of
// the real file, so that a test can leave out what it does not need.
const char *const kSchema = R"(
CREATE TABLE Dataversie (release_code TEXT, aanmaakdatum TEXT, wijzigingsdatum TEXT);
CREATE TABLE Eenheid (code TEXT PRIMARY KEY, weergave TEXT);
CREATE TABLE Milieucategorie (id INTEGER PRIMARY KEY, code TEXT, omschrijving TEXT, eenheid TEXT,
                              is_indicator INTEGER DEFAULT 0);
CREATE TABLE Element (id INTEGER PRIMARY KEY, code TEXT, elementnaam TEXT, dataversie INTEGER,
                      aanmaakdatum TEXT, wijzigingsdatum TEXT, geldigheidsdatum TEXT);
CREATE TABLE Basisprofiel (id INTEGER PRIMARY KEY, profielcode TEXT, omschrijving TEXT, eenheid TEXT,
                           commentaar TEXT, dataversie INTEGER, aanmaakdatum TEXT, wijzigingsdatum TEXT,
                           geldigheidsdatum TEXT, terugvaloptie1 INTEGER, terugvaloptie2 INTEGER);
CREATE TABLE Profielmilieueffect (profiel_id INTEGER, milieucategorie_id INTEGER, waarde REAL);
CREATE TABLE Afval (afvalcode TEXT PRIMARY KEY, omschrijving TEXT, stortprofiel_id INTEGER,
                    verbrandingsprofiel_id INTEGER, recyclingsprofiel_id INTEGER, eigen_profiel_id INTEGER);
CREATE TABLE Product (id INTEGER PRIMARY KEY, dataversie INTEGER, productcode TEXT COLLATE NOCASE,
                      productnaam TEXT, element_id INTEGER, functionele_eenheid TEXT,
                      productlevensduur INTEGER, bouwpltransportafstand INTEGER,
                      bouwpltransportprofiel_id INTEGER, schalingstype_id INTEGER, dimensie_1 REAL,
                      dimensie_2 REAL, schaalbare_dimensie_1 REAL, schaalbare_dimensie_2 REAL,
                      rechtev_grootheid_dim1 TEXT, rechtev_eenheid_dim1 TEXT, rechtev_grootheid_dim2 TEXT,
                      rechtev_eenheid_dim2 TEXT, massa_volgens_tabel_grootheid TEXT,
                      massa_volgens_tabel_eenheid TEXT, u_waarde REAL, zta REAL, rc_waarde REAL, lambda REAL,
                      bim_code TEXT, toelichting_eindgebruiker TEXT, toelichting_beheer TEXT,
                      type_kaart_id INTEGER, aanmaakdatum TEXT, wijzigingsdatum TEXT, geldigheidsdatum TEXT,
                      terugvaloptie1 INTEGER, terugvaloptie2 INTEGER, bugww_id INTEGER);
CREATE TABLE Productonderdeel (id INTEGER PRIMARY KEY, product_id INTEGER, type_code TEXT, omschrijving TEXT,
                               basisprofiel_id INTEGER, hoeveelheid REAL, eenheid TEXT, schaalfactor REAL,
                               opslag_ongetoetst REAL, volumetransportfactor REAL, bouwafval REAL,
                               levensduur INTEGER, afvalcode TEXT, stort REAL, verbranding REAL, recycling REAL,
                               hergebruik REAL, eigen_profiel REAL, transp_afst_eigen_profiel REAL,
                               bouwplaatstransport_OH_id INTEGER, bouwplaatstransportafstand_OH INTEGER,
                               volumetransportfactor_PR_afval REAL, volumetransportfactor_OH_afval REAL,
                               afvaltransport_PR_id INTEGER, afvaltransport_OH_id INTEGER);
CREATE TABLE Productvariant (id INTEGER PRIMARY KEY, product_id INTEGER, omschrijving TEXT, dimensie_1 REAL,
                             dimensie_2 REAL, dimensie_3 REAL, u_waarde REAL, zta REAL, rc_waarde REAL,
                             lambda REAL, bim_code TEXT, toelichting_eindgebruiker TEXT,
                             toelichting_beheer TEXT);
CREATE TABLE Productonderdeelhoeveelheid (productvariant_id INTEGER, productonderdeel_id INTEGER,
                                          hoeveelheid REAL);
CREATE TABLE Elementdekking (product_id INTEGER, element_id INTEGER);
)";

// Makes a fresh database file from one SQL script. Both the catalogue and the shadow-price file
// come from here.
void WriteDatabase(const QString &fileName, const QString &script)
{
    // The scripts use a plain CREATE TABLE, which fails on a table that exists. Removing the old
    // file lets a test write the same file twice; a missing file is no problem, as remove then
    // just returns false.
    QFile::remove(fileName);
    TSQLiteDatabase db(fileName, TSQLiteDatabase::TOpenMode::ReadWriteCreate);
    // A throwaway file: no syncing to disk, one transaction for the lot.
    db.ExecSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    TSQLiteTransaction transaction(db);
    db.ExecScript(script);
    // Nothing the script wrote is kept in the file without this step.
    transaction.Commit();
}

} // namespace

TNmdTestFiles::TNmdTestFiles() = default;

QString TNmdTestFiles::CatalogueFile() const
{
    // Only builds the path; the file is there once WriteCatalogue has run. The folder and all in
    // it go when this object is destroyed, so it must outlive every catalogue that reads from it.
    return FDir.filePath(QStringLiteral("NMD.sqlite"));
}

QString TNmdTestFiles::ShadowPriceFile() const
{
    // Lies in the same folder as NMD.sqlite, under a fixed name. TMaterialCatalogueScope hands its
    // catalogue only the path of NMD.sqlite, so neither name can be changed on its own.
    return FDir.filePath(QStringLiteral("vddata.sqlite"));
}

void TNmdTestFiles::WriteCatalogue(const QString &rowsSql) const
{
    // Schema and rows run as one script, the schema first because the rows insert into its tables.
    // A second call starts from an empty file again, so rows of an earlier call are gone. Without
    // rows the result is a catalogue with all tables empty.
    WriteDatabase(CatalogueFile(), QString::fromUtf8(kSchema) + rowsSql);
}

void TNmdTestFiles::WriteShadowPrices(const QString &rowsSql) const
{
    // The table is made here, so rowsSql holds only INSERT statements. An empty text gives a table
    // without prices, which differs from leaving the argument out: that fills in
    // DefaultShadowPrices.
    WriteDatabase(
        ShadowPriceFile(),
        QStringLiteral("CREATE TABLE milieukosten (milieucategorie_id INTEGER PRIMARY KEY, prijs REAL);\n") +
            rowsSql);
}

QString TNmdTestFiles::DefaultShadowPrices()
{
    QString sql;
    // One arg call fills both %1 markers, so id 3 gives "VALUES (3, 3)". A price equal to its id
    // lets a test work out a cost by hand and tells a mix-up of categories apart. Ids above 15
    // have no row.
    for (int id = 1; id <= 15; ++id)
        sql += QStringLiteral("INSERT INTO milieukosten VALUES (%1, %1);\n").arg(id);
    return sql;
}

// Ownership of the prices moves into FSaved, so the program has none until something loads them
// again. Make this scope before the catalogue that should read its own prices.
TShadowPriceScope::TShadowPriceScope() : FSaved(std::move(VdDataInstance))
{
    VdDataInstance.reset();
}

TShadowPriceScope::~TShadowPriceScope()
{
    // Prices loaded during the scope are destroyed here and the saved ones return, or none if
    // there were none. Nested scopes must end in reverse order, as local variables and members do.
    VdDataInstance = std::move(FSaved);
}

QString ShippedCatalogueFile()
{
    // Taken from the folder of the executable, not the working directory, so the tests can be
    // started from anywhere. Qt needs an application object to exist before it can answer this
    // path.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("NMD.sqlite"));
}

void UseShippedCatalogue()
{
    // Any installed catalogue counts, also the small one of a TMaterialCatalogueScope: inside such
    // a scope this call changes nothing. What is installed here stays after the test, which spares
    // the next test the loading.
    if (!NmdCatalogue) {
        NmdCatalogue = std::make_unique<TnmdCatalogus>(ShippedCatalogueFile());
        NmdCatalogue->Load();
    }
}
