// The program's entry point.
#include "app/VdAboutBox.h"
#include "app/VdMainForm.h"
#include "app/VdStartup.h"
#include "controls/VdDialogs.h"
#include "core/VdHelpConverter.h"
#include "core/VdSingleInstance.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Every figure is read and written the Dutch way (decimal comma, thousands dot), whatever the
    // machine's own language settings are.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // A copy already running is brought to the front, and this one ends.
    if (!SingleInstanceGuard())
        return 0;
    SetApplicationWindowTitle(QStringLiteral("Ardeko Stofwijzer"));
    SetApplicationTitle(QStringLiteral("Ardeko stofwijzer")); // the caption of messages that name none
    InstallHelpConverter();

    TMainForm window;
    // The forms go before the window, so none is freed twice.
    TApplicationForms forms;
    window.SetCommandLine(ParseCommandLine(QApplication::arguments().mid(1)));
    ShowSplashScreen();
    window.show();
    return QApplication::exec();
}
