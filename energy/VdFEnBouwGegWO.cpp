// VdFEnBouwGegWO.cpp
#include "energy/VdFEnBouwGegWO.h"

#include "controls/C_Combo.h"
#include "controls/C_Panel.h"
#include "controls/VdFormHelpers.h"
#include "core/VdChoiceLists.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

// Shows a group of combo boxes over fixed choice lists and lets the types of the two saving
// measures decide which of their other controls can be edited. Values travel as item codes, not
// list positions: the public accessors pass through Keuze and SetKeuze, which index FBesparing by
// measure and field. Setting a type, by a person or by code, runs ApplyBesparingen over both
// measures. A person's change ends in DataChanged, which the setters do not call themselves. The
// constructor publishes the form in the global pointer as its last step.
QPointer<Tfrm_BouwkGegWO> frm_BouwkGegWO;

namespace {

// Orientations of a measure: every orientation but "horizontaal".
const TStringList &BesparingOrientatieList()
{
    // Built on the first call and kept for the rest of the program, because the constructor stores
    // its address in a table.
    static const TStringList list = [] {
        TStringList result;
        // Item 0 is skipped, but the others keep their own codes, so a code read from this combo
        // means the same as in OrientatieList.
        for (int i = 1; i < OrientatieList.Count(); ++i)
            result.AddObject(OrientatieList.Strings(i), OrientatieList.Code(i));
        return result;
    }();
    return list;
}

} // namespace

Tfrm_BouwkGegWO::Tfrm_BouwkGegWO(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_BouwkGegWO"));
    setWindowTitle(QStringLiteral("Bouwkundige gegevens"));
    auto *group = new TtolvernGroupBox(QStringLiteral("Bouwkundige gegevens"), this);
    group->setObjectName(QStringLiteral("grpBouwkGeg"));
    auto *groupLayout = new QVBoxLayout(group);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);

    auto *uitleg = MakeLabel(group, QStringLiteral("lblUitleg"),
                             QStringLiteral("Geef voor elk van de transparante delen aan of het aan de "
                                            "binnenzijde grenst aan een verwarmde of onverwarmde ruimte."),
                             nullptr);
    uitleg->setWordWrap(true);
    groupLayout->addWidget(uitleg);

    auto *grid = new QGridLayout;
    grid->setColumnStretch(3, 1);
    groupLayout->addLayout(grid);
    rzCbxKierdichting = MakeChoiceCombo(group, QStringLiteral("rzCbxKierdichting"), KierdichtingList);
    rzCbxTypeWoningKD = MakeChoiceCombo(group, QStringLiteral("rzCbxTypeWoningKD"), WoningTypeEPAList);
    rzCbxDakTypeKD = MakeChoiceCombo(group, QStringLiteral("rzCbxDakTypeKD"), DakTypeList);
    // The captions of both groups go into one list, so that AlignCaptions handles them together.
    QList<QLabel *> captions{
        AddLabelledRow(grid, 0, QStringLiteral("lblKierdichting"), QStringLiteral("Luchtdoorlatendheid"),
                       rzCbxKierdichting),
        AddLabelledRow(grid, 1, QStringLiteral("lblTypeWoningKD"),
                       QStringLiteral("Type woning (i.v.m. luchtdoorlatendheid)"), rzCbxTypeWoningKD),
        AddLabelledRow(grid, 2, QStringLiteral("lblDakTypeKD"),
                       QStringLiteral("Type dak (i.v.m. luchtdoorlatendheid)"), rzCbxDakTypeKD)};

    auto *besparingen =
        new TtolvernGroupBox(QStringLiteral("Besparing door serre of balkonafdichting"), group);
    besparingen->setObjectName(QStringLiteral("grpBesparing"));
    auto *bGrid = new QGridLayout(besparingen);
    bGrid->setColumnStretch(3, 1);
    groupLayout->addWidget(besparingen);
    // The entries stand in the order of TVeld: one index v picks the caption and list here, the
    // name part in namen and the slot in FBesparing. A new field needs the same position in all of
    // them.
    const std::array<std::pair<const char *, const TStringList *>, kVeldCount> velden{{
        {"Type", &BsTypeList},
        {"Orientatie", &BesparingOrientatieList()},
        {"Voorverwarming vent. lucht", &NeeJaList},
        {"Aantal bouwlagen", &BouwlagenList},
        {"Hele / halve breedte", &BreedteList},
        {"Glas in gevel", &BeglazingList},
    }};
    // Parts of the object names: v = 2 and b = 0 give the combo "rzCbxBesp1Voorverw" and the
    // caption "lblVoorverw".
    const std::array<const char *, kVeldCount> namen{"Type",      "Orientatie", "Voorverw",
                                                     "Bouwlagen", "Breedte",    "Glas"};
    for (int b = 0; b < 2; ++b)
        bGrid->addWidget(MakeLabel(besparingen, QStringLiteral("lblBesparing%1").arg(b + 1),
                                   QStringLiteral("Besparing %1").arg(b + 1), nullptr),
                         0, b + 1);
    // Row 0 holds the measure headings and column 0 the captions, hence the + 1 on both indexes.
    for (int v = 0; v < kVeldCount; ++v) {
        for (int b = 0; b < 2; ++b) {
            TtolvernComboBox *combo = MakeChoiceCombo(
                besparingen, QStringLiteral("rzCbxBesp%1%2").arg(b + 1).arg(QLatin1String(namen[v])),
                *velden[v].second);
            FBesparing[b][v] = combo;
            // A type change first adjusts the dependent controls, so listeners to the data-changed
            // event find measure 2 already reset where needed. The two lambdas differ in type, so
            // both are wrapped in std::function to suit the conditional operator.
            combo->OnChange = v == kType ? std::function<void()>([this] {
                ApplyBesparingen();
                DataChanged();
            })
                                         : std::function<void()>([this] { DataChanged(); });
            bGrid->addWidget(combo, v + 1, b + 1);
        }
        captions << MakeLabel(besparingen, QStringLiteral("lbl") + QLatin1String(namen[v]),
                              QLatin1String(velden[v].first), FBesparing[0][v]);
        bGrid->addWidget(captions.last(), v + 1, 0);
    }
    AlignCaptions(captions);

    for (TtolvernComboBox *combo : {rzCbxKierdichting, rzCbxTypeWoningKD, rzCbxDakTypeKD})
        combo->OnChange = [this] { DataChanged(); };

    // Needs every combo of FBesparing to exist, so it follows the loop that makes them.
    ApplyBesparingen();
    SetControls(this);
    frm_BouwkGegWO = this;
}

