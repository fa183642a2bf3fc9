// WdInfil.cpp
#include "engines/dwelling/WdInfil.h"

#include "engines/dwelling/Epw_Data.h"

double TEpwInfiltratieZone::GetAVerlies() const
{
    // Only a zone's own object and the dwelling-level one below the root (each of exactly that class) have
    // a loss area to follow; the value read is kept, so a stream holds what was read last.
    const TEpComponent *owner = GetOwner();
    const TEpComponent *root = owner != nullptr ? owner->GetOwner() : nullptr;
    double &kept = const_cast<TEpwInfiltratieZone *>(this)->FAVerlies;
    if (owner != nullptr && &owner->ClassInfo() == &TEpwZone::StaticClassInfo()) {
        kept = static_cast<const TEpwZone *>(owner)->GetAverlies();
    } else if (root != nullptr && &root->ClassInfo() == &TEpwProjectData::StaticClassInfo()) {
        if (const TEpwResultaten *resultaten = static_cast<const TEpwProjectData *>(root)->GetResultaten())
            kept = resultaten->GetAverlies();
    }
    return FAVerlies;
}

TEpwInfiltratieData::TEpwInfiltratieData(TEpComponent *owner) : TEpBaseData(owner)
{
    CreateInfiltratieWoning();
}

void RegisterWdInfilClasses()
{
    RegisterEpClasses<TEpwInfiltratieZone, TEpwInfiltratieData>();
}
