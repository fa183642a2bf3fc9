// VdMatModule.cpp
#include "catalogue/VdMatModule.h"

#include "catalogue/NmdCatalog.h"
#include "catalogue/VdResData.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdStringList.h"

#include <array>

namespace {

// One string serves as the class name and as the name of the section that WriteToStream opens and
// ReadFromStream expects, so a change here touches both.
const QString kSectionMatModule = QStringLiteral("TMatModule");
// The environmental-index results belong to the building, not to its parts.
const QString kPopupEIResultaten = QStringLiteral("Popup EI resultaten");

constexpr int kImageMatModule = 22;
constexpr int kLevensDuurStandaard = 50;
constexpr int kHelpMatModuleGeb = 1002;
constexpr int kHelpMatModuleWijk = 1101;

// Measures of a dwelling: ids in the measures choice list.
constexpr int kMaatregelVloerisolatie = 0;
constexpr int kMaatregelDakisolatie = 1;
constexpr int kMaatregelGevelisolatie = 2;
constexpr int kMaatregelHRBeglazing = 3;
constexpr int kMaatregelDeurisolatie = 4;
// Limits above which a shell line calls for a measure, in W/m²K.
constexpr double kGrensIsolatie = 0.7;
constexpr double kGrensGlasEnDeur = 3.0;
// Below this ZTA a product lets no sunlight through: a closed part.
constexpr double kZTADicht = 0.01;
// The thermal resistance of the surfaces on both sides, added to a product's Rc, in m²K/W.
constexpr double kRsiPlusRse = 0.17;

// An id that the choice list lacks gives an empty text. CheckShellMeasure adds whatever text comes
// back, so the ids above have to match the codes of that list.
QString MaatregelText(int id)
{
    const int index = MaatregelList.IndexOfCode(id);
    return index >= 0 ? MaatregelList.Strings(index) : QString();
}

// Gives the U value of a line in W/m²K as the chosen method sees it, or 0 when the method does not
// apply to the line. Both limits are above 0, so a 0 can never call for a measure.
double UWaarde(const TBouwDeelMat &line, TMatModule_GebW::TUMethode methode)
{
    switch (methode) {
    case TMatModule_GebW::TUMethode::Rc: {
        const double rc = line.GetRcVal();
        // An Rc of 0 or less yields no value at all. Without this return an Rc of 0 would give 1 /
        // 0.17 = 5.88 and exceed the insulation limit.
        if (rc <= 0.0)
            return 0.0;
        // Example: Rc 1.0 gives 1 / 1.17 = 0.85, above the limit of 0.7; Rc 1.5 gives 1 / 1.67 =
        // 0.60, below it. The turning point lies at an Rc of about 1.26.
        const double totaal = rc + kRsiPlusRse;
        return totaal == 0.0 ? 0.0 : 1.0 / totaal;
    }
    case TMatModule_GebW::TUMethode::Glas:
        // This case and the next split the lines at kZTADicht, so one line never counts for both.
        // With U 3.5 and ZTA 0.6 it gives 3.5 here and 0 under Dicht; with ZTA 0 it is the other
        // way round.
        return line.GetUVal() > 0.0 && line.GetZTAterm() >= kZTADicht ? line.GetUVal() : 0.0;
    case TMatModule_GebW::TUMethode::Dicht:
        return line.GetUVal() > 0.0 && line.GetZTAterm() < kZTADicht ? line.GetUVal() : 0.0;
    }
    return 0.0;
}

} // namespace

// ---- TMatModule -------------------------------------------------------------------------------------------

TMatModule::TMatModule(TDataNode *parent) : TModule(parent), FBouwDeelList(*this)
{
    SetImageId(kImageMatModule);
    SetDescription(QStringLiteral("Materiaal"));
    // The default result type; TMatModule_Wijk replaces it in its own constructor.
    SetResultData(std::make_unique<TResultDataMatGeb>());
    SetLevensDuur(kLevensDuurStandaard);
}

TMatModule::~TMatModule() = default;

QString TMatModule::ClassName() const
{
    return kSectionMatModule;
}

void TMatModule::AppendBouwdeel(TBouwdeelSoort soort)
{
    // The order of these calls fixes the index of a part, on which the stream and
    // TMatModule_Wijk::Calculate rely.
    InsertKid(CreateBouwdeel(soort, this));
}

TResultDataMat *TMatModule::MatResultData() const
{
    return ResultDataAs<TResultDataMat>();
}

// Brings the part names and the length of the cost list in the result in line with the parts. The
// constructors call it after Insert, when the parts exist, and after the final result object has
// been set.
void TMatModule::DescribePartsInResult()
{
    TResultDataMat *result = MatResultData();
    if (!result)
        return;
    QStringList &descriptions = result->GetBouwDeelDescList();
    descriptions.clear();
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        descriptions << FBouwDeelList.GetBouwdeel(i)->GetDescription();
    result->SetBouwDeelCostLength(FBouwDeelList.Count());
}

