// VdFEnBouwGegU.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"
#include "energy/VdEnBouwGegW.h"

#include <array>

class QLabel;
class QWidget;
class TTolvernDoubleEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// Building data of a utility building: the ground floor's perimeter (new buildings), the sun shading per
// facade orientation, and the envelope type and entrance doors (existing buildings, on their own panel).
class Tfrm_BouwkGegU final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxOppervlak = 99999.0; // of the perimeter (m) and the door area (m²)

    explicit Tfrm_BouwkGegU(QWidget *parent = nullptr);
    ~Tfrm_BouwkGegU() override;

    double GetPeriMeter() const; // m
    void SetPeriMeter(double value);
    // The object of the orientation's selected shading item; `fallback` when none is selected.
    int GetZonW(TWindOrientatie o, int fallback) const;
    void SetZonW(TWindOrientatie o, int value);
    int GetTypeSchil(int fallback) const;
    void SetTypeSchil(int value);
    int GetToegangsDeur(int fallback) const;
    void SetToegangsDeur(int value);
    double GetOppToegangsDeur() const; // m²
    void SetOppToegangsDeur(double value);

    void SetPerimeterVisible(bool value);
    void SetExtraVisible(bool value);

    // OnZonweringNChanged .. OnZonweringZWChanged: raised, with the combo as sender, when the user changes
    // the shading of an orientation, before the data-changed event.
    TOwnedEvent &OnZonweringChanged(TWindOrientatie o) { return FOnZonweringChanged[o]; }

private:
    TtolvernGroupBox *grpBouwkGeg = nullptr;
    QWidget *pnlBasis = nullptr;
    QWidget *pnlExtra = nullptr;
    QLabel *lblPerimeter = nullptr;
    TTolvernDoubleEdit *edtPerimeter = nullptr;
    std::array<TtolvernComboBox *, kWindOrientatieCount> FCbxZon{};
    TtolvernComboBox *rzCbxTypeSchil = nullptr;
    TtolvernComboBox *rzCbxToegangsDeur = nullptr;
    TTolvernDoubleEdit *edtOppToegangDeur = nullptr;
    std::array<TOwnedEvent, kWindOrientatieCount> FOnZonweringChanged;
};

// The application's instance, null while there is none.
extern Tfrm_BouwkGegU *frm_BouwkGegU;
