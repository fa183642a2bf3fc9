// The neighbourhood water module and the streams of the water modules and their
// input nodes.
#include "modules/VdWatModule.h"
#include "modules/VdWatModuleU.h"
#include "modules/VdWatModuleW.h"

#include "WatTestSupport.h"
#include "core/VdReadWrite.h"
#include "core/VdSQLiteStore.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TWoning = TWatTestScenario<TWatModuleW_UI>;
using TUtiliteit = TWatTestScenario<TWatModuleU_UI>;

// Gives a calculated building module a yearly cost per building, as priced
// effects would.
void GiveCost(TWatModule &module, double cost)
{
    // The cost is put on a single effect, so the module's total cost equals it. It must be added
    // after the module's own Calculate, and it stays because the neighbourhood calculation reads
    // the building results without recalculating them.
    TMilieuEffect effect;
    effect.SetKosten(maLanduse, cost);
    module.ResultDataAs<TResultDataWatGeb>()->SumMilieuEffect(effect);
}

// A neighbourhood scenario: the neighbourhood water module first, then the
// building scenarios.
struct TWijkFixture {
    // The neighbourhood module is inserted before any building scenario, so when it calculates it
    // has to find the buildings among its siblings and pass over itself.
    TWijkFixture() : Scenario(nullptr, QStringLiteral("Wijk ontwerp"))
    {
        Wijk = new TWatWijk(&Scenario);
        Scenario.InsertKid(Wijk);
    }

    template <class T> T *Add(const QString &name, double persons, int count)
    {
        // The last argument tells the neighbourhood module whether this scenario goes into the
        // dwelling or the utility lists. It is derived from the type, so a test cannot mix the two
        // up.
        auto *scenario = new T(&Scenario, name, persons, std::is_same_v<T, TWoning>);
        scenario->BuildingCount = count;
        Scenario.InsertKid(scenario);
        // The neighbourhood module sums results that are already there, so each building has to be
        // calculated before the neighbourhood is.
        scenario->Module->Calculate();
        return scenario;
    }

    TResultDataWatWyk &Result() { return *Wijk->ResultDataAs<TResultDataWatWyk>(); }

    TTestNode Scenario;
    TWatWijk *Wijk = nullptr;
};

} // namespace

// The module is there for its sums and has no input form. Even an explicit SetVisible(true) leaves
// it hidden, so code that walks the visible nodes will not show it.
TEST(WatWijk, IsHiddenWithoutFormAndWithNeighbourhoodResult)
{
    TTestNode scenario(nullptr, QStringLiteral("Wijk"));
    TWatWijk wijk(&scenario);
    EXPECT_FALSE(wijk.GetVisible());
    wijk.SetVisible(true);
    EXPECT_FALSE(wijk.GetVisible());
    EXPECT_EQ(wijk.Form, nullptr);
    EXPECT_NE(wijk.ResultDataAs<TResultDataWatWyk>(), nullptr);
    EXPECT_EQ(wijk.GetImageId(), 25);
    EXPECT_EQ(wijk.GetDescription(), QStringLiteral("Water"));
}

