// VdFEnClimU.cpp
#include "energy/VdFEnClimU.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"
#include "energy/VdEnClimU.h"
#include "energy/VdFEnToevCap.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

// Runs two climate system forms on a shared base: the base creates and wires the common controls,
// and each derived form places them in rows and decides what a choice locks, presets or clears. A
// choice passes through the same virtual hook (VentVoorzChosen, WarmteOpwekkingChosen,
// KoelingChosen, AanvoerTempChosen) whether a person or a setter makes it; only a person's choice
// goes on to Changed. The hooks overwrite dependent fields, so values are loaded from the
// ventilation and heat generator down to the efficiencies. Tfrm_ClimateUO looks its heating
// efficiency up in a table here, while Tfrm_ClimateUN is handed calculated values through
// ShowCalculated.
QPointer<Tfrm_ClimateUN> frm_ClimateUN;
QPointer<Tfrm_ClimateUO> frm_ClimateUO;

namespace {

// These are item codes, compared with what ChoiceCode answers, and not positions in a combo. The
// same number can mean different things in different combos: 5 is a heat recovery code in one
// constant and a temperature code in another.
constexpr int kKoelingGeen = 0;
constexpr int kKoelMediumGeen = 0;
constexpr int kKoelMediumLucht = 3;
constexpr int kAbsorptieOpWarmteLevering = 2;
constexpr int kAbsorptieOpWarmteKracht = 3;
constexpr int kVentRegelingGeen = 4;
constexpr int kWtwAndersU = 5;
constexpr int kTempLaag = 1; // "<= 35°"
constexpr int kTempHoog = 5; // "> 55°"

} // namespace

// The default heating efficiency by generator code. Codes 4, 5, 6 and 15 depend on temperature
// classes 1 to 3, code 16 on classes 4 and 5, and the other listed codes are fixed. Generator 5 at
// class 2 gives 1.625; the same generator at class 5 gives 0, as does a code outside the table.
double DefaultVerwRendementUO(int warmteOpwekking, int aanvoerTemp)
{
    // Per supply temperature class 1, 2 and 3 for the electric heat pumps.
    const auto byTemp = [aanvoerTemp](double t1, double t2, double t3) {
        switch (aanvoerTemp) {
        case 1:
            return t1;
        case 2:
            return t2;
        case 3:
            return t3;
        default:
            return 0.0;
        }
    };
    switch (warmteOpwekking) {
    case 1:
        return 0.75;
    case 2:
        return 0.8;
    case 3:
        return 0.39;
    case 4:
        return byTemp(1.325, 1.2, 1.075);
    case 5:
        return byTemp(1.825, 1.625, 1.4);
    case 6:
        return byTemp(1.575, 1.425, 1.275);
    case 15:
        return byTemp(2.375, 1.975, 1.7);
    case 7:
        return 0.67;
    case 8:
        return 0.65;
    case 9:
        return 0.61;
    case 10:
        return 0.56;
    case 11:
        return 1.0;
    case 16:
        // Only the two high classes count here: 4 gives 0.975, 5 gives 0.95, and another class
        // gives 0.
        return aanvoerTemp == 4 ? 0.975 : aanvoerTemp == 5 ? 0.95 : 0.0;
    case 21:
        return 0.52;
    default:
        return 0.0;
    }
}

// The default cooling efficiency. Only absorption cooling on combined heat and power (code 3)
// looks at the heat generator; the others are fixed, such as 4.68 for code 4, and an unlisted code
// gives 0.
double DefaultKoelRendementU(int koeling, int warmteOpwekking)
{
    switch (koeling) {
    case 1:
        return 1.56;
    case kAbsorptieOpWarmteLevering:
        return 0.7;
    case kAbsorptieOpWarmteKracht:
        return ThermischeOmzetting(warmteOpwekking);
    case 4:
        return 4.68;
    case 5:
        return 1.95;
    default:
        return 0.0;
    }
}

// ---- Tfrm_ClimateU ----------------------------------------------------------------------------------------

