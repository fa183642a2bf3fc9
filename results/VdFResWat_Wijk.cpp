// VdFResWat_Wijk.cpp
#include "results/VdFResWat_Wijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

QPointer<Tfrm_ResWat_Wijk> frm_ResWat_Wijk;

Tfrm_ResWat_Wijk::Tfrm_ResWat_Wijk(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResWat_Wijk"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResWatWijk"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"),
                                        QStringLiteral("Overzicht milieukosten watergebruik"));
    FlblMilieukosten = new QLabel(
        QStringLiteral("Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."),
        FTabel);
    FlblMilieukosten->setObjectName(QStringLiteral("lblMilieukosten"));
    SetControls(this);
    FTable = std::make_unique<TResPairedTable>(
        *this, FTabel,
        TResPairedTable::TNames{QStringLiteral("rzStrGrdName"),
                                QStringLiteral("rzStrGrdHeadrs"),
                                {QStringLiteral("rzStrGrdWatWykW"), QStringLiteral("rzStrGrdWatWykU")},
                                QStringLiteral("rzStrGrdTotals"),
                                QStringLiteral("ScrollBar")});
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    CreateGridLists();
    GridType1()->Add(rzStrGrdName());
    GridType2()->Add(rzStrGrdHeadrs());
    GridType3()->Add(rzStrGrdWatWykW());
    GridType3()->Add(rzStrGrdWatWykU());
    GridType3()->Add(rzStrGrdTotals());
    TResultDataWatWyk empty;
    MakeGrid(empty);
}

Tfrm_ResWat_Wijk::~Tfrm_ResWat_Wijk()
{
    DestroyGridLists();
}

void Tfrm_ResWat_Wijk::SetWykDescr(const QString &value)
{
    FTable->Name()->SetCells(0, 0, value);
}

void Tfrm_ResWat_Wijk::MakeGrid(TResultDataWatWyk &ontwData)
{
    // Wider than the classic 150 pixels: the right-aligned "Totaal" and long names fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(10, 90));
    FTable->LayoutBuildingTables(ontwData.GetWatWonArray(), ontwData.GetWatUBouwArray());
    TtolvernGrid *headrs = FTable->Headrs();
    ClearResultGridRows(headrs, 0);
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Milieukosten per object"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar"));
    headrs->SetCells(3, 0, QStringLiteral("Verdeling [%]"));
    headrs->SetCells(4, 0, QStringLiteral("Drinkwatergebruik per jaar"));
    headrs->SetCells(4, 1, QStringLiteral("per object [m\u00B3]"));
    headrs->SetCells(5, 0, QStringLiteral("Aantal objecten"));
    FTable->SetTotalsRows(2);
    ClearResultGridRows(FTable->Totals(), 0);
    FTable->Totals()->SetCells(0, 0, QStringLiteral("Wijk totaal"));
    FTable->Totals()->SetCells(0, 1, QStringLiteral("Wijk-index"));
    for (TtolvernGrid *grid : {FTable->Name(), headrs, FTable->Totals()})
        ClearResultGridSelection(grid);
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
    FTabel->setMinimumSize(FlblMilieukosten->width() + 2 * left, bottom + left);
}

void Tfrm_ResWat_Wijk::SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdWatWykW(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResWat_Wijk::SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdWatWykU(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResWat_Wijk::SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdWatWykW(), gebInfoOntw, gebInfoRef, 3, false, 0);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FWonDescrList, FWonIndexList);
}

void Tfrm_ResWat_Wijk::SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdWatWykU(), gebInfoOntw, gebInfoRef, 3, false, 2);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FUBouwDescrList, FUBouwIndexList);
}

void Tfrm_ResWat_Wijk::SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdWatWykW(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResWat_Wijk::SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdWatWykU(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResWat_Wijk::SetDWGpjW(const TValues &dwgPjOntw, const TValues &dwgPjRef)
{
    SetBuildingValues(rzStrGrdWatWykW(), dwgPjOntw, dwgPjRef, 7, 7, 0);
}

void Tfrm_ResWat_Wijk::SetDWGpjU(const TValues &dwgPjOntw, const TValues &dwgPjRef)
{
    SetBuildingValues(rzStrGrdWatWykU(), dwgPjOntw, dwgPjRef, 7, 7, 0);
}

void Tfrm_ResWat_Wijk::SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdWatWykW(), gebInfoOntw, gebInfoRef, 9);
}

void Tfrm_ResWat_Wijk::SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdWatWykU(), gebInfoOntw, gebInfoRef, 9);
}

void Tfrm_ResWat_Wijk::SetMilieuSubTotW(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdWatWykW(), subTotOntw, subTotRef);
}

void Tfrm_ResWat_Wijk::SetMilieuSubTotU(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdWatWykU(), subTotOntw, subTotRef);
}

void Tfrm_ResWat_Wijk::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    rzStrGrdTotals()->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 2));
    rzStrGrdTotals()->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 2));
    SetResultIndexCells(rzStrGrdTotals(), 1, milieuTotOntw, milieuTotRef);
}

void Tfrm_ResWat_Wijk::FillResults(TResultDataWatWyk &ontw, TResultDataWatWyk &ref)
{
    FWonIndexList.clear(); // only this neighbourhood's buildings go to the chart
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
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

void Tfrm_ResWat_Wijk::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    const QList<double> values = FWonIndexList + FUBouwIndexList;
    const QStringList labels = FWonDescrList + FUBouwDescrList;
    chartForm.SetIndexGebouwenSerie(QStringLiteral("water"), values, labels);
    chartForm.SetMilieuEffectSerie(QStringLiteral("water"));
    FWonIndexList.clear();
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
}
