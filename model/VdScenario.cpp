// VdScenario.cpp
#include "model/VdScenario.h"

// Gives the fixed class name TScenario for the scenario node.
QString TScenario::ClassName() const
{
    return QStringLiteral("TScenario");
}