Tfrm_ClimateU::Tfrm_ClimateU(QWidget *parent) : TEnClimateForm(parent)
{
    // The common controls are created here but not yet placed in rows, since each derived form has
    // its own order and puts rows of its own in between.
    grpKlimaat = new TtolvernGroupBox(QStringLiteral("Klimaatsysteem"), this);
    grpKlimaat->setObjectName(QStringLiteral("grpKlimaat"));
    FGrid = new QGridLayout(grpKlimaat);
    // Rows start at 0, and column 2 of row 0 is taken by the heading "Rendement" further down. The
    // first row that a derived form adds must therefore come without an efficiency edit.
    FRows = std::make_unique<TEnFormRows>(grpKlimaat, FGrid);
    FGrid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpKlimaat);
    layout->addStretch(1);

    QWidget *g = grpKlimaat;
    rzCbxVentivoorz = MakeListCombo(g, QStringLiteral("rzCbxVentivoorz"), VentilatieSysteemList);
    rzCbxTerugRegeling = MakeListCombo(g, QStringLiteral("rzCbxTerugRegeling"), TerugregelingList);
    rzCbxWtw = MakeListCombo(g, QStringLiteral("rzCbxWtw"), WarmteterugwinningUList);
    edtNWtw = MakeNumberEdit(g, QStringLiteral("edtNWtw"), 2, kMinPositiveValue, kMaxNWtw, 0.0);
    edtToevoerCap = MakeNumberEdit(g, QStringLiteral("edtToevoerCap"), 2, -kOnbegrensd, kOnbegrensd, 0.0);
    lblToevoerCap =
        MakeLabel(g, QStringLiteral("lblToevoerCap"),
                  QStringLiteral("Toevoercapaciteit luchtbehandelingskast [dm3/s]"), edtToevoerCap);
    rzBtnToevoerCap = MakeDotsButton(g, QStringLiteral("rzBtnToevoerCap"));
    rzCbxWarmteOpw = MakeListCombo(g, QStringLiteral("rzCbxWarmteOpw"), VerwarmingOpwekkingUList);
    edtNWarmteOpw =
        MakeNumberEdit(g, QStringLiteral("edtNWarmteOpw"), 2, kMinPositiveValue, kMaxRendement, 0.0);
    rzCbxAanvoerTemp = MakeListCombo(g, QStringLiteral("rzCbxAanvoerTemp"), TempBovenList);
    rzCbxTransWarmte = MakeListCombo(g, QStringLiteral("rzCbxTransWarmte"), KoelMediumList);
    rzCbxKoeling = MakeListCombo(g, QStringLiteral("rzCbxKoeling"), KoelOpwekkingUList);
    edtNKoel = MakeNumberEdit(g, QStringLiteral("edtNKoel"), 2, kMinPositiveValue, kMaxRendement, 0.0);
    rzCbxTransKou = MakeListCombo(g, QStringLiteral("rzCbxTransKou"), KoelAfgifteList);
    lblHulpenergie = MakeLabel(g, QStringLiteral("lblHulpenergie"), QStringLiteral("Hulpenergie:"), nullptr);
    edtNwaakvlam = MakeWholeNumberEdit(g, QStringLiteral("edtNwaakvlam"), std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
    lblNwaakvlam = MakeLabel(g, QStringLiteral("lblNwaakvlam"),
                             QStringLiteral("Aantal cv-ketels met waakvlam:"), edtNwaakvlam);
    // The efficiencies stand in a column of their own, right of the choices they belong to.
    FGrid->addWidget(MakeLabel(g, QStringLiteral("lblRendement"), QStringLiteral("Rendement"), nullptr), 0,
                     2);
    for (TTolvernDoubleEdit *edit : {edtNWtw, edtNWarmteOpw, edtNKoel})
        edit->setMinimumWidth(ConvertPixels(60));
    // The pilot light controls start hidden; ShowWaakVlam brings them up once generator 1 is
    // chosen.
    for (QWidget *pilot : {static_cast<QWidget *>(lblHulpenergie), static_cast<QWidget *>(lblNwaakvlam),
                           static_cast<QWidget *>(edtNwaakvlam)})
        pilot->hide();

    // The handlers run long after construction, so the virtual hooks they call reach the derived
    // form. The dependent fields are brought in line before Changed reports anything.
    rzCbxVentivoorz->OnChange = [this] {
        VentVoorzChosen(GetVentVoorz());
        Changed();
    };
    // Sets the code that is already selected, for the sake of the side effects: SelectWtw locks or
    // opens the efficiency and fills in its value.
    rzCbxWtw->OnChange = [this] {
        SetWtw(GetWtw());
        Changed();
    };
    rzCbxWarmteOpw->OnChange = [this] {
        WarmteOpwekkingChosen(GetWarmteOpwekking());
        // Listeners to the generator event find the dependent fields already adjusted, but the
        // data-changed event is still to come.
        OnWarmteOpwekkingChange(this);
        Changed();
    };
    rzCbxKoeling->OnChange = [this] {
        KoelingChosen(GetKoeling());
        Changed();
    };
    // The supply temperature combo is left out, because each derived form gives it a handler of
    // its own.
    for (TtolvernComboBox *combo : {rzCbxTerugRegeling, rzCbxTransWarmte, rzCbxTransKou})
        combo->OnChange = [this] { Changed(); };
    for (QWidget *edit : {static_cast<QWidget *>(edtNWtw), static_cast<QWidget *>(edtToevoerCap),
                          static_cast<QWidget *>(edtNWarmteOpw), static_cast<QWidget *>(edtNKoel),
                          static_cast<QWidget *>(edtNwaakvlam)})
        OnExit(edit, [this] { Changed(); });
}

