// VdFResEn_Wijk.cpp
#include "results/VdFResEn_Wijk.h"

#include "controls/C_TOLVERNTable.h"
#include "energy/VdResDataEn.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

QPointer<Tfrm_ResEn_Wijk> frm_ResEn_Wijk;

namespace {

// The street lighting and drainage stand on row 1 of their table.
constexpr int kBemalingRow = 1;

} // namespace

Tfrm_ResEn_Wijk::Tfrm_ResEn_Wijk(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResEn_Wijk"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResEnWijk"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"),
                                        QStringLiteral("Overzicht milieukosten energiegebruik"));
    FlblOpmerking = new QLabel(FTabel);
    FlblOpmerking->setObjectName(QStringLiteral("lblOpmerking"));
    QFont bold = FlblOpmerking->font();
    bold.setBold(true);
    FlblOpmerking->setFont(bold);
    FlblMilieukosten = new QLabel(
        QStringLiteral("Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."),
        FTabel);
    FlblMilieukosten->setObjectName(QStringLiteral("lblMilieukosten"));
    SetControls(this);
    FTable = std::make_unique<TResPairedTable>(
        *this, FTabel,
        TResPairedTable::TNames{QStringLiteral("rzStrGrdName"),
                                QStringLiteral("rzStrGrdHeadrs"),
                                {QStringLiteral("rzStrGrdEnWykW"), QStringLiteral("rzStrGrdEnWykU"),
                                 QStringLiteral("rzStrGrdBemali")},
                                QStringLiteral("rzStrGrdTotals"),
                                QStringLiteral("ScrollBar")});
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    CreateGridLists();
    GridType1()->Add(rzStrGrdName());
    GridType2()->Add(rzStrGrdHeadrs());
    GridType3()->Add(rzStrGrdEnWykW());
    GridType3()->Add(rzStrGrdEnWykU());
    GridType3()->Add(rzStrGrdBemali());
    GridType3()->Add(rzStrGrdTotals());
    MakeGrid(TResultDataEnWyk());
}

Tfrm_ResEn_Wijk::~Tfrm_ResEn_Wijk()
{
    DestroyGridLists();
}

void Tfrm_ResEn_Wijk::SetWykDescr(const QString &value)
{
    FTable->Name()->SetCells(0, 0, value);
}

void Tfrm_ResEn_Wijk::SetOpmerking(const QString &value)
{
    FlblOpmerking->setText(value);
    FlblOpmerking->adjustSize();
}

void Tfrm_ResEn_Wijk::MakeGrid(const TResultDataEnWyk &ontwData)
{
    // Wider than the classic 150 and 85 pixels: the right-aligned "Totaal", long names and the carrier
    // headings fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(14, 90));
    FTable->LayoutBuildingTables(ontwData.GetWonArray(), ontwData.GetUBouwArray());
    TtolvernGrid *bemaling = rzStrGrdBemali();
    ClearResultGridRows(bemaling, 0);
    FTable->SetTableRows(2, 2, !ontwData.GetWonArray().empty() || !ontwData.GetUBouwArray().empty());
    bemaling->SetCells(0, kBemalingRow, QStringLiteral("Straatverlichting en bemaling"));

    TtolvernGrid *headrs = FTable->Headrs();
    ClearResultGridRows(headrs, 0);
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Milieukosten per object"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar"));
    headrs->SetCells(3, 0, QStringLiteral("Verdeling [%]"));
    headrs->SetCells(4, 0, QStringLiteral("Aantal objecten"));
    headrs->SetCells(5, 0, QStringLiteral("Elektriciteitgebruik"));
    headrs->SetCells(5, 1, QStringLiteral("per jaar [kWh]"));
    headrs->SetCells(6, 0, QStringLiteral("Gasgebruik"));
    headrs->SetCells(6, 1, QStringLiteral("per jaar [m\u00B3]"));
    headrs->SetCells(7, 0, QStringLiteral("Warmtegebruik"));
    headrs->SetCells(7, 1, QStringLiteral("per jaar GJ"));

    FTable->SetTotalsRows(3);
    TtolvernGrid *totals = FTable->Totals();
    ClearResultGridRows(totals, 0);
    totals->SetCells(0, 0, QStringLiteral("Wijk totaal"));
    totals->SetCells(0, 1, QStringLiteral("Wijk-index"));
    totals->SetCells(0, 2, QStringLiteral("EPL"));
    for (TtolvernGrid *grid : {FTable->Name(), headrs, totals})
        ClearResultGridSelection(grid);
    FlblOpmerking->clear();
    rzTbshTabelResize();
}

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

void Tfrm_ResEn_Wijk::SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdEnWykW(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResEn_Wijk::SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdEnWykU(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResEn_Wijk::SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdEnWykW(), gebInfoOntw, gebInfoRef, 3, false, 0);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FWonDescrList, FWonIndexList);
}

void Tfrm_ResEn_Wijk::SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdEnWykU(), gebInfoOntw, gebInfoRef, 3, false, 2);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FUBouwDescrList, FUBouwIndexList);
}

void Tfrm_ResEn_Wijk::SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdEnWykW(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResEn_Wijk::SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdEnWykU(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResEn_Wijk::SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdEnWykW(), gebInfoOntw, gebInfoRef, 7);
}

void Tfrm_ResEn_Wijk::SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdEnWykU(), gebInfoOntw, gebInfoRef, 7);
}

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

void Tfrm_ResEn_Wijk::SetMilieuSubTotW(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdEnWykW(), subTotOntw, subTotRef);
}

void Tfrm_ResEn_Wijk::SetMilieuSubTotU(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdEnWykU(), subTotOntw, subTotRef);
}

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

void Tfrm_ResEn_Wijk::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    rzStrGrdTotals()->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 2));
    rzStrGrdTotals()->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 2));
    SetResultIndexCells(rzStrGrdTotals(), 1, milieuTotOntw, milieuTotRef);
}

void Tfrm_ResEn_Wijk::SetEPL(double eplOntw, double eplRef)
{
    rzStrGrdTotals()->SetCells(1, 2, ResultNumberText(eplOntw, 5, 2));
    rzStrGrdTotals()->SetCells(2, 2, ResultNumberText(eplRef, 5, 2));
}

void Tfrm_ResEn_Wijk::FillResults(const TResultDataEnWyk &ontw, const TResultDataEnWyk &ref)
{
    FWonIndexList.clear(); // only this neighbourhood's buildings go to the chart
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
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
    rzTbshTabelResize();
}

void Tfrm_ResEn_Wijk::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    const QList<double> values = FWonIndexList + FUBouwIndexList;
    const QStringList labels = FWonDescrList + FUBouwDescrList;
    chartForm.SetIndexGebouwenSerie(QStringLiteral("energie"), values, labels);
    chartForm.SetMilieuEffectSerie(QStringLiteral("energie"));
    FWonIndexList.clear();
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
}
