// VdFResGebouw.cpp
#include "results/VdFResGebouw.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"
#include "results/VdResPairedTable.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

// Shows a building's yearly environmental cost for material, energy and water with their total,
// design against reference, and an index for each row. Four stacked grids share one set of column
// widths, and a second group of columns appears when a MIG/MIB pair is shown. FillResults stores
// the index kind, clears and lays out the grids, writes the headings and then sends each cost
// through SetRow. SetRow also collects the indices in FIndexValues, which FillGraphs hands to the
// chart form and empties. The notice here is also used by the neighbourhood energy form.
const QString kEnergieMixAangepast =
    QStringLiteral("Let op! De samenstelling van de energiemix is aangepast.");

namespace {

const QString kMilieukostenPerJaar = QStringLiteral("Milieukosten per jaar");
const QString kIndex = QStringLiteral("Index");
const QString kMilieu = QStringLiteral("Milieu");

} // namespace

// The grids must exist and be set up before LayoutGrids sizes them, and the grid lists must be
// created before grids are added to them. LayoutGrids here gives the form its captions and a first
// arrangement without any figures.
Tfrm_ResGebouw::Tfrm_ResGebouw(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResGebouw"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResGebouw"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht =
        CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"), QStringLiteral("Overzicht milieukosten"));
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
    // Each grid is a child of FTabel, which keeps the coordinates used in rzTbshTabelResize
    // relative to that panel.
    const auto grid = [this](const char *name) {
        auto *result = new TtolvernGrid(FTabel);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    FrzStrGrdName = grid("rzStrGrdName");
    FrzStrGrdHeadrs = grid("rzStrGrdHeadrs");
    FrzStrGrdGebouw = grid("rzStrGrdGebouw");
    FrzStrGrdTotals = grid("rzStrGrdTotals");
    FlblOpmerking = new QLabel(FTabel);
    FlblOpmerking->setObjectName(QStringLiteral("lblOpmerking"));

    SetControls(this);
    SetupResultGrid(*this, FrzStrGrdName, 1, 1, 0, 0);
    SetResultGridBold(FrzStrGrdName, true);
    SetupResultGrid(*this, FrzStrGrdHeadrs, 3, 3, 2, 2);
    SetupResultGrid(*this, FrzStrGrdGebouw, 4, 4, 3, 1);
    SetupResultGrid(*this, FrzStrGrdTotals, 4, 1, 1, 0);
    // The number is the first row that holds values: 1 in the building grid, below its caption
    // row, and 0 in the totals grid, which has no caption row. For the headers it equals the row
    // count, so no row qualifies.
    PaintResultLabelsAndValues(FrzStrGrdGebouw, 1, false);
    PaintResultLabelsAndValues(FrzStrGrdHeadrs, FrzStrGrdHeadrs->RowCount(), false); // captions only
    PaintResultLabelsAndValues(FrzStrGrdTotals, 0, true);
    FrzStrGrdHeadrs->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    };
    for (TtolvernGrid *values : {FrzStrGrdGebouw, FrzStrGrdTotals}) {
        values->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
            alignment = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        };
    }
    // The panel calls back on each resize, so the stack of grids is placed again without the
    // form's other code having to ask for it.
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    LayoutGrids();
    CreateGridLists();
    GridType1()->Add(FrzStrGrdName);
    GridType2a()->Add(FrzStrGrdHeadrs);
    GridType3()->Add(FrzStrGrdGebouw);
    GridType3()->Add(FrzStrGrdTotals);
}

// Counterpart of CreateGridLists in the constructor.
Tfrm_ResGebouw::~Tfrm_ResGebouw()
{
    DestroyGridLists();
}

