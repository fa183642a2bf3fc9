// EpwRegistration.cpp
#include "engines/dwelling/EpwRegistration.h"

#include "engines/dwelling/EPBase11.h"
#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/dwelling/WDZones.h"
#include "engines/dwelling/WdBevoch.h"
#include "engines/dwelling/WdInfil.h"
#include "engines/dwelling/WdKoel.h"
#include "engines/dwelling/WdThermCap.h"
#include "engines/dwelling/WdVerw.h"
#include "engines/dwelling/Wdproj.h"
#include "engines/dwelling/Wdtapw.h"
#include "engines/dwelling/Wdvent.h"
#include "engines/dwelling/Wdwkk.h"
#include "engines/dwelling/Wdzon.h"
#include "engines/utility/EPBase.h"

// Runs the registration functions one after another: first the shared base classes, then those for
// new dwellings, then those for existing dwellings. It takes no input and gives no result; its
// whole effect is what the called functions register. A new class of either engine has to be
// registered by one of these calls, or by a call added here, before a component stream can name
// it.
void RegisterDwellingEngineClasses()
{
    RegisterEpBaseClasses();
    RegisterWdprojClasses();
    RegisterWdInfilClasses();
    RegisterWdThermCapClasses();
    RegisterWDZonesClasses();
    RegisterWdVerwClasses();
    RegisterWdtapwClasses();
    RegisterWdventClasses();
    RegisterWdBevochClasses();
    RegisterWdwkkClasses();
    RegisterWdKoelClasses();
    RegisterWdzonClasses();
    RegisterEpwDataClasses();
    // The engine for existing dwellings.
    RegisterEpBase11Classes();
    RegisterWDProj11Classes();
    RegisterWDInfil11Classes();
    RegisterWDZones11Classes();
    RegisterWDVerw11Classes();
    RegisterWDTapw11Classes();
    RegisterWDVent11Classes();
    RegisterWDBevoch11Classes();
    RegisterWDWkk11Classes();
    RegisterWDZon11Classes();
    RegisterWDKoel11Classes();
    RegisterEPW_DATA11Classes();
}
