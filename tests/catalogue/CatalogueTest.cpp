/*
 * Checks how a product catalogue is read from SQLite, from the shipped sample down to single
 * loading rules. Most tests write a few SQL rows to a temporary catalogue with a shadow-price file
 * beside it, construct the catalogue, call Load and compare what the getters return. Constructing
 * already opens the files and fills the global VdDataInstance with prices, so both files must be
 * written first, and the tests for missing or damaged files need no Load. Because that global is
 * shared, the fixture and the sample tests hold a TShadowPriceScope that outlives their catalogue.
 * Dates, version texts, variant names, fallbacks and missing tables run as tables of cases.
 */
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdDataUnit.h"
#include "core/VdSqlite.h"
#include "core/VdStringList.h"

#include "support/NmdTestCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A catalogue made from a few rows in a temporary folder, with prices 1..15 beside it.
class CatalogueFixture : public ::testing::Test {
protected:
    // Writes both files before constructing, because the constructor throws when the price file is
    // absent or holds no usable price. The fixture owns the catalogue: the returned reference, and
    // the products and parts reached through it, hold until the next Load or the end of the test.
    TnmdCatalogus &Load(const QString &rowsSql)
    {
        FFiles.WriteCatalogue(rowsSql);
        FFiles.WriteShadowPrices();
        FCatalogue = std::make_unique<TnmdCatalogus>(FFiles.CatalogueFile());
        FCatalogue->Load();
        return *FCatalogue;
    }

    // The order of these members matters. They are destroyed in reverse, so the catalogue goes
    // first, then the files it was opened on, and the price scope last.
    TShadowPriceScope FPrices;
    TNmdTestFiles FFiles;
    std::unique_ptr<TnmdCatalogus> FCatalogue;
};

// Pairs of unit code and shown text. 'mm' and 'MM' differ in case alone and have different texts,
// so a lookup that ignored case would show up. Tests put this in front of their own rows, hence
// the closing semicolon.
const QString kUnits = QStringLiteral("INSERT INTO Eenheid VALUES ('m2', 'm²'), ('mm', 'mm'), ('kg', 'kg'), "
                                      "('p', 'stk'), ('MM', 'millimeter');\n");

} // namespace

// ---- The shipped sample --------------------------------------------------------------------------------

TEST(ShippedCatalogue, LoadsEveryPartOfTheSample)
{
    // Declared before the catalogue, so that it is destroyed after it.
    TShadowPriceScope prices;
    TnmdCatalogus catalogue(ShippedCatalogueFile());
    catalogue.Load();

    EXPECT_EQ(catalogue.GetElementen().Count(), 25);
    EXPECT_EQ(catalogue.GetProfielen().Count(), 69);
    EXPECT_EQ(catalogue.GetProducten().Count(), 60);
    int parts = 0;
    int variants = 0;
    int byScaling[4] = {};
    for (const TnmdProduct *product : catalogue.GetProducten()) {
        parts += product->GetOnderdelen().Count();
        variants += product->GetVarianten().Count();
        // Clamping keeps the index inside the four slots. A type below 0 would be counted in slot
        // 0 and one above 3 in slot 3, where it would upset the expected count instead of writing
        // outside the array.
        ++byScaling[std::clamp(product->GetSchalingstype(), 0, 3)];
        // The product code is added to the message because a failure inside the loop would
        // otherwise not tell which product it was.
        EXPECT_NE(product->GetElement(), nullptr) << product->GetCode().toStdString();
        EXPECT_FALSE(product->GetEenheid().isEmpty()) << product->GetCode().toStdString();
    }
    EXPECT_EQ(parts, 163);
    EXPECT_EQ(variants, 12);
    EXPECT_EQ(byScaling[2], 2);
    EXPECT_EQ(byScaling[3], 3);

    EXPECT_EQ(catalogue.Release(), QStringLiteral("NMD 3.0"));
    // The version text is the release, then " - ", then a date.
    EXPECT_EQ(catalogue.Versie(), QStringLiteral("NMD 3.0 - 2020-06-30"));
    EXPECT_EQ(catalogue.EenheidFromCode(QStringLiteral("m2")), QStringLiteral("m²"));

    // Marked 2: not offered; without a mark: offered.
    EXPECT_EQ(catalogue.GetProducten().FindByCode(QStringLiteral("GV212")), nullptr);
    // The code is asked for in lower case on purpose: finding a product by code ignores case.
    EXPECT_NE(catalogue.GetProducten().FindByCode(QStringLiteral("ir701")), nullptr);

    // Set by constructing the catalogue. ASSERT ends the test here if it is null, before the lines
    // below dereference it.
    ASSERT_NE(VdDataInstance, nullptr);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maGlobalWarming), 0.05);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maOzonDepletion), 30.0);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maAquaticToxSeawater), 0.0001);
}

