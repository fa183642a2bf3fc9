// VdGebouwU.cpp
#include "model/VdGebouwU.h"

#include "catalogue/VdBouwdeel.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "controls/BaseForm.h"
#include "controls/C_Combo.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdNumbers.h"
#include "core/VdReadWrite.h"
#include "core/VdTolerance.h"
#include "energy/VdEnApparatuur.h"
#include "energy/VdEnGebouwGebruik.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdEnNPR2917.h"
#include "energy/VdEnVerlichting.h"
#include "energy/VdResDataEn.h"
#include "model/VdFUGebouw.h"
#include "modules/VdMobModule.h"
#include "modules/VdMobModuleU.h"
#include "modules/VdWatModuleU.h"
#include "modules/VdWatVoorz.h"

#include <QPointer>

#include <cmath>

namespace {

// Models utility buildings: a design and a reference scenario, the building that pairs them and,
// for a new building, a second pair outside the tree with standard users. A scenario moves its
// areas, storeys and user count between form, stream and modules. The building has the reference
// generated from the design by formulas that depend on the use function. Calculating the visible
// tree reference rebuilds the second pair, whose results are linked into the result node and give
// the index. The building owns that pair and must unlink it from the result node before freeing
// it.
const QString kHeadU = QStringLiteral("TGebouwScenarioU");
const QString kAndereFunctie = QStringLiteral(
    "Het ontwerp krijgt nu een andere gebouwfunctie dan de referentie. Er geldt geen milieu-index meer. "
    "Genereer eventueel opnieuw een referentie.");
const QString kMIGOntwerpNaam = QStringLiteral("MIGGebouw_Ontwerp");

// Offices, schools and health care have a standard user profile; a shop has none.
bool HeeftMIGProfiel(int id)
{
    return id == gfKantoor || id == gfSchool || id == gfGezondheid || id == gfSchoolMiddel ||
           id == gfSchoolHoger;
}

// The lines' effects and prices come from the project's calculation of the design; a stream copy of the
// design carries its lines without them. The copy gets the design's, line by line.
void CopyLineCosts(const TGebouwScenario &source, TGebouwScenario &target)
{
    const TMatModule *from = source.GetMatModule();
    TMatModule *to = target.GetMatModule();
    if (!from || !to)
        return;
    const TBouwdeelList &fromParts = from->GetBouwDeelList();
    const TBouwdeelList &toParts = to->GetBouwDeelList();
    // Parts and lines are matched by position alone, and the shorter list ends the loop. That
    // holds because CopyFromOntw calls this straight after filling the target from the source's
    // stream; on two unrelated scenarios the costs would land on the wrong lines.
    for (int p = 0; p < fromParts.Count() && p < toParts.Count(); ++p) {
        const TBouwdeelMatList &fromLines = fromParts.GetBouwdeel(p)->GetBouwDeelmatList();
        const TBouwdeelMatList &toLines = toParts.GetBouwdeel(p)->GetBouwDeelmatList();
        for (int i = 0; i < fromLines.Count() && i < toLines.Count(); ++i)
            toLines.GetBouwdeelMat(i)->SetEnvCostDetails(fromLines.GetBouwdeelMat(i)->GetEnvCosts(),
                                                         fromLines.GetBouwdeelMat(i)->GetPrices());
    }
}

// The cooking provision of a design's water module (0 restaurant, 1 pantry, 2 none).
int KookVoorzieningVan(const TGebouwScenarioU &ontwerp)
{
    // A missing water module, or one of another class, gives 0, the same value as a restaurant.
    const auto *wat = dynamic_cast<const TWatModuleU *>(ontwerp.GetWatModule());
    const auto *voorz = wat ? dynamic_cast<const TWatVoorzieningU *>(wat->GetWatVoorz()) : nullptr;
    return voorz ? voorz->GetKookVoorz() : 0;
}

// Shared body of the SetMIGProfile functions. It overwrites the settings that depend on users and
// leaves geometry and materials alone. The gross floor area must be set beforehand, as the user
// count is derived from it: an office of 2800 m² gets 2800 / 28 = 100 users. The two item
// arguments are positions in the choice lists, not the codes stored in the modules.
void ApplyMIGProfile(TGebouwScenarioU &scenario, TGebouwFunctie functie, int oppervlakItem, int brandurenDag,
                     int brandurenAvond, const TStringList &apparatuurList, int apparatuurItem)
{
    scenario.SetGroeneStroom(false);
    scenario.SetLevensduurGebouw(50);
    scenario.SetWorkerCount(MIGGebruikers(functie, scenario.GetSurfaceBVO()));
    scenario.SetWorkerCount(scenario.GetWorkerCount());
    TEnModule *en = scenario.GetEnModule();
    // Without an energy module the profile ends here, with the lifespan and the user count already
    // set.
    if (!en)
        return;
    if (TEnGebouwGebruik *gebruik = en->GetGebouwGebruik()) {
        gebruik->SetBedrijfTijdVan(1.0 / 3.0);
        gebruik->SetBedrijfTijdTot(0.75);
        gebruik->SetAantalDagen(DagenList.Code(5));
        gebruik->SetOppWerkNemer(OppervlakteBKlasseList.Code(oppervlakItem));
    }
    if (TEnVerlichting *verlichting = en->GetVerlichting()) {
        verlichting->SetBrandDuurDag(brandurenDag);
        verlichting->SetBrandDuurAv(brandurenAvond);
    }
    if (TEnApparatuur *apparatuur = en->GetApparatuur())
        apparatuur->SetApparatuur(apparatuurList.Object<TApparatuur>(apparatuurItem));
}

} // namespace

// ---- Geometry
// ----------------------------------------------------------------------------------------------

double RefBVOUtiliteit(TGebouwFunctie functie, int gebruikers)
{
    // A fixed area per user, with a base area for the primary school: 50 office users give 28 * 50
    // = 1400 m², 100 primary school users give 4 * 100 + 91 = 491 m². MIGGebruikers holds the same
    // factors for the way back, so change both together. A function without a norm gives 0.
    switch (functie) {
    case gfKantoor:
        return 28.0 * gebruikers;
    case gfSchool:
        return 4.0 * gebruikers + 91.0;
    case gfSchoolMiddel:
        return 12.0 * gebruikers;
    case gfSchoolHoger:
        return 8.0 * gebruikers;
    case gfGezondheid:
        return 38.0 * gebruikers;
    default:
        return 0.0;
    }
}

