// VdGebouw.h
#pragma once

#include "core/VdStoredReal.h"
#include "energy/VdEnModule.h"
#include "modules/VdMobModule.h"
#include "results/VdScenario.h"
#include "results/VdResultaten.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IReader;
class IWriter;
class TBaseForm;
class TBlokkenLijst;
class TGebouw;
class TGebouwScenario;
class TResultData;
class TResultDataGebouw;
class TResultGebouw;
class TStringList;

// Fired by a building scenario at the end of its calculation; the building links the fresh results
// into its result node.
using TScenarioCalculatedEvent = std::function<void(TGebouwScenario *sender)>;

// One scenario of one building: the design (design tree) or the reference (reference tree). Its kids are
// exactly four modules, made by the concrete class in the order materials, energy, water, mobility. It
// sums the modules' costs into its result data, collects their measures, and carries the building's
// shared inputs (floor areas, storeys, use function, green electricity, life span) down to the modules.
//
// The concrete classes call Insert from their own constructors: the four modules exist before the
// scenario is used.
class TGebouwScenario : public TScenario, public IEnModuleScenario, public IMobGebouwScenario {
public:
    // The floor areas as a file may bring them: as the building forms take them, up to the largest gross
    // area the building wizard takes; a reference building computes its usable area from the design's
    // ratio of usable to gross area, beyond what any form takes.
    static const TStoredReal kStoredSurfaceBVO;
    static const TStoredReal kStoredSurfaceUsed;

    explicit TGebouwScenario(TDataNode *parent);
    ~TGebouwScenario() override;

    // ---- Properties ------------------------------------------------------------------------------------
    short GetMatAmbition() const { return FMatAmbition; }
    void SetMatAmbition(short value) { FMatAmbition = value; }
    TGebouw *GetMother() const { return FMother; }
    const TDataNode *GetCalculationUnit() const override;
    void SetMother(TGebouw *value) { FMother = value; }
    const TScenarioCalculatedEvent &GetOnCalculated() const { return FOnCalculated; }
    void SetOnCalculated(TScenarioCalculatedEvent event) { FOnCalculated = std::move(event); }
    int GetRenovationFactor() const { return FRenovationFactor; }
    void SetRenovationFactor(int value) { FRenovationFactor = value; }
    double GetSurfaceUsed() const { return FSurfaceUsed; }
    // Usable floor area Ag in m²; the energy module gets it rounded to whole m².
    void SetSurfaceUsed(double value);
    // The blocks of the building wizard; null unless the wizard or a file gave them.
    TBlokkenLijst *GetWizardBlokkenlijst() const { return FWizardBlokkenLijst.get(); }
    void SetWizardBlokkenlijst(std::unique_ptr<TBlokkenLijst> value);
    double GetSurfaceBVO() const { return FSurfaceBVO; }
    int GetBuildingCount() const { return FBuildingCount; }
    void SetBuildingCount(int value) { FBuildingCount = value; }
    int GetMobBuildingCount() const override { return GetBuildingCount(); }
    int GetGebouwLagen() const { return FGebouwLagen; }
    // Storeys: a value below 1 is stored as 1. The energy module gets the stored value.
    void SetGebouwLagen(int value);
    // The building's use function, shared with the modules; the building owns it.
    TGebruiksFunctie *GetGebruiksFunctie() const { return FGebruiksFunctie; }
    bool GetGroeneStroom() const { return FGroeneStroom; }
    int GetLevensduurGebouw() const { return FLevensduurGebouw; }
    // Life span in years, given to the materials and water modules and to every module's result data.
    void SetLevensduurGebouw(int value);
    // The measures of the last calculation.
    const QStringList &GetMaatregelen() const { return FMaatregelen; }
    TResultDataGebouw *GetResultDataGebouw() const;

    // ---- The energy module's view of its scenario --------------------------------------------------
    // Read from and written to the owning building; a scenario without building keeps its own.
    TEnRekenMethode GetRekenMethode() const override;
    void SetRekenMethode(TEnRekenMethode value) override;
    // True for a scenario without parent node: the index scenarios a utility building makes outside
    // the trees. Scenarios in a tree always have a parent.
    bool GetCalcMIG() const override;
    // The scenario's flag follows from its place alone and has no writer; the building keeps its own.
    void SetCalcMIG(bool) override {}

