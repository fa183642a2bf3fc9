// EP_Schaduwfactoren.h
#pragma once

#include <array>

// Shading of a window, collector or PV field by obstructions and overhangs: the reduction tables and
// the factors of the heating season, the cooling season and the whole year that both engines use.
//
// A surface has four obstruction angles and four overhang angles [°], one per sector of its outlook:
// index 0..3 holds positions 1..4, from the left to the right seen from the surface looking out, so
// mirroring a building exchanges 1 with 4 and 2 with 3. An obstruction angle is the obstruction's height
// above the horizon; an overhang angle is measured from the horizontal up to the overhang's edge (90°:
// no overhang). Orientation codes 1..9 and tilts as in EPUutil.h.
using TSchaduwHoeken = std::array<double, 4>;

// The reduction [fraction] of one obstruction or overhang at a position 1..4, from the table of its
// kind and season. A position or orientation outside its range raises ERangeError, except that an
// angle of 56° or more in the tables that stop counting there gives 0 at once.
double GetReductieBelemmeringVerw(int positie, int orientatie, double hoek, double helling);
double GetReductieOverstekVerw(int positie, int orientatie, double hoek, double helling);
double GetReductieBelemmeringJaar(int positie, int orientatie, double hoek, double helling);
double GetReductieOverstekJaar(int positie, int orientatie, double hoek, double helling);
double GetReductieBelemmeringKoel(int positie, int orientatie, double hoek, double helling);
double GetReductieOverstekKoel(int positie, int orientatie, double hoek, double helling);

// Shading factors: 1 less the eight reductions of the surface, never below 0. Type is the caller's
// shading-type code: type 10 takes every angle as 20° (in the cooling season the overhangs as 90°);
// type 0 makes the year factor, and the cooling factor through GetSchaduwfactorKoel, 1.
double GetSchaduwfactorVerw(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                            int orientatie, double helling);
double GetSchaduwfactorKoel(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                            int orientatie, double helling);
double CalcSchaduwfactorVerw(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling);
double CalcSchaduwfactorKoel(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling);
double CalcSchaduwfactorJaar(int type, const TSchaduwHoeken &belemmering, const TSchaduwHoeken &overstek,
                             int orientatie, double helling);
