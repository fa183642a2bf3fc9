// VdFMobU.cpp
#include "modules/VdFMobU.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "modules/VdMobCombo.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

// Builds the mobility question form of a building: ten answer combos, then two groups with an
// average and a correction for each transport mode. Edits by the user run through AnswerChanged,
// which reports the change and asks for the form to be filled again; the getters and setters carry
// answer codes and per-mode arrays between the controls and their caller. The averages must be set
// before the corrections, because they determine how far a correction may go below zero. This
// pointer refers to the form constructed last, and as a QPointer it turns null when that form is
// destroyed.
QPointer<Tfrm_MobU> frm_MobU;

namespace {

// Texts the user sees, indexed by the same mode number as the rows and the TVervoersData arrays,
// so the order of the entries matters.
const std::array<QString, 4> kModeCaptions = {QStringLiteral("Auto"), QStringLiteral("OV"),
                                              QStringLiteral("Fiets"), QStringLiteral("Lopen")};
// Parts of the object names of labels and edits, kept apart from the captions so that a caption
// can change without renaming a widget.
const std::array<QString, 4> kModeNames = {QStringLiteral("Auto"), QStringLiteral("OV"),
                                           QStringLiteral("Fiets"), QStringLiteral("Lopen")};
constexpr int kDecimals = 4;
// No average comes near it; only a typing slip does.
constexpr double kMaxCorrectie = 10000.0;
// Unscaled pixels; LayoutControls passes it through ConvertPixels before use.
constexpr int kMaxComboWidth = 300;

// Own parking places "gemiddeld" or "aanwezig": only then does the number of places mean anything.
bool ParkeerAantalApplies(int eigParkeerPl)
{
    // The codes are those SelectedAnswer returns for the own-parking combo: 0 and 1 give true, any
    // other code, such as 2, gives false.
    return eigParkeerPl == 0 || eigParkeerPl == 1;
}

} // namespace

Tfrm_MobU::Tfrm_MobU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_MobU"));
    const TMobFrame frame = MakeMobFrame(this);
    FGroup = frame.Group;
    FComboGrid = frame.Grid;
    QVBoxLayout *groupLayout = frame.Column;

    FOmgGebouw = AddCombo(QStringLiteral("cbxOmgGebouw"), QStringLiteral("Omgeving gebouw"), GebiedTypeList);
    FEigParkeerPl = AddCombo(QStringLiteral("cbxEigParkeerPl"), QStringLiteral("Eigen parkeerplaatsen"),
                             GemAanwezigAfwezigList);
    FParkeerAantal = AddCombo(QStringLiteral("cbxParkeerAantal"), QStringLiteral("Aantal parkeerplaatsen"),
                              ParkeerplaatsenList);
    FEigFietsStall = AddCombo(QStringLiteral("cbxEigFietsStall"), QStringLiteral("Eigen fietsenstalling"),
                              GemAanwezigAfwezigList);
    FGebrAuto = AddCombo(QStringLiteral("cbxGebrAuto"), QStringLiteral("Gebruik auto"), AutoNoodzakelijkList);
    FBereikFietspaden = AddCombo(QStringLiteral("cbxBereikFietspaden"),
                                 QStringLiteral("Bereikbaarheid via fietspaden"), MogelijkList);
    FBereikOV =
        AddCombo(QStringLiteral("cbxBereikOV"), QStringLiteral("Bereikbaarheid met OV"), ReistijdOVAutoList);
    FAfstOVHalte =
        AddCombo(QStringLiteral("cbxAfstOVHalte"), QStringLiteral("Afstand tot OV-halte"), Afstand300mList);
    FFrequentie =
        AddCombo(QStringLiteral("cbxFrequentie"), QStringLiteral("Frequentie OV"), OVFrequentieList);
    FAfstNSStation = AddCombo(QStringLiteral("cbxAfstNSStation"), QStringLiteral("Afstand tot NS station"),
                              Afstand1kmUList);

    // The own-parking answer decides first whether the number of places applies, then the change counts.
    FEigParkeerPl->OnChange = [this] {
        ApplyParkeerAantalEnabled();
        AnswerChanged();
    };

    FRittenGroup = MakeModeGroup(QStringLiteral("grpRitten"),
                                 QStringLiteral("Gemiddeld aantal ritten per etmaal per medewerker"),
                                 QStringLiteral("Ritten"), FRitten);
    FAfstandGroup = MakeModeGroup(
        QStringLiteral("grpAfstand"),
        QStringLiteral("Gemiddelde verplaatsingsafstand [km] per rit per etmaal per medewerker"),
        QStringLiteral("Afstand"), FAfstand);
    groupLayout->addWidget(FRittenGroup);
    groupLayout->addWidget(FAfstandGroup);

    AddOpmerking(frame, ConvertPixels(8),
                 QStringLiteral("Bovenstaande invoervelden hebben geen invloed op de berekening "
                                "op gebouwniveau. Op gebouwniveau wordt geen index berekend "
                                "voor mobiliteit."),
                 FOpmerkingLabel, FOpmerkingText);

    SetControls(this);
    // Set at the end, so the global refers to this form only once its controls exist.
    frm_MobU = this;
}

