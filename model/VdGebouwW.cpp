// VdGebouwW.cpp
#include "model/VdGebouwW.h"

#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdTolerance.h"
#include "energy/VdEnModuleW.h"
#include "energy/VdEnNPR5129.h"
#include "energy/VdResDataEn.h"
#include "model/VdFWGebouw.h"
#include "model/VdVeltaWizData.h"
#include "modules/VdMobModule.h"
#include "modules/VdMobModuleWijk.h"
#include "modules/VdWatModuleW.h"

#include <QPointer>

#include <cmath>
#include <cstring>

namespace {

// WriteDwelling opens this section and ReadDwelling expects it, for new-build and existing
// dwellings alike. Changing the text would make scenarios stored earlier unreadable.
const QString kHeadW = QStringLiteral("TGebouwScenarioW");

// Dates are stored as the days since 30 December 1899, with the time of day as the fraction.
const QDateTime &DateEpoch()
{
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

// Inverse of DaysToDate. The difference in milliseconds is divided by the 86400000 of one day, so
// noon on 1 January 1900 gives 2.5. A date before the epoch gives a negative number.
double DateToDays(const QDateTime &value)
{
    return static_cast<double>(DateEpoch().msecsTo(value)) / 86400000.0;
}

QDateTime DaysToDate(double days)
{
    // Rounded, not cut off. A double near 45000 days is far finer than a millisecond, so rounding
    // returns the millisecond that DateToDays started from, while cutting off could land one
    // lower.
    return DateEpoch().addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
}

// The neighbourhood's reference scenario and its mobility module, reached from the building's reference.
TMob_Wijk *WijkRefMobModule(const TGebouw &building)
{
    // The path runs from the building's reference to its parent, the neighbourhood scenario, and
    // on to that scenario's mobility module. A missing reference, another kind of parent or
    // another kind of module gives null, which callers must test.
    const TGebouwScenario *referentie = building.GetReferentie();
    auto *wijkScenario = referentie ? dynamic_cast<TScenario *>(referentie->GetParent()) : nullptr;
    return wijkScenario ? dynamic_cast<TMob_Wijk *>(wijkScenario->GetMobModule()) : nullptr;
}

// The scenario that bound the dwelling form's own events last (the read-only box and the advice fields'
// read-back); its destruction unbinds them, as the node unbinds the base form's events.
const TGebouwScenarioW *gWFormEventOwner = nullptr;

} // namespace

// ---- TGebouwScenarioW
// --------------------------------------------------------------------------------------

TGebouwScenarioW::TGebouwScenarioW(TDataNode *parent)
    : TGebouwScenario(parent), FDatum(QDateTime::currentDateTime())
{
    // Every dwelling scenario attaches the same form, frm_WGebouw. Whatever one scenario sets on
    // it, values as well as handlers, stays there until another scenario fills the form, so each
    // FillForm has to set or reset all it depends on.
    SetGebouwLagen(1);
    SetGroeneStroom(false);
    Form = frm_WGebouw;
}

TGebouwScenarioW::~TGebouwScenarioW()
{
    // Only the last binder clears the handlers. A scenario that was overtaken by another one must
    // leave the form alone, or it would cut the events of the scenario now shown.
    if (gWFormEventOwner != this)
        return;
    gWFormEventOwner = nullptr;
    if (Tfrm_WGebouw *form = WForm()) {
        form->SetOnReadOnlyChanged(nullptr);
        form->SetOnOnlyReadForm(nullptr);
    }
}

Tfrm_WGebouw *TGebouwScenarioW::WForm() const
{
    // Null without a form and also for a form of another class. The methods below treat both cases
    // as having no form.
    return qobject_cast<Tfrm_WGebouw *>(Form.data());
}

// Makes this scenario the owner of the form's handlers, also when the handler is empty and the
// event is only unbound. The form passes its check box along, which the handlers here do not need,
// so a small wrapper drops it.
void TGebouwScenarioW::BindReadOnlyChanged(std::function<void()> handler)
{
    Tfrm_WGebouw *form = WForm();
    if (!form)
        return;
    gWFormEventOwner = this;
    if (handler)
        form->SetOnReadOnlyChanged([handler = std::move(handler)](QCheckBox *) { handler(); });
    else
        form->SetOnReadOnlyChanged(nullptr);
}

void TGebouwScenarioW::FillForm()
{
    Tfrm_WGebouw *form = WForm();
    if (!form) {
        TGebouwScenario::FillForm();
        return;
    }
    form->SetSurfaceBVO(GetSurfaceBVO());
    form->SetSurfaceUsed(GetSurfaceUsed());
    form->SetGebouwLagen(GetGebouwLagen());
    form->SetHabitantCount(FHabitantCount);
    form->SetHouseHoldCount(FHouseHoldCount);
    if (const TGebruiksFunctie *functie = GetGebruiksFunctie())
        form->SetGebruiksFunctie(*functie);
    form->SetGroeneStroom(GetGroeneStroom());
    form->SetLevensduur(GetLevensduurGebouw());
    // The base comes after the dwelling's values and before the panel and read-only settings
    // below, so that those have the last word on the form's state.
    TGebouwScenario::FillForm();
    // Back to the plain state, because the form may still carry the panel and handler of a
    // reference shown before. A reference scenario switches both on again after this call.
    form->SetReadOnlyPanelVisible(false);
    BindReadOnlyChanged(nullptr);
    // Shown for information only, also on an editable form.
    form->SetHabitantCountReadOnly(true);
    form->SetLevensduurReadOnly(true);
    form->SetControls(form);
}

bool TGebouwScenarioW::ReadForm()
{
    Tfrm_WGebouw *form = WForm();
    if (!form)
        return true;
    // Validation comes before the first setter, so rejected input leaves the scenario entirely
    // unchanged. Having no form counts as success, because there is nothing to read.
    if (!form->Validate())
        return false;
    SetSurfaceBVO(form->GetSurfaceBVO());
    SetGebouwLagen(form->GetGebouwLagen());
    SetGroeneStroom(form->GetGroeneStroom());
    const int functie = form->GetGebouwFunctie();
    TGebouw *building = GetMother();
    // Acts only on a function that was really chosen (not negative) and differs from the present
    // one. The form writes its choice into the building's own function object, which is then
    // handed to the building's setter so that the change takes effect there.
    if (functie >= 0 && !HasGebruiksFunctie(functie) && building && building->GetGebruiksFunctie()) {
        form->GetGebruiksFunctie(*building->GetGebruiksFunctie());
        building->SetGebruiksFunctie(*building->GetGebruiksFunctie());
    }
    // After the function, because the setter tests it: 6 households are kept for an apartment
    // building but become 1 for a detached house. The usable area and life span do not depend on
    // this order.
    SetHouseHoldCount(form->GetHouseHoldCount());
    SetHabitantCount(form->GetHabitantCount());
    SetSurfaceUsed(form->GetSurfaceUsed());
    SetLevensduurGebouw(form->GetLevensduur());
    return true;
}

double TGebouwScenarioW::GetPersonen() const
{
    // For an apartment building the inhabitants are counted per household, so 10 households of 2.2
    // inhabitants are 22 persons. Other dwellings have one household and the count is already the
    // total.
    return HasGebruiksFunctie(gfAppart) ? FHabitantCount * FHouseHoldCount : FHabitantCount;
}

// Anything but an apartment building is forced to one household, whatever value is passed. The
// inhabitants are then set again to the same value, because that setter is what hands the
// household count to the modules.
void TGebouwScenarioW::SetHouseHoldCount(int value)
{
    FHouseHoldCount = HasGebruiksFunctie(gfAppart) ? value : 1;
    SetHabitantCount(FHabitantCount);
}

void TGebouwScenarioW::SetHabitantCount(double value)
{
    FHabitantCount = value;
    const double personen = GetPersonen();
    if (auto *en = dynamic_cast<TEnModule_W *>(GetEnModule())) {
        en->SetHHCnt(FHouseHoldCount);
        en->SetHabitantCnt(value);
    }
    if (TWatModule *wat = TGebouwScenario::GetWatModule()) {
        wat->SetNpers(personen);
        if (auto *data = wat->ResultDataAs<TResultDataWatGeb>())
            data->SetHHCnt(FHouseHoldCount);
    }
    if (TMobModule *mob = GetMobModule()) {
        if (TResultDataMobGeb *data = mob->MobResult())
            data->SetAantal(FHouseHoldCount);
        mob->SetPeopleCnt(personen);
    }
}

bool TGebouwScenarioW::ZonderGebruikers() const
{
    // Zero households or zero inhabitants both make the product zero. The inhabitants are a
    // floating-point number, so the test allows a small tolerance.
    return SameWithin(FHouseHoldCount * FHabitantCount, 0.0, 1e-10);
}

// The four generators do nothing here, so calling one on a scenario without its own version leaves
// that scenario as it was. The reference classes override them: the three house forms in the
// shared template, the apartment building separately for new and existing dwellings.
void TGebouwScenarioW::GenerateRefAppart(TGebouw *) {}
void TGebouwScenarioW::GenerateRefRijtjes(TGebouw *) {}
void TGebouwScenarioW::GenerateRefTweeOnderEen(TGebouw *) {}
void TGebouwScenarioW::GenerateRefVrijstaand(TGebouw *) {}

// ReadDwelling takes the values in the same order and under the same names, so a value added here
// needs its counterpart there, behind a version test for older files. The wizard data is written
// inside the section, through a virtual call that lets the derived class decide what is stored.
void TGebouwScenarioW::WriteDwelling(IWriter &writer) const
{
    writer.StartSection(kHeadW, QString());
    TGebouwScenario::WriteToStream(writer);
    writer.WriteBoolean(GetGroeneStroom(), QStringLiteral("GroeneStroom"));
    WriteStoredReal(writer, GetSurfaceBVO(), kStoredSurfaceBVO);
    WriteStoredReal(writer, GetSurfaceUsed(), kStoredSurfaceUsed);
    writer.WriteDouble(FHabitantCount, QStringLiteral("HabitantCount"));
    writer.WriteInteger(FHouseHoldCount, QStringLiteral("HouseHoldCount"));
    writer.WriteInteger(GetGebouwLagen(), QStringLiteral("GebouwLagen"));
    const double datum = DateToDays(FDatum);
    // The bytes of the double are stored as they are in memory, so the reader must ask for the
    // same size and type.
    writer.WriteBlob(&datum, sizeof datum, QStringLiteral("Datum"));
    writer.WriteStringList(FOmschrijving, QStringLiteral("Omschrijving"));
    writer.WriteString(FAdres, QStringLiteral("Adres"));
    writer.WriteString(FHuisNr, QStringLiteral("HuisNr"));
    writer.WriteString(FWijknaam, QStringLiteral("Wijknaam"));
    writer.WriteString(FPostcode, QStringLiteral("Postcode"));
    writer.WriteString(FAdviesNr, QStringLiteral("AdviesNr"));
    writer.WriteString(FBloknr, QStringLiteral("Bloknr"));
    writer.WriteString(FPlaats, QStringLiteral("Plaats"));
    writer.WriteString(FEPAadviseur, QStringLiteral("EPAadviseur"));
    writer.WriteString(FProjNaam, QStringLiteral("ProjNaam"));
    writer.WriteString(FComplexNaam, QStringLiteral("ComplexNaam"));
    writer.WriteString(FOpdrachtgever, QStringLiteral("Opdrachtgever"));
    WriteWizardData(writer);
    writer.EndSection();
}

void TGebouwScenarioW::ReadDwelling(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadW);
    TGebouwScenario::ReadFromStream(reader, magicCookie);
    bool groeneStroom = false;
    double surfaceBVO = 0.0;
    double surfaceUsed = 0.0;
    double habitantCount = 0.0;
    int32_t houseHoldCount = 1;
    int32_t gebouwLagen = 1;
    reader.ReadBoolean(groeneStroom, QStringLiteral("GroeneStroom"));
    ReadStoredReal(reader, surfaceBVO, kStoredSurfaceBVO, *this);
    ReadStoredReal(reader, surfaceUsed, kStoredSurfaceUsed, *this);
    reader.ReadDouble(habitantCount, QStringLiteral("HabitantCount"));
    reader.ReadInteger(houseHoldCount, QStringLiteral("HouseHoldCount"));
    reader.ReadInteger(gebouwLagen, QStringLiteral("GebouwLagen"));
    SetGroeneStroom(groeneStroom);
    // The households first: the inhabitants are handed down with them.
    FHabitantCount = habitantCount;
    // A stored count above 1 survives only if the scenario already counts as an apartment building
    // here. The inhabitants were put in the field directly beforehand, because this setter passes
    // them on to the modules as well.
    SetHouseHoldCount(houseHoldCount);
    SetHabitantCount(habitantCount);
    SetSurfaceUsed(surfaceUsed);
    SetSurfaceBVO(surfaceBVO);
    SetGebouwLagen(gebouwLagen);
    // Version 119 and older hold no advice data. The texts then keep their present values and the
    // date stays the one set in the constructor or later; from version 120 on all twelve values
    // are read.
    if (GetCookieVersion(magicCookie) > 119) {
        double datum = 0.0;
        reader.ReadBlob(&datum, sizeof datum, QStringLiteral("Datum"));
        FDatum = DaysToDate(datum);
        reader.ReadStringList(FOmschrijving, QStringLiteral("Omschrijving"));
        reader.ReadString(FAdres, QStringLiteral("Adres"));
        reader.ReadString(FHuisNr, QStringLiteral("HuisNr"));
        reader.ReadString(FWijknaam, QStringLiteral("Wijknaam"));
        reader.ReadString(FPostcode, QStringLiteral("Postcode"));
        reader.ReadString(FAdviesNr, QStringLiteral("AdviesNr"));
        reader.ReadString(FBloknr, QStringLiteral("Bloknr"));
        reader.ReadString(FPlaats, QStringLiteral("Plaats"));
        reader.ReadString(FEPAadviseur, QStringLiteral("EPAadviseur"));
        reader.ReadString(FProjNaam, QStringLiteral("ProjNaam"));
        reader.ReadString(FComplexNaam, QStringLiteral("ComplexNaam"));
        reader.ReadString(FOpdrachtgever, QStringLiteral("Opdrachtgever"));
    }
    // Called for every version, also those without stored wizard data, because the existing
    // dwelling's override has work to do for old files too. It decides for itself what to read.
    ReadWizardData(reader, magicCookie);
    reader.EndSection();
}

