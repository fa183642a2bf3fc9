// VdWijk.cpp
#include "model/VdWijk.h"

#include "model/VdProject.h"

#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdMobData.h"
#include "core/VdNodeCast.h"
#include "core/VdNodeLinks.h"
#include "core/VdReadWrite.h"
#include "core/VdTreeView.h"
#include "energy/VdEnergiemix.h"
#include "model/VdFWijk.h"
#include "model/VdGebouwList.h"
#include "model/VdWijkScenario.h"
#include "modules/VdMobModuleWijk.h"
#include "results/VdResultaten.h"

#include <QBuffer>
#include <QTreeWidget>

#include <cmath>

namespace {

// Builds a neighbourhood as a tree node that owns a design, a reference and a result scenario,
// plus the list of buildings. Each building has a node in the kid lists of these scenarios, so a
// building leaves those lists before it is freed. The province's mobility data and the energy mix
// are held once per neighbourhood and handed to both scenarios and to new buildings whenever they
// change. A calculation links the scenarios' results to the result node and then derives the index
// from their totals. The user interface class adds the form, the tree actions and the clipboard to
// this.
const QString kHeadWijk = QStringLiteral("TWijk");
const QString kClassWijkUI = QStringLiteral("TWijk_UI");
const QString kNieuweWijk = QStringLiteral("<Nieuwe wijk>");
// A name typed into the form is kept to the length the files have always allowed.
constexpr int kMaxWijkDescription = 255;
const QString kUpdateCaption = QStringLiteral("Updaten gebouw");
const QString kUpdateText = QStringLiteral(
    "Er is tenminste één bestaand gebouw ingelezen. De Energiemodule van bestaande bouw kent alleen nog de "
    "werkelijk energiegebruik methode. Controleer of de invoer juist is.");

// Takes the place of the neighbourhood's result node until the result model registers its own.
class TWijkResultaatStandIn final : public TResultscenario {
public:
    // Used when the registered maker is empty or returns null. The description set here passes
    // through this class's own override, so the node of a neighbourhood called Zuid starts as
    // "Resultaat Zuid".
    explicit TWijkResultaatStandIn(TDataNode *parent) : TResultscenario(parent)
    {
        SetHelpContext(2000);
        if (parent)
            SetDescription(parent->GetDescription());
        SetImageId(20);
        // LinkResults pairs these modules with those of a scenario by position, so their order
        // matters and not their names.
        for (const char *name : {"Materialen", "Energie", "Water", "Mobiliteit"}) {
            auto module = std::make_unique<TResultModule>(this);
            module->SetDescription(QString::fromLatin1(name));
            InsertKid(std::move(module));
        }
    }
    QString ClassName() const override { return QStringLiteral("TResult_Wijk"); }
    void SetDescription(const QString &value) override
    {
        // The prefix is added at each call, so callers pass the bare name; a text that already has
        // the prefix would get it twice.
        TResultscenario::SetDescription(QStringLiteral("Resultaat ") + value);
    }
    TDataNode *GetOntwBrother() override { return Wijk() ? Wijk()->GetOntwerp() : nullptr; }
    TDataNode *GetRefBrother() override { return Wijk() ? Wijk()->GetReferentie() : nullptr; }
    TDataNode *GetResBrother() override { return this; }

private:
    // Null when the parent is no TWijk; the design and reference brothers are then null too.
    TWijk *Wijk() const { return dynamic_cast<TWijk *>(GetParent()); }
};

// The maker lives inside the function, so it exists from the first call on, even if that call
// comes while other static objects are still being set up. Until another is registered it makes a
// TResult_Wijk.
TWijkResultaatMaker &ResultaatMaker()
{
    static TWijkResultaatMaker maker = [](TDataNode *wijk) -> std::unique_ptr<TResultscenario> {
        return std::make_unique<TResult_Wijk>(wijk);
    };
    return maker;
}

// A null node gives null, so a scenario or kid can be passed without a test beforehand.
TResultData *ResultDataOf(const TDataNode *node)
{
    return node ? node->ResultDataAs<TResultData>() : nullptr;
}

// Nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value)
{
    // Floor goes down for negative values too, so the difference lies from 0 up to 1 for either
    // sign. For 112.5 it is exactly 0.5 and the even neighbour 112 is taken; 113.5 becomes 114.
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5)
        return floorValue + 1.0;
    if (diff < 0.5)
        return floorValue;
    // For an odd negative floor fmod gives -1, which is not 0 either: -2.5 has the floor -3 and
    // becomes -2.
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

// A node without result data is passed over.
void SetIndex(TDataNode *node, double value, const QString &text)
{
    if (TResultData *data = ResultDataOf(node)) {
        data->SetIndexValue(value);
        data->SetIndexDescription(text);
    }
}

// Every module kid of the scenario and every kid of such a module gets the index.
void SetModuleIndexes(TDataNode *scenario, double value, const QString &text)
{
    if (!scenario)
        return;
    for (TDataNode *kid : scenario->GetKidList()) {
        // Kids that are no module are skipped together with their own kids.
        if (!NodeCast<TModule>(kid))
            continue;
        SetIndex(kid, value, text);
        for (TDataNode *grandKid : kid->GetKidList())
            SetIndex(grandKid, value, text);
    }
}

} // namespace

