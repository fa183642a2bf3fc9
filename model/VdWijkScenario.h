// VdWijkScenario.h
#pragma once

#include "catalogue/VdMatModule.h"
#include "model/VdFWijkScenario.h"
#include "results/VdScenario.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TEnergieMix;
class TGebouw;
class TGebouwScenario;
class TGebouwList;
class TMobData;
class TMob_Wijk;
class TWijk;

// The head of a neighbourhood's design or reference tree. Its first four kids are the neighbourhood
// modules (materials, energy, water, mobility); after them come the building scenarios of its side, one
// per building in building-list order. It sums the modules into its result data (a TResultDataWijk), hands
// the energy mix and the province's mobility data down, and inserts, copies, renames, counts and deletes
// buildings for the grid of its form.
class TWijkScenario : public TScenario, public IWijkGebouwScenarios {
public:
    static constexpr int kWijkModuleCount = 4;

    explicit TWijkScenario(TDataNode *parent);

    QString ClassName() const override;

    TWijk *GetWijk() const;
    TGebouwList *GetGebouwList() const;
    // The neighbourhood energy module (the second kid); null before the modules exist.
    TDataNode *GetEnWijkModule() const;
    TMob_Wijk *GetMobWijkModule() const;
    // The number of neighbourhood modules: the kid count less the number of buildings.
    int WijkModuleCount() const;
    // The building's scenario of this side.
    virtual TDataNode *BuildingScenario(const TGebouw *building) const = 0;
    virtual bool IsReferentie() const = 0;

    // Visibility goes to the four modules; the scenario's own flag and its building scenarios keep
    // theirs. A visible scenario makes its hidden neighbourhood visible.
    void SetVisible(bool value) override;
    bool ReadForm() override;
    // Section "TWijkScenario": the node's values, "NrOfWijkModules" and the four module sections.
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;
    TDataNode *GetOntwBrother() override;
    TDataNode *GetRefBrother() override;
    TDataNode *GetResBrother() override;
    // Materials, energy and water costs and effects summed; the mobility cost only as KostenMob.
    void Calculate() override;
    TDataNode *GetOntwBrooModule(int aModuleIndex) override;
    TDataNode *GetRefBrooModule(int aModuleIndex) override;
    TDataNode *GetResBrooModule(int aModuleIndex) override;

    std::vector<TWijkGebouwScenario> GetWijkGebouwScenarios() const override;

    // The rows of the buildings grid: one per building whose scenario of this side is visible. The
    // rows go to the form when the scenario has one.
    QList<TWijkGridData> GridRows() const;
    virtual void FillGrid();
    // After a building was inserted at the end of the list: the new scenario is shown and everything
    // recalculated.
    virtual void AfterInsertBuilding();
    // Asks the building's scenario of this side to delete itself from the tree.
    virtual void DeleteBuilding(int gebouwIndex);
    // Appends a copy of the building at gebouwIndex: the scenario of this side copied, the use function
    // copied, "Kopie van " before its names.
    virtual void DuplicateBuilding(int gebouwIndex);

    void InsertWN(QObject *sender = nullptr);
    void InsertWO(QObject *sender = nullptr);
    void InsertUN(QObject *sender = nullptr);
    void InsertUO(QObject *sender = nullptr);
    // The building wizard with the examples that ship beside the program.
    void StartWizard(QObject *sender = nullptr);
    virtual void BuildingDescrChanged(int gebouwIndex, const QString &description);
    void BuildingCountChanged(int gebouwIndex, int count);

    void SetEnMixToEnModules(const TEnergieMix *value);
    void SetMobDataToModule(TMobData *value);
    // What the two above give each building, for one building's scenario.
    void SetEnMixToBuilding(TGebouwScenario *scenario, const TEnergieMix *value);
    void SetMobDataToBuilding(TGebouwScenario *scenario, TMobData *value);
    void DeleteProductsInProject(int &aCountP, int &aCountSP, bool aDoDelete, const QString &aDeletedProduct);
    void ExpandFalseForModule() {}
    // This scenario made a copy of source through the binary stream.
    void Assign(const TWijkScenario &source);

protected:
    // The building at a position of the neighbourhood's list; null outside the list or without one.
    TGebouw *BuildingAt(int gebouwIndex) const;
    // The building inserted last; null when there is none.
    TGebouw *LastBuilding() const;
    // Makes the four neighbourhood modules.
    void Insert();
    // The copy's names get "Kopie van " before them, then AfterInsertBuilding.
    void FinishDuplicate();
    // The building of the grid row the form marks as active; -1 without form or row.
    int ActiveGebouwIndex() const;
    // Binds the grid form's events to this side's actions and buildings.
    void BindGridForm(bool referentie);
    // The actions both sides end their list with: copy and delete of the grid's active building and the
    // two grid edits the form reports.
    void AddGridBuildingActions(class TTreeActionList &actions);
};

class TWijkOntwScenario : public TWijkScenario {
public:
    explicit TWijkOntwScenario(TDataNode *parent);

    // "Ontwerp " + value.
    void SetDescription(const QString &value) override;
    TDataNode *BuildingScenario(const TGebouw *building) const override;
    bool IsReferentie() const override { return false; }
    // Hides the new building's reference and names reference and result after the design.
    void AfterInsertBuilding() override;
    void BuildingDescrChanged(int gebouwIndex, const QString &description) override;
    void DuplicateAsRef(QObject *sender = nullptr);
};

class TWijkRefScenario : public TWijkScenario {
public:
    explicit TWijkRefScenario(TDataNode *parent);

    // "Referentie " + value.
    void SetDescription(const QString &value) override;
    TDataNode *BuildingScenario(const TGebouw *building) const override;
    bool IsReferentie() const override { return true; }
    // Hides the new building's design and names the result after the reference.
    void AfterInsertBuilding() override;
    void BuildingDescrChanged(int gebouwIndex, const QString &description) override;
};

class TWijkOntwerpScenario_UI final : public TWijkOntwScenario {
public:
    explicit TWijkOntwerpScenario_UI(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void SetActions() override;
};

class TWijkReferentieScenario_UI final : public TWijkRefScenario {
public:
    explicit TWijkReferentieScenario_UI(TDataNode *parent);
    QString ClassName() const override;
    void FillForm() override;
    void SetActions() override;
};
