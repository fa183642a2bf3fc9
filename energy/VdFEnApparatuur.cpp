// VdFEnApparatuur.cpp
#include "energy/VdFEnApparatuur.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnApparatuur.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows the appliance data on two panels in one group, one for new and one for existing buildings.
// The class combo offers the objects of a list that the form only points to, so that list must
// stay alive as long as the form uses it. A class picked by the user runs through
// ApparatuurChanged, which sets the lock on the heat gain, overwrites the gain and reports the
// change. A class set by the program runs through SetApparatuur, which adjusts the lock but writes
// no heat gain, so the caller supplies that with SetQiAppWerktijd.
Tfrm_EnApparatuur *frm_EnApparatuur = nullptr;

namespace {

const QString kApparatuurCaption = QStringLiteral("Apparatuur");
// The highest internal heat gain of appliances that can be typed, W/m².
constexpr int kMaxQiAppWerktijd = 999;

// False for null too, so having no class selected counts as not having an own value.
bool IsEigenWaarde(const TApparatuur *item)
{
    return item && TEnApparatuur::IsEigenWaardeId(item->GetID());
}

} // namespace

Tfrm_EnApparatuur::Tfrm_EnApparatuur(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnApparatuur"));
    setWindowTitle(QStringLiteral("Apparatuur"));

    grpApparatuur = new TtolvernGroupBox(QStringLiteral("Apparatuur"), this);
    grpApparatuur->setObjectName(QStringLiteral("grpApparatuur"));
    pnlAppUN = MakePanel(grpApparatuur, QStringLiteral("pnlAppUN"));
    pnlAppUO = MakePanel(grpApparatuur, QStringLiteral("pnlAppUO"));

    rzCbxApparatuur = new TtolvernComboBox(pnlAppUN);
    rzCbxApparatuur->setObjectName(QStringLiteral("rzCbxApparatuur"));
    edtQiAppWerktijd =
        MakeWholeNumberEdit(pnlAppUN, QStringLiteral("edtQiAppWerktijd"), 0, kMaxQiAppWerktijd);
    lblMIGwarning = MakeLabel(pnlAppUN, QStringLiteral("lblMIGwarning"), ProfileWarningText(), nullptr);
    lblMIGwarning->setWordWrap(true);
    auto *nieuw = new QGridLayout(pnlAppUN);
    nieuw->setContentsMargins(0, 0, 0, 0);
    lblApparatuur =
        AddLabelledRow(nieuw, 0, QStringLiteral("lblApparatuur"), kApparatuurCaption, rzCbxApparatuur);
    AddLabelledRow(nieuw, 1, QStringLiteral("lblQiAppWerktijd"), QStringLiteral("qi;app;werktijd [W/m2]"),
                   edtQiAppWerktijd);
    nieuw->addWidget(lblMIGwarning, 2, 0, 1, 3);
    nieuw->setColumnStretch(2, 1);

    edtGasOverigApp =
        MakeNumberEdit(pnlAppUO, QStringLiteral("edtGasOverigApp"), 1, kMinPositiveValue, kMaxOverigApp, 0.0);
    edtElOverigApp =
        MakeNumberEdit(pnlAppUO, QStringLiteral("edtElOverigApp"), 1, kMinPositiveValue, kMaxOverigApp, 0.0);
    auto *bestaand = new QGridLayout(pnlAppUO);
    bestaand->setContentsMargins(0, 0, 0, 0);
    AddLabelledRow(bestaand, 0, QStringLiteral("lblGasOverigApp"),
                   QStringLiteral("Jaarlijks gasgebruik overige apparatuur [m3]"), edtGasOverigApp);
    AddLabelledRow(bestaand, 1, QStringLiteral("lblElOverigApp"),
                   QStringLiteral("Jaarlijks elektriciteitsgebruik overige apparatuur [kWh]"),
                   edtElOverigApp);
    bestaand->setColumnStretch(2, 1);

    auto *groupLayout = new QVBoxLayout(grpApparatuur);
    groupLayout->addWidget(pnlAppUN);
    groupLayout->addWidget(pnlAppUO);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpApparatuur);
    layout->addStretch(1);

    rzCbxApparatuur->OnChange = [this] { ApparatuurChanged(); };
    // The element type is spelled out because the edits are of two different classes, from which a
    // plain braced list could not deduce one type.
    for (QWidget *edit : std::initializer_list<QWidget *>{edtQiAppWerktijd, edtGasOverigApp, edtElOverigApp})
        OnExit(edit, [this] { DataChanged(); });

    // Needs the combo to exist. From here on FList is set, though no class is selected yet.
    SetApparatuurList(ApparatuurKantoorList);
    SetShowMIGWarning(false);
    SetControls(this);
    frm_EnApparatuur = this;
}

