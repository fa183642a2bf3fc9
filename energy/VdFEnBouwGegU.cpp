// VdFEnBouwGegU.cpp
#include "energy/VdFEnBouwGegU.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows the building data of a utility building on two panels, a basic one with the perimeter and
// the sun shading, and an extra one that can be hidden as a whole. A table drives the shading
// rows: each entry makes a caption and a combo, and the combo is stored under its orientation,
// where GetZonW and SetZonW find it. The choices travel as integer codes, and the getters take a
// fallback for a combo without a selection. Every change by the user ends in DataChanged, for a
// shading combo after the event of its own orientation.
Tfrm_BouwkGegU *frm_BouwkGegU = nullptr;

namespace {

// One shading row. Name is the tail of the object names: "ZonNO" gives rzCbxZonNO and lblZonNO.
// The order of the entries decides only the place on the form.
struct TZonweringRow {
    TWindOrientatie Orientatie;
    const char *Name;
    const char *Caption;
};

// In the order the form shows them.
constexpr std::array<TZonweringRow, kWindOrientatieCount> kZonweringRows = {{
    {woN, "ZonN", "Zonwering Noord"},
    {woNO, "ZonNO", "Zonwering Noord-Oost"},
    {woO, "ZonO", "Zonwering Oost"},
    {woZO, "ZonZO", "Zonwering Zuid-Oost"},
    {woZ, "ZonZ", "Zonwering Zuid"},
    {woZW, "ZonZW", "Zonwering Zuid-West"},
    {woW, "ZonW", "Zonwering West"},
    {woNW, "ZonNW", "Zonwering Noord- West"},
}};

} // namespace

Tfrm_BouwkGegU::Tfrm_BouwkGegU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_BouwkGegU"));
    setWindowTitle(QStringLiteral("Bouwkundige gegevens"));

    grpBouwkGeg = new TtolvernGroupBox(QStringLiteral("Bouwkundige gegevens"), this);
    grpBouwkGeg->setObjectName(QStringLiteral("grpBouwkGeg"));
    pnlBasis = MakePanel(grpBouwkGeg, QStringLiteral("pnlBasis"));
    pnlExtra = MakePanel(grpBouwkGeg, QStringLiteral("pnlExtra"));

    auto *basis = new QGridLayout(pnlBasis);
    basis->setContentsMargins(0, 0, 0, 0);
    edtPerimeter =
        MakeNumberEdit(pnlBasis, QStringLiteral("edtPerimeter"), 1, kMinPositiveValue, kMaxOppervlak, 0.0);
    // Gathers the captions of both panels, since each panel has its own grid and the two would
    // otherwise get caption columns of different widths.
    QList<QLabel *> captions;
    lblPerimeter = AddLabelledRow(basis, 0, QStringLiteral("lblPerimeter"),
                                  QStringLiteral("Perimeter begane grondvloer [m1]"), edtPerimeter);
    int row = 1;
    for (const TZonweringRow &zon : kZonweringRows) {
        TtolvernComboBox *combo =
            MakeChoiceCombo(pnlBasis, QStringLiteral("rzCbx") + QLatin1String(zon.Name), BedieningList);
        // Stored by orientation, not by row, so the table can be reordered freely. Each
        // orientation must occur in it once: one left out would keep a null combo, which GetZonW
        // and SetZonW would then pass on.
        FCbxZon[zon.Orientatie] = combo;
        captions << AddLabelledRow(basis, row++, QStringLiteral("lbl") + QLatin1String(zon.Name),
                                   QLatin1String(zon.Caption), combo);
        // The handler runs long after this loop has ended, so it holds its own copies of the
        // orientation and the combo pointer.
        const TWindOrientatie o = zon.Orientatie;
        combo->OnChange = [this, o, combo] {
            // The event is looked up when the user makes the change, so a listener attached after
            // construction is reached too. Being first, it can still adjust other data before the
            // general report goes out.
            FOnZonweringChanged[o](combo);
            DataChanged();
        };
    }
    basis->setColumnStretch(2, 1);

    auto *extra = new QGridLayout(pnlExtra);
    extra->setContentsMargins(0, 0, 0, 0);
    rzCbxTypeSchil = MakeChoiceCombo(pnlExtra, QStringLiteral("rzCbxTypeSchil"), SchilList);
    rzCbxToegangsDeur = MakeChoiceCombo(pnlExtra, QStringLiteral("rzCbxToegangsDeur"), BuitendeurList);
    edtOppToegangDeur = MakeNumberEdit(pnlExtra, QStringLiteral("edtOppToegangDeur"), 1, kMinPositiveValue,
                                       kMaxOppervlak, 0.0);
    captions << AddLabelledRow(extra, 0, QStringLiteral("lblTypeSchil"), QStringLiteral("Type schil"),
                               rzCbxTypeSchil);
    captions << AddLabelledRow(extra, 1, QStringLiteral("lblToegangsDeur"),
                               QStringLiteral("Hoofdtoegangsdeur van het gebouw"), rzCbxToegangsDeur);
    captions << AddLabelledRow(extra, 2, QStringLiteral("lblOppToegangDeur"),
                               QStringLiteral("Oppervlakte toegangsdeuren [m2]"), edtOppToegangDeur);
    extra->setColumnStretch(2, 1);
    // The two panels' controls line up as one column.
    AlignCaptions(captions << lblPerimeter);

    auto *groupLayout = new QVBoxLayout(grpBouwkGeg);
    groupLayout->addWidget(pnlBasis);
    groupLayout->addWidget(pnlExtra);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpBouwkGeg);
    layout->addStretch(1);

    // The shading combos got their handlers in the loop above; these two have no event of their
    // own and only report the change.
    for (TtolvernComboBox *combo : {rzCbxTypeSchil, rzCbxToegangsDeur})
        combo->OnChange = [this] { DataChanged(); };
    for (TTolvernDoubleEdit *edit : {edtPerimeter, edtOppToegangDeur})
        OnExit(edit, [this] { DataChanged(); });

    SetControls(this);
    frm_BouwkGegU = this;
}

