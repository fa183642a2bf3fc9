// BlokkenTest.cpp
#include "model/VdBlokken.h"
#include "model/VdVeltaWizData.h"

#include "core/VdReadWrite.h"

#include <QBuffer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Returns the bytes the callback writes. The writer is destroyed before the return, while the
// buffer it was made from still exists, so whatever it does on closing is in the bytes handed
// back.
QByteArray Write(const std::function<void(IWriter &)> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    auto writer = TWriterFactory::CreateFromBinStream(buffer);
    write(*writer);
    writer.reset();
    return bytes;
}

// Takes the bytes by value because QBuffer wants a pointer to a modifiable array. An exception
// from the callback passes through to the caller, which WrongHeadsRaise counts on.
void Read(QByteArray bytes, const std::function<void(IReader &)> &read)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    auto reader = TReaderFactory::CreateFromBinStream(buffer);
    read(*reader);
}

// Fills a list with two unlike blocks: one with dimensions, from which its areas follow, and one
// without dimensions whose area is entered by hand. The areas are not calculated here; tests that
// need them call CalculateOppervlaktes.
void FillList(TBlokkenLijst &list)
{
    list.Koeling = 2;
    list.PVSysteemOpp = 12.5;
    list.Regenwater = 1;
    list.RegenWatOppBitumen = 3.25;
    list.Sanitair = 4;
    list.Verwarming = 5;
    list.GroeneStroom = true;
    TBlok *a = list.Add();
    a->Omschrijving = QStringLiteral("Hoofdbouw");
    a->AantalBouwLagen = 2;
    a->Breedte = 10;
    a->Lengte = 20;
    a->Hoogte = 6;
    a->OrientatieHoek = 90;
    a->GebouwType = TGebouwType::UO;
    a->Voorbeeld_Origin = moProject;
    TBlok *b = list.Add();
    b->AantalBouwLagen = 3;
    // This flag makes CalculateOppervlaktes leave the 77.5 below alone.
    b->OppGewijzigd = true;
    b->M2_ZW = 77.5;
}

} // namespace

TEST(Blok, NewBlockHasItsDefaults)
{
    const TBlok blok;
    EXPECT_EQ(blok.AantalBouwLagen, 1);
    EXPECT_EQ(blok.PercentageGlas, 20);
    EXPECT_EQ(blok.Omschrijving, QStringLiteral("<Nieuw gebouwdeel>"));
    EXPECT_FALSE(blok.OppGewijzigd);
    EXPECT_EQ(blok.M2_BVO, 0.0);
}

TEST(BlokkenLijst, AreasOfABlockFacingEast)
{
    TBlokkenLijst list;
    FillList(list);
    list.CalculateOppervlaktes();
    const TBlok &a = *list.GetBlok(0);
    // Floor and roof are 10 × 20 = 200; the gross area counts the floor once per storey, 2 × 200 =
    // 400.
    EXPECT_DOUBLE_EQ(a.M2_Vloer, 200);
    EXPECT_DOUBLE_EQ(a.M2_Dak, 200);
    EXPECT_DOUBLE_EQ(a.M2_BVO, 400);
    // At 90 degrees the long sides, 20 × 6 = 120, face south and north, and the short ones, 10 × 6
    // = 60, east and west.
    EXPECT_DOUBLE_EQ(a.M2_Z, 120);
    EXPECT_DOUBLE_EQ(a.M2_N, 120);
    EXPECT_DOUBLE_EQ(a.M2_O, 60);
    EXPECT_DOUBLE_EQ(a.M2_W, 60);
    EXPECT_DOUBLE_EQ(list.GetBlok(1)->M2_ZW, 77.5); // entered by hand: kept
    // 2 × (10 + 20) = 60; the second block has no dimensions and adds nothing.
    EXPECT_DOUBLE_EQ(list.GetPerimeter(), 60);
}

// An orientation angle and the facade that must receive face two, as a pointer to member; null
// means that no facade receives it.
struct SectorCase {
    int angle;
    double TBlok::*face2;
};

class BlokSector : public ::testing::TestWithParam<SectorCase> {};

