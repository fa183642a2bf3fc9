// UDBev.cpp
#include "engines/utility/UDBev.h"

// Turns the moisture recovery code into a moisture figure; the property delegates to the free
// function, so both read the same table.
double TEpuBevochtigingsSysteemData::GetAVocht() const
{
    return AVochtBijTerugwinning(FKeuzeVochtterug);
}

double AVochtBijTerugwinning(int vochtterugwinning)
{
    switch (vochtterugwinning) {
    case 0:
        return 4.0;
    case 1:
    case 2:
        return 9.5;
    default:
        return 0.0;
    }
}

void RegisterUDBevClasses()
{
    RegisterEpClasses<TEpuBevochtigingsSysteemData, TEpuBevochtigingsSystemenData>();
}