TEST(ShippedCatalogue, ProductsCarryTheirScalingPartsAndFallbacks)
{
    TShadowPriceScope prices;
    TnmdCatalogus catalogue(ShippedCatalogueFile());
    catalogue.Load();
    const TnmdProductCollection &producten = catalogue.GetProducten();

    const TnmdProduct *kozijn = producten.FindByCode(QStringLiteral("gv205"));
    ASSERT_NE(kozijn, nullptr);
    EXPECT_EQ(kozijn->GetSchalingstype(), 2);
    EXPECT_EQ(kozijn->GetAantalDimensies(), 2);
    EXPECT_EQ(kozijn->GetAantalSchaalDim(), 2);
    EXPECT_EQ(kozijn->GetGrootheidDimensie2(), QStringLiteral("hoogte"));
    EXPECT_EQ(kozijn->DimUnitString(1), QStringLiteral("mm"));
    // Slot 0 holds the functional unit of the product; the dimensions start at slot 1.
    EXPECT_EQ(kozijn->DimUnits()[0], muPiece);
    EXPECT_EQ(kozijn->GetElement()->GetCode(), QStringLiteral("31"));

    // The hardwood window's fallback 2 has expired; its own fallback is the PVC window.
    const TnmdProduct *hardhout = producten.FindByCode(QStringLiteral("GV206"));
    ASSERT_NE(hardhout, nullptr);
    // The option getter returns the product that the row names, even though it has expired.
    // GetTerugvaloptie, on the next line, skips to the one in force.
    EXPECT_EQ(hardhout->GetTerugvaloptie2()->GetCode(), QStringLiteral("GV211"));
    EXPECT_EQ(hardhout->GetTerugvaloptie(), kozijn);

    const TnmdProduct *gips = producten.FindByCode(QStringLiteral("BW308"));
    ASSERT_NE(gips, nullptr);
    // Must be an ASSERT: the lines below take items by position and need the variants to be there.
    ASSERT_EQ(gips->GetVarianten().Count(), 3);
    const TnmdProductvariant *plaat = gips->GetVarianten().GetItem(1);
    // The name ends in the dimensions, with a decimal comma whatever the catalogue stores and the
    // unit once at the end.
    EXPECT_EQ(plaat->GetDisplayName(), QStringLiteral("Gipsplaat 12,5 mm [12,5×1200 mm]"));
    EXPECT_EQ(gips->GetGrootheidDimensie1(), QStringLiteral("dikte"));
    const TnmdProductonderdeel *schroeven = gips->GetOnderdelen().GetItem(1);
    // The quantity of a part in a variant can be asked from either side, and both must give the
    // same number.
    EXPECT_DOUBLE_EQ(schroeven->GetHoeveelheid(*plaat), 0.05);
    EXPECT_DOUBLE_EQ(plaat->GetHoeveelheid(*schroeven), 0.05);

    // Maintenance parts come with their own life and site transport.
    const TnmdProductonderdeel *schilderwerk = hardhout->GetOnderdelen().GetItem(3);
    EXPECT_EQ(schilderwerk->GetOnderdeelType(), potOnderhoud);
    EXPECT_EQ(schilderwerk->GetLevensduur(), 8);
    EXPECT_EQ(schilderwerk->GetBouwplaatstransportafstand(), 50);
    EXPECT_EQ(schilderwerk->GetBasisprofiel()->GetCode(), QStringLiteral("0180"));
}

// ---- Loading rules ---------------------------------------------------------------------------------------

TEST_F(CatalogueFixture, OnlyProductsMarkedTwoAreLeftOut)
{
    // One product for each kind of mark: 1, 2 and NULL. Only the 2 drops a product, so two of the
    // three remain.
    TnmdCatalogus &catalogue =
        Load(QStringLiteral("INSERT INTO Product (id, productcode, productnaam, bugww_id) VALUES "
                            "(1, 'AB123', 'Met markering 1', 1), (2, 'CD456', 'Vervallen', 2), (3, 'EF789', "
                            "'Zonder markering', NULL);"));
    const TnmdProductCollection &producten = catalogue.GetProducten();
    ASSERT_EQ(producten.Count(), 2);
    EXPECT_NE(producten.FindByCode(QStringLiteral("ab123")), nullptr);
    // The lookup ignores case, but the code itself comes back as it was stored.
    EXPECT_EQ(producten.FindByCode(QStringLiteral("ab123"))->GetCode(), QStringLiteral("AB123"));
    EXPECT_EQ(producten.FindByCode(QStringLiteral("cd456")), nullptr);
    EXPECT_NE(producten.FindByCode(QStringLiteral("Ef789")), nullptr);
    EXPECT_EQ(producten.FindByCode(QStringLiteral("XY000")), nullptr);
    // An empty code finds nothing, just like an unknown one.
    EXPECT_EQ(producten.FindByCode(QString()), nullptr);
}

TEST_F(CatalogueFixture, DimensionsCountOnlyFromTheFirst)
{
    // Four products that differ in scaling type and in which dimensions are filled. GEEN has only
    // a second dimension, EEN only a first, TWEE has both, and VAST has both but is of type 1,
    // which is not scaled.
    TnmdCatalogus &catalogue = Load(
        kUnits + QStringLiteral("INSERT INTO Product (id, productcode, schalingstype_id, dimensie_1, "
                                "dimensie_2, rechtev_grootheid_dim1,"
                                "                     rechtev_eenheid_dim1, massa_volgens_tabel_grootheid, "
                                "massa_volgens_tabel_eenheid,"
                                "                     schaalbare_dimensie_1, functionele_eenheid) VALUES "
                                "(1, 'GEEN', 2, NULL, 300, 'breedte', 'mm', NULL, NULL, NULL, 'm2'),"
                                "(2, 'EEN', 3, 12.5, NULL, 'breedte', 'mm', 'dikte', 'MM', 10, 'onbekend'),"
                                "(3, 'TWEE', 2, 1200, 1500, 'breedte', 'cm', NULL, NULL, 1000, 'p'),"
                                "(4, 'VAST', 1, 100, 200, 'breedte', 'mm', 'dikte', 'mm', NULL, 'kg');"));
    const TnmdProductCollection &producten = catalogue.GetProducten();

    const TnmdProduct *geen = producten.FindByCode(QStringLiteral("GEEN"));
    // The second dimension is 300, but without a first one it does not count, so the result is 0
    // and not 1.
    EXPECT_EQ(geen->GetAantalDimensies(), 0);
    // Index 0 is the functional unit: code 'm2' is looked up in the unit list and shown as 'm²'.
    EXPECT_EQ(geen->DimUnitString(0), QStringLiteral("m²"));
    EXPECT_EQ(geen->DimUnitString(1), QString());
    EXPECT_EQ(geen->GetAllDimUnitsAsString(), QStringList{QStringLiteral("m²")});

    // Scaled by table: dimension 1 described by the mass table, its unit shown through the unit list.
    const TnmdProduct *een = producten.FindByCode(QStringLiteral("EEN"));
    EXPECT_EQ(een->GetAantalDimensies(), 1);
    EXPECT_EQ(een->GetAantalSchaalDim(), 1);
    // The row also has 'breedte' with 'mm' as its own description of dimension 1. With scaling
    // type 3 the mass-table columns win, giving 'dikte' and the text for 'MM'.
    EXPECT_EQ(een->GetGrootheidDimensie1(), QStringLiteral("dikte"));
    EXPECT_EQ(een->GetEenheidDimensie1(), QStringLiteral("millimeter"));
    EXPECT_EQ(een->GetGrootheidDimensie2(), QString());
    EXPECT_EQ(een->DimUnitString(2), QString());
    // The list of default values has three entries, with an empty text for a dimension that is
    // absent. The list of units below stops after the last dimension, so the two lists can differ
    // in length.
    EXPECT_EQ(een->GetAllDimDefValuesAsString(), (QStringList{QString(), QStringLiteral("12,5"), QString()}));
    EXPECT_EQ(een->GetAllDimUnitsAsString(), (QStringList{QString(), QStringLiteral("millimeter")}));
    // The functional unit 'onbekend' is in no list and comes out as muM1. Slot 2 reads muMM1
    // although this product has no second dimension.
    EXPECT_EQ(een->DimUnits(), (TDimUnits{muM1, muMM1, muMM1}));

    // Scaled by dimensions: the two dimensions' own texts; a unit code not in the list shows as it is.
    const TnmdProduct *twee = producten.FindByCode(QStringLiteral("TWEE"));
    EXPECT_EQ(twee->GetAantalDimensies(), 2);
    // Two dimensions, but only schaalbare_dimensie_1 is filled, so one of them can be scaled. The
    // two counts are independent.
    EXPECT_EQ(twee->GetAantalSchaalDim(), 1);
    EXPECT_EQ(twee->GetEenheidDimensie1(), QStringLiteral("cm"));
    EXPECT_EQ(twee->GetDimensionPhysicalQuantity(1), QStringLiteral("breedte"));
    // A number past the last dimension gives an empty text, not an error.
    EXPECT_EQ(twee->GetDimensionPhysicalQuantity(3), QString());
    // Slot 0 belongs to the functional unit, which has no default size, so it stays 0.0 and the
    // dimensions keep the indexes 1 and 2.
    EXPECT_EQ(twee->DimDefValues(), (TDimValues{0.0, 1200.0, 1500.0}));
    EXPECT_EQ(twee->GetAllDimDefValuesAsString(),
              (QStringList{QString(), QStringLiteral("1200"), QStringLiteral("1500")}));
    EXPECT_EQ(twee->DimUnits()[0], muPiece);

    // Not scaled: no dimension texts at all.
    const TnmdProduct *vast = producten.FindByCode(QStringLiteral("VAST"));
    // The dimensions still count without scaling; only their descriptions are withheld, though the
    // row does fill them.
    EXPECT_EQ(vast->GetAantalDimensies(), 2);
    EXPECT_TRUE(vast->GetGrootheidDimensie1().isEmpty());
    EXPECT_TRUE(vast->GetEenheidDimensie1().isEmpty());
    EXPECT_EQ(vast->DimUnits(), (TDimUnits{muKG, muMM1, muMM1}));
}