TEST_P(BlokSector, FaceTwoGoesToTheSectorsFacade)
{
    TBlok blok;
    blok.OrientatieHoek = GetParam().angle;
    // Only the third value, 5, may reach a facade; the two ones would show up in the sum if they
    // did.
    TBlokkenLijst::SetOppervlaktes(blok, {1, 1, 5, 0, 0, 0});
    // Adding up all eight facades also catches an area that lands on a second facade or is counted
    // twice.
    const double sum =
        blok.M2_N + blok.M2_NO + blok.M2_NW + blok.M2_O + blok.M2_W + blok.M2_Z + blok.M2_ZO + blok.M2_ZW;
    if (GetParam().face2) {
        EXPECT_EQ(blok.*(GetParam().face2), 5.0);
        EXPECT_EQ(sum, 5.0);
    } else {
        EXPECT_EQ(sum, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlokSector,
                         ::testing::Values(SectorCase{45, &TBlok::M2_ZW}, SectorCase{90, &TBlok::M2_Z},
                                           SectorCase{180, &TBlok::M2_W}, SectorCase{-135, &TBlok::M2_NW},
                                           SectorCase{0, nullptr}, SectorCase{135, nullptr},
                                           SectorCase{-45, nullptr}));

TEST(BlokkenLijst, WritesCalculatedPerimeterAndHighestStoreys)
{
    TBlokkenLijst list;
    FillList(list);
    list.CalculateOppervlaktes();
    // The highest block decides: the larger of 2 and 3 storeys, not their sum.
    EXPECT_EQ(list.GetAantalBouwlagen(), 3);
    const QByteArray bytes = Write([&](IWriter &w) { list.WriteToStream(w); });
    TBlokkenLijst back;
    Read(bytes, [&](IReader &r) { back.ReadFromStream(r, kCookieVDFL400); });
    EXPECT_DOUBLE_EQ(back.GetPerimeter(), 60); // now the entered perimeter
    EXPECT_EQ(back.GetAantalBouwlagen(), 3);
    // An assertion rather than an expectation, since GetBlok below throws for an index out of
    // range.
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.GetBlok(0)->GebouwType, TGebouwType::UO);
    EXPECT_EQ(back.GetBlok(0)->Voorbeeld_Origin, moProject);
    EXPECT_TRUE(back.GetBlok(1)->OppGewijzigd);
    // The current version is written back byte for byte.
    EXPECT_EQ(Write([&](IWriter &w) { back.WriteToStream(w); }), bytes);
}

TEST(BlokkenLijst, ReadingReplacesTheBlocksHeld)
{
    TBlokkenLijst list;
    list.Add();
    const QByteArray bytes = Write([&](IWriter &w) { list.WriteToStream(w); });
    TBlokkenLijst back;
    FillList(back);
    Read(bytes, [&](IReader &r) { back.ReadFromStream(r, kCookieVDFL400); });
    // Two blocks were held and one was read: a reader that only appended would give three.
    EXPECT_EQ(back.Count(), 1);
    EXPECT_THROW(back.GetBlok(1), ERangeError);
}

// Writes a block by hand in the old layout, with a polygon section and without dimensions,
// orientation or areas, and reads it back under the old version's cookie.
TEST(Blok, OldFileSkipsThePolygonAndKeepsDefaults)
{
    const QByteArray bytes = Write([](IWriter &w) {
        w.StartSection(QStringLiteral("TBlok"), QString());
        w.WriteString(QStringLiteral("Oud"), QStringLiteral("Omschrijving"));
        // The 2 differs from the default of 1 storey, so the check below proves that the value was
        // read.
        for (const char *key : {"AantalBouwlagen", "PercentageGlas", "GebouwType", "ID"})
            w.WriteInteger(2, QString::fromLatin1(key));
        w.WriteString(QString(), QStringLiteral("Voorbeeld_Description"));
        w.WriteInteger(7, QStringLiteral("Voorbeeld_ID"));
        w.WriteInteger(1, QStringLiteral("Voorbeeld_Origin"));
        w.StartSection(QStringLiteral("TGeoInfo"), QString());
        w.WriteInteger(3, QStringLiteral("ID"));
        w.WriteInteger(2, QStringLiteral("Count"));
        // Writes as many points as the Count above announces.
        for (int i = 0; i < 2; ++i)
            for (const char *key : {"x1", "y1", "m", "h"})
                w.WriteInteger(i, QString::fromLatin1(key));
        w.EndSection();
        w.EndSection();
        // Stands just behind the block: it reads back correctly only if the reader consumed the
        // whole block, skipped polygon included.
        w.WriteString(QStringLiteral("daarna"), QStringLiteral("Volgende"));
    });
    TBlok blok;
    QString after;
    Read(bytes, [&](IReader &r) {
        blok.ReadFromStream(r, kCookieVDFL110);
        r.ReadString(after, QStringLiteral("Volgende"));
    });
    EXPECT_EQ(blok.Omschrijving, QStringLiteral("Oud"));
    EXPECT_EQ(blok.AantalBouwLagen, 2);
    EXPECT_EQ(blok.Voorbeeld_ID, 7);
    // The old layout has no such keys, so these fields must keep the values of a new block.
    EXPECT_EQ(blok.Breedte, 0.0);
    EXPECT_EQ(blok.OrientatieHoek, 0);
    EXPECT_EQ(blok.M2_BVO, 0.0);
    EXPECT_EQ(after, QStringLiteral("daarna"));
}

TEST(BlokkenLijst, WrongHeadsRaise)
{
    const QByteArray bytes = Write([](IWriter &w) {
        w.StartSection(QStringLiteral("TAnders"), QString());
        w.EndSection();
    });
    TBlokkenLijst list;
    TBlok blok;
    TGeoInfo geo;
    // Returns the header error's text, or an empty string if reading went through, so a reader
    // that accepts the wrong section fails the comparison. Other exceptions are not caught here.
    // Each call reads the same bytes from the start.
    const auto message = [&](const std::function<void(IReader &)> &read) {
        try {
            Read(bytes, read);
        } catch (const ERWInvalidHeader &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(message([&](IReader &r) { list.ReadFromStream(r, kCookieVDFL400); }),
              QStringLiteral("Invalid header: TBlokkenLijst"));
    EXPECT_EQ(message([&](IReader &r) { blok.ReadFromStream(r, kCookieVDFL400); }),
              QStringLiteral("Invalid header: TBlok"));
    EXPECT_EQ(message([&](IReader &r) { geo.ReadFromStream(r); }),
              QStringLiteral("Invalid header: TGeoInfo"));
}

TEST(BlokkenLijst, AssignCopiesAndFacadeReportListsOnlyFacadesWithArea)
{
    TBlokkenLijst source;
    FillList(source);
    TBlokkenLijst copy;
    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetBlok(0)->Omschrijving, QStringLiteral("Hoofdbouw"));
    const QStringList lines = copy.GetGevelStrings();
    EXPECT_EQ(lines.at(0), QStringLiteral("Hoofdbouw"));
    // The source's areas were never calculated, so the 400 has to be worked out during the copying
    // or the reporting.
    EXPECT_EQ(lines.at(2), QStringLiteral("BVO  : 400,00 m²"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Noord: 120,00 m²")));
    EXPECT_FALSE(lines.contains(QStringLiteral("NoordOost: 0,00 m²")));
}

TEST(VeltaWizData, AnswersAreWrittenBackUnchanged)
{
    TVeltaWizData data;
    // The ligature lies outside Latin-1, so the text survives only if the stream keeps full
    // Unicode.
    data.ProjNaam = QStringLiteral("Project Ĳ");
    data.Datum = 45123.75;
    data.Omschrijving = {QStringLiteral("regel 1"), QStringLiteral("regel 2")};
    data.AgWiz = 98.5;
    data.TypeWoning = 3;
    data.GoothoogteAchter = 5.5;
    data.GlasGevelGrdArray = {{11, 1, 2, 3, 4}, {12, 5, 6, 7, 8}};
    data.GlasDakvlakGrdArray = {{13, 0.5, 0, 0, 0}};
    data.DichtVloerGrdArray = {{21, 40.0}};
    data.GroeneStroom = true;
    data.Verstedelijking = 4;
    data.VBGebouw_Descr = QStringLiteral("Voorbeeld");
    data.VBGebouw_Origin = 2;
    data.Fag = 0.7;
    const QByteArray bytes = Write([&](IWriter &w) { data.WriteToStream(w); });
    TVeltaWizData back;
    // Filled beforehand to show that reading an empty array clears what was held instead of
    // leaving it.
    back.GlasDakkapelGrdArray = {{1, 1, 1, 1, 1}};
    Read(bytes, [&](IReader &r) { back.ReadFromStream(r, kCookieVDFL400); });
    // Comparing the bytes also covers the written fields that are not checked one by one below.
    EXPECT_EQ(Write([&](IWriter &w) { back.WriteToStream(w); }), bytes);
    EXPECT_EQ(back.GlasGevelGrdArray, data.GlasGevelGrdArray);
    EXPECT_TRUE(back.GlasDakkapelGrdArray.empty());
    EXPECT_EQ(back.Omschrijving, data.Omschrijving);
    EXPECT_EQ(back.Datum, 45123.75);
    EXPECT_EQ(back.VBGebouw_Origin, 2);
    // The 0.7 set above does not come back, yet both byte arrays are equal: this field is not
    // carried by the stream.
    EXPECT_EQ(back.Fag, 0.9);
}
