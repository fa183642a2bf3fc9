/*
 * Runs the calculator on small databases whose outcomes can be worked out by hand. The fixture
 * writes a catalogue file, attaches it as "nmd" to an in-memory project and creates the project
 * tables there. A typical test inserts a building, adds product lines with their parts, calls
 * Prepare and then Execute, and reads Building_Product_Result or the res_ tables the calculation
 * leaves on the same connection. Execute depends on the tables the preparation makes, whether they
 * come from Prepare or from PrepareCalculationCache. Further tests cover the SQL round function,
 * the check on a catalogue's tables and columns, the logs, and the cache file that spares a second
 * project the preparation.
 */
#include "model/Lumo_Calc.h"

#include "core/VdSqlite.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A tiny catalogue of two environmental categories (and one indicator that must not count), in the
// columns the determination method reads. Every figure below is worked out by hand from it.
const char *kFixtureCatalogue = R"SQL(
CREATE TABLE Milieucategorie (id INTEGER PRIMARY KEY, is_indicator INTEGER);
INSERT INTO Milieucategorie VALUES (1, 0), (2, 0), (16, 1);
CREATE TABLE Basisprofiel (id INTEGER PRIMARY KEY, dataversie INTEGER, profielcode TEXT, eenheid TEXT);
INSERT INTO Basisprofiel VALUES (1, 1, 'BETON', 'kg'), (2, 1, '900t', 'tkm'), (3, 1, 'STORT', 'kg'),
                                (4, 1, 'BRAND', 'kg'), (5, 1, 'REC', 'kg');
CREATE TABLE Profielmilieueffect (profiel_id INTEGER, milieucategorie_id INTEGER, waarde DOUBLE);
INSERT INTO Profielmilieueffect VALUES (1, 1, 2.0), (1, 2, 10.0), (1, 16, 99.0),
    (2, 1, 50.0), (2, 2, 100.0), (3, 1, 0.1), (3, 2, 0.2), (4, 1, 0.5), (4, 2, 1.0), (5, 1, -0.3), (5, 2, -0.6);
CREATE TABLE Afval (afvalcode TEXT PRIMARY KEY, stortprofiel_id INTEGER, verbrandingsprofiel_id INTEGER,
                    recyclingsprofiel_id INTEGER, eigen_profiel_id INTEGER);
INSERT INTO Afval VALUES ('A1', 3, 4, 5, NULL);
CREATE TABLE Product (id INTEGER PRIMARY KEY, productcode TEXT, productnaam TEXT, dataversie INTEGER,
    schalingstype_id INTEGER, dimensie_1 DOUBLE, dimensie_2 DOUBLE, schaalbare_dimensie_1 DOUBLE,
    schaalbare_dimensie_2 DOUBLE, productlevensduur INTEGER, bouwpltransportafstand DOUBLE,
    bouwpltransportprofiel_id INTEGER);
INSERT INTO Product VALUES
    (1, 'Z1', 'Zand', 1, 1, 0, 0, NULL, NULL, 75, 100, 2),
    (2, 'S2', 'plaat', 1, 2, 100, 0, 100, NULL, 25, 50, 2),
    (3, 'V3', 'kanaalplaat', 1, 3, 0, 0, NULL, NULL, 100, 100, 2),
    (4, 'Z4', 'zandsteen', 1, 1, 0, 0, NULL, NULL, 75, 100, 2);
CREATE TABLE Productonderdeel (id INTEGER PRIMARY KEY, product_id INTEGER, type_code TEXT, afvalcode TEXT,
    stort DOUBLE, verbranding DOUBLE, recycling DOUBLE, eigen_profiel DOUBLE, transp_afst_eigen_profiel DOUBLE,
    volumetransportfactor DOUBLE, volumetransportfactor_PR_afval DOUBLE, volumetransportfactor_OH_afval DOUBLE,
    afvaltransport_PR_id INTEGER, afvaltransport_OH_id INTEGER, opslag_ongetoetst DOUBLE,
    basisprofiel_id INTEGER, bouwplaatstransport_OH_id INTEGER, bouwplaatstransportafstand_OH DOUBLE,
    hoeveelheid DOUBLE, schaalfactor DOUBLE, bouwafval DOUBLE, levensduur INTEGER);
INSERT INTO Productonderdeel VALUES
    (10, 1, 'PR', 'A1', 0.5, 0.3, 0.2, 0, 0, 1, NULL, NULL, NULL, NULL, 0.3, 1, NULL, NULL, 1000, NULL, 0.05, 75),
    (20, 2, 'PR', 'A1', 1, 0, 0, 0, 0, 1, NULL, NULL, NULL, NULL, 0, 1, NULL, NULL, 10, 1, 0, 60),
    (21, 2, 'OH', NULL, 0, 0, 0, 0, 0, 1, NULL, NULL, NULL, NULL, 0, 1, NULL, NULL, 1, NULL, 0, 10),
    (30, 3, 'PR', NULL, 0, 0, 0, 0, 0, 1, NULL, NULL, NULL, NULL, 0, 1, NULL, NULL, 99, NULL, 0, 100),
    (40, 4, 'PR', 'A1', 0, 0, 1, 0, 0, 1, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 1, NULL, 0, 75);