// The inverse of RefBVOUtiliteit, rounded to whole users. An office of 500 m² gives 17.86, so 18
// users, and these convert back to 504 m²; a reference made from the standard user count can
// therefore differ a little in area from its design. A primary school of 80 m² gives -2.75 and
// ends at 0, and so does a function without a norm.
int MIGGebruikers(TGebouwFunctie functie, double bvo)
{
    double gebruikers = 0.0;
    switch (functie) {
    case gfKantoor:
        gebruikers = bvo / 28.0;
        break;
    case gfSchool:
        gebruikers = (bvo - 91.0) / 4.0;
        break;
    case gfSchoolMiddel:
        gebruikers = bvo / 12.0;
        break;
    case gfSchoolHoger:
        gebruikers = bvo / 8.0;
        break;
    case gfGezondheid:
        gebruikers = bvo / 38.0;
        break;
    default:
        break;
    }
    // A primary school smaller than its fixed 91 m² has no users rather than a negative number.
    return std::max(0, static_cast<int>(RoundHalfEven(gebruikers)));
}

double RefGebruiksOppervlakU(double ontwerpGebruik, double ontwerpBVO, double referentieBVO)
{
    // A design without floor area has no ratio to carry over, and this also prevents the division
    // by zero below.
    if (SameWithin(ontwerpBVO, 0.0, 1e-10))
        return 0.0;
    // The reference keeps the design's ratio of usable to gross area, rounded to tens: 820 of 1000
    // m² with a reference of 1234 m² gives 1011.88, so 1010 m².
    return RoundHalfEven(ontwerpGebruik / ontwerpBVO * referentieBVO / 10.0) * 10.0;
}

TRefInvoerFields RefInvoerFieldsUtiliteit(TGebouwFunctie functie, double bvo, double gebruiksOppervlak,
                                          int bouwlagen, int gebruikers, int kookVoorziening)
{
    // A building has at least one storey; the scenario never stores fewer.
    const int lagen = bouwlagen > 0 ? bouwlagen : 1;
    // The floor area is spread evenly over the storeys. An office of 2640 m² in 2 storeys has a
    // ground floor of 1320 m², which the 13.2 m wide block turns into a front of 100 m. The lower
    // limit of one storey keeps this division and the negative power below defined.
    const double beganeGrond = bvo / lagen;
    // Grows slightly faster than the floor area and shrinks slightly with more storeys: 1000 m² in
    // one storey gives 0.5 * 1318 = 659. Just the default branch uses it; the primary school and
    // health care take 0.85 of the floor area.
    const double fnoKantoor = 0.5 * std::pow(bvo, 1.04) * std::pow(lagen, -0.04);
    TRefInvoerFields fields;
    fields.SetBVO(bvo);
    fields.SetGebrOpp(gebruiksOppervlak);
    fields.SetBeganeGrond(beganeGrond);
    fields.SetPeoples(gebruikers);
    fields.SetBouwlagen(lagen);
    fields.SetKookvrzU(kookVoorziening);
    switch (functie) {
    case gfSchool:
        // A primary school is a 37 m deep block whose front follows from its ground floor.
        fields.SetVerdHoogte(3.6);
        // A ground floor of 370 m² gives 370 / 37 * 1.18 = 11.8 m.
        fields.SetLengKopGevel(beganeGrond / 37.0 * 1.18);
        fields.SetLengLangsGevel(37.0);
        fields.SetFNO(0.85 * bvo);
        fields.SetDakOppPlat(bvo);
        break;
    case gfGezondheid:
        fields.SetVerdHoogte(3.2);
        fields.SetLengKopGevel(13.2);
        fields.SetLengLangsGevel(beganeGrond / 13.2);
        fields.SetFNO(0.85 * bvo);
        fields.SetDakOppPlat(bvo);
        break;
    default:
        // Office, secondary school and higher education: a 13.2 m wide block.
        fields.SetVerdHoogte(3.9);
        fields.SetLengKopGevel(13.2);
        fields.SetLengLangsGevel(beganeGrond / 13.2);
        // This branch does not set the flat roof area, which keeps the value a new
        // TRefInvoerFields starts with. Functions without a branch of their own, such as a shop,
        // would also end up here.
        fields.SetFNO(fnoKantoor);
        break;
    }
    return fields;
}

// ---- TGebouwScenarioU
// --------------------------------------------------------------------------------------

TGebouwScenarioU::TGebouwScenarioU(TDataNode *parent) : TGebouwScenario(parent)
{
    SetGebouwLagen(1);
    SetGroeneStroom(false);
    // Utility scenarios start out with the same global form, so its handlers can belong to one
    // scenario at a time; gUFormEventOwner keeps track of which. The index pair clears this
    // pointer again.
    Form = frm_UGebouw;
}

// Keeps the energy, water and mobility modules in step with FWorkerCount, so the count should be
// changed through here and not by assigning the field. A module that does not exist is skipped and
// gets nothing later by itself: after adding one, the count has to be set again.
void TGebouwScenarioU::SetWorkerCount(int value)
{
    FWorkerCount = value;
    if (TEnModule *en = GetEnModule())
        en->SetWorkerCount(value);
    if (TWatModule *wat = TGebouwScenario::GetWatModule())
        wat->SetNpers(value);
    if (TMobModule *mob = GetMobModule())
        mob->SetPeopleCnt(value);
}

bool TGebouwScenarioU::ZonderGebruikers() const
{
    return FWorkerCount == 0;
}

void TGebouwScenarioU::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TGebouwScenario::SetGebruiksFunctie(value);
    // Assigning a utility function puts the lifespan back to 50, so a caller that wants another
    // value must set it after the function. Clearing the function with null leaves the lifespan
    // alone.
    if (value && IsUtiliteitsFunctie(value->GetID()))
        SetLevensduurGebouw(50);
}

namespace {

// The scenario that bound the utility form's own events last (the function box and the read-only box);
// its destruction unbinds them, as the node unbinds the base form's events.
const TGebouwScenarioU *gUFormEventOwner = nullptr;

} // namespace

