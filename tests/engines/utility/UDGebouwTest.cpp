// The building-level data: inputs read through the calculation, the CO2 split and its preparation, the
// range of the indexed results, the stream default of the CO2 sources, and the list of fans.
#include "EpuTestRoot.h"

#include "engines/utility/UDGebouw.h"

#include <gtest/gtest.h>

namespace {

// The tests play the calculation themselves: a function put in DuringCalculation of the root runs
// as part of each calculation and can write results there. Runs counts how often the tree was
// calculated.
class UdGebouw : public EpuTreeTest {};

TEST_F(UdGebouw, AnInputReadThroughTheCalculationMarksAndCalculates)
{
    auto *pompen = root.CreateChild<TEpuPompenData>(QStringLiteral("Pompen"));
    root.Calculate();
    ASSERT_EQ(root.Runs(), 1);
    // The setter only marks the tree; the calculation itself waits until a value is read.
    pompen->SetPompenWarmAanwezig(true);
    EXPECT_FALSE(root.GetCalculated());
    // This read does the work: the getter finds the tree marked and calculates before it answers.
    // That takes Runs from 1 to 2 and leaves the tree calculated.
    EXPECT_TRUE(pompen->GetPompenWarmAanwezig());
    EXPECT_EQ(root.Runs(), 2);
    EXPECT_TRUE(root.GetCalculated());
    // The calculation may rewrite it; what it writes is what a read gives.
    pompen->SetKoelAutomatisch(true);
    // Runs inside the calculation that the next read starts, so false overwrites the true set just
    // before. Although it changes an input, this write does not leave the tree marked afterwards.
    root.DuringCalculation = [pompen](TEpuTestRoot &) { pompen->SetKoelAutomatisch(false); };
    EXPECT_FALSE(pompen->GetKoelAutomatisch());
    EXPECT_TRUE(root.GetCalculated());
}

// What a change does to a calculated tree.
struct GebouwMarkingCase {
    const char *name;
    // Gets the whole root instead of one component, because the cases work on components of
    // different types.
    std::function<void(TEpuTestRoot &)> action;
    bool calculatedAfter;
};

// Makes a failing case show its name in the test output instead of the bytes of the struct.
void PrintTo(const GebouwMarkingCase &c, std::ostream *os)
{
    *os << c.name;
}

// Gives the one component of a type as a reference, so that an action fits in a single expression.
// The result of Find is not checked: the component must be in the tree already.
template <class T> T &Child(TEpuTestRoot &root)
{
    return *root.Find<T>();
}

class UdGebouwMarking : public UdGebouw, public ::testing::WithParamInterface<GebouwMarkingCase> {};

TEST_P(UdGebouwMarking, MarksOnlyForAChangedInput)
{
    // One component of each type that the actions look up with Child; a case for a further type
    // needs its component created here first.
    root.CreateChild<TEpuWoongebouwData>(QStringLiteral("Woongebouw"));
    root.CreateChild<TEpuWarmtapwatersysteemData>(QStringLiteral("Warmtapwatersysteem"));
    root.CreateChild<TEpuCO2emissie>(QStringLiteral("CO2emissie"));
    root.CreateChild<TEpuResultatenData>(QStringLiteral("Resultaten"));
    // The list gets one fan of its own, since the FanPower case reaches for item 0.
    root.CreateChild<TEpuVentilatorenData>(QStringLiteral("Ventilatoren"))->CreateChild<TEpuVentilatorData>();
    root.Calculate();
    GetParam().action(root);
    EXPECT_EQ(root.GetCalculated(), GetParam().calculatedAfter);
}

// Two groups are kept apart. A changed input such as an area, a CO2 source or a fan figure marks
// the tree. A result, a project name or Clear does not, and neither does writing 0 to an area that
// is 0 already.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdGebouwMarking,
    ::testing::Values(
        GebouwMarkingCase{"ResidentialArea",
                          [](TEpuTestRoot &r) { Child<TEpuWoongebouwData>(r).SetAgWoonVerw(10); }, false},
        GebouwMarkingCase{"SameResidentialArea",
                          [](TEpuTestRoot &r) { Child<TEpuWoongebouwData>(r).SetAgWoonVerw(0); }, true},
        GebouwMarkingCase{"DwellingProjectName",
                          [](TEpuTestRoot &r) {
                              Child<TEpuWoongebouwData>(r).SetEpwProjectNaam(QStringLiteral("woning.epw"));
                          },
                          true},
        GebouwMarkingCase{
            "TapWaterSource",
            [](TEpuTestRoot &r) { Child<TEpuWarmtapwatersysteemData>(r).SetBronCO2Opwekking(3); }, false},
        GebouwMarkingCase{"ExternalHeatSource",
                          [](TEpuTestRoot &r) { Child<TEpuCO2emissie>(r).SetBronExtLevering(4); }, false},
        GebouwMarkingCase{"ResultOfTheCalculation",
                          [](TEpuTestRoot &r) { Child<TEpuResultatenData>(r).SetQpresTot(100); }, true},
        GebouwMarkingCase{"IndexedResult", [](TEpuTestRoot &r) { Child<TEpuCO2emissie>(r).SetCO2(0, 7); },
                          true},
        GebouwMarkingCase{"Clear", [](TEpuTestRoot &r) { Child<TEpuCO2emissie>(r).Clear(); }, true},
        GebouwMarkingCase{"FanMethod",
                          [](TEpuTestRoot &r) {
                              Child<TEpuVentilatorenData>(r).SetVentilatorBepaling(vbEpuRendmentWerkelijk);
                          },
                          false},
        GebouwMarkingCase{
            "FanPower", [](TEpuTestRoot &r) { Child<TEpuVentilatorenData>(r).GetItems(0)->SetVermogen(0.4); },
            false}),
    [](const ::testing::TestParamInfo<GebouwMarkingCase> &info) { return std::string(info.param.name); });

