// EpwRegistration.cpp
#include "engines/dwelling/EpwRegistration.h"

#include "engines/dwelling/Epw_Data.h"
#include "engines/dwelling/WDZones.h"
#include "engines/dwelling/WdInfil.h"
#include "engines/dwelling/WdThermCap.h"
#include "engines/dwelling/Wdproj.h"
#include "engines/utility/EPBase.h"

void RegisterDwellingEngineClasses()
{
    RegisterEpBaseClasses();
    RegisterWdprojClasses();
    RegisterWdInfilClasses();
    RegisterWdThermCapClasses();
    RegisterWDZonesClasses();
    RegisterEpwDataClasses();
}
