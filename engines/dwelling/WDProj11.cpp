// WDProj11.cpp
#include "engines/dwelling/WDProj11.h"

// Builds the project data with its placeholder child in place from construction, and registers
// both classes for streaming.
TEpwProjectGegevensData11::TEpwProjectGegevensData11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateSamenvattingsInfo();
}

void RegisterWDProj11Classes()
{
    RegisterEpClasses<TSamenvattingsInfo11, TEpwProjectGegevensData11>();
}
