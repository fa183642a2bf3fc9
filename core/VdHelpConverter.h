// VdHelpConverter.h
#pragma once

#include <QString>

#include <functional>

// The classic help commands by which forms ask for help.
constexpr quint16 HELP_CONTEXT = 1;
constexpr quint16 HELP_QUIT = 2;
constexpr quint16 HELP_CONTENTS = 3;

// Shows help pages. The program's own help window does it; a test puts a recorder in its place.
class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    virtual void ShowPage(const QString &fileName) = 0;     // a page of the help folder
    virtual void ShowContents(const QString &fileName) = 0; // the table of contents
    virtual void CloseAll() = 0;
};

// Turns the classic help requests (a context number, the contents, quit) into pages of the help folder:
// a folder beside the program whose pages are named by context number with at least four digits
// ("1001.htm", "0042.htm"), with the table of contents in "index.htm".
class THelpConverter final {
public:
    THelpConverter();

    // Always answers true. Quit closes the help; contents (command 0 or 3, or any command with Data 0)
    // shows the table of contents; a context request shows the page of Data and leaves CallHelp as it
    // came; anything else shows nothing. CallHelp becomes false except for a context request. A missing
    // folder or page is told to the user in a Dutch message.
    bool HH(quint16 Command, int Data, bool &CallHelp);

    // The help folder; the program folder's "help" unless start-up sets another.
    QString HelpFile() const { return FHelpFile; }
    void SetHelpFile(const QString &folder) { FHelpFile = folder; }

    // nullptr brings the program's help window back. The viewer stays its caller's.
    void SetViewer(IHelpViewer *viewer) { FViewer = viewer; }

    // The file name of a context's page ("%4.4d.htm") and of the contents.
    static QString PageName(int context);
    static QString ContentsName();

private:
    IHelpViewer &Viewer() const;
    bool CheckFolder() const;

    QString FHelpFile;
    IHelpViewer *FViewer = nullptr;
};

// The program's one help converter.
THelpConverter &HelpConverter();

// Makes the help converter answer the application's help requests (the forms' help keys and the help
// buttons of the message dialog).
void InstallHelpConverter();

// How a help failure reaches the user: the message dialog, unless a test or the caller routes it
// elsewhere. nullptr brings the message dialog back.
void SetHelpErrorReporter(std::function<void(const QString &message)> reporter);
void ReportHelpError(const QString &message);
