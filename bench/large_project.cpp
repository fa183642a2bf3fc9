// A large project on a full-size catalogue, on the program's own paths:
// - start-up: the catalogue loaded and the first project made through the factory, on a first run (the
//   method's cache prepared) and with the cache there;
// - "Nieuw": the project replaced by a new one;
// - for neighbourhoods of 10, 100, 300 and 1000 dwellings, each of 7 building parts of 20 material lines,
//   made through the factory and the neighbourhood's own insert: the model (made and calculated), one
//   material-line edit recalculated from its building part (Edit, as the window calculates it) and one
//   recalculated by the project's own Calculate (ProjectCalculate, as saving calculates); for 10, 100 and
//   300 also a full calculation, saving, loading, and opening (loading until the figure is there, as the
//   main window does);
// - inserting the 100th and the 1000th dwelling into a neighbourhood (Insert);
// - for a neighbourhood of 10 new utility buildings, each calculating its energy on its own engine tree in
//   two passes on every walk: one material-line edit recalculated from its building part (EditUtility,
//   with engine_trees the trees the neighbourhood holds), and one engine pass of one tree alone
//   (EnginePass);
// - for a neighbourhood of 10 new dwellings, each on three storeys with an envelope of shell lines and
//   calculating its energy on a fresh engine tree of its own on every walk: one material-line edit
//   recalculated from its building part (EditDwelling, with dwellings the shown dwellings, each on an engine
//   tree of its own), and one engine run of one dwelling alone: the fill of a fresh tree, its calculation and
//   the posts read back (DwellingEngineRun);
// - for a neighbourhood of 100 such new dwellings: one energy input edit (the perimeter of the first
//   dwelling's building data) recalculated from its component (EditEnergy), beside that dwelling's own
//   engine run in the same neighbourhood (engine_ms).
// Beside each figure stands the bare SQLite work on the same database where there is one (bare_ms): for an
// edit the changed rows written, the method script and the line's results read back; for a full
// calculation the script on every line; for saving and loading the copy of the database to and from the
// file; for opening the copy from the file and the script on every line. Beside an edit stand its floors
// too: the method's script run with its scope given directly, the edited line's id, on a copy of the same
// database in which nothing else changed, by one calculator kept from run to run (floor_ms) and by a
// calculator of its own each run (floor_fresh_ms). It is CPU time, as the benchmark's own CPU column.
// peak_MB is the process's peak resident memory during the measured phase.
//
// Run it pinned to one core, for instance: taskset -c 3 ./large_project
#include "bench/support/BenchSupport.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdDataUnit.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/F_MsgDlg.h"
#include "core/VdChoiceLists.h"
#include "core/VdProgramIdentity.h"
#include "core/VdSqlite.h"
#include "core/VdVersionInfo.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnergy.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPU_DATA.h"
#include "model/Factory.h"
#include "model/Lumo_Calc.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kLinesPerPart = 20;

struct TSetting {
    QTemporaryDir Dir;
    QString Catalogue;
    QString CacheRoot; // the user's data folder: the cache goes into a folder inside it
};

TSetting &Setting()
{
    static TSetting setting;
    return setting;
}

void LoadCatalogue()
{
    NmdCatalogue.reset();
    VdDataInstance.reset();
    NmdCatalogue = std::make_unique<TnmdCatalogus>(Setting().Catalogue);
    NmdCatalogue->Load();
}

void RemoveCache()
{
    QDir(Setting().CacheRoot).removeRecursively();
}

// The project of the program, shown in a design tree as the main window shows it.
struct TShownProject {
    QTreeWidget Tree;
    std::unique_ptr<TProject_UI> Project;
    int Buildings = 0;

