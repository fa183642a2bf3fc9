// WDInfil11.cpp
#include "engines/dwelling/WDInfil11.h"

#include "engines/dwelling/EPW_DATA11.h"

double TEpwInfiltratieZone11::GetAVerlies() const
{
    // Only a zone's own object and the dwelling-level one below the root (each owned by exactly that
    // class) have a loss area to follow; the value read is kept, so a stream holds what was read last.
    const TEpComponent *owner = GetOwner();
    const TEpComponent *root = owner != nullptr ? owner->GetOwner() : nullptr;
    double &kept = const_cast<TEpwInfiltratieZone11 *>(this)->FAVerlies;
    if (owner != nullptr && &owner->ClassInfo() == &TEpwZone11::StaticClassInfo())
        kept = static_cast<const TEpwZone11 *>(owner)->GetAverlies();
    else if (root != nullptr && &root->ClassInfo() == &TEpwProjectData11::StaticClassInfo())
        kept = static_cast<const TEpwProjectData11 *>(root)->GetAverlies();
    return FAVerlies;
}

TEpwInfiltratieData11::TEpwInfiltratieData11(TEpComponent *owner) : TEpBaseData11(owner)
{
    CreateInfiltratieWoning();
}

void RegisterWDInfil11Classes()
{
    RegisterEpClasses<TEpwInfiltratieZone11, TEpwInfiltratieData11>();
}
