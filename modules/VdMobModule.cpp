// VdMobModule.cpp
#include "modules/VdMobModule.h"

#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include <memory>

namespace {

// Computes the trips, distances and energy of a dwelling's household travel, on a base class that
// the utility module builds on too. StartResult clears the daily totals and hands out the result
// object, or null to end the calculation there. For each mode a reference, the dwelling form's
// coefficient and the coefficients of the neighbourhood answers are then added up and floored.
// DailyEnergy turns these trips and distances into MJ per day, and FillYearlyResult scales the
// stored totals to a year, so the totals have to be set before it runs. People count and
// coefficient object come from outside and must be in place before Calculate.
constexpr int kImageMobiliteit = 24;
constexpr int kHelpMobiliteit = 1501;
constexpr double kDaysPerYear = 365.0;
// The smallest trip count or distance a correction can leave.
constexpr double kTravelFloor = 1e-20;

// Serves both as class name and as section name in stored files, so a different text would no
// longer match the sections already written.
const QString kHeadMobW = QStringLiteral("TMob_W");

// The dwelling answers in the order the sums add them; the secondary-school distance, a number of
// kilometres rather than a choice, comes last.
const std::array<TMobCoeffTables<TMobWijkAnswers>, 9> kWijkCoeffTables = {{
    {&TMobData::GetCoeffRit30KMZone, &TMobData::GetCoeffAfst30KMZone, &TMobWijkAnswers::DertigKM},
    {&TMobData::GetCoeffRitFietsSit, &TMobData::GetCoeffAfstFietsSit, &TMobWijkAnswers::FietsSit},
    {&TMobData::GetCoeffRitHalte, &TMobData::GetCoeffAfstHalte, &TMobWijkAnswers::AfstHalte},
    {&TMobData::GetCoeffRitNS, &TMobData::GetCoeffAfstNS, &TMobWijkAnswers::AfstNS},
    {&TMobData::GetCoeffRitDgBood, &TMobData::GetCoeffAfstDgBood, &TMobWijkAnswers::AfstDagBood},
    {&TMobData::GetCoeffRitWkBood, &TMobData::GetCoeffAfstWkBood, &TMobWijkAnswers::AfstWeekBood},
    {&TMobData::GetCoeffRitNonFood, &TMobData::GetCoeffAfstNonFood, &TMobWijkAnswers::AfstNonFood},
    {&TMobData::GetCoeffRitBasis, &TMobData::GetCoeffAfstBasis, &TMobWijkAnswers::AfstBasis},
    {&TMobData::GetCoeffRitPercGroen, &TMobData::GetCoeffAfstPercGroen, &TMobWijkAnswers::PercGroen},
}};

} // namespace

// Callers pass the finished sum, so a negative coefficient can still be offset by the other terms.
// For example 0.2 - 0.5 gives -0.3 and becomes 1e-20, while 0.2 comes back unchanged.
double FloorTravelValue(double value)
{
    return value <= kTravelFloor ? kTravelFloor : value;
}

// Keys and order are mirrored by ReadMobWijkAnswers; a change here needs the same change there.
void WriteMobWijkAnswers(IWriter &writer, const TMobWijkAnswers &answers)
{
    writer.WriteInteger(answers.AfstNonFood, QStringLiteral("AfstNonFood"));
    writer.WriteInteger(answers.AfstBasis, QStringLiteral("AfstBasis"));
    writer.WriteInteger(answers.AfstMiddSchool, QStringLiteral("AfstMiddSchool"));
    writer.WriteInteger(answers.AfstWeekBood, QStringLiteral("AfstWeekBood"));
    writer.WriteInteger(answers.PercGroen, QStringLiteral("PercGroen"));
    writer.WriteInteger(answers.AfstNS, QStringLiteral("AfstNS"));
    writer.WriteInteger(answers.DertigKM, QStringLiteral("DertigKM"));
    writer.WriteInteger(answers.AfstHalte, QStringLiteral("AfstHalte"));
    writer.WriteInteger(answers.AfstDagBood, QStringLiteral("AfstDagBood"));
    writer.WriteInteger(answers.FietsSit, QStringLiteral("FietsSit"));
}