CREATE TABLE Productvariant (id INTEGER PRIMARY KEY, product_id INTEGER, dimensie_1 DOUBLE);
INSERT INTO Productvariant VALUES (300, 3, 200), (301, 3, 300);
CREATE TABLE Productonderdeelhoeveelheid (productvariant_id INTEGER, productonderdeel_id INTEGER,
                                          hoeveelheid DOUBLE);
INSERT INTO Productonderdeelhoeveelheid VALUES (300, 30, 10), (301, 30, 20);
)SQL";

// The project's side of the calculation, kept apart from the catalogue so that tests can also
// create it in a database of their own. Lines refer to a building and parts refer to a line, so
// rows go in from the top down: building, line, parts.
const char *kCalculationTables = R"SQL(
CREATE TABLE Building (building_id INTEGER PRIMARY KEY, description TEXT, gross_floor_area DOUBLE NOT NULL,
    useful_life INTEGER NOT NULL, data_id INTEGER NOT NULL);
CREATE TABLE Building_Product (buildingproduct_id INTEGER PRIMARY KEY,
    building_id INTEGER NOT NULL DEFAULT 1 REFERENCES Building ON DELETE CASCADE,
    product_code TEXT NOT NULL COLLATE NOCASE, quantity DOUBLE NOT NULL, dimension1 DOUBLE, dimension2 DOUBLE,
    product_variant_id INTEGER, remarks TEXT, description TEXT, quantity_unit TEXT, dimension1_unit TEXT,
    dimension2_unit TEXT, cost DOUBLE, data_id INTEGER NOT NULL);
CREATE TABLE Building_Product_Part (id INTEGER PRIMARY KEY,
    buildingproduct_id INTEGER NOT NULL REFERENCES Building_Product ON DELETE CASCADE,
    product_part_id INTEGER NOT NULL, quantity DOUBLE NOT NULL);
)SQL";

// Gives each test a fresh folder, catalogue and project, so a test may drop catalogue tables or
// damage files without touching the next one. No building is inserted here, because its useful
// life is an input that tests vary.
class Calculator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a usable folder.
        ASSERT_TRUE(dir.isValid());
        cataloguePath = dir.filePath(QStringLiteral("NMD.sqlite"));
        {
            // The inner scope closes this connection before the project attaches the same file, so
            // the catalogue is complete on disk and no second handle stays open on it.
            TSQLiteDatabase catalogue(cataloguePath);
            catalogue.ExecScript(QString::fromUtf8(kFixtureCatalogue));
        }
        project = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
        project->Attach(cataloguePath, QStringLiteral("nmd"));
        // Unqualified names in CREATE TABLE land in the main database, so these tables live in
        // memory and the attached catalogue file keeps catalogue tables alone.
        project->ExecScript(QString::fromUtf8(kCalculationTables));
    }

    // Reads one stored effect. The row check is an EXPECT because the framework's ASSERT macros
    // return without a value and cannot be used in a function that returns a double.
    double Effect(int buildingProduct, int category)
    {
        auto query = project->Prepare(QStringLiteral("SELECT effect FROM Building_Product_Result WHERE "
                                                     "buildingproduct_id = :BP AND category_id = :C"));
        query.Bind(QStringLiteral(":BP"), buildingProduct);
        query.Bind(QStringLiteral(":C"), category);
        EXPECT_TRUE(query.Step()) << "no result for product " << buildingProduct << " category " << category;
        return query.ColumnDouble(0);
    }

    // Adds one line to building 1, which the test must have inserted already. A null dimension1
    // stands for a product without a size. The parts are catalogue ids such as 10 or 21, and
    // repeating an id gives a row for each mention.
    void AddLine(int id, const char *code, double quantity, QVariant dimension1,
                 std::initializer_list<int> parts)
    {
        auto line = project->Prepare(QStringLiteral("INSERT INTO Building_Product (buildingproduct_id, "
                                                    "building_id, product_code, quantity, dimension1, "
                                                    "data_id) VALUES (:ID, 1, :Code, :Q, :D1, :ID)"));
        line.Bind(QStringLiteral(":ID"), id);
        line.Bind(QStringLiteral(":Code"), QString::fromLatin1(code));
        line.Bind(QStringLiteral(":Q"), quantity);
        line.Bind(QStringLiteral(":D1"), dimension1);
        line.Exec();
        for (int part : parts) {
            // The stored quantity is 0 on purpose of no consequence: results follow the
            // catalogue's amount. Part 10 is entered with 0 here and still counts with its 1000 in
            // the worked example.
            auto insert = project->Prepare(QStringLiteral(
                "INSERT INTO Building_Product_Part (buildingproduct_id, product_part_id, quantity) "
                "VALUES (:BP, :PP, 0)"));
            insert.Bind(QStringLiteral(":BP"), id);
            insert.Bind(QStringLiteral(":PP"), part);
            insert.Exec();
        }
    }

    // Members are destroyed in reverse order, so the project lets go of the attached catalogue
    // before this folder and its files are removed. Moving this below the connection would try to
    // delete a file that is still open, which Windows refuses.
    QTemporaryDir dir;
    QString cataloguePath;
    std::unique_ptr<TSQLiteDatabase> project;
};

} // namespace

