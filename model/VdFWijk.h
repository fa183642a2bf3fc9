// VdFWijk.h
#pragma once

#include "controls/BaseForm.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TEnergieMix;
class TTolvernDoubleEdit;
class TTolvernMemo;
class TtolvernComboBox;
class TtolvernStringEdit;

// The three groups of the energy mix whose shares add up to 100 per column.
enum class TMixGroup { El, Gas, War };

// One value of the energy mix that the neighbourhood form shows: the source (named as the mix names it),
// the mix column and the mix's getter and setter. The form shows 79 of them; the electrical efficiency of
// six heat sources stays in the mix unseen.
struct TWijkMixValue {
    TMixGroup Group;
    QString Source;
    int Column;
    double (TEnergieMix::*Get)(int) const;
    void (TEnergieMix::*Set)(int, double);
    // Shares are summed into their column's total; efficiencies (heat columns 2 to 4) are not.
    bool IsShare() const { return Group != TMixGroup::War || Column < 2; }
};

// Whether a column of shares adds up to 100. Decimal shares rarely add up to exactly 100 in binary
// floating point (1,4 + 91,7 + 6,9 is a hair above it), so the total may differ from 100 by far less than
// the smallest step the edits show: 99,9, 100,1 and 99,95 still fail.
bool IsTotalHundred(double total, int decimals);

// The neighbourhood's form: its name and description and, on pages this program keeps hidden, its province,
// urbanisation grade and energy mix (electricity, gas and heat per column, with the efficiencies of the heat
// sources). It holds values only; the neighbourhood fills and reads it. Every column of shares must add up
// to 100.
class Tfrm_Wijk final : public TBaseForm {
    Q_OBJECT
public:
    // The most characters the name edit takes.
    static constexpr int kMaxWijkName = 80;

    explicit Tfrm_Wijk(QWidget *parent = nullptr);
    ~Tfrm_Wijk() override;

    // The 79 shown values of the mix, in the order of the form's rows.
    static const QList<TWijkMixValue> &MixValues();

    QString GetWijkName() const;
    void SetWijkName(const QString &value);
    QStringList GetWijkDescr() const;
    void SetWijkDescr(const QStringList &value);
    // The province's item index; setting it also loads the urbanisation grades of that province.
    int GetProvincie() const;
    void SetProvincie(int value);
    // The grade number of the chosen urbanisation item, -1 when none is chosen. Setting a grade the
    // province lacks leaves none chosen.
    int GetVerstedelijking() const;
    void SetVerstedelijking(int value);

    // One value of the mix by its source and column (e.g. "ElAardgas", 0 for grey electricity). Setting a
    // share recalculates its column's total. An unknown source or column raises ERangeError.
    double GetMixValue(const QString &source, int column) const;
    void SetMixValue(const QString &source, int column, double value);
    // The total edit of a column of shares.
    double GetTotal(TMixGroup group, int column) const;

    void FillFromMix(const TEnergieMix &mix);
    void ReadIntoMix(TEnergieMix &mix) const;

    void CalcElTotals();
    void CalcGasTotals();
    void CalcWarTotals();

    // Name, memo and every value edit read-only, both combos disabled.
    void SetFormReadOnly(bool value);
    // The base form's checks, then the electricity, gas and heat totals in that order; at most one
    // message.
    bool Validate() override;

    // The user asked for the standard mix; confirms first.
    void btnDefaultEnergmixClick();
    void rzBtnInstelWarmteLevClick();

    // Fired on every change the user makes to the name edit.
    TNotifyEvent OnWijkNameChanged;
    // Fired after the user confirmed the standard mix.
    TNotifyEvent OnEnergieMixDefault;

private:
    struct TColumn {
        TMixGroup Group;
        int Column;
        TTolvernDoubleEdit *Total;
    };

    QWidget *BuildDescriptionPage();
    QWidget *BuildElectricityPage();
    QWidget *BuildHeatPage();
    TTolvernDoubleEdit *MakeEdit(QWidget *parent, const QString &name, double max, int decimals);
    TTolvernDoubleEdit *Edit(const QString &source, int column) const;
    void CalcTotal(TMixGroup group, int column);
    bool CheckTotal(TTolvernDoubleEdit *edit, int decimals);
    bool CheckTotals(TMixGroup group);
    void ProvinceChanged();
    void FocusChanged(QWidget *old, QWidget *now);
    void MixPageChanged(int index);
    void WijkPageChanged(int index);

    QTabWidget *rzPgcWijk = nullptr;
    QWidget *tbshDescr = nullptr;
    QWidget *tbshEnergieMix = nullptr;
    TtolvernStringEdit *edtWijkName = nullptr;
    TTolvernMemo *mmoWijkDescr = nullptr;
    QLabel *lblProvincie = nullptr;
    TtolvernComboBox *rzCbxProvincie = nullptr;
    QLabel *lblVersted = nullptr;
    TtolvernComboBox *rzCbxVersted = nullptr;
    QTabWidget *rzPgcEnergieMix = nullptr;
    QWidget *tbshElectriciteit = nullptr;
    QWidget *tbshWarmte = nullptr;
    QWidget *FElButtonPlace = nullptr;
    QWidget *FWarButtonPlace = nullptr;
    QPushButton *btnDefaultEnergmix = nullptr;
    QPushButton *rzBtnInstelWarmteLev = nullptr;
    QWidget *pnlInstellingen = nullptr;
    QList<QWidget *> FElPanels;
    QList<QWidget *> FGasPanels;
    QList<QWidget *> FWarPanels;

    QHash<QString, TTolvernDoubleEdit *> FEdits; // by source + "#" + column
    QList<TColumn> FTotals;
    int FWijkPage = 0;
    int FMixPage = 0;
    bool FReverting = false;
    bool FValidating = false;
};

// The application's instance, null while there is none.
extern Tfrm_Wijk *frm_Wijk;
