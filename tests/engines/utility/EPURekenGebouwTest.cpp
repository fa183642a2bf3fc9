// The whole calculation of the utility engine on one small building worked out by hand, the invariants that
// hold on it and on two variants of it, and a walk over every real of the calculated trees.
#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUreken.h"

#include "EpuRekenTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------------------
// The building: climatisation system A with cooling, mechanical supply and exhaust, heat and cold by water
// (transport 0), no individual control. Its one sector holds an office of 400 m² (occupancy 3) at 19 °C:
//
//   south façade (-1), 80 m²:  wall Rc 2.5, 60 m²; window 20 m², U 1.8, ZTA 0.6, frame 0.25, shading factor
//                              (NEN 1068) 0.9, no sun blinds (Zonwering 0)
//   north façade (-5), 100 m²: wall Rc 2.5, 100 m²
//   roof (0), 400 m²:          Rc 3.5, 400 m²
//   floor over a crawl space (-12), 400 m²: Rc 3.0, Hkr 1.0, 400 m², one ground bridge of 80 m
//
// Air permeability 0.5 at building height 1 for the building; heat capacity of the building floor 1 with
// ceiling 0; heat recovery 1 (0.65) and 720 dm³/s of mechanical ventilation; lighting on the fixed method
// with control 1. Heating: an HR boiler (type 1, temperature 1) of 70 kW preferred, an electric generator of
// 30 kW second, one pilot flame. Cooling: one compression machine. An electric steam-free humidifier (type
// 0, no moisture recovery, supplied by the mains). One fan of 3 kW twice on the fixed method. Pumps for heat
// and cold without automatic control. Tap water by a generator of code 2 over distribution 1, with a
// collector of 4 m² facing south at 45°. A PV field of 20 m² facing south at 30°, Spv 15, NEN 2916 method.
struct TKantoor {
    TEpuProjectData root{nullptr};

    TEpuKlimatiseringssysteemData &Klimaat() { return SysteemA(root); }
    TEpuEnergiesectorData &Sector() { return Sector1(root); }
    TEpuGebouwfunctieData &Kantoor() { return *Klimaat().GetFuncties()->GetItems(0); }
    TEpuVerwarmingsSysteemData &Verwarming() { return *root.GetVerwarmingssystemen()->GetItems(0); }
    TEpuResultatenData &Resultaten() { return *root.GetResultaten(); }
    TEpuCO2emissie &CO2() { return *root.GetCO2emissie(); }
    TEpuScheidingsConstructieData &Constructie(int index)
    {
        return *Sector().GetScheidingsConstructies()->GetItems(index);
    }

