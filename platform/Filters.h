#pragma once

#include <variant>

#include "platform/Bitmap.h"

namespace vizlume {

/// One pass of a box that is `x` pixels wide and `y` high in all. The sides need not be whole; 1 or less blurs nothing.
struct Blur {
    double x = 0;
    double y = 0;
};

/// A blurred copy of the picture's alpha, multiplied by `strength`, moved by `offset` and laid under the picture.
struct DropShadow {
    Point offset;
    Color color;
    Blur blur;
    double strength = 1;
};

using Filter = std::variant<std::monostate, Blur, DropShadow>;

// The results are as large as their sources, and beyond a source everything counts as transparent.
Bitmap blurred(const Bitmap& source, Blur blur);
Bitmap withShadow(const Bitmap& source, const DropShadow& shadow);

/// Each colour channel v, from 0 to 255 and not premultiplied, becomes v * multiplier + offset. The alpha stays.
struct ColorTransform {
    double multiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Moves every colour toward `color` by `amount`; a negative amount moves it away.
    static ColorTransform tint(Rgb color, double amount);
};

Bitmap transformed(Bitmap bitmap, const ColorTransform& transform);

/// Multiplies every pixel by the alpha of the same pixel of `mask`, which is as large.
Bitmap masked(Bitmap bitmap, const Bitmap& mask);

}  // namespace vizlume
