// VdFWatSanitair.cpp
#include "modules/VdFWatSanitair.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds two input forms for sanitary fittings, one for dwellings and one for utility buildings,
// and passes their values in and out through getters and setters. On the dwelling form each user
// edit leads straight to DataChanged. The utility form does the same for its combos but holds back
// the toilet shares: leaving an edit only updates the changed and valid flags, and leaving the
// whole group checks the total, calls DataChanged and raises OnPercentageChanged. Filling goes
// through the setters, which also record the shares as the baseline for detecting changes. Each
// constructor publishes its form in a global pointer that the destructor clears.
Tfrm_WatSanitairW *frm_WatSanitairW = nullptr;
Tfrm_WatSanitairU *frm_WatSanitairU = nullptr;

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const without it would be visible in this file only.
const QString kWatTotaalPercentageTekst = QStringLiteral("Totaal percentage dient maximaal 100% te zijn.");

namespace {

// A caption and its control as the next row of a grid on a group box.
void AddCaptionRow(QGridLayout *grid, int &row, const QString &name, const QString &caption, QWidget *control)
{
    // The label is created on the widget the grid was installed on, so the grid must already have
    // its group box as parent. The row counter is passed by reference and moves on for the next
    // caller.
    grid->addWidget(MakeLabel(grid->parentWidget(), name, caption, control), row, 0);
    grid->addWidget(control, row, 1);
    ++row;
}

// True when `widget` is `container` or lies inside it.
bool Inside(const QWidget *widget, const QWidget *container)
{
    // A null widget counts as outside, which matters because Qt reports null when no widget has
    // the focus. The equality test is needed because isAncestorOf is false for the widget itself.
    return widget && container && (widget == container || container->isAncestorOf(widget));
}

} // namespace

// ---- Dwellings ---------------------------------------------------------------------------------------

