// WDKoel11.cpp
#include "engines/dwelling/WDKoel11.h"

// Registers the cooling machine and the list that holds it in one call.
void RegisterWDKoel11Classes()
{
    RegisterEpClasses<TEpwKoelmachine11, TEpwKoelingData11>();
}
