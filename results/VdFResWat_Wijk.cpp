// VdFResWat_Wijk.cpp
#include "results/VdFResWat_Wijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

// Lists the drinking-water costs and use of a neighbourhood's buildings, with one table for
// dwellings and one for utility buildings. The constructor lays out empty tables; FillResults
// rebuilds them for the design's buildings and then fills design and reference through setters, of
// which only the two for water use are defined here. Because the design determines the rows,
// MakeGrid must come before the setters.
QPointer<Tfrm_ResWat_Wijk> frm_ResWat_Wijk;

Tfrm_ResWat_Wijk::Tfrm_ResWat_Wijk(QWidget *parent) : TResPairedWijkForm(parent, QStringLiteral("water"), 9)
{
    setObjectName(QStringLiteral("frm_ResWat_Wijk"));
    CreatePages(QStringLiteral("rzPgcResWatWijk"), QStringLiteral("Overzicht milieukosten watergebruik"));
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
    CreateTable({QStringLiteral("rzStrGrdWatWykW"), QStringLiteral("rzStrGrdWatWykU")});
    TResultDataWatWyk empty;
    MakeGrid(empty);
}

// Ten value columns make five design/reference pairs. Header cell 4 stands over columns 7 and 8,
// where SetDWGpjW and SetDWGpjU write, and cell 5 over columns 9 and 10. The pages, cost label and
// tables must already exist, because the method ends by arranging them.
void Tfrm_ResWat_Wijk::MakeGrid(TResultDataWatWyk &ontwData)
{
    // Wider than the classic 150 pixels: the right-aligned "Totaal" and long names fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(10, 90));
    FTable->LayoutBuildingTables(ontwData.GetWatWonArray(), ontwData.GetWatUBouwArray());
    TtolvernGrid *headrs = StartWijkHeaders();
    headrs->SetCells(4, 0, QStringLiteral("Drinkwatergebruik per jaar"));
    headrs->SetCells(4, 1, QStringLiteral("per object [m\u00B3]"));
    headrs->SetCells(5, 0, QStringLiteral("Aantal objecten"));
    StartWijkTotals(2);
    ClearWijkSelection();
    rzTbshTabelResize();
}

void Tfrm_ResWat_Wijk::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, FlblOverzicht->geometry().bottom() + ConvertPixels(8));
    const int bottom = FTable->Arrange(left, FlblMilieukosten->geometry().bottom() + ConvertPixels(16));
    // The table's width is not part of the minimum, so a tab narrower than 210 + 10 * 90 = 1110
    // remains possible and the columns scroll.
    FTabel->setMinimumSize(FlblMilieukosten->width() + 2 * left, bottom + left);
}

// The first 7 is the column of the design values, with the reference beside it in column 8; it has
// to match header cell 4 in MakeGrid.
void Tfrm_ResWat_Wijk::SetDWGpjW(const TValues &dwgPjOntw, const TValues &dwgPjRef)
{
    SetBuildingValues(rzStrGrdWatWykW(), dwgPjOntw, dwgPjRef, 7, 7, 0);
}

void Tfrm_ResWat_Wijk::SetDWGpjU(const TValues &dwgPjOntw, const TValues &dwgPjRef)
{
    SetBuildingValues(rzStrGrdWatWykU(), dwgPjOntw, dwgPjRef, 7, 7, 0);
}

// Reference figures go into rows laid out for the design, so the two results should describe the
// same buildings in the same order. Dwellings and utility buildings are passed separately at each
// step, and the neighbourhood total follows their subtotals.
void Tfrm_ResWat_Wijk::FillResults(TResultDataWatWyk &ontw, TResultDataWatWyk &ref)
{
    ClearIndexLists();
    MakeGrid(ontw);
    SetWykDescr(ontw.GetDescription());
    SetMilieuKostTotW(ontw.GetWatWonArray(), ref.GetWatWonArray());
    SetMilieuKostTotU(ontw.GetWatUBouwArray(), ref.GetWatUBouwArray());
    SetMilieuKostPObjW(ontw.GetWatWonArray(), ref.GetWatWonArray());
    SetMilieuKostPObjU(ontw.GetWatUBouwArray(), ref.GetWatUBouwArray());
    SetVerdelingW(ontw.GetVerdelingW(), ref.GetVerdelingW());
    SetVerdelingU(ontw.GetVerdelingU(), ref.GetVerdelingU());
    SetDWGpjW(ontw.GetDWGpjaarW(), ref.GetDWGpjaarW());
    SetDWGpjU(ontw.GetDWGpjaarU(), ref.GetDWGpjaarU());
    SetAantalW(ontw.GetWatWonArray(), ref.GetWatWonArray());
    SetAantalU(ontw.GetWatUBouwArray(), ref.GetWatUBouwArray());
    SetMilieuSubTotW(ontw.GetWonTotaal(), ref.GetWonTotaal());
    SetMilieuSubTotU(ontw.GetUBouwTotaal(), ref.GetUBouwTotaal());
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot());
}
