// VdHelpWindow.h
#pragma once

#include "core/VdHelpConverter.h"

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

// The program's own help window: shows the pages of the help folder, follows their links, goes back
// and forward, and can hand the page shown to the desktop's web browser.
class THelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget *parent = nullptr);

    void ShowFile(const QString &fileName);
    QUrl Source() const;

private:
    void ShowContents();
    void OpenInBrowser();

    QTextBrowser *FBrowser = nullptr;
    QPushButton *FBack = nullptr;
    QPushButton *FForward = nullptr;
    QString FContents;
};

// The viewer behind the help converter: one help window for the whole program, made on first use.
IHelpViewer &HelpWindowViewer();
