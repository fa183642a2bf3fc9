// VdDataUnit.h
#pragma once

#include "core/VdTypes.h"

#include <QString>

#include <memory>
#include <vector>

// Environmental effect per category, in the category's own unit; one value per TMilieuAspect.
using TMilieuEffectArray = TEnvCosts;

// The shadow price of each environmental category: the money value, in euro per unit of the category's
// effect, by which an effect is weighed into environmental cost. The table of effect factors per
// environmental module has no source in this program: every factor reads as 0.
class TVdData final {
public:
    TVdData() = default;

    double GetSchaduwKosten(TMilieuAspect milieuAspect) const { return FSchaduwKosten[milieuAspect]; }
    void SetSchaduwKosten(TMilieuAspect milieuAspect, double value) { FSchaduwKosten[milieuAspect] = value; }

    // Effect per unit of energy, water or travel of a module; always 0, and the write is ignored.
    double GetMilieuEffect(TMilieuAspect milieuAspect, int milieuModule) const;
    void SetMilieuEffect(TMilieuAspect milieuAspect, int milieuModule, double value);

    int GetEnvFactorCount() const { return FAantalAspecten; }
    int GetEnvModuleCount() const { return FAantalModules; }

    // Reads the prices from a database of the older catalogue layout (tables Milieuaspecten,
    // Milieumodules and Modulemilieueffecten), opened read-only. Biotic depletion and land use are never
    // priced in that layout.
    void LoadFromDB(const QString &fileName);

private:
    TMilieuEffectArray FSchaduwKosten{};
    int FAantalAspecten = 0;
    int FAantalModules = 0;
    std::vector<std::vector<double>> FMilieuEffecten;
};

// The shadow prices of the whole program: made and filled by the first catalogue that is created, kept
// for every later one.
extern std::unique_ptr<TVdData> VdDataInstance;
