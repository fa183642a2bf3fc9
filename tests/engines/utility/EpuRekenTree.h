// EpuRekenTree.h
#pragma once

#include "engines/utility/EPU_DATA.h"

// Helpers of the tests of the calculation steps, on the default tree of a real root.

inline int32_t ReferenceOf(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

inline TEpuKlimatiseringssysteemData &SysteemA(const TEpuProjectData &root)
{
    return *root.GetKlimatiseringssystemen()->GetItems(0);
}

inline TEpuEnergiesectorData &Sector1(const TEpuProjectData &root)
{
    return *SysteemA(root).GetSectoren()->GetItems(0);
}

// The tree as the driver sees it: calculating, so result getters answer at once and input setters store
// without starting a calculation.
class Calculating {
public:
    explicit Calculating(TEpuProjectData &root) : FRoot(root) { FRoot.SetCalculating(true); }
    ~Calculating() { FRoot.SetCalculating(false); }
    Calculating(const Calculating &) = delete;
    Calculating &operator=(const Calculating &) = delete;

private:
    TEpuProjectData &FRoot;
};
