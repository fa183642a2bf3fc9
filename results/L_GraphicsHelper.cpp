// L_GraphicsHelper.cpp
#include "results/L_GraphicsHelper.h"

#include <cmath>

// Scales margins from centimetres, millimetres or tenths of a millimetre to pixels, using the
// device's resolution and its size in millimetres, which must not be zero.
QRect WorldRectToDevice(const TDeviceCaps &device, const QRect &rect, TWorldUnits unit)
{
    const double factor = unit == wuCM ? 10.0 : unit == wuMM ? 1.0 : 0.1;
    const auto e = static_cast<long long>(std::trunc(device.HorzRes * factor));
    const auto g = static_cast<long long>(std::trunc(device.VertRes * factor));
    // Multiplies before dividing to keep precision: 2 cm at 4961 pixels over 210 mm gives 49610 *
    // 2 / 210 = 472.
    const auto left = static_cast<int>(e * rect.left() / device.HorzSize);
    const auto right = static_cast<int>(e * rect.right() / device.HorzSize);
    const auto top = static_cast<int>(g * rect.top() / device.VertSize);
    const auto bottom = static_cast<int>(g * rect.bottom() / device.VertSize);
    return MakeMargins(left, top, right, bottom);
}
