// VdFWatAlgemeen.h
#pragma once

#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QString;
class QWidget;
class TStringList;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;

// What the water and mobility forms share: their controls, combo boxes over a start-up choice list, and
// the "on exit" events of their controls.

// A combo named `name` over the list (see FillWatChoiceCombo).
TtolvernComboBox *MakeWatCombo(QWidget *parent, const QString &name, const TStringList &list);
QCheckBox *MakeWatCheck(QWidget *parent, const QString &name, const QString &caption);
// A label in front of `buddy` (none when null), with the caption as the form shows it.
QLabel *MakeWatLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy);
// A number edit 100 pixels wide at most, its limits set and loaded.
TTolvernDoubleEdit *MakeWatEdit(QWidget *parent, const QString &name, int decimals, double minValue,
                                double maxValue, double emptyValue);
// A whole-number edit 100 pixels wide at most, its limits set and loaded.
TTolvernIntegerEdit *MakeWatIntegerEdit(QWidget *parent, const QString &name, int minValue, int maxValue,
                                        int emptyValue);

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