// Adds up the parts at the moment of the call and does not read the result data, so it does not
// depend on an earlier FillResultData.
double TMatModule::TotCost() const
{
    double result = 0.0;
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        result += FBouwDeelList.GetBouwdeel(i)->EnvCost();
    return result;
}

int TMatModule::TransmissieVlakkenCount() const
{
    int result = 0;
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        for (const auto &line : FBouwDeelList.GetBouwdeel(i)->GetBouwDeelmatList())
            if (line->GetBegrenzing() != kBegrenzingNvt)
                ++result;
    return result;
}

void TMatModule::SetActionKidListEnabled(const QString &aOwnAction, bool aEnabled, bool aToKidsOfKids)
{
    // This one action is off whatever the caller asks. The call still goes to the base class, so
    // the refusal also reaches the kids when aToKidsOfKids asks for that.
    TModule::SetActionKidListEnabled(aOwnAction, aOwnAction == kPopupEIResultaten ? false : aEnabled,
                                     aToKidsOfKids);
}

// The order is base data, number of parts, then the parts by index. ReadFromStream follows the
// same order, so a change in one needs the same change in the other.
void TMatModule::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kSectionMatModule, QString());
    TModule::WriteToStream(writer);
    writer.WriteInteger(FBouwDeelList.Count(), QStringLiteral("aantal bouwdelen"));
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        FBouwDeelList.GetBouwdeel(i)->WriteToStream(writer);
    writer.EndSection();
}

void TMatModule::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kSectionMatModule);
    TModule::ReadFromStream(reader, magicCookie);
    int32_t stored = 0;
    reader.ReadInteger(stored, QStringLiteral("aantal bouwdelen"));
    // The parts already exist, made by the constructor, and read themselves in place. They are
    // matched by position, which is why the order in Insert matters for stored data.
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        FBouwDeelList.GetBouwdeel(i)->ReadFromStream(reader, magicCookie);
    reader.EndSection();
}

// The base class has no measures of its own and hands out an empty list, owned by the caller;
// TMatModule_GebW starts from it and adds to it.
std::unique_ptr<TStringList> TMatModule::DefineMaatregelen()
{
    return std::make_unique<TStringList>();
}

void TMatModule::SearchUsedMaterials(const QString &zoekMateriaal, const QString &vervangMateriaal,
                                     bool &bConfirm, bool &bQuit)
{
    // Both flags travel by reference, so what one part sets is what the next part receives. The
    // loop itself visits each part whatever the value of bQuit.
    for (int i = 0; i < FBouwDeelList.Count(); ++i)
        FBouwDeelList.GetBouwdeel(i)->SearchMaterials(zoekMateriaal, vervangMateriaal, bConfirm, bQuit);
}

// Adds the matching lines to ACountP without resetting it, so a caller can total over several
// modules. With ADoDelete false it only counts; the second counter is left untouched.
void TMatModule::DeleteProductsInProject(int &ACountP, int &, bool ADoDelete, const QString &ADeletedProduct)
{
    for (int i = 0; i < FBouwDeelList.Count(); ++i) {
        TBouwdeel *part = FBouwDeelList.GetBouwdeel(i);
        TBouwdeelMatList &lines = part->GetBouwDeelmatList();
        bool removed = false;
        // Runs backwards because a deletion moves the later lines down. With matches at 1 and 2,
        // deleting 2 first leaves 1 in place; going forward, the second match would slide to 1 and
        // be skipped.
        for (int j = lines.Count() - 1; j >= 0; --j) {
            const TnmdProduct *product = lines.GetBouwdeelMat(j)->GetProduct();
            if (!product || product->GetCode() != ADeletedProduct)
                continue;
            ++ACountP;
            if (ADoDelete) {
                lines.Delete(j);
                removed = true;
            }
        }
        // Told once per part, after its last deletion, and not at all when nothing was removed.
        if (removed)
            part->LinesRemoved();
    }
}

void TMatModule::FillResultData()
{
    TResultDataMat *result = MatResultData();
    if (!result)
        return;
    // The loop below writes a cost for each part index, so the list must have that length first.
    if (result->GetBouwDeelCostLength() != FBouwDeelList.Count())
        result->SetBouwDeelCostLength(FBouwDeelList.Count());
    // The braces set each sum to 0, which the additions below need.
    TEnvCosts sums{};
    for (int i = 0; i < FBouwDeelList.Count(); ++i) {
        const TBouwdeel *part = FBouwDeelList.GetBouwdeel(i);
        result->SetBouwDeelCostList(i, part->EnvCost());
        for (int c = 0; c < kMilieuAspectCount; ++c)
            sums[static_cast<size_t>(c)] += part->GetEnvFactors(static_cast<TMilieuAspect>(c));
    }
    for (int c = 0; c < kMilieuAspectCount; ++c)
        result->GetMilieuEffect().SetEffect(static_cast<TMilieuAspect>(c), sums[static_cast<size_t>(c)]);
    // Comes after the effects have been stored. TMatModule_Wijk calls it once more after adding
    // the effects of its buildings.
    result->CalcMilieuKosten();
}

