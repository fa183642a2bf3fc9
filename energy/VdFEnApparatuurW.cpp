// VdFEnApparatuurW.cpp
#include "energy/VdFEnApparatuurW.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows one number, the yearly electricity of other appliances per household, in an edit nested in
// a panel, a group and an inner panel. The edit is the only place that holds the value: the getter
// and setter go straight to it, and leaving it reports a change. The constructor registers the
// form as the application's instance in its last step, and the destructor withdraws it.
Tfrm_EnApparatuurW *frm_EnApparatuurW = nullptr;

Tfrm_EnApparatuurW::Tfrm_EnApparatuurW(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnApparatuurW"));
    setWindowTitle(QStringLiteral("Apparatuur"));

    QWidget *pnlApparatuur = MakePanel(this, QStringLiteral("pnlApparatuur"));
    grpApparatuur = new TtolvernGroupBox(QStringLiteral("Apparatuur"), pnlApparatuur);
    grpApparatuur->setObjectName(QStringLiteral("grpApparatuur"));
    QWidget *pnlElOverigApp = MakePanel(grpApparatuur, QStringLiteral("pnlElOverigApp"));
    QWidget *p = pnlElOverigApp;
    edtElOverigApp =
        MakeNumberEdit(p, QStringLiteral("edtElOverigApp"), 1, kMinPositiveValue, kMaxElOverigApp, 0.0);

    auto *grid = new QGridLayout(pnlElOverigApp);
    grid->setContentsMargins(0, 0, 0, 0);
    // The heading takes the columns of both the caption and the edit, so its long text does not
    // widen the caption column alone.
    grid->addWidget(MakeLabel(p, QStringLiteral("lblElOverigApp"),
                              QStringLiteral("Jaarlijks elektriciteitsgebruik overige apparatuur"), nullptr),
                    0, 0, 1, 2);
    AddLabelledRow(grid, 1, QStringLiteral("lblPerHuishouden"),
                   QStringLiteral("Energiegebruik per huishouden [kWh/jaar]"), edtElOverigApp);
    // Column 2 is empty and takes the spare width, which keeps the edit next to its caption.
    grid->setColumnStretch(2, 1);
    auto *groupLayout = new QVBoxLayout(grpApparatuur);
    groupLayout->addWidget(pnlElOverigApp);
    auto *panelLayout = new QVBoxLayout(pnlApparatuur);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(grpApparatuur);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlApparatuur);
    layout->addStretch(1);

    OnExit(edtElOverigApp, [this] { DataChanged(); });

    SetControls(this);
    frm_EnApparatuurW = this;
}

Tfrm_EnApparatuurW::~Tfrm_EnApparatuurW()
{
    // A later form may have taken over the pointer; then it must stay as it is.
    if (frm_EnApparatuurW == this)
        frm_EnApparatuurW = nullptr;
}

double Tfrm_EnApparatuurW::GetElOverigApp() const
{
    return edtElOverigApp->GetValue();
}

void Tfrm_EnApparatuurW::SetElOverigApp(double value)
{
    edtElOverigApp->SetValue(value);
}
