// The about box and the splash: their texts, the OK button and the splash's timer.
#include "app/VdAboutBox.h"

#include "core/VdVersionInfo.h"

#include <QApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A missing label gives a marker text instead of a null dereference, so the failed comparison
// shows what went wrong.
QString LabelText(const QWidget &form, const char *name)
{
    const auto *label = form.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutBox, ShowsTheProgramNameVersionAndLegalText)
{
    Tfrm_aboutbox box;
    const QString version = TVersionInfo().ProductVersion();
    // With an empty version the check for " " + version below would pass on any text holding a
    // space.
    ASSERT_FALSE(version.isEmpty());
    EXPECT_EQ(box.windowTitle(), "Ardeko stofwijzer");
    EXPECT_EQ(LabelText(box, "lblGereaDoor"), "Ardeko stofwijzer " + version);
    EXPECT_EQ(LabelText(box, "lblLegal"), TVersionInfo().LegalCopyright());
    EXPECT_TRUE(LabelText(box, "lblTOLVERN").contains(" " + version));
    EXPECT_FALSE(LabelText(box, "lblTOLVERN").contains("%"));
    EXPECT_EQ(box.size(), QSize(531, 357));
    EXPECT_FALSE(box.TimerSplash()->isActive());
    EXPECT_EQ(box.TimerSplash()->interval(), 1500);
}

TEST(AboutBox, StaysUntilOkIsPressed)
{
    QPointer<Tfrm_aboutbox> seen;
    bool wasVisible = false;
    // ShowAboutBox returns only after the box closes, so the click is queued beforehand and runs
    // from the box's own event loop.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<Tfrm_aboutbox *>(w); box && box->isVisible()) {
                    seen = box;
                    wasVisible = true;
                    box->findChild<QPushButton *>("btnOK")->click();
                }
            }
        },
        Qt::QueuedConnection);
    ShowAboutBox();
    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(seen.isNull()); // freed once it returned
}

TEST(Splash, ClosesAndFreesItselfOnTheSecondTick)
{
    // On the heap, because the splash deletes itself; the QPointer turns null when that happens.
    QPointer<Tfrm_aboutbox> splash = new Tfrm_aboutbox;
    splash->StartSplash();
    splash->show();
    EXPECT_TRUE(splash->IsSplash());
    EXPECT_TRUE(splash->TimerSplash()->isActive());
    EXPECT_FALSE(splash->findChild<QPushButton *>("btnOK")->isVisible());
    // Hiding the OK button goes with a form 30 pixels lower: 327 instead of 357.
    EXPECT_EQ(splash->height(), 357 - 30);

    // The ticks are called by hand, which spares the test two waits of 1500 ms.
    splash->TimerSplashTimer();
    EXPECT_TRUE(splash->isVisible());
    splash->TimerSplashTimer();
    // No event loop runs here, so the deferred deletion has to be delivered explicitly before the
    // pointer can be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(AboutBox, TimerTicksNeverCloseTheAboutBox)
{
    Tfrm_aboutbox box;
    box.show();
    // Two ticks would close a splash; without StartSplash they leave the box open.
    box.TimerSplashTimer();
    box.TimerSplashTimer();
    EXPECT_TRUE(box.isVisible());
}

TEST(Splash, IsOffWhenTheEnvironmentSaysSo)
{
    // The test depends on the environment it is run in, and stops here if that leaves the splash
    // on.
    ASSERT_TRUE(SplashDisabled());
    ShowSplashScreen(); // returns at once, showing nothing
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<Tfrm_aboutbox *>(w), nullptr);
    EXPECT_FALSE(IsIdeRunning());
}

} // namespace
