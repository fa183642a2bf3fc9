// VdFWijkScenario.cpp
#include "model/VdFWijkScenario.h"

#include "controls/C_Edit.h"
#include "controls/C_Panel.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdDialogs.h"
#include "core/VdNumbers.h"
#include "model/VdFNewGebouwWijkSen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

// Shows the buildings of a scenario as editable grid rows and turns what the user does into events
// that outside code binds. FGridData holds the rows and the grid only displays them, with data row
// n on grid row n + 1 below the headings. An edited cell goes from the delegate to CommitCell,
// which checks it, stores it and raises the matching event through Fire. FCommitRow pins the row
// such an event is about, and GetActiveRow reports it ahead of the selection. New rows arrive only
// through SetGridData, so commands that add a building raise an insert event and rely on a
// refresh.
Tfrm_WijkScenario *frm_WijkScenario = nullptr;

namespace {

const QString kNieuwGebouw = QStringLiteral("<Nieuw gebouw>");
// Applied in the cell editor, again when a cell is committed and to the dialog's text, so a stored
// description stays within it whichever way it came in.
constexpr int kMaxOmschrijving = 255;

// Paints the cells after the grid's colour rules and hands an edited cell to the form, which decides
// whether the text is taken.
class TBuildingCellDelegate final : public QStyledItemDelegate {
public:
    // The grid is the parent and therefore deletes the delegate; the form pointer is only
    // borrowed.
    TBuildingCellDelegate(Tfrm_WijkScenario *form, TtolvernGrid *grid)
        : QStyledItemDelegate(grid), FForm(form), FGrid(grid)
    {
    }

    // Only the description is limited while typing. The count editor accepts any text, and
    // CommitCell judges it afterwards.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setAlignment(FGrid->GetCellAlignment(index.column(), index.row()));
            if (index.column() == Tfrm_WijkScenario::kColOmschrijving)
                line->setMaxLength(kMaxOmschrijving);
        }
        return editor;
    }

    // Deliberately leaves the model alone: CommitCell stores the value and redraws the row, so
    // refused text never reaches the grid. The row passed on is the grid row, headings included.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        if (const auto *line = qobject_cast<QLineEdit *>(editor))
            FForm->CommitCell(index.column(), index.row(), line->text());
    }

protected:
    // The base call must come first, because it fills the option from the index and would
    // overwrite the colours, font and alignment set after it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QColor background;
        QColor fontColor;
        QFont font;
        FGrid->GetCellColor(index.column(), index.row(), background, fontColor, font);
        option->backgroundBrush = background;
        option->palette.setColor(QPalette::Text, fontColor);
        option->font = font;
        option->displayAlignment = FGrid->GetCellAlignment(index.column(), index.row());
        // Without this a selected heading cell would be painted with the highlight instead of its
        // own colours.
        if (FGrid->IsFixedCell(index.column(), index.row()))
            option->state &= ~QStyle::State_Selected;
    }

private:
    Tfrm_WijkScenario *FForm;
    TtolvernGrid *FGrid;
};

} // namespace

