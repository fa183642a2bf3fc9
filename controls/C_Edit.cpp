// C_Edit.cpp
#include "controls/C_Edit.h"

#include "controls/ComponentValidator.h"
#include "controls/ComponentVisualizer.h"
#include "core/VdNumbers.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QToolTip>

#include <cmath>

namespace {

// Turns typed text into checked values, and shows errors, read-only state and differing multi-edit
// values by colour and tooltip. A key goes through PreviewKey and, for numbers, FilterNumberKey
// before QLineEdit sees it; on leaving the field, IsValid reads and checks the text, then either
// ShowValue rewrites it or ShowError marks it. FErrorCode links these steps: while it is nonzero,
// the number edits keep both the typed text and the last good value. FKey marks text changes that
// come from an undo, so that TextChanged ignores them.
constexpr double kBoundTolerance = 1e-10;
const QChar kUndoKey(26);
const QChar kEnterKey(13);

bool CloseTo(double a, double b)
{
    // The margin is absolute and counts as equal at its edge; a NaN is close to nothing.
    return std::fabs(a - b) <= kBoundTolerance;
}

// Position (1-based) of the first character that keeps a text from being a whole number.
int IntegerErrorPosition(const QString &text)
{
    // The count starts at the first non-blank character: "12a4" and "  12a4" both give 3. Digits
    // alone that are too large for an int give the position past the end. The result is at least
    // 1, so it cannot be confused with 0, which means no error.
    const QString trimmed = text.trimmed();
    int i = 0;
    if (!trimmed.isEmpty() && (trimmed[0] == QLatin1Char('-') || trimmed[0] == QLatin1Char('+')))
        ++i;
    while (i < trimmed.size() && trimmed[i].isDigit())
        ++i;
    return i + 1;
}

} // namespace

// --- TValidateEdit ---

TValidateEdit::TValidateEdit(QWidget *parent) : QLineEdit(parent)
{
    BackUpColors();
    connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

bool TValidateEdit::IsValid()
{
    FErrorCode = 0;
    FErrorstring.clear();
    return true;
}

bool TValidateEdit::IsValid(const QString &)
{
    return true;
}

void TValidateEdit::BackUpColors()
{
    // Call this while the edit has its normal look. After ShowError or Recolor it would store the
    // state colours, or the error text as the hint, and RestoreNormalLook would bring those back.
    FNormalColor = palette().color(QPalette::Active, QPalette::Base);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::Text);
    FNormalHintText = toolTip();
    FNormalShowHint = true;
}

void TValidateEdit::Loaded()
{
    BackUpColors();
    // Takes over a read-only setting made directly on the Qt edit, which would otherwise leave
    // FReadOnly out of step.
    FReadOnly = isReadOnly();
}

void TValidateEdit::ShowError()
{
    setToolTip(FErrorstring);
    // Just the background changes, so the text keeps the colour it had at that moment.
    ApplyColors(ComponentVisualizer().GetErrorColor(), palette().color(QPalette::Active, QPalette::Text));
}

void TValidateEdit::SetReadOnly(bool value)
{
    // The flag has to be set before Recolor, which chooses the colours by it.
    FReadOnly = value;
    setReadOnly(value);
    // Not a tab stop while read-only; a click still places the caret for copying.
    setFocusPolicy(value ? Qt::ClickFocus : Qt::StrongFocus);
    Recolor();
}

void TValidateEdit::Recolor()
{
    const auto [background, text] = ComponentVisualizer().ControlColors(
        FReadOnly, FUseDifferentValues, FDifferentValues, FNormalColor, FNormalFontColor);
    ApplyColors(background, text);
}

void TValidateEdit::RestoreNormalLook()
{
    setToolTip(FNormalHintText);
    Recolor();
}

