// VdFEnTapWtrU.cpp
#include "energy/VdFEnTapWtrU.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnTapWtrU.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lets the user enter the tap-water data of a utility building and gives calling code typed access
// to the same controls. The constructor builds two panels and connects the inputs, so that a
// change by the user ends in DataChanged(). The controls are the only store: beside pointers to
// them the form keeps no copy of a value. Selecting a generator overwrites the efficiency with a
// default, so code that loads stored data calls SetTapWaterOpw before SetNTapToestel.
// ShowNieuwbouw then fits the form to a new or an existing building.
QPointer<Tfrm_TapWaterU> frm_TapWaterU;

namespace {

// The generator's code, kept as item data and looked up with findData. The next constant is a row
// number that merely has the same value, so a change to one does not imply a change to the other.
constexpr int kWarmteKracht = 7;
// Its place in the list: after "HR-combi", before "warmtepomp".
constexpr int kWarmteKrachtIndex = 7;

} // namespace

// The results are factors, not percentages: code 4 gives 0.55 and code 8 gives 0.546. Code 11 has
// no case of its own and ends in the default with 0.0.
double DefaultNTapToestelU(int tapWaterOpw)
{
    switch (tapWaterOpw) {
    case 0:
        return 0.292;
    case 1:
    case 2:
        return 0.45;
    case 3:
    case 4:
    case 5:
    case 6:
        return 0.55;
    case kWarmteKracht:
        return 0.468;
    case 8:
        return 0.546;
    case 9:
        return 0.9;
    default:
        return 0.0;
    }
}

