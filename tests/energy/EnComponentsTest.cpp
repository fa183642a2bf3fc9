// EnComponentsTest.cpp
// The input components of the energy modules: their derived values, their rules and the streams of older
// file versions.
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnApparatuurW.h"
#include "energy/VdEnBouwGegW.h"
#include "energy/VdEnClimU.h"
#include "energy/VdEnClimW.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnTapWtrU.h"
#include "energy/VdEnTapWtrW.h"
#include "energy/VdEnVerlichting.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A section written by hand, as an older version of the program wrote it: head, common values (without
// "AlleenLezen" before version 115), then the body.
QByteArray OldSection(const QString &head, int version, const std::function<void(IWriter &)> &body)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes has to be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    writer->StartSection(head, QString());
    writer->WriteInteger(5, QStringLiteral("ID"));
    writer->WriteString(QStringLiteral("oud"), QStringLiteral("Description"));
    writer->WriteBoolean(true, QStringLiteral("Visible"));
    if (version > 114)
        writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
    body(*writer);
    writer->EndSection();
    // A marker behind the section. ReadOld expects it directly after the node, so a field read too
    // many or too few shows up there.
    writer->WriteInteger(4242, QStringLiteral("Daarna"));
    return bytes;
}

// Reads the node and then the value that follows its section, which proves the whole section was read.
void ReadOld(TDataNode &node, QByteArray bytes, int version)
{
    // QBuffer needs a pointer to a changeable array, which is why bytes is taken by value. Callers
    // can then pass a temporary or a const array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    // The version travels as text, for example VDFL150, and decides which fields the node expects
    // in the section.
    node.ReadFromStream(*reader, QStringLiteral("VDFL%1").arg(version));
    int32_t daarna = 0;
    reader->ReadInteger(daarna, QStringLiteral("Daarna"));
    EXPECT_EQ(daarna, 4242);
}

// Writes the node in the present format with the same marker behind it, so that ReadOld serves for
// round trips as well as for handwritten sections.
QByteArray Write(const TDataNode &node)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    node.WriteToStream(*writer);
    writer->WriteInteger(4242, QStringLiteral("Daarna"));
    return bytes;
}

TGebruiksFunctie &Functie(TGebouwFunctie id, double eis = 0.0)
{
    // The functions live until the program ends, so a component can be given their address without
    // owning them. The unique_ptr keeps each address valid when the vector grows. Every call makes
    // a new object, also for an id used before.
    static std::vector<std::unique_ptr<TGebruiksFunctie>> functies;
    functies.push_back(std::make_unique<TGebruiksFunctie>());
    functies.back()->SetID(id);
    functies.back()->SetEPCEis(eis);
    return *functies.back();
}

} // namespace

// ---- Building use
// -------------------------------------------------------------------------------------------

struct TijdCase {
    // The start, the end and the expected length, all in hours. The test divides the first two by
    // 24 because the component takes times as a fraction of a day.
    double van, tot, uren;
};

class OperatingHours : public ::testing::TestWithParam<TijdCase> {};

TEST_P(OperatingHours, CountOnPastMidnight)
{
    TEnGebouwGebruik gebruik(nullptr);
    gebruik.SetBedrijfTijdVan(GetParam().van / 24.0);
    gebruik.SetBedrijfTijdTot(GetParam().tot / 24.0);
    // Times such as 23.5 / 24 are not exact in binary, so the hours are compared with a small
    // tolerance.
    EXPECT_NEAR(gebruik.GetTdag(), GetParam().uren, 1e-9);
}

// An end before the start counts into the next day: 22 to 6 is 6 - 22 + 24 = 8 hours. Equal times
// mean a full day of 24 hours, not zero.
INSTANTIATE_TEST_SUITE_P(Cases, OperatingHours,
                         ::testing::Values(TijdCase{8, 18, 10}, TijdCase{22, 6, 8}, TijdCase{6, 6, 24},
                                           TijdCase{0, 23.5, 23.5}));

TEST(EnComponents, NoDaysGiveNoOperatingFraction)
{
    TEnGebouwGebruik gebruik(nullptr);
    // Zero days is valid input and must give exactly 0.0.
    gebruik.SetAantalDagen(0);
    EXPECT_EQ(gebruik.GetFvent(), 0.0);
}

TEST(EnComponents, BuildingUseAreaClassFollowsTheFunction)
{
    TEnGebouwGebruik gebruik(nullptr);
    gebruik.SetGebruiksFunctie(&Functie(gfGezondheid));
    EXPECT_EQ(gebruik.GetOppWerkNemer(), 1);
    gebruik.SetGebruiksFunctie(&Functie(gfWinkel));
    EXPECT_EQ(gebruik.GetOppWerkNemer(), 3);
    // A value that neither function above gave, so that the next check can tell a kept value from
    // a derived one. A dwelling function leaves it alone.
    gebruik.SetOppWerkNemer(4);
    gebruik.SetGebruiksFunctie(&Functie(gfRijtjes));
    EXPECT_EQ(gebruik.GetOppWerkNemer(), 4);
}