void TValidateEdit::ApplyColors(const QColor &background, const QColor &text)
{
    QPalette colours = palette();
    // All three groups get the same colours, so the look does not change when the window loses
    // focus or the edit is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void TValidateEdit::TextChanged()
{
    // HandleCommonKey sets this mark around an undo, whose text change must neither fire OnChange
    // nor clear the flag that the undo has just toggled.
    if (FKey == kUndoKey)
        return;
    // This also runs when code changes the text with setText, not just on typing. OnChange comes
    // before the flag is cleared, so a handler still finds FDifferentValues as it was.
    if (OnChange)
        OnChange();
    FDifferentValues = false;
    Recolor();
}

void TValidateEdit::KeepFocusWhileInvalid()
{
    ComponentValidator().ReturnFocusTo(this);
}

bool TValidateEdit::IsGridEditor() const
{
    // An in-place cell editor sits on the viewport of an item view.
    const QWidget *parent = parentWidget();
    // Two levels are enough: the first parent is the viewport, the second the view itself.
    for (int level = 0; parent && level < 2; ++level, parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

void TValidateEdit::AfterProgrammaticSet(bool valid, const QString &message)
{
    // A read-only field shows no error for a value set by code, since the user could not correct
    // it.
    if (FReadOnly || valid) {
        FErrorstring.clear();
        RestoreNormalLook();
    } else {
        FErrorstring = message;
        ShowError();
    }
}

void TValidateEdit::PassKey(QKeyEvent *event, QChar key)
{
    if (event->text().size() == 1 && event->text().front() == key) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // QLineEdit inserts the text of the event, so a replaced character needs a new event that
    // carries it. With "." typed and "," as key, the field receives ",".
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key), event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    // The outcome is copied back, so that a key the edit ignored can still travel on to its
    // parent.
    event->setAccepted(replaced.isAccepted());
}

bool TValidateEdit::HandleCommonKey(QKeyEvent *event, QChar key)
{
    if (event->matches(QKeySequence::Undo)) {
        // The undo takes back the user's change: in multi-edit mode it toggles between the differing
        // values and the shown one, and the text it restores is no user change.
        FKey = kUndoKey;
        FDifferentValues = !FDifferentValues;
        setModified(false);
        QLineEdit::keyPressEvent(event);
        // The mark is removed straight after the undo; if it stayed, TextChanged would go on
        // ignoring later changes.
        FKey = QChar();
        Recolor();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FKey = kEnterKey;
        if (FDifferentValues) {
            // Enter accepts the shown value for all edited objects.
            FDifferentValues = false;
            setModified(true);
            Recolor();
        }
        QLineEdit::keyPressEvent(event);
        return true;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        // Ignoring the event leaves focus movement to the widgets above.
        event->ignore();
        return true;
    }
    if (!key.isNull())
        FKey = key;
    return false;
}

bool TValidateEdit::PreviewKey(QKeyEvent *event, QChar &key)
{
    if (!key.isNull() && OnKeyPress) {
        OnKeyPress(this, key);
        // True tells the caller to stop. A handler may also put in another character, which then
        // continues through the key handling because `key` is a reference. Undo, Enter and Tab are
        // still recognised by the original event.
        if (key.isNull()) {
            event->accept();
            return true;
        }
    }
    return HandleCommonKey(event, key);
}

void TValidateEdit::keyPressEvent(QKeyEvent *event)
{
    QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    if (PreviewKey(event, key))
        return;
    // Keys without text, such as the arrows, go on as they came.
    if (key.isNull())
        QLineEdit::keyPressEvent(event);
    else
        PassKey(event, key);
}

void TValidateEdit::FilterNumberKey(QKeyEvent *event, QChar key, const QString &emptyString, bool exponent)
{
    if (PreviewKey(event, key))
        return;
    if (key.isSpace()) { // blanks make no number, though the parser forgives them around one
        event->accept();
        return;
    }
    // Control characters such as backspace and delete, and combinations with Ctrl, Alt or Meta,
    // are editing commands and pass without the number test.
    const bool printable = !key.isNull() && key.unicode() > 31 && key.unicode() != 127 &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!printable) {
        if (key.isNull())
            QLineEdit::keyPressEvent(event);
        else
            PassKey(event, key);
        return;
    }
    // Builds the text as it would be after this key, with a selection replaced by it.
    QString candidate = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        candidate.remove(position, selectedText().size());
    }
    candidate.insert(position, key);
    // Every character that can be part of a number text passes, separators of another convention than
    // the user's included: dropped, a typed "120.5" would become 1205 without a word; kept, the field
    // says on leaving that the text is no number. Only what no number holds is dropped.
    const TNumberFormat &format = UserNumberFormat();
    const bool numberCharacter = (key >= QLatin1Char('0') && key <= QLatin1Char('9')) ||
                                 key == QLatin1Char('-') || key == QLatin1Char('+') ||
                                 key == QLatin1Char('.') || key == QLatin1Char(',') ||
                                 key == format.DecimalSeparator ||
                                 (!format.ThousandSeparator.isNull() && key == format.ThousandSeparator) ||
                                 (exponent && (key == QLatin1Char('e') || key == QLatin1Char('E')));
    // The second test lets the user type the empty string one character at a time: with "none" as
    // emptyString, "n" and then "no" pass, while "x" does not.
    const bool accepted = numberCharacter || (!emptyString.isEmpty() && emptyString.startsWith(candidate));
    if (accepted)
        PassKey(event, key);
    else
        event->accept(); // dropped
}

