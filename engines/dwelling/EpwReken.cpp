// EpwReken.cpp
#include "engines/dwelling/EpwReken.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdTolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Calculates the primary energy, EPC and CO2 emission of a new dwelling in one fixed run of steps.
// BerekenProject calls the steps, and they share no state except the project tree: each reads what
// earlier steps stored there and writes its own results back. The path goes from areas, U-values
// and gains to monthly losses and demand per zone, then through the installations to primary
// energy per post, and ends in the totals. Several steps also correct input in the tree, so the
// order of the calls is part of the method.
constexpr double kTolerantie = 1e-10;
// Inside temperature of the heating balance, and of the cooling balance with its 2 K less.
constexpr double kTiVerw = 18.0;
constexpr double kTiKoel = 24.0 - 2.0;

// Guards many of the divisions below. A value within 1e-10 of zero counts as zero, so a rest left
// by arithmetic does not turn into a huge quotient.
bool OngeveerNul(double x)
{
    return SameWithin(x, 0.0, kTolerantie);
}

// Used where a formula of the form (1 - x^a) / (1 - x^b) becomes 0 / 0 at x = 1. The callers then
// take the limit value instead.
bool OngeveerEen(double x)
{
    return SameWithin(x, 1.0, kTolerantie);
}

// Goes through TEpEngineObject to reach the integer number by which zones, systems and
// installations refer to each other.
int32_t ReferentieVan(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

// The vector holds pointers, not copies of the zones. Steps that loop over it therefore write
// straight into the tree, even where the project itself is passed as const.
std::vector<TEpwZone *> Zones(const TEpwProjectData &project)
{
    return Items(project.GetGegevensZones());
}

std::vector<TEpwScheidingsconstructieData *> Constructies(const TEpwZone &zone)
{
    return Items(zone.GetScheidingsconstructies());
}

bool IsVerwarmd(const TEpwZone &zone)
{
    return zone.GetSoortZone() == tzEpwVerwarmd;
}

// A heated zone with a floor area.
bool IsVerwarmdMetOppervlak(const TEpwZone &zone)
{
    return IsVerwarmd(zone) && zone.GetAg() > 0;
}

// Picks between two ways of calculating. The detailed method works out thermal bridges,
// neighbouring unheated spaces and their reduction factors; the lump-sum method takes fixed
// surcharges instead. Any other method value, and a project without zone data, counts as lump sum.
bool Uitgebreid(const TEpwProjectData &project)
{
    return project.GetGegevensZones() != nullptr &&
           project.GetGegevensZones()->GetKoudebrugMethode() == kmKoudebrugUitgebreid;
}

// The zone that a positive boundary names; nullptr for another boundary or a reference that names none.
TEpwZone *BegrensdeZone(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
    // One integer carries two meanings. Zero and below are fixed kinds of boundary, such as
    // outside air, water or ground, while a positive value is the reference number of the zone on
    // the other side.
    const int32_t begrenzing = constructie.GetBegrenzing();
    if (begrenzing <= 0 || project.GetGegevensZones() == nullptr)
        return nullptr;
    return project.GetGegevensZones()->GetItemsRef(begrenzing);
}

bool IsAangrenzend(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
    return IsAORGrens(project, constructie) || IsAOSGrens(project, constructie);
}

// The AOR or AOS zone on the other side of a construction; nullptr for any other boundary.
TEpwZone *AangrenzendeZone(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
    return IsAangrenzend(project, constructie) ? BegrensdeZone(project, constructie) : nullptr;
}

TEpwVentilatieSysteem *Systeem(const TEpwProjectData &project, int32_t referentie)
{
    const TEpwVentilatieData *systemen = project.GetVentilatieSystemen();
    return systemen != nullptr ? systemen->GetItemsRef(referentie) : nullptr;
}

TEpwVentilatieSysteem *SysteemVan(const TEpwProjectData &project, const TEpwZone &zone)
{
    return Systeem(project, zone.GetGebruikVentilatieSysteem());
}

// A construction takes part in the solar gains towards outside air or an AOS zone, with that orientation.
bool NeemtZonDeel(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                  int &orientatie)
{
    // Outside air is tried first and yields orientation 0 to 9 from the boundary code itself. An
    // AOS boundary yields the orientation stored in the construction. When the answer is false,
    // orientatie keeps the value the caller gave it.
    return IsBuitenlucht(constructie, &orientatie) || IsAOSGrens(project, constructie, &orientatie);
}

// Sets months 1..12 of an array from a monthly value and index 0 to their sum.
template <class Object, class Waarde>
void ZetMaanden(Object &object, void (Object::*zet)(int, double), Waarde waarde)
{
    // The year is summed from the values as `waarde` returns them, so index 0 is their plain sum.
    // Later steps read index 0 as the yearly demand, which is why monthly arrays should be filled
    // through this function and not month by month.
    double jaar = 0.0;
    for (int m = 1; m <= 12; ++m) {
        const double w = waarde(m);
        (object.*zet)(m, w);
        jaar += w;
    }
    (object.*zet)(0, jaar);
}

// Sets all 13 entries of an array to 0.
template <class Object> void ZetNul(Object &object, void (Object::*zet)(int, double))
{
    for (int i = 0; i <= 12; ++i)
        (object.*zet)(i, 0.0);
}

// Sets all 13 entries of an array to the sum over some objects of theirs.
template <class Object, class Deel>
void ZetSom(Object &object, void (Object::*zet)(int, double), const std::vector<Deel *> &delen,
            double (Deel::*lees)(int) const)
{
    // Index 0 is summed in the same way as the months. That works because index 0 of each part
    // already holds its own yearly sum, so the parts have to be filled first. An empty list gives
    // 13 zeros.
    for (int i = 0; i <= 12; ++i) {
        double som = 0.0;
        for (const Deel *deel : delen)
            som += (deel->*lees)(i);
        (object.*zet)(i, som);
    }
}

// The utilisation factor of gains (or, for cooling, of losses) at a ratio gamma and parameter a, with the
// limit a / (a + 1) at a ratio of 1.
double Benutting(double gamma, double a)
{
    // At a ratio of 1 the quotient below would be 0 / 0, so the limit is returned: 8.5 / 9.5 =
    // 0.895 for a = 8.5. Small ratios give nearly full use: gamma 0.5 with the same a gives (1 -
    // 0.00276) / (1 - 0.00138) = 0.9986. Callers make sure that the loss under gamma is not zero.
    if (OngeveerEen(gamma))
        return a / (a + 1.0);
    return (1.0 - Macht(gamma, a)) / (1.0 - Macht(gamma, a + 1.0));
}

// The utilisation factor of the heating gains of a month, lowered where the gains exceed 50 MJ per m².
double BenuttingVerw(double winst, double verlies, double ag)
{
    double nb = Benutting(winst / verlies, 8.5);
    // Gains of 8000 MJ on 100 m² are 80 MJ per m², above the limit, so the factor is multiplied by
    // (5000 / 8000)^0.15 = 0.932. Both ag and verlies are divisors here; the two callers skip
    // zones without floor area and months without loss.
    if (winst / ag > 50.0)
        nb *= Macht(50.0 * ag / winst, 0.15);
    return nb;
}

} // namespace

// =========================================================================================================
// The driver.

void BerekenProject(TEpwProjectData &project)
{
    // The heated floor area comes first because later steps read it back from the results object:
    // the air flow of the heat-pump boilers, the heat capacity by the dwelling method and the
    // reference energy of the EPC among them.
    BerekenAgVerw(project);
    BerekenAverlies(project);
    BerekenQvWp(project);
    BerekenCapaciteit(project);
    // This has to run before the U-values. The formula for ground also reads Hkr, and a value
    // other than 0 there would lower the resistance by a sixth of it.
    ResetHkr(project);
    BerekenU(project);
    BerekenRamenBeschaduwing(project);
    BerekenQint(project);
    // Solar gains are needed early, not just for the zone balance: the reduction factor of an AOS
    // zone, several calls further on, subtracts the sun that passes through it into heated zones.
    // The shading factors set just before are part of these gains.
    BerekenQzonVerw(project);
    BerekenQzonKoel(project);
    BerekenQwinst(project);
    BerekenPsiForfaitair(project);
    // The heat-loss chain starts here. LD and LS per construction feed Hue and Hiu of the unheated
    // zones; those give the reduction factors; the factors give HU; and BerekenQT adds LD, LS and
    // HU into the monthly transmission loss. Moving one call breaks the links after it.
    BerekenLD(project);
    BerekenLS(project);
    BerekenHue(project);
    BerekenHiu(project);
    BerekenRedFactorAangrenzend(project);
    BerekenRedFactorZone(project);
    BerekenHU(project);
    BerekenQT(project);
    // The ventilation systems are tied to the zones after the reduction factors are known, because
    // preheating air in a sunspace uses the factor of the zone.
    KoppelVentilatiesystemen(project);
    BerekenVentilatieVerw(project);
    BerekenVentilatieKoel(project);
    BerekenQV(project);
    // The utilisation needs both sides of the balance: the gains of BerekenQwinst and the total
    // losses that BerekenQV has just stored. The monthly demand then needs the utilisation.
    BerekenBenuttingVerw(project);
    BerekenBenuttingKoel(project);
    BerekenQbehVerw(project);
    BerekenQbehKoel(project);
    BerekenQbehTap(project);
    BerekenZonnecollectorOpvang(project);
    BerekenNsysVerw(project);
    BerekenQwbBrutoVerw(project);
    BerekenTapRendementen(project);
    BerekenQwbBrutoTap(project);
    // Both solar steps use the ratio of gross demand to caught energy. That is why the catch of
    // the collectors and the gross demand for heating as well as tap water have to be stored
    // before them.
    BerekenQzeVerw(project);
    BerekenQzeTap(project);
    // The source factor of a ground heat pump subtracts the solar share from the gross demand, so
    // both solar steps come first. The tap-water efficiencies follow the heating ones because some
    // tap codes take over the efficiency of the cogeneration or of the collective heating.
    BerekenNopwVerw(project);
    BerekenNopwTap(project);
    BerekenDouchewtw(project);
    BerekenQprimVerw(project);
    // The auxiliary energy can be derived from the primary heating energy when UseBijlageL is set,
    // so it follows that step.
    BerekenHulpenergie(project);
    BerekenQprimTap(project);
    BerekenVentilatoren(project);
    BerekenVerlichting(project);
    BerekenKoeling(project);
    BerekenTOjuli(project);
    BerekenQzomComf(project);
    BerekenBevochtiging(project);
    BerekenPv(project);
    BerekenWkk(project);
    // The cap on PV needs the primary energy of the electricity users, so it waits for fans,
    // lighting, cooling and humidification. It also has to come before the CO2 split and the
    // total, which both subtract the PV yield as it stands after the cap.
    BerekenQprimPvMax(project);
    BerekenCO2(project);
    BerekenQpresTot(project);
    BerekenEpc(project);
    BerekenEPschil(project);
}

// =========================================================================================================
// The boundary of a construction and the sums over zones.

bool IsBuitenlucht(const TEpwScheidingsconstructieData &constructie, int *orientatie)
{
    // Ten codes, 0 to -9, mean outside air, and the digit is the orientation: -3 gives orientation
    // 3 and -9 gives 9, which faces down. The codes from -10 on are other kinds of boundary and
    // must not pass this range test.
    const int32_t begrenzing = constructie.GetBegrenzing();
    if (begrenzing < -9 || begrenzing > 0)
        return false;
    if (orientatie != nullptr)
        *orientatie = -begrenzing;
    return true;
}

bool IsWater(const TEpwScheidingsconstructieData &constructie)
{
    return constructie.GetBegrenzing() == -10;
}

bool IsGrond(const TEpwScheidingsconstructieData &constructie)
{
    return constructie.GetBegrenzing() == -11;
}

bool IsKruipruimte(const TEpwScheidingsconstructieData &constructie)
{
    return constructie.GetBegrenzing() == -12;
}

bool IsSterkGeventileerd(const TEpwScheidingsconstructieData &constructie)
{
    return constructie.GetBegrenzing() == -13;
}

bool IsAVR(const TEpwScheidingsconstructieData &constructie)
{
    return constructie.GetBegrenzing() == -14;
}

bool IsGrondOfKruipruimte(const TEpwScheidingsconstructieData &constructie)
{
    return IsGrond(constructie) || IsKruipruimte(constructie);
}

bool TeltInLD(const TEpwScheidingsconstructieData &constructie)
{
    // Ground and crawl space are worked out in BerekenLS, with their own formulas, so counting
    // them here as well would charge the same surface twice. An AVR boundary carries no loss in
    // either step. Boundaries with other zones do pass this test.
    return !IsGrondOfKruipruimte(constructie) && !IsAVR(constructie);
}

namespace {

bool IsZoneGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                 TEpwSoortZone soort, int *orientatie)
{
    // The boundary field is taken up by the zone number here, so it has no room for an orientation
    // as the outside-air codes do. The orientation comes from the construction's own field
    // instead. It is written after a match, never before.
    const TEpwZone *zone = BegrensdeZone(project, constructie);
    if (zone == nullptr || zone->GetSoortZone() != soort)
        return false;
    if (orientatie != nullptr)
        *orientatie = constructie.GetOrientatie();
    return true;
}

} // namespace

bool IsAORGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                int *orientatie)
{
    return IsZoneGrens(project, constructie, tzEpwAOR, orientatie);
}

bool IsAOSGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                int *orientatie)
{
    return IsZoneGrens(project, constructie, tzEpwAOS, orientatie);
}

bool IsVerwarmdeZoneGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
    return IsZoneGrens(project, constructie, tzEpwVerwarmd, nullptr);
}

int32_t GrootsteAOS(const TEpwProjectData &project, const TEpwZone &zone)
{
    const TEpwZone *grootste = nullptr;
    for (const TEpwScheidingsconstructieData *constructie : Constructies(zone)) {
        if (!IsAOSGrens(project, *constructie))
            continue;
        // The kind test has just found this zone, so the pointer is not null. Zones without floor
        // area are passed over, and of two equally large ones the first in the list stays. The
        // result 0 means that the zone borders no AOS zone with a floor area.
        const TEpwZone *aos = BegrensdeZone(project, *constructie);
        if (aos->GetAg() > 0 && (grootste == nullptr || aos->GetAg() > grootste->GetAg()))
            grootste = aos;
    }
    return grootste != nullptr ? ReferentieVan(*grootste) : 0;
}

double AgVanInstallatie(const TEpwProjectData &project, int32_t referentie)
{
    double som = 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        // Unheated zones are left out even when they name the installation. A sum of 0 tells the
        // callers that nothing is heated by it: the primary energy and the auxiliary energy of
        // such an installation stay 0.
        if (IsVerwarmd(*zone) && zone->GetGebruikVerwarmingsInstallatie() == referentie)
            som += zone->GetAg();
    }
    return som;
}

double AgVanVentilatiesysteem(const TEpwProjectData &project, const TEpwVentilatieSysteem *systeem)
{
    // The result serves as the divisor when a system's preheated air is shared among its zones, so
    // the caller tests it for 0 before dividing.
    if (systeem == nullptr)
        return 0.0;
    const int32_t referentie = ReferentieVan(*systeem);
    double som = 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        if (IsVerwarmd(*zone) && zone->GetGebruikVentilatieSysteem() == referentie)
            som += zone->GetAg();
    }
    return som;
}

// =========================================================================================================
// Envelope: floor and loss areas, heat capacity, U-values, thermal bridges and transmission.

double CapaciteitPerM2(int bouwKwaliteit)
{
    // A class outside 0 to 2 gives no heat storage at all. For a zone with losses the parameter of
    // the cooling utilisation then drops to its lowest value, 1.
    switch (bouwKwaliteit) {
    case 0:
        return 450;
    case 1:
        return 350;
    case 2:
        return 80;
    default:
        return 0;
    }
}

double BerekenUVanRc(const TEpwProjectData &project, int32_t begrenzing, int orientatie, double hkr,
                     double rc)
{
    double rsi = 0.0;
    double rse = 0.0;
    const TEpwZonesData *zones = project.GetGegevensZones();
    const TEpwZone *zone = begrenzing > 0 && zones != nullptr ? zones->GetItemsRef(begrenzing) : nullptr;
    // In the detailed method the space behind the construction counts as a room, with the same
    // surface resistance on both sides. The lump-sum method treats that side like outside air,
    // with 0.04.
    const double rseZone = Uitgebreid(project) ? -1.0 : 0.04; // -1: equal to Rsi
    if (begrenzing >= -9 && begrenzing <= 0) {
        // The inner surface resistance depends on the direction in which the heat leaves: 0.10 for
        // code 0, 0.17 for a surface facing down and 0.13 for the orientations between.
        rsi = begrenzing == 0 ? 0.10 : begrenzing == -9 ? 0.17 : 0.13;
        rse = 0.04;
    } else if (begrenzing == -10 || begrenzing == -11 || begrenzing == -14) {
        rsi = rse = 0.13;
    } else if (begrenzing == -12) {
        rsi = rse = 0.17;
    } else if (begrenzing == -13) {
        rsi = 0.13;
        rse = 0.04;
    } else if (zone != nullptr && zone->GetSoortZone() == tzEpwAOR && orientatie >= 0 && orientatie <= 2) {
        rsi = orientatie == 0 ? 0.10 : orientatie == 1 ? 0.13 : 0.17;
        rse = rseZone < 0 ? rsi : rseZone;
    } else if (zone != nullptr && zone->GetSoortZone() == tzEpwAOS && orientatie >= 0 && orientatie <= 9) {
        rsi = orientatie == 0 ? 0.10 : orientatie == 9 ? 0.17 : 0.13;
        rse = rseZone < 0 ? rsi : rseZone;
    }
    // Ground and crawl space get extra resistance in place of an outer surface: with rc 3.0 and
    // Hkr 0 on the ground this is 3.0 + 5 + 0 + 0.13 = 8.13, so U = 0.12. A wall to outside air
    // with rc 3.5 gives 3.5 + 0.13 + 0.04 = 3.67, so U = 0.27. A boundary that matches no branch
    // above keeps rc alone.
    const double r =
        begrenzing == -11 || begrenzing == -12 ? rc + (10 - hkr) / 2 + hkr / 3 + rsi : rc + rsi + rse;
    // A resistance of zero gives U = 0 instead of a division by zero, so such a part loses nothing
    // in the transmission sums.
    const double u = OngeveerNul(r) ? r : 1.0 / r;
    return RondAf(u, 2);
}

double PsiVanKeuze(int keuze, double eigenPsi)
{
    // Choice 0 keeps the entered value; other choices replace it by a fixed one, and an unknown
    // choice gives 0. The caller stores the result in the same field, and a second calculation
    // gives the same value because it depends on the choice or returns what was stored.
    switch (keuze) {
    case 0:
        return eigenPsi;
    case 1:
    case 7:
    case 15:
    case 16:
    case 18:
        return 0.15;
    case 2:
        return 0.3;
    case 3:
    case 20:
        return 0.25;
    case 4:
    case 19:
    case 22:
        return 0.2;
    case 5:
    case 6:
    case 9:
    case 10:
    case 11:
        return 0.1;
    case 8:
        return 0.4;
    case 12:
    case 13:
    case 14:
        return 0.65;
    case 17:
        return -0.15;
    case 21:
        return 0.75;
    default:
        return 0;
    }
}

double BerekenZoneAverlies(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
    if (IsAangrenzend(project, constructie))
        return 1.0;
    if (IsBuitenlucht(constructie) || IsWater(constructie) || IsSterkGeventileerd(constructie))
        return 1.0;
    // Surfaces on ground or a crawl space count for seven tenths: a floor of 50 m² adds 35 m² to
    // the loss area, while a façade of 50 m² adds the full 50.
    if (IsGrondOfKruipruimte(constructie))
        return 0.7;
    return 0.0; // a heated zone, an AVR or anything else
}

double NettoZoninstralingAOS(const TEpwProjectData &project, const TEpwZone &zone)
{
    // The sunspace balance covers the heating season, so May to September are left out. Sun in
    // those months must not lower the heat loss that the reduction factor describes.
    constexpr std::array<int, 7> kStookmaanden = {1, 2, 3, 4, 10, 11, 12};
    const int32_t referentie = ReferentieVan(zone);
    double buren = 0.0;
    for (const TEpwZone *verwarmd : Zones(project)) {
        if (!IsVerwarmd(*verwarmd))
            continue;
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*verwarmd)) {
            // Neighbours are found from the side of the heated zones, by the constructions that
            // name this zone as their boundary. The sun through their windows has gone on into the
            // heated zone and is already counted there as a gain.
            if (constructie->GetBegrenzing() != referentie)
                continue;
            for (int m : kStookmaanden)
                buren += constructie->GetQzonVerw(m);
        }
    }
    double eigen = 0.0;
    for (int m : kStookmaanden)
        eigen += zone.GetQzonVerw(m);
    // What stays behind warms the sunspace: with 5000 MJ entering and 1800 MJ passing on, 3200 MJ
    // remains. The result is held at zero when more is counted inward than came in, so the sun
    // cannot raise the reduction factor.
    return std::max(eigen - buren, 0.0);
}

// ---- Step 1 ----

void BerekenAgVerw(TEpwProjectData &project)
{
    double som = 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        if (IsVerwarmd(*zone))
            som += zone->GetAg();
    }
    // The results object may be missing from the tree. The total is then dropped, and steps that
    // read it back work with 0 or stop early.
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetAgVerw(som);
}

// ---- Step 2 ----

void BerekenAverlies(TEpwProjectData &project)
{
    double totaal = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        double averlies = 0.0;
        if (IsVerwarmd(*zone)) {
            for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
                double oppervlak = 0.0;
                // The area is the sum of opaque and transparent parts, so a construction without
                // parts counts for nothing. The weight of the boundary is applied to the whole
                // sum, windows included.
                for (const TEpwDichtDeel *deel : Items(constructie->GetDichteDelen()))
                    oppervlak += deel->GetA();
                for (const TEpwTransparantDeel *deel : Items(constructie->GetTranspDelen()))
                    oppervlak += deel->GetA();
                averlies += oppervlak * BerekenZoneAverlies(project, *constructie);
            }
        }
        // Unheated zones get their 0 written as well. A zone that was heated in an earlier
        // calculation would otherwise keep its old loss area.
        zone->SetAverlies(averlies);
        totaal += averlies;
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetAverlies(totaal);
}

// ---- Step 4 ----

