// VdFResMob_Wijk.cpp
#include "results/VdFResMob_Wijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

QPointer<Tfrm_ResMob_Wijk> frm_ResMob_Wijk;

namespace {

const QString kTab = QStringLiteral("\t");

} // namespace

Tfrm_ResMob_Wijk::Tfrm_ResMob_Wijk(QWidget *parent) : TResBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_ResMob_Wijk"));
    FTabel = new TResultPanel;
    FPageControl = CreateResultPages(this, QStringLiteral("rzPgcResMobWijk"), FTabel, &FpnlMilieuEffctParent,
                                     &FpnlGrafiek);
    FlblOverzicht = CreateOverviewLabel(FTabel, QStringLiteral("lblOverzicht"),
                                        QStringLiteral("Overzicht milieukosten mobiliteit"));
    const auto label = [this](const char *name, const QString &text) {
        auto *result = new QLabel(text, FTabel);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    FlblProv = label("lblProv", QStringLiteral("Provincie"));
    FrzPnlProv = CreateValuePanel(FTabel, QStringLiteral("rzPnlProv"));
    FlblVersted = label("lblVersted", QStringLiteral("Verstedelijkingsgraad"));
    FrzPnlVersted = CreateValuePanel(FTabel, QStringLiteral("rzPnlVersted"));
    FlblMilieukosten =
        label("lblMilieukosten",
              QStringLiteral(
                  "Milieukosten zijn opgebouwd uit schaduwkosten (sk) en verborgen milieukosten (vmk)."));
    FlblLetOp = label("lblLetOp", QStringLiteral("Opmerking"));
    QFont bold = FlblLetOp->font();
    bold.setBold(true);
    FlblLetOp->setFont(bold);
    FlblGeenMobIndex =
        label("lblGeenMobIndex",
              QStringLiteral("Bovenstaande resultaten voor mobiliteit worden ter informatie "
                             "weergegeven. Mobiliteit wordt niet meegenomen in de berekening van "
                             "de wijkindex."));
    FlblGeenMobIndex->setWordWrap(true);
    FlblOpmerking =
        label("lblOpmerking",
              QStringLiteral("Bij \"Wijk totaal\" zijn de kosten inclusief de aftrekpost ten gevolge "
                             "van de dubbele verplaatsing mbt woon-werk verkeer. F1."));
    FlblOpmerking->setWordWrap(true);
    FlblOpmerking->hide();
    SetControls(this);
    FTable = std::make_unique<TResPairedTable>(
        *this, FTabel,
        TResPairedTable::TNames{QStringLiteral("rzStrGrdName"),
                                QStringLiteral("rzStrGrdHeadrs"),
                                {QStringLiteral("rzStrGrdMobWykW"), QStringLiteral("rzStrGrdMobWykU")},
                                QStringLiteral("rzStrGrdTotals"),
                                QStringLiteral("ScrollBar")});
    FTabel->OnResize = [this] { rzTbshTabelResize(); };

    ResultDescriptions() << FlblOverzicht->text();
    CreateGridLists();
    GridType1()->Add(rzStrGrdName());
    GridType2()->Add(rzStrGrdHeadrs());
    GridType3()->Add(rzStrGrdMobWykW());
    GridType3()->Add(rzStrGrdMobWykU());
    GridType3()->Add(rzStrGrdTotals());
    TResultDataMobWyk empty;
    MakeGrid(empty);
}

Tfrm_ResMob_Wijk::~Tfrm_ResMob_Wijk()
{
    DestroyGridLists();
}

void Tfrm_ResMob_Wijk::SetWykDescr(const QString &value)
{
    FTable->Name()->SetCells(0, 0, value);
}

void Tfrm_ResMob_Wijk::SetProvincie(const QString &value)
{
    FrzPnlProv->setText(value);
}

void Tfrm_ResMob_Wijk::SetVersted(const QString &value)
{
    FrzPnlVersted->setText(value);
}

void Tfrm_ResMob_Wijk::MakeGrid(TResultDataMobWyk &ontwData)
{
    // Wider than the classic 150 pixels: the right-aligned "Totaal" and long names fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(8, 90));
    FTable->LayoutBuildingTables(ontwData.GetMobWonArray(), ontwData.GetMobUBouwArray());
    TtolvernGrid *headrs = FTable->Headrs();
    ClearResultGridRows(headrs, 0);
    headrs->SetCells(1, 0, QStringLiteral("Milieukosten per jaar"));
    headrs->SetCells(2, 0, QStringLiteral("Milieukosten per object"));
    headrs->SetCells(2, 1, QStringLiteral("per jaar"));
    headrs->SetCells(3, 0, QStringLiteral("Verdeling [%]"));
    headrs->SetCells(4, 0, QStringLiteral("Aantal objecten"));
    FTable->SetTotalsRows(2);
    ClearResultGridRows(FTable->Totals(), 0);
    FTable->Totals()->SetCells(0, 0, QStringLiteral("Wijk totaal"));
    FTable->Totals()->SetCells(0, 1, QStringLiteral("Wijk-index"));
    for (TtolvernGrid *grid : {FTable->Name(), headrs, FTable->Totals()})
        ClearResultGridSelection(grid);
    rzTbshTabelResize();
}

