// VdFEnClimW.h
#pragma once

#include "energy/VdFEnClimAlgemeen.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// The climate form of dwellings, new and existing: ventilation with its fan motor and heat recovery,
// heat generation with its efficiency, flow temperature and heat emitters; for new dwellings cooling,
// heat delivery at a distance, the system efficiency with its distribution dialog and the pilot flames;
// for existing dwellings the installation checks. Each setter selects its value and applies the rules
// that follow from it, as a person's choice does; only a person's choice raises the events. Every change
// ends with the data-changed event and then OnNsysChanged.
class Tfrm_ClimateW final : public TEnClimateForm {
    Q_OBJECT
public:
    explicit Tfrm_ClimateW(QWidget *parent = nullptr);

    // New dwellings: the new-dwelling lists, the cooling panel and the heat emitters; existing dwellings:
    // their own lists and the panel of installation checks.
    void ShowNieuwbouw(bool nieuw);
    bool IsNieuwbouw() const { return FNieuw; }

    int GetVentVoorz() const;
    // Natural ventilation (0) leaves the fan motor only "geen"; heat recovery needs mechanical supply
    // and exhaust (2).
    void SetVentVoorz(int value);
    int GetTypeElektMotor() const;
    void SetTypeElektMotor(int value);
    int GetWtw() const;
    // The efficiency is editable only for "anders" (6); the others show their fixed efficiency.
    void SetWtw(int value);
    double GetNWtw() const;
    void SetNWtw(double value);
    int GetWarmteOpwekking() const;
    // Sets every control that follows the heat generation, and the generation efficiency.
    void SetWarmteOpwekking(int value);
    double GetNOpwWarmte() const;
    void SetNOpwWarmte(double value);
    int GetAanvoerTemp() const;
    void SetAanvoerTemp(int value);
    int GetTypeVerwLichamen() const;
    void SetTypeVerwLichamen(int value);
    int GetWaakVlamCnt() const;
    void SetWaakVlamCnt(int value);
    bool GetKoeling() const;
    void SetKoeling(bool value);
    bool GetLeveringOpAfst() const;
    void SetLeveringOpAfst(bool value);
    double GetNsys() const;
    void SetNsys(double value);
    // The installation checks of existing dwellings; setting any of them applies the rules of the heat
    // generation to all of them.
    bool GetBinnenTSchil() const;
    void SetBinnenTSchil(bool value);
    bool GetPompSchak() const;
    void SetPompSchak(bool value);
    bool GetElecOntsteking() const;
    void SetElecOntsteking(bool value);
    bool GetLeidOnverwRuimte() const;
    void SetLeidOnverwRuimte(bool value);
    bool GetLeidIsolatie() const;
    void SetLeidIsolatie(bool value);
    bool GetIndvBemetering() const;
    void SetIndvBemetering(bool value);
    bool GetOptmAfreg() const;
    void SetOptmAfreg(bool value);

    // What the calculation made of the generation efficiency and the system efficiency.
    void ShowCalculated(double nOpwWarmte, double nsys);
    // "...": the distribution dialog, whose distribution inputs are editable only with heat delivery at a
    // distance from another generator than external delivery.
    void rzBtnNsysClick();

protected:
    void Changed() override;

private:
    void AddCheck(QCheckBox *&check, QWidget *panel, const QString &name, const QString &caption);
    void ApplyCheckRules();
    // The generation efficiency of the existing-dwelling generations.
    void ShowOpwRendement();

    TtolvernGroupBox *grpKlimatisering = nullptr;
    std::unique_ptr<TEnFormRows> FRows;
    TtolvernComboBox *rzCbxVentivoorz = nullptr;
    TtolvernComboBox *rzCbxTypeElektMotor = nullptr;
    TtolvernComboBox *rzCbxWtw = nullptr;
    TTolvernDoubleEdit *edtNWtw = nullptr;
    TtolvernComboBox *rzCbxWarmteOpw = nullptr;
    TTolvernDoubleEdit *edtNWarmteOpw = nullptr;
    TtolvernComboBox *rzCbxAanvoerTemp = nullptr;
    QLabel *lblTypeVerwLichamen = nullptr;
    TtolvernComboBox *rzCbxTypeVerwLichamen = nullptr;
    QWidget *pnlKoelingWN = nullptr;
    QCheckBox *rzChxKoeling = nullptr;
    QCheckBox *rzChxLeveringOpAfst = nullptr;
    TTolvernDoubleEdit *edtNsys = nullptr;
    QPushButton *rzBtnNsys = nullptr;
    QLabel *lblHulpenergie = nullptr;
    QLabel *lblNwaakvlam = nullptr;
    TTolvernIntegerEdit *edtNwaakvlam = nullptr;
    QWidget *pnlEPAClimGeg = nullptr;
    QCheckBox *rzChxBinnenTSchil = nullptr;
    QCheckBox *rzChxPompSchak = nullptr;
    QCheckBox *rzChxElecOntsteking = nullptr;
    QCheckBox *rzChxLeidOnverwRuimte = nullptr;
    QCheckBox *rzChxLeidIsolatie = nullptr;
    QCheckBox *rzChxIndvBemetering = nullptr;
    QCheckBox *rzChxOptmAfreg = nullptr;
    bool FNieuw = true;
    // The ventilation provision shown last, -1 before the first.
    int FVorigeVentVoorz = -1;
};

// The generation efficiency of an existing-dwelling heat generation (100-121) by flow temperature class
// and whether the appliance stands inside the thermal shell; "overig" (120, 121) and other codes have
// none (nullopt).
std::optional<double> OpwRendementWO(int warmteOpwekking, int aanvoerTemp, bool binnenTSchil);

// The application's form; null while there is none.
extern QPointer<Tfrm_ClimateW> frm_ClimateW;
