// C_Edit.h
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <functional>

enum TAlignment { taLeftJustify, taRightJustify };

// Base of the program's own single-line edits: knows whether its content is valid, shows an error as a
// red field with the message as its tool tip, pulls the focus back while invalid, and takes the read-only
// and multi-edit colours of the colour scheme.
//
// Text set through QLineEdit::setText counts as programmatic (Qt clears the modified flag); only typing
// and pasting mark the edit modified, and only a modified edit reads its value back from the text.
class TValidateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TValidateEdit(QWidget *parent = nullptr);

    // Validates the current content and sets the error code and text.
    virtual bool IsValid();
    // Would the given text be valid?
    virtual bool IsValid(const QString &value);

    void BackUpColors();
    // After a form has set the edit's properties in code: take them over as the design-time state.
    virtual void Loaded();
    void ShowError();

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    int GetErrorCode() const { return FErrorCode; }
    const QString &GetErrorstring() const { return FErrorstring; }
    bool GetDifferentValues() const { return FDifferentValues; }

    // Fired on every change of the text except the one an undo (Ctrl+Z) makes.
    std::function<void()> OnChange;
    // Fired for every typed character before the edit's own key handling; setting the key to a null
    // character drops it.
    std::function<void(QWidget *sender, QChar &key)> OnKeyPress;

protected:
    void Recolor();
    void RestoreNormalLook();
    // Moves the focus back here after the user left the edit while it was invalid.
    void KeepFocusWhileInvalid();
    bool IsGridEditor() const;
    // Shows the stored value anew (number edits normalise their text).
    virtual void ShowValue() {}
    // Handles the keys shared by all edits; true when the key was consumed or dropped.
    bool HandleCommonKey(QKeyEvent *event, QChar key);
    // OnKeyPress first (which may drop the key), then the keys shared by all edits; true when the key
    // needs no more handling.
    bool PreviewKey(QKeyEvent *event, QChar &key);
    // Passes a key on to the line edit, with its character replaced when `key` differs from the typed one.
    void PassKey(QKeyEvent *event, QChar key);
    // The key filter of the number edits: a printable character passes when it can be part of a number
    // text (digits, signs, decimal and thousand separators of either convention, with exponent an "e")
    // or when the text it makes is a start of the empty text; anything else is dropped. Whether the text
    // reads as a number is the validation's to say.
    void FilterNumberKey(QKeyEvent *event, QChar key, const QString &emptyString, bool exponent);
    // Clears a stale error and shows the look that a programmatically set value deserves.
    void AfterProgrammaticSet(bool valid, const QString &message);

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    int FErrorCode = 0;
    QString FErrorstring;
    QColor FNormalColor;
    QColor FNormalFontColor;
    QString FNormalHintText;
    bool FNormalShowHint = true;
    bool FDifferentValues = false;
    bool FReadOnly = false;
    QChar FKey;
    bool FUseDifferentValues = false;

private:
    void TextChanged();
    void ApplyColors(const QColor &background, const QColor &text);
};

// Free text, optionally required.
class TtolvernCustomStringEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TtolvernCustomStringEdit(QWidget *parent = nullptr);

    // A value longer than the edit takes is shown cut; while the person has not changed it, it reads back
    // whole, so that showing a value in a form never shortens it.
    QString GetValue() const;
    void SetValue(const QString &value);
    bool GetMustBeFilled() const { return FMustBeFilled; }
    void SetMustBeFilled(bool value) { FMustBeFilled = value; }
    // What a required edit says when it is empty; a form gives its own sentence for the field.
    void SetMustBeFilledText(const QString &value) { FMustBeFilledText = value; }

    bool IsValid() override;
    bool IsValid(const QString &value) override;
    void AddMultiEditValue(const QString &value);

private:
    bool FMustBeFilled = false;
    QString FMustBeFilledText = QStringLiteral("Invalid value");
    QString FValue; // as last set
};

class TtolvernStringEdit : public TtolvernCustomStringEdit {
    Q_OBJECT
public:
    using TtolvernCustomStringEdit::TtolvernCustomStringEdit;
};

