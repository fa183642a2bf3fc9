// VdFEnBouwGegWN.h
#pragma once

#include "controls/BaseForm.h"
#include "energy/VdEnBouwGegW.h"

#include <QPointer>

#include <array>

class TTolvernDoubleEdit;
class TtolvernComboBox;

// Building data of a new dwelling: the ground floor's perimeter and, per window orientation, the shading
// and the sun blinds.
class Tfrm_BouwkGegWN final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_BouwkGegWN(QWidget *parent = nullptr);

    double GetPeriMeter() const; // m
    void SetPeriMeter(double value);
    // The object of the orientation's selected item; `fallback` when none is selected.
    int GetSchaduwW(TWindOrientatie o, int fallback) const;
    void SetSchaduwW(TWindOrientatie o, int value);
    int GetZonwerW(TWindOrientatie o, int fallback) const;
    void SetZonwerW(TWindOrientatie o, int value);

private:
    TTolvernDoubleEdit *edtPerimeter = nullptr;
    std::array<TtolvernComboBox *, kWindOrientatieCount> FCbxSchaduw{};
    std::array<TtolvernComboBox *, kWindOrientatieCount> FCbxZonwer{};
};

// The application's form; null while there is none.
extern QPointer<Tfrm_BouwkGegWN> frm_BouwkGegWN;
