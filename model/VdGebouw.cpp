// VdGebouw.cpp
#include "model/VdGebouw.h"

#include "core/VdNodeClipboard.h"

#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_Edit.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "core/VdStringList.h"
#include "core/VdTolerance.h"
#include "core/VdTreeView.h"
#include "energy/VdEnCorr.h"
#include "energy/VdResDataEn.h"
#include "model/VdBlokken.h"
#include "model/VdFWizardNMD.h"
#include "modules/VdMobModule.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatModule.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"
#include "results/VdFResMilieuEffecten.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>

#include <cmath>

namespace {

// The last method given to any building; 255 while none was given since a building was made, so that
// the first call after a construction always runs.
constexpr int kGeenRekenMethode = 255;
// Keeps the parts of a building in step: TGebouw owns a design, a reference, a result node and the
// use function, and the scenarios push areas, lifespan and use function on to their modules. A
// scenario that has calculated calls back into its building, which hangs the fresh result data
// under the result tree. SetNodes has to come before LinkScenarios, and both before a calculation,
// or the callbacks are missing. The pointers from scenario to building and use function do not own
// anything. Reading and writing follow one fixed order of fields, with older files handled by
// version.
int LastRekenMethode = kGeenRekenMethode;

// Empty until SetRekenMethodeChangedHandler is called; SetRekenMethode tests for that before
// calling it.
std::function<void()> &RekenMethodeChangedHandler()
{
    static std::function<void()> handler;
    return handler;
}

// Supplies the throwaway building that PasteBuildingAsRef reads a copied one into.
TGebouwMaker &TemporaryGebouwMaker()
{
    static TGebouwMaker maker;
    return maker;
}

const QString kDeleteBrotherQuestion =
    QStringLiteral("Voor dit gebouw is ook een Ontwerp/Referentie gebouw aanwezig.$Wilt u ook dit gebouw "
                   "verwijderen?");
const QString kNewReferenceQuestion =
    QStringLiteral("Er is reeds een referentie voor dit gebouw aanwezig.$Wilt doorgaan met het aanmaken van "
                   "een referentie?");
const QString kBVONulWoning = QStringLiteral("Om een gebouw te genereren, moet BVO groter zijn dan 0 m².");
const QString kBVONulUtiliteit = QStringLiteral(
    "Om een gebouw te genereren, moet het aantal gebouwgebruikers en het BVO groter zijn dan 0.");

// An area or a cost closer to 0 than this counts as 0, which guards the divisions and the checks
// before a reference is generated.
constexpr double kEps = 1e-10;

// Removes a node that the building owns from its parent's kid list, so that the parent never keeps a
// freed node.
void DetachFromParent(TDataNode *node)
{
    if (node && node->GetParent())
        node->GetParent()->GetKidList().Remove(node);
}

} // namespace

// ---- TGebouwScenario
// ---------------------------------------------------------------------------------------

const TStoredReal TGebouwScenario::kStoredSurfaceBVO{"SurfaceBVO", kMinPositiveValue, kMaxWizardBVO};
// The used area may be 0, unlike the BVO, whose lower bound is the smallest positive value.
const TStoredReal TGebouwScenario::kStoredSurfaceUsed{"SurfaceUsed", 0.0, kMaxComputedReal};

TGebouwScenario::TGebouwScenario(TDataNode *parent) : TScenario(parent)
{
    SetHelpContext(1007);
    // The actions capture this without owning it; the finished list is handed to the node itself
    // at the end.
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        QStringLiteral("Knippen"), [this](QObject *sender) { CutGebouwInTree(sender); }, 2,
        QStringLiteral("Ctrl+X"), 8);
    actions->AddNewAction(
        QStringLiteral("Kopiëren"), [this](QObject *sender) { CopyGebouwInTree(sender); }, 3,
        QStringLiteral("Ctrl+C"), 10);
    actions->AddNewAction(
        QStringLiteral("Plakken"), [this](QObject *sender) { PasteGebouwInTree(sender); }, 4,
        QStringLiteral("Ctrl+V"), 12);
    actions->AddNewAction(
        QStringLiteral("Verwijderen"), [this](QObject *sender) { DeleteGebouwInTree(sender); }, 5);
    actions->AddNewAction(
        QStringLiteral("-"), [](QObject *) {}, 8);
    actions->AddNewAction(
        QStringLiteral("-"), [](QObject *) {}, 8);
    actions->AddNewAction(
        QStringLiteral("DescriptionChanged"), [this](QObject *sender) { DescriptionChanged(sender); }, 0);
    actions->AddNewAction(
        QStringLiteral("DescriptionFormChanged"), [this](QObject *sender) { DescriptionFormChanged(sender); },
        0);
    SetActionList(std::move(actions));
    SetResultData(std::make_unique<TResultDataGebouw>());
}

TGebouwScenario::~TGebouwScenario()
{
    // The energy result only refers to the measures; it must not see them after they are gone.
    if (TEnModule *en = GetEnModule())
        if (TResultDataEnGeb *data = en->GetResultDataEn())
            data->SetMaatRegelenCert(nullptr);
}

TResultDataGebouw *TGebouwScenario::GetResultDataGebouw() const
{
    return ResultDataAs<TResultDataGebouw>();
}

// The scenario keeps the exact area while the energy module gets whole square metres, halves
// rounded up: 82.5 is kept here and passed on as 83.
void TGebouwScenario::SetSurfaceUsed(double value)
{
    FSurfaceUsed = value;
    if (TEnModule *en = GetEnModule())
        en->SetAg(std::round(value));
}

void TGebouwScenario::SetWizardBlokkenlijst(std::unique_ptr<TBlokkenLijst> value)
{
    FWizardBlokkenLijst = std::move(value);
}

// A building has at least one layer: 0 and -2 both become 1, and the energy module gets the
// corrected number.
void TGebouwScenario::SetGebouwLagen(int value)
{
    FGebouwLagen = value > 0 ? value : 1;
    if (TEnModule *en = GetEnModule())
        en->SetGebouwLagen(FGebouwLagen);
}

// The lifespan is stored in several places that must agree: the water and material modules
// calculate with it, and the result data of the modules hold it too. Setting the field alone would
// leave them on the old value.
void TGebouwScenario::SetLevensduurGebouw(int value)
{
    FLevensduurGebouw = value;
    if (TWatModule *wat = GetWatModule())
        wat->SetLevensDuur(value);
    if (TMatModule *mat = GetMatModule())
        mat->SetLevensDuur(value);
    for (TDataNode *kid : GetKidList())
        if (TResultData *data = ResultDataOfNode(kid))
            data->SetLevensduurGebouw(value);
}

// Once linked to a building, the method is the building's and so the same for both sides; the own
// field serves only a scenario without one.
TEnRekenMethode TGebouwScenario::GetRekenMethode() const
{
    return FMother ? FMother->GetRekenMethode() : FOwnRekenMethode;
}

void TGebouwScenario::SetRekenMethode(TEnRekenMethode value)
{
    if (FMother)
        FMother->SetRekenMethode(value);
    else
        FOwnRekenMethode = value;
}

