// EP_Schaduwfactoren.cpp
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdException.h"

#include <algorithm>
#include <cstdint>

namespace {

// A reduction table: 5 tilt classes × 5 angle classes × 4 positions, each row the nine orientations, in
// per cent. The program does not have the real tables of the standards: only the rows marked "given"
// (and their mirror images) are the standards' own figures; the rows marked "estimate" are computed by
// the solar-geometry model in tools/schaduwtabellen, whose README describes it. Regenerate them with
// that tool rather than editing them here.
using TReductieRij = std::array<std::uint8_t, 9>;
using TReductieTabel = std::array<TReductieRij, 100>;

// BEGIN GENERATED TABLES
// Obstruction, heating season [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kBelemmeringVerw = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P1 given
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P2 given
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P3 mirror of given P2
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P4 mirror of given P1
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A2 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P1 flat surface of a given row
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A5 P2 given
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A5 P3 mirror of given P2
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P4 flat surface of a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P1 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P2 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P3 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P4 estimate, horizontal from a given row
    {0, 5, 5, 5, 5, 0, 0, 0, 0},          // T2 A2 P1 estimate
    {5, 5, 10, 5, 0, 0, 0, 0, 5},         // T2 A2 P2 estimate
    {5, 5, 5, 0, 0, 0, 0, 5, 10},         // T2 A2 P3 estimate
    {0, 5, 0, 0, 0, 0, 5, 5, 5},          // T2 A2 P4 estimate
    {5, 5, 10, 10, 10, 0, 0, 0, 0},       // T2 A3 P1 estimate
    {5, 15, 15, 10, 0, 0, 0, 0, 10},      // T2 A3 P2 estimate
    {5, 15, 10, 0, 0, 0, 0, 10, 15},      // T2 A3 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 10, 10},       // T2 A3 P4 estimate
    {5, 5, 15, 15, 10, 0, 0, 0, 0},       // T2 A4 P1 estimate
    {10, 20, 20, 15, 0, 0, 0, 0, 10},     // T2 A4 P2 estimate
    {10, 20, 10, 0, 0, 0, 0, 15, 20},     // T2 A4 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 15, 15},       // T2 A4 P4 estimate
    {5, 5, 15, 20, 5, 0, 0, 0, 0},        // T2 A5 P1 given
    {15, 20, 25, 15, 0, 0, 0, 0, 10},     // T2 A5 P2 estimate, horizontal from a given row
    {15, 20, 10, 0, 0, 0, 0, 15, 25},     // T2 A5 P3 estimate, horizontal from a given row
    {5, 5, 0, 0, 0, 0, 5, 20, 15},        // T2 A5 P4 mirror of given P1
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P1 estimate, horizontal from a given row
    {0, 0, 0, 5, 0, 0, 0, 0, 0},          // T3 A1 P2 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 5, 0},          // T3 A1 P3 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P4 estimate, horizontal from a given row
    {0, 5, 5, 10, 5, 0, 0, 0, 0},         // T3 A2 P1 estimate
    {5, 10, 10, 15, 0, 0, 0, 0, 10},      // T3 A2 P2 estimate
    {5, 10, 10, 0, 0, 0, 0, 15, 10},      // T3 A2 P3 estimate
    {0, 5, 0, 0, 0, 0, 5, 10, 5},         // T3 A2 P4 estimate
    {5, 5, 10, 15, 10, 0, 0, 0, 0},       // T3 A3 P1 estimate
    {5, 15, 20, 20, 0, 0, 0, 0, 15},      // T3 A3 P2 estimate
    {5, 15, 15, 0, 0, 0, 0, 20, 20},      // T3 A3 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 15, 10},       // T3 A3 P4 estimate
    {5, 5, 10, 15, 10, 0, 0, 0, 0},       // T3 A4 P1 estimate
    {10, 20, 25, 20, 0, 0, 0, 0, 15},     // T3 A4 P2 estimate
    {10, 20, 15, 0, 0, 0, 0, 20, 25},     // T3 A4 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 15, 10},       // T3 A4 P4 estimate
    {5, 5, 10, 20, 10, 0, 0, 0, 0},       // T3 A5 P1 estimate, horizontal from a given row
    {15, 20, 25, 10, 0, 0, 0, 0, 10},     // T3 A5 P2 given
    {15, 20, 10, 0, 0, 0, 0, 10, 25},     // T3 A5 P3 mirror of given P2
    {5, 5, 0, 0, 0, 0, 10, 20, 10},       // T3 A5 P4 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P1 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P2 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P3 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P4 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P1 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P2 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P3 estimate, horizontal from a given row
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P4 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P1 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P2 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P3 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P4 estimate, horizontal from a given row
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P1 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P2 given
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P3 mirror of given P2
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P4 estimate, horizontal from a given row
}};

