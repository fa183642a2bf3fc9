// MaterialTestCatalogue.cpp
#include "support/MaterialTestCatalogue.h"

#include "catalogue/NmdCatalog.h"

#include <gtest/gtest.h>

namespace {

// Columns left out of an INSERT stay NULL, as the test schema puts no constraint on them. Each
// variant id is its product's id followed by a sequence digit, so 23 is the third variant of
// product 2.
const char *const kRows = R"(
INSERT INTO Dataversie VALUES ('NMD test', '2024-01-01', '2024-02-01');
INSERT INTO Eenheid VALUES ('m2', 'm²'), ('mm', 'mm'), ('m', 'm'), ('p', 'stk');
INSERT INTO Product (id, productcode, productnaam, functionele_eenheid, schalingstype_id, dimensie_1,
                     dimensie_2, rechtev_eenheid_dim1, rechtev_eenheid_dim2, u_waarde, zta, rc_waarde)
VALUES (1, 'EEN1', 'Plaat', 'm2', 2, 12.5, NULL, 'mm', NULL, 0, 0, 0),
       (2, 'TWEE2', 'Balk', 'm', 2, 50, 100, 'mm', 'mm', 0, 0, 0),
       (3, 'NUL0', 'Verf', 'm2', 0, NULL, NULL, NULL, NULL, 0, 0, 0),
       (4, 'GEEN', 'Isolatie', 'm2', 2, 100, NULL, 'mm', NULL, 0, 0, 0),
       (5, 'MIX', 'Kozijn', 'p', 2, 50, 2, 'mm', 'm', 0, 0, 0),
       (6, 'VLR1', 'Vloerisolatie dun', 'm2', 0, NULL, NULL, NULL, NULL, 0, 0, 1.0),
       (7, 'VLR2', 'Vloerisolatie dik', 'm2', 0, NULL, NULL, NULL, NULL, 0, 0, 2.0),
       (8, 'GLAS', 'Dubbel glas', 'm2', 0, NULL, NULL, NULL, NULL, 3.2, 0.6, 0),
       (9, 'GLAS2', 'HR glas', 'm2', 0, NULL, NULL, NULL, NULL, 2.8, 0.6, 0),
       (10, 'DEUR', 'Buitendeur', 'p', 0, NULL, NULL, NULL, NULL, 3.5, 0, 0),
       (14, 'MAT', 'Matglas', 'm2', 0, NULL, NULL, NULL, NULL, 2.9, 0.01, 0),
       (15, 'GLAS3', 'Triple glas', 'm2', 0, NULL, NULL, NULL, NULL, 1.654, 0.5, 0);
INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1, dimensie_2)
VALUES (11, 1, 'dun', 10, NULL), (12, 1, 'middel', 15, NULL), (13, 1, 'dik', 20, NULL),
       (21, 2, 'a', 40, 90), (22, 2, 'b', 50, 900), (23, 2, 'c', 49, 101),
       (31, 3, 'wit', NULL, NULL), (32, 3, 'zwart', NULL, NULL);
)";

} // namespace

QString TMaterialCatalogueScope::Version()
{
    // Must keep step with the Dataversie row in kRows: the release code, then the last of its two
    // dates (2024-02-01, not 2024-01-01).
    return QStringLiteral("NMD test - 2024-02-01");
}

// The members are built in the order of the class: FPrices has set the program's shadow prices
// aside and FFiles has its folder before the running catalogue is moved into FSaved.
TMaterialCatalogueScope::TMaterialCatalogueScope() : FSaved(std::move(NmdCatalogue))
{
    // Both files must be on disk before the catalogue is made and loaded. The rows go through
    // fromUtf8 because the unit m² is not plain ASCII.
    FFiles.WriteCatalogue(QString::fromUtf8(kRows));
    FFiles.WriteShadowPrices();
    NmdCatalogue = std::make_unique<TnmdCatalogus>(FFiles.CatalogueFile());
    NmdCatalogue->Load();
}

TMaterialCatalogueScope::~TMaterialCatalogueScope()
{
    // The assignment destroys the test catalogue while its temporary folder still exists. The
    // members go after this body, in reverse order, so the folder is removed next and the former
    // shadow prices come back last.
    NmdCatalogue = std::move(FSaved);
}

TnmdCatalogus &TMaterialCatalogueScope::Catalogue() const
{
    return *NmdCatalogue;
}

TnmdProduct *TMaterialCatalogueScope::Product(const QString &code) const
{
    TnmdProduct *product = NmdCatalogue->GetProducten().FindByCode(code);
    // EXPECT lets the test run on, so a caller still gets the null pointer for an unknown code.
    EXPECT_NE(product, nullptr) << code.toStdString();
    return product;
}
