// VdResultaten.cpp
#include "results/VdResultaten.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdNodeLinks.h"
#include "energy/VdResDataEn.h"
#include "results/VdFResBaseForm.h"
#include "results/VdFResEn_Geb.h"
#include "results/VdFResEn_Wijk.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResMob_Geb.h"
#include "results/VdFResMob_Wijk.h"
#include "results/VdFResWat_Geb.h"
#include "results/VdFResWat_Wijk.h"
#include "results/VdFResWijk.h"

#include <typeinfo>
#include <utility>

// Shows design results against reference results for the result nodes of a neighbourhood or
// building, on singleton forms that nodes share. A node binds itself to its form; FillFormWith
// then checks the form and both data objects, names the panels, lets the base FillForm dock the
// effects form and create the charts, has the node fill its own tables and finally fills the
// graphs. A shared form holds the figures of the node that filled it last, so the Excel export
// refills it before reading its grids back as tab-separated lines. Result data is held by plain
// pointer and not deleted here; the chart form is the one form a node deletes itself. Brother
// nodes are found through the parent neighbourhood or by position under the parent.
QPointer<Tfrm_ResMilieuEffect> frm_ResMilieuEffect;
QPointer<Tfrm_ResGebouw> frm_ResGebouw;
QPointer<Tfrm_ResWijk> frm_ResWijk;
QPointer<Tfrm_ResMat_Geb> frm_ResMat_Geb;
QPointer<Tfrm_ResMat_Wijk> frm_ResMat_Wijk;

namespace {

const QChar kTab = QLatin1Char('\t');

// A cell of a grid, empty outside it: a MIG grid may have fewer rows than its MIB partner.
QString CellOf(const TtolvernGrid *grid, int col, int row)
{
    // Rows count from 0, so row 3 of a MIG grid with three rows gives an empty text. The caller
    // still adds its tab, which keeps the columns behind it in place.
    if (!grid || col < 0 || row < 0 || col >= grid->ColCount() || row >= grid->RowCount())
        return QString();
    return grid->Cells(col, row);
}

// The width of the first grid stands for the whole list when the export pads its lines. A missing
// list or a missing first grid counts as 0 columns.
int ColCountOfFirst(const TRzGridList *list)
{
    const TtolvernGrid *grid = list ? list->RzGrid(0) : nullptr;
    return grid ? grid->ColCount() : 0;
}

// A null pointer and data of another kind both come out as null, so callers need one test for the
// two cases.
template <class T> T *DataAs(TResultData *data)
{
    return dynamic_cast<T *>(data);
}

} // namespace

// ---- TResultscenario
// ---------------------------------------------------------------------------------------

TResultscenario::TResultscenario(TDataNode *parent) : TScenario(parent)
{
    SetHelpContext(2000);
}

TResultscenario::~TResultscenario()
{
    // The chart form belongs to this node although its parent is the shared form. Without this it
    // would stay on that form after the node is gone.
    FreeGrafiekForm();
}

QString TResultscenario::ClassName() const
{
    return QStringLiteral("TResultscenario");
}

Tfrm_ResGrafiek *TResultscenario::GetGrafiekForm() const
{
    return Ffrm_ResGrafiek.data();
}

TBaseForm *TResultscenario::BindForm()
{
    return Form.data();
}

void TResultscenario::SetFormPanels(QWidget *grafiekParent, QWidget *milieuEffectParent)
{
    // Both panels are kept in a QPointer, so a panel destroyed together with its form reads as
    // null in FillForm instead of dangling.
    FGrafiekParent = grafiekParent;
    FMilieuEffectParent = milieuEffectParent;
}

void TResultscenario::FreeGrafiekForm()
{
    // Deleting null does nothing, so this may be called at any time, also when the chart form
    // already went with its parent form.
    delete Ffrm_ResGrafiek.data();
    Ffrm_ResGrafiek = nullptr;
}

