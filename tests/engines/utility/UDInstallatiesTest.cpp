// The heating, cooling and humidification systems: what a new one holds, the look-up of heat delivered by
// another party, the run-time system efficiency and the moisture figure.
#include "EpuTestRoot.h"

#include "engines/utility/UDBev.h"
#include "engines/utility/UDKoel.h"
#include "engines/utility/UDVerw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UdInstallaties : public EpuTreeTest {};

TEST_F(UdInstallaties, ANewHeatingListHoldsOneSystemWithTheNextReference)
{
    auto *systemen = root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
    ASSERT_EQ(systemen->Count(), 1);
    TEpuVerwarmingsSysteemData &systeem = *systemen->GetItems(0);
    EXPECT_EQ(systeem.GetOmschrijving(), QStringLiteral("Verwarmingssysteem 1"));
    // The list draws the number for the system it makes by itself; with nothing else under the
    // root that is 1.
    EXPECT_EQ(systeem.GetReference(), 1);
    EXPECT_EQ(systemen->GetItemsRef(1), &systeem);
    ASSERT_NE(systeem.GetPreferent(), nullptr);
    ASSERT_NE(systeem.GetNietPreferent(), nullptr);
    EXPECT_EQ(systeem.GetPreferent()->GetName(), QStringLiteral("Preferent"));
    EXPECT_EQ(systeem.GetNietPreferent()->GetName(), QStringLiteral("NietPreferent"));
    EXPECT_EQ(systeem.GetPreferent()->GetToestel(), 1);
    EXPECT_EQ(systeem.GetNietPreferent()->GetToestel(), 0);
    EXPECT_EQ(systeem.GetMethodeNdistr(), mnvForfaitair);

    // A second system is the energy module's to number.
    auto *tweede = systemen->CreateChild<TEpuVerwarmingsSysteemData>();
    // CreateChild draws no number for a later system, so a caller that wants to refer to it must
    // set one, for instance from root.NextReference().
    EXPECT_EQ(tweede->GetReference(), 0);
    EXPECT_EQ(tweede->GetOmschrijving(), QString());
}

TEST_F(UdInstallaties, ANewCoolingSystemHasItsFirstApplianceOnly)
{
    auto *koeling = root.CreateChild<TEpuKoelingData>(QStringLiteral("Koeling"));
    // Brings the tree into the calculated state, so the check after CreateChild can show that
    // adding a cooling system with its start values does not undo it.
    root.Calculate();
    auto *systeem = koeling->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(systeem->GetReference(), 0);
    ASSERT_NE(systeem->GetEersteToestel(), nullptr);
    ASSERT_NE(systeem->GetTweedeToestel(), nullptr);
    EXPECT_EQ(systeem->GetEersteToestel()->GetName(), QStringLiteral("EersteToestel"));
    EXPECT_EQ(systeem->GetTweedeToestel()->GetName(), QStringLiteral("TweedeToestel"));
    EXPECT_EQ(systeem->GetEersteToestel()->GetToestel(), 1);
    EXPECT_EQ(systeem->GetTweedeToestel()->GetToestel(), 0);
}

TEST_F(UdInstallaties, TheCoolingPartHoldsItsFiveListsInOrder)
{
    auto *koeling = root.CreateChild<TEpuKoelingData>(QStringLiteral("Koeling"));
    QStringList namen;
    for (TEpComponent *child : koeling->Components())
        namen << child->GetName();
    // QStringList compares the count and the order as well as the names, so a list added or moved
    // in the cooling part fails here.
    EXPECT_EQ(namen, QStringList({"MachinesCompressie", "MachinesAbsorptie", "MachinesOpslag",
                                  "MachinesWarmtepomp", "Koelmachines"}));
    EXPECT_EQ(koeling->GetMachinesCompressie()->Count(), 0);
    EXPECT_EQ(koeling->GetMachinesAbsorptie()->Count(), 0);
    EXPECT_EQ(koeling->GetMachinesOpslag()->Count(), 0);
    EXPECT_EQ(koeling->GetMachinesWarmtepomp()->Count(), 0);
    EXPECT_EQ(koeling->GetKoelmachines()->Count(), 0);
    // Each list takes its own item class only.
    EXPECT_THROW(koeling->GetMachinesOpslag()->Add(std::make_unique<TEpuMachineCompressieData>(nullptr)),
                 EComponentError);
}

