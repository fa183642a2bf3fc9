// EpwReken.h
#pragma once

#include <array>
#include <cstdint>

class TEpwProjectData;
class TEpwVerwarmingsInstallatie;
class TEpwWarmtapwaterInstallatie;
class TEpwScheidingsconstructieData;
class TPreferentType;
class TEpwVentilatieSysteem;
class TEpwZone;

// The calculation of a dwelling tree: reads the inputs of the tree and writes its results. The root's
// Calculate runs it with the tree's Calculating flag set, so the results it reads on the way are the
// stored ones and the inputs it writes do not mark the tree.
//
// The driver runs 55 steps in a fixed order, each a free function of the root that reads the inputs and
// the results of the steps before it and leaves its own results in the tree; nothing is caught. Shared
// conventions: energies in MJ, areas in m², air flows in dm³/s, heat-transfer coefficients in W/K and
// month lengths in Ms; month arrays hold January..December at 1..12 and the year's sum at 0; heating
// balances take 18 °C inside, cooling balances 24 °C less 2 K; zones, constructions and their parts are
// walked in list order; equality and "greater than" with a tolerance are taken within 1e-10. A reference
// (to a zone, an installation or a ventilation system) that names no object counts as none.
void BerekenProject(TEpwProjectData &project);

// The steps, in the driver's order.
void BerekenAgVerw(TEpwProjectData &project);               // 1
void BerekenAverlies(TEpwProjectData &project);             // 2
void BerekenQvWp(TEpwProjectData &project);                 // 3
void BerekenCapaciteit(TEpwProjectData &project);           // 4
void ResetHkr(TEpwProjectData &project);                    // 5
void BerekenU(TEpwProjectData &project);                    // 6
void BerekenRamenBeschaduwing(TEpwProjectData &project);    // 7
void BerekenQint(TEpwProjectData &project);                 // 8
void BerekenQzonVerw(TEpwProjectData &project);             // 9
void BerekenQzonKoel(TEpwProjectData &project);             // 10
void BerekenQwinst(TEpwProjectData &project);               // 11
void BerekenPsiForfaitair(TEpwProjectData &project);        // 12
void BerekenLD(TEpwProjectData &project);                   // 13
void BerekenLS(TEpwProjectData &project);                   // 14
void BerekenHue(TEpwProjectData &project);                  // 15
void BerekenHiu(TEpwProjectData &project);                  // 16
void BerekenRedFactorAangrenzend(TEpwProjectData &project); // 17
void BerekenRedFactorZone(TEpwProjectData &project);        // 18
void BerekenHU(TEpwProjectData &project);                   // 19
void BerekenQT(TEpwProjectData &project);                   // 20
void KoppelVentilatiesystemen(TEpwProjectData &project);    // 21
void BerekenVentilatieVerw(TEpwProjectData &project);       // 22
void BerekenVentilatieKoel(TEpwProjectData &project);       // 23
void BerekenQV(TEpwProjectData &project);                   // 24
void BerekenBenuttingVerw(TEpwProjectData &project);        // 25
void BerekenBenuttingKoel(TEpwProjectData &project);        // 26
void BerekenQbehVerw(TEpwProjectData &project);             // 27
void BerekenQbehKoel(TEpwProjectData &project);             // 28
void BerekenQbehTap(TEpwProjectData &project);              // 29
void BerekenZonnecollectorOpvang(TEpwProjectData &project); // 30
void BerekenNsysVerw(TEpwProjectData &project);             // 31
void BerekenQwbBrutoVerw(TEpwProjectData &project);         // 32
void BerekenTapRendementen(TEpwProjectData &project);       // 33
void BerekenQwbBrutoTap(TEpwProjectData &project);          // 34
void BerekenQzeVerw(TEpwProjectData &project);              // 35
void BerekenQzeTap(TEpwProjectData &project);               // 36
void BerekenNopwVerw(TEpwProjectData &project);             // 37
void BerekenNopwTap(TEpwProjectData &project);              // 38
void BerekenDouchewtw(TEpwProjectData &project);            // 39
void BerekenQprimVerw(TEpwProjectData &project);            // 40
void BerekenHulpenergie(TEpwProjectData &project);          // 41
void BerekenQprimTap(TEpwProjectData &project);             // 42
void BerekenVentilatoren(TEpwProjectData &project);         // 43
void BerekenVerlichting(TEpwProjectData &project);          // 44
void BerekenKoeling(TEpwProjectData &project);              // 45
void BerekenTOjuli(TEpwProjectData &project);               // 46
void BerekenQzomComf(TEpwProjectData &project);             // 47
void BerekenBevochtiging(TEpwProjectData &project);         // 48
void BerekenPv(TEpwProjectData &project);                   // 49
void BerekenWkk(TEpwProjectData &project);                  // 50
void BerekenQprimPvMax(TEpwProjectData &project);           // 51
void BerekenCO2(TEpwProjectData &project);                  // 52
void BerekenQpresTot(TEpwProjectData &project);             // 53
void BerekenEpc(TEpwProjectData &project);                  // 54
void BerekenEPschil(TEpwProjectData &project);              // 55

