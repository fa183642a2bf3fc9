// Mobility of a utility building: travel per employee, the user's corrections, streaming and the form.
#include "modules/VdMobModuleU.h"

#include "catalogue/VdResData.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "modules/VdFMobU.h"
#include "support/NodeStreamBytes.h"
#include "support/NodeTestTree.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Data is declared before Scenario, so it is destroyed after it. Scenario owns the module as a
// kid, and the module therefore goes while the coefficient data it was handed still exists.
// Swapping the two members would break that order.
struct UtilityFixture {
    explicit UtilityFixture(double werknemers = 50)
        : Data(nullptr, ptNH), Scenario(nullptr, QStringLiteral("Kantoor ontwerp"))
    {
        auto module = std::make_unique<TMob_U_UI>(&Scenario);
        // The plain pointer is taken before the move, because the unique_ptr is empty once
        // InsertKid has it. Module borrows the node and must not delete it.
        Module = module.get();
        Scenario.InsertKid(std::move(module));
        Module->SetMobData(&Data);
        Module->SetPeopleCnt(werknemers);
    }

    TResultDataMobGeb &Result() { return *Module->MobResult(); }

    TMobData Data;
    TTestNode Scenario;
    TMob_U_UI *Module = nullptr;
};

// Streams one node in the text form and returns the text. The writer takes ownership of the
// buffer, so the plain pointer kept beside it may be used while the writer lives; the bytes are
// taken after Save and before the function returns.
QString WrittenAsText(const TDataNode &node)
{
    auto owned = std::make_unique<QBuffer>();
    QBuffer *buffer = owned.get();
    buffer->open(QIODevice::ReadWrite);
    auto writer = TWriterFactory::CreateFromTextStream(std::move(owned));
    node.WriteToStream(*writer);
    writer->Save();
    // The text form is UTF-16.
    const QByteArray bytes = buffer->data();
    // fromUtf16 counts 16-bit units where the buffer counts bytes, hence the halving: 200 bytes
    // are 100 units.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

} // namespace

// Noord-Holland grade 2, 50 employees (the row for 10 to 99), every answer "gemiddeld":
// trips 0.3005 - 0.0159 = 0.2846 by car and 0.0852 - 0.0093 = 0.0759 by public transport, distances
// 23.5 - 0.7391 = 22.7609 km and 36.2 - 0.261 = 35.939 km; Ea(22.7609) = 2.33 + 2.7609 x 0.12 / 17.5;
// per employee car 15.2157985 and public transport 0.988 x 0.0759 x 35.939 = 2.6950369 MJ per day.
TEST(MobUtility, AnOfficeOfFiftyEmployeesGivesTheDailyFigures)
{
    UtilityFixture f(50);
    f.Module->Calculate();

    // Index 0 is the car and index 1 public transport; bicycle and walking follow at 2 and 3. This
    // order in memory differs from the order in the files.
    EXPECT_NEAR(f.Module->GetCorrRit()[0], 0.2846, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrAfst()[1], 35.939, 1e-12);
    EXPECT_NEAR(f.Result().GetMobiliteit()[0], 15.2157985, 1e-7);
    EXPECT_NEAR(f.Result().GetMobiliteit()[1], 2.6950369, 1e-7);
    // The building's daily figure is the figure per employee times the head count: 50 x
    // 15.21579855 = 760.7899275.
    EXPECT_NEAR(f.Module->GetEnGebTotAuto(), 760.7899275, 1e-6);
    EXPECT_NEAR(f.Module->GetEnGebTotOV(), 134.7518429, 1e-6);
    // The year counts 365 days: 895.5417704 x 365 is about 326872.75. The tolerance is wider here
    // because errors grow with the days: two daily figures off by 1e-6 each may differ by 7.3e-4
    // in a year.
    EXPECT_NEAR(f.Result().GetEnGebrTot(), (760.7899275 + 134.7518429) * 365, 1e-3);
    EXPECT_EQ(f.Result().GetAantal(), 50);
    // No corrections were set, so the corrected trips and distances reported here equal the plain
    // averages.
    EXPECT_EQ(f.Result().GetGemRitten(), f.Module->GetCorrRit());
    EXPECT_EQ(f.Result().GetGemAfstand(), f.Module->GetCorrAfst());
    EXPECT_EQ(f.Result().GetProvincie(), QStringLiteral("Noord-Holland"));
    // The result carries the description of the scenario, not the module's own "Mobiliteit".
    EXPECT_EQ(f.Result().GetDescription(), QStringLiteral("Kantoor ontwerp"));
}

