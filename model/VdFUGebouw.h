// VdFUGebouw.h
#pragma once

#include "controls/BaseForm.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class TGebruiksFunctie;
class TStringList;
class TtolvernComboBox;
class TtolvernGroupBox;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernStringEdit;

// The general data of a utility scenario: description, floor areas, life span, use function, storeys
// and building users. The limits of the storeys, users and areas depend on the use function. The scenario
// fills and reads the form and decides what shows; the form only reports what the user changed.
class Tfrm_UGebouw final : public TBaseForm {
    Q_OBJECT
public:
    using TCheckEvent = std::function<void(QCheckBox *sender)>;
    using TComboEvent = std::function<void(TtolvernComboBox *sender)>;

    explicit Tfrm_UGebouw(QWidget *parent = nullptr);
    ~Tfrm_UGebouw() override;

    // The functions the box offers (all utility functions for new buildings, three for existing ones).
    void SetGebruiksFunctieItems(const TStringList &list);
    // The id of the selected function; -1 when none is selected.
    int GetGebouwFunctie() const;
    // Selects the function's item, then sets the limits of storeys, users and areas for that function.
    void SetGebruiksFunctie(const TGebruiksFunctie &value);
    // Writes the selected function into target: id, description and the EPC requirement of that id.
    // Leaves target alone when no function is selected.
    void GetGebruiksFunctie(TGebruiksFunctie &target) const;

    QString GetDescriptionExtra() const;
    void SetDescriptionExtra(const QString &value);
    double GetSurfaceBVO() const;
    // 0 (nothing filled in) shows as an empty field.
    void SetSurfaceBVO(double value);
    double GetSurfaceUsed() const;
    void SetSurfaceUsed(double value);
    int GetGebouwLagen() const;
    void SetGebouwLagen(int value);
    int GetLevensduur() const;
    void SetLevensduur(int value);
    int GetWorkerCount() const;
    void SetWorkerCount(int value);
    bool GetGroeneStroom() const;
    void SetGroeneStroom(bool value);
    // The remark that the index calculation puts a standard user profile on the marked fields.
    void SetShowMIGWarning(bool value);

    // ---- What the scenarios switch ---------------------------------------------------------------------
    void SetReadOnlyPanelVisible(bool value);
    void SetGroeneStroomVisible(bool value);
    void SetGebruiksFunctieVisible(bool value);
    void SetGebruiksFunctieReadOnly(bool value);
    void SetDescriptionReadOnly(bool value);
    // The life span is shown for information; a read-only form state that is lifted would unlock it.
    void SetLevensduurReadOnly(bool value);

    const TCheckEvent &GetOnReadOnlyChanged() const { return FOnReadOnlyChanged; }
    void SetOnReadOnlyChanged(TCheckEvent value) { FOnReadOnlyChanged = std::move(value); }
    const TComboEvent &GetOnGebrFunctChanged() const { return FOnGebrFunctChanged; }
    void SetOnGebrFunctChanged(TComboEvent value) { FOnGebrFunctChanged = std::move(value); }

private:
    TCheckEvent FOnReadOnlyChanged;
    TComboEvent FOnGebrFunctChanged;

    TtolvernGroupBox *gbxGebouw = nullptr;
    TtolvernStringEdit *edtBuildingName = nullptr;
    TTolvernDoubleEdit *edtSurfaceBVO = nullptr;
    TTolvernIntegerEdit *edtLevensduur = nullptr;
    QLabel *lblGebruiksFunctie = nullptr;
    TtolvernComboBox *rzCbxGebruiksFunctie = nullptr;
    QLabel *lblBouwlagen = nullptr;
    TTolvernIntegerEdit *edtBouwlagen = nullptr;
    QLabel *lblWorkerCount = nullptr;
    TTolvernIntegerEdit *edtWorkerCount = nullptr;
    QLabel *lblSurfaceUsed = nullptr;
    TTolvernDoubleEdit *edtSurfaceUsed = nullptr;
    QCheckBox *rzChkGroeneStroom = nullptr;
    QLabel *lblGroeneStroomUitleg = nullptr;
    QLabel *lblMIGwarning = nullptr;
    QFrame *pnlReadOnly = nullptr;
    QCheckBox *chkReadOnly = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_UGebouw *frm_UGebouw;
