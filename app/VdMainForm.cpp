// VdMainForm.cpp
#include "app/VdMainForm.h"

#include "app/VdAboutBox.h"
#include "app/VdFSearchReplace.h"
#include "app/VdInfoViewer.h"
#include "app/VdRecentFiles.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/NmdCatalog_UI.h"
#include "controls/BaseForm.h"
#include "controls/C_Edit.h"
#include "controls/C_Memo.h"
#include "controls/ComponentValidator.h"
#include "core/VdActions.h"
#include "core/VdChoiceLists.h"
#include "core/VdDataNode.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdImages.h"
#include "core/VdMessages.h"
#include "core/VdNodeClipboard.h"
#include "core/VdProgramIdentity.h"
#include "core/VdTreeWalker.h"
#include "model/Factory.h"
#include "model/Lumo_Calc.h"
#include "model/VdProject.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// Runs the main window: trees of the project's nodes on the left, the active node's form on the
// right, menus and toolbar around them. The catalogue is loaded and a first project made once the
// window shows. Selecting a tree item reads the old node's form back, closes it and shows the new
// node's form; FActiveDataNode records that node for the commands. Opening, saving and closing
// first read the active form back, so that typed values are in the project. Cut, copy, paste and
// the wizard can borrow the selected node's own action.
TMainForm *MainForm = nullptr;

namespace {

const QString kTitle = QStringLiteral("Ardeko stofwijzer");
const QString kNoBuildingSelected = QStringLiteral("Selecteer eerst een gebouw links in de boom");
// What a command says when a field of the shown form holds it up.
const QString kNotSaved = QStringLiteral("Het project is niet opgeslagen.");
const QString kNotOpened = QStringLiteral("Er is geen project geopend.");
const QString kNotClosed = QStringLiteral("Het programma is niet afgesloten.");
const QString kNewProjectFailed = QStringLiteral("Het nieuwe project kan niet worden gemaakt.");
const QString kWithoutCatalogue = QStringLiteral(
    "Met deze productcatalogus kan niet worden gerekend; het programma gaat verder zonder catalogus.");

bool ClipboardHoldsText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

// The order of the arguments is free. With /CATALOG x.sqlite a.lumo b.txt, and the files present,
// the catalogue is x.sqlite and the projects hold a.lumo; b.txt is ignored. A switch without an
// existing file after it leaves the catalogue as it was, and CatalogueFile() falls back to its
// default when none was given. With the switch given twice, the last existing file wins.
TCommandLine ParseCommandLine(const QStringList &args)
{
    TCommandLine result;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg.compare(QLatin1String("/catalog"), Qt::CaseInsensitive) == 0) {
            if (i + 1 < args.size() && QFileInfo::exists(args[i + 1]))
                result.Catalog = args[i + 1];
            continue;
        }
        if (QFileInfo(arg).suffix().toLower() == QLatin1String("lumo") && QFileInfo::exists(arg))
            result.Projects << arg;
    }
    return result;
}

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    // Set before anything else, since TInfoViewer reaches the window through this pointer.
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    // Busy until the first activation has loaded the catalogue and made the first project.
    BeginBusyCursor();
    // The order matters: the menus look up their actions by name, so the actions must exist first.
    CreateLayout();
    CreateActions();
    CreateMenus();

    // What start-up shows and hides: only the design tree, no NPR export, no help on the active node.
    Action(QStringLiteral("actBestPrint"))->setEnabled(false);
    Action(QStringLiteral("actResultsLUMO"))->setEnabled(true);
    FTabs->setTabVisible(1, false);
    FTabs->setTabVisible(2, false);
    Action(QStringLiteral("actExp2NPR"))->setVisible(false);
    Action(QStringLiteral("actExp2NPR"))->setEnabled(false);
    Action(QStringLiteral("actCertavo"))->setVisible(false);
    Action(QStringLiteral("actCertavo"))->setEnabled(false);
    Action(QStringLiteral("actHelp"))->setEnabled(false);
    // Searching needs a materials module or a building part; selecting one enables it.
    Action(QStringLiteral("actSearch"))->setEnabled(false);
    Action(QStringLiteral("actSearchReplace"))->setEnabled(false);

    for (int i = 0; i < 3; ++i)
        FTreeStates[i] = SaveTreeViewState(FTrees[i]);
    FCurrentTreeView = FTrees[0];

    FRecentFiles = std::make_unique<TTolvernRecentFiles>();
    FRecentFiles->SetApplication(ProgramBaseName());
    FRecentFiles->Load();
    // A click on a recent file goes through the same two checks as OpenProject: the active form
    // must read back, and the save question must not end in staying.
    FRecentFiles->BindMenu(FMnuBestand, FRecentSeparator, [this](const QString &file) {
        RunGuarded([&] {
            if (!ActiveReadsForm(kNotOpened) || CheckSave())
                return;
            OpenProjectFile(file);
        });
    });

    // MakeProject may call this twice: once with the catalogue and, if that fails at start-up,
    // once without.
    FProjectFactory = []() -> std::unique_ptr<TRootDataNode> {
        TFactory::Register();
        return TFactory::CreateProject();
    };
    OnCatalogus = [] {
        TnmdProduct *product = nullptr;
        SelectCatalogueProduct(QString(), product); // looking only: the pick is not used
    };
    OnSearch = [this] { ExecuteSearchReplace(FActiveDataNode, false, this); };
    OnSearchReplace = [this] { ExecuteSearchReplace(FActiveDataNode, true, this); };
    SetCacheProgress([this](const QString &text) { ShowCachePreparation(text); });
    IsProductSearchNode = [](TDataNode *node) { return CanSearchMaterials(node); };
    // Called for its side effect: the first call makes the viewer and registers it.
    TInfoViewer::GetInstance();
    // This handler and the ones for progress and selection capture the window, so the destructor
    // clears them.
    SetTreeNodeDeletionHandler([this](TDataNode *node) { TreeNodeDeleted(node); });
    // Nodes post the selection they want after a paste or a delete; the window carries it out.
    SetSelectTreeNodeHandler(
        [this](int absoluteIndex) { RunGuarded([&] { SelectTreeNode(absoluteIndex); }); });

    // The platform's idle update of the edit commands.
    auto *idle = new QTimer(this);
    idle->setInterval(250);
    connect(idle, &QTimer::timeout, this, [this] { RunGuarded([this] { ActionListUpdate(); }); });
    idle->start();
    UpdateCaption();
}

