// WdBevoch.cpp
#include "engines/dwelling/WdBevoch.h"

double TEpwBevochtigingssysteem::GetAVocht() const
{
    switch (FVochtterugwinning) {
    case 0:
        return 4.0;
    case 1:
    case 2:
        return 9.5;
    default:
        return 0.0;
    }
}

void RegisterWdBevochClasses()
{
    RegisterEpClasses<TEpwBevochtigingssysteem, TEpwBevochtigingData>();
}
