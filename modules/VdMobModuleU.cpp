// VdMobModuleU.cpp
#include "modules/VdMobModuleU.h"

#include "catalogue/VdResData.h"
#include "core/VdReadWrite.h"
#include "modules/VdFMobU.h"

#include <cmath>
#include <limits>

namespace {

// Computes the daily travel of a utility building's employees and links its answers to an input
// form. The answers select coefficients that are added to the coefficient for the number of
// employees and to a reference; the user's corrections come on top, and the floored outcome goes
// through the base class's energy steps. ReadForm moves form input into the node and FillForm
// moves it back, together with averages worked out afresh from the node's answers. The form object
// is shared, so a node that has bound its callback must release it before it goes. Coefficient
// object and people count have to be set before Calculate.
constexpr int kHelpMobiliteitU = 1502;
// Names the stored section as well as the class. The form-bound subclass has another class name
// but still writes and expects this section.
const QString kHeadMobU = QStringLiteral("TMob_U");

// The corrections per mode, under their stored keys. The keys' wording swaps the two quantities: the
// "CorrAantalRitten" values correct distances, the "CorrAfstandPerRit" values trips.
const std::array<QString, 4> kKeysCorrectieAfstand = {
    QStringLiteral("CorrAantalRittenAuto"), QStringLiteral("CorrAantalRittenOV"),
    QStringLiteral("CorrAantalRittenFiets"), QStringLiteral("CorrAantalRittenLopen")};
// Both key arrays are indexed by mode: car, public transport, bicycle, walking. Only the loops
// that read and write them follow the stored order.
const std::array<QString, 4> kKeysCorrectieRitten = {
    QStringLiteral("CorrAfstandPerRitAuto"), QStringLiteral("CorrAfstandPerRitOV"),
    QStringLiteral("CorrAfstandPerRitFiets"), QStringLiteral("CorrAfstandPerRitLopen")};
// Stored order of the modes: car, bicycle, walking, public transport.
constexpr std::array<size_t, 4> kStoredModeOrder = {0, 2, 3, 1};
// The utility answers in the order the sums add them, after the employees' tables.
const std::array<TMobCoeffTables<TMobUAnswers>, 10> kUCoeffTables = {{
    {&TMobData::GetCoeffRitOmgvGeb, &TMobData::GetCoeffAfstOmgvGeb, &TMobUAnswers::OmgGebouw},
    {&TMobData::GetCoeffRitEigenPP, &TMobData::GetCoeffAfstEigenPP, &TMobUAnswers::EigParkeerPl},
    {&TMobData::GetCoeffRitPPAantal, &TMobData::GetCoeffAfstPPAantal, &TMobUAnswers::ParkeerAantal},
    {&TMobData::GetCoeffRitEigFiets, &TMobData::GetCoeffAfstEigFiets, &TMobUAnswers::EigFietsStall},
    {&TMobData::GetCoeffRitGebrAuto, &TMobData::GetCoeffAfstGebrAuto, &TMobUAnswers::GebrAuto},
    {&TMobData::GetCoeffRitBerFiets, &TMobData::GetCoeffAfstBerFiets, &TMobUAnswers::BereikFietspaden},
    {&TMobData::GetCoeffRitBereikOV, &TMobData::GetCoeffAfstBereikOV, &TMobUAnswers::BereikOV},
    {&TMobData::GetCoeffRitHalteOV, &TMobData::GetCoeffAfstHalteOV, &TMobUAnswers::AfstOVHalte},
    {&TMobData::GetCoeffRitFreqOV, &TMobData::GetCoeffAfstFreqOV, &TMobUAnswers::Frequentie},
    {&TMobData::GetCoeffRitNStation, &TMobData::GetCoeffAfstNStation, &TMobUAnswers::AfstNSStation},
}};
// The corrections arrived with format version 114.
constexpr int kVersionCorrecties = 113;

} // namespace

TMob_U::TMob_U(TDataNode *parent) : TMobModule(parent)
{
    SetDescription(QStringLiteral("Mobiliteit"));
}

QString TMob_U::ClassName() const
{
    return kHeadMobU;
}

void TMob_U::FillBuilding_PK(const TPKData & /*data*/) {}

