// The climatisation systems: what a new one holds and the reference numbers it draws, the air supply that
// takes the humidification along, and the floor areas of the building functions.
#include "EpuTestRoot.h"

#include "engines/utility/UDKlim.h"

#include <gtest/gtest.h>

namespace {

class UdKlim : public EpuTreeTest {
protected:
    // Makes the list on the first call and returns the same one after that; a second CreateChild
    // would put another list under the root and draw more numbers.
    TEpuKlimatiseringssystemenData &Systemen()
    {
        if (FSystemen == nullptr)
            FSystemen =
                root.CreateChild<TEpuKlimatiseringssystemenData>(QStringLiteral("Klimatiseringssystemen"));
        return *FSystemen;
    }
    TEpuKlimatiseringssysteemData &Systeem() { return *Systemen().GetItems(0); }

private:
    TEpuKlimatiseringssystemenData *FSystemen = nullptr;
};

TEST_F(UdKlim, ANewSystemHasOneSectorAndOneOfficeFunctionInIt)
{
    TEpuKlimatiseringssystemenData &systemen = Systemen();
    ASSERT_EQ(systemen.Count(), 1);
    TEpuKlimatiseringssysteemData &systeem = *systemen.GetItems(0);
    EXPECT_EQ(systeem.GetCode(), QStringLiteral("A"));
    EXPECT_EQ(systeem.GetOmschrijving(), QStringLiteral("Klimatiseringssysteem A"));
    QStringList namen;
    for (const TEpComponent *child : systeem.Components())
        namen << child->GetName();
    // The functions stand before the sectors among the children, although the numbers below show
    // that the sector is made first.
    EXPECT_EQ(namen, QStringList({"Functies", "Sectoren"}));

    ASSERT_EQ(systeem.GetSectoren()->Count(), 1);
    ASSERT_EQ(systeem.GetFuncties()->Count(), 1);
    const TEpuEnergiesectorData &sector = *systeem.GetSectoren()->GetItems(0);
    const TEpuGebouwfunctieData &functie = *systeem.GetFuncties()->GetItems(0);
    EXPECT_EQ(sector.GetCode(), QStringLiteral("1"));
    EXPECT_EQ(functie.GetCode(), QStringLiteral("1"));
    EXPECT_EQ(functie.GetGebouwfunctie(), 1);
    EXPECT_EQ(functie.GetBezettingsgraad(), 3);
    EXPECT_EQ(functie.GetRefSector(), sector.GetReference());
    EXPECT_EQ(functie.GetAgVerblijf(), -1.0);

    // The numbers in the order of making: the sector's three constructions, the sector, the function, and
    // the system last.
    const TEpuScheidingsconstructiesData &constructies = *sector.GetScheidingsConstructies();
    EXPECT_EQ(constructies.GetItems(0)->GetReference(), 1);
    EXPECT_EQ(constructies.GetItems(2)->GetReference(), 3);
    EXPECT_EQ(sector.GetReference(), 4);
    EXPECT_EQ(functie.GetReference(), 5);
    EXPECT_EQ(systeem.GetReference(), 6);
    EXPECT_EQ(systemen.GetItemsRef(6), &systeem);

    // A second system is the energy module's to name and number; it has its own sector and function.
    auto *tweede = systemen.CreateChild<TEpuKlimatiseringssysteemData>();
    EXPECT_EQ(tweede->GetReference(), 0);
    // The counter goes on from 6: the constructions of the second system's sector take 7 to 9, the
    // sector 10 and its function 11. The system itself draws none, hence its 0.
    EXPECT_EQ(tweede->GetSectoren()->GetItems(0)->GetReference(), 10);
    EXPECT_EQ(tweede->GetFuncties()->GetItems(0)->GetRefSector(), 10);
    EXPECT_EQ(tweede->GetFuncties()->GetItems(0)->GetReference(), 11);
}

TEST_F(UdKlim, NewFunctionsAndAssignedFunctionsPointNowhere)
{
    auto *functie = Systeem().GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
    // Unlike the function that comes with a system, one added later has no sector until
    // SetRefSector is called; -1 cannot be mistaken for a drawn number, as these start at 1.
    EXPECT_EQ(functie->GetRefSector(), -1);
    EXPECT_EQ(functie->GetAgVerblijf(), -1.0);
    EXPECT_EQ(functie->GetGebouwfunctie(), 0);
    ASSERT_NE(functie->GetAangewezenFuncties(), nullptr);
    EXPECT_EQ(functie->GetAangewezenFuncties()->GetName(), QStringLiteral("AangewezenFuncties"));
    auto *aangewezen = functie->GetAangewezenFuncties()->CreateChild<TEpuAangewezenfunctieData>();
    EXPECT_EQ(aangewezen->GetRefKlimSysteem(), -1);
    EXPECT_EQ(aangewezen->GetRefFunctie(), -1);
}

// KeuzeLuchttoevoer: changing it to 0 takes the humidification from every sector of the system.
struct LuchtCase {
    const char *name;
    uint8_t voor;
    uint8_t na;
    // Below 0 means the sectors keep their own numbers, 40 and 41; otherwise this is the value
    // expected in both of them.
    int32_t refBevochtigingNa;
    bool calculatedNa;
};

void PrintTo(const LuchtCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdKlimLucht : public UdKlim, public ::testing::WithParamInterface<LuchtCase> {};

TEST_P(UdKlimLucht, ClearsTheHumidificationOnlyWhenTheSupplyGoesToNone)
{
    const LuchtCase &c = GetParam();
    TEpuKlimatiseringssysteemData &systeem = Systeem();
    systeem.GetSectoren()->CreateChild<TEpuEnergiesectorData>();
    // Has to come before the references are set, since a change to 0 would clear them.
    systeem.SetKeuzeLuchttoevoer(c.voor);
    for (int i = 0; i < 2; ++i)
        systeem.GetSectoren()->GetItems(i)->SetRefBevochtiging(40 + i);
    // A sector of another system keeps its humidification.
    auto *ander = Systemen().CreateChild<TEpuKlimatiseringssysteemData>();
    ander->GetSectoren()->GetItems(0)->SetRefBevochtiging(50);
    root.Calculate();

    systeem.SetKeuzeLuchttoevoer(c.na);
    // Checked before the values are read, because a getter may run the calculation and bring the
    // flag back to true.
    EXPECT_EQ(root.GetCalculated(), c.calculatedNa);
    EXPECT_EQ(systeem.GetKeuzeLuchttoevoer(), c.na);
    // OneToNone expects 0 in both sectors; OneToTwo expects 40 and 41, which differ so that
    // mixed-up sectors would show.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(systeem.GetSectoren()->GetItems(i)->GetRefBevochtiging(),
                  c.refBevochtigingNa < 0 ? 40 + i : c.refBevochtigingNa);
    EXPECT_EQ(ander->GetSectoren()->GetItems(0)->GetRefBevochtiging(), 50);
}

// NoneStaysNone keeps 40 and 41 although the supply is 0: it is the change to 0 that clears, not
// the value. As nothing changes there, the calculation also stays valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdKlimLucht,
    ::testing::Values(LuchtCase{"OneToNone", 1, 0, 0, false}, LuchtCase{"NoneStaysNone", 0, 0, -1, true},
                      LuchtCase{"OneToTwo", 1, 2, -1, false}, LuchtCase{"NoneToOne", 0, 1, -1, false}),
    [](const ::testing::TestParamInfo<LuchtCase> &info) { return std::string(info.param.name); });

