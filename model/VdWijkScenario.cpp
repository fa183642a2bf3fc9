// VdWijkScenario.cpp
#include "model/VdWijkScenario.h"

#include "core/VdNodeClipboard.h"

#include "energy/VdEnWijk.h"

#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdNodeCast.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnModule.h"
#include "energy/VdResDataEn.h"
#include "model/VdFNewGebouwWijkSen.h"
#include "model/VdFWizardNMD.h"
#include "model/VdGebouw.h"
#include "model/VdGebouwList.h"
#include "model/VdGebouwW.h"
#include "model/VdWijk.h"
#include "core/VdMobData.h"
#include "modules/VdMobModuleWijk.h"
#include "modules/VdWatModule.h"

#include "controls/C_Edit.h"

#include <QBuffer>

namespace {

// Heads the design and reference subtrees of a neighbourhood: four fixed module kids, followed by
// one scenario kid for each building. The shared base does the work for both sides, and the side
// classes supply BuildingScenario, which picks the building's node for that side. The user
// interface classes add tree actions and bind the grid form to them, so an event in the grid is
// resolved to a building index, changes the building and ends in a refreshed tree or calculation.
// Actions have to be registered before the form is bound, because binding looks them up by name.
const QString kHeadWijkScenario = QStringLiteral("TWijkScenario");

// A null node, a negative index or an index past the end all give null, so calls can be chained
// without checks. Kid 4 of a head without buildings, for example, is null.
TDataNode *KidAt(const TDataNode *node, int index)
{
    if (!node || index < 0 || index >= node->GetKidList().Count())
        return nullptr;
    return node->GetKidList().DataNodes(index);
}

// Answers null for a null node as well as for a node whose result data is of another type; callers
// count such a module as zero.
const TResultData *ResultOf(const TDataNode *node)
{
    return node ? node->ResultDataAs<TResultData>() : nullptr;
}

// The grid names the building's own kind: an existing building is not shown as a new one.
QString CategorieOf(const TGebouw *building)
{
    // The building type serves as index into the category list; a type outside the list gives an
    // empty text instead of an out-of-range access.
    const int type = static_cast<int>(building->GetGebruiksFunctie()->GetGebouwType());
    return type >= 0 && type < GebouwCategorieList().size() ? GebouwCategorieList().at(type) : QString();
}

// Null when the node has no form or a form of another class, so each user of the grid has to test
// the answer.
Tfrm_WijkScenario *GridForm(const TDataNode *node)
{
    return qobject_cast<Tfrm_WijkScenario *>(node->Form.data());
}

// The form's event raises the node's action of that name; an action the node lacks leaves it unassigned.
TBaseForm::TNotifyEvent ActionEvent(const TDataNode *node, const QString &name)
{
    // The name is the key: it has to match the name given to AddNewAction to the letter, otherwise
    // the form event stays empty.
    const TNotifyEvent handler =
        node->GetActionList() ? node->GetActionList()->GetActionFunctionByName(name) : TNotifyEvent();
    if (!handler)
        return nullptr;
    // The handler is captured by value, so the form event does not depend on the action list entry
    // it was found in.
    return [handler](TBaseForm *sender) { handler(sender); };
}

} // namespace

// ---- TWijkScenario
// -----------------------------------------------------------------------------------------

TWijkScenario::TWijkScenario(TDataNode *parent) : TScenario(parent)
{
    // A default that the design side replaces with its own help context in its constructor.
    SetHelpContext(1001);
    Form = frm_WijkScenario;
    SetResultData(std::make_unique<TResultDataWijk>());
}

// Both sides answer the same name, and it is also the section head in the stream. That lets the
// stored form of one side be read into the other.
QString TWijkScenario::ClassName() const
{
    return kHeadWijkScenario;
}

// The parent is tested at run time: a scenario without a neighbourhood above it gets null here,
// and the methods that build on it then do nothing or give an empty answer.
TWijk *TWijkScenario::GetWijk() const
{
    return dynamic_cast<TWijk *>(GetParent());
}

TGebouwList *TWijkScenario::GetGebouwList() const
{
    TWijk *wijk = GetWijk();
    return wijk ? wijk->GetGebouwListPtr() : nullptr;
}

