// VdMobModuleWijk.cpp
#include "modules/VdMobModuleWijk.h"

#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "core/VdNodeCast.h"
#include "core/VdReadWrite.h"
#include "modules/VdFMobWijk.h"
#include "modules/VdMobModuleU.h"

#include <memory>

namespace {

constexpr int kHelpMobiliteit = 1501;
const QString kHeadMobWijk = QStringLiteral("TMob_Wijk");
// The share of the utility buildings' travel that a neighbourhood of homes and work in equal numbers
// counts off; with unequal numbers it shrinks with the ratio of the smaller to the larger.
constexpr double kMaxAftrek = 0.2;

// The mobility module of a building scenario: its first kid that is one.
TMobModule *ScenarioMobModule(TDataNode *scenario)
{
    for (TDataNode *kid : scenario->GetKidList())
        if (auto *module = NodeCast<TMobModule>(kid))
            return module;
    return nullptr;
}

// A dwelling scenario is known by its dwelling mobility module, a utility scenario by its utility one.
template <class TModuleClass> TModuleClass *BuildingMobModule(TDataNode *kid)
{
    return NodeCast<TModuleClass>(ScenarioMobModule(kid));
}

} // namespace

TMob_Wijk::TMob_Wijk(TDataNode *parent) : TMobModule(parent)
{
    SetDescription(QStringLiteral("Mobiliteit wijk"));
    Form = frm_MobWijk.data();
    SetResultData(std::make_unique<TResultDataMobWyk>());
}

QString TMob_Wijk::ClassName() const
{
    return kHeadMobWijk;
}

TResultDataMobWyk *TMob_Wijk::WijkResult() const
{
    return ResultDataAs<TResultDataMobWyk>();
}

void TMob_Wijk::WijkDataToWoning()
{
    if (!GetParent())
        return;
    for (TDataNode *kid : GetParent()->GetKidList())
        if (auto *woning = BuildingMobModule<TMob_W>(kid))
            woning->SetAnswers(FAnswers);
}

void TMob_Wijk::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kHeadMobWijk, QString());
    TDataNode::WriteToStream(writer);
    WriteMobWijkAnswers(writer, FAnswers);
    writer.EndSection();
}

void TMob_Wijk::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadMobWijk);
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadMobWijkAnswers(reader, FAnswers);
    reader.EndSection();
}

namespace {

// One building scenario as the neighbourhood counts it.
struct TBuildingMob {
    int BuildingCount = 0;
    double PeopleCnt = 0.0;
};

TBuildingMob BuildingMobOf(const TDataNode *scenario, const TMobModule &module)
{
    // Every identical building of the scenario travels as much.
    const auto *building = NodeCast<const IMobGebouwScenario>(scenario);
    return {building ? building->GetMobBuildingCount() : 1, module.GetPeopleCnt()};
}

// The travel and cost sums of one kind of building.
struct TKindSums {
    double Kosten = 0.0;
    double Auto = 0.0;
    double OV = 0.0;
    double Personen = 0.0;
};

// Appends one line per building scenario of the kind to the list and sums the visible ones; their
// report lines go into the neighbourhood's.
template <class TModuleClass> TKindSums SumKind(TDataNode *parent, TGebInfoArray &list, QStringList &testMemo)
{
    TKindSums sums;
    for (TDataNode *kid : parent->GetKidList()) {
        TModuleClass *module = BuildingMobModule<TModuleClass>(kid);
        if (!module)
            continue;
        TGebInfo info;
        info.Descr = kid->GetDescription();
        TResultDataMobGeb *m = module->MobResult();
        if (kid->GetVisible() && m) {
            const TBuildingMob building = BuildingMobOf(kid, *module);
            info.Cnt = building.BuildingCount;
            info.PeopleCnt = building.PeopleCnt;
            info.KostPJPObject = m->GetMilieuKostTot();
            info.KostPJTotaal = info.Cnt * info.KostPJPObject;
            sums.Kosten += info.KostPJTotaal;
            sums.Auto += info.Cnt * m->GetEnGebrAuto();
            sums.OV += info.Cnt * m->GetEnGebrOV();
            sums.Personen += info.Cnt * info.PeopleCnt;
            testMemo.append(m->GetTestMemo());
        }
        list.push_back(info);
    }
    return sums;
}

// Each building's share of its kind's total cost, in percent; 0 when the total is 0.
TDoubleArray Verdeling(const TGebInfoArray &list, double totaal)
{
    TDoubleArray result;
    result.reserve(list.size());
    for (const TGebInfo &info : list)
        result.push_back(totaal == 0.0 ? 0.0 : info.KostPJTotaal / totaal * 100.0);
    return result;
}

} // namespace