// AgKoel of a function: its AgVerw when its system cools, else 0; IsAlgemeneRuimte for function 12.
struct FunctieCase {
    uint8_t gebouwfunctie;
    bool koeling;
    double agVerw;
    double agKoel;
    bool algemeen;
};

class UdKlimFunctie : public UdKlim, public ::testing::WithParamInterface<FunctieCase> {};

TEST_P(UdKlimFunctie, DerivesItsCooledAreaAndKind)
{
    const FunctieCase &c = GetParam();
    Systeem().SetKoelingAanwezig(c.koeling);
    TEpuGebouwfunctieData &functie = *Systeem().GetFuncties()->GetItems(0);
    functie.SetGebouwfunctie(c.gebouwfunctie);
    functie.SetAgVerw(c.agVerw);
    EXPECT_EQ(functie.GetAgKoel(), c.agKoel);
    EXPECT_EQ(functie.GetIsAlgemeneRuimte(), c.algemeen);
    // Both results are derived from the inputs on the spot, so reading them starts no calculation.
    EXPECT_EQ(root.Runs(), 0);
}

// The first two cases differ in cooling alone: an area of 250 gives 0 without it and 250 with it.
// The common space, 12, follows the same rule, and 11 shows that a neighbouring code is not taken
// for one.
INSTANTIATE_TEST_SUITE_P(Cases, UdKlimFunctie,
                         ::testing::Values(FunctieCase{1, false, 250, 0, false},
                                           FunctieCase{1, true, 250, 250, false},
                                           FunctieCase{12, true, 80.5, 80.5, true},
                                           FunctieCase{11, false, 0, 0, false}));

TEST_F(UdKlim, TheInputsTheCalculationRewritesAreReadThroughIt)
{
    TEpuKlimatiseringssysteemData &systeem = Systeem();
    TEpuGebouwfunctieData &functie = *systeem.GetFuncties()->GetItems(0);
    systeem.SetNSysVerw(0.9);
    functie.SetAgWoon(120);
    // The callback overwrites both inputs during the run. Reading NSysVerw starts it and gives
    // 0.85, not 0.9; AgWoon then reads 0, not 120, from the same run, so the count is 1.
    root.DuringCalculation = [&](TEpuTestRoot &) {
        systeem.SetNSysVerw(0.85);
        functie.SetAgWoon(0);
    };
    EXPECT_EQ(systeem.GetNSysVerw(), 0.85);
    EXPECT_EQ(functie.GetAgWoon(), 0.0);
    EXPECT_EQ(root.Runs(), 1);
}

} // namespace