// Adds one answer row and registers its combo in FCombos, the list LayoutControls sizes. A combo
// made without this method would miss both the change report and the common width.
TtolvernComboBox *Tfrm_MobU::AddCombo(const QString &name, const QString &caption, const TStringList &list)
{
    TtolvernComboBox *combo = AddAnswerRow(FGroup, FComboGrid, name, caption, list);
    combo->OnChange = [this] { AnswerChanged(); };
    FCombos.append(combo);
    return combo;
}

// Builds a header row and one row per mode, and stores the edits in rows for the setters, getters
// and layout. The caption and name arrays are indexed by row, so rows may not hold more than four
// modes. The widgets are children of the group, which Qt deletes along with it.
TtolvernGroupBox *Tfrm_MobU::MakeModeGroup(const QString &name, const QString &title,
                                           const QString &editPrefix, TModeRows &rows)
{
    auto *group = new TtolvernGroupBox(title, FGroup);
    group->setObjectName(name);
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(ConvertPixels(12));
    auto *waardeHeader = new QLabel(QStringLiteral("Waarde"), group);
    waardeHeader->setObjectName(name + QStringLiteral("Waarde"));
    auto *correctieHeader = new QLabel(QStringLiteral("Correctie"), group);
    correctieHeader->setObjectName(name + QStringLiteral("Correctie"));
    grid->addWidget(waardeHeader, 0, 1);
    grid->addWidget(correctieHeader, 0, 2);
    for (size_t m = 0; m < rows.size(); ++m) {
        // Row 0 holds the headers, so mode 0 lands in grid row 1.
        const int row = static_cast<int>(m) + 1;
        auto *caption = new QLabel(kModeCaptions[m], group);
        caption->setObjectName(QStringLiteral("lbl") + editPrefix + kModeNames[m]);
        grid->addWidget(caption, row, 0);

        auto *waarde = new TTolvernDoubleEdit(group);
        waarde->setObjectName(QStringLiteral("edt") + editPrefix + kModeNames[m]);
        waarde->SetNumberOfDecimals(kDecimals);
        waarde->SetMinValue(-kMaxCorrectie);
        waarde->SetMaxValue(kMaxCorrectie);
        grid->addWidget(waarde, row, 1);

        auto *correctie = new TTolvernDoubleEdit(group);
        correctie->setObjectName(QStringLiteral("edtCorr") + editPrefix + kModeNames[m]);
        correctie->SetNumberOfDecimals(kDecimals);
        // Starting range only: SetGemRitten and SetGemAfstand lower the minimum once the average
        // is known.
        correctie->SetMinValue(0.0);
        correctie->SetMaxValue(kMaxCorrectie);
        // Leaving a correction counts as a change of an answer.
        connect(correctie, &QLineEdit::editingFinished, this, [this, correctie] {
            // Qt emits editingFinished on Enter and on loss of focus, also without an edit.
            // Testing and clearing the modified flag makes Enter followed by leaving the field
            // count once, and merely tabbing through count as nothing.
            if (correctie->isModified()) {
                correctie->setModified(false);
                AnswerChanged();
            }
        });
        grid->addWidget(correctie, row, 2);
        rows[m] = {waarde, correctie};
    }
    // The empty fourth column takes the spare width, which keeps captions and edits together on
    // the left.
    grid->setColumnStretch(3, 1);
    return group;
}