// ---- New-build and existing dwelling scenarios
// -------------------------------------------------------------

TGebouwScenario_WN::TGebouwScenario_WN(TDataNode *parent) : TGebouwScenarioW(parent)
{
    // During construction this reaches the Insert of this class, not one of a class derived from
    // it. The modules thus exist before the life span is set and before any occupation is handed
    // down.
    Insert();
    SetLevensduurGebouw(75);
}

QString TGebouwScenario_WN::ClassName() const
{
    return QStringLiteral("TGebouwScenario_WN");
}

void TGebouwScenario_WN::Insert()
{
    AddModule<TMatModule_GebW>();
    AddModule<TEnModule_WN_UI>();
    AddModule<TWatModuleW_UI>();
    AddModule<TMob_W_UI>();
}

void TGebouwScenario_WN::FillForm()
{
    TGebouwScenarioW::FillForm();
    // The form is shared with existing dwellings, which show this panel, so a new-build scenario
    // must hide it each time.
    if (Tfrm_WGebouw *form = WForm())
        form->SetEPAPanelVisible(false);
}

void TGebouwScenario_WN::SetRekenMethode(TEnRekenMethode value)
{
    TGebouwScenarioW::SetRekenMethode(value);
}

void TGebouwScenario_WN::ExpToNPR5129(const QString &initDir)
{
    // Another kind of energy module, or none, ends the export silently before any file is asked
    // for.
    auto *module = dynamic_cast<TEnModule_WN *>(GetEnModule());
    if (!module)
        return;
    ExportEngineTree(initDir, QStringLiteral("epw"), QStringLiteral("NPR 5129 V2.1 (*.epw)|*.epw"),
                     [module](const QString &fileName) { module->ExpToNPR5129(fileName); });
}

