// Wdvent.cpp
#include "engines/dwelling/Wdvent.h"

// Searches the ventilation systems for one whose heat-pump boiler flag is set; an empty list gives
// false.
bool TEpwVentilatieData::HasWarmtepompBoiler() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItems(i)->GetWpBoilerAanwezig())
            return true;
    return false;
}

void RegisterWdventClasses()
{
    RegisterEpClasses<TEpwVentilatieSysteem, TEpwVentilatieData, TEpwVentilator, TEpwVentilatorenData>();
}