void TGebouwScenario::ExportEngineTree(const QString &initDir, const QString &extension,
                                       const QString &filter,
                                       const std::function<void(const QString &)> &write)
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::SaveFile;
    request.Directory = initDir;
    request.DefaultExtension = extension;
    request.Filter = filter;
    request.OverwritePrompt = true;
    // Cancelling gives an empty name. A folder that does not exist also ends the export here,
    // without a message.
    const QString fileName = AskSaveFileName(request);
    if (fileName.isEmpty() || !QFileInfo(fileName).absoluteDir().exists())
        return;
    // The caller supplies the actual writing. It runs guarded, so that a failure becomes this
    // message instead of leaving the action as an exception.
    RunGuarded([&] { write(fileName); },
               QStringLiteral("Het exporteren naar %1 is mislukt.").arg(QDir::toNativeSeparators(fileName)));
}

// True only for a scenario that hangs under no parent.
bool TGebouwScenario::GetCalcMIG() const
{
    return GetParent() == nullptr;
}

void TGebouwScenario::SetVisible(bool value)
{
    TScenario::SetVisible(value);
    // Showing a building also shows the node it hangs under, since a visible kid under a hidden
    // parent could not be seen. Hiding does not travel upwards.
    if (GetVisible() && GetParent() && !GetParent()->GetVisible())
        GetParent()->SetVisible(true);
}

void TGebouwScenario::DescriptionChanged(QObject *sender)
{
    // The same for a tree label emptied in place: it shows the name again.
    if (GetTreeNode() && GetTreeNode()->text(0).trimmed().isEmpty()) {
        GetTreeNode()->setText(0, GetDescription());
        return;
    }
    TScenario::DescriptionChanged(sender);
    // The names of the reference and the result are derived from the design's, so a rename has to
    // go through the building.
    if (FMother)
        FMother->SetGebouwDescrForAllScen();
}

void TGebouwScenario::DescriptionFormChanged(QObject *sender)
{
    // A name erased in the form is no name: the building keeps its last one (and the tree and grid show
    // it) while the field says that a name is needed.
    if (Form && Form->GetDescriptionField() && Form->GetDescriptionField()->GetValue().trimmed().isEmpty())
        return;
    TScenario::DescriptionFormChanged(sender);
    if (FMother)
        FMother->SetGebouwDescrForAllScen();
}

// The order written here is the file format. ReadFromStream must take the same fields in the same
// order, and a new field needs a version test there for older files.
void TGebouwScenario::WriteToStream(IWriter &writer) const
{
    TScenario::WriteToStream(writer);
    writer.WriteInteger(FBuildingCount, QStringLiteral("BuildingCount"));
    writer.WriteInteger(GetKidList().Count(), QStringLiteral("AantalModules"));
    for (TDataNode *kid : GetKidList())
        kid->WriteToStream(writer);
    // The list is optional, so a flag goes first to tell the reader whether its section follows.
    writer.WriteBoolean(FWizardBlokkenLijst != nullptr, QStringLiteral("HasWizardBlokkenlijst"));
    if (FWizardBlokkenLijst)
        FWizardBlokkenLijst->WriteToStream(writer);
    writer.WriteInteger(FLevensduurGebouw, QStringLiteral("LevensduurGebouw"));
}

// The version steers what is expected: below 220 a use function comes first, 114 to 199 may hold
// an embedded users scenario, above 114 comes the block list and above 115 the lifespan. A file of
// version 115 or lower gets its lifespan from TGebouw::ReadFromStream.
void TGebouwScenario::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    TScenario::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    if (version < 220) {
        // Older files kept the use function with each scenario; it is the building's object.
        if (FGebruiksFunctie) {
            FGebruiksFunctie->Read(reader, magicCookie);
        } else {
            // Without a linked use function the fields still have to be read, or the reader would
            // stand at the wrong place for what follows.
            TGebruiksFunctie passedOver;
            passedOver.Read(reader, magicCookie);
        }
    }
    int32_t buildingCount = 1;
    reader.ReadInteger(buildingCount, QStringLiteral("BuildingCount"));
    FBuildingCount = buildingCount;
    // The modules the constructor made read their own sections; the stored count is not needed.
    int32_t aantalModules = 0;
    reader.ReadInteger(aantalModules, QStringLiteral("AantalModules"));
    // Each module takes its own part in kid order, the order WriteToStream used, so changing the
    // order of the modules would break existing files.
    for (TDataNode *kid : GetKidList())
        kid->ReadFromStream(reader, magicCookie);
    if (version > 113 && version < 200) {
        // A users scenario that these versions embedded; nothing of it is used any more.
        bool hasGebruikersScenario = false;
        reader.ReadBoolean(hasGebruikersScenario, QStringLiteral("HasGebruikersScenario"));
        if (hasGebruikersScenario) {
            StartExpectedSection(reader, QStringLiteral("TGebouwScenarioU"));
            reader.SkipSection();
        }
    }
    if (version > 114) {
        bool hasBlokken = false;
        reader.ReadBoolean(hasBlokken, QStringLiteral("HasWizardBlokkenlijst"));
        if (hasBlokken) {
            // Read into a local first: when reading throws, the scenario keeps the list it had.
            auto blokken = std::make_unique<TBlokkenLijst>();
            blokken->ReadFromStream(reader, magicCookie);
            FWizardBlokkenLijst = std::move(blokken);
        }
    }
    if (version > 115) {
        int32_t levensduur = 0;
        reader.ReadInteger(levensduur, QStringLiteral("LevensduurGebouw"));
        // Goes through the setter after the modules have read their own fields, so that they end
        // up with the building's lifespan.
        SetLevensduurGebouw(levensduur);
    }
}

// The three brothers are looked up through the building, so a scenario that is not linked yet has
// none and these give null.
TDataNode *TGebouwScenario::GetOntwBrother()
{
    return FMother ? FMother->GetOntwerp() : nullptr;
}

TDataNode *TGebouwScenario::GetRefBrother()
{
    return FMother ? FMother->GetReferentie() : nullptr;
}

TDataNode *TGebouwScenario::GetResBrother()
{
    return FMother ? FMother->GetResultaat() : nullptr;
}

// Turns a missing node or an index out of range into null: with four kids, index 4 and index -1
// both give null.
TDataNode *TGebouwScenario::KidAt(TDataNode *node, int index)
{
    if (!node || index < 0 || index >= node->GetKidList().Count())
        return nullptr;
    return node->GetKidList().DataNodes(index);
}

// Counterpart modules are found by position alone, which works because design, reference and
// result keep their modules in the same order.
TDataNode *TGebouwScenario::GetOntwBrooModule(int aModuleIndex)
{
    return KidAt(GetOntwBrother(), aModuleIndex);
}

TDataNode *TGebouwScenario::GetRefBrooModule(int aModuleIndex)
{
    return KidAt(GetRefBrother(), aModuleIndex);
}

TDataNode *TGebouwScenario::GetResBrooModule(int aModuleIndex)
{
    return KidAt(GetResBrother(), aModuleIndex);
}

const TDataNode *TGebouwScenario::GetCalculationUnit() const
{
    return FMother;
}