void TGebouwScenario_WN::WriteToStream(IWriter &writer) const
{
    WriteDwelling(writer);
}

void TGebouwScenario_WN::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    ReadDwelling(reader, magicCookie);
}

TGebouwScenario_WO::TGebouwScenario_WO(TDataNode *parent) : TGebouwScenarioW(parent)
{
    Insert();
    SetLevensduurGebouw(75);
    CopyOwnActionToKids(QStringLiteral("-"), true);
}

// Defined here because destroying the wizard data held by the unique pointer needs the complete
// type TVeltaWizData.
TGebouwScenario_WO::~TGebouwScenario_WO() = default;

QString TGebouwScenario_WO::ClassName() const
{
    return QStringLiteral("TGebouwScenario_WO");
}

void TGebouwScenario_WO::Insert()
{
    AddModule<TMatModule_GebW>();
    AddModule<TEnModule_WO_UI>();
    AddModule<TWatModuleW_UI>();
    AddModule<TMob_W_UI>();
}

void TGebouwScenario_WO::FillForm()
{
    TGebouwScenarioW::FillForm();
    Tfrm_WGebouw *form = WForm();
    if (!form)
        return;
    form->SetEPAPanelVisible(true);
    // Filling the advice fields must not read them back half filled.
    form->SetOnOnlyReadForm(nullptr);
    form->SetProjNaam(FProjNaam);
    form->SetOpdrachtgever(FOpdrachtgever);
    form->SetEPAadviseur(FEPAadviseur);
    form->SetAdviesNr(FAdviesNr);
    form->SetDatum(GetDatum());
    form->SetAdres(FAdres);
    form->SetHuisNr(FHuisNr);
    form->SetPostcode(FPostcode);
    form->SetPlaats(FPlaats);
    form->SetBloknr(FBloknr);
    form->SetComplexNaam(FComplexNaam);
    form->SetWijknaam(FWijknaam);
    form->SetOmschrijving(GetOmschrijving());
    // Ownership has to go with the binding. The handler captures this scenario, and the destructor
    // removes it only for the owner; without this the form could call a scenario that no longer
    // exists.
    gWFormEventOwner = this;
    form->SetOnOnlyReadForm([this](TBaseForm *sender) { ReadFormEvent(sender); });
}

