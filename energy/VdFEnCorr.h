// VdFEnCorr.h
#pragma once

#include "controls/BaseForm.h"

class TTolvernDoubleEdit;
class TtolvernGroupBox;

// The yearly corrections of an energy module's natural gas, electricity and heat, as the user enters them;
// negative amounts correct downwards.
class Tfrm_EnCorrecties final : public TBaseForm {
    Q_OBJECT
public:
    // Each correction, up or down, in its unit.
    static constexpr double kMaxCorrectie = 99999999.0;

    explicit Tfrm_EnCorrecties(QWidget *parent = nullptr);
    ~Tfrm_EnCorrecties() override;

    double GetCorrAardGas() const; // m³ per year
    void SetCorrAardGas(double value);
    double GetCorrElektr() const; // kWh per year
    void SetCorrElektr(double value);
    double GetCorrWarmte() const; // GJ per year
    void SetCorrWarmte(double value);

private:
    TtolvernGroupBox *grpCorrecties = nullptr;
    TTolvernDoubleEdit *edtAardgas = nullptr;
    TTolvernDoubleEdit *edtElektr = nullptr;
    TTolvernDoubleEdit *edtWarmte = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_EnCorrecties *frm_EnCorrecties;
