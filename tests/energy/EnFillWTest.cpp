// EnFillWTest.cpp
// The building data and the climate of a new dwelling in the engine tree of the dwelling: the windows'
// shading and the ground bridge, the heating installation, cooling and ventilation, and the heating and
// auxiliary posts read back by carrier.
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnTapWtrW.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/EpwRegistration.h"
#include "engines/dwelling/Epw_Data.h"

#include "EnTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Takes the object by its base class, so the same helper reads the number of a tap water system
// and of a ventilation system when a test checks a field that refers to one of them.
int32_t Referentie(const TEpEngineObject &object)
{
    return object.GetReference();
}

// A new dwelling's module in a shown scenario with a fresh engine tree of its own, which the tests fill
// component by component.
class EnFillW : public ::testing::Test {
protected:
    // Runs before the first fixture object of a suite, whose root member is already a default
    // tree. The parameterised suites below inherit it, so registration is repeated within one
    // process and has to bear that.
    static void SetUpTestSuite() { RegisterDwellingEngineClasses(); }

    // The component accessors below dereference what they get from the module, so they can be used
    // only once this has run.
    void SetUp() override
    {
        module = scenario.Make<TEnModule_WN_UI>();
        scenario.SetVisible(true);
        module->ShowOrHidKidsForRekenMethod();
    }

    // Cast down because the setters per orientation, such as SetSchaduwW, are called on the new
    // dwelling's own class. The cast has to succeed, as its result is dereferenced at once.
    TEnBouwGegWN &BouwGeg() const { return *dynamic_cast<TEnBouwGegWN *>(module->GetBouwGeg()); }
    TEnGroupClimateWN_UI &Climate() const
    {
        return *dynamic_cast<TEnGroupClimateWN_UI *>(module->GetClimate());
    }
    TEnGroupTapWaterWN_UI &TapWater() const
    {
        return *dynamic_cast<TEnGroupTapWaterWN_UI *>(module->GetTapWater());
    }

    // The default tree already has zone 0, which the tests use without making it. A zone from
    // NieuweZone comes after it.
    TEpwZone &Zone(int index) const { return *root.GetGegevensZones()->GetItems(index); }
    TEpwZone &NieuweZone()
    {
        auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone>();
        // The number comes from the root's own counter, because parts of the tree refer to each
        // other by number and two equal ones could not be told apart.
        zone->SetReference(root.NextReference());
        return *zone;
    }
    // A construction of the zone towards a boundary, with one window.
    TEpwScheidingsconstructieData &MetRaam(TEpwZone &zone, int32_t begrenzing)
    {
        auto *constructie = zone.GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
        constructie->SetReference(root.NextReference());
        // This is the engine's code, not the number used in the material lines. The tests use 0
        // for a roof, -1 for south, -3 for west, -5 for north and -11 for the ground.
        constructie->SetBegrenzing(begrenzing);
        constructie->GetTranspDelen()->CreateChild<TEpwTransparantDeel>()->SetReference(root.NextReference());
        return *constructie;
    }
    static TEpwTransparantDeel &Raam(const TEpwScheidingsconstructieData &constructie, int index = 0)
    {
        return *constructie.GetTranspDelen()->GetItems(index);
    }

    TEpwVerwarmingsInstallatie &Verwarming() const { return *root.GetVerwarmingssystemen()->GetItems(0); }
    TEpwVentilatieSysteem &Ventilatie() const { return *root.GetVentilatieSystemen()->GetItems(0); }
    TEpwInfiltratieZone &Infiltratie() const { return *root.GetInfiltratieData()->GetInfiltratieWoning(); }

    // The engine's results as a calculation would have left them.
    void MetResultaten(double qprimVerw, double qprimHulpVerw)
    {
        root.GetResultaten()->SetQprimVerw(qprimVerw);
        root.GetResultaten()->SetQprimHulpVerw(qprimHulpVerw);
        // Marked as calculated after both figures are in place, so that the posts are read from
        // these figures and not from a calculation of the almost empty tree.
        root.SetCalculated(true);
    }

    PriceScope prices{1.0};
    TScenarioStub scenario;
    // Made by the scenario; the fixture keeps only the pointer and never deletes it.
    TEnModule_WN_UI *module = nullptr;
    // Separate from the tree the module holds itself. The tests hand it to FillProject and to the
    // post getters, so each component can be checked without a whole Calculate.
    TEpwProjectData root{nullptr};
};

