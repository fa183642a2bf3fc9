// EPUreken.cpp
#include "engines/utility/EPUreken.h"

#include "engines/utility/EPU_DATA.h"
#include "engines/utility/EPUutil.h"
#include "engines/utility/EP_Schaduwfactoren.h"

#include "core/VdException.h"
#include "core/VdTolerance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// Calculates the primary energy of a utility building, the allowed amount, the EPC and the CO2
// emission. BerekenEpuProject runs thirty-six steps in a fixed order over one data tree, and the
// steps hand results to each other through the fields of that tree, so a step reads what an
// earlier one has written. Functions give values to sectors, sectors give monthly losses, gains
// and demands, and systems add efficiencies that turn demand into primary energy. Monthly fields
// use the indexes 1 to 12, with 0 for the year where a year is kept. Missing objects and zero
// divisors mostly lead to 0.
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

// The tree is const here, yet the pointers in the list are not: the steps write their results
// through them. The same holds for the other list helpers below.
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
    // Membership is by number: a function belongs to the sector whose Reference it holds in
    // RefSector. A function that names no sector of its own system is left out of the sector sums,
    // although AlleFuncties still returns it.
    TFuncties functies;
    const int32_t referentie = static_cast<const TEpEngineObject &>(sector).GetReference();
    for (TEpuGebouwfunctieData *functie : Functies(systeem)) {
        if (functie->GetRefSector() == referentie)
            functies.push_back(functie);
    }
    return functies;
}

// The order is system by system and, within a system, that of its list. It matters where a tie is
// settled by the function met first, as in step 3.
TFuncties AlleFuncties(const TEpuProjectData &root)
{
    TFuncties functies;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const TFuncties vanSysteem = Functies(*systeem);
        functies.insert(functies.end(), vanSysteem.begin(), vanSysteem.end());
    }
    return functies;
}

// Sectors come in the same system-by-system order as in AlleFuncties. Steps that need the system
// as well as the sector loop over both themselves or use VoorElkeSector.
std::vector<TEpuEnergiesectorData *> AlleSectoren(const TEpuProjectData &root)
{
    std::vector<TEpuEnergiesectorData *> sectoren;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const auto vanSysteem = Sectoren(*systeem);
        sectoren.insert(sectoren.end(), vanSysteem.begin(), vanSysteem.end());
    }
    return sectoren;
}

std::vector<TEpuVerwarmingsSysteemData *> Verwarmingssystemen(const TEpuProjectData &root)
{
    return Items(root.GetVerwarmingssystemen());
}

std::vector<TEpuKoelsysteemData *> Koelsystemen(const TEpuProjectData &root)
{
    return Items(root.GetKoeling() != nullptr ? root.GetKoeling()->GetKoelmachines() : nullptr);
}

// The systems a sector names by Reference; nullptr when the reference finds none.
TEpuVerwarmingsSysteemData *VerwarmingVan(const TEpuProjectData &root, const TEpuEnergiesectorData &sector)
{
    // Several sectors can name the same system, so a result written through this pointer is
    // shared: what one sector's pass stores in the system is overwritten by the next sector's.
    const TEpuVerwarmingsSystemenData *lijst = root.GetVerwarmingssystemen();
    return lijst != nullptr ? lijst->GetItemsRef(sector.GetRefVerwarming()) : nullptr;
}

TEpuKoelsysteemData *KoelingVan(const TEpuProjectData &root, const TEpuEnergiesectorData &sector)
{
    const TEpuKoelingData *koeling = root.GetKoeling();
    const TEpuKoelsystemenData *lijst = koeling != nullptr ? koeling->GetKoelmachines() : nullptr;
    return lijst != nullptr ? lijst->GetItemsRef(sector.GetRefKoeling()) : nullptr;
}

TEpuBevochtigingsSysteemData *BevochtigingVan(const TEpuProjectData &root,
                                              const TEpuEnergiesectorData &sector)
{
    const TEpuBevochtigingsSystemenData *lijst = root.GetBevochtigingssystemen();
    return lijst != nullptr ? lijst->GetItemsRef(sector.GetRefBevochtiging()) : nullptr;
}

const TEpuEisData *GekozenEisentabel(const TEpuProjectData &root)
{
    return root.GetProjectGegevens() != nullptr ? root.GetProjectGegevens()->GekozenEisentabel() : nullptr;
}

// The row of the building-function table of a number; above 12 a range error.
const TEpuGebouwfunctieRij &Tabelrij(int nummer)
{
    // Row 0 is a valid row. Common spaces get it in step 2, and keep it after step 3 when none of
    // the functions they serve has an area.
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
    // A reference of 0 or below means that nothing is assigned. The function is looked up within
    // the named system, so both numbers must fit together: a function number that exists in
    // another system finds nothing.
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
    // For example, 100 m² at 5 W/m² and 300 m² at 3 W/m² give (500 + 900) / 400 = 3.5. Functions
    // with another number do not count in either sum.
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
    // Takes the first requirement with the number, as the EPC does in BerekenEpuEpc, while step 2
    // takes UvMin from the last one. The difference shows in a table that holds a number twice.
    const TEpuEisFunctieData *eis = EpuEerstEisFunctie(tabel, nummer);
    return eis != nullptr ? eis->GetEpcEis() * eis->GetEpc() : 0.0;
}

} // namespace

bool EpuPositief(double x)
{
    // The bound is the first argument of IsGreater and the tested value the second; the 90 % test
    // of a dominant function uses the same order.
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
    // The common guard against division by zero: a divisor that is zero, about zero or negative
    // gives 0 instead of an infinite or reversed result. Many steps rely on this for sectors
    // without area, demand or efficiency.
    return EpuPositief(noemer) ? teller / noemer : 0.0;
}

double EpuRondOmlaag0025(double x)
{
    // Rounds down to a multiple of 0.025: 0.93 becomes trunc(37.204) = 37 steps, so 0.925. The
    // small addition keeps a value that already is a multiple, but is held slightly too low in
    // binary, from losing a step. Rounding a result again gives the same result, which matters
    // where it is written back to the field it came from.
    return std::trunc((x + 1e-4) * 40) * 0.025;
}

double EpuRondOmlaag005(double x)
{
    // Rounds down to a multiple of 0.05 in the same way: 0.68 becomes trunc(13.62) = 13 steps, so
    // 0.65.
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
    // Starts at the end of the list, so of two requirements with the same number the later one is
    // found. A missing table or list starts at -1 and skips the loop.
    const TEpuEisenFunctiesData *functies = tabel != nullptr ? tabel->GetFuncties() : nullptr;
    for (int i = functies != nullptr ? functies->Count() - 1 : -1; i >= 0; --i) {
        if (functies->GetItems(i)->GetNummer() == nummer)
            return functies->GetItems(i);
    }
    return nullptr;
}

// The order is part of the calculation: nearly every step reads fields that an earlier one has set
// in this run. Moving a step would make it use the values of the previous run, or those of a new
// tree.
void BerekenEpuProject(TEpuProjectData &root)
{
    BerekenEpuSysteemfactoren(root);
    BerekenEpuFunctiegegevens(root);
    BerekenEpuAlgemeneRuimten(root);
    // Needs the table values that steps 2 and 3 gave the functions, and replaces some of them; the
    // steps after it see the final function values.
    BerekenEpuSectorfuncties(root);
    BerekenEpuWoongebouw(root);
    BerekenEpuFVentTot(root);
    // Comes before the envelope, because BerekenEpuQzont adds this collector heat to the sun
    // through the windows to get the sector's Qzon.
    BerekenEpuQzonZe(root);
    BerekenEpuScheidingsconstructies(root);
    BerekenEpuVerlichting(root);
    BerekenEpuCapaciteit(root);
    // Comes before the ventilation, which copies UvInf from here into its own data and adds it to
    // the heating air flow.
    BerekenEpuInfiltratie(root);
    BerekenEpuVentilatie(root);
    BerekenEpuOpwekkingVerw(root);
    BerekenEpuOpwekkingKoel(root);
    BerekenEpuBevochtiging(root);
    // The fans need UvM from step 12. Their chosen power and each sector's share of the fan energy
    // feed the internal gains in step 18.
    BerekenEpuVentilatoren(root);
    BerekenEpuPompen(root);
    BerekenEpuInterneWarmte(root);
    BerekenEpuAlfaKoel(root);
    BerekenEpuLabdaKoel(root);
    BerekenEpuNbKoel(root);
    BerekenEpuQVerliesKoel(root);
    BerekenEpuQWinstKoel(root);
    BerekenEpuQKoel(root);
    // Has to stand between the cold demand, which sets how much the store must hold, and the heat
    // demand, whose ventilation loss it may lower.
    BerekenEpuKoudeLaden(root);
    BerekenEpuAlfaVerw(root);
    BerekenEpuGammaVerw(root);
    BerekenEpuNbVerw(root);
    BerekenEpuQVerliesVerw(root);
    BerekenEpuQWinstVerw(root);
    BerekenEpuQVerw(root);
    // Waits for both yearly demands, because the emission efficiencies depend on the balance
    // between heating and cooling.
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

        // A mechanical supply decides first: 3.0 with cooling, 2.0 without. With mechanical
        // exhaust alone it is 1.2, and a fully natural system stays at 0. Step 16 multiplies this
        // by the sector's air volume to get the fixed fan power.
        double csys = 0.0;
        if (toevoer != 0)
            csys = koel ? 3.0 : 2.0;
        else if (afvoer != 0)
            csys = 1.2;
        systeem->SetCsys(csys);

        // Without cooling the factor stays 0. With cooling it depends on both transports, except
        // that heat transport 3 gives 0.4 whatever the cold transport is. Combinations that are
        // not named, such as 0 with cold transport 2, also stay 0.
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

        // Step 32 uses this as the loss term of the heating emission efficiency. For example,
        // cooling with both transports 2 gives 0.04 with individual control and 0.39 without it.
        // Heat transport 3 and up gives 0.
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
        // The test on the cold transport also guards the index: the tables have three entries.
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
        // Row 0 is a temporary filling here. Step 3 replaces it with the row of the largest
        // function that the space serves, and step 4 may replace that again with the means of its
        // sector.
        if (functie->GetIsAlgemeneRuimte()) {
            functie->SetUvMin(0);
            functie->SetQiPers(0);
            KopieerTabelwaarden(*functie, 0);
            continue;
        }
        // With no chosen table, or no requirement for this number, the result is null and both
        // values below become 0.
        const TEpuEisFunctieData *eis = EpuLaatstEisFunctie(tabel, functie->GetGebouwfunctie());
        const uint8_t bezetting = functie->GetBezettingsgraad();
        // The occupancy class must lie within the table and a requirement must exist; if one
        // fails, both UvMin and QiPers become 0. A function of class 2 with a requirement gets 5
        // W/m².
        if (bezetting < kQiPersPerBezetting.size() && eis != nullptr) {
            functie->SetUvMin(eis->GetUvMin());
            functie->SetQiPers(kQiPersPerBezetting[bezetting]);
        } else {
            functie->SetUvMin(0);
            functie->SetQiPers(0);
        }
        // Done for every ordinary function, whatever its occupancy: a function without a
        // requirement still has its temperature, lighting and other table values.
        KopieerTabelwaarden(*functie, functie->GetGebouwfunctie());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 3: the functions that common spaces serve, and the values they take from them.

void BerekenEpuAlgemeneRuimten(TEpuProjectData &root)
{
    // The pointers stay valid through the step, because the deletions below take items out of the
    // lists of assigned functions and not out of the function lists.
    const TFuncties functies = AlleFuncties(root);
    for (TEpuGebouwfunctieData *functie : functies) {
        if (functie->GetIsAlgemeneRuimte())
            continue;
        // An ordinary function serves no others, so whatever a common space left in these fields
        // is cleared. Step 5 and the allowed energy read AgWoon of common spaces.
        functie->SetAgWoon(0);
        functie->SetGrootsteFunctie(0);
        TEpuAangewezenfunctiesData *lijst = functie->GetAangewezenFuncties();
        // Deletes from the end, so that the indexes still to be visited do not shift.
        for (int i = lijst != nullptr ? lijst->Count() - 1 : -1; i >= 0; --i)
            lijst->Delete(i);
    }

    for (TEpuGebouwfunctieData *ruimte : functies) {
        if (!ruimte->GetIsAlgemeneRuimte())
            continue;
        TEpuAangewezenfunctiesData *lijst = ruimte->GetAangewezenFuncties();
        for (int i = lijst != nullptr ? lijst->Count() - 1 : -1; i >= 0; --i) {
            // A target that cannot be found goes, and so does one that is itself a common space.
            // After this loop the list holds ordinary functions, which keeps common spaces from
            // taking values from one another.
            const TEpuGebouwfunctieData *doel = Doelfunctie(root, *lijst->GetItems(i));
            if (doel == nullptr || doel->GetIsAlgemeneRuimte())
                lijst->Delete(i);
        }
        const TFuncties doelen = Doelfuncties(root, *ruimte);

        // The summed area per function number, in the order the numbers first appear.
        std::vector<std::pair<int, double>> vakken;
        // Areas are added per number before they are compared. With number 4 at 100 m², 7 at 150
        // m² and 4 again at 80 m², number 4 wins with 180 m², though the largest single function
        // has number 7.
        for (const TEpuGebouwfunctieData *doel : doelen) {
            auto vak = std::find_if(vakken.begin(), vakken.end(),
                                    [&](const auto &v) { return v.first == doel->GetGebouwfunctie(); });
            if (vak == vakken.end())
                vakken.emplace_back(doel->GetGebouwfunctie(), doel->GetAgVerw());
            else
                vak->second += doel->GetAgVerw();
        }
        int grootste = 0;
        // Starting at 0 means that functions without area cannot win; if no target has a positive
        // area, the number stays 0.
        double grootsteOppervlak = 0.0;
        for (const auto &[nummer, oppervlak] : vakken) {
            if (oppervlak > grootsteOppervlak) { // a tie keeps the number met first
                grootste = nummer;
                grootsteOppervlak = oppervlak;
            }
        }
        ruimte->SetGrootsteFunctie(static_cast<uint8_t>(grootste));
        // Without a largest function the QiPers of 0 from step 2 stays.
        if (grootste != 0)
            ruimte->SetQiPers(QiPersVanFunctie(doelen, grootste));
    }

    // Number 0 copies row 0 again, so a space that serves nothing keeps the values it had from
    // step 2. QiPers and UvMin are not among the copied values.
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
    // One sum per function number 0 to 12. A number outside that range is left out of the sums but
    // still counts in the total, so it can keep another function from dominating.
    std::array<double, 13> perNummer{};
    double totaal = 0.0;
    for (const TEpuGebouwfunctieData *functie : functies) {
        const int nummer = functie->GetGebouwfunctie();
        if (nummer >= 0 && nummer < static_cast<int>(perNummer.size()))
            perNummer[static_cast<std::size_t>(nummer)] += functie->GetAgVerw();
        totaal += functie->GetAgVerw();
    }
    int dominant = 0;
    // Numbers 0 and 12 cannot dominate. More than 90 % can hold for just one number, so the loop
    // need not stop at the first hit. A sector without area has no winner, since 0 does not exceed
    // 0.
    for (int nummer = 1; nummer <= kKlinisch; ++nummer) {
        if (IsGreater(0.9 * totaal, perNummer[static_cast<std::size_t>(nummer)]))
            dominant = nummer;
    }
    if (dominant == 0)
        return;
    // Taken before the loop, which overwrites the QiPers values that this mean is made of.
    const double qiPers = QiPersVanFunctie(functies, dominant);
    // The functions keep their own number, so the requirements still follow what each one is; the
    // table values and QiPers are what they share.
    for (TEpuGebouwfunctieData *functie : functies) {
        functie->SetQiPers(qiPers);
        KopieerTabelwaarden(*functie, dominant);
    }
}

// A common space within a sector takes the area-weighted means of the sector's ordinary functions, and the
// coefficient pairs of the function with the smallest first coefficient.
void ZetAlgemeneRuimteInSector(TEpuGebouwfunctieData &ruimte, const TFuncties &gewoon)
{
    // The coefficients start at 100000 and a value still above 90000 afterwards means that no
    // function supplied one. The two constants must stay far above any coefficient in the table.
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
        // The second coefficient follows the function that has the smallest first one, so the pair
        // stays together and is not mixed from two functions. On a tie the function met first
        // supplies it.
        if (functie->GetC1verw() < c1verw) {
            c1verw = functie->GetC1verw();
            c2verw = functie->GetC2verw();
        }
        if (functie->GetC1koel() < c1koel) {
            c1koel = functie->GetC1koel();
            c2koel = functie->GetC2koel();
        }
    }
    // Without area no mean exists. The space then gets zeros for all thirteen values, its
    // coefficients included, instead of keeping those of step 3.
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
    // Temperature, hours and Xh are rounded to two decimals; the other means keep their full
    // precision.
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
    // For example, 100 m² of clinical care at 22 °C and 300 m² at 19 °C weigh 300 each, giving
    // 20.5 °C instead of the plain mean of 19.75. The ventilation factor uses the plain areas.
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
    // The area decides for both results; a sector without it gets 0 for the temperature as well as
    // for the ventilation factor.
    sector.SetTi(heeftOppervlak ? EpuDeel(ti, gewicht) : 0.0);
    if (TEpuVentilatieData *ventilatie = sector.GetVentilatie())
        ventilatie->SetFvent(heeftOppervlak ? fvent / oppervlak : 0.0);
}

} // namespace

void BerekenEpuSectorfuncties(TEpuProjectData &root)
{
    // Three passes over the sectors, in this order: a dominant function first sets the values of a
    // sector, then the common spaces take their means from those values, and the sector's own
    // figures come last, from the final functions.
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
            // In a sector with just common spaces there is nothing to take a mean of, so they keep
            // the values of step 3 or of the dominant function.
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
    // Comes after the third pass, which would otherwise overwrite the supplied factor with the
    // mean.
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
        // The order matters, as both lines below are limited by this result. An entered area of 80
        // m² with common spaces that serve 120 m² of dwellings becomes 120; a ventilated area of
        // 150 m² is then cut to 120. The corrected figures replace the entered ones in the tree.
        woon->SetAgWoonVerw(std::max(woon->GetAgWoonVerw(), agWoon));
        woon->SetAgWoonVent(std::min(woon->GetAgWoonVent(), woon->GetAgWoonVerw()));
        woon->SetAgWoonKoel(std::min(woon->GetAgWoonKoel(), woon->GetAgWoonVerw()));
        // Without residential area there can be no residential loss area or energy, so figures
        // left in those fields do not reach the totals.
        if (EpuOngeveerNul(woon->GetAgWoonVerw())) {
            woon->SetAverliesWoon(0);
            woon->SetQPresWoning(0);
        }
        agWoonVerw = woon->GetAgWoonVerw();
        agWoonKoel = woon->GetAgWoonKoel();
    }
    // GetAgVerw sums the systems on every call; this field adds the residential part and is what
    // the allowed energy uses.
    root.SetAgVerwTot(root.GetAgVerw() + agWoonVerw);
    root.SetAgKoelTot(root.GetAgKoel() + agWoonKoel);
}

// ---------------------------------------------------------------------------------------------------------
// Step 6: the area-weighted ventilation factor of the building.

void BerekenEpuFVentTot(TEpuProjectData &root)
{
    // Divided by the heated area of the systems and not by the sum of the function areas, so the
    // result is a true mean when the two agree. Step 16 multiplies the building's fan energy by
    // it.
    double som = 0.0;
    for (const TEpuGebouwfunctieData *functie : AlleFuncties(root))
        som += functie->GetFvent() * functie->GetAgVerw();
    if (TEpuVentilatorenData *ventilatoren = root.GetVentilatoren())
        ventilatoren->SetFVentTot(EpuDeel(som, root.GetAgVerw()));
}

// ---------------------------------------------------------------------------------------------------------
// Steps 32 to 34: the system efficiencies of heating and cooling, tap water and the PV yield; with the cap
// on the PV credit and the credits of combined heat and power, which step 35 calls.

