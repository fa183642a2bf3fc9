// The test main of every test program: forms need an application object, and tests run offscreen.
#include "catalogue/NmdCatalog.h"
#include "controls/BaseForm.h"
#include "controls/F_MsgDlg.h"
#include "core/VdErrorBarrier.h"
#include "core/VdImages.h"
#include "model/Lumo_Calc.h"

#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    qputenv("VD_NO_SPLASH", "1");
    // Number texts follow the Dutch conventions in every test, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The program's own application object, so the tests go through its event barrier too.
    TVdApplication app(argc, argv);
    // The checks and handlers the program installs at start-up.
    SetCatalogueCheck(&TProjectCalculator::MissingCatalogueParts);
    UseMessageDialogForm();
    InstallNodeFormHooks();
    // The program's pictures as it shows them, where a test runs on a real display (the screenshots);
    // the offscreen platform names no icon folders, so the tests meet a machine without an icon theme.
    UseDesktopIconTheme();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