// The base calculates the modules first; then their costs and effects are gathered, the measures
// collected and the building told. Gathering earlier would pick up the figures of the previous
// round.
void TGebouwScenario::Calculate()
{
    TScenario::Calculate();
    TResultDataGebouw *data = GetResultDataGebouw();
    if (data) {
        data->SetDescription(GetDescription());
        // The effects are summed into this object below, so the sums of the previous calculation
        // have to go first.
        data->GetMilieuEffect().ClearMilieuEffect();
        TMatModule *mat = GetMatModule();
        TEnModule *en = GetEnModule();
        TWatModule *wat = GetWatModule();
        TMobModule *mob = GetMobModule();
        data->SetKostenMat(MilieuKostTotOf(mat));
        data->SetKostenEn(MilieuKostTotOf(en));
        data->SetKostenMob(MilieuKostTotOf(mob));
        data->SetKostenWat(MilieuKostTotOf(wat));
        // Travel is reported beside the building, not in its effects: the mobility cost is kept above,
        // its effects are left out of the sum.
        for (const TDataNode *module :
             {static_cast<const TDataNode *>(mat), static_cast<const TDataNode *>(en),
              static_cast<const TDataNode *>(wat)})
            if (const TResultData *moduleData = ResultDataOfNode(module))
                data->SumMilieuEffect(moduleData->GetMilieuEffect());
    }
    // Refilled before the energy result is pointed at the list. That result refers to the member
    // itself, which is why the destructor takes the reference away.
    CollectMaatregelen();
    if (TEnModule *en = GetEnModule())
        if (TResultDataEnGeb *enData = en->GetResultDataEn())
            enData->SetMaatRegelenCert(&FMaatregelen);
    // Last, because the building links the result data from this call and wants it complete.
    if (FOnCalculated)
        FOnCalculated(this);
}

// Scenario and modules all point at the object the building owns, so a change in it is seen by
// each of them without another call.
void TGebouwScenario::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    FGebruiksFunctie = value;
    for (TModule *module : {static_cast<TModule *>(GetMatModule()), static_cast<TModule *>(GetWatModule()),
                            static_cast<TModule *>(GetMobModule()), static_cast<TModule *>(GetEnModule())})
        if (module)
            module->SetGebruiksFunctie(value);
}

// The scenario's own result and those of the modules keep the area as well; they are set together
// so that results per m² use one figure.
void TGebouwScenario::SetSurfaceBVO(double value)
{
    FSurfaceBVO = value;
    if (TResultData *data = ResultDataOfNode(this))
        data->SetBVO(value);
    for (TDataNode *kid : GetKidList())
        if (TResultData *data = ResultDataOfNode(kid))
            data->SetBVO(value);
}

void TGebouwScenario::SetGroeneStroom(bool value)
{
    FGroeneStroom = value;
}

void TGebouwScenario::CopyFromOntw(TGebouw *) {}

// Despite its name this removes nothing: it does what follows a removal. It refreshes the parent's
// form, moves the selection, switches the index off and recalculates. DeleteScenarioOrGebouw calls
// it after hiding a scenario.
void TGebouwScenario::DeleteGebouwInTree(QObject *)
{
    TDataNode *parent = GetParent();
    if (parent) {
        parent->FillForm();
        // The selection moves to the parent once this event has finished: the delete runs inside the
        // action that is being handled.
        if (parent->GetTreeNode())
            PostSelectTreeNode(TreeItemAbsoluteIndex(parent->GetTreeNode()));
    }
    // Before the recalculation, because the linking of results during it stamps this flag on the
    // result data.
    if (FMother)
        FMother->SetMilieuIndex(false);
    if (parent)
        parent->CalculateAll();
}

void TGebouwScenario::ExpMonitorFile(QObject *) {}

void TGebouwScenario::PrintCertifct(QObject *) {}

void TGebouwScenario::PopupEIResults(QObject *) {}

void TGebouwScenario::DefRekenMeth()
{
    if (TEnModule *en = GetEnModule())
        en->DefRekenMeth();
}

// The whole building is copied, both sides and the use function, and not just the scenario that
// was clicked. The paste decides later which side it takes.
void TGebouwScenario::CopyGebouwInTree(QObject *)
{
    if (INodeClipboard *clipboard = GetNodeClipboard(); clipboard && FMother)
        clipboard->CopyToClipBoard(*FMother);
}

void TGebouwScenario::CutGebouwInTree(QObject *sender)
{
    // The copy has to come first: the delete may take the building away.
    CopyGebouwInTree(sender);
    DeleteGebouwInTree(sender);
}

void TGebouwScenario::PasteGebouwInTree(QObject *)
{
    // The paste calculates itself, and takes the copy out again when that fails.
    if (INodeClipboard *clipboard = GetNodeClipboard())
        clipboard->PasteFromClipBoard(*this, false);
}

// Clears and refills the same member instead of making a new list, because the energy result
// refers to it. A hidden scenario gives an empty list, so its measures are not reported.
const QStringList &TGebouwScenario::CollectMaatregelen()
{
    FMaatregelen.clear();
    if (!GetVisible())
        return FMaatregelen;
    if (TMatModule *mat = GetMatModule())
        if (const std::unique_ptr<TStringList> maatregelen = mat->DefineMaatregelen())
            FMaatregelen.append(maatregelen->ToStringList());
    if (TEnModule *en = GetEnModule())
        FMaatregelen.append(en->DefineMaatregelen());
    return FMaatregelen;
}

// Passes the fields to the one generator of each module that fits the use function; for gfKantoor
// that is GenRefModuleKantoor. Without a use function nothing happens, and kids that are not
// modules are passed over.
void TGebouwScenario::GenRefModules(const TRefInvoerFields &fields)
{
    if (!FGebruiksFunctie)
        return;
    const TGebouwFunctie functie = FGebruiksFunctie->GetID();
    for (TDataNode *kid : GetKidList()) {
        auto *module = dynamic_cast<TModule *>(kid);
        if (!module)
            continue;
        // Has no default, so a new use function needs a case here before its modules generate
        // anything.
        switch (functie) {
        case gfAppart:
            module->GenRefModuleAppart(fields);
            break;
        case gfRijtjes:
            module->GenRefModuleRijtjes(fields);
            break;
        case gfTweeOnderEen:
            module->GenRefModuleTweeOnderEen(fields);
            break;
        case gfVrijstaand:
            module->GenRefModuleVrijstaand(fields);
            break;
        case gfKantoor:
            module->GenRefModuleKantoor(fields);
            break;
        case gfSchool:
            module->GenRefModuleSchoolBasis(fields);
            break;
        case gfGezondheid:
            module->GenRefModuleGezondh(fields);
            break;
        case gfWinkel:
            // Shops have no reference of their own.
            break;
        case gfSchoolMiddel:
            module->GenRefModuleSchoolMiddel(fields);
            break;
        case gfSchoolHoger:
            module->GenRefModuleSchoolHoger(fields);
            break;
        }
    }
}

bool TGebouwScenario::HasGebruiksFunctie(int id) const
{
    return FGebruiksFunctie && FGebruiksFunctie->GetID() == id;
}

// True means that the whole building may go, false that only this scenario is hidden. With no
// visible brother there is nothing to ask.
bool TGebouwScenario::ConfirmDeleteBrother()
{
    if (!BrotherVisible())
        return true;
    // Closing the dialog counts as yes: only an explicit "Nee" keeps the brother.
    const int answer =
        MessageDialogQuestion(QString(), kDeleteBrotherQuestion,
                              {QStringLiteral("Ja"), QStringLiteral("Nee")}, 0, 1, kNoCancelButton);
    return answer != 1;
}

