// VdEnGebouwGebruik.cpp
#include "energy/VdEnGebouwGebruik.h"

#include "core/VdChoiceLists.h"
#include "core/VdReadWrite.h"
#include "core/VdStoredReal.h"
#include "energy/VdEnEpu.h"
#include "energy/VdEnModuleU.h"
#include "energy/VdFEnGebGebruik.h"
#include "engines/utility/EPU_DATA.h"

namespace {

// Stored only; from the two times of day it is at most a whole day.
constexpr TStoredReal kStoredTdag{"Tdag", 0.0, 24.0};
// A time of day as the fraction of a day that the time edits show.
constexpr TStoredReal kStoredBedrijfTijdVan{"BedrijfTijdVan", 0.0, 1.0};
constexpr TStoredReal kStoredBedrijfTijdTot{"BedrijfTijdTot", 0.0, 1.0};

} // namespace

TEnGebouwGebruik::TEnGebouwGebruik(TDataNode *parent) : TEnAlgemeen(parent) {}

double TEnGebouwGebruik::GetTdag() const
{
    // Both times in hours. From 8:00 to 18:00 (1/3 and 0.75) gives 18 - 8 = 10 hours; from 22:00
    // to 6:00 gives 24 - (22 - 6) = 8. Equal times fail the strict comparison and so give 24 - 0 =
    // 24.
    const double t1 = FBedrijfTijdVan * 24.0;
    const double t2 = FBedrijfTijdTot * 24.0;
    return t1 < t2 ? t2 - t1 : 24.0 - (t1 - t2);
}

double TEnGebouwGebruik::GetFvent() const
{
    // The default 10 hours on 5 days give 10 * 5 * 52 / 8760, about 0.297. As 52 weeks are 364
    // days, round-the-clock use on 7 days gives 8736 / 8760, just under 1.
    return GetTdag() * FAantalDagen * 52.0 / 8760.0;
}

void TEnGebouwGebruik::SetGebruiksFunctie(TGebruiksFunctie *value)
{
    TEnAlgemeen::SetGebruiksFunctie(value);
    if (!value)
        return;
    // Each call with one of these functions overwrites the area class, even when the function is
    // the one already set. Other functions, and null, leave the class alone.
    switch (value->GetID()) {
    case gfKantoor:
    case gfWinkel:
        FOppWerkNemer = 3;
        break;
    case gfSchool:
    case gfGezondheid:
    case gfSchoolMiddel:
    case gfSchoolHoger:
        // Stays within the three classes (0 to 2) that OppervlakteKlassen leaves for these
        // functions, as 3 does within the office's four.
        FOppWerkNemer = 1;
        break;
    default:
        break;
    }
}

void TEnGebouwGebruik::FillProject(TEpEngineObject *anEpProject)
{
    const double fvent = GetFvent();
    // The module gets the fraction whatever tree was handed in; only the engine fields below need
    // a utility tree.
    if (auto *module = dynamic_cast<TEnModule_UN *>(GetParent()))
        module->SetFVent(fvent);
    if (TEpuProjectData *root = EpuRoot(anEpProject)) {
        // Converted before either engine setter runs, so a class that does not fit a byte raises
        // the range error while the engine's fields are still untouched.
        const auto bezetting = EngineWaarde<uint8_t>(FOppWerkNemer);
        EpuSector0(*root).GetVentilatie()->SetOpenFvent(fvent);
        EpuFunctie0(*root).SetBezettingsgraad(bezetting);
    }
}

void TEnGebouwGebruik::WriteToStream(IWriter &writer) const
{
    writer.StartSection(QStringLiteral("TEnGebouwGebruik"), QString());
    TDataNode::WriteToStream(writer);
    // Writes the field as last read, not the result of GetTdag; a node that never read a stream
    // writes 0.
    WriteStoredReal(writer, FStoredTdag, kStoredTdag);
    writer.WriteInteger(FAantalDagen, QStringLiteral("AantalDagen"));
    writer.WriteInteger(FOppWerkNemer, QStringLiteral("OppWerkNemer"));
    // Only the name of the stored-real description is used here; its range is checked on reading.
    writer.WriteBlob(&FBedrijfTijdVan, sizeof(double), QLatin1String(kStoredBedrijfTijdVan.Name));
    writer.WriteBlob(&FBedrijfTijdTot, sizeof(double), QLatin1String(kStoredBedrijfTijdTot.Name));
    writer.EndSection();
}

