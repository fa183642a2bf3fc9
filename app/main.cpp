// The program's entry point.
#include "controls/VdDialogs.h"
#include "core/VdHelpConverter.h"
#include "core/VdSingleInstance.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A copy already running is brought to the front, and this one ends.
    if (!SingleInstanceGuard())
        return 0;
    const QString title = QStringLiteral("Ardeko stofwijzer");
    SetApplicationWindowTitle(title);
    SetApplicationTitle(title); // the caption of messages that name none
    InstallHelpConverter();

    QMainWindow window;
    window.setWindowTitle(title);
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