bool TGebouwScenario::ConfirmNewReference()
{
    if (!FMother || !FMother->GetReferentie() || !FMother->GetReferentie()->GetVisible())
        return true;
    const int answer = MessageDialogQuestion(
        QString(), kNewReferenceQuestion, {QStringLiteral("Doorgaan"), QStringLiteral("Annuleren")}, 0, 1, 1);
    // Only "Doorgaan" replaces the existing reference, the stricter choice: in
    // ConfirmDeleteBrother whatever is not "Nee" goes on.
    return answer == 0;
}

void TGebouwScenario::SelectOwnNode()
{
    if (GetTreeView() && GetTreeNode())
        GetTreeView()->setCurrentItem(GetTreeNode());
}

void TGebouwScenario::GenerateRefAction(QObject *)
{
    if (!FMother || !FGebruiksFunctie)
        return;
    if (!ConfirmNewReference())
        return;
    const QStringList ok{QStringLiteral("OK")};
    // A dwelling needs only an area; a utility building needs users as well. Both are checked
    // before the building is touched, so a refusal leaves it unchanged.
    if (!IsUtiliteitsFunctie(FGebruiksFunctie->GetID())) {
        if (SameWithin(FSurfaceBVO, 0.0, kEps)) {
            MessageDialogInfo(QString(), kBVONulWoning, ok, 0, 0, kNoCancelButton);
            return;
        }
    } else if (ZonderGebruikers() || SameWithin(FSurfaceBVO, 0.0, kEps)) {
        MessageDialogInfo(QString(), kBVONulUtiliteit, ok, 0, 0, kNoCancelButton);
        return;
    }
    FMother->GenerateRef();
    // Generating refills the tree, so the selection is put back on this node.
    SelectOwnNode();
}

void TGebouwScenario::DuplicateAsRefAction(QObject *)
{
    if (!FMother || !ConfirmNewReference())
        return;
    FMother->DuplicateAsRef();
    SelectOwnNode();
}

void TGebouwScenario::PasteAsRefAction(QObject *)
{
    if (!ConfirmNewReference())
        return;
    if (INodeClipboard *clipboard = GetNodeClipboard())
        clipboard->PasteFromClipBoard(*this, true);
    // PasteBuildingAsRef copies without calculating, so the results are brought up to date here.
    // DuplicateAsRefAction needs no such call, as DuplicateAsRef calculates itself.
    CalculateAll();
    SelectOwnNode();
}

void TGebouwScenario::SelectInTree()
{
    FillForm();
    ShowAndSelect();
}

void TGebouwScenario::InsertInTree(QObject *) {}

void TGebouwScenario::WijzigenRef(QObject *)
{
    // The reverse of GenerateRef: a reference that can be edited by hand no longer gives the
    // official index, so the flag goes off and the index is labelled "Eigen-index".
    if (FMother)
        FMother->SetMilieuIndex(false);
    SetAlleenLezen(false);
    FillForm();
    CalculateAll();
}

// ---- TResultGebouw
// -----------------------------------------------------------------------------------------

const TDataNode *TResultGebouw::GetCalculationUnit() const
{
    return FMother;
}

TResultGebouw::TResultGebouw(TDataNode *parent) : TResultscenario(parent)
{
    SetImageId(21);
    SetHelpContext(2001);
    // Named after the design once the building has its nodes.
    SetDescription(QStringLiteral("Resultaat %1").arg(GetDescription()));
    BindForm();
}

// Handed on to the module results; kids of another class are passed over.
void TResultGebouw::SetGebouwType(TGebouwType value)
{
    FGebouwType = value;
    for (TDataNode *kid : GetKidList())
        if (auto *module = dynamic_cast<TResultModule *>(kid))
            module->SetGebType(value);
}

TDataNode *TResultGebouw::GetOntwBrother()
{
    return FMother ? FMother->GetOntwerp() : nullptr;
}

TDataNode *TResultGebouw::GetRefBrother()
{
    return FMother ? FMother->GetReferentie() : nullptr;
}

TDataNode *TResultGebouw::GetResBrother()
{
    return FMother ? FMother->GetResultaat() : nullptr;
}

namespace {

// Gives null for a missing node or an index out of range, so callers can ask for a brother's
// module without checking first.
TDataNode *KidOf(TDataNode *node, int index)
{
    if (!node || index < 0 || index >= node->GetKidList().Count())
        return nullptr;
    return node->GetKidList().DataNodes(index);
}

// Appends the four module result nodes of a building kind, in the order of the modules.
template <class En, class Wat, class Mob> void InsertModuleResults(TResultGebouw &node)
{
    // The order is a contract: LinkResults joins these kids to the modules of a scenario by
    // position, so a swap would show one module's figures under another.
    node.InsertKid(std::make_unique<TResultMateriaalGebouw>(&node));
    node.InsertKid(std::make_unique<En>(&node));
    node.InsertKid(std::make_unique<Wat>(&node));
    node.InsertKid(std::make_unique<Mob>(&node));
}

} // namespace

TDataNode *TResultGebouw::GetOntwBrooModule(int aModuleIndex)
{
    return KidOf(GetOntwBrother(), aModuleIndex);
}

TDataNode *TResultGebouw::GetRefBrooModule(int aModuleIndex)
{
    return KidOf(GetRefBrother(), aModuleIndex);
}

TDataNode *TResultGebouw::GetResBrooModule(int aModuleIndex)
{
    return KidOf(GetResBrother(), aModuleIndex);
}

// The shared form may not exist yet when the node is constructed, so it is looked up again at each
// fill. Without one, the form bound earlier is kept.
TBaseForm *TResultGebouw::BindForm()
{
    if (frm_ResGebouw)
        Form = frm_ResGebouw.data();
    return Form.data();
}

void TResultGebouw::FillForm()
{
    auto *form = qobject_cast<Tfrm_ResGebouw *>(BindForm());
    auto *ontw = dynamic_cast<TResultDataGebouw *>(GetResultDataOntw());
    auto *ref = dynamic_cast<TResultDataGebouw *>(GetResultDataRef());
    // Nothing is filled until there is a form and both sides have result data, which they get once
    // the building has linked them after a calculation.
    if (!form || !ontw || !ref)
        return;
    SetFormPanels(form->pnlGrafiek(), form->pnlMilieuEffctParent());
    TResultscenario::FillForm();
    // Either of these may be null, so they are passed on as pointers where the two main results
    // are passed as references.
    auto *migOntw = dynamic_cast<TResultDataGebouw *>(GetResultDataGebrGebOntw());
    auto *migRef = dynamic_cast<TResultDataGebouw *>(GetResultDataGebrGebRef());
    form->FillResults(*ontw, *ref, migOntw, migRef);
    if (Tfrm_ResGrafiek *chart = GetGrafiekForm())
        form->FillGraphs(*chart);
    else
        form->IndexValues().clear();
    // Only a new utility building keeps the index pair; its effects page shows with the index on.
    if (migOntw && migRef && ontw->GetMilieuIndex() && frm_ResMilieuEffect)
        frm_ResMilieuEffect->MIGMIBshow(true);
}

void TResultGebouw::CreateGraphs()
{
    TResultscenario::CreateGraphs();
    Tfrm_ResGrafiek *chart = GetGrafiekForm();
    if (!chart)
        return;
    chart->AddGraphic(kGraphIndexPerModule);
    // The second pair of results goes to the chart only when both belong together; otherwise it
    // draws the design and the reference alone.
    if (HasMIGPair()) {
        chart->SetOntwRes(GetResultDataGebrGebOntw());
        chart->SetRefRes(GetResultDataGebrGebRef());
    }
}

