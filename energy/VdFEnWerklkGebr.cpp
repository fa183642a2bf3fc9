// VdFEnWerklkGebr.cpp
#include "energy/VdFEnWerklkGebr.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a form with three number edits for yearly gas, electricity and heat, and hands their
// values on without converting between units. The edits themselves hold the values, so a getter
// reads what is in the control at that moment. Leaving an edit calls DataChanged(). The
// constructor registers the form in this pointer for the rest of the application.
Tfrm_WerklkGebr *frm_WerklkGebr = nullptr;

Tfrm_WerklkGebr::Tfrm_WerklkGebr(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WerklkGebr"));
    setWindowTitle(QStringLiteral("Werkelijk gebruik"));

    grpEnergiegebruik = new TtolvernGroupBox(QStringLiteral("Jaarlijks energiegebruik"), this);
    grpEnergiegebruik->setObjectName(QStringLiteral("grpEnergiegebruik"));
    QWidget *g = grpEnergiegebruik;
    // One maker gives the three edits the same two decimals and the same bounds, up to 99999999.0,
    // whatever the unit.
    const auto edit = [g](const QString &name) {
        return MakeNumberEdit(g, name, 2, kMinPositiveValue, kMaxGebruik, 0.0);
    };
    edtGas = edit(QStringLiteral("edtGas"));
    edtElektriciteit = edit(QStringLiteral("edtElektriciteit"));
    edtWarmte = edit(QStringLiteral("edtWarmte"));

    auto *grid = new QGridLayout(grpEnergiegebruik);
    AddLabelledRow(grid, 0, QStringLiteral("lblGas"), QStringLiteral("Gas [m3]"), edtGas);
    AddLabelledRow(grid, 1, QStringLiteral("lblElektriciteit"), QStringLiteral("Elektriciteit [kWh]"),
                   edtElektriciteit);
    AddLabelledRow(grid, 2, QStringLiteral("lblWarmte"), QStringLiteral("Warmte [GJ]"), edtWarmte);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpEnergiegebruik);
    layout->addStretch(1);

    // Reports when the user leaves an edit, not per keystroke, so a half-typed number does not go
    // out.
    for (TTolvernDoubleEdit *e : {edtGas, edtElektriciteit, edtWarmte})
        OnExit(e, [this] { DataChanged(); });

    SetControls(this);
    frm_WerklkGebr = this;
}

Tfrm_WerklkGebr::~Tfrm_WerklkGebr()
{
    // A form made later may have taken over the pointer, and destroying the older one must not
    // clear it.
    if (frm_WerklkGebr == this)
        frm_WerklkGebr = nullptr;
}

double Tfrm_WerklkGebr::GetGas() const
{
    return edtGas->GetValue();
}

void Tfrm_WerklkGebr::SetGas(double value)
{
    edtGas->SetValue(value);
}

double Tfrm_WerklkGebr::GetElektriciteit() const
{
    return edtElektriciteit->GetValue();
}

void Tfrm_WerklkGebr::SetElektriciteit(double value)
{
    edtElektriciteit->SetValue(value);
}

double Tfrm_WerklkGebr::GetWarmte() const
{
    return edtWarmte->GetValue();
}

void Tfrm_WerklkGebr::SetWarmte(double value)
{
    edtWarmte->SetValue(value);
}