void BerekenCapaciteit(TEpwProjectData &project)
{
    TEpwCapaciteitData *data = project.GetCapaciteitData();
    // The capacity objects are made when the stream left them out, for the dwelling here and for
    // each zone in the loop, so the results have a place and later steps find them. They start
    // with the building quality a new object has.
    if (data == nullptr)
        data = project.CreateCapaciteitData();
    TEpwCapaciteitZone *woning = data->GetCapaciteitWoning();
    if (woning == nullptr)
        woning = data->CreateCapaciteitWoning();
    const double dWoning = CapaciteitPerM2(woning->GetBouwKwaliteit());
    const bool perZone = data->GetMethodeCapaciteitBepaling() == cbEpwZone;
    const TEpwResultaten *resultaten = project.GetResultaten();
    // By the dwelling method the total follows at once from the heated area: 120 m² of class 1
    // gives 120 x 350 = 42000. By the zone method it starts at 0 and grows in the loop, so zones
    // of different classes each count with their own figure.
    double som = !perZone && resultaten != nullptr ? resultaten->GetAgVerw() * dWoning : 0.0;
    for (TEpwZone *zone : Zones(project)) {
        TEpwCapaciteitZone *capaciteit = zone->GetCapaciteitZone();
        if (capaciteit == nullptr)
            capaciteit = zone->CreateCapaciteitZone();
        // Zones that are not heated or have no floor area store no heat for this calculation. They
        // get zeros, so a value from an earlier calculation does not remain.
        if (!IsVerwarmd(*zone) || !GreaterWithin(zone->GetAg(), 0.0, kTolerantie)) {
            capaciteit->SetD(0);
            capaciteit->SetC(0);
        } else if (perZone) {
            capaciteit->SetD(CapaciteitPerM2(capaciteit->GetBouwKwaliteit()));
            capaciteit->SetC(capaciteit->GetD() * zone->GetAg());
            som += capaciteit->GetC();
        } else {
            capaciteit->SetD(dWoning);
            capaciteit->SetC(dWoning * zone->GetAg());
        }
    }
    woning->SetC(som);
    woning->SetD(dWoning);
}

// ---- Step 5 ----

void ResetHkr(TEpwProjectData &project)
{
    for (const TEpwZone *zone : Zones(project)) {
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            if (IsKruipruimte(*constructie))
                continue;
            // Crawl-space boundaries were skipped above because their formula needs the entered
            // value. For other boundaries the value is cleared in the tree itself, so it is gone
            // when the boundary later becomes a crawl space.
            for (TEpwDichtDeel *deel : Items(constructie->GetDichteDelen()))
                deel->SetHkr(0);
        }
    }
}

// ---- Step 6 ----

void BerekenU(TEpwProjectData &project)
{
    for (const TEpwZone *zone : Zones(project)) {
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            // The U-value is derived again from Rc at each calculation, so a U-value set elsewhere
            // on an opaque part does not survive. The orientation passed along matters for
            // boundaries with AOR and AOS zones; for fixed boundary codes the code itself decides.
            for (TEpwDichtDeel *deel : Items(constructie->GetDichteDelen()))
                deel->SetU(BerekenUVanRc(project, constructie->GetBegrenzing(), constructie->GetOrientatie(),
                                         deel->GetHkr(), deel->GetRc()));
        }
    }
}

// ---- Step 12 ----

void BerekenPsiForfaitair(TEpwProjectData &project)
{
    for (const TEpwZone *zone : Zones(project)) {
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            // The chosen value replaces Psi in the tree, so the sums in BerekenLD can read one
            // field without looking at the choice. An entered Psi survives with choice 0 alone.
            for (TEpwKoudebrugLD *brug : Items(constructie->GetKoudebruggenLD()))
                brug->SetPsi(PsiVanKeuze(brug->GetKeuze(), brug->GetPsi()));
        }
    }
}

// ---- Step 13 ----

void BerekenLD(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    for (TEpwZone *zone : Zones(project)) {
        const bool verwarmd = IsVerwarmd(*zone);
        double som = 0.0;
        for (TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            double ld = 0.0;
            // In the detailed method unheated zones are worked out too, because BerekenHue needs
            // the loss of their shell to the outside. Each bridge adds its Psi times its length:
            // 0.15 over 12 m adds 1.8 W/K to the U times A of the parts.
            if (uitgebreid && TeltInLD(*constructie)) {
                for (const TEpwKoudebrugLD *brug : Items(constructie->GetKoudebruggenLD()))
                    ld += brug->GetPsi() * brug->GetLengte();
                ld += SomUA(*constructie);
            } else if (!uitgebreid && verwarmd && TeltInLD(*constructie)) {
                // The lump sum adds 0.1 W/m²K to every part for its thermal bridges.
                ld = SomUA(*constructie, [](double u) { return u + 0.1; });
            }
            constructie->SetLD(ld);
            // In the detailed method the surfaces to AOR and AOS zones are kept out of the zone's
            // sum. They come back through HU, lowered by the reduction factor of the space behind
            // them, and would otherwise count twice. The lump-sum method has no such factor and
            // counts them here in full.
            if (!uitgebreid || !IsAangrenzend(project, *constructie))
                som += ld;
        }
        // The sum for an unheated zone is discarded, but its constructions keep their LD, which is
        // what the next steps read.
        zone->SetLD(verwarmd ? som : 0.0);
    }
}

// ---- Step 14 ----

void BerekenLS(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    for (TEpwZone *zone : Zones(project)) {
        const bool verwarmd = IsVerwarmd(*zone);
        double somVerw = 0.0;
        double somKoel = 0.0;
        for (TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            const auto bruggen = Items(constructie->GetKoudebruggenLS());
            double lsVerw = 0.0;
            double lsKoel = 0.0;
            if (!uitgebreid) {
                if (verwarmd && IsGrondOfKruipruimte(*constructie)) {
                    // The lump-sum method takes just the length of the bridges along the floor and
                    // ignores their Psi values. It is the total over the bridges of this one
                    // construction.
                    double l = 0.0;
                    for (const TEpwKoudebrugLS *brug : bruggen)
                        l += brug->GetLengte();
                    const double ua = SomUA(*constructie);
                    // A floor with U times A of 12 and 20 m of edge gives (12 - 2) x 0.6 + 24 = 30
                    // W/K for heating. The line below gives (12 - 2) x 2 + 24 = 44 for cooling,
                    // because the surface part weighs more heavily there while the edge part stays
                    // the same.
                    lsVerw = (ua - 0.1 * l) * 0.6 + 1.2 * l;
                    lsKoel = (ua - 0.1 * l) * 2 + 1.2 * l;
                }
            } else if (IsGrondOfKruipruimte(*constructie)) {
                // The detailed method adds the PsiGr of each edge to the surface before the
                // factors 0.6 and 2 are applied. The second loop over the same bridges adds PsiE
                // afterwards, at full weight for heating and for cooling alike.
                double s = SomUA(*constructie);
                for (const TEpwKoudebrugLS *brug : bruggen)
                    s += brug->GetPsiGr() * brug->GetLengte();
                lsVerw = 0.6 * s;
                lsKoel = 2 * s;
                for (const TEpwKoudebrugLS *brug : bruggen) {
                    // Above a crawl space the opening figure Epsilon raises the edge loss: PsiE
                    // 0.1 with Epsilon 0.001 counts as 0.1 + 0.18 = 0.28 W/mK. On the ground PsiE
                    // stands alone.
                    const double psi = IsKruipruimte(*constructie)
                                           ? brug->GetPsiE() + 180 * brug->GetEpsilon()
                                           : brug->GetPsiE();
                    lsVerw += psi * brug->GetLengte();
                    lsKoel += psi * brug->GetLengte();
                }
            } else if (IsAangrenzend(project, *constructie) && !bruggen.empty()) {
                lsVerw = bruggen.front()->GetPsiE() * bruggen.front()->GetLengte();
            }
            constructie->SetLSverw(lsVerw);
            constructie->SetLSkoel(lsKoel);
            // The same exclusion as in BerekenLD: in the detailed method the loss towards AOR and
            // AOS zones reaches the heated zone by way of HU.
            if (!uitgebreid || !IsAangrenzend(project, *constructie)) {
                somVerw += lsVerw;
                somKoel += lsKoel;
            }
        }
        zone->SetLSverw(verwarmd ? somVerw : 0.0);
        zone->SetLSkoel(verwarmd ? somKoel : 0.0);
    }
}

// ---- Step 15 ----

void BerekenHue(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    for (TEpwZone *zone : Zones(project)) {
        double verw = 0.0;
        double koel = 0.0;
        // Hue is the specific loss of an unheated zone through its own constructions, raised by
        // half: LD 10 with LS 4 gives 21 W/K. Heated zones, and the whole lump-sum method, get 0,
        // which clears what an earlier calculation stored.
        if (uitgebreid && !IsVerwarmd(*zone)) {
            for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
                verw += 1.5 * (constructie->GetLD() + constructie->GetLSverw());
                koel += 1.5 * (constructie->GetLD() + constructie->GetLSkoel());
            }
        }
        zone->SetHueVerw(verw);
        zone->SetHueKoel(koel);
    }
}

// ---- Step 16 ----

void BerekenHiu(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    const std::vector<TEpwZone *> zones = Zones(project);
    for (TEpwZone *zone : zones) {
        double verw = 0.0;
        double koel = 0.0;
        if (uitgebreid && !IsVerwarmd(*zone)) {
            // Hiu is the opposite side of the same balance: the loss from heated zones into this
            // one. It is gathered from the constructions of the heated zones that name this zone,
            // without the factor 1.5 that Hue has.
            const int32_t referentie = ReferentieVan(*zone);
            for (const TEpwZone *verwarmd : zones) {
                if (!IsVerwarmd(*verwarmd))
                    continue;
                for (const TEpwScheidingsconstructieData *constructie : Constructies(*verwarmd)) {
                    if (constructie->GetBegrenzing() != referentie)
                        continue;
                    verw += constructie->GetLD() + constructie->GetLSverw();
                    koel += constructie->GetLD() + constructie->GetLSkoel();
                }
            }
        }
        zone->SetHiuVerw(verw);
        zone->SetHiuKoel(koel);
    }
}

// ---- Step 17 ----

void BerekenRedFactorAangrenzend(TEpwProjectData &project)
{
    const std::vector<TEpwZone *> zones = Zones(project);
    // Without the detailed method the factors are set to 0 on zones and constructions alike.
    // Leaving them would let values of an earlier detailed calculation reach the ventilation step,
    // which reads the factor of the zone.
    if (!Uitgebreid(project)) {
        for (TEpwZone *zone : zones) {
            zone->SetRedFactorVerw(0);
            zone->SetRedFactorKoel(0);
            for (TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
                constructie->SetRedFactorVerw(0);
                constructie->SetRedFactorKoel(0);
            }
        }
        return;
    }
    for (TEpwZone *zone : zones) {
        double verw = 0.0;
        double koel = 0.0;
        const double hueVerw = zone->GetHueVerw();
        const double hiuVerw = zone->GetHiuVerw();
        const double somVerw = hueVerw + hiuVerw;
        // The factor tells which part of the temperature difference remains between the heated
        // zone and the space behind it. With Hue 30 and Hiu 10 it is 30 / 40 = 0.75: a quarter of
        // the loss is saved. Without any loss the factor stays 0 and no division takes place.
        if (zone->GetSoortZone() == tzEpwAOR && somVerw > 0) {
            verw = hueVerw / somVerw;
        } else if (zone->GetSoortZone() == tzEpwAOS) {
            const double c = NettoZoninstralingAOS(project, *zone);
            if (somVerw > 0) {
                // The sun that falls into the sunspace warms it: its factor drops by the share that the
                // gains cover, utilised with the utilisation factor of the sunspace.
                const double d = c / (350 * hueVerw + 100 * hiuVerw);
                // The starting value 11/21 is the limit 1.1 / 2.1 of the quotient below for a
                // ratio d of 1, where the quotient itself would be 0 / 0.
                double e = 11.0 / 21.0;
                if (!OngeveerEen(d)) {
                    const double f = Macht(d, 2.1);
                    e = OngeveerNul(1 - f) ? 0.0 : (1 - Macht(d, 1.1)) / (1 - f);
                }
                // With Hue 30, Hiu 10 and 3000 MJ of sun, d = 3000 / 11500 = 0.261 and e = 0.821.
                // The factor drops from 0.75 by 3000 x 0.821 / (40 x 238) = 0.259 to 0.491.
                verw = hueVerw / somVerw - c * e / (somVerw * 238);
            }
        }
        // For cooling the sun in the space is left out, so AOR and AOS zones share the plain
        // quotient. A heated zone has no factor of its own at this point; the next step gives it
        // one.
        const double somKoel = zone->GetHueKoel() + zone->GetHiuKoel();
        if (!IsVerwarmd(*zone) && somKoel > 0)
            koel = zone->GetHueKoel() / somKoel;
        zone->SetRedFactorVerw(verw);
        zone->SetRedFactorKoel(koel);
    }
    // This needs a second pass. A construction copies the factor of the zone behind it, and that
    // zone may stand later in the list than the zone the construction belongs to. Boundaries other
    // than AOR and AOS get 0.
    for (const TEpwZone *zone : zones) {
        for (TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            const TEpwZone *aangrenzend = AangrenzendeZone(project, *constructie);
            constructie->SetRedFactorVerw(aangrenzend != nullptr ? aangrenzend->GetRedFactorVerw() : 0.0);
            constructie->SetRedFactorKoel(aangrenzend != nullptr ? aangrenzend->GetRedFactorKoel() : 0.0);
        }
    }
}

// ---- Step 18 ----

void BerekenRedFactorZone(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    for (TEpwZone *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        // A heated zone takes over the factor of the largest AOS zone it borders, for use when its
        // ventilation air is drawn through that space. On equal areas the first stays. Unlike
        // GrootsteAOS, this choice does not pass over an AOS zone without floor area.
        const TEpwZone *aos = nullptr;
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            if (!uitgebreid || !IsAOSGrens(project, *constructie))
                continue;
            const TEpwZone *kandidaat = BegrensdeZone(project, *constructie);
            if (aos == nullptr || kandidaat->GetAg() > aos->GetAg())
                aos = kandidaat;
        }
        // This replaces the 0 that the previous step wrote for heated zones, so the two steps
        // cannot change places. In the lump-sum method no candidate is accepted and the factor
        // remains 0.
        zone->SetRedFactorVerw(aos != nullptr ? aos->GetRedFactorVerw() : 0.0);
        zone->SetRedFactorKoel(aos != nullptr ? aos->GetRedFactorKoel() : 0.0);
    }
}

// ---- Step 19 ----

void BerekenHU(TEpwProjectData &project)
{
    const bool uitgebreid = Uitgebreid(project);
    for (TEpwZone *zone : Zones(project)) {
        const auto constructies = Constructies(*zone);
        double verw = 0.0;
        double koel = 0.0;
        for (TEpwScheidingsconstructieData *constructie : constructies) {
            if (!uitgebreid) {
                constructie->SetHUverw(0);
                constructie->SetHUkoel(0);
            } else if (IsVerwarmd(*zone)) {
                // HU is the loss through the neighbouring space: LD 8 and LS 0.5 behind a factor
                // of 0.75 give 6.375 W/K. The sum over the zone replaces the surfaces that
                // BerekenLD and BerekenLS left out of their totals.
                const TEpwZone *aangrenzend = AangrenzendeZone(project, *constructie);
                const double ld = constructie->GetLD();
                constructie->SetHUverw(aangrenzend != nullptr
                                           ? (ld + constructie->GetLSverw()) * aangrenzend->GetRedFactorVerw()
                                           : 0.0);
                constructie->SetHUkoel(aangrenzend != nullptr
                                           ? (ld + constructie->GetLSkoel()) * aangrenzend->GetRedFactorKoel()
                                           : 0.0);
            }
            verw += constructie->GetHUverw();
            koel += constructie->GetHUkoel();
        }
        zone->SetHUverw(uitgebreid ? verw : 0.0);
        zone->SetHUkoel(uitgebreid ? koel : 0.0);
    }
}

// ---- Step 20 ----

void BerekenQT(TEpwProjectData &project)
{
    // Takes a specific loss and returns the function of the month that ZetMaanden asks for, so
    // constructions and zones share one formula. The specific loss is captured by value, which
    // keeps the returned function valid after this call. A month warmer than 18 degrees gives a
    // negative loss; it is not cut off here.
    auto verw = [](double ht) {
        return [ht](int m) { return ht * (kTiVerw - GetThetaE(m)) * MaandLengte(m); };
    };
    auto koel = [](double ht) {
        return [ht](int m) { return ht * (kTiKoel - GetThetaE(m)) * MaandLengte(m); };
    };
    for (TEpwZone *zone : Zones(project)) {
        for (TEpwScheidingsconstructieData *c : Constructies(*zone)) {
            // The constructions get their own totals and monthly losses for every zone, heated or
            // not.
            c->SetHTverw(c->GetLD() + c->GetLSverw() + c->GetHUverw());
            c->SetHTkoel(c->GetLD() + c->GetLSkoel() + c->GetHUkoel());
            ZetMaanden(*c, &TEpwScheidingsconstructieData::SetQTVerw, verw(c->GetHTverw()));
            ZetMaanden(*c, &TEpwScheidingsconstructieData::SetQTKoel, koel(c->GetHTkoel()));
        }
        // The zone total is built from the zone's own sums, not from the constructions. In the
        // detailed method LD and LS lack the surfaces to AOR and AOS zones, and HU adds those back
        // at their reduced weight.
        zone->SetHTVerw(zone->GetLD() + zone->GetLSverw() + zone->GetHUverw());
        zone->SetHTKoel(zone->GetLD() + zone->GetLSkoel() + zone->GetHUkoel());
        // The specific losses above are stored for any zone, but the monthly losses of an unheated
        // zone or one without floor area are set to 0. Later sums over all zones then need no
        // further test.
        if (IsVerwarmdMetOppervlak(*zone)) {
            ZetMaanden(*zone, &TEpwZone::SetQTVerw, verw(zone->GetHTVerw()));
            ZetMaanden(*zone, &TEpwZone::SetQTKoel, koel(zone->GetHTKoel()));
        } else {
            ZetNul(*zone, &TEpwZone::SetQTVerw);
            ZetNul(*zone, &TEpwZone::SetQTKoel);
        }
    }
}

// =========================================================================================================
// Solar and internal heat gains.

namespace {

// The table orientation (1..10) of a window: 8.110's shading tables hold the surfaces facing down at
// orientation 1, so a window facing down is shaded there.
int SchaduwOrientatie(int orientatie)
{
    return orientatie + 1 == 10 ? 1 : orientatie + 1;
}

// ZTA counts from 0.001.
double TellendeZTA(const TEpwTransparantDeel &raam)
{
    return raam.GetZTA() >= 0.001 ? raam.GetZTA() : 0.0;
}

} // namespace

// ---- Step 7 ----

void BerekenRamenBeschaduwing(TEpwProjectData &project)
{
    for (const TEpwZone *zone : Zones(project)) {
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            int orientatie = 0;
            // Windows behind other boundaries keep whatever factors they had. That does not affect
            // the gains, because BerekenZonwinst sets those of such windows to 0 without reading
            // the factors.
            if (!NeemtZonDeel(project, *constructie, orientatie))
                continue;
            for (TEpwTransparantDeel *raam : Items(constructie->GetTranspDelen())) {
                const TSchaduwHoeken overstek = {raam->GetOverstek1(), raam->GetOverstek2(),
                                                 raam->GetOverstek3(), raam->GetOverstek4()};
                const TSchaduwHoeken belemmering = {raam->GetBelemmering1(), raam->GetBelemmering2(),
                                                    raam->GetBelemmering3(), raam->GetBelemmering4()};
                const int tabel = SchaduwOrientatie(orientatie);
                // The same angles give two factors, one for cooling and one for heating. Both take
                // the table orientation, which differs from the code used for the irradiation when
                // a window faces down.
                raam->SetRkoel(CalcSchaduwfactorKoel(raam->GetBeschaduwing(), belemmering, overstek, tabel,
                                                     raam->GetHelling()));
                raam->SetRverw(CalcSchaduwfactorVerw(raam->GetBeschaduwing(), belemmering, overstek, tabel,
                                                     raam->GetHelling()));
            }
        }
    }
}

// ---- Step 8 ----

void BerekenQint(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        // A zone that is unheated or has no area enters as 0 m², so the array is filled with zeros
        // by the same line. A zone of 100 m² counts with a steady 600 W.
        const double ag = IsVerwarmdMetOppervlak(*zone) ? zone->GetAg() : 0.0;
        // 6 W per m² over the month.
        ZetMaanden(*zone, &TEpwZone::SetQint, [ag](int m) { return ag * 6 * MaandLengte(m); });
    }
}

// ---- Steps 9 and 10 ----

namespace {

// The solar gains of every window (by `raamWinst` for a window that takes part, with its orientation code,
// else 0), summed per construction and per zone.
template <class RaamWinst>
void BerekenZonwinst(TEpwProjectData &project, void (TEpwTransparantDeel::*zetRaam)(int, double),
                     double (TEpwTransparantDeel::*leesRaam)(int) const,
                     void (TEpwScheidingsconstructieData::*zetConstructie)(int, double),
                     double (TEpwScheidingsconstructieData::*leesConstructie)(int) const,
                     void (TEpwZone::*zetZone)(int, double), RaamWinst raamWinst)
{
    // The sums run from the inside out: first the windows, then the construction, then the zone,
    // each reading what the level below has just stored. The pointers to setters and getters let
    // heating and cooling share this loop. Unheated zones take part as well, since the sun in a
    // sunspace is needed for its reduction factor.
    for (TEpwZone *zone : Zones(project)) {
        const auto constructies = Constructies(*zone);
        for (TEpwScheidingsconstructieData *constructie : constructies) {
            int orientatie = 0;
            // orientatie runs from 0 to 9 and is passed on with 1 added, as the irradiation tables
            // count from 1. For a window that takes no part it is not used.
            const bool neemtDeel = NeemtZonDeel(project, *constructie, orientatie);
            const auto ramen = Items(constructie->GetTranspDelen());
            for (TEpwTransparantDeel *raam : ramen) {
                if (neemtDeel)
                    raamWinst(*raam, orientatie + 1);
                else
                    ZetNul(*raam, zetRaam);
            }
            ZetSom(*constructie, zetConstructie, ramen, leesRaam);
        }
        ZetSom(*zone, zetZone, constructies, leesConstructie);
    }
}

} // namespace