TEST(EnComponents, BuildingUseStreamKeepsTheUnusedHoursAndTheTimes)
{
    TEnGebouwgebruik_UI gebruik(nullptr);
    gebruik.SetBedrijfTijdVan(7.5 / 24.0);
    gebruik.SetAantalDagen(6);
    // Written from the _UI class and read into its base class: both have to use the same section
    // head and the same fields.
    TEnGebouwGebruik copy(nullptr);
    ReadOld(copy, Write(gebruik), 400);
    EXPECT_DOUBLE_EQ(copy.GetBedrijfTijdVan(), 7.5 / 24.0);
    // The end time is not set in this test, so 0.75, which is 18:00, is the starting value that
    // comes through the stream.
    EXPECT_DOUBLE_EQ(copy.GetBedrijfTijdTot(), 0.75);
    EXPECT_EQ(copy.GetAantalDagen(), 6);
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Gebouw gebruik"));
}

// ---- Lighting
// ------------------------------------------------------------------------------------------------

TEST(EnComponents, BurningHoursFollowAChangedFunctionOnly)
{
    TEnVerlichting verlichting(nullptr);
    // Without a function there are no burning hours yet. The first function fills them in.
    EXPECT_EQ(verlichting.GetBrandDuurDag(), 0);
    verlichting.SetGebruiksFunctie(&Functie(gfKantoor));
    EXPECT_EQ(verlichting.GetBrandDuurDag(), 2200);
    verlichting.SetGebruiksFunctie(&Functie(gfWinkel));
    EXPECT_EQ(verlichting.GetBrandDuurDag(), 2700);
    EXPECT_EQ(verlichting.GetBrandDuurAv(), 200);
    // The hours entered by hand must survive setting the same function again. Functie returns
    // another object with the same id here, so the comparison has to go by id and not by address.
    verlichting.SetBrandDuurDag(1234);
    verlichting.SetGebruiksFunctie(&Functie(gfWinkel));
    EXPECT_EQ(verlichting.GetBrandDuurDag(), 1234);
    EXPECT_EQ(verlichting.GetSavedFunctie(), gfWinkel);
}

TEST(EnComponents, DaylightAreaFollowsTheFloorAreaAlsoAfterReading)
{
    TEnVerlichtingU_UI verlichting(nullptr);
    verlichting.SetAg(1000.0);
    verlichting.SetPercAg(20.0);
    EXPECT_NEAR(verlichting.GetAgDaglicht(), 200.0, 1e-9);
    // Only the id of the function goes along in the stream. The copy has to return it without ever
    // being given a function object.
    verlichting.SetSavedFunctie(gfSchoolHoger);

    TEnVerlichting copy(nullptr);
    // The copy has a floor area of its own. After reading, the daylight area is 20% of these 500,
    // so 100: the percentage comes from the stream, but the area in m2 is worked out again.
    copy.SetAg(500.0);
    ReadOld(copy, Write(verlichting), 400);
    EXPECT_NEAR(copy.GetAgDaglicht(), 100.0, 1e-9);
    EXPECT_EQ(copy.GetSavedFunctie(), gfSchoolHoger);
    EXPECT_TRUE(copy.GetAanwDetectie());
    EXPECT_EQ(copy.GetTypeRegeling(), 7);
}

// ---- Utility appliances
// --------------------------------------------------------------------------------------

TEST(EnComponents, ApplianceClassFollowsTheFunction)
{
    TEnApparatuur apparatuur(nullptr);
    // Before a function is set the component already has an item, so GetApparatuur can be used at
    // once.
    EXPECT_EQ(apparatuur.GetApparatuur()->GetID(), 2);
    apparatuur.SetGebruiksFunctie(&Functie(gfWinkel));
    EXPECT_EQ(apparatuur.GetApparatuur()->GetID(), 4);
    apparatuur.SetGebruiksFunctie(&Functie(gfSchoolHoger));
    EXPECT_EQ(apparatuur.GetApparatuur()->GetID(), 15);
    // A dwelling function has no class among these items and leaves the last one, 15, in place.
    apparatuur.SetGebruiksFunctie(&Functie(gfVrijstaand));
    EXPECT_EQ(apparatuur.GetApparatuur()->GetID(), 15);
}

TEST(EnComponents, OwnHeatGainCountsOnlyForAnOwnValueItem)
{
    TEnApparatuur apparatuur(nullptr);
    // The item in use prescribes 20, so the getter keeps returning that and the 40 has no visible
    // effect.
    apparatuur.SetQiAppWerkTijdGeb(40);
    EXPECT_EQ(apparatuur.GetQiAppWerkTijdGeb(), 20);
    // The 3 picks the item from the list and is not its ID, which is 0, as the copy shows below.
    apparatuur.SetApparatuur(ApparatuurKantoorList.Object<TApparatuur>(3)); // "eigen waarde"
    apparatuur.SetQiAppWerkTijdGeb(40);
    EXPECT_EQ(apparatuur.GetQiAppWerkTijdGeb(), 40);

    // The copy starts with another item. The own value of 40 only comes back if the item with ID 0
    // is restored too, since the getter looks at the item.
    TEnApparatuur copy(nullptr);
    ReadOld(copy, Write(apparatuur), 400);
    EXPECT_EQ(copy.GetApparatuur()->GetID(), 0);
    EXPECT_EQ(copy.GetQiAppWerkTijdGeb(), 40);
}

