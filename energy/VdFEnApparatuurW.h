// VdFEnApparatuurW.h
#pragma once

#include "controls/BaseForm.h"

class TTolvernDoubleEdit;
class TtolvernGroupBox;

// The yearly electricity of a dwelling's other appliances per household.
class Tfrm_EnApparatuurW final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxElOverigApp = 999999.0; // kWh per year per household

    explicit Tfrm_EnApparatuurW(QWidget *parent = nullptr);
    ~Tfrm_EnApparatuurW() override;

    double GetElOverigApp() const; // kWh per year per household
    void SetElOverigApp(double value);

private:
    TtolvernGroupBox *grpApparatuur = nullptr;
    TTolvernDoubleEdit *edtElOverigApp = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_EnApparatuurW *frm_EnApparatuurW;
