// VdFResMob_Wijk.cpp
#include "results/VdFResMob_Wijk.h"

#include "catalogue/VdResData.h"
#include "controls/C_TOLVERNTable.h"
#include "results/VdFResGrafiek.h"

#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

// Builds and fills the tab that compares the mobility costs of a neighbourhood's dwellings and
// utility buildings, design against reference. The constructor creates the labels and tables and
// lays them out for empty results. FillResults later rebuilds the tables for the actual buildings
// and writes the figures, largely through inherited setters. The rows come from the design's
// building lists, so MakeGrid has to run before the setters. Controls are placed by hand in
// rzTbshTabelResize, which stacks them from top to bottom.
QPointer<Tfrm_ResMob_Wijk> frm_ResMob_Wijk;

namespace {

const QString kTab = QStringLiteral("\t");

} // namespace

// The order matters: CreatePages precedes the labels that take FTabel as their parent, and
// MakeGrid comes last because it ends in rzTbshTabelResize, which uses the labels and FTable.
// Called during construction, that virtual method resolves to this class's own override.
Tfrm_ResMob_Wijk::Tfrm_ResMob_Wijk(QWidget *parent)
    : TResPairedWijkForm(parent, QStringLiteral("mobiliteit"), 7)
{
    setObjectName(QStringLiteral("frm_ResMob_Wijk"));
    CreatePages(QStringLiteral("rzPgcResMobWijk"), QStringLiteral("Overzicht milieukosten mobiliteit"));
    const auto label = [this](const char *name, const QString &text) {
        auto *result = new QLabel(text, FTabel);
        result->setObjectName(QString::fromLatin1(name));
        return result;
    };
    FlblProv = label("lblProv", QStringLiteral("Provincie"));
    FrzPnlProv = CreateValuePanel(FTabel, QStringLiteral("rzPnlProv"));
    FlblVersted = label("lblVersted", QStringLiteral("Verstedelijkingsgraad"));
    FrzPnlVersted = CreateValuePanel(FTabel, QStringLiteral("rzPnlVersted"));
    FlblMilieukosten = CreateMilieukostenLabel(FTabel, QStringLiteral("lblMilieukosten"));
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
    // Stays hidden until FillResults finds a deduction in the design or the reference.
    FlblOpmerking->hide();
    CreateTable({QStringLiteral("rzStrGrdMobWykW"), QStringLiteral("rzStrGrdMobWykU")});
    TResultDataMobWyk empty;
    MakeGrid(empty);
}

void Tfrm_ResMob_Wijk::SetProvincie(const QString &value)
{
    FrzPnlProv->setText(value);
}

void Tfrm_ResMob_Wijk::SetVersted(const QString &value)
{
    FrzPnlVersted->setText(value);
}

// There are eight value columns, which make four design/reference pairs; with the name column the
// widths add up to 210 + 8 * 90 = 930. A header cell n stands over value columns 2n - 1 and 2n, so
// cell 4 heads columns 7 and 8.
void Tfrm_ResMob_Wijk::MakeGrid(TResultDataMobWyk &ontwData)
{
    // Wider than the classic 150 pixels: the right-aligned "Totaal" and long names fit the desktop's font.
    FTable->SetColumns(210, std::vector<int>(8, 90));
    FTable->LayoutBuildingTables(ontwData.GetMobWonArray(), ontwData.GetMobUBouwArray());
    TtolvernGrid *headrs = StartWijkHeaders();
    headrs->SetCells(4, 0, QStringLiteral("Aantal objecten"));
    StartWijkTotals(2);
    ClearWijkSelection();
    rzTbshTabelResize();
}

void Tfrm_ResMob_Wijk::rzTbshTabelResize()
{
    const int left = ConvertPixels(10);
    FlblOverzicht->adjustSize();
    FlblOverzicht->move(left, ConvertPixels(10));
    const int panelLeft = left + ConvertPixels(170);
    int y = ConvertPixels(34);
    // Each call returns the y at which the next row starts, so the rows can't be placed out of
    // order.
    y = PlaceLabelledPanel(*this, FlblProv, FrzPnlProv, left, panelLeft, 160, y);
    y = PlaceLabelledPanel(*this, FlblVersted, FrzPnlVersted, left, panelLeft, 160, y);
    FlblMilieukosten->adjustSize();
    FlblMilieukosten->move(left, y + ConvertPixels(4));
    const int bottom = FTable->Arrange(left, FlblMilieukosten->geometry().bottom() + ConvertPixels(12));
    // These distances are screen pixels.
    FlblLetOp->adjustSize();
    FlblLetOp->move(left, bottom + 20);
    const int width = FTable->ShownWidth();
    // The width is fixed before adjustSize because the height of a word-wrapped label depends on
    // it.
    FlblGeenMobIndex->setFixedWidth(width);
    FlblGeenMobIndex->adjustSize();
    FlblGeenMobIndex->move(left, FlblLetOp->geometry().bottom() + 15);
    FlblOpmerking->setFixedWidth(width);
    FlblOpmerking->adjustSize();
    FlblOpmerking->move(left, FlblGeenMobIndex->geometry().bottom() + 35);
    // The table's width is left out of the minimum. The remark's bottom edge counts even while the
    // remark is hidden, so showing it needs no extra height.
    FTabel->setMinimumSize(std::max(FlblMilieukosten->width(), FrzPnlProv->geometry().right()) + 2 * left,
                           FlblOpmerking->geometry().bottom() + left);
}

void Tfrm_ResMob_Wijk::FillResults(TResultDataMobWyk &ontw, TResultDataMobWyk &ref)
{
    ClearIndexLists();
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
    // One of the two having a deduction is enough to show the remark.
    FlblOpmerking->setVisible(ontw.GetAftrekPost() || ref.GetAftrekPost());
    rzTbshTabelResize();
    // The texts are read back from the controls, so this follows SetProvincie and SetVersted.
    // Label and value are joined by a tab, which puts them in two columns.
    SetResultDescriptions({FlblOverzicht->text(), FlblProv->text() + kTab + FrzPnlProv->text(),
                           FlblVersted->text() + kTab + FrzPnlVersted->text()});
}
