// VdWijk.h
#pragma once

#include "core/VdDataNode.h"
#include "model/VdGebouw.h"
#include "model/VdProject.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class TEnergieMix;
class TGebouwList;
class TResultscenario;
class TWijkOntwerpScenario_UI;
class TWijkReferentieScenario_UI;
class TWijkScenario;

// Makes the result node that heads a neighbourhood's result tree (the caller owns it): the result model's
// TResult_Wijk unless another maker is set; with an empty maker, a result node named "Resultaat " + the
// neighbourhood's name with four module result nodes takes the place.
using TWijkResultaatMaker = std::function<std::unique_ptr<TResultscenario>(TDataNode *wijk)>;
void SetWijkResultaatMaker(TWijkResultaatMaker maker);

// A neighbourhood: the node between the project and its buildings. It owns the building list, the design
// and reference scenario nodes and the result node that head its three subtrees, the energy mix, the
// province and urbanisation grade and a memo. In each tree it shows one kid: the scenario node of that
// tree. A building's design scenario, reference scenario and result node stand under the three heads,
// after the four neighbourhood modules, in building order: building i is kid 4 + i of each head.
class TWijk : public TDataNode, public IProjectWijk, public IGebouwWijk {
public:
    explicit TWijk(TDataNode *parent);
    ~TWijk() override;

    QString ClassName() const override;

    TGebouwList &GetGebouwList() const { return *FGebouwList; }
    TGebouwList *GetGebouwListPtr() const { return FGebouwList.get(); }
    TWijkScenario *GetOntwerp() const;
    TWijkScenario *GetReferentie() const;
    TResultscenario *GetResultaat() const { return FResultaat.get(); }
    const QStringList &GetMemo() const { return FMemo; }
    void SetMemo(const QStringList &value) { FMemo = value; }
    TEnergieMix &GetEnergieMix() const { return *FEnergieMix; }
    TProv GetProvincie() const { return FProvincie; }
    void SetProvincie(TProv value) { FProvincie = value; }
    int GetVerstedelijking() const { return FVerstedelijking; }
    void SetVerstedelijking(int value) { FVerstedelijking = value; }

    // ---- Overrides of the node ----------------------------------------------------------------------
    // The one scenario node of the tree the neighbourhood is shown in ("TreeOntwerp", "TreeReferentie",
    // "TreeResultaat"); none for a tree of another name. Outside a tree: the node of its tree status.
    TDataNodeList &GetKidList() override;
    // Also renames the three scenario nodes.
    void SetDescription(const QString &value) override;
    void SetOntwResultsInTree(QObject *sender = nullptr) override;
    void SetRefResultsInTree(QObject *sender = nullptr) override;
    // A building is taken out of the trees and freed; other nodes are left alone.
    void DeleteKid(TDataNode *kid) override;
    void SetTreeView(QTreeWidget *treeView) override;
    // Section "TWijk".
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    // Links the results into the result tree and computes the neighbourhood index.
    void Calculate() override;
    TEnergieMixSides GetEnergieMixSides() const override;

    // ---- The project's view ------------------------------------------------------------------------
    int GetProjectGebouwCount() const override;
    TGebouw *GetProjectGebouw(int index) const override;
    void ExpandFalseForModule() override;
    void DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete,
                                 const QString &aDeletedProduct) override;

    // ---- The buildings' view ------------------------------------------------------------------------
    TDataNode *GetOntwerpScenario() const override;
    TDataNode *GetReferentieScenario() const override;
    TDataNode *GetResultaatNode() const override;
    void DeleteBuilding(TGebouw *building, TDataNode *wijkScenario) override;

    // ---- Buildings ---------------------------------------------------------------------------------
    // A new building of that kind at the end of the list; answers it (null when none was made).
    // Paste of a copied neighbourhood (into the project) or building (into this neighbourhood).
    TDataNode *GetPasteTargetNode(const QString &aClassName, TDataNode *pasteSourceNode) override;
    TDataNode *AfterPasteFromClipBoard(TDataNode *pasteSourceNode) override;

    TGebouw *InsertWN(QObject *sender = nullptr);
    TGebouw *InsertWO(QObject *sender = nullptr);
    TGebouw *InsertUN(QObject *sender = nullptr);
    TGebouw *InsertUO(QObject *sender = nullptr);
    void AfterInsertBuilding(TGebouw *building) override;
    // A fresh building of the kind of the building at index, appended; answers it.
    TGebouw *DuplicateBuilding(int index);
    // Takes the building at index out of the three trees and frees it; aWs is the neighbourhood scenario
    // the deletion was asked from (null: none).
    void DeleteBuilding(int index, TWijkScenario *aWs);
    void DeleteAllBuildings();

    // ---- Province, energy mix, index ------------------------------------------------------------------
    void ApplyProvinceMobData();
    void ApplyEnergyMix();
    void CalculateWijkIndex();
    void RestoreDefaultEnergyMix(QObject *sender = nullptr);
    void DuplicateWijkOntwAsRef();

    // The index pair of design cost D and reference cost R: (round-half-even(R / D × 100), 100), or
    // (0, 0) when either is 0.
    static std::pair<double, double> IndexPair(double d, double r);

private:
    void LinkResults(TWijkScenario *scenario, bool ontwerp);

    std::unique_ptr<TGebouwList> FGebouwList;
    std::unique_ptr<TWijkOntwerpScenario_UI> FOntwerp;
    std::unique_ptr<TWijkReferentieScenario_UI> FReferentie;
    std::unique_ptr<TResultscenario> FResultaat;
    std::unique_ptr<TEnergieMix> FEnergieMix;
    QStringList FMemo;
    TProv FProvincie = TProv(0);
    int FVerstedelijking = 2;
    // What GetKidList answers: the one scenario node of the tree in use. The node's own kid list stays
    // empty, so nothing frees the scenario nodes but the neighbourhood.
    TDataNodeList FShownKids;
};

// The neighbourhood of the user interface: the tree actions and the neighbourhood form.
class TWijk_UI : public TWijk {
public:
    explicit TWijk_UI(TDataNode *parent);

    QString ClassName() const override;

    bool ReadForm() override;
    void CloseForm() override;
    void FillForm() override;
    void DescriptionFormChanged(QObject *sender = nullptr) override;
    void SetActions() override;

    void CutInTree(QObject *sender = nullptr);
    void CopyInTree(QObject *sender = nullptr);
    void PasteInTree(QObject *sender = nullptr);
    // Deletes the neighbourhood unless it is the project's last.
    void DeleteInTree(QObject *sender = nullptr);
    void UpdateFormReadOnly();
};

// The project's neighbourhoods; not owned.
class TWijkList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    void Add(TWijk_UI *wijk) { FItems.append(wijk); }
    TWijk_UI *GetWijk(int index) const;

private:
    QList<TWijk_UI *> FItems;
};
