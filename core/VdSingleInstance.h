// VdSingleInstance.h
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// Keeps a second copy of the program from running beside the first, per user and program base name.
//
// The first copy holds a lock file and answers on a local socket. A later copy that finds the lock held
// asks the running copy for a window whose title equals its own application title (ignoring case); when
// the running copy has one it brings it to the front and the later copy ends. When the titles differ (the
// running copy has meanwhile set its own title), or the running copy does not answer, the later copy
// starts normally. The lock is held until the guard is destroyed; a lock left behind by a copy that
// crashed is taken over.
class TSingleInstanceGuard final : public QObject {
    Q_OBJECT

public:
    // `folder` empty: the user's own run-time folder.
    explicit TSingleInstanceGuard(const QString &baseName, const QString &folder = QString());
    ~TSingleInstanceGuard() override;

    // True when this copy may start: it is the first, or no running copy has a window titled `ownTitle`.
    // False when the running copy brought its window to the front and this copy should end.
    bool Check(const QString &ownTitle);

    // Whether this copy holds the lock (and answers later copies).
    bool IsFirst() const { return FIsFirst; }

    // How the first copy answers a later copy's question: find a window with this title and bring it to
    // the front, answering whether one was found. The default compares ApplicationWindowTitle().
    using TWindowFinder = std::function<bool(const QString &title)>;
    void SetWindowFinder(TWindowFinder finder) { FWindowFinder = std::move(finder); }
    static bool BringApplicationWindowToFront(const QString &title);

    QString LockFileName() const;
    QString ServerName() const;

private:
    void StartServer();
    void AnswerConnection();
    bool AskRunningCopy(const QString &title) const;

    QString FFolder;
    QString FName; // "OnlyOne_" + base name + "_Mutex"
    std::unique_ptr<QLockFile> FLock;
    QLocalServer *FServer = nullptr;
    bool FIsFirst = false;
    TWindowFinder FWindowFinder = &TSingleInstanceGuard::BringApplicationWindowToFront;
};

// Start-up's guard for this program (base name and default title of the program file). Answers false
// when this copy must end because the running copy has been brought to the front. The guard it makes
// lives until the program ends.
bool SingleInstanceGuard();

// The application's own title, which the running copy is recognised by: the program's default title
// (DefaultApplicationTitle) until the main block sets the program's name.
QString ApplicationWindowTitle();
void SetApplicationWindowTitle(const QString &title);