namespace {

// The heating appliance code of combined heat and power, of heat supplied by third parties, and of an
// appliance with its own efficiency; the cooling appliance code of an absorption machine on combined heat.
constexpr uint8_t kToestelWkk = 5;
constexpr uint8_t kToestelDerden = 6;
constexpr uint8_t kToestelEigenRendement = 11;
constexpr uint8_t kKoeltoestelWkk = 3;

// Pipe figure × length × temperature difference into the heat loss of a distribution pipe, in MJ per year.
constexpr double kLeidingverliesFactor = 18.32;
// A yearly irradiation of 2800 MJ/m² for the fixed collector and PV yields, of which half counts.
constexpr double kJaarinstraling = 2800;
constexpr double kZonneaandeel = 0.5;

// The appliance codes of a heating system's preferent and non-preferent appliance; 0 for a missing one.
int PreferentToestel(const TEpuVerwarmingsSysteemData &systeem)
{
    // The 0 for a missing appliance equals none of the codes that callers compare with, so they
    // need no null test of their own.
    return systeem.GetPreferent() != nullptr ? systeem.GetPreferent()->GetToestel() : 0;
}

int NietPreferentToestel(const TEpuVerwarmingsSysteemData &systeem)
{
    return systeem.GetNietPreferent() != nullptr ? systeem.GetNietPreferent()->GetToestel() : 0;
}

// Distribution efficiency of a remote heating system from its circulation and heating pipes, for a sector
// of heat demand h [MJ] and emission efficiency nAfg. A sector without heat demand, or pipes whose figures
// make a divisor zero or negative, get 0 for that factor rather than a quotient of nothing.
double NdistrUitgebreid(const TEpuVerwarmingsSysteemData &systeem, double h, double nAfg)
{
    // Guards the division below. After that, a demand of 0 gives q = 0 and so a factor of 0.
    if (!EpuPositief(nAfg))
        return 0.0;
    // The heat that must arrive at the emission system. Each factor is then the share left after
    // the loss of one pipe group: with q = 9000 MJ and a circulation loss of 1000 MJ the first is
    // 0.9.
    const double q = h / nAfg;
    const double hc =
        (systeem.GetPcircAlg() * systeem.GetLcircAlg() + systeem.GetPcircInd() * systeem.GetLcircInd()) *
        (systeem.GetOcircGem() - systeem.GetOcircExtern()) * kLeidingverliesFactor;
    const double hw =
        (systeem.GetPwdAlg() * systeem.GetLwdAlg() + systeem.GetPwdInd() * systeem.GetLwdInd()) *
        (systeem.GetOwdGem() - systeem.GetOwdExtern()) * kLeidingverliesFactor;
    return EpuDeel(q, q + hc) * EpuDeel(q, q + hw);
}

// The distribution and system efficiency of the heating system that serves a sector, written to the system
// and copied to the sector; the system keeps those of the last sector it serves.
void ZetVerwarmingsrendement(const TEpuProjectData &root, const TEpuKlimatiseringssysteemData &klimaat,
                             TEpuEnergiesectorData &sector, double h)
{
    // Cleared first, so that a sector without a heating system has no efficiency. Step 35 then
    // gives it no primary heating energy.
    sector.SetNsysVerw(0);
    sector.SetNdistrVerw(0);
    TEpuVerwarmingsSysteemData *systeem = VerwarmingVan(root, sector);
    if (systeem == nullptr)
        return;
    const double nAfg = klimaat.GetNAfgVerw();
    // The remaining case, delivery from a distance by a method other than the detailed one. The
    // chain below tests in order: an appliance with its own efficiency keeps the system's figure,
    // a system without distance delivery loses nothing, and the detailed method calculates its
    // pipes.
    double d = 0.75;
    if (PreferentToestel(*systeem) == kToestelEigenRendement)
        d = systeem->GetNdistrVerw();
    else if (!systeem->GetLeveringOpAfstand())
        d = 1.0;
    else if (systeem->GetMethodeNdistr() == mnvUitgebreid)
        d = NdistrUitgebreid(*systeem, h, nAfg);
    systeem->SetNdistrVerw(d);
    // The rounded product is the figure that counts later: 0.75 × 0.87 = 0.6525 becomes 0.65.
    systeem->SetNsysVerw(RoundDecimals(2, d * nAfg));
    // The copy must be taken now, because the next sector on the same system overwrites both
    // fields.
    sector.SetNsysVerw(systeem->GetNsysVerw());
    sector.SetNdistrVerw(systeem->GetNdistrVerw());
}

void ZetKoelrendement(const TEpuProjectData &root, const TEpuKlimatiseringssysteemData &klimaat,
                      TEpuEnergiesectorData &sector)
{
    // Cleared before the lookup, so a sector without a cooling system keeps 0 in both. With a
    // system the distribution counts as free of loss and the emission efficiency is the whole of
    // the system efficiency.
    sector.SetNsysKoel(0);
    sector.SetNdistrKoel(0);
    if (TEpuKoelsysteemData *systeem = KoelingVan(root, sector)) {
        systeem->SetNsysKoel(klimaat.GetNAfgKoel());
        sector.SetNdistrKoel(1);
        sector.SetNsysKoel(systeem->GetNsysKoel());
    }
}

// Emission efficiency 1 / (a + 1 + Fvern / share) [-], rounded to 2 decimals; 0 without a share.
double Afgifterendement(double a, double fvern, double aandeel)
{
    // For example, a = 0.13, fvern = 0.04 and a share of 0.5 give 1 / (1.13 + 0.08) = 0.826,
    // rounded to 0.83. The smaller the share, the more fvern weighs.
    return EpuPositief(aandeel) ? RoundDecimals(2, 1 / (a + 1 + fvern / aandeel)) : 0.0;
}

// The pipe efficiency of tap water by the distribution-system code.
double NleidTap(int systeemDistributie)
{
    switch (systeemDistributie) {
    case 0:
        return 1.0;
    case 1:
        return 0.8;
    case 2:
    case 3:
        return 0.6;
    default:
        return 0.0;
    }
}

// The generation efficiency of the tap-water generator by its code. A supply by third parties corrects a
// detail code outside 1..5 to 1; every detail code, and the open version, count it at 1.0.
double NopwTap(const TEpuProjectData &root, TEpuWarmtapwatersysteemData &tapwater)
{
    switch (tapwater.GetOpwekkingsToestel()) {
    case 0:
        return 0.75 * kEtaEl;
    case 1:
    case 8:
    case 9:
        return 0.45;
    case 2:
    case 3:
    case 4:
    case 10:
        return 0.55;
    case kToestelWkk: {
        // Takes the heating efficiency that step 13 gave the system. With several such systems the
        // last in the list counts; BerekenEpuTapwater has replaced this code already if there is
        // none.
        double nopw = 0.0;
        for (const TEpuVerwarmingsSysteemData *systeem : Verwarmingssystemen(root)) {
            if (PreferentToestel(*systeem) == kToestelWkk)
                nopw = systeem->GetNopwVerw();
        }
        return nopw;
    }
    case kToestelDerden:
        if (tapwater.GetDetailleringToestel() < 1 || tapwater.GetDetailleringToestel() > 5)
            tapwater.SetDetailleringToestel(1);
        return 1.0;
    case 7:
        return 1.4 * kEtaEl;
    case kToestelEigenRendement:
        // The rounded figure is written back to the same field by the caller. A second run starts
        // from it and finds the same value: 0.93 becomes 0.925 and stays 0.925.
        return EpuRondOmlaag0025(tapwater.GetNopwTap());
    default:
        return 0.0;
    }
}

// The system performance factor of a PV field under the NEN 5128 method, by its system type.
double RFpvVanSysteemType(const TEpuPvCelData &veld)
{
    // Type 4 keeps the factor entered with the field; for the other types it comes from
    // RFpvVanType and replaces the stored one.
    return veld.GetSysteemType() == 4 ? veld.GetRFpv() : RFpvVanType(veld.GetSysteemType());
}

// The yield of one PV field [MJ electric per year, before the primary-energy factor]. The field's
// orientation byte 0..8 becomes the routines' code 1..9; 255 would leave the byte, a range error.
double PvOpbrengst(TEpuPvCelData &veld, TEpuPvCellenBepaling bepaling)
{
    if (veld.GetOrientatie() == 255)
        RangeCheckError();
    const int orientatie = veld.GetOrientatie() + 1;
    if (bepaling == pbEpuNEN5128) {
        veld.SetRFpv(RFpvVanSysteemType(veld));
        // The irradiation of the whole year on the tilted field, as the sum of its twelve months.
        double zpv = 0.0;
        for (int m = 1; m <= 12; ++m)
            zpv += GetMaandInstraling(m, orientatie, veld.GetHelling());
        const TSchaduwHoeken belemmering = {veld.GetBelemmering1(), veld.GetBelemmering2(),
                                            veld.GetBelemmering3(), veld.GetBelemmering4()};
        const TSchaduwHoeken overstek = {veld.GetOverstek1(), veld.GetOverstek2(), veld.GetOverstek3(),
                                         veld.GetOverstek4()};
        // Shading type 0: the year factor is 1, whatever the angles.
        const double rpv = CalcSchaduwfactorJaar(0, belemmering, overstek, orientatie, veld.GetHelling());
        veld.SetZpv(zpv);
        veld.SetRpv(rpv);
        veld.SetCSpv(CSpvVanRpv(rpv));
        return veld.GetRFpv() * veld.GetSpv() * veld.GetCSpv() * zpv * rpv * veld.GetApv();
    }
    // The other method needs no shading: the orientation factor scales a fixed yearly irradiation.
    // Rpv and CSpv are set to 0, so no figures of the NEN 5128 method stay in the field after a
    // change of method.
    const double zpv = GetOrientatieFactorPv(orientatie, veld.GetHelling());
    veld.SetZpv(zpv);
    veld.SetRpv(0);
    veld.SetCSpv(0);
    return zpv * kJaarinstraling * veld.GetApv() * veld.GetSpv() * kZonneaandeel;
}

// The credit of combined heat and power for a produced heat quantity [MJ], by its efficiencies.
double WkkCompensatie(double qBruto, TEpuWkkRendementen rendement)
{
    // The electric efficiency is tested first, which keeps the quotient after it from dividing by
    // zero. Type 0 or an unknown type has efficiencies of 0 and so ends here without a credit.
    if (!EpuPositief(rendement.El) || !EpuPositief(rendement.Th / rendement.El))
        return 0.0;
    // For type 1, with 0.26 electric and 0.57 thermal, the divisor is 0.5 × 0.57 / 0.26 = 1.096,
    // so 1000 MJ of heat gives a credit of about 912 MJ.
    return qBruto / (0.5 * rendement.Th / rendement.El);
}

void ZetWkkTapwater(const TEpuProjectData &root, TEpuWarmtapwatersysteemData &tapwater)
{
    double qBruto = 0.0;
    TEpuWkkRendementen rendement{0.0, 0.0};
    // Depends on step 33: the system efficiency, the demand QwbTap and the collector yield QzeTap
    // must be final. What counts is the gross demand less what the collectors supply.
    if (tapwater.GetOpwekkingsToestel() == kToestelWkk && EpuPositief(tapwater.GetNsysTap())) {
        qBruto = (tapwater.GetQwbTap() / tapwater.GetNsysTap() - tapwater.GetQzeTap()) * 0.65;
        // The first heating system with such an appliance decides the type, and within a system
        // the preferent appliance goes before the other one.
        for (const TEpuVerwarmingsSysteemData *systeem : Verwarmingssystemen(root)) {
            const TEpuVerwarmingsToestelData *toestel =
                PreferentToestel(*systeem) == kToestelWkk       ? systeem->GetPreferent()
                : NietPreferentToestel(*systeem) == kToestelWkk ? systeem->GetNietPreferent()
                                                                : nullptr;
            if (toestel != nullptr) {
                rendement = GetEpuWkkRendementen(toestel->GetWkType());
                break;
            }
        }
    }
    // Written in every case, so a tree that no longer uses combined heat and power shows zeros and
    // no remains of an earlier run.
    tapwater.SetCompWkQBruto(qBruto);
    tapwater.SetCompWkEwkEl(rendement.El);
    tapwater.SetCompWkEwkTh(rendement.Th);
    tapwater.SetCompWkQprim(WkkCompensatie(qBruto, rendement));
}

void ZetWkkVerwarming(const TEpuProjectData &root, TEpuEnergiesectorData &sector)
{
    double nDistr = 0.0, fPref = 0.0, qBruto = 0.0;
    TEpuWkkRendementen rendement{0.0, 0.0};
    const TEpuVerwarmingsSysteemData *systeem = VerwarmingVan(root, sector);
    // The appliance code is tested before the pointer is used: a missing preferent appliance has
    // code 0, so the last condition is not reached with a null pointer.
    if (EpuPositief(sector.GetNsysVerw()) && systeem != nullptr &&
        PreferentToestel(*systeem) == kToestelWkk && systeem->GetPreferent()->GetWkVermogen() == 1) {
        nDistr = systeem->GetNdistrVerw();
        fPref = systeem->GetFpref();
        rendement = GetEpuWkkRendementen(systeem->GetPreferent()->GetWkType());
        // The system's distribution efficiency is that of the last sector it serves, which may be 0 while
        // this sector's is not: then there is no credit.
        qBruto = EpuDeel(sector.GetQVerwBeh(0) * fPref, nDistr);
    }
    sector.SetCompWkVerwNDistr(nDistr);
    sector.SetCompWkVerwFPref(fPref);
    sector.SetCompWkVerwEwkEl(rendement.El);
    sector.SetCompWkVerwEwkTh(rendement.Th);
    sector.SetCompWkVerwQBruto(qBruto);
    sector.SetCompWkVerwQprim(WkkCompensatie(qBruto, rendement));
}

void ZetWkkKoeling(const TEpuProjectData &root, TEpuEnergiesectorData &sector)
{
    double qBruto = 0.0;
    TEpuWkkRendementen rendement{0.0, 0.0};
    const TEpuKoelsysteemData *systeem = KoelingVan(root, sector);
    if (EpuPositief(sector.GetNsysKoel()) && systeem != nullptr) {
        const TEpuKoeltoestelData *eerste = systeem->GetEersteToestel();
        const TEpuKoeltoestelData *tweede = systeem->GetTweedeToestel();
        // The first machine goes before the second if both have the code. With neither, the
        // efficiencies and the credit stay 0.
        const TEpuKoeltoestelData *toestel =
            eerste != nullptr && eerste->GetToestel() == kKoeltoestelWkk   ? eerste
            : tweede != nullptr && tweede->GetToestel() == kKoeltoestelWkk ? tweede
                                                                           : nullptr;
        if (toestel != nullptr) {
            // The cooling machine counts its types from 0 and the table from 1, hence the
            // addition: 0 stands for type 1.
            rendement = GetEpuWkkRendementen(toestel->GetWarmtekracht() + 1);
            qBruto = systeem->GetAlfaKoel() * sector.GetQKoelBeh(0);
        }
    }
    sector.SetCompWkKoelEwkEl(rendement.El);
    sector.SetCompWkKoelEwkTh(rendement.Th);
    sector.SetCompWkKoelQBruto(qBruto);
    sector.SetCompWkKoelQprim(WkkCompensatie(qBruto, rendement));
}

} // namespace

TEpuWkkRendementen GetEpuWkkRendementen(int wkType)
{
    // Electric and thermal efficiency of the types 1 to 5.
    static constexpr std::array<TEpuWkkRendementen, 5> kRendementen = {
        {{0.26, 0.57}, {0.27, 0.54}, {0.32, 0.5}, {0.35, 0.44}, {0.36, 0.4}}};
    // A type outside the table gives zeros, which WkkCompensatie turns into a credit of 0.
    if (wkType < 1 || wkType > static_cast<int>(kRendementen.size()))
        return {0.0, 0.0};
    return kRendementen[static_cast<std::size_t>(wkType - 1)];
}

void BerekenEpuSysteemrendementen(TEpuProjectData &root)
{
    // Clears the systems before the sectors are visited, so one that no sector uses ends with 0
    // instead of a figure from an earlier run.
    for (TEpuVerwarmingsSysteemData *systeem : Verwarmingssystemen(root))
        systeem->SetNsysVerw(0);
    for (TEpuKoelsysteemData *systeem : Koelsystemen(root))
        systeem->SetNsysKoel(0);
    for (TEpuKlimatiseringssysteemData *klimaat : Systemen(root)) {
        const int wt = klimaat->GetKeuzeWarmtetransport();
        const bool koeling = klimaat->GetKoelingAanwezig();
        // Each sector sets the system's emission efficiencies for its own pass; the last sector's stay.
        for (TEpuEnergiesectorData *sector : Sectoren(*klimaat)) {
            // With these codes one system carries both heat and cold, so the cold transport
            // follows the heat transport.
            if (wt >= 3 && wt <= 5)
                klimaat->SetKeuzeKoudetransport(static_cast<uint8_t>(wt));
            // The year's demands decide how the emission losses are divided. Both come from
            // earlier steps, which is why this step cannot stand with the other system factors in
            // step 1.
            const double h = sector->GetQVerwBehVertrek(0);
            double ak = 0.0;
            // Code 5 leaves the stored emission efficiencies as they are, the cooling one just
            // while there is cooling. Codes 6 and up get 0 for both.
            if (wt == 5) {
                ak = koeling ? klimaat->GetNAfgKoel() : 0.0;
            } else if (wt >= 6) {
                klimaat->SetNAfgVerw(0);
            } else {
                const double k = sector->GetQKoelBehVertrek(0);
                double f = 0.0, g = 0.0;
                // The shares of heating and cooling in the joint demand, each at least 0.1 so that
                // a small share does not blow up the loss term. With 950 and 50 MJ they are 0.95
                // and 0.1. Without demand both stay 0 and so do the efficiencies.
                if (EpuPositief(h + k)) {
                    f = std::max(h / (h + k), 0.1);
                    g = std::max(1 - h / (h + k), 0.1);
                }
                klimaat->SetNAfgVerw(Afgifterendement(klimaat->GetAverw(), klimaat->GetFvern(), f));
                ak = koeling ? Afgifterendement(klimaat->GetAkoel(), klimaat->GetFvern(), g) : 0.0;
            }
            // Both emission efficiencies must be in the system before the two calls below, which
            // read them for this sector; the next sector replaces them.
            klimaat->SetNAfgKoel(ak);
            ZetVerwarmingsrendement(root, *klimaat, *sector, h);
            ZetKoelrendement(root, *klimaat, *sector);
        }
    }
}

void BerekenEpuTapwater(TEpuProjectData &root)
{
    // The sectors are summed before the tap-water system is looked up, so their demand is set even
    // in a tree that has no such system.
    double qwb = 0.0;
    bool opAfstand = false;
    for (const TEpuKlimatiseringssysteemData *klimaat : Systemen(root)) {
        for (TEpuEnergiesectorData *sector : Sectoren(*klimaat)) {
            double qwbSector = 0.0;
            // A sector without a tap point has a demand of 0 and does not count for distance
            // delivery either.
            if (sector->GetTappuntWarmwater()) {
                for (const TEpuGebouwfunctieData *functie : FunctiesVanSector(*klimaat, *sector)) {
                    if (!functie->GetIsAlgemeneRuimte())
                        qwbSector += functie->GetCwbTap() * functie->GetAgVerw();
                }
                const TEpuVerwarmingsSysteemData *verwarming = VerwarmingVan(root, *sector);
                // One sector with a tap point on a distance-fed heating system is enough to give
                // the whole tap-water system the lower distribution efficiency of 0.8.
                opAfstand = opAfstand || (verwarming != nullptr && verwarming->GetLeveringOpAfstand());
            }
            sector->SetQwbTap(qwbSector);
            qwb += qwbSector;
        }
    }
    TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem();
    if (tapwater == nullptr)
        return;

    bool afstandOfDerden = false;
    bool wkk = false;
    // Gathers over all heating systems what the two corrections below need; here a system counts
    // whether or not a sector uses it.
    for (const TEpuVerwarmingsSysteemData *systeem : Verwarmingssystemen(root)) {
        afstandOfDerden = afstandOfDerden || systeem->GetLeveringOpAfstand() ||
                          PreferentToestel(*systeem) == kToestelDerden;
        wkk = wkk || PreferentToestel(*systeem) == kToestelWkk;
    }
    // A delivery set needs heat from a distance; combined heat and power for tap water needs a heating
    // system that has it, else the entered efficiency counts.
    tapwater->SetAfleverset(tapwater->GetAfleverset() && afstandOfDerden);
    // Must come before NopwTap reads the code. The entered efficiency then counts, rounded down,
    // and the changed code stays in the tree.
    if (tapwater->GetOpwekkingsToestel() == kToestelWkk && !wkk)
        tapwater->SetOpwekkingsToestel(kToestelEigenRendement);

    tapwater->SetNleidTap(NleidTap(tapwater->GetSysteemDistributie()));
    tapwater->SetNconv(tapwater->GetAfleverset() ? 0.8 : 1.0);
    tapwater->SetNdistrTap(opAfstand ? 0.8 : 1.0);
    // The product of the three losses: distance delivery, a delivery set and pipe efficiency 0.6
    // give 0.8 × 0.8 × 0.6 = 0.384.
    tapwater->SetNsysTap(tapwater->GetNdistrTap() * tapwater->GetNconv() * tapwater->GetNleidTap());
    tapwater->SetNopwTap(NopwTap(root, *tapwater));
    const double nsys = tapwater->GetNsysTap();

    // The yields of the separate collectors are kept as calculated; the limit further on applies
    // to their sum in the system.
    double qze = 0.0;
    for (TEpuCollectorTapwaterData *collector : Items(root.GetCollectorenTapwater())) {
        collector->SetZzeTap(
            GetOrientatieFactorCollector(collector->GetOrientatie(), collector->GetHelling()));
        collector->SetQzeTap(EpuPositief(nsys) ? collector->GetZzeTap() * kJaarinstraling *
                                                     collector->GetAzeTap() * kZonneaandeel
                                               : 0.0);
        qze += collector->GetQzeTap();
    }
    // The collectors supply at most half of the gross demand.
    tapwater->SetQzeTap(EpuPositief(nsys) ? std::min(qze, 0.5 * qwb / nsys) : 0.0);
    // Gross demand less solar heat, divided by the generation efficiency. With 1000 MJ demand,
    // nsys 0.8, 300 MJ of solar heat and nopw 0.55 it is (1250 - 300) / 0.55 = 1727 MJ.
    const double nopw = tapwater->GetNopwTap();
    tapwater->SetQprimTap(EpuPositief(nopw) && EpuPositief(nsys) ? (qwb / nsys - tapwater->GetQzeTap()) / nopw
                                                                 : 0.0);
    tapwater->SetQwbTap(qwb);
}

void BerekenEpuPv(TEpuProjectData &root)
{
    TEpuPvCellenData *velden = root.GetPvCellen();
    if (velden == nullptr)
        return;
    // Cleared first, because the loop adds each field to it.
    velden->SetQprimPv(0);
    for (TEpuPvCelData *veld : Items(velden)) {
        // Division by kEtaEl turns electric yield into the primary energy it saves, so that it can
        // be set against the other posts.
        veld->SetQpv(PvOpbrengst(*veld, velden->GetPvCellenBepaling()) / (kEtaEl * 1000));
        velden->SetQprimPv(velden->GetQprimPv() + veld->GetQpv());
    }
}

void BerekenEpuQprimPvMax(TEpuProjectData &root)
{
    TEpuPvCellenData *velden = root.GetPvCellen();
    if (velden == nullptr)
        return;
    // The PV credit counts against the electric posts only.
    double max = 0.0;
    // Uses the posts of the results, which step 35 must have filled before this call; without
    // results just the sectors count.
    if (const TEpuResultatenData *resultaten = root.GetResultaten()) {
        max = resultaten->GetQprimVent() + resultaten->GetQprimPomp() + resultaten->GetQprimVl();
        const TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem();
        // The -1 for a missing system matches no generator code. Codes 0 and 7 are the ones whose
        // efficiency in NopwTap is built on kEtaEl, so their tap-water energy is electric.
        const int toestel = tapwater != nullptr ? tapwater->GetOpwekkingsToestel() : -1;
        if (toestel == 0 || toestel == 7)
            max += resultaten->GetQprimTap();
    }
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        // The fractions from steps 13 and 14 take the electric part out of each sector's yearly
        // heating and cooling energy.
        max += sector->GetFractieOpwVerwEl() * sector->GetQPrimVerw(0) +
               sector->GetFractieOpwKoelEl() * sector->GetQPrimKoel(0);
        const TEpuBevochtigingsSysteemData *bevochtiging = BevochtigingVan(root, *sector);
        if (bevochtiging != nullptr && bevochtiging->GetKeuzeVoeding() == 1)
            max += sector->GetQprimBev();
    }
    velden->SetQprimPvMax(max);
}