// Depends on the order in Insert: materials 0, energy 1, water 2, mobility 3.
TDataNode *TWijkScenario::GetEnWijkModule() const
{
    return KidAt(this, 1);
}

TMob_Wijk *TWijkScenario::GetMobWijkModule() const
{
    return dynamic_cast<TMob_Wijk *>(KidAt(this, 3));
}

// Derived by subtraction: 7 kids with 3 buildings in the list leave 4 modules. This holds only
// while every building in the list has exactly one kid under this head, so list and kids must be
// changed together.
int TWijkScenario::WijkModuleCount() const
{
    const TGebouwList *list = GetGebouwList();
    return GetKidList().Count() - (list ? list->Count() : 0);
}

// The order is fixed: the module getters, Calculate and the stream all address these kids by
// position. The constructors of the two sides call this, so the modules precede any building
// scenario.
void TWijkScenario::Insert()
{
    InsertKid(std::make_unique<TMatModule_Wijk>(this));
    InsertKid(std::make_unique<TENWijk_UI>(this));
    InsertKid(std::make_unique<TWatWijk>(this));
    InsertKid(std::make_unique<TMob_Wijk_UI>(this));
}

// Passes the value to the four modules only; building scenarios keep their own visibility.
void TWijkScenario::SetVisible(bool value)
{
    for (int i = 0; i < kWijkModuleCount; ++i)
        if (TDataNode *kid = KidAt(this, i))
            kid->SetVisible(value);
    TWijk *wijk = GetWijk();
    // Works one way: a visible scenario makes a hidden neighbourhood visible, but hiding the
    // scenario does not hide the neighbourhood. The test reads GetVisible rather than the value
    // passed in.
    if (GetVisible() && wijk && !wijk->GetVisible())
        wijk->SetVisible(true);
}

// Without a grid form there is nothing to validate, so the answer is true.
bool TWijkScenario::ReadForm()
{
    Tfrm_WijkScenario *form = GridForm(this);
    return form ? form->Validate() : true;
}

// Writes the node's own data, the module count and the modules, in the order ReadFromStream
// expects. Building scenarios are left out of this section.
void TWijkScenario::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kHeadWijkScenario, QString());
    TDataNode::WriteToStream(writer);
    const int count = WijkModuleCount();
    writer.WriteInteger(count, QStringLiteral("NrOfWijkModules"));
    for (int i = 0; i < count; ++i)
        KidAt(this, i)->WriteToStream(writer);
    writer.EndSection();
}

// Reads into the module kids that the constructor already made; it creates none. The steps have to
// mirror WriteToStream exactly.
void TWijkScenario::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadWijkScenario);
    TDataNode::ReadFromStream(reader, magicCookie);
    int32_t count = 0;
    // The number has to be read to move the stream past it, although the loop below does not use
    // it.
    reader.ReadInteger(count, QStringLiteral("NrOfWijkModules"));
    // Always the four neighbourhood modules, whatever number was stored.
    for (int i = 0; i < kWijkModuleCount; ++i)
        if (TDataNode *kid = KidAt(this, i))
            kid->ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

// The three brother methods reach the heads of the other trees through the shared neighbourhood.
// Asked on the design side, this one answers the node itself.
TDataNode *TWijkScenario::GetOntwBrother()
{
    TWijk *wijk = GetWijk();
    return wijk ? wijk->GetOntwerp() : nullptr;
}

TDataNode *TWijkScenario::GetRefBrother()
{
    TWijk *wijk = GetWijk();
    return wijk ? wijk->GetReferentie() : nullptr;
}

TDataNode *TWijkScenario::GetResBrother()
{
    TWijk *wijk = GetWijk();
    return wijk ? wijk->GetResultaat() : nullptr;
}

// The same index means the same module or building under each head, so a module can find its
// counterpart by its own position. A missing head or kid gives null.
TDataNode *TWijkScenario::GetOntwBrooModule(int aModuleIndex)
{
    return KidAt(GetOntwBrother(), aModuleIndex);
}

