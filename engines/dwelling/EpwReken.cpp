// EpwReken.cpp
#include "engines/dwelling/EpwReken.h"

#include "engines/dwelling/Epw_Data.h"

void BerekenProject(TEpwProjectData &)
{
    // The steps of the calculation come here; until they do, every result keeps the value it holds.
}
