// VdDialogs.h
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

// Everything the program asks a person goes through the functions below: the message dialog and the
// file dialogs. A test installs a TDialogScript that answers in place of the person and records what
// was asked, so that no test ever waits for a click.

enum class TMessageType { MtMessage, MtWarning, MtError, MtQuestion };

// Callers pass this as the cancel button when the dialog has none (255 as a signed 8-bit value).
constexpr int kNoCancelButton = -1;

// One message or question as the person sees it: the caption after the default caption is filled in,
// the body with its "$" turned into line breaks, the buttons after an empty list became "OK".
struct TMessageRequest {
    TMessageType MessageType = TMessageType::MtMessage;
    QString Caption;
    QString Body;
    QStringList Buttons;
    int HelpContext = 0;
    int DefaultButton = 0;
    int CancelButton = kNoCancelButton;

    // The index of the button that Escape presses, or -1 when there is none. Index 0 never is.
    int CancelIndex() const;
    // The index Enter presses: the default button when it exists, else the first.
    int DefaultIndex() const;
};

enum class TFileDialogKind { OpenFile, SaveFile, Folder };

// One file or folder question. The filter is written as pairs "description|pattern" joined by "|",
// e.g. "Materialen-project (*.lumo)|*.lumo"; a pattern may hold several masks separated by ";".
struct TFileDialogRequest {
    TFileDialogKind Kind = TFileDialogKind::OpenFile;
    QString Title;
    QString Directory; // the folder the dialog starts in
    QString FileName;  // the proposed name, without folder
    QString Filter;
    QString DefaultExtension; // without the dot; added when the person types a name without one
    bool OverwritePrompt = true;
    // The filter's masks match file names in any case ("*.CSV" also shows "export.csv").
    bool AnyCase = false;
};

// The filter of a request in the form of Qt's file dialog: "description (masks)" joined by ";;".
QString QtFileDialogFilter(const QString &pairs);

// Scripted answers of a person, in the order the questions come. A question that finds no fitting
// answer is recorded as a problem and gets the abort answer (-1, or no file).
class TDialogScript {
public:
    TDialogScript() = default;
    TDialogScript(const TDialogScript &) = delete;
    TDialogScript &operator=(const TDialogScript &) = delete;
    virtual ~TDialogScript() = default;

    TDialogScript &Press(int buttonIndex);          // the cancel button answers -1, as in the dialog
    TDialogScript &Press(const QString &caption);   // the button with this caption
    TDialogScript &PressEnter();                    // the default button
    TDialogScript &PressEscape();                   // the cancel button; a problem when there is none
    TDialogScript &CloseBox();                      // closing the dialog: -1
    TDialogScript &ChooseFile(const QString &path); // also for folders
    TDialogScript &CancelFile();

    const QList<TMessageRequest> &AskedMessages() const { return FAskedMessages; }
    const QList<TFileDialogRequest> &AskedFiles() const { return FAskedFiles; }
    qsizetype PendingAnswers() const { return static_cast<qsizetype>(FAnswers.size()); }
    const QStringList &Problems() const { return FProblems; }

    int AnswerMessage(const TMessageRequest &request);
    QString AnswerFile(const TFileDialogRequest &request);

private:
    enum class TAnswerKind { Index, Caption, Enter, Escape, Close, File, NoFile };
    struct TAnswer {
        TAnswerKind Kind;
        int Index = -1;
        QString Text;
    };

    TDialogScript &Queue(TAnswer answer);

    std::deque<TAnswer> FAnswers;
    QList<TMessageRequest> FAskedMessages;
    QList<TFileDialogRequest> FAskedFiles;
    QStringList FProblems;
};

// Shows a message on the screen and answers the index of the pressed button, -1 for the cancel button
// and for closing: the program's message form, which start-up installs. Without it, and without a
// script, a message goes to the log and answers -1. The owner is the window the person is working in.
using TMessageDialogForm = std::function<int(QWidget *owner, const TMessageRequest &request)>;
void SetMessageDialogForm(TMessageDialogForm form);

// Installs the script that answers from now on; nullptr brings the real dialogs back. The script stays
// its caller's.
void SetDialogScript(TDialogScript *script);
TDialogScript *DialogScript();

// The default caption of message dialogs: the program's base name until start-up sets the program title.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// The help of the application for a help context; the help button of the message dialog calls it.
// Start-up installs the help window; without a handler a help request does nothing.
void SetHelpHandler(std::function<void(int helpContext)> handler);
void ShowHelpContext(int helpContext);

// Shows a message or question and returns the index of the pressed button in `buttons`, or -1 for the
// cancel button and for closing the dialog. An empty button list shows one "OK". "$" in the body is a
// line break; caption, body and buttons are shown as plain text.
int MessageDialog(TMessageType messageType, const QString &caption, const QString &body,
                  const QStringList &buttons, int helpContext = 0, int defaultButton = 0,
                  int cancelButton = kNoCancelButton);
int MessageDialogInfo(const QString &caption, const QString &body, const QStringList &buttons,
                      int helpContext = 0, int defaultButton = 0, int cancelButton = kNoCancelButton);
int MessageDialogWarning(const QString &caption, const QString &body, const QStringList &buttons,
                         int helpContext = 0, int defaultButton = 0, int cancelButton = kNoCancelButton);
int MessageDialogError(const QString &caption, const QString &body, const QStringList &buttons,
                       int helpContext = 0, int defaultButton = 0, int cancelButton = kNoCancelButton);
int MessageDialogQuestion(const QString &caption, const QString &body, const QStringList &buttons,
                          int helpContext = 0, int defaultButton = 0, int cancelButton = kNoCancelButton);

// The file dialogs: the chosen path (absolute), or an empty text when the person cancelled.
QString AskOpenFileName(const TFileDialogRequest &request);
QString AskSaveFileName(const TFileDialogRequest &request);
QString AskFolder(const TFileDialogRequest &request);

// The message as the dialog shows it, with "$" as a line break.
QString MessageBodyText(const QString &body);
