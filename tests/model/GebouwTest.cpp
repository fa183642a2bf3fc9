// GebouwTest.cpp
#include "model/VdGebouw.h"

#include "model/ScenarioFixtures.h"

#include "catalogue/VdResData.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnCorr.h"
#include "modules/VdWatCorr.h"
#include "support/GebouwTestSupport.h"
#include "support/ScriptedDialogs.h"

#include <QBuffer>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The results hang on the node as a general object, and the calculation data is asked for by its
// type. The pointer is not const, so tests use it both to read results and to plant costs.
TResultData *DataOf(const TDataNode *node)
{
    return node->ResultDataAs<TResultData>();
}

// A neighbourhood with one building whose reference and result are hidden until a reference is made,
// as a new building starts.
class GebouwTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gebouw = std::make_unique<TTestGebouw>(&wijk);
        gebouw->Referentie()->SetVisible(false);
        gebouw->GetResultaat()->SetVisible(false);
        // 75 years is the standard for the terraced house these tests start with, so no life span
        // warning gets among the warnings they look at.
        gebouw->Ontwerp()->SetLevensduurGebouw(75);
        gebouw->Referentie()->SetLevensduurGebouw(75);
    }

    TTestScenario *Ontwerp() const { return gebouw->Ontwerp(); }
    TTestScenario *Referentie() const { return gebouw->Referentie(); }

    // Looks for the complete text in the list made by the last DefineerWaarschuwingen(); that call
    // has to come first.
    bool HasWarning(const QString &text) const
    {
        for (int i = 0; i < gebouw->WaarschuwingenCount(); ++i)
            if (gebouw->GetWaarschuwing(i) == text)
                return true;
        return false;
    }
    // Counts by the beginning of the text, for warnings whose ending varies, and so also shows
    // when a warning is listed twice.
    int WarningsStartingWith(const QString &start) const
    {
        int count = 0;
        for (int i = 0; i < gebouw->WaarschuwingenCount(); ++i)
            count += gebouw->GetWaarschuwing(i).startsWith(start) ? 1 : 0;
        return count;
    }

    TStubWijk wijk; // declared first: the building leaves the neighbourhood's nodes before it goes
    std::unique_ptr<TTestGebouw> gebouw;
};

} // namespace

TEST_F(GebouwTest, ScenariosAndResultNodeAreLinkedAsBrothers)
{
    TResultGebouw *resultaat = gebouw->GetResultaat();
    // The three nodes have different types, so they are cast to their common base to fit into one
    // list.
    for (TDataNode *node : {static_cast<TDataNode *>(Ontwerp()), static_cast<TDataNode *>(Referentie()),
                            static_cast<TDataNode *>(resultaat)}) {
        EXPECT_EQ(node->GetOntwBrother(), Ontwerp());
        EXPECT_EQ(node->GetRefBrother(), Referentie());
        EXPECT_EQ(node->GetResBrother(), resultaat);
        // Modules are matched by position: the same index means the same kind of module in the
        // design, the reference and the result.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(node->GetOntwBrooModule(i), Ontwerp()->GetKidList().DataNodes(i));
            EXPECT_EQ(node->GetRefBrooModule(i), Referentie()->GetKidList().DataNodes(i));
            EXPECT_EQ(node->GetResBrooModule(i), resultaat->GetKidList().DataNodes(i));
        }
        // There are four modules, so 4 is just past the end and -1 just before the start. Both
        // give null and no exception.
        EXPECT_EQ(node->GetOntwBrooModule(4), nullptr);
        EXPECT_EQ(node->GetOntwBrooModule(-1), nullptr);
    }
    // A module finds the module of its own kind in the other trees.
    EXPECT_EQ(Referentie()->Wat()->GetOntwBrother(), Ontwerp()->Wat());
    EXPECT_EQ(Ontwerp()->En()->GetRefBrother(), Referentie()->En());
    EXPECT_EQ(Ontwerp()->Mob()->GetResBrother(), resultaat->GetKidList().DataNodes(3));
    // The scenarios and the result also hang in the nodes of the neighbourhood, yet their mother
    // remains the building that owns them.
    EXPECT_EQ(Ontwerp()->GetMother(), gebouw.get());
    EXPECT_EQ(resultaat->GetMother(), gebouw.get());
}

TEST_F(GebouwTest, TheUseFunctionIsOneObjectSharedByBothScenariosAndAllModules)
{
    TGebruiksFunctie *functie = gebouw->GetGebruiksFunctie();
    EXPECT_EQ(functie->GetID(), gfRijtjes);
    // Comparing pointers and not ids proves that there is one object; copies with equal contents
    // would pass a comparison of ids.
    for (TTestScenario *scenario : {Ontwerp(), Referentie()}) {
        EXPECT_EQ(scenario->GetGebruiksFunctie(), functie);
        for (TDataNode *kid : scenario->GetKidList())
            EXPECT_EQ(static_cast<TModule *>(kid)->GetGebruiksFunctie(), functie);
    }
    TGebruiksFunctie andere;
    andere.SetID(gfVrijstaand);
    // The contents are copied into the existing object. Replacing the object would leave the
    // scenarios and modules pointing at the old one.
    gebouw->SetGebruiksFunctie(andere);
    EXPECT_EQ(gebouw->GetGebruiksFunctie(), functie);
    EXPECT_TRUE(Ontwerp()->HasGebruiksFunctie(gfVrijstaand));
    // Only the building was told about the new function. The reference sees it because it reads
    // the same object.
    EXPECT_FALSE(Referentie()->HasGebruiksFunctie(gfRijtjes));
}

