// GebouwWTest.cpp
#include "model/VdGebouwW.h"

#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdResDataEn.h"
#include "engines/dwelling/EpwRegistration.h"
#include "engines/dwelling/Epw_Data.h"
#include "modules/VdMobModule.h"
#include "modules/VdWatModule.h"
#include "support/EngineExportChecks.h"
#include "support/GebouwTestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// The cast gives null when the design is of another scenario class. The first test asserts that it
// isn't for a new dwelling; tests further down dereference the result directly.
TGebouwScenarioW *OntwerpW(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioW *>(gebouw.GetOntwerp());
}

TGebouwScenarioW *ReferentieW(const TGebouw &gebouw)
{
    return dynamic_cast<TGebouwScenarioW *>(gebouw.GetReferentie());
}

} // namespace

TEST(GebouwW, ANewDwellingIsATerracedHouseWithAHiddenReadOnlyReference)
{
    TGebouw_WN_UI gebouw(nullptr);
    EXPECT_EQ(gebouw.ClassName(), QStringLiteral("TGebouw_WN_UI"));
    EXPECT_EQ(gebouw.GetDescription(), QStringLiteral("Woningbouw Nieuwbouw"));
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfRijtjes);
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetGebouwType(), TGebouwType::WN);
    TGebouwScenarioW *ontwerp = OntwerpW(gebouw);
    TGebouwScenarioW *referentie = ReferentieW(gebouw);
    // Fatal checks, because the lines below dereference both scenarios; a failed EXPECT would
    // carry on into a null pointer.
    ASSERT_NE(ontwerp, nullptr);
    ASSERT_NE(referentie, nullptr);
    EXPECT_EQ(ontwerp->GetDescription(), QStringLiteral("Gebouw WN"));
    EXPECT_TRUE(ontwerp->GetVisible());
    EXPECT_EQ(ontwerp->GetImageId(), 2);
    EXPECT_FALSE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    EXPECT_EQ(referentie->GetImageId(), 8);
    EXPECT_EQ(referentie->GetMatModule()->GetImageId(), 31);
    EXPECT_EQ(referentie->GetEnModule()->GetImageId(), 32);
    EXPECT_EQ(ontwerp->GetLevensduurGebouw(), 75);
    EXPECT_EQ(ontwerp->GetHouseHoldCount(), 1);
    ASSERT_EQ(gebouw.GetResultaat()->GetKidList().Count(), 4);
    EXPECT_EQ(gebouw.GetResultaat()->GetGebouwType(), TGebouwType::WN);
    // Compares pointers, not contents: the design's material module must refer to the very module
    // that hangs under the reference scenario.
    EXPECT_EQ(ontwerp->GetMatModule()->GetRefBrother(), referentie->GetMatModule());
}

TEST(GebouwW, OnlyAnApartmentBuildingHasMoreHouseholds)
{
    TGebouw_WN_UI gebouw(nullptr);
    TGebouwScenarioW *ontwerp = OntwerpW(gebouw);
    // The building is still a terraced house here, so the setter leaves the count at 1. After
    // SetFunctie turns it into gfAppart, the same setter takes the 3.
    ontwerp->SetHouseHoldCount(5);
    EXPECT_EQ(ontwerp->GetHouseHoldCount(), 1);
    SetFunctie(gebouw, gfAppart);
    ontwerp->SetHouseHoldCount(3);
    EXPECT_EQ(ontwerp->GetHouseHoldCount(), 3);
    // The three households are already set at this point, so it is the number of habitants, still
    // unset, that decides whether the scenario counts as without users.
    EXPECT_TRUE(ontwerp->ZonderGebruikers());
    // This is the number of persons in one household. With the 3 households set above, water and
    // mobility receive 3 × 2.5 = 7.5 persons, while their results receive the plain 3.
    ontwerp->SetHabitantCount(2.5);
    EXPECT_FALSE(ontwerp->ZonderGebruikers());
    // The persons of all households go to water and mobility, the households to their results.
    EXPECT_DOUBLE_EQ(ontwerp->GetWatModule()->GetNpers(), 7.5);
    EXPECT_DOUBLE_EQ(ontwerp->GetMobModule()->GetPeopleCnt(), 7.5);
    EXPECT_EQ(ontwerp->GetWatModule()->ResultDataAs<TResultDataWatGeb>()->GetHHCnt(), 3);
    EXPECT_DOUBLE_EQ(ontwerp->GetMobModule()->MobResult()->GetAantal(), 3);
}