// One stored section and the item expected from it. withQi tells whether the section has the heat
// gain field, which must agree with what the reader expects for that version.
struct OldApplianceCase {
    int version;
    TGebouwFunctie functie;
    int storedId;
    bool withQi;
    int expectedId;
};

class OldAppliances : public ::testing::TestWithParam<OldApplianceCase> {};

TEST_P(OldAppliances, ReadAsTheirPresentItem)
{
    const auto &c = GetParam();
    TEnApparatuur apparatuur(nullptr);
    // The function has to be set before reading: stored id 0 of version 150 becomes 12 for a
    // school, 10 for a shop and 0 for an office.
    apparatuur.SetGebruiksFunctie(&Functie(c.functie));
    const QByteArray bytes = OldSection(QStringLiteral("TEnApparatuur"), c.version, [&](IWriter &w) {
        w.WriteBoolean(true, QStringLiteral("AppAanwezig"));
        w.WriteInteger(c.storedId, QStringLiteral("Appartatuur ID"));
        if (c.withQi)
            w.WriteInteger(17, QStringLiteral("QiAppWerkTijd"));
        w.WriteDouble(1.5, QStringLiteral("GasOverigApp"));
        w.WriteDouble(2.5, QStringLiteral("ElOverigApp"));
    });
    ReadOld(apparatuur, bytes, c.version);
    EXPECT_EQ(apparatuur.GetApparatuur()->GetID(), c.expectedId);
    // This is the last field of the section, so its value shows that the fields after the item id
    // were read in step, also when that id was converted or unknown.
    EXPECT_EQ(apparatuur.GetElOverigApp(), 2.5);
}

// For a school, stored id 9 becomes 13 both in version 300 and in version 400, so this conversion
// is not limited to the older files.
INSTANTIATE_TEST_SUITE_P(Cases, OldAppliances,
                         ::testing::Values(OldApplianceCase{300, gfSchool, 9, false, 13},
                                           OldApplianceCase{150, gfSchool, 0, true, 12},
                                           OldApplianceCase{150, gfWinkel, 0, true, 10},
                                           OldApplianceCase{150, gfKantoor, 0, true, 0},
                                           OldApplianceCase{400, gfSchool, 9, false, 13},
                                           // An id this program does not know keeps the class and reads on.
                                           OldApplianceCase{400, gfKantoor, 77, false, 2}));

// ---- Dwelling appliances, corrections, PV and wind
// -------------------------------------------------------------

TEST(EnComponents, DwellingAppliancesOfOldFilesStayNotEntered)
{
    TEnApparatuurW apparatuur(nullptr);
    QByteArray bytes;
    {
        // The stream holds only the marker and no section, because files of version 114 have none
        // for this component. Reading must take nothing from it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->WriteInteger(4242, QStringLiteral("Daarna"));
    }
    ReadOld(apparatuur, bytes, 114);
    // The value -1 stands for not entered, which keeps it apart from an entered 0.
    EXPECT_EQ(apparatuur.GetElOverigApp(), -1.0);

    apparatuur.SetElOverigApp(2015.0);
    TEnApparatuurW copy(nullptr);
    // Version 115 is the first one here with a section, so the same component now reads its value
    // from the stream.
    ReadOld(copy, Write(apparatuur), 115);
    EXPECT_EQ(copy.GetElOverigApp(), 2015.0);
}

TEST(EnComponents, CorrectionsStreamElectricityHeatGas)
{
    TEnCorrecties_UI correcties(nullptr);
    correcties.SetCorrElektr(1.0);
    correcties.SetCorrWarmte(2.0);
    correcties.SetCorrAardGas(-500.0);
    const QByteArray bytes = OldSection(QStringLiteral("TEnCorrecties"), 400, [](IWriter &w) {
        // The three amounts differ, so two fields read in the wrong order would be noticed. The
        // gas correction is negative, which must pass unchanged.
        w.WriteDouble(1.0, QStringLiteral("CorrElektr"));
        w.WriteDouble(2.0, QStringLiteral("CorrWarmte"));
        w.WriteDouble(-500.0, QStringLiteral("CorrAardGas"));
    });
    TEnCorrecties copy(nullptr);
    ReadOld(copy, bytes, 400);
    EXPECT_EQ(copy.GetCorrElektr(), 1.0);
    EXPECT_EQ(copy.GetCorrWarmte(), 2.0);
    EXPECT_EQ(copy.GetCorrAardGas(), -500.0);
    EXPECT_EQ(correcties.GetDescription(), QStringLiteral("Correcties"));
}