TDataNode *TWijkScenario::GetRefBrooModule(int aModuleIndex)
{
    return KidAt(GetRefBrother(), aModuleIndex);
}

TDataNode *TWijkScenario::GetResBrooModule(int aModuleIndex)
{
    return KidAt(GetResBrother(), aModuleIndex);
}

// Runs the inherited calculation first, then gathers the module results into the neighbourhood's
// result. The module costs are read from their result data, so they must be up to date by then.
void TWijkScenario::Calculate()
{
    TScenario::Calculate();
    TWijk *wijk = GetWijk();
    // For a hidden neighbourhood the totals below keep their earlier values.
    if (wijk && !wijk->GetVisible())
        return;
    auto *result = ResultDataAs<TResultDataGebouw>();
    if (!result)
        return;
    result->SetDescription(GetDescription());
    // Cleared first because the loop at the end adds to it; without this each recalculation would
    // count the modules once more.
    result->GetMilieuEffect().ClearMilieuEffect();
    const TResultData *mat = ResultOf(KidAt(this, 0));
    const TResultData *en = ResultOf(KidAt(this, 1));
    const TResultData *wat = ResultOf(KidAt(this, 2));
    const TResultData *mob = ResultOf(KidAt(this, 3));
    // A module without result data counts as 0, so a cost from an earlier calculation cannot
    // linger.
    result->SetKostenMat(mat ? mat->GetMilieuKostTot() : 0.0);
    result->SetKostenEn(en ? en->GetMilieuKostTot() : 0.0);
    result->SetKostenWat(wat ? wat->GetMilieuKostTot() : 0.0);
    result->SetKostenMob(mob ? mob->GetMilieuKostTot() : 0.0);
    // Mobility counts in KostenMob only: the neighbourhood index rests on materials, energy and water.
    for (const TResultData *module : {mat, en, wat})
        if (module)
            result->SumMilieuEffect(module->GetMilieuEffect());
}

// Gives one plain record per building scenario kid. Hidden buildings are included with their
// Visible flag, unlike in GridRows, so the reader has to filter them.
std::vector<TWijkGebouwScenario> TWijkScenario::GetWijkGebouwScenarios() const
{
    std::vector<TWijkGebouwScenario> scenarios;
    // Starts after the modules; kids that are not building scenarios are skipped by the cast
    // below.
    const int first = WijkModuleCount();
    for (int i = first; i < GetKidList().Count(); ++i) {
        const auto *scenario = NodeCast<const TGebouwScenario>(KidAt(this, i));
        if (!scenario)
            continue;
        TWijkGebouwScenario item;
        // Everything that is not a home scenario is classed as Utiliteit.
        item.Soort = NodeCast<const TGebouwScenarioW>(scenario)
                         ? TWijkGebouwScenario::TSoort::Woning
                         : TWijkGebouwScenario::TSoort::Utiliteit;
        item.Descr = scenario->GetDescription();
        item.Visible = scenario->GetVisible();
        item.Cnt = scenario->GetBuildingCount();
        // The head count is filled in only for scenarios that offer the water interface; for
        // others the field keeps its initial value.
        if (const auto *water = NodeCast<const IWatGebouwScenario>(scenario))
            item.PeopleCnt = water->GetWatBron()->GetWatPeopleCount();
        // A pointer into the module's own result data, not a copy: the list must not be used after
        // the building has been removed.
        item.MatResultData = ResultOf(scenario->GetMatModule());
        scenarios.push_back(item);
    }
    return scenarios;
}

// Builds the rows from the building list, leaving out buildings hidden on this side. Row number
// and building index can therefore differ.
QList<TWijkGridData> TWijkScenario::GridRows() const
{
    QList<TWijkGridData> rows;
    const TGebouwList *list = GetGebouwList();
    if (!list)
        return rows;
    for (int i = 0; i < list->Count(); ++i) {
        const TGebouw *building = list->GetGebouw(i);
        const TDataNode *scenario = BuildingScenario(building);
        if (!scenario || !scenario->GetVisible())
            continue;
        TWijkGridData row;
        // Keeps the position in the building list. With buildings 0, 1 and 2 and building 0
        // hidden, the rows carry 1 and 2, so row 0 stands for building 1.
        row.GebouwIndex = i;
        // Longer descriptions are cut to 255 characters for the grid only; the scenario keeps the
        // full text.
        row.Omschrijving = scenario->GetDescription().left(255);
        if (const auto *gs = dynamic_cast<const TGebouwScenario *>(scenario))
            row.Aantal = gs->GetBuildingCount();
        row.Categorie = CategorieOf(building);
        rows << row;
    }
    return rows;
}