void BerekenQzonVerw(TEpwProjectData &project)
{
    BerekenZonwinst(project, &TEpwTransparantDeel::SetQzonVerw, &TEpwTransparantDeel::GetQzonVerw,
                    &TEpwScheidingsconstructieData::SetQzonVerw, &TEpwScheidingsconstructieData::GetQzonVerw,
                    &TEpwZone::SetQzonVerw, [](TEpwTransparantDeel &raam, int code) {
                        raam.SetZTAverw(TellendeZTA(raam));
                        // The factor is the area of open, unshaded glass that would let in the
                        // same sun: 4 m² with a frame share of 0.25, ZTA 0.6 and shading factor
                        // 0.9 gives 0.75 x 0.6 x 0.9 x 4 = 1.62 m². It is the same for each month,
                        // so it is worked out once.
                        const double factor =
                            (1 - raam.GetFKozijn()) * raam.GetZTAverw() * raam.GetRverw() * raam.GetA();
                        ZetMaanden(raam, &TEpwTransparantDeel::SetQzonVerw,
                                   [&](int m) { return factor * Instraling(m, code, raam.GetHelling()); });
                    });
}

void BerekenQzonKoel(TEpwProjectData &project)
{
    BerekenZonwinst(project, &TEpwTransparantDeel::SetQzonKoel, &TEpwTransparantDeel::GetQzonKoel,
                    &TEpwScheidingsconstructieData::SetQzonKoel, &TEpwScheidingsconstructieData::GetQzonKoel,
                    &TEpwZone::SetQzonKoel, [](TEpwTransparantDeel &raam, int code) {
                        // Sun protection of code 0 lets through 0.3 of the sun for the share of the time
                        // it counts as closed; any other code keeps the whole ZTA.
                        const double z = TellendeZTA(raam);
                        // With ZTA 0.6 and sun protection of code 0 the closed value is 0.18. When
                        // the orientation factor is 0.5, the mean becomes 0.6 x 0.5 + 0.18 x 0.5 =
                        // 0.39. Other codes make both values equal, so the orientation factor then
                        // has no effect.
                        const double beschermd = raam.GetZonwering() == 0 ? 0.3 * z : z;
                        const double f = Orientatiefactor(code, raam.GetHelling());
                        raam.SetZTAkoel(z * (1 - f) + beschermd * f);
                        // Cooling counts 1.1 times the sun that the same factors would give for
                        // heating.
                        const double factor =
                            (1 - raam.GetFKozijn()) * raam.GetZTAkoel() * raam.GetRkoel() * raam.GetA() * 1.1;
                        ZetMaanden(raam, &TEpwTransparantDeel::SetQzonKoel,
                                   [&](int m) { return factor * Instraling(m, code, raam.GetHelling()); });
                    });
}

// ---- Step 11 ----

void BerekenQwinst(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        // The yearly sum is built again from the monthly totals. The internal gain is the same in
        // both arrays; the solar part differs because cooling has its own shading factor and its
        // own ZTA.
        ZetMaanden(*zone, &TEpwZone::SetQWinstVerw,
                   [zone](int m) { return zone->GetQzonVerw(m) + zone->GetQint(m); });
        ZetMaanden(*zone, &TEpwZone::SetQWinstKoel,
                   [zone](int m) { return zone->GetQzonKoel(m) + zone->GetQint(m); });
    }
}

// =========================================================================================================
// Ventilation, the heat and cold demand and summer comfort.

namespace {

// Tap-water generators that draw air through a heat-pump boiler, and those among them whose entered air
// flow stands as it is.
bool IsWpBoiler(int32_t toestel)
{
    constexpr std::array<int32_t, 8> kCodes = {107, 108, 109, 112, 303, 304, 306, 309};
    return std::find(kCodes.begin(), kCodes.end(), toestel) != kCodes.end();
}

bool HoudtQvWp(int32_t toestel)
{
    // Both codes are also in the list of IsWpBoiler. They pass that test first and are then exempt
    // from the filling in and the lower limit of the air flow.
    return toestel == 112 || toestel == 309;
}

bool HeeftWpBoiler(const TEpwProjectData &project, const TEpwZone &zone)
{
    const TEpwVentilatieSysteem *systeem = SysteemVan(project, zone);
    return IsVerwarmd(zone) && systeem != nullptr && systeem->GetWpBoilerAanwezig();
}

bool IsZonneruimteVoorverwarming(int voorverwarming)
{
    // The codes that draw air through a sunspace, alone or together with another kind of
    // preheating. In BerekenVentilatieVerw these are the codes whose Nvik contains the reduction
    // factor of the zone.
    return voorverwarming == 2 || voorverwarming == 3 || voorverwarming == 5 || voorverwarming == 7;
}

double WtwRendement(int warmteterugwinning, double nwtw)
{
    // The caller stores the result as the system's Nwtw. Codes 0 to 5 therefore overwrite what was
    // entered, code 6 rounds it, and a higher code keeps it.
    switch (warmteterugwinning) {
    case 0:
        return 0;
    case 1:
        return 0.65;
    case 2:
    case 3:
        return 0.6;
    case 4:
        return 0.7;
    case 5:
        return 0.75;
    case 6:
        return RondAfOp005(nwtw);
    default:
        return nwtw;
    }
}

} // namespace

double Qv10Kar(const TEpwProjectData &project, const TEpwZone &zone)
{
    const TEpwInfiltratieData *data = project.GetInfiltratieData();
    // The source is either one figure for the whole dwelling or one per zone, by the chosen
    // method. When the chosen object is missing the figure is 0; the other object is not used in
    // its place.
    const TEpwInfiltratieZone *infiltratie = nullptr;
    if (data != nullptr && data->GetMethodeInfiltratieBepaling() == ibEpwWoning)
        infiltratie = data->GetInfiltratieWoning();
    else
        infiltratie = zone.GetInfiltratieZone();
    return infiltratie != nullptr ? infiltratie->GetQv10KarM2() : 0.0;
}

double TotaleToevoer(const TEpwProjectData &project, bool vast, double c1)
{
    const TEpwWarmtapwaterData *tapwater = project.GetWarmtapwatersystemen();
    // The air that heat-pump boilers draw beyond the normal ventilation is part of the supply, so
    // the sum starts with it even when no zone has a system.
    double som = tapwater != nullptr ? tapwater->GetQvOver() : 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        const TEpwVentilatieSysteem *systeem = SysteemVan(project, *zone);
        if (!IsVerwarmd(*zone) || systeem == nullptr)
            continue;
        const double ag = zone->GetAg();
        // The flow of a zone is infiltration plus basic ventilation, with a lower limit. For 100
        // m² and a Qv10 of 0.4 this is 5.2 + 47 = 52.2. Balanced ventilation keeps 52.2, as its
        // limit is 52; other kinds are raised to 60. The reduction c1 comes from the zone that
        // asks and is applied to each zone in the sum.
        const double d = 0.13 * Qv10Kar(project, *zone) * ag + (0.47 - c1) * ag;
        // With `vast` the balanced case loses its lower limit of 0.52 and counts like the others.
        // The shell indicators ask for that, as they compare dwellings with one fixed kind of
        // ventilation.
        const bool gebalanceerd = !vast && systeem->GetVentilatievoorziening() == 3;
        som += std::max(gebalanceerd ? 0.52 * ag : 0.6 * ag, d);
    }
    return som;
}

// ---- Step 3 ----

void BerekenQvWp(TEpwProjectData &project)
{
    const std::vector<TEpwZone *> zones = Zones(project);
    double a = 0.0;
    // This is the heated area whose ventilation system has a heat-pump boiler. It sets the air
    // flow that is filled in below, and later the key by which the surplus is shared among the
    // zones.
    for (const TEpwZone *zone : zones) {
        if (HeeftWpBoiler(project, *zone))
            a += zone->GetAg();
    }
    TEpwWarmtapwaterData *tapwater = project.GetWarmtapwatersystemen();
    double qvOver = 0.0;
    if (tapwater != nullptr) {
        double qvWp = 0.0;
        for (TEpwWarmtapwaterInstallatie *installatie : Items(tapwater)) {
            const int32_t toestel = installatie->GetOpwekkingstoestel();
            if (!IsWpBoiler(toestel)) {
                installatie->SetQvWp(0);
            } else if (!HoudtQvWp(toestel)) {
                // An empty flow is filled in from the area: 120 m² gives 52.8, while 80 m² would
                // give 35.2 and is raised to 44. An entered flow below 44 is raised as well,
                // except for code 108. The result is written to the installation, so the next
                // calculation finds it as if it had been entered.
                if (OngeveerNul(installatie->GetQvWp()))
                    installatie->SetQvWp(std::max(0.44 * a, 44.0));
                if (installatie->GetQvWp() < 44 && toestel != 108)
                    installatie->SetQvWp(44);
            }
            qvWp += installatie->GetQvWp();
        }
        tapwater->SetQvWp(qvWp);
        const TEpwResultaten *resultaten = project.GetResultaten();
        const double agVerw = resultaten != nullptr ? resultaten->GetAgVerw() : 0.0;
        // The ventilation of the dwelling takes this much of the boilers' air itself.
        const double c = agVerw > 70 ? 0.36 * agVerw : 25.2;
        tapwater->SetQvOver(std::max(qvWp - c, 0.0));
        qvOver = tapwater->GetQvOver();
    }
    for (const TEpwZone *zone : zones) {
        TEpwVentilatie *ventilatie = zone->GetVentilatie();
        if (ventilatie == nullptr)
            continue;
        // The surplus is shared by floor area: a zone of 80 m² out of 120 m² gets 6.4 of the 9.6.
        // Zones without such a boiler get 0 written, and the test on the area keeps the division
        // from running on zero.
        ventilatie->SetQvOver(HeeftWpBoiler(project, *zone) && a > 0 ? qvOver * zone->GetAg() / a : 0.0);
    }
}

// ---- Step 21 ----

void KoppelVentilatiesystemen(TEpwProjectData &project)
{
    const std::vector<TEpwZone *> zones = Zones(project);
    const auto systemen = Items(project.GetVentilatieSystemen());
    for (TEpwZone *zone : zones) {
        // A heated zone that names no existing system is given the first in the list, and the
        // choice is stored in the tree. With an empty list it stays without one, and the last loop
        // then sets its link to 0.
        if (IsVerwarmd(*zone) && SysteemVan(project, *zone) == nullptr && !systemen.empty())
            zone->SetGebruikVentilatieSysteem(ReferentieVan(*systemen.front()));
    }
    const bool forfaitair = !Uitgebreid(project);
    for (TEpwVentilatieSysteem *systeem : systemen) {
        const bool gebalanceerd = systeem->GetVentilatievoorziening() == 3;
        // Heat recovery needs supply and exhaust through one unit, which kind 3 has. The code is
        // cleared before the efficiency is derived from it, so Nwtw becomes 0 for the other kinds.
        if (!gebalanceerd)
            systeem->SetWarmteterugwinning(0);
        // In the lump-sum method zones have no reduction factor, so these sunspace codes are
        // replaced. An unbalanced system goes to code 1; a balanced one with code 7 and a recovery
        // efficiency goes to 6, which combines the entered air temperature with the recovery.
        if (forfaitair) {
            if (!gebalanceerd && IsZonneruimteVoorverwarming(systeem->GetVoorverwarmingLucht()))
                systeem->SetVoorverwarmingLucht(1);
            else if (gebalanceerd && systeem->GetVoorverwarmingLucht() == 7 && systeem->GetNwtw() > 0)
                systeem->SetVoorverwarmingLucht(6);
        }
        systeem->SetNwtw(WtwRendement(systeem->GetWarmteterugwinning(), systeem->GetNwtw()));
    }
    for (TEpwZone *zone : zones) {
        const TEpwVentilatieSysteem *systeem = SysteemVan(project, *zone);
        if (!IsVerwarmd(*zone) || systeem == nullptr) {
            // Unheated zones and zones without a system lose their link, so later sums over a
            // system do not meet them.
            zone->SetGebruikVentilatieSysteem(0);
            continue;
        }
        TEpwVentilatie *v = zone->GetVentilatie();
        if (v == nullptr)
            continue;
        // The zone gets its own copy of the system's settings. The next step may change that copy
        // for one zone, for example by switching off its preheating, without touching the system
        // or the other zones on it.
        v->SetVentilatievoorziening(systeem->GetVentilatievoorziening());
        v->SetWarmteterugwinning(systeem->GetWarmteterugwinning());
        v->SetNwtw(systeem->GetNwtw());
        v->SetVoorverwarmingLucht(systeem->GetVoorverwarmingLucht());
        v->SetTemperatuurLucht(systeem->GetTemperatuurLucht());
        v->SetUitschakelingBewoners(systeem->GetUitschakelingBewoners());
        v->SetToevoerInZomer(systeem->GetToevoerInZomer());
        v->SetBypassAanwezig(systeem->GetBypassAanwezig());
        const double agSysteem = AgVanVentilatiesysteem(project, systeem);
        // The preheated air of the system is divided by floor area: 90 over zones of 60 and 30 m²
        // gives 60 and 30. BerekenVentilatieVerw later stores the sum of the zones back in the
        // system.
        v->SetQvik(agSysteem > 0 ? systeem->GetQvik() * zone->GetAg() / agSysteem : 0.0);
        v->SetNvik(systeem->GetNvik());
        v->SetKeuzeVentilatorForfaitair(systeem->GetTypeVentilator());
    }
}

// ---- Step 22 ----

void BerekenVentilatieVerw(TEpwProjectData &project)
{
    const std::vector<TEpwZone *> zones = Zones(project);
    for (TEpwZone *zone : zones) {
        TEpwVentilatie *v = zone->GetVentilatie();
        if (!IsVerwarmd(*zone) || v == nullptr)
            continue;
        const double ag = zone->GetAg();
        const int voorziening = v->GetVentilatievoorziening();
        v->SetQv10(Qv10Kar(project, *zone));
        // Kind 4 lowers the basic ventilation by 0.04 per m². The value is used three times below:
        // in the total supply, in the natural flow and in the lower limit.
        v->SetC1(voorziening == 4 ? 0.04 : 0.0);
        const double c1 = v->GetC1();
        // The mechanical flow for 100 m² is 36, or 26 for balanced ventilation when
        // UitschakelingBewoners is 0. That case must be tested before the general range, which
        // also contains kind 3. A kind outside 0 to 4 leaves the flow unchanged.
        if (voorziening == 0)
            v->SetQvVerwMech(0);
        else if (voorziening == 3 && v->GetUitschakelingBewoners() == 0)
            v->SetQvVerwMech(0.26 * ag);
        else if (voorziening >= 1 && voorziening <= 4)
            v->SetQvVerwMech(0.36 * ag);

        // Only the largest heated zone behind a sunspace takes its air from there; equal ones all do.
        const int voorverwarming = v->GetVoorverwarmingLucht();
        if (voorverwarming == 2 || voorverwarming == 3) {
            const int32_t aos = GrootsteAOS(project, *zone);
            const bool groter = std::any_of(zones.begin(), zones.end(), [&](const TEpwZone *ander) {
                return ander != zone && IsVerwarmd(*ander) && GrootsteAOS(project, *ander) == aos &&
                       GreaterWithin(ander->GetAg(), ag, kTolerantie);
            });
            // Without a sunspace that has a floor area, or with a larger heated zone behind the
            // same one, the zone's own copy is set to no preheating. The first case of the switch
            // then clears its flow and efficiency.
            if (aos == 0 || groter)
                v->SetVoorverwarmingLucht(0);
        }

        // c is the share of the step from 5 to 18 degrees that the air has already made: 18
        // degrees gives 1 and 11.5 degrees gives 0.5. r is the corresponding share for air from
        // the sunspace, so a reduction factor of 0.49 gives 0.51.
        const double c = (v->GetTemperatuurLucht() - 5) / 13;
        const double r = 1 - zone->GetRedFactorVerw();
        const double nwtw = v->GetNwtw();
        // Each code sets the share of the heat saved, Nvik, and some also set the air flow it
        // applies to, Qvik. Codes 1 and 5 to 7 keep the flow that came from the system.
        switch (v->GetVoorverwarmingLucht()) {
        case 0:
            v->SetQvik(0);
            v->SetNvik(0);
            break;
        case 1:
            v->SetNvik(c);
            break;
        case 2:
            // The sunspace supplies a fixed part of the air of the whole dwelling, not just of
            // this zone: 0.2 for code 2 and 0.45 for code 3. This fits the rule above that one
            // zone, the largest, takes the air from it.
            v->SetQvik(0.2 * TotaleToevoer(project, false, c1));
            v->SetNvik(r);
            break;
        case 3:
            v->SetQvik(0.45 * TotaleToevoer(project, false, c1));
            v->SetNvik(r);
            break;
        case 4:
            v->SetQvik(v->GetQvVerwMech());
            v->SetNvik(nwtw);
            break;
        case 5:
            // Two kinds of preheating in a row: the second works on what the first left. With
            // shares of 0.5 and 0.4 the result is 0.5 + 0.4 - 0.2 = 0.7, and it cannot pass 1
            // while both shares are at most 1. Codes 6 and 7 combine their pairs in the same way.
            v->SetNvik(c + r - c * r);
            break;
        case 6:
            v->SetNvik(c + nwtw - c * nwtw);
            break;
        case 7:
            v->SetNvik(r + nwtw - r * nwtw);
            break;
        default: // 8 and others keep what the system gave
            break;
        }

        // The natural flow is what basic ventilation and infiltration need beyond the mechanical
        // flow. For 100 m², kind 1 and a Qv10 of 1.0 this is 47 - 36 + 13 = 24. It can be negative
        // for a tight zone; the lower limit that follows is applied to the sum of both flows and
        // catches that.
        v->SetQvVerwNat((0.47 - c1) * ag - v->GetQvVerwMech() + 0.13 * v->GetQv10() * ag);
        const double minimum = voorziening == 3 ? 0.52 * ag : (0.6 - c1) * ag;
        v->SetQvVerw(std::max(v->GetQvVerwMech() + v->GetQvVerwNat(), minimum) + v->GetQvOver());
        // A balanced zone of 100 m² with a total flow of 60, of which 36 passes a recovery of
        // 0.75, gives 1.2 x (60 - 27) = 39.6 W/K. Without recovery it would be 72. The result is
        // held at zero when the preheated air outweighs the flow.
        zone->SetHVVerw(std::max(0.0, 1.2 * (v->GetQvVerw() - v->GetQvik() * v->GetNvik())));
    }
    // The systems are updated after all zones are done, because one system can serve several. The
    // flows are added, while the highest share stands for the whole system. A system without
    // heated zones ends with 0 for both.
    for (TEpwVentilatieSysteem *systeem : Items(project.GetVentilatieSystemen())) {
        const int32_t referentie = ReferentieVan(*systeem);
        double qvik = 0.0;
        double nvik = 0.0;
        for (const TEpwZone *zone : zones) {
            const TEpwVentilatie *v = zone->GetVentilatie();
            if (!IsVerwarmd(*zone) || v == nullptr || zone->GetGebruikVentilatieSysteem() != referentie)
                continue;
            qvik += v->GetQvik();
            nvik = std::max(nvik, v->GetNvik());
        }
        systeem->SetQvik(qvik);
        systeem->SetNvik(nvik);
    }
}

// ---- Step 23 ----

void BerekenVentilatieKoel(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        TEpwVentilatie *v = zone->GetVentilatie();
        if (!IsVerwarmd(*zone) || v == nullptr)
            continue;
        const double ag = zone->GetAg();
        const int voorziening = v->GetVentilatievoorziening();
        // In summer the total is 1.2 per m² whatever the kind, split into a mechanical part of
        // 0.36 and a natural rest. The exception is a balanced system with ToevoerInZomer set:
        // there the mechanical flow comes on top, which makes 1.56 per m².
        if (voorziening == 0) {
            v->SetQvKoelMech(0);
            v->SetQvKoelNat(1.2 * ag);
        } else if (voorziening == 1 || voorziening == 2 || voorziening == 4) {
            v->SetQvKoelMech(0.36 * ag);
            v->SetQvKoelNat(1.2 * ag - v->GetQvKoelMech());
        } else if (voorziening == 3) {
            v->SetQvKoelMech(0.36 * ag);
            v->SetQvKoelNat(v->GetToevoerInZomer() != 0 ? 1.2 * ag : 1.2 * ag - v->GetQvKoelMech());
        }
        // NvKoel is the share of the outside heat or cold that recovery still passes on in summer.
        // Without a balanced system or with code 0 it is 0, code 1 takes half of the recovery
        // efficiency and code 2 the whole.
        if (voorziening != 3 || v->GetBypassAanwezig() == 0)
            v->SetNvKoel(0);
        else if (v->GetBypassAanwezig() == 1)
            v->SetNvKoel(0.5 * v->GetNwtw());
        else if (v->GetBypassAanwezig() == 2)
            v->SetNvKoel(v->GetNwtw());
        v->SetQvKoel(v->GetQvKoelMech() + v->GetQvKoelNat());
        // Recovery counts when the zone has some kind of preheating. For 100 m² with a recovery of
        // 0.75 and code 1, the mechanical 36 is lowered by 0.375 of itself: 1.2 x (120 - 13.5) =
        // 127.8 W/K.
        const double hv = v->GetVoorverwarmingLucht() != 0
                              ? 1.2 * (v->GetQvKoel() - v->GetQvKoelMech() * v->GetNvKoel())
                              : 1.2 * v->GetQvKoel();
        zone->SetHVKoel(std::max(hv, 0.0));
    }
}

// ---- Step 24 ----

void BerekenQV(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        // Zones without a heat balance get zeros in all four arrays. The utilisation and demand
        // steps then find no loss and give no demand.
        if (!IsVerwarmdMetOppervlak(*zone)) {
            ZetNul(*zone, &TEpwZone::SetQVVerw);
            ZetNul(*zone, &TEpwZone::SetQVerliesVerw);
            ZetNul(*zone, &TEpwZone::SetQVKoel);
            ZetNul(*zone, &TEpwZone::SetQVerliesKoel);
            continue;
        }
        const double hvVerw = zone->GetHVVerw();
        const double hvKoel = zone->GetHVKoel();
        ZetMaanden(*zone, &TEpwZone::SetQVVerw,
                   [&](int m) { return MaandLengte(m) * hvVerw * (kTiVerw - GetThetaE(m)); });
        // The total loss reads the ventilation loss that was stored just before and the
        // transmission loss of BerekenQT, so this call cannot move up. The same holds for the
        // cooling pair below.
        ZetMaanden(*zone, &TEpwZone::SetQVerliesVerw,
                   [&](int m) { return zone->GetQVVerw(m) + zone->GetQTVerw(m); });
        ZetMaanden(*zone, &TEpwZone::SetQVKoel,
                   [&](int m) { return hvKoel * (kTiKoel - GetThetaE(m)) * MaandLengte(m); });
        ZetMaanden(*zone, &TEpwZone::SetQVerliesKoel,
                   [&](int m) { return zone->GetQVKoel(m) + zone->GetQTKoel(m); });
    }
}