Tfrm_WatSanitairW::Tfrm_WatSanitairW(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WatSanitairW"));
    setWindowTitle(QStringLiteral("Sanitair"));

    grpToiletten = new TtolvernGroupBox(QStringLiteral("Toiletten"), this);
    grpToiletten->setObjectName(QStringLiteral("grpToiletten"));
    cbxTypeToilet = MakeChoiceCombo(grpToiletten, QStringLiteral("cbxTypeToilet"), ToiletTypeList);
    auto *lblTypeToilet = MakeLabel(grpToiletten, QStringLiteral("lblTypeToilet"),
                                    QStringLiteral("Type toiletten"), cbxTypeToilet);
    chkSpoelOndBreker = MakeCheckBox(grpToiletten, QStringLiteral("chkSpoelOndBreker"),
                                     QStringLiteral("Spoelonderbreker bij toiletten"));
    auto *toiletGrid = new QGridLayout(grpToiletten);
    toiletGrid->addWidget(lblTypeToilet, 0, 0);
    toiletGrid->addWidget(cbxTypeToilet, 0, 1);
    toiletGrid->addWidget(chkSpoelOndBreker, 1, 0, 1, 2);
    // Column 2 holds nothing and takes the spare width, which keeps captions and controls together
    // at the left.
    toiletGrid->setColumnStretch(2, 1);

    grpDoucheKeuken = new TtolvernGroupBox(QStringLiteral("Douche en keuken"), this);
    grpDoucheKeuken->setObjectName(QStringLiteral("grpDoucheKeuken"));
    QWidget *g = grpDoucheKeuken;
    cbxTypeKraanWasT = MakeChoiceCombo(g, QStringLiteral("cbxTypeKraanWasT"), SanitairKlasseList1);
    cbxTypeKraanAanr = MakeChoiceCombo(g, QStringLiteral("cbxTypeKraanAanr"), SanitairKlasseList2);
    cbxTypeKraanDouc = MakeChoiceCombo(g, QStringLiteral("cbxTypeKraanDouc"), SanitairKlasseList3);
    edtLeidLengAanr = MakeNumberEdit(g, QStringLiteral("edtLeidLengAanr"), 1, 0.0, 1000.0, 10.0);
    edtLeidLengBad = MakeNumberEdit(g, QStringLiteral("edtLeidLengBad"), 1, 0.0, 1000.0, 10.0);
    chkBadAanwezig = MakeCheckBox(g, QStringLiteral("chkBadAanwezig"), QStringLiteral("Bad aanwezig"));
    chkDouchPanAanw =
        MakeCheckBox(g, QStringLiteral("chkDouchPanAanw"), QStringLiteral("Douchepaneel aanwezig"));
    edtVolumeStroom = MakeNumberEdit(g, QStringLiteral("edtVolumeStroom"), 1, 0.0, 1000.0, 0.0);
    auto *grid = new QGridLayout(grpDoucheKeuken);
    int row = 0;
    // Captures the row counter by reference, so the check boxes placed with row++ below share the
    // same numbering: taps in rows 0 to 2, pipe lengths in 3 and 4, bath in 5, shower panel in 6
    // and flow in 7.
    const auto addRow = [&](const QString &name, const QString &caption, QWidget *control) {
        AddCaptionRow(grid, row, name, caption, control);
    };
    addRow(QStringLiteral("lblTypeKraanWasT"), QStringLiteral("Type kranen wastafels"), cbxTypeKraanWasT);
    addRow(QStringLiteral("lblTypeKraanAanr"), QStringLiteral("Type kranen aanrechten"), cbxTypeKraanAanr);
    addRow(QStringLiteral("lblTypeKraanDouc"), QStringLiteral("Type kranen douches"), cbxTypeKraanDouc);
    addRow(QStringLiteral("lblLeidLengAanr"), QStringLiteral("Leidinglengte aanrecht [m]"), edtLeidLengAanr);
    addRow(QStringLiteral("lblLeidLengBad"), QStringLiteral("Leidinglengte bad/douche [m]"), edtLeidLengBad);
    grid->addWidget(chkBadAanwezig, row++, 0, 1, 2);
    grid->addWidget(chkDouchPanAanw, row++, 0, 1, 2);
    addRow(QStringLiteral("lblVolumeStroom"), QStringLiteral("Volumestroom [dm3/min]"), edtVolumeStroom);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpToiletten);
    layout->addWidget(grpDoucheKeuken);
    layout->addStretch(1);

    for (TtolvernComboBox *combo : {cbxTypeToilet, cbxTypeKraanWasT, cbxTypeKraanAanr, cbxTypeKraanDouc})
        combo->OnChange = [this] { DataChanged(); };
    // The clicked signal comes from user action and not from setChecked, so filling the form
    // through the setters does not report a change by way of these boxes.
    for (QCheckBox *check : {chkSpoelOndBreker, chkBadAanwezig})
        connect(check, &QCheckBox::clicked, this, [this] { DataChanged(); });
    // The shower-panel box has its own handler because the flow edit has to follow it before the
    // change is reported.
    connect(chkDouchPanAanw, &QCheckBox::clicked, this, [this](bool checked) { DouchPanClick(checked); });
    for (TTolvernDoubleEdit *edit : {edtLeidLengAanr, edtLeidLengBad, edtVolumeStroom})
        OnExit(edit, [this] { DataChanged(); });

    // Brings the check box and the flow edit into a matching start state; both must exist by now.
    SetDouchPanAanw(true);
    SetControls(this);
    frm_WatSanitairW = this;
}

Tfrm_WatSanitairW::~Tfrm_WatSanitairW()
{
    // Clears the pointer only if it still refers to this form. If a second form was created before
    // the first is destroyed, the pointer belongs to the second and must survive.
    if (frm_WatSanitairW == this)
        frm_WatSanitairW = nullptr;
}