    TKantoor()
    {
        TEpuKlimatiseringssysteemData &klimaat = Klimaat();
        klimaat.SetKoelingAanwezig(true);
        klimaat.SetKeuzeLuchttoevoer(1);
        klimaat.SetKeuzeLuchtafvoer(1);
        Kantoor().SetAgVerw(400);

        // The default sector has "Gevel 1" (south), "Dak 1" (roof) and "Vloer 1" (crawl space).
        TEpuScheidingsConstructieData &zuid = Constructie(0);
        zuid.SetOppervlak(80);
        Dicht(zuid, 2.5, 60);
        auto *raam = zuid.GetTranspDelen()->CreateChild<TEpuTransparantDeel>();
        raam->SetA(20);
        raam->SetU(1.8);
        raam->SetZTA(0.6);
        raam->SetFactorNEN1068(0.9);
        raam->SetZonwering(0);
        TEpuScheidingsConstructieData &dak = Constructie(1);
        dak.SetOppervlak(400);
        Dicht(dak, 3.5, 400);
        TEpuScheidingsConstructieData &vloer = Constructie(2);
        vloer.SetOppervlak(400);
        Dicht(vloer, 3.0, 400).SetHkr(1.0);
        vloer.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>()->SetLengte(80);
        auto *noord = Sector().GetScheidingsConstructies()->CreateChild<TEpuScheidingsConstructieData>();
        noord->SetReference(root.NextReference());
        noord->SetOrientatie(-5);
        noord->SetOppervlak(100);
        Dicht(*noord, 2.5, 100);

        root.GetInfiltratieGebouw()->SetQv10KarM2(0.5);
        root.GetInfiltratieGebouw()->SetGebouwhoogte(1);
        root.GetCapaciteitGebouw()->SetVloer(1);
        TEpuVentilatieData &ventilatie = *Sector().GetVentilatie();
        ventilatie.SetKeuzeWtw(1);
        ventilatie.SetQvMWerk(720);
        Sector().GetVerlichting()->SetRegelingVerlichting(1);

        TEpuVerwarmingsSysteemData &verwarming = Verwarming();
        verwarming.SetMeerdereToestellen(true);
        verwarming.SetAantalWaakvlammen(1);
        verwarming.GetPreferent()->SetToestel(9);
        verwarming.GetPreferent()->SetHrKetelType(1);
        verwarming.GetPreferent()->SetHrKetelTemp(1);
        verwarming.GetPreferent()->SetVermogen(70);
        verwarming.GetNietPreferent()->SetToestel(1);
        verwarming.GetNietPreferent()->SetVermogen(30);
        Sector().SetRefVerwarming(ReferenceOf(verwarming));

        auto *compressie =
            root.GetKoeling()->GetMachinesCompressie()->CreateChild<TEpuMachineCompressieData>();
        compressie->SetVermogen(50);
        compressie->SetAantal(1);
        auto *koeling = root.GetKoeling()->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
        koeling->SetReference(root.NextReference());
        koeling->GetEersteToestel()->SetToestel(1);
        Sector().SetRefKoeling(ReferenceOf(*koeling));

        auto *bevochtiging = root.GetBevochtigingssystemen()->CreateChild<TEpuBevochtigingsSysteemData>();
        bevochtiging->SetReference(root.NextReference());
        bevochtiging->SetTypeBevochtiging(0);
        bevochtiging->SetKeuzeVoeding(1);
        Sector().SetRefBevochtiging(ReferenceOf(*bevochtiging));

        auto *ventilator = root.GetVentilatoren()->CreateChild<TEpuVentilatorData>();
        ventilator->SetReference(root.NextReference());
        ventilator->SetVermogen(3);
        ventilator->SetAantal(2);
        ventilator->SetUwerk(230);
        ventilator->SetIwerk(15);
        ventilator->SetRefKlimSysteem(ReferenceOf(klimaat));

        TEpuWarmtapwatersysteemData &tapwater = *root.GetWarmtapwatersysteem();
        tapwater.SetOpwekkingsToestel(2);
        tapwater.SetSysteemDistributie(1);
        auto *collector = root.GetCollectorenTapwater()->CreateChild<TEpuCollectorTapwaterData>();
        collector->SetReference(root.NextReference());
        collector->SetOrientatie(1);
        collector->SetHelling(45);
        collector->SetAzeTap(4);

        auto *pv = root.GetPvCellen()->CreateChild<TEpuPvCelData>();
        pv->SetReference(root.NextReference());
        pv->SetOrientatie(1);
        pv->SetHelling(30);
        pv->SetApv(20);
        pv->SetSpv(15);
    }

    TEpuDichtDeel &Dicht(TEpuScheidingsConstructieData &constructie, double rc, double a)
    {
        auto *deel = constructie.GetDichteDelen()->CreateChild<TEpuDichtDeel>();
        deel->SetRc(rc);
        deel->SetA(a);
        return *deel;
    }
};

// Equal within a relative 1e-9 (absolute near 0).
void ExpectRelatief(double actual, double expected, const char *wat)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(std::abs(expected), 1.0)) << wat;
}

