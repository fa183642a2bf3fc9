// The EPC requirement tables: the default table a new list holds, its entries, the counts and accessors,
// and the date of a new table.
#include "EpuTestRoot.h"

#include "engines/utility/UDEisen.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The base fixture gives every test its own root, and with it a reference source that starts
// afresh, which is why the tests can expect fixed reference numbers.
class UdEisen : public EpuTreeTest {};

TEST_F(UdEisen, ANewListHoldsTheTableOf2009WithItsCoefficients)
{
    // Nothing is added by hand: creating the list is enough to fill it with its one default table.
    auto *lijst = root.CreateChild<TEpuEisentabellenData>(QStringLiteral("Eisentabel"));
    ASSERT_EQ(lijst->Count(), 1);
    const TEpuEisData &tabel = *lijst->GetItems(0);
    // Its reference comes from the tree's source; the entries draw none.
    EXPECT_EQ(tabel.GetReference(), 1);
    EXPECT_EQ(root.GetReference()->GetLastReference(), 1);
    EXPECT_EQ(tabel.GetOmschrijving(), QStringLiteral("EPC-eisen Bouwbesluit 1 januari 2009"));
    EXPECT_EQ(tabel.GetDatum(), QStringLiteral("1 januari 2009"));
    // The doubles are compared exactly. That works because the figures are stored as given, not
    // computed, so equal literals give equal values; a figure that came out of arithmetic would
    // need a tolerance.
    EXPECT_EQ(tabel.GetEpcEisWoon(), 0.8);
    EXPECT_EQ(tabel.GetCEpcWoon(), 1.12);
    EXPECT_EQ(tabel.GetYverlies(), 1.2);
    EXPECT_EQ(tabel.GetCvent(), 135.0);
    EXPECT_EQ(tabel.GetYvent(), 1.25);
    EXPECT_EQ(tabel.GetCkoel(), 4.0);
    EXPECT_EQ(tabel.GetYkoel(), 3.0);
    EXPECT_EQ(tabel.GetCgtoel(), 330.0);
    EXPECT_EQ(tabel.GetCverlies(), 65.0);
    ASSERT_NE(tabel.GetFuncties(), nullptr);
    EXPECT_EQ(tabel.GetFuncties()->GetName(), QStringLiteral("Functies"));
    // GetItemsRef looks up by reference, not by position: reference 1 belongs to the table at
    // index 0.
    EXPECT_EQ(lijst->GetItemsRef(1), &tabel);
}

TEST_F(UdEisen, TheTableTakesTheNextNumberOfItsTree)
{
    // The two draws use up 1 and 2, so the table created next gets 3. A reference fixed at 1 would
    // pass the test above but fail here.
    root.NextReference();
    root.NextReference();
    auto *lijst = root.CreateChild<TEpuEisentabellenData>(QStringLiteral("Eisentabel"));
    EXPECT_EQ(lijst->GetItems(0)->GetReference(), 3);
}

// Each entry of the default table: its number, name and reference, and the figures of its requirement
// record.
struct EntryCase {
    // Does triple duty: it is the expected number, the expected reference and, less one, the
    // position in the list.
    int nummer;
    const char *omschrijving;
    // The cases fill these by position, so the order matters. Case 2 reads as epcEis 1.3, epc
    // 1.19, the five classes 15, 6, 2.4, 0 and 0, and uvMin 3.5.
    double epcEis, epc, b1, b2, b3, b4, b5, uvMin;
};

// Joins the tree of the fixture with the case from GetParam; each case runs as a test of its own
// on a new root.
class UdEisenEntry : public UdEisen, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(UdEisenEntry, HoldsItsNumberNameAndFigures)
{
    const EntryCase &c = GetParam();
    auto *lijst = root.CreateChild<TEpuEisentabellenData>(QStringLiteral("Eisentabel"));
    const TEpuEisenFunctiesData &functies = *lijst->GetItems(0)->GetFuncties();
    // An assertion that stops the test, because the next line indexes the list with a number up to
    // 12.
    ASSERT_EQ(functies.Count(), 12);
    // Numbers count from 1 and positions from 0, so entry 12 is item 11.
    const TEpuEisFunctieData &entry = *functies.GetItems(c.nummer - 1);
    EXPECT_EQ(entry.GetNummer(), c.nummer);
    // Entry 1 has the same reference as the table around it. The entries are numbered from 1
    // within their own list, apart from the source of the tree.
    EXPECT_EQ(entry.GetReference(), c.nummer);
    EXPECT_EQ(entry.GetOmschrijving(), QString::fromUtf8(c.omschrijving));
    EXPECT_EQ(entry.GetEpcEis(), c.epcEis);
    EXPECT_EQ(entry.GetEpc(), c.epc);
    EXPECT_EQ(entry.GetB1(), c.b1);
    EXPECT_EQ(entry.GetB2(), c.b2);
    EXPECT_EQ(entry.GetB3(), c.b3);
    EXPECT_EQ(entry.GetB4(), c.b4);
    EXPECT_EQ(entry.GetB5(), c.b5);
    EXPECT_EQ(entry.GetUvMin(), c.uvMin);
    // The entries carry no component name, unlike the list that holds them, which is called
    // "Functies". They are told apart by number or reference.
    EXPECT_EQ(entry.GetName(), QString());
}

