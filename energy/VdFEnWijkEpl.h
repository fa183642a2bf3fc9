// VdFEnWijkEpl.h
#pragma once

#include "controls/BaseForm.h"

#include <QPointer>

class TCFactor;
class TStringList;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// The form "EPL" of a neighbourhood's energy module: per energy carrier the supply it comes from, with
// that supply's C-factor. Only the factor of "anders" can be typed; the others show their fixed value.
class Tfrm_EnWijkEpl final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_EnWijkEpl(QWidget *parent = nullptr);

    // Setting selects the item that carries the factor object, shows its factor and enables the edit
    // only for "anders". Reading answers the selected item's object after writing the edit's value into
    // it (null when nothing is selected).
    TCFactor *GetCFacEl();
    void SetCFacEl(TCFactor *value);
    TCFactor *GetCFacGas();
    void SetCFacGas(TCFactor *value);
    TCFactor *GetCFacWarmte();
    void SetCFacWarmte(TCFactor *value);

    TtolvernComboBox *ComboElekt() const { return FCbxElekt; }
    TtolvernComboBox *ComboGas() const { return FCbxGas; }
    TtolvernComboBox *ComboWarmte() const { return FCbxWarmte; }
    TTolvernIntegerEdit *EditEl() const { return FEdtEl; }
    TTolvernIntegerEdit *EditGas() const { return FEdtGas; }
    TTolvernIntegerEdit *EditWarm() const { return FEdtWarm; }

    // Tells the bound node that the user changed something.
    void CompChanged();

private:
    struct TRow {
        TtolvernComboBox *Combo = nullptr;
        TTolvernIntegerEdit *Edit = nullptr;
    };
    TRow AddRow(int row, const QString &caption, const QString &comboName, const QString &editName,
                const TStringList &list);
    static void SetFactor(const TRow &row, TCFactor *value);
    static TCFactor *GetFactor(const TRow &row);
    static TCFactor *SelectedObject(const TtolvernComboBox *combo);

    TtolvernGroupBox *FGroup = nullptr;
    TtolvernComboBox *FCbxElekt = nullptr;
    TtolvernComboBox *FCbxGas = nullptr;
    TtolvernComboBox *FCbxWarmte = nullptr;
    TTolvernIntegerEdit *FEdtEl = nullptr;
    TTolvernIntegerEdit *FEdtGas = nullptr;
    TTolvernIntegerEdit *FEdtWarm = nullptr;
};

// The application's one neighbourhood EPL form; the form made last registers itself here.
extern QPointer<Tfrm_EnWijkEpl> frm_EnWijkEpl;