void TResultscenario::ShowForm(QWidget *parent)
{
    // A node whose scenarios have not calculated yet has nothing to show; the status bar still follows the
    // selection.
    if (!HasResults()) {
        if (IInfoViewer *viewer = GetInfoViewer())
            viewer->SetViewInfoOnMainForm();
        return;
    }
    // The singleton may have been made or replaced after this node was constructed, so the node
    // binds again before the base class shows the form.
    BindForm();
    TScenario::ShowForm(parent);
}

void TResultscenario::CloseForm()
{
    // The charts go first, while the form they are a child of is still bound to the node.
    FreeGrafiekForm();
    TScenario::CloseForm();
}

void TResultscenario::FillForm()
{
    // Without an effects panel or an effects form this stops before the charts as well, so
    // CreateGraphs is not reached from here.
    if (!HasResults() || !FMilieuEffectParent || !frm_ResMilieuEffect)
        return;
    Tfrm_ResMilieuEffect *effects = frm_ResMilieuEffect.data();
    // There is one effects form for all nodes; docking moves it into this node's panel before it
    // gets this node's figures.
    DockResultForm(effects, FMilieuEffectParent);
    effects->SetMilieuEffecten(FResultDataOntw->GetMilieuEffect(), FResultDataRef->GetMilieuEffect(), false);
    // The last argument picks the page: false for the building's own figures, true for the index
    // pair. With half a pair the second page is not refilled.
    if (HasMIGPair())
        effects->SetMilieuEffecten(FResultDataMIGOntwerp->GetMilieuEffect(),
                                   FResultDataMIGReferentie->GetMilieuEffect(), true);
    // Every fill starts with the index page switched off. Building nodes switch it on later
    // through ShowMIGMIBFor, so this base step has to run before their own fill step.
    effects->MIGMIBshow(false);
    effects->show();
    if (FGrafiekParent) {
        // This is a virtual call: it reaches the subclass's CreateGraphs, which adds that node's
        // graphs. It leaves no chart form when no form is bound, hence the test that follows.
        CreateGraphs();
        if (Ffrm_ResGrafiek)
            DockResultForm(Ffrm_ResGrafiek.data(), FGrafiekParent);
    }
}

void TResultscenario::CreateGraphs()
{
    // Freeing first keeps one chart form per node; repeated fills would otherwise pile up children
    // on the shared form.
    FreeGrafiekForm();
    if (!Form)
        return;
    // The bound form becomes the parent, so Qt deletes the charts with it and the QPointer then
    // turns null.
    Ffrm_ResGrafiek = new Tfrm_ResGrafiek(Form.data());
    Ffrm_ResGrafiek->SetOntwRes(FResultDataOntw);
    Ffrm_ResGrafiek->SetRefRes(FResultDataRef);
}

void TResultscenario::FillGraphs() {}

void TResultscenario::InitNode(int imageId, const QString &description)
{
    SetImageId(imageId);
    SetDescription(description);
    // Called from the subclass's constructor, so the subclass's own form.
    BindForm();
}

// A missing singleton leaves the earlier binding as it was. The template bodies stand in this
// source file, so node classes that use them must be implemented here too, or the bodies must move
// to the header.
template <class F> TBaseForm *TResultscenario::BindSingleton(const QPointer<F> &singleton)
{
    if (singleton)
        Form = singleton.data();
    return Form.data();
}

void TResultscenario::CreateGraphsWith(const QStringList &graphs, bool useMIGPair)
{
    // The qualified name is needed: the overrides of CreateGraphs call this method, so a virtual
    // call here would recurse without end.
    TResultscenario::CreateGraphs();
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (!chart)
        return;
    for (const QString &graph : graphs)
        chart->AddGraphic(graph);
    // The base step has already set the node's own pair, and this replaces both halves together.
    // Only the presence of the pair counts here, not the environmental index setting.
    if (useMIGPair && HasMIGPair()) {
        chart->SetOntwRes(FResultDataMIGOntwerp);
        chart->SetRefRes(FResultDataMIGReferentie);
    }
}

