// VdFWatAlgemeen.cpp
#include "modules/VdFWatAlgemeen.h"

#include "core/VdStringList.h"

#include <QComboBox>
#include <QEvent>
#include <QWidget>

void FillWatChoiceCombo(QComboBox *combo, const TStringList &list)
{
    combo->clear();
    for (int i = 0; i < list.Count(); ++i)
        combo->addItem(list.Strings(i), list.Code(i));
}

void SelectWatChoiceCode(QComboBox *combo, int code)
{
    combo->setCurrentIndex(combo->findData(code));
}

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

bool TWatExitWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && FOnExit)
        FOnExit();
    return QObject::eventFilter(watched, event);
}

void OnWatExit(QWidget *control, std::function<void()> onExit)
{
    new TWatExitWatcher(control, std::move(onExit));
}
