// VdFUGebouw.cpp
#include "model/VdFUGebouw.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "core/VdTypes.h"
#include "model/VdFWGebouw.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the entry form for a utility building and moves values between its fields and the calling
// code. The constructor creates the fields, puts them in one grid, wires their events and leaves
// the optional rows hidden until they are switched on. Part of the getters and setters stand here
// and part in the TGebouwForm base, and both work on the same field pointers. SetGebruiksFunctie
// selects a use function and adapts the upper limits of the number fields to it. User changes
// leave by DescriptionChanged while typing, DataChanged on loss of focus and FOnGebrFunctChanged
// for the combo.
Tfrm_UGebouw *frm_UGebouw = nullptr;

namespace {

// SetShowMIGWarning builds the label text from this plain caption, so switching the remark off
// brings back the original wording.
const QString kWorkerCountCaption = QStringLiteral("Aantal gebouwgebruikers");

// The limits that hold for every function; office, primary school and health care narrow some of them.
constexpr int kMaxBouwlagen = 999;
constexpr int kMaxWorkers = 50000;
constexpr double kMaxSurface = 9999999;
constexpr double kMaxSurfaceNarrow = 200000;

// Shows the value anew so that its red error look follows limits that have just changed. Text the user
// typed and that does not parse is left as it is.
void RecheckInteger(TTolvernIntegerEdit *edit)
{
    const int value = edit->GetValue();
    if (edit->GetErrorCode() == 0)
        edit->SetValue(value);
}

void RecheckArea(TTolvernDoubleEdit *edit)
{
    // Goes through ShowGebouwAreaValue because an area equal to the empty value must stay blank
    // and not turn into a number 0.
    const double value = edit->GetValue();
    if (edit->GetErrorCode() == 0)
        ShowGebouwAreaValue(edit, value);
}

} // namespace