// Needs the yearly QVerwBeh and QKoelBeh of the sectors, so step 35 calls it after its sector
// loop.
void BerekenEpuCompensatieWkk(TEpuProjectData &root)
{
    if (TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem())
        ZetWkkTapwater(root, *tapwater);
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        ZetWkkVerwarming(root, *sector);
        ZetWkkKoeling(root, *sector);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 35: primary energy per post, the totals, the allowed primary energy and the EPC.

void BerekenEpuPrimair(TEpuProjectData &root)
{
    const std::vector<TEpuEnergiesectorData *> sectoren = AlleSectoren(root);
    const TEpuVerwarmingsSystemenData *verwarmingen = root.GetVerwarmingssystemen();
    double qprimVerw = 0.0, qprimKoel = 0.0, qprimBev = 0.0, qprimVl = 0.0;
    // The sectors are finished before the results object is tested, so they hold their energy even
    // in a tree without one.
    for (TEpuEnergiesectorData *sector : sectoren) {
        double verwBeh = 0.0, primVerw = 0.0, koelBeh = 0.0, primKoel = 0.0;
        for (int m = 1; m <= 12; ++m) {
            // Demand at the rooms becomes heat at the generator through the system efficiency, and
            // then primary energy through the generation efficiency: 800 MJ at 0.8 is 1000 MJ, and
            // at 0.8 again 1250 MJ. A sector without one of the efficiencies gets 0.
            sector->SetQVerwBeh(m, EpuDeel(sector->GetQVerwBehVertrek(m), sector->GetNsysVerw()));
            sector->SetQPrimVerw(m, EpuDeel(sector->GetQVerwBeh(m), sector->GetNopwVerw()));
            sector->SetQKoelBeh(m, EpuDeel(sector->GetQKoelBehVertrek(m), sector->GetNsysKoel()));
            sector->SetQPrimKoel(m, EpuDeel(sector->GetQKoelBeh(m), sector->GetNopwKoel()));
            verwBeh += sector->GetQVerwBeh(m);
            primVerw += sector->GetQPrimVerw(m);
            koelBeh += sector->GetQKoelBeh(m);
            primKoel += sector->GetQPrimKoel(m);
        }
        // Index 0 takes the sum of the months. The year of QPrimVerw is left for later, because
        // help energy is still to be added to it.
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
                // Compared by number, so the sector itself is in the sum. With 2500 MJ for a
                // system serving 500 m², a sector of 200 m² takes 1000 MJ.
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
        // The help energies are added to the year alone, so the twelve months of QPrimVerw can sum
        // to less than index 0.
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

    // Placed after the electric posts and the sector loop, which supply its sum, and before the
    // credit is taken. The smaller of yield and limit counts, so PV cannot offset energy that is
    // not electric.
    BerekenEpuQprimPvMax(root);
    const TEpuPvCellenData *pv = root.GetPvCellen();
    resultaten->SetQprimPv(pv != nullptr ? std::min(pv->GetQprimPv(), pv->GetQprimPvMax()) : 0.0);

    // Writes the credits into the tap-water system and the sectors, from which they are added up
    // below.
    BerekenEpuCompensatieWkk(root);
    double compWk = tapwater != nullptr ? tapwater->GetCompWkQprim() : 0.0;
    for (const TEpuEnergiesectorData *sector : sectoren)
        compWk += sector->GetCompWkVerwQprim() + sector->GetCompWkKoelQprim();
    resultaten->SetQprimCompWk(compWk);

    // The residential energy counts if both its area and its energy are positive; a figure without
    // an area is ignored.
    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    const bool woondeel =
        woon != nullptr && EpuPositief(woon->GetAgWoonVerw()) && EpuPositief(woon->GetQPresWoning());
    resultaten->SetQpresWoning(woondeel ? woon->GetQPresWoning() : 0.0);

    resultaten->SetQpresTot(resultaten->GetQprimVerw() + resultaten->GetQprimVent() +
                            resultaten->GetQprimVl() + resultaten->GetQprimPomp() +
                            resultaten->GetQprimKoel() + resultaten->GetQprimBev() +
                            resultaten->GetQprimTap() + resultaten->GetQpresWoning() -
                            resultaten->GetQprimPv() - resultaten->GetQprimCompWk());
    // The allowed energy first, because the EPC divides the total by it.
    BerekenEpuQpresToel(root);
    BerekenEpuEpc(root);
}

void BerekenEpuQpresToel(TEpuProjectData &root)
{
    const TEpuEisData *tabel = GekozenEisentabel(root);
    // One reader for the coefficients of the chosen table. Without a table each is 0, and so is
    // the allowed energy built from them, which BerekenEpuEpc then treats as not met.
    auto coefficient = [tabel](double (TEpuEisData::*get)() const) {
        return tabel != nullptr ? (tabel->*get)() : 0.0;
    };
    const double ykoel = coefficient(&TEpuEisData::GetYkoel);
    const double ckoel = coefficient(&TEpuEisData::GetCkoel);
    const double agVerwTot = root.GetAgVerwTot();
    // The factor is 1 if a coefficient or the area is missing, and lies in (0, 1] otherwise, so
    // the later divisions are valid. If the product of the coefficients is 1 and half the area is
    // cooled, it is 1 / 1.5 = 0.667; dividing by it raises the allowance for a cooled building.
    double fkoel = 1.0;
    if (EpuPositief(agVerwTot) && EpuPositief(ckoel) && EpuPositief(ykoel))
        fkoel = ykoel * ckoel / (ykoel * ckoel + root.GetAgKoelTot() / agVerwTot);

    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    const double averliesWoon = woon != nullptr ? woon->GetAverliesWoon() : 0.0;
    const double agWoonVerw = woon != nullptr ? woon->GetAgWoonVerw() : 0.0;
    double averlies = 0.0;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root))
        averlies += sector->GetAverlies();
    // The limit covers the utility part; the residential loss area is added in full. With 2600 m²
    // and 300 m² the result is 2300 m².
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
        // The total area that the common space serves, dwellings included; its own area is divided
        // in these proportions. A space of 60 m² serving functions of 100 and 200 m² and 300 m² of
        // dwellings counts for 10, 20 and 30 m².
        double d = functie->GetAgWoon();
        for (const TEpuGebouwfunctieData *doel : doelen)
            d += doel->GetAgVerw();
        // A space that serves nothing has nothing to divide by and adds nothing to the allowance.
        if (!EpuPositief(d))
            continue;
        for (const TEpuGebouwfunctieData *doel : doelen)
            t1 += doel->GetAgVerw() * functie->GetAgVerw() / d * EisProduct(tabel, doel->GetGebouwfunctie());
        w += functie->GetAgWoon() / d * functie->GetAgVerw();
    }
    // First term: the functions and their parts of the common spaces.
    t1 = t1 * coefficient(&TEpuEisData::GetCgtoel) / fkoel;

    const double epcWoon = coefficient(&TEpuEisData::GetCEpcWoon) * coefficient(&TEpuEisData::GetEpcEisWoon);
    // Second term: the dwellings, with the dwelling shares w of the common spaces added to their
    // area.
    const double t2 = epcWoon * (agWoonVerw + w) * kWoonFactorOppervlak / fkoel;

    // Third term: the minimum ventilation. It uses UvMin of the sector's ventilation, which step
    // 12 has worked out from its functions, and not the value of each function.
    double ventilatie = 0.0;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (const TEpuVentilatieData *v = sector->GetVentilatie())
            ventilatie += v->GetFvent() * v->GetUvMin() * sector->GetAgVerw();
    }
    const double t3 = coefficient(&TEpuEisData::GetYvent) * coefficient(&TEpuEisData::GetCvent) * ventilatie;

    // Fourth term: the loss areas, where the subtraction takes the residential part out again and
    // leaves the limited utility part.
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
        // Once two different numbers have met, the result stays 0: the functions after that differ
        // from 0 too and set it to 0 again.
        if (eerste)
            nummer = functie->GetGebouwfunctie();
        else if (functie->GetGebouwfunctie() != nummer)
            nummer = 0;
        eerste = false;
    }
    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    // A heated residential part makes the building mixed, even if its utility part has one
    // function.
    if (nummer != 0 && woon != nullptr && EpuPositief(woon->GetAgWoonVerw()))
        nummer = 0;
    // Also true for a building without ordinary functions, as the number is then still 0.
    resultaten->SetMeerdereFuncties(nummer == 0);

    const double qpresTot = resultaten->GetQpresTot();
    const double qpresToel = resultaten->GetQpresToel();
    bool voldoet = false;
    if (nummer != 0) {
        const TEpuEisFunctieData *eis = EpuEerstEisFunctie(GekozenEisentabel(root), nummer);
        const double epcEis = eis != nullptr ? eis->GetEpcEis() : 0.0;
        resultaten->SetFunctieOmschrijving(eis != nullptr ? eis->GetOmschrijving() : QString());
        resultaten->SetFunctieEPCeis(epcEis);
        // The subtraction makes the rounding go down: a requirement of 1.0 with a ratio of 0.987
        // gives 0.982 and so 0.98, where plain rounding gives 0.99.
        const double epc =
            EpuPositief(qpresToel) ? RoundDecimals(2, epcEis * qpresTot / qpresToel - 0.005) : 0.0;
        resultaten->SetFunctieEPC(epc);
        // Without an allowed primary energy there is nothing to compare, so nothing is met.
        voldoet = EpuPositief(qpresToel) && (epcEis > epc || SameWithin(epcEis, epc, 1e-10));
    } else {
        resultaten->SetFunctieOmschrijving(QString());
        resultaten->SetFunctieEPCeis(0);
        resultaten->SetFunctieEPC(0);
        // A mixed building has no EPC of its own, so the two energies are compared in whole
        // numbers: 1000.4 against 1000 is 1000 / 1000 and passes. An allowance that rounds to 0
        // fails instead of being divided by.
        const double totAfgerond = RoundDecimals(0, qpresTot);
        const double toelAfgerond = RoundDecimals(0, qpresToel);
        voldoet = EpuPositief(qpresToel) && EpuPositief(toelAfgerond) && !(totAfgerond / toelAfgerond > 1);
    }
    resultaten->SetVoldoet(voldoet);
    return voldoet;
}

// ---------------------------------------------------------------------------------------------------------
// Step 36: the CO2 source of every appliance and the CO2 emission of the building.

namespace {

// CO2 emitted per MJ of primary energy [kg/MJ], by source 1..5 (index 0 unused).
constexpr std::array<double, 6> kCO2Factor = {0, 0.0613, 0.0506, 0.094, 0.073, 0.0314};
// Energy booked on source 3 counts this share there and the rest on source 4.
constexpr double kAandeelBron3 = 0.7;
// A humidifier whose energy comes from the heating system of its sector.
constexpr int kBronVerwarming = -1;

int GeldigeBron(int bron)
{
    // Keeps the result a valid index of the factor table: anything outside 1 to 5 counts as source
    // 2.
    return bron >= 1 && bron <= 5 ? bron : 2;
}

// The source of heat supplied by third parties, by the type of the supply.
int BronVanDerden(int type)
{
    switch (type) {
    case 2:
        return 1;
    case 4:
        return 3;
    case 5:
        return 5;
    default:
        return 2;
    }
}

// The source of an absorption machine, by the heat delivered to it.
int BronVanWarmtelevering(int warmtelevering)
{
    switch (warmtelevering) {
    case 2:
        return 3;
    case 3:
        return 5;
    case 4:
        return 1;
    default:
        return 2;
    }
}

// One post of the CO2 split: its getter and setter by source.
struct TCO2Post {
    // Pointers to the getter and setter let Boek serve heating, cooling, humidification and tap
    // water with one piece of code. A new post needs one more constant of this type.
    double (TEpuCO2emissie::*Get)(int) const;
    void (TEpuCO2emissie::*Set)(int, double);
};

constexpr TCO2Post kPostVerw{&TEpuCO2emissie::GetQprimVerw, &TEpuCO2emissie::SetQprimVerw};
constexpr TCO2Post kPostKoel{&TEpuCO2emissie::GetQprimKoel, &TEpuCO2emissie::SetQprimKoel};
constexpr TCO2Post kPostBev{&TEpuCO2emissie::GetQprimBev, &TEpuCO2emissie::SetQprimBev};
constexpr TCO2Post kPostTap{&TEpuCO2emissie::GetQprimTap, &TEpuCO2emissie::SetQprimTap};

void Boek(TEpuCO2emissie &co2, TCO2Post post, int bron, double q)
{
    // Adds to what the post already holds for the source, so several sectors can book on the same
    // one. This depends on the Clear at the start of BerekenEpuCO2.
    auto tel = [&](int i, double v) { (co2.*post.Set)(i, (co2.*post.Get)(i) + v); };
    // 100 MJ on source 3 is booked as 70 MJ there and 30 MJ on source 4. Other sources take the
    // full amount.
    if (bron == 3) {
        tel(3, kAandeelBron3 * q);
        tel(4, (1 - kAandeelBron3) * q);
    } else {
        tel(bron, q);
    }
}

// Books energy drawn from a heating system: the preferent appliance's share on its source, the rest on the
// non-preferent appliance's when the system has both.
void BoekVerwarming(TEpuCO2emissie &co2, TCO2Post post, const TEpuVerwarmingsSysteemData &systeem, double q)
{
    // With one appliance Fpref is 1 from step 13, so the preferent one takes everything. With two,
    // the shares add up to the whole amount.
    const double fPref = systeem.GetFpref();
    if (systeem.GetPreferent() != nullptr)
        Boek(co2, post, systeem.GetPreferent()->GetBronCO2(), fPref * q);
    if (systeem.GetMeerdereToestellen() && systeem.GetNietPreferent() != nullptr)
        Boek(co2, post, systeem.GetNietPreferent()->GetBronCO2(), (1 - fPref) * q);
}

void ZetBronnen(const TEpuProjectData &root)
{
    for (const TEpuVerwarmingsSysteemData *systeem : Verwarmingssystemen(root)) {
        TEpuVerwarmingsToestelData *preferent = systeem->GetPreferent();
        TEpuVerwarmingsToestelData *tweede = systeem->GetNietPreferent();
        if (preferent != nullptr)
            preferent->SetBronCO2(static_cast<uint8_t>(BerekenEpuBronCO2Verw(*preferent)));
        if (tweede != nullptr) {
            // In a system that uses one appliance, the second takes over the source of the first.
            // Its own source counts if both are in use or the preferent one is missing.
            const int bron = systeem->GetMeerdereToestellen() || preferent == nullptr
                                 ? BerekenEpuBronCO2Verw(*tweede)
                                 : preferent->GetBronCO2();
            tweede->SetBronCO2(static_cast<uint8_t>(bron));
        }
    }
    for (const TEpuKoelsysteemData *systeem : Koelsystemen(root)) {
        if (TEpuKoeltoestelData *eerste = systeem->GetEersteToestel())
            eerste->SetBronCO2(static_cast<uint8_t>(BerekenEpuBronCO2Koel(*eerste)));
        if (TEpuKoeltoestelData *tweede = systeem->GetTweedeToestel()) {
            // A second machine that is not in use gets source 0; BerekenEpuCO2 books on it just
            // when the system has several machines.
            const int bron = systeem->GetMeerdereToestellen() ? BerekenEpuBronCO2Koel(*tweede) : 0;
            tweede->SetBronCO2(static_cast<uint8_t>(bron));
        }
    }
    if (TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem())
        tapwater->SetBronCO2Opwekking(static_cast<uint8_t>(BerekenEpuBronCO2Tap(*tapwater)));
    // The source can be -1 here, for a humidifier fed by the heating system, so this value is
    // passed on without the cast to an unsigned byte that the others get.
    for (TEpuBevochtigingsSysteemData *bevochtiging : Items(root.GetBevochtigingssystemen()))
        bevochtiging->SetBronCO2(BerekenEpuBronCO2Bev(*bevochtiging));
}

} // namespace

int BerekenEpuBronCO2Verw(const TEpuVerwarmingsToestelData &toestel)
{
    switch (toestel.GetToestel()) {
    case 1:
        return 1;
    case 4:
        // The heat pump's type serves directly as its source number, with 2 for a type outside 1
        // to 5.
        return GeldigeBron(toestel.GetWarmtepompType());
    case kToestelDerden:
        return BronVanDerden(toestel.GetDerdenType());
    case 10:
    case 11:
    case 12:
        // These appliances keep the source already stored with them, provided it is valid. The
        // result is written back by ZetBronnen and comes out the same at the next run.
        return GeldigeBron(toestel.GetBronCO2());
    default:
        return 2;
    }
}

int BerekenEpuBronCO2Koel(const TEpuKoeltoestelData &toestel)
{
    switch (toestel.GetToestel()) {
    case 1:
    case 4:
    case 5:
        return 1;
    case 2: // absorption, by the heat that drives it
        return BronVanWarmtelevering(toestel.GetWarmtelevering());
    case 6:
        return GeldigeBron(toestel.GetBronCO2());
    default:
        return 2;
    }
}

int BerekenEpuBronCO2Tap(const TEpuWarmtapwatersysteemData &tapwater)
{
    switch (tapwater.GetOpwekkingsToestel()) {
    case 0:
    case 7:
        return 1;
    case kToestelDerden:
        return BronVanDerden(tapwater.GetDetailleringToestel());
    case kToestelEigenRendement:
        return GeldigeBron(tapwater.GetBronCO2Opwekking());
    default:
        return 2;
    }
}

int BerekenEpuBronCO2Bev(const TEpuBevochtigingsSysteemData &bevochtiging)
{
    switch (bevochtiging.GetTypeBevochtiging()) {
    case 0:
        return 1;
    case 2:
    case 3:
        return kBronVerwarming;
    case 4:
        // Type 4 keeps its stored choice. The mark for the heating system must be tested first,
        // because GeldigeBron would turn -1 into 2.
        return bevochtiging.GetBronCO2() == kBronVerwarming ? kBronVerwarming
                                                            : GeldigeBron(bevochtiging.GetBronCO2());
    default:
        return 2;
    }
}

void BerekenEpuCO2(TEpuProjectData &root)
{
    // The emission object may be missing from a tree and is made here, so the pointer can be used
    // without a test below.
    TEpuCO2emissie *co2 = root.GetCO2emissie() != nullptr ? root.GetCO2emissie() : root.CreateCO2emissie();
    co2->Clear();
    // Sets the sources of all appliances before the first booking reads them.
    ZetBronnen(root);

    if (const TEpuResultatenData *resultaten = root.GetResultaten()) {
        // Fans, lighting and pumps run on electricity and are booked on source 1 as a whole; the
        // PV and combined heat credits stand there too and are subtracted in the totals.
        co2->SetQprimVent(1, resultaten->GetQprimVent());
        co2->SetQprimVl(1, resultaten->GetQprimVl());
        co2->SetQprimPomp(1, resultaten->GetQprimPomp());
        co2->SetQprimPV(1, resultaten->GetQprimPv());
        co2->SetQprimCompWkk(1, resultaten->GetQprimCompWk());
    }

    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        // A sector without a humidifier, a heating system or a humidified area books nothing for
        // this post.
        if (sector->GetRefBevochtiging() == 0 || sector->GetRefVerwarming() == 0 || sector->GetAgBev() == 0)
            continue;
        const double q = sector->GetQprimBev();
        const TEpuBevochtigingsSysteemData *bevochtiging = BevochtigingVan(root, *sector);
        // A humidifier with a source of its own is booked there. One that draws on the heating
        // system, or whose reference finds nothing, is divided over the sources of that heating
        // system.
        if (bevochtiging != nullptr && bevochtiging->GetBronCO2() != kBronVerwarming) {
            Boek(*co2, kPostBev, bevochtiging->GetBronCO2(), q);
        } else if (const TEpuVerwarmingsSysteemData *verwarming = VerwarmingVan(root, *sector)) {
            BoekVerwarming(*co2, kPostBev, *verwarming, q);
        }
    }

    if (const TEpuWarmtapwatersysteemData *tapwater = root.GetWarmtapwatersysteem())
        Boek(*co2, kPostTap, tapwater->GetBronCO2Opwekking(), tapwater->GetQprimTap());

    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (const TEpuKoelsysteemData *koeling = KoelingVan(root, *sector)) {
            // AlfaKoel is the share set in step 14. With a single machine it is 1 and the second
            // booking does not take place.
            const double alfa = koeling->GetAlfaKoel();
            const double q = sector->GetQPrimKoel(0);
            if (koeling->GetEersteToestel() != nullptr)
                Boek(*co2, kPostKoel, koeling->GetEersteToestel()->GetBronCO2(), alfa * q);
            if (koeling->GetMeerdereToestellen() && koeling->GetTweedeToestel() != nullptr)
                Boek(*co2, kPostKoel, koeling->GetTweedeToestel()->GetBronCO2(), (1 - alfa) * q);
        }
        if (const TEpuVerwarmingsSysteemData *verwarming = VerwarmingVan(root, *sector))
            BoekVerwarming(*co2, kPostVerw, *verwarming, sector->GetQPrimVerw(0));
    }

    for (int i = 1; i <= 5; ++i) {
        // Adds the energy posts per source and takes off both credits, so a source can end below
        // zero if its credits are larger than its use.
        co2->SetQpresTot(i, co2->GetQprimVerw(i) + co2->GetQprimPomp(i) + co2->GetQprimTap(i) +
                                co2->GetQprimVent(i) + co2->GetQprimVl(i) + co2->GetQprimKoel(i) +
                                co2->GetQpresTotWoning(i) + co2->GetQprimBev(i) - co2->GetQprimPV(i) -
                                co2->GetQprimCompWkk(i));
        co2->SetCO2(i, kCO2Factor[static_cast<std::size_t>(i)]);
    }
    // Source 5 counts at half weight; the residential part brings its own emission.
    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    // The emission is a sum of energy times factor. Index 0 of CO2 takes the total, while 1 to 5
    // keep the factors set in the loop above.
    double totaal = co2->GetQpresTot(1) * co2->GetCO2(1) + (woon != nullptr ? woon->GetCO2emissie() : 0.0);
    for (int i = 2; i <= 4; ++i)
        totaal += co2->GetQpresTot(i) * co2->GetCO2(i);
    totaal += 0.5 * co2->GetQpresTot(5) * co2->GetCO2(5);
    co2->SetCO2(0, totaal);
}

