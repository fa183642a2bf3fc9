// VdResultCommands.h
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QVBoxLayout;
class TDataNode;
class TGebouw;
class TMainForm;

// The window of the credit pop-up: the building materials results form of the design, docked while the
// pop-up is shown.
class Tfrm_PopupLUMOResult final : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_PopupLUMOResult(QWidget *parent = nullptr);

    QWidget *pnlContents() const { return FpnlContents; }

private:
    QWidget *FpnlContents = nullptr;
};

// The building the results commands act on: that of the active node when it is a building scenario, a
// materials module or a building part of a building scenario; null for any other node.
TGebouw *ResultCommandBuilding(TDataNode *active);

// The spreadsheet lines of a building: its data lines followed by the results of its materials result
// node. Empty when the building has no result node or no results to show yet.
QStringList BuildingResultLines(TGebouw &building);

// "Exporteren resultaten naar Excel": copies the lines of the active node's building to the clipboard
// as text and says so. Answers true when something was copied.
bool ExportResultsToExcel(TDataNode *active);

// "Resultaten LUMO CERTAVO": shows the credit figure of the active node's building in the pop-up.
// Answers true when the pop-up was shown.
bool ShowLumoResults(TDataNode *active);

// The pop-up, made on first use and kept.
Tfrm_PopupLUMOResult &PopupLUMOResult();
// Shows the filled pop-up modally. Tests put their own in its place to look at it without waiting.
void SetLumoPopupShower(std::function<void(Tfrm_PopupLUMOResult &popup)> shower);

// Binds the two commands to the main window's actions.
void BindResultCommands(TMainForm &mainForm);
