// EPUreken.h
#pragma once

#include <array>
#include <cstdint>

class TEpuProjectData;
class TEpuEisData;
class TEpuEisFunctieData;
class TEpuKlimatiseringssysteemData;
class TEpuVerwarmingsToestelData;
class TEpuKoeltoestelData;
class TEpuWarmtapwatersysteemData;
class TEpuBevochtigingsSysteemData;

// The calculation of the utility-building engine: 36 steps over a filled root, each a free function that
// reads the tree and the results of the steps before it and leaves its own results in the tree. The driver
// runs them in order; the root's Calculate runs the driver while the tree is calculating, so result
// getters answer at once and input setters store without marking.
//
// Shared conventions: climatisation systems, their sectors and their functions are walked in list order
// (a function lies in the sector whose Reference is its RefSector); monthly arrays hold the months at 1..12
// and the year, their sum, at 0; a value is positive when it exceeds 4e-9 (EpuPositief), about zero within
// 1e-10 (EpuOngeveerNul); a division by a value that is not positive gives 0 (EpuDeel).

// Primary-energy efficiency of electricity: electric energy divided by it is primary energy.
inline constexpr double kEtaEl = 0.39;
// Monthly mean outdoor temperature [°C], January at 1; 0 unused.
inline constexpr std::array<double, 13> kThetaE = {0,    2.5,  2.7,  5.6,  8.0, 11.9, 15.5,
                                                   17.0, 16.4, 13.8, 11.2, 6.0, 3.4};
// Monthly supply-air temperature of a mechanical supply [°C], January at 1; 0 unused.
inline constexpr std::array<double, 13> kThetaSup = {0, 16, 16, 16, 16, 16, 17, 18.5, 17.9, 16, 16, 16, 16};
// W/K times K into MJ per month.
inline constexpr double kMJPerMaand = 2.63;

bool EpuPositief(double x);
bool EpuOngeveerNul(double x);
bool EpuOngeveerEen(double x);
// teller / noemer when noemer is positive, else 0.
double EpuDeel(double teller, double noemer);
// Rounded down to a step of 0.025 and of 0.05, with the small allowance that keeps an exact step.
double EpuRondOmlaag0025(double x);
double EpuRondOmlaag005(double x);

// The requirement function of a building-function number in a table: the first or the last entry whose
// Nummer matches; nullptr without a table or a match.
const TEpuEisFunctieData *EpuEerstEisFunctie(const TEpuEisData *tabel, int nummer);
const TEpuEisFunctieData *EpuLaatstEisFunctie(const TEpuEisData *tabel, int nummer);

// The whole calculation. A building-function number above 12 and other codes outside their tables raise
// ERangeError.
void BerekenEpuProject(TEpuProjectData &root);

// The steps, in the driver's order.
void BerekenEpuSysteemfactoren(TEpuProjectData &root);        // 1
void BerekenEpuFunctiegegevens(TEpuProjectData &root);        // 2
void BerekenEpuAlgemeneRuimten(TEpuProjectData &root);        // 3
void BerekenEpuSectorfuncties(TEpuProjectData &root);         // 4
void BerekenEpuWoongebouw(TEpuProjectData &root);             // 5
void BerekenEpuFVentTot(TEpuProjectData &root);               // 6
void BerekenEpuQzonZe(TEpuProjectData &root);                 // 7
void BerekenEpuScheidingsconstructies(TEpuProjectData &root); // 8
void BerekenEpuVerlichting(TEpuProjectData &root);            // 9
void BerekenEpuCapaciteit(TEpuProjectData &root);             // 10
void BerekenEpuInfiltratie(TEpuProjectData &root);            // 11
void BerekenEpuVentilatie(TEpuProjectData &root);             // 12
void BerekenEpuOpwekkingVerw(TEpuProjectData &root);          // 13
void BerekenEpuOpwekkingKoel(TEpuProjectData &root);          // 14
void BerekenEpuBevochtiging(TEpuProjectData &root);           // 15
void BerekenEpuVentilatoren(TEpuProjectData &root);           // 16
void BerekenEpuPompen(TEpuProjectData &root);                 // 17
void BerekenEpuInterneWarmte(TEpuProjectData &root);          // 18
void BerekenEpuAlfaKoel(TEpuProjectData &root);               // 19
void BerekenEpuLabdaKoel(TEpuProjectData &root);              // 20
void BerekenEpuNbKoel(TEpuProjectData &root);                 // 21
void BerekenEpuQVerliesKoel(TEpuProjectData &root);           // 22
void BerekenEpuQWinstKoel(TEpuProjectData &root);             // 23
void BerekenEpuQKoel(TEpuProjectData &root);                  // 24
void BerekenEpuKoudeLaden(TEpuProjectData &root);             // 25
void BerekenEpuAlfaVerw(TEpuProjectData &root);               // 26
void BerekenEpuGammaVerw(TEpuProjectData &root);              // 27
void BerekenEpuNbVerw(TEpuProjectData &root);                 // 28
void BerekenEpuQVerliesVerw(TEpuProjectData &root);           // 29
void BerekenEpuQWinstVerw(TEpuProjectData &root);             // 30
void BerekenEpuQVerw(TEpuProjectData &root);                  // 31
void BerekenEpuSysteemrendementen(TEpuProjectData &root);     // 32
void BerekenEpuTapwater(TEpuProjectData &root);               // 33
void BerekenEpuPv(TEpuProjectData &root);                     // 34
void BerekenEpuPrimair(TEpuProjectData &root);                // 35
void BerekenEpuCO2(TEpuProjectData &root);                    // 36