// =========================================================================================================
// Steps 7 to 14: the collectors' solar heat, the envelope (transmission and solar gains), lighting, heat
// capacity, infiltration, ventilation and the generation efficiencies.

namespace {

int32_t ReferentieVan(const TEpBaseData &object)
{
    return static_cast<const TEpEngineObject &>(object).GetReference();
}

using TConstructies = std::vector<TEpuScheidingsConstructieData *>;

TConstructies Constructies(const TEpuAorData &zone)
{
    return Items(zone.GetScheidingsConstructies());
}

std::vector<TEpuAorData *> Aors(const TEpuProjectData &root)
{
    return Items(root.GetAORs());
}

// The two orientation codes of constructions on the ground. Their loss runs through the monthly LS
// and is left out of LD, so that it is not counted twice.
bool IsGrond(const TEpuScheidingsConstructieData &c)
{
    return c.GetOrientatie() == -11 || c.GetOrientatie() == -12;
}

// Outside air: above and the eight façades (outside below is not one).
bool IsBuiten(const TEpuScheidingsConstructieData &c)
{
    return c.GetOrientatie() >= -8 && c.GetOrientatie() <= 0;
}

bool AorBestaat(const TEpuProjectData &root, int32_t referentie)
{
    // An orientation above 0 is the reference number of an adjacent unheated space; 0 and the
    // negative codes stand for fixed directions. The number must also exist, so a construction
    // that points to a deleted space borders on nothing.
    return referentie > 0 && root.GetAORs() != nullptr && root.GetAORs()->GetItemsRef(referentie) != nullptr;
}

bool GrenstAanAor(const TEpuProjectData &root, const TEpuScheidingsConstructieData &c)
{
    // Once this is true, callers may use GetAORs and GetItemsRef with this orientation without
    // testing for null.
    return AorBestaat(root, c.GetOrientatie());
}

bool Uitgebreid(const TEpuProjectData &root)
{
    return root.GetKoudebrugMethode() == kmKoudebrugUitgebreid;
}

TEpuEnergiesectorData *SectorMetReferentie(const TEpuProjectData &root, int32_t referentie)
{
    // Searches the whole building, since an adjacent space can border on a sector of any system.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (ReferentieVan(*sector) == referentie)
            return sector;
    }
    return nullptr;
}

// ---- Step 8, transmission ----

void BerekenEpuHkr(const TEpuProjectData &root)
{
    auto wis = [](const TEpuAorData &zone) {
        for (const TEpuScheidingsConstructieData *c : Constructies(zone)) {
            // Parts in constructions with orientation -12 keep their Hkr; for the others it is set
            // to 0. BerekenEpuU reads it right after this.
            if (c->GetOrientatie() == -12)
                continue;
            for (TEpuDichtDeel *deel : Items(c->GetDichteDelen()))
                deel->SetHkr(0);
        }
    };
    for (const TEpuAorData *aor : Aors(root))
        wis(*aor);
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root))
        wis(*sector);
}

void BerekenEpuU(const TEpuProjectData &root)
{
    // U depends on where the construction lies as well as on Rc, so it is worked out again for
    // every part at each run. LD, LS and the sun on opaque parts use it.
    auto zetU = [&root](const TEpuAorData &zone) {
        for (const TEpuScheidingsConstructieData *c : Constructies(zone)) {
            for (TEpuDichtDeel *deel : Items(c->GetDichteDelen()))
                deel->SetU(BerekenEpuUVanRc(root, c->GetOrientatie(), c->GetOrientatieExtra(), deel->GetHkr(),
                                            deel->GetRc()));
        }
    };
    for (const TEpuAorData *aor : Aors(root))
        zetU(*aor);
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root))
        zetU(*sector);
}

void BerekenEpuLD(const TEpuProjectData &root)
{
    // The two methods treat adjacent spaces differently. The detailed one gives a space its own
    // losses, while the fixed one leaves them at 0 and counts the sector's construction as if it
    // bordered on outside air.
    const bool uitgebreid = Uitgebreid(root);
    for (TEpuAorData *aor : Aors(root)) {
        double som = 0.0;
        for (TEpuScheidingsConstructieData *c : Constructies(*aor)) {
            double ld = 0.0;
            if (uitgebreid && !IsGrond(*c)) {
                for (const TEpuKoudebrugLD *brug : Items(c->GetKoudebruggenLD()))
                    ld += brug->GetPsi() * brug->GetLengte();
                ld += SomUA(*c);
            }
            c->SetLD(ld);
            som += ld;
        }
        aor->SetLD(som);
    }
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        double som = 0.0;
        for (TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            double ld = 0.0;
            // Ground constructions keep an LD of 0; BerekenEpuLS handles them.
            if (!IsGrond(*c)) {
                if (uitgebreid) {
                    for (const TEpuKoudebrugLD *brug : Items(c->GetKoudebruggenLD()))
                        ld += brug->GetPsi() * brug->GetLengte();
                    ld += SomUA(*c);
                } else {
                    // The fixed method adds 0.1 W/m²K to every part for its thermal bridges.
                    ld = SomUA(*c, [](double u) { return u + 0.1; });
                }
            }
            c->SetLD(ld);
            // With the detailed method the loss to an adjacent space comes back through HU, so
            // adding it here too would count it twice. The construction itself keeps its LD, which
            // BerekenEpuHueHiuB needs.
            if (!uitgebreid || !GrenstAanAor(root, *c))
                som += ld;
        }
        sector->SetLD(som);
    }
}

// The monthly ground loss of a construction by the detailed method at an indoor temperature.
double LSUitgebreid(const TEpuScheidingsConstructieData &c, int maand, double ti)
{
    // Two sums with a different role: s is scaled by the monthly ground factor, while the edge
    // losses in `rand` are the same in every month.
    double s = SomUA(c);
    double rand = 0.0;
    for (const TEpuKoudebrugLS *brug : Items(c.GetKoudebruggenLS())) {
        s += brug->GetPsiGr() * brug->GetLengte();
        // For orientation -12 the edge coefficient grows with Epsilon: Epsilon 0.001 and PsiE 0.5
        // give 0.68. Other orientations use PsiE as it is.
        const double psi =
            c.GetOrientatie() == -12 ? brug->GetEpsilon() * 180 + brug->GetPsiE() : brug->GetPsiE();
        rand += psi * brug->GetLengte();
    }
    return GetEpuGrondfactor(maand, ti) * s + rand;
}

// A zone's monthly LS from its constructions; `telt` chooses those that count for the zone.
template <class Telt> void SomLS(TEpuAorData &zone, Telt telt)
{
    double jaar = 0.0;
    // Index 0 becomes the sum of the twelve monthly values, as elsewhere in the file.
    for (int m = 1; m <= 12; ++m) {
        double som = 0.0;
        for (const TEpuScheidingsConstructieData *c : Constructies(zone)) {
            if (telt(*c))
                som += c->GetLS(m);
        }
        zone.SetLS(m, som);
        jaar += som;
    }
    zone.SetLS(0, jaar);
}

void BerekenEpuLS(const TEpuProjectData &root)
{
    const bool uitgebreid = Uitgebreid(root);
    for (TEpuAorData *aor : Aors(root)) {
        // A space has no indoor temperature of its own here and borrows that of the sector it is
        // assigned to. Without such a sector ti stays 0, for which GetEpuGrondfactor returns 0.
        double ti = 0.0;
        if (uitgebreid) {
            if (const TEpuEnergiesectorData *sector =
                    SectorMetReferentie(root, GetEpuAorSector(root, ReferentieVan(*aor))))
                ti = sector->GetTi();
        }
        for (TEpuScheidingsConstructieData *c : Constructies(*aor)) {
            double jaar = 0.0;
            for (int m = 1; m <= 12; ++m) {
                const double ls = uitgebreid && IsGrond(*c) ? LSUitgebreid(*c, m, ti) : 0.0;
                c->SetLS(m, ls);
                jaar += ls;
            }
            c->SetLS(0, jaar);
        }
        SomLS(*aor, [](const TEpuScheidingsConstructieData &) { return true; });
    }
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const double ti = sector->GetTi();
        for (TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            double jaar = 0.0;
            const auto bruggen = Items(c->GetKoudebruggenLS());
            for (int m = 1; m <= 12; ++m) {
                double ls = 0.0;
                if (IsGrond(*c)) {
                    if (uitgebreid) {
                        ls = LSUitgebreid(*c, m, ti);
                    } else {
                        // The fixed method uses the total length l of the ground bridges in place
                        // of their own coefficients. With ΣUA = 30, l = 20 and a ground factor of
                        // 0.5 the result is 0.5 × (30 - 2) + 24 = 38.
                        double l = 0.0;
                        for (const TEpuKoudebrugLS *brug : bruggen)
                            l += brug->GetLengte();
                        ls = GetEpuGrondfactor(m, ti) * (SomUA(*c) - 0.1 * l) + 1.2 * l;
                    }
                } else if (uitgebreid && GrenstAanAor(root, *c) && !bruggen.empty()) {
                    // On a border with an adjacent space the first bridge in the list stands for
                    // the construction, and the value is the same in every month. The test for an
                    // empty list protects the call of front.
                    ls = bruggen.front()->GetPsiE() * bruggen.front()->GetLengte();
                }
                c->SetLS(m, ls);
                jaar += ls;
            }
            c->SetLS(0, jaar);
        }
        // The same exclusion as for LD: with the detailed method, borders with adjacent spaces
        // stay out of the sector's sum because HU covers them.
        SomLS(*sector,
              [&](const TEpuScheidingsConstructieData &c) { return !uitgebreid || !GrenstAanAor(root, c); });
    }
}

void BerekenEpuHueHiuB(const TEpuProjectData &root)
{
    const bool uitgebreid = Uitgebreid(root);
    const std::vector<TEpuEnergiesectorData *> sectoren = AlleSectoren(root);
    for (TEpuAorData *aor : Aors(root)) {
        const int32_t referentie = ReferentieVan(*aor);
        for (int m = 1; m <= 12; ++m) {
            // Hue is the coefficient from the space to outside, Hiu that from all sectors into the
            // space. They come from the LD and LS of the separate constructions, so both of those
            // steps must be done.
            double hue = 0.0;
            double hiu = 0.0;
            if (uitgebreid) {
                for (const TEpuScheidingsConstructieData *c : Constructies(*aor))
                    hue += 1.5 * (c->GetLD() + c->GetLS(m));
                for (const TEpuEnergiesectorData *sector : sectoren) {
                    for (const TEpuScheidingsConstructieData *c : Constructies(*sector)) {
                        // A sector's construction belongs to this space if its orientation equals
                        // the space's reference number. Sectors of all systems count.
                        if (c->GetOrientatie() == referentie)
                            hiu += c->GetLD() + c->GetLS(m);
                    }
                }
            }
            aor->SetHue(m, hue);
            aor->SetHiu(m, hiu);
            // The share of the indoor-outdoor difference that the space lets through: Hue 30 and
            // Hiu 90 give 0.25. With the fixed method both are 0 and so is the factor.
            aor->SetReductiefactorB(m, hue + hiu != 0.0 ? hue / (hiu + hue) : 0.0);
        }
    }
    for (const TEpuEnergiesectorData *sector : sectoren) {
        // Copies the factor to the constructions that border on the space; the others get 0 for
        // each month.
        for (TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            const TEpuAorData *aor =
                GrenstAanAor(root, *c) ? root.GetAORs()->GetItemsRef(c->GetOrientatie()) : nullptr;
            for (int m = 1; m <= 12; ++m)
                c->SetReductiefactorB(m, aor != nullptr ? aor->GetReductiefactorB(m) : 0.0);
        }
    }
}

void BerekenEpuHU(const TEpuProjectData &root)
{
    const bool uitgebreid = Uitgebreid(root);
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const TConstructies constructies = Constructies(*sector);
        const int32_t eigen = ReferentieVan(*sector);
        // Marks the one construction that carries the loss through a space. Hiu already holds the
        // constructions of all sectors, so the loss must be booked once: in the sector the space
        // is assigned to, on its first construction with that orientation.
        std::vector<bool> draagt(constructies.size(), false);
        for (std::size_t i = 0; uitgebreid && i < constructies.size(); ++i) {
            const int32_t r = constructies[i]->GetOrientatie();
            // Skips directions that are not a space, and spaces that are assigned to another
            // sector. With the fixed method the loop does not run and every HU becomes 0.
            if (!AorBestaat(root, r) || GetEpuAorSector(root, r) != eigen)
                continue;
            draagt[i] =
                std::none_of(constructies.begin(), constructies.begin() + static_cast<std::ptrdiff_t>(i),
                             [r](const TEpuScheidingsConstructieData *c) { return c->GetOrientatie() == r; });
        }
        double sectorJaar = 0.0;
        for (int m = 1; m <= 12; ++m) {
            double som = 0.0;
            for (std::size_t i = 0; i < constructies.size(); ++i) {
                double hu = 0.0;
                if (draagt[i]) {
                    const TEpuAorData *aor = root.GetAORs()->GetItemsRef(constructies[i]->GetOrientatie());
                    // The effective coefficient through the space: a factor of 0.25 with Hiu 90
                    // gives 22.5.
                    hu = aor->GetReductiefactorB(m) * aor->GetHiu(m);
                }
                constructies[i]->SetHU(m, hu);
                som += hu;
            }
            sector->SetHU(m, som);
            sectorJaar += som;
        }
        sector->SetHU(0, sectorJaar);
        // The year of each construction is added up afterwards, because the loop above runs over
        // the months first.
        for (TEpuScheidingsConstructieData *c : constructies) {
            double jaar = 0.0;
            for (int m = 1; m <= 12; ++m)
                jaar += c->GetHU(m);
            c->SetHU(0, jaar);
        }
    }
}

// HT and the monthly transmission losses of heating and cooling.
template <class Object>
void ZetHTEnQt(Object &o, double ld, double ti, void (Object::*zetVerw)(int, double),
               void (Object::*zetKoel)(int, double))
{
    double ht0 = 0.0, verw0 = 0.0, koel0 = 0.0;
    for (int m = 1; m <= 12; ++m) {
        // The three routes together: direct to outside, through the ground and through adjacent
        // spaces. LS and HU change by month, so HT does too.
        const double ht = ld + o.GetLS(m) + o.GetHU(m);
        o.SetHT(m, ht);
        // The heating loss is cut off at 0 in months warmer than the sector. The cooling loss
        // below is measured from 24 °C and is not cut off.
        const double verw = std::max((ti - kThetaE[m]) * ht * kMJPerMaand, 0.0);
        const double koel = ht * (24 - kThetaE[m]) * kMJPerMaand;
        (o.*zetVerw)(m, verw);
        (o.*zetKoel)(m, koel);
        ht0 += ht;
        verw0 += verw;
        koel0 += koel;
    }
    // For HT this is the sum of twelve coefficients and not a yearly mean.
    o.SetHT(0, ht0);
    (o.*zetVerw)(0, verw0);
    (o.*zetKoel)(0, koel0);
}

void BerekenEpuHTEnQt(const TEpuProjectData &root)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        // The constructions and the sector are worked out side by side from their own
        // coefficients. The sector's result is not the sum of its constructions, which may include
        // borders that its LD and LS leave out.
        const double ti = sector->GetTi();
        for (TEpuScheidingsConstructieData *c : Constructies(*sector))
            ZetHTEnQt(*c, c->GetLD(), ti, &TEpuScheidingsConstructieData::SetQtVerw,
                      &TEpuScheidingsConstructieData::SetQtKoel);
        ZetHTEnQt(*sector, sector->GetLD(), ti, &TEpuEnergiesectorData::SetQtrVerw,
                  &TEpuEnergiesectorData::SetQtrKoel);
    }
}

void BerekenEpuDWaardeEnAverlies(const TEpuProjectData &root)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        double averlies = 0.0;
        for (TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            const int32_t o = c->GetOrientatie();
            // The weight of the construction in the loss area: 1 for outside air, water and
            // adjacent spaces, 0.7 for the ground. An orientation that fits none of these keeps 0
            // and does not count.
            double d = 0.0;
            if ((o >= -10 && o <= 0) || o == -13 || AorBestaat(root, o))
                d = 1.0;
            else if (o == -11 || o == -12)
                d = 0.7;
            c->Setd_waarde(d);
            averlies += d * c->GetOppervlak();
        }
        sector->SetAverlies(averlies);
    }
}

// ---- Step 8, solar gains ----

void BerekenEpuBeschaduwing(const TEpuProjectData &root)
{
    // One of two methods fills the factor that the solar gain uses. Glass that does not face
    // outside air gets 0, whatever the method.
    const bool nen5128 = root.GetSchaduwBepaling() == sbEpuNEN5128;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        for (const TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            for (TEpuTransparantDeel *deel : Items(c->GetTranspDelen())) {
                if (!IsBuiten(*c)) {
                    deel->SetBeschaduwingsFactor(0);
                } else if (nen5128) {
                    // Shading type 0: only the angles entered count, never the default angles of type 10.
                    const TSchaduwHoeken belemmering = {deel->GetBelemmering1(), deel->GetBelemmering2(),
                                                        deel->GetBelemmering3(), deel->GetBelemmering4()};
                    const TSchaduwHoeken overstek = {deel->GetOverstek1(), deel->GetOverstek2(),
                                                     deel->GetOverstek3(), deel->GetOverstek4()};
                    // The shading routine numbers the orientations from 1, so 0 to -8 become 1 to
                    // 9 here.
                    deel->SetFactorNEN5128(GetSchaduwfactorVerw(0, belemmering, overstek,
                                                                1 - c->GetOrientatie(), deel->GetHelling()));
                    deel->SetBeschaduwingsFactor(deel->GetFactorNEN5128());
                } else {
                    deel->SetBeschaduwingsFactor(deel->GetFactorNEN1068());
                }
            }
        }
    }
}

bool IsKoelmaand(int m)
{
    return m >= 5 && m <= 9;
}

void BerekenEpuZonwering(const TEpuProjectData &root)
{
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        for (const TEpuScheidingsConstructieData *c : Constructies(*sector)) {
            for (TEpuTransparantDeel *deel : Items(c->GetTranspDelen())) {
                const int code = deel->GetZonwering();
                for (int m = 1; m <= 12; ++m) {
                    // Just one of the two is filled in a month: fzk from May to September, fzw in
                    // the other months. BerekenEpuQzont can therefore add them to get the factor
                    // of the month.
                    double fzw = 0.0, fzk = 0.0;
                    if (IsBuiten(*c)) {
                        // Code 2 and up gives 1.0 all year. Code 1 gives 0.35 in the cooling
                        // months and 0.5 outside them, and code 0 gives 0.5 throughout.
                        const double factor = code >= 2 ? 1.0 : (IsKoelmaand(m) && code == 1 ? 0.35 : 0.5);
                        (IsKoelmaand(m) ? fzk : fzw) = factor;
                    }
                    deel->SetFzw(m, fzw);
                    deel->SetFzk(m, fzk);
                }
            }
        }
    }
}

// Sets o's 0..12 from a monthly value, its year the sum.
template <class Object, class Waarde>
void ZetMaanden(Object &o, void (Object::*zet)(int, double), Waarde waarde)
{
    // Works for any object with a setter by month. The function passed in is called once per
    // month, in order, and index 0 is written last.
    double jaar = 0.0;
    for (int m = 1; m <= 12; ++m) {
        const double w = waarde(m);
        (o.*zet)(m, w);
        jaar += w;
    }
    (o.*zet)(0, jaar);
}

void BerekenEpuQzont(const TEpuProjectData &root)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const TConstructies constructies = Constructies(*sector);
        for (TEpuScheidingsConstructieData *c : constructies) {
            const auto delen = Items(c->GetTranspDelen());
            for (TEpuTransparantDeel *deel : delen) {
                // A solar factor below 0.0001 counts as none.
                const double zta = deel->GetZTA() < 1e-4 ? 0.0 : deel->GetZTA();
                // Runs through the tree from the bottom: first the parts, then the construction
                // from its parts, then the sector from its constructions. The minus sign turns the
                // orientations 0 to -8 into the irradiation classes 0 to 8, and the frame share
                // FKozijn is taken off the area.
                ZetMaanden(*deel, &TEpuTransparantDeel::SetQzont, [&](int m) {
                    if (!IsBuiten(*c))
                        return 0.0;
                    return (deel->GetFzw(m) + deel->GetFzk(m)) * deel->GetBeschaduwingsFactor() *
                           GetEpuInstraling(m, -c->GetOrientatie()) * zta * deel->GetA() *
                           (1 - deel->GetFKozijn());
                });
            }
            ZetMaanden(*c, &TEpuScheidingsConstructieData::SetQzont, [&](int m) {
                double som = 0.0;
                for (const TEpuTransparantDeel *deel : delen)
                    som += deel->GetQzont(m);
                return som;
            });
        }
        // Starts at 0, so the year is added up from the years of the constructions along with the
        // months.
        for (int m = 0; m <= 12; ++m) {
            double som = 0.0;
            for (const TEpuScheidingsConstructieData *c : constructies)
                som += c->GetQzont(m);
            sector->SetQzont(m, som);
            // The collector heat of step 7 joins the sun through glass here; heating uses this
            // total, while cooling uses Qzont without the collectors.
            sector->SetQzon(m, sector->GetQzonZe(m) + som);
        }
    }
}

