// VdEnEpu.h
#pragma once

#include "energy/VdEnEngine.h"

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
