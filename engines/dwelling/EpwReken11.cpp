// EpwReken11.cpp
#include "engines/dwelling/EpwReken11.h"

#include "engines/dwelling/EPW_DATA11.h"
#include "engines/dwelling/EpwUtils.h"

#include "core/VdException.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// W/K over the heating season in MJ.
constexpr double kSeizoen = 226.188;
// Primary energy of electricity: MJ per kWh at the power stations' efficiency.
constexpr double kPrimElektrisch = 3.6 / 0.39;

// teller / noemer where the method names no guard: a zero divisor raises EZeroDivide, as the platform's
// division does, rather than running on as an infinity or an undefined number.
double Deel(double teller, double noemer)
{
    // The test is exact: a tiny divisor still divides, while -0.0 compares equal to 0 and raises
    // as well. Callers that have a meaning for zero test it themselves instead of coming here.
    if (noemer == 0.0)
        throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    return teller / noemer;
}

// The pointers refer to the zones of the tree and are not owned by the vector. They are writable
// although the project is const, so the steps store their results through them.
std::vector<TEpwZone11 *> Zones(const TEpwProjectData11 &project)
{
    return Items(project.GetGegevensZones());
}

std::vector<TEpwScheidingsconstructieData11 *> Constructies(const TEpwZone11 &zone)
{
    return Items(zone.GetScheidingsconstructies());
}

// The steps use this test to choose between computing a zone, zeroing it and skipping it. Skipping
// leaves a stored result of an earlier run in place, so choose deliberately when adding a step.
bool IsVerwarmd(const TEpwZone11 &zone)
{
    return zone.GetSoortZone() == tzEpwVerwarmd;
}

bool IsAangrenzend(TGrens11 grens)
{
    return grens == TGrens11::AOR || grens == TGrens11::AOS;
}

// The kind follows from the neighbour zone as it is now, so changing that zone from AOS to heated
// reclassifies the constructions that refer to it without touching them.
TGrens11 GrensVan(const TEpwProjectData11 &project, const TEpwScheidingsconstructieData11 &constructie)
{
    return GrensVan11(project, constructie.GetBegrenzing());
}

// Σ A over the opaque parts and the windows of a construction [m²].
double SomA(const TEpwScheidingsconstructieData11 &constructie)
{
    // Both parts count with their own area: 12 m² of opaque parts and 3 m² of window give 15. A
    // construction without parts gives 0.
    double som = 0.0;
    for (const TEpwDichtDeel11 *deel : Items(constructie.GetDichteDelen()))
        som += deel->GetA();
    for (const TEpwTransparantDeel11 *raam : Items(constructie.GetTranspDelen()))
        som += raam->GetA();
    return som;
}

// The characteristic air permeability per m² of a zone: the dwelling's or, by the infiltration method,
// the zone's own.
double Qv10(const TEpwProjectData11 &project, const TEpwZone11 &zone)
{
    // Any method other than ibEpwZone takes the dwelling's value. The pointers are followed
    // without a test, so the infiltration data has to be present.
    const TEpwInfiltratieData11 *infiltratie = project.GetInfiltratieData();
    if (infiltratie->GetMethodeInfiltratieBepaling() == ibEpwZone)
        return zone.GetInfiltratieZone()->GetQv10KarM2();
    return infiltratie->GetInfiltratieWoning()->GetQv10KarM2();
}

// The supply air flow of the whole dwelling [dm³/s], each heated zone at least its minimum and with what a
// heat-pump boiler draws beyond the flow it gets anyway.
double WoningDebiet(const TEpwProjectData11 &project)
{
    // Summed over the whole dwelling because preheating by a zone takes a share of this flow, not
    // of its own zone's flow.
    double q = 0.0;
    for (const TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        const double ag = zone->GetAg();
        const int v = zone->GetVentilatie()->GetVentilatievoorziening();
        // With Ag 100 and a permeability of 0.5 this is 6.5 + 47 = 53.5. The provisions below 3
        // lift it to 60; provision 3 has a minimum of 52 and keeps 53.5.
        double d = 0.13 * Qv10(project, *zone) * ag + 0.47 * ag;
        if (v < 3)
            d = std::max(d, 0.6 * ag);
        else if (v == 3)
            d = std::max(d, 0.52 * ag);
        const double wpBoiler = zone->GetVentilatie()->GetQvWpboiler();
        // The two thresholds meet at 70 m² (0.36 × 70 = 25.2), so the surplus does not jump there.
        // A boiler that draws less than the threshold adds nothing.
        if (wpBoiler > 0)
            d += std::max(0.0, wpBoiler - (ag > 70 ? 0.36 * ag : 25.2));
        q += d;
    }
    return q;
}

// The results of the heat need of a zone that has none (an AOR or AOS zone), so that a zone that was heated
// in an earlier run keeps no heat need of it.
void GeenWarmtebehoefte(TEpwZone11 &zone)
{
    // Qzon and Htrinw are left out on purpose: earlier steps write Qzon for an AOS zone and Htrinw
    // for zones of any kind, so clearing them here would lose current results.
    zone.SetHtr(0.0);
    zone.SetQvover(0.0);
    zone.SetQvi(0.0);
    zone.SetQvik(0.0);
    zone.SetNvik(0.0);
    zone.SetHvent(0.0);
    zone.SetQtr(0.0);
    zone.SetQvent(0.0);
    zone.SetQverlies(0.0);
    zone.SetQint(0.0);
    zone.SetQwinst(0.0);
    zone.SetGamma(0.0);
    zone.SetNb(0.0);
    zone.SetQserre(0.0);
    zone.SetQbehVerw(0.0);
}

// Window irradiation by orientation code 0..8.
constexpr std::array<TRaamInstraling11, 9> kRaamInstraling = {{{0.89, 1.0},
                                                               {0.33, 1.0},
                                                               {0.38, 0.95},
                                                               {0.56, 0.9},
                                                               {0.85, 0.8},
                                                               {1.0, 0.9},
                                                               {0.85, 0.8},
                                                               {0.56, 0.9},
                                                               {0.38, 0.95}}};

// The yearly gain of a sunroom [MJ] before the irradiation factor: rows 1..4, columns by the number of
// storeys 1..2.
constexpr std::array<std::array<int, 2>, 4> kSerreTabel = {
    {{5100, 5803}, {3060, 3763}, {2814, 3517}, {2814, 3517}}};
// The same for glazed balconies: rows 1..8, columns by the width 0..1.
constexpr std::array<std::array<int, 2>, 8> kBalkonTabel = {{{9004, 4502},
                                                             {5979, 2989},
                                                             {6717, 3376},
                                                             {3236, 1618},
                                                             {6471, 3236},
                                                             {2954, 1477},
                                                             {3693, 1864},
                                                             {2110, 1055}}};

// The limits handed to EpArrayIndex are the lowest and highest code of each dimension and have to
// stay in step with the table's size. Rows and storeys both count from 1.
int SerreGetal(int rij, int32_t bouwlagen)
{
    return kSerreTabel[EpArrayIndex(rij, 1, 4)][EpArrayIndex(bouwlagen, 1, 2)];
}

// Unlike the storeys of the sunroom table, the width counts from 0, hence the different lower
// limit.
int BalkonGetal(int rij, int32_t breedte)
{
    return kBalkonTabel[EpArrayIndex(rij, 1, 8)][EpArrayIndex(breedte, 0, 1)];
}