void Tfrm_WatSanitairW::DouchPanClick(bool checked)
{
    // The box and the flow are both settled before DataChanged, so whoever reads the form then
    // sees a consistent pair. Unchecking with a flow of 12.5 gives 0.0, and checking again unlocks
    // the edit but does not bring the 12.5 back.
    SetDouchPanAanw(checked);
    if (!checked)
        SetVolumeStroom(0.0);
    DataChanged();
}

int Tfrm_WatSanitairW::GetTypeToilet() const
{
    // The second argument is the code returned when no item is selected. The dwelling form uses 1
    // for its combos, the utility form 0.
    return ChoiceCode(cbxTypeToilet, 1);
}

void Tfrm_WatSanitairW::SetTypeToilet(int value)
{
    SelectChoiceCode(cbxTypeToilet, value);
}

bool Tfrm_WatSanitairW::GetSpoelOndBreker() const
{
    return chkSpoelOndBreker->isChecked();
}

void Tfrm_WatSanitairW::SetSpoelOndBreker(bool value)
{
    chkSpoelOndBreker->setChecked(value);
}

int Tfrm_WatSanitairW::GetTypeKraanWasT() const
{
    return ChoiceCode(cbxTypeKraanWasT, 1);
}

void Tfrm_WatSanitairW::SetTypeKraanWasT(int value)
{
    SelectChoiceCode(cbxTypeKraanWasT, value);
}

int Tfrm_WatSanitairW::GetTypeKraanAanr() const
{
    return ChoiceCode(cbxTypeKraanAanr, 1);
}

void Tfrm_WatSanitairW::SetTypeKraanAanr(int value)
{
    SelectChoiceCode(cbxTypeKraanAanr, value);
}

int Tfrm_WatSanitairW::GetTypeKraanDouc() const
{
    return ChoiceCode(cbxTypeKraanDouc, 1);
}

void Tfrm_WatSanitairW::SetTypeKraanDouc(int value)
{
    SelectChoiceCode(cbxTypeKraanDouc, value);
}

double Tfrm_WatSanitairW::GetLeidLengAanr() const
{
    return edtLeidLengAanr->GetValue();
}

void Tfrm_WatSanitairW::SetLeidLengAanr(double value)
{
    edtLeidLengAanr->SetValue(value);
}

double Tfrm_WatSanitairW::GetLeidLengBad() const
{
    return edtLeidLengBad->GetValue();
}

void Tfrm_WatSanitairW::SetLeidLengBad(double value)
{
    edtLeidLengBad->SetValue(value);
}

bool Tfrm_WatSanitairW::GetBadAanwezig() const
{
    return chkBadAanwezig->isChecked();
}

void Tfrm_WatSanitairW::SetBadAanwezig(bool value)
{
    chkBadAanwezig->setChecked(value);
}

bool Tfrm_WatSanitairW::GetDouchPanAanw() const
{
    return chkDouchPanAanw->isChecked();
}

void Tfrm_WatSanitairW::SetDouchPanAanw(bool value)
{
    // Does not emit clicked, so DouchPanClick is not entered from here and the flow value stays as
    // it is; a fill sets that separately.
    chkDouchPanAanw->setChecked(value);
    // The edit accepts input only with the panel present and the form not read-only. The state is
    // worked out at the moment of the call and does not follow a later change of either condition
    // by itself.
    edtVolumeStroom->SetReadOnly(!value || GetAlleenLezen());
}

double Tfrm_WatSanitairW::GetVolumeStroom() const
{
    return edtVolumeStroom->GetValue();
}

void Tfrm_WatSanitairW::SetVolumeStroom(double value)
{
    edtVolumeStroom->SetValue(value);
}

// ---- Utility buildings -------------------------------------------------------------------------------

