// MakeExamples.cpp
//
// Builds the example projects of the building wizard and packs them into the archive that ships beside
// the program:  vd_make_examples <catalogue NMD.sqlite> <output voorbeeldprojecten.zip>
//
// Each example is a project with one neighbourhood whose first building is the example building, made
// through the factory and saved as any project is, so the files are exactly what the program reads.
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "controls/BaseForm.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdTypes.h"
#include "model/Factory.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"
#include "model/VdWijkScenario.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdio>
#include <vector>

namespace {

struct TLine {
    TBouwdeelSoort Soort;
    const char *Code;
    double Hoeveelheid;
};

// The full recipe of one example, from which SaveExample makes one project file. Soort and Functie
// must agree: Soort decides which kind of building is inserted, and SetFunctie then searches only
// the function list of that kind.
struct TExample {
    const char *Name;    // the item name in the archive, without ".lumo"
    const char *Project; // the project's name
    const char *Gebouw;  // the design scenario's name
    TGebouwType Soort;
    TGebouwFunctie Functie;
    double BVO; // m²
    double Ag;  // usable floor area, m²
    int Lagen;
    int Levensduur; // years
    std::vector<TLine> Lines;
};

using S = TBouwdeelSoort;

// A terraced house of two storeys under a pitched roof.
const TExample kRijtjeswoning{
    "Rijtjeswoning",
    "Voorbeeld rijtjeswoning",
    "Rijtjeswoning",
    TGebouwType::WN,
    gfRijtjes,
    124.0,
    108.0,
    2,
    75,
    {{S::Fundering, "FU102", 24.0},     {S::Fundering, "FU106", 16.0},    {S::Fundering, "FU104", 52.0},
     {S::Gevels, "GV201", 72.0},        {S::Gevels, "GV205", 8.0},        {S::Gevels, "GV208", 2.0},
     {S::Gevels, "GV210", 7.0},         {S::Binnenwanden, "BW301", 96.0}, {S::Binnenwanden, "BW305", 7.0},
     {S::Binnenwanden, "BW306", 190.0}, {S::Binnenwanden, "BW307", 18.0}, {S::Vloeren, "VL401", 52.0},
     {S::Vloeren, "VL404", 104.0},      {S::Vloeren, "VL409", 1.0},       {S::Daken, "DK501", 66.0},
     {S::Daken, "DK502", 66.0},         {S::Daken, "DK507", 11.0},        {S::Daken, "DK508", 2.0},
     {S::Installaties, "IN601", 1.0},   {S::Installaties, "IN603", 7.0},  {S::Installaties, "IN605", 1.0},
     {S::Installaties, "IN606", 12.0},  {S::Installaties, "IN607", 24.0}, {S::Installaties, "IN608", 1.0},
     {S::Installaties, "IN609", 30.0},  {S::Inrichting, "IR701", 1.0},    {S::Inrichting, "IR702", 2.0},
     {S::Inrichting, "IR703", 2.0},     {S::Inrichting, "IR704", 20.0},   {S::Inrichting, "IR705", 12.0}}};

// An apartment building of five storeys with 24 dwellings on a pile foundation, under a flat roof.
const TExample kAppartementengebouw{"Appartementengebouw",
                                    "Voorbeeld appartementengebouw",
                                    "Appartementengebouw",
                                    TGebouwType::WN,
                                    gfAppart,
                                    2400.0,
                                    1980.0,
                                    5,
                                    75,
                                    {{S::Fundering, "FU101", 960.0},     {S::Fundering, "FU102", 180.0},
                                     {S::Fundering, "FU104", 480.0},     {S::Gevels, "GV203", 1150.0},
                                     {S::Gevels, "GV207", 140.0},        {S::Gevels, "GV208", 2.0},
                                     {S::Binnenwanden, "BW302", 1400.0}, {S::Binnenwanden, "BW303", 900.0},
                                     {S::Binnenwanden, "BW305", 150.0},  {S::Binnenwanden, "BW306", 4200.0},
                                     {S::Binnenwanden, "BW307", 430.0},  {S::Vloeren, "VL402", 1920.0},
                                     {S::Vloeren, "VL405", 2400.0},      {S::Vloeren, "VL408", 300.0},
                                     {S::Vloeren, "VL409", 10.0},        {S::Daken, "DK509", 480.0},
                                     {S::Daken, "DK506", 480.0},         {S::Daken, "DK504", 480.0},
                                     {S::Installaties, "IN602", 24.0},   {S::Installaties, "IN604", 1980.0},
                                     {S::Installaties, "IN605", 24.0},   {S::Installaties, "IN606", 180.0},
                                     {S::Installaties, "IN607", 420.0},  {S::Installaties, "IN608", 24.0},
                                     {S::Installaties, "IN609", 600.0},  {S::Inrichting, "IR701", 24.0},
                                     {S::Inrichting, "IR702", 24.0},     {S::Inrichting, "IR703", 24.0}}};

// An office of four storeys on a pile foundation with a steel-and-concrete frame, an aluminium facade and
// a flat roof with solar panels.
const TExample kKantoorgebouw{
    "Kantoorgebouw",
    "Voorbeeld kantoorgebouw",
    "Kantoorgebouw",
    TGebouwType::UN,
    gfKantoor,
    3600.0,
    3100.0,
    4,
    50,
    {{S::Fundering, "FU101", 1200.0},   {S::Fundering, "FU102", 240.0},    {S::Fundering, "FU105", 900.0},
     {S::Fundering, "FU107", 900.0},    {S::Gevels, "GV204", 1350.0},      {S::Gevels, "GV209", 450.0},
     {S::Gevels, "GV207", 320.0},       {S::Gevels, "GV208", 4.0},         {S::Binnenwanden, "BW303", 2200.0},
     {S::Binnenwanden, "BW304", 300.0}, {S::Binnenwanden, "BW305", 90.0},  {S::Binnenwanden, "BW306", 4400.0},
     {S::Vloeren, "VL402", 2700.0},     {S::Vloeren, "VL411", 600.0},      {S::Vloeren, "VL404", 3600.0},
     {S::Vloeren, "VL406", 1200.0},     {S::Vloeren, "VL407", 2000.0},     {S::Vloeren, "VL410", 3200.0},
     {S::Vloeren, "VL409", 8.0},        {S::Daken, "DK509", 900.0},        {S::Daken, "DK506", 900.0},
     {S::Daken, "DK505", 900.0},        {S::Installaties, "IN602", 6.0},   {S::Installaties, "IN605", 4.0},
     {S::Installaties, "IN606", 400.0}, {S::Installaties, "IN607", 300.0}, {S::Installaties, "IN609", 500.0},
     {S::Inrichting, "IR702", 24.0},    {S::Inrichting, "IR703", 24.0},    {S::Inrichting, "IR704", 600.0}}};

// Sets which examples are built and their order in the archive. It holds pointers to the constants
// above, which live as long as the program.
const std::vector<const TExample *> kExamples{&kRijtjeswoning, &kAppartementengebouw, &kKantoorgebouw};

// Ends the run with exit code 1. As it never returns, callers go on after a failed check without
// an else branch. std::exit does not unwind the stack, so WriteArchive discards its open archive
// before it calls this.
[[noreturn]] void Fail(const QString &message)
{
    std::fprintf(stderr, "vd_make_examples: %s\n", qPrintable(message));
    std::exit(1);
}

// Gives the building the function with this code, taking the description from the choice list and
// the EPC requirement from EPCEisForFunctie. A code that is not in the list for the building's
// type ends the run.
void SetFunctie(TGebouw &building, TGebouwFunctie functie)
{
    const bool woning = building.GetGebruiksFunctie()->GetGebouwType() == TGebouwType::WN;
    const TStringList &list = woning ? GebouwFunctieWList : GebouwFunctieUList;
    // Stays -1 when no entry carries the code, since 0 is a valid position. The loop runs to the
    // end, so with duplicate codes the last entry would win.
    int position = -1;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Code(i) == functie)
            position = i;
    if (position < 0)
        Fail(QStringLiteral("unknown building function %1").arg(int(functie)));
    // Works on a copy of the present function, so that whatever is not set below, such as the
    // building type, carries over from the building.
    TGebruiksFunctie function;
    function.Assign(*building.GetGebruiksFunctie());
    function.SetID(functie);
    function.SetDescr(list.Strings(position));
    function.SetEPCEis(EPCEisForFunctie(functie));
    building.SetGebruiksFunctie(function);
}

