// VdHelpWindow.cpp
#include "core/VdHelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

// Shows help pages in one reusable window, placed to leave the asking window in view where the
// screen has room. ShowFile loads the page, binds the window to a running modal dialog, places it
// with the rectangle worked out here, and only then shows and activates it; the asker must be read
// before that, while it is still the active window. The viewer at the end makes the window on
// demand and holds it by a QPointer, which becomes null once closing has deleted the window.
QRect BesideRect(const QRect &asker, const QSize &size, const QRect &screen, int minimumWidth)
{
    int width = std::min(size.width(), screen.width());
    const int height = std::min(size.height(), screen.height());
    // QRect::right() is the last column inside, so this difference is exact: with a screen ending
    // at 1919 and an asker at 999, 920 columns are free.
    const int roomRight = screen.right() - asker.right();
    const int roomLeft = asker.left() - screen.left();
    bool right = true;
    if (width > roomRight) {
        if (width <= roomLeft) {
            right = false;
        } else {
            right = roomRight >= roomLeft;
            // Example: on a screen from 0 to 999 with the asker from 300 to 799, there are 200
            // columns to the right and 300 to the left. A width of 400 fits neither, so the left
            // side is taken and the width becomes 300. With a minimumWidth of 350 it becomes 350,
            // and the window overlaps the asker by 50.
            width = std::max(right ? roomRight : roomLeft, std::min(minimumWidth, width));
        }
    }
    // std::clamp needs a lower bound that is not above the upper one. That holds because width and
    // height were first cut to the screen's size and are not enlarged afterwards.
    const int x = std::clamp(right ? asker.right() + 1 : asker.left() - width, screen.left(),
                             screen.right() + 1 - width);
    const int y = std::clamp(asker.top(), screen.top(), screen.bottom() + 1 - height);
    return QRect(x, y, width, height);
}

THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Help"));
    resize(760, 560);

    FBrowser = new QTextBrowser(this);
    FBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    FBrowser->setOpenLinks(true);
    // Links to pages outside the help folder (web sites) go to the desktop's browser.
    FBrowser->setOpenExternalLinks(true);

    auto *contents = new QPushButton(QStringLiteral("Inhoud"), this);
    contents->setObjectName(QStringLiteral("btnInhoud"));
    FBack = new QPushButton(QStringLiteral("Vorige"), this);
    FBack->setObjectName(QStringLiteral("btnVorige"));
    FForward = new QPushButton(QStringLiteral("Volgende"), this);
    FForward->setObjectName(QStringLiteral("btnVolgende"));
    auto *browser = new QPushButton(QStringLiteral("Openen in browser"), this);
    browser->setObjectName(QStringLiteral("btnBrowser"));
    auto *close = new QPushButton(QStringLiteral("Sluiten"), this);
    close->setObjectName(QStringLiteral("btnSluiten"));
    // There is no history yet; from here on the browser's backwardAvailable and forwardAvailable
    // signals switch these two.
    FBack->setEnabled(false);
    FForward->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(FBack);
    buttons->addWidget(FForward);
    buttons->addStretch(1);
    buttons->addWidget(browser);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(FBrowser, 1);

    connect(contents, &QPushButton::clicked, this, &THelpWindow::ShowContents);
    connect(FBack, &QPushButton::clicked, FBrowser, &QTextBrowser::backward);
    connect(FForward, &QPushButton::clicked, FBrowser, &QTextBrowser::forward);
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QPushButton::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QPushButton::setEnabled);
    connect(browser, &QPushButton::clicked, this, &THelpWindow::OpenInBrowser);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void THelpWindow::ShowFile(const QString &fileName)
{
    const QFileInfo page(fileName);
    // The contents are looked for beside the page shown, so the contents button follows when the
    // help folder changes.
    FContents = QDir(page.absolutePath()).filePath(THelpConverter::ContentsName());
    FBrowser->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    // Help is asked for from the active window, or from the modal dialog that runs.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *asker = modal ? modal : QApplication::activeWindow();
    // A window cannot be its own transient parent, hence the test against this.
    BelongTo(modal != this ? modal : nullptr);
    if (isMinimized())
        showNormal();
    // A request made from the help window itself leaves it where it is.
    if (asker && asker != this)
        PlaceBeside(asker);
    show();
    raise();
    activateWindow();
}