TEST(EnComponents, WindPostIsTheLastFillAndReadsTheSameTwice)
{
    TEnPVWindU_UI pvWind(nullptr);
    pvWind.SetElektOpwWind(800.0);
    // Setting the generated amount alone does not change the post. It stays all zeros until
    // FillProject has run, which also works without a project.
    EXPECT_EQ(pvWind.GetEWind(), TEnGebrArray{});
    pvWind.FillProject(nullptr);
    // Generated energy counts as a saving, hence the minus sign. The amount appears in the first
    // two slots without conversion.
    const TEnGebrArray expected = {-800.0, -800.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(pvWind.GetEWind(), expected);
    // The getter must not add to the post: a second call has to return the same values.
    EXPECT_EQ(pvWind.GetEWind(), expected);
    EXPECT_EQ(pvWind.GetDescription(), QStringLiteral("PV / Windmolens"));
}

// ---- Imports ----------------------------------------------------------------------------------------------

TEST(EnComponents, NPR5129PostsFollowTheirCarrier)
{
    TEnNPR5129 npr(nullptr);
    // The nines are fillers that must not survive. The getter derives the carrier slots from the
    // MJ and the chosen generator, so 1000 MJ of heat becomes 1 GJ with zeros elsewhere.
    npr.SetQprimTap({1000.0, 9, 9, 9, 9});
    npr.SetTapOpwekking(owWarmte);
    EXPECT_EQ(npr.GetQprimTap(), (TEnGebrArray{1000.0, 0.0, 0.0, 1.0, 0.0}));
    npr.SetTapOpwekking(owElectriciteit);
    EXPECT_NEAR(npr.GetQprimTap()[1], 1000.0 * 13.0 / 120.0, 1e-9);
    npr.SetQprimPv({-1200.0, 0, 0, 0, 0});
    // The post of the panels is split as electricity without a generator being set, and keeps its
    // sign: -1200 * 13 / 120 = -130.
    EXPECT_NEAR(npr.GetQprimPv()[1], -130.0, 1e-9);
}

// Shared by both standards, which round differently. total and toel are the computed and the
// permitted use, eis is the required EPC, and epc and voldoet are the expected outcome.
struct EpcCase {
    double total;
    int toel;
    double eis;
    double epc;
    bool voldoet;
};

class NPR5129Epc : public ::testing::TestWithParam<EpcCase> {};

TEST_P(NPR5129Epc, IsRoundedUpFromTotalAndPermittedUse)
{
    const auto &c = GetParam();
    TEnNPR5129 npr(nullptr);
    npr.SetGebruiksFunctie(&Functie(gfRijtjes, c.eis));
    // A recognisable starting value: if 9.99 is still there afterwards, the EPC was not
    // recomputed.
    npr.SetEPC(9.99);
    npr.SetQprimVerw({c.total, 0, 0, 0, 0});
    npr.SetQpresToel(c.toel);
    // The result is dropped on purpose. The call is there for its effect, as the total and the EPC
    // are checked after it.
    npr.GetQprimVerw();
    EXPECT_EQ(npr.GetQpresTot()[0], c.total);
    EXPECT_NEAR(npr.GetEPC(), c.epc, 1e-12);
    EXPECT_EQ(npr.GetEpcVoldoet(),
              c.voldoet ? QStringLiteral("EPC voldoet") : QStringLiteral("EPC voldoet niet"));
}

// The EPC is total / toel * eis, rounded up to hundredths: 36100 / 45000 * 0.8 = 0.6418 becomes
// 0.65. A permitted use of 1 or 0 leaves the EPC as it was, and the old 9.99 then does not comply.
INSTANTIATE_TEST_SUITE_P(Cases, NPR5129Epc,
                         ::testing::Values(EpcCase{36100, 45000, 0.8, 0.65, true},
                                           EpcCase{36000, 45000, 0.8, 0.64, true}, // exact: not rounded up
                                           // 70 × 0.01 lies just above the double 0.7: equal complies.
                                           EpcCase{45000, 45000, 0.7, 0.70, true},
                                           EpcCase{46000, 45000, 0.8, 0.82, false},
                                           EpcCase{36100, 1, 0.8, 9.99, false}, // not recomputed
                                           EpcCase{36100, 0, 0.8, 9.99, false}));

class NPR2917Epc : public ::testing::TestWithParam<EpcCase> {};

TEST_P(NPR2917Epc, IsRoundedDownFromTotalAndPermittedUse)
{
    const auto &c = GetParam();
    TEnNPR2917 npr(nullptr);
    npr.SetGebruiksFunctie(&Functie(gfKantoor, c.eis));
    npr.SetEpc(9.99);
    // Only one post is filled, so the total of the posts equals c.total.
    npr.SetQprimVl({c.total, 0, 0, 0, 0});
    npr.SetQpresToel(c.toel);
    // Here asking for the total is what brings the EPC up to date, so it comes before GetEpc.
    npr.GetQpresTot();
    EXPECT_NEAR(npr.GetEpc(), c.epc, 1e-12);
    EXPECT_EQ(npr.GetEpcVoldoetAan(),
              c.voldoet ? QStringLiteral("EPC voldoet aan, EPC-eisen Bouwbesluit 1 januari 2009")
                        : QStringLiteral("EPC voldoet niet aan, EPC-eisen Bouwbesluit 1 januari 2009"));
    // This flag stays false in the complying cases too. The outcome is given by the text of
    // GetEpcVoldoetAan.
    EXPECT_FALSE(npr.GetEpcVoldoet());
}

INSTANTIATE_TEST_SUITE_P(Cases, NPR2917Epc,
                         ::testing::Values(EpcCase{47100, 50000, 1.5, 1.41, true},
                                           EpcCase{50163.3, 50000, 1.5, 1.50, true}, // 1.5049
                                           EpcCase{47000, 50000, 1.5, 1.41, true}, // exact: not rounded down
                                           // 0.45 exactly, computed as 44.999999999999993 hundredths.
                                           EpcCase{15000, 50000, 1.5, 0.45, true},
                                           // 140 × 0.01 lies just above the double 1.4: equal complies.
                                           EpcCase{50000, 50000, 1.4, 1.40, true},
                                           EpcCase{60000, 50000, 1.5, 1.80, false},
                                           EpcCase{47100, 1, 1.5, 9.99, false}));

TEST(EnComponents, NPR5129OfOldFilesKeepsSummerComfortAndLossArea)
{
    TEnNPR5129 npr(nullptr);
    // Set beforehand to show that fields absent from an old section keep the value they had, and
    // are not reset.
    npr.SetQzomComf(5.0);
    npr.SetAverlies(6.0);
    const auto body = [](bool zomer, bool verlies) {
        // The flags are captured by value, since this inner function is used after the outer one
        // has returned.
        return [zomer, verlies](IWriter &w) {
            w.WriteDouble(0.7, QStringLiteral("EPC"));
            w.WriteString(QStringLiteral("EPC voldoet"), QStringLiteral("EpcVoldoet"));
            w.WriteString(QStringLiteral("a.csv"), QStringLiteral("ImportFileName"));
            w.WriteInteger(1, QStringLiteral("Nwaakvlam"));
            w.WriteInteger(40000, QStringLiteral("QpresToel"));
            // All posts get the same amount, as this test only needs them to be present in the
            // order in which they are read.
            for (const char *key : {"QpresTot", "QprimBev", "QprimHulpVerw", "QprimKoel", "QprimPv",
                                    "QprimTap", "QprimVent", "QprimVerw", "QprimVl", "QprimWkk"})
                w.WriteDouble(100.0, QLatin1String(key));
            if (zomer)
                w.WriteDouble(11.0, QStringLiteral("QzomComf"));
            if (verlies)
                w.WriteDouble(12.0, QStringLiteral("Averlies"));
            for (const char *key :
                 {"BevOpwekking", "TapOpwekking", "VerwOpwekking", "KoelOpwekking", "HulpVerwOpwekking"})
                w.WriteInteger(2, QLatin1String(key));
        };
    };
    // The sections grow with the version: 150 has neither field, 200 has the summer comfort and
    // 400 has both. The same object is read each time, so the 6.0 has to survive two readings.
    ReadOld(npr, OldSection(QStringLiteral("TEnNPR5129"), 150, body(false, false)), 150);
    EXPECT_EQ(npr.GetQzomComf(), 5.0);
    EXPECT_EQ(npr.GetAverlies(), 6.0);
    // The generators are stored as integers, and 2 comes back as owWarmte.
    EXPECT_EQ(npr.GetVerwOpwekking(), owWarmte);
    ReadOld(npr, OldSection(QStringLiteral("TEnNPR5129"), 200, body(true, false)), 200);
    EXPECT_EQ(npr.GetQzomComf(), 11.0);
    EXPECT_EQ(npr.GetAverlies(), 6.0);
    ReadOld(npr, OldSection(QStringLiteral("TEnNPR5129"), 400, body(true, true)), 400);
    EXPECT_EQ(npr.GetAverlies(), 12.0);
    EXPECT_EQ(npr.GetImportFileName(), QStringLiteral("a.csv"));
}

TEST(EnComponents, NPR2917AssignCopiesThroughTheStream)
{
    TEnNPR2917_UI source(nullptr);
    // The target is checked on a post, a generator and the permitted use, so on a field of each
    // kind.
    source.SetQprimKoel({321.0, 0, 0, 0, 0});
    source.SetKoelOpwekking(owWarmte);
    source.SetQpresToel(999);
    TEnNPR2917_UI target(nullptr);
    target.Assign(source);
    EXPECT_EQ(target.GetQprimKoel()[0], 321.0);
    EXPECT_EQ(target.GetKoelOpwekking(), owWarmte);
    EXPECT_EQ(target.GetQpresToel(), 999);
}

TEST(EnComponents, AnotherHeadRaisesTheComponentsMessage)
{
    TEnNPR2917 npr(nullptr);
    TEnCorrecties correcties(nullptr);
    try {
        // The section is well formed but belongs to another component, so the exception comes from
        // the head and not from damaged data.
        ReadOld(npr, Write(correcties), 400);
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        // The message names the head that the reading component expected, not the one it found in
        // the stream.
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TEnNPR2917"));
    }
}

// ---- Dwelling tap water, climate and building data
// -------------------------------------------------------------

namespace {

std::function<void(IWriter &)> TapWaterBody(int version, int toestel, double leiding)
{
    // Captured by value, because the returned function outlives the parameters. The version passed
    // here has to match the one given to OldSection and ReadOld, or the fields do not line up.
    return [=](IWriter &w) {
        for (const char *key : {"ZonnCollectoren", "KeukenBoiler", "Vaatwasser", "Bad"})
            w.WriteBoolean(false, QLatin1String(key));
        // This field exists only before version 200. The reader has to take it from the stream
        // even though the test looks at no value for it.
        if (version < 200)
            w.WriteBoolean(true, QStringLiteral("CollectiefSyst"));
        w.WriteDouble(leiding, QStringLiteral("LengteCircLeid"));
        w.WriteDouble(0.5, QStringLiteral("NTapToestel"));
        w.WriteDouble(0.0, QStringLiteral("OppZonnColl"));
        w.WriteInteger(toestel, QStringLiteral("TapWaterOpw"));
        for (const char *key :
             {"HellingZonnColl", "CWKlasse", "BadruimteCnt", "AanrechtCnt", "ZonnCollTbv", "Orientatie"})
            w.WriteInteger(3, QLatin1String(key));
        // These five came with version 120. For version 110 the reader has to do without them.
        if (version > 119)
            for (const char *key : {"BepLeid", "WatBespDouchkop", "CircLeid", "Douche", "IsoCircLeid"})
                w.WriteBoolean(true, QLatin1String(key));
    };
}

} // namespace

TEST(EnComponents, DwellingTapWaterOfOldFiles)
{
    TEnGroupTapWaterW tapWater(nullptr);
    // The five newer switches are absent here, so the checks see their values for old files:
    // BepLeid off, but Douche on.
    ReadOld(tapWater, OldSection(QStringLiteral("TEnGroupTapWaterW"), 110, TapWaterBody(110, 10, 7.0)), 110);
    EXPECT_FALSE(tapWater.GetBepLeid());
    EXPECT_TRUE(tapWater.GetDouche());
    EXPECT_EQ(tapWater.GetLengteCircLeid(), 7.0);

    // Generator 13 loses its pipe length: the stored 5.0 becomes 0.0. Generators 10 and 20 in the
    // other two sections keep theirs.
    ReadOld(tapWater, OldSection(QStringLiteral("TEnGroupTapWaterW"), 150, TapWaterBody(150, 13, 5.0)), 150);
    EXPECT_EQ(tapWater.GetLengteCircLeid(), 0.0);
    EXPECT_TRUE(tapWater.GetBepLeid());
    EXPECT_EQ(tapWater.GetCWKlasse(), 3);

    ReadOld(tapWater, OldSection(QStringLiteral("TEnGroupTapWaterW"), 400, TapWaterBody(400, 20, 5.0)), 400);
    EXPECT_EQ(tapWater.GetLengteCircLeid(), 5.0);
}

TEST(EnComponents, TapWaterFollowsTheHeatGenerator)
{
    TEnGroupTapWaterWN_UI tapWater(nullptr);
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 13);
    // The second argument tells whether the heat is delivered from a distance. Generator 11 is
    // external by itself, so it leads to the delivery set with false as well.
    tapWater.UpdateTapwNavVerwarming(11, false); // external heat delivery
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 9);
    EXPECT_TRUE(tapWater.GetAfleversetVoorTapwater());

    // An efficiency belonging to the present tap water generator. It must go back to 0 when that
    // generator is replaced.
    tapWater.SetNTapToestel(0.7);
    tapWater.UpdateTapwNavVerwarming(16, false); // HR boiler: the delivery set no longer fits
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 10);
    EXPECT_EQ(tapWater.GetNTapToestel(), 0.0);
    EXPECT_FALSE(tapWater.GetAfleversetVoorTapwater());

    tapWater.UpdateTapwNavVerwarming(8, true); // cogeneration delivered from a distance
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 20);
    EXPECT_TRUE(tapWater.GetAfleversetVoorTapwater());
    tapWater.UpdateTapwNavVerwarming(17, false); // a heat pump changes nothing
    EXPECT_EQ(tapWater.GetTapWaterOpw(), 20);
    // The heating code is remembered even when the tap water generator does not change.
    EXPECT_EQ(tapWater.GetVerwToestel(), 17);
}

