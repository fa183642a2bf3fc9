// VdFEnApparatuur.h
#pragma once

#include "controls/BaseForm.h"

class QLabel;
class QWidget;
class TApparatuur;
class TStringList;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// Appliances of a utility building. New buildings: the appliance class of the building function with its
// internal heat gain during operating hours, typed only for an "eigen waarde" class. Existing buildings:
// the yearly gas and electricity use of other appliances.
class Tfrm_EnApparatuur final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxOverigApp = 999999.0; // m³ or kWh per year

    explicit Tfrm_EnApparatuur(QWidget *parent = nullptr);
    ~Tfrm_EnApparatuur() override;

    // Offers the classes of one of the appliance lists.
    void SetApparatuurList(const TStringList &list);
    // The selected class, null when none is selected.
    TApparatuur *GetApparatuur() const;
    // Selects the class; the heat gain is typed only for an "eigen waarde" class on a writable form.
    void SetApparatuur(TApparatuur *value);
    int GetQiAppWerktijd() const; // W/m²
    void SetQiAppWerktijd(int value);
    bool GetQiAppWerktijdReadOnly() const;
    double GetGasOverigApp() const; // m³ per year
    void SetGasOverigApp(double value);
    double GetElOverigApp() const; // kWh per year
    void SetElOverigApp(double value);

    // Shows the panel of new buildings (class and heat gain) or the one of existing buildings.
    void SetNieuwbouw(bool value);
    // Shows or hides the warning of the environmental-index calculation and the star of its caption.
    void SetShowMIGWarning(bool value);

private:
    void ApparatuurChanged();
    void ApplyQiReadOnly(const TApparatuur *item);

    TtolvernGroupBox *grpApparatuur = nullptr;
    QWidget *pnlAppUN = nullptr;
    QWidget *pnlAppUO = nullptr;
    QLabel *lblApparatuur = nullptr;
    TtolvernComboBox *rzCbxApparatuur = nullptr;
    TTolvernIntegerEdit *edtQiAppWerktijd = nullptr;
    QLabel *lblMIGwarning = nullptr;
    TTolvernDoubleEdit *edtGasOverigApp = nullptr;
    TTolvernDoubleEdit *edtElOverigApp = nullptr;
    const TStringList *FList = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_EnApparatuur *frm_EnApparatuur;