// ---------------------------------------------------------------------------------------------------------
// The boundary of a construction (its Begrenzing, see WDZones.h). The tests that give an orientation code
// write it to *orientatie when asked: towards outside air minus the boundary (0 above, 1..8 Z..ZO, 9
// below), towards an AOR or AOS zone the construction's own Orientatie. A positive boundary names a zone
// of the root's zone list by its Reference; one that names no zone is none of the zone boundaries.

bool IsBuitenlucht(const TEpwScheidingsconstructieData &constructie, int *orientatie = nullptr);
bool IsWater(const TEpwScheidingsconstructieData &constructie);
bool IsGrond(const TEpwScheidingsconstructieData &constructie);
bool IsKruipruimte(const TEpwScheidingsconstructieData &constructie);
bool IsSterkGeventileerd(const TEpwScheidingsconstructieData &constructie);
bool IsAVR(const TEpwScheidingsconstructieData &constructie);
bool IsGrondOfKruipruimte(const TEpwScheidingsconstructieData &constructie);
// The construction counts in the direct transmission: its boundary is not the ground, a crawl space or an
// AVR.
bool TeltInLD(const TEpwScheidingsconstructieData &constructie);
bool IsAORGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                int *orientatie = nullptr);
bool IsAOSGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                int *orientatie = nullptr);
bool IsVerwarmdeZoneGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie);

// The Reference of the AOS zone with the largest Ag (above 0) that a construction of the zone borders; the
// first of equal ones; 0 when there is none.
int32_t GrootsteAOS(const TEpwProjectData &project, const TEpwZone &zone);
// The summed Ag of the heated zones that use the heating installation of a Reference.
double AgVanInstallatie(const TEpwProjectData &project, int32_t referentie);
// The summed Ag of the heated zones that use the ventilation system; 0 for none.
double AgVanVentilatiesysteem(const TEpwProjectData &project, const TEpwVentilatieSysteem *systeem);

// ---------------------------------------------------------------------------------------------------------
// Tables and parts of the steps.

// Heat capacity per m² of usable floor area by construction class 0, 1, 2 (450, 350, 80); 0 for another.
double CapaciteitPerM2(int bouwKwaliteit);
// The U-value of an opaque part from its Rc (and, towards the ground or a crawl space, its Hkr), with the
// surface resistances of the boundary and the construction's Orientatie; rounded to 2 decimals; a total
// resistance of 0 is not inverted.
double BerekenUVanRc(const TEpwProjectData &project, int32_t begrenzing, int orientatie, double hkr,
                     double rc);
