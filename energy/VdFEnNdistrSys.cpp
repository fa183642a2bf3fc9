// VdFEnNdistrSys.cpp
#include "energy/VdFEnNdistrSys.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/C_RadioGroup.h"
#include "controls/VdFormHelpers.h"
#include "core/VdDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Runs the modal dialog that holds the distribution-efficiency method and twelve pipe values, six
// for the external circulation and six for the distribution. The edits themselves are the storage:
// two tables of member pointers tie each edit to its field, so reading and writing the whole set
// is one loop. ApplyMethod derives which edits are open from the chosen method, the form's
// read-only state and FDistrReadOnly, and has to run after a change to one of these. Execute takes
// a snapshot of the contents, shows the dialog and puts the snapshot back unless it ended with OK.
QPointer<Tfrm_NdistrSys> frm_NdistrSys;

namespace {

// These are positions in the radio group's item list, so they have to follow the order of the
// texts given to SetItems.
constexpr int kForfaitair = 0;
constexpr int kUitgebreid = 1;

using TLeidingMembers = std::array<double TNsysLeidingen::*, 6>;
// The six values of each group in the order of its edits: row by row the heat-loss coefficient, the
// length and the temperature, each of the common (mean) and then the individual (external) pipe.
constexpr TLeidingMembers kCircMembers{&TNsysLeidingen::PcircAlg, &TNsysLeidingen::PcircInd,
                                       &TNsysLeidingen::LcircAlg, &TNsysLeidingen::LcircInd,
                                       &TNsysLeidingen::TcircGem, &TNsysLeidingen::TcircExt};
// Same order as kCircMembers, because one index walks both tables and both edit arrays.
constexpr TLeidingMembers kDistrMembers{&TNsysLeidingen::PwdAlg, &TNsysLeidingen::PwdInd,
                                        &TNsysLeidingen::LwdAlg, &TNsysLeidingen::LwdInd,
                                        &TNsysLeidingen::TwdGem, &TNsysLeidingen::TwdExt};

// A group of six edits, three rows of two with the unit after them, for the pipes of kind `pipe`
// ("circ", "wd").
std::array<TTolvernDoubleEdit *, 6> MakeLeidingGroup(QWidget *parent, QVBoxLayout *layout,
                                                     const QString &title, const QString &pipe)
{
    auto *group = new TtolvernGroupBox(title, parent);
    group->setObjectName(QStringLiteral("grp") + pipe);
    auto *grid = new QGridLayout(group);
    // Object names are put together from these parts: "edt", "P", "circ" and "Alg" give
    // edtPcircAlg.
    const std::array<QString, 3> quantities{QStringLiteral("P"), QStringLiteral("L"), QStringLiteral("T")};
    const std::array<QString, 3> units{QStringLiteral("[W/(m·K)]"), QStringLiteral("[m]"),
                                       QStringLiteral("[°C]")};
    // Caption and name of each column's pipe, for the coefficient and length rows and for the temperature
    // row.
    const std::array<std::array<std::pair<QString, QString>, 2>, 2> columns{
        {{{{QStringLiteral("alg"), QStringLiteral("Alg")}, {QStringLiteral("ind"), QStringLiteral("Ind")}}},
         {{{QStringLiteral("gem"), QStringLiteral("Gem")},
           {QStringLiteral("extern"), QStringLiteral("Ext")}}}}};
    std::array<TTolvernDoubleEdit *, 6> edits{};
    for (int row = 0; row < 3; ++row) {
        // The third row holds temperatures and takes the second caption pair; the coefficient and
        // length rows share the first.
        const auto &pair = columns[row == 2 ? 1 : 0];
        for (int column = 0; column < 2; ++column) {
            const QString stem = quantities[row] + pipe;
            TTolvernDoubleEdit *edit =
                MakeNumberEdit(group, QStringLiteral("edt") + stem + pair[column].second, 2,
                               kMinPositiveValue, Tfrm_NdistrSys::kMaxLeiding, 0.0);
            // Each pipe takes two grid columns, caption then edit: 0 and 1 for the first, 2 and 3
            // for the second. That leaves column 4 for the unit.
            grid->addWidget(MakeLabel(group, QStringLiteral("lbl") + stem + pair[column].second,
                                      stem + QLatin1Char(';') + pair[column].first, edit),
                            row, 2 * column);
            grid->addWidget(edit, row, 2 * column + 1);
            // The index must match the member tables: row 1, column 1 gives 3, which is LcircInd
            // or LwdInd.
            edits[static_cast<size_t>(2 * row + column)] = edit;
        }
        grid->addWidget(MakeLabel(group, QString(), units[row], nullptr), row, 4);
    }
    // The empty column 5 takes up the spare width, so the edits and units stay together on the
    // left.
    grid->setColumnStretch(5, 1);
    layout->addWidget(group);
    return edits;
}

} // namespace