// Clear keeps a given source of outside heat and books a missing one on source 2.
struct ClearCase {
    // Only 0 counts as missing. It becomes 2, while 1, 2 and 5 stay, and so does -1: the value is
    // not checked against a range.
    int32_t before;
    int32_t after;
};

class UdGebouwClear : public UdGebouw, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(UdGebouwClear, PreparesTheCO2SplitForACalculation)
{
    auto *co2 = root.CreateChild<TEpuCO2emissie>(QStringLiteral("CO2emissie"));
    co2->SetBronExtLevering(GetParam().before);
    // The results are filled from within a calculation because the getters calculate first. Each
    // source gets its own number as value and the total becomes 1 + 2 + 3 + 4 + 5 = 15, so
    // leftovers would show in the checks below.
    root.DuringCalculation = [co2](TEpuTestRoot &) {
        // Two of the four flags are turned off, so that finding them true later proves that Clear
        // sets them.
        co2->SetVerwValid(false);
        co2->SetBevochtValid(false);
        for (int bron = 1; bron <= 5; ++bron) {
            co2->SetQprimVerw(bron, bron);
            co2->SetQpresTot(bron, bron);
            co2->SetCO2(bron, bron);
        }
        co2->SetCO2(0, 15);
    };
    // This read starts the calculation and with it the function above. Without it there would be
    // no values for Clear to wipe.
    ASSERT_EQ(co2->GetCO2(0), 15.0);
    // Taken away before Clear, so that no later calculation can fill the results again and blur
    // what Clear did.
    root.DuringCalculation = nullptr;