void THelpWindow::BelongTo(QWidget *modal)
{
    // The native window must exist to be bound to the dialog's.
    create();
    QWindow *own = windowHandle();
    QWindow *dialog = modal ? modal->window()->windowHandle() : nullptr;
    // Already bound as wanted: the existing connection to the dialog stays in use.
    if (!own || own->transientParent() == dialog)
        return;
    // The previous dialog's connection goes first, so at most one is alive. Disconnecting an empty
    // handle does nothing.
    disconnect(FModalClosed);
    own->setTransientParent(dialog);
    if (dialog) {
        // Hiding the dialog releases the help window, but only while that dialog still is its
        // parent. The lambda merely compares the dialog pointer, and the connection ends with the
        // help window, its context object.
        FModalClosed = connect(dialog, &QWindow::visibleChanged, this, [this, dialog](bool visible) {
            if (!visible && windowHandle() && windowHandle()->transientParent() == dialog)
                windowHandle()->setTransientParent(nullptr);
        });
    }
}

void THelpWindow::PlaceBeside(const QWidget *asker)
{
    // A help window that the person placed elsewhere stays where it is, unless it would cover the asker.
    const QRect askerFrame = asker->frameGeometry();
    if (isVisible() && !frameGeometry().intersects(askerFrame))
        return;
    const QScreen *screen = asker->screen();
    if (!screen)
        return;
    // Before the first show the window has no frame yet: take the asker's.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : askerFrame.size() - asker->size();
    const QRect target = BesideRect(askerFrame, size() + frame, screen->availableGeometry(),
                                    minimumSizeHint().width() + frame.width());
    // The target counts the frame but resize() does not: with a frame adding 10 by 40, a target of
    // 770 by 600 gives an inside of 760 by 560.
    resize(target.size() - frame);
    // A window not shown yet is placed by its inside; the frame comes around it once it shows.
    const QPoint inside = isVisible() ? QPoint() : asker->geometry().topLeft() - askerFrame.topLeft();
    move(target.topLeft() + inside);
}

QUrl THelpWindow::Source() const
{
    return FBrowser->source();
}

void THelpWindow::ShowContents()
{
    // Before the first ShowFile the name is empty; then, or when the file is missing, the click
    // leaves the current page alone.
    if (!FContents.isEmpty() && QFileInfo::exists(FContents))
        FBrowser->setSource(QUrl::fromLocalFile(FContents));
}

void THelpWindow::OpenInBrowser()
{
    if (FBrowser->source().isValid())
        QDesktopServices::openUrl(FBrowser->source());
}

namespace {

class THelpWindowViewer final : public IHelpViewer {
public:
    // The contents are an ordinary page to the window, so both requests take the same path.
    void ShowPage(const QString &fileName) override { Window().ShowFile(fileName); }
    void ShowContents(const QString &fileName) override { Window().ShowFile(fileName); }
    void CloseAll() override
    {
        if (FWindow)
            FWindow->close();
    }

private:
    // The window has no parent and is freed by closing, so the reference must not be kept beyond
    // the call that asked for it.
    THelpWindow &Window()
    {
        // Null at first and again after each close that deleted the window; the next request then
        // starts with a fresh window and an empty history.
        if (!FWindow) {
            FWindow = new THelpWindow;
            // Closing frees it; an open help window neither keeps the program running nor outlives it.
            FWindow->setAttribute(Qt::WA_DeleteOnClose);
            FWindow->setAttribute(Qt::WA_QuitOnClose, false);
            // With the window as receiver, the connection disappears along with it, so reopening
            // the help does not pile up connections.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, FWindow, &QWidget::close);
        }
        return *FWindow;
    }

    QPointer<THelpWindow> FWindow;
};

} // namespace

IHelpViewer &HelpWindowViewer()
{
    static THelpWindowViewer viewer;
    return viewer;
}
