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

constexpr double kBoundTolerance = 1e-10;
const QChar kUndoKey(26);
const QChar kEnterKey(13);

QString NoValidValueText()
{
    return QStringLiteral("Geen geldige waarde");
}

bool CloseTo(double a, double b)
{
    return std::fabs(a - b) <= kBoundTolerance;
}

// Position (1-based) of the first character that keeps a text from being a whole number.
int IntegerErrorPosition(const QString &text)
{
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
    FNormalColor = palette().color(QPalette::Active, QPalette::Base);
    FNormalFontColor = palette().color(QPalette::Active, QPalette::Text);
    FNormalHintText = toolTip();
    FNormalShowHint = true;
}

void TValidateEdit::Loaded()
{
    BackUpColors();
    FReadOnly = isReadOnly();
}

void TValidateEdit::ShowError()
{
    setToolTip(FErrorstring);
    ApplyColors(ComponentVisualizer().GetErrorColor(), palette().color(QPalette::Active, QPalette::Text));
}

void TValidateEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    setReadOnly(value);
    // Not a tab stop while read-only; a click still places the caret for copying.
    setFocusPolicy(value ? Qt::ClickFocus : Qt::StrongFocus);
    Recolor();
}

void TValidateEdit::Recolor()
{
    const TComponentVisualizer &scheme = ComponentVisualizer();
    if (FReadOnly) {
        ApplyColors(scheme.GetReadOnlyColor(), FUseDifferentValues && FDifferentValues
                                                   ? scheme.GetReadOnlyColor()
                                                   : scheme.GetReadOnlyFontColor());
    } else if (FUseDifferentValues) {
        ApplyColors(scheme.GetDifferenceColor(),
                    FDifferentValues ? scheme.GetDifferenceColor() : scheme.GetDifferenceFontColor());
    } else {
        ApplyColors(FNormalColor, FNormalFontColor);
    }
}

void TValidateEdit::RestoreNormalLook()
{
    setToolTip(FNormalHintText);
    Recolor();
}

void TValidateEdit::ApplyColors(const QColor &background, const QColor &text)
{
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, background);
        colours.setColor(group, QPalette::Text, text);
    }
    setPalette(colours);
}

void TValidateEdit::TextChanged()
{
    if (FKey == kUndoKey)
        return;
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
    for (int level = 0; parent && level < 2; ++level, parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

void TValidateEdit::AfterProgrammaticSet(bool valid, const QString &message)
{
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
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key), event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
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
        event->ignore();
        return true;
    }
    if (!key.isNull())
        FKey = key;
    return false;
}

void TValidateEdit::keyPressEvent(QKeyEvent *event)
{
    QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    if (!key.isNull() && OnKeyPress) {
        OnKeyPress(this, key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    if (HandleCommonKey(event, key))
        return;
    if (key.isNull())
        QLineEdit::keyPressEvent(event);
    else
        PassKey(event, key);
}

void TValidateEdit::FilterNumberKey(QKeyEvent *event, QChar key, const QString &emptyString,
                                    const std::function<bool(const QString &)> &parses)
{
    if (!key.isNull() && OnKeyPress) {
        OnKeyPress(this, key);
        if (key.isNull()) {
            event->accept();
            return;
        }
    }
    if (HandleCommonKey(event, key))
        return;
    if (key.isSpace()) { // blanks make no number, though the parser forgives them around one
        event->accept();
        return;
    }
    const bool printable = !key.isNull() && key.unicode() > 31 && key.unicode() != 127 &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!printable) {
        if (key.isNull())
            QLineEdit::keyPressEvent(event);
        else
            PassKey(event, key);
        return;
    }
    QString candidate = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        candidate.remove(position, selectedText().size());
    }
    candidate.insert(position, key);
    const bool accepted = (!emptyString.isEmpty() && emptyString.startsWith(candidate)) ||
                          candidate == QLatin1String("-") || parses(candidate);
    if (accepted)
        PassKey(event, key);
    else
        event->accept(); // dropped
}

void TValidateEdit::focusInEvent(QFocusEvent *event)
{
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
        if (IsValid()) {
            RestoreNormalLook();
            ShowValue();
        } else {
            ShowError();
            // Tell the user at once why the field holds on, not only when the mouse rests on it.
            if (isVisible())
                QToolTip::showText(mapToGlobal(QPoint(0, height())), FErrorstring, this);
            if (ComponentValidator().GetErrorKeepsFocus() && !IsGridEditor())
                KeepFocusWhileInvalid();
        }
    }
    QLineEdit::focusOutEvent(event);
}

// --- TtolvernCustomStringEdit ---

TtolvernCustomStringEdit::TtolvernCustomStringEdit(QWidget *parent) : TValidateEdit(parent) {}

void TtolvernCustomStringEdit::SetValue(const QString &value)
{
    FErrorCode = 0;
    setText(value);
    AfterProgrammaticSet(true, QString());
}