// ---- Step 25 ----

void BerekenBenuttingVerw(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        const bool rekent = IsVerwarmdMetOppervlak(*zone);
        for (int m = 1; m <= 12; ++m) {
            const double verlies = zone->GetQVerliesVerw(m);
            // A month without loss has no ratio. Both values become 0, and the demand formula then
            // yields 0 for heating.
            if (!rekent || OngeveerNul(verlies)) {
                zone->SetGammaVerw(m, 0);
                zone->SetNbVerw(m, 0);
                continue;
            }
            const double winst = zone->GetQWinstVerw(m);
            zone->SetGammaVerw(m, winst / verlies);
            zone->SetNbVerw(m, BenuttingVerw(winst, verlies, zone->GetAg()));
        }
    }
}

// ---- Step 26 ----

void BerekenBenuttingKoel(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        const bool rekent = IsVerwarmdMetOppervlak(*zone);
        const double h = zone->GetHVKoel() + zone->GetHTKoel();
        const TEpwCapaciteitZone *capaciteit = zone->GetCapaciteitZone();
        const double c = capaciteit != nullptr ? capaciteit->GetC() : 0.0;
        // The parameter grows with heat storage and falls with the losses: a capacity of 42000 and
        // 250 W/K give 168 x 0.0576 + 1 = 10.7. A higher value brings the utilisation closer to
        // the ideal. It is 0 for zones that take no part, where it is not used.
        zone->SetT_koude(rekent && h > 0 ? c / h * 0.0576 + 1 : 0.0);
        const double a = zone->GetT_koude();
        for (int m = 1; m <= 12; ++m) {
            const double verlies = zone->GetQVerliesKoel(m);
            if (!rekent || OngeveerNul(verlies)) {
                zone->SetGammaKoel(m, 0);
                zone->SetNbKoel(m, 0);
                continue;
            }
            // The same function as for heating is used, with the parameter of the zone instead of
            // the fixed 8.5. It now tells how much of the gains is carried off by the losses.
            const double gamma = zone->GetQWinstKoel(m) / verlies;
            zone->SetGammaKoel(m, gamma);
            zone->SetNbKoel(m, Benutting(gamma, a));
        }
    }
}

// ---- Steps 27 and 28 ----

void BerekenQbehVerw(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        if (!IsVerwarmd(*zone)) {
            ZetNul(*zone, &TEpwZone::SetQbehVerw);
            continue;
        }
        // The demand is the loss minus the usable gains: 5000 with gains of 2000 and a factor of
        // 0.98 gives 3040 MJ. It is held at zero month by month, so a warm month cannot make up
        // for a cold one in the yearly sum.
        ZetMaanden(*zone, &TEpwZone::SetQbehVerw, [zone](int m) {
            return std::max(0.0, zone->GetQVerliesVerw(m) - zone->GetNbVerw(m) * zone->GetQWinstVerw(m));
        });
    }
}

void BerekenQbehKoel(TEpwProjectData &project)
{
    for (TEpwZone *zone : Zones(project)) {
        if (!IsVerwarmd(*zone)) {
            ZetNul(*zone, &TEpwZone::SetQbehKoel);
            continue;
        }
        // Gains that the losses do not carry off have to be cooled away: 3000 MJ at a factor of
        // 0.8 leaves 600. In a month without loss the factor was set to 0, so the whole gain
        // becomes cooling demand.
        ZetMaanden(*zone, &TEpwZone::SetQbehKoel, [zone](int m) {
            return std::max(0.0, (1 - zone->GetNbKoel(m)) * zone->GetQWinstKoel(m));
        });
    }
}

// ---- Step 46 ----

void BerekenTOjuli(TEpwProjectData &project)
{
    constexpr int kJuli = 7;
    for (TEpwZone *zone : Zones(project)) {
        const double h = zone->GetHVKoel() + zone->GetHTKoel();
        // The cooling demand of July is divided by the specific loss and the length of the month,
        // which gives a temperature difference. It describes how far the zone would heat up when
        // nothing cools it. Unheated zones and zones without losses get 0.
        zone->SetTOjuli(IsVerwarmd(*zone) && h > 0 ? zone->GetQbehKoel(kJuli) / (h * MaandLengte(kJuli))
                                                   : 0.0);
    }
}

// ---- Step 47 ----

void BerekenQzomComf(TEpwProjectData &project)
{
    const TEpwKoelingData *koeling = project.GetKoeling();
    const bool vrijeKoeling = koeling != nullptr && koeling->GetVrijeKoeling();
    const bool geenKoelsysteem = koeling == nullptr || koeling->GetTypeKoelsysteem() == 0;
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        // The divisor turns cooling demand into energy, and the higher one, for a zone that uses
        // free cooling, makes the charge smaller: 1170 MJ becomes 1000 with 1.17 and 300 with 3.9.
        const double f = vrijeKoeling && zone->GetGebruikKoeling() ? 3.9 : 1.17;
        zone->SetQzomComf(0);
        zone->SetFzomComf(0);
        // This energy is charged to zones that get no active cooling. A zone with cooling and a
        // cooling system is charged in BerekenKoeling instead, so no zone pays for the same demand
        // twice. Both values were set to 0 first for that reason.
        if (IsVerwarmd(*zone) && (!zone->GetGebruikKoeling() || geenKoelsysteem)) {
            zone->SetFzomComf(f);
            zone->SetQzomComf(zone->GetQbehKoel(0) / f);
        }
        som += zone->GetQzomComf();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQzomComf(som);
}

// =========================================================================================================
// Heating installations, solar collectors, auxiliary energy and hot tap water (steps 29 to 42).

namespace {

std::vector<TEpwVerwarmingsInstallatie *> Verwarmingen(const TEpwProjectData &project)
{
    return Items(project.GetVerwarmingssystemen());
}

std::vector<TEpwWarmtapwaterInstallatie *> Tapwatersystemen(const TEpwProjectData &project)
{
    return Items(project.GetWarmtapwatersystemen());
}

std::vector<TEpwZonnecollector *> Collectoren(const TEpwProjectData &project)
{
    return Items(project.GetZonnecollectoren());
}

// The installation that a reference names; nullptr for 0 and for a reference that names none, so a
// collector or zone naming a missing installation calculates as one naming none.
TEpwVerwarmingsInstallatie *VerwarmingVan(const TEpwProjectData &project, int32_t referentie)
{
    const TEpwVerwarmingData *lijst = project.GetVerwarmingssystemen();
    return referentie != 0 && lijst != nullptr ? lijst->GetItemsRef(referentie) : nullptr;
}

TEpwWarmtapwaterInstallatie *TapwaterVan(const TEpwProjectData &project, int32_t referentie)
{
    const TEpwWarmtapwaterData *lijst = project.GetWarmtapwatersystemen();
    return referentie != 0 && lijst != nullptr ? lijst->GetItemsRef(referentie) : nullptr;
}

// The appliance kind of the preferred generator; 0 when the stream left it out.
int ToestelVan(const TEpwVerwarmingsInstallatie &installatie)
{
    const TPreferentType *preferent = installatie.GetPreferent();
    return preferent != nullptr ? preferent->GetToestel() : 0;
}

int AanvoerTempVan(const TEpwVerwarmingsInstallatie &installatie)
{
    const TPreferentType *preferent = installatie.GetPreferent();
    return preferent != nullptr ? preferent->GetAanvoerTemp() : 0;
}

bool InBereik(int x, int van, int tot)
{
    return x >= van && x <= tot;
}

// An efficiency rounded down to a multiple of 0.025, keeping an exact multiple that arithmetic left just
// below.
double AfNaar0025(double x)
{
    // A value of 0.858 becomes 34.32 steps, cut to 34, which is 0.85. The small addition matters
    // for a value such as 0.7, whose product with 40 may come out just under 28. It also means
    // that rounding a rounded value again changes nothing.
    return std::trunc(x * 40 + 0.0001) * 0.025;
}

// The collective appliances whose delivery set or distribution serves tap water: 5 and 8 to 13.
bool IsCollectiefLeverend(int toestel)
{
    return toestel == 5 || InBereik(toestel, 8, 13);
}

// The heat arrives at a high supply temperature: cogeneration, external delivery, or 5 or 13 of class 2.
bool IsHogeAanvoer(const TEpwVerwarmingsInstallatie &installatie)
{
    const int toestel = ToestelVan(installatie);
    return InBereik(toestel, 9, 12) || ((toestel == 5 || toestel == 13) && AanvoerTempVan(installatie) == 2);
}

// An additional generator code of a whole hundred (200, 400, 600) means there is none.
bool HeeftAdditioneel(const TEpwWarmtapwaterInstallatie &installatie)
{
    return installatie.GetAdditioneeltoestel() % 100 != 0;
}

TEpwWarmtapwaterBepaling TapMethode(const TEpwProjectData &project)
{
    // A project without a hot-water list counts by connection points.
    const TEpwWarmtapwaterData *lijst = project.GetWarmtapwatersystemen();
    return lijst != nullptr ? lijst->GetMethodeWarmwaterBepaling() : wbEpwAansluitpunten;
}

// Gross demand over caught solar energy of a tap-water installation; 0 without one or without energy.
double TapVerhouding(const TEpwWarmtapwaterInstallatie *installatie)
{
    if (installatie == nullptr || installatie->GetQzeTapOpv() <= 0)
        return 0.0;
    return installatie->GetQwbBrutoTap() / installatie->GetQzeTapOpv();
}

bool HeeftGeenBadkamer(const TEpwProjectData &project, const TEpwWarmtapwaterInstallatie &installatie)
{
    return TapMethode(project) == wbEpwOppervlak ? OngeveerNul(installatie.GetOppervlakBadr())
                                                 : installatie.GetAantalAansluitpuntenBadr() == 0;
}

} // namespace

// ---- Step 29 ----

void BerekenQbehTap(TEpwProjectData &project)
{
    constexpr double kTapPerM2 = 68.0; // MJ per m² a year
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        // The demand follows from the floor area alone: 100 m² gives 6800 MJ a year. It is stored
        // per zone, but the total on the list is what BerekenNleidTap divides over the
        // installations.
        zone->SetQbehTap(IsVerwarmd(*zone) ? zone->GetAg() * kTapPerM2 : 0.0);
        som += zone->GetQbehTap();
    }
    if (TEpwWarmtapwaterData *lijst = project.GetWarmtapwatersystemen())
        lijst->SetQbehTap(som);
}

// ---- Step 30 ----

namespace {

// May to September are left out, the same months that the sunspace balance leaves out. Solar heat
// for space heating is counted in this season, while tap water uses the whole year.
constexpr std::array<int, 7> kStookseizoen{1, 2, 3, 4, 10, 11, 12};

template <class Collector> TSchaduwHoeken BelemmeringenVan(const Collector &c)
{
    return {c.GetBelemmering1(), c.GetBelemmering2(), c.GetBelemmering3(), c.GetBelemmering4()};
}

template <class Collector> TSchaduwHoeken OverstekkenVan(const Collector &c)
{
    return {c.GetOverstek1(), c.GetOverstek2(), c.GetOverstek3(), c.GetOverstek4()};
}

// The irradiation of a collector's plane over the whole year [MJ/m²].
double JaarInstraling(int code, double helling)
{
    double som = 0.0;
    for (int m = 1; m <= 12; ++m)
        som += Instraling(m, code, helling);
    return som;
}

} // namespace

void BerekenZonnecollectorOpvang(TEpwProjectData &project)
{
    // The catch per installation is built up by adding the collectors one by one. It has to start
    // at 0, or a second calculation would add to the first.
    for (TEpwVerwarmingsInstallatie *verwarming : Verwarmingen(project))
        verwarming->SetQzeVerwOpv(0);
    for (TEpwWarmtapwaterInstallatie *tap : Tapwatersystemen(project))
        tap->SetQzeTapOpv(0);
    for (TEpwZonnecollector *collector : Collectoren(project)) {
        const int code = collector->GetOrientatie() + 1;
        const double helling = collector->GetHelling();
        const TSchaduwHoeken belemmering = BelemmeringenVan(*collector);
        const TSchaduwHoeken overstek = OverstekkenVan(*collector);
        double stookseizoen = 0.0;
        // Orientation and slope alone decide this amount, in MJ per m²; area and shading follow
        // below.
        for (int m : kStookseizoen)
            stookseizoen += Instraling(m, code, helling);
        collector->SetQzonTotTap(JaarInstraling(code, helling));
        collector->SetQzonTotVerw(stookseizoen);

        collector->SetRzeVerw(
            GetSchaduwfactorVerw(collector->GetBeschaduwing(), belemmering, overstek, code, helling));
        collector->SetQzeVerwOpv(0);
        if (TEpwVerwarmingsInstallatie *verwarming =
                VerwarmingVan(project, collector->GetVerwarmingssysteem())) {
            // A collector tied to a heating installation that cannot take solar heat loses that
            // link. This changes the input in the tree, so the collector stays unlinked when the
            // installation is changed later.
            if (verwarming->CanEnterZonneCollector()) {
                collector->SetQzeVerwOpv(collector->GetRzeVerw() * collector->GetAze() * stookseizoen);
                verwarming->SetQzeVerwOpv(verwarming->GetQzeVerwOpv() + collector->GetQzeVerwOpv());
            } else {
                collector->SetVerwarmingssysteem(0);
            }
        }

        collector->SetRjaar(
            CalcSchaduwfactorJaar(collector->GetBeschaduwing(), belemmering, overstek, code, helling));
        collector->SetQzeTapOpv(0);
        if (TEpwWarmtapwaterInstallatie *tap = TapwaterVan(project, collector->GetWarmtapwatersysteem())) {
            // A collector may serve both purposes, and its full area then counts for each.
            // NzeVerwTabel makes up for this: its heating yield falls as the tap-water demand
            // rises against the caught energy.
            collector->SetQzeTapOpv(collector->GetRjaar() * collector->GetAze() * collector->GetQzonTotTap());
            tap->SetQzeTapOpv(tap->GetQzeTapOpv() + collector->GetQzeTapOpv());
        }
    }
}

// ---- Step 31 ----

namespace {

// No test on the kind of zone is needed, since BerekenQbehVerw stored zeros for unheated zones.
double QbehVerwVanInstallatie(const TEpwProjectData &project, int32_t referentie)
{
    double som = 0.0;
    for (const TEpwZone *zone : Zones(project))
        if (zone->GetGebruikVerwarmingsInstallatie() == referentie)
            som += zone->GetQbehVerw(0);
    return som;
}

double QbehKoelVanInstallatie(const TEpwProjectData &project, int32_t referentie)
{
    double som = 0.0;
    for (const TEpwZone *zone : Zones(project))
        if (zone->GetGebruikVerwarmingsInstallatie() == referentie)
            som += zone->GetQbehKoel(0);
    return som;
}

bool IsWarmtepompToestel(int toestel)
{
    return InBereik(toestel, 6, 8);
}

// The heat losses of pipes laid in detail [MJ]: per part the pipe figure times its length, times the
// temperature difference of shared and outside sections, with the factor of the pipe kind.
double Leidingverlies(double pAlg, double lAlg, double pInd, double lInd, double oGem, double oExtern,
                      double factor)
{
    // With 50 m at 0.3 and 20 m at 0.2 the pipes lose 19 per degree. At a difference of 25 degrees
    // and the factor 18.32 that makes 19 x 25 x 18.32 = 8702 MJ.
    return (pAlg * lAlg + pInd * lInd) * (oGem - oExtern) * factor;
}

double BerekenNafgifte(TEpwVerwarmingsInstallatie &installatie)
{
    const int toestel = ToestelVan(installatie);
    // An individual installation counts as metered even when the field says otherwise. Without
    // metering the residents share the cost, and the emission efficiency is fixed at 0.85 whatever
    // the kind of radiator.
    const bool bemeterd = IsIndividueel(installatie) || installatie.GetBemetering();
    double n = 1.0;
    // Appliances 1 to 3 can have one kind of heating body, so the field is corrected in the tree.
    // For 1 and 2 the efficiency stays 1. For 3 the corrected kind gives 0.95 further down, which
    // is why the correction comes first.
    if (toestel == 1 || toestel == 2) {
        installatie.SetTypeVerwarmingslichaam(3);
    } else {
        if (toestel == 3)
            installatie.SetTypeVerwarmingslichaam(3);
        if (!InBereik(toestel, 1, 13))
            n = 1.0;
        else if (!bemeterd)
            n = 0.85;
        else if (installatie.GetTypeVerwarmingslichaam() == 2)
            n = 0.975;
        else if (installatie.GetTypeVerwarmingslichaam() == 3)
            n = 0.95;
    }
    // A buffer vessel costs three hundredths, taken off rather than multiplied: 0.95 becomes 0.92.
    if (installatie.GetBuffervat())
        n = std::max(n - 0.03, 0.0);
    return n;
}

double BerekenNcircVerw(const TEpwVerwarmingsInstallatie &installatie, double q)
{
    if (IsIndividueel(installatie))
        return 1.0;
    const int toestel = ToestelVan(installatie);
    // A high supply temperature costs 5 percent. Heat pumps, appliance 12 and supply class 1 are
    // spared.
    const double e =
        IsWarmtepompToestel(toestel) || toestel == 12 || AanvoerTempVan(installatie) == 1 ? 1.0 : 0.95;
    // Without better data a fifth of the heat is lost in the circulation. Appliance 12 and
    // installations with Leidingen set lose nothing, and the detailed method replaces the fixed
    // figure for the appliances it knows.
    double f = 0.8;
    if (toestel == 12 || installatie.GetLeidingen()) {
        f = 1.0;
    } else if (installatie.GetMethodeNdistr() == mnvUitgebreid &&
               (toestel == 5 || toestel == 8 || toestel == 10 || toestel == 11 || toestel == 13)) {
        const double l = Leidingverlies(installatie.GetPcircAlg(), installatie.GetLcircAlg(),
                                        installatie.GetPcircInd(), installatie.GetLcircInd(),
                                        installatie.GetOcircGem(), installatie.GetOcircExtern(), 18.32);
        // A demand of 50000 MJ at an efficiency of 0.9025 needs 55402 MJ at the pipes. With 8702
        // MJ of pipe loss the factor is 55402 / 64104 = 0.864. Without any demand but with pipe
        // loss it becomes 0, and BerekenQwbBrutoVerw then skips the installation because its
        // system efficiency is 0.
        const double ne = installatie.GetNafgifteVerw() * e;
        if (OngeveerNul(l))
            f = 1.0;
        else if (!OngeveerNul(ne) && !OngeveerNul(q / ne + l))
            f = (q / ne) / (q / ne + l);
    }
    return e * f;
}

double BerekenNdistrVerw(const TEpwVerwarmingsInstallatie &installatie, double q)
{
    // Heat made in the building itself has no outside network to pay for.
    if (!installatie.GetLeveringOpAfstand())
        return 1.0;
    const int toestel = ToestelVan(installatie);
    if (installatie.GetMethodeNdistr() == mnvUitgebreid &&
        (toestel == 5 || toestel == 8 || toestel == 10 || toestel == 13)) {
        const double l = Leidingverlies(installatie.GetPwdAlg(), installatie.GetLwdAlg(),
                                        installatie.GetPwdInd(), installatie.GetLwdInd(),
                                        installatie.GetOwdGem(), installatie.GetOwdExtern(), 18.32);
        // The demand is first brought back to the point where the outside network ends, through
        // the emission and circulation efficiencies. Both must therefore be stored before this
        // function is called. If one is zero, or nothing flows, the network counts as without
        // loss.
        const double cn = installatie.GetNcircVerw() * installatie.GetNafgifteVerw();
        if (OngeveerNul(l) || OngeveerNul(cn) || OngeveerNul(q / cn + l))
            return 1.0;
        return (q / cn) / (q / cn + l);
    }
    // Without a delivery set per dwelling the network loses a quarter. With one it loses 10
    // percent for heat pumps and low supply temperature, and 15 percent otherwise.
    if (!installatie.GetAfleverset())
        return 0.75;
    return IsWarmtepompToestel(toestel) || AanvoerTempVan(installatie) == 1 ? 0.9 : 0.85;
}

} // namespace

bool IsIndividueel(const TEpwVerwarmingsInstallatie &installatie)
{
    const int toestel = ToestelVan(installatie);
    // Appliance 13 has no fixed nature, so the settings decide: it counts as individual when the
    // heat does not come from a distance, there is no delivery set and no metering, and Leidingen
    // is set. For the other appliances the code alone decides.
    if (toestel == 13)
        return !installatie.GetLeveringOpAfstand() && !installatie.GetAfleverset() &&
               !installatie.GetBemetering() && installatie.GetLeidingen();
    return InBereik(toestel, 1, 4) || toestel == 6 || toestel == 7;
}

void BerekenNsysVerw(TEpwProjectData &project)
{
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        // The three efficiencies build on each other. Circulation reads the stored emission
        // efficiency, and distribution reads both, so their order is fixed. An emission of 0.95
        // with a circulation of 0.76 and no network gives 0.722 for the system.
        const double q = QbehVerwVanInstallatie(project, ReferentieVan(*installatie));
        installatie->SetNafgifteVerw(BerekenNafgifte(*installatie));
        installatie->SetNcircVerw(BerekenNcircVerw(*installatie, q));
        installatie->SetNdistrVerw(BerekenNdistrVerw(*installatie, q));
        installatie->SetNsysVerw(RondAf(
            installatie->GetNcircVerw() * installatie->GetNafgifteVerw() * installatie->GetNdistrVerw(), 3));
    }
}

// ---- Step 32 ----

void BerekenQwbBrutoVerw(TEpwProjectData &project)
{
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project))
        installatie->SetQwbBrutoVerw(0);
    for (TEpwZone *zone : Zones(project)) {
        zone->SetQbehVerwBruto(0);
        TEpwVerwarmingsInstallatie *installatie =
            VerwarmingVan(project, zone->GetGebruikVerwarmingsInstallatie());
        // A system efficiency of 0 would be a divisor here, so the zone is skipped and keeps a
        // gross demand of 0.
        if (!IsVerwarmd(*zone) || zone->GetGebruikVerwarmingsInstallatie() <= 0 || installatie == nullptr ||
            installatie->GetNsysVerw() <= 0)
            continue;
        // The gross demand is what the generator has to deliver so that the zone gets its net
        // demand: 36100 MJ at 0.722 becomes 50000 MJ. The installation gathers this over its
        // zones.
        zone->SetQbehVerwBruto(zone->GetQbehVerw(0) / installatie->GetNsysVerw());
        installatie->SetQwbBrutoVerw(installatie->GetQwbBrutoVerw() + zone->GetQbehVerwBruto());
    }
}

