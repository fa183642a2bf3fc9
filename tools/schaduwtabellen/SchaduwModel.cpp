// SchaduwModel.cpp
#include "SchaduwModel.h"

#include "engines/utility/EPUutil.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kGraad = kPi / 180.0;

// Site and sun.
constexpr double kBreedte = 52.1 * kGraad; // latitude of De Bilt
constexpr double kZonneconstante = 1367.0; // W/m², for the extraterrestrial irradiation
constexpr double kMeinelI0 = 1353.0;       // W/m², Meinel's clear-sky direct beam at air mass 0
constexpr int kStappenPerDag = 144;        // 10-minute steps, the sun taken at each step's middle
constexpr std::array<int, 12> kMaandDagen = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> kGemiddeldeDag = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

// Sectors of the outlook: four of 45° of azimuth from the surface's normal, 1 on the left seen from
// the surface looking out.
constexpr double kSectorBreedte = 45.0 * kGraad;

struct TZonStand {
    int maand;          // 1..12
    double hoogte;      // rad above the horizon
    double azimut;      // rad from the south, positive towards the west
    double directHoriz; // MJ/m²: this position's share of the month's direct horizontal irradiation
                        // (its weight until its month is complete)
};

double Declinatie(int dag)
{
    return 23.45 * kGraad * std::sin(2.0 * kPi * (284.0 + dag) / 365.0);
}

// Hour angle of sunset [rad] at the latitude, for a declination.
double ZonsondergangHoek(double declinatie)
{
    return std::acos(std::clamp(-std::tan(kBreedte) * std::tan(declinatie), -1.0, 1.0));
}

// Daily extraterrestrial irradiation on the horizontal [MJ/m²].
double ExtraterrestrischeDag(int dag)
{
    const double d = Declinatie(dag);
    const double ws = ZonsondergangHoek(d);
    const double excentriciteit = 1.0 + 0.033 * std::cos(2.0 * kPi * dag / 365.0);
    return 24.0 * 3600.0 * kZonneconstante / kPi * excentriciteit *
           (std::cos(kBreedte) * std::cos(d) * std::sin(ws) + ws * std::sin(kBreedte) * std::sin(d)) * 1e-6;
}

// Erbs, Klein and Duffie's monthly diffuse fraction from the clearness index; ws the sunset hour
// angle of the month's mean day.
double DiffuseFractie(double kt, double ws)
{
    if (ws <= 81.4 * kGraad)
        return 1.391 - 3.560 * kt + 4.189 * kt * kt - 2.137 * kt * kt * kt;
    return 1.311 - 3.022 * kt + 3.427 * kt * kt - 1.821 * kt * kt * kt;
}

// Meinel's clear-sky direct normal irradiance [W/m²] with Kasten and Young's air mass.
double HelderDirectNormaal(double hoogte)
{
    const double zenitGraden = 90.0 - hoogte / kGraad;
    const double luchtmassa = 1.0 / (std::sin(hoogte) + 0.50572 * std::pow(96.07995 - zenitGraden, -1.6364));
    return kMeinelI0 * std::pow(0.7, std::pow(luchtmassa, 0.678));
}

// Every sun position above the horizon in the year, each carrying its share of its month's direct
// horizontal irradiation.
std::vector<TZonStand> ZonStanden()
{
    std::vector<TZonStand> standen;
    int dag = 0;
    for (int maand = 1; maand <= 12; ++maand) {
        const size_t eerste = standen.size();
        double extraterrestrisch = 0.0;
        double gewichtSom = 0.0;
        for (int d = 0; d < kMaandDagen[static_cast<size_t>(maand - 1)]; ++d) {
            ++dag;
            extraterrestrisch += ExtraterrestrischeDag(dag);
            const double decl = Declinatie(dag);
            for (int stap = 0; stap < kStappenPerDag; ++stap) {
                const double uurhoek = ((stap + 0.5) * 24.0 / kStappenPerDag - 12.0) * 15.0 * kGraad;
                const double sinH = std::sin(kBreedte) * std::sin(decl) +
                                    std::cos(kBreedte) * std::cos(decl) * std::cos(uurhoek);
                if (sinH <= 0.0)
                    continue;
                const double hoogte = std::asin(sinH);
                const double cosAz =
                    (sinH * std::sin(kBreedte) - std::sin(decl)) / (std::cos(hoogte) * std::cos(kBreedte));
                const double azimut = std::copysign(std::acos(std::clamp(cosAz, -1.0, 1.0)), uurhoek);
                const double gewicht = HelderDirectNormaal(hoogte) * sinH;
                gewichtSom += gewicht;
                standen.push_back({maand, hoogte, azimut, gewicht});
            }
        }
        const double horizontaal = GetMaandInstraling(maand, 1, 0.0);
        const double kt = horizontaal / extraterrestrisch;
        const double ws = ZonsondergangHoek(Declinatie(kGemiddeldeDag[static_cast<size_t>(maand - 1)]));
        const double direct = horizontaal * (1.0 - DiffuseFractie(kt, ws));
        for (size_t i = eerste; i < standen.size(); ++i)
            standen[i].directHoriz = direct * standen[i].directHoriz / gewichtSom;
    }
    return standen;
}

