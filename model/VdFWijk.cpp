// VdFWijk.cpp
#include "model/VdFWijk.h"

#include "controls/C_Combo.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/C_Panel.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdChoiceLists.h"
#include "core/VdDialogs.h"
#include "core/VdMobData.h"
#include "core/VdNumbers.h"
#include "energy/VdEnergiemix.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// Builds a form with a description page and an energy mix page, and carries the values of a
// TEnergieMix into edits and back. Constant row tables drive it: the page builders create an edit
// per source and column and register it in FEdits under a "source#column" key, and MixValues turns
// the same tables into the list that filling, reading and summing loop over. The pages must exist
// before a mix is filled or read, because Edit throws for a key that is not registered. Totals are
// kept apart in FTotals, computed from the shares and compared with 100. Focus changes trigger
// recalculation and reports of changed data, while page changes trigger validation and are turned
// back when it fails.
Tfrm_Wijk *frm_Wijk = nullptr;

namespace {

const QString kTotalMessage = QStringLiteral("Het totale percentage moet 100% zijn.");
const QString kDefaultMixQuestion = QStringLiteral(
    "Alle energiemix waarden voor elektriciteit, gas en warmte krijgen de standaard waarden. Wilt u dit?");
const QString kTotaalLabel = QStringLiteral("Totaal [%]");

// Sets both how the electricity edits show their values and, through DecimalsOf, how strictly
// their totals are compared with 100. Changing it changes both together.
constexpr int kElDecimals = 1;
constexpr int kGasWarDecimals = 2;

using TGetter = double (TEnergieMix::*)(int) const;
using TSetter = void (TEnergieMix::*)(int, double);

// Ties a source name to the getter and setter of TEnergieMix for that source. Both take the column
// as an argument, so one entry serves each column of a row.
struct TAccessor {
    const char *Source;
    TGetter Get;
    TSetter Set;
};

// Builds the name and both member pointers from one token, so they cannot drift apart:
// VD_MIX(ElOlie) yields "ElOlie", &TEnergieMix::GetElOlie and &TEnergieMix::SetElOlie. A name
// without such accessors does not compile.
#define VD_MIX(Name)                                                                                         \
    {                                                                                                        \
#Name, &TEnergieMix::Get##Name, &TEnergieMix::Set##Name                                              \
    }
// Entries are looked up by name, so their order is free. A Source used in one of the row tables
// below needs an entry here.
const TAccessor kAccessors[] = {
    VD_MIX(ElAardgas),       VD_MIX(ElOlie),      VD_MIX(ElKolen),       VD_MIX(ElKernEnerg),
    VD_MIX(ElAfvalVerbr),    VD_MIX(ElBiogasWKK), VD_MIX(ElWaterKr),     VD_MIX(ElWind),
    VD_MIX(ElHoutWKK),       VD_MIX(ElZon),       VD_MIX(ElIndusGas),    VD_MIX(ElWaterOpslag),
    VD_MIX(ElBruinkool),     VD_MIX(ElGasWKK),    VD_MIX(GasAardgas),    VD_MIX(GasH2Gas),
    VD_MIX(GasBioGas),       VD_MIX(GasSynth),    VD_MIX(WarCollWp),     VD_MIX(WarCollZonColl),
    VD_MIX(WarHulpWarCentr), VD_MIX(WarGasMotor), VD_MIX(WarAftapStoom), VD_MIX(WarRestWar),
    VD_MIX(WarBiomassaCen)};
#undef VD_MIX

// Compares the text, not the pointers, because the row tables hold their own string literals. An
// unknown name throws, so a misspelt Source in a row table shows up on the first call of
// MixValues. The reference stays valid because the table is static.
const TAccessor &AccessorOf(const char *source)
{
    for (const TAccessor &accessor : kAccessors)
        if (qstrcmp(accessor.Source, source) == 0)
            return accessor;
    throw ERangeError(QStringLiteral("Onbekende energiemix-bron %1").arg(QLatin1String(source)));
}

// The index into Edits is also the mix column passed to the getter and setter, so the three names
// must stay in this order.
struct TElRow {
    const char *Label;
    const char *Source;
    const char *Edits[3]; // grey, green, reference
};

// The row order is the order on screen, for the label column and the three value columns alike.
// Adding a source here adds its label, its edits, its share in the totals and its transfer to and
// from the mix, provided kAccessors knows it.
const TElRow kElRows[] = {
    {"Aardgas [%]", "ElAardgas", {"edtGrijsAardgas", "edtGroenAardgas", "edtRefAardgas"}},
    {"Olie [%]", "ElOlie", {"edtGrijsOlie", "edtGroenOlie", "edtRefOlie"}},
    {"Kolen [%]", "ElKolen", {"edtGrijsKolen", "edtGroenKolen", "edtRefKolen"}},
    {"Kernenergie [%]", "ElKernEnerg", {"edtGrijsKernenergie", "edtGroenKernEng", "edtRefKernenergie"}},
    {"Afvalverbranding [%]", "ElAfvalVerbr", {"edtGrijsAfval", "edtGroenAfvalVerb", "edtRefAfval"}},
    {"Biogas WKK [%]", "ElBiogasWKK", {"edtGrijsBiogasWKK", "edtGroenBiogasWKK", "edtRefBiogasWKK"}},
    {"Waterkracht [%]", "ElWaterKr", {"edtGrijsWaterkracht", "edtGroenWaterkracht", "edtRefWaterkracht"}},
    {"Wind [%]", "ElWind", {"edtGrijsWind", "edtGroenWind", "edtRefWind"}},
    {"Hout WKK [%]", "ElHoutWKK", {"edtGrijsHoutWKK", "edtGroenHoutWKK", "edtRefHoutWKK"}},
    {"PV (zon) [%]", "ElZon", {"edtGrijsZon", "edtGroenZon", "edtRefZon"}},
    {"Industriegas [%]", "ElIndusGas", {"edtGrijsIndusgas", "edtGroenIndusGas", "edtRefIndusGas"}},
    {"Wateropslag [%]", "ElWaterOpslag", {"edtGrijsWateropslag", "edtGroenWateropslag", "edtRefWateropslag"}},
    {"Bruinkool [%]", "ElBruinkool", {"edtGrijsBruinkool", "edtGroenBruinkool", "edtRefBruinkool"}},
    {"Gas WKK [%]", "ElGasWKK", {"edtGrijsGasWKK", "edtGroenGasWKK", "edtRefGasWKK"}}};
// These three arrays are indexed by the same column number as TElRow::Edits: index 1, for example,
// is the green column in each of them.
const char *const kElTotals[3] = {"edtGrijsTotaal", "edtGroenTotaal", "edtRefTotaal"};
const char *const kElPanels[3] = {"pnlGrijzeStroom", "pnlGroeneStroom", "pnlRefStroom"};
const char *const kElCaptions[3] = {"Grijze stroom", "Groene stroom", "Referentie 1990"};

struct TGasRow {
    const char *Label;
    const char *Source;
    const char *Edits[2]; // design, reference
};

const TGasRow kGasRows[] = {{"Aardgas [%]", "GasAardgas", {"edtGOntwAardgas", "edtGRefAardgas"}},
                            {"H2-gas [%]", "GasH2Gas", {"edtGOntH2Gas", "edtGRefH2Gas"}},
                            {"Biogas [%]", "GasBioGas", {"edtGOntwBiogas", "edtGRefBiogas"}},
                            {"Synthetisch gas [%]", "GasSynth", {"edtGOntwSyntGas", "edtGRefSyntGas"}}};
const char *const kGasTotals[2] = {"edtTotGasOntw", "edtTotGasRef"};

struct TEfficiency {
    const char *Edit; // null: not shown
    double Empty;     // shown as an empty field; an emptied field reads back as this value
};

// Shares[0] and Shares[1] are mix columns 0 and 1, and Efficiencies[i] is mix column 2 + i. Only
// the shares count towards a total.
struct TWarRow {
    const char *Label;
    const char *Source;
    const char *Shares[2];
    TEfficiency Efficiencies[3]; // generation, electrical, distribution (mix columns 2, 3, 4)
};

// A nullptr edit means the form has no field for that efficiency: only WarGasMotor has an
// electrical one. For WarCollWp the form therefore handles columns 0, 1, 2 and 4, and column 3 of
// the mix is neither shown nor written.
const TWarRow kWarRows[] = {{"Collectieve warmtepomp [%]",
                             "WarCollWp",
                             {"edtOntwCollWP", "edtRefCollWP"},
                             {{"edtORCollWP", 4}, {nullptr, 0}, {"edtDRCollWP", 0.8}}},
                            {"Collectieve zonnecollectoren [%]",
                             "WarCollZonColl",
                             {"edtOntwCollZonncol", "edtRefCollZonncol"},
                             {{"edtORNCollzonncol", 27}, {nullptr, 0}, {"edtDRCollZonncol", 0.8}}},
                            {"Hulpwarmtecentrale [%]",
                             "WarHulpWarCentr",
                             {"edtOntwHulpwarmte", "edtRefHulpwarmte"},
                             {{"edtORHulpwarmte", 0.9}, {nullptr, 0}, {"edtDRHulpwarmte", 0.8}}},
                            {"Gasmotor (WKK) [%]",
                             "WarGasMotor",
                             {"edtOntwGasmotor", "edtRefGasmotor"},
                             {{"edtORGasmotor", 0.39}, {"edtERGasmotor", 0}, {"edtDRGasmotor", 0.8}}},
                            {"Aftap stoomturbine [%]",
                             "WarAftapStoom",
                             {"edtOntwAftap", "edtRefAftap"},
                             {{"edtORAftap", 0}, {nullptr, 0}, {"edtDRAftap", 0.8}}},
                            {"Restwarmte [%]",
                             "WarRestWar",
                             {"edtOntwRestwarmte", "edtRefRestwarmte"},
                             {{"edtORRestwarmte", 27}, {nullptr, 0}, {"edtDRRestwarmte", 0.8}}},
                            {"Biomassacentrale [%]",
                             "WarBiomassaCen",
                             {"edtOntwBiomassaCentr", "edtRefBiomassaCentr"},
                             {{"edtORBiomassaCentr", 27}, {nullptr, 0}, {"edtDRBiomassaCentr", 0.8}}}};
const char *const kWarTotals[2] = {"edtTotWarOntw", "edtTotWarRef"};

// Joins source and column into the lookup key of FEdits: ("ElOlie", 2) becomes "ElOlie#2". The
// builders and the readers must both go through this function, or an edit is not found again.
QString Key(const QString &source, int column)
{
    return source + QLatin1Char('#') + QString::number(column);
}

// Must return the number of decimals the group's edits were made with, because CheckTotals derives
// its tolerance from it.
int DecimalsOf(TMixGroup group)
{
    return group == TMixGroup::El ? kElDecimals : kGasWarDecimals;
}

// Walks up the parent chain. The container counts as inside itself, and a null widget is inside
// nothing.
bool IsInside(const QWidget *widget, const QWidget *container)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == container)
            return true;
    return false;
}

