// ComponentVisualizer.h
#pragma once

#include <QColor>

#include <utility>

// The system face colour (the colour of buttons and panels): the default read-only colour and the
// background of captioned panels.
QColor GetDefaultPanelColor();

// The colour scheme of the program's own controls (edits, combo boxes, memos, grids). One instance for
// the whole program, made on first use (after the application object exists, since the defaults come
// from its palette).
class TComponentVisualizer final {
public:
    TComponentVisualizer();

    QColor GetReadOnlyColor() const { return FReadonlyColor; }
    void SetReadOnlyColor(const QColor &value) { FReadonlyColor = value; }
    QColor GetReadOnlyFontColor() const { return FReadOnlyFontColor; }
    void SetReadOnlyFontColor(const QColor &value) { FReadOnlyFontColor = value; }
    QColor GetDifferenceFontColor() const { return FDifferenceFontColor; }
    void SetDifferenceFontColor(const QColor &value) { FDifferenceFontColor = value; }
    QColor GetDifferenceColor() const { return FDifferenceColor; }
    void SetDifferenceColor(const QColor &value) { FDifferenceColor = value; }
    QColor GetErrorColor() const { return FErrorColor; }
    void SetErrorColor(const QColor &value) { FErrorColor = value; }

    // The background and text colour of an edit or combo box: read-only, in multi-edit mode (where text
    // that differs between the selected objects disappears into the background), or its own colours.
    std::pair<QColor, QColor> ControlColors(bool readOnly, bool multiEdit, bool differentValues,
                                            const QColor &normalBackground, const QColor &normalText) const;

private:
    QColor FReadonlyColor;       // background of read-only edits, combos, memos and grid cells
    QColor FReadOnlyFontColor;   // text of read-only controls
    QColor FDifferenceFontColor; // text in multi-edit mode when all values agree
    QColor FDifferenceColor;     // background in multi-edit mode
    QColor FErrorColor;          // background of an invalid control
};

TComponentVisualizer &ComponentVisualizer();
