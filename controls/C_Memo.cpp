// C_Memo.cpp
#include "controls/C_Memo.h"

#include "controls/ComponentVisualizer.h"

#include <QKeyEvent>
#include <QPalette>

// Keeps two colour sets for a multi-line text field: the normal pair, copied from the palette, and
// the read-only pair of the colour scheme. BackUpColors fills the normal pair, and SetReadOnly
// switches between both through ApplyColors, so the backup has to hold the normal colours before
// the first switch. Loaded runs these two steps in that order.
TtolvernCustomMemo::TtolvernCustomMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    BackUpColors();
}

void TtolvernCustomMemo::BackUpColors()
{
    FNormalColor = palette().color(QPalette::Active, QPalette::Base);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::Text);
}

void TtolvernCustomMemo::Loaded()
{
    BackUpColors();
    SetReadOnly(isReadOnly());
}

void TtolvernCustomMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    setReadOnly(value);
    // A read-only memo drops out of the Tab order but can still be clicked, so its text can be
    // selected and copied.
    setFocusPolicy(value ? Qt::ClickFocus : Qt::StrongFocus);
    if (value) {
        const TComponentVisualizer &scheme = ComponentVisualizer();
        ApplyColors(scheme.GetReadOnlyColor(), scheme.GetReadOnlyFontColor());
    } else {
        ApplyColors(FNormalColor, FNormalFontColor);
    }
}

QStringList TtolvernCustomMemo::GetLines() const
{
    const QString text = toPlainText();
    // Splitting an empty text would give one empty line, hence the separate case.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TtolvernCustomMemo::SetLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void TtolvernCustomMemo::SetWordWrap(bool value)
{
    setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TtolvernCustomMemo::keyPressEvent(QKeyEvent *event)
{
    // Without WantReturns, Enter is left to the form (its default button).
    if (!FWantReturns && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TtolvernCustomMemo::ApplyColors(const QColor &background, const QColor &text)
{
    QPalette colours = palette();
    // Qt keeps separate colours per state; setting one group would change the look in an inactive
    // window.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}
