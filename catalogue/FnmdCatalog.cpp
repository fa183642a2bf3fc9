// FnmdCatalog.cpp
#include "catalogue/FnmdCatalog.h"

#include "controls/C_Combo.h"
#include "controls/C_TOLVERNTable.h"
#include "core/VdDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column indexes run from 0 to 10, so the hidden explanation column, index 10, is the last one. A
// column added after it needs a higher count here.
constexpr int kColumnCount = 11;
constexpr int kRowHeight = 19;
constexpr int kHintShowTime = 60000; // ms: long explanations need time to be read
constexpr int kHintWidth = 80;       // characters per line of a hint's explanation
constexpr int kSortShade = 8;        // the sort column is this much lighter (ascending) or darker

// The one script slot shared by all catalogue windows. It is returned by reference, so
// SetModalScript assigns straight into it; while it holds an empty function, ShowModal waits for
// the user.
Tfrm_Catalog::TModalScript &ModalScript()
{
    static Tfrm_Catalog::TModalScript script;
    return script;
}

QPushButton *MakeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a Qt dialog an auto-default button becomes the default as soon as it has focus. Switching
    // that off leaves the role with "Selecteer".
    button->setAutoDefault(false);
    return button;
}

// Breaks a text into lines of at most `width` characters where it can: after a blank, a tab or a hyphen.
// A word longer than a line stays whole.
QString WrapText(const QString &text, int width)
{
    // Existing line breaks are kept: each paragraph is wrapped by itself and the pieces are joined
    // again. With width 10, "dubbel-glas hout" is searched backwards from index 9, finds the
    // hyphen at 6 and gives "dubbel-"; the rest, "glas hout", has 9 characters and stays one line.
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        while (rest.size() > width) {
            int cut = -1;
            // Stopping before index 0 makes every cut at least 2 characters long, so the rest
            // shrinks on each pass and the loop ends.
            for (int i = std::min<int>(width, rest.size()) - 1; i > 0; --i) {
                const QChar c = rest.at(i);
                if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('-')) {
                    // The separator goes with the left part. Trimming then drops a blank or tab,
                    // while a hyphen stays visible at the end of the line.
                    cut = i + 1;
                    break;
                }
            }
            if (cut < 0)
                break;
            lines << rest.left(cut).trimmed();
            rest = rest.mid(cut);
        }
        lines << rest.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

QColor Shaded(const QColor &colour, int delta)
{
    // Clamping keeps a very light or dark colour valid: a component of 250 lightened by 8 becomes
    // 255, not 258.
    const auto shade = [delta](int component) { return std::clamp(component + delta, 0, 255); };
    return QColor(shade(colour.red()), shade(colour.green()), shade(colour.blue()));
}

} // namespace

Tfrm_Catalog::Tfrm_Catalog(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_Catalog"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("Catalogus"));
    // Closing the catalogue must not count as closing the application's last window, which would
    // make Qt quit the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    BuildControls();
    SetControls(this);
    resize(ConvertPixels(792), ConvertPixels(503));
    setMinimumSize(ConvertPixels(703), ConvertPixels(491));
}

Tfrm_Catalog::~Tfrm_Catalog()
{
    if (FModalLoop)
        FModalLoop->quit();
}

