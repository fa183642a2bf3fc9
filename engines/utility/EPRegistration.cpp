// EPRegistration.cpp
#include "engines/utility/EPRegistration.h"

#include "engines/utility/EPBase.h"
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/UDBev.h"
#include "engines/utility/UDCapaci.h"
#include "engines/utility/UDColl.h"
#include "engines/utility/UDConstr.h"
#include "engines/utility/UDEisen.h"
#include "engines/utility/UDGebouw.h"
#include "engines/utility/UDInfil.h"
#include "engines/utility/UDKlim.h"
#include "engines/utility/UDKoel.h"
#include "engines/utility/UDSector.h"
#include "engines/utility/UDVerw.h"

// Gathers the class registration of the utility engine into one call: it runs the Register
// function of the base unit first and then those of the twelve other units, in a fixed order. A
// unit that is left off this list is not registered by this call.
void RegisterUtilityEngineClasses()
{
    RegisterEpBaseClasses();
    RegisterUDGebouwClasses();
    RegisterUDEisenClasses();
    RegisterUDConstrClasses();
    RegisterUDCollClasses();
    RegisterUDInfilClasses();
    RegisterUDCapaciClasses();
    RegisterUDSectorClasses();
    RegisterUDKlimClasses();
    RegisterUDVerwClasses();
    RegisterUDKoelClasses();
    RegisterUDBevClasses();
    RegisterEPU_DATAClasses();
}