TGebouwScenarioU::~TGebouwScenarioU()
{
    // The handlers on the form capture this, and one left behind would call into a destroyed
    // scenario. If another scenario has bound the form since, the handlers are that one's and must
    // stay. The form itself may already be gone, in which case the cast below gives null.
    if (gUFormEventOwner != this)
        return;
    gUFormEventOwner = nullptr;
    if (auto *form = qobject_cast<Tfrm_UGebouw *>(Form.data())) {
        form->SetOnGebrFunctChanged(nullptr);
        form->SetOnReadOnlyChanged(nullptr);
    }
}

// The utility form, in the order of the building protocol: the design and the reference each wrap the
// kind's filling (the function list of a new or an existing building) around the utility filling.
void TGebouwScenarioU::FillForm()
{
    auto *form = qobject_cast<Tfrm_UGebouw *>(Form.data());
    if (!form) {
        TGebouwScenario::FillForm();
        return;
    }
    const bool ontwerp =
        dynamic_cast<TOntwGebouwScenario_UN *>(this) || dynamic_cast<TOntwGebouwScenario_UO *>(this);
    const bool referentie =
        dynamic_cast<TRefGebouwScenario_UN *>(this) || dynamic_cast<TRefGebouwScenario_UO *>(this);
    TFormFillDetach detached(form);
    if (referentie)
        form->SetGroeneStroomVisible(false);
    // The kind: all six functions for a new building, three for an existing one.
    form->SetGebruiksFunctieItems(dynamic_cast<TGebouwScenario_UO *>(this) ? GebouwFunctieU3List
                                                                           : GebouwFunctieUList);
    // The utility filling.
    TGebouwScenario::FillForm();
    form->SetSurfaceBVO(GetSurfaceBVO());
    form->SetSurfaceUsed(GetSurfaceUsed());
    form->SetGebouwLagen(GetGebouwLagen());
    form->SetWorkerCount(FWorkerCount);
    if (const TGebruiksFunctie *functie = GetGebruiksFunctie())
        form->SetGebruiksFunctie(*functie);
    form->SetGroeneStroom(GetGroeneStroom());
    form->SetLevensduur(GetLevensduurGebouw());
    // Shown for information only, also on an editable form.
    form->SetLevensduurReadOnly(true);
    // A read-only reference keeps its function.
    form->SetGebruiksFunctieReadOnly(GetAlleenLezen());
    form->SetReadOnlyPanelVisible(GetAlleenLezen());
    // Claims the form before binding, so that the destructor of this scenario clears the handlers
    // and the one of the scenario shown earlier leaves them alone.
    gUFormEventOwner = this;
    form->SetOnGebrFunctChanged([this](TtolvernComboBox *sender) { GebruiksFunctieChanged(sender); });
    // Removes the handler a reference shown earlier may have left, which would act on that other
    // scenario. A reference binds its own at the end.
    form->SetOnReadOnlyChanged(nullptr);
    form->SetControls(form);
    form->SetShowMIGWarning(false);
    if (ontwerp) {
        form->SetDescriptionReadOnly(GetAlleenLezen());
        // Overrides the setting made above: a design does not show the read-only panel, even when
        // it is read-only itself.
        form->SetReadOnlyPanelVisible(false);
        // Result data can be absent, so the warning needs both the data and their index flag, and
        // it is given for a new building alone.
        const TResultData *data = ResultDataAs<TResultData>();
        if (dynamic_cast<TOntwGebouwScenario_UN *>(this) && data && data->GetMilieuIndex())
            form->SetShowMIGWarning(true);
    } else if (referentie) {
        // After the form's read-only state, which would otherwise unlock the name again.
        form->SetDescriptionReadOnly(GetAlleenLezen() || BrotherVisible());
        // The box makes the reference editable: the index is no longer an environmental index.
        form->SetOnReadOnlyChanged([this](QCheckBox *) { WijzigenRef(); });
    }
}

// Validates the form first and reads nothing when it fails. A function other than the scenario's becomes
// the building's use function, so that both scenarios and all modules see it.
bool TGebouwScenarioU::ReadForm()
{
    auto *form = qobject_cast<Tfrm_UGebouw *>(Form.data());
    if (!form)
        return TGebouwScenario::ReadForm();
    if (!form->Validate())
        return false;
    SetSurfaceBVO(form->GetSurfaceBVO());
    SetSurfaceUsed(form->GetSurfaceUsed());
    SetGebouwLagen(form->GetGebouwLagen());
    SetGroeneStroom(form->GetGroeneStroom());
    SetLevensduurGebouw(form->GetLevensduur());
    SetWorkerCount(form->GetWorkerCount());
    SetSurfaceUsed(form->GetSurfaceUsed());
    const int functie = form->GetGebouwFunctie();
    TGebouw *building = GetMother();
    // A negative id means that nothing is chosen. In that case, with an unchanged function or
    // without a building, the use function stays as it is. Otherwise the form first fills the
    // building's own function object, which then goes through the building's setter.
    if (functie >= 0 && !HasGebruiksFunctie(functie) && building && building->GetGebruiksFunctie()) {
        form->GetGebruiksFunctie(*building->GetGebruiksFunctie());
        building->SetGebruiksFunctie(*building->GetGebruiksFunctie());
    }
    return true;
}

int TGebouwScenarioU::GekozenGebruiksFunctie() const
{
    // The form goes before the scenario: just after the user picks a function, the box already
    // shows it while the scenario still has the old one. GebruiksFunctieChanged of the new-build
    // design relies on that difference. Without a form or a choice the scenario's own function
    // counts, and without that the result is -1.
    const auto *form = qobject_cast<const Tfrm_UGebouw *>(Form.data());
    const int gekozen = form ? form->GetGebouwFunctie() : -1;
    if (gekozen >= 0)
        return gekozen;
    return GetGebruiksFunctie() ? GetGebruiksFunctie()->GetID() : -1;
}