Tfrm_WatSanitairU::Tfrm_WatSanitairU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WatSanitairU"));
    setWindowTitle(QStringLiteral("Sanitair"));

    grpToiletten = new TtolvernGroupBox(QStringLiteral("Toiletten"), this);
    grpToiletten->setObjectName(QStringLiteral("grpToiletten"));
    // Pairs the shared part of the object names with the caption shown to the user.
    struct TPercRow {
        const char *Name;
        const char *Caption;
    };
    // In the order of the tags.
    const std::array<TPercRow, 6> rows = {{{"Perc9liter", "Traditioneel 9 liter reservoir"},
                                           {"Perc6liter", "Standaard 6 liter reservoir"},
                                           {"PercSpOndbreking", "Toilet met spoelonderbreking"},
                                           {"PercUrinoir", "Urinoir"},
                                           {"Perc4liter", "Waterbesparend 4 liter reservoir"},
                                           {"PercCompost", "Composttoilet"}}};
    auto *toiletGrid = new QGridLayout(grpToiletten);
    // The tag is at once the index in rows, FPercEdits and FFilledPerc and the row in the grid.
    // The getters and setters use the same fixed numbers, so reordering the rows means changing
    // those too.
    for (int tag = 0; tag < 6; ++tag) {
        // For tag 2 this yields the object names edtPercSpOndbreking, lblPercSpOndbreking and
        // lblProcPercSpOndbreking.
        const QString name = QString::fromLatin1(rows[static_cast<size_t>(tag)].Name);
        auto *edit = MakeNumberEdit(grpToiletten, QStringLiteral("edt") + name, 2, 0.0, 100.0, 0.0);
        edit->setProperty("Tag", tag);
        FPercEdits[static_cast<size_t>(tag)] = edit;
        toiletGrid->addWidget(MakeLabel(grpToiletten, QStringLiteral("lbl") + name,
                                        QString::fromUtf8(rows[static_cast<size_t>(tag)].Caption), edit),
                              tag, 0);
        toiletGrid->addWidget(edit, tag, 1);
        auto *percent = new QLabel(QStringLiteral("%"), grpToiletten);
        percent->setObjectName(QStringLiteral("lblProc") + name);
        toiletGrid->addWidget(percent, tag, 2);
        // The tag is captured by value, because the handler runs long after the loop variable is
        // gone.
        OnExit(edit, [this, tag] { PercentageExit(tag); });
    }
    // Tag 0 is the remainder and not something to type. ResetInput repeats this lock at a fill.
    PercEdit(0)->SetReadOnly(true);
    toiletGrid->setColumnStretch(3, 1);

    grpDoucheKeuken = new TtolvernGroupBox(QStringLiteral("Douche en keuken"), this);
    grpDoucheKeuken->setObjectName(QStringLiteral("grpDoucheKeuken"));
    QWidget *g = grpDoucheKeuken;
    cbxXKraanToilet = MakeChoiceCombo(g, QStringLiteral("cbxXKraanToilet"), KraanTypeList);
    cbxXKraanKookvoorz = MakeChoiceCombo(g, QStringLiteral("cbxXKraanKookvoorz"), KraanTypeList);
    cbxXKraanSportvoorz = MakeChoiceCombo(g, QStringLiteral("cbxXKraanSportvoorz"), KraanTypeList);
    cbxXDouches = MakeChoiceCombo(g, QStringLiteral("cbxXDouches"), DouchekopList);
    auto *grid = new QGridLayout(grpDoucheKeuken);
    int row = 0;
    const auto addRow = [&](const QString &name, const QString &caption, QWidget *control) {
        AddCaptionRow(grid, row, name, caption, control);
    };
    addRow(QStringLiteral("lblXKraanToilet"), QStringLiteral("Type kranen toiletruimten"), cbxXKraanToilet);
    addRow(QStringLiteral("lblXKraanKookvoorz"), QStringLiteral("Type kranen kookvoorzieningen"),
           cbxXKraanKookvoorz);
    addRow(QStringLiteral("lblXKraanSportvoorz"), QStringLiteral("Type kranen sportvoorzieningen"),
           cbxXKraanSportvoorz);
    addRow(QStringLiteral("lblXDouches"), QStringLiteral("Type douches"), cbxXDouches);
    grid->setColumnStretch(2, 1);

    lblLetOp = new QLabel(QStringLiteral("Let op! De milieu-index wordt pas herberekend nadat het onderdeel "
                                         "'Toiletten' is verlaten."),
                          this);
    lblLetOp->setObjectName(QStringLiteral("lblLetOp"));
    lblLetOp->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpToiletten);
    layout->addWidget(grpDoucheKeuken);
    layout->addWidget(lblLetOp);
    layout->addStretch(1);

    for (TtolvernComboBox *combo : {cbxXKraanToilet, cbxXKraanKookvoorz, cbxXKraanSportvoorz, cbxXDouches})
        combo->OnChange = [this] { DataChanged(); };
    // Listens to focus changes of the whole application, since leaving the group can only be
    // judged by comparing the old and the new focus widget. Passing the form as context ends the
    // connection when the form is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *old, QWidget *now) { FocusChanged(old, now); });

    SetControls(this);
    frm_WatSanitairU = this;
}