Tfrm_WijkScenario::Tfrm_WijkScenario(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_WijkScenario"));
    setWindowTitle(QStringLiteral("Wijkscenario"));

    auto *group = new TtolvernGroupBox(this);
    group->setObjectName(QStringLiteral("grpWijkScenario"));
    edtDescription = new TtolvernStringEdit(group);
    edtDescription->setObjectName(QStringLiteral("edtDescription"));
    edtDescription->setMaxLength(80);
    SetDescriptionField(edtDescription);

    dtBuildingGrid = new TtolvernGrid(group);
    dtBuildingGrid->setObjectName(QStringLiteral("dtBuildingGrid"));
    dtBuildingGrid->SetColCount(3);
    // Row 0 is the heading row, so a row count of 1 means a grid without buildings.
    dtBuildingGrid->SetRowCount(1);
    dtBuildingGrid->SetFixedCols(0);
    dtBuildingGrid->SetFixedRows(1);
    dtBuildingGrid->SetEditing(true);
    dtBuildingGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    dtBuildingGrid->setItemDelegate(new TBuildingCellDelegate(this, dtBuildingGrid));
    dtBuildingGrid->horizontalHeader()->setSectionResizeMode(kColOmschrijving, QHeaderView::Stretch);
    dtBuildingGrid->setColumnWidth(kColAantal, 70);
    dtBuildingGrid->setColumnWidth(kColCategorie, 150);
    // These callbacks take row before column, the reverse of SetCells and CommitCell. The flag is
    // read at each call, so SetDescrGridReadOnly works without rebuilding anything; it locks
    // descriptions only, and counts stay editable.
    dtBuildingGrid->OnCanEditCell = [this](int row, int col, bool &canEdit) {
        canEdit = row > 0 && ((col == kColOmschrijving && !FDescrGridReadOnly) || col == kColAantal);
    };
    dtBuildingGrid->OnGetAlignment = [](int row, int col, Qt::Alignment &alignment) {
        if (row > 0)
            alignment = (col == kColOmschrijving ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };

    const auto makeButton = [group](const char *name, const QString &caption, const QString &hint) {
        auto *button = new QPushButton(caption, group);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(hint);
        return button;
    };
    rzBtnNew = makeButton("rzBtnNew", QStringLiteral("&Nieuw"), QStringLiteral("Nieuw gebouw"));
    rzBtnDel = makeButton("rzBtnDel", QStringLiteral("&Verwijder"), QStringLiteral("Verwijder gebouw"));
    rzBtnCopy = makeButton("rzBtnCopy", QStringLiteral("&Kopieer"), QStringLiteral("Kopieer gebouw"));
    rzBtnWizard = makeButton("rzBtnWizard", QStringLiteral("&Wizard"), QStringLiteral("Start gebouwwizard"));
    rzBtnVeltaWizard = makeButton("rzBtnVeltaWizard", QStringLiteral("&Wizard"),
                                  QStringLiteral("Start Velta EPA Wizard (Ctrl+W)"));

    QAction *actNewWN =
        MakeAction("actNewWN", QStringLiteral("Nieuwe woning nieuwbouw"), 1, [this] { NewWN(); });
    QAction *actNewWO =
        MakeAction("actNewWO", QStringLiteral("Nieuwe woning bestaande bouw"), 2, [this] { NewWO(); });
    QAction *actNewUN =
        MakeAction("actNewUN", QStringLiteral("Nieuwe utiliteits nieuwbouw"), 3, [this] { NewUN(); });
    QAction *actNewUO =
        MakeAction("actNewUO", QStringLiteral("Nieuwe utiliteits bestaande bouw"), 4, [this] { NewUO(); });
    QAction *actCopy = MakeAction("actCopy", QStringLiteral("Kopieer gebouw"), 5, [this] { CopyBuilding(); });
    QAction *actDel =
        MakeAction("actDel", QStringLiteral("Verwijder gebouw"), 6, [this] { DeleteBuilding(); });
    QAction *actNew = MakeAction("actNew", QStringLiteral("Nieuw"), 8, [this] { NewBuildingDialog(); });

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    // Each menu entry is a separate action that forwards to the form's own one. This lets an entry
    // be hidden below without affecting the command behind it.
    const QList<QPair<const char *, QAction *>> items{{"pmiNewWN", actNewWN}, {"pmiNewWO", actNewWO},
                                                      {"pmiNewUN", actNewUN}, {"pmiNewUO", actNewUO},
                                                      {"pmiCopy", actCopy},   {"pmiDel", actDel}};
    for (const auto &[name, action] : items) {
        QAction *item = FPopupMenu->addAction(action->text());
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, action, &QAction::trigger);
        // Copies the enabled state one way, from command to entry, so UpdateCommands needs to
        // switch only the command.
        connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    }
    // Existing buildings are added through the dialog; the menu offers the new kinds only.
    for (QAction *item : FPopupMenu->actions())
        if (item->objectName() == QLatin1String("pmiNewWO") ||
            item->objectName() == QLatin1String("pmiNewUO"))
            item->setVisible(false);
    for (QWidget *widget : {static_cast<QWidget *>(dtBuildingGrid), static_cast<QWidget *>(group)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](const QPoint &pos) { FPopupMenu->popup(widget->mapToGlobal(pos)); });
    }

    const auto runs = [](QPushButton *button, QAction *action) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
    };
    runs(rzBtnNew, actNew);
    runs(rzBtnDel, actDel);
    runs(rzBtnCopy, actCopy);
    // The wizard buttons have no action behind them, so UpdateCommands sets their state directly.
    connect(rzBtnWizard, &QPushButton::clicked, this, [this] { StartWizard(); });
    connect(rzBtnVeltaWizard, &QPushButton::clicked, this, [this] { Fire(OnVeltaWizard); });

    auto *descrRow = new QHBoxLayout;
    auto *descrLabel = new QLabel(QStringLiteral("Omschrijving"), group);
    descrLabel->setBuddy(edtDescription);
    descrRow->addWidget(descrLabel);
    descrRow->addWidget(edtDescription, 1);
    auto *gridLabel = new QLabel(QStringLiteral("Gebouwen"), group);
    gridLabel->setBuddy(dtBuildingGrid);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {rzBtnNew, rzBtnDel, rzBtnCopy, rzBtnWizard, rzBtnVeltaWizard})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(descrRow);
    groupLayout->addWidget(gridLabel);
    groupLayout->addWidget(dtBuildingGrid, 1);
    groupLayout->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);

    SetControls(this);
    FGebouwDescr = kNieuwGebouw;
    FGebouwAantal = 1;
    FDescrGridReadOnly = false;
    // Must follow the creation of the actions and their connections: it ends in UpdateCommands,
    // which looks up actCopy and actDel without a null check. It also writes the headings and
    // disables copy and delete for the empty grid.
    SetGridData({});
    frm_WijkScenario = this;
}