void TGebouwScenarioU::WriteToStream(IWriter &writer) const
{
    // The order of the fields is the format: ReadFromStream takes them in the same order, with the
    // base scenario's data nested first inside this section. A field added here must be added
    // there at the same place. The same pair of methods serves the copy of a design, so what is
    // not written is missing from the copy too.
    writer.StartSection(kHeadU, QString());
    TGebouwScenario::WriteToStream(writer);
    writer.WriteBoolean(GetGroeneStroom(), QStringLiteral("GroeneStroom"));
    WriteStoredReal(writer, GetSurfaceUsed(), kStoredSurfaceUsed);
    WriteStoredReal(writer, GetSurfaceBVO(), kStoredSurfaceBVO);
    writer.WriteInteger(GetGebouwLagen(), QStringLiteral("GebouwLagen"));
    writer.WriteInteger(FWorkerCount, QStringLiteral("WorkerCount"));
    writer.EndSection();
}

void TGebouwScenarioU::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, kHeadU);
    TGebouwScenario::ReadFromStream(reader, magicCookie);
    // The values are read into locals first and set after the last read, so an exception halfway
    // skips the setters below. The starting values describe an empty building of one storey.
    bool groeneStroom = false;
    double surfaceUsed = 0.0;
    double surfaceBVO = 0.0;
    int32_t gebouwLagen = 1;
    int32_t workerCount = 0;
    reader.ReadBoolean(groeneStroom, QStringLiteral("GroeneStroom"));
    ReadStoredReal(reader, surfaceUsed, kStoredSurfaceUsed, *this);
    ReadStoredReal(reader, surfaceBVO, kStoredSurfaceBVO, *this);
    reader.ReadInteger(gebouwLagen, QStringLiteral("GebouwLagen"));
    reader.ReadInteger(workerCount, QStringLiteral("WorkerCount"));
    SetSurfaceBVO(surfaceBVO);
    SetSurfaceUsed(surfaceUsed);
    SetGroeneStroom(groeneStroom);
    SetWorkerCount(workerCount);
    SetGebouwLagen(gebouwLagen);
    // The energy module's Ag follows the storeys' setting; the usable area is handed down once more.
    SetSurfaceUsed(surfaceUsed);
    reader.EndSection();
}

void TGebouwScenarioU::GebruiksFunctieChanged(QObject *)
{
    // The form is refilled after the calculation, so it shows the state the calculation left.
    // Filling it first would put the scenario's current function back in the box over the user's
    // choice.
    CalculateAll();
    FillForm();
}

// These do nothing by default, so TGebouw_U::GenerateRef can call them on whichever reference it
// has. The new-build reference overrides all five, the one of an existing building just the
// office.
void TGebouwScenarioU::GenerateRefKantoor(TGebouwScenarioU *) {}
void TGebouwScenarioU::GenerateRefSchoolBasis(TGebouwScenarioU *) {}
void TGebouwScenarioU::GenerateRefSchoolMiddel(TGebouwScenarioU *) {}
void TGebouwScenarioU::GenerateRefSchoolHoger(TGebouwScenarioU *) {}
void TGebouwScenarioU::GenerateRefGezondh(TGebouwScenarioU *) {}

TGebouwScenarioU *TGebouwScenarioU::IndexBron() const
{
    // Null means that the caller uses its own data. This is so without a new-build building,
    // without an index pair, and for the pair's own scenarios: they have the building as mother
    // but are neither its design nor its reference.
    const auto *building = dynamic_cast<const TGebouw_UN *>(GetMother());
    if (!building || !building->GetMIGOntwerp())
        return nullptr;
    // The design's pair scenario stands for the design, the reference's for the reference; the pair's own
    // scenarios are their own source.
    if (building->GetOntwerp() == this)
        return building->GetMIGOntwerp();
    if (building->GetReferentie() == this)
        return building->GetMIGReferentie();
    return nullptr;
}

const IWatGebouwScenario *TGebouwScenarioU::GetWatBron() const
{
    // With an index pair the water data of a tree scenario come from its counterpart with standard
    // users, not from the tree scenario itself. GetEnBron makes the same choice for energy.
    const TGebouwScenarioU *bron = IndexBron();
    return bron ? static_cast<const IWatGebouwScenario *>(bron) : this;
}

const IEnWijkGebouwScenario *TGebouwScenarioU::GetEnBron() const
{
    const TGebouwScenarioU *bron = IndexBron();
    return bron ? static_cast<const IEnWijkGebouwScenario *>(bron) : this;
}

// ---- New-build and existing utility scenarios
// --------------------------------------------------------------

TGebouwScenario_UN::TGebouwScenario_UN(TDataNode *parent) : TGebouwScenarioU(parent)
{
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class.
    Insert();
}

QString TGebouwScenario_UN::ClassName() const
{
    return QStringLiteral("TGebouwScenario_UN");
}

void TGebouwScenario_UN::Insert()
{
    // The order of these modules matters: LinkMIGResults matches child i of a scenario with child
    // i of the result node, so a changed order would hang results under the wrong heading.
    AddModule<TMatModule_GebU>();
    AddModule<TEnModule_UN_UI>();
    AddModule<TWatModuleU_UI>();
    AddModule<TMob_U_UI>();
}

void TGebouwScenario_UN::SetRekenMethode(TEnRekenMethode value)
{
    TGebouwScenarioU::SetRekenMethode(value);
}

void TGebouwScenario_UN::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TGebouwScenarioU::SetGebruiksFunctie(value);
}

void TGebouwScenario_UN::ExpToNPR2917(const QString &initDir)
{
    auto *module = dynamic_cast<TEnModule_UN *>(GetEnModule());
    if (!module)
        return;
    // The callback holds the bare module pointer, so the export has to finish while this scenario
    // still exists.
    ExportEngineTree(initDir, QStringLiteral("epu"), QStringLiteral("NPR 2917 V2.1 (*.epu)|*.epu"),
                     [module](const QString &fileName) { module->ExpToNPR2917(fileName); });
}

TGebouwScenario_UO::TGebouwScenario_UO(TDataNode *parent) : TGebouwScenarioU(parent)
{
    Insert();
}

QString TGebouwScenario_UO::ClassName() const
{
    return QStringLiteral("TGebouwScenario_UO");
}

void TGebouwScenario_UO::Insert()
{
    AddModule<TMatModule_GebU>();
    AddModule<TEnModule_UO_UI>();
    AddModule<TWatModuleU_UI>();
    AddModule<TMob_U_UI>();
}

