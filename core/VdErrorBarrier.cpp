// VdErrorBarrier.cpp
#include "core/VdErrorBarrier.h"

#include "core/VdDialogs.h"
#include "core/VdException.h"
#include "core/VdMessages.h"

#include <QLoggingCategory>

#include <csignal>
#include <exception>
#include <new>

namespace {

Q_LOGGING_CATEGORY(lcBarrier, "vd.barrier")

// A failure while the message of another is on the screen (the dialog runs an event loop of its own)
// goes to the log: a second dialog over the first would only bury it.
bool ShowingFailure = false;

} // namespace

QString CurrentFailureText()
{
    try {
        throw;
    } catch (const EVdException &e) {
        return e.Message();
    } catch (const std::bad_alloc &) {
        return kLeadOutOfMemory;
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Onbekende fout.");
    }
}

void ShowCurrentFailure(const QString &lead)
{
    const QString text = LeadAndDetail(lead, CurrentFailureText());
    if (ShowingFailure) {
        qCCritical(lcBarrier).noquote() << text;
        return;
    }
    ShowingFailure = true;
    try {
        MessageDialogError(QString(), text, {QStringLiteral("OK")});
    } catch (...) {
        qCCritical(lcBarrier).noquote() << "the message could not be shown:" << text;
    }
    ShowingFailure = false;
}

bool RunGuarded(const std::function<void()> &work, const QString &lead)
{
    try {
        work();
        return true;
    } catch (...) {
        ShowCurrentFailure(lead);
        return false;
    }
}

TVdApplication::TVdApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Past the file-size limit a write fails with EFBIG once this signal no longer ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool TVdApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentFailure();
        return false;
    }
}