TMainForm::~TMainForm()
{
    if (FRecentFiles)
        FRecentFiles->Save();
    // Taking the project apart changes the trees, so their selection handler goes off first. The
    // form closes while its node still exists, and the catalogue's UI goes before the catalogue,
    // to which it was given a reference.
    AttachTreeHandlers(false);
    CloseActiveForm();
    FProject.reset();
    NmdCatalogueUI.reset();
    NmdCatalogue.reset();
    SetInfoViewer(nullptr);
    SetTreeNodeDeletionHandler(nullptr);
    SetSelectTreeNodeHandler(nullptr);
    SetCacheProgress({});
    delete FCachePreparation;
    if (MainForm == this)
        MainForm = nullptr;
    // FormActivate ends the hourglass that the constructor began; a window that was never
    // activated has to do it here, to keep begin and end in balance.
    if (!FActivated)
        EndBusyCursor();
}

// The first text opens the dialog, later ones change its label, and an empty text takes it down.
// Texts that come within 100 ms of the last painted one are dropped: of calls at 0, 40 and 120 ms,
// the one at 40 is not shown.
void TMainForm::ShowCachePreparation(const QString &text)
{
    if (text.isEmpty()) {
        delete FCachePreparation;
        return;
    }
    if (!FCachePreparation) {
        // No range: a bar that shows the work goes on; no cancel button, the preparation cannot stop.
        FCachePreparation = new QProgressDialog(text, QString(), 0, 0, this);
        FCachePreparation->setObjectName(QStringLiteral("CachePreparation"));
        FCachePreparation->setWindowTitle(windowTitle());
        FCachePreparation->setWindowModality(Qt::ApplicationModal);
        FCachePreparation->setMinimumDuration(0);
        FCachePreparation->show();
    } else if (FCachePreparationPainted.isValid() && FCachePreparationPainted.elapsed() < 100) {
        return;
    }
    FCachePreparation->setLabelText(text);
    FCachePreparationPainted.start();
    // Paint only: nothing the user does may start another command in the middle of the preparation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TMainForm::CreateLayout()
{
    resize(992, 735);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("pnlResize"));
    splitter->setChildrenCollapsible(false);

    auto *outline = new QWidget(splitter);
    outline->setObjectName(QStringLiteral("pnlOutline"));
    auto *outlineLayout = new QVBoxLayout(outline);
    outlineLayout->setContentsMargins(0, 0, 0, 0);
    FTabs = new QTabWidget(outline);
    FTabs->setObjectName(QStringLiteral("rzPgCntrlTreeViews"));
    outlineLayout->addWidget(FTabs);

    FPopupMenu1 = new QMenu(this);
    FPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ShowShortCutsIn(FPopupMenu1);
    const char *names[] = {"TreeOntwerp", "TreeReferentie", "TreeResultaat"};
    const char *captions[] = {"Ontwerp", "Referentie", "Resultaat"};
    for (int i = 0; i < 3; ++i) {
        auto *tree = new TNodeTreeWidget(FTabs);
        tree->setObjectName(QString::fromLatin1(names[i]));
        tree->setHeaderHidden(true);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Only the tree of the current tab is enabled; TabChanging hands this on.
        tree->setEnabled(i == 0);
        connect(tree, &QTreeWidget::currentItemChanged, this,
                [this, tree](QTreeWidgetItem *current, QTreeWidgetItem *previous) {
                    // The signal stays connected all the time; this flag decides whether it
                    // counts. It is off while the program itself refills a tree or takes a project
                    // apart.
                    if (FHandlersAttached)
                        RunGuarded([&] { TreeCurrentChanged(tree, current, previous); });
                });
        // Not held back by FHandlersAttached: TreeItemRenamed sorts out for itself which changes
        // are a person's renaming.
        connect(tree, &QTreeWidget::itemChanged, this,
                [this](QTreeWidgetItem *item, int) { RunGuarded([&] { TreeItemRenamed(item); }); });
        connect(tree, &QWidget::customContextMenuRequested, this, [this, tree](const QPoint &pos) {
            if (!FPopupMenu1->isEmpty())
                FPopupMenu1->popup(tree->viewport()->mapToGlobal(pos));
        });
        tree->OnDeletion = [this](TDataNode *node) { TreeNodeDeleted(node); };
        FTrees[i] = tree;
        FTabs->addTab(tree, QString::fromLatin1(captions[i]));
    }
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // A tab that FCurrentTab already names needs no change-over; running it again would close
        // the form and refill the tree in use.
        if (index == FCurrentTab)
            return;
        RunGuarded([&] {
            TabChanging(index);
            TabChanged(index);
        });
    });

    FSbxContents = new QScrollArea(splitter);
    FSbxContents->setObjectName(QStringLiteral("sbxContents"));
    FSbxContents->setWidgetResizable(true);
    FContents = new QWidget;
    FContents->setObjectName(QStringLiteral("sbxContentsPane"));
    auto *contentLayout = new QVBoxLayout(FContents);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    FSbxContents->setWidget(FContents);
    splitter->addWidget(outline);
    splitter->addWidget(FSbxContents);
    splitter->setStretchFactor(1, 1);
    // 260 and 732 add up to the window's default width of 992; with the stretch factor above,
    // widening the window benefits the contents pane.
    splitter->setSizes({260, 732});
    setCentralWidget(splitter);

    FPnlStatusLeft = new QLabel(QStringLiteral("--"), this);
    FPnlStatusLeft->setObjectName(QStringLiteral("pnlStatusLeft"));
    FPnlStatusLeft->setFixedWidth(106);
    FPnlStatusLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FPnlStatusRight = new QLabel(QStringLiteral("--"), this);
    FPnlStatusRight->setObjectName(QStringLiteral("pnlStatusRight"));
    QFont bold = FPnlStatusLeft->font();
    bold.setBold(true);
    FPnlStatusLeft->setFont(bold);
    FPnlStatusRight->setFont(bold);
    statusBar()->addWidget(FPnlStatusLeft);
    statusBar()->addWidget(FPnlStatusRight, 1);
}

// The name is the key by which Action() finds the command again, and the window owns it. An empty
// handler leaves the command unconnected, so triggering it does nothing by itself.
QAction *TMainForm::AddAction(const QString &name, const QString &caption, const QString &shortcut,
                              std::function<void()> handler)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    // A command is where a person's click enters the program: its failure stops here.
    if (handler)
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { RunGuarded(handler); });
    return action;
}

