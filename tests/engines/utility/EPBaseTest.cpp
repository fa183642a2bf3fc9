// The engine base: the calculated state of a tree, list objects, copies, and where reference numbers come
// from.
#include "EpTestTree.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Exercises the engine base with a small tree: a root that holds a reference source, one part and
// a list with two items. Reading a result calculates the whole tree and changing an input makes it
// stale, so most tests first read a result and then look at the flag or at the number of runs. The
// stream helpers serve to write, copy and reload trees, which is why the classes are registered
// before each test. The current reference source is shared by all trees, so in the last tests the
// order in which objects are made and freed decides the outcome.
class EpBase : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTreeClasses(); }
};

// What an action does to a tree that was just calculated.
struct MarkingCase {
    const char *name;
    // Receives a root whose Getal is 2 and whose results are up to date.
    std::function<void(TTestRoot &)> action;
    bool calculatedAfter;
};

// GoogleTest finds this overload by the argument's type and prints the case name when a case
// fails, instead of the raw bytes of the struct.
void PrintTo(const MarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpMarking : public EpBase, public ::testing::WithParamInterface<MarkingCase> {};

TEST_P(EpMarking, MarksTheTreeOnlyWhenSomethingChanged)
{
    const MarkingCase &c = GetParam();
    TTestRoot root(nullptr);
    // The rows build on this 2: EqualValue sets it again, and OtherValue sets the next double
    // above it, so the comparison must be exact and without a tolerance.
    root.SetGetal(2);
    root.GetDubbel();
    // Without a calculated tree to start from, the rows that expect false would pass without
    // testing anything.
    ASSERT_TRUE(root.GetCalculated());
    c.action(root);
    EXPECT_EQ(root.GetCalculated(), c.calculatedAfter);
}

// The rows that expect true fall into groups: the value is equal to the one held, the member is
// not an input of the calculation, nothing was found to delete, or the tree is calculating or
// loading. Add clears the flag and Insert does not, so code that relies on the flag can't treat
// the two alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, EpMarking,
    ::testing::Values(
        MarkingCase{"EqualValue", [](TTestRoot &r) { r.SetGetal(2); }, true},
        MarkingCase{"OtherValue", [](TTestRoot &r) { r.SetGetal(2.0000000000000004); }, false},
        MarkingCase{"OtherValueOfAChild", [](TTestRoot &r) { r.GetLijst()->GetItems(1)->SetWaarde(1); },
                    false},
        MarkingCase{"EqualEnumeration", [](TTestRoot &r) { r.SetKleur(tkRood); }, true},
        MarkingCase{"OtherBoolean", [](TTestRoot &r) { r.SetVlag(true); }, false},
        MarkingCase{"StoredDescription",
                    [](TTestRoot &r) { r.GetDeel()->SetOmschrijving(QStringLiteral("x")); }, true},
        MarkingCase{"Reference", [](TTestRoot &r) { r.GetDeel()->SetReference(99); }, true},
        MarkingCase{"ResultSetByTheCalculation", [](TTestRoot &r) { r.SetDubbel(5); }, true},
        MarkingCase{"Add", [](TTestRoot &r) { r.GetLijst()->Add(std::make_unique<TTestItem>(nullptr)); },
                    false},
        MarkingCase{"Insert",
                    [](TTestRoot &r) { r.GetLijst()->Insert(0, std::make_unique<TTestItem>(nullptr)); },
                    true},
        MarkingCase{"Delete", [](TTestRoot &r) { r.GetLijst()->Delete(0); }, false},
        MarkingCase{"DeleteRef", [](TTestRoot &r) { r.GetLijst()->DeleteRef(2); }, false},
        MarkingCase{"DeleteRefOfNone", [](TTestRoot &r) { r.GetLijst()->DeleteRef(77); }, true},
        MarkingCase{"SameOpenVersion", [](TTestRoot &r) { r.GetDeel()->SetOpenVersion(false); }, true},
        MarkingCase{"OtherOpenVersion", [](TTestRoot &r) { r.GetDeel()->SetOpenVersion(true); }, false},
        MarkingCase{"Clone", [](TTestRoot &r) { r.GetLijst()->Clone(); }, false},
        MarkingCase{"InputSetWhileCalculating",
                    [](TTestRoot &r) {
                        // Makes the tree stale first; otherwise GetDubbel would return the stored
                        // value and the hook would not run.
                        r.SetGetal(3);
                        // Klein is an input, but it is set from inside the calculation, so it must
                        // not undo the flag that this same run ends with.
                        r.DuringCalculation = [](TTestRoot &calculating) { calculating.SetKlein(7); };
                        r.GetDubbel();
                        r.DuringCalculation = nullptr;
                    },
                    true},
        MarkingCase{"InputSetWhileLoading",
                    [](TTestRoot &r) {
                        // The stream changes Getal from 2 to 8, yet the flag stays set, because
                        // values set while loading mark nothing.
                        TTestRoot other(nullptr);
                        other.SetGetal(8);
                        ReadBinaryInto(r, BinaryOf(other));
                    },
                    true}),
    [](const ::testing::TestParamInfo<MarkingCase> &info) { return std::string(info.param.name); });