void SetWijkResultaatMaker(TWijkResultaatMaker maker)
{
    ResultaatMaker() = std::move(maker);
}

// ---- TWijk
// -------------------------------------------------------------------------------------------------

TWijk::TWijk(TDataNode *parent) : TDataNode(parent)
{
    // Comes before the scenarios are made: SetDescription then finds none of them and names this
    // node alone, and the result node can take the name from its parent.
    SetDescription(kNieuweWijk);
    SetImageId(19);
    FOntwerp = std::make_unique<TWijkOntwerpScenario_UI>(this);
    FReferentie = std::make_unique<TWijkReferentieScenario_UI>(this);
    // An empty std::function throws when called, hence the test before the call.
    if (ResultaatMaker())
        FResultaat = ResultaatMaker()(this);
    if (!FResultaat)
        FResultaat = std::make_unique<TWijkResultaatStandIn>(this);
    FGebouwList = std::make_unique<TGebouwList>();
    FProvincie = TProv(0);
    FVerstedelijking = 2;
    FEnergieMix = std::make_unique<TEnergieMix>();
    // Needs both scenarios, the province and the grade, and the next call needs the mix, so these
    // two come after everything above.
    ApplyProvinceMobData();
    ApplyEnergyMix();
    if (GetTreeView())
        FillTreeView(nullptr);
}

TWijk::~TWijk()
{
    // The buildings go first, because taking their nodes out of the kid lists needs scenarios that
    // still exist.
    DeleteAllBuildings();
    // The list refers to one of the three nodes freed below, so it is emptied before they go.
    FShownKids.Clear();
    FResultaat.reset();
    FReferentie.reset();
    FOntwerp.reset();
}

QString TWijk::ClassName() const
{
    return kHeadWijk;
}

TWijkScenario *TWijk::GetOntwerp() const
{
    return FOntwerp.get();
}

TWijkScenario *TWijk::GetReferentie() const
{
    return FReferentie.get();
}

// Shows one of the three scenarios as the only kid, depending on the tree this node is in. The
// list is a member that is filled anew at each call, so a reference from an earlier call changes
// along with it.
TDataNodeList &TWijk::GetKidList()
{
    FShownKids.Clear();
    TDataNode *shown = nullptr;
    // With a tree view its object name decides; without one the tree status does. An unknown name
    // or status leaves the list empty.
    if (const QTreeWidget *view = GetTreeView()) {
        const QString name = view->objectName();
        if (name == QLatin1String("TreeOntwerp"))
            shown = FOntwerp.get();
        else if (name == QLatin1String("TreeReferentie"))
            shown = FReferentie.get();
        else if (name == QLatin1String("TreeResultaat"))
            shown = FResultaat.get();
    } else {
        switch (GetTreeStatus()) {
        case trOntwerp:
            shown = FOntwerp.get();
            break;
        case trReferentie:
            shown = FReferentie.get();
            break;
        case trResultaat:
            shown = FResultaat.get();
            break;
        }
    }
    if (shown)
        FShownKids.Add(shown);
    return FShownKids;
}

