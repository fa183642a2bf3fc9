// VdFResEn_Wijk.cpp
#include "results/VdFResEn_Wijk.h"

#include "controls/C_TOLVERNTable.h"
#include "energy/VdResDataEn.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

// Lays out a neighbourhood's energy results in tables and fills them with design and reference
// figures. MakeGrid sizes the tables from the design's dwelling and utility lists, writes the
// headings and blanks the remark, so it has to run before the setters put in figures. FillResults
// keeps that order: clear the index lists, rebuild, set the values, set the remark, then arrange
// the page again. Values stand in pairs, design left and reference right, and the setters address
// them by fixed column numbers that must agree with the headings.
QPointer<Tfrm_ResEn_Wijk> frm_ResEn_Wijk;

namespace {

// The street lighting and drainage stand on row 1 of their table.
constexpr int kBemalingRow = 1;

} // namespace

// MakeGrid comes last because it works on the table, both labels and the page made above it. The
// empty result gives the form a complete layout before the first FillResults.
Tfrm_ResEn_Wijk::Tfrm_ResEn_Wijk(QWidget *parent) : TResPairedWijkForm(parent, QStringLiteral("energie"), 7)
{
    setObjectName(QStringLiteral("frm_ResEn_Wijk"));
    CreatePages(QStringLiteral("rzPgcResEnWijk"), QStringLiteral("Overzicht milieukosten energiegebruik"));
    FlblOpmerking = new QLabel(FTabel);
    FlblOpmerking->setObjectName(QStringLiteral("lblOpmerking"));
    QFont bold = FlblOpmerking->font();
    bold.setBold(true);
    FlblOpmerking->setFont(bold);
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
    CreateTable({QStringLiteral("rzStrGrdEnWykW"), QStringLiteral("rzStrGrdEnWykU"),
                 QStringLiteral("rzStrGrdBemali")});
    MakeGrid(TResultDataEnWyk());
}

void Tfrm_ResEn_Wijk::SetOpmerking(const QString &value)
{
    FlblOpmerking->setText(value);
    FlblOpmerking->adjustSize();
}

// Heading column n, from 1 on, stands over value columns 2n-1 and 2n. Electricity is heading 5 and
// so covers columns 9 and 10, gas is 6 over 11 and 12, heat is 7 over 13 and 14. The 14 widths
// passed to SetColumns are these seven pairs; a heading that moves must take the column numbers in
// the setters with it.
void Tfrm_ResEn_Wijk::MakeGrid(const TResultDataEnWyk &ontwData)
{
    // Wider than the classic 150 and 85 pixels: the right-aligned "Totaal", long names and the carrier
    // headings fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(14, 90));
    FTable->LayoutBuildingTables(ontwData.GetWonArray(), ontwData.GetUBouwArray());
    TtolvernGrid *bemaling = rzStrGrdBemali();
    // Clearing starts at row 0, so the row's caption has to be written again afterwards.
    ClearResultGridRows(bemaling, 0);
    // The last argument is true as soon as either building list has an entry; the empty result
    // from the constructor makes it false.
    FTable->SetTableRows(2, 2, !ontwData.GetWonArray().empty() || !ontwData.GetUBouwArray().empty());
    bemaling->SetCells(0, kBemalingRow, QStringLiteral("Straatverlichting en bemaling"));

    TtolvernGrid *headrs = StartWijkHeaders();
    headrs->SetCells(4, 0, QStringLiteral("Aantal objecten"));
    headrs->SetCells(5, 0, QStringLiteral("Elektriciteitgebruik"));
    headrs->SetCells(5, 1, QStringLiteral("per jaar [kWh]"));
    headrs->SetCells(6, 0, QStringLiteral("Gasgebruik"));
    headrs->SetCells(6, 1, QStringLiteral("per jaar [m\u00B3]"));
    headrs->SetCells(7, 0, QStringLiteral("Warmtegebruik"));
    headrs->SetCells(7, 1, QStringLiteral("per jaar GJ"));

    // Three total rows are asked for, and the EPL takes the last, row 2, where SetEPL writes its
    // figures.
    StartWijkTotals(3)->SetCells(0, 2, QStringLiteral("EPL"));
    ClearWijkSelection();
    // A remark from an earlier fill would otherwise stay, so SetOpmerking has to be called after
    // MakeGrid.
    FlblOpmerking->clear();
    rzTbshTabelResize();
}

// Stacks the page from top to bottom, each part placed from the bottom edge of the one above.
// Arrange returns the bottom of the tables, which fixes the place of the remark and, through it,
// the minimum height of the page.
void Tfrm_ResEn_Wijk::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, FlblOverzicht->geometry().bottom() + ConvertPixels(8));
    const int bottom = FTable->Arrange(left, FlblMilieukosten->geometry().bottom() + ConvertPixels(16));
    FlblOpmerking->adjustSize();
    FlblOpmerking->move(left, bottom + ConvertPixels(10));
    FTabel->setMinimumSize(FlblMilieukosten->width() + 2 * left, FlblOpmerking->geometry().bottom() + left);
}