struct DateCase {
    // The three input dates as text. A null pointer becomes SQL NULL, while "" becomes an empty
    // string, so both kinds of missing date can be tried.
    const char *aanmaak;
    const char *wijziging;
    const char *geldigheid;
    QDateTime expectedAanmaak;
    QDateTime expectedWijziging;
    QDateTime expectedGeldigheid;
};

// Combines the fixture, which supplies Load, with the interface that supplies GetParam.
class CatalogueDates : public CatalogueFixture, public ::testing::WithParamInterface<DateCase> {};

TEST_P(CatalogueDates, FallBackWhereTheyCannotBeRead)
{
    const DateCase &c = GetParam();
    // Makes an SQL literal: 2019-02-01 becomes '2019-02-01' in quotes and a null pointer becomes
    // NULL. Quotes inside the value are not escaped, so a case must not contain any.
    const auto text = [](const char *value) {
        return value ? QStringLiteral("'%1'").arg(QString::fromUtf8(value)) : QStringLiteral("NULL");
    };
    // The same three texts go into a product and an element, since both must follow the same date
    // rules. The arg call with three arguments fills both uses of each marker in one pass.
    TnmdCatalogus &catalogue =
        Load(QStringLiteral(
                 "INSERT INTO Product (id, productcode, aanmaakdatum, wijzigingsdatum, geldigheidsdatum) "
                 "VALUES (1, 'X', %1, %2, %3);"
                 "INSERT INTO Element (id, code, aanmaakdatum, wijzigingsdatum, geldigheidsdatum) "
                 "VALUES (1, '21', %1, %2, %3);")
                 .arg(text(c.aanmaak), text(c.wijziging), text(c.geldigheid)));
    const TnmdProduct *product = catalogue.GetProducten().GetItem(0);
    EXPECT_EQ(product->GetAanmaakdatum(), c.expectedAanmaak);
    EXPECT_EQ(product->GetWijzigingsdatum(), c.expectedWijziging);
    EXPECT_EQ(product->GetGeldigheidsdatum(), c.expectedGeldigheid);
    const TnmdElement *element = catalogue.GetElementen().GetItem(0);
    EXPECT_EQ(element->GetWijzigingsdatum(), c.expectedWijziging);
    EXPECT_EQ(element->GetGeldigheidsdatum(), c.expectedGeldigheid);
}

namespace {
// Builds the expected moments in UTC, so that the comparison does not depend on the time zone of
// the machine.
QDateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::UTC);
}
} // namespace

// An unreadable creation date becomes 1899-12-30, an unreadable change date takes the creation
// date, and an unreadable expiry becomes 9999-12-31. In the fourth case 01-02-2019 is in the wrong
// order, so creation is 1899-12-30; 30 February does not exist, so the change date copies that. In
// the last case hour 25 is refused and the change date takes over 08:00 as well, while 2019-2-1
// fails for lack of leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueDates,
    ::testing::Values(
        DateCase{"2019-02-01", "2020-03-12 10:15:30", "2030-12-31", At(2019, 2, 1),
                 At(2020, 3, 12, 10, 15, 30), At(2030, 12, 31)},
        DateCase{"2019-02-01", "", "", At(2019, 2, 1), At(2019, 2, 1), At(9999, 12, 31)},
        DateCase{"2019-02-01", nullptr, nullptr, At(2019, 2, 1), At(2019, 2, 1), At(9999, 12, 31)},
        DateCase{"01-02-2019", "2019-02-30", "morgen", At(1899, 12, 30), At(1899, 12, 30), At(9999, 12, 31)},
        DateCase{"2019-02-01T08:00:00", "2019-02-01 25:00:00", "2019-2-1", At(2019, 2, 1, 8),
                 At(2019, 2, 1, 8), At(9999, 12, 31)}));

