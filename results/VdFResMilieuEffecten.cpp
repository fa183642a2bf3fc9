// VdFResMilieuEffecten.cpp
#include "results/VdFResMilieuEffecten.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdChoiceLists.h"
#include "results/VdFResBaseForm.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows environmental costs and amounts on two pages, MIG and MIB, each a stack of small grids
// placed by hand. Constant row tables drive both the layout and the figures: the constructor turns
// them into grids with labels and units, and SetMilieuEffecten later walks the same tables to
// write values, so a row's position in its table is its grid row everywhere. ExportToExcel reads
// the text back from the grid cells, so it exports what was last filled in. The constructor must
// build the grids before it can size them, and size them before it can position them.
enum TSuffix { sfNone, sfSk, sfVmk };

// One row of a group table: its label, the cost kind it names, its unit and the category it shows
// (-1: none, the row always shows 0).
struct TEffectRow {
    // Held as UTF-8 and decoded with fromUtf8 on use, as the unit is.
    const char *Label;
    TSuffix Suffix;
    const char *Unit;
    // An int rather than TMilieuAspect so that it can hold -1; it is cast to the enum only after a
    // check that it is not negative.
    int Aspect;
};

using TRows = std::vector<TEffectRow>;

// Nine rows, one more than the MIG table, which has no marine ecotoxicity. From row 4 on the same
// category therefore has different row numbers on the two pages: Verzuring is row 7 here and row 6
// there.
const TRows kMIBEmissies = {
    {"Klimaatsverandering", sfSk, "kg CO2 eq.", maGlobalWarming},
    {"Aantasting ozonlaag", sfSk, "kg CFC-11 eq.", maOzonDepletion},
    {"Humane toxiciteit", sfSk, "kg 1.4-DB eq.", maHumanToxicity},
    {"Zoetwater aquatische ecotoxiciteit", sfSk, "kg 1.4-DB eq.", maAquaticToxFreshwater},
    {"Mariene aquatische ecotoxiciteit", sfSk, "kg 1.4-DB eq.", maAquaticToxSeawater},
    {"Terrestrische ecotoxiciteit", sfSk, "kg 1.4-DB eq.", maTerrestrialToxicity},
    {"Fotochemische oxidantvorming", sfSk, "kg C2H4 eq.", maPhotochemical},
    {"Verzuring", sfSk, "kg SO2 eq.", maAcidification},
    {"Vermesting", sfSk, "kg PO4 eq.", maEutrophication}};
// The "**" in the unit column is a footnote mark; it refers to the note the constructor puts under
// the MIB page. The single * refers to the note about energy carriers.
const TRows kMIBUitputting = {{"Uitputting abiotische grondstoffen*", sfSk, "kg Sb eq", maExhausAbiotic},
                              {"Uitputting fossiele energiedragers", sfSk, "kg Sb eq", maExhausEnergy},
                              {"Biotische grondstoffen", sfNone, "**", maExhausBiotic}};
const TRows kMIGEmissies = {{"Broeikaseffect (100j)", sfSk, "kg CO2 eq.", maGlobalWarming},
                            {"Ozonlaagaantasting", sfSk, "kg CFC-11 eq.", maOzonDepletion},
                            {"Humane toxiciteit", sfSk, "kg 1.4-DB eq.", maHumanToxicity},
                            {"Aquat. toxiciteit (zoet water)", sfSk, "kg 1.4-DB eq.", maAquaticToxFreshwater},
                            {"Terrestische toxiciteit", sfSk, "kg 1.4-DB eq.", maTerrestrialToxicity},
                            {"Fotochem. oxidantvorming", sfSk, "kg C2H4 eq.", maPhotochemical},
                            {"Verzuring", sfSk, "kg SO2 eq.", maAcidification},
                            {"Eutrofiering", sfSk, "kg PO4 eq.", maEutrophication}};