TResult_Geb_WN::TResult_Geb_WN(TDataNode *parent) : TResultGebouw(parent)
{
    // Called from the constructor, this runs the version of this class, so the kids match the kind
    // of building.
    Insert();
}

void TResult_Geb_WN::Insert()
{
    InsertModuleResults<TResult_En_WN, TResult_Wat_W, TResult_Mob_W>(*this);
}

TResult_Geb_WO::TResult_Geb_WO(TDataNode *parent) : TResultGebouw(parent)
{
    Insert();
}

void TResult_Geb_WO::Insert()
{
    // Differs from the new dwelling only in the energy result; water and mobility are shared by
    // both kinds of dwelling.
    InsertModuleResults<TResult_En_WO, TResult_Wat_W, TResult_Mob_W>(*this);
}

TResult_Geb_UN::TResult_Geb_UN(TDataNode *parent) : TResultGebouw(parent)
{
    Insert();
}

void TResult_Geb_UN::Insert()
{
    // Utility buildings have their own water and mobility results, shared with TResult_Geb_UO
    // below.
    InsertModuleResults<TResult_En_UN, TResult_Wat_U, TResult_Mob_U>(*this);
}

TResult_Geb_UO::TResult_Geb_UO(TDataNode *parent) : TResultGebouw(parent)
{
    Insert();
}

void TResult_Geb_UO::Insert()
{
    InsertModuleResults<TResult_En_UO, TResult_Wat_U, TResult_Mob_U>(*this);
}

// ---- TGebouw
// -----------------------------------------------------------------------------------------------

TGebouw::TGebouw(TDataNode *parent)
    : TDataNode(parent), FGebruiksFunctie(std::make_unique<TGebruiksFunctie>())
{
    // The marker is shared by all buildings: constructing any one of them, even a temporary copy,
    // makes the next SetRekenMethode run in full.
    LastRekenMethode = kGeenRekenMethode;
}

// Frees the nodes while the building and its use function still exist, because the scenarios point
// at both. Each one leaves its parent's list first, which needs the node alive.
TGebouw::~TGebouw()
{
    DetachFromParent(FOntwerp.get());
    FOntwerp.reset();
    DetachFromParent(FReferentie.get());
    FReferentie.reset();
    DetachFromParent(FResultaat.get());
    FResultaat.reset();
}

QString TGebouw::ClassName() const
{
    return QStringLiteral("TGebouw");
}

// Takes ownership only. The nodes do not know their building until LinkScenarios has run.
void TGebouw::SetNodes(std::unique_ptr<TGebouwScenario> ontwerp, std::unique_ptr<TGebouwScenario> referentie,
                       std::unique_ptr<TResultGebouw> resultaat)
{
    FOntwerp = std::move(ontwerp);
    FReferentie = std::move(referentie);
    FResultaat = std::move(resultaat);
}

QString TGebouw::GetWaarschuwing(int index) const
{
    if (index < 0 || index >= FWaarschuwingen.size())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FWaarschuwingen.at(index);
}

void TGebouw::SetRekenMethode(TEnRekenMethode value)
{
    // The same method twice is skipped, unless a building was made in between: a new building may
    // still have to show the right kids for a method that looks unchanged.
    if (LastRekenMethode != kGeenRekenMethode && value == FRekenMethode)
        return;
    // Done while FRekenMethode still holds the old method, before the energy modules switch.
    if ((value == rmImpNPR5129 || value == rmImpNPR2917) && !FCalcMIG)
        FillNPRFromReference();
    FRekenMethode = value;
    if (!FCalcMIG) {
        for (TGebouwScenario *scenario : {FOntwerp.get(), FReferentie.get()})
            if (scenario)
                if (TEnModule *en = scenario->GetEnModule())
                    en->ShowOrHidKidsForRekenMethod();
    }
    // Called after the modules have shown or hidden their kids, so the listener sees the new
    // state.
    if (const std::function<void()> &handler = RekenMethodeChangedHandler())
        handler();
    LastRekenMethode = value;
}

// Gives each node its way back to the building and has a finished calculation link the results of
// its own side. The callbacks capture this, which holds because the building owns the scenarios.
void TGebouw::LinkScenarios()
{
    if (FOntwerp) {
        FOntwerp->SetMother(this);
        FOntwerp->SetOnCalculated([this](TGebouwScenario *) { SetOntwResultsInTree(); });
    }
    if (FReferentie) {
        FReferentie->SetMother(this);
        FReferentie->SetOnCalculated([this](TGebouwScenario *) { SetRefResultsInTree(); });
    }
    if (FResultaat)
        FResultaat->SetMother(this);
}

void TGebouw::DefRekenMethAll()
{
    if (FOntwerp)
        FOntwerp->DefRekenMeth();
    if (FReferentie)
        FReferentie->DefRekenMeth();
}

void TGebouw::SetGebruiksFunctie(const TGebruiksFunctie &value)
{
    // ReadFromStream passes the building's own object, to hand it out again without copying it
    // onto itself.
    if (&value != FGebruiksFunctie.get())
        FGebruiksFunctie->Assign(value);
    if (FOntwerp)
        FOntwerp->SetGebruiksFunctie(FGebruiksFunctie.get());
    if (FReferentie)
        FReferentie->SetGebruiksFunctie(FGebruiksFunctie.get());
}

// Hangs the result data of one scenario under the result node: the total on the node itself, then
// module i under result kid i. It also stamps the index flag on each of them, so that the whole
// side shows the same kind of index.
void TGebouw::LinkResults(TGebouwScenario *scenario, bool ontwerp)
{
    if (!scenario)
        return;
    const auto link = [ontwerp](TDataNode *resultNode, TResultData *data) {
        if (auto *result = dynamic_cast<TResultscenario *>(resultNode)) {
            if (ontwerp)
                result->SetResultDataOntw(data);
            else
                result->SetResultDataRef(data);
        }
    };
    if (TResultData *data = ResultDataOfNode(scenario)) {
        data->SetMilieuIndex(FMilieuIndex);
        link(FResultaat.get(), data);
    }
    // A module beyond the last result kid still gets the flag but is not linked. A module without
    // result data puts null in its place, so no old pointer stays behind.
    const TDataNodeList &modules = scenario->GetKidList();
    for (int i = 0; i < modules.Count(); ++i) {
        TResultData *data = ResultDataOfNode(modules.DataNodes(i));
        if (data)
            data->SetMilieuIndex(FMilieuIndex);
        if (FResultaat && i < FResultaat->GetKidList().Count())
            link(FResultaat->GetKidList().DataNodes(i), data);
    }
}

void TGebouw::SetOntwResultsInTree(QObject *sender)
{
    TDataNode::SetOntwResultsInTree(sender);
    LinkResults(FOntwerp.get(), true);
}

void TGebouw::SetRefResultsInTree(QObject *sender)
{
    TDataNode::SetRefResultsInTree(sender);
    // The design's total gets the flag as well, so that both sides agree when only the reference
    // was calculated.
    if (TResultData *data = ResultDataOfNode(FOntwerp.get()))
        data->SetMilieuIndex(FMilieuIndex);
    LinkResults(FReferentie.get(), false);
}