    // ---- Overrides of the node ------------------------------------------------------------------------
    // A scenario that becomes visible makes its hidden parent visible too.
    void SetVisible(bool value) override;
    // The node's own handler, then the building renames its reference and result after the design.
    void DescriptionChanged(QObject *sender = nullptr) override;
    void DescriptionFormChanged(QObject *sender = nullptr) override;
    // The scenario's values inside the section the concrete class opened (it writes no head itself).
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // The building's design scenario, reference scenario and result node; null without building.
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;
    // Sums the modules (which calculated before) into the result data and fires OnCalculated.
    void Calculate() override;
    // A copied building goes into this scenario's neighbourhood, a copied neighbourhood into the project.
    TDataNode *GetPasteTargetNode(const QString &aClassName, TDataNode *pasteSourceNode) override;
    // The kid at that position of the building's design scenario, reference scenario, result node.
    TDataNode *GetOntwBrooModule(int aModuleIndex) override;
    TDataNode *GetRefBrooModule(int aModuleIndex) override;
    TDataNode *GetResBrooModule(int aModuleIndex) override;

    // ---- Operations that the scenario adds, in the order of the building protocol ---------------------
    virtual int NoOpQuery() { return 0; }
    // True when the building has no users (no inhabitants or no workers).
    virtual bool ZonderGebruikers() const = 0;
    // True when the brother scenario in the other tree is visible.
    virtual bool BrotherVisible() const = 0;
    // Stores the reference and hands it to all four modules.
    virtual void SetGebruiksFunctie(TGebruiksFunctie *value);
    // Stores the area and puts it as BVO into the own result data and every module's.
    virtual void SetSurfaceBVO(double value);
    virtual void SetGroeneStroom(bool value);
    // Makes this scenario a copy of the building's design scenario. Base: nothing.
    virtual void CopyFromOntw(TGebouw *building);
    // The tree action "Verwijderen": the concrete classes decide first whether the whole building goes
    // and call this after hiding their own scenario.
    virtual void DeleteGebouwInTree(QObject *sender = nullptr);
    // Makes the four modules, in the order materials, energy, water, mobility.
    virtual void Insert() = 0;
    virtual void ExpMonitorFile(QObject *sender = nullptr);
    virtual void PrintCertifct(QObject *sender = nullptr);
    virtual void PopupEIResults(QObject *sender = nullptr);

    // ---- Further operations -------------------------------------------------------------------------
    // The energy module's set-up for the calculation method.
    void DefRekenMeth();
    // Tree actions: the owning building goes on the node clipboard; paste at this scenario.
    void CopyGebouwInTree(QObject *sender = nullptr);
    void CutGebouwInTree(QObject *sender = nullptr);
    void PasteGebouwInTree(QObject *sender = nullptr);
    // Refills the measures: none for an invisible scenario, else those of the materials module followed
    // by those of the energy module.
    const QStringList &CollectMaatregelen();
    // Hands the reference inputs to every module's generator for the building's use function.
    void GenRefModules(const TRefInvoerFields &fields);
    bool HasGebruiksFunctie(int id) const;
    // Asks whether the brother scenario goes too; true without asking when the brother is hidden.
    bool ConfirmDeleteBrother();
    // Asks before an existing reference is replaced; true without asking when there is none.
    bool ConfirmNewReference();
    void GenerateRefAction(QObject *sender = nullptr);
    void DuplicateAsRefAction(QObject *sender = nullptr);
    void PasteAsRefAction(QObject *sender = nullptr);
    void SelectInTree();
    void InsertInTree(QObject *sender = nullptr);
    void WijzigenRef(QObject *sender = nullptr);

protected:
    // Asks for the file to export the energy engine's tree to (starting in initDir, with the extension and
    // filter given, asking before an existing file is overwritten) and, when a file was chosen in a folder
    // that exists, lets write export to it; a failure is shown to the user.
    void ExportEngineTree(const QString &initDir, const QString &extension, const QString &filter,
                          const std::function<void(const QString &)> &write);
    // Appends a module made with this scenario as parent and answers it.
    template <class T> T *AddModule()
    {
        auto module = std::make_unique<T>(this);
        T *raw = module.get();
        InsertKid(std::move(module));
        return raw;
    }

private:
    // The position's kid of node; null for no node or a position out of range.
    static TDataNode *KidAt(TDataNode *node, int index);
    // Selects this scenario's own tree node in its tree view.
    void SelectOwnNode();