void TWijk::SetDescription(const QString &value)
{
    TDataNode::SetDescription(value);
    // The constructor sets a name before the three nodes exist. Each gets the plain value; a
    // prefix such as "Resultaat " is the result node's own addition.
    if (FOntwerp && FReferentie && FResultaat) {
        FOntwerp->SetDescription(value);
        FReferentie->SetDescription(value);
        FResultaat->SetDescription(value);
    }
}

void TWijk::SetTreeView(QTreeWidget *treeView)
{
    TDataNode::SetTreeView(treeView);
}

void TWijk::LinkResults(TWijkScenario *scenario, bool ontwerp)
{
    if (!scenario || !FResultaat)
        return;
    // Puts the data on the design or the reference side of a result node. Nodes that are no
    // TResultscenario are left alone.
    const auto link = [ontwerp](TDataNode *node, TResultData *data) {
        if (auto *result = dynamic_cast<TResultscenario *>(node)) {
            if (ontwerp)
                result->SetResultDataOntw(data);
            else
                result->SetResultDataRef(data);
        }
    };
    link(FResultaat.get(), ResultDataOf(scenario));
    // The scenario's kid list holds its modules first and then one node per building. With 7 kids
    // and 3 buildings the first 4 are modules, and only those are paired by position.
    const int modules = scenario->GetKidList().Count() - FGebouwList->Count();
    for (int i = 0; i < modules && i < FResultaat->GetKidList().Count(); ++i)
        link(FResultaat->GetKidList().DataNodes(i), ResultDataOf(scenario->GetKidList().DataNodes(i)));
}

void TWijk::SetOntwResultsInTree(QObject *sender)
{
    TDataNode::SetOntwResultsInTree(sender);
    LinkResults(FOntwerp.get(), true);
}

void TWijk::SetRefResultsInTree(QObject *sender)
{
    TDataNode::SetRefResultsInTree(sender);
    LinkResults(FReferentie.get(), false);
}

// The order matters: the inherited calculation makes the totals, the links bring them to the
// result node, and the index is derived from the totals last.
void TWijk::Calculate()
{
    TDataNode::Calculate();
    SetOntwResultsInTree();
    SetRefResultsInTree();
    CalculateWijkIndex();
}

// The first number is the design's index against a reference of 100, so a cheaper design scores
// higher. With d = 80 and r = 100 the pair is 125 and 100; with d = 80 and r = 90 the quotient
// gives 112.5, rounded to 112. If either cost is 0 both are 0, which also avoids dividing by zero.
std::pair<double, double> TWijk::IndexPair(double d, double r)
{
    if (d != 0.0 && r != 0.0)
        return {RoundHalfEven(r / d * 100.0), 100.0};
    return {0.0, 0.0};
}

void TWijk::CalculateWijkIndex()
{
    TResultData *ontwerp = ResultDataOf(FOntwerp.get());
    TResultData *referentie = ResultDataOf(FReferentie.get());
    // A scenario without result data counts as 0, so IndexPair then gives 0 for both sides.
    const double d = ontwerp ? ontwerp->GetMilieuKostTot() : 0.0;
    const double r = referentie ? referentie->GetMilieuKostTot() : 0.0;
    const QString ontwText =
        ontwerp ? QStringLiteral("Wijk-index - ") + ontwerp->GetDescription() : QStringLiteral("--");
    const QString refText =
        referentie ? QStringLiteral("Wijk-index - ") + referentie->GetDescription() : QStringLiteral("--");
    const auto [ontwIndex, refIndex] = IndexPair(d, r);
    if (ontwerp) {
        ontwerp->SetIndexValue(ontwIndex);
        ontwerp->SetIndexDescription(ontwText);
    }
    if (referentie) {
        referentie->SetIndexValue(refIndex);
        referentie->SetIndexDescription(refText);
    }
    SetModuleIndexes(FOntwerp.get(), ontwIndex, ontwText);
    // The reference modules show 100 whatever the outcome.
    SetModuleIndexes(FReferentie.get(), 100.0, refText);
    // A calculation limited to one building changed nothing that the others show.
    const TDataNode *scope = CalculationScope();
    // Without a scope every building is renewed.
    for (int i = 0; i < FGebouwList->Count(); ++i)
        if (!scope || FGebouwList->GetGebouw(i) == scope)
            FGebouwList->GetGebouw(i)->GenViewInfo();
}