// Costs and water use are stored per building and multiplied by the building count for the totals.
// The unequal counts, 10 and 20, show up a sum that forgets the count or applies it to the wrong
// building.
TEST(WatWijk, SumsDwellingsByCountAndSharesTheirCosts)
{
    TWijkFixture wijk;
    TWoning *a = wijk.Add<TWoning>(QStringLiteral("Rijwoning"), 2.5, 10);
    TWoning *b = wijk.Add<TWoning>(QStringLiteral("Vrijstaand"), 2.5, 20);
    GiveCost(*a->Module, 3.0);
    GiveCost(*b->Module, 6.0);
    wijk.Wijk->Calculate();

    TResultDataWatWyk &r = wijk.Result();
    EXPECT_EQ(r.GetDescription(), QStringLiteral("Wijk ontwerp"));
    // 10 x 3.0 + 20 x 6.0 = 150.
    EXPECT_DOUBLE_EQ(r.GetWonTotaal(), 150.0);
    // A wrong size ends the test here, before the elements are indexed.
    ASSERT_EQ(r.GetWatWonArray().size(), 2u);
    EXPECT_EQ(r.GetWatWonArray()[0].Descr, QStringLiteral("Rijwoning"));
    EXPECT_EQ(r.GetWatWonArray()[0].Cnt, 10);
    EXPECT_DOUBLE_EQ(r.GetWatWonArray()[0].KostPJPObject, 3.0);
    EXPECT_DOUBLE_EQ(r.GetWatWonArray()[0].KostPJTotaal, 30.0);
    EXPECT_DOUBLE_EQ(r.GetWatWonArray()[1].KostPJTotaal, 120.0);
    EXPECT_DOUBLE_EQ(r.GetWatWonArray()[1].PeopleCnt, 2.5);
    ASSERT_EQ(r.GetVerdelingW().size(), 2u);
    // Shares are percentages of the dwelling total: 30 / 150 = 20% and 120 / 150 = 80%.
    EXPECT_DOUBLE_EQ(r.GetVerdelingW()[0], 20.0);
    EXPECT_DOUBLE_EQ(r.GetVerdelingW()[1], 80.0);
    ASSERT_EQ(r.GetDWGpjaarW().size(), 2u);
    // The list holds the use of one building, while GetDWGpjaar below holds the use of all 30.
    EXPECT_NEAR(r.GetDWGpjaarW()[0], 114.3159618, 1e-7);
    // The expected value is rounded to seven decimals and multiplied by 30, so the rounding error
    // grows with it and needs a wider tolerance than the check on one building.
    EXPECT_NEAR(r.GetDWGpjaar(), 30.0 * 114.3159618, 1e-5);
    // Without utility buildings their lists stay empty.
    EXPECT_TRUE(r.GetWatUBouwArray().empty());
    EXPECT_TRUE(r.GetDWGpjaarU().empty());
    EXPECT_TRUE(r.GetVerdelingU().empty());
    EXPECT_DOUBLE_EQ(r.GetUBouwTotaal(), 0.0);
}

// A hidden building keeps its place in the lists, so an index still points to the same building in
// the records, the yearly uses and the shares. It keeps its name and counts for nothing else.
TEST(WatWijk, HiddenDwellingGetsAnEmptyRecord)
{
    TWijkFixture wijk;
    TWoning *shown = wijk.Add<TWoning>(QStringLiteral("Getoond"), 2.0, 5);
    TWoning *hidden = wijk.Add<TWoning>(QStringLiteral("Verborgen"), 3.0, 7);
    GiveCost(*shown->Module, 2.0);
    // Hidden after Add has calculated it, so its module still holds a real result that the
    // neighbourhood must leave out.
    hidden->SetVisible(false);
    wijk.Wijk->Calculate();

    TResultDataWatWyk &r = wijk.Result();
    ASSERT_EQ(r.GetWatWonArray().size(), 2u);
    const TGebInfo &info = r.GetWatWonArray()[1];
    EXPECT_EQ(info.Descr, QStringLiteral("Verborgen"));
    // The stored count of 7 must not appear, because multiplying by it would bring the hidden
    // building back into the totals.
    EXPECT_EQ(info.Cnt, 0);
    EXPECT_DOUBLE_EQ(info.PeopleCnt, 0.0);
    EXPECT_DOUBLE_EQ(info.KostPJTotaal, 0.0);
    EXPECT_DOUBLE_EQ(r.GetDWGpjaarW()[1], 0.0);
    // Only the visible dwelling counts: 5 x 2.0 = 10.
    EXPECT_DOUBLE_EQ(r.GetWonTotaal(), 10.0);
    EXPECT_DOUBLE_EQ(r.GetVerdelingW()[1], 0.0);
    EXPECT_NEAR(r.GetDWGpjaar(), 5.0 * shown->Result().GetDWGpjaar(), 1e-9);
}

