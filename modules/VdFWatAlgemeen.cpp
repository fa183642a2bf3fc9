// VdFWatAlgemeen.cpp
#include "modules/VdFWatAlgemeen.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "core/VdStringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QWidget>

// Creates named controls for forms and ties list codes to combo items. FillWatChoiceCombo stores
// each code as item data, which SelectWatChoiceCode searches and WatChoiceCode reads back, so the
// last two work only on combos filled that way. Every control made here belongs to the parent
// passed in, which deletes it. OnWatExit attaches an event filter that runs a handler when a
// control loses the focus.
TtolvernComboBox *MakeWatCombo(QWidget *parent, const QString &name, const TStringList &list)
{
    auto *combo = new TtolvernComboBox(parent);
    combo->setObjectName(name);
    FillWatChoiceCombo(combo, list);
    return combo;
}

QCheckBox *MakeWatCheck(QWidget *parent, const QString &name, const QString &caption)
{
    auto *check = new QCheckBox(caption, parent);
    check->setObjectName(name);
    return check;
}

QLabel *MakeWatLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

TTolvernDoubleEdit *MakeWatEdit(QWidget *parent, const QString &name, int decimals, double minValue,
                                double maxValue, double emptyValue)
{
    auto *edit = new TTolvernDoubleEdit(parent);
    edit->setObjectName(name);
    edit->SetNumberOfDecimals(decimals);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetEmptyValue(emptyValue);
    edit->setMaximumWidth(100);
    // Loaded() follows the decimals, limits and empty value, so it runs with the final settings.
    edit->Loaded();
    return edit;
}

TTolvernIntegerEdit *MakeWatIntegerEdit(QWidget *parent, const QString &name, int minValue, int maxValue,
                                        int emptyValue)
{
    auto *edit = new TTolvernIntegerEdit(parent);
    edit->setObjectName(name);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetEmptyValue(emptyValue);
    edit->setMaximumWidth(100);
    edit->Loaded();
    return edit;
}

// Clearing first lets a combo be refilled without doubling its items, but it also drops the
// selection, so select a code after filling.
void FillWatChoiceCombo(QComboBox *combo, const TStringList &list)
{
    combo->clear();
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i), list.Code(i));
}

// findData returns -1 for an unknown code, and index -1 clears the selection. With codes 1, 2 and
// 3, asking for 7 leaves nothing selected; a code that occurs twice selects its first item.
void SelectWatChoiceCode(QComboBox *combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

// Without a selection currentData() is an invalid QVariant. toInt() would turn that into 0, which
// could pass for a real code, hence the explicit fallback.
int WatChoiceCode(const QComboBox *combo, int fallback)
{
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : fallback;
}

TWatExitWatcher::TWatExitWatcher(QWidget *control, std::function<void()> onExit)
    : QObject(control), FOnExit(std::move(onExit))
{
    control->installEventFilter(this);
}

// The filter runs before the control handles its own focus loss. The result of the base call lets
// the event continue to the control.
bool TWatExitWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && FOnExit)
        FOnExit();
    return QObject::eventFilter(watched, event);
}

// The control is the watcher's parent and deletes it, so the pointer need not be kept. Each call
// adds another watcher; whatever the handler captures must live as long as the control.
void OnWatExit(QWidget *control, std::function<void()> onExit)
{
    new TWatExitWatcher(control, std::move(onExit));
}