// A column of edits under a caption, one row per source; rows share one height so that the columns and
// the label column line up.
class TColumnBuilder {
public:
    // The layout belongs to the panel, so the builder can be a short-lived local. The header
    // always takes two row heights, also for an empty caption: that keeps the first row of the
    // label column level with the first edit, and leaves room for captions of two lines.
    TColumnBuilder(QWidget *panel, const QString &caption, int rowHeight) : FRowHeight(rowHeight)
    {
        FLayout = new QVBoxLayout(panel);
        FLayout->setContentsMargins(2, 0, 2, 0);
        FLayout->setSpacing(2);
        auto *header = new QLabel(caption, panel);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        header->setFixedHeight(2 * FRowHeight);
        header->setWordWrap(true);
        FLayout->addWidget(header);
    }
    void Add(QWidget *widget)
    {
        widget->setFixedHeight(FRowHeight);
        FLayout->addWidget(widget);
    }
    void AddSeparator(QWidget *panel)
    {
        auto *line = new QFrame(panel);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // A fixed height, so that the total below the line stays level in the label column and the
        // value columns.
        line->setFixedHeight(6);
        FLayout->addWidget(line);
    }
    // Call this after the last Add: the stretch takes up the spare height below the rows, which
    // keeps them packed at the top.
    void Finish() { FLayout->addStretch(1); }

private:
    QVBoxLayout *FLayout;
    int FRowHeight;
};

} // namespace

