// VdFormHelpers.h
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QString;
class QWidget;
class TStringList;
class TTolvernDoubleEdit;
class TBaseForm;
class TTolvernIntegerEdit;
class TValidateEdit;
class TtolvernComboBox;

// What the input forms share: their controls, combo boxes over a start-up choice list, the "on exit"
// events of their controls, and the warning of the environmental-index calculation.

// A plain panel named `name`, to group controls that show and hide together.
QWidget *MakePanel(QWidget *parent, const QString &name);
// A combo named `name` over the list (see FillChoiceCombo).
TtolvernComboBox *MakeChoiceCombo(QWidget *parent, const QString &name, const TStringList &list);
QCheckBox *MakeCheckBox(QWidget *parent, const QString &name, const QString &caption);
// A label in front of `buddy` (none when null), with the caption as the form shows it.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy);
// A label in bold that heads a group of controls or a column.
QLabel *MakeHeading(QWidget *parent, const QString &name, const QString &caption);
// A row of a form's grid: the caption's label (named `labelName`, its buddy the control) in column 0 and
// the control in column 1; answers the label.
QLabel *AddLabelledRow(QGridLayout *grid, int row, const QString &labelName, const QString &caption,
                       QWidget *control);
// Gives the captions one width, so that the controls of several panels line up as one column.
void AlignCaptions(const QList<QLabel *> &captions);
// A number edit 100 pixels wide at most, its limits set and loaded.
TTolvernDoubleEdit *MakeNumberEdit(QWidget *parent, const QString &name, int decimals, double minValue,
                                   double maxValue, double emptyValue);
// A whole-number edit 100 pixels wide at most, its limits set and loaded.
TTolvernIntegerEdit *MakeWholeNumberEdit(QWidget *parent, const QString &name, int minValue, int maxValue);

// Editable (enabled) or not, and never more than the form's read-only state allows: the rules of a form
// that make a control editable do not undo a read-only form.
void SetEditable(const TBaseForm &form, TtolvernComboBox *combo, bool editable);
void SetEditable(const TBaseForm &form, TValidateEdit *edit, bool editable);
void SetEnabled(const TBaseForm &form, QWidget *control, bool enabled);

// Fills the combo with the list's texts in order; each item carries the list item's code.
void FillChoiceCombo(QComboBox *combo, const TStringList &list);
// Selects the item whose code is `code`; none when no item has it.
void SelectChoiceCode(QComboBox *combo, int code);
// The code of the selected item; `fallback` when none is selected.
int ChoiceCode(const QComboBox *combo, int fallback);

// Fills the combo with the list's texts in order; each item carries the list item's object (for lists whose
// items hold instances rather than codes).
void FillObjectCombo(QComboBox *combo, const TStringList &list);
// Selects the item that carries `object`; none when no item does.
void SelectComboObject(QComboBox *combo, const void *object);
// The object of the selected item; null when none is selected.
const void *ComboObject(const QComboBox *combo);

// The warning that the environmental-index calculation puts the starred inputs of a form on a standard user
// profile, and how a caption reads while the warning shows.
QString ProfileWarningText();
QString ProfileStarCaption(const QString &caption, bool warningShown);
// Gives the label the warning text and shows or hides it.
void ShowProfileWarning(QLabel *label, bool shown);

// Calls a handler when the watched control loses the focus (the control's "exit").
class TExitWatcher final : public QObject {
    Q_OBJECT
public:
    TExitWatcher(QWidget *control, std::function<void()> onExit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> FOnExit;
};

// Installs a watcher on `control`, owned by it.
void OnExit(QWidget *control, std::function<void()> onExit);