// One query and its answer. A default QVariant as the expected value means that the query must
// give NULL.
struct RoundCase {
    const char *sql;
    QVariant expected;
};

// Found by the test framework through the argument's namespace, so it has to stay beside the
// struct. Without it a failing case would be shown as raw bytes instead of its SQL.
void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.sql;
}

class RoundFunction : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundFunction, RoundsHalvesAwayFromZero)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // SQL functions belong to one connection, so the function has to be registered on this
    // database before the query is prepared.
    TProjectCalculator::RegisterRoundFunction(db);
    const QVariant value = db.QueryValue(QString::fromLatin1(GetParam().sql));
    if (GetParam().expected.isNull())
        EXPECT_TRUE(value.isNull());
    else
        EXPECT_DOUBLE_EQ(value.toDouble(), GetParam().expected.toDouble());
}

// The digits argument may be fractional: 1.2 works as 2 digits, so 1.2345 gives 1.23 where one
// digit would give 1.2. A negative count rounds before the point, 1234.5 at -1 becoming 1230. The
// extremes leave the range of a double on the way: 1e300 × 10^10 is too large and 10^-400 too
// small to represent, yet the answers must be 1e300 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundFunction,
    ::testing::Values(RoundCase{"SELECT round(2.5, 0)", 3.0}, RoundCase{"SELECT round(-2.5, 0)", -3.0},
                      RoundCase{"SELECT round(1.005, 2)", 1.0}, // 100.4999... in doubles
                      RoundCase{"SELECT round(1.2345, 1.2)", 1.23}, RoundCase{"SELECT round(0.125, 2)", 0.13},
                      RoundCase{"SELECT round(7, 0)", 7.0}, RoundCase{"SELECT round(1234.5, -1)", 1230.0},
                      // beyond the 32-bit range: rounded in floating point, never a range error
                      RoundCase{"SELECT round(1e9, 2)", 1e9},
                      RoundCase{"SELECT round(-36000000000.125, 2)", -36000000000.13},
                      RoundCase{"SELECT round(3.6e20, 2)", 3.6e20},
                      RoundCase{"SELECT round(1e300, 10)", 1e300},
                      RoundCase{"SELECT round(12345.678, -400)", 0.0},
                      RoundCase{"SELECT round(NULL, 2)", QVariant()},
                      RoundCase{"SELECT round(2.5, NULL)", QVariant()},
                      // SQLite's own one-argument round stays
                      RoundCase{"SELECT round(2.4)", 2.0}));

// The message is a fragment that must occur in the SQLite text, so words around it do not matter.
struct RoundErrorCase {
    const char *sql;
    const char *message;
};

void PrintTo(const RoundErrorCase &c, std::ostream *os)
{
    *os << c.sql;
}

class RoundFunctionErrors : public ::testing::TestWithParam<RoundErrorCase> {};

// Passes only when the query raises ESQLiteException with the expected fragment. FAIL leaves the
// test if the query succeeds, and an exception of another type is not caught here, so the
// framework reports it as a failure.
TEST_P(RoundFunctionErrors, FailWithTheFunctionsOwnText)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    TProjectCalculator::RegisterRoundFunction(db);
    try {
        db.QueryValue(QString::fromLatin1(GetParam().sql));
        FAIL() << "no error";
    } catch (const ESQLiteException &e) {
        EXPECT_TRUE(e.SQLiteMessage().contains(QString::fromLatin1(GetParam().message))) << e.what();
    }
}

// The number in the text is SQLite's type code, 3 for text and 4 for a blob. The form round(X) or
// round(,Y) tells which argument was refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundFunctionErrors,
    ::testing::Values(RoundErrorCase{"SELECT round('abc', 2)", "Invalid value type (3) for round(X)"},
                      RoundErrorCase{"SELECT round(x'00', 2)", "Invalid value type (4) for round(X)"},
                      RoundErrorCase{"SELECT round(2.5, 'x')", "Invalid value type (3) for round(,Y)"}));

TEST_F(Calculator, TheWorkedExamplesCatalogueHasAllTheCheckAsksFor)
{
    // The untouched fixture must pass first, otherwise the two gaps made below could not be told
    // from gaps that were there already.
    EXPECT_TRUE(TProjectCalculator::MissingCatalogueParts(*project, QStringLiteral("nmd")).isEmpty());
    project->ExecSQL(QStringLiteral("DROP TABLE nmd.Afval"));
    project->ExecSQL(QStringLiteral("ALTER TABLE nmd.Product DROP COLUMN productnaam"));
    // The comparison includes the order, the missing table before the missing column. A missing
    // table is reported once, without its columns: dropping Afval adds a single entry although it
    // had five columns.
    EXPECT_EQ(TProjectCalculator::MissingCatalogueParts(*project, QStringLiteral("nmd")),
              (QStringList{QStringLiteral("tabel Afval"), QStringLiteral("kolom Product.productnaam")}));
}