void TValidateEdit::focusInEvent(QFocusEvent *event)
{
    // IsValid reads the text again, so a field corrected in the meantime loses its error colour,
    // while one that is still wrong keeps it.
    if (!FReadOnly && IsValid())
        Recolor();
    QLineEdit::focusInEvent(event);
}

void TValidateEdit::focusOutEvent(QFocusEvent *event)
{
    // A pop-up or another application taking the focus is no leaving of the field.
    const bool leaving =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaving) {
        // The check must come before ShowValue. It stores the typed value while the edit still
        // counts as modified; the setText in ShowValue clears that mark and replaces the text, for
        // instance "12,5" by "12,50" with two decimals.
        if (IsValid()) {
            RestoreNormalLook();
            ShowValue();
        } else {
            ShowError();
            // Tell the user at once why the field holds on, not only when the mouse rests on it.
            if (isVisible())
                QToolTip::showText(mapToGlobal(QPoint(0, height())), FErrorstring, this);
            // A cell editor inside a grid is not held, even when errors keep the focus elsewhere.
            if (ComponentValidator().GetErrorKeepsFocus() && !IsGridEditor())
                KeepFocusWhileInvalid();
        }
    }
    QLineEdit::focusOutEvent(event);
}

// --- TtolvernCustomStringEdit ---

TtolvernCustomStringEdit::TtolvernCustomStringEdit(QWidget *parent) : TValidateEdit(parent) {}

QString TtolvernCustomStringEdit::GetValue() const
{
    // The edit cuts a text at maxLength, so a 40-character value in a field of 30 shows 30. As
    // long as the user has not changed it, the full value is returned and its hidden end is not
    // lost.
    if (!isModified() && FValue.size() > maxLength() && text() == FValue.left(maxLength()))
        return FValue;
    return text();
}

void TtolvernCustomStringEdit::SetValue(const QString &value)
{
    FErrorCode = 0;
    // Stored before setText, because that call can fire OnChange, and a handler that asks for the
    // value then has to find the new one.
    FValue = value;
    setText(value);
    // A long value shows from its start, as a person reads it, not scrolled to its end.
    setCursorPosition(0);
    AfterProgrammaticSet(true, QString());
}

bool TtolvernCustomStringEdit::IsValid()
{
    FErrorCode = 0;
    FErrorstring.clear();
    if (FMustBeFilled && text().trimmed().isEmpty()) { // blanks alone fill nothing
        FErrorCode = 1;
        FErrorstring = FMustBeFilledText;
        return false;
    }
    return true;
}

bool TtolvernCustomStringEdit::IsValid(const QString &value)
{
    // Checks a given text without touching the field's own text or error state.
    return !(FMustBeFilled && value.trimmed().isEmpty());
}

void TtolvernCustomStringEdit::AddMultiEditValue(const QString &value)
{
    FUseDifferentValues = true;
    // The comparison is with the shown text, so SetValue comes first and each further object's
    // value after it. One difference is enough to keep the flag set.
    FDifferentValues = FDifferentValues || value != text();
    Recolor();
}

// --- TTolvernNumberEdit ---

template <class T> TTolvernNumberEdit<T>::TTolvernNumberEdit(QWidget *parent) : TValidateEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

template <class T> void TTolvernNumberEdit<T>::ReadText()
{
    FErrorCode = 0;
    // A read-only field keeps the value that code gave it, whatever its text says.
    if (FReadOnly)
        return;
    const QString current = text();
    T value = FEmptyValue;
    if (current != FEmptyString) {
        // On a failure FErrorCode stays nonzero and FValue is left at the last good value.
        FErrorCode = ParseTyped(current, value);
        if (FErrorCode != 0)
            return;
    }
    // What is read is the value as the field will show it (a real number rounded to its decimals).
    if (isModified())
        FValue = value == FEmptyValue ? value : ShownValue(value);
}

