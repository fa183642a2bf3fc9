// UDColl.cpp
#include "engines/utility/UDColl.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Horizontal irradiation that the heating collectors' yield is based on [MJ/m²], January to December.
constexpr std::array<double, 12> kQzonHor = {43, 117, 254, 373, 503, 574, 504, 489, 295, 166, 63, 35};
// The share of that irradiation a heating collector yields.
constexpr double kRendementCollectorVerwarming = 0.5;

constexpr uint8_t kZuid = 1;
constexpr uint8_t kZuidOost = 8;

bool IsGericht(uint8_t orientatie)
{
    return orientatie >= kZuid && orientatie <= kZuidOost;
}

// The mirrored orientation by axis, for the orientations 1..8 in that order.
constexpr std::array<std::array<uint8_t, 8>, 4> kGespiegeld = {{
    {1, 8, 7, 6, 5, 4, 3, 2},
    {7, 6, 5, 4, 3, 2, 1, 8},
    {5, 4, 3, 2, 1, 8, 7, 6},
    {3, 2, 1, 8, 7, 6, 5, 4},
}};

// Whether turning the building turns an object of this orientation.
bool DraaitMee(uint8_t orientatie, bool inclCollectoren)
{
    return inclCollectoren && IsGericht(orientatie);
}

// 45 degrees per step: Z becomes ZO, ZW becomes Z, ..., ZO becomes O.
uint8_t Gedraaid(uint8_t orientatie, uint8_t aantalStappen)
{
    for (int stap = 0; stap < aantalStappen; ++stap)
        orientatie = orientatie == kZuid ? kZuidOost : static_cast<uint8_t>(orientatie - 1);
    return orientatie;
}

uint8_t Gespiegeld(uint8_t orientatie, int mirrorLine)
{
    if (mirrorLine < 0 || mirrorLine >= static_cast<int>(kGespiegeld.size()))
        return orientatie;
    return kGespiegeld[static_cast<std::size_t>(mirrorLine)][static_cast<std::size_t>(orientatie - 1)];
}

// The PV type of a field outside the range the yield figures fit.
constexpr uint8_t kSysteemTypeBuitenBereik = 4;
constexpr int16_t kMinimaleHelling = 10;

// The largest tilt the yield figures fit for an orientation; 0 for the orientations they do not limit.
int16_t MaximaleHelling(uint8_t orientatie)
{
    switch (orientatie) {
    case 1:
        return 70;
    case 2:
    case 8:
        return 55;
    case 3:
    case 7:
        return 30;
    default:
        return 0;
    }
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
    std::swap(FBelemmering1, FBelemmering4);
    std::swap(FBelemmering2, FBelemmering3);
    AfterTurning();
}

void TEpuPvCelData::AfterTurning()
{
    // The yield figures know no field facing north.
    if (FOrientatie >= 4 && FOrientatie <= 6) {
        FSysteemType = kSysteemTypeBuitenBereik;
        FRFpv = 0.0;
    }
    CheckSysteemType();
}

void TEpuPvCelData::CheckSysteemType()
{
    if (FSysteemType == kSysteemTypeBuitenBereik)
        return;
    const int16_t maximaal = MaximaleHelling(FOrientatie);
    if (maximaal == 0)
        return;
    if (FHelling < kMinimaleHelling || FHelling > maximaal)
        FSysteemType = kSysteemTypeBuitenBereik;
}

void RegisterUDCollClasses()
{
    RegisterEpClasses<TEpuCollectorTapwaterData, TEpuCollectorVerwarmingData, TEpuPvCelData,
                      TEpuCollectorenTapwaterData, TEpuCollectorenVerwarmingData, TEpuPvCellenData>();
}
