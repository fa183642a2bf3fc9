// VdFMobWijk.cpp
#include "modules/VdFMobWijk.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "modules/VdMobCombo.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

// Builds a form of nine answer combos and one whole-number distance, and passes user changes on
// through DataChanged. The constructor takes the group and grid from MakeMobFrame first, because
// AddCombo places each row in them. Answers travel as integer codes: the setters go through
// SetAnswer and the getters through SelectedAnswer, so the controls hold the only copy of the
// values. On a resize LayoutControls fits the combos collected in FCombos as one set. The global
// is a QPointer, which turns null by itself when the form is destroyed, so no destructor has to
// clear it.
QPointer<Tfrm_MobWijk> frm_MobWijk;

namespace {

// Both this width and the margin of 30 go through ConvertPixels before use, so they are not device
// pixels.
constexpr int kMaxComboWidth = 275;
constexpr int kMaxAfstMiddSchool = 99;

} // namespace

Tfrm_MobWijk::Tfrm_MobWijk(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_MobWijk"));
    const TMobFrame frame = MakeMobFrame(this);
    FGroup = frame.Group;
    FGrid = frame.Grid;

    FDertigKM = AddCombo(QStringLiteral("cbxDertigKM"), QStringLiteral("30 km zone"), Zone30List);
    FFietsSit = AddCombo(QStringLiteral("cbxFietsSit"), QStringLiteral("Fietssituatie"), FietsSituatieList);
    FAfstHalte = AddCombo(QStringLiteral("cbxAfstHalte"),
                          QStringLiteral("Gem. afstand bus-, tram- of metrohalte"), Afstand100m300mList);
    FAfstNS =
        AddCombo(QStringLiteral("cbxAfstNS"), QStringLiteral("Gem. afstand NS station"), Afstand1km5kmList);
    FAfstDagBood = AddCombo(QStringLiteral("cbxAfstDagBood"),
                            QStringLiteral("Gem. afstand dagelijkse boodschappen"), Afstand1km2kmList);
    FAfstWeekBood =
        AddCombo(QStringLiteral("cbxAfstWeekBood"),
                 QStringLiteral("Gem. afstand winkels wekelijkse boodschappen "), Afstand5km10kmList);
    FAfstNonFood = AddCombo(QStringLiteral("cbxAfstNonFood"), QStringLiteral("Gem. afstand winkels non-food"),
                            Afstand5km10kmList);
    FAfstBasis = AddCombo(QStringLiteral("cbxAfstBasis"), QStringLiteral("Gem. afstand basisschool"),
                          Afstand1kmWijkList);
    FPercGroen =
        AddCombo(QStringLiteral("cbxPercGroen"), QStringLiteral("% groen en water"), Percentage10_20List);

    // Made before its label, because MakeLabel takes the edit as an argument.
    FAfstMiddSchool = new TTolvernIntegerEdit(FGroup);
    FAfstMiddSchool->setObjectName(QStringLiteral("edtAfstMiddSchool"));
    FAfstMiddSchool->SetMinValue(0);
    FAfstMiddSchool->SetMaxValue(kMaxAfstMiddSchool);
    // The empty value equals the minimum, so an edit left blank and an entered 0 both read as 0
    // and callers cannot tell them apart.
    FAfstMiddSchool->SetEmptyValue(0);
    FAfstMiddSchool->SetEmptyString(QString());
    // Read once, before the label is added, because adding the label makes the grid grow. With
    // nine rows present this gives 9 and label and edit share row 9; a second rowCount() for the
    // edit would give 10 and put it one row lower.
    const int row = FGrid->rowCount();
    FGrid->addWidget(MakeLabel(FGroup, QStringLiteral("lblAfstMiddSchool"),
                               QStringLiteral("Gem. afstand middelbare onderwijsinstelling [km]"),
                               FAfstMiddSchool),
                     row, 0);
    FGrid->addWidget(FAfstMiddSchool, row, 1, Qt::AlignLeft);
    // Qt emits editingFinished both on Enter and when the focus leaves, even if nothing was typed.
    // The modified flag is set by typing and not by filling in text from code, so only a user's
    // edit counts as a change. Clearing the flag before DataChanged makes Enter followed by Tab
    // report once, and keeps a focus change during the recalculation from reporting again.
    connect(FAfstMiddSchool, &QLineEdit::editingFinished, this, [this] {
        if (FAfstMiddSchool->isModified()) {
            FAfstMiddSchool->setModified(false);
            DataChanged();
        }
    });

    AddOpmerking(frame, ConvertPixels(30),
                 QStringLiteral("Bovenstaande invoervelden hebben geen invloed op de berekening "
                                "op wijkniveau. Op wijkniveau wordt geen index berekend voor "
                                "mobiliteit."),
                 FOpmerkingLabel, FOpmerkingText);

    // Comes after the rows, the edit and the remark have been made; a control created below this
    // call would not exist yet when it runs.
    SetControls(this);
    frm_MobWijk = this;
}