void Tfrm_Catalog::BuildControls()
{
    auto *layout = new QVBoxLayout(this);

    // Top panel: element filter, text filter, explanation switch and the catalogue's version.
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto *topLayout = new QGridLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto *lblElement = new QLabel(QStringLiteral("&Elementcode:"), top);
    lblElement->setObjectName(QStringLiteral("lblElement"));
    FCbxElement = new TtolvernComboBox(top);
    FCbxElement->setObjectName(QStringLiteral("cbxElement"));
    FCbxElement->setFixedWidth(ConvertPixels(269));
    FCbxElement->setMaxVisibleItems(20);
    lblElement->setBuddy(FCbxElement);
    auto *lblFilter = new QLabel(QStringLiteral("&Filteren op productcode of -omschrijving:"), top);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    FEdtFilter = new QLineEdit(top);
    FEdtFilter->setObjectName(QStringLiteral("edtFilter"));
    // The clear button empties the edit through the normal textChanged signal, so it also raises
    // OnFilterChanged.
    FEdtFilter->setClearButtonEnabled(true);
    lblFilter->setBuddy(FEdtFilter);
    FChkToelichtingen = new QCheckBox(QStringLiteral("doorzoek ook de &toelichtingen"), top);
    FChkToelichtingen->setObjectName(QStringLiteral("chkToelichtingen"));
    FLblVersie = new QLabel(QStringLiteral("Databaseversie product&catalogus %s"), top);
    FLblVersie->setObjectName(QStringLiteral("lblVersie"));
    FLblVersie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The version has a line of its own: beside the filter it would not fit the narrowest window.
    topLayout->addWidget(FLblVersie, 0, 0, 1, 2, Qt::AlignRight);
    topLayout->addWidget(lblElement, 1, 0);
    topLayout->addWidget(lblFilter, 1, 1);
    topLayout->addWidget(FCbxElement, 2, 0);
    topLayout->addWidget(FEdtFilter, 2, 1);
    topLayout->addWidget(FChkToelichtingen, 3, 1);
    topLayout->setColumnStretch(1, 1);
    layout->addWidget(top);

    FGrid = new TtolvernGrid(this);
    FGrid->setObjectName(QStringLiteral("grdProducts"));
    FGrid->SetColCount(kColumnCount);
    FGrid->SetFixedCols(0);
    FGrid->SetFixedRows(kFirstProductRow);
    FGrid->SetEditing(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setTabKeyNavigation(false);
    FGrid->verticalHeader()->setDefaultSectionSize(ConvertPixels(kRowHeight));
    // Lifts the style's lower limit on section heights, which could otherwise keep rows taller
    // than the height asked for.
    FGrid->verticalHeader()->setMinimumSectionSize(0);
    // The grid starts in the state SetNrRow(0) leaves behind: the fixed rows plus one hidden
    // product row.
    FGrid->SetRowCount(kFirstProductRow + 1);
    FGrid->setRowHidden(kFirstProductRow, true);
    for (int col = kSize2Column + 1; col < kColumnCount; ++col)
        FGrid->setColumnHidden(col, true);
    FGrid->setColumnWidth(kCodeColumn, ConvertPixels(64));
    FGrid->setColumnWidth(kDescriptionColumn, ConvertPixels(554));
    // The sizes ("1200 mm", "12 varianten") must fit whatever the screen's font.
    const int sizeWidth = std::max(
        ConvertPixels(64), FGrid->fontMetrics().horizontalAdvance(QStringLiteral("12 varianten")) + 12);
    FGrid->setColumnWidth(kSize1Column, sizeWidth);
    FGrid->setColumnWidth(kSize2Column, sizeWidth);
    // No horizontal scroll bar is needed because StretchDescriptionColumn gives the description
    // whatever width the other visible columns leave.
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->SetCells(kCodeColumn, 0, QStringLiteral("Code"));
    FGrid->SetCells(kDescriptionColumn, 0, QStringLiteral("Omschrijving"));
    FGrid->SetCells(kSize1Column, 0, QStringLiteral("Dikte"));
    FGrid->SetCells(kSize2Column, 0, QStringLiteral("Breedte"));
    FGrid->SetReadOnlyColor(BaseFormColor());
    QPalette gridColours = FGrid->palette();
    // The area below the last row is painted with the palette's base colour, so it gets the same
    // colour as the read-only cells.
    gridColours.setColor(QPalette::Base, BaseFormColor());
    FGrid->setPalette(gridColours);
    // Called while cells are painted. Text colour and font are left unnamed because only the
    // background of the sort column changes.
    FGrid->OnGetCellColor = [this](int row, int col, bool selected, QColor &background, QColor &, QFont &) {
        GetCellColor(row, col, selected, background);
    };
    FGrid->OnGetAlignment = [](int, int col, Qt::Alignment &alignment) {
        alignment =
            Qt::AlignVCenter | (col == kSize1Column || col == kSize2Column ? Qt::AlignRight : Qt::AlignLeft);
    };
    layout->addWidget(FGrid, 1);
    // The label text has "&" before "catalogus", so its shortcut moves the focus to the grid. This
    // has to wait until the grid exists.
    FLblVersie->setBuddy(FGrid);

    // Room for product details under the grid; the grid takes it over once a product is active.
    FPnlDetail = new QFrame(this);
    FPnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    FPnlDetail->setFixedHeight(ConvertPixels(219));
    FPnlDetail->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    layout->addWidget(FPnlDetail);

    auto *buttons = new QHBoxLayout;
    for (const auto &[name, caption] :
         {std::pair{"btnNieuw", "&Nieuw"}, std::pair{"btnDupliceren", "&Dupliceren"},
          std::pair{"btnWijzigen", "&Wijzigen"}, std::pair{"btnVerwijderen", "&Verwijderen"},
          std::pair{"btnBedrijfscatalogus", "+&Bedrijfscatalogus"}}) {
        QPushButton *maintenance = MakeButton(QString::fromLatin1(name), QString::fromUtf8(caption), this);
        maintenance->hide();
        buttons->addWidget(maintenance);
    }
    buttons->addStretch();
    FBtnSelecteer = MakeButton(QStringLiteral("btnSelecteer"), QStringLiteral("Selecteer"), this);
    FBtnSelecteer->setDefault(true);
    // Stays disabled until RaiseSelectionChanged finds a selected product row.
    FBtnSelecteer->setEnabled(false);
    FBtnSluiten = MakeButton(QStringLiteral("btnSluiten"), QStringLiteral("Sluiten"), this);
    FBtnAnnuleren = MakeButton(QStringLiteral("btnAnnuleren"), QStringLiteral("Annuleren"), this);
    FBtnHelp = MakeButton(QStringLiteral("btnHelp"), QStringLiteral("Help"), this);
    for (QPushButton *button : {FBtnSelecteer, FBtnSluiten, FBtnAnnuleren, FBtnHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    // The closing buttons go through CloseWith, which stores the result before the window closes,
    // so that closeEvent does not take it for a cancel.
    connect(FBtnSelecteer, &QPushButton::clicked, this, [this] { CloseWith(mrOk); });
    connect(FBtnSluiten, &QPushButton::clicked, this, [this] { CloseWith(mrCancel); });
    connect(FBtnAnnuleren, &QPushButton::clicked, this, [this] { CloseWith(mrCancel); });
    connect(FBtnHelp, &QPushButton::clicked, this, [] { ShowHelpContext(kHelpContext); });

    FCbxElement->OnChange = [this] {
        // The events are optional. Calling an empty std::function throws, so each is tested before
        // it is raised.
        if (OnGroepChanged)
            OnGroepChanged();
    };
    connect(FEdtFilter, &QLineEdit::textChanged, this, [this] {
        if (OnFilterChanged)
            OnFilterChanged();
    });
    // The clicked signal comes from the user's click and not from setChecked, so code can set the
    // box without starting a search. Setting the filter edit's text from code does raise
    // OnFilterChanged.
    connect(FChkToelichtingen, &QCheckBox::clicked, this, [this] {
        if (OnFilterChanged)
            OnFilterChanged();
    });
    // The signal also comes when code moves the current cell. While FFilling is set it is ignored,
    // and the method doing the change reports once itself when it needs to.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] {
        if (!FFilling)
            RaiseSelectionChanged();
    });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // Double clicks on the fixed rows are ignored. Going through click() gives a double click
        // the same path and result as the button.
        if (row >= kFirstProductRow && FBtnSelecteer->isEnabled())
            FBtnSelecteer->click();
    });
    // Scrolling puts another row under a pointer that has not moved, so a visible hint is worked
    // out again from the pointer's position.
    connect(FGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (QToolTip::isVisible())
            ShowRowHint(FGrid->viewport()->mapFromGlobal(QCursor::pos()));
    });
    FEdtFilter->installEventFilter(this);
    // Qt sends the mouse, tooltip and resize events of a scrolling view to its viewport, so the
    // filter sits there and not on the grid. The fixed rows are shown by a view of their own,
    // which needs its own filter.
    FGrid->viewport()->installEventFilter(this);
    FGrid->FrozenRowsView()->viewport()->installEventFilter(this);
}