// The hot-water generators by Opwekkingstoestel: a fixed yearly amount V [MJ], the generation efficiency
// and the need coefficients [MJ] of the sink, the household, each person, the shower and the bath. The
// first row serves every code the table does not hold.
struct TTapToestel11 {
    int Code;
    // The rows below fill these fields by position, so a change of their order has to be made in
    // the table too.
    double V, Eta, Aanrecht, Huishouden, Persoon, Douche, Bad;
};
constexpr std::array<TTapToestel11, 13> kTapToestellen = {{
    {0, 9999.9, 1, 99.99, 9.99, 99.9, 99.9, 99.9},
    {21, 8792.5, 0.77, 15.03, 3.97, 10.7, 25.5, 50.9},
    {22, 7034, 0.7, 13.03, 3.97, 7.1, 20.8, 41.5},
    {23, 4220.4, 0.8, 13.03, 3.97, 7.1, 20.8, 41.5},
    {24, 4220.4, 0.9, 13.03, 3.97, 7.1, 20.8, 41.5},
    {25, 7034, 0.7, 15.03, 3.97, 8.5, 23.5, 46.9},
    {26, 4220.4, 0.8, 15.03, 3.97, 8.5, 23.5, 46.9},
    {27, 4220.4, 0.9, 15.03, 3.97, 8.5, 23.5, 46.9},
    {28, 7034, 0.7, 13.03, 3.97, 7.1, 20.8, 41.5},
    {29, 3270.8, 0.77, 12.03, 3.97, 7, 18.8, 37.5},
    {30, 8792.5, 0.77, 15.03, 3.97, 10.7, 25.5, 50.9},
    {31, 3300, 0.5, 15.03, 3.97, 10.7, 25.5, 50.9},
    {32, 5059.1, 0.91, 15.03, 3.97, 10.7, 25.5, 50.9},
}};

// A linear search in which an unknown code ends at row 0 instead of failing. The reference points
// into the constant table and stays valid for the whole run.
const TTapToestel11 &TapToestel(int code)
{
    for (const TTapToestel11 &toestel : kTapToestellen)
        if (toestel.Code == code)
            return toestel;
    return kTapToestellen[0];
}

// The reference yield Qref [MJ] and efficiency of a collector type 0..9; any other type takes type 0's.
struct TCollectorType11 {
    // EtaRef is a divisor in the collector step, so no row may hold 0.
    double Qref, EtaRef;
};
constexpr std::array<TCollectorType11, 10> kCollectorTypen = {{{2700, 0.32},
                                                               {3600, 0.43},
                                                               {4000, 0.48},
                                                               {3500, 0.42},
                                                               {2900, 0.35},
                                                               {3600, 0.43},
                                                               {4600, 0.55},
                                                               {3700, 0.44},
                                                               {4400, 0.53},
                                                               {5600, 0.67}}};

const TCollectorType11 &CollectorType(int type)
{
    return kCollectorTypen[type >= 0 && type <= 9 ? static_cast<std::size_t>(type) : 0];
}

// The solar fraction of the hot-water need: the upper bound of the load ratio of each row, and the fraction
// in the collector columns 1..6 (here 0..5).
constexpr std::array<double, 9> kZonnefractieGrens = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 100};
// Row i goes with bound i of kZonnefractieGrens, so both tables must grow together. Ratios between
// two bounds are interpolated between their rows; that is why the row of bound 0 holds the
// fraction 1 in the columns from index 1 on.
constexpr std::array<std::array<double, 6>, 9> kZonnefractie = {{
    {0, 1, 1, 1, 1, 1},
    {0, 0.6, 0.66, 0.72, 0.81, 0.9},
    {0, 0.47, 0.52, 0.58, 0.66, 0.77},
    {0, 0.42, 0.47, 0.52, 0.62, 0.74},
    {0, 0.36, 0.41, 0.46, 0.54, 0.67},
    {0, 0.26, 0.3, 0.34, 0.42, 0.57},
    {0, 0.21, 0.24, 0.27, 0.33, 0.5},
    {0, 0.15, 0.17, 0.2, 0.24, 0.38},
    {0, 0, 0, 0, 0, 0},
}};

// The column (0-based) of a collector type; types above 9 take the first, and a negative type, like any
// type the collector table lacks, that of type 0.
std::size_t ZonnefractieKolom(int type)
{
    // The grouping follows the reference efficiencies in kCollectorTypen: 0.32 and 0.35 (types 0
    // and 4) share index 1, 0.42 takes 2, 0.43 to 0.44 take 3, 0.48 to 0.55 take 4 and 0.67 takes
    // 5. A type whose efficiency changes may belong in another column.
    switch (type) {
    case 3:
        return 2;
    case 1:
    case 5:
    case 7:
        return 3;
    case 2:
    case 6:
    case 8:
        return 4;
    case 9:
        return 5;
    default:
        return type > 9 ? 0 : 1;
    }
}

// The orientation factor F of a collector: orientation code 0..8 by tilt code 0 (horizontal) .. 6
// (vertical).
constexpr std::array<std::array<double, 7>, 9> kCollectorF = {{
    {0.88, 0.88, 0.88, 0.88, 0.88, 0.88, 0.88},
    {0.88, 0.77, 0.64, 0.52, 0.42, 0.36, 0.33},
    {0.88, 0.79, 0.68, 0.58, 0.5, 0.44, 0.38},
    {0.88, 0.88, 0.85, 0.8, 0.74, 0.66, 0.57},
    {0.88, 0.94, 0.97, 0.95, 0.9, 0.81, 0.69},
    {0.88, 0.97, 1.01, 1, 0.94, 0.85, 0.71},
    {0.88, 0.93, 0.95, 0.93, 0.87, 0.78, 0.66},
    {0.88, 0.86, 0.82, 0.77, 0.7, 0.62, 0.54},
    {0.88, 0.78, 0.67, 0.56, 0.48, 0.42, 0.37},
}};

// The yearly yield factor Zjaar of a PV field: orientation code 1..8 by tilt code 0..6.
constexpr std::array<std::array<double, 7>, 8> kPvZjaar = {{
    {1.24, 1.08, 0.9, 0.72, 0.58, 0.5, 0.45},
    {1.24, 1.13, 0.99, 0.86, 0.75, 0.66, 0.57},
    {1.24, 1.23, 1.19, 1.12, 1.03, 0.92, 0.79},
    {1.24, 1.33, 1.36, 1.34, 1.26, 1.13, 0.97},
    {1.24, 1.36, 1.42, 1.41, 1.33, 1.19, 1},
    {1.24, 1.31, 1.34, 1.31, 1.22, 1.09, 0.93},
    {1.24, 1.21, 1.16, 1.08, 0.98, 0.87, 0.75},
    {1.24, 1.12, 0.97, 0.83, 0.72, 0.63, 0.54},
}};