// GetExterneLevering: the first system whose preferent appliance has code 6.
struct LeveringCase {
    const char *name;
    std::vector<uint8_t> preferent;
    // Needs as many entries as preferent: the test loops over preferent.size() and indexes both
    // with the same i.
    std::vector<uint8_t> nietPreferent;
    int gevonden; // index of the system found, -1 for none
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of LeveringCase;
// a failing case is then shown by name and not as raw bytes.
void PrintTo(const LeveringCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdExterneLevering : public UdInstallaties, public ::testing::WithParamInterface<LeveringCase> {};

TEST_P(UdExterneLevering, FindsTheFirstSystemSuppliedByAnotherParty)
{
    const LeveringCase &c = GetParam();
    auto *systemen = root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
    // Removes the system a new list makes, so that index i in the list matches entry i of the case
    // and NoSystems really has none.
    systemen->Delete(0);
    for (std::size_t i = 0; i < c.preferent.size(); ++i) {
        auto *systeem = systemen->CreateChild<TEpuVerwarmingsSysteemData>();
        systeem->GetPreferent()->SetToestel(c.preferent[i]);
        systeem->GetNietPreferent()->SetToestel(c.nietPreferent[i]);
    }
    TEpuVerwarmingsSysteemData *expected = c.gevonden < 0 ? nullptr : systemen->GetItems(c.gevonden);
    EXPECT_EQ(systemen->GetExterneLevering(), expected);
    EXPECT_EQ(systemen->HasExterneLevering(), c.gevonden >= 0);
}

// OtherAppliances has code 6 at two non-preferent appliances and still finds nothing, so only the
// preferent one counts. With 6, 2, 6 both index 0 and index 2 qualify and the first wins.
INSTANTIATE_TEST_SUITE_P(Cases, UdExterneLevering,
                         ::testing::Values(LeveringCase{"NoSystems", {}, {}, -1},
                                           LeveringCase{"OtherAppliances", {1, 5, 11}, {6, 6, 0}, -1},
                                           LeveringCase{"One", {1, 6}, {0, 0}, 1},
                                           LeveringCase{"TwoGiveTheFirst", {6, 2, 6}, {0, 0, 0}, 0}),
                         [](const ::testing::TestParamInfo<LeveringCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(UdInstallaties, TheSystemEfficiencyOfHeatingIsSuppliedAtRunTime)
{
    auto *systemen = root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
    TEpuVerwarmingsSysteemData &systeem = *systemen->GetItems(0);
    root.Calculate();
    // A changed value drops the calculated state; the getter two lines on then runs the
    // calculation, the second run after the explicit one.
    systeem.SetNsysVerw(0.85);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(systeem.GetNsysVerw(), 0.85);
    EXPECT_EQ(root.Runs(), 2);
    // Setting the value it already has is no change and leaves the calculation valid.
    systeem.SetNsysVerw(0.85);
    EXPECT_TRUE(root.GetCalculated());
    // Not streamed: a copy has none.
    systeem.SetNcircVerw(0.97);
    // Clone hands back the base class, hence the cast, which throws if the type is wrong. The 0.97
    // shows that streamed values do get copied, so the 0.0 does not come from an empty clone.
    const std::unique_ptr<TEpBaseData> kopie = systeem.Clone();
    auto &gekopieerd = dynamic_cast<TEpuVerwarmingsSysteemData &>(*kopie);
    EXPECT_EQ(gekopieerd.GetNsysVerw(), 0.0);
    EXPECT_DOUBLE_EQ(gekopieerd.GetNcircVerw(), 0.97);
}

TEST_F(UdInstallaties, TheEfficienciesOfAnApplianceAreReadThroughTheCalculation)
{
    auto *systemen = root.CreateChild<TEpuVerwarmingsSystemenData>(QStringLiteral("Verwarmingssystemen"));
    TEpuVerwarmingsToestelData &toestel = *systemen->GetItems(0)->GetPreferent();
    toestel.SetToestel(11);
    toestel.SetNopwVerw(0.93);
    // Replaces inputs while the calculation runs. The first getter starts that run and returns
    // 0.925 instead of 0.93; the second finds the tree calculated, so the count stays at 1 even
    // though the callback calls setters.
    root.DuringCalculation = [&toestel](TEpuTestRoot &) {
        toestel.SetNopwVerw(0.925);
        toestel.SetBronCO2(1);
    };
    EXPECT_DOUBLE_EQ(toestel.GetNopwVerw(), 0.925);
    EXPECT_EQ(toestel.GetBronCO2(), 1);
    EXPECT_EQ(root.Runs(), 1);
}

// AVocht by the moisture recovery; it does not calculate.
struct VochtCase {
    uint8_t keuze;
    double aVocht;
};

class UdVocht : public UdInstallaties, public ::testing::WithParamInterface<VochtCase> {};

TEST_P(UdVocht, GivesTheMoistureFigureOfTheRecovery)
{
    auto *systemen = root.CreateChild<TEpuBevochtigingsSystemenData>(QStringLiteral("Bevochtigingssystemen"));
    auto *systeem = systemen->CreateChild<TEpuBevochtigingsSysteemData>();
    systeem->SetKeuzeVochtterug(GetParam().keuze);
    EXPECT_DOUBLE_EQ(systeem->GetAVocht(), GetParam().aVocht);
    EXPECT_EQ(root.Runs(), 0);
}

// Choice 0 gives 4, and 1 and 2 share 9.5. The choices 3 and 255, the largest uint8_t, give 0, so
// a value beyond those three is accepted without an error.
INSTANTIATE_TEST_SUITE_P(Cases, UdVocht,
                         ::testing::Values(VochtCase{0, 4}, VochtCase{1, 9.5}, VochtCase{2, 9.5},
                                           VochtCase{3, 0}, VochtCase{255, 0}));

} // namespace