TEST(EnComponents, ANewHeatGeneratorReachesTheTapWaterThroughTheModule)
{
    TEnModule_UN_UI module(nullptr);
    // The casts give access to the utility setters. The module keeps owning both components.
    auto *climate = dynamic_cast<TEnGroupClimateU *>(module.GetClimate());
    climate->SetWarmteOpwekking(8);
    auto *tapWater = dynamic_cast<TEnGroupTapWaterU *>(module.GetTapWater());
    // Set after the climate, because a new heat generator may replace the tap water generator.
    tapWater->SetTapWaterOpw(7);
    // No update is called by hand: the climate's setter has to reach the tap water through the
    // module. Going from 8 to 21 keeps 7, while the step to 16 replaces it by 0.
    climate->SetWarmteOpwekking(21);
    EXPECT_EQ(tapWater->GetTapWaterOpw(), 7);
    climate->SetWarmteOpwekking(16);
    EXPECT_EQ(tapWater->GetTapWaterOpw(), 0);
}

TEST(EnComponents, ExistingDwellingClimateOfOldFilesGetsTheNewCodes)
{
    const auto body = [](IWriter &w) {
        w.WriteDouble(1.0, QStringLiteral("NWtw"));
        w.WriteInteger(0, QStringLiteral("Wtw"));
        w.WriteInteger(2, QStringLiteral("VentVoorz"));
        w.WriteInteger(18, QStringLiteral("WarmteOpwekking"));
        w.WriteInteger(3, QStringLiteral("AanvoerTemp"));
        w.WriteInteger(0, QStringLiteral("WaakVlamCnt"));
        w.WriteDouble(0.9, QStringLiteral("NOpwWarmte"));
        w.WriteInteger(1, QStringLiteral("TypeElektMotor"));
        w.WriteInteger(2, QStringLiteral("TypeVerwLichamen"));
        w.WriteDouble(0.0, QStringLiteral("AgKoel"));
        w.WriteDouble(0.0, QStringLiteral("PasKoelMach"));
        w.WriteInteger(0, QStringLiteral("AantKoelMach"));
    };
    TEnGroupClimateWO_UI climate(nullptr);
    // An existing dwelling translates the codes of version 111: generator 18 becomes 109 and
    // supply temperature 3 becomes 2. Nsys is not in the section and is 1.0 afterwards.
    ReadOld(climate, OldSection(QStringLiteral("TEnGroupClimateW"), 111, body), 111);
    EXPECT_EQ(climate.GetWarmteOpwekking(), 109);
    EXPECT_EQ(climate.GetAanvoerTemp(), 2);
    EXPECT_EQ(climate.GetNsys(), 1.0);

    // The new dwelling's class uses the same section head, but there 18 keeps its meaning. The
    // conversion therefore depends on the class that reads, not on the stream alone.
    TEnGroupClimateWN_UI nieuw(nullptr);
    ReadOld(nieuw, OldSection(QStringLiteral("TEnGroupClimateW"), 111, body), 111);
    EXPECT_EQ(nieuw.GetWarmteOpwekking(), 18);
}