// The last argument turns the number into the suffix of the test name, so two cases with the same
// number would clash.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdEisenEntry,
    ::testing::Values(EntryCase{1, "Kantoorfunctie", 1.1, 0.96, 1.3, 1.3, 1.3, 1.3, 0, 1.3},
                      EntryCase{2, "Onderwijsfunctie", 1.3, 1.19, 15, 6, 2.4, 0, 0, 3.5},
                      EntryCase{3, "Sportfunctie, matig verwarmd", 1.8, 0.99, 8, 3.2, 1.3, 0.5, 0.5, 0.5},
                      EntryCase{4, "Sportfunctie, overige", 1.8, 0.99, 4.8, 1.9, 0.8, 0.5, 0.5, 0.5},
                      EntryCase{5, "Bijeenkomstfunctie, met alcohol", 2, 1.17, 4.8, 4.8, 4.8, 0, 0, 2.4},
                      EntryCase{6, "Bijeenkomstfunctie, overige", 2, 1.17, 4.8, 1.9, 0.8, 0, 0, 0.95},
                      EntryCase{7, "Winkelfunctie", 2.6, 1.1, 4.8, 1.9, 0.8, 0.5, 0.5, 0.5},
                      EntryCase{8, "Logiesgebouw", 1.8, 1, 15, 6, 2.4, 1, 0, 1},
                      EntryCase{9, "Celfunctie en cellengebouw", 1.8, 1.06, 8, 3.2, 1.3, 0.5, 0, 1},
                      EntryCase{10, "Gezondheidszorg, niet klinisch", 1, 1.11, 4.8, 1.9, 1.3, 1.3, 0, 1.3},
                      EntryCase{11, "Gezondheidszorg, klinisch", 2.6, 0.87, 15, 6, 2.4, 1.3, 0, 2.4},
                      EntryCase{12, "Gemeenschappelijke ruimte", 0, 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<EntryCase> &info) { return std::to_string(info.param.nummer); });

// The rows are indexed by function number, so row 12 matches entry 12 of the default table, whose
// figures are all zero too.
TEST_F(UdEisen, TheBuildingFunctionTableHasAnEmptyFirstAndLastRow)
{
    const TEpuGebouwfunctieRij &leeg = kEpuGebouwfuncties[0];
    const TEpuGebouwfunctieRij &gemeenschappelijk = kEpuGebouwfuncties[12];
    for (const TEpuGebouwfunctieRij *rij : {&leeg, &gemeenschappelijk}) {
        // One sum stands in for seven checks: as long as no figure is negative, it can be zero
        // only when each of them is. The next line does the same for the fractional figures.
        EXPECT_EQ(rij->Ti + rij->Everl + rij->TDag + rij->TAvond + rij->Xh + rij->QiApp + rij->CwbTap, 0);
        EXPECT_EQ(rij->Fvent + rij->C1verw + rij->C2verw + rij->C1koel + rij->C2koel, 0.0);
    }
    // Compares the characters; a plain equality check on C strings would compare the pointers.
    // Only row 0 is checked for an empty name, row 12 just for its figures.
    EXPECT_STREQ(leeg.Naam, "");
    EXPECT_EQ(kEpuEisWaarden[0].EpcEis + kEpuEisWaarden[0].Epc + kEpuEisWaarden[0].UvMin, 0.0);
    // The row of clinical health care, the one whose figures differ most from the others.
    const TEpuGebouwfunctieRij &klinisch = kEpuGebouwfuncties[11];
    EXPECT_EQ(klinisch.Nummer, 11);
    EXPECT_EQ(klinisch.Ti, 22);
    EXPECT_EQ(klinisch.Everl, 85);
    EXPECT_EQ(klinisch.TDag, 4000);
    EXPECT_EQ(klinisch.TAvond, 1000);
    EXPECT_EQ(klinisch.Xh, 5);
    EXPECT_EQ(klinisch.Fvent, 0.8);
    EXPECT_EQ(klinisch.QiApp, 4);
    EXPECT_EQ(klinisch.C1verw, 1.46);
    EXPECT_EQ(klinisch.C2verw, 0.018);
    EXPECT_EQ(klinisch.C1koel, 1.83);
    EXPECT_EQ(klinisch.C2koel, 0.012);
    EXPECT_EQ(klinisch.CwbTap, 55);
    // Number and index must agree on each row, since a row is picked with the function number as
    // index. Inserting or moving a row without renumbering breaks this.
    for (std::size_t row = 0; row < kEpuGebouwfuncties.size(); ++row)
        EXPECT_EQ(kEpuGebouwfuncties[row].Nummer, row);
}

