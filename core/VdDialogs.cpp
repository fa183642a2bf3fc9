// VdDialogs.cpp
#include "core/VdDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace {

// Asks the person something and hands back a button index or a path. The four typed message
// functions end in MessageDialog, and the three Ask functions end in RunFileDialog after fixing
// the kind of dialog. Both ends look at gScript first: an installed script takes the next answer
// from its queue and no window opens. Without one, the message goes to the installed form and the
// file question to a QFileDialog. The script, form, title and help handler are shared by the whole
// file and stay in force until their setter is called again.
Q_LOGGING_CATEGORY(lcDialogs, "vd.dialogs")

TDialogScript *gScript = nullptr;
TMessageDialogForm gMessageDialogForm;
QString gApplicationTitle;
std::function<void(int)> gHelpHandler;

QString KindName(TFileDialogKind kind)
{
    switch (kind) {
    case TFileDialogKind::OpenFile:
        return QStringLiteral("open file");
    case TFileDialogKind::SaveFile:
        return QStringLiteral("save file");
    case TFileDialogKind::Folder:
        return QStringLiteral("folder");
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a new kind is left out.
    return {};
}

// The pressed index as the dialog reports it: the cancel button answers -1.
int Reported(const TMessageRequest &request, int index)
{
    // With three buttons and CancelButton 2, index 2 becomes -1 and index 1 stays 1. Without a
    // cancel button CancelIndex() is -1, which no valid index equals, so every button keeps its
    // own index.
    return index == request.CancelIndex() ? -1 : index;
}

// The dialog's owner: the window the person is working in, so the dialog stays in front of it.
QWidget *DialogOwner()
{
    // A modal widget goes first because it blocks the other windows; a dialog that opens during
    // another one has to belong to that one. The result is null when no window of the program is
    // active.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// Sets the arrow for the time a dialog is open, over a busy cursor if one is shown.
class TArrowCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching pop, which the
    // destructor gives on every way out, exceptions included.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor stack a second time and take away the busy cursor below.
    TArrowCursor(const TArrowCursor &) = delete;
    TArrowCursor &operator=(const TArrowCursor &) = delete;
};

QString RunFileDialog(const TFileDialogRequest &request)
{
    // Tested before the cursor and the dialog exist, so a scripted run creates neither. The
    // script's path is returned as it was queued, not made absolute as below.
    if (gScript)
        return gScript->AnswerFile(request);

    const TArrowCursor arrow;
    QFileDialog dialog(DialogOwner(), request.Title);
    // An empty folder or name is not passed on, which leaves the dialog its own starting point.
    if (!request.Directory.isEmpty())
        dialog.setDirectory(request.Directory);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    switch (request.Kind) {
    case TFileDialogKind::OpenFile:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case TFileDialogKind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The Qt option switches the question off, hence the negation: OverwritePrompt true leaves
        // Qt asking.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
        break;
    case TFileDialogKind::Folder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    // Masks and a default suffix concern file names, so a folder question skips them.
    if (request.Kind != TFileDialogKind::Folder) {
        const QString filter = QtFileDialogFilter(request.Filter);
        if (!filter.isEmpty())
            dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(request.DefaultExtension);
        // Qt's own dialog matches masks in any case; a desktop's dialog may not.
        if (request.AnyCase)
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // None of the three file modes allows several choices, so the first entry is the whole answer.
    return QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
}

} // namespace

int TMessageRequest::CancelIndex() const
{
    // With three buttons, 1 and 2 are accepted, while 0, 3 and kNoCancelButton all give -1.
    return CancelButton > 0 && CancelButton < Buttons.size() ? CancelButton : -1;
}

int TMessageRequest::DefaultIndex() const
{
    // With two buttons, 1 stays 1, while 2 and -1 become 0. An empty list gives 0 as well, so the
    // result is a real index only if there is a button; MessageDialog sees to that by adding "OK".
    return DefaultButton >= 0 && DefaultButton < Buttons.size() ? DefaultButton : 0;
}

// Turns "Text (*.txt)|*.txt|Images|*.png;*.jpg" into "Text (*.txt);;Images (*.png *.jpg)": the
// first description already ends in its masks and is kept, the second gets them appended.
QString QtFileDialogFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    // Steps by whole pairs, so a last description without masks is dropped. An empty text splits
    // into one empty part and gives no filter at all.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the masks from the last parentheses of the description; add them unless they are there.
        const QString tail = QStringLiteral("(%1)").arg(masks);
        filters << (description.endsWith(tail) ? description
                                               : QStringLiteral("%1 %2").arg(description, tail));
    }
    return filters.join(QStringLiteral(";;"));
}

