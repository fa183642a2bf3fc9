// EnWijkTest.cpp
#include "energy/VdEnWijk.h"

#include "catalogue/VdDataUnit.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnergiemix.h"
#include "energy/VdFEnWijkEpl.h"
#include "energy/VdResDataEn.h"

#include "EnTestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>

#include <memory>

namespace {

// The pointer returned is the list's own entry, not a copy. That is why tests can compare choices
// by address and why a factor set through it is seen wherever the same entry is chosen.
TCFactor *Item(const TStringList &list, int index)
{
    return list.Object<TCFactor>(index);
}
// Relies on the user-defined supply being the last entry of its list, whatever the list's length.
// Its position says nothing about its stored id, which is 0.
TCFactor *Anders(const TStringList &list)
{
    return Item(list, list.Count() - 1);
}

// The "anders" factors are shared by the whole program; every test leaves them at 0 again.
class AndersGuard {
public:
    // Resetting in a destructor also covers a test that stops early at a failed ASSERT, because
    // the fixture is still destroyed. Without it, a factor typed in one test would leak into the
    // next.
    ~AndersGuard()
    {
        Anders(ElektriciteitOpwekkingList)->SetCFactor(0);
        Anders(GasOpwekkingList)->SetCFactor(0);
        Anders(WarmteOpwekkingList)->SetCFactor(0);
    }
};

// An energy result whose per-unit factors are all 1, so that costs show.
template <class Base> class TUnitResult : public Base {
protected:
    // Ignores both aspect and index, so a cost depends only on energy, mix and price. As a
    // template, the same override serves a building's result and the neighbourhood's.
    double MilieuFactor(TMilieuAspect, int) const override { return 1.0; }
};

// A building's energy module that answers given building-bound energy.
class TFakeEnModule : public TEnModule {
public:
    using TEnModule::TEnModule;
    // The braces zero both arrays, so a building whose test sets no building-bound energy adds
    // nothing to either side of the EPL. The tests place electricity in element 1, gas in 2 and
    // heat in 3.
    TEnGebrArray Keuze{};
    TEnGebrArray Referentie{};
    TEnGebrArray GetBgebouwKeuze() override { return Keuze; }
    TEnGebrArray GetBgebouwReferentie() override { return Referentie; }
};

// A dwelling or utility scenario as far as the neighbourhood's energy module reads one.
class TFakeGebouw : public TDataNode, public IEnWijkGebouwScenario {
public:
    // The raw pointer is taken before the move, because InsertKid receives ownership of the
    // module. En then stays usable for as long as this node keeps its kid.
    TFakeGebouw(TDataNode *parent, bool woning, const QString &name) : TDataNode(parent), Woning(woning)
    {
        SetDescription(name);
        auto module = std::make_unique<TFakeEnModule>(this);
        En = module.get();
        InsertKid(std::move(module));
    }
    // Energy of one building, valued with unit factors through mix.
    void SetEnergie(double kwh, double m3, double gj, const TEnergieMix *mix = nullptr)
    {
        // The mix and the amounts must be in place before CalcMilieuKosten, which derives the
        // costs from them. Only the finished result is handed to the module, replacing any earlier
        // one. The amounts are for one building; multiplying by the number of buildings is left to
        // the neighbourhood's module.
        auto result = std::make_unique<TUnitResult<TResultDataEnGeb>>();
        result->SetEnergieMix(mix);
        result->SetEnergie(kwh, m3, gj);
        result->CalcMilieuKosten();
        En->SetResultData(std::move(result));
    }

    bool IsEnWoning() const override { return Woning; }
    int GetEnBuildingCount() const override { return Buildings; }
    int GetEnHouseHoldCount() const override { return Households; }
    double GetEnHabitantCount() const override { return Habitants; }
    int GetEnWorkerCount() const override { return Workers; }
    double GetEnSurfaceBVO() const override { return BVO; }
    TEnModule *GetEnWijkModule() const override { return En; }
    // A scenario without a separate source is its own source, so the caller gets a usable pointer
    // in both cases.
    const IEnWijkGebouwScenario *GetEnBron() const override { return Bron ? Bron : this; }