TEST_F(GebouwTest, CalculationLinksBothSidesIntoTheResultNode)
{
    Referentie()->SetVisible(true);
    gebouw->SetMilieuIndex(true);
    Ontwerp()->Mat()->State.Kosten = 100;
    Referentie()->Mat()->State.Kosten = 150;
    // Calculating from the design also brings the reference up to date; the index at the end needs
    // the costs of both sides.
    Ontwerp()->CalculateAll();

    TResultGebouw *resultaat = gebouw->GetResultaat();
    // The result node refers to the very data objects of both sides and keeps no copies, so it
    // cannot fall behind after a new calculation.
    EXPECT_EQ(resultaat->GetResultDataOntw(), DataOf(Ontwerp()));
    EXPECT_EQ(resultaat->GetResultDataRef(), DataOf(Referentie()));
    for (int i = 0; i < 4; ++i) {
        auto *kid = static_cast<TResultscenario *>(resultaat->GetKidList().DataNodes(i));
        EXPECT_EQ(kid->GetResultDataOntw(), DataOf(Ontwerp()->GetKidList().DataNodes(i))) << i;
        EXPECT_EQ(kid->GetResultDataRef(), DataOf(Referentie()->GetKidList().DataNodes(i))) << i;
        EXPECT_TRUE(DataOf(Ontwerp()->GetKidList().DataNodes(i))->GetMilieuIndex()) << i;
    }
    EXPECT_TRUE(DataOf(Ontwerp())->GetMilieuIndex());
    EXPECT_TRUE(DataOf(Referentie())->GetMilieuIndex());
    EXPECT_DOUBLE_EQ(DataOf(Ontwerp())->GetMilieuKostTot(), 100);
    // Reference over design as a percentage: 150 / 100 gives 150, so a design with lower costs
    // scores higher than 100.
    EXPECT_DOUBLE_EQ(gebouw->GetIndexValueBuilding(true), 150);
}

// Costs of both sides and the index expected for each. The costs are planted directly, so the rows
// test the division and the rounding without a calculation.
struct IndexCase {
    double referentie;
    double ontwerp;
    double indexOntwerp;
    double indexReferentie;
};
class GebouwIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(GebouwIndex, DesignIndexIsReferenceOverDesignRoundedHalfToEven)
{
    const IndexCase c = GetParam();
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk);
    PutKosten(*DataOf(gebouw.GetReferentie()), c.referentie);
    PutKosten(*DataOf(gebouw.GetOntwerp()), c.ontwerp);
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(true), c.indexOntwerp);
    EXPECT_DOUBLE_EQ(gebouw.GetIndexValueBuilding(false), c.indexReferentie);
}

// 125 / 200 gives 62.5 and goes to 62, while 127 / 200 gives 63.5 and goes to 64: a half goes to
// the even neighbour, where ordinary rounding would make 63 of the first. If either side costs
// nothing there is no ratio, and both indexes are 0.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwIndex,
                         ::testing::Values(IndexCase{150, 120, 125, 100}, IndexCase{150, 0, 0, 0},
                                           IndexCase{0, 120, 0, 0}, IndexCase{125, 200, 62, 100},
                                           IndexCase{127, 200, 64, 100}));

TEST_F(GebouwTest, ViewInfoPutsIndexAndCaptionIntoEveryModule)
{
    Referentie()->SetVisible(true);
    gebouw->SetMilieuIndex(true);
    Ontwerp()->Mat()->State.Kosten = 120;
    Referentie()->Mat()->State.Kosten = 150;
    Ontwerp()->CalculateAll();
    // This names the reference and the result after the design and also passes the index and its
    // caption on, so it has to follow the calculation.
    gebouw->SetGebouwDescrForAllScen();

    EXPECT_EQ(Referentie()->GetDescription(), QStringLiteral("Referentie Gebouw WN"));
    EXPECT_EQ(gebouw->GetResultaat()->GetDescription(), QStringLiteral("Resultaat Gebouw WN"));
    EXPECT_DOUBLE_EQ(DataOf(Ontwerp())->GetIndexValue(), 125);
    EXPECT_EQ(DataOf(Ontwerp())->GetIndexDescription(), QStringLiteral("Milieu-index - Gebouw WN"));
    for (TDataNode *module : Ontwerp()->GetKidList()) {
        // A module shows the index of the whole building, 150 / 120 = 125, and not one worked out
        // from its own costs.
        EXPECT_DOUBLE_EQ(DataOf(module)->GetIndexValue(), 125);
        EXPECT_EQ(DataOf(module)->GetIndexDescription(), QStringLiteral("Milieu-index - Gebouw WN"));
    }
    for (TDataNode *module : Referentie()->GetKidList())
        EXPECT_DOUBLE_EQ(DataOf(module)->GetIndexValue(), 100);
}

TEST_F(GebouwTest, ViewInfoWithoutReferenceSaysSo)
{
    Ontwerp()->CalculateAll();
    // The reference is still hidden from SetUp(). The caption then names the design, and the index
    // is 0 so that no old value stays in view.
    gebouw->GenViewInfo();
    EXPECT_EQ(DataOf(Ontwerp())->GetIndexDescription(),
              QStringLiteral("Geen referentie gebouw voor \"Gebouw WN\""));
    EXPECT_DOUBLE_EQ(DataOf(Ontwerp())->GetIndexValue(), 0);
}