template <class F> void TResultscenario::FillGraphsOf()
{
    // The cast gives null for an unbound form as well as for one of another class, and the graphs
    // then stay unfilled.
    auto *form = qobject_cast<F *>(Form.data());
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (form && chart)
        form->FillGraphs(*chart);
}

// The order matters. The panels must be named before the base FillForm reads them, that step must
// create the charts before FillGraphs looks for them, and fill must run in between because the
// graphs draw on what the form collected there.
template <class F, class D, class Fill> void TResultscenario::FillFormWith(Fill &&fill)
{
    auto *form = qobject_cast<F *>(BindForm());
    auto *ontw = DataAs<D>(FResultDataOntw);
    auto *ref = DataAs<D>(FResultDataRef);
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    // Called by its qualified name, since the virtual FillForm is the override that brought
    // control here and would loop.
    TResultscenario::FillForm();
    fill(*form, *ontw, *ref);
    FillGraphs();
}

bool TResultscenario::ExportResultsToExcel(QStringList &strings)
{
    if (!HasResults())
        return false;
    auto *form = qobject_cast<TResBaseForm *>(BindForm());
    if (!form)
        return false;
    // The virtual call puts this node's figures into the shared form; the grids read below may
    // have been filled by another node before.
    FillForm();
    // The MIG tables hold this node's figures only when the form filled them: with the pair present and
    // the environmental index on. Otherwise they still hold another node's.
    const bool mig = HasMIGPair() && FResultDataOntw->GetMilieuIndex();

    strings << QString() << QString();
    strings << form->ResultDescriptions();
    strings << QString();

    // Names.
    const int tableCols = ColCountOfFirst(form->GridType3());
    for (int i = 0; i < form->GridType1()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType1()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType1MIG() ? form->GridType1MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                for (int c = 0; c < migGrid->ColCount(); ++c)
                    line += CellOf(migGrid, c, r) + kTab;
                // This fills the rest of the index block. With one MIG name column and value
                // tables of 5 columns, the line has 1 + 6 = 7 tabs before the own names, equal to
                // the 5 + 2 tabs of a value line.
                line += QString(tableCols + 1, kTab);
            }
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab;
            strings << line;
        }
    }

    // Headers: a label, then every further cell followed by two tabs.
    const auto migHeader = [](const TtolvernGrid *migGrid, int r) {
        QString part = (r == 0 ? QStringLiteral("MIG") : CellOf(migGrid, 0, r)) + kTab;
        for (int c = 1; c < migGrid->ColCount(); ++c)
            part += CellOf(migGrid, c, r) + kTab + kTab;
        return part + kTab + kTab;
    };
    for (int i = 0; i < form->GridType2()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType2()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType2MIG() ? form->GridType2MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid)
                line += migHeader(migGrid, r);
            line += grid->Cells(0, r) + kTab;
            for (int c = 1; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab + kTab;
            strings << line;
        }
    }
    // Headers of the overview layout: columns 0 and 2 take one tab, the others two.
    for (int i = 0; i < form->GridType2a()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType2a()->RzGrid(i);
        // The overview headers take their index part from the same MIG list as the ordinary
        // headers, counted from 0 again.
        const TtolvernGrid *migGrid = form->GridType2MIG() ? form->GridType2MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                line += migHeader(migGrid, r);
                // No tab follows, so this text shares a spreadsheet cell with whatever column 0 of
                // the own grid holds.
                if (r == 0)
                    line += QStringLiteral("MIB");
            }
            // Four cells a, b, c and d are followed by 1, 2, 1 and 2 tabs, so they land in
            // spreadsheet columns 1, 2, 4 and 5 of this block.
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + ((c == 0 || c == 2) ? QString(kTab) : QString(2, kTab));
            strings << line;
        }
    }

    // Value tables; money texts lose their dash decimals, except on the very first line (the captions).
    const int migTableCols = ColCountOfFirst(form->GridType3MIG());
    // The flag spans all tables, not each one: only the first line of the first table that has
    // rows keeps its text as it is.
    bool firstLine = true;
    for (int i = 0; i < form->GridType3()->Count(); ++i) {
        const TtolvernGrid *grid = form->GridType3()->RzGrid(i);
        const TtolvernGrid *migGrid = form->GridType3MIG() ? form->GridType3MIG()->RzGrid(i) : nullptr;
        for (int r = 0; r < grid->RowCount(); ++r) {
            QString line;
            if (mig && migGrid) {
                for (int c = 0; c < migTableCols; ++c)
                    line += CellOf(migGrid, c, r) + kTab;
                line += QString(2, kTab);
            }
            for (int c = 0; c < grid->ColCount(); ++c)
                line += grid->Cells(c, r) + kTab;
            strings << (firstLine ? line : StripDashDecimals(line));
            firstLine = false;
        }
    }

    form->ExpExtraGridsToExcel(strings);
    strings << QString() << QString();
    // The index page goes along only when the form filled it for this node and the node type
    // exports it; the mobility nodes of a building decline.
    if (frm_ResMilieuEffect)
        frm_ResMilieuEffect->ExportToExcel(strings, mig && ExportsMIGEffects());
    // FillForm above may have made a chart form as a side effect, and the exported text does not
    // need it.
    FreeGrafiekForm();
    return true;
}

