// The base of the existing-dwelling engine: the calculated state kept per object and decided at the root,
// the calculating flag at the top, the open version per object, and the reference sources.
#include "Epw11TestTree.h"

#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPU_DATA.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// A window on the facade of the default tree's zone.
TEpwTransparantDeel11 *NieuwRaam(TEpwProjectData11 &root)
{
    return Gevel11(root)->GetTranspDelen()->CreateChild<TEpwTransparantDeel11>();
}

TEST(EpBase11, AStaleMarkDeepInTheTreeReachesTheRootAndTheNextReadCalculatesOnce)
{
    TEpwTestRoot11 root;
    TEpwTransparantDeel11 *raam = NieuwRaam(root);
    root.GetEI();
    ASSERT_TRUE(root.GetCalculated());
    ASSERT_EQ(root.Runs(), 1);

    raam->SetZTA(0.5);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_FALSE(raam->GetCalculated());
    EXPECT_FALSE(Gevel11(root)->GetCalculated());

    // Any result of any object brings the whole tree up to date, once.
    raam->GetQzon();
    EXPECT_EQ(root.Runs(), 2);
    FirstZone11(root)->GetAverlies();
    root.GetQpresTot();
    EXPECT_EQ(root.Runs(), 2);
    EXPECT_TRUE(raam->GetCalculated());
}

TEST(EpBase11, OnlyTheRootsFlagDecides)
{
    TEpwTestRoot11 root;
    TEpwTransparantDeel11 *raam = NieuwRaam(root);
    raam->SetZTA(0.5); // the window's own flag is false from here on
    root.GetEI();
    EXPECT_TRUE(raam->GetCalculated());
    // Marking the window's own flag true leaves a stale root stale.
    raam->SetA(2);
    raam->SetCalculated(true);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_FALSE(raam->GetCalculated());
}

TEST(EpBase11, TheCalculatingFlagLivesOnTheTopmostObject)
{
    TEpwTestRoot11 root;
    TEpwTransparantDeel11 *raam = NieuwRaam(root);
    raam->SetCalculating(true);
    EXPECT_TRUE(root.GetCalculating());
    EXPECT_TRUE(FirstZone11(root)->GetCalculating());
    // A calculating tree counts as calculated, and inputs set meanwhile do not mark it.
    EXPECT_TRUE(raam->GetCalculated());
    raam->SetZTA(0.3);
    root.SetCalculating(false);
    EXPECT_FALSE(raam->GetCalculating());
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_EQ(raam->GetZTA(), 0.3);
}

TEST(EpBase11, AnInputSetDuringTheCalculationLeavesTheTreeCalculated)
{
    TEpwTestRoot11 root;
    root.DuringCalculation = [](TEpwProjectData11 &project) {
        FirstZone11(project)->SetAg(80);
        project.SetAgVerw(80);
    };
    EXPECT_EQ(root.GetAgVerw(), 80);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_EQ(FirstZone11(root)->GetAg(), 80);
}

TEST(EpBase11, AFailingCalculationLeavesTheTreeStaleAndNotCalculating)
{
    TEpwTestRoot11 root;
    root.DuringCalculation = [](TEpwProjectData11 &) { throw std::runtime_error("stap faalt"); };
    EXPECT_THROW(root.GetEI(), std::runtime_error);
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_FALSE(root.GetCalculated());
    // The next read tries again and, once the step succeeds, the tree is calculated.
    root.DuringCalculation = nullptr;
    EXPECT_EQ(FirstZone11(root)->GetQtr(), 0);
    EXPECT_EQ(root.Runs(), 2);
    EXPECT_TRUE(root.GetCalculated());
}

TEST(EpBase11, TheOpenVersionReachesEveryObjectWithoutARecalculation)
{
    TEpwTestRoot11 root;
    TEpwTransparantDeel11 *raam = NieuwRaam(root);
    root.GetEI();
    root.SetOpenVersion(true);
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_TRUE(raam->GetOpenVersion());
    EXPECT_TRUE(raam->GetURaam()->GetPhiRandHulp()->GetOpenVersion());
    EXPECT_TRUE(root.GetReference()->GetOpenVersion());

    // Each object keeps its own: one set on a branch stays below it.
    Gevel11(root)->SetOpenVersion(false);
    EXPECT_FALSE(raam->GetOpenVersion());
    EXPECT_TRUE(FirstZone11(root)->GetOpenVersion());
    EXPECT_EQ(root.Runs(), 1);
}

TEST(EpBase11, ANewObjectTakesItsOwnersOpenVersion)
{
    TEpwTestRoot11 root;
    root.SetOpenVersion(true);
    TEpwTransparantDeel11 *raam = NieuwRaam(root);
    EXPECT_TRUE(raam->GetOpenVersion());
    EXPECT_TRUE(raam->GetZTApas()->GetOpenVersion());
    auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone11>();
    EXPECT_TRUE(zone->GetScheidingsconstructies()->GetItems(2)->GetDichteDelen()->GetOpenVersion());

    TEpwZone11 los(nullptr);
    EXPECT_FALSE(los.GetOpenVersion());
}