bool TGebouwScenario_WO::ReadForm()
{
    // The base validates the form, so after a refusal the advice fields are not read either.
    if (!TGebouwScenarioW::ReadForm())
        return false;
    Tfrm_WGebouw *form = WForm();
    // The base also returns true without a form, so the form has to be tested again here.
    if (!form)
        return true;
    FProjNaam = form->GetProjNaam();
    FOpdrachtgever = form->GetOpdrachtgever();
    FEPAadviseur = form->GetEPAadviseur();
    FAdviesNr = form->GetAdviesNr();
    SetDatum(form->GetDatum());
    FAdres = form->GetAdres();
    FHuisNr = form->GetHuisNr();
    FPostcode = form->GetPostcode();
    FPlaats = form->GetPlaats();
    FBloknr = form->GetBloknr();
    FComplexNaam = form->GetComplexNaam();
    FWijknaam = form->GetWijknaam();
    SetOmschrijving(form->GetOmschrijving());
    return true;
}

// The value passed is ignored: an existing dwelling stays on rmWerkGebrW whatever is asked for.
// The energy module then adapts which of its child nodes are shown.
void TGebouwScenario_WO::SetRekenMethode(TEnRekenMethode)
{
    TGebouwScenarioW::SetRekenMethode(rmWerkGebrW);
    if (TEnModule *en = GetEnModule())
        en->ShowOrHidKidsForRekenMethod();
}

// Takes over ownership and destroys the data held before. Passing null removes the data, after
// which only the flag false is stored.
void TGebouwScenario_WO::SetVeltaWizData(std::unique_ptr<TVeltaWizData> value)
{
    FVeltaWizData = std::move(value);
}

