// VdFEnBouwGegWN.cpp
#include "energy/VdFEnBouwGegWN.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows the perimeter of the ground floor and, for each wind orientation, a combo for shadow and
// one for sun shading side by side. The constructor makes the rows from a table and stores both
// combos under their orientation, which is how the getters and setters reach them. All controls
// report through the same DataChanged, so a listener has to read the form to learn what changed.
// The QPointer empties itself when the form goes, which is why there is no destructor here.
QPointer<Tfrm_BouwkGegWN> frm_BouwkGegWN;

namespace {

// Name ends the object names of a row: "NO" gives lblNO, rzCbxSchaduwNO and rzCbxZonwerNO.
struct TOrientatieRow {
    TWindOrientatie Orientatie;
    const char *Name;
    const char *Caption;
};

// Top to bottom.
constexpr std::array<TOrientatieRow, kWindOrientatieCount> kOrientatieRows = {{
    {woN, "N", "Noord"},
    {woNO, "NO", "Noord-Oost"},
    {woO, "O", "Oost"},
    {woZO, "ZO", "Zuid-Oost"},
    {woZ, "Z", "Zuid"},
    {woZW, "ZW", "Zuid-West"},
    {woW, "W", "West"},
    {woNW, "NW", "Noord- West"},
}};

} // namespace

Tfrm_BouwkGegWN::Tfrm_BouwkGegWN(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_BouwkGegWN"));
    setWindowTitle(QStringLiteral("Bouwkundige gegevens"));
    auto *group = new TtolvernGroupBox(QStringLiteral("Bouwkundige gegevens"), this);
    group->setObjectName(QStringLiteral("grpBouwkGeg"));
    auto *grid = new QGridLayout(group);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);

    edtPerimeter = MakeNumberEdit(group, QStringLiteral("edtPerimeter"), 1, 0.00001, 99999.0, 0.0);
    AddLabelledRow(grid, 0, QStringLiteral("lblPerimeter"),
                   QStringLiteral("Perimeter begane grondvloer [m1]"), edtPerimeter);
    // The two headings stand in row 1 over columns 1 and 2 and must stay above the combos placed
    // there; column 0 holds the captions.
    grid->addWidget(
        MakeLabel(group, QStringLiteral("lblBeschaduwing"), QStringLiteral("Beschaduwing"), nullptr), 1, 1);
    grid->addWidget(MakeLabel(group, QStringLiteral("lblZonwering"), QStringLiteral("Zonwering"), nullptr), 1,
                    2);
    // Rows 0 and 1 hold the perimeter and the headings, so Noord lands in row 2 and the eighth
    // orientation in row 9.
    int row = 2;
    for (const TOrientatieRow &r : kOrientatieRows) {
        TtolvernComboBox *schaduw =
            MakeChoiceCombo(group, QStringLiteral("rzCbxSchaduw") + QLatin1String(r.Name), GeenVolledigList);
        TtolvernComboBox *zonwer =
            MakeChoiceCombo(group, QStringLiteral("rzCbxZonwer") + QLatin1String(r.Name), AanwezigNietList);
        AddLabelledRow(grid, row, QStringLiteral("lbl") + QLatin1String(r.Name), QLatin1String(r.Caption),
                       schaduw);
        // The row number moves on only here, after both combos have used it; raising it earlier
        // would put the second combo one row too low.
        grid->addWidget(zonwer, row++, 2);
        // Filed by orientation, so the order of the table affects the layout only.
        FCbxSchaduw[r.Orientatie] = schaduw;
        FCbxZonwer[r.Orientatie] = zonwer;
        for (TtolvernComboBox *combo : {schaduw, zonwer})
            combo->OnChange = [this] { DataChanged(); };
    }
    grid->setColumnStretch(3, 1);
    OnExit(edtPerimeter, [this] { DataChanged(); });

    SetControls(this);
    frm_BouwkGegWN = this;
}

double Tfrm_BouwkGegWN::GetPeriMeter() const
{
    return edtPerimeter->GetValue();
}

void Tfrm_BouwkGegWN::SetPeriMeter(double value)
{
    edtPerimeter->SetValue(value);
}

int Tfrm_BouwkGegWN::GetSchaduwW(TWindOrientatie o, int fallback) const
{
    // The index is not checked, so o must be a valid orientation; this goes for all four accessors
    // by orientation.
    return ChoiceCode(FCbxSchaduw[o], fallback);
}

void Tfrm_BouwkGegWN::SetSchaduwW(TWindOrientatie o, int value)
{
    SelectChoiceCode(FCbxSchaduw[o], value);
}

int Tfrm_BouwkGegWN::GetZonwerW(TWindOrientatie o, int fallback) const
{
    return ChoiceCode(FCbxZonwer[o], fallback);
}

void Tfrm_BouwkGegWN::SetZonwerW(TWindOrientatie o, int value)
{
    SelectChoiceCode(FCbxZonwer[o], value);
}
