// VdFEnCorr.cpp
#include "energy/VdFEnCorr.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a form with three number edits, for gas, electricity and heat, and passes their values in
// and out unchanged. The edits hold the only copy of the amounts, so the getters read what stands
// in them at that moment. Leaving an edit raises the data-changed event. The constructor puts the
// form in the global pointer below and the destructor takes it out again.
Tfrm_EnCorrecties *frm_EnCorrecties = nullptr;

Tfrm_EnCorrecties::Tfrm_EnCorrecties(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnCorrecties"));
    setWindowTitle(QStringLiteral("Correcties"));

    QWidget *pnlCorrecties = MakePanel(this, QStringLiteral("pnlCorrecties"));
    grpCorrecties = new TtolvernGroupBox(QStringLiteral("Correcties"), pnlCorrecties);
    grpCorrecties->setObjectName(QStringLiteral("grpCorrecties"));
    QWidget *g = grpCorrecties;
    // One factory for the three edits, so that they share the same symmetrical limits; the lower
    // limit is what lets a downward correction be entered.
    const auto edit = [g](const QString &name) {
        return MakeNumberEdit(g, name, 1, -kMaxCorrectie, kMaxCorrectie, 0.0);
    };
    edtAardgas = edit(QStringLiteral("edtAardgas"));
    edtElektr = edit(QStringLiteral("edtElektr"));
    edtWarmte = edit(QStringLiteral("edtWarmte"));

    auto *grid = new QGridLayout(grpCorrecties);
    grid->addWidget(
        MakeLabel(g, QStringLiteral("lblCorrectiepost"), QStringLiteral("Correctiepost"), nullptr), 0, 0, 1,
        2);
    AddLabelledRow(grid, 1, QStringLiteral("lblAardgas"), QStringLiteral("Aardgasgebruik [m3/jaar]"),
                   edtAardgas);
    AddLabelledRow(grid, 2, QStringLiteral("lblElektr"), QStringLiteral("Elektriciteitsgebruik [kWh/jaar]"),
                   edtElektr);
    AddLabelledRow(grid, 3, QStringLiteral("lblWarmte"), QStringLiteral("Warmtegebruik [GJ/jaar]"),
                   edtWarmte);
    grid->setColumnStretch(2, 1);
    auto *panelLayout = new QVBoxLayout(pnlCorrecties);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(grpCorrecties);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlCorrecties);
    layout->addStretch(1);

    // The event does not say which edit was left; a listener has to read all three amounts.
    for (TTolvernDoubleEdit *e : {edtAardgas, edtElektr, edtWarmte})
        OnExit(e, [this] { DataChanged(); });

    SetControls(this);
    frm_EnCorrecties = this;
}

Tfrm_EnCorrecties::~Tfrm_EnCorrecties()
{
    // A form made later has overwritten the pointer. Destroying the older one must then leave it
    // alone, or the newer form would no longer be found.
    if (frm_EnCorrecties == this)
        frm_EnCorrecties = nullptr;
}

double Tfrm_EnCorrecties::GetCorrAardGas() const
{
    return edtAardgas->GetValue();
}

void Tfrm_EnCorrecties::SetCorrAardGas(double value)
{
    edtAardgas->SetValue(value);
}

double Tfrm_EnCorrecties::GetCorrElektr() const
{
    return edtElektr->GetValue();
}

void Tfrm_EnCorrecties::SetCorrElektr(double value)
{
    edtElektr->SetValue(value);
}

double Tfrm_EnCorrecties::GetCorrWarmte() const
{
    return edtWarmte->GetValue();
}

void Tfrm_EnCorrecties::SetCorrWarmte(double value)
{
    edtWarmte->SetValue(value);
}