void TEnGebouwGebruik::ReadFromStream(IReader &reader, const TCookie &magicCookie)
{
    StartExpectedSection(reader, QStringLiteral("TEnGebouwGebruik"));
    TDataNode::ReadFromStream(reader, magicCookie);
    ReadStoredReal(reader, FStoredTdag, kStoredTdag, *this);
    reader.ReadInteger(FAantalDagen, QStringLiteral("AantalDagen"));
    reader.ReadInteger(FOppWerkNemer, QStringLiteral("OppWerkNemer"));
    // The times stand as the eight bytes of their doubles.
    double van = 0.0;
    double tot = 0.0;
    reader.ReadBlob(&van, sizeof(double), QLatin1String(kStoredBedrijfTijdVan.Name));
    reader.ReadBlob(&tot, sizeof(double), QLatin1String(kStoredBedrijfTijdTot.Name));
    // Both times are checked before either is stored, so a check that raises leaves the pair as it
    // was.
    CheckStoredReal(kStoredBedrijfTijdVan, van, *this);
    CheckStoredReal(kStoredBedrijfTijdTot, tot, *this);
    FBedrijfTijdVan = van;
    FBedrijfTijdTot = tot;
    reader.EndSection();
}

namespace {

// The number of area classes per person that a building function offers: an office has no class above
// 30 m², the schools and health care none above 12 m²; a shop (and any other function) has all five.
int OppervlakteKlassen(const TGebruiksFunctie *functie)
{
    // No function counts as a shop and so gets the full list.
    switch (functie ? functie->GetID() : gfWinkel) {
    case gfKantoor:
        // The classes dropped are the last of the list: with five in all, an office keeps 0 to 3.
        return OppervlakteBKlasseList.Count() - 1;
    case gfSchool:
    case gfGezondheid:
    case gfSchoolMiddel:
    case gfSchoolHoger:
        return OppervlakteBKlasseList.Count() - 2;
    default:
        return OppervlakteBKlasseList.Count();
    }
}

} // namespace

TEnGebouwgebruik_UI::TEnGebouwgebruik_UI(TDataNode *parent) : TEnGebouwGebruik(parent)
{
    Form = frm_GebGebruik;
    SetHelpContext(1219);
    SetDescription(QStringLiteral("Gebouw gebruik"));
    SetCanChangeDescription(false);
}

TEnGebouwgebruik_UI::~TEnGebouwgebruik_UI()
{
    // The handler bound in SetActions captures this node; releasing it keeps the form from calling
    // a node that is gone.
    if (auto *form = qobject_cast<Tfrm_GebGebruik *>(Form.data()))
        form->OnFormChanged.Release(this);
}

void TEnGebouwgebruik_UI::FillForm()
{
    auto *form = qobject_cast<Tfrm_GebGebruik *>(Form.data());
    if (!form) {
        TEnGebouwGebruik::FillForm();
        return;
    }
    // The form's change event leads back to FillForm through SetActions, so the handlers stay off
    // until the last value is set; otherwise filling could set off another fill. The base fill
    // runs inside the same stretch.
    form->SetChangeHandlersHooked(false);
    TEnGebouwGebruik::FillForm();
    form->SetAantalDagen(GetAantalDagen());
    form->SetBedrijfTijdVan(GetBedrijfTijdVan());
    form->SetBedrijfTijdTot(GetBedrijfTijdTot());
    form->SetOppWerkNemer(OppervlakteKlassen(Functie()), GetOppWerkNemer());
    form->SetShowMIGWarning(ShowMIGWarning());
    form->SetChangeHandlersHooked(true);
}

bool TEnGebouwgebruik_UI::ReadForm()
{
    auto *form = qobject_cast<Tfrm_GebGebruik *>(Form.data());
    if (!form)
        return true;
    // A refused form leaves the days, the class and the times unchanged.
    if (!form->Validate())
        return false;
    SetAantalDagen(form->GetAantalDagen(GetAantalDagen()));
    SetOppWerkNemer(form->GetOppWerkNemer(GetOppWerkNemer()));
    SetBedrijfTijdVan(form->GetBedrijfTijdVan());
    SetBedrijfTijdTot(form->GetBedrijfTijdTot());
    return true;
}

void TEnGebouwgebruik_UI::SetActions()
{
    TEnGebouwGebruik::SetActions();
    // The second argument marks the binding as this node's; the destructor releases it by the same
    // pointer.
    if (auto *form = qobject_cast<Tfrm_GebGebruik *>(Form.data()))
        form->OnFormChanged.Bind([this](QObject *) { FillForm(); }, this);
}