TEST_F(GebouwTest, ReferenceNamedAfterItselfRenamesOnlyTheResult)
{
    Referentie()->SetDescription(QStringLiteral("Eigen referentie"));
    gebouw->SetGebouwDescrForRefAndResScen();
    // The reference has a name of its own that does not follow the design. That name is kept, and
    // the result is named after it instead of after the design.
    EXPECT_EQ(gebouw->GetResultaat()->GetDescription(), QStringLiteral("Resultaat Eigen referentie"));
    EXPECT_EQ(Referentie()->GetDescription(), QStringLiteral("Eigen referentie"));
}

TEST(GebouwRekenMethode, FirstCallAfterAConstructionAlwaysRunsLaterOnlyOnAChange)
{
    int changed = 0;
    // The handler is global and holds a reference to a local counter, so it must be removed before
    // the test returns.
    SetRekenMethodeChangedHandler([&changed] { ++changed; });
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk);
    auto *en = static_cast<TStubEn *>(gebouw.GetOntwerp()->GetEnModule());
    auto *refEn = static_cast<TStubEn *>(gebouw.GetReferentie()->GetEnModule());
    // Building the scenarios may already have shown or hidden fields, so the counts below are
    // measured from this starting value.
    const int shown = en->ShowOrHideCount;

    // The method does not change, but the first call after construction must still run, because
    // the screens have not been set to any method yet.
    gebouw.SetRekenMethode(gebouw.GetRekenMethode());
    EXPECT_EQ(en->ShowOrHideCount, shown + 1);
    EXPECT_EQ(changed, 1);
    gebouw.SetRekenMethode(gebouw.GetRekenMethode());
    // The second call with the same method is the one that may be skipped; both counts stand
    // still.
    EXPECT_EQ(en->ShowOrHideCount, shown + 1);
    EXPECT_EQ(changed, 1);

    gebouw.SetRekenMethode(rmImpNPR5129);
    EXPECT_EQ(gebouw.GetRekenMethode(), rmImpNPR5129);
    // The number is filled in once over the three calls, however often the method was set to the
    // value it already had.
    EXPECT_EQ(gebouw.FillNPRCount, 1);
    EXPECT_EQ(en->ShowOrHideCount, shown + 2);
    EXPECT_EQ(refEn->ShowOrHideCount, shown + 2);
    EXPECT_EQ(changed, 2);
    // The scenarios and their energy modules read the building's method.
    EXPECT_EQ(gebouw.GetOntwerp()->GetRekenMethode(), rmImpNPR5129);
    EXPECT_EQ(en->GetRekenMethode(), rmImpNPR5129);
    SetRekenMethodeChangedHandler(nullptr);
}

TEST(GebouwRekenMethode, DuringTheIndexCalculationOnlyTheMainWindowHears)
{
    int changed = 0;
    SetRekenMethodeChangedHandler([&changed] { ++changed; });
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk);
    auto *en = static_cast<TStubEn *>(gebouw.GetOntwerp()->GetEnModule());
    const int shown = en->ShowOrHideCount;
    // While the index is being calculated the method changes only for a moment. Refilling numbers
    // and switching fields is then skipped, but the global handler still hears of it.
    gebouw.SetCalcMIG(true);
    gebouw.SetRekenMethode(rmImpNPR2917);
    EXPECT_EQ(gebouw.FillNPRCount, 0);
    EXPECT_EQ(en->ShowOrHideCount, shown);
    EXPECT_EQ(changed, 1);
    // The new method is stored all the same; only its side effects are held back.
    EXPECT_EQ(gebouw.GetRekenMethode(), rmImpNPR2917);
    SetRekenMethodeChangedHandler(nullptr);
}

struct AreaCase {
    double ontwerp;
    double referentie;
    int expected; // 0: no warning
};
class GebouwAreaWarning : public ::testing::TestWithParam<AreaCase> {};

TEST_P(GebouwAreaWarning, WarnsWhenTheDesignAreaDiffersMoreThanTenPercent)
{
    const AreaCase c = GetParam();
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk);
    // Both kinds of area get the same pair of values, so one expected percentage serves for both
    // warnings.
    gebouw.GetOntwerp()->SetSurfaceUsed(c.ontwerp);
    gebouw.GetReferentie()->SetSurfaceUsed(c.referentie);
    gebouw.GetOntwerp()->SetSurfaceBVO(c.ontwerp);
    gebouw.GetReferentie()->SetSurfaceBVO(c.referentie);
    gebouw.DefineerWaarschuwingen();
    // Only the %1 is filled in by arg(); the percent sign after it stays in the text.
    const QString go = QStringLiteral("*  Het gebruiksoppervlak (GO) van het ontwerpgebouw wijkt %1% af ten "
                                      "opzichte van dat van het referentiegebouw");
    const QString bvo =
        QStringLiteral("*  Het bruto vloeroppervlak (BVO) van het ontwerpgebouw wijkt %1% af ten "
                       "opzichte van dat van het referentiegebouw");
    QStringList found;
    for (int i = 0; i < gebouw.WaarschuwingenCount(); ++i)
        found << gebouw.GetWaarschuwing(i);
    if (c.expected == 0) {
        // Both area warnings begin with these words, so one filter covers the two of them.
        EXPECT_TRUE(found.filter(QStringLiteral("*  Het ")).isEmpty()) << found.join('\n').toStdString();
    } else {
        EXPECT_TRUE(found.contains(go.arg(c.expected))) << found.join('\n').toStdString();
        EXPECT_TRUE(found.contains(bvo.arg(c.expected)));
    }
}