void Tfrm_ResMob_Wijk::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    const int panelLeft = left + ConvertPixels(170);
    int y = ConvertPixels(34);
    y = PlaceLabelledPanel(*this, FlblProv, FrzPnlProv, left, panelLeft, 160, y);
    y = PlaceLabelledPanel(*this, FlblVersted, FrzPnlVersted, left, panelLeft, 160, y);
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, y + ConvertPixels(4));
    const int bottom = FTable->Arrange(left, FlblMilieukosten->geometry().bottom() + ConvertPixels(12));
    // These distances are screen pixels.
    FlblLetOp->adjustSize();
    FlblLetOp->move(left, bottom + 20);
    const int width = FTable->ShownWidth();
    FlblGeenMobIndex->setFixedWidth(width);
    FlblGeenMobIndex->adjustSize();
    FlblGeenMobIndex->move(left, FlblLetOp->geometry().bottom() + 15);
    FlblOpmerking->setFixedWidth(width);
    FlblOpmerking->adjustSize();
    FlblOpmerking->move(left, FlblGeenMobIndex->geometry().bottom() + 35);
    FTabel->setMinimumSize(std::max(FlblMilieukosten->width(), FrzPnlProv->geometry().right()) + 2 * left,
                           FlblOpmerking->geometry().bottom() + left);
}

void Tfrm_ResMob_Wijk::SetMilieuKostTotW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdMobWykW(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResMob_Wijk::SetMilieuKostTotU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdMobWykU(), gebInfoOntw, gebInfoRef, 1, true, 2);
}

void Tfrm_ResMob_Wijk::SetMilieuKostPObjW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdMobWykW(), gebInfoOntw, gebInfoRef, 3, false, 0);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FWonDescrList, FWonIndexList);
}

void Tfrm_ResMob_Wijk::SetMilieuKostPObjU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCosts(rzStrGrdMobWykU(), gebInfoOntw, gebInfoRef, 3, false, 2);
    AddBuildingIndices(gebInfoOntw, gebInfoRef, FUBouwDescrList, FUBouwIndexList);
}

void Tfrm_ResMob_Wijk::SetVerdelingW(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdMobWykW(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResMob_Wijk::SetVerdelingU(const TValues &verdelingOntw, const TValues &verdelingRef)
{
    SetBuildingValues(rzStrGrdMobWykU(), verdelingOntw, verdelingRef, 5, 3, 1);
}

void Tfrm_ResMob_Wijk::SetAantalW(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdMobWykW(), gebInfoOntw, gebInfoRef, 7);
}

void Tfrm_ResMob_Wijk::SetAantalU(const TGebInfos &gebInfoOntw, const TGebInfos &gebInfoRef)
{
    SetBuildingCounts(rzStrGrdMobWykU(), gebInfoOntw, gebInfoRef, 7);
}

void Tfrm_ResMob_Wijk::SetMilieuSubTotW(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdMobWykW(), subTotOntw, subTotRef);
}

void Tfrm_ResMob_Wijk::SetMilieuSubTotU(double subTotOntw, double subTotRef)
{
    SetSubTotalRow(rzStrGrdMobWykU(), subTotOntw, subTotRef);
}

void Tfrm_ResMob_Wijk::SetMilieuTotaal(double milieuTotOntw, double milieuTotRef)
{
    rzStrGrdTotals()->SetCells(1, 0, ResultEuroText(milieuTotOntw, 7, 2));
    rzStrGrdTotals()->SetCells(2, 0, ResultEuroText(milieuTotRef, 7, 2));
    SetResultIndexCells(rzStrGrdTotals(), 1, milieuTotOntw, milieuTotRef);
}

void Tfrm_ResMob_Wijk::FillResults(TResultDataMobWyk &ontw, TResultDataMobWyk &ref)
{
    FWonIndexList.clear(); // only this neighbourhood's buildings go to the chart
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
    MakeGrid(ontw);
    SetProvincie(ontw.GetProvincie());
    SetVersted(ontw.GetVersted());
    SetWykDescr(ontw.GetDescription());
    SetMilieuKostTotW(ontw.GetMobWonArray(), ref.GetMobWonArray());
    SetMilieuKostTotU(ontw.GetMobUBouwArray(), ref.GetMobUBouwArray());
    SetMilieuKostPObjW(ontw.GetMobWonArray(), ref.GetMobWonArray());
    SetMilieuKostPObjU(ontw.GetMobUBouwArray(), ref.GetMobUBouwArray());
    SetVerdelingW(ontw.GetVerdelingW(), ref.GetVerdelingW());
    SetVerdelingU(ontw.GetVerdelingU(), ref.GetVerdelingU());
    SetAantalW(ontw.GetMobWonArray(), ref.GetMobWonArray());
    SetAantalU(ontw.GetMobUBouwArray(), ref.GetMobUBouwArray());
    SetMilieuSubTotW(ontw.GetWonTotaal(), ref.GetWonTotaal());
    SetMilieuSubTotU(ontw.GetUBouwTotaal(), ref.GetUBouwTotaal());
    SetMilieuTotaal(ontw.GetMilieuKostTot(), ref.GetMilieuKostTot());
    FlblOpmerking->setVisible(ontw.GetAftrekPost() || ref.GetAftrekPost());
    rzTbshTabelResize();
    SetResultDescriptions({FlblOverzicht->text(), FlblProv->text() + kTab + FrzPnlProv->text(),
                           FlblVersted->text() + kTab + FrzPnlVersted->text()});
}

void Tfrm_ResMob_Wijk::FillGraphs(Tfrm_ResGrafiek &chartForm)
{
    const QList<double> values = FWonIndexList + FUBouwIndexList;
    const QStringList labels = FWonDescrList + FUBouwDescrList;
    chartForm.SetIndexGebouwenSerie(QStringLiteral("mobiliteit"), values, labels);
    chartForm.SetMilieuEffectSerie(QStringLiteral("mobiliteit"));
    FWonIndexList.clear();
    FUBouwIndexList.clear();
    FWonDescrList.clear();
    FUBouwDescrList.clear();
}