// ---- TMatModule_Geb ---------------------------------------------------------------------------------------

TMatModule_Geb::TMatModule_Geb(TDataNode *parent) : TMatModule(parent)
{
    // During construction a virtual call does not reach an override in a derived class; the
    // qualified name makes plain that these parts are the ones inserted.
    TMatModule_Geb::Insert();
    SetHelpContext(kHelpMatModuleGeb);
    DescribePartsInResult();
}

void TMatModule_Geb::Insert()
{
    for (const TBouwdeelSoort soort :
         {TBouwdeelSoort::Fundering, TBouwdeelSoort::Gevels, TBouwdeelSoort::Binnenwanden,
          TBouwdeelSoort::Vloeren, TBouwdeelSoort::Daken, TBouwdeelSoort::Installaties,
          TBouwdeelSoort::Inrichting})
        AppendBouwdeel(soort);
}

void TMatModule_Geb::Calculate()
{
    TMatModule::Calculate();
    // A module without scenario counts as shown.
    const TDataNode *scenario = GetParent();
    // The base calculation has run by now, but for a hidden scenario the description and the costs
    // are not filled in.
    if (scenario && !scenario->GetVisible())
        return;
    if (TResultDataMat *result = MatResultData())
        result->SetDescription(scenario ? scenario->GetDescription() : GetDescription());
    FillResultData();
}

void TMatModule_Geb::GenRefModule(const TRefInvoerFields &fields)
{
    // The parts themselves stay, only their lines go, so indexes and descriptions remain valid.
    for (int i = 0; i < GetBouwDeelList().Count(); ++i)
        GetBouwDeelList().GetBouwdeel(i)->GetBouwDeelmatList().Clear();
    FRefInvFields = fields;
}

// ---- TMatModule_GebU --------------------------------------------------------------------------------------

