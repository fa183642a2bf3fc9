// The whole dwelling calculation on whole trees: a default root, and a small dwelling with two heated
// zones, an AOR zone, windows, a collector and a PV field, on which every step has something to do. It
// calculates the same figures again, its month arrays hold the year in index 0, and the energy carriers
// account for the whole total.
#include "engines/dwelling/EpwReken.h"
#include "engines/dwelling/Epw_Data.h"

#include "EpwWoning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace epwwoning;

// Adds one window to the construction's list of transparent parts, with the U value fixed at 1.6.
// The reference it returns lets the caller set more on the same window, as the west window does
// with its shading.
TEpwTransparantDeel &Raam(TEpwScheidingsconstructieData &c, double a)
{
    auto *raam = c.GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
    raam->SetA(a);
    raam->SetU(1.6);
    return *raam;
}

// Two heated zones with an AOR zone between them, windows to the south, west and north, a gas boiler with
// a collector for heating and tap water, a heat-pump boiler on the exhaust air of balanced ventilation, a
// PV field and cooling of one zone. Every heated zone names its ventilation system, since the air of the
// heat-pump boiler is shared before unnamed zones are linked to the first system.
void VulWoning(TEpwProjectData &root)
{
    // A new root already holds one zone and one heating, tap-water and ventilation system at index
    // 0; these are filled in here rather than created.
    TEpwZone &woon = *root.GetGegevensZones()->GetItems(0);
    // Clears what the first zone starts with, so that its envelope is exactly the constructions
    // added below and the areas stay predictable.
    woon.GetScheidingsconstructies()->DestroyComponents();
    // Only the heated zones count in AgVerw: 70 + 45 = 115, without the 12 of the AOR zone.
    woon.SetAg(70);
    TEpwZone &berging = NieuweZone(root, tzEpwAOR, 12);
    TEpwZone &slaap = NieuweZone(root, tzEpwVerwarmd, 45);
    // Copies the living zone's link, so both heated zones draw on the same boiler and their
    // demands are met by one system.
    slaap.SetGebruikVerwarmingsInstallatie(woon.GetGebruikVerwarmingsInstallatie());

    // The third argument says what the construction borders on: a negative code or 0 for the
    // surroundings, or the reference of another zone. The last two are the Rc value and the area.
    Raam(Constructie(root, woon, -1, 0, 3.5, 30), 8);
    Raam(Constructie(root, woon, -3, 0, 3.5, 20), 3).SetBeschaduwing(1);
    // Relies on Constructie having made an opaque part, since Hkr is set on the part at index 0
    // and not on the construction.
    Constructie(root, woon, -12, 0, 3.5, 70).GetDichteDelen()->GetItems(0)->SetHkr(0.6);
    // The AOR zone has to exist by now, because its reference is the boundary. Such a wall is
    // entered from the heated side only; the AOR zone itself gets just its own outer
    // constructions.
    Constructie(root, woon, Referentie(berging), 1, 2.5, 10);
    Raam(Constructie(root, slaap, -5, 0, 3.5, 25), 5);
    Constructie(root, slaap, 0, 0, 4, 45);
    Constructie(root, slaap, Referentie(berging), 1, 2.5, 8);
    Constructie(root, berging, -7, 0, 0.5, 14);
    Constructie(root, berging, 0, 0, 0.5, 12);
    root.GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0.625);
    root.GetCapaciteitData()->GetCapaciteitWoning()->SetBouwKwaliteit(1);

    TEpwVerwarmingsInstallatie &ketel = *root.GetVerwarmingssystemen()->GetItems(0);
    ketel.GetPreferent()->SetToestel(4);
    ketel.GetPreferent()->SetToestelType(4);
    ketel.GetPreferent()->SetAanvoerTemp(1);
    ketel.GetHulpenergie()->SetPompAanwezig(true);
    ketel.GetHulpenergie()->SetVentilator(true);

    TEpwWarmtapwaterInstallatie &tap = *root.GetWarmtapwatersystemen()->GetItems(0);
    tap.SetOpwekkingstoestel(107);
    tap.SetAdditioneeltoestel(201);
    tap.SetAantalAansluitpuntenBadr(1);
    tap.SetAantalAansluitpuntenAanr(1);

    TEpwVentilatieSysteem &systeem = *root.GetVentilatieSystemen()->GetItems(0);
    systeem.SetVentilatievoorziening(3);
    systeem.SetWarmteterugwinning(1);
    systeem.SetVoorverwarmingLucht(4);
    systeem.SetWpBoilerAanwezig(true);
    systeem.SetTypeVentilator(5);
    woon.SetGebruikVentilatieSysteem(Referentie(systeem));
    slaap.SetGebruikVentilatieSysteem(Referentie(systeem));

    auto *collector = root.GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    collector->SetReference(root.NextReference());
    collector->SetOrientatie(1);
    collector->SetHelling(45);
    collector->SetAze(3);
    // One collector names both systems, so that it has work to do in the tap-water step as well as
    // in the heating step.
    collector->SetWarmtapwatersysteem(Referentie(tap));
    collector->SetVerwarmingssysteem(Referentie(ketel));

    auto *pv = root.GetPvCellen()->CreateChild<TEpwPvCel>();
    pv->SetTypeSysteem(2);
    pv->SetOrientatie(2);
    pv->SetHelling(35);
    pv->SetApv(8);
    pv->SetSpv(122);

    root.GetKoeling()->SetTypeKoelsysteem(1);
    // The living zone stays uncooled on purpose of the post checks: a cooled zone feeds QprimKoel
    // and an uncooled one QzomComf, and both must come out above 0.
    slaap.SetGebruikKoeling(true);
}