TEST_F(EpBase, AStaleResultCalculatesTheTreeOnce)
{
    TTestRoot root(nullptr);
    root.SetGetal(1.5);
    EXPECT_EQ(root.Runs(), 0);
    // Any result of any object calculates the whole tree; the next reads use the stored values.
    EXPECT_EQ(root.GetDeel()->GetUitkomst(), 0.0);
    EXPECT_EQ(root.Runs(), 1);
    EXPECT_EQ(root.GetDubbel(), 3.0);
    // The month result here is Getal times the month number: 1.5 * 12 = 18, and after the change
    // below 2 * 1 = 2.
    EXPECT_EQ(root.GetMaand(12), 18.0);
    EXPECT_EQ(root.Runs(), 1);
    root.SetGetal(2);
    EXPECT_EQ(root.GetMaand(1), 2.0);
    EXPECT_EQ(root.Runs(), 2);
}

TEST_F(EpBase, AFailedCalculationLeavesTheTreeNotCalculated)
{
    TTestRoot root(nullptr);
    root.DuringCalculation = [](TTestRoot &) { RangeCheckError(); };
    EXPECT_THROW(root.GetDubbel(), ERangeError);
    EXPECT_FALSE(root.GetCalculated());
    // A calculating flag left on would make the tree count as calculated, and later reads would
    // return results that were never finished.
    EXPECT_FALSE(root.GetCalculating());
    root.DuringCalculation = nullptr;
    root.GetDubbel();
    // The run that threw is counted too, so the second attempt brings the count to two.
    EXPECT_EQ(root.Runs(), 2);
    EXPECT_TRUE(root.GetCalculated());
}

TEST_F(EpBase, WritingATreeGivesTheStoredResultsWithoutCalculating)
{
    TTestRoot root(nullptr);
    root.SetGetal(4);
    root.GetDeel()->SetBronCO2(3);
    BinaryOf(root);
    EXPECT_EQ(root.Runs(), 0);
    EXPECT_FALSE(root.GetCalculated());
    // Writing must take back every state flag it sets, on the children as well as on the root.
    EXPECT_EQ(root.GetComponentState(), 0);
    EXPECT_EQ(root.GetDeel()->GetComponentState(), 0);
}

TEST_F(EpBase, TheFlagsOfATreeLiveOnItsRoot)
{
    TTestRoot root(nullptr);
    TTestItem *item = root.GetLijst()->GetItems(0);
    EXPECT_EQ(item->GetRoot(), &root);
    item->SetOpenVersion(true);
    EXPECT_TRUE(root.GetOpenVersion());
    // Set through an item, the flag lands on the root and so holds for the part as well.
    item->SetCalculating(true);
    EXPECT_TRUE(root.GetCalculating());
    // While the root calculates, the tree counts as calculated and nothing marks it.
    EXPECT_TRUE(root.GetDeel()->GetCalculated());
    // As long as calculating is on, GetCalculated answers true, so this false can only be seen
    // after the next line switches calculating off.
    item->SetCalculated(false);
    root.SetCalculating(false);
    EXPECT_FALSE(root.GetCalculated());
}

