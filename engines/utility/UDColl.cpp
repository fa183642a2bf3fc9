// UDColl.cpp
#include "engines/utility/UDColl.h"

#include "engines/utility/EPOrientatie.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Horizontal irradiation that the heating collectors' yield is based on [MJ/m²], January to December.
constexpr std::array<double, 12> kQzonHor = {43, 117, 254, 373, 503, 574, 504, 489, 295, 166, 63, 35};
// The share of that irradiation a heating collector yields.
constexpr double kRendementCollectorVerwarming = 0.5;

// The PV type of a field outside the range the yield figures fit.
constexpr uint8_t kSysteemTypeBuitenBereik = 4;

// Whether turning the building turns an object of this orientation.
bool DraaitMee(uint8_t orientatie, bool inclCollectoren)
{
    return inclCollectoren && IsWindrichting(orientatie);
}

uint8_t Gedraaid(uint8_t orientatie, uint8_t aantalStappen)
{
    return static_cast<uint8_t>(DraaiOrientatie(orientatie, aantalStappen));
}

uint8_t Gespiegeld(uint8_t orientatie, int mirrorLine)
{
    return static_cast<uint8_t>(SpiegelOrientatie(orientatie, mirrorLine));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TEpuCollectorTapwaterData

void TEpuCollectorTapwaterData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (DraaitMee(FOrientatie, inclCollectoren))
        FOrientatie = Gedraaid(FOrientatie, aantalStappen);
}

void TEpuCollectorTapwaterData::Mirror(int mirrorLine, bool inclCollectoren)
{
    if (DraaitMee(FOrientatie, inclCollectoren))
        FOrientatie = Gespiegeld(FOrientatie, mirrorLine);
}

// ---------------------------------------------------------------------------------------------------------
// TEpuCollectorVerwarmingData

double TEpuCollectorVerwarmingData::GetQzonHor(int index)
{
    if (index < 1 || index > static_cast<int>(kQzonHor.size()))
        return 0.0;
    return kQzonHor[static_cast<std::size_t>(index - 1)];
}

double TEpuCollectorVerwarmingData::GetQzonZe(int index) const
{
    if (index == 0) {
        double jaar = 0.0;
        for (int maand = 1; maand <= 12; ++maand)
            jaar += GetQzonZe(maand);
        return jaar;
    }
    return GetQzonHor(index) * kRendementCollectorVerwarming * FAze;
}

// ---------------------------------------------------------------------------------------------------------
// TEpuPvCelData

void TEpuPvCelData::SetSpv(double value)
{
    SetInput(FSpv, std::trunc((value + 0.001) * 0.2) * 5);
}

void TEpuPvCelData::SetRFpv(double value)
{
    // Whole hundredths divided by 100 give the double nearest to the step (0.75, not 0.7500000000000001).
    SetInput(FRFpv, std::trunc((value + 0.0001) * 100) / 100);
}

void TEpuPvCelData::Rotate(uint8_t aantalStappen, bool inclCollectoren)
{
    if (!DraaitMee(FOrientatie, inclCollectoren))
        return;
    FOrientatie = Gedraaid(FOrientatie, aantalStappen);
    AfterTurning();
}

void TEpuPvCelData::Mirror(int mirrorLine, bool inclCollectoren)
{
    if (!DraaitMee(FOrientatie, inclCollectoren))
        return;
    FOrientatie = Gespiegeld(FOrientatie, mirrorLine);
    SpiegelSectoren(FBelemmering1, FBelemmering2, FBelemmering3, FBelemmering4);
    AfterTurning();
}

void TEpuPvCelData::AfterTurning()
{
    // The yield figures know no field facing north.
    if (IsPvNoordelijk(FOrientatie)) {
        FSysteemType = kSysteemTypeBuitenBereik;
        FRFpv = 0.0;
    }
    CheckSysteemType();
}

void TEpuPvCelData::CheckSysteemType()
{
    if (FSysteemType != kSysteemTypeBuitenBereik && !PastPvHelling(FOrientatie, FHelling))
        FSysteemType = kSysteemTypeBuitenBereik;
}

void RegisterUDCollClasses()
{
    RegisterEpClasses<TEpuCollectorTapwaterData, TEpuCollectorVerwarmingData, TEpuPvCelData,
                      TEpuCollectorenTapwaterData, TEpuCollectorenVerwarmingData, TEpuPvCellenData>();
}