int Tfrm_BouwkGegWO::GetKierdichting(int fallback) const
{
    return ChoiceCode(rzCbxKierdichting, fallback);
}

void Tfrm_BouwkGegWO::SetKierdichting(int value)
{
    SelectChoiceCode(rzCbxKierdichting, value);
}

int Tfrm_BouwkGegWO::GetTypeWoningKD(int fallback) const
{
    return ChoiceCode(rzCbxTypeWoningKD, fallback);
}

void Tfrm_BouwkGegWO::SetTypeWoningKD(int value)
{
    SelectChoiceCode(rzCbxTypeWoningKD, value);
}

int Tfrm_BouwkGegWO::GetDakTypeKD(int fallback) const
{
    return ChoiceCode(rzCbxDakTypeKD, fallback);
}

void Tfrm_BouwkGegWO::SetDakTypeKD(int value)
{
    SelectChoiceCode(rzCbxDakTypeKD, value);
}

// besparing is 0 or 1, one less than the number in the public accessor names, and indexes the
// array directly.
int Tfrm_BouwkGegWO::Keuze(int besparing, TVeld veld, int fallback) const
{
    return ChoiceCode(FBesparing[static_cast<size_t>(besparing)][veld], fallback);
}

// Type 1 must be set before type 2: while measure 1 is btGeen, a type set for measure 2 is put
// back to btGeen by ApplyBesparingen at once.
void Tfrm_BouwkGegWO::SetKeuze(int besparing, TVeld veld, int value)
{
    SelectChoiceCode(FBesparing[static_cast<size_t>(besparing)][veld], value);
    if (veld == kType)
        ApplyBesparingen();
}

// Measure 1 is settled first because measure 2 depends on it. With types btSerre and btGeen,
// measure 1 opens orientation, pre-heating and storeys, and measure 2 opens its type only.
void Tfrm_BouwkGegWO::ApplyBesparingen()
{
    // The measure's controls by its type: orientation and pre-heating for both kinds, storeys for a
    // conservatory, width and glass for a balcony enclosure.
    const auto apply = [this](std::array<TtolvernComboBox *, kVeldCount> &besparing, int type) {
        const bool serre = type == btSerre;
        const bool balkon = type == btBalkonAfdichting;
        SetEditable(*this, besparing[kOrientatie], serre || balkon);
        SetEditable(*this, besparing[kVoorverw], serre || balkon);
        SetEditable(*this, besparing[kBouwlagen], serre);
        SetEditable(*this, besparing[kBreedte], balkon);
        SetEditable(*this, besparing[kGlas], balkon);
    };
    // A type without a selection counts as btGeen.
    const int type1 = Keuze(0, kType, btGeen);
    apply(FBesparing[0], type1);
    // Only the type of measure 2 is reset; its other combos keep their selection but become
    // locked.
    if (type1 == btGeen)
        SelectChoiceCode(FBesparing[1][kType], btGeen);
    SetEditable(*this, FBesparing[1][kType], type1 != btGeen);
    apply(FBesparing[1], type1 == btGeen ? btGeen : Keuze(1, kType, btGeen));
    SetControls(this);
}
