// VdEnModule.cpp
#include "energy/VdEnModule.h"

#include "catalogue/VdMatModule.h"
#include "core/VdChoiceLists.h"
#include "core/VdFiles.h"
#include "core/VdNodeCast.h"
#include "core/VdReadWrite.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnCorr.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdEnPVWind.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdEnWerkelijkGebruik.h"
#include "energy/VdEnergy.h"
#include "energy/VdResDataEn.h"

#include <QBuffer>
#include <QSaveFile>

namespace {

// Holds a scenario's energy components as kid nodes and links them to the scenario, the engine
// tree and the stream. The calculation method and the MIG flag are read from and written to the
// owning scenario when there is one, and otherwise kept in the module's own fields. Components are
// looked up by type among the kids, fill the engine tree in kid order while visible, and are
// streamed in that same order. Several virtual operations do nothing here and are left to the
// variants. Two free functions write an engine stream to disk by way of memory and a temporary
// file.
const QString kSectionHead = QStringLiteral("TEnModule");

} // namespace

QString RekenMethodeText(TEnRekenMethode methode)
{
    // A code that is not in the list gives a negative index and so an empty text.
    const int index = RekenMethodeList.IndexOfCode(static_cast<int>(methode));
    return index < 0 ? QString() : RekenMethodeList.Strings(index);
}

TEnModule::TEnModule(TDataNode *parent) : TModule(parent)
{
    SetDescription(QStringLiteral("Energie"));
    SetImageId(23);
    SetResultData(std::make_unique<TResultDataEnGeb>());
    FEPC = 0.0;
}

TEnModule::~TEnModule() = default;

QString TEnModule::ClassName() const
{
    return kSectionHead;
}

void TEnModule::SetAg(double value)
{
    FAg = value;
}

void TEnModule::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TModule::SetGebruiksFunctie(value);
    // Each of the three components is tested for null, since a variant may lack it or may not have
    // made it yet. The building-use component also resets its area class for some functions, so
    // setting the function can change input.
    if (TEnApparatuur *apparatuur = GetApparatuur())
        apparatuur->SetGebruiksFunctie(value);
    if (TEnVerlichting *verlichting = GetVerlichting())
        verlichting->SetGebruiksFunctie(value);
    if (TEnGebouwGebruik *gebruik = GetGebouwGebruik())
        gebruik->SetGebruiksFunctie(value);
}

void TEnModule::SetGebouwLagen(int value)
{
    FGebouwLagen = value;
}

IEnModuleScenario *TEnModule::Scenario() const
{
    return NodeCast<IEnModuleScenario>(GetParent());
}

TEnRekenMethode TEnModule::GetRekenMethode() const
{
    if (const IEnModuleScenario *scenario = Scenario())
        return scenario->GetRekenMethode();
    return FRekenMethode;
}

void TEnModule::SetRekenMethode(TEnRekenMethode value)
{
    // With a scenario the module neither stores the method nor shows its kids here; both are left
    // to the scenario's SetRekenMethode.
    if (IEnModuleScenario *scenario = Scenario()) {
        scenario->SetRekenMethode(value);
        return;
    }
    // OwnRekenMethode may put a fixed method in place of the one asked for. The field is set first
    // because the showing and hiding that follows goes by the current method.
    FRekenMethode = OwnRekenMethode(value);
    ShowOrHidKidsForRekenMethod();
}

bool TEnModule::GetCalcMIG() const
{
    if (const IEnModuleScenario *scenario = Scenario())
        return scenario->GetCalcMIG();
    return FCalcMIG;
}

void TEnModule::SetCalcMIG(bool value)
{
    if (IEnModuleScenario *scenario = Scenario())
        scenario->SetCalcMIG(value);
    else
        FCalcMIG = value;
}

TEnGebrArray TEnModule::GetBgebouwKeuze()
{
    return TEnGebrArray{};
}

TEnGebrArray TEnModule::GetBgebouwReferentie()
{
    return TEnGebrArray{};
}

TResultDataEnGeb *TEnModule::GetResultDataEn() const
{
    return ResultDataAs<TResultDataEnGeb>();
}

TEnNPR2917 *TEnModule::GetNPR2917() const
{
    return FindKid<TEnNPR2917>();
}

TEnNPR5129 *TEnModule::GetNPR5129() const
{
    return FindKid<TEnNPR5129>();
}

TEnGebouwGebruik *TEnModule::GetGebouwGebruik() const
{
    return FindKid<TEnGebouwGebruik>();
}

TEnWerkelijkGebruik *TEnModule::GetWerkGebr() const
{
    return FindKid<TEnWerkelijkGebruik>();
}

TEnBouwGeg *TEnModule::GetBouwGeg() const
{
    return FindKid<TEnBouwGeg>();
}

TEnGroupClimate *TEnModule::GetClimate() const
{
    return FindKid<TEnGroupClimate>();
}

