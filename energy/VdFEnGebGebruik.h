// VdFEnGebGebruik.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"

#include <QTimeEdit>

class QLabel;
class TtolvernComboBox;
class TtolvernGroupBox;

// A time of day to the minute. PageUp and PageDown change the hours, the arrow keys the minutes, as the
// hint says; a step past midnight goes round the clock.
class TBedrijfstijdEdit final : public QTimeEdit {
    Q_OBJECT
public:
    explicit TBedrijfstijdEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// How a utility building is used: its daily operating time, the days per week and the floor area per
// person.
class Tfrm_GebGebruik final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_GebGebruik(QWidget *parent = nullptr);
    ~Tfrm_GebGebruik() override;

    // Times of day as fractions of a day.
    double GetBedrijfTijdVan() const;
    void SetBedrijfTijdVan(double value);
    double GetBedrijfTijdTot() const;
    void SetBedrijfTijdTot(double value);
    // The object of the selected day item; `fallback` when none is selected.
    int GetAantalDagen(int fallback) const;
    void SetAantalDagen(int value);
    // The object of the selected area class; `fallback` when none is selected.
    int GetOppWerkNemer(int fallback) const;
    // Offers the first `count` area classes (every class for a count out of range) and selects the item at
    // `index`, or the last one when `index` is not below the count.
    void SetOppWerkNemer(int count, int index);
    int OppWerkNemerCount() const;

    // Shows or hides the warning of the environmental-index calculation and the stars of its captions.
    void SetShowMIGWarning(bool value);

    // Whether a change of the controls raises the events; off while a node fills the form.
    void SetChangeHandlersHooked(bool value) { FHooked = value; }
    // Raised after the data-changed event of every change, so that the node fills the form anew.
    TOwnedEvent OnFormChanged;

private:
    void CompChange();

    TtolvernGroupBox *grpGebouwgebruik = nullptr;
    QLabel *lblVan = nullptr;
    QLabel *lblAantalDgn = nullptr;
    QLabel *lblOppWerknemer = nullptr;
    QLabel *lblMIGwarning = nullptr;
    TBedrijfstijdEdit *rzDTVan = nullptr;
    TBedrijfstijdEdit *rzDTTot = nullptr;
    TtolvernComboBox *rzCbxAantalDgn = nullptr;
    TtolvernComboBox *rzCbxOppWerknemer = nullptr;
    bool FHooked = true;
};

// The application's instance, null while there is none.
extern Tfrm_GebGebruik *frm_GebGebruik;