    short FMatAmbition = 0;
    TGebouw *FMother = nullptr;
    TScenarioCalculatedEvent FOnCalculated;
    int FRenovationFactor = 0;
    double FSurfaceUsed = 0.0;
    std::unique_ptr<TBlokkenLijst> FWizardBlokkenLijst;
    double FSurfaceBVO = 0.0;
    int FBuildingCount = 1;
    int FGebouwLagen = 1;
    TGebruiksFunctie *FGebruiksFunctie = nullptr;
    bool FGroeneStroom = false;
    int FLevensduurGebouw = 0;
    QStringList FMaatregelen;
    // Only for a scenario without building (a copy being read).
    TEnRekenMethode FOwnRekenMethode = rmVDNEN5128;
};

// The result node of a building: its kids are the four module result nodes, in the order of the
// modules, so that result kid i stands beside module i of the design and the reference.
class TResultGebouw : public TResultscenario {
public:
    explicit TResultGebouw(TDataNode *parent);

    TGebouw *GetMother() const { return FMother; }
    const TDataNode *GetCalculationUnit() const override;
    void SetMother(TGebouw *value) { FMother = value; }
    TGebouwType GetGebouwType() const { return FGebouwType; }
    // Stores the kind and gives it to every module result node.
    void SetGebouwType(TGebouwType value);

    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;
    TDataNode *GetOntwBrooModule(int aModuleIndex) override;
    TDataNode *GetRefBrooModule(int aModuleIndex) override;
    TDataNode *GetResBrooModule(int aModuleIndex) override;
    // The building results form: the module costs and their total, design against reference (and the
    // index pair beside them when the building keeps one and the environmental index is on).
    void FillForm() override;
    // The chart form with the index per module; it charts the index pair's effects when there is one.
    void CreateGraphs() override;

    // Makes the four module result nodes of the building's kind.
    virtual void Insert() = 0;

protected:
    TBaseForm *BindForm() override;

private:
    TGebouw *FMother = nullptr;
    TGebouwType FGebouwType = TGebouwType::None;
};

// One per building kind; the constructors make the module result nodes.
class TResult_Geb_WN final : public TResultGebouw {
public:
    explicit TResult_Geb_WN(TDataNode *parent);
    void Insert() override;
};
class TResult_Geb_WO final : public TResultGebouw {
public:
    explicit TResult_Geb_WO(TDataNode *parent);
    void Insert() override;
};
class TResult_Geb_UN final : public TResultGebouw {
public:
    explicit TResult_Geb_UN(TDataNode *parent);
    void Insert() override;
};
class TResult_Geb_UO final : public TResultGebouw {
public:
    explicit TResult_Geb_UO(TDataNode *parent);
    void Insert() override;
};

// A building: no node of any tree itself (its parent is the neighbourhood), it owns the three nodes that
// show it in the trees, its design scenario, reference scenario and result node, and the use function
// they share. It links each scenario's results into the result node after every calculation, computes
// the index of design against reference and generates, duplicates or pastes a reference.
class TGebouw : public TDataNode {
public:
    explicit TGebouw(TDataNode *parent);
    ~TGebouw() override;

    QString ClassName() const override;
    const TDataNode *GetCalculationUnit() const override { return this; }

    // ---- Properties ------------------------------------------------------------------------------------
    TEnRekenMethode GetRekenMethode() const { return FRekenMethode; }
    void SetRekenMethode(TEnRekenMethode value);
    bool GetCalcMIG() const { return FCalcMIG; }
    void SetCalcMIG(bool value) { FCalcMIG = value; }
    TGebruiksFunctie *GetGebruiksFunctie() const { return FGebruiksFunctie.get(); }
    bool GetMilieuIndex() const { return FMilieuIndex; }
    void SetMilieuIndex(bool value) { FMilieuIndex = value; }
    TGebouwScenario *GetOntwerp() const { return FOntwerp.get(); }
    TGebouwScenario *GetReferentie() const { return FReferentie.get(); }
    TResultGebouw *GetResultaat() const { return FResultaat.get(); }
    int WaarschuwingenCount() const { return static_cast<int>(FWaarschuwingen.size()); }
    // The warning at index; an index out of range raises ERangeError.
    QString GetWaarschuwing(int index) const;