// A scenario can name another one as the source of its figures. The name and the number of
// buildings come from the scenario in the tree; the people, costs and water use come from the
// source.
TEST(WatWijk, UtilityBuildingsCountTheirSourceScenario)
{
    TWijkFixture wijk;
    TUtiliteit *office = wijk.Add<TUtiliteit>(QStringLiteral("Kantoor"), 100.0, 2);
    // The index-calculation scenario of the same side, outside the tree.
    TUtiliteit index(nullptr, QStringLiteral("Index"), 50.0, false);
    index.Module->Calculate();
    GiveCost(*index.Module, 4.0);
    // Set after Add, so the office has its own result for 100 persons. Reading that by mistake
    // would give 860 per building in place of 430.
    office->Bron = &index;
    wijk.Wijk->Calculate();

    TResultDataWatWyk &r = wijk.Result();
    EXPECT_TRUE(r.GetWatWonArray().empty());
    ASSERT_EQ(r.GetWatUBouwArray().size(), 1u);
    const TGebInfo &info = r.GetWatUBouwArray()[0];
    EXPECT_EQ(info.Descr, QStringLiteral("Kantoor"));
    EXPECT_EQ(info.Cnt, 2); // the kid's own count
    EXPECT_DOUBLE_EQ(info.PeopleCnt, 50.0);
    EXPECT_DOUBLE_EQ(info.KostPJPObject, 4.0);
    // The source's cost times the office's own count: 4.0 x 2 = 8.
    EXPECT_DOUBLE_EQ(r.GetUBouwTotaal(), 8.0);
    EXPECT_DOUBLE_EQ(r.GetVerdelingU()[0], 100.0);
    // 50 persons x 43 litres x 0.2 = 430 cubic metres for one building, and twice that for the two
    // in the total below.
    EXPECT_NEAR(r.GetDWGpjaarU()[0], 430.0, 1e-9);
    EXPECT_NEAR(r.GetDWGpjaar(), 860.0, 1e-9);
}

// The lists are filled by adding records, so a second Calculate has to empty them first. Otherwise
// the one dwelling would appear twice.
TEST(WatWijk, RecalculationStartsFromEmptyLists)
{
    TWijkFixture wijk;
    wijk.Add<TWoning>(QStringLiteral("A"), 2.0, 1);
    wijk.Wijk->Calculate();
    wijk.Wijk->Calculate();
    EXPECT_EQ(wijk.Result().GetWatWonArray().size(), 1u);
    EXPECT_EQ(wijk.Result().GetVerdelingW().size(), 1u);
}

// ---- Streams
// ------------------------------------------------------------------------------------------

TEST(WatStream, DwellingModuleKeepsEveryAnswer)
{
    // The two modules take this node as parent but are not inserted as its kids, so writing one
    // never reaches the other.
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleW_UI source(&scenario);
    auto &voorz = dynamic_cast<TWatVoorzieningW &>(*source.GetWatVoorz());
    voorz.SetGevelKraan(true);
    voorz.SetAfwasMach(true);
    voorz.SetTypeAfwasMach(0);
    voorz.SetTypeWasMach(0);
    auto &sanitair = dynamic_cast<TWatSanitairW &>(*source.GetWatSanitair());
    // The shower panel and the flush interrupter are on by default, so they are set to false here.
    // A value that the reader skipped would then show up as true.
    sanitair.SetDouchPanAanw(false);
    sanitair.SetBadAanwezig(true);
    sanitair.SetSpoelOndBreker(false);
    sanitair.SetLeidLengAanr(3.5);
    sanitair.SetLeidLengBad(4.25);
    sanitair.SetVolumeStroom(6.5);
    sanitair.SetTypeKraanWasT(2);
    sanitair.SetTypeKraanDouc(4);
    sanitair.SetTypeToilet(3);
    sanitair.SetTypeKraanAanr(3);
    TWatRain &rain = *source.GetWatRain();
    rain.SetRegOpvBitum(1.5);
    rain.SetRegOpvDakPan(2.5);
    rain.SetRegOpvVegitatie(3.5);
    rain.SetGebrRegenWTuin(true);
    rain.SetGebrRegenWater(true);
    rain.SetGebrRegenWToilet(true);
    rain.SetRegenWFilter(true);
    source.GetWatCorrectie()->SetCorrDrinkWater(-12.5);

    TWatModuleW_UI copy(&scenario);
    const QByteArray data = WriteNodeBytes(source);
    ReadNodeBytes(copy, data);
    // Writing the copy again covers each stored value at once. It cannot show a value that the
    // writer leaves out both times, which is why some answers are also read back one by one.
    EXPECT_EQ(WriteNodeBytes(copy), data);
    // Reading replaces the ID the copy got when it was built with the stored one.
    EXPECT_EQ(copy.GetID(), source.GetID());
    const auto &v = dynamic_cast<const TWatVoorzieningW &>(*copy.GetWatVoorz());
    EXPECT_TRUE(v.GetGevelKraan());
    EXPECT_EQ(v.GetTypeAfwasMach(), 0);
    const auto &s = dynamic_cast<const TWatSanitairW &>(*copy.GetWatSanitair());
    EXPECT_FALSE(s.GetDouchPanAanw());
    EXPECT_DOUBLE_EQ(s.GetLeidLengBad(), 4.25);
    EXPECT_EQ(s.GetTypeKraanDouc(), 4);
    EXPECT_TRUE(copy.GetWatRain()->GetRegenWFilter());
    EXPECT_DOUBLE_EQ(copy.GetWatRain()->GetRegOpvVegitatie(), 3.5);
    EXPECT_DOUBLE_EQ(copy.GetWatCorrectie()->GetCorrDrinkWater(), -12.5);
}

