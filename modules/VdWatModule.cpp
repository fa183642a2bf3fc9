// VdWatModule.cpp
#include "modules/VdWatModule.h"

#include "catalogue/VdResData.h"
#include "core/VdNodeCast.h"
#include "core/VdReadWrite.h"
#include "modules/VdWatCorr.h"
#include "modules/VdWatRain.h"

#include <algorithm>

namespace {

// Reference-year precipitation in mm per day, 1 January first.
constexpr std::array<double, 365> kNeerslag = {
    // January
    6.94, 4.09, 4.2, 2.14, 7.79, 11.99, 3, 0, 0.34, 6.76, 1.54, 0, 0, 0.26, 0, 0.17, 0, 0, 0, 1.28, 0.77,
    14.3, 4.88, 8.48, 12.33, 4.02, 0, 7.96, 5.82, 0.34, 0.09,
    // February
    9.93, 0.86, 1.97, 5.05, 6.08, 15.24, 2.4, 6.34, 4.71, 12.25, 0.43, 0.77, 0, 0, 0, 0, 1.11, 1.54, 0.6, 0,
    0, 0, 2.57, 1.46, 0.51, 0, 0, 4.54,
    // March
    4.28, 1.03, 0, 2.4, 0, 3.51, 10.19, 1.2, 0, 0.34, 5.48, 5.22, 0.6, 3.68, 0, 7.19, 1.11, 0.09, 0, 4.02,
    10.19, 8.13, 0, 2.91, 4.28, 5.31, 1.8, 3.08, 2.4, 4.97, 4.71,
    // April
    0, 0, 0, 0, 0, 0, 0, 0, 0, 3.68, 0, 0, 0, 0, 0, 0, 4.8, 0, 0, 0.69, 0.6, 0, 0, 0, 0, 0, 0, 0, 1.11, 0,
    // May
    0, 5.14, 2.91, 5.91, 1.2, 0, 0, 0, 0, 2.4, 2.06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.03, 0, 0, 0.17, 1.8, 0,
    1.71, 8.56, 0.43, 3.17, 0.94,
    // June
    3.6, 0, 0.26, 0, 6.34, 0.17, 0, 0.26, 0, 0.09, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.03, 0, 0, 0, 0.17, 0,
    0, 0,
    // July
    11.99, 11.56, 2.23, 18.24, 6.17, 4.71, 3.34, 3.6, 6.42, 0.09, 0, 1.2, 0, 6.59, 2.74, 5.74, 9.76, 1.97,
    1.8, 0, 0, 2.48, 10.45, 9.85, 1.71, 0.43, 6.08, 0.43, 1.97, 0.69, 0,
    // August
    0, 0, 3.34, 0, 0.17, 0, 0, 0, 0, 0, 9.85, 0.43, 0.09, 0, 0, 0, 0, 0, 0, 1.71, 4.37, 8.05, 1.8, 0, 2.57,
    17.64, 0, 1.8, 0.17, 0.17, 0,
    // September
    0.77, 6.34, 0.17, 0, 0, 1.28, 0, 0, 0, 0, 0, 0.51, 6.51, 6.59, 2.23, 2.23, 3.25, 0.26, 0.09, 0, 0, 0, 0,
    4.8, 15.16, 0.77, 3.43, 4.8, 3.85, 2.48,
    // October
    0, 0, 0, 0, 0, 2.4, 11.65, 5.91, 6.34, 14.21, 2.06, 0.26, 0, 0, 0, 0, 0, 0, 0, 1.88, 2.23, 0.26, 0, 0,
    1.54, 0, 0, 0, 0, 0.26, 0,
    // November
    1.11, 0.09, 1.46, 0, 0, 0, 0, 0, 0, 1.63, 0.09, 1.11, 12.07, 0.17, 0, 0.09, 0, 0.69, 1.2, 1.46, 1.97, 0,
    1.2, 0.51, 0, 0, 0, 0.09, 0.09, 0.17,
    // December
    19.87, 2.31, 0, 2.48, 7.96, 3.34, 7.11, 0.26, 2.14, 2.83, 0.86, 0.26, 0.94, 0, 0.26, 2.31, 2.14, 0.69,
    10.1, 8.99, 0.09, 1.2, 0, 0.69, 1.28, 0.17, 0, 1.63, 0, 0, 0};

} // namespace