void TWijkScenario::FillGrid()
{
    if (Tfrm_WijkScenario *form = GridForm(this))
        form->SetGridData(GridRows());
}

// The common end of every insertion and duplication. Both sides first settle visibility and
// descriptions in their own version and then call this one, so that tree and calculation see the
// final state.
void TWijkScenario::AfterInsertBuilding()
{
    if (GetKidList().Count() > 0) {
        // A new building's scenario is the last kid, so only that branch is filled, and only when
        // it is shown in a tree.
        TDataNode *last = GetKidList().Last();
        if (last->GetTreeView())
            last->FillTreeView(nullptr);
    }
    if (GetTreeView())
        SetActiveNode(this);
    // Has to come before the calculation below, so that the new building is computed with the
    // neighbourhood's mobility data.
    if (TMob_Wijk *mob = GetMobWijkModule())
        mob->WijkDataToWoning();
    CalculateAll();
}

// Answers null for any index outside the list, including the -1 that LastBuilding passes for an
// empty list.
TGebouw *TWijkScenario::BuildingAt(int gebouwIndex) const
{
    const TGebouwList *list = GetGebouwList();
    return list && gebouwIndex >= 0 && gebouwIndex < list->Count() ? list->GetGebouw(gebouwIndex) : nullptr;
}

TGebouw *TWijkScenario::LastBuilding() const
{
    const TGebouwList *list = GetGebouwList();
    return list ? BuildingAt(list->Count() - 1) : nullptr;
}

// Leaves the removal to the building's scenario node. An invalid index gives a null scenario and
// nothing happens.
void TWijkScenario::DeleteBuilding(int gebouwIndex)
{
    if (auto *scenario = dynamic_cast<TGebouwScenario *>(BuildingScenario(BuildingAt(gebouwIndex))))
        scenario->DeleteGebouwInTree();
}

// Appends a fresh building of the same kind and fills it from the source. With 3 buildings,
// duplicating index 0 puts the copy at index 3, which is why LastBuilding finds it.
void TWijkScenario::DuplicateBuilding(int gebouwIndex)
{
    TWijk *wijk = GetWijk();
    TGebouw *source = BuildingAt(gebouwIndex);
    if (!wijk || !source || !wijk->DuplicateBuilding(gebouwIndex))
        return;
    TGebouw *copy = LastBuilding();
    TDataNode *from = BuildingScenario(source);
    TDataNode *to = BuildingScenario(copy);
    // Copies the scenario of this side only; the copy's scenario on the other side is not filled
    // here.
    if (from && to)
        CopyThroughBinStream(*from, *to);
    // The use function belongs to the building and not to the scenario, so it is carried over
    // separately.
    copy->SetGebruiksFunctie(*source->GetGebruiksFunctie());
    FinishDuplicate();
}

// Expects the copy to be the last building in the list, so nothing may be appended between
// duplicating and this call.
void TWijkScenario::FinishDuplicate()
{
    TGebouw *copy = LastBuilding();
    if (!copy)
        return;
    const QString &prefix = kKopieVanPrefix;
    // All three nodes get the prefix, also the one that is hidden afterwards, so that the trees
    // agree on the name.
    for (TDataNode *node :
         {static_cast<TDataNode *>(copy->GetOntwerp()), static_cast<TDataNode *>(copy->GetReferentie()),
          static_cast<TDataNode *>(copy->GetResultaat())})
        if (node)
            node->SetDescription(prefix + node->GetDescription());
    AfterInsertBuilding();
}

