// VdFEnTapWtrW.h
#pragma once

#include "controls/BaseForm.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QLabel;
class TStringList;
class TTolvernDoubleEdit;
class TTolvernIntegerEdit;
class TtolvernComboBox;

// The tap-water form of dwellings, new and existing: the appliance with the controls that depend on it,
// the connection points and circulation pipe of new dwellings, the sanitary checks of existing ones, the
// delivery set, and the solar collectors with their purpose, orientation, tilt and area. Setters apply
// the rules that follow from their value; only a person's change raises the data-changed event.
class Tfrm_TapWaterW final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr double kMaxNTapwater = 10.0;
    static constexpr double kMaxLengteCircLeid = 999.0; // m
    static constexpr double kMaxOppZonnColl = 1000.0;   // m²

    explicit Tfrm_TapWaterW(QWidget *parent = nullptr);

    // New dwellings: the purpose list, the appliance caption "Tapwatertoestel", the counts panel, the
    // efficiency and the tilt in degrees; existing dwellings: the solar-boiler types, "Hoofd
    // tapwatertoestel", the eight checks and the tilt classes.
    void ShowNieuwbouw(bool nieuw);
    bool IsNieuwbouw() const { return FNieuw; }
    // The appliances offered: the list's items less the codes left out.
    void FillTapWaterToestelList(const TStringList &list, const QList<int> &zonder = {});

    int GetTapWaterOpw() const;
    // Selects the appliance and sets the controls that depend on it.
    void SetTapWaterOpw(int value);
    double GetNTapToestel() const;
    void SetNTapToestel(double value);
    int GetCWKlasse() const;
    void SetCWKlasse(int value);
    int GetAanrechtCnt() const;
    void SetAanrechtCnt(int value);
    int GetBadruimteCnt() const;
    void SetBadruimteCnt(int value);
    double GetLengteCircLeid() const;
    // Ignored while the pipe length is read-only and the value is above 0.
    void SetLengteCircLeid(double value);
    // The heat generator's delivery set also serves tap water: the appliance is fixed and there is no
    // circulation pipe.
    void SetAfleversetState(bool value);

    bool GetZonnCollectoren() const;
    // Without collectors their controls are read-only.
    void SetZonnCollectoren(bool value);
    int GetZonnCollTbv() const;
    // The area can be entered for new dwellings and for a collective solar boiler.
    void SetZonnCollTbv(int value);
    double GetOppZonnColl() const;
    void SetOppZonnColl(double value);
    int GetOrientatie() const;
    void SetOrientatie(int value);
    // The degrees of new dwellings or the tilt class of existing ones, from whichever control the kind
    // shows; 0 from a hidden degree edit.
    int GetHellingZonnColl() const;
    void SetHellingZonnColl(int value);

    bool GetKeukenBoiler() const;
    void SetKeukenBoiler(bool value);
    bool GetVaatwasser() const;
    void SetVaatwasser(bool value);
    bool GetBad() const;
    void SetBad(bool value);
    bool GetDouche() const;
    void SetDouche(bool value);
    bool GetBepLeid() const;
    void SetBepLeid(bool value);
    bool GetWatBespDouchkop() const;
    void SetWatBespDouchkop(bool value);
    bool GetCircLeid() const;
    void SetCircLeid(bool value);
    bool GetIsoCircLeid() const;
    void SetIsoCircLeid(bool value);

private:
    void ApplyToestel(int value);
    void ApplyZonnCollectoren();
    QCheckBox *AddCheck(QWidget *panel, const QString &name, const QString &caption);

    bool FNieuw = true;
    bool FAfleverset = false;
    QLabel *lblTapWtrToestel = nullptr;
    TtolvernComboBox *rzCbxTapWtrToestel = nullptr;
    QLabel *lblNTapwater = nullptr;
    TTolvernDoubleEdit *edtNTapwater = nullptr;
    QWidget *pnlTapWN = nullptr;
    TtolvernComboBox *rzCbxCWKlasse = nullptr;
    TTolvernIntegerEdit *edtAanrechtCnt = nullptr;
    TTolvernIntegerEdit *edtBadruimteCnt = nullptr;
    TTolvernDoubleEdit *edtLengteCircLeid = nullptr;
    QWidget *pnlTapWO = nullptr;
    QCheckBox *rzChxKeukenBoiler = nullptr;
    QCheckBox *rzChxVaatwasser = nullptr;
    QCheckBox *rzChxBad = nullptr;
    QCheckBox *rzChxDouche = nullptr;
    QCheckBox *rzChxBepLeid = nullptr;
    QCheckBox *rzChxWatBespDouchkop = nullptr;
    QCheckBox *rzChxCircLeid = nullptr;
    QCheckBox *rzChxIsoCircLeid = nullptr;
    QCheckBox *rzChxZonnCollectoren = nullptr;
    QLabel *lblZonnCollTbv = nullptr;
    TtolvernComboBox *rzCbxZonnCollTbv = nullptr;
    TtolvernComboBox *rzCbxOrientatie = nullptr;
    TTolvernIntegerEdit *edtHelling = nullptr;
    TtolvernComboBox *rzCbxHelling = nullptr;
    TTolvernDoubleEdit *edtOpp = nullptr;
};

// The application's form; null while there is none.
extern QPointer<Tfrm_TapWaterW> frm_TapWaterW;
