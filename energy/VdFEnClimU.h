// VdFEnClimU.h
#pragma once

#include "energy/VdFEnClimAlgemeen.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TStringList;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TValidateEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// What the climate forms of new and existing utility buildings share: the ventilation with its
// turn-down and heat recovery, the heat generator with its supply temperature and efficiency, the
// cooling with its transport media, and the pilot flames of a CR boiler. The forms keep their choices
// consistent: which inputs are editable, which cooling options exist, and the default efficiencies that
// follow the chosen systems. Each setter selects its value and then applies those rules, as a person's
// choice does; only a person's choice raises the events.
class Tfrm_ClimateU : public TEnClimateForm {
    Q_OBJECT
public:
    int GetVentVoorz() const;
    void SetVentVoorz(int value);
    int GetTerugReg() const;
    void SetTerugReg(int value);
    int GetWtw() const;
    // Also makes the efficiency editable only for "anders" and shows the fixed efficiency of the others.
    void SetWtw(int value);
    double GetNWtw() const;
    void SetNWtw(double value);
    double GetToevoerCap() const;
    void SetToevoerCap(double value);
    int GetWarmteOpwekking() const;
    void SetWarmteOpwekking(int value);
    int GetAanvoerTemp() const;
    void SetAanvoerTemp(int value);
    int GetTransWarmte() const;
    void SetTransWarmte(int value);
    int GetKoeling() const;
    void SetKoeling(int value);
    int GetTransKoude() const;
    void SetTransKoude(int value);
    int GetWaakVlamCnt() const;
    void SetWaakVlamCnt(int value);
    double GetNOpwWarmte() const;
    void SetNOpwWarmte(double value);
    double GetNOpwKoeling() const;
    void SetNOpwKoeling(double value);

    // Shows or hides the supply capacity with its caption and button; the button is enabled only while
    // the form can be changed.
    void ShowToevoerCap(bool visible);

protected:
    explicit Tfrm_ClimateU(QWidget *parent);

    // The rules of each choice, after it was selected.
    virtual void VentVoorzChosen(int value) = 0;
    virtual void WarmteOpwekkingChosen(int value) = 0;
    virtual void KoelingChosen(int value) = 0;
    virtual void AanvoerTempChosen() {}

    // The pilot-flame count with its captions shows only for a CR boiler.
    void ShowWaakVlam(int warmteOpwekking);
    // The supply-temperature items: the low classes with "<= 35°" selected, else the high classes with
    // "> 55°" selected.
    void SetAanvoerTempItems(bool laag);
    // The absorption-cooling items that the heat generator allows; removing the selected one sets the
    // cooling and the cold medium to "geen" and makes the medium read-only.
    void SetAbsorptieItems(bool opWarmteKracht, bool opWarmteLevering);
    // The default cooling efficiency of the selected cooling and heat generator; "anders" keeps the
    // efficiency shown when keepAnders, else it gives 0.
    void ShowKoelRendement(bool keepAnders);

    // The grid rows of the form, in the order each form lays them out.
    std::unique_ptr<TEnFormRows> FRows;

    TtolvernGroupBox *grpKlimaat = nullptr;
    QGridLayout *FGrid = nullptr;
    TtolvernComboBox *rzCbxVentivoorz = nullptr;
    TtolvernComboBox *rzCbxTerugRegeling = nullptr;
    TtolvernComboBox *rzCbxWtw = nullptr;
    TTolvernDoubleEdit *edtNWtw = nullptr;
    QLabel *lblToevoerCap = nullptr;
    TTolvernDoubleEdit *edtToevoerCap = nullptr;
    QPushButton *rzBtnToevoerCap = nullptr;
    TtolvernComboBox *rzCbxWarmteOpw = nullptr;
    TTolvernDoubleEdit *edtNWarmteOpw = nullptr;
    TtolvernComboBox *rzCbxAanvoerTemp = nullptr;
    TtolvernComboBox *rzCbxTransWarmte = nullptr;
    TtolvernComboBox *rzCbxKoeling = nullptr;
    TTolvernDoubleEdit *edtNKoel = nullptr;
    TtolvernComboBox *rzCbxTransKou = nullptr;
    QLabel *lblHulpenergie = nullptr;
    QLabel *lblNwaakvlam = nullptr;
    TTolvernIntegerEdit *edtNwaakvlam = nullptr;
};