TEST(MethodCatalogue, WhatTheCheckAsksForIsAllTheScriptsRead)
{
    // A catalogue made from nothing but the check's own answers: the tables it names, with exactly the
    // columns it names. The scripts run on it, so they read nothing the check would let a catalogue lack.
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // A second, empty in-memory database plays the catalogue, so the first check finds no tables
    // at all and names those it wants.
    db.Attach(QStringLiteral(":memory:"), QStringLiteral("nmd"));
    const QString schema = QStringLiteral("nmd");
    // First round: with nothing present, the answers may only be tables. The prefix is asserted
    // because mid(6) below cuts exactly the six characters of "tabel " to leave the name.
    for (const QString &missing : TProjectCalculator::MissingCatalogueParts(db, schema)) {
        ASSERT_TRUE(missing.startsWith(QStringLiteral("tabel "))) << missing.toStdString();
        // SQLite has no tables without columns, so a placeholder is needed. It makes the next
        // check get past the tables and start asking for columns.
        db.ExecSQL(QStringLiteral("CREATE TABLE nmd.%1 (plaatshouder)").arg(missing.mid(6)));
    }
    // Second round: the tables exist, so what is still missing are columns, given as "kolom
    // Table.Column". They are gathered per table because each table is created in a single
    // statement.
    QMap<QString, QStringList> columns;
    for (const QString &missing : TProjectCalculator::MissingCatalogueParts(db, schema)) {
        ASSERT_TRUE(missing.startsWith(QStringLiteral("kolom "))) << missing.toStdString();
        const QStringList parts = missing.mid(6).split(QLatin1Char('.'));
        columns[parts[0]] << parts[1];
    }
    // Without this an empty answer would skip the loop below and the test would go on with
    // placeholder tables.
    ASSERT_FALSE(columns.isEmpty());
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        // Tables are dropped and made anew rather than extended, so that the placeholder goes and
        // a table has the requested columns and nothing else. A script reading another column then
        // fails on an unknown name.
        db.ExecSQL(QStringLiteral("DROP TABLE nmd.%1").arg(it.key()));
        db.ExecSQL(
            QStringLiteral("CREATE TABLE nmd.%1 (%2)").arg(it.key(), it.value().join(QStringLiteral(", "))));
    }
    EXPECT_TRUE(TProjectCalculator::MissingCatalogueParts(db, schema).isEmpty());

    db.ExecScript(QString::fromUtf8(kCalculationTables));
    db.ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    // The catalogue has no rows, so this product is not found in it. That is enough here: the test
    // is about the scripts running, not about their figures.
    db.ExecSQL(QStringLiteral("INSERT INTO Building_Product (building_id, product_code, quantity, data_id) "
                              "VALUES (1, 'P1', 2, 8)"));
    TProjectCalculator calculator(db, 0);
    EXPECT_NO_THROW(calculator.Prepare());
    EXPECT_NO_THROW(calculator.Execute());
}