TEST_F(EpBase, ACloneIsItsOwnRootAndTheSourceIsNotCalculated)
{
    TTestRoot root(nullptr);
    root.GetLijst()->GetItems(1)->SetWaarde(6.5);
    root.GetDubbel();
    const std::unique_ptr<TEpBaseData> copy = root.GetLijst()->Clone();
    // Cloning clears the flag of the source, although none of its values change.
    EXPECT_FALSE(root.GetCalculated());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(copy->GetRoot(), copy.get());
    auto *list = dynamic_cast<TTestItems *>(copy.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetName(), QStringLiteral("Lijst"));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->GetItems(1)->GetWaarde(), 6.5);
    // The copied item keeps its number 2 and does not draw a new one.
    EXPECT_EQ(list->GetItems(1)->GetReference(), 2);
}

// A child that its class requires and the stream lacks, holds under another name or holds of another class,
// would leave its property empty for whatever reads it next: the read is refused, naming the child.
void RemoveDeel(QString &text)
{
    const qsizetype start = text.indexOf(QStringLiteral("  object Deel: TTestPart"));
    // The part has no children, so the first "  end" line after its start is its own. The 6 is the
    // length of that line with its line break, so the cut stops exactly where the next object
    // begins.
    const qsizetype end = text.indexOf(QStringLiteral("  end\n"), start) + 6;
    text.remove(start, end - start);
}

void RenameDeel(QString &text)
{
    // The root's own line still says that its property holds Deel, and now no child has that name.
    text.replace(QStringLiteral("object Deel: TTestPart"), QStringLiteral("object Deeltje: TTestPart"));
}

void DeelOfAnotherClass(QString &text)
{
    text.replace(QStringLiteral("object Deel: TTestPart"), QStringLiteral("object Deel: TTestItem"));
    // A TTestItem has no such properties. Left in, these lines would make the read fail on an
    // unknown property before the class of the child came into play.
    text.replace(QStringLiteral("    BronCO2 = 0\n"), QString());
    text.replace(QStringLiteral("    Datum = 'vandaag'\n"), QString());
}

struct MissingChildCase {
    const char *name;
    void (*edit)(QString &text); // of the text form of a new root
};

void PrintTo(const MissingChildCase &c, std::ostream *os)
{
    *os << c.name;
}

class EpMissingChild : public EpBase, public ::testing::WithParamInterface<MissingChildCase> {};

TEST_P(EpMissingChild, IsRefusedNamingTheChild)
{
    TTestRoot source(nullptr);
    QString text = TextOfBinary(BinaryOf(source));
    GetParam().edit(text);
    // The error is caught by hand because its message must be examined; it has to name both the
    // class and the property.
    try {
        ReadBinaryAs<TTestRoot>(BinaryOfText(text));
        FAIL() << "no read error";
    } catch (const EReadError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("TTestRoot.Deel"))) << e.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EpMissingChild,
                         ::testing::Values(MissingChildCase{"Removed", &RemoveDeel},
                                           MissingChildCase{"Renamed", &RenameDeel},
                                           MissingChildCase{"OfAnotherClass", &DeelOfAnotherClass}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EpBase, LastReferenceWrittenOutsideLoadingKeepsItsValue)
{
    TTestRoot root(nullptr);
    // Outside loading the setter is ignored. The two list items of a new tree have drawn 1 and 2,
    // so the next number stays 3.
    root.GetReference()->SetLastReference(40);
    EXPECT_EQ(root.GetReference()->GetLastReference(), 2);
    EXPECT_EQ(root.NextReference(), 3);
}

