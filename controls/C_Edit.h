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
    // Passes a key on to the line edit, with its character replaced when `key` differs from the typed one.
    void PassKey(QKeyEvent *event, QChar key);
    // The key filter of the number edits: a printable character passes only when the text it would make
    // is a start of the empty text, a lone "-", or a number.
    void FilterNumberKey(QKeyEvent *event, QChar key, const QString &emptyString,
                         const std::function<bool(const QString &)> &parses);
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

    QString GetValue() const { return text(); }
    void SetValue(const QString &value);
    bool GetMustBeFilled() const { return FMustBeFilled; }
    void SetMustBeFilled(bool value) { FMustBeFilled = value; }

    bool IsValid() override;
    bool IsValid(const QString &value) override;
    void AddMultiEditValue(const QString &value);

private:
    bool FMustBeFilled = false;
};

class TtolvernStringEdit : public TtolvernCustomStringEdit {
    Q_OBJECT
public:
    using TtolvernCustomStringEdit::TtolvernCustomStringEdit;
};

// A whole number within bounds; EmptyValue means "nothing filled in" and shows as EmptyString.
class TTolvernCustomIntegerEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TTolvernCustomIntegerEdit(QWidget *parent = nullptr);

    // The value; re-read from the text when the user changed it.
    int GetValue();
    // A value outside the bounds is shown as it is and marked invalid (the edit never keeps showing an
    // older value that a later read would take for this one).
    void SetValue(int value);
    // Programmatic text: the value becomes the text's number (0 when it does not parse), shown re-formatted.
    void SetText(const QString &value);

    int GetMinValue() const { return FMinValue; }
    void SetMinValue(int value) { FMinValue = value; }
    int GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(int value) { FMaxValue = value; }
    int GetEmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(int value);
    const QString &GetEmptyString() const { return FEmptyString; }
    void SetEmptyString(const QString &value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

    bool IsValid() override;
    bool IsValid(const QString &value) override;

    int StringToInteger(const QString &value) const;
    QString IntegerToString(int value) const;
    QString ReformatString(const QString &value) const { return IntegerToString(StringToInteger(value)); }
    void AddMultiEditValue(int value);

protected:
    void ShowValue() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ReadText();
    bool CheckBounds(int value, QString &message) const;

    int FMinValue = 0;
    int FEmptyValue = 0;
    int FMaxValue = 0;
    QString FEmptyString;
    int FValue = 0;
    TAlignment FAlignment = taRightJustify;
};

class TTolvernIntegerEdit : public TTolvernCustomIntegerEdit {
    Q_OBJECT
public:
    using TTolvernCustomIntegerEdit::TTolvernCustomIntegerEdit;
};

// A real number within bounds with a fixed number of decimals; EmptyValue shows as EmptyString.
class TTolvernCustomDoubleEdit : public TValidateEdit {
    Q_OBJECT
public:
    explicit TTolvernCustomDoubleEdit(QWidget *parent = nullptr);

    double GetValue();
    // As the integer edit: a value outside the bounds is shown and marked invalid.
    void SetValue(double value);
    void SetText(const QString &value);

    double GetMinValue() const { return FMinValue; }
    void SetMinValue(double value) { FMinValue = value; }
    double GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(double value) { FMaxValue = value; }
    double GetEmptyValue() const { return FEmptyValue; }
    void SetEmptyValue(double value);
    const QString &GetEmptyString() const { return FEmptyString; }
    void SetEmptyString(const QString &value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    int GetNumberOfDecimals() const { return FNumberOfDecimals; }
    void SetNumberOfDecimals(int value) { FNumberOfDecimals = static_cast<quint8>(value); }

    bool IsValid() override;
    bool IsValid(const QString &value) override;
    void Loaded() override;

    double StringToDouble(const QString &value) const;
    QString DoubleToString(double value) const;
    QString ReformatString(const QString &value) const { return DoubleToString(StringToDouble(value)); }
    void AddMultiEditValue(double value);

protected:
    void ShowValue() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ReadText();
    bool CheckBounds(double value, QString &message) const;
    QString FixedText(double value) const;

    double FMinValue = 0.0;
    double FEmptyValue = 0.0;
    double FMaxValue = 0.0;
    QString FEmptyString;
    double FValue = 0.0;
    TAlignment FAlignment = taRightJustify;
    quint8 FNumberOfDecimals = 2;
};

class TTolvernDoubleEdit : public TTolvernCustomDoubleEdit {
    Q_OBJECT
public:
    using TTolvernCustomDoubleEdit::TTolvernCustomDoubleEdit;
};