struct KlasseCase {
    // Counts from 0 while the class names count from 1: index 0 is B1 and index 4 is B5. The cases
    // -1 and 5 lie just outside on either side.
    int index;
    const char *omschrijving;
    double getal;
};

class UdEisenKlasse : public UdEisen, public ::testing::WithParamInterface<KlasseCase> {};

TEST_P(UdEisenKlasse, NamesAndGivesTheClassFigure)
{
    const KlasseCase &c = GetParam();
    auto *entry = root.CreateChild<TEpuEisFunctieData>();
    // Five different figures, so that a getter that is off by one position returns a wrong value
    // instead of a matching one.
    entry->SetKlassen({15, 6, 2.4, 1, 0.5});
    EXPECT_EQ(entry->GetBOmschrijving(c.index), QString::fromUtf8(c.omschrijving));
    // An index outside 0 to 4 raises nothing: the name comes back empty and the figure as 0.
    EXPECT_EQ(entry->GetBgetal(c.index), c.getal);
}

INSTANTIATE_TEST_SUITE_P(Cases, UdEisenKlasse,
                         ::testing::Values(KlasseCase{-1, "", 0}, KlasseCase{0, "B1", 15},
                                           KlasseCase{1, "B2", 6}, KlasseCase{2, "B3", 2.4},
                                           KlasseCase{3, "B4", 1}, KlasseCase{4, "B5", 0.5},
                                           KlasseCase{5, "", 0}),
                         [](const ::testing::TestParamInfo<KlasseCase> &info) {
                             // The shift by one keeps the minus sign of -1 out of the test name,
                             // where only letters, digits and underscores are allowed. It also
                             // lines the names up with the classes: Index1 is B1, Index5 is B5.
                             return "Index" + std::to_string(info.param.index + 1);
                         });

TEST_F(UdEisen, MainCountCountsRunsOfEqualNumbers)
{
    // A list made on its own also starts with the twelve default entries. Their numbers all
    // differ, so each one is a run and both counts are 12.
    auto *functies = root.CreateChild<TEpuEisenFunctiesData>(QStringLiteral("Functies"));
    EXPECT_EQ(functies->GetSubCount(), 12);
    EXPECT_EQ(functies->GetMainCount(), 12);

    // Clears the default entries, which would otherwise be counted along with the seven added
    // below, and gives the empty list to check: no entries, no runs.
    functies->DestroyComponents();
    EXPECT_EQ(functies->GetSubCount(), 0);
    EXPECT_EQ(functies->GetMainCount(), 0);

    // 0 1 1 2 2 2 1: four runs; the first entry counts even with number 0.
    for (int nummer : {0, 1, 1, 2, 2, 2, 1})
        functies->CreateChild<TEpuEisFunctieData>()->SetNummer(static_cast<uint8_t>(nummer));
    EXPECT_EQ(functies->GetSubCount(), 7);
    // Only neighbours are compared, so the closing 1 opens a new run after the 2s. Counting
    // distinct numbers would give 3 here.
    EXPECT_EQ(functies->GetMainCount(), 4);
}

