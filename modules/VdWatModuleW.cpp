// VdWatModuleW.cpp
#include "modules/VdWatModuleW.h"

#include "catalogue/VdResData.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"
#include "modules/VdWatSanitair.h"
#include "modules/VdWatVoorz.h"

#include <algorithm>

namespace {

// Flow of a tap class in dm³/min by its code; another code leaves the post's base figure unmultiplied.
double KraanStroom(int code, double klasseZ, int codeZ)
{
    if (code == 0)
        return 11.5;
    if (code == 1)
        return 8.7;
    // The third class has its own code for each tap: 2, 3 and 4 in the calls of CalcWater. Code 3
    // for the washbasin therefore falls through to 1.0 and gives 0.5888 litres, where code 2 gives
    // 0.5888 times 5.2 = 3.06.
    if (code == codeZ)
        return klasseZ;
    return 1.0;
}

} // namespace

TWatModuleW::TWatModuleW(TDataNode *parent) : TWatModule(parent)
{
    // The calculation finds these nodes by class and casts them to the W variants; a utility node
    // here would be ignored and its fittings or appliances would count as zero.
    AddWatKid(std::make_unique<TWatVoorzieningW_UI>(this), 1402);
    AddWatKid(std::make_unique<TWatSanitairW_UI>(this), 1403);
    AddWatKid(std::make_unique<TWatRainW_UI>(this), 1404);
    AddWatKid(std::make_unique<TWatCorrecties_UI>(this), 1405);
}

QString TWatModuleW::ClassName() const
{
    return QStringLiteral("TWatModuleW");
}

TWatVoorziening *TWatModuleW::GetWatVoorz() const
{
    return FirstKidOf<TWatVoorziening>();
}

TWatSanitair *TWatModuleW::GetWatSanitair() const
{
    return FirstKidOf<TWatSanitair>();
}

void TWatModuleW::WriteToStream(IWriter &writer) const
{
    WriteModuleSection(writer);
}

void TWatModuleW::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    ReadModuleSection(reader, magicCookie);
}

// CalcResult needs the FWPC and FDVpj that CalcWater has just set, so the order is fixed. A hidden
// scenario skips both and leaves the earlier posts standing.
void TWatModuleW::Calculate()
{
    TWatModule::Calculate();
    if (!ParentScenarioVisible())
        return;
    CalcWater();
    CalcResult();
}