// The lump-sum fan choice k brought in line with the ventilation system v; h: some hot-water installation
// has a generator 4 or 5.
int KeuzeBijVoorziening(int v, int k, bool h)
{
    // Without a provision, or with one from 5 up, no fan choice fits. A 0 with provision 0 passes
    // this test and comes back unchanged at the end.
    if ((v == 0 && k != 0) || v >= 5)
        return 0;
    if (v == 1 || v == 4) {
        // A generator 4 or 5 makes the choices 3 and 4 valid next to 1 and 2; anything else falls
        // back to 1.
        if (h)
            return k >= 1 && k <= 4 ? k : 1;
        // Without such a generator the choices 3 and 4 go back to their counterparts 1 and 2. The
        // result maps onto itself, so storing it and running again changes nothing.
        if (k == 4)
            return 2;
        return k == 0 || k > 2 ? 1 : k;
    }
    // Provision 2 knows the choices 7 and 8, provision 3 the choices 5 to 8; a choice outside the
    // range becomes the lowest of it.
    if (v == 2)
        return k == 7 || k == 8 ? k : 7;
    if (v == 3)
        return k >= 5 && k <= 8 ? k : 5;
    return k;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Boundaries and shared rules

TGrens11 GrensVan11(const TEpwProjectData11 &project, int32_t begrenzing)
{
    // A positive code is the Reference of a zone and not its place in the list. A reference that
    // finds no zone becomes Geen, which weighs nothing in the loss area and has no surface
    // resistance.
    if (begrenzing > 0) {
        const TEpwZone11 *zone = project.GetGegevensZones()->GetItemsRef(begrenzing);
        if (zone == nullptr)
            return TGrens11::Geen;
        switch (zone->GetSoortZone()) {
        case tzEpwVerwarmd:
            return TGrens11::VerwarmdeZone;
        case tzEpwAOR:
            return TGrens11::AOR;
        case tzEpwAOS:
            return TGrens11::AOS;
        }
        return TGrens11::Geen;
    }
    // The ten codes 0 down to -9 are all outside air. Positive codes are gone by now, so one
    // comparison is enough; the order of the two tests matters.
    if (begrenzing >= -9)
        return TGrens11::Buiten;
    switch (begrenzing) {
    case -10:
        return TGrens11::Grond;
    case -11:
        return TGrens11::Kruipruimte;
    case -12:
        return TGrens11::SterkGeventileerd;
    case -13:
        return TGrens11::AVR;
    case -14:
        return TGrens11::Code14;
    case -15:
        return TGrens11::Code15;
    default:
        return TGrens11::Geen;
    }
}

// The surface resistances on both sides together, added to Rc in RcNaarU. Code14, a heated zone
// and Geen have none, so there U is simply 1 / Rc.
double RsiRse11(TGrens11 grens)
{
    switch (grens) {
    case TGrens11::Buiten:
    case TGrens11::AVR:
        return 0.17;
    case TGrens11::Grond:
        return 0.13;
    case TGrens11::Kruipruimte:
    case TGrens11::SterkGeventileerd:
    case TGrens11::Code15:
    case TGrens11::AOR:
    case TGrens11::AOS:
        return 0.26;
    case TGrens11::Code14:
    case TGrens11::VerwarmdeZone:
    case TGrens11::Geen:
        break;
    }
    return 0.0;
}

// The weight of a construction's area in the loss area: 50 m² of floor above a crawl space count
// as 35 m². A wall towards another heated zone weighs 0, so inner walls between heated zones add
// nothing.
double GewichtAverlies11(TGrens11 grens)
{
    switch (grens) {
    case TGrens11::Buiten:
    case TGrens11::Grond:
    case TGrens11::AVR:
    case TGrens11::Code15:
    case TGrens11::AOR:
    case TGrens11::AOS:
        return 1.0;
    case TGrens11::Kruipruimte:
    case TGrens11::SterkGeventileerd:
        return 0.7;
    case TGrens11::Code14:
    case TGrens11::VerwarmdeZone:
    case TGrens11::Geen:
        break;
    }
    return 0.0;
}

double RcNaarU(TGrens11 grens, double rc)
{
    // Towards outside air an Rc of 2.5 gives 1 / (2.5 + 0.17) = 0.375, not rounded. A total
    // resistance of exactly 0, such as Rc 0 towards a heated zone, yields U 0 instead of an
    // infinity.
    const double r = rc + RsiRse11(grens);
    return r == 0.0 ? 0.0 : 1.0 / r;
}

// The area that the electronics and the fan of an installation are charged for. It is 0 when no
// heated zone refers to the installation.
double AgPerInstallatie(const TEpwProjectData11 &project, int32_t referentie)
{
    double ag = 0.0;
    for (const TEpwZone11 *zone : Zones(project))
        if (IsVerwarmd(*zone) && zone->GetGebruikVerwarmingsInstallatie() == referentie)
            ag += zone->GetAg();
    return ag;
}

TRaamInstraling11 RaamInstraling11(int orientatie)
{
    return kRaamInstraling[EpArrayIndex(orientatie, 0, 8)];
}

double SerreWinst11(const TEpwBesparing11 &besparing, bool eerste, bool wtw)
{
    // Leaves before the irradiation is looked up, so a saving of no kind needs no valid
    // orientation code.
    if (besparing.SoortBesp == tbGeen)
        return 0.0;
    const TRaamInstraling11 instraling = RaamInstraling11(besparing.OrieBesp);
    const bool glasInGevel = besparing.GlasInGevel != 0;
    int getal = 0;
    if (besparing.SoortBesp == tbSerre) {
        // Row 4 is for a second sunroom. A first one takes row 3 unless it preheats the
        // ventilation air, where heat recovery picks row 2 over row 1. Recovery without preheating
        // makes no difference.
        int rij = 4;
        if (eerste)
            rij = besparing.VoorVerwVentLucht ? (wtw ? 2 : 1) : 3;
        getal = SerreGetal(rij, besparing.AantalBouwlagen);
    } else {
        // Even rows are for glass in the facade, odd rows for the others. The pairs run: first
        // with preheating (1, 2), the same with heat recovery (3, 4), first without preheating (5,
        // 6) and second saving (7, 8).
        int rij = glasInGevel ? 8 : 7;
        if (eerste && besparing.VoorVerwVentLucht)
            rij = glasInGevel ? (wtw ? 4 : 2) : (wtw ? 3 : 1);
        else if (eerste)
            rij = glasInGevel ? 6 : 5;
        getal = BalkonGetal(rij, besparing.BespBreedte);
    }
    // A first sunroom of one storey that preheats without heat recovery, at orientation code 5,
    // gives 5100 × 1.0 × 0.9 = 4590 MJ.
    return getal * instraling.zr * instraling.BeschaduwingsFactor;
}

// ---------------------------------------------------------------------------------------------------------
// Steps 1 to 3: floor area, heat-loss area and heat need

void BerekenAgVerw11(TEpwProjectData11 &project)
{
    // Has to run first: both tap-water steps treat an area of 0 as no dwelling, and the energy
    // index uses the area as well.
    double ag = 0.0;
    for (const TEpwZone11 *zone : Zones(project))
        if (IsVerwarmd(*zone))
            ag += zone->GetAg();
    project.SetAgVerw(ag);
}

void BerekenAverlies11(TEpwProjectData11 &project)
{
    double totaal = 0.0;
    for (TEpwZone11 *zone : Zones(project)) {
        // Unheated zones are set to 0 rather than skipped, so a zone that was heated in an earlier
        // run no longer carries a loss area.
        double averlies = 0.0;
        if (IsVerwarmd(*zone))
            for (const TEpwScheidingsconstructieData11 *constructie : Constructies(*zone))
                averlies += GewichtAverlies11(GrensVan(project, *constructie)) * SomA(*constructie);
        zone->SetAverlies(averlies);
        totaal += averlies;
    }
    project.SetAverlies(totaal);
}

void BerekenUVanRc11(TEpwProjectData11 &project)
{
    for (const TEpwZone11 *zone : Zones(project))
        for (const TEpwScheidingsconstructieData11 *constructie : Constructies(*zone)) {
            const TGrens11 grens = GrensVan(project, *constructie);
            // A U of exactly 0 stands for not entered, and any other value wins over the Rc. Zones
            // of all kinds are walked. This has to come before the steps that multiply U by A, or
            // such parts would count as lossless.
            for (TEpwDichtDeel11 *deel : Items(constructie->GetDichteDelen()))
                if (deel->GetU() == 0.0)
                    deel->SetU(RcNaarU(grens, deel->GetRc()));
        }
}

void BerekenZonwinst11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        // An AOS zone gets its own solar gain besides the heated zones. Zones of another kind are
        // skipped and their stored Qzon is not touched.
        if (zone->GetSoortZone() != tzEpwVerwarmd && zone->GetSoortZone() != tzEpwAOS)
            continue;
        double qzon = 0.0;
        for (TEpwScheidingsconstructieData11 *constructie : Constructies(*zone)) {
            // Cleared before the boundary is tested, so a construction that no longer faces
            // outside air or an AOS zone keeps no gain from an earlier run.
            constructie->SetQzonTranspDelen(0.0);
            const TGrens11 grens = GrensVan(project, *constructie);
            if (grens != TGrens11::Buiten && grens != TGrens11::AOS)
                continue;
            double som = 0.0;
            for (TEpwTransparantDeel11 *raam : Items(constructie->GetTranspDelen())) {
                // Towards outside air too the construction's own orientation counts, not its boundary
                // code; a wall without windows looks nothing up.
                const TRaamInstraling11 instraling = RaamInstraling11(constructie->GetOrientatie());
                raam->Setzr(instraling.zr);
                raam->SetBeschaduwingsFactor(instraling.BeschaduwingsFactor);
                // A ZTA below 0.0001, negative ones included, counts as a window that lets no sun
                // in.
                const double zta = raam->GetZTA() < 0.0001 ? 0.0 : raam->GetZTA();
                // A window of 10 m² at orientation code 5 with ZTA 0.6 gains 10 × 1.0 × 855 × 0.9
                // × 0.6 = 4617 MJ.
                raam->SetQzon(raam->GetA() * instraling.zr * 855.0 * instraling.BeschaduwingsFactor * zta);
                som += raam->GetQzon();
            }
            constructie->SetQzonTranspDelen(som);
            qzon += som;
        }
        zone->SetQzon(qzon);
    }
}

