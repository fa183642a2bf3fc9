// VdFWGebouw.h
#pragma once

#include "controls/BaseForm.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class TGebruiksFunctie;
class TtolvernComboBox;
class TtolvernGroupBox;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TTolvernMemo;
class TtolvernStringEdit;

// Texts that the dwelling and the utility form share.
extern const QString kGroeneStroomCaption;
extern const QString kGroeneStroomUitleg;
extern const QString kReadOnlyCaption;
// The heading of both forms.
extern const QString kGebouwGegevensCaption;

// Shows an area or count whose empty value (0) stands for "nothing filled in" as an empty field.
void ShowGebouwAreaValue(TTolvernDoubleEdit *edit, double value);

// Raises onExit whenever control loses the keyboard focus: the forms' "leaving a field" event.
void OnGebouwFieldExit(QWidget *control, std::function<void()> onExit);

// What the dwelling and the utility form share: the group box with the read-only panel and its box, and
// the fields both show (description, gross and usable floor area, storeys, life span and green
// electricity). Each form places these controls in its own layout and order.
class TGebouwForm : public TBaseForm {
    Q_OBJECT
public:
    using TCheckEvent = std::function<void(QCheckBox *sender)>;

    using TBaseForm::TBaseForm;

    double GetSurfaceBVO() const;
    // 0 (nothing filled in) shows as an empty field.
    void SetSurfaceBVO(double value);
    double GetSurfaceUsed() const;
    void SetSurfaceUsed(double value);
    int GetGebouwLagen() const;
    void SetGebouwLagen(int value);
    int GetLevensduur() const;
    void SetLevensduur(int value);
    bool GetGroeneStroom() const;
    void SetGroeneStroom(bool value);

    // ---- What the scenarios switch ---------------------------------------------------------------------
    void SetReadOnlyPanelVisible(bool value);
    // The green-electricity box and its explanation.
    void SetGroeneStroomVisible(bool value);
    void SetDescriptionReadOnly(bool value);
    // The life span is shown for information; a read-only form state that is lifted again would
    // otherwise unlock it.
    void SetLevensduurReadOnly(bool value);

    const TCheckEvent &GetOnReadOnlyChanged() const { return FOnReadOnlyChanged; }
    void SetOnReadOnlyChanged(TCheckEvent value) { FOnReadOnlyChanged = std::move(value); }

protected:
    // The group box "Gebouwgegevens" with the read-only panel and its box, which reports through
    // OnReadOnlyChanged.
    void MakeGebouwBox();
    // The green-electricity box and its explanation in parent.
    void MakeGroeneStroom(QWidget *parent);

    static QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, QWidget *buddy);
    // The building's name: required, with the sentence the new-building dialog gives for an empty one.
    static TtolvernStringEdit *MakeBuildingNameEdit(QWidget *parent, int maxLength);
    static TTolvernIntegerEdit *MakeIntegerEdit(QWidget *parent, const char *name, int minValue, int maxValue,
                                                int emptyValue, const QString &emptyString);
    static TTolvernDoubleEdit *MakeDoubleEdit(QWidget *parent, const char *name, int decimals,
                                              double minValue, double maxValue);
    // The id of the function selected in combo; -1 when none is selected.
    static int SelectedFunctie(const TtolvernComboBox *combo);
    // Writes the function selected in combo into target: id, description and the EPC requirement of that
    // id. Leaves target alone when none is selected.
    static void ReadSelectedFunctie(const TtolvernComboBox *combo, TGebruiksFunctie &target);

    TCheckEvent FOnReadOnlyChanged;
    TtolvernGroupBox *gbxGebouw = nullptr;
    QFrame *pnlReadOnly = nullptr;
    QCheckBox *chkReadOnly = nullptr;
    TtolvernStringEdit *edtBuildingName = nullptr;
    TTolvernDoubleEdit *edtSurfaceBVO = nullptr;
    TTolvernIntegerEdit *edtLevensduur = nullptr;
    TTolvernIntegerEdit *edtBouwlagen = nullptr;
    TTolvernDoubleEdit *edtSurfaceUsed = nullptr;
    QCheckBox *rzChkGroeneStroom = nullptr;
    QLabel *lblGroeneStroomUitleg = nullptr;
};