void TWatModuleW::CalcWater()
{
    const double personen = GetNpers();
    const auto *sanitair = dynamic_cast<const TWatSanitairW *>(GetWatSanitair());
    const auto *voorz = dynamic_cast<const TWatVoorzieningW *>(GetWatVoorz());
    const TWatRain *rain = GetWatRain();

    // Fittings, litres per person per day.
    FObjTd = FObjWkd = FObjAkd = FObjDkd = FObjOd = FObjBd = FObjDpd = 0.0;
    if (sanitair) {
        // The factor multiplies the litres per flush below. A 9 litre toilet uses 54 litres per
        // person per day, or 31.5 with the flush interrupter.
        const double spoelFactor = sanitair->GetSpoelOndBreker() ? 3.5 : 6.0;
        switch (sanitair->GetTypeToilet()) {
        case 0:
            FObjTd = spoelFactor * 9.0;
            break;
        case 1:
            FObjTd = spoelFactor * 7.0;
            break;
        case 2:
            FObjTd = spoelFactor * 4.0;
            break;
        default: // a compost toilet, or an unknown type, flushes nothing
            FObjTd = 0.0;
            break;
        }
        FObjWkd = 0.5888 * KraanStroom(sanitair->GetTypeKraanWasT(), 5.2, 2);
        FObjAkd = 1.764 * KraanStroom(sanitair->GetTypeKraanAanr(), 5.2, 3);
        FObjDkd = 5.796 * KraanStroom(sanitair->GetTypeKraanDouc(), 6.9, 4);
        // Each metre of kitchen pipe adds about 0.528 litres and each metre of bathroom pipe about
        // 0.147. The apartment's 7.5 and 6 metres together give 4.84 litres.
        FObjOd = sanitair->GetLeidLengBad() * 0.1327 * 1.6 * 0.69 +
                 sanitair->GetLeidLengAanr() * 0.0785 * 1.6 * 4.2;
        if (sanitair->GetBadAanwezig())
            FObjBd = 16.9;
        if (sanitair->GetDouchPanAanw())
            FObjDpd = sanitair->GetVolumeStroom() * 5.0 * 0.15;
    }
    FlpppdNorm = 123.7;
    FlpppdObjd = FObjTd + FObjWkd + FObjAkd + FObjDkd + FObjOd + FObjBd + FObjDpd;
    // Only fittings enter the coefficient; persons, appliances and rainwater leave it alone. The
    // reference apartment has 54 + 6.77 + 20.29 + 66.65 + 4.84 = 152.55 litres, so its WPC is
    // about 1.23. Without a sanitary node it is 0.
    FWPC = FlpppdObjd / FlpppdNorm;
    FObjd = FlpppdObjd * personen;

    // Appliances and the outside tap.
    FDVwmd = FDVawmd = FDVgkd = 0.0;
    if (voorz) {
        if (voorz->GetTypeWasMach() == 0)
            FDVwmd = 14.445;
        else if (voorz->GetTypeWasMach() == 1)
            FDVwmd = 23.436;
        // The type counts only when a dishwasher is present, so the type 1 that GenRefModule sets
        // beside an absent one adds nothing.
        if (voorz->GetAfwasMach()) {
            if (voorz->GetTypeAfwasMach() == 0)
                FDVawmd = 4.324;
            else if (voorz->GetTypeAfwasMach() == 1)
                FDVawmd = 5.428;
        }
        if (voorz->GetGevelKraan())
            FDVgkd = 4.1;
    }
    FDVaanvd = (FDVwmd + FDVawmd + FDVgkd) * personen;

    // What rainwater may replace: toilet flushing and the garden tap.
    const bool regenWater = rain && rain->GetGebrRegenWater();
    const bool toilet = regenWater && rain->GetGebrRegenWToilet();
    const bool tuin = regenWater && rain->GetGebrRegenWTuin();
    // This demand is per person, unlike the whole-building one of the utility module. A 54 litre
    // toilet post plus the outside tap gives 58.1 litres a day.
    FRVNd = (toilet ? FObjTd : 0.0) + (tuin ? FDVgkd : 0.0);
    FRVjp = personen == 0.0 ? 0.0 : 365.0 * FRVNd;

    // The demand is the same on each day, so the lambda ignores the day number; that matches the
    // 365 in FRVjp.
    CalcRegenTank(personen, FRVNd, FRVjp, [this](int) { return FRVNd; });

    FDBstd = toilet ? FObjTd : 0.0;
    FDBsbd = tuin ? FDVgkd : 0.0;
    // The saving is capped by the demand. With FNd at 0.8 the first term is 20 litres: toilet and
    // garden at 58.1 save 20, but the garden alone saves only its 4.1. FNd is inherited and is
    // read after CalcRegenTank.
    FDBsrd = regenWater ? std::min(FNd * 100.0 * 0.25, FDBstd + FDBsbd) : 0.0;

    // FObjd and FDVaanvd already cover the whole dwelling, while FDBsrd is per person and still
    // needs multiplying. The 0.365 is 365 days over 1000 litres per m³.
    FDVpj = (FObjd + FDVaanvd - FDBsrd * personen) * 0.365;
}

void TWatModuleW::CalcResult()
{
    auto *result = ResultDataAs<TResultDataWatGeb>();
    if (!result)
        return;
    result->SetDescription(GetParent() ? GetParent()->GetDescription() : QString());
    const double personen = GetNpers();
    // This reverses the conversion in FDVpj and guards against division by zero in an empty
    // dwelling.
    FDVpwd = personen == 0.0 ? 0.0 : FDVpj * 1000.0 / 365.0 / personen;
    // The correction counts in the yearly figure, not in the daily one.
    const TWatCorrecties *correctie = GetWatCorrectie();
    const double jaar = FDVpj - (correctie ? correctie->GetCorrDrinkWater() : 0.0);
    result->SetPersCnt(result->GetHHCnt() == 0 ? 0.0 : personen / result->GetHHCnt());
    result->SetWPC(FWPC);
    result->SetDWGpppd(FDVpwd);
    result->SetDWGpjaar(jaar);
}

