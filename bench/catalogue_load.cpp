// Loading a full-size catalogue: 20,000 products with 100,000 parts, 8,000 variants and 1,000 profiles
// with effects in the 15 categories, generated in the layout of the sample catalogue beside the program.
// Reports the time of creating and loading the catalogue (shadow prices included) and the memory the
// loaded catalogue takes.
#include "bench/support/BenchSupport.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdDataUnit.h"
#include "model/Lumo_Calc.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TGenerated {
    QTemporaryDir dir;
    QString catalogue;
};

const TGenerated &Generated()
{
    static TGenerated generated = [] {
        TGenerated result;
        result.catalogue = GenerateFullCatalogue(result.dir.path());
        return result;
    }();
    return generated;
}

void LoadCatalogue(benchmark::State &state)
{
    const QString fileName = Generated().catalogue;

    // Memory of one loaded catalogue, measured before any other was made (freed memory stays with the
    // process and would hide the next one's).
    {
        const double before = ProcessMemoryMB("VmRSS:");
        TnmdCatalogus catalogue(fileName);
        catalogue.Load();
        state.counters["catalogue_MB"] = ProcessMemoryMB("VmRSS:") - before;
    }

    int products = 0;
    int parts = 0;
    for (auto _ : state) {
        VdDataInstance.reset();
        auto catalogue = std::make_unique<TnmdCatalogus>(fileName);
        catalogue->Load();
        state.PauseTiming(); // the program frees its catalogue only when it ends
        products = catalogue->GetProducten().Count();
        parts = 0;
        for (const TnmdProduct *product : catalogue->GetProducten())
            parts += product->GetOnderdelen().Count();
        catalogue.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["products"] = products;
    state.counters["parts"] = parts;
}

} // namespace

BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SetCatalogueCheck(&TProjectCalculator::MissingCatalogueParts);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
