// C_Combo.cpp
#include "controls/C_Combo.h"

#include "controls/ComponentVisualizer.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPalette>

// Keeps a drop-down list's colours in step with three flags: read-only, multi-edit in use and
// values that differ. Each change of a flag ends in Recolor, which asks ComponentVisualizer for
// the colours and paints them through ApplyColors; while the combo has the focus it shows its
// normal colours. Those normal colours have to be saved by BackUpColors before the first
// recolouring.
TtolvernCustomComboBox::TtolvernCustomComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    BackUpColors();
    // The activated signal comes from the user's choice and not from setCurrentIndex, so SetValue
    // neither fires OnChange nor marks the combo as modified.
    connect(this, &QComboBox::activated, this, [this] { UserChanged(); });
}

void TtolvernCustomComboBox::BackUpColors()
{
    FNormalColor = palette().color(QPalette::Active, QPalette::Button);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::ButtonText);
}

void TtolvernCustomComboBox::Loaded()
{
    // The colours are saved first, because SetReadOnly recolours the combo and the read-only
    // colours would then be stored as normal.
    BackUpColors();
    SetReadOnly(!isEnabled());
}

void TtolvernCustomComboBox::SetReadOnly(bool value)
{
    FReadOnly = value;
    setEnabled(!value);
    setFocusPolicy(value ? Qt::NoFocus : Qt::StrongFocus);
    Recolor();
}

void TtolvernCustomComboBox::SetDroppedWidth(int value)
{
    FDroppedWidth = value;
    // Zero or less leaves the list's width alone.
    if (value > 0)
        view()->setMinimumWidth(value);
}

void TtolvernCustomComboBox::AddMultiEditValue(int value)
{
    FUseDifferentValues = true;
    // Once set, the flag stays set for further values: with item 2 shown, adding 2, 3 and 2 leaves
    // it true. The shown item must be set before the first call, as it is what the values are
    // compared with.
    FDifferentValues = FDifferentValues || value != currentIndex();
    Recolor();
}

void TtolvernCustomComboBox::Recolor()
{
    const auto [background, text] = ComponentVisualizer().ControlColors(
        FReadOnly, FUseDifferentValues, FDifferentValues, FNormalColor, FNormalFontColor);
    ApplyColors(background, text);
}

void TtolvernCustomComboBox::ApplyColors(const QColor &background, const QColor &text)
{
    // The closed combo is drawn as a button; its list and an edit field use the base roles.
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Button, background);
        colours.setColor(group, QPalette::ButtonText, text);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void TtolvernCustomComboBox::UserChanged()
{
    FDifferentValues = false;
    FModified = true;
    // The flags and colours are settled before OnChange, so a handler sees the final state.
    Recolor();
    if (OnChange)
        OnChange();
}

void TtolvernCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QChar key = enter ? QChar(13) : (event->text().isEmpty() ? QChar() : event->text().front());
    if (!key.isNull() && OnKeyPress) {
        OnKeyPress(this, key);
        // Only a null key has an effect here; a handler that puts in another character does not
        // change what the combo receives below.
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    if (enter) {
        // Enter never opens or closes the list; in multi-edit mode it accepts the shown item for all.
        if (FDifferentValues) {
            FDifferentValues = false;
            FModified = true;
            Recolor();
        }
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TtolvernCustomComboBox::focusInEvent(QFocusEvent *event)
{
    if (!FReadOnly)
        ApplyColors(FNormalColor, FNormalFontColor);
    QComboBox::focusInEvent(event);
}

void TtolvernCustomComboBox::focusOutEvent(QFocusEvent *event)
{
    Recolor();
    QComboBox::focusOutEvent(event);
}