// Makes one example from a fresh project and writes it to fileName. The order matters: the
// building must exist before its function and sizes are set, and all materials must be in before
// the calculation. Any step that yields nothing ends the run.
void SaveExample(const TExample &example, const QString &fileName)
{
    std::unique_ptr<TProject_UI> project = TFactory::CreateProject();
    project->SetDescription(QString::fromUtf8(example.Project));
    // The cast also gives null when the first child is some other kind of node, so one check
    // covers both cases.
    auto *wijk = dynamic_cast<TWijk *>(project->GetKidList().DataNodes(0));
    if (!wijk)
        Fail(QStringLiteral("the new project has no neighbourhood"));
    // The type is fixed here by the choice of insert call; SetFunctie later reads it back from the
    // building to pick its list.
    TGebouw *building = example.Soort == TGebouwType::UN ? wijk->InsertUN() : wijk->InsertWN();
    if (!building)
        Fail(QStringLiteral("no building made for %1").arg(QString::fromUtf8(example.Name)));
    wijk->GetOntwerp()->AfterInsertBuilding();

    TGebouwScenario *ontwerp = building->GetOntwerp();
    ontwerp->SetDescription(QString::fromUtf8(example.Gebouw));
    building->SetGebouwDescrForAllScen();
    SetFunctie(*building, example.Functie);
    ontwerp->SetSurfaceBVO(example.BVO);
    ontwerp->SetSurfaceUsed(example.Ag);
    ontwerp->SetGebouwLagen(example.Lagen);
    ontwerp->SetLevensduurGebouw(example.Levensduur);

    TMatModule *materials = ontwerp->FirstKidOf<TMatModule>();
    if (!materials)
        Fail(QStringLiteral("the building has no materials module"));
    // A line adds a material only to a building part that the new building already has; a missing
    // part ends the run rather than being made here.
    for (const TLine &line : example.Lines) {
        TBouwdeel *part = materials->GetBouwDeelList().FindSoort(line.Soort);
        if (!part)
            Fail(QStringLiteral("no building part %1").arg(int(line.Soort)));
        const QString code = QString::fromLatin1(line.Code);
        // The list takes ownership of the new entry and hands back a plain pointer, through which
        // the entry is filled in place.
        TBouwDeelMat *added = part->GetBouwDeelmatList().Add(std::make_unique<TBouwDeelMat>());
        added->SetProductCode(code);
        // Without this check, a code the catalogue does not know would go unnoticed into the
        // example. The catalogue must therefore be loaded before any example is made.
        if (!added->GetProduct())
            Fail(QStringLiteral("product %1 is not in the catalogue").arg(code));
        added->SetHoeveelheid(line.Hoeveelheid);
    }
    // Runs after the last quantity is set, so that the calculation sees the complete building.
    project->CalculateAll();
    if (!project->SaveToFile(fileName))
        Fail(QStringLiteral("%1 could not be saved").arg(fileName));
}