// The four obstructions are expected at 20 whatever the shading is. Only the four overhangs move
// with it: the callers expect 90 where the shading is 0 and 20 where it is 1.
void ExpectZonwering(const TEpwTransparantDeel &raam, int zonwering, int beschaduwing, double overstek)
{
    EXPECT_EQ(raam.GetZonwering(), zonwering);
    EXPECT_EQ(raam.GetBeschaduwing(), beschaduwing);
    for (double belemmering :
         {raam.GetBelemmering1(), raam.GetBelemmering2(), raam.GetBelemmering3(), raam.GetBelemmering4()})
        EXPECT_EQ(belemmering, 20.0);
    for (double o : {raam.GetOverstek1(), raam.GetOverstek2(), raam.GetOverstek3(), raam.GetOverstek4()})
        EXPECT_EQ(o, overstek);
}

} // namespace

// ---- Building data ----------------------------------------------------------------------------------------

TEST_F(EnFillW, WindowsTakeTheShadingOfTheirConstructionsBoundary)
{
    // South and west get the same sun blinds but different shading, so a window that took the
    // values of the wrong orientation would show it in its shading and overhangs.
    BouwGeg().SetSchaduwW(woZ, 0);
    BouwGeg().SetZonwerW(woZ, 0);
    BouwGeg().SetSchaduwW(woW, 1);
    BouwGeg().SetZonwerW(woW, 0);
    TEpwScheidingsconstructieData &zuid = MetRaam(Zone(0), -1);
    // A second window in the same construction shows that the fill goes through the whole list of
    // transparent parts and does not stop at the first.
    zuid.GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    TEpwScheidingsconstructieData &dak = MetRaam(Zone(0), 0);
    TEpwScheidingsconstructieData &noord = MetRaam(Zone(0), -5);
    // Every zone's constructions, not only the first zone's.
    TEpwScheidingsconstructieData &west = MetRaam(NieuweZone(), -3);
    BouwGeg().FillProject(&root);

    ExpectZonwering(Raam(zuid), 0, 0, 90.0);
    ExpectZonwering(Raam(zuid, 1), 0, 0, 90.0);
    ExpectZonwering(Raam(west), 0, 1, 20.0);
    // A roof window: no shading, and sun blinds as of an orientation without them.
    ExpectZonwering(Raam(dak), 1, 0, 90.0);
    // North has no shading and no sun blinds by default.
    ExpectZonwering(Raam(noord), 1, 0, 90.0);
}

// The sun blinds of the south are not set here and still come out as 0, while the untouched north
// in the test above gives 1. The defaults therefore differ by orientation.
TEST_F(EnFillW, ShadingOfTheSouthKeepsTheOverhangsAt20)
{
    BouwGeg().SetSchaduwW(woZ, 1);
    TEpwScheidingsconstructieData &zuid = MetRaam(Zone(0), -1);
    BouwGeg().FillProject(&root);
    ExpectZonwering(Raam(zuid), 0, 1, 20.0);
}

// Only the first linear bridge of the ground construction takes the perimeter, here 36.5. The
// second keeps the 4.0 it was given, so a fill does not overwrite the lengths of further bridges.
TEST_F(EnFillW, TheFirstGroundBridgeRunsAlongThePerimeter)
{
    BouwGeg().SetPeriMeter(36.5);
    TEpwScheidingsconstructieData &grond = MetRaam(Zone(0), -11);
    auto *brug = grond.GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
    auto *tweede = grond.GetKoudebruggenLS()->CreateChild<TEpwKoudebrugLS>();
    tweede->SetLengte(4.0);
    TEpwScheidingsconstructieData &gevel = MetRaam(Zone(0), -1);
    BouwGeg().FillProject(&root);
    EXPECT_EQ(brug->GetLengte(), 36.5);
    EXPECT_EQ(tweede->GetLengte(), 4.0);
    // A construction without bridges gets none.
    EXPECT_EQ(gevel.GetKoudebruggenLS()->Count(), 0);
    EXPECT_EQ(gevel.GetKoudebruggenLD()->Count(), 0);
}

TEST_F(EnFillW, AShadingValueOutsideTheEnginesByteStoresNothingForTheWindow)
{
    // The setter accepts 256, one more than a byte can hold. The value is refused only when the
    // fill passes it on to the engine.
    BouwGeg().SetSchaduwW(woZ, 256);
    MetRaam(Zone(0), -1);
    // Taken after the window is made, so the comparison covers the window's own properties: the
    // range check has to come before the first of them is written.
    const QByteArray voor = AlsTekst(root);
    EXPECT_THROW(BouwGeg().FillProject(&root), ERangeError);
    EXPECT_EQ(AlsTekst(root), voor);
}