void TGebouwScenario_UO::SetRekenMethode(TEnRekenMethode)
{
    // The requested method is ignored: an existing building is set to rmWerkGebrU whatever the
    // caller asks. The module's children are then shown or hidden to match.
    TGebouwScenarioU::SetRekenMethode(rmWerkGebrU);
    if (TEnModule *en = GetEnModule())
        en->ShowOrHidKidsForRekenMethod();
}

// ---- Design scenarios
// --------------------------------------------------------------------------------------

namespace {

// A new utility building's index pair goes with either of its scenarios.
void DeleteUtilityScenario(TGebouwScenario &scenario, QObject *sender)
{
    DeleteScenarioOrGebouw(scenario, sender, [](TGebouw *building) {
        // The cast gives null for an existing building, which has no index pair to free.
        if (auto *nieuwbouw = dynamic_cast<TGebouw_UN *>(building))
            nieuwbouw->FreeAndNil_MIGObjecten();
    });
}

} // namespace

template <class Base> void TOntwGebouwScenarioU<Base>::DeleteGebouwInTree(QObject *sender)
{
    DeleteUtilityScenario(*this, sender);
}

TOntwGebouwScenario_UN::TOntwGebouwScenario_UN(TDataNode *parent)
    : TOntwGebouwScenarioU(parent, QStringLiteral("Gebouw UN"))
{
}

void TOntwGebouwScenario_UN::CopyFromOntw(TGebouw *building)
{
    TOntwGebouwScenarioU::CopyFromOntw(building);
    // The tree design can be the building's own design, and the test keeps it from being streamed
    // onto itself.
    if (building && building->GetOntwerp() && building->GetOntwerp() != this) {
        CopyThroughBinStream(*building->GetOntwerp(), *this);
        // Must follow the stream copy, which supplies the parts and lines that receive the costs.
        CopyLineCosts(*building->GetOntwerp(), *this);
    }
}

void TOntwGebouwScenario_UN::Calculate()
{
    TOntwGebouwScenarioU::Calculate();
}

void TOntwGebouwScenario_UN::GebruiksFunctieChanged(QObject *sender)
{
    TGebouw *building = GetMother();
    // The comparison has to come before the inherited handler, which recalculates and refills the
    // form from the scenario. The message appears when a reference is visible, as that one was
    // made for the old function; a hidden reference needs no warning.
    if (!HasGebruiksFunctie(GekozenGebruiksFunctie()) && building && building->GetReferentie() &&
        building->GetReferentie()->GetVisible()) {
        MessageDialogInfo(QString(), kAndereFunctie, {QStringLiteral("OK")});
        building->SetMilieuIndex(false);
    }
    TOntwGebouwScenarioU::GebruiksFunctieChanged(sender);
}

TOntwGebouwScenario_UO::TOntwGebouwScenario_UO(TDataNode *parent)
    : TOntwGebouwScenarioU(parent, QStringLiteral("Gebouw UB"))
{
}

// ---- Reference scenarios
// -----------------------------------------------------------------------------------

template <class Base>
TRefGebouwScenarioU<Base>::TRefGebouwScenarioU(TDataNode *parent, const QString &description)
    : TRefGebouwScenarioBase<Base>(parent, description)
{
    if (TDataNode *mob = this->GetMobModule())
        mob->SetImageId(33);
}

template <class Base> void TRefGebouwScenarioU<Base>::DeleteGebouwInTree(QObject *sender)
{
    DeleteUtilityScenario(*this, sender);
}

TRefGebouwScenario_UN::TRefGebouwScenario_UN(TDataNode *parent)
    : TRefGebouwScenarioU(parent, QStringLiteral("Gebouw UN"))
{
}

TRefGebouwScenario_UN::~TRefGebouwScenario_UN() = default;

void TRefGebouwScenario_UN::Calculate()
{
    TRefGebouwScenarioU::Calculate();
    // CalculateMilieuIndexGebouw calculates the pair's reference in turn. The mark ends that
    // calculation here, before it could start a new pair and free the one at work.
    if (FMIGGeb)
        return;
    auto *building = dynamic_cast<TGebouw_UN *>(GetMother());
    // Only the tree reference rebuilds the pair: the pair's own reference is marked.
    if (building && building->GetReferentie() == this && building->GetOntwerp() &&
        building->GetOntwerp()->GetVisible())
        building->CalculateMilieuIndexGebouw();
}

void TRefGebouwScenario_UN::GenerateRef(TGebouwScenarioU *ontwerp, TGebouwFunctie functie)
{
    if (!ontwerp)
        return;
    SetLevensduurGebouw(50);
    // The reference takes the users and storeys of the design, but its floor area follows from the
    // norm: an office design of 1600 m² with 50 users gets a reference of 28 * 50 = 1400 m².
    const int gebruikers = ontwerp->GetWorkerCount();
    if (functie == gfSchool) {
        SetGebouwLagen(ontwerp->GetGebouwLagen());
        SetWorkerCount(gebruikers);
        SetSurfaceBVO(RefBVOUtiliteit(functie, gebruikers));
    } else {
        SetSurfaceBVO(RefBVOUtiliteit(functie, gebruikers));
        SetGebouwLagen(ontwerp->GetGebouwLagen());
        SetWorkerCount(gebruikers);
    }
    // Uses the reference's own floor area, so it must stay below the lines that set it. With 1280
    // of 1600 m² usable in the design, a reference of 1400 m² gets 0.8 * 1400 = 1120 m².
    SetSurfaceUsed(
        RefGebruiksOppervlakU(ontwerp->GetSurfaceUsed(), ontwerp->GetSurfaceBVO(), GetSurfaceBVO()));
    // Area, storeys and users are read back from the scenario, so the modules are built from the
    // values it holds after its setters have run.
    GenRefModules(RefInvoerFieldsUtiliteit(functie, GetSurfaceBVO(), GetSurfaceUsed(), GetGebouwLagen(),
                                           GetWorkerCount(), KookVoorzieningVan(*ontwerp)));
    // The primary school and health care take the tree design's name; the others that of the design they
    // were given. The two differ only for the index pair.
    QString naam = ontwerp->GetDescription();
    if (functie == gfSchool || functie == gfGezondheid)
        if (TGebouw *building = GetMother(); building && building->GetOntwerp())
            naam = building->GetOntwerp()->GetDescription();
    SetDescription(QStringLiteral("Referentie %1").arg(naam));
}