// Unlike on the MIB page, biotic resources have a cost kind and a unit here, so no "**" note is
// needed.
const TRows kMIGUitputting = {{"Abiotische grondstoffen*", sfSk, "kg Sb eq", maExhausAbiotic},
                              {"Energiedragers", sfSk, "kg Sb eq", maExhausEnergy},
                              {"Biotische grondstoffen", sfVmk, "mbp", maExhausBiotic}};
const TRows kLandgebruik = {{"Landgebruik", sfVmk, "PDF.m\u00B2.jr", maLanduse}};
// No row names a category, so SetMilieuEffecten takes the placeholder branch for the whole group.
// That branch picks out row 1 by number, so reordering these rows changes which one gets the finer
// format.
const TRows kHinder = {{"Stank", sfVmk, "OTV m\u00B3", -1},
                       {"Geluid door wegtransport", sfVmk, "DALY", -1},
                       {"Geluid door prod.processen", sfVmk, "mbp", -1},
                       {"Licht", sfVmk, "mbp", -1},
                       {"Kans op calamiteiten", sfVmk, "mbp", -1}};

// Land use and nuisance have one table for both pages, so mig matters only for the first two
// groups. The reference points at a constant of this namespace and stays valid after the call.
const TRows &Rows(Tfrm_ResMilieuEffect::TGroup group, bool mig)
{
    switch (group) {
    case Tfrm_ResMilieuEffect::grEmissies:
        return mig ? kMIGEmissies : kMIBEmissies;
    case Tfrm_ResMilieuEffect::grUitputting:
        return mig ? kMIGUitputting : kMIBUitputting;
    case Tfrm_ResMilieuEffect::grLandgebruik:
        return kLandgebruik;
    // Leaves the switch for the final return, which also gives any value outside the enum a table
    // to refer to.
    case Tfrm_ResMilieuEffect::grHinder:
        break;
    }
    return kHinder;
}

// Used both to measure the name column and to fill it, so the measured text is exactly the shown
// text. "Verzuring" with sfSk becomes "Verzuring (sk)"; sfNone leaves the label bare.
QString RowLabel(const TEffectRow &row)
{
    QString label = QString::fromUtf8(row.Label);
    if (row.Suffix == sfSk)
        label += QStringLiteral(" (sk)");
    else if (row.Suffix == sfVmk)
        label += QStringLiteral(" (vmk)");
    return label;
}

const QString kTab = QStringLiteral("\t");
// Indexed by TGroup, so the order must follow that enum. The texts become part of the grids'
// object names.
const char *const kGroupNames[] = {"Emis", "Uitp", "Land", "Hind"};

// This width and the two below are design values that go through ConvertPixels before use; the
// name and unit widths are lower bounds, while this one is used as it is.
constexpr int kValueColumn = 95;
// Wider than the classic 85 and 200 pixels: the longest units and labels fit the desktop's font.
constexpr int kUnitColumn = 105;
constexpr int kNameColumn = 235;
constexpr int kGroupGap = 8;

// Positions 0-5 of a grid row joined by tabs (the sixth is always empty: it takes the unit).
QString JoinSix(const TtolvernGrid *grid, int row)
{
    QStringList fields;
    // A row past the end yields six empty fields instead of a read outside the grid. The export
    // needs this because it counts MIB rows and the MIG emissions table is one shorter.
    for (int col = 0; col < 6; ++col)
        fields << (row < grid->RowCount() ? grid->Cells(col, row) : QString());
    // Six fields give five tabs, and with an empty sixth field the result ends in a tab. Text
    // appended by the caller then lands in the sixth column.
    return fields.join(kTab);
}

// The width a column needs for the longest of its texts in the grid's font, with the cell's margins;
// never less than the designed width.
int FitWidth(const TtolvernGrid *grid, const QStringList &texts, int designed)
{
    const QFontMetrics metrics(grid->font());
    // Starting from the designed width makes it the result for an empty list too. With 105
    // designed, a text of 90 pixels needs 102 and changes nothing, while one of 100 widens the
    // column to 112.
    int width = designed;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text) + 12);
    return width;
}

} // namespace