// The figures a caller reads: the results, the carriers and CO2, and the posts of every zone.
std::vector<double> Cijfers(const TEpwProjectData &root)
{
    const TEpwResultaten &r = *root.GetResultaten();
    // The first read, GetEpc, brings the tree up to date, and a braced list is evaluated from left
    // to right, so the other figures come from that same calculation.
    std::vector<double> cijfers{r.GetEpc(),           r.GetAgVerw(),       r.GetAverlies(),  r.GetQprimVerw(),
                                r.GetQprimHulpVerw(), r.GetQprimTap(),     r.GetQprimVent(), r.GetQprimVl(),
                                r.GetQprimBev(),      r.GetQzomComf(),     r.GetQprimKoel(), r.GetQprimPv(),
                                r.GetQprimPvMax(),    r.GetQprimCompWkk(), r.GetQpresTot(),  r.GetQpresToel(),
                                r.GetEPschilWarmte(), r.GetEPschilKoude()};
    const TEpwCO2emissie &co2 = *root.GetCO2emissie();
    // Carriers are numbered from 1 to 4. With the 18 results before them, their figures take
    // positions 18 to 33 of the vector and the CO2 total position 34.
    for (int i = 1; i <= 4; ++i)
        for (double v :
             {co2.GetQprimVerw(i), co2.GetQprimHulpVerw(i), co2.GetQprimTap(i), co2.GetQpresTot(i)})
            cijfers.push_back(v);
    cijfers.push_back(co2.GetCO2(0));
    // Eight figures per zone follow from position 35, so three zones give 59 in all. With this
    // layout the index in a failure message leads back to the getter.
    for (const TEpwZone *zone : Items(root.GetGegevensZones()))
        for (double v :
             {zone->GetQbehVerw(0), zone->GetQbehKoel(0), zone->GetQprimVerw(), zone->GetQprimVent(),
              zone->GetQprimVl(), zone->GetQprimKoel(), zone->GetHVVerw(), zone->GetHTVerw()})
            cijfers.push_back(v);
    return cijfers;
}

// A new tree has no heated floor area, yet reading the EPC must give exactly 0; a NaN or infinity
// from a division would fail the comparison.
TEST(EpwVolledig, ADefaultRootCalculatesWithoutError)
{
    TEpwProjectData root(nullptr);
    EXPECT_NO_THROW(root.GetResultaten()->GetEpc());
    // Both flags matter: the calculation has to mark the tree as done and also release its busy
    // state when it ends.
    EXPECT_TRUE(root.GetCalculated());
    EXPECT_FALSE(root.GetCalculating());
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetAgVerw(), 0);
    EXPECT_DOUBLE_EQ(root.GetResultaten()->GetEpc(), 0);
}

// The fan check at the end depends on where rounding happens: 3425 + 2202 = 5627 when each zone is
// rounded, against 5626 when the sum is rounded once.
TEST(EpwVolledig, EveryPostOfASmallDwellingIsCalculated)
{
    TEpwProjectData root(nullptr);
    VulWoning(root);
    const TEpwResultaten &r = *root.GetResultaten();
    EXPECT_DOUBLE_EQ(r.GetAgVerw(), 115);
    // A post of 0 would mean that its step found nothing to do. Cogeneration is left out because
    // VulWoning does not set it up.
    for (double post :
         {r.GetQprimVerw(), r.GetQprimHulpVerw(), r.GetQprimTap(), r.GetQprimVent(), r.GetQprimVl(),
          r.GetQprimKoel(), r.GetQzomComf(), r.GetQprimPv(), r.GetQpresTot(), r.GetEpc()})
        EXPECT_GT(post, 0);
    EXPECT_LE(r.GetQprimPv(), r.GetQprimPvMax());
    // Lump-sum fans of type 5 without summer supply, rounded per zone.
    EXPECT_DOUBLE_EQ(r.GetQprimVent(), std::round(70 * 5.3 * 3.6 / 0.39) + std::round(45 * 5.3 * 3.6 / 0.39));
}

