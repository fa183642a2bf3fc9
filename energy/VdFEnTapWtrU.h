// VdFEnTapWtrU.h
#pragma once

#include "controls/BaseForm.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;

// The tap-water form of utility buildings: the generator with its efficiency, the distribution, the
// delivery set and the solar collectors; for existing buildings also the collectors' shares of tap water
// and heating.
class Tfrm_TapWaterU final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxNTapwater = 10.0;
    static constexpr double kMaxOppZonnColl = 1000.0; // m²

    explicit Tfrm_TapWaterU(QWidget *parent = nullptr);

    int GetTapWaterOpw() const;
    // Selects the generator, makes the efficiency editable only for "anders" (10-12) and shows the
    // generator's default efficiency.
    void SetTapWaterOpw(int value);
    double GetNTapToestel() const;
    void SetNTapToestel(double value);
    int GetDistrSystem() const;
    void SetDistrSystem(int value);
    bool GetAfleverset() const;
    void SetAfleverset(bool value);
    double GetOppZonnColl() const;
    void SetOppZonnColl(double value);
    int GetOrientatie() const;
    void SetOrientatie(int value);
    int GetHellingZonnColl() const;
    void SetHellingZonnColl(int value);
    int GetPercTapwZonnColl() const;
    void SetPercTapwZonnColl(int value);
    int GetPercVerwZonnColl() const;
    void SetPercVerwZonnColl(int value);

    // The generator "warmtekracht" is offered only while the building's climate has cogeneration: it is
    // put in at its place when missing, or taken out.
    void SetWarmteKrachtItem(bool present);
    // New buildings: the collectors serve tap water only and the delivery set can be chosen; existing
    // buildings: the collectors serve tap water and heating, with their shares, and there is no delivery
    // set.
    void ShowNieuwbouw(bool nieuw);
    // The delivery set can be chosen only with heat from outside the building.
    void SetAfleversetEnabled(bool value);

private:
    QWidget *pnlStandaard = nullptr;
    QWidget *pnlExtraTapUO = nullptr;
    TtolvernComboBox *rzCbxTapWtrToestel = nullptr;
    TTolvernDoubleEdit *edtNTapwater = nullptr;
    TtolvernComboBox *rzCbxDistrSys = nullptr;
    QCheckBox *rzChxAfleverset = nullptr;
    QLabel *lblZonnColl = nullptr;
    TtolvernComboBox *rzCbxOrientatie = nullptr;
    TTolvernDoubleEdit *edtOpp = nullptr;
    TTolvernIntegerEdit *edtHelling = nullptr;
    TTolvernIntegerEdit *edtPercTapwater = nullptr;
    TTolvernIntegerEdit *edtPercVerw = nullptr;
};

// The default efficiency of a utility tap-water generator; 0 for "anders" and unknown codes.
double DefaultNTapToestelU(int tapWaterOpw);

// The application's form; null while there is none.
extern QPointer<Tfrm_TapWaterU> frm_TapWaterU;