// Uses FGroup and FGrid, so both must be set before the first call. The combo also joins FCombos,
// which is how LayoutControls finds it; a combo made in another way would keep its own width.
TtolvernComboBox *Tfrm_MobWijk::AddCombo(const QString &name, const QString &caption, const TStringList &list)
{
    TtolvernComboBox *combo = AddAnswerRow(FGroup, FGrid, name, caption, list);
    // The hint is refreshed before DataChanged, so it already matches the new answer when the
    // change is handled.
    combo->OnChange = [this, combo] {
        combo->setToolTip(combo->currentText());
        DataChanged();
    };
    FCombos.append(combo);
    return combo;
}

// Sets the hint here as well as in the OnChange handler, so that it is right after filling the
// form from code, whether or not that raises OnChange.
void Tfrm_MobWijk::SetAnswer(TtolvernComboBox *combo, int value)
{
    SelectChoiceCode(combo, value);
    combo->setToolTip(combo->currentText());
}

int Tfrm_MobWijk::GetDertigKM() const
{
    return SelectedAnswer(FDertigKM);
}
void Tfrm_MobWijk::SetDertigKM(int value)
{
    SetAnswer(FDertigKM, value);
}
int Tfrm_MobWijk::GetFietsSit() const
{
    return SelectedAnswer(FFietsSit);
}
void Tfrm_MobWijk::SetFietsSit(int value)
{
    SetAnswer(FFietsSit, value);
}
int Tfrm_MobWijk::GetAfstHalte() const
{
    return SelectedAnswer(FAfstHalte);
}
void Tfrm_MobWijk::SetAfstHalte(int value)
{
    SetAnswer(FAfstHalte, value);
}
int Tfrm_MobWijk::GetAfstNS() const
{
    return SelectedAnswer(FAfstNS);
}
void Tfrm_MobWijk::SetAfstNS(int value)
{
    SetAnswer(FAfstNS, value);
}
int Tfrm_MobWijk::GetAfstDagBood() const
{
    return SelectedAnswer(FAfstDagBood);
}
void Tfrm_MobWijk::SetAfstDagBood(int value)
{
    SetAnswer(FAfstDagBood, value);
}
int Tfrm_MobWijk::GetAfstWeekBood() const
{
    return SelectedAnswer(FAfstWeekBood);
}
void Tfrm_MobWijk::SetAfstWeekBood(int value)
{
    SetAnswer(FAfstWeekBood, value);
}
int Tfrm_MobWijk::GetAfstNonFood() const
{
    return SelectedAnswer(FAfstNonFood);
}
void Tfrm_MobWijk::SetAfstNonFood(int value)
{
    SetAnswer(FAfstNonFood, value);
}
int Tfrm_MobWijk::GetAfstBasis() const
{
    return SelectedAnswer(FAfstBasis);
}
void Tfrm_MobWijk::SetAfstBasis(int value)
{
    SetAnswer(FAfstBasis, value);
}
int Tfrm_MobWijk::GetPercGroen() const
{
    return SelectedAnswer(FPercGroen);
}
void Tfrm_MobWijk::SetPercGroen(int value)
{
    SetAnswer(FPercGroen, value);
}
int Tfrm_MobWijk::GetAfstMiddSchool()
{
    return FAfstMiddSchool->GetValue();
}
void Tfrm_MobWijk::SetAfstMiddSchool(int value)
{
    FAfstMiddSchool->SetValue(value);
}

void Tfrm_MobWijk::resizeEvent(QResizeEvent *event)
{
    TBaseForm::resizeEvent(event);
    LayoutControls();
}

// The first combo's x serves as the left edge for the whole column. A width of zero or less leaves
// the remark as it was. Otherwise the remark may reach the combos' right edge: with a left edge of
// 250 and a width of 275 its maximum becomes 525.
void Tfrm_MobWijk::LayoutControls()
{
    const int comboLeft = FDertigKM->x();
    const int width =
        FitAnswerCombos(FGroup, comboLeft, ConvertPixels(30), ConvertPixels(kMaxComboWidth), FCombos);
    if (width <= 0)
        return;
    FOpmerkingText->setMaximumWidth(comboLeft + width);
}