Tfrm_WatSanitairU::~Tfrm_WatSanitairU()
{
    // As with the dwelling form, a newer instance that has taken over the pointer is left in
    // place.
    if (frm_WatSanitairU == this)
        frm_WatSanitairU = nullptr;
}

void Tfrm_WatSanitairU::ResetInput()
{
    // Resets only the flags; the baseline in FFilledPerc is written by the share setters.
    FValid = true;
    FPercChanged = false;
    // The remainder is computed, never typed; the read-only state of the form may have unlocked it.
    PercEdit(0)->SetReadOnly(true);
}

void Tfrm_WatSanitairU::SetPerc(int tag, double value)
{
    // The value is kept twice: in the edit for the user and in FFilledPerc as the baseline for
    // PercentageExit. Filling the edit alone would make the new value count as a change by the
    // user.
    PercEdit(tag)->SetValue(value);
    FFilledPerc[static_cast<size_t>(tag)] = value;
}

double Tfrm_WatSanitairU::Perc(int tag) const
{
    // Expects a tag from 0 to 5, as PercEdit indexes the array without a range check.
    return PercEdit(tag)->GetValue();
}

double Tfrm_WatSanitairU::GetPerc9liter() const
{
    return Perc(0);
}

void Tfrm_WatSanitairU::SetPerc9liter(double value)
{
    // Nothing in this class computes the remainder; this setter is how it reaches the read-only
    // edit.
    SetPerc(0, value);
}

double Tfrm_WatSanitairU::GetPerc6liter() const
{
    return Perc(1);
}

void Tfrm_WatSanitairU::SetPerc6liter(double value)
{
    SetPerc(1, value);
}

double Tfrm_WatSanitairU::GetPercSpOndbreking() const
{
    return Perc(2);
}

void Tfrm_WatSanitairU::SetPercSpOndbreking(double value)
{
    SetPerc(2, value);
}

double Tfrm_WatSanitairU::GetPercUrinoir() const
{
    return Perc(3);
}

void Tfrm_WatSanitairU::SetPercUrinoir(double value)
{
    SetPerc(3, value);
}

double Tfrm_WatSanitairU::GetPerc4liter() const
{
    return Perc(4);
}

void Tfrm_WatSanitairU::SetPerc4liter(double value)
{
    SetPerc(4, value);
}

double Tfrm_WatSanitairU::GetPercCompost() const
{
    return Perc(5);
}

void Tfrm_WatSanitairU::SetPercCompost(double value)
{
    SetPerc(5, value);
}

int Tfrm_WatSanitairU::GetXKraanToilet() const
{
    // Without a selection the result is 0, as for the other combos of this form.
    return ChoiceCode(cbxXKraanToilet, 0);
}

void Tfrm_WatSanitairU::SetXKraanToilet(int value)
{
    SelectChoiceCode(cbxXKraanToilet, value);
}