// FillProject looks at the kind of root it is given. Another kind is left as it was, even with a
// perimeter and shading waiting to be written, and a null root is accepted without an exception.
TEST_F(EnFillW, TheBuildingDataFillsOnlyANewDwellingsTree)
{
    BouwGeg().SetPeriMeter(36.5);
    BouwGeg().SetSchaduwW(woZ, 1);
    TEpwProjectData11 bestaand(nullptr);
    const QByteArray voor = AlsTekst(bestaand);
    BouwGeg().FillProject(&bestaand);
    EXPECT_EQ(AlsTekst(bestaand), voor);
    EXPECT_NO_THROW(BouwGeg().FillProject(nullptr));
}

// ---- Climate: the posts -----------------------------------------------------------------------------------

struct VerwPostCase {
    int warmteOpwekking;
    // Empty when the generation belongs to none of the three carriers; the total is then still
    // reported, but it is not divided.
    std::optional<TOpwekking> drager;
};

class EnFillWVerwPost : public EnFillW, public ::testing::WithParamInterface<VerwPostCase> {};

// Index 0 holds the primary energy in MJ, 1 the electricity in kWh, 2 the gas in m³ and 3 the
// heat. The 30000 MJ become 3250 kWh, about 854.7 m³ or 30 units of heat, and just one of these is
// filled at a time.
TEST_P(EnFillWVerwPost, HeatingGoesToTheCarrierOfTheHeatGeneration)
{
    Climate().SetWarmteOpwekking(GetParam().warmteOpwekking);
    MetResultaten(30000.0, 0.0);
    const TEnGebrArray post = Climate().GetVerwEnGebr(&root);
    EXPECT_EQ(post[0], 30000.0);
    const std::optional<TOpwekking> drager = GetParam().drager;
    // An empty optional compares unequal to every carrier, so for generation 20 this line and the
    // next two all expect 0.
    EXPECT_DOUBLE_EQ(post[1], drager == owElectriciteit ? 30000.0 / (120.0 / 13.0) : 0.0);
    EXPECT_DOUBLE_EQ(post[2], drager == owGas ? 30000.0 / 35.1 : 0.0);
    EXPECT_DOUBLE_EQ(post[3], drager == owWarmte ? 30.0 : 0.0);
    EXPECT_EQ(post[4], 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnFillWVerwPost,
    ::testing::Values(VerwPostCase{16, owGas}, VerwPostCase{1, owGas}, VerwPostCase{21, owGas},
                      VerwPostCase{12, owGas}, VerwPostCase{11, owWarmte}, VerwPostCase{14, owWarmte},
                      VerwPostCase{3, owElectriciteit}, VerwPostCase{18, owElectriciteit},
                      VerwPostCase{13, owElectriciteit}, VerwPostCase{20, std::nullopt}));

// Two pilot flames account for 5000 MJ. Of the 6000 MJ that is 5000 / 35.1 = 142.45 m³ of gas, and
// the remaining 1000 MJ become 1000 / (120 / 13) = 108.33 kWh.
TEST_F(EnFillW, PilotFlamesBurnGasOfTheAuxiliaryEnergy)
{
    Climate().SetWarmteOpwekking(1);
    Climate().SetWaakVlamCnt(2);
    MetResultaten(0.0, 6000.0);
    TEnGebrArray post = Climate().GetHulpVerwEnGebr(&root);
    EXPECT_EQ(post[0], 6000.0);
    EXPECT_NEAR(post[2], 142.45, 0.005);
    EXPECT_NEAR(post[1], 108.33, 0.005);
    EXPECT_EQ(post[3], 0.0);

    // Now the total is less than the 5000 MJ of the two flames. The gas is limited to the 4000 MJ
    // there are, which keeps the electricity at 0 instead of letting it turn negative.
    MetResultaten(0.0, 4000.0);
    post = Climate().GetHulpVerwEnGebr(&root);
    EXPECT_DOUBLE_EQ(post[2], 4000.0 / 35.1);
    EXPECT_EQ(post[1], 0.0);
}

// The count matters only together with the CR boiler, generation 1. Both the post and the fill
// have to apply that condition, otherwise the split by carrier would no longer match what the
// engine calculates. Here all 600 MJ are electricity, 65 kWh.
TEST_F(EnFillW, APilotFlameCountLeftFromACRBoilerBurnsNoGasForAnother)
{
    // The reference generators change the heat generation and keep the count.
    Climate().SetWarmteOpwekking(2);
    Climate().SetWaakVlamCnt(2);
    MetResultaten(0.0, 600.0);
    const TEnGebrArray post = Climate().GetHulpVerwEnGebr(&root);
    EXPECT_EQ(post[2], 0.0);
    EXPECT_DOUBLE_EQ(post[1], 600.0 / (120.0 / 13.0));

    Climate().FillProject(&root);
    EXPECT_EQ(Verwarming().GetHulpenergie()->GetAantalWaakvlam(), 0);
}

TEST_F(EnFillW, ARootOfAnotherKindGivesZeroPostsAndIsNotFilled)
{
    TEpwProjectData11 bestaand(nullptr);
    // A CR boiler with a pilot flame is a choice that a fill would pass on to a dwelling's tree,
    // so an unchanged tree really shows that this root was skipped.
    Climate().SetWarmteOpwekking(1);
    Climate().SetWaakVlamCnt(1);
    EXPECT_EQ(Climate().GetVerwEnGebr(&bestaand), TEnGebrArray{});
    EXPECT_EQ(Climate().GetHulpVerwEnGebr(&bestaand), TEnGebrArray{});
    EXPECT_EQ(Climate().GetVerwEnGebr(nullptr), TEnGebrArray{});
    const QByteArray voor = AlsTekst(bestaand);
    Climate().FillProject(&bestaand);
    EXPECT_EQ(AlsTekst(bestaand), voor);
}

// ---- Climate: the heating installation --------------------------------------------------------------------

struct ToestelCase {
    // The only input of the case. The other fields are what the fill is expected to leave in the
    // preferent generator and in the installation.
    int warmteOpwekking;
    int toestel;
    int toestelType;
    int aanvoerTemp; // engine code of the preferent generator
    int bron;
    int vermogenWkk;
    double vermogen;
    bool meerdereToestellen;
    bool buffervat;
};

class EnFillWToestel : public EnFillW, public ::testing::WithParamInterface<ToestelCase> {};

TEST_P(EnFillWToestel, TheHeatGenerationChoosesThePreferentGenerator)
{
    const ToestelCase c = GetParam();
    Climate().SetWarmteOpwekking(c.warmteOpwekking);
    // The stored flow temperature is numbered per kind of generator: 5 for a boiler and 2 for a
    // heat pump, generations 17 to 19, both reach the engine as 2. Generations 3, 7, 10 and 13
    // give the engine 0 whatever is stored.
    Climate().SetAanvoerTemp(c.warmteOpwekking >= 17 && c.warmteOpwekking <= 19 ? 2 : 5);
    Climate().FillProject(&root);
    root.SetCalculating(true); // read the inputs as the fill left them
    const TPreferentType &toestel = *Verwarming().GetPreferent();
    EXPECT_EQ(toestel.GetToestel(), c.toestel);
    EXPECT_EQ(toestel.GetToestelType(), c.toestelType);
    EXPECT_EQ(toestel.GetAanvoerTemp(), c.aanvoerTemp);
    EXPECT_EQ(toestel.GetBronWarmtepomp(), c.bron);
    EXPECT_EQ(toestel.GetVermogenWkk(), c.vermogenWkk);
    EXPECT_EQ(toestel.GetVermogen(), c.vermogen);
    EXPECT_EQ(Verwarming().GetMeerdereToestellen(), c.meerdereToestellen);
    EXPECT_EQ(Verwarming().GetBuffervat(), c.buffervat);
    // The second generator gets the same settings in every case, also where the installation does
    // not have several generators.
    const TPreferentType &tweede = *Verwarming().GetNietPreferent();
    EXPECT_EQ(tweede.GetToestel(), 4);
    EXPECT_EQ(tweede.GetToestelType(), 3);
    EXPECT_EQ(tweede.GetAanvoerTemp(), 2);
    root.SetCalculating(false);
}

// Generations 7, 10 and 21 are the ones with a power class, a power that goes with it and several
// generators. The heat pumps 17 and 19 are the ones with a source and a buffer vessel.
INSTANTIATE_TEST_SUITE_P(Cases, EnFillWToestel,
                         ::testing::Values(ToestelCase{1, 4, 1, 2, 0, 0, 0, false, false},
                                           ToestelCase{2, 4, 2, 2, 0, 0, 0, false, false},
                                           ToestelCase{16, 4, 5, 2, 0, 0, 0, false, false},
                                           ToestelCase{3, 2, 0, 0, 0, 0, 0, false, false},
                                           ToestelCase{7, 10, 0, 0, 0, 1, 27, true, false},
                                           ToestelCase{10, 10, 0, 0, 0, 4, 943, true, false},
                                           ToestelCase{21, 10, 0, 0, 0, 5, 5556, true, false},
                                           ToestelCase{11, 11, 0, 2, 0, 0, 0, false, false},
                                           ToestelCase{13, 13, 0, 0, 0, 0, 0, false, false},
                                           ToestelCase{17, 7, 0, 2, 1, 0, 0, false, true},
                                           ToestelCase{19, 7, 0, 2, 3, 0, 0, false, true}));

TEST_F(EnFillW, TheInstallationTakesEmittersDeliveryAndDistribution)
{
    Climate().SetWarmteOpwekking(8);
    Climate().SetLeveringOpAfst(true);
    Climate().SetTypeVerwLichamen(0);
    // The stored emitter type counts from 0 and the engine's from 1, so 0 is expected back as 1.
    Climate().SetNsysMethodForfaitair(false);
    Climate().SetNsys(0.93);
    // A reference into the component, so the assignments below change the pipe data that the fill
    // reads.
    TNsysLeidingen &l = Climate().GetNsysLeidingen();
    l.LcircAlg = 12.0;
    l.PcircInd = 3.5;
    l.TwdExt = 8.0;
    Climate().FillProject(&root);
    root.SetCalculating(true);
    TEpwVerwarmingsInstallatie &verwarming = Verwarming();
    EXPECT_TRUE(verwarming.GetBemetering());
    EXPECT_FALSE(verwarming.GetLeidingen());
    EXPECT_FALSE(verwarming.GetDoublet());
    EXPECT_EQ(verwarming.GetTypeVerwarmingslichaam(), 1);
    // The 0.93 entered above is not stored here. With the extended method it becomes the
    // distribution efficiency, checked below as GetNdistrVerw, and this one stays at 1.
    EXPECT_EQ(verwarming.GetNsysVerw(), 1.0);
    EXPECT_TRUE(verwarming.GetLeveringOpAfstand());
    EXPECT_TRUE(verwarming.GetAfleverset());
    EXPECT_EQ(verwarming.GetReferenceTapwater(), Referentie(*root.GetWarmtapwatersystemen()->GetItems(0)));
    EXPECT_EQ(verwarming.GetMethodeNdistr(), mnvUitgebreid);
    EXPECT_EQ(verwarming.GetLcircAlg(), 12.0);
    EXPECT_EQ(verwarming.GetPcircInd(), 3.5);
    EXPECT_EQ(verwarming.GetOwdExtern(), 8.0);
    EXPECT_EQ(verwarming.GetNdistrVerw(), 0.93);
    const TEpwHulpenergieData &hulp = *verwarming.GetHulpenergie();
    EXPECT_TRUE(hulp.GetWkkPompBinnen());
    EXPECT_TRUE(hulp.GetVentilator());
    EXPECT_TRUE(hulp.GetElektronica());
    EXPECT_TRUE(hulp.GetPompAanwezig());
    EXPECT_FALSE(hulp.GetPompRegeling());
    EXPECT_EQ(hulp.GetLwdTot(), 1.0);
    root.SetCalculating(false);
}

TEST_F(EnFillW, OnlyExternalDeliveryOrDeliveryAtADistanceHasADeliverySet)
{
    Climate().SetWarmteOpwekking(8);
    Climate().SetLeveringOpAfst(false);
    Climate().FillProject(&root);
    EXPECT_FALSE(Verwarming().GetAfleverset());
    // A reference of 0 means that the installation is not tied to any tap water system.
    EXPECT_EQ(Verwarming().GetReferenceTapwater(), 0);

    // Delivery at a distance is still off from the first half, so the delivery set comes from
    // generation 11 alone.
    Climate().SetWarmteOpwekking(11);
    Climate().FillProject(&root);
    EXPECT_TRUE(Verwarming().GetAfleverset());
}

TEST_F(EnFillW, AnOtherGenerationGivesTheEngineItsEfficiency)
{
    Climate().SetWarmteOpwekking(12);
    Climate().SetNOpwWarmte(0.87);
    Climate().FillProject(&root);
    // While the tree counts as calculating, the getter returns the stored 0.87 and does not start
    // a calculation first. The flag is taken back afterwards so that later reads behave as usual.
    root.SetCalculating(true);
    EXPECT_EQ(Verwarming().GetNOpwVerw(), 0.87);
    root.SetCalculating(false);
}

TEST_F(EnFillW, AuxiliaryEnergyFollowsTheHeatGeneration)
{
    // The returned reference points into root, which the next call fills again. Each result
    // therefore has to be checked before the next generation is tried. The count of 2 is set every
    // time, so a 0 in the tree comes from the generation.
    const auto hulp = [this](int w) -> const TEpwHulpenergieData & {
        Climate().SetWarmteOpwekking(w);
        Climate().SetWaakVlamCnt(2);
        Climate().FillProject(&root);
        return *Verwarming().GetHulpenergie();
    };
    const TEpwHulpenergieData &cr = hulp(1);
    EXPECT_EQ(cr.GetAantalWaakvlam(), 2);
    EXPECT_FALSE(cr.GetVentilator());
    EXPECT_FALSE(cr.GetPompAanwezig());
    const TEpwHulpenergieData &hr = hulp(16);
    EXPECT_EQ(hr.GetAantalWaakvlam(), 0);
    EXPECT_TRUE(hr.GetVentilator() && hr.GetElektronica() && hr.GetPompAanwezig() && hr.GetPompRegeling());
    EXPECT_FALSE(hr.GetBuffervat());
    const TEpwHulpenergieData &wp = hulp(18);
    EXPECT_TRUE(wp.GetBuffervat() && wp.GetPompAanwezig() && wp.GetPompRegeling());
    EXPECT_FALSE(wp.GetVentilator() || wp.GetElektronica());
    // Filled straight after the heat pump, which had switched on the buffer vessel, the pump and
    // its control. The fill has to write the false values as well, or those would remain.
    const TEpwHulpenergieData &elektrisch = hulp(3);
    EXPECT_FALSE(elektrisch.GetBuffervat() || elektrisch.GetPompAanwezig() || elektrisch.GetPompRegeling() ||
                 elektrisch.GetVentilator() || elektrisch.GetElektronica() || elektrisch.GetWkkPompBinnen());
}

TEST_F(EnFillW, AStoredFlowTemperatureOfAHeatPumpCalculatesABoilerAsUpTo55Degrees)
{
    Zone(0).SetAg(100.0);
    Climate().SetWarmteOpwekking(16);
    Climate().SetAanvoerTemp(4);
    Climate().FillProject(&root);
    // Nothing has called Calculate; reading a result is enough to make the engine calculate the
    // filled tree. The floor area set above gives it a heat demand, so the figure is not 0.
    const double opTot55 = root.GetResultaten()->GetQprimVerw();

    // 1 is a value from the heat pump's numbering. It reaches the engine unchanged and has to give
    // the same heating energy as the boiler's own 4.
    Climate().SetAanvoerTemp(1);
    Climate().FillProject(&root);
    EXPECT_EQ(Verwarming().GetPreferent()->GetAanvoerTemp(), 1);
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetQprimVerw(), opTot55);
    EXPECT_GT(opTot55, 0.0);
    // The stored value is left as it is.
    EXPECT_EQ(Climate().GetAanvoerTemp(), 1);
}

