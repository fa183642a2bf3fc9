// WdThermCap.cpp
#include "engines/dwelling/WdThermCap.h"

// A new object starts with its dwelling-level child, although that child is declared optional.
TEpwCapaciteitData::TEpwCapaciteitData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateCapaciteitWoning();
}

void RegisterWdThermCapClasses()
{
    RegisterEpClasses<TEpwCapaciteitZone, TEpwCapaciteitData>();
}