// The commands that call one of the window's On functions test it at the moment of the click, so
// it can be bound after the window is made; until then the command does nothing.
void TMainForm::CreateActions()
{
    AddAction(QStringLiteral("actBestNew"), QStringLiteral("&Nieuw"), QStringLiteral("Ctrl+N"),
              [this] { NewProject(); });
    AddAction(QStringLiteral("actBestOpen"), QStringLiteral("&Openen..."), QStringLiteral("Ctrl+O"),
              [this] { OpenProject(); });
    AddAction(QStringLiteral("actBestSave"), QStringLiteral("Op&slaan"), QStringLiteral("Ctrl+S"),
              [this] { SaveProject(); });
    AddAction(QStringLiteral("actBestSaveAs"), QStringLiteral("Opslaan &als..."), QString(),
              [this] { SaveProjectAs(); });
    AddAction(QStringLiteral("actExpProject"), QStringLiteral("Exporteer project"), QString(),
              [this] { ExportProject(); });
    AddAction(QStringLiteral("actBestPrint"), QStringLiteral("Af&drukken..."), QStringLiteral("Ctrl+P"),
              [this] {
                  if (OnPrintCertificate)
                      OnPrintCertificate();
              });
    QAction *lumo = AddAction(QStringLiteral("actResultsLUMO"), QStringLiteral("Resultaten LUMO CERTAVO"),
                              QString(), [this] {
                                  if (OnResultsLumo)
                                      OnResultsLumo();
                              });
    lumo->setToolTip(QStringLiteral("Resultaten LUMO"));
    AddAction(QStringLiteral("actExpExcel"), QStringLiteral("Exporteren resultaten naar &Excel"), QString(),
              [this] {
                  if (OnExportExcel)
                      OnExportExcel();
              });
    AddAction(QStringLiteral("actBestExit"), QStringLiteral("A&fsluiten"), QString(), [this] { close(); });
    // Cut, copy, paste and the wizard are kept in a TTakeOver, because a selected node can lend
    // them its own action. RunTakeOver then decides at each click between the node's action and
    // the window's.
    FCut.Command = AddAction(QStringLiteral("actBewCut"), QStringLiteral("K&nippen"),
                             QStringLiteral("Ctrl+X"), [this] { RunTakeOver(FCut, [this] { EditCut(); }); });
    FCopy.Command =
        AddAction(QStringLiteral("actBewCopy"), QStringLiteral("&Kopieren"), QStringLiteral("Ctrl+C"),
                  [this] { RunTakeOver(FCopy, [this] { EditCopy(); }); });
    FPaste.Command =
        AddAction(QStringLiteral("actBewPast"), QStringLiteral("&Plakken"), QStringLiteral("Ctrl+V"),
                  [this] { RunTakeOver(FPaste, [this] { EditPaste(); }); });
    AddAction(QStringLiteral("actBewDelete"), QStringLiteral("&Wissen"), QStringLiteral("Ctrl+Del"),
              [this] { DeleteSelected(); });
    AddAction(QStringLiteral("actBewDuplicate"), QStringLiteral("&Dupliceren"), QString(),
              [this] { DuplicateSelected(); });
    AddAction(QStringLiteral("actCatalogus"), QStringLiteral("&Catalogus"), QString(), [this] {
        if (OnCatalogus)
            OnCatalogus();
    });
    // The wizard has no work of its own: the empty function makes it idle until a node's action
    // takes it over.
    FWizard.Command = AddAction(QStringLiteral("actWizard"), QStringLiteral("Gebouwwizard"), QString(),
                                [this] { RunTakeOver(FWizard, {}); });
    AddAction(QStringLiteral("actSearch"), QStringLiteral("&Zoek product"), QStringLiteral("Ctrl+F"), [this] {
        if (OnSearch)
            OnSearch();
    });
    AddAction(QStringLiteral("actSearchReplace"), QStringLiteral("Zoe&k&&vervang product "),
              QStringLiteral("Ctrl+R"), [this] {
                  if (OnSearchReplace)
                      OnSearchReplace();
              });
    AddAction(QStringLiteral("actCollapsTree"), QStringLiteral("Alle gebouwen inklappen"), QString(),
              [this] { CollapseTree(); });
    AddAction(QStringLiteral("actHelp"), QStringLiteral("&Help"), QStringLiteral("F1"),
              [this] { ShowHelp(); });
    AddAction(QStringLiteral("actHelpInfo"), QStringLiteral("&Info ..."), QString(),
              [this] { ShowAboutBox(this); });
    AddAction(QStringLiteral("actExp2NPR"), QStringLiteral("Exporteer naar NPR"), QString(), {});
    AddAction(QStringLiteral("actCertavo"), QStringLiteral("CERTAVO-NL tool"), QString(), {});
    AddAction(QStringLiteral("actBestProjProps"), QStringLiteral("&Projectgegevens..."), QString(), {});
    AddAction(QStringLiteral("actBewInsertInTree"), QStringLiteral("Regel toevoegen"),
              QStringLiteral("Ctrl+Ins"), {});
    AddAction(QStringLiteral("actBewPasteSpecial"), QStringLiteral("Plakken &speciaal"), QString(), {});
    AddAction(QStringLiteral("actExpTXT"), QStringLiteral("Exporteren als &tekst"), QString(), {});
    AddAction(QStringLiteral("actBewerken"), QStringLiteral("Bewerken"), QString(), {});
    AddAction(QStringLiteral("actKiesGebCatalog"), QStringLiteral("Kies gebouwcatalogus"), QString(), {});

    // The commands' own pictures; a command that takes over a node's action shows the action's.
    const struct {
        const char *Name;
        TImageMeaning Image;
    } images[] = {{"actBestNew", TImageMeaning::New},   {"actBestOpen", TImageMeaning::Open},
                  {"actBestSave", TImageMeaning::Save}, {"actBestPrint", TImageMeaning::Print},
                  {"actBewCut", TImageMeaning::Cut},    {"actBewCopy", TImageMeaning::Copy},
                  {"actBewPast", TImageMeaning::Paste}, {"actBewDelete", TImageMeaning::Delete},
                  {"actWizard", TImageMeaning::Wizard}, {"actSearch", TImageMeaning::Search},
                  {"actHelp", TImageMeaning::Help}};
    // The names must match those given to AddAction, since Action() answers null for an unknown
    // name and the result is used unchecked.
    for (const auto &image : images)
        Action(QString::fromLatin1(image.Name))->setIcon(MeaningImage(image.Image));

    // The spare pictures are kept once the toolbar has given every command one.
    for (TTakeOver *takeOver : {&FCut, &FCopy, &FPaste, &FWizard}) {
        // Restore puts these back after a node's action has replaced them, so they are read before
        // a take-over can happen. The pictures follow in CreateMenus.
        takeOver->SpareText = takeOver->Command->text();
        takeOver->SpareShortcut = takeOver->Command->shortcut();
    }
}

