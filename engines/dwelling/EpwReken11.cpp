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

std::vector<TEpwZone11 *> Zones(const TEpwProjectData11 &project)
{
    return Items(project.GetGegevensZones());
}

std::vector<TEpwScheidingsconstructieData11 *> Constructies(const TEpwZone11 &zone)
{
    return Items(zone.GetScheidingsconstructies());
}

bool IsVerwarmd(const TEpwZone11 &zone)
{
    return zone.GetSoortZone() == tzEpwVerwarmd;
}

bool IsAangrenzend(TGrens11 grens)
{
    return grens == TGrens11::AOR || grens == TGrens11::AOS;
}

TGrens11 GrensVan(const TEpwProjectData11 &project, const TEpwScheidingsconstructieData11 &constructie)
{
    return GrensVan11(project, constructie.GetBegrenzing());
}

// Σ U × A over the opaque parts and the windows of a construction [W/K].
double SomUA(const TEpwScheidingsconstructieData11 &constructie)
{
    double som = 0.0;
    for (const TEpwDichtDeel11 *deel : Items(constructie.GetDichteDelen()))
        som += deel->GetU() * deel->GetA();
    for (const TEpwTransparantDeel11 *raam : Items(constructie.GetTranspDelen()))
        som += raam->GetA() * raam->GetU();
    return som;
}

// Σ A over the opaque parts and the windows of a construction [m²].
double SomA(const TEpwScheidingsconstructieData11 &constructie)
{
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
    const TEpwInfiltratieData11 *infiltratie = project.GetInfiltratieData();
    if (infiltratie->GetMethodeInfiltratieBepaling() == ibEpwZone)
        return zone.GetInfiltratieZone()->GetQv10KarM2();
    return infiltratie->GetInfiltratieWoning()->GetQv10KarM2();
}

// The supply air flow of the whole dwelling [dm³/s], each heated zone at least its minimum and with what a
// heat-pump boiler draws beyond the flow it gets anyway.
double WoningDebiet(const TEpwProjectData11 &project)
{
    double q = 0.0;
    for (const TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone))
            continue;
        const double ag = zone->GetAg();
        const int v = zone->GetVentilatie()->GetVentilatievoorziening();
        double d = 0.13 * Qv10(project, *zone) * ag + 0.47 * ag;
        if (v < 3)
            d = std::max(d, 0.6 * ag);
        else if (v == 3)
            d = std::max(d, 0.52 * ag);
        const double wpBoiler = zone->GetVentilatie()->GetQvWpboiler();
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

int SerreGetal(int rij, int32_t bouwlagen)
{
    return kSerreTabel[EpArrayIndex(rij, 1, 4)][EpArrayIndex(bouwlagen, 1, 2)];
}

int BalkonGetal(int rij, int32_t breedte)
{
    return kBalkonTabel[EpArrayIndex(rij, 1, 8)][EpArrayIndex(breedte, 0, 1)];
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Boundaries and shared rules

TGrens11 GrensVan11(const TEpwProjectData11 &project, int32_t begrenzing)
{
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
    const double r = rc + RsiRse11(grens);
    return r == 0.0 ? 0.0 : 1.0 / r;
}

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
    if (besparing.SoortBesp == tbGeen)
        return 0.0;
    const TRaamInstraling11 instraling = RaamInstraling11(besparing.OrieBesp);
    const bool glasInGevel = besparing.GlasInGevel != 0;
    int getal = 0;
    if (besparing.SoortBesp == tbSerre) {
        int rij = 4;
        if (eerste)
            rij = besparing.VoorVerwVentLucht ? (wtw ? 2 : 1) : 3;
        getal = SerreGetal(rij, besparing.AantalBouwlagen);
    } else {
        int rij = glasInGevel ? 8 : 7;
        if (eerste && besparing.VoorVerwVentLucht)
            rij = glasInGevel ? (wtw ? 4 : 2) : (wtw ? 3 : 1);
        else if (eerste)
            rij = glasInGevel ? 6 : 5;
        getal = BalkonGetal(rij, besparing.BespBreedte);
    }
    return getal * instraling.zr * instraling.BeschaduwingsFactor;
}

// ---------------------------------------------------------------------------------------------------------
// Steps 1 to 3: floor area, heat-loss area and heat need

void BerekenAgVerw11(TEpwProjectData11 &project)
{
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
            for (TEpwDichtDeel11 *deel : Items(constructie->GetDichteDelen()))
                if (deel->GetU() == 0.0)
                    deel->SetU(RcNaarU(grens, deel->GetRc()));
        }
}

