// F_MsgDlg.h
#pragma once

#include "core/VdDialogs.h"

#include <QDialog>
#include <QLabel>

#include <vector>

class QPushButton;
class TtolvernGroupBox;

// The body of the message dialog: plain text that wraps at word boundaries, and inside a word only
// when the word (a long path, say) is wider than the line.
class TMessageBodyLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TMessageBodyLabel(QWidget *parent);

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The message and question dialog, made anew for each message. Its geometry is fixed in pixels at 96
// per inch and scaled to the screen's density; the body grows the dialog downwards and a row of buttons
// too wide for it widens the dialog.
class TfrmMessageDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessageDialog(QWidget *owner = nullptr);

    void SetCaption(const QString &caption);
    void SetMessageType(TMessageType messageType);
    void SetBody(const QString &body);
    void SetHelp(int helpContext);
    void SetButtons(const QStringList &captions);
    void SetDefaultButton(int index);
    void SetCancelButton(int index);
    int Execute();

    // The buttons in caller order, then the help button if any.
    const std::vector<QPushButton *> &ButtonArray() const { return FButtonArray; }
    int ResValue() const { return FResValue; }
    int CancelIndex() const { return FCancelIndex; }
    int Scaled(int pixelsAt96) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ButtonClick(int index);
    void Grow(int dx, int dy);

    TtolvernGroupBox *FMessagePanel = nullptr;
    QLabel *FMessageIcon = nullptr;
    TMessageBodyLabel *FBody = nullptr;
    std::vector<QPushButton *> FButtonArray;
    int FCallerButtons = 0; // the buttons before the help button
    int FHelpContext = 0;
    int FCancelIndex = -1;
    int FResValue = -1;
};

// Makes the message dialog above the one that MessageDialog shows; start-up calls it once.
void UseMessageDialogForm();
