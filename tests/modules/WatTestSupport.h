// Helpers of the water tests: a stand-in building scenario that holds one water module (and the stream
// helpers of the module tests).
#pragma once

#include "catalogue/VdResData.h"
#include "core/VdReadWrite.h"
#include "core/VdTypes.h"
#include "modules/VdWatModule.h"
#include "support/NodeStreamBytes.h"
#include "support/NodeTestTree.h"

// A building scenario as the neighbourhood water module sees it: a named, visible node with one water
// module as its kid, and the counts the neighbourhood reads.
template <class TModuleUI> class TWatTestScenario : public TTestNode, public IWatGebouwScenario {
public:
    TWatTestScenario(TDataNode *parent, const QString &name, double persons, bool woning = true)
        : TTestNode(parent, name), Woning(woning)
    {
        Module = new TModuleUI(this);
        InsertKid(Module);
        Module->SetNpers(persons);
        PeopleCount = persons;
    }

    TResultDataWatGeb &Result() { return *Module->template ResultDataAs<TResultDataWatGeb>(); }

    bool IsWatWoning() const override { return Woning; }
    int GetWatBuildingCount() const override { return BuildingCount; }
    const IWatGebouwScenario *GetWatBron() const override { return Bron ? Bron : this; }
    double GetWatPeopleCount() const override { return PeopleCount; }
    TWatModule *GetWatModule() const override { return Module; }

    TModuleUI *Module = nullptr;
    bool Woning = true;
    int BuildingCount = 1;
    double PeopleCount = 0.0;
    const IWatGebouwScenario *Bron = nullptr;
};