// Enables the button whatever `visible` is; a later VentVoorzChosen can disable it again.
void Tfrm_ClimateU::ShowToevoerCap(bool visible)
{
    edtToevoerCap->setVisible(visible);
    lblToevoerCap->setVisible(visible);
    rzBtnToevoerCap->setVisible(visible);
    SetEnabled(*this, rzBtnToevoerCap, true);
}

void Tfrm_ClimateU::ShowWaakVlam(int warmteOpwekking)
{
    const bool crKetel = warmteOpwekking == 1;
    lblHulpenergie->setVisible(crKetel);
    lblNwaakvlam->setVisible(crKetel);
    edtNwaakvlam->setVisible(crKetel);
}

// Refilling drops the temperature chosen before and preselects code 1 of the low list or code 5 of
// the high one. A stored temperature therefore has to be set after the heat generator.
void Tfrm_ClimateU::SetAanvoerTempItems(bool laag)
{
    FillChoiceCombo(rzCbxAanvoerTemp, laag ? TempOnderList : TempBovenList);
    rzCbxAanvoerTemp->setMaxVisibleItems(rzCbxAanvoerTemp->count());
    SelectChoiceCode(rzCbxAanvoerTemp, laag ? kTempLaag : kTempHoog);
}

// Adds or removes the two absorption items of the cooling combo, so that they are offered only
// with a generator that can drive them. An item that is already as wanted is left alone, which
// keeps repeated calls from adding duplicates.
void Tfrm_ClimateU::SetAbsorptieItems(bool opWarmteKracht, bool opWarmteLevering)
{
    const auto offer = [this](int code, bool wanted) {
        const int index = rzCbxKoeling->findData(code);
        if (wanted && index < 0) {
            // Both items go in at index 2. If both were absent and wanted, the second call would
            // push the first down, leaving code 2 ahead of code 3.
            rzCbxKoeling->insertItem(2, KoelOpwekkingList.Strings(KoelOpwekkingList.IndexOfCode(code)), code);
        } else if (!wanted && index >= 0) {
            // Has to be read before removeItem, which moves the current index when the selected
            // item goes.
            const bool selected = rzCbxKoeling->currentIndex() == index;
            rzCbxKoeling->removeItem(index);
            if (selected) {
                // Losing the selected item turns the cooling off, together with its transport
                // medium. This does not pass through KoelingChosen; the efficiency follows when
                // the caller runs ShowKoelRendement afterwards.
                SelectChoiceCode(rzCbxKoeling, kKoelingGeen);
                SelectChoiceCode(rzCbxTransKou, kKoelMediumGeen);
                SetEditable(*this, rzCbxTransKou, false);
            }
        }
    };
    offer(kAbsorptieOpWarmteKracht, opWarmteKracht);
    offer(kAbsorptieOpWarmteLevering, opWarmteLevering);
    rzCbxKoeling->setMaxVisibleItems(rzCbxKoeling->count());
}

// Puts the default cooling efficiency in the edit. With keepAnders, an efficiency entered for an
// "anders" cooling survives, which matters when it is the heat generator that changed and not the
// cooling.
void Tfrm_ClimateU::ShowKoelRendement(bool keepAnders)
{
    // Without this test the getters' fallback codes would be taken for real choices and an
    // efficiency shown for them.
    if (rzCbxKoeling->currentIndex() < 0 || rzCbxWarmteOpw->currentIndex() < 0)
        return;
    const int koeling = GetKoeling();
    if (IsAndersKoelingU(koeling) && keepAnders)
        return;
    edtNKoel->SetValue(DefaultKoelRendementU(koeling, GetWarmteOpwekking()));
}

// No selection counts as 2, the code that the hooks treat as mechanical ventilation.
int Tfrm_ClimateU::GetVentVoorz() const
{
    return ChoiceCode(rzCbxVentivoorz, 2);
}

// Comes before the setters of heat recovery, ventilation rates and the like, since the hook can
// clear those fields.
void Tfrm_ClimateU::SetVentVoorz(int value)
{
    SelectChoiceCode(rzCbxVentivoorz, value);
    VentVoorzChosen(value);
}

int Tfrm_ClimateU::GetTerugReg() const
{
    return ChoiceCode(rzCbxTerugRegeling, 0);
}

void Tfrm_ClimateU::SetTerugReg(int value)
{
    SelectChoiceCode(rzCbxTerugRegeling, value);
}

int Tfrm_ClimateU::GetWtw() const
{
    return ChoiceCode(rzCbxWtw, 0);
}

// Overwrites the efficiency edit, so SetNWtw has to follow this call to have effect.
void Tfrm_ClimateU::SetWtw(int value)
{
    SelectWtw(rzCbxWtw, edtNWtw, value, kWtwAndersU);
}

double Tfrm_ClimateU::GetNWtw() const
{
    return edtNWtw->GetValue();
}

