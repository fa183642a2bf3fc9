// ComponentValidator.h
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The modal result that marks a form as being cancelled. A form says so through its dynamic property
// "ModalResult" (an int); a cancelled form is not checked.
constexpr int kModalResultCancel = 2;

// Checks all validated controls of a form at once before a node reads the form back: every own edit that
// is shown, enabled and writable is asked IsValid; invalid ones are marked red with their message and the
// first of them gets the focus (its tab page is brought to the front first).
class TComponentValidator final {
public:
    TComponentValidator() = default;

    bool GetErrorKeepsFocus() const { return FErrorKeepsFocus; }
    void SetErrorKeepsFocus(bool value) { FErrorKeepsFocus = value; }

    bool ValidateForm(QWidget *form);
    bool ValidateControls(QWidget *control);

    // Gives the focus back to an invalid control that the user left, once the current event is handled.
    // Only one return is under way at a time: a second invalid control that loses the focus because of
    // that return does not ask for it back, so two invalid fields never pull the focus to and fro.
    void ReturnFocusTo(QWidget *control);
    bool FocusReturnPending() const { return !FFocusReturn.isNull(); }

    // The first invalid edit of the last check that failed, and its message, so that a command the check
    // stopped can say which field holds it up and why. Null after a check that passed, and after Forget.
    QWidget *LastInvalidControl() const { return FLastInvalid; }
    const QString &LastInvalidMessage() const { return FLastMessage; }
    void ForgetLastInvalid();

private:
    bool CheckContainer(QWidget *container, QWidget *root);

    bool FErrorKeepsFocus = true;
    QPointer<QWidget> FFirstControl; // the first invalid edit of the current check
    QPointer<QWidget> FFocusReturn;
    QPointer<QWidget> FLastInvalid;
    QString FLastMessage;
};

TComponentValidator &ComponentValidator();

// Brings every tab page or stacked page that holds `control` to the front, so that it can take the focus.
void ShowPagesOf(QWidget *control);

// The caption a person reads beside a control: the text of the label whose buddy it is, without its
// accelerator ampersand and closing colon; empty when no label names it.
QString ControlCaption(const QWidget *control);

// Tells the person why a command did not go through because of a field: a warning with the refusal, then
// "Het veld "caption" is niet goed ingevuld: " and the field's own reason; the field then gets the focus.
// An empty caption of the warning shows the application's title.
void TellInvalidField(const QString &refusal, QWidget *field, const QString &reason,
                      const QString &caption = QString());
