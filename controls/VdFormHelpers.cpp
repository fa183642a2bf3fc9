// VdFormHelpers.cpp
#include "controls/VdFormHelpers.h"

#include "controls/BaseForm.h"
#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdStringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>

// Builds the controls of input forms and links them to data and events. The Make functions hand
// each new control to its Qt parent, which then owns it. The combo functions keep a code or an
// object's address as item data next to the text, so a selection is read back from that data and
// not from its wording or position. The functions that enable controls combine a caller's rule
// with the form's read-only state, and focus loss reaches a form's handler through an event
// filter.
QWidget *MakePanel(QWidget *parent, const QString &name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

TtolvernComboBox *MakeChoiceCombo(QWidget *parent, const QString &name, const TStringList &list)
{
    auto *combo = new TtolvernComboBox(parent);
    combo->setObjectName(name);
    FillChoiceCombo(combo, list);
    return combo;
}

QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &caption)
{
    auto *check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QLabel *MakeHeading(QWidget *parent, const QString &name, const QString &caption)
{
    QLabel *label = MakeLabel(parent, name, caption, nullptr);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *AddLabelledRow(QGridLayout *grid, int row, const QString &labelName, const QString &caption,
                       QWidget *control)
{
    // The label's parent is the widget that the grid is installed on, so the grid should be set on
    // its form or panel before rows are added.
    QLabel *label = MakeLabel(grid->parentWidget(), labelName, caption, control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return label;
}

void AlignCaptions(const QList<QLabel *> &captions)
{
    // The widest caption sets the minimum for all: preferred widths of 60, 85 and 72 give 85 for
    // each. An empty list changes nothing.
    int width = 0;
    for (const QLabel *caption : captions)
        width = std::max(width, caption->sizeHint().width());
    for (QLabel *caption : captions)
        caption->setMinimumWidth(width);
}

TTolvernDoubleEdit *MakeNumberEdit(QWidget *parent, const QString &name, int decimals, double minValue,
                                   double maxValue, double emptyValue)
{
    auto *edit = new TTolvernDoubleEdit(parent);
    edit->setObjectName(name);
    edit->SetNumberOfDecimals(decimals);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetEmptyValue(emptyValue);
    edit->setMaximumWidth(100);
    // Comes after the decimals, limits and empty value, so that Loaded() finds them already set.
    edit->Loaded();
    return edit;
}

TTolvernIntegerEdit *MakeWholeNumberEdit(QWidget *parent, const QString &name, int minValue, int maxValue)
{
    auto *edit = new TTolvernIntegerEdit(parent);
    edit->setObjectName(name);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->setMaximumWidth(100);
    edit->Loaded();
    return edit;
}

void SetEditable(const TBaseForm &form, TtolvernComboBox *combo, bool editable)
{
    // The form's state wins: with editable true and GetAlleenLezen() true, the combo still becomes
    // read-only. Call this again when either of the two changes, because the outcome is not kept
    // up to date by itself.
    combo->SetReadOnly(!editable || form.GetAlleenLezen());
}

void SetEditable(const TBaseForm &form, TValidateEdit *edit, bool editable)
{
    edit->SetReadOnly(!editable || form.GetAlleenLezen());
}

void SetEnabled(const TBaseForm &form, QWidget *control, bool enabled)
{
    control->setEnabled(enabled && !form.GetAlleenLezen());
}

void FillChoiceCombo(QComboBox *combo, const TStringList &list)
{
    combo->clear();
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i), list.Code(i));
}

void SelectChoiceCode(QComboBox *combo, int code)
{
    // findData gives -1 for an unknown code, and setting index -1 clears the selection. When a
    // code occurs twice, the first item is selected.
    combo->setCurrentIndex(combo->findData(code));
}

int ChoiceCode(const QComboBox *combo, int fallback)
{
    const QVariant data = combo->currentData();
    // Testing the variant for validity, rather than the number for zero, lets 0 be a real code
    // while no selection still gives the fallback.
    return data.isValid() ? data.toInt() : fallback;
}

void FillObjectCombo(QComboBox *combo, const TStringList &list)
{
    combo->clear();
    // The item holds the bare address as an integer and does not own the object, so the object
    // must stay alive as long as ComboObject's answer is used.
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i),
                       QVariant::fromValue(reinterpret_cast<quintptr>(list.ObjectPointer(i))));
}

void SelectComboObject(QComboBox *combo, const void *object)
{
    int index = -1;
    // A null object skips the search, so it clears the selection even if an item carries a null
    // address.
    for (int i = 0; object && i < combo->count(); ++i)
        if (combo->itemData(i).value<quintptr>() == reinterpret_cast<quintptr>(object)) {
            index = i;
            break;
        }
    combo->setCurrentIndex(index);
}

const void *ComboObject(const QComboBox *combo)
{
    const int index = combo->currentIndex();
    return index < 0 ? nullptr : reinterpret_cast<const void *>(combo->itemData(index).value<quintptr>());
}

QString ProfileWarningText()
{
    return QStringLiteral(
        "* Let op! Voor een MIG-berekening worden deze invoervelden op de achtergrond op een "
        "standaard gebruikersprofiel gezet. Zie voor dit standaardgebruikersprofiel de Help "
        "(F1).");
}

QString ProfileStarCaption(const QString &caption, bool warningShown)
{
    return warningShown ? caption + QStringLiteral(" *") : caption;
}

void ShowProfileWarning(QLabel *label, bool shown)
{
    label->setText(ProfileWarningText());
    label->setVisible(shown);
}

TExitWatcher::TExitWatcher(QWidget *control, std::function<void()> onExit)
    : QObject(control), FOnExit(std::move(onExit))
{
    // The control is also the watcher's parent, so the filter lasts exactly as long as the control
    // unless someone deletes it earlier.
    control->installEventFilter(this);
}

bool TExitWatcher::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the control handles the event itself, so the handler sees the control
    // as it was before its own focus-out work. Qt also sends FocusOut when the window loses
    // activation, so the handler can run without a move to another control.
    if (event->type() == QEvent::FocusOut && FOnExit)
        FOnExit();
    return QObject::eventFilter(watched, event);
}

void OnExit(QWidget *control, std::function<void()> onExit)
{
    // Every call adds a watcher and replaces none: two calls on one control run both handlers.
    new TExitWatcher(control, std::move(onExit));
}