void ReadMobWijkAnswers(IReader &reader, TMobWijkAnswers &answers)
{
    // Reading goes into a copy that starts from the current answers, and the copy is assigned only
    // after the last key. A read that ends in an exception therefore leaves the caller's answers
    // as they were.
    TMobWijkAnswers read = answers;
    reader.ReadInteger(read.AfstNonFood, QStringLiteral("AfstNonFood"));
    reader.ReadInteger(read.AfstBasis, QStringLiteral("AfstBasis"));
    reader.ReadInteger(read.AfstMiddSchool, QStringLiteral("AfstMiddSchool"));
    reader.ReadInteger(read.AfstWeekBood, QStringLiteral("AfstWeekBood"));
    reader.ReadInteger(read.PercGroen, QStringLiteral("PercGroen"));
    reader.ReadInteger(read.AfstNS, QStringLiteral("AfstNS"));
    reader.ReadInteger(read.DertigKM, QStringLiteral("DertigKM"));
    reader.ReadInteger(read.AfstHalte, QStringLiteral("AfstHalte"));
    reader.ReadInteger(read.AfstDagBood, QStringLiteral("AfstDagBood"));
    reader.ReadInteger(read.FietsSit, QStringLiteral("FietsSit"));
    answers = read;
}

// ---- TMobModule -------------------------------------------------------------------------------------

TMobModule::TMobModule(TDataNode *parent) : TModule(parent)
{
    SetImageId(kImageMobiliteit);
    // StartResult looks for this result class; a derived module that installs another one gets
    // null from it and has to calculate in its own way.
    SetResultData(std::make_unique<TResultDataMobGeb>());
}

QString TMobModule::ClassName() const
{
    return QStringLiteral("TMobModule");
}

TResultDataMobGeb *TMobModule::MobResult() const
{
    return ResultDataAs<TResultDataMobGeb>();
}

QString TMobModule::ProvincieText() const
{
    // The province index is used directly as a position in the list, unlike the urbanisation
    // grade, which is looked up by its code.
    return ProvincieList.Strings(FMobData->GetProvIndex());
}

QString TMobModule::VerstedText() const
{
    // The coefficient object holds a code, not a list position, so it is translated first. A code
    // that the list does not know gives an empty text instead of an index of -1 into the list.
    const int index = StedelijkheidList.IndexOfCode(FMobData->GetVerstedIndex());
    return index < 0 ? QString() : StedelijkheidList.Strings(index);
}

QString TMobModule::ParentDescription() const
{
    return GetParent() ? GetParent()->GetDescription() : QString();
}

bool TMobModule::ParentVisible() const
{
    // A module without a parent counts as visible, so it can calculate on its own.
    return !GetParent() || GetParent()->GetVisible();
}

TResultDataMobGeb *TMobModule::StartResult()
{
    // The totals are cleared before the visibility check, so a module under a hidden parent
    // reports 0 instead of the energy of an earlier calculation.
    SetEnGebTotAuto(0.0);
    SetEnGebTotOV(0.0);
    TResultDataMobGeb *result = MobResult();
    if (!ParentVisible() || !result)
        return nullptr;
    result->SetDescription(ParentDescription());
    // Both texts read from the coefficient object, so without one they are skipped and the caller
    // still gets a result to fill.
    if (FMobData) {
        result->SetProvincie(ProvincieText());
        result->SetVersted(VerstedText());
    }
    return result;
}