// Shared end point for combo changes and finished corrections; the change is reported before the
// refill is requested.
void Tfrm_MobU::AnswerChanged()
{
    DataChanged();
    OnFillFormAgain(this);
}

// Needs both a fitting own-parking answer and a form that is not read-only: code 1 on a read-only
// form still leaves the combo disabled. Only the enabled state changes, the chosen number stays
// selected.
void Tfrm_MobU::ApplyParkeerAantalEnabled()
{
    FParkeerAantal->setEnabled(ParkeerAantalApplies(SelectedAnswer(FEigParkeerPl)) && !GetAlleenLezen());
}

int Tfrm_MobU::GetOmgGebouw() const
{
    return SelectedAnswer(FOmgGebouw);
}
void Tfrm_MobU::SetOmgGebouw(int value)
{
    SelectChoiceCode(FOmgGebouw, value);
}
int Tfrm_MobU::GetEigParkeerPl() const
{
    return SelectedAnswer(FEigParkeerPl);
}
// Updates the enabled state of the number of places directly, so filling the form does not depend
// on the combo's change handler for it.
void Tfrm_MobU::SetEigParkeerPl(int value)
{
    SelectChoiceCode(FEigParkeerPl, value);
    ApplyParkeerAantalEnabled();
}
// Returns the selected code even while the combo is disabled; whether it applies follows from
// GetEigParkeerPl.
int Tfrm_MobU::GetParkeerAantal() const
{
    return SelectedAnswer(FParkeerAantal);
}
void Tfrm_MobU::SetParkeerAantal(int value)
{
    SelectChoiceCode(FParkeerAantal, value);
}
int Tfrm_MobU::GetEigFietsStall() const
{
    return SelectedAnswer(FEigFietsStall);
}
void Tfrm_MobU::SetEigFietsStall(int value)
{
    SelectChoiceCode(FEigFietsStall, value);
}
int Tfrm_MobU::GetGebrAuto() const
{
    return SelectedAnswer(FGebrAuto);
}
void Tfrm_MobU::SetGebrAuto(int value)
{
    SelectChoiceCode(FGebrAuto, value);
}
int Tfrm_MobU::GetBereikFietspaden() const
{
    return SelectedAnswer(FBereikFietspaden);
}
void Tfrm_MobU::SetBereikFietspaden(int value)
{
    SelectChoiceCode(FBereikFietspaden, value);
}
int Tfrm_MobU::GetBereikOV() const
{
    return SelectedAnswer(FBereikOV);
}
void Tfrm_MobU::SetBereikOV(int value)
{
    SelectChoiceCode(FBereikOV, value);
}
int Tfrm_MobU::GetAfstOVHalte() const
{
    return SelectedAnswer(FAfstOVHalte);
}
void Tfrm_MobU::SetAfstOVHalte(int value)
{
    SelectChoiceCode(FAfstOVHalte, value);
}
int Tfrm_MobU::GetFrequentie() const
{
    return SelectedAnswer(FFrequentie);
}
void Tfrm_MobU::SetFrequentie(int value)
{
    SelectChoiceCode(FFrequentie, value);
}
int Tfrm_MobU::GetAfstNSStation() const
{
    return SelectedAnswer(FAfstNSStation);
}
void Tfrm_MobU::SetAfstNSStation(int value)
{
    SelectChoiceCode(FAfstNSStation, value);
}