// The first variant: the north façade borders an adjacent unheated space (a storage of its own with an
// outside wall and a ground floor), and thermal bridges are worked out in detail.
void MetAor(TKantoor &k)
{
    k.root.SetKoudebrugMethode(kmKoudebrugUitgebreid);
    auto *aor = k.root.GetAORs()->CreateChild<TEpuAorData>();
    aor->SetReference(k.root.NextReference());
    auto *gevel = aor->GetScheidingsConstructies()->CreateChild<TEpuScheidingsConstructieData>();
    gevel->SetReference(k.root.NextReference());
    gevel->SetOrientatie(-3);
    gevel->SetOppervlak(60);
    k.Dicht(*gevel, 1.5, 60);
    gevel->GetKoudebruggenLD()->CreateChild<TEpuKoudebrugLD>()->SetLengte(20);
    auto *vloer = aor->GetScheidingsConstructies()->CreateChild<TEpuScheidingsConstructieData>();
    vloer->SetReference(k.root.NextReference());
    vloer->SetOrientatie(-11);
    vloer->SetOppervlak(50);
    k.Dicht(*vloer, 2.0, 50);
    vloer->GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>()->SetLengte(30);

    TEpuScheidingsConstructieData &noord = k.Constructie(3);
    noord.SetOrientatie(ReferenceOf(*aor));
    noord.SetOrientatieExtra(1);
    noord.GetKoudebruggenLS()->CreateChild<TEpuKoudebrugLS>()->SetLengte(10);
    for (int i = 0; i < 3; ++i) {
        auto *brug = k.Constructie(i).GetKoudebruggenLD()->CreateChild<TEpuKoudebrugLD>();
        brug->SetLengte(40);
        brug->SetPsi(0.1);
    }
}

// The second variant: the sector's cooling comes from a cold store that the heat recovery charges.
void MetKoudeLaden(TKantoor &k)
{
    auto *opslag = k.root.GetKoeling()->GetMachinesOpslag()->CreateChild<TEpuMachineOpslagData>();
    opslag->SetPhiBron(1.2);
    opslag->SetAantal(1);
    auto *koeling = k.root.GetKoeling()->GetKoelmachines()->CreateChild<TEpuKoelsysteemData>();
    koeling->SetReference(k.root.NextReference());
    koeling->GetEersteToestel()->SetToestel(4);
    koeling->GetTweedeToestel()->SetToestel(1);
    k.Sector().SetRefKoeling(ReferenceOf(*koeling));
}

// The two guarded divisions in a whole run: a second sector without functions (so without heat demand)
// comes last on a remote heating system under the detailed distribution method without pipe figures.
void MetWarmtevrijeSector(TKantoor &k)
{
    auto *sector = k.Klimaat().GetSectoren()->CreateChild<TEpuEnergiesectorData>();
    sector->SetReference(k.root.NextReference());
    auto *verwarming = k.root.GetVerwarmingssystemen()->CreateChild<TEpuVerwarmingsSysteemData>();
    verwarming->SetReference(k.root.NextReference());
    verwarming->SetLeveringOpAfstand(true);
    verwarming->SetMethodeNdistr(mnvUitgebreid);
    verwarming->GetPreferent()->SetToestel(5);
    verwarming->GetPreferent()->SetWkType(1);
    verwarming->GetPreferent()->SetWkVermogen(1);
    sector->SetRefVerwarming(ReferenceOf(*verwarming));
}

struct TVariant {
    const char *naam;
    std::function<void(TKantoor &)> maak;
};

const TVariant kVarianten[] = {{"the office", [](TKantoor &) {}},
                               {"with an adjacent space", MetAor},
                               {"with cold charging", MetKoudeLaden}};

// Every real of an object and of everything below it: the streamed reals (inputs the calculation may
// correct among them) and every result, array results at each index; with the object's path in the tree.
void Reals(const TEpComponent &object, const QString &pad,
           const std::function<void(const std::string &wat, const TEpResultInfo *array, double x)> &proc)
{
    const TEpClassInfo &info = object.ClassInfo();
    const QString plaats = pad + QLatin1Char('/') + info.ClassName();
    for (const TEpPropInfo &property : info.Properties()) {
        if (property.Kind == TEpPropKind::Real)
            proc((plaats + QLatin1Char('.') + property.Name).toStdString(), nullptr,
                 property.Get(object).Real);
    }
    for (const TEpResultInfo &result : info.Results()) {
        const bool array = result.High > result.Low || result.Low != 0;
        for (int i = result.Low; i <= result.High; ++i) {
            const QString wat = plaats + QLatin1Char('.') + result.Name;
            proc((array ? QStringLiteral("%1[%2]").arg(wat).arg(i) : wat).toStdString(),
                 array ? &result : nullptr, result.Get(object, i));
        }
    }
    int index = 0;
    for (const TEpComponent *child : object.Components())
        Reals(*child, QStringLiteral("%1#%2").arg(plaats).arg(index++), proc);
}

