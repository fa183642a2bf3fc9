// EpwReken11.cpp
#include "engines/dwelling/EpwReken11.h"

#include "engines/dwelling/EPW_DATA11.h"

void BerekenProject11(TEpwProjectData11 &)
{
    // The steps of the calculation come here; until they do, every result keeps the value it holds.
}