void TMainForm::CreateMenus()
{
    QMenuBar *bar = menuBar();
    FMnuBestand = bar->addMenu(QStringLiteral("&Bestand"));
    FMnuBestand->setObjectName(QStringLiteral("mnuBestand"));
    FMnuBestand->addAction(Action(QStringLiteral("actBestNew")));
    FMnuBestand->addAction(Action(QStringLiteral("actBestOpen")));
    FMnuBestand->addAction(Action(QStringLiteral("actBestSave")));
    FMnuBestand->addAction(Action(QStringLiteral("actBestSaveAs")));
    QMenu *export_ = FMnuBestand->addMenu(QStringLiteral("Exporteren"));
    export_->addAction(Action(QStringLiteral("actExpProject")));
    export_->addAction(Action(QStringLiteral("actExpExcel")));
    export_->addAction(Action(QStringLiteral("actExp2NPR")));
    FMnuBestand->addSeparator();
    FMnuBestand->addAction(Action(QStringLiteral("actResultsLUMO")));
    FMnuBestand->addAction(Action(QStringLiteral("actBestPrint")));
    FMnuBestand->addSeparator();
    FRecentSeparator = FMnuBestand->addSeparator();
    FMnuBestand->addAction(Action(QStringLiteral("actBestExit")));

    FMnuBewerken = bar->addMenu(QStringLiteral("Be&werken"));
    FMnuBewerken->setObjectName(QStringLiteral("mnuBewerken"));
    ShowShortCutsIn(FMnuBewerken);
    QMenu *products = bar->addMenu(QStringLiteral("&Productcatalogus"));
    products->addAction(Action(QStringLiteral("actCatalogus")));
    products->addAction(QStringLiteral("&Onderhoud"));
    QMenu *buildings = bar->addMenu(QStringLiteral("&Gebouwcatalogus"));
    buildings->addAction(QStringLiteral("&Catalogus"));
    buildings->addAction(QStringLiteral("&Onderhoud"));
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(Action(QStringLiteral("actHelp")));
    help->addAction(Action(QStringLiteral("actHelpInfo")));

    FToolBar = addToolBar(QStringLiteral("Werkbalk"));
    FToolBar->setObjectName(QStringLiteral("ToolBar1"));
    FToolBar->setMovable(false);
    // Small pictures with the caption under them: a command without a picture still reads as one.
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    FToolBar->setIconSize(QSize(iconSize, iconSize));
    // The toolbar shows short captions, so that every button fits beside the others at the window's
    // default size; the full caption is the button's tip. A command that takes over a node's action
    // keeps its toolbar caption, so the button never changes its width under the person's hand.
    const struct {
        const char *Name;
        const char *Caption;
    } buttons[] = {{"actBestNew", "Nieuw"},
                   {"actBestOpen", "Openen"},
                   {"actBestSave", "Opslaan"},
                   {"actBewCut", "Knippen"},
                   {"actBewCopy", "Kopiëren"},
                   {"actBewPast", "Plakken"},
                   {"actHelp", "Help"},
                   {"actCatalogus", "Catalogus"},
                   {"actWizard", "Wizard"},
                   {"actExpExcel", "Excel"},
                   {"actSearchReplace", "Vervangen"},
                   {"actSearch", "Zoeken"},
                   {"actCollapsTree", "Inklappen"},
                   {"actBestPrint", "Afdrukken"},
                   {"actExp2NPR", "NPR"},
                   {"actResultsLUMO", "LUMO"}};
    for (const auto &button : buttons) {
        QAction *action = Action(QString::fromLatin1(button.Name));
        action->setIconText(QString::fromUtf8(button.Caption));
        FToolBar->addAction(action);
    }
    FToolBar->addAction(Action(QStringLiteral("actCertavo")));
    // A caption under no picture would stand higher than the others: a command without a picture of its
    // own gets a blank one on the toolbar, which is also what it gets back after a take-over.
    QPixmap blank(FToolBar->iconSize());
    blank.fill(Qt::transparent);
    for (QAction *action : FToolBar->actions())
        if (action->icon().isNull())
            action->setIcon(QIcon(blank));
    for (TTakeOver *takeOver : {&FCut, &FCopy, &FPaste, &FWizard})
        takeOver->SpareIcon = takeOver->Command->icon();
    // Shortcuts of actions that are in no visible menu still work while the window is active.
    addActions(findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly));
    UpdateMnuBewerken();
}

QAction *TMainForm::Action(const QString &name) const
{
    // Looks only at the window's direct children, so an action of the same name owned by a menu is
    // not found.
    return findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

// ---- Start-up ------------------------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Posted instead of called, so the work starts from the event loop once the show event is
    // done. Two show events may each post a call; FActivated lets only the first through.
    if (!FActivated)
        QTimer::singleShot(0, this, [this] { RunGuarded([this] { FormActivate(); }); });
}

QString TMainForm::CatalogueFile() const
{
    return FCommandLine.Catalog.isEmpty() ? QDir(GetProgramDir()).filePath(QStringLiteral("NMD.sqlite"))
                                          : FCommandLine.Catalog;
}

// Loads into a local first: if Load throws, both global pointers stay null and no half-loaded
// catalogue is left in use. The UI is dropped before the catalogue and made after it, since it is
// built on a reference to it.
void TMainForm::LoadProductCatalogue()
{
    NmdCatalogueUI.reset();
    NmdCatalogue.reset();
    auto catalogue = std::make_unique<TnmdCatalogus>(CatalogueFile());
    catalogue->Load();
    NmdCatalogue = std::move(catalogue);
    NmdCatalogueUI = std::make_unique<TnmdCatalogus_UI>(*NmdCatalogue, this);
}

void TMainForm::FormActivate()
{
    if (FActivated)
        return;
    // Set before the work, because OpenProjectFile handles events, which could bring a second call
    // here.
    FActivated = true;
    // The hourglass of the window's creation ends here, also when something below fails.
    struct TEndBusy {
        ~TEndBusy() { EndBusyCursor(); }
    } endBusy;
    // A catalogue that fails to load is only reported; NewProject below still runs and gives the
    // person a project to work in.
    try {
        LoadProductCatalogue();
    } catch (const ENmdCatalogusError &) {
        // The catalogue's own messages carry their lead line.
        ShowCurrentFailure(QString());
    } catch (...) {
        ShowCurrentFailure(kLeadCatalogueUnusable.arg(QDir::toNativeSeparators(CatalogueFile())));
    }
    NewProject();
    // Without a catalogue (none loaded, or the first project could not use it) nothing is opened.
    if (NmdCatalogue)
        for (const QString &file : std::as_const(FCommandLine.Projects))
            OpenProjectFile(file);
}

// ---- Project commands -----------------------------------------------------------------------------------

QString TMainForm::ProjectDir() const
{
    if (FProject && !FProject->GetFilename().isEmpty())
        return QFileInfo(FProject->GetFilename()).absolutePath();
    return GetProgramDir();
}