// Sets column counts, widths and captions for one or two groups of design, reference and index.
// The building grid has 4 columns, a label and one group, or 7 with two groups. It resets the
// index heading to plain text and empties the remark, so SetMilieuIndex and SetOpmerking have to
// follow it.
void Tfrm_ResGebouw::LayoutGrids()
{
    const bool mig = ShowsMIG();
    FrzStrGrdGebouw->SetRowCount(4);
    FrzStrGrdGebouw->SetColCount(mig ? 7 : 4);
    FrzStrGrdGebouw->SetFixedCols(3);
    FrzStrGrdTotals->SetColCount(FrzStrGrdGebouw->ColCount());

    // A heading covers the design and reference columns together, so one group gives 4 / 2 + 1 = 3
    // header columns: label, cost and index. Two groups give 5.
    FrzStrGrdHeadrs->SetColCount(mig ? 5 : FrzStrGrdGebouw->ColCount() / 2 + 1);
    FrzStrGrdHeadrs->SetRowCount(3);
    FrzStrGrdHeadrs->SetFixedCols(2);
    FrzStrGrdHeadrs->SetFixedRows(2);
    FrzStrGrdHeadrs->SetCells(1, 0, kMilieukostenPerJaar);
    FrzStrGrdHeadrs->SetCells(2, 0, kIndex);
    for (TtolvernGrid *grid : {FrzStrGrdName, FrzStrGrdHeadrs, FrzStrGrdGebouw, FrzStrGrdTotals})
        SetResultGridRowHeights(*this, grid);

    SetModuleLabels();

    // The index column is wider than the classic 60 pixels so that "Bedrijfsv." fits the desktop's font.
    const int columns[] = {ConvertPixels(120), ConvertPixels(85), ConvertPixels(85), ConvertPixels(72)};
    for (int col = 0; col < 4; ++col)
        FrzStrGrdGebouw->setColumnWidth(col, columns[col]);
    FrzStrGrdTotals->setColumnWidth(0, columns[0]);
    FrzStrGrdHeadrs->setColumnWidth(0, columns[0]);
    // A header over two value columns spans their widths, lines included.
    FrzStrGrdHeadrs->setColumnWidth(1, columns[1] + columns[2]);
    FrzStrGrdHeadrs->setColumnWidth(2, columns[3]);

    FrzStrGrdGebouw->SetCells(1, 0, QStringLiteral("Ontwerp"));
    FrzStrGrdGebouw->SetCells(2, 0, QStringLiteral("Referentie"));
    if (mig) {
        FrzStrGrdGebouw->SetCells(4, 0, QStringLiteral("Ontwerp"));
        FrzStrGrdGebouw->SetCells(5, 0, QStringLiteral("Referentie"));
        // The second group repeats the header widths of the first, which keeps its headings above
        // columns 4 to 6 of the building grid.
        FrzStrGrdHeadrs->setColumnWidth(3, FrzStrGrdHeadrs->columnWidth(1));
        FrzStrGrdHeadrs->setColumnWidth(4, FrzStrGrdHeadrs->columnWidth(2));
        FrzStrGrdGebouw->setColumnWidth(4, columns[1]);
        FrzStrGrdGebouw->setColumnWidth(5, columns[1]);
        FrzStrGrdGebouw->setColumnWidth(6, columns[3]);
    }
    // The totals stand in a grid of their own, so they line up under the building's columns only
    // if each width is copied.
    for (int col = 0; col < FrzStrGrdGebouw->ColCount(); ++col)
        FrzStrGrdTotals->setColumnWidth(col, FrzStrGrdGebouw->columnWidth(col));

    FlblOpmerking->clear();
    for (TtolvernGrid *grid : {FrzStrGrdName, FrzStrGrdHeadrs, FrzStrGrdGebouw, FrzStrGrdTotals})
        ClearResultGridSelection(grid);
    rzTbshTabelResize();
}

// These rows are fixed: SetKostenMat, SetKostenEn and SetKostenWat write to rows 1, 2 and 3 by
// number, so a label cannot move without its setter.
void Tfrm_ResGebouw::SetModuleLabels()
{
    FrzStrGrdGebouw->SetCells(0, 1, QStringLiteral("Materiaal"));
    FrzStrGrdGebouw->SetCells(0, 2, QStringLiteral("Energie"));
    FrzStrGrdGebouw->SetCells(0, 3, QStringLiteral("Water"));
    FrzStrGrdTotals->SetCells(0, 0, QStringLiteral("Totaal"));
}

// The building grid sets the width for all four grids. Captions are measured first, because the
// place of the grids follows from the bottom of the cost label.
void Tfrm_ResGebouw::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, FlblOverzicht->geometry().bottom() + ConvertPixels(8));

    const int width = ResultGridWidth(FrzStrGrdGebouw);
    // The name grid is a single column; one line width is taken off so that column and border
    // together equal the width of the other grids.
    FrzStrGrdName->setColumnWidth(0, width - kResultGridLine);
    int top = FlblMilieukosten->geometry().bottom() + ConvertPixels(16);
    for (TtolvernGrid *grid : {FrzStrGrdName, FrzStrGrdHeadrs, FrzStrGrdGebouw, FrzStrGrdTotals}) {
        grid->setGeometry(left, top, width, ResultGridHeight(grid));
        // The next grid starts one line width higher than the bottom of this one, so the two
        // borders overlap and the four grids read as one table.
        top += grid->height() - kResultGridLine;
    }
    FlblOpmerking->adjustSize();
    FlblOpmerking->move(left, FrzStrGrdTotals->geometry().bottom() + ConvertPixels(10));
    FTabel->setMinimumSize(std::max(width, FlblMilieukosten->width()) + 2 * left,
                           FlblOpmerking->geometry().bottom() + left);
}