// The lump-sum Psi [W/mK] of a linear thermal bridge by its choice; choice 0 keeps the bridge's own Psi.
double PsiVanKeuze(int keuze, double eigenPsi);
// The share of a construction of a heated zone in the loss area: 1 towards outside air, water, a strongly
// ventilated space and an AOR or AOS zone, 0.7 towards the ground and a crawl space, else 0.
double BerekenZoneAverlies(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie);
// The solar gain for heating of an AOS zone that its heated neighbours do not take themselves, over the
// heating months 1..4 and 10..12, at least 0.
double NettoZoninstralingAOS(const TEpwProjectData &project, const TEpwZone &zone);
// The characteristic air permeability per m² of a zone: the dwelling's or, by the infiltration method, the
// zone's own.
double Qv10Kar(const TEpwProjectData &project, const TEpwZone &zone);
// The supply air flow of the dwelling: the heat-pump boilers' surplus and every heated zone's on a
// ventilation system, at least 0.6 × Ag (0.52 × Ag for a balanced system, unless vast).
double TotaleToevoer(const TEpwProjectData &project, bool vast, double c1);

// ---------------------------------------------------------------------------------------------------------
// Tables and parts of the installation and tap-water steps.

// The installation heats one dwelling on its own: appliances 1 to 4, 6 and 7, and 13 with pipes but without
// metering, a delivery set or a delivery at a distance.
bool IsIndividueel(const TEpwVerwarmingsInstallatie &installatie);
// The generation efficiency of a heating generator by its appliance, type, supply-temperature class and
// heat-pump source, with the source factor cb for heat pumps and the entered efficiency for appliance 13;
// heat pumps and 13 rounded down to a multiple of 0.025. An unknown combination gives 0.
double OpwekkingsrendementVerw(const TPreferentType &toestel, double cb, double ingevoerd);
// The share of the preferred of two generators by its appliance (appliance 13 by its declaration's kind)
// and the ratio beta of its power to the demand; 1 for a generator without a row in the table.
double PreferentFactor(int toestel, int typeKwal, double beta);
// The efficiency of a solar collector for heating at a tap-water ratio rt and a heating ratio rv, clamped
// to the table and interpolated along rv and then rt, before the rounding down to the preferred series.
double NzeVerwTabel(double rt, double rv);
// The heat that regeneration collectors put back into the ground [MJ], with their efficiency by the
// tap-water ratio of the installation.
double ZonnecollectorRegBijdrage(const TEpwProjectData &project, const TEpwWarmtapwaterInstallatie &tap);

// The generation efficiency of a tap-water generator code: the table value (with the collective heating's
// and the first cogeneration's efficiencies vcoll and vwkk, the entered efficiency of a quality
// declaration and the correction ctap), then for heat pumps, quality declarations and electric boilers
// rounded down to a multiple of 0.025, then multiplied by ctap (108, 110, 210) or the source factor cbron
// (109, 304, 306). An unknown code gives 0.
double OpwekkingsrendementTap(int32_t code, double vcoll, double vwkk, double ingevoerd, double cbron,
                              double ctap);
// A correction factor of a gas water heater at a demand per kitchen a [MJ]: the first value below the first
// point, the last above the last, interpolated in between.
double Ctap(const std::array<double, 4> &punten, const std::array<double, 4> &waarden, double a);
// The efficiency of a solar collector for tap water at a ratio of gross demand to caught energy, before the
// rounding down to the preferred series.
double NzeTapTabel(double rt);

// ---------------------------------------------------------------------------------------------------------
// Tables of the fan, cooling and CO2 steps.

// The lump-sum fan electricity [kWh per m² a year] by a system's fan type, the types 5 and 6 more with
// supply in summer; 0 for another type.
double VentilatorFactor(int typeVentilator, bool toevoerInZomer);
// The share of a fan's electric power that counts, by its type: 1 for 0 to 3, 0.2, 0.4 and 0.27 for 4 to
// 6, 0 for another.
double VentilatorReductie(int typeVentilator);
// The energy carrier of a heating generator by its appliance: 2 (natural gas) for the boilers and
// cogeneration, 1 (electricity) for electric heating and heat pumps, x for external delivery and appliance
// 13, 0 (none) for another.
int BronCO2Verw(int toestel, int x);
// The energy carrier of a tap-water generator code the same way: x for the generators with a quality
// declaration and external delivery.
int BronCO2Tap(int32_t code, int x);
// The system factor of a PV field by its execution 0 to 3; a field of kind 4 keeps the entered one, rounded
// down to a hundredth; 0 for another kind.
double PvSysteemfactor(int typeSysteem, double ingevoerd);