// Overhang, heating season [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kOverstekVerw = {{
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A1 P1 flat surface of a given row
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P2 given
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P3 mirror of given P2
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A1 P4 flat surface of a given row
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A2 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A2 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A5 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A5 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A5 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A5 P4 estimate
    {5, 5, 15, 15, 5, 0, 0, 0, 0},        // T2 A1 P1 given
    {15, 20, 25, 10, 0, 0, 0, 0, 10},     // T2 A1 P2 estimate, horizontal from a given row
    {15, 20, 10, 0, 0, 0, 0, 10, 25},     // T2 A1 P3 estimate, horizontal from a given row
    {5, 5, 0, 0, 0, 0, 5, 15, 15},        // T2 A1 P4 mirror of given P1
    {5, 5, 15, 20, 10, 0, 0, 0, 0},       // T2 A2 P1 estimate
    {10, 15, 15, 10, 0, 0, 0, 0, 5},      // T2 A2 P2 estimate
    {10, 15, 5, 0, 0, 0, 0, 10, 15},      // T2 A2 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 20, 15},       // T2 A2 P4 estimate
    {5, 5, 15, 15, 10, 0, 0, 0, 0},       // T2 A3 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 5},       // T2 A3 P2 estimate
    {10, 10, 5, 0, 0, 0, 0, 5, 10},       // T2 A3 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 15, 15},       // T2 A3 P4 estimate
    {5, 5, 10, 15, 5, 0, 0, 0, 0},        // T2 A4 P1 estimate
    {5, 5, 5, 0, 0, 0, 0, 0, 0},          // T2 A4 P2 estimate
    {5, 5, 0, 0, 0, 0, 0, 0, 5},          // T2 A4 P3 estimate
    {5, 5, 0, 0, 0, 0, 5, 15, 10},        // T2 A4 P4 estimate
    {0, 0, 5, 5, 5, 0, 0, 0, 0},          // T2 A5 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A5 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A5 P3 estimate
    {0, 0, 0, 0, 0, 0, 5, 5, 5},          // T2 A5 P4 estimate
    {5, 5, 10, 15, 10, 0, 0, 0, 0},       // T3 A1 P1 estimate, horizontal from a given row
    {15, 25, 25, 20, 0, 0, 0, 0, 15},     // T3 A1 P2 estimate, horizontal from a given row
    {15, 25, 15, 0, 0, 0, 0, 20, 25},     // T3 A1 P3 estimate, horizontal from a given row
    {5, 5, 0, 0, 0, 0, 10, 15, 10},       // T3 A1 P4 estimate, horizontal from a given row
    {5, 5, 10, 15, 10, 0, 0, 0, 0},       // T3 A2 P1 estimate
    {10, 15, 20, 10, 0, 0, 0, 0, 5},      // T3 A2 P2 estimate
    {10, 15, 5, 0, 0, 0, 0, 10, 20},      // T3 A2 P3 estimate
    {5, 5, 0, 0, 0, 0, 10, 15, 10},       // T3 A2 P4 estimate
    {5, 5, 10, 15, 5, 0, 0, 0, 0},        // T3 A3 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 5},       // T3 A3 P2 estimate
    {10, 10, 5, 0, 0, 0, 0, 5, 10},       // T3 A3 P3 estimate
    {5, 5, 0, 0, 0, 0, 5, 15, 10},        // T3 A3 P4 estimate
    {5, 5, 5, 10, 5, 0, 0, 0, 0},         // T3 A4 P1 estimate
    {5, 5, 5, 0, 0, 0, 0, 0, 0},          // T3 A4 P2 estimate
    {5, 5, 0, 0, 0, 0, 0, 0, 5},          // T3 A4 P3 estimate
    {5, 5, 0, 0, 0, 0, 5, 10, 5},         // T3 A4 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A5 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A5 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A5 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A5 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P1 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P2 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P3 estimate, horizontal from a given row
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P4 estimate, horizontal from a given row
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P1 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P2 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P3 estimate, horizontal from a given row
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P4 estimate, horizontal from a given row
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P4 estimate
}};