// Stores the kind of index and writes the headings that go with it. The pair headings need
// FMIGResults as well, so the result depends on the last ClearGrid. With a pair, MIG heads the
// first group and MIB the second; otherwise the headings that belong to a pair are blanked.
void Tfrm_ResGebouw::SetMilieuIndex(bool value)
{
    FMilieuIndex = value;
    FrzStrGrdHeadrs->SetCells(2, 0, value ? kMilieu : QStringLiteral("Eigen"));
    FrzStrGrdHeadrs->SetCells(2, 1, kIndex);
    if (FMIGResults && value) {
        FrzStrGrdHeadrs->SetCells(2, 2, QStringLiteral("Gebouw"));
        FrzStrGrdHeadrs->SetCells(4, 0, kMilieu);
        FrzStrGrdHeadrs->SetCells(4, 1, kIndex);
        FrzStrGrdHeadrs->SetCells(4, 2, QStringLiteral("Bedrijfsv."));
        // The second group takes its cost caption from the first, so LayoutGrids must have written
        // that one already.
        FrzStrGrdHeadrs->SetCells(3, 0, FrzStrGrdHeadrs->Cells(1, 0));
        FrzStrGrdHeadrs->SetCells(3, 1, QStringLiteral("MIB"));
        FrzStrGrdHeadrs->SetCells(1, 1, QStringLiteral("MIG"));
    } else {
        FrzStrGrdHeadrs->SetCells(2, 2, QString());
        FrzStrGrdHeadrs->SetCells(1, 1, QString());
        FrzStrGrdHeadrs->SetCells(3, 1, QString());
    }
}

void Tfrm_ResGebouw::SetGebDescr(const QString &value)
{
    FrzStrGrdName->SetCells(0, 0, value);
}

// Clearing starts at row 1 and keeps the Ontwerp and Referentie captions, but takes the row labels
// with it, so they are written again. The flag is stored before LayoutGrids, which chooses the
// number of columns.
void Tfrm_ResGebouw::ClearGrid(bool mig)
{
    ClearResultGridRows(FrzStrGrdGebouw, 1);
    FMIGResults = mig;
    LayoutGrids();
    SetModuleLabels();
}

// Writes one row and adds one index to FIndexValues. With a single group, ontw and ref fill
// columns 1 to 3. With two groups they end up in columns 4 to 6 and the gebr values take the first
// group: costs of 500 and 600 with gebr costs of 400 and 450 give 400 and 450 in columns 1 and 2,
// and 500 and 600 in columns 4 and 5.
void Tfrm_ResGebouw::SetRow(TtolvernGrid *grid, int row, double ontw, double ref, double gebrOntw,
                            double gebrRef)
{
    // An index of exactly zero is shown as a dash, while the list for the chart still receives the
    // number 0.
    const auto indexText = [](double index) {
        return index == 0.0 ? QStringLiteral("-") : FloatToTextOrZero(index);
    };
    grid->SetCells(1, row, FloatToEuroText(ontw, 7, 0));
    grid->SetCells(2, row, FloatToEuroText(ref, 7, 0));
    const double index1 = PercentOf(ontw, ref);
    grid->SetCells(3, row, indexText(index1));
    if (!ShowsMIG()) {
        // Without a second group the gebr arguments are ignored, so callers can pass zeros for
        // them.
        FIndexValues.append(index1);
        return;
    }
    // The texts just written are moved to the second group before the gebr costs overwrite columns
    // 1 and 2; the other order would show the gebr costs twice.
    grid->SetCells(4, row, grid->Cells(1, row));
    grid->SetCells(5, row, grid->Cells(2, row));
    grid->SetCells(1, row, FloatToEuroText(gebrOntw, 7, 0));
    grid->SetCells(2, row, FloatToEuroText(gebrRef, 7, 0));
    const double index2 = PercentOf(gebrOntw, gebrRef);
    // Column 3 still holds the index of ontw and ref here and must be copied before it is
    // replaced.
    grid->SetCells(6, row, grid->Cells(3, row));
    grid->SetCells(3, row, indexText(index2));
    // Only the index of the gebr costs goes to the chart in this case; the one in column 6 is
    // shown in the grid alone.
    FIndexValues.append(index2);
}