// ---- TResultWijk
// -------------------------------------------------------------------------------------------

namespace {

// A cross-cast: the parent is known as a TDataNode and is asked whether it also implements
// IWijkNodes. A parent that does not, or no parent, gives null, and the brother lookups pass that
// on.
IWijkNodes *WijkOf(const TDataNode *node)
{
    return node ? dynamic_cast<IWijkNodes *>(node->GetParent()) : nullptr;
}

// A missing brother, a negative index and an index equal to the kid count all give null, so the
// module lookups need no checks of their own.
TDataNode *KidAt(TDataNode *node, int index)
{
    if (!node || index < 0 || index >= node->GetKidList().Count())
        return nullptr;
    return node->GetKidList().DataNodes(index);
}

} // namespace

QString TResultWijk::ClassName() const
{
    return QStringLiteral("TResultWijk");
}

TDataNode *TResultWijk::GetOntwBrother()
{
    IWijkNodes *wijk = WijkOf(this);
    return wijk ? wijk->GetOntwerpScenario() : nullptr;
}

TDataNode *TResultWijk::GetRefBrother()
{
    IWijkNodes *wijk = WijkOf(this);
    return wijk ? wijk->GetReferentieScenario() : nullptr;
}

TDataNode *TResultWijk::GetResBrother()
{
    IWijkNodes *wijk = WijkOf(this);
    return wijk ? wijk->GetResultaatNode() : nullptr;
}

TDataNode *TResultWijk::GetOntwBrooModule(int aModuleIndex)
{
    return KidAt(GetOntwBrother(), aModuleIndex);
}

TDataNode *TResultWijk::GetRefBrooModule(int aModuleIndex)
{
    return KidAt(GetRefBrother(), aModuleIndex);
}

TDataNode *TResultWijk::GetResBrooModule(int aModuleIndex)
{
    return KidAt(GetResBrother(), aModuleIndex);
}

// ---- TResult_Wijk
// ------------------------------------------------------------------------------------------

TResult_Wijk::TResult_Wijk(TDataNode *parent) : TResultWijk(parent)
{
    // The bare name goes in, because SetDescription adds the prefix itself. InitNode is not used
    // here, since the kids have to be inserted as well.
    SetDescription(parent ? parent->GetDescription() : QString());
    SetImageId(20);
    Insert();
    BindForm();
}