// Needs the coefficient object, so callers test for it first. Element 0 is the car and element 1
// public transport. With 0.5 trips of 20 km, public transport takes 0.988 * 0.5 * 20 = 9.88 MJ per
// day.
TVervoersData TMobModule::DailyEnergy(const TVervoersData &ritten, const TVervoersData &afstanden) const
{
    // The car's energy per kilometre is looked up by the trip distance, so the distance counts
    // twice: once in choosing the factor and once in the product.
    return {FMobData->GetEa(afstanden[0]) * ritten[0] * afstanden[0], kEaOV * ritten[1] * afstanden[1], 0.0,
            0.0};
}

void TMobModule::FillYearlyResult(TResultDataMobGeb &result) const
{
    // A daily total of 9.88 MJ becomes 9.88 * 365 = 3606.2 MJ per year.
    result.SetEnGebrAuto(FEnGebTotAuto * kDaysPerYear);
    result.SetEnGebrOV(FEnGebTotOV * kDaysPerYear);
    result.SetEnGebrTot((FEnGebTotAuto + FEnGebTotOV) * kDaysPerYear);
    // The costs are read back from the result, so this comes after the energies are set. A car
    // cost of 30 in a total of 40 gives a share of 75 percent; a total of 0 would divide by zero
    // and gets zero shares instead.
    const double totaal = result.GetMilieuKostTot();
    if (totaal != 0.0)
        result.SetVerdeling(
            {result.GetKostenPjAuto() / totaal * 100.0, result.GetKostenPjOV() / totaal * 100.0, 0.0, 0.0});
    else
        result.SetVerdeling({0.0, 0.0, 0.0, 0.0});
}

// ---- TMob_W -----------------------------------------------------------------------------------------

TMob_W::TMob_W(TDataNode *parent) : TMobModule(parent) {}

QString TMob_W::ClassName() const
{
    return kHeadMobW;
}

void TMob_W::SetVisible(bool /*value*/)
{
    TMobModule::SetVisible(false);
}

void TMob_W::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kHeadMobW, QString());
    // Only the node's values and the answers are stored. The people count, the coefficient object
    // and the calculated values are not, so they have to be supplied or calculated again after
    // loading.
    TDataNode::WriteToStream(writer);
    WriteMobWijkAnswers(writer, FAnswers);
    writer.EndSection();
}

void TMob_W::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadMobW);
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadMobWijkAnswers(reader, FAnswers);
    reader.EndSection();
}

// The secondary-school coefficient stands outside the table loop because its argument is a number
// of kilometres, not the object of a chosen answer. It is added last, which keeps the rounding of
// the partial sums the same.
double TMob_W::SumCoeffRit(int mode) const
{
    const double sum = AddAnswerCoeffs(0.0, *MobData(), kWijkCoeffTables, FAnswers, mode, false);
    return sum + MobData()->GetCoeffRitMiddSchool(FAnswers.AfstMiddSchool)[static_cast<size_t>(mode)];
}

double TMob_W::SumCoeffAfst(int mode) const
{
    const double sum = AddAnswerCoeffs(0.0, *MobData(), kWijkCoeffTables, FAnswers, mode, true);
    return sum + MobData()->GetCoeffAfstMiddSchool(FAnswers.AfstMiddSchool)[static_cast<size_t>(mode)];
}

// Index 0 selects the reference for dwellings; the utility module asks for 1. A reference of 1.2,
// a form coefficient of 0.3 and an answer sum of -0.2 give 1.3 trips. The brackets fix the order
// of the additions and with it the rounding.
TVervoersData TMob_W::CalcCorrRit(const TVervoersData &wonCoeff) const
{
    const TVervoersData reference = MobData()->GetGemRefRit(0);
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = FloorTravelValue((reference[m] + wonCoeff[m]) + SumCoeffRit(static_cast<int>(m)));
    return result;
}

TVervoersData TMob_W::CalcCorrAfst(const TVervoersData &wonCoeff) const
{
    const TVervoersData reference = MobData()->GetGemRefAfst(0);
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = FloorTravelValue((reference[m] + wonCoeff[m]) + SumCoeffAfst(static_cast<int>(m)));
    return result;
}