void BerekenZonwinst11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        if (zone->GetSoortZone() != tzEpwVerwarmd && zone->GetSoortZone() != tzEpwAOS)
            continue;
        double qzon = 0.0;
        for (TEpwScheidingsconstructieData11 *constructie : Constructies(*zone)) {
            constructie->SetQzonTranspDelen(0.0);
            const TGrens11 grens = GrensVan(project, *constructie);
            if (grens != TGrens11::Buiten && grens != TGrens11::AOS)
                continue;
            // Towards outside air too the construction's own orientation counts, not its boundary code.
            const TRaamInstraling11 instraling = RaamInstraling11(constructie->GetOrientatie());
            double som = 0.0;
            for (TEpwTransparantDeel11 *raam : Items(constructie->GetTranspDelen())) {
                raam->Setzr(instraling.zr);
                raam->SetBeschaduwingsFactor(instraling.BeschaduwingsFactor);
                const double zta = raam->GetZTA() < 0.0001 ? 0.0 : raam->GetZTA();
                raam->SetQzon(raam->GetA() * instraling.zr * 855.0 * instraling.BeschaduwingsFactor * zta);
                som += raam->GetQzon();
            }
            constructie->SetQzonTranspDelen(som);
            qzon += som;
        }
        zone->SetQzon(qzon);
    }
}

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
            const double a =
                grens == TGrens11::Buiten || grens == TGrens11::Grond || grens == TGrens11::AVR ? 1.0 : 0.0;
            // Towards a crawl space or a strongly ventilated space the part's own U sets the reduction.
            const auto aWaarde = [grens, a](double u) {
                if (grens == TGrens11::Kruipruimte || grens == TGrens11::SterkGeventileerd)
                    return 1.0 / (u + 1.0);
                if (grens == TGrens11::Code15)
                    return 1.0 / (u / 5.0 + 1.0);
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
        zone->SetaSerre(0.0);
        zone->SetHtr(bVerwarmd * sVerw + sDicht + bOnverwarmd * sOnverw);
    }
}

void BerekenVentilatie11(TEpwProjectData11 &project)
{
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
        if (warmtepomp)
            qvover = ag <= 70 ? 18.8 : ag <= 100 ? 44.0 - 0.36 * ag : 0.08 * ag;
        zone->SetQvover(qvover);

        const int v = ventilatie.GetVentilatievoorziening();
        double qvi = v == 4 ? 0.29 * ag + 0.12 * qv10 * ag : 0.47 * ag + 0.13 * qv10 * ag;
        qvi += qvover;
        if (v <= 2 || v == 4)
            qvi = std::max(qvi, 0.6 * ag);
        else if (v == 3)
            qvi = std::max(qvi, 0.52 * ag);
        zone->SetQvi(qvi);

        const int p = ventilatie.GetVoorverwarmingLucht();
        if (p == 0) {
            zone->SetQvik(0.0);
            zone->SetNvik(0.0);
            zone->SetHvent(1.2 * qvi);
            continue;
        }

        double qvik = ventilatie.GetQvik();
        if (v == 3 && p == 4)
            qvik = ag * (ventilatie.GetUitschakelingBewoners() == 1 ? 0.26 : 0.36);
        else if (v != 3 && (p == 2 || p == 3))
            qvik = WoningDebiet(project) * (p == 2 ? 0.2 : 0.45);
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
        const double o = nwtw <= 0.07 ? nwtw : nwtw - 0.07;

        const double aSerre = zone->GetaSerre();
        const double lucht = (ventilatie.GetTemperatuurLucht() - 5.0) / 13.0;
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
            nvik = ventilatie.GetNvik();
            break;
        default:
            break;
        }
        nvik = std::clamp(nvik, 0.0, 1.0);

        ventilatie.SetQvik(qvik);
        ventilatie.SetNvik(nvik);
        zone->SetQvik(qvik);
        zone->SetNvik(nvik);
        zone->SetHvent(std::max(0.0, 1.2 * (qvi - nvik * qvik)));
    }
}

void BerekenWarmtebalans11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project)) {
        if (!IsVerwarmd(*zone)) {
            GeenWarmtebehoefte(*zone);
            continue;
        }
        zone->SetQserre(0.0);
        zone->SetQtr(kSeizoen * zone->GetHtr());
        zone->SetQvent(kSeizoen * zone->GetHvent());
        zone->SetQverlies(zone->GetQtr() + zone->GetQvent());
        zone->SetQint(109.8 * zone->GetAg());
        zone->SetQwinst(zone->GetQint() + zone->GetQzon());
        const double qverlies = zone->GetQverlies();
        const double gamma = qverlies == 0.0 ? 0.0 : zone->GetQwinst() / qverlies;
        zone->SetGamma(gamma);
        // At a gains ratio of 1 the quotient is 0 / 0; its limit stands in.
        const double nb =
            std::abs(gamma - 1.0) < 1e-6 ? 5.1 / 6.1 : (1.0 - Macht(gamma, 5.1)) / (1.0 - Macht(gamma, 6.1));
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
        if (eerste.SoortBesp == tbGeen)
            continue;
        const bool wtw = zone->GetVentilatie()->GetWarmteterugwinning() != 0;
        const double winst =
            SerreWinst11(eerste, true, wtw) + SerreWinst11(*zone->GetBesparing2(), false, wtw);
        const double deel = eerste.SoortBesp == tbSerre ? 0.25 : 0.5;
        zone->SetQserre(std::min(winst, deel * zone->GetQbehVerw()));
    }
}

void TrekSerreAf11(TEpwProjectData11 &project)
{
    for (TEpwZone11 *zone : Zones(project))
        if (IsVerwarmd(*zone))
            zone->SetQbehVerw(zone->GetQbehVerw() - zone->GetQserre());
}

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
// The driver

void BerekenProject11(TEpwProjectData11 &project)
{
    BerekenAgVerw11(project);
    BerekenAverlies11(project);
    BerekenWarmtebehoefte11(project);
}
