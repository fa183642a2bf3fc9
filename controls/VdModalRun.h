// VdModalRun.h
#pragma once

#include <functional>

class QEventLoop;
class QWidget;

// How a small window of our own runs modally: it is shown, then waits until it is closed with a result
// or through its close box. A test's script can stand in for the person: it runs on the shown window in
// place of the event loop, and a window the script leaves open counts as cancelled.
class TModalRun {
public:
    enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

    // Shows the window (the caller has prepared it) and answers how it was closed. beforeWait runs on
    // the shown window, before the script or the event loop.
    int Run(QWidget &window, const std::function<void()> &script,
            const std::function<void()> &beforeWait = {});
    // Ends the run with the result and hides the window.
    void CloseWith(QWidget &window, int result);
    // The window's close box: a run without a result counts as cancelled.
    void Closed();
    int Result() const { return FResult; }

private:
    int FResult = mrNone;
    QEventLoop *FLoop = nullptr;
};
