// The calculation of the utility-building engine on one building of 10 energy sectors over 3 climatisation
// systems, with every kind of installation: heating systems with an HR boiler, an electric heat pump, a
// combined-heat-and-power unit, heat by third parties and electric generators; a machine of each cooling
// list (compression, absorption, cold storage, heat pump) in three cooling systems, one of them charged by
// the heat recovery; humidification; fans on the measured method; pumps; tap water with collectors; heating
// collectors; PV fields; an adjacent unheated space under detailed thermal bridges.
// - Full: a freshly built tree calculated (the building of the tree not timed);
// - Recalculation: one input changed on a calculated tree, then calculated again, many times over; beside
//   the mean stand the means of the first and the last hundred rounds, which show whether it grows.
//
// Run it pinned to one core, for instance: taskset -c 3 ./utility_calculation
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// Sectors go to the climatisation systems by index modulo this count, so 10 sectors over 3 systems
// gives 4, 3 and 3. The creation loop in Gebouw starts at 1 because item 0 already exists in a
// fresh tree.
constexpr int kSystemen = 3;
constexpr int kSectoren = 10;

// The cast to the engine object is not checked at run time, so pass an object that really derives
// from TEpEngineObject. The number returned is what links one object of the tree to another, in
// place of a pointer.
int32_t Ref(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

// The reference number is drawn from the root straight after creation, so that Ref can hand it out
// as soon as the object is returned. The result is borrowed: nothing here deletes it. The word
// template in the call is required because the list type is itself a template parameter.
template <class T, class List> T &Nieuw(TEpuProjectData &root, List &lijst)
{
    auto *item = lijst.template CreateChild<T>();
    item->SetReference(root.NextReference());
    return *item;
}

// Adds a part and leaves those already there. The area is not checked against the surface of the
// construction, so the caller has to make the parts add up: a facade of 120 takes 90 here and 30
// as a window.
void Dicht(TEpuScheidingsConstructieData &constructie, double rc, double a)
{
    auto *deel = constructie.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
    deel->SetRc(rc);
    deel->SetA(a);
}

// The zone may be an unheated space or a sector. The orientation is either one of the small fixed
// numbers or the reference of an adjacent space, as the first two sectors pass. Each construction
// gets the same linear thermal bridge, a length of 20 with psi 0.1.
TEpuScheidingsConstructieData &Constructie(TEpuProjectData &root, TEpuAorData &zone, int32_t orientatie,
                                           double oppervlak)
{
    auto &constructie = Nieuw<TEpuScheidingsConstructieData>(root, *zone.GetScheidingsConstructies());
    constructie.SetOrientatie(orientatie);
    constructie.SetOppervlak(oppervlak);
    auto *brug = constructie.GetKoudebruggenLD()->CreateChild<TEpuKoudebrugLD>();
    brug->SetLengte(20);
    brug->SetPsi(0.1);
    return constructie;
}

// The heating systems: one for each generator kind, some with a second generator.
void Verwarming(TEpuProjectData &root, std::vector<TEpuVerwarmingsSysteemData *> &systemen)
{
    // The first system is the one a fresh tree already holds; the other three are created. The
    // order of the vector matters, since Gebouw picks from it by sector index modulo its size. The
    // pointers in it are borrowed from the tree.
    TEpuVerwarmingsSystemenData &lijst = *root.GetVerwarmingssystemen();
    TEpuVerwarmingsSysteemData &hr = *lijst.GetItems(0);
    hr.GetPreferent()->SetToestel(9);
    hr.GetPreferent()->SetHrKetelType(1);
    hr.GetPreferent()->SetHrKetelTemp(1);
    hr.GetPreferent()->SetVermogen(120);
    hr.GetNietPreferent()->SetToestel(1);
    hr.GetNietPreferent()->SetVermogen(30);
    hr.SetMeerdereToestellen(true);
    hr.SetAantalWaakvlammen(2);
    systemen.push_back(&hr);

    auto &wp = Nieuw<TEpuVerwarmingsSysteemData>(root, lijst);
    wp.GetPreferent()->SetToestel(4);
    wp.GetPreferent()->SetWarmtepompType(1);
    wp.GetPreferent()->SetWarmtepompTemp(1);
    wp.GetPreferent()->SetWarmtepompBron(2);
    systemen.push_back(&wp);

    auto &wkk = Nieuw<TEpuVerwarmingsSysteemData>(root, lijst);
    wkk.GetPreferent()->SetToestel(5);
    wkk.GetPreferent()->SetWkType(1);
    wkk.GetPreferent()->SetWkVermogen(1);
    wkk.GetPreferent()->SetVermogen(30);
    wkk.GetNietPreferent()->SetToestel(9);
    wkk.GetNietPreferent()->SetHrKetelType(2);
    wkk.GetNietPreferent()->SetHrKetelTemp(2);
    wkk.GetNietPreferent()->SetVermogen(70);
    wkk.SetMeerdereToestellen(true);
    systemen.push_back(&wkk);

    auto &derden = Nieuw<TEpuVerwarmingsSysteemData>(root, lijst);
    derden.GetPreferent()->SetToestel(6);
    derden.GetPreferent()->SetDerdenType(4);
    derden.SetLeveringOpAfstand(true);
    derden.SetMethodeNdistr(mnvUitgebreid);
    derden.SetPcircAlg(2);
    derden.SetLcircAlg(100);
    derden.SetOcircGem(1);
    derden.SetPwdAlg(1);
    derden.SetLwdAlg(200);
    derden.SetOwdGem(2);
    systemen.push_back(&derden);
}

// The cooling systems: compression with absorption, cold storage with a heat pump, and absorption on
// combined heat and power.
void Koeling(TEpuProjectData &root, std::vector<TEpuKoelsysteemData *> &systemen)
{
    // The machines are made without a reference number, because the systems below set a device
    // number and do not link to a machine by reference. The systems themselves do get one, as the
    // sectors refer to them.
    TEpuKoelingData &koeling = *root.GetKoeling();
    auto *compressie = koeling.GetMachinesCompressie()->CreateChild<TEpuMachineCompressieData>();
    compressie->SetVermogen(80);
    compressie->SetAantal(2);
    auto *absorptie = koeling.GetMachinesAbsorptie()->CreateChild<TEpuMachineAbsorptieData>();
    absorptie->SetVermogen(120);
    absorptie->SetAantal(1);
    auto *opslag = koeling.GetMachinesOpslag()->CreateChild<TEpuMachineOpslagData>();
    opslag->SetPhiBron(1.5);
    opslag->SetAantal(1);
    auto *warmtepomp = koeling.GetMachinesWarmtepomp()->CreateChild<TEpuMachineWarmtepompData>();
    warmtepomp->SetVermogen(40);
    warmtepomp->SetAantal(1);

    TEpuKoelsystemenData &lijst = *koeling.GetKoelmachines();
    auto &eerste = Nieuw<TEpuKoelsysteemData>(root, lijst);
    eerste.GetEersteToestel()->SetToestel(1);
    eerste.GetTweedeToestel()->SetToestel(2);
    eerste.GetTweedeToestel()->SetWarmtelevering(1);
    systemen.push_back(&eerste);
    auto &laden = Nieuw<TEpuKoelsysteemData>(root, lijst);
    laden.GetEersteToestel()->SetToestel(4);
    laden.GetTweedeToestel()->SetToestel(5);
    systemen.push_back(&laden);
    auto &wkk = Nieuw<TEpuKoelsysteemData>(root, lijst);
    wkk.GetEersteToestel()->SetToestel(3);
    wkk.GetEersteToestel()->SetWarmtekracht(1);
    systemen.push_back(&wkk);
}

// Builds the same inputs at each call and leaves them uncalculated; the caller owns the tree. The
// order counts: heating, cooling, humidification and the unheated space come before the sectors,
// which store their references, and the climatisation systems come before the fans.
std::unique_ptr<TEpuProjectData> Gebouw()
{
    auto root = std::make_unique<TEpuProjectData>(nullptr);
    root->SetKoudebrugMethode(kmKoudebrugUitgebreid);
    root->SetSchaduwBepaling(sbEpuNEN5128);
    root->SetVerlichtingBepaling(vlbEpuWerkelijk);
    root->GetInfiltratieGebouw()->SetQv10KarM2(0.6);
    root->GetInfiltratieGebouw()->SetGebouwhoogte(1);
    root->GetCapaciteitGebouw()->SetVloer(2);
    root->GetCapaciteitGebouw()->SetPlafond(1);

    std::vector<TEpuVerwarmingsSysteemData *> verwarming;
    Verwarming(*root, verwarming);
    std::vector<TEpuKoelsysteemData *> koeling;
    Koeling(*root, koeling);

    auto &stoom = Nieuw<TEpuBevochtigingsSysteemData>(*root, *root->GetBevochtigingssystemen());
    stoom.SetTypeBevochtiging(2);
    auto &elektrisch = Nieuw<TEpuBevochtigingsSysteemData>(*root, *root->GetBevochtigingssystemen());
    elektrisch.SetTypeBevochtiging(0);
    elektrisch.SetKeuzeVoeding(1);

    auto &aor = Nieuw<TEpuAorData>(*root, *root->GetAORs());
    // Drops the constructions the new space starts with, so that it holds just the two added
    // below.
    aor.GetScheidingsConstructies()->DestroyComponents();
    Dicht(Constructie(*root, aor, -3, 80), 1.5, 80);
    TEpuScheidingsConstructieData &aorVloer = Constructie(*root, aor, -11, 60);
    Dicht(aorVloer, 2.5, 60);
    aorVloer.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>()->SetLengte(30);

    // Three climatisation systems: the default one, and two more; sectors 0, 3, 6, 9 in the first.
    TEpuKlimatiseringssystemenData &klimaten = *root->GetKlimatiseringssystemen();
    TEpuKlimatiseringssysteemData &a = *klimaten.GetItems(0);
    // Emptied so that the default system holds no functions or sectors besides those the sector
    // loop adds.
    a.GetFuncties()->DestroyComponents();
    a.GetSectoren()->DestroyComponents();
    for (int s = 1; s < kSystemen; ++s)
        Nieuw<TEpuKlimatiseringssysteemData>(*root, klimaten);
    // Varies the choices by index. Exhaust, heat transport and cold transport become 1, 0, 1 for
    // the first system, 1, 1, 2 for the second and 0, 2, 1 for the third; the second alone has
    // individual control.
    for (int s = 0; s < kSystemen; ++s) {
        TEpuKlimatiseringssysteemData &klimaat = *klimaten.GetItems(s);
        klimaat.SetKoelingAanwezig(true);
        klimaat.SetKeuzeLuchttoevoer(1);
        klimaat.SetKeuzeLuchtafvoer(s == 2 ? 0 : 1);
        klimaat.SetKeuzeWarmtetransport(static_cast<uint8_t>(s));
        klimaat.SetKeuzeKoudetransport(static_cast<uint8_t>(s == 1 ? 2 : 1));
        klimaat.SetIndividueleRegeling(s == 1);
    }

    for (int i = 0; i < kSectoren; ++i) {
        TEpuKlimatiseringssysteemData &klimaat = *klimaten.GetItems(i % kSystemen);
        auto &sector = Nieuw<TEpuEnergiesectorData>(*root, *klimaat.GetSectoren());
        sector.GetScheidingsConstructies()->DestroyComponents(); // a new zone has three empty ones
        // The areas run from 300 for sector 0 to 750 for sector 9, 5250 together.
        const double ag = 300 + 50 * i;
        // The modulus below has to equal the length of this array. Sectors 6 to 9 start over with
        // 1, 2, 7 and 10.
        const uint8_t nummers[] = {1, 2, 7, 10, 11, 5};
        // Functions live in the climatisation system beside the sectors and belong to a sector
        // through its reference. The two shares, 0.8 and 0.2, add up to the sector's area: 240 and
        // 60 for sector 0.
        auto &functie = Nieuw<TEpuGebouwfunctieData>(*root, *klimaat.GetFuncties());
        functie.SetGebouwfunctie(nummers[i % 6]);
        functie.SetBezettingsgraad(static_cast<uint8_t>(i % 4));
        functie.SetAgVerw(ag * 0.8);
        functie.SetRefSector(Ref(sector));
        auto &tweede = Nieuw<TEpuGebouwfunctieData>(*root, *klimaat.GetFuncties());
        tweede.SetGebouwfunctie(1);
        tweede.SetBezettingsgraad(3);
        tweede.SetAgVerw(ag * 0.2);
        tweede.SetRefSector(Ref(sector));

        // Runs from -1 to -8 and then starts over, so sector 8 faces the same way as sector 0.
        const int32_t orientatie = -1 - (i % 8);
        // Recalculation takes the first window of the first construction of the first sector as
        // the input it changes. Keep this facade ahead of the other constructions and its window
        // first in the list.
        TEpuScheidingsConstructieData &gevel = Constructie(*root, sector, orientatie, 120);
        Dicht(gevel, 2.5, 90);
        auto *raam = gevel.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
        raam->SetA(30);
        raam->SetU(1.6);
        raam->SetZTA(0.55);
        raam->SetZonwering(static_cast<uint8_t>(i % 3));
        raam->SetOverstek1(15);
        raam->SetBelemmering2(20);
        Dicht(Constructie(*root, sector, 0, ag), 3.5, ag);
        TEpuScheidingsConstructieData &vloer = Constructie(*root, sector, i % 2 == 0 ? -11 : -12, ag);
        Dicht(vloer, 3.0, ag);
        vloer.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>()->SetLengte(40);
        // Sectors 0 and 1 border on the unheated space, whose reference stands in for an
        // orientation.
        if (i < 2)
            Dicht(Constructie(*root, sector, Ref(aor), 40), 1.0, 40);

        // Four heating systems are dealt out by index, so sectors 0, 4 and 8 share the first.
        // Three cooling systems match the three climatisation systems, so the sectors within one
        // climatisation system share one cooling system.
        sector.SetRefVerwarming(Ref(*verwarming[static_cast<size_t>(i) % verwarming.size()]));
        sector.SetRefKoeling(Ref(*koeling[static_cast<size_t>(i) % koeling.size()]));
        // Leaves sectors 2, 5 and 8 without humidification, which is the whole third climatisation
        // system. Of the rest 0, 4 and 6 get stoom, and 1, 3, 7 and 9 get elektrisch.
        if (i % 3 != 2)
            sector.SetRefBevochtiging(Ref(i % 2 == 0 ? stoom : elektrisch));
        TEpuVentilatieData &ventilatie = *sector.GetVentilatie();
        ventilatie.SetKeuzeWtw(static_cast<uint8_t>(1 + i % 4));
        ventilatie.SetQvMWerk(ag * 1.5);
        ventilatie.SetKeuzeUvNKoel(static_cast<uint8_t>(i % 3));
        TEpuVerlichtingsData &verlichting = *sector.GetVerlichting();
        verlichting.SetVermogenPerM2(10 + i);
        verlichting.SetAanwezigheidsDetectie(i % 2 == 0);
        auto &licht = Nieuw<TEpuVerlichtingsSectorData>(*root, *verlichting.GetVerlichtingssectoren());
        licht.SetRegelingVerlichting(static_cast<uint8_t>(i % 6));
        licht.SetAVerlichting(ag);
        licht.SetADaglicht(ag * 0.3);

        // The collector is tied to its sector and also to the climatisation system that sector
        // sits in; both references have to come from the same round of the loop.
        auto &collector = Nieuw<TEpuCollectorVerwarmingData>(*root, *root->GetCollectorenVerwarming());
        collector.SetReferenceSector(Ref(sector));
        collector.SetRefKlimaatsysteem(Ref(klimaat));
        collector.SetAze(5);
    }

    root->GetVentilatoren()->SetVentilatorBepaling(vbEpuRendmentWerkelijk);
    // One fan entry for each climatisation system, with a power of 4, 5 and 6 and two pieces each.
    for (int s = 0; s < kSystemen; ++s) {
        auto &ventilator = Nieuw<TEpuVentilatorData>(*root, *root->GetVentilatoren());
        ventilator.SetVermogen(4 + s);
        ventilator.SetAantal(2);
        ventilator.SetRegelingDebiet(static_cast<uint8_t>(s));
        ventilator.SetUwerk(400);
        ventilator.SetIwerk(8);
        ventilator.SetEwerk(0.85);
        ventilator.SetMotorkeuze(2);
        ventilator.SetRefKlimSysteem(Ref(*klimaten.GetItems(s)));
    }
    root->GetPompen()->SetWarmAutomatisch(true);

    TEpuWarmtapwatersysteemData &tapwater = *root->GetWarmtapwatersysteem();
    tapwater.SetOpwekkingsToestel(5);
    tapwater.SetSysteemDistributie(1);
    tapwater.SetAfleverset(true);
    for (int c = 0; c < 2; ++c) {
        auto &collector = Nieuw<TEpuCollectorTapwaterData>(*root, *root->GetCollectorenTapwater());
        collector.SetOrientatie(static_cast<uint8_t>(1 + c));
        collector.SetHelling(45);
        collector.SetAzeTap(6);
    }

    root->GetPvCellen()->SetPvCellenBepaling(pbEpuNEN5128);
    for (int p = 0; p < 3; ++p) {
        auto &pv = Nieuw<TEpuPvCelData>(*root, *root->GetPvCellen());
        pv.SetSysteemType(static_cast<uint8_t>(p));
        pv.SetOrientatie(static_cast<uint8_t>(p));
        pv.SetHelling(30);
        pv.SetApv(40);
        pv.SetSpv(15);
    }
    return root;
}

// The floating-point target type keeps the fraction: 1,500,000 ns gives 1.5 and not 1.
double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Each round needs its own tree, since a second calculation on the same one would measure what
// Recalculation measures. The total is kept from the last round and reported as a counter, so that
// a change in outcome shows up beside a change in speed.
void Full(benchmark::State &state)
{
    double qpres = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TEpuProjectData> root = Gebouw();
        state.ResumeTiming();
        root->Calculate();
        state.PauseTiming();
        qpres = root->GetResultaten()->GetQpresTot();
        // Destroyed by hand while the timer is paused; left to the end of the loop body, the
        // destruction would fall after ResumeTiming and be counted.
        root.reset();
        state.ResumeTiming();
    }
    state.counters["QpresTot"] = qpres;
}