// 111 against 100 is 11% and warns, while 110 is exactly 10% and does not. A design that is
// smaller counts too: 80 gives 20 and not -20. A reference area of 0 gives no percentage to work
// out, so there is no warning.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwAreaWarning,
                         ::testing::Values(AreaCase{111, 100, 11}, AreaCase{110, 100, 0}, AreaCase{50, 0, 0},
                                           AreaCase{80, 100, 20}, AreaCase{100, 100, 0}));

TEST_F(GebouwTest, NoAreaWarningWhileTheReferenceIsHidden)
{
    // With a visible reference this pair would differ by 100%, so only its being hidden can
    // explain the silence.
    Ontwerp()->SetSurfaceUsed(200);
    Referentie()->SetSurfaceUsed(100);
    gebouw->DefineerWaarschuwingen();
    EXPECT_EQ(WarningsStartingWith(QStringLiteral("*  Het gebruiksoppervlak")), 0);
}

struct LifeCase {
    TGebouwFunctie functie;
    int levensduur;
    bool warns;
};
class GebouwLifeWarning : public ::testing::TestWithParam<LifeCase> {};

TEST_P(GebouwLifeWarning, WarnsAboutALifeSpanOtherThanTheStandardOne)
{
    const LifeCase c = GetParam();
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk, c.functie);
    gebouw.GetOntwerp()->SetLevensduurGebouw(c.levensduur);
    gebouw.DefineerWaarschuwingen();
    bool found = false;
    // The whole list is searched, because other warnings may stand before this one.
    for (int i = 0; i < gebouw.WaarschuwingenCount(); ++i)
        found |= gebouw.GetWaarschuwing(i) ==
                 QStringLiteral("*  Afwijkende levensduur ten opzichte van standaard levensduur");
    EXPECT_EQ(found, c.warns);
}

// The standard depends on the kind of building: 75 years for dwellings and 50 for utility
// buildings. Each number therefore appears once as right and once as wrong.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwLifeWarning,
                         ::testing::Values(LifeCase{gfRijtjes, 75, false}, LifeCase{gfAppart, 50, true},
                                           LifeCase{gfKantoor, 50, false},
                                           LifeCase{gfSchoolHoger, 75, true}));

TEST_F(GebouwTest, WarnsAboutMixCorrectionsAndMissingTransmissionSurfaces)
{
    // First the state without corrections, so that the warnings found later can be put down to the
    // changes made in between.
    gebouw->DefineerWaarschuwingen();
    EXPECT_FALSE(HasWarning(QStringLiteral("*  Energiemix is aangepast")));
    // The stand-in materials module has no material lines at all.
    EXPECT_TRUE(
        HasWarning(QStringLiteral("*  Materialenmodule is niet voorzien van transmissieoppervlakken. Dit is "
                                  "noodzakelijk voor de Verdamo+ methodiek voor energie")));

    wijk.MixDefault = false;
    // The correction is made for the module and then handed over to it; after InsertKid() the
    // module owns it.
    auto correcties = std::make_unique<TEnCorrecties>(Ontwerp()->En());
    correcties->SetCorrElektr(10);
    correcties->SetCorrAardGas(5);
    Ontwerp()->En()->InsertKid(std::move(correcties));
    auto water = std::make_unique<TWatCorrecties>(Ontwerp()->Wat());
    water->SetCorrDrinkWater(-3);
    Ontwerp()->Wat()->InsertKid(std::move(water));
    gebouw->DefineerWaarschuwingen();
    EXPECT_EQ(gebouw->GetWaarschuwing(0), QStringLiteral("*  Energiemix is aangepast"));
    // Electricity and gas were both corrected, yet energy is mentioned once: the warning is about
    // the correction and not about its separate numbers.
    EXPECT_EQ(WarningsStartingWith(QStringLiteral("*  Ingevoerde correctiepost voor energie")), 1);
    // The water correction is -3, so a negative correction needs an explanation just as a positive
    // one does.
    EXPECT_TRUE(HasWarning(QStringLiteral("*  Ingevoerde correctiepost voor water moet onderbouwd worden")));

    // Invisible designs are not asked about their materials.
    Ontwerp()->SetVisible(false);
    gebouw->DefineerWaarschuwingen();
    // The list is built anew at each call. If it only grew, the materials warning from the earlier
    // calls would still be counted.
    EXPECT_EQ(WarningsStartingWith(QStringLiteral("*  Materialenmodule")), 0);
    // The count itself is the first index past the end, and asking for it raises a range error.
    EXPECT_THROW(gebouw->GetWaarschuwing(gebouw->WaarschuwingenCount()), ERangeError);
}