const std::vector<TZonStand> &Zon()
{
    static const std::vector<TZonStand> standen = ZonStanden();
    return standen;
}

bool IsOverstek(TSchaduwTabel tabel)
{
    return tabel == TSchaduwTabel::OverstekVerw || tabel == TSchaduwTabel::OverstekJaar ||
           tabel == TSchaduwTabel::OverstekKoel;
}

// Whether the table has the sixth angle class (56° and more count nothing).
bool HeeftZesdeKlasse(TSchaduwTabel tabel)
{
    return tabel == TSchaduwTabel::OverstekJaar || tabel == TSchaduwTabel::BelemmeringKoel ||
           tabel == TSchaduwTabel::OverstekKoel;
}

bool InSeizoen(TSchaduwTabel tabel, int maand)
{
    switch (tabel) {
    case TSchaduwTabel::BelemmeringVerw:
    case TSchaduwTabel::OverstekVerw:
        return maand <= 4 || maand >= 10;
    case TSchaduwTabel::BelemmeringKoel:
    case TSchaduwTabel::OverstekKoel:
        return maand >= 5 && maand <= 9;
    default:
        return true;
    }
}

// Azimuth of the surface's normal [rad from the south, positive towards the west] for orientation
// codes 2..9; a flat surface lays out its sectors as one facing south.
double OrientatieAzimut(int o)
{
    constexpr std::array<double, 10> kGraden = {0, 0, 0, 45, 90, 135, 180, -135, -90, -45};
    return kGraden[static_cast<size_t>(o)] * kGraad;
}

// Sector 1..4 of a relative azimuth (rad, negative to the left seen looking out); 0 behind the surface.
int Sector(double relatief)
{
    if (relatief < -2.0 * kSectorBreedte || relatief > 2.0 * kSectorBreedte)
        return 0;
    return std::min(4, static_cast<int>(std::floor(relatief / kSectorBreedte)) + 3);
}

// An angle [rad] brought into -pi..pi.
double Genormaliseerd(double hoek)
{
    return std::remainder(hoek, 2.0 * kPi);
}

struct TGegevenRij {
    TSchaduwTabel tabel;
    int t, a, p;
    TSchaduwRij waarden;
};