// Also sets the lowest correction to minus the average, so average plus correction cannot drop
// below zero: with an average of 2.5 the correction may go down to -2.5, giving 0.
void Tfrm_MobU::SetGemRitten(const TVervoersData &value)
{
    for (size_t m = 0; m < value.size(); ++m) {
        FRitten[m].Waarde->SetValue(value[m]);
        FRitten[m].Correctie->SetMinValue(-value[m]);
    }
}

// Same rule as for the trips: a distance of 12 km allows a correction down to -12.
void Tfrm_MobU::SetGemAfstand(const TVervoersData &value)
{
    for (size_t m = 0; m < value.size(); ++m) {
        FAfstand[m].Waarde->SetValue(value[m]);
        FAfstand[m].Correctie->SetMinValue(-value[m]);
    }
}

// Returns the corrections alone, without the averages added, in mode order.
TVervoersData Tfrm_MobU::GetCorrectieRitten()
{
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = FRitten[m].Correctie->GetValue();
    return result;
}

// Call after SetGemRitten: until then the minimum is that of an earlier average, or zero on a new
// form, and a valid negative correction can fall outside it.
void Tfrm_MobU::SetCorrectieRitten(const TVervoersData &value)
{
    for (size_t m = 0; m < value.size(); ++m)
        FRitten[m].Correctie->SetValue(value[m]);
}

TVervoersData Tfrm_MobU::GetCorrectieAfstand()
{
    TVervoersData result{};
    for (size_t m = 0; m < result.size(); ++m)
        result[m] = FAfstand[m].Correctie->GetValue();
    return result;
}

// Depends on SetGemAfstand having run first, for the same reason as the trip corrections.
void Tfrm_MobU::SetCorrectieAfstand(const TVervoersData &value)
{
    for (size_t m = 0; m < value.size(); ++m)
        FAfstand[m].Correctie->SetValue(value[m]);
}

// Locks the averages only; the corrections stay as they are. One loop serves both groups because
// they share the TModeRows type and thus its size.
void Tfrm_MobU::SetGemiddeldenReadOnly()
{
    for (size_t m = 0; m < FRitten.size(); ++m) {
        FRitten[m].Waarde->SetReadOnly(true);
        FAfstand[m].Waarde->SetReadOnly(true);
    }
}

void Tfrm_MobU::resizeEvent(QResizeEvent *event)
{
    TBaseForm::resizeEvent(event);
    LayoutControls();
}

// Fits the combos to the form, then derives the edit widths and the caption column of both mode
// groups from the result, so that everything lines up.
void Tfrm_MobU::LayoutControls()
{
    const int comboLeft = FOmgGebouw->x();
    const int width =
        FitAnswerCombos(FGroup, comboLeft, ConvertPixels(30), ConvertPixels(kMaxComboWidth), FCombos);
    // Without a usable combo width the previous edit widths and column stay in place.
    if (width <= 0)
        return;
    // Two edits share the combo width after 60 pixels are set aside: at a scale of 1 a width of
    // 300 gives (300 - 60) / 2 = 120 each. The lower bound keeps a narrow form from producing a
    // zero or negative width.
    const int editWidth = std::max((width - ConvertPixels(60)) / 2, ConvertPixels(5));
    for (const TModeRows *rows : {&FRitten, &FAfstand})
        for (const TModeRow &row : *rows) {
            row.Waarde->setFixedWidth(editWidth);
            row.Correctie->setFixedWidth(editWidth);
        }
    // The value column of the two groups starts under the combos.
    for (TtolvernGroupBox *group : {FRittenGroup, FAfstandGroup}) {
        // The cast relies on MakeModeGroup giving each group a QGridLayout; another layout type
        // there would make it invalid.
        auto *grid = static_cast<QGridLayout *>(group->layout());
        // What remains of the combo's left position after the group's offset, margin and column
        // spacing: 220 - 10 - 10 - 12 = 188, for example. A negative outcome becomes 0 below.
        const int labelWidth =
            comboLeft - group->x() - grid->contentsMargins().left() - grid->horizontalSpacing();
        grid->setColumnMinimumWidth(0, std::max(labelWidth, 0));
    }
}