// Parts of step 35.
// The largest PV yield that counts (PvCellen.QprimPvMax).
void BerekenEpuQprimPvMax(TEpuProjectData &root);
// The credits of combined heat and power for tap water, heating and cooling.
void BerekenEpuCompensatieWkk(TEpuProjectData &root);
// The loss area (Resultaten.Averlies) and the allowed primary energy (Resultaten.QpresToel).
void BerekenEpuQpresToel(TEpuProjectData &root);
// The EPC of a building of one function, whether the building has several, and whether it meets the
// requirement (Resultaten.Voldoet, also answered).
bool BerekenEpuEpc(TEpuProjectData &root);

// Parts of steps 32 to 36.
// The electric and thermal efficiency of a combined-heat-and-power type 1..5; any other type has 0 and 0.
struct TEpuWkkRendementen {
    double El;
    double Th;
};
TEpuWkkRendementen GetEpuWkkRendementen(int wkType);
// The CO2 source 1..5 of a heating appliance, a cooling appliance, the tap-water generator and a
// humidifier, by its code; a code or entered source that leads outside 1..5 gives 2. A humidifier may also
// give -1: it draws on the heating system that serves its sector.
int BerekenEpuBronCO2Verw(const TEpuVerwarmingsToestelData &toestel);
int BerekenEpuBronCO2Koel(const TEpuKoeltoestelData &toestel);
int BerekenEpuBronCO2Tap(const TEpuWarmtapwatersysteemData &tapwater);
int BerekenEpuBronCO2Bev(const TEpuBevochtigingsSysteemData &bevochtiging);

// Parts of steps 7 to 14.
// The U-value [W/m²K] of an opaque part from its Rc and, for floors on the ground or above a crawl space,
// its height Hkr; by the orientation code of its construction, rounded to 2 decimals, 0 when the
// resistance is 0. Towards an adjacent unheated space the surface resistances follow the position
// (OrientatieExtra) and the root's thermal-bridge method; a missing space has none.
double BerekenEpuUVanRc(const TEpuProjectData &root, int32_t orientatie, int32_t orientatieExtra, double hkr,
                        double rc);
// The ground factor of a month 1..12 at an indoor temperature: only 13, 19 and 22 °C (Ti rounded half to
// even) have one; any other temperature or month gives 0.
double GetEpuGrondfactor(int maand, double ti);
// The Reference of the energy sector that carries the loss of an adjacent unheated space: of the sectors
// with a construction towards it, the warmest, then the largest; 0 for a missing space or without one.
int32_t GetEpuAorSector(const TEpuProjectData &root, int32_t aorReferentie);
// The monthly irradiation [MJ/m²] of the envelope's solar gains, by month 1..12 and orientation class
// 0 (horizontal), 1 (S) .. 8 (SE); 0 outside these.
double GetEpuInstraling(int maand, int klasse);

// The generation efficiency of a heating appliance by its code, for a system serving a heated area [m²];
// in the open version heat by third parties counts 1.0.
double GetEpuNopwVerwToestel(const TEpuProjectData &root, const TEpuVerwarmingsToestelData &toestel,
                             double agVerw);
// A heat pump's efficiency by type, temperature class and source, rounded down to 0.025; 0 when one is 0.
double GetEpuNopwWarmtepomp(const TEpuVerwarmingsToestelData &toestel);
// A high-efficiency boiler's efficiency by type and temperature class; a system of 500 m² or more gets less.
double GetEpuNopwHrKetel(const TEpuVerwarmingsToestelData &toestel, double agVerw);
// The generation efficiency of a cooling appliance by its code; in the open version an absorption machine
// on delivered heat counts that heat 1.0.
double GetEpuNopwKoelToestel(const TEpuProjectData &root, const TEpuKoeltoestelData &toestel);

// The cooling capacities per m² of the building's cooled area, by kind of machine, each machine's power
// rounded up to the preferred series.
struct TEpuKoelvermogens {
    double P1 = 0.0;  // compression
    double P23 = 0.0; // absorption
    double P4 = 0.0;  // cold storage
    double P5 = 0.0;  // heat pump
    // The capacity that counts for a cooling appliance code; 0 for codes without one.
    double VanToestel(int code) const;
};
TEpuKoelvermogens BerekenEpuKoelvermogens(const TEpuProjectData &root);
// The share class of the preferred cooling machine from its share of the capacity.
double GetEpuAlfaKoelKlasse(double x);
// The combined efficiency of two cooling machines, the preferred one taking share alfa: the weighted harmonic
// mean, rounded to 2 decimals; a machine of efficiency 0 is left out of the sum, and 0 when both are.
double GetEpuNopwCombinatie(double nopwNiet, double nopwPref, double alfa);

// Parts of steps 15 to 31.
// The system efficiency of cooling that a cold store charged by the heat recovery works with: by the
// system's heat and cold transport and individual control; 0 without cooling.
double GetEpuKoudeLadenNsys(const TEpuKlimatiseringssysteemData &systeem);
