// VdEnergy.cpp
#include "energy/VdEnergy.h"

#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_Edit.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnClimAlgemeen.h"

#include <algorithm>
#include <typeinfo>

// Splits primary energy into posts per carrier, and lets the input components of an energy module
// find their use function, their module and their counterparts in related scenarios. In a post,
// slot 0 keeps the MJ and at most one of slots 1 to 3 receives the converted amount. A counterpart
// is found by going up to the parent, across to its brother, and down to the kid at the same
// position, so related modules must hold their components in the same order.
TEnGebrArray EnergyPost(double mj, std::optional<TOpwekking> carrier)
{
    TEnGebrArray post{};
    post[0] = mj;
    if (!carrier)
        return post;
    switch (*carrier) {
    case owGas:
        post[2] = MJToM3Gas(mj);
        break;
    case owWarmte:
        post[3] = MJToGJ(mj);
        break;
    default:
        post[1] = MJPrimToKWh(mj);
        break;
    }
    return post;
}

// The lists are tried in the order electricity, gas, heat, and the first that holds the code wins:
// a code in both gas and heat gives a gas post.
TEnGebrArray EnergyPostByCode(double mj, int code, std::initializer_list<int> electricity,
                              std::initializer_list<int> gas, std::initializer_list<int> heat)
{
    const auto holds = [code](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (holds(electricity))
        return EnergyPost(mj, owElectriciteit);
    if (holds(gas))
        return EnergyPost(mj, owGas);
    if (holds(heat))
        return EnergyPost(mj, owWarmte);
    return EnergyPost(mj, std::nullopt);
}

const TStoredReal TEnGroupClimate::kStoredNWtw{"NWtw", kMinPositiveValue, TEnClimateForm::kMaxNWtw};
const TStoredReal TEnGroupClimate::kStoredNOpwWarmte{"NOpwWarmte", 0.0, kMaxComputedReal};
const TStoredReal TEnGroupClimate::kStoredNsys{"Nsys", -TEnClimateForm::kOnbegrensd,
                                               TEnClimateForm::kOnbegrensd};

TEnAlgemeen::TEnAlgemeen(TDataNode *parent) : TDataNode(parent)
{
    SetResultData(std::make_unique<TResultData>());
}

void TEnAlgemeen::FillProject(TEpEngineObject *) {}

TGebruiksFunctie *TEnAlgemeen::Functie() const
{
    if (TGebruiksFunctie *functie = GetGebruiksFunctie())
        return functie;
    const auto *module = dynamic_cast<const TModule *>(GetParent());
    return module ? module->GetGebruiksFunctie() : nullptr;
}

double TEnAlgemeen::EPCEis() const
{
    const TGebruiksFunctie *functie = Functie();
    return functie ? functie->GetEPCEis() : 0.0;
}

TEnModule *TEnAlgemeen::GetEnModule() const
{
    return dynamic_cast<TEnModule *>(GetParent());
}

bool TEnAlgemeen::ShowMIGWarning() const
{
    const TEnModule *module = GetEnModule();
    const auto *data = module ? module->ResultDataAs<TResultData>() : nullptr;
    return data && data->GetMilieuIndex() && Form && !Form->GetAlleenLezen();
}

// Compares exact classes, so a kid of a derived class does not match. Two kids of the same class
// both get the position of the first.
int TEnAlgemeen::KidPosition() const
{
    if (!GetParent())
        return -1;
    const TDataNodeList &kids = GetParent()->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        const TDataNode *kid = kids.DataNodes(i);
        if (kid && typeid(*kid) == typeid(*this))
            return i;
    }
    return -1;
}

// The position comes from this component's own parent and is applied to the other module. A
// shorter kid list gives null, but the class of the kid found is not checked.
TDataNode *TEnAlgemeen::KidOf(TDataNode *module) const
{
    const int position = KidPosition();
    if (!module || position < 0 || position >= module->GetKidList().Count())
        return nullptr;
    return module->GetKidList().DataNodes(position);
}

TDataNode *TEnAlgemeen::GetOntwBrother()
{
    return GetParent() ? KidOf(GetParent()->GetOntwBrother()) : nullptr;
}

TDataNode *TEnAlgemeen::GetRefBrother()
{
    return GetParent() ? KidOf(GetParent()->GetRefBrother()) : nullptr;
}

TDataNode *TEnAlgemeen::GetResBrother()
{
    return GetParent() ? GetParent()->GetResBrother() : nullptr;
}

TEnBouwGeg::TEnBouwGeg(TDataNode *parent) : TEnAlgemeen(parent)
{
    SetDescription(QStringLiteral("Bouwkundige gegevens"));
}