// Works from the heated side in both branches: a wall between a heated zone and an AOS zone adds
// its SomUA to both. It needs the U-values from BerekenUVanRc11.
void BerekenHtrinw11(TEpwProjectData11 &project)
{
    const std::vector<TEpwZone11 *> zones = Zones(project);
    for (TEpwZone11 *zone : zones) {
        double htrinw = 0.0;
        if (IsVerwarmd(*zone)) {
            for (const TEpwScheidingsconstructieData11 *constructie : Constructies(*zone))
                if (IsAangrenzend(GrensVan(project, *constructie)))
                    htrinw += SomUA(*constructie);
        } else {
            // The unheated zone's own constructions are not read. The heated zones that name it by
            // its Reference supply the sum, so a wall entered on both sides is not counted twice.
            for (const TEpwZone11 *verwarmd : zones) {
                if (!IsVerwarmd(*verwarmd))
                    continue;
                for (const TEpwScheidingsconstructieData11 *constructie : Constructies(*verwarmd))
                    if (constructie->GetBegrenzing() == zone->GetReference())
                        htrinw += SomUA(*constructie);
            }
        }
        zone->SetHtrinw(htrinw);
    }
}

void BerekenTransmissie11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        double sDicht = 0.0, sVerw = 0.0, sOnverw = 0.0, aVerw = 0.0, aOnverw = 0.0;
        for (TEpwScheidingsconstructieData11 *constructie : Constructies(*zone)) {
            const TGrens11 grens = GrensVan(project, *constructie);
            // Boundaries not named here, the AOR and AOS zones among them, get 0, so their parts
            // have no AUa. The crawl space, the strongly ventilated space and code -15 do not use
            // this value but the formulas of aWaarde.
            const double a =
                grens == TGrens11::Buiten || grens == TGrens11::Grond || grens == TGrens11::AVR ? 1.0 : 0.0;
            // Towards a crawl space or a strongly ventilated space the part's own U sets the reduction; a U
            // of exactly -1 (-5 on code -15) leaves nothing to divide by.
            const auto aWaarde = [grens, a](double u) {
                // U × 1 / (U + 1) equals 1 / (1 / U + 1): the space acts as an extra resistance of
                // 1 m²K/W. A part with U 0.5 gets factor 0.667 and loses 0.333 W/K per m².
                if (grens == TGrens11::Kruipruimte || grens == TGrens11::SterkGeventileerd)
                    return Deel(1.0, u + 1.0);
                // The same form with a fifth: the extra resistance is 0.2 m²K/W, so U 0.5 gets the
                // factor 0.909.
                if (grens == TGrens11::Code15)
                    return Deel(1.0, u / 5.0 + 1.0);
                return a;
            };
            double auaDicht = 0.0, auaVerw = 0.0, auaOnverw = 0.0;
            for (TEpwDichtDeel11 *deel : Items(constructie->GetDichteDelen())) {
                deel->Seta_waarde(aWaarde(deel->GetU()));
                deel->SetAUa(deel->GetU() * deel->GetA() * deel->Geta_waarde());
                deel->SetQtr(deel->GetAUa() * kSeizoen);
                auaDicht += deel->GetAUa();
            }
            for (TEpwTransparantDeel11 *raam : Items(constructie->GetTranspDelen())) {
                raam->Seta_waarde(aWaarde(raam->GetU()));
                raam->SetAUa(raam->Geta_waarde() * raam->GetA() * raam->GetU());
                raam->SetQtr(raam->GetAUa() * kSeizoen);
                // Windows are split by the room behind the glass because the two groups are
                // weighted differently below. The areas are summed whatever the boundary, also for
                // windows whose AUa is 0.
                if (raam->GetGlasGrenzendAan() != 0) {
                    auaOnverw += raam->GetAUa();
                    aOnverw += raam->GetA();
                } else {
                    auaVerw += raam->GetAUa();
                    aVerw += raam->GetA();
                }
            }
            constructie->SetAUaDichteDelen(auaDicht);
            constructie->SetAUaTranspDelenVerw(auaVerw);
            constructie->SetAUaTranspDelenOnverw(auaOnverw);
            sDicht += auaDicht;
            sVerw += auaVerw;
            sOnverw += auaOnverw;
        }
        // Windows whose areas add up to 0 count as no windows: x 0, never 0 / 0.
        const double aRamen = aVerw + aOnverw;
        // x is the imbalance between the two groups: 0 with equal areas, 1 when all glass is in
        // one group. With 12 and 4 m² it is 0.5, which makes the weights 1.061 and 0.939; at 1
        // both weights are 1.
        const double x = aRamen == 0.0 ? 0.0 : std::abs(aVerw - aOnverw) / aRamen;
        const double bVerwarmd = 1.0 + (12.5 / 103.0) * (1.0 - x);
        const double bOnverwarmd = 1.0 - (12.5 / 103.0) * (1.0 - x);
        zone->SetAUaDichteDelen(sDicht);
        zone->SetAUaTranspDelenVerw(sVerw);
        zone->SetAUaTranspDelenOnverw(sOnverw);
        zone->SetbVerwarmd(bVerwarmd);
        zone->SetbOnverwarmd(bOnverwarmd);
        zone->SetQtrDichteDelen(sDicht * kSeizoen);
        zone->SetQtrTranspDelenVerw(sVerw * kSeizoen * bVerwarmd);
        zone->SetQtrTranspDelenOnverw(sOnverw * kSeizoen * bOnverwarmd);
        // Set before the ventilation step reads it, which then finds 1 - aSerre equal to 1.
        zone->SetaSerre(0.0);
        // The same weighting as in the Qtr results above, but still in W/K; the heat balance
        // multiplies it by the season.
        zone->SetHtr(bVerwarmd * sVerw + sDicht + bOnverwarmd * sOnverw);
    }
}