constexpr TSchaduwRij kNullen = {0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr TSchaduwRij kVijftien = {15, 15, 15, 15, 15, 15, 15, 15, 15};
constexpr std::array<TGegevenRij, 11> kGegevenRijen = {{
    {TSchaduwTabel::BelemmeringVerw, 1, 1, 1, kNullen},
    {TSchaduwTabel::BelemmeringVerw, 1, 1, 2, kNullen},
    {TSchaduwTabel::BelemmeringVerw, 1, 1, 3, kNullen},
    {TSchaduwTabel::BelemmeringVerw, 1, 1, 4, kNullen},
    {TSchaduwTabel::BelemmeringVerw, 1, 5, 2, kVijftien},
    {TSchaduwTabel::BelemmeringVerw, 2, 5, 1, {5, 5, 15, 20, 5, 0, 0, 0, 0}},
    {TSchaduwTabel::BelemmeringVerw, 3, 5, 2, {15, 20, 25, 10, 0, 0, 0, 0, 10}},
    {TSchaduwTabel::BelemmeringVerw, 5, 5, 2, {15, 0, 0, 0, 0, 0, 0, 0, 0}},
    {TSchaduwTabel::OverstekVerw, 1, 1, 2, kVijftien},
    {TSchaduwTabel::OverstekVerw, 2, 1, 1, {5, 5, 15, 15, 5, 0, 0, 0, 0}},
    {TSchaduwTabel::OverstekKoel, 3, 1, 2, {15, 15, 20, 15, 0, 0, 0, 0, 15}},
}};

TSchaduwRij Spiegelbeeld(const TSchaduwRij &rij)
{
    TSchaduwRij gespiegeld{};
    for (int o = 1; o <= 9; ++o)
        gespiegeld[static_cast<size_t>(GespiegeldeOrientatie(o) - 1)] = rij[static_cast<size_t>(o - 1)];
    return gespiegeld;
}

// The given row of which (T, A, P) is the row itself or the mirror image; nullptr when none.
const TGegevenRij *ZoekGegeven(TSchaduwTabel tabel, int t, int a, int p)
{
    for (const TGegevenRij &rij : kGegevenRijen)
        if (rij.tabel == tabel && rij.t == t && rij.a == a && (rij.p == p || rij.p == 5 - p))
            return &rij;
    return nullptr;
}

// The value of a flat surface at angle class a and position p when a given row fixes it: a given row
// of tilt class 1, or the horizontal code of a given row of another class (a flat surface lays out its
// sectors as one facing south, so positions p and 5 - p share it). -1 when no given row does.
int GegevenVlak(TSchaduwTabel tabel, int a, int p)
{
    for (const TGegevenRij &rij : kGegevenRijen)
        if (rij.tabel == tabel && rij.a == a && (rij.p == p || rij.p == 5 - p))
            return rij.waarden[0];
    return -1;
}

// Where the values of row (T, A, P) come from, as its comment in the engine's source says.
std::string Herkomst(TSchaduwTabel tabel, int t, int a, int p)
{
    const TGegevenRij *gegeven = ZoekGegeven(tabel, t, a, p);
    if (gegeven != nullptr && gegeven->p == p)
        return "given";
    if (gegeven != nullptr)
        return "mirror of given P" + std::to_string(gegeven->p);
    if (GegevenVlak(tabel, a, p) >= 0)
        return t == 1 ? "flat surface of a given row" : "estimate, horizontal from a given row";
    return "estimate";
}

// Reductions [%] of one surface, per angle class and sector, over the table's season; each the blocked
// direct irradiation over the season's total irradiation on the surface.
std::array<std::array<double, 4>, 5> OppervlakReducties(TSchaduwTabel tabel, int o, double helling)
{
    std::array<std::array<double, 4>, 5> reductie{};
    const bool vlak = o == 1 || helling == 0.0;
    double totaal = 0.0;
    for (int maand = 1; maand <= 12; ++maand)
        if (InSeizoen(tabel, maand))
            totaal += vlak ? GetMaandInstraling(maand, 1, 0.0) : GetMaandInstraling(maand, o, helling);
    if (totaal <= 0.0)
        return reductie;

    const double beta = vlak ? 0.0 : helling * kGraad;
    const double gamma = vlak ? 0.0 : OrientatieAzimut(o);
    std::array<double, 5> hoek{};
    for (int a = 1; a <= 5; ++a)
        hoek[static_cast<size_t>(a - 1)] = RepresentatieveHoek(tabel, a) * kGraad;

    for (const TZonStand &zon : Zon()) {
        if (!InSeizoen(tabel, zon.maand))
            continue;
        const double relatief = Genormaliseerd(zon.azimut - gamma);
        const int sector = Sector(relatief);
        if (sector == 0)
            continue;
        const double cosInval = std::sin(zon.hoogte) * std::cos(beta) +
                                std::cos(zon.hoogte) * std::sin(beta) * std::cos(relatief);
        if (cosInval <= 0.0)
            continue;
        const double opVlak = zon.directHoriz * cosInval / std::sin(zon.hoogte);
        // Profile angle: the sun's height seen in the vertical plane through the surface's normal.
        const double profiel = std::atan2(std::sin(zon.hoogte), std::cos(zon.hoogte) * std::cos(relatief));
        for (size_t a = 0; a < hoek.size(); ++a) {
            const bool geblokkeerd = IsOverstek(tabel) ? profiel > hoek[a] : zon.hoogte < hoek[a];
            if (geblokkeerd)
                reductie[a][static_cast<size_t>(sector - 1)] += opVlak;
        }
    }
    for (auto &perSector : reductie)
        for (double &r : perSector)
            r = 100.0 * r / totaal;
    return reductie;
}

// To a multiple of 5 (halves up), at most 25.
std::uint8_t Afgerond(double procent)
{
    const double stappen = std::floor(procent / 5.0 + 0.5);
    return static_cast<std::uint8_t>(std::clamp(stappen * 5.0, 0.0, 25.0));
}

struct TTabelTekst {
    const char *naam;         // in the engine's source
    const char *omschrijving; // above it
};

// In the order of TSchaduwTabel.
constexpr std::array<TTabelTekst, 6> kTabelTeksten = {{
    {"kBelemmeringVerw", "Obstruction, heating season"},
    {"kOverstekVerw", "Overhang, heating season"},
    {"kBelemmeringJaar", "Obstruction, whole year"},
    {"kOverstekJaar", "Overhang, whole year"},
    {"kBelemmeringKoel", "Obstruction, cooling season"},
    {"kOverstekKoel", "Overhang, cooling season"},
}};

const TTabelTekst &Tekst(TSchaduwTabel tabel)
{
    return kTabelTeksten[static_cast<size_t>(tabel)];
}

} // namespace

