// VdFWatSanitair.h
#pragma once

#include "controls/BaseForm.h"
#include "core/VdOwnedEvent.h"

#include <array>

class QCheckBox;
class QLabel;
class TTolvernDoubleEdit;
class TtolvernComboBox;
class TtolvernGroupBox;

// The sanitary fittings of a dwelling: toilets, taps, pipe lengths, bath and shower panel.
class Tfrm_WatSanitairW final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_WatSanitairW(QWidget *parent = nullptr);
    ~Tfrm_WatSanitairW() override;

    int GetTypeToilet() const;
    void SetTypeToilet(int value);
    bool GetSpoelOndBreker() const;
    void SetSpoelOndBreker(bool value);
    int GetTypeKraanWasT() const;
    void SetTypeKraanWasT(int value);
    int GetTypeKraanAanr() const;
    void SetTypeKraanAanr(int value);
    int GetTypeKraanDouc() const;
    void SetTypeKraanDouc(int value);
    double GetLeidLengAanr() const;
    void SetLeidLengAanr(double value);
    double GetLeidLengBad() const;
    void SetLeidLengBad(double value);
    bool GetBadAanwezig() const;
    void SetBadAanwezig(bool value);
    bool GetDouchPanAanw() const;
    // The flow is editable only while the shower panel is present.
    void SetDouchPanAanw(bool value);
    double GetVolumeStroom() const;
    void SetVolumeStroom(double value);

private:
    // A click on the shower-panel box: unchecking it also sets the flow to 0.
    void DouchPanClick(bool checked);

    TtolvernGroupBox *grpToiletten = nullptr;
    TtolvernGroupBox *grpDoucheKeuken = nullptr;
    TtolvernComboBox *cbxTypeToilet = nullptr;
    QCheckBox *chkSpoelOndBreker = nullptr;
    TtolvernComboBox *cbxTypeKraanWasT = nullptr;
    TtolvernComboBox *cbxTypeKraanAanr = nullptr;
    TtolvernComboBox *cbxTypeKraanDouc = nullptr;
    TTolvernDoubleEdit *edtLeidLengAanr = nullptr;
    TTolvernDoubleEdit *edtLeidLengBad = nullptr;
    QCheckBox *chkBadAanwezig = nullptr;
    QCheckBox *chkDouchPanAanw = nullptr;
    TTolvernDoubleEdit *edtVolumeStroom = nullptr;
};

// The sanitary fittings of a utility building: the shares of the kinds of toilets (the 9 litre share is
// the remainder and read-only), and the kinds of taps and showers.
//
// The shares are checked together: leaving a share edit remembers whether it changed and whether the
// five entered shares stay within 100%; leaving the group "Toiletten" recalculates and refills the form
// (so the 9 litre share shows the new remainder), or tells that the total is too high.
class Tfrm_WatSanitairU final : public TBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_WatSanitairU(QWidget *parent = nullptr);
    ~Tfrm_WatSanitairU() override;

    // The shares' validity flag is set and the changed flag cleared: a fill shows one node's values,
    // which an earlier node's invalid entry must not block.
    void ResetInput();

    // Setting a share also remembers it as the value the form was filled with.
    double GetPerc9liter() const;
    void SetPerc9liter(double value);
    double GetPerc6liter() const;
    void SetPerc6liter(double value);
    double GetPercSpOndbreking() const;
    void SetPercSpOndbreking(double value);
    double GetPercUrinoir() const;
    void SetPercUrinoir(double value);
    double GetPerc4liter() const;
    void SetPerc4liter(double value);
    double GetPercCompost() const;
    void SetPercCompost(double value);
    int GetXKraanToilet() const;
    void SetXKraanToilet(int value);
    int GetXKraanKookvoorz() const;
    void SetXKraanKookvoorz(int value);
    int GetXKraanSportvoorz() const;
    void SetXKraanSportvoorz(int value);
    int GetXDouches() const;
    void SetXDouches(int value);

    // Raised after a recalculation that a changed share caused; the node refills the form with it.
    TOwnedEvent OnPercentageChanged;

    bool GetPercChanged() const { return FPercChanged; }
    bool GetValid() const { return FValid; }

    // Leaving a share edit (by its tag: 0 the 9 litre edit, 1 6 litre, 2 flush interruption, 3 urinal,
    // 4 4 litre, 5 compost).
    void PercentageExit(int tag);
    // Leaving the group "Toiletten".
    void ToilettenExit();

    // The shares' validity (with its message when it fails), then the edits' own checks.
    bool Validate() override;

private:
    // Whether the five entered shares add up to at most 100%.
    bool SharesValid() const;
    void ShowTotalMessage();
    TTolvernDoubleEdit *PercEdit(int tag) const { return FPercEdits[static_cast<size_t>(tag)]; }
    void SetPerc(int tag, double value);
    double Perc(int tag) const;
    void FocusChanged(QWidget *old, QWidget *now);

    TtolvernGroupBox *grpToiletten = nullptr;
    TtolvernGroupBox *grpDoucheKeuken = nullptr;
    std::array<TTolvernDoubleEdit *, 6> FPercEdits{};
    std::array<double, 6> FFilledPerc{};
    TtolvernComboBox *cbxXKraanToilet = nullptr;
    TtolvernComboBox *cbxXKraanKookvoorz = nullptr;
    TtolvernComboBox *cbxXKraanSportvoorz = nullptr;
    TtolvernComboBox *cbxXDouches = nullptr;
    QLabel *lblLetOp = nullptr;
    bool FPercChanged = false;
    bool FValid = true;
};

// The application's instances, null while there is none.
extern Tfrm_WatSanitairW *frm_WatSanitairW;
extern Tfrm_WatSanitairU *frm_WatSanitairU;

// The message when the toilet shares exceed 100%.
extern const QString kWatTotaalPercentageTekst;
