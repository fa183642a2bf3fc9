// The calculation of a new dwelling: a dwelling of three heated zones and a sunspace, with windows on
// several orientations and every kind of installation (heating with two generators, cogeneration with a
// delivery set, tap water with an additional generator and shower heat recovery, balanced ventilation with
// heat recovery, fans of actual power, solar collectors for heating and tap water, a regeneration
// collector, PV, cooling and humidification), by the detailed thermal-bridge method.
// - build: the tree made and filled;
// - calculate: one whole calculation of that tree, marked stale before each.
//
// Run it pinned to one core, for instance: taskset -c 3 ./dwelling_calculation
#include "engines/dwelling/Epw_Data.h"
#include "tests/engines/dwelling/EpwWoning.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace epwwoning;

// A construction with one opaque part, a linear thermal bridge and, when an area is given, a window with
// obstructions.
TEpwScheidingsconstructieData &Gevel(TEpwProjectData &root, TEpwZone &zone, int32_t begrenzing,
                                     uint8_t orientatie, double rc, double a, double raam = 0)
{
    TEpwScheidingsconstructieData *c = &Constructie(root, zone, begrenzing, orientatie, rc, a);
    c->GetDichteDelen()->GetItems(0)->SetHkr(0.6);
    auto *brug = c->GetKoudebruggenLD()->CreateChild<TEpwKoudebrugLD>();
    brug->SetKeuze(4);
    brug->SetLengte(5);
    if (raam > 0) {
        auto *r = c->GetTranspDelen()->CreateChild<TEpwTransparantDeel>();
        r->SetA(raam);
        r->SetU(1.4);
        r->SetZonwering(0);
        r->SetBeschaduwing(1);
    }
    return *c;
}

