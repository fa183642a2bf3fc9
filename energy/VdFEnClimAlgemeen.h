// VdFEnClimAlgemeen.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"
#include "energy/VdEnClimW.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TStringList;
class TTolvernDoubleEdit;
class TValidateEdit;
class TtolvernComboBox;

// The rows of a form's grid, filled top to bottom: a caption, its control, and either an efficiency edit
// in a column of its own or a button right behind the control.
class TEnFormRows {
public:
    TEnFormRows(QWidget *parent, QGridLayout *grid) : FParent(parent), FGrid(grid) {}

    // A row whose caption label is made here; answers the label.
    QLabel *Add(const QString &labelName, const QString &caption, QWidget *control, QWidget *extra = nullptr);
    void Add(QLabel *label, QWidget *control, QWidget *extra = nullptr);
    // A control over the whole width (a check box, a heading).
    void AddWide(QWidget *control);
    int Row() const { return FRow; }

private:
    QWidget *FParent;
    QGridLayout *FGrid;
    int FRow = 0;
};

// What the climate forms of utility buildings and of dwellings share: the heat generator's change event, and
// the system efficiency of the heating, whose distribution inputs live in the distribution dialog while the
// form shows them.
class TEnClimateForm : public TBaseForm {
    Q_OBJECT
public:
    // The bounds that the edits of every climate form share.
    static constexpr double kOnbegrensd = 1e12; // the edits without bounds of their own
    static constexpr double kMaxNWtw = 1.0;
    static constexpr double kMaxRendement = 9.99; // of heat generation and of cooling

    // The distribution inputs and their method, read and written on the distribution dialog; without one
    // the form keeps them itself.
    TNsysLeidingen GetNsysLeidingen() const;
    void SetNsysLeidingen(const TNsysLeidingen &value);
    bool GetNsysMethodForfaitair() const;
    void SetNsysMethodForfaitair(bool value);
    // The help topic that the distribution dialog's "Help" shows.
    void SetNsysHelpContext(int value) { FNsysHelpContext = value; }

    // Raised when a person chooses another heat generator, before the data-changed event.
    TOwnedEvent OnWarmteOpwekkingChange;
    // Raised after the data-changed event of a change on the forms that show a system efficiency: the
    // node shows what the calculation made of the efficiencies.
    TOwnedEvent OnNsysChanged;

protected:
    explicit TEnClimateForm(QWidget *parent);

    // A person changed something: the data-changed event (and whatever a form adds to it).
    virtual void Changed();

    // Selects the heat recovery: its efficiency is editable only for `anders` and otherwise shows the
    // recovery's fixed efficiency: 0.65 (1), 0.6 (2 and 3), 0.7 (4), 0.75 (5, a counterflow exchanger of
    // dwellings), 0 for none.
    void SelectWtw(TtolvernComboBox *combo, TTolvernDoubleEdit *rendement, int value, int anders);

    // Opens the distribution dialog modally, read-only when the form is; OK counts as a change.
    void OpenNdistrSys(bool distrReadOnly);

    // A combo over the list that shows all of the list's items at once.
    static TtolvernComboBox *MakeListCombo(QWidget *parent, const QString &name, const TStringList &list);
    static QPushButton *MakeDotsButton(QWidget *parent, const QString &name);
    // Shows what the calculation made of a value, unless the edit holds an entry that does not validate,
    // which stays for the person to mend.
    static void ShowCalculatedValue(TTolvernDoubleEdit *edit, double value);

private:
    TNsysLeidingen FNsysLeidingen;
    bool FNsysMethodForfaitair = true;
    int FNsysHelpContext = 0;
};