void Tfrm_ClimateU::SetNWtw(double value)
{
    edtNWtw->SetValue(value);
}

double Tfrm_ClimateU::GetToevoerCap() const
{
    return edtToevoerCap->GetValue();
}

void Tfrm_ClimateU::SetToevoerCap(double value)
{
    edtToevoerCap->SetValue(value);
}

int Tfrm_ClimateU::GetWarmteOpwekking() const
{
    return ChoiceCode(rzCbxWarmteOpw, 16);
}

// Comes before the supply temperature, the cooling and the efficiencies. The hook refills the
// temperature list, can rewrite efficiencies, and decides whether cooling codes 2 and 3 are in the
// list at all: with a generator other than 11, code 2 is not there to select.
void Tfrm_ClimateU::SetWarmteOpwekking(int value)
{
    SelectChoiceCode(rzCbxWarmteOpw, value);
    WarmteOpwekkingChosen(value);
}

int Tfrm_ClimateU::GetAanvoerTemp() const
{
    return ChoiceCode(rzCbxAanvoerTemp, kTempHoog);
}

// In Tfrm_ClimateUO the hook recomputes the heating efficiency, so a stored efficiency is set
// after the temperature.
void Tfrm_ClimateU::SetAanvoerTemp(int value)
{
    SelectChoiceCode(rzCbxAanvoerTemp, value);
    AanvoerTempChosen();
}

int Tfrm_ClimateU::GetTransWarmte() const
{
    return ChoiceCode(rzCbxTransWarmte, 1);
}

void Tfrm_ClimateU::SetTransWarmte(int value)
{
    SelectChoiceCode(rzCbxTransWarmte, value);
}

int Tfrm_ClimateU::GetKoeling() const
{
    return ChoiceCode(rzCbxKoeling, kKoelingGeen);
}

// The hook can change the transport medium and rewrites the cooling efficiency, so SetTransKoude
// and SetNOpwKoeling come after it.
void Tfrm_ClimateU::SetKoeling(int value)
{
    SelectChoiceCode(rzCbxKoeling, value);
    KoelingChosen(value);
}

int Tfrm_ClimateU::GetTransKoude() const
{
    return ChoiceCode(rzCbxTransKou, kKoelMediumGeen);
}

void Tfrm_ClimateU::SetTransKoude(int value)
{
    SelectChoiceCode(rzCbxTransKou, value);
}

// The count stays in the edit while another generator hides it, and is answered all the same.
int Tfrm_ClimateU::GetWaakVlamCnt() const
{
    return edtNwaakvlam->GetValue();
}

void Tfrm_ClimateU::SetWaakVlamCnt(int value)
{
    edtNwaakvlam->SetValue(value);
}

double Tfrm_ClimateU::GetNOpwWarmte() const
{
    return edtNWarmteOpw->GetValue();
}

void Tfrm_ClimateU::SetNOpwWarmte(double value)
{
    edtNWarmteOpw->SetValue(value);
}

double Tfrm_ClimateU::GetNOpwKoeling() const
{
    return edtNKoel->GetValue();
}

void Tfrm_ClimateU::SetNOpwKoeling(double value)
{
    edtNKoel->SetValue(value);
}

// ---- Tfrm_ClimateUN ---------------------------------------------------------------------------------------