TEST(EnComponents, DwellingClimateStreamsRoundTrip)
{
    TEnGroupClimateWN_UI climate(nullptr);
    climate.SetKoeling(true);
    // The getter returns a reference, so this changes the pipe data inside the component. The
    // value 12.5 is exact in binary and can be compared with EXPECT_EQ.
    climate.GetNsysLeidingen().LwdInd = 12.5;
    climate.SetOptmAfreg(true);
    TEnGroupClimateWN_UI copy(nullptr);
    ReadOld(copy, Write(climate), 400);
    EXPECT_TRUE(copy.GetKoeling());
    EXPECT_EQ(copy.GetNsysLeidingen().LwdInd, 12.5);
    EXPECT_TRUE(copy.GetOptmAfreg());
}

TEST(EnComponents, UtilityClimateOfOldFilesKeepsItsFanDefaults)
{
    TEnGroupClimateU climate(nullptr);
    // Both values differ from the ones a version 150 file yields below, so a field skipped in the
    // present format cannot go unnoticed.
    climate.SetVentForfait(false);
    climate.SetNsys(0.5);
    const QByteArray current = Write(climate);
    TEnGroupClimateU fresh(nullptr);
    ReadOld(fresh, current, 400);
    EXPECT_FALSE(fresh.GetVentForfait());
    EXPECT_EQ(fresh.GetNsys(), 0.5);

    const auto body = [](IWriter &w) {
        // Nearly everything is 1, as only the layout matters. The section has no fixed-fan switch,
        // fan control or Nsys, so those checks further down see the component's own defaults.
        for (const char *key : {"NWtw", "ToevoerCap", "OppZonnColl"})
            w.WriteDouble(1.0, QLatin1String(key));
        for (const char *key : {"Wtw", "TransKoude", "TerugReg", "VentVoorz", "WarmteOpwekking",
                                "AanvoerTemp", "TransWarmte", "Koeling", "WaakVlamCnt"})
            w.WriteInteger(1, QLatin1String(key));
        for (const char *key : {"NOpwWarmte", "NOpwKoeling", "MaxVentN", "GemVentNBuiten", "GemVentNTijdens"})
            w.WriteDouble(1.0, QLatin1String(key));
        w.WriteInteger(1, QStringLiteral("NatVentBuiten"));
        w.WriteInteger(1, QStringLiteral("NatVentTijdens"));
    };
    TEnGroupClimateU old(nullptr);
    ReadOld(old, OldSection(QStringLiteral("TEnGroupClimateU"), 150, body), 150);
    EXPECT_TRUE(old.GetVentForfait());
    EXPECT_EQ(old.GetVentRegeling(), 4);
    EXPECT_EQ(old.GetNsys(), 1.0);
    EXPECT_TRUE(old.GetNsysMethodForfaitair());
    // Generator 1 does come from the section, which shows that the defaults above did not replace
    // what was stored.
    EXPECT_EQ(old.GetWarmteOpwekking(), 1);
}

