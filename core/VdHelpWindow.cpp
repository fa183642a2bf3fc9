// VdHelpWindow.cpp
#include "core/VdHelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    FContents = QDir(page.absolutePath()).filePath(THelpConverter::ContentsName());
    FBrowser->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

QUrl THelpWindow::Source() const
{
    return FBrowser->source();
}

void THelpWindow::ShowContents()
{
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
    void ShowPage(const QString &fileName) override { Window().ShowFile(fileName); }
    void ShowContents(const QString &fileName) override { Window().ShowFile(fileName); }
    void CloseAll() override
    {
        if (FWindow)
            FWindow->close();
    }

private:
    THelpWindow &Window()
    {
        if (!FWindow) {
            FWindow = new THelpWindow;
            // Closing frees it; an open help window neither keeps the program running nor outlives it.
            FWindow->setAttribute(Qt::WA_DeleteOnClose);
            FWindow->setAttribute(Qt::WA_QuitOnClose, false);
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
