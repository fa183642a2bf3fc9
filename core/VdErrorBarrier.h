// VdErrorBarrier.h
#pragma once

#include "core/VdMessages.h"

#include <QApplication>
#include <QString>

#include <functional>

// The barrier between a failure and Qt's event loop. No failure may end the program and lose the
// person's unsaved work: the places where events enter the program (a node action, a form's data change,
// a menu or toolbar command, the trees' selection) run their work through RunGuarded, and the
// application's own event dispatch (TVdApplication) catches whatever still gets past them. A failure is
// shown in the program's message dialog, a Dutch lead line first and the failure's own text after it,
// and the program goes on with the project as the failure left it.

// Runs the work; a failure it raises (the program's exceptions, std::bad_alloc, any other std::exception
// or anything else thrown) is shown under the lead line and goes no further. Answers whether the work
// went through. An empty lead shows the failure's own text alone, for failures that carry their lead.
bool RunGuarded(const std::function<void()> &work, const QString &lead = kLeadCommandFailed);

// Shows the failure that is being handled: call it in a catch block.
void ShowCurrentFailure(const QString &lead = kLeadCommandFailed);
// The text of the failure that is being handled, as a message shows it after its lead line: call it in
// a catch block.
QString CurrentFailureText();

// The application object of the program and of the test programs: Qt's, with the barrier's last line
// in its event dispatch. It also lets a write beyond the file-size limit fail as an error of that
// write (a save then reports it) instead of ending the program.
class TVdApplication final : public QApplication {
    Q_OBJECT
public:
    TVdApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
