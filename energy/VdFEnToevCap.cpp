// VdFEnToevCap.cpp
#include "energy/VdFEnToevCap.h"

#include "controls/C_Edit.h"
#include "controls/VdFormHelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Calculates the supply capacity of an air handling unit from the ventilation rate, the storey
// height and the floor area in a modal dialog. A changed input, whether typed or set from code,
// leads to Recalculate, which writes the read-only result. The caller fills in the three inputs,
// runs Execute and uses the getters according to its result.
QPointer<Tfrm_ToevCap> frm_ToevCap;

Tfrm_ToevCap::Tfrm_ToevCap(QWidget *parent) : TModalDialog<Tfrm_ToevCap>(parent)
{
    setObjectName(QStringLiteral("frm_ToevCap"));
    setWindowTitle(QStringLiteral("Toevoercapaciteit luchtbehandelingskast"));

    edtVentVoud = MakeNumberEdit(this, QStringLiteral("edtVentVoud"), 1, 0.00001, 20.0, 0.0);
    edtVerdHoogte = MakeNumberEdit(this, QStringLiteral("edtVerdHoogte"), 1, 0.00001, 10.0, 0.0);
    edtGebrOpp = MakeNumberEdit(this, QStringLiteral("edtGebrOpp"), 1, 0.00001, 99999.0, 0.0);
    edtToevCap = MakeNumberEdit(this, QStringLiteral("edtToevCap"), 2, 0.0, 1e12, 0.0);
    edtToevCap->SetReadOnly(true);

    auto *grid = new QGridLayout;
    const QList<std::pair<QString, TTolvernDoubleEdit *>> rows{
        {QStringLiteral("Gemiddelde ventilatievoud [m3/hm3]"), edtVentVoud},
        {QStringLiteral("Gemiddelde verdiepingshoogte [m]"), edtVerdHoogte},
        {QStringLiteral("Gebruiksoppervlakte t.a.v. ventilatie [m2]"), edtGebrOpp},
        {QStringLiteral("Toevoercapaciteit luchtbehandelingskast [dm3/s]"), edtToevCap}};
    for (int row = 0; row < rows.size(); ++row) {
        TTolvernDoubleEdit *edit = rows[row].second;
        // The caption's name comes from the edit's: "edtVentVoud" loses three characters and
        // becomes "lblVentVoud". Names of edits in this list need a three-letter prefix.
        grid->addWidget(
            MakeLabel(this, QStringLiteral("lbl") + edit->objectName().mid(3), rows[row].first, edit), row,
            0);
        grid->addWidget(edit, row, 1);
    }
    btnOK = MakeButton(QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnAnnuleren = MakeButton(QStringLiteral("btnAnnuleren"), QStringLiteral("Annuleren"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({btnOK, btnAnnuleren}));

    // The result field gets no handler, so writing to it does not start another calculation.
    for (TTolvernDoubleEdit *edit : {edtVentVoud, edtVerdHoogte, edtGebrOpp})
        edit->OnChange = [this] { Recalculate(); };
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuleren, &QPushButton::clicked, this, [this] { btnAnnulerenClick(); });
    SetControls(this);
    frm_ToevCap = this;
}

double Tfrm_ToevCap::GetVentVoud() const
{
    return edtVentVoud->GetValue();
}

void Tfrm_ToevCap::SetVentVoud(double value)
{
    edtVentVoud->SetValue(value);
    Recalculate();
}

double Tfrm_ToevCap::GetVerdHoogte() const
{
    return edtVerdHoogte->GetValue();
}

void Tfrm_ToevCap::SetVerdHoogte(double value)
{
    edtVerdHoogte->SetValue(value);
    Recalculate();
}

double Tfrm_ToevCap::GetGebrOpp() const
{
    return edtGebrOpp->GetValue();
}

void Tfrm_ToevCap::SetGebrOpp(double value)
{
    edtGebrOpp->SetValue(value);
    Recalculate();
}

double Tfrm_ToevCap::GetToevCap() const
{
    return edtToevCap->GetValue();
}

void Tfrm_ToevCap::Recalculate()
{
    // The product is in m3/h; dividing by 3.6 gives dm3/s, as 1000 dm3 per 3600 s is 1/3.6. A rate
    // of 2, a height of 2.7 and an area of 100 give 540 m3/h, so 150 dm3/s.
    edtToevCap->SetValue(GetVentVoud() * GetVerdHoogte() * GetGebrOpp() / 3.6);
}

int Tfrm_ToevCap::Execute(bool alleenLezen)
{
    SetAlleenLezenKeeping(alleenLezen, {btnOK, btnAnnuleren});
    // Locks the calculated field again, whatever the line above did to the edits.
    edtToevCap->SetReadOnly(true);
    return ShowModal();
}

// If validation fails the dialog stays open, so mrOk implies that Validate accepted the input.
void Tfrm_ToevCap::btnOKClick()
{
    if (Validate())
        CloseWith(TModalRun::mrOk);
}

// Skips validation and does not restore the inputs; the getters still return what was typed, so
// the caller must check the result first.
void Tfrm_ToevCap::btnAnnulerenClick()
{
    CloseWith(TModalRun::mrCancel);
}