Tfrm_ClimateUN::Tfrm_ClimateUN(QWidget *parent) : Tfrm_ClimateU(parent)
{
    setObjectName(QStringLiteral("frm_ClimateUN"));
    setWindowTitle(QStringLiteral("Klimaatsysteem"));
    QWidget *g = grpKlimaat;
    edtOppZonnColl = MakeNumberEdit(g, QStringLiteral("edtOppZonnColl"), 2, -kOnbegrensd, kOnbegrensd, 0.0);
    rzChxLeveringOpAfst = MakeCheckBox(g, QStringLiteral("rzChxLeveringOpAfst"),
                                       QStringLiteral("Gebouwgebonden warmtelevering op afstand"));
    edtNsys = MakeNumberEdit(g, QStringLiteral("edtNsys"), 2, -kOnbegrensd, kOnbegrensd, 0.0);
    rzBtnNsys = MakeDotsButton(g, QStringLiteral("rzBtnNsys"));
    rzChxVentilatoren = MakeCheckBox(g, QStringLiteral("rzChxVentilatoren"),
                                     QStringLiteral("Forfaitaire methode voor ventilatoren"));
    edtAsVermogen =
        MakeNumberEdit(g, QStringLiteral("edtAsVermogen"), 2, kMinPositiveValue, kMaxAsVermogen, 0.0);
    rzCbxRegelingVent = MakeListCombo(g, QStringLiteral("rzCbxRegelingVent"), VentilatorRegelingList);

    FRows->Add(QStringLiteral("lblVentivoorz"), QStringLiteral("Ventilatievoorziening"), rzCbxVentivoorz);
    FRows->Add(QStringLiteral("lblTerugRegeling"), QStringLiteral("Terugregeling ventilatiedebiet"),
               rzCbxTerugRegeling);
    FRows->Add(QStringLiteral("lblWtw"), QStringLiteral("Warmteterugwinning"), rzCbxWtw, edtNWtw);
    // This label and the one of the pilot lights are made by the base class, which shows and hides
    // them along with their controls; hence the overload that takes a finished label.
    FRows->Add(lblToevoerCap, edtToevoerCap, rzBtnToevoerCap);
    FRows->Add(QStringLiteral("lblWarmteOpw"), QStringLiteral("Warmteopwekking"), rzCbxWarmteOpw,
               edtNWarmteOpw);
    FRows->Add(QStringLiteral("lblAanvoerTemp"), QStringLiteral("Aanvoer temperatuur"), rzCbxAanvoerTemp);
    FRows->Add(QStringLiteral("lblTransWarmte"), QStringLiteral("Transportmedium warmte"), rzCbxTransWarmte);
    FRows->Add(QStringLiteral("lblOppZonnColl"),
               QStringLiteral("Oppervlakte zonnecollectoren verwarming [m2]"), edtOppZonnColl);
    FRows->AddWide(rzChxLeveringOpAfst);
    FRows->Add(QStringLiteral("lblNsys"), QStringLiteral("Systeemrendement N(distr;verw+circ;ext;verw) [-]"),
               edtNsys, rzBtnNsys);
    FRows->Add(QStringLiteral("lblKoeling"), QStringLiteral("Koeling"), rzCbxKoeling, edtNKoel);
    FRows->Add(QStringLiteral("lblTransKou"), QStringLiteral("Transportmedium koude"), rzCbxTransKou);
    FRows->AddWide(lblHulpenergie);
    FRows->Add(lblNwaakvlam, edtNwaakvlam);
    FRows->AddWide(rzChxVentilatoren);
    FRows->Add(QStringLiteral("lblAsVermogen"), QStringLiteral("Asvermogen [kW]"), edtAsVermogen);
    FRows->Add(QStringLiteral("lblRegelingVent"), QStringLiteral("Regeling"), rzCbxRegelingVent);

    connect(rzBtnToevoerCap, &QPushButton::clicked, this, [this] { rzBtnToevoerCapClick(); });
    connect(rzBtnNsys, &QPushButton::clicked, this, [this] { rzBtnNsysClick(); });
    // The clicked signal comes from a person only. The setChecked call inside SetVentForfait does
    // not raise it, so loading data neither loops back here nor reports a change.
    connect(rzChxVentilatoren, &QCheckBox::clicked, this, [this](bool checked) {
        SetVentForfait(checked);
        Changed();
    });
    connect(rzChxLeveringOpAfst, &QCheckBox::clicked, this, [this](bool checked) {
        SetLeveringOpAfst(checked);
        Changed();
    });
    rzCbxRegelingVent->OnChange = [this] { Changed(); };
    // Only reports the change, where Tfrm_ClimateUO also looks up a new heating efficiency.
    rzCbxAanvoerTemp->OnChange = [this] { Changed(); };
    for (QWidget *edit : {static_cast<QWidget *>(edtOppZonnColl), static_cast<QWidget *>(edtNsys),
                          static_cast<QWidget *>(edtAsVermogen)})
        OnExit(edit, [this] { Changed(); });

    // The form starts with the fixed method for the fans, which locks their power and control.
    SetVentForfait(true);
    SetControls(this);
    frm_ClimateUN = this;
}

// DataChanged goes first, so the new input has been reported by the time OnNsysChanged asks for
// the calculated efficiencies.
void Tfrm_ClimateUN::Changed()
{
    DataChanged();
    OnNsysChanged(this);
}

// Only code 2 opens supply capacity, heat recovery and flow reduction. Another code locks them,
// puts the flow reduction on its first item and sets the recovery to 0, which also clears its
// efficiency. The supply capacity keeps its value.
void Tfrm_ClimateUN::VentVoorzChosen(int value)
{
    // On a read-only form the choice is still shown, but nothing is unlocked or cleared.
    if (GetAlleenLezen())
        return;
    const bool mechanisch = value == 2;
    SetEditable(*this, edtToevoerCap, mechanisch);
    SetEditable(*this, rzCbxWtw, mechanisch);
    SetEditable(*this, rzCbxTerugRegeling, mechanisch);
    SetEnabled(*this, rzBtnToevoerCap, mechanisch);
    if (!mechanisch) {
        rzCbxTerugRegeling->setCurrentIndex(0);
        SetWtw(0);
    }
}