int Tfrm_WatSanitairU::GetXKraanKookvoorz() const
{
    return ChoiceCode(cbxXKraanKookvoorz, 0);
}

void Tfrm_WatSanitairU::SetXKraanKookvoorz(int value)
{
    SelectChoiceCode(cbxXKraanKookvoorz, value);
}

int Tfrm_WatSanitairU::GetXKraanSportvoorz() const
{
    return ChoiceCode(cbxXKraanSportvoorz, 0);
}

void Tfrm_WatSanitairU::SetXKraanSportvoorz(int value)
{
    SelectChoiceCode(cbxXKraanSportvoorz, value);
}

int Tfrm_WatSanitairU::GetXDouches() const
{
    return ChoiceCode(cbxXDouches, 0);
}

void Tfrm_WatSanitairU::SetXDouches(int value)
{
    SelectChoiceCode(cbxXDouches, value);
}

bool Tfrm_WatSanitairU::SharesValid() const
{
    // Starts at tag 1 because the 9 litre edit still shows the old remainder until the form is
    // refilled. With 40 there and the 6 litre share raised from 60 to 70, the sum is 70 and valid,
    // whereas including the stale 40 would give 110. Exactly 100 passes, and 100.01 fails despite
    // the tolerance.
    double total = 0.0;
    for (int tag = 1; tag < 6; ++tag)
        total += Perc(tag);
    // Shares typed with two decimals may add up to a hair above 100.
    return total <= 100.0 + 1e-9;
}

void Tfrm_WatSanitairU::ShowTotalMessage()
{
    MessageDialogInfo(QString(), kWatTotaalPercentageTekst, {QStringLiteral("OK")});
}

void Tfrm_WatSanitairU::PercentageExit(int tag)
{
    // An unknown tag clears the changed flag but leaves the validity as it was.
    if (tag < 0 || tag >= 6) {
        FPercChanged = false;
        return;
    }
    // Any share that differs from what the form was filled with counts, so that leaving an untouched
    // edit after a changed one does not lose the change.
    FPercChanged = false;
    // Compares every share with its baseline, whichever edit was left. If the 6 litre share went
    // from 60 to 70 and an untouched urinal edit is left next, index 1 still differs and the flag
    // stays set; typing 60 again clears it.
    for (int i = 0; i < 6; ++i)
        if (Perc(i) != FFilledPerc[static_cast<size_t>(i)])
            FPercChanged = true;
    // An excess is only recorded here, without a message, because the user may raise one share
    // before lowering another and pass through a total such as 120 on the way.
    FValid = SharesValid();
}

void Tfrm_WatSanitairU::ToilettenExit()
{
    // Computed afresh from the edits, so the outcome does not depend on the flag left by an
    // earlier PercentageExit.
    FValid = SharesValid();
    if (!FValid) {
        ShowTotalMessage();
        return;
    }
    // Passing through the group without changing a share causes no recalculation.
    if (!FPercChanged)
        return;
    // DataChanged must come before the event: the event makes the node refill the form, and that
    // refill has to show the remainder from the new calculation.
    DataChanged();
    OnPercentageChanged(this);
}

void Tfrm_WatSanitairU::FocusChanged(QWidget *old, QWidget *now)
{
    // Only a move from inside the group to outside it counts, and only while the form is visible.
    // Going from one share edit to another does nothing; going to a tap combo, or losing the focus
    // altogether so that `now` is null, runs ToilettenExit.
    if (!isVisible() || !Inside(old, grpToiletten) || Inside(now, grpToiletten))
        return;
    ToilettenExit();
}

bool Tfrm_WatSanitairU::Validate()
{
    // A total that is too high ends the validation here, so the base form's checks run only once
    // the shares fit.
    FValid = SharesValid();
    if (!FValid) {
        ShowTotalMessage();
        return false;
    }
    return TBaseForm::Validate();
}
