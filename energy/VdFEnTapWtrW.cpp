// VdFEnTapWtrW.cpp
#include "energy/VdFEnTapWtrW.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lets the user enter the tap-water data of a dwelling in one form that changes shape between new
// and existing dwellings. Values live in the controls; only the kind of dwelling and the
// delivery-set state are kept as flags. ApplyToestel derives what can be seen and edited from the
// appliance, ApplyZonnCollectoren does so for the collectors, and both the user's handlers and the
// setters go through them. Loading code calls ShowNieuwbouw first, fills the appliance list,
// selects the appliance and only then sets the pipe length, as the earlier steps decide which
// values are accepted.
QPointer<Tfrm_TapWaterW> frm_TapWaterW;

namespace {

// A code of the solar-boiler type list, compared with GetZonnCollTbv. It has nothing to do with
// appliance code 10, which IsAndersToestel tests.
constexpr int kCollectieveZonneboiler = 10;

// Both ends count: 10, 11 and 12 match, 9 and 13 do not. The result affects three things: the
// efficiency is shown, the pipe length can be entered and the comfort class is fixed.
bool IsAndersToestel(int code)
{
    return code >= 10 && code <= 12;
}

// The appliances whose circulation pipe is entered: "anders" and cogeneration.
bool HeeftCircLeiding(int code)
{
    // Code 20 gets a pipe length but, unlike 10 to 12, no efficiency field.
    return IsAndersToestel(code) || code == 20;
}

// The appliances whose comfort class follows from the appliance itself.
bool CWKlasseVast(int code)
{
    // Contains each code that HeeftCircLeiding accepts, so an appliance with an editable pipe
    // length has a read-only comfort class. Codes 9, 18 and 19 fix the class without having a
    // pipe.
    return code == 9 || IsAndersToestel(code) || code == 18 || code == 19 || code == 20;
}

// The range starts at 0, so a typed 0 is a valid count and differs from an empty field.
TTolvernIntegerEdit *MakeCountEdit(QWidget *parent, const QString &name)
{
    TTolvernIntegerEdit *edit = MakeWholeNumberEdit(parent, name, 0, 999);
    // An empty count counts as one.
    edit->SetEmptyValue(1);
    // The text for the empty state matches the empty value of 1 set above; change the two
    // together, or the display and the count disagree.
    edit->SetEmptyString(QStringLiteral("1"));
    return edit;
}

} // namespace

