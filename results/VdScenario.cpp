// VdScenario.cpp
#include "results/VdScenario.h"

#include "catalogue/VdMatModule.h"
#include "energy/VdEnModule.h"
#include "modules/VdMobModule.h"
#include "modules/VdWatModule.h"

QString TScenario::ClassName() const
{
    return QStringLiteral("TScenario");
}

// These getters are defined here because the class header only forward-declares the module types,
// while the cast inside FirstKidOf works on the full classes included above.
TMatModule *TScenario::GetMatModule() const
{
    return FirstKidOf<TMatModule>();
}

TEnModule *TScenario::GetEnModule() const
{
    return FirstKidOf<TEnModule>();
}

TWatModule *TScenario::GetWatModule() const
{
    return FirstKidOf<TWatModule>();
}

TMobModule *TScenario::GetMobModule() const
{
    return FirstKidOf<TMobModule>();
}
