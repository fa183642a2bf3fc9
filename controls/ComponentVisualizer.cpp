// ComponentVisualizer.cpp
#include "controls/ComponentVisualizer.h"

#include <QApplication>
#include <QPalette>

// Picks the background and text colours of input controls from the application palette, two fixed
// colours and whatever the setters have replaced, all held in one shared instance.
QColor GetDefaultPanelColor()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

TComponentVisualizer::TComponentVisualizer()
    : FReadonlyColor(GetDefaultPanelColor()),
      FReadOnlyFontColor(QApplication::palette().color(QPalette::Active, QPalette::WindowText)),
      FDifferenceFontColor(QApplication::palette().color(QPalette::Active, QPalette::WindowText)),
      FDifferenceColor(QColor(0, 255, 255)), FErrorColor(QColor(255, 0, 0))
{
}

std::pair<QColor, QColor> TComponentVisualizer::ControlColors(bool readOnly, bool multiEdit,
                                                              bool differentValues,
                                                              const QColor &normalBackground,
                                                              const QColor &normalText) const
{
    // Read-only is tested before multi-edit, so a read-only control keeps its own background in
    // both modes. Differing values are hidden by returning one colour twice: with readOnly,
    // multiEdit and differentValues all true, text and background are both FReadonlyColor.
    if (readOnly)
        return {FReadonlyColor, multiEdit && differentValues ? FReadonlyColor : FReadOnlyFontColor};
    if (multiEdit)
        return {FDifferenceColor, differentValues ? FDifferenceColor : FDifferenceFontColor};
    return {normalBackground, normalText};
}

TComponentVisualizer &ComponentVisualizer()
{
    static TComponentVisualizer visualizer;
    return visualizer;
}
