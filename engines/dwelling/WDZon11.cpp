// WDZon11.cpp
#include "engines/dwelling/WDZon11.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/utility/EPOrientatie.h"

// ---------------------------------------------------------------------------------------------------------
// Solar collectors

void TEpwZonnecollector11::SetNzetapUser(double value)
{
    SetInput(FNzetapUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector11::SetNzeverwUser(double value)
{
    SetInput(FNzeverwUser, VoorkeursreeksAf(value));
}

void TEpwZonnecollector11::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // The test comes first, so a collector that does not turn along keeps its orientation.
    if (DraaitZonneObject(FOrientatie, inclCollectoren))
        DraaiRichting(FOrientatie, aantalStappen);
}

void TEpwZonnecollector11::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    // The order of the two tests counts: the direction and the obstruction angles go to
    // SpiegelRichting only when the collector turns along, and the overhangs are exchanged only
    // when that call returns true. Otherwise the overhangs stay as they were.
    if (DraaitZonneObject(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        SpiegelSectoren(FOverstek1, FOverstek2, FOverstek3, FOverstek4);
}

// ---------------------------------------------------------------------------------------------------------
// PV fields

namespace {

// A field's tilt is a code of 15-degree steps (0 flat .. 6 upright); the check after turning or mirroring
// weighs the tilt in degrees.
int HellingInGraden(int16_t hellingCode)
{
    // Code 3 gives 45 degrees and code 6 gives 90.
    constexpr int kGradenPerCode = 15;
    return hellingCode * kGradenPerCode;
}

} // namespace

void TEpwPvCel11::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    // A field that does not turn along skips the check too, so its system type and reduction
    // factor stay as they are.
    if (!DraaitZonneObject(FOrientatie, inclCollectoren))
        return;
    DraaiRichting(FOrientatie, aantalStappen);
    // The check has to follow the turn because it weighs the new orientation: a field turned from
    // south to north must be judged as facing north.
    ControleerPvNaDraaien(FOrientatie, HellingInGraden(FHelling), FTypeSysteem, FRF);
}

void TEpwPvCel11::Mirror(uint8_t mirrorLine, bool inclCollectoren)
{
    // The check runs only after SpiegelRichting has returned true, and then sees the mirrored
    // orientation; in the other cases the system type and the reduction factor are left alone.
    if (DraaitZonneObject(FOrientatie, inclCollectoren) &&
        SpiegelRichting(FOrientatie, mirrorLine, FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4))
        ControleerPvNaDraaien(FOrientatie, HellingInGraden(FHelling), FTypeSysteem, FRF);
}

void RegisterWDZon11Classes()
{
    RegisterEpClasses<TEpwZonnecollector11, TEpwZonnecollectorenData11, TEpwPvCel11, TEpwPvCellenData11>();
}