// The climate form of a new utility building: besides the shared inputs the solar collectors for
// heating, the fans, heat delivery at a distance and the system efficiency of the heating with its
// distribution dialog. Every change ends with the data-changed event and then OnNsysChanged.
class Tfrm_ClimateUN final : public Tfrm_ClimateU {
    Q_OBJECT
public:
    static constexpr double kMaxAsVermogen = 999.0; // W

    explicit Tfrm_ClimateUN(QWidget *parent = nullptr);

    double GetOppZonnColl() const;
    void SetOppZonnColl(double value);
    bool GetVentForfait() const;
    // Lump-sum fans make the shaft power and the fan control read-only, the control at "geen".
    void SetVentForfait(bool value);
    double GetVentAsVermogen() const;
    void SetVentAsVermogen(double value);
    int GetVentRegeling() const;
    void SetVentRegeling(int value);
    bool GetLeveringOpAfst() const;
    // The system-efficiency button is enabled only while the box is checked and enabled.
    void SetLeveringOpAfst(bool value);
    double GetNsys() const;
    void SetNsys(double value);
    // What the calculation made of the system efficiency and the generation efficiency.
    void ShowCalculated(double nsys, double nOpwWarmte);

    // The "..." buttons: the supply-capacity dialog, whose result OK takes over, and the distribution
    // dialog, whose OK counts as a change.
    void rzBtnToevoerCapClick();
    void rzBtnNsysClick();

protected:
    void Changed() override;
    void VentVoorzChosen(int value) override;
    void WarmteOpwekkingChosen(int value) override;
    void KoelingChosen(int value) override;

private:
    TTolvernDoubleEdit *edtOppZonnColl = nullptr;
    QCheckBox *rzChxLeveringOpAfst = nullptr;
    TTolvernDoubleEdit *edtNsys = nullptr;
    QPushButton *rzBtnNsys = nullptr;
    QCheckBox *rzChxVentilatoren = nullptr;
    TTolvernDoubleEdit *edtAsVermogen = nullptr;
    TtolvernComboBox *rzCbxRegelingVent = nullptr;
};

// The climate form of an existing utility building: besides the shared inputs the measured ventilation
// rates and the natural ventilation provisions; the default heating efficiency follows the generator
// and the supply temperature.
class Tfrm_ClimateUO final : public Tfrm_ClimateU {
    Q_OBJECT
public:
    // Air changes per hour.
    static constexpr double kMaxVentN = 10.0;
    static constexpr double kMaxGemVentN = 20.0;

    explicit Tfrm_ClimateUO(QWidget *parent = nullptr);

    double GetMaxVentN() const;
    void SetMaxVentN(double value);
    double GetGemVentNBuiten() const;
    void SetGemVentNBuiten(double value);
    double GetGemVentNTijdens() const;
    void SetGemVentNTijdens(double value);
    int GetNatVentBuiten() const;
    void SetNatVentBuiten(int value);
    int GetNatVentTijdens() const;
    void SetNatVentTijdens(int value);

protected:
    void VentVoorzChosen(int value) override;
    void WarmteOpwekkingChosen(int value) override;
    void KoelingChosen(int value) override;
    void AanvoerTempChosen() override;

private:
    // The default heating efficiency of the selected generator and supply temperature.
    void ShowVerwRendement();

    TTolvernDoubleEdit *edtMaxVentN = nullptr;
    TTolvernDoubleEdit *edtGemVentNBuiten = nullptr;
    TTolvernDoubleEdit *edtGemVentNTijdens = nullptr;
    TtolvernComboBox *rzCbxNatVentBuiten = nullptr;
    TtolvernComboBox *rzCbxNatVentTijdens = nullptr;
};

// The default heating efficiency of an existing utility building by heat generator and supply
// temperature class; 0 for the generators without one.
double DefaultVerwRendementUO(int warmteOpwekking, int aanvoerTemp);
// The default cooling efficiency by cold generator and heat generator, "anders" (7-9) excluded: 0.
double DefaultKoelRendementU(int koeling, int warmteOpwekking);

// The application's climate forms; null while there is none.
extern QPointer<Tfrm_ClimateUN> frm_ClimateUN;
extern QPointer<Tfrm_ClimateUO> frm_ClimateUO;