TDialogScript &TDialogScript::Queue(TAnswer answer)
{
    FAnswers.push_back(std::move(answer));
    return *this;
}

// The index is not checked here, because the buttons are known only when the question comes;
// AnswerMessage does it then.
TDialogScript &TDialogScript::Press(int buttonIndex)
{
    return Queue({TAnswerKind::Index, buttonIndex, {}});
}

TDialogScript &TDialogScript::Press(const QString &caption)
{
    return Queue({TAnswerKind::Caption, -1, caption});
}

TDialogScript &TDialogScript::PressEnter()
{
    return Queue({TAnswerKind::Enter, -1, {}});
}

TDialogScript &TDialogScript::PressEscape()
{
    return Queue({TAnswerKind::Escape, -1, {}});
}

TDialogScript &TDialogScript::CloseBox()
{
    return Queue({TAnswerKind::Close, -1, {}});
}

TDialogScript &TDialogScript::ChooseFile(const QString &path)
{
    return Queue({TAnswerKind::File, -1, path});
}

TDialogScript &TDialogScript::CancelFile()
{
    return Queue({TAnswerKind::NoFile, -1, {}});
}

int TDialogScript::AnswerMessage(const TMessageRequest &request)
{
    // Recorded before an answer is sought, so questions that end as a problem are listed too.
    FAskedMessages.append(request);
    const QString asked = QStringLiteral("message \"%1\"").arg(request.Body);
    if (FAnswers.empty()) {
        FProblems << QStringLiteral("No answer for %1").arg(asked);
        return -1;
    }
    // Copied because pop_front destroys the element. An answer is used up even when it does not
    // fit, so the next question gets the one after it.
    const TAnswer answer = FAnswers.front();
    FAnswers.pop_front();
    switch (answer.Kind) {
    case TAnswerKind::Index:
        if (answer.Index >= 0 && answer.Index < request.Buttons.size())
            return Reported(request, answer.Index);
        FProblems << QStringLiteral("No button %1 in %2").arg(answer.Index).arg(asked);
        return -1;
    case TAnswerKind::Caption: {
        // The caption must match exactly, including case; with equal captions the first button
        // counts.
        const int index = static_cast<int>(request.Buttons.indexOf(answer.Text));
        if (index >= 0)
            return Reported(request, index);
        // All three texts go in with one arg call, so a "%1" inside a caption or body is not taken
        // for a placeholder.
        FProblems << QStringLiteral("No button \"%1\" in %2 (buttons: %3)")
                         .arg(answer.Text, asked, request.Buttons.join(QStringLiteral(", ")));
        return -1;
    }
    case TAnswerKind::Enter:
        // Goes through Reported as well: when the default button is also the cancel button, Enter
        // answers -1.
        return Reported(request, request.DefaultIndex());
    case TAnswerKind::Escape:
        if (request.CancelIndex() < 0)
            FProblems << QStringLiteral("Escape does nothing in %1: it has no cancel button").arg(asked);
        return -1;
    case TAnswerKind::Close:
        return -1;
    case TAnswerKind::File:
    case TAnswerKind::NoFile:
        FProblems << QStringLiteral("A file answer came for %1").arg(asked);
        return -1;
    }
    return -1;
}

QString TDialogScript::AnswerFile(const TFileDialogRequest &request)
{
    FAskedFiles.append(request);
    const QString asked = QStringLiteral("%1 dialog \"%2\"").arg(KindName(request.Kind), request.Title);
    if (FAnswers.empty()) {
        FProblems << QStringLiteral("No answer for %1").arg(asked);
        return {};
    }
    const TAnswer answer = FAnswers.front();
    FAnswers.pop_front();
    if (answer.Kind == TAnswerKind::File)
        return answer.Text;
    // NoFile is a proper cancel and leaves no problem behind; the button kinds do, though both
    // return an empty path.
    if (answer.Kind != TAnswerKind::NoFile)
        FProblems << QStringLiteral("A button answer came for %1").arg(asked);
    return {};
}