// Obstruction, whole year [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kBelemmeringJaar = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A3 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P1 estimate
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A5 P2 estimate
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A5 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A2 P1 estimate
    {0, 5, 5, 5, 5, 0, 0, 5, 5},          // T2 A2 P2 estimate
    {0, 5, 5, 5, 0, 0, 5, 5, 5},          // T2 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A2 P4 estimate
    {5, 5, 5, 5, 5, 5, 0, 0, 5},          // T2 A3 P1 estimate
    {0, 5, 5, 5, 5, 0, 0, 5, 5},          // T2 A3 P2 estimate
    {0, 5, 5, 5, 0, 0, 5, 5, 5},          // T2 A3 P3 estimate
    {5, 5, 5, 0, 0, 5, 5, 5, 5},          // T2 A3 P4 estimate
    {5, 5, 5, 5, 10, 5, 0, 0, 5},         // T2 A4 P1 estimate
    {5, 10, 10, 10, 5, 0, 0, 5, 10},      // T2 A4 P2 estimate
    {5, 10, 10, 5, 0, 0, 5, 10, 10},      // T2 A4 P3 estimate
    {5, 5, 5, 0, 0, 5, 10, 5, 5},         // T2 A4 P4 estimate
    {10, 10, 15, 15, 15, 5, 0, 0, 5},     // T2 A5 P1 estimate
    {15, 15, 20, 15, 5, 0, 0, 5, 15},     // T2 A5 P2 estimate
    {15, 15, 15, 5, 0, 0, 5, 15, 20},     // T2 A5 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 15, 15},     // T2 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P4 estimate
    {0, 0, 0, 5, 5, 5, 0, 0, 5},          // T3 A2 P1 estimate
    {0, 5, 5, 5, 10, 0, 0, 5, 5},         // T3 A2 P2 estimate
    {0, 5, 5, 5, 0, 0, 10, 5, 5},         // T3 A2 P3 estimate
    {0, 0, 5, 0, 0, 5, 5, 5, 0},          // T3 A2 P4 estimate
    {5, 5, 5, 5, 5, 5, 0, 0, 5},          // T3 A3 P1 estimate
    {0, 10, 10, 10, 10, 0, 0, 10, 10},    // T3 A3 P2 estimate
    {0, 10, 10, 10, 0, 0, 10, 10, 10},    // T3 A3 P3 estimate
    {5, 5, 5, 0, 0, 5, 5, 5, 5},          // T3 A3 P4 estimate
    {5, 5, 5, 5, 10, 5, 0, 0, 5},         // T3 A4 P1 estimate
    {5, 10, 10, 20, 10, 0, 0, 10, 15},    // T3 A4 P2 estimate
    {5, 10, 15, 10, 0, 0, 10, 20, 10},    // T3 A4 P3 estimate
    {5, 5, 5, 0, 0, 5, 10, 5, 5},         // T3 A4 P4 estimate
    {10, 10, 10, 10, 15, 5, 0, 0, 5},     // T3 A5 P1 estimate
    {15, 20, 20, 25, 10, 0, 0, 10, 20},   // T3 A5 P2 estimate
    {15, 20, 20, 10, 0, 0, 10, 25, 20},   // T3 A5 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 10, 10},     // T3 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P2 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P2 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P4 estimate
}};