TEST_F(GebouwTest, GeneratingAReferenceMakesItReadOnlyAndAnEnvironmentalIndex)
{
    Ontwerp()->SetBuildingCount(6);
    Ontwerp()->Mat()->State.Kosten = 40;
    // The building starts with a hidden reference, and the checks after generating and unlocking
    // are about the reference as a visible part of the building.
    Referentie()->SetVisible(true);
    gebouw->GenerateRef();
    EXPECT_TRUE(gebouw->GetMilieuIndex());
    EXPECT_TRUE(gebouw->GetResultaat()->GetVisible());
    EXPECT_EQ(Ontwerp()->GetImageId(), 37);
    EXPECT_EQ(Referentie()->GetImageId(), 37);
    EXPECT_EQ(Referentie()->GetBuildingCount(), 6);
    // The lock covers the reference with its modules and the result, which all follow from the
    // generation. The design has to stay open for editing.
    EXPECT_TRUE(Referentie()->GetAlleenLezen());
    EXPECT_TRUE(Referentie()->Mat()->GetAlleenLezen());
    EXPECT_TRUE(gebouw->GetResultaat()->GetAlleenLezen());
    EXPECT_FALSE(Ontwerp()->GetAlleenLezen());
    // The whole neighbourhood was calculated.
    EXPECT_DOUBLE_EQ(DataOf(Ontwerp())->GetMilieuKostTot(), 40);
    EXPECT_TRUE(DataOf(Ontwerp())->GetMilieuIndex());

    // Making the reference editable is the way back: the modules are unlocked as well, and the
    // index ends because the reference no longer has to match what was generated.
    Referentie()->WijzigenRef();
    EXPECT_FALSE(gebouw->GetMilieuIndex());
    EXPECT_FALSE(Referentie()->Mat()->GetAlleenLezen());
}

TEST_F(GebouwTest, DuplicatingCopiesTheDesignAndKeepsTheIndexKind)
{
    Ontwerp()->SetDescription(QStringLiteral("Hoekwoning"));
    Ontwerp()->Wat()->State.Waarde = 9;
    Ontwerp()->SetSurfaceBVO(120);
    // Copies the scenario with its modules and brings the reference and the result into view.
    // Unlike generating, it does not turn the building into an environmental index.
    gebouw->DuplicateAsRef();
    EXPECT_TRUE(Referentie()->GetVisible());
    EXPECT_TRUE(gebouw->GetResultaat()->GetVisible());
    EXPECT_EQ(Referentie()->Wat()->State.Waarde, 9);
    // The name is copied as it stands. Pasting a building, further on, gives the reference a name
    // made from this building's design.
    EXPECT_EQ(Referentie()->GetDescription(), QStringLiteral("Hoekwoning"));
    EXPECT_FALSE(gebouw->GetMilieuIndex());
    EXPECT_EQ(Referentie()->GetImageId(), 37);
}

TEST_F(GebouwTest, StreamRoundTripOfTheBuildingSection)
{
    gebouw->SetDescription(QStringLiteral("Woningbouw Nieuwbouw"));
    // The index flag survives reading only beside a visible reference, as the next test shows, so
    // the reference must be visible for this round trip.
    Referentie()->SetVisible(true);
    gebouw->SetMilieuIndex(true);
    Ontwerp()->SetBuildingCount(4);
    Referentie()->Mat()->State.Waarde = 21;
    // 70 is not the standard life span, so a copy that fell back on the standard would be noticed.
    Ontwerp()->SetLevensduurGebouw(70);
    gebouw->GetResultaat()->SetDescription(QStringLiteral("Resultaat x"));
    TGebruiksFunctie vrijstaand;
    vrijstaand.SetID(gfVrijstaand);
    vrijstaand.SetDescr(QStringLiteral("vrijstaande woning"));
    gebouw->SetGebruiksFunctie(vrijstaand);
    const QByteArray bytes = WriteNode(*gebouw);

    TTestGebouw copy(nullptr);
    ReadNode(copy, bytes);
    EXPECT_EQ(copy.GetDescription(), QStringLiteral("Woningbouw Nieuwbouw"));
    EXPECT_TRUE(copy.GetMilieuIndex());
    EXPECT_EQ(copy.GetGebruiksFunctie()->GetID(), gfVrijstaand);
    // Reading must fill the shared function object and keep the scenarios tied to it, otherwise a
    // later change of function would miss them.
    EXPECT_EQ(copy.GetOntwerp()->GetGebruiksFunctie(), copy.GetGebruiksFunctie());
    EXPECT_EQ(copy.GetOntwerp()->GetBuildingCount(), 4);
    EXPECT_EQ(copy.GetOntwerp()->GetLevensduurGebouw(), 70);
    EXPECT_EQ(copy.Referentie()->Mat()->State.Waarde, 21);
    EXPECT_EQ(copy.GetResultaat()->GetDescription(), QStringLiteral("Resultaat x"));
    // The id of the result is taken from the stream too, in place of the one the copy got when it
    // was constructed.
    EXPECT_EQ(copy.GetResultaat()->GetID(), gebouw->GetResultaat()->GetID());
    EXPECT_EQ(copy.GetOntwerp()->GetImageId(), 37);
    EXPECT_EQ(copy.GetReferentie()->GetImageId(), 37);
    // Writing the copy again gives the same bytes, which covers the values without an expectation
    // of their own.
    EXPECT_EQ(WriteNode(copy), bytes);
}

