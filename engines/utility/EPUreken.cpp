// EPUreken.cpp
#include "engines/utility/EPUreken.h"

#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUutil.h"

#include "core/VdException.h"
#include "core/VdTolerance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr uint8_t kKlinisch = 11;       // "Gezondheidszorg, klinisch"
constexpr uint8_t kAlgemeneRuimte = 12; // "Gemeenschappelijke ruimte"

// Internal heat of persons [W/m²] by occupancy class 0..4; class 5 and up has none.
constexpr std::array<double, 5> kQiPersPerBezetting = {15, 10, 5, 3, 1};

// The fixed factors of the residential terms of the allowed primary energy.
constexpr double kWoonFactorOppervlak = 330;
constexpr double kWoonFactorVerlies = 65;
// The loss area of the utility part counts up to this many m².
constexpr double kMaxAverlies = 2000;

using TSystemen = std::vector<TEpuKlimatiseringssysteemData *>;
using TFuncties = std::vector<TEpuGebouwfunctieData *>;

// The items of a list in their order; none for a missing list.
template <class TList> auto Items(const TList *lijst)
{
    std::vector<decltype(lijst->GetItems(0))> items;
    for (int i = 0; lijst != nullptr && i < lijst->Count(); ++i)
        items.push_back(lijst->GetItems(i));
    return items;
}

TSystemen Systemen(const TEpuProjectData &root)
{
    return Items(root.GetKlimatiseringssystemen());
}

std::vector<TEpuEnergiesectorData *> Sectoren(const TEpuKlimatiseringssysteemData &systeem)
{
    return Items(systeem.GetSectoren());
}

TFuncties Functies(const TEpuKlimatiseringssysteemData &systeem)
{
    return Items(systeem.GetFuncties());
}

// The functions of a system that lie in one of its sectors.
TFuncties FunctiesVanSector(const TEpuKlimatiseringssysteemData &systeem, const TEpuEnergiesectorData &sector)
{
    TFuncties functies;
    const int32_t referentie = static_cast<const TEpEngineObject &>(sector).GetReference();
    for (TEpuGebouwfunctieData *functie : Functies(systeem)) {
        if (functie->GetRefSector() == referentie)
            functies.push_back(functie);
    }
    return functies;
}

TFuncties AlleFuncties(const TEpuProjectData &root)
{
    TFuncties functies;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const TFuncties vanSysteem = Functies(*systeem);
        functies.insert(functies.end(), vanSysteem.begin(), vanSysteem.end());
    }
    return functies;
}

std::vector<TEpuEnergiesectorData *> AlleSectoren(const TEpuProjectData &root)
{
    std::vector<TEpuEnergiesectorData *> sectoren;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const auto vanSysteem = Sectoren(*systeem);
        sectoren.insert(sectoren.end(), vanSysteem.begin(), vanSysteem.end());
    }
    return sectoren;
}

const TEpuEisData *GekozenEisentabel(const TEpuProjectData &root)
{
    return root.GetProjectGegevens() != nullptr ? root.GetProjectGegevens()->GekozenEisentabel() : nullptr;
}

// The row of the building-function table of a number; above 12 a range error.
const TEpuGebouwfunctieRij &Tabelrij(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(kEpuGebouwfuncties.size()))
        RangeCheckError();
    return kEpuGebouwfuncties[static_cast<std::size_t>(nummer)];
}

// Sets the twelve table values of a function from the row of a number.
void KopieerTabelwaarden(TEpuGebouwfunctieData &functie, int nummer)
{
    const TEpuGebouwfunctieRij &rij = Tabelrij(nummer);
    functie.SetTi(rij.Ti);
    functie.SetEverl(rij.Everl);
    functie.SetTDag(rij.TDag);
    functie.SetTAvond(rij.TAvond);
    functie.SetXh(rij.Xh);
    functie.SetFvent(rij.Fvent);
    functie.SetQiApp(rij.QiApp);
    functie.SetC1verw(rij.C1verw);
    functie.SetC2verw(rij.C2verw);
    functie.SetC1koel(rij.C1koel);
    functie.SetC2koel(rij.C2koel);
    functie.SetCwbTap(rij.CwbTap);
}

// The function that an assigned function of a common space names; nullptr when it names nothing.
TEpuGebouwfunctieData *Doelfunctie(const TEpuProjectData &root, const TEpuAangewezenfunctieData &aangewezen)
{
    if (aangewezen.GetRefKlimSysteem() <= 0 || aangewezen.GetRefFunctie() <= 0)
        return nullptr;
    const TEpuKlimatiseringssystemenData *systemen = root.GetKlimatiseringssystemen();
    const TEpuKlimatiseringssysteemData *systeem =
        systemen != nullptr ? systemen->GetItemsRef(aangewezen.GetRefKlimSysteem()) : nullptr;
    if (systeem == nullptr || systeem->GetFuncties() == nullptr)
        return nullptr;
    return systeem->GetFuncties()->GetItemsRef(aangewezen.GetRefFunctie());
}