// With a design called "Villa" the others become "Referentie Villa" and "Resultaat Villa".
// GenViewInfo follows because the index texts contain these names.
void TGebouw::SetGebouwDescrForAllScen()
{
    const QString ontwerp = FOntwerp ? FOntwerp->GetDescription() : QString();
    if (FReferentie)
        FReferentie->SetDescription(QStringLiteral("Referentie %1").arg(ontwerp));
    if (FResultaat)
        FResultaat->SetDescription(QStringLiteral("Resultaat %1").arg(ontwerp));
    GenViewInfo();
}

// Names the result after the reference: "Referentie Villa" gives "Resultaat Referentie Villa".
void TGebouw::SetGebouwDescrForRefAndResScen()
{
    if (FResultaat && FReferentie)
        FResultaat->SetDescription(QStringLiteral("Resultaat %1").arg(FReferentie->GetDescription()));
}

void TGebouw::SetDefImages()
{
    if (FOntwerp)
        FOntwerp->SetImageId(2);
    if (FReferentie)
        FReferentie->SetImageId(8);
    // The tree is refilled because changing the image of a node alone does not show there.
    FillTreeView(nullptr);
}

void TGebouw::SetRefImages()
{
    if (FOntwerp)
        FOntwerp->SetImageId(37);
    if (FReferentie)
        FReferentie->SetImageId(37);
    FillTreeView(nullptr);
}

// The reference is 100 and a cheaper design scores higher: reference 120 against design 100 gives
// 120, against design 150 it gives 80. Halves go to the even number, so 112.5 becomes 112. When
// either cost is 0, or has no result data, there is no comparison and both sides give 0.
double TGebouw::GetIndexValueBuilding(bool aOntw) const
{
    const double ontwerp = MilieuKostTotOf(FOntwerp.get());
    const double referentie = MilieuKostTotOf(FReferentie.get());
    if (SameWithin(ontwerp, 0.0, kEps) || SameWithin(referentie, 0.0, kEps))
        return 0.0;
    return aOntw ? RoundHalfEven(referentie / ontwerp * 100.0) : 100.0;
}

// Sets value and text of the index on both totals first and then spreads them over the levels
// below, so that each page of the building shows the same heading.
void TGebouw::GenViewInfo()
{
    QString ontwerpText = GetOntwIndexText();
    const QString referentieText = GetRefIndexText();
    TResultData *ontwerp = ResultDataOfNode(FOntwerp.get());
    TResultData *referentie = ResultDataOfNode(FReferentie.get());
    if (ontwerp)
        ontwerp->SetIndexValue(GetIndexValueBuilding(true));
    if (referentie)
        referentie->SetIndexValue(GetIndexValueBuilding(false));
    // With a hidden reference there is nothing to compare with, so the design's text says so. It
    // has to be replaced before it is stored and spread.
    if (FReferentie && !FReferentie->GetVisible() && ontwerp)
        ontwerpText = QStringLiteral("Geen referentie gebouw voor \"%1\"").arg(ontwerp->GetDescription());
    if (referentie)
        referentie->SetIndexDescription(referentieText);
    if (ontwerp)
        ontwerp->SetIndexDescription(ontwerpText);

    // Goes two levels down, to the modules and their kids; the scenario's own data was set above.
    // Nodes without result data are passed over.
    const auto spread = [](TGebouwScenario *scenario, double value, const QString &text) {
        if (!scenario)
            return;
        const auto put = [value, &text](TDataNode *node) {
            if (TResultData *data = ResultDataOfNode(node)) {
                data->SetIndexValue(value);
                data->SetIndexDescription(text);
            }
        };
        for (TDataNode *module : scenario->GetKidList()) {
            put(module);
            for (TDataNode *kid : module->GetKidList())
                put(kid);
        }
    };
    spread(FOntwerp.get(), ontwerp ? ontwerp->GetIndexValue() : 0.0, ontwerpText);
    spread(FReferentie.get(), 100.0, referentieText);
}

// Unlike GenerateRef this leaves the index flag alone and does not lock the reference, so a copied
// reference can still be edited.
void TGebouw::DuplicateAsRef()
{
    if (!FReferentie)
        return;
    FReferentie->SetVisible(true);
    FReferentie->CopyFromOntw(this);
    if (FResultaat)
        FResultaat->SetVisible(true);
    SetRefImages();
    CalculateAll();
}

void TGebouw::GenerateRef()
{
    if (FResultaat)
        FResultaat->SetVisible(true);
    SetRefImages();
    // Must be set before CalculateAll, which stamps it on the result data while linking them.
    FMilieuIndex = true;
    // Both sides stand for the same number of buildings, or their totals could not be compared.
    if (FReferentie && FOntwerp)
        FReferentie->SetBuildingCount(FOntwerp->GetBuildingCount());
    if (FResultaat)
        FResultaat->SetAlleenLezen(true);
    if (FReferentie)
        FReferentie->SetAlleenLezen(true);
    CalculateAll();
}

// Reads the copied building into a temporary one and takes over a single side of it as the
// reference. Each refusal comes before the first change to this building, so false means nothing
// happened to it. Recalculating is left to the caller.
bool TGebouw::PasteBuildingAsRef(IReader &reader, const QString &className, const QString &treeViewName)
{
    if (className != ClassName() || !FReferentie)
        return false;
    const TGebouwMaker &maker = TemporaryGebouwMaker();
    if (!maker)
        return false;
    // The stream holds a whole building, so the receiver must be of the same kind to match its
    // layout. Making it resets the shared method marker as a side effect.
    const std::unique_ptr<TGebouw> copy = maker(FGebruiksFunctie->GetGebouwType());
    if (!copy)
        return false;
    copy->ReadFromStream(reader, kCookieVDFL400);
    // A reference with another use function or calculation method could not be compared with the
    // design, so it is refused.
    if (copy->GetGebruiksFunctie()->GetID() != FGebruiksFunctie->GetID() ||
        copy->GetRekenMethode() != FRekenMethode)
        return false;
    // The tree the copy was made in decides the side: copied from "TreeReferentie", its reference
    // is taken. Another name leaves the pointer null and ends the paste.
    TGebouwScenario *source = nullptr;
    if (treeViewName == QLatin1String("TreeOntwerp"))
        source = copy->GetOntwerp();
    else if (treeViewName == QLatin1String("TreeReferentie"))
        source = copy->GetReferentie();
    if (!source)
        return false;
    CopyThroughBinStream(*source, *FReferentie);
    // The copy brought its own name along; this names the reference after this building's design
    // again.
    SetGebouwDescrForAllScen();
    SetRefImages();
    return true;
}