void TGebouwScenario_WO::WriteToStream(IWriter &writer) const
{
    WriteDwelling(writer);
}

void TGebouwScenario_WO::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    ReadDwelling(reader, magicCookie);
}

void TGebouwScenario_WO::WriteWizardData(IWriter &writer) const
{
    // The flag comes first, so that the reader knows whether a wizard block follows.
    writer.WriteBoolean(FVeltaWizData != nullptr, QStringLiteral("VeltaWizData aanwezig"));
    if (FVeltaWizData)
        FVeltaWizData->WriteToStream(writer);
}

void TGebouwScenario_WO::ReadWizardData(IReader &reader, const TCookie &magicCookie)
{
    const int version = GetCookieVersion(magicCookie);
    // This test and the one for version 220 overlap. Version 119 gets only the reset below,
    // version 150 both steps, and version 220 only the wizard data.
    if (version > 119) {
        bool aanwezig = false;
        reader.ReadBoolean(aanwezig, QStringLiteral("VeltaWizData aanwezig"));
        if (aanwezig) {
            // Read into a local object first, so a read that throws leaves the scenario's present
            // wizard data and its flag untouched.
            auto data = std::make_unique<TVeltaWizData>();
            data->ReadFromStream(reader, magicCookie);
            FVeltaWizData = std::move(data);
            FMakeByVeltaWiz = true;
        }
    }
    if (version < 220) {
        // Older existing-dwelling references could not be made read-only on purpose.
        SetAlleenLezen(false);
        if (GetMother())
            GetMother()->SetMilieuIndex(false);
    }
}

// ---- Design scenarios
// --------------------------------------------------------------------------------------

template <class Base> void TOntwGebouwScenarioW<Base>::FillForm()
{
    // The base fill sets the form's read-only state, so the lock on the name has to come after it.
    Base::FillForm();
    if (Tfrm_WGebouw *form = this->WForm())
        form->SetDescriptionReadOnly(this->GetAlleenLezen());
}

// ---- Reference scenarios
// -----------------------------------------------------------------------------------

template <class Base>
TRefGebouwScenarioW<Base>::TRefGebouwScenarioW(TDataNode *parent, const QString &description)
    : TRefGebouwScenarioBase<Base>(parent, description)
{
    // A dwelling's reference starts hidden. TGebouw_W::GenerateRef makes it visible before it runs
    // the generator.
    this->SetVisible(false);
}

template <class Base> void TRefGebouwScenarioW<Base>::FillForm()
{
    Tfrm_WGebouw *form = this->WForm();
    if (!form) {
        Base::FillForm();
        return;
    }
    // Lives until the method returns, so it covers the base fill and also the settings of the box
    // further down.
    TFormFillDetach detached(form);
    form->SetGroeneStroomVisible(false);
    Base::FillForm();
    const bool readOnly = this->GetAlleenLezen();
    // After the form's read-only state, which would otherwise unlock the name again.
    form->SetDescriptionReadOnly(readOnly || this->BrotherVisible());
    form->SetReadOnlyPanelVisible(readOnly);
    // The base fill has removed the old handler and the new one is bound last, so clearing the box
    // here cannot start WijzigenRef. With the binding moved up, merely showing the reference could
    // make it editable.
    form->SetReadOnlyChecked(false);
    form->SetReadOnlyCheckEnabled(readOnly);
    // The box makes the reference editable: the index is no longer an environmental index.
    this->BindReadOnlyChanged([this] { this->WijzigenRef(); });
}

template <class Base>
void TRefGebouwScenarioW<Base>::FinishReference(TGebouw *building, const TRefInvoerFields &fields)
{
    // Last step of every dwelling generator. The reference's own areas, storeys and occupation
    // must be set by then, and the building must have a design, which the callers have checked. A
    // design named "Blok A" gives "Resultaat Blok A" and "Referentie Blok A".
    this->GenRefModules(fields);
    const QString description = building->GetOntwerp()->GetDescription();
    if (building->GetResultaat())
        building->GetResultaat()->SetDescription(QStringLiteral("Resultaat %1").arg(description));
    this->SetDescription(QStringLiteral("Referentie %1").arg(description));
    this->SetLevensduurGebouw(75);
}

namespace {

// Shared by the three house forms. The design's sizes go into the reference first and are then
// read back from it, so the generated modules rest on the values the reference really holds.
// Without a building or a dwelling design the reference is left as it was. The building must have
// a use function.
template <class Scenario> void GenerateHuis(Scenario &reference, TGebouw *building)
{
    auto *ontwerp = dynamic_cast<TGebouwScenarioW *>(building ? building->GetOntwerp() : nullptr);
    if (!ontwerp)
        return;
    reference.SetSurfaceBVO(ontwerp->GetSurfaceBVO());
    reference.SetGebouwLagen(ontwerp->GetGebouwLagen());
    reference.SetHabitantCount(ontwerp->GetHabitantCount());
    reference.SetSurfaceUsed(ontwerp->GetSurfaceUsed());
    const TRefInvoerFields fields = RefInvoerFieldsHuis(
        building->GetGebruiksFunctie()->GetID(), reference.GetSurfaceBVO(), reference.GetSurfaceUsed(),
        reference.GetHabitantCount(), reference.GetGebouwLagen());
    reference.FinishReference(building, fields);
}

} // namespace

