// Wdzon.cpp
#include "engines/dwelling/Wdzon.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPOrientatie.h"

// ---------------------------------------------------------------------------------------------------------
// Solar collectors

void TEpwZonnecollector::SetNzetapUser(double value)
{
    // Rounding must precede SetInput, which compares its argument with the stored, already rounded
    // field; a raw value would seem different even when the stored number stays the same.
    SetInput(FNzetapUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector::SetNzeverwUser(double value)
{
    SetInput(FNzeverwUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (DraaitZonneObject(FOrientatie, inclCollectoren))
        DraaiRichting(FOrientatie, aantalStappen);
}

void TEpwZonnecollector::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    // The order of the chain matters: the gate is asked first, then the orientation and
    // obstruction angles are mirrored, and the overhangs follow only when SpiegelRichting answers
    // true.
    if (DraaitZonneObject(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

// ---------------------------------------------------------------------------------------------------------
// PV fields

void TEpwPvCel::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // Leaving early also skips the check below, so a field that does not turn keeps its system
    // type and reduction factor.
    if (!DraaitZonneObject(FOrientatie, inclCollectoren))
        return;
    DraaiRichting(FOrientatie, aantalStappen);
    ControleerNaDraaien();
}

void TEpwPvCel::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    if (DraaitZonneObject(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        ControleerNaDraaien();
}

void TEpwPvCel::ControleerNaDraaien()
{
    // Has to run after the orientation has changed, because it judges the new one. It works on the
    // fields directly, not through the setters, so it does not mark the tree itself.
    ControleerPvNaDraaien(FOrientatie, FHelling, FTypeSysteem, FRF);
}

// ---------------------------------------------------------------------------------------------------------
// Regeneration collectors

void TEpwZonnecollectorReg::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // Only the orientation is passed on; turning leaves the overhang and obstruction angles as
    // they are.
    if (DraaitZonneObject(FOrientatie, inclCollectoren))
        DraaiRichting(FOrientatie, aantalStappen);
}

void TEpwZonnecollectorReg::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    if (DraaitZonneObject(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

void RegisterWdzonClasses()
{
    // The item classes are registered beside their lists, because a streamed list carries its
    // items as children of their own class.
    RegisterEpClasses<TEpwZonnecollector, TEpwZonnecollectorenData, TEpwPvCel, TEpwPvCellenData,
                      TEpwZonnecollectorReg, TEpwZonnecollectorenRegData>();
}
