// The program's scripts of the determination method against the method written out step by step
// (ReferenceMethodScripts): on random catalogues in the layout of the sample catalogue and random projects,
// every result row and every product's cost must be the same value of the same type, to the last bit, after
// a full calculation and after edits. The program's side runs through the per-user cache, as a project
// does.
#include "ReferenceMethodScripts.h"

#include "../support/NmdTestCatalogue.h"
#include "core/VdSqlite.h"
#include "model/Lumo_Calc.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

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
CREATE INDEX Building_Product_Building ON Building_Product (building_id);
CREATE INDEX Building_Product_Part_Product ON Building_Product_Part (buildingproduct_id);
)SQL";

// Values drawn from small sets, so that equal fractions, whole numbers and missing values all occur.
class TRandom {
public:
    explicit TRandom(unsigned seed) : FEngine(seed) {}
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FEngine); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <typename T> T Pick(std::initializer_list<T> values)
    {
        return *(values.begin() + Int(0, int(values.size()) - 1));
    }
    // A number as SQL text, or NULL.
    QString Real(std::initializer_list<const char *> values, int nullPercent = 0)
    {
        return Chance(nullPercent) ? QStringLiteral("NULL") : QString::fromLatin1(Pick(values));
    }

private:
    std::mt19937 FEngine;
};

// The tables and indexes of the shipped sample catalogue, so random rows meet the real keys.
QStringList SampleSchema()
{
    TSQLiteDatabase sample(ShippedCatalogueFile(), TSQLiteDatabase::TOpenMode::ReadOnly);
    TSQLiteStatement query = sample.Prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY type = 'index', rowid"));
    QStringList result;
    while (query.Step())
        result << query.ColumnText(0);
    return result;
}

constexpr int kProfiles = 30;
constexpr int kProducts = 40;