// Column 9 is the design half of the electricity pair; the reference belongs in column 10.
void Tfrm_ResEn_Wijk::SetKwhElW(const TValues &kwhOntw, const TValues &kwhRef)
{
    SetBuildingValues(rzStrGrdEnWykW(), kwhOntw, kwhRef, 9, 7, 0);
}

void Tfrm_ResEn_Wijk::SetKwhElU(const TValues &kwhOntw, const TValues &kwhRef)
{
    SetBuildingValues(rzStrGrdEnWykU(), kwhOntw, kwhRef, 9, 7, 0);
}

void Tfrm_ResEn_Wijk::SetM3GasW(const TValues &m3Ontw, const TValues &m3Ref)
{
    SetBuildingValues(rzStrGrdEnWykW(), m3Ontw, m3Ref, 11, 7, 0);
}

void Tfrm_ResEn_Wijk::SetM3GasU(const TValues &m3Ontw, const TValues &m3Ref)
{
    SetBuildingValues(rzStrGrdEnWykU(), m3Ontw, m3Ref, 11, 7, 0);
}

void Tfrm_ResEn_Wijk::SetGJWarW(const TValues &gjOntw, const TValues &gjRef)
{
    SetBuildingValues(rzStrGrdEnWykW(), gjOntw, gjRef, 13, 7, 0);
}

void Tfrm_ResEn_Wijk::SetGJWarU(const TValues &gjOntw, const TValues &gjRef)
{
    SetBuildingValues(rzStrGrdEnWykU(), gjOntw, gjRef, 13, 7, 0);
}

// Only the cost pair in columns 1 and 2 is written here; SetVerlichtBemaling fills the electricity
// pair of the same row.
void Tfrm_ResEn_Wijk::SetKostenVerlichtBemaling(double kostXtraOntw, double kostXtraRef)
{
    rzStrGrdBemali()->SetCells(1, kBemalingRow, ResultEuroText(kostXtraOntw, 7, 2));
    rzStrGrdBemali()->SetCells(2, kBemalingRow, ResultEuroText(kostXtraRef, 7, 2));
}

void Tfrm_ResEn_Wijk::SetVerlichtBemaling(double kwhXtraOntw, double kwhXtraRef)
{
    rzStrGrdBemali()->SetCells(9, kBemalingRow, ResultNumberText(kwhXtraOntw, 7, 0));
    rzStrGrdBemali()->SetCells(10, kBemalingRow, ResultNumberText(kwhXtraRef, 7, 0));
}

void Tfrm_ResEn_Wijk::SetEPL(double eplOntw, double eplRef)
{
    rzStrGrdTotals()->SetCells(1, 2, ResultNumberText(eplOntw, 5, 2));
    rzStrGrdTotals()->SetCells(2, 2, ResultNumberText(eplRef, 5, 2));
}

// The rows come from the design's building lists alone; the reference only supplies values to set
// beside them.
void Tfrm_ResEn_Wijk::FillResults(const TResultDataEnWyk &ontw, const TResultDataEnWyk &ref)
{
    ClearIndexLists();
    MakeGrid(ontw);
    SetWykDescr(ontw.GetDescription());
    SetKwhElU(ontw.GetKwhArrayU(), ref.GetKwhArrayU());
    SetKwhElW(ontw.GetKwhArrayW(), ref.GetKwhArrayW());
    SetM3GasU(ontw.GetM3ArrayU(), ref.GetM3ArrayU());
    SetM3GasW(ontw.GetM3ArrayW(), ref.GetM3ArrayW());
    SetGJWarU(ontw.GetGJArrayU(), ref.GetGJArrayU());
    SetGJWarW(ontw.GetGJArrayW(), ref.GetGJArrayW());
    SetVerlichtBemaling(ontw.GetVerlichBemaling(), ref.GetVerlichBemaling());
    SetMilieuKostTotW(ontw.GetWonArray(), ref.GetWonArray());
    SetMilieuKostTotU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetMilieuKostPObjW(ontw.GetWonArray(), ref.GetWonArray());
    SetMilieuKostPObjU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetVerdelingW(ontw.GetVerdelingW(), ref.GetVerdelingW());
    SetVerdelingU(ontw.GetVerdelingU(), ref.GetVerdelingU());
    SetAantalW(ontw.GetWonArray(), ref.GetWonArray());
    SetAantalU(ontw.GetUBouwArray(), ref.GetUBouwArray());
    SetMilieuSubTotW(ontw.GetWonTotaal(), ref.GetWonTotaal());
    SetMilieuSubTotU(ontw.GetUBouwTotaal(), ref.GetUBouwTotaal());
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot());
    SetKostenVerlichtBemaling(ontw.GetKostenVerlichBemaling(), ref.GetKostenVerlichBemaling());
    SetEPL(ontw.GetEPL(), ref.GetEPL());
    SetOpmerking(ontw.GetIsEnergieMixDefault() ? QString() : kEnergieMixAangepast);
    // The remark was set after MakeGrid had arranged the page, so the page is measured once more
    // with the final texts.
    rzTbshTabelResize();
}