TEST(MobUtility, TripCorrectionsCorrectTripsAndDistanceCorrectionsDistances)
{
    UtilityFixture f(50);
    // Corrections are added to the averages: trips become 0.3846 and 0.0959, distances 20.7609 and
    // 40.939 km. The two sets differ widely in size, so a mix-up between trips and distances
    // cannot pass.
    f.Module->SetCorrectieRitten({0.1, 0.02, 0.0, 0.0});
    f.Module->SetCorrectieAfstand({-2.0, 5.0, 0.0, 0.0});
    f.Module->Calculate();
    EXPECT_NEAR(f.Module->GetCorrRit()[0], 0.2846 + 0.1, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrRit()[1], 0.0759 + 0.02, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrAfst()[0], 22.7609 - 2.0, 1e-12);
    EXPECT_NEAR(f.Module->GetCorrAfst()[1], 35.939 + 5.0, 1e-12);
}

TEST(MobUtility, FilesKeepTheirKeysForBothCorrections)
{
    UtilityFixture f;
    // The eight values differ, so each expected line identifies one correction. They are exact
    // binary fractions, which keeps their decimal text short and free of rounding.
    f.Module->SetCorrectieRitten({0.125, 0.25, 0.375, 0.5});
    f.Module->SetCorrectieAfstand({1.5, 2.5, 3.5, 4.5});
    const QString text = WrittenAsText(*f.Module);
    // Trip corrections are stored under "CorrAfstandPerRit...", distance corrections under
    // "CorrAantalRitten...", in the order car, bicycle, walking, public transport.
    const QStringList expected = {"CorrAantalRittenAuto=1.5",    "CorrAantalRittenFiets=3.5",
                                  "CorrAantalRittenLopen=4.5",   "CorrAantalRittenOV=2.5",
                                  "CorrAfstandPerRitAuto=0.125", "CorrAfstandPerRitFiets=0.375",
                                  "CorrAfstandPerRitLopen=0.5",  "CorrAfstandPerRitOV=0.25"};
    // Frequentie is the last of the ten answers in the file, so the search starts there and the
    // corrections have to come after it.
    qsizetype position = text.indexOf(QStringLiteral("Frequentie="));
    ASSERT_GE(position, 0);
    for (const QString &line : expected) {
        // Each search starts where the previous line was found, which checks the order of the keys
        // as well as their presence.
        const qsizetype found = text.indexOf(line, position);
        EXPECT_GT(found, position) << line.toStdString();
        // indexOf gives -1 for a missing line. Taking the larger position keeps the search where
        // it was, so one missing key is reported without upsetting the look-up of the next ones.
        position = std::max(position, found);
    }
}