void TMob_U::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kHeadMobU, QString());
    // The people count is not part of the section, so it has to be set again after loading, before
    // a calculation.
    TDataNode::WriteToStream(writer);
    writer.WriteInteger(FAnswers.ParkeerAantal, QStringLiteral("ParkeerAantal"));
    writer.WriteInteger(FAnswers.BereikFietspaden, QStringLiteral("BereikFietspaden"));
    writer.WriteInteger(FAnswers.BereikOV, QStringLiteral("BereikOV"));
    writer.WriteInteger(FAnswers.OmgGebouw, QStringLiteral("OmgGebouw"));
    writer.WriteInteger(FAnswers.EigFietsStall, QStringLiteral("EigFietsStall"));
    writer.WriteInteger(FAnswers.AfstNSStation, QStringLiteral("AfstNSStation"));
    writer.WriteInteger(FAnswers.AfstOVHalte, QStringLiteral("AfstOVHalte"));
    writer.WriteInteger(FAnswers.GebrAuto, QStringLiteral("GebrAuto"));
    writer.WriteInteger(FAnswers.EigParkeerPl, QStringLiteral("EigParkeerPl"));
    writer.WriteInteger(FAnswers.Frequentie, QStringLiteral("Frequentie"));
    // The order 0, 2, 3, 1 puts public transport last in the file although it is element 1 in
    // memory. ReadFromStream walks the same array, so both sides stay in step.
    for (const size_t m : kStoredModeOrder)
        writer.WriteDouble(FCorrectieAfstand[m], kKeysCorrectieAfstand[m]);
    for (const size_t m : kStoredModeOrder)
        writer.WriteDouble(FCorrectieRitten[m], kKeysCorrectieRitten[m]);
    writer.EndSection();
}

void TMob_U::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadMobU);
    TDataNode::ReadFromStream(reader, magicCookie);
    // Starts from the default answers, not from those the node holds, and fills locals throughout.
    // The members change only after the section has ended, so an exception on the way leaves the
    // node as it was.
    TMobUAnswers answers;
    reader.ReadInteger(answers.ParkeerAantal, QStringLiteral("ParkeerAantal"));
    reader.ReadInteger(answers.BereikFietspaden, QStringLiteral("BereikFietspaden"));
    reader.ReadInteger(answers.BereikOV, QStringLiteral("BereikOV"));
    reader.ReadInteger(answers.OmgGebouw, QStringLiteral("OmgGebouw"));
    reader.ReadInteger(answers.EigFietsStall, QStringLiteral("EigFietsStall"));
    reader.ReadInteger(answers.AfstNSStation, QStringLiteral("AfstNSStation"));
    reader.ReadInteger(answers.AfstOVHalte, QStringLiteral("AfstOVHalte"));
    reader.ReadInteger(answers.GebrAuto, QStringLiteral("GebrAuto"));
    reader.ReadInteger(answers.EigParkeerPl, QStringLiteral("EigParkeerPl"));
    reader.ReadInteger(answers.Frequentie, QStringLiteral("Frequentie"));
    TVervoersData correctieAfstand{};
    TVervoersData correctieRitten{};
    // Version 114 is the first to pass this test. For version 113 or older the keys are not asked
    // for and the corrections become zero, replacing those the node held.
    if (GetCookieVersion(magicCookie) > kVersionCorrecties) {
        for (const size_t m : kStoredModeOrder)
            reader.ReadDouble(correctieAfstand[m], kKeysCorrectieAfstand[m]);
        for (const size_t m : kStoredModeOrder)
            reader.ReadDouble(correctieRitten[m], kKeysCorrectieRitten[m]);
    }
    reader.EndSection();
    FAnswers = answers;
    FCorrectieAfstand = correctieAfstand;
    FCorrectieRitten = correctieRitten;
}

