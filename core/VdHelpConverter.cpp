// VdHelpConverter.cpp
#include "core/VdHelpConverter.h"

#include "core/VdDialogs.h"
#include "core/VdHelpWindow.h"
#include "core/VdProgramIdentity.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Turns help requests into files of the help folder. HH chooses a page or the contents from the
// command and its data, checks that the folder and the file exist, and passes the path to the
// viewer in use. Failures go through ReportHelpError to the installed reporter, or else to the
// message dialog. InstallHelpConverter ties the application's help handler to the shared
// converter; converter and reporter are both static objects made on first use.
std::function<void(const QString &)> &HelpErrorReporter()
{
    static std::function<void(const QString &)> reporter;
    return reporter;
}

} // namespace

void SetHelpErrorReporter(std::function<void(const QString &message)> reporter)
{
    HelpErrorReporter() = std::move(reporter);
}

void ReportHelpError(const QString &message)
{
    // A std::function without a target tests false, so a reporter never set, or set to nullptr,
    // leads to the dialog below.
    if (HelpErrorReporter()) {
        HelpErrorReporter()(message);
        return;
    }
    MessageDialogError(QStringLiteral("Help"), message, {QStringLiteral("OK")});
}

THelpConverter::THelpConverter() : FHelpFile(GetProgramDir() + QStringLiteral("help")) {}

QString THelpConverter::PageName(int context)
{
    // At least four digits with leading zeros; a negative number keeps its sign before the zeros.
    const QString digits =
        QString::number(qAbs(static_cast<qint64>(context))).rightJustified(4, QLatin1Char('0'));
    // The sign goes on after the padding: -42 gives "-0042.htm", and 12345 stays "12345.htm".
    return (context < 0 ? QStringLiteral("-") + digits : digits) + QStringLiteral(".htm");
}

QString THelpConverter::ContentsName()
{
    return QStringLiteral("index.htm");
}

IHelpViewer &THelpConverter::Viewer() const
{
    // Decided at each request, so a viewer set later counts from the next one on.
    return FViewer != nullptr ? *FViewer : HelpWindowViewer();
}

bool THelpConverter::CheckFolder() const
{
    if (QFileInfo(FHelpFile).isDir())
        return true;
    ReportHelpError(QStringLiteral("De help is niet beschikbaar: de map met helppagina's \"%1\" is niet "
                                   "gevonden.")
                        .arg(QDir::toNativeSeparators(FHelpFile)));
    return false;
}

bool THelpConverter::HH(quint16 Command, int Data, bool &CallHelp)
{
    // Tested before the contents branch, as a quit with Data 0 would otherwise open the contents
    // instead of closing the help.
    if (Command == HELP_QUIT) {
        Viewer().CloseAll();
        CallHelp = false;
    } else if (Command == 0 || Command == HELP_CONTENTS || Data == 0) {
        CallHelp = false;
        if (!CheckFolder())
            return true;
        const QString contents = QDir(FHelpFile).filePath(ContentsName());
        if (!QFileInfo::exists(contents)) {
            ReportHelpError(QStringLiteral("De inhoudsopgave van de help (%1) is niet gevonden.")
                                .arg(QDir::toNativeSeparators(contents)));
            return true;
        }
        Viewer().ShowContents(contents);
    } else if (Command == HELP_CONTEXT) {
        if (!CheckFolder())
            return true;
        const QString page = QDir(FHelpFile).filePath(PageName(Data));
        if (!QFileInfo::exists(page)) {
            ReportHelpError(QStringLiteral("Er is geen helppagina voor onderwerp %1: %2 is niet gevonden.")
                                .arg(Data)
                                .arg(QDir::toNativeSeparators(page)));
            return true;
        }
        Viewer().ShowPage(page);
    } else {
        CallHelp = false;
    }
    return true;
}

THelpConverter &HelpConverter()
{
    static THelpConverter converter;
    return converter;
}

void InstallHelpConverter()
{
    // The handler has no use for callHelp; HH merely needs a variable to write to. A context of 0
    // opens the contents.
    SetHelpHandler([](int helpContext) {
        bool callHelp = true;
        HelpConverter().HH(HELP_CONTEXT, helpContext, callHelp);
    });
}