TEnergieMixSides TWijk::GetEnergieMixSides() const
{
    return {FOntwerp.get(), FReferentie.get()};
}

// Deletes buildings of this neighbourhood only; any other node, the scenarios included, is
// ignored. With null for the scenario no form is filled and no calculation follows.
void TWijk::DeleteKid(TDataNode *kid)
{
    if (auto *building = dynamic_cast<TGebouw *>(kid)) {
        const int index = FGebouwList->IndexOf(building);
        if (index >= 0)
            DeleteBuilding(index, nullptr);
    }
}

// ---- The project's and the buildings' view --------------------------------------------------------------

int TWijk::GetProjectGebouwCount() const
{
    return FGebouwList->Count();
}

TGebouw *TWijk::GetProjectGebouw(int index) const
{
    return FGebouwList->GetGebouw(index);
}

void TWijk::ExpandFalseForModule()
{
    FOntwerp->ExpandFalseForModule();
}

void TWijk::DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                    const QString &aDeletedProduct)
{
    // The two counters are not set to 0 here. The same pair goes by reference through both
    // scenarios and each building, so the caller chooses where they start.
    FOntwerp->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
    FReferentie->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
    for (int i = 0; i < FGebouwList->Count(); ++i)
        FGebouwList->GetGebouw(i)->DeleteProductsInProject(aCountP, aCountSP, aDoDelete, aDeletedProduct);
}

TDataNode *TWijk::GetOntwerpScenario() const
{
    return FOntwerp.get();
}

TDataNode *TWijk::GetReferentieScenario() const
{
    return FReferentie.get();
}

TDataNode *TWijk::GetResultaatNode() const
{
    return FResultaat.get();
}

void TWijk::DeleteBuilding(TGebouw *building, TDataNode *wijkScenario)
{
    // A building that is not in the list is ignored. A node that is no TWijkScenario becomes null,
    // and the deletion then skips the refill and the calculation.
    const int index = FGebouwList->IndexOf(building);
    if (index >= 0)
        DeleteBuilding(index, dynamic_cast<TWijkScenario *>(wijkScenario));
}

// ---- Buildings
// ---------------------------------------------------------------------------------------------

TGebouw *TWijk::InsertWN(QObject *)
{
    TGebouw *building = FGebouwList->InsertWN(this);
    AfterInsertBuilding(building);
    return building;
}

TGebouw *TWijk::InsertWO(QObject *)
{
    TGebouw *building = FGebouwList->InsertWO(this);
    AfterInsertBuilding(building);
    return building;
}

TGebouw *TWijk::InsertUN(QObject *)
{
    TGebouw *building = FGebouwList->InsertUN(this);
    AfterInsertBuilding(building);
    return building;
}

TGebouw *TWijk::InsertUO(QObject *)
{
    TGebouw *building = FGebouwList->InsertUO(this);
    AfterInsertBuilding(building);
    return building;
}

// Gives a new or copied building what the neighbourhood holds once for all of them. Null is
// accepted, so the insert methods pass on what the list returned without a test.
void TWijk::AfterInsertBuilding(TGebouw *building)
{
    if (!building)
        return;
    const int index = static_cast<int>(FProvincie);
    if (index >= 0 && index < ProvincieList.Count())
        if (TMobData *data = ProvincieList.Object<TMobData>(index)) {
            // The entry belongs to the shared province list, so the grade in it may be the one
            // another neighbourhood set. It is set again right before each use.
            data->SetVerstedIndex(FVerstedelijking);
            // The casts give both pointers the same type, which the braced list needs.
            for (TWijkScenario *scenario : {static_cast<TWijkScenario *>(FOntwerp.get()),
                                            static_cast<TWijkScenario *>(FReferentie.get())}) {
                if (TMob_Wijk *mob = scenario->GetMobWijkModule())
                    mob->SetMobData(data);
            }
            FOntwerp->SetMobDataToBuilding(building->GetOntwerp(), data);
            FReferentie->SetMobDataToBuilding(building->GetReferentie(), data);
        }
    // Stands outside the test on the province, so the mix is handed over even when no mobility
    // data was found.
    FOntwerp->SetEnMixToBuilding(building->GetOntwerp(), FEnergieMix.get());
    FReferentie->SetEnMixToBuilding(building->GetReferentie(), FEnergieMix.get());
}

