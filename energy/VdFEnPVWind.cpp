// VdFEnPVWind.cpp
#include "energy/VdFEnPVWind.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows and edits a photovoltaic field and a yearly wind yield, with the controls themselves
// holding the values. Two rules tie the controls together: the cell type decides whether the PV
// controls are open, and the orientation decides whether a tilt applies. The setters for cell type
// and orientation run these rules just as the person's own choice does, but only the person's
// changes call DataChanged directly. The tilt has two controls in one place, and two flags record
// which of them counts when it is read.
Tfrm_PVWind *frm_PVWind = nullptr;

namespace {

// Both zero codes also serve as the fallback when the list has no selection, so an empty list
// behaves like "no cell" or "horizontal".
constexpr int kGeenCel = 0;
constexpr int kHorizontaal = 0;
constexpr int kMaxHelling = 360;

// The grid becomes the panel's own layout. It has no margins, so nested panels add no extra
// indent, and column 2 takes the spare width.
QGridLayout *PanelGrid(QWidget *panel)
{
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(2, 1);
    return grid;
}

} // namespace

Tfrm_PVWind::Tfrm_PVWind(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_PVWind"));
    setWindowTitle(QStringLiteral("PV / Windmolens"));

    grpPVWind = new TtolvernGroupBox(QStringLiteral("PV / Windmolens"), this);
    grpPVWind->setObjectName(QStringLiteral("grpPVWind"));
    pnlTop = MakePanel(grpPVWind, QStringLiteral("pnlTop"));
    pnlPVWind = MakePanel(grpPVWind, QStringLiteral("pnlPVWind"));
    pnlSysUitvW = MakePanel(pnlPVWind, QStringLiteral("pnlSysUitvW"));

    auto *top = PanelGrid(pnlTop);
    top->addWidget(MakeHeading(pnlTop, QStringLiteral("lblPVSysteem"), QStringLiteral("PV-Systeem")), 0, 0, 1,
                   2);
    rzCbxTypecel = MakeChoiceCombo(pnlTop, QStringLiteral("rzCbxTypecel"), PVCelTypeList);
    // Captions from three separate grids are gathered in one list, so that AlignCaptions can treat
    // them together at the end.
    QList<QLabel *> captions{
        AddLabelledRow(top, 1, QStringLiteral("lblTypecel"), QStringLiteral("Typecel"), rzCbxTypecel)};

    // The arrangement has a panel of its own, so hiding that panel removes caption and list
    // together.
    auto *sysUitv = PanelGrid(pnlSysUitvW);
    rzCbxSysUitvW = MakeChoiceCombo(pnlSysUitvW, QStringLiteral("rzCbxSysUitvW"), PVOmvormerList);
    captions << AddLabelledRow(sysUitv, 0, QStringLiteral("lblSysUitvW"), QStringLiteral("Systeemuitvoering"),
                               rzCbxSysUitvW);

    QWidget *p = pnlPVWind;
    edtOpp = MakeNumberEdit(p, QStringLiteral("edtOpp"), 1, kMinPositiveValue, kMaxOppPV, 0.0);
    rzCbxOrientatie = MakeChoiceCombo(p, QStringLiteral("rzCbxOrientatie"), OrientatieList);
    edtHelling = MakeWholeNumberEdit(p, QStringLiteral("edtHelling"), 0, kMaxHelling);
    rzCbxHellingWO = MakeChoiceCombo(p, QStringLiteral("rzCbxHellingWO"), HellingList);
    edtElektOpwWind =
        MakeNumberEdit(p, QStringLiteral("edtElektOpwWind"), 1, kMinPositiveValue, kMaxElektOpwWind, 0.0);
    auto *fields = PanelGrid(pnlPVWind);
    fields->addWidget(pnlSysUitvW, 0, 0, 1, 3);
    captions << AddLabelledRow(fields, 1, QStringLiteral("lblOpp"), QStringLiteral("Oppervlakte [m2]"),
                               edtOpp);
    captions << AddLabelledRow(fields, 2, QStringLiteral("lblOrientatie"), QStringLiteral("Orientatie"),
                               rzCbxOrientatie);
    captions << AddLabelledRow(fields, 3, QStringLiteral("lblHelling"), QStringLiteral("Hellingshoek [°]"),
                               edtHelling);
    // The tilt list stands where the tilt edit stands; a binding shows one of the two.
    fields->addWidget(rzCbxHellingWO, 3, 1);
    fields->addWidget(MakeHeading(p, QStringLiteral("lblWindmolens"), QStringLiteral("Windmolens")), 4, 0, 1,
                      2);
    captions << AddLabelledRow(fields, 5, QStringLiteral("lblElektOpwWind"),
                               QStringLiteral("Elektriciteitsopwekking [kWh/jaar]"), edtElektOpwWind);
    AlignCaptions(captions);

    auto *groupLayout = new QVBoxLayout(grpPVWind);
    groupLayout->addWidget(pnlTop);
    groupLayout->addWidget(pnlPVWind);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpPVWind);
    layout->addStretch(1);

    // The rule runs before DataChanged, so whoever handles the change finds the controls in their
    // final state.
    rzCbxTypecel->OnChange = [this] {
        ApplyPVRules();
        DataChanged();
    };
    // Here the order also affects a value: a horizontal choice sets the tilt to 0 before the
    // change is reported.
    rzCbxOrientatie->OnChange = [this] {
        OrientatieRule();
        DataChanged();
    };
    for (TtolvernComboBox *combo : {rzCbxSysUitvW, rzCbxHellingWO})
        combo->OnChange = [this] { DataChanged(); };
    // Typed fields report when they are left, lists at once on a choice. The element type is
    // spelled out because the edits are of different classes and the list's type could not be
    // deduced.
    for (QWidget *edit : std::initializer_list<QWidget *>{edtOpp, edtHelling, edtElektOpwWind})
        OnExit(edit, [this] { DataChanged(); });

    // Both tilt controls occupy the same grid cell, so one has to be hidden from the start.
    ShowHellingControls(true, false);
    SetControls(this);
    frm_PVWind = this;
}