void WriteRandomCatalogue(const QString &file, TRandom &random)
{
    TSQLiteDatabase db(file);
    TSQLiteTransaction transaction(db);
    for (const QString &statement : SampleSchema())
        db.ExecSQL(statement);
    QStringList sql;
    sql << QStringLiteral("INSERT INTO Eenheid VALUES ('kg', 'kg'), ('tkm', 'tkm'), ('t*km', 't*km'), "
                          "('m2', 'm²')");
    // Category 4 is an indicator; category 7 is missing; no profile has an effect in category 9.
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9})
        sql << QStringLiteral("INSERT INTO Milieucategorie VALUES (%1, 'C%1', 'Categorie %1', 'e', %2)")
                   .arg(c)
                   .arg(c == 4 ? 1 : 0);
    for (int p = 1; p <= kProfiles; ++p) {
        // Some data versions have a standard lorry, one has two, one has none.
        const QString code = p <= 3 || p == 9 ? QStringLiteral("900t") : QStringLiteral("P%1").arg(p);
        const int version = p <= 3 ? p : p == 9 ? 1 : random.Int(1, 4);
        sql << QStringLiteral("INSERT INTO Basisprofiel (id, profielcode, omschrijving, eenheid, dataversie) "
                              "VALUES (%1, '%2', 'Profiel %1', '%3', %4)")
                   .arg(p)
                   .arg(code, random.Pick({"kg", "kg", "tkm", "t*km"}))
                   .arg(version);
        for (int c : {1, 2, 3, 4, 5, 6, 8})
            if (!random.Chance(15))
                sql << QStringLiteral("INSERT INTO Profielmilieueffect VALUES (%1, %2, %3)")
                           .arg(p)
                           .arg(c)
                           .arg(random.Real({"0", "1", "0.1", "2.5", "-0.3", "1e-7", "123456.789", "0.7"}));
    }
    auto profile = [&random] {
        return random.Chance(10) ? QStringLiteral("NULL")
                                 : QString::number(random.Chance(5) ? 999 : random.Int(1, kProfiles));
    };
    for (int a = 1; a <= 5; ++a)
        sql << QStringLiteral("INSERT INTO Afval VALUES ('A%1', 'Afval %1', %2, %3, %4, %5)")
                   .arg(a)
                   .arg(profile(), profile(), profile(), profile());
    int part = 0;
    int variant = 0;
    for (int id = 1; id <= kProducts; ++id) {
        const int scaling = random.Pick({1, 1, 2, 3});
        sql << QStringLiteral(
                   "INSERT INTO Product (id, dataversie, productcode, productnaam, functionele_eenheid, "
                   "productlevensduur, bouwpltransportafstand, bouwpltransportprofiel_id, schalingstype_id, "
                   "dimensie_1, dimensie_2, schaalbare_dimensie_1, schaalbare_dimensie_2) VALUES "
                   "(%1, %2, 'P%1', '%3', 'm2', %4, %5, %6, %7, %8, %9, %10, %11)")
                   .arg(id)
                   .arg(random.Int(1, 4))
                   .arg(random.Pick({"Zand", "grond", "zandsteen", "Beton", "hout"}))
                   .arg(random.Pick({10, 25, 40, 50, 75, 100}))
                   .arg(random.Pick({0, 50, 150}))
                   .arg(profile())
                   .arg(scaling)
                   .arg(random.Real({"0", "100", "150.5", "300"}, 20), random.Real({"0", "1200", "600"}, 30),
                        random.Real({"0", "100", "80"}, 30), random.Real({"0", "50", "600"}, 40));
        if (scaling == 3 || random.Chance(10))
            for (int v = random.Int(0, 3); v > 0; --v)
                sql << QStringLiteral(
                           "INSERT INTO Productvariant (id, product_id, dimensie_1) VALUES (%1, %2, %3)")
                           .arg(++variant)
                           .arg(id)
                           .arg(random.Real({"100", "150", "200", "250", "300"}, 10));
        // Some products have no parts at all.
        for (int n = random.Int(0, 4); n > 0; --n) {
            ++part;
            sql << QStringLiteral(
                       "INSERT INTO Productonderdeel (id, product_id, type_code, omschrijving, "
                       "basisprofiel_id, "
                       "hoeveelheid, schaalfactor, opslag_ongetoetst, volumetransportfactor, bouwafval, "
                       "levensduur, afvalcode, stort, verbranding, recycling, eigen_profiel, "
                       "transp_afst_eigen_profiel, bouwplaatstransport_OH_id, bouwplaatstransportafstand_OH, "
                       "volumetransportfactor_PR_afval, volumetransportfactor_OH_afval, "
                       "afvaltransport_PR_id, "
                       "afvaltransport_OH_id) VALUES (%1, %2, '%3', 'Onderdeel', %4, %5, %6, %7, %8, %9, "
                       "%10, "
                       "%11, %12, %13, %14, %15, %16, %17, %18, %19, %20, %21, %22)")
                       .arg(part)
                       .arg(id)
                       .arg(random.Pick({"PR", "PR", "OH"}))
                       .arg(profile())
                       .arg(random.Real({"1", "0.5", "12.25", "1000", "3"}))
                       .arg(random.Real({"0", "1", "0.5", "2"}))
                       .arg(random.Real({"0", "0.3", "0.15"}))
                       .arg(random.Real({"1", "0.8", "1.3"}))
                       .arg(random.Real({"0", "0.05", "0.1"}))
                       .arg(random.Real({"10", "15", "60", "75", "100"}, 5))
                       .arg(random.Chance(10)  ? QStringLiteral("NULL")
                            : random.Chance(5) ? QStringLiteral("'ONBEKEND'")
                                               : QStringLiteral("'A%1'").arg(random.Int(1, 5)))
                       .arg(random.Real({"0", "0.25", "0.5", "1", "0.1"}),
                            random.Real({"0", "0.25", "0.5", "0.4"}),
                            random.Real({"0", "0.25", "0.5", "0.45"}), random.Real({"0", "0.25", "0.05"}),
                            random.Real({"50", "20", "0"}, 30), profile(), random.Real({"50", "30"}, 60),
                            random.Real({"1", "0.6", "2"}, 60), random.Real({"1", "0.9"}, 70))
                       .arg(random.Chance(70) ? QStringLiteral("NULL") : profile(),
                            random.Chance(80) ? QStringLiteral("NULL") : profile());
        }
    }
    sql << QStringLiteral(
        "INSERT INTO Productonderdeelhoeveelheid SELECT v.id, o.id, 0.5 * v.id + o.id FROM Productvariant v "
        "JOIN Productonderdeel o ON o.product_id = v.product_id WHERE (v.id + o.id) % 5 <> 0");
    for (const QString &statement : std::as_const(sql))
        db.ExecSQL(statement);
    transaction.Commit();
}