// ---- Step 33 ----

namespace {

// The columns of both tables are the distance classes that Leidingrendement finds. The three rows
// of the kitchen table are the inner diameter classes 0, 1 and 2: a longer or wider pipe holds
// more water that cools after use, so the efficiency falls in both directions.
constexpr std::array<double, 8> kLeidingBadkamer{1.0, 0.95, 0.9, 0.86, 0.82, 0.78, 0.75, 0.72};
constexpr std::array<std::array<double, 8>, 3> kLeidingAanrecht{{
    {1.0, 0.86, 0.75, 0.67, 0.6, 0.55, 0.5, 0.46},
    {1.0, 0.79, 0.65, 0.55, 0.48, 0.43, 0.38, 0.35},
    {1.0, 0.69, 0.53, 0.43, 0.36, 0.31, 0.27, 0.24},
}};

// The distance class of a pipe: below 2 m, 4 m, ... 14 m, and 14 m or more.
double Leidingrendement(const std::array<double, 8> &rij, double afstand)
{
    // A pipe of 5 m falls in the third class, below 6 m, and gives 0.9 for a bathroom. A length on
    // a limit belongs to the next class, so exactly 2 m counts as longer than 2 m.
    for (int i = 0; i < 7; ++i)
        if (afstand < 2.0 * (i + 1))
            return rij[i];
    return rij[7];
}

// The installation's share of the kitchen or bathroom demand by the areas or connection points.
double Aandeel(double eigen, double som)
{
    // When no installation has an area or connection point entered, the sum is 0 and each share
    // becomes 0. That part of the demand is then assigned to none of them.
    return som > 0 ? eigen / som : 0.0;
}

double BerekenNleidTap(const TEpwProjectData &project, TEpwWarmtapwaterInstallatie &installatie)
{
    const bool forfaitair = installatie.GetLeidinglengtenForfaitair();
    installatie.SetNleidBadr(forfaitair ? 0.86
                                        : Leidingrendement(kLeidingBadkamer, installatie.GetAfstandBadr()));
    // The class is an index into the table of three rows below, so a value outside 0 to 2 is set
    // to the middle class. The correction is stored in the tree.
    if (installatie.GetAanrechtInwDiameter() > 2 || installatie.GetAanrechtInwDiameter() < 0)
        installatie.SetAanrechtInwDiameter(1);
    const int diameter = installatie.GetAanrechtInwDiameter();
    if (forfaitair)
        installatie.SetNleidAanr(diameter == 2 ? 0.36 : 0.48);
    else
        installatie.SetNleidAanr(Leidingrendement(kLeidingAanrecht[diameter], installatie.GetAfstandAanr()));

    double g = 1.0;
    double f = 1.0;
    const auto installaties = Tapwatersystemen(project);
    // A single installation serves all the demand, so its areas or connection points are not
    // looked at. With more than one the kitchen and bathroom shares are worked out separately,
    // since an installation may serve just one of the two.
    if (installaties.size() > 1) {
        const bool oppervlak = TapMethode(project) == wbEpwOppervlak;
        auto aanrecht = [oppervlak](const TEpwWarmtapwaterInstallatie &i) {
            return oppervlak ? i.GetOppervlakAanr() : double(i.GetAantalAansluitpuntenAanr());
        };
        auto badkamer = [oppervlak](const TEpwWarmtapwaterInstallatie &i) {
            return oppervlak ? i.GetOppervlakBadr() : double(i.GetAantalAansluitpuntenBadr());
        };
        double somAanrecht = 0.0;
        double somBadkamer = 0.0;
        for (const TEpwWarmtapwaterInstallatie *i : installaties) {
            somAanrecht += aanrecht(*i);
            somBadkamer += badkamer(*i);
        }
        g = Aandeel(aanrecht(installatie), somAanrecht);
        f = Aandeel(badkamer(installatie), somBadkamer);
    }
    // The list cannot be null here, because the installation being worked on comes from it.
    const double qbeh = project.GetWarmtapwatersystemen()->GetQbehTap();
    // A fifth of the demand goes to the kitchen and the rest to the bathroom: 6800 MJ splits into
    // 1360 and 5440 before the shares of the installations are applied.
    installatie.SetQwbTapAanr(qbeh * 0.2 * g);
    installatie.SetQwbTapBadr(qbeh * 0.8 * f);
    installatie.SetQwbTap(installatie.GetQwbTapAanr() + installatie.GetQwbTapBadr());

    if (installatie.GetNleidBadr() <= 0 || installatie.GetNleidAanr() <= 0)
        return 0.0;
    // The two pipes are combined by the heat they need at their start, not by a mean of their
    // efficiencies. With 0.86 and 0.48 this is 5440 / 0.86 + 1360 / 0.48 = 9159 MJ, so the whole
    // has an efficiency of 6800 / 9159 = 0.742.
    const double h = installatie.GetQwbTapBadr() / installatie.GetNleidBadr() +
                     installatie.GetQwbTapAanr() / installatie.GetNleidAanr();
    return h > 0 ? installatie.GetQwbTap() / h : 0.0;
}

// The last heating installation of the appliances 5 and 8 to 13 that passes a test; nullptr for none.
template <class Test>
const TEpwVerwarmingsInstallatie *LaatsteCollectieve(const TEpwProjectData &project, Test test)
{
    const TEpwVerwarmingsInstallatie *laatste = nullptr;
    for (const TEpwVerwarmingsInstallatie *v : Verwarmingen(project))
        if (IsCollectiefLeverend(ToestelVan(*v)) && test(*v))
            laatste = v;
    return laatste;
}

double BerekenNconvTap(const TEpwProjectData &project, const TEpwWarmtapwaterInstallatie &installatie)
{
    const TEpwVerwarmingData *verwarmingen = project.GetVerwarmingssystemen();
    // A heat exchanger lies in the path when heat reaches the dwelling through a delivery set.
    // Individual appliances, and projects in which no heating installation has such a set, lose
    // nothing here.
    if (installatie.GetToesteltype() == ttIndividueel || verwarmingen == nullptr ||
        !verwarmingen->HasAfleverset())
        return 1.0;
    const TEpwVerwarmingsInstallatie *levering =
        LaatsteCollectieve(project, [](const TEpwVerwarmingsInstallatie &v) { return v.GetAfleverset(); });
    return levering != nullptr && IsHogeAanvoer(*levering) ? 0.75 : 0.85;
}

double BerekenNcircTap(const TEpwWarmtapwaterInstallatie &installatie)
{
    const double a = installatie.GetNconvTap() * installatie.GetNleidTap();
    if (a <= 0)
        return 0.0;
    const double d = installatie.GetQwbTap() / a;
    // Each metre of circulation pipe loses 300 MJ a year. A need of 9159 MJ with 10 m of pipe
    // gives 9159 / 12159 = 0.753. Without demand the result is 0, or 0 by the guard when there is
    // no pipe either.
    const double c = d + installatie.GetLcirc() * 300;
    return c > 0 ? d / c : 0.0;
}

double BerekenNdistrTap(const TEpwProjectData &project, TEpwWarmtapwaterInstallatie &installatie)
{
    // The detailed method needs an outside network. It is allowed for generator codes from 300 on
    // and when some collective heating delivers at a distance; otherwise the field is set back to
    // the lump-sum method in the tree.
    bool opAfstand = false;
    for (const TEpwVerwarmingsInstallatie *v : Verwarmingen(project)) {
        const int toestel = ToestelVan(*v);
        if ((toestel == 5 || InBereik(toestel, 8, 11) || toestel == 13) && v->GetLeveringOpAfstand())
            opAfstand = true;
    }
    if (installatie.GetOpwekkingstoestel() < 300 || !opAfstand)
        installatie.SetBerekeningsMethode(bmForfaitair);

    if (installatie.GetBerekeningsMethode() == bmUitgebreid) {
        const double l = (installatie.GetPwdAlg() * installatie.GetLwdAlg() +
                          installatie.GetPwdInd() * installatie.GetLwdInd()) *
                         (installatie.GetOwdGem() - installatie.GetOwdExtern()) * 31.54;
        // The demand is brought back to the network through the three efficiencies in front of it,
        // which the caller has stored just before. When one of them is 0 the need counts as 0.
        const double c = installatie.GetNleidTap() * installatie.GetNconvTap() * installatie.GetNcircTap();
        const double d = c > 0 ? installatie.GetQwbTap() / c : 0.0;
        return d + l > 0 ? d / (d + l) : 0.0;
    }

    // A collective tap-water system looks at the last collective heating whatever its settings.
    // Other types look at the last one that has a delivery set.
    const bool collectief = installatie.GetToesteltype() == ttCollectief;
    const TEpwVerwarmingsInstallatie *levering =
        LaatsteCollectieve(project, [collectief](const TEpwVerwarmingsInstallatie &v) {
            return v.GetAfleverset() || collectief;
        });
    if (levering == nullptr)
        return 1.0;
    // The tests go from specific to general: a network with delivery sets first, then a collective
    // system without sets, and what remains loses nothing. Changing their order would give the
    // second case the figures of the first.
    if (levering->GetLeveringOpAfstand() && levering->GetAfleverset())
        return IsHogeAanvoer(*levering) ? 0.8 : 0.9;
    if (!levering->GetAfleverset() && collectief)
        return 0.75;
    return 1.0;
}

// Generator codes outside the hundreds of the installation's type fall back to the first of them.
void CorrigeerTapCodes(TEpwWarmtapwaterInstallatie &installatie)
{
    int eerste = 101; // main codes from here up to the next hundred, additional codes 100 higher
    switch (installatie.GetToesteltype()) {
    case ttIndividueel:
        eerste = 101;
        break;
    case ttCollectief:
        eerste = 301;
        break;
    case ttAfleverset:
        eerste = 501;
        break;
    }
    // A collective installation may have the main codes 301 to 399 and the additional codes 400 to
    // 499. An entered main code of 105 therefore becomes 301, and an additional code of 202
    // becomes 400, which means none. A delivery set never has an additional generator, so its code
    // is set to 600 each time.
    const int32_t toestel = installatie.GetOpwekkingstoestel();
    if (toestel < eerste || toestel >= eerste + 99)
        installatie.SetOpwekkingstoestel(eerste);
    const int32_t geen = eerste + 99; // the whole hundred of the additional codes
    const int32_t additioneel = installatie.GetAdditioneeltoestel();
    if (installatie.GetToesteltype() == ttAfleverset || additioneel < geen || additioneel >= geen + 100)
        installatie.SetAdditioneeltoestel(geen);
}

} // namespace

void BerekenTapRendementen(TEpwProjectData &project)
{
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        // The codes come first because the functions below choose their cases by them. A code of
        // another type would pick the wrong branch or none.
        CorrigeerTapCodes(*installatie);
        const int32_t referentie = installatie->GetReferenceVerwarming();
        const TEpwVerwarmingsInstallatie *verwarming = VerwarmingVan(project, referentie);
        const bool externeLevering = verwarming != nullptr && InBereik(ToestelVan(*verwarming), 11, 12);
        // A circulation pipe of its own exists just for a collective system that is not tied to a
        // heating installation. In other cases the length is cleared in the tree before
        // BerekenNcircTap reads it.
        if (referentie != 0 || installatie->GetToesteltype() != ttCollectief)
            installatie->SetLcirc(0);
        installatie->SetNleidTap(BerekenNleidTap(project, *installatie));
        installatie->SetNconvTap(BerekenNconvTap(project, *installatie));
        installatie->SetNcircTap(BerekenNcircTap(*installatie));
        installatie->SetNdistrTap(BerekenNdistrTap(project, *installatie));
        // With external delivery fixed figures replace two of the efficiencies. This comes after
        // BerekenNdistrTap on purpose of order: that function has already worked with the
        // calculated values, and the fixed ones enter the product below.
        if (externeLevering && referentie != 0) {
            installatie->SetNconvTap(0.8);
            installatie->SetNcircTap(1.0);
        }
        installatie->SetNsysTap(installatie->GetNleidTap() * installatie->GetNconvTap() *
                                installatie->GetNcircTap() * installatie->GetNdistrTap());
    }
}

// ---- Step 34 ----

void BerekenQwbBrutoTap(TEpwProjectData &project)
{
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        const double nsys = installatie->GetNsysTap();
        // The net demand is divided by the whole chain: 6800 MJ at 0.68 becomes 10000 MJ. When a
        // link of the chain is 0 the gross demand is 0 as well, and such an installation adds no
        // primary energy.
        installatie->SetQwbBrutoTap(nsys > 0 ? installatie->GetQwbTap() / nsys : 0.0);
    }
}

// ---- Step 35 ----

namespace {

// The axes of the table below. Rows go by the tap-water ratio and columns by the heating ratio,
// both being gross demand over caught energy. The last row is zero: once tap water can take all
// the caught energy, nothing is left for heating.
constexpr std::array<double, 6> kNzeRt{0.0, 0.25, 0.4, 0.6, 0.8, 1.0};
constexpr std::array<double, 7> kNzeRv{0.0, 0.3, 0.5, 1.0, 1.5, 2.0, 2.5};
constexpr std::array<std::array<double, 7>, 6> kNzeVerw{{
    {0.0, 0.0, 0.1, 0.2, 0.3, 0.35, 0.4},
    {0.0, 0.0, 0.1, 0.2, 0.3, 0.35, 0.4},
    {0.0, 0.0, 0.08, 0.18, 0.25, 0.3, 0.35},
    {0.0, 0.0, 0.05, 0.15, 0.2, 0.25, 0.3},
    {0.0, 0.0, 0.0, 0.05, 0.1, 0.1, 0.15},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
}};

// The index i of the interval [punten[i], punten[i + 1]] that holds x, for an x within the points.
template <size_t N> size_t Interval(const std::array<double, N> &punten, double x)
{
    // The loop stops one point before the last, so the element after i exists for any x. A value
    // on a point belongs to the interval below it. For the heating axis 0.7 gives i = 2, the
    // interval from 0.5 to 1.0.
    size_t i = 0;
    while (i + 2 < N && x > punten[i + 1])
        ++i;
    return i;
}

// Gross heat demand over caught solar energy of a heating installation; 0 without one or without energy.
double VerwVerhouding(const TEpwVerwarmingsInstallatie *installatie)
{
    if (installatie == nullptr || installatie->GetQzeVerwOpv() <= 0)
        return 0.0;
    return installatie->GetQwbBrutoVerw() / installatie->GetQzeVerwOpv();
}

} // namespace

double NzeVerwTabel(double rt, double rv)
{
    // Values outside the table take its edge. Without this the interpolation would run on past the
    // last point and could give a yield that is negative or too high.
    rt = std::clamp(rt, kNzeRt.front(), kNzeRt.back());
    rv = std::clamp(rv, kNzeRv.front(), kNzeRv.back());
    // The interpolation goes along the columns in two rows and then between them. A tap ratio of
    // 0.5 and a heating ratio of 0.75 give 0.13 in the row of 0.4 and 0.10 in the row of 0.6, so
    // the result is 0.115.
    const size_t i = Interval(kNzeRt, rt);
    const size_t j = Interval(kNzeRv, rv);
    auto langsRv = [&](size_t rij) {
        return Interpoleer(rv, kNzeRv[j], kNzeRv[j + 1], kNzeVerw[rij][j], kNzeVerw[rij][j + 1]);
    };
    return Interpoleer(rt, kNzeRt[i], kNzeRt[i + 1], langsRv(i), langsRv(i + 1));
}

void BerekenQzeVerw(TEpwProjectData &project)
{
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        installatie->SetQzeVerw(0);
        installatie->SetQzeVerwDirect(0);
    }
    for (TEpwZonnecollector *collector : Collectoren(project)) {
        const TEpwWarmtapwaterInstallatie *tap = TapwaterVan(project, collector->GetWarmtapwatersysteem());
        TEpwVerwarmingsInstallatie *verwarming = VerwarmingVan(project, collector->GetVerwarmingssysteem());
        collector->SetNzeverwUser(collector->GetNzeverwUser());
        // A yield entered by the user goes before the table. A collector without a tap-water link
        // has a ratio of 0 and so reads the first row, where the heating yield is highest.
        collector->SetNzeVerw(
            collector->GetNzeverwUser() > 0
                ? collector->GetNzeverwUser()
                : VoorkeursreeksAf(NzeVerwTabel(TapVerhouding(tap), VerwVerhouding(verwarming))));
        collector->SetQzeVerw(collector->GetQzeVerwOpv() * collector->GetNzeVerw());
        // The collector's own figures are stored even without a heating installation. There is
        // then no sum for them to be added to.
        if (verwarming == nullptr)
            continue;
        // The contribution is kept in two sums. A direct one of 722 MJ counts as 722 in QzeVerw
        // and, at a system efficiency of 0.722, as 1000 in QzeVerwDirect. The second is what
        // BerekenQprimVerw subtracts from the gross demand.
        const double bijdrage = collector->GetQzeVerw();
        verwarming->SetQzeVerw(verwarming->GetQzeVerw() + bijdrage);
        // A direct contribution enters after the system losses, so it counts as that much more demand met.
        if (!collector->GetDirecteBijdrage())
            verwarming->SetQzeVerwDirect(verwarming->GetQzeVerwDirect() + bijdrage);
        else if (verwarming->GetNsysVerw() > 0)
            verwarming->SetQzeVerwDirect(verwarming->GetQzeVerwDirect() +
                                         bijdrage / verwarming->GetNsysVerw());
    }
}

// ---- Step 36 ----

double NzeTapTabel(double rt)
{
    // Four straight pieces that nearly join: at 0.38 the first gives 0.239 and the second starts
    // at 0.24. A ratio of 1.0 lies halfway in the third piece and gives 0.33. From 1.6 on the
    // yield stays at 0.4, as more demand cannot draw more from the collector.
    if (rt < 0.38)
        return 0.63 * rt;
    if (rt < 0.8)
        return Interpoleer(rt, 0.38, 0.8, 0.24, 0.3);
    if (rt < 1.2)
        return Interpoleer(rt, 0.8, 1.2, 0.3, 0.36);
    if (rt < 1.6)
        return Interpoleer(rt, 1.2, 1.6, 0.36, 0.4);
    return 0.4;
}

void BerekenQzeTap(TEpwProjectData &project)
{
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project))
        installatie->SetQzeTap(0);
    for (TEpwZonnecollector *collector : Collectoren(project)) {
        TEpwWarmtapwaterInstallatie *tap = TapwaterVan(project, collector->GetWarmtapwatersysteem());
        collector->SetNzetapUser(collector->GetNzetapUser());
        // Entered yields go first, as for heating. Without a tap-water installation the ratio is
        // 0, and so is the table yield.
        collector->SetNzeTap(collector->GetNzetapUser() > 0
                                 ? collector->GetNzetapUser()
                                 : VoorkeursreeksAf(NzeTapTabel(TapVerhouding(tap))));
        collector->SetQzeTap(collector->GetQzeTapOpv() * collector->GetNzeTap());
        if (tap != nullptr)
            tap->SetQzeTap(tap->GetQzeTap() + collector->GetQzeTap());
    }
}

// ---- Step 37 ----

