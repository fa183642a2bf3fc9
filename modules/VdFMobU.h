// VdFMobU.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"
#include "core/VdMobData.h"

#include <QPointer>

#include <array>

class QLabel;
class TTolvernDoubleEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// The mobility form of a utility building: ten questions about the surroundings and parking, and per
// mode the average trips per day and kilometres per trip of an employee with a correction of each.
// Every change recalculates and then asks the node to fill the form again, so the averages follow the
// answers.
class Tfrm_MobU final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_MobU(QWidget *parent = nullptr);

    int GetOmgGebouw() const;
    void SetOmgGebouw(int value);
    int GetEigParkeerPl() const;
    // Also enables "Aantal parkeerplaatsen" only for "gemiddeld" and "aanwezig".
    void SetEigParkeerPl(int value);
    int GetParkeerAantal() const;
    void SetParkeerAantal(int value);
    int GetEigFietsStall() const;
    void SetEigFietsStall(int value);
    int GetGebrAuto() const;
    void SetGebrAuto(int value);
    int GetBereikFietspaden() const;
    void SetBereikFietspaden(int value);
    int GetBereikOV() const;
    void SetBereikOV(int value);
    int GetAfstOVHalte() const;
    void SetAfstOVHalte(int value);
    int GetFrequentie() const;
    void SetFrequentie(int value);
    int GetAfstNSStation() const;
    void SetAfstNSStation(int value);

    // The averages per mode (car, public transport, bicycle, walking); each also sets the least value of
    // its correction to minus the average, so that a correction cannot take a mode below zero.
    void SetGemRitten(const TVervoersData &value);
    void SetGemAfstand(const TVervoersData &value);
    TVervoersData GetCorrectieRitten();
    void SetCorrectieRitten(const TVervoersData &value);
    TVervoersData GetCorrectieAfstand();
    void SetCorrectieAfstand(const TVervoersData &value);
    // The eight average edits show figures only.
    void SetGemiddeldenReadOnly();
    // "Aantal parkeerplaatsen" is enabled only for own parking places "gemiddeld" and "aanwezig" (and
    // never on a read-only form).
    void ApplyParkeerAantalEnabled();

    // Raised after the data-changed event of a change: the node fills the form again.
    TOwnedEvent OnFillFormAgain;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct TModeRow {
        TTolvernDoubleEdit *Waarde = nullptr;
        TTolvernDoubleEdit *Correctie = nullptr;
    };
    using TModeRows = std::array<TModeRow, 4>;

    TtolvernComboBox *AddCombo(const QString &name, const QString &caption, const class TStringList &list);
    TtolvernGroupBox *MakeModeGroup(const QString &name, const QString &title, const QString &editPrefix,
                                    TModeRows &rows);
    void AnswerChanged();
    void LayoutControls();

    TtolvernGroupBox *FGroup = nullptr;
    class QGridLayout *FComboGrid = nullptr;
    QList<TtolvernComboBox *> FCombos;
    TtolvernComboBox *FOmgGebouw = nullptr;
    TtolvernComboBox *FEigParkeerPl = nullptr;
    TtolvernComboBox *FParkeerAantal = nullptr;
    TtolvernComboBox *FEigFietsStall = nullptr;
    TtolvernComboBox *FGebrAuto = nullptr;
    TtolvernComboBox *FBereikFietspaden = nullptr;
    TtolvernComboBox *FBereikOV = nullptr;
    TtolvernComboBox *FAfstOVHalte = nullptr;
    TtolvernComboBox *FFrequentie = nullptr;
    TtolvernComboBox *FAfstNSStation = nullptr;
    TtolvernGroupBox *FRittenGroup = nullptr;
    TtolvernGroupBox *FAfstandGroup = nullptr;
    TModeRows FRitten;
    TModeRows FAfstand;
    QLabel *FOpmerkingLabel = nullptr;
    QLabel *FOpmerkingText = nullptr;
};

// The application's one utility mobility form; the form made last registers itself here.
extern QPointer<Tfrm_MobU> frm_MobU;