using TMomentopname = std::vector<std::pair<std::string, double>>;

TMomentopname Momentopname(const TEpuProjectData &root)
{
    TMomentopname waarden;
    Reals(root, QString(),
          [&](const std::string &wat, const TEpResultInfo *, double x) { waarden.emplace_back(wat, x); });
    return waarden;
}

void ExpectGelijk(const TMomentopname &a, const TMomentopname &b, const char *wat)
{
    ASSERT_EQ(a.size(), b.size()) << wat;
    int verschillen = 0;
    for (size_t i = 0; i < a.size() && verschillen < 10; ++i) {
        EXPECT_EQ(a[i].first, b[i].first) << wat;
        if (a[i].second != b[i].second) {
            ++verschillen;
            ADD_FAILURE() << wat << ": " << a[i].first << " " << a[i].second << " against " << b[i].second;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The building worked out by hand (θe, θsup and the irradiation tables as the calculation states them;
// RoundDecimals halves away from zero). In order of the steps:
//
// 1. Csys 3.0 (supply with cooling); Fvern 0.04, Averw 0.13, Akoel 0.06 (transport 0 and 0, with cooling).
// 2-4. The office: Ti 19, Everl 40, Xh 5, Fvent 0.3, QiApp 3, QiPers 3 (occupancy 3), C1/C2 heating 0.81 /
//    0.013 and cooling 1.83 / 0.012, CwbTap 5, UvMin 1.3; the sector takes Ti 19 and Fvent 0.3.
// 5. AgVerwTot = AgKoelTot = 400.
// 8. U walls RoundDecimals(2, 1 / (2.5 + 0.13 + 0.04)) = 0.37; roof 1 / 3.64 → 0.27; crawl-space floor
//    1 / (0.17 + 3.0 + 9 / 2 + 1 / 3) = 1 / 8.0033 → 0.12.
//    LD (fixed bridges) = 0.47 × 60 + 1.9 × 20 + 0.47 × 100 + 0.37 × 400 = 261.2 W/K.
//    LS[m] = fg(m) × (0.12 × 400 − 0.1 × 80) + 1.2 × 80, fg = 9 / (19 − θe) in months 1-4 and 10-12 and
//    14 / (24 − θe) in 5-9: LS[1] = 9 / 16.5 × 40 + 96 = 117.818…, LS[6] = 14 / 8.5 × 40 + 96 = 161.882….
//    HT[m] = LD + LS[m]; QtrVerw[m] = (19 − θe) × HT × 2.63 (QtrVerw[1] = 16447.494); QtrKoel[m] =
//    (24 − θe) × HT × 2.63.
//    Window: Qzont[m] = 0.5 × 0.9 × I(m, S) × 0.6 × 20 × 0.75 (Qzont[1] = 166.05). The sector's outside
//    area 580 m² exceeds 1.2 × 400, so the opaque parts gain Qzonnt[m] = 0.37 × I(m, S) × 0.045 × 60 +
//    0.37 × I(m, N) × 0.045 × 100 + 0.27 × I(m, horizontal) × 0.045 × 400 (Qzonnt[1] = 314.874).
//    Averlies = 80 + 100 + 400 + 0.7 × 400 = 860.
// 9. QprimVl = 400 × 40 × 0.8 × 3.6 / 0.39 = 118153.846… (control 1: 0.8).
// 10. C = 110 × 400 = 44000 (floor 1, ceiling 0).
// 11. UvInf = 0.16 (class 2, height 1).
// 12. Buitenlucht becomes 7 (FregelVent 1.0); Nwtw 0.65; UvMin = 1.3 × 0.8 = 1.04; UvMmax = 720 / 400 =
//    1.8 → UvM 1.8; UvNVerw 0; UvME 1.8; UvKoel = 1.8 × 0.3 = 0.54, HventKoel = 0.54 × 1.2 × 400 = 259.2;
//    UvVerw = 0.35 × 1.8 × 0.3 + 0.16 = 0.349, HventVerw = 167.52. QventVerw[m] = (19 − θe) × 167.52 × 2.63;
//    QventKoel[m] = 259.2 × (24 − θsup) × 2.63.
// 13. r = 70 / 100 = 0.7 → Fpref 0.98; NopwVerw = RoundDecimals(2, 1 / (0.02 / 0.39 + 0.98 / 0.925)) =
//    0.90; FractieEl 0.02; Qhulp 2500.
// 14. NopwKoel = 4 × 0.39 = 1.56, electric.
// 15. QprimBev = Fvent × (AVocht 4.0 / 0.39) × (UvME 1.8 × AgBev 400) × Xh 5 = 11076.923….
// 16. PeffForfaitair = 0.001 × 3.0 × 1.8 × 400 = 2.16 (the fixed method counts); FVentTot 0.3;
//    QprimVent = 0.3 × 2.16 × 31536 / 0.39 = 52398.276…
// 17. QprimPomp = (400 × 8 + 400 × 8) / 0.39 = 16410.256….
// 18. FiVent 0.8 (heat recovery); QiVent = 52398.28 × 0.8 × 0.39 / 12; QiVl = 118153.85 × 0.3 × 0.39 / 12;
//    QiKoel = (0.3 × 3 + 3) × 400 × 2.63 + QiVl + QiVent = 6617.1552; QiVerw = 0.8 × QiKoel.
// 19-24. a = 1.83 + 0.012 × 44000 / ((HT + 259.2) × 3.6); λ = (QtrKoel + QventKoel) / (Qzont + QiKoel +
//    Qzonnt); NbKoel = (1 − λ^a) / (1 − λ^(a + 1)); QKoel = gains − losses × NbKoel, 0 where λ > 2.5 (months
//    1-3, 11, 12); QKoelBehVertrek = 1.1 × QKoel, the year 16675.9175….
// 26-31. a = 0.81 + 0.013 × 44000 / ((HT + 167.52) × 3.6); γ = (Qzon + QiVerw) / (QtrVerw + QventVerw);
//    NbVerw = (1 − γ^a) / (1 − γ^(a + 1)); QVerwBehVertrek = losses − gains × NbVerw (19 °C stays above
//    θe all year, γ stays below 2.5), the year 118879.3163….
// 32. f = h / (h + k) = 0.877, g = 0.123: NAfgVerw = RoundDecimals(2, 1 / (1.13 + 0.04 / f)) = 0.85,
//    NAfgKoel = RoundDecimals(2, 1 / (1.06 + 0.04 / g)) = 0.72; nearby heat: NsysVerw 0.85; NsysKoel 0.72.
// 33. Qwb = 5 × 400 = 2000; NsysTap = 1 × 1 × 0.8; NopwTap 0.55; the collector's 1.41 × 2800 × 4 × 0.5 =
//    7896 is cut to 0.5 × 2000 / 0.8 = 1250; QprimTap = (2500 − 1250) / 0.55 = 2272.727….
// 34. Zpv = 1.42 (south, 30°); Qpv = 1.42 × 2800 × 20 × 15 × 0.5 / 390 = 1529.230….
// 35. QprimVerw = 118879.3163 / 0.85 / 0.90 + 2500 = 157897.799…; QprimKoel = 16675.9175 / 0.72 / 1.56 =
//    14846.7927…; QprimPvMax = vent + pumps + lighting + 0.02 × QprimVerw + QprimKoel + QprimBev (mains
//    supply) = 216044.05, above the yield. QpresTot = 371527.3908….
//    fkoel = 12 / (12 + 1) ; T1 = 400 × 1.1 × 0.96 × 330 / fkoel = 151008; T3 = 1.25 × 135 × 0.3 × 1.04 ×
//    400 = 21060; T4 = 65 × 1.2 × 860 = 67080; QpresToel = 239148.
//    FunctieEPC = RoundDecimals(2, 1.1 × 371527.39 / 239148 − 0.005) = 1.70; Voldoet false.
// 36. Category 1 (electric): 0.02 × QprimVerw + QprimKoel + vent + lighting + pumps + humidification − PV =
//    214514.8205; category 2 (gas): 0.98 × QprimVerw + QprimTap = 157012.5703;
//    CO2[0] = 214514.8205 × 0.0613 + 157012.5703 × 0.0506 = 21094.5946.
// (The script that did the sums kept 16 digits; the values below are its output.)

TEST(EpuGebouw, TheHandWorkedOfficeGivesEveryPostAndTheEpc)
{
    TKantoor k;
    k.root.Calculate();
    ASSERT_TRUE(k.root.GetCalculated());

    // A few steps on the way, so a difference shows where it starts.
    TEpuEnergiesectorData &sector = k.Sector();
    ExpectRelatief(sector.GetLD(), 261.2, "LD");
    ExpectRelatief(sector.GetLS(1), 117.81818181818181, "LS[1]");
    ExpectRelatief(sector.GetLS(6), 161.88235294117646, "LS[6]");
    ExpectRelatief(sector.GetQtrVerw(1), 16447.494, "QtrVerw[1]");
    ExpectRelatief(sector.GetQzont(1), 166.05, "Qzont[1]");
    ExpectRelatief(sector.GetQzonnt(1), 314.874, "Qzonnt[1]");
    ExpectRelatief(sector.GetAverlies(), 860, "Averlies");
    ExpectRelatief(sector.GetVentilatie()->GetHventVerw(), 167.52, "HventVerw");
    ExpectRelatief(sector.GetVentilatie()->GetHventKoel(), 259.2, "HventKoel");
    ExpectRelatief(sector.GetQventVerw(1), 7269.5304, "QventVerw[1]");
    ExpectRelatief(sector.GetNopwVerw(), 0.90, "NopwVerw");
    ExpectRelatief(sector.GetQiKoel(), 6617.1552, "QiKoel");
    ExpectRelatief(sector.GetAlfaVerw(1), 1.1007187350759455, "AlfaVerw[1]");
    ExpectRelatief(sector.GetAlfaKoel(1), 2.0598064687672117, "AlfaKoel[1]");
    ExpectRelatief(sector.GetGammaVerw(1), 0.23020485487209774, "GammaVerw[1]");
    ExpectRelatief(sector.GetLabdaKoel(5), 1.6739703704427618, "LabdaKoel[5]");

    const double qVerw[13] = {118879.3162680515,  19131.70133598121, 18583.005318145115, 14462.716654885291,
                              11292.80465194402,  6442.471885310602, 2349.3797317820236, 980.0668821281051,
                              1451.9115255260426, 4244.308339812337, 7535.633244882793,  14418.865091466807,
                              17986.45160618714};
    const double qKoel[13] = {16675.917547493627,
                              0,
                              0,
                              0,
                              1377.9082535520952,
                              2122.874767334645,
                              3214.7262049173946,
                              3595.2725326443565,
                              3460.650152734512,
                              1803.8061610368911,
                              1100.6794752737324,
                              0,
                              0};
    for (int m = 0; m <= 12; ++m) {
        ExpectRelatief(sector.GetQVerwBehVertrek(m), qVerw[m], "QVerwBehVertrek");
        ExpectRelatief(sector.GetQKoelBehVertrek(m), qKoel[m], "QKoelBehVertrek");
    }
    ExpectRelatief(sector.GetNsysVerw(), 0.85, "NsysVerw");
    ExpectRelatief(sector.GetNsysKoel(), 0.72, "NsysKoel");

    const TEpuResultatenData &r = k.Resultaten();
    ExpectRelatief(r.GetQprimVerw(), 157897.79904320455, "QprimVerw");
    ExpectRelatief(r.GetQprimKoel(), 14846.792688295609, "QprimKoel");
    ExpectRelatief(r.GetQprimVent(), 52398.276923076926, "QprimVent");
    ExpectRelatief(r.GetQprimVl(), 118153.84615384616, "QprimVl");
    ExpectRelatief(r.GetQprimPomp(), 16410.25641025641, "QprimPomp");
    ExpectRelatief(r.GetQprimBev(), 11076.923076923076, "QprimBev");
    ExpectRelatief(r.GetQprimTap(), 2272.7272727272725, "QprimTap");
    ExpectRelatief(r.GetQprimPv(), 1529.2307692307693, "QprimPv");
    ExpectRelatief(k.root.GetPvCellen()->GetQprimPvMax(), 216044.0512332623, "QprimPvMax");
    ExpectRelatief(r.GetQprimCompWk(), 0, "QprimCompWk");
    ExpectRelatief(r.GetQpresWoning(), 0, "QpresWoning");
    ExpectRelatief(r.GetQpresTot(), 371527.39079909923, "QpresTot");
    ExpectRelatief(r.GetAverlies(), 860, "Resultaten.Averlies");
    ExpectRelatief(r.GetQpresToel(), 239148.0, "QpresToel");
    EXPECT_FALSE(r.GetMeerdereFuncties());
    ExpectRelatief(r.GetFunctieEPCeis(), 1.1, "FunctieEPCeis");
    ExpectRelatief(r.GetFunctieEPC(), 1.70, "FunctieEPC");
    EXPECT_FALSE(r.GetVoldoet());

    const TEpuCO2emissie &co2 = k.CO2();
    ExpectRelatief(co2.GetQpresTot(1), 214514.82046403148, "QpresTot[1]");
    ExpectRelatief(co2.GetQpresTot(2), 157012.57033506772, "QpresTot[2]");
    ExpectRelatief(co2.GetCO2(0), 21094.594553399555, "CO2[0]");
    EXPECT_DOUBLE_EQ(r.GetCO2Emissie(), 0); // the total lives in CO2emissie only
}

// ---------------------------------------------------------------------------------------------------------
// Invariants on the office and its two variants

class EpuGebouwInvarianten : public ::testing::TestWithParam<TVariant> {};

TEST_P(EpuGebouwInvarianten, TheYearIsTheSumOfItsMonths)
{
    TKantoor k;
    GetParam().maak(k);
    k.root.Calculate();
    ASSERT_TRUE(k.root.GetCalculated());
    // Every array over 0..12 has its year summed by the calculation, but a construction's HT and HU (only
    // their months are read) and a sector's QPrimVerw (its year adds the pilot flames and the heat
    // recovery's auxiliary energy).
    int arrays = 0;
    std::function<void(const TEpComponent &)> walk = [&](const TEpComponent &object) {
        const QString klasse = object.ClassName();
        for (const TEpResultInfo &result : object.ClassInfo().Results()) {
            if (result.Low != 0 || result.High != 12)
                continue;
            if ((klasse == QLatin1String("TEpuScheidingsConstructieData") &&
                 (result.Name == QLatin1String("HT") || result.Name == QLatin1String("HU"))) ||
                (klasse == QLatin1String("TEpuEnergiesectorData") &&
                 result.Name == QLatin1String("QPrimVerw")))
                continue;
            ++arrays;
            double som = 0;
            for (int m = 1; m <= 12; ++m)
                som += result.Get(object, m);
            const double jaar = result.Get(object, 0);
            EXPECT_NEAR(jaar, som, 1e-9 * std::max(std::abs(som), 1.0))
                << GetParam().naam << ": " << klasse.toStdString() << "." << result.Name.toStdString();
        }
        for (const TEpComponent *child : object.Components())
            walk(*child);
    };
    walk(k.root);
    EXPECT_GT(arrays, 20) << "the walk reaches the monthly results";

    // The year of the heating's primary energy is its months plus the auxiliary energy.
    const TEpuEnergiesectorData &sector = k.Sector();
    double som = 0;
    for (int m = 1; m <= 12; ++m)
        som += sector.GetQPrimVerw(m);
    ExpectRelatief(sector.GetQPrimVerw(0), som + sector.GetQHulpVerw() + sector.GetQHulpWtw(),
                   "QPrimVerw[0]");
}

TEST_P(EpuGebouwInvarianten, TheCategoriesAddUpToTheTotal)
{
    // No residential part, and the one sector on an existing heating system.
    TKantoor k;
    GetParam().maak(k);
    k.root.Calculate();
    double som = 0;
    for (int i = 1; i <= 5; ++i)
        som += k.CO2().GetQpresTot(i);
    ExpectRelatief(som, k.Resultaten().GetQpresTot(), GetParam().naam);
}

TEST_P(EpuGebouwInvarianten, ASecondCalculationAndSaveLoadCalculateGiveTheSameResults)
{
    TKantoor k;
    GetParam().maak(k);
    k.root.Calculate();
    const TMomentopname eerste = Momentopname(k.root);

    k.root.SetCalculated(false);
    k.root.Calculate();
    ASSERT_TRUE(k.root.GetCalculated());
    ExpectGelijk(eerste, Momentopname(k.root), "a second calculation");

    TEpuProjectData geladen(nullptr);
    Load(geladen, Saved(k.root));
    EXPECT_FALSE(geladen.GetCalculated());
    geladen.Calculate();
    ExpectGelijk(eerste, Momentopname(geladen), "saved, loaded and calculated");
}

TEST(EpuGebouw, TheVariantsTakeTheirOwnPaths)
{
    TKantoor kantoor;
    kantoor.root.Calculate();
    TKantoor aor;
    MetAor(aor);
    aor.root.Calculate();
    EXPECT_DOUBLE_EQ(kantoor.Sector().GetHU(0), 0);
    EXPECT_GT(aor.Sector().GetHU(0), 0); // the adjacent space's loss reaches the sector
    EXPECT_GT(aor.Sector().GetLS(0), 0);

    TKantoor laden;
    MetKoudeLaden(laden);
    laden.root.Calculate();
    EXPECT_FALSE(kantoor.Sector().GetVentilatie()->GetKoudeLaden());
    EXPECT_TRUE(laden.Sector().GetVentilatie()->GetKoudeLaden());
    EXPECT_GT(laden.Sector().GetQventVerwKl(0), 0);
    EXPECT_LE(laden.Sector().GetQventVerw(0), kantoor.Sector().GetQventVerw(0));
}

INSTANTIATE_TEST_SUITE_P(Varianten, EpuGebouwInvarianten, ::testing::ValuesIn(kVarianten),
                         [](const ::testing::TestParamInfo<TVariant> &info) {
                             std::string naam;
                             for (const char *c = info.param.naam; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     naam += *c;
                             }
                             return naam;
                         });

// ---------------------------------------------------------------------------------------------------------
// No real of any object is NaN or infinite after a calculation

TEST(EpuGebouw, EveryRealOfEveryCalculatedTreeIsFinite)
{
    std::vector<TVariant> varianten(std::begin(kVarianten), std::end(kVarianten));
    varianten.push_back({"with a heat-free sector last on a remote system", MetWarmtevrijeSector});
    for (const TVariant &variant : varianten) {
        TKantoor k;
        variant.maak(k);
        k.root.Calculate();
        ASSERT_TRUE(k.root.GetCalculated()) << variant.naam;
        int results = 0;
        Reals(k.root, QString(), [&](const std::string &wat, const TEpResultInfo *, double x) {
            ++results;
            EXPECT_TRUE(std::isfinite(x)) << variant.naam << ": " << wat << " = " << x;
        });
        EXPECT_GT(results, 1000) << variant.naam;
    }
}

TEST(EpuGebouw, TheResultTablesListTheResultsOfEachClass)
{
    const TEpResultTable &sector = TEpuEnergiesectorData::StaticClassInfo().Results();
    auto find = [&](const char *naam) {
        return std::find_if(sector.begin(), sector.end(),
                            [&](const TEpResultInfo &r) { return r.Name == QLatin1String(naam); });
    };
    ASSERT_NE(find("LD"), sector.end()); // inherited from the adjacent-space base
    ASSERT_NE(find("QprimVl"), sector.end());
    ASSERT_NE(find("Hue"), sector.end());
    const auto qVerw = find("QVerwBehVertrek");
    ASSERT_NE(qVerw, sector.end());
    EXPECT_EQ(qVerw->Low, 0);
    EXPECT_EQ(qVerw->High, 12);
    EXPECT_EQ(find("Ti")->High, 0);
    EXPECT_EQ(find("AgVerw"), sector.end()); // derived, not a result
    EXPECT_EQ(find("RefVerwarming"), sector.end());

    TKantoor k;
    k.root.Calculate();
    EXPECT_DOUBLE_EQ(qVerw->Get(k.Sector(), 0), k.Sector().GetQVerwBehVertrek(0));
    // The results are not streamed: the stream tables know none of them.
    EXPECT_EQ(TEpuEnergiesectorData::StaticClassInfo().FindProperty(QStringLiteral("QVerwBehVertrek")),
              nullptr);
    // A class's result table does not change its streamed properties.
    EXPECT_EQ(TEpuResultatenData::StaticClassInfo().Properties().size(),
              TEpBaseData::StaticClassInfo().Properties().size());
}