Tfrm_BouwkGegU::~Tfrm_BouwkGegU()
{
    // Leaves the pointer alone when another form has registered itself in the meantime.
    if (frm_BouwkGegU == this)
        frm_BouwkGegU = nullptr;
}

double Tfrm_BouwkGegU::GetPeriMeter() const
{
    return edtPerimeter->GetValue();
}

void Tfrm_BouwkGegU::SetPeriMeter(double value)
{
    edtPerimeter->SetValue(value);
}

int Tfrm_BouwkGegU::GetZonW(TWindOrientatie o, int fallback) const
{
    // The array does not check its index, so o must be one of the orientations in the table. The
    // same holds for SetZonW.
    return ChoiceCode(FCbxZon[o], fallback);
}

void Tfrm_BouwkGegU::SetZonW(TWindOrientatie o, int value)
{
    SelectChoiceCode(FCbxZon[o], value);
}

int Tfrm_BouwkGegU::GetTypeSchil(int fallback) const
{
    return ChoiceCode(rzCbxTypeSchil, fallback);
}

void Tfrm_BouwkGegU::SetTypeSchil(int value)
{
    SelectChoiceCode(rzCbxTypeSchil, value);
}

int Tfrm_BouwkGegU::GetToegangsDeur(int fallback) const
{
    return ChoiceCode(rzCbxToegangsDeur, fallback);
}

void Tfrm_BouwkGegU::SetToegangsDeur(int value)
{
    SelectChoiceCode(rzCbxToegangsDeur, value);
}

double Tfrm_BouwkGegU::GetOppToegangsDeur() const
{
    return edtOppToegangDeur->GetValue();
}

void Tfrm_BouwkGegU::SetOppToegangsDeur(double value)
{
    edtOppToegangDeur->SetValue(value);
}

// Caption and edit go together, as a caption left behind would stand alone in its row. Hiding does
// not clear the edit, so GetPeriMeter still returns its last value.
void Tfrm_BouwkGegU::SetPerimeterVisible(bool value)
{
    lblPerimeter->setVisible(value);
    edtPerimeter->setVisible(value);
}

void Tfrm_BouwkGegU::SetExtraVisible(bool value)
{
    // Takes the envelope type, the entrance door and the door area out of view in one step. Their
    // values stay and can still be read and set.
    pnlExtra->setVisible(value);
}