// Buildings and lines as the project's fill writes them, with the faults a hand-made file could hold:
// unknown codes, codes in other case, parts listed twice, parts of another product and unknown parts.
void AddRandomLines(TSQLiteDatabase &db, TRandom &random, int lines)
{
    const int buildings = db.QueryValue(QStringLiteral("SELECT count(*) FROM Building")).toInt();
    for (int i = 0; i < lines; ++i) {
        const int product = random.Int(1, kProducts + 2); // beyond the catalogue: unknown codes
        const QString code =
            random.Chance(20) ? QStringLiteral("p%1").arg(product) : QStringLiteral("P%1").arg(product);
        QString variant = QStringLiteral("NULL");
        if (random.Chance(40))
            variant = db.QueryValue(QStringLiteral("SELECT id FROM nmd.Productvariant WHERE product_id = %1 "
                                                   "ORDER BY id LIMIT 1 OFFSET %2")
                                        .arg(product)
                                        .arg(random.Int(0, 2)))
                          .toString();
        if (variant.isEmpty())
            variant = QStringLiteral("NULL");
        db.ExecSQL(
            QStringLiteral("INSERT INTO Building_Product (building_id, product_code, quantity, dimension1, "
                           "dimension2, product_variant_id, data_id) VALUES (%1, '%2', %3, %4, %5, %6, %7)")
                .arg(random.Int(1, buildings))
                .arg(code, random.Real({"1", "2.5", "0", "12", "0.333"}),
                     random.Real({"100", "175", "250", "300", "400", "60"}, 30),
                     random.Real({"1200", "600", "900"}, 50), variant)
                .arg(i + 1));
        const qint64 row = db.GetLastInsertRowID();
        QStringList parts;
        TSQLiteStatement own = db.Prepare(
            QStringLiteral("SELECT id FROM nmd.Productonderdeel WHERE product_id = :P ORDER BY id"));
        own.Bind(QStringLiteral(":P"), product);
        while (own.Step())
            if (!random.Chance(5))
                parts << own.ColumnText(0);
        // Listed twice; not for a line scaled by table without variant, which neither side can calculate
        // (its part quantities come once per listing).
        const bool byTable =
            variant == QStringLiteral("NULL") &&
            db.QueryValue(
                  QStringLiteral("SELECT schalingstype_id FROM nmd.Product WHERE id = %1").arg(product))
                    .toInt() == 3;
        if (!parts.isEmpty() && !byTable && random.Chance(10))
            parts << parts.first();
        if (!parts.isEmpty() && !byTable && random.Chance(5))
            parts << parts.last() << parts.last();
        if (random.Chance(5))
            parts << QString::number(random.Int(1, 200)); // another product's part, or none at all
        for (const QString &part : std::as_const(parts))
            db.ExecSQL(
                QStringLiteral("INSERT INTO Building_Product_Part (buildingproduct_id, product_part_id, "
                               "quantity) VALUES (%1, %2, 0)")
                    .arg(row)
                    .arg(part));
    }
}