// Answers true when the caller must stop. No project or no changes gives false without a question.
// "Nee" (1) gives false, "Annuleren" (2) gives true, and "Ja" (0) gives false after a successful
// save and true after a failed one.
bool TMainForm::CheckSave()
{
    if (!FProject || !FProject->IsModified())
        return false;
    const int answer = MessageDialogQuestion(
        QString(), QStringLiteral("Wilt u het huidige project eerst opslaan?"),
        {QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("Annuleren")}, 0, 0, 2);
    // "Ja" goes on only when the project was really saved: a failed or cancelled save must not lose it.
    if (answer == 0)
        return !SaveProject();
    return answer != 1;
}

void TMainForm::CloseProject()
{
    // The form goes while its node is still alive, and both node pointers are emptied before the
    // project is destroyed. The handlers are off meanwhile, so vanishing tree items cannot select
    // a node that is being freed.
    CloseActiveForm();
    FActiveDataNode = nullptr;
    FOldActiveDataNode = nullptr;
    AttachTreeHandlers(false);
    FProject.reset();
    AttachTreeHandlers(true);
}

// Tries the factory with the catalogue in place. If that fails with a project open, null tells
// NewProject to leave things alone; without one, the catalogue is dropped and the factory gets a
// second try, whose failure passes on to the caller.
std::unique_ptr<TRootDataNode> TMainForm::MakeProject()
{
    try {
        return FProjectFactory();
    } catch (...) {
        if (FProject) {
            // The open project stays as it was.
            ShowCurrentFailure(kNewProjectFailed);
            return nullptr;
        }
        ShowCurrentFailure(kWithoutCatalogue);
    }
    // There is always a project: without a catalogue it still takes input, with every effect 0.
    NmdCatalogueUI.reset();
    NmdCatalogue.reset();
    return FProjectFactory();
}

void TMainForm::NewProject()
{
    if (FProject && CheckSave())
        return;
    // The new project is made before the old one goes, so a failure leaves the old one open.
    std::unique_ptr<TRootDataNode> project = MakeProject();
    if (!project)
        return;
    CloseProject();
    FProject = std::move(project);
    ShowProjectInTree();
    UpdateSaveActions();
    UpdateMnuBewerken();
    CloseActiveForm();
    ShowProjectInTree();
}

void TMainForm::OpenProject()
{
    // The form is read before the save question, so that values typed but not yet taken over are
    // in the project when it is checked for changes.
    if (!ActiveReadsForm(kNotOpened) || CheckSave())
        return;
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::OpenFile;
    request.Directory = ProjectDir();
    request.Filter = kTitle + QStringLiteral("-project (*.lumo)|*.lumo");
    request.Title = QStringLiteral("Project openen");
    request.DefaultExtension = QStringLiteral("lumo");
    const QString file = AskOpenFileName(request);
    if (!file.isEmpty())
        OpenProjectFile(file);
}

// Loads the file into the project object that is already open instead of making a new one, so the
// outcome decides what is shown afterwards. An exception while loading ends in RunGuarded and
// leaves loaded at false.
void TMainForm::OpenProjectFile(const QString &fileName)
{
    QCoreApplication::processEvents();
    CloseActiveForm();
    FActiveDataNode = nullptr;
    AttachTreeHandlers(false);
    // A file that cannot be opened at all leaves the open project as it was, with its changes still to be
    // saved.
    const bool untouched = !ProjectFileRefusal(fileName).isEmpty();
    bool loaded = false;
    RunGuarded([&] { loaded = FProject->LoadFromFile(fileName); });
    if (loaded) {
        FRecentFiles->AddFile(FProject->GetFilename().isEmpty() ? fileName : FProject->GetFilename());
        FRecentFiles->UpdateRecentFiles();
        UpdateSaveActions();
    }
    AttachTreeHandlers(true);
    if (!loaded)
        FProject->ShowForm(FContents);
    // StoreData is skipped in one case only: the file was refused beforehand and nothing was
    // loaded. The earlier snapshot then stays, and CheckSave still sees the open project's
    // changes. After a load, or one that failed halfway, a new snapshot is taken.
    ShowProjectInTree(!(untouched && !loaded));
    // Without a product catalogue there is nothing to calculate with.
    if (NmdCatalogue)
        FProject->CalculateAll();
}

bool TMainForm::SaveProject()
{
    if (!ActiveReadsForm(kNotSaved) || !FProject)
        return false;
    // A project without a file name has nowhere to go yet; SaveProjectAs asks for one and its
    // answer becomes this one's.
    if (FProject->GetFilename().isEmpty())
        return SaveProjectAs();
    bool saved = false;
    // An exception ends in RunGuarded and saved keeps its false, which CheckSave relies on to keep
    // the project.
    RunGuarded([&] { saved = FProject->SaveToFile(QString()); });
    // Only a file that was really written is offered again.
    FRecentFiles->AddFileIfSucceeded(FProject->GetFilename(), saved);
    FRecentFiles->UpdateRecentFiles();
    return saved;
}

// Answers true only when a file was written; a refused form, a cancelled dialog and a failed write
// all give false. The recent files and the caption follow the new name only after success.
bool TMainForm::SaveProjectAs()
{
    if (!ActiveReadsForm(kNotSaved) || !FProject)
        return false;
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::SaveFile;
    request.Directory = ProjectDir();
    request.FileName = QFileInfo(FProject->GetFilename()).fileName();
    request.Filter = FSaveDialog.Filter;
    request.DefaultExtension = FSaveDialog.DefaultExtension;
    request.Title = FSaveDialog.Title;
    const QString file = AskSaveFileName(request);
    if (file.isEmpty())
        return false;
    bool saved = false;
    RunGuarded([&] { saved = FProject->SaveToFile(file); });
    if (!saved)
        return false;
    FProject->FillForm();
    FRecentFiles->AddFile(file);
    FRecentFiles->UpdateRecentFiles();
    UpdateCaption();
    return true;
}

void TMainForm::ExportProject()
{
    // The export writes the same project file as Save as.
    SaveProjectAs();
}

void TMainForm::ShowHelp()
{
    ShowHelpContext(FActiveDataNode ? FActiveDataNode->GetHelpContext() : 1000);
}