TEST(EpwVolledig, MarkingTheTreeStaleAndCalculatingAgainGivesTheSameFigures)
{
    TEpwProjectData root(nullptr);
    VulWoning(root);
    const std::vector<double> eerste = Cijfers(root);
    // Changes no input and only marks the results stale, so the next read runs every step over the
    // old results. A step that adds to a figure without clearing it first would show up here as a
    // larger second value.
    root.SetCalculated(false);
    const std::vector<double> tweede = Cijfers(root);
    // Stops the test on unequal lengths, since the loop below indexes both vectors by the size of
    // the first.
    ASSERT_EQ(eerste.size(), tweede.size());
    for (size_t i = 0; i < eerste.size(); ++i)
        EXPECT_DOUBLE_EQ(eerste[i], tweede[i]) << "figure " << i;
}

// Index 0 of a month array against the sum of months 1 to 12.
void ControleerJaar(const std::function<double(int)> &lees, const char *naam, int object)
{
    double som = 0.0;
    for (int m = 1; m <= 12; ++m)
        som += lees(m);
    // The tolerance is relative for large sums and absolute for small ones: a sum of 5000 allows
    // 5e-6, while a sum of 0 still allows 1e-9.
    EXPECT_NEAR(lees(0), som, 1e-9 * std::max(1.0, std::abs(som))) << naam << " of object " << object;
}

TEST(EpwVolledig, EveryMonthArrayHoldsTheYearInIndexZero)
{
    TEpwProjectData root(nullptr);
    VulWoning(root);
    root.GetResultaten()->GetEpc();
    // Running number that locates a failure, counted depth first: the living zone is 0, its south
    // wall 1, the window in that wall 2, the west wall 3.
    int object = 0;
    using TZoneArray = double (TEpwZone::*)(int) const;
    // Member pointers let one loop check all zone arrays; a new month array of the zone needs only
    // a line here.
    const std::pair<TZoneArray, const char *> zoneArrays[] = {{&TEpwZone::GetQbehVerw, "QbehVerw"},
                                                              {&TEpwZone::GetQbehKoel, "QbehKoel"},
                                                              {&TEpwZone::GetQVerliesVerw, "QVerliesVerw"},
                                                              {&TEpwZone::GetQVerliesKoel, "QVerliesKoel"},
                                                              {&TEpwZone::GetQWinstVerw, "QWinstVerw"},
                                                              {&TEpwZone::GetQWinstKoel, "QWinstKoel"},
                                                              {&TEpwZone::GetQTVerw, "QTVerw"},
                                                              {&TEpwZone::GetQTKoel, "QTKoel"},
                                                              {&TEpwZone::GetQVVerw, "QVVerw"},
                                                              {&TEpwZone::GetQVKoel, "QVKoel"},
                                                              {&TEpwZone::GetQzonVerw, "QzonVerw"},
                                                              {&TEpwZone::GetQzonKoel, "QzonKoel"},
                                                              {&TEpwZone::GetQint, "Qint"}};
    int ramen = 0;
    for (const TEpwZone *zone : Items(root.GetGegevensZones())) {
        for (const auto &[lees, naam] : zoneArrays)
            ControleerJaar([&](int m) { return (zone->*lees)(m); }, naam, object);
        ++object;
        for (const TEpwScheidingsconstructieData *c : Items(zone->GetScheidingsconstructies())) {
            ControleerJaar([&](int m) { return c->GetQzonVerw(m); }, "QzonVerw", object);
            ControleerJaar([&](int m) { return c->GetQzonKoel(m); }, "QzonKoel", object);
            ControleerJaar([&](int m) { return c->GetQTVerw(m); }, "QTVerw", object);
            ControleerJaar([&](int m) { return c->GetQTKoel(m); }, "QTKoel", object);
            ++object;
            for (const TEpwTransparantDeel *raam : Items(c->GetTranspDelen())) {
                ControleerJaar([&](int m) { return raam->GetQzonVerw(m); }, "QzonVerw", object);
                ControleerJaar([&](int m) { return raam->GetQzonKoel(m); }, "QzonKoel", object);
                ++object;
                ++ramen;
            }
        }
    }
    // Guards against loops that pass because they visited nothing: VulWoning places exactly three
    // windows.
    EXPECT_EQ(ramen, 3);
    // Arrays of zeros would also satisfy the sum check, so at least one year figure has to be
    // above 0.
    EXPECT_GT(root.GetGegevensZones()->GetItems(0)->GetQzonVerw(0), 0);
}

