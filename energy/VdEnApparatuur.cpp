// VdEnApparatuur.cpp
#include "energy/VdEnApparatuur.h"

#include "controls/C_Edit.h"
#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdFEnApparatuur.h"
#include "engines/utility/EPU_DATA.h"

namespace {

// Models the appliances of a building module: the chosen appliance class, its heat gain during
// operating hours and the electricity that follows from it. Setting the building function picks a
// default class, which the form or a stored file may then replace. FillProject turns class and
// module data into the gain for the calculation and leaves the electricity use in FEApp, so it has
// to run before GetEApp gives a current result. The two UI classes share one form and each moves
// its own part of the data through it.
constexpr TStoredReal kStoredGasOverigApp{"GasOverigApp", kMinPositiveValue,
                                          Tfrm_EnApparatuur::kMaxOverigApp};
constexpr TStoredReal kStoredElOverigApp{"ElOverigApp", kMinPositiveValue, Tfrm_EnApparatuur::kMaxOverigApp};

TApparatuur *Item(const TStringList &list, int index)
{
    // A list that is too short gives null, so a component can be without a class and the methods
    // below test for that. Only the upper bound is checked; callers pass indexes from 0.
    return index < list.Count() ? list.Object<TApparatuur>(index) : nullptr;
}

// The classes offered for a building function; null for a dwelling function, which has none of its own.
const TStringList *ApparatuurList(const TGebruiksFunctie *functie)
{
    // No function at all is treated as a dwelling and ends in the default branch.
    switch (functie ? functie->GetID() : gfAppart) {
    case gfKantoor:
        return &ApparatuurKantoorList;
    case gfGezondheid:
        return &ApparatuurZorgList;
    case gfWinkel:
        return &ApparatuurWinkelList;
    case gfSchool:
    case gfSchoolMiddel:
    case gfSchoolHoger:
        return &ApparatuurOnderwijsList;
    default:
        return nullptr;
    }
}

// Searches the lists in the order given and returns the first match, so an id must be unique
// across all four lists.
TApparatuur *FindById(int id)
{
    for (const TStringList *list :
         {&ApparatuurKantoorList, &ApparatuurZorgList, &ApparatuurWinkelList, &ApparatuurOnderwijsList})
        for (int i = 0; i < list->Count(); ++i)
            if (TApparatuur *item = list->Object<TApparatuur>(i); item && item->GetID() == id)
                return item;
    return nullptr;
}

} // namespace

// The default is looked up once, here, so the office list has to be filled before a component is
// made.
TEnApparatuur::TEnApparatuur(TDataNode *parent)
    : TEnAlgemeen(parent), FApparatuur(Item(ApparatuurKantoorList, 1))
{
}

// These items take their value from the user instead of the class: 0 for offices, 10 for shops, 11
// for health care and 12 for schools, as the conversion in ReadFromStream shows.
bool TEnApparatuur::IsEigenWaardeId(int id)
{
    return id == 0 || id == 10 || id == 11 || id == 12;
}

int TEnApparatuur::GetQiAppWerkTijdGeb() const
{
    if (!FApparatuur)
        return 0;
    return IsEigenWaardeId(FApparatuur->GetID()) ? FQiWerktijdEigenwaarde : FApparatuur->GetQiAppWerkTijd();
}

void TEnApparatuur::SetQiAppWerkTijdGeb(int value)
{
    // With any other class the value is silently ignored, so the class must be set before the
    // value.
    if (FApparatuur && IsEigenWaardeId(FApparatuur->GetID()))
        FQiWerktijdEigenwaarde = value;
}

TEnGebrArray TEnApparatuur::GetEApp()
{
    // Element 0 holds the yearly total from FillProject; the array is rebuilt with that total in
    // elements 0 and 1 and the rest reset. Element 0 survives, so repeated calls give the same
    // result.
    const double kwh = FEApp[0];
    FEApp = TEnGebrArray{};
    FEApp[0] = kwh;
    FEApp[1] = kwh;
    return FEApp;
}

