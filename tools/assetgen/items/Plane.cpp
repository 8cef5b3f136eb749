/*
 * Works on an image's coverage as a grid of numbers: blurs it, measures depth inside the shape and
 * turns it back into a tinted image. The filters run along rows only; transposing between passes
 * lets the same code serve the columns, and a second transposition restores the layout.
 */
#include "tools/assetgen/items/Plane.h"

#include <algorithm>
#include <cmath>

namespace vizlume {

Plane::Plane(const QImage& image) : _width(image.width()), _height(image.height()) {
    _values.reserve(static_cast<std::size_t>(_width) * _height);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) _values.push_back(static_cast<float>(qAlpha(image.pixel(x, y))) / 255);
    }
}

Plane Plane::blurred(double deviation) const {
    // Three boxes of radius r have the variance r (r + 1).
    const int radius = qRound(std::sqrt(deviation * deviation + 0.25) - 0.5);
    const auto alongRows = [radius](const Plane& plane) {
        return plane.withRowsBoxed(radius).withRowsBoxed(radius).withRowsBoxed(radius).transposed();
    };
    // A deviation of 2.5 gives radius 2, whose variance of 6 is close to 6.25. Below about 0.87
    // the radius is 0 and the plane stays as it is.
    return radius == 0 ? *this : alongRows(alongRows(*this));
}

Plane Plane::depthInside(double limit) const {
    // A partly covered pixel starts at its coverage, which keeps the outline's place between the pixels.
    const Plane squares =
        mapped([limit](float coverage) { return coverage < 1 ? coverage * coverage : limit * limit; });
    const int reach = qCeil(limit);
    // Squared distances along the two axes add up, so one pass for each is enough, and the root
    // must come last. A covered pixel 2 across and 1 down from the nearest empty one gets the root
    // of 5. Starting from the limit squared caps the depth.
    return squares.withRowsEroded(reach).transposed().withRowsEroded(reach).transposed().mapped(
        [](float square) { return std::sqrt(square); });
}

QImage Plane::tinted(QRgb colour, double opacity) const {
    QImage image(_width, _height, QImage::Format_ARGB32);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The clamp keeps an opacity above 1 from overflowing the channel.
            const int alpha = std::clamp(qRound(255 * opacity * at(x, y)), 0, 255);
            image.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
        }
    }
    return image;
}

Plane Plane::transposed() const {
    Plane result = *this;
    std::swap(result._width, result._height);
    for (int y = 0; y < _height; ++y) {
        // A row of the result is `_height` long, hence the stride.
        for (int x = 0; x < _width; ++x) result._values[x * _height + y] = at(x, y);
    }
    return result;
}

Plane Plane::withRowsBoxed(int radius) const {
    Plane result = *this;
    for (int y = 0; y < _height; ++y) {
        double sum = 0;
        // Starts early so that the running sum is filled by x = 0. With radius 2 it then holds
        // columns 0 to 2, and is still divided by 5.
        for (int x = -radius; x < _width; ++x) {
            sum += at(x + radius, y) - at(x - radius - 1, y);
            if (x >= 0) result._values[y * _width + x] = static_cast<float>(sum / (2 * radius + 1));
        }
    }
    return result;
}

/// One axis of a squared distance transform: the least of value + distance squared within `reach`.
Plane Plane::withRowsEroded(int reach) const {
    Plane result = *this;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            float& least = result._values[y * _width + x];
            // Stops once the distance alone reaches the least value: from 5, steps 1 and 2 are
            // tried, but 3 would already add 9. Neighbours are read from this plane, not from the
            // result, so changed values do not spread.
            for (int step = 1; step <= reach && static_cast<float>(step * step) < least; ++step) {
                least = std::min(least, std::min(at(x - step, y), at(x + step, y)) + static_cast<float>(step * step));
            }
        }
    }
    return result;
}

}  // namespace vizlume