TGebouw *TWijk::DuplicateBuilding(int index)
{
    TGebouw *building = FGebouwList->Duplicate(index);
    AfterInsertBuilding(building);
    return building;
}

// The index must be one of the list; the other overload and DeleteKid look it up first.
void TWijk::DeleteBuilding(int index, TWijkScenario *aWs)
{
    TGebouw *building = FGebouwList->GetGebouw(index);
    const std::array<std::pair<TDataNode *, TDataNode *>, 3> nodes = {
        {{FOntwerp.get(), building->GetOntwerp()},
         {FReferentie.get(), building->GetReferentie()},
         {FResultaat.get(), building->GetResultaat()}}};
    // Three steps in a fixed order: hide the nodes in the trees, take them out of the kid lists,
    // and only then free the building that owns them. Freed earlier, the scenarios would hold
    // pointers to nodes that no longer exist.
    for (const auto &[head, node] : nodes)
        if (node)
            head->HideKidAndFillTree(node);
    for (const auto &[head, node] : nodes)
        if (node)
            head->GetKidList().Remove(node);
    FGebouwList->DeleteBuilding(index);
    // Counted after the deletion. When no WN or WO building is left the mobility module is hidden
    // in both scenarios; UN and UO buildings do not keep it shown.
    if (FGebouwList->GetGebouwWNListCount() == 0 && FGebouwList->GetGebouwWOListCount() == 0) {
        for (TWijkScenario *scenario : {GetOntwerp(), GetReferentie()})
            if (TMob_Wijk *mob = scenario->GetMobWijkModule())
                scenario->HideKid(mob);
    }
    if (!aWs)
        return;
    if (aWs->GetTreeView()) {
        aWs->FillTreeView(nullptr);
        // The position is worked out after the refill, when the items of the deleted building no
        // longer count.
        PostSelectTreeNode(TreeItemAbsoluteIndex(aWs->GetTreeNode()));
    }
    aWs->FillForm();
    aWs->CalculateAll();
}

void TWijk::DeleteAllBuildings()
{
    if (!FGebouwList)
        return;
    // Runs from the end, so a deletion does not shift the buildings still to be visited. Unlike
    // DeleteBuilding, it refreshes no tree and starts no calculation.
    for (int i = FGebouwList->Count() - 1; i >= 0; --i) {
        TGebouw *building = FGebouwList->GetGebouw(i);
        if (FOntwerp && building->GetOntwerp())
            FOntwerp->GetKidList().Remove(building->GetOntwerp());
        if (FReferentie && building->GetReferentie())
            FReferentie->GetKidList().Remove(building->GetReferentie());
        if (FResultaat && building->GetResultaat())
            FResultaat->GetKidList().Remove(building->GetResultaat());
        FGebouwList->DeleteBuilding(i);
    }
}

// ---- Province, energy mix
// ----------------------------------------------------------------------------------

void TWijk::ApplyProvinceMobData()
{
    // A province outside the list changes nothing: both scenarios keep the mobility data they had.
    const int index = static_cast<int>(FProvincie);
    if (index < 0 || index >= ProvincieList.Count())
        return;
    TMobData *data = ProvincieList.Object<TMobData>(index);
    if (!data)
        return;
    data->SetVerstedIndex(FVerstedelijking);
    FOntwerp->SetMobDataToModule(data);
    FReferentie->SetMobDataToModule(data);
}

void TWijk::ApplyEnergyMix()
{
    FOntwerp->SetEnMixToEnModules(FEnergieMix.get());
    FReferentie->SetEnMixToEnModules(FEnergieMix.get());
}

