// WDTapw11.cpp
#include "engines/dwelling/WDTapw11.h"

// Tells whether a heat pump makes hot water by walking the installations up to the first with that
// generator code; an empty list gives false.
bool TEpwWarmtapwaterData11::GetWarmtepompAanwezig() const
{
    constexpr uint8_t kWarmtepomp = 32;
    for (int i = 0; i < Count(); ++i)
        if (GetItems(i)->GetOpwekkingstoestel() == kWarmtepomp)
            return true;
    return false;
}

void RegisterWDTapw11Classes()
{
    RegisterEpClasses<TEpwWarmtapwaterInstallatie11, TEpwWarmtapwaterData11>();
}
