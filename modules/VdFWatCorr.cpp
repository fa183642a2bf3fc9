// VdFWatCorr.cpp
#include "modules/VdFWatCorr.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows one number edit for a correction in m3 per year and reports a change when the user leaves
// it. The edit itself holds the value, which the getter and setter pass through without a copy in
// the form. The constructor registers the form in this plain pointer and the destructor withdraws
// it, so code using the pointer must allow for null.
Tfrm_WatCorrecties *frm_WatCorrecties = nullptr;

Tfrm_WatCorrecties::Tfrm_WatCorrecties(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WatCorrecties"));
    setWindowTitle(QStringLiteral("Correcties"));

    grpCorrecties = new TtolvernGroupBox(QStringLiteral("Correcties"), this);
    grpCorrecties->setObjectName(QStringLiteral("grpCorrecties"));
    edtCorrDrinkWater = new TTolvernDoubleEdit(grpCorrecties);
    edtCorrDrinkWater->setObjectName(QStringLiteral("edtCorrDrinkWater"));
    edtCorrDrinkWater->SetNumberOfDecimals(2);
    // The limits are symmetrical around zero because a correction may lower the use as well as
    // raise it.
    edtCorrDrinkWater->SetMinValue(-999999.0);
    edtCorrDrinkWater->SetMaxValue(999999.0);
    edtCorrDrinkWater->setMaximumWidth(100);
    edtCorrDrinkWater->Loaded();
    auto *lblCorrDrinkWater =
        new QLabel(QStringLiteral("Correctiepost drinkwaterverbruik [m3/jaar]"), grpCorrecties);
    lblCorrDrinkWater->setObjectName(QStringLiteral("lblCorrDrinkWater"));
    lblCorrDrinkWater->setBuddy(edtCorrDrinkWater);

    auto *grid = new QGridLayout(grpCorrecties);
    grid->addWidget(lblCorrDrinkWater, 0, 0);
    grid->addWidget(edtCorrDrinkWater, 0, 1);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpCorrecties);
    layout->addStretch(1);

    // Reporting waits until the edit is left, so a half-typed number such as the 1 of 150 does not
    // start a recalculation.
    OnExit(edtCorrDrinkWater, [this] { DataChanged(); });

    SetControls(this);
    frm_WatCorrecties = this;
}

// Clears the pointer only if it still refers to this form. If form B is made while A exists, the
// pointer moves to B, and deleting A afterwards must leave it there.
Tfrm_WatCorrecties::~Tfrm_WatCorrecties()
{
    if (frm_WatCorrecties == this)
        frm_WatCorrecties = nullptr;
}

double Tfrm_WatCorrecties::GetCorrDrinkWater() const
{
    return edtCorrDrinkWater->GetValue();
}

// Fills the edit without calling DataChanged itself; the caller already knows the value.
void Tfrm_WatCorrecties::SetCorrDrinkWater(double value)
{
    edtCorrDrinkWater->SetValue(value);
}