TRefInvoerFields RefInvoerFieldsHuis(TGebouwFunctie functie, double bvo, double gebruiksOppervlak,
                                     double bewoners, int bouwlagen)
{
    // Ground floor, roofs and front width of the standard house of each form, as parts of its floor area.
    double beganeGrondDeel = 0.0;
    double kopGevel = 0.0;
    double dakHellPerBeganeGrond = 0.0;
    double dakPlatDeel = 0.0;
    switch (functie) {
    // For a floor area of 174 m² this gives a ground floor of 60 m², 10 m wide and 6 m deep, with
    // 93.87 m² of sloping and 21 m² of flat roof.
    case gfTweeOnderEen:
        beganeGrondDeel = 60.0 / 174.0;
        kopGevel = 10.0;
        dakHellPerBeganeGrond = 1.5645;
        dakPlatDeel = 21.0 / 174.0;
        break;
    // For a floor area of 176.5 m² this gives a ground floor of 90.9 m², 8.98 m wide and about
    // 10.12 m deep, with about 148.9 m² of sloping roof.
    case gfVrijstaand:
        beganeGrondDeel = 90.9 / 176.5;
        kopGevel = 8.98;
        dakHellPerBeganeGrond = 1.6378021978021978;
        // Taken over 176 m², not the 176.5 of the ground floor share.
        dakPlatDeel = 29.7 / 176.0;
        break;
    // Terraced houses, and any function without a case of its own. A floor area of 141 m² gives a
    // ground floor of 48 m², 9 m wide and 5.33 m deep, with 67 m² of sloping and 8 m² of flat
    // roof.
    default:
        beganeGrondDeel = 48.0 / 141.0;
        kopGevel = 9.0;
        dakHellPerBeganeGrond = 67.0 / 48.0;
        dakPlatDeel = 8.0 / 141.0;
        break;
    }
    TRefInvoerFields fields;
    fields.SetBVO(bvo);
    fields.SetGebrOpp(gebruiksOppervlak);
    fields.SetBeganeGrond(bvo * beganeGrondDeel);
    fields.SetLengKopGevel(kopGevel);
    // The width is fixed for each form, so a larger house only becomes deeper: a terraced house of
    // 282 m² is still 9 m wide but 10.67 m deep.
    fields.SetLengLangsGevel(fields.GetBeganeGrond() / kopGevel);
    fields.SetDakOppHell(fields.GetBeganeGrond() * dakHellPerBeganeGrond);
    fields.SetDakOppPlat(bvo * dakPlatDeel);
    // Only the default form sets this value; the two others leave it as a new TRefInvoerFields has
    // it.
    if (functie != gfTweeOnderEen && functie != gfVrijstaand)
        fields.SetFNO(bvo * 60.0 / 141.0);
    fields.SetPeoples(bewoners);
    fields.SetBouwlagen(bouwlagen);
    fields.SetVerdHoogte(2.7);
    return fields;
}

// Leaves the usable area and the number of persons to the callers, because new and existing
// apartment buildings fill these differently.
TRefInvoerFields RefInvoerFieldsAppartement(double bvo, int bouwlagen)
{
    TRefInvoerFields fields;
    fields.SetBVO(bvo);
    fields.SetBouwlagen(bouwlagen);
    fields.SetVerdHoogte(3.0);
    fields.SetLengKopGevel(12.0);
    fields.SetBalkonBrdte(1.0);
    fields.SetGaleryBrdte(1.9);
    // A building has at least one storey; the scenario never stores fewer.
    const double lagen = bouwlagen > 0 ? bouwlagen : 1;
    // The floor area of one storey is divided by the full depth: the 12 m of the building, the
    // gallery and a part of the balcony, together about 14.30 m. With 1440 m² on 4 storeys that is
    // 360 / 14.30, a length of about 25.17 m.
    fields.SetLengLangsGevel((bvo / lagen) / (fields.GetLengKopGevel() + fields.GetGaleryBrdte() +
                                              29.0 / 72.0 * fields.GetBalkonBrdte()));
    // Without gallery and balcony, so smaller than the floor area of one storey: about 302 m²
    // against 360 m² in the example above. The flat roof takes the same area.
    fields.SetBeganeGrond(fields.GetLengKopGevel() * fields.GetLengLangsGevel());
    fields.SetDakOppPlat(fields.GetBeganeGrond());
    // Uses the corrected number of storeys, because zero to a negative power would be infinite.
    fields.SetFNO(0.48 * std::pow(bvo, 1.04) * std::pow(lagen, -0.04));
    return fields;
}

int HuishoudensBestaandAppartement(const TRefInvoerFields &fields)
{
    // Storeys times the area of one storey; no height is involved. With 4 storeys of 12 by 25.17 m
    // this is about 1208, and 1208 / 82 = 14.7 gives 15 households. An area of zero gives 0.
    const double volume = fields.GetBouwlagen() * fields.GetLengKopGevel() * fields.GetLengLangsGevel();
    // The smallest whole number not below volume / 82; a quotient a rounding error above a whole number
    // counts as that number.
    return static_cast<int>(std::ceil(volume / 82.0 - 1e-9));
}

