// EpwReken.cpp
#include "engines/dwelling/EpwReken.h"

#include "engines/dwelling/EpwUtils.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdTolerance.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr double kTolerantie = 1e-10;
// Inside temperature of the heating balance, and of the cooling balance with its 2 K less.
constexpr double kTiVerw = 18.0;
constexpr double kTiKoel = 24.0 - 2.0;

bool OngeveerNul(double x)
{
    return SameWithin(x, 0.0, kTolerantie);
}

bool OngeveerEen(double x)
{
    return SameWithin(x, 1.0, kTolerantie);
}

int32_t ReferentieVan(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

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

bool Uitgebreid(const TEpwProjectData &project)
{
    return project.GetGegevensZones() != nullptr &&
           project.GetGegevensZones()->GetKoudebrugMethode() == kmKoudebrugUitgebreid;
}

// The zone that a positive boundary names; nullptr for another boundary or a reference that names none.
TEpwZone *BegrensdeZone(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie)
{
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
    return IsBuitenlucht(constructie, &orientatie) || IsAOSGrens(project, constructie, &orientatie);
}

// Sets months 1..12 of an array from a monthly value and index 0 to their sum.
template <class Object, class Waarde>
void ZetMaanden(Object &object, void (Object::*zet)(int, double), Waarde waarde)
{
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
    for (int i = 0; i <= 12; ++i) {
        double som = 0.0;
        for (const Deel *deel : delen)
            som += (deel->*lees)(i);
        (object.*zet)(i, som);
    }
}

// Sum over the opaque and transparent parts of a construction of f(U) × A.
template <class F> double SomUA(const TEpwScheidingsconstructieData &constructie, F f)
{
    double som = 0.0;
    for (const TEpwDichtDeel *deel : Items(constructie.GetDichteDelen()))
        som += f(deel->GetU()) * deel->GetA();
    for (const TEpwTransparantDeel *deel : Items(constructie.GetTranspDelen()))
        som += f(deel->GetU()) * deel->GetA();
    return som;
}

double SomUA(const TEpwScheidingsconstructieData &constructie)
{
    return SomUA(constructie, [](double u) { return u; });
}

// The utilisation factor of gains (or, for cooling, of losses) at a ratio gamma and parameter a, with the
// limit a / (a + 1) at a ratio of 1.
double Benutting(double gamma, double a)
{
    if (OngeveerEen(gamma))
        return a / (a + 1.0);
    return (1.0 - Macht(gamma, a)) / (1.0 - Macht(gamma, a + 1.0));
}

// The utilisation factor of the heating gains of a month, lowered where the gains exceed 50 MJ per m².
double BenuttingVerw(double winst, double verlies, double ag)
{
    double nb = Benutting(winst / verlies, 8.5);
    if (winst / ag > 50.0)
        nb *= Macht(50.0 * ag / winst, 0.15);
    return nb;
}

} // namespace

// =========================================================================================================
// The driver.

void BerekenProject(TEpwProjectData &project)
{
    BerekenAgVerw(project);
    BerekenAverlies(project);
    BerekenQvWp(project);
    BerekenCapaciteit(project);
    ResetHkr(project);
    BerekenU(project);
    BerekenRamenBeschaduwing(project);
    BerekenQint(project);
    BerekenQzonVerw(project);
    BerekenQzonKoel(project);
    BerekenQwinst(project);
    BerekenPsiForfaitair(project);
    BerekenLD(project);
    BerekenLS(project);
    BerekenHue(project);
    BerekenHiu(project);
    BerekenRedFactorAangrenzend(project);
    BerekenRedFactorZone(project);
    BerekenHU(project);
    BerekenQT(project);
    KoppelVentilatiesystemen(project);
    BerekenVentilatieVerw(project);
    BerekenVentilatieKoel(project);
    BerekenQV(project);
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
    BerekenQzeVerw(project);
    BerekenQzeTap(project);
    BerekenNopwVerw(project);
    BerekenNopwTap(project);
    BerekenDouchewtw(project);
    BerekenQprimVerw(project);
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
    return !IsGrondOfKruipruimte(constructie) && !IsAVR(constructie);
}

namespace {

bool IsZoneGrens(const TEpwProjectData &project, const TEpwScheidingsconstructieData &constructie,
                 TEpwSoortZone soort, int *orientatie)
{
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
        if (IsVerwarmd(*zone) && zone->GetGebruikVerwarmingsInstallatie() == referentie)
            som += zone->GetAg();
    }
    return som;
}

