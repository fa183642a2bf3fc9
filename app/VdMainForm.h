// VdMainForm.h
#pragma once

#include "core/VdTreeView.h"

#include <QAction>
#include <QElapsedTimer>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolBar;
class TDataNode;
class TLogAbleAction;
class TRootDataNode;
class TTolvernRecentFiles;

// What the command line asks of start-up: the product database to use ("/catalog" followed by a file
// that exists; the last valid one wins) and the project files to open, in command-line order.
struct TCommandLine {
    QString Catalog;
    QStringList Projects;
};
// args holds the parameters without the program itself.
TCommandLine ParseCommandLine(const QStringList &args);

// The application's main window: the design, reference and result trees on tabs at the left, the
// content pane at the right into which the selected node docks its form, the status bar with the credit
// figure, the toolbar, and a main menu whose Edit menu is rebuilt from the selected node's actions. It
// is the hub of the node-form protocol: the node being left reads its form back (and may refuse), its
// form closes, and the new node's form is shown.
class TMainForm final : public QMainWindow {
    Q_OBJECT
public:
    // Makes a new project: one empty neighbourhood under the project node.
    using TProjectFactory = std::function<std::unique_ptr<TRootDataNode>()>;

    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // ---- Start-up ----------------------------------------------------------------------------------
    void SetCommandLine(const TCommandLine &commandLine) { FCommandLine = commandLine; }
    void SetProjectFactory(TProjectFactory factory) { FProjectFactory = std::move(factory); }
    // The first activation: loads the catalogue, makes the first project and opens the projects of the
    // command line. Runs once; later calls do nothing.
    void FormActivate();
    // The catalogue the command line names, else the program folder's "NMD.sqlite".
    QString CatalogueFile() const;
    // Loads that catalogue. Raises the catalogue's error when it cannot be loaded.
    void LoadProductCatalogue();

    // ---- The project ---------------------------------------------------------------------------------
    TRootDataNode *Project() const { return FProject.get(); }
    TDataNode *ActiveDataNode() const { return FActiveDataNode; }
    // The folder of the project file, else the program's folder.
    QString ProjectDir() const;

    // Answers true when the user cancelled and the caller must stop.
    bool CheckSave();
    void CloseProject();
    void OpenProjectFile(const QString &fileName);
    void NewProject();
    void OpenProject();
    // Both answer whether the project was saved.
    bool SaveProject();
    bool SaveProjectAs();
    void ExportProject();
    void ShowHelp();
    // Shows the project in the design tree; by default the project counts as unmodified from here on.
    void ShowProjectInTree(bool takeSnapshot = true);
    void CollapseTree();

    // ---- Commands and menus --------------------------------------------------------------------------
    void UpdateMnuBewerken();
    void ActionListUpdate();
    void UpdateCaption();
    void UpdateSaveActions();
    void DeleteSelected();
    void DuplicateSelected();
    // Selects the tree node at an absolute index of the current tree (what a node asks after it
    // inserted, pasted or deleted nodes). An index beyond the tree raises the tree's index error.
    void SelectTreeNode(int absoluteIndex);
    // A building changed its calculation method: the NPR export follows the active building.
    void RekenMethEnergyChanged();

    // The status bar's two panes: the figure (left) and its label (right).
    void SetStatusTexts(const QString &figure, const QString &label);
    QString StatusFigure() const;
    QString StatusLabel() const;

    QTabWidget *TreeTabs() const { return FTabs; }
    TNodeTreeWidget *Tree(int index) const { return FTrees[index]; }
    TNodeTreeWidget *CurrentTree() const { return FCurrentTreeView; }
    QWidget *ContentPane() const { return FContents; }
    QAction *Action(const QString &name) const;
    QMenu *EditMenu() const { return FMnuBewerken; }
    QMenu *FileMenu() const { return FMnuBestand; }
    QMenu *TreePopupMenu() const { return FPopupMenu1; }
    TTolvernRecentFiles *RecentFiles() const { return FRecentFiles.get(); }

    // Decides whether the window may close: the active form must read back and the save question must
    // not be cancelled. Frees the project when it may.
    bool FormCloseQuery();