// The three house generators are alike. What sets them apart is the building's use function, by
// which RefInvoerFieldsHuis picks the proportions.
template <class Base> void TRefGebouwScenarioW<Base>::GenerateRefRijtjes(TGebouw *building)
{
    GenerateHuis(*this, building);
}

template <class Base> void TRefGebouwScenarioW<Base>::GenerateRefTweeOnderEen(TGebouw *building)
{
    GenerateHuis(*this, building);
}

template <class Base> void TRefGebouwScenarioW<Base>::GenerateRefVrijstaand(TGebouw *building)
{
    GenerateHuis(*this, building);
}

TOntwGebouwScenario_WN::TOntwGebouwScenario_WN(TDataNode *parent)
    : TOntwGebouwScenarioW(parent, QStringLiteral("Gebouw WN"))
{
}

TOntwGebouwScenario_WO::TOntwGebouwScenario_WO(TDataNode *parent)
    : TOntwGebouwScenarioW(parent, QStringLiteral("Gebouw WB"))
{
}

TRefGebouwScenario_WN::TRefGebouwScenario_WN(TDataNode *parent)
    : TRefGebouwScenarioW(parent, QStringLiteral("Gebouw WN"))
{
}

void TRefGebouwScenario_WN::GenerateRefAppart(TGebouw *building)
{
    auto *ontwerp = dynamic_cast<TGebouwScenarioW *>(building ? building->GetOntwerp() : nullptr);
    if (!ontwerp)
        return;
    SetSurfaceBVO(ontwerp->GetSurfaceBVO());
    SetSurfaceUsed(ontwerp->GetSurfaceUsed());
    SetGebouwLagen(ontwerp->GetGebouwLagen());
    SetHabitantCount(ontwerp->GetHabitantCount());
    TRefInvoerFields fields = RefInvoerFieldsAppartement(GetSurfaceBVO(), GetGebouwLagen());
    fields.SetGebrOpp(GetSurfaceUsed());
    // The new-build reference keeps the design's number of households, where the existing one
    // derives it from the size of the building.
    SetHouseHoldCount(ontwerp->GetHouseHoldCount());
    // For apartment buildings this field carries the number of households; for houses it carries
    // the inhabitants.
    fields.SetPeoples(GetHouseHoldCount());
    FinishReference(building, fields);
}

TRefGebouwScenario_WO::TRefGebouwScenario_WO(TDataNode *parent)
    : TRefGebouwScenarioW(parent, QStringLiteral("Gebouw WB"))
{
}

void TRefGebouwScenario_WO::GenerateRefAppart(TGebouw *building)
{
    auto *ontwerp = dynamic_cast<TGebouwScenarioW *>(building ? building->GetOntwerp() : nullptr);
    if (!ontwerp)
        return;
    SetSurfaceBVO(ontwerp->GetSurfaceBVO());
    SetGebouwLagen(ontwerp->GetGebouwLagen());
    SetHabitantCount(ontwerp->GetHabitantCount());
    TRefInvoerFields fields = RefInvoerFieldsAppartement(GetSurfaceBVO(), GetGebouwLagen());
    fields.SetGebrOpp(ontwerp->GetSurfaceUsed());
    SetSurfaceUsed(fields.GetGebrOpp());
    // Needs the storeys and both lengths in the fields, so it follows RefInvoerFieldsAppartement.
    // The result can differ from the design's number of households, while the inhabitants per
    // household are the design's.
    SetHouseHoldCount(HuishoudensBestaandAppartement(fields));
    fields.SetPeoples(GetHouseHoldCount());
    FinishReference(building, fields);
}

// ---- Dwelling buildings
// ------------------------------------------------------------------------------------

TGebouw_W::TGebouw_W(TDataNode *parent) : TGebouw(parent) {}

QString TGebouw_W::GetOntwIndexText() const
{
    return GebouwIndexText(GetOntwerp(), QStringLiteral("Milieu-index"));
}

QString TGebouw_W::GetRefIndexText() const
{
    return GebouwIndexText(GetReferentie(), QStringLiteral("Milieu-index"));
}

void TGebouw_W::ShowWijkRefMobModule()
{
    if (TMob_Wijk *mob = WijkRefMobModule(*this))
        mob->SetVisible(true);
}

void TGebouw_W::GenerateRef()
{
    auto *referentie = dynamic_cast<TGebouwScenarioW *>(GetReferentie());
    if (!referentie)
        return;
    // Shown before generating. A function without a generator skips the switch, but the steps
    // after it still run on the visible reference.
    referentie->SetVisible(true);
    switch (GetGebruiksFunctie()->GetID()) {
    case gfAppart:
        referentie->GenerateRefAppart(this);
        break;
    case gfRijtjes:
        referentie->GenerateRefRijtjes(this);
        break;
    case gfTweeOnderEen:
        referentie->GenerateRefTweeOnderEen(this);
        break;
    case gfVrijstaand:
        referentie->GenerateRefVrijstaand(this);
        break;
    default:
        break;
    }
    // The neighbourhood's mobility data must reach the dwelling before the base call, which
    // recalculates; afterwards the results would still rest on the old data.
    if (TMob_Wijk *mob = WijkRefMobModule(*this))
        mob->WijkDataToWoning();
    TGebouw::GenerateRef();
    ShowWijkRefMobModule();
}

