// VdFWijkScenario.h
#pragma once

#include "controls/BaseForm.h"

#include <QList>
#include <QString>

class QAction;
class QMenu;
class QPushButton;
class TfrmNewGebouw;
class TtolvernGrid;
class TtolvernStringEdit;

// One row of a neighbourhood scenario's buildings grid: the building's position in the building list,
// its scenario's name and number, and its category text.
struct TWijkGridData {
    int GebouwIndex = 0;
    QString Omschrijving;
    int Aantal = 0;
    QString Categorie;
};
using TWijkGridDataArray = QList<TWijkGridData>;

// The form of a neighbourhood scenario: the buildings of one side in a grid of description, count and
// category. The user renames and counts a building in place, adds one (by kind, or through the dialog
// "Nieuw gebouw"), copies or deletes the building of the selected row and starts the building wizard. The
// form knows nothing of the model: it holds rows and raises events that the scenario binds.
class Tfrm_WijkScenario final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr int kColOmschrijving = 0;
    static constexpr int kColAantal = 1;
    static constexpr int kColCategorie = 2;

    explicit Tfrm_WijkScenario(QWidget *parent = nullptr);
    ~Tfrm_WijkScenario() override;

    // Stores the rows and redraws the grid; copy and delete are offered only when there is a row.
    void SetGridData(const TWijkGridDataArray &value);
    const TWijkGridDataArray &GetGridData() const { return FGridData; }
    // The position in the grid data of the selected row, -1 without one. While an edited cell is taken
    // over, the row of that cell, wherever the selection has moved to.
    int GetActiveRow() const;
    // Selects the grid row of a position in the grid data.
    void SetActiveRow(int value);

    // The last description and count entered in the grid or the dialog.
    const QString &GetGebouwDescr() const { return FGebouwDescr; }
    int GetGebouwAantal() const { return FGebouwAantal; }
    bool GetDescrGridReadOnly() const { return FDescrGridReadOnly; }
    void SetDescrGridReadOnly(bool value) { FDescrGridReadOnly = value; }
    // The energy-company wizard button; no node offers that wizard.
    void SetVeltaWizardVisible(bool value);

    // Takes over a cell the user edited: a changed description or count goes to the row and raises its
    // event. An empty description or a count that is no whole number from 0 to 1000 is refused with a
    // message; the cell shows the row's value again. Answers whether the text was taken.
    bool CommitCell(int col, int row, const QString &text);

    // The commands.
    void NewBuildingDialog(); // "&Nieuw": asks description, category and count
    void NewWN() { Fire(OnInsertWN); }
    void NewWO() { Fire(OnInsertWO); }
    void NewUN() { Fire(OnInsertUN); }
    void NewUO() { Fire(OnInsertUO); }
    void CopyBuilding() { Fire(OnCopy); }
    void DeleteBuilding() { Fire(OnDelete); }
    void StartWizard() { Fire(OnWizard); }

    TtolvernGrid *Grid() const { return dtBuildingGrid; }
    TtolvernStringEdit *DescriptionEdit() const { return edtDescription; }
    QAction *Action(const QString &name) const;
    QPushButton *WizardButton() const { return rzBtnWizard; }

    TNotifyEvent OnCopy;
    TNotifyEvent OnDelete;
    TNotifyEvent OnInsertWN;
    TNotifyEvent OnInsertWO;
    TNotifyEvent OnInsertUN;
    TNotifyEvent OnInsertUO;
    TNotifyEvent OnKidSelected;
    TNotifyEvent OnGridDescriptionChanged;
    TNotifyEvent OnGridAantalChanged;
    TNotifyEvent OnWizard;
    TNotifyEvent OnVeltaWizard;
    TNotifyEvent OnRefreshGridData;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Raises an event when it is assigned; a refusal of the model (a building kind it cannot make) is
    // shown as a message. Answers whether the event ran without error.
    bool Fire(const TNotifyEvent &event);
    QAction *MakeAction(const char *name, const QString &caption, int tag, const std::function<void()> &run);
    void ShowRow(int dataRow);
    void UpdateCommands();

    TtolvernStringEdit *edtDescription = nullptr;
    TtolvernGrid *dtBuildingGrid = nullptr;
    QPushButton *rzBtnNew = nullptr;
    QPushButton *rzBtnDel = nullptr;
    QPushButton *rzBtnCopy = nullptr;
    QPushButton *rzBtnWizard = nullptr;
    QPushButton *rzBtnVeltaWizard = nullptr;
    QMenu *FPopupMenu = nullptr;
    QList<QAction *> FActions;

    TWijkGridDataArray FGridData;
    QString FGebouwDescr;
    int FGebouwAantal = 1;
    bool FDescrGridReadOnly = false;
    int FCommitRow = -1;
};

// The application's instance, null while there is none.
extern Tfrm_WijkScenario *frm_WijkScenario;