    // ---- Overrides of the node ------------------------------------------------------------------------
    // Fired after the design (reference) scenario calculated: the fresh result data go into the result
    // node and its module result nodes.
    void SetOntwResultsInTree(QObject *sender = nullptr) override;
    void SetRefResultsInTree(QObject *sender = nullptr) override;
    // The section "TGebouw".
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    TEnergieMixSides GetEnergieMixSides() const override;
    // A pasted building is named "Kopie van " and its own name; the scenario of the pasting tree shows.
    TDataNode *AfterPasteFromClipBoard(TDataNode *pasteSourceNode) override;

    // ---- Operations that the building adds, in the order of the building protocol ---------------------
    // The index captions of the design and of the reference.
    virtual QString GetOntwIndexText() const = 0;
    virtual QString GetRefIndexText() const = 0;
    // Puts the three nodes into the building's own kid list. Nothing calls it: the building keeps its
    // nodes through its fields.
    virtual void Insert() = 0;
    // Copies value into the building's own use function (unless it is that object already) and hands
    // the building's object to both scenarios, which pass it to their modules. After the object was
    // changed in place, SetGebruiksFunctie(*GetGebruiksFunctie()) makes everything see the change.
    virtual void SetGebruiksFunctie(const TGebruiksFunctie &value);
    // Copies the reference's last energy results into its NPR import component.
    virtual void FillNPRFromReference() = 0;
    // The index of the design (aOntw) or of the reference; 0 when either cost is 0.
    virtual double GetIndexValueBuilding(bool aOntw) const;
    // A building copied onto the clipboard becomes this building's reference when its kind, function
    // and calculation method fit; false otherwise, with nothing changed.
    virtual bool PasteBuildingAsRef(IReader &reader, const QString &className, const QString &treeViewName);
    // Refills the warnings.
    virtual void DefineerWaarschuwingen();
    virtual void DuplicateAsRef();
    virtual void GenerateRef();
    // Appends the building's data as spreadsheet lines. Base: nothing.
    virtual void ExportGegToExcel(QStringList &strings) const;
    // The result data of the standardised index pair (a new utility building's MIG design for aOntw,
    // else its MIG reference); null when the building has no such pair.
    virtual TResultData *GetMIGResultData(bool aOntw) const;

    // ---- Further operations -------------------------------------------------------------------------
    // Gives the design scenario, reference scenario and result node the building as Mother and hooks the
    // scenarios' calculations. Every concrete constructor calls it once the three nodes exist.
    void LinkScenarios();
    void DefRekenMethAll();
    // Names the reference "Referentie %s" and the result "Resultaat %s" after the design, then GenViewInfo.
    void SetGebouwDescrForAllScen();
    // Names the result "Resultaat %s" after the reference.
    void SetGebouwDescrForRefAndResScen();
    // Images of the two scenarios without reference (2 and 8) and with one (37 for both).
    void SetDefImages();
    void SetRefImages();
    // Puts the index values and captions into the result data of both scenarios and their modules.
    void GenViewInfo();
    void DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete, const QString &aDeletedProduct);

protected:
    // The concrete constructors hand over the three nodes they made (with the neighbourhood's scenario
    // nodes as parents, or none for a temporary building).
    void SetNodes(std::unique_ptr<TGebouwScenario> ontwerp, std::unique_ptr<TGebouwScenario> referentie,
                  std::unique_ptr<TResultGebouw> resultaat);
    // For the kinds' own checks in DefineerWaarschuwingen.
    void AddWaarschuwing(const QString &text) { FWaarschuwingen.append(text); }
    // Makes the kind's three nodes under the neighbourhood's nodes (or without parent for a building of
    // its own), marks the result with the kind and links them in. The concrete constructors call it.
    template <class Ontwerp, class Referentie, class Resultaat> void MakeNodes(TGebouwType kind);
    // The use function at position item of a choice list, with its EPC requirement, for the kind.
    void SetGebruiksFunctieFromList(const TStringList &list, int item, TGebouwType kind);
    // The design's data as spreadsheet lines: four empty lines, name, floor areas, life span and storeys,
    // then the kind's users line, an empty line and its function line.
    void ExportOntwerpGeg(QStringList &strings, const QString &gebruikersRegel,
                          const QString &functieRegel) const;