TEST(GebouwW, GreenElectricityOnlyForTheDesign)
{
    TGebouw_WN_UI gebouw(nullptr);
    OntwerpW(gebouw)->SetGroeneStroom(true);
    // The reference gets the same call as the design, yet its electricity kind stays esRef.
    ReferentieW(gebouw)->SetGroeneStroom(true);
    EXPECT_EQ(OntwerpW(gebouw)->GetEnModule()->GetResultDataEn()->GetElSoort(), esGroen);
    EXPECT_EQ(ReferentieW(gebouw)->GetEnModule()->GetResultDataEn()->GetElSoort(), esRef);
    // Switching off brings the design to esGrijs and not to esRef, so the design and the reference
    // differ in both positions of the switch.
    OntwerpW(gebouw)->SetGroeneStroom(false);
    EXPECT_EQ(OntwerpW(gebouw)->GetEnModule()->GetResultDataEn()->GetElSoort(), esGrijs);
}

TEST(GebouwW, TerracedReferenceGeometryFromTheDesignsFloorArea)
{
    // The arguments are the function, the gross floor area, the used area, the persons and the
    // number of layers. The first two areas come back unchanged, the other measures are worked out
    // from the input.
    const TRefInvoerFields fields = RefInvoerFieldsHuis(gfRijtjes, 141, 120, 2.4, 2);
    EXPECT_DOUBLE_EQ(fields.GetBVO(), 141);
    EXPECT_DOUBLE_EQ(fields.GetGebrOpp(), 120);
    EXPECT_NEAR(fields.GetBeganeGrond(), 48, 1e-9);
    EXPECT_DOUBLE_EQ(fields.GetLengKopGevel(), 9);
    // The long side is the ground floor divided by the head side: 48 / 9 = 5.33.
    EXPECT_NEAR(fields.GetLengLangsGevel(), 48.0 / 9.0, 1e-9);
    EXPECT_NEAR(fields.GetDakOppHell(), 67, 1e-9);
    EXPECT_NEAR(fields.GetDakOppPlat(), 8, 1e-9);
    EXPECT_NEAR(fields.GetFNO(), 60, 1e-9);
    EXPECT_DOUBLE_EQ(fields.GetPeoples(), 2.4);
    EXPECT_EQ(fields.GetBouwlagen(), 2);
    EXPECT_DOUBLE_EQ(fields.GetVerdHoogte(), 2.7);
}

TEST(GebouwW, SemiDetachedAndDetachedLeaveTheFloorIndexAtZero)
{
    const TRefInvoerFields twee = RefInvoerFieldsHuis(gfTweeOnderEen, 174, 150, 3, 2);
    EXPECT_NEAR(twee.GetBeganeGrond(), 60, 1e-9);
    EXPECT_NEAR(twee.GetLengLangsGevel(), 6, 1e-9);
    // The sloping roof is tied to the ground floor just checked: 60 × 1.5645 = 93.87.
    EXPECT_NEAR(twee.GetDakOppHell(), 60 * 1.5645, 1e-9);
    EXPECT_NEAR(twee.GetDakOppPlat(), 21, 1e-9);
    EXPECT_DOUBLE_EQ(twee.GetFNO(), 0);
    const TRefInvoerFields vrij = RefInvoerFieldsHuis(gfVrijstaand, 176.5, 150, 3, 2);
    EXPECT_NEAR(vrij.GetBeganeGrond(), 90.9, 1e-9);
    // Here the flat roof grows with the gross floor area and not with the ground floor: 176.5 ×
    // 29.7 / 176 = 29.78.
    EXPECT_NEAR(vrij.GetDakOppPlat(), 176.5 * 29.7 / 176.0, 1e-9);
    EXPECT_DOUBLE_EQ(vrij.GetLengKopGevel(), 8.98);
}