// Packs files into archive, files[i] under the name items[i], so both lists must have the same
// length and order. The files must stay on disk until zip_close has returned, because libzip reads
// their contents only then.
void WriteArchive(const QString &archive, const QStringList &files, const QStringList &items)
{
    // The work goes into a file beside the target, so a failure while packing leaves an existing
    // archive untouched. A leftover from an earlier run is removed first, because ZIP_EXCL refuses
    // a file that exists.
    const QString partial = archive + QStringLiteral(".tmp");
    QFile::remove(partial);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!zip)
        Fail(QStringLiteral("cannot make %1 (libzip error %2)").arg(partial).arg(error));
    for (int i = 0; i < files.size(); ++i) {
        // Start 0 with length -1 takes the file from its beginning to its end.
        zip_source_t *source = zip_source_file(zip, QFile::encodeName(files.at(i)).constData(), 0, -1);
        if (!source || zip_file_add(zip, items.at(i).toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful zip_file_add hands the source to the archive; after a failed one it
            // still belongs to the caller. It is null when zip_source_file itself failed.
            if (source)
                zip_source_free(source);
            // The error text belongs to the archive, so it is copied before zip_discard frees it.
            const QString reason = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            Fail(QStringLiteral("cannot add %1: %2").arg(files.at(i), reason));
        }
    }
    // The archive is really written here, so read and write errors show up at this point. A failed
    // zip_close leaves the handle open, and it still has to be discarded.
    if (zip_close(zip) != 0) {
        const QString reason = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        Fail(QStringLiteral("cannot write %1: %2").arg(partial, reason));
    }
    // QFile::rename does not overwrite, so the old archive has to go first. This happens only once
    // the new one is complete.
    QFile::remove(archive);
    if (!QFile::rename(partial, archive))
        Fail(QStringLiteral("cannot move %1 to %2").arg(partial, archive));
}

} // namespace

