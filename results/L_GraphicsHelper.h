// L_GraphicsHelper.h
#pragma once

#include "results/VdCanvas.h"

#include <QRect>

enum TWorldUnits { wuCM, wuMM, wuTenthMM };

// Converts a rectangle in world units (its four values as widths or coordinates) to device pixels, with
// integer arithmetic truncating towards zero, as margins are converted for every page.
QRect WorldRectToDevice(const TDeviceCaps &device, const QRect &rect, TWorldUnits unit);

// Margins and other left/top/right/bottom quadruples are carried in a QRect's four values as they are:
// left(), top(), right() and bottom() hold the four numbers, not a geometric rectangle.
inline QRect MakeMargins(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