TEST(GebouwW, ApartmentGeometryAndTheHouseholdsOfAnExistingBlock)
{
    // The 1000 m² is spread over 4 layers, 250 each. Divided by 12 + 1.9 + 29/72 = 14.303 this
    // makes a long side of about 17.48, and a ground floor of 12 × 17.48, about 209.7.
    const TRefInvoerFields fields = RefInvoerFieldsAppartement(1000, 4);
    EXPECT_NEAR(fields.GetLengLangsGevel(), 250.0 / (12 + 1.9 + 29.0 / 72.0), 1e-9);
    EXPECT_NEAR(fields.GetBeganeGrond(), 12 * fields.GetLengLangsGevel(), 1e-9);
    EXPECT_DOUBLE_EQ(fields.GetDakOppPlat(), fields.GetBeganeGrond());
    EXPECT_NEAR(fields.GetFNO(), 0.48 * std::pow(1000, 1.04) * std::pow(4, -0.04), 1e-9);

    // The area over the layers is 4 × 12 × 20 = 960, for which 12 households are expected. With a
    // long side of 82/48 that same product is 82, and one household remains.
    TRefInvoerFields block;
    block.SetBouwlagen(4);
    block.SetLengKopGevel(12);
    block.SetLengLangsGevel(20);
    EXPECT_EQ(HuishoudensBestaandAppartement(block), 12);
    block.SetLengLangsGevel(82.0 / 48.0);
    EXPECT_EQ(HuishoudensBestaandAppartement(block), 1);
}

TEST(GebouwW, GeneratingATerracedReferenceFollowsTheDesign)
{
    TGebouw_WN_UI gebouw(nullptr);
    TGebouwScenarioW *ontwerp = OntwerpW(gebouw);
    ontwerp->SetDescription(QStringLiteral("Rij"));
    ontwerp->SetSurfaceBVO(141);
    ontwerp->SetSurfaceUsed(120);
    ontwerp->SetGebouwLagen(2);
    ontwerp->SetHabitantCount(2.4);
    // A life other than the default, so that the 75 found on the reference below shows that this
    // value isn't copied along with the areas, layers and habitants.
    ontwerp->SetLevensduurGebouw(60);
    // The reference takes over the design's values in this call, so everything it must follow has
    // to be set before it.
    gebouw.GenerateRef();

    TGebouwScenarioW *referentie = ReferentieW(gebouw);
    // A new dwelling starts with its reference hidden, as the first test checks. Generating shows
    // it but leaves it read-only.
    EXPECT_TRUE(referentie->GetVisible());
    EXPECT_TRUE(referentie->GetAlleenLezen());
    EXPECT_TRUE(gebouw.GetMilieuIndex());
    EXPECT_DOUBLE_EQ(referentie->GetSurfaceBVO(), 141);
    EXPECT_DOUBLE_EQ(referentie->GetSurfaceUsed(), 120);
    EXPECT_EQ(referentie->GetGebouwLagen(), 2);
    EXPECT_DOUBLE_EQ(referentie->GetHabitantCount(), 2.4);
    EXPECT_EQ(referentie->GetLevensduurGebouw(), 75);
    EXPECT_EQ(referentie->GetDescription(), QStringLiteral("Referentie Rij"));
    EXPECT_EQ(gebouw.GetResultaat()->GetDescription(), QStringLiteral("Resultaat Rij"));
    const auto *mat = dynamic_cast<TMatModule_Geb *>(referentie->GetMatModule());
    ASSERT_NE(mat, nullptr);
    ASSERT_NE(mat->GetRefInvFields(), nullptr);
    // The same 48 as in the geometry test above, which passes the same areas, persons and layers
    // straight to RefInvoerFieldsHuis.
    EXPECT_NEAR(mat->GetRefInvFields()->GetBeganeGrond(), 48, 1e-9);
}

TEST(GebouwW, SpreadsheetLinesOfADwelling)
{
    TGebouw_WN_UI gebouw(nullptr);
    // The function has to come first: a terraced house would ignore the household count set below,
    // and the line with the habitants would show 2,5 instead of 7,5.
    SetFunctie(gebouw, gfAppart);
    TGebouwScenarioW *ontwerp = OntwerpW(gebouw);
    ontwerp->SetDescription(QStringLiteral("Flat"));
    ontwerp->SetHouseHoldCount(3);
    ontwerp->SetHabitantCount(2.5);
    ontwerp->SetSurfaceBVO(250.5);
    ontwerp->SetSurfaceUsed(200);
    ontwerp->SetGebouwLagen(3);
    QStringList lines;
    gebouw.ExportGegToExcel(lines);
    // Stops the test when lines are missing, since the checks below index up to lines[11].
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 4), QStringList(4, QString()));
    EXPECT_EQ(lines[4], QStringLiteral("Naam van het gebouw\tFlat"));
    // A tab parts the label from the value, and the decimal sign is a comma: 250.5 becomes 250,5.
    // Whole numbers such as 200 come without decimals.
    EXPECT_EQ(lines[5], QStringLiteral("BVO\t250,5"));
    EXPECT_EQ(lines[6], QStringLiteral("Ag\t200"));
    EXPECT_EQ(lines[7], QStringLiteral("Levensduur\t75"));
    EXPECT_EQ(lines[8], QStringLiteral("Aantal bouwlagen\t3"));
    EXPECT_EQ(lines[9], QStringLiteral("Aantal bewoners\t7,5"));
    EXPECT_EQ(lines[10], QString());
    EXPECT_EQ(lines[11], QStringLiteral("Gebouwtype\t") + gebouw.GetGebruiksFunctie()->GetDescr());
}

