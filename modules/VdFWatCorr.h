// VdFWatCorr.h
#pragma once

#include "controls/BaseForm.h"

class TTolvernDoubleEdit;
class TtolvernGroupBox;

// The yearly correction of the drinking-water use, as the user enters it (m³ per year; a positive entry
// raises the use).
class Tfrm_WatCorrecties final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_WatCorrecties(QWidget *parent = nullptr);
    ~Tfrm_WatCorrecties() override;

    double GetCorrDrinkWater() const;
    void SetCorrDrinkWater(double value);

private:
    TtolvernGroupBox *grpCorrecties = nullptr;
    TTolvernDoubleEdit *edtCorrDrinkWater = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_WatCorrecties *frm_WatCorrecties;