std::unique_ptr<TEpwProjectData> BouwWoning()
{
    auto root = std::make_unique<TEpwProjectData>(nullptr);
    root->GetGegevensZones()->SetKoudebrugMethode(kmKoudebrugUitgebreid);
    TEpwZone &woon = *root->GetGegevensZones()->GetItems(0);
    woon.GetScheidingsconstructies()->DestroyComponents();
    woon.SetAg(60);
    TEpwZone &slaap = NieuweZone(*root, tzEpwVerwarmd, 45);
    TEpwZone &zolder = NieuweZone(*root, tzEpwVerwarmd, 30);
    TEpwZone &serre = NieuweZone(*root, tzEpwAOS, 15);

    Gevel(*root, woon, -1, 0, 3.5, 25, 9);
    Gevel(*root, woon, -3, 0, 3.5, 20, 4);
    Gevel(*root, woon, -12, 0, 3.5, 60);
    Gevel(*root, woon, Referentie(serre), 7, 2.5, 12, 6);
    Gevel(*root, slaap, -5, 0, 3.5, 22, 4);
    Gevel(*root, slaap, -7, 0, 3.5, 18, 3);
    Gevel(*root, zolder, 0, 0, 4, 30, 2);
    Gevel(*root, zolder, -2, 0, 3.5, 10, 2);
    Gevel(*root, serre, -1, 0, 0.5, 10, 12);
    Gevel(*root, serre, 0, 0, 0.5, 15, 10);
    root->GetInfiltratieData()->GetInfiltratieWoning()->SetQv10KarM2(0.625);

    // Heating: a heat pump with a gas boiler beside it for two zones, cogeneration with a delivery set for
    // the third.
    TEpwVerwarmingsInstallatie &wp = *root->GetVerwarmingssystemen()->GetItems(0);
    wp.SetMeerdereToestellen(true);
    wp.GetPreferent()->SetToestel(7);
    wp.GetPreferent()->SetAanvoerTemp(1);
    wp.GetPreferent()->SetBronWarmtepomp(1);
    wp.GetPreferent()->SetVermogen(4);
    wp.GetNietPreferent()->SetToestel(4);
    wp.GetNietPreferent()->SetToestelType(4);
    wp.GetNietPreferent()->SetAanvoerTemp(1);
    wp.GetHulpenergie()->SetPompAanwezig(true);
    wp.GetHulpenergie()->SetWpPompAanwezig(true);
    wp.GetHulpenergie()->SetBuffervat(true);
    slaap.SetGebruikVerwarmingsInstallatie(Referentie(wp));
    auto *wkk = root->GetVerwarmingssystemen()->CreateChild<TEpwVerwarmingsInstallatie>();
    wkk->SetReference(root->NextReference());
    wkk->GetPreferent()->SetToestel(10);
    wkk->GetPreferent()->SetVermogenWkk(2);
    wkk->GetPreferent()->SetAanvoerTemp(2);
    wkk->SetAfleverset(true);
    wkk->SetLeveringOpAfstand(true);
    wkk->GetHulpenergie()->SetLwdTot(40);
    zolder.SetGebruikVerwarmingsInstallatie(Referentie(*wkk));

    // Tap water: a gas heater with an electric additional generator and shower heat recovery, and the
    // delivery set of the cogeneration.
    TEpwWarmtapwaterInstallatie &tap = *root->GetWarmtapwatersystemen()->GetItems(0);
    tap.SetOpwekkingstoestel(103);
    tap.SetAdditioneeltoestel(210);
    tap.SetToepassingsKlasse(2);
    tap.SetAantalAansluitpuntenBadr(1);
    tap.SetAantalAansluitpuntenAanr(1);
    tap.SetDwtwAanwezig(true);
    tap.SetDwtwTypeAanlsuiting(1);
    tap.SetNdwtwTap(0.45);
    auto *levering = root->GetWarmtapwatersystemen()->CreateChild<TEpwWarmtapwaterInstallatie>();
    levering->SetReference(root->NextReference());
    levering->SetToesteltype(ttAfleverset);
    levering->SetOpwekkingstoestel(501);
    levering->SetAantalAansluitpuntenBadr(1);
    levering->SetAantalAansluitpuntenAanr(1);
    wkk->SetReferenceTapwater(Referentie(*levering));

    TEpwVentilatieSysteem &systeem = *root->GetVentilatieSystemen()->GetItems(0);
    systeem.SetVentilatievoorziening(3);
    systeem.SetWarmteterugwinning(1);
    systeem.SetVoorverwarmingLucht(7);
    systeem.SetBypassAanwezig(2);
    systeem.SetTypeVentilator(6);
    for (TEpwZone *zone : {&woon, &slaap, &zolder})
        zone->SetGebruikVentilatieSysteem(Referentie(systeem));
    root->GetVentilatoren()->SetMethodeVentilatorBepaling(vbEpwWerkelijkVermogen);
    for (int type : {5, 6}) {
        auto *fan = root->GetVentilatoren()->CreateChild<TEpwVentilator>();
        fan->SetTypeVentilator(static_cast<uint8_t>(type));
        fan->SetAantal(2);
        fan->SetPel(35);
    }

    auto *collector = root->GetZonnecollectoren()->CreateChild<TEpwZonnecollector>();
    collector->SetReference(root->NextReference());
    collector->SetOrientatie(1);
    collector->SetHelling(45);
    collector->SetAze(4);
    collector->SetBeschaduwing(1);
    collector->SetWarmtapwatersysteem(Referentie(tap));
    collector->SetVerwarmingssysteem(Referentie(wp));
    auto *regeneratie = root->GetZonnecollectorenReg()->CreateChild<TEpwZonnecollectorReg>();
    regeneratie->SetOrientatie(8);
    regeneratie->SetHelling(30);
    regeneratie->SetAze(6);

    auto *pv = root->GetPvCellen()->CreateChild<TEpwPvCel>();
    pv->SetTypeSysteem(1);
    pv->SetOrientatie(1);
    pv->SetHelling(35);
    pv->SetApv(12);
    pv->SetSpv(125);
    pv->SetBeschaduwing(1);

    root->GetKoeling()->SetTypeKoelsysteem(4);
    woon.SetGebruikKoeling(true);
    auto *bevochtiging = root->GetBevochtigingssystemen()->CreateChild<TEpwBevochtigingssysteem>();
    bevochtiging->SetReference(root->NextReference());
    bevochtiging->SetTypeBevochtiging(1);
    bevochtiging->SetUvME(1.5);
    woon.SetGebruikBevochtigingsInstallatie(Referentie(*bevochtiging));
    return root;
}

void Build(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<TEpwProjectData> root = BouwWoning();
        benchmark::DoNotOptimize(root.get());
    }
}

void Calculate(benchmark::State &state)
{
    std::unique_ptr<TEpwProjectData> root = BouwWoning();
    double epc = 0.0;
    for (auto _ : state) {
        root->SetCalculated(false);
        // The calculation writes into the tree, so nothing of it can be left out.
        epc = root->GetResultaten()->GetEpc();
    }
    state.counters["Epc"] = epc;
    state.counters["QpresTot_MJ"] = root->GetResultaten()->GetQpresTot();
}

} // namespace

BENCHMARK(Build)->Unit(benchmark::kMicrosecond);
BENCHMARK(Calculate)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