Tfrm_UGebouw::Tfrm_UGebouw(QWidget *parent) : TGebouwForm(parent)
{
    setObjectName(QStringLiteral("frm_UGebouw"));
    setWindowTitle(QStringLiteral("Utiliteitsgebouw"));

    // Must come first: it creates gbxGebouw, the parent of the fields below, and pnlReadOnly,
    // which is added to the layout later.
    MakeGebouwBox();

    edtBuildingName = MakeBuildingNameEdit(gbxGebouw, 255);
    edtSurfaceBVO = MakeDoubleEdit(gbxGebouw, "edtSurfaceBVO", 1, kMinPositiveValue, kMaxSurface);
    // 0 lies below the minimum of 1 and stands for "not filled in", shown as two dashes. The
    // storeys work the same way, while the user count below has 0 inside its range.
    edtLevensduur = MakeIntegerEdit(gbxGebouw, "edtLevensduur", 1, 999, 0, QStringLiteral("--"));
    rzCbxGebruiksFunctie = new TtolvernComboBox(gbxGebouw);
    rzCbxGebruiksFunctie->setObjectName(QStringLiteral("rzCbxGebruiksFunctie"));
    edtBouwlagen = MakeIntegerEdit(gbxGebouw, "edtBouwlagen", 1, kMaxBouwlagen, 0, QStringLiteral("--"));
    edtWorkerCount = MakeIntegerEdit(gbxGebouw, "edtWorkerCount", 0, kMaxWorkers, 0, QString());
    edtSurfaceUsed = MakeDoubleEdit(gbxGebouw, "edtSurfaceUsed", 1, kMinPositiveValue, kMaxSurface);
    MakeGroeneStroom(gbxGebouw);
    lblMIGwarning = new QLabel(QStringLiteral("* tekst voor MIG berekening"), gbxGebouw);
    lblMIGwarning->setObjectName(QStringLiteral("lblMIGwarning"));
    lblMIGwarning->setWordWrap(true);

    const int numberWidth = ConvertPixels(90);
    for (QWidget *edit : std::initializer_list<QWidget *>{edtSurfaceBVO, edtLevensduur, edtBouwlagen,
                                                          edtWorkerCount, edtSurfaceUsed})
        edit->setFixedWidth(numberWidth);
    edtBuildingName->setMinimumWidth(ConvertPixels(300));
    rzCbxGebruiksFunctie->setMinimumWidth(ConvertPixels(180));

    auto *grid = new QGridLayout;
    int row = 0;
    // Each call fills the next grid row, since row is captured by reference. The label is returned
    // so that rows which are hidden or renamed later can keep a pointer to it.
    const auto addRow = [&](const char *labelName, const QString &caption, QWidget *control) {
        QLabel *label = MakeLabel(gbxGebouw, labelName, caption, control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
        ++row;
        return label;
    };
    addRow("lblBuildingName", QStringLiteral("Omschrijving"), edtBuildingName);
    addRow("lblSurfaceBVO", QStringLiteral("Bruto vloeroppervlak [m² BVO]"), edtSurfaceBVO);
    addRow("lblLevensduur", QStringLiteral("Levensduur gebouw [jaar]"), edtLevensduur);
    lblGebruiksFunctie =
        addRow("lblGebruiksFunctie", QStringLiteral("Gebruiksfunctie"), rzCbxGebruiksFunctie);
    lblBouwlagen = addRow("lblBouwlagen", QStringLiteral("Aantal bouwlagen"), edtBouwlagen);
    lblWorkerCount = addRow("lblWorkerCount", kWorkerCountCaption, edtWorkerCount);
    lblSurfaceUsed = addRow("lblSurfaceUsed", QStringLiteral("Gebruiksoppervlak [m2 Ag]"), edtSurfaceUsed);
    grid->addWidget(rzChkGroeneStroom, row++, 1);
    grid->addWidget(lblGroeneStroomUitleg, row++, 1);
    grid->addWidget(lblMIGwarning, row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    auto *boxLayout = new QVBoxLayout(gbxGebouw);
    boxLayout->addWidget(pnlReadOnly);
    boxLayout->addLayout(grid);
    boxLayout->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbxGebouw, 1);

    connect(edtBuildingName, &QLineEdit::textEdited, this, [this] { DescriptionChanged(); });
    // These controls report when the focus leaves them, without a check whether the value changed.
    for (QWidget *control :
         std::initializer_list<QWidget *>{edtSurfaceBVO, edtLevensduur, edtBouwlagen, edtWorkerCount,
                                          edtSurfaceUsed, rzChkGroeneStroom, chkReadOnly})
        OnGebouwFieldExit(control, [this] { DataChanged(); });
    // The handler is looked up at the moment of the change, so it may be set after construction.
    // The limits are not adapted here; that happens when SetGebruiksFunctie is called.
    rzCbxGebruiksFunctie->OnChange = [this] {
        if (FOnGebrFunctChanged)
            FOnGebrFunctChanged(rzCbxGebruiksFunctie);
    };

    SetControls(this);
    SetDescriptionField(edtBuildingName);
    SetGebruiksFunctieItems(GebouwFunctieUList);
    // The box was empty when it was filled, so there was no earlier choice to restore and the
    // first item is picked here.
    rzCbxGebruiksFunctie->setCurrentIndex(0);
    pnlReadOnly->hide();
    chkReadOnly->hide();
    SetGroeneStroomVisible(false);
    SetLevensduurReadOnly(true);
    SetGebruiksFunctieVisible(false);
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{lblBouwlagen, edtBouwlagen, lblWorkerCount, edtWorkerCount,
                                          lblSurfaceUsed, edtSurfaceUsed, lblMIGwarning})
        hidden->hide();
    frm_UGebouw = this;
}

Tfrm_UGebouw::~Tfrm_UGebouw()
{
    // If a later form has taken over the pointer, destroying this one must not clear it.
    if (frm_UGebouw == this)
        frm_UGebouw = nullptr;
}