int TMob_U::Werknemers() const
{
    // In the default rounding mode halves go to the even neighbour: 12.5 becomes 12 and 13.5
    // becomes 14. The test below is written as a negation so that a NaN, which fails every
    // comparison, also takes the first return.
    const double rounded = std::nearbyint(GetPeopleCnt());
    // Beyond the integers every count is "100 and more"; so is a negative one.
    if (!(rounded < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    // Converting a double outside the int range is undefined in C++, so a value below it is
    // replaced by -1, which is still a negative count for the tables.
    if (rounded < static_cast<double>(std::numeric_limits<int>::min()))
        return -1;
    return static_cast<int>(rounded);
}

// The employees' coefficient is the starting value of the sum, not a later addition, which fixes
// the order in which the partial sums round. Needs the coefficient object; the callers check for
// it.
double TMob_U::SumCoeffRit(int mode) const
{
    const TMobData &data = *MobData();
    const double werknemers = data.GetCoeffRitWerknemr(Werknemers())[static_cast<size_t>(mode)];
    return AddAnswerCoeffs(werknemers, data, kUCoeffTables, FAnswers, mode, false);
}

double TMob_U::SumCoeffAfst(int mode) const
{
    const TMobData &data = *MobData();
    const double werknemers = data.GetCoeffAfstWerknemr(Werknemers())[static_cast<size_t>(mode)];
    return AddAnswerCoeffs(werknemers, data, kUCoeffTables, FAnswers, mode, true);
}

// Uses the answers the node holds now, so the form shows current averages without a calculation
// first. Index 1 selects the employees' reference, where the dwellings use 0.
TVervoersData TMob_U::GemiddeldeRitten() const
{
    TVervoersData result{};
    if (!MobData())
        return result;
    const TVervoersData reference = MobData()->GetGemRefRit(1);
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = reference[m] + SumCoeffRit(static_cast<int>(m));
    return result;
}

TVervoersData TMob_U::GemiddeldeAfstand() const
{
    TVervoersData result{};
    if (!MobData())
        return result;
    const TVervoersData reference = MobData()->GetGemRefAfst(1);
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = reference[m] + SumCoeffAfst(static_cast<int>(m));
    return result;
}

// A coefficient sum of 0.2, a reference of 1.5 and a correction of -0.4 give 1.3 trips. With a
// correction of -2 the sum is -0.3 and the floor takes over, so a typed correction cannot make
// travel negative.
TVervoersData TMob_U::CalcCorrRit() const
{
    const TVervoersData reference = MobData()->GetGemRefRit(1);
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = FloorTravelValue((SumCoeffRit(static_cast<int>(m)) + reference[m]) + FCorrectieRitten[m]);
    return result;
}

// Takes FCorrectieAfstand, the values stored under the keys that speak of trips; exchanging the
// two correction arrays here would add trips to kilometres.
TVervoersData TMob_U::CalcCorrAfst() const
{
    const TVervoersData reference = MobData()->GetGemRefAfst(1);
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] =
            FloorTravelValue((SumCoeffAfst(static_cast<int>(m)) + reference[m]) + FCorrectieAfstand[m]);
    return result;
}

void TMob_U::Calculate()
{
    TMobModule::Calculate();
    TResultDataMobGeb *result = StartResult();
    if (!result)
        return;
    // Without the province's tables there is nothing to compute with: the module counts no travel.
    if (!MobData()) {
        // Clears the values of an earlier calculation, so that the getters agree with the zero
        // energies written below.
        FCorrRit = FCorrAfst = TVervoersData{};
        FillYearlyResult(*result);
        result->SetAantal(GetPeopleCnt());
        return;
    }

    // Both arrays must be ready before DailyEnergy, which multiplies trips by distance.
    FCorrRit = CalcCorrRit();
    FCorrAfst = CalcCorrAfst();
    result->SetGemRitten(FCorrRit);
    result->SetGemAfstand(FCorrAfst);

    const TVervoersData perWerknemer = DailyEnergy(FCorrRit, FCorrAfst);
    // The energy uses the unrounded people count, while the coefficient tables take the rounded
    // one: 12.5 employees look up 12 but travel as 12.5. At 3.952 MJ each, 50 employees use 197.6
    // MJ per day.
    SetEnGebTotAuto(perWerknemer[0] * GetPeopleCnt());
    SetEnGebTotOV(perWerknemer[1] * GetPeopleCnt());
    result->SetMobiliteit(perWerknemer);

    // Reads the daily totals, so it has to come after both setters above.
    FillYearlyResult(*result);
    // For a utility building the result's count is the number of employees, where the dwelling
    // calculation reads it as the number of households.
    result->SetAantal(GetPeopleCnt());
}

// Assigning a fresh struct resets every answer to its default, including an answer added to the
// struct later. The four overrides below do the same for their own building functions.
void TMob_U::GenRefModuleKantoor(const TRefInvoerFields & /*fields*/)
{
    FAnswers = TMobUAnswers{};
}

void TMob_U::GenRefModuleSchoolBasis(const TRefInvoerFields & /*fields*/)
{
    FAnswers = TMobUAnswers{};
}

void TMob_U::GenRefModuleSchoolMiddel(const TRefInvoerFields & /*fields*/)
{
    FAnswers = TMobUAnswers{};
}

void TMob_U::GenRefModuleSchoolHoger(const TRefInvoerFields & /*fields*/)
{
    FAnswers = TMobUAnswers{};
}

void TMob_U::GenRefModuleGezondh(const TRefInvoerFields & /*fields*/)
{
    FAnswers = TMobUAnswers{};
}

// ---- TMob_U_UI --------------------------------------------------------------------------------------

TMob_U_UI::TMob_U_UI(TDataNode *parent) : TMob_U(parent)
{
    SetHelpContext(kHelpMobiliteitU);
    // The form is taken once, at construction. A node built while there is no form gets null, and
    // the form methods below then do nothing.
    Form = frm_MobU.data();
    // Keeps the description that the TMob_U constructor has already set.
    SetCanChangeDescription(false);
    SetVisible(false);
}

// The bound callback captures this node, and the form can outlive it. Releasing the binding keeps
// the form from calling into a destroyed object; the cast gives null when the form is already
// gone.
TMob_U_UI::~TMob_U_UI()
{
    if (auto *form = qobject_cast<Tfrm_MobU *>(Form.data()))
        form->OnFillFormAgain.Release(this);
}

QString TMob_U_UI::ClassName() const
{
    return QStringLiteral("TMob_U_UI");
}

bool TMob_U_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_MobU *>(Form.data());
    // No form means no input to reject, so the answer is true and the node keeps its values.
    if (!form)
        return true;
    // Validation comes before any value is taken, so rejected input leaves the node completely
    // unchanged.
    if (!form->Validate())
        return false;
    TMobUAnswers answers;
    answers.ParkeerAantal = form->GetParkeerAantal();
    answers.BereikFietspaden = form->GetBereikFietspaden();
    answers.BereikOV = form->GetBereikOV();
    answers.OmgGebouw = form->GetOmgGebouw();
    answers.EigFietsStall = form->GetEigFietsStall();
    answers.AfstNSStation = form->GetAfstNSStation();
    answers.AfstOVHalte = form->GetAfstOVHalte();
    answers.GebrAuto = form->GetGebrAuto();
    answers.EigParkeerPl = form->GetEigParkeerPl();
    answers.Frequentie = form->GetFrequentie();
    SetAnswers(answers);
    SetCorrectieRitten(form->GetCorrectieRitten());
    SetCorrectieAfstand(form->GetCorrectieAfstand());
    return true;
}