template <class T> T TTolvernNumberEdit<T>::GetValue()
{
    // After unreadable text this returns the previous value without a sign of the failure, so
    // validate the field first.
    ReadText();
    return FValue;
}

template <class T> void TTolvernNumberEdit<T>::SetValue(T value)
{
    // Cleared first, because ShowValue does nothing while an error is pending and the old bad text
    // would stay.
    FErrorCode = 0;
    FValue = value;
    ShowValue();
    QString message;
    // The bounds are checked on the rounded value: with two decimals and a maximum of 10, 10.004
    // counts as 10.00 and passes. A value out of range is still stored and shown, with the error
    // look.
    AfterProgrammaticSet(value == FEmptyValue || CheckBounds(ShownValue(value), message), message);
}

template <class T> void TTolvernNumberEdit<T>::SetText(const QString &value)
{
    // Both flags are saved because setText clears the modified mark and, through TextChanged,
    // FDifferentValues as well.
    const bool differentValues = FDifferentValues;
    const bool modified = isModified();
    FErrorCode = 0;
    if (value != FEmptyString) {
        // Text that cannot be parsed becomes 0 here instead of raising an error.
        FValue = ParseOrZero(value);
        setText(FormatValue(FValue));
    } else {
        FValue = FEmptyValue;
        setText(FEmptyString);
    }
    FDifferentValues = differentValues;
    setModified(modified);
    QString message;
    AfterProgrammaticSet(FValue == FEmptyValue || CheckBounds(ShownValue(FValue), message), message);
}

template <class T> void TTolvernNumberEdit<T>::ShowValue()
{
    // The faulty text stays in the field, so that the user can correct it.
    if (FErrorCode != 0)
        return;
    // Without an empty string, the empty value is shown as an ordinary number.
    setText(FValue == FEmptyValue && !FEmptyString.isEmpty() ? FEmptyString : FormatValue(FValue));
}

template <class T> void TTolvernNumberEdit<T>::SetEmptyValue(T value)
{
    FEmptyValue = value;
    ShowValue();
}

template <class T> void TTolvernNumberEdit<T>::SetEmptyString(const QString &value)
{
    FEmptyString = value;
    if (FValue == FEmptyValue)
        setText(FEmptyString);
}