// Brings everything that hangs on the heat generator in line. For code 1 the pilot light count
// appears, the high temperature list is filled with code 5 selected and locked, and heat delivery
// at a distance may be ticked.
void Tfrm_ClimateUN::WarmteOpwekkingChosen(int value)
{
    ShowWaakVlam(value);
    const bool warmtePomp = IsWarmtePompU(value);
    SetAanvoerTempItems(warmtePomp);
    // Heat pumps and code 16 leave the temperature free; the other generators keep the preselected
    // one.
    SetEditable(*this, rzCbxAanvoerTemp, warmtePomp || value == 16);
    SetAbsorptieItems(IsWarmteKrachtU(value), value == 11);
    // Both heating efficiencies are open to entry only for an "anders" generator. No default is
    // filled in here.
    SetEditable(*this, edtNWarmteOpw, IsAndersWarmteU(value));
    SetEditable(*this, edtNsys, IsAndersWarmteU(value));
    const bool levering = value == 1 || value == 2 || value == 16 || warmtePomp;
    // The check box is enabled or disabled before SetLeveringOpAfst, which reads that state to
    // decide on the button. A generator that does not allow the delivery also loses the tick.
    SetEnabled(*this, rzChxLeveringOpAfst, levering);
    SetLeveringOpAfst(levering && GetLeveringOpAfst());
    // The cooling did not change, so an efficiency entered for "anders" cooling is kept; code 3
    // does get a new value, as it depends on the generator.
    ShowKoelRendement(true);
}

void Tfrm_ClimateUN::KoelingChosen(int value)
{
    // A cooling other than none always presets medium 3, even when another one was chosen before;
    // no cooling gives medium 0.
    SelectChoiceCode(rzCbxTransKou, value == kKoelingGeen ? kKoelMediumGeen : kKoelMediumLucht);
    SetEditable(*this, rzCbxTransKou, value != kKoelingGeen);
    SetEditable(*this, edtNKoel, IsAndersKoelingU(value));
    ShowKoelRendement(false);
}

double Tfrm_ClimateUN::GetOppZonnColl() const
{
    return edtOppZonnColl->GetValue();
}

void Tfrm_ClimateUN::SetOppZonnColl(double value)
{
    edtOppZonnColl->SetValue(value);
}

bool Tfrm_ClimateUN::GetVentForfait() const
{
    return rzChxVentilatoren->isChecked();
}

// The fixed method locks shaft power and control and resets the control to code 4. The shaft power
// keeps its number and can be edited again once the method is switched off.
void Tfrm_ClimateUN::SetVentForfait(bool value)
{
    rzChxVentilatoren->setChecked(value);
    SetEditable(*this, edtAsVermogen, !value);
    SetEditable(*this, rzCbxRegelingVent, !value);
    if (value)
        SelectChoiceCode(rzCbxRegelingVent, kVentRegelingGeen);
}

double Tfrm_ClimateUN::GetVentAsVermogen() const
{
    return edtAsVermogen->GetValue();
}

void Tfrm_ClimateUN::SetVentAsVermogen(double value)
{
    edtAsVermogen->SetValue(value);
}

int Tfrm_ClimateUN::GetVentRegeling() const
{
    return ChoiceCode(rzCbxRegelingVent, kVentRegelingGeen);
}

void Tfrm_ClimateUN::SetVentRegeling(int value)
{
    SelectChoiceCode(rzCbxRegelingVent, value);
}

bool Tfrm_ClimateUN::GetLeveringOpAfst() const
{
    return rzChxLeveringOpAfst->isChecked();
}

void Tfrm_ClimateUN::SetLeveringOpAfst(bool value)
{
    rzChxLeveringOpAfst->setChecked(value);
    // The button needs a tick and an enabled check box, so a box that is ticked but disabled does
    // not open the distribution dialog.
    SetEnabled(*this, rzBtnNsys, value && rzChxLeveringOpAfst->isEnabled());
}

double Tfrm_ClimateUN::GetNsys() const
{
    return edtNsys->GetValue();
}

void Tfrm_ClimateUN::SetNsys(double value)
{
    edtNsys->SetValue(value);
}

// Writes results into the edits without calling Changed, so showing them does not itself report a
// new change.
void Tfrm_ClimateUN::ShowCalculated(double nsys, double nOpwWarmte)
{
    ShowCalculatedValue(edtNsys, nsys);
    ShowCalculatedValue(edtNWarmteOpw, nOpwWarmte);
}

void Tfrm_ClimateUN::rzBtnToevoerCapClick()
{
    Tfrm_ToevCap *dialog = frm_ToevCap;
    if (!dialog)
        return;
    // A read-only form still opens the dialog for viewing, but its OK is ignored.
    if (dialog->Execute(GetAlleenLezen()) != TModalRun::mrOk || GetAlleenLezen())
        return;
    edtToevoerCap->SetValue(dialog->GetToevCap());
    Changed();
}

void Tfrm_ClimateUN::rzBtnNsysClick()
{
    // An OK comes back through this form's own Changed, so both the data-changed event and
    // OnNsysChanged follow.
    OpenNdistrSys(false);
}