void TRefGebouwScenario_UN::GenerateRefKantoor(TGebouwScenarioU *ontwerp)
{
    // This method and the four below differ just in the function they pass; the calculation is
    // shared in GenerateRef.
    GenerateRef(ontwerp, gfKantoor);
}

void TRefGebouwScenario_UN::GenerateRefSchoolBasis(TGebouwScenarioU *ontwerp)
{
    GenerateRef(ontwerp, gfSchool);
}

void TRefGebouwScenario_UN::GenerateRefSchoolMiddel(TGebouwScenarioU *ontwerp)
{
    GenerateRef(ontwerp, gfSchoolMiddel);
}

void TRefGebouwScenario_UN::GenerateRefSchoolHoger(TGebouwScenarioU *ontwerp)
{
    GenerateRef(ontwerp, gfSchoolHoger);
}

void TRefGebouwScenario_UN::GenerateRefGezondh(TGebouwScenarioU *ontwerp)
{
    GenerateRef(ontwerp, gfGezondheid);
}

TRefGebouwScenario_UO::TRefGebouwScenario_UO(TDataNode *parent)
    : TRefGebouwScenarioU(parent, QStringLiteral("Gebouw UB"))
{
}

void TRefGebouwScenario_UO::GenerateRefKantoor(TGebouwScenarioU *ontwerp)
{
    TRefGebouwScenarioU::GenerateRefKantoor(ontwerp);
    const TGebouw *building = GetMother();
    // The building's design supplies the name, and the argument counts just for a scenario without
    // a building. Either can be null, and then the description stays as it was.
    const TGebouwScenario *boomOntwerp = building ? building->GetOntwerp() : ontwerp;
    if (boomOntwerp)
        SetDescription(QStringLiteral("Referentie %1").arg(boomOntwerp->GetDescription()));
}

// ---- Utility buildings
// -------------------------------------------------------------------------------------

TGebouw_U::TGebouw_U(TDataNode *parent) : TGebouw(parent) {}

QString TGebouw_U::GetOntwIndexText() const
{
    return GebouwIndexText(GetOntwerp(), QStringLiteral("Milieu-index Gebouw"));
}

QString TGebouw_U::GetRefIndexText() const
{
    return GebouwIndexText(GetReferentie(), QStringLiteral("Milieu-index Gebouw"));
}

void TGebouw_U::SetGebruiksFunctie(const TGebruiksFunctie &value)
{
    TGebouw::SetGebruiksFunctie(value);
}

void TGebouw_U::GenerateRef()
{
    auto *referentie = dynamic_cast<TGebouwScenarioU *>(GetReferentie());
    if (!referentie)
        return;
    // May be null when the building has no utility design. The new-build generators return at once
    // on null, and the inherited GenerateRef at the end still runs.
    auto *ontwerp = dynamic_cast<TGebouwScenarioU *>(GetOntwerp());
    referentie->SetVisible(true);
    switch (GetGebruiksFunctie()->GetID()) {
    case gfKantoor:
        referentie->GenerateRefKantoor(ontwerp);
        break;
    case gfSchool:
        referentie->GenerateRefSchoolBasis(ontwerp);
        break;
    case gfGezondheid:
        referentie->GenerateRefGezondh(ontwerp);
        break;
    case gfSchoolMiddel:
        referentie->GenerateRefSchoolMiddel(ontwerp);
        break;
    case gfSchoolHoger:
        referentie->GenerateRefSchoolHoger(ontwerp);
        break;
    default:
        // A shop has no standard building; its reference is still marked as generated.
        break;
    }
    TGebouw::GenerateRef();
}

void TGebouw_U::ExportGegToExcel(QStringList &strings) const
{
    const auto *ontwerp = dynamic_cast<const TGebouwScenarioU *>(GetOntwerp());
    if (!ontwerp)
        return;
    // Each added text is a label and a value with a tab between them, which a spreadsheet splits
    // into two columns.
    ExportOntwerpGeg(strings,
                     QStringLiteral("Aantal gebouwgebruikers\t") + QString::number(ontwerp->GetWorkerCount()),
                     QStringLiteral("Gebruiksfunctie\t") + GetGebruiksFunctie()->GetDescr());
}

void TGebouw_U::SetDefaultGebruiksFunctie(TGebouwType type)
{
    // Item 0 of the full list is the default for new and existing buildings alike, although the
    // form of an existing building offers the shorter list.
    SetGebruiksFunctieFromList(GebouwFunctieUList, 0, type);
}

TGebouw_UN::TGebouw_UN(TDataNode *parent) : TGebouw_U(parent)
{
    SetDescription(QStringLiteral("Utiliteit nieuwbouw"));
    // The nodes are made before the default function is set, since the function of the building
    // has to reach its scenarios and their modules.
    MakeNodes<TOntwGebouwScenario_UN, TRefGebouwScenario_UN, TResult_Geb_UN>(TGebouwType::UN);
    SetDefaultGebruiksFunctie(TGebouwType::UN);
    DefRekenMethAll();
    FreeAndNil_MIGObjecten();
}

TGebouw_UN::~TGebouw_UN()
{
    // Resetting the members alone would not unlink the result node. That has to happen here, while
    // the base part of the building, through which the node is found, is still intact.
    FreeAndNil_MIGObjecten();
}

QString TGebouw_UN::ClassName() const
{
    return QStringLiteral("TGebouw_UN");
}

TResultData *TGebouw_UN::GetMIGResultData(bool aOntw) const
{
    return aOntw ? ResultDataOfNode(FMIGOntwerp.get()) : ResultDataOfNode(FMIGReferentie.get());
}

void TGebouw_UN::FreeAndNil_MIGObjecten()
{
    // The result node must not keep pointing at result data that are about to go.
    if (FMIGOntwerp)
        LinkMIGResults(nullptr, true);
    if (FMIGReferentie)
        LinkMIGResults(nullptr, false);
    FMIGOntwerp.reset();
    FMIGReferentie.reset();
}

