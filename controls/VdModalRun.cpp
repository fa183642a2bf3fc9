// VdModalRun.cpp
#include "controls/VdModalRun.h"

#include <QEventLoop>
#include <QWidget>

// Keeps a window open until a result is known: Run clears the result and starts a script or a
// nested event loop, and CloseWith or Closed records the outcome and ends that loop.
int TModalRun::Run(QWidget &window, const std::function<void()> &script,
                   const std::function<void()> &beforeWait)
{
    FResult = mrNone;
    window.show();
    if (beforeWait)
        beforeWait();
    if (script) {
        script();
        if (FResult == mrNone)
            CloseWith(window, mrCancel);
        return FResult;
    }
    QEventLoop loop;
    FLoop = &loop;
    loop.exec();
    // The loop is a local object, so a later CloseWith or Closed must not find its address.
    FLoop = nullptr;
    return FResult;
}

void TModalRun::CloseWith(QWidget &window, int result)
{
    FResult = result;
    window.hide();
    if (FLoop)
        FLoop->quit();
}

void TModalRun::Closed()
{
    if (FResult == mrNone)
        FResult = mrCancel;
    if (FLoop)
        FLoop->quit();
}