// Builds both pages first, then sets up the grids, then lays them out. Both pages exist completely
// before any shared step runs over them.
Tfrm_ResMilieuEffect::Tfrm_ResMilieuEffect(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResMilieuEffect"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlMilieuEffecten"));
    layout->addWidget(panel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(10, 10, 10, 10);
    FpgMIBMIG = new QTabWidget(panel);
    FpgMIBMIG->setObjectName(QStringLiteral("pgMIBMIG"));
    FpgMIBMIG->setTabPosition(QTabWidget::South);
    FpgMIBMIG->setDocumentMode(true);
    panelLayout->addWidget(FpgMIBMIG);

    // The two pages start without a parent; addTab hands them to the tab widget.
    auto *tabMIG = new QWidget;
    tabMIG->setObjectName(QStringLiteral("tbshtMIG"));
    auto *tabMIB = new QWidget;
    tabMIB->setObjectName(QStringLiteral("tbshtMIB"));
    // The order of these two calls fixes MIG as index 0 and MIB as index 1, which MIGMIBshow
    // relies on.
    FpgMIBMIG->addTab(tabMIG, QStringLiteral("MIG"));
    FpgMIBMIG->addTab(tabMIB, QStringLiteral("MIB"));
    BuildPage(FMIG, tabMIG, QStringLiteral("G"), true);
    BuildPage(FMIB, tabMIB, QStringLiteral("B"), false);

    SetControls(this);
    for (TPage *page : {&FMIG, &FMIB}) {
        const bool mig = page == &FMIG;
        SetupResultGrid(*this, page->MilieuHdrs, 2, 1, 0, 1);
        SetupResultGrid(*this, page->OntRefHdrs, 4, 1, 0, 1);
        for (int g = 0; g < 4; ++g) {
            // The row count comes from the same table that later supplies labels and figures, so a
            // row added there needs no change here.
            const int rows = static_cast<int>(Rows(static_cast<TGroup>(g), mig).size());
            SetupResultGrid(*this, page->Hdr[g], 5, 1, 0, 1);
            SetupResultGrid(*this, page->Data[g], 5, rows, 0, 0);
            SetupResultGrid(*this, page->Ext[g], 1, rows, 0, 0);
            for (TtolvernGrid *grid : {page->Hdr[g], page->Data[g]}) {
                // Columns 1 to 4 hold figures and line up right in both the group header and its
                // data. Column 0 keeps the alignment it was given. The lambda captures nothing, so
                // it can outlive this loop.
                grid->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
                    if (col >= 1 && col <= 4)
                        alignment = Qt::AlignRight | Qt::AlignVCenter;
                };
            }
        }
    }
    // Must be set before SetGridPositions, which lets neighbouring grids overlap by this much.
    FLineWidth = kResultGridLine;
    // The order matters: grid sizes follow from column widths, and positions follow from grid
    // sizes. Labels can come after the widths because the widths are measured from the row tables,
    // not from the cells.
    for (TPage *page : {&FMIG, &FMIB}) {
        SetColumnWidths(*page);
        SetGridWidths(*page);
        SetGridPositions(*page);
        SetRowLabels(*page, page == &FMIG);
        SetBoldHeaders(*page);
        ClearSelections(*page);
    }
    // Replaces the general cost note BuildPage gave this page with the explanation of the "**"
    // unit.
    FMIB.LblMilieukosten->setText(QStringLiteral(
        "** Voor biotische grondstoffen is nog geen bepalingsmethode en schaduwkostengetal bekend."));
    MIGMIBshow(false);
}