// Overhang, whole year [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kOverstekJaar = {{
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A1 P1 estimate
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P2 estimate
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A1 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P4 estimate
    {10, 10, 15, 15, 15, 5, 0, 0, 5},     // T2 A1 P1 estimate
    {15, 15, 20, 15, 5, 0, 0, 5, 15},     // T2 A1 P2 estimate
    {15, 15, 15, 5, 0, 0, 5, 15, 20},     // T2 A1 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 15, 15},     // T2 A1 P4 estimate
    {10, 10, 15, 15, 15, 5, 0, 0, 0},     // T2 A2 P1 estimate
    {10, 15, 15, 15, 0, 0, 0, 0, 15},     // T2 A2 P2 estimate
    {10, 15, 15, 0, 0, 0, 0, 15, 15},     // T2 A2 P3 estimate
    {10, 10, 0, 0, 0, 5, 15, 15, 15},     // T2 A2 P4 estimate
    {10, 10, 15, 15, 15, 0, 0, 0, 0},     // T2 A3 P1 estimate
    {10, 15, 15, 10, 0, 0, 0, 0, 10},     // T2 A3 P2 estimate
    {10, 15, 10, 0, 0, 0, 0, 10, 15},     // T2 A3 P3 estimate
    {10, 10, 0, 0, 0, 0, 15, 15, 15},     // T2 A3 P4 estimate
    {10, 10, 10, 15, 10, 0, 0, 0, 0},     // T2 A4 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 5},       // T2 A4 P2 estimate
    {10, 10, 5, 0, 0, 0, 0, 5, 10},       // T2 A4 P3 estimate
    {10, 10, 0, 0, 0, 0, 10, 15, 10},     // T2 A4 P4 estimate
    {10, 10, 10, 10, 10, 0, 0, 0, 0},     // T2 A5 P1 estimate
    {5, 5, 5, 5, 0, 0, 0, 0, 0},          // T2 A5 P2 estimate
    {5, 5, 0, 0, 0, 0, 0, 5, 5},          // T2 A5 P3 estimate
    {10, 10, 0, 0, 0, 0, 10, 10, 10},     // T2 A5 P4 estimate
    {10, 5, 10, 10, 15, 5, 0, 0, 5},      // T3 A1 P1 estimate
    {15, 20, 20, 20, 10, 0, 0, 10, 20},   // T3 A1 P2 estimate
    {15, 20, 20, 10, 0, 0, 10, 20, 20},   // T3 A1 P3 estimate
    {10, 5, 5, 0, 0, 5, 15, 10, 10},      // T3 A1 P4 estimate
    {10, 5, 10, 10, 10, 0, 0, 0, 5},      // T3 A2 P1 estimate
    {10, 15, 15, 20, 5, 0, 0, 5, 15},     // T3 A2 P2 estimate
    {10, 15, 15, 5, 0, 0, 5, 20, 15},     // T3 A2 P3 estimate
    {10, 5, 5, 0, 0, 0, 10, 10, 10},      // T3 A2 P4 estimate
    {10, 5, 5, 10, 10, 0, 0, 0, 0},       // T3 A3 P1 estimate
    {10, 10, 10, 15, 0, 0, 0, 0, 10},     // T3 A3 P2 estimate
    {10, 10, 10, 0, 0, 0, 0, 15, 10},     // T3 A3 P3 estimate
    {10, 5, 0, 0, 0, 0, 10, 10, 5},       // T3 A3 P4 estimate
    {10, 5, 5, 5, 10, 0, 0, 0, 0},        // T3 A4 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 5},       // T3 A4 P2 estimate
    {10, 10, 5, 0, 0, 0, 0, 5, 10},       // T3 A4 P3 estimate
    {10, 5, 0, 0, 0, 0, 10, 5, 5},        // T3 A4 P4 estimate
    {10, 5, 5, 5, 5, 0, 0, 0, 0},         // T3 A5 P1 estimate
    {5, 5, 5, 0, 0, 0, 0, 0, 0},          // T3 A5 P2 estimate
    {5, 5, 0, 0, 0, 0, 0, 0, 5},          // T3 A5 P3 estimate
    {10, 5, 0, 0, 0, 0, 5, 5, 5},         // T3 A5 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P2 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P2 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P4 estimate
}};