// The targets of a common space's assigned functions, in list order; those naming nothing are left out.
TFuncties Doelfuncties(const TEpuProjectData &root, const TEpuGebouwfunctieData &ruimte)
{
    TFuncties doelen;
    const TEpuAangewezenfunctiesData *lijst = ruimte.GetAangewezenFuncties();
    for (int i = 0; lijst != nullptr && i < lijst->Count(); ++i) {
        if (TEpuGebouwfunctieData *doel = Doelfunctie(root, *lijst->GetItems(i)))
            doelen.push_back(doel);
    }
    return doelen;
}

// Area-weighted mean of QiPers over the functions of one number; 0 when their area is not positive.
double QiPersVanFunctie(const TFuncties &functies, int nummer)
{
    double som = 0.0;
    double oppervlak = 0.0;
    for (const TEpuGebouwfunctieData *functie : functies) {
        if (functie->GetGebouwfunctie() == nummer) {
            som += functie->GetQiPers() * functie->GetAgVerw();
            oppervlak += functie->GetAgVerw();
        }
    }
    return EpuDeel(som, oppervlak);
}

// The product EpcEis × Epc of a building-function number's requirement function, 0 without one.
double EisProduct(const TEpuEisData *tabel, int nummer)
{
    const TEpuEisFunctieData *eis = EpuEerstEisFunctie(tabel, nummer);
    return eis != nullptr ? eis->GetEpcEis() * eis->GetEpc() : 0.0;
}

} // namespace

bool EpuPositief(double x)
{
    return IsGreater(0.0, x);
}

bool EpuOngeveerNul(double x)
{
    return SameWithin(x, 0.0, 1e-10);
}

bool EpuOngeveerEen(double x)
{
    return SameWithin(x, 1.0, 1e-10);
}

double EpuDeel(double teller, double noemer)
{
    return EpuPositief(noemer) ? teller / noemer : 0.0;
}

double EpuRondOmlaag0025(double x)
{
    return std::trunc((x + 1e-4) * 40) * 0.025;
}

double EpuRondOmlaag005(double x)
{
    return std::trunc((x + 0.001) * 20) * 0.05;
}

const TEpuEisFunctieData *EpuEerstEisFunctie(const TEpuEisData *tabel, int nummer)
{
    const TEpuEisenFunctiesData *functies = tabel != nullptr ? tabel->GetFuncties() : nullptr;
    for (int i = 0; functies != nullptr && i < functies->Count(); ++i) {
        if (functies->GetItems(i)->GetNummer() == nummer)
            return functies->GetItems(i);
    }
    return nullptr;
}

const TEpuEisFunctieData *EpuLaatstEisFunctie(const TEpuEisData *tabel, int nummer)
{
    const TEpuEisenFunctiesData *functies = tabel != nullptr ? tabel->GetFuncties() : nullptr;
    for (int i = functies != nullptr ? functies->Count() - 1 : -1; i >= 0; --i) {
        if (functies->GetItems(i)->GetNummer() == nummer)
            return functies->GetItems(i);
    }
    return nullptr;
}

void BerekenEpuProject(TEpuProjectData &root)
{
    BerekenEpuSysteemfactoren(root);
    BerekenEpuFunctiegegevens(root);
    BerekenEpuAlgemeneRuimten(root);
    BerekenEpuSectorfuncties(root);
    BerekenEpuWoongebouw(root);
    BerekenEpuFVentTot(root);
    BerekenEpuQzonZe(root);
    BerekenEpuScheidingsconstructies(root);
    BerekenEpuVerlichting(root);
    BerekenEpuCapaciteit(root);
    BerekenEpuInfiltratie(root);
    BerekenEpuVentilatie(root);
    BerekenEpuOpwekkingVerw(root);
    BerekenEpuOpwekkingKoel(root);
    BerekenEpuBevochtiging(root);
    BerekenEpuVentilatoren(root);
    BerekenEpuPompen(root);
    BerekenEpuInterneWarmte(root);
    BerekenEpuAlfaKoel(root);
    BerekenEpuLabdaKoel(root);
    BerekenEpuNbKoel(root);
    BerekenEpuQVerliesKoel(root);
    BerekenEpuQWinstKoel(root);
    BerekenEpuQKoel(root);
    BerekenEpuKoudeLaden(root);
    BerekenEpuAlfaVerw(root);
    BerekenEpuGammaVerw(root);
    BerekenEpuNbVerw(root);
    BerekenEpuQVerliesVerw(root);
    BerekenEpuQWinstVerw(root);
    BerekenEpuQVerw(root);
    BerekenEpuSysteemrendementen(root);
    BerekenEpuTapwater(root);
    BerekenEpuPv(root);
    BerekenEpuPrimair(root);
    BerekenEpuCO2(root);
}