TEST(EnComponents, ExistingDwellingDataOfOldFiles)
{
    const auto body = [](IWriter &w) {
        w.WriteDouble(30.0, QStringLiteral("PeriMeter"));
        for (const char *key : {"SchaduwW_ZW", "SchaduwW_Z", "SchaduwW_ZO", "SchaduwW_NO", "SchaduwW_NW",
                                "SchaduwW_W", "SchaduwW_O", "SchaduwW_N"})
            w.WriteInteger(1, QLatin1String(key));
        w.WriteInteger(0, QStringLiteral("Kierdichting"));
        w.WriteInteger(1, QStringLiteral("WoningTypeKD"));
    };
    TEnBouwGegWO_UI bouwGeg(nullptr);
    ReadOld(bouwGeg, OldSection(QStringLiteral("TEnBouwGegW"), 111, body), 111);
    // The stored dwelling type 1 becomes 4, together with roof type 1, although the section has no
    // separate roof field.
    EXPECT_EQ(bouwGeg.GetWoningTypeKD(), 4);
    EXPECT_EQ(bouwGeg.GetDakTypeKD(), 1);
    EXPECT_EQ(bouwGeg.GetKierdichting(), 0);
    // Version 111 has no energy saving measures in its section, so the first one has to be none.
    EXPECT_EQ(bouwGeg.GetBesparing1().GetBesparingsType(), btGeen);

    // The same values as a new dwelling's data of that version: the airtightness is dropped, the sun
    // blinds keep their defaults.
    TEnBouwGegWN_UI nieuw(nullptr);
    ReadOld(nieuw, OldSection(QStringLiteral("TEnBouwGegW"), 111, body), 111);
    EXPECT_EQ(nieuw.GetPeriMeter(), 30.0);
    EXPECT_EQ(nieuw.GetSchaduwW(woZ), 1);
    EXPECT_EQ(nieuw.GetZonwerW(woN), 1);
    EXPECT_EQ(nieuw.GetZonwerW(woZ), 0);
}

