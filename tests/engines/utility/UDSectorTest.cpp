// The zones: what a new adjacent unheated space and energy sector hold, the floor areas a sector takes from
// its building functions, its ventilation and lighting, the figures a caller supplies in the open version,
// the indexed results, the orientation choices and turning.
#include "EpuTestRoot.h"

#include "engines/utility/UDKlim.h"
#include "engines/utility/UDSector.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A root with the lighting method, as the engine's root has it.
class TEpuLichtRoot : public TEpuTestRoot {
    // Derives from the plain test root, so it keeps the run counter and the calculation hook. The
    // tests can thus compare a root that has a lighting method with one that lacks it.
    EP_CLASS(TEpuLichtRoot, TEpuTestRoot)
public:
    using TEpuTestRoot::TEpuTestRoot;

    // Starts at the default method. Giving it another value marks the tree as not calculated,
    // which several tests use to force a new run.
    EP_INPUT(TEpuVerlichtingBepaling, VerlichtingBepaling, vlbEpuForfaitair)
};

// The systems and the spaces are made when a test first asks for them. The order of those first
// calls decides which reference numbers they get, so a test that checks numbers must keep its
// order.
class UdSector : public ::testing::Test {
protected:
    // The extra root class is not part of the general test registration, so it is registered
    // separately.
    void SetUp() override
    {
        RegisterEpuTestRoot();
        RegisterEpClasses<TEpuLichtRoot>();
    }

    // The root's climatisation systems: one system with one sector and one office function.
    TEpuKlimatiseringssysteemData &Systeem()
    {
        // Made once and then reused, so that repeated calls reach the same system. A new list
        // already holds its first system, hence GetItems(0) without creating one.
        if (FSystemen == nullptr)
            FSystemen =
                root.CreateChild<TEpuKlimatiseringssystemenData>(QStringLiteral("Klimatiseringssystemen"));
        return *FSystemen->GetItems(0);
    }
    // Looked up again at every call. After a test deletes item 0, Functie() no longer reaches the
    // function it gave before, so deletions come after its last use.
    TEpuEnergiesectorData &Sector() { return *Systeem().GetSectoren()->GetItems(0); }
    TEpuGebouwfunctieData &Functie() { return *Systeem().GetFuncties()->GetItems(0); }

    TEpuAorData &NieuweAor(const QString &code)
    {
        if (FAors == nullptr)
            FAors = root.CreateChild<TEpuAorsData>(QStringLiteral("AORs"));
        auto *aor = FAors->CreateChild<TEpuAorData>();
        aor->SetCode(code);
        // Drawn after the space is made. Its three constructions took their numbers while it was
        // being made, so the first space in an empty tree gets 4.
        aor->SetReference(root.NextReference());
        return *aor;
    }

    // Owns everything the helpers create. A hook set on it captures local references, so it must
    // not run after the test body has ended.
    TEpuLichtRoot root{nullptr};

private:
    // Borrowed pointers into the tree of root, null until first use.
    TEpuKlimatiseringssystemenData *FSystemen = nullptr;
    TEpuAorsData *FAors = nullptr;
};

// Lists direct children in the order they are held, without going deeper. Comparing the result
// checks both which parts a new zone has and their order.
QStringList ChildNames(const TEpComponent &object)
{
    QStringList names;
    for (const TEpComponent *child : object.Components())
        names << child->GetName();
    return names;
}