// Day 1 reads element 0 of the table, so day 32 gives 9.93, the first February value. The range
// check has to come before the cast, which would turn a negative index into a huge one.
double GetNeerslagDag(int day)
{
    if (day < 1 || day > static_cast<int>(kNeerslag.size()))
        return 0.0;
    return kNeerslag[static_cast<size_t>(day - 1)];
}

// ---- TWatModule ---------------------------------------------------------------------------------------

TWatModule::TWatModule(TDataNode *parent) : TModule(parent)
{
    SetImageId(25);
    SetDescription(QStringLiteral("Water"));
    SetResultData(std::make_unique<TResultDataWatGeb>());
}

QString TWatModule::ClassName() const
{
    return QStringLiteral("TWatModule");
}

TWatRain *TWatModule::GetWatRain() const
{
    // The search uses dynamic_cast, so a kid of a derived class is found too. CalcRegenTank treats
    // a null here as a building without catchment area.
    return FirstKidOf<TWatRain>();
}

TWatCorrecties *TWatModule::GetWatCorrectie() const
{
    return FirstKidOf<TWatCorrecties>();
}

// The balance arrays are indexed by the day itself, without the shift by one of the precipitation
// table. These are contents before clamping, so they can be negative or larger than the tank.
double TWatModule::GetIRthx(int day) const
{
    return day >= 1 && day <= kDagen ? FIRthx[static_cast<size_t>(day)] : 0.0;
}

// The content after clamping, which is what the next day starts from.
double TWatModule::GetIRdx(int day) const
{
    return day >= 1 && day <= kDagen ? FIRdx[static_cast<size_t>(day)] : 0.0;
}

// The litres per person by which the day ended below FIRmin, 0 when it did not.
double TWatModule::GetDSdx(int day) const
{
    return day >= 1 && day <= kDagen ? FDSdx[static_cast<size_t>(day)] : 0.0;
}

void TWatModule::WriteModuleSection(IWriter &writer) const
{
    // ClassName is virtual, so a derived module gets its own name as the section head, and
    // ReadModuleSection expects that same name.
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteInteger(GetKidList().Count(), QStringLiteral("WatModulesNr"));
    // No index is stored with a kid. The order written here decides which kid reads which section
    // later, so changing the order of the kids breaks the match with existing files.
    for (const TDataNode *kid : GetKidList())
        kid->WriteToStream(writer);
    writer.EndSection();
}

void TWatModule::ReadModuleSection(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    int32_t count = 0;
    reader.ReadInteger(count, QStringLiteral("WatModulesNr"));
    // The kids the constructor made read their sections by position. A file with fewer kids leaves the
    // rest at their defaults; sections beyond the own kids carry nothing this module can use.
    const TDataNodeList &kids = GetKidList();
    // Runs over the count in the file, not over the own kids, so that each kid section is consumed
    // before EndSection. With four kids and a count of 5 the fifth section is opened and skipped;
    // with a count of 3 the fourth kid is left alone.
    for (int i = 0; i < count; ++i) {
        if (i < kids.Count()) {
            kids.DataNodes(i)->ReadFromStream(reader, magicCookie);
        } else {
            QString head;
            reader.StartSection(head, QString());
            reader.SkipSection();
        }
    }
    reader.EndSection();
}

// The kid must not be null, as it is dereferenced at once. Its result and help context are set
// before the move, after which the pointer is empty.
void TWatModule::AddWatKid(std::unique_ptr<TDataNode> kid, int helpContext)
{
    kid->SetResultData(std::make_unique<TResultData>());
    kid->SetHelpContext(helpContext);
    InsertKid(std::move(kid));
}

bool TWatModule::ParentScenarioVisible() const
{
    return !GetParent() || GetParent()->GetVisible();
}