// The node's values go in first, then the base class does its part, and the form's own enabling
// rules come last because the base step would undo them.
void TMob_U_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_MobU *>(Form.data());
    if (!form)
        return;
    const TMobUAnswers &answers = GetAnswers();
    form->SetParkeerAantal(answers.ParkeerAantal);
    form->SetBereikFietspaden(answers.BereikFietspaden);
    form->SetBereikOV(answers.BereikOV);
    form->SetOmgGebouw(answers.OmgGebouw);
    form->SetEigFietsStall(answers.EigFietsStall);
    form->SetAfstNSStation(answers.AfstNSStation);
    form->SetAfstOVHalte(answers.AfstOVHalte);
    form->SetGebrAuto(answers.GebrAuto);
    form->SetEigParkeerPl(answers.EigParkeerPl);
    form->SetFrequentie(answers.Frequentie);
    // These averages leave out the user's corrections, which the form receives separately, so a
    // correction is not counted twice on screen.
    form->SetGemRitten(GemiddeldeRitten());
    form->SetGemAfstand(GemiddeldeAfstand());
    form->SetCorrectieRitten(GetCorrectieRitten());
    form->SetCorrectieAfstand(GetCorrectieAfstand());
    TMob_U::FillForm();
    // Has to follow the base call, which passes on the node's read-only state and could make the
    // averages editable again.
    form->SetGemiddeldenReadOnly();
    // The read-only state the base passed on enabled every combo again.
    form->ApplyParkeerAantalEnabled();
}

void TMob_U_UI::SetActions()
{
    TMob_U::SetActions();
    // The second argument identifies this node as the owner of the binding; the destructor
    // releases it by the same pointer.
    if (auto *form = qobject_cast<Tfrm_MobU *>(Form.data()))
        form->OnFillFormAgain.Bind([this](QObject *sender) { FillFormAgain(sender); }, this);
}

// The form is refilled from the node, so it shows the stored answers and averages recomputed from
// them. The sender plays no part.
void TMob_U_UI::FillFormAgain(QObject * /*sender*/)
{
    FillForm();
}