void TGebouw::DefineerWaarschuwingen()
{
    FWaarschuwingen.clear();
    // Looks upwards for the nearest node that can tell whether the energy mix is the default.
    // Nodes without an answer are passed over, and the search stops at the first that has one.
    for (const TDataNode *node = GetParent(); node; node = node->GetParent()) {
        if (const std::optional<bool> isDefault = node->EnergieMixIsDefault()) {
            if (!*isDefault)
                FWaarschuwingen.append(QStringLiteral("*  Energiemix is aangepast"));
            break;
        }
    }
    if (!FOntwerp)
        return;
    if (TEnModule *en = FOntwerp->GetEnModule())
        if (const TEnCorrecties *correcties = en->GetCorrecties())
            if (correcties->GetCorrElektr() > 0 || correcties->GetCorrAardGas() > 0 ||
                correcties->GetCorrWarmte() > 0)
                FWaarschuwingen.append(
                    QStringLiteral("*  Ingevoerde correctiepost voor energie moet onderbouwd worden"));
    if (TWatModule *wat = FOntwerp->GetWatModule())
        if (const TWatCorrecties *correcties = wat->GetWatCorrectie())
            if (correcties->GetCorrDrinkWater() != 0)
                FWaarschuwingen.append(
                    QStringLiteral("*  Ingevoerde correctiepost voor water moet onderbouwd worden"));
    // The standard lifespan is 50 years for utility buildings and 75 for dwellings; another value,
    // shorter or longer, gives the warning.
    const int standaard = IsUtiliteitsFunctie(FGebruiksFunctie->GetID()) ? 50 : 75;
    if (FOntwerp->GetLevensduurGebouw() != standaard)
        FWaarschuwingen.append(
            QStringLiteral("*  Afwijkende levensduur ten opzichte van standaard levensduur"));
    if (FOntwerp->GetVisible())
        if (TMatModule *mat = FOntwerp->GetMatModule(); mat && mat->TransmissieVlakkenCount() < 1)
            FWaarschuwingen.append(QStringLiteral("*  Materialenmodule is niet voorzien van "
                                                  "transmissieoppervlakken. Dit is noodzakelijk voor de "
                                                  "Verdamo+ methodiek voor energie"));
    if (FReferentie && FOntwerp->GetVisible() && FReferentie->GetVisible()) {
        // Compares the two sides relative to the reference: 115 against 100 m² deviates 15% and
        // warns, 110 deviates exactly 10% and does not. A smaller design counts just as much as a
        // larger one. A reference of 0 is left out, as it would be divided by.
        const auto afwijking = [this](double ontwerp, double referentie, const QString &text) {
            if (!GreaterWithin(referentie, 0.0, kEps))
                return;
            const int percentage =
                static_cast<int>(RoundHalfEven(std::fabs(ontwerp - referentie) / referentie * 100.0));
            if (percentage > 10)
                FWaarschuwingen.append(text.arg(percentage));
        };
        afwijking(
            FOntwerp->GetSurfaceUsed(), FReferentie->GetSurfaceUsed(),
            QStringLiteral("*  Het gebruiksoppervlak (GO) van het ontwerpgebouw wijkt %1% af ten opzichte "
                           "van dat van het referentiegebouw"));
        afwijking(FOntwerp->GetSurfaceBVO(), FReferentie->GetSurfaceBVO(),
                  QStringLiteral("*  Het bruto vloeroppervlak (BVO) van het ontwerpgebouw wijkt %1% af ten "
                                 "opzichte van dat van het referentiegebouw"));
    }
}

void TGebouw::ExportGegToExcel(QStringList &) const {}

TResultData *TGebouw::GetMIGResultData(bool) const
{
    return nullptr;
}

// The two counters are passed on by reference, so they add up over both sides and over the
// buildings the caller visits.
void TGebouw::DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                      const QString &aDeletedProduct)
{
    for (TGebouwScenario *scenario : {FOntwerp.get(), FReferentie.get()})
        if (scenario)
            if (TMatModule *mat = scenario->GetMatModule())
                mat->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
}

TEnergieMixSides TGebouw::GetEnergieMixSides() const
{
    return {FOntwerp.get(), FReferentie.get()};
}

// Must match ReadFromStream field by field: flag, use function, design, reference, result. A node
// that is missing writes nothing, so the reading building needs the same nodes.
void TGebouw::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TGebouw"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FMilieuIndex, QStringLiteral("MilieuIndex"));
    FGebruiksFunctie->Write(writer);
    if (FOntwerp)
        FOntwerp->WriteToStream(writer);
    if (FReferentie)
        FReferentie->WriteToStream(writer);
    // The result node holds nothing of its own but its node values.
    if (FResultaat)
        FResultaat->TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TGebouw::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TGebouw"));
    TDataNode::ReadFromStream(reader, magicCookie);
    const int version = GetCookieVersion(magicCookie);
    // Up to version 115 the lifespan belonged to the building. It is held here until both
    // scenarios have been read.
    int32_t levensduur = 0;
    if (version < 116)
        reader.ReadInteger(levensduur, QStringLiteral("LevensduurGebouw"));
    reader.ReadBoolean(FMilieuIndex, QStringLiteral("MilieuIndex"));
    FGebruiksFunctie->Read(reader, magicCookie);
    // Copies nothing, but gives the scenarios the pointer before they are read: in files below
    // version 220 they read a use function of their own into this object.
    SetGebruiksFunctie(*FGebruiksFunctie);
    if (FOntwerp)
        FOntwerp->ReadFromStream(reader, magicCookie);
    if (FReferentie)
        FReferentie->ReadFromStream(reader, magicCookie);
    if (FResultaat)
        FResultaat->TDataNode::ReadFromStream(reader, magicCookie);
    // After the scenarios, so that what their modules read does not overwrite it.
    if (version < 116) {
        for (TGebouwScenario *scenario : {FOntwerp.get(), FReferentie.get()})
            if (scenario)
                scenario->SetLevensduurGebouw(levensduur);
    }
    reader.EndSection();
    if (FOntwerp && FReferentie) {
        // Sets the images straight on the nodes; SetRefImages would also refill the tree, while
        // the building is still being read.
        if (FOntwerp->GetVisible() && FReferentie->GetVisible()) {
            FOntwerp->SetImageId(37);
            FReferentie->SetImageId(37);
        }
        // An index needs a visible reference, so a stored flag without one is dropped.
        if (!FReferentie->GetVisible())
            FMilieuIndex = false;
    }
}

void SetRekenMethodeChangedHandler(std::function<void()> handler)
{
    RekenMethodeChangedHandler() = std::move(handler);
}

// As long as no maker is set, PasteBuildingAsRef refuses each paste.
void SetTemporaryGebouwMaker(TGebouwMaker maker)
{
    TemporaryGebouwMaker() = std::move(maker);
}

TDataNode *TGebouwScenario::GetPasteTargetNode(const QString &aClassName, TDataNode *pasteSourceNode)
{
    // The neighbourhood decides where a pasted node goes and lies two levels up, above the
    // neighbourhood scenario. A scenario that hangs loose has no target.
    TDataNode *wijkScenario = GetParent();
    TDataNode *wijk = wijkScenario ? wijkScenario->GetParent() : nullptr;
    return wijk ? wijk->GetPasteTargetNode(aClassName, pasteSourceNode) : nullptr;
}

TDataNode *TGebouw::AfterPasteFromClipBoard(TDataNode *pasteSourceNode)
{
    // The copy brought the province data of the neighbourhood it was copied in; it takes this one's, as a
    // building read from a file does.
    if (IGebouwWijk *wijk = WijkOfGebouw(this))
        wijk->AfterInsertBuilding(this);
    // Only the design gets the prefix; the names of reference and result follow from it in the
    // next call, so this order matters.
    if (TGebouwScenario *ontwerp = GetOntwerp())
        ontwerp->SetDescription(kKopieVanPrefix + ontwerp->GetDescription());
    SetGebouwDescrForAllScen();
    // Answers the node on the side where the user pasted, recognised by the name of the tree, so
    // that the caller can go on in the same tree. From another tree, or none, it is the building
    // itself.
    const QString tree = pasteSourceNode && pasteSourceNode->GetTreeView()
                             ? pasteSourceNode->GetTreeView()->objectName()
                             : QString();
    if (tree == QLatin1String("TreeOntwerp"))
        return GetOntwerp();
    if (tree == QLatin1String("TreeReferentie"))
        return GetReferentie();
    return this;
}