struct VersionCase {
    // SQL that fills the version table; empty leaves the table without a row.
    const char *rows;
    const char *versie;
    const char *release;
};

class CatalogueVersion : public CatalogueFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(CatalogueVersion, JoinsReleaseAndDate)
{
    TnmdCatalogus &catalogue = Load(QString::fromUtf8(GetParam().rows));
    EXPECT_EQ(catalogue.Versie(), QString::fromUtf8(GetParam().versie));
    EXPECT_EQ(catalogue.Release(), QString::fromUtf8(GetParam().release));
}

// The second date is preferred: 2016-05-01 wins over 2016-01-01, which is used only when the
// second is NULL. Without a release the date stands alone, with no separator in front, and without
// a row both texts are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueVersion,
    ::testing::Values(
        VersionCase{"INSERT INTO Dataversie VALUES ('R1', '2016-01-01', '2016-05-01');", "R1 - 2016-05-01",
                    "R1"},
        VersionCase{"INSERT INTO Dataversie VALUES ('R1', '2016-01-01', NULL);", "R1 - 2016-01-01", "R1"},
        VersionCase{"INSERT INTO Dataversie VALUES (NULL, '2016-01-01', NULL);", "2016-01-01", ""},
        VersionCase{"", "", ""}));

TEST_F(CatalogueFixture, PartsTakeTheirPhaseAndWasteTransport)
{
    // The four parts share the factors 1.5 and 2.5 and the profiles 60 and 61, so differences in
    // the waste transport can come only from type_code. The codes are in mixed case because 'pr'
    // and 'Gf' must be recognised too.
    TnmdCatalogus &catalogue = Load(
        kUnits +
        QStringLiteral(
            "INSERT INTO Product (id, productcode) VALUES (1, 'P1');"
            "INSERT INTO Basisprofiel (id, profielcode, eenheid) VALUES (7, '0101', 'kg');"
            "INSERT INTO Productonderdeel (id, product_id, type_code, basisprofiel_id, hoeveelheid, eenheid,"
            "    eigen_profiel, volumetransportfactor_PR_afval, volumetransportfactor_OH_afval, "
            "afvaltransport_PR_id,"
            "    afvaltransport_OH_id, levensduur) VALUES "
            "(10, 1, 'pr', 7, 0.012, 'kg', 0.05, 1.5, 2.5, 60, 61, 30.0),"
            "(11, 1, 'OH', 99, 2, 'onbekend', 0, 1.5, 2.5, 60, 61, 8),"
            "(12, 1, 'Gf', NULL, 1, 'p', 0, 1.5, 2.5, 60, 61, 0),"
            "(13, 1, 'XX', NULL, 1, 'p', 0, 1.5, 2.5, 60, 61, 0);"));
    const TnmdProduct *product = catalogue.GetProducten().GetItem(0);
    // The part with the unknown type 'XX' is loaded like the others, so the count is 4.
    ASSERT_EQ(product->GetOnderdelen().Count(), 4);
    const TnmdProductonderdeel *pr = product->GetOnderdelen().FindByID(10);
    const TnmdProductonderdeel *oh = product->GetOnderdelen().FindByID(11);
    const TnmdProductonderdeel *gf = product->GetOnderdelen().FindByID(12);
    const TnmdProductonderdeel *xx = product->GetOnderdelen().FindByID(13);

    EXPECT_EQ(pr->GetProduct(), product);
    EXPECT_EQ(pr->GetOnderdeelType(), potProductsamenstelling);
    EXPECT_DOUBLE_EQ(pr->GetHoeveelheid(), 0.012);
    EXPECT_EQ(pr->GetEenheid(), QStringLiteral("kg"));
    // The part points to the same profile object that the catalogue holds, not to a copy.
    EXPECT_EQ(pr->GetBasisprofiel(), catalogue.GetProfielen().FindByID(7));
    EXPECT_DOUBLE_EQ(pr->GetFractieEigenProfiel(), 0.05);
    EXPECT_DOUBLE_EQ(pr->GetVolumetransportfactorAfval(), 1.5);
    EXPECT_EQ(pr->GetAfvaltransportprofielID(), 60);

    // Maintenance: its own volume factor, but the waste-transport profile of the make-up column.
    EXPECT_EQ(oh->GetOnderdeelType(), potOnderhoud);
    EXPECT_DOUBLE_EQ(oh->GetVolumetransportfactorAfval(), 2.5);
    EXPECT_EQ(oh->GetAfvaltransportprofielID(), 60);
    // The row names profile 99, which does not exist. That gives a null profile and no error, so
    // callers must check for it.
    EXPECT_EQ(oh->GetBasisprofiel(), nullptr);
    // A unit code that is not in the list gives an empty text here, unlike the unit of a
    // dimension, which shows the code itself.
    EXPECT_TRUE(oh->GetEenheid().isEmpty());

    EXPECT_TRUE(gf->HasOnderdeelType());
    EXPECT_EQ(gf->GetOnderdeelType(), potGebruiksfase);
    // Parts of the use phase have no waste transport: the factors and profiles in the row are
    // ignored.
    EXPECT_DOUBLE_EQ(gf->GetVolumetransportfactorAfval(), 0.0);
    EXPECT_EQ(gf->GetAfvaltransportprofielID(), 0);

    // Ask HasOnderdeelType before relying on GetOnderdeelType: this part has no known phase.
    EXPECT_FALSE(xx->HasOnderdeelType());
    EXPECT_DOUBLE_EQ(xx->GetVolumetransportfactorAfval(), 0.0);
    EXPECT_EQ(xx->GetAfvaltransportprofielID(), 0);
}