void TEnApparatuur::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TEnAlgemeen::SetGebruiksFunctie(value);
    if (!value)
        return;
    TApparatuur *item = nullptr;
    switch (value->GetID()) {
    case gfKantoor:
        item = Item(ApparatuurKantoorList, 1);
        break;
    case gfSchool:
        item = Item(ApparatuurOnderwijsList, 0);
        break;
    case gfSchoolMiddel:
        item = Item(ApparatuurOnderwijsList, 1);
        break;
    case gfSchoolHoger:
        item = Item(ApparatuurOnderwijsList, 2);
        break;
    case gfGezondheid:
        item = Item(ApparatuurZorgList, 1);
        break;
    case gfWinkel:
        item = Item(ApparatuurWinkelList, 0);
        break;
    default:
        // Functions without a list of their own keep the present class.
        return;
    }
    // Replaces an earlier choice, so a class read or chosen by the user must be set after the
    // function.
    FApparatuur = item;
}

void TEnApparatuur::FillProject(TEpEngineObject *anEpProject)
{
    const auto *module = dynamic_cast<const TEnModule_UN *>(GetParent());
    // Under another kind of parent nothing is written and FEApp keeps its earlier value.
    if (!module)
        return;
    const double q = GetQiAppWerkTijdGeb();
    const double g = FApparatuur ? FApparatuur->GetFGelijk() : 0.0;
    const double f = module->GetFVent();
    const double ag = module->GetAg();
    // The appliance gain during operating hours, spread over the year, W/m².
    if (TEpuProjectData *root = EpuRoot(anEpProject))
        EpuSector0(*root).SetOpenQiApp(q * g * f);
    // W/m² to kWh a year: with q 10, g 0.8, f 0.25 and 100 m² this is 10 × 0.001 × 0.8 × 0.25 ×
    // 8760 × 100 = 1752.
    double kwh = q * 0.001 * g * f * 8760.0 * ag;
    // An imported result has no building-use fill: the operating fraction is the function's standard.
    if (module->GetRekenMethode() == rmImpNPR2917) {
        if (const TGebruiksFunctie *functie = Functie()) {
            switch (functie->GetID()) {
            case gfKantoor:
            case gfGezondheid:
                // The fixed fraction replaces both g and f: q 10 on 100 m² gives 1752 kWh here,
                // 2190 for a shop and 1314 for a school. The gain already handed to the project is
                // not changed.
                kwh = q * 0.001 * 0.2 * 8760.0 * ag;
                break;
            case gfWinkel:
                kwh = q * 0.001 * 0.25 * 8760.0 * ag;
                break;
            case gfSchool:
            case gfSchoolMiddel:
            case gfSchoolHoger:
                kwh = q * 0.001 * 0.15 * 8760.0 * ag;
                break;
            default:
                break;
            }
        }
    }
    FEApp[0] = kwh;
}

void TEnApparatuur::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnApparatuur"), QString());
    TDataNode::WriteToStream(writer);
    // Tells the reader whether an id follows. Order and key names here must match ReadFromStream
    // exactly.
    writer.WriteBoolean(FApparatuur != nullptr, QStringLiteral("AppAanwezig"));
    if (FApparatuur) {
        writer.WriteInteger(FApparatuur->GetID(), QStringLiteral("Appartatuur ID"));
        if (IsEigenWaardeId(FApparatuur->GetID()))
            writer.WriteInteger(GetQiAppWerkTijdGeb(), QStringLiteral("QiAppWerkTijd"));
    }
    WriteStoredReal(writer, FGasOverigApp, kStoredGasOverigApp);
    WriteStoredReal(writer, FElOverigApp, kStoredElOverigApp);
    writer.EndSection();
}