// Clears the global only while it still points here, so destroying an older form leaves a newer
// one registered.
Tfrm_WijkScenario::~Tfrm_WijkScenario()
{
    if (frm_WijkScenario == this)
        frm_WijkScenario = nullptr;
}

// The form owns the action, and the connection keeps its own copy of the callback, so a temporary
// may be passed. FActions is what makes the action findable by name.
QAction *Tfrm_WijkScenario::MakeAction(const char *name, const QString &caption, int tag,
                                       const std::function<void()> &run)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setData(tag);
    connect(action, &QAction::triggered, this, [run] { run(); });
    FActions.append(action);
    return action;
}

// Exact, case-sensitive search by object name; null when there is no such action.
QAction *Tfrm_WijkScenario::Action(const QString &name) const
{
    for (QAction *action : FActions)
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Holds until the next UpdateCommands, which sets the visibility again by whether OnVeltaWizard is
// assigned.
void Tfrm_WijkScenario::SetVeltaWizardVisible(bool value)
{
    rzBtnVeltaWizard->setVisible(value);
}

// An unassigned event counts as success. Only EVdException becomes a message and false; other
// exceptions pass through to the caller.
bool Tfrm_WijkScenario::Fire(const TNotifyEvent &event)
{
    if (!event)
        return true;
    try {
        event(this);
    } catch (const EVdException &e) {
        MessageDialogError(QStringLiteral("Foutmelding"), e.Message(), {QStringLiteral("OK")});
        return false;
    }
    return true;
}

// ---- Rows -----------------------------------------------------------------------------------------------

void Tfrm_WijkScenario::SetGridData(const TWijkGridDataArray &value)
{
    // Read before the grid is cleared and resized, since either may change the current row.
    const int previous = dtBuildingGrid->currentRow();
    FGridData = value;
    dtBuildingGrid->clearContents();
    dtBuildingGrid->SetRowCount(static_cast<int>(FGridData.size()) + 1);
    // clearContents wipes the heading row too, as it consists of ordinary cells, so the headings
    // are written again each time.
    dtBuildingGrid->SetCells(kColOmschrijving, 0, QStringLiteral("Omschrijving"));
    dtBuildingGrid->SetCells(kColAantal, 0, QStringLiteral("Aantal"));
    dtBuildingGrid->SetCells(kColCategorie, 0, QStringLiteral("Categorie"));
    for (int i = 0; i < FGridData.size(); ++i)
        ShowRow(i);
    // Keeps the selection near its old place. With grid row 3 selected and two rows left, clamp(2,
    // 0, 1) gives data row 1; with no selection, -1 becomes -2 and clamps to row 0. The empty
    // check is required because clamp needs an upper bound no lower than 0.
    if (!FGridData.isEmpty())
        SetActiveRow(std::clamp(previous - 1, 0, static_cast<int>(FGridData.size()) - 1));
    UpdateCommands();
    dtBuildingGrid->viewport()->update();
}

// Does no range check of its own; callers must pass a valid position in FGridData.
void Tfrm_WijkScenario::ShowRow(int dataRow)
{
    const TWijkGridData &row = FGridData.at(dataRow);
    dtBuildingGrid->SetCells(kColOmschrijving, dataRow + 1, row.Omschrijving);
    dtBuildingGrid->SetCells(kColAantal, dataRow + 1, QString::number(row.Aantal));
    dtBuildingGrid->SetCells(kColCategorie, dataRow + 1, row.Categorie);
}

int Tfrm_WijkScenario::GetActiveRow() const
{
    if (FCommitRow >= 0)
        return FCommitRow;
    // No selection gives -2 and the heading row gives -1; both are reported as -1.
    const int row = dtBuildingGrid->currentRow() - 1;
    return row >= 0 && row < FGridData.size() ? row : -1;
}

// A position outside the data is ignored and the selection stays. The current column is kept, or
// the description column is used when there is none.
void Tfrm_WijkScenario::SetActiveRow(int value)
{
    if (value < 0 || value >= FGridData.size())
        return;
    const int col = dtBuildingGrid->currentColumn() < 0 ? kColOmschrijving : dtBuildingGrid->currentColumn();
    dtBuildingGrid->setCurrentCell(value + 1, col);
}

// Assigning an event does not trigger this, so it has to run again after events are bound or the
// read-only state changes.
void Tfrm_WijkScenario::UpdateCommands()
{
    const bool rows = !FGridData.isEmpty() && !GetAlleenLezen();
    Action(QStringLiteral("actCopy"))->setEnabled(rows);
    Action(QStringLiteral("actDel"))->setEnabled(rows);
    rzBtnCopy->setEnabled(rows);
    rzBtnDel->setEnabled(rows);
    rzBtnWizard->setEnabled(static_cast<bool>(OnWizard) && !GetAlleenLezen());
    // No node offers the energy-company wizard; its button would do nothing.
    rzBtnVeltaWizard->setVisible(static_cast<bool>(OnVeltaWizard));
}

// Events are bound after construction, when the constructor's own UpdateCommands has already found
// them empty; showing the form brings the wizard buttons up to date.
void Tfrm_WijkScenario::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    UpdateCommands();
}