    bool Woning;
    int Buildings = 1;
    int Households = 1;
    double Habitants = 0.0;
    int Workers = 0;
    double BVO = 0.0;
    // Not owned: the kid list holds the module, and this typed pointer only spares the tests a
    // cast.
    TFakeEnModule *En = nullptr;
    const IEnWijkGebouwScenario *Bron = nullptr;
};

// A neighbourhood scenario: building scenarios and the energy module as kids.
class EnWijk : public ::testing::Test {
protected:
    // The energy module goes in as the first kid and buildings follow later, so Calculate has to
    // look up its siblings when it runs, not when it is constructed.
    void SetUp() override
    {
        Wijk = std::make_unique<TDataNode>(nullptr);
        Wijk->SetDescription(QStringLiteral("Wijk Noord"));
        auto module = std::make_unique<TENWijk_UI>(Wijk.get());
        Module = module.get();
        Wijk->InsertKid(std::move(module));
    }
    // The order of the calls is the order of the records: the first dwelling added is element 0 of
    // the dwelling arrays. Dwellings and utility buildings are numbered separately.
    TFakeGebouw *AddGebouw(bool woning, const QString &name)
    {
        auto gebouw = std::make_unique<TFakeGebouw>(Wijk.get(), woning, name);
        TFakeGebouw *raw = gebouw.get();
        Wijk->InsertKid(std::move(gebouw));
        return raw;
    }
    // Fetches the result anew on each call, so it also finds one that a test installed with
    // SetResultData. A reference kept from before such a swap must not be used.
    TResultDataEnWyk &Result() { return *Module->GetResultDataEnWyk(); }