TEST_F(Calculator, WorkedExampleOfTheDeterminationMethod)
{
    // A building of 50 years.
    project->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    AddLine(1, "z1", 2, QVariant(), {10});     // sand, found without regard to case
    AddLine(2, "S2", 1, 150.0, {20, 21});      // proportionally scaled, with a maintenance part
    AddLine(3, "V3", 1, 250.0, {30});          // scaled by its variants
    AddLine(4, "Z4", 1, QVariant(), {40});     // sandstone: its recycling goes the ordinary 50 km
    AddLine(5, "ONBEKEND", 3, QVariant(), {}); // not in the catalogue

    TProjectCalculator calculator(*project, 0);
    calculator.Prepare();
    EXPECT_EQ(calculator.Execute(), 0);

    // Waste transport: the standard lorry profile '900t' in tkm, so 50/1000 = 0.05 and 100/1000 = 0.1.
    // Product part 10 (sand), category 1, per route fraction × (route effect + 0.05 × distance):
    //   dump 0.5 × (0.1 + 0.05 × 100) = 2.55; burn 0.3 × (0.5 + 0.05 × 150) = 2.4;
    //   recycle (the name is the word sand: 15 km) 0.2 × (-0.3 + 0.05 × 15) = 0.09; waste = 5.04.
    // Per unit: (1 + 0.3 surcharge) × (2 + 0.05 × 100 km × 1 + 5.04) = 15.652.
    // In the product: 1000 × (1 + 0.05 construction waste) × life factor max(1, 0.67) = 1 → 16434.6.
    // In the building: quantity 2 × max(1, round(50 / 75, 2)) = 2 → 32869.2.
    EXPECT_NEAR(Effect(1, 1), 32869.2, 1e-9);
    // Category 2: dump 0.5 × (0.2 + 0.1 × 100) = 5.1; burn 0.3 × (1 + 0.1 × 150) = 4.8;
    //   recycle 0.2 × (-0.6 + 0.1 × 15) = 0.18; waste 10.08; per unit 1.3 × (10 + 0.1 × 100 + 10.08)
    //   = 39.104; 2 × 1000 × 1.05 × 39.104 = 82118.4.
    EXPECT_NEAR(Effect(1, 2), 82118.4, 1e-9);

    // Product S2 (life 25): scale factor (150 - (100 - 100)) / 100 = 1.5.
    // Product part 20: waste only by dump, 1 × (0.1 + 0.05 × 100) = 5.1; per unit 2 + 0.05 × 50 + 5.1 = 9.6;
    //   life factor max(1, round(min(25, 50) / 60, 2) = 0.42) = 1; 1 × 1.5 × 10 × 9.6 = 144.
    // Product part 21 (maintenance, life 10): no waste code; per unit 2 + 0.05 × 50 = 4.5;
    //   life factor max(2, round(25 / 10, 2) = 2.5) - 1 = 1.5; no part scale factor: 1 × 1 × 1.5 × 4.5
    //   = 6.75.
    // In the building: 1 × max(1, round(50 / 25, 2) = 2) × (144 + 6.75) = 301.5.
    EXPECT_NEAR(Effect(2, 1), 301.5, 1e-9);
    // Category 2: part 20: 10 + 0.1 × 50 + 10.2 = 25.2 → 1.5 × 10 × 25.2 = 378; part 21: 15 × 1.5 = 22.5;
    //   2 × 400.5 = 801.
    EXPECT_NEAR(Effect(2, 2), 801.0, 1e-9);

    // V3 at 250 between variants 200 (10) and 300 (20): 15 per product; per unit 2 + 0.05 × 100 = 7 → 105.
    EXPECT_NEAR(Effect(3, 1), 105.0, 1e-9);
    // Category 2 per unit: 10 + 0.1 × 100 = 20, times the interpolated 15 = 300. The building's
    // life adds nothing, as 50 / 100 = 0.5 is raised to 1.
    EXPECT_NEAR(Effect(3, 2), 300.0, 1e-9);

    // Z4 has no own profile: only the recycling of its waste, 1 × (-0.3 + 0.05 × 50) = 2.2 (and 50 km,
    // though its name contains "zand"), plus site transport 0.05 × 100 = 5 → 7.2.
    EXPECT_NEAR(Effect(4, 1), 7.2, 1e-9);

    // The indicator category counts nowhere; the unknown product has no rows and keeps cost NULL.
    EXPECT_EQ(project
                  ->QueryValue(
                      QStringLiteral("SELECT count(*) FROM Building_Product_Result WHERE category_id = 16"))
                  .toInt(),
              0);
    // Cost stays NULL instead of becoming 0, so a product that could not be calculated remains
    // distinguishable from one without effects.
    EXPECT_TRUE(
        project->QueryValue(QStringLiteral("SELECT cost FROM Building_Product WHERE buildingproduct_id = 5"))
            .isNull());
    // Cost is the plain sum of a line's effects over the categories: 301.5 + 801 = 1102.5.
    EXPECT_NEAR(
        project->QueryValue(QStringLiteral("SELECT cost FROM Building_Product WHERE buildingproduct_id = 2"))
            .toDouble(),
        301.5 + 801.0, 1e-9);
}

// Prepares once and executes repeatedly on one connection, changing the project in between. After
// a change the affected results must be gone before the next Execute, because a line that still
// has results is passed over.
TEST_F(Calculator, OnlyProductsWithoutResultsAreCalculatedAndChangesDropTheirResults)
{
    project->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    AddLine(1, "z1", 2, QVariant(), {10});
    AddLine(2, "S2", 1, 150.0, {20, 21});
    AddLine(3, "V3", 1, 250.0, {30});
    TProjectCalculator calculator(*project, 0);
    calculator.Prepare();
    calculator.Execute();
    ASSERT_NEAR(Effect(1, 1), 32869.2, 1e-9);
    // res_Product_Scope holds the lines taken up by the latest Execute, so its count shows how
    // much was recalculated, which the effects alone cannot show.
    auto calculated = [&] {
        return project->QueryValue(QStringLiteral("SELECT count(*) FROM res_Product_Scope")).toInt();
    };
    EXPECT_EQ(calculated(), 3);

    // Nothing changed: nothing to calculate, and the results stay.
    calculator.Execute();
    EXPECT_EQ(calculated(), 0);
    EXPECT_NEAR(Effect(1, 1), 32869.2, 1e-9);

    // A line changed in place: that line alone, with its new quantity.
    project->ExecSQL(QStringLiteral("UPDATE Building_Product SET quantity = 4 WHERE buildingproduct_id = 1"));
    calculator.Execute();
    EXPECT_EQ(calculated(), 1);
    EXPECT_NEAR(Effect(1, 1), 65738.4, 1e-9);
    EXPECT_NEAR(Effect(3, 1), 105.0, 1e-9);

    // The building's life: all its products. Sand (75 years) now counts twice in 150 years; S2 (25 years)
    // six times, (144 + 6.75) × 6; V3 (100 years) 1.5 times.
    project->ExecSQL(QStringLiteral("UPDATE Building SET useful_life = 150 WHERE building_id = 1"));
    calculator.Execute();
    EXPECT_EQ(calculated(), 3);
    EXPECT_NEAR(Effect(1, 1), 131476.8, 1e-8);
    EXPECT_NEAR(Effect(2, 1), 904.5, 1e-9);
    EXPECT_NEAR(Effect(3, 1), 157.5, 1e-9);

    // A part taken out of a product: S2 without its maintenance, 144 × 6.
    project->ExecSQL(QStringLiteral(
        "DELETE FROM Building_Product_Part WHERE buildingproduct_id = 2 AND product_part_id = 21"));
    calculator.Execute();
    EXPECT_EQ(calculated(), 1);
    EXPECT_NEAR(Effect(2, 1), 864.0, 1e-9);
    EXPECT_NEAR(
        project->QueryValue(QStringLiteral("SELECT cost FROM Building_Product WHERE buildingproduct_id = 2"))
            .toDouble(),
        864.0 + 6 * 378.0, 1e-9);
}

