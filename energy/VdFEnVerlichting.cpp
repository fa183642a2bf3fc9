// VdFEnVerlichting.cpp
#include "energy/VdFEnVerlichting.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the lighting form and passes its values between the controls and the calling code. The
// controls are the only store: setters write into them, getters read them back, and the form keeps
// no copy. User input ends in DataChanged(), and a typed percentage or a picked switching first
// raises its own event. The daylight area is not worked out here, so the caller has to supply it
// through SetAgDaglicht(). The newest form registers itself in this pointer, and its destructor
// withdraws it.
Tfrm_EnVerlichtingU *frm_EnVerlichtingU = nullptr;

namespace {

const QString kMaxBrandDagCaption = QStringLiteral("Aantal branduren per jaar in de dagperiode");
const QString kMaxBrandAvCaption = QStringLiteral("Aantal branduren per jaar in de avond / nachtperiode");

// Up to ten choices drop down at once; a longer list scrolls.
constexpr int kRegelingRows = 10;
constexpr int kMaxBranduren = 5000;
// The daylight area is shown whatever its size.
constexpr double kMaxAgDaglicht = 1e12;

} // namespace

Tfrm_EnVerlichtingU::Tfrm_EnVerlichtingU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnVerlichtingU"));
    setWindowTitle(QStringLiteral("Verlichting"));

    grpVerlichting = new TtolvernGroupBox(QStringLiteral("Verlichting"), this);
    grpVerlichting->setObjectName(QStringLiteral("grpVerlichting"));
    QWidget *g = grpVerlichting;
    rzCbxTypeRegeling = MakeChoiceCombo(g, QStringLiteral("rzCbxTypeRegeling"), VerlichtingSchakelingList);
    rzCbxTypeRegeling->setMaxVisibleItems(kRegelingRows);
    edtVermogen = MakeNumberEdit(g, QStringLiteral("edtVermogen"), 1, kMinPositiveValue, kMaxVermogen, 0.0);
    rzChbArmatuurAfz =
        MakeCheckBox(g, QStringLiteral("rzChbArmatuurAfz"), QStringLiteral("Armatuurafzuiging"));
    rzChbAanwDetectie =
        MakeCheckBox(g, QStringLiteral("rzChbAanwDetectie"), QStringLiteral("Aanwezigheidsdetectie"));
    edtAdaglicht = MakeNumberEdit(g, QStringLiteral("edtAdaglicht"), 1, 0.0, kMaxAgDaglicht, 0.0);
    edtPercAg = MakeNumberEdit(g, QStringLiteral("edtPercAg"), 0, kMinPositiveValue, kMaxPercAg, 0.0);
    edtMaxBrandDag = MakeWholeNumberEdit(g, QStringLiteral("edtMaxBrandDag"), 0, kMaxBranduren);
    edtMaxBrandAv = MakeWholeNumberEdit(g, QStringLiteral("edtMaxBrandAv"), 0, kMaxBranduren);
    lblMIGwarning = MakeLabel(g, QStringLiteral("lblMIGwarning"), ProfileWarningText(), nullptr);
    lblMIGwarning->setWordWrap(true);

    // Column 0 holds the captions and column 1 the inputs. The otherwise empty column 2 takes the
    // spare width, which keeps the inputs at the left. The warning in row 7 spans all three
    // columns, so it can use the full width.
    auto *grid = new QGridLayout(grpVerlichting);
    AddLabelledRow(grid, 0, QStringLiteral("lblTypeRegeling"), QStringLiteral("Type regeling"),
                   rzCbxTypeRegeling);
    grid->addWidget(MakeLabel(g, QStringLiteral("lblVermogen"),
                              QStringLiteral("Geinstalleerd vermogen (gebouw)"), edtVermogen),
                    1, 0);
    auto *vermogen = new QHBoxLayout;
    grid->addLayout(vermogen, 1, 1);
    vermogen->addWidget(edtVermogen);
    vermogen->addWidget(MakeLabel(g, QStringLiteral("lblVermogenEenheid"), QStringLiteral("W/m2"), nullptr));
    vermogen->addStretch(1);
    grid->addWidget(rzChbArmatuurAfz, 2, 0, 1, 2);
    grid->addWidget(rzChbAanwDetectie, 3, 0, 1, 2);
    lblAdaglicht = MakeLabel(g, QStringLiteral("lblAdaglicht"), QStringLiteral("Oppervlakte daglichtsector"),
                             edtAdaglicht);
    grid->addWidget(lblAdaglicht, 4, 0);
    lblAdaglichtEenheid = MakeLabel(g, QStringLiteral("lblAdaglichtEenheid"), QStringLiteral("m2"), nullptr);
    lblPercAg = MakeLabel(g, QStringLiteral("lblPercAg"), QStringLiteral("% van Ag ="), edtPercAg);
    auto *daglicht = new QHBoxLayout;
    grid->addLayout(daglicht, 4, 1);
    for (QWidget *control :
         std::initializer_list<QWidget *>{edtAdaglicht, lblAdaglichtEenheid, lblPercAg, edtPercAg})
        daglicht->addWidget(control);
    daglicht->addStretch(1);
    // Both captions are kept in fields because SetShowMIGWarning() rewrites their text later.
    lblMaxBrandDag =
        AddLabelledRow(grid, 5, QStringLiteral("lblMaxBrandDag"), kMaxBrandDagCaption, edtMaxBrandDag);
    lblMaxBrandAv =
        AddLabelledRow(grid, 6, QStringLiteral("lblMaxBrandAv"), kMaxBrandAvCaption, edtMaxBrandAv);
    grid->addWidget(lblMIGwarning, 7, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpVerlichting);
    layout->addStretch(1);

    // This runs while the number may still be half typed, which is when PercAgValid() matters. The
    // event goes first, so that whatever its handler updates, such as the shown area, is in place
    // when DataChanged() goes out.
    connect(edtPercAg, &QLineEdit::textEdited, this, [this] {
        OnPercChanged(this);
        DataChanged();
    });
    rzCbxTypeRegeling->OnChange = [this] {
        OnTypeRegelingChanged(this);
        DataChanged();
    };
    // The percentage reports once more on leaving, on top of its keystrokes. The daylight area is
    // left out because the user cannot type in it.
    for (QWidget *edit :
         std::initializer_list<QWidget *>{edtVermogen, edtPercAg, edtMaxBrandDag, edtMaxBrandAv})
        OnExit(edit, [this] { DataChanged(); });
    // QCheckBox emits clicked for the user's action but not for setChecked(), so SetArmatuurAfz()
    // and SetAanwDetectie() do not report a change. The toggled signal would fire for both.
    for (QCheckBox *box : {rzChbArmatuurAfz, rzChbAanwDetectie})
        connect(box, &QCheckBox::clicked, this, [this] { DataChanged(); });

    // Needs the warning label and both burning-hour captions to exist, so it cannot move above the
    // layout code.
    SetShowMIGWarning(false);
    SetControls(this);
    SetAgDaglichtReadOnly();
    frm_EnVerlichtingU = this;
}