void BerekenVentilatie11(TEpwProjectData11 &project)
{
    // A property of the whole dwelling, so a heat pump for tap water raises the flow of each
    // heated zone and not just of the one it stands in.
    const bool warmtepomp = project.GetWarmtapwatersystemen()->GetWarmtepompAanwezig();
    for (TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        TEpwVentilatie11 &ventilatie = *zone->GetVentilatie();
        const double ag = zone->GetAg();
        const double qv10 = Qv10(project, *zone);
        ventilatie.Setqv10(qv10);

        ventilatie.SetQvWpboiler(0.0);
        double qvover = 0.0;
        // The three pieces join up: 44 - 0.36 × 70 = 18.8 at 70 m², and 44 - 36 = 8 = 0.08 × 100
        // at 100 m².
        if (warmtepomp)
            qvover = ag <= 70 ? 18.8 : ag <= 100 ? 44.0 - 0.36 * ag : 0.08 * ag;
        zone->SetQvover(qvover);

        const int v = ventilatie.GetVentilatievoorziening();
        // With Ag 80 and a permeability of 0.5, provision 0 gives 37.6 + 5.2 = 42.8, lifted to 48
        // by its minimum, while provision 3 has a minimum of 41.6 and keeps 42.8.
        double qvi = v == 4 ? 0.29 * ag + 0.12 * qv10 * ag : 0.47 * ag + 0.13 * qv10 * ag;
        // Added before the minimum is applied, so the heat pump's extra flow counts towards it.
        // Adding it afterwards would give a larger flow.
        qvi += qvover;
        if (v <= 2 || v == 4)
            qvi = std::max(qvi, 0.6 * ag);
        else if (v == 3)
            qvi = std::max(qvi, 0.52 * ag);
        zone->SetQvi(qvi);

        const int p = ventilatie.GetVoorverwarmingLucht();
        // Without preheating the full flow has to be heated. The zone's results are zeroed here
        // because the rest of the loop, which would write them, is passed over.
        if (p == 0) {
            zone->SetQvik(0.0);
            zone->SetNvik(0.0);
            zone->SetHvent(1.2 * qvi);
            continue;
        }

        // The entered flow is the starting point and stays for the combinations that neither
        // branch below replaces.
        double qvik = ventilatie.GetQvik();
        if (v == 3 && p == 4)
            qvik = ag * (ventilatie.GetUitschakelingBewoners() == 1 ? 0.26 : 0.36);
        else if (v != 3 && (p == 2 || p == 3))
            qvik = WoningDebiet(project) * (p == 2 ? 0.2 : 0.45);
        // No more air can be preheated than the zone takes in. With Nvik at most 1 this also keeps
        // the preheated share from exceeding the total loss.
        qvik = std::min(qvik, qvi);

        switch (ventilatie.GetWarmteterugwinning()) {
        case 0:
            ventilatie.SetNwtw(0.0);
            break;
        case 1:
            ventilatie.SetNwtw(0.65);
            break;
        case 2:
        case 3:
            ventilatie.SetNwtw(0.6);
            break;
        case 4:
            ventilatie.SetNwtw(0.7);
            break;
        case 5:
            ventilatie.SetNwtw(0.75);
            break;
        default:
            break; // the efficiency entered stays
        }
        const double nwtw = ventilatie.GetNwtw();
        // An efficiency above 0.07 loses 0.07, so 0.65 becomes 0.58. A smaller one stays as it is,
        // which keeps the deduction from turning it negative.
        const double o = nwtw <= 0.07 ? nwtw : nwtw - 0.07;

        const double aSerre = zone->GetaSerre();
        // The share of the heating-up from 5 to 18 °C that the entered air temperature already
        // covers: 11.5 °C gives 0.5. A temperature outside that span gives a value outside 0..1,
        // which the clamp below takes back.
        const double lucht = (ventilatie.GetTemperatuurLucht() - 5.0) / 13.0;
        // Two preheaters in series: the second works on what the first leaves, so the result is 1
        // - (1 - u)(1 - t). Shares of 0.5 and 0.58 give 0.79, not 1.08.
        const auto samen = [](double u, double t) { return u + t - u * t; };
        double nvik = 0.0;
        switch (p) {
        case 1:
            nvik = lucht;
            break;
        case 2:
        case 3:
            nvik = 1.0 - aSerre;
            break;
        case 4:
            nvik = o;
            break;
        case 5:
            nvik = samen(lucht, 1.0 - aSerre);
            break;
        case 6:
            nvik = samen(lucht, o);
            break;
        case 7:
            nvik = samen(1.0 - aSerre, o);
            break;
        case 8:
            // Kind 8 takes the entered efficiency. It passes through the same clamp and is then
            // stored back over the entry.
            nvik = ventilatie.GetNvik();
            break;
        default:
            break;
        }
        nvik = std::clamp(nvik, 0.0, 1.0);

        // The capped flow and the clamped efficiency are written to the ventilation data as well
        // as to the zone, so both show the values that were used.
        ventilatie.SetQvik(qvik);
        ventilatie.SetNvik(nvik);
        zone->SetQvik(qvik);
        zone->SetNvik(nvik);
        // A flow of 48 of which 36 is preheated with efficiency 0.58 leaves 48 - 20.88 = 27.12 to
        // heat, which gives 32.5 W/K.
        zone->SetHvent(std::max(0.0, 1.2 * (qvi - nvik * qvik)));
    }
}

void BerekenWarmtebalans11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        // Zeroed here rather than skipped, because the later steps skip these zones and would
        // leave an old heat need standing.
        if (!IsVerwarmd(*zone)) {
            GeenWarmtebehoefte(*zone);
            continue;
        }
        // The need stored below is therefore the one before any sunroom gain. BerekenSerre11 takes
        // its limit from that value, and TrekSerreAf11 makes the deduction afterwards.
        zone->SetQserre(0.0);
        zone->SetQtr(kSeizoen * zone->GetHtr());
        zone->SetQvent(kSeizoen * zone->GetHvent());
        zone->SetQverlies(zone->GetQtr() + zone->GetQvent());
        zone->SetQint(109.8 * zone->GetAg());
        zone->SetQwinst(zone->GetQint() + zone->GetQzon());
        const double qverlies = zone->GetQverlies();
        // Without losses the ratio is set to 0 instead of dividing by 0.
        const double gamma = qverlies == 0.0 ? 0.0 : zone->GetQwinst() / qverlies;
        zone->SetGamma(gamma);
        // At a gains ratio of 1 the quotient is 0 / 0; its limit stands in.
        const double nb =
            std::abs(gamma - 1.0) < 1e-6 ? 5.1 / 6.1 : (1.0 - Macht(gamma, 5.1)) / (1.0 - Macht(gamma, 6.1));
        // The share of the gains that is useful. At a ratio of 0.5 it is 0.971 / 0.985 = 0.985; at
        // 2 it drops to 0.493, so gains beyond the losses help little. The limit at 1 is 0.836.
        zone->SetNb(nb);
        zone->SetQbehVerw(qverlies - nb * zone->GetQwinst() - zone->GetQserre());
    }
}

void BerekenSerre11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        const TEpwBesparing11 &eerste = *zone->GetBesparing1();
        // Without a first saving the second is not looked at either, and Qserre keeps the 0 of the
        // heat balance.
        if (eerste.SoortBesp == tbGeen)
            continue;
        const bool wtw = zone->GetVentilatie()->GetWarmteterugwinning() != 0;
        const double winst =
            SerreWinst11(eerste, true, wtw) + SerreWinst11(*zone->GetBesparing2(), false, wtw);
        // The first saving alone sets the limit: a quarter of the heat need with a sunroom, half
        // with glazed balconies. With a need of 30000 MJ a sunroom counts for at most 7500 MJ,
        // whatever the second saving adds.
        const double deel = eerste.SoortBesp == tbSerre ? 0.25 : 0.5;
        zone->SetQserre(std::min(winst, deel * zone->GetQbehVerw()));
    }
}

// Changes the need in place, so it may run just once per heat balance; a second call would deduct
// the same Qserre again.
void TrekSerreAf11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project))
        if (IsVerwarmd(*zone))
            zone->SetQbehVerw(zone->GetQbehVerw() - zone->GetQserre());
}

// The order is fixed by the results passed on: U-values before the steps that use U × A, then
// Qzon, Htr and Hvent before the balance, and the balance before the sunroom, whose limit is a
// share of the need.
void BerekenWarmtebehoefte11(TEpwProjectData11 &project)
{
    BerekenUVanRc11(project);
    BerekenZonwinst11(project);
    BerekenHtrinw11(project);
    BerekenTransmissie11(project);
    BerekenVentilatie11(project);
    BerekenWarmtebalans11(project);
    BerekenSerre11(project);
    TrekSerreAf11(project);
}