void Recalculation(benchmark::State &state)
{
    std::unique_ptr<TEpuProjectData> root = Gebouw();
    // The first calculation stays outside the loop, so that the rounds measure a tree that has
    // been calculated before.
    root->Calculate();
    TEpuEnergiesectorData &sector =
        *root->GetKlimatiseringssystemen()->GetItems(0)->GetSectoren()->GetItems(0);
    TEpuTransparantDeel &raam =
        *sector.GetScheidingsConstructies()->GetItems(0)->GetTranspDelen()->GetItems(0);
    std::vector<double> rondes;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The window starts at 30, so round 0 sets 31 and round 1 sets 30 again; the value differs
        // from the previous round each time.
        raam.SetA(n % 2 == 0 ? 31 : 30); // one input: marks the tree not calculated
        root->Calculate();
        // The time is taken before the vector grows, so a reallocation does not enter this round's
        // own figure. Setting the input is included.
        rondes.push_back(Ms(std::chrono::steady_clock::now() - start));
        ++n;
    }
    // With fewer than 100 rounds both means cover all of them. With 2000 they cover rounds 0 to 99
    // and 1900 to 1999.
    const size_t honderd = std::min<size_t>(100, rondes.size());
    double eerste = 0;
    double laatste = 0;
    for (size_t i = 0; i < honderd; ++i) {
        eerste += rondes[i];
        laatste += rondes[rondes.size() - 1 - i];
    }
    state.counters["first100_ms"] = eerste / double(honderd);
    state.counters["last100_ms"] = laatste / double(honderd);
    state.counters["QpresTot"] = root->GetResultaten()->GetQpresTot();
}

} // namespace

BENCHMARK(Full)->Iterations(200)->Unit(benchmark::kMillisecond);
// Keep the number of rounds even: round 1999 then sets the window back to 30, and QpresTot comes
// from the same inputs as in Full. From 200 rounds on, the first and last hundred do not overlap.
BENCHMARK(Recalculation)->Iterations(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