void TWijkScenario::InsertWN(QObject *)
{
    // The follow-up steps work on the last building in the list. They run only when a building was
    // really made; otherwise they would treat an older building as the new one.
    if (TWijk *wijk = GetWijk(); wijk && wijk->InsertWN()) {
        AfterInsertBuilding();
    }
}

void TWijkScenario::InsertWO(QObject *)
{
    if (TWijk *wijk = GetWijk(); wijk && wijk->InsertWO())
        AfterInsertBuilding();
}

void TWijkScenario::InsertUN(QObject *)
{
    if (TWijk *wijk = GetWijk(); wijk && wijk->InsertUN())
        AfterInsertBuilding();
}

void TWijkScenario::InsertUO(QObject *)
{
    if (TWijk *wijk = GetWijk(); wijk && wijk->InsertUO())
        AfterInsertBuilding();
}

void TWijkScenario::StartWizard(QObject *)
{
    RunGebouwWizard(*this, VoorbeeldArchiefFile());
}

void TWijkScenario::BuildingDescrChanged(int gebouwIndex, const QString &description)
{
    if (TDataNode *scenario = BuildingScenario(BuildingAt(gebouwIndex)))
        scenario->SetDescription(description);
}

// Sets the count on this side's scenario only; the other side keeps its own number.
void TWijkScenario::BuildingCountChanged(int gebouwIndex, int count)
{
    if (auto *scenario = dynamic_cast<TGebouwScenario *>(BuildingScenario(BuildingAt(gebouwIndex))))
        scenario->SetBuildingCount(count);
}

// Hands the mix to the building scenarios and to the neighbourhood's own energy module, which is
// recognised by its type of result data rather than by position. Gas, heat and electricity kinds
// follow the side.
void TWijkScenario::SetEnMixToEnModules(const TEnergieMix *value)
{
    const bool ref = IsReferentie();
    const TOntwOrRef soort = ref ? orRef : orOntw;
    for (TDataNode *kid : GetKidList()) {
        if (auto *scenario = dynamic_cast<TGebouwScenario *>(kid)) {
            SetEnMixToBuilding(scenario, value);
        } else if (auto *data = kid->ResultDataAs<TResultDataEn>()) {
            data->SetEnergieMix(value);
            data->SetGasSoort(soort);
            data->SetWarSoort(soort);
            // The neighbourhood module has no green electricity choice here: its kind depends on
            // the side alone, whereas a building's follows its own setting.
            data->SetElSoort(ref ? esRef : esGrijs);
        }
    }
}

// Touches only the energy modules of the building; the stored pointer is the caller's mix, passed
// on as it is.
void TWijkScenario::SetEnMixToBuilding(TGebouwScenario *scenario, const TEnergieMix *value)
{
    const TOntwOrRef soort = IsReferentie() ? orRef : orOntw;
    for (TDataNode *module : scenario->GetKidList()) {
        if (!dynamic_cast<TEnModule *>(module))
            continue;
        if (auto *data = module->ResultDataAs<TResultDataEn>()) {
            data->SetEnergieMix(value);
            data->SetGasSoort(soort);
            data->SetWarSoort(soort);
        }
    }
    // The scenario's own choice of green electricity sets its module's electricity kind.
    scenario->SetGroeneStroom(scenario->GetGroeneStroom());
}

// The neighbourhood module gets the data before the buildings. Buildings start at kid 4, so the
// modules are not visited twice.
void TWijkScenario::SetMobDataToModule(TMobData *value)
{
    if (TMob_Wijk *mob = GetMobWijkModule())
        mob->SetMobData(value);
    for (int i = kWijkModuleCount; i < GetKidList().Count(); ++i)
        if (auto *scenario = dynamic_cast<TGebouwScenario *>(KidAt(this, i)))
            SetMobDataToBuilding(scenario, value);
}

void TWijkScenario::SetMobDataToBuilding(TGebouwScenario *scenario, TMobData *value)
{
    if (TMobModule *mob = scenario->GetMobModule())
        mob->SetMobData(value);
    // Homes also take the household size from the mobility data as their number of habitants,
    // replacing the earlier number. Null data leaves it unchanged.
    if (auto *woning = dynamic_cast<TGebouwScenarioW *>(scenario); woning && value)
        woning->SetHabitantCount(value->GetGemHHGrootte());
}

