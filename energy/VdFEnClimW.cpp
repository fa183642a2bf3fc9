// VdFEnClimW.cpp
#include "energy/VdFEnClimW.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

// Runs one climate form for both new and existing dwellings: ShowNieuwbouw switches the choice
// lists and panels, and the setters apply the rules that tie the inputs together. A choice in a
// ruled combo box goes back through its setter or through the efficiency rule, and Changed then
// reports it; the setters do not call Changed themselves. The heat generation drives most of the
// form, because it resets the flow temperature, the pilot flames and, for many codes, the
// efficiency. So fill the form in this order: ShowNieuwbouw, then SetWarmteOpwekking, then the
// values that depend on it.
QPointer<Tfrm_ClimateW> frm_ClimateW;

namespace {

constexpr int kWtwAnders = 6;

// Both bounds count as inside, so In(w, 17, 19) holds for 17, 18 and 19.
bool In(int value, int from, int to)
{
    return value >= from && value <= to;
}

// Codes 17-19 belong to the new-dwelling form, 107-109 and 116-118 to the existing one. The answer
// decides which temperature classes SetWarmteOpwekking offers and which one it selects.
bool IsWarmtePompW(int w)
{
    return In(w, 17, 19) || In(w, 107, 109) || In(w, 116, 118);
}

// What a heat generation allows on the form.
struct TOpwRegels {
    // RegelsVoor fills these fields by position. They are all bool, so reordering them or
    // inserting one in between still compiles but shifts every rule.
    bool VerwLichamen = false; // the heat emitters can be chosen
    bool AanvoerTemp = false;  // the flow temperature can be chosen
    bool LeveringOpAfst = false;
    bool Rendement = false; // the efficiency and the system efficiency are entered
    bool NsysKnop = false;  // the distribution dialog can be opened
};

// Covers the codes of new dwellings (1 to 21) and of existing ones (100 to 121) in one table. Code
// 12, for example, gives {true, false, true, true, true}: emitters, delivery at a distance,
// entered efficiencies and the distribution dialog, but a fixed flow temperature.
TOpwRegels RegelsVoor(int w)
{
    if (w == 1 || w == 2)
        return {true, false, false, false, false};
    if (In(w, 7, 10) || w == 20 || w == 21)
        return {true, false, true, false, true};
    // Among the codes handled here, only 11 combines a free flow temperature with the distribution
    // dialog.
    if (w == 11)
        return {true, true, false, false, true};
    if (In(w, 12, 14) || w == 120 || w == 121)
        return {true, false, true, true, true};
    // The efficiency is not entered for these. For the codes from 102 up ShowOpwRendement fills it
    // in from OpwRendementWO, which is why the flow temperature stays open.
    if (w == 16 || In(w, 104, 106) || In(w, 113, 115) || IsWarmtePompW(w) || w == 102 || w == 103 ||
        w == 111 || w == 112)
        return {true, true, false, false, false};
    return {}; // 100, 101 and the generations without choices (3, 110, 119 ...)
}

} // namespace

// Looks up the default efficiency by generation, temperature class and whether the appliance
// stands inside the thermal shell. An empty result means "leave the field alone", while 0.0 is a
// real result that the form does show, given for a class the generation has no value for. Example:
// 104 with class 4 gives 0.925 inside the shell and 0.875 outside it.
std::optional<double> OpwRendementWO(int warmteOpwekking, int aanvoerTemp, bool binnenTSchil)
{
    int w = warmteOpwekking;
    const int c = aanvoerTemp;
    const bool s = binnenTSchil;
    if (!In(w, 100, 119))
        return std::nullopt; // "overig" (120, 121) keeps what was entered; other codes are no generation
    // 100 and 101 share the values of 102: 0.7 for class 5 outside the shell, otherwise 0.75.
    if (w == 100 || w == 101)
        w = 102;
    switch (w) {
    case 103:
    case 112:
        return c == 5 && !s ? 0.75 : 0.8;
    case 104:
    case 113:
        // The form reaches this branch for 104 only, since ApplyCheckRules keeps the shell box off
        // for 113.
        if (s)
            return c == 1 || c == 4 ? 0.925 : c == 5 ? 0.9 : 0.0;
        return c == 1 ? 0.905 : c == 4 ? 0.875 : c == 5 ? 0.85 : 0.0;
    case 105:
    case 114:
        if (s)
            return c == 1 || c == 4 ? 0.95 : c == 5 ? 0.925 : 0.0;
        return c == 1 ? 0.925 : c == 4 ? 0.9 : c == 5 ? 0.875 : 0.0;
    case 106:
    case 115:
        // Inside the shell the class does not matter. Outside it the value falls from 0.95 (class
        // 1) through 0.925 (class 4) to 0.9 (class 5).
        return s || c == 1 ? 0.95 : c == 4 ? 0.925 : c == 5 ? 0.9 : 0.0;
    case 107:
    case 116:
        // The heat pumps ignore the shell and have no value for class 5, so SetWarmteOpwekking
        // preselects class 4 for them in existing dwellings.
        return c == 1 ? 1.72 : c == 4 ? 1.48 : 0.0;
    case 108:
    case 117:
        return c == 1 ? 1.48 : c == 4 ? 1.25 : 0.0;
    case 109:
    case 118:
        return c == 1 ? 1.95 : c == 4 ? 1.6 : 0.0;
    case 110:
        return 1.0;
    case 119:
        return 1.2;
    default: // 102, 111
        return c == 5 && !s ? 0.7 : 0.75;
    }
}