private:
    // Puts a scenario's result data and its modules' into the result node on the given side.
    void LinkResults(TGebouwScenario *scenario, bool ontwerp);

    TEnRekenMethode FRekenMethode = rmVDNEN5128;
    bool FCalcMIG = false;
    std::unique_ptr<TGebruiksFunctie> FGebruiksFunctie;
    bool FMilieuIndex = false;
    std::unique_ptr<TGebouwScenario> FOntwerp;
    std::unique_ptr<TGebouwScenario> FReferentie;
    std::unique_ptr<TResultGebouw> FResultaat;
    QStringList FWaarschuwingen;
};

// What a building needs of its neighbourhood: the three nodes under which its own three nodes stand, and
// the deletion of the whole building asked from one of its scenarios. The neighbourhood implements it.
class IGebouwWijk : public IWijkNodes {
public:
    virtual void DeleteBuilding(TGebouw *building, TDataNode *wijkScenario) = 0;
    // Gives a building that is new, or whose scenarios were read anew, the neighbourhood's province data
    // and energy mix, which every other building of the neighbourhood holds already.
    virtual void AfterInsertBuilding(TGebouw *building) = 0;
};

// The main window refreshes its method-dependent commands whenever a building's calculation method is
// set; the main window registers the handler.
void SetRekenMethodeChangedHandler(std::function<void()> handler);

// The factory makes a temporary building of a kind, without parent, for a paste as reference; null for
// a kind it does not make. The factory registers itself.
using TGebouwMaker = std::function<std::unique_ptr<TGebouw>(TGebouwType kind)>;
void SetTemporaryGebouwMaker(TGebouwMaker maker);

// ---- What the utility and dwelling buildings share -----------------------------------------------------

bool IsUtiliteitsFunctie(int id);
TResultData *ResultDataOfNode(const TDataNode *node);
// The total environmental cost of the node's result data; 0 without.
double MilieuKostTotOf(const TDataNode *node);
// An index caption: milieuIndex ("Milieu-index" or the kind's name for it) or "Eigen-index", " - " and
// the scenario's result description; "--" without result.
QString GebouwIndexText(const TGebouwScenario *scenario, const QString &milieuIndex);
// The neighbourhood a building stands in; null for a building of its own.
IGebouwWijk *WijkOfGebouw(const TGebouw *building);
// The four generation kinds of an NPR import component from the reference's energy results.
template <class NPR, class Data> void SetNPROpwekkingen(NPR &npr, const Data &data);
// The generation kind of an energy post for an NPR import. Later tests overwrite earlier ones; a post
// without any energy keeps its kind.
TOpwekking OpwekkingVan(const TEnGebrArray &post, TOpwekking huidig);
// Deleting a scenario whose brother is shown asks whether the whole building goes; otherwise, or when
// the person keeps the brother, only this scenario is hidden, afterHide (if any) runs with the building
// and the building's images are reset.
void DeleteScenarioOrGebouw(TGebouwScenario &scenario, QObject *sender,
                            const std::function<void(TGebouw *)> &afterHide = {});
// The electricity kind of the scenario's energy result: the reference mix for a reference, else green or
// grey as the scenario's electricity.
void SetResultElSoort(TGebouwScenario &scenario, bool referentie);
// A reference scenario's set-up: read-only, a fixed description, image 8, its clipboard and delete
// actions shown and the module images of a reference tree (materials, energy, water).
void InitRefScenario(TGebouwScenario &scenario, const QString &description);

// Detaches a form's data-changed event while the form is filled and gives it back however the filling
// ends.
class TFormFillDetach {
public:
    explicit TFormFillDetach(TBaseForm *form);
    ~TFormFillDetach();
    TFormFillDetach(const TFormFillDetach &) = delete;
    TFormFillDetach &operator=(const TFormFillDetach &) = delete;

private:
    QPointer<TBaseForm> FForm;
    std::function<void(TBaseForm *sender)> FSaved;
};

