// VdFWatRain.cpp
#include "modules/VdFWatRain.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows the rainwater check boxes and catchment areas for two forms that share one base class and
// differ in the flag they pass to it. The box for using rainwater is the master: its click goes
// through SetGebrRegenWater, which enables or clears the controls that depend on it. Filling the
// form from code takes the same path, so both leave the controls in the same state. The derived
// classes add only their name, the flag and their registration in these pointers, which are null
// while no such form exists.
Tfrm_WatRainW *frm_WatRainW = nullptr;
Tfrm_WatRainU *frm_WatRainU = nullptr;

// Builds the controls in dependency order: the edits before the labels that refer to them, and
// everything before the handlers and the first SetGebrRegenWater call, which touches almost all of
// them.
Tfrm_WatRain::Tfrm_WatRain(const QString &name, bool recalcOnClicks, QWidget *parent) : TBaseForm(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Regenwater"));

    grpRegenwater = new TtolvernGroupBox(QStringLiteral("Regenwater"), this);
    grpRegenwater->setObjectName(QStringLiteral("grpRegenwater"));
    QWidget *g = grpRegenwater;
    const auto check = [g](const QString &objectName, const QString &caption) {
        return MakeCheckBox(g, objectName, caption);
    };
    // One helper gives the three areas the same limits and two decimals, so a change here applies
    // to each of them.
    const auto edit = [g](const QString &objectName) {
        return MakeNumberEdit(g, objectName, 2, 0.00001, 99999.0, 0.0);
    };
    const auto label = [g](const QString &objectName, const QString &caption, QWidget *buddy) {
        return MakeLabel(g, objectName, caption, buddy);
    };
    chkGebrRegenWater = check(QStringLiteral("chkGebrRegenWater"), QStringLiteral("Gebruik van regenwater"));
    chkGebrRegenWToilet = check(QStringLiteral("chkGebrRegenWToilet"),
                                QStringLiteral("Gebruik van regenwater voor toiletspoeling"));
    chkGebrRegenWTuin = check(QStringLiteral("chkGebrRegenWTuin"),
                              QStringLiteral("Gebruik van regenwater voor besproeiing tuin"));
    chkRegenWFilter = check(QStringLiteral("chkRegenWFilter"), QStringLiteral("Regenwaterfilter aanwezig"));
    edtRegOpvDakPan = edit(QStringLiteral("edtRegOpvDakPan"));
    edtRegOpvBitum = edit(QStringLiteral("edtRegOpvBitum"));
    edtRegOpvVegitatie = edit(QStringLiteral("edtRegOpvVegitatie"));
    // Serves as a heading above the three area rows, so it has no control of its own to refer to.
    lblOpvangOpp = label(QStringLiteral("lblOpvangOpp"),
                         QStringLiteral("Regenwater opvangoppervlak (horizontale projectie):"), nullptr);
    lblRegOpvDakPan =
        label(QStringLiteral("lblRegOpvDakPan"), QStringLiteral("Dakpannen [m2]"), edtRegOpvDakPan);
    lblRegOpvBitum =
        label(QStringLiteral("lblRegOpvBitum"), QStringLiteral("Bitumen/grind [m2]"), edtRegOpvBitum);
    lblRegOpvVegitatie =
        label(QStringLiteral("lblRegOpvVegitatie"), QStringLiteral("Vegetatiedak [m2]"), edtRegOpvVegitatie);

    auto *grid = new QGridLayout(grpRegenwater);
    grid->addWidget(chkGebrRegenWater, 0, 0, 1, 2);
    grid->addWidget(chkGebrRegenWToilet, 1, 0, 1, 2);
    grid->addWidget(chkGebrRegenWTuin, 2, 0, 1, 2);
    grid->addWidget(chkRegenWFilter, 3, 0, 1, 2);
    grid->addWidget(lblOpvangOpp, 4, 0, 1, 2);
    grid->addWidget(lblRegOpvDakPan, 5, 0);
    grid->addWidget(edtRegOpvDakPan, 5, 1);
    grid->addWidget(lblRegOpvBitum, 6, 0);
    grid->addWidget(edtRegOpvBitum, 6, 1);
    grid->addWidget(lblRegOpvVegitatie, 7, 0);
    grid->addWidget(edtRegOpvVegitatie, 7, 1);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpRegenwater);
    layout->addStretch(1);

    // Qt emits clicked for a user's action and not for setChecked, so filling the form from code
    // does not come through here. The dependent controls are updated before DataChanged, so that a
    // recalculation reads the cleared boxes and areas and not the values from before the click.
    connect(chkGebrRegenWater, &QCheckBox::clicked, this, [this, recalcOnClicks](bool checked) {
        SetGebrRegenWater(checked);
        if (recalcOnClicks)
            DataChanged();
    });
    if (recalcOnClicks)
        OnExit(chkGebrRegenWater, [this] { DataChanged(); });
    // These three boxes report at one moment only, on the click or on leaving the box, depending
    // on the flag.
    for (QCheckBox *box : {chkGebrRegenWToilet, chkGebrRegenWTuin, chkRegenWFilter}) {
        if (recalcOnClicks)
            connect(box, &QCheckBox::clicked, this, [this] { DataChanged(); });
        else
            OnExit(box, [this] { DataChanged(); });
    }
    // The areas report on leaving the edit in both forms, as a number is not complete until then.
    for (TTolvernDoubleEdit *area : {edtRegOpvDakPan, edtRegOpvBitum, edtRegOpvVegitatie})
        OnExit(area, [this] { DataChanged(); });

    // The master box starts unchecked anyway; the call is needed to bring the dependent controls
    // into the matching state. It must stay below the creation of all of them, since it uses their
    // pointers.
    SetGebrRegenWater(false);
    SetControls(this);
}

