// VdFEnPVWind.h
#pragma once

#include "controls/BaseForm.h"

class QLabel;
class QWidget;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// A building's photovoltaic field and the yearly electricity of its wind turbines. The dwellings' binding
// shows the inverter arrangement; the tilt is typed in degrees, or picked from the tilt list for an
// existing dwelling.
class Tfrm_PVWind final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxOppPV = 100000.0;          // m²
    static constexpr double kMaxElektOpwWind = 99999999.0; // kWh per year

    explicit Tfrm_PVWind(QWidget *parent = nullptr);
    ~Tfrm_PVWind() override;

    // The object of the selected cell type; `fallback` when none is selected. Setting it applies the
    // cell-type rule (see ApplyPVRules).
    int GetTypeCel(int fallback) const;
    void SetTypeCel(int value);
    int GetSystUitvoering(int fallback) const;
    void SetSystUitvoering(int value);
    double GetOppPV() const; // m²
    void SetOppPV(double value);
    // The object of the selected orientation; `fallback` when none is selected. Setting it applies the
    // orientation rule.
    int GetOrientatiePV(int fallback) const;
    void SetOrientatiePV(int value);
    // The tilt of the control that the binding shows: the list's object when it shows the list, else the
    // typed degrees when it shows the edit, else 0. Setting fills both.
    int GetHellingPV() const;
    void SetHellingPV(int value);
    double GetElektOpwWind() const; // kWh per year
    void SetElektOpwWind(double value);

    // What a binding shows: the inverter arrangement, and which tilt control (both in the orientation
    // list's column).
    void SetSysUitvVisible(bool value);
    void ShowHellingControls(bool edit, bool list);

    // Without a cell type ("geen") the PV field is read-only; a horizontal orientation (or none) has no tilt.
    // A read-only form stays read-only.
    void ApplyPVRules();

private:
    void OrientatieRule();

    TtolvernGroupBox *grpPVWind = nullptr;
    QWidget *pnlTop = nullptr;
    QWidget *pnlPVWind = nullptr;
    QWidget *pnlSysUitvW = nullptr;
    TtolvernComboBox *rzCbxTypecel = nullptr;
    TtolvernComboBox *rzCbxSysUitvW = nullptr;
    TTolvernDoubleEdit *edtOpp = nullptr;
    TtolvernComboBox *rzCbxOrientatie = nullptr;
    TTolvernIntegerEdit *edtHelling = nullptr;
    TtolvernComboBox *rzCbxHellingWO = nullptr;
    TTolvernDoubleEdit *edtElektOpwWind = nullptr;
    bool FHellingEditShown = true;
    bool FHellingListShown = false;
};

// The application's instance, null while there is none.
extern Tfrm_PVWind *frm_PVWind;
