// VdFEnWijkEpl.cpp
#include "energy/VdFEnWijkEpl.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds a form with one row per energy carrier, a combo of supplies beside an edit for the
// C-factor, and ties both to shared TCFactor objects. SetFactor() brings an object to the screen
// and GetFactor() brings the screen back to the object; the public getters and setters just pick
// the row. A user's choice runs through the same setter as a value set by code, and then reports
// through CompChanged(). Being a QPointer, this variable turns null by itself when the form is
// destroyed, so no destructor is needed.
QPointer<Tfrm_EnWijkEpl> frm_EnWijkEpl;

namespace {

constexpr int kMaxCFactor = 99;
constexpr int kComboWidth = 330;
constexpr int kEditWidth = 50;

} // namespace

Tfrm_EnWijkEpl::Tfrm_EnWijkEpl(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_EnWijkEpl"));
    auto *outer = new QVBoxLayout(this);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlEPL"));
    outer->addWidget(panel);
    outer->addStretch(1);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    FGroup = new TtolvernGroupBox(QStringLiteral("EPL"), panel);
    FGroup->setObjectName(QStringLiteral("grpEPL"));
    panelLayout->addWidget(FGroup);
    auto *grid = new QGridLayout(FGroup);
    grid->setColumnStretch(4, 1);

    // The group's grid has to exist before these calls, because AddRow() places its widgets in it.
    // The returned pairs are temporary; the fields keep the pointers.
    TRow el = AddRow(0, QStringLiteral("C-factoren elektriciteit"), QStringLiteral("rzCbxElekt"),
                     QStringLiteral("edtCFacAndersEl"), ElektriciteitOpwekkingList);
    TRow gas = AddRow(1, QStringLiteral("C-factoren gas"), QStringLiteral("rzCbxGas"),
                      QStringLiteral("edtCFacAndersGas"), GasOpwekkingList);
    TRow warm = AddRow(2, QStringLiteral("C-factoren warmte"), QStringLiteral("rzCbxWarmte"),
                       QStringLiteral("edtCFacAndersWarm"), WarmteOpwekkingList);
    FCbxElekt = el.Combo;
    FEdtEl = el.Edit;
    FCbxGas = gas.Combo;
    FEdtGas = gas.Edit;
    FCbxWarmte = warm.Combo;
    FEdtWarm = warm.Edit;

    // A new choice shows the factor of the chosen supply (and unlocks the edit for "anders").
    FCbxElekt->OnChange = [this] {
        // The combo already shows this object; the setter is called for its effect on the edit,
        // which must show the new factor before the change is reported.
        SetCFacEl(SelectedObject(FCbxElekt));
        CompChanged();
    };
    FCbxGas->OnChange = [this] {
        SetCFacGas(SelectedObject(FCbxGas));
        CompChanged();
    };
    FCbxWarmte->OnChange = [this] {
        SetCFacWarmte(SelectedObject(FCbxWarmte));
        CompChanged();
    };

    SetControls(this);
    frm_EnWijkEpl = this;
}