Tfrm_EnVerlichtingU::~Tfrm_EnVerlichtingU()
{
    // With forms A and B made in that order the pointer holds B. Destroying A must leave it alone;
    // destroying B sets it to null, not back to A.
    if (frm_EnVerlichtingU == this)
        frm_EnVerlichtingU = nullptr;
}

int Tfrm_EnVerlichtingU::GetTypeRegeling(int fallback) const
{
    return ChoiceCode(rzCbxTypeRegeling, fallback);
}

void Tfrm_EnVerlichtingU::SetTypeRegeling(int value)
{
    SelectChoiceCode(rzCbxTypeRegeling, value);
}

double Tfrm_EnVerlichtingU::GetInstallVermogen() const
{
    return edtVermogen->GetValue();
}

void Tfrm_EnVerlichtingU::SetInstallVermogen(double value)
{
    edtVermogen->SetValue(value);
}

bool Tfrm_EnVerlichtingU::GetArmatuurAfz() const
{
    return rzChbArmatuurAfz->isChecked();
}

void Tfrm_EnVerlichtingU::SetArmatuurAfz(bool value)
{
    rzChbArmatuurAfz->setChecked(value);
}

bool Tfrm_EnVerlichtingU::GetAanwDetectie() const
{
    return rzChbAanwDetectie->isChecked();
}

void Tfrm_EnVerlichtingU::SetAanwDetectie(bool value)
{
    rzChbAanwDetectie->setChecked(value);
}

double Tfrm_EnVerlichtingU::GetPercAg() const
{
    return edtPercAg->GetValue();
}

void Tfrm_EnVerlichtingU::SetPercAg(double value)
{
    edtPercAg->SetValue(value);
}

bool Tfrm_EnVerlichtingU::PercAgValid() const
{
    return edtPercAg->IsValid();
}

void Tfrm_EnVerlichtingU::SetAgDaglicht(double value)
{
    edtAdaglicht->SetValue(value);
}

int Tfrm_EnVerlichtingU::GetBrandDuurDag() const
{
    return edtMaxBrandDag->GetValue();
}

void Tfrm_EnVerlichtingU::SetBrandDuurDag(int value)
{
    edtMaxBrandDag->SetValue(value);
}

int Tfrm_EnVerlichtingU::GetBrandDuurAv() const
{
    return edtMaxBrandAv->GetValue();
}

void Tfrm_EnVerlichtingU::SetBrandDuurAv(int value)
{
    edtMaxBrandAv->SetValue(value);
}

// The area edit itself is not in the list, as it is read-only whether or not daylight applies.
void Tfrm_EnVerlichtingU::SetDaglichtEnabled(bool value)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{lblAdaglicht, edtPercAg, lblPercAg, lblAdaglichtEenheid})
        control->setEnabled(value);
}

// The percentage edit stands for the four controls that are switched together. Qt also counts a
// widget as disabled while its parent is, so this can be false even after
// SetDaglichtEnabled(true).
bool Tfrm_EnVerlichtingU::GetDaglichtEnabled() const
{
    return edtPercAg->isEnabled();
}

void Tfrm_EnVerlichtingU::SetAgDaglichtReadOnly()
{
    edtAdaglicht->SetReadOnly(true);
}

// The captions are built anew from their constants, not from the text on screen, so repeated calls
// cannot pile up stars.
void Tfrm_EnVerlichtingU::SetShowMIGWarning(bool value)
{
    ShowProfileWarning(lblMIGwarning, value);
    lblMaxBrandDag->setText(ProfileStarCaption(kMaxBrandDagCaption, value));
    lblMaxBrandAv->setText(ProfileStarCaption(kMaxBrandAvCaption, value));
}