// ---- What the utility and dwelling buildings share -----------------------------------------------------

bool IsUtiliteitsFunctie(int id)
{
    // Relies on the utility functions having consecutive numbers from gfKantoor up to
    // gfSchoolHoger; a new one has to be numbered inside that range.
    return id >= gfKantoor && id <= gfSchoolHoger;
}

// Accepts null, so callers can pass a module or brother that may be missing and test only the
// result.
TResultData *ResultDataOfNode(const TDataNode *node)
{
    return node ? node->ResultDataAs<TResultData>() : nullptr;
}

double MilieuKostTotOf(const TDataNode *node)
{
    const TResultData *data = ResultDataOfNode(node);
    // A missing node or result counts as cost 0, which GetIndexValueBuilding reads as having no
    // index.
    return data ? data->GetMilieuKostTot() : 0.0;
}

QString GebouwIndexText(const TGebouwScenario *scenario, const QString &milieuIndex)
{
    const TResultData *data = scenario ? scenario->ResultDataAs<TResultData>() : nullptr;
    if (!data)
        return QStringLiteral("--");
    // For a building called "Villa" with the flag off this gives "Eigen-index - Villa"; with the
    // flag on, the text passed in takes the first place.
    return (data->GetMilieuIndex() ? milieuIndex : QStringLiteral("Eigen-index")) + QStringLiteral(" - ") +
           data->GetDescription();
}

// Fills a complete use function from one line of a choice list, whose code is the function's id,
// and then passes it through the setter so that the scenarios get it as well.
void TGebouw::SetGebruiksFunctieFromList(const TStringList &list, int item, TGebouwType kind)
{
    TGebruiksFunctie functie;
    const auto id = static_cast<TGebouwFunctie>(list.Code(item));
    functie.SetID(id);
    functie.SetDescr(list.Strings(item));
    functie.SetEPCEis(EPCEisForFunctie(id));
    functie.SetGebouwType(kind);
    SetGebruiksFunctie(functie);
}

// Appends a block of label, tab and value lines, started by four empty ones. The building must
// have a design. The two lines that differ per kind of building come from the caller.
void TGebouw::ExportOntwerpGeg(QStringList &strings, const QString &gebruikersRegel,
                               const QString &functieRegel) const
{
    const TGebouwScenario *ontwerp = GetOntwerp();
    for (int i = 0; i < 4; ++i)
        strings << QString();
    strings << QStringLiteral("Naam van het gebouw\t") + ontwerp->GetDescription();
    strings << QStringLiteral("BVO\t") + FloatToStr(ontwerp->GetSurfaceBVO());
    strings << QStringLiteral("Ag\t") + FloatToStr(ontwerp->GetSurfaceUsed());
    strings << QStringLiteral("Levensduur\t") + QString::number(ontwerp->GetLevensduurGebouw());
    strings << QStringLiteral("Aantal bouwlagen\t") + QString::number(ontwerp->GetGebouwLagen());
    strings << gebruikersRegel;
    strings << QString();
    strings << functieRegel;
}

IGebouwWijk *WijkOfGebouw(const TGebouw *building)
{
    // Null when the building hangs nowhere or under a node that is not a neighbourhood.
    return building ? dynamic_cast<IGebouwWijk *>(building->GetParent()) : nullptr;
}

// The entries are tested in order and the last one in use wins: with both entry 1 and entry 3
// filled the answer is heat. With 1, 2 and 3 all 0 the present choice stays.
TOpwekking OpwekkingVan(const TEnGebrArray &post, TOpwekking huidig)
{
    if (post[1] != 0)
        huidig = owElectriciteit;
    if (post[2] != 0)
        huidig = owGas;
    if (post[3] != 0)
        huidig = owWarmte;
    return huidig;
}

// Has two outcomes: the whole building is deleted, or only this scenario is hidden and its brother
// stays. The second also applies when the building is not in a neighbourhood that could delete it.
void DeleteScenarioOrGebouw(TGebouwScenario &scenario, QObject *sender,
                            const std::function<void(TGebouw *)> &afterHide)
{
    TDataNode *wijkScenario = scenario.GetParent();
    TGebouw *building = scenario.GetMother();
    if (scenario.ConfirmDeleteBrother()) {
        if (IGebouwWijk *wijk = WijkOfGebouw(building)) {
            // Returns at once, because the scenario and its building may not exist any more after
            // this.
            wijk->DeleteBuilding(building, wijkScenario);
            return;
        }
    }
    if (wijkScenario)
        wijkScenario->HideKidAndFillTree(&scenario);
    else
        scenario.SetVisible(false);
    if (afterHide)
        afterHide(building);
    // With one side hidden there is no pair left to show, so the images go back to the default
    // ones.
    if (building)
        building->SetDefImages();
    // The qualified call runs the base version even where a derived class overrides it, so an
    // override that calls this function does not start over.
    scenario.TGebouwScenario::DeleteGebouwInTree(sender);
}

void SetResultElSoort(TGebouwScenario &scenario, bool referentie)
{
    // The reference has its own kind of electricity whatever the green power setting says; only
    // for a design does that setting choose between green and grey.
    if (TEnModule *en = scenario.GetEnModule())
        if (TResultDataEnGeb *data = en->GetResultDataEn())
            data->SetElSoort(referentie ? esRef : scenario.GetGroeneStroom() ? esGroen : esGrijs);
}

// Makes a scenario behave as a reference: locked, with a name that cannot be edited, since the
// building derives it from the design.
void InitRefScenario(TGebouwScenario &scenario, const QString &description)
{
    scenario.SetAlleenLezen(true);
    scenario.SetDescription(description);
    scenario.SetCanChangeDescription(false);
    scenario.SetImageId(8);
    if (TTreeActionList *actions = scenario.GetActionList())
        for (const char *caption : {"Knippen", "Kopiëren", "Plakken", "Verwijderen"}) {
            // Actions are found by their caption, so these must equal the texts given in the
            // constructor of TGebouwScenario. One of them has a letter outside ASCII, hence the
            // UTF-8 conversion. A caption that is not found is skipped.
            const int index = actions->GetActionIndexByName(QString::fromUtf8(caption));
            if (index >= 0)
                actions->LogActions(index)->setVisible(true);
        }
    if (TDataNode *mat = scenario.GetMatModule())
        mat->SetImageId(31);
    if (TDataNode *en = scenario.GetEnModule())
        en->SetImageId(32);
    if (TDataNode *wat = scenario.GetWatModule())
        wat->SetImageId(34);
}

// Silences the form's change handler while code fills its fields; otherwise filling would count as
// editing by the user. The form must not be null, as its handler is read straight away.
TFormFillDetach::TFormFillDetach(TBaseForm *form) : FForm(form), FSaved(form->GetOnDataChanged())
{
    FForm->SetOnDataChanged(nullptr);
}

TFormFillDetach::~TFormFillDetach()
{
    // The saved handler comes back on each way out of the scope, also when filling throws.
    if (FForm)
        FForm->SetOnDataChanged(FSaved);
}
