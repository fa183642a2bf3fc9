// Wdwkk.cpp
#include "engines/dwelling/Wdwkk.h"

// Registers the class of cogeneration results, which needs no code beyond its declarations.
void RegisterWdwkkClasses()
{
    RegisterEpClasses<TEpwBijdrageWkk>();
}
