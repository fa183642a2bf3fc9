// VdFUGebouw.h
#pragma once

#include "model/VdFWGebouw.h"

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
class Tfrm_UGebouw final : public TGebouwForm {
    Q_OBJECT
public:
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
    int GetWorkerCount() const;
    void SetWorkerCount(int value);
    // The remark that the index calculation puts a standard user profile on the marked fields.
    void SetShowMIGWarning(bool value);

    // ---- What the scenarios switch ---------------------------------------------------------------------
    void SetGebruiksFunctieVisible(bool value);
    void SetGebruiksFunctieReadOnly(bool value);

    const TComboEvent &GetOnGebrFunctChanged() const { return FOnGebrFunctChanged; }
    void SetOnGebrFunctChanged(TComboEvent value) { FOnGebrFunctChanged = std::move(value); }

private:
    TComboEvent FOnGebrFunctChanged;

    QLabel *lblGebruiksFunctie = nullptr;
    TtolvernComboBox *rzCbxGebruiksFunctie = nullptr;
    QLabel *lblBouwlagen = nullptr;
    QLabel *lblWorkerCount = nullptr;
    TTolvernIntegerEdit *edtWorkerCount = nullptr;
    QLabel *lblSurfaceUsed = nullptr;
    QLabel *lblMIGwarning = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_UGebouw *frm_UGebouw;