void TWijk::RestoreDefaultEnergyMix(QObject *)
{
    // The form is filled after the reset because ReadForm copies the form's values into the mix; a
    // form still showing the old shares would bring them back.
    FEnergieMix->SetDefaultEnergieMix();
    ApplyEnergyMix();
    SetEnergieMixDefaultFlags();
    FillForm();
    CalculateAll();
}

void TWijk::DuplicateWijkOntwAsRef()
{
    // The reference keeps its own name: it is put aside before Assign copies the design over it.
    // The qualified call below then restores it without passing through an override of the
    // scenario.
    const QString description = FReferentie->GetDescription();
    FReferentie->Assign(*FOntwerp);
    FReferentie->TDataNode::SetDescription(description);
    if (TMob_Wijk *mob = FReferentie->GetMobWijkModule())
        mob->WijkDataToWoning();
    ShowKidAndFillTree(FReferentie.get());
    CalculateAll();
}

// ---- Stream section
// ----------------------------------------------------------------------------------------

void TWijk::WriteToStream(IWriter &writer) const
{
    // ReadFromStream takes the parts in this same order, so the two change together.
    writer.StartSection(kHeadWijk, QString());
    TDataNode::WriteToStream(writer);
    FOntwerp->WriteToStream(writer);
    FReferentie->WriteToStream(writer);
    writer.StartSection(FResultaat->ClassName(), QString());
    // Writes only the part of the result node that belongs to TDataNode.
    FResultaat->TDataNode::WriteToStream(writer);
    writer.EndSection();
    writer.WriteInteger(FGebouwList->Count(), QStringLiteral("GebouwNr"));
    for (int i = 0; i < FGebouwList->Count(); ++i) {
        const TGebouw *building = FGebouwList->GetGebouw(i);
        // The kind goes before the building, since the reader has to make a building of the right
        // kind before it can read its contents.
        const auto type = static_cast<quint8>(building->GetGebruiksFunctie()->GetGebouwType());
        writer.WriteBlob(&type, 1, QStringLiteral("GebouwType"));
        building->WriteToStream(writer);
    }
    writer.WriteStringList(FMemo, QStringLiteral("Memo"));
    writer.WriteInteger(static_cast<int>(FProvincie), QStringLiteral("Provincie"));
    writer.WriteInteger(FVerstedelijking, QStringLiteral("Verstedelijking"));
    FEnergieMix->Write(writer);
    writer.EndSection();
}

void TWijk::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadWijk);
    TDataNode::ReadFromStream(reader, magicCookie);
    FOntwerp->ReadFromStream(reader, magicCookie);
    FReferentie->ReadFromStream(reader, magicCookie);
    QString head;
    reader.StartSection(head, QString());
    FResultaat->TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();

    // The buildings from before the load go here; those of the stream then get the positions from
    // 0 that the loop below counts on.
    DeleteAllBuildings();
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("GebouwNr"));
    bool existing = false;
    for (int i = 0; i < count; ++i) {
        // Starts outside 0 to 3, so that it matches no kind until a byte has been read.
        quint8 type = 0xFF;
        reader.ReadBlob(&type, 1, QStringLiteral("GebouwType"));
        // Each building gets the neighbourhood's data as it is inserted, and the data read below at the end.
        switch (type) {
        case 0:
            InsertWN();
            break;
        case 1:
            InsertWO();
            existing = true;
            break;
        case 2:
            InsertUN();
            break;
        case 3:
            InsertUO();
            existing = true;
            break;
        default:
            break;
        }
        // A kind outside 0..3 made no building: the position is then out of range and the load ends.
        FGebouwList->GetGebouw(i)->ReadFromStream(reader, magicCookie);
    }
    // Asked once after the loop, so several WO or UO buildings still give a single message, and
    // only for versions below 220.
    if (existing && GetCookieVersion(magicCookie) < 220)
        MessageDialogInfo(kUpdateCaption, kUpdateText, {QStringLiteral("OK")});

    reader.ReadStringList(FMemo, QStringLiteral("Memo"));
    int32_t provincie = 0;
    reader.ReadInteger(provincie, QStringLiteral("Provincie"));
    int32_t verstedelijking = 2;
    reader.ReadInteger(verstedelijking, QStringLiteral("Verstedelijking"));
    FEnergieMix->Read(reader, magicCookie);
    FProvincie = TProv(provincie);
    FVerstedelijking = verstedelijking;
    // The buildings above were inserted with the province, grade and mix from before the load.
    // These calls hand the values just read to both scenarios.
    ApplyProvinceMobData();
    ApplyEnergyMix();
    SetEnergieMixDefaultFlags();
    reader.EndSection();
}