// Compares with a margin because a sum of decimal fractions in floating point seldom hits 100
// exactly. With one decimal, 99.9999999 passes, while 99.9 differs by 0.1 and fails against the
// margin of 0.001.
bool IsTotalHundred(double total, int decimals)
{
    // A hundredth of the smallest step shown: 0.001 for one decimal, 0.0001 for two.
    const double tolerance = std::pow(10.0, -(decimals + 2));
    return std::fabs(total - 100.0) < tolerance;
}

// The list is built once, on the first call, and then shared. It holds 42 electricity values (14
// rows of 3), 8 gas values (4 rows of 2) and 29 heat values (14 shares and 15 efficiencies).
const QList<TWijkMixValue> &Tfrm_Wijk::MixValues()
{
    static const QList<TWijkMixValue> values = [] {
        QList<TWijkMixValue> list;
        for (const TElRow &row : kElRows) {
            const TAccessor &a = AccessorOf(row.Source);
            for (int column = 0; column < 3; ++column)
                list.append({TMixGroup::El, QLatin1String(row.Source), column, a.Get, a.Set});
        }
        for (const TGasRow &row : kGasRows) {
            const TAccessor &a = AccessorOf(row.Source);
            for (int column = 0; column < 2; ++column)
                list.append({TMixGroup::Gas, QLatin1String(row.Source), column, a.Get, a.Set});
        }
        for (const TWarRow &row : kWarRows) {
            const TAccessor &a = AccessorOf(row.Source);
            for (int column = 0; column < 2; ++column)
                list.append({TMixGroup::War, QLatin1String(row.Source), column, a.Get, a.Set});
            // Efficiencies follow the shares in the column numbering, so the distribution
            // efficiency (i = 2) is column 4. Entries without an edit are skipped just as
            // BuildHeatPage skips them; listing one would make Edit throw during a fill or a read.
            for (int i = 0; i < 3; ++i)
                if (row.Efficiencies[i].Edit)
                    list.append({TMixGroup::War, QLatin1String(row.Source), 2 + i, a.Get, a.Set});
        }
        return list;
    }();
    return values;
}

