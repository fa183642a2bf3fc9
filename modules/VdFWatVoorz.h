// VdFWatVoorz.h
#pragma once

#include "controls/BaseForm.h"

class QCheckBox;
class QLabel;
class TtolvernComboBox;

// The provisions of a dwelling: outside tap, dishwasher and washing machine.
class Tfrm_WatVoorzW final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_WatVoorzW(QWidget *parent = nullptr);
    ~Tfrm_WatVoorzW() override;

    bool GetGevelKraan() const;
    void SetGevelKraan(bool value);
    bool GetAfwasMach() const;
    // Also enables the dishwasher type only while a dishwasher is present.
    void SetAfwasMach(bool value);
    int GetTypeAfwasMach() const;
    void SetTypeAfwasMach(int value);
    int GetTypeWasMach() const;
    void SetTypeWasMach(int value);

private:
    QCheckBox *chkGevelKraan = nullptr;
    QCheckBox *chkAfwasMach = nullptr;
    QLabel *lblTypeAfwasMach = nullptr;
    TtolvernComboBox *cbxTypeAfwasMach = nullptr;
    TtolvernComboBox *cbxTypeWasMach = nullptr;
};

// The provisions of a utility building: cooking, sports and sprinkling.
class Tfrm_WatVoorzU final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_WatVoorzU(QWidget *parent = nullptr);
    ~Tfrm_WatVoorzU() override;

    int GetKookVoorz() const;
    void SetKookVoorz(int value);
    bool GetSportVoorz() const;
    void SetSportVoorz(bool value);
    bool GetBesproeiing() const;
    void SetBesproeiing(bool value);

private:
    TtolvernComboBox *cbxKookVoorz = nullptr;
    QCheckBox *chkSportVoorz = nullptr;
    QCheckBox *chkBesproeiing = nullptr;
};

// The application's instances, null while there is none.
extern Tfrm_WatVoorzW *frm_WatVoorzW;
extern Tfrm_WatVoorzU *frm_WatVoorzU;
