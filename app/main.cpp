// The program's entry point.
#include "app/VdAboutBox.h"
#include "app/VdMainForm.h"
#include "app/VdStartup.h"
#include "catalogue/NmdCatalog.h"
#include "controls/BaseForm.h"
#include "controls/F_MsgDlg.h"
#include "core/VdDialogs.h"
#include "core/VdErrorBarrier.h"
#include "core/VdHelpConverter.h"
#include "core/VdImages.h"
#include "core/VdNumbers.h"
#include "core/VdSingleInstance.h"
#include "engines/dwelling/EpwRegistration.h"
#include "engines/dwelling/Epw_Data.h"
#include "engines/utility/EPRegistration.h"
#include "model/Lumo_Calc.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    // No failure of an event reaches Qt's event loop: the application shows it and goes on.
    TVdApplication app(argc, argv);
    // Figures are read and written with the separators of the user's regional settings as they are now,
    // so that what is pasted into a spreadsheet is a number there; without a regional choice (the bare C
    // locale) the Dutch ones.
    const QLocale numbers = LocaleForNumbers(QLocale::system());
    QLocale::setDefault(numbers);
    SetUserNumberFormat(NumberFormatOfLocale(numbers));
    // Qt's own texts (the file dialogs, the edit fields' context menus) in Dutch too, where the
    // translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // A copy already running is brought to the front, and this one ends.
    if (!SingleInstanceGuard())
        return 0;
    // The energy engines' classes, so their component streams can name the class of every object.
    RegisterUtilityEngineClasses();
    RegisterDwellingEngineClasses();
    // What the dwelling engine tells when it brings an old tree up to date.
    SetEpwMeldingHandler([](const QString &caption, const QString &body, const QStringList &buttons) {
        MessageDialogWarning(caption, body, buttons);
    });
    SetApplicationWindowTitle(QStringLiteral("Ardeko Stofwijzer"));
    SetApplicationTitle(QStringLiteral("Ardeko stofwijzer")); // the caption of messages that name none
    InstallHelpConverter();
    // The message form and the nodes' reach into their forms, which live above the nodes.
    UseMessageDialogForm();
    InstallNodeFormHooks();
    // A catalogue that lacks what the calculation reads is refused on loading.
    SetCatalogueCheck(&TProjectCalculator::MissingCatalogueParts);
    // The pictures of the toolbar, the menus and the trees, also under a bare X session.
    UseDesktopIconTheme();

    TMainForm window;
    // The forms go before the window, so none is freed twice.
    TApplicationForms forms;
    window.SetCommandLine(ParseCommandLine(QApplication::arguments().mid(1)));
    ShowSplashScreen();
    window.show();
    return QApplication::exec();
}
