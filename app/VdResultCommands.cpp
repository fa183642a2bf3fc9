// VdResultCommands.cpp
#include "app/VdResultCommands.h"

#include "app/VdCertificateCommand.h"
#include "app/VdMainForm.h"
#include "catalogue/VdMatModule.h"
#include "catalogue/VdResData.h"
#include "core/VdDialogs.h"
#include "model/VdGebouw.h"
#include "results/VdFResBaseForm.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdResultaten.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Implements two commands on the active tree node's building: copying its results to the clipboard
// as text, and showing its credit figure in a modal pop-up. Both resolve the node to a building
// first and give a message when there is none. The export gathers lines and refuses an empty list.
// The pop-up owns no results form: it borrows the shared one, has it filled, runs modally and then
// returns it to its former parent, so every exit after docking must go through GiveBack.
const QString kNoBuildingSelected = QStringLiteral("Selecteer eerst een gebouw links in de boom");
const QString kExcelCaption = QStringLiteral("Resultaten naar Excel");
const QString kExcelCopied = QStringLiteral(
    "Resultaten zijn gekopieerd naar het klembord. Via Excel kunnen de resultaten geplakt worden.");
const QString kExcelNoResults =
    QStringLiteral("Er zijn nog geen resultaten van dit gebouw. Er is niets naar het klembord gekopieerd.");
const QString kOK = QStringLiteral("OK");

// The function-local static is built on first call, and the returned reference lets
// SetLumoPopupShower replace it.
std::function<void(Tfrm_PopupLUMOResult &)> &PopupShower()
{
    static std::function<void(Tfrm_PopupLUMOResult &)> shower = [](Tfrm_PopupLUMOResult &popup) {
        popup.exec();
    };
    return shower;
}

QPointer<Tfrm_PopupLUMOResult> &PopupInstance()
{
    // Turns null by itself when the dialog is destroyed, for instance along with its parent
    // window, so the next request makes a new one.
    static QPointer<Tfrm_PopupLUMOResult> popup;
    return popup;
}

TResultMateriaalGebouw *MaterialsResultOf(TGebouw &building)
{
    TResultGebouw *result = building.GetResultaat();
    if (!result || result->GetKidList().IsEmpty())
        return nullptr;
    // Only the first child is examined; one of another type gives null, just like a building
    // without results.
    return dynamic_cast<TResultMateriaalGebouw *>(result->GetKidList().First());
}

// Puts a form back where it was docked before the pop-up borrowed it, hidden.
void GiveBack(QWidget *form, QWidget *previousParent)
{
    form->hide();
    if (form->parentWidget() == previousParent)
        return;
    form->setParent(previousParent);
    if (previousParent && previousParent->layout())
        previousParent->layout()->addWidget(form);
    form->hide();
}

} // namespace

Tfrm_PopupLUMOResult::Tfrm_PopupLUMOResult(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_PopupLUMOResult"));
    setWindowTitle(QStringLiteral("Resultaten Ardeko Stofwijzer"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FpnlContents = CreateDockPanel(this, QStringLiteral("pnlContents"));
    layout->addWidget(FpnlContents);
    resize(640, 560);
}

TGebouw *ResultCommandBuilding(TDataNode *active)
{
    TGebouwScenario *scenario = BuildingScenarioOf(active);
    if (!scenario)
        return nullptr;
    // Goes from the scenario to its result node and from there to the building; a missing result
    // node therefore also counts as no building.
    auto *result = dynamic_cast<TResultGebouw *>(scenario->GetResBrother());
    return result ? result->GetMother() : nullptr;
}

QStringList BuildingResultLines(TGebouw &building)
{
    TResultMateriaalGebouw *materials = MaterialsResultOf(building);
    if (!materials || !materials->HasResults())
        return {};
    QStringList lines;
    building.ExportGegToExcel(lines);
    // On failure the building lines already gathered are dropped too, since callers read an empty
    // list as "no results".
    if (!materials->ExportResultsToExcel(lines))
        return {};
    return lines;
}

bool ExportResultsToExcel(TDataNode *active)
{
    TGebouw *building = ResultCommandBuilding(active);
    if (!building) {
        MessageDialogInfo(QString(), kNoBuildingSelected, {kOK});
        return false;
    }
    const QStringList lines = BuildingResultLines(*building);
    if (lines.isEmpty()) {
        // Copying the building's data alone would tell the user results were copied that were not.
        MessageDialogInfo(kExcelCaption, kExcelNoResults, {kOK});
        return false;
    }
    // join puts breaks only between lines, so the last one is added here: "a" and "b" become
    // "a\nb\n".
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    MessageDialogInfo(kExcelCaption, kExcelCopied, {kOK});
    return true;
}

Tfrm_PopupLUMOResult &PopupLUMOResult()
{
    QPointer<Tfrm_PopupLUMOResult> &popup = PopupInstance();
    if (!popup)
        popup = new Tfrm_PopupLUMOResult(MainForm);
    return *popup;
}

void SetLumoPopupShower(std::function<void(Tfrm_PopupLUMOResult &popup)> shower)
{
    PopupShower() = std::move(shower);
}

bool ShowLumoResults(TDataNode *active)
{
    TGebouw *building = ResultCommandBuilding(active);
    if (!building) {
        MessageDialogInfo(QString(), kNoBuildingSelected, {kOK});
        return false;
    }
    Tfrm_ResMat_Geb *form = frm_ResMat_Geb.data();
    TResultMateriaalGebouw *materials = MaterialsResultOf(*building);
    if (!form || !materials || !materials->HasResults())
        return false;
    // Without a design, module or result data this step is skipped and the pop-up is still shown.
    if (TMatModule *module = building->GetOntwerp() ? building->GetOntwerp()->GetMatModule() : nullptr)
        if (auto *data = module->ResultDataAs<TResultDataMatGeb>())
            form->SetM2BVO(data->GetBVO());

    Tfrm_PopupLUMOResult &popup = PopupLUMOResult();
    // Must be read before docking changes the parent. The QPointer turns null if that parent dies
    // while the modal loop runs, and GiveBack then leaves the form parentless and hidden.
    const QPointer<QWidget> previousParent = form->parentWidget();
    DockResultForm(form, popup.pnlContents());
    if (!materials->FillLUMOResults()) {
        GiveBack(form, previousParent);
        return false;
    }
    form->show();
    // The shower must block until the user is done, because the form leaves the pop-up right after
    // it returns. An empty shower skips the display, yet the answer is still true.
    if (PopupShower())
        PopupShower()(popup);
    GiveBack(form, previousParent);
    return true;
}

void BindResultCommands(TMainForm &mainForm)
{
    // The active node is looked up at each call, not at binding.
    mainForm.OnExportExcel = [&mainForm] { ExportResultsToExcel(mainForm.ActiveDataNode()); };
    mainForm.OnResultsLumo = [&mainForm] { ShowLumoResults(mainForm.ActiveDataNode()); };
}
