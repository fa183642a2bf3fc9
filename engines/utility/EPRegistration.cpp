// EPRegistration.cpp
#include "engines/utility/EPRegistration.h"

#include "engines/utility/EPBase.h"

void RegisterUtilityEngineClasses()
{
    RegisterEpBaseClasses();
}