    void Make()
    {
        Project.reset();
        Project = TFactory::CreateProject();
        Tree.setObjectName(QStringLiteral("TreeOntwerp"));
        Project->SetTreeView(&Tree);
        Project->FillTreeView(&Tree);
    }
    TWijk &Wijk() const { return *static_cast<TWijk *>(Project->GetKidList().First()); }
    TBouwdeel *EditedPart() const
    {
        return Wijk()
            .GetGebouwList()
            .GetGebouw(0)
            ->GetOntwerp()
            ->FirstKidOf<TMatModule>()
            ->GetBouwDeelList()
            .GetBouwdeel(0);
    }
    double Figure() const
    {
        double total = 0.0;
        for (int b = 0; b < Wijk().GetGebouwList().Count(); ++b)
            total += Wijk()
                         .GetGebouwList()
                         .GetGebouw(b)
                         ->GetOntwerp()
                         ->FirstKidOf<TMatModule>()
                         ->ResultDataAs<TResultDataMat>()
                         ->GetMilieuKostTot();
        return total;
    }
};

TShownProject &Shown()
{
    static TShownProject shown;
    return shown;
}

// Every part of a building gets its lines, spread over the whole catalogue by a stride prime to its size,
// so the buildings together reach products scaled by table, proportionally scaled ones and plain ones.
void AddLines(TBouwdeelList &parts, int &next)
{
    const TnmdProductCollection &products = NmdCatalogue->GetProducten();
    for (int p = 0; p < parts.Count(); ++p)
        for (int l = 0; l < kLinesPerPart; ++l) {
            TBouwDeelMat *line =
                parts.GetBouwdeel(p)->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
            line->SetProduct(products.GetItem((next++ * 7919) % products.Count()));
            line->SetHoeveelheid(1.0 + l);
        }
}

// Dwellings of 120 m² and 75 years, their lines spread over the whole catalogue: products scaled by
// table, proportionally scaled ones and plain ones.
void AddDwellings(TShownProject &shown, int count)
{
    int next = 0;
    for (int b = 0; b < count; ++b) {
        TGebouw *building = shown.Wijk().InsertWN();
        building->GetOntwerp()->SetSurfaceBVO(120.0);
        building->GetOntwerp()->SetLevensduurGebouw(75);
        TBouwdeelList &parts = building->GetOntwerp()->FirstKidOf<TMatModule>()->GetBouwDeelList();
        AddLines(parts, next);
    }
    shown.Buildings = count;
    shown.Project->FillTreeView(&shown.Tree);
}

// New offices of 1250 m² gross, 1000 m² usable, on three storeys with 40 workers, their lines spread over
// the catalogue as the dwellings' are.
void AddUtilityBuildings(TShownProject &shown, int count)
{
    int next = 0;
    for (int b = 0; b < count; ++b) {
        TGebouw *building = shown.Wijk().InsertUN();
        auto *ontwerp = static_cast<TGebouwScenarioU *>(building->GetOntwerp());
        ontwerp->SetSurfaceBVO(1250.0);
        ontwerp->SetSurfaceUsed(1000.0);
        ontwerp->SetGebouwLagen(3);
        ontwerp->SetWorkerCount(40);
        TBouwdeelList &parts = ontwerp->FirstKidOf<TMatModule>()->GetBouwDeelList();
        AddLines(parts, next);
    }
    shown.Buildings = count;
    shown.Project->FillTreeView(&shown.Tree);
}

// New dwellings of 120 m² gross, 100 m² usable, on three storeys, their lines spread over the catalogue as
// the other dwellings' are. The lines of the facades, roofs and floors bound the envelope: the facades'
// lines face the eight orientations in turn, the roofs' lie horizontal and the floors' on the ground; the
// lines whose product is counted in m² become the engine's constructions.
void AddNewDwellings(TShownProject &shown, int count)
{
    int next = 0;
    for (int b = 0; b < count; ++b) {
        TGebouw *building = shown.Wijk().InsertWN();
        TGebouwScenario *ontwerp = building->GetOntwerp();
        ontwerp->SetSurfaceBVO(120.0);
        ontwerp->SetSurfaceUsed(100.0);
        ontwerp->SetGebouwLagen(3);
        TBouwdeelList &parts = ontwerp->FirstKidOf<TMatModule>()->GetBouwDeelList();
        AddLines(parts, next);
        const auto bound = [](TBouwdeel *part, int (*begrenzing)(int)) {
            int l = 0;
            for (const auto &line : part->GetBouwDeelmatList()) {
                line->SetBegrenzing(begrenzing(l++));
                line->SetSchil(true);
            }
        };
        bound(parts.GetGevels(), [](int l) { return 1 + l % 8; });
        bound(parts.GetDaken(), [](int) { return 0; });
        bound(parts.Vloeren(), [](int) { return 10; });
    }
    shown.Buildings = count;
    shown.Project->FillTreeView(&shown.Tree);
}