TEST_F(Calculator, APartListedTwiceInAProductCountsTwice)
{
    project->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    AddLine(1, "z1", 2, QVariant(), {10, 10});
    AddLine(2, "z1", 2, QVariant(), {10});
    TProjectCalculator calculator(*project, 0);
    calculator.Prepare();
    calculator.Execute();
    EXPECT_NEAR(Effect(1, 1), 2 * 32869.2, 1e-9);
    EXPECT_NEAR(Effect(1, 2), 2 * 82118.4, 1e-9);
    EXPECT_NEAR(Effect(2, 1), 32869.2, 1e-9);
}

// The variants are 200 with quantity 10 and 300 with 20, a slope of 0.1. Beyond them the quantity
// is held at the nearest variant: carrying the slope on would give 0 at 100 and 80 at 900, instead
// of 10 and 20. The 99 stored with the part itself must not appear.
TEST_F(Calculator, VariantScalingAtAndBeyondTheVariants)
{
    project->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 100, 7)"));
    AddLine(1, "V3", 1, 100.0, {30}); // below the smallest variant: its quantity, 10
    AddLine(2, "V3", 1, 300.0, {30}); // exactly at a variant: 20
    AddLine(3, "V3", 1, 900.0, {30}); // above the largest: 20
    TProjectCalculator calculator(*project, 0);
    calculator.Prepare();
    calculator.Execute();
    // Reads the amount before effects and lives are applied, so the scaling is tested by itself.
    // It expects one row per line, which holds because these lines have a single part.
    auto quantity = [&](int line) {
        return project
            ->QueryValue(
                QStringLiteral(
                    "SELECT part_quantity FROM res_Product_Part_Quantities WHERE buildingproduct_id = %1")
                    .arg(line))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(quantity(1), 10);
    EXPECT_DOUBLE_EQ(quantity(2), 20);
    EXPECT_DOUBLE_EQ(quantity(3), 20);
}

TEST_F(Calculator, MethodTablesAreTemporaryUnlessAskedOtherwise)
{
    // The name is looked up twice below: with "temp" for the connection's temporary tables, and
    // without a schema, which does not find a table that is only temporary.
    const QString unitEffects = QStringLiteral("res_Product_Part_Unit_Effect");
    {
        TProjectCalculator calculator(*project, 0);
        calculator.Prepare();
        EXPECT_TRUE(project->TableExists(unitEffects, QStringLiteral("temp")));
        EXPECT_FALSE(project->TableExists(unitEffects));
        // Results are not working tables: they go into the project itself even when no flags are
        // set.
        EXPECT_TRUE(project->TableExists(QStringLiteral("Building_Product_Result")));
    }
    // The first calculator is gone by now, but the connection is the same. The flag moves the
    // prepared table into the project's own database, where the lookup without a schema finds it.
    TProjectCalculator permanent(*project, TProjectCalculator::cfPermanentTables);
    permanent.Prepare();
    EXPECT_TRUE(project->TableExists(unitEffects));
}

TEST_F(Calculator, AFailingScriptRollsBackAndRaises)
{
    project->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    AddLine(1, "Z1", 1, QVariant(), {10});
    // Prepare is left out deliberately, which makes Execute fail on a table that does not exist.
    TProjectCalculator calculator(*project, 0);
    // Without the preparation's tables the calculation cannot run: nothing of it may stay behind.
    EXPECT_THROW(calculator.Execute(), ESQLiteException);
    // An open transaction would block the next one on this connection. SQLite's rollback covers
    // temporary tables too, so the quantities table must be absent even if the script had already
    // created it.
    EXPECT_FALSE(project->InTransaction());
    EXPECT_FALSE(project->TableExists(QStringLiteral("res_Product_Part_Quantities"), QStringLiteral("temp")));
}

TEST_F(Calculator, WithoutFlagsNoLogIsWritten)
{
    const QString logName = dir.filePath(QStringLiteral("project.log"));
    {
        // A log name is passed but no flag, so it is the flags that decide: neither the file nor a
        // log table in the project may appear.
        TProjectCalculator calculator(*project, 0, logName);
        calculator.Prepare();
    }
    EXPECT_FALSE(QFile::exists(logName));
    EXPECT_FALSE(project->TableExists(QStringLiteral("NMD_Log")));
}

