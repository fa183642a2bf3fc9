// Wdtapw.cpp
#include "engines/dwelling/Wdtapw.h"

#include <cmath>

// Classifies the generators of hot tap-water installations by comparing their codes with fixed
// lists. The list object puts such questions to its items in order and stops at the first hit, so
// an empty list answers false. Nothing is cached: a changed code shows in the next answer.
TEpwWarmtapwaterInstallatie::TEpwWarmtapwaterInstallatie(TEpComponent *owner) : TEpBaseData(owner)
{
    // The declared defaults are 0 and false; a newly made installation starts with these values
    // instead.
    SetAanrechtInwDiameter(1);
    SetLeidinglengtenForfaitair(true);
}

bool TEpwWarmtapwaterInstallatie::GetIsKwaliteitsverklTst() const
{
    return FOpwekkingstoestel == 112 || FOpwekkingstoestel == 309;
}

bool TEpwWarmtapwaterInstallatie::GetIsKwaliteitsverklAdd() const
{
    return FAdditioneeltoestel == 211 || FAdditioneeltoestel == 408;
}

bool TEpwWarmtapwaterInstallatie::GetIsWarmtepomp() const
{
    switch (FOpwekkingstoestel) {
    case 107:
    case 108:
    case 109:
    case 303:
    case 304:
    case 306:
        return true;
    default:
        return false;
    }
}

bool TEpwWarmtapwaterInstallatie::GetCanCheckWpBoiler() const
{
    // For codes 112 and 309 the air flow alone decides; the small threshold makes a flow that is
    // zero but for rounding count as none.
    if (GetIsKwaliteitsverklTst())
        return FQvWp > 1e-10;
    return FOpwekkingstoestel == 107 || FOpwekkingstoestel == 108 || FOpwekkingstoestel == 304 ||
           FOpwekkingstoestel == 306;
}

void TEpwWarmtapwaterData::SetMethodeWarmwaterBepaling(TEpwWarmtapwaterBepaling value)
{
    if (FMethodeWarmwaterBepaling == value)
        return;
    FMethodeWarmwaterBepaling = value;
    SetCalculated(false);
}

bool TEpwWarmtapwaterData::GetWarmtepompAanwezig() const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItems(i)->GetIsWarmtepomp())
            return true;
    return false;
}

bool TEpwWarmtapwaterData::GetWpBoilerAanwezig() const
{
    for (int i = 0; i < Count(); ++i) {
        const TEpwWarmtapwaterInstallatie &installatie = *GetItems(i);
        const int32_t toestel = installatie.GetOpwekkingstoestel();
        // Narrower than GetCanCheckWpBoiler: 304 and 306 do not count here, nor does 107 on an
        // installation whose type is ttCollectief.
        if (installatie.GetToesteltype() == ttIndividueel && (toestel == 107 || toestel == 108))
            return true;
    }
    return false;
}

void RegisterWdtapwClasses()
{
    RegisterEpClasses<TEpwWarmtapwaterInstallatie, TEpwWarmtapwaterData>();
}