// On true the project is already gone, so the window has to close after it. The checks that can
// say no come first; only then are form, pointer and project taken down, in that order.
bool TMainForm::FormCloseQuery()
{
    if (!ActiveReadsForm(kNotClosed))
        return false;
    if (CheckSave())
        return false;
    AttachTreeHandlers(false);
    CloseActiveForm();
    FActiveDataNode = nullptr;
    FProject.reset();
    return true;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // An error while closing keeps the window open: closing anyway could lose an unsaved project.
    bool mayClose = false;
    RunGuarded([&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// ---- Trees ----------------------------------------------------------------------------------------------

void TMainForm::AttachTreeHandlers(bool attach)
{
    FHandlersAttached = attach;
}

// FActiveDataNode keeps its value; callers that destroy the node must empty it themselves.
void TMainForm::CloseActiveForm()
{
    if (FActiveDataNode)
        FActiveDataNode->CloseForm();
}

bool TMainForm::ActiveReadsForm(const QString &refusal)
{
    if (!FActiveDataNode)
        return true;
    // Forgotten first, so a field found afterwards was refused by this reading and not by an
    // earlier one.
    ComponentValidator().ForgetLastInvalid();
    if (FActiveDataNode->ReadForm())
        return true;
    // A field that failed its check holds the command up: say which field and why. A node that refused
    // for a reason of its own has said so already.
    QWidget *field = ComponentValidator().LastInvalidControl();
    if (!refusal.isEmpty() && field)
        TellInvalidField(refusal, field, ComponentValidator().LastInvalidMessage());
    return false;
}

void TMainForm::BindProjectToTree(TNodeTreeWidget *tree)
{
    if (!FProject)
        return;
    // The earlier state is put back at the end, so a call from within a stretch with the handlers
    // off does not switch them on.
    const bool attached = FHandlersAttached;
    AttachTreeHandlers(false);
    FProject->SetTreeView(tree);
    FProject->FillTreeView(tree);
    AttachTreeHandlers(attached);
}

void TMainForm::TreeCurrentChanged(TNodeTreeWidget *tree, QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (FReverting)
        return;
    // The node being left reads its form back; when it refuses, the selection stays where it was.
    if (FActiveDataNode && current != previous && !FActiveDataNode->ReadForm()) {
        // setCurrentItem raises the same signal again; the flag makes that inner call return at
        // once, or the refused form would be read a second time.
        FReverting = true;
        tree->setCurrentItem(previous);
        FReverting = false;
        return;
    }
    TreeChange(tree, current);
}

// Makes the item's node the active one: the old form closes, the node is recorded and its form is
// shown. It does not read the old form back; for a selection made in the tree, TreeCurrentChanged
// has done that.
void TMainForm::TreeChange(TNodeTreeWidget *tree, QTreeWidgetItem *current)
{
    auto *item = dynamic_cast<TNodeTreeItem *>(current);
    TDataNode *node = item ? item->DataNode() : nullptr;
    if (node) {
        CloseActiveForm();
        FActiveDataNode = node;
        const bool canRename = node->GetCanChangeDescription();
        // Only a node whose description may change can be renamed in the tree, by the edit key or
        // a click on the selected item. The item's own editable flag is set to match.
        tree->setEditTriggers(canRename
                                  ? QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                                  : QAbstractItemView::NoEditTriggers);
        {
            // Changing the flags raises itemChanged, which would reach TreeItemRenamed as if the
            // person had renamed the item.
            const QSignalBlocker blocker(tree);
            current->setFlags(canRename ? current->flags() | Qt::ItemIsEditable
                                        : current->flags() & ~Qt::ItemIsEditable);
        }
        node->ShowForm(FContents);
    }
    UpdateMnuBewerken();
}

void TMainForm::TreeItemRenamed(QTreeWidgetItem *item)
{
    auto *nodeItem = dynamic_cast<TNodeTreeItem *>(item);
    TDataNode *node = nodeItem ? nodeItem->DataNode() : nullptr;
    // Changes of other items, and of nodes with a fixed description, are ignored: texts the
    // program itself sets arrive by the same signal.
    if (!node || node != FActiveDataNode || !node->GetCanChangeDescription())
        return;
    if (item->text(0) != node->GetDescription())
        node->DescriptionChanged(nullptr);
}

// Without this FActiveDataNode would go on pointing at a deleted node, and the next selection
// would ask it to read its form.
void TMainForm::TreeNodeDeleted(TDataNode *node)
{
    if (node && node == FActiveDataNode) {
        node->CloseForm();
        FActiveDataNode = nullptr;
    }
}

// FCurrentTab still names the tab being left, although the tab widget has already switched. From
// tab 0 to tab 2, the state of tree 0 is saved, the active form closed and its node kept, and tree
// 0 is disabled; then tree 2 is enabled, filled from the project and put back in its own saved
// state.
void TMainForm::TabChanging(int newIndex)
{
    FCurrentTreeView = FTrees[FCurrentTab];
    FTreeStates[FCurrentTab]->SaveState();
    auto *item = dynamic_cast<TNodeTreeItem *>(FCurrentTreeView->currentItem());
    if (item && item->DataNode() && FActiveDataNode) {
        FActiveDataNode->CloseForm();
        // Kept for TabChanged, which looks for this node's counterpart in the new tree.
        FOldActiveDataNode = FActiveDataNode;
    }
    FCurrentTreeView->setEnabled(false);
    FCurrentTab = newIndex;
    FCurrentTreeView = FTrees[newIndex];
    FCurrentTreeView->setEnabled(true);
    BindProjectToTree(FCurrentTreeView);
    FTreeStates[newIndex]->RestoreState(rmColNewExpEmpty);
}

// The tab index picks the counterpart of the node that was left: 0 asks for GetOntwBrother, 1 for
// GetRefBrother and 2 for GetResBrother. If there is none, or it has no tree item, the selection
// stays as it is.
void TMainForm::TabChanged(int newIndex)
{
    if (!FOldActiveDataNode)
        return;
    TDataNode *counterpart = newIndex == 0   ? FOldActiveDataNode->GetOntwBrother()
                             : newIndex == 1 ? FOldActiveDataNode->GetRefBrother()
                                             : FOldActiveDataNode->GetResBrother();
    FCurrentTreeView->setFocus();
    if (counterpart && counterpart->GetTreeNode()) {
        FActiveDataNode = nullptr; // the old node's form is closed already
        FCurrentTreeView->setCurrentItem(counterpart->GetTreeNode());
        FOldActiveDataNode = nullptr;
    }
}

void TMainForm::ShowProjectInTree(bool takeSnapshot)
{
    if (!FProject)
        return;
    // The snapshot is what later changes are measured against, so storing one makes the project
    // count as unchanged.
    if (takeSnapshot)
        FProject->StoreData();
    // Leaving another tab raises currentChanged, and TabChanging then binds the project to the
    // first tree. With that tab already in front no signal comes, so the binding is done here.
    if (FTabs->currentIndex() != 0)
        FTabs->setCurrentIndex(0);
    else
        BindProjectToTree(FTrees[0]);
    FCurrentTab = 0;
    FCurrentTreeView = FTrees[0];
    FTrees[0]->expandAll();
    if (QTreeWidgetItem *item = FProject->GetTreeNode()) {
        // Selecting an item that is already current raises no signal, so TreeChange is called by
        // hand to show the form.
        if (FTrees[0]->currentItem() == item)
            TreeChange(FTrees[0], item);
        else
            FTrees[0]->setCurrentItem(item);
    }
    // The project is the active node on return, also when it has no tree item and nothing was
    // selected.
    FActiveDataNode = FProject.get();
    UpdateCaption();
    FTrees[0]->setFocus();
}

void TMainForm::CollapseTree()
{
    // Remembered first, since ShowProjectInTree makes the project the active node.
    TDataNode *active = FActiveDataNode;
    CloseActiveForm();
    // Only the view changes: the project keeps its unsaved edits and so the save question.
    ShowProjectInTree(false);
    // The item is asked for again, as the tree has been refilled.
    if (active && active->GetTreeNode())
        FTrees[0]->setCurrentItem(active->GetTreeNode());
}

void TMainForm::SelectTreeNode(int absoluteIndex)
{
    // Selecting goes through the tree's own signal, so the form being left is read back first and
    // can refuse the move.
    FCurrentTreeView->setCurrentItem(TreeItemAtAbsoluteIndex(FCurrentTreeView, absoluteIndex));
}

// ---- Commands -------------------------------------------------------------------------------------------

bool TMainForm::IsNeighbourhoodAlone(TDataNode *node) const
{
    // Only neighbourhoods hang directly under the project; the last one cannot go.
    return node && FProject && node->GetParent() == FProject.get() && FProject->GetKidList().Count() <= 1;
}

// Dresses the window's command as the node's action; Target is what RunTakeOver will run. Whether
// the command is enabled is left to the caller.
void TMainForm::TakeOver(TTakeOver &takeOver, TLogAbleAction *action)
{
    takeOver.Target = action;
    takeOver.Command->setText(action->text());
    takeOver.Command->setShortcut(action->ShortCut());
    // A node's action without a picture leaves the command its own.
    takeOver.Command->setIcon(action->icon().isNull() ? takeOver.SpareIcon : action->icon());
}

void TMainForm::Restore(TTakeOver &takeOver)
{
    takeOver.Target = nullptr;
    takeOver.Command->setText(takeOver.SpareText);
    takeOver.Command->setShortcut(takeOver.SpareShortcut);
    takeOver.Command->setIcon(takeOver.SpareIcon);
}

void TMainForm::RunTakeOver(TTakeOver &takeOver, const std::function<void()> &own)
{
    // In an edit the command is about its text, whatever node the tree last selected.
    QWidget *focused = focusWidget();
    // Three cases in order. With an edit in focus, Ctrl+C copies its text even while FCopy has a
    // node's action. Otherwise the node's action runs, and without one the window's own work. The
    // wizard passes no work of its own, so for it only the node's action counts.
    if (own && (qobject_cast<QLineEdit *>(focused) || qobject_cast<QPlainTextEdit *>(focused)))
        own();
    else if (takeOver.Target)
        takeOver.Target->LogExecute(takeOver.Target);
    else if (own)
        own();
}

// Builds the Edit menu and the trees' context menu for what has the focus and sets which commands
// are enabled. Without a tree in focus only the fixed commands remain; with one, they go off first
// and the selected node's actions switch on what they allow.
void TMainForm::UpdateMnuBewerken()
{
    QAction *del = Action(QStringLiteral("actBewDelete"));
    QAction *search = Action(QStringLiteral("actSearch"));
    QAction *searchReplace = Action(QStringLiteral("actSearchReplace"));
    // The commands belong to the window, so clear() takes them out of the menu without deleting
    // them.
    FMnuBewerken->clear();
    FMnuBewerken->addAction(FCut.Command);
    FMnuBewerken->addAction(FCopy.Command);
    FMnuBewerken->addAction(FPaste.Command);
    FMnuBewerken->addSeparator();
    FMnuBewerken->addAction(search);
    FMnuBewerken->addAction(searchReplace);
    FMnuBewerken->addSeparator();

    auto *tree = qobject_cast<TNodeTreeWidget *>(focusWidget());
    if (!tree) {
        Restore(FCut);
        Restore(FCopy);
        Restore(FPaste);
        return;
    }
    // Off until an action with the matching tag turns them on; a node without a delete action thus
    // leaves delete off.
    for (QAction *action :
         {FCut.Command.data(), FCopy.Command.data(), FPaste.Command.data(), del, FWizard.Command.data()})
        action->setEnabled(false);
    Action(QStringLiteral("actExpExcel"))->setEnabled(true);
    Action(QStringLiteral("actResultsLUMO"))->setEnabled(true);
    Action(QStringLiteral("actBestPrint"))->setEnabled(true);
    // The searches are not offered in the Edit menu of a tree node. They stay visible actions, so that
    // their toolbar buttons and Ctrl+F and Ctrl+R reach them where a node enables them below.
    FMnuBewerken->removeAction(search);
    FMnuBewerken->removeAction(searchReplace);
    auto *item = dynamic_cast<TNodeTreeItem *>(tree->currentItem());
    const bool searchable = item && IsProductSearchNode && IsProductSearchNode(item->DataNode());
    search->setEnabled(searchable);
    searchReplace->setEnabled(searchable);
    if (!item)
        return;

    FPopupMenu1->clear();
    TDataNode *node = item->DataNode();
    FActiveDataNode = node;
    if (!node)
        return;
    const bool alone = IsNeighbourhoodAlone(node);
    if (TTreeActionList *actions = node->GetActionList()) {
        for (int i = 0; i < actions->ActionCount(); ++i) {
            TLogAbleAction *action = actions->LogActions(i);
            const int tag = action->Tag();
            // Tags 1 to 7 and 12 put the action itself in the context menu; tag 8 only draws a
            // line there. Tag 12 has no case below, so it appears in the context menu alone.
            if ((tag >= 1 && tag <= 8) || tag == 12) {
                if (tag == 8)
                    FPopupMenu1->addSeparator();
                else
                    FPopupMenu1->addAction(action);
            }
            // Tags 2, 3, 4 and 6 lend their action to cut, copy, paste and the wizard, while 5
            // governs delete. Command and action get the same state, because the toolbar shows the
            // one and the context menu the other.
            switch (tag) {
            case 1:
                FMnuBewerken->addAction(action);
                break;
            case 2:
                TakeOver(FCut, action);
                FCut.Command->setEnabled(!alone);
                action->setEnabled(!alone);
                break;
            case 3:
                TakeOver(FCopy, action);
                FCopy.Command->setEnabled(true);
                action->setEnabled(true);
                break;
            case 4: {
                TakeOver(FPaste, action);
                const bool canPaste = ClipboardHoldsNode();
                FPaste.Command->setEnabled(canPaste);
                action->setEnabled(canPaste);
                break;
            }
            case 5:
                FMnuBewerken->addAction(action);
                action->setEnabled(!alone);
                del->setEnabled(!alone);
                break;
            case 6:
                FMnuBewerken->addAction(action);
                TakeOver(FWizard, action);
                FWizard.Command->setToolTip(QStringLiteral("Start gebouwwizard"));
                FWizard.Command->setEnabled(action->isEnabled());
                break;
            case 7:
                if (action->isVisible()) {
                    FMnuBewerken->addAction(action);
                    action->setEnabled(node->GetAlleenLezen());
                }
                break;
            default:
                break;
            }
        }
    }
    RekenMethEnergyChanged();
}

void TMainForm::RekenMethEnergyChanged()
{
    // The function may be unbound and there may be no active node; both leave the export disabled.
    Action(QStringLiteral("actExp2NPR"))
        ->setEnabled(ActiveUsesNprMethod && FActiveDataNode && ActiveUsesNprMethod(FActiveDataNode));
}

void TMainForm::ActionListUpdate()
{
    // The window's own focus widget, which it keeps while a menu is open, so opening the Edit menu
    // does not change the outcome.
    QWidget *focused = focusWidget();
    if (!focused)
        return;
    if (qobject_cast<QTreeWidget *>(focused)) {
        // The node's own commands stay; only paste follows the clipboard, so that a node copied here
        // can be pasted at once without selecting another node first.
        if (FPaste.Target) {
            const bool canPaste = ClipboardHoldsNode();
            FPaste.Target->setEnabled(canPaste);
            FPaste.Command->setEnabled(canPaste);
        }
        return;
    }
    // All off unless the focus is in a memo or an edit; on a button, for instance, cut, copy,
    // paste and delete are disabled.
    bool cut = false, copy = false, paste = false, remove = false;
    if (auto *memo = qobject_cast<TtolvernCustomMemo *>(focused)) {
        const int selected = int(memo->textCursor().selectedText().size());
        // A read-only memo still allows copying, but neither cut nor paste.
        cut = selected >= 1 && !memo->isReadOnly();
        copy = selected > 0;
        paste = ClipboardHoldsText() && !memo->isReadOnly();
        remove = selected > 0;
    } else if (auto *edit = qobject_cast<TValidateEdit *>(focused)) {
        cut = !edit->selectedText().isEmpty() && !edit->isReadOnly();
        copy = !edit->selectedText().isEmpty();
        paste = ClipboardHoldsText() && !edit->isReadOnly();
        remove = !edit->selectedText().isEmpty();
    }
    for (auto [takeOver, state] :
         {std::pair{&FCut, cut}, std::pair{&FCopy, copy}, std::pair{&FPaste, paste}}) {
        // Only a change is acted on, as this runs every 250 ms: otherwise text, shortcut and
        // picture would be set again on each tick.
        if (takeOver->Command->isEnabled() != state) {
            Restore(*takeOver);
            takeOver->Command->setEnabled(state);
        }
    }
    Action(QStringLiteral("actBewDuplicate"))->setEnabled(false);
    Action(QStringLiteral("actBewDelete"))->setEnabled(remove);
}

// This and the two methods below serve the edit or memo that has the focus. With anything else
// there, such as a tree, they do nothing, and so does a command that has no node's action to run.
void TMainForm::EditCut()
{
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()))
        edit->cut();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(focusWidget()))
        memo->cut();
}

