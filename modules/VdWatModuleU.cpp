// VdWatModuleU.cpp
#include "modules/VdWatModuleU.h"

#include "catalogue/VdResData.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"

namespace {

// The saving of a kind of taps (KraanTypeList): none for normal taps, the lower share for self-closing
// taps and single-lever mixers, the higher one for flow limiters.
double KraanBesparing(int code, double laag, double hoog)
{
    // Codes 1 and 2 share one rate; code 0 and unknown codes save nothing. With laag 0.1 and hoog
    // 0.3, code 2 gives 0.1 and code 3 gives 0.3.
    if (code == 1 || code == 2)
        return laag;
    if (code == 3)
        return hoog;
    return 0.0;
}

// A working day is a day whose remainder by 7 is 2 or more: 260 days of the 365, day 1 not among them.
bool IsWerkdag(int day)
{
    // Days 7 and 8 give remainders 0 and 1 and are off, days 9 to 13 count. Day 365 gives 1, so 52
    // weeks of five days make the 260 that CalcWater multiplies by; the two have to change
    // together.
    return day % 7 >= 2;
}

} // namespace

TWatModuleU::TWatModuleU(TDataNode *parent) : TWatModule(parent)
{
    // CalcWater and GenRefModule cast the provisions and sanitary nodes to their U classes. A
    // dwelling node in their place would be passed over without a message.
    AddWatKid(std::make_unique<TWatVoorzieningU_UI>(this), 1407);
    AddWatKid(std::make_unique<TWatSanitairU_UI>(this), 1408);
    AddWatKid(std::make_unique<TWatRainU_UI>(this), 1409);
    AddWatKid(std::make_unique<TWatCorrecties_UI>(this), 1410);
}

QString TWatModuleU::ClassName() const
{
    return QStringLiteral("TWatModuleU");
}

TWatVoorziening *TWatModuleU::GetWatVoorz() const
{
    return FirstKidOf<TWatVoorziening>();
}

TWatSanitair *TWatModuleU::GetWatSanitair() const
{
    return FirstKidOf<TWatSanitair>();
}

void TWatModuleU::WriteToStream(IWriter &writer) const
{
    WriteModuleSection(writer);
}

void TWatModuleU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    ReadModuleSection(reader, magicCookie);
}

void TWatModuleU::FillBuilding_PK(const TPKData &) {}

// CalcWater has to run before CalcResult, which publishes the FDVpj it leaves behind. For a hidden
// scenario neither runs, so the posts keep the values of an earlier calculation.
void TWatModuleU::Calculate()
{
    TWatModule::Calculate();
    if (!ParentScenarioVisible())
        return;
    CalcWater();
    CalcResult();
}

