// VdAboutBox.h
#pragma once

#include "controls/BaseForm.h"

class QLabel;
class QPushButton;
class QTimer;

// One form serves as the start-up splash and as the about box: the product picture, the program name
// with its version, the legal text, a sentence naming the developer and the two web addresses.
class Tfrm_aboutbox final : public TBaseForm {
    Q_OBJECT
public:
    static constexpr int kTimerInterval = 1500; // ms
    static constexpr int kDesignWidth = 531;
    static constexpr int kDesignHeight = 357;

    explicit Tfrm_aboutbox(QWidget *parent = nullptr);

    bool IsSplash() const { return FSplash; }
    // Turns the form into the splash: no border, on top, no OK button, the timer running.
    void StartSplash();
    QTimer *TimerSplash() const { return FTimerSplash; }
    // A timer tick; the second one closes and frees the splash, about three seconds after it appeared.
    void TimerSplashTimer();

private:
    bool FSplash = false;
    int FTicks = 0;
    QLabel *FLblGereaDoor = nullptr;
    QLabel *FLblLegal = nullptr;
    QLabel *FLblTOLVERN = nullptr;
    QPushButton *FBtnOK = nullptr;
    QTimer *FTimerSplash = nullptr;
};

// True when the environment switch VD_NO_SPLASH is set (tests set it).
bool SplashDisabled();
// Shows the splash and returns about three seconds later, having handled events all the while; returns
// at once when the splash is switched off.
void ShowSplashScreen();
// Shows the about box modally until "OK" or closing.
void ShowAboutBox(QWidget *parent = nullptr);
// No development environment runs on this desktop's terms: always false.
bool IsIdeRunning();
