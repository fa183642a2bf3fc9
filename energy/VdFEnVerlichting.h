// VdFEnVerlichting.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"

class QCheckBox;
class QLabel;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// Lighting of a utility building: switching, installed power, luminaire extraction, presence detection,
// the daylight area as a percentage of Ag, and the burning hours by day and in the evening and night.
class Tfrm_EnVerlichtingU final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxVermogen = 40.0; // W/m²
    static constexpr double kMaxPercAg = 50.0;   // %

    explicit Tfrm_EnVerlichtingU(QWidget *parent = nullptr);
    ~Tfrm_EnVerlichtingU() override;

    // The object of the selected switching; `fallback` when none is selected.
    int GetTypeRegeling(int fallback) const;
    void SetTypeRegeling(int value);
    double GetInstallVermogen() const; // W/m²
    void SetInstallVermogen(double value);
    bool GetArmatuurAfz() const;
    void SetArmatuurAfz(bool value);
    bool GetAanwDetectie() const;
    void SetAanwDetectie(bool value);
    double GetPercAg() const;
    void SetPercAg(double value);
    // Whether the percentage's text is a value the edit accepts.
    bool PercAgValid() const;
    void SetAgDaglicht(double value); // m², shown only
    int GetBrandDuurDag() const;
    void SetBrandDuurDag(int value);
    int GetBrandDuurAv() const;
    void SetBrandDuurAv(int value);

    // Enables the daylight inputs: the percentage with its captions and the daylight area's captions.
    void SetDaglichtEnabled(bool value);
    bool GetDaglichtEnabled() const;
    // The daylight area is computed, never typed; called again after the form's read-only state changes.
    void SetAgDaglichtReadOnly();
    // Shows or hides the warning of the environmental-index calculation and the stars of its captions.
    void SetShowMIGWarning(bool value);

    // Raised for every keystroke in the percentage, before the data-changed event.
    TOwnedEvent OnPercChanged;
    // Raised when the user picks a switching, before the data-changed event.
    TOwnedEvent OnTypeRegelingChanged;

private:
    TtolvernGroupBox *grpVerlichting = nullptr;
    TtolvernComboBox *rzCbxTypeRegeling = nullptr;
    TTolvernDoubleEdit *edtVermogen = nullptr;
    QCheckBox *rzChbArmatuurAfz = nullptr;
    QCheckBox *rzChbAanwDetectie = nullptr;
    QLabel *lblAdaglicht = nullptr;
    TTolvernDoubleEdit *edtAdaglicht = nullptr;
    QLabel *lblAdaglichtEenheid = nullptr;
    QLabel *lblPercAg = nullptr;
    TTolvernDoubleEdit *edtPercAg = nullptr;
    QLabel *lblMaxBrandDag = nullptr;
    TTolvernIntegerEdit *edtMaxBrandDag = nullptr;
    QLabel *lblMaxBrandAv = nullptr;
    TTolvernIntegerEdit *edtMaxBrandAv = nullptr;
    QLabel *lblMIGwarning = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_EnVerlichtingU *frm_EnVerlichtingU;