TEST_F(EpBase, ADeletedChildLeavesNoObjectPropertyPointingAtIt)
{
    TTestRoot root(nullptr);
    // Deleting frees the part, so the root must also clear its property or the getter would return
    // a dangling pointer.
    root.Delete(root.GetDeel()->ComponentIndex());
    EXPECT_EQ(root.GetDeel(), nullptr);
    // Making it again frees the one the property held.
    root.CreateLijst();
    // Three children less the part makes two. A list made without freeing the old one would give
    // three.
    EXPECT_EQ(root.ComponentCount(), 2);
    EXPECT_EQ(root.GetLijst()->Count(), 0);
}

TEST_F(EpBase, ListsCountAndFindTheirItems)
{
    TTestRoot root(nullptr);
    TTestItems &list = *root.GetLijst();
    EXPECT_EQ(list.GetItemsRef(2), list.GetItems(1));
    EXPECT_EQ(list.GetItemsRef(5), nullptr);
    EXPECT_THROW(list.GetItems(-1), ERangeError);
    EXPECT_THROW(list.GetItems(2), ERangeError);
    // 40000 also lies outside the signed sixteen-bit range, so an index narrowed before the check
    // would turn negative.
    EXPECT_THROW(list.GetItems(40000), ERangeError);
    EXPECT_THROW(list.Delete(2), ERangeError);
    EXPECT_THROW(list.Insert(4, std::make_unique<TTestItem>(nullptr)), ERangeError);

    // AddRef gives the item its reference; Insert puts it in its place.
    EXPECT_EQ(list.AddRef(std::make_unique<TTestItem>(nullptr), 30), 30);
    TTestItem *first = list.Insert(0, std::make_unique<TTestItem>(nullptr));
    EXPECT_EQ(list.GetItems(0), first);
    // The list held references 1 and 2, AddRef put 30 at index 2, and the insertion at 0 moved it
    // to index 3.
    EXPECT_EQ(list.GetItems(3)->GetReference(), 30);
    const std::vector<TEpBaseData *> items = list.List();
    ASSERT_EQ(items.size(), 4U);
    EXPECT_EQ(items[0], first);

    // A list takes its item class only.
    EXPECT_THROW(list.Add(std::make_unique<TTestPart>(nullptr)), EComponentError);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(EpBase, CountBeyondTheSixteenBitRangeRaises)
{
    TTestRoot root(nullptr);
    TTestItems &list = *root.GetLijst();
    // The two items of a new tree go first, so that the loop ends at exactly 32767.
    list.DestroyComponents();
    for (int i = 0; i < 32767; ++i)
        list.CreateChild<TTestItem>();
    EXPECT_EQ(list.Count(), 32767);
    // Adding the child succeeds; it is Count that raises, because 32768 no longer fits its range.
    list.CreateChild<TTestItem>();
    EXPECT_THROW(list.Count(), ERangeError);
}

// Reference numbers.

TEST_F(EpBase, TwoTreesBuiltInTurnEachDrawFromTheirOwnSource)
{
    auto first = std::make_unique<TTestRoot>(nullptr);
    auto second = std::make_unique<TTestRoot>(nullptr);
    EXPECT_EQ(first->GetReference()->GetLastReference(), 2);
    EXPECT_EQ(second->GetReference()->GetLastReference(), 2);
    // The second tree's source is the current one here, yet this item takes 3 from its own tree's
    // source.
    EXPECT_EQ(first->GetLijst()->CreateChild<TTestItem>()->GetReference(), 3);
    EXPECT_EQ(second->GetLijst()->CreateChild<TTestItem>()->GetReference(), 3);
    EXPECT_EQ(second->GetLijst()->CreateChild<TTestItem>()->GetReference(), 4);
    // The tree built last goes; the first keeps counting where it left off.
    second.reset();
    EXPECT_EQ(first->GetLijst()->CreateChild<TTestItem>()->GetReference(), 4);
    EXPECT_EQ(first->GetDeel()->NextReference(), 5);
}

TEST_F(EpBase, ATreeReadBackOrClonedKeepsItsLastReference)
{
    TTestRoot root(nullptr);
    root.GetLijst()->CreateChild<TTestItem>();
    // This number is given to no object, so the last reference is 4 while the highest one in use
    // is 3. A reader that derived the counter from the objects would come out one short.
    root.NextReference();
    ASSERT_EQ(root.GetReference()->GetLastReference(), 4);

    // The constructors of the objects read draw nothing: the stream holds the numbers.
    const auto read = ReadBinaryAs<TTestRoot>(BinaryOf(root));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetReference()->GetLastReference(), 4);
    EXPECT_EQ(read->GetLijst()->GetItems(2)->GetReference(), 3);

    const std::unique_ptr<TEpBaseData> clone = root.Clone();
    auto *copy = dynamic_cast<TTestRoot *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetReference()->GetLastReference(), 4);
    // Drawing 5 from the copy must leave the source at 4: the two do not share a counter.
    EXPECT_EQ(copy->NextReference(), 5);
    EXPECT_EQ(root.GetReference()->GetLastReference(), 4);

    ReadBinaryInto(root, BinaryOf(*read));
    EXPECT_EQ(root.GetReference()->GetLastReference(), 4);
}