// What the calculation gives: every result row and every product's cost, each value with its type.
QList<QVariantList> Results(TSQLiteDatabase &db)
{
    QList<QVariantList> rows;
    for (const char *query :
         {"SELECT buildingproduct_id, category_id, effect, typeof(effect) FROM Building_Product_Result "
          "ORDER BY buildingproduct_id, category_id",
          "SELECT buildingproduct_id, cost, typeof(cost) FROM Building_Product ORDER BY "
          "buildingproduct_id"}) {
        TSQLiteStatement statement = db.Prepare(QString::fromLatin1(query));
        while (statement.Step()) {
            QVariantList row;
            for (int c = 0; c < statement.ColumnCount(); ++c)
                row << statement.ColumnValue(c);
            rows << row;
        }
    }
    return rows;
}

// The quantities of the lines scaled by table as the calculation keeps them: the columns with their declared
// types, then every row with each value's type beside it.
QList<QVariantList> Quantities(TSQLiteDatabase &db)
{
    QList<QVariantList> rows;
    QStringList columns;
    QVariantList declared;
    TSQLiteStatement info = db.Prepare(
        QStringLiteral("SELECT name, type FROM pragma_table_info('res_Product_Part_Quantities', 'temp')"));
    while (info.Step()) {
        columns << info.ColumnText(0) << QStringLiteral("typeof(%1)").arg(info.ColumnText(0));
        declared << info.ColumnValue(0) << info.ColumnValue(1);
    }
    rows << declared;
    TSQLiteStatement query = db.Prepare(QStringLiteral("SELECT %1 FROM temp.res_Product_Part_Quantities "
                                                       "ORDER BY buildingproduct_id, product_part_id")
                                            .arg(columns.join(QStringLiteral(", "))));
    while (query.Step()) {
        QVariantList row;
        for (int c = 0; c < query.ColumnCount(); ++c)
            row << query.ColumnValue(c);
        rows << row;
    }
    return rows;
}

// A reference script run as the calculator runs its scripts; answers whether it went through.
bool RunReference(TSQLiteDatabase &db, const char *script)
{
    QString text = QString::fromUtf8(script);
    text.replace(QStringLiteral("CREATE TABLE res_"), QStringLiteral("CREATE TEMPORARY TABLE res_"),
                 Qt::CaseInsensitive);
    TSQLiteTransaction transaction(db);
    try {
        db.ExecScript(text);
    } catch (const ESQLiteException &) {
        return false;
    }
    transaction.Commit();
    return true;
}

bool RunProgram(TSQLiteDatabase &db)
{
    try {
        TProjectCalculator(db, 0).Execute();
    } catch (const ESQLiteException &) {
        return false;
    }
    return true;
}

// Where two result lists part, for the failure message.
std::string FirstDifference(const QList<QVariantList> &a, const QList<QVariantList> &b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            QStringList left, right;
            for (const QVariant &v : a[i])
                left << v.toString();
            for (const QVariant &v : b[i])
                right << v.toString();
            return QStringLiteral("row %1: %2 against %3")
                .arg(i)
                .arg(left.join(QLatin1Char('|')), right.join(QLatin1Char('|')))
                .toStdString();
        }
    return "row counts " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

class CalculationScripts : public ::testing::TestWithParam<unsigned> {};

} // namespace