struct BereikCase {
    // Becomes the last part of the test's name, so it has to be unique and may contain only
    // letters, digits and underscores.
    const char *naam;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*zet)(TEnGroupClimateW &);
};

class EnFillWBereik : public EnFillW, public ::testing::WithParamInterface<BereikCase> {};

// The whole tree is compared, not just the property concerned. FillProject therefore has to check
// all its values before it writes the first one, and a new property with a limited range has to
// join that check.
TEST_P(EnFillWBereik, AValueOutsideItsEnginePropertyTouchesNothing)
{
    GetParam().zet(Climate());
    const QByteArray voor = AlsTekst(root);
    EXPECT_THROW(Climate().FillProject(&root), ERangeError);
    EXPECT_EQ(AlsTekst(root), voor);
}

// An emitter type of 255 would become 256 in the engine's numbering, just past a byte. 300 is past
// a byte too, 40000 is past a signed 16-bit number, and -1 lies below the flow temperatures.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnFillWBereik,
    ::testing::Values(BereikCase{"Verwarmingslichaam",
                                 [](TEnGroupClimateW &c) { c.SetTypeVerwLichamen(255); }},
                      BereikCase{"Waakvlammen",
                                 [](TEnGroupClimateW &c) {
                                     c.SetWarmteOpwekking(1);
                                     c.SetWaakVlamCnt(40000);
                                 }},
                      BereikCase{"Warmtepomp",
                                 [](TEnGroupClimateW &c) {
                                     c.SetWarmteOpwekking(17);
                                     c.SetAanvoerTemp(-1);
                                 }},
                      BereikCase{"Wtw", [](TEnGroupClimateW &c) { c.SetWtw(300); }}),
    [](const ::testing::TestParamInfo<BereikCase> &info) { return std::string(info.param.naam); });

