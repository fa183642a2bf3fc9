// Wdproj.cpp
#include "engines/dwelling/Wdproj.h"

// Builds the project data with its child already in place, and registers both classes for
// streaming.
TEpwProjectGegevensData::TEpwProjectGegevensData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateSamenvattingsInfo();
}

void RegisterWdprojClasses()
{
    RegisterEpClasses<TSamenvattingsInfo, TEpwProjectGegevensData>();
}
