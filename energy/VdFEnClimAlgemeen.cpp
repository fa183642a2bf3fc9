// VdFEnClimAlgemeen.cpp
#include "energy/VdFEnClimAlgemeen.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/VdFormHelpers.h"
#include "core/VdStringList.h"
#include "energy/VdFEnNdistrSys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

// Supplies what the climate forms have in common: a helper that fills a grid row by row, and a
// base class for heat recovery and the distribution inputs. The helper keeps one running row
// index, so the order of the add calls is the order on screen. The base class keeps its own copy
// of the distribution inputs, writes to both copy and dialog, and reads from the dialog while that
// exists. An OK in the dialog ends in the virtual Changed, so a derived form decides which events
// follow.
QLabel *TEnFormRows::Add(const QString &labelName, const QString &caption, QWidget *control, QWidget *extra)
{
    QLabel *label = MakeLabel(FParent, labelName, caption, control);
    Add(label, control, extra);
    return label;
}

void TEnFormRows::Add(QLabel *label, QWidget *control, QWidget *extra)
{
    FGrid->addWidget(label, FRow, 0);
    // The kind of extra decides its place: a push button shares column 1 with the control, another
    // widget gets column 2, and null leaves that column empty.
    if (qobject_cast<QPushButton *>(extra)) {
        // A button works on the edit in front of it.
        auto *box = new QHBoxLayout;
        box->addWidget(control);
        box->addWidget(extra);
        box->addStretch(1);
        FGrid->addLayout(box, FRow, 1);
    } else {
        FGrid->addWidget(control, FRow, 1);
        if (extra)
            FGrid->addWidget(extra, FRow, 2);
    }
    ++FRow;
}

void TEnFormRows::AddWide(QWidget *control)
{
    // Spans columns 0 to 2, the ones the ordinary rows use.
    FGrid->addWidget(control, FRow++, 0, 1, 3);
}

TEnClimateForm::TEnClimateForm(QWidget *parent) : TBaseForm(parent) {}

void TEnClimateForm::Changed()
{
    DataChanged();
}

TNsysLeidingen TEnClimateForm::GetNsysLeidingen() const
{
    // The dialog comes first because its inputs can be edited there; the own copy holds only what
    // was last set through this form.
    return frm_NdistrSys ? frm_NdistrSys->GetLeidingen() : FNsysLeidingen;
}

void TEnClimateForm::SetNsysLeidingen(const TNsysLeidingen &value)
{
    FNsysLeidingen = value;
    if (frm_NdistrSys)
        frm_NdistrSys->SetLeidingen(value);
}

bool TEnClimateForm::GetNsysMethodForfaitair() const
{
    return frm_NdistrSys ? frm_NdistrSys->GetNsysMethodForfaitair() : FNsysMethodForfaitair;
}

void TEnClimateForm::SetNsysMethodForfaitair(bool value)
{
    FNsysMethodForfaitair = value;
    if (frm_NdistrSys)
        frm_NdistrSys->SetNsysMethodForfaitair(value);
}

// For `anders` the edit is cleared to 0, so a stored efficiency has to be set after this call. The
// test on `anders` precedes the table: with anders = 5, value 5 gives an editable 0 and not 0.75.
void TEnClimateForm::SelectWtw(TtolvernComboBox *combo, TTolvernDoubleEdit *rendement, int value, int anders)
{
    SelectChoiceCode(combo, value);
    SetEditable(*this, rendement, value == anders);
    double vast = 0.0;
    if (value != anders) {
        switch (value) {
        case 1:
            vast = 0.65;
            break;
        case 2:
        case 3:
            vast = 0.6;
            break;
        case 4:
            vast = 0.7;
            break;
        case 5:
            vast = 0.75;
            break;
        default:
            break;
        }
    }
    rendement->SetValue(vast);
}

void TEnClimateForm::OpenNdistrSys(bool distrReadOnly)
{
    Tfrm_NdistrSys *dialog = frm_NdistrSys;
    // Without a dialog, or when it is left other than by OK, nothing is reported as changed.
    if (!dialog)
        return;
    dialog->SetHelpContext(FNsysHelpContext);
    if (dialog->Execute(GetAlleenLezen(), distrReadOnly) == TModalRun::mrOk)
        Changed();
}

TtolvernComboBox *TEnClimateForm::MakeListCombo(QWidget *parent, const QString &name, const TStringList &list)
{
    TtolvernComboBox *combo = MakeChoiceCombo(parent, name, list);
    combo->setMaxVisibleItems(list.Count());
    return combo;
}

QPushButton *TEnClimateForm::MakeDotsButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setFixedWidth(32);
    return button;
}

void TEnClimateForm::ShowCalculatedValue(TTolvernDoubleEdit *edit, double value)
{
    // A read-only edit takes the value without the check on its text.
    if (edit->GetReadOnly() || edit->IsValid(edit->text()))
        edit->SetValue(value);
}