void Tfrm_Catalog::SetVersie(const QString &versie)
{
    FLblVersie->setText(QStringLiteral("Databaseversie product&catalogus %1").arg(versie));
}

void Tfrm_Catalog::SetSortCol(int value)
{
    FSortCol = value;
    // Repainting is enough, as the shade is worked out per cell in GetCellColor. Nothing is sorted
    // here; the order of the rows is the controller's work.
    FGrid->viewport()->update();
}

void Tfrm_Catalog::SetSortDir(TSortDir value)
{
    FSortDir = value;
    FGrid->viewport()->update();
}

int Tfrm_Catalog::GetActiveRow() const
{
    const int row = FGrid->currentRow();
    // With 3 products the valid rows are 2 to 4. With none, the hidden row 2 fails the test as
    // well, so the placeholder never counts as a selection.
    return row >= kFirstProductRow && row < kFirstProductRow + FNrRow ? row : -1;
}

// Raises no event and leaves the "Selecteer" button as it was. After filling the rows, call Select
// or SelectRow to bring the button and the listeners up to date. A negative count is taken as 0.
void Tfrm_Catalog::SetNrRow(int value)
{
    FFilling = true;
    FNrRow = std::max(value, 0);
    FGrid->setCurrentIndex(QModelIndex());
    FGrid->clearSelection();
    // Cutting back to the fixed rows first makes the product rows anew, so no text of the previous
    // list is left in them.
    FGrid->SetRowCount(kFirstProductRow);
    FGrid->SetRowCount(kFirstProductRow + std::max(FNrRow, 1));
    // An empty list keeps one product row, out of sight.
    FGrid->setRowHidden(kFirstProductRow, FNrRow == 0);
    FFilling = false;
}

