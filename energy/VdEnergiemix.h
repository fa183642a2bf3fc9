// VdEnergiemix.h
#pragma once

#include "core/VdException.h"
#include "core/VdTypes.h"

#include <array>

class IReader;
class IWriter;

// Shares in percent of one electricity source: 0 grey electricity, 1 green electricity, 2 reference 1990.
using TElDoubleArray = std::array<double, 3>;
// Shares in percent of one gas kind: 0 design, 1 reference 1990.
using TGasDoubleArray = std::array<double, 2>;
// One heat source: 0 design share %, 1 reference share %, 2 generation, 3 electrical and 4 distribution
// efficiency (ratios; above 1 occurs for heat pumps and collectors).
using TWarDoubleArray = std::array<double, 5>;

// The make-up of the electricity, gas and heat a neighbourhood's buildings buy. The neighbourhood owns it;
// energy result data weigh the per-unit factors of each source by these shares.
class TEnergieMix final {
public:
    TEnergieMix();

    void SetDefaultEnergieMix();
    // True when all 85 values equal the built-in defaults within 1e-10.
    bool GetDefaultMix() const;
    bool DefaultMix() const { return GetDefaultMix(); }

#define VD_EN_MIX_ACCESSORS(Name)                                                                            \
    double Get##Name(int index) const                                                                        \
    {                                                                                                        \
        return At(F##Name, index);                                                                           \
    }                                                                                                        \
    void Set##Name(int index, double value)                                                                  \
    {                                                                                                        \
        Put(F##Name, index, value);                                                                          \
    }

    VD_EN_MIX_ACCESSORS(ElAardgas)
    VD_EN_MIX_ACCESSORS(ElOlie)
    VD_EN_MIX_ACCESSORS(ElKolen)
    VD_EN_MIX_ACCESSORS(ElKernEnerg)
    VD_EN_MIX_ACCESSORS(ElAfvalVerbr)
    VD_EN_MIX_ACCESSORS(ElBiogasWKK)
    VD_EN_MIX_ACCESSORS(ElWaterKr)
    VD_EN_MIX_ACCESSORS(ElWind)
    VD_EN_MIX_ACCESSORS(ElHoutWKK)
    VD_EN_MIX_ACCESSORS(ElIndusGas)
    VD_EN_MIX_ACCESSORS(ElWaterOpslag)
    VD_EN_MIX_ACCESSORS(ElBruinkool)
    VD_EN_MIX_ACCESSORS(ElGasWKK)
    VD_EN_MIX_ACCESSORS(GasAardgas)
    VD_EN_MIX_ACCESSORS(GasH2Gas)
    VD_EN_MIX_ACCESSORS(GasBioGas)
    VD_EN_MIX_ACCESSORS(GasSynth)
    VD_EN_MIX_ACCESSORS(WarCollWp)
    VD_EN_MIX_ACCESSORS(WarCollZonColl)
    VD_EN_MIX_ACCESSORS(WarHulpWarCentr)
    VD_EN_MIX_ACCESSORS(WarGasMotor)
    VD_EN_MIX_ACCESSORS(WarAftapStoom)
    VD_EN_MIX_ACCESSORS(WarRestWar)
    VD_EN_MIX_ACCESSORS(WarBiomassaCen)
#undef VD_EN_MIX_ACCESSORS
    // The PV field keeps its stream name "ElZon".
    double GetElZon(int index) const
    {
        return At(FElPVZon, index);
    }
    void SetElZon(int index, double value)
    {
        Put(FElPVZon, index, value);
    }

    void Write(IWriter &writer) const;
    void Read(IReader &reader, const TCookie &magicCookie);

private:
    template <std::size_t N> static double At(const std::array<double, N> &values, int index);
    template <std::size_t N> static void Put(std::array<double, N> &values, int index, double value);

    TElDoubleArray FElAardgas{}, FElOlie{}, FElKolen{}, FElKernEnerg{}, FElAfvalVerbr{}, FElBiogasWKK{},
        FElWaterKr{}, FElWind{}, FElHoutWKK{}, FElPVZon{}, FElIndusGas{}, FElWaterOpslag{}, FElBruinkool{},
        FElGasWKK{};
    TGasDoubleArray FGasAardgas{}, FGasH2Gas{}, FGasBioGas{}, FGasSynth{};
    TWarDoubleArray FWarCollWp{}, FWarCollZonColl{}, FWarHulpWarCentr{}, FWarGasMotor{}, FWarAftapStoom{},
        FWarRestWar{}, FWarBiomassaCen{};
};

template <std::size_t N> double TEnergieMix::At(const std::array<double, N> &values, int index)
{
    if (index < 0 || index >= static_cast<int>(N))
        throw ERangeError(QStringLiteral("Energiemix: kolom %1 buiten bereik 0..%2").arg(index).arg(N - 1));
    return values[static_cast<std::size_t>(index)];
}

template <std::size_t N> void TEnergieMix::Put(std::array<double, N> &values, int index, double value)
{
    if (index < 0 || index >= static_cast<int>(N))
        throw ERangeError(QStringLiteral("Energiemix: kolom %1 buiten bereik 0..%2").arg(index).arg(N - 1));
    auto &slot = values[static_cast<std::size_t>(index)];
    if (slot != value)
        slot = value;
}
