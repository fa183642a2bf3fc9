// VdEnVerlichting.cpp
#include "energy/VdEnVerlichting.h"

#include "controls/C_Edit.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModule.h"
#include "energy/VdFEnVerlichting.h"
#include "engines/utility/EPU_DATA.h"

#include <cstdint>

namespace {

// Stream name and bounds of the installed power. Writing and reading both use this one constant,
// so the name and the range stay equal on both sides; the upper bound is the form's own maximum.
constexpr TStoredReal kStoredInstallVermogen{"InstallVermogen", kMinPositiveValue,
                                             Tfrm_EnVerlichtingU::kMaxVermogen};
constexpr TStoredReal kStoredPercAg{"PercAg", kMinPositiveValue, Tfrm_EnVerlichtingU::kMaxPercAg};

} // namespace

TEnVerlichting::TEnVerlichting(TDataNode *parent) : TEnAlgemeen(parent) {}

// Keeps the invariant that the daylight area is the percentage of Ag: 40 % with an Ag of 250 m²
// gives 100 m². With Ag still 0 the area is 0 until SetAg runs.
void TEnVerlichting::SetPercAg(double value)
{
    FPercAg = value;
    FAgDaglicht = value * 0.01 * FAg;
}

void TEnVerlichting::SetAg(double value)
{
    FAg = value;
    // Goes through the percentage setter to renew the area; the percentage itself stays. At 40 %,
    // an Ag going from 250 to 300 m² moves the area from 100 to 120 m².
    SetPercAg(FPercAg);
}

void TEnVerlichting::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TEnAlgemeen::SetGebruiksFunctie(value);
    // Null reaches the base class but leaves the hours and the saved function alone.
    if (!value || value->GetID() == FSavedFunctie)
        return;
    // Saved before the switch, so a function without hours of its own is remembered too. Going
    // from a shop to such a function and back therefore sets 2700 and 200 again, over hours edited
    // in between.
    FSavedFunctie = value->GetID();
    switch (FSavedFunctie) {
    case gfKantoor:
    case gfGezondheid:
        FBrandDuurDag = 2200;
        FBrandDuurAv = 300;
        break;
    case gfWinkel:
        FBrandDuurDag = 2700;
        FBrandDuurAv = 200;
        break;
    case gfSchool:
    case gfSchoolMiddel:
    case gfSchoolHoger:
        FBrandDuurDag = 1600;
        FBrandDuurAv = 300;
        break;
    // Other functions have no standard hours here; the hours of the previous function stay.
    default:
        break;
    }
}

void TEnVerlichting::FillProject(TEpEngineObject *anEpProject)
{
    TEpuProjectData *root = EpuRoot(anEpProject);
    // Without a utility root nothing in the tree is touched.
    if (!root)
        return;
    root->SetVerlichtingBepaling(vlbEpuWerkelijk);
    TEpuVerlichtingsData &verlichting = *EpuSector0(*root).GetVerlichting();
    verlichting.SetOpenTDag(FBrandDuurDag);
    verlichting.SetOpenTAvond(FBrandDuurAv);
    verlichting.SetVermogenPerM2(FInstallVermogen);
    verlichting.SetAanwezigheidsDetectie(FAanwDetectie);
    verlichting.SetArmatuurAfzuiging(FArmatuurAfz);

    // The first lighting sector has to exist in the tree already; it is filled here, not created.
    TEpuVerlichtingsSectorData &sector = *verlichting.GetVerlichtingssectoren()->GetItems(0);
    // Values this component has no input for go to zero, so a second fill carries nothing over
    // from an earlier one.
    sector.SetAVerlichting(0);
    sector.SetQprimVl(0);
    sector.SetAKunstlicht(0);
    sector.SetEDag(0);
    sector.SetEKunst(0);
    sector.SetEAvond(0);
    // The area is worked out from the module's current Ag instead of FAgDaglicht, so it does not
    // depend on an earlier SetAg. Without a module it is 0.
    const TEnModule *module = GetEnModule();
    sector.SetADaglicht(FPercAg * 0.01 * (module ? module->GetAg() : 0.0));
    // The engine's control codes of the switchings.
    switch (FTypeRegeling) {
    case 1: // centraal aan/uit
        sector.SetRegelingVerlichting(3);
        break;
    case 2: // vertrekschakeling
        sector.SetRegelingVerlichting(4);
        break;
    case 3: // veegschakeling
        sector.SetRegelingVerlichting(0);
        break;
    case 4: // daglichtschakeling
        sector.SetRegelingVerlichting(1);
        break;
    case 5: // veeg + daglichtschakeling
        sector.SetRegelingVerlichting(2);
        break;
    case 7: // dubbele vertrekschakeling
        sector.SetRegelingVerlichting(5);
        break;
    // A switching without a case, such as 6, leaves the control code that the sector already has.
    default:
        break;
    }
}