void Tfrm_Catalog::SetProductRow(int index, const QString &code, const QString &description,
                                 const QString &size1, const QString &size2, const QString &explanation)
{
    // The index counts from 0, so product 0 goes to row 2. It must be below the count given to
    // SetNrRow, which has to be called first; nothing is checked here.
    const int row = kFirstProductRow + index;
    FGrid->SetCells(kCodeColumn, row, code);
    FGrid->SetCells(kDescriptionColumn, row, description);
    FGrid->SetCells(kSize1Column, row, size1);
    FGrid->SetCells(kSize2Column, row, size2);
    FGrid->SetCells(kExplanationColumn, row, explanation);
}

QString Tfrm_Catalog::SelectedCode() const
{
    const int row = GetActiveRow();
    return row < 0 ? QString() : FGrid->Cells(kCodeColumn, row);
}

int Tfrm_Catalog::VisibleRowCount() const
{
    // The lower bound of 1 prevents a division by zero.
    const int rowHeight = std::max(FGrid->verticalHeader()->defaultSectionSize(), 1);
    int frozen = 0;
    for (int row = 0; row < kFirstProductRow; ++row)
        frozen += FGrid->rowHeight(row);
    // The fixed rows cover the top of the viewport, so their height is taken off first, and the
    // division counts whole rows only. Example: a viewport of 400 with 38 for the fixed rows and
    // 19 per product gives 362 / 19 = 19. At least 1 is returned, so a page key always has a step.
    return std::max((FGrid->viewport()->height() - frozen) / rowHeight, 1);
}

void Tfrm_Catalog::SelectRow(int row)
{
    // Setting the current cell and selecting the row can both send signals. They are muted so that
    // listeners hear of the finished selection once, from the call at the end.
    FFilling = true;
    FGrid->setCurrentCell(row, kCodeColumn);
    FGrid->selectRow(row);
    FFilling = false;
    // With 19 visible rows, row 20 is the last that fits on the first page and the list goes to
    // its top; row 21 and beyond are scrolled to the bottom edge.
    if (row >= kFirstProductRow + VisibleRowCount())
        static_cast<QTableWidget *>(FGrid)->scrollTo(FGrid->model()->index(row, kCodeColumn),
                                                     QAbstractItemView::PositionAtBottom);
    else
        FGrid->scrollToTop();
    RaiseSelectionChanged();
}

