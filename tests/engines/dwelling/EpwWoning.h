// EpwWoning.h
#pragma once

#include "engines/dwelling/Epw_Data.h"

// Building blocks of whole dwelling trees, as the tests of the whole calculation and the calculation's
// benchmark fill them: zones without the default constructions, and constructions of one opaque part.
namespace epwwoning {

inline int32_t Referentie(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

// A new zone at the end of the list, without constructions.
inline TEpwZone &NieuweZone(TEpwProjectData &root, TEpwSoortZone soort, double ag)
{
    auto *zone = root.GetGegevensZones()->CreateChild<TEpwZone>();
    zone->SetReference(root.NextReference());
    zone->GetScheidingsconstructies()->DestroyComponents();
    zone->SetSoortZone(soort);
    zone->SetAg(ag);
    return *zone;
}

// A construction of the zone with one opaque part.
inline TEpwScheidingsconstructieData &Constructie(TEpwProjectData &root, TEpwZone &zone, int32_t begrenzing,
                                                  uint8_t orientatie, double rc, double a)
{
    auto *c = zone.GetScheidingsconstructies()->CreateChild<TEpwScheidingsconstructieData>();
    c->SetReference(root.NextReference());
    c->SetBegrenzing(begrenzing);
    c->SetOrientatie(orientatie);
    auto *deel = c->GetDichteDelen()->CreateChild<TEpwDichtDeel>();
    deel->SetRc(rc);
    deel->SetA(a);
    return *c;
}

} // namespace epwwoning