TEST_P(CalculationScripts, GiveTheStepByStepMethodsFiguresToTheBit)
{
    TRandom random(GetParam());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString catalogue = dir.filePath(QStringLiteral("NMD.sqlite"));
    WriteRandomCatalogue(catalogue, random);

    TSQLiteDatabase reference(QStringLiteral(":memory:"));
    TSQLiteDatabase program(QStringLiteral(":memory:"), TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    // The program told which products changed, as the project tells it, by one calculator kept from run to
    // run, as the project keeps it.
    TSQLiteDatabase told(QStringLiteral(":memory:"), TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    for (TSQLiteDatabase *db : {&reference, &program, &told}) {
        db->Attach(catalogue, QStringLiteral("nmd"));
        TProjectCalculator::RegisterRoundFunction(*db);
        db->SetForeignKeys(true);
        db->ExecScript(QString::fromUtf8(kCalculationTables));
        db->ExecScript(TProjectCalculator::ScriptText(QStringLiteral("SQL_RESULTS")));
    }
    ASSERT_TRUE(RunReference(reference, kReferencePreparation));
    for (TSQLiteDatabase *db : {&program, &told})
        PrepareCalculationCache(
            *db,
            {QStringLiteral("willekeurig %1").arg(GetParam()), QFileInfo(catalogue), QStringLiteral("1.0.0.0")},
            dir.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(program.HasSchema(QStringLiteral("cache")));
    TProjectCalculator toldCalculator(told, 0);

    // The same project in all, then the same edits: each calculation calculates what has no results.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<int64_t> changed;
        for (TSQLiteDatabase *db : {&reference, &program, &told}) {
            TRandom same(GetParam() * 31 + unsigned(round));
            // The products an edit of the told database changes, noted as the project notes them.
            const auto note = [&](const QString &sql) {
                if (db != &told)
                    return;
                TSQLiteStatement query = db->Prepare(sql);
                while (query.Step())
                    changed.push_back(query.ColumnInt64(0));
            };
            const qint64 lastRow =
                db->QueryValue(QStringLiteral("SELECT coalesce(max(buildingproduct_id), 0) FROM Building_Product"))
                    .toLongLong();
            if (round == 0) {
                for (int b = 1; b <= 3; ++b)
                    db->ExecSQL(QStringLiteral("INSERT INTO Building VALUES (%1, NULL, 100, %2, %1)")
                                    .arg(b)
                                    .arg(same.Pick({10, 50, 75, 120, 150})));
                AddRandomLines(*db, same, 40);
            } else {
                const int life = same.Pick({20, 60, 100});
                const int building = same.Int(1, 3);
                note(QStringLiteral("SELECT buildingproduct_id FROM Building_Product WHERE building_id = %1")
                         .arg(building));
                db->ExecSQL(QStringLiteral("UPDATE Building SET useful_life = %1 WHERE building_id = %2")
                                .arg(life)
                                .arg(building));
                const int seventh = same.Int(0, 6);
                note(QStringLiteral("SELECT buildingproduct_id FROM Building_Product "
                                    "WHERE buildingproduct_id % 7 = %1")
                         .arg(seventh));
                db->ExecSQL(QStringLiteral("UPDATE Building_Product SET quantity = quantity * 3 + 1 "
                                           "WHERE buildingproduct_id % 7 = %1")
                                .arg(seventh));
                const int eleventh = same.Int(0, 10);
                note(QStringLiteral("SELECT buildingproduct_id FROM Building_Product_Part WHERE id % 11 = %1")
                         .arg(eleventh));
                db->ExecSQL(QStringLiteral("DELETE FROM Building_Product_Part WHERE id % 11 = %1")
                                .arg(eleventh));
                AddRandomLines(*db, same, 5);
            }
            note(QStringLiteral("SELECT buildingproduct_id FROM Building_Product WHERE buildingproduct_id > %1")
                     .arg(lastRow));
        }
        const bool referenceRan = RunReference(reference, kReferenceCalculation);
        EXPECT_EQ(RunProgram(program), referenceRan);
        bool toldRan = true;
        try {
            toldCalculator.Execute(changed);
        } catch (const ESQLiteException &) {
            toldRan = false;
        }
        EXPECT_EQ(toldRan, referenceRan);
        if (!referenceRan)
            break;
        const QList<QVariantList> expected = Results(reference);
        const QList<QVariantList> actual = Results(program);
        ASSERT_GT(expected.size(), 0);
        EXPECT_TRUE(expected == actual) << FirstDifference(expected, actual);
        const QList<QVariantList> toldResults = Results(told);
        EXPECT_TRUE(expected == toldResults) << FirstDifference(expected, toldResults);
        // The working table the program keeps from run to run has the columns, the declared types and
        // the values, each of its type, that the reference's table made anew has.
        const QList<QVariantList> quantities = Quantities(reference);
        const QList<QVariantList> kept = Quantities(program);
        EXPECT_TRUE(quantities == kept) << FirstDifference(quantities, kept);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomCatalogues, CalculationScripts, ::testing::Range(1u, 41u));

namespace {

// The calculation's tables as the steps before the product profiles leave them, filled by hand: the lines
// (1 to 3 of building 1), the factors of their parts and the parts' effects per unit, each as SQL values.
struct TProfileCase {
    const char *Name;
    // (line, part, number of listings, part factor)
    std::vector<std::array<const char *, 4>> Factors;
    // (part, category, effect per unit)
    std::vector<std::array<const char *, 3>> Effects;
    enum TOutcome { Added, LeftToTheStatement, Fails } Outcome = Added;
    // Two products answer to one code, and an effect per unit may be listed twice for a category.
    bool Loose = false;
};

// Categories 1, 2 and 5 count, 3 is an indicator; product P1 lives 50 years, P2 25 (in a building of 75).
// In the loose catalogue P1 has a namesake in other case that lives 40.
std::unique_ptr<TSQLiteDatabase> ProfileDatabase(const QString &folder, const TProfileCase &c)
{
    const QString catalogue =
        QDir(folder).filePath(c.Loose ? QStringLiteral("los.sqlite") : QStringLiteral("profielen.sqlite"));
    if (!QFileInfo::exists(catalogue)) {
        TSQLiteDatabase nmd(catalogue);
        nmd.ExecScript(
            QStringLiteral(
                "CREATE TABLE Milieucategorie (id INTEGER PRIMARY KEY, is_indicator INTEGER NOT NULL);"
                "INSERT INTO Milieucategorie VALUES (1, 0), (2, 0), (3, 1), (5, 0);"
                "CREATE TABLE Product (id INTEGER PRIMARY KEY, productcode TEXT NOT NULL %1 COLLATE "
                "NOCASE, productlevensduur INTEGER NOT NULL);"
                "INSERT INTO Product VALUES (1, 'P1', 50), (2, 'P2', 25);")
                .arg(c.Loose ? QString() : QStringLiteral("UNIQUE")));
        if (c.Loose)
            nmd.ExecSQL(QStringLiteral("INSERT INTO Product VALUES (3, 'p1', 40)"));
    }
    auto db = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"));
    db->Attach(catalogue, QStringLiteral("nmd"));
    TProjectCalculator::RegisterRoundFunction(*db);
    db->SetForeignKeys(true);
    db->ExecScript(QString::fromUtf8(kCalculationTables));
    db->ExecScript(TProjectCalculator::ScriptText(QStringLiteral("SQL_RESULTS")));
    db->ExecScript(QStringLiteral(
        "INSERT INTO Building VALUES (1, NULL, 100, 75, 1);"
        "INSERT INTO Building_Product (buildingproduct_id, product_code, quantity, data_id) VALUES "
        "(1, 'p1', 2.5, 1), (2, 'P2', 3, 2), (3, 'P9', 1, 3);"
        "CREATE TEMP TABLE res_Product_Scope (buildingproduct_id INTEGER PRIMARY KEY);"
        "INSERT INTO res_Product_Scope VALUES (1), (2), (3);"
        "CREATE TEMP TABLE res_Product_Part_Factors (buildingproduct_id INTEGER NOT NULL, "
        "product_part_id INTEGER NOT NULL, part_count, part_factor, "
        "PRIMARY KEY (buildingproduct_id, product_part_id)) WITHOUT ROWID;"));
    db->ExecSQL(
        c.Loose ? QStringLiteral("CREATE TEMP TABLE res_Product_Part_Unit_Effect (product_part_id, "
                                 "category_id, effect_per_unit)")
                : QStringLiteral("CREATE TEMP TABLE res_Product_Part_Unit_Effect (product_part_id INTEGER "
                                 "NOT NULL, category_id INTEGER NOT NULL, effect_per_unit, PRIMARY KEY "
                                 "(product_part_id, category_id)) WITHOUT ROWID"));
    for (const auto &f : c.Factors) {
        db->ExecSQL(
            QStringLiteral("INSERT INTO temp.res_Product_Part_Factors VALUES (%1, %2, %3, %4)")
                .arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]), QLatin1String(f[3])));
        for (int listing = QString::fromLatin1(f[2]).toInt(); listing > 0; --listing)
            db->ExecSQL(
                QStringLiteral("INSERT INTO Building_Product_Part (buildingproduct_id, product_part_id, "
                               "quantity) VALUES (%1, %2, 0)")
                    .arg(QLatin1String(f[0]), QLatin1String(f[1])));
    }
    for (const auto &e : c.Effects)
        db->ExecSQL(QStringLiteral("INSERT INTO temp.res_Product_Part_Unit_Effect VALUES (%1, %2, %3)")
                        .arg(QLatin1String(e[0]), QLatin1String(e[1]), QLatin1String(e[2])));
    return db;
}

// Every result row with the type and the bits of its value, so that also -0.0 and 0.0 tell apart.
QStringList ExactResults(TSQLiteDatabase &db)
{
    QStringList rows;
    TSQLiteStatement query = db.Prepare(QStringLiteral(
        "SELECT buildingproduct_id, category_id, typeof(effect), effect FROM Building_Product_Result "
        "ORDER BY rowid"));
    while (query.Step()) {
        const double value = query.ColumnDouble(3);
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(query.ColumnInt64(0))
                    .arg(query.ColumnInt64(1))
                    .arg(query.ColumnText(2))
                    .arg(bits, 16, 16, QLatin1Char('0'));
    }
    return rows;
}

void PrintTo(const TProfileCase &c, std::ostream *os)
{
    *os << c.Name;
}

class ProductProfiles : public ::testing::TestWithParam<TProfileCase> {};

} // namespace