void TMainForm::EditCopy()
{
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()))
        edit->copy();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(focusWidget()))
        memo->copy();
}

void TMainForm::EditPaste()
{
    if (auto *edit = qobject_cast<QLineEdit *>(focusWidget()))
        edit->paste();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(focusWidget()))
        memo->paste();
}

void TMainForm::DeleteSelected()
{
    QAction *del = Action(QStringLiteral("actBewDelete"));
    if (!del->isEnabled()) {
        QApplication::beep();
        return;
    }
    if (focusWidget() == FTrees[0]) {
        // Only the node's own delete action may delete it: it knows what may go (never the project, a
        // module or a building part) and how to take the node out of its owner.
        auto *item = dynamic_cast<TNodeTreeItem *>(FTrees[0]->currentItem());
        TDataNode *node = item ? item->DataNode() : nullptr;
        // Stays null for an item without a node, a node without actions or actions without tag 5;
        // all three end in the beep below.
        TLogAbleAction *deleteAction = nullptr;
        if (TTreeActionList *actions = node ? node->GetActionList() : nullptr)
            for (int i = 0; i < actions->ActionCount() && !deleteAction; ++i)
                if (actions->LogActions(i)->Tag() == 5)
                    deleteAction = actions->LogActions(i);
        // The number of neighbourhoods is checked anew here, as the action's enabled state dates
        // from an earlier UpdateMnuBewerken.
        if (!deleteAction || !deleteAction->isEnabled() || IsNeighbourhoodAlone(node)) {
            QApplication::beep();
        } else {
            deleteAction->LogExecute(deleteAction);
            // The item that is current after the delete gets its own form shown; an emptied tree
            // is skipped.
            if (FTrees[0]->topLevelItemCount() > 0 && FTrees[0]->currentItem())
                TreeChange(FTrees[0], FTrees[0]->currentItem());
        }
    }
    UpdateMnuBewerken();
}