namespace {

// Three rows for boilers, heat pumps and cogeneration, each with twelve columns. The eleven limits
// below separate the columns, so the table has one column more than there are limits.
constexpr std::array<std::array<double, 12>, 3> kPreferentFactor{{
    {0, 0, 0, 0, 0.5, 0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {0, 0.15, 0.29, 0.44, 0.59, 0.88, 0.91, 0.92, 0.94, 0.95, 0.97, 0.98},
    {0, 0.15, 0.3, 0.45, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6},
}};
constexpr std::array<double, 11> kBetaGrenzen{0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

// The efficiency of regeneration collectors by the tap-water ratio, flat from 5 on.
constexpr std::array<double, 8> kRegX{0, 0.25, 0.6, 0.8, 1, 1.6, 2, 5};
constexpr std::array<double, 8> kRegK{0.58, 0.56, 0.51, 0.48, 0.46, 0.43, 0.41, 0.35};

// The tap-water installation of the first collector that names an existing one; nullptr for none.
const TEpwWarmtapwaterInstallatie *TapVanEersteCollector(const TEpwProjectData &project)
{
    for (const TEpwZonnecollector *collector : Collectoren(project))
        if (const TEpwWarmtapwaterInstallatie *tap =
                TapwaterVan(project, collector->GetWarmtapwatersysteem()))
            return tap;
    return nullptr;
}

bool IsWarmtepompTapcode(int32_t code)
{
    return code == 109 || code == 304 || code == 306;
}

// The source factor of a heat pump on the ground: the heat put back into the ground (free cooling and
// regeneration collectors) against the heat the heat pumps take from it.
double GrondbronCbron(const TEpwProjectData &project, const TEpwVerwarmingsInstallatie &installatie)
{
    // Free cooling puts the cooling demand of the zones on this installation back into the ground.
    // Without it this part is 0.
    const TEpwKoelingData *koeling = project.GetKoeling();
    const double a = koeling != nullptr && koeling->GetVrijeKoeling()
                         ? QbehKoelVanInstallatie(project, ReferentieVan(installatie))
                         : 0.0;
    const TEpwWarmtapwaterInstallatie *tap = TapVanEersteCollector(project);
    if (tap == nullptr)
        return 1.0;
    const double r = ZonnecollectorRegBijdrage(project, *tap);
    // When nothing is returned to the ground there is no bonus to work out. The steps below could
    // not change that, so the function stops here.
    if (OngeveerNul(a + r))
        return 1.0;
    const int32_t code = tap->GetOpwekkingstoestel();
    const double e = code == 109 ? 0.546 : (code == 304 || code == 306 ? 0.78 : 0.0);
    // Of the heat that a pump delivers, the part that is not covered by its own electricity comes
    // from the source. At an efficiency of 0.78 that is 1 - 0.39 / 0.78 = half, so a net demand of
    // 6000 MJ takes 3000 MJ from the ground.
    const double f = e > 0 ? (tap->GetQwbBrutoTap() - tap->GetQzeTap()) * (1 - 0.39 / e) : 0.0;
    // The efficiency is asked with a source factor of 1. The factor is what this function is
    // working out, so using the stored one would make the result depend on itself.
    const double g = OpwekkingsrendementVerw(*installatie.GetPreferent(), 1.0, 0.0); // a heat pump has one
    const double h =
        g > 0 ? (installatie.GetQwbBrutoVerw() - installatie.GetQzeVerw()) * (1 - 0.39 / g) : 0.0;
    // A solar share above its demand makes h or f negative, so their sum can vanish: then no bonus.
    const double l = (h > 0 || f > 0) && !OngeveerNul(h + f) ? (a + r) / (h + f) : 0.0;
    // The bonus goes in steps: less than half of the heat returned gives none, from half on 1.02,
    // and from three quarters on 1.04.
    if (l < 0.5)
        return 1.0;
    return l >= 0.75 ? 1.04 : 1.02;
}

void BerekenCbron(TEpwProjectData &project)
{
    double cb = 1.0;
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        // The factor starts at 1 for each installation, so one that is not a heat pump does not
        // keep an older value.
        installatie->SetCbron(1.0);
        TPreferentType *preferent = installatie->GetPreferent();
        if (preferent == nullptr || !IsWarmtepompToestel(preferent->GetToestel()))
            continue;
        // A heat pump without a source is taken to be on the ground, and the choice is stored.
        // After this line the value 0 no longer occurs for a heat pump here.
        if (preferent->GetBronWarmtepomp() == 0)
            preferent->SetBronWarmtepomp(1);
        if (preferent->GetBronWarmtepomp() == 1)
            installatie->SetCbron(GrondbronCbron(project, *installatie));
        else if (preferent->GetBronWarmtepomp() == 2 && installatie->GetDoublet())
            installatie->SetCbron(1.04);
        // The last factor other than 1 is remembered for tap water. When several heat pumps have a
        // bonus, the one latest in the list decides.
        if (installatie->GetCbron() != 1.0)
            cb = installatie->GetCbron();
    }
    // Only the first heat-pump installation for tap water shares the source; every other counts 1.
    bool eerste = true;
    for (TEpwWarmtapwaterInstallatie *tap : Tapwatersystemen(project)) {
        const bool deelt = eerste && IsWarmtepompTapcode(tap->GetOpwekkingstoestel());
        tap->SetCbron(deelt ? cb : 1.0);
        eerste = eerste && !deelt;
    }
}

// The efficiency of a generator that a stream may have left out (then none, 0); an existing one keeps it.
double GeneratorRendement(TPreferentType *toestel, double cbron)
{
    if (toestel == nullptr)
        return 0.0;
    // The generator's own stored value is passed in as the entered one. Appliance 13 takes its
    // efficiency from it, and the others ignore it.
    toestel->SetNopwVerw(OpwekkingsrendementVerw(*toestel, cbron, toestel->GetNopwVerw()));
    return toestel->GetNopwVerw();
}

void BerekenOpwekking(TEpwVerwarmingsInstallatie &installatie)
{
    installatie.SetBeta(1.0);
    installatie.Setf_pref(1.0);
    TPreferentType *preferent = installatie.GetPreferent();
    const double cbron = installatie.GetCbron();
    // With one generator it carries the whole demand, so the load ratio and the share stay at 1.
    // The entered efficiency for appliance 13 is then read from the installation, not from the
    // generator.
    if (!installatie.GetMeerdereToestellen()) {
        installatie.SetNOpwVerw(preferent != nullptr
                                    ? OpwekkingsrendementVerw(*preferent, cbron, installatie.GetNOpwVerw())
                                    : 0.0);
        return;
    }
    const double np = GeneratorRendement(preferent, cbron);
    const double nn = GeneratorRendement(installatie.GetNietPreferent(), cbron);
    const int toestel = ToestelVan(installatie);
    // Appliance 9 has a fixed split of 60 to 40. With its own 1.2 and a second generator of 0.9
    // the result is 1 / (0.5 + 0.444) = 1.059. The divisor np needs no test, since this appliance
    // has the fixed efficiency 1.2.
    if (toestel == 9) {
        installatie.Setf_pref(0.6);
        installatie.SetNOpwVerw(nn != 0 ? 1 / (0.6 / np + 0.4 / nn) : 0.0);
        return;
    }
    const double vermogen = preferent != nullptr ? preferent->GetVermogen() : 0.0;
    // The load ratio compares the power of the preferred generator with the demand: a power of 11
    // against 50000 MJ gives 11000 / 25000 = 0.44. Without demand it stays at 1, as if the
    // preferred generator could carry everything.
    if (installatie.GetQwbBrutoVerw() > 0)
        installatie.SetBeta(vermogen * 1000 / (installatie.GetQwbBrutoVerw() * 0.5));
    const int typeKwal = preferent != nullptr ? preferent->GetTypeKwal() : 0;
    // An unknown power gives a small share of 0.15 instead of a look in the table. For a heat pump
    // with a ratio of 0.44 the table gives 0.91.
    installatie.Setf_pref(OngeveerNul(vermogen) ? 0.15
                                                : PreferentFactor(toestel, typeKwal, installatie.GetBeta()));
    const double f = installatie.Getf_pref();
    // The efficiencies are combined by the energy each generator needs for its share. With a share
    // of 0.91 at 1.625 and the rest at 0.95 this is 1 / (0.56 + 0.0947) = 1.527. If either
    // efficiency is 0 the result is 0, and BerekenQprimVerw then divides by its lower limit of
    // 0.001.
    installatie.SetNOpwVerw(np > 0 && nn > 0 ? 1 / (f / np + (1 - f) / nn) : 0.0);
}

} // namespace

double OpwekkingsrendementVerw(const TPreferentType &toestel, double cb, double ingevoerd)
{
    const int type = toestel.GetToestelType();
    const int at = toestel.GetAanvoerTemp();
    const int bw = toestel.GetBronWarmtepomp();
    // The efficiency by supply-temperature class 1 or 2; 0 for another.
    auto naarAt = [at](double at1, double at2) { return at == 1 ? at1 : (at == 2 ? at2 : 0.0); };
    // A heat pump by source 1, 2 (both with the source factor) or 3.
    auto warmtepomp = [bw, cb](double bw1, double bw2, double bw3) {
        return bw == 1 ? bw1 * cb : (bw == 2 ? bw2 * cb : (bw == 3 ? bw3 : 0.0));
    };
    // A boiler by its type 1 to 5, types 3 to 5 by their supply-temperature class 1 or 2 as well.
    using TKetelTabel = std::array<std::array<double, 2>, 5>;
    auto ketel = [type, &naarAt](const TKetelTabel &tabel) {
        if (!InBereik(type, 1, 5))
            return 0.0;
        // Types 1 and 2 do not depend on the supply temperature, so their first column counts even
        // when no class is set. For types 3 to 5 a class other than 1 or 2 gives 0.
        const auto &rij = tabel[type - 1];
        return type <= 2 ? rij[0] : naarAt(rij[0], rij[1]);
    };
    double n = 0.0;
    // There are two ways out of this switch. Fixed efficiencies are returned as they are; heat
    // pumps and appliance 13 leave by break and are rounded down at the end.
    switch (toestel.GetToestel()) {
    case 1:
        return 0.65;
    case 2:
        return 0.39;
    case 3: {
        constexpr std::array<double, 5> kKetel{0.75, 0.8, 0.9, 0.925, 0.95};
        return InBereik(type, 1, 5) ? kKetel[type - 1] : 0.0;
    }
    case 4:
        return ketel({{{0.75, 0.75}, {0.8, 0.8}, {0.925, 0.9}, {0.95, 0.925}, {0.975, 0.95}}});
    case 5:
        return ketel({{{0.7, 0.7}, {0.75, 0.75}, {0.875, 0.85}, {0.9, 0.875}, {0.925, 0.9}}});
    case 6:
    case 8:
        // The supply class picks the group and the source picks the value. For class 1, source 1
        // and a source factor of 1.02 this is 1.482 x 1.02 = 1.512, rounded down to 1.5; without
        // the bonus it would be 1.475. The rounding comes after the factor, so a small bonus can
        // disappear in it.
        n = naarAt(warmtepomp(1.482, 1.755, 1.443), warmtepomp(1.326, 1.599, 1.287));
        break;
    case 7:
        n = naarAt(warmtepomp(1.716, 1.95, 1.482), warmtepomp(1.599, 1.794, 1.365));
        break;
    case 9:
        return 1.2;
    case 10: {
        constexpr std::array<double, 5> kWkk{0.57, 0.54, 0.5, 0.44, 0.4};
        const int klasse = toestel.GetVermogenWkk();
        return InBereik(klasse, 1, 5) ? kWkk[klasse - 1] : 0.0;
    }
    case 11:
        return 1.0;
    case 12:
        return 1.1;
    case 13:
        n = ingevoerd;
        break;
    default:
        return 0.0;
    }
    return AfNaar0025(n);
}

double PreferentFactor(int toestel, int typeKwal, double beta)
{
    int rij = 0;
    switch (toestel) {
    case 1:
    case 3:
    case 4:
    case 5:
        rij = 1;
        break;
    case 6:
    case 7:
    case 8:
        rij = 2;
        break;
    case 9:
    case 10:
        rij = 3;
        break;
    // Appliance 13 has no row of its own. Its quality type is used directly as the row number and
    // is checked by the range test below before it serves as an index.
    case 13:
        rij = typeKwal;
        break;
    default:
        break;
    }
    // Without a row of the table the preferred generator serves it all.
    if (!InBereik(rij, 1, 3))
        return 1.0;
    // The column is the number of limits that the ratio reaches. Below 0.05 that is 0, where the
    // share is 0 in all three rows; from 0.9 on it is 11, the last column.
    size_t kolom = 0;
    while (kolom < kBetaGrenzen.size() && beta >= kBetaGrenzen[kolom])
        ++kolom;
    return kPreferentFactor[rij - 1][kolom];
}

double ZonnecollectorRegBijdrage(const TEpwProjectData &project, const TEpwWarmtapwaterInstallatie &tap)
{
    double s = 0.0;
    for (const TEpwZonnecollectorReg *reg : Items(project.GetZonnecollectorenReg())) {
        const int code = reg->GetOrientatie() + 1;
        const double helling = reg->GetHelling();
        // The sum is the yearly heat on the regeneration collectors: shading factor times area
        // times irradiation. It uses the shading factor for cooling, where the heating collectors
        // use the one for heating.
        s += GetSchaduwfactorKoel(reg->GetBeschaduwing(), BelemmeringenVan(*reg), OverstekkenVan(*reg), code,
                                  helling) *
             reg->GetAze() * JaarInstraling(code, helling);
    }
    const double x = TapVerhouding(&tap);
    // The last value holds from a ratio of 5 on, where the loop finds no interval. A ratio of 0.7
    // lies halfway between 0.6 and 0.8 and gives 0.495. The loop can start at 1 because a ratio
    // below the second point belongs to the first interval.
    double k = kRegK.back();
    for (size_t i = 1; i < kRegX.size(); ++i)
        if (x < kRegX[i]) {
            k = Interpoleer(x, kRegX[i - 1], kRegX[i], kRegK[i - 1], kRegK[i]);
            break;
        }
    return k * s;
}

void BerekenNopwVerw(TEpwProjectData &project)
{
    // The source factors are an input for the heat-pump efficiencies in the loop, and they cover
    // the tap-water installations as well. They are therefore all set before the first efficiency
    // is worked out.
    BerekenCbron(project);
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project))
        BerekenOpwekking(*installatie);
}

// ---- Step 38 ----

namespace {

// The points are the demand axis for both tables below. Each table has a row per application
// class; class 0 never lowers the efficiency, and the higher classes lower it most at small
// demand.
constexpr std::array<double, 4> kCtapPunten{6500, 9000, 11500, 14000}; // demand per kitchen, MJ
constexpr std::array<std::array<double, 4>, 4> kCtapGas{{
    {1.0, 1.0, 1.0, 1.0},
    {0.9, 1.0, 1.0, 1.0},
    {0.85, 0.925, 1.0, 1.0},
    {0.8, 0.867, 0.933, 1.0},
}};
constexpr std::array<std::array<double, 4>, 4> kCtap108{{
    {1.0, 1.0, 1.0, 1.0},
    {0.6, 1.0, 1.0, 1.0},
    {0.49, 0.81, 1.0, 1.0},
    {0.45, 0.75, 0.92, 1.0},
}};
constexpr std::array<double, 4> kCtapAdditioneel{1.0, 0.72, 0.72, 0.68};

int KlasseVan(TEpwWarmtapwaterInstallatie &installatie)
{
    // The class is used as an index into tables of four rows, so it is brought within 0 to 3
    // first, and the corrected value is stored.
    installatie.SetToepassingsKlasse(std::clamp(installatie.GetToepassingsKlasse(), 0, 3));
    return installatie.GetToepassingsKlasse();
}

void BerekenCtap(const TEpwProjectData &project, TEpwWarmtapwaterInstallatie &installatie)
{
    installatie.SetCtapPref(1.0);
    installatie.SetCtapNPref(0);
    const int32_t toestel = installatie.GetOpwekkingstoestel();
    // The additional generator is looked at when there is one, and the main generator otherwise.
    // Additional codes start at 200, so `gas` can be true just for a main generator that works
    // alone, and `gasAdd` just for an additional one.
    const int32_t ch = HeeftAdditioneel(installatie) ? installatie.GetAdditioneeltoestel() : toestel;
    const bool gas = InBereik(ch, 102, 106) || ch == 110 || ch == 111;
    const bool gasAdd = InBereik(ch, 202, 206) || ch == 210;
    // Other generators do not suffer from small demand, and without a bathroom the correction does
    // not apply. The neutral values set above then remain.
    if (!(gas || toestel == 108 || gasAdd) || HeeftGeenBadkamer(project, installatie))
        return;

    double a = installatie.GetQwbBrutoTap();
    // The demand axis is per kitchen, so the demand of the installation has to be brought to that
    // measure. By the area method it is scaled by the kitchen area over the heated area, and
    // otherwise it is divided by the number of kitchen connections. A divisor of 0 leaves the
    // demand as it is.
    if (TapMethode(project) == wbEpwOppervlak) {
        const double ag = project.GetResultaten()->GetAgVerw();
        if (ag > 0)
            a = a * installatie.GetOppervlakAanr() / ag;
    } else if (installatie.GetAantalAansluitpuntenAanr() != 0) {
        a /= installatie.GetAantalAansluitpuntenAanr();
    }
    if (gas)
        installatie.SetCtapPref(Ctap(kCtapPunten, kCtapGas[KlasseVan(installatie)], a));
    // With a gas appliance beside it the boiler of code 108 delivers 80 percent, so its correction
    // is read at that smaller demand. A demand of 10000 MJ is then looked up at 8000.
    if (toestel == 108)
        installatie.SetCtapPref(Ctap(kCtapPunten, kCtap108[KlasseVan(installatie)], gasAdd ? a * 0.8 : a));
    if (gasAdd)
        installatie.SetCtapNPref(kCtapAdditioneel[KlasseVan(installatie)]);
}

double NOpwVerwVan(const TEpwVerwarmingsInstallatie *installatie)
{
    return installatie != nullptr ? installatie->GetNOpwVerw() : 0.0;
}

} // namespace

double Ctap(const std::array<double, 4> &punten, const std::array<double, 4> &waarden, double a)
{
    // Outside the points the line is flat. For gas in class 2 a demand of 7750 MJ lies halfway
    // between 6500 and 9000, so the correction is halfway between 0.85 and 0.925: 0.8875.
    if (a <= punten.front())
        return waarden.front();
    for (size_t i = 1; i < punten.size(); ++i)
        if (a <= punten[i])
            return Interpoleer(a, punten[i - 1], punten[i], waarden[i - 1], waarden[i]);
    return waarden.back();
}

double OpwekkingsrendementTap(int32_t code, double vcoll, double vwkk, double ingevoerd, double cbron,
                              double ctap)
{
    double n = 0.0;
    // The efficiency is made in three stages: a base value by code, rounding down for the codes in
    // the second switch, and corrections after the rounding. Some codes already take ctap into the
    // base value; those are not corrected again at the end.
    switch (code) {
    case 101:
    case 201:
        n = 0.3;
        break;
    case 102:
    case 202:
        n = 0.4 * ctap;
        break;
    case 103:
    case 203:
        n = 0.625 * ctap;
        break;
    case 104:
    case 204:
        n = 0.5 * ctap;
        break;
    case 105:
    case 205:
        n = 0.6 * ctap;
        break;
    case 106:
    case 206:
        n = 0.675 * ctap;
        break;
    case 107:
    case 109:
    case 303:
        n = 0.546;
        break;
    case 108:
    case 304:
        n = 0.858;
        break;
    case 110:
    case 210:
    case 307:
    case 407:
        n = 0.2925;
        break;
    case 111:
        n = vwkk * 0.8 * ctap;
        break;
    case 112:
    case 211:
    case 309:
    case 408:
    case 503:
        n = ingevoerd;
        break;
    case 301:
    case 401:
        n = 0.5;
        break;
    case 302:
    // Codes that draw on heating equipment take over its efficiency, lowered by a tenth for the
    // losses on the way. If that equipment is missing the caller passes 0, and the efficiency
    // becomes 0.
    case 402:
        n = vcoll * 0.9;
        break;
    case 306:
        n = 0.78;
        break;
    case 308:
        n = vwkk * 0.9;
        break;
    case 501:
        n = vwkk;
        break;
    case 502:
        n = 1.0;
        break;
    // Codes without a case give 0. Among them are the whole hundreds 200, 400 and 600, which stand
    // for no additional generator.
    default:
        return 0.0;
    }
    switch (code) {
    case 107:
    case 108:
    case 109:
    case 110:
    case 112:
    case 210:
    case 211:
    case 303:
    case 304:
    case 306:
    case 307:
    case 309:
    case 407:
    case 408:
    case 503:
        n = AfNaar0025(n);
        break;
    default:
        break;
    }
    // These corrections follow the rounding, so the result need not be a multiple of 0.025. Code
    // 108 with a correction of 0.81 goes from 0.858 to 0.85 and then to 0.6885.
    if (code == 108 || code == 110 || code == 210)
        n *= ctap;
    // The source factor also follows the rounding here, unlike in the heating function, so a bonus
    // is not lost: code 304 with 1.04 gives 0.85 x 1.04 = 0.884.
    if (code == 109 || code == 304 || code == 306)
        n *= cbron;
    return n;
}

void BerekenNopwTap(TEpwProjectData &project)
{
    const auto installaties = Tapwatersystemen(project);
    for (TEpwWarmtapwaterInstallatie *installatie : installaties)
        BerekenCtap(project, *installatie);

    const TEpwVerwarmingData *verwarmingen = project.GetVerwarmingssystemen();
    // The efficiency of the cogeneration was stored by BerekenNopwVerw, so this step cannot come
    // before it. A dwelling without one passes on 0.
    const double vwkk = verwarmingen != nullptr ? NOpwVerwVan(verwarmingen->GetWarmtekracht()) : 0.0;
    for (TEpwWarmtapwaterInstallatie *installatie : installaties) {
        const double vcoll = installatie->GetOpwekkingstoestel() == 302 && verwarmingen != nullptr
                                 ? NOpwVerwVan(verwarmingen->GetCollectieveVerwarming())
                                 : 0.0;
        // The entered efficiencies are limited in the tree before they are used. A negative value
        // would otherwise lead to a negative efficiency.
        installatie->SetNopwTapKwal(std::clamp(installatie->GetNopwTapKwal(), 0.0, 9.999));
        installatie->SetNopwTapKwalAdd(std::clamp(installatie->GetNopwTapKwalAdd(), 0.0, 9.999));
        const double cbron = installatie->GetCbron();
        installatie->SetNopwTapPref(OpwekkingsrendementTap(installatie->GetOpwekkingstoestel(), vcoll, vwkk,
                                                           installatie->GetNopwTapKwal(), cbron,
                                                           installatie->GetCtapPref()));
        installatie->SetNopwTapNPref(OpwekkingsrendementTap(installatie->GetAdditioneeltoestel(), vcoll, vwkk,
                                                            installatie->GetNopwTapKwalAdd(), cbron,
                                                            installatie->GetCtapNPref()));
        // An additional generator takes a fifth of the demand. Efficiencies of 0.85 and 0.4 give
        // 0.68 + 0.08 = 0.76, a plain weighted mean, where the heating installations combine by
        // the energy needed.
        installatie->SetNopwTap(HeeftAdditioneel(*installatie) ? 0.8 * installatie->GetNopwTapPref() +
                                                                     0.2 * installatie->GetNopwTapNPref()
                                                               : installatie->GetNopwTapPref());
    }
}

// ---- Step 39 ----

void BerekenDouchewtw(TEpwProjectData &project)
{
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        // The recovered heat starts at 0 and keeps that value without a shower unit.
        installatie->SetQDWTWtap(0);
        installatie->SetCbehTapD(0.6);
        installatie->SetCdwtwTapT(0.9);
        switch (installatie->GetDwtwTypeAanlsuiting()) {
        case 1:
            installatie->SetCdwtwRTapConf(0.85);
            break;
        case 2:
            installatie->SetCdwtwRTapConf(0.75);
            break;
        // A connection type that is not known is set to 0 in the tree, and its factor of 1.0 means
        // no reduction. Types 1 and 2 recover less, because part of the water does not pass the
        // unit.
        default:
            installatie->SetDwtwTypeAanlsuiting(0);
            installatie->SetCdwtwRTapConf(1.0);
            break;
        }
        // The entered efficiency is replaced by its rounded value. Repeating the calculation does
        // not lower it further, because the rounding keeps exact multiples.
        installatie->SetNdwtwTap(AfNaar0025(installatie->GetNdwtwTap()));
        // A shower unit needs a bathroom on this installation. Without one the setting is switched
        // off in the tree, and it stays off when a bathroom is added later.
        if (HeeftGeenBadkamer(project, *installatie))
            installatie->SetDwtwAanwezig(false);
        // Of 6800 MJ, 0.6 goes to the shower. With an efficiency of 0.5, the factor 0.9 and
        // connection type 1 this recovers 6800 x 0.6 x 0.5 x 0.9 x 0.85 = 1561 MJ. BerekenQprimTap
        // subtracts it from the gross demand.
        if (installatie->GetDwtwAanwezig())
            installatie->SetQDWTWtap(installatie->GetQwbTap() * installatie->GetCbehTapD() *
                                     installatie->GetNdwtwTap() * installatie->GetCdwtwTapT() *
                                     installatie->GetCdwtwRTapConf());
    }
}

// ---- Step 40 ----