// The steps build on each other: area and run-off factor, yearly precipitation, tank volume, daily
// contents, shortfalls. The results stay in the fields until the next call overwrites them. FIR is
// for the whole building, while the contents, limits and shortfalls are per person.
void TWatModule::CalcRegenTank(double personen, double vraagPerDag, double vraagPerJaar,
                               const std::function<double(int day)> &dagVraag)
{
    const TWatRain *rain = GetWatRain();
    const double dakPan = rain ? rain->GetRegOpvDakPan() : 0.0;
    const double bitum = rain ? rain->GetRegOpvBitum() : 0.0;
    const double vegetatie = rain ? rain->GetRegOpvVegitatie() : 0.0;

    FARt = dakPan + bitum + vegetatie;
    FFfilter = rain && rain->GetRegenWFilter() ? 0.9 : 1.0;
    // Without area the division by FARt would fail. Otherwise the factor is an average weighted by
    // area: 60 m² of dakPan and 40 m² of bitum with a filter give 0.9 / 100 * (54 + 32) = 0.774.
    if ((dakPan + bitum + vegetatie) * FARt == 0.0)
        FFafvoer = 0.0;
    else
        FFafvoer = FFfilter / FARt * (0.9 * dakPan + 0.8 * bitum + 0.2 * vegetatie);

    FNj = 0.0;
    for (int day = 1; day <= kDagen; ++day)
        FNj += GetNeerslagDag(day);

    // Half the yearly run-off of a month and a bit: litres, as m² times mm.
    FIR = vraagPerDag >= 0.0005 ? 0.5 * FARt * (0.9 * FNj / 12.0) * FFafvoer : 0.0;
    // Guards the divisions by personen. With the 100 m² and 0.774 from above FIR is about 2178
    // litres, so two persons have an FIRmax of about 1089 and an FIRmin of about 109 litres each.
    const bool zonderPersonen = personen == 0.0;
    FIRmin = zonderPersonen ? 0.0 : 0.1 * FIR / personen;
    FIRmax = zonderPersonen ? 0.0 : FIR / personen;

    // Water above FIRmax is lost as overflow. A content below FIRmin is raised to it, and the
    // shortfall loop further on counts the litres that this adds.
    const auto clamp = [this](double content) {
        if (content < FIRmin)
            return FIRmin;
        if (content > FIRmax)
            return FIRmax;
        return content;
    };
    // The arrays still hold the previous run, and without persons the loop below does not refill
    // them.
    FIRthx.fill(0.0);
    FIRdx.fill(0.0);
    FDSdx.fill(0.0);
    if (!zonderPersonen) {
        // The tank starts the year 10% full.
        double vorige = 0.1 * FIR / personen;
        // The days must run in order, because each one starts from the clamped content of the day
        // before.
        for (int day = 1; day <= kDagen; ++day) {
            const auto d = static_cast<size_t>(day);
            // Rain in mm times m² gives litres. With 774 litres of run-off for two persons, 109
            // litres left and a demand of 40, the day ends at 387 + 109 - 40 = 456 litres per
            // person.
            FIRthx[d] = GetNeerslagDag(day) * FFafvoer * FARt / personen + vorige - dagVraag(day);
            FIRdx[d] = clamp(FIRthx[d]);
            // Carrying the unclamped value over would keep overflow in the tank and count a
            // shortfall again the next day.
            vorige = FIRdx[d];
        }
    }

    FDSjp = 0.0;
    for (int day = 1; day <= kDagen; ++day) {
        const auto d = static_cast<size_t>(day);
        // Needs the unclamped content, since the clamped one never lies below FIRmin. A content of
        // 90 against an FIRmin of 109 gives 19 litres, a content of 120 gives 0.
        const double tekort = FIRmin - FIRthx[d];
        FDSdx[d] = tekort >= 0.0 ? tekort : 0.0;
        FDSjp += FDSdx[d];
    }
    // A yearly demand of 10000 litres with a shortfall of 2500 gives 0.75. The demand has to be
    // per person, as FDSjp is.
    FNd = vraagPerJaar == 0.0 ? 0.0 : (vraagPerJaar - FDSjp) / vraagPerJaar;
}

// ---- TWatWijk -----------------------------------------------------------------------------------------

TWatWijk::TWatWijk(TDataNode *parent) : TWatModule(parent)
{
    TWatWijk::SetVisible(false);
    // Takes the place of the building result set by the base constructor. Calculate asks for this
    // type and stops without it.
    SetResultData(std::make_unique<TResultDataWatWyk>());
}