TEST_F(CatalogueFixture, VariantQuantitiesKeepTheirFraction)
{
    // The parts have quantities of their own, 42.3 and 0.13, so that a variant wrongly falling
    // back on them can be told from one that reads its own rows.
    TnmdCatalogus &catalogue = Load(QStringLiteral(
        "INSERT INTO Product (id, productcode, schalingstype_id, dimensie_1) VALUES (1, 'HEA', 3, 190);"
        "INSERT INTO Productonderdeel (id, product_id, type_code, hoeveelheid) VALUES (10, 1, 'PR', 42.3),"
        "    (11, 1, 'PR', 0.13);"
        "INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1) VALUES (5, 1, 'HEA 100', 96),"
        "    (6, 1, 'HEA 200', 190), (7, 1, 'HEA 300', 290);"
        "INSERT INTO Productonderdeelhoeveelheid VALUES (5, 10, 16.7), (5, 11, 0.012), (6, 10, 42.3),"
        "    (7, 11, 0.2), (7, 11, 0.3), (7, 10, NULL);"));
    const TnmdProduct *product = catalogue.GetProducten().GetItem(0);
    const TnmdProductvariant *hea100 = product->GetVarianten().FindByID(5);
    const TnmdProductvariant *hea200 = product->GetVarianten().FindByID(6);
    const TnmdProductonderdeel *staal = product->GetOnderdelen().FindByID(10);
    const TnmdProductonderdeel *verf = product->GetOnderdelen().FindByID(11);
    EXPECT_EQ(hea100->GetProduct(), product);
    // A small fraction such as 0.012 must survive; rounding to a whole number would make it 0.
    EXPECT_DOUBLE_EQ(verf->GetHoeveelheid(*hea100), 0.012);
    EXPECT_DOUBLE_EQ(staal->GetHoeveelheid(*hea100), 16.7);
    EXPECT_DOUBLE_EQ(hea100->GetHoeveelheid(*staal), 16.7);
    // The part's own 0.13 is not used in place of the absent row.
    EXPECT_DOUBLE_EQ(verf->GetHoeveelheid(*hea200), 0.0); // no row
    EXPECT_DOUBLE_EQ(staal->GetHoeveelheid(*hea200), 42.3);
    // A part listed twice for a variant: the first row counts, also when asked again; an empty quantity
    // reads as none.
    const TnmdProductvariant *hea300 = product->GetVarianten().FindByID(7);
    EXPECT_DOUBLE_EQ(verf->GetHoeveelheid(*hea300), 0.2);
    EXPECT_DOUBLE_EQ(verf->GetHoeveelheid(*hea300), 0.2);
    // The row exists with a NULL quantity and reads as 0.0, not as the part's own 42.3.
    EXPECT_DOUBLE_EQ(staal->GetHoeveelheid(*hea300), 0.0);
    // Asks the first variant again after another was asked for the same part: the answer must
    // still belong to the variant given, 0.012 and not 0.2.
    EXPECT_DOUBLE_EQ(verf->GetHoeveelheid(*hea100), 0.012);
}

struct VariantNameCase {
    const char *omschrijving;
    // Three SQL values separated by commas, pasted into the INSERT as they stand, so there must be
    // exactly three.
    const char *dims;
    const char *expected;
};

class VariantName : public CatalogueFixture, public ::testing::WithParamInterface<VariantNameCase> {};

TEST_P(VariantName, ShowsItsDimensionsInMillimetres)
{
    const VariantNameCase &c = GetParam();
    // The name and the dimensions are filled in by one arg call, so text inserted for the first
    // marker is not searched for the second.
    TnmdCatalogus &catalogue = Load(
        QStringLiteral(
            "INSERT INTO Product (id, productcode) VALUES (1, 'P');"
            "INSERT INTO Productvariant (id, product_id, omschrijving, dimensie_1, dimensie_2, dimensie_3)"
            " VALUES (7, 1, %1, %2);")
            .arg(c.omschrijving ? QStringLiteral("'%1'").arg(QString::fromUtf8(c.omschrijving))
                                : QStringLiteral("NULL"),
                 QString::fromUtf8(c.dims)));
    EXPECT_EQ(catalogue.GetProducten().GetItem(0)->GetVarianten().GetItem(0)->GetDisplayName(),
              QString::fromUtf8(c.expected));
}

// Dimensions are shown from the first one up to the first that is missing: 12.5 and 600 give
// [12,5×600 mm]. With NULL, 5 and 6 the first is missing, so nothing is added to the name. A
// variant without a description is named by its class and id, and its dimensions still follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantName,
    ::testing::Values(VariantNameCase{"Plaat", "12.5, 600, NULL", "Plaat [12,5×600 mm]"},
                      VariantNameCase{"HEA 200", "190, 200, 10", "HEA 200 [190×200×10 mm]"},
                      VariantNameCase{"Paal", "250, NULL, NULL", "Paal [250 mm]"},
                      VariantNameCase{"Los", "NULL, 5, 6", "Los"},
                      VariantNameCase{nullptr, "0.5, NULL, NULL", "(TnmdProductvariant 7) [0,5 mm]"}));

TEST_F(CatalogueFixture, ElementsAreSortedByCodeAndListedWithTheirNames)
{
    // Two elements share code 21 and are stored in the reverse order of their names, so the name
    // has to decide between them. Product P2 names element 9, which does not exist.
    TnmdCatalogus &catalogue = Load(QStringLiteral(
        "INSERT INTO Element (id, code, elementnaam) VALUES (1, '22', 'Binnenwanden'), (2, '21', "
        "'Buitenwanden'),"
        "    (3, '21', 'Aanbouw');"
        "INSERT INTO Product (id, productcode, productnaam, element_id) VALUES (1, 'P1', 'Spouwmuur', 2),"
        "    (2, 'P2', 'Los product', 9);"));
    TStringList list;
    // An entry from before, to show that AssignTo replaces the contents: three lines are expected
    // afterwards, not four.
    list.Add(QStringLiteral("oud"));
    catalogue.GetElementen().AssignTo(list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), QStringLiteral("21 Aanbouw"));
    EXPECT_EQ(list.Strings(1), QStringLiteral("21 Buitenwanden"));
    EXPECT_EQ(list.Strings(2), QStringLiteral("22 Binnenwanden"));
    // Each line carries its element as an object, so that a choice from the list leads back to the
    // element without reading the text.
    EXPECT_EQ(list.Object<TnmdElement>(1), catalogue.GetElementen().FindByID(2));

    const TnmdProduct *spouwmuur = catalogue.GetProducten().FindByCode(QStringLiteral("P1"));
    EXPECT_EQ(spouwmuur->GetElement()->GetNaam(), QStringLiteral("Buitenwanden"));
    EXPECT_EQ(spouwmuur->CompName(), QStringLiteral("Spouwmuur [Buitenwanden]"));
    EXPECT_EQ(spouwmuur->GetDisplayName(), QStringLiteral("P1 Spouwmuur"));
    EXPECT_EQ(spouwmuur->GetCatalogus(), &catalogue);
    const TnmdProduct *los = catalogue.GetProducten().FindByCode(QStringLiteral("P2"));
    // An unknown element id leaves the product in the catalogue with a null element, and CompName
    // then drops the part in brackets.
    EXPECT_EQ(los->GetElement(), nullptr);
    EXPECT_EQ(los->CompName(), QStringLiteral("Los product"));
    EXPECT_EQ(catalogue.GetProfielen().FindByID(1), nullptr);

    // The enumerator starts before the first item, so MoveNext has to be called before Current. It
    // must give the same order as GetItem.
    TnmdDBEnumerator<TnmdElement> walk(catalogue.GetElementen());
    int seen = 0;
    while (walk.MoveNext())
        EXPECT_EQ(walk.Current(), catalogue.GetElementen().GetItem(seen++));
    EXPECT_EQ(seen, 3);
}

