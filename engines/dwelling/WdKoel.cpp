// WdKoel.cpp
#include "engines/dwelling/WdKoel.h"

// Registers the machine class together with the list that holds it.
void RegisterWdKoelClasses()
{
    RegisterEpClasses<TEpwKoelmachine, TEpwKoelingData>();
}