// Looks only at the neighbourhood's materials module; building scenarios are not searched here.
// The counters are passed by reference, so the caller can let them run on over several scenarios.
void TWijkScenario::DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                            const QString &aDeletedProduct)
{
    if (auto *mat = dynamic_cast<TMatModule *>(KidAt(this, 0)))
        mat->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
}

// Goes through the stream form, so what is copied is the node's own data and its four modules.
// Building scenarios are not part of that form and have to be copied separately.
void TWijkScenario::Assign(const TWijkScenario &source)
{
    CopyThroughBinStream(source, *this);
}

// Translates the active grid row into an index in the building list through the row's GebouwIndex;
// the row number itself would be wrong as soon as a building is hidden. Gives -1 without a form or
// a valid row.
int TWijkScenario::ActiveGebouwIndex() const
{
    const Tfrm_WijkScenario *form = GridForm(this);
    if (!form)
        return -1;
    const int row = form->GetActiveRow();
    return row >= 0 && row < form->GetGridData().size() ? form->GetGridData().at(row).GebouwIndex : -1;
}

// Both sides take the same form object, so each binding sets every event again, including those it
// clears. An event left over from the other side would act on that side's node.
void TWijkScenario::BindGridForm(bool referentie)
{
    Tfrm_WijkScenario *form = GridForm(this);
    if (!form)
        return;
    form->OnCopy = ActionEvent(this, QStringLiteral("Kopieer gebouw"));
    form->OnDelete = ActionEvent(this, QStringLiteral("Verwijder gebouw"));
    form->OnInsertWN = ActionEvent(this, QStringLiteral("Nieuw WN"));
    form->OnInsertUN = ActionEvent(this, QStringLiteral("Nieuw UN"));
    if (referentie) {
        form->OnInsertWO = ActionEvent(this, QStringLiteral("Nieuw WO"));
        form->OnInsertUO = ActionEvent(this, QStringLiteral("Nieuw UO"));
    } else {
        // The dialog offers every kind of building, also on the design side.
        form->OnInsertWO = [this](TBaseForm *sender) { InsertWO(sender); };
        form->OnInsertUO = [this](TBaseForm *sender) { InsertUO(sender); };
    }
    // The row's building gets what was typed into the grid or the dialog.
    form->OnGridAantalChanged = [this, form](TBaseForm *) {
        if (const int i = ActiveGebouwIndex(); i >= 0)
            BuildingCountChanged(i, form->GetGebouwAantal());
    };
    form->OnGridDescriptionChanged = [this, form](TBaseForm *) {
        if (const int i = ActiveGebouwIndex(); i >= 0)
            BuildingDescrChanged(i, form->GetGebouwDescr());
    };
    // The reference side has no wizard action, so its button stays without a handler.
    form->OnWizard = ActionEvent(this, QStringLiteral("Start gebouwwizard"));
    // Cleared explicitly, since the shared form may still hold a handler set for another node.
    form->OnKidSelected = nullptr;
    form->OnVeltaWizard = nullptr;
    form->OnRefreshGridData = [this](TBaseForm *) { FillGrid(); };
}

// ---- The two sides
// -----------------------------------------------------------------------------------------

TWijkOntwScenario::TWijkOntwScenario(TDataNode *parent) : TWijkScenario(parent)
{
    // The description is set here and not in the base constructor, because this class's
    // SetDescription, with its prefix, is not yet in force while the base is being constructed.
    SetHelpContext(1006);
    if (parent)
        SetDescription(parent->GetDescription());
    Insert();
    SetImageId(1);
}

// Expects the bare neighbourhood name: "Noord" becomes "Ontwerp Noord". Passing in a description
// that already has the prefix would double it.
void TWijkOntwScenario::SetDescription(const QString &value)
{
    TWijkScenario::SetDescription(QStringLiteral("Ontwerp ") + value);
}

// The choice of side for all the shared code: grid, duplication, deletion and edits reach a
// building's node through this method.
TDataNode *TWijkOntwScenario::BuildingScenario(const TGebouw *building) const
{
    return building ? building->GetOntwerp() : nullptr;
}

