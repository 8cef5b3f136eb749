#pragma once

#include "platform/Drawing.h"

namespace vizlume {

/// Two frames, one inside the other and lit from opposite corners, so that they read as a ridge.
struct Bevel {
    double lineWidth = 1;
    double inset = 1;   ///< from the outer frame to the inner one
    Rgb dc = 0xCCCCCC;  ///< the outer frame's top and left edges, and the inner one's right and bottom edges
    Rgb wc = 0x888888;  ///< the other four edges

    /// The outer line is centred on the edge of `box`.
    void draw(Drawing& drawing, const Rect& box) const;
    /// The outer line lies just inside `box`, on whole pixels.
    void drawInside(Drawing& drawing, const Rect& box) const;
};

/// The paint of a swatch of that size at the origin: its colour, a little darker toward the bottom-right corner.
Gradient swatchPaint(Rgb color, double width, double height);

}  // namespace vizlume