// ---- Climate: cooling and ventilation ---------------------------------------------------------------------

TEST_F(EnFillW, CoolingByHeatPumpIsOfItsOwnKindAndEveryZoneIsCooled)
{
    TEpwZone &tweede = NieuweZone();
    Climate().SetKoeling(true);
    Climate().SetWarmteOpwekking(17);
    Climate().SetAanvoerTemp(1);
    Climate().FillProject(&root);
    EXPECT_EQ(root.GetKoeling()->GetTypeKoelsysteem(), 5);
    EXPECT_FALSE(root.GetKoeling()->GetVrijeKoeling());
    EXPECT_TRUE(Zone(0).GetGebruikKoeling());
    EXPECT_TRUE(tweede.GetGebruikKoeling());

    // Not every heat pump has the cooling kind of its own: with the same flow temperature,
    // generation 17 gives 5 and generation 19 gives 1.
    Climate().SetWarmteOpwekking(19);
    Climate().FillProject(&root);
    EXPECT_EQ(root.GetKoeling()->GetTypeKoelsysteem(), 1);

    // The earlier fills left a cooling system and cooled zones in this tree, so switching cooling
    // off has to reset both.
    Climate().SetKoeling(false);
    Climate().FillProject(&root);
    EXPECT_EQ(root.GetKoeling()->GetTypeKoelsysteem(), 0);
    EXPECT_FALSE(tweede.GetGebruikKoeling());
}