// A building added on the design side starts with its reference scenario hidden, and its
// description is passed on to the other nodes. Both happen before the shared step fills the tree
// and calculates.
void TWijkOntwScenario::AfterInsertBuilding()
{
    if (TGebouw *building = LastBuilding()) {
        if (building->GetReferentie())
            building->GetReferentie()->SetVisible(false);
        building->SetGebouwDescrForAllScen();
    }
    TWijkScenario::AfterInsertBuilding();
}

// The scenario gets its new text first, is then recalculated, and only then is the description
// passed on to the building's other nodes.
void TWijkOntwScenario::BuildingDescrChanged(int gebouwIndex, const QString &description)
{
    TWijkScenario::BuildingDescrChanged(gebouwIndex, description);
    TGebouw *building = BuildingAt(gebouwIndex);
    if (!building)
        return;
    if (building->GetOntwerp())
        building->GetOntwerp()->Calculate();
    building->SetGebouwDescrForAllScen();
}

void TWijkOntwScenario::DuplicateAsRef(QObject *)
{
    if (TWijk *wijk = GetWijk())
        wijk->DuplicateWijkOntwAsRef();
}

TWijkRefScenario::TWijkRefScenario(TDataNode *parent) : TWijkScenario(parent)
{
    if (parent)
        SetDescription(parent->GetDescription());
    SetImageId(7);
    Insert();
}

// Like the design side, this expects the bare name: "Noord" becomes "Referentie Noord".
void TWijkRefScenario::SetDescription(const QString &value)
{
    TWijkScenario::SetDescription(QStringLiteral("Referentie ") + value);
}

TDataNode *TWijkRefScenario::BuildingScenario(const TGebouw *building) const
{
    return building ? building->GetReferentie() : nullptr;
}

// Mirror of the design side: the reference scenario is shown and the design scenario hidden, so
// the building appears under the reference head only.
void TWijkRefScenario::AfterInsertBuilding()
{
    if (TGebouw *building = LastBuilding()) {
        // A building added on the reference side is the user's own reference: a scenario made hidden and
        // read-only for a generated reference would leave the building in neither tree.
        if (TDataNode *referentie = building->GetReferentie()) {
            referentie->SetVisible(true);
            referentie->SetAlleenLezen(false);
        }
        if (building->GetOntwerp())
            building->GetOntwerp()->SetVisible(false);
        // Leaves the design description alone, unlike the design side, which updates all
        // scenarios.
        building->SetGebouwDescrForRefAndResScen();
    }
    TWijkScenario::AfterInsertBuilding();
}

// A rename on this side reaches the reference and the result, but not the design scenario.
void TWijkRefScenario::BuildingDescrChanged(int gebouwIndex, const QString &description)
{
    TWijkScenario::BuildingDescrChanged(gebouwIndex, description);
    if (TGebouw *building = BuildingAt(gebouwIndex))
        building->SetGebouwDescrForRefAndResScen();
}

// ---- The scenarios of the user interface
// -------------------------------------------------------------------

void TWijkScenario::AddGridBuildingActions(TTreeActionList &actions)
{
    // These names are looked up again in BindGridForm; renaming one here without the other
    // disconnects the grid's copy or delete event.
    actions.AddNewAction(
        QStringLiteral("Kopieer gebouw"),
        [this](QObject *) {
            if (const int i = ActiveGebouwIndex(); i >= 0)
                DuplicateBuilding(i);
        },
        0);
    actions.AddNewAction(
        QStringLiteral("Verwijder gebouw"),
        [this](QObject *) {
            if (const int i = ActiveGebouwIndex(); i >= 0)
                DeleteBuilding(i);
        },
        0);
    // These two actions do nothing when raised. Edits in the grid arrive through the form's change
    // events set in BindGridForm.
    actions.AddNewAction(
        QStringLiteral("BuildingDescrChanged"), [](QObject *) {}, 0);
    actions.AddNewAction(
        QStringLiteral("BuildingCountChanged"), [](QObject *) {}, 0);
}