double MobAftrekFactor(double personenW, double personenU)
{
    if (personenW > personenU)
        return kMaxAftrek * personenU / personenW;
    if (personenU > personenW)
        return kMaxAftrek * personenW / personenU;
    return kMaxAftrek;
}

void TMob_Wijk::Calculate()
{
    TMobModule::Calculate();
    TResultDataMobWyk *result = WijkResult();
    if (!result)
        return;
    if (MobData()) {
        result->SetProvincie(ProvincieText());
        result->SetVersted(VerstedText());
    }
    result->SetDescription(ParentDescription());
    QStringList &testMemo = result->GetTestMemo();
    testMemo.clear();
    if (!GetParent())
        return;

    testMemo << QString() << QStringLiteral("---------------------- RESULTATEN WONINGEN -------------------");
    TGebInfoArray woningen;
    const TKindSums w = SumKind<TMob_W>(GetParent(), woningen, testMemo);
    result->SetWonTotaal(w.Kosten);
    result->GetMobWonArray() = woningen;
    testMemo << QString()
             << QStringLiteral("---------------------- RESULTATEN UTILITEITS -------------------");

    TGebInfoArray utiliteit;
    TKindSums u = SumKind<TMob_U>(GetParent(), utiliteit, testMemo);
    result->SetUBouwTotaal(u.Kosten);
    result->GetMobUBouwArray() = utiliteit;

    // Where people live and work in the same neighbourhood, part of the commuting stays inside it.
    result->SetAftrekPost(false);
    const double f = MobAftrekFactor(w.Personen, u.Personen);
    u.Auto = (1.0 - f) * u.Auto;
    u.OV = (1.0 - f) * u.OV;
    if (u.Personen > 0)
        result->SetAftrekPost(true);

    result->SetEnGebrAuto(w.Auto + u.Auto);
    result->SetEnGebrOV(w.OV + u.OV);
    result->SetEnGebrTot(result->GetEnGebrAuto() + result->GetEnGebrOV());

    result->GetVerdelingW() = Verdeling(woningen, result->GetWonTotaal());
    result->GetVerdelingU() = Verdeling(utiliteit, result->GetUBouwTotaal());
}

// ---- TMob_Wijk_UI -----------------------------------------------------------------------------------

TMob_Wijk_UI::TMob_Wijk_UI(TDataNode *parent) : TMob_Wijk(parent)
{
    SetCanChangeDescription(false);
    SetHelpContext(kHelpMobiliteit);
    SetVisible(false);
}

QString TMob_Wijk_UI::ClassName() const
{
    return QStringLiteral("TMob_Wijk_UI");
}

bool TMob_Wijk_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_MobWijk *>(Form.data());
    bool valid = true;
    if (form) {
        valid = form->Validate();
        if (valid) {
            TMobWijkAnswers answers;
            answers.AfstNonFood = form->GetAfstNonFood();
            answers.AfstBasis = form->GetAfstBasis();
            answers.AfstMiddSchool = form->GetAfstMiddSchool();
            answers.AfstWeekBood = form->GetAfstWeekBood();
            answers.PercGroen = form->GetPercGroen();
            answers.AfstNS = form->GetAfstNS();
            answers.DertigKM = form->GetDertigKM();
            answers.AfstHalte = form->GetAfstHalte();
            answers.AfstDagBood = form->GetAfstDagBood();
            answers.FietsSit = form->GetFietsSit();
            SetAnswers(answers);
        }
    }
    WijkDataToWoning();
    return valid;
}

void TMob_Wijk_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_MobWijk *>(Form.data());
    if (!form)
        return;
    form->SetOnDataChanged(nullptr);
    const TMobWijkAnswers &answers = GetAnswers();
    form->SetDertigKM(answers.DertigKM);
    form->SetFietsSit(answers.FietsSit);
    form->SetAfstHalte(answers.AfstHalte);
    form->SetAfstNS(answers.AfstNS);
    form->SetAfstDagBood(answers.AfstDagBood);
    form->SetAfstWeekBood(answers.AfstWeekBood);
    form->SetAfstNonFood(answers.AfstNonFood);
    form->SetAfstBasis(answers.AfstBasis);
    form->SetPercGroen(answers.PercGroen);
    form->SetAfstMiddSchool(answers.AfstMiddSchool);
    TMob_Wijk::FillForm();
    form->SetOnDataChanged([this](TBaseForm *sender) { CalculateAll(sender); });
}