Tfrm_EnWijkEpl::TRow Tfrm_EnWijkEpl::AddRow(int row, const QString &caption, const QString &comboName,
                                            const QString &editName, const TStringList &list)
{
    TRow result;
    result.Combo = new TtolvernComboBox(FGroup);
    result.Combo->setObjectName(comboName);
    result.Combo->setEditable(false);
    result.Combo->setMinimumWidth(ConvertPixels(kComboWidth));
    FillObjectCombo(result.Combo, list);
    // The whole list shows without scrolling.
    result.Combo->setMaxVisibleItems(list.Count());
    // Qt selects the first item when an empty combo is filled, so this must follow the filling.
    // The row then starts without a supply, which is also why its edit starts disabled.
    result.Combo->setCurrentIndex(-1);

    result.Edit = new TTolvernIntegerEdit(FGroup);
    result.Edit->setObjectName(editName);
    result.Edit->SetMinValue(0);
    result.Edit->SetMaxValue(kMaxCFactor);
    result.Edit->SetEmptyValue(0);
    result.Edit->SetAlignment(taRightJustify);
    result.Edit->setFixedWidth(ConvertPixels(kEditWidth));
    result.Edit->setEnabled(false);
    TTolvernIntegerEdit *edit = result.Edit;
    // Qt also emits editingFinished when the user leaves the edit without typing, so the modified
    // flag filters out those cases. Clearing it first means that Enter followed by leaving the
    // edit reports one change, not two. The edit is captured by value because the row is a local.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
        if (edit->isModified()) {
            edit->setModified(false);
            CompChanged();
        }
    });

    auto *label = new QLabel(caption, FGroup);
    // Drops the five characters "rzCbx", so "rzCbxElekt" gives "lblElekt".
    label->setObjectName(QStringLiteral("lbl") + comboName.mid(5));
    label->setBuddy(result.Combo);
    auto *factorLabel = new QLabel(QStringLiteral("C-factor"), FGroup);
    factorLabel->setObjectName(QStringLiteral("lblCFac") + editName.mid(11));
    factorLabel->setBuddy(result.Edit);

    // The unchecked cast relies on the constructor having given the group a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(FGroup->layout());
    grid->addWidget(label, row, 0);
    grid->addWidget(result.Combo, row, 1);
    grid->addWidget(factorLabel, row, 2);
    grid->addWidget(result.Edit, row, 3);
    return result;
}

TCFactor *Tfrm_EnWijkEpl::SelectedObject(const TtolvernComboBox *combo)
{
    // The combos hold the factor objects of the supply lists, which hand them out for changing.
    return static_cast<TCFactor *>(const_cast<void *>(ComboObject(combo)));
}

// An object with id 0 and factor 39 shows 39 in an enabled edit; with another id it shows 39 in a
// disabled one. A null value, or a combo left without a selection, shows 0 and locks the edit.
void Tfrm_EnWijkEpl::SetFactor(const TRow &row, TCFactor *value)
{
    SelectComboObject(row.Combo, value);
    if (row.Combo->currentIndex() < 0 || !value) {
        row.Edit->SetValue(0);
        row.Edit->setEnabled(false);
        return;
    }
    row.Edit->SetValue(value->GetCFactor());
    // A factor filled in by code must not count as typing, or leaving the edit would report a
    // change.
    row.Edit->setModified(false);
    row.Edit->setEnabled(value->GetId() == 0);
}

// Reading has a side effect: for id 0 the number in the edit is written into the supply list's own
// object, so other holders of that object see it too. Until this runs, a typed factor exists only
// in the edit.
TCFactor *Tfrm_EnWijkEpl::GetFactor(const TRow &row)
{
    TCFactor *factor = SelectedObject(row.Combo);
    if (!factor)
        return nullptr;
    // Only the user-defined supply takes the typed value; the others keep their fixed factor.
    if (factor->GetId() == 0)
        factor->SetCFactor(row.Edit->GetValue());
    return factor;
}

TCFactor *Tfrm_EnWijkEpl::GetCFacEl()
{
    return GetFactor({FCbxElekt, FEdtEl});
}
void Tfrm_EnWijkEpl::SetCFacEl(TCFactor *value)
{
    SetFactor({FCbxElekt, FEdtEl}, value);
}
TCFactor *Tfrm_EnWijkEpl::GetCFacGas()
{
    return GetFactor({FCbxGas, FEdtGas});
}
void Tfrm_EnWijkEpl::SetCFacGas(TCFactor *value)
{
    SetFactor({FCbxGas, FEdtGas}, value);
}
TCFactor *Tfrm_EnWijkEpl::GetCFacWarmte()
{
    return GetFactor({FCbxWarmte, FEdtWarm});
}
void Tfrm_EnWijkEpl::SetCFacWarmte(TCFactor *value)
{
    SetFactor({FCbxWarmte, FEdtWarm}, value);
}

void Tfrm_EnWijkEpl::CompChanged()
{
    DataChanged();
}
