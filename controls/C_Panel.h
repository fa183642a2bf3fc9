// C_Panel.h
#pragma once

#include <QGroupBox>

// The frame around panels such as the message dialog's: a group box that lets its parent's background
// show through.
class TtolvernGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TtolvernGroupBox(QWidget *parent = nullptr);
    explicit TtolvernGroupBox(const QString &title, QWidget *parent = nullptr);

    bool GetTransparent() const { return !autoFillBackground(); }
    void SetTransparent(bool value) { setAutoFillBackground(!value); }
};