void TWatModuleW::GenRefModule(bool gevelKraan, bool bad, double leidLengAanr, double leidLengBad)
{
    if (auto *voorz = dynamic_cast<TWatVoorzieningW *>(GetWatVoorz())) {
        voorz->SetGevelKraan(gevelKraan);
        voorz->SetAfwasMach(false);
        voorz->SetTypeAfwasMach(1);
        voorz->SetTypeWasMach(1);
    }
    if (auto *sanitair = dynamic_cast<TWatSanitairW *>(GetWatSanitair())) {
        sanitair->SetDouchPanAanw(false);
        sanitair->SetBadAanwezig(bad);
        sanitair->SetSpoelOndBreker(false);
        sanitair->SetLeidLengAanr(leidLengAanr);
        sanitair->SetLeidLengBad(leidLengBad);
        sanitair->SetVolumeStroom(0.0);
        // Type 0 for the toilet and the taps picks the highest use of each in CalcWater: 9 litres
        // per flush and 11.5 dm³/min.
        sanitair->SetTypeToilet(0);
        sanitair->SetTypeKraanWasT(0);
        sanitair->SetTypeKraanAanr(0);
        sanitair->SetTypeKraanDouc(0);
    }
    if (TWatRain *rain = GetWatRain()) {
        // The roof areas and the separate uses are cleared too, whereas the utility reference
        // clears only the main switch.
        rain->SetRegOpvBitum(0.0);
        rain->SetRegOpvDakPan(0.0);
        rain->SetRegOpvVegitatie(0.0);
        rain->SetGebrRegenWater(false);
        rain->SetGebrRegenWToilet(false);
        rain->SetGebrRegenWTuin(false);
        rain->SetRegenWFilter(false);
    }
    if (TWatCorrecties *correctie = GetWatCorrectie())
        correctie->SetCorrDrinkWater(0.0);
}

void TWatModuleW::GenRefModuleAppart(const TRefInvoerFields &)
{
    // The lengths go in as kitchen first, then bathroom. An apartment has fixed lengths whatever
    // its floor area.
    GenRefModule(false, false, 7.5, 6.0);
}

void TWatModuleW::GenRefModuleRijtjes(const TRefInvoerFields &fields)
{
    // Lengths grow in proportion to floor area: 141 m² gives 10 and 8 metres, 70.5 m² gives 5 and
    // 4.
    GenRefModule(true, false, fields.GetBVO() * 10.0 / 141.0, fields.GetBVO() * 8.0 / 141.0);
}

void TWatModuleW::GenRefModuleTweeOnderEen(const TRefInvoerFields &fields)
{
    GenRefModule(true, true, fields.GetBVO() * 10.0 / 174.0, fields.GetBVO() * 8.0 / 174.0);
}

void TWatModuleW::GenRefModuleVrijstaand(const TRefInvoerFields &fields)
{
    // Here the bathroom pipe is the longer one: at 176 m² the kitchen gets 8 metres and the
    // bathroom 15.
    GenRefModule(true, true, fields.GetBVO() * 8.0 / 176.0, fields.GetBVO() * 15.0 / 176.0);
}

// ---- TWatModuleW_UI -------------------------------------------------------------------------------------

TWatModuleW_UI::TWatModuleW_UI(TDataNode *parent) : TWatModuleW(parent)
{
    SetVisible(false);
    SetCanChangeDescription(false);
    SetHelpContext(1401);
}

bool TWatModuleW_UI::ReadForm()
{
    return true;
}

void TWatModuleW_UI::FillForm()
{
    TWatModuleW::FillForm();
}