// The energy modules of the neighbourhood's new dwellings whose scenario calculates (the shown ones).
std::vector<TEnModule_WN *> DwellingModules(const TShownProject &shown)
{
    std::vector<TEnModule_WN *> modules;
    const TGebouwList &list = shown.Wijk().GetGebouwList();
    for (int b = 0; b < list.Count(); ++b)
        for (TScenario *scenario : {list.GetGebouw(b)->GetOntwerp(), list.GetGebouw(b)->GetReferentie()})
            if (scenario && scenario->GetVisible())
                if (auto *module = dynamic_cast<TEnModule_WN *>(scenario->GetEnModule()))
                    modules.push_back(module);
    return modules;
}

// The engine trees of the neighbourhood's new utility buildings, of every scenario that has one.
std::vector<TEpuProjectData *> EngineTrees(const TShownProject &shown)
{
    std::vector<TEpuProjectData *> trees;
    const TGebouwList &list = shown.Wijk().GetGebouwList();
    for (int b = 0; b < list.Count(); ++b)
        for (TScenario *scenario : {list.GetGebouw(b)->GetOntwerp(), list.GetGebouw(b)->GetReferentie()})
            if (auto *module = dynamic_cast<TEnModule_UN *>(scenario ? scenario->GetEnModule() : nullptr))
                trees.push_back(module->GetEpuProjectData());
    return trees;
}

QString ProjectFile(int buildings)
{
    return Setting().Dir.filePath(QStringLiteral("wijk%1.lumo").arg(buildings));
}

void AttachBare(TSQLiteDatabase &bare)
{
    const QString catalogue = Setting().Catalogue;
    bare.Attach(catalogue, QStringLiteral("nmd"));
    bare.Attach(QFileInfo(catalogue).dir().filePath(QStringLiteral("vddata.sqlite")),
                QStringLiteral("vddata"));
    const TVersionNumber v = TVersionInfo().FileVersionNumber();
    const TCatalogueIdentity identity{
        NmdCatalogue->Versie(), QFileInfo(catalogue),
        QStringLiteral("%1.%2.%3.%4").arg(v.Major).arg(v.Minor).arg(v.Release).arg(v.Build)};
    PrepareCalculationCache(bare, identity,
                            QDir(Setting().CacheRoot).filePath(ProgramBaseName() + ProductVersionText));
}