TEST(MobUtility, StreamsAnswersAndCorrections)
{
    UtilityFixture source;
    // None of the ten answers is 0, the value a new node starts with, so an answer that is not
    // read back shows up in the comparison.
    TMobUAnswers answers{2, 1, 3, 5, 2, 1, 2, 1, 2, 1};
    source.Module->SetAnswers(answers);
    source.Module->SetCorrectieRitten({0.1, 0.2, 0.3, 0.4});
    source.Module->SetCorrectieAfstand({-1, -2, -3, -4});

    UtilityFixture target;
    ReadNodeBytes(*target.Module, WriteNodeBytes(*source.Module));
    EXPECT_EQ(target.Module->GetAnswers(), answers);
    // Compared without a tolerance: a value such as 0.1 has to return from the stream as the very
    // same double.
    EXPECT_EQ(target.Module->GetCorrectieRitten(), (TVervoersData{0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(target.Module->GetCorrectieAfstand(), (TVervoersData{-1, -2, -3, -4}));
}

TEST(MobUtility, OlderFilesHaveNoCorrections)
{
    // A file of version 113 holds the answers only.
    UtilityFixture source;
    source.Module->SetAnswers({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The writer works on the buffer by reference and lives in its own block, so it is gone
        // before the bytes are read below.
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->StartSection(QStringLiteral("TMob_U"), QString());
        writer->WriteInteger(7, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Mobiliteit"), QStringLiteral("Description"));
        writer->WriteBoolean(false, QStringLiteral("Visible"));
        // The keys stand in file order and end at Frequentie, after which a newer file continues
        // with the eight corrections.
        for (const char *key : {"ParkeerAantal", "BereikFietspaden", "BereikOV", "OmgGebouw", "EigFietsStall",
                                "AfstNSStation", "AfstOVHalte", "GebrAuto", "EigParkeerPl", "Frequentie"})
            writer->WriteInteger(1, QString::fromLatin1(key));
        writer->EndSection();
    }
    UtilityFixture target;
    // The nines show that reading an old file sets the trip corrections to zero. Had reading just
    // skipped the absent fields, the node would keep what it held before.
    target.Module->SetCorrectieRitten({9, 9, 9, 9});
    ReadNodeBytes(*target.Module, buffer.data(), QStringLiteral("VDFL113"));
    EXPECT_EQ(target.Module->GetAnswers(), (TMobUAnswers{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(target.Module->GetCorrectieRitten(), (TVervoersData{0, 0, 0, 0}));
    EXPECT_EQ(target.Module->GetCorrectieAfstand(), (TVervoersData{0, 0, 0, 0}));
}

TEST(MobUtility, AnotherSectionIsRefused)
{
    UtilityFixture f;
    TTestNode other(nullptr, QStringLiteral("x"));
    // The bytes hold the section of another kind of node. Reading them has to throw, so that
    // foreign fields do not end up as answers.
    EXPECT_THROW(ReadNodeBytes(*f.Module, WriteNodeBytes(other)), ERWInvalidHeader);
}

TEST(MobUtility, ACorrectionBelowZeroLeavesTheSmallestValue)
{
    UtilityFixture f;
    f.Module->SetCorrectieRitten({-1.0, 0.0, 0.0, 0.0});
    f.Module->Calculate();
    // The sum would be 0.2846 - 1.0 = -0.7154 trips. A negative count is replaced by 1e-20, not by
    // 0.
    EXPECT_EQ(f.Module->GetCorrRit()[0], 1e-20);
    // With 1e-20 trips the car still gives a tiny figure, about 50 x 1e-20 x 53.46 = 2.7e-17, so
    // the test compares with a bound and not with zero.
    EXPECT_LT(f.Module->GetEnGebTotAuto(), 1e-15);
}

TEST(MobUtility, WithoutEmployeesTheFiguresPerEmployeeRemain)
{
    UtilityFixture f(0);
    f.Module->Calculate();
    // Fewer than 10 employees: car trips 0.3005 - 0.0415.
    EXPECT_NEAR(f.Module->GetCorrRit()[0], 0.3005 - 0.0415, 1e-12);
    // The figure per employee is not the total divided by the head count: it stays above zero
    // while the total is zero, and no division by zero arises.
    EXPECT_GT(f.Result().GetMobiliteit()[0], 0.0);
    EXPECT_EQ(f.Result().GetEnGebrAuto(), 0.0);
    EXPECT_EQ(f.Result().GetAantal(), 0.0);
}

TEST(MobUtility, EmployeesAreRoundedHalvesToEven)
{
    // 9.5 rounds to 10 (the middle row), 10.5 to 10, 99.5 to 100 (the last row); -3 counts as many.
    for (const auto &[count, carTrips] :
         {std::pair{9.5, 0.3005 - 0.0159}, std::pair{10.5, 0.3005 - 0.0159}, std::pair{99.5, 0.3005 + 0.0364},
          std::pair{-3.0, 0.3005 + 0.0364}, std::pair{1e12, 0.3005 + 0.0364}}) {
        // A fresh fixture for each count. Cutting off the decimals would put 9.5 in the row below
        // 10 (0.2590 trips) and 99.5 in the middle row (0.2846) where 0.3369 is expected; 1e12
        // does not fit a 32-bit integer and still has to reach the last row.
        UtilityFixture f(count);
        f.Module->Calculate();
        EXPECT_NEAR(f.Module->GetCorrRit()[0], carTrips, 1e-12) << count;
    }
}

TEST(MobUtility, WithoutCoefficientDataNoTravelCounts)
{
    UtilityFixture f;
    // Takes away the data the fixture supplied. Calculate then has to run through with zero
    // averages, which make the energy figures zero as well.
    f.Module->SetMobData(nullptr);
    f.Module->Calculate();
    EXPECT_EQ(f.Module->GetEnGebTotAuto(), 0.0);
    EXPECT_EQ(f.Result().GetEnGebrTot(), 0.0);
    EXPECT_EQ(f.Module->GemiddeldeRitten(), (TVervoersData{0, 0, 0, 0}));
}

TEST(MobUtility, AReferenceAnswersAverageEverywhereAndKeepsTheCorrections)
{
    UtilityFixture f;
    f.Module->SetAnswers({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    f.Module->SetCorrectieRitten({0.5, 0, 0, 0});
    f.Module->GenRefModuleKantoor(TRefInvoerFields());
    // A default TMobUAnswers holds ten zeros, and 0 is the code of "gemiddeld" in the combos. The
    // reference overwrites the ones set above but leaves the user's 0.5 alone.
    EXPECT_EQ(f.Module->GetAnswers(), TMobUAnswers{});
    EXPECT_EQ(f.Module->GetCorrectieRitten()[0], 0.5);
}

TEST(MobUtility, IsMadeHiddenWithAFixedDescription)
{
    UtilityFixture f;
    EXPECT_FALSE(f.Module->GetVisible());
    EXPECT_FALSE(f.Module->GetCanChangeDescription());
    EXPECT_EQ(f.Module->GetDescription(), QStringLiteral("Mobiliteit"));
    EXPECT_EQ(f.Module->GetHelpContext(), 1502);
    EXPECT_EQ(f.Module->GetAnswers(), TMobUAnswers{});
}

// ---- The form -------------------------------------------------------------------------------------------

namespace {

// Adds a form bound to the module. Form belongs to the derived struct, so it is built after the
// module and destroyed before it.
struct UtilityFormFixture : UtilityFixture {
    UtilityFormFixture() : UtilityFixture(50)
    {
        Module->Form = &Form;
        // Ties the form's change event to this node; without it a pick in a combo would not reach
        // the module.
        Module->SetActions();
        Module->FillForm();
    }

    // Gives null when the form has no child with this name and this type, so a renamed control
    // shows up as a null pointer in the tests.
    template <class T> T *Control(const char *name) { return Form.findChild<T *>(QString::fromLatin1(name)); }

    Tfrm_MobU Form;
};

} // namespace

TEST(MobUtilityForm, ShowsTheAveragesWithoutCorrectionAsReadOnly)
{
    UtilityFormFixture f;
    f.Module->SetCorrectieRitten({0.1, 0, 0, 0});
    // The fixture filled the form before the correction was set, so it has to be filled again to
    // show it.
    f.Module->FillForm();
    auto *ritten = f.Control<TTolvernDoubleEdit>("edtRittenAuto");
    auto *correctie = f.Control<TTolvernDoubleEdit>("edtCorrRittenAuto");
    ASSERT_NE(ritten, nullptr);
    ASSERT_NE(correctie, nullptr);
    EXPECT_NEAR(ritten->GetValue(), 0.2846, 1e-9);
    EXPECT_TRUE(ritten->GetReadOnly());
    EXPECT_NEAR(correctie->GetValue(), 0.1, 1e-9);
    // The lowest correction allowed is minus the average, the point at which the corrected number
    // of trips reaches zero.
    EXPECT_NEAR(correctie->GetMinValue(), -0.2846, 1e-9);
    EXPECT_NEAR(f.Control<TTolvernDoubleEdit>("edtAfstandOV")->GetValue(), 35.939, 1e-9);
}

TEST(MobUtilityForm, ReadsAnswersAndCorrectionsBack)
{
    UtilityFormFixture f;
    f.Form.SetOmgGebouw(3);
    f.Form.SetBereikOV(2);
    f.Form.SetCorrectieRitten({0.01, 0.02, 0.03, 0.04});
    f.Form.SetCorrectieAfstand({1, 2, 3, 4});
    ASSERT_TRUE(f.Module->ReadForm());
    EXPECT_EQ(f.Module->GetAnswers().OmgGebouw, 3);
    EXPECT_EQ(f.Module->GetAnswers().BereikOV, 2);
    EXPECT_EQ(f.Module->GetCorrectieRitten(), (TVervoersData{0.01, 0.02, 0.03, 0.04}));
    EXPECT_EQ(f.Module->GetCorrectieAfstand(), (TVervoersData{1, 2, 3, 4}));
}

TEST(MobUtilityForm, ACorrectionBelowMinusTheAverageIsRefused)
{
    UtilityFormFixture f;
    auto *correctie = f.Control<TTolvernDoubleEdit>("edtCorrRittenAuto");
    correctie->setText(QStringLiteral("-1"));
    // In a QLineEdit setText clears the modified flag, so the flag is set afterwards to make the
    // text count as typed.
    correctie->setModified(true);
    // A valid change next to the bad correction: ReadForm has to refuse the whole form, so this
    // answer must not reach the node either.
    f.Form.SetOmgGebouw(3);
    EXPECT_FALSE(f.Module->ReadForm());
    EXPECT_EQ(f.Module->GetAnswers().OmgGebouw, 0);
    EXPECT_EQ(f.Module->GetCorrectieRitten()[0], 0.0);
}

TEST(MobUtilityForm, NoOwnParkingDisablesTheNumberOfPlacesButKeepsItsAnswer)
{
    UtilityFormFixture f;
    auto *aantal = f.Control<TtolvernComboBox>("cbxParkeerAantal");
    f.Form.SetParkeerAantal(2);
    f.Form.SetEigParkeerPl(2); // "afwezig"
    EXPECT_FALSE(aantal->isEnabled());
    // ReadForm also reads the disabled combo, which is how the answer 2 survives while the control
    // is locked.
    ASSERT_TRUE(f.Module->ReadForm());
    EXPECT_EQ(f.Module->GetAnswers().ParkeerAantal, 2);
    f.Form.SetEigParkeerPl(1); // "aanwezig"
    EXPECT_TRUE(aantal->isEnabled());
    // Filling the form keeps the rule.
    f.Module->SetAnswers({2, 0, 0, 0, 0, 0, 0, 0, 2, 0});
    f.Module->FillForm();
    EXPECT_FALSE(aantal->isEnabled());
}

TEST(MobUtilityForm, AChangeRecalculatesAndRefillsTheAverages)
{
    UtilityFormFixture f;
    auto *combo = f.Control<TtolvernComboBox>("cbxGebrAuto");
    combo->setCurrentIndex(1); // "noodzakelijk voor beroepsuitoefening"
    // Qt emits activated for a user's pick and not for setCurrentIndex, so the test emits it. The
    // handler then reads the form, recalculates and refills it without further calls from here.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(f.Module->GetAnswers().GebrAuto, 1);
    EXPECT_NEAR(f.Control<TTolvernDoubleEdit>("edtRittenAuto")->GetValue(), 0.2846 + 0.0412, 1e-9);
    EXPECT_GT(f.Result().GetEnGebrAuto(), 0.0);
}

TEST(MobUtilityForm, CombosOfferTheChoiceListsInOrder)
{
    UtilityFormFixture f;
    auto *combo = f.Control<TtolvernComboBox>("cbxBereikOV");
    // The index of an item is the answer's code, which is also what the files store as an integer.
    // Reordering a list would change the meaning of saved answers.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("gemiddeld"));
    EXPECT_EQ(combo->itemText(3), QStringLiteral("slecht (reistijd OV/auto >= 2.0)"));
    EXPECT_EQ(f.Control<TtolvernComboBox>("cbxOmgGebouw")->count(), 6);
}

TEST(MobUtilityForm, ANodeThatGoesTakesOnlyItsOwnBindingOfTheForm)
{
    Tfrm_MobU form;
    auto *combo = form.findChild<TtolvernComboBox *>(QStringLiteral("cbxGebrAuto"));
    auto *ritten = form.findChild<TTolvernDoubleEdit *>(QStringLiteral("edtRittenAuto"));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(ritten, nullptr);
    // Held by a pointer so that the node can be destroyed in the middle of the test. The form is
    // declared earlier and outlives both nodes.
    auto kept = std::make_unique<UtilityFixture>();
    kept->Module->Form = &form;
    {
        // Bound first, then the kept node binds: the one that goes leaves the kept node's binding alone.
        UtilityFixture gone;
        gone.Module->Form = &form;
        gone.Module->SetActions();
        kept->Module->SetActions();
    }
    combo->setCurrentIndex(1); // "noodzakelijk voor beroepsuitoefening"
    Q_EMIT combo->activated(1);
    EXPECT_EQ(kept->Module->GetAnswers().GebrAuto, 1);
    EXPECT_NEAR(ritten->GetValue(), 0.2846 + 0.0412, 1e-9);

    // With the last bound node gone a change reaches no node: nothing fills the form again.
    kept.reset();
    // The 7 is a marker: a node that still listened would refill the form and overwrite it with
    // the average.
    ritten->setText(QStringLiteral("7"));
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    EXPECT_EQ(ritten->text(), QStringLiteral("7"));
}