TEST_F(EnFillW, BalancedVentilationWithHeatRecoveryPreheatsTheAir)
{
    TEpwZone &tweede = NieuweZone();
    Climate().SetVentVoorz(2);
    Climate().SetWtw(5); // tegenstroom-warmtewisselaar
    Climate().SetNWtw(0.75);
    Climate().FillProject(&root);
    TEpwVentilatieSysteem &ventilatie = Ventilatie();
    // The engine numbers the provisions differently: the stored 2 becomes 3. Over the tests 0
    // stays 0, 1 stays 1 and 3 becomes 4.
    EXPECT_EQ(ventilatie.GetVentilatievoorziening(), 3);
    EXPECT_EQ(ventilatie.GetTypeVentilator(), 5);
    EXPECT_EQ(ventilatie.GetWarmteterugwinning(), 5);
    EXPECT_EQ(ventilatie.GetVoorverwarmingLucht(), 4);
    root.SetCalculating(true);
    EXPECT_EQ(ventilatie.GetNwtw(), 0.75);
    root.SetCalculating(false);
    EXPECT_EQ(Infiltratie().GetQv10KarM2(), 0.625);
    EXPECT_EQ(ventilatie.GetUitschakelingBewoners(), 1);
    EXPECT_EQ(ventilatie.GetToevoerInZomer(), 1);
    EXPECT_EQ(ventilatie.GetBypassAanwezig(), 1);
    EXPECT_FALSE(ventilatie.GetWpBoilerAanwezig());
    // A zone refers to its ventilation system by number. The fill has to set that number in each
    // zone, also in one that was added later.
    EXPECT_EQ(Zone(0).GetGebruikVentilatieSysteem(), Referentie(ventilatie));
    EXPECT_EQ(tweede.GetGebruikVentilatieSysteem(), Referentie(ventilatie));

    // Without heat recovery the air is not preheated.
    Climate().SetWtw(0);
    // A tree of its own, so that the preheating of 4 written by the previous fill has no influence
    // on the 0 expected here.
    TEpwProjectData vers(nullptr);
    Climate().FillProject(&vers);
    EXPECT_EQ(vers.GetVentilatieSystemen()->GetItems(0)->GetVoorverwarmingLucht(), 0);
}