// The order matters: pages and tabs first, then the signal connections, then the hiding. The
// connections and the steps after them use widgets that the page builders create.
Tfrm_Wijk::Tfrm_Wijk(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_Wijk"));
    setWindowTitle(QStringLiteral("<<Nieuwe Wijk>>"));

    rzPgcWijk = new QTabWidget(this);
    rzPgcWijk->setObjectName(QStringLiteral("rzPgcWijk"));
    tbshDescr = BuildDescriptionPage();
    rzPgcWijk->addTab(tbshDescr, QStringLiteral("Omschrijving"));

    tbshEnergieMix = new QWidget;
    tbshEnergieMix->setObjectName(QStringLiteral("tbshEnergieMix"));
    rzPgcEnergieMix = new QTabWidget(tbshEnergieMix);
    rzPgcEnergieMix->setObjectName(QStringLiteral("rzPgcEnergieMix"));
    rzPgcEnergieMix->setTabPosition(QTabWidget::South);
    // Created before the pages because the one button is shared by both mix pages. Its parent here
    // is temporary: adding it to a page's button row moves it there.
    btnDefaultEnergmix = new QPushButton(QStringLiteral("Standaard Energiemix"), tbshEnergieMix);
    btnDefaultEnergmix->setObjectName(QStringLiteral("btnDefaultEnergmix"));
    tbshElectriciteit = BuildElectricityPage();
    tbshWarmte = BuildHeatPage();
    rzPgcEnergieMix->addTab(tbshElectriciteit, QStringLiteral("Elektriciteit"));
    rzPgcEnergieMix->addTab(tbshWarmte, QStringLiteral("Warmte"));
    auto *mixLayout = new QVBoxLayout(tbshEnergieMix);
    mixLayout->addWidget(rzPgcEnergieMix);
    // The tabs are added before currentChanged is connected. A QTabWidget emits that signal when
    // its first tab is added, which would otherwise start a validation while the form is still
    // being built.
    rzPgcWijk->addTab(tbshEnergieMix, QStringLiteral("Energiemix"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rzPgcWijk);

    // Only what the person types: filling the form must not rename the neighbourhood.
    connect(edtWijkName, &QLineEdit::textEdited, this, [this] {
        // The handler is optional, so it is tested before the call.
        if (OnWijkNameChanged)
            OnWijkNameChanged(this);
    });
    rzCbxProvincie->OnChange = [this] { ProvinceChanged(); };
    rzCbxVersted->OnChange = [this] { DataChanged(); };
    connect(btnDefaultEnergmix, &QPushButton::clicked, this, [this] { btnDefaultEnergmixClick(); });
    connect(rzBtnInstelWarmteLev, &QPushButton::clicked, this, [this] { rzBtnInstelWarmteLevClick(); });
    connect(rzPgcWijk, &QTabWidget::currentChanged, this, [this](int index) { WijkPageChanged(index); });
    connect(rzPgcEnergieMix, &QTabWidget::currentChanged, this, [this](int index) { MixPageChanged(index); });
    // This signal reports focus moves in the whole application, so FocusChanged has to filter out
    // widgets of other forms. Passing this as context ends the connection when the form is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *old, QWidget *now) { FocusChanged(old, now); });

    SetControls(this);

    // The button starts on the electricity page; the heat settings stay folded away.
    FElButtonPlace->layout()->addWidget(btnDefaultEnergmix);
    pnlInstellingen->hide();
    // This program lets the user edit only the name and the description: province, urbanisation grade and
    // energy mix travel through the hidden controls on every fill and read, and are still validated.
    lblProvincie->hide();
    rzCbxProvincie->hide();
    lblVersted->hide();
    rzCbxVersted->hide();
    // Tab 1 is the energy mix page, as it was added second. Hiding the tab leaves its edits in
    // place, so FillFromMix, ReadIntoMix and the totals keep working on them.
    rzPgcWijk->setTabVisible(1, false);
    // The form made last is the one that the global pointer names.
    frm_Wijk = this;
}

Tfrm_Wijk::~Tfrm_Wijk()
{
    // Clears the pointer only when it still names this form. If a newer form has taken it over,
    // destroying the older one must not take the newer one away.
    if (frm_Wijk == this)
        frm_Wijk = nullptr;
}

// The page is made without a parent; the addTab call in the constructor hands it to the tab
// widget, which then owns it.
QWidget *Tfrm_Wijk::BuildDescriptionPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbshDescr"));
    auto *details = new QLabel(QStringLiteral("Details"), page);
    QFont bold = details->font();
    bold.setBold(true);
    details->setFont(bold);
    edtWijkName = new TtolvernStringEdit(page);
    edtWijkName->setObjectName(QStringLiteral("edtWijkName"));
    edtWijkName->setMaxLength(kMaxWijkName);
    mmoWijkDescr = new TTolvernMemo(page);
    mmoWijkDescr->setObjectName(QStringLiteral("mmoWijkDescr"));
    mmoWijkDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblProvincie = new QLabel(QStringLiteral("Provincie"), page);
    rzCbxProvincie = new TtolvernComboBox(page);
    rzCbxProvincie->setObjectName(QStringLiteral("rzCbxProvincie"));
    // The items follow the order of ProvincieList, because SetProvincie uses the combo's index as
    // an index into that list.
    rzCbxProvincie->addItems(ProvincieList.ToStringList());
    lblVersted = new QLabel(QStringLiteral("Verstedelijkingsgraad"), page);
    rzCbxVersted = new TtolvernComboBox(page);
    rzCbxVersted->setObjectName(QStringLiteral("rzCbxVersted"));
    // Each grade carries its code as item data, since the code rather than the position is what
    // GetVerstedelijking returns. This general list is replaced by the province's own grades as
    // soon as SetProvincie runs.
    for (int i = 0; i < StedelijkheidList.Count(); ++i)
        rzCbxVersted->addItem(StedelijkheidList.Strings(i), StedelijkheidList.Code(i));

    auto *grid = new QGridLayout(page);
    grid->addWidget(details, 0, 0, 1, 2);
    auto *nameLabel = new QLabel(QStringLiteral("Omschrijving"), page);
    nameLabel->setBuddy(edtWijkName);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(edtWijkName, 1, 1);
    grid->addWidget(mmoWijkDescr, 2, 1);
    grid->addWidget(lblProvincie, 3, 0);
    grid->addWidget(rzCbxProvincie, 3, 1);
    grid->addWidget(lblVersted, 4, 0);
    grid->addWidget(rzCbxVersted, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

// Makes a right-aligned number field from 0 to max in which 0 is the empty value. Shares, totals
// and efficiencies all start from this; callers adjust what differs afterwards, such as the empty
// value of an efficiency.
TTolvernDoubleEdit *Tfrm_Wijk::MakeEdit(QWidget *parent, const QString &name, double max, int decimals)
{
    auto *edit = new TTolvernDoubleEdit(parent);
    edit->setObjectName(name);
    edit->SetNumberOfDecimals(decimals);
    edit->SetMinValue(0.0);
    edit->SetMaxValue(max);
    edit->SetEmptyValue(0.0);
    edit->SetAlignment(taRightJustify);
    // Room for the largest value as shown ("100,00"), so no value is ever cut off.
    edit->setMaxLength(static_cast<int>(FloatToStrF(max, ffFixed, 15, decimals).size()));
    edit->SetValue(0.0);
    return edit;
}

QWidget *Tfrm_Wijk::BuildElectricityPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbshElectriciteit"));
    // The height the common look gives every edit, so that labels and edits stay in line.
    const int rowHeight = ConvertPixels(15) + 6;

    // The label column repeats the structure of a value column (header, rows, line, total) with
    // the same row height. A row added to one but not to the other would shift the labels against
    // the edits.
    auto *labels = new QWidget(page);
    TColumnBuilder labelColumn(labels, QString(), rowHeight);
    for (const TElRow &row : kElRows)
        labelColumn.Add(new QLabel(QString::fromUtf8(row.Label), labels));
    labelColumn.AddSeparator(labels);
    labelColumn.Add(new QLabel(kTotaalLabel, labels));
    labelColumn.Finish();

    auto *columns = new QHBoxLayout;
    columns->addWidget(labels);
    // The loop's column number is the mix column. It selects the names and captions, and goes into
    // both the FEdits key and the FTotals entry, which is how CalcTotal later matches shares with
    // their total.
    for (int column = 0; column < 3; ++column) {
        auto *panel = new QWidget(page);
        panel->setObjectName(QLatin1String(kElPanels[column]));
        TColumnBuilder builder(panel, QString::fromUtf8(kElCaptions[column]), rowHeight);
        for (const TElRow &row : kElRows) {
            TTolvernDoubleEdit *edit = MakeEdit(panel, QLatin1String(row.Edits[column]), 100.0, kElDecimals);
            edit->setFixedWidth(64);
            FEdits.insert(Key(QLatin1String(row.Source), column), edit);
            builder.Add(edit);
        }
        builder.AddSeparator(panel);
        // A share stops at 100, but a sum may pass it while the person is still typing: 60 and 55
        // give 115. The wider limit of 1000 lets the field hold such a sum, and CheckTotal then
        // rejects it.
        TTolvernDoubleEdit *total = MakeEdit(panel, QLatin1String(kElTotals[column]), 1000.0, kElDecimals);
        total->SetMinValue(0.00001);
        total->setFixedWidth(64);
        builder.Add(total);
        builder.Finish();
        FTotals.append({TMixGroup::El, column, total});
        // FocusChanged watches these panels to notice when the person leaves a column.
        FElPanels.append(panel);
        columns->addWidget(panel);
    }
    columns->addStretch(1);

    // A holder for the shared button; it stays empty whenever the button is on the other mix page.
    FElButtonPlace = new QWidget(page);
    auto *buttonRow = new QHBoxLayout(FElButtonPlace);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(columns);
    layout->addWidget(FElButtonPlace, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget *Tfrm_Wijk::BuildHeatPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tbshWarmte"));
    // The height the common look gives every edit, so that labels and edits stay in line.
    const int rowHeight = ConvertPixels(15) + 6;

    // Gas supply: design and reference shares.
    auto *gas = new TtolvernGroupBox(QStringLiteral("Gaslevering"), page);
    gas->setObjectName(QStringLiteral("grpGaslevering"));
    auto *gasColumns = new QHBoxLayout(gas);
    auto *gasLabels = new QWidget(gas);
    TColumnBuilder gasLabelColumn(gasLabels, QString(), rowHeight);
    for (const TGasRow &row : kGasRows)
        gasLabelColumn.Add(new QLabel(QString::fromUtf8(row.Label), gasLabels));
    gasLabelColumn.AddSeparator(gasLabels);
    gasLabelColumn.Add(new QLabel(kTotaalLabel, gasLabels));
    gasLabelColumn.Finish();
    gasColumns->addWidget(gasLabels);
    const char *const gasPanels[2] = {"pnlGasOntw", "pnlGasRef"};
    const char *const designRefCaptions[2] = {"Ontwerp", "Referentie 1990"};
    // The same scheme as on the electricity page with two columns: 0 is the design and 1 the
    // reference, both in the FEdits key and in FTotals.
    for (int column = 0; column < 2; ++column) {
        auto *panel = new QWidget(gas);
        panel->setObjectName(QLatin1String(gasPanels[column]));
        TColumnBuilder builder(panel, QString::fromUtf8(designRefCaptions[column]), rowHeight);
        for (const TGasRow &row : kGasRows) {
            TTolvernDoubleEdit *edit =
                MakeEdit(panel, QLatin1String(row.Edits[column]), 100.0, kGasWarDecimals);
            edit->setFixedWidth(64);
            FEdits.insert(Key(QLatin1String(row.Source), column), edit);
            builder.Add(edit);
        }
        builder.AddSeparator(panel);
        TTolvernDoubleEdit *total =
            MakeEdit(panel, QLatin1String(kGasTotals[column]), 1000.0, kGasWarDecimals);
        total->setFixedWidth(64);
        builder.Add(total);
        builder.Finish();
        FTotals.append({TMixGroup::Gas, column, total});
        FGasPanels.append(panel);
        gasColumns->addWidget(panel);
    }
    gasColumns->addStretch(1);

    // Heat supply: design and reference shares, and the efficiencies of each source.
    auto *war = new TtolvernGroupBox(QStringLiteral("Warmtelevering"), page);
    war->setObjectName(QStringLiteral("grpWarmtelevering"));
    auto *warColumns = new QHBoxLayout;
    auto *warLabels = new QWidget(war);
    TColumnBuilder warLabelColumn(warLabels, QString(), rowHeight);
    for (const TWarRow &row : kWarRows)
        warLabelColumn.Add(new QLabel(QString::fromUtf8(row.Label), warLabels));
    warLabelColumn.AddSeparator(warLabels);
    warLabelColumn.Add(new QLabel(kTotaalLabel, warLabels));
    warLabelColumn.Finish();
    warColumns->addWidget(warLabels);
    const char *const warPanels[2] = {"pnlWarOntw", "pnlWarRef"};
    for (int column = 0; column < 2; ++column) {
        auto *panel = new QWidget(war);
        panel->setObjectName(QLatin1String(warPanels[column]));
        TColumnBuilder builder(panel, QString::fromUtf8(designRefCaptions[column]), rowHeight);
        for (const TWarRow &row : kWarRows) {
            TTolvernDoubleEdit *edit =
                MakeEdit(panel, QLatin1String(row.Shares[column]), 100.0, kGasWarDecimals);
            edit->setFixedWidth(64);
            FEdits.insert(Key(QLatin1String(row.Source), column), edit);
            builder.Add(edit);
        }
        builder.AddSeparator(panel);
        TTolvernDoubleEdit *total =
            MakeEdit(panel, QLatin1String(kWarTotals[column]), 1000.0, kGasWarDecimals);
        total->setFixedWidth(64);
        builder.Add(total);
        builder.Finish();
        FTotals.append({TMixGroup::War, column, total});
        FWarPanels.append(panel);
        warColumns->addWidget(panel);
    }

    // Stands beside the share columns with the same header and row heights, so each efficiency is
    // level with the label of its source. It has no line or total, because efficiencies are not
    // summed.
    pnlInstellingen = new QWidget(war);
    pnlInstellingen->setObjectName(QStringLiteral("pnlInstellingen"));
    auto *settings = new QHBoxLayout(pnlInstellingen);
    settings->setContentsMargins(0, 0, 0, 0);
    const char *const efficiencyCaptions[3] = {"Opwekkings-\nrendement", "Elektrisch\nrendement",
                                               "Distributie-\nrendement"};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QWidget(pnlInstellingen);
        TColumnBuilder builder(panel, QString::fromUtf8(efficiencyCaptions[i]), rowHeight);
        for (const TWarRow &row : kWarRows) {
            const TEfficiency &efficiency = row.Efficiencies[i];
            if (!efficiency.Edit) {
                // A blank widget keeps the place of an efficiency that is not shown. Without it
                // the edits below would move up one row and stand beside the wrong source.
                builder.Add(new QWidget(panel));
                continue;
            }
            TTolvernDoubleEdit *edit =
                MakeEdit(panel, QLatin1String(efficiency.Edit), 100.0, kGasWarDecimals);
            // Replaces the 0 that MakeEdit set, and must precede SetValue so that the default
            // shows as an empty field. For WarCollWp the generation efficiency 4 shows as empty,
            // and an emptied field gives 4 again when the mix is read.
            edit->SetEmptyValue(efficiency.Empty);
            edit->SetEmptyString(QString());
            edit->SetValue(efficiency.Empty);
            edit->setFixedWidth(56);
            // Uses the same 2 + i as MixValues: the distribution efficiency of WarCollWp is stored
            // under "WarCollWp#4".
            FEdits.insert(Key(QLatin1String(row.Source), 2 + i), edit);
            // These edits lie outside the panels in FWarPanels, so leaving them is not noticed by
            // the panel check in FocusChanged. They report the change themselves.
            connect(edit, &QLineEdit::editingFinished, this, [this] { DataChanged(); });
            builder.Add(edit);
        }
        builder.Finish();
        settings->addWidget(panel);
    }
    warColumns->addWidget(pnlInstellingen);
    warColumns->addStretch(1);

    rzBtnInstelWarmteLev = new QPushButton(QStringLiteral("Instellingen warmtelevering..."), war);
    rzBtnInstelWarmteLev->setObjectName(QStringLiteral("rzBtnInstelWarmteLev"));
    auto *warLayout = new QVBoxLayout(war);
    warLayout->addLayout(warColumns);
    auto *warButtons = new QHBoxLayout;
    warButtons->addWidget(rzBtnInstelWarmteLev);
    warButtons->addStretch(1);
    warLayout->addLayout(warButtons);

    FWarButtonPlace = new QWidget(page);
    auto *buttonRow = new QHBoxLayout(FWarButtonPlace);
    buttonRow->setContentsMargins(0, 0, 0, 0);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(gas);
    layout->addWidget(war);
    layout->addWidget(FWarButtonPlace, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

// ---- Values ---------------------------------------------------------------------------------------------

QString Tfrm_Wijk::GetWijkName() const
{
    return edtWijkName->GetValue();
}

void Tfrm_Wijk::SetWijkName(const QString &value)
{
    edtWijkName->SetValue(value);
}

QStringList Tfrm_Wijk::GetWijkDescr() const
{
    return mmoWijkDescr->GetLines();
}

void Tfrm_Wijk::SetWijkDescr(const QStringList &value)
{
    mmoWijkDescr->SetLines(value);
}

// Returns the position in ProvincieList, or -1 when nothing is selected.
int Tfrm_Wijk::GetProvincie() const
{
    return rzCbxProvincie->currentIndex();
}

// Selects the province and rebuilds the list of grades from its data. The rebuild discards the
// selected grade, so SetVerstedelijking has to come after this call; a grade set before it is
// lost.
void Tfrm_Wijk::SetProvincie(int value)
{
    rzCbxProvincie->setCurrentIndex(value);
    rzCbxVersted->clear();
    // An index outside the list, such as -1 for no province, gives no data. The list of grades
    // then stays empty.
    const TMobData *data =
        value >= 0 && value < ProvincieList.Count() ? ProvincieList.Object<TMobData>(value) : nullptr;
    if (const TStringList *grades = data ? data->GetVerstedStrList() : nullptr)
        for (int i = 0; i < grades->Count(); ++i)
            rzCbxVersted->addItem(grades->Strings(i), grades->Code(i));
}

// Tests for no selection first: the data of a missing item would convert to 0, which could not be
// told apart from a real code.
int Tfrm_Wijk::GetVerstedelijking() const
{
    return rzCbxVersted->currentIndex() < 0 ? -1 : rzCbxVersted->currentData().toInt();
}

// Looks for the code, not the position. When the current province has no grade with this code,
// findData returns -1 and the selection is cleared.
void Tfrm_Wijk::SetVerstedelijking(int value)
{
    rzCbxVersted->setCurrentIndex(rzCbxVersted->findData(value));
}

// Throws instead of returning null, so callers can use the result unchecked. Asking for
// ("WarCollWp", 3) throws, as that efficiency has no edit.
TTolvernDoubleEdit *Tfrm_Wijk::Edit(const QString &source, int column) const
{
    TTolvernDoubleEdit *edit = FEdits.value(Key(source, column), nullptr);
    if (!edit)
        throw ERangeError(
            QStringLiteral("Energiemix: %1 kolom %2 staat niet op het formulier").arg(source).arg(column));
    return edit;
}

double Tfrm_Wijk::GetMixValue(const QString &source, int column) const
{
    return Edit(source, column)->GetValue();
}

// Changes one value and brings the total of its column up to date. The group follows from the
// prefix: "ElOlie" is electricity, "GasSynth" is gas and the rest is heat. An unknown source does
// not get that far, because Edit has already thrown.
void Tfrm_Wijk::SetMixValue(const QString &source, int column, double value)
{
    Edit(source, column)->SetValue(value);
    const TMixGroup group = source.startsWith(QLatin1String("El"))    ? TMixGroup::El
                            : source.startsWith(QLatin1String("Gas")) ? TMixGroup::Gas
                                                                      : TMixGroup::War;
    // Heat columns 2 to 4 are efficiencies and have no total to recompute.
    if (group != TMixGroup::War || column < 2)
        CalcTotal(group, column);
}

// Returns what the total field holds, which is the sum at the time of the last recalculation. A
// column without a total, such as heat column 2, throws.
double Tfrm_Wijk::GetTotal(TMixGroup group, int column) const
{
    for (const TColumn &total : FTotals)
        if (total.Group == group && total.Column == column)
            return total.Total->GetValue();
    throw ERangeError(QStringLiteral("Energiemix: geen totaal voor kolom %1").arg(column));
}

// Sets the edits directly rather than through SetMixValue, which would add up a column again after
// each share. The seven totals are computed once, when the shares are in.
void Tfrm_Wijk::FillFromMix(const TEnergieMix &mix)
{
    for (const TWijkMixValue &value : MixValues())
        Edit(value.Source, value.Column)->SetValue((mix.*value.Get)(value.Column));
    CalcElTotals();
    CalcGasTotals();
    CalcWarTotals();
}

// Copies the edits as they stand, without checking them; call Validate first when the mix must add
// up. Columns without an edit keep the value that the mix already had.
void Tfrm_Wijk::ReadIntoMix(TEnergieMix &mix) const
{
    for (const TWijkMixValue &value : MixValues())
        (mix.*value.Set)(value.Column, Edit(value.Source, value.Column)->GetValue());
}

// ---- Totals and validation ------------------------------------------------------------------------------

void Tfrm_Wijk::CalcTotal(TMixGroup group, int column)
{
    // Adds the edits' current values, not those of a mix, so the sum includes changes that have
    // not been read back yet.
    double sum = 0.0;
    for (const TWijkMixValue &value : MixValues())
        if (value.Group == group && value.Column == column)
            sum += Edit(value.Source, value.Column)->GetValue();
    for (const TColumn &total : FTotals)
        if (total.Group == group && total.Column == column)
            total.Total->SetValue(sum);
}

void Tfrm_Wijk::CalcElTotals()
{
    for (int column = 0; column < 3; ++column)
        CalcTotal(TMixGroup::El, column);
}

void Tfrm_Wijk::CalcGasTotals()
{
    for (int column = 0; column < 2; ++column)
        CalcTotal(TMixGroup::Gas, column);
}

void Tfrm_Wijk::CalcWarTotals()
{
    for (int column = 0; column < 2; ++column)
        CalcTotal(TMixGroup::War, column);
}

// Judges the total as shown and colours the field accordingly, so a corrected total loses its
// error colour on the next check.
bool Tfrm_Wijk::CheckTotal(TTolvernDoubleEdit *edit, int decimals)
{
    const bool ok = IsTotalHundred(edit->GetValue(), decimals);
    const QColor colour =
        ok ? ComponentVisualizer().GetReadOnlyColor() : ComponentVisualizer().GetErrorColor();
    QPalette colours = edit->palette();
    // The colour is set for each state of the widget. Set for the active state alone, the field
    // would show its old colour once the window loses focus or the field is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, colour);
    edit->setPalette(colours);
    return ok;
}

// Shows at most one warning for the group, however many of its columns fail.
bool Tfrm_Wijk::CheckTotals(TMixGroup group)
{
    bool ok = true;
    // Every total of the group is checked and coloured, also after the first that fails.
    for (const TColumn &total : FTotals)
        if (total.Group == group)
            ok = CheckTotal(total.Total, DecimalsOf(group)) && ok;
    if (!ok)
        MessageDialogWarning(QString(), kTotalMessage, {QStringLiteral("OK")});
    return ok;
}

bool Tfrm_Wijk::Validate()
{
    // An invalid value (an efficiency above 100, text that is no number) is refused as well: it would
    // otherwise be read back into the mix.
    // The validator may bring the page of an invalid edit to the front; that page change is no request
    // of the person and needs no validation of its own.
    const QScopedValueRollback<bool> validating(FValidating, true);
    // The result is kept instead of returned at once, so the totals are also checked and coloured
    // when a single field is invalid.
    const bool controls = TBaseForm::Validate();
    // The totals are recomputed from the shares, so a total never judges shares it did not see.
    CalcElTotals();
    CalcGasTotals();
    CalcWarTotals();
    // Stops at the first group that fails, so the person gets one warning about totals at a time.
    // The groups after it keep their colours until a later check reaches them.
    const bool totals =
        CheckTotals(TMixGroup::El) && CheckTotals(TMixGroup::Gas) && CheckTotals(TMixGroup::War);
    return controls && totals;
}

// ---- Read-only and events -------------------------------------------------------------------------------

void Tfrm_Wijk::SetFormReadOnly(bool value)
{
    edtWijkName->SetReadOnly(value);
    mmoWijkDescr->SetReadOnly(value);
    rzCbxProvincie->setEnabled(!value);
    rzCbxVersted->setEnabled(!value);
    // FEdits holds the shares and the efficiencies but not the totals, so lifting the read-only
    // state here does not open a total for typing.
    for (TTolvernDoubleEdit *edit : std::as_const(FEdits))
        edit->SetReadOnly(value);
    // The totals are always computed, never typed.
    for (const TColumn &total : FTotals)
        total.Total->SetReadOnly(true);
    // The button for the heat settings is left alone, so the efficiencies can still be unfolded
    // and looked at in a read-only form.
    btnDefaultEnergmix->setEnabled(!value);
    SetControls(this);
}

void Tfrm_Wijk::btnDefaultEnergmixClick()
{
    const int answer = MessageDialogQuestion(QString(), kDefaultMixQuestion,
                                             {QStringLiteral("Ja"), QStringLiteral("Nee")}, 0, 1);
    // Answer 0 is "Ja", the first of the two captions. The form changes no values itself: the
    // handler has to supply the standard mix, for which FillFromMix is the way in.
    if (answer == 0 && OnEnergieMixDefault)
        OnEnergieMixDefault(this);
}

void Tfrm_Wijk::rzBtnInstelWarmteLevClick()
{
    // Asks for the panel's own hidden state. isVisible would also be false when only a parent is
    // not on screen, and the toggle would then go wrong.
    pnlInstellingen->setVisible(pnlInstellingen->isHidden());
}

void Tfrm_Wijk::ProvinceChanged()
{
    // Selects the same province again for the side effect of rebuilding the grades. Code 2 is then
    // selected, if the province has it, and DataChanged comes last so that a listener reads the
    // new province together with its new grade.
    SetProvincie(rzCbxProvincie->currentIndex());
    SetVerstedelijking(2);
    DataChanged();
}

void Tfrm_Wijk::FocusChanged(QWidget *old, QWidget *now)
{
    // old is null when the focus comes from outside the application; nothing was left in that
    // case.
    if (!old || !IsInside(old, this))
        return;
    // Gives null for other kinds of widget. These skip the recalculation but still go through the
    // panel check below.
    const auto *edit = qobject_cast<TTolvernDoubleEdit *>(old);
    // Leaving a share edit recalculates its group's totals.
    if (edit) {
        // Finds the group of the edit by comparing it with the registered edits. An efficiency or
        // a total matches no share, so leaving one recomputes nothing.
        for (const TWijkMixValue &value : MixValues()) {
            if (!value.IsShare() || FEdits.value(Key(value.Source, value.Column)) != edit)
                continue;
            if (value.Group == TMixGroup::El)
                CalcElTotals();
            else if (value.Group == TMixGroup::Gas)
                CalcGasTotals();
            else
                CalcWarTotals();
            break;
        }
    }
    // Leaving a column panel tells the node that the data changed.
    for (const QList<QWidget *> *panels : {&FElPanels, &FGasPanels, &FWarPanels})
        for (QWidget *panel : *panels)
            if (IsInside(old, panel) && !(now && IsInside(now, panel))) {
                // Moving from edtGrijsOlie to edtGrijsKolen stays within one panel and reports
                // nothing, while moving on to edtGroenOlie does report. A null now, when the
                // application loses the focus, counts as leaving. The totals are already up to
                // date at this point.
                DataChanged();
                return;
            }
}

void Tfrm_Wijk::WijkPageChanged(int index)
{
    // Handles page changes the program makes itself. Turning back leaves the remembered page as it
    // is; a change made by the validator is taken over as the current page, so that a later
    // comparison starts from the page really shown.
    if (FReverting || FValidating) {
        FWijkPage = FReverting ? FWijkPage : index;
        return;
    }
    // Validates before accepting the new page. If the validator brings another page forward
    // meanwhile, the nested call updates FWijkPage, and the turn back below then ends on that
    // page.
    if (index != FWijkPage && !Validate()) {
        // setCurrentIndex calls this method again before it returns. Without the flag that nested
        // call could validate a second time and repeat the warning.
        FReverting = true;
        rzPgcWijk->setCurrentIndex(FWijkPage);
        FReverting = false;
        return;
    }
    FWijkPage = index;
}

void Tfrm_Wijk::MixPageChanged(int index)
{
    // The same protection as in WijkPageChanged, with FMixPage as the remembered page. The two
    // flags are shared by both tab widgets, so a validation started by one also keeps the other
    // from starting its own.
    if (FReverting || FValidating) {
        FMixPage = FReverting ? FMixPage : index;
        return;
    }
    if (index != FMixPage && !Validate()) {
        FReverting = true;
        rzPgcEnergieMix->setCurrentIndex(FMixPage);
        FReverting = false;
        return;
    }
    // Reached only when the page change is accepted. The shared button then moves to the page now
    // shown: index 1 is the heat page, and adding the button to that page's layout takes it out of
    // the other.
    FMixPage = index;
    (index == 1 ? FWarButtonPlace : FElButtonPlace)->layout()->addWidget(btnDefaultEnergmix);
}