Tfrm_ClimateW::Tfrm_ClimateW(QWidget *parent) : TEnClimateForm(parent)
{
    setObjectName(QStringLiteral("frm_ClimateW"));
    setWindowTitle(QStringLiteral("Klimaatsysteem"));
    grpKlimatisering = new TtolvernGroupBox(QStringLiteral("Klimatisering"), this);
    grpKlimatisering->setObjectName(QStringLiteral("grpKlimatisering"));
    grpKlimatisering->setTitle(QStringLiteral("Klimaatsysteem"));
    auto *groupLayout = new QVBoxLayout(grpKlimatisering);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    groupLayout->addLayout(grid);
    FRows = std::make_unique<TEnFormRows>(grpKlimatisering, grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpKlimatisering);
    layout->addStretch(1);

    QWidget *g = grpKlimatisering;
    rzCbxVentivoorz = MakeListCombo(g, QStringLiteral("rzCbxVentivoorz"), VentilatieSysteemList);
    rzCbxTypeElektMotor = MakeListCombo(g, QStringLiteral("rzCbxTypeElektMotor"), StroomSoortList);
    rzCbxWtw = MakeListCombo(g, QStringLiteral("rzCbxWtw"), WarmteterugwinningWList);
    edtNWtw = MakeNumberEdit(g, QStringLiteral("edtNWtw"), 2, kMinPositiveValue, kMaxNWtw, 0.0);
    rzCbxWarmteOpw = MakeListCombo(g, QStringLiteral("rzCbxWarmteOpw"), VerwarmingOpwekkingWList);
    edtNWarmteOpw =
        MakeNumberEdit(g, QStringLiteral("edtNWarmteOpw"), 2, kMinPositiveValue, kMaxRendement, 0.0);
    rzCbxAanvoerTemp = MakeListCombo(g, QStringLiteral("rzCbxAanvoerTemp"), TempBovenList);
    rzCbxTypeVerwLichamen = MakeListCombo(g, QStringLiteral("rzCbxTypeVerwLichamen"), AfgifteSysteemList);
    for (TTolvernDoubleEdit *edit : {edtNWtw, edtNWarmteOpw})
        edit->setMinimumWidth(ConvertPixels(60));

    grid->addWidget(MakeLabel(g, QStringLiteral("lblRendement"), QStringLiteral("Rendement"), nullptr), 0, 2);
    // The captions of the group and of the new-dwelling panel line up as one column.
    QList<QLabel *> captions{
        FRows->Add(QStringLiteral("lblVentivoorz"), QStringLiteral("Ventilatievoorziening"), rzCbxVentivoorz),
        FRows->Add(QStringLiteral("lblTypeElektMotor"), QStringLiteral("Type elektromotor ventilator"),
                   rzCbxTypeElektMotor),
        FRows->Add(QStringLiteral("lblWtw"), QStringLiteral("Warmteterugwinning"), rzCbxWtw, edtNWtw),
        FRows->Add(QStringLiteral("lblWarmteOpw"), QStringLiteral("Warmteopwekking"), rzCbxWarmteOpw,
                   edtNWarmteOpw),
        FRows->Add(QStringLiteral("lblAanvoerTemp"), QStringLiteral("Aanvoer temperatuur"),
                   rzCbxAanvoerTemp)};
    lblTypeVerwLichamen = FRows->Add(QStringLiteral("lblTypeVerwLichamen"),
                                     QStringLiteral("Type verwarmingslichamen"), rzCbxTypeVerwLichamen);

    // New dwellings: cooling, heat delivery at a distance, the system efficiency and the pilot flames.
    pnlKoelingWN = MakePanel(g, QStringLiteral("pnlKoelingWN"));
    // This panel has its own grid, so its columns do not line up with the group's by themselves;
    // AlignCaptions below takes the captions of both.
    auto *koelGrid = new QGridLayout(pnlKoelingWN);
    koelGrid->setContentsMargins(0, 0, 0, 0);
    koelGrid->setColumnStretch(3, 1);
    TEnFormRows koelRows(pnlKoelingWN, koelGrid);
    rzChxKoeling =
        MakeCheckBox(pnlKoelingWN, QStringLiteral("rzChxKoeling"), QStringLiteral("Koeling aanwezig"));
    rzChxLeveringOpAfst = MakeCheckBox(pnlKoelingWN, QStringLiteral("rzChxLeveringOpAfst"),
                                       QStringLiteral("Gebouwgebonden warmtelevering op afstand"));
    edtNsys = MakeNumberEdit(pnlKoelingWN, QStringLiteral("edtNsys"), 2, -kOnbegrensd, kOnbegrensd, 0.0);
    rzBtnNsys = MakeDotsButton(pnlKoelingWN, QStringLiteral("rzBtnNsys"));
    lblHulpenergie =
        MakeLabel(pnlKoelingWN, QStringLiteral("lblHulpenergie"), QStringLiteral("Hulpenergie:"), nullptr);
    // The full int range leaves the count unrestricted by the field itself.
    edtNwaakvlam = MakeWholeNumberEdit(pnlKoelingWN, QStringLiteral("edtNwaakvlam"),
                                       std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    lblNwaakvlam = MakeLabel(pnlKoelingWN, QStringLiteral("lblNwaakvlam"),
                             QStringLiteral("Aantal cv-ketels met waakvlam:"), edtNwaakvlam);
    koelRows.AddWide(rzChxKoeling);
    koelRows.AddWide(rzChxLeveringOpAfst);
    captions << koelRows.Add(QStringLiteral("lblNsys"),
                             QStringLiteral("Systeemrendement verwarmingsinstallatie"), edtNsys, rzBtnNsys);
    koelRows.AddWide(lblHulpenergie);
    koelRows.Add(lblNwaakvlam, edtNwaakvlam);
    // lblTypeVerwLichamen is kept as a member rather than only in this list because ShowNieuwbouw
    // hides it together with its combo box.
    AlignCaptions(captions << lblTypeVerwLichamen << lblNwaakvlam);
    groupLayout->addWidget(pnlKoelingWN);

    // Existing dwellings: the installation checks.
    pnlEPAClimGeg = MakePanel(g, QStringLiteral("pnlEPAClimGeg"));
    auto *checks = new QVBoxLayout(pnlEPAClimGeg);
    checks->setContentsMargins(0, 0, 0, 0);
    AddCheck(rzChxBinnenTSchil, pnlEPAClimGeg, QStringLiteral("rzChxBinnenTSchil"),
             QStringLiteral("Toestel binnen thermische schil"));
    AddCheck(rzChxPompSchak, pnlEPAClimGeg, QStringLiteral("rzChxPompSchak"), QStringLiteral("Pompregeling"));
    AddCheck(rzChxElecOntsteking, pnlEPAClimGeg, QStringLiteral("rzChxElecOntsteking"),
             QStringLiteral("Elektronische ontsteking"));
    AddCheck(rzChxLeidOnverwRuimte, pnlEPAClimGeg, QStringLiteral("rzChxLeidOnverwRuimte"),
             QStringLiteral("Leidingen in onverwarmde ruimte"));
    AddCheck(rzChxLeidIsolatie, pnlEPAClimGeg, QStringLiteral("rzChxLeidIsolatie"),
             QStringLiteral("Leidingisolatie"));
    AddCheck(rzChxIndvBemetering, pnlEPAClimGeg, QStringLiteral("rzChxIndvBemetering"),
             QStringLiteral("Individuele bemetering"));
    AddCheck(rzChxOptmAfreg, pnlEPAClimGeg, QStringLiteral("rzChxOptmAfreg"),
             QStringLiteral("Optimale afregeling"));
    groupLayout->addWidget(pnlEPAClimGeg);

    // The combo box already shows the new code here, so reading it back and setting it again runs
    // the same rules as a fill from code. Changed comes last so that listeners find the form
    // settled.
    rzCbxVentivoorz->OnChange = [this] {
        SetVentVoorz(GetVentVoorz());
        Changed();
    };
    rzCbxWtw->OnChange = [this] {
        SetWtw(GetWtw());
        Changed();
    };
    // Listeners hear of the new generation after its rules have run and before the general change
    // is reported.
    rzCbxWarmteOpw->OnChange = [this] {
        SetWarmteOpwekking(GetWarmteOpwekking());
        OnWarmteOpwekkingChange(this);
        Changed();
    };
    // Only the efficiency depends on the flow temperature, so there is no need to select the class
    // again.
    rzCbxAanvoerTemp->OnChange = [this] {
        ShowOpwRendement();
        Changed();
    };
    for (TtolvernComboBox *combo : {rzCbxTypeElektMotor, rzCbxTypeVerwLichamen})
        combo->OnChange = [this] { Changed(); };
    // Delivery at a distance counts as part of the heat generation, so it raises the same event as
    // a change of the generation.
    connect(rzChxLeveringOpAfst, &QCheckBox::clicked, this, [this] {
        OnWarmteOpwekkingChange(this);
        Changed();
    });
    connect(rzChxKoeling, &QCheckBox::clicked, this, [this] { Changed(); });
    connect(rzBtnNsys, &QPushButton::clicked, this, [this] { rzBtnNsysClick(); });
    // The casts give the list one element type; the integer edit and the double edits are
    // different classes, and a braced list of mixed pointers would not compile in this loop.
    for (QWidget *edit : {static_cast<QWidget *>(edtNWtw), static_cast<QWidget *>(edtNWarmteOpw),
                          static_cast<QWidget *>(edtNsys), static_cast<QWidget *>(edtNwaakvlam)})
        OnExit(edit, [this] { Changed(); });

    // Puts FNieuw, the lists and the visible panel in agreement before the form is used; it starts
    // as a new dwelling.
    ShowNieuwbouw(true);
    SetControls(this);
    // As a QPointer this becomes null by itself when the form is destroyed. Constructing a second
    // form makes it point to that one.
    frm_ClimateW = this;
}

// The panel must already have its layout. The member is assigned before the handler is connected,
// because the lambda copies the pointer value that check holds at that moment.
void Tfrm_ClimateW::AddCheck(QCheckBox *&check, QWidget *panel, const QString &name, const QString &caption)
{
    check = MakeCheckBox(panel, name, caption);
    panel->layout()->addWidget(check);
    // clicked is emitted for a person's click and not for setChecked, so the boxes that
    // ApplyCheckRules forces do not call this handler again.
    connect(check, &QCheckBox::clicked, this, [this, check] {
        ApplyCheckRules();
        // The shell box is the only check that OpwRendementWO looks at.
        if (check == rzChxBinnenTSchil)
            ShowOpwRendement();
        Changed();
    });
}

void Tfrm_ClimateW::Changed()
{
    DataChanged();
    OnNsysChanged(this);
}

// Refills the generation and ventilation lists without selecting a code, and leaves the
// temperature list as it was. Call it before SetVentVoorz and SetWarmteOpwekking; the latter reads
// FNieuw to pick the temperature classes.
void Tfrm_ClimateW::ShowNieuwbouw(bool nieuw)
{
    FNieuw = nieuw;
    const TStringList &opwekking = nieuw ? VerwarmingOpwekkingWList : VerwarmingOpwekkingEPAList;
    const TStringList &ventilatie = nieuw ? VentilatieSysteemList : VentilatieSysteemVraagList;
    FillChoiceCombo(rzCbxWarmteOpw, opwekking);
    rzCbxWarmteOpw->setMaxVisibleItems(opwekking.Count());
    FillChoiceCombo(rzCbxVentivoorz, ventilatie);
    rzCbxVentivoorz->setMaxVisibleItems(ventilatie.Count());
    pnlKoelingWN->setVisible(nieuw);
    pnlEPAClimGeg->setVisible(!nieuw);
    rzCbxTypeVerwLichamen->setVisible(nieuw);
    lblTypeVerwLichamen->setVisible(nieuw);
}

int Tfrm_ClimateW::GetVentVoorz() const
{
    return ChoiceCode(rzCbxVentivoorz, 2);
}

// The motor type is reset only when ventilation code 0 is entered or left. Going from 0 to 2
// restores the motor list with code 1 and opens heat recovery; going from 2 to 1 keeps the motor
// type but sets heat recovery to 0. Call SetTypeElektMotor and SetWtw after this, or their values
// may be overwritten.
void Tfrm_ClimateW::SetVentVoorz(int value)
{
    SelectChoiceCode(rzCbxVentivoorz, value);
    if (value == 0) {
        FillChoiceCombo(rzCbxTypeElektMotor, GeenList);
        SetEditable(*this, rzCbxTypeElektMotor, false);
        SelectChoiceCode(rzCbxTypeElektMotor, 0);
    } else if (FVorigeVentVoorz == 0) {
        FillChoiceCombo(rzCbxTypeElektMotor, StroomSoortList);
        SetEditable(*this, rzCbxTypeElektMotor, true);
        SelectChoiceCode(rzCbxTypeElektMotor, 1);
    }
    rzCbxTypeElektMotor->setMaxVisibleItems(rzCbxTypeElektMotor->count());
    SetEditable(*this, rzCbxWtw, value == 2);
    if (value != 2)
        SetWtw(0);
    // Must stay after the test above, which needs the previous code; the combo box can no longer
    // supply it.
    FVorigeVentVoorz = value;
}

int Tfrm_ClimateW::GetTypeElektMotor() const
{
    return ChoiceCode(rzCbxTypeElektMotor, 1);
}

void Tfrm_ClimateW::SetTypeElektMotor(int value)
{
    SelectChoiceCode(rzCbxTypeElektMotor, value);
}

int Tfrm_ClimateW::GetWtw() const
{
    return ChoiceCode(rzCbxWtw, 0);
}

// Hands over the efficiency field along with the combo box, so set a hand-entered efficiency with
// SetNWtw afterwards.
void Tfrm_ClimateW::SetWtw(int value)
{
    SelectWtw(rzCbxWtw, edtNWtw, value, kWtwAnders);
}

double Tfrm_ClimateW::GetNWtw() const
{
    return edtNWtw->GetValue();
}

void Tfrm_ClimateW::SetNWtw(double value)
{
    edtNWtw->SetValue(value);
}

// The second argument follows the list in use, since 16 is a code for new dwellings and 104 one
// for existing dwellings.
int Tfrm_ClimateW::GetWarmteOpwekking() const
{
    return ChoiceCode(rzCbxWarmteOpw, FNieuw ? 16 : 104);
}

// Resets what depends on the generation, even if the same code is set again. Values for the pilot
// flames, flow temperature, delivery at a distance and efficiencies must therefore be set after
// this call.
void Tfrm_ClimateW::SetWarmteOpwekking(int value)
{
    SelectChoiceCode(rzCbxWarmteOpw, value);
    const TOpwRegels regels = RegelsVoor(value);
    const bool waakVlam = value == 1 && FNieuw;
    lblHulpenergie->setVisible(waakVlam);
    lblNwaakvlam->setVisible(waakVlam);
    edtNwaakvlam->setVisible(waakVlam);
    // Each call puts the count back to 1 for code 1 in a new dwelling and to 0 otherwise, so the
    // hidden field holds no leftover count.
    edtNwaakvlam->SetValue(waakVlam ? 1 : 0);
    SetEditable(*this, rzCbxTypeVerwLichamen, regels.VerwLichamen);

    const bool warmtePomp = IsWarmtePompW(value);
    const TStringList &temps = FNieuw ? (warmtePomp ? TempOnderList : TempBovenList)
                                      : (warmtePomp ? TempTweeKlassenList : TempDrieKlassenList);
    FillChoiceCombo(rzCbxAanvoerTemp, temps);
    rzCbxAanvoerTemp->setMaxVisibleItems(temps.Count());
    // Class 5 is the starting point except for heat pumps, which start at 1 in new dwellings and
    // at 4 in existing ones. Code 107 in an existing dwelling thus opens with 1.48 rather than
    // 0.0.
    SelectChoiceCode(rzCbxAanvoerTemp, warmtePomp ? (FNieuw ? 1 : 4) : 5);
    SetEditable(*this, rzCbxAanvoerTemp, regels.AanvoerTemp);

    SetEnabled(*this, rzChxLeveringOpAfst, regels.LeveringOpAfst);
    // Disabling the box would leave its tick in place, and GetLeveringOpAfst would still report
    // it.
    if (!regels.LeveringOpAfst)
        rzChxLeveringOpAfst->setChecked(false);
    SetEditable(*this, edtNWarmteOpw, regels.Rendement);
    SetEditable(*this, edtNsys, regels.Rendement);
    SetEnabled(*this, rzBtnNsys, regels.NsysKnop);

    if (!FNieuw) {
        // Starting values for these two codes. The shell box remains free afterwards, so unticking
        // it at class 5 lowers the efficiency from 0.75 to 0.7.
        if (value == 100 || value == 101) {
            rzChxLeidOnverwRuimte->setChecked(false);
            rzChxBinnenTSchil->setChecked(true);
            rzChxIndvBemetering->setChecked(true);
            for (QCheckBox *check : {rzChxPompSchak, rzChxElecOntsteking, rzChxLeidIsolatie, rzChxOptmAfreg})
                check->setChecked(false);
        }
        ApplyCheckRules();
    }
    // Comes last because it reads the class and the shell box set above. Changing from 104 to 113
    // with the shell box ticked first unticks it and selects class 5, which gives 0.85.
    ShowOpwRendement();
}

double Tfrm_ClimateW::GetNOpwWarmte() const
{
    return edtNWarmteOpw->GetValue();
}

void Tfrm_ClimateW::SetNOpwWarmte(double value)
{
    edtNWarmteOpw->SetValue(value);
}

int Tfrm_ClimateW::GetAanvoerTemp() const
{
    return ChoiceCode(rzCbxAanvoerTemp, 5);
}

// Recalculates the efficiency, so a differing efficiency must be set after it with SetNOpwWarmte.
void Tfrm_ClimateW::SetAanvoerTemp(int value)
{
    SelectChoiceCode(rzCbxAanvoerTemp, value);
    ShowOpwRendement();
}

int Tfrm_ClimateW::GetTypeVerwLichamen() const
{
    return ChoiceCode(rzCbxTypeVerwLichamen, 2);
}

void Tfrm_ClimateW::SetTypeVerwLichamen(int value)
{
    SelectChoiceCode(rzCbxTypeVerwLichamen, value);
}

int Tfrm_ClimateW::GetWaakVlamCnt() const
{
    return edtNwaakvlam->GetValue();
}

void Tfrm_ClimateW::SetWaakVlamCnt(int value)
{
    edtNwaakvlam->SetValue(value);
}

bool Tfrm_ClimateW::GetKoeling() const
{
    return rzChxKoeling->isChecked();
}

void Tfrm_ClimateW::SetKoeling(bool value)
{
    rzChxKoeling->setChecked(value);
}

bool Tfrm_ClimateW::GetLeveringOpAfst() const
{
    return rzChxLeveringOpAfst->isChecked();
}

// Sets the tick without consulting the rules of the generation; SetWarmteOpwekking may clear it
// again.
void Tfrm_ClimateW::SetLeveringOpAfst(bool value)
{
    rzChxLeveringOpAfst->setChecked(value);
}

double Tfrm_ClimateW::GetNsys() const
{
    return edtNsys->GetValue();
}

void Tfrm_ClimateW::SetNsys(double value)
{
    edtNsys->SetValue(value);
}

// Runs after each change of a check or, in existing dwellings, of the generation. With 104,
// ignition and individual metering are locked on and the shell box is free; with 113, the shell
// box is locked off, ignition on, and metering is free.
void Tfrm_ClimateW::ApplyCheckRules()
{
    const int w = GetWarmteOpwekking();
    // Forced on or off, or free; a forced box cannot be changed.
    const auto force = [this](QCheckBox *check, std::optional<bool> forced) {
        // Without a forced value the box becomes available but keeps its present tick, so leaving
        // a forcing generation does not bring back an earlier choice.
        if (forced)
            check->setChecked(*forced);
        SetEnabled(*this, check, !forced);
    };
    force(rzChxBinnenTSchil, In(w, 110, 119) || w == 121 ? std::optional(false) : std::nullopt);
    force(rzChxElecOntsteking, In(w, 100, 102) || w == 111          ? std::optional(false)
                               : In(w, 104, 106) || In(w, 113, 115) ? std::optional(true)
                                                                    : std::nullopt);
    force(rzChxIndvBemetering, In(w, 100, 110) ? std::optional(true) : std::nullopt);
    const std::optional<bool> lokaal = w == 100 || w == 101 ? std::optional(false) : std::nullopt;
    force(rzChxLeidOnverwRuimte, lokaal);
    force(rzChxPompSchak, lokaal);
    // Must follow the rule for the pipes in unheated space, which may just have cleared that box.
    // Only the availability changes here; the insulation tick stays as it is.
    SetEnabled(*this, rzChxLeidIsolatie, rzChxLeidOnverwRuimte->isChecked());
    SetEnabled(*this, rzChxOptmAfreg, true);
}

void Tfrm_ClimateW::ShowOpwRendement()
{
    // Without a selection there is no generation to look up, and the code that GetWarmteOpwekking
    // falls back on must not produce an efficiency.
    if (rzCbxWarmteOpw->currentIndex() < 0)
        return;
    // An empty result keeps the entered value. That applies to the new-dwelling codes and to 120
    // and 121.
    if (const std::optional<double> rendement =
            OpwRendementWO(GetWarmteOpwekking(), GetAanvoerTemp(), rzChxBinnenTSchil->isChecked()))
        edtNWarmteOpw->SetValue(*rendement);
}

bool Tfrm_ClimateW::GetBinnenTSchil() const
{
    return rzChxBinnenTSchil->isChecked();
}

// The rules can overrule the value: with 113 selected, true ends up as false. They run before the
// efficiency is looked up, so that it matches the box as finally shown.
void Tfrm_ClimateW::SetBinnenTSchil(bool value)
{
    rzChxBinnenTSchil->setChecked(value);
    ApplyCheckRules();
    // The efficiency follows the shown appliance, also when a building is filled after another.
    ShowOpwRendement();
}

bool Tfrm_ClimateW::GetPompSchak() const
{
    return rzChxPompSchak->isChecked();
}

// Codes 100 and 101 put this back to off.
void Tfrm_ClimateW::SetPompSchak(bool value)
{
    rzChxPompSchak->setChecked(value);
    ApplyCheckRules();
}

bool Tfrm_ClimateW::GetElecOntsteking() const
{
    return rzChxElecOntsteking->isChecked();
}

// The generation has the last word: false stays on for 104, and true stays off for 102.
void Tfrm_ClimateW::SetElecOntsteking(bool value)
{
    rzChxElecOntsteking->setChecked(value);
    ApplyCheckRules();
}

bool Tfrm_ClimateW::GetLeidOnverwRuimte() const
{
    return rzChxLeidOnverwRuimte->isChecked();
}

// Also decides, through the rules, whether the pipe insulation box is available.
void Tfrm_ClimateW::SetLeidOnverwRuimte(bool value)
{
    rzChxLeidOnverwRuimte->setChecked(value);
    ApplyCheckRules();
}

bool Tfrm_ClimateW::GetLeidIsolatie() const
{
    return rzChxLeidIsolatie->isChecked();
}

void Tfrm_ClimateW::SetLeidIsolatie(bool value)
{
    rzChxLeidIsolatie->setChecked(value);
    ApplyCheckRules();
}

bool Tfrm_ClimateW::GetIndvBemetering() const
{
    return rzChxIndvBemetering->isChecked();
}

// Codes 100 to 110 turn this back on whatever value is passed.
void Tfrm_ClimateW::SetIndvBemetering(bool value)
{
    rzChxIndvBemetering->setChecked(value);
    ApplyCheckRules();
}

bool Tfrm_ClimateW::GetOptmAfreg() const
{
    return rzChxOptmAfreg->isChecked();
}

void Tfrm_ClimateW::SetOptmAfreg(bool value)
{
    rzChxOptmAfreg->setChecked(value);
    ApplyCheckRules();
}

// Takes the generation efficiency first and the system efficiency second, the reverse of
// Tfrm_ClimateUN::ShowCalculated. Both are doubles, so swapped arguments compile unnoticed.
void Tfrm_ClimateW::ShowCalculated(double nOpwWarmte, double nsys)
{
    ShowCalculatedValue(edtNWarmteOpw, nOpwWarmte);
    ShowCalculatedValue(edtNsys, nsys);
}

void Tfrm_ClimateW::rzBtnNsysClick()
{
    // False is passed only for delivery at a distance with a generation other than 11: code 12
    // with the box ticked gives false, code 12 without it gives true, and code 11 gives true
    // either way.
    OpenNdistrSys(!(GetLeveringOpAfst() && GetWarmteOpwekking() != 11));
}