QString TResult_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Wijk");
}

void TResult_Wijk::SetDescription(const QString &value)
{
    // Pass the name without the prefix: a description read back from this node and set again would
    // get the word twice.
    TResultWijk::SetDescription(QStringLiteral("Resultaat %1").arg(value));
}

TBaseForm *TResult_Wijk::BindForm()
{
    return BindSingleton(frm_ResWijk);
}

// The order fixes the positions 0 to 3, and module brothers are looked up by position. It
// therefore has to match the order of the modules under the design and reference scenarios.
void TResult_Wijk::Insert()
{
    InsertKid(std::make_unique<TResult_Mat_wijk>(this));
    InsertKid(std::make_unique<TResult_En_Wijk>(this));
    InsertKid(std::make_unique<TResult_Wat_Wijk>(this));
    InsertKid(std::make_unique<TResult_Mob_Wijk>(this));
}

void TResult_Wijk::FillForm()
{
    FillFormWith<Tfrm_ResWijk, TResultDataGebouw>(
        [](Tfrm_ResWijk &form, TResultDataGebouw &ontw, TResultDataGebouw &ref) {
            form.FillResults(ontw, ref);
        });
}

void TResult_Wijk::CreateGraphs()
{
    CreateGraphsWith({kGraphIndexPerModule}, false);
}

void TResult_Wijk::FillGraphs()
{
    auto *form = qobject_cast<Tfrm_ResWijk *>(Form.data());
    if (!form)
        return;
    // Without charts nothing takes up the index values gathered on the shared form, so they are
    // cleared here and do not linger into a later fill.
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm())
        form->FillGraphs(*chart);
    else
        form->IndexValues().clear();
}

// ---- TResultModule
// -----------------------------------------------------------------------------------------

TResultModule::TResultModule(TDataNode *parent) : TResultscenario(parent) {}

QString TResultModule::ClassName() const
{
    return QStringLiteral("TResultModule");
}

// The parent resolves the lookup through its own override. For the mobility node at position 3 of
// a neighbourhood, TResultWijk::GetOntwBrooModule(3) gives kid 3 of the design scenario.
TDataNode *TResultModule::GetOntwBrother()
{
    return BrotherModule(&TDataNode::GetOntwBrooModule);
}

TDataNode *TResultModule::GetRefBrother()
{
    return BrotherModule(&TDataNode::GetRefBrooModule);
}

TDataNode *TResultModule::GetResBrother()
{
    return BrotherModule(&TDataNode::GetResBrooModule);
}

// ---- Module result nodes of a neighbourhood
// ----------------------------------------------------------------

TResult_Mat_wijk::TResult_Mat_wijk(TDataNode *parent) : TResultModule(parent)
{
    InitNode(29, QStringLiteral("Resultaat materiaal"));
}

QString TResult_Mat_wijk::ClassName() const
{
    return QStringLiteral("TResult_Mat_wijk");
}

TBaseForm *TResult_Mat_wijk::BindForm()
{
    return BindSingleton(frm_ResMat_Wijk);
}

void TResult_Mat_wijk::FillForm()
{
    // The data must be of the neighbourhood's materials kind; building data under this node fails
    // the cast, and the form is then left untouched.
    FillFormWith<Tfrm_ResMat_Wijk, TResultDataMatWyk>(
        [](Tfrm_ResMat_Wijk &form, TResultDataMatWyk &ontw, TResultDataMatWyk &ref) {
            form.FillResults(ontw, ref);
        });
}

void TResult_Mat_wijk::CreateGraphs()
{
    // Neighbourhood modules pass false, so their charts stay with the node's own design and
    // reference even if an index pair were assigned.
    CreateGraphsWith({kGraphIndexGebouwen, kGraphMilieuEffect}, false);
}

void TResult_Mat_wijk::FillGraphs()
{
    FillGraphsOf<Tfrm_ResMat_Wijk>();
}