void Tfrm_UGebouw::SetGebruiksFunctieItems(const TStringList &list)
{
    // Remembered by code and not by index, because the same function can stand at another place in
    // the new list. It must be read before clear() drops the items. If the new list lacks the
    // code, findData gives -1 and nothing is selected.
    const int selected = GetGebouwFunctie();
    rzCbxGebruiksFunctie->clear();
    for (int i = 0; i < list.Count(); ++i)
        rzCbxGebruiksFunctie->addItem(list.Strings(i), list.Code(i));
    rzCbxGebruiksFunctie->setCurrentIndex(rzCbxGebruiksFunctie->findData(selected));
}

int Tfrm_UGebouw::GetGebouwFunctie() const
{
    return SelectedFunctie(rzCbxGebruiksFunctie);
}

void Tfrm_UGebouw::SetGebruiksFunctie(const TGebruiksFunctie &value)
{
    rzCbxGebruiksFunctie->setCurrentIndex(rzCbxGebruiksFunctie->findData(static_cast<int>(value.GetID())));
    // Each call starts from the general limits, so going from gfSchool to a function without a
    // case brings the storeys back from 20 to 999.
    int maxBouwlagen = kMaxBouwlagen;
    int maxWorkers = kMaxWorkers;
    double maxSurface = kMaxSurface;
    switch (value.GetID()) {
    case gfKantoor:
        maxWorkers = 7000;
        maxSurface = kMaxSurfaceNarrow;
        break;
    case gfSchool:
        maxBouwlagen = 20;
        maxWorkers = 49000;
        maxSurface = kMaxSurfaceNarrow;
        break;
    case gfGezondheid:
        maxSurface = kMaxSurfaceNarrow;
        break;
    default:
        break;
    }
    // All maxima are set before the rechecks, which would otherwise judge by the old limits.
    // Example: 10000 users fit the general 50000, but after a switch to gfKantoor the same number
    // is set again against 7000.
    edtBouwlagen->SetMaxValue(maxBouwlagen);
    edtWorkerCount->SetMaxValue(maxWorkers);
    edtSurfaceBVO->SetMaxValue(maxSurface);
    edtSurfaceUsed->SetMaxValue(maxSurface);
    RecheckInteger(edtBouwlagen);
    RecheckInteger(edtWorkerCount);
    RecheckArea(edtSurfaceBVO);
    RecheckArea(edtSurfaceUsed);
}

void Tfrm_UGebouw::GetGebruiksFunctie(TGebruiksFunctie &target) const
{
    ReadSelectedFunctie(rzCbxGebruiksFunctie, target);
}

QString Tfrm_UGebouw::GetDescriptionExtra() const
{
    return edtBuildingName->GetValue();
}

void Tfrm_UGebouw::SetDescriptionExtra(const QString &value)
{
    edtBuildingName->SetValue(value);
}

int Tfrm_UGebouw::GetWorkerCount() const
{
    return edtWorkerCount->GetValue();
}

void Tfrm_UGebouw::SetWorkerCount(int value)
{
    edtWorkerCount->SetValue(value);
}

void Tfrm_UGebouw::SetShowMIGWarning(bool value)
{
    // The remark and the stars that refer to it switch together.
    ShowProfileWarning(lblMIGwarning, value);
    lblWorkerCount->setText(ProfileStarCaption(kWorkerCountCaption, value));
    rzChkGroeneStroom->setText(ProfileStarCaption(kGroeneStroomCaption, value));
}

void Tfrm_UGebouw::SetGebruiksFunctieVisible(bool value)
{
    lblGebruiksFunctie->setVisible(value);
    rzCbxGebruiksFunctie->setVisible(value);
}

void Tfrm_UGebouw::SetGebruiksFunctieReadOnly(bool value)
{
    // The selection survives both switches, so GetGebouwFunctie still returns it while the box is
    // disabled.
    rzCbxGebruiksFunctie->SetReadOnly(value);
    rzCbxGebruiksFunctie->setEnabled(!value);
}