// Obstruction, cooling season [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kBelemmeringKoel = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A2 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A3 P4 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A4 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T1 A4 P3 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A4 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P1 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P2 estimate
    {5, 5, 5, 5, 5, 5, 5, 5, 5},          // T1 A5 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T2 A1 P4 estimate
    {0, 0, 0, 0, 0, 5, 0, 0, 5},          // T2 A2 P1 estimate
    {0, 0, 0, 0, 5, 0, 0, 5, 0},          // T2 A2 P2 estimate
    {0, 0, 0, 5, 0, 0, 5, 0, 0},          // T2 A2 P3 estimate
    {0, 0, 5, 0, 0, 5, 0, 0, 0},          // T2 A2 P4 estimate
    {0, 0, 0, 0, 5, 5, 0, 0, 5},          // T2 A3 P1 estimate
    {0, 0, 0, 5, 5, 0, 0, 5, 5},          // T2 A3 P2 estimate
    {0, 0, 5, 5, 0, 0, 5, 5, 0},          // T2 A3 P3 estimate
    {0, 0, 5, 0, 0, 5, 5, 0, 0},          // T2 A3 P4 estimate
    {5, 5, 0, 0, 10, 5, 0, 0, 5},         // T2 A4 P1 estimate
    {0, 0, 0, 10, 5, 0, 0, 5, 10},        // T2 A4 P2 estimate
    {0, 0, 10, 5, 0, 0, 5, 10, 0},        // T2 A4 P3 estimate
    {5, 5, 5, 0, 0, 5, 10, 0, 0},         // T2 A4 P4 estimate
    {10, 10, 5, 5, 15, 5, 0, 0, 5},       // T2 A5 P1 estimate
    {5, 5, 5, 20, 5, 0, 0, 5, 15},        // T2 A5 P2 estimate
    {5, 5, 15, 5, 0, 0, 5, 20, 5},        // T2 A5 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 5, 5},       // T2 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P1 estimate
    {0, 0, 0, 0, 5, 0, 0, 0, 0},          // T3 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 5, 0, 0},          // T3 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T3 A1 P4 estimate
    {0, 0, 0, 0, 0, 5, 0, 0, 5},          // T3 A2 P1 estimate
    {0, 0, 0, 5, 10, 0, 0, 10, 0},        // T3 A2 P2 estimate
    {0, 0, 0, 10, 0, 0, 10, 5, 0},        // T3 A2 P3 estimate
    {0, 0, 5, 0, 0, 5, 0, 0, 0},          // T3 A2 P4 estimate
    {0, 0, 0, 0, 5, 5, 0, 0, 5},          // T3 A3 P1 estimate
    {0, 0, 0, 10, 15, 0, 0, 15, 5},       // T3 A3 P2 estimate
    {0, 0, 5, 15, 0, 0, 15, 10, 0},       // T3 A3 P3 estimate
    {0, 0, 5, 0, 0, 5, 5, 0, 0},          // T3 A3 P4 estimate
    {5, 5, 0, 0, 10, 5, 0, 0, 5},         // T3 A4 P1 estimate
    {0, 0, 5, 15, 15, 0, 0, 15, 15},      // T3 A4 P2 estimate
    {0, 0, 15, 15, 0, 0, 15, 15, 5},      // T3 A4 P3 estimate
    {5, 5, 5, 0, 0, 5, 10, 0, 0},         // T3 A4 P4 estimate
    {10, 10, 0, 5, 15, 5, 0, 0, 5},       // T3 A5 P1 estimate
    {5, 5, 5, 20, 15, 0, 0, 15, 20},      // T3 A5 P2 estimate
    {5, 5, 20, 15, 0, 0, 15, 20, 5},      // T3 A5 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 5, 0},       // T3 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A2 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T4 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A1 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A2 P4 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P3 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A3 P4 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P1 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P2 estimate
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P3 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P1 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P2 estimate
    {5, 0, 0, 0, 0, 0, 0, 0, 0},          // T5 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P4 estimate
}};

