// VdEnEpu.h
#pragma once

#include "core/VdException.h"

#include <cstdint>
#include <limits>
#include <type_traits>

class TEpEngineObject;
class TEpuProjectData;
class TEpuKlimatiseringssysteemData;
class TEpuEnergiesectorData;
class TEpuGebouwfunctieData;
class TEpuVerwarmingsSysteemData;
class TEpuKoelsysteemData;

// The utility engine's tree as the new-utility module and its components fill it: the first
// climatisation system, its first energy sector and building function, the first heating system and the
// first cooling machine. The module's set-up makes each of them; a tree without one raises the list's
// range error.

// The engine tree a component is handed when it is the new-utility module's; null for any other.
TEpuProjectData *EpuRoot(TEpEngineObject *project);

TEpuKlimatiseringssysteemData &EpuSysteem0(const TEpuProjectData &root);
TEpuEnergiesectorData &EpuSector0(const TEpuProjectData &root);
TEpuGebouwfunctieData &EpuFunctie0(const TEpuProjectData &root);
TEpuVerwarmingsSysteemData &EpuVerwarming0(const TEpuProjectData &root);
TEpuKoelsysteemData &EpuKoelmachine0(const TEpuProjectData &root);

// The minimum specific ventilation rate [dm³/s per m²] of a building function as the tree's chosen
// requirement table gives it for the function's number and occupancy class; 0 for a common space, an
// unknown function or occupancy class. The fill reads it from the table rather than from the function's
// calculated result, which would calculate the half-filled tree.
double EpuUvMin(const TEpuProjectData &root, const TEpuGebouwfunctieData &functie);

// The engine's orientation code 0..8 of an item of the orientation choice list (0 horizontal, 1 north ..
// 8 north-east): 0 horizontal, 1 south .. 8 south-east.
uint8_t EpuOrientatie(int orientatieItem);

// Frees the items of an engine list from the last to the first.
template <class TList> void LeegLijst(TList &lijst)
{
    for (int i = lijst.Count() - 1; i >= 0; --i)
        lijst.Delete(i);
}

// A component value for an engine property of the integral type T (a byte, a 16-bit count, ...). The
// engine's setters take T itself, and C++ would cut a value that does not fit without a word, so a value
// outside T's range raises the range error before anything is stored for it.
template <class T> T EpuWaarde(long long value)
{
    static_assert(std::is_integral_v<T>);
    if (value < static_cast<long long>(std::numeric_limits<T>::min()) ||
        value > static_cast<long long>(std::numeric_limits<T>::max()))
        RangeCheckError();
    return static_cast<T>(value);
}