void SetDialogScript(TDialogScript *script)
{
    // Only the pointer is kept, so the script must live until another one or nullptr replaces it.
    gScript = script;
}

TDialogScript *DialogScript()
{
    return gScript;
}

QString ApplicationTitle()
{
    if (!gApplicationTitle.isEmpty())
        return gApplicationTitle;
    // Only the last suffix is cut off: "tool.v2.exe" gives "tool.v2". Setting an empty title leads
    // back here.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetMessageDialogForm(TMessageDialogForm form)
{
    gMessageDialogForm = std::move(form);
}

void SetApplicationTitle(const QString &title)
{
    gApplicationTitle = title;
}

void SetHelpHandler(std::function<void(int)> handler)
{
    gHelpHandler = std::move(handler);
}

void ShowHelpContext(int helpContext)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (gHelpHandler)
        gHelpHandler(helpContext);
}

QString MessageBodyText(const QString &body)
{
    QString text = body;
    // QString::replace changes the text in place, hence the copy. Every "$" is replaced, so a body
    // cannot show one.
    return text.replace(QLatin1Char('$'), QLatin1Char('\n'));
}

int MessageDialog(TMessageType messageType, const QString &caption, const QString &body,
                  const QStringList &buttons, int helpContext, int defaultButton, int cancelButton)
{
    // The defaults are filled in before the choice between script and form, so a script records
    // the same request that the form would show.
    TMessageRequest request;
    request.MessageType = messageType;
    request.Caption = caption.isEmpty() ? ApplicationTitle() : caption;
    request.Body = MessageBodyText(body);
    request.Buttons = buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons;
    request.HelpContext = helpContext;
    request.DefaultButton = defaultButton;
    request.CancelButton = cancelButton;
    if (gScript)
        return gScript->AnswerMessage(request);

    if (!gMessageDialogForm) {
        qCCritical(lcDialogs).noquote() << "no message dialog to show:" << request.Body;
        // The same answer as cancelling, so the caller does not take an unseen question for a
        // pressed button.
        return -1;
    }
    const TArrowCursor arrow;
    return gMessageDialogForm(DialogOwner(), request);
}

int MessageDialogInfo(const QString &caption, const QString &body, const QStringList &buttons,
                      int helpContext, int defaultButton, int cancelButton)
{
    return MessageDialog(TMessageType::MtMessage, caption, body, buttons, helpContext, defaultButton,
                         cancelButton);
}

int MessageDialogWarning(const QString &caption, const QString &body, const QStringList &buttons,
                         int helpContext, int defaultButton, int cancelButton)
{
    return MessageDialog(TMessageType::MtWarning, caption, body, buttons, helpContext, defaultButton,
                         cancelButton);
}

int MessageDialogError(const QString &caption, const QString &body, const QStringList &buttons,
                       int helpContext, int defaultButton, int cancelButton)
{
    return MessageDialog(TMessageType::MtError, caption, body, buttons, helpContext, defaultButton,
                         cancelButton);
}

int MessageDialogQuestion(const QString &caption, const QString &body, const QStringList &buttons,
                          int helpContext, int defaultButton, int cancelButton)
{
    return MessageDialog(TMessageType::MtQuestion, caption, body, buttons, helpContext, defaultButton,
                         cancelButton);
}

QString AskOpenFileName(const TFileDialogRequest &request)
{
    // Works on a copy, so the function called decides the kind, whatever the caller left in Kind.
    TFileDialogRequest open = request;
    open.Kind = TFileDialogKind::OpenFile;
    return RunFileDialog(open);
}

QString AskSaveFileName(const TFileDialogRequest &request)
{
    TFileDialogRequest save = request;
    save.Kind = TFileDialogKind::SaveFile;
    return RunFileDialog(save);
}

QString AskFolder(const TFileDialogRequest &request)
{
    TFileDialogRequest folder = request;
    folder.Kind = TFileDialogKind::Folder;
    return RunFileDialog(folder);
}
