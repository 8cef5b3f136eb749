#pragma once

#include <variant>
#include <vector>

#include "platform/Bitmap.h"

namespace vizlume {

/// Placed by a frame of `width` x `height` around `centre`, turned by `angle`; a negative side mirrors the frame. A
/// linear gradient runs along the frame's width, a radial one from the centre to the inscribed ellipse. Before the
/// first stop and after the last their colours hold.
struct Gradient {
    enum class Kind { Linear, Radial };

    struct Stop {
        double position;  ///< 0 to 255
        Color color;
    };

    Kind kind = Kind::Linear;
    Point centre;
    double width = 0;
    double height = 0;
    double angle = 0;  ///< radians
    std::vector<Stop> stops;
};

/// A bitmap with its top-left corner at `origin`, not repeated: the fill is transparent beyond it.
struct BitmapPaint {
    Bitmap bitmap;
    Point origin;
};

using Paint = std::variant<Color, Gradient, BitmapPaint>;

/// A line with round caps and joins.
struct Stroke {
    double width = 1;
    Color color;
    /// For upright frames: the line is a whole number of device pixels wide, lies on them and has sharp corners.
    bool hinted = false;
};

}  // namespace vizlume