int main(int argc, char **argv)
{
    // The program name counts too, so two arguments make 3. Wrong usage returns 2, against 1 for a
    // failure during the build.
    if (argc != 3) {
        std::fprintf(stderr, "usage: vd_make_examples <NMD.sqlite> <voorbeeldprojecten.zip>\n");
        return 2;
    }
    // Holds the project files until they are packed. Declared first, it is destroyed last, and its
    // folder is removed with it.
    QTemporaryDir work;
    if (!work.isValid())
        Fail(QStringLiteral("no temporary folder"));
    // The calculation cache of the build stays in the build's own temporary folder.
    qputenv("XDG_DATA_HOME", QDir(work.path()).filePath(QStringLiteral("data")).toUtf8());
    // The environment is set before the application object exists, so that code started from there
    // on already sees these values.
    qputenv("XDG_CACHE_HOME", QDir(work.path()).filePath(QStringLiteral("cache")).toUtf8());
    qputenv("VD_NO_SPLASH", "1");
    QApplication application(argc, argv);
    // The examples are made through the nodes, which bind the forms where those exist.
    InstallNodeFormHooks();
    // Nobody answers questions while the build runs: any question is a failure.
    TDialogScript nobody;
    // Only the address is registered, so the script has to outlive its use; it is unregistered
    // before main returns.
    SetDialogScript(&nobody);

    const QString catalogue = QString::fromLocal8Bit(argv[1]);
    const QString archive = QString::fromLocal8Bit(argv[2]);
    try {
        // The catalogue is loaded and the factory registered before the first example, as
        // SaveExample relies on both.
        NmdCatalogue = std::make_unique<TnmdCatalogus>(catalogue);
        NmdCatalogue->Load();
        TFactory::Register();
        QStringList files, items;
        // Each round adds one entry to both lists, which keeps them in step for WriteArchive:
        // "Rijtjeswoning" gives the item "Rijtjeswoning.lumo" and a file of that name in the
        // temporary folder.
        for (const TExample *example : kExamples) {
            const QString item = QString::fromUtf8(example->Name) + QStringLiteral(".lumo");
            const QString file = QDir(work.path()).filePath(item);
            SaveExample(*example, file);
            files << file;
            items << item;
        }
        // Checked after all examples and before packing, so a message raised by any of them
        // prevents the archive from being written. Only the first one is reported.
        if (!nobody.AskedMessages().isEmpty())
            Fail(QStringLiteral("unexpected message: %1").arg(nobody.AskedMessages().first().Body));
        WriteArchive(archive, files, items);
    } catch (const EVdException &e) {
        Fail(e.Message());
    }
    SetDialogScript(nullptr);
    // The catalogue is global and would otherwise live on past main; here it is released while the
    // application object still exists.
    NmdCatalogue.reset();
    return 0;
}