bool TtolvernCustomStringEdit::IsValid()
{
    FErrorCode = 0;
    FErrorstring.clear();
    if (FMustBeFilled && text().isEmpty()) {
        FErrorCode = 1;
        FErrorstring = QStringLiteral("Invalid value");
        return false;
    }
    return true;
}

bool TtolvernCustomStringEdit::IsValid(const QString &value)
{
    return !(FMustBeFilled && value.isEmpty());
}

void TtolvernCustomStringEdit::AddMultiEditValue(const QString &value)
{
    FUseDifferentValues = true;
    FDifferentValues = FDifferentValues || value != text();
    Recolor();
}

// --- TTolvernCustomIntegerEdit ---

TTolvernCustomIntegerEdit::TTolvernCustomIntegerEdit(QWidget *parent) : TValidateEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TTolvernCustomIntegerEdit::ReadText()
{
    FErrorCode = 0;
    if (FReadOnly)
        return;
    const QString current = text();
    int value = FEmptyValue;
    if (current != FEmptyString && !current.isEmpty() && !TryStrToInt(current, value)) {
        FErrorCode = IntegerErrorPosition(current);
        return;
    }
    if (isModified())
        FValue = value;
}

int TTolvernCustomIntegerEdit::GetValue()
{
    ReadText();
    return FValue;
}

void TTolvernCustomIntegerEdit::SetValue(int value)
{
    FErrorCode = 0;
    FValue = value;
    ShowValue();
    QString message;
    AfterProgrammaticSet(value == FEmptyValue || CheckBounds(value, message), message);
}

void TTolvernCustomIntegerEdit::SetText(const QString &value)
{
    const bool differentValues = FDifferentValues;
    const bool modified = isModified();
    FErrorCode = 0;
    if (value != FEmptyString) {
        FValue = StrToIntDef(value, 0);
        setText(QString::number(FValue));
    } else {
        FValue = FEmptyValue;
        setText(FEmptyString);
    }
    FDifferentValues = differentValues;
    setModified(modified);
    QString message;
    AfterProgrammaticSet(FValue == FEmptyValue || CheckBounds(FValue, message), message);
}

void TTolvernCustomIntegerEdit::ShowValue()
{
    if (FErrorCode != 0)
        return;
    setText(FValue == FEmptyValue && !FEmptyString.isEmpty() ? FEmptyString : QString::number(FValue));
}

void TTolvernCustomIntegerEdit::SetEmptyValue(int value)
{
    FEmptyValue = value;
    ShowValue();
}

void TTolvernCustomIntegerEdit::SetEmptyString(const QString &value)
{
    FEmptyString = value;
    if (FValue == FEmptyValue)
        setText(FEmptyString);
}