TEnGroupTapWater *TEnModule::GetTapWater() const
{
    return FindKid<TEnGroupTapWater>();
}

TEnPVWind *TEnModule::GetPVWind() const
{
    return FindKid<TEnPVWind>();
}

TEnVerlichting *TEnModule::GetVerlichting() const
{
    return FindKid<TEnVerlichting>();
}

TEnApparatuur *TEnModule::GetApparatuur() const
{
    return FindKid<TEnApparatuur>();
}

TEnCorrecties *TEnModule::GetCorrecties() const
{
    return FindKid<TEnCorrecties>();
}

TMatModule *TEnModule::GetMatModule() const
{
    // The materials module is a sibling, not a kid, so the search runs over the parent's kids.
    if (const TDataNode *scenario = GetParent())
        for (TDataNode *kid : scenario->GetKidList())
            if (auto *materials = dynamic_cast<TMatModule *>(kid))
                return materials;
    return nullptr;
}

void TEnModule::CalculateOnMethod(TEnRekenMethode methode)
{
    // Setting the method goes through the scenario to its building and can show and hide
    // components, so the change is visible outside this module until the old method is back. That
    // is why both the normal and the failing path restore it.
    const TEnRekenMethode eigen = GetRekenMethode();
    SetRekenMethode(methode);
    try {
        Calculate();
    } catch (...) {
        SetRekenMethode(eigen);
        throw;
    }
    SetRekenMethode(eigen);
}

void SaveEngineStream(const QString &fileName, const std::function<void(QIODevice &)> &write)
{
    // Asked before the file is opened, so that a folder that refuses writing is reported with its
    // own reason.
    if (const QString refusal = FolderWriteRefusal(fileName); !refusal.isEmpty())
        throw EFCreateError(refusal);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFCreateError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    // An exception from here leaves before the commit; QSaveFile then drops its temporary file and
    // the target keeps its contents.
    WriteEngineStream(file, write);
    if (!file.commit())
        throw EStreamError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}

void WriteEngineStream(QFileDevice &file, const std::function<void(QIODevice &)> &write)
{
    // The stream is made in memory, where its writer seeks back and forth, and goes to the file in one
    // write: a failure of the file then tells its own reason (a commit that fails says no more than that).
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    write(stream);
    const QByteArray &bytes = stream.data();
    // A short or failed write shows in the byte count. The file may still hold bytes in its buffer
    // after a full count, so the flush is needed to bring out a disk error here.
    if (file.write(bytes) != bytes.size() || !file.flush())
        RaiseStreamFailure(file, QStringLiteral("Cannot write file \"%1\"").arg(file.fileName()));
}

void TEnModule::FillEngineProject()
{
    // Kid order matters: the building-use component hands the module the operating fraction that
    // the appliances read later in the same pass. Hidden kids and kids that are no TEnAlgemeen add
    // nothing.
    for (TDataNode *kid : GetKidList())
        if (kid->GetVisible())
            if (auto *component = dynamic_cast<TEnAlgemeen *>(kid))
                component->FillProject(FEpProjectData);
}

void TEnModule::CreateComponents() {}

void TEnModule::RekenMethChanged(QObject *) {}

void TEnModule::WarmteOpwChangedForTapWat(QObject *) {}

void TEnModule::DefRekenMeth() {}

void TEnModule::ShowOrHidKidsForRekenMethod() {}

QStringList TEnModule::DefineMaatregelen()
{
    return {};
}

int TEnModule::BegrenzingVanStringIndexNaarEPIndex(int aStringIndex)
{
    // The list runs from north by way of west, while the sizes of the codes count from south by
    // way of west: south 1, south-west 2, west 3, up to south-east 8. Hence -5 to -1 for items 1
    // to 5, then the jump to -8 for item 6. EngineOrientatie uses these sizes, so a changed code
    // changes its result too.
    switch (aStringIndex) {
    case 0: // horizontaal
        return 0;
    case 1: // noord
        return -5;
    case 2: // noordwest
        return -4;
    case 3: // west
        return -3;
    case 4: // zuidwest
        return -2;
    case 5: // zuid
        return -1;
    case 6: // zuidoost
        return -8;
    case 7: // oost
        return -7;
    case 8: // noordoost
        return -6;
    case 9: // water
        return -10;
    case 10: // grond
        return -11;
    case 11:
        return -12;
    case 12: // AOR
        return -15;
    // The one positive result, which sets it apart from the orientations and the other boundaries.
    default: // n.v.t.
        return 1;
    }
}

bool TEnModule::ScenarioVisible() const
{
    // A module without a parent counts as visible.
    return !GetParent() || GetParent()->GetVisible();
}

int TEnModule::BuildingCount() const
{
    const IEnModuleScenario *scenario = Scenario();
    return scenario ? scenario->GetBuildingCount() : 1;
}

int TEnModule::HouseHoldCount() const
{
    const IEnModuleScenario *scenario = Scenario();
    return scenario ? scenario->GetHouseHoldCount() : 1;
}