Tfrm_TapWaterU::Tfrm_TapWaterU(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_TapWaterU"));
    setWindowTitle(QStringLiteral("Warmtapwater"));
    auto *group = new TtolvernGroupBox(QStringLiteral("Warmtapwater"), this);
    group->setObjectName(QStringLiteral("grpTapwater"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);

    pnlStandaard = new QWidget(group);
    pnlStandaard->setObjectName(QStringLiteral("pnlStandaard"));
    QWidget *p = pnlStandaard;
    rzCbxTapWtrToestel = MakeChoiceCombo(p, QStringLiteral("rzCbxTapWtrToestel"), TapwaterOpwekkingUList);
    edtNTapwater =
        MakeNumberEdit(p, QStringLiteral("edtNTapwater"), 3, kMinPositiveValue, kMaxNTapwater, 0.0);
    rzCbxDistrSys = MakeChoiceCombo(p, QStringLiteral("rzCbxDistrSys"), TappuntAfstandList);
    rzChxAfleverset = MakeCheckBox(p, QStringLiteral("rzChxAfleverset"),
                                   QStringLiteral("Afleverset voor warmtapwaterbereiding"));
    // The heading stays without text until ShowNieuwbouw is called, because its wording depends on
    // the kind of building.
    lblZonnColl = MakeLabel(p, QStringLiteral("lblZonnColl"), QString(), nullptr);
    QFont heading = lblZonnColl->font();
    heading.setBold(true);
    lblZonnColl->setFont(heading);
    rzCbxOrientatie = MakeChoiceCombo(p, QStringLiteral("rzCbxOrientatie"), OrientatieList);
    edtOpp = MakeNumberEdit(p, QStringLiteral("edtOpp"), 1, kMinPositiveValue, kMaxOppZonnColl, 0.0);
    edtHelling = MakeWholeNumberEdit(p, QStringLiteral("edtHelling"), 0, 360);

    auto *grid = new QGridLayout(pnlStandaard);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Puts the caption in column 0, the control in column 1 and an optional second control in
    // column 2. It advances the shared row by reference, so the order of the calls is the order on
    // screen; lines that do not use it must raise row themselves.
    const auto addRow = [&](const QString &name, const QString &caption, QWidget *control, QWidget *extra) {
        grid->addWidget(MakeLabel(p, name, caption, control), row, 0);
        grid->addWidget(control, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    addRow(QStringLiteral("lblTapWtrToestel"), QStringLiteral("Tapwatertoestel"), rzCbxTapWtrToestel,
           edtNTapwater);
    addRow(QStringLiteral("lblDistrSys"), QStringLiteral("Distributiesysteem"), rzCbxDistrSys, nullptr);
    grid->addWidget(rzChxAfleverset, row++, 0, 1, 3);
    grid->addWidget(lblZonnColl, row++, 0, 1, 3);
    addRow(QStringLiteral("lblOrientatie"), QStringLiteral("Orientatie"), rzCbxOrientatie, nullptr);
    addRow(QStringLiteral("lblOpp"), QStringLiteral("Oppervlakte [m2]"), edtOpp, nullptr);
    addRow(QStringLiteral("lblHelling"), QStringLiteral("Hellingshoek [°]"), edtHelling, nullptr);
    // Column 3 holds no control and takes up the spare width, which keeps the captions and
    // controls together on the left.
    grid->setColumnStretch(3, 1);

    // Both shares and their captions are children of this panel, so ShowNieuwbouw can hide them by
    // hiding the panel alone.
    pnlExtraTapUO = new QWidget(group);
    pnlExtraTapUO->setObjectName(QStringLiteral("pnlExtraTapUO"));
    edtPercTapwater = MakeWholeNumberEdit(pnlExtraTapUO, QStringLiteral("edtPercTapwater"), 0, 100);
    edtPercVerw = MakeWholeNumberEdit(pnlExtraTapUO, QStringLiteral("edtPercVerw"), 0, 100);
    edtPercVerw->SetReadOnly(true);
    auto *extra = new QGridLayout(pnlExtraTapUO);
    extra->setContentsMargins(0, 0, 0, 0);
    extra->addWidget(MakeLabel(pnlExtraTapUO, QStringLiteral("lblPercTapwater"),
                               QStringLiteral("Aandeel zonnecollectoren tapwater [%]"), edtPercTapwater),
                     0, 0);
    extra->addWidget(edtPercTapwater, 0, 1);
    extra->addWidget(MakeLabel(pnlExtraTapUO, QStringLiteral("lblPercVerw"),
                               QStringLiteral("Aandeel zonnecollectoren verwarming [%]"), edtPercVerw),
                     1, 0);
    extra->addWidget(edtPercVerw, 1, 1);
    extra->setColumnStretch(2, 1);
    groupLayout->addWidget(pnlStandaard);
    groupLayout->addWidget(pnlExtraTapUO);

    // The combo already shows the new choice; setting the same code again applies the rules that
    // depend on it. An efficiency typed for code 10 is replaced by 0.546 when the user picks code
    // 8. DataChanged() comes last, so that whoever reacts reads the new efficiency.
    rzCbxTapWtrToestel->OnChange = [this] {
        SetTapWaterOpw(GetTapWaterOpw());
        DataChanged();
    };
    rzCbxDistrSys->OnChange = [this] { DataChanged(); };
    rzCbxOrientatie->OnChange = [this] { DataChanged(); };
    // Qt emits clicked for a user's action but not for setChecked, so SetAfleverset raises no
    // change from here.
    connect(rzChxAfleverset, &QCheckBox::clicked, this, [this] { DataChanged(); });
    // The casts give the elements one common type, which a braced list in a range-based for needs.
    for (QWidget *edit : {static_cast<QWidget *>(edtNTapwater), static_cast<QWidget *>(edtOpp),
                          static_cast<QWidget *>(edtHelling)})
        OnExit(edit, [this] { DataChanged(); });
    // The heating share is the remainder: 70 for tap water gives 30 for heating. As the input runs
    // from 0 to 100, the remainder stays in that range too.
    OnExit(edtPercTapwater, [this] {
        SetPercVerwZonnColl(100 - GetPercTapwZonnColl());
        DataChanged();
    });

    SetControls(this);
    // A QPointer becomes null by itself when the form is destroyed; constructing another form
    // makes the pointer refer to that one.
    frm_TapWaterU = this;
}

int Tfrm_TapWaterU::GetTapWaterOpw() const
{
    return ChoiceCode(rzCbxTapWtrToestel, 0);
}

void Tfrm_TapWaterU::SetTapWaterOpw(int value)
{
    SelectChoiceCode(rzCbxTapWtrToestel, value);
    SetEditable(*this, edtNTapwater, IsAndersTapWaterU(value));
    edtNTapwater->SetValue(DefaultNTapToestelU(value));
}

double Tfrm_TapWaterU::GetNTapToestel() const
{
    return edtNTapwater->GetValue();
}

void Tfrm_TapWaterU::SetNTapToestel(double value)
{
    edtNTapwater->SetValue(value);
}

int Tfrm_TapWaterU::GetDistrSystem() const
{
    return ChoiceCode(rzCbxDistrSys, 0);
}

void Tfrm_TapWaterU::SetDistrSystem(int value)
{
    SelectChoiceCode(rzCbxDistrSys, value);
}

bool Tfrm_TapWaterU::GetAfleverset() const
{
    return rzChxAfleverset->isChecked();
}

void Tfrm_TapWaterU::SetAfleverset(bool value)
{
    rzChxAfleverset->setChecked(value);
}

double Tfrm_TapWaterU::GetOppZonnColl() const
{
    return edtOpp->GetValue();
}

void Tfrm_TapWaterU::SetOppZonnColl(double value)
{
    edtOpp->SetValue(value);
}

int Tfrm_TapWaterU::GetOrientatie() const
{
    return ChoiceCode(rzCbxOrientatie, 0);
}

void Tfrm_TapWaterU::SetOrientatie(int value)
{
    SelectChoiceCode(rzCbxOrientatie, value);
}

int Tfrm_TapWaterU::GetHellingZonnColl() const
{
    return edtHelling->GetValue();
}

void Tfrm_TapWaterU::SetHellingZonnColl(int value)
{
    edtHelling->SetValue(value);
}

int Tfrm_TapWaterU::GetPercTapwZonnColl() const
{
    return edtPercTapwater->GetValue();
}

// Writes this one field only. The subtraction from 100 is done in the exit handler, so code that
// sets 60 here passes 40 to SetPercVerwZonnColl itself.
void Tfrm_TapWaterU::SetPercTapwZonnColl(int value)
{
    edtPercTapwater->SetValue(value);
}

int Tfrm_TapWaterU::GetPercVerwZonnColl() const
{
    return edtPercVerw->GetValue();
}

void Tfrm_TapWaterU::SetPercVerwZonnColl(int value)
{
    edtPercVerw->SetValue(value);
}

void Tfrm_TapWaterU::SetWarmteKrachtItem(bool present)
{
    // findData returns -1 for a missing item. Both branches test for it, so repeated calls with
    // the same argument neither add a duplicate nor remove a wrong row. Taking out the selected
    // item makes the combo box move its selection, after which GetTapWaterOpw can return another
    // code.
    const int index = rzCbxTapWtrToestel->findData(kWarmteKracht);
    if (present && index < 0)
        rzCbxTapWtrToestel->insertItem(
            kWarmteKrachtIndex,
            TapwaterOpwekkingList.Strings(TapwaterOpwekkingList.IndexOfCode(kWarmteKracht)), kWarmteKracht);
    else if (!present && index >= 0)
        rzCbxTapWtrToestel->removeItem(index);
}

void Tfrm_TapWaterU::ShowNieuwbouw(bool nieuw)
{
    lblZonnColl->setText(nieuw
                             ? QStringLiteral("Zonnecollectoren ten behoeve van warmtapwater")
                             : QStringLiteral("Zonnecollectoren ten behoeve van warmtapwater en verwarming"));
    // Hiding does not clear anything: the getters still return the shares for a new building and
    // the delivery set for an existing one.
    pnlExtraTapUO->setVisible(!nieuw);
    rzChxAfleverset->setVisible(nieuw);
    // The heating share only follows the tap-water share, also after the read-only state was lifted.
    edtPercVerw->SetReadOnly(true);
}

void Tfrm_TapWaterU::SetAfleversetEnabled(bool value)
{
    SetEnabled(*this, rzChxAfleverset, value);
}
