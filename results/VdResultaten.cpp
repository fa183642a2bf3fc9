// VdResultaten.cpp
#include "results/VdResultaten.h"

#include <typeinfo>

// ---- TResultscenario
// ---------------------------------------------------------------------------------------

TResultscenario::TResultscenario(TDataNode *parent) : TScenario(parent)
{
    SetHelpContext(2000);
}

QString TResultscenario::ClassName() const
{
    return QStringLiteral("TResultscenario");
}

void TResultscenario::ShowForm(QWidget *parent)
{
    // A node whose scenarios have not calculated yet has nothing to show.
    if (FResultDataOntw && FResultDataRef)
        TScenario::ShowForm(parent);
}

void TResultscenario::CreateGraphs() {}

void TResultscenario::FillGraphs() {}

// ---- TResultModule
// -----------------------------------------------------------------------------------------

TResultModule::TResultModule(TDataNode *parent) : TResultscenario(parent) {}

QString TResultModule::ClassName() const
{
    return QStringLiteral("TResultModule");
}

int TResultModule::ModulePosition() const
{
    const TDataNodeList &kids = GetParent()->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        const TDataNode *kid = kids.DataNodes(i);
        if (kid && typeid(*kid) == typeid(*this))
            return i;
    }
    return 0;
}

TDataNode *TResultModule::GetOntwBrother()
{
    return GetParent() ? GetParent()->GetOntwBrooModule(ModulePosition()) : nullptr;
}

TDataNode *TResultModule::GetRefBrother()
{
    return GetParent() ? GetParent()->GetRefBrooModule(ModulePosition()) : nullptr;
}

TDataNode *TResultModule::GetResBrother()
{
    return GetParent() ? GetParent()->GetResBrooModule(ModulePosition()) : nullptr;
}

// ---- Module result nodes of a building
// ---------------------------------------------------------------------

TResultMateriaalGebouw::TResultMateriaalGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(29);
    SetDescription(QStringLiteral("Resultaat materiaal"));
}

TResultEnergieGebouw::TResultEnergieGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(28);
    SetDescription(QStringLiteral("Resultaat energie"));
}

TResultWaterGebouw::TResultWaterGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(27);
    SetDescription(QStringLiteral("Resultaat water"));
}

TResultMobiliteitGebouw::TResultMobiliteitGebouw(TDataNode *parent) : TResultModule(parent)
{
    SetImageId(30);
    SetDescription(QStringLiteral("Resultaat mobiliteit"));
}