TEST_F(Calculator, TextAndDatabaseLogs)
{
    const QString logName = dir.filePath(QStringLiteral("project.log"));
    const QString logDbName = dir.filePath(QStringLiteral("log.sqlite"));
    {
        // The inner scope matters: the closing line is written when the calculator is destroyed,
        // and the file is read only after that.
        TProjectCalculator calculator(*project, TProjectCalculator::cfTextLog, logName);
        calculator.OpenLogDatabase(logDbName);
        calculator.Prepare();
    }
    QFile log(logName);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral(">>> Opened logfile >>>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Starting preparation...")));
    EXPECT_TRUE(text.contains(QStringLiteral("Preparation completed.")));
    EXPECT_TRUE(text.contains(QStringLiteral("<<< Closing logfile <<<")));

    // The database log: every row of one runner points at its first row.
    {
        TProjectCalculator calculator(*project, TProjectCalculator::cfDatabaseLog);
        calculator.OpenLogDatabase(logDbName);
        calculator.LogMessage(QStringLiteral("een"));
        calculator.LogMessage(QStringLiteral("twee"));
    }
    // Opened once the calculator has closed its log. The first row of a runner has a NULL
    // first_log_id and later rows carry that row's id. The id is looked up rather than assumed to
    // be 1, so rows already in the log do not disturb the test.
    TSQLiteDatabase logDb(logDbName, TSQLiteDatabase::TOpenMode::ReadOnly);
    const qint64 first =
        logDb.QueryValue(QStringLiteral("SELECT id FROM NMD_Log WHERE text = 'een'")).toLongLong();
    EXPECT_TRUE(
        logDb.QueryValue(QStringLiteral("SELECT first_log_id FROM NMD_Log WHERE text = 'een'")).isNull());
    EXPECT_EQ(
        logDb.QueryValue(QStringLiteral("SELECT first_log_id FROM NMD_Log WHERE text = 'twee'")).toLongLong(),
        first);
}

// Follows one cache file through reuse, a new version, a missing table and damage. A planted row
// with part -1, an id the catalogue does not have, reveals whether the file was kept or built
// again.
TEST_F(Calculator, CacheIsReusedForTheSameCatalogueOnly)
{
    const QString cacheFolder = dir.filePath(QStringLiteral("cache"));
    const QString cacheFile = QDir(cacheFolder).filePath(QStringLiteral("Cache.sqlite"));
    const TCatalogueIdentity identity{QStringLiteral("3.1"), QFileInfo(cataloguePath),
                                      QStringLiteral("1.0.0.0")};
    // A project database as the project opens it: in memory, taking URI names, the catalogue attached.
    auto projectDatabase = [&] {
        auto db = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"),
                                                    TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
        db->Attach(cataloguePath, QStringLiteral("nmd"));
        return db;
    };
    // Opens a new project with the given identity and returns true if the planted row is still
    // there. The table name has no schema on purpose: SQLite looks in temp, then main, then the
    // attached databases, so it finds the cache's table just as an unqualified query in a script
    // would.
    auto fromCache = [&](const TCatalogueIdentity &id) {
        std::unique_ptr<TSQLiteDatabase> other = projectDatabase();
        PrepareCalculationCache(*other, id, cacheFolder);
        // The calculation reads the cache where it is: nothing of it is copied into the project.
        EXPECT_FALSE(
            other->TableExists(QStringLiteral("res_Product_Part_Unit_Effect"), QStringLiteral("temp")));
        EXPECT_TRUE(other->IsReadOnly(QStringLiteral("cache")));
        return other
                   ->QueryValue(QStringLiteral(
                       "SELECT count(*) FROM res_Product_Part_Unit_Effect WHERE product_part_id = -1"))
                   .toInt() == 1;
    };

    {
        std::unique_ptr<TSQLiteDatabase> first = projectDatabase();
        PrepareCalculationCache(*first, identity, cacheFolder);
        // Later steps open or truncate this file directly, so there is no point in going on
        // without it.
        ASSERT_TRUE(QFile::exists(cacheFile));
        // Every part of the catalogue with a product, in each of the two categories.
        EXPECT_EQ(first->QueryValue(QStringLiteral("SELECT count(*) FROM cache.res_Product_Part_Unit_Effect"))
                      .toInt(),
                  10);
        EXPECT_THROW(first->ExecSQL(QStringLiteral("DELETE FROM cache.res_Product_Part_Unit_Effect")),
                     EVdException);
    }
    // Mark the cache, so a second project shows where its table came from.
    {
        // Opened as a database of its own, since projects attach the cache read-only and could not
        // insert the row. The first project has been closed by the end of its scope.
        TSQLiteDatabase cache(cacheFile);
        cache.ExecSQL(QStringLiteral(
            "INSERT INTO res_Product_Part_Unit_Effect (product_part_id, category_id) VALUES (-1, 1)"));
    }
    EXPECT_TRUE(fromCache(identity));
    TCatalogueIdentity otherVersion = identity;
    otherVersion.Versie = QStringLiteral("3.2");
    EXPECT_FALSE(fromCache(otherVersion)); // rebuilt and replaced
    EXPECT_FALSE(fromCache(otherVersion)); // the new cache holds no mark
    // A cache of the same catalogue without the prepared table (an older program's) is rebuilt.
    {
        // The identity stored in the file is left as it was, so it still matches. The absent table
        // alone has to be enough reason to rebuild.
        TSQLiteDatabase cache(cacheFile);
        cache.ExecSQL(QStringLiteral("DROP TABLE res_Product_Part_Unit_Effect"));
        cache.ExecSQL(QStringLiteral("CREATE TABLE res_Product_Part_Waste (product_part_id)"));
    }
    EXPECT_FALSE(fromCache(otherVersion));
    // A damaged cache is rebuilt without a word.
    {
        // The scope closes the file, which flushes the text to disk before the next project tries
        // to attach it.
        QFile damaged(cacheFile);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("no database at all");
    }
    EXPECT_FALSE(fromCache(identity));
    // After all the rebuilding the folder holds the one file, with no journal or half-built copy
    // beside it.
    EXPECT_EQ(QDir(cacheFolder).entryList(QDir::Files), QStringList{QStringLiteral("Cache.sqlite")});
}