// ---------------------------------------------------------------------------------------------------------
// Steps 4 to 13: efficiencies, hot water, collectors, primary energy and the energy index

double SysteemRendement(const TEpwVerwarmingsInstallatie11 &installatie)
{
    const TPreferentType11 &toestel = *installatie.GetPreferent();
    const int t = toestel.GetToestel();
    const int a = toestel.GetAanvoerTemp();
    const double bemetering = installatie.GetIndvBemetering() ? 1.0 : 0.0;
    const double afregeling = installatie.GetOptmAfregeling() ? 1.0 : 0.0;
    const double leidingen = installatie.GetLeidOnverwRuimte() ? 1.0 : 0.0;
    // The surcharge for pipes grows with the supply temperature class and counts when the pipes
    // run through an unheated space. Insulation halves it; an appliance outside 100..110 makes it
    // half as large again.
    const double c = a == 1 ? 0.02 : a == 4 ? 0.04 : a == 5 ? 0.06 : 0.0;
    const double k = installatie.GetLeidIsolatie() ? 0.5 : 1.0;
    const double m = t >= 100 && t <= 110 ? 1.0 : 1.5;
    // Each shortcoming enlarges the divisor. Without metering and balancing, with bare pipes in an
    // unheated space, supply class 5 and appliance 103, it is 1.1 × 1.03 × 1.06 = 1.201, an
    // efficiency of 0.833. With everything in order it is 1.
    return 1.0 / ((1.0 + 0.1 * (1.0 - bemetering)) * (1.0 + 0.03 * (1.0 - afregeling)) *
                  (1.0 + c * k * m * leidingen));
}

double OpwekkingsRendement(const TEpwVerwarmingsInstallatie11 &installatie)
{
    const TPreferentType11 &toestel = *installatie.GetPreferent();
    const int a = toestel.GetAanvoerTemp();
    const bool p = installatie.GetLeidingen();
    // By the supply temperature 1, 4 and 5; 0 for any other.
    const auto naarAanvoer = [a](double a1, double a4, double a5) {
        // A supply class outside the three yields 0, and BerekenQprimVerw11 turns an efficiency of
        // 0 into no primary energy at all.
        return a == 1 ? a1 : a == 4 ? a4 : a == 5 ? a5 : 0.0;
    };
    switch (toestel.GetToestel()) {
    case 100:
    case 101:
    case 102:
    case 111:
        // Precedence matters: the lower value needs both the absence of p and supply class 5; all
        // other combinations take 0.75.
        return !p && a == 5 ? 0.7 : 0.75;
    case 103:
    case 112:
        return !p && a == 5 ? 0.75 : 0.8;
    case 104:
    case 113:
        return p ? naarAanvoer(0.925, 0.925, 0.9) : naarAanvoer(0.905, 0.875, 0.85);
    case 105:
    case 114:
        return p ? naarAanvoer(0.95, 0.95, 0.925) : naarAanvoer(0.925, 0.9, 0.875);
    case 106:
    case 115:
        return p ? 0.95 : naarAanvoer(0.95, 0.925, 0.9);
    case 107:
    case 116:
        return naarAanvoer(1.72, 1.48, 0.0);
    case 108:
    case 117:
        return naarAanvoer(1.48, 1.25, 0.0);
    case 109:
    case 118:
        return naarAanvoer(1.95, 1.6, 0.0);
    case 110:
        return 1.0;
    case 119:
        return 1.2;
    case 120:
    case 121:
        // Appliances 120 and 121 return the stored efficiency, so the rendement step writes back
        // the same value and the user's entry survives.
        return installatie.GetNOpwVerw();
    default:
        return 0.0;
    }
}

double ZonnefractieTap11(int zonnCollType, double c)
{
    // Finds the first bound above c; a ratio equal to a bound therefore belongs to the interval
    // that starts there. For c 0.6 that is the bound 0.75, and type 0 is interpolated between 0.47
    // and 0.42.
    std::size_t j = 0;
    while (j < kZonnefractieGrens.size() && !(kZonnefractieGrens[j] > c))
        ++j;
    if (j == 0 || j == kZonnefractieGrens.size())
        return 1.0; // below the first bound, and from the last one up, the table starts again at its top
    // From a ratio of 3 up to 100 the collector contributes nothing. It is a jump and not a slope
    // down from the last row with values.
    if (j == kZonnefractieGrens.size() - 1)
        return 0.0;
    const std::size_t kolom = ZonnefractieKolom(zonnCollType);
    return Interpoleer(c, kZonnefractieGrens[j - 1], kZonnefractieGrens[j], kZonnefractie[j - 1][kolom],
                       kZonnefractie[j][kolom]);
}

double CollectorOrientatieFactor11(int orientatie, int helling)
{
    return kCollectorF[EpArrayIndex(orientatie, 0, 8)][EpArrayIndex(helling, 0, 6)];
}

double PvJaaropbrengst11(int orientatie, int helling)
{
    // The orientation starts at 1 here, whereas the collector table also has a row for code 0.
    return kPvZjaar[EpArrayIndex(orientatie, 1, 8)][EpArrayIndex(helling, 0, 6)];
}

void BerekenRendementenVerw11(TEpwProjectData11 &project)
{
    for (TEpwVerwarmingsInstallatie11 *installatie : Items(project.GetVerwarmingssystemen())) {
        if (installatie->GetMeerdereToestellen())
            continue; // with several generators the user's efficiencies count
        installatie->SetNsysverw(SysteemRendement(*installatie));
        installatie->SetNOpwVerw(OpwekkingsRendement(*installatie));
    }
}

void BerekenTapbehoefte11(TEpwProjectData11 &project)
{
    // Leaves the stored TapHoofd as it was; BerekenQprimTap11 makes the same test and sets the
    // dwelling's tap energy to 0.
    if (project.GetAgVerw() == 0.0)
        return;
    for (TEpwWarmtapwaterInstallatie11 *tap : Items(project.GetWarmtapwatersystemen())) {
        const TTapToestel11 &toestel = TapToestel(tap->GetOpwekkingstoestel());
        const double gf = RondAf(tap->GetGezinsfactor(), 2);
        // A dishwasher takes 4 off the sink's coefficient. With a kitchen boiler the whole sink
        // term drops out below, because BerekenQprimTap11 charges that boiler with a fixed amount.
        const double aanrecht = tap->GetVaatwasser() ? toestel.Aanrecht - 4.0 : toestel.Aanrecht;
        const double douche = !tap->GetDouche()          ? 0.0
                              : tap->GetSpaarDoucheKop() ? toestel.Douche * 0.9
                                                         : toestel.Douche;
        const double bad = tap->GetBad() ? toestel.Bad : 0.0;
        const double keukenBoiler = tap->GetKeukenBoiler() ? 1.0 : 0.0;
        // Generator 24 with family factor 1, three persons, a shower and no bath: 13.03 + 3.97 =
        // 17 for the household plus 3 × (7.1 + 0.61 × 20.8) = 59.36 for the persons, together
        // 76.36. Cconv is applied later, where the value is used.
        tap->SetTapHoofd(gf * (aanrecht * (1.0 - keukenBoiler) + toestel.Huishouden) +
                         tap->GetGezinsgrootte() * (toestel.Persoon + 0.61 * douche + 0.096 * bad));
    }
}