TEST(GebouwW, AnExistingDwellingStreamsItsAdviceData)
{
    TGebouw_WO_UI source(nullptr);
    TGebouwScenarioW *ontwerp = OntwerpW(source);
    ontwerp->FAdres = QStringLiteral("Dorpsstraat");
    ontwerp->FPostcode = QStringLiteral("1234 AB");
    ontwerp->SetOmschrijving({QStringLiteral("regel 1"), QStringLiteral("regel 2")});
    ontwerp->SetHabitantCount(3);
    ontwerp->SetSurfaceBVO(130);
    // Makes the reference visible and names it after the design, which still has its default
    // description here. Both facts have to survive the stream.
    source.DuplicateAsRef();
    const QByteArray bytes = WriteNode(source);

    TGebouw_WO_UI copy(nullptr);
    ReadNode(copy, bytes);
    EXPECT_EQ(OntwerpW(copy)->FAdres, QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(OntwerpW(copy)->FPostcode, QStringLiteral("1234 AB"));
    EXPECT_EQ(OntwerpW(copy)->GetOmschrijving().size(), 2);
    EXPECT_DOUBLE_EQ(OntwerpW(copy)->GetHabitantCount(), 3);
    EXPECT_DOUBLE_EQ(OntwerpW(copy)->GetSurfaceBVO(), 130);
    EXPECT_TRUE(ReferentieW(copy)->GetVisible());
    EXPECT_EQ(ReferentieW(copy)->GetDescription(), QStringLiteral("Referentie Gebouw WB"));
    // Writing the copy must give the same bytes again. That also catches a value which is lost or
    // altered in reading but isn't checked by name above.
    EXPECT_EQ(WriteNode(copy), bytes);
}

TEST(GebouwW, TheNPR5129ExportWritesTheChosenFile)
{
    RegisterDwellingEngineClasses();
    TGebouw_WN_UI gebouw(nullptr);
    auto *ontwerp = dynamic_cast<TGebouwScenario_WN *>(gebouw.GetOntwerp());
    ASSERT_NE(ontwerp, nullptr);
    auto *module = dynamic_cast<TEnModule_WN *>(ontwerp->GetEnModule());
    ASSERT_NE(module, nullptr);
    // The three layers set here are the three zones counted at the end of the test, after the
    // export has been read back.
    ontwerp->SetGebouwLagen(3);
    module->Calculate();
    QByteArray bytes =
        ExportThroughTheSaveDialog(QStringLiteral("epw"), QStringLiteral("NPR 5129 V2.1 (*.epw)|*.epw"),
                                   [&](const QString &dir) { ontwerp->ExpToNPR5129(dir); });
    // QBuffer keeps a pointer to the array and doesn't copy it, so bytes has to outlive the
    // buffer.
    QBuffer in(&bytes);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    TEpwProjectData gelezen(nullptr);
    gelezen.LoadFromStream(in);
    EXPECT_EQ(gelezen.GetGegevensZones()->Count(), 3);
}

TEST(GebouwW, AFailedNPR5129ExportIsReportedAndLeavesTheOldFile)
{
    TGebouw_WN_UI gebouw(nullptr);
    auto *ontwerp = dynamic_cast<TGebouwScenario_WN *>(gebouw.GetOntwerp());
    ASSERT_NE(ontwerp, nullptr);
    // The building has its default values here, as the helper looks at the report and the old file
    // and not at exported contents.
    ExpectAFailedExportReported(QStringLiteral("epw"),
                                [&](const QString &dir) { ontwerp->ExpToNPR5129(dir); });
}