Tfrm_PVWind::~Tfrm_PVWind()
{
    // Clears the pointer only if it still refers to this form; a form constructed later has taken
    // it over and must keep it.
    if (frm_PVWind == this)
        frm_PVWind = nullptr;
}

int Tfrm_PVWind::GetTypeCel(int fallback) const
{
    return ChoiceCode(rzCbxTypecel, fallback);
}

void Tfrm_PVWind::SetTypeCel(int value)
{
    SelectChoiceCode(rzCbxTypecel, value);
    ApplyPVRules();
}

int Tfrm_PVWind::GetSystUitvoering(int fallback) const
{
    return ChoiceCode(rzCbxSysUitvW, fallback);
}

void Tfrm_PVWind::SetSystUitvoering(int value)
{
    SelectChoiceCode(rzCbxSysUitvW, value);
}

double Tfrm_PVWind::GetOppPV() const
{
    return edtOpp->GetValue();
}

void Tfrm_PVWind::SetOppPV(double value)
{
    edtOpp->SetValue(value);
}

int Tfrm_PVWind::GetOrientatiePV(int fallback) const
{
    return ChoiceCode(rzCbxOrientatie, fallback);
}

// Set the orientation after the tilt if a horizontal one must clear it: tilt 35 and then
// orientation 0 leaves 0, while the reverse order leaves 35 in the edit, as SetHellingPV applies
// no rule.
void Tfrm_PVWind::SetOrientatiePV(int value)
{
    SelectChoiceCode(rzCbxOrientatie, value);
    OrientatieRule();
}

int Tfrm_PVWind::GetHellingPV() const
{
    // Reads the flags and not the widgets' visibility, which in Qt is also false while a parent is
    // hidden. The list wins if both flags are set.
    if (FHellingListShown)
        return ChoiceCode(rzCbxHellingWO, 0);
    if (FHellingEditShown)
        return edtHelling->GetValue();
    return 0;
}

// Writes both controls, so switching between them later does not bring up an older tilt in the
// edit.
void Tfrm_PVWind::SetHellingPV(int value)
{
    edtHelling->SetValue(value);
    SelectChoiceCode(rzCbxHellingWO, value);
}

double Tfrm_PVWind::GetElektOpwWind() const
{
    return edtElektOpwWind->GetValue();
}

void Tfrm_PVWind::SetElektOpwWind(double value)
{
    edtElektOpwWind->SetValue(value);
}

void Tfrm_PVWind::SetSysUitvVisible(bool value)
{
    pnlSysUitvW->setVisible(value);
}

// The flags and the visibility are set together here, and GetHellingPV relies on them agreeing.
void Tfrm_PVWind::ShowHellingControls(bool edit, bool list)
{
    FHellingEditShown = edit;
    FHellingListShown = list;
    edtHelling->setVisible(edit);
    rzCbxHellingWO->setVisible(list);
}

// A horizontal or missing orientation discards the tilt in both controls; choosing another
// direction later opens the tilt again but does not bring the old value back.
void Tfrm_PVWind::OrientatieRule()
{
    if (GetOrientatiePV(kHorizontaal) == kHorizontaal)
        SetHellingPV(0);
    ApplyPVRules();
}

// The tilt condition builds on the PV condition. With a cell type chosen and orientation 0, area,
// arrangement and orientation are open and the tilt is locked; with no cell type all five controls
// are locked. The cell-type list and the wind yield are left alone, so a cell can still be chosen
// and wind entered without PV.
void Tfrm_PVWind::ApplyPVRules()
{
    const bool pv = GetTypeCel(kGeenCel) != kGeenCel && !GetAlleenLezen();
    const bool helling = pv && GetOrientatiePV(kHorizontaal) != kHorizontaal;
    edtOpp->SetReadOnly(!pv);
    rzCbxSysUitvW->SetReadOnly(!pv);
    rzCbxOrientatie->SetReadOnly(!pv);
    edtHelling->SetReadOnly(!helling);
    rzCbxHellingWO->SetReadOnly(!helling);
}