void TWatModuleU::CalcWater()
{
    const double personen = GetNpers();
    const auto *sanitair = dynamic_cast<const TWatSanitairU *>(GetWatSanitair());
    const auto *voorz = dynamic_cast<const TWatVoorzieningU *>(GetWatVoorz());
    const TWatRain *rain = GetWatRain();
    const TGebruiksFunctie *functie = GetGebruiksFunctie();
    const bool gezondheidszorg = functie && functie->GetID() == gfGezondheid;

    // Posts per employee and working day.
    FDVrod = 4.0 * personen;
    // Health care counts ten times the usual: 10 employees give 350 litres a day instead of 35.
    // Without a functie the ordinary 3.5 applies.
    FDVrpd = (gezondheidszorg ? 35.0 : 3.5) * personen;
    FDVrld = 0.0;
    FDVrkd = 0.0;
    FDVrsd = 0.0;
    FDVrbd = 0.0;
    // Without a provisions node, or with a cooking code other than 0 and 1, a post stays at the
    // zero set above and so never carries over from an earlier run.
    if (voorz) {
        if (voorz->GetKookVoorz() == 0)
            FDVrkd = 19.0 * personen;
        else if (voorz->GetKookVoorz() == 1)
            FDVrkd = 4.0 * personen;
        if (voorz->GetSportVoorz())
            FDVrsd = 3.0 * personen;
        if (voorz->GetBesproeiing())
            FDVrbd = 5.0 * personen;
    }
    FDVrtd = 16.5 * personen;
    FDVrd = FDVrod + FDVrpd + FDVrld + FDVrkd + FDVrsd + FDVrbd + FDVrtd;
    // The factor turns litres per day into m³ per year: 240 litres a day gives 48 m³. This is the
    // use before savings; FDVpj applies the same factor after them.
    FDVrj = 0.2 * FDVrd;

    // Savings by water-saving toilets, taps and showers.
    FDBtd = FDBktd = FDBkkd = FDBksd = FDBdd = 0.0;
    if (sanitair) {
        const double aandelen = sanitair->GetPerc6liter() + sanitair->GetPercSpOndbreking() +
                                sanitair->GetPercUrinoir() + sanitair->GetPerc4liter() +
                                sanitair->GetPercCompost();
        // The shares are percentages, hence the division by 100. For 10 employees, 20 % urinals
        // save 0.7 times 20 times 165 / 100 = 23.1 litres a day. The share not covered by these
        // five kinds earns no saving.
        if (aandelen != 0.0)
            FDBtd = (0.34 * sanitair->GetPerc6liter() + 0.4 * sanitair->GetPercSpOndbreking() +
                     0.7 * sanitair->GetPercUrinoir() + 0.56 * sanitair->GetPerc4liter() +
                     sanitair->GetPercCompost()) *
                    FDVrtd / 100.0;
        FDBktd = KraanBesparing(sanitair->GetXKraanToilet(), 0.1, 0.3) * FDVrpd;
        FDBkkd = KraanBesparing(sanitair->GetXKraanKookvoorz(), 0.05, 0.15) * FDVrkd;
        FDBksd = KraanBesparing(sanitair->GetXKraanSportvoorz(), 0.02, 0.06) * FDVrsd;
        // Showers and sports taps both save on FDVrsd, at most 0.24 and 0.06 of it, so together
        // they stay below the post. FDBdd is kept out of FDBkd and subtracted on its own in FDVpj.
        if (sanitair->GetXDouches() == 1)
            FDBdd = 0.08 * FDVrsd;
        else if (sanitair->GetXDouches() == 2)
            FDBdd = 0.24 * FDVrsd;
    }
    FDBkd = FDBktd + FDBksd + FDBkkd;

    // What rainwater may replace: toilet flushing after the toilet saving, and sprinkling.
    const bool regenWater = rain && rain->GetGebrRegenWater();
    // Both uses depend on the main switch, so answers left on in the node count for nothing while
    // rainwater is off. GenRefModule relies on this when it clears that switch alone.
    const bool toilet = regenWater && rain->GetGebrRegenWToilet();
    const bool besproeiing = regenWater && rain->GetGebrRegenWTuin();
    FRVNd = (toilet ? FDVrtd - FDBtd : 0.0) + (besproeiing ? FDVrbd : 0.0);
    // With 10 employees and 165 litres of flushing this is 260 times 165 times 0.8 / 10 = 3432,
    // equal to 260 working days of the 13.2 litres the lambda below returns. The 0.8 must
    // therefore be the same in both.
    FRVjp = personen == 0.0 ? 0.0 : 260.0 * FRVNd * 0.8 / personen;

    CalcRegenTank(personen, FRVNd, FRVjp, [this, personen](int day) {
        return personen != 0.0 && IsWerkdag(day) ? 0.8 * FRVNd / personen : 0.0;
    });

    FDBstd = toilet ? FDVrtd - FDBtd : 0.0;
    FDBsbd = besproeiing ? FDVrbd : 0.0;
    // FNd and FIR are inherited and read only after CalcRegenTank. FNd acts as a fraction here: at
    // 0.5, 165 litres of flushing spare 82.5 litres of drinking water.
    FDBsrd = regenWater ? (FDBstd + FDBsbd) * FNd : 0.0;
    FIRw = regenWater ? FIR / 1000.0 : 0.0;

    // The toilet saving was already taken out of FDBstd, so subtracting both does not count the
    // same flush twice.
    FDVpj = (FDVrd - FDBtd - FDBkd - FDBdd - FDBsrd) * 0.2;
}

