// MaterialTestCatalogue.h
#pragma once

#include "support/NmdTestCatalogue.h"

#include <QString>

#include <memory>

class TnmdCatalogus;
class TnmdProduct;

// A small product catalogue installed as the program's catalogue for the life of a test, for tests of
// material lines and materials modules; the catalogue that was installed before comes back afterwards.
//
// Products (code: dimensions, variants, values):
//   EEN1  one dimension, 12,5 mm by default; variants 11 (10 mm), 12 (15 mm), 13 (20 mm)
//   TWEE2 two dimensions, 50×100 mm; variants 21 (40×90), 22 (50×900), 23 (49×101)
//   NUL0  no dimensions; variants 31 and 32
//   GEEN  one dimension (100 mm), no variants
//   MIX   two dimensions in different units, 50 mm × 2 m; no variants
//   VLR1  floor insulation, Rc 1,0          VLR2  floor insulation, Rc 2,0
//   GLAS  glazing, U 3,2, ZTA 0,6           GLAS2 glazing, U 2,8, ZTA 0,6
//   DEUR  door, U 3,5, ZTA 0                MAT   frosted glazing, U 2,9, ZTA 0,01
//   GLAS3 triple glazing, U 1,654, ZTA 0,5
class TMaterialCatalogueScope {
public:
    // The version text of the catalogue: "NMD test - 2024-02-01".
    static QString Version();

    TMaterialCatalogueScope();
    ~TMaterialCatalogueScope();
    TMaterialCatalogueScope(const TMaterialCatalogueScope &) = delete;
    TMaterialCatalogueScope &operator=(const TMaterialCatalogueScope &) = delete;

    TnmdCatalogus &Catalogue() const;
    // The product with the code; fails the test when it is missing.
    TnmdProduct *Product(const QString &code) const;

private:
    TShadowPriceScope FPrices;
    TNmdTestFiles FFiles;
    std::unique_ptr<TnmdCatalogus> FSaved;
};