int GespiegeldeOrientatie(int o)
{
    // 1 horizontal and 2 Z and 6 N stay; 3..5 and 9..7 change places.
    if (o >= 3 && o <= 9 && o != 6)
        return 12 - o;
    return o;
}

double RepresentatieveHelling(TSchaduwTabel tabel, int t)
{
    // Class bounds 15, 50, 120, 150 (the cooling overhang table: 15, 50, 100, 120); the class holding
    // 90° stands for a vertical surface, the others for their middle.
    constexpr std::array<double, 5> kGewoon = {0.0, 32.5, 90.0, 135.0, 165.0};
    constexpr std::array<double, 5> kOverstekKoel = {0.0, 32.5, 90.0, 110.0, 150.0};
    const auto &klassen = tabel == TSchaduwTabel::OverstekKoel ? kOverstekKoel : kGewoon;
    return klassen[static_cast<size_t>(t - 1)];
}

double RepresentatieveHoek(TSchaduwTabel tabel, int a)
{
    // Class bounds 17, 24, 35, 45 (and 56 where a sixth class follows); each class stands for its middle.
    constexpr std::array<double, 5> kMidden = {8.5, 20.5, 29.5, 40.0, 67.5};
    if (a == 5 && HeeftZesdeKlasse(tabel))
        return 50.5;
    return kMidden[static_cast<size_t>(a - 1)];
}

namespace {

std::array<double, kSchaduwWaarden> BerekenModel(TSchaduwTabel tabel)
{
    std::array<double, kSchaduwWaarden> waarden{};
    for (int t = 1; t <= 5; ++t) {
        const double helling = RepresentatieveHelling(tabel, t);
        for (int o = 1; o <= 9; ++o) {
            // A flat surface, and the horizontal code in every tilt class, is the surface of class 1.
            const auto reductie = OppervlakReducties(tabel, o, t == 1 ? 0.0 : helling);
            for (int a = 1; a <= 5; ++a)
                for (int p = 1; p <= 4; ++p)
                    waarden[static_cast<size_t>(SchaduwIndex(t, a, p, o))] =
                        reductie[static_cast<size_t>(a - 1)][static_cast<size_t>(p - 1)];
        }
    }
    return waarden;
}

} // namespace

std::array<double, kSchaduwWaarden> ModelReducties(TSchaduwTabel tabel)
{
    // The six tables are computed once, on the first call.
    static const auto alle = [] {
        std::array<std::array<double, kSchaduwWaarden>, kSchaduwTabellen.size()> tabellen{};
        for (TSchaduwTabel t : kSchaduwTabellen)
            tabellen[static_cast<size_t>(t)] = BerekenModel(t);
        return tabellen;
    }();
    return alle[static_cast<size_t>(tabel)];
}