TEST_F(EnFillW, NaturalVentilationRemovesTheFirstFan)
{
    // The default tree starts without fans: of the two added here, one is left after a single
    // fill.
    auto *eerste = root.GetVentilatoren()->CreateChild<TEpwVentilator>();
    eerste->SetTypeVentilator(1);
    auto *tweede = root.GetVentilatoren()->CreateChild<TEpwVentilator>();
    tweede->SetTypeVentilator(2);
    Climate().SetVentVoorz(0);
    Climate().FillProject(&root);
    ASSERT_EQ(root.GetVentilatoren()->Count(), 1);
    EXPECT_EQ(root.GetVentilatoren()->GetItems(0)->GetTypeVentilator(), 2);
    EXPECT_EQ(Ventilatie().GetVentilatievoorziening(), 0);
    EXPECT_EQ(Infiltratie().GetQv10KarM2(), 0.0);

    // Without a fan there is nothing to remove.
    Climate().FillProject(&root);
    // The fill before this one removed the remaining fan, as each fill with natural ventilation
    // takes one away. This one meets an empty list and has to leave it alone.
    Climate().FillProject(&root);
    EXPECT_EQ(root.GetVentilatoren()->Count(), 0);
}

struct AfvoerCase {
    int ventVoorz;
    int motor; // 1 wisselstroom, 2 gelijkstroom
    bool wpTapwater;
    int voorziening;
    int typeVentilator;
};

class EnFillWAfvoer : public EnFillW, public ::testing::WithParamInterface<AfvoerCase> {};