void Tfrm_ResGebouw::SetKostenMat(double kostMatOntw, double kostMatRef, double kostMatGebrOntw,
                                  double kostMatGebrRef)
{
    SetRow(FrzStrGrdGebouw, 1, kostMatOntw, kostMatRef, kostMatGebrOntw, kostMatGebrRef);
}

void Tfrm_ResGebouw::SetKostenEn(double kostEnOntw, double kostEnRef, double kostEnGebrOntw,
                                 double kostEnGebrRef)
{
    SetRow(FrzStrGrdGebouw, 2, kostEnOntw, kostEnRef, kostEnGebrOntw, kostEnGebrRef);
}

void Tfrm_ResGebouw::SetKostenWat(double kostWatOntw, double kostWatRef, double kostWatGebrOntw,
                                  double kostWatGebrRef)
{
    SetRow(FrzStrGrdGebouw, 3, kostWatOntw, kostWatRef, kostWatGebrOntw, kostWatGebrRef);
}

void Tfrm_ResGebouw::SetKostenMob(double kostMobOntw, double kostMobRef, double kostMobGebrOntw,
                                  double kostMobGebrRef)
{
    SetRow(FrzStrGrdGebouw, 4, kostMobOntw, kostMobRef, kostMobGebrOntw, kostMobGebrRef);
}

// The index of the total is worked out from the total costs themselves, not from the indices of
// the rows above. Row 0 is the only row of the totals grid.
void Tfrm_ResGebouw::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef, double milieuTotGebrOntw,
                                     double milieuTotGebrRef)
{
    SetRow(FrzStrGrdTotals, 0, milieuTotOntw, milieuTotRef, milieuTotGebrOntw, milieuTotGebrRef);
}

void Tfrm_ResGebouw::SetOpmerking(const QString &value)
{
    FlblOpmerking->setText(value);
    FlblOpmerking->adjustSize();
}

// The pair counts only when both pointers are given; with just one of them the building is shown
// as if it had none. The calls below also fix the order of the chart's indices: material, energy,
// water, total.
void Tfrm_ResGebouw::FillResults(const TResultDataGebouw &ontw, const TResultDataGebouw &ref,
                                 const TResultDataGebouw *migOntw, const TResultDataGebouw *migRef)
{
    const bool mig = migOntw && migRef;
    FIndexValues.clear(); // only this building's indices go to the chart
    // Stored ahead of ClearGrid so that the layout is made with this building's index kind and not
    // that of the one shown before.
    SetMilieuIndex(ontw.GetMilieuIndex());
    ClearGrid(mig);
    // Called again because LayoutGrids has put the plain index caption back, and because
    // FMIGResults now belongs to this building, which decides whether the MIG and MIB headings
    // appear.
    SetMilieuIndex(ontw.GetMilieuIndex());
    SetGebDescr(ontw.GetDescription());
    // Reads a cost from the pair, or gives 0.0 when there is no complete pair, so a null pointer
    // is never followed.
    const auto gebr = [&](double (TResultDataGebouw::*getter)() const, const TResultDataGebouw *data) {
        return mig ? (data->*getter)() : 0.0;
    };
    SetKostenMat(ontw.GetKostenMat(), ref.GetKostenMat(), gebr(&TResultDataGebouw::GetKostenMat, migOntw),
                 gebr(&TResultDataGebouw::GetKostenMat, migRef));
    SetKostenEn(ontw.GetKostenEn(), ref.GetKostenEn(), gebr(&TResultDataGebouw::GetKostenEn, migOntw),
                gebr(&TResultDataGebouw::GetKostenEn, migRef));
    SetKostenWat(ontw.GetKostenWat(), ref.GetKostenWat(), gebr(&TResultDataGebouw::GetKostenWat, migOntw),
                 gebr(&TResultDataGebouw::GetKostenWat, migRef));
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot(),
                    gebr(&TResultDataGebouw::GetMilieuKostTot, migOntw),
                    gebr(&TResultDataGebouw::GetMilieuKostTot, migRef));
    // No text needs to be set for the default mix, since ClearGrid has already emptied the remark
    // through LayoutGrids.
    if (!ontw.GetIsEnergieMixDefault())
        SetOpmerking(kEnergieMixAangepast);
}

// The list is emptied once it is handed over, so a second call without a new FillResults passes an
// empty list.
void Tfrm_ResGebouw::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    chartForm.SetModuleIndex(FIndexValues);
    FIndexValues.clear();
}