TEST_P(ProductProfiles, AreAddedUpAsTheStatementAddsThem)
{
    const TProfileCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto statement = ProfileDatabase(dir.path(), c);
    auto program = ProfileDatabase(dir.path(), c);

    bool statementFailed = false;
    try {
        statement->ExecSQL(TProjectCalculator::ProductProfilesStatement());
    } catch (const ESQLiteException &) {
        statementFailed = true;
    }
    bool added = false;
    bool programFailed = false;
    try {
        added = TProjectCalculator::AddUpProductProfiles(*program);
    } catch (const ESQLiteException &) {
        programFailed = true;
    }
    EXPECT_EQ(statementFailed, c.Outcome == TProfileCase::Fails);
    EXPECT_EQ(programFailed, c.Outcome == TProfileCase::Fails);
    EXPECT_EQ(added, c.Outcome == TProfileCase::Added);
    if (c.Outcome != TProfileCase::Added) {
        // Nothing written, whether it failed or left the work to the statement.
        EXPECT_EQ(program->QueryValue(QStringLiteral("SELECT count(*) FROM Building_Product_Result")).toInt(),
                  0);
        return;
    }
    const QStringList expected = ExactResults(*statement);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(ExactResults(*program), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductProfiles,
    ::testing::Values(
        // Added up in the order of the parts: (1e16 + 1) - 1e16 is 0, any other order gives 1 or 2.
        TProfileCase{"PartsInTheOrderOfTheirIds",
                     {{"1", "12", "1", "1.0"}, {"1", "10", "1", "1.0"}, {"1", "11", "1", "1.0"}},
                     {{"10", "1", "1e16"},
                      {"11", "1", "1.0"},
                      {"12", "1", "-1e16"},
                      {"10", "2", "0.1"},
                      {"11", "2", "0.2"},
                      {"12", "2", "0.3"}}},
        // Integers multiply and add as integers; beyond 2^53 the sum's double took each integer as it came.
        TProfileCase{"IntegersAsSQLiteAddsThem",
                     {{"1", "10", "1", "2"},
                      {"1", "11", "1", "1"},
                      {"1", "12", "1", "1"},
                      {"1", "13", "1", "1"},
                      {"2", "10", "1", "3"}},
                     {{"10", "1", "3"},
                      {"10", "2", "4503599627370496"},
                      {"11", "2", "1"},
                      {"12", "2", "1"},
                      {"13", "2", "0.0"},
                      {"11", "5", "7"}}},
        // A product of integers beyond 64 bits is a real; a sum of them fails, as the statement does.
        TProfileCase{"IntegerProductBeyond64Bits",
                     {{"1", "10", "1", "9223372036854775807"}},
                     {{"10", "1", "2"}, {"10", "2", "-1"}}},
        TProfileCase{"IntegerSumBeyond64BitsFails",
                     {{"1", "10", "1", "9223372036854775807"}, {"1", "11", "1", "1"}},
                     {{"10", "1", "1"}, {"11", "1", "1"}},
                     TProfileCase::Fails},
        TProfileCase{"ListingsOfIntegersBeyond64BitsFail",
                     {{"1", "10", "2", "1"}},
                     {{"10", "1", "4611686018427387904"}},
                     TProfileCase::Fails},
        // NULLs are skipped; a category of NULLs only still has its row, of NULL; a NaN is NULL.
        TProfileCase{"NullFactorsAndEffects",
                     {{"1", "10", "1", "NULL"}, {"1", "11", "1", "0.5"}, {"2", "10", "1", "1e308"}},
                     {{"10", "1", "1.5"},
                      {"11", "1", "2.5"},
                      {"10", "2", "3"},
                      {"11", "2", "NULL"},
                      {"10", "5", "1e308"},
                      {"11", "5", "-1e308"}}},
        // A part listed ten times: 0.1 added ten times, which is not ten times 0.1.
        TProfileCase{"PartListedMoreThanOnce",
                     {{"1", "10", "10", "1.0"}, {"1", "11", "2", "3"}, {"2", "11", "3", "0.5"}},
                     {{"10", "1", "0.1"}, {"11", "1", "2"}, {"10", "2", "NULL"}, {"11", "2", "-0.0"}}},
        // The sum starts from 0.0: -0.0 alone adds up to 0.0, which the factor then keeps positive.
        TProfileCase{"NegativeZero",
                     {{"1", "10", "1", "1.0"}, {"2", "10", "1", "-1.0"}},
                     {{"10", "1", "-0.0"}, {"10", "2", "0.0"}}},
        // Only the counted categories, in the order of their ids; a line without a product of the
        // catalogue, without parts or without effects gets no rows.
        TProfileCase{"CategoriesAndLinesWithoutRows",
                     {{"1", "10", "1", "1.5"}, {"1", "20", "1", "2.0"}, {"3", "10", "1", "1.0"}},
                     {{"10", "5", "1.25"}, {"10", "3", "9"}, {"10", "7", "9"}, {"10", "1", "0.75"}}},
        // What the statement does there cannot be known in its order: it runs itself.
        TProfileCase{"CodeOfTwoProducts",
                     {{"1", "10", "1", "1.0"}},
                     {{"10", "1", "1.0"}},
                     TProfileCase::LeftToTheStatement,
                     true},
        TProfileCase{"EffectListedTwiceForACategory",
                     {{"2", "10", "1", "1.0"}},
                     {{"10", "1", "1.0"}, {"10", "1", "2.0"}},
                     TProfileCase::LeftToTheStatement,
                     true},
        // A factor of text is a number as SQLite reads it.
        TProfileCase{"FactorAsText", {{"1", "10", "1", "'1.5'"}}, {{"10", "1", "1.0"}}}),
    [](const ::testing::TestParamInfo<TProfileCase> &info) { return std::string(info.param.Name); });