void BerekenQprimVerw(TEpwProjectData &project)
{
    double som = 0.0;
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        installatie->SetQprimVerw(0);
        // An installation that heats no floor area uses nothing, whatever demand or solar figures
        // it holds.
        if (AgVanInstallatie(project, ReferentieVan(*installatie)) > 0) {
            // Solar heat beyond the demand saves nothing more: the primary energy is never a credit.
            const double netto = installatie->GetQwbBrutoVerw() - installatie->GetQzeVerwDirect();
            // A gross demand of 50000 MJ with 1000 MJ of solar heat at an efficiency of 0.95 gives
            // 49000 / 0.95 = 51579 MJ. The lower limit of 0.001 keeps an efficiency of 0 from
            // dividing by zero; it makes the result very large instead.
            installatie->SetQprimVerw(
                RondAf(std::max(0.0, netto / std::max(installatie->GetNOpwVerw(), 0.001)), 0));
        }
        som += installatie->GetQprimVerw();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimVerw(RondAf(som, 0));

    for (TEpwZone *zone : Zones(project)) {
        zone->SetQzeVerw(0);
        zone->SetQprimVerw(0);
        const int32_t referentie = zone->GetGebruikVerwarmingsInstallatie();
        const TEpwVerwarmingsInstallatie *installatie = VerwarmingVan(project, referentie);
        if (!IsVerwarmdMetOppervlak(*zone) || installatie == nullptr)
            continue;
        // The area of the installation cannot be 0 here, because this zone is heated, has floor
        // area and is part of that sum. Zones that fail the test above keep the zeros written at
        // the start of the loop.
        const double s = zone->GetAg() / AgVanInstallatie(project, referentie);
        zone->SetQzeVerw(installatie->GetQzeVerw() * s);
        zone->SetQprimVerw(installatie->GetQprimVerw() * s);
    }
}

// ---- Step 41 ----

namespace {

// Electricity [kWh] to primary energy [MJ].
constexpr double kPrimairPerKWh = 3.6 / 0.39;

// A buffer vessel of a heat pump: preferred appliance 6, 7 or 13, or a second generator 6 or 7.
bool HeeftWarmtepompBuffer(const TEpwVerwarmingsInstallatie &installatie)
{
    const int toestel = ToestelVan(installatie);
    const TPreferentType *tweede = installatie.GetNietPreferent();
    const int tweedeToestel = tweede != nullptr ? tweede->GetToestel() : 0;
    return toestel == 6 || toestel == 7 || toestel == 13 || tweedeToestel == 6 || tweedeToestel == 7;
}

// The auxiliary appliances that external delivery does not have, and the pipe length and pump
// characteristic that only some installations may use.
void CorrigeerHulpenergie(const TEpwVerwarmingsInstallatie &installatie, TEpwHulpenergieData &h)
{
    const int toestel = ToestelVan(installatie);
    if (toestel == 11 || toestel == 12) {
        h.SetAantalWaakvlam(0);
        h.SetVentilator(false);
        h.SetElektronica(false);
        h.SetPompAanwezig(false);
        h.SetPompRegeling(false);
        h.SetPompBuiten(false);
        h.SetWpPompAanwezig(false);
        h.SetWpPompRegeling(false);
        h.SetBuffervat(false);
    }
    // The network length counts for appliance 10 and is cleared for the others, so the pump energy
    // for delivery at a distance in BerekenHulpEl becomes 0 for them. The clearing is stored in
    // the tree.
    if (toestel != 10)
        h.SetLwdTot(0);
    if (!IsIndividueel(installatie))
        h.SetUseBijlageL(false);
}

double BerekenHulpEl(const TEpwVerwarmingsInstallatie &installatie, TEpwHulpenergieData &h, double a)
{
    if (h.GetUseBijlageL()) {
        // With UseBijlageL the electricity follows from the primary heating energy and the
        // characteristic of the appliance. The fixed amounts per m² below are then passed over. A
        // product of zero gives no electricity rather than a division by zero.
        const double cb = h.GetC() * h.GetBnom();
        if (!OngeveerNul(cb))
            return RondAf(installatie.GetQprimVerw() * h.GetB() / cb + h.GetA() * h.Getn(), 0);
        return 0.0;
    }
    const int toestel = ToestelVan(installatie);
    // Appliances 9 and 10 with a load ratio of 0.2 or more do without these pumps, fans and
    // electronics. Below that ratio the second generator does most of the work, and its own
    // auxiliaries count again.
    if (!(toestel == 9 || toestel == 10) || installatie.GetBeta() < 0.2) {
        // A controlled pump uses half: 110 kWh a year instead of 220 for 100 m². Both pumps add to
        // the same field, which the caller has set to 0.
        if (h.GetPompAanwezig())
            h.SetQhulpPompEl(h.GetQhulpPompEl() + (h.GetPompRegeling() ? 1.1 : 2.2) * a);
        if (h.GetWpPompAanwezig())
            h.SetQhulpPompEl(h.GetQhulpPompEl() + (h.GetWpPompRegeling() ? 1.1 : 2.2) * a);
        if (h.GetVentilator())
            h.SetQhulpVentEl(0.56 * a);
        if (h.GetElektronica())
            h.SetQhulpElEl(0.88 * a);
    }
    // The pump of an outside network grows with the length as well as the area. Without such a
    // network appliance 10 has a pump in the building, charged per m². The two cases exclude each
    // other.
    if (installatie.GetLeveringOpAfstand())
        h.SetQhulpPompEl(h.GetQhulpPompEl() + h.GetLwdTot() * a * (installatie.GetAfleverset() ? 0.61 : 0.3));
    else if (toestel == 10)
        h.SetQhulpPompEl(h.GetQhulpPompEl() + (installatie.GetAfleverset() ? 2.2 : 1.1) * a);
    if (h.GetBuffervat() && HeeftWarmtepompBuffer(installatie))
        h.SetQhulpBuffervatEl(0.36 * a);
    return RondAf(h.GetQhulpVentEl() + h.GetQhulpElEl() + h.GetQhulpPompEl() + h.GetQhulpBuffervatEl(), 0);
}

} // namespace

void BerekenHulpenergie(TEpwProjectData &project)
{
    double som = 0.0;
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        TEpwHulpenergieData *h = installatie->GetHulpenergie();
        if (h == nullptr)
            continue;
        const double a = AgVanInstallatie(project, ReferentieVan(*installatie));
        // The fields are cleared before the test on the area, so an installation that serves no
        // zone ends with zeros. Clearing also matters because the pump energy is built up by
        // adding.
        h->SetQhulpPompEl(0);
        h->SetQhulpVentEl(0);
        h->SetQhulpElEl(0);
        h->SetQhulpBuffervatEl(0);
        h->SetQhulpVerwEl(0);
        h->SetQhulpVerwGas(0);
        h->SetQprimHulpVerw(0);
        if (OngeveerNul(a))
            continue;
        // The corrections must come before the sum, since they switch off the appliances that this
        // installation cannot have.
        CorrigeerHulpenergie(*installatie, *h);
        h->SetQhulpVerwEl(BerekenHulpEl(*installatie, *h, a));
        const int toestel = ToestelVan(*installatie);
        // The pilot flames count under the same condition as the boiler's electricity, each with
        // 2500 MJ of gas a year.
        if (!(toestel == 9 || toestel == 10) || installatie->GetBeta() < 0.2)
            h->SetQhulpVerwGas(h->GetAantalWaakvlam() * 2500.0);
        // Electricity is converted to primary energy and gas counts as it is: 400 kWh and one
        // pilot flame give 3692 + 2500 = 6192 MJ.
        h->SetQprimHulpVerw(h->GetQhulpVerwEl() * kPrimairPerKWh + h->GetQhulpVerwGas());
        som += h->GetQprimHulpVerw();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimHulpVerw(som);
}

// ---- Step 42 ----

void BerekenQprimTap(TEpwProjectData &project)
{
    double som = 0.0;
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        installatie->SetQprimTap(0);
        const double netto =
            installatie->GetQwbBrutoTap() - installatie->GetQzeTap() - installatie->GetQDWTWtap();
        // Solar heat and shower recovery can exceed the demand; the primary energy then stays 0
        // instead of becoming a credit. A gross demand of 12000 with 2000 and 1560 subtracted, at
        // an efficiency of 0.76, gives 8440 / 0.76 = 11105 MJ.
        if (GreaterWithin(netto, 0.0, kTolerantie))
            installatie->SetQprimTap(RondAf(netto / std::max(installatie->GetNopwTap(), 0.001), 0));
        som += installatie->GetQprimTap();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimTap(som);
}

// =========================================================================================================
// Fans, lighting, cooling, humidification, PV, cogeneration and CO2 (steps 43 to 52).