TResult_En_Wijk::TResult_En_Wijk(TDataNode *parent) : TResultModule(parent)
{
    InitNode(28, QStringLiteral("Resultaat energie"));
}

QString TResult_En_Wijk::ClassName() const
{
    return QStringLiteral("TResult_En_Wijk");
}

TBaseForm *TResult_En_Wijk::BindForm()
{
    return BindSingleton(frm_ResEn_Wijk);
}

void TResult_En_Wijk::FillForm()
{
    // The lambda runs after the effects form is docked and before the graphs are filled, so it
    // need only fill the energy tables.
    FillFormWith<Tfrm_ResEn_Wijk, TResultDataEnWyk>(
        [](Tfrm_ResEn_Wijk &form, TResultDataEnWyk &ontw, TResultDataEnWyk &ref) {
            form.FillResults(ontw, ref);
        });
}

void TResult_En_Wijk::CreateGraphs()
{
    CreateGraphsWith({kGraphIndexGebouwen, kGraphMilieuEffect}, false);
}

void TResult_En_Wijk::FillGraphs()
{
    FillGraphsOf<Tfrm_ResEn_Wijk>();
}

TResult_Wat_Wijk::TResult_Wat_Wijk(TDataNode *parent) : TResultModule(parent)
{
    InitNode(27, QStringLiteral("Resultaat water"));
}

QString TResult_Wat_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Wat_Wijk");
}

TBaseForm *TResult_Wat_Wijk::BindForm()
{
    return BindSingleton(frm_ResWat_Wijk);
}

void TResult_Wat_Wijk::FillForm()
{
    FillFormWith<Tfrm_ResWat_Wijk, TResultDataWatWyk>(
        [](Tfrm_ResWat_Wijk &form, TResultDataWatWyk &ontw, TResultDataWatWyk &ref) {
            form.FillResults(ontw, ref);
        });
}

void TResult_Wat_Wijk::CreateGraphs()
{
    CreateGraphsWith({kGraphIndexGebouwen, kGraphMilieuEffect}, false);
}

void TResult_Wat_Wijk::FillGraphs()
{
    FillGraphsOf<Tfrm_ResWat_Wijk>();
}

TResult_Mob_Wijk::TResult_Mob_Wijk(TDataNode *parent) : TResultModule(parent)
{
    InitNode(30, QStringLiteral("Resultaat mobiliteit"));
}

QString TResult_Mob_Wijk::ClassName() const
{
    return QStringLiteral("TResult_Mob_Wijk");
}

TBaseForm *TResult_Mob_Wijk::BindForm()
{
    return BindSingleton(frm_ResMob_Wijk);
}

void TResult_Mob_Wijk::FillForm()
{
    FillFormWith<Tfrm_ResMob_Wijk, TResultDataMobWyk>(
        [](Tfrm_ResMob_Wijk &form, TResultDataMobWyk &ontw, TResultDataMobWyk &ref) {
            form.FillResults(ontw, ref);
        });
}

void TResult_Mob_Wijk::CreateGraphs()
{
    CreateGraphsWith({kGraphIndexGebouwen, kGraphMilieuEffect}, false);
}

void TResult_Mob_Wijk::FillGraphs()
{
    FillGraphsOf<Tfrm_ResMob_Wijk>();
}

// ---- Module result nodes of a building
// ---------------------------------------------------------------------

