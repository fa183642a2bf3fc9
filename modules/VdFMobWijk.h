// VdFMobWijk.h
#pragma once

#include "controls/BaseForm.h"

#include <QPointer>

class QGridLayout;
class QLabel;
class TStringList;
class TTolvernIntegerEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// The mobility form of a neighbourhood: ten answers about the distances to shops, schools, stops and
// stations, 30 km zones, cycling and green space. The dwellings of the neighbourhood compute with them.
class Tfrm_MobWijk final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_MobWijk(QWidget *parent = nullptr);

    // Each setter also puts the selected answer's text into the combo's hint.
    int GetDertigKM() const;
    void SetDertigKM(int value);
    int GetFietsSit() const;
    void SetFietsSit(int value);
    int GetAfstHalte() const;
    void SetAfstHalte(int value);
    int GetAfstNS() const;
    void SetAfstNS(int value);
    int GetAfstDagBood() const;
    void SetAfstDagBood(int value);
    int GetAfstWeekBood() const;
    void SetAfstWeekBood(int value);
    int GetAfstNonFood() const;
    void SetAfstNonFood(int value);
    int GetAfstBasis() const;
    void SetAfstBasis(int value);
    int GetPercGroen() const;
    void SetPercGroen(int value);
    // Whole kilometres, 0 to 99; an empty edit reads 0.
    int GetAfstMiddSchool();
    void SetAfstMiddSchool(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TtolvernComboBox *AddCombo(const QString &name, const QString &caption, const TStringList &list);
    void SetAnswer(TtolvernComboBox *combo, int value);
    void LayoutControls();

    TtolvernGroupBox *FGroup = nullptr;
    QGridLayout *FGrid = nullptr;
    QList<TtolvernComboBox *> FCombos;
    TtolvernComboBox *FDertigKM = nullptr;
    TtolvernComboBox *FFietsSit = nullptr;
    TtolvernComboBox *FAfstHalte = nullptr;
    TtolvernComboBox *FAfstNS = nullptr;
    TtolvernComboBox *FAfstDagBood = nullptr;
    TtolvernComboBox *FAfstWeekBood = nullptr;
    TtolvernComboBox *FAfstNonFood = nullptr;
    TtolvernComboBox *FAfstBasis = nullptr;
    TtolvernComboBox *FPercGroen = nullptr;
    TTolvernIntegerEdit *FAfstMiddSchool = nullptr;
    QLabel *FOpmerkingLabel = nullptr;
    QLabel *FOpmerkingText = nullptr;
};

// The application's one neighbourhood mobility form; the form made last registers itself here.
extern QPointer<Tfrm_MobWijk> frm_MobWijk;
