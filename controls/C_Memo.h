// C_Memo.h
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

// The program's own multi-line text field, taking the read-only colours of the colour scheme.
class TtolvernCustomMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TtolvernCustomMemo(QWidget *parent = nullptr);

    void BackUpColors();
    // After a form has set the memo's properties in code: take its read-only flag over.
    virtual void Loaded();

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    QStringList GetLines() const;
    void SetLines(const QStringList &lines);
    bool GetWordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    void SetWordWrap(bool value);
    bool GetWantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool value) { setTabChangesFocus(!value); }
    bool GetWantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplyColors(const QColor &background, const QColor &text);

    bool FReadOnly = false;
    QColor FNormalColor;
    QColor FNormalFontColor;
    bool FWantReturns = true;
};

class TTolvernMemo : public TtolvernCustomMemo {
    Q_OBJECT
public:
    using TtolvernCustomMemo::TtolvernCustomMemo;
};