    co2->Clear();
    // Holds for the case 0 to 2 as well: there Clear changes the source, an input whose setter
    // would mark the tree. Since the tree stays calculated, the reads below show what Clear left
    // and not the outcome of a new calculation.
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(co2->GetBronExtLevering(), GetParam().after);
    EXPECT_TRUE(co2->GetVerwValid());
    EXPECT_TRUE(co2->GetTapwValid());
    EXPECT_TRUE(co2->GetKoelingValid());
    EXPECT_TRUE(co2->GetBevochtValid());
    for (int bron = 1; bron <= 5; ++bron) {
        EXPECT_EQ(co2->GetQprimVerw(bron), 0.0);
        EXPECT_EQ(co2->GetQpresTot(bron), 0.0);
        EXPECT_EQ(co2->GetCO2(bron), 0.0);
    }
    // Checked apart from the loop because index 0, the total, exists for CO2 alone; the other
    // results start at 1.
    EXPECT_EQ(co2->GetCO2(0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UdGebouwClear,
                         ::testing::Values(ClearCase{0, 2}, ClearCase{1, 1}, ClearCase{2, 2}, ClearCase{5, 5},
                                           ClearCase{-1, -1}));

// The index ranges of the per-source results: 1..5, and 0..5 for CO2.
struct RangeCase {
    const char *name;
    // A pointer to the getter under test, so one test body serves them all. It fits const getters
    // that take an int and return a double.
    double (TEpuCO2emissie::*get)(int) const;
    int index;
    bool raises;
};

class UdGebouwRange : public UdGebouw, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(UdGebouwRange, RaisesTheRangeErrorOutsideItsRange)
{
    const RangeCase &c = GetParam();
    auto *co2 = root.CreateChild<TEpuCO2emissie>(QStringLiteral("CO2emissie"));
    if (c.raises) {
        // The inner parentheses are needed: a call binds tighter than ->*, so without them c.get
        // would be called as a plain function.
        EXPECT_THROW((co2->*c.get)(c.index), ERangeError);
        // Checks the CO2 setter on the same side as the getter: index 6 beyond the end, -1 below
        // the start. A case with index 0, such as HeatingZero, has to use -1 here because 0 is a
        // valid index for CO2.
        EXPECT_THROW(co2->SetCO2(c.index > 0 ? 6 : -1, 1), ERangeError);
    } else {
        EXPECT_EQ((co2->*c.get)(c.index), 0.0);
    }
}

// Index 0 is where the ranges part: CO2Total reads it without error, HeatingZero and
// CompensationZero raise.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdGebouwRange,
    ::testing::Values(RangeCase{"CO2Below", &TEpuCO2emissie::GetCO2, -1, true},
                      RangeCase{"CO2Total", &TEpuCO2emissie::GetCO2, 0, false},
                      RangeCase{"CO2Last", &TEpuCO2emissie::GetCO2, 5, false},
                      RangeCase{"CO2Beyond", &TEpuCO2emissie::GetCO2, 6, true},
                      RangeCase{"HeatingZero", &TEpuCO2emissie::GetQprimVerw, 0, true},
                      RangeCase{"HeatingFirst", &TEpuCO2emissie::GetQprimVerw, 1, false},
                      RangeCase{"HeatingLast", &TEpuCO2emissie::GetQprimVerw, 5, false},
                      RangeCase{"HeatingBeyond", &TEpuCO2emissie::GetQprimVerw, 6, true},
                      RangeCase{"CompensationZero", &TEpuCO2emissie::GetQprimCompWkk, 0, true},
                      RangeCase{"ResidentialBeyond", &TEpuCO2emissie::GetQpresTotWoning, 6, true}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

// The CO2 sources of the tap-water system: 1 is what a stream without one means, so it is left out; every
// other value is written. Read into a system whose values differ, so what comes back is the stream's.
struct BronCase {
    const char *name;
    uint8_t opwekking;
    uint8_t detaillering;
    // The text to look for. "BronCO2" is the shared start of both property names, so not finding
    // it shows that both are left out. The other cases give the whole line with its newline, so
    // that a 4 is not found in a 40.
    const char *line;
    bool written;
};

class UdGebouwBron : public UdGebouw, public ::testing::WithParamInterface<BronCase> {};

TEST_P(UdGebouwBron, IsLeftOutOfAStreamOnlyAtItsDefault)
{
    const BronCase &c = GetParam();
    auto *tapwater = root.CreateChild<TEpuWarmtapwatersysteemData>(QStringLiteral("Warmtapwatersysteem"));
    tapwater->SetBronCO2Opwekking(c.opwekking);
    tapwater->SetBronCO2Detaillering(c.detaillering);
    // The test looks at the binary stream turned into text, and later reads the same bytes back,
    // so both checks are about one and the same stream.
    const QByteArray binary = BinaryOf(root);
    EXPECT_EQ(TextOfBinary(binary).contains(QLatin1String(c.line)), c.written)
        << TextOfBinary(binary).toStdString();

    TEpuTestRoot target(nullptr);
    auto *other = target.CreateChild<TEpuWarmtapwatersysteemData>(QStringLiteral("Warmtapwatersysteem"));
    // 9 occurs in no case. For OneLeftOut the stream says nothing about the sources, yet 1 must
    // come back: reading has to put the default in place of the 9 and not leave the old value
    // standing.
    other->SetBronCO2Opwekking(9);
    other->SetBronCO2Detaillering(9);
    ReadBinaryInto(target, binary);
    // Looked up again after reading instead of going through the earlier pointer, so the checks
    // are about what the tree holds now.
    auto *read = target.Find<TEpuWarmtapwatersysteemData>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetBronCO2Opwekking(), c.opwekking);
    EXPECT_EQ(read->GetBronCO2Detaillering(), c.detaillering);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UdGebouwBron,
    ::testing::Values(BronCase{"OneLeftOut", 1, 1, "BronCO2", false},
                      BronCase{"ZeroWritten", 0, 1, "    BronCO2Opwekking = 0\n", true},
                      BronCase{"OtherWritten", 4, 1, "    BronCO2Opwekking = 4\n", true},
                      BronCase{"DetailZeroWritten", 1, 0, "    BronCO2Detaillering = 0\n", true}),
    [](const ::testing::TestParamInfo<BronCase> &info) { return std::string(info.param.name); });

TEST_F(UdGebouw, TheFunctionDescriptionIsCutTo45Characters)
{
    auto *resultaten = root.CreateChild<TEpuResultatenData>(QStringLiteral("Resultaten"));
    // 61 characters long; the first 45 end just after the "s" of "samen".
    const QString lang = QStringLiteral("Gezondheidszorg, klinisch en niet klinisch, samen met kantoor");
    root.DuringCalculation = [&](TEpuTestRoot &) { resultaten->SetFunctieOmschrijving(lang); };
    EXPECT_EQ(resultaten->GetFunctieOmschrijving(), lang.left(45));
}

TEST_F(UdGebouw, ResultsAreNotStreamedAndReadZeroUntilCalculated)
{
    auto *resultaten = root.CreateChild<TEpuResultatenData>(QStringLiteral("Resultaten"));
    auto *pompen = root.CreateChild<TEpuPompenData>(QStringLiteral("Pompen"));
    // Nothing writes results yet, so the calculation behind this read leaves the zero and the
    // false of a new component.
    EXPECT_EQ(resultaten->GetQpresTot(), 0.0);
    EXPECT_FALSE(resultaten->GetVoldoet());
    root.DuringCalculation = [&](TEpuTestRoot &) {
        resultaten->SetQpresTot(1200);
        resultaten->SetVoldoet(true);
        pompen->SetQprimPomp(33);
    };
    // Needed for the next read: the reads above left the tree calculated, and setting a function
    // in the root does not mark it. Changing an input does, so the results are calculated anew.
    // The text below also looks for this input.
    pompen->SetWarmAutomatisch(true);
    EXPECT_EQ(resultaten->GetQpresTot(), 1200.0);
    const QString text = TextOf(root);
    // The results are 1200 and 33 by now, so they are missing because results are not written, not
    // because they stand at a default.
    EXPECT_FALSE(text.contains(QStringLiteral("QpresTot"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("QprimPomp")));
    EXPECT_TRUE(text.contains(QStringLiteral("    WarmAutomatisch = True\n")));
}

TEST_F(UdGebouw, TheFansAreAListFoundByReference)
{
    auto *ventilatoren = root.CreateChild<TEpuVentilatorenData>(QStringLiteral("Ventilatoren"));
    EXPECT_EQ(ventilatoren->GetVentilatorBepaling(), vbEpuForfaitair);
    for (int i = 0; i < 2; ++i) {
        // Created without an owner and moved into the list, which owns it from then on; fan is
        // empty after AddRef.
        auto fan = std::make_unique<TEpuVentilatorData>(nullptr);
        // The fans get 2 and 3 as their count and 1 and 2 as their reference, so the two numbers
        // cannot be mistaken for each other.
        fan->SetAantal(static_cast<int16_t>(i + 2));
        ventilatoren->AddRef(std::move(fan), root.NextReference());
    }
    ventilatoren->SetVentilatorBepaling(vbEpuRendementForfaitair);
    // Reference 2 is the second fan, the one with count 3. A reference that is not in the list
    // gives a null pointer, not an error.
    EXPECT_EQ(ventilatoren->GetItemsRef(2)->GetAantal(), 3);
    EXPECT_EQ(ventilatoren->GetItemsRef(3), nullptr);

    const auto copy = ReadBinaryAs<TEpuTestRoot>(BinaryOf(root));
    ASSERT_NE(copy, nullptr);
    const auto *read = copy->Find<TEpuVentilatorenData>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetVentilatorBepaling(), vbEpuRendementForfaitair);
    ASSERT_EQ(read->Count(), 2);
    // The references come back from the stream as they were, so a lookup by reference still finds
    // the same fan in the copy.
    EXPECT_EQ(read->GetItems(0)->GetReference(), 1);
    EXPECT_EQ(read->GetItems(1)->GetAantal(), 3);
    // The method is written by the name of its enumerator, not its number, so renaming an
    // enumerator changes the text form.
    EXPECT_TRUE(TextOf(root).contains(QStringLiteral("VentilatorBepaling = vbEpuRendementForfaitair")));
}

} // namespace