// Creates the widgets of one page and records them in page, without giving them a size or place.
// The grids and notes are children of Panel but in no layout, so SetGridPositions must move each
// of them.
void Tfrm_ResMilieuEffect::BuildPage(TPage &page, QWidget *tab, const QString &suffix, bool mig)
{
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    page.Panel = new QWidget(tab);
    page.Panel->setObjectName(mig ? QStringLiteral("pnlMIG") : QStringLiteral("pnlMIB"));
    layout->addWidget(page.Panel);
    // Builds names from prefix, group part and page suffix: for the emissions header on the MIG
    // page, "Emis" + "sHdr" + "G" gives rzStrGrdEmissHdrG.
    const auto grid = [&](const QString &name) {
        auto *result = new TtolvernGrid(page.Panel);
        result->setObjectName(QStringLiteral("rzStrGrd") + name + suffix);
        return result;
    };
    page.MilieuHdrs = grid(QStringLiteral("MilieuHdrs"));
    page.OntRefHdrs = grid(QStringLiteral("OntRefHdrs"));
    for (int g = 0; g < 4; ++g) {
        const QString group = QString::fromLatin1(kGroupNames[g]);
        // Only the emissions grids carry the extra s in their names; the other groups append the
        // plain part.
        page.Hdr[g] = grid(group + (g == grEmissies ? QStringLiteral("sHdr") : QStringLiteral("Hdr")));
        page.Data[g] = grid(group + (g == grEmissies ? QStringLiteral("sData") : QStringLiteral("Data")));
        page.Ext[g] = grid(group + (g == grEmissies ? QStringLiteral("sExt") : QStringLiteral("Ext")));
    }
    page.LblExEnergiedragers = new QLabel(page.Panel);
    page.LblMilieukosten = new QLabel(page.Panel);
    if (mig) {
        page.LblMilieukosten->setObjectName(QStringLiteral("lblMilieukostenG"));
        page.LblMilieukosten->setText(QStringLiteral(
            "Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."));
        page.LblExEnergiedragers->setObjectName(QStringLiteral("lblExEnergiedragersG"));
        page.LblExEnergiedragers->setText(QStringLiteral("* Exclusief energiedragers"));
    } else {
        page.LblMilieukosten->setObjectName(QStringLiteral("lblMilieukosten"));
        page.LblMilieukosten->setText(QStringLiteral(
            "Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."));
        page.LblExEnergiedragers->setObjectName(QStringLiteral("lblExEnergiedragers"));
        page.LblExEnergiedragers->setText(QStringLiteral("*  Exclusief energiedragers"));
    }
}

// Gives the four groups of a page the same name, value and unit widths, so their columns line up
// down the page. Depends on the grids being set up, since it measures with their fonts.
void Tfrm_ResMilieuEffect::SetColumnWidths(TPage &page)
{
    const bool mig = &page == &FMIG;
    // Every row label and unit is read whole, whatever the desktop's font.
    QStringList labels, units;
    // Collects the texts of all groups, not just the longest group's, because one name width and
    // one unit width must serve the whole page.
    for (int g = 0; g < 4; ++g)
        for (const TEffectRow &row : Rows(static_cast<TGroup>(g), mig)) {
            labels << RowLabel(row);
            units << QString::fromUtf8(row.Unit);
        }
    // The emissions grids stand in for the other groups here: their font is the one measured.
    const int nameWidth = FitWidth(page.Data[grEmissies], labels, ConvertPixels(kNameColumn));
    const int unitWidth = FitWidth(page.Ext[grEmissies], units, ConvertPixels(kUnitColumn));
    const int value = ConvertPixels(kValueColumn);
    // Each of the two upper captions spans a design and a reference column: 2 x 95 is 190 design
    // pixels, so both rows of headers add up to four value columns.
    for (int col = 0; col < 2; ++col)
        page.MilieuHdrs->setColumnWidth(col, 2 * value);
    for (int col = 0; col < 4; ++col)
        page.OntRefHdrs->setColumnWidth(col, value);
    for (int g = 0; g < 4; ++g) {
        for (TtolvernGrid *grid : {page.Hdr[g], page.Data[g]}) {
            grid->setColumnWidth(0, nameWidth);
            for (int col = 1; col < 5; ++col)
                grid->setColumnWidth(col, value);
        }
        page.Ext[g]->setColumnWidth(0, unitWidth);
    }
}