void Tfrm_Catalog::Select(const QString &code)
{
    int found = -1;
    if (!code.isEmpty())
        for (int row = kFirstProductRow; row < kFirstProductRow + FNrRow; ++row)
            if (FGrid->Cells(kCodeColumn, row) == code) {
                found = row;
                break;
            }
    // An empty or unknown code falls back to the first product, so a filled list ends up with a
    // selection.
    if (found < 0 && FNrRow > 0)
        found = kFirstProductRow;
    if (found >= 0) {
        SelectRow(found);
        return;
    }
    // Reached only with an empty list. The change is still reported, so "Selecteer" is disabled
    // and listeners can clear what they show.
    FFilling = true;
    FGrid->setCurrentIndex(QModelIndex());
    FGrid->clearSelection();
    FFilling = false;
    FGrid->scrollToTop();
    RaiseSelectionChanged();
}

void Tfrm_Catalog::RaiseSelectionChanged()
{
    // The button is updated before the event, so a listener already finds it in its new state.
    FBtnSelecteer->setEnabled(GetActiveRow() >= 0);
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void Tfrm_Catalog::GetCellColor(int row, int col, bool selected, QColor &background)
{
    // Returning without touching the background keeps the grid's own colour for selected cells,
    // the fixed rows and the other columns.
    if (selected || row < kFirstProductRow || col != FSortCol)
        return;
    background = Shaded(FGrid->GetReadOnlyColor(), FSortDir == sdUp ? kSortShade : -kSortShade);
}

QString Tfrm_Catalog::RowHint(int row) const
{
    if (row < kFirstProductRow || row >= kFirstProductRow + FNrRow)
        return QString();
    const QString description = FGrid->Cells(kDescriptionColumn, row);
    const QString explanation = WrapText(FGrid->Cells(kExplanationColumn, row), kHintWidth);
    // Trimming removes the empty lines when there is no explanation, leaving just the description.
    // With neither, the hint is empty and ShowRowHint hides the tip.
    return (description + QStringLiteral("\n\n") + explanation).trimmed();
}

void Tfrm_Catalog::ShowRowHint(const QPoint &viewportPos)
{
    const int row = FGrid->rowAt(viewportPos.y());
    const QString hint = RowHint(row);
    // After a scroll the pointer may be outside the viewport, where rowAt could still name a row
    // that is out of sight; the height check rules that out.
    if (hint.isEmpty() || viewportPos.y() < 0 || viewportPos.y() >= FGrid->viewport()->height()) {
        QToolTip::hideText();
        return;
    }
    const QRect cell = FGrid->visualRect(FGrid->model()->index(row, kDescriptionColumn));
    // The tip stands at the description cell and stays while the pointer is within the rectangle
    // of code and description; leaving it lets Qt hide the tip before its time is up.
    QToolTip::showText(FGrid->viewport()->mapToGlobal(cell.topLeft()), hint, FGrid->viewport(),
                       FGrid->visualRect(FGrid->model()->index(row, kCodeColumn)).united(cell),
                       kHintShowTime);
}

bool Tfrm_Catalog::MoveSelectionByKey(int key)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // The key is still reported as handled, so the filter edit does not act on it when the list is
    // empty.
    if (FNrRow == 0)
        return true;
    const int first = kFirstProductRow;
    const int last = kFirstProductRow + FNrRow - 1;
    const int page = VisibleRowCount();
    const int current = GetActiveRow() < 0 ? first : GetActiveRow();
    int target = current;
    switch (key) {
    case Qt::Key_PageUp:
        target = current - page;
        break;
    case Qt::Key_PageDown:
        target = current + page;
        break;
    case Qt::Key_Up:
        target = current - 1;
        break;
    default:
        target = current + 1;
        break;
    }
    // Example: with 30 products the rows are 2 to 31. With a page of 19, Page Down from row 20
    // aims at 39 and ends at 31; Page Up aims at 1 and ends at 2.
    target = std::clamp(target, first, last);
    FFilling = true;
    FGrid->setCurrentCell(target, kCodeColumn);
    FGrid->selectRow(target);
    FFilling = false;
    // Without a position given, the grid scrolls only as far as needed to show the row, unlike
    // SelectRow, which places it at an edge.
    static_cast<QTableWidget *>(FGrid)->scrollTo(FGrid->model()->index(target, kCodeColumn));
    RaiseSelectionChanged();
    return true;
}

