// Factory.cpp
#include "model/Factory.h"

#include "model/VdGebouwList.h"
#include "model/VdGebouwU.h"
#include "model/VdGebouwW.h"
#include "model/VdProject.h"
#include "model/VdWijk.h"

namespace {

// Makes the model's nodes and hands out makers for them. Each building function constructs its
// kind under the given parent, then lets NameAfterCount number it with one of these names.
// Register installs lambdas that lead back to the same functions; it runs at static initialisation
// and again in CreateProject.
const QString kDefaultWN = QStringLiteral("Woningbouw Nieuwbouw");
const QString kDefaultWO = QStringLiteral("Woningbouw Bestaande bouw");
const QString kDefaultUN = QStringLiteral("Utiliteit nieuwbouw");
const QString kDefaultUO = QStringLiteral("Utiliteit bestaande bouw");

// The building gets "N " before its default name, N being the number of buildings the neighbourhood
// held before this one.
void NameAfterCount(TGebouw &building, TDataNode *parent, const QString &defaultName)
{
    // The cast also fails on a null parent, and the building then keeps the name it was
    // constructed with. With two buildings in the list, the name starts with "2 ".
    if (auto *wijk = dynamic_cast<TWijk *>(parent))
        building.SetDescription(QString::number(wijk->GetGebouwList().Count()) + QLatin1Char(' ') +
                                defaultName);
}

// The value itself is not read: the initialiser is there to run Register.
const bool kRegistered = [] {
    TFactory::Register();
    return true;
}();

} // namespace

void TFactory::Register()
{
    SetWijkMaker([](TProject *project) -> std::unique_ptr<TDataNode> { return CreateWijk(project); });
    // The return type must be spelled out, because the branches return pointers to different
    // classes and deduction would fail.
    SetTemporaryGebouwMaker([](TGebouwType kind) -> std::unique_ptr<TGebouw> {
        switch (kind) {
        case TGebouwType::WN:
            return CreateGebouwWN(nullptr);
        case TGebouwType::WO:
            return CreateGebouwWO(nullptr);
        case TGebouwType::UN:
            return CreateGebouwUN(nullptr);
        case TGebouwType::UO:
            return CreateGebouwUO(nullptr);
        // A kind outside the four gives null, so the receiver has to test for it.
        default:
            return nullptr;
        }
    });
}

std::unique_ptr<TProject_UI> TFactory::CreateProject()
{
    // Comes before the construction so that the makers are in place even when a project is made
    // ahead of kRegistered, say from another unit's static initialiser.
    Register();
    return std::make_unique<TProject_UI>();
}

std::unique_ptr<TWijk_UI> TFactory::CreateWijk(TDataNode *parent)
{
    return std::make_unique<TWijk_UI>(parent);
}

std::unique_ptr<TGebouw_WN_UI> TFactory::CreateGebouwWN(TDataNode *parent)
{
    auto building = std::make_unique<TGebouw_WN_UI>(parent);
    NameAfterCount(*building, parent, kDefaultWN);
    return building;
}

std::unique_ptr<TGebouw_WO_UI> TFactory::CreateGebouwWO(TDataNode *parent)
{
    auto building = std::make_unique<TGebouw_WO_UI>(parent);
    NameAfterCount(*building, parent, kDefaultWO);
    return building;
}

std::unique_ptr<TGebouw_UN_UI> TFactory::CreateGebouwUN(TDataNode *parent)
{
    auto building = std::make_unique<TGebouw_UN_UI>(parent);
    NameAfterCount(*building, parent, kDefaultUN);
    return building;
}

std::unique_ptr<TGebouw_UO_UI> TFactory::CreateGebouwUO(TDataNode *parent)
{
    auto building = std::make_unique<TGebouw_UO_UI>(parent);
    NameAfterCount(*building, parent, kDefaultUO);
    return building;
}