// ---- TWijk_UI
// ----------------------------------------------------------------------------------------------

TWijk_UI::TWijk_UI(TDataNode *parent) : TWijk(parent)
{
    SetHelpContext(1005);
    Form = frm_Wijk;
    SetCanChangeDescription(false);
    // SetActions looks up two of these actions by name, so DescriptionFormChanged and
    // DefaultEnergieMix must be spelled the same in both places.
    auto actions = std::make_unique<TTreeActionList>(this);
    actions->AddNewAction(
        QStringLiteral("Knippen"), [this](QObject *s) { CutInTree(s); }, 2, QStringLiteral("Ctrl+X"), 8);
    actions->AddNewAction(
        QStringLiteral("Kopiëren"), [this](QObject *s) { CopyInTree(s); }, 3, QStringLiteral("Ctrl+C"), 10);
    actions->AddNewAction(
        QStringLiteral("Plakken"), [this](QObject *s) { PasteInTree(s); }, 4, QStringLiteral("Ctrl+V"), 12);
    actions->AddNewAction(
        QStringLiteral("Verwijderen"), [this](QObject *s) { DeleteInTree(s); }, 5);
    actions->AddNewAction(
        QStringLiteral("DescriptionChanged"), [this](QObject *s) { DescriptionChanged(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("DescriptionFormChanged"), [this](QObject *s) { DescriptionFormChanged(s); }, 0);
    actions->AddNewAction(
        QStringLiteral("DefaultEnergieMix"), [this](QObject *s) { RestoreDefaultEnergyMix(s); }, 0);
    SetActionList(std::move(actions));
}

// The class name a copy on the clipboard carries, and that a paste looks for; the stream section is
// "TWijk" all the same.
QString TWijk_UI::ClassName() const
{
    return kClassWijkUI;
}

// Takes the form over only when the inherited reading and the form's own check both succeed;
// without a form the inherited result is returned.
bool TWijk_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_Wijk *>(Form.data());
    bool valid = TWijk::ReadForm();
    if (form && valid) {
        valid = form->Validate();
        if (valid) {
            // A longer name than the edit holds is shown cut short; it is kept unless the person changed it.
            const QString name = form->GetWijkName();
            if (name != GetDescription().left(Tfrm_Wijk::kMaxWijkName))
                SetDescription(name.left(kMaxWijkDescription));
            if (form->GetProvincie() >= 0)
                SetProvincie(TProv(form->GetProvincie()));
            // A grade the province does not offer leaves the choice empty; the stored grade stays.
            if (form->GetVerstedelijking() >= 0)
                SetVerstedelijking(form->GetVerstedelijking());
            SetMemo(form->GetWijkDescr());
            form->ReadIntoMix(GetEnergieMix());
        }
    }
    // Runs also after a refused form, and then hands out the stored values again.
    ApplyProvinceMobData();
    ApplyEnergyMix();
    return valid;
}

void TWijk_UI::CloseForm()
{
    TWijk::CloseForm();
    // Each close ends in a calculation, also when nothing was changed.
    CalculateAll();
}

void TWijk_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_Wijk *>(Form.data())) {
        form->SetWijkName(GetDescription());
        form->SetWijkDescr(GetMemo());
        // The province goes before the grade, because it decides which grades the form can show.
        form->SetProvincie(static_cast<int>(GetProvincie()));
        form->SetVerstedelijking(GetVerstedelijking());
        form->FillFromMix(GetEnergieMix());
    }
    TWijk::FillForm();
    // After the inherited fill, which sets the form's read-only state from the node's flag alone.
    UpdateFormReadOnly();
}

void TWijk_UI::DescriptionFormChanged(QObject *)
{
    if (auto *form = qobject_cast<Tfrm_Wijk *>(Form.data()))
        SetDescription(form->GetWijkName().left(kMaxWijkDescription));
}