// ReadFromStream takes the values in this same order, so a change here needs the same change
// there. Ag and the daylight area are not stored, as they follow from the module and the
// percentage.
void TEnVerlichting::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnVerlichting"), QString());
    TDataNode::WriteToStream(writer);
    writer.WriteBoolean(FAanwDetectie, QStringLiteral("AanwDetectie"));
    writer.WriteBoolean(FArmatuurAfz, QStringLiteral("ArmatuurAfz"));
    WriteStoredReal(writer, FInstallVermogen, kStoredInstallVermogen);
    WriteStoredReal(writer, FPercAg, kStoredPercAg);
    writer.WriteInteger(FTypeRegeling, QStringLiteral("TypeRegeling"));
    writer.WriteInteger(FBrandDuurDag, QStringLiteral("BrandDuurDag"));
    writer.WriteInteger(FBrandDuurAv, QStringLiteral("BrandDuurAv"));
    // Narrowed to a single byte so that the stored size does not depend on the size of the enum.
    const auto functie = static_cast<uint8_t>(FSavedFunctie);
    writer.WriteBlob(&functie, 1, QStringLiteral("SavedFunctie"));
    writer.EndSection();
}

void TEnVerlichting::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnVerlichting"));
    TDataNode::ReadFromStream(reader, magicCookie);
    reader.ReadBoolean(FAanwDetectie, QStringLiteral("AanwDetectie"));
    reader.ReadBoolean(FArmatuurAfz, QStringLiteral("ArmatuurAfz"));
    ReadStoredReal(reader, FInstallVermogen, kStoredInstallVermogen, *this);
    // Read into a local because the percentage has to pass through SetPercAg, which also renews
    // the daylight area.
    double percAg = 0.0;
    ReadStoredReal(reader, percAg, kStoredPercAg, *this);
    reader.ReadInteger(FTypeRegeling, QStringLiteral("TypeRegeling"));
    reader.ReadInteger(FBrandDuurDag, QStringLiteral("BrandDuurDag"));
    reader.ReadInteger(FBrandDuurAv, QStringLiteral("BrandDuurAv"));
    // The saved function comes back together with its hours, so a later SetGebruiksFunctie with
    // that same function keeps the stored hours.
    uint8_t functie = 0;
    reader.ReadBlob(&functie, 1, QStringLiteral("SavedFunctie"));
    // A byte that names no function (a damaged file) keeps the function the hours were set for.
    if (functie < kGebouwFunctieCount)
        FSavedFunctie = static_cast<TGebouwFunctie>(functie);
    reader.EndSection();
    SetPercAg(percAg);
}

TEnVerlichtingU_UI::TEnVerlichtingU_UI(TDataNode *parent) : TEnVerlichting(parent)
{
    Form = frm_EnVerlichtingU;
    SetHelpContext(1224);
    SetDescription(QStringLiteral("Verlichting"));
    SetCanChangeDescription(false);
}