void BerekenZonnecollectoren11(TEpwProjectData11 &project)
{
    // All results are cleared first, since the loop below leaves a collector early in several
    // cases and would otherwise keep old yields.
    for (TEpwVerwarmingsInstallatie11 *installatie : Items(project.GetVerwarmingssystemen()))
        installatie->SetQzeVerwOpv(0.0);
    for (TEpwWarmtapwaterInstallatie11 *tap : Items(project.GetWarmtapwatersystemen()))
        tap->SetQzeTapopv(0.0);
    for (TEpwZonnecollector11 *collector : Items(project.GetZonnecollectoren())) {
        collector->SetQzeVerwOpv(0.0);
        collector->SetQzeVerw(0.0);
        collector->SetQzeTapOpv(0.0);
        collector->SetQzeTap(0.0);
        collector->SetQzeTapColl(0.0);
        const int type = collector->GetZonnCollType();
        // For space heating the types 7, 8 and 9 have a fixed yearly yield, regardless of area,
        // orientation and tilt; other types give none.
        if (collector->GetVerwarmingssysteem() != 0)
            collector->SetQzeVerw(type == 7 ? 500.0 : type == 8 ? 1050.0 : type == 9 ? 1760.0 : 0.0);
        if (collector->GetWarmtapwatersysteem() == 0)
            continue;
        const double f = CollectorOrientatieFactor11(collector->GetOrientatie(), collector->GetHelling());
        // Type 10 is counted by its area and orientation without the load ratio. Its yield goes to
        // a separate result because BerekenQprimTap11 subtracts it differently.
        if (type == 10) {
            collector->SetQzeTapColl(collector->GetAze() * 1600.0 * f);
            continue;
        }
        // The load ratio is that of the first hot-water installation, whichever the collector serves.
        const TEpwWarmtapwaterInstallatie11 &eerste = *project.GetWarmtapwatersystemen()->GetItems(0);
        // Needs TapHoofd from BerekenTapbehoefte11, and at least one hot-water installation in the
        // list.
        const double c = eerste.GetTapHoofd() * eerste.GetCconv() / 8360.0;
        const TCollectorType11 &collectorType = CollectorType(type);
        collector->SetNzeTap(ZonnefractieTap11(type, c));
        // The orientation term is 1 at F 1. Type 1 at a load ratio of 0.5 then has the fraction
        // 0.58 and yields 0.58 / 0.43 × 3600 × 0.5 = 2428 MJ.
        collector->SetQzeTap(collector->GetNzeTap() / collectorType.EtaRef * (collectorType.Qref * c) *
                             (f + 0.01) / 1.01);
    }
}

void BerekenQprimTap11(TEpwProjectData11 &project)
{
    if (project.GetAgVerw() == 0.0) {
        project.SetQprimTap(0.0);
        return;
    }
    const std::vector<TEpwZonnecollector11 *> collectoren = Items(project.GetZonnecollectoren());
    double totaal = 0.0;
    for (TEpwWarmtapwaterInstallatie11 *tap : Items(project.GetWarmtapwatersystemen())) {
        const TTapToestel11 &toestel = TapToestel(tap->GetOpwekkingstoestel());
        tap->SetQzeTap(0.0);
        tap->SetQzeTapColl(0.0);
        // The loss of a circulation pipe is a fixed yearly amount and, like V, is not divided by
        // the generator's efficiency.
        double circulatie = 0.0;
        if (tap->GetCircLeiding())
            circulatie = tap->GetIsoCircLeiding() ? 4000.0 : 10000.0;
        const double beperkt = tap->GetBeperktLeid() ? 0.9 : 1.0;
        double qtapHoofd = 0.0;
        if (toestel.Eta != 0.0)
            qtapHoofd = circulatie + toestel.V + tap->GetTapHoofd() * tap->GetCconv() * beperkt / toestel.Eta;
        // A collector counts for the installation whose Reference it names, so several collectors
        // may add up on one installation.
        for (const TEpwZonnecollector11 *collector : collectoren)
            if (collector->GetWarmtapwatersysteem() == tap->GetReference()) {
                tap->SetQzeTap(tap->GetQzeTap() + collector->GetQzeTap());
                tap->SetQzeTapColl(tap->GetQzeTapColl() + collector->GetQzeTapColl());
            }
        // QzeTap is heat the generator need not make, so it saves that heat divided by the
        // efficiency. QzeTapColl is taken off as it is.
        if (toestel.Eta != 0.0)
            qtapHoofd -= tap->GetQzeTap() / toestel.Eta + tap->GetQzeTapColl();
        tap->SetQtapHoofd(qtapHoofd);
        tap->SetQtapKbTot(tap->GetKeukenBoiler() ? 8164.1 : 0.0);
        tap->SetQprimTap(RondAf(tap->GetQtapKbTot() + qtapHoofd, 0));
        // The total adds the unrounded amounts and is rounded once at the end, so it can differ
        // slightly from the sum of the rounded results per installation.
        totaal += qtapHoofd + tap->GetQtapKbTot();
    }
    project.SetQprimTap(RondAf(totaal, 0));
}

void BerekenQprimVerw11(TEpwProjectData11 &project)
{
    // Only the first installation, zone and collector count, as the method has it for a dwelling.
    TEpwVerwarmingsInstallatie11 &installatie = *project.GetVerwarmingssystemen()->GetItems(0);
    // The lists of installations and zones must each hold an item; the collectors may be absent
    // and then count as 0.
    const TEpwZone11 &zone = *project.GetGegevensZones()->GetItems(0);
    const std::vector<TEpwZonnecollector11 *> collectoren = Items(project.GetZonnecollectoren());
    const double qzeVerw = collectoren.empty() ? 0.0 : collectoren.front()->GetQzeVerw();

    const int t = installatie.GetPreferent()->GetToestel();
    // Appliances 100 to 102 and 111 count as having a pilot flame in any case, 103 and 112 unless
    // they have electronic ignition. Each flame costs 2500 MJ a year.
    const bool waakvlam =
        (t >= 100 && t <= 102) || t == 111 || ((t == 103 || t == 112) && !installatie.GetElektOntsteking());
    const double pilot = waakvlam ? 2500.0 * installatie.GetHulpenergie()->GetAantalWaakvlam() : 0.0;

    double qprimVerw = 0.0;
    const double nOpw = installatie.GetNOpwVerw();
    // The collector's heat is taken off before the generator. A need of 30000 with system
    // efficiency 0.8, 500 from the collector, generation efficiency 0.75 and one flame gives
    // (37500 - 500) / 0.75 + 2500 = 51833 MJ. An efficiency of 0 leaves 0, without the flame too.
    if (nOpw != 0.0) {
        // A user's zero system efficiency would run on as an infinite energy.
        qprimVerw = (Deel(zone.GetQbehVerw(), installatie.GetNsysverw()) - qzeVerw) / nOpw + pilot;
    }
    installatie.SetQprimVerw(RondAf(qprimVerw, 0));
    project.SetQprimVerw(RondAf(installatie.GetQprimVerw(), 0));
}