TEST(WatStream, UtilityModuleKeepsEveryAnswer)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleU_UI source(&scenario);
    auto &voorz = dynamic_cast<TWatVoorzieningU &>(*source.GetWatVoorz());
    voorz.SetBesproeiing(true);
    voorz.SetKookVoorz(2);
    voorz.SetSportVoorz(true);
    auto &sanitair = dynamic_cast<TWatSanitairU &>(*source.GetWatSanitair());
    // The five shares are different numbers, so two values swapped between writing and reading
    // would be noticed.
    sanitair.SetPerc4liter(1.0);
    sanitair.SetPercUrinoir(2.0);
    sanitair.SetPerc6liter(3.0);
    sanitair.SetPercSpOndbreking(4.0);
    sanitair.SetPercCompost(5.0);
    sanitair.SetXKraanToilet(1);
    sanitair.SetXKraanSportvoorz(2);
    sanitair.SetXDouches(2);
    sanitair.SetXKraanKookvoorz(3);

    TWatModuleU_UI copy(&scenario);
    const QByteArray data = WriteNodeBytes(source);
    ReadNodeBytes(copy, data);
    EXPECT_EQ(WriteNodeBytes(copy), data);
    const auto &s = dynamic_cast<const TWatSanitairU &>(*copy.GetWatSanitair());
    // The 9 litre share is what the other toilet shares leave: 100 - (1 + 2 + 3 + 4 + 5) = 85.
    EXPECT_DOUBLE_EQ(s.GetPerc9liter(), 85.0);
    EXPECT_EQ(s.GetXKraanKookvoorz(), 3);
    EXPECT_EQ(dynamic_cast<const TWatVoorzieningU &>(*copy.GetWatVoorz()).GetKookVoorz(), 2);
}

TEST(WatStream, NeighbourhoodModuleWritesItsOwnSection)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatWijk source(&scenario);
    // A description other than the default "Water" shows that the text comes from the stream and
    // not from the constructor.
    source.SetDescription(QStringLiteral("Water van de wijk"));
    const QByteArray data = WriteNodeBytes(source);
    TWatWijk copy(&scenario);
    ReadNodeBytes(copy, data);
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Water van de wijk"));
    EXPECT_EQ(copy.GetID(), source.GetID());
    // Reading a section must not make the module visible either.
    EXPECT_FALSE(copy.GetVisible());

    TWatModuleW_UI other(&scenario);
    try {
        ReadNodeBytes(other, data);
        // Reached when no exception is thrown. FAIL records the failure and returns from the test,
        // so the handler below is not involved.
        FAIL() << "a neighbourhood section read as a dwelling module";
    } catch (const ERWInvalidHeader &e) {
        // The message names the head that the reading class expected, not the one it found.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TWatModuleW"));
    }
}