// The general data of a dwelling scenario: description, floor areas, life span, building type and the
// household figures, and for an existing dwelling the data of its energy advice. The scenario fills and
// reads the form and decides which panels show; the form only reports what the user changed.
class Tfrm_WGebouw final : public TGebouwForm {
    Q_OBJECT
public:
    explicit Tfrm_WGebouw(QWidget *parent = nullptr);
    ~Tfrm_WGebouw() override;

    // The id of the selected building type; -1 when none is selected.
    int GetGebouwFunctie() const;
    // Selects the building type of the function's id, then shows or hides the households.
    void SetGebruiksFunctie(const TGebruiksFunctie &value);
    // Writes the selected building type into target: id, description and the EPC requirement of that
    // id. Leaves target alone when no type is selected.
    void GetGebruiksFunctie(TGebruiksFunctie &target) const;
    // The households field shows only for an apartment building (the first building type).
    void UpdateHouseHoldVisibility();

    // The caption of the group box.
    void SetDescription(const QString &value);
    QString GetDescriptionExtra() const;
    void SetDescriptionExtra(const QString &value);
    double GetHabitantCount() const;
    void SetHabitantCount(double value);
    int GetHouseHoldCount() const;
    void SetHouseHoldCount(int value);

    // The data of the energy advice.
    QString GetProjNaam() const;
    void SetProjNaam(const QString &value);
    QString GetOpdrachtgever() const;
    void SetOpdrachtgever(const QString &value);
    QString GetEPAadviseur() const;
    void SetEPAadviseur(const QString &value);
    QString GetAdviesNr() const;
    void SetAdviesNr(const QString &value);
    QString GetAdres() const;
    void SetAdres(const QString &value);
    QString GetHuisNr() const;
    void SetHuisNr(const QString &value);
    QString GetPostcode() const;
    void SetPostcode(const QString &value);
    QString GetPlaats() const;
    void SetPlaats(const QString &value);
    QString GetBloknr() const;
    void SetBloknr(const QString &value);
    QString GetComplexNaam() const;
    void SetComplexNaam(const QString &value);
    QString GetWijknaam() const;
    void SetWijknaam(const QString &value);
    // The survey date; the time of day given with it is kept, as the edit shows only the date.
    QDateTime GetDatum() const;
    void SetDatum(const QDateTime &value);
    QStringList GetOmschrijving() const;
    void SetOmschrijving(const QStringList &value);

    // ---- What the scenarios switch ---------------------------------------------------------------------
    bool GetReadOnlyChecked() const;
    void SetReadOnlyChecked(bool value);
    void SetReadOnlyCheckEnabled(bool value);
    void SetEPAPanelVisible(bool value);
    // The inhabitants are shown for information; a read-only form state that is lifted again would
    // otherwise unlock them.
    void SetHabitantCountReadOnly(bool value);

private:
    QDateTime FDatum;

    QFrame *pnlGebWB = nullptr;
    QFrame *pnlEPAGeg = nullptr;
    TtolvernComboBox *rzCbxBuildingType = nullptr;
    QLabel *lblBouwlagen = nullptr;
    QLabel *lblHabitantCount = nullptr;
    TTolvernDoubleEdit *edtHabitantCount = nullptr;
    QLabel *lblHouseHoldCount = nullptr;
    TTolvernIntegerEdit *edtHouseHoldCount = nullptr;
    QGridLayout *HouseHoldRow = nullptr;
    QLabel *lblSurfaceUsed = nullptr;
    QLineEdit *edtProjNaam = nullptr;
    QLineEdit *edtOpdrachtgever = nullptr;
    QLineEdit *edtEPAadviseur = nullptr;
    QLineEdit *edtAdviesNr = nullptr;
    QDateEdit *dteDatum = nullptr;
    QLineEdit *edtAdres = nullptr;
    QLineEdit *edtHuisNr = nullptr;
    QLineEdit *edtPostcode = nullptr;
    QLineEdit *edtPlaats = nullptr;
    QLineEdit *edtBlokNr = nullptr;
    QLineEdit *edtComplexNaam = nullptr;
    QLineEdit *edtWijkNaam = nullptr;
    TTolvernMemo *mmoOmschrijving = nullptr;
};

// The application's instance, null while there is none.
extern Tfrm_WGebouw *frm_WGebouw;