void TWatModuleU::CalcResult()
{
    auto *result = ResultDataAs<TResultDataWatGeb>();
    if (!result)
        return;
    result->SetDescription(GetParent() ? GetParent()->GetDescription() : QString());
    const double personen = GetNpers();
    // The 5 undoes the 0.2 in FDVpj: 48 m³ for 10 employees comes back as 24 litres each. The
    // correction lowers jaar but not this figure.
    FDVpwd = personen == 0.0 ? 0.0 : FDVpj * 5.0 / personen;
    const TWatCorrecties *correctie = GetWatCorrectie();
    const double jaar = FDVpj - (correctie ? correctie->GetCorrDrinkWater() : 0.0);
    result->SetPersCnt(result->GetHHCnt() == 0 ? 0.0 : personen / result->GetHHCnt());
    result->SetDWGpppd(FDVpwd);
    result->SetDWGpjaar(jaar);
}

void TWatModuleU::GenRefModule(const TRefInvoerFields &fields, double urinoir)
{
    if (auto *voorz = dynamic_cast<TWatVoorzieningU *>(GetWatVoorz())) {
        voorz->SetKookVoorz(fields.GetKookvrzU());
        voorz->SetSportVoorz(false);
        voorz->SetBesproeiing(false);
    }
    if (auto *sanitair = dynamic_cast<TWatSanitairU *>(GetWatSanitair())) {
        sanitair->SetXKraanToilet(0);
        sanitair->SetXKraanKookvoorz(0);
        sanitair->SetXKraanSportvoorz(0);
        sanitair->SetXDouches(0);
        sanitair->SetPerc6liter(0.0);
        sanitair->SetPercSpOndbreking(0.0);
        // With the other shares at zero, GetPerc9liter returns 100 less urinoir. The 20 passed for
        // two of the school types saves 14 % of the toilet post.
        sanitair->SetPercUrinoir(urinoir);
        sanitair->SetPerc4liter(0.0);
        sanitair->SetPercCompost(0.0);
    }
    // Only the use is switched off: the areas and the other answers stay as the design had them.
    if (TWatRain *rain = GetWatRain())
        rain->SetGebrRegenWater(false);
    if (TWatCorrecties *correctie = GetWatCorrectie())
        correctie->SetCorrDrinkWater(0.0);
}

void TWatModuleU::GenRefModuleKantoor(const TRefInvoerFields &fields)
{
    GenRefModule(fields, 0.0);
}

void TWatModuleU::GenRefModuleSchoolBasis(const TRefInvoerFields &fields)
{
    GenRefModule(fields, 0.0);
}

void TWatModuleU::GenRefModuleGezondh(const TRefInvoerFields &fields)
{
    GenRefModule(fields, 0.0);
}

void TWatModuleU::GenRefModuleSchoolMiddel(const TRefInvoerFields &fields)
{
    GenRefModule(fields, 20.0);
}

void TWatModuleU::GenRefModuleSchoolHoger(const TRefInvoerFields &fields)
{
    GenRefModule(fields, 20.0);
}

// ---- TWatModuleU_UI -------------------------------------------------------------------------------------

TWatModuleU_UI::TWatModuleU_UI(TDataNode *parent) : TWatModuleU(parent)
{
    SetVisible(false);
    SetCanChangeDescription(false);
    SetHelpContext(1406);
}

bool TWatModuleU_UI::ReadForm()
{
    return true;
}

void TWatModuleU_UI::FillForm()
{
    TWatModuleU::FillForm();
}