void BerekenEpuQzonnt(const TEpuProjectData &root)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const TConstructies constructies = Constructies(*sector);
        // All constructions against outside air or water count here, including the floor above
        // outside air, which has no sun itself.
        double buitenOppervlak = 0.0;
        for (const TEpuScheidingsConstructieData *c : constructies) {
            if (c->GetOrientatie() >= -10 && c->GetOrientatie() <= 0)
                buitenOppervlak += c->GetOppervlak();
        }
        // Opaque parts gain sun only where the envelope exceeds 1.2 times the heated floor area.
        const bool zon = sector->GetAgVerw() * 1.2 < buitenOppervlak;
        for (TEpuScheidingsConstructieData *c : constructies) {
            const auto delen = Items(c->GetDichteDelen());
            for (TEpuDichtDeel *deel : delen) {
                // With 500 m² of heated floor the envelope must exceed 600 m² before any part
                // gains heat. If it does not, all months are set to 0. The gain uses U, so
                // BerekenEpuU must have run.
                ZetMaanden(*deel, &TEpuDichtDeel::SetQzonnt, [&](int m) {
                    if (!zon || !IsBuiten(*c))
                        return 0.0;
                    return deel->GetU() * GetEpuInstraling(m, -c->GetOrientatie()) * 0.045 * deel->GetA();
                });
            }
            for (int m = 0; m <= 12; ++m) {
                double som = 0.0;
                for (const TEpuDichtDeel *deel : delen)
                    som += deel->GetQzonnt(m);
                c->SetQzonnt(m, som);
            }
        }
        for (int m = 0; m <= 12; ++m) {
            double som = 0.0;
            for (const TEpuScheidingsConstructieData *c : constructies)
                som += c->GetQzonnt(m);
            sector->SetQzonnt(m, som);
        }
    }
}

// Monthly irradiation [MJ/m²], rows the months 1..12, columns the classes 0 (horizontal) .. 8 (SE).
constexpr double kEpuInstraling[12][9] = {
    {43, 41, 41, 39, 39, 39, 39, 39, 40},          {117, 143, 126, 73, 49, 48, 48, 58, 105},
    {254, 265, 243, 167, 100, 89, 93, 130, 199},   {373, 307, 305, 244, 161, 123, 139, 194, 256},
    {503, 309, 355, 353, 269, 184, 213, 275, 302}, {574, 315, 381, 417, 343, 229, 236, 297, 319},
    {504, 290, 339, 348, 277, 192, 209, 261, 285}, {489, 366, 374, 334, 238, 161, 196, 287, 349},
    {295, 273, 294, 248, 162, 107, 110, 153, 212}, {166, 203, 175, 104, 66, 64, 65, 87, 152},
    {63, 73, 64, 40, 33, 33, 33, 36, 58},          {35, 22, 22, 22, 22, 22, 22, 22, 22},
};

} // namespace

double GetEpuInstraling(int maand, int klasse)
{
    // Arguments outside the table give 0 instead of reading past it. A lookup of month 6 and class
    // 0 gives 574 MJ/m².
    if (maand < 1 || maand > 12 || klasse < 0 || klasse > 8)
        return 0.0;
    return kEpuInstraling[maand - 1][klasse];
}

double BerekenEpuUVanRc(const TEpuProjectData &root, int32_t orientatie, int32_t orientatieExtra, double hkr,
                        double rc)
{
    // Both surface resistances stay 0 for an orientation that none of the branches knows, such as
    // the number of a space that no longer exists; U then follows from Rc alone.
    double rsi = 0.0, rse = 0.0;
    if (orientatie == 0) {
        rsi = 0.10, rse = 0.04;
    } else if (orientatie >= -8 && orientatie <= -1) {
        rsi = 0.13, rse = 0.04;
    } else if (orientatie == -9) {
        rsi = 0.17, rse = 0.04;
    } else if (orientatie == -10 || orientatie == -11) {
        rsi = 0.13, rse = 0.13;
    } else if (orientatie == -12) {
        rsi = 0.17, rse = 0.17;
    } else if (orientatie == -13) {
        rsi = 0.13, rse = 0.04;
    } else if (AorBestaat(root, orientatie) && orientatieExtra >= 0 && orientatieExtra <= 2) {
        constexpr std::array<double, 3> kRsi = {0.10, 0.13, 0.17}; // above, façade, below
        rsi = kRsi[static_cast<std::size_t>(orientatieExtra)];
        // With the detailed method the space side gets the same resistance as the inside, because
        // the air there is indoor air. The fixed method treats it like outside air.
        rse = Uitgebreid(root) ? rsi : 0.04;
    }
    // Ground constructions add the resistance of the soil, which with Hkr 0 is 5. A façade with Rc
    // 2.5 has 2.67 and a U of 0.37; orientation -11 with the same Rc has 7.63 and a U of 0.13.
    const double r =
        orientatie == -11 || orientatie == -12 ? rsi + rc + (10 - hkr) / 2 + hkr / 3 : rc + rsi + rse;
    // A total resistance of 0 gives a U of 0 instead of a division by zero.
    return r != 0.0 ? RoundDecimals(2, 1 / r) : 0.0;
}

double GetEpuGrondfactor(int maand, double ti)
{
    if (maand < 1 || maand > 12)
        return 0.0;
    // Works in whole degrees: 18.6 counts as 19. The factor exists for 13, 19 and 22 °C, and
    // another temperature gives 0.
    const double t = RoundHalfEven(ti);
    const double thetaE = kThetaE[static_cast<std::size_t>(maand)];
    // From October to April each formula uses the sector's own temperature. In the cooling months
    // 13 °C takes the formula for 19, and both 19 and 22 take the one for 24.
    if (!IsKoelmaand(maand)) {
        if (t == 13)
            return 3 / (13 - thetaE);
        if (t == 19)
            return 9 / (19 - thetaE);
        if (t == 22)
            return 12 / (22 - thetaE);
        return 0.0;
    }
    if (t == 13)
        return 9 / (19 - thetaE);
    if (t == 19 || t == 22)
        return 14 / (24 - thetaE);
    return 0.0;
}

int32_t GetEpuAorSector(const TEpuProjectData &root, int32_t aorReferentie)
{
    // An unknown space belongs to no sector, which is reported as 0; references are positive, so 0
    // cannot match one.
    if (!AorBestaat(root, aorReferentie))
        return 0;
    const TEpuEnergiesectorData *beste = nullptr;
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const TConstructies constructies = Constructies(*sector);
        if (std::none_of(constructies.begin(), constructies.end(),
                         [aorReferentie](const auto *c) { return c->GetOrientatie() == aorReferentie; }))
            continue;
        // The warmest bordering sector wins, and of equally warm ones the larger. If both are
        // equal the first stays, so the result is the same at each call. This depends on the
        // sector temperatures of step 4.
        if (beste == nullptr || sector->GetTi() > beste->GetTi() ||
            (sector->GetTi() == beste->GetTi() && sector->GetAgVerw() > beste->GetAgVerw()))
            beste = sector;
    }
    return beste != nullptr ? ReferentieVan(*beste) : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Step 7: the solar heat of the heating collectors, per sector they serve.

