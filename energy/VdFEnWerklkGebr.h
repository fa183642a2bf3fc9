// VdFEnWerklkGebr.h
#pragma once

#include "controls/BaseForm.h"

class TTolvernDoubleEdit;
class TtolvernGroupBox;

// The actual yearly use of gas, electricity and heat of a building.
class Tfrm_WerklkGebr final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxGebruik = 99999999.0; // of each carrier, in its unit per year

    explicit Tfrm_WerklkGebr(QWidget *parent = nullptr);
    ~Tfrm_WerklkGebr() override;

    double GetGas() const; // m³ per year
    void SetGas(double value);
    double GetElektriciteit() const; // kWh per year
    void SetElektriciteit(double value);
    double GetWarmte() const; // GJ per year
    void SetWarmte(double value);

private:
    TtolvernGroupBox *grpEnergiegebruik = nullptr;
    TTolvernDoubleEdit *edtGas = nullptr;
    TTolvernDoubleEdit *edtElektriciteit = nullptr;
    TTolvernDoubleEdit *edtWarmte = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_WerklkGebr *frm_WerklkGebr;