// Every water class reads only its own head.
struct HeadCase {
    // The head is the name under which the class stores itself, which can differ from the class
    // built: TWatRainW_UI uses TWatRain.
    const char *Expected;
    // A factory and not a finished node, because the node needs a parent that exists only once the
    // test runs.
    std::function<std::unique_ptr<TDataNode>(TDataNode *)> Make;
};

class WatWrongHead : public ::testing::TestWithParam<HeadCase> {};

// Feeds each water class the bytes of an unrelated test node. The head must be checked first, so
// that foreign values are not taken for the class's own.
TEST_P(WatWrongHead, Raises)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TTestNode stranger(nullptr, QStringLiteral("X"));
    // Declared after its parent scenario, so it is destroyed before it.
    const std::unique_ptr<TDataNode> node = GetParam().Make(&scenario);
    try {
        ReadNodeBytes(*node, WriteNodeBytes(stranger));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().Expected));
    }
}

// Gives the node classes one common factory signature, which lets the table below hold them as
// plain function values.
template <class T> std::unique_ptr<TDataNode> Make(TDataNode *parent)
{
    return std::make_unique<T>(parent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WatWrongHead,
    ::testing::Values(HeadCase{"Invalid header: TWatVoorzieningW", Make<TWatVoorzieningW_UI>},
                      HeadCase{"Invalid header: TWatVoorzieningU", Make<TWatVoorzieningU_UI>},
                      HeadCase{"Invalid header: TWatSanitairW", Make<TWatSanitairW_UI>},
                      HeadCase{"Invalid header: TWatSanitairU", Make<TWatSanitairU_UI>},
                      HeadCase{"Invalid header: TWatRain", Make<TWatRainW_UI>},
                      HeadCase{"Invalid header: TWatCorrecties", Make<TWatCorrecties_UI>},
                      HeadCase{"Invalid header: TWatModuleW", Make<TWatModuleW_UI>},
                      HeadCase{"Invalid header: TWatModuleU", Make<TWatModuleU_UI>},
                      HeadCase{"Invalid header: TWatWijk", Make<TWatWijk>}));

// Older files have no AlleenLezen value after Visible. The version passed to the reader tells it
// not to expect one; otherwise the values after it could not be read as intended.
TEST(WatStream, OldFilesLeaveTheReadOnlyFlagOut)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatCorrecties_UI source(&scenario);
    source.SetCorrDrinkWater(3.0);
    QByteArray data;
    {
        // The writer is declared after the buffer and is destroyed before it, and the block closes
        // both before the bytes are read.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        writer->StartSection(QStringLiteral("TWatCorrecties"), QString());
        writer->WriteInteger(77, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Correcties"), QStringLiteral("Description"));
        writer->WriteBoolean(true, QStringLiteral("Visible"));
        writer->WriteDouble(-4.5, QStringLiteral("CorrDrinkWater"));
        writer->EndSection();
    }
    TWatCorrecties_UI copy(&scenario);
    // The old version has to be passed here, as the bytes themselves were written without the
    // flag.
    ReadNodeBytes(copy, data, kCookieVDFL111);
    EXPECT_EQ(copy.GetID(), 77);
    EXPECT_DOUBLE_EQ(copy.GetCorrDrinkWater(), -4.5);
}

namespace {

// A dwelling water module's section written by hand: the common values, the
// stored kid count and what the kids write.
QByteArray HandWrittenWatModule(int kidCount, const std::function<void(IWriter &)> &kids)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer while its buffer still exists and before the bytes
        // are returned.
        const std::unique_ptr<IWriter> writer = TWriterFactory::CreateFromStream(buffer);
        writer->StartSection(QStringLiteral("TWatModuleW"), QString());
        writer->WriteInteger(5, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Water"), QStringLiteral("Description"));
        writer->WriteBoolean(false, QStringLiteral("Visible"));
        writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
        writer->WriteInteger(kidCount, QStringLiteral("WatModulesNr"));
        // Kids are written after their count and before the section ends, so they are nested
        // inside the module's section.
        kids(*writer);
        writer->EndSection();
    }
    return data;
}

} // namespace

