// C_Combo.h
#pragma once

#include <QColor>
#include <QComboBox>

#include <functional>

// The program's own drop-down list: a fixed list to choose from (never typed into), with the read-only
// and multi-edit colours of the validated edits. Read-only means disabled and out of the tab order.
class TtolvernCustomComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TtolvernCustomComboBox(QWidget *parent = nullptr);

    void BackUpColors();
    // After a form has set the combo's properties in code: a combo disabled there becomes read-only.
    virtual void Loaded();

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // The selected item index (-1 for none).
    int GetValue() const { return currentIndex(); }
    void SetValue(int value) { setCurrentIndex(value); }
    int GetDroppedWidth() const { return FDroppedWidth; }
    void SetDroppedWidth(int value);
    bool GetModified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    bool GetDifferentValues() const { return FDifferentValues; }

    void AddMultiEditValue(int value);

    // Fired when the user picks an item.
    std::function<void()> OnChange;
    // Fired for every typed character (Enter included) before the combo's own key handling; setting the
    // key to a null character drops it.
    std::function<void(QWidget *sender, QChar &key)> OnKeyPress;

protected:
    void Recolor();
    void ApplyColors(const QColor &background, const QColor &text);

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void UserChanged();

    QColor FNormalColor;
    QColor FNormalFontColor;
    bool FReadOnly = false;
    bool FDifferentValues = false;
    int FDroppedWidth = 0;
    bool FUseDifferentValues = false;
    bool FModified = false;
};

class TtolvernComboBox : public TtolvernCustomComboBox {
    Q_OBJECT
public:
    using TtolvernCustomComboBox::TtolvernCustomComboBox;
};
