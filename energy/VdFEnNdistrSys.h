// VdFEnNdistrSys.h
#pragma once

#include "controls/VdModalDialog.h"
#include "energy/VdEnClimW.h"

#include <QPointer>

#include <array>

class QPushButton;
class TTolvernDoubleEdit;
class TtolvernRadioGroup;

// The dialog "Berekening Nsys;verw": the method of the distribution efficiency of the heating and, for
// the detailed method, the heat-loss coefficients, lengths and temperatures of the external circulation
// and of the distribution pipes. The climate forms of new utility buildings and of dwellings share it:
// the values live in the dialog while a form shows them, and the form reads them back from here.
class Tfrm_NdistrSys final : public TModalDialog<Tfrm_NdistrSys> {
    Q_OBJECT
public:
    // Of every coefficient, length and temperature.
    static constexpr double kMaxLeiding = 999.0;

    explicit Tfrm_NdistrSys(QWidget *parent = nullptr);

    bool GetNsysMethodForfaitair() const;
    // Selects the method and applies it: the lump-sum method makes every edit read-only, the detailed
    // one makes them editable, after which the six distribution edits follow GetDistrReadOnly.
    void SetNsysMethodForfaitair(bool value);
    TNsysLeidingen GetLeidingen() const;
    void SetLeidingen(const TNsysLeidingen &value);
    bool GetDistrReadOnly() const { return FDistrReadOnly; }
    void SetDistrReadOnly(bool value);
    int GetHelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    // Opens the dialog modally for a form: read-only when the form is, else with the distribution edits
    // read-only as distrReadOnly says and the method applied anew. Cancelling (the button, Escape or the
    // close box) brings back the values and the method the dialog showed when it opened. Answers mrOk or
    // mrCancel.
    int Execute(bool alleenLezen, bool distrReadOnly);
    // OK ends the dialog when its entries validate.
    void btnOKClick();
    void btnAnnulerenClick();
    void btnHelpClick();

private:
    void ApplyMethod();

    TtolvernRadioGroup *rzRgbxMethode = nullptr;
    // In the order of the external circulation's P, L and T, common then individual, and then the same of
    // the distribution.
    std::array<TTolvernDoubleEdit *, 6> FCirc{};
    std::array<TTolvernDoubleEdit *, 6> FDistr{};
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
    QPushButton *btnHelp = nullptr;
    bool FDistrReadOnly = false;
    int FHelpContext = 0;
};

// The application's dialog; null while there is none.
extern QPointer<Tfrm_NdistrSys> frm_NdistrSys;