TEST_F(GebouwTest, AFileWithoutVisibleReferenceHasNoEnvironmentalIndex)
{
    // The flag is written as true while SetUp() has left the reference hidden. Reading has to
    // settle the contradiction, and the visible state of the reference wins.
    gebouw->SetMilieuIndex(true);
    TTestGebouw copy(nullptr);
    ReadNode(copy, WriteNode(*gebouw));
    EXPECT_FALSE(copy.GetMilieuIndex());
    EXPECT_NE(copy.GetOntwerp()->GetImageId(), 37);
}

TEST(GebouwStream, Version115TakesTheLifeSpanFromTheBuildingSection)
{
    // A version-115 building: its life span before the index flag, scenarios without their own.
    QByteArray bytes;
    {
        // The braces end the writer and the buffer before the bytes are read, so nothing is still
        // open or waiting to be written.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        auto writer = TWriterFactory::CreateFromBinStream(buffer);
        writer->StartSection(QStringLiteral("TGebouw"), QString());
        writer->WriteInteger(900, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Oud"), QStringLiteral("Description"));
        writer->WriteBoolean(true, QStringLiteral("Visible"));
        writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
        // In this version the life span belongs to the building. The scenarios below have no such
        // field, so both must receive it from here while they are read.
        writer->WriteInteger(60, QStringLiteral("LevensduurGebouw"));
        writer->WriteBoolean(false, QStringLiteral("MilieuIndex"));
        writer->StartSection(QStringLiteral("TGebouwFunctie"), QString());
        writer->WriteInteger(gfTweeOnderEen, QStringLiteral("Id"));
        writer->WriteString(QStringLiteral("twee-onder-een-kapwoning"), QStringLiteral("Descr"));
        writer->WriteInteger(0, QStringLiteral("GebouwType"));
        writer->WriteDouble(1.0, QStringLiteral("EPCEis"));
        writer->EndSection();
        // Two scenario sections follow each other, first the visible design and then the hidden
        // reference; only their order tells the reader which is which.
        for (bool visible : {true, false}) {
            writer->StartSection(QStringLiteral("TTestScenario"), QString());
            writer->WriteInteger(901, QStringLiteral("ID"));
            writer->WriteString(QStringLiteral("Scenario"), QStringLiteral("Description"));
            writer->WriteBoolean(visible, QStringLiteral("Visible"));
            writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
            writer->StartSection(QStringLiteral("TGebouwFunctie"), QString());
            writer->WriteInteger(gfTweeOnderEen, QStringLiteral("Id"));
            writer->WriteString(QStringLiteral("twee-onder-een-kapwoning"), QStringLiteral("Descr"));
            writer->WriteInteger(0, QStringLiteral("GebouwType"));
            writer->WriteDouble(1.0, QStringLiteral("EPCEis"));
            writer->EndSection();
            writer->WriteInteger(1, QStringLiteral("BuildingCount"));
            writer->WriteInteger(4, QStringLiteral("AantalModules"));
            // The modules are read by position, so the heads must come in this order: materials,
            // energy, water, mobility.
            for (const char *head : {"TStubMat", "TStubEn", "TStubWat", "TStubMob"}) {
                writer->StartSection(QString::fromLatin1(head), QString());
                writer->WriteInteger(0, QStringLiteral("Waarde"));
                writer->EndSection();
            }
            writer->WriteBoolean(false, QStringLiteral("HasGebruikersScenario"));
            writer->WriteBoolean(false, QStringLiteral("HasWizardBlokkenlijst"));
            writer->EndSection();
        }
        // The values of the result node stand directly in the building's section, without a head
        // of their own, and close it.
        writer->WriteInteger(902, QStringLiteral("ID"));
        writer->WriteString(QStringLiteral("Resultaat Oud"), QStringLiteral("Description"));
        writer->WriteBoolean(true, QStringLiteral("Visible"));
        writer->WriteBoolean(false, QStringLiteral("AlleenLezen"));
        writer->EndSection();
    }
    TTestGebouw gebouw(nullptr);
    // The version text makes the reader expect the old layout. Read as the current layout, the
    // fields would no longer line up.
    ReadNode(gebouw, bytes, QStringLiteral("VDFL115"));
    EXPECT_EQ(gebouw.GetOntwerp()->GetLevensduurGebouw(), 60);
    EXPECT_EQ(gebouw.GetReferentie()->GetLevensduurGebouw(), 60);
    // The life span goes on from the scenario to its modules, which calculate with it.
    EXPECT_EQ(gebouw.Ontwerp()->Mat()->GetLevensDuur(), 60);
    EXPECT_EQ(gebouw.GetGebruiksFunctie()->GetID(), gfTweeOnderEen);
    EXPECT_EQ(gebouw.GetOntwerp()->GetGebruiksFunctie(), gebouw.GetGebruiksFunctie());
    EXPECT_EQ(gebouw.GetResultaat()->GetDescription(), QStringLiteral("Resultaat Oud"));
}

TEST(GebouwStream, AnotherHeadIsRefused)
{
    TTestScenario scenario(nullptr, true);
    TTestGebouw gebouw(nullptr);
    try {
        // The bytes are well formed but start with the head of a scenario. The building must
        // refuse them at once, and the message names the head it wanted.
        ReadNode(gebouw, WriteNode(scenario));
        FAIL() << "no exception";
    } catch (const ERWInvalidHeader &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Invalid header: TGebouw"));
    }
}

class GebouwPasteAsRef : public GebouwTest {
protected:
    void SetUp() override
    {
        GebouwTest::SetUp();
        // Pasting reads the copied building into a temporary one, and this global maker supplies
        // it. Null for other kinds stands for a kind that cannot be made.
        SetTemporaryGebouwMaker([](TGebouwType kind) -> std::unique_ptr<TGebouw> {
            if (kind != TGebouwType::WN)
                return nullptr;
            return std::make_unique<TTestGebouw>(nullptr);
        });
        source = std::make_unique<TTestGebouw>(nullptr);
        source->Ontwerp()->SetDescription(QStringLiteral("Bron"));
        // The two sides carry different numbers, 31 and 32, so the tests can see which of them was
        // pasted.
        source->Ontwerp()->Mat()->State.Waarde = 31;
        source->Referentie()->Mat()->State.Waarde = 32;
    }
    void TearDown() override { SetTemporaryGebouwMaker(nullptr); }

    // The whole source building is written out, whichever side was copied. The tree name decides
    // afterwards which of its scenarios is taken, and the class name whether the building fits.
    bool Paste(const QString &className, const QString &tree)
    {
        // The buffer works on this array without owning it, so the bytes must stay alive as long
        // as the buffer and the reader.
        QByteArray bytes = WriteNode(*source);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        auto reader = TReaderFactory::CreateFromBinStream(buffer);
        return gebouw->PasteBuildingAsRef(*reader, className, tree);
    }

    std::unique_ptr<TTestGebouw> source;
};

TEST_F(GebouwPasteAsRef, TheCopiedSideBecomesTheReference)
{
    EXPECT_TRUE(Paste(QStringLiteral("TTestGebouw"), QStringLiteral("TreeOntwerp")));
    // The copied design, with 31, becomes the reference here: what counts is the side that was
    // copied and not the side it lands on.
    EXPECT_EQ(Referentie()->Mat()->State.Waarde, 31);
    // The pasted side is named after this building's design again.
    EXPECT_EQ(Referentie()->GetDescription(), QStringLiteral("Referentie Gebouw WN"));
    EXPECT_EQ(gebouw->GetResultaat()->GetDescription(), QStringLiteral("Resultaat Gebouw WN"));
    EXPECT_EQ(Referentie()->GetImageId(), 37);

    // The second paste goes over the first, so a reference that is already there is replaced and
    // not added to.
    EXPECT_TRUE(Paste(QStringLiteral("TTestGebouw"), QStringLiteral("TreeReferentie")));
    EXPECT_EQ(Referentie()->Mat()->State.Waarde, 32);
}

TEST_F(GebouwPasteAsRef, ABuildingThatDoesNotFitChangesNothing)
{
    // Three reasons to refuse follow: a class of another kind, the result tree, which holds no
    // scenario to copy, and a source whose function differs from this building's.
    EXPECT_FALSE(Paste(QStringLiteral("TGebouw_UN_UI"), QStringLiteral("TreeOntwerp")));
    EXPECT_FALSE(Paste(QStringLiteral("TTestGebouw"), QStringLiteral("TreeResultaat")));
    TGebruiksFunctie vrijstaand;
    vrijstaand.SetID(gfVrijstaand);
    source->SetGebruiksFunctie(vrijstaand);
    EXPECT_FALSE(Paste(QStringLiteral("TTestGebouw"), QStringLiteral("TreeOntwerp")));
    // After the three refusals the reference still has its first value and name, so each check
    // must come before anything is written.
    EXPECT_EQ(Referentie()->Mat()->State.Waarde, 0);
    EXPECT_EQ(Referentie()->GetDescription(), QStringLiteral("Referentie"));
}

TEST_F(GebouwTest, GeneratingWithoutFloorAreaOnlyExplains)
{
    TScriptedDialogs dialogs;
    // The dialog blocks until it is answered, so the answer is set up before the action starts.
    dialogs.PressEnter();
    // No floor area has been entered in this test. The action stops at the explanation and leaves
    // the index flag and the hidden result alone.
    Ontwerp()->GenerateRefAction();
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              QStringLiteral("Om een gebouw te genereren, moet BVO groter zijn dan 0 m²."));
    EXPECT_EQ(dialogs.AskedMessages()[0].Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(gebouw->GetMilieuIndex());
    EXPECT_FALSE(gebouw->GetResultaat()->GetVisible());
}

TEST(GebouwGenerate, AUtilityBuildingNeedsUsersAsWell)
{
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk, gfKantoor);
    gebouw.GetReferentie()->SetVisible(false);
    gebouw.GetOntwerp()->SetSurfaceBVO(500);
    // The floor area is filled in and only the users are lacking, so the message must come from
    // the second condition. For dwellings the message speaks of the floor area alone.
    gebouw.Ontwerp()->Gebruikers = 0;
    TScriptedDialogs dialogs;
    dialogs.PressEnter();
    gebouw.Ontwerp()->GenerateRefAction();
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(
        dialogs.AskedMessages()[0].Body,
        QStringLiteral(
            "Om een gebouw te genereren, moet het aantal gebouwgebruikers en het BVO groter zijn dan 0."));
    EXPECT_FALSE(gebouw.GetMilieuIndex());
}