void TMob_W::Calculate()
{
    TMobModule::Calculate();
    TResultDataMobGeb *result = StartResult();
    if (!result)
        return;
    // Without the province's tables there is nothing to compute with: the module counts no travel.
    if (!MobData()) {
        // Clearing all eight arrays keeps the getters from returning values of an earlier
        // calculation that did have tables.
        FCorrRitApp = FCorrRitRij = FCorrRit2_1 = FCorrRitVry = TVervoersData{};
        FCorrAfstApp = FCorrAfstRij = FCorrAfst2_1 = FCorrAfstVry = TVervoersData{};
        FillYearlyResult(*result);
        return;
    }

    const TMobData &data = *MobData();
    // All four dwelling forms are calculated, whatever the scenario's own form, because each has
    // its own getters.
    FCorrRitApp = CalcCorrRit(data.GetWonCoeffRit(gfAppart));
    FCorrAfstApp = CalcCorrAfst(data.GetWonCoeffAfst(gfAppart));
    FCorrRitRij = CalcCorrRit(data.GetWonCoeffRit(gfRijtjes));
    FCorrAfstRij = CalcCorrAfst(data.GetWonCoeffAfst(gfRijtjes));
    FCorrRit2_1 = CalcCorrRit(data.GetWonCoeffRit(gfTweeOnderEen));
    FCorrAfst2_1 = CalcCorrAfst(data.GetWonCoeffAfst(gfTweeOnderEen));
    FCorrRitVry = CalcCorrRit(data.GetWonCoeffRit(gfVrijstaand));
    FCorrAfstVry = CalcCorrAfst(data.GetWonCoeffAfst(gfVrijstaand));

    const TGebruiksFunctie *functie = GetGebruiksFunctie();
    // The people count only decides whether there is travel; it is not a factor, since the
    // coefficients are per household. If the test fails, the daily totals stay at the 0 that
    // StartResult gave them.
    if (GetPeopleCnt() > 0 && functie && functie->GetID() <= gfVrijstaand) {
        const TVervoersData *ritten = nullptr;
        const TVervoersData *afstanden = nullptr;
        switch (functie->GetID()) {
        case gfAppart:
            ritten = &FCorrRitApp;
            afstanden = &FCorrAfstApp;
            break;
        case gfRijtjes:
            ritten = &FCorrRitRij;
            afstanden = &FCorrAfstRij;
            break;
        case gfTweeOnderEen:
            ritten = &FCorrRit2_1;
            afstanden = &FCorrAfst2_1;
            break;
        // The test above admits no ID beyond gfVrijstaand, so the detached form is handled here
        // and both pointers are always set.
        default:
            ritten = &FCorrRitVry;
            afstanden = &FCorrAfstVry;
            break;
        }
        const TVervoersData perHuishouden = DailyEnergy(*ritten, *afstanden);
        // Only an apartment building holds more than one household.
        const double huishoudens = functie->GetID() == gfAppart ? result->GetAantal() : 1.0;
        // With 9.88 MJ per household and 12 households, an apartment building totals 118.56 MJ per
        // day. The result's own mobility figures below stay per household.
        SetEnGebTotAuto(perHuishouden[0] * huishoudens);
        SetEnGebTotOV(perHuishouden[1] * huishoudens);
        result->SetGemAfstand(*afstanden);
        result->SetGemRitten(*ritten);
        result->SetMobiliteit(perHuishouden);
    }

    // Runs even when no travel was counted, so that the yearly energies and shares are overwritten
    // with zeros.
    FillYearlyResult(*result);
    if (functie)
        result->SetGebType(functie->GetDescr());
}

// ---- TMob_W_UI --------------------------------------------------------------------------------------

TMob_W_UI::TMob_W_UI(TDataNode *parent) : TMob_W(parent)
{
    SetHelpContext(kHelpMobiliteit);
    SetVisible(false);
}

QString TMob_W_UI::ClassName() const
{
    return QStringLiteral("TMob_W_UI");
}