double Tfrm_WatRain::GetRegOpvDakPan() const
{
    return edtRegOpvDakPan->GetValue();
}

void Tfrm_WatRain::SetRegOpvDakPan(double value)
{
    edtRegOpvDakPan->SetValue(value);
}

double Tfrm_WatRain::GetRegOpvBitum() const
{
    return edtRegOpvBitum->GetValue();
}

void Tfrm_WatRain::SetRegOpvBitum(double value)
{
    edtRegOpvBitum->SetValue(value);
}

double Tfrm_WatRain::GetRegOpvVegitatie() const
{
    return edtRegOpvVegitatie->GetValue();
}

void Tfrm_WatRain::SetRegOpvVegitatie(double value)
{
    edtRegOpvVegitatie->SetValue(value);
}

bool Tfrm_WatRain::GetGebrRegenWTuin() const
{
    return chkGebrRegenWTuin->isChecked();
}

void Tfrm_WatRain::SetGebrRegenWTuin(bool value)
{
    chkGebrRegenWTuin->setChecked(value);
}

bool Tfrm_WatRain::GetGebrRegenWater() const
{
    return chkGebrRegenWater->isChecked();
}

// When filling the form, call this before the setters of the dependent values: passing false
// afterwards would wipe them. Clearing is final, too: with areas of 40 and 25, switching off and
// on again leaves both at 0. The read-only state is looked up at the moment of the call, so a
// later change of it has no effect on these controls until this runs again.
void Tfrm_WatRain::SetGebrRegenWater(bool value)
{
    chkGebrRegenWater->setChecked(value);
    // Editing needs both the use of rainwater and a form that is not read-only. The labels below
    // follow the use alone, so a read-only form with rainwater in use shows normal labels beside
    // controls that cannot be changed.
    const bool enabled = value && !GetAlleenLezen();
    for (QCheckBox *box : {chkGebrRegenWToilet, chkGebrRegenWTuin, chkRegenWFilter})
        box->setEnabled(enabled);
    for (QLabel *text : {lblOpvangOpp, lblRegOpvDakPan, lblRegOpvBitum, lblRegOpvVegitatie})
        text->setEnabled(value);
    for (TTolvernDoubleEdit *area : {edtRegOpvDakPan, edtRegOpvBitum, edtRegOpvVegitatie})
        area->SetReadOnly(!enabled);
    // Unchecking from code emits no clicked signal, so clearing three boxes does not add click
    // recalculations to that of the master box.
    if (!value) {
        for (QCheckBox *box : {chkGebrRegenWToilet, chkGebrRegenWTuin, chkRegenWFilter})
            box->setChecked(false);
        for (TTolvernDoubleEdit *area : {edtRegOpvDakPan, edtRegOpvBitum, edtRegOpvVegitatie})
            area->SetValue(0.0);
    }
}

bool Tfrm_WatRain::GetGebrRegenWToilet() const
{
    return chkGebrRegenWToilet->isChecked();
}

// Does not look at the master box: a true set while rainwater is not used stays checked until
// SetGebrRegenWater(false) runs again.
void Tfrm_WatRain::SetGebrRegenWToilet(bool value)
{
    chkGebrRegenWToilet->setChecked(value);
}

bool Tfrm_WatRain::GetRegenWFilter() const
{
    return chkRegenWFilter->isChecked();
}

void Tfrm_WatRain::SetRegenWFilter(bool value)
{
    chkRegenWFilter->setChecked(value);
}

// Passes false, so the three dependent boxes report when they are left and not on each click.
Tfrm_WatRainW::Tfrm_WatRainW(QWidget *parent) : Tfrm_WatRain(QStringLiteral("frm_WatRainW"), false, parent)
{
    frm_WatRainW = this;
}

// A newer form may have taken over the pointer; comparing first keeps that registration intact
// when the older form goes.
Tfrm_WatRainW::~Tfrm_WatRainW()
{
    if (frm_WatRainW == this)
        frm_WatRainW = nullptr;
}

// Passes true, so a click on a box recalculates at once.
Tfrm_WatRainU::Tfrm_WatRainU(QWidget *parent) : Tfrm_WatRain(QStringLiteral("frm_WatRainU"), true, parent)
{
    frm_WatRainU = this;
}

// Withdraws the registration before the base class and the controls are destroyed, so the pointer
// does not lead to a half-destroyed form.
Tfrm_WatRainU::~Tfrm_WatRainU()
{
    if (frm_WatRainU == this)
        frm_WatRainU = nullptr;
}