// What the whole-number and the real-number edit share: the bounds, the value that means "nothing filled
// in" (EmptyValue, shown as EmptyString), the alignment, and the reading, showing and checking of the
// value. The number type's own rules (its text, its parsing, its bounds, when two values count as equal)
// are the hooks each edit fills in.
template <class T> class TTolvernNumberEdit : public TValidateEdit {
public:
    explicit TTolvernNumberEdit(QWidget *parent = nullptr);

    // The value; re-read from the text when the user changed it.
    T GetValue();
    // A value outside the bounds is shown as it is and marked invalid (the edit never keeps showing an
    // older value that a later read would take for this one).
    void SetValue(T value);
    // Programmatic text: the value becomes the text's number (0 when it does not parse), shown re-formatted.
    void SetText(const QString &value);

    T GetMinValue() const { return FMinValue; }
    void SetMinValue(T value) { FMinValue = value; }
    T GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(T value) { FMaxValue = value; }
    T GetEmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(T value);
    const QString &GetEmptyString() const { return FEmptyString; }
    void SetEmptyString(const QString &value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

    bool IsValid() override;
    // Empty, EmptyString, the empty value or a number within the bounds.
    bool IsValid(const QString &value) override;
    void AddMultiEditValue(T value);

protected:
    void ShowValue() override;
    // The value as the edit writes it.
    virtual QString FormatValue(T value) const = 0;
    // The number of a typed text other than EmptyString; answers the error code, 0 when it parses.
    virtual int ParseTyped(const QString &text, T &value) const = 0;
    // What the edit says about a typed text that is no number.
    virtual QString ParseErrorText(const QString &text) const = 0;
    // The number of a programmatic text; 0 when it does not parse.
    virtual T ParseOrZero(const QString &text) const = 0;
    // The value as the user sees it, which is what the bounds judge and what validation keeps.
    virtual T ShownValue(T value) const { return value; }
    // Whether two values count as the same: for a value of another selected object, and at the bounds
    // (a value that counts as the bound is within it).
    virtual bool SameValue(T a, T b) const = 0;
    // Within the bounds; else false with the message that names the bound.
    bool CheckBounds(T value, QString &message) const;

    T FMinValue{};
    T FEmptyValue{};
    T FMaxValue{};
    QString FEmptyString;
    T FValue{};
    TAlignment FAlignment = taRightJustify;

private:
    void ReadText();
};

// A whole number within bounds; EmptyValue means "nothing filled in" and shows as EmptyString.
class TTolvernCustomIntegerEdit : public TTolvernNumberEdit<int> {
    Q_OBJECT
public:
    explicit TTolvernCustomIntegerEdit(QWidget *parent = nullptr);

    int StringToInteger(const QString &value) const;
    QString IntegerToString(int value) const;
    QString ReformatString(const QString &value) const { return IntegerToString(StringToInteger(value)); }

protected:
    QString FormatValue(int value) const override;
    int ParseTyped(const QString &text, int &value) const override;
    QString ParseErrorText(const QString &text) const override;
    int ParseOrZero(const QString &text) const override;
    bool SameValue(int a, int b) const override { return a == b; }
    void keyPressEvent(QKeyEvent *event) override;
};

class TTolvernIntegerEdit : public TTolvernCustomIntegerEdit {
    Q_OBJECT
public:
    using TTolvernCustomIntegerEdit::TTolvernCustomIntegerEdit;
};

// A real number within bounds with a fixed number of decimals; EmptyValue shows as EmptyString.
class TTolvernCustomDoubleEdit : public TTolvernNumberEdit<double> {
    Q_OBJECT
public:
    explicit TTolvernCustomDoubleEdit(QWidget *parent = nullptr);

    int GetNumberOfDecimals() const { return FNumberOfDecimals; }
    void SetNumberOfDecimals(int value) { FNumberOfDecimals = static_cast<quint8>(value); }

    void Loaded() override;

    double StringToDouble(const QString &value) const;
    QString DoubleToString(double value) const;
    QString ReformatString(const QString &value) const { return DoubleToString(StringToDouble(value)); }

protected:
    // Fixed notation with NumberOfDecimals decimals.
    QString FormatValue(double value) const override;
    int ParseTyped(const QString &text, double &value) const override;
    QString ParseErrorText(const QString &text) const override;
    double ParseOrZero(const QString &text) const override;
    // The value rounded to the decimals shown.
    double ShownValue(double value) const override;
    // Equal within a small tolerance, so that a value typed as the bound passes.
    bool SameValue(double a, double b) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    quint8 FNumberOfDecimals = 2;
};

class TTolvernDoubleEdit : public TTolvernCustomDoubleEdit {
    Q_OBJECT
public:
    using TTolvernCustomDoubleEdit::TTolvernCustomDoubleEdit;
};

// The lower bound of a real edit that takes only a positive figure; 0 stays its empty value.
inline constexpr double kMinPositiveValue = 0.00001;