void TEnApparatuur::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnApparatuur"));
    TDataNode::ReadFromStream(reader, magicCookie);
    bool aanwezig = false;
    reader.ReadBoolean(aanwezig, QStringLiteral("AppAanwezig"));
    if (aanwezig) {
        int32_t id = 0;
        reader.ReadInteger(id, QStringLiteral("Appartatuur ID"));
        const int version = GetCookieVersion(magicCookie);
        const TGebruiksFunctie *functie = Functie();
        // The conversions below depend on the function, so it must be known before reading;
        // without one no id is converted.
        const TGebouwFunctie gf = functie ? functie->GetID() : gfAppart;
        // Older files gave every function's own value the office's id, and primary schools id 9.
        if (version < 200 && id == 0) {
            // An office needs no branch, because 0 is still its own id.
            if (gf == gfSchool)
                id = 12;
            else if (gf == gfGezondheid)
                id = 11;
            else if (gf == gfWinkel)
                id = 10;
        }
        // Applies to primary schools only; id 9 under another function is left alone.
        if (version < 400 && gf == gfSchool && id == 9)
            id = 13;
        // An unknown id leaves the present class in place.
        if (TApparatuur *item = FindById(id))
            FApparatuur = item;
        // The own value stands in the file exactly when the stored item was an "eigen waarde" item; an id
        // this program does not know must not make the reader take the next value for it.
        if (IsEigenWaardeId(id)) {
            // The test uses the converted id, which is sound because 0 only turns into 10, 11 or
            // 12, all own-value ids as well.
            int32_t qi = 0;
            reader.ReadInteger(qi, QStringLiteral("QiAppWerkTijd"));
            FQiWerktijdEigenwaarde = qi;
        }
    }
    ReadStoredReal(reader, FGasOverigApp, kStoredGasOverigApp, *this);
    ReadStoredReal(reader, FElOverigApp, kStoredElOverigApp, *this);
    reader.EndSection();
}

TEnApparatuurUN_UI::TEnApparatuurUN_UI(TDataNode *parent) : TEnApparatuur(parent)
{
    // The same form object serves both UI classes, so each FillForm must set the mode again.
    Form = frm_EnApparatuur;
    SetHelpContext(1225);
    SetDescription(QStringLiteral("Apparatuur"));
    SetCanChangeDescription(false);
}

TEnApparatuurUO_UI::TEnApparatuurUO_UI(TDataNode *parent) : TEnApparatuur(parent)
{
    Form = frm_EnApparatuur;
    SetHelpContext(1235);
    SetDescription(QStringLiteral("Apparatuur"));
    SetCanChangeDescription(false);
}

void TEnApparatuurUN_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_EnApparatuur *>(Form.data());
    if (!form) {
        TEnApparatuur::FillForm();
        return;
    }
    form->SetNieuwbouw(true);
    // A function without a list leaves the form's list as it was.
    if (const TStringList *list = ApparatuurList(Functie()))
        form->SetApparatuurList(*list);
    TEnApparatuur::FillForm();
    form->SetApparatuur(GetApparatuur());
    form->SetQiAppWerktijd(GetQiAppWerkTijdGeb());
    form->SetShowMIGWarning(ShowMIGWarning());
}

bool TEnApparatuurUN_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnApparatuur *>(Form.data());
    // Without a form there is nothing to take over, which counts as success.
    if (!form)
        return true;
    // Validation comes before any setter, so rejected input leaves the component unchanged.
    if (!form->Validate())
        return false;
    // A form without a selection keeps the component's class.
    if (TApparatuur *item = form->GetApparatuur())
        SetApparatuur(item);
    // Follows the class, because the setter accepts a value only for an own-value class.
    SetQiAppWerkTijdGeb(form->GetQiAppWerktijd());
    return true;
}

void TEnApparatuurUO_UI::FillForm()
{
    if (auto *form = qobject_cast<Tfrm_EnApparatuur *>(Form.data())) {
        // Mode and warning are set explicitly, since the other UI class may have left the shared
        // form in its own state.
        form->SetNieuwbouw(false);
        form->SetShowMIGWarning(false);
        form->SetGasOverigApp(GetGasOverigApp());
        form->SetElOverigApp(GetElOverigApp());
    }
    TEnApparatuur::FillForm();
}

bool TEnApparatuurUO_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_EnApparatuur *>(Form.data());
    if (!form)
        return true;
    if (!form->Validate())
        return false;
    // Only the two consumption figures are taken over in this mode; class and own value stay
    // untouched.
    SetGasOverigApp(form->GetGasOverigApp());
    SetElOverigApp(form->GetElOverigApp());
    return true;
}
