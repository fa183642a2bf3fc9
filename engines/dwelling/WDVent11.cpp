// WDVent11.cpp
#include "engines/dwelling/WDVent11.h"

// Registers the fan and the list that holds it in one call.
void RegisterWDVent11Classes()
{
    RegisterEpClasses<TEpwVentilator11, TEpwVentilatorenData11>();
}