QString TEnModule::ScenarioDescription() const
{
    return GetParent() ? GetParent()->GetDescription() : QString();
}

void TEnModule::ShowKidIf(TDataNode *kid, bool show, bool refill)
{
    // Null is passed over, so callers can hand in a getter's result without testing it.
    if (!kid)
        return;
    if (show)
        refill ? ShowKidAndFillTree(kid) : ShowKid(kid);
    else
        refill ? HideKidAndFillTree(kid) : HideKid(kid);
}

void TEnModule::ShowKidsForMethod(TDataNode *alternative, bool useAlternative,
                                  std::initializer_list<TDataNode *> others)
{
    // What the method uses is shown before the rest is hidden, and the tree is rebuilt only with
    // the last change. With the alternative in use, the last of the others carries that rebuild,
    // so it has to be a component that exists; in the other case the alternative itself carries
    // it.
    if (useAlternative)
        ShowKidIf(alternative, true);
    for (auto kid = others.begin(); kid != others.end(); ++kid)
        ShowKidIf(*kid, !useAlternative, useAlternative && kid + 1 == others.end());
    if (!useAlternative)
        ShowKidIf(alternative, false, true);
}

void TEnModule::BindClimateEvent()
{
    // The handler calls the virtual operation, so a variant's override is reached.
    if (TEnGroupClimate *climate = GetClimate())
        climate->SetOnWarmteOpwChangedForTapWat(
            [this](QObject *sender) { WarmteOpwChangedForTapWat(sender); });
}

void TEnModule::CorrectiePosts(TEnGebrArray &elektr, TEnGebrArray &gas, TEnGebrArray &warmte) const
{
    const TEnCorrecties *correcties = GetCorrecties();
    if (!correcties)
        return;
    // Place 0 and the carrier's own place (1 electricity, 2 gas, 3 heat) get the same number
    // without conversion: 100 kWh entered puts 100 in elektr[0] and elektr[1]. The other places
    // keep what the caller had in them.
    elektr[0] = elektr[1] = correcties->GetCorrElektr();
    gas[0] = gas[2] = correcties->GetCorrAardGas();
    warmte[0] = warmte[3] = correcties->GetCorrWarmte();
}

void TEnModule::ClearPVWind()
{
    if (TEnPVWind *pvWind = GetPVWind()) {
        pvWind->SetTypeCel(0);
        pvWind->SetOppPV(0.0);
        pvWind->SetOrientatiePV(0);
        pvWind->SetHellingPV(0);
        pvWind->SetElektOpwWind(0.0);
    }
}

void TEnModule::ClearCorrecties()
{
    if (TEnCorrecties *correcties = GetCorrecties()) {
        correcties->SetCorrAardGas(0.0);
        correcties->SetCorrElektr(0.0);
        correcties->SetCorrWarmte(0.0);
    }
}

void TEnModule::WriteToStream(IWriter &writer) const
{
    writer.StartSection(kSectionHead, QString());
    TDataNode::WriteToStream(writer);
    // Reading does not use this count but still takes it from this position, so it must stay in
    // the stream.
    writer.WriteInteger(GetKidList().Count(), QStringLiteral("EnModulesNr"));
    for (const TDataNode *kid : GetKidList())
        kid->WriteToStream(writer);
    // Comes from the scenario when there is one, so the building's method is written and not the
    // module's own field.
    writer.WriteInteger(static_cast<int32_t>(GetRekenMethode()), QStringLiteral("Rekenmethode"));
    writer.EndSection();
}

void TEnModule::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    QString head;
    reader.StartSection(head, QString());
    // The section name is tested before any data is read, so a wrong section leaves the module as
    // it was.
    if (head != kSectionHead)
        throw ERWInvalidHeader(QStringLiteral("TModule"));
    TDataNode::ReadFromStream(reader, magicCookie);
    int32_t stored = 0;
    // The kids the constructor made read their sections by position; the stored count is not used.
    reader.ReadInteger(stored, QStringLiteral("EnModulesNr"));
    // Hidden kids are written and read too. The kids must be of the same kinds and in the same
    // order as when the stream was written, so changing the order in CreateComponents changes the
    // stream format.
    for (TDataNode *kid : GetKidList())
        kid->ReadFromStream(reader, magicCookie);
    // Set only after the kids have read their sections, since setting the method can show and hide
    // them.
    int32_t methode = 0;
    reader.ReadInteger(methode, QStringLiteral("Rekenmethode"));
    // A number that names no method (a damaged file) leaves the building's method as it is, rather than
    // giving the building a method that does not exist.
    if (methode >= rmVDNEN5128 && methode <= rmWerkGebrU)
        SetRekenMethode(static_cast<TEnRekenMethode>(methode));
    reader.EndSection();
}

void TEnModule::Calculate()
{
    TModule::Calculate();
}
