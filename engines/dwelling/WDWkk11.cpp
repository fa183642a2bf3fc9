// WDWkk11.cpp
#include "engines/dwelling/WDWkk11.h"

// Registers the record of the cogeneration figures, a single object without a list.
void RegisterWDWkk11Classes()
{
    RegisterEpClasses<TEpwBijdrageWkk11>();
}