TWijkOntwerpScenario_UI::TWijkOntwerpScenario_UI(TDataNode *parent) : TWijkOntwScenario(parent)
{
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        QStringLiteral("Invoegen nieuwbouw woning"), [this](QObject *s) { InsertWN(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("Invoegen nieuwbouw utiliteit"), [this](QObject *s) { InsertUN(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("-"), [](QObject *) {}, 8);
    actions->AddNewAction(
        QStringLiteral("Start gebouwwizard"), [this](QObject *s) { StartWizard(s); }, 6, QString(), 29);
    actions->AddNewAction(
        QStringLiteral("DescriptionChanged"), [this](QObject *s) { DescriptionChanged(s); }, 0);
    // The "Nieuw" actions do the same as the menu entries above but carry the names that
    // BindGridForm searches for. There are none for WO and UO on this side, so the form calls
    // those insertions directly.
    actions->AddNewAction(
        QStringLiteral("Nieuw WN"), [this](QObject *s) { InsertWN(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuw UN"), [this](QObject *s) { InsertUN(s); }, 0);
    AddGridBuildingActions(*actions);
    SetActionList(std::move(actions));
}

QString TWijkOntwerpScenario_UI::ClassName() const
{
    return kHeadWijkScenario;
}

// Descriptions in the grid can be edited on this side, while the scenario's own description is
// locked because it is derived from the neighbourhood's name.
void TWijkOntwerpScenario_UI::FillForm()
{
    Tfrm_WijkScenario *form = GridForm(this);
    if (form)
        form->SetDescrGridReadOnly(false);
    TWijkOntwScenario::FillForm();
    if (form && form->DescriptionEdit())
        form->DescriptionEdit()->SetReadOnly(true);
    FillGrid();
    if (form)
        form->SetVeltaWizardVisible(false);
}

// Binding comes after the inherited step and needs the action list made in the constructor.
void TWijkOntwerpScenario_UI::SetActions()
{
    TWijkOntwScenario::SetActions();
    BindGridForm(false);
}

TWijkReferentieScenario_UI::TWijkReferentieScenario_UI(TDataNode *parent) : TWijkRefScenario(parent)
{
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        QStringLiteral("Invoegen nieuwbouw woning"), [this](QObject *s) { InsertWN(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("Invoegen bestaande woning"), [this](QObject *s) { InsertWO(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("Invoegen nieuwbouw utiliteit"), [this](QObject *s) { InsertUN(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("Invoegen bestaande utiliteit"), [this](QObject *s) { InsertUO(s); }, 1);
    actions->AddNewAction(
        QStringLiteral("-"), [](QObject *) {}, 8);
    actions->AddNewAction(
        QStringLiteral("DescriptionChanged"), [this](QObject *s) { DescriptionChanged(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuw WN"), [this](QObject *s) { InsertWN(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuw WO"), [this](QObject *s) { InsertWO(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuw UN"), [this](QObject *s) { InsertUN(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("Nieuw UO"), [this](QObject *s) { InsertUO(s); }, 0);
    AddGridBuildingActions(*actions);
    SetActionList(std::move(actions));
    // The modules exist at this point because the base constructor has already called Insert. The
    // images are set by position, for materials, energy and mobility; water keeps its own.
    if (TDataNode *mat = KidAt(this, 0))
        mat->SetImageId(31);
    if (TDataNode *en = KidAt(this, 1))
        en->SetImageId(32);
    if (TDataNode *mob = KidAt(this, 3))
        mob->SetImageId(33);
}

QString TWijkReferentieScenario_UI::ClassName() const
{
    return kHeadWijkScenario;
}

// On this side the descriptions in the grid are read-only. The shared form is set explicitly each
// time, since the design side may have left it editable.
void TWijkReferentieScenario_UI::FillForm()
{
    Tfrm_WijkScenario *form = GridForm(this);
    TWijkRefScenario::FillForm();
    if (form && form->DescriptionEdit())
        form->DescriptionEdit()->SetReadOnly(true);
    if (form)
        form->SetDescrGridReadOnly(true);
    FillGrid();
}

void TWijkReferentieScenario_UI::SetActions()
{
    TWijkRefScenario::SetActions();
    BindGridForm(true);
}