void BerekenEpuQzonZe(TEpuProjectData &root)
{
    const auto collectoren = Items(root.GetCollectorenVerwarming());
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        // A collector counts for the sector it names by number. Several can serve one sector and
        // are added up, index 0 included.
        const int32_t referentie = ReferentieVan(*sector);
        for (int m = 0; m <= 12; ++m) {
            double som = 0.0;
            for (const TEpuCollectorVerwarmingData *collector : collectoren) {
                if (collector->GetReferenceSector() == referentie)
                    som += collector->GetQzonZe(m);
            }
            sector->SetQzonZe(m, som);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 8: the envelope of the adjacent unheated spaces and the sectors, each sub-step over the spaces first.

void BerekenEpuScheidingsconstructies(TEpuProjectData &root)
{
    // The sub-steps build on one another. Hkr is needed for U; U is needed for the sun on opaque
    // parts and for LD and LS.
    BerekenEpuHkr(root);
    BerekenEpuU(root);
    // Shading and blinds must both be set before BerekenEpuQzont multiplies with them.
    BerekenEpuBeschaduwing(root);
    BerekenEpuZonwering(root);
    BerekenEpuQzont(root);
    BerekenEpuQzonnt(root);
    BerekenEpuLD(root);
    BerekenEpuLS(root);
    BerekenEpuHueHiuB(root); // Hue, Hiu, then the reduction factor b
    // Needs the reduction factor and Hiu of the line above, and supplies the last of the three
    // terms of HT.
    BerekenEpuHU(root);
    BerekenEpuHTEnQt(root);
    // Independent of the losses above; the loss area it sums per sector is used for the allowed
    // energy in step 35.
    BerekenEpuDWaardeEnAverlies(root);
}

// ---------------------------------------------------------------------------------------------------------
// Step 9: the lighting energy by both methods; the root's choice decides later which one counts.

namespace {

// The control factor of the artificial light by its code; 6 and up have none.
double FRegelKunstlicht(int code)
{
    constexpr std::array<double, 6> kFactor = {0.75, 0.8, 0.7, 1.0, 0.9, 0.9};
    return code >= 0 && code < 6 ? kFactor[static_cast<std::size_t>(code)] : 0.0;
}

// The sectors with the functions that lie in them.
template <class Doe> void VoorElkeSector(const TEpuProjectData &root, Doe doe)
{
    // The function list is made anew for each sector from the current references, so changes that
    // a step makes to a sector do not disturb the loop.
    for (TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        for (TEpuEnergiesectorData *sector : Sectoren(*systeem))
            doe(*systeem, *sector, FunctiesVanSector(*systeem, *sector));
    }
}

void BerekenEpuVerlichtingForfaitair(TEpuProjectData &root)
{
    VoorElkeSector(root, [](const TEpuKlimatiseringssysteemData &, TEpuEnergiesectorData &sector,
                            const TFuncties &functies) {
        TEpuVerlichtingsData *v = sector.GetVerlichting();
        if (v == nullptr)
            return;
        const double a = sector.GetAgVerw();
        double som = 0.0;
        for (const TEpuGebouwfunctieData *functie : functies)
            som += functie->GetEverl() * functie->GetAgVerw();
        // The mean lighting figure of the functions over the heated area; a sector without area
        // gets 0 and uses no energy.
        v->SetEvl(EpuDeel(som, a));
        v->SetFregelKunstl(FRegelKunstlicht(v->GetRegelingVerlichting()));
        // The factor 3.6 turns kWh into MJ and the division by kEtaEl gives primary energy. A
        // sector without lighting data is skipped altogether.
        v->SetQprimVlForfaitair(a * v->GetEvl() * v->GetFregelKunstl() * 3.6 / kEtaEl);
    });
}

void BerekenEpuVerlichtingWerkelijk(TEpuProjectData &root)
{
    VoorElkeSector(root, [&root](const TEpuKlimatiseringssysteemData &, TEpuEnergiesectorData &sector,
                                 const TFuncties &functies) {
        TEpuVerlichtingsData *v = sector.GetVerlichting();
        if (v == nullptr)
            return;
        const double a = sector.GetAgVerw();
        // The area-weighted day and evening hours, with a5 as the area of functions 5, 6 and 11.
        double td = 0.0, ta = 0.0, a5 = 0.0;
        for (const TEpuGebouwfunctieData *functie : functies) {
            td += functie->GetTDag() * functie->GetAgVerw();
            ta += functie->GetTAvond() * functie->GetAgVerw();
            const int nummer = functie->GetGebouwfunctie();
            if (nummer == 5 || nummer == 6 || nummer == kKlinisch)
                a5 += functie->GetAgVerw();
        }
        // Without area the hours and the evening factor stay 0. In a sector of 1000 m² the factor
        // is 0.5 as long as those functions take up to 800 m², and 0.8 beyond that.
        double tDag = 0.0, tAvond = 0.0, fAvond = 0.0;
        if (EpuPositief(a)) {
            tDag = td / a;
            tAvond = ta / a;
            // Care with beds and the like burn their light longer in the evening.
            fAvond = 0.8 * a >= a5 ? 0.5 : 0.8;
        }
        // The open version replaces the hours and leaves the evening factor as the functions
        // determine it.
        if (root.GetOpenVersion()) {
            tDag = v->GetOpenTDag();
            tAvond = v->GetOpenTAvond();
        }
        v->SetFAvond(fAvond);
        v->SetTDag(tDag);
        v->SetTAvond(tAvond);

        TEpuVerlichtingsSectorenData *lijst = v->GetVerlichtingssectoren();
        if (lijst == nullptr)
            return;
        // An empty list gets one lighting sector that covers the whole area without daylight. It
        // stays in the tree with a reference number of its own, so the next run finds it and does
        // not make another.
        if (lijst->Count() == 0) {
            auto *nieuw = lijst->CreateChild<TEpuVerlichtingsSectorData>();
            nieuw->SetReference(root.NextReference());
            nieuw->SetRegelingVerlichting(3);
            nieuw->SetAVerlichting(a);
            nieuw->SetADaglicht(0);
        } else if (lijst->Count() == 1 && EpuOngeveerNul(lijst->GetItems(0)->GetAVerlichting())) {
            lijst->GetItems(0)->SetAVerlichting(a);
        }
        const double p = v->GetVermogenRound();
        const double f = v->GetAaanwezigheid();
        double qprim = 0.0;
        for (TEpuVerlichtingsSectorData *l : Items(lijst)) {
            // The area without daylight; a daylight area larger than the whole counts as no
            // artificially lit area instead of a negative one.
            l->SetAKunstlicht(std::max(l->GetAVerlichting() - l->GetADaglicht(), 0.0));
            const int code = l->GetRegelingVerlichting();
            constexpr std::array<double, 6> kDaglicht = {0.75, 0.6, 0.55, 1.0, 0.9, 0.75};
            // Codes 0 to 5 take both factors from the tables, which also bounds the index. Code 6
            // keeps the entered factors, limited to 0 to 1, and higher codes leave them as they
            // are.
            if (code < 6) {
                l->SetFRegelDaglicht(kDaglicht[static_cast<std::size_t>(code)]);
                l->SetFRegelKunstlicht(FRegelKunstlicht(code));
            } else if (code == 6) {
                l->SetFRegelDaglicht(std::clamp(l->GetFRegelDaglicht(), 0.0, 1.0));
                l->SetFRegelKunstlicht(std::clamp(l->GetFRegelKunstlicht(), 0.0, 1.0));
            }
            // Three parts of the energy per m²: the daylight area by day, the rest by day, and the
            // whole area in the evening. The presence factor f and the control factors work on the
            // day parts alone. The test guards the division by the sector's area.
            double eDag = 0.0, eKunst = 0.0, eAvond = 0.0;
            if (l->GetAVerlichting() > 0 && EpuPositief(a)) {
                eDag = l->GetFRegelDaglicht() * p * l->GetADaglicht() / a * tDag * f;
                eKunst = f * tDag * p * l->GetFRegelKunstlicht() * l->GetAKunstlicht() / a;
                eAvond = p * fAvond * tAvond * l->GetAVerlichting() / a;
            }
            l->SetEDag(eDag);
            l->SetEKunst(eKunst);
            l->SetEAvond(eAvond);
            l->SetEvl(eKunst + eDag + eAvond);
            l->SetQprimVl(l->GetEvl() * 3.6 / kEtaEl);
            qprim += l->GetQprimVl();
        }
        // The sum over the lighting sectors. GetQprimVl later returns this or the fixed figure, by
        // the method chosen in the root.
        v->SetQprimVlWerkelijk(qprim);
    });
}

} // namespace

void BerekenEpuVerlichting(TEpuProjectData &root)
{
    BerekenEpuVerlichtingForfaitair(root);
    BerekenEpuVerlichtingWerkelijk(root);
}

// ---------------------------------------------------------------------------------------------------------
// Step 10: the effective heat capacity of each sector.

void BerekenEpuCapaciteit(TEpuProjectData &root)
{
    const TEpuCapaciteitGebouwData *gebouw = root.GetCapaciteitGebouw();
    // The actual method uses the sum of the materials, the other the simple figure per m². Both
    // are worked out and stored, so a change of method shows both.
    const bool werkelijk = gebouw != nullptr && gebouw->GetMethode() == cbEpuWerkelijk;
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        TEpuCapaciteitSectorData *capaciteit = sector->GetCapaciteit();
        if (capaciteit == nullptr)
            continue;
        // With the level set to the building, the building's floor and ceiling choice holds for
        // every sector; the area and the materials remain the sector's own.
        const TEpuCapaciteitSectorData *bron =
            gebouw != nullptr && gebouw->GetNiveau() == cbGebouw ? gebouw : capaciteit;
        double perM2 = 0.0;
        // Puts two choices into one number: floor 2 with ceiling 1 is 21 and gives 360 per m²,
        // floor 2 with ceiling 0 gives 180. Combinations that are not listed give 0.
        switch (10 * bron->GetVloer() + bron->GetPlafond()) {
        case 0:
        case 1:
            perM2 = 55;
            break;
        case 10:
            perM2 = 110;
            break;
        case 11:
        case 20:
            perM2 = 180;
            break;
        case 21:
            perM2 = 360;
            break;
        default:
            break;
        }
        capaciteit->SetCEenvoudig(perM2 * sector->GetAgVerw());
        double materialen = 0.0;
        for (const TEpuCapaciteitMateriaalData *materiaal : Items(capaciteit->GetMaterialen()))
            materialen += materiaal->GetCapaciteit();
        capaciteit->SetCUitgebreid(materialen);
        // Tijdconstantefactor divides this value by the losses to get the time constant of the
        // sector.
        capaciteit->SetC(werkelijk ? materialen : capaciteit->GetCEenvoudig());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 11: the infiltration of each sector, from the building's inputs or the sector's own.

namespace {

// Specific infiltration rate by permeability class 0..6 and building-height class 0..2.
constexpr double kUvInf[7][3] = {{0.15, 0.15, 0.15}, {0.15, 0.15, 0.18}, {0.15, 0.16, 0.30},
                                 {0.15, 0.22, 0.42}, {0.20, 0.29, 0.54}, {0.26, 0.38, 0.72},
                                 {0.50, 0.75, 1.35}};

double UvInfLuchtvolumestroom(const TEpuInfiltratieSectorData &invoer)
{
    // A figure of about 0 counts as not known and gets class 6, the row with the highest rates; it
    // is tested first, or it would fall in class 0. From 1.0 on class 5 remains. A figure of 0.5
    // with height class 1 gives row 2 and a rate of 0.16.
    const double q = invoer.GetQv10KarM2();
    int klasse = 5;
    if (EpuOngeveerNul(q))
        klasse = 6;
    else if (q < 0.2)
        klasse = 0;
    else if (q < 0.4)
        klasse = 1;
    else if (q < 0.6)
        klasse = 2;
    else if (q < 0.8)
        klasse = 3;
    else if (q < 1.0)
        klasse = 4;
    const int h = invoer.GetGebouwhoogte();
    // The table has three height classes, so a higher one is stopped before it is used as an
    // index.
    if (h > 2)
        RangeCheckError();
    return kUvInf[klasse][h];
}

double UvInfScheidingsconstructie(const TEpuInfiltratieSectorData &invoer, double oppervlak, bool natuurlijk)
{
    // Adds up four contributions: the seams, the gaps by length and gap class, a natural supply,
    // and the doors spread over the area. The height of the building scales the sum.
    const double naden = invoer.GetNaadlengte() != 0 ? 0.1 : 0.05;
    const int kier = invoer.GetKierklasse();
    double kieren = 0.0;
    switch (invoer.GetLengteklasse()) {
    case 0:
        kieren = kier == 3 ? 0.1 : 0.0;
        break;
    case 1:
        kieren = kier <= 3 ? 0.1 * (kier + 1) : 0.0;
        break;
    case 2:
        kieren = kier <= 3 ? 0.2 * (kier + 1) : 0.0;
        break;
    default:
        break;
    }
    const double toevoer = natuurlijk ? 0.1 : 0.0;
    double deuren = 0.0;
    // Doors weigh by their number per m², and those without a lobby four times as heavily. Without
    // area they are left out.
    if (oppervlak > 0)
        deuren = 20 * invoer.GetDeurenZonderTochtsluis() / oppervlak +
                 5 * invoer.GetDeurenMetTochtsluis() / oppervlak;
    double hoogte = 0.7;
    if (invoer.GetGebouwhoogte() == 1)
        hoogte = 1.0;
    else if (invoer.GetGebouwhoogte() == 2)
        hoogte = 1.8;
    // The subtraction makes the rounding go down, except for values that are already whole
    // hundredths. With 0.15 × 0.7 = 0.105 the result is 0.10, which the lower limit below raises
    // to 0.15.
    const double uvInf = RoundDecimals(2, (naden + kieren + toevoer + deuren) * hoogte - 0.0049);
    return std::max(uvInf, 0.15);
}

} // namespace

void BerekenEpuInfiltratie(TEpuProjectData &root)
{
    const TEpuInfiltratieGebouwData *gebouw = root.GetInfiltratieGebouw();
    // A tree without the building's data works per sector, so the reference to that object below
    // is used just when it exists.
    const bool perSector = gebouw == nullptr || gebouw->GetMethode() == ibSector;
    const bool constructie = root.GetBerekeningInfil() == biScheidingsconstructie;
    const TSystemen systemen = Systemen(root);
    // For the building as a whole, one system with a natural supply is enough to count the
    // natural-supply contribution.
    const bool ergensNatuurlijk = std::any_of(systemen.begin(), systemen.end(), [](const auto *systeem) {
        return systeem->GetKeuzeLuchttoevoer() == 0;
    });
    VoorElkeSector(root, [&](const TEpuKlimatiseringssysteemData &systeem, TEpuEnergiesectorData &sector,
                             const TFuncties &) {
        TEpuInfiltratieSectorData *infiltratie = sector.GetInfiltratie();
        if (infiltratie == nullptr)
            return;
        const TEpuInfiltratieSectorData &invoer =
            perSector ? *infiltratie : static_cast<const TEpuInfiltratieSectorData &>(*gebouw);
        // Per sector the method uses the sector's own area and supply. For the building it uses
        // the total area, so each sector gets the same rate.
        double uvInf = 0.0;
        if (!constructie)
            uvInf = UvInfLuchtvolumestroom(invoer);
        else if (perSector)
            uvInf =
                UvInfScheidingsconstructie(invoer, sector.GetAgVerw(), systeem.GetKeuzeLuchttoevoer() == 0);
        else
            uvInf = UvInfScheidingsconstructie(invoer, root.GetAgVerw(), ergensNatuurlijk);
        infiltratie->SetUvInf(uvInf);
    });
}
// ---------------------------------------------------------------------------------------------------------
// Step 12: the air flows of each sector, its heat recovery and its monthly ventilation losses.

namespace {

// The heating generation efficiency that step 13 gives a sector in this run. Ventilation needs it before
// step 13 has written it, and a value left by an earlier run would make a fresh tree and a recalculated one
// differ.
double NopwVerwVanSector(const TEpuProjectData &root, const TEpuEnergiesectorData &sector);

// The value of a class: that of the first class whose upper bound (exclusive) the figure lies below, or the
// value beyond the last bound.
template <std::size_t N>
double KlasseWaarde(double x, const std::array<std::pair<double, double>, N> &klassen, double daarboven)
{
    // The bounds must be in ascending order, because the first one above x decides. A value equal
    // to a bound falls in the next class.
    for (const auto &[grens, waarde] : klassen) {
        if (x < grens)
            return waarde;
    }
    return daarboven;
}

int ToestelCode(const TEpuKoeltoestelData *toestel)
{
    return toestel != nullptr ? toestel->GetToestel() : 0;
}

// The code of a cooling system's second machine as step 14 leaves it: a first machine of its own
// efficiency (6) stands alone. Step 12 reads it before step 14 clears it.
int TweedeKoeltoestel(const TEpuKoelsysteemData &systeem)
{
    return ToestelCode(systeem.GetEersteToestel()) == 6 ? 0 : ToestelCode(systeem.GetTweedeToestel());
}

// The control factor of the ventilation by the outside-air code; above 7 it stays as it is.
double FregelVent(int buitenlucht, double huidig)
{
    constexpr std::array<double, 8> kFactor = {0, 0.8, 0.6, 0.4, 0.8, 0.6, 0.4, 1.0};
    // The test keeps the index within the eight entries; the current factor is returned for higher
    // codes.
    return buitenlucht < 8 ? kFactor[static_cast<std::size_t>(buitenlucht)] : huidig;
}

// The heat-recovery efficiency by its choice; 5 is the entered figure rounded down to 0.05, above 5 the
// figure stays as it is.
double Nwtw(int keuze, double ingevoerd)
{
    // The result replaces the entered figure in the same field. Choice 5 can be calculated again
    // without change, since a multiple of 0.05 stays what it is.
    switch (keuze) {
    case 0:
        return 0.0;
    case 1:
        return 0.65;
    case 2:
    case 3:
        return 0.6;
    case 4:
        return 0.7;
    case 5:
        return EpuRondOmlaag005(ingevoerd);
    default:
        return ingevoerd;
    }
}

// The mechanical specific rate [dm³/s per m²] of the class of the largest rate.
double UvMVanKlasse(double uvMmax)
{
    constexpr std::array<std::pair<double, double>, 20> kKlassen = {
        {{0.2, 0.0}, {0.4, 0.3}, {0.6, 0.5}, {0.8, 0.7}, {1.2, 1.0}, {1.6, 1.4}, {2.0, 1.8},
         {2.4, 2.2}, {2.8, 2.6}, {3.2, 3.0}, {3.6, 3.4}, {4.0, 3.8}, {4.5, 4.2}, {5.1, 4.8},
         {5.7, 5.4}, {6.4, 6.0}, {7.2, 6.8}, {8.0, 7.6}, {8.8, 8.4}, {9.6, 9.2}}};
    // A largest rate of 1.3 lies below 1.6 and gives 1.4. Anything from 9.6 on gives 10.
    return KlasseWaarde(uvMmax, kKlassen, 10.0);
}

// The night ventilation for cooling by its choice; other codes keep the entered rate.
double UvNKoel(int keuze, double ingevoerd)
{
    switch (keuze) {
    case 0:
        return 0.0;
    case 1:
        return 0.5;
    case 2:
        return 2.0;
    default:
        return ingevoerd;
    }
}

void BerekenEpuVentilatieSector(const TEpuProjectData &root, const TEpuKlimatiseringssysteemData &systeem,
                                TEpuEnergiesectorData &sector, const TFuncties &functies)
{
    TEpuVentilatieData *v = sector.GetVentilatie();
    // Both coefficients stay 0 for a sector without ventilation data; the monthly losses at the
    // end are then written as 0 and not skipped.
    double hventVerw = 0.0;
    double hventKoel = 0.0;
    if (v != nullptr) {
        const int s = systeem.GetKeuzeLuchttoevoer();
        const int e = systeem.GetKeuzeLuchtafvoer();
        const double ag = sector.GetAgVerw();
        const double ak = sector.GetAgKoel();
        const double fvent = v->GetFvent();

        v->SetUvInf(sector.GetInfiltratie() != nullptr ? sector.GetInfiltratie()->GetUvInf() : 0.0);
        // Corrects an outside-air choice that does not fit the system: without mechanical supply
        // it is 0; with exhaust a missing choice, and without exhaust the choices 0 to 3, become
        // 7. The control factor then follows from the corrected code, 1.0 for 7.
        if (s == 0)
            v->SetBuitenlucht(0);
        else if ((e == 1 && v->GetBuitenlucht() == 0) || (e == 0 && v->GetBuitenlucht() < 4))
            v->SetBuitenlucht(7);
        v->SetFregelVent(FregelVent(v->GetBuitenlucht(), v->GetFregelVent()));

        // Heat recovery needs both a mechanical supply and a mechanical exhaust.
        if (s != 1 || e != 1)
            v->SetKeuzeWtw(0);
        // Read after the correction above, so a system without the two fans ends with an
        // efficiency of 0, whatever was entered.
        v->SetNwtw(Nwtw(v->GetKeuzeWtw(), v->GetNwtw()));
        // Choice 5 is the one with entered figures for the help energy; the others carry none. The
        // heat against frost is divided by this run's generation efficiency, which step 13 has not
        // yet stored.
        if (v->GetKeuzeWtw() == 5) {
            if (v->GetEHulpVorstEl() > 0 || v->GetPHulpWTW() > 0) {
                v->SetQhulpWtwEl(v->GetPHulpWTW() > 0 && fvent > 0
                                     ? (fvent * v->GetPHulpWTW() * 8760 + v->GetEHulpVorstEl()) * 3.6 / kEtaEl
                                     : 0.0);
            }
            v->SetQhulpWtwTh(
                v->GetQHulpVorst() > 0 ? EpuDeel(v->GetQHulpVorst(), NopwVerwVanSector(root, sector)) : 0.0);
        } else {
            v->SetQhulpWtwEl(0);
            v->SetQhulpWtwTh(0);
        }

        // Cold charging: a cold storage among the sector's cooling machines.
        const TEpuKoelsysteemData *koel = KoelingVan(root, sector);
        const bool koudeLaden =
            koel != nullptr && (ToestelCode(koel->GetEersteToestel()) == 4 || TweedeKoeltoestel(*koel) == 4);
        // Step 25 works with this mark. The efficiency of 0.4 that goes with it is the least that
        // the recovery counts for below.
        v->SetKoudeLaden(koudeLaden);
        v->SetNwtwKl(koudeLaden ? 0.4 : 0.0);

        // The minimum flow comes from the ordinary functions; a common space adds none, but its
        // area is part of the divisor that follows.
        double qvMin = 0.0;
        for (const TEpuGebouwfunctieData *functie : functies) {
            if (!functie->GetIsAlgemeneRuimte())
                qvMin += functie->GetUvMin() * 0.8 * functie->GetAgVerw();
        }
        v->SetQvMin(qvMin);
        const double uvMin = EpuDeel(qvMin, ag);
        v->SetUvMin(uvMin);
        if (s == 0)
            v->SetQvMWerk(0);
        v->SetUvMmax(EpuDeel(v->GetQvMWerk(), ag));
        // A natural supply with mechanical exhaust extracts just the minimum.
        const double uvM = s != 0 || e != 1 ? UvMVanKlasse(v->GetUvMmax()) : uvMin;
        v->SetUvM(uvM);

        // Divides the minimum flow over natural and mechanical air. Without fans all of it is
        // natural. With fans the natural part is what the mechanical flow falls short.
        double uvNVerw = uvMin;
        double uvME = 0.0;
        if (s != 0 || e != 0) {
            const double fregel = v->GetFregelVent();
            uvNVerw = uvMin > uvM ? uvMin - uvM : 0.0;
            // The controlled mechanical flow cannot fall below the minimum as long as the fans can
            // supply it. With a minimum of 0.8, a rate of 1.0 and control 0.6 it is 0.8; with a
            // minimum of 1.2 it is 1.0, and 0.2 is natural.
            if (uvMin <= uvM * fregel)
                uvME = uvM * fregel;
            else
                uvME = uvMin > uvM ? uvM : uvMin;
        }
        v->SetUvNVerw(uvNVerw);
        v->SetUvME(uvME);

        // Night ventilation for cooling has a meaning just with a cooling system; otherwise the
        // choice is cleared and its rate becomes 0.
        if (!systeem.GetKoelingAanwezig())
            v->SetKeuzeUvNKoel(0);
        v->SetUvNKoel(UvNKoel(v->GetKeuzeUvNKoel(), v->GetUvNKoel()));
        // Uses the full mechanical rate and not the controlled one, without heat recovery and
        // without infiltration.
        v->SetUvKoel((uvM + v->GetUvNKoel()) * fvent);
        hventKoel = v->GetUvKoel() * 1.2 * ak;
        v->SetHventKoel(hventKoel);

        const double eta = koudeLaden && v->GetNwtw() < v->GetNwtwKl() ? v->GetNwtwKl() : v->GetNwtw();
        // The recovery works on the mechanical flow alone, and the ventilation factor does not
        // reduce the infiltration. With eta 0.65, flows of 0.8 and 0, factor 0.3 and infiltration
        // 0.15 it is 0.084 + 0.15 = 0.234.
        v->SetUvVerw(((1 - eta) * uvME + uvNVerw) * fvent + v->GetUvInf());
        hventVerw = v->GetUvVerw() * 1.2 * ag;
        v->SetHventVerw(hventVerw);
    }

    // Uses the sector temperature of step 4. Months that are warmer outside than inside give no
    // heating loss.
    const double ti = sector.GetTi();
    ZetMaanden(sector, &TEpuEnergiesectorData::SetQventVerw,
               [&](int m) { return std::max((ti - kThetaE[m]) * hventVerw * kMJPerMaand, 0.0); });
    // A mechanical supply brings its air in at the supply temperature, a natural one at the outdoor one.
    const std::array<double, 13> &toevoer = systeem.GetKeuzeLuchttoevoer() != 0 ? kThetaSup : kThetaE;
    ZetMaanden(sector, &TEpuEnergiesectorData::SetQventKoel,
               [&](int m) { return hventKoel * (24 - toevoer[m]) * kMJPerMaand; });
}

} // namespace

void BerekenEpuVentilatie(TEpuProjectData &root)
{
    VoorElkeSector(root, [&root](const TEpuKlimatiseringssysteemData &systeem, TEpuEnergiesectorData &sector,
                                 const TFuncties &functies) {
        BerekenEpuVentilatieSector(root, systeem, sector, functies);
    });
}

// ---------------------------------------------------------------------------------------------------------
// Step 13: the generation efficiency of each heating system and of the sectors it serves.

double GetEpuNopwWarmtepomp(const TEpuVerwarmingsToestelData &toestel)
{
    // Coefficients by temperature class 1..3 (rows) and source 1..4 (columns).
    constexpr double kElektrisch[3][4] = {{3.4, 6.1, 4.7, 4.1}, {3.1, 5.1, 4.2, 3.7}, {2.8, 4.4, 3.6, 3.3}};
    constexpr double kGas[3][4] = {{1.6, 2.6, 2.1, 1.9}, {1.5, 2.2, 1.9, 1.8}, {1.4, 2.0, 1.8, 1.7}};
    // A code above the range counts as 1, while 0 means not chosen and ends in an efficiency of 0.
    // This also keeps both indexes within the tables.
    const int t = toestel.GetWarmtepompType() >= 3 ? 1 : toestel.GetWarmtepompType();
    const int theta = toestel.GetWarmtepompTemp() >= 4 ? 1 : toestel.GetWarmtepompTemp();
    const int bron = toestel.GetWarmtepompBron() >= 5 ? 1 : toestel.GetWarmtepompBron();
    if (t == 0 || theta == 0 || bron == 0)
        return 0.0;
    // The codes count from 1, the tables from 0. For gas, temperature class 2 and source 2 give
    // 2.2, which is a multiple of 0.025 and so stays as it is.
    const auto i = static_cast<std::size_t>(theta - 1);
    const auto j = static_cast<std::size_t>(bron - 1);
    // An electric heat pump's coefficient counts in primary energy.
    return EpuRondOmlaag0025(t == 1 ? kElektrisch[i][j] * kEtaEl : kGas[i][j]);
}

double GetEpuNopwHrKetel(const TEpuVerwarmingsToestelData &toestel, double agVerw)
{
    const int t = toestel.GetHrKetelType() > 3 ? 1 : toestel.GetHrKetelType();
    const int theta = toestel.GetHrKetelTemp() > 2 ? 1 : toestel.GetHrKetelTemp();
    const bool groot = agVerw >= 500;
    // Type and temperature class form one number: type 2 at class 1 is 21 and gives 0.95 for a
    // small area. From 500 m² on every combination loses 0.05. A type or class of 0 gives 0.
    switch (10 * t + theta) {
    case 11:
    case 22:
        return groot ? 0.875 : 0.925;
    case 12:
        return groot ? 0.85 : 0.9;
    case 21:
    case 32:
        return groot ? 0.9 : 0.95;
    case 31:
        return groot ? 0.925 : 0.975;
    default:
        return 0.0;
    }
}

double GetEpuNopwVerwToestel(const TEpuProjectData &root, const TEpuVerwarmingsToestelData &toestel,
                             double agVerw)
{
    switch (toestel.GetToestel()) {
    case 1:
        return kEtaEl;
    case 2:
        return 0.65;
    case 3:
        return 0.8;
    case 4:
        return GetEpuNopwWarmtepomp(toestel);
    case 5: {
        // The thermal efficiencies of the five types; they must stay equal to those in
        // GetEpuWkkRendementen, from which the credit is worked out.
        constexpr std::array<double, 5> kWkType = {0.57, 0.54, 0.5, 0.44, 0.4};
        const int type = toestel.GetWkType();
        return type >= 1 && type <= 5 ? kWkType[static_cast<std::size_t>(type - 1)] : 0.0;
    }
    case 6: {
        // Heat by third parties: the open version counts it as delivered without loss.
        if (root.GetOpenVersion())
            return 1.0;
        // A supply of type 1 or 2 counts as delivered without loss, and the types 3 to 5 at 1.1.
        // An unknown type gives 0.
        const int type = toestel.GetDerdenType();
        if (type == 1 || type == 2)
            return 1.0;
        return type >= 3 && type <= 5 ? 1.1 : 0.0;
    }
    case 7:
        return agVerw >= 500 ? 0.7 : 0.75;
    case 8:
        return agVerw >= 500 ? 0.75 : 0.8;
    case 9:
        return GetEpuNopwHrKetel(toestel, agVerw);
    case 10:
        return 0.5;
    case 11:
        // BerekenEpuOpwekkingVerw writes the rounded figure back to the appliance; rounding it
        // again at the next run does not change it.
        return EpuRondOmlaag0025(toestel.GetNopwVerw());
    default:
        return 0.0;
    }
}

namespace {

bool IsElektrisch(const TEpuVerwarmingsToestelData *toestel)
{
    // Code 1, or a heat pump of type 1, which GetEpuNopwWarmtepomp rates with kEtaEl. This decides
    // what part of the heating energy PV may offset.
    return toestel != nullptr &&
           (toestel->GetToestel() == 1 || (toestel->GetToestel() == 4 && toestel->GetWarmtepompType() == 1));
}

// The share of the heat that the preferred generator gives, by the class of its share r in the installed
// power. A combined-heat-and-power unit runs as a base load and gives at most 0.6.
double FprefVanAandeel(double r, bool wkk)
{
    constexpr std::array<std::pair<double, double>, 7> kKlassen = {
        {{0.05, 0.0}, {0.1, 0.25}, {0.2, 0.48}, {0.3, 0.79}, {0.4, 0.93}, {0.6, 0.97}, {0.8, 0.98}}};
    // A share of 0.25 gives 0.79, but 0.6 for combined heat and power. Below 0.2 such a unit
    // follows the same classes as the others, so 0.15 gives 0.48.
    return wkk && r >= 0.2 ? 0.6 : KlasseWaarde(r, kKlassen, 1.0);
}

// What step 13 finds for one heating system.
struct TOpwekkingVerw {
    double AgVerw = 0.0;
    double NopwPreferent = 0.0;
    double NopwNietPreferent = 0.0;
    double NopwVerw = 0.0;
    double Fpref = 0.0;
    double FractieEl = 0.0;
};

TOpwekkingVerw OpwekkingVerw(const TEpuProjectData &root, const TEpuVerwarmingsSysteemData &systeem)
{
    // Works out everything into a local result and writes nothing to the tree. That lets step 12
    // ask for the efficiency before step 13 stores it, and makes both get the same figure.
    TOpwekkingVerw o;
    const int32_t referentie = ReferentieVan(systeem);
    // The area of all sectors on this system, which decides between the small and large
    // efficiencies of the boilers.
    for (const TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        if (sector->GetRefVerwarming() == referentie)
            o.AgVerw += sector->GetAgVerw();
    }
    const TEpuVerwarmingsToestelData *pref = systeem.GetPreferent();
    const TEpuVerwarmingsToestelData *tweede = systeem.GetNietPreferent();
    o.NopwPreferent = pref != nullptr ? GetEpuNopwVerwToestel(root, *pref, o.AgVerw) : 0.0;
    o.NopwNietPreferent = tweede != nullptr ? GetEpuNopwVerwToestel(root, *tweede, o.AgVerw) : 0.0;

    // With one appliance its efficiency is that of the system, and a second one that is present
    // has no influence.
    if (!systeem.GetMeerdereToestellen()) {
        o.NopwVerw = o.NopwPreferent;
        o.Fpref = 1.0;
        o.FractieEl = IsElektrisch(pref) ? 1.0 : 0.0;
        return o;
    }
    const bool wkk = pref != nullptr && pref->GetToestel() == 5;
    const double pPref = pref != nullptr ? pref->GetVermogen() : 0.0;
    const double pTweede = tweede != nullptr ? tweede->GetVermogen() : 0.0;
    // If the power of one of the two is not known, no share can be worked out: a combined heat and
    // power unit then counts for 0.15 and another appliance for nothing.
    if (EpuOngeveerNul(pPref) || EpuOngeveerNul(pTweede))
        o.Fpref = wkk ? 0.15 : 0.0;
    else
        o.Fpref = FprefVanAandeel(EpuDeel(pPref, pPref + pTweede), wkk);
    // Both efficiencies must be known; otherwise the system's efficiency and electric fraction
    // stay 0. With a share of 0.79 at 0.95 and the rest at 0.8 it is 1 / (0.8316 + 0.2625) =
    // 0.914, rounded to 0.91.
    if (o.NopwPreferent > 0 && o.NopwNietPreferent > 0) {
        // The harmonic mean of the two efficiencies, weighted by their shares of the heat.
        const double x = (1 - o.Fpref) / o.NopwNietPreferent + o.Fpref / o.NopwPreferent;
        o.NopwVerw = RoundDecimals(2, EpuDeel(1, x) + 1e-9);
        // The electric fraction is the share of heat from the electric appliances: 0, Fpref, 1 -
        // Fpref, or 1 when both are electric.
        o.FractieEl = (IsElektrisch(pref) ? o.Fpref : 0.0) + (IsElektrisch(tweede) ? 1 - o.Fpref : 0.0);
    }
    return o;
}

double NopwVerwVanSector(const TEpuProjectData &root, const TEpuEnergiesectorData &sector)
{
    const TEpuVerwarmingsSysteemData *systeem = VerwarmingVan(root, sector);
    return systeem != nullptr ? OpwekkingVerw(root, *systeem).NopwVerw : 0.0;
}

} // namespace

void BerekenEpuOpwekkingVerw(TEpuProjectData &root)
{
    for (TEpuVerwarmingsSysteemData *systeem : Items(root.GetVerwarmingssystemen())) {
        const TOpwekkingVerw o = OpwekkingVerw(root, *systeem);
        // The pilot flames use 2500 MJ each per year. Step 35 divides this over the sectors by
        // their heated area.
        systeem->SetQhulp(systeem->GetAantalWaakvlammen() * 2500.0);
        systeem->SetAgVerw(o.AgVerw);
        if (TEpuVerwarmingsToestelData *pref = systeem->GetPreferent())
            pref->SetNopwVerw(o.NopwPreferent);
        if (TEpuVerwarmingsToestelData *tweede = systeem->GetNietPreferent())
            tweede->SetNopwVerw(o.NopwNietPreferent);
        systeem->SetNopwVerw(o.NopwVerw);
        systeem->SetFpref(o.Fpref);
        systeem->SetFractieEl(o.FractieEl);
    }
    // A second loop, because all systems must be finished before the sectors copy from them. A
    // sector without a system gets 0 for both and so no value of an earlier run.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        const TEpuVerwarmingsSysteemData *systeem = VerwarmingVan(root, *sector);
        sector->SetNopwVerw(systeem != nullptr ? systeem->GetNopwVerw() : 0.0);
        sector->SetFractieOpwVerwEl(systeem != nullptr ? systeem->GetFractieEl() : 0.0);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 14: the generation efficiency of each cooling system and of the sectors it serves.

double GetEpuNopwKoelToestel(const TEpuProjectData &root, const TEpuKoeltoestelData &toestel)
{
    switch (toestel.GetToestel()) {
    case 1:
        return 4 * kEtaEl;
    case 2: {
        // Absorption on delivered heat: the open version counts the heat as delivered without loss.
        double factor = 1.0;
        const int levering = toestel.GetWarmtelevering();
        // Delivery 1 to 3 counts at 1.1, 5 and up at 0, and the codes 0 and 4 keep 1.0. The open
        // version leaves the factor at 1.0 for every code.
        if (!root.GetOpenVersion() && levering >= 1 && levering <= 3)
            factor = 1.1;
        else if (!root.GetOpenVersion() && levering >= 5)
            factor = 0.0;
        return 0.7 * factor;
    }
    case 3: {
        constexpr std::array<double, 5> kWarmtekracht = {0.57, 0.54, 0.5, 0.44, 0.4};
        // This code counts from 0, unlike the type of a heating appliance, which counts from 1.
        const int wk = toestel.GetWarmtekracht();
        return wk <= 4 ? kWarmtekracht[static_cast<std::size_t>(wk)] : 0.0;
    }
    case 4:
        return 12 * kEtaEl;
    case 5:
        return 5 * kEtaEl;
    case 6:
        // As with heating, the rounded figure is stored in the field it was read from, and stays
        // the same when it is rounded again.
        return EpuRondOmlaag0025(toestel.GetNopwKoel());
    default:
        return 0.0;
    }
}

double TEpuKoelvermogens::VanToestel(int code) const
{
    // Absorption machines on either kind of heat share one capacity. A machine with its own
    // efficiency, code 6, has none and gives 0.
    switch (code) {
    case 1:
        return P1;
    case 2:
    case 3:
        return P23;
    case 4:
        return P4;
    case 5:
        return P5;
    default:
        return 0.0;
    }
}

TEpuKoelvermogens BerekenEpuKoelvermogens(const TEpuProjectData &root)
{
    TEpuKoelvermogens p;
    const TEpuKoelingData *koeling = root.GetKoeling();
    const double ak = root.GetAgKoelTot();
    // Without cooling data or cooled area all capacities stay at the values of a new object; the
    // test also guards the divisions below.
    if (koeling == nullptr || !(ak > 0))
        return p;
    // Each machine's power is rounded up to the series before it is multiplied by the number of
    // machines, so the rounding counts for each machine separately.
    auto som = [](const auto *lijst, auto vermogen) {
        double s = 0.0;
        for (const auto *machine : Items(lijst))
            s += RoundUpToSeries(vermogen(*machine)) * machine->GetAantal();
        return s;
    };
    auto vermogen = [](const TEpuMachineVermogenData &m) { return m.GetVermogen(); };
    // All capacities are per m² of the building's cooled area; multiplied by the area of a sector
    // they give its part.
    p.P1 = 4 * som(koeling->GetMachinesCompressie(), vermogen) / ak;
    p.P23 = som(koeling->GetMachinesAbsorptie(), vermogen) / ak;
    p.P4 = 41800 *
           som(koeling->GetMachinesOpslag(), [](const TEpuMachineOpslagData &m) { return m.GetPhiBron(); }) /
           ak;
    p.P5 = 11 * som(koeling->GetMachinesWarmtepomp(), vermogen) / ak;
    return p;
}

double GetEpuAlfaKoelKlasse(double x)
{
    constexpr std::array<std::pair<double, double>, 5> kKlassen = {
        {{0.0, 0.0}, {0.1, 0.1}, {0.2, 0.2}, {0.3, 0.5}, {0.5, 0.8}}};
    // The bounds are exclusive, so a share of exactly 0 lies in the second class and gives 0.1. A
    // share of 0.25 gives 0.5, and from 0.5 on it is 1.
    return KlasseWaarde(x, kKlassen, 1.0);
}

double GetEpuNopwCombinatie(double nopwNiet, double nopwPref, double alfa)
{
    // A machine without efficiency drops out of the sum, so the other's share stands for the whole.
    double g = 0.0;
    if (!EpuOngeveerNul(nopwPref))
        g += alfa / nopwPref;
    // The result is a harmonic mean by share: alfa 0.8 at 2.0 and the rest at 0.8 give 1 / (0.4 +
    // 0.25) = 1.54. If both efficiencies are 0 the result is 0.
    if (!EpuOngeveerNul(nopwNiet))
        g += (1 - alfa) / nopwNiet;
    return EpuOngeveerNul(g) ? 0.0 : RoundDecimals(2, 1 / g);
}

namespace {

bool IsElektrisch(const TEpuKoeltoestelData &toestel)
{
    // The three codes whose efficiency is a multiple of kEtaEl.
    const int code = toestel.GetToestel();
    return code == 1 || code == 4 || code == 5;
}

bool IsAbsorptie(int code)
{
    return code == 2 || code == 3;
}

void BerekenEpuOpwekkingKoelSysteem(const TEpuProjectData &root, const TEpuKoelvermogens &vermogens,
                                    TEpuKoelsysteemData &systeem,
                                    const std::vector<TEpuEnergiesectorData *> &sectoren)
{
    TEpuKoeltoestelData *eerste = systeem.GetEersteToestel();
    TEpuKoeltoestelData *tweede = systeem.GetTweedeToestel();
    // A system needs both machine objects, even if the second has code 0. Without one of them the
    // sectors keep the zeros that the caller has set.
    if (eerste == nullptr || tweede == nullptr)
        return;
    double agKoel = 0.0;
    for (const TEpuEnergiesectorData *sector : sectoren)
        agKoel += sector->GetAgKoel();
    systeem.SetAgKoel(agKoel);
    // The second machine is cleared before its efficiency is looked up, and the number of machines
    // follows from what is left: code 0 means there is no second one.
    tweede->SetToestel(static_cast<uint8_t>(TweedeKoeltoestel(systeem)));
    eerste->SetNopwKoel(GetEpuNopwKoelToestel(root, *eerste));
    tweede->SetNopwKoel(GetEpuNopwKoelToestel(root, *tweede));
    systeem.SetMeerdereToestellen(tweede->GetToestel() != 0);

    // With one machine the sector simply takes its efficiency, and AlfaKoel is 1 so that the CO2
    // split books everything on it.
    if (!systeem.GetMeerdereToestellen()) {
        systeem.SetNopwKoel(eerste->GetNopwKoel());
        systeem.SetAlfaKoel(1);
        for (TEpuEnergiesectorData *sector : sectoren) {
            sector->SetNopwKoel(eerste->GetNopwKoel());
            sector->SetFractieOpwKoelEl(IsElektrisch(*eerste) ? 1.0 : 0.0);
        }
        return;
    }

    // An absorption machine beside a compression machine always runs first; otherwise the better one.
    const int c1 = eerste->GetToestel();
    const int c2 = tweede->GetToestel();
    // The machine with the higher efficiency is preferred, and on a tie the first. The fixed rule
    // for an absorption machine beside a compression machine overrules this.
    bool tweedePreferent = tweede->GetNopwKoel() > eerste->GetNopwKoel();
    if (IsAbsorptie(c2) && c1 == 1)
        tweedePreferent = true;
    else if (IsAbsorptie(c1) && c2 == 1)
        tweedePreferent = false;
    const TEpuKoeltoestelData &pref = tweedePreferent ? *tweede : *eerste;
    const TEpuKoeltoestelData &niet = tweedePreferent ? *eerste : *tweede;
    const double nPref = pref.GetNopwKoel();
    const double nNiet = niet.GetNopwKoel();
    // The capacities are per m² of the building, so they serve for the whole system as well as for
    // each sector.
    const double pPref = vermogens.VanToestel(pref.GetToestel());
    const double pNiet = vermogens.VanToestel(niet.GetToestel());
    // The class of the preferred machine's share of the capacity over a cooled area.
    auto alfa = [&](double ag) {
        // The area cancels out of the quotient, but an area of 0 makes the sum 0 and skips the
        // division. The share is then 0, which GetEpuAlfaKoelKlasse turns into 0.1.
        double x = (pNiet + pPref) * ag;
        if (EpuPositief(x))
            x = pPref * ag / x;
        return GetEpuAlfaKoelKlasse(x);
    };
    // The system's own share and efficiency use the area of all its sectors; the loop below gives
    // each sector its own.
    systeem.SetAlfaKoel(alfa(agKoel));
    systeem.SetNopwKoel(GetEpuNopwCombinatie(nNiet, nPref, systeem.GetAlfaKoel()));
    for (TEpuEnergiesectorData *sector : sectoren) {
        const double a = alfa(sector->GetAgKoel());
        sector->SetNopwKoel(GetEpuNopwCombinatie(nNiet, nPref, a));
        // Two machines that use no electricity keep the 0 that every sector starts this run with.
        if (IsElektrisch(pref) && IsElektrisch(niet))
            sector->SetFractieOpwKoelEl(1);
        else if (!IsElektrisch(pref) && IsElektrisch(niet))
            sector->SetFractieOpwKoelEl(1 - a);
        else if (IsElektrisch(pref) && !IsElektrisch(niet))
            sector->SetFractieOpwKoelEl(a);
    }
}

} // namespace

void BerekenEpuOpwekkingKoel(TEpuProjectData &root)
{
    // The capacities belong to the building and not to one system, so they are worked out once for
    // all of them.
    const TEpuKoelvermogens vermogens = BerekenEpuKoelvermogens(root);
    const std::vector<TEpuEnergiesectorData *> alle = AlleSectoren(root);
    // Every sector starts from nothing, so a sector that no system serves, or one served by machines that use
    // no electricity, never keeps a value of an earlier run.
    for (TEpuEnergiesectorData *sector : alle) {
        sector->SetNopwKoel(0);
        sector->SetFractieOpwKoelEl(0);
    }
    const TEpuKoelingData *koeling = root.GetKoeling();
    for (TEpuKoelsysteemData *systeem : Items(koeling != nullptr ? koeling->GetKoelmachines() : nullptr)) {
        std::vector<TEpuEnergiesectorData *> sectoren;
        std::copy_if(
            alle.begin(), alle.end(), std::back_inserter(sectoren),
            [&](const TEpuEnergiesectorData *s) { return s->GetRefKoeling() == ReferentieVan(*systeem); });
        BerekenEpuOpwekkingKoelSysteem(root, vermogens, *systeem, sectoren);
    }
}

// =========================================================================================================
// Steps 15 to 31: humidification, fans and pumps, the internal gains, and the monthly cold and heat demand of
// each sector with its utilisation factors and the variant of cold charging.

namespace {

// The mechanical specific rate of a sector's ventilation and the sector's heated area, the fan-power base.
double LuchtVolume(const TEpuEnergiesectorData &sector)
{
    // The uncontrolled mechanical rate is used, so the fixed fan power does not depend on the
    // outside-air control.
    const TEpuVentilatieData *v = sector.GetVentilatie();
    return v != nullptr ? v->GetUvM() * sector.GetAgVerw() : 0.0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Step 15: the humidification of each sector.

void BerekenEpuBevochtiging(TEpuProjectData &root)
{
    double totaal = 0.0;
    VoorElkeSector(root, [&](const TEpuKlimatiseringssysteemData &systeem, TEpuEnergiesectorData &sector,
                             const TFuncties &functies) {
        // The driest function decides how far the air is humidified.
        double x = 0.0;
        // An Xh of 0 or below means that a function asks for no humidification; it is passed over
        // and does not count as the smallest.
        for (const TEpuGebouwfunctieData *functie : functies) {
            if (functie->GetXh() > 0 && (x == 0.0 || functie->GetXh() < x))
                x = functie->GetXh();
        }
        // Only a mechanical supply can carry the moisture.
        if (systeem.GetKeuzeLuchttoevoer() == 0)
            sector.SetRefBevochtiging(0);
        // An area that is missing or larger than the sector becomes the whole heated area, and the
        // correction stays in the tree. It happens whether or not there is a humidifier.
        if (EpuOngeveerNul(sector.GetAgBev()) || sector.GetAgBev() > sector.GetAgVerw())
            sector.SetAgBev(sector.GetAgVerw());

        TEpuBevochtigingsSysteemData *bevochtiger =
            sector.GetRefBevochtiging() >= 1 ? BevochtigingVan(root, sector) : nullptr;
        // Without a humidifier the results are cleared, so a sector that lost its own does not
        // keep old energy.
        if (bevochtiger == nullptr) {
            sector.SetXh(0);
            sector.SetQvBev(0);
            sector.SetQprimBev(0);
            return;
        }
        // The types 0 and 1 get a fixed efficiency that is stored in the system; type 4 keeps the
        // one it has. The other types use the heating efficiency of the sector, which is why step
        // 13 comes first.
        const int type = bevochtiger->GetTypeBevochtiging();
        if (type == 0)
            bevochtiger->SetNopwBev(kEtaEl); // electric
        else if (type == 1)
            bevochtiger->SetNopwBev(0.65);
        // Other types than these take their heat from the sector's heating.
        const double eta =
            type == 0 || type == 1 || type == 4 ? bevochtiger->GetNopwBev() : sector.GetNopwVerw();
        // Heat per unit of moisture, after the efficiency; an efficiency of 0 gives no energy.
        const double t = eta > 0 ? bevochtiger->GetAVocht() / eta : 0.0;
        const TEpuVentilatieData *v = sector.GetVentilatie();
        sector.SetXh(x);
        // The flow is the controlled mechanical rate from step 12 over the humidified area, so
        // natural air and infiltration carry no moisture.
        sector.SetQvBev((v != nullptr ? v->GetUvME() : 0.0) * sector.GetAgBev());
        sector.SetQprimBev((v != nullptr ? v->GetFvent() : 0.0) * t * sector.GetQvBev() * x);
        totaal += sector.GetQprimBev();
    });
    if (TEpuResultatenData *resultaten = root.GetResultaten())
        resultaten->SetQprimBev(totaal);
}

// ---------------------------------------------------------------------------------------------------------
// Step 16: the fans, by the fixed power of the air systems or the measured fans, whichever is smaller.

namespace {

// The control factor of a fan by its flow control; a fan of an air-cooled system runs at part load more.
double FRegelVentilator(int regeling, bool luchtkoeling)
{
    // The control choices fall in pairs: 0 and 1 give the highest of the reduced factors, 2 a
    // lower one, and 3 and 4 none at all. An unknown code gives 0, which takes the fan out of the
    // sum.
    switch (regeling) {
    case 0:
    case 1:
        return luchtkoeling ? 0.65 : 0.75;
    case 2:
        return luchtkoeling ? 0.5 : 0.65;
    case 3:
    case 4:
        return 1.0;
    default:
        return 0.0;
    }
}

// The electric power [W] the motor draws from its working values.
double ElektrischVermogen(const TEpuVentilatorData &ventilator)
{
    // A motor of choice 0 draws voltage times current; the others also multiply by Ewerk, the
    // power factor of alternating current. An unknown choice gives 0 and so no measured
    // efficiency.
    const double ui = ventilator.GetUwerk() * ventilator.GetIwerk();
    switch (ventilator.GetMotorkeuze()) {
    case 0:
        return ui;
    case 1:
        return ui * ventilator.GetEwerk();
    case 2:
        return std::sqrt(3.0) * ui * ventilator.GetEwerk(); // three-phase
    default:
        return 0.0;
    }
}

// Hours of a year times 3.6: kW of fan power into MJ per year.
constexpr double kMJPerKWJaar = 31536;

} // namespace

void BerekenEpuVentilatoren(TEpuProjectData &root)
{
    TEpuVentilatorenData *ventilatoren = root.GetVentilatoren();
    const TEpuKlimatiseringssystemenData *systemen = root.GetKlimatiseringssystemen();
    const bool werkelijk =
        ventilatoren != nullptr && ventilatoren->GetVentilatorBepaling() == vbEpuRendmentWerkelijk;
    double somVentilatoren = 0.0;
    // Each fan gets its efficiency and adds its electric power, which is the mechanical power
    // times number and control, divided by the efficiency.
    for (TEpuVentilatorData *ventilator : Items(ventilatoren)) {
        const TEpuKlimatiseringssysteemData *systeem =
            systemen != nullptr ? systemen->GetItemsRef(ventilator->GetRefKlimSysteem()) : nullptr;
        // Without cooling, or with a system that cannot be found, the fan counts as one of a
        // system that is not cooled by air.
        const bool luchtkoeling =
            systeem != nullptr && systeem->GetKoelingAanwezig() && systeem->GetKeuzeKoudetransport() == 2;
        ventilator->SetFRegel(FRegelVentilator(ventilator->GetRegelingDebiet(), luchtkoeling));
        double forfaitair = GetNelmForfaitair(ventilator->GetVermogen());
        const double pel = ElektrischVermogen(*ventilator);
        // Mechanical power in kW against drawn power in W: 1.5 kW at 2500 W is 0.6 before
        // rounding. Without a drawn power there is no measured efficiency.
        double gemeten = EpuPositief(pel) ? RoundDownRendement(ventilator->GetVermogen() * 1000 / pel) : 0.0;
        double nelm = 0.0;
        // A fan whose number is below 1 has no efficiency and does not enter the sum. With the
        // actual method the better of the two efficiencies counts, so a measurement cannot make a
        // fan worse than the fixed figure.
        if (ventilator->GetAantal() < 1)
            forfaitair = gemeten = 0.0;
        else
            nelm = werkelijk ? std::max(forfaitair, gemeten) : forfaitair;
        ventilator->SetNelmForfaitair(forfaitair);
        ventilator->SetNelmWerkelijk(gemeten);
        ventilator->SetNelm(nelm);
        if (EpuPositief(nelm))
            somVentilatoren +=
                ventilator->GetFRegel() * ventilator->GetVermogen() * ventilator->GetAantal() / nelm;
    }

    const std::vector<TEpuEnergiesectorData *> sectoren = AlleSectoren(root);
    double forfaitair = 0.0;
    double volume = 0.0;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        for (const TEpuEnergiesectorData *sector : Sectoren(*systeem)) {
            // The fixed power follows from the air volume of the sectors, and the volume alone
            // serves to split off the dwellings.
            forfaitair += systeem->GetCsys() * LuchtVolume(*sector);
            volume += LuchtVolume(*sector);
        }
    }
    forfaitair *= 0.001;
    // The fans also serve the ventilated dwellings of the building; only the utility part counts.
    const TEpuWoongebouwData *woon = root.GetWoongebouw();
    // The utility share of the air: a volume of 445 with 100 m² of ventilated dwellings gives 445
    // / (445 + 55) = 0.89. Without dwellings it is 1, and without volume 0.
    const double d = EpuDeel(volume, volume + 0.55 * (woon != nullptr ? woon->GetAgWoonVent() : 0.0));
    const double gemeten = RoundUpToSeries(0.8 * d * somVentilatoren);

    // k: which power counts, 0 none, 1 the fixed, 2 the measured one.
    double peff = 0.0;
    int k = 0;
    // The smaller of the two powers counts, but a power of about 0 is taken as not known and
    // leaves the choice to the other. With 5 kW fixed and 4 kW measured, peff is 4 and k is 2.
    const bool vast = ventilatoren == nullptr || ventilatoren->GetVentilatorBepaling() == vbEpuForfaitair;
    if (vast || EpuOngeveerNul(gemeten)) {
        peff = forfaitair;
        k = forfaitair > 0 ? 1 : 0;
    } else if (EpuOngeveerNul(forfaitair)) {
        peff = gemeten;
        k = gemeten > 0 ? 2 : 0;
    } else if (forfaitair < gemeten) {
        peff = forfaitair;
        k = 1;
    } else {
        peff = gemeten;
        k = 2;
    }
    const double fVentTot = ventilatoren != nullptr ? ventilatoren->GetFVentTot() : 0.0;
    if (ventilatoren != nullptr) {
        ventilatoren->SetPeffForfaitair(forfaitair);
        ventilatoren->SetPeffWerkelijk(gemeten);
        ventilatoren->SetPeff(peff);
        // The yearly energy of the chosen power: the building's ventilation factor from step 6
        // reduces the running hours, and kEtaEl makes it primary energy.
        ventilatoren->SetQprimVent(fVentTot * peff * kMJPerKWJaar / kEtaEl);
    }
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        for (TEpuEnergiesectorData *sector : Sectoren(*systeem)) {
            // Divides the chosen power over the sectors in proportion to their fixed power, so the
            // parts add up to peff. With k at 0 the sectors get 0.
            const double p = systeem->GetCsys() * LuchtVolume(*sector) / 1000;
            double aandeel = 0.0;
            if (k == 1)
                aandeel = p;
            else if (k == 2)
                aandeel = EpuDeel(p, forfaitair) * gemeten;
            sector->SetQprimVent(kMJPerKWJaar * aandeel * fVentTot / kEtaEl);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 17: the circulation pumps of heating and cooling.

void BerekenEpuPompen(TEpuProjectData &root)
{
    // The cooling pumps depend on two things: cooling must be present, and its cold must be
    // carried by water.
    bool warm = false, koel = false, ergensKoeling = false;
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        // Heat and cold carried by water need pumps; carried by air they do not.
        warm = warm || systeem->GetKeuzeWarmtetransport() < 2;
        koel = koel || (systeem->GetKoelingAanwezig() && systeem->GetKeuzeKoudetransport() < 2);
        ergensKoeling = ergensKoeling || systeem->GetKoelingAanwezig();
    }
    TEpuPompenData *pompen = root.GetPompen();
    if (pompen == nullptr)
        return;
    // Sets the mark when the systems need pumps but does not clear it, so pumps that were entered
    // by hand stay. For cooling the mark is cleared below if no system cools.
    if (warm)
        pompen->SetPompenWarmAanwezig(true);
    if (koel)
        pompen->SetPompenKoelAanwezig(true);
    if (!ergensKoeling) {
        pompen->SetPompenKoelAanwezig(false);
        pompen->SetKoelAutomatisch(false);
    }
    // Pumps that run all the time count fully, automatic ones for half, and missing ones not at
    // all.
    auto regeling = [](bool aanwezig, bool automatisch) {
        return aanwezig ? (automatisch ? 0.5 : 1.0) : 0.0;
    };
    pompen->SetFRegelVerw(regeling(pompen->GetPompenWarmAanwezig(), pompen->GetWarmAutomatisch()));
    pompen->SetFRegelKoel(regeling(pompen->GetPompenKoelAanwezig(), pompen->GetKoelAutomatisch()));
    // Electric energy in proportion to the heated and cooled areas, without the residential part,
    // turned into primary energy.
    pompen->SetQprimPomp(
        (root.GetAgVerw() * 8 * pompen->GetFRegelVerw() + root.GetAgKoel() * 8 * pompen->GetFRegelKoel()) /
        kEtaEl);
}

// ---------------------------------------------------------------------------------------------------------
// Step 18: the internal gains of each sector, per month.

void BerekenEpuInterneWarmte(TEpuProjectData &root)
{
    const TEpuVentilatorenData *ventilatoren = root.GetVentilatoren();
    // Recognises the choice of step 16 by its result: the power in use equals the fixed one. This
    // decides about the fan heat of a supply-only system.
    const bool vastVermogen = ventilatoren != nullptr &&
                              SameWithin(ventilatoren->GetPeff(), ventilatoren->GetPeffForfaitair(), 1e-10);
    const bool werkelijkeVerlichting = root.GetVerlichtingBepaling() == vlbEpuWerkelijk;
    VoorElkeSector(root, [&](const TEpuKlimatiseringssysteemData &systeem, TEpuEnergiesectorData &sector,
                             const TFuncties &functies) {
        const int s = systeem.GetKeuzeLuchttoevoer();
        const int e = systeem.GetKeuzeLuchtafvoer();
        const TEpuVentilatieData *v = sector.GetVentilatie();
        const int buitenlucht = v != nullptr ? v->GetBuitenlucht() : 0;
        // Outside air drawn in at the fan: the fan's heat stays in the supply air.
        const bool buitenluchtBijVentilator = buitenlucht >= 1 && buitenlucht <= 3;
        // The share of the fan energy that ends up as heat in the sector. It stays 0 without
        // mechanical supply, because an exhaust fan gives its heat to the air that leaves.
        double fiVent = 0.0;
        if (s != 0 && e != 0)
            fiVent =
                EpuOngeveerNul(v != nullptr ? v->GetNwtw() : 0.0) && !buitenluchtBijVentilator ? 0.6 : 0.8;
        else if (s != 0)
            fiVent = buitenluchtBijVentilator ? 0.8 : 0.5;
        // Placed after the general choice, because it overrules it: a mechanical supply without
        // exhaust on the fixed power gets 0.3.
        if (s == 1 && e == 0 && vastVermogen)
            fiVent = 0.3;
        sector.SetFiVent(fiVent);
        // Multiplying by kEtaEl turns the primary energy back into electricity, the part that
        // becomes heat, and the division gives a month.
        sector.SetQiVent(sector.GetQprimVent() * fiVent * kEtaEl / 12);

        double pers = 0.0, app = 0.0, oppervlak = 0.0;
        for (const TEpuGebouwfunctieData *functie : functies) {
            pers += functie->GetQiPers() * functie->GetAgVerw();
            app += functie->GetQiApp() * functie->GetAgVerw();
            oppervlak += functie->GetAgVerw();
        }
        sector.SetQiPers(EpuDeel(pers, oppervlak));
        // The open version takes the appliance heat that the caller supplied; the heat of persons
        // still comes from the functions.
        sector.SetQiApp(root.GetOpenVersion() ? sector.GetOpenQiApp() : EpuDeel(app, oppervlak));

        // The fixed lighting method assumes that 0.3 of the energy becomes heat in the room. The
        // actual method looks at the luminaires.
        double fiVl = 0.3;
        if (werkelijkeVerlichting) {
            const TEpuVerlichtingsData *verlichting = sector.GetVerlichting();
            // Luminaires with air extraction carry half their heat out with the exhaust air.
            fiVl = verlichting != nullptr && verlichting->GetArmatuurAfzuiging() ? 0.5 : 1.0;
        }
        sector.SetFiVl(fiVl);
        sector.SetQiVl(sector.GetQprimVl() * fiVl * kEtaEl / 12);

        const double fvent = v != nullptr ? v->GetFvent() : 0.0;
        // The ventilation factor reduces the heat of persons but not that of appliances. The areal
        // gains become MJ per month here, in which lighting and fans already are.
        sector.SetQiKoel((fvent * sector.GetQiPers() + sector.GetQiApp()) * sector.GetAgVerw() * kMJPerMaand +
                         sector.GetQiVl() + sector.GetQiVent());
        // Heating counts on four fifths of the gains that cooling has to deal with.
        sector.SetQiVerw(0.8 * sector.GetQiKoel());
    });
}

// ---------------------------------------------------------------------------------------------------------
// Steps 19 to 24: the monthly cold demand of each sector.

namespace {

// The coefficients of the time-constant factor of heating or cooling, and the pair of a sector that is
// almost all clinical care.
struct TTijdconstante {
    // Heating and cooling differ in which coefficient pair of the functions they read and in the
    // pair for clinical care, so Tijdconstantefactor serves both through this structure.
    double (TEpuGebouwfunctieData::*C1)() const;
    double (TEpuGebouwfunctieData::*C2)() const;
    double C1Klinisch, C2Klinisch;
};

constexpr TTijdconstante kTijdconstanteKoel = {&TEpuGebouwfunctieData::GetC1koel,
                                               &TEpuGebouwfunctieData::GetC2koel, 1.83, 0.012};
constexpr TTijdconstante kTijdconstanteVerw = {&TEpuGebouwfunctieData::GetC1verw,
                                               &TEpuGebouwfunctieData::GetC2verw, 1.46, 0.018};

// The time-constant factor of a sector for a month's transfer coefficient h [W/K]: the function with the
// smallest positive c1 gives the pair; 0 when no function has one.
double Tijdconstantefactor(const TEpuEnergiesectorData &sector, const TFuncties &functies, double h,
                           const TTijdconstante &coefficienten)
{
    const TEpuCapaciteitSectorData *capaciteit = sector.GetCapaciteit();
    // Stays 0 without losses or without capacity data, after which the factor is c1 alone.
    const double tau =
        EpuPositief(h) && capaciteit != nullptr ? capaciteit->GetC() / (h * 3.6) : 0.0; // hours
    // The start values mark a pair that was not found: their sum is far above 100, which the last
    // line turns into 0.
    double c1 = 99999, c2 = 99999;
    double klinisch = 0.0;
    for (const TEpuGebouwfunctieData *functie : functies) {
        const double kandidaat = (functie->*coefficienten.C1)();
        if (kandidaat > 0 && kandidaat < c1) {
            c1 = kandidaat;
            c2 = (functie->*coefficienten.C2)();
        }
        if (functie->GetGebouwfunctie() == kKlinisch)
            klinisch += functie->GetAgVerw();
    }
    // A sector with more than 90 % clinical care takes the fixed pair, whatever its functions
    // supplied. For cooling with a time constant of 50 hours the factor is then 1.83 + 0.012 × 50
    // = 2.43.
    if (klinisch > 0.9 * sector.GetAgVerw()) {
        c1 = coefficienten.C1Klinisch;
        c2 = coefficienten.C2Klinisch;
    }
    return c1 + c2 >= 100 ? 0.0 : c1 + c2 * tau;
}

// The utilisation factor of a month from its ratio (losses to gains for cooling, gains to losses for
// heating) and its time-constant factor a; at a ratio about zero it is `bijNul`.
double Benuttingsfactor(double verhouding, double a, double bijNul)
{
    // At a ratio of 1 the general formula would be 0 / 0, so its limit is returned: a = 2 gives
    // 0.667.
    if (EpuOngeveerEen(verhouding))
        return a / (a + 1);
    if (EpuOngeveerNul(verhouding))
        return bijNul;
    // With a ratio of 0.5 and a = 2 this is (1 - 0.25) / (1 - 0.125) = 0.857. The smaller the
    // ratio, the closer to 1.
    const double factor = (1 - EpuPower(verhouding, a)) / (1 - EpuPower(verhouding, a + 1));
    // A ratio above one to a power too large to hold: the factor has reached its limit.
    return std::isfinite(factor) ? factor : 1 / verhouding;
}

// A month whose ratio exceeds this has no demand.
constexpr double kMaxVerhouding = 2.5;

double HventKoelVan(const TEpuEnergiesectorData &sector)
{
    // A sector without ventilation data has no ventilation loss and still takes part in the
    // calculation.
    const TEpuVentilatieData *v = sector.GetVentilatie();
    return v != nullptr ? v->GetHventKoel() : 0.0;
}

double KoelWinst(const TEpuEnergiesectorData &sector, int m)
{
    // Cooling counts the sun on opaque parts as a gain and leaves out the collector heat.
    // VerwWinst does the reverse: its Qzon holds the collectors, and Qzonnt is missing.
    return sector.GetQzont(m) + sector.GetQiKoel() + sector.GetQzonnt(m);
}

double KoelVerlies(const TEpuEnergiesectorData &sector, int m)
{
    // Measured from 24 °C in both terms, where the heating losses use the temperature of the
    // sector.
    return sector.GetQtrKoel(m) + sector.GetQventKoel(m);
}

double VerwWinst(const TEpuEnergiesectorData &sector, int m)
{
    return sector.GetQzon(m) + sector.GetQiVerw();
}

double VerwVerlies(const TEpuEnergiesectorData &sector, int m)
{
    return sector.GetQtrVerw(m) + sector.GetQventVerw(m);
}

template <class Doe> void VoorElkeSectorEnMaand(const TEpuProjectData &root, Doe doe)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        for (int m = 1; m <= 12; ++m)
            doe(*sector, m);
    }
}

} // namespace

void BerekenEpuAlfaKoel(TEpuProjectData &root)
{
    // The transfer coefficient is that of transmission in the month plus ventilation for cooling,
    // so the factor changes through the year with the ground and the adjacent spaces.
    VoorElkeSector(root, [](const TEpuKlimatiseringssysteemData &, TEpuEnergiesectorData &sector,
                            const TFuncties &functies) {
        for (int m = 1; m <= 12; ++m)
            sector.SetAlfaKoel(m,
                               Tijdconstantefactor(sector, functies, sector.GetHT(m) + HventKoelVan(sector),
                                                   kTijdconstanteKoel));
    });
}

void BerekenEpuLabdaKoel(TEpuProjectData &root)
{
    VoorElkeSectorEnMaand(root, [](TEpuEnergiesectorData &sector, int m) {
        // Losses over gains. A month without gains gets 0, and with that a utilisation factor of 1
        // and no demand, as nothing has to be removed.
        sector.SetLabdaKoel(m, EpuDeel(KoelVerlies(sector, m), KoelWinst(sector, m)));
    });
}

void BerekenEpuNbKoel(TEpuProjectData &root)
{
    VoorElkeSectorEnMaand(root, [](TEpuEnergiesectorData &sector, int m) {
        // For cooling the losses are what is utilised. At a ratio near 0 every bit of loss helps,
        // hence the 1.0 for that case.
        sector.SetNbKoel(m, Benuttingsfactor(sector.GetLabdaKoel(m), sector.GetAlfaKoel(m), 1.0));
    });
}

void BerekenEpuQVerliesKoel(TEpuProjectData &root)
{
    // The part of the losses that really takes away gains; the gains themselves are counted in
    // full in the next step.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root))
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQVerliesKoel,
                   [sector](int m) { return KoelVerlies(*sector, m) * sector->GetNbKoel(m); });
}

void BerekenEpuQWinstKoel(TEpuProjectData &root)
{
    for (TEpuEnergiesectorData *sector : AlleSectoren(root))
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQWinstKoel,
                   [sector](int m) { return KoelWinst(*sector, m); });
}

void BerekenEpuQKoel(TEpuProjectData &root)
{
    // Reads the year-round fields of the two steps before it, month by month.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root)) {
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQKoel, [sector](int m) {
            // Where the losses are more than 2.5 times the gains there is no demand. Below that it
            // is the gain less the utilised loss: 1000 MJ with losses of 500 MJ used for 0.857
            // leaves 571 MJ.
            return sector->GetLabdaKoel(m) > kMaxVerhouding
                       ? 0.0
                       : sector->GetQWinstKoel(m) - sector->GetQVerliesKoel(m);
        });
        // The distribution to the rooms adds a tenth.
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQKoelBehVertrek,
                   [sector](int m) { return 1.1 * sector->GetQKoel(m); });
    }
}