void TGebouw_W::DuplicateAsRef()
{
    // Generating, duplicating and pasting are separate ways to get a reference, and each has to
    // make the neighbourhood's mobility module visible itself.
    TGebouw::DuplicateAsRef();
    ShowWijkRefMobModule();
}

bool TGebouw_W::PasteBuildingAsRef(IReader &reader, const QString &className, const QString &treeViewName)
{
    const bool pasted = TGebouw::PasteBuildingAsRef(reader, className, treeViewName);
    // After a failed paste there is no new reference, so the neighbourhood's module keeps its
    // visibility.
    if (pasted)
        ShowWijkRefMobModule();
    return pasted;
}

void TGebouw_W::ExportGegToExcel(QStringList &strings) const
{
    const auto *ontwerp = dynamic_cast<const TGebouwScenarioW *>(GetOntwerp());
    if (!ontwerp)
        return;
    // Each line is a label, a tab and a value. The product gives the total number of persons for
    // every form, because dwellings other than apartment buildings have one household.
    ExportOntwerpGeg(strings,
                     QStringLiteral("Aantal bewoners\t") +
                         FloatToStr(ontwerp->GetHouseHoldCount() * ontwerp->GetHabitantCount()),
                     QStringLiteral("Gebouwtype\t") + GetGebruiksFunctie()->GetDescr());
}

void TGebouw_W::SetDefaultGebruiksFunctie(TGebouwType type)
{
    SetGebruiksFunctieFromList(GebouwFunctieWList, 1, type);
}

TGebouw_WN::TGebouw_WN(TDataNode *parent) : TGebouw_W(parent)
{
    SetDescription(QStringLiteral("Woningbouw Nieuwbouw"));
    // The design, reference and result are made first, so that the default function and the
    // calculation method are set on a complete building.
    MakeNodes<TOntwGebouwScenario_WN, TRefGebouwScenario_WN, TResult_Geb_WN>(TGebouwType::WN);
    SetDefaultGebruiksFunctie(TGebouwType::WN);
    DefRekenMethAll();
}

QString TGebouw_WN::ClassName() const
{
    return QStringLiteral("TGebouw_WN");
}

void TGebouw_WN::FillNPRFromReference()
{
    TGebouwScenario *referentie = GetReferentie();
    TEnModule *en = referentie ? referentie->GetEnModule() : nullptr;
    TEnNPR5129 *npr = en ? en->GetNPR5129() : nullptr;
    TResultDataEnGeb *data = en ? en->GetResultDataEn() : nullptr;
    // Both the import component and the energy results must be there before anything is copied, so
    // the component is never filled halfway.
    if (!npr || !data)
        return;
    npr->SetQprimVerw(data->GetQprimVerw());
    npr->SetQprimHulpVerw(data->GetQprimHulpVerw());
    npr->SetQprimVent(data->GetQprimVent());
    npr->SetQprimTap(data->GetQprimTap());
    npr->SetQprimKoel(data->GetQprimKoel());
    npr->SetQprimBev(data->GetQprimBev());
    npr->SetQprimVl(data->GetQprimVl());
    npr->SetQprimPv(data->GetQprimPv());
    npr->SetQpresTot(data->GetQpresTot());
    npr->SetQprimWkk(data->GetQprimCompWk());
    // The component takes this value as a whole number, with halves going to the even neighbour:
    // 2.5 becomes 2 and 3.5 becomes 4. The values around it are passed on unrounded.
    npr->SetQpresToel(static_cast<int>(RoundHalfEven(data->GetQpresToel())));
    npr->SetEPC(data->GetEPGetal());
    npr->SetQzomComf(data->GetQzomComf());
    SetNPROpwekkingen(*npr, *data);
}

TGebouw_WO::TGebouw_WO(TDataNode *parent) : TGebouw_W(parent)
{
    SetDescription(QStringLiteral("Woningbouw Bestaande bouw"));
    // Same order as for a new dwelling, with the existing-building classes. The reference made
    // here is the one that works out its own number of households.
    MakeNodes<TOntwGebouwScenario_WO, TRefGebouwScenario_WO, TResult_Geb_WO>(TGebouwType::WO);
    SetDefaultGebruiksFunctie(TGebouwType::WO);
    DefRekenMethAll();
}

QString TGebouw_WO::ClassName() const
{
    return QStringLiteral("TGebouw_WO");
}

QString TGebouw_WN_UI::ClassName() const
{
    return QStringLiteral("TGebouw_WN_UI");
}

QString TGebouw_WO_UI::ClassName() const
{
    return QStringLiteral("TGebouw_WO_UI");
}
