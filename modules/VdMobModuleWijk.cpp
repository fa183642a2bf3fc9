// VdMobModuleWijk.cpp
#include "modules/VdMobModuleWijk.h"

#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "core/VdReadWrite.h"
#include "modules/VdFMobWijk.h"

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
        if (auto *module = dynamic_cast<TMobModule *>(kid))
            return module;
    return nullptr;
}

// A dwelling scenario is known by its dwelling mobility module, a utility scenario by its utility one.
template <class TModuleClass> TModuleClass *BuildingMobModule(TDataNode *kid)
{
    return dynamic_cast<TModuleClass *>(ScenarioMobModule(kid));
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
    // Building counts come from the building scenarios.
    (void)kMaxAftrek;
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