    // The save dialog's settings; the certificate command borrows and restores them.
    struct TSaveDialogSettings {
        QString Filter = QStringLiteral("Materialen-project (*.lumo)|*.lumo");
        QString DefaultExtension = QStringLiteral("lumo");
        QString Title = QStringLiteral("Project opslaan");
    };
    TSaveDialogSettings &SaveDialogSettings() { return FSaveDialog; }

    // The hooks of commands that other parts of the program supply (certificate, credit pop-up, results
    // export, catalogue browser, search and replace, wizard); without one the command does nothing.
    std::function<void()> OnPrintCertificate;
    std::function<void()> OnResultsLumo;
    std::function<void()> OnExportExcel;
    std::function<void()> OnCatalogus;
    std::function<void()> OnSearch;
    std::function<void()> OnSearchReplace;
    // Whether the active node lies in a new dwelling that uses NEN 5128, or a new utility building that
    // uses NEN 2916: the NPR export is enabled then. Without it the export stays off.
    std::function<bool(TDataNode *active)> ActiveUsesNprMethod;
    // Whether a product search can start from the node (a materials module or a building part).
    std::function<bool(TDataNode *node)> IsProductSearchNode;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A main command that a node's action can take over (cut, copy, paste, wizard).
    struct TTakeOver {
        QPointer<QAction> Command;
        QPointer<TLogAbleAction> Target;
        QString SpareText;
        QKeySequence SpareShortcut;
        QIcon SpareIcon;
    };

    // A new project from the factory. When that fails the message is shown; without an open project the
    // catalogue is let go and the project made without it, else null (the open one stays).
    std::unique_ptr<TRootDataNode> MakeProject();
    void CreateActions();
    void CreateMenus();
    void CreateLayout();
    QAction *AddAction(const QString &name, const QString &caption, const QString &shortcut,
                       std::function<void()> handler);

    void TreeCurrentChanged(TNodeTreeWidget *tree, QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void TreeChange(TNodeTreeWidget *tree, QTreeWidgetItem *current);
    void TreeItemRenamed(QTreeWidgetItem *item);
    void TreeNodeDeleted(TDataNode *node);
    void AttachTreeHandlers(bool attach);
    void TabChanging(int newIndex);
    void TabChanged(int newIndex);
    void BindProjectToTree(TNodeTreeWidget *tree);
    void CloseActiveForm();
    bool ActiveReadsForm();
    void TakeOver(TTakeOver &takeOver, TLogAbleAction *action);
    void Restore(TTakeOver &takeOver);
    void RunTakeOver(TTakeOver &takeOver, const std::function<void()> &own);
    void EditCut();
    void EditCopy();
    void EditPaste();
    bool IsNeighbourhoodAlone(TDataNode *node) const;
    // The notice of a first run that prepares the calculation for a catalogue: shown with the text,
    // painted again now and then while the preparation runs, closed with an empty text.
    void ShowCachePreparation(const QString &text);

    TCommandLine FCommandLine;
    TProjectFactory FProjectFactory;
    std::unique_ptr<TRootDataNode> FProject;
    TDataNode *FActiveDataNode = nullptr;
    TDataNode *FOldActiveDataNode = nullptr;
    TNodeTreeWidget *FCurrentTreeView = nullptr;
    int FCurrentTab = 0;
    bool FActivated = false;
    bool FHandlersAttached = true;
    QPointer<QProgressDialog> FCachePreparation;
    QElapsedTimer FCachePreparationPainted;
    bool FReverting = false;

    QTabWidget *FTabs = nullptr;
    TNodeTreeWidget *FTrees[3] = {nullptr, nullptr, nullptr};
    std::shared_ptr<ITreeviewStore> FTreeStates[3];
    QScrollArea *FSbxContents = nullptr;
    QWidget *FContents = nullptr;
    QLabel *FPnlStatusLeft = nullptr;
    QLabel *FPnlStatusRight = nullptr;
    QToolBar *FToolBar = nullptr;
    QMenu *FMnuBestand = nullptr;
    QMenu *FMnuBewerken = nullptr;
    QMenu *FPopupMenu1 = nullptr;
    QAction *FRecentSeparator = nullptr;

    TTakeOver FCut, FCopy, FPaste, FWizard;
    TSaveDialogSettings FSaveDialog;
    std::unique_ptr<TTolvernRecentFiles> FRecentFiles;
};

// The one main window while it lives; null before and after.
extern TMainForm *MainForm;