namespace {

std::vector<TEpwVentilatieSysteem *> Ventilatiesystemen(const TEpwProjectData &project)
{
    return Items(project.GetVentilatieSystemen());
}

// The fan type a system can have with its ventilation kind: natural supply with mechanical exhaust (1, 4)
// takes 1 to 4 when a heat-pump boiler draws on it (else 1 or 2, 4 read as 2), mechanical supply (2) 7 or
// 8, balanced ventilation (3) 5 to 8; natural ventilation has no fan.
int GecorrigeerdTypeVentilator(int voorziening, bool wpBoiler, int type)
{
    // The result is written back to the system by the caller, so an impossible fan type is
    // replaced in the tree. Each kind that has fans falls back to its own first type: 1, 7 or 5.
    switch (voorziening) {
    case 1:
    case 4:
        if (wpBoiler)
            return InBereik(type, 1, 4) ? type : 1;
        if (type == 4)
            return 2;
        return type == 1 || type == 2 ? type : 1;
    case 2:
        return type == 7 || type == 8 ? type : 7;
    case 3:
        return InBereik(type, 5, 8) ? type : 5;
    default:
        return 0;
    }
}

void BerekenVentilatorenForfaitair(TEpwProjectData &project)
{
    // The fan types of all systems are corrected before the zones are visited, because each zone
    // takes its type from its system.
    for (TEpwVentilatieSysteem *systeem : Ventilatiesystemen(project))
        systeem->SetTypeVentilator(static_cast<uint8_t>(
            GecorrigeerdTypeVentilator(systeem->GetVentilatievoorziening(), systeem->GetWpBoilerAanwezig(),
                                       systeem->GetTypeVentilator())));
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        TEpwVentilatie *v = zone->GetVentilatie();
        // The fields are cleared first, so a zone that is unheated or has lost its system ends
        // without fan energy and without a fan type.
        zone->SetQventor(0);
        if (v != nullptr)
            v->SetKeuzeVentilatorForfaitair(0);
        const TEpwVentilatieSysteem *systeem = SysteemVan(project, *zone);
        if (IsVerwarmd(*zone) && systeem != nullptr) {
            if (v != nullptr)
                v->SetKeuzeVentilatorForfaitair(systeem->GetTypeVentilator());
            // Type 1 uses 3.5 kWh per m², so 100 m² gives 350 kWh. Converted and rounded this is
            // 3231 MJ. The total adds the rounded amounts of the zones.
            zone->SetQventor(zone->GetAg() * VentilatorFactor(systeem->GetTypeVentilator(),
                                                              systeem->GetToevoerInZomer() != 0));
        }
        zone->SetQprimVent(RondAf(zone->GetQventor() * kPrimairPerKWh, 0));
        som += zone->GetQprimVent();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimVent(som);
}

// Some heated zone is ventilated mechanically by its system.
bool HeeftMechanischeVentilatie(const TEpwProjectData &project)
{
    for (const TEpwZone *zone : Zones(project)) {
        const TEpwVentilatieSysteem *systeem = SysteemVan(project, *zone);
        if (IsVerwarmd(*zone) && systeem != nullptr && systeem->GetVentilatievoorziening() != 0)
            return true;
    }
    return false;
}

void BerekenVentilatorenVermogen(TEpwProjectData &project)
{
    const auto ventilatoren = Items(project.GetVentilatoren());
    // Without mechanical ventilation the fans count for nothing, but they stay: once a zone is ventilated
    // mechanically again, the next calculation counts them.
    const bool mechanisch = HeeftMechanischeVentilatie(project);
    double som = 0.0;
    for (TEpwVentilator *ventilator : ventilatoren) {
        // Without mechanical ventilation the reduction factor is set to 0, which takes the fan out
        // of the sum without removing it from the list.
        ventilator->SetFreduc(mechanisch ? VentilatorReductie(ventilator->GetTypeVentilator()) : 0.0);
        // The power counts after the reduction for the type of control: two fans of 30 W with type
        // 5 count as 0.4 x 2 x 30 = 24 W.
        ventilator->SetPeff(ventilator->GetFreduc() * ventilator->GetAantal() * ventilator->GetPel());
        som += ventilator->GetPeff();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimVent(mechanisch ? RondAf(VoorkeursreeksOp(som) * 32 / 0.39, 0) : 0.0);
}

} // namespace

double VentilatorFactor(int typeVentilator, bool toevoerInZomer)
{
    // The result is in kWh per m² a year. For the balanced types 5 and 6 it depends on whether the
    // supply keeps running in summer; other types ignore that setting. An unknown type uses
    // nothing.
    switch (typeVentilator) {
    case 1:
        return 3.5;
    case 2:
        return 2.4;
    case 3:
        return 4.0;
    case 4:
        return 2.8;
    case 5:
        return toevoerInZomer ? 6.6 : 5.3;
    case 6:
        return toevoerInZomer ? 4.2 : 3.4;
    case 7:
        return 10.3;
    case 8:
        return 7.4;
    default:
        return 0.0;
    }
}

double VentilatorReductie(int typeVentilator)
{
    // These codes belong to the fans entered with their real power and are not the fan types of
    // VentilatorFactor, though the numbers overlap. Type 5 here means a factor of 0.4; there it
    // means 5.3 or 6.6 kWh per m².
    switch (typeVentilator) {
    case 0:
    case 1:
    case 2:
    case 3:
        return 1.0;
    case 4:
        return 0.2;
    case 5:
        return 0.4;
    case 6:
        return 0.27;
    default:
        return 0.0;
    }
}

// ---- Step 43 ----

void BerekenVentilatoren(TEpwProjectData &project)
{
    // The entered fans are used when that method is chosen. A project without a fan list falls
    // back to the fixed amounts per m².
    const TEpwVentilatorenData *ventilatoren = project.GetVentilatoren();
    if (ventilatoren != nullptr && ventilatoren->GetMethodeVentilatorBepaling() == vbEpwWerkelijkVermogen)
        BerekenVentilatorenVermogen(project);
    else
        BerekenVentilatorenForfaitair(project);
}

// ---- Step 44 ----

void BerekenVerlichting(TEpwProjectData &project)
{
    constexpr double kVerlichtingPerM2 = 22.0; // electricity for lighting, MJ per m² a year
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        // Lighting is a fixed amount: 100 m² uses 2200 MJ of electricity, which is 5641 MJ of
        // primary energy. The zones keep the unrounded value, and the total is rounded after
        // adding.
        zone->SetQprimVl(IsVerwarmd(*zone) ? zone->GetAg() * kVerlichtingPerM2 / 0.39 : 0.0);
        som += zone->GetQprimVl();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimVl(RondAf(som, 0));
}

// ---- Step 45 ----

namespace {

// The generation efficiency of cooling by the kind of system; kind 5 takes the entered efficiency rounded
// down to a tenth.
double KoelRendement(const TEpwProjectData &project, int typeKoelsysteem, double ingevoerd)
{
    const TEpwVerwarmingData *verwarmingen = project.GetVerwarmingssystemen();
    switch (typeKoelsysteem) {
    case 1:
        return 1.56;
    case 2: {
        const TEpwVerwarmingsInstallatie *levering =
            verwarmingen != nullptr ? verwarmingen->GetExterneLevering() : nullptr;
        // The caller has already changed the kind when the dwelling has no external delivery. The
        // test stays needed because the list itself may be null.
        if (levering == nullptr)
            return 0.0;
        return ToestelVan(*levering) == 11 ? 0.7 : 0.77;
    }
    case 3: {
        constexpr std::array<double, 5> kAbsorptie{0.57, 0.54, 0.5, 0.44, 0.4};
        const TEpwVerwarmingsInstallatie *wkk =
            verwarmingen != nullptr ? verwarmingen->GetWarmtekracht() : nullptr;
        if (wkk == nullptr || ToestelVan(*wkk) != 10)
            return 0.0;
        // Absorption cooling runs on the heat of the cogeneration, so its efficiency goes by the
        // power class of that unit. The test on appliance 10 above also ensures that a preferred
        // generator exists, since a missing one counts as appliance 0.
        const int klasse = wkk->GetPreferent()->GetVermogenWkk();
        return InBereik(klasse, 1, 5) ? kAbsorptie[klasse - 1] : 0.0;
    }
    case 4:
        return 1.95;
    case 5:
        // The entered efficiency is cut to a tenth: 2.57 becomes 2.5. The small addition keeps a
        // value such as 2.6 from falling to 2.5 through arithmetic.
        return std::trunc(ingevoerd * 10 + 0.001) * 0.1;
    default:
        return 0.0;
    }
}

} // namespace

void BerekenKoeling(TEpwProjectData &project)
{
    TEpwKoelingData *koeling = project.GetKoeling();
    double nsys = 0.0;
    double nopw = 0.0;
    int type = 0;
    if (koeling != nullptr) {
        const TEpwVerwarmingData *verwarmingen = project.GetVerwarmingssystemen();
        auto heeft = [verwarmingen](bool (TEpwVerwarmingData::*test)() const) {
            return verwarmingen != nullptr && (verwarmingen->*test)();
        };
        type = koeling->GetTypeKoelsysteem();
        // A system that needs a generator the dwelling does not have counts with its entered efficiency.
        if ((type == 2 && !heeft(&TEpwVerwarmingData::HasExterneLevering)) ||
            (type == 3 && !heeft(&TEpwVerwarmingData::HasWarmtekracht)) ||
            (type == 4 && !heeft(&TEpwVerwarmingData::HasWarmtepomp)))
            koeling->SetTypeKoelsysteem(5);
        // The kind is read again because the lines above may have changed it to 5, and the
        // efficiencies must follow the corrected kind.
        type = koeling->GetTypeKoelsysteem();
        koeling->SetNsysKoel(type != 0 ? 0.9 : 0.0);
        // The stored efficiency goes in as the entered one and is replaced by the result. For
        // kinds 1 to 4 the fixed value therefore takes the place of what was entered.
        koeling->SetNopwKoel(KoelRendement(project, type, koeling->GetNopwKoel()));
        nsys = koeling->GetNsysKoel();
        nopw = koeling->GetNopwKoel();
    }
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        zone->SetQbehKoelBruto(0);
        zone->SetNsysKoel(0);
        zone->SetNopwKoel(0);
        zone->SetQprimKoel(0);
        // Cooling is charged to zones that use it and that have a heat balance. The others keep
        // the zeros written just before.
        if (IsVerwarmdMetOppervlak(*zone) && zone->GetGebruikKoeling() && type > 0) {
            zone->SetNsysKoel(nsys);
            zone->SetNopwKoel(nopw);
            if (nsys > 0)
                zone->SetQbehKoelBruto(zone->GetQbehKoel(0) / nsys);
            // Two efficiencies follow each other: a demand of 1800 MJ becomes 2000 MJ at a system
            // efficiency of 0.9, and 1026 MJ of primary energy at a generation efficiency of 1.95.
            if (zone->GetQbehKoelBruto() > 0 && nopw > 0)
                zone->SetQprimKoel(zone->GetQbehKoelBruto() / nopw);
        }
        som += zone->GetQprimKoel();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimKoel(som);
}

// ---- Step 48 ----

void BerekenBevochtiging(TEpwProjectData &project)
{
    const TEpwBevochtigingData *systemen = project.GetBevochtigingssystemen();
    double som = 0.0;
    for (TEpwZone *zone : Zones(project)) {
        const TEpwVerwarmingsInstallatie *verwarming =
            VerwarmingVan(project, zone->GetGebruikVerwarmingsInstallatie());
        // The efficiency starts as that of the zone's heating installation. It is replaced below
        // for the kinds of humidifier that have one of their own.
        double n = verwarming != nullptr ? verwarming->GetNOpwVerw() : 0.0;
        zone->Seta_factorBev(0);
        zone->SetXhBev(0);
        zone->SetQvbev(0);
        zone->SetQprimBev(0);
        const int32_t referentie = zone->GetGebruikBevochtigingsInstallatie();
        TEpwBevochtigingssysteem *h = IsVerwarmd(*zone) && referentie > 0 && systemen != nullptr
                                          ? systemen->GetItemsRef(referentie)
                                          : nullptr;
        if (h != nullptr) {
            const double aVocht = h->GetAVocht();
            zone->Seta_factorBev(aVocht);
            // Steam and electric humidifiers have a fixed efficiency; others take the heating's.
            if (h->GetTypeBevochtiging() == 0)
                h->SetNopwBev(0.39);
            else if (h->GetTypeBevochtiging() == 1)
                h->SetNopwBev(0.65);
            if (h->GetTypeBevochtiging() == 0 || h->GetTypeBevochtiging() == 1 ||
                h->GetTypeBevochtiging() == 4)
                n = h->GetNopwBev();
            // Without an efficiency the factor is 0, so the zone gets no humidification energy
            // instead of a division by zero.
            const double c = n > 0 ? aVocht / n : 0.0;
            zone->SetXhBev(2.0);
            zone->SetFventBev(0.8);
            // The humidified area cannot exceed the zone. An area of 0 means that none was
            // entered, and the whole zone is taken. The result is stored, so a zone that later
            // grows keeps the smaller area until it is entered again.
            zone->SetAgBev(std::min(zone->GetAgBev(), zone->GetAg()));
            if (OngeveerNul(zone->GetAgBev()))
                zone->SetAgBev(zone->GetAg());
            zone->SetQvbev(zone->GetAgBev() * h->GetUvME());
            zone->SetQprimBev(RondAf(zone->GetQvbev() * c * zone->GetXhBev() * zone->GetFventBev(), 0));
        }
        som += zone->GetQprimBev();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimBev(som);
}

// ---- Step 49 ----

double PvSysteemfactor(int typeSysteem, double ingevoerd)
{
    // Kind 4 uses the entered factor cut to two decimals: 0.756 becomes 0.75. The small addition
    // keeps 0.75 itself from dropping to 0.74. Other kinds have a fixed factor.
    return typeSysteem == 4 ? std::trunc((ingevoerd + 0.0001) * 100) * 0.01 : RFpvVanType(typeSysteem);
}

void BerekenPv(TEpwProjectData &project)
{
    double som = 0.0;
    for (TEpwPvCel *pv : Items(project.GetPvCellen())) {
        const int code = pv->GetOrientatie() + 1;
        const double helling = pv->GetHelling();
        // The peak power per m² is rounded down to a multiple of five: 138 gives 27.6, cut to 27,
        // which is 135. The rounded value replaces the entered one.
        pv->SetSpv(std::trunc(pv->GetSpv() * 0.2) * 5);
        pv->SetRF(PvSysteemfactor(pv->GetTypeSysteem(), pv->GetRF()));
        pv->SetQzonTotaal(JaarInstraling(code, helling));
        pv->SetRjaar(CalcSchaduwfactorJaar(pv->GetBeschaduwing(), BelemmeringenVan(*pv), OverstekkenVan(*pv),
                                           code, helling));
        pv->SetCsPv(PvSchaduwcorrectie(pv->GetRjaar()));
        pv->SetQpvOpv(pv->GetRjaar() * pv->GetQzonTotaal() * pv->GetApv());
        // A field of 10 m² with 3500 MJ per m² of sun and a shading factor of 0.95 catches 33250
        // MJ. With a system factor of 0.75, a peak power of 135 and no further correction this
        // gives 0.75 x 135 x 33250 / 390 = 8632 MJ of primary energy.
        pv->SetQprimPv(pv->GetRF() * pv->GetSpv() * pv->GetCsPv() * pv->GetQpvOpv() / 390);
        som += pv->GetQprimPv();
    }
    if (TEpwResultaten *resultaten = project.GetResultaten())
        resultaten->SetQprimPv(som);
}

// ---- Step 50 ----

void BerekenWkk(TEpwProjectData &project)
{
    TEpwBijdrageWkk *bijdrage = project.GetBijdrageWkk();
    TEpwResultaten *resultaten = project.GetResultaten();
    const TEpwVerwarmingData *verwarmingen = project.GetVerwarmingssystemen();
    if (bijdrage == nullptr)
        return;
    // The results are cleared through a list of setters before the tests that may end the
    // function. A dwelling that no longer has cogeneration thus ends with zeros here and in the
    // results.
    for (void (TEpwBijdrageWkk::*zet)(double) :
         {&TEpwBijdrageWkk::SetQprimCompWKK, &TEpwBijdrageWkk::SetQwbBrutoVerw,
          &TEpwBijdrageWkk::SetQwbBrutoTap, &TEpwBijdrageWkk::SetQwbBrutoKoel,
          &TEpwBijdrageWkk::SetQwbBrutoWK, &TEpwBijdrageWkk::SetEwkel, &TEpwBijdrageWkk::SetEwkw,
          &TEpwBijdrageWkk::SetFprefwk})
        (bijdrage->*zet)(0.0);
    if (resultaten != nullptr)
        resultaten->SetQprimCompWkk(0);
    if (verwarmingen == nullptr || !verwarmingen->HasWarmtekrachtUitgebreid())
        return;

    constexpr std::array<double, 5> kEwkel{0.26, 0.27, 0.32, 0.35, 0.36};
    constexpr std::array<double, 5> kEwkw{0.57, 0.54, 0.5, 0.44, 0.4};
    const TEpwVerwarmingsInstallatie *w = verwarmingen->GetWarmtekracht();
    const int klasse = w->GetPreferent() != nullptr ? w->GetPreferent()->GetVermogenWkk() : 0;
    bijdrage->SetEwkel(InBereik(klasse, 1, 5) ? kEwkel[klasse - 1] : 0.0);
    // An unknown power class gives 1.0 for this efficiency because it is a divisor below. The
    // electrical efficiency is 0 in that case, so the compensation comes out as 0.
    bijdrage->SetEwkw(InBereik(klasse, 1, 5) ? kEwkw[klasse - 1] : 1.0);
    bijdrage->SetFprefwk(w->Getf_pref());
    const double nsys = w->GetNsysVerw();
    // The gross demand is derived again from the net demand of the zones on this installation. A
    // system efficiency of 0 gives no demand.
    bijdrage->SetQwbBrutoVerw(nsys > 0 ? QbehVerwVanInstallatie(project, ReferentieVan(*w)) / nsys : 0.0);
    const TEpwWarmtapwaterInstallatie *tap = TapwaterVan(project, w->GetReferenceTapwater());
    bijdrage->SetQwbBrutoTap(tap != nullptr ? tap->GetQwbBrutoTap() : 0.0);
    // The unit covers its share of the heat for rooms and tap water together. The rest comes from
    // the second generator and yields no electricity.
    bijdrage->SetQwbBrutoWK((bijdrage->GetQwbBrutoTap() + bijdrage->GetQwbBrutoVerw()) *
                            bijdrage->GetFprefwk());
    // The electricity follows from the heat through the ratio of the two efficiencies. For class 3
    // and 60000 MJ of heat this is 0.32 / 0.5 x 60000 / 0.5 = 76800 MJ. BerekenQpresTot subtracts
    // it from the total.
    bijdrage->SetQprimCompWKK(bijdrage->GetEwkel() / bijdrage->GetEwkw() * bijdrage->GetQwbBrutoWK() / 0.5);
    if (resultaten != nullptr)
        resultaten->SetQprimCompWkk(bijdrage->GetQprimCompWKK());
}

// ---- Step 51 ----

void BerekenQprimPvMax(TEpwProjectData &project)
{
    double s = 0.0;
    for (const TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        const int toestel = ToestelVan(*installatie);
        // Of the heating installations, those that run on electricity count in full: appliance 2
        // and the heat pumps. The electricity for auxiliaries counts for any installation, while
        // the gas of pilot flames stays out.
        if (toestel == 2 || IsWarmtepompToestel(toestel))
            s += installatie->GetQprimVerw();
        if (const TEpwHulpenergieData *h = installatie->GetHulpenergie())
            s += h->GetQhulpVerwEl() * kPrimairPerKWh;
    }
    double t = 0.0;
    for (const TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        const int32_t code = installatie->GetOpwekkingstoestel();
        const int32_t additioneel = installatie->GetAdditioneeltoestel();
        // Codes outside these two ranges do not run on electricity, so PV cannot be set against
        // them.
        if (!InBereik(code, 107, 110) && !InBereik(code, 303, 307))
            continue;
        // An electric generator that shares the demand with a non-electric one delivers 80 % of it.
        const bool gedeeld = (InBereik(code, 107, 109) && additioneel != 200 && additioneel != 210) ||
                             (InBereik(code, 303, 306) && additioneel != 400 && additioneel != 407);
        t += (gedeeld ? 0.8 : 1.0) * installatie->GetQprimTap();
    }
    TEpwResultaten *r = project.GetResultaten();
    if (r == nullptr)
        return;
    // The cap is the primary energy of the electricity used in the dwelling. PV that yields more
    // is brought down to it, so the surplus is not credited. The value of BerekenPv is
    // overwritten, and the CO2 split and the total use the lowered one.
    r->SetQprimPvMax(r->GetQprimVl() + r->GetQprimVent() + r->GetQprimKoel() + r->GetQprimBev() + s + t);
    if (r->GetQprimPvMax() < r->GetQprimPv())
        r->SetQprimPv(r->GetQprimPvMax());
}

// ---- Step 52 ----

int BronCO2Verw(int toestel, int x)
{
    // Carrier 1 is the one that fans and lighting are booked on, and carrier 2 the one of the
    // pilot flames. Electric appliances give 1 and burning ones 2. External delivery and appliance
    // 13 have no carrier of their own and give back x, which the caller supplies.
    switch (toestel) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
        return 2;
    case 2:
    case 6:
    case 7:
    case 8:
        return 1;
    case 11:
    case 12:
    case 13:
        return x;
    default:
        return 0;
    }
}

int BronCO2Tap(int32_t code, int x)
{
    // The same split for tap water, for main and additional codes alike. Codes with an entered
    // efficiency and code 502 give back x, because the code does not tell what they run on. A code
    // that means no generator gives 0.
    switch (code) {
    case 101:
    case 102:
    case 103:
    case 104:
    case 105:
    case 106:
    case 111:
    case 201:
    case 202:
    case 203:
    case 204:
    case 205:
    case 206:
    case 301:
    case 302:
    case 308:
    case 401:
    case 402:
    case 501:
        return 2;
    case 107:
    case 108:
    case 109:
    case 110:
    case 210:
    case 303:
    case 304:
    case 306:
    case 307:
    case 407:
        return 1;
    case 112:
    case 211:
    case 309:
    case 408:
    case 502:
        return x;
    default:
        return 0;
    }
}

namespace {

constexpr std::array<double, 4> kCO2PerMJ{0.0613, 0.0506, 0.0877, 0.0157}; // carriers 1..4, kg per MJ

// A carrier the arrays can hold; 0 (none) and anything outside 1..4 leave a post without a carrier.
bool IsDrager(int bron)
{
    return InBereik(bron, 1, 4);
}

uint8_t AlsBron(int bron)
{
    // The carrier is stored in one byte. Clamping first prevents a number outside its range from
    // wrapping round to a carrier that looks valid.
    return static_cast<uint8_t>(std::clamp(bron, 0, 255));
}

// The carriers of a heating installation's generators, written to their BronCO2.
void BepaalBronnenVerw(TEpwVerwarmingsInstallatie &installatie, int bronExtLevering)
{
    TPreferentType *preferent = installatie.GetPreferent();
    TPreferentType *tweede = installatie.GetNietPreferent();
    if (preferent == nullptr)
        return;
    const int toestel = preferent->GetToestel();
    // With two generators each gets its own carrier. For appliance 13 the quality type decides: 1
    // and 3 give carrier 2, 2 gives carrier 1. A second generator of kind 13 follows the preferred
    // one, whose carrier must therefore be set first.
    if (installatie.GetMeerdereToestellen()) {
        if (toestel == 13) {
            const int kwal = preferent->GetTypeKwal();
            preferent->SetBronCO2(kwal == 1 || kwal == 3 ? 2 : (kwal == 2 ? 1 : 0));
        } else {
            preferent->SetBronCO2(AlsBron(BronCO2Verw(toestel, 0)));
        }
        if (tweede != nullptr)
            tweede->SetBronCO2(tweede->GetToestel() == 13 ? preferent->GetBronCO2()
                                                          : AlsBron(BronCO2Verw(tweede->GetToestel(), 0)));
        return;
    }
    // With one generator appliance 13 is left alone, because its carrier is entered and cannot be
    // derived. External delivery takes the carrier that is set for the whole dwelling.
    if (toestel == 11 || toestel == 12)
        preferent->SetBronCO2(AlsBron(bronExtLevering));
    else if (toestel != 13)
        preferent->SetBronCO2(AlsBron(BronCO2Verw(toestel, 0)));
    if (tweede != nullptr)
        tweede->SetBronCO2(0);
}

void BepaalBronnenTap(TEpwWarmtapwaterInstallatie &installatie, int bronExtLevering)
{
    // Code 502 gives back the carrier it is passed. The one for external delivery is therefore
    // stored first and then read again in the next line.
    if (installatie.GetOpwekkingstoestel() == 502)
        installatie.SetBronCO2(AlsBron(bronExtLevering));
    installatie.SetBronCO2(AlsBron(BronCO2Tap(installatie.GetOpwekkingstoestel(), installatie.GetBronCO2())));
    // When one quality declaration covers both generators, the additional one takes the carrier of
    // the main one. Its own code may still overrule that in the next line.
    if (installatie.GetIsKwaliteitsverklAdd())
        installatie.SetBronCO2Add(installatie.GetBronCO2());
    installatie.SetBronCO2Add(
        AlsBron(BronCO2Tap(installatie.GetAdditioneeltoestel(), installatie.GetBronCO2Add())));
}

} // namespace

void BerekenCO2(TEpwProjectData &project)
{
    TEpwCO2emissie *co2 = project.GetCO2emissie();
    const TEpwResultaten *r = project.GetResultaten();
    if (co2 == nullptr || r == nullptr)
        return;
    co2->Clear();
    const int bronExtLevering = co2->GetBronExtLevering();
    // The carriers of all installations are fixed before any energy is divided, as the division
    // below reads them from the generators.
    for (TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project))
        BepaalBronnenVerw(*installatie, bronExtLevering);
    for (TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project))
        BepaalBronnenTap(*installatie, bronExtLevering);

    // These posts run on electricity and go to carrier 1 as a whole. PV and the compensation for
    // cogeneration are booked on it too and are subtracted in the sum at the end.
    co2->SetQprimVent(1, r->GetQprimVent());
    co2->SetQprimVl(1, r->GetQprimVl());
    co2->SetQprimKoel(1, r->GetQprimKoel());
    co2->SetQprimBev(1, r->GetQprimBev());
    co2->SetQprimPV(1, r->GetQprimPv());
    co2->SetQprimCompWkk(1, r->GetQprimCompWkk());

    // Adds a share of a post to the array of a carrier; without a carrier the post cannot be split.
    auto voegToe = [co2](double (TEpwCO2emissie::*lees)(int) const, void (TEpwCO2emissie::*zet)(int, double),
                         int bron, double waarde) {
        // The answer tells the caller that the amount could not be placed. Nothing is added then,
        // so the sums per carrier would be too low without the flags below.
        if (!IsDrager(bron))
            return false;
        (co2->*zet)(bron, (co2->*lees)(bron) + waarde);
        return true;
    };
    bool verwValid = true;
    bool tapwValid = true;
    for (const TEpwVerwarmingsInstallatie *installatie : Verwarmingen(project)) {
        if (const TEpwHulpenergieData *h = installatie->GetHulpenergie()) {
            voegToe(&TEpwCO2emissie::GetQprimHulpVerw, &TEpwCO2emissie::SetQprimHulpVerw, 1,
                    h->GetQhulpVerwEl() * kPrimairPerKWh);
            voegToe(&TEpwCO2emissie::GetQprimHulpVerw, &TEpwCO2emissie::SetQprimHulpVerw, 2,
                    h->GetQhulpVerwGas());
        }
        const TPreferentType *preferent = installatie->GetPreferent();
        // The share is 1 for an installation with one generator, so the first line takes all its
        // energy. With two, the rest goes to the carrier of the second.
        const double f = installatie->Getf_pref();
        const double q = installatie->GetQprimVerw();
        if (!voegToe(&TEpwCO2emissie::GetQprimVerw, &TEpwCO2emissie::SetQprimVerw,
                     preferent != nullptr ? preferent->GetBronCO2() : 0, f * q))
            verwValid = false;
        if (installatie->GetMeerdereToestellen()) {
            const TPreferentType *tweede = installatie->GetNietPreferent();
            if (!voegToe(&TEpwCO2emissie::GetQprimVerw, &TEpwCO2emissie::SetQprimVerw,
                         tweede != nullptr ? tweede->GetBronCO2() : 0, (1 - f) * q))
                verwValid = false;
        }
    }
    for (const TEpwWarmtapwaterInstallatie *installatie : Tapwatersystemen(project)) {
        const double q = installatie->GetQprimTap();
        if (!IsDrager(installatie->GetBronCO2())) {
            tapwValid = false;
        } else if (HeeftAdditioneel(*installatie)) {
            // The result of this call needs no test, because the carrier was checked just above.
            // The additional carrier has not been checked, so its result does count.
            voegToe(&TEpwCO2emissie::GetQprimTap, &TEpwCO2emissie::SetQprimTap, installatie->GetBronCO2(),
                    0.8 * q);
            if (!voegToe(&TEpwCO2emissie::GetQprimTap, &TEpwCO2emissie::SetQprimTap,
                         installatie->GetBronCO2Add(), 0.2 * q))
                tapwValid = false;
        } else {
            voegToe(&TEpwCO2emissie::GetQprimTap, &TEpwCO2emissie::SetQprimTap, installatie->GetBronCO2(), q);
        }
    }
    co2->SetVerwValid(verwValid);
    co2->SetTapwValid(tapwValid);

    double totaal = 0.0;
    for (int i = 1; i <= 4; ++i) {
        // The sum is made first and the marks follow. Written earlier, a mark of -1 would be added
        // up as if it were energy.
        co2->SetQpresTot(i, co2->GetQprimHulpVerw(i) + co2->GetQprimVerw(i) + co2->GetQprimTap(i) +
                                co2->GetQprimVent(i) + co2->GetQprimVl(i) + co2->GetQprimKoel(i) +
                                co2->GetQprimBev(i) - co2->GetQprimPV(i) - co2->GetQprimCompWkk(i));
        if (!verwValid)
            co2->SetQprimVerw(i, -1);
        if (!tapwValid)
            co2->SetQprimTap(i, -1);
        if (!verwValid || !tapwValid)
            co2->SetQpresTot(i, -1);
        co2->SetCO2(i, kCO2PerMJ[i - 1]);
        // A carrier with 20000 MJ at 0.0613 gives 1226 kg, and one with 50000 MJ at 0.0506 gives
        // 2530 kg. When a post could not be divided this sum contains the marks of -1, and the
        // line after the loop stores -1 in its place.
        totaal += co2->GetCO2(i) * co2->GetQpresTot(i);
    }
    co2->SetCO2(0, verwValid && tapwValid ? totaal : -1);
}

// =========================================================================================================
// The total, the EPC and the shell indicators.

// ---- Step 53 ----

void BerekenQpresTot(TEpwProjectData &project)
{
    TEpwResultaten *r = project.GetResultaten();
    if (r == nullptr)
        return;
    // The posts are added as the steps stored them, with PV after its cap. QzomComf is part of
    // this total, while the split per carrier in BerekenCO2 does not contain it. Both deductions
    // can bring the total below the sum of the heating and tap-water posts.
    r->SetQpresTot(r->GetQprimHulpVerw() + r->GetQprimVerw() + r->GetQprimTap() + r->GetQprimVent() +
                   r->GetQprimVl() + r->GetQzomComf() + r->GetQprimKoel() + r->GetQprimBev() -
                   r->GetQprimPv() - r->GetQprimCompWkk());
}

// ---- Step 54 ----

void BerekenEpc(TEpwProjectData &project)
{
    TEpwResultaten *r = project.GetResultaten();
    if (r == nullptr)
        return;
    // The reference energy grows with floor and loss area: 120 m² and 250 m² give (39600 + 16250)
    // x 1.12 = 62552 MJ. A total of 50000 MJ then gives 0.799 before rounding. Without any area
    // the EPC is 0.
    const double qRef = (330 * r->GetAgVerw() + 65 * r->GetAverlies()) * 1.12;
    const double epc = OngeveerNul(qRef) ? 0.0 : r->GetQpresTot() / qRef;
    const TEpwProjectGegevensData *gegevens = project.GetProjectGegevens();
    // The allowed energy is the same reference times the required EPC. Without project data there
    // is no requirement, and the value is 0.
    r->SetQpresToel(qRef * (gegevens != nullptr ? gegevens->GetEpc_eis() : 0.0));
    r->SetEpc(RondAfOp001(epc));
}

// ---- Step 55 ----

namespace {

// The heat and cold demand of a zone's shell with a fixed ventilation, over the year.
struct TSchilvraag {
    double warmte = 0.0;
    double koude = 0.0;
};

TSchilvraag Schilvraag(const TEpwProjectData &project, const TEpwZone &zone)
{
    const TEpwVentilatie *v = zone.GetVentilatie();
    // The shell is judged with one fixed kind of ventilation, so heat recovery and heated supply
    // air do not count. A sunspace belongs to the shell and does count: the combined codes 5 and 7
    // are reduced to plain preheating there, or to none when no sunspace with floor area is
    // present.
    int p = v != nullptr ? v->GetVoorverwarmingLucht() : 0;
    if (p == 5 || p == 7)
        p = GrootsteAOS(project, zone) != 0 ? 2 : 0;
    const double ag = zone.GetAg();
    const double qv10 = v != nullptr ? v->GetQv10() : 0.0;
    // The flow takes the limit of 0.6 per m² for any kind of system. With 100 m² and a Qv10 of 1.0
    // both sides give 60.
    const double q = std::max(0.6 * ag, 0.47 * ag + 0.13 * qv10 * ag);
    double d = 0.0;
    if (p == 2 || p == 5 || p == 7)
        d = 0.2 * TotaleToevoer(project, true, 0);
    else if (p == 3)
        d = 0.45 * TotaleToevoer(project, true, 0);
    // The share saved by the sunspace is 1 minus the reduction factor of the zone. It is 0 without
    // preheating there, so the supply flow d then has no effect.
    const double e = IsZonneruimteVoorverwarming(p) ? 1 - zone.GetRedFactorVerw() : 0.0;
    const double hv = std::max(0.0, (q - e * d) * 1.2);
    // The summer flow is 1.2 per m², without mechanical extras or recovery; the second 1.2 turns
    // it into W/K.
    const double hvk = ag * 1.2 * 1.2;
    const TEpwCapaciteitZone *capaciteit = zone.GetCapaciteitZone();
    const double c = capaciteit != nullptr ? capaciteit->GetC() : 0.0;

    TSchilvraag vraag;
    for (int m = 1; m <= 12; ++m) {
        const double winstVerw = zone.GetQWinstVerw(m);
        // The transmission loss is taken over from the main calculation and the ventilation loss
        // is worked out anew with the fixed flow. The utilisation has to be worked out again as
        // well, because it depends on the total loss.
        const double l = zone.GetQTVerw(m) + (kTiVerw - GetThetaE(m)) * hv * MaandLengte(m);
        const double eta = OngeveerNul(l) ? 0.0 : BenuttingVerw(winstVerw, l, ag);
        if (l - winstVerw * eta > 0)
            vraag.warmte += l - winstVerw * eta;

        const double winstKoel = zone.GetQWinstKoel(m);
        const double lk = zone.GetQTKoel(m) + (kTiKoel - GetThetaE(m)) * hvk * MaandLengte(m);
        double etaK = 0.0;
        if (!OngeveerNul(lk)) {
            // The same formula as in BerekenBenuttingKoel, with the fixed ventilation in place of
            // that of the installation. The parameter is therefore not the one stored in the zone.
            const double a = c / (zone.GetHTKoel() + hvk) * 0.0576 + 1;
            etaK = Benutting(winstKoel / lk, a);
        }
        if (winstKoel * (1 - etaK) > 0)
            vraag.koude += winstKoel * (1 - etaK);
    }
    return vraag;
}

} // namespace

void BerekenEPschil(TEpwProjectData &project)
{
    double somAg = 0.0;
    double somWarmte = 0.0;
    double somKoude = 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        // Zones without floor area are left out before the call, because Schilvraag divides the
        // gains by the area.
        if (!IsVerwarmd(*zone) || OngeveerNul(zone->GetAg()))
            continue;
        const TSchilvraag vraag = Schilvraag(project, *zone);
        somAg += zone->GetAg();
        somWarmte += vraag.warmte;
        somKoude += vraag.koude;
    }
    TEpwResultaten *r = project.GetResultaten();
    if (r == nullptr)
        return;
    // The demands are added over the zones first and then divided by the total area, so a large
    // zone weighs more than a small one. A dwelling without heated area gets 0.
    r->SetEPschilWarmte(somAg > 0 ? somWarmte / somAg : 0.0);
    r->SetEPschilKoude(somAg > 0 ? somKoude / somAg : 0.0);
}