// Overhang, cooling season [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr TReductieTabel kOverstekKoel = {{
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A1 P1 estimate
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P2 flat surface of a given row
    {15, 15, 15, 15, 15, 15, 15, 15, 15}, // T1 A1 P3 flat surface of a given row
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A1 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A2 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A3 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A4 P4 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P1 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P2 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P3 estimate
    {10, 10, 10, 10, 10, 10, 10, 10, 10}, // T1 A5 P4 estimate
    {10, 10, 10, 15, 15, 5, 0, 0, 5},     // T2 A1 P1 estimate
    {15, 15, 15, 20, 5, 0, 0, 5, 15},     // T2 A1 P2 estimate, horizontal from a given row
    {15, 15, 15, 5, 0, 0, 5, 20, 15},     // T2 A1 P3 estimate, horizontal from a given row
    {10, 10, 5, 0, 0, 5, 15, 15, 10},     // T2 A1 P4 estimate
    {10, 10, 10, 15, 15, 5, 0, 0, 5},     // T2 A2 P1 estimate
    {10, 15, 15, 20, 5, 0, 0, 0, 15},     // T2 A2 P2 estimate
    {10, 15, 15, 0, 0, 0, 5, 20, 15},     // T2 A2 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 15, 10},     // T2 A2 P4 estimate
    {10, 10, 10, 15, 15, 5, 0, 0, 0},     // T2 A3 P1 estimate
    {10, 15, 15, 15, 0, 0, 0, 0, 15},     // T2 A3 P2 estimate
    {10, 15, 15, 0, 0, 0, 0, 15, 15},     // T2 A3 P3 estimate
    {10, 10, 0, 0, 0, 5, 15, 15, 10},     // T2 A3 P4 estimate
    {10, 10, 10, 15, 15, 5, 0, 0, 0},     // T2 A4 P1 estimate
    {10, 15, 15, 10, 0, 0, 0, 0, 10},     // T2 A4 P2 estimate
    {10, 15, 10, 0, 0, 0, 0, 10, 15},     // T2 A4 P3 estimate
    {10, 10, 0, 0, 0, 5, 15, 15, 10},     // T2 A4 P4 estimate
    {10, 10, 10, 10, 10, 0, 0, 0, 0},     // T2 A5 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 0},       // T2 A5 P2 estimate
    {10, 10, 0, 0, 0, 0, 0, 5, 10},       // T2 A5 P3 estimate
    {10, 10, 0, 0, 0, 0, 10, 10, 10},     // T2 A5 P4 estimate
    {10, 10, 5, 5, 15, 5, 0, 0, 5},       // T3 A1 P1 estimate
    {15, 15, 20, 15, 0, 0, 0, 0, 15},     // T3 A1 P2 given
    {15, 15, 15, 0, 0, 0, 0, 15, 20},     // T3 A1 P3 mirror of given P2
    {10, 10, 5, 0, 0, 5, 15, 5, 5},       // T3 A1 P4 estimate
    {10, 10, 5, 5, 15, 5, 0, 0, 5},       // T3 A2 P1 estimate
    {10, 15, 15, 20, 5, 0, 0, 5, 20},     // T3 A2 P2 estimate
    {10, 15, 20, 5, 0, 0, 5, 20, 15},     // T3 A2 P3 estimate
    {10, 10, 5, 0, 0, 5, 15, 5, 5},       // T3 A2 P4 estimate
    {10, 10, 5, 5, 10, 5, 0, 0, 5},       // T3 A3 P1 estimate
    {10, 15, 10, 15, 0, 0, 0, 0, 15},     // T3 A3 P2 estimate
    {10, 15, 15, 0, 0, 0, 0, 15, 10},     // T3 A3 P3 estimate
    {10, 10, 5, 0, 0, 5, 10, 5, 5},       // T3 A3 P4 estimate
    {10, 10, 5, 5, 10, 0, 0, 0, 0},       // T3 A4 P1 estimate
    {10, 10, 10, 10, 0, 0, 0, 0, 10},     // T3 A4 P2 estimate
    {10, 10, 10, 0, 0, 0, 0, 10, 10},     // T3 A4 P3 estimate
    {10, 10, 0, 0, 0, 0, 10, 5, 5},       // T3 A4 P4 estimate
    {10, 5, 5, 5, 5, 0, 0, 0, 0},         // T3 A5 P1 estimate
    {10, 10, 10, 5, 0, 0, 0, 0, 0},       // T3 A5 P2 estimate
    {10, 10, 0, 0, 0, 0, 0, 5, 10},       // T3 A5 P3 estimate
    {10, 5, 0, 0, 0, 0, 5, 5, 5},         // T3 A5 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P2 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P3 estimate, horizontal from a given row
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A1 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A2 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A3 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T4 A5 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P1 estimate
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P2 estimate, horizontal from a given row
    {15, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P3 estimate, horizontal from a given row
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A1 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A2 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A3 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A4 P4 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P1 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P2 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P3 estimate
    {10, 0, 0, 0, 0, 0, 0, 0, 0},         // T5 A5 P4 estimate
}};

// END GENERATED TABLES

// Tilt classes 1..5 by their upper bounds [°]; the cooling overhang table has its own.
using THellingGrenzen = std::array<double, 4>;
constexpr THellingGrenzen kHellingGrenzen = {15.0, 50.0, 120.0, 150.0};
constexpr THellingGrenzen kHellingGrenzenOverstekKoel = {15.0, 50.0, 100.0, 120.0};

// Angle classes 1..5 by their upper bounds [°]; from 56° on, the tables that have a sixth class count
// nothing.
constexpr std::array<double, 4> kHoekGrenzen = {17.0, 24.0, 35.0, 45.0};
constexpr double kZesdeHoekKlasse = 56.0;

// Shading-type codes with rules of their own.
constexpr int kTypeGeen = 0;  // no shading is taken into account for the year and cooling factors
constexpr int kTypeVast = 10; // fixed angles instead of the entered ones