namespace {

// Every row of a query, its columns joined, in the query's order.
QStringList Rows(TSQLiteDatabase &database, const QString &sql)
{
    // Turns a result into strings such as "table|meta", so a whole query can be compared with one
    // list. The lists compare in order, so a query with several rows needs an ORDER BY.
    TSQLiteStatement query = database.Prepare(sql);
    QStringList rows;
    while (query.Step()) {
        QStringList columns;
        for (int c = 0; c < query.ColumnCount(); ++c)
            columns << query.ColumnText(c);
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

TEST_F(Calculator, ANewCacheHoldsThePreparedTableAndItsIdentityAlone)
{
    const QString cacheFolder = dir.filePath(QStringLiteral("cache"));
    auto db = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"),
                                                TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    db->Attach(cataloguePath, QStringLiteral("nmd"));
    PrepareCalculationCache(*db, {QStringLiteral("3.1"), QFileInfo(cataloguePath), QStringLiteral("1.0.0.0")},
                            cacheFolder);
    // The tables the preparation works with are gone, from the project and the cache; no journal is left.
    EXPECT_EQ(Rows(*db, QStringLiteral("SELECT name FROM temp.sqlite_schema")), QStringList());
    EXPECT_EQ(
        Rows(*db, QStringLiteral("SELECT type, name FROM cache.sqlite_schema ORDER BY name")),
        (QStringList{QStringLiteral("table|meta"), QStringLiteral("table|res_Product_Part_Unit_Effect")}));
    EXPECT_EQ(QDir(cacheFolder).entryList(QDir::Files), QStringList{QStringLiteral("Cache.sqlite")});

    // The cache holds to the bit what the preparation makes in a project without one.
    TProjectCalculator(*project, 0).Prepare();
    // Seventeen digits after the point tell any two doubles apart, and the ! flag lets SQLite
    // print that many. typeof separates a real from an integer or NULL. Only %1 is filled in by
    // arg, because "%!" is not followed by a digit.
    const QString effects = QStringLiteral(
        "SELECT product_part_id, category_id, typeof(effect_per_unit), printf('%!.17e', effect_per_unit) "
        "FROM %1.res_Product_Part_Unit_Effect ORDER BY product_part_id, category_id");
    const QStringList prepared = Rows(*project, effects.arg(QStringLiteral("temp")));
    // Two empty lists would also be equal, so the number of rows is checked first.
    EXPECT_EQ(prepared.size(), 10);
    EXPECT_EQ(Rows(*db, effects.arg(QStringLiteral("cache"))), prepared);
}

TEST_F(Calculator, WithoutACacheThePreparedTableStaysInTheProject)
{
    // A cache folder that cannot be made: a file stands in its way.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    {
        // Opening for writing creates an empty file. A folder "sub" cannot be made beneath a file,
        // so the cache has nowhere to go.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto db = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"),
                                                TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    db->Attach(cataloguePath, QStringLiteral("nmd"));
    db->ExecScript(QString::fromUtf8(kCalculationTables));
    // The failure must not reach the caller: the call returns normally and leaves the prepared
    // table in temp, without attaching a "cache" schema.
    PrepareCalculationCache(*db, {QStringLiteral("3.1"), QFileInfo(cataloguePath), QStringLiteral("1.0.0.0")},
                            QDir(blocked).filePath(QStringLiteral("sub")));
    EXPECT_FALSE(db->HasSchema(QStringLiteral("cache")));
    EXPECT_TRUE(db->TableExists(QStringLiteral("res_Product_Part_Unit_Effect"), QStringLiteral("temp")));
    db->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (1, 'Woning', 100, 50, 7)"));
    // Inserted by hand because AddLine writes to the fixture's project, not to this database. It
    // is the sand line of the worked example.
    db->ExecSQL(QStringLiteral("INSERT INTO Building_Product (buildingproduct_id, building_id, product_code, "
                               "quantity, data_id) VALUES (1, 1, 'z1', 2, 1)"));
    db->ExecSQL(QStringLiteral("INSERT INTO Building_Product_Part (buildingproduct_id, product_part_id, "
                               "quantity) VALUES (1, 10, 0)"));
    // No Prepare here: the call above already made the table Execute needs. The figure equals the
    // worked example's, so the outcome does not depend on where the prepared table is kept.
    TProjectCalculator(*db, 0).Execute();
    EXPECT_NEAR(db->QueryValue(QStringLiteral("SELECT effect FROM Building_Product_Result WHERE "
                                              "buildingproduct_id = 1 AND category_id = 1"))
                    .toDouble(),
                32869.2, 1e-9);
}
