// EpuRekenTree.h
#pragma once

#include "engines/utility/EPU_DATA.h"

#include <QBuffer>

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

// The tree as SaveToStream writes it.
inline QByteArray Saved(TEpuProjectData &root)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    root.SaveToStream(buffer);
    return bytes;
}

// Reads what Saved wrote into a root.
inline void Load(TEpuProjectData &root, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    root.LoadFromStream(buffer);
}