void TWijk_UI::SetActions()
{
    TWijk::SetActions();
    auto *form = qobject_cast<Tfrm_Wijk *>(Form.data());
    if (!form)
        return;
    // Wraps an action found by name in the form's own event type. An unknown name gives an empty
    // event. The handler is captured by copy, as it is a local of this call.
    const auto bind = [this](const QString &name) -> TBaseForm::TNotifyEvent {
        TNotifyEvent handler = GetActionList()->GetActionFunctionByName(name);
        if (!handler)
            return nullptr;
        return [handler](TBaseForm *sender) { handler(sender); };
    };
    form->OnWijkNameChanged = bind(QStringLiteral("DescriptionFormChanged"));
    form->OnEnergieMixDefault = bind(QStringLiteral("DefaultEnergieMix"));
}

void TWijk_UI::CutInTree(QObject *sender)
{
    // The copy comes first because the deletion frees this node. For the only neighbourhood of a
    // project the copy is made but the node stays.
    CopyInTree(sender);
    DeleteInTree(sender);
}

void TWijk_UI::CopyInTree(QObject *)
{
    if (INodeClipboard *clipboard = GetNodeClipboard())
        clipboard->CopyToClipBoard(*this);
}

void TWijk_UI::PasteInTree(QObject *)
{
    // The paste calculates itself, and takes the copy out again when that fails.
    if (INodeClipboard *clipboard = GetNodeClipboard())
        clipboard->PasteFromClipBoard(*this, false);
}

void TWijk_UI::DeleteInTree(QObject *)
{
    auto *project = dynamic_cast<TProject *>(GetParent());
    // The only neighbourhood is not deleted from the tree; then just the first item is selected.
    if (project && project->GetWijkCount() > 1) {
        // The main window lets go of this node (closing its form unread) before it goes.
        NotifyTreeNodeDeletion(this);
        project->DeleteKidAndShow(this);
        PostSelectTreeNode(0);
        return; // this node is gone
    }
    PostSelectTreeNode(0);
}

void TWijk_UI::UpdateFormReadOnly()
{
    auto *form = qobject_cast<Tfrm_Wijk *>(Form.data());
    if (!form)
        return;
    // Outside any tree the name is empty, and the node's own flag alone decides.
    const QString tree = GetTreeView() ? GetTreeView()->objectName() : QString();
    const bool otherTree = tree == QLatin1String("TreeResultaat") || tree == QLatin1String("TreeReferentie");
    form->SetFormReadOnly(otherTree || GetAlleenLezen());
}

TWijk_UI *TWijkList::GetWijk(int index) const
{
    // Tested here because QList checks its index only in debug builds.
    if (index < 0 || index >= FItems.size())
        throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems.at(index);
}

TDataNode *TWijk::GetPasteTargetNode(const QString &aClassName, TDataNode *)
{
    if (aClassName == kClassWijkUI) {
        auto *project = dynamic_cast<TProject *>(GetParent());
        if (!project)
            return nullptr;
        // The count shows whether Insert really added one. If it did not, the last kid would be an
        // existing neighbourhood, and the paste would overwrite that.
        const int before = project->GetWijkCount();
        project->Insert();
        return project->GetWijkCount() > before ? project->GetKidList().Last() : nullptr;
    }
    // The names are those of the copied building classes. Each makes a new building of the same
    // kind as target, and an unknown name gives null.
    if (aClassName == QLatin1String("TGebouw_WN_UI"))
        return InsertWN();
    if (aClassName == QLatin1String("TGebouw_WO_UI"))
        return InsertWO();
    if (aClassName == QLatin1String("TGebouw_UN_UI"))
        return InsertUN();
    if (aClassName == QLatin1String("TGebouw_UO_UI"))
        return InsertUO();
    return nullptr;
}

TDataNode *TWijk::AfterPasteFromClipBoard(TDataNode *pasteSourceNode)
{
    // A pasted neighbourhood keeps the name of its copy.
    if (pasteSourceNode)
        pasteSourceNode->CloseForm();
    return this;
}