void BerekenVentilatoren11(TEpwProjectData11 &project)
{
    const std::vector<TEpwZone11 *> zones = Zones(project);
    TEpwVentilatorenData11 &ventilatoren = *project.GetVentilatoren();
    if (ventilatoren.GetMethodeVentilatorBepaling() == vbEpwWerkelijkVermogen) {
        double vermogen = 0.0;
        for (TEpwVentilator11 *ventilator : Items(&ventilatoren)) {
            ventilator->SetPel(ventilator->GetU() * ventilator->GetI() * ventilator->Gete());
            const int type = ventilator->GetTypeVentilator();
            // Type 2 is caught by the first test, so the second one holds for 1, 3 and 4.
            ventilator->SetFreduc(type == 0 || type == 2   ? 0.5
                                  : type >= 1 && type <= 4 ? 0.6
                                  : type == 5              ? 0.47
                                                           : 0.0);
            ventilator->SetPeff(ventilator->GetPel() * ventilator->GetAantal() * ventilator->GetFreduc());
            ventilator->SetQprimVent(0.0);
            vermogen += ventilator->GetPeff();
        }
        // The entered fans count when some heated zone has a ventilation provision; otherwise the
        // dwelling's fan energy is 0 even though their powers are still stored.
        const bool geventileerd = std::any_of(zones.begin(), zones.end(), [](const TEpwZone11 *zone) {
            return IsVerwarmd(*zone) && zone->GetVentilatie()->GetVentilatievoorziening() != 0;
        });
        project.SetQprimVent(geventileerd ? VoorkeursreeksOp(vermogen) * 32.0 / 0.39 : 0.0);
        // This route gives one result for the dwelling and leaves the zones' Qventor and QprimVent
        // untouched.
        return;
    }

    const std::vector<TEpwWarmtapwaterInstallatie11 *> taps = Items(project.GetWarmtapwatersystemen());
    const bool h = std::any_of(taps.begin(), taps.end(), [](const TEpwWarmtapwaterInstallatie11 *tap) {
        return tap->GetOpwekkingstoestel() == 4 || tap->GetOpwekkingstoestel() == 5;
    });
    // Yearly fan electricity per m² of floor area [kWh] by the lump-sum fan choice 1..8.
    constexpr std::array<double, 8> kVentorPerM2 = {3.5, 2.4, 4.0, 2.8, 6.6, 4.2, 10.3, 7.4};
    double totaal = 0.0;
    for (TEpwZone11 *zone : zones) {
        double qventor = 0.0;
        if (IsVerwarmd(*zone)) {
            TEpwVentilatie11 &ventilatie = *zone->GetVentilatie();
            // The adjusted choice replaces the stored one, so the input shown afterwards is the
            // one that was calculated with.
            ventilatie.SetKeuzeVentilatorForfaitair(KeuzeBijVoorziening(
                ventilatie.GetVentilatievoorziening(), ventilatie.GetKeuzeVentilatorForfaitair(), h));
            const int k = ventilatie.GetKeuzeVentilatorForfaitair();
            if (k >= 1 && k <= 8)
                qventor = zone->GetAg() * kVentorPerM2[static_cast<std::size_t>(k - 1)];
        }
        zone->SetQventor(qventor);
        // With 100 m² and choice 1 the fans use 350 kWh, which is 350 × 3.6 / 0.39 = 3231 MJ of
        // primary energy.
        zone->SetQprimVent(qventor * kPrimElektrisch);
        totaal += zone->GetQprimVent();
    }
    project.SetQprimVent(totaal);
}

void BerekenHulpenergie11(TEpwProjectData11 &project)
{
    const std::vector<TEpwZonnecollector11 *> collectoren = Items(project.GetZonnecollectoren());
    // Needs BerekenVentilatoren11 to have run; otherwise the fan energy of an earlier run would be
    // added.
    const double qv = project.GetQprimVent();
    double totaal = 0.0;
    for (const TEpwVerwarmingsInstallatie11 *installatie : Items(project.GetVerwarmingssystemen())) {
        const int t = installatie->GetPreferent()->GetToestel();
        // An installation with an appliance outside this range adds nothing, not even the fans'
        // energy.
        if (t < 100 || t > 121)
            continue;
        const TEpwHulpenergieData11 &hulp = *installatie->GetHulpenergie();
        // The fans' energy counts with every installation: the method adds it here, not in the total.
        double q = qv;
        if (t == 110) {
            q += 1400.0;
        } else if ((t >= 111 && t <= 119) || t == 121) {
            // The pump term is 508.8 × 0.8 × 3.6 / 0.39 = 3757 MJ, and pump control brings it down
            // to 1503 MJ.
            q += 500.0 + (hulp.GetPompRegeling() ? 0.4 : 1.0) * 508.8 * 0.8 * kPrimElektrisch;
            if (!collectoren.empty())
                q += 13.0 * collectoren.front()->GetAze();
        } else {
            // For appliances 100 to 109 and 120. The pump takes 2815 MJ, or 1254 MJ with control;
            // the collector surcharge is a fixed 554 MJ here, whereas the branch above scales it
            // with the first collector's area.
            q += (hulp.GetPompRegeling() ? 2264.0 : 5083.0) * 0.06 * kPrimElektrisch;
            if (!collectoren.empty())
                q += 7200.0 / 13.0;
            // Electronics and fan are charged per m² that this installation heats: 100 m² cost 812
            // MJ for the electronics and 517 MJ for the fan.
            const double ag = AgPerInstallatie(project, installatie->GetReference());
            if (hulp.GetElektronica())
                q += ag * 0.88 * kPrimElektrisch;
            if (hulp.GetVentilator())
                q += ag * 0.56 * kPrimElektrisch;
        }
        totaal += q;
    }
    project.SetQprimHulpVerw(totaal);
}

void BerekenVerlichting11(TEpwProjectData11 &project)
{
    double totaal = 0.0;
    for (TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        // Comes to 55.4 MJ per m². The zones keep the unrounded amount; rounding is done on the
        // dwelling's total.
        zone->SetQprimVl(zone->GetAg() * 21.6 / 0.39);
        totaal += zone->GetQprimVl();
    }
    project.SetQprimVl(RondAf(totaal, 0));
}

void BerekenPv11(TEpwProjectData11 &project)
{
    double totaal = 0.0;
    for (TEpwPvCel11 *pv : Items(project.GetPvCellen())) {
        pv->SetRF(0.69); // the method's reduction factor replaces any value entered
        pv->SetZjaar(PvJaaropbrengst11(pv->GetOrientatie(), pv->GetHelling()));
        // A field of 10 m² at orientation 5 and tilt code 2 gives 1.42 × 2800 × 10 = 39760. With
        // Spv 100 the next line makes that 0.69 × 100 × 39760 / 390 = 7034.
        pv->SetQpvOpv(pv->GetZjaar() * 2800.0 * pv->GetApv());
        pv->SetQprimPv(pv->GetRF() * pv->GetSpv() * pv->GetQpvOpv() / 390.0);
        totaal += pv->GetQprimPv();
    }
    project.SetQprimPv(totaal);
}

void BerekenEI11(TEpwProjectData11 &project)
{
    // The fans are part of the auxiliary energy already.
    const double qpresTot = project.GetQprimVerw() + project.GetQprimHulpVerw() + project.GetQprimTap() +
                            project.GetQprimVl() - project.GetQprimPv();
    // Has no lower bound: a PV yield above the other terms together makes it negative.
    project.SetQpresTot(qpresTot);
    const double averlies = project.GetAverlies();
    // With a loss area of 200 m², 100 m² of floor and 80000 MJ the divisor is 2240000 + 480000 =
    // 2720000 and the index 0.13 × 200 × 80000 / 2720000 = 0.76. Loss area and floor area both 0
    // make the divisor 0, and the index is then set to 0.
    const double d = 56.0 * averlies * averlies + 0.06 * qpresTot * project.GetAgVerw();
    project.SetEI(d != 0.0 ? 0.13 * averlies * qpresTot / d : 0.0);
}

// ---------------------------------------------------------------------------------------------------------
// The driver

void BerekenProject11(TEpwProjectData11 &project)
{
    // Each step reads stored results of the ones before it. The floor area gates the tap steps,
    // the tap need sets the collectors' load ratio, the collectors reduce both primary energies,
    // and the fans enter through the auxiliary energy. Moving a step ahead of its source would
    // silently use values of an earlier run.
    BerekenAgVerw11(project);
    BerekenAverlies11(project);
    BerekenWarmtebehoefte11(project);
    BerekenRendementenVerw11(project);
    BerekenTapbehoefte11(project);
    BerekenZonnecollectoren11(project);
    BerekenQprimTap11(project);
    BerekenQprimVerw11(project);
    BerekenVentilatoren11(project);
    BerekenHulpenergie11(project);
    BerekenVerlichting11(project);
    BerekenPv11(project);
    BerekenEI11(project);
}
