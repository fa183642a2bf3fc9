// EpuMethodeNdistr.h
#pragma once

#include "engines/utility/EPProperties.h"

// How the distribution efficiency of a heating installation is found, in both engines: by a lump sum, or
// in detail from the lengths and positions of the pipes.
EP_ENUM(TMethodeNdistrVerw, mnvForfaitair, mnvUitgebreid)