Tfrm_EnApparatuur::~Tfrm_EnApparatuur()
{
    // Cleared only when it still points to this form. If a second form has registered itself
    // since, destroying the first leaves the second one's pointer alone.
    if (frm_EnApparatuur == this)
        frm_EnApparatuur = nullptr;
}

void Tfrm_EnApparatuur::SetApparatuurList(const TStringList &list)
{
    // Compares addresses, not contents. Offering the same list again keeps the current selection,
    // but it also means that items added to that list since do not reach the combo this way.
    if (FList == &list)
        return;
    FList = &list;
    FillObjectCombo(rzCbxApparatuur, list);
    // Leaves the new list without a selection. The heat gain and its lock keep their old state
    // until a class is set or picked.
    rzCbxApparatuur->setCurrentIndex(-1);
}

TApparatuur *Tfrm_EnApparatuur::GetApparatuur() const
{
    // The combo's object is looked up in the current list and taken from there with its type, so
    // an object that the list does not hold gives null.
    const int index = FList ? FList->IndexOfObject(ComboObject(rzCbxApparatuur)) : -1;
    return index < 0 ? nullptr : FList->Object<TApparatuur>(index);
}

void Tfrm_EnApparatuur::SetApparatuur(TApparatuur *value)
{
    SelectComboObject(rzCbxApparatuur, value);
    // Asks the combo for its selection instead of using value, so the lock follows what is really
    // selected, also when value is not in the list.
    ApplyQiReadOnly(GetApparatuur());
}

int Tfrm_EnApparatuur::GetQiAppWerktijd() const
{
    return edtQiAppWerktijd->GetValue();
}

void Tfrm_EnApparatuur::SetQiAppWerktijd(int value)
{
    edtQiAppWerktijd->SetValue(value);
}

bool Tfrm_EnApparatuur::GetQiAppWerktijdReadOnly() const
{
    return edtQiAppWerktijd->GetReadOnly();
}

double Tfrm_EnApparatuur::GetGasOverigApp() const
{
    return edtGasOverigApp->GetValue();
}

void Tfrm_EnApparatuur::SetGasOverigApp(double value)
{
    edtGasOverigApp->SetValue(value);
}

double Tfrm_EnApparatuur::GetElOverigApp() const
{
    return edtElOverigApp->GetValue();
}

void Tfrm_EnApparatuur::SetElOverigApp(double value)
{
    edtElOverigApp->SetValue(value);
}

void Tfrm_EnApparatuur::SetNieuwbouw(bool value)
{
    // Both panels are set from the one flag, so they are never both switched on. The hidden
    // panel's edits keep their values, and the getters still return them.
    pnlAppUN->setVisible(value);
    pnlAppUO->setVisible(!value);
}

void Tfrm_EnApparatuur::SetShowMIGWarning(bool value)
{
    ShowProfileWarning(lblMIGwarning, value);
    // Starts from the plain caption each time, so repeated calls cannot pile up stars.
    lblApparatuur->setText(ProfileStarCaption(kApparatuurCaption, value));
}

// Follows a choice in the combo. A class with a gain of 4 puts 4 in the edit and locks it; moving
// on to an own value puts 0 there and unlocks it on a writable form. A number typed earlier is
// lost either way. The report comes last, so a listener reads the new class together with its new
// gain.
void Tfrm_EnApparatuur::ApparatuurChanged()
{
    const TApparatuur *item = GetApparatuur();
    ApplyQiReadOnly(item);
    // An own value starts from nothing; a class shows its own heat gain.
    SetQiAppWerktijd(item && !IsEigenWaarde(item) ? item->GetQiAppWerkTijd() : 0);
    DataChanged();
}

// Writable only when both conditions hold: an own value is selected and the form is not read-only.
// No selection therefore locks the edit. The form's state is read at the moment of the call.
void Tfrm_EnApparatuur::ApplyQiReadOnly(const TApparatuur *item)
{
    edtQiAppWerktijd->SetReadOnly(!IsEigenWaarde(item) || GetAlleenLezen());
}
