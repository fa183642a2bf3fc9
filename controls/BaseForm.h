// BaseForm.h
#pragma once

#include "core/VdException.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class TtolvernGrid;
class TtolvernStringEdit;

// Number texts of the result tables and labels, in one house style: a zero shows as "0", money carries
// the euro sign, and money without cents ends in ",-" or in dashes in place of zero decimals. They use
// the user's separators (core/VdNumbers.h).

// "0" for exactly 0, else the general form with up to 15 significant digits.
QString FloatToTextOrZero(double value);
// "0" for exactly 0, else the number form (thousand separators, `digits` decimals, at most `precision`
// significant digits, an exponent when the value needs more), in lower case.
QString FloatToNumberText(double value, int precision, int digits);
// "€ 1.235,-" with no decimals, "€ 12,--" for whole amounts with decimals, "€ 12,50" otherwise. The dash
// tail always follows a comma, whatever the user's decimal separator.
QString FloatToEuroText(double value, int precision, int digits);
// Removes a dash tail after a digit: "€ 12,--" becomes "€ 12".
QString StripDashDecimals(const QString &text);
// The value as a whole percentage of the base, halves to the even neighbour; 0 when either is 0 within
// 1e-10. The result forms pass the design figure as base and the reference figure as value.
double PercentOf(double base, double value);

// The base of every input and result form. A form is an application-wide singleton that data nodes dock
// into the main window's content pane, fill and read back; the form does not know its node and only
// tells it, through the events below, that the user changed something.
//
// Descendants build their controls in their constructor and then call SetControls(this), which gives the
// controls the program's common look, sized to the screen's pixel density.
class TBaseForm : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TBaseForm *sender)>;

    explicit TBaseForm(QWidget *parent = nullptr);

    // The edit that shows the bound node's description; nullptr when the form has none.
    TtolvernStringEdit *GetDescriptionField() const { return FDescriptionField; }
    void SetDescriptionField(TtolvernStringEdit *value) { FDescriptionField = value; }

    bool GetAlleenLezen() const { return FAlleenLezen; }
    // Locks or disables the form's controls by kind: own edits stay enabled but read-only, buttons,
    // combo boxes, memos, lists and grids are disabled.
    void SetAlleenLezen(bool value);

    const TNotifyEvent &GetOnDataChanged() const { return FOnDataChanged; }
    void SetOnDataChanged(TNotifyEvent value) { FOnDataChanged = std::move(value); }
    const TNotifyEvent &GetOnOnlyReadForm() const { return FOnOnlyReadForm; }
    void SetOnOnlyReadForm(TNotifyEvent value) { FOnOnlyReadForm = std::move(value); }
    const TNotifyEvent &GetOnDescriptionChanged() const { return FOnDescriptionChanged; }
    void SetOnDescriptionChanged(TNotifyEvent value) { FOnDescriptionChanged = std::move(value); }

    // Checks every validated control of the form; a node calls it before it reads the form back.
    virtual bool Validate();

    // A size in pixels at 96 per inch, scaled to the screen's density (integer division).
    int ConvertPixels(int value) const;
    // Gives `component` and every control on it the common look; descendants call it once with themselves.
    void SetControls(QWidget *component);
    // Enter in a combo box moves on to the next control; every other key is left alone.
    void ControlKeyPress(QObject *sender, QChar &key);

    // Grid helpers, sizes at 96 pixels per inch. The columns' spare room goes to column 0; the read-only
    // flags leave the fixed cells alone.
    void SetGridRowHeights(TtolvernGrid *grid, int height);
    void SetGridColWidths(TtolvernGrid *grid, int width);
    void SetRowReadOnly(TtolvernGrid *grid, int row, bool value);
    void SetColumnReadOnly(TtolvernGrid *grid, int column, bool value);

protected:
    // The pixel density that ConvertPixels scales to: the screen's logical pixels per inch.
    virtual int PixelsPerInch() const;

    // Raised by descendants from their change handlers. A failure of the handler is shown in the message
    // dialog and goes no further.
    void DataChanged();
    void OnlyReadForm();
    void DescriptionChanged();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FireGuarded(const TNotifyEvent &event);
    void NormaliseControl(QWidget *control);
    void ApplyAlleenLezen(QWidget *control);

    TtolvernStringEdit *FDescriptionField = nullptr;
    bool FAlleenLezen = false;
    TNotifyEvent FOnDataChanged;
    TNotifyEvent FOnOnlyReadForm;
    TNotifyEvent FOnDescriptionChanged;
};

// Lets the data nodes bind, fill and read their forms; start-up calls it once.
void InstallNodeFormHooks();

// The disabled colour of combo boxes, check boxes and date edits and the colour of caption bars: the
// system face colour, taken once.
QColor BaseFormColor();