TEST_F(UdSector, ANewZoneHasAFacadeARoofAndAFloor)
{
    // Has to come before Sector(): the check for numbers 1 to 4 below holds only if nothing has
    // drawn a number yet.
    TEpuAorData &aor = NieuweAor(QStringLiteral("B"));
    TEpuEnergiesectorData &sector = Sector();
    // Both pointers are cast because a braced list in a range loop needs one element type. A
    // sector is itself a kind of space, so the same checks apply to both.
    for (const TEpuAorData *zone :
         {static_cast<const TEpuAorData *>(&aor), static_cast<const TEpuAorData *>(&sector)}) {
        const TEpuScheidingsconstructiesData &constructies = *zone->GetScheidingsConstructies();
        ASSERT_EQ(constructies.Count(), 3);
        // Codes of 0 and below are fixed choices: -1 is outside air to the south, 0 outside air
        // above and -12 the crawl space.
        const struct {
            const char *omschrijving;
            int32_t orientatie;
            int32_t extra;
        } expected[] = {{"Gevel 1", -1, 1}, {"Dak 1", 0, 0}, {"Vloer 1", -12, 0}};
        // The sector's numbers depend on what was drawn before, so the test checks that they
        // follow each other from the first one and does not fix their values.
        const int32_t eerste = constructies.GetItems(0)->GetReference();
        for (int i = 0; i < 3; ++i) {
            const TEpuScheidingsConstructieData &constructie = *constructies.GetItems(i);
            EXPECT_EQ(constructie.GetOmschrijving(), QString::fromUtf8(expected[i].omschrijving));
            EXPECT_EQ(constructie.GetOrientatie(), expected[i].orientatie);
            EXPECT_EQ(constructie.GetOrientatieExtra(), expected[i].extra);
            EXPECT_EQ(constructie.GetReference(), eerste + i);
        }
    }
    // The space drew its constructions' numbers before its own.
    EXPECT_EQ(aor.GetScheidingsConstructies()->GetItems(0)->GetReference(), 1);
    EXPECT_EQ(aor.GetReference(), 4);

    EXPECT_EQ(aor.GetSoortSector(), ssAOR);
    EXPECT_EQ(ChildNames(aor), QStringList({"ScheidingsConstructies"}));
    EXPECT_EQ(sector.GetSoortSector(), ssSector);
    EXPECT_EQ(ChildNames(sector), QStringList({"ScheidingsConstructies", "Infiltratie", "Capaciteit",
                                               "Ventilatie", "Verlichting"}));
    EXPECT_TRUE(sector.GetTappuntWarmwater());
    ASSERT_NE(sector.GetCapaciteit()->GetMaterialen(), nullptr);
    const TEpuVerlichtingsData &verlichting = *sector.GetVerlichting();
    EXPECT_EQ(verlichting.GetRegelingVerlichting(), 3);
    ASSERT_NE(verlichting.GetVerlichtingssectoren(), nullptr);
    EXPECT_EQ(verlichting.GetVerlichtingssectoren()->GetName(), QStringLiteral("Verlichtingssectoren"));
}

// The floor areas of a sector: the sums over the functions of its system that lie in it.
struct AreaCase {
    const char *name;
    // Whether the system has cooling. Without it the cooled area is 0, however large the functions
    // are.
    bool koeling;
    std::vector<std::pair<double, bool>> functies; // area, lies in the sector
    double agVerw;
    double agKoel;
};

void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << c.name;
}

