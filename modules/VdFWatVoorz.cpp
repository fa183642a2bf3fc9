// VdFWatVoorz.cpp
#include "modules/VdFWatVoorz.h"

#include "controls/C_Combo.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds two input forms for water provisions, one for dwellings and one for utility buildings,
// and passes their values in and out through getters and setters. Combos report a change through
// DataChanged as it happens, while most check boxes report when they are left. The dishwasher box
// is the exception: it reports on the click, after SetAfwasMach has adjusted the type combo that
// depends on it. Each constructor stores its form in a global pointer, which the destructor
// clears.
Tfrm_WatVoorzW *frm_WatVoorzW = nullptr;
Tfrm_WatVoorzU *frm_WatVoorzU = nullptr;

// ---- Dwellings ---------------------------------------------------------------------------------------

Tfrm_WatVoorzW::Tfrm_WatVoorzW(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WatVoorzW"));
    setWindowTitle(QStringLiteral("Voorzieningen"));

    chkGevelKraan =
        MakeCheckBox(this, QStringLiteral("chkGevelKraan"), QStringLiteral("Gevelkraan aanwezig"));
    chkAfwasMach = MakeCheckBox(this, QStringLiteral("chkAfwasMach"), QStringLiteral("Vaatwasser aanwezig"));
    cbxTypeAfwasMach = MakeChoiceCombo(this, QStringLiteral("cbxTypeAfwasMach"), ZuinigStandaardList);
    // Kept as a member, unlike the washing machine label, because SetAfwasMach enables and
    // disables it later.
    lblTypeAfwasMach = MakeLabel(this, QStringLiteral("lblTypeAfwasMach"), QStringLiteral("Type vaatwasser"),
                                 cbxTypeAfwasMach);
    cbxTypeWasMach = MakeChoiceCombo(this, QStringLiteral("cbxTypeWasMach"), ZuinigStandaardList);
    auto *lblTypeWasMach =
        MakeLabel(this, QStringLiteral("lblTypeWasMach"), QStringLiteral("Type wasmachine"), cbxTypeWasMach);

    auto *grid = new QGridLayout;
    grid->addWidget(chkGevelKraan, 0, 0, 1, 2);
    grid->addWidget(chkAfwasMach, 1, 0, 1, 2);
    grid->addWidget(lblTypeAfwasMach, 2, 0);
    grid->addWidget(cbxTypeAfwasMach, 2, 1);
    grid->addWidget(lblTypeWasMach, 3, 0);
    grid->addWidget(cbxTypeWasMach, 3, 1);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    // The grid was created without a parent; adding it here hands it to the form's layout, which
    // then owns it.
    layout->addLayout(grid);
    layout->addStretch(1);

    OnExit(chkGevelKraan, [this] { DataChanged(); });
    connect(chkAfwasMach, &QCheckBox::clicked, this, [this](bool checked) {
        // The type combo is brought in line with the box first, so the form is consistent when the
        // change is reported.
        SetAfwasMach(checked);
        DataChanged();
    });
    cbxTypeAfwasMach->OnChange = [this] { DataChanged(); };
    cbxTypeWasMach->OnChange = [this] { DataChanged(); };

    // Starts without a dishwasher, which also disables the type combo and its label; all three
    // must exist by now.
    SetAfwasMach(false);
    SetControls(this);
    frm_WatVoorzW = this;
}

Tfrm_WatVoorzW::~Tfrm_WatVoorzW()
{
    // A newer form may have replaced this one in the pointer, and then it must stay.
    if (frm_WatVoorzW == this)
        frm_WatVoorzW = nullptr;
}

bool Tfrm_WatVoorzW::GetGevelKraan() const
{
    return chkGevelKraan->isChecked();
}

void Tfrm_WatVoorzW::SetGevelKraan(bool value)
{
    chkGevelKraan->setChecked(value);
}

bool Tfrm_WatVoorzW::GetAfwasMach() const
{
    return chkAfwasMach->isChecked();
}

void Tfrm_WatVoorzW::SetAfwasMach(bool value)
{
    // Does not emit clicked, so a fill through this setter does not run the click handler.
    chkAfwasMach->setChecked(value);
    // The combo needs both a dishwasher and an editable form, while the label follows the
    // dishwasher alone. On a read-only form with a dishwasher the label is therefore enabled and
    // the combo is not. The selected type is left untouched in either case.
    cbxTypeAfwasMach->setEnabled(value && !GetAlleenLezen());
    lblTypeAfwasMach->setEnabled(value);
}

int Tfrm_WatVoorzW::GetTypeAfwasMach() const
{
    // Gives 1 when no type is selected.
    return ChoiceCode(cbxTypeAfwasMach, 1);
}

void Tfrm_WatVoorzW::SetTypeAfwasMach(int value)
{
    SelectChoiceCode(cbxTypeAfwasMach, value);
}

int Tfrm_WatVoorzW::GetTypeWasMach() const
{
    return ChoiceCode(cbxTypeWasMach, 1);
}

void Tfrm_WatVoorzW::SetTypeWasMach(int value)
{
    SelectChoiceCode(cbxTypeWasMach, value);
}

// ---- Utility buildings -------------------------------------------------------------------------------

Tfrm_WatVoorzU::Tfrm_WatVoorzU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WatVoorzU"));
    setWindowTitle(QStringLiteral("Voorzieningen"));

    cbxKookVoorz = MakeChoiceCombo(this, QStringLiteral("cbxKookVoorz"), KeukenTypeList);
    auto *lblKookVoorz =
        MakeLabel(this, QStringLiteral("lblKookVoorz"), QStringLiteral("Kookvoorzieningen"), cbxKookVoorz);
    chkSportVoorz = MakeCheckBox(this, QStringLiteral("chkSportVoorz"), QStringLiteral("Sportvoorzieningen"));
    chkBesproeiing = MakeCheckBox(this, QStringLiteral("chkBesproeiing"),
                                  QStringLiteral("Besproeiing groenvoorzieningen"));

    auto *grid = new QGridLayout;
    grid->addWidget(lblKookVoorz, 0, 0);
    grid->addWidget(cbxKookVoorz, 0, 1);
    grid->addWidget(chkSportVoorz, 1, 0, 1, 2);
    grid->addWidget(chkBesproeiing, 2, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);

    cbxKookVoorz->OnChange = [this] { DataChanged(); };
    // Both boxes report when they are left, not on each click; no other control here depends on
    // them.
    OnExit(chkSportVoorz, [this] { DataChanged(); });
    OnExit(chkBesproeiing, [this] { DataChanged(); });

    SetControls(this);
    frm_WatVoorzU = this;
}

Tfrm_WatVoorzU::~Tfrm_WatVoorzU()
{
    if (frm_WatVoorzU == this)
        frm_WatVoorzU = nullptr;
}

int Tfrm_WatVoorzU::GetKookVoorz() const
{
    // Gives 0 when nothing is selected, where the dwelling form's combos give 1.
    return ChoiceCode(cbxKookVoorz, 0);
}

void Tfrm_WatVoorzU::SetKookVoorz(int value)
{
    SelectChoiceCode(cbxKookVoorz, value);
}

bool Tfrm_WatVoorzU::GetSportVoorz() const
{
    return chkSportVoorz->isChecked();
}

void Tfrm_WatVoorzU::SetSportVoorz(bool value)
{
    chkSportVoorz->setChecked(value);
}

bool Tfrm_WatVoorzU::GetBesproeiing() const
{
    return chkBesproeiing->isChecked();
}

void Tfrm_WatVoorzU::SetBesproeiing(bool value)
{
    chkBesproeiing->setChecked(value);
}
