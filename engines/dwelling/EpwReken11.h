// EpwReken11.h
// Mirrors EpwReken.h for the existing-dwelling method; the two differ in the method: a yearly heat need in
// thirteen steps here, a monthly calculation there.
#pragma once

#include "core/VdException.h"

#include <cstdint>

// A division by zero, which would otherwise run on silently as an infinity or an undefined number.
VD_DECLARE_EXCEPTION(EZeroDivide, EVdException);

class TEpwBesparing11;
class TEpwProjectData11;
class TEpwVerwarmingsInstallatie11;

// The calculation of an existing-dwelling tree: reads the inputs of the tree and writes its results. The
// root's Calculate runs it with the tree's Calculating flag set, so the results it reads on the way are the
// stored ones and the inputs it writes do not mark the tree.
//
// The driver runs thirteen steps in a fixed order, each a free function of the root that reads the inputs
// and the results of the steps before it and leaves its own results in the tree; nothing is caught. Energies
// are yearly amounts in MJ, areas m², air flows dm³/s, heat-transfer coefficients W/K; 226.188 turns W/K
// into MJ over the heating season. Zones, constructions, parts and installations are walked in list order.
// A code outside a table raises ERangeError, a first installation or zone that a step needs and the tree
// lacks the list's ERangeError, and a division by zero (a zero system efficiency, a part's U that makes the
// transmission factor's divisor 0) EZeroDivide.
void BerekenProject11(TEpwProjectData11 &project);

// The steps, in the driver's order.
void BerekenAgVerw11(TEpwProjectData11 &project);           // 1 heated floor area
void BerekenAverlies11(TEpwProjectData11 &project);         // 2 heat-loss area
void BerekenWarmtebehoefte11(TEpwProjectData11 &project);   // 3 heat need of the zones: 3.1 to 3.8 below
void BerekenRendementenVerw11(TEpwProjectData11 &project);  // 4 heating efficiencies
void BerekenTapbehoefte11(TEpwProjectData11 &project);      // 5 hot-water need
void BerekenZonnecollectoren11(TEpwProjectData11 &project); // 6 solar collectors
void BerekenQprimTap11(TEpwProjectData11 &project);         // 7 primary energy for hot water
void BerekenQprimVerw11(TEpwProjectData11 &project);        // 8 primary energy for space heating
void BerekenVentilatoren11(TEpwProjectData11 &project);     // 9 fans
void BerekenHulpenergie11(TEpwProjectData11 &project);      // 10 auxiliary energy
void BerekenVerlichting11(TEpwProjectData11 &project);      // 11 lighting
void BerekenPv11(TEpwProjectData11 &project);               // 12 PV
void BerekenEI11(TEpwProjectData11 &project);               // 13 total and energy index

// The sub-steps of step 3, in their order.
void BerekenUVanRc11(TEpwProjectData11 &project);       // 3.1 U of opaque parts from Rc where U is 0
void BerekenZonwinst11(TEpwProjectData11 &project);     // 3.2 solar gains of windows
void BerekenHtrinw11(TEpwProjectData11 &project);       // 3.3 inner heat transfer
void BerekenTransmissie11(TEpwProjectData11 &project);  // 3.4 transmission
void BerekenVentilatie11(TEpwProjectData11 &project);   // 3.5 ventilation
void BerekenWarmtebalans11(TEpwProjectData11 &project); // 3.6 heat balance
void BerekenSerre11(TEpwProjectData11 &project);        // 3.7 sunroom and balcony glazing
void TrekSerreAf11(TEpwProjectData11 &project);         // 3.8 the heat need less that gain

// ---------------------------------------------------------------------------------------------------------
// The boundary of a construction (its Begrenzing, see WDZones11.h) as the calculation sees it. Water (-9)
// counts as outside air. A positive code names a zone of the root's zone list by its Reference; one that
// names no zone is none of the zone boundaries and counts for nothing.
enum class TGrens11 {
    Buiten,            // -9..0
    Grond,             // -10
    Kruipruimte,       // -11
    SterkGeventileerd, // -12
    AVR,               // -13
    Code14,            // -14: counts for nothing
    Code15,            // -15: an unheated room as for its surface resistance, with a reduced U
    AOR,               // an adjoining unheated room
    AOS,               // an adjoining unheated space such as a sunroom
    VerwarmdeZone,     // another heated zone
    Geen               // a zone code that names no zone, or a code below -15
};

TGrens11 GrensVan11(const TEpwProjectData11 &project, int32_t begrenzing);
// Rsi + Rse of the boundary in the U from Rc rule [m²K/W].
double RsiRse11(TGrens11 grens);
// The weight of a construction in the heat-loss area.
double GewichtAverlies11(TGrens11 grens);
// 1 / (Rc + Rsi + Rse of the boundary); 0 when that sum is 0.
double RcNaarU(TGrens11 grens, double rc);
// The summed Ag of the heated zones that the heating installation of a Reference serves.
double AgPerInstallatie(const TEpwProjectData11 &project, int32_t referentie);

// ---------------------------------------------------------------------------------------------------------
// Tables and rules of the steps.

// The irradiation factor zr and shading factor of a window, a sunroom or a glazed balcony by the
// orientation code 0..8; ERangeError for another code.
struct TRaamInstraling11 {
    double zr;
    double BeschaduwingsFactor;
};
TRaamInstraling11 RaamInstraling11(int orientatie);

// The gain [MJ] of a zone's first (eerste) or second saving record: the sunroom or balcony table's figure
// times zr × BeschaduwingsFactor of its orientation; wtw tells that the zone recovers heat from its
// exhaust air. A record of kind tbGeen gains nothing; ERangeError for an orientation, a number of storeys or
// a width outside its table.
double SerreWinst11(const TEpwBesparing11 &besparing, bool eerste, bool wtw);

// The system efficiency of a heating installation from its metering, adjustment and pipes.
double SysteemRendement(const TEpwVerwarmingsInstallatie11 &installatie);
// The generation efficiency of a heating installation from its preferred generator, its supply temperature
// and its pipes; 100 and 101 count as 102, 120 and 121 keep the stored value, anything else unknown 0.
double OpwekkingsRendement(const TEpwVerwarmingsInstallatie11 &installatie);

// The share of the hot-water need that a solar collector of a type covers at a load ratio c: 1.0 below the
// first bound and from 100 up, 0 from 3 to 100, interpolated in between.
double ZonnefractieTap11(int zonnCollType, double c);
// The orientation factor F of a collector by orientation code 0..8 and tilt code 0..6; ERangeError outside.
double CollectorOrientatieFactor11(int orientatie, int helling);
// The yearly PV yield factor Zjaar by orientation code 1..8 and tilt code 0..6; ERangeError outside.
double PvJaaropbrengst11(int orientatie, int helling);