TEST(EnComponents, ExistingDwellingMeasuresStream)
{
    TEnBouwGegWO_UI bouwGeg(nullptr);
    // A different property is set on each measure, so swapping the two in the stream would make
    // both checks fail.
    bouwGeg.GetBesparing1().SetBesparingsType(btSerre);
    bouwGeg.GetBesparing2().SetBsOrientatie(7);
    TEnBouwGegWO_UI copy(nullptr);
    ReadOld(copy, Write(bouwGeg), 400);
    EXPECT_EQ(copy.GetBesparing1().GetBesparingsType(), btSerre);
    EXPECT_EQ(copy.GetBesparing2().GetBsOrientatie(), 7);
}

// A boundary code with the shade and the sun blind value expected for it.
struct BoundaryShadeCase {
    int code;
    int schaduw;
    int zonwering;
};

class ShadingByBoundary : public ::testing::TestWithParam<BoundaryShadeCase> {};

TEST_P(ShadingByBoundary, GivesTheValuesOfTheOrientation)
{
    TEnBouwGegWN bouwGeg(nullptr);
    // One value is set for the south and one for the east. What the other orientations return
    // comes from the defaults.
    bouwGeg.SetSchaduwW(woZ, 1);
    bouwGeg.SetZonwerW(woO, 1);
    EXPECT_EQ(bouwGeg.SchaduwVoorBegrenzing(GetParam().code), GetParam().schaduw);
    EXPECT_EQ(bouwGeg.ZonweringVoorBegrenzing(GetParam().code), GetParam().zonwering);
}

// Code -1 returns the shade set for the south and no blinds, while -7, -5 and 0 return blinds
// without shade. Code -11 gives 1 for both, so it cannot be treated like -1.
INSTANTIATE_TEST_SUITE_P(Cases, ShadingByBoundary,
                         ::testing::Values(BoundaryShadeCase{-1, 1, 0}, BoundaryShadeCase{-7, 0, 1},
                                           BoundaryShadeCase{-5, 0, 1}, BoundaryShadeCase{0, 0, 1},
                                           BoundaryShadeCase{-11, 1, 1}));
