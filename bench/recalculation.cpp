// The recalculation after one edit: a project of 1, 10 or 100 dwellings, each with seven building parts
// of 20 material lines from the sample catalogue beside the program. Reports the time of the project's
// calculation (fill the tables, run the method, read the effects back, recalculate the trees) and, as the
// floor, the time of the bare calculation script on the same database calculating every line, with the
// process's peak memory.
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "core/VdReadWrite.h"
#include "model/Lumo_Calc.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwW.h"
#include "model/VdProject.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A neighbourhood reduced to its list of dwellings, which is all the calculation asks of it.
class TBenchWijk : public TDataNode, public IProjectWijk {
public:
    using TDataNode::TDataNode;
    int GetProjectGebouwCount() const override { return int(FGebouwen.size()); }
    TGebouw *GetProjectGebouw(int index) const override { return FGebouwen.at(size_t(index)).get(); }
    void DeleteProductsInProject(int &, int &, bool, const QString &) override {}
    std::vector<std::unique_ptr<TGebouw>> FGebouwen;
};

double MemoryMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(strlen(field))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
    return 0.0;
}

QStringList ProductCodes()
{
    QStringList codes;
    for (int i = 0; i < NmdCatalogue->GetProducten().Count(); ++i)
        codes << NmdCatalogue->GetProducten().GetItem(i)->GetCode();
    return codes;
}

std::unique_ptr<TProject> MakeProject(int buildings)
{
    auto project = std::make_unique<TProject>();
    auto *wijk = static_cast<TBenchWijk *>(project->GetKidList().First());
    const QStringList codes = ProductCodes();
    int next = 0;
    for (int b = 0; b < buildings; ++b) {
        wijk->FGebouwen.push_back(std::make_unique<TGebouw_WN_UI>(nullptr));
        TGebouwScenario *ontwerp = wijk->FGebouwen.back()->GetOntwerp();
        ontwerp->SetSurfaceBVO(120.0);
        ontwerp->SetLevensduurGebouw(75);
        TBouwdeelList &parts = ontwerp->FirstKidOf<TMatModule>()->GetBouwDeelList();
        for (int p = 0; p < parts.Count(); ++p)
            for (int l = 0; l < 20; ++l) {
                TBouwDeelMat *line =
                    parts.GetBouwdeel(p)->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
                line->SetProductCode(codes.at(next++ % codes.size()));
                line->SetHoeveelheid(1.0 + l);
            }
    }
    return project;
}

void BM_Recalculation(benchmark::State &state)
{
    std::unique_ptr<TProject> project = MakeProject(int(state.range(0)));
    project->Calculate(); // the first run prepares what later runs reuse
    auto *wijk = static_cast<TBenchWijk *>(project->GetKidList().First());
    TBouwDeelMat *edited = wijk->FGebouwen.front()
                               ->GetOntwerp()
                               ->FirstKidOf<TMatModule>()
                               ->GetBouwDeelList()
                               .GetBouwdeel(0)
                               ->GetBouwDeelmatList()
                               .GetBouwdeelMat(0);
    double quantity = 1.0;
    for (auto _ : state) {
        edited->SetHoeveelheid(quantity += 1.0); // one edit
        project->Calculate();
    }
    state.counters["peak_MB"] = MemoryMB("VmHWM:");
}

void BM_BareScript(benchmark::State &state)
{
    std::unique_ptr<TProject> project = MakeProject(int(state.range(0)));
    project->Calculate();
    project->FillCalculationTables();
    for (auto _ : state) {
        // The script calculates the lines without results: without any, it calculates every line.
        project->GetDB().ExecSQL(QStringLiteral("DELETE FROM Building_Product_Result"));
        TProjectCalculator calculator(project->GetDB(), 0);
        calculator.Execute();
    }
    state.counters["peak_MB"] = MemoryMB("VmHWM:");
}

BENCHMARK(BM_Recalculation)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareScript)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cache;
    qputenv("XDG_DATA_HOME", cache.path().toUtf8());
    NmdCatalogue =
        std::make_unique<TnmdCatalogus>(QDir(QCoreApplication::applicationDirPath()).filePath("NMD.sqlite"));
    NmdCatalogue->Load();
    SetWijkMaker([](TProject *project) { return std::make_unique<TBenchWijk>(project); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetWijkMaker({});
    return 0;
}
