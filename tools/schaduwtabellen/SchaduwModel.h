// SchaduwModel.h
#pragma once

// The solar-geometry model that estimates the shading reduction tables of the utility engine
// (engines/utility/EP_Schaduwfactoren.cpp). Not part of the program: the generator prints the tables
// for that source, and the engine's test checks the committed tables against this model. README.md
// beside this file describes the model.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class TSchaduwTabel {
    BelemmeringVerw,
    OverstekVerw,
    BelemmeringJaar,
    OverstekJaar,
    BelemmeringKoel,
    OverstekKoel
};
constexpr std::array<TSchaduwTabel, 6> kSchaduwTabellen = {
    TSchaduwTabel::BelemmeringVerw, TSchaduwTabel::OverstekVerw,    TSchaduwTabel::BelemmeringJaar,
    TSchaduwTabel::OverstekJaar,    TSchaduwTabel::BelemmeringKoel, TSchaduwTabel::OverstekKoel};

// A table holds 5 tilt classes T × 5 angle classes A × 4 positions P × 9 orientations O, in this order;
// each row (T, A, P) has the nine orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.
constexpr int kSchaduwRijen = 100;
constexpr int kSchaduwWaarden = 900;
using TSchaduwRij = std::array<std::uint8_t, 9>;
using TSchaduwWaarden = std::array<std::uint8_t, kSchaduwWaarden>;

constexpr int SchaduwIndex(int t, int a, int p, int o)
{
    return (t - 1) * 180 + (a - 1) * 36 + (p - 1) * 9 + (o - 1);
}

// The orientation seen in a mirror on the north-south axis: ZW and ZO, W and O, NW and NO change
// places; horizontal, Z and N stay.
int GespiegeldeOrientatie(int o);

// The tilt [°] and the angle [°] that stand for a class of a table.
double RepresentatieveHelling(TSchaduwTabel tabel, int t);
double RepresentatieveHoek(TSchaduwTabel tabel, int a);

// The model's unrounded reductions [%] of every element of a table, each position computed on its
// own (no given rows, no symmetry imposed).
std::array<double, kSchaduwWaarden> ModelReducties(TSchaduwTabel tabel);

// The table as committed: the model's value rounded to a multiple of 5 and capped at 25 for the
// positions 1 and 2, their mirror images for the positions 4 and 3, and the given rows and their
// mirror images as given.
TSchaduwWaarden SchaduwTabel(TSchaduwTabel tabel);

// Whether row (T, A, P) of a table is a given row or the mirror image of one.
bool IsGegevenRij(TSchaduwTabel tabel, int t, int a, int p);

// The given row (T, A, P) of a table; only for rows where IsGegevenRij holds.
TSchaduwRij GegevenRij(TSchaduwTabel tabel, int t, int a, int p);

// The model's raw value [%] beside the given value of one element of a given row.
struct TGegevenVergelijking {
    TSchaduwTabel tabel;
    int t, a, p, o;
    double model;
    int gegeven;
};

// Every element of the given rows at positions 1 and 2 (3 and 4 are their mirror images), in table and
// row order.
std::vector<TGegevenVergelijking> VergelijkMetGegeven();

// The name of a table in the engine's source (kBelemmeringVerw, ...).
const char *TabelNaam(TSchaduwTabel tabel);

// The six tables as the C++ text of the engine's source, each row marked as given, mirrored or
// estimated.
std::string SchaduwTabellenAlsCode();