// WithParamInterface adds the parameter without a second GoogleTest base class; TestWithParam
// would bring one next to that of UdSector.
class UdSectorArea : public UdSector, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(UdSectorArea, SumsTheFunctionsThatLieInIt)
{
    const AreaCase &c = GetParam();
    TEpuKlimatiseringssysteemData &systeem = Systeem();
    TEpuEnergiesectorData &sector = Sector();
    systeem.SetKoelingAanwezig(c.koeling);
    // A new system comes with one function in its sector. It is removed so that the areas of the
    // case alone are counted.
    systeem.GetFuncties()->Delete(0);
    for (const auto &[oppervlak, inSector] : c.functies) {
        auto *functie = systeem.GetFuncties()->CreateChild<TEpuGebouwfunctieData>();
        functie->SetAgVerw(oppervlak);
        // Adding 100 gives a number that no sector here has, so the function belongs to the system
        // but lies in none of its sectors.
        functie->SetRefSector(inSector ? sector.GetReference() : sector.GetReference() + 100);
    }
    EXPECT_DOUBLE_EQ(sector.GetAgVerw(), c.agVerw);
    EXPECT_DOUBLE_EQ(sector.GetAgKoel(), c.agKoel);
    // The system counts what lies in its sectors, not all its functions. In TwoOfThree that is 120
    // + 30 = 150 for both; the 80.5 is left out of the system's area too.
    EXPECT_DOUBLE_EQ(systeem.GetAgVerw(), c.agVerw);
    EXPECT_DOUBLE_EQ(systeem.GetAgKoel(), c.agKoel);
    // Areas follow from input alone, so reading them must not start a calculation.
    EXPECT_EQ(root.Runs(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UdSectorArea,
    ::testing::Values(AreaCase{"NoFunctions", true, {}, 0, 0},
                      AreaCase{"NoFunctionPointsAtIt", true, {{120, false}}, 0, 0},
                      AreaCase{"TwoOfThree", true, {{120, true}, {80.5, false}, {30, true}}, 150, 150},
                      AreaCase{"WithoutCooling", false, {{120, true}, {30, true}}, 150, 0}),
    [](const ::testing::TestParamInfo<AreaCase> &info) { return std::string(info.param.name); });

// The first function of a new system already points at its first sector, so giving it an area is
// enough.
TEST_F(UdSector, TheLightingPowerIsTheSectorAreaTimesThePowerPerSquareMetre)
{
    Functie().SetAgVerw(410);
    TEpuVerlichtingsData &verlichting = *Sector().GetVerlichting();
    verlichting.SetVermogenPerM2(10);
    // 410 m2 x 10 W/m2 = 4100 W, which is 4.1 kW.
    EXPECT_DOUBLE_EQ(verlichting.GetVermogen(), 4.1); // kW
    // Not the exact figure to one decimal: 4.1 becomes 4.4, so the two getters cannot stand in for
    // each other.
    EXPECT_DOUBLE_EQ(verlichting.GetVermogenRound(), 4.4);
    // A sector without functions has no lighting power.
    Systeem().GetFuncties()->Delete(0);
    EXPECT_EQ(verlichting.GetVermogen(), 0.0);
    EXPECT_EQ(verlichting.GetVermogenRound(), 0.0);
    EXPECT_EQ(root.Runs(), 0);
}

TEST_F(UdSector, ThePresenceFactorFollowsTheDetectionWithoutCalculating)
{
    TEpuVerlichtingsData &verlichting = *Sector().GetVerlichting();
    // Without detection the factor is 1 and lowers nothing; with it the factor is 0.8.
    EXPECT_EQ(verlichting.GetAaanwezigheid(), 1.0);
    verlichting.SetAanwezigheidsDetectie(true);
    EXPECT_EQ(verlichting.GetAaanwezigheid(), 0.8);
    EXPECT_EQ(root.Runs(), 0);
}

// Objects that no owner holds (a copy, or one not yet added) answer 0 for what they take from their owner.
TEST_F(UdSector, AnObjectWithoutItsOwnerHasNoAreaOrPower)
{
    Functie().SetAgVerw(200);
    Systeem().SetKoelingAanwezig(true);
    TEpuEnergiesectorData &sector = Sector();
    sector.GetVerlichting()->SetVermogenPerM2(10);
    // These checks show that the figures are not 0 inside the tree, so that a 0 further down comes
    // from the missing owner. The lighting power is 200 x 10 / 1000 = 2.
    ASSERT_EQ(sector.GetAgVerw(), 200.0);
    ASSERT_EQ(sector.GetVerlichting()->GetVermogen(), 2.0);
    ASSERT_EQ(Functie().GetAgKoel(), 200.0);

    const std::unique_ptr<TEpBaseData> sectorKopie = sector.Clone();
    // Clone() answers the base type. The cast to a reference throws if the copy is of another
    // class, so no null check is needed.
    auto &kopie = dynamic_cast<TEpuEnergiesectorData &>(*sectorKopie);
    EXPECT_EQ(kopie.GetAgVerw(), 0.0);
    EXPECT_EQ(kopie.GetAgKoel(), 0.0);
    // The copied lighting still has the copied sector as its owner, but that sector has no system
    // to take an area from, so the power is 0 as well.
    EXPECT_EQ(kopie.GetVerlichting()->GetVermogen(), 0.0);
    const std::unique_ptr<TEpBaseData> verlichtingKopie = sector.GetVerlichting()->Clone();
    EXPECT_EQ(dynamic_cast<TEpuVerlichtingsData &>(*verlichtingKopie).GetVermogen(), 0.0);
    const std::unique_ptr<TEpBaseData> functieKopie = Functie().Clone();
    auto &functie = dynamic_cast<TEpuGebouwfunctieData &>(*functieKopie);
    // The area is the function's own input and is copied. Whether it counts as cooled is asked of
    // the system, which the copy does not have.
    EXPECT_EQ(functie.GetAgVerw(), 200.0);
    EXPECT_EQ(functie.GetAgKoel(), 0.0);

    // Not yet added: made without owner, numbered from the tree made last.
    TEpuEnergiesectorData los(nullptr);
    // Gets the number that the function points at, so the 0 comes from the missing owner and not
    // from a number that does not match.
    los.SetReference(sector.GetReference());
    EXPECT_EQ(los.GetAgVerw(), 0.0);
    EXPECT_EQ(los.GetVerlichting()->GetVermogen(), 0.0);
    TEpuVerlichtingsData losseVerlichting(nullptr);
    losseVerlichting.SetVermogenPerM2(10);
    EXPECT_EQ(losseVerlichting.GetVermogen(), 0.0);
    // A sector in a list that no system owns.
    TEpuEnergiesectorenData lijst(nullptr);
    // This sector does have an owner, the list, but the chain stops there. Having an owner is not
    // enough; the list must belong to a system.
    auto *inLijst = lijst.CreateChild<TEpuEnergiesectorData>();
    inLijst->SetReference(sector.GetReference());
    EXPECT_EQ(inLijst->GetAgVerw(), 0.0);
}

TEST_F(UdSector, ThePrimaryEnergyOfLightingFollowsTheRootsMethod)
{
    TEpuEnergiesectorData &sector = Sector();
    TEpuVerlichtingsData &verlichting = *sector.GetVerlichting();
    // Stands in for the engine: the root calls it during a calculation, and it stores both
    // figures. Which of the two is answered is decided on reading.
    root.DuringCalculation = [&verlichting](TEpuTestRoot &) {
        verlichting.SetQprimVlForfaitair(1000);
        verlichting.SetQprimVlWerkelijk(600);
    };
    // This first read starts the calculation. The read through the sector after it uses the stored
    // figures, so the counter stays at 1.
    EXPECT_EQ(verlichting.GetQprimVl(), 1000.0);
    EXPECT_EQ(sector.GetQprimVl(), 1000.0);
    EXPECT_EQ(root.Runs(), 1);
    // The new method marks the tree, so the next read calculates again and answers 600. The read
    // after that adds no run, which leaves the counter at 2.
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    EXPECT_EQ(sector.GetQprimVl(), 600.0);
    EXPECT_EQ(verlichting.GetQprimVl(), 600.0);
    EXPECT_EQ(root.Runs(), 2);
}

TEST_F(UdSector, ARootWithoutALightingMethodCountsTheDefaultFigures)
{
    // A separate root of the plain class, which has no lighting method to ask. Reading must then
    // fall back on the default figure, 1000, and not fail.
    TEpuTestRoot kaal(nullptr);
    auto *systemen =
        kaal.CreateChild<TEpuKlimatiseringssystemenData>(QStringLiteral("Klimatiseringssystemen"));
    TEpuVerlichtingsData &verlichting = *systemen->GetItems(0)->GetSectoren()->GetItems(0)->GetVerlichting();
    kaal.DuringCalculation = [&verlichting](TEpuTestRoot &) {
        verlichting.SetQprimVlForfaitair(1000);
        verlichting.SetQprimVlWerkelijk(600);
    };
    EXPECT_EQ(verlichting.GetQprimVl(), 1000.0);
}

// The figures a caller supplies in the open version: not streamed, and a new value marks the tree.
struct OpenCase {
    // Used twice: as the name of the test and as the text that must not occur in the stream. It
    // must therefore match the property name exactly.
    const char *name;
    std::function<void(TEpuEnergiesectorData &, double)> set;
    std::function<double(const TEpuEnergiesectorData &)> get;
};

void PrintTo(const OpenCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdSectorOpen : public UdSector, public ::testing::WithParamInterface<OpenCase> {};

// The steps depend on each other: calculate, set the same value, set a new one, set that again,
// calculate, and set it once more. The flag has to change at the new value and at the calculations
// alone.
TEST_P(UdSectorOpen, ANewValueMarksTheTreeAndIsNotStreamed)
{
    TEpuEnergiesectorData &sector = Sector();
    root.Calculate();
    // 0 is what a new object holds, so this is no change and the tree stays calculated.
    GetParam().set(sector, 0);
    EXPECT_TRUE(root.GetCalculated());
    GetParam().set(sector, 0.75);
    EXPECT_FALSE(root.GetCalculated());
    // Reading this figure does not calculate: the tree is still marked two lines on.
    EXPECT_EQ(GetParam().get(sector), 0.75);
    // Setting an equal value leaves the flag as it is. It does not mark a calculated tree, and it
    // does not clear an earlier mark either.
    GetParam().set(sector, 0.75);
    EXPECT_FALSE(root.GetCalculated());
    root.Calculate();
    GetParam().set(sector, 0.75);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_FALSE(TextOf(root).contains(QString::fromUtf8(GetParam().name)));
    const std::unique_ptr<TEpBaseData> kopie = sector.Clone();
    // The copy starts at 0 again: a figure that is not streamed is not carried over by Clone().
    EXPECT_EQ(GetParam().get(dynamic_cast<TEpuEnergiesectorData &>(*kopie)), 0.0);
}

// Setter and getter are paired per case because the figures lie on three objects: the ventilation,
// the lighting and the sector itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdSectorOpen,
    ::testing::Values(
        OpenCase{"OpenFvent", [](TEpuEnergiesectorData &s, double v) { s.GetVentilatie()->SetOpenFvent(v); },
                 [](const TEpuEnergiesectorData &s) { return s.GetVentilatie()->GetOpenFvent(); }},
        OpenCase{"OpenTDag", [](TEpuEnergiesectorData &s, double v) { s.GetVerlichting()->SetOpenTDag(v); },
                 [](const TEpuEnergiesectorData &s) { return s.GetVerlichting()->GetOpenTDag(); }},
        OpenCase{"OpenTAvond",
                 [](TEpuEnergiesectorData &s, double v) { s.GetVerlichting()->SetOpenTAvond(v); },
                 [](const TEpuEnergiesectorData &s) { return s.GetVerlichting()->GetOpenTAvond(); }},
        OpenCase{"OpenQiApp", [](TEpuEnergiesectorData &s, double v) { s.SetOpenQiApp(v); },
                 [](const TEpuEnergiesectorData &s) { return s.GetOpenQiApp(); }}),
    [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST_F(UdSector, TheAuxiliaryInputsOfTheVentilationAreReadWithoutCalculating)
{
    TEpuVentilatieData &ventilatie = *Sector().GetVentilatie();
    ventilatie.SetEHulpVorstEl(1.5);
    ventilatie.SetPHulpWTW(0.2);
    ventilatie.SetQHulpVorst(300);
    ventilatie.SetOpenFvent(0.6);
    EXPECT_EQ(ventilatie.GetEHulpVorstEl(), 1.5);
    EXPECT_EQ(ventilatie.GetPHulpWTW(), 0.2);
    EXPECT_EQ(ventilatie.GetQHulpVorst(), 300.0);
    EXPECT_EQ(ventilatie.GetOpenFvent(), 0.6);
    // Still 0 although inputs were set: a setter can mark the tree but does not calculate, and
    // these getters answer what was stored.
    EXPECT_EQ(root.Runs(), 0);
    // The inputs the calculation rewrites are read through it.
    root.DuringCalculation = [&ventilatie](TEpuTestRoot &) { ventilatie.SetQvMin(450); };
    // 450 is set nowhere but in the hook, so getting it back proves that the read ran the
    // calculation first.
    EXPECT_EQ(ventilatie.GetQvMin(), 450.0);
    EXPECT_EQ(root.Runs(), 1);
}

TEST_F(UdSector, TheCoefficientsOfASpaceAreNotASectors)
{
    TEpuEnergiesectorData &sector = Sector();
    TEpuAorData &aor = NieuweAor(QStringLiteral("B"));
    // A sector inherits these setters from the space but stores nothing. The getters then answer
    // 0, also without calculating.
    sector.SetHue(5, 2.5);
    sector.SetHiu(5, 2.5);
    sector.SetReductiefactorB(5, 0.5);
    EXPECT_EQ(sector.GetHue(5), 0.0);
    EXPECT_EQ(sector.GetHiu(5), 0.0);
    EXPECT_EQ(sector.GetReductiefactorB(5), 0.0);
    EXPECT_EQ(root.Runs(), 0);

    // A space calculates before it stores and before it answers.
    aor.SetHue(5, 2.5);
    // The run comes first and the value is stored after it, so a calculation started by the setter
    // cannot overwrite what the caller gives.
    EXPECT_EQ(root.Runs(), 1);
    aor.SetHiu(5, 3.5);
    aor.SetReductiefactorB(5, 0.5);
    // The two further setters find the tree calculated, so storing a coefficient does not mark it.
    EXPECT_EQ(root.Runs(), 1);
    EXPECT_EQ(aor.GetHue(5), 2.5);
    EXPECT_EQ(aor.GetHiu(5), 3.5);
    EXPECT_EQ(aor.GetReductiefactorB(5), 0.5);
    root.SetVerlichtingBepaling(vlbEpuWerkelijk);
    // The changed method forces a second run on reading. No hook is set here, so nothing replaces
    // the stored 2.5.
    EXPECT_EQ(aor.GetHue(5), 2.5);
    EXPECT_EQ(root.Runs(), 2);
}

// The index ranges of the indexed results.
struct RangeCase {
    const char *name;
    // Takes both zones so that one table can hold cases for a sector and for a space. Some cases
    // call a setter, which checks its index as well.
    std::function<void(TEpuEnergiesectorData &, TEpuAorData &)> read;
};

void PrintTo(const RangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UdSectorRange : public UdSector, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(UdSectorRange, AnIndexOutsideTheRangeRaises)
{
    // Both zones are made for every case, also where the case uses just one of them.
    TEpuAorData &aor = NieuweAor(QStringLiteral("B"));
    EXPECT_THROW(GetParam().read(Sector(), aor), ERangeError);
}

// The results take different ranges. QKoel accepts 0 and refuses 13, and LS accepts 12 and refuses
// -1 and 13, while the coefficients and AlfaVerw refuse 0. SectorHue0 shows that a sector checks
// the index even though it answers 0 for a valid one.
INSTANTIATE_TEST_SUITE_P(
    Cases, UdSectorRange,
    ::testing::Values(
        RangeCase{"LS13", [](TEpuEnergiesectorData &s, TEpuAorData &) { s.GetLS(13); }},
        RangeCase{"LSMinus1", [](TEpuEnergiesectorData &, TEpuAorData &a) { a.GetLS(-1); }},
        RangeCase{"SectorHue0", [](TEpuEnergiesectorData &s, TEpuAorData &) { s.GetHue(0); }},
        RangeCase{"SpaceHue0", [](TEpuEnergiesectorData &, TEpuAorData &a) { a.GetHue(0); }},
        RangeCase{"SpaceHiu13", [](TEpuEnergiesectorData &, TEpuAorData &a) { a.GetHiu(13); }},
        RangeCase{"SpaceSetB0", [](TEpuEnergiesectorData &, TEpuAorData &a) { a.SetReductiefactorB(0, 1); }},
        RangeCase{"HU13", [](TEpuEnergiesectorData &s, TEpuAorData &) { s.GetHU(13); }},
        RangeCase{"AlfaVerw0", [](TEpuEnergiesectorData &s, TEpuAorData &) { s.GetAlfaVerw(0); }},
        RangeCase{"SetQKoel13", [](TEpuEnergiesectorData &s, TEpuAorData &) { s.SetQKoel(13, 1); }}),
    [](const ::testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

TEST_F(UdSector, TheMonthlyResultsOfASectorStoreWithoutMarking)
{
    TEpuEnergiesectorData &sector = Sector();
    // Results are stored while the root calculates, as the engine would do. The first getter below
    // triggers it.
    root.DuringCalculation = [&sector](TEpuTestRoot &) {
        sector.SetQKoel(0, 1200);
        sector.SetQKoel(7, 300);
        sector.SetLS(12, 4.5);
    };
    EXPECT_EQ(sector.GetQKoel(0), 1200.0);
    EXPECT_EQ(sector.GetQKoel(7), 300.0);
    EXPECT_EQ(sector.GetLS(12), 4.5);
    // The setters of results leave the tree calculated. If they marked it, a read after the run
    // would calculate again.
    EXPECT_TRUE(root.GetCalculated());
}

TEST_F(UdSector, TheOrientationChoicesOfASpaceAreTheFixedCodes)
{
    TEpuAorData &aor = NieuweAor(QStringLiteral("B"));
    const TStringList lang = aor.GetOrientatieStr();
    const TStringList kort = aor.GetOrientatieShortStr();
    ASSERT_EQ(lang.Count(), 14);
    ASSERT_EQ(kort.Count(), 14);
    for (int i = 0; i < 14; ++i) {
        // The place in the list is the code without its sign: place 12 has code -12. Code that
        // turns a choice into an orientation relies on this.
        EXPECT_EQ(lang.Code(i), -i);
        EXPECT_EQ(kort.Code(i), -i);
        // The long list and the separate function must give the same texts, so that a choice and
        // its later display agree.
        EXPECT_EQ(lang.Strings(i), EpuOrientatieStr(-i));
    }
    EXPECT_EQ(lang.Strings(0), QStringLiteral("buitenlucht, boven"));
    EXPECT_EQ(kort.Strings(1), QStringLiteral("buiten, Z"));
    EXPECT_EQ(lang.Strings(12), QStringLiteral("kruipruimte"));
    EXPECT_EQ(lang.Strings(13), QStringLiteral("sterk geventileerd"));
    EXPECT_EQ(kort.Strings(13), QStringLiteral("gevent."));
}

TEST_F(UdSector, TheOrientationChoicesOfASectorAddThreePerSpaceOfTheRoot)
{
    NieuweAor(QStringLiteral("B"));
    TEpuAorData &tweede = NieuweAor(QStringLiteral("Kelder"));
    TStringList list;
    // Something is in the list beforehand to show that it is emptied first. The result has 14
    // fixed choices and 2 x 3 for the spaces, 20 in all, and the old line is gone.
    list.Add(QStringLiteral("wat er al stond"));
    Sector().GetOrientatieStr(list);
    ASSERT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Strings(0), QStringLiteral("buitenlucht, boven"));
    EXPECT_EQ(list.Strings(14), QStringLiteral("AOR-B, boven"));
    EXPECT_EQ(list.Strings(15), QStringLiteral("AOR-B, gevel"));
    EXPECT_EQ(list.Strings(16), QStringLiteral("AOR-B, onder"));
    EXPECT_EQ(list.Strings(19), QStringLiteral("AOR-Kelder, onder"));
    // Each space adds three lines after the 14 fixed ones, so the second starts at 14 + 3 = 17.
    // Its code is the positive reference of the space, which keeps it apart from the fixed codes.
    EXPECT_EQ(list.Code(17), tweede.GetReference());
    const TStringList kort = Sector().GetOrientatieShortStr();
    ASSERT_EQ(kort.Count(), 20);
    EXPECT_EQ(kort.Strings(13), QStringLiteral("gevent."));
    EXPECT_EQ(kort.Strings(18), QStringLiteral("AOR-Kelder, gevel"));
    // A space's own list has no spaces in it.
    EXPECT_EQ(tweede.GetOrientatieStr().Count(), 14);
}

TEST_F(UdSector, TurningAZoneTurnsItsConstructions)
{
    TEpuAorData &aor = NieuweAor(QStringLiteral("B"));
    const TEpuScheidingsconstructiesData &constructies = *aor.GetScheidingsConstructies();
    // The wall goes from -1 to -8: the eight compass codes form a circle, and one step back from
    // the first reaches the last. The roof and the crawl space floor have no compass direction and
    // keep their codes.
    aor.Rotate(1, false);
    EXPECT_EQ(constructies.GetItems(0)->GetOrientatie(), -8);
    EXPECT_EQ(constructies.GetItems(1)->GetOrientatie(), 0);
    EXPECT_EQ(constructies.GetItems(2)->GetOrientatie(), -12);
    // Works on the wall as already turned, so the steps add up: -8 becomes -6.
    aor.Mirror(2, false);
    EXPECT_EQ(constructies.GetItems(0)->GetOrientatie(), -6);

    TEpuKlimatiseringssysteemData &systeem = Systeem();
    // A second sector is added to show that the system passes the turn to its sectors and not just
    // to the first. Both walls start at -1, and two steps give -7.
    auto *tweede = systeem.GetSectoren()->CreateChild<TEpuEnergiesectorData>();
    systeem.Rotate(2, true);
    EXPECT_EQ(Sector().GetScheidingsConstructies()->GetItems(0)->GetOrientatie(), -7);
    EXPECT_EQ(tweede->GetScheidingsConstructies()->GetItems(0)->GetOrientatie(), -7);
    systeem.Mirror(0, true);
    // Mirroring also reaches the second sector: its -7 becomes -3.
    EXPECT_EQ(tweede->GetScheidingsConstructies()->GetItems(0)->GetOrientatie(), -3);
}

} // namespace