// Sizes each grid to its own content, so the column widths have to be final by now.
void Tfrm_ResMilieuEffect::SetGridWidths(TPage &page)
{
    for (TtolvernGrid *grid : {page.MilieuHdrs, page.OntRefHdrs})
        grid->resize(ResultGridWidth(grid), ResultGridHeight(grid));
    for (int g = 0; g < 4; ++g)
        for (TtolvernGrid *grid : {page.Hdr[g], page.Data[g], page.Ext[g]})
            grid->resize(ResultGridWidth(grid), ResultGridHeight(grid));
}

// Stacks the grids from top to bottom with a running top. Subtracting FLineWidth lets a grid start
// on the last line of the one above, so they share one border: with a line of 1, a grid at 8 that
// is 20 high is followed by one at 27.
void Tfrm_ResMilieuEffect::SetGridPositions(TPage &page)
{
    const int left = ConvertPixels(8);
    // The column headers start where the name column of the group tables ends.
    const int valuesLeft = left + page.Hdr[grEmissies]->columnWidth(0);
    int top = ConvertPixels(8);
    page.MilieuHdrs->move(valuesLeft, top);
    top += page.MilieuHdrs->height() - FLineWidth;
    page.OntRefHdrs->move(valuesLeft, top);
    top += page.OntRefHdrs->height() - FLineWidth;
    for (int g = 0; g < 4; ++g) {
        // No gap before the first group, which joins on to the column headers.
        if (g > 0)
            top += ConvertPixels(kGroupGap);
        page.Hdr[g]->move(left, top);
        top += page.Hdr[g]->height() - FLineWidth;
        page.Data[g]->move(left, top);
        // The units stand right of the reference amounts, sharing the table's right line.
        page.Ext[g]->move(page.Data[g]->geometry().right(), top);
        // The full height is added here, without the overlap, because a gap or the notes come
        // next.
        top += page.Data[g]->height();
    }
    top += ConvertPixels(10);
    // The notes wrap at the tables' width, between words: a narrow window never cuts them off.
    const int width = page.Ext[grEmissies]->geometry().right() - left;
    // Word wrap has to be on before heightForWidth can give the wrapped height. The second note
    // starts below the first, however many lines that takes.
    for (QLabel *note : {page.LblExEnergiedragers, page.LblMilieukosten}) {
        note->setWordWrap(true);
        note->resize(width, note->heightForWidth(width));
        note->move(left, top);
        // QRect's bottom is the last row inside the note, hence the + 1 to reach the first free
        // row.
        top = note->geometry().bottom() + 1 + ConvertPixels(4);
    }
    // The panel's children are in no layout, so it cannot derive a size from them. The cost note
    // is placed last and so marks the lower edge.
    page.Panel->setMinimumSize(page.Ext[grEmissies]->geometry().right() + left,
                               page.LblMilieukosten->geometry().bottom() + left);
}