template <class T> void TTolvernNumberEdit<T>::SetAlignment(TAlignment value)
{
    FAlignment = value;
    setAlignment((value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

template <class T> bool TTolvernNumberEdit<T>::IsValid()
{
    FErrorstring.clear();
    if (FReadOnly) {
        FErrorCode = 0;
        return true;
    }
    ReadText();
    if (FErrorCode != 0) {
        FErrorstring = ParseErrorText(text());
        return false;
    }
    // The empty value is accepted before the bounds are looked at, so it may lie outside them.
    if (FValue == FEmptyValue)
        return true;
    // What is checked, and kept, is the value as the user sees it.
    FValue = ShownValue(FValue);
    return CheckBounds(FValue, FErrorstring);
}

template <class T> bool TTolvernNumberEdit<T>::CheckBounds(T value, QString &message) const
{
    // A value that differs from a bound by no more than rounding noise counts as equal to it, so
    // both limits are inclusive. `message` is written only when the check fails.
    if (value < FMinValue && !SameValue(value, FMinValue)) {
        message = QStringLiteral("Minimale waarde is %1").arg(FormatValue(FMinValue));
        return false;
    }
    if (value > FMaxValue && !SameValue(value, FMaxValue)) {
        message = QStringLiteral("Maximale waarde is %1").arg(FormatValue(FMaxValue));
        return false;
    }
    return true;
}

template <class T> bool TTolvernNumberEdit<T>::IsValid(const QString &value)
{
    if (value == FEmptyString || value.isEmpty())
        return true;
    // Parses into a local, so the field's value and error state stay as they are.
    T parsed{};
    if (ParseTyped(value, parsed) != 0)
        return false;
    QString message;
    return parsed == FEmptyValue || CheckBounds(parsed, message);
}

template <class T> void TTolvernNumberEdit<T>::AddMultiEditValue(T value)
{
    FUseDifferentValues = true;
    // Compared with the stored value, not with the text on screen, so formatting plays no part.
    FDifferentValues = FDifferentValues || !SameValue(value, FValue);
    Recolor();
}

// The template's methods are defined in this source file, so other sources can link just the types
// instantiated here.
template class TTolvernNumberEdit<int>;
template class TTolvernNumberEdit<double>;

// --- TTolvernCustomIntegerEdit ---

TTolvernCustomIntegerEdit::TTolvernCustomIntegerEdit(QWidget *parent) : TTolvernNumberEdit<int>(parent) {}

QString TTolvernCustomIntegerEdit::FormatValue(int value) const
{
    return QString::number(value);
}

int TTolvernCustomIntegerEdit::ParseTyped(const QString &text, int &value) const
{
    // An empty field reads as the empty value whatever EmptyString says.
    if (text.isEmpty() || TryStrToInt(text, value))
        return 0;
    return IntegerErrorPosition(text);
}

QString TTolvernCustomIntegerEdit::ParseErrorText(const QString &text) const
{
    return NotAWholeNumberText(text);
}

int TTolvernCustomIntegerEdit::ParseOrZero(const QString &text) const
{
    return StrToIntDef(text, 0);
}

int TTolvernCustomIntegerEdit::StringToInteger(const QString &value) const
{
    return value == FEmptyString ? FEmptyValue : StrToIntDef(value, 0);
}

QString TTolvernCustomIntegerEdit::IntegerToString(int value) const
{
    // A value out of range is shown as the empty string too, so converting it back gives the empty
    // value and not the number.
    if (value == FEmptyValue || value < FMinValue || value > FMaxValue)
        return FEmptyString;
    return QString::number(value);
}

void TTolvernCustomIntegerEdit::keyPressEvent(QKeyEvent *event)
{
    const QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    FilterNumberKey(event, key, FEmptyString, false);
}

// --- TTolvernCustomDoubleEdit ---

TTolvernCustomDoubleEdit::TTolvernCustomDoubleEdit(QWidget *parent) : TTolvernNumberEdit<double>(parent) {}

QString TTolvernCustomDoubleEdit::FormatValue(double value) const
{
    return FloatToStrF(value, ffFixed, 15, FNumberOfDecimals);
}

int TTolvernCustomDoubleEdit::ParseTyped(const QString &text, double &value) const
{
    // Any nonzero code means failure; unlike the integer edit, this one reports no position.
    return TryStrToFloat(text, value) ? 0 : 1;
}

QString TTolvernCustomDoubleEdit::ParseErrorText(const QString &text) const
{
    return NotANumberText(text);
}

double TTolvernCustomDoubleEdit::ParseOrZero(const QString &text) const
{
    return StrToFloatDef(text, 0.0);
}

double TTolvernCustomDoubleEdit::ShownValue(double value) const
{
    // Rounds by formatting and reading back, which guarantees the same digits as on screen: with
    // two decimals 1.236 becomes "1.24" and then 1.24. If the text cannot be read, the value
    // returns unrounded.
    return StrToFloatDef(FormatValue(value), value);
}

bool TTolvernCustomDoubleEdit::SameValue(double a, double b) const
{
    return CloseTo(a, b);
}

void TTolvernCustomDoubleEdit::Loaded()
{
    TValidateEdit::Loaded();
    // Formats the value again with the properties now set, such as the number of decimals. The
    // inherited call comes first because it saves the normal colours that Recolor uses.
    ShowValue();
    Recolor();
}

double TTolvernCustomDoubleEdit::StringToDouble(const QString &value) const
{
    if (value == FEmptyString || value.isEmpty())
        return FEmptyValue;
    return StrToFloatDef(value, 0.0);
}

QString TTolvernCustomDoubleEdit::DoubleToString(double value) const
{
    // A NaN fails both range comparisons and so gives the empty string.
    if (value != FEmptyValue && value >= FMinValue && value <= FMaxValue)
        return FormatValue(value);
    return FEmptyString;
}

void TTolvernCustomDoubleEdit::keyPressEvent(QKeyEvent *event)
{
    QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    // The keypad's decimal key types the user's decimal separator, whatever the keyboard layout says.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               !(event->modifiers() & Qt::ShiftModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    // Just the character is replaced; FilterNumberKey tests it and PassKey then types it in place
    // of the original one.
    if (keypadDecimal)
        key = UserNumberFormat().DecimalSeparator;
    FilterNumberKey(event, key, FEmptyString, true);
}