// ---- Fallbacks -----------------------------------------------------------------------------------------

struct FallbackCase {
    // Becomes part of the test's name in GoogleTest, so it must be unique and consist of letters,
    // digits or underscores.
    const char *name;
    const char *rows; // products 1.. with (id, terugvaloptie1, terugvaloptie2, geldigheidsdatum)
    int expected;     // id of the fallback in force of product 1, 0 for none
};

class Fallback : public CatalogueFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(Fallback, FollowsExpiredOptionsAndStopsOnACycle)
{
    TnmdCatalogus &catalogue =
        Load(QStringLiteral(
                 "INSERT INTO Product (id, terugvaloptie1, terugvaloptie2, geldigheidsdatum) VALUES %1;")
                 .arg(QString::fromUtf8(GetParam().rows)));
    // A fixed day is passed in, so the outcome does not change with the clock.
    const QDate today(2024, 6, 1);
    const TnmdProduct *product = catalogue.GetProducten().FindByID(1);
    const TnmdProduct *inForce = product->GetTerugvaloptie(today);
    // Null is turned into 0, which is none of the ids used in the cases.
    EXPECT_EQ(inForce ? inForce->GetID() : 0, GetParam().expected);
}

// Option 2 goes first if it is still valid, the last day included; if expired, its own fallback is
// looked up in the same way. Only when that yields nothing does option 1 get its turn. In the last
// case product 1 goes to 2, then 3, then back to 2: the loop yields nothing, so option 1, product
// 4, is taken. The starting product is never the answer, even when it is valid itself, as in
// NeverItsOwnFallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fallback,
    ::testing::Values(
        FallbackCase{"None", "(1, NULL, NULL, NULL)", 0},
        FallbackCase{"SecondValid", "(1, 2, 3, NULL), (2, NULL, NULL, NULL), (3, NULL, NULL, '2030-01-01')",
                     3},
        FallbackCase{"ValidOnItsLastDay",
                     "(1, 2, 3, NULL), (2, NULL, NULL, NULL), (3, NULL, NULL, '2024-06-01')", 3},
        FallbackCase{"SecondExpiredWithoutOwnTakesFirst",
                     "(1, 2, 3, NULL), (2, NULL, NULL, NULL), (3, NULL, NULL, '2024-05-31')", 2},
        FallbackCase{
            "SecondExpiredTakesItsOwn",
            "(1, 2, 3, NULL), (2, NULL, NULL, NULL), (3, 4, NULL, '2020-01-01'), (4, NULL, NULL, NULL)", 4},
        FallbackCase{"FirstExpiredTakesItsOwn",
                     "(1, 2, NULL, NULL), (2, NULL, 5, '2020-01-01'), (5, NULL, NULL, NULL)", 5},
        FallbackCase{"BothExpiredWithoutOwn",
                     "(1, 2, 3, NULL), (2, NULL, NULL, '2020-01-01'), (3, NULL, NULL, '2020-01-01')", 0},
        FallbackCase{"UnknownIdIsNone", "(1, 77, 78, NULL)", 0},
        FallbackCase{"CycleOfExpired",
                     "(1, NULL, 2, NULL), (2, NULL, 3, '2020-01-01'), (3, NULL, 2, '2020-01-01')", 0},
        FallbackCase{"NeverItsOwnFallback", "(1, NULL, 2, NULL), (2, NULL, 1, '2020-01-01')", 0},
        FallbackCase{"CycleBackToTheStart", "(1, NULL, 2, '2020-01-01'), (2, NULL, 1, '2020-01-01')", 0},
        FallbackCase{
            "CycleThenAValidFirstOption",
            "(1, 4, 2, NULL), (2, NULL, 3, '2020-01-01'), (3, NULL, 2, '2020-01-01'), (4, NULL, NULL, NULL)",
            4}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogueFixture, ProfilesFollowTheSameFallbackRule)
{
    // Profile 1 prefers profile 2, which expired at the end of 2018 and points back to 1; profile
    // 3 is its first option.
    TnmdCatalogus &catalogue =
        Load(kUnits + QStringLiteral("INSERT INTO Basisprofiel (id, profielcode, eenheid, terugvaloptie1, "
                                     "terugvaloptie2, geldigheidsdatum) VALUES "
                                     "(1, 'A', 'kg', 3, 2, NULL), (2, 'B', 'kg', NULL, 1, '2018-12-31'), (3, "
                                     "'C', 'kg', NULL, NULL, NULL);"));
    const TnmdProfiel *a = catalogue.GetProfielen().FindByID(1);
    EXPECT_EQ(a->GetEenheid(), QStringLiteral("kg"));
    EXPECT_EQ(a->GetTerugvaloptie2(), catalogue.GetProfielen().FindByID(2));
    // Option 2 has expired and leads back to the start: option 1 is the one in force.
    EXPECT_EQ(a->GetTerugvaloptie(QDate(2024, 1, 1)), catalogue.GetProfielen().FindByID(3));
    // On its last valid day option 2 is still in force, so the same profile gives another answer
    // for another date.
    EXPECT_EQ(a->GetTerugvaloptie(QDate(2018, 12, 31)), catalogue.GetProfielen().FindByID(2));
    // The rows give no name, and the display name then shows class and id; the profile code 'A' is
    // not used for it.
    EXPECT_EQ(a->GetDisplayName(), QStringLiteral("(TnmdProfiel 1)"));
}