void Tfrm_ResMilieuEffect::SetRowLabels(TPage &page, bool mig)
{
    page.MilieuHdrs->SetCells(0, 0, QStringLiteral("Schaduwkosten"));
    page.MilieuHdrs->SetCells(1, 0, QStringLiteral("Milieu-effecten"));
    page.MilieuHdrs->OnGetAlignment = [](int, int, Qt::Alignment &alignment) { alignment = Qt::AlignCenter; };
    page.OntRefHdrs->OnGetAlignment = page.MilieuHdrs->OnGetAlignment;
    // Only the MIG page gets the design and reference captions; on the MIB page this header row
    // stays blank and the export repeats those blanks.
    if (mig) {
        const QStringList captions = {QStringLiteral("Ontwerp"), QStringLiteral("Referentie"),
                                      QStringLiteral("Ontwerp"), QStringLiteral("Referentie")};
        for (int col = 0; col < 4; ++col)
            page.OntRefHdrs->SetCells(col, 0, captions[col]);
    }
    for (int g = 0; g < 4; ++g) {
        // The group titles are taken by index, so that list has to keep the order of TGroup.
        page.Hdr[g]->SetCells(0, 0, MilieuEffectGroepList.Strings(g));
        const TRows &rows = Rows(static_cast<TGroup>(g), mig);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            page.Data[g]->SetCells(0, r, RowLabel(rows[static_cast<std::size_t>(r)]));
            page.Ext[g]->SetCells(0, r, QString::fromUtf8(rows[static_cast<std::size_t>(r)].Unit));
        }
    }
}

void Tfrm_ResMilieuEffect::SetBoldHeaders(TPage &page)
{
    SetResultGridBold(page.MilieuHdrs, true);
    SetResultGridBold(page.OntRefHdrs, true);
    for (TtolvernGrid *grid : page.Hdr)
        SetResultGridBold(grid, true);
}

void Tfrm_ResMilieuEffect::ClearSelections(TPage &page)
{
    ClearResultGridSelection(page.MilieuHdrs);
    ClearResultGridSelection(page.OntRefHdrs);
    for (int g = 0; g < 4; ++g)
        for (TtolvernGrid *grid : {page.Hdr[g], page.Data[g], page.Ext[g]})
            ClearResultGridSelection(grid);
}

// Writes the design's figures into columns 1 and 3 and blanks the reference columns 2 and 4.
// Column 0 is left alone, since the labels were set at construction.
void Tfrm_ResMilieuEffect::SetMilieuEffecten(const TMilieuEffect &milieuEffectOntw, const TMilieuEffect &,
                                             bool mig)
{
    TPage &page = mig ? FMIG : FMIB;
    // Listed in TGroup order, because g indexes this array and the header grids alike.
    const double totals[] = {milieuEffectOntw.GetEmissieTot(), milieuEffectOntw.GetUitputtingTot(),
                             milieuEffectOntw.GetLandgebruikTot(), milieuEffectOntw.GetHinderTot()};
    for (int g = 0; g < 4; ++g) {
        page.Hdr[g]->SetCells(1, 0, FloatToEuroText(totals[g], 8, 0));
        page.Hdr[g]->SetCells(2, 0, QString());
        const TRows &rows = Rows(static_cast<TGroup>(g), mig);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const TEffectRow &row = rows[static_cast<std::size_t>(r)];
            double cost = 0.0;
            double amount = 0.0;
            int amountDigits = 1;
            int amountPrecision = 10;
            if (row.Aspect >= 0) {
                const auto aspect = static_cast<TMilieuAspect>(row.Aspect);
                // The first argument selects the figure: 0 gives the cost, 1 the amount in the
                // row's unit.
                cost = milieuEffectOntw.GetMilieuOnd(0, aspect);
                amount = milieuEffectOntw.GetMilieuOnd(1, aspect);
                // Ozone depletion asks for 4 digits instead of 1 and for one more of precision, as
                // its amounts would otherwise be too small to read.
                if (aspect == maOzonDepletion) {
                    amountPrecision = 11;
                    amountDigits = 4;
                }
            } else {
                // Nuisance has no figures: its placeholder always reads 0.
                cost = milieuEffectOntw.GetNiks(0);
                amount = milieuEffectOntw.GetNiks(1);
                // Row 1 of the nuisance table is road traffic noise, counted in DALY, and is shown
                // with 4 digits. The test can use a bare row number because no other group has
                // rows without a category.
                if (r == 1)
                    amountDigits = 4;
            }
            page.Data[g]->SetCells(1, r, FloatToEuroText(cost, 10, 0));
            page.Data[g]->SetCells(2, r, QString());
            page.Data[g]->SetCells(3, r, FloatToNumberText(amount, amountPrecision, amountDigits));
            page.Data[g]->SetCells(4, r, QString());
        }
    }
}