double AgVanVentilatiesysteem(const TEpwProjectData &project, const TEpwVentilatieSysteem *systeem)
{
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
    const double rseZone = Uitgebreid(project) ? -1.0 : 0.04; // -1: equal to Rsi
    if (begrenzing >= -9 && begrenzing <= 0) {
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
    const double r =
        begrenzing == -11 || begrenzing == -12 ? rc + (10 - hkr) / 2 + hkr / 3 + rsi : rc + rsi + rse;
    const double u = OngeveerNul(r) ? r : 1.0 / r;
    return RondAf(u, 2);
}

double PsiVanKeuze(int keuze, double eigenPsi)
{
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
    if (IsGrondOfKruipruimte(constructie))
        return 0.7;
    return 0.0; // a heated zone, an AVR or anything else
}

double NettoZoninstralingAOS(const TEpwProjectData &project, const TEpwZone &zone)
{
    constexpr std::array<int, 7> kStookmaanden = {1, 2, 3, 4, 10, 11, 12};
    const int32_t referentie = ReferentieVan(zone);
    double buren = 0.0;
    for (const TEpwZone *verwarmd : Zones(project)) {
        if (!IsVerwarmd(*verwarmd))
            continue;
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*verwarmd)) {
            if (constructie->GetBegrenzing() != referentie)
                continue;
            for (int m : kStookmaanden)
                buren += constructie->GetQzonVerw(m);
        }
    }
    double eigen = 0.0;
    for (int m : kStookmaanden)
        eigen += zone.GetQzonVerw(m);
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
                for (const TEpwDichtDeel *deel : Items(constructie->GetDichteDelen()))
                    oppervlak += deel->GetA();
                for (const TEpwTransparantDeel *deel : Items(constructie->GetTranspDelen()))
                    oppervlak += deel->GetA();
                averlies += oppervlak * BerekenZoneAverlies(project, *constructie);
            }
        }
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
    if (data == nullptr)
        data = project.CreateCapaciteitData();
    TEpwCapaciteitZone *woning = data->GetCapaciteitWoning();
    if (woning == nullptr)
        woning = data->CreateCapaciteitWoning();
    const double dWoning = CapaciteitPerM2(woning->GetBouwKwaliteit());
    const bool perZone = data->GetMethodeCapaciteitBepaling() == cbEpwZone;
    const TEpwResultaten *resultaten = project.GetResultaten();
    double som = !perZone && resultaten != nullptr ? resultaten->GetAgVerw() * dWoning : 0.0;
    for (TEpwZone *zone : Zones(project)) {
        TEpwCapaciteitZone *capaciteit = zone->GetCapaciteitZone();
        if (capaciteit == nullptr)
            capaciteit = zone->CreateCapaciteitZone();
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
            if (uitgebreid && TeltInLD(*constructie)) {
                for (const TEpwKoudebrugLD *brug : Items(constructie->GetKoudebruggenLD()))
                    ld += brug->GetPsi() * brug->GetLengte();
                ld += SomUA(*constructie);
            } else if (!uitgebreid && verwarmd && TeltInLD(*constructie)) {
                // The lump sum adds 0.1 W/m²K to every part for its thermal bridges.
                ld = SomUA(*constructie, [](double u) { return u + 0.1; });
            }
            constructie->SetLD(ld);
            if (!uitgebreid || !IsAangrenzend(project, *constructie))
                som += ld;
        }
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
                    double l = 0.0;
                    for (const TEpwKoudebrugLS *brug : bruggen)
                        l += brug->GetLengte();
                    const double ua = SomUA(*constructie);
                    lsVerw = (ua - 0.1 * l) * 0.6 + 1.2 * l;
                    lsKoel = (ua - 0.1 * l) * 2 + 1.2 * l;
                }
            } else if (IsGrondOfKruipruimte(*constructie)) {
                double s = SomUA(*constructie);
                for (const TEpwKoudebrugLS *brug : bruggen)
                    s += brug->GetPsiGr() * brug->GetLengte();
                lsVerw = 0.6 * s;
                lsKoel = 2 * s;
                for (const TEpwKoudebrugLS *brug : bruggen) {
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
        if (zone->GetSoortZone() == tzEpwAOR && somVerw > 0) {
            verw = hueVerw / somVerw;
        } else if (zone->GetSoortZone() == tzEpwAOS) {
            const double c = NettoZoninstralingAOS(project, *zone);
            if (somVerw > 0) {
                // The sun that falls into the sunspace warms it: its factor drops by the share that the
                // gains cover, utilised with the utilisation factor of the sunspace.
                const double d = c / (350 * hueVerw + 100 * hiuVerw);
                double e = 11.0 / 21.0;
                if (!OngeveerEen(d)) {
                    const double f = Macht(d, 2.1);
                    e = OngeveerNul(1 - f) ? 0.0 : (1 - Macht(d, 1.1)) / (1 - f);
                }
                verw = hueVerw / somVerw - c * e / (somVerw * 238);
            }
        }
        const double somKoel = zone->GetHueKoel() + zone->GetHiuKoel();
        if (!IsVerwarmd(*zone) && somKoel > 0)
            koel = zone->GetHueKoel() / somKoel;
        zone->SetRedFactorVerw(verw);
        zone->SetRedFactorKoel(koel);
    }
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
        const TEpwZone *aos = nullptr;
        for (const TEpwScheidingsconstructieData *constructie : Constructies(*zone)) {
            if (!uitgebreid || !IsAOSGrens(project, *constructie))
                continue;
            const TEpwZone *kandidaat = BegrensdeZone(project, *constructie);
            if (aos == nullptr || kandidaat->GetAg() > aos->GetAg())
                aos = kandidaat;
        }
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
    auto verw = [](double ht) {
        return [ht](int m) { return ht * (kTiVerw - GetThetaE(m)) * MaandLengte(m); };
    };
    auto koel = [](double ht) {
        return [ht](int m) { return ht * (kTiKoel - GetThetaE(m)) * MaandLengte(m); };
    };
    for (TEpwZone *zone : Zones(project)) {
        for (TEpwScheidingsconstructieData *c : Constructies(*zone)) {
            c->SetHTverw(c->GetLD() + c->GetLSverw() + c->GetHUverw());
            c->SetHTkoel(c->GetLD() + c->GetLSkoel() + c->GetHUkoel());
            ZetMaanden(*c, &TEpwScheidingsconstructieData::SetQTVerw, verw(c->GetHTverw()));
            ZetMaanden(*c, &TEpwScheidingsconstructieData::SetQTKoel, koel(c->GetHTkoel()));
        }
        zone->SetHTVerw(zone->GetLD() + zone->GetLSverw() + zone->GetHUverw());
        zone->SetHTKoel(zone->GetLD() + zone->GetLSkoel() + zone->GetHUkoel());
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
            if (!NeemtZonDeel(project, *constructie, orientatie))
                continue;
            for (TEpwTransparantDeel *raam : Items(constructie->GetTranspDelen())) {
                const TSchaduwHoeken overstek = {raam->GetOverstek1(), raam->GetOverstek2(),
                                                 raam->GetOverstek3(), raam->GetOverstek4()};
                const TSchaduwHoeken belemmering = {raam->GetBelemmering1(), raam->GetBelemmering2(),
                                                    raam->GetBelemmering3(), raam->GetBelemmering4()};
                const int tabel = SchaduwOrientatie(orientatie);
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
    for (TEpwZone *zone : Zones(project)) {
        const auto constructies = Constructies(*zone);
        for (TEpwScheidingsconstructieData *constructie : constructies) {
            int orientatie = 0;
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
                        const double beschermd = raam.GetZonwering() == 0 ? 0.3 * z : z;
                        const double f = Orientatiefactor(code, raam.GetHelling());
                        raam.SetZTAkoel(z * (1 - f) + beschermd * f);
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
    return toestel == 112 || toestel == 309;
}

bool HeeftWpBoiler(const TEpwProjectData &project, const TEpwZone &zone)
{
    const TEpwVentilatieSysteem *systeem = SysteemVan(project, zone);
    return IsVerwarmd(zone) && systeem != nullptr && systeem->GetWpBoilerAanwezig();
}

bool IsZonneruimteVoorverwarming(int voorverwarming)
{
    return voorverwarming == 2 || voorverwarming == 3 || voorverwarming == 5 || voorverwarming == 7;
}

double WtwRendement(int warmteterugwinning, double nwtw)
{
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
    double som = tapwater != nullptr ? tapwater->GetQvOver() : 0.0;
    for (const TEpwZone *zone : Zones(project)) {
        const TEpwVentilatieSysteem *systeem = SysteemVan(project, *zone);
        if (!IsVerwarmd(*zone) || systeem == nullptr)
            continue;
        const double ag = zone->GetAg();
        const double d = 0.13 * Qv10Kar(project, *zone) * ag + (0.47 - c1) * ag;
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
        ventilatie->SetQvOver(HeeftWpBoiler(project, *zone) && a > 0 ? qvOver * zone->GetAg() / a : 0.0);
    }
}

// ---- Step 21 ----

void KoppelVentilatiesystemen(TEpwProjectData &project)
{
    const std::vector<TEpwZone *> zones = Zones(project);
    const auto systemen = Items(project.GetVentilatieSystemen());
    for (TEpwZone *zone : zones) {
        if (IsVerwarmd(*zone) && SysteemVan(project, *zone) == nullptr && !systemen.empty())
            zone->SetGebruikVentilatieSysteem(ReferentieVan(*systemen.front()));
    }
    const bool forfaitair = !Uitgebreid(project);
    for (TEpwVentilatieSysteem *systeem : systemen) {
        const bool gebalanceerd = systeem->GetVentilatievoorziening() == 3;
        if (!gebalanceerd)
            systeem->SetWarmteterugwinning(0);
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
            zone->SetGebruikVentilatieSysteem(0);
            continue;
        }
        TEpwVentilatie *v = zone->GetVentilatie();
        if (v == nullptr)
            continue;
        v->SetVentilatievoorziening(systeem->GetVentilatievoorziening());
        v->SetWarmteterugwinning(systeem->GetWarmteterugwinning());
        v->SetNwtw(systeem->GetNwtw());
        v->SetVoorverwarmingLucht(systeem->GetVoorverwarmingLucht());
        v->SetTemperatuurLucht(systeem->GetTemperatuurLucht());
        v->SetUitschakelingBewoners(systeem->GetUitschakelingBewoners());
        v->SetToevoerInZomer(systeem->GetToevoerInZomer());
        v->SetBypassAanwezig(systeem->GetBypassAanwezig());
        const double agSysteem = AgVanVentilatiesysteem(project, systeem);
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
        v->SetC1(voorziening == 4 ? 0.04 : 0.0);
        const double c1 = v->GetC1();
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
            if (aos == 0 || groter)
                v->SetVoorverwarmingLucht(0);
        }

        const double c = (v->GetTemperatuurLucht() - 5) / 13;
        const double r = 1 - zone->GetRedFactorVerw();
        const double nwtw = v->GetNwtw();
        switch (v->GetVoorverwarmingLucht()) {
        case 0:
            v->SetQvik(0);
            v->SetNvik(0);
            break;
        case 1:
            v->SetNvik(c);
            break;
        case 2:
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

        v->SetQvVerwNat((0.47 - c1) * ag - v->GetQvVerwMech() + 0.13 * v->GetQv10() * ag);
        const double minimum = voorziening == 3 ? 0.52 * ag : (0.6 - c1) * ag;
        v->SetQvVerw(std::max(v->GetQvVerwMech() + v->GetQvVerwNat(), minimum) + v->GetQvOver());
        zone->SetHVVerw(std::max(0.0, 1.2 * (v->GetQvVerw() - v->GetQvik() * v->GetNvik())));
    }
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
        if (voorziening != 3 || v->GetBypassAanwezig() == 0)
            v->SetNvKoel(0);
        else if (v->GetBypassAanwezig() == 1)
            v->SetNvKoel(0.5 * v->GetNwtw());
        else if (v->GetBypassAanwezig() == 2)
            v->SetNvKoel(v->GetNwtw());
        v->SetQvKoel(v->GetQvKoelMech() + v->GetQvKoelNat());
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
        zone->SetT_koude(rekent && h > 0 ? c / h * 0.0576 + 1 : 0.0);
        const double a = zone->GetT_koude();
        for (int m = 1; m <= 12; ++m) {
            const double verlies = zone->GetQVerliesKoel(m);
            if (!rekent || OngeveerNul(verlies)) {
                zone->SetGammaKoel(m, 0);
                zone->SetNbKoel(m, 0);
                continue;
            }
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
        const double f = vrijeKoeling && zone->GetGebruikKoeling() ? 3.9 : 1.17;
        zone->SetQzomComf(0);
        zone->SetFzomComf(0);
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
// Installations, tap water, fans, lighting, cooling, humidification, PV, cogeneration and CO2: until they
// are built these steps leave the tree as it is.

void BerekenQbehTap(TEpwProjectData &) {}
void BerekenZonnecollectorOpvang(TEpwProjectData &) {}
void BerekenNsysVerw(TEpwProjectData &) {}
void BerekenQwbBrutoVerw(TEpwProjectData &) {}
void BerekenTapRendementen(TEpwProjectData &) {}
void BerekenQwbBrutoTap(TEpwProjectData &) {}
void BerekenQzeVerw(TEpwProjectData &) {}
void BerekenQzeTap(TEpwProjectData &) {}
void BerekenNopwVerw(TEpwProjectData &) {}
void BerekenNopwTap(TEpwProjectData &) {}
void BerekenDouchewtw(TEpwProjectData &) {}
void BerekenQprimVerw(TEpwProjectData &) {}
void BerekenHulpenergie(TEpwProjectData &) {}
void BerekenQprimTap(TEpwProjectData &) {}
void BerekenVentilatoren(TEpwProjectData &) {}
void BerekenVerlichting(TEpwProjectData &) {}
void BerekenKoeling(TEpwProjectData &) {}
void BerekenBevochtiging(TEpwProjectData &) {}
void BerekenPv(TEpwProjectData &) {}
void BerekenWkk(TEpwProjectData &) {}
void BerekenQprimPvMax(TEpwProjectData &) {}
void BerekenCO2(TEpwProjectData &) {}

// =========================================================================================================
// The total, the EPC and the shell indicators.

// ---- Step 53 ----

void BerekenQpresTot(TEpwProjectData &project)
{
    TEpwResultaten *r = project.GetResultaten();
    if (r == nullptr)
        return;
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
    const double qRef = (330 * r->GetAgVerw() + 65 * r->GetAverlies()) * 1.12;
    const double epc = OngeveerNul(qRef) ? 0.0 : r->GetQpresTot() / qRef;
    const TEpwProjectGegevensData *gegevens = project.GetProjectGegevens();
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
    int p = v != nullptr ? v->GetVoorverwarmingLucht() : 0;
    if (p == 5 || p == 7)
        p = GrootsteAOS(project, zone) != 0 ? 2 : 0;
    const double ag = zone.GetAg();
    const double qv10 = v != nullptr ? v->GetQv10() : 0.0;
    const double q = std::max(0.6 * ag, 0.47 * ag + 0.13 * qv10 * ag);
    double d = 0.0;
    if (p == 2 || p == 5 || p == 7)
        d = 0.2 * TotaleToevoer(project, true, 0);
    else if (p == 3)
        d = 0.45 * TotaleToevoer(project, true, 0);
    const double e = IsZonneruimteVoorverwarming(p) ? 1 - zone.GetRedFactorVerw() : 0.0;
    const double hv = std::max(0.0, (q - e * d) * 1.2);
    const double hvk = ag * 1.2 * 1.2;
    const TEpwCapaciteitZone *capaciteit = zone.GetCapaciteitZone();
    const double c = capaciteit != nullptr ? capaciteit->GetC() : 0.0;

    TSchilvraag vraag;
    for (int m = 1; m <= 12; ++m) {
        const double winstVerw = zone.GetQWinstVerw(m);
        const double l = zone.GetQTVerw(m) + (kTiVerw - GetThetaE(m)) * hv * MaandLengte(m);
        const double eta = OngeveerNul(l) ? 0.0 : BenuttingVerw(winstVerw, l, ag);
        if (l - winstVerw * eta > 0)
            vraag.warmte += l - winstVerw * eta;

        const double winstKoel = zone.GetQWinstKoel(m);
        const double lk = zone.GetQTKoel(m) + (kTiKoel - GetThetaE(m)) * hvk * MaandLengte(m);
        double etaK = 0.0;
        if (!OngeveerNul(lk)) {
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
    r->SetEPschilWarmte(somAg > 0 ? somWarmte / somAg : 0.0);
    r->SetEPschilKoude(somAg > 0 ? somKoude / somAg : 0.0);
}
