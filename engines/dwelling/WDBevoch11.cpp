// WDBevoch11.cpp
#include "engines/dwelling/WDBevoch11.h"

// Makes the humidification system and the list holding it known for streaming.
void RegisterWDBevoch11Classes()
{
    RegisterEpClasses<TEpwBevochtigingssysteem11, TEpwBevochtigingData11>();
}