Tfrm_TapWaterW::Tfrm_TapWaterW(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_TapWaterW"));
    setWindowTitle(QStringLiteral("Warmtapwater"));
    auto *group = new TtolvernGroupBox(QStringLiteral("Warmtapwater"), this);
    group->setObjectName(QStringLiteral("grpTapwater"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);

    // The appliance and its efficiency.
    auto *grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    groupLayout->addLayout(grid);
    rzCbxTapWtrToestel = MakeChoiceCombo(group, QStringLiteral("rzCbxTapWtrToestel"), TapwaterToestelList);
    rzCbxTapWtrToestel->setMaxVisibleItems(TapwaterOpwekkingUList.Count());
    // This caption, lblNTapwater and lblZonnCollTbv are kept as fields because their text or
    // visibility changes later. The other captions stay as they are made here.
    lblTapWtrToestel = AddLabelledRow(grid, 0, QStringLiteral("lblTapWtrToestel"),
                                      QStringLiteral("Tapwatertoestel"), rzCbxTapWtrToestel);
    edtNTapwater =
        MakeNumberEdit(group, QStringLiteral("edtNTapwater"), 3, kMinPositiveValue, kMaxNTapwater, 0.0);
    lblNTapwater = AddLabelledRow(grid, 1, QStringLiteral("lblNTapwater"),
                                  QStringLiteral("Rendement tapwatertoestel"), edtNTapwater);

    // New dwellings: comfort class, connection points and circulation pipe.
    pnlTapWN = MakePanel(group, QStringLiteral("pnlTapWN"));
    auto *wnGrid = new QGridLayout(pnlTapWN);
    wnGrid->setContentsMargins(0, 0, 0, 0);
    wnGrid->setColumnStretch(2, 1);
    rzCbxCWKlasse = MakeChoiceCombo(pnlTapWN, QStringLiteral("rzCbxCWKlasse"), TappuntAantalList);
    rzCbxCWKlasse->setMaxVisibleItems(TappuntAantalList.Count());
    edtAanrechtCnt = MakeCountEdit(pnlTapWN, QStringLiteral("edtAanrechtCnt"));
    edtBadruimteCnt = MakeCountEdit(pnlTapWN, QStringLiteral("edtBadruimteCnt"));
    edtLengteCircLeid = MakeNumberEdit(pnlTapWN, QStringLiteral("edtLengteCircLeid"), 1, kMinPositiveValue,
                                       kMaxLengteCircLeid, 0.0);
    const QList<QLabel *> captions{
        AddLabelledRow(wnGrid, 0, QStringLiteral("lblCWKlasse"), QStringLiteral("CW-klasse"), rzCbxCWKlasse),
        AddLabelledRow(wnGrid, 1, QStringLiteral("lblAanrechtCnt"),
                       QStringLiteral("Aantal aansluitpunten aanrecht"), edtAanrechtCnt),
        AddLabelledRow(wnGrid, 2, QStringLiteral("lblBadruimteCnt"),
                       QStringLiteral("Aantal aansluitpunten badruimte"), edtBadruimteCnt),
        AddLabelledRow(wnGrid, 3, QStringLiteral("lblLengteCircLeid"),
                       QStringLiteral("Lengte circulatieleiding [m]"), edtLengteCircLeid)};
    groupLayout->addWidget(pnlTapWN);

    // Existing dwellings: the sanitary appliances and the pipes.
    pnlTapWO = MakePanel(group, QStringLiteral("pnlTapWO"));
    // The layout must be on the panel before the first AddCheck, which adds to panel->layout() and
    // would otherwise meet a null pointer.
    auto *checks = new QVBoxLayout(pnlTapWO);
    checks->setContentsMargins(0, 0, 0, 0);
    rzChxKeukenBoiler =
        AddCheck(pnlTapWO, QStringLiteral("rzChxKeukenBoiler"), QStringLiteral("Keukenboiler"));
    rzChxVaatwasser = AddCheck(pnlTapWO, QStringLiteral("rzChxVaatwasser"), QStringLiteral("Vaatwasser"));
    rzChxBad = AddCheck(pnlTapWO, QStringLiteral("rzChxBad"), QStringLiteral("Bad"));
    rzChxDouche = AddCheck(pnlTapWO, QStringLiteral("rzChxDouche"), QStringLiteral("Douche"));
    rzChxWatBespDouchkop = AddCheck(pnlTapWO, QStringLiteral("rzChxWatBespDouchkop"),
                                    QStringLiteral("Waterbesparende douchekop"));
    rzChxBepLeid =
        AddCheck(pnlTapWO, QStringLiteral("rzChxBepLeid"), QStringLiteral("Beperkte leidinglengte"));
    rzChxCircLeid = AddCheck(pnlTapWO, QStringLiteral("rzChxCircLeid"), QStringLiteral("Circulatieleiding"));
    rzChxIsoCircLeid = AddCheck(pnlTapWO, QStringLiteral("rzChxIsoCircLeid"),
                                QStringLiteral("Circulatieleiding geïsoleerd"));
    groupLayout->addWidget(pnlTapWO);

    // The solar collectors.
    rzChxZonnCollectoren = MakeCheckBox(group, QStringLiteral("rzChxZonnCollectoren"),
                                        QStringLiteral("Zonnecollectoren aanwezig"));
    groupLayout->addWidget(rzChxZonnCollectoren);
    auto *collGrid = new QGridLayout;
    collGrid->setColumnStretch(3, 1);
    groupLayout->addLayout(collGrid);
    rzCbxZonnCollTbv = MakeChoiceCombo(group, QStringLiteral("rzCbxZonnCollTbv"), ZonneboilerFunctieList);
    lblZonnCollTbv = AddLabelledRow(collGrid, 0, QStringLiteral("lblZonnCollTbv"),
                                    QStringLiteral("Zonnecollectoren t.b.v."), rzCbxZonnCollTbv);
    rzCbxOrientatie = MakeChoiceCombo(group, QStringLiteral("rzCbxOrientatie"), OrientatieList);
    rzCbxOrientatie->setMaxVisibleItems(OrientatieList.Count());
    AddLabelledRow(collGrid, 1, QStringLiteral("lblOrientatie"), QStringLiteral("Orientatie"),
                   rzCbxOrientatie);
    // The two tilt controls share one place: degrees for new dwellings, classes for existing ones.
    edtHelling = MakeWholeNumberEdit(group, QStringLiteral("edtHelling"), 0, 360);
    rzCbxHelling = MakeChoiceCombo(group, QStringLiteral("rzCbxHelling"), HellingList);
    rzCbxHelling->setMaxVisibleItems(HellingList.Count());
    AddLabelledRow(collGrid, 2, QStringLiteral("lblHelling"), QStringLiteral("Hellingshoek [°]"), edtHelling);
    collGrid->addWidget(rzCbxHelling, 2, 1);
    edtOpp = MakeNumberEdit(group, QStringLiteral("edtOpp"), 1, kMinPositiveValue, kMaxOppZonnColl, 0.0);
    AddLabelledRow(collGrid, 3, QStringLiteral("lblOpp"), QStringLiteral("Oppervlakte [m2]"), edtOpp);
    // The captions passed here lie in three separate grids, and each grid sizes its first column
    // on its own. Those for orientation, tilt and area are left out, since they share a column
    // with lblZonnCollTbv.
    AlignCaptions(captions + QList<QLabel *>{lblTapWtrToestel, lblNTapwater, lblZonnCollTbv});

    // An efficiency belongs to the appliance it was entered for, so a new choice by the user
    // clears it. The reset is here and not in SetTapWaterOpw: selecting an appliance from code
    // leaves the efficiency alone.
    rzCbxTapWtrToestel->OnChange = [this] {
        SetTapWaterOpw(GetTapWaterOpw());
        edtNTapwater->SetValue(0.0);
        DataChanged();
    };
    // Setting the chosen code again runs ApplyZonnCollectoren, because the type of solar boiler
    // decides whether the area of an existing dwelling can be edited.
    rzCbxZonnCollTbv->OnChange = [this] {
        SetZonnCollTbv(GetZonnCollTbv());
        DataChanged();
    };
    connect(rzChxZonnCollectoren, &QCheckBox::clicked, this, [this] {
        ApplyZonnCollectoren();
        DataChanged();
    });
    for (TtolvernComboBox *combo : {rzCbxCWKlasse, rzCbxOrientatie, rzCbxHelling})
        combo->OnChange = [this] { DataChanged(); };
    for (QWidget *edit : {static_cast<QWidget *>(edtNTapwater), static_cast<QWidget *>(edtAanrechtCnt),
                          static_cast<QWidget *>(edtBadruimteCnt), static_cast<QWidget *>(edtLengteCircLeid),
                          static_cast<QWidget *>(edtHelling), static_cast<QWidget *>(edtOpp)})
        OnExit(edit, [this] { DataChanged(); });

    // Must follow the creation of the controls, since it uses them without null checks. Without it
    // both tilt controls, which occupy the same grid cell, would be shown, along with the panels
    // of both kinds of dwelling.
    ShowNieuwbouw(true);
    SetControls(this);
    frm_TapWaterW = this;
}

// Only the user's clicks are reported; setChecked in the setters does not emit clicked. The panel
// needs a layout beforehand.
QCheckBox *Tfrm_TapWaterW::AddCheck(QWidget *panel, const QString &name, const QString &caption)
{
    QCheckBox *check = MakeCheckBox(panel, name, caption);
    panel->layout()->addWidget(check);
    connect(check, &QCheckBox::clicked, this, [this] { DataChanged(); });
    return check;
}

// Changes the shape of the form but does not run ApplyToestel or ApplyZonnCollectoren. The caller
// therefore sets the appliance and the collectors afterwards, so that their rules are worked out
// for the new kind.
void Tfrm_TapWaterW::ShowNieuwbouw(bool nieuw)
{
    FNieuw = nieuw;
    const TStringList &tbv = nieuw ? ZonneboilerFunctieList : ZonneboilerTypeList;
    // The two kinds use different lists with their own codes, so a purpose or type has to be
    // selected after this refill.
    FillChoiceCombo(rzCbxZonnCollTbv, tbv);
    rzCbxZonnCollTbv->setMaxVisibleItems(tbv.Count());
    lblZonnCollTbv->setText(nieuw ? QStringLiteral("Zonnecollectoren t.b.v.")
                                  : QStringLiteral("Type zonneboiler"));
    lblTapWtrToestel->setText(nieuw ? QStringLiteral("Tapwatertoestel")
                                    : QStringLiteral("Hoofd tapwatertoestel"));
    pnlTapWN->setVisible(nieuw);
    pnlTapWO->setVisible(!nieuw);
    // For a new dwelling the efficiency is shown whatever the appliance; the next ApplyToestel
    // hides it again unless the code is 10 to 12.
    lblNTapwater->setVisible(nieuw);
    edtNTapwater->setVisible(nieuw);
    // Exactly one tilt control is left unhidden. The tilt getter and setter look at this state to
    // decide which of the two they use.
    edtHelling->setVisible(nieuw);
    rzCbxHelling->setVisible(!nieuw);
}

// Clearing drops the current selection, so SetTapWaterOpw has to follow. The list's order is kept:
// with codes 1, 2, 3 and zonder holding 2, the combo offers 1 and 3.
void Tfrm_TapWaterW::FillTapWaterToestelList(const TStringList &list, const QList<int> &zonder)
{
    rzCbxTapWtrToestel->clear();
    for (int i = 0; i < list.Count(); ++i)
        if (!zonder.contains(list.Code(i)))
            rzCbxTapWtrToestel->addItem(list.Strings(i), list.Code(i));
}

// The second argument depends on FNieuw, 13 for new and 22 for existing dwellings, so the kind has
// to be set before this is read.
int Tfrm_TapWaterW::GetTapWaterOpw() const
{
    return ChoiceCode(rzCbxTapWtrToestel, FNieuw ? 13 : 22);
}

void Tfrm_TapWaterW::SetTapWaterOpw(int value)
{
    SelectChoiceCode(rzCbxTapWtrToestel, value);
    ApplyToestel(value);
}

// Works out the dependent controls afresh from the code and the flags, so it can be repeated
// freely. With an editable appliance and no delivery set, code 11 shows the efficiency, locks the
// comfort class and opens the pipe length; code 9 hides the efficiency, locks the class and sets
// the length to 0.
void Tfrm_TapWaterW::ApplyToestel(int value)
{
    const bool anders = IsAndersToestel(value);
    lblNTapwater->setVisible(anders);
    edtNTapwater->setVisible(anders);
    SetEditable(*this, rzCbxCWKlasse, !CWKlasseVast(value) && !FAfleverset);
    // A read-only appliance, whether through the delivery set or a read-only form, also locks the
    // pipe length. This is why SetAfleversetState updates the combo before calling this method.
    const bool circLeiding = HeeftCircLeiding(value) && !rzCbxTapWtrToestel->GetReadOnly();
    // Removes a length left from an earlier appliance, which the getter would otherwise still
    // return. When only the read-only state blocks editing, the length is kept.
    if (!HeeftCircLeiding(value))
        edtLengteCircLeid->SetValue(0.0);
    SetEditable(*this, edtLengteCircLeid, circLeiding);
}

double Tfrm_TapWaterW::GetNTapToestel() const
{
    return edtNTapwater->GetValue();
}

void Tfrm_TapWaterW::SetNTapToestel(double value)
{
    edtNTapwater->SetValue(value);
}

int Tfrm_TapWaterW::GetCWKlasse() const
{
    return ChoiceCode(rzCbxCWKlasse, 2);
}

void Tfrm_TapWaterW::SetCWKlasse(int value)
{
    SelectChoiceCode(rzCbxCWKlasse, value);
}

int Tfrm_TapWaterW::GetAanrechtCnt() const
{
    return edtAanrechtCnt->GetValue();
}

void Tfrm_TapWaterW::SetAanrechtCnt(int value)
{
    edtAanrechtCnt->SetValue(value);
}

int Tfrm_TapWaterW::GetBadruimteCnt() const
{
    return edtBadruimteCnt->GetValue();
}

void Tfrm_TapWaterW::SetBadruimteCnt(int value)
{
    edtBadruimteCnt->SetValue(value);
}

double Tfrm_TapWaterW::GetLengteCircLeid() const
{
    return edtLengteCircLeid->GetValue();
}

void Tfrm_TapWaterW::SetLengteCircLeid(double value)
{
    // A value of 0 still passes, so a locked field can be cleared. After selecting code 9, a
    // stored length of 12.5 is dropped and the field stays at 0.
    if (edtLengteCircLeid->GetReadOnly() && value > 0.0)
        return;
    edtLengteCircLeid->SetValue(value);
}

void Tfrm_TapWaterW::SetAfleversetState(bool value)
{
    // Stored ahead of the early return, so the flag is right for a later ApplyToestel even when
    // the form is read-only now.
    FAfleverset = value;
    if (value)
        edtLengteCircLeid->SetValue(0.0);
    // In a read-only form the length has been cleared by now, but no control may become editable,
    // so the rest is skipped.
    if (GetAlleenLezen())
        return;
    SetEditable(*this, rzCbxTapWtrToestel, !value);
    // Without the delivery set the appliance's own rules hold again.
    ApplyToestel(GetTapWaterOpw());
}

bool Tfrm_TapWaterW::GetZonnCollectoren() const
{
    return rzChxZonnCollectoren->isChecked();
}

// setChecked does not emit clicked, so the dependent controls have to be updated explicitly.
void Tfrm_TapWaterW::SetZonnCollectoren(bool value)
{
    rzChxZonnCollectoren->setChecked(value);
    ApplyZonnCollectoren();
}

// Only the editing state changes: orientation, tilt and area keep their values when the collectors
// are switched off, and come back with them.
void Tfrm_TapWaterW::ApplyZonnCollectoren()
{
    const bool aanwezig = rzChxZonnCollectoren->isChecked();
    for (TtolvernComboBox *combo : {rzCbxZonnCollTbv, rzCbxOrientatie, rzCbxHelling})
        SetEditable(*this, combo, aanwezig);
    SetEditable(*this, edtHelling, aanwezig);
    // With collectors present, a new dwelling can enter the area for any purpose. An existing one
    // can do so with type 10, while type 3, for instance, leaves it read-only.
    SetEditable(*this, edtOpp, aanwezig && (FNieuw || GetZonnCollTbv() == kCollectieveZonneboiler));
}

int Tfrm_TapWaterW::GetZonnCollTbv() const
{
    return ChoiceCode(rzCbxZonnCollTbv, 0);
}

void Tfrm_TapWaterW::SetZonnCollTbv(int value)
{
    SelectChoiceCode(rzCbxZonnCollTbv, value);
    ApplyZonnCollectoren();
}

double Tfrm_TapWaterW::GetOppZonnColl() const
{
    return edtOpp->GetValue();
}

void Tfrm_TapWaterW::SetOppZonnColl(double value)
{
    edtOpp->SetValue(value);
}

int Tfrm_TapWaterW::GetOrientatie() const
{
    return ChoiceCode(rzCbxOrientatie, 0);
}

void Tfrm_TapWaterW::SetOrientatie(int value)
{
    SelectChoiceCode(rzCbxOrientatie, value);
}

int Tfrm_TapWaterW::GetHellingZonnColl() const
{
    // isHidden reports the control's own setting, whereas isVisible is also false while the form
    // itself is not on screen. The right tilt can thus be read before the form is shown.
    if (!rzCbxHelling->isHidden())
        return ChoiceCode(rzCbxHelling, 0);
    return edtHelling->isHidden() ? 0 : edtHelling->GetValue();
}

// The same number means degrees for a new dwelling and a class code for an existing one, so
// ShowNieuwbouw must come before this call.
void Tfrm_TapWaterW::SetHellingZonnColl(int value)
{
    if (!rzCbxHelling->isHidden())
        SelectChoiceCode(rzCbxHelling, value);
    else
        edtHelling->SetValue(value);
}

bool Tfrm_TapWaterW::GetKeukenBoiler() const
{
    return rzChxKeukenBoiler->isChecked();
}

void Tfrm_TapWaterW::SetKeukenBoiler(bool value)
{
    rzChxKeukenBoiler->setChecked(value);
}

bool Tfrm_TapWaterW::GetVaatwasser() const
{
    return rzChxVaatwasser->isChecked();
}

void Tfrm_TapWaterW::SetVaatwasser(bool value)
{
    rzChxVaatwasser->setChecked(value);
}

bool Tfrm_TapWaterW::GetBad() const
{
    return rzChxBad->isChecked();
}

void Tfrm_TapWaterW::SetBad(bool value)
{
    rzChxBad->setChecked(value);
}

bool Tfrm_TapWaterW::GetDouche() const
{
    return rzChxDouche->isChecked();
}

void Tfrm_TapWaterW::SetDouche(bool value)
{
    rzChxDouche->setChecked(value);
}

bool Tfrm_TapWaterW::GetBepLeid() const
{
    return rzChxBepLeid->isChecked();
}

void Tfrm_TapWaterW::SetBepLeid(bool value)
{
    rzChxBepLeid->setChecked(value);
}

bool Tfrm_TapWaterW::GetWatBespDouchkop() const
{
    return rzChxWatBespDouchkop->isChecked();
}

void Tfrm_TapWaterW::SetWatBespDouchkop(bool value)
{
    rzChxWatBespDouchkop->setChecked(value);
}

bool Tfrm_TapWaterW::GetCircLeid() const
{
    return rzChxCircLeid->isChecked();
}

// Separate from the pipe length of new dwellings: neither this check nor SetLengteCircLeid changes
// the other.
void Tfrm_TapWaterW::SetCircLeid(bool value)
{
    rzChxCircLeid->setChecked(value);
}

bool Tfrm_TapWaterW::GetIsoCircLeid() const
{
    return rzChxIsoCircLeid->isChecked();
}

// Does not look at rzChxCircLeid, so insulation can be checked while the circulation pipe is not.
// Code that needs the two to agree must see to it itself.
void Tfrm_TapWaterW::SetIsoCircLeid(bool value)
{
    rzChxIsoCircLeid->setChecked(value);
}