// Switches between two tabs and a single page without a tab bar. The widgets of the MIG page stay
// alive when hidden, so they can still be filled and read.
void Tfrm_ResMilieuEffect::MIGMIBshow(bool show)
{
    FpgMIBMIG->setTabVisible(0, show);
    FpgMIBMIG->setTabVisible(1, true);
    if (show) {
        FpgMIBMIG->setTabText(1, QStringLiteral("MIB"));
        FpgMIBMIG->setTabText(0, QStringLiteral("MIG"));
        FpgMIBMIG->setCurrentIndex(0);
        FpgMIBMIG->tabBar()->show();
    } else {
        FpgMIBMIG->setTabText(0, QString());
        FpgMIBMIG->setTabText(1, QString());
        // The MIB page must be selected here, since the user cannot switch pages once the bar is
        // hidden.
        FpgMIBMIG->setCurrentIndex(1);
        FpgMIBMIG->tabBar()->hide();
    }
}

// Appends to strList without clearing it. With both pages, MIG takes spreadsheet columns 0 to 5,
// column 6 stays empty and MIB starts at column 7; every line built below has to keep to that.
void Tfrm_ResMilieuEffect::ExportToExcel(QStringList &strList, bool migResults) const
{
    if (migResults)
        strList << QStringLiteral(
            "MIG\tSchaduwkosten\t\tMilieu-effecten\t\t\t\tMIB\tSchaduwkosten\t\tMilieu-effecten");
    else
        strList << QStringLiteral("\tSchaduwkosten\t\tMilieu-effecten");

    // The leading tab skips the label column. After four MIG captions the line stands at column 5,
    // and the three extra tabs below bring it to column 8, the first MIB value column.
    QString order = kTab;
    if (migResults) {
        for (int col = 0; col < 4; ++col)
            order += FMIG.OntRefHdrs->Cells(col, 0) + kTab;
        order += kTab + kTab + kTab;
    }
    for (int col = 0; col < 5; ++col)
        order += FMIB.OntRefHdrs->Cells(col, 0) + kTab;
    strList << order;

    for (TGroup group : {grEmissies, grUitputting}) {
        QString line;
        if (migResults) {
            for (int col = 0; col < 6; ++col)
                line += FMIG.Hdr[group]->Cells(col, 0) + kTab;
            // The six header cells end at column 6; this tab adds the empty column between the
            // pages.
            line += kTab;
        }
        for (int col = 0; col < 6; ++col)
            line += FMIB.Hdr[group]->Cells(col, 0) + kTab;
        strList << StripDashDecimals(line);

        const TtolvernGrid *migData = FMIG.Data[group];
        // MIB sets the number of lines. For emissions that is 9 against 8 for MIG, so the last
        // line has an empty MIG half. The halves are paired by row number, not by category, and
        // each carries its own label.
        for (int row = 0; row < FMIB.Data[group]->RowCount(); ++row) {
            QString rowLine;
            if (migResults) {
                const QString unit =
                    row < FMIG.Ext[group]->RowCount() ? FMIG.Ext[group]->Cells(0, row) : QString();
                // The unit is added after StripDashDecimals has run, so only the label and figures
                // pass through it. Of the two tabs, one closes the unit column and one makes the
                // empty column.
                rowLine += StripDashDecimals(JoinSix(migData, row)) + unit + kTab + kTab;
            }
            rowLine += StripDashDecimals(JoinSix(FMIB.Data[group], row)) + FMIB.Ext[group]->Cells(0, row);
            strList << rowLine;
        }
    }
}
