// WdBevoch.cpp
#include "engines/dwelling/WdBevoch.h"

#include "engines/utility/UDBev.h"

// Derived afresh from the moisture-recovery code at each call; nothing is kept here.
double TEpwBevochtigingssysteem::GetAVocht() const
{
    return AVochtBijTerugwinning(FVochtterugwinning);
}

void RegisterWdBevochClasses()
{
    RegisterEpClasses<TEpwBevochtigingssysteem, TEpwBevochtigingData>();
}
