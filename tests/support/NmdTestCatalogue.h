// NmdTestCatalogue.h
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TVdData;

// A product database and shadow-price file in a temporary folder, made from a few lines of SQL, for tests
// of everything that reads the catalogue. The catalogue gets the full table layout; a test inserts only
// the rows (and columns) it needs.
class TNmdTestFiles {
public:
    TNmdTestFiles();

    QString Folder() const { return FDir.path(); }
    QString CatalogueFile() const;
    QString ShadowPriceFile() const;

    // Makes the catalogue file with every table, then runs the SQL (the rows) on it.
    void WriteCatalogue(const QString &rowsSql = QString()) const;
    // Makes the shadow-price file and runs the SQL on it; by default the price of category id c is c.
    void WriteShadowPrices(const QString &rowsSql = DefaultShadowPrices()) const;

    static QString DefaultShadowPrices();

private:
    QTemporaryDir FDir;
};

// Sets the program's shadow prices aside for the life of a test (so the next catalogue made reads its
// own) and puts them back afterwards.
class TShadowPriceScope {
public:
    TShadowPriceScope();
    ~TShadowPriceScope();
    TShadowPriceScope(const TShadowPriceScope &) = delete;
    TShadowPriceScope &operator=(const TShadowPriceScope &) = delete;

private:
    std::unique_ptr<TVdData> FSaved;
};

// The shipped sample catalogue beside the test program.
QString ShippedCatalogueFile();
// Installs the shipped sample catalogue as the program's catalogue, unless one is installed already; for
// tests of the main road, which load it once per test program.
void UseShippedCatalogue();
