// VdAboutBox.cpp
#include "app/VdAboutBox.h"

#include "core/VdVersionInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows the program's picture, version, legal text and links, as a splash at start-up or as a
// modal box on request. One constructor builds the form for both uses and leaves its timer
// stopped. ShowSplashScreen makes a form on the heap, lets StartSplash turn it into a splash and
// waits in its own event loop while the timer ticks toward closing it. ShowAboutBox keeps the form
// on the stack and handles events until it is hidden.
const QString kProgramTitle = QStringLiteral("Ardeko stofwijzer");
const int kSplashWait = 3000; // ms

// " " followed by the product version, as the caption and the about box show it.
QString VersionText()
{
    return QLatin1Char(' ') + TVersionInfo().ProductVersion();
}

QString LegalText()
{
    return TVersionInfo().LegalCopyright();
}

// The product picture, drawn rather than shipped: a green band with the product name.
QPixmap ProductPicture(int width, int height)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0, QColor(0x1f, 0x6b, 0x3a));
    band.setColorAt(1, QColor(0x7f, 0xb8, 0x4a));
    painter.fillRect(picture.rect(), band);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // A third of the height: the 115-pixel band gets letters of 38 pixels.
    font.setPixelSize(height / 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Ardeko Stofwijzer"));
    return picture;
}

// Takes the address without a scheme: the link gets https in front, the visible text stays bare. A
// click goes straight to the desktop's browser, so no signal has to be connected.
QLabel *LinkLabel(const QString &name, const QString &url, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<a href=\"https://%1\">%1</a>").arg(url), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

Tfrm_aboutbox::Tfrm_aboutbox(QWidget *parent) : TBaseForm(parent)
{
    setObjectName(QStringLiteral("frm_aboutbox"));
    setWindowTitle(kProgramTitle);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(kDesignWidth, kDesignHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgProduct"));
    picture->setPixmap(ProductPicture(kDesignWidth, 115));
    picture->setFixedSize(kDesignWidth, 115);
    layout->addWidget(picture);

    auto *text = new QVBoxLayout;
    text->setContentsMargins(20, 8, 20, 0);
    const QString version = VersionText();
    FLblGereaDoor = new QLabel(kProgramTitle + version, this);
    FLblGereaDoor->setObjectName(QStringLiteral("lblGereaDoor"));
    QFont titleFont = FLblGereaDoor->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    FLblGereaDoor->setFont(titleFont);
    FLblLegal = new QLabel(LegalText(), this);
    FLblLegal->setObjectName(QStringLiteral("lblLegal"));
    FLblTOLVERN = new QLabel(this);
    FLblTOLVERN->setObjectName(QStringLiteral("lblTOLVERN"));
    FLblTOLVERN->setWordWrap(true);
    // The version text brings its own leading space, so "versie%1" with version 2.1 reads "versie
    // 2.1".
    FLblTOLVERN->setText(
        QStringLiteral("Ardeko Stofwijzer versie%1 is ontwikkeld door Tolvern in opdracht van Ardeko.")
            .arg(version));
    text->addWidget(FLblGereaDoor);
    text->addWidget(FLblLegal);
    text->addSpacing(8);
    text->addWidget(FLblTOLVERN);
    text->addSpacing(8);
    text->addWidget(LinkLabel(QStringLiteral("lblLinkTolvern"), QStringLiteral("www.tolvern.nl"), this));
    text->addWidget(LinkLabel(QStringLiteral("lblLinkArdeko"), QStringLiteral("www.ardeko.nl"), this));
    text->addStretch();
    // Only the text block stretches, which keeps the button row at the bottom edge.
    layout->addLayout(text, 1);

    FBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBtnOK->setObjectName(QStringLiteral("btnOK"));
    FBtnOK->setDefault(true);
    connect(FBtnOK, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FBtnOK);
    buttons->addStretch();
    layout->addLayout(buttons);

    FTimerSplash = new QTimer(this);
    FTimerSplash->setObjectName(QStringLiteral("TimerSplash"));
    FTimerSplash->setInterval(kTimerInterval);
    connect(FTimerSplash, &QTimer::timeout, this, &Tfrm_aboutbox::TimerSplashTimer);

    SetControls(this);
}

void Tfrm_aboutbox::StartSplash()
{
    FSplash = true;
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // From here on closing deletes the form, so it must have been made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    FBtnOK->hide();
    // Without the OK button's row the splash is 30 pixels less tall.
    setFixedSize(kDesignWidth, kDesignHeight - 30);
    FTimerSplash->start();
}

void Tfrm_aboutbox::TimerSplashTimer()
{
    ++FTicks;
    // The first tick, at 1500 ms, only counts; the second, at 3000 ms, closes. Stopping first
    // keeps a third tick from arriving before the form is freed.
    if (FSplash && FTicks == 2) {
        FTimerSplash->stop();
        close();
    }
}

bool SplashDisabled()
{
    // Being set is enough; an empty value switches the splash off too.
    return qEnvironmentVariableIsSet("VD_NO_SPLASH");
}

void ShowSplashScreen()
{
    if (SplashDisabled())
        return;
    QElapsedTimer shown;
    shown.start();
    auto *splash = new Tfrm_aboutbox; // frees itself on its second timer tick
    QCoreApplication::processEvents();
    splash->StartSplash();
    // With the active window centred on (600, 400), the 531 by 327 splash has its own centre at
    // (265, 163) and so lands at (335, 237). Without an active window the position is left to the
    // window system.
    if (const QWidget *main = QApplication::activeWindow())
        splash->move(main->geometry().center() - splash->rect().center());
    splash->show();
    splash->repaint();
    // Time already spent building and painting the form counts toward the wait. The splash may be
    // freed while the loop runs, so its pointer must not be used after this.
    const qint64 remaining = kSplashWait - shown.elapsed();
    if (remaining > 0) {
        QEventLoop wait;
        QTimer::singleShot(int(remaining), &wait, &QEventLoop::quit);
        wait.exec();
    }
}

void ShowAboutBox(QWidget *parent)
{
    Tfrm_aboutbox box(parent);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.TimerSplash()->stop();
    if (parent)
        box.move(parent->geometry().center() - box.rect().center());
    // Closing this box must not count as closing the last window, which could end the program.
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.show();
    // Runs until the box is hidden by "OK" or by closing its window.
    while (box.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool IsIdeRunning()
{
    return false;
}