bool Tfrm_Catalog::eventFilter(QObject *watched, QEvent *event)
{
    // The user can walk through the list while the focus stays in the filter. Combinations with
    // Shift, Ctrl or Alt are left to the edit.
    if (watched == FEdtFilter && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && MoveSelectionByKey(key->key()))
            return true;
    }
    if (watched == FGrid->viewport() && event->type() == QEvent::ToolTip) {
        ShowRowHint(static_cast<QHelpEvent *>(event)->pos());
        return true;
    }
    // A press on the fixed rows asks for sorting by that column; columnAt gives -1 beside the
    // columns. The press is consumed, so the view does not also handle it as a cell click.
    if (watched == FGrid->FrozenRowsView()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const int column = FGrid->FrozenRowsView()->columnAt(mouse->position().toPoint().x());
            if (column >= 0 && OnSortColumn)
                OnSortColumn(column);
            return true;
        }
        if (event->type() == QEvent::ToolTip) {
            QToolTip::hideText();
            return true;
        }
    }
    // The viewport also changes width when the vertical scroll bar comes or goes, without the form
    // being resized. The event is passed on, as the grid needs it too.
    if (watched == FGrid->viewport() && event->type() == QEvent::Resize)
        StretchDescriptionColumn();
    return TBaseForm::eventFilter(watched, event);
}

void Tfrm_Catalog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter does nothing but is still consumed when no product is selected, so the window
        // stays open.
        if (FBtnSelecteer->isEnabled())
            FBtnSelecteer->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        CloseWith(mrCancel);
        event->accept();
        return;
    default:
        TBaseForm::keyPressEvent(event);
    }
}

void Tfrm_Catalog::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpContext(kHelpContext);
        event->accept();
        return;
    }
    TBaseForm::keyReleaseEvent(event);
}

void Tfrm_Catalog::resizeEvent(QResizeEvent *event)
{
    TBaseForm::resizeEvent(event);
    StretchDescriptionColumn();
}

void Tfrm_Catalog::StretchDescriptionColumn()
{
    // The hidden columns take no width and are left out. Example: a viewport of 740 with columns
    // of 64, 82 and 82 leaves 512 for the description; the minimum keeps it from vanishing in a
    // narrow grid.
    int others = 0;
    for (int col : {kCodeColumn, kSize1Column, kSize2Column})
        others += FGrid->columnWidth(col);
    FGrid->setColumnWidth(kDescriptionColumn,
                          std::max(FGrid->viewport()->width() - others, ConvertPixels(64)));
}

void Tfrm_Catalog::closeEvent(QCloseEvent *event)
{
    // No result yet means that the window was closed without CloseWith, such as by its close box,
    // which counts as a cancel.
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    QToolTip::hideText();
    // Ends the wait in ShowModal, which then returns the result. No loop is set while a script
    // runs.
    if (FModalLoop)
        FModalLoop->quit();
    TBaseForm::closeEvent(event);
}

void Tfrm_Catalog::CloseWith(TModalResult result)
{
    // The result must be set first: close() runs closeEvent at once, and that turns a missing
    // result into mrCancel.
    FModalResult = result;
    close();
}

int Tfrm_Catalog::ShowModal(QWidget *centreOn)
{
    // Clears the result of an earlier showing, which closeEvent would otherwise keep when the
    // close box is used.
    FModalResult = mrNone;
    // Qt applies a change of modality only when the window is shown, so this comes before show().
    setWindowModality(Qt::ApplicationModal);
    if (centreOn)
        move(centreOn->geometry().center() - rect().center());
    show();
    activateWindow();
    FEdtFilter->setFocus();
    if (ModalScript()) {
        ModalScript()(*this);
        if (isVisible())
            CloseWith(mrCancel);
    } else {
        QEventLoop loop;
        FModalLoop = &loop;
        loop.exec();
        // The loop lives only in this block, so the pointer is cleared before a later closeEvent
        // could use it.
        FModalLoop = nullptr;
    }
    hide();
    return FModalResult;
}

void Tfrm_Catalog::SetModalScript(TModalScript script)
{
    // The script applies to every catalogue window until replaced; passing an empty function
    // brings back the normal waiting.
    ModalScript() = std::move(script);
}

bool Tfrm_Catalog::HasModalScript()
{
    return static_cast<bool>(ModalScript());
}