TEST(EpwVolledig, TheCarriersAccountForTheTotalLessTheSummerComfort)
{
    TEpwProjectData root(nullptr);
    VulWoning(root);
    const TEpwResultaten &r = *root.GetResultaten();
    const TEpwCO2emissie &co2 = *root.GetCO2emissie();
    ASSERT_TRUE(co2.GetVerwValid());
    ASSERT_TRUE(co2.GetTapwValid());
    double som = 0.0;
    double uitstoot = 0.0;
    for (int i = 1; i <= 4; ++i) {
        som += co2.GetQpresTot(i);
        // For carriers 1 to 4 GetCO2 gives the factor by which the carrier's energy is multiplied;
        // index 0 holds the resulting total, not a factor.
        uitstoot += co2.GetCO2(i) * co2.GetQpresTot(i);
    }
    // Summer comfort belongs to no carrier and is subtracted from the total below. Were it 0, the
    // test could not tell whether it had been left out.
    EXPECT_GT(r.GetQzomComf(), 0);
    EXPECT_NEAR(som, r.GetQpresTot() - r.GetQzomComf(), 1e-6);
    EXPECT_GT(co2.GetQpresTot(1), 0);
    EXPECT_GT(co2.GetQpresTot(2), 0);
    EXPECT_DOUBLE_EQ(co2.GetCO2(0), uitstoot);
}

// A result read anywhere in the tree brings the whole tree up to date first.
TEST(EpwVolledig, ReadingAResultAnywhereCalculatesTheTreeFirst)
{
    using TLees = std::function<double(const TEpwProjectData &)>;
    // Each entry is the first result read on a fresh tree, so a getter that returns its stored
    // value without calculating first is caught.
    const std::pair<const char *, TLees> resultaten[] = {
        {"zone lighting",
         [](const TEpwProjectData &r) { return r.GetGegevensZones()->GetItems(0)->GetQprimVl(); }},
        {"zone fans",
         [](const TEpwProjectData &r) { return r.GetGegevensZones()->GetItems(0)->GetQventor(); }},
        {"PV field", [](const TEpwProjectData &r) { return r.GetPvCellen()->GetItems(0)->GetQprimPv(); }},
        {"PV system factor", [](const TEpwProjectData &r) { return r.GetPvCellen()->GetItems(0)->GetRF(); }},
        {"cooling efficiency", [](const TEpwProjectData &r) { return r.GetKoeling()->GetNopwKoel(); }},
        {"cogeneration", [](const TEpwProjectData &r) { return r.GetBijdrageWkk()->GetEwkw(); }},
        {"carrier", [](const TEpwProjectData &r) { return r.GetCO2emissie()->GetQpresTot(2); }},
        {"CO2", [](const TEpwProjectData &r) { return r.GetCO2emissie()->GetCO2(0); }},
        {"generator source",
         [](const TEpwProjectData &r) {
             // The cast fits this value into the common signature, which returns double.
             return double(r.GetVerwarmingssystemen()->GetItems(0)->GetPreferent()->GetBronCO2());
         }},
        {"PV cap", [](const TEpwProjectData &r) { return r.GetResultaten()->GetQprimPvMax(); }}};
    // Serves as the yardstick: the same dwelling, calculated beforehand through the EPC.
    TEpwProjectData berekend(nullptr);
    VulWoning(berekend);
    berekend.GetResultaten()->GetEpc();
    for (const auto &[naam, lees] : resultaten) {
        // Needs a new tree for every reading, because after one read the whole tree is up to date
        // and the next getter would prove nothing.
        TEpwProjectData root(nullptr);
        VulWoning(root);
        // Also shows that neither filling the tree nor asking for this flag starts a calculation.
        EXPECT_FALSE(root.GetCalculated()) << naam;
        EXPECT_DOUBLE_EQ(lees(root), lees(berekend)) << naam;
        EXPECT_TRUE(root.GetCalculated()) << naam;
    }
    // Without cogeneration in detail its figures stay 0.
    EXPECT_DOUBLE_EQ(berekend.GetBijdrageWkk()->GetEwkw(), 0);
    // Shows that the comparison of the PV field above was not one of 0 with 0. For cogeneration it
    // was, so there only the calculated flag proves anything.
    EXPECT_GT(berekend.GetPvCellen()->GetItems(0)->GetQprimPv(), 0);
}

} // namespace