// ---- Shadow prices -------------------------------------------------------------------------------------

TEST_F(CatalogueFixture, PricesComeFromTheFileBesideTheCatalogue)
{
    FFiles.WriteCatalogue();
    // Numbers outside 1 to 15 are passed over: 16 and 0 lie just beyond either end. Number 4 is
    // global warming and 15 is land use. Number 1 is left out, so its price reads as 0.0.
    FFiles.WriteShadowPrices(
        QStringLiteral("INSERT INTO milieukosten VALUES (4, 0.05), (16, 99), (0, 98), (15, 0.5);"));
    // No Load here: the constructor alone must have read the prices.
    TnmdCatalogus catalogue(FFiles.CatalogueFile());
    ASSERT_NE(VdDataInstance, nullptr);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maGlobalWarming), 0.05);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maLanduse), 0.5);
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maExhausAbiotic), 0.0);

    // A second catalogue keeps the prices the first one read.
    FFiles.WriteShadowPrices(QStringLiteral("INSERT INTO milieukosten VALUES (4, 7);"));
    // The file now says 7, but prices that are already in VdDataInstance are not read again, so
    // 0.05 stands.
    TnmdCatalogus second(FFiles.CatalogueFile());
    EXPECT_DOUBLE_EQ(VdDataInstance->GetSchaduwKosten(maGlobalWarming), 0.05);
}

TEST_F(CatalogueFixture, NoShadowPricesStopsTheCatalogue)
{
    FFiles.WriteCatalogue();
    // Two ways to have no prices: an empty table, and a table whose only rows are outside the
    // range of 1 to 15.
    for (const QString &rows :
         {QString(), QStringLiteral("INSERT INTO milieukosten VALUES (16, 1), (0, 2);")}) {
        FFiles.WriteShadowPrices(rows);
        try {
            // The constructor must throw, so the next line is reached only when it wrongly
            // succeeds.
            TnmdCatalogus catalogue(FFiles.CatalogueFile());
            ADD_FAILURE() << "a catalogue without shadow prices was made";
        } catch (const ENmdCatalogusError &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("bevat geen schaduwprijzen"))) << e.what();
        }
        // Nothing half-filled stays behind for the next catalogue to keep.
        EXPECT_EQ(VdDataInstance, nullptr);
    }
}

TEST_F(CatalogueFixture, MissingFilesAreNamedAndNotCreated)
{
    // A path in an existing folder, so that only the file itself is missing.
    const QString missing = FFiles.Folder() + QStringLiteral("/Geen.sqlite");
    try {
        TnmdCatalogus catalogue(missing);
        ADD_FAILURE() << "a missing catalogue was opened";
    } catch (const ENmdCatalogusError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("De productcatalogus is niet gevonden: %1").arg(missing));
    }
    // SQLite can create a database when it opens a path that does not exist. Checks that merely
    // trying left no empty file behind.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Now the catalogue exists and only the price file is missing, so the message has to name the
    // other file.
    FFiles.WriteCatalogue();
    try {
        TnmdCatalogus catalogue(FFiles.CatalogueFile());
        ADD_FAILURE() << "a catalogue without shadow-price file was made";
    } catch (const ENmdCatalogusError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Het bestand met schaduwprijzen is niet gevonden: %1")
                                   .arg(FFiles.ShadowPriceFile()));
    }
    EXPECT_FALSE(QFileInfo::exists(FFiles.ShadowPriceFile()));
    EXPECT_EQ(VdDataInstance, nullptr);
}

TEST_F(CatalogueFixture, DatabaseErrorsReachTheCallerUnderADutchLeadLine)
{
    // Both this text and the one for the price file show the path with the separators of the
    // platform, so the expected path is converted too.
    const QString lead = QStringLiteral("De productcatalogus %1 kan niet worden gebruikt.\n\n")
                             .arg(QDir::toNativeSeparators(FFiles.CatalogueFile()));
    // A good price file first, so that the junk catalogue is the only possible cause of the first
    // error.
    FFiles.WriteShadowPrices();
    // Not a database at all, for the catalogue and for its prices: SQLite's own text follows the lead
    // line.
    const auto writeJunk = [](const QString &file) {
        QFile junk(file);
        // A failed ASSERT returns from the lambda only, not from the test, and it requires a
        // lambda that returns nothing.
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A file filled with one letter lacks the header that SQLite looks for, which leads to its
        // message "file is not a database".
        junk.write(QByteArray(4096, 'x'));
    };
    writeJunk(FFiles.CatalogueFile());
    try {
        TnmdCatalogus catalogue(FFiles.CatalogueFile());
        ADD_FAILURE() << "a catalogue of junk was made";
    } catch (const ENmdCatalogusError &e) {
        EXPECT_EQ(e.Message(), lead + QStringLiteral("file is not a database"));
    }
    // Puts a proper catalogue back in place of the junk, so that the second error can come only
    // from the prices.
    FFiles.WriteCatalogue();
    writeJunk(FFiles.ShadowPriceFile());
    try {
        TnmdCatalogus catalogue(FFiles.CatalogueFile());
        ADD_FAILURE() << "prices of junk were read";
    } catch (const ENmdCatalogusError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Het bestand met schaduwprijzen %1 kan niet worden gebruikt.\n\n"
                                 "file is not a database")
                      .arg(QDir::toNativeSeparators(FFiles.ShadowPriceFile())));
    }
    EXPECT_EQ(VdDataInstance, nullptr);
}

// A catalogue that lacks a table or column the calculation reads is refused when it loads, naming what is
// missing, instead of failing the first project.
struct TMissingPartCase {
    // Run on the catalogue file to take away a table or column that it would otherwise have.
    const char *Sql;
    // The piece of the message that must name what was taken away, as "tabel X" or "kolom X.Y".
    const char *Missing;
};