// ---------------------------------------------------------------------------------------------------------
// Step 1: the fixed factors of each climatisation system.

void BerekenEpuSysteemfactoren(TEpuProjectData &root)
{
    for (TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const int toevoer = systeem->GetKeuzeLuchttoevoer();
        const int afvoer = systeem->GetKeuzeLuchtafvoer();
        const int wt = systeem->GetKeuzeWarmtetransport();
        const int kt = systeem->GetKeuzeKoudetransport();
        const bool ind = systeem->GetIndividueleRegeling();
        const bool koel = systeem->GetKoelingAanwezig();

        double csys = 0.0;
        if (toevoer != 0)
            csys = koel ? 3.0 : 2.0;
        else if (afvoer != 0)
            csys = 1.2;
        systeem->SetCsys(csys);

        double fvern = 0.0;
        if (koel) {
            if (wt <= 1 && kt <= 1)
                fvern = 0.04;
            else if (wt == 2 && kt <= 1)
                fvern = 0.1;
            else if (wt == 3)
                fvern = 0.4;
        }
        systeem->SetFvern(fvern);

        double averw = 0.0;
        if (koel) {
            if (wt <= 1) {
                if (kt <= 1 || (kt == 2 && ind))
                    averw = 0.13;
                else if (kt == 2)
                    averw = 0.25;
            } else if (wt == 2) {
                if (kt <= 1)
                    averw = 0.09;
                else if (kt == 2)
                    averw = ind ? 0.04 : 0.39;
            }
        } else if (wt <= 1) {
            averw = ind ? 0.08 : 0.25;
        } else if (wt == 2) {
            averw = ind ? 0.04 : 0.34;
        }
        systeem->SetAverw(averw);

        // By cold transport 0, 1 and 2; from 3 on there is none.
        constexpr std::array<double, 3> kAkoelWater = {0.06, 0.07, 0.06};
        constexpr std::array<double, 3> kAkoelLucht = {0.06, 0.07, 0.01};
        double akoel = 0.0;
        if (koel && kt <= 2) {
            if (wt <= 1)
                akoel = kAkoelWater[static_cast<std::size_t>(kt)];
            else if (wt == 2)
                akoel = kAkoelLucht[static_cast<std::size_t>(kt)];
        }
        systeem->SetAkoel(akoel);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 2: the table values, QiPers and UvMin of each building function.

void BerekenEpuFunctiegegevens(TEpuProjectData &root)
{
    const TEpuEisData *tabel = GekozenEisentabel(root);
    for (TEpuGebouwfunctieData *functie : AlleFuncties(root)) {
        if (functie->GetIsAlgemeneRuimte()) {
            functie->SetUvMin(0);
            functie->SetQiPers(0);
            KopieerTabelwaarden(*functie, 0);
            continue;
        }
        const TEpuEisFunctieData *eis = EpuLaatstEisFunctie(tabel, functie->GetGebouwfunctie());
        const uint8_t bezetting = functie->GetBezettingsgraad();
        if (bezetting < kQiPersPerBezetting.size() && eis != nullptr) {
            functie->SetUvMin(eis->GetUvMin());
            functie->SetQiPers(kQiPersPerBezetting[bezetting]);
        } else {
            functie->SetUvMin(0);
            functie->SetQiPers(0);
        }
        KopieerTabelwaarden(*functie, functie->GetGebouwfunctie());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 3: the functions that common spaces serve, and the values they take from them.

void BerekenEpuAlgemeneRuimten(TEpuProjectData &root)
{
    const TFuncties functies = AlleFuncties(root);
    for (TEpuGebouwfunctieData *functie : functies) {
        if (functie->GetIsAlgemeneRuimte())
            continue;
        functie->SetAgWoon(0);
        functie->SetGrootsteFunctie(0);
        TEpuAangewezenfunctiesData *lijst = functie->GetAangewezenFuncties();
        for (int i = lijst != nullptr ? lijst->Count() - 1 : -1; i >= 0; --i)
            lijst->Delete(i);
    }

    for (TEpuGebouwfunctieData *ruimte : functies) {
        if (!ruimte->GetIsAlgemeneRuimte())
            continue;
        TEpuAangewezenfunctiesData *lijst = ruimte->GetAangewezenFuncties();
        for (int i = lijst != nullptr ? lijst->Count() - 1 : -1; i >= 0; --i) {
            const TEpuGebouwfunctieData *doel = Doelfunctie(root, *lijst->GetItems(i));
            if (doel == nullptr || doel->GetIsAlgemeneRuimte())
                lijst->Delete(i);
        }
        const TFuncties doelen = Doelfuncties(root, *ruimte);

        // The summed area per function number, in the order the numbers first appear.
        std::vector<std::pair<int, double>> vakken;
        for (const TEpuGebouwfunctieData *doel : doelen) {
            auto vak = std::find_if(vakken.begin(), vakken.end(),
                                    [&](const auto &v) { return v.first == doel->GetGebouwfunctie(); });
            if (vak == vakken.end())
                vakken.emplace_back(doel->GetGebouwfunctie(), doel->GetAgVerw());
            else
                vak->second += doel->GetAgVerw();
        }
        int grootste = 0;
        double grootsteOppervlak = 0.0;
        for (const auto &[nummer, oppervlak] : vakken) {
            if (oppervlak > grootsteOppervlak) { // a tie keeps the number met first
                grootste = nummer;
                grootsteOppervlak = oppervlak;
            }
        }
        ruimte->SetGrootsteFunctie(static_cast<uint8_t>(grootste));
        if (grootste != 0)
            ruimte->SetQiPers(QiPersVanFunctie(doelen, grootste));
    }

    for (TEpuGebouwfunctieData *ruimte : functies) {
        if (ruimte->GetIsAlgemeneRuimte())
            KopieerTabelwaarden(*ruimte, ruimte->GetGrootsteFunctie());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 4: the values of sectors dominated by one function, the common spaces within a sector, and each
// sector's temperature and ventilation factor.

namespace {

// A sector where one ordinary function has more than 90 % of the area: every function takes its values.
void ZetDominanteFunctie(const TFuncties &functies)
{
    std::array<double, 13> perNummer{};
    double totaal = 0.0;
    for (const TEpuGebouwfunctieData *functie : functies) {
        const int nummer = functie->GetGebouwfunctie();
        if (nummer >= 0 && nummer < static_cast<int>(perNummer.size()))
            perNummer[static_cast<std::size_t>(nummer)] += functie->GetAgVerw();
        totaal += functie->GetAgVerw();
    }
    int dominant = 0;
    for (int nummer = 1; nummer <= kKlinisch; ++nummer) {
        if (IsGreater(0.9 * totaal, perNummer[static_cast<std::size_t>(nummer)]))
            dominant = nummer;
    }
    if (dominant == 0)
        return;
    const double qiPers = QiPersVanFunctie(functies, dominant);
    for (TEpuGebouwfunctieData *functie : functies) {
        functie->SetQiPers(qiPers);
        KopieerTabelwaarden(*functie, dominant);
    }
}

// A common space within a sector takes the area-weighted means of the sector's ordinary functions, and the
// coefficient pairs of the function with the smallest first coefficient.
void ZetAlgemeneRuimteInSector(TEpuGebouwfunctieData &ruimte, const TFuncties &gewoon)
{
    constexpr double kStart = 100000;
    constexpr double kGeenWaarde = 90000;
    double gewicht = 0.0;
    double fvent = 0.0, qiPers = 0.0, qiApp = 0.0, ti = 0.0, everl = 0.0, xh = 0.0, cwbTap = 0.0;
    double tDag = 0.0, tAvond = 0.0;
    double c1verw = kStart, c2verw = kStart, c1koel = kStart, c2koel = kStart;
    for (const TEpuGebouwfunctieData *functie : gewoon) {
        const double a = functie->GetAgVerw();
        gewicht += a;
        fvent += functie->GetFvent() * a;
        qiPers += functie->GetQiPers() * a;
        qiApp += functie->GetQiApp() * a;
        ti += functie->GetTi() * a;
        everl += functie->GetEverl() * a;
        xh += functie->GetXh() * a;
        cwbTap += functie->GetCwbTap() * a;
        tDag += functie->GetTDag() * a;
        tAvond += functie->GetTAvond() * a;
        if (functie->GetC1verw() < c1verw) {
            c1verw = functie->GetC1verw();
            c2verw = functie->GetC2verw();
        }
        if (functie->GetC1koel() < c1koel) {
            c1koel = functie->GetC1koel();
            c2koel = functie->GetC2koel();
        }
    }
    if (!EpuPositief(gewicht)) {
        ruimte.SetQiPers(0);
        ruimte.SetFvent(0);
        ruimte.SetQiApp(0);
        ruimte.SetEverl(0);
        ruimte.SetCwbTap(0);
        ruimte.SetTi(0);
        ruimte.SetTDag(0);
        ruimte.SetTAvond(0);
        ruimte.SetXh(0);
        ruimte.SetC1verw(0);
        ruimte.SetC2verw(0);
        ruimte.SetC1koel(0);
        ruimte.SetC2koel(0);
        return;
    }
    auto gekozen = [&](double waarde) { return waarde > kGeenWaarde ? 0.0 : waarde; };
    ruimte.SetQiPers(qiPers / gewicht);
    ruimte.SetFvent(fvent / gewicht);
    ruimte.SetQiApp(qiApp / gewicht);
    ruimte.SetEverl(everl / gewicht);
    ruimte.SetCwbTap(cwbTap / gewicht);
    ruimte.SetTi(RoundDecimals(2, ti / gewicht));
    ruimte.SetTDag(RoundDecimals(2, tDag / gewicht));
    ruimte.SetTAvond(RoundDecimals(2, tAvond / gewicht));
    ruimte.SetXh(RoundDecimals(2, xh / gewicht));
    ruimte.SetC1verw(gekozen(c1verw));
    ruimte.SetC2verw(gekozen(c2verw));
    ruimte.SetC1koel(gekozen(c1koel));
    ruimte.SetC2koel(gekozen(c2koel));
}

// The sector's indoor temperature, where clinical care weighs three times, and its ventilation factor.
void ZetSectorwaarden(TEpuEnergiesectorData &sector, const TFuncties &functies)
{
    double oppervlak = 0.0;
    double gewicht = 0.0;
    double ti = 0.0;
    double fvent = 0.0;
    for (const TEpuGebouwfunctieData *functie : functies) {
        const double a = functie->GetAgVerw();
        const double w = functie->GetGebouwfunctie() == kKlinisch ? 3 * a : a;
        oppervlak += a;
        gewicht += w;
        ti += functie->GetTi() * w;
        fvent += functie->GetFvent() * a;
    }
    const bool heeftOppervlak = EpuPositief(oppervlak);
    sector.SetTi(heeftOppervlak ? EpuDeel(ti, gewicht) : 0.0);
    if (TEpuVentilatieData *ventilatie = sector.GetVentilatie())
        ventilatie->SetFvent(heeftOppervlak ? fvent / oppervlak : 0.0);
}

} // namespace

void BerekenEpuSectorfuncties(TEpuProjectData &root)
{
    const TSystemen systemen = Systemen(root);
    for (const TEpuKlimatiseringssysteemData *systeem : systemen) {
        for (const TEpuEnergiesectorData *sector : Sectoren(*systeem))
            ZetDominanteFunctie(FunctiesVanSector(*systeem, *sector));
    }
    for (const TEpuKlimatiseringssysteemData *systeem : systemen) {
        for (const TEpuEnergiesectorData *sector : Sectoren(*systeem)) {
            const TFuncties functies = FunctiesVanSector(*systeem, *sector);
            TFuncties gewoon;
            std::copy_if(functies.begin(), functies.end(), std::back_inserter(gewoon),
                         [](const TEpuGebouwfunctieData *f) { return !f->GetIsAlgemeneRuimte(); });
            if (gewoon.empty())
                continue;
            for (TEpuGebouwfunctieData *functie : functies) {
                if (functie->GetIsAlgemeneRuimte())
                    ZetAlgemeneRuimteInSector(*functie, gewoon);
            }
        }
    }
    for (const TEpuKlimatiseringssysteemData *systeem : systemen) {
        for (TEpuEnergiesectorData *sector : Sectoren(*systeem))
            ZetSectorwaarden(*sector, FunctiesVanSector(*systeem, *sector));
    }
    if (!root.GetOpenVersion())
        return;
    // The open version takes the ventilation factor that the caller supplied.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (TEpuVentilatieData *ventilatie = sector->GetVentilatie())
            ventilatie->SetFvent(ventilatie->GetOpenFvent());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 5: the residential areas and the building's heated and cooled floor areas.

void BerekenEpuWoongebouw(TEpuProjectData &root)
{
    double agWoon = 0.0;
    for (const TEpuGebouwfunctieData *functie : AlleFuncties(root)) {
        if (functie->GetIsAlgemeneRuimte())
            agWoon += functie->GetAgWoon();
    }
    double agWoonVerw = 0.0;
    double agWoonKoel = 0.0;
    if (TEpuWoongebouwData *woon = root.GetWoongebouw()) {
        woon->SetAgWoonVerw(std::max(woon->GetAgWoonVerw(), agWoon));
        woon->SetAgWoonVent(std::min(woon->GetAgWoonVent(), woon->GetAgWoonVerw()));
        woon->SetAgWoonKoel(std::min(woon->GetAgWoonKoel(), woon->GetAgWoonVerw()));
        if (EpuOngeveerNul(woon->GetAgWoonVerw())) {
            woon->SetAverliesWoon(0);
            woon->SetQPresWoning(0);
        }
        agWoonVerw = woon->GetAgWoonVerw();
        agWoonKoel = woon->GetAgWoonKoel();
    }
    root.SetAgVerwTot(root.GetAgVerw() + agWoonVerw);
    root.SetAgKoelTot(root.GetAgKoel() + agWoonKoel);
}

// ---------------------------------------------------------------------------------------------------------
// Step 6: the area-weighted ventilation factor of the building.

void BerekenEpuFVentTot(TEpuProjectData &root)
{
    double som = 0.0;
    for (const TEpuGebouwfunctieData *functie : AlleFuncties(root))
        som += functie->GetFvent() * functie->GetAgVerw();
    if (TEpuVentilatorenData *ventilatoren = root.GetVentilatoren())
        ventilatoren->SetFVentTot(EpuDeel(som, root.GetAgVerw()));
}

// ---------------------------------------------------------------------------------------------------------
// Steps 7 to 34 and 36: the envelope, the gains, the ventilation, the systems, the monthly demand, tap
// water, PV and CO2. Each leaves the tree as it is until its own calculation is built.

void BerekenEpuQzonZe(TEpuProjectData &) {}
void BerekenEpuScheidingsconstructies(TEpuProjectData &) {}
void BerekenEpuVerlichting(TEpuProjectData &) {}
void BerekenEpuCapaciteit(TEpuProjectData &) {}
void BerekenEpuInfiltratie(TEpuProjectData &) {}
void BerekenEpuVentilatie(TEpuProjectData &) {}
void BerekenEpuOpwekkingVerw(TEpuProjectData &) {}
void BerekenEpuOpwekkingKoel(TEpuProjectData &) {}
void BerekenEpuBevochtiging(TEpuProjectData &) {}
void BerekenEpuVentilatoren(TEpuProjectData &) {}
void BerekenEpuPompen(TEpuProjectData &) {}
void BerekenEpuInterneWarmte(TEpuProjectData &) {}
void BerekenEpuAlfaKoel(TEpuProjectData &) {}
void BerekenEpuLabdaKoel(TEpuProjectData &) {}
void BerekenEpuNbKoel(TEpuProjectData &) {}
void BerekenEpuQVerliesKoel(TEpuProjectData &) {}
void BerekenEpuQWinstKoel(TEpuProjectData &) {}
void BerekenEpuQKoel(TEpuProjectData &) {}
void BerekenEpuKoudeLaden(TEpuProjectData &) {}
void BerekenEpuAlfaVerw(TEpuProjectData &) {}
void BerekenEpuGammaVerw(TEpuProjectData &) {}
void BerekenEpuNbVerw(TEpuProjectData &) {}
void BerekenEpuQVerliesVerw(TEpuProjectData &) {}
void BerekenEpuQWinstVerw(TEpuProjectData &) {}
void BerekenEpuQVerw(TEpuProjectData &) {}
void BerekenEpuSysteemrendementen(TEpuProjectData &) {}
void BerekenEpuTapwater(TEpuProjectData &) {}
void BerekenEpuPv(TEpuProjectData &) {}
void BerekenEpuCO2(TEpuProjectData &) {}

// Until the PV limit and the cogeneration credits are built, they are 0.
void BerekenEpuQprimPvMax(TEpuProjectData &root)
{
    if (TEpuPvCellenData *pv = root.GetPvCellen())
        pv->SetQprimPvMax(0);
}

void BerekenEpuCompensatieWkk(TEpuProjectData &root)
{
    if (TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem())
        tapwater->SetCompWkQprim(0);
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        sector->SetCompWkVerwQprim(0);
        sector->SetCompWkKoelQprim(0);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 35: primary energy per post, the totals, the allowed primary energy and the EPC.

void BerekenEpuPrimair(TEpuProjectData &root)
{
    const std::vector<TEpuEnergiesectorData *> sectoren = AlleSectoren(root);
    const TEpuVerwarmingsSystemenData *verwarmingen = root.GetVerwarmingssystemen();
    double qprimVerw = 0.0, qprimKoel = 0.0, qprimBev = 0.0, qprimVl = 0.0;
    for (TEpuEnergiesectorData *sector : sectoren) {
        double verwBeh = 0.0, primVerw = 0.0, koelBeh = 0.0, primKoel = 0.0;
        for (int m = 1; m <= 12; ++m) {
            sector->SetQVerwBeh(m, EpuDeel(sector->GetQVerwBehVertrek(m), sector->GetNsysVerw()));
            sector->SetQPrimVerw(m, EpuDeel(sector->GetQVerwBeh(m), sector->GetNopwVerw()));
            sector->SetQKoelBeh(m, EpuDeel(sector->GetQKoelBehVertrek(m), sector->GetNsysKoel()));
            sector->SetQPrimKoel(m, EpuDeel(sector->GetQKoelBeh(m), sector->GetNopwKoel()));
            verwBeh += sector->GetQVerwBeh(m);
            primVerw += sector->GetQPrimVerw(m);
            koelBeh += sector->GetQKoelBeh(m);
            primKoel += sector->GetQPrimKoel(m);
        }
        sector->SetQVerwBeh(0, verwBeh);
        sector->SetQKoelBeh(0, koelBeh);
        sector->SetQPrimKoel(0, primKoel);

        // The pilot-flame energy of the heating system, shared by the heated areas of the sectors it serves.
        double qHulpVerw = 0.0;
        const TEpuVerwarmingsSysteemData *verwarming =
            verwarmingen != nullptr ? verwarmingen->GetItemsRef(sector->GetRefVerwarming()) : nullptr;
        if (verwarming != nullptr) {
            double oppervlak = 0.0;
            for (const TEpuEnergiesectorData *ander : sectoren) {
                if (ander->GetRefVerwarming() == sector->GetRefVerwarming())
                    oppervlak += ander->GetAgVerw();
            }
            if (oppervlak > 0)
                qHulpVerw = sector->GetAgVerw() * verwarming->GetQhulp() / oppervlak;
        }
        sector->SetQHulpVerw(qHulpVerw);
        const TEpuVentilatieData *ventilatie = sector->GetVentilatie();
        const double qHulpWtw =
            ventilatie != nullptr ? ventilatie->GetQhulpWtwTh() + ventilatie->GetQhulpWtwEl() : 0.0;
        sector->SetQHulpWtw(qHulpWtw);
        sector->SetQPrimVerw(0, primVerw + qHulpVerw + qHulpWtw);

        qprimVerw += sector->GetQPrimVerw(0);
        qprimKoel += sector->GetQPrimKoel(0);
        qprimBev += sector->GetQprimBev();
        qprimVl += sector->GetQprimVl(); // by the root's lighting method
    }

    TEpuResultatenData *resultaten = root.GetResultaten();
    if (resultaten == nullptr)
        return;
    resultaten->SetQprimVerw(qprimVerw);
    resultaten->SetQprimKoel(qprimKoel);
    resultaten->SetQprimBev(qprimBev);
    resultaten->SetQprimVl(qprimVl);
    resultaten->SetQprimVent(root.GetVentilatoren() != nullptr ? root.GetVentilatoren()->GetQprimVent()
                                                               : 0.0);
    resultaten->SetQprimPomp(root.GetPompen() != nullptr ? root.GetPompen()->GetQprimPomp() : 0.0);
    const TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem();
    resultaten->SetQprimTap(tapwater != nullptr ? tapwater->GetQprimTap() : 0.0);

    BerekenEpuQprimPvMax(root);
    const TEpuPvCellenData *pv = root.GetPvCellen();
    resultaten->SetQprimPv(pv != nullptr ? std::min(pv->GetQprimPv(), pv->GetQprimPvMax()) : 0.0);

    BerekenEpuCompensatieWkk(root);
    double compWk = tapwater != nullptr ? tapwater->GetCompWkQprim() : 0.0;
    for (const TEpuEnergiesectorData *sector : sectoren)
        compWk += sector->GetCompWkVerwQprim() + sector->GetCompWkKoelQprim();
    resultaten->SetQprimCompWk(compWk);

    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    const bool woondeel =
        woon != nullptr && EpuPositief(woon->GetAgWoonVerw()) && EpuPositief(woon->GetQPresWoning());
    resultaten->SetQpresWoning(woondeel ? woon->GetQPresWoning() : 0.0);

    resultaten->SetQpresTot(resultaten->GetQprimVerw() + resultaten->GetQprimVent() +
                            resultaten->GetQprimVl() + resultaten->GetQprimPomp() +
                            resultaten->GetQprimKoel() + resultaten->GetQprimBev() +
                            resultaten->GetQprimTap() + resultaten->GetQpresWoning() -
                            resultaten->GetQprimPv() - resultaten->GetQprimCompWk());
    BerekenEpuQpresToel(root);
    BerekenEpuEpc(root);
}

void BerekenEpuQpresToel(TEpuProjectData &root)
{
    const TEpuEisData *tabel = GekozenEisentabel(root);
    auto coefficient = [tabel](double (TEpuEisData::*get)() const) {
        return tabel != nullptr ? (tabel->*get)() : 0.0;
    };
    const double ykoel = coefficient(&TEpuEisData::GetYkoel);
    const double ckoel = coefficient(&TEpuEisData::GetCkoel);
    const double agVerwTot = root.GetAgVerwTot();
    double fkoel = 1.0;
    if (EpuPositief(agVerwTot) && EpuPositief(ckoel) && EpuPositief(ykoel))
        fkoel = ykoel * ckoel / (ykoel * ckoel + root.GetAgKoelTot() / agVerwTot);

    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    const double averliesWoon = woon != nullptr ? woon->GetAverliesWoon() : 0.0;
    const double agWoonVerw = woon != nullptr ? woon->GetAgWoonVerw() : 0.0;
    double averlies = 0.0;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root))
        averlies += sector->GetAverlies();
    averlies = std::min(averlies, kMaxAverlies) + averliesWoon;

    double t1 = 0.0;
    double w = 0.0;
    for (const TEpuGebouwfunctieData *functie : AlleFuncties(root)) {
        if (!functie->GetIsAlgemeneRuimte()) {
            t1 += functie->GetAgVerw() * EisProduct(tabel, functie->GetGebouwfunctie());
            continue;
        }
        // A common space counts for the functions it serves and the dwellings, by their shares of its area.
        const TFuncties doelen = Doelfuncties(root, *functie);
        double d = functie->GetAgWoon();
        for (const TEpuGebouwfunctieData *doel : doelen)
            d += doel->GetAgVerw();
        if (!EpuPositief(d))
            continue;
        for (const TEpuGebouwfunctieData *doel : doelen)
            t1 += doel->GetAgVerw() * functie->GetAgVerw() / d * EisProduct(tabel, doel->GetGebouwfunctie());
        w += functie->GetAgWoon() / d * functie->GetAgVerw();
    }
    t1 = t1 * coefficient(&TEpuEisData::GetCgtoel) / fkoel;

    const double epcWoon = coefficient(&TEpuEisData::GetCEpcWoon) * coefficient(&TEpuEisData::GetEpcEisWoon);
    const double t2 = epcWoon * (agWoonVerw + w) * kWoonFactorOppervlak / fkoel;

    double ventilatie = 0.0;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (const TEpuVentilatieData *v = sector->GetVentilatie())
            ventilatie += v->GetFvent() * v->GetUvMin() * sector->GetAgVerw();
    }
    const double t3 = coefficient(&TEpuEisData::GetYvent) * coefficient(&TEpuEisData::GetCvent) * ventilatie;

    const double t4 = epcWoon * kWoonFactorVerlies * averliesWoon +
                      coefficient(&TEpuEisData::GetCverlies) * coefficient(&TEpuEisData::GetYverlies) *
                          (averlies - averliesWoon);
    if (TEpuResultatenData *resultaten = root.GetResultaten()) {
        resultaten->SetAverlies(averlies);
        resultaten->SetQpresToel(t1 + t2 + t3 + t4);
    }
}

bool BerekenEpuEpc(TEpuProjectData &root)
{
    TEpuResultatenData *resultaten = root.GetResultaten();
    if (resultaten == nullptr)
        return false;
    // The one function of the building; several, none, or a residential part make it 0.
    int nummer = 0;
    bool eerste = true;
    for (const TEpuGebouwfunctieData *functie : AlleFuncties(root)) {
        if (functie->GetIsAlgemeneRuimte())
            continue;
        if (eerste)
            nummer = functie->GetGebouwfunctie();
        else if (functie->GetGebouwfunctie() != nummer)
            nummer = 0;
        eerste = false;
    }
    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    if (nummer != 0 && woon != nullptr && EpuPositief(woon->GetAgWoonVerw()))
        nummer = 0;
    resultaten->SetMeerdereFuncties(nummer == 0);

    const double qpresTot = resultaten->GetQpresTot();
    const double qpresToel = resultaten->GetQpresToel();
    bool voldoet = false;
    if (nummer != 0) {
        const TEpuEisFunctieData *eis = EpuEerstEisFunctie(GekozenEisentabel(root), nummer);
        const double epcEis = eis != nullptr ? eis->GetEpcEis() : 0.0;
        resultaten->SetFunctieOmschrijving(eis != nullptr ? eis->GetOmschrijving() : QString());
        resultaten->SetFunctieEPCeis(epcEis);
        const double epc =
            EpuPositief(qpresToel) ? RoundDecimals(2, epcEis * qpresTot / qpresToel - 0.005) : 0.0;
        resultaten->SetFunctieEPC(epc);
        // Without an allowed primary energy there is nothing to compare, so nothing is met.
        voldoet = EpuPositief(qpresToel) && (epcEis > epc || SameWithin(epcEis, epc, 1e-10));
    } else {
        resultaten->SetFunctieOmschrijving(QString());
        resultaten->SetFunctieEPCeis(0);
        resultaten->SetFunctieEPC(0);
        const double totAfgerond = RoundDecimals(0, qpresTot);
        const double toelAfgerond = RoundDecimals(0, qpresToel);
        voldoet = EpuPositief(qpresToel) && EpuPositief(toelAfgerond) && !(totAfgerond / toelAfgerond > 1);
    }
    resultaten->SetVoldoet(voldoet);
    return voldoet;
}