TEST_F(UdEisen, ANewTableIsDatedTodayInTheDutchShortFormWhateverTheLocale)
{
    // A default-constructed QLocale takes over the current default. That default holds for the
    // whole process, so it is put back at the end to keep later tests from running under the last
    // locale of the loop.
    const QLocale saved;
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Dutch)}) {
        QLocale::setDefault(locale);
        // The day is taken before and after the table is created, as midnight may fall in between;
        // either day is then accepted.
        const QDate before = QDate::currentDate();
        auto *tabel = root.CreateChild<TEpuEisData>();
        const QDate after = QDate::currentDate();
        const QString datum = tabel->GetDatum();
        // Day and month must come without a leading zero and the year in four digits: 5-3-2010
        // matches, 05-03-2010 and 5-3-10 do not.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^[1-9][0-9]?-[1-9][0-9]?-[0-9]{4}$")).match(datum).hasMatch())
            << datum.toStdString();
        // A text that cannot be read gives an invalid date, which equals neither day, so
        // impossible dates that still fit the pattern, such as 39-1-2010, fail here.
        const QDate read = QDate::fromString(datum, QStringLiteral("d-M-yyyy"));
        EXPECT_TRUE(read == before || read == after) << datum.toStdString();
        // A new table on its own has no figures and its 12 empty entries.
        EXPECT_EQ(tabel->GetOmschrijving(), QString());
        EXPECT_EQ(tabel->GetEpcEisWoon(), 0.0);
        ASSERT_EQ(tabel->GetFuncties()->Count(), 12);
        EXPECT_EQ(tabel->GetFuncties()->GetItems(0)->GetEpcEis(), 0.0);
    }
    QLocale::setDefault(saved);
}

// What a change does to a calculated tree: the figures are inputs, numbers and texts are stored.
struct EisMarkingCase {
    // Used as the suffix of the test name as well, so it must be unique and hold no spaces or
    // punctuation.
    const char *name;
    std::function<void(TEpuEisData &)> action;
    bool calculatedAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes, since a std::function cannot be
// printed.
void PrintTo(const EisMarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdEisenMarking : public UdEisen, public ::testing::WithParamInterface<EisMarkingCase> {};

TEST_P(UdEisenMarking, MarksOnlyForAChangedFigure)
{
    auto *lijst = root.CreateChild<TEpuEisentabellenData>(QStringLiteral("Eisentabel"));
    // The tree has to be calculated before the action, or a false afterwards would say nothing
    // about what the action did.
    root.Calculate();
    ASSERT_TRUE(root.GetCalculated());
    GetParam().action(*lijst->GetItems(0));
    // GetCalculated reports the state without starting a calculation, so a mark set by the action
    // is still there to be seen.
    EXPECT_EQ(root.GetCalculated(), GetParam().calculatedAfter);
}

// The outcomes rest on the default table: Cvent is 135 there, so writing 135 changes nothing,
// while Cverlies goes from 65 to 66. UvMin of the first entry goes from 1.3 to 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdEisenMarking,
    ::testing::Values(
        EisMarkingCase{"SameCoefficient", [](TEpuEisData &t) { t.SetCvent(135); }, true},
        EisMarkingCase{"OtherCoefficient", [](TEpuEisData &t) { t.SetCverlies(66); }, false},
        EisMarkingCase{"Description", [](TEpuEisData &t) { t.SetOmschrijving(QStringLiteral("Eigen")); },
                       true},
        EisMarkingCase{"Date", [](TEpuEisData &t) { t.SetDatum(QStringLiteral("1-1-2010")); }, true},
        EisMarkingCase{"EntryNumber", [](TEpuEisData &t) { t.GetFuncties()->GetItems(0)->SetNummer(3); },
                       true},
        EisMarkingCase{"EntryFigure", [](TEpuEisData &t) { t.GetFuncties()->GetItems(0)->SetUvMin(2); },
                       false},
        EisMarkingCase{"SameClasses",
                       [](TEpuEisData &t) {
                           // Exactly the classes that the first entry already holds, zero for B5
                           // included.
                           t.GetFuncties()->GetItems(0)->SetKlassen({1.3, 1.3, 1.3, 1.3, 0});
                       },
                       true},
        EisMarkingCase{"OtherClass",
                       [](TEpuEisData &t) {
                           // Differs from the stored classes in B5 alone, 1 instead of 0, so the
                           // comparison has to reach the last of the five.
                           t.GetFuncties()->GetItems(0)->SetKlassen({1.3, 1.3, 1.3, 1.3, 1});
                       },
                       false}),
    [](const ::testing::TestParamInfo<EisMarkingCase> &info) { return std::string(info.param.name); });

TEST_F(UdEisen, ALongDescriptionIsCutTo45Characters)
{
    auto *entry = root.CreateChild<TEpuEisFunctieData>();
    // The setter shortens the text instead of refusing it: of these 60 characters the last 15 are
    // dropped.
    entry->SetOmschrijving(QString(60, QLatin1Char('k')));
    EXPECT_EQ(entry->GetOmschrijving().size(), 45);
}

} // namespace
