// VdFEnToevCap.h
#pragma once

#include "controls/VdModalDialog.h"

#include <QPointer>

class QPushButton;
class TTolvernDoubleEdit;

// The dialog "Toevoercapaciteit luchtbehandelingskast": the supply capacity of the air-handling unit
// worked out from the mean ventilation rate, the storey height and the area for ventilation. The climate
// form of a new utility building opens it from its "..." button and takes the result on OK.
class Tfrm_ToevCap final : public TModalDialog<Tfrm_ToevCap> {
    Q_OBJECT
public:
    explicit Tfrm_ToevCap(QWidget *parent = nullptr);

    double GetVentVoud() const;
    void SetVentVoud(double value);
    double GetVerdHoogte() const;
    void SetVerdHoogte(double value);
    double GetGebrOpp() const;
    void SetGebrOpp(double value);
    // The supply capacity in dm³/s: rate [1/h] × height [m] × area [m²] / 3.6.
    double GetToevCap() const;

    // Opens the dialog modally, read-only when the opening form is; answers mrOk or mrCancel.
    int Execute(bool alleenLezen);
    // OK ends the dialog when its entries validate.
    void btnOKClick();
    void btnAnnulerenClick();

private:
    void Recalculate();

    TTolvernDoubleEdit *edtVentVoud = nullptr;
    TTolvernDoubleEdit *edtVerdHoogte = nullptr;
    TTolvernDoubleEdit *edtGebrOpp = nullptr;
    TTolvernDoubleEdit *edtToevCap = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuleren = nullptr;
};

// The application's dialog; null while there is none.
extern QPointer<Tfrm_ToevCap> frm_ToevCap;