void TMatModule_GebU::GenRefModuleKantoor(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebU::GenRefModuleSchoolBasis(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebU::GenRefModuleSchoolMiddel(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebU::GenRefModuleSchoolHoger(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebU::GenRefModuleGezondh(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

// ---- TMatModule_GebW --------------------------------------------------------------------------------------

void TMatModule_GebW::GenRefModuleRijtjes(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebW::GenRefModuleAppart(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebW::GenRefModuleTweeOnderEen(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

void TMatModule_GebW::GenRefModuleVrijstaand(const TRefInvoerFields &fields)
{
    GenRefModule(fields);
}

// Adds the measure at the first shell line whose U value exceeds the limit and stops there, so one
// call adds at most one text. The result tells whether it did. A value equal to the limit does not
// count, and a missing part gives false.
bool TMatModule_GebW::CheckShellMeasure(const TBouwdeel *part, TUMethode methode, double limit, int measureId,
                                        TStringList &measures)
{
    if (!part)
        return false;
    for (const auto &line : part->GetBouwDeelmatList()) {
        if (!line->GetSchil())
            continue;
        if (UWaarde(*line, methode) > limit) {
            measures.Add(MaatregelText(measureId));
            return true;
        }
    }
    return false;
}

std::unique_ptr<TStringList> TMatModule_GebW::DefineMaatregelen()
{
    auto measures = TMatModule::DefineMaatregelen();
    const TBouwdeelList &parts = GetBouwDeelList();
    CheckShellMeasure(parts.Vloeren(), TUMethode::Rc, kGrensIsolatie, kMaatregelVloerisolatie, *measures);
    CheckShellMeasure(parts.GetDaken(), TUMethode::Rc, kGrensIsolatie, kMaatregelDakisolatie, *measures);
    CheckShellMeasure(parts.GetGevels(), TUMethode::Rc, kGrensIsolatie, kMaatregelGevelisolatie, *measures);
    // Glazing in the roof is looked at only when the facades gave no reason, so this measure is
    // listed once even if both have poor glass.
    if (!CheckShellMeasure(parts.GetGevels(), TUMethode::Glas, kGrensGlasEnDeur, kMaatregelHRBeglazing,
                           *measures))
        CheckShellMeasure(parts.GetDaken(), TUMethode::Glas, kGrensGlasEnDeur, kMaatregelHRBeglazing,
                          *measures);
    CheckShellMeasure(parts.GetGevels(), TUMethode::Dicht, kGrensGlasEnDeur, kMaatregelDeurisolatie,
                      *measures);
    return measures;
}

// ---- TMatModule_Wijk --------------------------------------------------------------------------------------

TMatModule_Wijk::TMatModule_Wijk(TDataNode *parent) : TMatModule(parent)
{
    TMatModule_Wijk::Insert();
    SetHelpContext(kHelpMatModuleWijk);
    SetDescription(QStringLiteral("Materiaal wijk"));
    // Replaces the result made by the base constructor. It has to precede DescribePartsInResult,
    // which would otherwise fill the object that is thrown away.
    SetResultData(std::make_unique<TResultDataMatWyk>());
    DescribePartsInResult();
    SetVisible(false);
}

void TMatModule_Wijk::Insert()
{
    // Calculate reads these two by index: 0 for the installations, 1 for the paving.
    AppendBouwdeel(TBouwdeelSoort::WijkInstallaties);
    AppendBouwdeel(TBouwdeelSoort::WijkVerharding);
}

void TMatModule_Wijk::Calculate()
{
    TMatModule::Calculate();
    auto *result = ResultDataAs<TResultDataMatWyk>();
    if (!result)
        return;
    const TDataNode *scenario = GetParent();
    result->SetDescription(scenario ? scenario->GetDescription() : GetDescription());
    // Stores the effects of the district's own parts first; the buildings' effects are added on
    // top of them further down.
    FillResultData();

    const TBouwdeelList &parts = GetBouwDeelList();
    result->SetWijkInstall(parts.Count() > 0 ? parts.GetBouwdeel(0)->EnvCost() : 0.0);
    result->SetWijkVerhard(parts.Count() > 1 ? parts.GetBouwdeel(1)->EnvCost() : 0.0);

    // Every calculation builds the building lists anew: clearing the result keeps them, and appending to
    // the previous ones would count every building once more each time.
    TGebInfoArray wonArray;
    TGebInfoArray uBouwArray;
    double wonTotaal = 0.0;
    double uBouwTotaal = 0.0;
    // The cast gives null both without a scenario and for one that does not offer this interface.
    // The building lists then stay empty and the totals 0.
    const auto *gebouwen = dynamic_cast<const IWijkGebouwScenarios *>(scenario);
    const std::vector<TWijkGebouwScenario> scenarios =
        gebouwen ? gebouwen->GetWijkGebouwScenarios() : std::vector<TWijkGebouwScenario>();
    for (const TWijkGebouwScenario &gebouw : scenarios) {
        const bool woning = gebouw.Soort == TWijkGebouwScenario::TSoort::Woning;
        TGebInfo info;
        info.Descr = gebouw.Descr;
        // A hidden building keeps its entry with the description, but adds nothing to totals or
        // effects.
        if (gebouw.Visible) {
            info.Cnt = gebouw.Cnt;
            info.PeopleCnt = gebouw.PeopleCnt;
            info.KostPJPObject = gebouw.MatResultData ? gebouw.MatResultData->GetMilieuKostTot() : 0.0;
            // Example: 10 buildings at 250 each add 2500 to the total of their own group,
            // dwellings or other buildings.
            info.KostPJTotaal = info.Cnt * info.KostPJPObject;
            (woning ? wonTotaal : uBouwTotaal) += info.KostPJTotaal;
            if (gebouw.MatResultData) {
                // Multiplying by the number of buildings happens on a local copy, so the
                // building's own result stays that of a single object.
                TMilieuEffect effect;
                effect.Assign(gebouw.MatResultData->GetMilieuEffect());
                effect.MilieuEffectKeerWoningen(info.Cnt);
                result->SumMilieuEffect(effect);
            }
        }
        (woning ? wonArray : uBouwArray).push_back(info);
    }

    // Turns costs into percentages of the group's total, in the order of the entries: 2500 and
    // 7500 give 25 and 75. A total of 0 gives shares of 0 and avoids a division by zero.
    const auto verdeling = [](const TGebInfoArray &infos, double totaal) {
        TDoubleArray shares;
        shares.reserve(infos.size());
        for (const TGebInfo &info : infos)
            shares.push_back(totaal == 0.0 ? 0.0 : info.KostPJTotaal / totaal * 100.0);
        return shares;
    };
    result->SetWonArray(wonArray);
    result->SetUBouwArray(uBouwArray);
    result->SetWonTotaal(wonTotaal);
    result->SetUBouwTotaal(uBouwTotaal);
    result->SetVerdelingW(verdeling(wonArray, wonTotaal));
    result->SetVerdelingU(verdeling(uBouwArray, uBouwTotaal));

    // Needed again, since the costs worked out in FillResultData did not yet include the effects
    // of the buildings.
    result->CalcMilieuKosten();
    SetVisible(false);
}