// ---- Tfrm_ClimateUO ---------------------------------------------------------------------------------------

Tfrm_ClimateUO::Tfrm_ClimateUO(QWidget *parent) : Tfrm_ClimateU(parent)
{
    setObjectName(QStringLiteral("frm_ClimateUO"));
    setWindowTitle(QStringLiteral("Klimaatsysteem"));
    QWidget *g = grpKlimaat;
    edtMaxVentN = MakeNumberEdit(g, QStringLiteral("edtMaxVentN"), 1, kMinPositiveValue, kMaxVentN, 0.0);
    edtGemVentNBuiten =
        MakeNumberEdit(g, QStringLiteral("edtGemVentNBuiten"), 1, kMinPositiveValue, kMaxGemVentN, 0.0);
    edtGemVentNTijdens =
        MakeNumberEdit(g, QStringLiteral("edtGemVentNTijdens"), 1, kMinPositiveValue, kMaxGemVentN, 0.0);
    rzCbxNatVentTijdens = MakeListCombo(g, QStringLiteral("rzCbxNatVentTijdens"), VentilatieVoorzieningList);
    rzCbxNatVentBuiten = MakeListCombo(g, QStringLiteral("rzCbxNatVentBuiten"), VentilatieVoorzieningList);

    FRows->Add(QStringLiteral("lblVentivoorz"), QStringLiteral("Ventilatievoorziening"), rzCbxVentivoorz);
    FRows->Add(QStringLiteral("lblNatVentTijdens"),
               QStringLiteral("Natuurlijke ventilatievoorziening tijdens gebruikstijd"), rzCbxNatVentTijdens);
    FRows->Add(QStringLiteral("lblNatVentBuiten"),
               QStringLiteral("Natuurlijke ventilatievoorziening buiten gebruikstijd"), rzCbxNatVentBuiten);
    FRows->Add(QStringLiteral("lblMaxVentN"), QStringLiteral("Maximale ventilatievoud [m3/hm3]"),
               edtMaxVentN);
    FRows->Add(QStringLiteral("lblGemVentNTijdens"),
               QStringLiteral("Gemiddelde ventilatievoud tijdens gebruikstijd [m3/hm3]"), edtGemVentNTijdens);
    FRows->Add(QStringLiteral("lblGemVentNBuiten"),
               QStringLiteral("Gemiddelde ventilatievoud buiten gebruikstijd [m3/hm3]"), edtGemVentNBuiten);
    FRows->Add(QStringLiteral("lblTerugRegeling"), QStringLiteral("Terugregeling ventilatiedebiet"),
               rzCbxTerugRegeling);
    FRows->Add(QStringLiteral("lblWtw"), QStringLiteral("Warmteterugwinning"), rzCbxWtw, edtNWtw);
    FRows->Add(lblToevoerCap, edtToevoerCap, rzBtnToevoerCap);
    FRows->Add(QStringLiteral("lblWarmteOpw"), QStringLiteral("Warmteopwekking"), rzCbxWarmteOpw,
               edtNWarmteOpw);
    FRows->Add(QStringLiteral("lblAanvoerTemp"), QStringLiteral("Aanvoer temperatuur"), rzCbxAanvoerTemp);
    FRows->Add(QStringLiteral("lblTransWarmte"), QStringLiteral("Transportmedium warmte"), rzCbxTransWarmte);
    FRows->Add(QStringLiteral("lblKoeling"), QStringLiteral("Koeling"), rzCbxKoeling, edtNKoel);
    FRows->Add(QStringLiteral("lblTransKou"), QStringLiteral("Transportmedium koude"), rzCbxTransKou);
    FRows->AddWide(lblHulpenergie);
    FRows->Add(lblNwaakvlam, edtNwaakvlam);

    // The efficiency is looked up for the new temperature before the change is reported.
    rzCbxAanvoerTemp->OnChange = [this] {
        AanvoerTempChosen();
        Changed();
    };
    for (TtolvernComboBox *combo : {rzCbxNatVentTijdens, rzCbxNatVentBuiten})
        combo->OnChange = [this] { Changed(); };
    for (QWidget *edit : {static_cast<QWidget *>(edtMaxVentN), static_cast<QWidget *>(edtGemVentNBuiten),
                          static_cast<QWidget *>(edtGemVentNTijdens)})
        OnExit(edit, [this] { Changed(); });

    // This form does not show the supply capacity; the value can still be set and read through the
    // base class.
    ShowToevoerCap(false);
    SetControls(this);
    frm_ClimateUO = this;
}