    // Declared first and therefore destroyed last, after the neighbourhood and its module are
    // gone.
    AndersGuard Guard;
    std::unique_ptr<TDataNode> Wijk;
    TENWijk_UI *Module = nullptr;
};

// The factors 30, 15 and 6 checked here are the ones the EPL cases further down calculate with.
// GetResultDataEn is null while GetResultDataEnWyk is not, so code that wants a building's result
// gets none from a neighbourhood.
TEST_F(EnWijk, NewModuleIsHiddenWithTheFirstSupplyOfEachList)
{
    EXPECT_EQ(Module->ClassName(), QStringLiteral("TENWijk"));
    EXPECT_EQ(Module->GetDescription(), QStringLiteral("Energie (EPL)"));
    EXPECT_EQ(Module->GetHelpContext(), 1201);
    EXPECT_EQ(Module->GetImageId(), 23);
    EXPECT_FALSE(Module->GetVisible());
    EXPECT_FALSE(Module->GetCanChangeDescription());
    EXPECT_TRUE(Module->GetKidList().IsEmpty());
    ASSERT_NE(Module->GetResultDataEnWyk(), nullptr);
    EXPECT_EQ(Module->GetResultDataEn(), nullptr);
    EXPECT_EQ(Module->GetCFacEl()->GetDesc(), QStringLiteral("best beschikbare techniek"));
    EXPECT_EQ(Module->GetCFacEl()->GetCFactor(), 30);
    EXPECT_EQ(Module->GetCFacGas()->GetDesc(), QStringLiteral("aardgas"));
    EXPECT_EQ(Module->GetCFacGas()->GetCFactor(), 15);
    EXPECT_EQ(Module->GetCFacWarmte()->GetDesc(), QStringLiteral("WK-Steg 250 MWe"));
    EXPECT_EQ(Module->GetCFacWarmte()->GetCFactor(), 6);
}

// Energy totals multiply by the number of buildings: electricity is 30000 + 150000 + 5800 = 185800
// kWh, gas 8000 + 6000 = 14000 m3 and heat 36 GJ. The arrays per scenario keep the figures of one
// building.
TEST_F(EnWijk, SumsBuildingsAndAddsStreetLightingAndDrainage)
{
    TFakeGebouw *won = AddGebouw(true, QStringLiteral("Rijtjes"));
    won->Buildings = 10;
    won->Households = 2;
    won->Habitants = 2.5;
    won->SetEnergie(3000.0, 800.0, 0.0);
    TFakeGebouw *kantoor = AddGebouw(false, QStringLiteral("Kantoor"));
    kantoor->Buildings = 3;
    kantoor->BVO = 1000.0;
    kantoor->Workers = 40;
    kantoor->SetEnergie(50000.0, 2000.0, 12.0);

    Module->Calculate();

    const TResultDataEnWyk &r = Result();
    EXPECT_EQ(r.GetDescription(), QStringLiteral("Wijk Noord"));
    // 2.8 × 1000 (not times the 3 buildings) + 150 × 10 × 2 households.
    EXPECT_DOUBLE_EQ(r.GetVerlichBemaling(), 5800.0);
    EXPECT_DOUBLE_EQ(r.GetKwhEl(), 10 * 3000.0 + 3 * 50000.0 + 5800.0);
    EXPECT_DOUBLE_EQ(r.GetM3Gas(), 10 * 800.0 + 3 * 2000.0);
    EXPECT_DOUBLE_EQ(r.GetGJWar(), 3 * 12.0);

    ASSERT_EQ(r.GetWonArray().size(), 1u);
    EXPECT_EQ(r.GetWonArray()[0].Descr, QStringLiteral("Rijtjes"));
    EXPECT_EQ(r.GetWonArray()[0].Cnt, 10);
    // People per dwelling building are habitants times households, 2.5 × 2 = 5, without the 10
    // buildings. For a utility building it is the number of workers as given, 40.
    EXPECT_DOUBLE_EQ(r.GetWonArray()[0].PeopleCnt, 5.0);
    ASSERT_EQ(r.GetUBouwArray().size(), 1u);
    EXPECT_EQ(r.GetUBouwArray()[0].Descr, QStringLiteral("Kantoor"));
    EXPECT_EQ(r.GetUBouwArray()[0].Cnt, 3);
    EXPECT_DOUBLE_EQ(r.GetUBouwArray()[0].PeopleCnt, 40.0);
    EXPECT_EQ(r.GetKwhArrayW(), TDoubleArray{3000.0});
    EXPECT_EQ(r.GetM3ArrayW(), TDoubleArray{800.0});
    EXPECT_EQ(r.GetGJArrayW(), TDoubleArray{0.0});
    EXPECT_EQ(r.GetKwhArrayU(), TDoubleArray{50000.0});
    EXPECT_EQ(r.GetM3ArrayU(), TDoubleArray{2000.0});
    EXPECT_EQ(r.GetGJArrayU(), TDoubleArray{12.0});
}

// One scenario alone has 100000 × 30000 = 3000000000 households, above the signed 32-bit limit of
// 2147483647. The product must therefore be widened before multiplying, not afterwards.
TEST_F(EnWijk, HouseholdsBeyondTheIntegerRangeAreCountedExactly)
{
    // Counts the forms allow, whose product and sums do not fit 32 bits.
    for (int i = 0; i < 2; ++i) {
        TFakeGebouw *won = AddGebouw(true, QStringLiteral("Flat %1").arg(i));
        won->Buildings = 100000;
        won->Households = 30000;
    }
    // No energy is set on the dwellings, so the electricity total checked below rests on the
    // lighting allowance.
    Module->Calculate();
    // 150 kWh for each of the 6 000 000 000 households.
    EXPECT_DOUBLE_EQ(Result().GetVerlichBemaling(), 150.0 * 6e9);
    EXPECT_GT(Result().GetKwhEl(), 0.0);
}

// The first run gives 1000 + 2000 kWh plus 150 for the one household, 3150 in all. A second run
// that did not clear its totals would double that, and one that did not clear its arrays would
// give two records of each kind.
TEST_F(EnWijk, CalculatingAgainRebuildsTheResultInsteadOfAddingToIt)
{
    TFakeGebouw *won = AddGebouw(true, QStringLiteral("A"));
    won->SetEnergie(1000.0, 100.0, 1.0);
    AddGebouw(false, QStringLiteral("B"))->SetEnergie(2000.0, 0.0, 0.0);
    Module->Calculate();
    const double kwh = Result().GetKwhEl();
    Module->Calculate();
    EXPECT_DOUBLE_EQ(Result().GetKwhEl(), kwh);
    EXPECT_EQ(Result().GetWonArray().size(), 1u);
    EXPECT_EQ(Result().GetUBouwArray().size(), 1u);
    EXPECT_EQ(Result().GetVerdelingW().size(), 1u);
}

// The hidden scenario keeps its place in the arrays, so an index still matches the same scenario
// in each of them. Its name is filled in, but its count, people, costs and energy are 0.
TEST_F(EnWijk, HiddenDwellingGetsARecordOfZerosButStillEntersTheEpl)
{
    TFakeGebouw *zichtbaar = AddGebouw(true, QStringLiteral("Zichtbaar"));
    zichtbaar->Buildings = 2;
    zichtbaar->SetEnergie(1000.0, 100.0, 0.0);
    zichtbaar->En->Keuze = {0.0, 500.0, 250.0, 0.0, 0.0};
    zichtbaar->En->Referentie = {0.0, 500.0, 250.0, 0.0, 0.0};
    TFakeGebouw *verborgen = AddGebouw(true, QStringLiteral("Verborgen"));
    verborgen->Buildings = 5;
    verborgen->Households = 3;
    verborgen->SetEnergie(9999.0, 9999.0, 9999.0);
    verborgen->En->Keuze = {0.0, 500.0, 250.0, 0.0, 0.0};
    verborgen->En->Referentie = {0.0, 500.0, 250.0, 0.0, 0.0};
    // Hidden only after its energy is set, so the zeros below come from the visibility and not
    // from missing input.
    verborgen->SetVisible(false);

    Module->Calculate();

    const TResultDataEnWyk &r = Result();
    ASSERT_EQ(r.GetWonArray().size(), 2u);
    const TGebInfo &info = r.GetWonArray()[1];
    EXPECT_EQ(info.Descr, QStringLiteral("Verborgen"));
    EXPECT_EQ(info.Cnt, 0);
    EXPECT_EQ(info.PeopleCnt, 0.0);
    EXPECT_EQ(info.KostPJPObject, 0.0);
    EXPECT_EQ(info.KostPJTotaal, 0.0);
    EXPECT_EQ(r.GetKwhArrayW()[1], 0.0);
    EXPECT_EQ(r.GetM3ArrayW()[1], 0.0);
    // Only the visible scenario's two households light the streets.
    EXPECT_DOUBLE_EQ(r.GetVerlichBemaling(), 300.0);
    EXPECT_DOUBLE_EQ(r.GetKwhEl(), 2000.0 + 300.0);
    // Both enter the EPL: Ke 1000, Kg 500 against Re 1000, Rg 500.
    EXPECT_NEAR(r.GetEPL(), 10.0 - 4.0 * 37500.0 / 37400.0, 1e-12);
}

// The name becomes part of the generated test's name, so it must be unique and may hold only
// characters valid there. The arrays use the element order of the fake module.
struct EplCase {
    const char *name;
    TEnGebrArray keuze;
    TEnGebrArray referentie;
    double epl;
};

// Joining the fixture with the parameter interface gives each case a fresh neighbourhood with the
// default supplies.
class EnWijkEpl : public EnWijk, public ::testing::WithParamInterface<EplCase> {};

// Only the design is weighted with the supplies chosen in the module; the reference uses the fixed
// factors 29.9 and 15. Changing a default supply would therefore change the expected figures but
// not their divisor.
TEST_P(EnWijkEpl, WeighsDesignWithTheChosenFactorsAgainstTheReference)
{
    TFakeGebouw *won = AddGebouw(true, QStringLiteral("W"));
    won->En->Keuze = GetParam().keuze;
    won->En->Referentie = GetParam().referentie;
    Module->Calculate();
    EXPECT_NEAR(Result().GetEPL(), GetParam().epl, 1e-12);
}

// With A for the design and B for the reference, the EPL is 10 − 4 × A / B. The first case gives
// about 5.989, the heat case about 9.197, and a design of 0 gives the full 10. In the last case
// the reference holds only heat, which is not weighted, so B is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnWijkEpl,
    ::testing::Values(
        // A = 30 × 1000 + 15 × 500 = 37500, B = 29.9 × 1000 + 15 × 500 = 37400.
        EplCase{"Voorbeeld", {0, 1000, 500, 0, 0}, {0, 1000, 500, 0, 0}, 10.0 - 4.0 * 37500.0 / 37400.0},
        // Heat counts with factor 6 in the design; the reference heat is not used.
        EplCase{"Warmte", {0, 0, 0, 100, 0}, {0, 100, 0, 777, 0}, 10.0 - 4.0 * 600.0 / 2990.0},
        // Element 0 and 4 take no part.
        EplCase{"AndereElementen", {50, 0, 0, 0, 50}, {50, 100, 0, 0, 50}, 10.0},
        // No reference energy: no figure, and no division by zero.
        EplCase{"ReferentieNul", {0, 1000, 500, 0, 0}, {0, 0, 0, 1000, 0}, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

// Utility buildings add nothing to the weighted sums, so the reference stays 0 and no figure is
// given, even though this one has the same energy as the dwelling added next.
TEST_F(EnWijk, EplIsZeroWithOnlyUtilityBuildingsOrAHiddenNeighbourhood)
{
    TFakeGebouw *kantoor = AddGebouw(false, QStringLiteral("Kantoor"));
    kantoor->En->Keuze = {0, 1000, 500, 0, 0};
    kantoor->En->Referentie = {0, 1000, 500, 0, 0};
    Module->Calculate();
    EXPECT_EQ(Result().GetEPL(), 0.0);

    TFakeGebouw *won = AddGebouw(true, QStringLiteral("W"));
    won->En->Keuze = {0, 1000, 500, 0, 0};
    won->En->Referentie = {0, 1000, 500, 0, 0};
    Module->Calculate();
    // Shows that the dwelling did produce a figure, so that the 0 below can only come from hiding
    // the neighbourhood.
    EXPECT_NE(Result().GetEPL(), 0.0);
    Wijk->SetVisible(false);
    Module->Calculate();
    EXPECT_EQ(Result().GetEPL(), 0.0);
}

// Follows the costs from one building to the neighbourhood: cost per building, times the number of
// buildings, summed per kind, then divided into shares.
TEST_F(EnWijk, CostsSharesAndTheLightingCostComeFromTheResults)
{
    PriceScope prices(2.0);
    TEnergieMix mix;
    auto result = std::make_unique<TUnitResult<TResultDataEnWyk>>();
    result->SetEnergieMix(&mix);
    // Replaces the module's own result by one with unit factors and a mix. This must happen before
    // Calculate, which is expected to fill this object; with another one the costs below would not
    // match.
    Module->SetResultData(std::move(result));

    TFakeGebouw *a = AddGebouw(true, QStringLiteral("A"));
    a->Buildings = 3;
    a->SetEnergie(1000.0, 0.0, 0.0, &mix);
    TFakeGebouw *b = AddGebouw(true, QStringLiteral("B"));
    b->Buildings = 1;
    b->SetEnergie(3000.0, 0.0, 0.0, &mix);
    TFakeGebouw *u = AddGebouw(false, QStringLiteral("U"));
    u->BVO = 500.0;
    u->SetEnergie(2000.0, 100.0, 0.0, &mix);

    Module->Calculate();

    const TResultDataEnWyk &r = Result();
    const double kostA =
        a->En->GetResultData() ? a->En->ResultDataAs<TResultDataEn>()->GetMilieuKostTot() : 0.0;
    const double kostB = b->En->ResultDataAs<TResultDataEn>()->GetMilieuKostTot();
    // Stops the test if costs are 0, since the comparisons that follow would then hold without
    // proving anything.
    ASSERT_GT(kostA, 0.0);
    EXPECT_DOUBLE_EQ(r.GetWonArray()[0].KostPJPObject, kostA);
    EXPECT_DOUBLE_EQ(r.GetWonArray()[0].KostPJTotaal, 3 * kostA);
    EXPECT_DOUBLE_EQ(r.GetWonTotaal(), 3 * kostA + kostB);
    EXPECT_DOUBLE_EQ(r.GetUBouwTotaal(), u->En->ResultDataAs<TResultDataEn>()->GetMilieuKostTot());
    // 3 × 1000 and 1 × 3000 of the same carrier: equal shares.
    ASSERT_EQ(r.GetVerdelingW().size(), 2u);
    // Shares are percentages of the kind's own total, not of the whole neighbourhood. That is why
    // the single utility scenario has 100 while the two dwellings split another 100.
    EXPECT_NEAR(r.GetVerdelingW()[0], 50.0, 1e-9);
    EXPECT_NEAR(r.GetVerdelingW()[1], 50.0, 1e-9);
    EXPECT_EQ(r.GetVerdelingU(), TDoubleArray{100.0});

    // The allowance (2.8 × 500 + 150 × 4 = 2000 kWh) costs what 2000 kWh more electricity cost.
    EXPECT_DOUBLE_EQ(r.GetVerlichBemaling(), 2000.0);
    // Rebuilds the neighbourhood's energy by hand: 3 × 1000 + 3000 + 2000 = 8000 kWh without the
    // allowance and 10000 with it, both with 100 m3 of gas. The difference in electricity cost is
    // what the allowance must cost.
    TUnitResult<TResultDataEnGeb> zonder, met;
    zonder.SetEnergieMix(&mix);
    met.SetEnergieMix(&mix);
    zonder.SetEnergie(8000.0, 100.0, 0.0);
    met.SetEnergie(10000.0, 100.0, 0.0);
    ASSERT_GT(met.GetKostenPjEl(), zonder.GetKostenPjEl());
    EXPECT_NEAR(r.GetKostenVerlichBemaling(), met.GetKostenPjEl() - zonder.GetKostenPjEl(), 1e-9);
    EXPECT_GT(r.GetMilieuKostTot(), 0.0);
}

// With a total of 0 the share must be set to 0 explicitly. Dividing 0 by 0 would give NaN, which
// is equal to nothing and would fail here.
TEST_F(EnWijk, SharesAreZeroWhenTheKindCostsNothing)
{
    AddGebouw(true, QStringLiteral("A"))->SetEnergie(1000.0, 0.0, 0.0);
    AddGebouw(false, QStringLiteral("U"))->SetEnergie(1000.0, 0.0, 0.0);
    Module->Calculate();
    EXPECT_EQ(Result().GetVerdelingW(), TDoubleArray{0.0});
    EXPECT_EQ(Result().GetVerdelingU(), TDoubleArray{0.0});
}

// Energy is read from the source scenario, while the number of buildings and the area come from
// the kid: 2 × 7000 + 2.8 × 100 = 14280 kWh. The kid's own energy of 1 is there to show up if it
// were used.
TEST_F(EnWijk, NewUtilityBuildingCountsWithItsIndexScenario)
{
    TFakeGebouw bron(nullptr, false, QStringLiteral("index"));
    bron.SetEnergie(7000.0, 300.0, 2.0);
    TFakeGebouw *u = AddGebouw(false, QStringLiteral("Nieuwbouw"));
    u->Buildings = 2;
    u->BVO = 100.0;
    u->SetEnergie(1.0, 1.0, 1.0);
    u->Bron = &bron;
    Module->Calculate();
    EXPECT_EQ(Result().GetKwhArrayU(), TDoubleArray{7000.0});
    EXPECT_DOUBLE_EQ(Result().GetKwhEl(), 2 * 7000.0 + 280.0);
    EXPECT_DOUBLE_EQ(Result().GetM3Gas(), 600.0);
    // The area stays the kid's own.
    EXPECT_DOUBLE_EQ(Result().GetVerlichBemaling(), 280.0);
}

TEST_F(EnWijk, EmptyNeighbourhoodCalculatesToZero)
{
    Module->Calculate();
    EXPECT_EQ(Result().GetKwhEl(), 0.0);
    EXPECT_EQ(Result().GetVerlichBemaling(), 0.0);
    EXPECT_EQ(Result().GetEPL(), 0.0);
    EXPECT_TRUE(Result().GetWonArray().empty());
    // A module without a parent has no siblings to sum and no neighbourhood to take a name from,
    // and must still get through Calculate.
    TENWijk_UI alleen(nullptr);
    EXPECT_NO_THROW(alleen.Calculate());
}

// ---- Stream -------------------------------------------------------------------------------------------

TEST_F(EnWijk, StreamRoundTripKeepsChoicesAndTheUserFactor)
{
    // Each value differs from what the constructor sets, so a field that was not read back would
    // show.
    Module->SetCFacEl(Anders(ElektriciteitOpwekkingList));
    Anders(ElektriciteitOpwekkingList)->SetCFactor(20);
    Module->SetCFacGas(Item(GasOpwekkingList, 1));
    Module->SetCFacWarmte(Item(WarmteOpwekkingList, 4));
    Module->SetVisible(true);
    const QByteArray bytes = WriteNodeBytes(*Module);

    // The factor lives in the shared list entry, not in the module. Without this reset the copy
    // would find 20 there even if reading had restored nothing. It also means that loading a
    // module changes the factor for all others that chose this entry.
    Anders(ElektriciteitOpwekkingList)->SetCFactor(0);
    TENWijk_UI copy(nullptr);
    ReadNodeBytes(copy, bytes);
    EXPECT_EQ(copy.GetID(), Module->GetID());
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Energie (EPL)"));
    EXPECT_TRUE(copy.GetVisible());
    EXPECT_EQ(copy.GetCFacEl(), Anders(ElektriciteitOpwekkingList));
    EXPECT_EQ(copy.GetCFacEl()->GetCFactor(), 20);
    EXPECT_EQ(copy.GetCFacGas(), Item(GasOpwekkingList, 1));
    EXPECT_EQ(copy.GetCFacWarmte()->GetDesc(), QStringLiteral("gasmotor"));
    // Writing the copy gives the same bytes, including the id, so reading takes over the stored id
    // instead of keeping a new one.
    EXPECT_EQ(WriteNodeBytes(copy), bytes);
}

// Walks through the section by hand to pin the stored format. A change in the order or number of
// fields breaks this test, as it would break files already saved.
TEST_F(EnWijk, StreamHoldsTheFactorOnlyForTheUserDefinedSupply)
{
    Module->SetCFacEl(Anders(ElektriciteitOpwekkingList));
    Anders(ElektriciteitOpwekkingList)->SetCFactor(20);
    Module->SetCFacGas(Item(GasOpwekkingList, 1));
    Module->SetCFacWarmte(Anders(WarmteOpwekkingList));
    Anders(WarmteOpwekkingList)->SetCFactor(4);
    QByteArray bytes = WriteNodeBytes(*Module);

    // ID, Description, Visible, then per carrier its id and, for "anders", its factor; nothing else.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    QString head;
    reader->StartSection(head, QString());
    EXPECT_EQ(head, QStringLiteral("TENWijk"));
    int32_t id = 0;
    QString description;
    // Starts as true, and the value below as -1, so that the expected false and 0 must really come
    // from the stream.
    bool visible = true;
    reader->ReadInteger(id, QStringLiteral("ID"));
    reader->ReadString(description, QStringLiteral("Description"));
    reader->ReadBoolean(visible, QStringLiteral("Visible"));
    EXPECT_EQ(id, Module->GetID());
    EXPECT_EQ(description, QStringLiteral("Energie (EPL)"));
    EXPECT_FALSE(visible);
    int32_t value = -1;
    reader->ReadInteger(value, QStringLiteral("CFacEl ID"));
    EXPECT_EQ(value, 0);
    reader->ReadInteger(value, QStringLiteral("El CFactor"));
    EXPECT_EQ(value, 20);
    // Follows the electricity factor directly, and the heat id follows it in turn, because a fixed
    // gas supply stores no factor. The id is 2 for the entry at index 1, so ids are not list
    // positions.
    reader->ReadInteger(value, QStringLiteral("CFacGas ID"));
    EXPECT_EQ(value, 2);
    reader->ReadInteger(value, QStringLiteral("CFacWarmte ID"));
    EXPECT_EQ(value, 0);
    reader->ReadInteger(value, QStringLiteral("Warmte CFactor"));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(reader->ReachedEndOfSection());
    reader->EndSection();
}

// A supply that is not user-defined writes no factor, so the unknown id 99 leaves nothing behind
// in the stream and the gas choice after it is still read correctly.
TEST_F(EnWijk, StoredIdThatNoSupplyHasKeepsTheConstructorsChoice)
{
    // Id 2 of electricity, written by hand as 99 by swapping the module's choice for a foreign object.
    TCFactor vreemd(99, QStringLiteral("vreemd"), 5);
    TENWijk_UI bron(nullptr);
    bron.SetCFacEl(&vreemd);
    bron.SetCFacGas(Item(GasOpwekkingList, 1));
    TENWijk_UI copy(nullptr);
    ReadNodeBytes(copy, WriteNodeBytes(bron));
    EXPECT_EQ(copy.GetCFacEl(), Item(ElektriciteitOpwekkingList, 0));
    EXPECT_EQ(copy.GetCFacGas(), Item(GasOpwekkingList, 1));
}

// The message names the section that was expected, not the one found. FAIL covers the case where
// reading wrongly succeeds.
TEST_F(EnWijk, ReadingAnotherSectionRaisesTheHeaderMessage)
{
    TFakeEnModule other(nullptr);
    try {
        ReadNodeBytes(*Module, WriteNodeBytes(other));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TENWijk"));
    }
}

// ---- Form ---------------------------------------------------------------------------------------------

class EnWijkForm : public EnWijk {
protected:
    // The form must exist before the base class creates the module, because the tests expect the
    // new module to be attached to it already.
    void SetUp() override
    {
        Form = std::make_unique<Tfrm_EnWijkEpl>();
        EnWijk::SetUp();
    }
    // Runs before the fixture's members are destroyed, so the form disappears while the module
    // still exists.
    void TearDown() override { Form.reset(); }
    std::unique_ptr<Tfrm_EnWijkEpl> Form;
};

TEST_F(EnWijkForm, ShowsTheListsAndTheDefaultChoicesWithLockedEdits)
{
    EXPECT_EQ(Module->Form.data(), Form.get());
    EXPECT_EQ(Form->ComboElekt()->objectName(), QStringLiteral("rzCbxElekt"));
    EXPECT_EQ(Form->EditWarm()->objectName(), QStringLiteral("edtCFacAndersWarm"));
    EXPECT_EQ(Form->ComboElekt()->count(), 3);
    EXPECT_EQ(Form->ComboGas()->count(), 3);
    EXPECT_EQ(Form->ComboWarmte()->count(), 11);
    EXPECT_EQ(Form->ComboWarmte()->maxVisibleItems(), 11);
    EXPECT_EQ(Form->ComboWarmte()->itemText(6),
              QStringLiteral("elektrische warmtepomp op duurzaam opgewekte elektriciteit"));

    // Copies the module's choices into the controls. The edits are locked because a fixed supply's
    // factor is shown but cannot be changed.
    Module->FillForm();
    EXPECT_EQ(Form->ComboElekt()->currentText(), QStringLiteral("best beschikbare techniek"));
    EXPECT_EQ(Form->EditEl()->GetValue(), 30);
    EXPECT_FALSE(Form->EditEl()->isEnabled());
    EXPECT_EQ(Form->ComboGas()->currentText(), QStringLiteral("aardgas"));
    EXPECT_EQ(Form->EditGas()->GetValue(), 15);
    EXPECT_FALSE(Form->EditGas()->isEnabled());
    EXPECT_EQ(Form->ComboWarmte()->currentText(), QStringLiteral("WK-Steg 250 MWe"));
    EXPECT_EQ(Form->EditWarm()->GetValue(), 6);
    EXPECT_FALSE(Form->EditWarm()->isEnabled());
    QStringList captions;
    for (const QLabel *label : Form->findChildren<QLabel *>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("C-factoren elektriciteit")));
    EXPECT_TRUE(captions.contains(QStringLiteral("C-factoren warmte")));
    // Counts only labels with exactly this text, one for each carrier; the longer captions that
    // begin the same way do not match.
    EXPECT_EQ(captions.count(QStringLiteral("C-factor")), 3);
}

// The counter is attached before FillForm, so the single change counted below also shows that
// filling the form is not reported as a change by the user.
TEST_F(EnWijkForm, TypedUserFactorHoldsForEveryModuleThatChoseAnders)
{
    int changes = 0;
    Form->SetOnDataChanged([&](TBaseForm *) { ++changes; });
    Module->FillForm();
    // The user picks "anders": the edit unlocks and shows the shared factor (0).
    Form->ComboElekt()->setCurrentIndex(2);
    // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the test sends
    // the signal itself to run the form's handler.
    Q_EMIT Form->ComboElekt()->activated(2);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Form->EditEl()->isEnabled());
    EXPECT_EQ(Form->EditEl()->GetValue(), 0);

    Form->EditEl()->SetValue(20);
    // ReadForm puts the typed 20 into the shared list entry. The second module below never sees
    // the form, yet returns 20 because it points to the same entry.
    ASSERT_TRUE(Module->ReadForm());
    EXPECT_EQ(Module->GetCFacEl(), Anders(ElektriciteitOpwekkingList));
    EXPECT_EQ(Module->GetCFacEl()->GetCFactor(), 20);

    TENWijk_UI tweede(nullptr);
    tweede.SetCFacEl(Anders(ElektriciteitOpwekkingList));
    EXPECT_EQ(tweede.GetCFacEl()->GetCFactor(), 20);

    // Picking a fixed supply again locks the edit and shows that supply's factor.
    Form->ComboElekt()->setCurrentIndex(1);
    Q_EMIT Form->ComboElekt()->activated(1);
    EXPECT_FALSE(Form->EditEl()->isEnabled());
    // This 0 is the factor of the fixed supply at index 1, which differs from the 20 still held by
    // the user-defined entry. Reading the form afterwards must not write it over that 20.
    EXPECT_EQ(Form->EditEl()->GetValue(), 0);
    ASSERT_TRUE(Module->ReadForm());
    EXPECT_EQ(Module->GetCFacEl()->GetDesc(), QStringLiteral("duurzame bronnen"));
    EXPECT_EQ(Anders(ElektriciteitOpwekkingList)->GetCFactor(), 20);
}

// A refused value makes ReadForm return false before the shared entry is touched, so other modules
// that use it keep 7.
TEST_F(EnWijkForm, FactorOutOfRangeIsRefusedAndChangesNothing)
{
    Module->SetCFacGas(Anders(GasOpwekkingList));
    Anders(GasOpwekkingList)->SetCFactor(7);
    Module->FillForm();
    EXPECT_TRUE(Form->EditGas()->isEnabled());
    EXPECT_EQ(Form->EditGas()->GetValue(), 7);
    Form->EditGas()->setText(QStringLiteral("150"));
    // Setting the text from code clears the modified flag of a Qt line edit; it is set again here
    // so that the value passes for typed input.
    Form->EditGas()->setModified(true);
    EXPECT_FALSE(Module->ReadForm());
    EXPECT_EQ(Anders(GasOpwekkingList)->GetCFactor(), 7);
}

TEST_F(EnWijkForm, FixedSupplyKeepsItsFactorWhateverTheLockedEditHolds)
{
    Module->FillForm();
    // A locked edit can still be filled from code. ReadForm must take the factor from the edit
    // only for the user-defined supply; otherwise this 3 would overwrite the fixed 30 in the list
    // for the whole program.
    Form->EditEl()->SetValue(3);
    ASSERT_TRUE(Module->ReadForm());
    EXPECT_EQ(Module->GetCFacEl()->GetCFactor(), 30);
    EXPECT_EQ(Item(ElektriciteitOpwekkingList, 0)->GetCFactor(), 30);
}

} // namespace