TEST_F(GebouwTest, CancellingANewReferenceAsksNothingFurther)
{
    // A visible reference would be overwritten, which is what brings up the question.
    Referentie()->SetVisible(true);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("Annuleren"));
    Ontwerp()->GenerateRefAction();
    // The floor area is empty too, which would give a second message if the action went on.
    // Exactly one message shows that cancelling stops it at once.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    const TMessageRequest &question = dialogs.AskedMessages()[0];
    EXPECT_EQ(question.Body,
              MessageBodyText(QStringLiteral("Er is reeds een referentie voor dit gebouw aanwezig.$Wilt "
                                             "doorgaan met het aanmaken van een referentie?")));
    EXPECT_EQ(question.Buttons, (QStringList{QStringLiteral("Doorgaan"), QStringLiteral("Annuleren")}));
    // Button 1 is Annuleren, both for Enter and for closing the box, so the reference is replaced
    // only after a deliberate choice.
    EXPECT_EQ(question.DefaultButton, 1);
    EXPECT_EQ(question.CancelButton, 1);
    EXPECT_FALSE(gebouw->GetMilieuIndex());
}

TEST_F(GebouwTest, ContinuingGeneratesTheReference)
{
    Referentie()->SetVisible(true);
    // After the question the usual conditions still apply, so the design needs a floor area above
    // 0.
    Ontwerp()->SetSurfaceBVO(120);
    TScriptedDialogs dialogs;
    dialogs.Press(QStringLiteral("Doorgaan"));
    Ontwerp()->GenerateRefAction();
    EXPECT_TRUE(gebouw->GetMilieuIndex());
    EXPECT_TRUE(Referentie()->GetAlleenLezen());
}