// ---------------------------------------------------------------------------------------------------------
// Step 25: a heat recovery that charges a cold store in winter gives up recovered heat; the sector's
// ventilation loss is then the charging variant's when that is lower over the year.

namespace {

// A charging period: the months whose cold demand the store must hold, and the factors of its temperature.
struct TLaadperiode {
    // A shorter period fills the rest of the six places with zeros, which the loop in
    // BerekenEpuKoudeLaden passes over.
    std::array<int, 6> Maanden; // 0 ends the list
    double E, D;
};

// The first row has no months and so no demand; it gives a fixed 9 °C as an upper limit for the
// charging temperature.
constexpr std::array<TLaadperiode, 7> kLaadperioden = {{
    {{0}, 9, 1},
    {{11, 12, 1, 2, 3, 4}, 26.1, 1.0 / 6},
    {{11, 12, 1, 2, 3}, 17.6, 0.2},
    {{12, 1, 2, 3}, 11.7, 0.25},
    {{12, 1, 2}, 6.7, 1.0 / 3},
    {{1, 2}, 3.7, 0.5},
    {{1}, 1.7, 1},
}};

// The cold the store must deliver for a period's demand [MJ], through the cooling system's efficiency.
double GetEpuKoudeLadenVraag(double koudevraag, double nsys)
{
    // Adds 15 % to the demand before the efficiency. Without an efficiency the store has nothing
    // to deliver.
    return EpuPositief(nsys) ? 1.15 * koudevraag / nsys : 0.0;
}

// The charging temperature [°C] of a period for a store that must deliver `vraag` through a charging
// capacity k.
double GetEpuKoudeLadenTemperatuur(double vraag, double k, const TLaadperiode &periode)
{
    // The more cold is asked for, the higher the result, and k spreads it over the capacity. A
    // store without demand gives E × D: 9 for the first row, 11.7 × 0.25 = 2.9 for the fourth and
    // 1.7 for the last.
    return EpuPositief(k) ? (vraag / k + periode.E) * periode.D : 0.0;
}

} // namespace

