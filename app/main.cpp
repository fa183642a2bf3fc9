// The program's entry point.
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
    InstallHelpConverter();

    QMainWindow window;
    window.setWindowTitle(title);
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