void TMainForm::DuplicateSelected()
{
    if (!Action(QStringLiteral("actBewDuplicate"))->isEnabled()) {
        QApplication::beep();
        return;
    }
    if (focusWidget() == FTrees[0])
        UpdateMnuBewerken();
}

// Title and version come first, then the file or the mark of a new project: a project saved as
// C:\Werk\School.lumo adds [c:\werk\school.lumo]. Without a project nothing is added.
void TMainForm::UpdateCaption()
{
    QString caption = kTitle + ProductVersionText;
    if (FProject) {
        if (!FProject->GetFilename().isEmpty())
            caption += QStringLiteral(" [") + FProject->GetFilename().toLower() + QLatin1Char(']');
        else
            caption += QStringLiteral(" <Nieuw Project>");
    }
    setWindowTitle(caption);
}

void TMainForm::UpdateSaveActions()
{
    Action(QStringLiteral("actBestSave"))->setEnabled(FProject != nullptr);
    Action(QStringLiteral("actBestSaveAs"))->setEnabled(FProject != nullptr);
}

// Called by TInfoViewer: the figure goes in the narrow left panel, its label in the wide right
// one.
void TMainForm::SetStatusTexts(const QString &figure, const QString &label)
{
    FPnlStatusLeft->setText(figure);
    FPnlStatusRight->setText(label);
}

// Read back from the label on the window, so it is the text as shown; no separate copy is kept.
QString TMainForm::StatusFigure() const
{
    return FPnlStatusLeft->text();
}

QString TMainForm::StatusLabel() const
{
    return FPnlStatusRight->text();
}