TEST_P(EnFillWAfvoer, MechanicalExhaustTakesItsFanByMotorAndTapWaterHeatPump)
{
    const AfvoerCase c = GetParam();
    Climate().SetVentVoorz(c.ventVoorz);
    Climate().SetTypeElektMotor(c.motor);
    // Tap water generation 10 is a heat pump and 21 is not. The test sets it on the tap water
    // component only, and the climate has to find it there through the module they share.
    TapWater().SetTapWaterOpw(c.wpTapwater ? 10 : 21);
    EXPECT_EQ(Climate().WPTapwaterAanwezig(), c.wpTapwater);
    Climate().FillProject(&root);
    EXPECT_EQ(Ventilatie().GetVentilatievoorziening(), c.voorziening);
    EXPECT_EQ(Ventilatie().GetTypeVentilator(), c.typeVentilator);
    EXPECT_EQ(Ventilatie().GetWpBoilerAanwezig(), c.wpTapwater);
    EXPECT_EQ(Ventilatie().GetVoorverwarmingLucht(), 0);
    // Balanced ventilation gets an infiltration of 0.625 and both kinds of exhaust get 1.0;
    // natural ventilation, tested above, gets 0.
    EXPECT_EQ(Infiltratie().GetQv10KarM2(), c.ventVoorz == 2 ? 0.625 : 1.0);
}

// For exhaust the fan type is the motor's number, plus 2 when a tap water heat pump is present:
// motor 2 gives 2 without and 4 with one. Balanced ventilation has types of its own, here 6.
INSTANTIATE_TEST_SUITE_P(Cases, EnFillWAfvoer,
                         ::testing::Values(AfvoerCase{1, 1, false, 1, 1}, AfvoerCase{1, 2, false, 1, 2},
                                           AfvoerCase{1, 1, true, 1, 3}, AfvoerCase{1, 2, true, 1, 4},
                                           AfvoerCase{3, 2, false, 4, 2}, AfvoerCase{3, 1, true, 4, 3},
                                           AfvoerCase{2, 2, true, 3, 6}));

TEST_F(EnFillW, AClimateOutsideANewDwellingHasNoTapWaterHeatPump)
{
    // Made without a parent, so there is no module to ask for a tap water component and the answer
    // has to be false.
    TEnGroupClimateWN_UI los(nullptr);
    EXPECT_FALSE(los.WPTapwaterAanwezig());
}

// ---- Both fills and the engine's calculation --------------------------------------------------------------

class EnFillWHulp : public EnFillW, public ::testing::WithParamInterface<int> {};

// The climate component splits the auxiliary energy by itself from the total and the pilot flames.
// This test holds that split against the carriers the engine calculated, so a change to one side
// has to be matched on the other.
TEST_P(EnFillWHulp, TheAuxiliarySplitAgreesWithTheEnginesOwnCarriers)
{
    Zone(0).SetAg(100.0);
    BouwGeg().SetPeriMeter(40.0);
    MetRaam(Zone(0), -1).GetTranspDelen()->GetItems(0)->SetA(8.0);
    Climate().SetWarmteOpwekking(GetParam());
    Climate().SetWaakVlamCnt(2);
    BouwGeg().FillProject(&root);
    // Both fills come before the first result is read, as that read calculates the tree in the
    // state it then has.
    Climate().FillProject(&root);

    const TEpwHulpenergieData &hulp = *Verwarming().GetHulpenergie();
    const TEnGebrArray post = Climate().GetHulpVerwEnGebr(&root);
    EXPECT_GT(GetParam() == 1 ? post[2] : post[1], 0.0);
    EXPECT_DOUBLE_EQ(post[0], root.GetResultaten()->GetQprimHulpVerw());
    // The engine gives its auxiliary gas in MJ and the post holds m³, so the post is converted
    // back first. The electricity is in kWh on both sides and is compared directly.
    EXPECT_NEAR(M3GasToMJ(post[2]), hulp.GetQhulpVerwGas(), 1e-9);
    EXPECT_NEAR(post[1], hulp.GetQhulpVerwEl(), 1e-9);

    const TEnGebrArray verwarming = Climate().GetVerwEnGebr(&root);
    EXPECT_GT(verwarming[0], 0.0);
    // Both generations tested are gas boilers, so the whole heating post has to come back as gas.
    EXPECT_DOUBLE_EQ(verwarming[2], MJToM3Gas(verwarming[0]));
}

// A CR boiler burns only its pilot flames; an HR-107 boiler has fan, electronics and pump.
INSTANTIATE_TEST_SUITE_P(Cases, EnFillWHulp, ::testing::Values(1, 16));