// What the design scenarios of the utility and dwelling kinds do alike.
template <class Base> class TOntwGebouwScenarioBase : public Base {
public:
    TOntwGebouwScenarioBase(TDataNode *parent, const QString &description) : Base(parent)
    {
        this->SetDescription(description);
        this->SetCanChangeDescription(true);
        this->SetImageId(2);
    }
    // The energy result values the electricity as green or grey.
    void SetGroeneStroom(bool value) override
    {
        Base::SetGroeneStroom(value);
        SetResultElSoort(*this, false);
    }
    bool BrotherVisible() const override
    {
        const TGebouw *building = this->GetMother();
        return building && building->GetReferentie() && building->GetReferentie()->GetVisible();
    }
    void DeleteGebouwInTree(QObject *sender = nullptr) override { DeleteScenarioOrGebouw(*this, sender); }
};

// What the reference scenarios of the utility and dwelling kinds do alike.
template <class Base> class TRefGebouwScenarioBase : public Base {
public:
    TRefGebouwScenarioBase(TDataNode *parent, const QString &description) : Base(parent)
    {
        InitRefScenario(*this, description);
    }
    // A reference's electricity is always valued as the reference mix.
    void SetGroeneStroom(bool value) override
    {
        Base::SetGroeneStroom(value);
        SetResultElSoort(*this, true);
    }
    bool BrotherVisible() const override
    {
        const TGebouw *building = this->GetMother();
        return building && building->GetOntwerp() && building->GetOntwerp()->GetVisible();
    }
    void DeleteGebouwInTree(QObject *sender = nullptr) override { DeleteScenarioOrGebouw(*this, sender); }
    // The description comes from the form; the reference keeps its own name and only the result follows
    // it.
    void DescriptionFormChanged(QObject *sender = nullptr) override
    {
        TDataNode::DescriptionFormChanged(sender);
        if (TGebouw *building = this->GetMother())
            building->SetGebouwDescrForRefAndResScen();
    }
    // A stream copy of the building's design, named "Referentie " and the design's name.
    void CopyFromOntw(TGebouw *building) override
    {
        Base::CopyFromOntw(building);
        if (!building || !building->GetOntwerp())
            return;
        CopyThroughBinStream(*building->GetOntwerp(), *this);
        const QString description = this->GetDescription();
        if (RenamesResultOnCopy() && building->GetResultaat())
            building->GetResultaat()->SetDescription(QStringLiteral("Resultaat %1").arg(description));
        this->SetDescription(QStringLiteral("Referentie %1").arg(description));
    }

protected:
    // Whether CopyFromOntw also names the result node after the design.
    virtual bool RenamesResultOnCopy() const { return true; }
};

template <class Ontwerp, class Referentie, class Resultaat> void TGebouw::MakeNodes(TGebouwType kind)
{
    IGebouwWijk *wijk = WijkOfGebouw(this);
    TDataNode *ontwerpParent = wijk ? wijk->GetOntwerpScenario() : nullptr;
    TDataNode *referentieParent = wijk ? wijk->GetReferentieScenario() : nullptr;
    TDataNode *resultaatParent = wijk ? wijk->GetResultaatNode() : nullptr;
    std::unique_ptr<TGebouwScenario> ontwerp = std::make_unique<Ontwerp>(ontwerpParent);
    std::unique_ptr<TGebouwScenario> referentie = std::make_unique<Referentie>(referentieParent);
    std::unique_ptr<TResultGebouw> resultaat = std::make_unique<Resultaat>(resultaatParent);
    if (ontwerpParent)
        ontwerpParent->InsertKid(ontwerp.get());
    if (referentieParent)
        referentieParent->InsertKid(referentie.get());
    if (resultaatParent)
        resultaatParent->InsertKid(resultaat.get());
    resultaat->SetGebouwType(kind);
    SetNodes(std::move(ontwerp), std::move(referentie), std::move(resultaat));
    LinkScenarios();
}

template <class NPR, class Data> void SetNPROpwekkingen(NPR &npr, const Data &data)
{
    npr.SetVerwOpwekking(OpwekkingVan(data.GetQprimVerw(), npr.GetVerwOpwekking()));
    npr.SetTapOpwekking(OpwekkingVan(data.GetQprimTap(), npr.GetTapOpwekking()));
    npr.SetBevOpwekking(OpwekkingVan(data.GetQprimBev(), npr.GetBevOpwekking()));
    npr.SetKoelOpwekking(OpwekkingVan(data.GetQprimKoel(), npr.GetKoelOpwekking()));
}