template <class T> std::unique_ptr<T> TGebouw_UN::MakeMIGScenario(TGebouwScenario *boom)
{
    // The scenario gets no parent, so it stays out of the tree and is the root of its own
    // calculation. The mother is set separately, because the scenario still looks up its building
    // for the tree design and the use function.
    auto scenario = std::make_unique<T>(nullptr);
    scenario->SetMother(this);
    scenario->SetGebruiksFunctie(GetGebruiksFunctie());
    // Undoes the constructor's choice of the shared form: this scenario is not shown, and its
    // calculation must neither read what is on screen nor overwrite it.
    scenario->Form = nullptr;
    if (!boom)
        return scenario;
    if (TMobModule *mob = scenario->GetMobModule())
        if (const TMobModule *boomMob = boom->GetMobModule())
            mob->SetMobData(boomMob->GetMobData());
    // The energy mix and the electricity, gas and heat choices are kept in the result data, not in
    // the module's other settings, so they are handed over separately here. Both sides need result
    // data; otherwise the new scenario keeps its defaults.
    TEnModule *en = scenario->GetEnModule();
    TEnModule *boomEn = boom->GetEnModule();
    TResultDataEnGeb *data = en ? en->GetResultDataEn() : nullptr;
    const TResultDataEnGeb *boomData = boomEn ? boomEn->GetResultDataEn() : nullptr;
    if (data && boomData) {
        data->SetEnergieMix(boomData->GetEnergieMix());
        data->SetElSoort(boomData->GetElSoort());
        data->SetGasSoort(boomData->GetGasSoort());
        data->SetWarSoort(boomData->GetWarSoort());
    }
    return scenario;
}

void TGebouw_UN::CalculateMilieuIndexGebouw()
{
    SetCalcMIG(true);
    // The flag must not stay on when a calculation of the pair fails.
    struct TCalcMIGGuard {
        TGebouw_UN &Building;
        ~TCalcMIGGuard() { Building.SetCalcMIG(false); }
    } guard{*this};

    TGebouwScenario *referentie = GetReferentie();
    const int id = GetGebruiksFunctie()->GetID();
    // The index needs a visible, still read-only reference and a function with a standard profile.
    // Once the user makes the reference editable, or picks a shop, the old pair is dropped and
    // GetIndexValueBuilding falls back on the inherited value.
    if (!referentie || !referentie->GetVisible() || !referentie->GetAlleenLezen() || !HeeftMIGProfiel(id)) {
        FreeAndNil_MIGObjecten();
        return;
    }
    FreeAndNil_MIGObjecten();
    FMIGOntwerp = MakeMIGScenario<TOntwGebouwScenario_UN>(GetOntwerp());
    FMIGReferentie = MakeMIGScenario<TRefGebouwScenario_UN>(referentie);
    FMIGReferentie->SetMIGGeb(true);
    // The steps build on each other: the design is copied whole, the profile then replaces its
    // users, and the reference is generated from the result. An office of 2800 m² with 80 real
    // users gets 100 standard users, and its reference 28 * 100 = 2800 m² instead of 2240. The
    // name is set after the copy, which would otherwise bring the tree design's name along.
    FMIGOntwerp->CopyFromOntw(this);
    FMIGOntwerp->SetDescription(kMIGOntwerpNaam);
    switch (id) {
    case gfKantoor:
        SetMIGProfileKantoor(*FMIGOntwerp);
        FMIGReferentie->GenerateRefKantoor(FMIGOntwerp.get());
        break;
    case gfSchool:
        SetMIGProfileSchoolBasis(*FMIGOntwerp);
        FMIGReferentie->GenerateRefSchoolBasis(FMIGOntwerp.get());
        break;
    case gfGezondheid:
        SetMIGProfileGezondh(*FMIGOntwerp);
        FMIGReferentie->GenerateRefGezondh(FMIGOntwerp.get());
        break;
    case gfSchoolMiddel:
        SetMIGProfileSchoolMiddel(*FMIGOntwerp);
        FMIGReferentie->GenerateRefSchoolMiddel(FMIGOntwerp.get());
        break;
    case gfSchoolHoger:
        SetMIGProfileSchoolHoger(*FMIGOntwerp);
        FMIGReferentie->GenerateRefSchoolHoger(FMIGOntwerp.get());
        break;
    default:
        break;
    }
    // Each is its own root: only the pair is calculated.
    FMIGOntwerp->CalculateAll();
    FMIGReferentie->CalculateAll();
    // Linking comes after both calculations, so the result node receives the data of the finished
    // pair.
    SetOntwResultsInTree();
    SetRefResultsInTree();
}

// Hangs the result data of one half of the pair on the result node and its children, in the design
// or the reference slot. A null scenario clears that slot everywhere, which is how
// FreeAndNil_MIGObjecten removes the pointers before the data go.
void TGebouw_UN::LinkMIGResults(TGebouwScenario *scenario, bool ontwerp)
{
    TResultGebouw *resultaat = GetResultaat();
    if (!resultaat)
        return;
    const auto link = [ontwerp](TDataNode *node, TResultData *data) {
        if (auto *result = dynamic_cast<TResultscenario *>(node)) {
            if (ontwerp)
                result->SetResultDataGebrGebOntw(data);
            else
                result->SetResultDataGebrGebRef(data);
        }
    };
    link(resultaat, ResultDataOfNode(scenario));
    const TDataNodeList &kids = resultaat->GetKidList();
    for (int i = 0; i < kids.Count(); ++i) {
        TResultData *data = nullptr;
        // Children are matched by position. If the result node has more children than the scenario
        // has modules, the surplus ones get null instead of an old pointer.
        if (scenario && i < scenario->GetKidList().Count()) {
            data = ResultDataOfNode(scenario->GetKidList().DataNodes(i));
            // The module data take over the building's index flag, so both agree on whether the
            // figures count as an environmental index.
            if (data)
                data->SetMilieuIndex(GetMilieuIndex());
        }
        link(kids.DataNodes(i), data);
    }
}

void TGebouw_UN::SetOntwResultsInTree(QObject *sender)
{
    TGebouw_U::SetOntwResultsInTree(sender);
    // Runs after the inherited method has placed the tree scenario's own results. Without a pair
    // it passes null and so clears the slot.
    LinkMIGResults(FMIGOntwerp.get(), true);
}

