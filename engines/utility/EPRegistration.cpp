// EPRegistration.cpp
#include "engines/utility/EPRegistration.h"

#include "engines/utility/EPBase.h"
#include "engines/utility/UDConstr.h"
#include "engines/utility/UDEisen.h"
#include "engines/utility/UDGebouw.h"

void RegisterUtilityEngineClasses()
{
    RegisterEpBaseClasses();
    RegisterUDGebouwClasses();
    RegisterUDEisenClasses();
    RegisterUDConstrClasses();
}
