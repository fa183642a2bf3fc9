// Wdzon.cpp
#include "engines/dwelling/Wdzon.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPOrientatie.h"

namespace {

// Whether turning or mirroring moves a solar object: only with the collectors included and only when it
// faces one of the eight directions.
bool Draait(uint8_t orientatie, bool inclCollectoren)
{
    return inclCollectoren && IsWindrichting(orientatie);
}

void Draai(uint8_t &orientatie, uint8_t aantalStappen)
{
    orientatie = static_cast<uint8_t>(DraaiOrientatie(orientatie, aantalStappen));
}

// The mirrored orientation of a solar object and its obstruction angles; false when the mirror line is not
// one of the four, and nothing changes.
bool SpiegelRichting(uint8_t &orientatie, uint8_t mirrorLine, double &belemmering1, double &belemmering2,
                     double &belemmering3, double &belemmering4)
{
    if (!IsSpiegellijn(mirrorLine))
        return false;
    orientatie = static_cast<uint8_t>(SpiegelOrientatie(orientatie, mirrorLine));
    SpiegelSectoren(belemmering1, belemmering2, belemmering3, belemmering4);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Solar collectors

void TEpwZonnecollector::SetNzetapUser(double value)
{
    SetInput(FNzetapUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector::SetNzeverwUser(double value)
{
    SetInput(FNzeverwUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (Draait(FOrientatie, inclCollectoren))
        Draai(FOrientatie, aantalStappen);
}

void TEpwZonnecollector::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    if (Draait(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

// ---------------------------------------------------------------------------------------------------------
// PV fields

void TEpwPvCel::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (!Draait(FOrientatie, inclCollectoren))
        return;
    Draai(FOrientatie, aantalStappen);
    ControleerNaDraaien();
}

void TEpwPvCel::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    if (Draait(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        ControleerNaDraaien();
}

void TEpwPvCel::ControleerNaDraaien()
{
    if (IsPvNoordelijk(FOrientatie)) {
        FTypeSysteem = 4;
        FRF = 0.0;
    }
    if (FTypeSysteem != 4 && !PastPvHelling(FOrientatie, FHelling))
        FTypeSysteem = 4;
}

// ---------------------------------------------------------------------------------------------------------
// Regeneration collectors

void TEpwZonnecollectorReg::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (Draait(FOrientatie, inclCollectoren))
        Draai(FOrientatie, aantalStappen);
}

void TEpwZonnecollectorReg::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    if (Draait(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

void RegisterWdzonClasses()
{
    RegisterEpClasses<TEpwZonnecollector, TEpwZonnecollectorenData, TEpwPvCel, TEpwPvCellenData,
                      TEpwZonnecollectorReg, TEpwZonnecollectorenRegData>();
}