Tfrm_NdistrSys::Tfrm_NdistrSys(QWidget *parent) : TModalDialog<Tfrm_NdistrSys>(parent)
{
    setObjectName(QStringLiteral("frm_NdistrSys"));
    setWindowTitle(QStringLiteral("Berekening Nsys;verw"));
    auto *layout = new QVBoxLayout(this);

    rzRgbxMethode = new TtolvernRadioGroup(QStringLiteral("Berekening volgens  "), this);
    rzRgbxMethode->setObjectName(QStringLiteral("rzRgbxMethode"));
    rzRgbxMethode->SetItems({QStringLiteral("Forfaitaire methode"), QStringLiteral("Uitgebreide methode")});
    rzRgbxMethode->OnClick = [this] { ApplyMethod(); };
    layout->addWidget(rzRgbxMethode);
    // Both arrays hold null pointers until these calls, and ApplyMethod uses every element
    // unchecked, so the method can only be applied once both groups exist.
    FCirc =
        MakeLeidingGroup(this, layout, QStringLiteral("Extern circulatierendement"), QStringLiteral("circ"));
    FDistr = MakeLeidingGroup(this, layout, QStringLiteral("Distributierendement"), QStringLiteral("wd"));

    btnOK = MakeButton(QStringLiteral("btnOK"), QStringLiteral("OK"));
    btnAnnuleren = MakeButton(QStringLiteral("btnAnnuleren"), QStringLiteral("Annuleren"));
    btnHelp = MakeButton(QStringLiteral("btnHelp"), QStringLiteral("Help"));
    layout->addStretch(1);
    layout->addLayout(ButtonRow({btnOK, btnAnnuleren, btnHelp}));

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuleren, &QPushButton::clicked, this, [this] { btnAnnulerenClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    SetControls(this);
    // Starts with the lump-sum method, which also locks all twelve edits.
    SetNsysMethodForfaitair(true);
    frm_NdistrSys = this;
}

// Every index other than the detailed method's counts as lump-sum, so a group without a selection
// would too.
bool Tfrm_NdistrSys::GetNsysMethodForfaitair() const
{
    return rzRgbxMethode->GetItemIndex() != kUitgebreid;
}

// ApplyMethod is called here explicitly, so the edits follow the method whether or not setting the
// index raises OnClick.
void Tfrm_NdistrSys::SetNsysMethodForfaitair(bool value)
{
    rzRgbxMethode->SetItemIndex(value ? kForfaitair : kUitgebreid);
    ApplyMethod();
}

void Tfrm_NdistrSys::SetDistrReadOnly(bool value)
{
    FDistrReadOnly = value;
    ApplyMethod();
}

// The circulation edits need the detailed method and a form that is not read-only; the
// distribution edits also need FDistrReadOnly to be false. With the detailed method on an editable
// form and FDistrReadOnly true, the first six are open and the last six locked. Only the read-only
// state changes; the values stay.
void Tfrm_NdistrSys::ApplyMethod()
{
    const bool uitgebreid = !GetNsysMethodForfaitair() && !GetAlleenLezen();
    for (TTolvernDoubleEdit *edit : FCirc)
        edit->SetReadOnly(!uitgebreid);
    for (TTolvernDoubleEdit *edit : FDistr)
        edit->SetReadOnly(!uitgebreid || FDistrReadOnly);
}

// Reads all twelve edits whatever the method, so the values of locked edits are returned as well.
TNsysLeidingen Tfrm_NdistrSys::GetLeidingen() const
{
    TNsysLeidingen value;
    for (size_t i = 0; i < kCircMembers.size(); ++i) {
        value.*kCircMembers[i] = FCirc[i]->GetValue();
        value.*kDistrMembers[i] = FDistr[i]->GetValue();
    }
    return value;
}

void Tfrm_NdistrSys::SetLeidingen(const TNsysLeidingen &value)
{
    for (size_t i = 0; i < kCircMembers.size(); ++i) {
        FCirc[i]->SetValue(value.*kCircMembers[i]);
        FDistr[i]->SetValue(value.*kDistrMembers[i]);
    }
}

int Tfrm_NdistrSys::Execute(bool alleenLezen, bool distrReadOnly)
{
    // The person types straight into the edits that hold the values, so the snapshot has to be
    // taken before the dialog is shown.
    const TNsysLeidingen shownLeidingen = GetLeidingen();
    const bool shownForfaitair = GetNsysMethodForfaitair();
    SetAlleenLezenKeeping(alleenLezen, {btnOK, btnAnnuleren, btnHelp});
    // A read-only call leaves the flag as it was; ApplyMethod locks the distribution edits then
    // anyway.
    if (!alleenLezen)
        FDistrReadOnly = distrReadOnly;
    ApplyMethod();
    const int result = ShowModal();
    // Every result but mrOk restores the contents. SetNsysMethodForfaitair also sets the locks
    // again to suit the restored method; FDistrReadOnly keeps the value of this call.
    if (result != TModalRun::mrOk) {
        SetLeidingen(shownLeidingen);
        SetNsysMethodForfaitair(shownForfaitair);
    }
    return result;
}

// When validation fails the dialog stays open and Execute keeps waiting in ShowModal.
void Tfrm_NdistrSys::btnOKClick()
{
    if (Validate())
        CloseWith(TModalRun::mrOk);
}

// Closes without validating, so a wrong entry cannot keep the person in the dialog; Execute
// restores the old values afterwards.
void Tfrm_NdistrSys::btnAnnulerenClick()
{
    CloseWith(TModalRun::mrCancel);
}

void Tfrm_NdistrSys::btnHelpClick()
{
    ShowHelpContext(FHelpContext);
}