QString TWatWijk::ClassName() const
{
    return QStringLiteral("TWatWijk");
}

void TWatWijk::SetVisible(bool)
{
    TWatModule::SetVisible(false);
}

// Makes one pass over the scenario's kids, splits them into dwellings and utility buildings, and
// fills the result at the end. The pass reads the building results as they stand, so those modules
// must have calculated first.
void TWatWijk::Calculate()
{
    TWatModule::Calculate();
    auto *result = ResultDataAs<TResultDataWatWyk>();
    if (!result)
        return;
    const TDataNode *parent = GetParent();
    result->SetDescription(parent ? parent->GetDescription() : QString());

    TGebInfoArray woningen;
    TDoubleArray woningWater;
    TGebInfoArray utiliteit;
    TDoubleArray utiliteitWater;
    double woningKosten = 0.0;
    double utiliteitKosten = 0.0;
    double jaarWater = 0.0;

    if (parent) {
        for (const TDataNode *kid : parent->GetKidList()) {
            const auto *scenario = NodeCast<const IWatGebouwScenario>(kid);
            if (!scenario)
                continue;
            const bool woning = scenario->IsWatWoning();
            TGebInfo info;
            info.Descr = kid->GetDescription();
            double water = 0.0;
            // A hidden scenario still gets its line with a description, but its water stays 0 and
            // it adds nothing to the sums.
            if (kid->GetVisible()) {
                const IWatGebouwScenario *bron = scenario->GetWatBron();
                if (!bron)
                    bron = scenario;
                const TWatModule *module = bron->GetWatModule();
                const auto *watResult = module ? module->ResultDataAs<TResultDataWatGeb>() : nullptr;
                // The number of buildings comes from the scenario itself, while persons, cost and
                // water come from bron, which may be another scenario.
                info.Cnt = scenario->GetWatBuildingCount();
                info.PeopleCnt = bron->GetWatPeopleCount();
                info.KostPJPObject = watResult ? watResult->GetMilieuKostTot() : 0.0;
                info.KostPJTotaal = info.Cnt * info.KostPJPObject;
                water = watResult ? watResult->GetDWGpjaar() : 0.0;
                (woning ? woningKosten : utiliteitKosten) += info.KostPJTotaal;
                // The total counts each identical building, while the list holds the water of one:
                // 10 buildings at 120 add 1200 here and are listed as 120.
                jaarWater += info.Cnt * water;
            }
            // Both lists of a kind grow together, so the same index means the same scenario in
            // each.
            if (woning) {
                woningen.push_back(info);
                woningWater.push_back(water);
            } else {
                utiliteit.push_back(info);
                utiliteitWater.push_back(water);
            }
        }
    }

    // Costs of 30 and 10 with a total of 40 give 75 and 25 percent.
    const auto verdeling = [](const TGebInfoArray &gebouwen, double totaal) {
        TDoubleArray shares;
        shares.reserve(gebouwen.size());
        for (const TGebInfo &info : gebouwen)
            shares.push_back(totaal == 0.0 ? 0.0 : info.KostPJTotaal / totaal * 100.0);
        return shares;
    };

    result->SetWonTotaal(woningKosten);
    result->GetWatWonArray() = woningen;
    result->GetDWGpjaarW() = woningWater;
    result->SetUBouwTotaal(utiliteitKosten);
    result->GetWatUBouwArray() = utiliteit;
    result->GetDWGpjaarU() = utiliteitWater;
    result->SetDWGpjaar(jaarWater);
    result->GetVerdelingW() = verdeling(woningen, woningKosten);
    result->GetVerdelingU() = verdeling(utiliteit, utiliteitKosten);
}

// Does not use WriteModuleSection, so there is no kid count in this section; ReadFromStream relies
// on that shorter form.
void TWatWijk::WriteToStream(IWriter &writer) const
{
    writer.StartSection(ClassName(), QString());
    TDataNode::WriteToStream(writer);
    writer.EndSection();
}

void TWatWijk::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, ClassName());
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.EndSection();
    // The module never shows, whatever the file says.
    TWatWijk::SetVisible(false);
}