void TGebouw_UN::SetRefResultsInTree(QObject *sender)
{
    TGebouw_U::SetRefResultsInTree(sender);
    LinkMIGResults(FMIGReferentie.get(), false);
}

double TGebouw_UN::GetIndexValueBuilding(bool aOntw) const
{
    // The pair is used just when it is complete; otherwise the inherited calculation on the tree
    // scenarios applies.
    if (!FMIGOntwerp || !FMIGReferentie)
        return TGebouw_U::GetIndexValueBuilding(aOntw);
    const double ontwerp = MilieuKostTotOf(FMIGOntwerp.get());
    const double referentie = MilieuKostTotOf(FMIGReferentie.get());
    // A cost of zero on either side means that there is no index yet, and both design and
    // reference then show 0.
    if (SameWithin(ontwerp, 0.0, 1e-10) || SameWithin(referentie, 0.0, 1e-10))
        return 0.0;
    // The reference is 100 by definition. A design costing 100 against a reference of 120 gets 120
    // / 100 * 100 = 120, so a higher index means a lower environmental cost.
    return aOntw ? RoundHalfEven(referentie / ontwerp * 100.0) : 100.0;
}

void TGebouw_UN::DefineerWaarschuwingen()
{
    TGebouw_U::DefineerWaarschuwingen();
    const auto *ontwerp = dynamic_cast<const TGebouwScenarioU *>(GetOntwerp());
    // Without standard users there is nothing to compare with (and nothing to divide by).
    if (!FMIGOntwerp || FMIGOntwerp->GetWorkerCount() == 0 || !ontwerp)
        return;
    // The pair's design holds the standard number of users, because ApplyMIGProfile replaced the
    // real one.
    const double standaard = FMIGOntwerp->GetWorkerCount();
    // The deviation counts both ways, as a percentage of the standard: with 100 standard users,
    // 115 or 85 real ones give 15 and a warning, while 110 give exactly 10 and none.
    const int procent =
        static_cast<int>(RoundHalfEven(std::fabs(ontwerp->GetWorkerCount() - standaard) / standaard * 100.0));
    if (procent > 10)
        AddWaarschuwing(
            QStringLiteral("*  Het werkelijk aantal gebouwgebruikers wijkt %1 af ten opzichte van "
                           "het standaard aantal gebouwgebruikers")
                .arg(QString::number(procent) + QLatin1Char('%')));
}

void TGebouw_UN::FillNPRFromReference()
{
    TGebouwScenario *referentie = GetReferentie();
    TEnModule *en = referentie ? referentie->GetEnModule() : nullptr;
    TEnNPR2917 *npr = en ? en->GetNPR2917() : nullptr;
    TResultDataEnGeb *data = en ? en->GetResultDataEn() : nullptr;
    // Both parts are needed before the first value is written, so the component is not left partly
    // filled.
    if (!npr || !data)
        return;
    npr->SetQprimVerw(data->GetQprimVerw());
    npr->SetQprimVent(data->GetQprimVent());
    npr->SetQprimTap(data->GetQprimTap());
    npr->SetQprimPomp(data->GetQprimPomp());
    npr->SetQprimKoel(data->GetQprimKoel());
    npr->SetQprimBev(data->GetQprimBev());
    npr->SetQprimVl(data->GetQprimVl());
    npr->SetQprimPv(data->GetQprimPv());
    npr->SetQprimCompWk(data->GetQprimCompWk());
    // The import's total is the sum of its posts, made by the component itself.
    npr->SetQpresToel(static_cast<int>(RoundHalfEven(data->GetQpresToel())));
    npr->SetEpc(data->GetEPGetal());
    SetNPROpwekkingen(*npr, *data);
}

TGebouw_UO::TGebouw_UO(TDataNode *parent) : TGebouw_U(parent)
{
    SetDescription(QStringLiteral("Utiliteit bestaande bouw"));
    // The same order as for a new building, nodes first and then the default function, but without
    // an index pair to prepare.
    MakeNodes<TOntwGebouwScenario_UO, TRefGebouwScenario_UO, TResult_Geb_UO>(TGebouwType::UO);
    SetDefaultGebruiksFunctie(TGebouwType::UO);
    DefRekenMethAll();
}

QString TGebouw_UO::ClassName() const
{
    return QStringLiteral("TGebouw_UO");
}

QString TGebouw_UN_UI::ClassName() const
{
    return QStringLiteral("TGebouw_UN_UI");
}

QString TGebouw_UO_UI::ClassName() const
{
    return QStringLiteral("TGebouw_UO_UI");
}

// ---- Standard user profiles
// --------------------------------------------------------------------------------

void SetMIGProfileKantoor(TGebouwScenarioU &scenario)
{
    // After the function come the position in the area class list, the lighting duration by day
    // and in the evening, and the position in the appliance list of this sector.
    ApplyMIGProfile(scenario, gfKantoor, 3, 2200, 300, ApparatuurKantoorList, 1);
}

void SetMIGProfileSchoolBasis(TGebouwScenarioU &scenario)
{
    // The three school profiles share area class and lighting duration. They differ in the
    // function, which sets the user norm, and in the item of the education appliance list: 0 for
    // primary, 1 for secondary and 2 for higher education.
    ApplyMIGProfile(scenario, gfSchool, 1, 1600, 300, ApparatuurOnderwijsList, 0);
}

void SetMIGProfileSchoolMiddel(TGebouwScenarioU &scenario)
{
    ApplyMIGProfile(scenario, gfSchoolMiddel, 1, 1600, 300, ApparatuurOnderwijsList, 1);
}

void SetMIGProfileSchoolHoger(TGebouwScenarioU &scenario)
{
    ApplyMIGProfile(scenario, gfSchoolHoger, 1, 1600, 300, ApparatuurOnderwijsList, 2);
}

void SetMIGProfileGezondh(TGebouwScenarioU &scenario)
{
    // Lighting duration as for an office, but with another area class and the appliance list for
    // care. A list of another sector would give appliances that do not belong to the function,
    // since the item is just a position.
    ApplyMIGProfile(scenario, gfGezondheid, 2, 2200, 300, ApparatuurZorgList, 1);
}