TSchaduwWaarden SchaduwTabel(TSchaduwTabel tabel)
{
    const auto model = ModelReducties(tabel);
    TSchaduwWaarden waarden{};
    for (int t = 1; t <= 5; ++t)
        for (int a = 1; a <= 5; ++a)
            for (int p = 1; p <= 4; ++p) {
                TSchaduwRij rij{};
                if (IsGegevenRij(tabel, t, a, p)) {
                    rij = GegevenRij(tabel, t, a, p);
                } else {
                    // Positions 3 and 4 are the mirror images of 2 and 1, so a mirrored building keeps
                    // its shading.
                    const int bron = p <= 2 ? p : 5 - p;
                    for (int o = 1; o <= 9; ++o)
                        rij[static_cast<size_t>(o - 1)] =
                            Afgerond(model[static_cast<size_t>(SchaduwIndex(t, a, bron, o))]);
                    if (bron != p)
                        rij = Spiegelbeeld(rij);
                    // A flat surface, and the horizontal code in every tilt class, keeps the value that
                    // a given row fixes for it.
                    const int vlak = GegevenVlak(tabel, a, p);
                    if (vlak >= 0 && t == 1)
                        rij.fill(static_cast<std::uint8_t>(vlak));
                    else if (vlak >= 0)
                        rij[0] = static_cast<std::uint8_t>(vlak);
                }
                std::copy(rij.begin(), rij.end(), waarden.begin() + SchaduwIndex(t, a, p, 1));
            }
    return waarden;
}

bool IsGegevenRij(TSchaduwTabel tabel, int t, int a, int p)
{
    return ZoekGegeven(tabel, t, a, p) != nullptr;
}

TSchaduwRij GegevenRij(TSchaduwTabel tabel, int t, int a, int p)
{
    const TGegevenRij *gegeven = ZoekGegeven(tabel, t, a, p);
    if (gegeven == nullptr)
        return kNullen;
    return gegeven->p == p ? gegeven->waarden : Spiegelbeeld(gegeven->waarden);
}

const char *TabelNaam(TSchaduwTabel tabel)
{
    return Tekst(tabel).naam;
}

std::vector<TGegevenVergelijking> VergelijkMetGegeven()
{
    std::vector<TGegevenVergelijking> vergelijking;
    for (TSchaduwTabel tabel : kSchaduwTabellen) {
        const auto model = ModelReducties(tabel);
        for (int t = 1; t <= 5; ++t)
            for (int a = 1; a <= 5; ++a)
                for (int p = 1; p <= 2; ++p) {
                    if (!IsGegevenRij(tabel, t, a, p))
                        continue;
                    const TSchaduwRij gegeven = GegevenRij(tabel, t, a, p);
                    for (int o = 1; o <= 9; ++o)
                        vergelijking.push_back({tabel, t, a, p, o,
                                                model[static_cast<size_t>(SchaduwIndex(t, a, p, o))],
                                                gegeven[static_cast<size_t>(o - 1)]});
                }
    }
    return vergelijking;
}

std::string SchaduwTabellenAlsCode()
{
    std::ostringstream code;
    for (TSchaduwTabel tabel : kSchaduwTabellen) {
        const TSchaduwWaarden waarden = SchaduwTabel(tabel);
        code << "// " << Tekst(tabel).omschrijving
             << " [%]; orientations 1 horizontal, Z, ZW, W, NW, N, NO, O, ZO.\n";
        code << "constexpr TReductieTabel " << TabelNaam(tabel) << " = {{\n";
        for (int t = 1; t <= 5; ++t)
            for (int a = 1; a <= 5; ++a)
                for (int p = 1; p <= 4; ++p) {
                    code << "    {";
                    for (int o = 1; o <= 9; ++o)
                        code << (o > 1 ? ", " : "")
                             << int(waarden[static_cast<size_t>(SchaduwIndex(t, a, p, o))]);
                    code << "}, // T" << t << " A" << a << " P" << p << " " << Herkomst(tabel, t, a, p)
                         << "\n";
                }
        code << "}};\n\n";
    }
    return code.str();
}