void TTolvernCustomIntegerEdit::SetAlignment(TAlignment value)
{
    FAlignment = value;
    setAlignment((value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

bool TTolvernCustomIntegerEdit::CheckBounds(int value, QString &message) const
{
    if (value < FMinValue) {
        message = QStringLiteral("Minimale waarde is %1").arg(FMinValue);
        return false;
    }
    if (value > FMaxValue) {
        message = QStringLiteral("Maximale waarde is %1").arg(FMaxValue);
        return false;
    }
    return true;
}

bool TTolvernCustomIntegerEdit::IsValid()
{
    FErrorstring.clear();
    if (FReadOnly) {
        FErrorCode = 0;
        return true;
    }
    ReadText();
    if (FErrorCode != 0) {
        FErrorstring = NoValidValueText();
        return false;
    }
    if (FValue == FEmptyValue)
        return true;
    return CheckBounds(FValue, FErrorstring);
}

bool TTolvernCustomIntegerEdit::IsValid(const QString &value)
{
    if (value == FEmptyString || value.isEmpty())
        return true;
    int parsed = 0;
    if (!TryStrToInt(value, parsed))
        return false;
    return parsed == FEmptyValue || (parsed >= FMinValue && parsed <= FMaxValue);
}

int TTolvernCustomIntegerEdit::StringToInteger(const QString &value) const
{
    return value == FEmptyString ? FEmptyValue : StrToIntDef(value, 0);
}

QString TTolvernCustomIntegerEdit::IntegerToString(int value) const
{
    if (value == FEmptyValue || value < FMinValue || value > FMaxValue)
        return FEmptyString;
    return QString::number(value);
}

void TTolvernCustomIntegerEdit::AddMultiEditValue(int value)
{
    FUseDifferentValues = true;
    FDifferentValues = FDifferentValues || value != FValue;
    Recolor();
}

void TTolvernCustomIntegerEdit::keyPressEvent(QKeyEvent *event)
{
    const QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    FilterNumberKey(event, key, FEmptyString, [](const QString &candidate) {
        int value = 0;
        return TryStrToInt(candidate, value);
    });
}

// --- TTolvernCustomDoubleEdit ---

TTolvernCustomDoubleEdit::TTolvernCustomDoubleEdit(QWidget *parent) : TValidateEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString TTolvernCustomDoubleEdit::FixedText(double value) const
{
    return FloatToStrF(value, ffFixed, 15, FNumberOfDecimals);
}

void TTolvernCustomDoubleEdit::ReadText()
{
    FErrorCode = 0;
    if (FReadOnly)
        return;
    const QString current = text();
    double value = FEmptyValue;
    if (current != FEmptyString && !TryStrToFloat(current, value)) {
        FErrorCode = 1;
        return;
    }
    if (isModified())
        FValue = value;
}

double TTolvernCustomDoubleEdit::GetValue()
{
    ReadText();
    return FValue;
}

void TTolvernCustomDoubleEdit::SetValue(double value)
{
    FErrorCode = 0;
    FValue = value;
    ShowValue();
    QString message;
    // The bounds are judged on the value as shown, as the validation does.
    const bool valid = value == FEmptyValue || CheckBounds(StrToFloatDef(FixedText(value), value), message);
    AfterProgrammaticSet(valid, message);
}

void TTolvernCustomDoubleEdit::SetText(const QString &value)
{
    const bool differentValues = FDifferentValues;
    const bool modified = isModified();
    FErrorCode = 0;
    if (value != FEmptyString) {
        FValue = StrToFloatDef(value, 0.0);
        setText(FixedText(FValue));
    } else {
        FValue = FEmptyValue;
        setText(FEmptyString);
    }
    FDifferentValues = differentValues;
    setModified(modified);
    QString message;
    const bool valid =
        FValue == FEmptyValue || CheckBounds(StrToFloatDef(FixedText(FValue), FValue), message);
    AfterProgrammaticSet(valid, message);
}

void TTolvernCustomDoubleEdit::ShowValue()
{
    if (FErrorCode != 0)
        return;
    setText(FValue == FEmptyValue && !FEmptyString.isEmpty() ? FEmptyString : FixedText(FValue));
}

void TTolvernCustomDoubleEdit::SetEmptyValue(double value)
{
    FEmptyValue = value;
    ShowValue();
}

void TTolvernCustomDoubleEdit::SetEmptyString(const QString &value)
{
    FEmptyString = value;
    if (FValue == FEmptyValue)
        setText(FEmptyString);
}

void TTolvernCustomDoubleEdit::SetAlignment(TAlignment value)
{
    FAlignment = value;
    setAlignment((value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TTolvernCustomDoubleEdit::Loaded()
{
    TValidateEdit::Loaded();
    ShowValue();
    Recolor();
}

bool TTolvernCustomDoubleEdit::CheckBounds(double value, QString &message) const
{
    if (value < FMinValue && !CloseTo(value, FMinValue)) {
        message = QStringLiteral("Minimale waarde is %1").arg(FixedText(FMinValue));
        return false;
    }
    if (value > FMaxValue && !CloseTo(value, FMaxValue)) {
        message = QStringLiteral("Maximale waarde is %1").arg(FixedText(FMaxValue));
        return false;
    }
    return true;
}

bool TTolvernCustomDoubleEdit::IsValid()
{
    FErrorstring.clear();
    if (FReadOnly) {
        FErrorCode = 0;
        return true;
    }
    ReadText();
    if (FErrorCode != 0) {
        FErrorstring = NoValidValueText();
        return false;
    }
    if (FValue == FEmptyValue)
        return true;
    // What is checked, and kept, is the value as the user sees it.
    FValue = StrToFloatDef(FixedText(FValue), FValue);
    return CheckBounds(FValue, FErrorstring);
}

bool TTolvernCustomDoubleEdit::IsValid(const QString &value)
{
    if (value == FEmptyString || value.isEmpty())
        return true;
    double parsed = 0.0;
    if (!TryStrToFloat(value, parsed))
        return false;
    if (parsed == FEmptyValue)
        return true;
    if (parsed < FMinValue && !CloseTo(parsed, FMinValue))
        return false;
    if (parsed > FMaxValue)
        return CloseTo(parsed, FMaxValue);
    return true;
}

double TTolvernCustomDoubleEdit::StringToDouble(const QString &value) const
{
    if (value == FEmptyString || value.isEmpty())
        return FEmptyValue;
    return StrToFloatDef(value, 0.0);
}

QString TTolvernCustomDoubleEdit::DoubleToString(double value) const
{
    if (value != FEmptyValue && value >= FMinValue && value <= FMaxValue)
        return FixedText(value);
    return FEmptyString;
}

void TTolvernCustomDoubleEdit::AddMultiEditValue(double value)
{
    FUseDifferentValues = true;
    FDifferentValues = FDifferentValues || !CloseTo(value, FValue);
    Recolor();
}

void TTolvernCustomDoubleEdit::keyPressEvent(QKeyEvent *event)
{
    QChar key = event->text().isEmpty() ? QChar() : event->text().front();
    // The keypad's decimal key types the user's decimal separator, whatever the keyboard layout says.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               !(event->modifiers() & Qt::ShiftModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal)
        key = UserNumberFormat().DecimalSeparator;
    FilterNumberKey(event, key, FEmptyString, [](const QString &candidate) {
        double value = 0.0;
        return TryStrToFloat(candidate, value);
    });
}