TEST(EpBase11, AddAndDeleteMarkTheTreeInsertDoesNot)
{
    TEpwTestRoot11 root;
    TEpwVentilatorenData11 *ventilatoren = root.GetVentilatoren();
    root.GetEI();
    ventilatoren->Insert(0, std::make_unique<TEpwVentilator11>(nullptr));
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_EQ(ventilatoren->AddRef(std::make_unique<TEpwVentilator11>(nullptr), 40), 40);
    EXPECT_FALSE(root.GetCalculated());
    root.GetEI();
    ventilatoren->DeleteRef(41);
    EXPECT_TRUE(root.GetCalculated());
    ventilatoren->DeleteRef(40);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_EQ(ventilatoren->Count(), 1);
    EXPECT_EQ(ventilatoren->List().size(), 1u);
    root.GetEI();
    ventilatoren->Delete(0);
    EXPECT_FALSE(root.GetCalculated());
}

TEST(EpBase11, AnotherVersionIsRefused)
{
    TEpwVentilator11 los(nullptr);
    EXPECT_NO_THROW(los.SetVersion(256));
    try {
        los.SetVersion(255);
        FAIL() << "version 255 accepted";
    } catch (const EInvalidDataVersion &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ongeldige dataversie"));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reference numbers

TEST(EpBase11, AZoneAddedToATreeNumbersFromThatTreeWhateverWasBuiltAfterIt)
{
    TEpwProjectData11 root(nullptr);
    ASSERT_EQ(root.GetReference()->GetLastReference(), 6);
    TEpwProjectData nieuwbouw(nullptr);
    TEpuProjectData utiliteit(nullptr);
    auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone11>();
    TEpwScheidingsconstructiesData11 *constructies = zone->GetScheidingsconstructies();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(constructies->GetItems(i)->GetReference(), 7 + i);
    EXPECT_EQ(nieuwbouw.GetReference()->GetLastReference(), 7);
}

TEST(EpBase11, AZoneOutsideAnyTreeDrawsFromTheSourceMadeLast)
{
    TReferenceData11 bron(nullptr);
    TEpwZone11 zone(nullptr);
    TEpwScheidingsconstructiesData11 *constructies = zone.GetScheidingsconstructies();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(constructies->GetItems(i)->GetReference(), 1 + i);
    EXPECT_EQ(bron.GetLastReference(), 3);
}

TEST(EpBase11, TheCurrentSourceIsThisEnginesOwn)
{
    auto eerste = std::make_unique<TEpwProjectData11>(nullptr);
    EXPECT_EQ(TReferenceData11::CurrentSource(), eerste->GetReference());
    {
        // Trees of the other engines come and go without touching it, and the other way round.
        TEpwProjectData nieuwbouw(nullptr);
        TReferenceData *andere = TReferenceData::CurrentSource();
        EXPECT_EQ(andere, nieuwbouw.GetReference());
        TEpwProjectData11 tweede(nullptr);
        EXPECT_EQ(TReferenceData::CurrentSource(), andere);
        EXPECT_EQ(TReferenceData11::CurrentSource(), tweede.GetReference());
    }
    // Freeing the source made last leaves none; freeing another one leaves the current one alone.
    EXPECT_EQ(TReferenceData11::CurrentSource(), nullptr);
    TReferenceData11 derde(nullptr);
    eerste.reset();
    EXPECT_EQ(TReferenceData11::CurrentSource(), &derde);
}

TEST(EpBase11, AnObjectOutsideAnyTreeWithoutASourceGetsNoNumber)
{
    {
        TReferenceData11 opruimen(nullptr); // the source made last goes with it
    }
    ASSERT_EQ(TReferenceData11::CurrentSource(), nullptr);
    TEpwProjectData nieuwbouw(nullptr); // another engine's source does not serve
    EXPECT_THROW(TEpwZone11 zone(nullptr), ENoReferenceSource);
}

TEST(EpBase11, TheNextReferencePastTheLargestIntegerOverflows)
{
    TEpwProjectData11 root(nullptr);
    root.GetReference()->SetLastReference(40); // ignored outside loading
    EXPECT_EQ(root.GetReference()->GetLastReference(), 6);

    QString text = TextOf(root);
    text.replace(QStringLiteral("LastReference = 6"), QStringLiteral("LastReference = 2147483646"));
    LoadInto11(root, BinaryOfText(text));
    EXPECT_EQ(root.NextReference(), std::numeric_limits<int32_t>::max());
    EXPECT_THROW(root.NextReference(), EIntOverflow);
    EXPECT_EQ(root.GetReference()->GetLastReference(), std::numeric_limits<int32_t>::max());
}

} // namespace