// A database of its own with the project's tables, the catalogue and the method's prepared tables: the
// bare work runs on it without the program's model.
std::unique_ptr<TSQLiteDatabase> BareCopy(TSQLiteDatabase &project)
{
    auto bare = std::make_unique<TSQLiteDatabase>(QStringLiteral(":memory:"),
                                                  TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
    TSQLiteDatabase::Backup(project, QStringLiteral("main"), *bare, QStringLiteral("main"));
    AttachBare(*bare);
    return bare;
}

// The thread's CPU time in milliseconds, the clock the benchmark's own CPU column reads: the bare work is
// measured alike, so the two stand side by side also on a machine shared with other work.
double CpuNow()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

double Milliseconds(double start)
{
    return CpuNow() - start;
}

// The bare script on every line of a copy of the project's database.
double BareFullScript(TSQLiteDatabase &bare)
{
    bare.ExecSQL(QStringLiteral("DELETE FROM Building_Product_Result"));
    const double start = CpuNow();
    TProjectCalculator calculator(bare, 0);
    calculator.Execute();
    return Milliseconds(start);
}

void StartUp(benchmark::State &state, bool cached)
{
    for (auto _ : state) {
        state.PauseTiming();
        Shown().Project.reset();
        NmdCatalogue.reset();
        if (!cached)
            RemoveCache();
        ResetPeakMemory();
        state.ResumeTiming();
        LoadCatalogue();
        Shown().Make();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
}

void Nieuw(benchmark::State &state)
{
    ResetPeakMemory();
    for (auto _ : state)
        Shown().Make();
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
}

void Model(benchmark::State &state)
{
    const int buildings = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Shown().Project.reset();
        ResetPeakMemory();
        state.ResumeTiming();
        Shown().Make();
        AddDwellings(Shown(), buildings);
        Shown().Project->CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["rss_MB"] = ProcessMemoryMB("VmRSS:");
    state.counters["figure"] = Shown().Figure();
}

void FullCalculation(benchmark::State &state)
{
    TProject &project = *Shown().Project;
    double bare = 0.0;
    ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        // Tables emptied behind the project's back make it fill and calculate everything anew.
        project.GetDB().ExecSQL(QStringLiteral("DELETE FROM Building"));
        state.ResumeTiming();
        project.CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    std::unique_ptr<TSQLiteDatabase> copy = BareCopy(project.GetDB());
    for (int i = 0; i < int(state.iterations()); ++i)
        bare += BareFullScript(*copy);
    state.counters["bare_ms"] = bare / double(state.iterations());
    state.counters["figure"] = Shown().Figure();
}

// The bare edit: the line's rows written anew, the script, and the line's results read back.
double BareEdit(TSQLiteDatabase &bare, int64_t &row, double quantity)
{
    const double start = CpuNow();
    {
        TSQLiteTransaction transaction(bare);
        TSQLiteStatement copyLine = bare.Prepare(QStringLiteral(
            "INSERT INTO Building_Product (building_id, product_code, quantity, dimension1, dimension2, "
            "product_variant_id, remarks, data_id) SELECT building_id, product_code, :Q, dimension1, "
            "dimension2, product_variant_id, remarks, data_id FROM Building_Product "
            "WHERE buildingproduct_id = :Row"));
        copyLine.Bind(QStringLiteral(":Q"), quantity);
        copyLine.Bind(QStringLiteral(":Row"), row);
        copyLine.Exec();
        const int64_t newRow = bare.GetLastInsertRowID();
        TSQLiteStatement copyParts = bare.Prepare(QStringLiteral(
            "INSERT INTO Building_Product_Part (buildingproduct_id, product_part_id, quantity) "
            "SELECT :New, product_part_id, quantity FROM Building_Product_Part "
            "WHERE buildingproduct_id = :Row ORDER BY id"));
        copyParts.Bind(QStringLiteral(":New"), newRow);
        copyParts.Bind(QStringLiteral(":Row"), row);
        copyParts.Exec();
        TSQLiteStatement drop =
            bare.Prepare(QStringLiteral("DELETE FROM Building_Product WHERE buildingproduct_id = :Row"));
        drop.Bind(QStringLiteral(":Row"), row);
        drop.Exec();
        transaction.Commit();
        row = newRow;
    }
    TProjectCalculator calculator(bare, 0);
    calculator.Execute();
    TSQLiteStatement read = bare.Prepare(QStringLiteral(
        "SELECT c.id, r.effect, k.prijs FROM nmd.Milieucategorie c "
        "JOIN vddata.Milieukosten k ON k.milieucategorie_id = c.id "
        "LEFT JOIN Building_Product_Result r ON r.buildingproduct_id = :Row AND r.category_id = c.id "
        "WHERE c.is_indicator = 0 ORDER BY c.id"));
    read.Bind(QStringLiteral(":Row"), row);
    double sum = 0.0;
    while (read.Step())
        sum += read.ColumnDouble(1) * read.ColumnDouble(2);
    benchmark::DoNotOptimize(sum);
    return Milliseconds(start);
}

// The edited line's row in a copy of the project's database.
int64_t LineRow(TSQLiteDatabase &copy, const TBouwDeelMat &line)
{
    TSQLiteStatement find =
        copy.Prepare(QStringLiteral("SELECT buildingproduct_id FROM Building_Product WHERE data_id = :ID"));
    find.Bind(QStringLiteral(":ID"), line.GetID());
    return find.Step() ? find.ColumnInt64(0) : 0;
}

// The floor of an edit: the method's script run on its own with the line alone in its scope, the line's
// results dropped first as an edit drops them, averaged over runs on a copy of the project's database. Kept,
// one calculator runs every time as the project keeps it (the first run, not counted, makes the script's
// working tables and prepares its statements); else each run has a calculator of its own that prepares
// the statements anew.
double Floor(TSQLiteDatabase &project, const TBouwDeelMat &line, int runs, bool kept)
{
    std::unique_ptr<TSQLiteDatabase> copy = BareCopy(project);
    const int64_t row = LineRow(*copy, line);
    TSQLiteStatement drop =
        copy->Prepare(QStringLiteral("DELETE FROM Building_Product_Result WHERE buildingproduct_id = :Row"));
    drop.Bind(QStringLiteral(":Row"), row);
    std::optional<TProjectCalculator> calculator;
    double floor = 0.0;
    for (int i = -1; i < runs; ++i) {
        drop.Exec();
        const double start = CpuNow();
        if (!kept || !calculator)
            calculator.emplace(*copy, 0);
        calculator->Execute({row});
        if (i >= 0)
            floor += Milliseconds(start);
    }
    return floor / double(runs);
}

// Both floors of an edit beside its figure.
void SetFloors(benchmark::State &state, TSQLiteDatabase &project, const TBouwDeelMat &line)
{
    state.counters["floor_ms"] = Floor(project, line, int(state.iterations()), true);
    state.counters["floor_fresh_ms"] = Floor(project, line, int(state.iterations()), false);
}

void Edit(benchmark::State &state)
{
    TShownProject &shown = Shown();
    TBouwdeel *part = shown.EditedPart();
    TBouwDeelMat *line = part->GetBouwDeelmatList().GetBouwdeelMat(0);
    double quantity = line->GetHoeveelheid();
    ResetPeakMemory();
    for (auto _ : state) {
        line->SetHoeveelheid(quantity += 1.0);
        part->CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");

    SetFloors(state, shown.Project->GetDB(), *line);

    std::unique_ptr<TSQLiteDatabase> copy = BareCopy(shown.Project->GetDB());
    int64_t row = LineRow(*copy, *line);
    BareEdit(*copy, row, quantity += 1.0); // as the program's first edit, the first run prepares statements
    double bare = 0.0;
    for (int i = 0; i < int(state.iterations()); ++i)
        bare += BareEdit(*copy, row, quantity += 1.0);
    state.counters["bare_ms"] = bare / double(state.iterations());
}

// The same edit calculated by the project's own Calculate, as saving and every path other than the
// node's own CalculateAll calculate it.
void ProjectCalculate(benchmark::State &state)
{
    TShownProject &shown = Shown();
    TBouwDeelMat *line = shown.EditedPart()->GetBouwDeelmatList().GetBouwdeelMat(0);
    double quantity = line->GetHoeveelheid();
    for (auto _ : state) {
        line->SetHoeveelheid(quantity += 1.0);
        shown.Project->Calculate();
    }
    SetFloors(state, shown.Project->GetDB(), *line);
    state.counters["figure"] = shown.Figure();
}

// The last of a neighbourhood of that many dwellings inserted, as AddDwellings inserts each: the
// neighbourhood's insert, the building's figures and its lines. The dwelling goes again after each run.
void Insert(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddDwellings(shown, int(state.range(0)) - 1);
    TWijk &wijk = shown.Wijk();
    int next = 0;
    for (auto _ : state) {
        TGebouw *building = wijk.InsertWN();
        building->GetOntwerp()->SetSurfaceBVO(120.0);
        building->GetOntwerp()->SetLevensduurGebouw(75);
        AddLines(building->GetOntwerp()->FirstKidOf<TMatModule>()->GetBouwDeelList(), next);
        state.PauseTiming();
        wijk.DeleteBuilding(wijk.GetGebouwList().Count() - 1, nullptr);
        state.ResumeTiming();
    }
}

void EditUtility(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddUtilityBuildings(shown, int(state.range(0)));
    shown.Project->CalculateAll();
    TBouwdeel *part = shown.EditedPart();
    TBouwDeelMat *line = part->GetBouwDeelmatList().GetBouwdeelMat(0);
    double quantity = line->GetHoeveelheid();
    const std::vector<TEpuProjectData *> trees = EngineTrees(shown);
    ResetPeakMemory();
    for (auto _ : state) {
        line->SetHoeveelheid(quantity += 1.0);
        part->CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["engine_trees"] = double(trees.size());
    state.counters["figure"] = shown.Figure();
}

// One pass of the engine on the first building's tree: the open version switched, so that it calculates.
void EnginePass(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddUtilityBuildings(shown, 1);
    shown.Project->CalculateAll();
    TEpuProjectData *tree = EngineTrees(shown).front();
    for (auto _ : state) {
        tree->SetOpenVersion(!tree->GetOpenVersion());
        tree->Calculate();
    }
}

void EditDwelling(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddNewDwellings(shown, int(state.range(0)));
    shown.Project->CalculateAll();
    TBouwdeel *part = shown.EditedPart();
    TBouwDeelMat *line = part->GetBouwDeelmatList().GetBouwdeelMat(0);
    double quantity = line->GetHoeveelheid();
    const std::vector<TEnModule_WN *> modules = DwellingModules(shown);
    double epc = 0.0;
    for (const TEnModule_WN *module : modules)
        epc += module->GetEPC();
    ResetPeakMemory();
    for (auto _ : state) {
        line->SetHoeveelheid(quantity += 1.0);
        part->CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["dwellings"] = double(modules.size());
    state.counters["mean_epc"] = modules.empty() ? 0.0 : epc / double(modules.size());
    state.counters["figure"] = shown.Figure();
}

// One engine run of the first dwelling: a fresh tree filled from the components and the shell lines,
// calculated, and the posts read back.
void DwellingEngineRun(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddNewDwellings(shown, 1);
    shown.Project->CalculateAll();
    TEnModule_WN *module = DwellingModules(shown).front();
    for (auto _ : state)
        module->Calculate();
    int constructies = 0;
    const TEpwZonesData &zones = *module->GetEpwProjectData()->GetGegevensZones();
    for (int z = 0; z < zones.Count(); ++z)
        constructies += zones.GetItems(z)->GetScheidingsconstructies()->Count();
    state.counters["zones"] = double(zones.Count());
    state.counters["constructions"] = double(constructies);
    state.counters["epc"] = module->GetEPC();
}

// An energy input edit among new dwellings: the first dwelling's perimeter changed and calculated from
// its building data, as the component's form calculates it; beside it that dwelling's own engine run in
// the same neighbourhood (its fresh tree filled, calculated and the posts read back).
void EditEnergy(benchmark::State &state)
{
    TShownProject &shown = Shown();
    shown.Make();
    AddNewDwellings(shown, int(state.range(0)));
    shown.Project->CalculateAll();
    TEnModule_WN *module = DwellingModules(shown).front();
    TEnBouwGeg *bouwGeg = module->GetBouwGeg();
    double perimeter = bouwGeg->GetPeriMeter();
    for (auto _ : state) {
        bouwGeg->SetPeriMeter(perimeter += 1.0);
        bouwGeg->CalculateAll();
    }
    double engine = 0.0;
    for (int i = 0; i < int(state.iterations()); ++i) {
        const double start = CpuNow();
        module->Calculate();
        engine += Milliseconds(start);
    }
    state.counters["engine_ms"] = engine / double(state.iterations());
    state.counters["epc"] = module->GetEPC();
    state.counters["figure"] = shown.Figure();
}

void Save(benchmark::State &state)
{
    TProject &project = *Shown().Project;
    const QString file = ProjectFile(Shown().Buildings);
    ResetPeakMemory();
    for (auto _ : state)
        project.SaveToFile(file);
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1048576.0;
    std::unique_ptr<TSQLiteDatabase> copy = BareCopy(project.GetDB());
    const QString bareFile = Setting().Dir.filePath(QStringLiteral("kaal.sqlite"));
    double bare = 0.0;
    for (int i = 0; i < int(state.iterations()); ++i) {
        QFile::remove(bareFile);
        const double start = CpuNow();
        copy->BackupToFile(bareFile);
        bare += Milliseconds(start);
    }
    state.counters["bare_ms"] = bare / double(state.iterations());
}

void Load(benchmark::State &state)
{
    TProject &project = *Shown().Project;
    const QString file = ProjectFile(Shown().Buildings);
    ResetPeakMemory();
    for (auto _ : state)
        project.LoadFromFile(file);
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    double bare = 0.0;
    for (int i = 0; i < int(state.iterations()); ++i) {
        TSQLiteDatabase copy(QStringLiteral(":memory:"));
        const double start = CpuNow();
        copy.RestoreFromFile(file);
        bare += Milliseconds(start);
    }
    state.counters["bare_ms"] = bare / double(state.iterations());
}

// As the main window opens a file: load it, calculate, and take the snapshot of the modified check.
void Open(benchmark::State &state)
{
    TShownProject &shown = Shown();
    const QString file = ProjectFile(shown.Buildings);
    ResetPeakMemory();
    for (auto _ : state) {
        shown.Project->LoadFromFile(file);
        shown.Project->FillTreeView(&shown.Tree);
        shown.Project->StoreData();
        shown.Project->CalculateAll();
    }
    state.counters["peak_MB"] = ProcessMemoryMB("VmHWM:");
    state.counters["figure"] = shown.Figure();
    double bare = 0.0;
    for (int i = 0; i < int(state.iterations()); ++i) {
        TSQLiteDatabase copy(QStringLiteral(":memory:"), TSQLiteDatabase::TOpenMode::ReadWriteCreate, true);
        const double start = CpuNow();
        copy.RestoreFromFile(file);
        bare += Milliseconds(start);
        AttachBare(copy);
        bare += BareFullScript(copy);
    }
    state.counters["bare_ms"] = bare / double(state.iterations());
}

void Register()
{
    benchmark::RegisterBenchmark("StartUp/first_run", StartUp, false)
        ->Iterations(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/cached", StartUp, true)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Nieuw", Nieuw)->Iterations(3)->Unit(benchmark::kMillisecond);
    for (int buildings : {10, 100, 300, 1000}) {
        const int few = buildings >= 300 ? 2 : 3;
        benchmark::RegisterBenchmark("Model", Model)
            ->Arg(buildings)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        if (buildings < 1000)
            benchmark::RegisterBenchmark("FullCalculation", FullCalculation)
                ->Arg(buildings)
                ->Iterations(few)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Edit", Edit)
            ->Arg(buildings)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ProjectCalculate", ProjectCalculate)
            ->Arg(buildings)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
        if (buildings == 1000)
            continue;
        benchmark::RegisterBenchmark("Save", Save)
            ->Arg(buildings)
            ->Iterations(few)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Load", Load)
            ->Arg(buildings)
            ->Iterations(few)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Open", Open)
            ->Arg(buildings)
            ->Iterations(few)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("EditUtility", EditUtility)
        ->Arg(10)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EnginePass", EnginePass)->Iterations(50)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditDwelling", EditDwelling)
        ->Arg(10)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DwellingEngineRun", DwellingEngineRun)
        ->Iterations(50)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EditEnergy", EditEnergy)
        ->Arg(100)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    for (int buildings : {100, 1000})
        benchmark::RegisterBenchmark("Insert", Insert)
            ->Arg(buildings)
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetCatalogueCheck(&TProjectCalculator::MissingCatalogueParts);
    UseMessageDialogForm();
    InstallNodeFormHooks();
    QLoggingCategory::setFilterRules(QStringLiteral("vd.*.debug=false"));
    TSetting &setting = Setting();
    setting.CacheRoot = setting.Dir.filePath(QStringLiteral("data"));
    qputenv("XDG_DATA_HOME", setting.CacheRoot.toUtf8());
    QDir().mkpath(setting.Dir.filePath(QStringLiteral("nmd")));
    setting.Catalogue = GenerateFullCatalogue(setting.Dir.filePath(QStringLiteral("nmd")));
    TFactory::Register();
    LoadCatalogue(); // so that any benchmark can run alone
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shown().Project.reset();
    NmdCatalogue.reset();
    return 0;
}
