// VdHelpWindow.h
#pragma once

#include "core/VdHelpConverter.h"

#include <QMetaObject>
#include <QRect>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

// The program's own help window: shows the pages of the help folder, follows their links, goes back
// and forward, and can hand the page shown to the desktop's web browser. It opens beside the window that
// asked for it, and answers also while that window is a modal dialog.
class THelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget *parent = nullptr);

    void ShowFile(const QString &fileName);
    QUrl Source() const;

private:
    void ShowContents();
    void OpenInBrowser();
    // A modal dialog blocks every window but its own: while one runs, the help belongs to it, and is free
    // again once it closes.
    void BelongTo(QWidget *modal);
    void PlaceBeside(const QWidget *asker);

    QMetaObject::Connection FModalClosed;

    QTextBrowser *FBrowser = nullptr;
    QPushButton *FBack = nullptr;
    QPushButton *FForward = nullptr;
    QString FContents;
};

// Where a window of `size` goes beside the window `asker` on `screen` (frames included): to its right when
// it fits there, else to its left, else on the side with more room, narrowed to that room but not below
// minimumWidth; always on the screen, level with the asker's top where the height allows.
QRect BesideRect(const QRect &asker, const QSize &size, const QRect &screen, int minimumWidth);

// The viewer behind the help converter: one help window for the whole program, made on first use.
IHelpViewer &HelpWindowViewer();
