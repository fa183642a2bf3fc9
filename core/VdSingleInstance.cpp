// VdSingleInstance.cpp
#include "core/VdSingleInstance.h"

#include "core/VdProgramIdentity.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace {

// Lets one copy of the program per folder and base name hold a lock file, and lets later copies
// ask it over a local socket for a window with their title. Check either takes the lock and starts
// the server, or sends the title as one line and waits for one line back. The first copy's answer
// goes through the window finder, which by default compares the application title kept in a
// function-local static. Any outcome but a plain "found" lets the later copy start.
Q_LOGGING_CATEGORY(lcSingleInstance, "vd.singleinstance")

// Window titles are compared on at most this many characters, as window texts were read.
constexpr int kMaxTitleLength = 255;
// How long a later copy waits for the running copy's answer before it starts on its own.
constexpr int kAnswerTimeoutMs = 3000;

const QByteArray kFound = QByteArrayLiteral("found\n");
const QByteArray kNotFound = QByteArrayLiteral("none\n");

QString &ApplicationTitleStore()
{
    static QString title;
    return title;
}

bool SameTitle(const QString &a, const QString &b)
{
    return a.left(kMaxTitleLength).compare(b.left(kMaxTitleLength), Qt::CaseInsensitive) == 0;
}

} // namespace

TSingleInstanceGuard::TSingleInstanceGuard(const QString &baseName, const QString &folder)
    : FFolder(folder), FName(QStringLiteral("OnlyOne_") + baseName + QStringLiteral("_Mutex"))
{
    // With no folder given and no runtime location either, the temporary folder is used, so both
    // file names have a folder to stand in.
    if (FFolder.isEmpty())
        FFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (FFolder.isEmpty())
        FFolder = QDir::tempPath();
    QDir().mkpath(FFolder);
}

TSingleInstanceGuard::~TSingleInstanceGuard()
{
    // The server closes first, which removes its socket file; after the unlock another copy may
    // already listen under the same name.
    if (FServer != nullptr)
        FServer->close();
    if (FLock)
        FLock->unlock();
}

QString TSingleInstanceGuard::LockFileName() const
{
    return QDir(FFolder).filePath(FName + QStringLiteral(".lock"));
}

QString TSingleInstanceGuard::ServerName() const
{
    return QDir(FFolder).filePath(FName + QStringLiteral(".sock"));
}

bool TSingleInstanceGuard::Check(const QString &ownTitle)
{
    // The holder of the lock is answered at once; a new lock object would fail against its own
    // lock.
    if (FIsFirst)
        return true;
    FLock = std::make_unique<QLockFile>(LockFileName());
    // Only a lock whose owner no longer runs is stale; age alone never is.
    FLock->setStaleLockTime(0);
    if (FLock->tryLock(0)) {
        FIsFirst = true;
        StartServer();
        return true;
    }
    FLock.reset();
    // The answer is turned round: a window found there (true) means that this copy must end
    // (false).
    return !AskRunningCopy(ownTitle);
}

void TSingleInstanceGuard::StartServer()
{
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left here belongs to a copy that is gone.
    QLocalServer::removeServer(ServerName());
    if (!FServer->listen(ServerName())) {
        qCWarning(lcSingleInstance) << "cannot answer later copies:" << FServer->errorString();
        return;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstanceGuard::AnswerConnection);
}

void TSingleInstanceGuard::AnswerConnection()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto answer = [this, socket] {
            if (!socket->canReadLine())
                return;
            // The newline that ended the question is dropped: "Plan\n" is looked up as "Plan".
            const QString title = QString::fromUtf8(socket->readLine()).chopped(1);
            const bool found = FWindowFinder && FWindowFinder(title);
            socket->write(found ? kFound : kNotFound);
            socket->flush();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, socket, answer);
        // The line may have arrived before readyRead was connected, and no further signal would
        // come for it, so the answer is tried once by hand.
        answer();
    }
}

bool TSingleInstanceGuard::AskRunningCopy(const QString &title) const
{
    QLocalSocket socket;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QByteArray reply;

    // Timeout, error and disconnect all end the wait; the reply is then judged by what has
    // arrived.
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        reply += socket.readAll();
        if (reply.endsWith('\n'))
            loop.quit();
    });

    socket.connectToServer(ServerName());
    if (socket.state() == QLocalSocket::UnconnectedState)
        return false;
    socket.write(title.left(kMaxTitleLength).toUtf8() + '\n');
    timeout.start(kAnswerTimeoutMs);
    // The running copy answers while this loop runs (in tests it may be this very process).
    if (!reply.endsWith('\n'))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    reply += socket.readAll();
    return reply == kFound;
}

bool TSingleInstanceGuard::BringApplicationWindowToFront(const QString &title)
{
    if (!SameTitle(ApplicationWindowTitle(), title))
        return false;
    QWidget *target = QApplication::activeWindow();
    if (target == nullptr) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() && !widget->isMinimized())
                continue;
            // Without an active window the first main window wins; if there is none, the last
            // visible or minimized widget stays the target.
            target = widget;
            if (qobject_cast<QMainWindow *>(widget) != nullptr)
                break;
        }
    }
    if (target != nullptr) {
        if (target->isMinimized())
            target->showNormal();
        target->raise();
        target->activateWindow();
    }
    // The title matched, so the answer is yes even when there was no window to raise.
    return true;
}

bool SingleInstanceGuard()
{
    auto guard = std::make_unique<TSingleInstanceGuard>(ProgramBaseName());
    if (!guard->Check(DefaultApplicationTitle()))
        return false;
    // The lock is held, and later copies are answered, for as long as the application runs.
    guard.release()->setParent(QCoreApplication::instance());
    return true;
}

QString ApplicationWindowTitle()
{
    // Null, not empty, means that no title was set, so setting a null title brings the default
    // back.
    return ApplicationTitleStore().isNull() ? DefaultApplicationTitle() : ApplicationTitleStore();
}

void SetApplicationWindowTitle(const QString &title)
{
    ApplicationTitleStore() = title;
}