// Refuses a second commit while one is running, for example when a message box or an event handler
// makes another editor close, so FCommitRow keeps naming the first row.
bool Tfrm_WijkScenario::CommitCell(int col, int row, const QString &text)
{
    const int dataRow = row - 1;
    if (dataRow < 0 || dataRow >= FGridData.size() || FCommitRow >= 0)
        return false;
    // This reference points into FGridData, which a handler may replace through SetGridData, so it
    // must not be used after Fire.
    TWijkGridData &data = FGridData[dataRow];
    bool taken = true;
    // The events act on the building of the edited row, even when the selection has moved on already.
    FCommitRow = dataRow;
    if (col == kColOmschrijving) {
        const QString value = text.left(kMaxOmschrijving);
        // Trimming serves only this test; accepted text keeps its outer spaces. Unchanged text
        // counts as taken but raises no event.
        if (value.trimmed().isEmpty()) {
            taken = false;
            MessageDialogWarning(QStringLiteral("Foutmelding"), kGebouwOmschrijvingFout,
                                 {QStringLiteral("OK")});
        } else if (value != data.Omschrijving) {
            // Set before the event so that a handler can read the new text through GetGebouwDescr.
            FGebouwDescr = value;
            data.Omschrijving = value;
            Fire(OnGridDescriptionChanged);
        }
    } else if (col == kColAantal) {
        int value = 0;
        // " 12 " is read as 12, while "1001" and "2,5" are refused.
        if (!TryStrToInt(text.trimmed(), value) || value < kMinGebouwAantal || value > kMaxGebouwAantal) {
            taken = false;
            MessageDialogWarning(QStringLiteral("Foutmelding"), kGebouwAantalFout, {QStringLiteral("OK")});
        } else if (value != data.Aantal) {
            FGebouwAantal = value;
            data.Aantal = value;
            Fire(OnGridAantalChanged);
            // The pin is released before DataChanged, so code reacting to it sees the real
            // selection and can commit cells again.
            FCommitRow = -1;
            DataChanged();
        }
    } else {
        taken = false;
    }
    FCommitRow = -1;
    // The handler may have shortened the list, hence the check. An accepted value becomes visible
    // here, because the delegate did not write it.
    if (dataRow < FGridData.size())
        ShowRow(dataRow);
    return taken;
}