TEST_F(EpBase, AnObjectOutsideAnyTreeDrawsFromTheSourceMadeLast)
{
    TReferenceData older(nullptr);
    auto newer = std::make_unique<TReferenceData>(nullptr);
    EXPECT_EQ(TReferenceData::CurrentSource(), newer.get());
    TTestItem loose(nullptr);
    EXPECT_EQ(loose.GetReference(), 1);
    EXPECT_EQ(newer->GetLastReference(), 1);
    EXPECT_EQ(older.GetLastReference(), 0);
    // Freeing a source that is not the current one leaves the current one.
    {
        TReferenceData other(nullptr);
        TReferenceData latest(nullptr);
        // The locals are freed in reverse order, so the current source, latest, goes first and
        // leaves none behind. The sources older and newer are still alive afterwards, but neither
        // becomes current again.
        EXPECT_EQ(TReferenceData::CurrentSource(), &latest);
    }
    EXPECT_EQ(TReferenceData::CurrentSource(), nullptr);
}

TEST_F(EpBase, AnObjectOutsideAnyTreeWithoutSourceRaises)
{
    // Holds only if earlier tests in the same process freed their sources; one left alive could
    // still be current here.
    ASSERT_EQ(TReferenceData::CurrentSource(), nullptr);
    EXPECT_THROW(TTestItem(nullptr), ENoReferenceSource);
    // In a tree it draws from the tree, whatever the current source is.
    TTestRoot root(nullptr);
    {
        // Takes over as current source when made and leaves none when freed, so the root's own
        // source lives on without being current.
        TReferenceData passing(nullptr);
    }
    ASSERT_EQ(TReferenceData::CurrentSource(), nullptr);
    EXPECT_EQ(root.GetLijst()->CreateChild<TTestItem>()->GetReference(), 3);
}

TEST_F(EpBase, GetNextReferenceAtTheMaximumOverflows)
{
    // The counter is set through a stream because its setter is ignored outside loading. It starts
    // one below the 32-bit maximum, so one number is left to give.
    const auto source = ReadBinaryAs<TReferenceData>(
        BinaryOfText(QStringLiteral("object TReferenceData\n  LastReference = 2147483646\nend\n")));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetNextReference(), std::numeric_limits<int32_t>::max());
    EXPECT_THROW(source->GetNextReference(), EIntOverflow);
    // The failed draw must not change the counter; a wrapped one would go on with negative
    // numbers.
    EXPECT_EQ(source->GetLastReference(), std::numeric_limits<int32_t>::max());
}

} // namespace