TEST(WatStream, ModuleSectionWithFewerKidsKeepsTheRestAtDefaults)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleW_UI source(&scenario);
    dynamic_cast<TWatVoorzieningW &>(*source.GetWatVoorz()).SetGevelKraan(true);
    const QByteArray data =
        HandWrittenWatModule(1, [&](IWriter &writer) { source.GetWatVoorz()->WriteToStream(writer); });
    TWatModuleW_UI copy(&scenario);
    ReadNodeBytes(copy, data);
    EXPECT_TRUE(dynamic_cast<const TWatVoorzieningW &>(*copy.GetWatVoorz()).GetGevelKraan());
    // The sanitary node is missing from the stream, so it keeps the 10.0 it was built with.
    EXPECT_DOUBLE_EQ(dynamic_cast<const TWatSanitairW &>(*copy.GetWatSanitair()).GetLeidLengAanr(), 10.0);
}

TEST(WatStream, ProjectSectionStoreKeepsAUtilityModule)
{
    // SQLite keeps a ":memory:" database for its connection alone, so the test leaves no file
    // behind. It is declared first because the writer and the reader both use it.
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleU_UI source(&scenario);
    dynamic_cast<TWatVoorzieningU &>(*source.GetWatVoorz()).SetKookVoorz(1);
    dynamic_cast<TWatSanitairU &>(*source.GetWatSanitair()).SetPercUrinoir(12.25);
    source.GetWatRain()->SetRegOpvDakPan(33.5);
    source.GetWatRain()->SetGebrRegenWater(true);
    source.GetWatCorrectie()->SetCorrDrinkWater(-1.5);
    {
        // The block finishes the writer before the reader starts on the same database.
        TSQLiteWriter writer(db);
        source.WriteToStream(writer);
    }
    TWatModuleU_UI copy(&scenario);
    TSQLiteReader reader(db);
    copy.ReadFromStream(reader, kCookieVDFL400);
    EXPECT_EQ(dynamic_cast<const TWatVoorzieningU &>(*copy.GetWatVoorz()).GetKookVoorz(), 1);
    EXPECT_DOUBLE_EQ(dynamic_cast<const TWatSanitairU &>(*copy.GetWatSanitair()).GetPercUrinoir(), 12.25);
    EXPECT_DOUBLE_EQ(copy.GetWatRain()->GetRegOpvDakPan(), 33.5);
    EXPECT_TRUE(copy.GetWatRain()->GetGebrRegenWater());
    EXPECT_DOUBLE_EQ(copy.GetWatCorrectie()->GetCorrDrinkWater(), -1.5);
    // Compares the two modules through the byte stream, which also covers the answers not checked
    // above, so both storage forms must carry the same values.
    EXPECT_EQ(WriteNodeBytes(copy), WriteNodeBytes(source));
}

TEST(WatStream, ModuleSectionWithMoreKidsPassesOverTheRest)
{
    TTestNode scenario(nullptr, QStringLiteral("S"));
    TWatModuleW_UI source(&scenario);
    source.GetWatCorrectie()->SetCorrDrinkWater(-8.0);
    TTestNode extra(nullptr, QStringLiteral("Extra"));
    // Announces five kids and writes the module's own four followed by a foreign node. The extra
    // section stands last, so the known kids are read before the reader meets it.
    const QByteArray data = HandWrittenWatModule(5, [&](IWriter &writer) {
        for (const TDataNode *kid : source.GetKidList())
            kid->WriteToStream(writer);
        extra.WriteToStream(writer);
    });
    TWatModuleW_UI copy(&scenario);
    ReadNodeBytes(copy, data);
    // The surplus section is passed over and not turned into a new kid.
    EXPECT_EQ(copy.GetKidList().Count(), 4);
    // The correction was stored before the extra node, so it must be read as usual.
    EXPECT_DOUBLE_EQ(copy.GetWatCorrectie()->GetCorrDrinkWater(), -8.0);
}