class CatalogueForTheMethod : public CatalogueFixture,
                              public ::testing::WithParamInterface<TMissingPartCase> {};

TEST_P(CatalogueForTheMethod, IsRefusedWhenItLacksWhatTheCalculationReads)
{
    FFiles.WriteCatalogue(QString::fromLatin1(GetParam().Sql));
    FFiles.WriteShadowPrices();
    try {
        // The refusal is expected from the constructor; Load is not called.
        TnmdCatalogus catalogue(FFiles.CatalogueFile());
        ADD_FAILURE() << "opened";
    } catch (const ENmdCatalogusError &e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("De productcatalogus %1 kan niet worden gebruikt.\n\n")
                                       .arg(QDir::toNativeSeparators(FFiles.CatalogueFile()))))
            << e.what();
        // Only a part of the text is compared, since the wording around the names is not fixed
        // here.
        EXPECT_TRUE(e.Message().contains(QString::fromLatin1(GetParam().Missing))) << e.what();
    }
}

// When two tables are gone, one message names both, separated by a comma, so the check does not
// stop at the first. A column is named together with its table.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueForTheMethod,
    ::testing::Values(
        TMissingPartCase{"DROP TABLE Afval;", "tabel Afval"},
        TMissingPartCase{"DROP TABLE Profielmilieueffect;", "tabel Profielmilieueffect"},
        TMissingPartCase{"DROP TABLE Milieucategorie;", "tabel Milieucategorie"},
        TMissingPartCase{"DROP TABLE Basisprofiel;", "tabel Basisprofiel"},
        TMissingPartCase{"DROP TABLE Productonderdeelhoeveelheid;", "tabel Productonderdeelhoeveelheid"},
        TMissingPartCase{"DROP TABLE Productonderdeel; DROP TABLE Productvariant;",
                         "tabel Productonderdeel, tabel Productvariant"},
        TMissingPartCase{"ALTER TABLE Afval DROP COLUMN stortprofiel_id;", "kolom Afval.stortprofiel_id"},
        TMissingPartCase{"ALTER TABLE Milieucategorie DROP COLUMN is_indicator;",
                         "kolom Milieucategorie.is_indicator"}));

TEST_F(CatalogueFixture, ACatalogueOnAGivenDatabaseLeavesItOpen)
{
    FFiles.WriteCatalogue(QStringLiteral("INSERT INTO Product (id, productcode) VALUES (1, 'P1');"));
    FFiles.WriteShadowPrices();
    // Opened by the test, which remains the owner. It has to outlive the catalogue that uses it.
    TSQLiteDatabase db(FFiles.CatalogueFile(), TSQLiteDatabase::TOpenMode::ReadOnly);
    {
        TnmdCatalogus catalogue(db);
        catalogue.Load();
        // Compares addresses: the catalogue must work on the given connection itself and not open
        // a second one.
        EXPECT_EQ(&catalogue.GetDB(), &db);
        EXPECT_EQ(catalogue.GetProducten().Count(), 1);
    }
    // The catalogue has been destroyed at the end of the block above, so this query succeeds only
    // if it left the connection open.
    EXPECT_EQ(db.QueryValue(QStringLiteral("SELECT count(*) FROM Product")).toInt(), 1);
}

TEST_F(CatalogueFixture, UnitCodesAreComparedWithRegardToCase)
{
    TnmdCatalogus &catalogue = Load(kUnits);
    EXPECT_EQ(catalogue.EenheidFromCode(QStringLiteral("mm")), QStringLiteral("mm"));
    EXPECT_EQ(catalogue.EenheidFromCode(QStringLiteral("MM")), QStringLiteral("millimeter"));
    // Only 'm2' is in the list, so 'M2' gives an empty text. Product codes are different: those
    // are found in either case.
    EXPECT_EQ(catalogue.EenheidFromCode(QStringLiteral("M2")), QString());
}

TEST(ShadowPrices, OlderLayoutLeavesBioticDepletionAndLandUseUnpriced)
{
    TNmdTestFiles files;
    const QString fileName = files.Folder() + QStringLiteral("/oud.sqlite");
    {
        // The inner block closes the database before LoadFromDB opens the same file.
        TSQLiteDatabase db(fileName, TSQLiteDatabase::TOpenMode::ReadWriteCreate);
        // Prices are in the kosten column of Milieuaspecten in this layout. Aspect 2 has no row,
        // while 15 does have a price of 2 and 16 lies beyond the range.
        db.ExecScript(QStringLiteral(
            "CREATE TABLE Milieumodules (id INTEGER);"
            "INSERT INTO Milieumodules VALUES (1), (2), (3);"
            "CREATE TABLE Milieuaspecten (id INTEGER, kosten REAL);"
            "INSERT INTO Milieuaspecten VALUES (1, 0.16), (3, 5), (4, 0.05), (15, 2), (16, 9);"
            "CREATE TABLE Modulemilieueffecten (milieumoduleid INTEGER, milieuaspectid INTEGER, waarde REAL);"
            "INSERT INTO Modulemilieueffecten VALUES (1, 4, 0.6);"));
    }
    // A local object, so this test does not touch the global VdDataInstance.
    TVdData data;
    data.LoadFromDB(fileName);
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maExhausAbiotic), 0.16);
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maGlobalWarming), 0.05);
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maExhausBiotic), 0.0);
    // The price of 2 stored for number 15 is not taken over as land use, although 15 does mean
    // land use in the milieukosten table.
    EXPECT_DOUBLE_EQ(data.GetSchaduwKosten(maLanduse), 0.0);
    EXPECT_EQ(data.GetEnvModuleCount(), 3);
    // Counts the rows of Milieuaspecten, number 16 included: five, although fewer of them end up
    // as a price.
    EXPECT_EQ(data.GetEnvFactorCount(), 5);
    // The only stored effect is 0.6, for module 1 and aspect 4; asking with 0 gives 0.0 and not
    // that value.
    EXPECT_DOUBLE_EQ(data.GetMilieuEffect(maGlobalWarming, 0), 0.0);
}