namespace {

// The building's index-calculation pair as result data of kind D; null where missing or of another kind.
template <class D> std::pair<D *, D *> MIGPairAs(const TResultscenario &node)
{
    // The design half comes first, the reference half second. Each is cast on its own, so one may
    // be null while the other is not.
    return {DataAs<D>(node.GetResultDataGebrGebOntw()), DataAs<D>(node.GetResultDataGebrGebRef())};
}

// The effects form shows the index page beside the building's own when the pair is there and the
// environmental index is on.
template <class D> void ShowMIGMIBFor(const D &ontw, const std::pair<D *, D *> &mig)
{
    // HasMIGPair tests only for presence, while this pair has also passed the cast to the module's
    // data kind. Call it after the base FillForm, which switches the page off.
    if (mig.first && mig.second && ontw.GetMilieuIndex() && frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(true);
}

} // namespace

TResultMateriaalGebouw::TResultMateriaalGebouw(TDataNode *parent) : TResultModule(parent)
{
    InitNode(29, QStringLiteral("Resultaat materiaal"));
}

QString TResultMateriaalGebouw::ClassName() const
{
    return QStringLiteral("TResultMateriaalGebouw");
}

TBaseForm *TResultMateriaalGebouw::BindForm()
{
    return BindSingleton(frm_ResMat_Geb);
}

void TResultMateriaalGebouw::FillForm()
{
    FillFormWith<Tfrm_ResMat_Geb, TResultDataMatGeb>(
        [this](Tfrm_ResMat_Geb &form, TResultDataMatGeb &ontw, TResultDataMatGeb &ref) {
            // Either half may be null here; both are handed on as they are, and the second page is
            // shown only for a complete pair.
            const auto mig = MIGPairAs<TResultDataMatGeb>(*this);
            form.FillResults(ontw, ref, mig.first, mig.second);
            ShowMIGMIBFor(ontw, mig);
        });
}

void TResultMateriaalGebouw::CreateGraphs()
{
    // Passing true lets the charts compare the index pair instead of the building's own figures
    // when that pair is present.
    CreateGraphsWith({kGraphMKPerBouwdeel, kGraphMilieuEffect}, true);
}

void TResultMateriaalGebouw::FillGraphs()
{
    FillGraphsOf<Tfrm_ResMat_Geb>();
}

bool TResultMateriaalGebouw::FillLUMOResults()
{
    auto *form = qobject_cast<Tfrm_ResMat_Geb *>(BindForm());
    auto *ontw = DataAs<TResultDataMatGeb>(GetResultDataOntw());
    // The pop-up tables use the design alone, but the base FillForm also needs the reference to
    // fill the effects.
    auto *ref = DataAs<TResultDataMatGeb>(GetResultDataRef());
    if (!form || !ontw || !ref)
        return false;
    // The effects, but no charts.
    SetFormPanels(nullptr, form->pnlMilieuEffctParent());
    // The qualified call runs the base step alone; the virtual one would fill the ordinary
    // materials tables and make charts.
    TResultModule::FillForm();
    form->FillLUMOResults(*ontw);
    if (frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(false);
    return true;
}

namespace {

// The kind the building gave its module result nodes; before it did, the kind the node's class is for.
TGebouwType KindOf(const TResultModule &node)
{
    // A kind that was set wins over the class. Without one, a TResult_Wat_U node counts as UN,
    // while TResult_En_WN, TResult_Wat_W and TResult_Mob_W match no test and end at WN.
    if (node.GetGebType() != TGebouwType::None)
        return node.GetGebType();
    if (dynamic_cast<const TResult_En_WO *>(&node))
        return TGebouwType::WO;
    if (dynamic_cast<const TResult_En_UN *>(&node))
        return TGebouwType::UN;
    if (dynamic_cast<const TResult_En_UO *>(&node))
        return TGebouwType::UO;
    if (dynamic_cast<const TResult_Wat_U *>(&node) || dynamic_cast<const TResult_Mob_U *>(&node))
        return TGebouwType::UN;
    return TGebouwType::WN;
}

} // namespace

TResultEnergieGebouw::TResultEnergieGebouw(TDataNode *parent) : TResultModule(parent)
{
    // While this constructor runs, the virtual BindForm resolves to this class even for a
    // TResult_En_WO, so the more specific energy classes get the same form.
    InitNode(28, QStringLiteral("Resultaat energie"));
}

QString TResultEnergieGebouw::ClassName() const
{
    return QStringLiteral("TResultEnergieGebouw");
}

void TResultEnergieGebouw::CreateGraphs()
{
    CreateGraphsWith({kGraphElektriciteitsGebruik, kGraphGasGebruik, kGraphWarmteGebruik, kGraphMilieuEffect},
                     true);
}

TBaseForm *TResultEnergieGebouw::BindForm()
{
    return BindSingleton(frm_ResEn_Geb);
}

void TResultEnergieGebouw::FillForm()
{
    FillFormWith<Tfrm_ResEn_Geb, TResultDataEnGeb>(
        [this](Tfrm_ResEn_Geb &form, TResultDataEnGeb &ontw, TResultDataEnGeb &ref) {
            const auto mig = MIGPairAs<TResultDataEnGeb>(*this);
            // The kind travels along with the data because one energy form serves all building
            // kinds.
            form.FillResults(KindOf(*this), ontw, ref, mig.first, mig.second);
            ShowMIGMIBFor(ontw, mig);
        });
}

void TResultEnergieGebouw::FillGraphs()
{
    FillGraphsOf<Tfrm_ResEn_Geb>();
}

TResultWaterGebouw::TResultWaterGebouw(TDataNode *parent) : TResultModule(parent)
{
    InitNode(27, QStringLiteral("Resultaat water"));
}

QString TResultWaterGebouw::ClassName() const
{
    return QStringLiteral("TResultWaterGebouw");
}

void TResultWaterGebouw::CreateGraphs()
{
    CreateGraphsWith({kGraphMilieuEffect}, true);
}

TBaseForm *TResultWaterGebouw::BindForm()
{
    return BindSingleton(frm_ResWat_Geb);
}

void TResultWaterGebouw::FillForm()
{
    FillFormWith<Tfrm_ResWat_Geb, TResultDataWatGeb>(
        [this](Tfrm_ResWat_Geb &form, TResultDataWatGeb &ontw, TResultDataWatGeb &ref) {
            const auto mig = MIGPairAs<TResultDataWatGeb>(*this);
            // FillResults does not receive the kind here, so it is set first; otherwise the shared
            // form would still work with the kind of the node it showed before.
            form.SetGebType(KindOf(*this));
            form.FillResults(ontw, ref, mig.first, mig.second);
            ShowMIGMIBFor(ontw, mig);
        });
}

void TResultWaterGebouw::FillGraphs()
{
    FillGraphsOf<Tfrm_ResWat_Geb>();
}

TResultMobiliteitGebouw::TResultMobiliteitGebouw(TDataNode *parent) : TResultModule(parent)
{
    InitNode(30, QStringLiteral("Resultaat mobiliteit"));
}

QString TResultMobiliteitGebouw::ClassName() const
{
    return QStringLiteral("TResultMobiliteitGebouw");
}

void TResultMobiliteitGebouw::CreateGraphs()
{
    // Mobility is not part of the index calculation: its charts keep the building's own pair.
    CreateGraphsWith({kGraphGemRittenMob, kGraphGemAfstandMob, kGraphMilieuEffect}, false);
}

TBaseForm *TResultMobiliteitGebouw::BindForm()
{
    return BindSingleton(frm_ResMob_Geb);
}

void TResultMobiliteitGebouw::FillForm()
{
    FillFormWith<Tfrm_ResMob_Geb, TResultDataMobGeb>(
        [this](Tfrm_ResMob_Geb &form, TResultDataMobGeb &ontw, TResultDataMobGeb &ref) {
            // No index pair is passed and the index page is not switched on, so the effects form
            // stays on the building's own page, as the base FillForm left it.
            form.FillResults(KindOf(*this), ontw, ref);
        });
}

void TResultMobiliteitGebouw::FillGraphs()
{
    // The graphs draw on the mobility form that the fill step has just completed; without a chart
    // form this does nothing.
    FillGraphsOf<Tfrm_ResMob_Geb>();
}