TEST_F(GebouwTest, DeletingWithAHiddenBrotherAsksNothing)
{
    TScriptedDialogs dialogs;
    // SetUp() has hidden the reference, so the design is the last visible side and there is
    // nothing to ask about.
    Ontwerp()->DeleteGebouwInTree();
    // No question: the whole building goes.
    EXPECT_TRUE(Ontwerp()->WholeBuildingDeleted);
    EXPECT_TRUE(dialogs.AskedMessages().isEmpty());
}

struct DeleteCase {
    const char *answer; // nullptr: the close box
    bool wholeBuilding;
};
class GebouwDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(GebouwDelete, AVisibleBrotherIsAskedAbout)
{
    TStubWijk wijk;
    TTestGebouw gebouw(&wijk);
    // The index is set beforehand, so its loss can be seen when the reference alone is deleted.
    gebouw.SetMilieuIndex(true);
    TScriptedDialogs dialogs;
    if (GetParam().answer)
        dialogs.Press(QString::fromUtf8(GetParam().answer));
    else
        dialogs.CloseBox();
    gebouw.Referentie()->DeleteGebouwInTree();
    // Checked with an assertion, because the lines below take the first message from the list.
    ASSERT_EQ(dialogs.AskedMessages().size(), 1);
    EXPECT_EQ(dialogs.AskedMessages()[0].Body,
              MessageBodyText(
                  QStringLiteral("Voor dit gebouw is ook een Ontwerp/Referentie gebouw aanwezig.$Wilt u ook "
                                 "dit gebouw verwijderen?")));
    EXPECT_EQ(dialogs.AskedMessages()[0].DefaultButton, 1);
    EXPECT_EQ(gebouw.Referentie()->WholeBuildingDeleted, GetParam().wholeBuilding);
    // Only this scenario went: it is hidden, the images are those without reference, and the index is no
    // longer an environmental index.
    EXPECT_EQ(gebouw.Referentie()->GetVisible(), GetParam().wholeBuilding);
    EXPECT_EQ(gebouw.GetMilieuIndex(), GetParam().wholeBuilding);
    if (!GetParam().wholeBuilding) {
        EXPECT_EQ(gebouw.Referentie()->GetImageId(), 8);
    }
}

// Closing the box counts as yes here: only an explicit Nee keeps the other side. That is the
// opposite of the question about a new reference, where closing the box cancels.
INSTANTIATE_TEST_SUITE_P(Cases, GebouwDelete,
                         ::testing::Values(DeleteCase{"Ja", true}, DeleteCase{"Nee", false},
                                           DeleteCase{nullptr, true}));

TEST_F(GebouwTest, TheBuildingLeavesTheNeighbourhoodsNodesWhenItGoes)
{
    ASSERT_EQ(wijk.OntwerpHolder->GetKidList().Count(), 1);
    // The nodes of the neighbourhood list the building's scenarios and result without owning them.
    // The building must take all three off as it goes, or the lists would keep pointers to freed
    // nodes.
    gebouw.reset();
    EXPECT_EQ(wijk.OntwerpHolder->GetKidList().Count(), 0);
    EXPECT_EQ(wijk.ReferentieHolder->GetKidList().Count(), 0);
    EXPECT_EQ(wijk.ResultaatHolder->GetKidList().Count(), 0);
}

TEST_F(GebouwTest, TheResultNodeGivesItsKindToItsModuleResults)
{
    gebouw->GetResultaat()->SetGebouwType(TGebouwType::UO);
    EXPECT_EQ(gebouw->GetResultaat()->GetGebouwType(), TGebouwType::UO);
    // The kind is passed on to the module results, since they are asked for it themselves and do
    // not look it up in their parent.
    for (TDataNode *kid : gebouw->GetResultaat()->GetKidList())
        EXPECT_EQ(static_cast<TResultModule *>(kid)->GetGebType(), TGebouwType::UO);
}
