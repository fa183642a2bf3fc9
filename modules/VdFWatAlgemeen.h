// VdFWatAlgemeen.h
#pragma once

#include <QObject>

#include <functional>

class QComboBox;
class QWidget;
class TStringList;

// What the water forms share: combo boxes over a start-up choice list, and the "on exit" events of
// their controls.

// Fills the combo with the list's texts in order; each item carries the list item's code.
void FillWatChoiceCombo(QComboBox *combo, const TStringList &list);
// Selects the item whose code is `code`; none when no item has it.
void SelectWatChoiceCode(QComboBox *combo, int code);
// The code of the selected item; `fallback` when none is selected.
int WatChoiceCode(const QComboBox *combo, int fallback);

// Calls a handler when the watched control loses the focus (the control's "exit").
class TWatExitWatcher final : public QObject {
    Q_OBJECT
public:
    TWatExitWatcher(QWidget *control, std::function<void()> onExit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> FOnExit;
};

// Installs a watcher on `control`, owned by it.
void OnWatExit(QWidget *control, std::function<void()> onExit);
