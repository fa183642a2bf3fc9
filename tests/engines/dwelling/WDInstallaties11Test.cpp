// The installations of the existing-dwelling engine: what a new object holds, the cogeneration and heat-pump
// questions of the lists, and the efficiencies of a collector.
#include "Epw11TestTree.h"

#include <gtest/gtest.h>

namespace {

TEST(Epw11Installaties, NewInstallationsHoldTheirDefaults)
{
    TEpwProjectData11 root(nullptr);
    auto *tapwater = root.GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie11>();
    EXPECT_EQ(tapwater->GetCconv(), 68.734);
    EXPECT_EQ(tapwater->GetAanrechtInwDiameter(), 1);
    EXPECT_TRUE(tapwater->GetLeidinglengtenForfaitair());
    EXPECT_EQ(root.GetVentilatoren()->CreateChild<TEpwVentilator11>()->GetU(), 220);

    // No heating installation is created here, so the check relies on a new project already having
    // one at index 0.
    const TEpwVerwarmingsInstallatie11 *verwarming = root.GetVerwarmingssystemen()->GetItems(0);
    QStringList names;
    for (const TEpComponent *child : verwarming->Components())
        names << child->GetName();
    EXPECT_EQ(names, QStringList({"Preferent", "NietPreferent", "Hulpenergie"}));
    // The names alone would not show whether both getters return the same generator, so the
    // pointers are compared too.
    EXPECT_NE(verwarming->GetPreferent(), verwarming->GetNietPreferent());
}

TEST(Epw11Installaties, CogenerationFollowsTheFirstInstallationThatHasIt)
{
    TEpwProjectData11 root(nullptr);
    TEpwVerwarmingData11 *lijst = root.GetVerwarmingssystemen();
    const auto nieuw = [&](int16_t toestel) {
        auto *installatie = lijst->CreateChild<TEpwVerwarmingsInstallatie11>();
        installatie->GetPreferent()->SetToestel(toestel);
        // The other generator never counts.
        installatie->GetNietPreferent()->SetToestel(9);
        return installatie;
    };
    // Installation 0 carries 10 only on the non-preferred side and the next one has preferred
    // generator 100, so neither may count as cogeneration.
    lijst->GetItems(0)->GetNietPreferent()->SetToestel(10);
    nieuw(100);
    EXPECT_FALSE(lijst->IsWkkAanwezig());
    EXPECT_FALSE(lijst->IsWkkForfaitair());

    TEpwVerwarmingsInstallatie11 *uitgebreid = nieuw(10);
    nieuw(9);
    // The list now has preferred generators 10 and then 9. Generator 10 is found first and
    // decides: a plant is present but it is not lump-sum, although a later installation has 9.
    EXPECT_TRUE(lijst->IsWkkAanwezig());
    EXPECT_FALSE(lijst->IsWkkForfaitair());
    uitgebreid->GetPreferent()->SetToestel(9);
    EXPECT_TRUE(lijst->IsWkkForfaitair());
    uitgebreid->GetPreferent()->SetToestel(101);
    EXPECT_TRUE(lijst->IsWkkForfaitair()); // the next one has the lump-sum plant
}

TEST(Epw11Installaties, AHeatPumpForHotWaterIsGenerator32)
{
    TEpwProjectData11 root(nullptr);
    TEpwWarmtapwaterData11 *lijst = root.GetWarmtapwatersystemen();
    // Generator 31 sits on the installation that a new list already holds. The 32 goes on a second
    // one, so the whole list has to be searched.
    lijst->GetItems(0)->SetOpwekkingstoestel(31);
    EXPECT_FALSE(lijst->GetWarmtepompAanwezig());
    lijst->CreateChild<TEpwWarmtapwaterInstallatie11>()->SetOpwekkingstoestel(32);
    EXPECT_TRUE(lijst->GetWarmtepompAanwezig());
}

TEST(Epw11Installaties, ACollectorsEfficienciesAreRoundedDownToThePreferredSeries)
{
    TEpwTestRoot11 root;
    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector11>();
    collector->SetNzetapUser(0.43);
    collector->SetNzeverwUser(0.57);
    EXPECT_DOUBLE_EQ(collector->GetNzetapUser(), 0.40);
    EXPECT_DOUBLE_EQ(collector->GetNzeverwUser(), 0.56);
    // Asking for the result makes the project calculated, which the two setters below can then be
    // tested against.
    root.GetEI();
    // 0.41 rounds down to the 0.40 already stored, so nothing changes and the result stays valid.
    collector->SetNzetapUser(0.41);
    EXPECT_TRUE(root.GetCalculated());
    // 0.44 is itself in the series and is kept whole. It differs from 0.40, so the calculated
    // state is dropped.
    collector->SetNzetapUser(0.44);
    EXPECT_FALSE(root.GetCalculated());
    EXPECT_DOUBLE_EQ(collector->GetNzetapUser(), 0.44);
}

} // namespace