template <size_t N> int Klasse(double waarde, const std::array<double, N> &grenzen)
{
    const auto boven =
        std::find_if(grenzen.begin(), grenzen.end(), [waarde](double g) { return waarde < g; });
    return static_cast<int>(boven - grenzen.begin()) + 1;
}

double Reductie(const TReductieTabel &tabel, const THellingGrenzen &hellingGrenzen, bool zesdeKlasse,
                int positie, int orientatie, double hoek, double helling)
{
    const int t = Klasse(helling, hellingGrenzen);
    if (zesdeKlasse && hoek >= kZesdeHoekKlasse)
        return 0.0;
    const int a = Klasse(hoek, kHoekGrenzen);
    if (positie < 1 || positie > 4 || orientatie < 1 || orientatie > 9)
        RangeCheckError();
    const TReductieRij &rij = tabel[static_cast<size_t>((t - 1) * 20 + (a - 1) * 4 + (positie - 1))];
    return rij[static_cast<size_t>(orientatie - 1)] * 0.01;
}

using TReductieFunctie = double (*)(int, int, double, double);

// 1 less the reductions of the four obstructions and the four overhangs. Eight reductions can add up to
// more than the whole; a surface then receives nothing, never a negative amount.
double Schaduwfactor(TReductieFunctie belemmeringReductie, TReductieFunctie overstekReductie,
                     const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek, int orientatie,
                     double helling)
{
    double belemmeringSom = 0.0;
    double overstekSom = 0.0;
    for (int p = 1; p <= 4; ++p) {
        belemmeringSom +=
            belemmeringReductie(p, orientatie, belemmering[static_cast<size_t>(p - 1)], helling);
        overstekSom += overstekReductie(p, orientatie, overstek[static_cast<size_t>(p - 1)], helling);
    }
    const double factor = 1.0 - belemmeringSom - overstekSom;
    return std::max(factor, 0.0);
}

TSchaduwHoeken Overal(double hoek)
{
    return {hoek, hoek, hoek, hoek};
}

} // namespace

double GetReductieBelemmeringVerw(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kBelemmeringVerw, kHellingGrenzen, false, positie, orientatie, hoek, helling);
}

double GetReductieOverstekVerw(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kOverstekVerw, kHellingGrenzen, false, positie, orientatie, hoek, helling);
}

double GetReductieBelemmeringJaar(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kBelemmeringJaar, kHellingGrenzen, false, positie, orientatie, hoek, helling);
}

double GetReductieOverstekJaar(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kOverstekJaar, kHellingGrenzen, true, positie, orientatie, hoek, helling);
}

double GetReductieBelemmeringKoel(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kBelemmeringKoel, kHellingGrenzen, true, positie, orientatie, hoek, helling);
}

double GetReductieOverstekKoel(int positie, int orientatie, double hoek, double helling)
{
    return Reductie(kOverstekKoel, kHellingGrenzenOverstekKoel, true, positie, orientatie, hoek, helling);
}

double GetSchaduwfactorVerw(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                            int orientatie, double helling)
{
    return CalcSchaduwfactorVerw(type, belemmering, overstek, orientatie, helling);
}

double GetSchaduwfactorKoel(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                            int orientatie, double helling)
{
    if (type == kTypeGeen)
        return 1.0;
    return CalcSchaduwfactorKoel(type, belemmering, overstek, orientatie, helling);
}

double CalcSchaduwfactorVerw(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling)
{
    if (type == kTypeVast)
        return Schaduwfactor(GetReductieBelemmeringVerw, GetReductieOverstekVerw, Overal(20.0), Overal(20.0),
                             orientatie, helling);
    return Schaduwfactor(GetReductieBelemmeringVerw, GetReductieOverstekVerw, belemmering, overstek,
                         orientatie, helling);
}

double CalcSchaduwfactorKoel(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling)
{
    // In the cooling season the fixed angles leave the overhangs out.
    if (type == kTypeVast)
        return Schaduwfactor(GetReductieBelemmeringKoel, GetReductieOverstekKoel, Overal(20.0), Overal(90.0),
                             orientatie, helling);
    return Schaduwfactor(GetReductieBelemmeringKoel, GetReductieOverstekKoel, belemmering, overstek,
                         orientatie, helling);
}

double CalcSchaduwfactorJaar(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling)
{
    if (type == kTypeGeen)
        return 1.0;
    return Schaduwfactor(GetReductieBelemmeringJaar, GetReductieOverstekJaar, belemmering, overstek,
                         orientatie, helling);
}