double GetEpuKoudeLadenNsys(const TEpuKlimatiseringssysteemData &systeem)
{
    // A system without cooling has no efficiency, and GetEpuKoudeLadenVraag then asks nothing of
    // the store.
    if (!systeem.GetKoelingAanwezig())
        return 0.0;
    const int kt = systeem.GetKeuzeKoudetransport();
    const bool ind = systeem.GetIndividueleRegeling();
    // A fixed efficiency by transport is used, because the real one follows in step 32, after the
    // demands that depend on this step. For example, heat transport 1 with cold transport 1 gives
    // 0.85 with individual control and 0.8 without.
    switch (systeem.GetKeuzeWarmtetransport()) {
    case 0:
    case 1:
        if (kt == 1)
            return ind ? 0.85 : 0.8;
        return kt == 0 || kt == 2 ? 0.85 : 0.0;
    case 2:
        if (kt == 1)
            return ind ? 1.0 : 0.75;
        return kt == 0 || kt == 2 ? 0.6 : 0.0;
    case 3:
        return 0.4;
    case 4:
    case 5:
        return systeem.GetNSysKoel();
    default:
        return 0.0;
    }
}

void BerekenEpuKoudeLaden(TEpuProjectData &root)
{
    for (const TEpuKlimatiseringssysteemData *systeem : Systemen(root)) {
        const double nsys = GetEpuKoudeLadenNsys(*systeem);
        for (TEpuEnergiesectorData *sector : Sectoren(*systeem)) {
            TEpuVentilatieData *v = sector->GetVentilatie();
            // A sector without a cooling system loses the figures of the charging variant. One
            // that has a system but does not charge a store gets zeros for the monthly losses
            // alone.
            const bool koeling = KoelingVan(root, *sector) != nullptr;
            if (!koeling && v != nullptr) {
                v->SetUvVerwM(0);
                v->SetUvVerwN(0);
                v->SetHVentM(0);
                v->SetHVentN(0);
            }
            if (!koeling || v == nullptr || !v->GetKoudeLaden()) {
                // The zeros show that there is no variant; the sector keeps the ventilation loss
                // of step 12.
                for (int m = 0; m <= 12; ++m)
                    sector->SetQventVerwKl(m, 0);
                continue;
            }
            // Splits the heating air flow into the mechanical part, which passes the recovery, and
            // the natural part with the infiltration, which does not. Without recovery the two add
            // up to the flow of step 12.
            v->SetUvVerwM(v->GetUvME() * v->GetFvent());
            v->SetUvVerwN(v->GetUvNVerw() * v->GetFvent() + v->GetUvInf());
            v->SetHVentM(v->GetUvVerwM() * 1.2 * sector->GetAgVerw());
            v->SetHVentN(v->GetUvVerwN() * 1.2 * sector->GetAgVerw());
            // The charging capacity grows with the mechanical flow and the cooled area; with one
            // of them at 0 the charging temperature is 0.
            const double k = v->GetUvME() * v->GetFvent() * sector->GetAgKoel() * 3.156;

            // The store is charged at the lowest temperature any period asks.
            double thetaK = 999999.9;
            for (const TLaadperiode &periode : kLaadperioden) {
                // The cold demand of the period's months, as it leaves the cooling system in step
                // 24.
                double koudevraag = 0.0;
                for (const int maand : periode.Maanden) {
                    if (maand != 0)
                        koudevraag += sector->GetQKoelBehVertrek(maand);
                }
                const double t =
                    GetEpuKoudeLadenTemperatuur(GetEpuKoudeLadenVraag(koudevraag, nsys), k, periode);
                // Keeps the lowest temperature found so far; the start value is far above any
                // result, so the first period always replaces it.
                if (!(t > thetaK))
                    thetaK = t;
            }

            const double ti = sector->GetTi();
            // The recovery reduces the mechanical part just here. While charging, its air is
            // warmed from the store's temperature instead of from the outside temperature.
            const double hm = v->GetHVentM() * (1 - v->GetNwtw());
            const double hn = v->GetHVentN();
            ZetMaanden(*sector, &TEpuEnergiesectorData::SetQventVerwKl, [&](int m) {
                const double dT = std::max(ti - kThetaE[m], 0.0);
                // While the outside air is colder than the store, the recovery charges
                // the store and the supply air enters at the store's temperature.
                if (thetaK >= kThetaE[m])
                    return ((ti - thetaK) * hm + hn * dT) * kMJPerMaand;
                return (hn * dT + dT * hm) * kMJPerMaand;
            });
            // Decided over the whole year and then applied to all months together, index 0
            // included. That makes the two years equal, by which BerekenEpuAlfaVerw recognises the
            // variant.
            if (sector->GetQventVerw(0) > sector->GetQventVerwKl(0)) {
                for (int m = 0; m <= 12; ++m)
                    sector->SetQventVerw(m, sector->GetQventVerwKl(m));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Steps 26 to 31: the monthly heat demand of each sector.

void BerekenEpuAlfaVerw(TEpuProjectData &root)
{
    VoorElkeSector(root, [](const TEpuKlimatiseringssysteemData &, TEpuEnergiesectorData &sector,
                            const TFuncties &functies) {
        const TEpuVentilatieData *v = sector.GetVentilatie();
        double h = 0.0;
        // Without ventilation data just the transmission counts. With it, the coefficient must
        // match the loss that is in force: the split flows for the charging variant, or the single
        // one of step 12.
        if (v != nullptr) {
            // With the charging variant in force the recovery works at its own efficiency again.
            h = SameWithin(sector.GetQventVerw(0), sector.GetQventVerwKl(0), 1e-10)
                    ? (1 - v->GetNwtw()) * v->GetHVentM() + v->GetHVentN()
                    : v->GetHventVerw();
        }
        // HT changes by month while the ventilation coefficient does not, so the time constant is
        // worked out for each month.
        for (int m = 1; m <= 12; ++m)
            sector.SetAlfaVerw(
                m, Tijdconstantefactor(sector, functies, sector.GetHT(m) + h, kTijdconstanteVerw));
    });
}

void BerekenEpuGammaVerw(TEpuProjectData &root)
{
    VoorElkeSectorEnMaand(root, [](TEpuEnergiesectorData &sector, int m) {
        // Gains over losses, the reverse of the ratio for cooling. A month without losses gets 0,
        // and with it no useful gain.
        sector.SetGammaVerw(m, EpuDeel(VerwWinst(sector, m), VerwVerlies(sector, m)));
    });
}

void BerekenEpuNbVerw(TEpuProjectData &root)
{
    VoorElkeSectorEnMaand(root, [](TEpuEnergiesectorData &sector, int m) {
        // For heating the gains are what is utilised. At a ratio of about 0 there is nothing to
        // use, so the factor is 0 there and not 1 as for cooling.
        sector.SetNbVerw(m, Benuttingsfactor(sector.GetGammaVerw(m), sector.GetAlfaVerw(m), 0.0));
    });
}

void BerekenEpuQVerliesVerw(TEpuProjectData &root)
{
    // The losses in full, transmission and ventilation together; the ventilation part may be the
    // lower one that step 25 put in its place.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root))
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQVerliesVerw,
                   [sector](int m) { return VerwVerlies(*sector, m); });
}

void BerekenEpuQWinstVerw(TEpuProjectData &root)
{
    // The useful part of the gains; what exceeds it warms the rooms without saving heat.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root))
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQWinstVerw,
                   [sector](int m) { return VerwWinst(*sector, m) * sector->GetNbVerw(m); });
}

void BerekenEpuQVerw(TEpuProjectData &root)
{
    // The last of the demand steps. Its year at index 0 sets the share of heating in step 32, and
    // step 35 turns the months into primary energy.
    for (TEpuEnergiesectorData *sector : AlleSectoren(root))
        ZetMaanden(*sector, &TEpuEnergiesectorData::SetQVerwBehVertrek, [sector](int m) {
            // No heating in a month warmer outside than inside, nor with far more gain
            // than loss.
            if (sector->GetGammaVerw(m) > kMaxVerhouding || sector->GetTi() < kThetaE[m])
                return 0.0;
            // Losses less useful gains: 1000 MJ of losses with gains of 500 MJ used for 0.857
            // leaves 571 MJ.
            return VerwVerlies(*sector, m) - sector->GetQWinstVerw(m);
        });
}