// ---- The new-building dialog ----------------------------------------------------------------------------

void Tfrm_WijkScenario::NewBuildingDialog()
{
    TfrmNewGebouw dialog(this);
    dialog.SetOmschrijving(kNieuwGebouw);
    dialog.SetCategory(ngWoningNieuw);
    dialog.SetAantal(1);
    if (dialog.ShowModal() != TfrmNewGebouw::mrOk)
        return;
    FGebouwDescr = dialog.GetOmschrijving().left(kMaxOmschrijving);
    FGebouwAantal = dialog.GetAantal();
    const TNotifyEvent *inserts[] = {&OnInsertWN, &OnInsertUN}; // by TNieuwGebouwCategorie
    const int category = dialog.GetCategory();
    if (category < ngWoningNieuw || category > ngUtiliteitNieuw)
        return;
    // Growth of the list is the only sign that a building was added. With 3 rows before and 4
    // after the refresh, the new one is data row 3; still 3 rows means stop.
    const qsizetype before = FGridData.size();
    if (!Fire(*inserts[category]))
        return;
    Fire(OnRefreshGridData);
    // Nothing was added (the kind is not offered here): no building of the grid is touched.
    if (FGridData.size() <= before)
        return;
    // Relies on the refresh placing the new building at the end of the list.
    const int last = static_cast<int>(FGridData.size()) - 1;
    SetActiveRow(last);
    // Pins the new row for both events, so GetActiveRow answers it even if a handler refreshes the
    // grid or moves the selection.
    FCommitRow = last;
    Fire(OnGridAantalChanged);
    Fire(OnGridDescriptionChanged);
    FCommitRow = -1;
    // The rows still hold what the first refresh delivered; this one fetches the values just
    // applied. The selection is set again afterwards because a refresh rebuilds the grid.
    Fire(OnRefreshGridData);
    SetActiveRow(last);
    // The count is part of the figures.
    DataChanged();
}