// Three cases: code 2 opens the rates, heat recovery and flow reduction and locks the natural
// provisions; code 0 opens only the natural provisions; another code opens the natural provisions
// and the rates.
void Tfrm_ClimateUO::VentVoorzChosen(int value)
{
    const bool mechanisch = value == 2;
    SetEditable(*this, edtToevoerCap, mechanisch);
    SetEnabled(*this, rzBtnToevoerCap, mechanisch);
    for (TValidateEdit *edit : {edtMaxVentN, edtGemVentNBuiten, edtGemVentNTijdens})
        SetEditable(*this, edit, value != 0);
    SetEditable(*this, rzCbxWtw, mechanisch);
    SetEditable(*this, rzCbxTerugRegeling, mechanisch);
    SetEditable(*this, rzCbxNatVentBuiten, !mechanisch);
    SetEditable(*this, rzCbxNatVentTijdens, !mechanisch);
    // Mechanical ventilation clears the natural provisions and leaves the rates as they are.
    if (mechanisch) {
        SetNatVentBuiten(0);
        SetNatVentTijdens(0);
        return;
    }
    rzCbxTerugRegeling->setCurrentIndex(0);
    SetWtw(0);
    // The rates are cleared for each code but 2, even where they stay editable, so stored rates
    // are set after the ventilation code.
    for (TTolvernDoubleEdit *edit : {edtMaxVentN, edtGemVentNBuiten, edtGemVentNTijdens})
        edit->SetValue(0.0);
}

// The temperature list is refilled before ShowVerwRendement reads it. Choosing generator 5
// preselects temperature 1 and so shows 1.825; choosing 16 preselects 5 and shows 0.95.
void Tfrm_ClimateUO::WarmteOpwekkingChosen(int value)
{
    ShowWaakVlam(value);
    // The same four codes that DefaultVerwRendementUO looks up by classes 1 to 3, so the low list
    // has to go with them.
    SetAanvoerTempItems(value == 4 || value == 5 || value == 6 || value == 15);
    SetEditable(*this, rzCbxAanvoerTemp, value != 11);
    // Generators 7 to 10 bring in absorption code 3, and generator 11 brings in code 2.
    SetAbsorptieItems(value >= 7 && value <= 10, value == 11);
    SetEditable(*this, edtNWarmteOpw, IsAndersWarmteU(value));
    ShowVerwRendement();
    // Passes false, so a new generator also replaces an efficiency entered for "anders" cooling,
    // where Tfrm_ClimateUN keeps it.
    ShowKoelRendement(false);
}

void Tfrm_ClimateUO::KoelingChosen(int value)
{
    // Only turning the cooling off touches the medium; for another choice it stays as it was,
    // where Tfrm_ClimateUN would preset one.
    if (value == kKoelingGeen)
        SelectChoiceCode(rzCbxTransKou, kKoelMediumGeen);
    SetEditable(*this, rzCbxTransKou, value != kKoelingGeen);
    SetEditable(*this, edtNKoel, IsAndersKoelingU(value));
    ShowKoelRendement(false);
}

void Tfrm_ClimateUO::AanvoerTempChosen()
{
    ShowVerwRendement();
}

void Tfrm_ClimateUO::ShowVerwRendement()
{
    // Without a selected generator the getter would answer 16 and an efficiency would appear for a
    // choice nobody made.
    if (rzCbxWarmteOpw->currentIndex() < 0)
        return;
    // Replaces whatever the edit holds, including an entered value, each time the generator or the
    // temperature is set.
    edtNWarmteOpw->SetValue(DefaultVerwRendementUO(GetWarmteOpwekking(), GetAanvoerTemp()));
}

double Tfrm_ClimateUO::GetMaxVentN() const
{
    return edtMaxVentN->GetValue();
}

void Tfrm_ClimateUO::SetMaxVentN(double value)
{
    edtMaxVentN->SetValue(value);
}

double Tfrm_ClimateUO::GetGemVentNBuiten() const
{
    return edtGemVentNBuiten->GetValue();
}

void Tfrm_ClimateUO::SetGemVentNBuiten(double value)
{
    edtGemVentNBuiten->SetValue(value);
}

double Tfrm_ClimateUO::GetGemVentNTijdens() const
{
    return edtGemVentNTijdens->GetValue();
}

void Tfrm_ClimateUO::SetGemVentNTijdens(double value)
{
    edtGemVentNTijdens->SetValue(value);
}

// Answers 0 without a selection, the same code that mechanical ventilation puts here.
int Tfrm_ClimateUO::GetNatVentBuiten() const
{
    return ChoiceCode(rzCbxNatVentBuiten, 0);
}

void Tfrm_ClimateUO::SetNatVentBuiten(int value)
{
    SelectChoiceCode(rzCbxNatVentBuiten, value);
}

int Tfrm_ClimateUO::GetNatVentTijdens() const
{
    return ChoiceCode(rzCbxNatVentTijdens, 0);
}

void Tfrm_ClimateUO::SetNatVentTijdens(int value)
{
    SelectChoiceCode(rzCbxNatVentTijdens, value);
}
