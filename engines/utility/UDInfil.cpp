// UDInfil.cpp
#include "engines/utility/UDInfil.h"

// Hands the sector class and the building class derived from it to RegisterEpClasses together.
void RegisterUDInfilClasses()
{
    RegisterEpClasses<TEpuInfiltratieSectorData, TEpuInfiltratieGebouwData>();
}
