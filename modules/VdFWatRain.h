// VdFWatRain.h
#pragma once

#include "controls/BaseForm.h"

class QCheckBox;
class QLabel;
class TTolvernDoubleEdit;
class TtolvernGroupBox;

// Rainwater: whether it is used, what for, and the catchment areas. The dwelling and utility forms have
// the same controls; they differ only in which events recalculate.
class Tfrm_WatRain : public TBaseForm {
    Q_OBJECT
public:
    double GetRegOpvDakPan() const;
    void SetRegOpvDakPan(double value);
    double GetRegOpvBitum() const;
    void SetRegOpvBitum(double value);
    double GetRegOpvVegitatie() const;
    void SetRegOpvVegitatie(double value);
    bool GetGebrRegenWTuin() const;
    void SetGebrRegenWTuin(bool value);
    bool GetGebrRegenWater() const;
    // Checks the box; enables the other boxes and the labels only when rainwater is used, and makes the
    // areas read-only otherwise. Without use the other boxes are unchecked and the areas set to 0.
    void SetGebrRegenWater(bool value);
    bool GetGebrRegenWToilet() const;
    void SetGebrRegenWToilet(bool value);
    bool GetRegenWFilter() const;
    void SetRegenWFilter(bool value);

protected:
    // recalcOnClicks: the utility form recalculates on the boxes' clicks, the dwelling form on their exits.
    Tfrm_WatRain(const QString &name, bool recalcOnClicks, QWidget *parent);

private:
    TtolvernGroupBox *grpRegenwater = nullptr;
    QCheckBox *chkGebrRegenWater = nullptr;
    QCheckBox *chkGebrRegenWToilet = nullptr;
    QCheckBox *chkGebrRegenWTuin = nullptr;
    QCheckBox *chkRegenWFilter = nullptr;
    QLabel *lblOpvangOpp = nullptr;
    QLabel *lblRegOpvDakPan = nullptr;
    QLabel *lblRegOpvBitum = nullptr;
    QLabel *lblRegOpvVegitatie = nullptr;
    TTolvernDoubleEdit *edtRegOpvDakPan = nullptr;
    TTolvernDoubleEdit *edtRegOpvBitum = nullptr;
    TTolvernDoubleEdit *edtRegOpvVegitatie = nullptr;
};

class Tfrm_WatRainW final : public Tfrm_WatRain {
    Q_OBJECT
public:
    explicit Tfrm_WatRainW(QWidget *parent = nullptr);
    ~Tfrm_WatRainW() override;
};

class Tfrm_WatRainU final : public Tfrm_WatRain {
    Q_OBJECT
public:
    explicit Tfrm_WatRainU(QWidget *parent = nullptr);
    ~Tfrm_WatRainU() override;
};

// The application's instances, null while there is none.
extern Tfrm_WatRainW *frm_WatRainW;
extern Tfrm_WatRainU *frm_WatRainU;