TEnVerlichtingU_UI::~TEnVerlichtingU_UI()
{
    // The form is shared and its handlers capture this object, so they are released before the
    // object goes. If the form is already gone the cast gives null and there is nothing to
    // release.
    if (auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data())) {
        form->OnPercChanged.Release(this);
        form->OnTypeRegelingChanged.Release(this);
    }
}

bool TEnVerlichtingU_UI::DaglichtRegeling(int typeRegeling)
{
    // FillProject turns these three into the engine codes 1, 2 and 5. A new daylight switching has
    // to be added in both places.
    return typeRegeling == 4 || typeRegeling == 5 || typeRegeling == 7;
}

void TEnVerlichtingU_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data());
    if (!form) {
        TEnVerlichting::FillForm();
        return;
    }
    const TBaseForm::TNotifyEvent dataChanged = form->GetOnDataChanged();
    // The change handler is taken off while the fields are filled, so that filling does not count
    // as an edit by the user; the last statement puts it back. The return without a form comes
    // earlier, so no path leaves the handler off.
    form->SetOnDataChanged({});
    form->SetAanwDetectie(GetAanwDetectie());
    form->SetArmatuurAfz(GetArmatuurAfz());
    form->SetInstallVermogen(GetInstallVermogen());
    form->SetAgDaglicht(GetAgDaglicht());
    form->SetPercAg(GetPercAg());
    form->SetTypeRegeling(GetTypeRegeling());
    form->SetBrandDuurDag(GetBrandDuurDag());
    form->SetBrandDuurAv(GetBrandDuurAv());
    TEnVerlichting::FillForm();
    form->SetAgDaglichtReadOnly();
    // The daylight inputs open only when the switching uses daylight and the form is not
    // read-only.
    form->SetDaglichtEnabled(DaglichtRegeling(GetTypeRegeling()) && !form->GetAlleenLezen());
    form->SetShowMIGWarning(ShowMIGWarning());
    form->SetOnDataChanged(dataChanged);
}

bool TEnVerlichtingU_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data());
    // Without a form there is nothing to read, and that counts as success.
    if (!form)
        return true;
    // Validation precedes the first setter, so a refused form leaves the component unchanged.
    if (!form->Validate())
        return false;
    SetAanwDetectie(form->GetAanwDetectie());
    SetArmatuurAfz(form->GetArmatuurAfz());
    SetInstallVermogen(form->GetInstallVermogen());
    SetPercAg(form->GetPercAg());
    SetTypeRegeling(form->GetTypeRegeling(GetTypeRegeling()));
    SetBrandDuurDag(form->GetBrandDuurDag());
    SetBrandDuurAv(form->GetBrandDuurAv());
    return true;
}

void TEnVerlichtingU_UI::SetActions()
{
    TEnVerlichting::SetActions();
    if (auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data())) {
        // Bound with this object as owner, the key by which the destructor releases them.
        form->OnPercChanged.Bind([this](QObject *) { PercChanged(); }, this);
        form->OnTypeRegelingChanged.Bind([this](QObject *) { TypeRegelingChanged(); }, this);
    }
}

void TEnVerlichtingU_UI::PercChanged()
{
    auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data());
    // A percentage the edit refuses reaches the component only through a valid form.
    if (!form || !form->PercAgValid())
        return;
    // The percentage goes into the component at once, ahead of ReadForm, because the area shown
    // next is computed there.
    SetPercAg(form->GetPercAg());
    form->SetAgDaglicht(GetAgDaglicht());
}

void TEnVerlichtingU_UI::TypeRegelingChanged()
{
    if (auto *form = qobject_cast<Tfrm_EnVerlichtingU *>(Form.data()))
        form->SetDaglichtEnabled(DaglichtRegeling(form->GetTypeRegeling(GetTypeRegeling())) &&
                                 !form->GetAlleenLezen());
}
